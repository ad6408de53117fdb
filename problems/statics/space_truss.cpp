// Space truss and bar-figure centroid ("Статика" tab, problems 11 and 21).
#include "problems/statics/space_truss.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "figures/bars.h"
#include "figures/boxkit.h"
#include "figures/figstate.h"
#include "figures/hatching.h"
#include "figures/primitives.h"
#include "figures/solver.h"
#include "figures/support_grounds.h"
#include "figures/vectors.h"
#include "problems/statics/label_places.h"
#include "problems/statics/statics_helpers.h"
#include "shell/numeric.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/fractions.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

namespace {

// Box sizes a, b, c by VariantParam7.
constexpr int kBoxA[7] = {0, 2, 3, 4, 5, 6, 7};
constexpr int kBoxB[7] = {0, 3, 4, 6, 4, 5, 6};
constexpr int kBoxC[7] = {0, 4, 3, 5, 3, 4, 5};

double BoxLeftExtension = 0;  // how far points 9..12 lie left of the box

// The box of one variant's sizes fills the frame the first figure of these
// problems had: no higher than 67.3 from its lower front edge, no wider than
// 122.3 from point 9. The depth a goes at half scale along the 45-degree
// line, as in a frontal dimetric view: at full scale the back lower corner
// of a deep box lands on the front upper one.
constexpr double kBoxFrameWidth = 122.3, kBoxFrameHeight = 67.3;
constexpr double kDepthScale = 0.4;
// Floors under the supports' hinges, 16 wide: the back corners no nearer
// the front ones, point 9 no nearer point 5 than that (a shallow box, d = 1).
constexpr double kMinDepthShift = 16, kMinLeftExtension = 18;

double X(int i) { return PointX[i]; }
double Y(int i) { return PointY[i]; }

// Whether segments ab and cd cross between their ends.
bool SegmentsCross(double ax, double ay, double bx, double by, double cx, double cy, double dx,
                   double dy) {
  const double d = (bx - ax) * (dy - cy) - (by - ay) * (dx - cx);
  if (d == 0) return false;
  const double u = ((cx - ax) * (dy - cy) - (cy - ay) * (dx - cx)) / d;
  const double v = ((cx - ax) * (by - ay) - (cy - ay) * (bx - ax)) / d;
  return u >= 0 && u <= 1 && v >= 0 && v <= 1;
}

// The hinge at point `at` on the floor ("hing"), unless a bar of another
// point or a dimension line right of the box runs across its legs or ground
// there, or a bar of its own leaves into them (a bar down to a back top
// corner): then on a wall to its left, else to its right, else hanging from
// above (a bar from the joint down to the front corner passes just right of
// a hinge at point 10).
support_grounds::Ground Statics11HingeGround(const SpaceTrussConfig& t, int at) {
  // Each drawing's legs and ground (and the hatching's far edge), from the
  // hinge's centre, as the macro file draws them.
  struct Line {
    double x1, y1, x2, y2;
  };
  static constexpr Line kFloor[] = {{-0.6, -1.4, -4, -8.5}, {0.6, -1.4, 4, -8.5}, {-8, -8.5, 8, -8.5}, {-8, -10.5, 8, -10.5}};
  std::vector<Line> lines;
  for (int k = 1; k <= 6; ++k) {
    const int a = t.first[static_cast<std::size_t>(k)], b = t.second[static_cast<std::size_t>(k)];
    if (a != at && b != at) lines.push_back({X(a), Y(a), X(b), Y(b)});
  }
  // The extension and dimension lines of a and c (Statics11DrawBox).
  for (int i : {3, 7, 8}) lines.push_back({X(i) + 2, Y(i), X(i) + 22, Y(i)});
  lines.push_back({X(8) + 20, Y(8), X(7) + 20, Y(7)});
  lines.push_back({X(7) + 20, Y(7) - 4, X(7) + 20, Y(7) + BoxHeight + 2});
  const auto fits = [&](support_grounds::Ground g) {
    for (int k = 1; k <= 6; ++k) {
      const int a = t.first[static_cast<std::size_t>(k)], b = t.second[static_cast<std::size_t>(k)];
      const int other = a == at ? b : b == at ? a : 0;
      if (other != 0 && support_grounds::LeavesInto(g, X(other) - X(at), Y(other) - Y(at))) return false;
    }
    // The wall drawings are the floor's turned a quarter, (x, y) to (y, x)
    // on the left and (-y, x) on the right; the hanging one is the floor's
    // mirrored, (x, -y).
    const auto turned = [g](double x, double y) {
      switch (g) {
        case support_grounds::kLeft: return std::pair{y, x};
        case support_grounds::kRight: return std::pair{-y, x};
        case support_grounds::kAbove: return std::pair{x, -y};
        default: return std::pair{x, y};
      }
    };
    for (const Line& m : lines) {
      for (const Line& l : kFloor) {
        const auto [x1, y1] = turned(l.x1, l.y1);
        const auto [x2, y2] = turned(l.x2, l.y2);
        if (SegmentsCross(m.x1, m.y1, m.x2, m.y2, X(at) + x1, Y(at) + y1, X(at) + x2, Y(at) + y2)) return false;
      }
    }
    return true;
  };
  for (const support_grounds::Ground g : {support_grounds::kBelow, support_grounds::kLeft, support_grounds::kRight,
                                          support_grounds::kAbove}) {
    if (fits(g)) return g;
  }
  return support_grounds::kBelow;
}

// The supports' hinges and grounds, of bars 1, 2, 3, 5 and 6.
std::vector<support_grounds::Placed> Statics11Supports(const SpaceTrussConfig& t) {
  std::vector<support_grounds::Placed> out;
  for (int k : {1, 2, 3, 5, 6}) {
    const int at = t.second[static_cast<std::size_t>(k)];
    out.push_back({X(at), Y(at), Statics11HingeGround(t, at)});
  }
  return out;
}

// The box's edges and the dimensions' extension lines are construction
// lines: where one meets a support, it stops short of the triangle and the
// hatching (an edge down from a top corner's hinge ran through them).
constexpr double kClearOfSupport = 1.5;

void DrawBoxEdge(const std::vector<support_grounds::Placed>& supports, int i, int j, int n) {
  DrawDashedLineOmitting(
      n, X(i), Y(i), X(j), Y(j),
      support_grounds::StretchesAtSupports({X(i), Y(i), X(j), Y(j)}, supports, kClearOfSupport));
}

void DrawTick(const std::vector<support_grounds::Placed>& supports, double x, double y,
              double len) {
  DrawLineOmitting(
      x, y, x, y - len,
      support_grounds::StretchesAtSupports({x, y, x, y - len}, supports, kClearOfSupport));
}

// Picture points 1..12 for the box a (depth, oblique), b (width), c (height)
// and the distance d of points 9..12, in one scale, so the drawing keeps the
// printed proportions above the floors.
void Statics11PlaceBox(const SpaceTrussConfig& t, std::uint8_t idx) {
  const double shift = 0.707 * kDepthScale * t.a;  // of the back corners, per unit
  double u = std::min(kBoxFrameWidth / (t.d + t.b + shift), kBoxFrameHeight / (t.c + shift));
  // Point 9's hinge clear of point 5's: a short d enlarges the whole box,
  // so that d keeps its proportion to b and c (the bar figure of problem 21
  // stands on no hinges).
  if (idx != 21) u = std::max(u, kMinLeftExtension / t.d);
  BoxDepth = std::max(kDepthScale * t.a * u, kMinDepthShift / 0.707);
  BoxWidth = t.b * u;
  BoxHeight = t.c * u;
  BoxLeftExtension = t.d * u;
  SetCubePoints();
  PointX[9] = PointX[5] - BoxLeftExtension;
  PointX[10] = PointX[6] - BoxLeftExtension;
  PointX[11] = PointX[9];
  PointX[12] = PointX[10];
  PointY[9] = PointY[5];
  PointY[10] = PointY[6];
  PointY[11] = PointY[1];
  PointY[12] = PointY[2];
}

// The box's dashed edges with the dimensions a, b, c, d; problem 21 with the
// axes from point 6, reaching as far past the box as in the first figure.
void Statics11DrawBox(std::uint8_t idx, const std::vector<support_grounds::Placed>& supports) {
  if (idx == 21) {
    TexWrite("\\Red{");
    DrawVector(0, 1, X(6), Y(6), BoxHeight + 11);
    DrawVector(1, 0, X(6), Y(6), BoxWidth + 41.8);
    DrawVector(-1, -1, X(6), Y(6), X(6) - X(5) + 6.4);
    TexWrite("}");
    PutLabel("$x$", X(5) - 2, Y(5) - 7);
    PutLabel("$z$", X(2) + 3, Y(2) + 5);
    PutLabel("$y$", X(7) + 30, Y(7) + 4);
  }
  for (auto [i, j] : {std::pair{1, 2}, {2, 3}, {3, 4}, {5, 6}, {6, 7}, {7, 8}, {1, 4}}) {
    DrawBoxEdge(supports, i, j, 6);
  }
  DrawBoxEdge(supports, 9, 8, 8);
  for (auto [i, j] : {std::pair{1, 5}, {2, 6}, {3, 7}, {4, 8}}) DrawBoxEdge(supports, i, j, 6);

  DrawSlopeLine(X(8) + 2, Y(8), 1, 0, 20);
  DrawLine(X(8) + 20, Y(8), X(7) + 20, Y(7));
  // a under its slanting dimension line's middle, or the nearest place about
  // it the line keeps clear of (at 1 across it the letter read as touching).
  PutBlueLabelByPoint("$a$", (X(8) + X(7)) / 2 + 21, (Y(8) + Y(7)) / 2 - 3, (X(8) + X(7)) / 2 + 20,
                      (Y(8) + Y(7)) / 2);

  // The dimensions b and d under the supports' grounds (16.5 deep), where a
  // short d keeps its letter clear of the hinges and of the x axis.
  DrawTick(supports, X(8), Y(8) - 3, 21);
  DrawTick(supports, X(9), Y(9) - 3, 21);
  // Problem 21 keeps room under point 5 for the x axis.
  if (idx == 21) {
    DrawSlopeLine(X(5), Y(5) - 10, 0, -1, 14);
  } else {
    DrawTick(supports, X(5), Y(5) - 3, 21);
  }
  DrawLine(X(9) - 2, Y(5) - 22, X(8) + 2, Y(5) - 22);
  PutBlueLabel("$b$", (X(8) + X(5)) / 2, Y(5) - 20);
  PutBlueLabel("$d$", (X(5) + X(9)) / 2 - 3, Y(5) - 20);

  DrawSlopeLine(X(3) + 2, Y(3), 1, 0, 20);
  DrawSlopeLine(X(7) + 2, Y(7), 1, 0, 20);
  DrawSlopeLine(X(7) + 20, Y(7) - 4, 0, 1, BoxHeight + 6);
  PutBlueLabel("$c$", X(7) + 21, BoxHeight / 2 + Y(7) - 3);
}

// Space point i, coordinate k (1 x, 2 y, 3 z).
double S(int i, int k) { return SpacePoints[i][k]; }

double BarLength(const SpaceTrussConfig& t, int k) {
  const int p = t.first[static_cast<std::size_t>(k)], q = t.second[static_cast<std::size_t>(k)];
  return Hypot3(S(q, 1) - S(p, 1), S(q, 2) - S(p, 2), S(q, 3) - S(p, 3));
}

// The joint equations: J1 in rows 1..3, J2 in rows 4..6; each bar force
// along the bar away from its first end. The solved values are the bar
// forces with the opposite sign.
void Statics11Solve(const SpaceTrussConfig& t) {
  ClearLinearSystem(6);
  SolverRhs[t.fdir + 3][1] = t.f;
  for (int k = 1; k <= 6; ++k) {
    const int p = t.first[static_cast<std::size_t>(k)], q = t.second[static_cast<std::size_t>(k)];
    const double len = BarLength(t, k);
    for (int axis = 1; axis <= 3; ++axis) {
      const double e = (S(q, axis) - S(p, axis)) / len;
      if (k <= 3) SolverMatrix[axis][k] = e;
      if (k == 4) SolverMatrix[axis][4] = -e;
      if (k >= 4) SolverMatrix[axis + 3][k] = e;
    }
  }
  SolverRhs[6][1] = -t.g;
  SolveLinearSystem(6, 1);
}

struct Centroid {
  double length = 0, x = 0, y = 0, z = 0;
};

Centroid Statics11ComputeCentroid(const SpaceTrussConfig& t) {
  Centroid c;
  double moment[4] = {0, 0, 0, 0};
  for (int k = 1; k <= 6; ++k) {
    const int p = t.first[static_cast<std::size_t>(k)], q = t.second[static_cast<std::size_t>(k)];
    const double len = BarLength(t, k);
    c.length += len;
    for (int axis = 1; axis <= 3; ++axis) moment[axis] += len * (S(p, axis) + S(q, axis)) / 2;
  }
  c.x = moment[1] / c.length;
  c.y = moment[2] / c.length;
  c.z = moment[3] / c.length;
  return c;
}

// A bar's number under its middle, to the right of a rising bar and to the
// left of a falling one, where the box's dashed edges and the other bars
// leave that clear; else the nearest clear place beside the bar, nearer it
// than any other bar.
void Statics11PutBarNumber(LabelPlaces& places, int a, int b, int n) {
  const double mx = (X(a) + X(b)) / 2, my = (Y(a) + Y(b)) / 2;
  const double o = (X(b) - X(a)) * (Y(b) - Y(a)) >= 0 ? 1 : -8;
  const std::string content = "{\\scriptsize " + std::to_string(n) + "}";
  const PlaceBox box = places.TextBounds(content);
  const double cx = (box.x0 + box.x1) / 2, cy = (box.y0 + box.y1) / 2;
  const LabelPlace first{mx + o / 2 + 1 + cx, my - 5.5 + cy};
  // The side of the bar's left normal the first place is on.
  const int side = (first.x - mx) * (Y(a) - Y(b)) + (first.y - my) * (X(b) - X(a)) >= 0 ? 1 : -1;
  std::vector<LabelPlace> tried{first};
  const std::vector<LabelPlace> beside = BesideMember(
      X(a), Y(a), X(b), Y(b), side, (box.x1 - box.x0) / 2, (box.y1 - box.y0) / 2, true);
  tried.insert(tried.end(), beside.begin(), beside.end());
  const PlaceAnchor own{X(a), Y(a), X(b), Y(b)};
  const LabelPlace p = places.PlaceText(content, tried, &own);
  PutNonZeroNumberLn(p.x, p.y, n);
  if (p.leader) DrawLine(p.x1, p.y1, p.x2, p.y2);
}

// The arrows of F and G at joint 2; their letters wait for the rest of the
// figure (Statics11PutLoadLetters).
void Statics11DrawLoads(const SpaceTrussConfig& t) {
  const int s = SignOf(t.f);
  const double x = X(t.j2), y = Y(t.j2);
  const int p = t.j2 == 4 ? 1 : -1, q = t.j2 == 2 ? -1 : 1;
  if (t.fdir == 1) {
    DrawRedThickVector(-s, -s, x + 1 + 8 * (s - p), y + 1 + 8 * (s - p), 18);
  } else {
    DrawRedThickVector(s, 0, x + 11 * (q - s), y, 21);
  }
  DrawRedThickVector(0, -1, x, y + 19, 18);
}

// One load's letter: at its usual place beside the arrow's tip when that is
// clear, else the first clear one of the others along the arrow, as the box's
// corners and supports of a variant's sizes come near the joint.
void Statics11PutLoadLetter(LabelPlaces& places, const std::string& letter,
                            const std::vector<LabelPlace>& puts) {
  const std::string content = "{\\scriptsize " + LabelColor + "{" + letter + "}}";
  const PlaceBox box = places.TextBounds(content);
  const double cx = (box.x0 + box.x1) / 2, cy = (box.y0 + box.y1) / 2;
  std::vector<LabelPlace> centres;
  for (const LabelPlace& put : puts) centres.push_back({put.x + cx, put.y + cy});
  const LabelPlace at = places.PlaceText(content, centres);
  PutLabel(letter, at.x, at.y);
}

void Statics11PutLoadLetters(LabelPlaces& places, const SpaceTrussConfig& t) {
  const int s = SignOf(t.f);
  const double x = X(t.j2), y = Y(t.j2);
  const int p = t.j2 == 4 ? 1 : -1, q = t.j2 == 2 ? -1 : 1;
  if (t.fdir == 1) {
    const double x0 = x + 1 + 8 * (s - p), y0 = y + 1 + 8 * (s - p);
    const double tx = x0 - 18 * s, ty = y0 - 18 * s;  // the tip
    Statics11PutLoadLetter(places, "$\\vec F$",
                           {{x0 - 5 * p, y0}, {tx - 9, ty - 2}, {tx + 3, ty - 6},
                            {(x0 + tx) / 2 - 9, (y0 + ty) / 2}, {(x0 + tx) / 2 + 3, (y0 + ty) / 2 - 6}});
  } else {
    const double x0 = x + 11 * (q - s), tx = x0 + 21 * s;
    const double right = std::max(x0, tx), left = std::min(x0, tx);
    Statics11PutLoadLetter(places, "$\\vec F$",
                           {{x0 + 5 * q + 10 * s + 3, y + 2}, {tx + (s > 0 ? -6 : 1), y - 8},
                            {(x0 + tx) / 2 - 2.5, y + 2}, {(x0 + tx) / 2 - 2.5, y - 8},
                            {right + 2, y - 2}, {left - 8, y - 2}});
  }
  Statics11PutLoadLetter(places, "$\\vec G$",
                         {{x + 2, y + 13}, {x - 8, y + 13}, {x + 2, y + 19}, {x - 8, y + 19}});
}

}  // namespace

SpaceTrussConfig Statics11Configure(int p1, int p2, int p4, int p5, int p6, int p7) {
  SpaceTrussConfig t;
  const int e = p5 == 1 || p5 == 2 ? 1 : 2;
  t.fdir = p5 == 1 || p5 == 3 ? 1 : 2;
  t.f = p1 > p2 ? -4 * p6 : p6;
  t.g = p6 + p7 + p5;
  t.j1 = p1;
  t.j2 = p1 + p2;
  const int s1 = p4 + 8, s2 = 3 * (p6 - 1) + 5;
  int s5 = 8;
  int s6 = t.j2 == 3 ? 3 * (e - 1) + 4 : 4 * (e - 1) + 3;
  // Joint 2 must not keep bars to points 1, 8 and 7: they lie in one plane.
  if (s2 == 8 && s6 == 7 && t.j2 == 2) s6 = 3;
  if (s5 == 8 && s6 == 7 && t.j2 == 2) s5 = 3;
  // At joints 3 and 4 F always acts along y.
  if (t.j2 == 3 || t.j2 == 4) t.fdir = 2;
  t.first = {0, t.j1, t.j1, t.j1, t.j2, t.j2, t.j2};
  t.second = {0, s1, s2, 6, t.j1, s5, s6};
  t.a = kBoxA[p7];
  t.b = kBoxB[p7];
  t.c = kBoxC[p7];
  t.d = std::abs(t.c - p1);
  if (t.d == 0) t.d = 1;
  return t;
}

void Statics11Head(std::uint8_t idx) {
  VariantBoxWidth = 200;
  OpenAnswerTable(7);
  if (idx == 11) {
    TexWriteLnAns(" & $S_1$& $S_2$& $S_3$& $S_4$& $S_5$& $S_6$\\\\\\hline");
    TexWriteLn(
        " Найти усилия в стержнях 1--6 пространственной фермы, нагруженной в одном узле "
        "вертикальной силой $\\vec G$ и горизонтальной $\\vec F$. Ответ выразить в кН.");
    TexWriteLn(kBarSigns);
    CiteTextbookA(86);
  } else if (idx == 21) {
    TexWriteLnAns(" & $ L $&$ x_c$&$ y_c$&$ z_c$\\\\\\hline");
    TexWriteLn(
        "Найти   координаты   центра   тяжести пространственной фигуры, состоящей из шести "
        "однородных стержней. Размеры даны в метрах.");
    CiteTextbookA(122);
  }
}

void Statics11Variant(std::uint8_t idx) {
  ClearLinearSystem(6);
  const SpaceTrussConfig t = Statics11Configure(VariantParam1, VariantParam2, VariantParam4,
                                                VariantParam5, VariantParam6, VariantParam7);
  BoxSizeX = t.a;
  BoxSizeY = t.b;
  BoxSizeZ = t.c;
  BoxSizeD = t.d;
  ClearBoxMatrix();
  Statics11PlaceBox(t, idx);
  // The box kit gives the lower corners their x and y only.
  for (int r = 5; r <= 8; ++r) SpacePoints[r][3] = 0;
  for (int r = 9; r <= 12; ++r) {
    SpacePoints[r][1] = r == 9 || r == 11 ? t.a : 0;
    SpacePoints[r][2] = -t.d;
    SpacePoints[r][3] = r <= 10 ? 0 : t.c;
  }

  FigureSpanX = X(3) + 20 + 5;
  FigureSpanY = Y(3) + 20 + 16;
  TexWrite("\\par");
  if (idx == 11) {
    // A load on a top back corner has its tail 17 over it and a \vec F
    // beside that tail reaching about 9 higher: the picture holds that, as
    // a ticket's task text stands right above it.
    BeginPicture(BoxLeftExtension + FigureSpanX, Y(3) + 27 + 26, -BoxLeftExtension - 7, -26);
  } else {
    BeginPicture(BoxLeftExtension + FigureSpanX, FigureSpanY + 9, -BoxLeftExtension - 18, -25);
  }
  // The bar figure of problem 21 stands on no supports.
  const std::vector<support_grounds::Placed> supports =
      idx == 11 ? Statics11Supports(t) : std::vector<support_grounds::Placed>{};
  Statics11DrawBox(idx, supports);
  // The edges to a support left of the box, before the letters placed
  // against them.
  const int s1 = t.second[1];
  if (s1 == 11) {
    DrawBoxEdge(supports, 9, 11, 6);
    DrawBoxEdge(supports, 11, 1, 6);
  } else if (s1 == 10) {
    DrawBoxEdge(supports, 9, 10, 6);
    DrawBoxEdge(supports, 10, 6, 6);
  }
  Centroid centre;
  if (idx == 21) centre = Statics11ComputeCentroid(t);
  if (idx == 11) {
    SetLineWidth(9);
    for (int k = 1; k <= 6; ++k) {
      DrawBarBetweenHinges(t.first[static_cast<std::size_t>(k)],
                           t.second[static_cast<std::size_t>(k)]);
    }
    SetLineWidth(1);
    DrawJoint(t.j1);
    DrawJoint(t.j2);
    for (int k : {1, 2, 3, 5, 6}) {
      const int at = t.second[static_cast<std::size_t>(k)];
      PutBoxAtPoint(at, support_grounds::kGroundBoxes[Statics11HingeGround(t, at)]);
    }
    Statics11DrawLoads(t);
    // The letters last, against the box's edges, the bars, hinges and loads.
    LabelPlaces places = LabelPlaces::OfWrittenPicture();
    Statics11PutLoadLetters(places, t);
    for (int k = 1; k <= 6; ++k) {
      places.AddMember(
          X(t.first[static_cast<std::size_t>(k)]), Y(t.first[static_cast<std::size_t>(k)]),
          X(t.second[static_cast<std::size_t>(k)]), Y(t.second[static_cast<std::size_t>(k)]));
    }
    TexWrite("\\Blue{");
    for (int k = 1; k <= 6; ++k) {
      Statics11PutBarNumber(places, t.first[static_cast<std::size_t>(k)],
                            t.second[static_cast<std::size_t>(k)], k);
    }
    TexWrite("}");
  } else {
    SetLineWidth(12);
    for (int k = 1; k <= 6; ++k) {
      DrawLineBetweenPoints(t.first[static_cast<std::size_t>(k)],
                            t.second[static_cast<std::size_t>(k)]);
    }
    SetLineWidth(1);
  }
  EndPicture();
  TexWriteAns(std::to_string(FirstVariantNo + VariantIndex - 1));

  if (idx == 11) {
    TexTextNum2Ln("\\hfill\\parbox[b]{65pt}{\\small $G=", "$~кН,\\\\ $F=", "$~кН.}",
                  std::abs(t.g), std::abs(t.f));
    TexTextNum3Ln("\\vfill\\parbox[b]{165pt}{\\small $a=", "$~м, $b=", "$~м, $c=", "$~м,", t.a,
                  t.b, t.c);
    TexTextNumLn(" $d=", "$~м.}", t.d);
    Statics11Solve(t);
    for (int k = 1; k <= 6; ++k) TexWriteAns("&" + Str(ZeroIfTiny(-SolverRhs[k][1]), 6, 3));
  } else {
    TexTextNum2Ln("\\hfill\\parbox[b]{45pt}{ \\small $a=", "$,\\\\ $b=", "$,\\\\", t.a, t.b);
    TexTextNum2Ln(" $c=", "$,\\\\  $d=", "$.}", t.c, t.d);
    for (double v : {centre.length, centre.x, centre.y, centre.z}) TexWriteAns("&" + Str(v, 8, 3));
  }
}
