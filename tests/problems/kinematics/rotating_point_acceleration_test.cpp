// Problem 32 of the "Кинематика" tab, a point of a body turning about z: for
// every record and pair of functions the printed law φ(t) is read back and
// differentiated numerically at 0, and a = r·√(ω⁴ + ε²) is whole.
#include "problems/kinematics/rotating_point_acceleration.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>

#include "tests/problems/kinematics/kinematics_test_support.h"

namespace {

// Checks the answer key against the statement text alone, so no value from the generator's tables
// is reused. The test cuts the statement at fixed markers into two terms and a point, and ReadTerm
// turns each term into a callable by looking its text up in Functions(). The sum of the two is
// sampled around t = 0, and the acceleration computed from the samples is compared with the key's
// number.
class RotatingPointAccelerationTest : public StateTest {};

using Law = std::function<double(double)>;

// The functions as the statement writes them.
const std::map<std::string, Law>& Functions() {
  // Keys must match the printed text exactly, leading "\," included. The logarithm and the root of
  // t+1 limit how far below 0 a law may be sampled; the test goes no lower than -0.002.
  static const std::map<std::string, Law> f = {
      {"\\,\\sin(t)", [](double t) { return std::sin(t); }},
      {"\\,t", [](double t) { return t; }},
      {"\\,\\sh(t)", [](double t) { return std::sinh(t); }},
      {"\\,\\tg(t)", [](double t) { return std::tan(t); }},
      {"\\,\\arcsin(t)", [](double t) { return std::asin(t); }},
      {"\\,t\\,\\cos(t)", [](double t) { return t * std::cos(t); }},
      {"\\,t\\,\\sqrt{t^2+1}", [](double t) { return t * std::sqrt(t * t + 1); }},
      {"\\,\\sqrt{t^2+1}", [](double t) { return std::sqrt(t * t + 1); }},
      {"\\,\\cos(t)", [](double t) { return std::cos(t); }},
      {"\\,\\ch(t)", [](double t) { return std::cosh(t); }},
      {"\\,t^2\\,\\cos(t)", [](double t) { return t * t * std::cos(t); }},
      {"\\,t^2\\, e^t", [](double t) { return t * t * std::exp(t); }},
      {"\\,e^{(t^2)}", [](double t) { return std::exp(t * t); }},
      {"\\,t\\,\\ln(t/2+1)", [](double t) { return t * std::log(t / 2 + 1); }},
      {"\\,(t+1)^t", [](double t) { return std::pow(t + 1, t); }},
      {"\\,t^2/\\sqrt{t+1}", [](double t) { return t * t / std::sqrt(t + 1); }},
  };
  return f;
}

// "<coefficient><function text>": the coefficient is absent for 1.
Law ReadTerm(const std::string& text) {
  // The first "\," ends the coefficient and later ones belong to the function: "2.5\,t^2\,\cos(t)"
  // gives 2.5 and "\,t^2\,\cos(t)". A term without one makes substr throw.
  std::size_t at = text.find("\\,");
  const double coef = at == 0 ? 1 : std::strtod(text.substr(0, at).c_str(), nullptr);
  const auto f = Functions().find(text.substr(at));
  if (f == Functions().end()) {
    ADD_FAILURE() << "unknown function in \"" << text << "\"";
    return [](double) { return 0.0; };
  }
  const Law g = f->second;
  return [=](double t) { return coef * g(t); };
}

TEST_F(RotatingPointAccelerationTest, EveryRecordFromThePrintedLaw) {
  KinHead(32);
  // The spaces in sep matter: "t^2+1" and "(t+1)^t" contain a bare plus, which must not split the
  // law.
  const std::string head = "$\\varphi=", sep = " + ", tail = "$,\\\\[2pt] $x=";
  for (int p1 = 1; p1 <= 7; ++p1) {
    for (int p2 = 1; p2 <= 9; ++p2) {
      for (int p3 = 1; p3 <= 28; ++p3) {
        SCOPED_TRACE(::testing::Message() << "P " << p1 << " " << p2 << " " << p3);
        const KinWritten w = KinVariant(32, {p1, p2, p3, 1, 1, 1, 1});
        const std::size_t plus = w.main.find(sep), end = w.main.find(tail);
        ASSERT_EQ(w.main.rfind(head, 0), 0u) << w.main;
        ASSERT_NE(plus, std::string::npos);
        ASSERT_NE(end, std::string::npos);
        const Law f = ReadTerm(w.main.substr(head.size(), plus - head.size()));
        const Law g = ReadTerm(w.main.substr(plus + sep.size(), end - plus - sep.size()));
        double x = 0, y = 0;
        // Stepping back 3 characters returns to the "$x=" that closes tail.
        ASSERT_EQ(std::sscanf(w.main.c_str() + end + tail.size() - 3, "$x=%lf$, $y=%lf$.", &x, &y),
                  2);
        auto phi = [&](double t) { return f(t) + g(t); };
        const double h = 1e-3;
        const double m2 = phi(-2 * h), m1 = phi(-h), z = phi(0), q1 = phi(h), q2 = phi(2 * h);
        // Five-point central differences, with an error of order h^4. For sin(t) + 2√(t²+1) at (1,
        // 2), ω = 1 and ε = 2, so a = √5·√(1 + 4) = 5.
        const double omega = (m2 - 8 * m1 + 8 * q1 - q2) / (12 * h);
        const double eps = (-m2 + 16 * m1 - 30 * z + 16 * q1 - q2) / (12 * h * h);
        const double a = std::hypot(x, y) * std::sqrt(std::pow(omega, 4) + eps * eps);
        EXPECT_NEAR(a, std::nearbyint(a), 1e-5);
        const std::vector<double> row = RowNumbers(w.ans);
        ASSERT_EQ(row.size(), 2u) << w.ans;
        EXPECT_EQ(row[1], std::nearbyint(a)) << w.main;
      }
    }
  }
}

}  // namespace
