// The 23 plane motion laws of the plane-trajectory problem ("Кинематика" tab, problem 1).
#include "problems/kinematics/plane_laws.h"

#include <cmath>
#include <string>

#include "problems/kinematics/point_motion.h"
#include "shell/state.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

namespace {

// Chooses one of 23 parametric motions, computes its velocity and acceleration at a given instant
// and writes its formula. MakePlaneLaw dispatches on VariantParam1; the chosen law derives its
// coefficients from the other parameters, fixes the instant, stores the derivatives through
// SetMotion and prints a TeX fragment that starts and ends inside an open math formula. Results
// pass to the caller through shared globals: the Law coefficients, MotionTime, TimeText and the
// Motion components. The instant has to be fixed before the derivatives, which are evaluated at
// it.
std::string S(int n) { return std::to_string(n); }

void SetMotion(double vx, double vy, double ax, double ay) {
  MotionVx = vx;
  MotionVy = vy;
  MotionAx = ax;
  MotionAy = ay;
}

// The angle instant t1 = k pi / (6 omega); returns t1.
double AngleInstant(int omega) {
  // SetAngleInstant takes no argument, so the frequency has to be in LawOmega before the call.
  // Laws that use this helper therefore do not set LawOmega themselves.
  LawOmega = omega;
  SetAngleInstant();
  return MotionTime;
}

// A decimal instant. The instants are whole hundredths, and the number
// format would print the smallest, 0.01, as "0": the statement must give the
// instant the answers are computed at.
double DecimalInstant(double t) {
  MotionTime = t;
  std::string text = FmtReal2(t);
  if (text == "0") text = Str(t, 1, 2);
  TimeText = text;
  return t;
}

double IntegerInstant(int p) {
  MotionTime = p;
  TimeText = S(p);
  return p;
}

// Derivatives of f = (a/(w + 1) + 1)/b from w, w', w'' (laws 7, 8 and 9, where
// the shift is 1 or 2).
struct Derivs {
  double d1, d2;
};
// Chain rule with g = w + shift; the constant 1/b drops out. g must not be 0, which holds in the
// callers: powers and exponentials are positive with shift 1, and a sine with shift 2 gives at
// least 1.
Derivs ShiftedReciprocal(double a, double b, double shift, double w, double w1, double w2) {
  const double g = w + shift;
  return {-a * w1 / (b * g * g), -(a / b) * (w2 / (g * g) - 2 * w1 * w1 / (g * g * g))};
}

// Derivatives of b sqrt(g) from g, g', g''.
Derivs ScaledRoot(double b, double g, double g1, double g2) {
  // g must be strictly positive, since both derivatives divide by its root. Laws 11 and 12 ensure
  // this by keeping the term subtracted from 1 below 1.
  const double r = std::sqrt(g);
  return {b * g1 / (2 * r), b * (g2 / (2 * r) - g1 * g1 / (4 * g * r))};
}

// The path is a parabola, because cos 2u = 1 - 2 sin^2 u. The double frequency brings the factor 2
// into vy and 4 into ay.
void Law1(int p2, int p3) {
  const int a = p2 + 1, b = p2 + 2, c = p3 + 2, w = p3 + 1;
  LawA = a, LawB = b, LawC = c;
  const double u = w * AngleInstant(w);
  SetMotion(a * w * std::cos(u), -2.0 * c * w * std::sin(2 * u), -a * w * w * std::sin(u),
            -4.0 * c * w * w * std::cos(2 * u));
  TexWrite(S(a) + R"(\sin()" + S(w) + R"(t),$ \\[2pt]$ y =)" + S(b) + " +" + S(c) + R"(\cos()" +
           S(2 * w) + "t)");
}

void Law2(int p2, int p3, int p4) {
  const int b = p2;
  const double t = IntegerInstant(p4);
  const double s = t + b;
  // a and w are rounded to whole hundreds, and the + 1 inside keeps them at 100 or more. P2 = P3 =
  // 1, t = 2: s = 3, both come out as 100, so vx = -100/9 = -11.1 and vy = (1 + 200 - 2)/27 =
  // 7.37.
  const int a = static_cast<int>(100 * Round(0.005 * s * s * (p3 + b - 1) + 1));
  const int w = static_cast<int>(100 * Round(0.01 * (s * s * s * (p4 + b) / 6 - b) + 1));
  LawA = a, LawB = b, LawOmega = w;
  SetMotion(-a / (s * s), (b + 2.0 * w - t) / (s * s * s), 2.0 * a / (s * s * s),
            -(4.0 * b + 6.0 * w - 2 * t) / (s * s * s * s));
  TexWrite(S(a) + "/(t +" + S(b) + R"(),$ \\[2pt] $ y=(t-)" + S(w) + ")/(t+" + S(b) + ")^2");
}

void Law3(int p2, int p3, int p4) {
  const int a = p2 + 1, b = p2 + 2, w = p3 + 1;
  LawA = a, LawB = b, LawOmega = w;
  const double t = DecimalInstant(0.1 * p4);
  const double e2 = std::exp(2 * t), e4 = std::exp(4 * t);
  // With e2 = (x - b)/a the path is the parabola y = (x - b)^2 / (a^2 w); e4 is the square of e2.
  SetMotion(2 * a * e2, 4 * e4 / w, 4 * a * e2, 16 * e4 / w);
  TexWrite(S(a) + "e^{2t}+" + S(b) + R"(,$\\[2pt]$ y=e^{4t}/)" + S(w));
}

// Along the curve y = x^3/(10 A^2) - x.
void Law4(int p2, int p3) {
  const int a = p2 + 1, w = p3 + 1;
  LawA = a, LawOmega = w;
  const double u = w * AngleInstant(w);
  const double s = std::sin(u), c = std::cos(u);
  // Putting x = a sin u into the cubic gives y = -(a/10)(9 + cos^2 u) sin u, the form printed
  // below. Its derivative collects to -(a/10) w (7c + 3c^3), which is the vy used here.
  SetMotion(a * w * c, -(a / 10.0) * w * (7 * c + 3 * c * c * c), -a * w * w * s,
            (a / 10.0) * w * w * s * (7 + 9 * c * c));
  TexWriteLn(S(a) + R"(\sin()" + S(w) + "t),");
  WriteLawBreak();
  TexWriteLn("-");
  // At a = 10 the factor a/10 is 1 and is not printed; a = 2 prints 0.2.
  if (a != 10) TexWriteLn(Str(a / 10.0, 3, 1));
  TexWriteLn(R"((9+\cos^2()" + S(w) + R"(t))\sin()" + S(w) + "t)");
}

// Along the same cubic as law 4, with an exponential parameter.
void Law5(int p2, int p3, int p4) {
  const int a = p2 + p3 + 2;
  LawA = a;
  const int t1 = p4 + 1;
  MotionTime = t1;
  TimeText = Str(static_cast<double>(t1), 3, 0);
  const double e = std::exp(t1 / static_cast<double>(a));
  // Here e stands for e^(t/a), and y = a(0.1 e^3 - e). The factor a cancels the 1/a of the first
  // differentiation, so a divides only the accelerations.
  SetMotion(e, 0.3 * e * e * e - e, e / a, (0.9 * e * e * e - e) / a);
  // Reduces the exponent 2t/a for printing. a = 4 gives 1/2, and the numerator 1 is blanked to
  // leave t/2; a = 5 leaves 2t/5.
  ReduceFraction(2, a);
  const std::string num = FracNumText == "1" ? " " : FracNumText.str();
  const std::string den = FracDenText == "1" ? " " : "/" + FracDenText.str();
  TexWriteLn(S(a) + "e^{t/" + S(a) + "}, ");
  WriteLawBreak();
  TexWriteLn(S(a) + "e^{t/" + S(a) + "}(0.1e^{" + num + "t" + den + "}-1)");
}

// Along y = C x^2 (x - omega)/A^2.
void Law6(int p2, int p3, int p4) {
  const int b = p3, c = 5 * p3, w = p2;
  const double t = DecimalInstant(0.1 * p4);
  // Makes x = a/(t + b) close to w at the instant, so the point is near the place where the cubic
  // crosses the x axis.
  const int a = static_cast<int>(Round((t + b) * w));
  LawA = a, LawB = b, LawC = c, LawOmega = w;
  const double s = t + b;
  SetMotion(-a / (s * s), c * (-3.0 * a / std::pow(s, 4) + 2.0 * w / std::pow(s, 3)),
            2.0 * a / (s * s * s), c * (12.0 * a / std::pow(s, 5) - 6.0 * w / std::pow(s, 4)));
  std::string text = S(a) + "/(t +" + S(b) + R"(),$ \\[2pt] $y=( )";
  // The numerator's constant term is dropped when it is zero. P3 = 2, P2 = 3, t = 0.1: a = 6 = b
  // w, leaving -30t; at t = 0.3, a = 7 and the text is 10-30t.
  if (b * w != a) text += S((a - b * w) * c);
  TexWriteLn(text + "-" + S(w * c) + "t)/(t+" + S(b) + ")^3");
}

void Law7(int p2, int p3, int p4) {
  const int b = p2 + 1, w = p3 + 1;
  const double t = DecimalInstant(1 + 0.1 * p4);
  const double tw = std::pow(t, w);
  // Sizes a so that |vx| is about twice vy, in whole tens. P2 = P3 = 1, t = 1.5: b = 2, t^2 + 1 =
  // 3.25, a = 40, so vx = -5.68 against vy = 3.
  const int a = static_cast<int>(10 * Round(0.2 * b * (tw + 1) * (tw + 1)));
  LawA = a, LawB = b, LawOmega = w;
  const double w1 = w * std::pow(t, w - 1), w2 = w * (w - 1.0) * std::pow(t, w - 2);
  const Derivs x = ShiftedReciprocal(a, b, 1, tw, w1, w2);
  SetMotion(x.d1, w1, x.d2, w2);
  TexWriteLn(R"(\frac1{)" + S(b) + "}(" + S(a) + "/(t^" + S(w) + " +1)+1 )" +
             R"(,$ \\[2pt] $y=t^)" + S(w));
}

void Law8(int p2, int p3, int p4) {
  const int b = p2 + 1, w = p3 + 1, a = b * w;
  LawA = a, LawB = b, LawOmega = w;
  const double t = DecimalInstant(0.01 * p4);
  const double e = std::exp(w * t);
  // For w(t) = e^(wt) each differentiation brings down one more factor w, so the three arguments
  // are e, we and w^2 e. The same values serve as y and its derivatives.
  const Derivs x = ShiftedReciprocal(a, b, 1, e, w * e, w * w * e);
  SetMotion(x.d1, w * e, x.d2, w * w * e);
  TexWriteLn(R"(\frac1{)" + S(b) + "}(" + S(a) + "/(e^{" + S(w) + "t} +1)+1)" +
             R"(,$ \\[2pt] $y=e^{)" + S(w) + "t}");
}

void Law9(int p2, int p3) {
  const int b = p2 + 1, c = b, w = p3 + 1;
  const double u = w * AngleInstant(w);
  const double s = std::sin(u), co = std::cos(u);
  // With a near b(s + 2)^2 the fraction's slope is near -1, so vx is about -w cos u. The instant
  // must be known first, because a depends on the sine there.
  const int a = static_cast<int>(Round((s + 2) * (s + 2) * b));
  LawA = a, LawB = b, LawC = c;
  const Derivs x = ShiftedReciprocal(a, b, 2, s, w * co, -w * w * s);
  SetMotion(x.d1, c * w * co, x.d2, -c * w * w * s);
  TexWrite(R"(\frac1{)" + S(b) + R"(}\left(\frac{)" + S(a) + R"(}{\sin()" + S(w) +
           R"(t) +2}+1\right),)");
  WriteLawBreak();
  TexWriteLn(S(c) + R"(\sin()" + S(w) + "t)");
}

void Law10(int p2, int p3) {
  const int a = p2 + 1, b = 2 * p2 + 1, c = p2 + 2, w = p3 + 1;
  LawA = a, LawB = b, LawC = c;
  const double u = w * AngleInstant(w);
  // An ellipse centred at (0, c) with half-axes a and b; c shifts the path without entering a
  // derivative.
  SetMotion(a * w * std::cos(u), -b * w * std::sin(u), -a * w * w * std::sin(u),
            -b * w * w * std::cos(u));
  TexWrite(S(a) + R"(\sin()" + S(w) + R"(t),$ \\[2pt] $y=)" + S(b) + R"(\cos()" + S(w) + "t)+" +
           S(c));
}

void Law11(int p2, int p3, int p4) {
  // w is negative, so for t > 0 the exponential is below 1 and the root is real. S(w) prints the
  // minus sign itself, so the text adds none.
  const int a = p2 + 2, b = 3 * a, w = -(p3 + 1);
  LawA = a, LawB = b, LawOmega = w;
  const double t = DecimalInstant(0.01 * p4);
  const double e = std::exp(w * t);
  const Derivs y = ScaledRoot(b, 1 - e * e, -2.0 * w * e * e, -4.0 * w * w * e * e);
  SetMotion(a * w * e, y.d1, a * w * w * e, y.d2);
  TexWrite(S(a) + "e^{" + S(w) + R"(t},$ \\[2pt] $y=)" + S(b) + R"(\sqrt{1-e^{)" + S(2 * w) +
           "t}}");
}

void Law12(int p2, int p3, int p4) {
  const int a = p2 + 1, b = p2 + 2, w = p3 + 1;
  LawA = a, LawB = b, LawOmega = w;
  // t must stay below 1, or 1 - t^(2w) is no longer positive; this holds while P4 is below 20. The
  // path is the ellipse with half-axes a and b, as in law 11.
  const double t = DecimalInstant(0.8 + 0.01 * p4);
  const double g1 = -2.0 * w * std::pow(t, 2 * w - 1);
  const double g2 = -2.0 * w * (2 * w - 1) * std::pow(t, 2 * w - 2);
  const Derivs y = ScaledRoot(b, 1 - std::pow(t, 2 * w), g1, g2);
  SetMotion(a * w * std::pow(t, w - 1), y.d1, a * w * (w - 1.0) * std::pow(t, w - 2), y.d2);
  TexWrite(S(a) + "t^" + S(w) + R"(,$ \\[2pt] $y=)" + S(b) + R"(\sqrt{1-t^{)" + S(2 * w) + "}}");
}

// The folium of Descartes.
void Law13(int p2, int p3, int p4) {
  const int a = p2 + p3;
  LawA = a;
  const double t = DecimalInstant(0.1 * p4);
  const double t3 = t * t * t, d = 1 + t3;
  SetMotion(3.0 * a * (1 - 2 * t3) / (d * d), 3.0 * a * (2 * t - t3 * t) / (d * d),
            -18.0 * a * t * t * (2 - t3) / (d * d * d), 6.0 * a * (1 - 7 * t3 + t3 * t3) / (d * d * d));
  TexWrite(S(3 * a) + R"(t/(1+t^3), $ \\[2pt])" + " $y=" + S(3 * a) + "t^2/(1+t^3)");
}

// The limacon.
void Law14(int p2, int p3) {
  const int a = p2 + 1, b = p2 + 2, w = p3 + 1;
  LawA = a, LawB = b;
  const double u = w * AngleInstant(w);
  const double s = std::sin(u), c = std::cos(u), s2 = std::sin(2 * u), c2 = std::cos(2 * u);
  // The products are differentiated in double-angle form: cos u (b + a cos u) = b cos u + (a cos
  // 2u + a)/2, whose time derivative is w(-b sin u - a sin 2u).
  SetMotion(w * (-b * s - a * s2), w * (b * c + a * c2), w * w * (-b * c - 2 * a * c2),
            w * w * (-b * s - 2 * a * s2));
  const std::string wt = S(w) + "t)";
  TexWrite(R"(\cos()" + wt + "(" + S(b) + "+" + S(a) + R"(\cos()" + wt + "),");
  WriteLawBreak();
  TexWrite(R"(\sin()" + wt + "(" + S(b) + "+" + S(a) + R"(\cos()" + wt + ")");
}

// The cycloid.
void Law15(int p2, int p3) {
  const int a = p2 + 1, w = p3 + 1;
  LawA = a;
  const double u = w * AngleInstant(w);
  const double s = std::sin(u), c = std::cos(u);
  // x = a(u - sin u) and y = a(1 - cos u) with u = wt, so vx = a w (1 - c) cannot be negative.
  SetMotion(a * w * (1 - c), a * w * s, a * w * w * s, a * w * w * c);
  TexWrite(S(a) + "(" + S(w) + R"(t-\sin()" + S(w) + "t)),");
  WriteLawBreak();
  TexWrite(S(a) + R"((1- \cos()" + S(w) + "t))");
}

// The astroid.
void Law16(int p2, int p3) {
  const int a = p2 + 1, w = p3 + 1;
  LawA = a;
  const double u = w * AngleInstant(w);
  const double s = std::sin(u), c = std::cos(u);
  SetMotion(-3.0 * a * w * c * c * s, 3.0 * a * w * s * s * c,
            3.0 * a * w * w * c * (2 * s * s - c * c), 3.0 * a * w * w * s * (2 * c * c - s * s));
  TexWrite(S(a) + R"(\cos^3()" + S(w) + R"(t),$ \\[2pt] $y=)" + S(a) + R"(\sin^3()" + S(w) + "t)");
}

// The conchoid; omega sets only the instant.
void Law17(int p2, int p3) {
  const int a = p2 + 1, b = p3 + 2;
  LawA = a, LawB = b;
  const double t = AngleInstant(p3 + 1);
  // The cosine is a divisor here, so t1 must not reach pi/2. In t1 = k pi/(6 omega) this means k
  // below 3 omega.
  const double s = std::sin(t), c = std::cos(t), sec2 = 1 / (c * c);
  SetMotion(-b * s, a * sec2 + b * c, -b * c, 2 * a * sec2 * s / c - b * s);
  TexWrite(S(a) + "+" + S(b) + R"(\cos(t),$ \\[2pt] $y=)" + S(a) + R"(\mbox{tg }(t)+)" + S(b) +
           R"(\sin t)");
}

// The strophoid: x = A(1 - 2/(1+t^2)), y = t x.
void Law18(int p2, int p4) {
  const int a = p2 + 1;
  LawA = a;
  const double t = IntegerInstant(p4);
  const double q = 1 + t * t;
  const double x = a * (t * t - 1) / q, x1 = 4.0 * a * t / (q * q),
               x2 = 4.0 * a * (1 - 3 * t * t) / (q * q * q);
  // y = t x gives y' = x + t x' and y'' = 2x' + t x''. For a = 2, t = 1: x = 0, x' = 2, x'' = -2,
  // so vy = 2 and ay = 4 - 2 = 2. Law 22 uses the same two formulas.
  SetMotion(x1, x + t * x1, x2, 2 * x1 + t * x2);
  TexWrite(R"(\frac{)" + S(a) + R"((t^2-1)}{1+t^2},$ \\[2pt] $y=\frac{)" + S(a) +
           "(t^2-1)t}{1+t^2}");
}

// The witch-like curve: its frequency is P4 + 1 as drawn, the instant's P3 + 3.
void Law19(int p2, int p3, int p4) {
  const int a = p2 + 1, b = p4 + 1;
  LawA = a, LawB = b;
  // The curve's frequency b multiplies an instant built from another frequency, so both must be
  // kept apart; the derivatives take their factors from b.
  const double u = b * AngleInstant(p3 + 3);
  const double s = std::sin(u), c = std::cos(u), s2 = std::sin(2 * u), c2 = std::cos(2 * u);
  const double q = 1 + s * s;
  SetMotion(a * b * c, -a * b * s2 / (q * q), -a * b * b * s,
            -a * b * b * (2 * c2 / (q * q) - 2 * s2 * s2 / (q * q * q)));
  TexWrite(S(a) + R"(\sin()" + S(b) + R"(t),$ \\[2pt] $y=\frac{)" + S(a) + R"(}{1+\sin^2()" + S(b) +
           "t)}");
}

// The cardioid: omega is P4 + 1 as drawn, before the instant remaps P4.
void Law20(int p2, int p4) {
  const int a = p2 + 2, w = p4 + 1;
  LawA = a;
  const double u = w * AngleInstant(w);
  const double s = std::sin(u), c = std::cos(u), s2 = std::sin(2 * u), c2 = std::cos(2 * u);
  // The limacon formulas of law 14 with both coefficients equal to a, which is why a can be taken
  // out as a common factor.
  SetMotion(-a * w * (s + s2), a * w * (c + c2), -a * w * w * (c + 2 * c2),
            -a * w * w * (s + 2 * s2));
  const std::string wt = S(w) + "t)";
  TexWrite(S(a) + R"(\cos()" + wt + R"((1+\cos()" + wt + R"(),$ \\[2pt] $y=)" + S(a) + R"(\sin()" +
           wt + R"((1+\cos()" + wt + ")");
}

// The catenary.
void Law21(int p2, int p4) {
  // A multiple of 4, so a / 2 in the text is an exact integer division. The printed sum equals a
  // cosh(t/a), whose derivative is sinh(t/a).
  const int a = 4 * p2;
  LawA = a;
  const double t = IntegerInstant(p4);
  SetMotion(1, std::sinh(t / a), 0, std::cosh(t / a) / a);
  TexWrite(R"(t,$ \\[2pt] $y=)" + S(a / 2) + "(e^{t/" + S(a) + "}+e^{-t/" + S(a) + "})");
}

// The cissoid: x = A(1 - 1/(1+t^2)), y = t x.
void Law22(int p2, int p4) {
  const int a = p2 + 1;
  LawA = a;
  const double t = IntegerInstant(p4);
  const double q = 1 + t * t;
  const double x = a * t * t / q, x1 = 2.0 * a * t / (q * q),
               x2 = 2.0 * a * (1 - 3 * t * t) / (q * q * q);
  SetMotion(x1, x + t * x1, x2, 2 * x1 + t * x2);
  TexWrite(S(a) + R"(t^2/(1+t^2),$ \\[2pt] $y=)" + S(a) + "t^3/(1+t^2)");
}

// A straight segment run to and fro: both velocity components are multiples
// of sin(2At1), which vanishes exactly when A k is a multiple of 3 omega
// (t1 = k pi/(6 omega)). Then A grows by one; omega stays that of the drawn P4.
// As 0 < k < 3 omega, A and A + 1 cannot both fail: one retry at most.
void Law23() {
  // Read before the first AngleInstant call, since the loop afterwards uses VariantParam4 as the k
  // of the instant.
  const int w = VariantParam4 + 1;
  const int b = VariantParam3 + 3;
  int a = 0;
  for (;;) {
    a = VariantParam2 + 2;
    AngleInstant(w);
    // For w = 2, A = 3, k = 2 the instant is pi/6 and 2A t1 = pi, so the sine is zero; 6 % 6 = 0
    // rejects it. A = 4 gives 8 % 6 = 2 and is kept if k is still 2.
    if ((a * VariantParam4) % (3 * w) != 0) break;
    // Raises the shared parameter, not a local copy, so VariantParam2 agrees with the printed A
    // afterwards.
    ++VariantParam2;
  }
  LawA = a, LawB = b;
  const double u = 2 * a * MotionTime;
  // The path is straight because sin^2(At) = (1 - cos 2At)/2: both coordinates are linear in the
  // same cosine. With a zero sine both velocity components would vanish.
  SetMotion(-2.0 * a * w * std::sin(u), 1.0 * a * b * std::sin(u), -4.0 * a * a * w * std::cos(u),
            2.0 * a * a * b * std::cos(u));
  TexWrite(S(w) + R"(\cos()" + S(2 * a) + R"(t),$ \\[2pt] $y=)" + S(b) + R"(\sin^2()" + S(a) + "t)");
}

}  // namespace

void MakePlaneLaw() {
  // Copied before the dispatch, so a law that asks for an angle instant still works with the
  // parameters as drawn. Law 23 is the exception and reads the globals itself.
  const int p2 = VariantParam2, p3 = VariantParam3, p4 = VariantParam4;
  switch (VariantParam1) {
    case 1: Law1(p2, p3); break;
    case 2: Law2(p2, p3, p4); break;
    case 3: Law3(p2, p3, p4); break;
    case 4: Law4(p2, p3); break;
    case 5: Law5(p2, p3, p4); break;
    case 6: Law6(p2, p3, p4); break;
    case 7: Law7(p2, p3, p4); break;
    case 8: Law8(p2, p3, p4); break;
    case 9: Law9(p2, p3); break;
    case 10: Law10(p2, p3); break;
    case 11: Law11(p2, p3, p4); break;
    case 12: Law12(p2, p3, p4); break;
    case 13: Law13(p2, p3, p4); break;
    case 14: Law14(p2, p3); break;
    case 15: Law15(p2, p3); break;
    case 16: Law16(p2, p3); break;
    case 17: Law17(p2, p3); break;
    case 18: Law18(p2, p4); break;
    case 19: Law19(p2, p3, p4); break;
    case 20: Law20(p2, p4); break;
    case 21: Law21(p2, p4); break;
    case 22: Law22(p2, p4); break;
    case 23: Law23(); break;
    // An unknown law number prints nothing and leaves the motion globals as they were.
    default: break;
  }
}
