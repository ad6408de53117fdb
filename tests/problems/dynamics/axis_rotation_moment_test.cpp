// Problem 26 of the "Динамика" tab: the moment on a body with three point
// masses turning about z, checked as the rate of its kinetic moment.
#include "problems/dynamics/axis_rotation_moment.h"

#include <cmath>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "shell/state.h"
#include "tests/problems/dynamics/dynamics_test_support.h"
#include "tests/problems/dynamics/dynamics_text_support.h"
#include "tests/problems/dynamics/rigid_body_support.h"
#include "tests/problems/problem_set_support.h"

namespace {

class AxisRotationMomentTest : public StateTest {};

// The fifteen unit laws as functions, by their written text.
struct UnitLaw {
  const char* text;
  std::function<double(double)> f;
};

const UnitLaw kUnitLaws[] = {
    {"te^{t/2}", [](double t) { return t * std::exp(t / 2); }},
    {"\\cos(t)", [](double t) { return std::cos(t); }},
    {"\\sqrt{2t+1}/(t+1)", [](double t) { return std::sqrt(2 * t + 1) / (t + 1); }},
    {"t(1+t/2)", [](double t) { return t * (1 + t / 2); }},
    {"\\ln(1+t)", [](double t) { return std::log(1 + t); }},
    {"t\\ln(1+t/2)", [](double t) { return t * std::log(1 + t / 2); }},
    {"t\\sqrt{t+1}", [](double t) { return t * std::sqrt(t + 1); }},
    {"t\\sin(t/2)", [](double t) { return t * std::sin(t / 2); }},
    {"t/(1-t/2)", [](double t) { return t / (1 - t / 2); }},
    {"\\sin(t)/(1-t/2)", [](double t) { return std::sin(t) / (1 - t / 2); }},
    {"e^t/(t+1)", [](double t) { return std::exp(t) / (t + 1); }},
    {"e^t/(t^2+1)", [](double t) { return std::exp(t) / (t * t + 1); }},
    {"te^{2t}", [](double t) { return t * std::exp(2 * t); }},
    {"t^2\\cos(t)", [](double t) { return t * t * std::cos(t); }},
    {"t\\sin(2t)", [](double t) { return t * std::sin(2 * t); }},
};

// φ(t) as written after "\varphi=": a coefficient, then one of the laws.
std::function<double(double)> WrittenRotation(const std::string& main) {
  const std::string key = "$\\varphi=";
  const std::size_t at = main.find(key) + key.size();
  const std::string law = main.substr(at, main.find('$', at) - at);
  for (const UnitLaw& u : kUnitLaws) {
    const std::string text = u.text;
    if (law.size() < text.size() || law.compare(law.size() - text.size(), text.size(), text)) {
      continue;
    }
    const std::string coef = law.substr(0, law.size() - text.size());
    if (!std::regex_match(coef, std::regex("-?[0-9]*"))) continue;
    const double c = coef.empty() ? 1 : coef == "-" ? -1 : std::stod(coef);
    return [c, f = u.f](double t) { return c * f(t); };
  }
  return {};
}

// The masses where the figure draws them: (x, y, z) is drawn at
// (22y − 10x, 22z − 10x), and m_i lies in the plane z = i − 1.
std::vector<Vec3> DrawnMasses(const std::string& main) {
  std::vector<Vec3> at;
  const std::regex disk(R"(\\put\((-?[\d.]+),(-?[\d.]+)\)\{\\circle\*\{ 4\}\})");
  for (std::sregex_iterator it(main.begin(), main.end(), disk), end; it != end; ++it) {
    const double px = std::stod((*it)[1]), py = std::stod((*it)[2]);
    const double z = static_cast<double>(at.size());
    const double x = (22 * z - py) / 10;
    at.push_back({x, (px + 10 * x) / 22, z});
  }
  return at;
}

// The cells of a row whose numbers stand in "$...$".
std::vector<double> MathCells(std::string row) {
  std::erase(row, '$');
  return AnswerCells(row);
}

TEST_F(AxisRotationMomentTest, PositionsThatAreMoved) {
  struct Case {
    VariantParams p;
    int p1, p2;
  };
  const Case cases[] = {
      {{1, 1, 1, 1, 1, 1}, 1, 4},  // all three in the first two places
      {{5, 3, 3, 1, 1, 1}, 2, 3},
      {{3, 4, 4, 1, 1, 1}, 6, 4},
      {{1, 2, 2, 1, 1, 1}, 4, 2},
      {{7, 1, 4, 1, 1, 1}, 7, 2},
      {{6, 3, 1, 1, 1, 1}, 4, 3},
      {{2, 3, 1, 1, 1, 1}, 2, 3},  // left as it is
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.p.p1 << " " << c.p.p2 << " " << c.p.p3);
    const DynWritten w = DynamicsVariant(26, c.p);
    EXPECT_EQ(VariantParam1, c.p1);
    EXPECT_EQ(VariantParam2, c.p2);
  }
  // m₂ moved from (0, 0) to (0, 1): drawn at (22, 22).
  EXPECT_NE(DynamicsVariant(26, {1, 1, 1, 1, 1, 1}).main.find("\\put(22,22){\\circle*{ 4}}"),
            std::string::npos);
}

TEST_F(AxisRotationMomentTest, TurningBodyGainsTheCentripetalTerms) {
  DynamicsHead(26);
  // Law 2 (f′(0) = 0): the body starts from rest, M = (−J_xz, −J_yz, J_z)·ε.
  const DynWritten rest = DynamicsVariant(26, {2, 3, 1, 1, 2, 1});
  EXPECT_EQ(rest.ans, " 1& $       5$&  $      10$& $      10$ & $       5$ & $      10$ & "
                      "$     -10$ & $      -1$ & $      15$");
  // Law 1 (f′(0) = 1, c = 2): ω² = 4 adds J_yz·ω² and −J_xz·ω².
  const DynWritten turning = DynamicsVariant(26, {2, 3, 1, 1, 1, 2});
  EXPECT_EQ(turning.ans, " 1& $       5$&  $      10$& $      10$ & $      30$ & $     -40$ & "
                         "$      20$ & $       2$ & $      54$");
}

// Over positions, inertia rows, laws and coefficients: the written moment is
// dK/dt at t = 0 by differences of the fixed-frame K(t) of the body (its
// written own inertia) and of the three drawn masses. This is what the
// centripetal terms were added for: a body that turns at t = 0 has them.
TEST_F(AxisRotationMomentTest, MomentIsTheRateOfTheKineticMoment) {
  DynamicsHead(26);
  int n = 0;
  for (int law = 1; law <= 15; ++law) {
    for (int k = 1; k <= 24; ++k) {
      const VariantParams p{1 + n % 7, 1 + (n / 7) % 4, 1 + (n / 3) % 4, k, law, 1 + n % 5};
      ++n;
      SCOPED_TRACE(::testing::Message() << p.p1 << " " << p.p2 << " " << p.p3 << " " << k << " "
                                        << law << " " << p.p6);
      const DynWritten w = DynamicsVariant(26, p);
      const std::function<double(double)> phi = WrittenRotation(w.main);
      ASSERT_TRUE(phi);
      const std::vector<Vec3> masses = DrawnMasses(w.main);
      ASSERT_EQ(masses.size(), 3u);
      const double bxz = NumberAfter(w.main, "J_{xz}="), byz = NumberAfter(w.main, "J_{yz}="),
                   bz = NumberAfter(w.main, "J_{z}=");
      EXPECT_GT(bz, 0);
      const auto rate = [&](double t) {
        const double h = 1e-4;
        return (phi(t + h) - phi(t - h)) / (2 * h);
      };
      const auto kinetic = [&](double t) {
        // The figure shows the body as it stands at t = 0 (some laws start
        // from φ(0) ≠ 0): its axes are the fixed ones then.
        const Mat3 turn = AxisTurn(2, phi(t) - phi(0));
        const double spin = rate(t);
        Vec3 k = Times(turn, {-spin * bxz, -spin * byz, spin * bz});
        for (int i = 0; i < 3; ++i) {
          const Vec3 r = Times(turn, masses[i]);
          const Vec3 mv = Cross({0, 0, (i + 1) * spin}, r);
          const Vec3 l = Cross(r, mv);
          for (int j = 0; j < 3; ++j) k[j] += l[j];
        }
        return k;
      };
      const double h = 1e-3;
      const Vec3 kp = kinetic(h), km = kinetic(-h), kp2 = kinetic(2 * h), km2 = kinetic(-2 * h);
      Vec3 m{};
      for (int j = 0; j < 3; ++j) m[j] = (km2[j] - 8 * km[j] + 8 * kp[j] - kp2[j]) / (12 * h);
      const double eps = (rate(h) - rate(-h)) / (2 * h);
      double sxz = bxz, syz = byz, sz = bz;
      for (int i = 0; i < 3; ++i) {
        const Vec3& r = masses[i];
        sxz += (i + 1) * r[0] * r[2], syz += (i + 1) * r[1] * r[2];
        sz += (i + 1) * (r[0] * r[0] + r[1] * r[1]);
      }
      const std::vector<double> want = {sxz, syz, sz, m[0], m[1], m[2], eps,
                                        std::hypot(m[0], m[1], m[2])};
      const std::vector<double> cells = MathCells(w.ans);
      ASSERT_EQ(cells.size(), want.size());
      for (std::size_t i = 0; i < want.size(); ++i) {
        const double tol = i == 7 ? 0.51 : 1e-3 * (1 + std::fabs(want[i]));
        EXPECT_NEAR(cells[i], want[i], tol) << "cell " << i + 1;
      }
    }
  }
}

TEST_F(AxisRotationMomentTest, EveryLevelMakesSoundSets) { ExpectEverySetSound(7, {26}); }

}  // namespace
