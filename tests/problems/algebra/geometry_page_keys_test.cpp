// Keys of the "Алгебра, геометрия" vector and coordinate-geometry problems
// checked from the written page alone: the printed points and vectors are
// read back and each keyed number found again another way (areas by the
// shoelace sum against Heron's, heights as distances to the foot of a
// perpendicular, the nearest points of two lines from their normal
// equations, a decomposition put back into its basis), over fresh sets at
// levels 1, 5 and 10.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cmath>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "tests/problems/algebra/alggeom_test_support.h"
#include "tests/problems/page_reading.h"
#include "tests/problems/problem_set_support.h"
#include "tests/shell/temp_dir.h"
#include "tests/test_support.h"

namespace {

using Point = std::array<double, 3>;

Point Sub(const Point& a, const Point& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }
double DotOf(const Point& a, const Point& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
Point CrossOf(const Point& a, const Point& b) {
  return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
double Length(const Point& a) { return std::sqrt(DotOf(a, a)); }

// The box without line ends, which the writers put inside coordinates.
std::string Flat(std::string box) {
  std::erase(box, '\n');
  std::erase(box, '\r');
  return box;
}

// Every printed "A(5,1,1)" or "B(4,5)" of a box by its letter (z = 0 in the plane).
std::map<char, Point> Points(const std::string& box) {
  std::map<char, Point> points;
  static const std::regex point(R"(([A-D])\((-?\d+),(-?\d+)(,(-?\d+))?\))");
  const std::string flat = Flat(box);
  for (std::sregex_iterator it(flat.begin(), flat.end(), point), end; it != end; ++it) {
    const std::smatch& m = *it;
    points[m.str(1)[0]] = {std::stod(m[2]), std::stod(m[3]), m[5].length() ? std::stod(m[5]) : 0.0};
  }
  return points;
}

// The letter a "$V=B$" names.
char Named(const std::string& box, const std::string& name) {
  const std::size_t at = box.find("$" + name + "=");
  return at == std::string::npos ? '?' : box.at(at + name.size() + 2);
}

// The keyed cell agrees with the value to the places it prints.
void ExpectCell(const std::string& cell, double value, const std::string& what, const std::string& box) {
  const PrintedCell printed = ReadPrintedCell(cell);
  EXPECT_TRUE(printed.found) << what << ": \"" << cell << "\"";
  EXPECT_LE(std::fabs(printed.value - value), printed.half + 1e-9)
      << what << " keyed " << cell << ", found " << value << "\n"
      << box;
}

// x = ([U, V], W) of four printed vectors, U, V, W sums of them.
int MixedProduct(const std::string& box, const std::vector<std::string>& cells) {
  std::map<char, Point> vectors;
  static const std::regex vector(R"(\\vec ([a-d])=\\\{(-?\d+),(-?\d+),(-?\d+)\\\})");
  for (std::sregex_iterator it(box.begin(), box.end(), vector), end; it != end; ++it)
    vectors[it->str(1)[0]] = {std::stod((*it)[2]), std::stod((*it)[3]), std::stod((*it)[4])};
  static const std::regex product(R"(x=\(\[(.*),(.*)\\ \],(.*)\\ \))");
  std::smatch m;
  EXPECT_EQ(vectors.size(), 4u) << box;
  if (!std::regex_search(box, m, product) || vectors.size() != 4 || cells.size() != 1) {
    ADD_FAILURE() << "no product read\n" << box;
    return 0;
  }
  const auto sum = [&](const std::string& text) {
    Point s{0, 0, 0};
    static const std::regex name(R"(\\vec ([a-d]))");
    for (std::sregex_iterator it(text.begin(), text.end(), name), end; it != end; ++it)
      for (int k = 0; k < 3; ++k) s[k] += vectors.at(it->str(1)[0])[k];
    return s;
  };
  // The triple product as the determinant of the three rows.
  const Point u = sum(m[1]), v = sum(m[2]), w = sum(m[3]);
  const double det = u[0] * (v[1] * w[2] - v[2] * w[1]) - u[1] * (v[0] * w[2] - v[2] * w[0]) +
                     u[2] * (v[0] * w[1] - v[1] * w[0]);
  EXPECT_EQ(std::stod(cells[0]), det) << box;
  return 1;
}

// S, the sides AB, BC, CA, the heights and the medians from A, B, C: S by
// the shoelace sum and by Heron from the keyed sides, each height as the
// distance to the foot of the perpendicular, each median to the midpoint.
int TriangleMeasures(const std::string& box, const std::vector<std::string>& cells) {
  const std::map<char, Point> p = Points(box);
  EXPECT_EQ(p.size(), 3u) << box;
  EXPECT_EQ(cells.size(), 10u) << box;
  if (p.size() != 3 || cells.size() != 10) return 0;
  const Point v[3] = {p.at('A'), p.at('B'), p.at('C')};
  const double shoelace = std::fabs((v[1][0] - v[0][0]) * (v[2][1] - v[0][1]) -
                                    (v[2][0] - v[0][0]) * (v[1][1] - v[0][1])) / 2;
  ExpectCell(cells[0], shoelace, "S", box);
  double sides[3];
  for (int i = 0; i < 3; ++i) {
    sides[i] = Length(Sub(v[(i + 1) % 3], v[i]));
    ExpectCell(cells[1 + i], sides[i], "side", box);
  }
  const double s = (sides[0] + sides[1] + sides[2]) / 2;
  EXPECT_NEAR(std::sqrt(s * (s - sides[0]) * (s - sides[1]) * (s - sides[2])), shoelace, 1e-6) << box;
  for (int i = 0; i < 3; ++i) {
    const Point &a = v[i], &b = v[(i + 1) % 3], &c = v[(i + 2) % 3];
    const Point bc = Sub(c, b);
    const double t = DotOf(Sub(a, b), bc) / DotOf(bc, bc);
    const Point foot = {b[0] + t * bc[0], b[1] + t * bc[1], 0};
    ExpectCell(cells[4 + i], Length(Sub(a, foot)), "height", box);
    const Point mid = {(b[0] + c[0]) / 2, (b[1] + c[1]) / 2, 0};
    ExpectCell(cells[7 + i], Length(Sub(a, mid)), "median", box);
  }
  return 10;
}

// The height from V_h and the median from V_m as y = kx + b, their common
// point D, the areas of ABD, ACD and ABC: each line through its two points
// (the vertex and the foot of the perpendicular, the vertex and the
// midpoint), D where the two parametric lines meet, areas by the shoelace sum.
int HeightMedianCross(const std::string& box, const std::vector<std::string>& cells) {
  const std::map<char, Point> p = Points(box);
  const char h = Named(box, "V_h"), m = Named(box, "V_m");
  EXPECT_EQ(p.size(), 3u) << box;
  EXPECT_EQ(cells.size(), 9u) << box;
  if (p.size() != 3 || cells.size() != 9 || !p.count(h) || !p.count(m) || h == m) {
    ADD_FAILURE() << "no triangle read\n" << box;
    return 0;
  }
  const char o = static_cast<char>('A' + 'B' + 'C' - h - m);
  const Point vh = p.at(h), vm = p.at(m), vo = p.at(o);
  const Point side = Sub(vo, vm);
  const double t = DotOf(Sub(vh, vm), side) / DotOf(side, side);
  const Point foot = {vm[0] + t * side[0], vm[1] + t * side[1], 0};
  const Point mid = {(vh[0] + vo[0]) / 2, (vh[1] + vo[1]) / 2, 0};
  const auto slope = [](const Point& a, const Point& b) { return (b[1] - a[1]) / (b[0] - a[0]); };
  const double kh = slope(vh, foot), km = slope(vm, mid);
  ExpectCell(cells[0], kh, "k_h", box);
  ExpectCell(cells[1], vh[1] - kh * vh[0], "b_h", box);
  ExpectCell(cells[2], km, "k_m", box);
  ExpectCell(cells[3], vm[1] - km * vm[0], "b_m", box);
  // vh + s (foot - vh) = vm + r (mid - vm), by Cramer's rule.
  const Point d1 = Sub(foot, vh), d2 = Sub(mid, vm), rhs = Sub(vm, vh);
  const double det = -d1[0] * d2[1] + d2[0] * d1[1];
  EXPECT_GT(std::fabs(det), 1e-9) << "the lines do not cross\n" << box;
  const double s = (-rhs[0] * d2[1] + d2[0] * rhs[1]) / det;
  const Point d = {vh[0] + s * d1[0], vh[1] + s * d1[1], 0};
  ExpectCell(cells[4], d[0], "x_D", box);
  ExpectCell(cells[5], d[1], "y_D", box);
  const auto area = [](const Point& a, const Point& b, const Point& c) {
    return std::fabs((b[0] - a[0]) * (c[1] - a[1]) - (c[0] - a[0]) * (b[1] - a[1])) / 2;
  };
  ExpectCell(cells[6], area(p.at('A'), p.at('B'), d), "S_ABD", box);
  ExpectCell(cells[7], area(p.at('A'), p.at('C'), d), "S_ACD", box);
  ExpectCell(cells[8], area(p.at('A'), p.at('B'), p.at('C')), "S_ABC", box);
  return 9;
}

// The volume, the area of the face opposite V and the height from V: the
// volume by the triple product, the face by Heron, the height as the
// distance from V to the foot of its perpendicular, found by least squares
// in the face's plane; the three keyed numbers hold V = S h / 3.
int Tetrahedron(const std::string& box, const std::vector<std::string>& cells) {
  const std::map<char, Point> p = Points(box);
  // A ticket names the vertex in words ("из вершины $B$"), a set as "$V=B$".
  const std::size_t from = box.find("из вершины $");
  const char top = from == std::string::npos ? Named(box, "V") : box.at(from + std::string("из вершины $").size());
  EXPECT_EQ(p.size(), 4u) << box;
  if (p.size() != 4 || cells.size() != 3 || !p.count(top)) {
    ADD_FAILURE() << "no tetrahedron read\n" << box;
    return 0;
  }
  std::vector<Point> face;
  for (const auto& [name, point] : p)
    if (name != top) face.push_back(point);
  const Point v = p.at(top), u1 = Sub(face[1], face[0]), u2 = Sub(face[2], face[0]), w = Sub(v, face[0]);
  ExpectCell(cells[0], std::fabs(DotOf(CrossOf(u1, u2), w)) / 6, "V", box);
  const double a = Length(u1), b = Length(u2), c = Length(Sub(face[2], face[1])), s = (a + b + c) / 2;
  ExpectCell(cells[1], std::sqrt(s * (s - a) * (s - b) * (s - c)), "S", box);
  // The foot face[0] + x u1 + y u2 from the normal equations.
  const double g11 = DotOf(u1, u1), g12 = DotOf(u1, u2), g22 = DotOf(u2, u2);
  const double r1 = DotOf(w, u1), r2 = DotOf(w, u2), g = g11 * g22 - g12 * g12;
  const double x = (r1 * g22 - r2 * g12) / g, y = (g11 * r2 - g12 * r1) / g;
  const Point off = {w[0] - x * u1[0] - y * u2[0], w[1] - x * u1[1] - y * u2[1], w[2] - x * u1[2] - y * u2[2]};
  ExpectCell(cells[2], Length(off), "h", box);
  return 3;
}

// The distance between the line AB and the line CD: the nearest points
// A + s AB and C + t CD from the two normal equations (a point of CD against
// the line AB when the two are parallel).
double LinesGap(const std::map<char, Point>& p) {
  const Point u = Sub(p.at('B'), p.at('A')), v = Sub(p.at('D'), p.at('C')), w = Sub(p.at('C'), p.at('A'));
  const double uu = DotOf(u, u), uv = DotOf(u, v), vv = DotOf(v, v), g = uu * vv - uv * uv;
  double s = DotOf(w, u) / uu, t = 0;
  if (g > 1e-9 * uu * vv) {
    s = (DotOf(w, u) * vv - DotOf(w, v) * uv) / g;
    t = (DotOf(w, u) * uv - DotOf(w, v) * uu) / g;
  }
  return Length({w[0] + t * v[0] - s * u[0], w[1] + t * v[1] - s * u[1], w[2] + t * v[2] - s * u[2]});
}

int LinesDistance(const std::string& box, const std::vector<std::string>& cells) {
  const std::map<char, Point> p = Points(box);
  EXPECT_EQ(p.size(), 4u) << box;
  if (p.size() != 4 || cells.size() != 1) return 0;
  ExpectCell(cells[0], LinesGap(p), "h", box);
  return 1;
}

// The keyed coordinates put back into the basis give the printed x, and the
// three vectors are independent (their determinant by the expansion over
// permutations is not 0), so the coordinates are the only ones.
int BasisDecomposition(const std::string& box, const std::vector<std::string>& cells) {
  std::map<std::string, Vec3> vectors;
  static const std::regex vector(R"(\\bar (e_1|e_2|e_3|x)=\[(-?\d+),(-?\d+),(-?\d+)\])");
  for (std::sregex_iterator it(box.begin(), box.end(), vector), end; it != end; ++it)
    vectors[it->str(1)] = {std::stoll((*it)[2]), std::stoll((*it)[3]), std::stoll((*it)[4])};
  const std::vector<std::int64_t> c = cells.size() == 1 ? IntegersIn(cells[0]) : std::vector<std::int64_t>{};
  EXPECT_EQ(vectors.size(), 4u) << box;
  EXPECT_EQ(c.size(), 3u) << box;
  if (vectors.size() != 4 || c.size() != 3) return 0;
  const Vec3 &e1 = vectors["e_1"], &e2 = vectors["e_2"], &e3 = vectors["e_3"];
  for (int k = 0; k < 3; ++k) EXPECT_EQ(c[0] * e1[k] + c[1] * e2[k] + c[2] * e3[k], vectors["x"][k]) << box;
  const std::int64_t det = e1[0] * e2[1] * e3[2] + e1[1] * e2[2] * e3[0] + e1[2] * e2[0] * e3[1] -
                           e1[2] * e2[1] * e3[0] - e1[0] * e2[2] * e3[1] - e1[1] * e2[0] * e3[2];
  EXPECT_NE(det, 0) << "not a basis\n" << box;
  return 1;
}

// A keyed number: "5", "18/5", "-7", "3.5".
double Fraction(std::string cell) {
  std::erase_if(cell, [](char ch) { return ch == ' ' || ch == '\n' || ch == '$'; });
  const std::size_t slash = cell.find('/');
  return slash == std::string::npos ? std::stod(cell) : std::stod(cell.substr(0, slash)) / std::stod(cell.substr(slash + 1));
}

// A plane or a line through a point, as read from the page.
struct Plane {
  Point n;
  double d = 0;  // n . X + d = 0
};
struct Line {
  Point at, along;
};

// Every printed plane "x+4y+8z+2 =0" or "-y+1\n=0" of a text, in order.
std::vector<Plane> Planes(const std::string& text) {
  std::vector<Plane> planes;
  std::string flat = Flat(text);
  std::erase(flat, ' ');
  static const std::regex plane(R"(((?:[+-]?\d*[xyz])+(?:[+-]\d+)?)=0)");
  static const std::regex term(R"(([+-]?)(\d*)([xyz]?))");
  for (std::sregex_iterator it(flat.begin(), flat.end(), plane), end; it != end; ++it) {
    Plane p{{0, 0, 0}, 0};
    const std::string side = (*it)[1];
    for (std::sregex_iterator t(side.begin(), side.end(), term); t != end; ++t) {
      if (t->length() == 0) continue;
      const std::string var = (*t)[3];
      double v = (*t)[2].length() ? std::stod((*t)[2]) : 1.0;
      if ((*t)[1] == "-") v = -v;
      (var.empty() ? p.d : p.n[var[0] - 'x']) += v;
    }
    planes.push_back(p);
  }
  return planes;
}

// Every printed line "\frac{x-2}{2}=\frac{y}{3}=\frac{z+1}{-1}" of a text.
std::vector<Line> Lines(const std::string& text) {
  std::vector<Line> lines;
  std::string flat = Flat(text);
  std::erase(flat, ' ');
  static const std::regex line(R"(\\frac\{x([+-]\d+)?\}\{(-?\d+)\}=\\frac\{y([+-]\d+)?\}\{(-?\d+)\}=\\frac\{z([+-]\d+)?\}\{(-?\d+)\})");
  for (std::sregex_iterator it(flat.begin(), flat.end(), line), end; it != end; ++it) {
    Line l;
    for (int k = 0; k < 3; ++k) {
      l.at[k] = (*it)[1 + 2 * k].length() ? -std::stod((*it)[1 + 2 * k]) : 0.0;
      l.along[k] = std::stod((*it)[2 + 2 * k]);
    }
    lines.push_back(l);
  }
  return lines;
}

// A keyed line "-x/11= y/16=-z/9" or "-(x+1)/3= (y+1)/2= (z+1)".
Line KeyedLine(std::string cell) {
  std::erase_if(cell, [](char ch) { return ch == ' ' || ch == '\n' || ch == '$'; });
  const std::size_t from = cell.find_first_of("-(xyz");
  cell = from == std::string::npos ? "" : cell.substr(from);
  Line l{{0, 0, 0}, {0, 0, 0}};
  static const std::regex part(R"(([+-]?)\(?([xyz])([+-]\d+)?\)?(/(\d+))?)");
  int read = 0;
  for (std::sregex_iterator it(cell.begin(), cell.end(), part), end; it != end; ++it, ++read) {
    const int k = (*it)[2].str()[0] - 'x';
    l.at[k] = (*it)[3].length() ? -std::stod((*it)[3]) : 0.0;
    l.along[k] = ((*it)[5].length() ? std::stod((*it)[5]) : 1.0) * ((*it)[1] == "-" ? -1 : 1);
  }
  EXPECT_EQ(read, 3) << cell;
  return l;
}

double PlaneValue(const Plane& p, const Point& x) { return DotOf(p.n, x) + p.d; }

// The fifteen kinds of space problems, each cell of the answer the statement
// asks for put back into the printed planes, lines and points; every other
// cell a dash.
int SpaceProblem(const std::string& box, const std::vector<std::string>& cells) {
  EXPECT_EQ(cells.size(), 9u) << box;
  if (cells.size() != 9) return 0;
  const std::size_t from = box.find("parbox[t]");
  const std::string text = box.substr(from, box.find("}}%") - from);
  const auto has = [&](const char* words) { return text.find(words) != std::string::npos; };
  const std::vector<Plane> planes = Planes(text);
  const std::vector<Line> lines = Lines(text);
  const std::map<char, Point> points = Points(text);
  const auto near = [&](double x, double y, const char* what) { EXPECT_NEAR(x, y, 1e-9) << what << "\n" << box; };
  std::vector<int> used;
  const auto xyz = [&] {
    used = {0, 1, 2};
    return Point{Fraction(cells[0]), Fraction(cells[1]), Fraction(cells[2])};
  };
  const auto keyedLine = [&] {
    used = {8};
    const Line l = KeyedLine(cells[8]);
    EXPECT_GT(Length(l.along), 0) << box;
    return l;
  };
  const auto through0 = [&](const Line& l) { near(Length(CrossOf(l.at, l.along)), 0, "through the origin"); };
  if (has("расстояние между плоскостями") && planes.size() == 2) {
    used = {3};
    near(Length(CrossOf(planes[0].n, planes[1].n)), 0, "parallel planes");
    const Point on = {-planes[0].d / planes[0].n[0], 0, 0};
    near(Fraction(cells[3]), std::fabs(PlaneValue(planes[1], on)) / Length(planes[1].n), "h");
  } else if (has("лежащей на плоскости") && planes.size() == 1 && lines.size() == 1) {
    const Line l = keyedLine();
    through0(l);
    near(DotOf(l.along, planes[0].n), 0, "in the plane");
    near(DotOf(l.along, lines[0].along), 0, "perpendicular");
  } else if (has("пересекающей прямые") && lines.size() == 2) {
    const Line l = keyedLine();
    through0(l);
    for (const Line& m : lines) near(DotOf(l.along, CrossOf(m.at, m.along)), 0, "meets the line");
  } else if (has("параллельной плоскости") && planes.size() == 1 && lines.size() == 1) {
    const Line l = keyedLine();
    through0(l);
    near(DotOf(l.along, planes[0].n), 0, "parallel to the plane");
    near(DotOf(l.along, CrossOf(lines[0].at, lines[0].along)), 0, "meets the line");
  } else if (has("проекцию прямой") && planes.size() == 1 && lines.size() == 1) {
    // In the plane, and in the plane through the line along the normal.
    const Line l = keyedLine();
    const Point side = CrossOf(lines[0].along, planes[0].n);
    near(PlaneValue(planes[0], l.at), 0, "a point in the plane");
    near(DotOf(l.along, planes[0].n), 0, "along the plane");
    near(DotOf(Sub(l.at, lines[0].at), side), 0, "a point under the line");
    near(DotOf(l.along, side), 0, "along the line's shadow");
  } else if (has("прямого угла")) {
    // C = (0, 0, z): (A - C).(B - C) = 0, a quadratic in z, both roots keyed.
    used = {0, 1, 2};
    const Point a = points.at('A'), b = points.at('B');
    const double q = a[0] * b[0] + a[1] * b[1], s = a[2] + b[2], r = a[2] * b[2] + q;
    std::vector<double> keyed;
    for (std::int64_t z : IntegersIn(cells[2])) keyed.push_back(static_cast<double>(z));
    std::vector<double> roots;
    const double disc = s * s - 4 * r;
    if (disc >= 0) roots = {(s + std::sqrt(disc)) / 2, (s - std::sqrt(disc)) / 2};
    if (disc == 0) roots.pop_back();
    EXPECT_EQ(keyed.size(), roots.size()) << box;
    for (std::size_t i = 0; i < std::min(keyed.size(), roots.size()); ++i) near(keyed[i], roots[i], "z_C");
    near(Fraction(cells[0]), 0, "x_C"), near(Fraction(cells[1]), 0, "y_C");
  } else if (has("расстояние между прямой") && points.size() == 4) {
    used = {3};
    near(Fraction(cells[3]), LinesGap(points), "h");
  } else if (has("площадь треугольника") && points.size() == 3) {
    used = {4};
    const double a = Length(Sub(points.at('B'), points.at('A'))), b = Length(Sub(points.at('C'), points.at('B')));
    const double c = Length(Sub(points.at('A'), points.at('C'))), h = (a + b + c) / 2;
    EXPECT_NEAR(Fraction(cells[4]), std::sqrt(h * (h - a) * (h - b) * (h - c)), ReadPrintedCell(cells[4]).half + 1e-9) << box;
  } else if (has("объем тетраэдра") && points.size() == 4) {
    used = {6};
    const Point a = points.at('A');
    near(Fraction(cells[6]), std::fabs(DotOf(CrossOf(Sub(points.at('B'), a), Sub(points.at('C'), a)), Sub(points.at('D'), a))) / 6, "V");
  } else if (has("единичный вектор") && planes.size() == 2) {
    used = {7};
    std::string cell = cells[7];
    std::erase_if(cell, [](char ch) { return ch == '{' || ch == '}' || ch == '\\' || ch == '\n'; });
    std::vector<double> e;
    std::size_t at = cell.find_first_of("-0123456789");
    while (at != std::string::npos) {
      const std::size_t comma = cell.find(',', at);
      e.push_back(Fraction(cell.substr(at, comma == std::string::npos ? comma : comma - at)));
      at = comma == std::string::npos ? comma : comma + 1;
    }
    EXPECT_EQ(e.size(), 3u) << box;
    if (e.size() == 3) {
      const Point u = {e[0], e[1], e[2]};
      near(Length(u), 1, "unit"), near(DotOf(u, planes[0].n), 0, "in plane 1"), near(DotOf(u, planes[1].n), 0, "in plane 2");
      EXPECT_GT(u[0], 0) << box;
    }
  } else if (has("косинус угла") && planes.size() == 2) {
    used = {5};
    near(Fraction(cells[5]), std::fabs(DotOf(planes[0].n, planes[1].n)) / Length(planes[0].n) / Length(planes[1].n), "cos");
  } else if (has("проекцию точки") && lines.size() == 1) {
    const Point x = xyz();
    near(Length(CrossOf(Sub(x, lines[0].at), lines[0].along)), 0, "on the line");
    near(DotOf(Sub(x, points.at('A')), lines[0].along), 0, "the foot");
  } else if (has("проекцию точки") && planes.size() == 1) {
    const Point x = xyz();
    near(PlaneValue(planes[0], x), 0, "on the plane");
    near(Length(CrossOf(Sub(x, points.at('A')), planes[0].n)), 0, "along the normal");
  } else if (has("точки пересечения") && planes.size() == 1 && lines.size() == 1) {
    const Point x = xyz();
    near(PlaneValue(planes[0], x), 0, "on the plane");
    near(Length(CrossOf(Sub(x, lines[0].at), lines[0].along)), 0, "on the line");
  } else if (has("расстояние от точки") && planes.size() == 1) {
    used = {3};
    near(Fraction(cells[3]), std::fabs(PlaneValue(planes[0], points.at('A'))) / Length(planes[0].n), "h");
  } else {
    ADD_FAILURE() << "no kind read\n" << box;
    return 0;
  }
  for (int k = 0; k < 9; ++k) {
    if (std::find(used.begin(), used.end(), k) == used.end()) {
      EXPECT_EQ(Trim(cells[k]), "-") << k << "\n" << box;
    }
  }
  return 1;
}

class GeometryPageKeysTest : public StateTest {};

TEST_F(GeometryPageKeysTest, KeysFoundAgainFromThePage) {
  struct Problem {
    int index;
    int (*check)(const std::string&, const std::vector<std::string>&);
  } const problems[] = {{12, MixedProduct}, {14, TriangleMeasures}, {15, HeightMedianCross},
                        {16, Tetrahedron},  {17, LinesDistance},    {21, SpaceProblem},
                        {23, BasisDecomposition}};
  TempDir dir;
  for (const Problem& problem : problems)
    for (int level : {1, 5, 10})
      CheckFreshVariants(3, problem.index, level, 14100u + 20 * problem.index + level, dir.path(), problem.check);
}

// The exam ticket prints the tetrahedron in a form of its own (the vertex of
// the height is drawn per ticket); its keys are read the same way.
TEST_F(GeometryPageKeysTest, TicketKeysFoundAgainFromThePage) {
  TempDir dir;
  for (int level : {1, 5, 10}) CheckTicketVariants(3, 16, level, dir.path(), Tetrahedron);
}

}  // namespace
