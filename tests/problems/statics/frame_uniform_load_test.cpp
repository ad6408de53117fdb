// Problem 33 of the "Статика" tab: the composite frame with a uniform load.
#include "problems/statics/frame_uniform_load.h"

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

class FrameUniformLoadTest : public StaticsTest {};

double PrintedOrZero(const std::string& text, const std::string& key) {
  const double v = NumberAfter(text, key);
  return std::isnan(v) ? 0 : v;
}

// The two parts as drawn, on the hinges A and B and joined at the hinge;
// the load q along the drawn arrows over the drawn loaded bar, integrated by
// the model; the moments with the printed sizes and the senses of their
// boxes. The printed row must be the model's reactions, and the printed
// loads and reactions must share no factor.
::testing::AssertionResult Balances(int config, const StaticsWritten& w) {
  PlaneModel m;
  const eqcheck::BodyId p1 = m.AddBody("part 1"), p2 = m.AddBody("part 2");
  const int hinge = config == 1 ? 3 : 2, b = config == 1 ? 5 : 4;
  m.Hinge(p1, p2, DrawnPoint(hinge), "HX", "HY");
  m.Hinge(p1, kGround, DrawnPoint(1), "XA", "YA");
  m.Hinge(p2, kGround, DrawnPoint(b), "XB", "YB");
  const double q = NumberAfter(w.main, "$q="), M1 = PrintedOrZero(w.main, "$M_1="),
               M2 = PrintedOrZero(w.main, "$M_2=");
  const std::vector<Vec2> arrows = DrawnVectors(w.main);
  if (arrows.size() != 1) return ::testing::AssertionFailure() << arrows.size() << " arrows";
  const Vec2 from = DrawnPoint(config == 1 ? 2 : 1), to = DrawnPoint(config == 1 ? 3 : 5);
  m.LinearLoad(p1, from, to, q, q, arrows[0]);
  const int s1 = config == 1 ? BoxSenseAtPoint(w.main, 6, "rmomentm", "rmomentp")
                             : BoxSenseAtPoint(w.main, 7, "dmomentm", "dmomentp");
  const int s2 = BoxSenseAtPoint(w.main, config == 1 ? 4 : 6, "rmomentm", "rmomentp");
  if ((M1 == 0) != (s1 == 0) || (M2 == 0) != (s2 == 0)) {
    return ::testing::AssertionFailure() << "a moment symbol does not match its data";
  }
  m.Couple(p1, s1 * M1);
  m.Couple(p2, s2 * M2);
  const std::vector<double> cells = RowNumbers(w.ans);
  std::vector<long> all = {std::lround(q), std::lround(M1), std::lround(M2)};
  for (double x : cells) all.push_back(std::lround(x));
  if (!FullyReduced(all)) return ::testing::AssertionFailure() << "not reduced";
  return CellsAgree(m.Solve(), cells, {"XA", "YA", "XB", "YB"});
}

TEST_F(FrameUniformLoadTest, HeadInEveryMode) {
  StaticsWritten head = StaticsHead(33);
  EXPECT_EQ(head.ans.substr(head.ans.find("\\ru")),
            "\\ru \\No &\\mc{$X_A$}&\\mc{$Y_A$}&\\mc{$X_B$}&\\mc{$Y_B$}\\\\\\hline\n");
  EXPECT_EQ(head.main.find("Конструкция состоит из двух частей, соединенных шарнирно. "
                           "Определить реакции опор (в кН). Размеры даны в метрах, моменты в кН$\\cdot$м, "
                           "распределенные нагрузки в кН/м. \nРеакции опор и их проекции "
                           "положительны, если направлены вправо или вверх.\n"),
            0u);
  EXPECT_EQ(VariantBoxWidth, 200);
  // On a ticket the task and the units, not the textbook.
  TicketMode = true;
  head = StaticsHead(33);
  EXPECT_EQ(head.main,
            "Конструкция состоит из двух частей, соединенных шарнирно. Определить реакции опор (в "
            "кН). Размеры даны в метрах, моменты в кН$\\cdot$м, распределенные нагрузки в кН/м. \nРеакции "
            "опор и их проекции положительны, если направлены вправо или вверх.\n");
}

TEST_F(FrameUniformLoadTest, WorkedVariants) {
  StaticsHead(33);
  struct Case {
    StaticsParams p;
    const char* row;
    const char* data;
  } cases[] = {
      {{1, 1, 1, 3, 1, 1, 1},
       "1&   0\n&   4\n&  -6\n&   4\n",
       "\\vskip5mm\\small $q=2$, \n $M_1=7$,\n $M_2=20$.\\vskip9pt\n"},
      // (-2, 50, -22, -18, 8, 6, -4) halved; the stub points left.
      {{1, 1, 4, 5, 4, 1, 1},
       "1&  -1\n&  25\n& -11\n&  -9\n",
       "\\vskip5mm\\small $q=4$, \n $M_1=3$,\n $M_2=2$.\\vskip9pt\n"},
      // M1 = -47 and M2 = -18 are both drawn clockwise.
      {{2, 1, 1, 1, 1, 32, 1},
       "1&   1\n&   6\n&  -9\n&   0\n",
       "\\vskip2mm\\small $AC=5$, $q=2$, \n $M_1=47$,\n $M_2=18$.\\vskip9pt\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    const StaticsWritten w = StaticsVariant(33, c.p);
    EXPECT_EQ(w.ans, c.row);
    EXPECT_EQ(w.main.substr(w.main.find("\\end{picture}") + 14), c.data);
    EXPECT_TRUE(Balances(c.p[0], w));
  }
  const StaticsWritten w = StaticsVariant(33, {2, 1, 1, 1, 1, 32, 1});
  EXPECT_EQ(BoxSenseAtPoint(w.main, 7, "dmomentm", "dmomentp"), -1);
  EXPECT_EQ(BoxSenseAtPoint(w.main, 6, "rmomentm", "rmomentp"), -1);
}

// M2 = (4e - 3t)q + 2gh vanishes for t = 4, e = -2, q = 2, g = 2 (h = 10):
// its line, symbol and label are left out.
TEST_F(FrameUniformLoadTest, AZeroSecondMomentIsLeftOut) {
  StaticsHead(33);
  const StaticsWritten w = StaticsVariant(33, {2, 1, 2, 1, 1, 2, 1});
  EXPECT_EQ(w.main.find("$M_2"), std::string::npos);
  EXPECT_EQ(w.main.find("rmoment"), std::string::npos);
  EXPECT_NE(w.main.find(" $M_1="), std::string::npos);
  EXPECT_TRUE(Balances(2, w));
}

// A, the hinge and B on one line would leave the reactions undetermined:
// those sets place B as for e = 0, at (9, 0) from A.
TEST_F(FrameUniformLoadTest, NoThreeHingesInLine) {
  StaticsHead(33);
  for (const StaticsParams& p :
       {StaticsParams{2, 1, 3, 1, 2, 7, 1}, StaticsParams{2, 2, 3, 1, 4, 7, 1},
        StaticsParams{2, 3, 1, 1, 1, 1, 1}}) {
    const StaticsWritten w = StaticsVariant(33, p);
    const Vec2 a = DrawnPoint(1), b = DrawnPoint(4);
    EXPECT_NEAR(b.x - a.x, p[2] == 3 ? 9 : 11, 1e-9);
    EXPECT_NEAR(b.y - a.y, 0, 1e-9);
    EXPECT_TRUE(Balances(2, w));
  }
}

// Every parameter set balances in every mirror image, with a unique
// solution (so the three hinges never lie on one line).
TEST_F(FrameUniformLoadTest, EveryParameterSetBalances) {
  StaticsHead(33);
  for (int p3 = 1; p3 <= 5; ++p3)
    for (int p4 = 1; p4 <= 5; ++p4)
      for (int p5 = 1; p5 <= 4; ++p5)
        for (int p7 = 1; p7 <= 4; ++p7) {
          const StaticsParams p = {1, 1, p3, p4, p5, 1, p7};
          ASSERT_TRUE(Balances(1, StaticsVariant(33, p))) << p3 << p4 << p5 << p7;
        }
  int turn = 0;
  for (int p2 = 1; p2 <= 5; ++p2)
    for (int p3 = 1; p3 <= 5; ++p3)
      for (int p5 = 1; p5 <= 4; ++p5)
        for (int p6 = 1; p6 <= 32; ++p6) {
          const StaticsParams p = {2, p2, p3, 1, p5, p6, 1 + turn++ % 4};
          ASSERT_TRUE(Balances(2, StaticsVariant(33, p))) << p2 << p3 << p5 << p6 << p[6];
        }
}

// Mirroring changes the signs of the reactions, never the printed loads,
// and turns the moment symbols when one axis is mirrored.
TEST_F(FrameUniformLoadTest, MirrorImages) {
  StaticsHead(33);
  const StaticsWritten plain = StaticsVariant(33, {1, 1, 1, 3, 1, 1, 1});
  const std::vector<double> base = RowNumbers(plain.ans);
  const int sense = BoxSenseAtPoint(plain.main, 4, "rmomentm", "rmomentp");
  for (int p7 = 2; p7 <= 4; ++p7) {
    SCOPED_TRACE(p7);
    const StaticsWritten w = StaticsVariant(33, {1, 1, 1, 3, 1, 1, p7});
    const int sx = p7 == 2 || p7 == 4 ? -1 : 1, sy = p7 >= 3 ? -1 : 1;
    const std::vector<double> cells = RowNumbers(w.ans);
    EXPECT_EQ(cells, (std::vector<double>{sx * base[0], sy * base[1], sx * base[2], sy * base[3]}));
    EXPECT_EQ(w.main.substr(w.main.find("\\end{picture}")),
              plain.main.substr(plain.main.find("\\end{picture}")));
    EXPECT_EQ(BoxSenseAtPoint(w.main, 4, "rmomentm", "rmomentp"), sense * sx * sy);
  }
}

TEST_F(FrameUniformLoadTest, AWrongReactionIsCaught) {
  StaticsHead(33);
  StaticsWritten w = StaticsVariant(33, {2, 4, 2, 1, 3, 13, 3});
  ASSERT_TRUE(Balances(2, w));
  const std::size_t digit = w.ans.find_last_of("0123456789");
  w.ans[digit] = w.ans[digit] == '9' ? '8' : static_cast<char>(w.ans[digit] + 1);
  EXPECT_FALSE(Balances(2, w));
}

// Configuration 2: M_1's label keeps off the bar AC it stands by and off
// part 2's horizontal bar, which passes over it when part 2 turns back
// (t < 0), in every mirror image.
TEST_F(FrameUniformLoadTest, TheFirstCoupleLabelKeepsOffTheBars) {
  StaticsHead(33);
  for (int p2 = 1; p2 <= 5; ++p2)
    for (int p3 = 1; p3 <= 5; ++p3)
      for (int p5 = 1; p5 <= 4; ++p5)
        for (int p6 : {1, 9, 18, 32})
          for (int p7 = 1; p7 <= 4; ++p7) {
            SCOPED_TRACE(testing::Message() << p2 << p3 << p5 << ',' << p6 << ',' << p7);
            const StaticsWritten v = StaticsVariant(33, {2, p2, p3, 1, p5, p6, p7});
            for (const Drawn& d : OfKind(ReadPicture(v.main), Drawn::kLabel, "$M_1$")) {
              const Extent e = LabelExtent(d);
              EXPECT_FALSE(Crosses(e, Pt(1), Pt(2))) << "on AC";
              EXPECT_FALSE(Crosses(e, Pt(2), Pt(3))) << "on the bar of part 2";
            }
          }
}

}  // namespace
