// Problem 9's springs as written: the coils of the macro file's spring box,
// placed and turned as the picture puts it, keep clear of every wheel's
// circle, so a spring ending at a rim reads as fixed there and not as lying
// across the wheel.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "figures/free_place.h"
#include "figures/picture_ink.h"
#include "tests/problems/dynamics/dynamics_text_support.h"
#include "tests/problems/kinematics/kinematics_test_support.h"
#include "tests/problems/oscillations/oscillations_test_support.h"
#include "tests/problems/statics/figure_reader.h"

namespace {

class RodCylinderSpringClearanceTest : public StateTest {};

struct P {
  double x, y;
};

// The zigzag of the macro file's 30-unit spring with 6 turns, along local
// +x: a 4-unit lead, strokes to -3 and +3 at the quarter turns, a lead of 4
// again; only the strokes between the leads, as (from, to) pairs.
std::vector<std::pair<P, P>> LocalCoils() {
  const double turn = (30.0 - 8) / 6;
  std::vector<std::pair<P, P>> out;
  P at{4, 0};
  for (int i = 1; i <= 6; ++i) {
    const P lo{4 + (i - 0.75) * turn, -3}, hi{4 + (i - 0.25) * turn, 3};
    out.push_back({at, lo});
    out.push_back({lo, hi});
    at = hi;
  }
  out.push_back({at, {26, 0}});
  return out;
}

// The coils of every spring box the picture puts: "pruzh" as drawn, "pruzv"
// turned so that local +x points down the page.
std::vector<std::pair<P, P>> PlacedCoils(const std::string& main) {
  std::vector<std::pair<P, P>> out;
  for (const PutBox& b : PutBoxes(main)) {
    if (b.name != "pruzh" && b.name != "pruzv") continue;
    const bool upright = b.name == "pruzv";
    auto place = [&](P l) { return upright ? P{b.x + l.y, b.y - l.x} : P{b.x + l.x, b.y + l.y}; };
    for (const auto& [from, to] : LocalCoils()) out.push_back({place(from), place(to)});
  }
  return out;
}

// The least distance from a coil's ink to a wheel's circle, negative where
// the coil runs inside the wheel.
double Clearance(const std::vector<std::pair<P, P>>& coils, const DrawnCircle& c) {
  double least = 1e9;
  for (const auto& [from, to] : coils)
    for (int i = 0; i <= 40; ++i) {
      const double t = i / 40.0;
      const double x = from.x + t * (to.x - from.x), y = from.y + t * (to.y - from.y);
      least = std::min(least, std::hypot(x - c.x, y - c.y) - c.r);
    }
  return least;
}

// Every mechanism and spring place, with the data that size the wheels
// (mechanism 3's radii by P3 and P4, mechanism 9's step by P6) and move the
// rod (mechanism 10's length by P6): its parameters and main file.
void ForEachMechanism(const std::function<void(int p1, int p2, int p3, int p4, int p6,
                                               const std::string& main)>& check) {
  OscHead(11, 9);
  for (int p1 = 1; p1 <= 10; ++p1)
    for (int p2 = 1; p2 <= 3; ++p2)
      for (int p34 = 0; p34 < 9; ++p34)
        for (int p6 : {1, 2, 8, 31}) {
          const int p3 = 1 + p34 % 3, p4 = 1 + p34 / 3;
          check(p1, p2, p3, p4, p6, OscVariant(11, 9, {p1, p2, p3, p4, 5, p6, 1}).main);
        }
}

TEST_F(RodCylinderSpringClearanceTest, CoilsKeepClearOfEveryWheel) {
  int failures = 0;
  ForEachMechanism([&](int p1, int p2, int p3, int p4, int p6, const std::string& main) {
    const std::vector<std::pair<P, P>> coils = PlacedCoils(main);
    ASSERT_FALSE(coils.empty()) << main;
    for (const DrawnCircle& c : DrawnCircles(main)) {
      if (c.r <= 2.5) continue;  // an axle's ring
      const double clear = Clearance(coils, c);
      if (clear < 1 && ++failures <= 8)
        ADD_FAILURE() << "P " << p1 << " " << p2 << " " << p3 << " " << p4 << " " << p6
                      << ": coils " << clear << " from the circle of radius " << c.r << " at ("
                      << c.x << ", " << c.y << ")";
    }
  });
  EXPECT_EQ(failures, 0);
}

// The picture of the text with only its axle supports: what a spring's lead
// must keep off.
FreePlaceFinder SupportInk(const std::string& main) {
  const std::size_t begin = main.find("\\begin{picture}(");
  const std::size_t end = main.find("\\end{picture}", begin);
  const std::string body = main.substr(begin, end - begin);
  std::string only = body.substr(0, body.find('\n') + 1);
  for (const PutBox& b : PutBoxes(body)) {
    if (b.name.find("hing") == std::string::npos) continue;
    only += "\\put(" + std::to_string(b.x) + "," + std::to_string(b.y) + "){\\usebox{\\" + b.name +
            "}}\n";
  }
  only += "\\end{picture}";
  FreePlaceFinder ink(UnitLengthAt(main, begin));
  ReadPictureInk(only, 0, only.size(), ink);
  return ink;
}

// Where a spring's straight lead (from its coils to the rim or rod it pulls)
// comes within 1.2 units of a support's ink short of its ends; empty when
// none does. A lead running down a support's wall or across its legs read as
// hanging from the support, not from the wheel.
std::string LeadAlongSupport(const std::string& main) {
  const FreePlaceFinder ink = SupportInk(main);
  struct End {
    P at;
    bool upright;
  };
  std::vector<End> ends;
  for (const PutBox& b : PutBoxes(main)) {
    if (b.name == "pruzv") ends.push_back({{b.x, b.y}, true});
    if (b.name == "pruzh")
      ends.push_back({{b.x, b.y}, false}), ends.push_back({{b.x + 30, b.y}, false});
  }
  for (const statics_test::Stroke& s : statics_test::ReadStrokes(main)) {
    // A lead leaves the coils' end along the spring's axis.
    const bool lead = std::any_of(ends.begin(), ends.end(), [&](const End& e) {
      const bool along =
          e.upright ? std::abs(s.from.x - s.to.x) < 0.01 : std::abs(s.from.y - s.to.y) < 0.01;
      return along && (std::hypot(s.from.x - e.at.x, s.from.y - e.at.y) < 0.01 ||
                       std::hypot(s.to.x - e.at.x, s.to.y - e.at.y) < 0.01);
    });
    const double len = std::hypot(s.to.x - s.from.x, s.to.y - s.from.y);
    if (!lead || len < 2) continue;
    const double ux = (s.to.x - s.from.x) / len, uy = (s.to.y - s.from.y) / len;
    for (double t = 1; t <= len - 1; t += 0.25) {
      const double x = s.from.x + t * ux, y = s.from.y + t * uy;
      if (ink.CrossesStroke(x - 1.2 * uy, y + 1.2 * ux, x + 1.2 * uy, y - 1.2 * ux) ||
          ink.CrossesStroke(x, y, x + 0.25 * ux, y + 0.25 * uy)) {
        return "the lead from (" + std::to_string(s.from.x) + ", " + std::to_string(s.from.y) +
               ") at (" + std::to_string(x) + ", " + std::to_string(y) + ")";
      }
    }
  }
  return "";
}

TEST_F(RodCylinderSpringClearanceTest, LeadsKeepClearOfEverySupport) {
  int failures = 0;
  ForEachMechanism([&](int p1, int p2, int p3, int p4, int p6, const std::string& main) {
    const std::string fault = LeadAlongSupport(main);
    if (!fault.empty() && ++failures <= 8)
      ADD_FAILURE() << "P " << p1 << " " << p2 << " " << p3 << " " << p4 << " " << p6 << ": "
                    << fault;
  });
  EXPECT_EQ(failures, 0);
}

}  // namespace
