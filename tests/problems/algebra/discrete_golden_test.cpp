// Pinned whole variants of the "Дискр. матем." problems whose own tests pin
// only parts of the text; the other heads and variants are pinned beside
// their checks.
#include <string>

#include "tests/problems/algebra/discrete_test_support.h"

namespace {

class DiscreteGoldenTest : public DiscreteTest {};

TEST_F(DiscreteGoldenTest, TransitiveClosureVariant) {
  // The last argument, 9, is the variant's number and comes back as "9)" in the answer box.
  const DiscreteWritten v = Variant(1, {7, 7, 7, 7, 7, 7, 7}, 9);
  EXPECT_EQ(v.main,
            "$\\left[\\begin{array}{cccc}\n0 & 0 & 0 & 1 \\\\ 0 & 0 & 0 & 1 \\\\ 0 & 1 & 0 & 0 \\\\ "
            "0 & 0 & 0 & 1 \\\\ \\end{array}\\right]$\\vskip3mm\n");
  // Read as a relation, the printed matrix holds 1→4, 2→4, 3→2 and 4→4. Its closure gains one
  // pair, 3→4 by way of 2, so just the last entry of row three differs from the matrix in main.
  EXPECT_EQ(v.ans,
            "\\parbox{150pt}{\\hfill{\\bf 9)} $\\left[\\begin{array}{cccc}0 & 0 & 0 & 1 \\\\ "
            "0 & 0 & 0 & 1 \\\\ 0 & 1 & 0 & 1 \\\\ 0 & 0 & 0 & 1 \\\\ \\end{array}\\right]$ "
            "\\rule{0pt}{40pt}} ");
}

TEST_F(DiscreteGoldenTest, CycleIndexVariant) {
  const auto matrix = [](const std::string& name, const std::string& lower) {
    return "$" + name + "=\\left[\\begin{array}{cccccccc}1&\n2&\n3&\n4&\n5&\n6\\\\\n" + lower +
           "\\end{array}\\right]$%\n";
  };
  const std::string identity = "1&\n2&\n3&\n4&\n5&\n6", swapped = "1&\n2&\n4&\n3&\n5&\n6";
  const DiscreteWritten v = Variant(8, {2, 1, 3, 4, 5, 6, 1}, 3);
  EXPECT_TEXT_EQ(matrix("\\varphi_0", identity) + ", " + matrix("\\varphi_1", identity) + ", \\\\" +
                     matrix("\\varphi_2", swapped) + ", " + matrix("\\varphi_3", swapped),
                 v.main);
  // Two permutations are the identity, giving x_1^6 each, and two swap 3 and 4, giving x_1^4 x_2
  // each, hence the factor 1/4 and both coefficients 2. The row lists one identity, though the sum
  // counts both.
  EXPECT_EQ(v.ans,
            "3& \n\\small \\small [1][2][3][4][5][6]&\\small [1][2][4,3][5][6]&"
            "\\small [1][2][4,3][5][6]& $\\frac14(2x_1^6\n+2x_1^4\nx_2)$");
}

}  // namespace
