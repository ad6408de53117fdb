// Problem 35 of the "Статика" tab: the composite frame with a load
// distributed along an arc.
#include "problems/statics/frame_arc_load.h"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "tests/problems/letter_ink.h"
#include "tests/problems/statics/equilibrium_model.h"
#include "tests/problems/statics/figure_reader.h"
#include "tests/problems/statics/integer_construction_reading.h"
#include "tests/problems/statics/statics_test_support.h"

namespace {

using namespace statics_test;
using eqcheck::kGround;
using eqcheck::PlaneModel;
using eqcheck::Vec2;

constexpr double kPi = std::numbers::pi;

class FrameArcLoadTest : public StaticsTest {};

// The frame as drawn. The arch carries q toward its centre over its whole
// length, integrated by the model along the circle through the arch's drawn
// ends: configuration 1 the half circle over the diameter from point 1 to
// the hinge on the side away from the frame's corner, configuration 2 the
// upper arc of the circle about point 8 through points 3 and 4 (mirrored
// with the figure). F along its drawn arrow, M by its box.
::testing::AssertionResult Balances(const StaticsParams& p, const StaticsWritten& w) {
  const int config = p[4] == 2 ? 2 : 1;
  const int sx = p[6] == 2 || p[6] == 4 ? -1 : 1, sy = p[6] >= 3 ? -1 : 1;
  PlaneModel m;
  const eqcheck::BodyId p1 = m.AddBody("part 1"), p2 = m.AddBody("part 2");
  const int hinge = config == 1 ? 3 : 5;
  m.Hinge(p1, p2, DrawnPoint(hinge), "HX", "HY");
  m.Hinge(p1, kGround, DrawnPoint(2), "XA", "YA");
  m.Hinge(p2, kGround, DrawnPoint(config == 1 ? 6 : 7), "XB", "YB");
  const double q = NumberAfter(w.main, "$q="), F = NumberAfter(w.main, "$F="),
               M = NumberAfter(w.main, "$M=");
  const std::vector<Vec2> arrows = DrawnVectors(w.main);  // F and the radius
  if (arrows.size() != 2) return ::testing::AssertionFailure() << arrows.size() << " arrows";
  const Vec2 c = DrawnPoint(config == 1 ? 4 : 8);
  // Angles of the unmirrored figure; the mirror maps them to the drawing.
  double from = 0, to = 0, R = 0;
  auto angle = [&](Vec2 pt) { return std::atan2(sy * (pt.y - c.y), sx * (pt.x - c.x)); };
  if (config == 1) {
    R = Length(c, DrawnPoint(1));
    from = angle(DrawnPoint(3));
    to = from + kPi;
    if (std::fabs(Length(c, DrawnPoint(3)) - R) > 1e-9) {
      return ::testing::AssertionFailure() << "the diameter is not centred";
    }
  } else {
    R = Length(c, DrawnPoint(3));
    from = angle(DrawnPoint(4));
    to = angle(DrawnPoint(3));
  }
  auto on = [=](double t) { return Vec2{c.x + R * sx * std::cos(t), c.y + R * sy * std::sin(t)}; };
  auto load = [=](double t) { return Vec2{-q * R * sx * std::cos(t), -q * R * sy * std::sin(t)}; };
  m.CurveLoad(p1, on, load, from, to);
  if (config == 1) {
    m.Force(p2, DrawnPoint(5), Scaled(arrows[0], F));
    const int s = p[0] == 1 ? BoxSenseAtPoint(w.main, 7, "vmoment", "vmomentp")
                            : BoxSenseAtPoint(w.main, 7, "dmomentm", "dmomentp");
    m.Couple(p1, s * M);
  } else {
    m.Force(p1, DrawnPoint(1), Scaled(arrows[1], F));
    m.Couple(p2, BoxSenseAtPoint(w.main, 9, "dmomentm", "dmomentp") * M);
  }
  const std::vector<double> cells = RowNumbers(w.ans);
  std::vector<long> all = {std::lround(q), std::lround(F), std::lround(M)};
  for (double x : cells) all.push_back(std::lround(x));
  if (!FullyReduced(all)) return ::testing::AssertionFailure() << "not reduced";
  return CellsAgree(m.Solve(), cells, {"XA", "YA", "XB", "YB"});
}

TEST_F(FrameArcLoadTest, HeadAndWorkedVariants) {
  const StaticsWritten head = StaticsHead(35);
  EXPECT_NE(head.main.find("равномерно распределенная по дуге окружности радиуса $R$, сила $F$ "
                           "и момент $M$. Определить"),
            std::string::npos);
  EXPECT_NE(head.ans.find("\\ru \\No &\\mc{$X_A$}&\\mc{$Y_A$}&\\mc{$X_B$}&\\mc{$Y_B$}\\\\\\hline"),
            std::string::npos);
  struct Case {
    StaticsParams p;
    const char* row;
    const char* data;
  } cases[] = {
      {{1, 1, 1, 1, 1, 32, 1},
       "1& -14\n& -10\n&  40\n&  16\n",
       "\\vskip2mm\\small $q=1$~кН/м, $F=34$~кН,  $M=32$~кН$\\cdot$м.\n"},
      {{1, 1, 1, 1, 2, 32, 1},
       "1&  86\n& -58\n& -14\n&  12\n",
       "\\vskip2mm\\small $q=1$~кН/м, $F=90$~кН,  $M=32$~кН$\\cdot$м.\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    ArrowHeadLength = 1;
    const StaticsWritten w = StaticsVariant(35, c.p);
    EXPECT_EQ(w.ans, c.row);
    EXPECT_EQ(w.main.substr(w.main.find("\\end{picture}") + 14), c.data);
    EXPECT_TRUE(Balances(c.p, w));
    EXPECT_DOUBLE_EQ(ArrowHeadLength, 2.3);
  }
}

// Configuration 2's c and e: the replaced values and B left of the bar.
TEST_F(FrameArcLoadTest, ReplacedLengthsOfTheSecondConfiguration) {
  StaticsHead(35);
  struct Case {
    StaticsParams p;
    double dropC, stepE;  // the height of 5-6 and the run of 6-B in metres
  } cases[] = {
      {{1, 1, 2, 1, 2, 1, 1}, 2 * -2, 2},  // c = 3 - 2 - 1 = 0 -> d3 + 1 = 1 -> -2
      {{1, 1, 3, 1, 2, 36, 1}, 2 * 2, 2},  // c = 0 -> d3 + 1 = 2 (VariantParam6 = 36: d3 = 1)
      {{1, 1, 1, 3, 2, 32, 1}, 2 * 2, 3},  // e = 0 -> 3
      {{1, 1, 1, 2, 2, 32, 1}, 2 * 2, -2},  // e = 1 -> -2
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.p[2] * 10 + c.p[3]);
    const StaticsWritten w = StaticsVariant(35, c.p);
    EXPECT_NEAR(DrawnPoint(5).y - DrawnPoint(6).y, c.dropC, 1e-9);
    EXPECT_NEAR(DrawnPoint(7).x - DrawnPoint(6).x, c.stepE, 1e-9);
    EXPECT_TRUE(Balances(c.p, w));
  }
}

// Every parameter set of both configurations balances; the mirror image
// turns with each set.
TEST_F(FrameArcLoadTest, EveryParameterSetBalances) {
  StaticsHead(35);
  int turn = 0;
  for (int p1 = 1; p1 <= 2; ++p1)
    for (int p2 = 1; p2 <= 3; ++p2)
      for (int p3 = 1; p3 <= 4; ++p3)
        for (int p6 = 1; p6 <= 32; ++p6) {
          const StaticsParams p = {p1, p2, p3, 1, 1, p6, 1 + turn++ % 4};
          ASSERT_TRUE(Balances(p, StaticsVariant(35, p))) << p1 << p2 << p3 << " " << p6 << p[6];
          for (int p4 = 1; p4 <= 3; ++p4) {
            const StaticsParams p2set = {p1, p2, p3, p4, 2, p6, 1 + turn++ % 4};
            ASSERT_TRUE(Balances(p2set, StaticsVariant(35, p2set)))
                << p1 << p2 << p3 << p4 << " " << p6 << p2set[6];
          }
        }
}

TEST_F(FrameArcLoadTest, AWrongReactionIsCaught) {
  StaticsHead(35);
  for (const StaticsParams& p : {StaticsParams{2, 2, 3, 1, 1, 11, 2}, StaticsParams{2, 3, 2, 2, 2, 7, 4}}) {
    StaticsWritten w = StaticsVariant(35, p);
    ASSERT_TRUE(Balances(p, w));
    const std::size_t digit = w.ans.find_last_of("0123456789");
    w.ans[digit] = w.ans[digit] == '9' ? '8' : static_cast<char>(w.ans[digit] + 1);
    EXPECT_FALSE(Balances(p, w));
  }
}

// M stands by its couple's box next to a bar: in every layout of both
// configurations its letter keeps a letter's clearance from the bars, its
// italic ink past its box (the slant's top right) too.
TEST_F(FrameArcLoadTest, TheCouplesLetterStandsClearOfTheBars) {
  const std::string head = StaticsHead(35).main;
  int bad = 0;
  for (int p5 = 1; p5 <= 2; ++p5)
    for (int p1 = 1; p1 <= 2; ++p1)
      for (int p2 = 1; p2 <= 3; ++p2)
        for (int p3 = 1; p3 <= 4; ++p3)
          for (int p4 = 1; p4 <= (p5 == 2 ? 3 : 1); ++p4)
            for (int p6 = 1; p6 <= 32; ++p6)
              for (int p7 = 1; p7 <= 4; ++p7) {
                const std::string page = head + StaticsVariant(35, {p1, p2, p3, p4, p5, p6, p7}).main;
                const std::optional<PlaceCostParts> m =
                    PutPartsOnItsPicture(page, "\\scriptsize \\Brown{$M$}", 0.109);
                ASSERT_TRUE(m.has_value());
                if (m->Grazed() && ++bad <= 40)
                  ADD_FAILURE() << "P = " << p1 << p2 << p3 << p4 << p5 << " " << p6 << " " << p7;
              }
  EXPECT_EQ(bad, 0);
}

}  // namespace
