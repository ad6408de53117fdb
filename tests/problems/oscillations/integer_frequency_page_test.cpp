// Problem 1 at level 1 read off the written page: the plank (the filled
// strip), the cylinders with what holds them (a floor under the rim, a fixed
// hinge at the axle), the rods hinged at their feet and the joints that tie
// them to the plank, the springs with their leads, and the printed masses
// and stiffnesses. The speed of every drawn point follows from the plank's
// speed through the bodies as drawn; the kinetic energy and the springs'
// stretches give the key's a, c and the whole frequency.
#include <algorithm>
#include <cmath>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "tests/problems/oscillations/oscillations_test_support.h"
#include "tests/problems/statics/figure_reader.h"
#include "tests/shell/temp_dir.h"

namespace {

using statics_test::Drawn;
using statics_test::Stroke;

class IntegerFrequencyPageTest : public StateTest {};

constexpr double kEps = 1e-6;

// A body as drawn, and the speed of its point at height y per unit speed of
// the plank.
struct Body {
  enum Kind { kRolling, kOnAxle, kCarried, kRod } kind;
  double x, y0, y1;  // a cylinder: axle x, centre y0, radius y1; a rod: x, foot y0, top y1
  double drive = 0;  // a rod: the height of its joint with the plank
  double Speed(double y) const {
    switch (kind) {
      case kRolling:  // on a floor at y0 - r, the plank on its top
        return (y - (y0 - y1)) / (2 * y1);
      case kOnAxle:  // the plank turns it by its top
        return (y - y0) / y1;
      case kCarried:  // its axle moves with the plank, it rolls on a floor
        return 1 + (y - y0) / y1;
      default:
        return (y - y0) / (drive - y0);
    }
  }
  // Twice the kinetic energy per unit plank speed squared, per unit mass.
  double Inertia() const {
    switch (kind) {
      case kRolling:
        return 1.5 * Speed(y0) * Speed(y0);
      case kOnAxle:
        return 0.5;  // rim speed 1
      case kCarried:
        return 1.5;
      default: {
        const double w = 1 / (drive - y0), L = y1 - y0;  // turn rate, length
        return L * L / 3 * w * w;
      }
    }
  }
};

struct Page {
  double plankLeft = 0, plankRight = 0, plankBottom = 0, plankTop = 0;
  std::vector<Body> bodies;  // left to right
  std::string error;
};

Page Failed(const std::string& why) {
  Page p;
  p.error = why;
  return p;
}

bool Near(double a, double b) { return std::abs(a - b) < kEps; }

Page ReadPage(const std::string& box) {
  Page p;
  const std::vector<Stroke> strokes = statics_test::ReadStrokes(box);
  const std::vector<Drawn> items = statics_test::ReadPicture(box);
  // The plank: the rectangle drawn in green.
  static const std::regex plank(
      R"(\\OliveGreen\{\\speh%\s*\\mt\{([-0-9.]+)\}\{([-0-9.]+)\}\\pp\{([-0-9.]+)\}\{[-0-9.]+\}\\mt\{[-0-9.]+\}\{[-0-9.]+\}\\pp\{[-0-9.]+\}\{([-0-9.]+)\})");
  std::smatch m;
  if (!std::regex_search(box, m, plank)) return Failed("no plank");
  p.plankLeft = std::stod(m[1]), p.plankBottom = std::stod(m[2]);
  p.plankRight = std::stod(m[3]), p.plankTop = std::stod(m[4]);
  auto hingeAt = [&](double x, double y) {
    for (const Drawn& d : items)
      if (d.kind == Drawn::kBox && d.name == "hing" && Near(d.x, x) && Near(d.y, y)) return true;
    return false;
  };
  auto floorAt = [&](double x, double y) {
    static const std::regex floor(R"(\\put\(([-0-9.]+),([-0-9.]+)\)\{\\strichd\{([0-9.]+)\}\})");
    for (auto it = std::sregex_iterator(box.begin(), box.end(), floor);
         it != std::sregex_iterator(); ++it) {
      const double fx = std::stod((*it)[1]), fy = std::stod((*it)[2]);
      if (Near(fy, y) && fx < x && x < fx + 2 * std::stod((*it)[3])) return true;
    }
    return false;
  };
  static const std::regex circle(R"(\\put\(([-0-9.]+),([-0-9.]+)\)\{\\circle\{ *([0-9.]+)\}\})");
  for (auto it = std::sregex_iterator(box.begin(), box.end(), circle); it != std::sregex_iterator();
       ++it) {
    const double x = std::stod((*it)[1]), y = std::stod((*it)[2]), r = std::stod((*it)[3]) / 2;
    if (r < 5) continue;  // a joint's ring
    Body b{Body::kRolling, x, y, r};
    if (hingeAt(x, y) && Near(y + r, p.plankBottom)) {
      b.kind = Body::kOnAxle;
    } else if (floorAt(x, y - r) && Near(y + r, p.plankBottom)) {
      b.kind = Body::kRolling;
    } else if (floorAt(x, y - r) && Near(y, p.plankBottom)) {
      b.kind = Body::kCarried;
    } else {
      return Failed("a cylinder neither on a floor under the plank nor on a fixed axle");
    }
    p.bodies.push_back(b);
  }
  for (const Stroke& s : strokes) {
    // A rod: a vertical stroke from a fixed hinge, longer than the plank's ends.
    if (!Near(s.from.x, s.to.x) || std::abs(s.to.y - s.from.y) < 10) continue;
    const double foot = std::min(s.from.y, s.to.y), top = std::max(s.from.y, s.to.y);
    if (!hingeAt(s.from.x, foot)) continue;
    // Its joint with the plank: a ring on it just under the plank.
    double drive = NAN;
    static const std::regex ring(R"(\\put\(([-0-9.]+),([-0-9.]+)\)\{(\\CR|\\circle\{ *2\})\})");
    for (auto it = std::sregex_iterator(box.begin(), box.end(), ring); it != std::sregex_iterator();
         ++it) {
      const double rx = std::stod((*it)[1]), ry = std::stod((*it)[2]);
      if (Near(rx, s.from.x) && ry > foot && ry <= top && Near(ry + 1.5, p.plankBottom)) drive = ry;
    }
    if (std::isnan(drive)) return Failed("a rod not joined to the plank");
    Body b{Body::kRod, s.from.x, foot, top};
    b.drive = drive;
    p.bodies.push_back(b);
  }
  std::sort(p.bodies.begin(), p.bodies.end(),
            [](const Body& a, const Body& b) { return a.x < b.x; });
  return p;
}

// The speed per unit plank speed of the point a spring's lead ends at.
double AttachmentSpeed(const Page& p, double x, double y) {
  if ((Near(x, p.plankLeft) || Near(x, p.plankRight)) && y > p.plankBottom - kEps &&
      y < p.plankTop + kEps) {
    return 1;
  }
  for (const Body& b : p.bodies) {
    const bool on = b.kind == Body::kRod ? Near(x, b.x) && y >= b.y0 && y <= b.y1
                                         : Near(x, b.x) && std::abs(y - b.y0) <= b.y1 + kEps;
    if (on) return b.Speed(y);
  }
  ADD_FAILURE() << "a spring's lead ends at (" << x << "," << y << ") on no body";
  return NAN;
}

void ExpectCell(const std::string& cell, double value, const char* what) {
  SCOPED_TRACE(what);
  ExpectPrintedCell(cell, value, 0);
}

TEST_F(IntegerFrequencyPageTest, KeysAnswerTheDrawnMechanism) {
  // a and c depend on the coordinate: the statement names the one the key takes.
  EXPECT_NE(OscHead(11, 1).main.find("координаты $x$ --- смещения оси цилиндра~1 (если тело~1 "
                                     "--- стержень, то его середины $B$)"),
            std::string::npos);
  TempDir dir;
  std::set<std::string> layouts;
  for (unsigned seed : {14101u, 14102u, 14103u}) {
    const FreshSet set = ReadFreshSet(11, 1, 1, seed, dir.path());
    ASSERT_EQ(set.rows.size(), set.boxes.size());
    for (std::size_t v = 0; v < set.boxes.size(); ++v) {
      const std::string& box = set.boxes[v];
      SCOPED_TRACE(box);
      const Page page = ReadPage(box);
      ASSERT_EQ(page.error, "");
      ASSERT_EQ(page.bodies.size(), 2u);
      const Body &first = page.bodies[0], &third = page.bodies[1];
      layouts.insert(std::to_string(first.kind) + std::to_string(third.kind) + "/" +
                     std::to_string(third.y1));
      // x: the travel of the first body's axle, or of its middle for a rod.
      const double perX =
          1 / first.Speed(first.kind == Body::kRod ? (first.y0 + first.y1) / 2 : first.y0);
      const double m1 = NumberAfter(box, "$m_1="), m2 = NumberAfter(box, "$m_2="),
                   m3 = NumberAfter(box, "$m_3=");
      const double a = (m1 * first.Inertia() + m2 + m3 * third.Inertia()) * perX * perX;
      // The springs: a lead from the attachment to the spring's inner end.
      double c = 0;
      int springs = 0;
      const std::vector<Stroke> strokes = statics_test::ReadStrokes(box);
      const std::vector<Drawn> items = statics_test::ReadPicture(box);
      for (const Drawn& d : items) {
        if (d.kind != Drawn::kBox || d.name != "Pru") continue;
        ++springs;
        // Its stiffness by the letter over its coils.
        std::string letter;
        for (const Drawn& l : items) {
          if (l.kind == Drawn::kLabel && Near(l.x, d.x + 12) && Near(l.y, d.y + 6)) letter = l.name;
        }
        ASSERT_EQ(letter.rfind("$c_", 0), 0u) << "a spring without its letter";
        const double inner = d.x < 0 ? d.x + 30 : d.x;
        double at = NAN;
        for (const Stroke& s : strokes) {
          if (!Near(s.from.y, d.y) || !Near(s.to.y, d.y)) continue;
          if (Near(s.to.x, inner)) at = s.from.x;
        }
        ASSERT_FALSE(std::isnan(at)) << "a spring with no lead";
        const double stiffness = NumberAfter(box, letter.substr(0, letter.size() - 1) + "=");
        const double stretch = AttachmentSpeed(page, at, d.y) * perX;
        c += stiffness * stretch * stretch;
      }
      ASSERT_GT(springs, 0);
      const std::vector<std::string>& row = set.rows[v];
      ASSERT_EQ(row.size(), 3u);
      ExpectCell(row[0], a, "a");
      ExpectCell(row[1], c, "c");
      ExpectCell(row[2], std::sqrt(c / a), "omega");
    }
  }
  EXPECT_EQ(layouts.size(), 6u) << "every layout drawn";
}

}  // namespace
