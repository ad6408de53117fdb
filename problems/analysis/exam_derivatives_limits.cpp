// Exam problems: derivatives, curvature, asymptote and limits ("Анализ" tab, problem 25).
#include "problems/analysis/exam_derivatives_limits.h"

#include <array>

#include "shell/numeric.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/fractions.h"
#include "shell/texout/writers.h"

namespace {

const char* const kDerivative = " Вычислить производную функции ";
const char* const kLimit = " Найти предел ";

// Directional derivative of u = t1 x^b y z - x^(x^t1 + e) along s at M; e
// makes it equal P2.
void WriteDirectionalDerivative() {
  const int t1 = VariantParam7 + 1, b = VariantParam4 + 1, t2 = VariantParam5,
            z = VariantParam6 - 1;
  const int e = t1 * b * t2 * z - 1 + 2 * t1 * z + 2 * t1 * t2 - 3 * VariantParam2;
  TexWrite(kDerivative);
  TexTextNum3Ln("$$u=", "x^", "yz-x^{x^", "", t1, b, t1);
  WriteSignedNumLn(e);
  TexWrite("}$$");
  TexTextNum2Ln("по направлению $\\vec s=[1/3,2/3,2/3]$ в точке $M(1,", ",", ")$.", t2, z);
  TexTextNumAns("", "", VariantParam2);
}

// The two ln c terms cancel at x = 1, so y'(1) = P2 + 2.
void WriteDerivativeWithLogs() {
  const int b = VariantParam4 + 1, c = VariantParam3 + 1, d = VariantParam2 + 1;
  static const char* const kFunctions[] = {"\\sin(", "\\arcsin(", "\\tg("};
  TexWrite(kDerivative);
  TexTextNum2Ln("$$y=x^{", "x}\\ln(", "x)-", b, c);
  TexTextNum2Ln(kFunctions[VariantParam6 - 1], "x-", ")", b, b);
  TexTextNum2Ln("\\,\\ln(", ")+", "x $$ при $x=1$.", c, d);
  TexTextNumAns("", "", d + 1);
}

// The curvature of rho = c sin(b phi) at phi = pi/2, taken as (b^2 + 1)/c.
void WritePolarCurvature() {
  const int b = VariantParam4 + 1, c = VariantParam3 + 1;
  TexWrite(VariantParam7 == 1
               ? " Вычислить кривизну кривой, заданной в полярных координатах "
               : " Вычислить радиус кривизну кривой, заданной в полярных координатах ");
  TexTextNum2Ln("$$\\rho=", "\\sin(", "\\varphi)$$", c, b);
  TexWrite(" при $\\varphi=\\pi/2$.");
  if (VariantParam7 == 1) {
    WriteSlashFractionAns(b * b + 1, c);
  } else {
    WriteSlashFractionAns(c, b * b + 1);
  }
}

void WriteDerivativeWithFraction() {
  const int s = VariantParam2, b = VariantParam4 + 1, c = VariantParam3 + 1,
            e = 2 * VariantParam6 + 1;
  std::array<int, 3> k{(c + s) * (c + s), c, s};
  NormalizeIntVector(k);
  TexWrite(kDerivative);
  TexTextNum2Ln("$$y=", "x^{\\sin(", "\\pi x/2)}", b, e);
  TexTextNumLn("+\\frac{", "x}{", k[0]);
  WriteCoef(k[1]);
  TexTextNumLn("x+", "} $$", k[2]);
  TexWrite(" при $x=1$.");
  TexTextNumAns("", "", VariantParam2);
}

// y = b x - P2 is the asymptote: F is chosen so that (F - 2b^2)/(2b) = -P2.
void WriteObliqueAsymptote() {
  int b = VariantParam4 + 1;
  if (b <= VariantParam2) b = VariantParam2 + VariantParam7;
  const int f = (b - VariantParam2) * 2 * b;
  TexWrite(" Найти наклонную асимптоту функции ");
  TexTextNum3Ln("$$y=\\frac{\\sqrt{", "x^4+", "x^3}}{\\sqrt{x^2+", "}+1}$$", b * b, f,
                VariantParam5);
  TexTextNumAns("$y=", "x", b);
  WriteSlashFractionAns(f - 2 * b * b, 2 * b);
  TexWriteAns("$");
}

void WriteLogDerivative() {
  static const char* const kFunctions[][2] = {{"$$y=\\log_x(\\sin(", "x))$$"},
                                              {"$$y=\\log_{2x}(\\cos(", "x))$$"},
                                              {"$$y=\\log_x(", "x^2+1)$$"},
                                              {"$$y=\\log_x(\\ln(", "x))$$"}};
  const auto& f = kFunctions[VariantParam5 - 1];
  TexWrite(" Найти производную функции ");
  TexTextNumLn(f[0], f[1], VariantParam3 + 1);
}

void WriteLogLimit() {
  TexWrite(kLimit);
  TexTextNum2Ln("$$y=\\lim_{n\\to\\infty}\\log_n(", "n^", ")$$", VariantParam3 + 1,
                VariantParam7 + 1);
}

void WriteLogLimitAtZero() {
  // The second coefficient takes P7 + 1, the number problem 7 prints in the
  // same place, so the statement never shows an unset value.
  const int g8 = VariantParam7 + 1;
  TexWrite(kLimit);
  TexTextNum2Ln("$$y=\\lim_{x\\to 0}\\log_{1+", "x}(1+", "x)$$", VariantParam3 + 1, g8);
}

void WriteLimits() {
  const int b = VariantParam3 + 1, g = VariantParam6 + 1;
  TexWrite(kLimit);
  if (VariantParam7 == 1) {
    TexTextNumLn("$$y=\\lim_{n\\to \\infty} n(", "^{(1/n)} -1)$$", b);
    TexTextNumAns("$ \\ln(", ")$", b);
  } else {
    TexTextNum3Ln("$$y=\\lim_{x\\to \\pi/", "} \\tg(", "x)\\tg(\\pi/", " -x)$$", 2 * g, g, 2 * g);
    TexTextNumAns("$ 1/", "$", g);
  }
}

}  // namespace

void Analysis25Head() {
  VariantBoxWidth = 190;
  OpenAnswerTable(5);
  TexWriteLnAns("\\ru & ");
  TexWriteLnAns("\\\\\\hline ");
}

void Analysis25Variant() {
  TexTextNumAns("", "&", FirstVariantNo + VariantIndex - 1);
  // Every variant of this collection is the limits problem; the rest of the
  // catalogue stays for the same table.
  VariantParam1 = 9;
  switch (VariantParam1) {
    case 1:
      WriteDirectionalDerivative();
      break;
    case 2:
      WriteDerivativeWithLogs();
      break;
    case 3:
      WritePolarCurvature();
      break;
    case 4:
      WriteDerivativeWithFraction();
      break;
    case 5:
      WriteObliqueAsymptote();
      break;
    case 6:
      WriteLogDerivative();
      break;
    case 7:
      WriteLogLimit();
      break;
    case 8:
      WriteLogLimitAtZero();
      break;
    case 9:
      WriteLimits();
      break;
    default:
      break;
  }
}
