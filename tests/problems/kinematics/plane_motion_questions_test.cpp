// Problem 16 of the "Кинематика" tab, the plane-motion questions: the answer
// line, what a variant depends on, and the symbolic answers against the
// mechanisms of their figures, moved numerically.
#include "problems/kinematics/plane_motion_questions.h"

#include <cmath>
#include <functional>
#include <numbers>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "shell/state.h"
#include "tests/problems/kinematics/kinematics_test_support.h"

namespace {

class PlaneMotionQuestionsTest : public StateTest {};

constexpr double kPi = std::numbers::pi;

TEST_F(PlaneMotionQuestionsTest, AnswerLine) {
  KinHead(16);
  EXPECT_EQ(VariantBoxWidth, 205);
  const KinWritten w = KinVariant(16, {12, 1, 1, 1, 1, 1, 1}, 5);
  EXPECT_EQ(w.ans, "{\\bf    5.} $v=\\sqrt{aR}$ \\\\ ");
  EXPECT_EQ(KinVariant(16, {12, 1, 1, 1, 1, 1, 1}, 1234).ans.rfind("{\\bf 1234.} ", 0), 0u);
}

// Only P1 counts, and no figure leans on what an earlier one left: the
// block-centring flag and the last line's end are set to the opposite of
// what each item wants, and every item still writes the same text.
TEST_F(PlaneMotionQuestionsTest, OnlyTheItemNumberCounts) {
  KinHead(16);
  for (int item = 1; item <= 30; ++item) {
    SCOPED_TRACE(::testing::Message() << "item " << item);
    BlockCentered = 0;
    LastX = LastY = -7;
    const KinWritten plain = KinVariant(16, {item, 1, 1, 1, 1, 1, 1});
    BlockCentered = 1;
    LastX = LastY = 99;
    const KinWritten other = KinVariant(16, {item, 10, 4, 10, 56, 33, 32});
    EXPECT_EQ(plain.main, other.main);
    EXPECT_EQ(plain.ans, other.ans);
  }
}

// A figure that marks an angle in degrees draws a vector at that angle from
// the horizontal (within 1°), whatever slope a \vector of small integers
// would have: items 10, 22 and 29 mark 30° and 60°.
TEST_F(PlaneMotionQuestionsTest, MarkedAnglesAreDrawnAsMarked) {
  KinHead(16);
  const std::regex mark(R"((\d+)\^\\circ)"), vector(R"(\\vector\((-?\d+),(-?\d+)\))");
  int marked = 0;
  for (int item = 1; item <= 30; ++item) {
    SCOPED_TRACE(::testing::Message() << "item " << item);
    const std::string text = KinVariant(16, {item, 1, 1, 1, 1, 1, 1}).main;
    std::vector<double> slopes;
    for (std::sregex_iterator m(text.begin(), text.end(), vector), end; m != end; ++m) {
      slopes.push_back(std::atan2(std::fabs(std::stod((*m)[2])), std::fabs(std::stod((*m)[1]))) *
                       180 / kPi);
    }
    for (std::sregex_iterator m(text.begin(), text.end(), mark), end; m != end; ++m) {
      const double degrees = std::stod((*m)[1]);
      bool drawn = false;
      for (const double s : slopes) drawn = drawn || std::fabs(s - degrees) < 1;
      EXPECT_TRUE(drawn) << degrees << " degrees marked, no vector at it";
      ++marked;
    }
  }
  EXPECT_EQ(marked, 3);
}

// A key uses only the angles its page writes (item 10's figure marks 30°
// and names no α), and item 27's speed, a difference, says along which
// line it is taken: from B to A, the way the drawn ω carries A.
TEST_F(PlaneMotionQuestionsTest, KeysUseWhatThePageShows) {
  KinHead(16);
  const std::regex angle(R"(\\(alpha|beta|gamma|varphi|theta)\b|\d+\^\\circ)");
  for (int item = 1; item <= 30; ++item) {
    SCOPED_TRACE(::testing::Message() << "item " << item);
    const KinWritten w = KinVariant(16, {item, 1, 1, 1, 1, 1, 1});
    for (std::sregex_iterator m(w.ans.begin(), w.ans.end(), angle), end; m != end; ++m) {
      EXPECT_NE(w.main.find(m->str()), std::string::npos) << m->str() << " in " << w.ans;
    }
  }
  EXPECT_NE(KinVariant(16, {27, 1, 1, 1, 1, 1, 1}).ans.find("проекция на направление от $B$ к $A$"),
            std::string::npos);
}

TEST_F(PlaneMotionQuestionsTest, DocumentedLineJoins) {
  KinHead(16);
  // Item 11's second part has no line end: the box closes on its line.
  EXPECT_NE(KinVariant(16, {11, 1, 1, 1, 1, 1, 1}).main.find("центра колеса.}\\vskip10pt\n"),
            std::string::npos);
  // Item 24's first part has none either: the second part continues its line.
  EXPECT_NE(KinVariant(16, {24, 1, 1, 1, 1, 1, 1})
                .main.find("скоростью $\\omega$. Муфта C, шарнирно"),
            std::string::npos);
}

// First and second derivatives at 0, fourth order.
std::pair<double, double> Derivatives(const std::function<double(double)>& f) {
  const double h = 1e-3;
  const double m2 = f(-2 * h), m1 = f(-h), z = f(0), p1 = f(h), p2 = f(2 * h);
  return {(m2 - 8 * m1 + 8 * p1 - p2) / (12 * h),
          (-m2 + 16 * m1 - 30 * z + 16 * p1 - p2) / (12 * h * h)};
}

struct Vec {
  double x, y;
};
Vec operator+(Vec a, Vec b) { return {a.x + b.x, a.y + b.y}; }
Vec operator-(Vec a, Vec b) { return {a.x - b.x, a.y - b.y}; }
Vec operator*(double k, Vec a) { return {k * a.x, k * a.y}; }
double Dot(Vec a, Vec b) { return a.x * b.x + a.y * b.y; }
double Norm(Vec a) { return std::hypot(a.x, a.y); }
Vec Polar(double angle) { return {std::cos(angle), std::sin(angle)}; }

// Velocity and acceleration of a moving point at t = 0.
std::pair<Vec, Vec> PointMotion(const std::function<Vec(double)>& p) {
  const auto [vx, ax] = Derivatives([&](double t) { return p(t).x; });
  const auto [vy, ay] = Derivatives([&](double t) { return p(t).y; });
  return {{vx, vy}, {ax, ay}};
}

// Each answer text (pinned by the golden test) written as a formula, against
// the mechanism of its figure moved numerically; lengths in picture units,
// ω = 1.3 and v = 0.7 where the item gives them, α and β read off the figure.
TEST_F(PlaneMotionQuestionsTest, AnswersAgreeWithTheirMechanisms) {
  const double w = 1.3, v = 0.7;
  struct Check {
    const char* what;
    double answer, motion;
  };
  std::vector<Check> checks;

  {  // Item 1: A slides along x at v, B on the incline (5, 4), the rod at (2, 1).
    const double alpha = std::atan2(1, 2), beta = std::atan2(4, 5), l = 39;
    const Vec b0 = l * Polar(alpha), e = Polar(beta);
    auto angle = [&](double t) {
      const Vec a{v * t, 0}, d = b0 - a;
      const double lambda = -Dot(e, d) + std::sqrt(Dot(e, d) * Dot(e, d) - Dot(d, d) + l * l);
      const Vec b = b0 + lambda * e;
      return std::atan2(b.y - a.y, b.x - a.x);
    };
    checks.push_back({"1: omega=v sin(beta)/(l cos(alpha-beta))",
                      v * std::sin(beta) / (l * std::cos(alpha - beta)),
                      std::abs(Derivatives(angle).first)});
  }
  {  // Item 5: C runs up OA at v, A and C tied to the slider B at height h by rods l.
    const double L = 50, h = 35, s0 = 20, l = std::hypot(40, 15);
    // θ (OA from the vertical) and x_B where both rods have length l.
    auto solve = [&](double t) {
      const double s = s0 + v * t;
      double th = 0, x = 40;
      for (int it = 0; it < 50; ++it) {
        auto f = [&](double th_, double x_, double r) {
          return std::pow(x_ + r * std::sin(th_), 2) + std::pow(h - r * std::cos(th_), 2) - l * l;
        };
        const double f1 = f(th, x, L), f2 = f(th, x, s), d = 1e-7;
        const double a11 = (f(th + d, x, L) - f1) / d, a12 = (f(th, x + d, L) - f1) / d;
        const double a21 = (f(th + d, x, s) - f2) / d, a22 = (f(th, x + d, s) - f2) / d;
        const double det = a11 * a22 - a12 * a21;
        th -= (f1 * a22 - f2 * a12) / det;
        x -= (a11 * f2 - a21 * f1) / det;
      }
      return x;
    };
    checks.push_back({"5: v_B=0.5vL/sqrt(l^2-(L-h)^2)",
                      0.5 * v * L / std::sqrt(l * l - (L - h) * (L - h)),
                      std::abs(Derivatives(solve).first)});
  }
  {  // Items 6, 7: v_B along AB, its size fixed by the rigid projection of v_A.
    const Vec e{1, 0};
    const Vec vA7 = 2 * v * Polar(kPi / 3);
    const Vec vB7 = Dot(vA7, e) * e;  // |v_B| = v is all along AB
    EXPECT_NEAR(Norm(vB7), v, 1e-12);
    checks.push_back({"7: v_c=v sqrt(7)/2", v * std::sqrt(7.0) / 2, Norm(0.5 * (vA7 + vB7))});
    const Vec vB6 = (v / 2) * e;  // drawn along AB
    const Vec vA6 = Dot(vB6, e) * e + std::sqrt(v * v - Dot(vB6, e) * Dot(vB6, e)) * Vec{0, 1};
    checks.push_back({"6: v_c=v sqrt(7)/4", v * std::sqrt(7.0) / 4, Norm(0.5 * (vA6 + vB6))});
  }
  {  // Item 13: crank OB = l, the wheel r rolls outside the fixed wheel R = l - r.
    const double l = 28, r = 12, R = l - r;
    const auto planet = [&](double t) { return l / r * w * t; };  // R·φ = r·(ψ - φ)
    auto pointOf = [&](double t, Vec body) {  // a point fixed in the planet
      const double psi = planet(t);
      const Vec rotated{body.x * std::cos(psi) - body.y * std::sin(psi),
                        body.x * std::sin(psi) + body.y * std::cos(psi)};
      return l * Polar(w * t) + rotated;
    };
    // The planet's point on the fixed wheel does not move: it rolls.
    const Vec contact = PointMotion([&](double t) { return pointOf(t, {-r, 0}); }).first;
    EXPECT_NEAR(Norm(contact), 0, 1e-6) << R;
    const Vec aC = PointMotion([&](double t) { return pointOf(t, {r, 0}); }).second;
    checks.push_back({"13: a_c=omega^2 l(1+l/r)", w * w * l * (1 + l / r), Norm(aC)});
  }
  // Figure 12: O at the origin, B = (b, 0), the sleeve C = (0, c) on OA, BC = L.
  const double b = 30, c = 20, L = std::hypot(b, c), alpha = std::atan2(c, b);
  const double ctg = 1 / std::tan(alpha), sn = std::sin(alpha);
  {
    auto oaOfBc = [&](double t) {  // 16: BC turns at ω
      const Vec C = Vec{b, 0} + L * Polar(kPi - alpha + w * t);
      return std::atan2(C.y, C.x);
    };
    const auto [w16, e16] = Derivatives(oaOfBc);
    checks.push_back({"16: omega_OA=omega", w, w16});
    checks.push_back({"16: eps_OA=omega^2 ctg", w * w * ctg, e16});
    auto oaOfSleeve = [&](double t) {  // 17: C runs up OA at v
      const double rho = c + v * t;
      return std::acos((rho * rho + b * b - L * L) / (2 * b * rho));
    };
    const auto [w17, e17] = Derivatives(oaOfSleeve);
    checks.push_back({"17: omega_OA=-v/b", -v / b, w17});
    checks.push_back({"17: eps_OA=(v/b)^2 ctg", v * v / (b * b) * ctg, e17});
    auto bcOfOa = [&](double t) {  // 18: OA turns at ω
      const double phi = kPi / 2 + w * t;
      const double rho = b * std::cos(phi) + std::sqrt(L * L - b * b * std::pow(std::sin(phi), 2));
      const Vec C = rho * Polar(phi);
      return std::atan2(C.y, C.x - b);
    };
    const auto [w18, e18] = Derivatives(bcOfOa);
    checks.push_back({"18: omega_BC=omega", w, w18});
    checks.push_back({"18: eps_BC=-omega^2 ctg", -w * w * ctg, e18});
  }
  // Figures 13, 14: C fixed on OA at c, the rod through C and the sleeve or
  // hinge at B: the same line BC.
  {
    auto oaOfRod = [&](double t) {  // 19, 22: the rod turns at ω
      const Vec d = Polar(kPi - alpha + w * t), B{b, 0};
      const double k = Dot(B, d);
      const double lambda = -k + std::sqrt(k * k - b * b + c * c);
      const Vec C = B + lambda * d;
      return std::atan2(C.y, C.x);
    };
    const auto [w19, e19] = Derivatives(oaOfRod);
    checks.push_back({"19, 22: omega_OA=omega/sin^2", w / (sn * sn), w19});
    checks.push_back({"19, 22: eps_OA=-(omega/2)^2 sin4a/sin^6",
                      -std::pow(w / 2, 2) * std::sin(4 * alpha) / std::pow(sn, 6), e19});
    auto oaOfDistance = [&](double t) {  // 20, 23: BC grows at v
      const double s = L + v * t;
      return std::acos((b * b + c * c - s * s) / (2 * b * c));
    };
    const auto [w20, e20] = Derivatives(oaOfDistance);
    checks.push_back({"20, 23: omega_OA=v/(b sin)", v / (b * sn), w20});
    checks.push_back({"20, 23: eps_OA=(v/b)^2 ctg", v * v / (b * b) * ctg, e20});
    auto rodOfOa = [&](double t) {  // 21, 24: OA turns at ω
      const Vec C = c * Polar(kPi / 2 + w * t);
      return std::atan2(C.y, C.x - b);
    };
    const auto [w21, e21] = Derivatives(rodOfOa);
    checks.push_back({"21, 24: omega_CD=omega sin^2", w * sn * sn, w21});
    checks.push_back({"21, 24: eps_CD=(omega/2)^2 sin4a", std::pow(w / 2, 2) * std::sin(4 * alpha),
                      e21});
  }
  {  // Item 27: O = (0, 0), A on OA = 20, C = (60, 40) hinged, BC = 20, AB = 60.
    const double ob = 20, ab = 60;
    const Vec C{60, 40};
    auto pointM = [&](double t) {
      const Vec A = ob * Polar(kPi / 2 + w * t);
      const Vec d = A - C;
      const double dd = Norm(d);
      // B on both circles, the one below C.
      const double x = (dd * dd + ob * ob - ab * ab) / (2 * dd);
      const Vec u = (1 / dd) * d, n{u.y, -u.x};
      Vec B = C + x * u + std::sqrt(ob * ob - x * x) * n;
      if (B.y > C.y) B = C + x * u - std::sqrt(ob * ob - x * x) * n;
      return A + ((30 + v * t) / ab) * (B - A);
    };
    const auto [vM, aM] = PointMotion(pointM);
    checks.push_back({"27: v=omega b-v", std::abs(w * ob - v), Norm(vM)});
    // Its key's sense: along BA, A being left of B.
    checks.push_back({"27: v on BA=omega b-v", w * ob - v, -vM.x});
    checks.push_back({"27: a=0", 0, Norm(aM)});
  }
  {  // Items 28, 29: a circle R on a stand turning at ω about O, M moving clockwise on it at v = ωR.
    const double R = 16;
    auto onCircle = [&](double stand, double start, double speed) {
      return [=](double t) {
        const Vec rel = Vec{0, stand + R} + R * Polar(start - speed / R * t);
        return Vec{rel.x * std::cos(w * t) - rel.y * std::sin(w * t),
                   rel.x * std::sin(w * t) + rel.y * std::cos(w * t)};
      };
    };
    const double vr = w * R;
    checks.push_back({"28: |a| = 2 omega^2 R when v=omega R", 2 * w * w * R,
                      Norm(PointMotion(onCircle(R, kPi / 2, vr)).second)});
    const double stand = 19;
    checks.push_back({"29: equal accelerations at A and B when v=omega R",
                      Norm(PointMotion(onCircle(stand, kPi / 2, vr)).second),
                      Norm(PointMotion(onCircle(stand, -kPi / 2, vr)).second)});
    EXPECT_GT(std::abs(Norm(PointMotion(onCircle(stand, kPi / 2, vr / 2)).second) -
                       Norm(PointMotion(onCircle(stand, -kPi / 2, vr / 2)).second)),
              1);
  }
  {  // Item 30: the parallelogram OABC of side 50, D on OA tied to B by l.
    const double side = 50, l = std::hypot(50, 25);
    auto slide = [&](double t) {
      const Vec u = Polar(kPi / 2 + w * t), B = side * u + Vec{side, 0};
      const double k = Dot(B, u);
      return k - std::sqrt(k * k - Dot(B, B) + l * l);
    };
    const auto [vD, aD] = Derivatives(slide);
    checks.push_back({"30: v=omega b", w * side, std::abs(vD)});
    checks.push_back({"30: a=omega^2 b^2/sqrt(l^2-b^2)",
                      w * w * side * side / std::sqrt(l * l - side * side), std::abs(aD)});
  }
  for (const Check& check : checks) {
    EXPECT_NEAR(check.motion, check.answer, 1e-6 * (1 + std::abs(check.answer))) << check.what;
  }
}

}  // namespace
