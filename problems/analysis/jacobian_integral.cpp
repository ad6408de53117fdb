// Double integral by a change of variables ("Анализ" tab, problem 23): u = y - px, v = y + rx.
#include "problems/analysis/jacobian_integral.h"

#include <string>

#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

namespace {

// Sets a double integral over a parallelogram and computes its value in closed form from integer
// parameters. The substitution u = y - px, v = y + rx turns the region into the rectangle a <= u
// <= b, 0 <= v <= s. JacobianIntegralOf fixes the numbers and the value; the variant routine then
// prints the integrand, the four border lines and the answer row from that one struct, so text and
// key agree. The head has to run first, as it opens the table that the rows go into.
const char* const kStatement =
    "Вычислить двойной интеграл по области $D$, ограниченной заданными линиями.";

void WriteIntegrand(const JacobianIntegral& j) {
  switch (j.form) {
    case 1:
      TexWrite("y");
      break;
    case 2:
      TexWrite("x");
      break;
    case 3:
      TexTextNumLn("x(y-", "x)", j.p);
      break;
    case 4:
      TexTextNumLn("y(y-", "x)", j.p);
      break;
    case 5:
      TexTextNumLn("y(y+", "x)", j.r);
      break;
    case 6:
      TexTextNumLn("x(y+", "x)", j.r);
      break;
    case 7:
      TexTextNum2Ln("x(y-", "x)(y+", "x)", j.p, j.r);
      break;
    default:
      TexTextNum2Ln("y(y-", "x)(y+", "x)", j.p, j.r);
      break;
  }
}

}  // namespace

JacobianIntegral JacobianIntegralOf(int p1, int p2, int p3, int p4, int p5) {
  JacobianIntegral j;
  j.form = p1;
  j.p = p2 + 1;
  j.a = p3;
  j.b = p4 + p3;
  j.s = p5;
  j.r = p5 / 2 + p2 + 1;
  const int p = j.p, a = j.a, b = j.b, r = j.r, s = j.s;
  const int q = a * a + a * b + b * b, sum = a + b;
  // Inverting gives x = (v - u)/(p + r) and y = (ru + pv)/(p + r). One factor 1/(p + r) comes from
  // there, the other from dxdy = du dv/(p + r); v below is the mean of what remains over the
  // rectangle. Parameters 1, 0, 1, 1, 2 give p = 1, r = 2, a = 1, b = 2, s = 2, so k = 2/9, v = 4
  // and the value is 8/9.
  const double k = double((b - a) * s) / ((p + r) * (p + r));
  double v = 0;
  switch (p1) {
    case 1:
      v = (r * sum + p * s) * 0.5;
      break;
    case 2:
      v = (s - sum) * 0.5;
      break;
    case 3:
      v = (3 * s * sum - 4 * q) * (1.0 / 12);
      break;
    case 4:
      v = (4 * r * q + 3 * p * s * sum) * (1.0 / 12);
      break;
    case 5:
      v = s * (3 * r * sum + 4 * p * s) * (1.0 / 12);
      break;
    case 6:
      v = s * (4 * s - 3 * sum) * (1.0 / 12);
      break;
    case 7:
      v = s * (sum * s - q) * (1.0 / 6);
      break;
    default:
      v = s * (r * q + p * s * sum) * (1.0 / 6);
      break;
  }
  j.value = k * v;
  return j;
}

void Analysis23Head() {
  OpenAnswerTable(3);
  // The key gives |J|: its sign depends on the order the student names u and v.
  TexWriteAns("\\No & Int & $|J|$ ");
  VariantBoxWidth = 200;
  TexWrite(kStatement);
  EndRowCiteTextbookC(289);
}

void Analysis23Variant() {
  const JacobianIntegral j =
      JacobianIntegralOf(VariantParam1, VariantParam2, VariantParam3, VariantParam4, VariantParam5);

  TexWrite(kStatement);
  TexWrite(" \\ $\\displaystyle{\\int\\!\\!\\!\\!\\int\\limits_D ");
  WriteIntegrand(j);
  TexTextNum2Ln("\\ dxdy,}$\\vskip1mm $y=", "x+", "$, \\ ", j.p, j.a);
  TexTextNum2Ln("\\ \\ \\ $y=", "x+", "$, \\\\ ", j.p, j.b);
  // The slope is passed negated because v = 0 and v = s are the lines y = -rx and y = -rx + s.
  TexTextNumLn("\\ \\ \\ $y=", "x,$ \\ ", -j.r);
  TexTextNum2Ln("\\ \\ \\ $y=", "x+", "$. \\ ", -j.r, j.s);

  TexWriteLnAns(std::to_string(FirstVariantNo + VariantIndex - 1) + "&" + Str(j.value, 9, 4) +
                " & 1/" + std::to_string(j.p + j.r));
}
