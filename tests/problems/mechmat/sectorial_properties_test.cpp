// Sectorial properties of thin-walled sections: the answers against the drawn centre lines.
#include "problems/mechmat/sectorial_properties.h"

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "shell/state.h"
#include "tests/problems/mechmat/sectorial_reading.h"
#include "tests/problems/mechmat/thin_walled_support.h"

namespace {

class SectorialTest : public ThinWalledTest {};

TEST_F(SectorialTest, AnswersAgreeWithTheDrawnCentreLines) {
  for (int shape = 1; shape <= 10; ++shape) {
    for (const Params& sizes : {Params{0, 1, 1, 1}, Params{0, 5, 2, 4}, Params{0, 3, 5, 1}}) {
      SCOPED_TRACE(::testing::Message() << "shape " << shape << " p2 " << sizes.p2);
      Params p = sizes;
      p.p1 = shape;
      const Written w = Variant(29, p);
      std::vector<Wall> walls;
      const std::vector<Vertex> ends =
          PathVertices(Between(w.main, "linewidth2.5pt}%\n", "\\spe%"));
      ASSERT_EQ(ends.size() % 2, 0u);
      for (std::size_t k = 0; k < ends.size(); k += 2) walls.push_back({ends[k], ends[k + 1]});

      const Integrated got = Integrate(SplitAtJunctions(walls));
      const SectorialSection s = SectorialSectionFromParams();
      // The properties of shape 9 refer to an x axis along its top flange.
      const double shift = shape == 9 ? s.b : 0;
      EXPECT_TRUE(got.tree);
      EXPECT_NEAR(got.area, s.area, 1e-9);
      EXPECT_NEAR(got.xc, s.xc, 1e-9);
      EXPECT_NEAR(got.yc - shift, s.yc, 1e-9);
      EXPECT_NEAR(got.jxc, s.jxc, 1e-6 * s.jxc);
      EXPECT_NEAR(got.jyc, s.jyc, 1e-6 * s.jyc);
      EXPECT_NEAR(got.alphaX, s.alphaX, 1e-6);
      EXPECT_NEAR(got.alphaY - shift, s.alphaY, 1e-6);
      EXPECT_NEAR(got.jOmega, s.jOmega, 1e-6 * s.jOmega);
    }
  }
}

// Level 1 is routed to the five-point section of its own generator (walls of
// 0.1 cm, a second answer table); every other level to this one.
TEST_F(SectorialTest, LevelOneIsLeftToItsOwnGenerator) {
  EXPECT_NE(Head(29, 1).main.find("равна 0.1"), std::string::npos);
  EXPECT_NE(Head(29, 1).ans.find("$x_P$"), std::string::npos);
  EXPECT_NE(Head(29, 2).main.find("равна 1 см"), std::string::npos);
  EXPECT_EQ(Head(29, 10).ans.find("$x_P$"), std::string::npos);
  EXPECT_NE(Variant(29, {1, 1, 1, 1, 1, 1, 1}, 1, 10).ans, "");
}

}  // namespace
