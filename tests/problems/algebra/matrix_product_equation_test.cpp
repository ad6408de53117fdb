// Matrix product and AX = B: every combination's factors regular, the product
// and the solution recomputed, the printed text read back, the worked layout.
#include "problems/algebra/matrix_product_equation.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "shell/error.h"
#include "shell/state.h"
#include "shell/texout/channel.h"
#include "tests/problems/algebra/alggeom_test_support.h"

namespace {

/// The zero entries of a factor: columns 2 and w + 1 (1 for w = 3) of a
/// zero diagonal exchanged.
Matrix ZeroPattern(int w) {
  const int s = w == 3 ? 1 : w + 1;
  Matrix z(3, std::vector<std::int64_t>(3));
  for (int i = 1; i <= 3; ++i) {
    const int column = i == 2 ? s : i == s ? 2 : i;
    z[static_cast<std::size_t>(i - 1)][static_cast<std::size_t>(column - 1)] = 1;
  }
  return z;
}

Matrix Zeros(const Matrix& m) {
  Matrix z(3, std::vector<std::int64_t>(3));
  for (std::size_t i = 0; i < 3; ++i) {
    for (std::size_t j = 0; j < 3; ++j) z[i][j] = m[i][j] == 0;
  }
  return z;
}

bool SameVariant(const ProductEquation& a, const ProductEquation& b) {
  return Block(a.a1, 1, 3) == Block(b.a1, 1, 3) && Block(a.a2, 1, 3) == Block(b.a2, 1, 3) &&
         a.d1 == b.d1 && a.d2 == b.d2 && a.x[1] == b.x[1] && a.x[2] == b.x[2] && a.x[3] == b.x[3];
}

// Every combination of the parameters read (P2 is not): both factors are
// regular, their determinants and the product's are the ones elimination
// gives, A = A1 A2 and A X = B. A second factor built at most four times,
// as before the mend, is singular for a few combinations; every other
// combination is the same variant as then.
TEST(MatrixProductEquation, EveryCombinationHasRegularFactors) {
  int combinations = 0, singularBefore = 0, firstRetries = 0, secondRetries = 0;
  std::int64_t largestEntry = 0, largestDet = 0;
  for (int p1 = 1; p1 <= 20; ++p1)
    for (int p3 = 1; p3 <= 15; ++p3)
      for (int p4 = 1; p4 <= 15; ++p4)
        for (int p5 = 1; p5 <= 5; ++p5)
          for (int p6 = 1; p6 <= 3; ++p6)
            for (int p7 = 1; p7 <= 3; ++p7) {
              ++combinations;
              const ProductEquation r = BuildMatrixProduct(p1, p3, p4, p5, p6, p7);
              const Matrix a1 = Block(r.a1, 1, 3), a2 = Block(r.a2, 1, 3), a = Block(r.a, 1, 3);
              const Matrix x = {{r.x[1]}, {r.x[2]}, {r.x[3]}};
              const Matrix b = {{r.b[1]}, {r.b[2]}, {r.b[3]}};
              bool ok = r.d1 != 0 && r.d2 != 0 && ExactDet(a1) == r.d1 && ExactDet(a2) == r.d2 &&
                        Times(a1, a2) == a && Times(a, x) == b &&
                        ExactDet(a) == std::int64_t{r.d1} * r.d2 && Zeros(a1) == ZeroPattern(p7);
              if (r.secondRetries == 0) ok = ok && Zeros(a2) == ZeroPattern(p6);
              try {
                ok = ok && SameVariant(BuildMatrixProduct(p1, p3, p4, p5, p6, p7, 4), r);
              } catch (const RunError&) {
                ++singularBefore;
                ok = ok && r.secondRetries == 4;
              }
              if (!ok) {
                ADD_FAILURE() << p1 << " " << p3 << " " << p4 << " " << p5 << " " << p6 << " "
                              << p7;
                return;
              }
              firstRetries = std::max(firstRetries, r.firstRetries);
              secondRetries = std::max(secondRetries, r.secondRetries);
              for (const auto& row : a) {
                for (std::int64_t v : row) largestEntry = std::max(largestEntry, std::abs(v));
              }
              largestDet = std::max(largestDet, std::abs(std::int64_t{r.d1} * r.d2));
            }
  EXPECT_EQ(firstRetries, 2);
  // A fifth attempt always suffices.
  EXPECT_EQ(secondRetries, 4);
  EXPECT_EQ(singularBefore, 405);  // one in five hundred
  EXPECT_EQ(combinations, 202500);
  EXPECT_EQ(largestEntry, 108);
  EXPECT_EQ(largestDet, 324);
}

class MatrixProductEquationTest : public AlgGeomTest {};

/// Rows of a LaTeX array body "a & b & c \\ ..." as integers.
Matrix ArrayRows(const std::string& body, std::size_t columns) {
  const std::vector<std::int64_t> v = IntegersIn(body);
  Matrix m;
  for (std::size_t i = 0; i + columns <= v.size(); i += columns) {
    m.emplace_back(v.begin() + static_cast<long>(i), v.begin() + static_cast<long>(i + columns));
  }
  return m;
}

/// The bodies of the arrays of text, in order (after "{rrr}" or "{r}" and
/// the spacing commands, up to "\end{array}").
std::vector<std::string> ArrayBodies(const std::string& text) {
  std::vector<std::string> bodies;
  for (std::size_t at = text.find("\\begin{array}"); at != std::string::npos;
       at = text.find("\\begin{array}", at + 1)) {
    std::size_t open = text.find('}', text.find('{', at + 13)) + 1;
    for (const char* skip : {"\\arraycolsep=1pt", "\\tabcolsep=1pt"}) {
      if (text.compare(open, std::string(skip).size(), skip) == 0) open += std::string(skip).size();
    }
    bodies.push_back(text.substr(open, text.find("\\end{array}", open) - open));
  }
  return bodies;
}

// Every distinct variant read back from the printed text (P1 matters only
// through its remainder by 4, P2 not at all): the answer cells hold the
// factors' determinants, the product, a solution of A X = B and det A.
TEST_F(MatrixProductEquationTest, AnswerRowsFitThePrintedFactors) {
  Head(5);
  for (int p1 = 1; p1 <= 4; ++p1)
    for (int p3 = 1; p3 <= 15; ++p3)
      for (int p4 = 1; p4 <= 15; ++p4)
        for (int p5 = 1; p5 <= 5; ++p5)
          for (int p6 = 1; p6 <= 3; ++p6)
            for (int p7 = 1; p7 <= 3; ++p7) {
              TexFile.OpenMemory();
              AnswersFile.OpenMemory();
              const AlgWritten v = Variant(5, {p1, 1, p3, p4, p5, p6, p7});
              const std::vector<std::string> bodies = ArrayBodies(v.main);
              const std::vector<std::int64_t> cells = IntegersIn(v.ans);
              bool ok = bodies.size() == 3 && cells.size() == 16;
              if (ok) {
                const Matrix a1 = ArrayRows(bodies[0], 3), a2 = ArrayRows(bodies[1], 3);
                const Matrix b = ArrayRows(bodies[2], 1);
                const Matrix a = Times(a1, a2);
                const Matrix x = {{cells[12]}, {cells[13]}, {cells[14]}};
                ok = cells[1] == ExactDet(a1) && cells[2] == ExactDet(a2) && cells[1] != 0 &&
                     cells[2] != 0 && cells[15] == ExactDet(a) && Times(a, x) == b;
                for (std::size_t k = 0; k < 9; ++k) ok = ok && cells[3 + k] == a[k / 3][k % 3];
              }
              if (!ok) {
                ADD_FAILURE() << p1 << " " << p3 << " " << p4 << " " << p5 << " " << p6 << " " << p7
                              << "\n"
                              << v.main << v.ans;
                return;
              }
            }
}

}  // namespace
