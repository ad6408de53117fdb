// The four-link mechanism's slider C, as every tab draws it: no bar of the
// written picture but C's own runs across the slider's guide.
#include <algorithm>
#include <array>
#include <cmath>
#include <regex>
#include <string>
#include <vector>

#include "figures/free_place.h"
#include "tests/problems/kinematics/kinematics_test_support.h"

namespace {

class FourLinkSliderTest : public StateTest {};

// The guides of the written picture, each as its ground line and hatching:
// the slider's boxes and the hatching drawn beside a moved block.
std::vector<PlaceBox> Guides(const std::string& main) {
  std::vector<PlaceBox> out;
  for (const auto& [name, x, y] : PutBoxes(main)) {
    if (name == "slblockh") out.push_back({x - 12, y - 7.5, x + 12, y - 5.5});
    if (name == "upslblockh") out.push_back({x - 12, y + 5.5, x + 12, y + 7.5});
    if (name == "slblockv") out.push_back({x + 5.5, y - 12, x + 7.5, y + 12});
  }
  static const std::regex kStrich(R"(\\put\(([-\d.]+),([-\d.]+)\)\{\\strich([udlr])\{(\d+)\}\})");
  for (auto it = std::sregex_iterator(main.begin(), main.end(), kStrich); it != std::sregex_iterator(); ++it) {
    const double x = std::stod((*it)[1]), y = std::stod((*it)[2]), len = 2 * std::stod((*it)[4]);
    const char side = (*it)[3].str()[0];
    if (side == 'u') out.push_back({x, y, x + len, y + 2});
    if (side == 'd') out.push_back({x, y - 2, x + len, y});
    if (side == 'r') out.push_back({x, y, x + 2, y + len});
    if (side == 'l') out.push_back({x - 2, y, x, y + len});
  }
  return out;
}

// The rings of the written picture: the joints, and the slider's pin (a
// moved block's, or its box's).
std::vector<std::array<double, 2>> Rings(const std::string& main) {
  std::vector<std::array<double, 2>> out;
  for (const auto& [name, x, y] : PutBoxes(main)) {
    if (name.find("slblock") != std::string::npos) out.push_back({x, y});
  }
  static const std::regex kRing(R"(\\put\(([-\d.]+),([-\d.]+)\)\{\\CR\})");
  for (auto it = std::sregex_iterator(main.begin(), main.end(), kRing); it != std::sregex_iterator(); ++it) {
    out.push_back({std::stod((*it)[1]), std::stod((*it)[2])});
  }
  return out;
}

// Every shape and scheme of the kinematics tab's mechanism, and the
// dynamics tab's (kind 12, the crank driving): a bar that crosses the guide
// and ends off the slider reads as held by it, but for a bar through the
// slider's pin (where the data put C on it), which is broken at the pin and
// the block as running behind them. DG of schemes 4 and 5 ran level through
// a vertical guide just under C (20 of the 2560 shapes), or whole through C.
TEST_F(FourLinkSliderTest, NoOtherBarAcrossTheGuide) {
  int faults = 0;
  for (const auto& [tab, index] : {std::array{6, 7}, std::array{7, 12}}) {
    TabHead(tab, index, 5);
    for (int p1 = 1; p1 <= 4; ++p1) {
      for (int p2 = 1; p2 <= 4; ++p2) {
        for (int p3 = 1; p3 <= 4; ++p3) {
          for (int p4 = 1; p4 <= 8; ++p4) {
            for (int scheme = 1; scheme <= (tab == 6 ? 5 : 1); ++scheme) {
              const std::string main = TabVariant(tab, index, {p1, p2, p3, p4, scheme, 10, 17}).main;
              const std::vector<PlaceBox> guides = Guides(main);
              if (guides.empty()) ADD_FAILURE() << "no guide";
              for (const PlaceBox& g : guides) {
                for (const auto& b : BarStrokes(main)) {
                  // C's own bar ends on the block, within 9 of its guide.
                  const double near = std::min(PlaceAnchor{b[0], b[1], b[0], b[1]}.Distance(g),
                                               PlaceAnchor{b[2], b[3], b[2], b[3]}.Distance(g));
                  if (near < 9 || PlaceAnchor{b[0], b[1], b[2], b[3]}.Distance(g) > 0) continue;
                  // Nor a bar the data run through the slider's pin.
                  const bool throughPin = std::ranges::any_of(Rings(main), [&](const std::array<double, 2>& r) {
                    return PlaceAnchor{r[0], r[1], r[0], r[1]}.Distance(g) < 9 &&
                           PlaceAnchor{b[0], b[1], b[2], b[3]}.Distance(r[0], r[1]) < 3;
                  });
                  if (throughPin) continue;
                  if (++faults <= 10) {
                    ADD_FAILURE() << "tab " << tab << " problem " << index << " P = " << p1 << " " << p2 << " "
                                  << p3 << " " << p4 << " " << scheme << ": the bar (" << b[0] << ", " << b[1]
                                  << ")-(" << b[2] << ", " << b[3] << ")";
                  }
                }
              }
              // A bar drawn on through the slider's pin reads as hinged to
              // the slider: only C's own bar ends there.
              for (const auto& r : Rings(main)) {
                if (std::ranges::none_of(guides, [&](const PlaceBox& g) {
                      return PlaceAnchor{r[0], r[1], r[0], r[1]}.Distance(g) < 9;
                    })) {
                  continue;
                }
                for (const auto& b : BarStrokes(main)) {
                  const bool endsThere = std::min(std::hypot(b[0] - r[0], b[1] - r[1]),
                                                  std::hypot(b[2] - r[0], b[3] - r[1])) < 4;
                  if (endsThere || PlaceAnchor{b[0], b[1], b[2], b[3]}.Distance(r[0], r[1]) >= 3)
                    continue;
                  if (++faults <= 10) {
                    ADD_FAILURE() << "tab " << tab << " problem " << index << " P = " << p1 << " "
                                  << p2 << " " << p3 << " " << p4 << " " << scheme << ": the bar ("
                                  << b[0] << ", " << b[1] << ")-(" << b[2] << ", " << b[3]
                                  << ") through the slider's pin";
                  }
                }
              }
            }
          }
        }
      }
    }
  }
  EXPECT_EQ(faults, 0);
}

}  // namespace
