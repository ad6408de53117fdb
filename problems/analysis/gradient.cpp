// Gradient of a function of two variables ("Анализ" tab, problem 12): grad f at M.
#include "problems/analysis/gradient.h"

#include <cmath>
#include <numbers>
#include <string>

#include "shell/numeric.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

namespace {

constexpr double kPi = std::numbers::pi;

/// Everything a variant reads of its parameters.
struct GradientSetup {
  // Each constant feeds one family of terms: m the single-variable ones, q those in x+y, kk those
  // in xy.
  int m, q, kk;
  int x0, y0;
  // a_kind picks both the x+y term and the xy term, b_kind the single-variable one; form decides
  // which two terms are added.
  int a_kind, b_kind, form;
};

// With P1..P4 = 1, 2, 1, 3 this gives m = 2, q = 5, kk = 4, the point (1, 2), a_kind = 2, b_kind =
// 3 and form = 3.
GradientSetup SetupFromParams() {
  GradientSetup s{};
  s.m = VariantParam3 + 1;
  // Integer division: P2 = 2 and P2 = 3 both give q = 5.
  s.q = VariantParam2 / 2 + 4;
  s.kk = VariantParam4 + 1;
  // Both coordinates stay positive, so x+y is 2 or 3 and xy is 1 or 2. The roots, logarithms and
  // quotients of the terms rely on this.
  if (VariantParam3 <= 3) {
    s.x0 = 1, s.y0 = 2;
  } else if (VariantParam3 <= 5) {
    s.x0 = 1, s.y0 = 1;
  } else {
    s.x0 = 2, s.y0 = 1;
  }
  s.a_kind = VariantParam1 % 10 + 1;
  s.b_kind = VariantParam2 % 7 + 1;
  s.form = (VariantParam4 - 1) % 3 + 1;
  return s;
}

/// Kinds 8, 9 and 10 of the single-variable family repeat 1, 2 and 3.
int SingleKind(int kind) { return kind > 7 ? kind - 7 : kind; }

// Returns the derivative at v of the term WriteGradSingleTerm prints for the same kind, not its
// value. The two switches must change together.
double EvalGradSingleTerm(int kind, double m, double v) {
  switch (SingleKind(kind)) {
    case 1:
      return std::exp(v / m) / m;
    case 2:
      return 0.5 * std::sqrt(m / v);
    case 3:
      return 2 * v / m;
    case 4:
      return m * std::cos(m * v);
    case 5:
      return -m * std::sin(m * v);
    case 6:
      return std::cosh(v / m) / m;
    default:
      return std::sinh(v / m) / m;
  }
}

// Derivative with respect to the whole sum s = x+y of the term WriteGradSumTerm prints. Since s
// has slope 1 in x and in y, the result serves both partials unchanged.
double EvalGradSumTerm(int kind, double q, double s) {
  switch (kind) {
    case 1:
      return 0.5 * q / std::sqrt(q * s + 1);
    case 2:
      return 2 * (q + s);
    case 3:
      return 2 * (s * std::sin(s) + q) * (s * std::cos(s) + std::sin(s));
    case 4: {
      // s = 2 or 3 puts the angle at pi/4 or 3pi/8, short of pi/2 where the cosine would vanish.
      const double cos = std::cos(kPi * s / 8);
      return (kPi / 8) / (cos * cos);
    }
    case 5: {
      const double sin = std::sin(kPi * s / 8);
      return -(kPi / 8) / (sin * sin);
    }
    case 6:
      return 0.5 / ((s / 2) * (s / 2) + 1);
    case 7:
      // Needs |s| < 4; the points in use leave 12 or 7 under the root.
      return 1 / std::sqrt(16 - s * s);
    case 8:
      return -1 / std::sqrt(16 - s * s);
    case 9:
      return (q + 2) / (s * s) + 2 * (q + 1) * s;
    default:
      return -0.5 * q / std::sqrt(s) / s + 0.5 / std::sqrt(s);
  }
}

// Derivative with respect to the product p = xy of the term WriteGradProductTerm prints; the
// caller still has to multiply by y for f'x and by x for f'y.
double EvalGradProductTerm(int kind, double kk, double p) {
  switch (kind) {
    case 1:
      return kk;
    case 2:
      return kk * PowerReal(p, kk - 1);
    case 3:
      return PowerReal(kk, p) * std::log(kk);
    case 4:
      // kk drops out, because ln(kk p) = ln kk + ln p.
      return 1 / p;
    case 5:
      return kk * p / std::sqrt(kk * p * p + 1);
    case 6:
      return -kk / p / p;
    case 7:
      return kk / ((kk + p) * (kk + p));
    case 8:
      return -0.5 / (std::sqrt(kk * p) * p);
    case 9:
      return kk * std::cos(kk * p);
    default:
      return -kk * std::sin(kk * p);
  }
}

void WriteGradSingleTerm(int kind, int m, char letter) {
  const std::string v(1, letter);
  switch (SingleKind(kind)) {
    case 1:
      TexTextNum("e^{" + v + "/", "}", m);
      break;
    case 2:
      TexTextNum("\\sqrt{", v + "}", m);
      break;
    case 3:
      TexTextNum(v + "^2/", "", m);
      break;
    case 4:
      TexTextNum("\\sin(", v + ")", m);
      break;
    case 5:
      TexTextNum("\\cos(", v + ")", m);
      break;
    case 6:
      TexTextNum("\\mbox{sh}(" + v + "/", ")", m);
      break;
    default:
      TexTextNum("\\mbox{ch}(" + v + "/", ")", m);
      break;
  }
}

void WriteGradSumTerm(int kind, int q) {
  switch (kind) {
    case 1:
      TexTextNum("\\sqrt{1+", "(x+y)}", q);
      break;
    case 2:
      TexTextNum("(", "+x+y)^2", q);
      break;
    case 3:
      TexTextNum("((x+y)\\sin(x+y)+", ")^2", q);
      break;
    case 4:
      TexWrite("\\mbox{tg}(\\pi (x+y)/8)");
      break;
    case 5:
      TexWrite("\\mbox{ctg}(\\pi (x+y)/8)");
      break;
    case 6:
      TexWrite("\\mbox{arctg}((x+y)/2)");
      break;
    case 7:
      TexWrite("\\arcsin((x+y)/4)");
      break;
    case 8:
      TexWrite("\\arccos((x+y)/4)");
      break;
    case 9:
      // Coefficients q+1 and q+2 must match those in case 9 of EvalGradSumTerm.
      TexNum(q + 1);
      TexWrite("(x+y)^2-");
      TexNum(q + 2);
      TexWrite("/(x+y)");
      break;
    default:
      TexNum(q);
      TexWrite("/\\sqrt{x+y}+\\sqrt{");
      TexWrite("x+y}");
      break;
  }
}

void WriteGradProductTerm(int kind, int kk) {
  switch (kind) {
    case 1:
      TexTextNum("", "xy", kk);
      break;
    case 2:
      TexTextNum("(xy)^{", "}", kk);
      break;
    case 3:
      TexTextNum("", "^{xy}", kk);
      break;
    case 4:
      TexTextNum("\\ln(", "xy)", kk);
      break;
    case 5:
      TexTextNum("\\sqrt{", "x^2y^2+1}", kk);
      break;
    case 6:
      TexTextNum("", "/(xy)", kk);
      break;
    case 7:
      TexTextNum("xy/(xy+", ")", kk);
      break;
    case 8:
      TexTextNum("1/\\sqrt{", "xy}", kk);
      break;
    case 9:
      TexTextNum("\\sin(", "xy)", kk);
      break;
    default:
      TexTextNum("\\cos(", "xy)", kk);
      break;
  }
}

// Adds the partials of the two terms the form selects. For u = (xy)^4 + x^2/2 at (1, 2), h = 4·2^3
// = 32, so fx = 1 + 32·2 = 65, fy = 32·1 = 32 and the norm is about 72.45.
GradientAnswer GradientOf(const GradientSetup& s) {
  double fx = 0, fy = 0;
  switch (s.form) {
    case 1:
      fx = EvalGradSingleTerm(s.b_kind, s.m, s.x0);
      // b_kind + 1 can reach 8, which SingleKind folds back to 1, so kind 7 in x is paired with
      // kind 1 in y.
      fy = EvalGradSingleTerm(s.b_kind + 1, s.m, s.y0);
      break;
    case 2: {
      const double g = EvalGradSumTerm(s.a_kind, s.q, s.x0 + s.y0);
      const double h = EvalGradProductTerm(s.a_kind, s.kk, s.x0 * s.y0);
      // Chain rule: the xy term contributes h times the other coordinate.
      fx = g + h * s.y0;
      fy = g + h * s.x0;
      break;
    }
    default: {
      const double h = EvalGradProductTerm(s.a_kind, s.kk, s.x0 * s.y0);
      fx = EvalGradSingleTerm(s.b_kind, s.m, s.x0) + h * s.y0;
      // The single-variable term depends on x alone and adds nothing here.
      fy = h * s.x0;
      break;
    }
  }
  return {fx, fy, Hypot(fx, fy)};
}

}  // namespace

GradientAnswer GradientFromParams() { return GradientOf(SetupFromParams()); }

void Analysis12Head() {
  VariantBoxWidth = 185;
  TexWrite("  Найти градиент функции $u=f(x,y)$ в точке $M(x_0,y_0)$.");
  EndRowCiteTextbookC(131);
  OpenAnswerTable(4);
  // Named assignments get one more, empty header cell.
  if (NamedAssignmentsMode) {
    TexWriteLnAns(R"( &$f'_x$&$f'_y$&$|grad f|$ & \\\hline )");
  } else {
    TexWriteLnAns(R"( &$f'_x$&$f'_y$&$|grad f|$  \\\hline )");
  }
}

void Analysis12Variant() {
  // One setup serves both the printed formula and the answer, which keeps them in step.
  const GradientSetup s = SetupFromParams();
  const GradientAnswer answer = GradientOf(s);

  WriteSmallNote("\\par");
  TexWrite(" $u=");
  // These cases must select the same terms as the switch in GradientOf; the order of the summands
  // is free.
  switch (s.form) {
    case 1:
      WriteGradSingleTerm(s.b_kind, s.m, 'x');
      TexWrite("+");
      WriteGradSingleTerm(s.b_kind + 1, s.m, 'y');
      break;
    case 2:
      WriteGradSumTerm(s.a_kind, s.q);
      TexWrite("+");
      WriteGradProductTerm(s.a_kind, s.kk);
      break;
    default:
      WriteGradProductTerm(s.a_kind, s.kk);
      TexWrite("+");
      WriteGradSingleTerm(s.b_kind, s.m, 'x');
      break;
  }
  TexWrite("$,");
  WriteSmallNote("\\par");
  TexWrite(" $M");
  WritePointLn(s.x0, s.y0);
  TexWrite("$.\\\\");

  // Cells follow the header's order, number first, with four decimals; the row is not ended here.
  TexWriteAns(Str(FirstVariantNo + VariantIndex - 1, 0) + "&" + Str(answer.fx, 9, 4) + "&" +
              Str(answer.fy, 9, 4) + "&" + Str(answer.norm, 9, 4));
}
