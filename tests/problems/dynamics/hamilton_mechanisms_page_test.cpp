// Problem 29 of the "Динамика" tab read off the written page: for each of
// the ten mechanisms a model places its bodies for a given coordinate, as the
// picture and the statement show them (the angle from its arc's reference
// line, counterclockwise; the force by its drawn arrow; a moment by the sense
// of its drawn arc), and the Lagrangian T - V that model gives, with the
// kinetic energy from differences of the places, is the printed one at
// random values of every letter.
#include <cmath>
#include <functional>
#include <random>
#include <regex>
#include <string>
#include <vector>

#include "tests/problems/dynamics/dynamics_test_support.h"
#include "tests/problems/dynamics/tex_formula.h"
#include "tests/problems/statics/figure_reader.h"

namespace {

using statics_test::Drawn;

class HamiltonMechanismsPageTest : public StateTest {};

struct Vec {
  double x = 0, y = 0;
};

// What the picture says about the loads: the force's unit direction and the
// moment's sense (+1 counterclockwise).
struct Loads {
  Vec force;
  int moment = 0;
};

Loads ReadLoads(const std::string& main) {
  Loads l;
  static const std::regex red(R"(\\Red\{\\put\([^)]*\)\{\\thicklines\\vector\((-?\d+),(-?\d+)\))");
  std::smatch f;
  if (std::regex_search(main, f, red)) l.force = {std::stod(f[1]), std::stod(f[2])};
  for (const Drawn& d : statics_test::ReadPicture(main)) {
    if (d.kind == Drawn::kBox && d.name.rfind("Moment", 0) == 0) {
      l.moment = statics_test::SavedCoupleNamed(d.name).sense;
    }
  }
  return l;
}

// One body of a model at coordinate q: where its centre is, how far it has
// turned, its mass and its moment of inertia about the centre.
struct Body {
  Vec at;
  double turn = 0, mass = 0, inertia = 0;
};

// A mechanism placed at q: its bodies and where the force acts.
struct Placed {
  std::vector<Body> bodies;
  Vec forcePoint;
};

using Model = std::function<Placed(double q, const TexVars& v)>;

// The mechanisms as drawn, the angle q counterclockwise from the level line
// at its arc's vertex, which is the origin.
Placed Place(int k, double q, const TexVars& v) {
  const double m = v.at("m"), a = v.at("a");
  const double c = std::cos(q), s = std::sin(q);
  switch (k) {
    case 1: {  // a cylinder rolling on the floor, the rod fixed to its centre
      const double R = v.at("R"), x = -R * q;
      return {{{{x, 0}, q, m, m * R * R / 2}}, {x + a * c, a * s}};
    }
    case 2:  // slider A on the level, B on the vertical through the origin's far end
      return {{{{-a * c, 0}, 0, m, 0}}, {0, a * s}};
    case 3:  // the rod through the edge at the origin, slider B on the vertical a to the right
      return {{{{a, a * std::tan(q)}, 0, m, 0}}, {}};
    case 4:  // O A B: the mass at A, the slider B on the level through O
      return {{{{a * c, a * s}, 0, m, 0}}, {2 * a * c, 0}};
    case 5:  // the piston's face rides on the wheel at A
      return {{{{0, a * s}, 0, m, 0}}, {}};
    case 6:  // the rod with the sleeve on A A' (level through A) moves as A does
      return {{{{a * c, 0}, 0, m, 0}}, {}};
    case 7: {  // q = x: the load on the floor, the wedge down the wall
      const double ctg = 1 / std::tan(v.at("alpha"));
      return {{{{q, 0}, 0, v.at("m_1"), 0}, {{0, -q * ctg}, 0, v.at("m_2"), 0}}, {}};
    }
    case 8: {  // a massless cylinder rolling, the point on its rim at q
      const double R = v.at("R"), x = -R * q;
      return {{{{x + R * c, R * s}, 0, m, 0}}, {}};
    }
    case 9: {  // A rolls on the floor, B on the wall a cos q to the right of A
      // Their radius is not given and cancels: a cylinder rolling turns by
      // its travel over it.
      const double r = 0.3, xA = -a * c, yB = a * s;
      return {{{{xA, 0}, -xA / r, m, m * r * r / 2}, {{0, yB}, yB / r, m, m * r * r / 2}}, {xA, 0}};
    }
    default: {  // 10: the rod about A over the box's edge at height h
      const double h = v.at("h");
      return {{{{h / std::tan(q), 0}, 0, m, 0}}, {a * c, a * s}};
    }
  }
}

// L = T - V of the model at (q, rate): T from central differences of the
// places, V from gravity (down the page), the force and the moment.
double ModelLagrangian(int k, const Loads& loads, double q, double rate, const TexVars& v) {
  const double h = 1e-6, g = v.at("g");
  const Placed at = Place(k, q, v), ahead = Place(k, q + h, v), behind = Place(k, q - h, v);
  double T = 0, V = 0;
  for (std::size_t i = 0; i < at.bodies.size(); ++i) {
    const Body &b = at.bodies[i], &f = ahead.bodies[i], &r = behind.bodies[i];
    const double vx = (f.at.x - r.at.x) / (2 * h) * rate, vy = (f.at.y - r.at.y) / (2 * h) * rate;
    const double w = (f.turn - r.turn) / (2 * h) * rate;
    T += b.mass * (vx * vx + vy * vy) / 2 + b.inertia * w * w / 2;
    V += b.mass * g * b.at.y;
  }
  const double F = v.at("F"), M = v.at("M");
  V -= F * (loads.force.x * at.forcePoint.x + loads.force.y * at.forcePoint.y);
  V -= loads.moment * M * q;
  return T - V;
}

// The ten mechanisms, each page read once (the other parameters change
// nothing on it): at random letters and states, the printed L and the
// model's differ by a constant at most, so their differences between two
// states agree.
TEST_F(HamiltonMechanismsPageTest, PrintedLagrangianIsTheDrawnMechanisms) {
  DynamicsHead(29);
  std::mt19937 random(2929);
  std::uniform_real_distribution<double> positive(0.5, 2), angle(0.2, 1.3), speed(-2, 2);
  for (int k = 1; k <= 10; ++k) {
    const DynWritten w = DynamicsVariant(29, {k, 1, 1, 1, 1, 1, 1});
    SCOPED_TRACE(w.main);
    const Loads loads = ReadLoads(w.main);
    const bool force = w.main.find("$F$") != std::string::npos;
    const bool moment = w.main.find("$M$") != std::string::npos;
    EXPECT_EQ(force, loads.force.x != 0 || loads.force.y != 0) << "a force named but not drawn";
    EXPECT_EQ(moment, loads.moment != 0) << "a moment named but not drawn";
    // A cylinder on the floor is taken to roll without slipping: so its statement says.
    if (k == 1 || k == 9) {
      EXPECT_NE(w.main.find("без проскальзывания"), std::string::npos);
    }
    const TexDefs eq = TexEquations(w.ans);
    ASSERT_TRUE(eq.count("L"));
    const std::string q = k == 7 ? "x" : "varphi";
    for (int n = 0; n < 6; ++n) {
      TexVars v;
      for (const char* letter : {"m", "a", "R", "F", "g", "M", "h", "m_1", "m_2"})
        v[letter] = positive(random);
      v["alpha"] = angle(random);
      auto printed = [&](double at, double rate) {
        TexVars u = v;
        u[q] = at;
        u[q + "'"] = rate;
        return EvalTex(eq.at("L"), u);
      };
      const double q1 = angle(random), q2 = angle(random), r1 = speed(random), r2 = speed(random);
      const double expected =
          ModelLagrangian(k, loads, q1, r1, v) - ModelLagrangian(k, loads, q2, r2, v);
      EXPECT_NEAR(printed(q1, r1) - printed(q2, r2), expected, 1e-5 * (1 + std::abs(expected)))
          << "mechanism " << k;
    }
  }
}

// A moment about a fixed hinge turns clear of the hinge's support: its arc
// and arrowhead (1 each side of the arc) stay a hair above the ground line
// 8.5 under the hinge (8 each way), the hatching under it. The moment about
// the parallelogram's O' once ended with its head on that ground.
TEST_F(HamiltonMechanismsPageTest, MomentsClearOfTheirHingesGrounds) {
  DynamicsHead(29);
  int moments = 0;
  for (int k = 1; k <= 10; ++k) {
    const std::vector<Drawn> items =
        statics_test::ReadPicture(DynamicsVariant(29, {k, 1, 1, 1, 1, 1, 1}).main);
    for (const Drawn& hinge : statics_test::OfKind(items, Drawn::kBox, "hing")) {
      for (const Drawn& d : statics_test::OfKind(items, Drawn::kBox)) {
        const statics_test::SavedCouple c = statics_test::SavedCoupleNamed(d.name);
        if (c.sense == 0 || std::hypot(d.x - hinge.x, d.y - hinge.y) > 0.1) continue;
        ++moments;
        // The arc, and the head reaching 3 back along it from its tip.
        double lowest = 1e9;
        for (double a = c.a; a <= c.b; a += 1) {
          const double x = c.r * std::cos(a * statics_test::kDegree),
                       y = c.r * std::sin(a * statics_test::kDegree);
          if (std::abs(x) < 8 + 1) lowest = std::min(lowest, y);
        }
        const double head = c.Head() * statics_test::kDegree, back = 3.0 / c.r * c.sense;
        for (double t : {head, head - back}) {
          const double tip = c.r * std::sin(t), side = c.r * std::cos(t);
          if (std::abs(side) < 8 + 1) lowest = std::min(lowest, tip - 1);
        }
        EXPECT_GT(lowest, -8.5 + 0.5) << "mechanism " << k << ": " << d.name;
      }
    }
  }
  EXPECT_GT(moments, 0);
}

}  // namespace
