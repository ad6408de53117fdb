// Kernel of the fuzziness-increasing operator ("Искусственный интеллект" tab, problem 20).
#include "problems/aigraphs/fuzziness_kernel.h"

#include <string>

#include "problems/aigraphs/fuzzy_sets.h"
#include "shell/numeric.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

// Builds a fuzzy set A and a kernel K from the variant parameters, prints both and keys the
// max-product composition of the two. BuildFuzzinessKernel keeps every grade as a whole number of
// tenths, so AI20Variant divides by 10 only for the statement and multiplies the integers for the
// answer. Row x of the kernel depends only on binary digit x of the parameters. AI20Head opens the
// table that the variant rows then fill.
FuzzinessKernel BuildFuzzinessKernel(int p1, int p2, int p3, int p4, int p5, int p6, int p7) {
  const BinaryDigits d1 = DigitsOf(p1), d2 = DigitsOf(p2), d5 = DigitsOf(p5), d6 = DigitsOf(p6),
                     d7 = DigitsOf(p7);
  FuzzinessKernel f;
  f.a = {p1, p2, p3, p4};
  for (int x = 1; x <= 4; ++x) {
    // The constant 1 keeps the grade of element 4 at 0.1 or more, and the printing in AI20Variant
    // relies on that. With digit x set in P5, P6 and P7 it is 1 + 1 + 5 + 1 = 8 tenths.
    f.k[x - 1] = {d5[x] + 2 * d7[x], d2[x] + d6[x] + 4 * d7[x], d1[x] + d7[x],
                  d7[x] + 1 + 5 * d6[x] + d5[x]};
  }
  return f;
}

void AI20Head() {
  VariantBoxWidth = 185;
  TexWrite(
      "Задано ядро $K$ оператора увеличения нечеткости $\\Phi$ и универсальное множество "
      "$E=\\{ 1,2,3,4\\}$. Определить результат действия этого оператора на нечеткое множество "
      "$A$.\\vskip3mm\\noindent ");
  OpenAnswerTable(11);
  TexWriteAns("\\No & $\\Phi(A,K)$ \\\\\\hline");
}

void AI20Variant() {
  const FuzzinessKernel f = BuildFuzzinessKernel(VariantParam1, VariantParam2, VariantParam3,
                                                 VariantParam4, VariantParam5, VariantParam6,
                                                 VariantParam7);
  TexTextNum4Ln("$A=", "/1 + ", "/2 + ", "/3 + ", "/4 ;$\\\\", f.a[0] / 10.0, f.a[1] / 10.0,
                f.a[2] / 10.0, f.a[3] / 10.0);
  for (int x = 0; x < 4; ++x) {
    TexTextNumLn("$K(", ")=", x + 1);
    // A zero grade is left out, but the term of 4 is always there.
    for (int y = 0; y < 3; ++y) {
      // The plus sign belongs to the term before it, so skipping a zero leaves no stray sign: the
      // term of 4 closes the line.
      if (f.k[x][y] != 0) TexTextNum2Ln("", "/", "+", f.k[x][y] / 10.0, y + 1);
    }
    TexTextNumLn("", "/4$\\\\", f.k[x][3] / 10.0);
  }

  // Phi(y) = max over x of A(x) K(x)(y), in hundredths (products of tenths).
  TexNumAns(FirstVariantNo + VariantIndex - 1);
  TexWriteAns("&");
  for (int y = 0; y < 4; ++y) {
    RealArray products;
    // ExtremeOfArray reads from index 1, hence the shift. Tenths times tenths are whole
    // hundredths: 5 * 8 = 40 stands for 0.4.
    for (int x = 0; x < 4; ++x) products[x + 1] = f.a[x] * f.k[x][y];
    const int phi = static_cast<int>(ExtremeOfArray(4, products, 'a'));
    // Unlike in K, a zero grade stays as a term here.
    TexWriteLnAns(FmtGrade(phi) + "/" + std::to_string(y + 1) + (y < 3 ? "+" : ""));
  }
}
