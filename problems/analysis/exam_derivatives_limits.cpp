// Exam problems: derivatives, curvature, asymptote and limits ("Анализ" tab, problem 25).
#include "problems/analysis/exam_derivatives_limits.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "problems/mechmat/variant_params.h"
#include "shell/catalogue.h"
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

// The curvature of rho = c sin(b phi) at phi = pi/2. For odd b the point is
// a tip of a petal, rho = +-c, rho' = 0, rho'' = -b^2 rho: (b^2 + 1)/c. For
// even b the curve passes through the pole there, rho = 0, rho' = +-bc,
// rho'' = 0: 2/(bc).
void WritePolarCurvature() {
  const int b = VariantParam4 + 1, c = VariantParam3 + 1;
  const int num = b % 2 ? b * b + 1 : 2, den = b % 2 ? c : b * c;
  TexWrite(VariantParam7 == 1
               ? " Вычислить кривизну кривой, заданной в полярных координатах "
               : " Вычислить радиус кривизны кривой, заданной в полярных координатах ");
  TexTextNum2Ln("$$\\rho=", "\\sin(", "\\varphi)$$", c, b);
  TexWrite(" при $\\varphi=\\pi/2$.");
  if (VariantParam7 == 1) {
    WriteSlashFractionAns(num, den);
  } else {
    WriteSlashFractionAns(den, num);
  }
}

// The fraction is built so that its derivative at x = 1 is s = P2; the power
// adds b sin(e pi/2) = b (-1)^P6 to it (its logarithmic term vanishes at 1).
void WriteDerivativeWithFraction() {
  const int s = VariantParam2, b = VariantParam4 + 1, c = VariantParam3 + 1,
            e = 2 * VariantParam6 + 1;
  const int slope = s + (VariantParam6 % 2 ? -b : b);
  std::array<int, 3> k{(c + s) * (c + s), c, s};
  NormalizeIntVector(k);
  TexWrite(kDerivative);
  TexTextNum2Ln("$$y=", "x^{\\sin(", "\\pi x/2)}", b, e);
  TexTextNumLn("+\\frac{", "x}{", k[0]);
  WriteCoef(k[1]);
  TexTextNumLn("x+", "} $$", k[2]);
  TexWrite(" при $x=1$.");
  TexTextNumAns("$", "$", slope);  // may be negative: a minus, not a hyphen
}

// y = b x - P2 is the asymptote at +infinity: F is chosen so that
// (F - 2b^2)/(2b) = -P2. At -infinity the denominator is -x + 1 + o(1), so
// y = -b x - F/(2b) - b = -b x - (2b - P2) there.
void WriteObliqueAsymptote() {
  int b = VariantParam4 + 1;
  if (b <= VariantParam2) b = VariantParam2 + VariantParam7;
  const int f = (b - VariantParam2) * 2 * b;
  TexWrite(" Найти наклонную асимптоту функции ");
  TexTextNum3Ln("$$y=\\frac{\\sqrt{", "x^4+", "x^3}}{\\sqrt{x^2+", "}+1}$$", b * b, f,
                VariantParam5);
  TexTextNumAns("$y=", "x", b);
  WriteSlashFractionAns(f - 2 * b * b, 2 * b);
  TexWriteAns("$ при $x\\to+\\infty$, ");
  TexTextNumAns("$y=-", "x-", b);
  TexTextNumAns("", "$ при $x\\to-\\infty$", 2 * b - VariantParam2);
}

void WriteLogDerivative() {
  static const char* const kFunctions[][2] = {{"$$y=\\log_x(\\sin(", "x))$$"},
                                              {"$$y=\\log_{2x}(\\cos(", "x))$$"},
                                              {"$$y=\\log_x(", "x^2+1)$$"},
                                              {"$$y=\\log_x(\\ln(", "x))$$"}};
  const auto& f = kFunctions[VariantParam5 - 1];
  TexWrite(" Найти производную функции ");
  TexTextNumLn(f[0], f[1], VariantParam3 + 1);
  // y = ln g / ln h, so y' = (g'/g ln h - ln g h'/h) / ln^2 h, written over one
  // denominator: a fraction inside a fraction is too tall for the key's rows.
  const std::string b = std::to_string(VariantParam3 + 1), b2 = std::to_string(2 * (VariantParam3 + 1));
  switch (VariantParam5) {
    case 1:
      TexWriteAns("$y'=\\frac{" + b + "x\\ctg(" + b + "x)\\ln(x)-\\ln(\\sin(" + b +
                  "x))}{x\\ln^2(x)}$");
      break;
    case 2:
      TexWriteAns("$y'=\\frac{-" + b + "x\\tg(" + b + "x)\\ln(2x)-\\ln(\\cos(" + b +
                  "x))}{x\\ln^2(2x)}$");
      break;
    case 3:
      TexWriteAns("$y'=\\frac{" + b2 + "x^2\\ln(x)-(" + b + "x^2+1)\\ln(" + b +
                  "x^2+1)}{x(" + b + "x^2+1)\\ln^2(x)}$");
      break;
    default:
      TexWriteAns("$y'=\\frac{\\ln(x)-\\ln(" + b + "x)\\ln(\\ln(" + b + "x))}{x\\ln(" + b +
                  "x)\\ln^2(x)}$");
      break;
  }
}

// log_n(b n^f) = (ln b + f ln n)/ln n tends to f.
void WriteLogLimit() {
  TexWrite(kLimit);
  TexTextNum2Ln("$$y=\\lim_{n\\to\\infty}\\log_n(", "n^", ")$$", VariantParam3 + 1,
                VariantParam7 + 1);
  TexTextNumAns("$", "$", VariantParam7 + 1);
}

// The second coefficient of problem 8 takes P7 + 1, the number problem 7
// prints in the same place, so the statement never shows an unset value; one
// more where it would equal the base's b, which would leave log_{1+bx}(1+bx).
int LogLimitCoefficient(int b, int p7) { return p7 + 1 == b ? b + 1 : p7 + 1; }

void WriteLogLimitAtZero() {
  const int b = VariantParam3 + 1;
  const int g8 = LogLimitCoefficient(b, VariantParam7);
  TexWrite(kLimit);
  TexTextNum2Ln("$$y=\\lim_{x\\to 0}\\log_{1+", "x}(1+", "x)$$", b, g8);
  // ln(1 + g x)/ln(1 + b x) tends to g/b.
  TexWriteAns("$");
  WriteSlashFractionAns(g8, b);
  TexWriteAns("$");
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

/// The parameters problem n reads, in the order they are stepped.
const std::vector<int>& ReadParams(int n) {
  static const std::vector<int> kRead[] = {{},           {7, 4, 5, 6, 2}, {4, 3, 6, 2},
                                           {7, 4, 3},    {2, 4, 3, 6},    {4, 2, 7, 5},
                                           {5, 3},       {3, 7},          {3, 7},
                                           {7, 3, 6}};
  return kRead[n];
}

/// What problem n's statement and answer are made of: two records with the
/// same key write the same variant, two with different keys different ones.
std::vector<int> Key(int n, const ParamArray& p) {
  if (n == 5) {
    int b = p[4] + 1;
    if (b <= p[2]) b = p[2] + p[7];
    return {b, p[2], p[5]};
  }
  if (n == 8) return {p[3], LogLimitCoefficient(p[3] + 1, p[7])};
  if (n == 9) return {p[7], p[7] == 1 ? p[3] : p[6]};
  std::vector<int> key;
  for (int k : ReadParams(n)) key.push_back(p[k]);
  return key;
}

/// Steps the parameters problem n reads, as a counter within their bounds,
/// until the record's key is not among used, then adds it there. Every
/// problem has at least 8 keys, more than the 4 variants a set of 34 gives it.
void MakeDistinct(int n, ParamArray& p, std::vector<std::vector<int>>& used) {
  const BoundTable& bounds = ParamRangeTable(1);
  const int row = 7 * (25 - 1);
  int space = 1;
  for (int k : ReadParams(n)) space *= bounds[row + k - 1];
  for (int tries = 0; tries < space && std::ranges::count(used, Key(n, p)) > 0; ++tries) {
    for (int k : ReadParams(n)) {
      if (p[k] < bounds[row + k - 1]) {
        ++p[k];
        break;
      }
      p[k] = 1;
    }
  }
  used.push_back(Key(n, p));
}

}  // namespace

void Analysis25Head() {
  VariantBoxWidth = 190;
  OpenAnswerTable(5);
  TexWriteLnAns("\\No\\ru & ответ");
  TexWriteLnAns("\\\\\\hline ");
}

void Analysis25Variant() {
  TexTextNumAns("", "&", FirstVariantNo + VariantIndex - 1);
  // The problem follows the variant's place in the set, so that any nine
  // variants in a row hold the whole catalogue. A problem met again in the
  // set (every ninth variant) has its data stepped past those of its
  // earlier variants, so that no two variants of a set are the same.
  const int index = std::max(1, int(VariantIndex));
  const int n = (index - 1) % 9 + 1;
  std::vector<std::vector<int>> used;
  for (int j = n; j < index; j += 9) {
    const auto& r = VariantParamTable[j];
    ParamArray earlier = MakeParamArray(r[1], r[2], r[3], r[4], r[5], r[6], r[7]);
    MakeDistinct(n, earlier, used);
  }
  ParamArray own = CurrentParamArray();
  MakeDistinct(n, own, used);
  VariantParam1 = static_cast<byte>(own[1]);
  VariantParam2 = static_cast<byte>(own[2]);
  VariantParam3 = static_cast<byte>(own[3]);
  VariantParam4 = static_cast<byte>(own[4]);
  VariantParam5 = static_cast<byte>(own[5]);
  VariantParam6 = static_cast<byte>(own[6]);
  VariantParam7 = own[7];
  switch (n) {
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
    default:
      WriteLimits();
      break;
  }
}
