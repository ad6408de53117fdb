// The letters of the rolling-disk mechanism ("Кинематика" 26, "Динамика"
// 24) as written, in every layout: O by its hinge and clear of every bar,
// and each point's letter nearer its point than any bar that does not end
// there. A bar is drawn a point wide; O once stood half a point over the
// edge of rod AK, and in crowded layouts clear of it yet nearer it than its
// own hinge: either way it read as the rod's.
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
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

// Every drawing of the crank on a rolling disk in both tabs (all that shape
// it, P6 and P7 at two values each): the tab, the problem, the parameters as
// they are printed in a failure ("P 1234511") and the main file up to its
// picture's end; a ticket with no force to find, which has no picture, is
// left out.
void ForEachCrankPicture(
    const std::function<void(int tab, int index, const std::string& p, const std::string& main,
                             const std::string& picture)>& check) {
  for (const auto& [tab, index] : {std::pair{6, 26}, std::pair{7, 24}}) {
    TabHead(tab, index);
    for (int p1 = 1; p1 <= 5; ++p1)
      for (int p2 = 1; p2 <= 6; ++p2)
        for (int p3 = 1; p3 <= 3; ++p3)
          for (int p4 = 1; p4 <= 3; ++p4)
            for (int p5 = 1; p5 <= 4; ++p5)
              for (int p6 : {1, 4})
                for (int p7 : {1, 4}) {
                  const std::string main =
                      TabVariant(tab, index, {p1, p2, p3, p4, p5, p6, p7}).main;
                  const std::size_t end = main.find("\\end{picture}");
                  if (end == std::string::npos) continue;
                  std::string p;
                  for (int v : {p1, p2, p3, p4, p5, p6, p7}) p += std::to_string(v);
                  check(tab, index, p, main, main.substr(0, end));
                }
  }
}

TEST_F(RollingDiskHingeLetterTest, LettersByTheirPointsClearOfBars) {
  static const std::regex hinge(
      R"(\\put\((-?[\d.]+),(-?[\d.]+)\)\{\\usebox\{\\(up|right)?hing\}\})");
  constexpr double kBarHalfWidth = 0.5, kClearOfInk = 1.0, kHairPt = 0.5;
  int faults = 0;
  ForEachCrankPicture([&](int tab, int index, const std::string& p, const std::string& main,
                          const std::string& picture) {
    std::smatch h;
    ASSERT_TRUE(std::regex_search(picture, h, hinge));
    const double hx = std::stod(h[1]), hy = std::stod(h[2]);
    // The points: the joints' rings, the disk's centre and the hinge.
    std::vector<std::pair<double, double>> points{{hx, hy}};
    static const std::regex joint(R"(\\put\((-?[\d.]+),(-?[\d.]+)\)\{\\(CR\}|circle\{ 2\}))");
    for (std::sregex_iterator i(picture.begin(), picture.end(), joint), e; i != e; ++i)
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
      if (l.text.size() != 3 || l.text[1] < 'A' || l.text[1] > 'Z' || l.text == "$F$") continue;
      const PlaceBox box = ShapeOfPutText("\\scriptsize " + l.text).Moved(l.x, l.y).Bounds();
      // Its point: the hinge for O, else the nearest.
      std::pair<double, double> at = points[0];
      double own = PlaceAnchor{hx, hy, hx, hy}.Distance(box);
      for (const auto& [x, y] : points)
        if (l.text != "$O$" && PlaceAnchor{x, y, x, y}.Distance(box) < own)
          own = PlaceAnchor{x, y, x, y}.Distance(box), at = {x, y};
      for (const Bar& b : bars) {
        // A bar that ends at the point or runs through it is the point's own.
        if (BoxSegmentDistance(PlaceBox{at.first, at.second, at.first, at.second}, b) < 2.5)
          continue;
        const double ink = BoxSegmentDistance(box, b) - kBarHalfWidth;
        if (ink < own && ++faults <= 10)
          ADD_FAILURE() << tab << "/" << index << " P " << p << ": " << l.text << " at " << l.x
                        << "," << l.y << " " << ink << " from the bar to " << b.x2 << "," << b.y2
                        << ", " << own << " from its point";
      }
      if (l.text != "$O$") continue;
      for (const auto& [x, y] : points)
        if (PlaceAnchor{x, y, x, y}.Distance(box) < own && ++faults <= 10)
          ADD_FAILURE() << tab << "/" << index << " P " << p << ": O nearer the point " << x << ","
                        << y << " than its hinge";
      for (const Bar& b : bars) {
        const double ink = BoxSegmentDistance(box, b) - kBarHalfWidth;
        const bool atHinge =
            std::hypot(b.x1 - hx, b.y1 - hy) < 2.5 || std::hypot(b.x2 - hx, b.y2 - hy) < 2.5;
        // The crank leaves the hinge beside its letter: only
        // kept off; any other bar stands clearly farther.
        const bool fault = ink < (atHinge ? kHairPt : kClearOfInk);
        if (fault && ++faults <= 10) {
          ADD_FAILURE() << tab << "/" << index << " P " << p << ": O at " << l.x << "," << l.y
                        << " " << ink << " from the bar to " << b.x2 << "," << b.y2 << ", " << own
                        << " from its hinge";
        }
      }
    }
  });
  EXPECT_EQ(faults, 0);
}

}  // namespace

namespace {

// A path segment of a written picture and the half width it is drawn in.
struct PathStroke {
  double x1, y1, x2, y2, half;
};

// Every \mt/\pp path segment of the picture, in the width in force where it
// is written (\spehh: a bar, 1pt; else a thin line, counted 0.4pt wide as
// the eye and the placer judge one), and the rims of its circles.
std::vector<PathStroke> PathSegments(const std::string& picture,
                                     std::vector<std::array<double, 3>>& rims) {
  static const std::regex item(R"(\\(spehh|speh|spe)\b|\\(mt|pp)\{(-?[\d.]+)\}\{(-?[\d.]+)\})"
                               R"(|\\put\((-?[\d.]+),(-?[\d.]+)\)\{\\circle\{\s*([\d.]+)\}\})");
  std::vector<PathStroke> out;
  double half = 0.2, x = 0, y = 0;
  for (std::sregex_iterator i(picture.begin(), picture.end(), item), end; i != end; ++i) {
    const std::smatch& m = *i;
    if (m[1].matched) {
      half = m[1] == "spehh" ? 0.5 : m[1] == "speh" ? 0.25 : 0.2;
    } else if (m[2].matched) {
      const double nx = std::stod(m[3]), ny = std::stod(m[4]);
      if (m[2] == "pp") out.push_back({x, y, nx, ny, half});
      x = nx, y = ny;
    } else {
      rims.push_back({std::stod(m[5]), std::stod(m[6]), std::stod(m[7]) / 2});
    }
  }
  return out;
}

// The crank's 45° mark writes α in the opening between the crank and its
// horizontal side. Where the crank's hinge stands near the upright bar at
// A (scheme 4, the crank rising to O), α stood a hair off that bar's edge,
// reading as struck through; every α keeps a letter's clearance from every
// line and rim of the picture as written.
TEST_F(RollingDiskHingeLetterTest, CrankAnglesKeepTheirClearance) {
  int faults = 0, seen = 0;
  for (const auto& [tab, index] : {std::pair{6, 26}, std::pair{7, 24}}) {
    TabHead(tab, index);
    for (int p2 = 1; p2 <= 6; ++p2)
      for (int p3 = 1; p3 <= 3; ++p3)
        for (int p4 = 1; p4 <= 3; ++p4)
          for (int p5 : {1, 4})
            for (int p6 = 1; p6 <= 4; ++p6)
              for (int p7 : {1, 4}) {
                const KinParams p{4, p2, p3, p4, p5, p6, p7};
                const std::string main = TabVariant(tab, index, p).main;
                const std::size_t end = main.find("\\end{picture}");
                if (end == std::string::npos) continue;
                const std::string picture = main.substr(0, end);
                std::vector<std::array<double, 3>> rims;
                const std::vector<PathStroke> lines = PathSegments(picture, rims);
                const std::vector<PictureLabel> labels = PictureLabels(picture);
                for (const PictureLabel& l : labels) {
                  if (l.text != "$\\alpha$") continue;
                  ++seen;
                  // Moved off a line, it must not come to read with a
                  // point's letter as one word ("A α") either.
                  for (const PictureLabel& o : labels)
                    if (&o != &l && ReadAsOneWord(o, l) && ++faults <= 10)
                      ADD_FAILURE()
                          << tab << "/" << index << " P 4" << p2 << p3 << p4 << p5 << p6 << p7
                          << ": α at " << l.x << "," << l.y << " reads with " << o.text;
                  const TextShape shape = ShapeOfPutText("\\scriptsize " + l.text).Moved(l.x, l.y);
                  for (const PlaceBox& g : shape.glyphs) {
                    const PlaceBox ink = LetterInkBox(g);
                    double gap = 1e9;
                    for (const PathStroke& s : lines)
                      gap = std::min(gap, SegmentBoxDistance(s.x1, s.y1, s.x2, s.y2, ink) - s.half);
                    for (const auto& [cx, cy, r] : rims) {
                      const double nx = std::clamp(cx, ink.x0, ink.x1);
                      const double ny = std::clamp(cy, ink.y0, ink.y1);
                      const double fx = std::max(std::abs(cx - ink.x0), std::abs(cx - ink.x1));
                      const double fy = std::max(std::abs(cy - ink.y0), std::abs(cy - ink.y1));
                      const double nearest = std::hypot(nx - cx, ny - cy);
                      const double farthest = std::hypot(fx, fy);
                      gap = std::min(gap, std::max(nearest - r, r - farthest) - 0.4);
                    }
                    if (gap < kLetterClearancePt && ++faults <= 10)
                      ADD_FAILURE() << tab << "/" << index << " P 4" << p2 << p3 << p4 << p5 << p6
                                    << p7 << ": α at " << l.x << "," << l.y << " " << gap
                                    << " from the nearest line";
                  }
                }
              }
  }
  EXPECT_GT(seen, 0);
  EXPECT_EQ(faults, 0);
}

// The arcs of a written picture: the paths of six points or more (a bar, a
// side or a leader is one segment), each as its points; a leader from an
// arc's point to its value joins that arc.
std::vector<std::vector<std::pair<double, double>>> Arcs(const std::string& picture) {
  static const std::regex path(
      R"(\\mt\{(-?[\d.]+)\}\{(-?[\d.]+)\}((?:%?\n?\\pp\{-?[\d.]+\}\{-?[\d.]+\})+))");
  static const std::regex point(R"(\\pp\{(-?[\d.]+)\}\{(-?[\d.]+)\})");
  std::vector<std::vector<std::pair<double, double>>> arcs, lines;
  for (std::sregex_iterator i(picture.begin(), picture.end(), path), end; i != end; ++i) {
    std::vector<std::pair<double, double>> pts{{std::stod((*i)[1]), std::stod((*i)[2])}};
    const std::string rest = (*i)[3];
    for (std::sregex_iterator j(rest.begin(), rest.end(), point); j != end; ++j)
      pts.emplace_back(std::stod((*j)[1]), std::stod((*j)[2]));
    (pts.size() >= 6 ? arcs : lines).push_back(pts);
  }
  for (auto& arc : arcs)
    for (const auto& line : lines)
      if (line.size() == 2 && std::ranges::any_of(arc, [&](const auto& q) {
            return std::hypot(q.first - line[0].first, q.second - line[0].second) < 0.3;
          }))
        arc.push_back(line[1]);
  return arcs;
}

// Every crank angle's α stands by its own arc (within kNearArc of it, or of
// the end of its leader: farther out along a narrow opening is still the
// angle's) and not clearly nearer another text than that arc: pushed past F's arrow,
// α stood 20 units off the arc at O, beside F, and read as the force's.
TEST_F(RollingDiskHingeLetterTest, CrankAnglesByTheirArcs) {
  constexpr double kNearArc = 12;
  int faults = 0, seen = 0;
  ForEachCrankPicture([&](int tab, int index, const std::string& p, const std::string&,
                          const std::string& picture) {
    const auto arcs = Arcs(picture);
    const std::vector<PictureLabel> labels = PictureLabels(picture);
    const auto boxOf = [](const PictureLabel& l) {
      return ShapeOfPutText("\\scriptsize " + l.text).Moved(l.x, l.y).Bounds();
    };
    for (const PictureLabel& l : labels) {
      if (l.text != "$\\alpha$") continue;
      ++seen;
      const PlaceBox box = boxOf(l);
      double arc = 1e9;
      for (const auto& pts : arcs)
        for (const auto& [x, y] : pts) arc = std::min(arc, PlaceAnchor{x, y, x, y}.Distance(box));
      double other = 1e9;
      const PictureLabel* by = nullptr;
      for (const PictureLabel& o : labels) {
        const PlaceBox b = boxOf(o);
        const double gap =
            std::max({b.x0 - box.x1, box.x0 - b.x1, b.y0 - box.y1, box.y0 - b.y1, 0.0});
        if (&o != &l && gap < other) other = gap, by = &o;
      }
      if ((arc > kNearArc || other + kNearArc / 4 < arc) && ++faults <= 10)
        ADD_FAILURE() << tab << "/" << index << " P " << p << ": α at " << l.x << "," << l.y << " "
                      << arc << " from its arc, " << other << " from " << (by ? by->text : "");
    }
  });
  EXPECT_GT(seen, 0);
  EXPECT_EQ(faults, 0);
}

}  // namespace
