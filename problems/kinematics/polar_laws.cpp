// The 22 polar motion laws of the polar-coordinates problem ("Кинематика" tab, problem 4).
#include "problems/kinematics/polar_laws.h"

#include <cmath>
#include <cstdlib>
#include <numbers>
#include <string>

#include "problems/kinematics/point_motion.h"
#include "shell/bounded.h"
#include "shell/state.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

namespace {

constexpr double kPi = std::numbers::pi;

std::string S(int n) { return std::to_string(n); }

// A reduced numerator "1" prints as nothing before "t".
std::string BlankIfOne(const std::string& s) { return s == "1" ? " " : s; }

// Derivatives here are by time, while those of Radius are by the angle, so the time rate of the
// radius is drho * dphi.
struct Angle {
  double phi, dphi, ddphi;
};

struct Radius {
  double rho, drho, ddrho;
};

// phi = arccos(t/b), written with its line end; 0 < t < b.
Angle WriteArccosAngleLaw(int b, double t) {
  TexWriteLn(std::string(R"(,\ \ )") + PolarLineSeparator + R"(\varphi=\arccos(t/)" + S(b) + ")");
  const double g = b * b - t * t;
  // For positive t the arctangent equals arccos(t/b); t = 0 would divide by zero, and t = b would
  // make g zero. With b = 5 and t = 3, g = 16, phi = atan(4/3) = arccos(0.6), dphi = -1/4 and
  // ddphi = -3/64.
  return {std::atan(b * std::sqrt(1 - (t / b) * (t / b)) / t), -1 / std::sqrt(g),
          -t / (g * std::sqrt(g))};
}

// p/D with its line end, then phi = arccos(t/b).
Angle WriteConicLawArccos(double p, const std::string& denominator, int b, double t) {
  TexWriteLn(FmtReal(p) + "/" + denominator);
  return WriteArccosAngleLaw(b, t);
}

// rho = p/(1 + e cos(t/b)), phi = t/b.
Angle WriteConicLawLinear(int p, const std::string& eccentricity, int b, double t) {
  TexWriteLn(R"(\frc{)" + S(p) + "}{1+" + eccentricity + R"(\cos(t/)" + S(b) + R"()},\ \)" +
             PolarLineSeparator + R"( \varphi=\frc{t}{)" + S(b) + "}");
  // Because t is a double, t / b keeps its fraction although b is an int.
  return {t / b, 1.0 / b, 0};
}

Angle Exponential(double t, int T) {
  const double phi = std::exp(t / T);
  return {phi, phi / T, phi / (T * T)};
}

Angle CosineSquared(double t, int T) {
  const double k = kPi / T, u = k * t;
  // Uses d/dt cos^2(u) = -k sin(2u), which is differentiated once more for the last entry.
  return {std::cos(u) * std::cos(u), -k * std::sin(2 * u), -2 * k * k * std::cos(2 * u)};
}

// Raises a linear function of t to the power n, where slope is the time derivative of base, so
// each differentiation brings out one more factor slope. For (t/4)^2 at t = 2 the base is 0.5 and
// the slope 0.25, giving 0.25, 0.25 and 0.125.
Angle Power(double base, double slope, int n) {
  return {std::pow(base, n), n * slope * std::pow(base, n - 1),
          n * (n - 1) * slope * slope * std::pow(base, n - 2)};
}

Angle Linear(double t, int T) { return {t / T, 1.0 / T, 0}; }

// rho = p/(1 + e cos(phi)) with derivatives by phi. The second one is already simplified using
// cos^2 + 2 sin^2 = 1 + sin^2. The denominator d must not be zero, which for e >= 1 excludes the
// angle where cos(phi) = -1/e.
Radius Conic(double p, double e, double phi) {
  const double s = std::sin(phi), c = std::cos(phi), d = 1 + e * c;
  return {p / d, p * e * s / (d * d), p * e * (c + e * (1 + s * s)) / (d * d * d)};
}

// sec(phi) and its two derivatives, the building block of laws 8, 11..14.
Radius Secant(double phi) {
  const double s = std::sin(phi), c = std::cos(phi);
  return {1 / c, s / (c * c), (1 + s * s) / (c * c * c)};
}

}  // namespace

// Each law derives small integers from the parameters, writes its formula from them, fills g with
// the angle and its time derivatives, and only then computes r from g.phi. The printed text and
// the numbers share the same integers, so a change to one has to be carried into the other.
void MakePolarLaw(PolarLawValues& values) {
  const int p1 = VariantParam1, p2 = VariantParam2, p3 = VariantParam3, p4 = VariantParam4;
  const double t = MotionTime;
  const std::string sep = PolarLineSeparator;
  BoundedString<25> coef;
  Angle g{};
  Radius r{};
  switch (p1) {
    case 1: {
      const int k = p2 + p3 + p4, T = p2 + p4 + 1;
      CurveName = "Архимедова спираль";
      TexWrite(S(k) + "e^{t/" + S(T) + R"(},\ \ )" + sep + R"(\varphi= e^{t/)" + S(T) + "}");
      g = Exponential(t, T);
      r = {k * g.phi, double(k), 0};
      break;
    }
    case 2: {
      // At t = T/2 the point would rest at the pole, where the tangent is
      // undefined; the next period keeps it off the pole.
      int T = p2 + p4 + 2;
      // With p2 = 1 and p4 = 3, T starts at 6 = 2 * p4 and becomes 7. The test takes p4 as the
      // instant, so it matches the rest at the pole only while MotionTime equals p4.
      if (2 * p4 == T) ++T;
      const int k = p3 + p4 + 4;
      CurveName = "Архимедова спираль";
      TexWrite(S(k) + R"(\cos^2(\pi t/)" + S(T) + R"(),\ \)" + sep + R"( \varphi= \cos^2(\pi t/)" +
               S(T) + ")");
      g = CosineSquared(t, T);
      r = {k * g.phi, double(k), 0};
      break;
    }
    case 3: {
      const int k = p3 + p4 + 4, n = p2 + 1, b = p4 + 1;
      CurveName = "Архимедова спираль";
      TexWrite(S(k) + "(t/" + S(b) + ")^" + S(n) + R"(,\ \)" + sep + R"( \varphi= (t/)" + S(b) +
               ")^" + S(n));
      g = Power(t / b, 1.0 / b, n);
      r = {k * g.phi, double(k), 0};
      break;
    }
    case 4:
    case 5:
    case 6: {
      CurveName = "Гиперболическая спираль";
      int k = 0;
      if (p1 == 4) {
        k = p2 + p3 + p4;
        const int T = p2 + p4 + 1;
        TexWrite(S(k) + "e^{-t/" + S(T) + R"(},\ \)" + sep + R"( \varphi= e^{t/)" + S(T) + "}");
        g = Exponential(t, T);
      } else if (p1 == 5) {
        k = p3 + 1;
        // For t = p4 the argument pi t/T stays below pi/3, so the cosine exceeds 1/2 and the
        // division by phi is well defined.
        const int T = 3 * p4 + p2;
        // k + k tg^2(x) equals k/cos^2(x), which is k/phi in another form.
        TexWrite(S(k) + "+" + S(k) + R"(\mbox{tg}^2(\pi t/)" + S(T) + R"(),\ \)" + sep +
                 R"( \varphi= \cos^2(\pi t/)" + S(T) + ")");
        g = CosineSquared(t, T);
      } else {
        k = std::abs(p3 - p2) + 3;
        const int n = p2 + 1, b = 2 * p4;
        TexWrite(S(k) + "(t/" + S(b) + "+0.5)^{-" + S(n) + R"(},\ \)" + sep + R"( \varphi= (t/)" +
                 S(b) + "+0.5)^" + S(n));
        g = Power(t / b + 0.5, 1.0 / b, n);
      }
      // The three laws print rho differently, but in each of them rho * phi = k, so one set of
      // derivatives serves them all. It needs a nonzero phi.
      r = {k / g.phi, -k / (g.phi * g.phi), 2 * k / (g.phi * g.phi * g.phi)};
      break;
    }
    case 7: {
      const int k = p3 + 1, m = p2 + p4;
      CurveName = "Логарифмическая спираль";
      // Substituting phi = t/p2 into k e^{phi/m} gives the printed exponent t/(m p2): p2 = 2 and
      // p4 = 3 make m = 5 and print e^{t/10}. A divisor of 1 in phi is left out.
      TexWrite(S(k) + "e^{t/" + S(m * p2) + R"(},\ \)" + sep + R"( \varphi= t)" +
               (p2 == 1 ? std::string(" ") : "/" + S(p2)));
      g = Linear(t, p2);
      const double rho = k * std::exp(g.phi / m);
      r = {rho, rho / m, rho / (m * m)};
      break;
    }
    case 8: {
      const int a = p3, b = p2 + p4;
      CurveName = "Конхоида Никомеда";
      // Since cos(phi) = t/b, the term a/cos(phi) becomes ab/t; a = 2 and b = 5 print 10/t+5.
      TexWrite(S(a * b) + "/t+" + S(b));
      g = WriteArccosAngleLaw(b, t);
      const Radius sec = Secant(g.phi);
      r = {a * sec.rho + b, a * sec.drho, a * sec.ddrho};
      break;
    }
    case 9:
    case 10: {
      const int a = p3 + 1, b = p1 == 9 ? p2 + p4 : p3 + p2;
      // rho = a cos(phi) + b is a cardioid exactly when a = b. In law 10 that happens for p2 = 1;
      // in law 9 for p3 + 1 = p2 + p4.
      CurveName = a == b ? "Кардиоида" : "Улитка Паскаля";
      if (p1 == 9) {
        FracTimeText(a, b, coef);
        TexWrite(coef + "+" + S(b));
        g = WriteArccosAngleLaw(b, t);
      } else {
        const int T = p2 + p4;
        TexWrite(S(a) + R"(\cos(t/)" + S(T) + ")+" + S(b) + R"(,\ \)" + sep + R"( \varphi=t/)" +
                 S(T));
        g = Linear(t, T);
      }
      r = {a * std::cos(g.phi) + b, -a * std::sin(g.phi), -a * std::cos(g.phi)};
      break;
    }
    case 11:
    case 12: {
      // a sin^2(phi)/cos(phi) = a (sec(phi) - cos(phi))
      int a = 0;
      const int b = p2 + p4 + 1;
      CurveName = "Циссоида";
      if (p1 == 11) {
        a = std::abs(p3 - p2) + 2;
        // With cos(phi) = t/b, a (sec(phi) - cos(phi)) = a (b/t - t/b), which is the printed ab (1
        // - (t/b)^2)/t.
        TexWrite(S(a * b) + "(1-(t/" + S(b) + ")^2)/t ");
        g = WriteArccosAngleLaw(b, t);
      } else {
        a = p3 + 10;
        TexWrite(R"(\frc{)" + S(a) + R"(\sin^2(t/)" + S(b) + R"()}{\cos(t/)" + S(b) + R"()},\ \)" +
                 sep + R"( \varphi=\frc{t}{)" + S(b) + "}");
        g = Linear(t, b);
      }
      const Radius sec = Secant(g.phi);
      const double c = std::cos(g.phi), s = std::sin(g.phi);
      r = {a * (sec.rho - c), a * (sec.drho + s), a * (sec.ddrho + c)};
      break;
    }
    case 13:
    case 14: {
      // a cos(2 phi)/cos(phi) = a (2 cos(phi) - sec(phi)), with the sign -1 for law 13
      int a = 0, sign = 1;
      const int b = p2 + p4 + 1;
      CurveName = "Строфоида";
      if (p1 == 13) {
        a = p3 + 10;
        sign = -1;
        // The double angle 2t/b is printed in lowest terms. For b = 4 the fraction 2/4 becomes 1/2
        // and the blank numerator leaves t/2. FracNumText and FracDenText are shared state, so
        // they are read before another reduction can replace them.
        ReduceFraction(2, b);
        TexWrite(R"(-\frc{)" + S(a) + R"(\cos()" + BlankIfOne(FracNumText) + "t/" + FracDenText +
                 R"()}{\cos(t/)" + S(b) + R"()},\)" + sep + R"( \ \varphi=\frc{t}{)" + S(b) + "}");
        g = Linear(t, b);
      } else {
        a = std::abs(p3 - p2) + 1;
        // With cos(phi) = t/b, the curve a (2 cos(phi) - sec(phi)) turns into (2a/b) t - ab/t.
        FracCoefText(2 * a, b, coef);
        TexWriteLn(coef + R"(t-\frc{)" + FmtReal(a * b) + "}{t}");
        g = WriteArccosAngleLaw(b, t);
      }
      const Radius sec = Secant(g.phi);
      const double c = std::cos(g.phi), s = std::sin(g.phi);
      const double k = sign * a;
      r = {k * (2 * c - sec.rho), k * (-2 * s - sec.drho), k * (-2 * c - sec.ddrho)};
      break;
    }
    case 15:
    case 16:
    case 17:
    case 18:
    case 19:
    case 20: {
      // Laws 15..17 use phi = arccos(t/b), which turns e cos(phi) into e t/b, and laws 18..20
      // repeat the same three conics with phi = t/b.
      const int conic = p1 <= 17 ? p1 : p1 - 3;  // 15 hyperbola, 16 parabola, 17 ellipse
      const int p = p3 + 20;
      int b = 0;
      double e = 0;
      if (conic == 15) {
        e = p2 + 1, b = p4 + 1;
        CurveName = "Гипербола";
      } else if (conic == 16) {
        e = 1, b = p2 + p4;
        CurveName = "Парабола";
      } else {
        // For p2 from 1 to 4 the eccentricity runs from 0.2 to 0.8, below the 1 at which the curve
        // would stop being an ellipse.
        e = 0.2 * p2, b = p2 + p4;
        CurveName = "Эллипс";
      }
      if (p1 == 15) {
        FracCoefText(p2 + 1, b, coef);
        g = WriteConicLawArccos(p, "(1+" + coef + "t)", b, t);
      } else if (p1 == 16) {
        g = WriteConicLawArccos(p, "(1+t/" + S(b) + ")", b, t);
      } else if (p1 == 17) {
        // The coefficient 0.2 p2/b is written as 2 p2/(10 b) so that it can be reduced in
        // integers: p2 = 1 and b = 5 give 2/50 = 1/25, printed as t/25.
        ReduceFraction(2 * p2, 10 * b);
        g = WriteConicLawArccos(p, "(1+" + BlankIfOne(FracNumText) + "t/" + FracDenText + ")", b,
                                t);
      } else if (p1 == 18) {
        g = WriteConicLawLinear(p, Str(e, 3, 0), b, t);
      } else if (p1 == 19) {
        // A parabola has e = 1, so a blank stands where the factor before the cosine would be.
        g = WriteConicLawLinear(p, " ", b, t);
      } else {
        g = WriteConicLawLinear(p, Str(e, 3, 1), b, t);
      }
      r = Conic(p, e, g.phi);
      break;
    }
    case 21:
    case 22: {
      // Laws 21 and 22 exchange the roles of p3 and p4 between the factor and the divisor.
      const int k = p1 == 21 ? p3 + 1 : p4 + 1, T = p1 == 21 ? p4 + 1 : p3 + 1;
      CurveName = " ";
      TexWriteLn(" " + FmtReal(k) + (p1 == 21 ? R"(t\cos(t/)" : R"(t\sin(t/)") + FmtReal(T) + ")");
      TexWriteLn(", " + sep + R"(\varphi=t)");
      g = {t, 1, 0};
      const double u = g.phi / T, c = std::cos(u), s = std::sin(u);
      if (p1 == 21) {
        // Product rule on k phi cos(phi/T): each derivative of the cosine brings a factor 1/T, and
        // the two equal cross terms add up to -2k sin(u)/T.
        r = {k * g.phi * c, k * c - k * g.phi * s / T, -2.0 * k * s / T - k * g.phi * c / (T * T)};
      } else {
        r = {k * g.phi * s, k * s + k * g.phi * c / T, 2.0 * k * c / T - k * g.phi * s / (T * T)};
      }
      break;
    }
    default:
      return;
  }
  values = {g.phi, g.dphi, g.ddphi, r.rho, r.drho, r.ddrho};
}
