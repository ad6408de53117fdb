// The 23 plane laws: their texts, and every law at every drawn parameter set
// against central differences of x(t), y(t) evaluated here from the law's
// coefficients.
#include "problems/kinematics/plane_laws.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>

#include "problems/kinematics/point_motion.h"
#include "shell/state.h"
#include "shell/texout/channel.h"
#include "tests/problems/kinematics/kinematics_test_support.h"

namespace {

// Runs the plane laws through global state: Make fills VariantParam1..4, calls MakePlaneLaw and
// returns the text it wrote, while the instant, the coefficients and the motion stay behind in
// TimeText, MotionTime, LawA..LawOmega and the Motion globals. Texts pins chosen outputs word for
// word. The sweep calls Make first and then Curve, which rebuilds x(t) and y(t) from the
// coefficients just left; their numerical derivatives are compared with the stored velocity and
// acceleration. ComputePointMotion then turns these into speed and radius of curvature, which are
// checked as well.
class PlaneLawsTest : public StateTest {
 protected:
  // Runs the law with P1..P4 in a fresh main document.
  static std::string Make(int law, int p2, int p3, int p4) {
    // Dropping the old document before opening a new one makes Text() return this law's output
    // alone, however often Make is called in one test.
    TexFile.Discard();
    TexFile.OpenMemory();
    ResetPointLawState();
    VariantParam1 = static_cast<byte>(law);
    VariantParam2 = static_cast<byte>(p2);
    VariantParam3 = static_cast<byte>(p3);
    VariantParam4 = static_cast<byte>(p4);
    // Takes its input from the globals and may change them: law 23 can raise VariantParam2, so
    // callers must not assume that the parameters still hold what was passed.
    MakePlaneLaw();
    return TexFile.Text();
  }
};

TEST_F(PlaneLawsTest, Texts) {
  struct Case {
    const char* what;
    int law, p2, p3, p4;
    // Two separate outputs: the formula text comes from the document, the instant from TimeText.
    const char *text, *time;
  };
  // The rows pick the branches of the formatting. In law 6 the numerator is C(A - B*omega -
  // omega*t): A = 1, B = 1, omega = 1, C = 5 leaves -5t, while A = 2 gives 5 - 5t. In law 5 the
  // exponent 2t/A is shortened for A = 4 to t/2 but stays 2t/5 for A = 5.
  const Case cases[] = {
      {"ellipse", 1, 1, 1, 1, R"(2\sin(2t),$ \\[2pt]$ y =3 +3\cos(4t))", R"( \pi/12)"},
      {"cubic, A = 10: no coefficient line", 4, 9, 1, 2,
       "10\\sin(2t),\n$ \\\\[2pt] $ y= -\n(9+\\cos^2(2t))\\sin(2t)\n", R"( \pi/6)"},
      {"cubic, A = 2", 4, 1, 1, 2, "2\\sin(2t),\n$ \\\\[2pt] $ y= -\n0.2\n(9+\\cos^2(2t))\\sin(2t)\n",
       R"( \pi/6)"},
      {"exponent 2/4", 5, 1, 1, 1, "4e^{t/4}, \n$ \\\\[2pt] $ y= 4e^{t/4}(0.1e^{ t/2}-1)\n", "  2"},
      {"exponent 2/5", 5, 2, 1, 9, "5e^{t/5}, \n$ \\\\[2pt] $ y= 5e^{t/5}(0.1e^{2t/5}-1)\n", " 10"},
      {"A = B omega drops the first term", 6, 1, 1, 1, "1/(t +1),$ \\\\[2pt] $y=( -5t)/(t+1)^3\n",
       "0.1"},
      {"both terms", 6, 1, 1, 9, "2/(t +1),$ \\\\[2pt] $y=( 5-5t)/(t+1)^3\n", "0.9"},
      {"A after the instant", 9, 1, 1, 2,
       "\\frac1{2}\\left(\\frac{16}{\\sin(2t) +2}+1\\right),$ \\\\[2pt] $ y= 2\\sin(2t)\n",
       R"( \pi/6)"},
      {"negative exponents, the first hundredth", 11, 1, 1, 1,
       R"(3e^{-2t},$ \\[2pt] $y=9\sqrt{1-e^{-4t}})", "0.01"},
      {"strophoid", 18, 1, 1, 2, R"(\frac{2(t^2-1)}{1+t^2},$ \\[2pt] $y=\frac{2(t^2-1)t}{1+t^2})",
       "2"},
      {"catenary", 21, 1, 1, 3, R"(t,$ \\[2pt] $y=2(e^{t/4}+e^{-t/4}))", "3"},
      {"segment, retried with A + 1", 23, 4, 1, 1, R"(2\cos(14t),$ \\[2pt] $y=4\sin^2(7t))",
       R"( \pi/12)"},
      {"no such law", 24, 1, 1, 1, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Make has to run before TimeText is read on the next line, because it sets it.
    EXPECT_TEXT_EQ(c.text, Make(c.law, c.p2, c.p3, c.p4));
    EXPECT_EQ(TimeText.str(), c.time);
  }
  // Run again, since the table's last row has overwritten the globals. Here A = P2 + 2 = 6 gives
  // sin(2*6*pi/12) = sin(pi) = 0, so A becomes 7, where sin(7*pi/6) = -0.5.
  Make(23, 4, 1, 1);
  EXPECT_EQ(VariantParam2, 5);  // the retry stays for the rest of the variant
  EXPECT_EQ(LawA, 7);
}

// x(t) and y(t) of each law from its coefficients A, B, C, omega.
struct LawCurve {
  std::function<double(double)> x, y;
};

// Valid only right after Make, whose coefficients it reads. They are copied into the lambdas, so a
// later Make does not alter a curve already built.
LawCurve Curve(int law) {
  // Held as double, so that quotients such as a / 10 in law 4 cannot turn into integer division.
  const double a = LawA, b = LawB, c = LawC, w = LawOmega;
  using std::cos, std::exp, std::pow, std::sin, std::sqrt, std::tan;
  switch (law) {
    case 1: return {[=](double t) { return a * sin(w * t); }, [=](double t) { return b + c * cos(2 * w * t); }};
    case 2: return {[=](double t) { return a / (t + b); }, [=](double t) { return (t - w) / pow(t + b, 2); }};
    case 3: return {[=](double t) { return a * exp(2 * t) + b; }, [=](double t) { return exp(4 * t) / w; }};
    case 4: return {[=](double t) { return a * sin(w * t); },
                    [=](double t) { return -(a / 10) * (9 + pow(cos(w * t), 2)) * sin(w * t); }};
    case 5: return {[=](double t) { return a * exp(t / a); },
                    [=](double t) { return a * exp(t / a) * (0.1 * exp(2 * t / a) - 1); }};
    case 6: return {[=](double t) { return a / (t + b); },
                    [=](double t) { return c * (a - b * w - w * t) / pow(t + b, 3); }};
    case 7: return {[=](double t) { return (a / (pow(t, w) + 1) + 1) / b; }, [=](double t) { return pow(t, w); }};
    case 8: return {[=](double t) { return (a / (exp(w * t) + 1) + 1) / b; }, [=](double t) { return exp(w * t); }};
    case 9: return {[=](double t) { return (a / (sin(w * t) + 2) + 1) / b; }, [=](double t) { return c * sin(w * t); }};
    case 10: return {[=](double t) { return a * sin(w * t); }, [=](double t) { return b * cos(w * t) + c; }};
    // The root needs omega*t < 0, so omega is negative here, for example -2 in 3e^{-2t}.
    case 11: return {[=](double t) { return a * exp(w * t); }, [=](double t) { return b * sqrt(1 - exp(2 * w * t)); }};
    case 12: return {[=](double t) { return a * pow(t, w); }, [=](double t) { return b * sqrt(1 - pow(t, 2 * w)); }};
    case 13: return {[=](double t) { return 3 * a * t / (1 + pow(t, 3)); },
                     [=](double t) { return 3 * a * t * t / (1 + pow(t, 3)); }};
    case 14: return {[=](double t) { return cos(w * t) * (b + a * cos(w * t)); },
                     [=](double t) { return sin(w * t) * (b + a * cos(w * t)); }};
    case 15: return {[=](double t) { return a * (w * t - sin(w * t)); }, [=](double t) { return a * (1 - cos(w * t)); }};
    case 16: return {[=](double t) { return a * pow(cos(w * t), 3); }, [=](double t) { return a * pow(sin(w * t), 3); }};
    case 17: return {[=](double t) { return a + b * cos(t); }, [=](double t) { return a * tan(t) + b * sin(t); }};
    case 18: return {[=](double t) { return a * (t * t - 1) / (1 + t * t); },
                     [=](double t) { return a * (t * t - 1) * t / (1 + t * t); }};
    case 19: return {[=](double t) { return a * sin(b * t); }, [=](double t) { return a / (1 + pow(sin(b * t), 2)); }};
    case 20: return {[=](double t) { return a * cos(w * t) * (1 + cos(w * t)); },
                     [=](double t) { return a * sin(w * t) * (1 + cos(w * t)); }};
    case 21: return {[=](double t) { return t; }, [=](double t) { return (a / 2) * (exp(t / a) + exp(-t / a)); }};
    case 22: return {[=](double t) { return a * t * t / (1 + t * t); }, [=](double t) { return a * pow(t, 3) / (1 + t * t); }};
    // Law 23. With sin^2(at) = (1 - cos(2at))/2, y is linear in x, so the path is a straight
    // segment.
    default: return {[=](double t) { return w * cos(2 * a * t); }, [=](double t) { return b * pow(sin(a * t), 2); }};
  }
}

// Fourth-order central differences: first and second derivative. The step
// stays small against t, since law 11's root is singular at t = 0.
std::pair<double, double> Derivatives(const std::function<double(double)>& f, double t) {
  // For t = 0.01 the step is 0.0002 and the farthest sample lies at 0.0096, still on the positive
  // side.
  const double h = std::min(1e-3, t / 50);
  const double f2 = f(t + 2 * h), f1 = f(t + h), f0 = f(t), g1 = f(t - h), g2 = f(t - 2 * h);
  return {(-f2 + 8 * f1 - 8 * g1 + g2) / (12 * h),
          (-f2 + 16 * f1 - 30 * f0 + 16 * g1 - g2) / (12 * h * h)};
}

// The instant the statement prints, read back.
double PrintedInstant(const std::string& text) {
  // Instants come in two forms, a plain decimal or a fraction of pi.
  const std::size_t pi = text.find("\\pi/");
  if (pi == std::string::npos) return std::stod(text);
  const std::string num = text.substr(0, pi);
  // Blanks alone before \pi mean a factor of 1: " \pi/12" reads as pi/12, about 0.2618.
  const double n = num.find_first_not_of(' ') == std::string::npos ? 1 : std::stod(num);
  // Skips the four characters of "\pi/" to reach the denominator.
  return n * std::numbers::pi / std::stod(text.substr(pi + 4));
}

// Every law and every drawn (P2, P3, P4): 9200 laws in well under a second.
TEST_F(PlaneLawsTest, EveryLawAgreesWithCentralDifferences) {
  for (int law = 1; law <= 23; ++law) {
    for (int p2 = 1; p2 <= 10; ++p2) {
      for (int p3 = 1; p3 <= 4; ++p3) {
        for (int p4 = 1; p4 <= 10; ++p4) {
          SCOPED_TRACE(::testing::Message() << "law " << law << " P " << p2 << " " << p3 << " " << p4);
          Make(law, p2, p3, p4);
          const double t = MotionTime;
          // Ties the printed instant to the one used in the calculation; if they differ, the
          // comparisons below would concern another moment, so the test stops.
          ASSERT_NEAR(PrintedInstant(TimeText), t, 1e-12 * (1 + t));
          const LawCurve curve = Curve(law);
          const auto [vx, ax] = Derivatives(curve.x, t);
          const auto [vy, ay] = Derivatives(curve.y, t);
          EXPECT_NEAR(MotionVx, vx, 1e-6 * (1 + std::abs(vx)));
          EXPECT_NEAR(MotionVy, vy, 1e-6 * (1 + std::abs(vy)));
          EXPECT_NEAR(MotionAx, ax, 1e-5 * (1 + std::abs(ax)));
          EXPECT_NEAR(MotionAy, ay, 1e-5 * (1 + std::abs(ay)));

          // The motion lies in a plane, so the z parts are zeroed before speed and radius are
          // computed.
          MotionVz = MotionAz = 0;
          ASSERT_NO_THROW(ComputePointMotion());
          // A point almost at rest would leave the direction of motion, and with it the radius,
          // ill defined.
          EXPECT_GT(MotionSpeed, 1e-3);
          // The radius is v^3 divided by this cross product, which vanishes when velocity and
          // acceleration are parallel.
          const double cross = std::abs(vx * ay - vy * ax);
          if (law == 23) {
            // A segment: no curvature; the retry took A + 1 exactly when sin(2At1) vanished.
            EXPECT_EQ(MotionRadius, -1);
            // p2 + 2 is A before any retry, so the condition repeats the solver's decision from
            // the original parameter.
            EXPECT_EQ(VariantParam2 != p2, std::abs(std::sin(2 * (p2 + 2) * t)) < 1e-9);
            // One step must be enough; a second retry would show up here.
            EXPECT_LE(VariantParam2, p2 + 1);
          } else {
            const double v = std::hypot(vx, vy);
            // Relative bound, since the radii differ widely in size between the laws.
            EXPECT_NEAR(MotionRadius, v * v * v / cross, 1e-4 * MotionRadius);
          }
        }
      }
    }
  }
}

}  // namespace
