// Eigenvalues of 2 x 2 and 3 x 3 matrices: the worked variants, and every
// tuple's printed matrix against its answer through det(M - t I).
#include "problems/algebra/eigenvalues.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "shell/state.h"
#include "shell/texout/channel.h"
#include "tests/problems/algebra/alggeom_test_support.h"

namespace {

class EigenvaluesTest : public AlgGeomTest {};

TEST_F(EigenvaluesTest, WorkedVariants) {
  const AlgWritten two = Variant(8, {1, 1, 1});
  EXPECT_TEXT_EQ("$\\left(\\begin{array}{rr}\n1 & 2 \\\\ \n-10 & -8 \\\\ \n\\end{array}\\right)$ \n",
                 two.main);
  EXPECT_EQ(two.ans, " 1 &   -4 &   -3");

  struct Case {
    VariantParams p;
    std::vector<std::int64_t> lambda, m;
  } const cases[] = {
      {{1, 1, 1, 1, 1}, {-4, -4, 1}, {-9, -42, 16, 1, 2, 0, 1, 3, 0}},
      {{8, 3, 3, 4, 2}, {3, -2, 3}, {1, -15, -87, 1, -3, 3, 0, 1, 6}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.p.p1);
    const AlgWritten three = Variant(9, c.p, 12);
    std::vector<std::int64_t> printed = IntegersIn(three.main);  // the skips 5 and 1 first
    printed.erase(printed.begin(), printed.begin() + 2);
    printed.pop_back();  // the skip 2
    EXPECT_EQ(printed, c.m);
    std::vector<std::int64_t> cells = IntegersIn(three.ans);
    EXPECT_EQ(cells.front(), 12);
    cells.erase(cells.begin());
    EXPECT_EQ(cells, c.lambda);
  }
  EXPECT_EQ(Variant(9, {1, 1, 1, 1, 1}).main,
            "\\hskip5mm\\vskip1mm$\\left(\\begin{array}{rrr}\n"
            "-9 & -42 & 16 \\\\ 1 & 2 & 0 \\\\ 1 & 3 & 0 \\\\ \\end{array}\\right)$\\vskip2mm\n");
}

/// The printed square matrix of order n and the answer's eigenvalues, read
/// back; an empty matrix when the text does not hold them.
struct ReadBack {
  Matrix m;
  std::vector<std::int64_t> lambda;
};

ReadBack Read(const AlgWritten& w, std::size_t n) {
  std::vector<std::int64_t> v = IntegersIn(w.main);
  std::vector<std::int64_t> cells = IntegersIn(w.ans);
  if (n == 3) v.erase(v.begin(), v.begin() + 2), v.pop_back();  // the skips
  if (v.size() != n * n || cells.size() != n + 1) return {};
  ReadBack r{Matrix(n, std::vector<std::int64_t>(n)), {cells.begin() + 1, cells.end()}};
  for (std::size_t i = 0; i < n * n; ++i) r.m[i / n][i % n] = v[i];
  return r;
}

/// det(M - t I) by elimination.
std::int64_t CharPoly(Matrix m, std::int64_t t) {
  for (std::size_t i = 0; i < m.size(); ++i) m[i][i] -= t;
  return ExactDet(m);
}

// Every tuple: det(M - t I) equals the product of (lambda_i - t) at n + 1
// points t, so the answers are exactly the eigenvalues with their
// multiplicities (and sum to the trace); problem 8 never prints b c = 0 and
// its eigenvalues differ; problem 9 keeps its entries within 447.
TEST_F(EigenvaluesTest, EveryTupleAnswersTheEigenvaluesOfItsMatrix) {
  struct Case {
    int index;
    std::size_t n;
    int bounds[5];
  } const cases[] = {{8, 2, {20, 20, 15, 1, 1}}, {9, 3, {8, 8, 4, 4, 4}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    Head(c.index);
    std::int64_t largest = 0;
    for (int p1 = 1; p1 <= c.bounds[0]; ++p1)
      for (int p2 = 1; p2 <= c.bounds[1]; ++p2)
        for (int p3 = 1; p3 <= c.bounds[2]; ++p3)
          for (int p4 = 1; p4 <= c.bounds[3]; ++p4)
            for (int p5 = 1; p5 <= c.bounds[4]; ++p5) {
              TexFile.OpenMemory();
              AnswersFile.OpenMemory();
              const AlgWritten w = Variant(c.index, {p1, p2, p3, p4, p5});
              const ReadBack r = Read(w, c.n);
              bool ok = !r.m.empty();
              for (std::int64_t t = -1; ok && t < static_cast<std::int64_t>(c.n); ++t) {
                std::int64_t product = 1;
                for (std::int64_t l : r.lambda) product *= l - t;
                ok = CharPoly(r.m, t) == product;
              }
              if (ok && c.n == 2) {
                ok = r.m[0][1] * r.m[1][0] != 0 && r.lambda[0] != r.lambda[1] &&
                     r.m[0][0] + r.m[1][1] == r.lambda[0] + r.lambda[1];
              }
              for (const auto& row : r.m) {
                for (std::int64_t e : row) largest = std::max(largest, std::abs(e));
              }
              if (!ok) {
                ADD_FAILURE() << p1 << " " << p2 << " " << p3 << " " << p4 << " " << p5 << "\n"
                              << w.main << w.ans;
                return;
              }
            }
    if (c.index == 9) {
      EXPECT_EQ(largest, 447);
    }
  }
}

}  // namespace
