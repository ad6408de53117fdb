// Problem 25 of the "Статика" tab: a hinged triangle on two angled bodies and
// a link.
#include "problems/statics/three_body_triangle_construction.h"

#include <cmath>
#include <string>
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

class ThreeBodyTriangleConstructionTest : public StaticsTest {};

// The construction as drawn: the triangle 1-2-3 (rigid), B's body from
// joint 1, A's body from joint 2, the horizontal link C-3; F on B's body at
// the height of joint 3, the opposite F on A's body, P at joint 2, M on the
// triangle, with the printed sizes and the drawn senses.
::testing::AssertionResult Balances(const StaticsWritten& w) {
  PlaneModel m;
  const eqcheck::BodyId t = m.AddBody("triangle"), bb = m.AddBody("B's body"),
                        ab = m.AddBody("A's body");
  m.Hinge(bb, t, DrawnPoint(1), "H1x", "H1y");
  m.Hinge(ab, t, DrawnPoint(2), "H2x", "H2y");
  m.Hinge(bb, kGround, DrawnPoint(4), "XB", "YB");
  m.Hinge(ab, kGround, DrawnPoint(5), "XA", "YA");
  // The link from C's hinge (point 8) to joint 3 is drawn level, so X_C is
  // its whole force; the three ground hinges drawn at B, A and C and no
  // other support.
  const Vec2 link{DrawnPoint(3).x - DrawnPoint(8).x, DrawnPoint(3).y - DrawnPoint(8).y};
  if (std::fabs(link.y) > 1e-9 || link.x == 0) {
    return ::testing::AssertionFailure() << "link C3 not level";
  }
  m.UnknownForce(t, kGround, DrawnPoint(3), {1, 0}, "XC");  // X_C along x
  const ::testing::AssertionResult drawn =
      SupportsDrawn(w.main, {{DrawnPoint(4), SupportKind::kHinge},
                             {DrawnPoint(5), SupportKind::kHinge},
                             {DrawnPoint(8), SupportKind::kHinge}});
  if (!drawn) return drawn;
  const double M = NumberAfter(w.main, "$M="), F = NumberAfter(w.main, "$F="),
               P = NumberAfter(w.main, "$P=");
  const std::vector<Vec2> arrows = DrawnVectors(w.main);  // F on B's, F on A's, P
  if (arrows.size() != 3) return ::testing::AssertionFailure() << arrows.size() << " arrows";
  m.Force(bb, {DrawnPoint(6).x, DrawnPoint(3).y}, Scaled(arrows[0], F));
  m.Force(ab, {DrawnPoint(7).x, DrawnPoint(5).y}, Scaled(arrows[1], F));
  if (arrows[0].x * arrows[1].x >= 0) return ::testing::AssertionFailure() << "F not opposite";
  m.Force(t, DrawnPoint(2), Scaled(arrows[2], P));
  m.Couple(t, BoxSense(w.main, "umomentm", "umomentp") * M);
  const std::vector<double> cells = CellNumbers(w.ans);
  std::vector<long> all = {std::lround(F)};
  for (double x : cells) all.push_back(std::lround(x));
  if (!FullyReduced(all)) return ::testing::AssertionFailure() << "not reduced";
  return CellsAgree(m.Solve(), cells, {"XA", "YA", "XB", "YB", "XC"});
}

TEST_F(ThreeBodyTriangleConstructionTest, WorkedRowsAndTheRaisedHeight) {
  const StaticsWritten head = StaticsHead(25);
  EXPECT_EQ(head.ans.substr(head.ans.size() - 5), "hline");  // no line end
  EXPECT_EQ(LabelColor, "\\OliveGreen");
  StaticsWritten w = StaticsVariant(25, {1, 1, 1, 1, 1, 1, 1});
  EXPECT_EQ(FirstLine(w.ans), "1&     9&     5&     6&    -4&   -15");
  EXPECT_NE(w.main.find("\\vskip1mm{\\small $M=2$~кН$\\cdot$м, $F=1$~кН, $P=1$~кН.\\vskip9pt}"),
            std::string::npos);
  EXPECT_TRUE(Balances(w));
  EXPECT_EQ(LabelColor, "\\Black");
  // a = 2, b = 4, H = 4: D = 0, built with H = 5.
  w = StaticsVariant(25, {1, 1, 1, 2, 1, 1, 1});
  EXPECT_EQ(VariantParam4, 3);
  const DimensionChains dims = ReadDimensionChains(w.main);
  double height = 0;
  for (double v : dims.vertical) height += v;
  EXPECT_DOUBLE_EQ(height, 5);
  EXPECT_TRUE(Balances(w));
}

// Every parameter set: the construction balances; the moment check never
// fails; the mirror image flips the X cells only.
TEST_F(ThreeBodyTriangleConstructionTest, EveryParameterSetBalances) {
  StaticsHead(25);
  for (int p1 = 1; p1 <= 4; ++p1)
    for (int p2 = 1; p2 <= 3; ++p2)
      for (int p3 = 1; p3 <= 3; ++p3)
        for (int p4 = 1; p4 <= 3; ++p4)
          for (int p6 = 1; p6 <= 3; ++p6)
            for (int p7 = 1; p7 <= 4; ++p7) {
              std::vector<double> plain;
              for (int p5 = 1; p5 <= 4; ++p5) {
                const StaticsWritten w = StaticsVariant(25, {p1, p2, p3, p4, p5, p6, p7});
                ASSERT_TRUE(Balances(w)) << p1 << p2 << p3 << p4 << p5 << p6 << p7;
                ASSERT_EQ(w.main.find("*"), std::string::npos);
                const std::vector<double> cells = CellNumbers(w.ans);
                if (p5 == 1) plain = cells;
                const double s = p5 >= 3 ? -1 : 1;
                ASSERT_EQ(cells, (std::vector<double>{s * plain[0], plain[1], s * plain[2],
                                                      plain[3], s * plain[4]}));
              }
            }
}

TEST_F(ThreeBodyTriangleConstructionTest, AWrongLinkForceIsCaught) {
  StaticsHead(25);
  StaticsWritten w = StaticsVariant(25, {3, 2, 1, 3, 3, 2, 4});
  ASSERT_TRUE(Balances(w));
  char& digit = w.ans[w.ans.find('\n') - 1];
  digit = digit == '9' ? '8' : static_cast<char>(digit + 1);
  EXPECT_FALSE(Balances(w));
}

}  // namespace
