// Problem 10 of the "Искусственный интеллект" tab: X, Y and Z recomputed
// element by element from the printed sets and the printed definitions.
#include "problems/aigraphs/fuzzy_set_operations.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "tests/problems/aigraphs/ai_test_support.h"

namespace {

// Checks that problem's generated statement and key in two ways: one variant is pinned character
// by character, then 8748 parameter sets are solved again from their own statement text. In the
// sweep the grades and the wording of the operations come out of the written statement, small set
// helpers recompute X, Y and Z, and the numbers in the key are compared with them. The parameters
// only pick a variant, so no expectation depends on how they map to grades or operations.
class FuzzySetOperationsTest : public AITest {};

// With all grades equal this pins wording and layout, but it could not notice swapped elements;
// the sweep below covers that.
TEST_F(FuzzySetOperationsTest, HeadAndAllNines) {
  const AIWritten head = AIHead(10, 1);
  EXPECT_EQ(VariantBoxWidth, 185);
  EXPECT_EQ(head.main, "Определить результат действий над нечеткими множествами.\\vskip3mm\\noindent ");
  EXPECT_EQ(head.ans,
            "\\begin{tabular}{|l|l|l|l|l|l|l|l|l|l|l|l|l|}\\hline \n"
            "\\No & \\multicolumn{4}{c|}{$X$}& \\multicolumn{4}{c|}{$Y$} & Результат \\\\\\hline");
  // Every grade 0.9: X = max(1 - A, B) = 0.9, Y = sqrt(BC) = 0.9, Z = min(1 - X, Y) = 0.1.
  const AIWritten v = AIVariant(10, {9, 9, 9, 9, 9, 9, 9}, 1);
  EXPECT_TEXT_EQ(v.main,
                 "$A=0.9/a + 0.9/b + 0.9/c + 0.9/d ;$\\\\\n"
                 "$B=0.9/a + 0.9/b + 0.9/c + 0.9/d ;$\\\\\n"
                 "$C=0.9/a + 0.9/b + 0.9/c + 0.9/d ;$\\\\\n"
                 "$ X= \\bar A \\cup B$, \\ \\ $ Y= \\mathrm{DIL}(CB)$,\\\\$\\bar X\\cap Y$ =?");
  EXPECT_TEXT_EQ(v.ans,
                 "1 & $0.9$ & $0.9 $&$ 0.9$ & $0.9$ &\n"
                 "$0.90$ & $0.90 $&$ 0.90$ & $0.90$ &\n"
                 "$ 0.10/a+ 0.10/b+ 0.10/c+ 0.10/d$ \n");
}

using Set = std::vector<double>;

// Works element by element over the length of x, so y must have a grade for each element of x.
Set Union(const Set& x, const Set& y) {
  Set r;
  for (std::size_t i = 0; i < x.size(); ++i) r.push_back(std::max(x[i], y[i]));
  return r;
}
Set Intersection(const Set& x, const Set& y) {
  Set r;
  for (std::size_t i = 0; i < x.size(); ++i) r.push_back(std::min(x[i], y[i]));
  return r;
}
Set Complement(const Set& x) {
  Set r;
  for (double v : x) r.push_back(1 - v);
  return r;
}

// Operations chosen by their printed definitions; the grades by P4..P7 sampled.
TEST_F(FuzzySetOperationsTest, ResultsFollowThePrintedDefinitions) {
  AIHead(10, 1);
  for (int code = 0; code < 9 * 9 * 9 * 12; ++code) {
    const int spread = code / 729;
    // P1..P3 are the base-9 digits of code and run through all 729 triples, once for each of the
    // 12 spread values. At code 729 the spread is 1, giving P1..P3 = 1 and P4 = 6.
    const VariantParams p{1 + code % 9, 1 + code / 9 % 9, 1 + code / 81 % 9, 1 + (spread * 5) % 9,
                          1 + (spread * 7 + 3) % 9, 1 + (spread * 2 + code) % 9, 1 + (code / 7) % 9};
    const AIWritten w = AIVariant(10, p, 1);
    const std::vector<double> n = ai_test::AllNumbers(w.main);
    // Must hold before the slicing below, which takes fixed runs of four grades for A, B and C.
    ASSERT_EQ(n.size(), 12u);
    const Set a(n.begin(), n.begin() + 4), b(n.begin() + 4, n.begin() + 8), c(n.begin() + 8, n.end());
    Set x, y, z;
    if (w.main.find("X= A \\cup \\bar B") != std::string::npos) x = Union(a, Complement(b));
    else if (w.main.find("X= \\bar A \\cap B") != std::string::npos) x = Intersection(Complement(a), b);
    else if (w.main.find("X= \\bar A \\cup B") != std::string::npos) x = Union(Complement(a), b);
    for (int i = 0; i < 4; ++i) {
      if (w.main.find("\\mathrm{CON}(A)\\cup C") != std::string::npos) {
        y.push_back(std::max(a[i] * a[i], c[i]));
      } else if (w.main.find("\\mathrm{CON}(A\\hat{+}C)") != std::string::npos) {
        // Algebraic sum, then squared: grades 0.5 and 0.5 give 0.75, then 0.5625.
        y.push_back(std::pow(a[i] + c[i] - a[i] * c[i], 2));
      } else if (w.main.find("\\mathrm{DIL}(CB)") != std::string::npos) {
        y.push_back(std::sqrt(b[i] * c[i]));
      }
    }
    // The leading $ matters: without it the second pattern would also match the statement that has
    // \bar X.
    if (w.main.find("$X\\cup Y$ =?") != std::string::npos) z = Union(x, y);
    else if (w.main.find("$X\\cap Y$ =?") != std::string::npos) z = Intersection(x, y);
    else if (w.main.find("$\\bar X\\cap Y$ =?") != std::string::npos) z = Intersection(Complement(x), y);
    // An unrecognised definition of X or Z leaves its set empty and fails here.
    ASSERT_EQ(x.size() + y.size() + z.size(), 12u) << w.main;

    // Number, X in the general format (one decimal when within 0.009 of
    // it, else two), then Y and Z with two decimals.
    const std::vector<double> shown = ai_test::AllNumbers(w.ans);
    ASSERT_EQ(shown.size(), 13u) << w.ans;
    for (int i = 0; i < 4; ++i) {
      EXPECT_NEAR(shown[1 + i], x[i], 0.009 + 1e-9) << w.main << "\n" << w.ans;
      // Half a unit of the second decimal: B = 0.8 and C = 0.9 under DIL give 0.8485, shown as
      // 0.85.
      EXPECT_NEAR(shown[5 + i], y[i], 0.005 + 1e-9) << w.main << "\n" << w.ans;
      EXPECT_NEAR(shown[9 + i], z[i], 0.005 + 1e-9) << w.main << "\n" << w.ans;
    }
    // Stops at the first bad variant instead of repeating the failure for thousands.
    if (HasFailure()) return;
  }
}

}  // namespace
