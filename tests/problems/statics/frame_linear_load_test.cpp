// Problem 34 of the "Статика" tab: the composite frame with a linearly
// distributed load.
#include "problems/statics/frame_linear_load.h"

#include <cmath>
#include <string>
#include <vector>

#include "tests/problems/statics/equilibrium_model.h"
#include "tests/problems/statics/figure_reader.h"
#include "tests/problems/statics/integer_construction_reading.h"
#include "tests/problems/statics/statics_test_support.h"

namespace {

using namespace statics_test;
using eqcheck::kGround;
using eqcheck::PlaneModel;
using eqcheck::Vec2;

class FrameLinearLoadTest : public StaticsTest {};

// The two parts as drawn; F along its drawn arrow, the load from zero at
// point 5 to q at point 9 along the drawn load arrows (integrated by the
// model), M on part 1 by the sense of its box; the printed row must be the
// model's reactions and the printed values share no factor.
::testing::AssertionResult Balances(const StaticsWritten& w) {
  PlaneModel m;
  const eqcheck::BodyId p1 = m.AddBody("part 1"), p2 = m.AddBody("part 2");
  m.Hinge(p1, p2, DrawnPoint(3), "HX", "HY");
  m.Hinge(p1, kGround, DrawnPoint(1), "XA", "YA");
  m.Hinge(p2, kGround, DrawnPoint(8), "XB", "YB");
  const double q = NumberAfter(w.main, "$q="), F = NumberAfter(w.main, "$F="),
               M = NumberAfter(w.main, "$M=");
  const std::vector<Vec2> arrows = DrawnVectors(w.main);  // F, then the load's ten
  if (arrows.size() != 11) return ::testing::AssertionFailure() << arrows.size() << " arrows";
  m.Force(p2, DrawnPoint(6), Scaled(arrows[0], F));
  m.LinearLoad(p2, DrawnPoint(5), DrawnPoint(9), 0, q, arrows[1]);
  m.Couple(p1, BoxSenseAtPoint(w.main, 10, "dmomentm", "dmomentp") * M);
  const std::vector<double> cells = RowNumbers(w.ans);
  std::vector<long> all = {std::lround(q), std::lround(F), std::lround(M)};
  for (double x : cells) all.push_back(std::lround(x));
  if (!FullyReduced(all)) return ::testing::AssertionFailure() << "not reduced";
  return CellsAgree(m.Solve(), cells, {"XA", "YA", "XB", "YB"});
}

TEST_F(FrameLinearLoadTest, HeadAndWorkedVariants) {
  const StaticsWritten head = StaticsHead(34);
  EXPECT_NE(head.main.find("На раму, составленную из двух шарнирно соединенных  частей, действует "
                           "линейно распределенная нагрузка с максимальной интенсивностью $q$, "
                           "сила $F$ и момент $M$. Определить реакции опор (в кН). Размеры даны в "
                           "метрах. \n"),
            std::string::npos);
  EXPECT_NE(head.ans.find("\\ru \\No &\\mc{$X_A$}&\\mc{$Y_A$}&\\mc{$X_B$}&\\mc{$Y_B$}\\\\\\hline"),
            std::string::npos);
  struct Case {
    StaticsParams p;
    const char* row;
    const char* data;
  } cases[] = {
      // F = -5 is drawn with its head at point 6, M = -4 clockwise.
      {{1, 2, 1, 1, 1, 32, 1},
       "1&   0\n&  -4\n&  -4\n&   4\n",
       "\\vskip2mm\\small $q=2$~кН/м, $F=5$~кН, \\\\\n $M=4$~кН$\\cdot$м, $\\cos\\alpha=0.8$.\n"},
      // The largest printed value of all sets.
      {{2, 1, 3, 3, 4, 31, 1},
       "1& -21\n&  17\n&  37\n&   4\n",
       "\\vskip2mm\\small $q=6$~кН/м, $F=20$~кН, \\\\\n $M=59$~кН$\\cdot$м, $\\cos\\alpha=0.8$.\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    const StaticsWritten w = StaticsVariant(34, c.p);
    EXPECT_EQ(w.ans, c.row);
    EXPECT_EQ(w.main.substr(w.main.find("\\end{picture}") + 14), c.data);
    EXPECT_TRUE(Balances(w));
    EXPECT_EQ(MatrixOrder, 12);
  }
  const StaticsWritten w = StaticsVariant(34, {1, 2, 1, 1, 1, 32, 1});
  EXPECT_EQ(BoxSenseAtPoint(w.main, 10, "dmomentm", "dmomentp"), -1);
  const std::vector<Drawn> f = OfKind(ReadPicture(w.main), Drawn::kVector);
  ASSERT_FALSE(f.empty());
  // The reversed arrow ends at point 6: it starts 22 units back along (4, 3).
  EXPECT_NEAR(f[0].x + 22, PointX[6], 1e-9);
  EXPECT_NEAR(f[0].y + 22 * 0.75, PointY[6], 1e-9);
}

// Every parameter set balances; the mirror image turns with each set.
TEST_F(FrameLinearLoadTest, EveryParameterSetBalances) {
  StaticsHead(34);
  int turn = 0;
  for (int p1 = 1; p1 <= 2; ++p1)
    for (int p2 = 1; p2 <= 3; ++p2)
      for (int p3 = 1; p3 <= 3; ++p3)
        for (int p4 = 1; p4 <= 3; ++p4)
          for (int p5 = 1; p5 <= 4; ++p5)
            for (int p6 = 1; p6 <= 32; ++p6) {
              const StaticsParams p = {p1, p2, p3, p4, p5, p6, 1 + turn++ % 4};
              ASSERT_TRUE(Balances(StaticsVariant(34, p)))
                  << p1 << p2 << p3 << p4 << p5 << " " << p6 << " " << p[6];
            }
}

// With the top bar on the hinge the loaded stretch starts at x = 3, not 0,
// so that it does not reach over C.
TEST_F(FrameLinearLoadTest, TheStretchStaysOffTheHinge) {
  StaticsHead(34);
  StaticsVariant(34, {1, 1, 1, 1, 1, 32, 1});
  EXPECT_NEAR(DrawnPoint(5).x - DrawnPoint(1).x, 3, 1e-9);
  StaticsVariant(34, {2, 1, 1, 1, 1, 32, 1});
  EXPECT_NEAR(DrawnPoint(5).x - DrawnPoint(1).x, 0, 1e-9);
  EXPECT_NEAR(DrawnPoint(4).y - DrawnPoint(3).y, 1, 1e-9);
}

TEST_F(FrameLinearLoadTest, AWrongReactionIsCaught) {
  StaticsHead(34);
  StaticsWritten w = StaticsVariant(34, {2, 3, 2, 2, 3, 21, 4});
  ASSERT_TRUE(Balances(w));
  const std::size_t digit = w.ans.find_first_of("0123456789", 2);
  w.ans[digit] = w.ans[digit] == '9' ? '8' : static_cast<char>(w.ans[digit] + 1);
  EXPECT_FALSE(Balances(w));
}

}  // namespace
