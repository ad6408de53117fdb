// Problem 9's pictures as written: all their ink (paths, wheels, supports'
// hatching, springs, numbers and their leaders) inside the box each picture
// declares, and every support's hatching clear of the other bodies' lines.
// A wall past the box's edge ran into the text beside the picture; a roller's
// support whose strokes met wheel 3 and the belt read as one body with them;
// a belt's run across a hub's axle support, or a small wheel's support by
// the wheel it drives, read as fixing that body too.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "tests/problems/dynamics/dynamics_text_support.h"
#include "tests/problems/oscillations/oscillations_test_support.h"
#include "tests/problems/statics/figure_reader.h"

namespace {

class RodCylinderPictureBoxTest : public StateTest {};

struct Box {
  double x0, y0, x1, y1;
};

// A support's hatching: the strokes' box, on the side of its ground line
// given by (sideX, sideY) (one of them 0); a line touching the ground from
// the other side (a wheel rolling on it) is not in it.
struct Hatching {
  Box strokes;
  double sideX, sideY;
  double hubX, hubY;  // a hinge's centre: its own wheel is not another body
  bool hinge;
};

struct Ink {
  std::vector<Box> boxes;       // everything drawn, as boxes
  std::vector<Hatching> hatching;
};

double Num(const std::string& s) { return std::stod(s); }

// What the picture draws besides its paths and circles (read by the shared
// readers): the hatching macros, the saved supports and springs, the
// multiput strokes of small hand-drawn supports and the numbers' texts.
Ink ReadInk(const std::string& main) {
  Ink ink;
  const std::string n = R"((-?[\d.]+))";
  static const std::regex strich(R"(\\put\()" + n + "," + n + R"(\)\{\\strich([lrud])\{)" + n + R"(\}\})");
  for (std::sregex_iterator m(main.begin(), main.end(), strich), e; m != e; ++m) {
    const double x = Num((*m)[1]), y = Num((*m)[2]), len = 2 * Num((*m)[4]);
    const char side = (*m)[3].str()[0];
    Hatching h{{x, y, x, y}, 0, 0, 0, 0, false};
    if (side == 'l') h = {{x - 2, y, x, y + len}, -1, 0, 0, 0, false};
    if (side == 'r') h = {{x, y, x + 2, y + len}, 1, 0, 0, 0, false};
    if (side == 'd') h = {{x, y - 2, x + len, y}, 0, -1, 0, 0, false};
    if (side == 'u') h = {{x, y, x + len, y + 2}, 0, 1, 0, 0, false};
    ink.hatching.push_back(h);
    ink.boxes.push_back(h.strokes);
  }
  static const std::regex box(R"(\\put\()" + n + "," + n + R"(\)\{\\usebox\{\\(\w+)\}\})");
  for (std::sregex_iterator m(main.begin(), main.end(), box), e; m != e; ++m) {
    const double x = Num((*m)[1]), y = Num((*m)[2]);
    const std::string name = (*m)[3];
    if (name == "hing") {
      // Ring, legs, ground at 8.5 under the centre, strokes 2 back and down.
      ink.boxes.push_back({x - 10, y - 10.5, x + 8, y + 1.5});
      ink.hatching.push_back({{x - 10, y - 10.5, x + 8, y - 8.5}, 0, -1, x, y, true});
    } else if (name == "leanhingl") {
      // The same with its foot 5 to the left.
      ink.boxes.push_back({x - 13, y - 10.5, x + 5, y + 1.5});
      ink.hatching.push_back({{x - 13, y - 10.5, x + 5, y - 8.5}, 0, -1, x, y, true});
    } else if (name == "lefthing" || name == "righthing") {
      // The same turned a quarter: the ground 8.5 beside the centre.
      const double side = name == "lefthing" ? -1 : 1;
      const double ground = x + side * 8.5, outer = x + side * 10.5, ring = x - side * 1.5;
      ink.boxes.push_back({std::min(outer, ring), y - 10, std::max(outer, ring), y + 8});
      const Box strokes{std::min(outer, ground), y - 10, std::max(outer, ground), y + 8};
      ink.hatching.push_back({strokes, side, 0, x, y, true});
    } else if (name == "pruzh") {
      ink.boxes.push_back({x, y - 3, x + 30, y + 3});
    } else if (name == "pruzv") {
      ink.boxes.push_back({x - 3, y - 30, x + 3, y});
    } else if (name == "lins") {
      ink.boxes.push_back({x + 4.5, y + 1, x + 13.5, y + 2});
    } else {
      ADD_FAILURE() << "unknown box " << name;
    }
  }
  static const std::regex multi(R"(\\multiput\()" + n + "," + n + R"(\)\()" + n + "," + n +
                                R"(\)\{(\d+)\}\{\\mt\{)" + n + R"(\}\{)" + n + R"(\}\\pp\{)" + n +
                                R"(\}\{)" + n + R"(\}\})");
  for (std::sregex_iterator m(main.begin(), main.end(), multi), e; m != e; ++m) {
    const double x = Num((*m)[1]), y = Num((*m)[2]), dx = Num((*m)[3]), dy = Num((*m)[4]);
    const int count = std::stoi((*m)[5]);
    const double ax = Num((*m)[6]), ay = Num((*m)[7]), bx = Num((*m)[8]), by = Num((*m)[9]);
    const double lx = x + (count - 1) * dx, ly = y + (count - 1) * dy;
    const Box b{std::min({x + ax, x + bx, lx + ax, lx + bx}), std::min({y + ay, y + by, ly + ay, ly + by}),
                std::max({x + ax, x + bx, lx + ax, lx + bx}), std::max({y + ay, y + by, ly + ay, ly + by})};
    ink.boxes.push_back(b);
    // Strokes against a line at their top (floors) or right (walls).
    ink.hatching.push_back(dx != 0 ? Hatching{b, 0, -1, 0, 0, false} : Hatching{b, -1, 0, 0, 0, false});
  }
  for (const auto& [text, b] : statics_test::PutTextBoxes(main, R"(\\scriptsize \\Brown\{[^}]*\})"))
    ink.boxes.push_back({b.x0, b.y0, b.x1, b.y1});
  return ink;
}

// The paths without the multiput strokes, whose \mt/\pp are relative.
std::string PathsOnly(const std::string& main) {
  static const std::regex multi(R"(\\multiput\([^)]*\)\([^)]*\)\{\d+\}\{\\mt\{[^}]*\}\{[^}]*\}\\pp\{[^}]*\}\{[^}]*\}\})");
  return std::regex_replace(main, multi, "");
}

double DistanceToBox(const Box& b, double x, double y) {
  const double dx = std::max({b.x0 - x, 0.0, x - b.x1}), dy = std::max({b.y0 - y, 0.0, y - b.y1});
  return std::hypot(dx, dy);
}

// Whether (x, y) lies past the hatching's ground line, on its strokes' side,
// and within `gap` of the strokes.
bool OnHatching(const Hatching& h, double x, double y, double gap) {
  const double ground = h.sideY < 0 ? h.strokes.y1 : h.sideY > 0 ? h.strokes.y0 : h.sideX < 0 ? h.strokes.x1 : h.strokes.x0;
  const double beyond = h.sideY != 0 ? (y - ground) * h.sideY : (x - ground) * h.sideX;
  return beyond > 0.05 && DistanceToBox(h.strokes, x, y) < gap;
}

// Whether the wheel about (x, y) is the support's own: a hinge's wheel
// turns about it, and a floor's rolls on it (a stepped wheel on its hub,
// its outer rim reaching past the rail as drawn).
bool OwnWheel(const Hatching& h, const std::string& main, double x, double y) {
  if (std::isnan(x)) return false;
  if (h.hinge) return std::hypot(x - h.hubX, y - h.hubY) < 0.01;
  if (h.sideY >= 0) return false;
  for (const DrawnCircle& c : DrawnCircles(main))
    if (std::hypot(c.x - x, c.y - y) < 0.01 && std::fabs(c.y - c.r - h.strokes.y1) < 0.1 &&
        c.x >= h.strokes.x0 && c.x <= h.strokes.x1)
      return true;
  return false;
}

// Every mechanism and spring place, with the data that size the wheels
// (mechanism 3's radii by P3 and P4, mechanism 9's step by P6) and the rod
// (mechanism 10's length by P6).
TEST_F(RodCylinderPictureBoxTest, InkInsideTheBoxAndHatchingClear) {
  OscHead(11, 9);
  int failures = 0;
  auto fail = [&failures](const std::string& what) {
    if (++failures <= 12) ADD_FAILURE() << what;
  };
  for (int p1 = 1; p1 <= 10; ++p1)
    for (int p2 = 1; p2 <= 3; ++p2)
      for (int p34 = 0; p34 < 9; ++p34)
        for (int p6 : {1, 2, 8, 31}) {
          const int p3 = 1 + p34 % 3, p4 = 1 + p34 / 3;
          const std::string main = OscVariant(11, 9, {p1, p2, p3, p4, 5, p6, 1}).main;
          std::ostringstream at;
          at << "P " << p1 << " " << p2 << " " << p3 << " " << p4 << " " << p6 << ": ";
          const statics_test::PictureFrame f = statics_test::FirstPictureFrame(main);
          for (const std::string& stray : PictureStrays(main)) fail(at.str() + stray);
          const Ink ink = ReadInk(main);
          for (const Box& b : ink.boxes)
            if (b.x0 < f.x0 - 0.01 || b.y0 < f.y0 - 0.01 || b.x1 > f.x1 + 0.01 || b.y1 > f.y1 + 0.01)
              fail(at.str() + "ink from (" + std::to_string(b.x0) + ", " + std::to_string(b.y0) + ") to (" +
                   std::to_string(b.x1) + ", " + std::to_string(b.y1) + ") outside the picture");
          // The other bodies' lines: paths (rods, belts, threads, walls)
          // and wheels, sampled; a support keeps 1.5 clear of them.
          std::vector<std::pair<double, double>> points;
          std::vector<std::pair<double, double>> centres;  // of each point's wheel, or NaN
          for (const statics_test::Stroke& s : statics_test::ReadStrokes(PathsOnly(main)))
            for (int i = 0; i <= 40; ++i) {
              points.emplace_back(s.from.x + i / 40.0 * (s.to.x - s.from.x), s.from.y + i / 40.0 * (s.to.y - s.from.y));
              centres.emplace_back(NAN, NAN);
            }
          for (const DrawnCircle& c : DrawnCircles(main)) {
            if (c.r <= 2.5) continue;  // an axle's ring
            for (int i = 0; i < 120; ++i) {
              points.emplace_back(c.x + c.r * std::cos(i * std::numbers::pi / 60), c.y + c.r * std::sin(i * std::numbers::pi / 60));
              centres.emplace_back(c.x, c.y);
            }
          }
          for (const Hatching& h : ink.hatching) {
            for (std::size_t i = 0; i < points.size(); ++i) {
              if (OwnWheel(h, main, centres[i].first, centres[i].second)) continue;
              if (OnHatching(h, points[i].first, points[i].second, 1.5)) {
                fail(at.str() + "a line at (" + std::to_string(points[i].first) + ", " +
                     std::to_string(points[i].second) + ") on the hatching from (" + std::to_string(h.strokes.x0) +
                     ", " + std::to_string(h.strokes.y0) + ")");
                break;
              }
            }
          }
        }
  EXPECT_EQ(failures, 0);
}

}  // namespace
