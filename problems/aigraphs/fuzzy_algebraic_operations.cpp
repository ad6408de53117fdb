// Algebraic operations on fuzzy sets ("Искусственный интеллект" tab, problem 21).
#include "problems/aigraphs/fuzzy_algebraic_operations.h"

#include <string>

#include "problems/aigraphs/fuzzy_sets.h"
#include "shell/error.h"
#include "shell/numeric.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/writers.h"

namespace {

// Grades in tenths; results in hundredths, exact.
int AlgebraicSum(int x, int y) { return 10 * x + 10 * y - x * y; }
// Tenths times tenths already give hundredths, so no factor of 10 is needed as in the sum.
int AlgebraicProduct(int x, int y) { return x * y; }
// Takes and returns tenths, so the result can go straight into the sum or the product.
int Complement(int x) { return 10 - x; }

// Entry P1 - 1 must ask for the same operation as case P1 of the switch in BuildFuzzyAlgebra;
// reorder both together.
constexpr const char* kQuestions[6] = {
    "$D=A\\dotplus \\bar B=?$",   "$D=\\bar A\\dotplus B=?$", "$D=\\bar A\\cdot B=?$",
    "$D=A\\cdot \\bar B=?$",      "$D=\\bar A\\cdot \\bar B=?$", "$D=\\bar A\\dotplus \\bar B=?$",
};

// A set's grades of elements 1..n as "grade/k", joined by "+": a zero grade
// is no term (the head names the elements), an empty set is the empty sign.
std::string SetTerms(const std::array<int, 4>& hundredths, int n) {
  std::string out;
  for (int k = 1; k <= n; ++k) {
    if (hundredths[k - 1] == 0) continue;
    // The separator depends on whether a term was written, not on k, because leading elements may
    // be skipped: 0, 50, 0, 100 gives 0.5/2+1/4 inside the braces.
    out += (out.empty() ? "" : "+") + FmtGrade(hundredths[k - 1]) + "/" + std::to_string(k);
  }
  return out.empty() ? "\\varnothing" : "\\{" + out + "\\}";
}

}  // namespace

FuzzyAlgebra BuildFuzzyAlgebra(int p1, int p2, int p3, int p4, int p5, int p6, int p7) {
  // AI21Variant builds the sets before it indexes kQuestions with P1 - 1, so this check guards
  // that lookup too.
  if (p1 < 1 || p1 > 6) throw RunError("Алгебраические операции: P1 вне 1..6");
  const BinaryDigits d2 = DigitsOf(p2), d3 = DigitsOf(p3), d4 = DigitsOf(p4), d5 = DigitsOf(p5),
                     d6 = DigitsOf(p6), d7 = DigitsOf(p7);
  FuzzyAlgebra f;
  for (int k = 1; k <= 4; ++k) {
    // The weights add up to 9, so A never reaches grade 1. That makes B recoverable from the
    // printed sets as (S - A) / (1 - A); at A = 1 any B would give S = 1.
    const int a = 3 * d7[k] + 3 * d6[k] + 2 * d3[k] + d4[k];
    // The weights add up to 10, which keeps B within 0..1 and its complement from going negative.
    const int b = d6[k] + d2[k] + d5[k] + 7 * d3[k];
    f.a[k - 1] = a;
    f.b[k - 1] = b;
    // For a = 7 and b = 2 this is 70 + 20 - 14 = 76, or 0.76; question 1 then gives 70 + 80 - 56 =
    // 94 from a and the complement 8.
    f.s[k - 1] = AlgebraicSum(a, b);
    switch (p1) {
      case 1: f.d[k - 1] = AlgebraicSum(a, Complement(b)); break;
      case 2: f.d[k - 1] = AlgebraicSum(Complement(a), b); break;
      case 3: f.d[k - 1] = AlgebraicProduct(Complement(a), b); break;
      case 4: f.d[k - 1] = AlgebraicProduct(a, Complement(b)); break;
      case 5: f.d[k - 1] = AlgebraicProduct(Complement(a), Complement(b)); break;
      default: f.d[k - 1] = AlgebraicSum(Complement(a), Complement(b)); break;
    }
  }
  return f;
}

void AI21Head() {
  VariantBoxWidth = 185;
  TexWrite(
      "Известен результат действия с нечеткими множествами $A$ и $B$. Определить результат "
      "другой операции над этими же множествами. Элементы множеств --- числа ");
  // The element list must agree with n in AI21Variant, since a reader learns of omitted zero
  // grades only from here.
  TexWrite(Level == 1 ? "1, 2, 3" : "1, 2, 3, 4");
  TexWrite("; элемент со степенью принадлежности 0 не записывается.\\vskip3mm\\noindent ");
  OpenAnswerTable(11);
  TexWriteAns("\\No & $B$ & $D$ \\\\\\hline");
}

void AI21Variant() {
  const FuzzyAlgebra f = BuildFuzzyAlgebra(VariantParam1, VariantParam2, VariantParam3,
                                           VariantParam4, VariantParam5, VariantParam6,
                                           VariantParam7);
  const int n = Level == 1 ? 3 : 4;
  std::array<int, 4> a{}, b{};
  for (int k = 0; k < 4; ++k) {
    // SetTerms expects hundredths, while A and B are stored in tenths; S and D need no scaling.
    a[k] = 10 * f.a[k];
    b[k] = 10 * f.b[k];
  }
  TexWriteLn("$A=" + SetTerms(a, n) + "$\\\\");
  TexWriteLn("$A\\dotplus B=" + SetTerms(f.s, n) + "$\\\\");
  TexWrite(kQuestions[VariantParam1 - 1]);

  TexNumAns(FirstVariantNo + VariantIndex - 1);
  TexWriteLnAns("&$" + SetTerms(b, n) + "$");
  TexWriteLnAns("&$" + SetTerms(f.d, n) + "$");
}
