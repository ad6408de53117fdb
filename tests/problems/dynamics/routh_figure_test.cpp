// Problem 16 of the "Динамика" tab: the coordinates its keys are written in
// as each written picture draws them. The keys take φ (and ψ) from the level
// ray at the arc's vertex, counterclockwise, to the member the arc ends on,
// and x, y to the right and upward; every page must draw exactly that.
#include <cmath>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "tests/problems/dynamics/dynamics_test_support.h"
#include "tests/problems/kinematics/kinematics_test_support.h"
#include "tests/problems/letter_ink.h"
#include "tests/problems/statics/figure_reader.h"

namespace {

using eqcheck::Vec2;
using statics_test::Drawn;
using statics_test::Stroke;

class RouthFigureTest : public StateTest {};

constexpr double kPi = 3.14159265358979323846;

double AngleOf(Vec2 from, Vec2 to) { return std::atan2(to.y - from.y, to.x - from.x); }

double Degrees(double a) { return a * 180 / kPi; }

// The angle between two directions, in degrees, 0..180.
double Between(double a, double b) {
  return std::fabs(Degrees(std::remainder(a - b, 2 * kPi)));
}

bool Near(Vec2 a, Vec2 b, double tol) { return std::hypot(a.x - b.x, a.y - b.y) < tol; }

// What is wrong with the angle named by letter: its arc from the level ray
// (drawn) counterclockwise to a drawn member leaving the vertex, its
// arrowhead at that end; empty when nothing is, or when no label names it.
std::string AngleFault(const std::string& main, const std::string& letter) {
  if (main.find("$" + letter + "$") == std::string::npos) return "";
  std::vector<Stroke> strokes = statics_test::ReadStrokes(main);
  // The macro file's rigid angle: its two legs from its corner.
  for (const PutBox& b : PutBoxes(main))
    if (b.name == "ugr")
      for (const Vec2 leg : {Vec2{21.2, 21.2}, Vec2{-25.5, 25.5}})
        strokes.push_back({{b.x, b.y}, {b.x + leg.x, b.y + leg.y}});
  const std::vector<Drawn> items = statics_test::ReadPicture(main);
  const std::optional<statics_test::DrawnArc> arc =
      statics_test::ArcNamed(items, statics_test::ReadArcs(strokes), letter);
  if (!arc) return letter + ": no arc";
  const Vec2 o = arc->centre;
  const double r = std::hypot(arc->middle.x - o.x, arc->middle.y - o.y);
  // The arc's span as read is folded under 180°: the one that starts on the
  // level ray is the drawn one.
  const double middle = AngleOf(o, arc->middle), folded = arc->span * kPi / 180;
  const double span = Between(middle - folded / 2, 0) < Between(middle - (2 * kPi - folded) / 2, 0)
                          ? folded
                          : 2 * kPi - folded;
  const double start = middle - span / 2, end = middle + span / 2;
  if (Between(start, 0) > 3) return letter + ": the arc starts " + std::to_string(Degrees(start)) + "° off the level";
  bool ray = false, head = false, member = false;
  const Vec2 tip{o.x + r * std::cos(end), o.y + r * std::sin(end)};
  const Vec2 tail{o.x + r * std::cos(start), o.y + r * std::sin(start)};
  auto dist = [](Vec2 a, Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); };
  for (const Stroke& s : strokes) {
    const double len = std::hypot(s.to.x - s.from.x, s.to.y - s.from.y);
    ray = ray || (std::fabs(s.from.y - o.y) < 0.05 && std::fabs(s.to.y - o.y) < 0.05 &&
                  s.from.x < o.x + 3 && s.to.x > o.x + r);
    // The arrowhead: two short strokes from the arc's counterclockwise end.
    head = head || (len < 4 && dist(s.from, tip) < 1.5 && dist(s.from, tip) < dist(s.from, tail) &&
                    dist(s.to, tip) > 1.5);
    // A member from (or through) the vertex along the arc's end, which may
    // stop an arrowhead's width short of it.
    for (const auto& [a, b] : {std::pair{s.from, s.to}, std::pair{s.to, s.from}})
      member = member || (Near(a, o, 3.5) && len > r * 0.8 && Between(AngleOf(o, b), end) < 10 &&
                          statics_test::DistanceToSegment(tip, a, b) < 2.5);
  }
  if (!ray) return letter + ": no level ray from the vertex";
  if (!head) return letter + ": no arrowhead at the counterclockwise end";
  if (!member) return letter + ": no member along the arc's end at " + std::to_string(Degrees(end)) + "°";
  return "";
}

// Every mechanism and choice: the angles and the coordinates' arrows.
TEST_F(RouthFigureTest, CoordinatesDrawnAsTheKeysTakeThem) {
  DynamicsHead(16);
  static const std::regex axis(R"(\\put\([^)]*\)\{\\vector\((-?\d+),(-?\d+)\)\{(\d+))");
  for (int mechanism = 1; mechanism <= 12; ++mechanism)
    for (int code = 1; code <= 8; ++code) {
      const int p2 = (code - 1) % 2 + 1, p3 = (code - 1) / 2 % 2 + 1, p4 = (code - 1) / 4 + 1;
      const std::string main = DynamicsVariant(16, {mechanism, p2, p3, p4, 1, 2, 1}).main;
      SCOPED_TRACE(::testing::Message() << "mechanism " << mechanism << " code " << code << "\n"
                                        << main);
      EXPECT_EQ(AngleFault(main, "\\varphi"), "");
      EXPECT_EQ(AngleFault(main, "\\psi"), "");
      int arrows = 0;
      for (std::sregex_iterator it(main.begin(), main.end(), axis), end; it != end; ++it) {
        // A force is red; an arc's arrowhead is a unit long; a coordinate's
        // arrow runs level or upright.
        const std::size_t at = static_cast<std::size_t>(it->position());
        if (at >= 4 && main.compare(at - 4, 4, "Red{") == 0) continue;
        if (std::stod((*it)[3]) < 5) continue;
        const int dx = std::stoi((*it)[1]), dy = std::stoi((*it)[2]);
        if (std::abs(dx) + std::abs(dy) != 1) continue;  // a radius's arrow
        EXPECT_TRUE((dx == 1 && dy == 0) || (dx == 0 && dy == 1)) << dx << "," << dy;
        ++arrows;
      }
      // A linear coordinate has its arrow; ψ, a turn, its arc.
      const bool linear = main.find("{$x$}") != std::string::npos ||
                          main.find("{$y$}") != std::string::npos;
      EXPECT_EQ(arrows >= 1, linear);
      if (HasFailure()) continue;
    }
}

}  // namespace

namespace {

// Point letters keep a letter's clearance from every line,
// for every choice: mechanism 8's A off its hinge, 10's E off the free end
// of rod CE and its A off the crank under the hinge.
TEST_F(RouthFigureTest, PointLettersClearOfTheLines) {
  DynamicsHead(16);
  const struct {
    int mechanism;
    std::vector<std::string> names;
  } kCases[] = {
      {8, {"$A$", "$B$"}},
      {10, {"$O$", "$A$", "$B$", "$C$", "$D$", "$E$"}},
  };
  for (const auto& c : kCases)
    for (int code = 1; code <= 8; ++code) {
      const int p2 = (code - 1) % 2 + 1, p3 = (code - 1) / 2 % 2 + 1, p4 = (code - 1) / 4 + 1;
      const std::string main = DynamicsVariant(16, {c.mechanism, p2, p3, p4, 1, 2, 1}).main;
      for (const std::string& name : c.names) {
        SCOPED_TRACE(::testing::Message() << "mechanism " << c.mechanism << " code " << code << " " << name);
        const std::optional<PlaceCostParts> parts =
            PutPartsOnItsPicture(main, "\\scriptsize \\Brown{" + name + "}");
        ASSERT_TRUE(parts.has_value());
        EXPECT_FALSE(parts->Grazed());
      }
    }
}

}  // namespace
