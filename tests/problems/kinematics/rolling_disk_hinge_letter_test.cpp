// The letters of the rolling-disk mechanism ("Кинематика" 26, "Динамика"
// 24) as written, in every layout: O by its hinge and clear of every bar,
// and each point's letter nearer its point than any bar that does not end
// there. A bar is drawn a point wide; O once stood half a point over the
// edge of rod AK, and in crowded layouts clear of it yet nearer it than its
// own hinge: either way it read as the rod's.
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

TEST_F(RollingDiskHingeLetterTest, LettersByTheirPointsClearOfBars) {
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
                  // The points: the joints' rings, the disk's centre and the hinge.
                  std::vector<std::pair<double, double>> points{{hx, hy}};
                  static const std::regex joint(
                      R"(\\put\((-?[\d.]+),(-?[\d.]+)\)\{\\(CR\}|circle\{ 2\}))");
                  for (std::sregex_iterator i(picture.begin(), picture.end(), joint), e; i != e;
                       ++i)
                    points.emplace_back(std::stod((*i)[1]), std::stod((*i)[2]));
                  // A bar's end away from every ring is a point too: K, where rod AK
                  // meets the bar it slides on.
                  const std::vector<Bar> bars = Bars(picture);
                  for (const Bar& b : bars)
                    for (const auto& [x, y] : {std::pair{b.x1, b.y1}, std::pair{b.x2, b.y2}})
                      if (std::ranges::none_of(points, [x, y](const auto& q) {
                            return std::hypot(q.first - x, q.second - y) < 2.5;
                          }))
                        points.emplace_back(x, y);
                  for (const PictureLabel& l : PictureLabels(main)) {
                    if (l.text.size() != 3 || l.text[1] < 'A' || l.text[1] > 'Z' || l.text == "$F$")
                      continue;
                    const PlaceBox box = ShapeOfPutText("\\scriptsize " + l.text).Moved(l.x, l.y).Bounds();
                    // Its point: the hinge for O, else the nearest.
                    std::pair<double, double> at = points[0];
                    double own = PlaceAnchor{hx, hy, hx, hy}.Distance(box);
                    for (const auto& [x, y] : points)
                      if (l.text != "$O$" && PlaceAnchor{x, y, x, y}.Distance(box) < own)
                        own = PlaceAnchor{x, y, x, y}.Distance(box), at = {x, y};
                    for (const Bar& b : bars) {
                      // A bar that ends at the point or runs through it is the point's own.
                      if (BoxSegmentDistance(PlaceBox{at.first, at.second, at.first, at.second},
                                             b) < 2.5)
                        continue;
                      const double ink = BoxSegmentDistance(box, b) - kBarHalfWidth;
                      if (ink < own && ++faults <= 10)
                        ADD_FAILURE() << tab << "/" << index << " P " << p1 << p2 << p3 << p4 << p5
                                      << p6 << p7 << ": " << l.text << " at " << l.x << "," << l.y
                                      << " " << ink << " from the bar to " << b.x2 << "," << b.y2
                                      << ", " << own << " from its point";
                    }
                    if (l.text != "$O$") continue;
                    for (const auto& [x, y] : points)
                      if (PlaceAnchor{x, y, x, y}.Distance(box) < own && ++faults <= 10)
                        ADD_FAILURE()
                            << tab << "/" << index << " P " << p1 << p2 << p3 << p4 << p5 << p6
                            << p7 << ": O nearer the point " << x << "," << y << " than its hinge";
                    for (const Bar& b : bars) {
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
