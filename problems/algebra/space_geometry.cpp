// Analytic geometry in space ("Алгебра, геометрия" tab, problem 21): fifteen
// kinds of points, lines and planes with integer or short fractional answers.
#include "problems/algebra/space_geometry.h"

#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>

#include "problems/algebra/space_writers.h"
#include "shell/error.h"
#include "shell/numeric.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/fractions.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

namespace {

/// Normals (T1, T2, T3) of whole length, rows 1..5, and their lengths.
const SpaceVec kUnitNormals[6] = {{0, 0, 0}, {1, 2, 2}, {1, 4, 8}, {2, 3, 6}, {9, 2, 6}, {2, 1, 2}};
const int kNormalLengths[6] = {0, 3, 9, 7, 11, 3};

/// The bound of VariantParam2..7 in this problem's row.
constexpr int kParamBound = 5;

RandomBelow& OffsetSource() {
  static RandomBelow source = ClockSeededRandom();
  return source;
}

/// P2..P7 of the variant (kinds 1 to 3 may turn some into -1).
struct Params {
  int p2, p3, p4, p5, p6, p7;
};

SpaceVec Cross(const SpaceVec& u, const SpaceVec& v) {
  return {u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]};
}

bool IsZero(const SpaceVec& v) { return v[0] == 0 && v[1] == 0 && v[2] == 0; }

/// Some answer directions leave the problem without a line to find (a zero
/// direction, or one parallel to a given line that the answer must meet):
/// those variants step P7 cyclically until build yields a usable direction.
template <typename Build>
SpaceVec UsableDirection(Params& q, Build build) {
  for (int step = 0;; ++step) {
    if (auto [direction, usable] = build(q); usable) {
      VariantParam7 = q.p7;
      return direction;
    }
    if (step == 4) throw RunError("Исправить данные: у искомой прямой нет направления");
    q.p7 = q.p7 % kParamBound + 1;
  }
}

// Kinds 1 to 3 write x, y, z and dashes for the other six cells.
void WritePointCells(int x, int y, int z) {
  TexTextNum3Ans("&", "&", "&", "&-&-&-&-&-&-", x, y, z);
}

void LineMeetsPlane(const Params& q) {
  const int s = q.p2 + q.p3 - 1, t = q.p2;
  int a = q.p3;
  const int b = q.p4, c = q.p5;
  const int k = a == b ? 1 : 2;
  if (a == c) a *= 2;
  // The line (p6, p7, kc) + lambda (a, b, c) meets the plane at lambda = k (as + bt - 1).
  const int lambda = k * (a * s + b * t - 1);
  TexWrite(" Найти координаты точки пересечения прямой ");
  WriteLineCanonical({a, b, c}, q.p6, q.p7, k * c);
  TexWrite("с плоскостью");
  WritePlaneEquation({s * c, t * c, 1 - s * a - t * b, -(s * q.p6 + t * q.p7) * c});
  WritePointCells(q.p6 + a * lambda, q.p7 + b * lambda, k * c + c * lambda);
}

void PointOnPlane(const Params& q) {
  const int u = q.p2, v = q.p3, w = q.p4, c = q.p5, f = q.p6;
  TexWrite(" Найти проекцию точки ");
  WritePoint3D(f * u, f * v, f * w, 'A');
  TexWrite(" на плоскость");
  WritePlaneEquation({u, v, w, (u * u + v * v + w * w) * c});
  WritePointCells(-u * c, -v * c, -w * c);
}

void PointOnLine(const Params& q) {
  const int u = q.p2, w = q.p4, f = q.p6;
  const int v = q.p3 == u ? 2 * q.p3 : q.p3;
  SpaceVec point, through, answer;
  if (q.p5 == 1) {
    point = {-f * (v * v + w * w), 0, 0};
    through = {2 * u * u * f, u * v * f, u * w * f};
    answer = {0, -u * v * f, -u * w * f};
  } else {
    point = {0, 0, -f * (u * u + v * v)};
    through = {u * w * f, v * w * f, 2 * w * w * f};
    answer = {-u * w * f, -v * w * f, 0};
  }
  TexWrite(" Найти проекцию точки ");
  WritePoint3D(point[0], point[1], point[2], 'A');
  TexWrite(" на прямую");
  WriteLineCanonical({u, v, w}, through[0], through[1], through[2]);
  WritePointCells(answer[0], answer[1], answer[2]);
}

void VerticalLineDistance(const Params& q) {
  const int a = q.p2, c = q.p4, d = q.p5, e = q.p6, f = q.p7;
  int b = q.p3;
  // The common perpendicular of AB and CD is (-3, 4, 0), of length 5.
  int n = 3 * (c - a) + 4 * (b - d);
  while (n == 0) {
    b += 2;
    n = 3 * (c - a) + 4 * (b - d);
  }
  TexWrite(" Найти расстояние между прямой, проходящей через точки  ");
  WritePoint3D(a, b, 0, 'A');
  TexWrite(" и ");
  WritePoint3D(a, b, 1, 'B');
  TexWrite(", и прямой,  проходящей через точки  ");
  WritePoint3D(c, d, e, 'C');
  TexWrite(" и ");
  WritePoint3D(c + 4, d + 3, f, 'D');
  TexWrite(". ");
  const int distance5 = std::abs(n);
  if (distance5 % 5 == 0) {
    TexTextNumAns("&-&-&-&", "&-&-&-&-&-", distance5 / 5);
  } else {
    TexTextNumAns("&-&-&-&", "/5 &-&-&-&-&-", distance5);
  }
}

void TriangleArea(const Params& q) {
  const int p = q.p5 - 2, dy = q.p6 - 3, r = q.p7 - 3, a = q.p2, b = q.p3;
  const SpaceVec& t = kUnitNormals[q.p4];
  const int c = t[1] + a, g = t[2] / t[1], h = t[0] + g * b;
  const double area =
      0.5 * std::sqrt(static_cast<double>((g * b - h) * (g * b - h) + (a - c) * (a - c) +
                                          (g * (a - c)) * (g * (a - c))));
  TexWrite(" Найти площадь треугольника с вершинами \\\\");
  WritePoint3D(c + p, dy, r, 'A');
  TexWrite(", ");
  WritePoint3D(c + p, g + dy, r + 1, 'B');
  TexWrite(", ");
  WritePoint3D(a + p, h + dy, b + r, 'C');
  TexWrite(". ");
  TexTextNumAns("&-&-&-&-&", "&-&-&-&-", area);
}

void PlanesCosine(const Params& q) {
  int i1 = q.p3 >= 4 ? 1 : q.p3;
  const int i2 = q.p4 >= 4 ? 2 : q.p4;
  if (i1 == i2) ++i1;
  const SpaceVec& t1 = kUnitNormals[q.p2];
  const SpaceVec& t2 = kUnitNormals[q.p5];
  PlaneCoefs first = {t1[0], t1[1], t1[2], 2 * q.p7 + 1};
  PlaneCoefs second = {t2[1], t2[0], t2[2], q.p6 + q.p3};
  first[static_cast<std::size_t>(i1 - 1)] *= -1;
  second[static_cast<std::size_t>(i2 - 1)] *= -1;
  const int dot = first[0] * second[0] + first[1] * second[1] + first[2] * second[2];
  TexWrite(" Найти косинус угла между плоскостями (угол не больше $90^\\circ$) ");
  TexWrite("$$ ");
  WritePlaneLhs(first);
  TexWrite("=0,$$  $$");
  WritePlaneLhs(second);
  TexWrite("=0.$$ ");
  TexWriteAns("&-&-&-&-&-&");
  // The angle between planes is taken acute (or right): its cosine is |n1.n2|/(|n1||n2|).
  if (dot == 0) {
    TexWriteAns("0");
  } else {
    WriteSlashFractionAns(std::abs(dot), kNormalLengths[q.p2] * kNormalLengths[q.p5]);
  }
  TexWriteAns("&-&-&-");
}

void TetrahedronVolume(const Params& q) {
  const int a = q.p2 - 1, b = q.p3 - 1, c = q.p4 - 1, d = q.p5 - 1, e = q.p6 - 1;
  // det(A - D, B - D, C - D) = ae - acd + bd - s = 6 P7.
  const int s = a * e - a * c * d + b * d - 6 * q.p7;
  RandomBelow& random = OffsetSource();
  const int ox = random(5) + 2;
  const int oy = random(4) - 2;
  const int oz = random(3) - 1;
  TexWrite(" Найти объем тетраэдра с вершинами ");
  WritePoint3D(a + ox, oy, oz + 1, 'A');
  TexWrite(", ");
  WritePoint3D(b + ox, oy + 1, c + oz, 'B');
  TexWrite(", ");
  WritePoint3D(s + ox, d + oy, e + oz, 'C');
  TexWrite(", ");
  WritePoint3D(ox, oy, oz, 'D');
  TexWrite(". ");
  TexTextNumAns(" &-&-&-&-&-&-&", " &-&-", q.p7);
}

void PointPlaneDistance(const Params& q) {
  const SpaceVec& n = kUnitNormals[q.p2];
  const int t = q.p2 == 1 || q.p2 == 5 ? q.p3 : 1;
  // A point of the plane, moved t normals off it.
  const SpaceVec p0 = {q.p6 * n[2], 0, -n[0] * q.p6 - q.p7};
  TexWrite(" Найти расстояние от точки ");
  WritePoint3D(p0[0] + t * n[0], p0[1] + t * n[1], p0[2] + t * n[2], 'A');
  TexWrite(" до плоскости ");
  WritePlaneEquation({n[0], n[1], n[2], q.p7 * n[2]});
  TexTextNumAns("&-&-&-&", "&-&-&-&-&-", t * kNormalLengths[q.p2]);
}

void ParallelPlanesDistance(const Params& q) {
  const SpaceVec& n = kUnitNormals[q.p2];
  TexWrite(" Найти расстояние между плоскостями $$");
  WritePlaneLhs({n[0], n[1], n[2], q.p3});
  TexWrite("=0,$$ $$");
  WritePlaneLhs({n[0], n[1], n[2], kNormalLengths[q.p2] * q.p4 + q.p3});
  TexWrite("=0.$$");
  TexTextNumAns("&-&-&-&", "&-&-&-&-&-", q.p4);
}

void IntersectionUnitVector(const Params& q) {
  const SpaceVec& t = kUnitNormals[q.p5];
  const int length = kNormalLengths[q.p5];
  const int u = q.p2, w = q.p3 - 2;
  // Both normals are orthogonal to t: the second one, and u times it plus (T3, 0, -T1).
  PlaneCoefs first = {u * t[2] * w + t[2], u * t[2], -u * w * t[0] - u * t[1] - t[0], q.p6};
  PlaneCoefs second = {w * t[2], t[2], -(t[0] * w + t[1]), t[2]};
  TexWrite(
      " Найти единичный вектор с положительной координатой $x$, лежащий на пересечении "
      "плоскостей $$");
  WritePlaneNormalized(first);
  TexWrite("=0,$$ $$ ");
  WritePlaneNormalized(second);
  TexWrite("=0.$$");
  TexWriteAns("&-&-&-&- &-&-&-&\\small \\{");
  TexTextNum2LnAns("", "/", ",", t[0], length);
  TexTextNum2LnAns("", "/", ",", t[1], length);
  TexTextNum2LnAns("", "/", "\\}&-", t[2], length);
}

/// Kinds 11 and 12 hold more lines than the box's 34 mm at the usual space
/// around displayed formulas: theirs is smaller, within the box.
constexpr const char* kTighterDisplays =
    "\\abovedisplayskip=6pt\\belowdisplayskip=6pt\\belowdisplayshortskip=3pt";

/// Kinds 11 to 14: "- & ... &" up to the line cell.
constexpr const char* kLineCellOpen = "&-&-&-&- &-&-&-&-&";

void LineMeetingTwoLines(Params& q) {
  VariantParam4 = static_cast<byte>(q.p4 + 1);
  q.p4 += 1;
  struct Lines {
    SpaceVec d1, p1, d2, p2;
  };
  auto lines = [](const Params& r) {
    const int b = r.p5, c = r.p6 + 1, s = r.p5 + r.p6 - r.p7;
    return Lines{
        {s, b, c}, {r.p7, 0, 0}, {r.p4, -1, 1}, {r.p4 * b * r.p2, r.p3 * (b + c), r.p2 * (b + c)}};
  };
  SpaceVec direction = UsableDirection(q, [&](const Params& r) {
    const Lines l = lines(r);
    const int b = r.p5, c = r.p6 + 1;
    // In the plane of O and each given line: orthogonal to d1 x p1 and to d2 x p2.
    const SpaceVec v = {r.p4 * c * r.p3, (r.p2 + r.p3) * b, (r.p2 + r.p3) * c};
    return std::pair{v, !IsZero(v) && !IsZero(Cross(v, l.d1)) && !IsZero(Cross(v, l.d2))};
  });
  const Lines l = lines(q);
  TexWrite(kTighterDisplays);
  TexWrite(" Найти уравнение прямой, проходящей через начало координат и пересекающей прямые ");
  WriteLineCanonical(l.d1, l.p1[0], l.p1[1], l.p1[2]);
  WriteLineCanonical(l.d2, l.p2[0], l.p2[1], l.p2[2]);
  NormalizeIntVector(direction);
  TexTextNum3Ans(std::string(kLineCellOpen) + "\\small $x/", "=y/", "=z/", "$", direction[0],
                 direction[1], direction[2]);
}

/// Answers: "$ x/a=-y/b= z/c$" and the like, one formula; a ratio by 1 is
/// the name alone ("$ x/2=-y= z/3$").
void WriteDirectionRatios(const SpaceVec& v, const char* x, const char* y, const char* z) {
  TexWriteAns(std::string(kLineCellOpen) + " \\small $");
  const char* names[3] = {x, y, z};
  for (int i = 0; i < 3; ++i) {
    if (i > 0) TexWriteAns("=");
    if (std::abs(v[i]) == 1) {
      TexWriteAns(SpaceOrMinus(v[i]) + names[i]);
    } else {
      WriteSignedRatioAns(names[i], v[i]);
    }
  }
  TexWriteAns("$");
}

void LineParallelToPlane(Params& q) {
  struct Data {
    PlaneCoefs plane;
    SpaceVec d;
  };
  auto data = [](const Params& r) {
    return Data{{r.p5 + r.p6 - r.p7, r.p5, r.p6 + 1, r.p7 + r.p6},
                {r.p2 + r.p3 - 1, r.p4 + r.p5 - 1, r.p7}};
  };
  SpaceVec direction = UsableDirection(q, [&](const Params& r) {
    const Data x = data(r);
    const int s = x.plane[0], b = x.plane[1], c = x.plane[2];
    const SpaceVec& d = x.d;
    // Parallel to the plane and in the plane of O and the given line.
    const SpaceVec v = {-(d[0] * b * r.p3 + d[0] * c * r.p4 - r.p2 * b * d[1] - r.p2 * c * d[2]),
                        -d[1] * s * r.p2 - d[1] * c * r.p4 + r.p3 * s * d[0] + r.p3 * c * d[2],
                        -d[2] * s * r.p2 - d[2] * b * r.p3 + r.p4 * s * d[0] + r.p4 * b * d[1]};
    return std::pair{v, !IsZero(v) && !IsZero(Cross(v, d))};
  });
  Data x = data(q);
  TexWrite(kTighterDisplays);
  TexWrite(" Найти уравнение прямой, параллельной плоскости $");
  WritePlaneNormalized(x.plane);
  TexWrite("=0,$ проходящей через начало координат и пересекающей прямую ");
  WriteLineCanonical(x.d, q.p2, q.p3, q.p4);
  NormalizeIntVector(direction);
  WriteDirectionRatios(direction, "x", "y", "z");
}

void LineProjection(const Params& q) {
  const int p = q.p3 + q.p2 + 1, r = q.p4 + q.p2 + 1;
  // The direction less its part along (1, 1, 1); the origin projects to (-1, -1, -1).
  SpaceVec direction = {2 * q.p2 - p - r, p - q.p2, r - q.p2};
  TexWrite(" Найти проекцию прямой ");
  WriteLineCanonical({3 * q.p2 - p - r, p, r}, 0, 0, 0);
  TexWrite("на плоскость $x+y+z+3=0$.");
  NormalizeIntVector(direction);
  WriteDirectionRatios(direction, "(x+1)", "(y+1)", "(z+1)");
}

void LineInPlanePerpendicular(Params& q) {
  struct Data {
    SpaceVec d;
    PlaneCoefs plane;
  };
  auto data = [](const Params& r) {
    const int p = r.p2 + r.p3, s = p + r.p4;
    return Data{{r.p2, p, s}, {r.p5 + r.p2, p + r.p6, s + r.p7, 0}};
  };
  SpaceVec direction = UsableDirection(q, [&](const Params& r) {
    const Data x = data(r);
    const SpaceVec v = Cross(x.d, {x.plane[0], x.plane[1], x.plane[2]});
    return std::pair{v, !IsZero(v)};
  });
  Data x = data(q);
  TexWrite(" Найти уравнение прямой, проходящей через начало координат, лежащей на плоскости $");
  WritePlaneNormalized(x.plane);
  TexWrite("=0$, перпендикулярной прямой ");
  WriteLineCanonical(x.d, 0, 0, 0);
  NormalizeIntVector(direction);
  WriteDirectionRatios(direction, "x", "y", "z");
}

void RightAngleOnAxis(const Params& q) {
  const int b = q.p3, c = q.p4;
  TexWrite(" Вершина $C$ прямого угла треугольника $ABC$ лежит на оси $Oz$. Даны координаты ");
  WritePoint3D(-q.p6, 1, q.p2 + b, 'A');
  TexWrite(", ");
  WritePoint3D(q.p7, c * c - b * b + q.p6 * q.p7, q.p2 + b + 2 * c, 'B');
  TexWrite(". Найти $z_C$.");
  // The roots of CA . CB = 0 for C = (0, 0, z).
  TexTextNum2LnAns("&0&0&", ";", "&-&-&-&-&-&-", q.p2 + 2 * b + c, q.p2 + c);
}

}  // namespace

void SetTetrahedronOffsetSource(RandomBelow source) {
  OffsetSource() = source ? std::move(source) : ClockSeededRandom();
}

void AlgGeom21Head() {
  VariantBoxWidth = 195;
  OpenAnswerTable(10);
  TexWriteLnAns(
      "\\No\\ru & $x$ & $y$ & $z$ & $h$& $S$ & $\\cos\\alpha$& $V$& $\\bar e$& Прямая "
      "\\\\\\hline");
}

void AlgGeom21Variant() {
  const int kind = VariantParam1;
  Params q{VariantParam2, VariantParam3, VariantParam4,
           VariantParam5, VariantParam6, VariantParam7};
  if (kind <= 3) {
    // The globals are bytes and cannot hold -1; nothing reads them later in the variant.
    for (int* p : {&q.p2, &q.p3, &q.p4, &q.p5, &q.p6, &q.p7}) {
      if (*p > 3) *p = -1;
    }
  }
  TexTextNumLnAns("", "", FirstVariantNo + VariantIndex - 1);
  TexWrite("\\parbox[t][34mm]{233pt}{");
  switch (kind) {
    case 1:
      LineMeetsPlane(q);
      break;
    case 2:
      PointOnPlane(q);
      break;
    case 3:
      PointOnLine(q);
      break;
    case 4:
      VerticalLineDistance(q);
      break;
    case 5:
      TriangleArea(q);
      break;
    case 6:
      PlanesCosine(q);
      break;
    case 7:
      TetrahedronVolume(q);
      break;
    case 8:
      PointPlaneDistance(q);
      break;
    case 9:
      ParallelPlanesDistance(q);
      break;
    case 10:
      IntersectionUnitVector(q);
      break;
    case 11:
      LineMeetingTwoLines(q);
      break;
    case 12:
      LineParallelToPlane(q);
      break;
    case 13:
      LineProjection(q);
      break;
    case 14:
      LineInPlanePerpendicular(q);
      break;
    case 15:
      RightAngleOnAxis(q);
      break;
    default:
      throw RunError("Исправить данные: нет задачи вида " + std::to_string(kind));
  }
  TexWrite("} ");
}
