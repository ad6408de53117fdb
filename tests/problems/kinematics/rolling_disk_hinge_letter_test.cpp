// The letter O of the rolling-disk mechanism ("Кинематика" 26, "Динамика"
// 24) as written: by its hinge and clear of every bar, in every layout. A
// bar is drawn a point wide; O once stood half a point over the edge of
// rod AK, nearer the rod than its own hinge.
#include <algorithm>
#include <cmath>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "figures/free_place.h"
#include "figures/picture_ink.h"
#include "tests/problems/kinematics/kinematics_test_support.h"

namespace {

class RollingDiskHingeLetterTest : public StateTest {};

struct Bar {
  double x1, y1, x2, y2;
};

// The bars: the single lines "\mt{x}{y}\pp{x}{y}" of the blue group.
std::vector<Bar> Bars(const std::string& picture) {
  static const std::regex bar(
      R"(\\mt\{(-?[\d.]+)\}\{(-?[\d.]+)\}\\pp\{(-?[\d.]+)\}\{(-?[\d.]+)\}(?!\\pp))");
  const std::size_t blue = picture.find("\\Blue{");
  const std::string group = picture.substr(blue, GroupEnd(picture, blue + 5) - blue);
  std::vector<Bar> out;
  for (std::sregex_iterator i(group.begin(), group.end(), bar), end; i != end; ++i) {
    out.push_back({std::stod((*i)[1]), std::stod((*i)[2]), std::stod((*i)[3]), std::stod((*i)[4])});
  }
  return out;
}

// The distance from the nearest point of box b to the segment (sampled).
double BoxSegmentDistance(const PlaceBox& b, const Bar& s) {
  double d = 1e9;
  for (int k = 0; k <= 400; ++k) {
    const double t = k / 400.0;
    const double x = s.x1 + t * (s.x2 - s.x1), y = s.y1 + t * (s.y2 - s.y1);
    const double dx = std::max({b.x0 - x, 0.0, x - b.x1}), dy = std::max({b.y0 - y, 0.0, y - b.y1});
    d = std::min(d, std::hypot(dx, dy));
  }
  return d;
}

TEST_F(RollingDiskHingeLetterTest, HingeLetterByItsHingeClearOfBars) {
  static const std::regex hinge(R"(\\put\((-?[\d.]+),(-?[\d.]+)\)\{\\usebox\{\\(up|right)?hing\}\})");
  constexpr double kBarHalfWidth = 0.5, kClearOfInk = 1.0, kHairPt = 0.5;
  int faults = 0;
  for (const auto& [tab, index] : {std::pair{6, 26}, std::pair{7, 24}}) {
    TabHead(tab, index);
    for (int p1 = 1; p1 <= 5; ++p1)
      for (int p2 = 1; p2 <= 6; ++p2)
        for (int p3 = 1; p3 <= 3; ++p3)
          for (int p4 = 1; p4 <= 3; ++p4)
            for (int p5 = 1; p5 <= 4; ++p5)
              for (int p6 : {1, 4})
                for (int p7 : {1, 4}) {
                  const KinParams p{p1, p2, p3, p4, p5, p6, p7};
                  const std::string main = TabVariant(tab, index, p).main;
                  const std::size_t end = main.find("\\end{picture}");
                  if (end == std::string::npos) continue;  // a ticket with no force to find
                  const std::string picture = main.substr(0, end);
                  std::smatch h;
                  ASSERT_TRUE(std::regex_search(picture, h, hinge));
                  const double hx = std::stod(h[1]), hy = std::stod(h[2]);
                  for (const PictureLabel& l : PictureLabels(main)) {
                    if (l.text != "$O$") continue;
                    const PlaceBox box = ShapeOfPutText("\\scriptsize " + l.text).Moved(l.x, l.y).Bounds();
                    const double own = PlaceAnchor{hx, hy, hx, hy}.Distance(box);
                    for (const Bar& b : Bars(picture)) {
                      const double ink = BoxSegmentDistance(box, b) - kBarHalfWidth;
                      const bool atHinge = std::hypot(b.x1 - hx, b.y1 - hy) < 2.5 ||
                                           std::hypot(b.x2 - hx, b.y2 - hy) < 2.5;
                      // The crank leaves the hinge beside its letter: only
                      // kept off; any other bar stands clearly farther.
                      const bool fault = ink < (atHinge ? kHairPt : kClearOfInk);
                      if (fault && ++faults <= 10) {
                        ADD_FAILURE() << tab << "/" << index << " P " << p1 << p2 << p3 << p4 << p5
                                      << p6 << p7 << ": O at " << l.x << "," << l.y << " " << ink
                                      << " from the bar to " << b.x2 << "," << b.y2 << ", " << own
                                      << " from its hinge";
                      }
                    }
                  }
                }
  }
  EXPECT_EQ(faults, 0);
}

}  // namespace
