// The equilibrium model that checks the statics answers, against textbook
// cases whose reactions are known in closed form.
#include "tests/problems/statics/equilibrium_model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <stdexcept>

namespace {

using namespace eqcheck;

TEST(EquilibriumModelTest, PlaneCasesWithKnownReactions) {
  struct Case {
    const char* name;
    void (*build)(PlaneModel&);
    std::map<std::string, double> expected;
  } cases[] = {
      {"beam on a hinge and a roller, uniform q = 3 over 4",
       [](PlaneModel& m) {
         const BodyId b = m.AddBody("AB");
         m.Hinge(b, kGround, {0, 0}, "XA", "YA");
         m.Roller(b, {4, 0}, {0, 1}, "RB");
         m.LinearLoad(b, {0, 0}, {4, 0}, 3, 3, {0, -1});
       },
       {{"XA", 0}, {"YA", 6}, {"RB", 6}}},
      {"triangular load 0..6 over 3: resultant 9 at 2 from A",
       [](PlaneModel& m) {
         const BodyId b = m.AddBody("AB");
         m.Hinge(b, kGround, {0, 0}, "XA", "YA");
         m.Roller(b, {3, 0}, {0, 1}, "RB");
         m.LinearLoad(b, {0, 0}, {3, 0}, 0, 6, {0, -2});
       },
       {{"XA", 0}, {"YA", 3}, {"RB", 6}}},
      {"cantilever clamped at A: force 5 down at 2, couple 4",
       [](PlaneModel& m) {
         const BodyId b = m.AddBody("AB");
         m.Clamp(b, kGround, {0, 0}, "XA", "YA", "MA");
         m.Force(b, {2, 0}, {0, -5});
         m.Couple(b, 4);
       },
       {{"XA", 0}, {"YA", 5}, {"MA", 6}}},
      {"three-hinged frame: two bodies, load 10 down at the crown hinge side",
       [](PlaneModel& m) {
         // A (0,0) - C (2,2) - B (4,0); the load at (1,1) on AC.
         const BodyId ac = m.AddBody("AC"), cb = m.AddBody("CB");
         m.Hinge(ac, kGround, {0, 0}, "XA", "YA");
         m.Hinge(cb, kGround, {4, 0}, "XB", "YB");
         m.Hinge(ac, cb, {2, 2}, "XC", "YC");
         m.Force(ac, {1, 1}, {0, -10});
       },
       {{"YA", 7.5}, {"YB", 2.5}, {"XA", 2.5}, {"XB", -2.5}, {"XC", -2.5}, {"YC", 2.5}}},
      {"beam held by a thread at 45 degrees and a hinge",
       [](PlaneModel& m) {
         const BodyId b = m.AddBody("AB");
         m.Hinge(b, kGround, {0, 0}, "XA", "YA");
         m.Thread(b, {2, 0}, kGround, {0, 2}, "T");
         m.Force(b, {2, 0}, {0, -4});
       },
       {{"T", 4 * std::sqrt(2.0)}, {"XA", 4}, {"YA", 0}}},
      {"quarter arc of radius 2 pressed by q = 1.5 towards its centre",
       [](PlaneModel& m) {
         const BodyId b = m.AddBody("arc");
         m.Clamp(b, kGround, {0, 0}, "XA", "YA", "MA");
         m.CurveLoad(
             b, [](double t) { return Vec2{2 * std::cos(t), 2 * std::sin(t)}; },
             [](double t) { return Vec2{-3 * std::cos(t), -3 * std::sin(t)}; }, 0,
             std::numbers::pi / 2);
       },
       // Resultant (-3, -3) through the centre (0, 0): no moment about it.
       {{"XA", 3}, {"YA", 3}, {"MA", 0}}},
      {"pin joint on two rods, load 6 down",
       [](PlaneModel& m) {
         const BodyId j = m.AddJoint("J", {0, 0});
         m.Rod(j, {0, 0}, kGround, {-3, 4}, "S1");
         m.Rod(j, {0, 0}, kGround, {3, 4}, "S2");
         m.Force(j, {0, 0}, {0, -6});
       },
       {{"S1", 3.75}, {"S2", 3.75}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlaneModel m;
    c.build(m);
    const Solution s = m.Solve();
    ASSERT_TRUE(s.ok()) << s.error();
    for (const auto& [name, value] : c.expected) EXPECT_NEAR(s[name], value, 1e-9) << name;
    EXPECT_LT(m.MaxResidual(s.values()).value, 1e-9);
    EXPECT_TRUE(s.slackThreads().empty());
  }
}

TEST(EquilibriumModelTest, FaultyModelsAreReportedNotSolved) {
  {
    PlaneModel m;  // two hinges: one unknown too many
    const BodyId b = m.AddBody("AB");
    m.Hinge(b, kGround, {0, 0}, "XA", "YA");
    m.Hinge(b, kGround, {4, 0}, "XB", "YB");
    m.Force(b, {2, 0}, {0, -1});
    EXPECT_NE(m.Solve().error().find("indeterminate"), std::string::npos);
  }
  {
    PlaneModel m;  // two vertical rollers cannot hold a horizontal load
    const BodyId b = m.AddBody("AB");
    m.Roller(b, {0, 0}, {0, 1}, "RA");
    m.Roller(b, {4, 0}, {0, 1}, "RB");
    m.Force(b, {2, 0}, {1, -1});
    EXPECT_NE(m.Solve().error().find("inconsistent"), std::string::npos);
  }
  {
    PlaneModel m;  // a thread asked to push goes slack
    const BodyId b = m.AddBody("AB");
    m.Hinge(b, kGround, {0, 0}, "XA", "YA");
    m.Thread(b, {2, 0}, kGround, {0, 2}, "T");
    m.Force(b, {2, 0}, {0, 4});
    const Solution s = m.Solve();
    ASSERT_TRUE(s.ok());
    EXPECT_EQ(s.slackThreads(), std::vector<std::string>{"T"});
  }
  PlaneModel m;
  const BodyId j = m.AddJoint("J", {0, 0});
  EXPECT_THROW(m.Force(j, {1, 0}, {0, 1}), std::logic_error);  // off the pin
  m.Rod(j, {0, 0}, kGround, {1, 1}, "S");
  EXPECT_THROW(m.Rod(j, {0, 0}, kGround, {1, 2}, "S"), std::logic_error);  // name twice
  EXPECT_THROW(m.MaxResidual({}), std::logic_error);
  EXPECT_THROW(m.Solve()["nothing"], std::logic_error);
}

TEST(EquilibriumModelTest, SpaceCasesWithKnownReactions) {
  {
    // A plate a = 2 by b = 3 in the floor: a spherical hinge at the origin,
    // vertical rods at (2, 0) and (0, 3), a rod along y at (2, 0); weight 12
    // at the centre and a push 4 along x at (2, 3).
    SpaceModel m;
    const BodyId p = m.AddBody("plate");
    m.SphericalHinge(p, kGround, {0, 0, 0}, "X", "Y", "Z");
    m.Rod(p, {2, 0, 0}, kGround, {2, 0, -1}, "R1");
    m.Rod(p, {0, 3, 0}, kGround, {0, 3, -1}, "R2");
    m.Rod(p, {2, 0, 0}, kGround, {2, -1, 0}, "R3");
    m.Force(p, {1, 1.5, 0}, {0, 0, -12});
    m.Force(p, {2, 3, 0}, {4, 0, 0});
    const Solution s = m.Solve();
    ASSERT_TRUE(s.ok()) << s.error();
    // Mz about the origin: the push gives -3·4, rod 3 pulls along -y at
    // x = 2 (-2·R3), so it pushes: R3 = -6.
    EXPECT_NEAR(s["R3"], -6, 1e-9);
    EXPECT_NEAR(s["R1"], -6, 1e-9);  // the rods hold up (compression below)
    EXPECT_NEAR(s["R2"], -6, 1e-9);
    EXPECT_NEAR(s["Z"], 0, 1e-9);
    EXPECT_NEAR(s["X"], -4, 1e-9);
    EXPECT_NEAR(s["Y"], -6, 1e-9);
  }
  {
    // A tripod: three equal legs at 120 degrees, rising 4 over a radius 3.
    SpaceModel m;
    const Vec3 top{0, 0, 4};
    const BodyId j = m.AddJoint("top", top);
    for (int k = 0; k < 3; ++k) {
      const double t = 2 * std::numbers::pi * k / 3;
      m.Rod(j, top, kGround, {3 * std::cos(t), 3 * std::sin(t), 0}, "S" + std::to_string(k));
    }
    m.Force(j, top, {0, 0, -12});
    const Solution s = m.Solve();
    ASSERT_TRUE(s.ok()) << s.error();
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(s["S" + std::to_string(k)], -5, 1e-9);
  }
}

}  // namespace
