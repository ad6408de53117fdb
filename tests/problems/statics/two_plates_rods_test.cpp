// Problem 32 of the "Статика" tab: two plates joined by rods.
#include "problems/statics/two_plates_rods.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "shell/state.h"
#include "tests/problems/statics/equilibrium_model.h"
#include "tests/problems/statics/figure_reader.h"
#include "tests/problems/statics/integer_construction_reading.h"
#include "tests/problems/statics/statics_test_support.h"

namespace {

using namespace statics_test;
using eqcheck::kGround;
using eqcheck::PlaneModel;
using eqcheck::Vec2;

class TwoPlatesRodsTest : public StaticsTest {};

int ConfigOf(const StaticsParams& p) { return p[0] == 1 || p[0] == 3 || p[0] == 4 ? p[0] : 2; }

// By point numbers: the supports of plate 1 and plate 2 (A, then B or the
// rods B and C), where F, P and M act and on which plate. The rods between
// the plates are read off the picture.
struct Layout {
  int a, b, c;  // c = 0: B is a hinge
  int f, fPlate, p, pPlate, m, mPlate;
};

Layout LayoutOf(int config) {
  switch (config) {
    case 1:
      return {1, 2, 0, 3, 2, 4, 1, 12, 1};
    case 2:
      return {1, 2, 0, 3, 2, 6, 2, 14, 1};
    case 3:
      return {3, 1, 2, 4, 1, 5, 2, 14, 1};
    default:
      return {1, 2, 0, 3, 1, 6, 1, 11, 2};
  }
}

// The plates as drawn (the lowered support points taken back), the rods
// where the picture draws them (joining the points their rings stand on),
// along their own lines; in configuration 3 plate 1 is the right one
// on A and plate 2 rests on the vertical support rods B and C. F and P along their drawn arrows
// with the printed sizes, M by its box. The printed row must be the model's reactions and the
// printed values share no factor.
::testing::AssertionResult Balances(const StaticsParams& p, const StaticsWritten& w) {
  const int config = ConfigOf(p);
  const int sy = p[6] >= 3 ? -1 : 1;
  const Layout l = LayoutOf(config);
  auto DrawnPoint = [&](int i) {
    Vec2 v = statics_test::DrawnPoint(i);
    if (config == 2 && (i == 1 || i == 2)) v.y += 1.5 * sy / DimScale;
    if (config == 3 && i == (p[6] <= 2 ? 1 : 15)) v.y += 1.5 / DimScale;
    return v;
  };
  PlaneModel m;
  const eqcheck::BodyId one = m.AddBody("plate 1"), two = m.AddBody("plate 2");
  m.Hinge(one, kGround, DrawnPoint(l.a), "XA", "YA");
  if (l.c == 0) {
    m.Hinge(two, kGround, DrawnPoint(l.b), "XB", "YB");
  } else {
    m.Roller(two, DrawnPoint(l.b), {0, 1}, "YB");
    m.Roller(two, DrawnPoint(l.c), {0, 1}, "YC");
  }
  // Those supports are the ones drawn and no other: the hinges at their
  // points, each upright roller or strut on its reaction's line.
  const ::testing::AssertionResult supportsDrawn =
      l.c == 0 ? SupportsDrawn(w.main, {{DrawnPoint(l.a), SupportKind::kHinge},
                                        {DrawnPoint(l.b), SupportKind::kHinge}})
               : SupportsDrawn(w.main,
                               {{DrawnPoint(l.a), SupportKind::kHinge},
                                {DrawnPoint(l.b), SupportKind::kVertical},
                                {DrawnPoint(l.c), SupportKind::kVertical}},
                               true);
  if (!supportsDrawn) return supportsDrawn;
  // Each support and load on the plate the table puts it on, as the
  // outlines are drawn: plate 1 is the one A holds.
  std::vector<std::vector<Stroke>> bodies = DrawnBodies(w.main);
  if (bodies.size() != 2) return ::testing::AssertionFailure() << "not two plates drawn";
  if (!OnBody(bodies[0], DrawnPoint(l.a))) std::swap(bodies[0], bodies[1]);
  const auto on = [&](int plateNumber, int point) {
    return OnBody(bodies[plateNumber - 1], DrawnPoint(point));
  };
  if (!on(1, l.a) || !on(2, l.b) || (l.c != 0 && !on(2, l.c)) || !on(l.fPlate, l.f) ||
      !on(l.pPlate, l.p)) {
    return ::testing::AssertionFailure() << "a support or load off the plate the table names";
  }
  // The rods between the plates: the points their rings stand on, one on
  // each plate's drawn outline.
  std::string error;
  const std::vector<std::pair<int, int>> rods = RodsBetween(
      w.main, 15, [&](int i) { return on(1, i); }, [&](int i) { return on(2, i); }, error);
  if (rods.size() != 2) return ::testing::AssertionFailure() << rods.size() << " rods " << error;
  for (const auto& [i, j] : rods)
    m.Rod(one, DrawnPoint(i), two, DrawnPoint(j),
          "S" + std::to_string(i) + "-" + std::to_string(j));
  // M's box stands inside the plate the table puts the couple on: a level
  // ray from it crosses that outline an odd number of times, the other's an
  // even number (a stroke taken a ring's radius further where it stops short
  // of a joint's ring).
  const auto inside = [&](int plateNumber, Vec2 p) {
    const Vec2 at{p.x * DimScale, p.y * DimScale};
    int crossings = 0;
    for (const Stroke& e : bodies[plateNumber - 1]) {
      const double len = Length(e.from, e.to), ux = (e.to.x - e.from.x) / len,
                   uy = (e.to.y - e.from.y) / len;
      // Only an end that meets no other stroke stops at a ring.
      const auto free = [&](Vec2 end) {
        int meeting = 0;
        for (const Stroke& o : bodies[plateNumber - 1]) {
          meeting += Length(o.from, end) < 0.01;
          meeting += Length(o.to, end) < 0.01;
        }
        return meeting == 1;
      };
      const double af = free(e.from) ? 1.5 : 0, bf = free(e.to) ? 1.5 : 0;
      const Vec2 a{e.from.x - af * ux, e.from.y - af * uy}, b{e.to.x + bf * ux, e.to.y + bf * uy};
      if ((a.y > at.y) != (b.y > at.y) && at.x < a.x + (at.y - a.y) * (b.x - a.x) / (b.y - a.y)) {
        ++crossings;
      }
    }
    return crossings % 2 == 1;
  };
  if (!inside(l.mPlate, DrawnPoint(l.m)) || inside(3 - l.mPlate, DrawnPoint(l.m))) {
    return ::testing::AssertionFailure() << "M's box off the plate the table names";
  }
  const double F = NumberAfter(w.main, "$F="), P = NumberAfter(w.main, "$P="),
               M = NumberAfter(w.main, "$M=");
  const std::vector<Vec2> arrows = DrawnVectors(w.main);  // F, then P
  if (arrows.size() != 2) return ::testing::AssertionFailure() << arrows.size() << " arrows";
  m.Force(l.fPlate == 1 ? one : two, DrawnPoint(l.f), Scaled(arrows[0], F));
  m.Force(l.pPlate == 1 ? one : two, DrawnPoint(l.p), Scaled(arrows[1], P));
  m.Couple(l.mPlate == 1 ? one : two,
           BoxSenseAtPoint(w.main, l.m, "umomentm", "umomentp") * M);
  const std::vector<double> cells = RowNumbers(w.ans);
  std::vector<long> all = {std::lround(F), std::lround(P), std::lround(M)};
  for (double x : cells) {
    if (!std::isnan(x)) all.push_back(std::lround(x));
  }
  if (!FullyReduced(all)) return ::testing::AssertionFailure() << "not reduced";
  return CellsAgree(m.Solve(), cells,
                    config == 3 ? std::vector<std::string>{"XA", "YA", "", "YB", "YC"}
                                : std::vector<std::string>{"XA", "YA", "XB", "YB", ""});
}

TEST_F(TwoPlatesRodsTest, HeadAndWorkedVariants) {
  const StaticsWritten head = StaticsHead(32);
  // The last heading's subscript is the Cyrillic С, in text mode.
  EXPECT_EQ(head.ans.substr(head.ans.find("\\ru")),
            "\\ru  &\\mc{$X_A$}&\\mc{$Y_A$}&\\mc{$X_B$}&\\mc{$Y_B$}&"
            "\\mc{$Y_{\\mbox{\\scriptsize С}}$}\\\\\\hline\n");
  EXPECT_NE(head.main.find("Конструкция состоит из двух пластин, соединенных параллельными "
                           "невесомыми стержнями."),
            std::string::npos);
  EXPECT_EQ(head.main.find("\\Red{(с."), std::string::npos);
  struct Case {
    StaticsParams p;
    const char* row;
    const char* data;
  } cases[] = {
      {{1, 1, 1, 1, 1, 1, 1}, "1&   8&\n  -1&\n -12&\n   3&\n --- ", "$F=5$~кН, $P=1$~кН, $M=1"},
      {{2, 1, 1, 1, 1, 1, 1}, "1&   0&\n -10&\n   4&\n  12&\n --- ", "$F=5$~кН, $P=1$~кН, $M=24"},
      {{3, 1, 1, 1, 1, 1, 1}, "1&  -8&\n   6&\n ---  &    1&\n  -2 \n",
       "$F=10$~кН, $P=1$~кН, $M=35"},
      {{4, 1, 1, 1, 1, 1, 1}, "1&  -5&\n   5&\n  -3&\n   3&\n --- ", "$F=10$~кН, $P=2$~кН, $M=14"},
      {{3, 1, 1, 1, 1, 1, 3}, "1&  -8&\n  -6&\n ---  &   -1&\n   2 \n",
       "$F=10$~кН, $P=1$~кН, $M=35"},
      {{3, 1, 3, 1, 1, 1, 1}, "1&   8&\n  -6&\n ---  &    1&\n  -2 \n",
       "$F=10$~кН, $P=1$~кН, $M=29"},
      // M = 0 and no value of (-3, -2, -5, -5, -10, -1, 0) positive.
      {{4, 1, 1, 3, 2, 1, 3}, "1&  -3&\n  -2&\n  -5&\n  -5&\n --- ", "$F=10$~кН, $P=1$~кН, $M=0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    const StaticsWritten w = StaticsVariant(32, c.p);
    EXPECT_EQ(w.ans, c.row);
    EXPECT_EQ(w.main.substr(w.main.find("\\end{picture}") + 14),
              std::string("\\vskip5mm\\noindent\\parbox{210pt}{\\small ") + c.data +
                  "$~кН$\\cdot$м, ${\\cos\\alpha=\\frac45}$.} \n");
    EXPECT_TRUE(Balances(c.p, w));
  }
}

// Configuration 3: beta + gamma = delta moves P onto the upper rod's joint;
// a negative x of point 5 slants the left edge from B.
TEST_F(TwoPlatesRodsTest, TheLeftPlateOfTheThirdConfiguration) {
  StaticsHead(32);
  StaticsParams p = {3, 2, 1, 1, 1, 1, 1};
  StaticsWritten w = StaticsVariant(32, p);
  EXPECT_NEAR(DrawnPoint(5).x - DrawnPoint(1).x, 2, 1e-9);
  EXPECT_NEAR(DrawnPoint(10).x - DrawnPoint(1).x, 2, 1e-9);
  EXPECT_TRUE(Balances(p, w));
  p = {3, 18, 1, 1, 1, 1, 1};
  w = StaticsVariant(32, p);
  EXPECT_NEAR(DrawnPoint(5).x - DrawnPoint(1).x, -1, 1e-9);
  EXPECT_TRUE(Balances(p, w));
}

// Every configuration over every digit pattern of the plates balances; the
// other parameters and the mirror image turn with each set.
TEST_F(TwoPlatesRodsTest, EveryParameterSetBalances) {
  StaticsHead(32);
  int turn = 0;
  for (int p1 = 1; p1 <= 4; ++p1)
    for (int p2 = 1; p2 <= 127; ++p2)
      for (int p3 = 1; p3 <= 5; ++p3)
        for (int p5 = 1; p5 <= 5; ++p5) {
          ++turn;
          const StaticsParams p = {p1, p2, p3, 1 + turn % 3, p5, 1 + turn % 5, 1 + turn % 4};
          const StaticsWritten w = StaticsVariant(32, p);
          ASSERT_TRUE(Balances(p, w)) << p1 << " " << p2 << " " << p3 << p[3] << p5 << p[5] << p[6];
          if (p1 == 2) {
            ASSERT_EQ(RowNumbers(w.ans)[0], 0);
          }
        }
}

TEST_F(TwoPlatesRodsTest, AWrongReactionIsCaught) {
  StaticsHead(32);
  const StaticsParams p = {1, 77, 4, 2, 5, 2, 2};
  StaticsWritten w = StaticsVariant(32, p);
  ASSERT_TRUE(Balances(p, w));
  const std::size_t digit = w.ans.find_first_of("123456789", 2);
  w.ans[digit] = w.ans[digit] == '9' ? '8' : static_cast<char>(w.ans[digit] + 1);
  EXPECT_FALSE(Balances(p, w));
}

}  // namespace
