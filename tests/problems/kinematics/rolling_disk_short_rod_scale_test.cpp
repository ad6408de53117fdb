// Scheme 4 of the rolling-disk mechanism ("Кинематика" 26, "Динамика" 24) as
// written: the rod BC against AD between their rings on the page. A BC too
// short to keep B's and C's rings apart at the figure's scale is drawn only
// as long as keeps them apart, and then the statement says the figure is not
// to scale; every other figure draws BC : AD as printed.
#include <cmath>
#include <map>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "figures/free_place.h"
#include "figures/picture_ink.h"
#include "tests/problems/kinematics/kinematics_test_support.h"

namespace {

class RollingDiskShortRodTest : public StateTest {};

struct Ring {
  double x = 0, y = 0;
};

// The ring ("\put(x,y){\CR}", 3 units across) nearest each point letter.
std::map<char, Ring> RingsByLetter(const std::string& main) {
  static const std::regex ring(R"(\\put\((-?[\d.]+),(-?[\d.]+)\)\{\\CR\})");
  const std::string picture = main.substr(0, main.find("\\end{picture}"));
  std::vector<Ring> rings;
  for (std::sregex_iterator i(picture.begin(), picture.end(), ring), end; i != end; ++i) {
    rings.push_back({std::stod((*i)[1]), std::stod((*i)[2])});
  }
  std::map<char, Ring> out;
  for (const PictureLabel& l : PictureLabels(main)) {
    if (l.text.size() != 3 || l.text[1] < 'A' || l.text[1] > 'Z') continue;
    const PlaceBox box = ShapeOfPutText("\\scriptsize " + l.text).Moved(l.x, l.y).Bounds();
    double nearest = 1e9;
    for (const Ring& r : rings) {
      const PlaceAnchor at{r.x, r.y, r.x, r.y};
      if (const double d = at.Distance(box); d < nearest) nearest = d, out[l.text[1]] = r;
    }
  }
  return out;
}

double Printed(const std::string& main, char from, char to) {
  for (const PrintedLength& p : PrintedLengths(main)) {
    if (p.from == from && p.to == to) return p.value;
  }
  return 0;
}

// Every scheme-4 layout (crank direction, BC with and without the offset a,
// every size of OA and the disk), in both tabs.
TEST_F(RollingDiskShortRodTest, ShortRodDrawnAsPrintedOrStatedNotToScale) {
  constexpr double kRingAcross = 3, kRingsApartMost = 4.5;
  int schematic = 0;
  for (const auto& [tab, index] : {std::pair{6, 26}, std::pair{7, 24}}) {
    TabHead(tab, index);
    for (int p2 = 1; p2 <= 6; ++p2) {
      for (int p3 = 1; p3 <= 3; ++p3) {
        for (int p4 = 1; p4 <= 3; ++p4) {
          for (int p6 = 1; p6 <= 4; ++p6) {
            for (int p7 : {1, 4}) {
              const KinParams p{4, p2, p3, p4, 1, p6, p7};
              SCOPED_TRACE(std::to_string(tab) + " P 4 " + std::to_string(p2) + " " + std::to_string(p3) + " " +
                           std::to_string(p4) + " 1 " + std::to_string(p6) + " " + std::to_string(p7));
              const std::string main = TabVariant(tab, index, p).main;
              if (main.find("\\end{picture}") == std::string::npos) continue;  // a ticket with no force to find
              const std::map<char, Ring> rings = RingsByLetter(main);
              for (char point : {'A', 'B', 'C', 'D'}) ASSERT_EQ(rings.count(point), 1u) << point;
              auto drawn = [&](char a, char b) {
                return std::hypot(rings.at(a).x - rings.at(b).x, rings.at(a).y - rings.at(b).y);
              };
              const double bc = Printed(main, 'B', 'C'), ad = Printed(main, 'A', 'D');
              ASSERT_GT(bc, 0);
              ASSERT_GT(ad, 0);
              // BC at the scale AD is drawn to, and the rings' rims then.
              const double toScale = drawn('A', 'D') * bc / ad;
              if (main.find("Рисунок не в масштабе.") == std::string::npos) {
                EXPECT_NEAR(drawn('B', 'C') / toScale, 1, 0.12);
              } else {
                ++schematic;
                EXPECT_LT(toScale - kRingAcross, kRingsApartMost);
                EXPECT_GT(drawn('B', 'C'), toScale);
                EXPECT_LE(drawn('B', 'C') - kRingAcross, kRingsApartMost);
              }
            }
          }
        }
      }
    }
  }
  EXPECT_GT(schematic, 0);
}

}  // namespace
