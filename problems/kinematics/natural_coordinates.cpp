// Natural coordinates ("Кинематика" tab, problem 3): constant speed along y = y(x).
#include "problems/kinematics/natural_coordinates.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "shell/error.h"
#include "shell/numeric.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

namespace {

// Builds an exercise on a point moving at constant speed along a plane curve, together with its
// answers. BuildNaturalCurve fits whole coefficients to the given abscissa and returns the
// printable formula, the exact derivatives there and a whole-number speed. CurveMotionAnswers
// turns slope, second derivative and speed into velocity, acceleration and radius.
// Kinematics03Variant reads the shared VariantParam values, passes them through both and writes
// the statement and one answer row. Kinematics03Head opens the table that the rows go into, so it
// has to run before the first variant.
std::string S(int n) { return std::to_string(n); }
// A coefficient 1 prints as a blank.
std::string OrBlank(int n) { return n == 1 ? " " : S(n); }
int Rnd(double x) { return static_cast<int>(Round(x)); }

}  // namespace

// A case first chooses and rounds its coefficients, then builds the text from them, then takes the
// derivatives with the same rounded values, so the answers belong to the curve exactly as printed.
// Many of the rules are the slope formula solved for one coefficient, which holds the slope near a
// chosen number. Changing a coefficient after derivs() has run would separate the answers from the
// statement.
NaturalCurve BuildNaturalCurve(int curve, int p2, int p3, int p4) {
  NaturalCurve c;
  // References into the result: assigning ka, kb or kc in a case fills the returned struct, and
  // one that a case leaves alone stays 0.
  int& ka = c.ka;
  int& kb = c.kb;
  int& kc = c.kc;
  c.x0 = p4;
  // Runs from 0.7 at P2 = 1 to 1.3 at P2 = 4; curves 5 and 8 use it as the slope size they aim at.
  const double big = 0.2 * p2 + 0.5;  // the scale some coefficient rules use
  // The speed is taken near k / sqrt(|y''|), so v^2 |y''| is about k^2. The acceleration, v^2
  // |y''| / (1 + y'^2)^1.5, therefore keeps a moderate size however flat or sharp the curve is.
  double k = 0;                       // the speed's curvature factor
  auto text = [&c](std::string s, bool endsLine = false) {
    c.text = std::move(s);
    c.endsLine = endsLine;
  };
  auto derivs = [&c](double d1, double d2) {
    c.slope = d1;
    c.curvature = d2;
  };
  // A double copy, so that x / kc and similar quotients are not integer divisions. It is taken
  // before curve 18 moves x0, which is why that case reads x0 again.
  const double x = c.x0;
  switch (curve) {
    case 1: {
      ka = p3 + 1, kb = Rnd(2.0 * ka * x + p2), kc = p3 + 2;
      text("-" + S(ka) + "x^2+" + S(kb) + "x+" + S(kc));
      derivs(-2.0 * ka * x + kb, -2.0 * ka);
      k = 1;
      break;
    }
    case 2: {
      kb = p3 + c.x0, kc = 2 * (p2 + c.x0);
      // kc is more than 2x, so the cosine's argument is below 1/2 and the cosine cannot vanish.
      // The last + 1 keeps ka at 1 or more even where 2x = kb makes the product 0.
      ka = Rnd(std::abs((2 * x / kb - 1) * kc / std::cos(x / kc))) + 1;
      text(R"(\frc{x^2}{)" + S(kb) + "}+" + OrBlank(ka) + R"(\sin\frc{x}{)" + S(kc) + "}", true);
      derivs(2 * x / kb + ka * std::cos(x / kc) / kc, 2.0 / kb - ka * std::sin(x / kc) / (kc * kc));
      k = 3;
      break;
    }
    case 3: {
      // ka is a multiple of x + kc, so the slope ka / (x + kc) is exactly P2: P2 = 3, P3 = 1, x =
      // 2 give kc = 2, ka = 12 and slope 12 / 4 = 3.
      kc = p3 + 1, ka = (kc + c.x0) * p2;
      text(" " + S(ka) + R"(\ln(x/)" + S(kc) + "+1)", true);
      derivs(ka / (x + kc), -ka / ((x + kc) * (x + kc)));
      k = 2;
      break;
    }
    case 4: {
      kc = p2 + c.x0, ka = p3 + 1;
      const double e = std::exp(x / kc);
      // kb exceeds the exponential's slope by 1.5 to 2.5, so y' is always negative. With P2 = P3 =
      // x = 1 that slope is 1.649, kb = 4 and y' = -2.351.
      kb = Rnd(e * ka / kc + 1) + 1;
      text(S(ka) + "e^{x/" + S(kc) + "}-" + S(kb) + "x");
      derivs(ka * e / kc - kb, ka * e / (kc * kc));
      k = 3;
      break;
    }
    case 5: {
      // Solves ka / (x + kc)^2 = big for ka. P2 = P3 = 1, x = 2 give kc = 2, ka = 11 (from 11.2),
      // y' = -11/16 and y'' = 22/64; the speed is then 3 / 0.586 = 5.1, rounded to 5, plus 1.
      kc = p3 + 1, ka = Rnd(big * (x + kc) * (x + kc));
      const double s = x + kc;
      text(R"(\frc{)" + S(ka) + "}{x+" + S(kc) + "}", true);
      derivs(-ka / (s * s), 2 * ka / (s * s * s));
      k = 3;
      break;
    }
    case 6: {
      kc = p2, kb = p3 + kc;
      const double g = kb * x + kc;
      ka = Rnd(big * std::sqrt(g) / kb) + 2;
      text(S(ka) + R"(\sqrt{)" + S(kb) + "x+" + S(kc) + "}");
      derivs(ka * kb / (2 * std::sqrt(g)), -ka * kb * kb / (4 * g * std::sqrt(g)));
      k = 3;
      break;
    }
    case 7: {
      kc = p2 + 1, kb = p3 + 1;
      // kb is at least 2, so the denominator sin + kb cannot fall below 1. ka follows kc times its
      // square, which leaves a slope of roughly -cos(x / kc).
      ka = Rnd(kc * std::pow(std::sin(x / kc) + kb, 2)) + 2;
      const double g = std::sin(x / kc) + kb, g1 = std::cos(x / kc) / kc,
                   g2 = -std::sin(x / kc) / (kc * kc);
      text(R"(\frc{)" + S(ka) + R"(}{\sin(x/)" + S(kc) + ")+" + S(kb) + "}");
      derivs(-ka * g1 / (g * g), -ka * (g2 / (g * g) - 2 * g1 * g1 / (g * g * g)));
      k = 1;
      break;
    }
    case 8: {
      kc = p3 + 1, ka = Rnd(big * (x + kc) * (x + kc) / kc);
      const double s = x + kc;
      text(" " + S(ka) + R"(\frc{x}{x+)" + S(kc) + "}", true);
      derivs(ka * kc / (s * s), -2.0 * ka * kc / (s * s * s));
      k = 2;
      break;
    }
    case 9: {
      kb = p3 + 4, kc = p2 + c.x0 + 1;
      // x / kc lies strictly between 0 and 1 for x0 of 1 or more, so the sine is positive; x0 = 0
      // would divide by zero here.
      ka = Rnd(std::abs((2 * x / kb - 1) * kc / std::sin(x / kc))) + 1;
      text(OrBlank(ka) + R"(\cos\frc{x}{)" + S(kc) + R"(}+\frc{x^2}{)" + S(kb) + "}", true);
      derivs(-ka * std::sin(x / kc) / kc + 2 * x / kb,
             -ka * std::cos(x / kc) / (kc * kc) + 2.0 / kb);
      k = 2;
      break;
    }
    case 10: {
      kc = p3, kb = p2 + 3;
      const double r = std::sqrt(x + kc);
      // The bracket is the slope of the undivided formula, so dividing by P3 brings the final
      // slope close to P3.
      ka = Rnd((x / (2 * r) + r + kb) / p3);
      text(R"(x(\sqrt{x+)" + S(kc) + "}+" + S(kb) + ")/" + S(ka), true);
      derivs((r + x / (2 * r) + kb) / ka, (1 / r - x / (4 * r * r * r)) / ka);
      k = 4;
      break;
    }
    case 11: {
      kb = p3 + c.x0, kc = p2 + 2;
      const double q = x / kb;
      // Adds 1.5 to the power term's slope, so that the ka / x^2 term outweighs it and y' ends
      // near -1.5. P2 = P3 = 1, x = 2: the power term gives 0.444, ka = 8 (from 7.78) and y' =
      // 0.444 - 2 = -1.556.
      ka = Rnd((1.0 * kc / kb * std::pow(q, kc - 1) + 1.5) * x * x);
      text(R"(\left(\frc{x}{)" + S(kb) + R"(}\right)^)" + S(kc) + R"(+\frc{)" + S(ka) + "}{x}");
      derivs(1.0 * kc / kb * std::pow(q, kc - 1) - ka / (x * x),
             kc * (kc - 1.0) / (kb * kb) * std::pow(q, kc - 2) + 2 * ka / (x * x * x));
      k = 2;
      break;
    }
    case 12: {
      ka = p3 + 2, kc = p2 + 2;
      kb = Rnd(big + ka / (1 + (x / kc) * (x / kc)));
      const double g = kc * kc + x * x;
      text(S(kb) + "x-" + S(ka) + R"(\arctan\frc{x}{)" + S(kc) + "}");
      derivs(kb - ka * kc / g, 2.0 * ka * kc * x / (g * g));
      k = 2;
      break;
    }
    case 13: {
      kc = p3, kb = c.x0 + kc + p2;
      const double u = (x + kc) / kb;
      ka = Rnd(1 / (std::cos(u) * x / kb + std::sin(u)));
      const std::string body = R"(x\sin\frc{x+)" + S(kc) + "}{" + S(kb) + "}";
      // A factor of 1 is left out of the formula, and that shorter form also asks for a line end.
      if (ka == 1) text(body, true); else text(S(ka) + body);
      derivs(ka * (std::sin(u) + x / kb * std::cos(u)),
             ka * (2 * std::cos(u) / kb - x * std::sin(u) / (kb * kb)));
      k = 2;
      break;
    }
    case 14: {
      kc = p2, kb = c.x0 + kc + p3;
      const double u = (x + kc) / kb;
      // Scales the slope to about 1 even where the bare product is nearly flat: P2 = 1, P3 = 1, x
      // = 6 give u = 7/8 and a bare slope of 0.0653, so ka = 15 and y' = 0.98.
      ka = Rnd(1 / (std::cos(u) - std::sin(u) * x / kb));
      const std::string body = R"(x\cos\frc{x+)" + S(kc) + "}{" + S(kb) + "}";
      if (ka == 1) text(body, true); else text(S(ka) + body);
      derivs(ka * (std::cos(u) - x / kb * std::sin(u)),
             ka * (-2 * std::sin(u) / kb - x * std::cos(u) / (kb * kb)));
      k = 1;
      break;
    }
    case 15: {
      kb = p2, kc = p3 + 1;
      ka = Rnd(std::exp((x + kb) / kc) / p3);
      const double e = std::exp((x + kb) / kc);
      text(R"(\frc{x}{)" + S(ka) + "}e^{(x+" + S(kb) + ")/" + S(kc) + "}");
      derivs(e / ka * (1 + x / kc), e / ka * (2.0 / kc + x / (kc * kc)));
      k = 4;
      break;
    }
    case 16: {
      ka = p3 + 1, kb = p2 + 1;
      // Rounding after adding 1.5 leaves kc at least 1 above the largest size the sine term has
      // here, so y' is 1 or more whatever the sine's sign. Curve 19 relies on the same rule with
      // the sign reversed.
      kc = Rnd(std::abs(std::sin(2 * x / ka)) * kb / ka + 1.5);
      text(S(kb) + R"(\sin^2(x/)" + S(ka) + ")+" + S(kc) + "x");
      derivs(1.0 * kb / ka * std::sin(2 * x / ka) + kc, 2.0 * kb / (ka * ka) * std::cos(2 * x / ka));
      k = 2;
      break;
    }
    case 17: {
      kc = p3 + 1, kb = p2 + 1;
      const double s = x + kc;
      ka = Rnd(std::log(s) + kb + x / s);
      text(R"(\frc{x}{)" + S(ka) + R"(}(\ln(x+)" + S(kc) + ")+" + S(kb) + ")");
      derivs((std::log(s) + kb + x / s) / ka, (1 / s + kc / (s * s)) / ka);
      k = 1;
      break;
    }
    case 18: {
      kc = p2 + 2, kb = p3 + 1;
      // The shift keeps x / kb at 2 or more for P3 up to 2, so the growing exponential outweighs
      // kc times the decaying one and ka stays positive. P2 = P3 = P4 = 1: kb = 2, x0 becomes 5,
      // ka = 6 and y' = 0.995. kb must be set before this line.
      c.x0 += 2 + kb;
      const double x18 = c.x0;
      const double ep = std::exp(x18 / kb), em = std::exp(-x18 / kb);
      ka = Rnd((ep - kc * em) / kb);
      text(R"(\frc{1}{)" + S(ka) + R"(}\left(e^{x/)" + S(kb) + "}+" + S(kc) + "e^{-x/" + S(kb) +
           R"(}\right))");
      derivs((ep - kc * em) / (ka * kb), (ep + kc * em) / (1.0 * ka * kb * kb));
      k = 2;
      break;
    }
    case 19: {
      ka = p3 + 1, kb = p2 + 1;
      kc = Rnd(std::abs(std::sin(2 * x / ka)) * kb / ka + 1.5);
      text(S(kb) + R"(\cos^2\frc{x}{)" + S(ka) + "}+" + S(kc) + "x");
      derivs(-1.0 * kb / ka * std::sin(2 * x / ka) + kc,
             -2.0 * kb / (ka * ka) * std::cos(2 * x / ka));
      k = 1;
      break;
    }
    case 20: {
      kc = p3, kb = p2 + 1;
      const double e = std::exp(x + kc);
      ka = Rnd(e * (x + 1) + kb);
      text(R"(\frc{x}{)" + S(ka) + R"(}\left(e^{x+)" + S(kc) + "}+" + S(kb) + R"(\right))");
      derivs((e * (1 + x) + kb) / ka, e * (2 + x) / ka);
      k = 1;
      break;
    }
    case 21: {
      kc = p3 + 2, kb = p2 + 1;
      const double u = x / kc;
      ka = Rnd(u * std::cos(u) + std::sin(u) + kb);
      text(R"(\frc{x()" + S(kb) + R"(+\sin(x/)" + S(kc) + "))}{" + S(ka) + "}");
      derivs((kb + std::sin(u) + u * std::cos(u)) / ka,
             (2.0 / kc * std::cos(u) - x / (kc * kc) * std::sin(u)) / ka);
      k = 2;
      break;
    }
    case 22: {
      kc = p3 + 2, kb = p2 + 3;
      const double u = x / kc;
      ka = Rnd(std::cos(u) + kb - u * std::sin(u));
      text(R"(\frc{x()" + S(kb) + R"(+\cos(x/)" + S(kc) + "))}{" + S(ka) + "}");
      derivs((kb + std::cos(u) - u * std::sin(u)) / ka,
             (-2.0 / kc * std::sin(u) - x / (kc * kc) * std::cos(u)) / ka);
      k = 2;
      break;
    }
    case 23: {
      kc = p3 + 2, kb = p2 + 3;
      const double s = std::sin(kc * x);
      const double g = s * s, g1 = kc * std::sin(2 * kc * x), g2 = 2.0 * kc * kc * std::cos(2 * kc * x);
      // x g1 can make the sum negative, hence the absolute value; the + 2 then keeps the divisor
      // at 2 or more. The slope itself may stay negative.
      ka = std::abs(Rnd((g + kc * x * std::sin(2 * kc * x) + kb) / p3)) + 2;
      text(R"(\frc{x()" + S(kb) + R"(+\sin^2()" + S(kc) + "x) )}{" + S(ka) + "}");
      derivs((kb + g + x * g1) / ka, (2 * g1 + x * g2) / ka);
      k = 4;
      break;
    }
    case 24: {
      kc = p3 + 2, kb = p2 + 3;
      ka = Rnd((3.0 * kb * x + 2 * kc) * x / p3) + 2;
      text(R"(\frc{)" + S(kb) + "x^3+" + S(kc) + "x^2+1}{" + S(ka) + "}");
      derivs((3.0 * kb * x * x + 2 * kc * x) / ka, (6.0 * kb * x + 2 * kc) / ka);
      k = 4;
      break;
    }
    case 25: {
      // kb does not appear in the printed formula of this curve; it only helps to size ka, by the
      // rule of curve 2.
      kb = p3 + c.x0, kc = 2 * (p2 + c.x0);
      ka = Rnd(std::abs((2 * x / kb - 1) * kc / std::cos(x / kc))) + 1;
      const double u = x / kc;
      text(R"(\cos\frc{x}{)" + S(kc) + "}+" + OrBlank(ka) + R"(\sin\frc{x}{)" + S(kc) + "}", true);
      derivs((-std::sin(u) + ka * std::cos(u)) / kc, (-std::cos(u) - ka * std::sin(u)) / (kc * kc));
      k = 3;
      break;
    }
    case 26: {
      ka = p3 + 1, kb = p2 + 1;
      const double u = x / ka;
      text(S(kb) + R"(\sin^2\frc{x}{)" + S(ka) + R"(}+\cos\frc{x}{)" + S(ka) + "}");
      derivs(1.0 * kb / ka * std::sin(2 * u) - std::sin(u) / ka,
             2.0 * kb / (ka * ka) * std::cos(2 * u) - std::cos(u) / (ka * ka));
      k = 2;
      break;
    }
    case 27: {
      ka = p3 + 1, kb = p2 + 1;
      kc = Rnd(std::abs(std::sin(2 * x / ka)) * kb / ka + 1.5);
      const double u = x / ka;
      text(S(-kb) + R"(\cos^2\frc{x}{)" + S(ka) + R"(}+\frc{)" + S(kc) + "}{x}");
      derivs(1.0 * kb / ka * std::sin(2 * u) - kc / (x * x),
             2.0 * kb / (ka * ka) * std::cos(2 * u) + 2.0 * kc / (x * x * x));
      k = 1;
      break;
    }
    default:
      throw RunError("Нет кривой с номером " + S(curve));
  }
  // The coefficient rules keep y'' away from 0 for every drawn parameter; a
  // slip must not print a speed made of a division by zero.
  if (!(std::abs(c.curvature) > 1e-9)) throw RunError("Кривизна траектории равна нулю");
  // The + 1 keeps the speed from being 0 when the quotient rounds down to nothing. The guard above
  // is a negated comparison, so a NaN second derivative is refused as well as a zero one.
  c.speed = static_cast<double>(Round(k / std::sqrt(std::abs(c.curvature))) + 1);
  // Curve 12 has a fixed speed instead. For P2 = 4, P3 = 1, P4 = 1 its y'' is 36/1369 = 0.026,
  // from which the general rule would make 13 m/s.
  if (curve == 12) c.speed = 2;
  return c;
}

namespace {

struct CurveAnswers {
  double vx, vy, cosAlpha, ax, ay, a, radius;
};

// Constant speed makes the acceleration perpendicular to the velocity, so ax = -y' ay; put into
// the second time derivative of y(x(t)), this gives ay = y'' v^2 / q^2. Slope 1, y'' = -4, v = 1:
// q = 2, vx = vy = 0.707, ay = -1, ax = 1, a = 1.414, R = 0.707.
CurveAnswers CurveMotionAnswers(const NaturalCurve& c) {
  const double q = 1 + c.slope * c.slope;
  const double v = c.speed;
  CurveAnswers r{};
  r.vx = v / std::sqrt(q);
  r.vy = c.slope * r.vx;
  r.cosAlpha = r.vx / v;
  r.ay = c.curvature * (v / q) * (v / q);
  r.ax = -c.slope * r.ay;
  r.a = Hypot(r.ax, r.ay);
  // v^2 / a is the radius only because there is no tangential acceleration. The division needs a
  // nonzero y'' and speed, which BuildNaturalCurve ensures.
  r.radius = v * v / r.a;
  return r;
}

}  // namespace

// The ten column titles have to stay in the order in which Kinematics03Variant writes its row.
void Kinematics03Head() {
  VariantBoxWidth = 110;
  TexWriteLnAns(R"(\small\tabcolsep=2pt)");
  OpenAnswerTable(10);
  TexWriteLnAns(
      R"(\No\ru &\mc{$ y' $}&\mc{$ y'' $}&\mc{$ v_x $}&\mc{$ v_y $}&\mc{$ \cos(\alpha) $})"
      R"(&\mc{$ \wa_x $}&\mc{$ \wa_y $}&\mc{$ \wa $}&\mc{$ R\ $}\\\hline)");
  TexWriteLn(
      R"(\ \ \ \ Точка  движется  по плоской  кривой  $y  =y(x)$  с  постоянной скоростью $v$. )"
      R"(Определить ускорение  точки,  радиус  кривизны траектории и косинус угла наклона )"
      R"(касательной к траектории с  осью  $ox$ при заданном значении $x$. Точка движется )"
      R"(в сторону возрастания $x$, касательная направлена по ее скорости. Скорости в ответах --- )"
      R"(в м/с, ускорения --- в м/с$^2$, $R$ --- в м.)");
  CiteTextbookA(140);
}

void Kinematics03Variant() {
  const NaturalCurve curve =
      BuildNaturalCurve(VariantParam1, VariantParam2, VariantParam3, VariantParam4);
  const CurveAnswers r = CurveMotionAnswers(curve);

  TexWrite("\\vskip3mm $y = ");
  // The formula sits inside an open math group either way; the flag decides only whether the
  // output line breaks before the comma that follows.
  if (curve.endsLine) {
    TexWriteLn(curve.text);
  } else {
    TexWrite(curve.text);
  }
  TexTextNumLn(",$\\vskip2mm \\ \\ \\ \\ \\ $v=" + Str(curve.speed, 3, 0) + "$~м/с,\\ $ x=",
               "$~м.\\vskip3mm", curve.x0);

  // VariantIndex counts from 1, so the first row carries FirstVariantNo itself. Slope and second
  // derivative come from the curve, the other values from r.
  TexWriteAns(Str(FirstVariantNo + VariantIndex - 1, 2) + "&" + Str(curve.slope, 7, 3) + "&" +
              Str(curve.curvature, 7, 3) + "&" + Str(r.vx, 7, 3) + "&" + Str(r.vy, 7, 3) + "&" +
              Str(r.cosAlpha, 6, 3) + "&" + Str(r.ax, 8, 3) + "&" + Str(r.ay, 7, 3) + "&" +
              Str(r.a, 7, 3) + "&" + Str(r.radius, 8, 3));
}
