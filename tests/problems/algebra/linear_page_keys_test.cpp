// Keys of the "Алгебра, геометрия" determinant, system, matrix-equation,
// matrix-algebra and eigenvalue problems checked from the written page alone:
// the printed matrices and equations are read back, determinants found again
// by the expansion over all permutations, keyed solutions put back into the
// printed equations, a keyed inverse multiplied back, eigenvalues held against
// the characteristic polynomial's coefficients, over fresh sets at levels 1,
// 5 and 10.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cmath>
#include <filesystem>
#include <functional>
#include <numeric>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "shell/texout/channel.h"
#include "tests/problems/algebra/alggeom_test_support.h"
#include "tests/problems/page_reading.h"
#include "tests/problems/problem_set_support.h"
#include "tests/shell/temp_dir.h"
#include "tests/test_support.h"

namespace {

using Matrix = std::vector<std::vector<double>>;

// The number a key cell holds ("  -166", "5.5").
double Number(const std::string& cell) {
  static const std::regex number(R"(-?\d+(\.\d+)?)");
  std::smatch m;
  if (!std::regex_search(cell, m, number)) {
    ADD_FAILURE() << "no number in \"" << cell << "\"";
    return NAN;
  }
  return std::stod(m.str());
}

// Every printed matrix of numbers (tabular or array), in order; a matrix of
// unknowns (x_1 & x_2 ...) is left out.
std::vector<Matrix> Matrices(const std::string& box) {
  std::vector<Matrix> found;
  static const std::regex body(R"(\\begin\{(tabular|array)\}\{[|lr]+\}([\s\S]*?)\\end\{(tabular|array)\})");
  static const std::regex setting(R"(\\(arraycolsep|tabcolsep)=\d+pt)");
  for (std::sregex_iterator it(box.begin(), box.end(), body), end; it != end; ++it) {
    const std::string text = std::regex_replace((*it)[2].str(), setting, "");
    if (text.find("x_") != std::string::npos) continue;
    Matrix m;
    std::size_t from = 0;
    for (std::size_t row; from < text.size(); from = row + 2) {
      row = text.find("\\\\", from);
      if (row == std::string::npos) row = text.size();
      std::string line = text.substr(from, row - from);
      if (line.find_first_of("0123456789") == std::string::npos) continue;
      std::vector<double> r;
      for (std::size_t a = 0, b; a <= line.size(); a = b + 1) {
        b = std::min(line.find('&', a), line.size());
        r.push_back(Number(line.substr(a, b - a)));
      }
      m.push_back(r);
    }
    found.push_back(m);
  }
  return found;
}

// The determinant as the sum over all permutations of signed products.
double Determinant(const Matrix& m) {
  std::vector<int> p(m.size());
  std::iota(p.begin(), p.end(), 0);
  double sum = 0;
  do {
    int inversions = 0;
    for (std::size_t i = 0; i < p.size(); ++i)
      for (std::size_t j = i + 1; j < p.size(); ++j) inversions += p[i] > p[j];
    double product = inversions % 2 ? -1 : 1;
    for (std::size_t i = 0; i < p.size(); ++i) product *= m[i].at(p[i]);
    sum += product;
  } while (std::next_permutation(p.begin(), p.end()));
  return sum;
}

// A printed linear equation: coefficients of x_1.. and the right side.
struct Equation {
  std::vector<double> a;
  double b = 0;
};

// Every "$ ... x_1 ... = b,$" of a box: "-2\nx_1+x_2-7\nx_3=-23".
std::vector<Equation> Equations(const std::string& box, int unknowns) {
  std::vector<Equation> found;
  static const std::regex equation(R"(\$([^$=]*x_[^$=]*)=\s*(-?[\d.]+)[.,]\$)");
  static const std::regex term(R"(([+-]?)\s*(\d*)\s*x_\{?(\d+)\}?)");
  for (std::sregex_iterator it(box.begin(), box.end(), equation), end; it != end; ++it) {
    Equation e{std::vector<double>(unknowns, 0.0), std::stod((*it)[2])};
    const std::string left = (*it)[1];
    for (std::sregex_iterator t(left.begin(), left.end(), term); t != end; ++t) {
      const double c = (*t)[2].length() ? std::stod((*t)[2]) : 1.0;
      e.a.at(std::stoi((*t)[3]) - 1) += (*t)[1] == "-" ? -c : c;
    }
    found.push_back(e);
  }
  return found;
}

// A check reads one variant and returns how many key cells it compared.
using Check = std::function<int(const std::string& box, const std::vector<std::string>& cells)>;

// The determinant of each printed matrix, keyed in order.
int Determinants(const std::string& box, const std::vector<std::string>& cells) {
  const std::vector<Matrix> matrices = Matrices(box);
  EXPECT_EQ(matrices.size(), cells.size()) << box;
  if (matrices.size() != cells.size()) return 0;
  for (std::size_t i = 0; i < cells.size(); ++i) EXPECT_EQ(Number(cells[i]), Determinant(matrices[i])) << box;
  return static_cast<int>(cells.size());
}

// det of the system's matrix, then x_1 .. x_n: the determinant by
// permutations, the keyed solution put back into every printed equation.
int CramerSystem(const std::string& box, const std::vector<std::string>& cells, int n) {
  const std::vector<Equation> equations = Equations(box, n);
  EXPECT_EQ(equations.size(), static_cast<std::size_t>(n)) << box;
  EXPECT_EQ(cells.size(), static_cast<std::size_t>(n) + 1) << box;
  if (equations.size() != static_cast<std::size_t>(n) || cells.size() != equations.size() + 1) return 0;
  Matrix a;
  for (const Equation& e : equations) a.push_back(e.a);
  const double det = Determinant(a);
  EXPECT_EQ(Number(cells.at(0)), det) << box;
  EXPECT_NE(det, 0) << "the solution is not unique\n" << box;
  for (const Equation& e : equations) {
    double left = 0;
    for (int j = 0; j < n; ++j) left += e.a[j] * Number(cells.at(1 + j));
    EXPECT_NEAR(left, e.b, 1e-9) << box;
  }
  return n + 1;
}

int CramerSystem3(const std::string& box, const std::vector<std::string>& cells) {
  return CramerSystem(box, cells, 3);
}

int CramerSystem4(const std::string& box, const std::vector<std::string>& cells) {
  return CramerSystem(box, cells, 4);
}

// A X = B: the keyed x_1..x_6 (X by rows) put back into the equation, and
// det A keyed last; det A != 0 makes X the only solution.
int MatrixEquation(const std::string& box, const std::vector<std::string>& cells) {
  const std::vector<Matrix> m = Matrices(box);
  EXPECT_EQ(m.size(), 2u) << box;
  if (m.size() != 2) return 0;
  const Matrix &a = m[0], &b = m[1];
  const std::size_t columns = b.at(0).size();
  EXPECT_EQ(cells.size(), a.size() * columns + 1) << box;
  if (cells.size() != a.size() * columns + 1) return 0;
  for (std::size_t i = 0; i < a.size(); ++i)
    for (std::size_t k = 0; k < columns; ++k) {
      double sum = 0;
      for (std::size_t j = 0; j < a.size(); ++j) sum += a[i][j] * Number(cells[j * columns + k]);
      EXPECT_NEAR(sum, b[i][k], 1e-9) << box;
    }
  EXPECT_EQ(Number(cells.back()), Determinant(a)) << box;
  EXPECT_NE(Determinant(a), 0) << box;
  return static_cast<int>(cells.size());
}

// The rank of a matrix by elimination with the largest pivot.
int Rank(Matrix m) {
  int rank = 0;
  for (std::size_t col = 0; col < m.at(0).size() && rank < static_cast<int>(m.size()); ++col) {
    std::size_t pivot = rank;
    for (std::size_t r = rank; r < m.size(); ++r)
      if (std::fabs(m[r][col]) > std::fabs(m[pivot][col])) pivot = r;
    if (std::fabs(m[pivot][col]) < 1e-9) continue;
    std::swap(m[pivot], m[rank]);
    for (std::size_t r = 0; r < m.size(); ++r) {
      if (r == static_cast<std::size_t>(rank)) continue;
      const double f = m[r][col] / m[rank][col];
      for (std::size_t c = 0; c < m[r].size(); ++c) m[r][c] -= f * m[rank][c];
    }
    ++rank;
  }
  return rank;
}

// A keyed unknown "3-3C", "-3", "C", "2+4C" as its value at C = 0 and its
// coefficient of C.
std::pair<double, double> Affine(std::string cell) {
  std::erase_if(cell, [](char c) { return c == '$' || c == ' ' || c == '\n'; });
  static const std::regex part(R"(([+-]?)(\d*)C)");
  std::smatch m;
  double slope = 0;
  if (std::regex_search(cell, m, part)) {
    slope = (m[2].length() ? std::stod(m[2]) : 1.0) * (m[1] == "-" ? -1 : 1);
    cell = m.prefix().str() + m.suffix().str();
  }
  return {cell.empty() ? 0.0 : std::stod(cell), slope};
}

// d, one basis vector of the homogeneous system, x_1..x_5 in C: d = n - rank
// of the printed system; the basis solves the homogeneous system, the
// general solution the printed one for every C, its direction along the basis.
int GeneralSolution(const std::string& box, const std::vector<std::string>& cells) {
  const std::vector<Equation> equations = Equations(box, 5);
  EXPECT_GE(equations.size(), 3u) << box;
  if (equations.size() < 3 || cells.size() != 7) {
    ADD_FAILURE() << cells.size() << " key cells\n" << box;
    return 0;
  }
  Matrix a, augmented;
  for (const Equation& e : equations) {
    a.push_back(e.a);
    augmented.push_back(e.a);
    augmented.back().push_back(e.b);
  }
  const int rank = Rank(a);
  EXPECT_EQ(Rank(augmented), rank) << "the system has no solution\n" << box;
  EXPECT_EQ(Number(cells[0]), 5 - rank) << box;
  EXPECT_EQ(5 - rank, 1) << "one basis vector and one C keyed\n" << box;
  std::vector<double> basis;
  static const std::regex number(R"(-?\d+)");
  for (std::sregex_iterator it(cells[1].begin(), cells[1].end(), number), end; it != end; ++it)
    basis.push_back(std::stod(it->str()));
  EXPECT_EQ(basis.size(), 5u) << cells[1];
  if (basis.size() != 5) return 0;
  std::vector<std::pair<double, double>> x;
  for (int j = 0; j < 5; ++j) x.push_back(Affine(cells[2 + j]));
  for (const Equation& e : equations) {
    double homogeneous = 0, at0 = 0, along = 0;
    for (int j = 0; j < 5; ++j) {
      homogeneous += e.a[j] * basis[j];
      at0 += e.a[j] * x[j].first;
      along += e.a[j] * x[j].second;
    }
    EXPECT_EQ(homogeneous, 0) << box;
    EXPECT_EQ(at0, e.b) << box;
    EXPECT_EQ(along, 0) << box;
  }
  // The direction in C is a non-zero multiple of the basis vector.
  Matrix pair = {basis, {}};
  for (int j = 0; j < 5; ++j) pair[1].push_back(x[j].second);
  EXPECT_EQ(Rank(pair), 1) << box;
  EXPECT_EQ(Rank({pair[1]}), 1) << box;
  return 7;
}

// The product a b.
Matrix Product(const Matrix& a, const Matrix& b) {
  Matrix p(a.size(), std::vector<double>(b.at(0).size(), 0.0));
  for (std::size_t i = 0; i < a.size(); ++i)
    for (std::size_t k = 0; k < b.size(); ++k)
      for (std::size_t j = 0; j < b[k].size(); ++j) p[i][j] += a[i][k] * b[k][j];
  return p;
}

// A = M_1 M_2, then A x = B: det M_1, det M_2 by permutations, A's nine
// entries multiplied out, x put back into the printed right side, det A.
int ProductEquation(const std::string& box, const std::vector<std::string>& cells) {
  const std::vector<Matrix> m = Matrices(box);
  EXPECT_EQ(m.size(), 3u) << box;
  EXPECT_EQ(cells.size(), 15u) << box;
  if (m.size() != 3 || cells.size() != 15) return 0;
  EXPECT_EQ(Number(cells[0]), Determinant(m[0])) << box;
  EXPECT_EQ(Number(cells[1]), Determinant(m[1])) << box;
  const Matrix a = Product(m[0], m[1]);
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) EXPECT_EQ(Number(cells[2 + 3 * i + j]), a[i][j]) << box;
  for (int i = 0; i < 3; ++i) {
    double left = 0;
    for (int j = 0; j < 3; ++j) left += a[i][j] * Number(cells[11 + j]);
    EXPECT_NEAR(left, m[2][i].at(0), 1e-9) << box;
  }
  EXPECT_EQ(Number(cells[14]), Determinant(a)) << box;
  EXPECT_NE(Determinant(a), 0) << "the solution is not unique\n" << box;
  return 15;
}

// D = AB + n B^{-1} + C (or AB + C): the keyed rows of D less AB and C,
// times B, give n I, which no inverse computed here assumes; det D by
// permutations of the keyed rows.
int MatrixAlgebra(const std::string& box, const std::vector<std::string>& cells) {
  const std::vector<Matrix> m = Matrices(box);
  EXPECT_EQ(m.size(), 3u) << box;
  EXPECT_EQ(cells.size(), 4u) << box;
  if (m.size() != 3 || cells.size() != 4) return 0;
  const Matrix &a = m[0], &b = m[1], &c = m[2];
  static const std::regex inverse(R"(\+\s*(\d*)\s*B\^\{-1\})");
  std::smatch found;
  double n = 0;
  if (std::regex_search(box, found, inverse)) n = found[1].length() ? std::stod(found[1]) : 1.0;
  Matrix d;
  for (int i = 0; i < 3; ++i) {
    const std::vector<std::int64_t> row = IntegersIn(cells[i]);
    d.emplace_back(row.begin(), row.end());
  }
  for (const auto& row : d) EXPECT_EQ(row.size(), 3u) << box;
  if (d[0].size() != 3 || d[1].size() != 3 || d[2].size() != 3) return 0;
  const Matrix ab = Product(a, b);
  Matrix rest = d;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) rest[i][j] -= ab[i][j] + c[i][j];
  const Matrix back = n == 0 ? rest : Product(rest, b);
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) EXPECT_EQ(back[i][j], i == j ? n : 0.0) << box;
  EXPECT_EQ(Number(cells[3]), Determinant(d)) << box;
  return 4;
}

// The eigenvalues as the roots of det(A - t I), with their multiplicities:
// the keyed values' elementary symmetric sums equal the trace, the sum of
// the principal minors of order 2 and (order 3) the determinant.
int Eigenvalues(const std::string& box, const std::vector<std::string>& cells) {
  const std::vector<Matrix> m = Matrices(box);
  EXPECT_EQ(m.size(), 1u) << box;
  if (m.size() != 1) return 0;
  const Matrix& a = m[0];
  const std::size_t n = a.size();
  EXPECT_EQ(cells.size(), n) << box;
  if (cells.size() != n || (n != 2 && n != 3)) return 0;
  std::vector<double> l;
  for (const std::string& cell : cells) l.push_back(Number(cell));
  double trace = 0, minors = 0, e1 = 0, e2 = 0, e3 = 1;
  for (std::size_t i = 0; i < n; ++i) {
    trace += a[i][i];
    e1 += l[i];
    e3 *= l[i];
    for (std::size_t j = i + 1; j < n; ++j) {
      minors += a[i][i] * a[j][j] - a[i][j] * a[j][i];
      e2 += l[i] * l[j];
    }
  }
  EXPECT_NEAR(e1, trace, 1e-6) << box;
  EXPECT_NEAR(e2, minors, 1e-6) << box;
  if (n == 3) {
    EXPECT_NEAR(e3, Determinant(a), 1e-6) << box;
  }
  return static_cast<int>(n);
}

class AlgebraPageKeysTest : public StateTest {};

TEST_F(AlgebraPageKeysTest, KeysFoundAgainFromThePage) {
  struct Problem {
    int index;
    Check check;
  } const problems[] = {{1, Determinants}, {2, Determinants}, {3, CramerSystem3}, {4, GeneralSolution},
                             {6, MatrixEquation},
                             {5, ProductEquation}, {7, MatrixAlgebra},  {8, Eigenvalues},
                             {9, Eigenvalues},     {10, MatrixAlgebra}, {11, CramerSystem4}};
  TempDir dir;
  for (const Problem& problem : problems)
    for (int level : {1, 5, 10})
      CheckFreshVariants(3, problem.index, level, 13900u + 20 * problem.index + level, dir.path(), problem.check);
}

// C = m A^{-1} + AB of two printed 2 x 2 matrices: A^{-1} as the adjugate
// over det A, det C from its entries. The key table has no head, so its rows
// are read from the first rule on.
TEST_F(AlgebraPageKeysTest, InverseProductSumFoundAgainFromThePage) {
  TempDir dir;
  for (int level : {1, 5, 10}) {
    SCOPED_TRACE("level " + std::to_string(level));
    const FreshSet set = ReadFreshSet(3, 13, level, 14160u + level, dir.path());
    const std::string ans = AnswersFile.Text();
    const std::size_t first = ans.find("\\hline", ans.find("\\begin{tabular}"));
    std::vector<std::string> rows;
    for (std::size_t at = first + 6, next; (next = ans.find("\\\\", at)) != std::string::npos; at = next + 2) {
      rows.push_back(ans.substr(at, next - at));
      if (ans.compare(next + 2, 6, "\\hline") == 0) break;
    }
    ASSERT_EQ(rows.size(), set.boxes.size());
    static const std::regex factor(R"(\\mathbf\{C\} = (\d+)\\cdot)");
    for (std::size_t v = 0; v < rows.size(); ++v) {
      const std::string& box = set.boxes[v];
      const std::vector<Matrix> m = Matrices(box);
      ASSERT_EQ(m.size(), 2u) << box;
      const Matrix &a = m[0], &b = m[1];
      std::smatch found;
      const double k = std::regex_search(box, found, factor) ? std::stod(found[1]) : 1.0;
      const double det = Determinant(a);
      ASSERT_NE(det, 0) << box;
      const Matrix inverse = {{a[1][1] / det, -a[0][1] / det}, {-a[1][0] / det, a[0][0] / det}};
      Matrix c = Product(a, b);
      for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j) c[i][j] += k * inverse[i][j];
      const std::vector<std::string> cells = RowCells(rows[v]);
      ASSERT_EQ(cells.size(), 1u) << rows[v];
      EXPECT_NEAR(Number(cells[0]), Determinant(c), 1e-9) << box;
      EXPECT_EQ(std::stoi(rows[v]), static_cast<int>(v) + 1) << rows[v];
    }
  }
}

}  // namespace
