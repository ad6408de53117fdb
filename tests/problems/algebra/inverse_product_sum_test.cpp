// Inverse matrix, product and sum of 2 x 2 matrices: the worked variant, and
// every tuple's det A and det C by exact fractions from the printed A, B, m.
#include "problems/algebra/inverse_product_sum.h"

#include <numeric>
#include <string>
#include <utility>
#include <vector>

#include "shell/state.h"
#include "shell/texout/channel.h"
#include "tests/problems/algebra/alggeom_test_support.h"

namespace {

class InverseProductSumTest : public AlgGeomTest {};

TEST_F(InverseProductSumTest, WorkedVariant) {
  const AlgWritten w = Variant(13, {1, 1, 1, 1, 1, 1, 1});
  EXPECT_TEXT_EQ(
      "$$ \\mathbf{A}= \\left[\\begin{tabular}{ll}-2&3\\\\\n1&-2\\\\\n"
      " \\end{tabular}\\right],\\ \\  \\mathbf{B}= "
      "\\left[\\begin{tabular}{ll}-2&-2\\\\\n-2&-1\\\\\n"
      "\\end{tabular}\\right]$$ $\\mathbf{C} = \\mathbf{A}^{-1}+\\mathbf{AB}$, "
      "det($\\mathbf{C})$ - ?\n",
      w.main);
  EXPECT_EQ(w.ans, "1 & 10\n");
  const InverseProductSum r = BuildMatricesAB(1, 1, 1, 1, 1, 1, 1);
  EXPECT_EQ(r.c[0][0], -4);
  EXPECT_EQ(r.c[0][1], -2);
  EXPECT_EQ(r.c[1][0], 1);
  EXPECT_EQ(r.c[1][1], -2);
  // P2 = 3 and P5 = 3 start A's first row at 1, 1 but give B's 1, -1.
  const InverseProductSum s = BuildMatricesAB(1, 3, 1, 2, 3, 1, 1);
  EXPECT_EQ(s.a[0][0], 1);
  EXPECT_EQ(s.b[0][0], 1);
  EXPECT_EQ(s.b[0][1], -1);
}

/// A rational number p / q with q > 0, reduced.
struct Fraction {
  std::int64_t p = 0, q = 1;
  Fraction(std::int64_t num = 0, std::int64_t den = 1) : p(num), q(den) {
    if (q < 0) p = -p, q = -q;
    const std::int64_t g = std::gcd(p, q);
    if (g > 1) p /= g, q /= g;
  }
  friend Fraction operator+(Fraction a, Fraction b) { return {a.p * b.q + b.p * a.q, a.q * b.q}; }
  friend Fraction operator*(Fraction a, Fraction b) { return {a.p * b.p, a.q * b.q}; }
  friend bool operator==(Fraction a, Fraction b) { return a.p == b.p && a.q == b.q; }
};

// Every tuple, printed text read back: det A is P1, m = P4 P1, and det C of
// C = m A^{-1} + AB with A^{-1} by Gauss-Jordan in exact fractions.
TEST_F(InverseProductSumTest, EveryTupleAnswersTheDeterminantOfItsC) {
  Head(13);
  for (int p1 = 1; p1 <= 3; ++p1)
    for (int p2 = 1; p2 <= 6; ++p2)
      for (int p3 = 1; p3 <= 6; ++p3)
        for (int p4 = 1; p4 <= 4; ++p4)
          for (int p5 = 1; p5 <= 6; ++p5)
            for (int p6 = 1; p6 <= 6; ++p6)
              for (int p7 = 1; p7 <= 6; ++p7) {
                TexFile.OpenMemory();
                AnswersFile.OpenMemory();
                const AlgWritten w = Variant(13, {p1, p2, p3, p4, p5, p6, p7});
                // The eight entries, m and the minus one of A^{-1}.
                std::vector<std::int64_t> v = IntegersIn(w.main);
                // m = 1 is printed as no factor at all.
                if (v.size() == 9) v.insert(v.begin() + 8, 1);
                const std::vector<std::int64_t> cells = IntegersIn(w.ans);
                bool ok = v.size() == 10 && cells.size() == 2;
                if (ok) {
                  Fraction a[2][4] = {{v[0], v[1], 1, 0}, {v[2], v[3], 0, 1}};
                  const Fraction det = Fraction(v[0]) * v[3] + Fraction(-v[1]) * v[2];
                  // [A | I] to [I | A^{-1}]; a zero pivot takes the other row.
                  if (a[0][0] == Fraction(0)) std::swap(a[0], a[1]);
                  for (int r = 0; r < 2; ++r) {
                    const Fraction inv(a[r][r].q, a[r][r].p);
                    for (auto& e : a[r]) e = e * inv;
                    const Fraction f = a[1 - r][r] * Fraction(-1);
                    for (int k = 0; k < 4; ++k) a[1 - r][k] = a[1 - r][k] + f * a[r][k];
                  }
                  Fraction c[2][2];
                  for (int i = 0; i < 2; ++i) {
                    for (int j = 0; j < 2; ++j) {
                      c[i][j] = Fraction(v[8]) * a[i][2 + j] +
                                Fraction(v[2 * i] * v[4 + j] + v[2 * i + 1] * v[6 + j]);
                    }
                  }
                  const Fraction detC = c[0][0] * c[1][1] + Fraction(-1) * c[0][1] * c[1][0];
                  ok = det == Fraction(p1) && v[8] == p4 * p1 && v[9] == -1 &&
                       detC == Fraction(cells[1]) && cells[0] == 1;
                }
                if (!ok) {
                  ADD_FAILURE() << p1 << p2 << p3 << p4 << p5 << p6 << p7 << "\n"
                                << w.main << w.ans;
                  return;
                }
              }
}

}  // namespace
