// Problem 14 of the "Статика" tab: the shelf on a spherical hinge, two bars
// and a strut.
#include "problems/statics/shelf_hinge_strut.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "tests/problems/statics/equilibrium_model.h"
#include "tests/problems/statics/figure_reader.h"
#include "tests/problems/statics/statics_test_support.h"

namespace {

using namespace statics_test;
using eqcheck::kGround;
using eqcheck::SpaceModel;
using eqcheck::Vec3;

class ShelfHingeStrutTest : public StaticsTest {};

struct Shelf {
  double a, b, c, ad;
  int bar1, bar2, hinge, strutB, strutC, corner;
  bool alongX;
  double f, g;
};

Vec3 Point(const Shelf& s, int i) {
  const Vec3 p[10] = {{},           {s.a, 0, s.c}, {0, 0, s.c}, {0, s.b, s.c}, {s.a, s.b, s.c},
                      {s.a, 0, 0},  {0, 0, 0},     {0, s.b, 0}, {s.a, s.b, 0}, {0, s.ad, s.c}};
  return p[i];
}

// The model solves the shelf and the printed cells must be its reactions,
// each along its positive direction (force on the shelf).
void ExpectBalanced(const Shelf& s, const std::vector<double>& cells, double tol) {
  SpaceModel m;
  const eqcheck::BodyId shelf = m.AddBody("shelf");
  m.UnknownForce(shelf, kGround, Point(s, s.bar1), {1, 0, 0}, "H");
  m.UnknownForce(shelf, kGround, Point(s, s.bar2), {0, 0, 1}, "V");
  m.SphericalHinge(shelf, kGround, Point(s, s.hinge), "XA", "YA", "ZA");
  const Vec3 b = Point(s, s.strutB), c = Point(s, s.strutC);
  m.UnknownForce(shelf, kGround, b, {c.x - b.x, c.y - b.y, c.z - b.z}, "S");
  m.Force(shelf, Point(s, s.corner), s.alongX ? Vec3{s.f, 0, 0} : Vec3{0, s.f, 0});
  m.Force(shelf, {s.a / 2, s.b / 2, s.c}, {0, 0, -s.g});
  const eqcheck::Solution sol = m.Solve();
  ASSERT_TRUE(sol.ok()) << sol.error();
  const double len = std::hypot(c.x - b.x, c.y - b.y, c.z - b.z);
  const std::map<std::string, double> scaled = {{"H", cells[0]},  {"V", cells[1]},
                                                {"XA", cells[2]}, {"YA", cells[3]},
                                                {"ZA", cells[4]}, {"S", cells[5] / len}};
  EXPECT_LT(m.MaxResidual(scaled).value, tol);
}

// The picture draws the shelf the model takes: the spherical hinge under
// its point, bar 1 (the level one, along x) and bar 2 (the upright one) by
// their boxes at theirs, the strut a stroke from under B to C, and F an
// arrow at its corner along the drawn x axis (down to the left) or y axis
// (to the right), pointing its way.
void ExpectDrawnAsModelled(const StaticsWritten& w, const Shelf& s) {
  const std::vector<Drawn> items = ReadPicture(w.main);
  const auto boxAt = [&](const char* name, int point, double rise) {
    for (const Drawn& d : OfKind(items, Drawn::kBox, name)) {
      if (Length({d.x, d.y}, {Pt(point).x, Pt(point).y + rise}) < 0.5) return true;
    }
    return false;
  };
  EXPECT_TRUE(boxAt("uphing", s.hinge, 1)) << "hinge A at " << s.hinge;
  if (s.bar1 == s.bar2) {
    EXPECT_TRUE(boxAt("upnstt", s.bar1, 0)) << "both bars at " << s.bar1;
  } else {
    EXPECT_TRUE(boxAt("nstt", s.bar1, 0)) << "bar 1 at " << s.bar1;
    EXPECT_TRUE(boxAt("upstt", s.bar2, 0)) << "bar 2 at " << s.bar2;
  }
  const eqcheck::Vec2 b{Pt(s.strutB).x, Pt(s.strutB).y - 1.5}, c = Pt(s.strutC);
  const std::vector<Stroke> strokes = ReadStrokes(w.main);
  EXPECT_TRUE(std::any_of(strokes.begin(), strokes.end(),
                          [&](const Stroke& k) {
                            return DistanceToSegment(k.from, b, c) < 0.5 &&
                                   DistanceToSegment(k.to, b, c) < 0.5 &&
                                   Length(k.from, k.to) > 0.6 * Length(b, c);
                          }))
      << "the strut from " << s.strutB << " to " << s.strutC;
  // The axes' arrows stand off the shelf: the one arrow at the corner is F.
  std::vector<ArrowAtPoint> f;
  for (const ArrowAtPoint& a : ArrowsAtPoints(items, {Pt(s.corner)}, 2.5)) {
    if (a.point == 0) f.push_back(a);
  }
  ASSERT_EQ(f.size(), 1u) << "F at corner " << s.corner;
  const eqcheck::Vec2 axis =
      s.alongX ? eqcheck::Vec2{-std::sqrt(0.5), -std::sqrt(0.5)} : eqcheck::Vec2{1, 0};
  EXPECT_NEAR(f[0].dir.x * axis.x + f[0].dir.y * axis.y, 1, 1e-3) << "F's line and sense";
}

TEST_F(ShelfHingeStrutTest, WorkedRows) {
  StaticsHead(14, 2);
  const std::vector<double> row = CellNumbers(StaticsVariant(14, {1, 1, 1, 1, 1, 1, 1}, 2).ans);
  const std::vector<double> want = {0.5, 0, -1.5, -1.5, 1, -1.803};
  ASSERT_EQ(row.size(), 6u);
  for (int i = 0; i < 6; ++i) EXPECT_NEAR(row[i], want[i], 1e-9);
  StaticsHead(14, 1);
  const StaticsWritten w = StaticsVariant(14, {1, 1, 1, 1, 1, 1, 1}, 1);
  EXPECT_EQ(w.ans.substr(0, w.ans.find('\n')), "1&-2&0&-1&2&1&-3");
  EXPECT_NE(w.main.find("$AD=1$~м, $G=2$~кН, $F=1$~кН,\\\\"), std::string::npos);
  EXPECT_NE(w.main.find(" $a=b=2$~м, $c=1$~м."), std::string::npos);
  const StaticsWritten y = StaticsVariant(14, {1, 1, 1, 1, 1, 1, 2}, 1);
  EXPECT_EQ(y.ans.substr(0, y.ans.find('\n')), "1&-2&0&0&1&1&-3");
}

// Above level 1: every set of P1..P6 whose size index is in the table.
TEST_F(ShelfHingeStrutTest, UpperLevelsBalanceTheShelf) {
  StaticsHead(14, 4);
  const int ra[6] = {2, 3, 4, 5, 6, 7}, rb[6] = {3, 4, 6, 4, 5, 6}, rc[6] = {4, 3, 5, 3, 4, 5};
  for (int p1 = 1; p1 <= 3; ++p1)
    for (int p2 = 1; p2 <= 2; ++p2)
      for (int p3 = 1; p3 <= 2; ++p3)
        for (int p4 = 1; p4 <= 6; ++p4)
          for (int p5 = 1; p5 <= 4; ++p5)
            for (int p6 = 1; p6 <= 4; p6 += 3) {
              const int k = p2 + p3 + p5 - 2;
              if (k > 6) continue;
              SCOPED_TRACE(testing::Message() << p1 << p2 << p3 << p4 << p5 << p6);
              const StaticsWritten w = StaticsVariant(14, {p1, p2, p3, p4, p5, p6, 1}, 4);
              const std::vector<double> cells = CellNumbers(w.ans);
              ASSERT_EQ(cells.size(), 6u);
              const int a9[4] = {0, 2, 3, 9};
              std::vector<int> rest;
              for (int q : {2, 3, 9})
                if (q != a9[p1]) rest.push_back(q);
              const Shelf s = {double(ra[k - 1]), 2.0 * rb[k - 1], double(rc[k - 1]), double(rb[k - 1]),
                               rest[p2 - 1], rest[p3 - 1], a9[p1], p4 <= 3 ? 4 : 1,
                               p4 <= 3 ? 4 + p4 : 2 + p4, p5 <= 2 ? 1 : 4, p5 % 2 == 1,
                               double(p6), double(p6 + p4)};
              ExpectDrawnAsModelled(w, s);
              ExpectBalanced(s, cells, 3e-3 * (1 + s.f + s.g));
            }
}

// Level 1, every parameter set the tab draws (P2, P3 <= 2, P5 <= 4): the
// closed forms must be the reactions of the printed loads (exact integers,
// so the residual is tiny).
TEST_F(ShelfHingeStrutTest, LevelOneClosedFormsBalanceTheShelf) {
  StaticsHead(14, 1);
  const int A[9] = {2, 4, 3, 6, 4, 6, 10, 5, 7}, B[9] = {2, 8, 6, 9, 7, 7, 11, 14, 6},
            C[9] = {1, 1, 2, 2, 4, 6, 2, 2, 6}, B5[9] = {4, 3, 8, 6, 15, 24, 12, 9, 12},
            C5[9] = {3, 4, 6, 8, 8, 7, 9, 12, 5};
  const int cfg[6][5] = {{9, 2, 3, 1, 7}, {2, 9, 3, 1, 7}, {3, 9, 2, 1, 7},
                         {9, 3, 2, 1, 7}, {2, 9, 3, 4, 5}, {2, 3, 9, 4, 6}};
  for (int p4 = 1; p4 <= 6; ++p4)
    for (int p6 = 1; p6 <= 9; ++p6)
      for (int p2 = 1; p2 <= 2; ++p2)
        for (int p3 = 1; p3 <= 2; ++p3)
          for (int p5 = 1; p5 <= 4; ++p5)
            for (int p7 = 1; p7 <= 2; ++p7) {
              SCOPED_TRACE(testing::Message() << p2 << p3 << p4 << p5 << p6 << p7);
              const StaticsWritten w = StaticsVariant(14, {1, p2, p3, p4, p5, p6, p7}, 1);
              const std::vector<double> cells = CellNumbers(w.ans);
              ASSERT_EQ(cells.size(), 6u);
              double h = 0, g = 0, f = 0;
              const std::size_t at = w.main.find("$AD=");
              ASSERT_NE(at, std::string::npos);
              ASSERT_EQ(std::sscanf(w.main.c_str() + at, "$AD=%lf$~м, $G=%lf$~кН, $F=%lf", &h, &g, &f), 3);
              const int q = p6 - 1;
              const double b = p4 == 5 ? B5[q] : B[q], c = p4 == 5 ? C5[q] : C[q];
              const double a = p4 == 5 ? b + c - p2 - p3 : A[q];
              const int* k = cfg[p4 - 1];
              const Shelf s = {a, b, c, k[2] == 2 ? h : b - h, k[0], k[1], k[2], k[3], k[4], 1,
                               p7 == 1, f, g};
              ExpectDrawnAsModelled(w, s);
              ExpectBalanced(s, cells, 1e-9);
            }
}

// What the statement and the answers name stands on the figure at every
// level: the bars 1 and 2, the sizes a, b, c and the axes x, y, z whose
// senses the reactions' signs refer to; and the bars' symbols over the
// shelf stay under the heading.
TEST_F(ShelfHingeStrutTest, TheFigureNamesWhatTheAnswersUse) {
  StaticsHead(14, 3);
  const auto check = [](const StaticsWritten& v) {
    const std::vector<Drawn> items = ReadPicture(v.main);
    for (const char* name : {"$a$", "$b$", "$c$", "$x$", "$y$", "$z$"}) {
      EXPECT_EQ(OfKind(items, Drawn::kLabel, name).size(), 1u) << name;
    }
    // Bar 1 slants, bar 2 stands, each with its number: apart, or as one
    // joint where both stand at one point.
    const std::size_t joint = OfKind(items, Drawn::kBox, "upnstt").size();
    EXPECT_EQ(OfKind(items, Drawn::kBox, "nstt").size() + joint, 1u);
    EXPECT_EQ(OfKind(items, Drawn::kBox, "upstt").size() + joint, 1u);
    EXPECT_LE(InkExtent(v.main).top, FirstPictureFrame(v.main).y1);
  };
  for (int p1 = 1; p1 <= 3; ++p1)
    for (int p2 = 1; p2 <= 2; ++p2)
      for (int p3 = 1; p3 <= 2; ++p3)
        for (int p4 = 1; p4 <= 6; ++p4) {
          SCOPED_TRACE(testing::Message() << p1 << p2 << p3 << p4);
          check(StaticsVariant(14, {p1, p2, p3, p4, 1, 2, 1}, 3));
        }
  for (int p4 = 1; p4 <= 6; ++p4) {
    SCOPED_TRACE(p4);
    check(StaticsVariant(14, {1, 1, 1, p4, 1, 4, 2}, 1));
  }
}

// No floor edge and no hatching runs into a support, at every place the
// strut's hinge C takes (the four floor corners) at both kinds of level: an
// edge from a front corner up to C at a back one ran through its ground,
// and the front edge's hatching under C's triangle at a front corner.
TEST_F(ShelfHingeStrutTest, TheFloorStopsShortOfTheSupports) {
  const auto check = [](const StaticsParams& p, int level) {
    SCOPED_TRACE(testing::Message() << "L" << level << " " << p[1] << p[2] << p[3] << p[4] << p[5]);
    EXPECT_EQ(LinesIntoHingeSupports(StaticsVariant(14, p, level).main),
              std::vector<std::string>{});
  };
  // Above level 1 P4 places B and C and P2 + P3 + P5 sizes the shelf.
  StaticsHead(14, 7);
  for (int p4 = 1; p4 <= 6; ++p4)
    for (int p2 = 1; p2 <= 2; ++p2)
      for (int p3 = 1; p3 <= 2; ++p3)
        for (int p5 = 1; p5 <= 4; ++p5) {
          if (p2 + p3 + p5 - 2 <= 6) check({2, p2, p3, p4, p5, 2, 1}, 7);
        }
  // At level 1 P4 picks the layout and P6 the sizes.
  StaticsHead(14, 1);
  for (int p4 = 1; p4 <= 6; ++p4)
    for (int p6 = 1; p6 <= 9; ++p6) check({1, 1, 1, p4, 1, p6, 1}, 1);
}

// The shelf as written: b is its back edge (the highest level line), c the
// dimension right of it (the longest upright line), A the spherical hinge and
// D a bar's point or corner 3. Their drawn ratios must be the printed ones
// over every size the levels draw.
TEST_F(ShelfHingeStrutTest, TheShelfIsDrawnToItsPrintedSizes) {
  const auto check = [](const StaticsWritten& v) {
    const std::vector<Stroke> strokes = ReadStrokes(v.main);
    double back = 0, backY = -1e9, c = 0;
    eqcheck::Vec2 corner3{};
    for (const Stroke& s : strokes) {
      const double dx = s.to.x - s.from.x, dy = s.to.y - s.from.y;
      if (std::fabs(dy) < 1e-6 && std::fabs(dx) > 10 && s.from.y > backY) {
        backY = s.from.y, back = std::fabs(dx);
        corner3 = dx > 0 ? s.to : s.from;
      }
      if (std::fabs(dx) < 1e-6) c = std::max(c, std::fabs(dy));
    }
    const std::string& t = v.main;
    double b = NumberAfter(t, "$b=");
    if (std::isnan(b)) b = NumberAfter(t, "$a=b=");
    if (std::isnan(b)) b = NumberAfter(t, "$b=c=");
    double cm = NumberAfter(t, "$c=");
    if (std::isnan(cm)) cm = NumberAfter(t, "$b=c=");
    ASSERT_GT(back, 0);
    ASSERT_FALSE(std::isnan(b) || std::isnan(cm));
    EXPECT_NEAR(c / back, cm / b, 0.03 * cm / b);
    const double ad = NumberAfter(t, "$AD=");
    if (std::isnan(ad)) return;
    const std::vector<Drawn> items = ReadPicture(t);
    const std::vector<Drawn> hinge = OfKind(items, Drawn::kBox, "uphing");
    ASSERT_EQ(hinge.size(), 1u);
    ASSERT_EQ(OfKind(items, Drawn::kLabel, "$D$").size(), 1u);
    // D is a bar's point or corner 3: one of them stands AD from A.
    std::vector<double> xs = {corner3.x};
    for (const char* box : {"nstt", "upstt", "upnstt"}) {
      for (const Drawn& bar : OfKind(items, Drawn::kBox, box)) xs.push_back(bar.x);
    }
    double best = 1e9;
    for (double x : xs) best = std::min(best, std::fabs(std::fabs(x - hinge[0].x) / c - ad / cm));
    EXPECT_LT(best, 0.03 * ad / cm);
  };
  StaticsHead(14, 5);
  for (int p1 = 1; p1 <= 3; ++p1)
    for (int p2 = 1; p2 <= 2; ++p2)
      for (int p3 = 1; p3 <= 2; ++p3)
        for (int p5 = 1; p5 <= 4; ++p5) {
          if (p2 + p3 + p5 - 2 > 6) continue;
          SCOPED_TRACE(testing::Message() << "L5 " << p1 << p2 << p3 << p5);
          check(StaticsVariant(14, {p1, p2, p3, 1, p5, 2, 1}, 5));
        }
  StaticsHead(14, 1);
  for (int p4 = 1; p4 <= 6; ++p4)
    for (int p6 = 1; p6 <= 9; ++p6)
      for (int p23 = 1; p23 <= 2; ++p23) {
        SCOPED_TRACE(testing::Message() << "L1 " << p4 << p6 << p23);
        check(StaticsVariant(14, {1, p23, p23, p4, 1, p6, 1}, 1));
      }
}

}  // namespace
