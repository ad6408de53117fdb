// Problem 2 of the "Статика" tab: the chain's two supports as written, in
// every layout and on either side the sought link is drawn: apart from each
// other, and off every link.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "figures/support_grounds.h"
#include "problems/statics/link_chain_equilibrium.h"
#include "shell/texout/channel.h"
#include "tests/problems/statics/figure_reader.h"
#include "tests/problems/statics/statics_test_support.h"

namespace {

using namespace statics_test;
namespace sg = support_grounds;

class LinkChainSupportsTest : public StaticsTest {};

struct DrawnSupport {
  double x, y;
  sg::SupportInk ink;
};

// The supports the picture puts, by their saved drawings' names.
std::vector<DrawnSupport> Supports(const std::string& text) {
  std::vector<DrawnSupport> out;
  for (const Drawn& d : OfKind(ReadPicture(text), Drawn::kBox)) {
    for (int g = 0; g < sg::kGrounds; ++g) {
      if (d.name == sg::kGroundBoxes[g]) out.push_back({d.x, d.y, sg::InkOf(d.x, d.y, g)});
    }
  }
  return out;
}

Extent AsExtent(const sg::Rect& r) { return {r.x0, r.y0, r.x1, r.y1}; }

TEST_F(LinkChainSupportsTest, SupportsKeepApartAndOffTheLinks) {
  int drawn = 0;
  for (int p1 = 1; p1 <= 6; ++p1)
    for (int p2 = 1; p2 <= 6; ++p2)
      for (int p3 = 1; p3 <= 2; ++p3)  // only P3's parity shapes the chain
        for (int p4 = 1; p4 <= 4; ++p4)
          for (int p5 = 1; p5 <= 4; ++p5) {
            // The loads that put the sought link on either side of the
            // horizontal: the figure draws it there.
            std::vector<int> loads;
            int signs[2] = {0, 0};
            for (int load = 1; load <= 33; ++load) {
              SetStaticsVariant({p1, p2, p3, p4, p5, load, 1});
              const int side = Statics02Answer().tangent < 0 ? 0 : 1;
              if (signs[side]++ == 0) loads.push_back(load);
            }
            for (const int load : loads) {
              SCOPED_TRACE(::testing::Message()
                           << "P = " << p1 << p2 << p3 << p4 << p5 << " " << load);
              TexFile.Rollback(0);
              AnswersFile.Rollback(0);
              StaticsHead(2, 10);
              const StaticsWritten w = StaticsVariant(2, {p1, p2, p3, p4, p5, load, 1}, 10);
              const std::vector<DrawnSupport> s = Supports(w.main);
              ASSERT_EQ(s.size(), 2u);
              ++drawn;
              const sg::SupportInk &a = s[0].ink, &b = s[1].ink;
              EXPECT_FALSE(sg::Meet(a.body, b.body, 0.5) || sg::Meet(a.body, b.ground, 0.5) ||
                           sg::Meet(a.ground, b.body, 0.5))
                  << "supports at " << s[0].x << "," << s[0].y << " and " << s[1].x << ","
                  << s[1].y;
              for (const DrawnSupport& sup : s) {
                for (const Stroke& link : ReadStrokes(w.main)) {
                  for (const sg::Rect& r : {sup.ink.narrow, sup.ink.wide, sup.ink.ground}) {
                    EXPECT_FALSE(Crosses(AsExtent(r), link.from, link.to))
                        << "the support at " << sup.x << "," << sup.y << " on the link from "
                        << link.from.x << "," << link.from.y << " to " << link.to.x << ","
                        << link.to.y << " rect " << r.x0 << "," << r.y0 << "," << r.x1 << ","
                        << r.y1;
                  }
                }
              }
            }
          }
  EXPECT_GT(drawn, 1152);
}

}  // namespace
