// Cycle index of four permutations: the printed cycles and polynomial
// checked against cycle types found by following orbits.
#include "problems/algebra/cycle_index.h"

#include <map>
#include <string>
#include <vector>

#include "shell/state.h"
#include "tests/problems/algebra/alggeom_test_support.h"
#include "tests/problems/algebra/discrete_test_support.h"

namespace {

using Perm = std::vector<int>;

/// The lower row of "$name=\left[" ... "\end{array}" (six columns).
Perm MatrixRow(const std::string& text, const std::string& name) {
  const std::size_t a = text.find("$" + name + "=\\left[");
  const std::size_t b = text.find("\\end{array}", a);
  const std::vector<std::int64_t> v = IntegersIn(text.substr(a, b - a));
  // The name's own index comes first, then the rows 1..6 and the images.
  if (v.size() != 13) return {};
  return Perm(v.begin() + 7, v.end());
}

/// c[j] = cycles of length j, from the orbit length of every element.
CycleType TypeByOrbits(const Perm& p) {
  CycleType c{};
  for (int i = 1; i <= 6; ++i) {
    int length = 1;
    for (int j = p[static_cast<std::size_t>(i - 1)]; j != i;
         j = p[static_cast<std::size_t>(j - 1)]) {
      if (++length > 6) return {};
    }
    ++c[static_cast<std::size_t>(length)];
  }
  for (int j = 1; j <= 6; ++j) c[static_cast<std::size_t>(j)] /= j;
  return c;
}

/// The terms of "$\frac14(x_1^6\n+2x_1^4\nx_2)$" in order: the type of each
/// and its count; nothing when the sum is not a quarter of one in brackets.
std::vector<std::pair<CycleType, int>> PolynomialTerms(const std::string& ans) {
  const std::string open = "$\\frac14(", close = ")$";
  const std::size_t a = ans.find(open), b = ans.find(close, a);
  if (a == std::string::npos || b == std::string::npos || b + close.size() != ans.size()) return {};
  std::string s;
  for (char ch : ans.substr(a + open.size(), b - a - open.size()))
    if (ch != '\n' && ch != ' ') s += ch;
  std::vector<std::pair<CycleType, int>> terms;
  std::size_t i = 0;
  auto number = [&] {
    int v = 0;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])))
      v = 10 * v + (s[i++] - '0');
    return v;
  };
  while (i < s.size()) {
    if (s[i] == '+') ++i;
    const int count = std::isdigit(static_cast<unsigned char>(s[i])) ? number() : 1;
    CycleType c{};
    while (i < s.size() && s.compare(i, 2, "x_") == 0) {
      i += 2;
      const int j = number();
      int power = 1;
      if (i < s.size() && s[i] == '^') ++i, power = number();
      if (j >= 1 && j <= 6) c[static_cast<std::size_t>(j)] += power;
    }
    terms.push_back({c, count});
    if (i < s.size() && s[i] != '+') return {};
  }
  return terms;
}

class CycleIndexTest : public DiscreteTest {};

TEST_F(CycleIndexTest, Head) {
  const DiscreteWritten head = Head(8);
  EXPECT_EQ(VariantBoxWidth, 205);
  EXPECT_EQ(head.main,
            "\\arraycolsep=3pt\\tabcolsep=1ptНайти цикловой индекс "
            "$P=\\frac14\\sum_{i=0}^{3}x_1^{c_1(\\varphi_i)}\\ldots x_6^{c_6(\\varphi_i)}$ "
            "структуры подстановок $\\varphi_0,\\ldots,\\varphi_3$, где $c_j(\\varphi)$~--- "
            "число циклов длины $j$ подстановки $\\varphi$. \\\\\\noindent ");
  EXPECT_EQ(head.ans,
            "\\begin{tabular}{|l|l|l|l|l|l|}\\hline \n"
            "\\No & Циклы $\\varphi_1$ & Циклы $\\varphi_2$ & Циклы $\\varphi_3$ & $P$ \\\\\\hline\n");
}

TEST_F(CycleIndexTest, WorkedVariants) {
  // P7 = 1 swaps the entries 1 and 2 of 2,1,3,4,5,6: φ_1 is the identity,
  // written as six fixed points, whose monomial counts twice with φ_0's;
  // φ_2 = φ_3 = (3 4).
  DiscreteWritten v = Variant(8, {2, 1, 3, 4, 5, 6, 1});
  EXPECT_EQ(v.ans,
            "1& \n\\small \\small [1][2][3][4][5][6]&\\small [1][2][4,3][5][6]&"
            "\\small [1][2][4,3][5][6]& $\\frac14(2x_1^6\n+2x_1^4\nx_2)$");
  // P7 = 2 swaps the entries 2 and 6.
  v = Variant(8, {1, 2, 3, 4, 5, 6, 2});
  EXPECT_EQ(MatrixRow(v.main, "\\varphi_1"), (Perm{1, 6, 3, 4, 5, 2}));
  EXPECT_EQ(MatrixRow(v.main, "\\varphi_2"), (Perm{1, 6, 4, 3, 5, 2}));
}

// φ_2 is φ_1 times a transposition, so the two never share a type and no
// variant merges all three; the writer merges three equal types into one
// term with the count 3.
TEST_F(CycleIndexTest, ThreeEqualTypesMergeIntoOneTerm) {
  const CycleType twoThreeCycles = {0, 0, 0, 2, 0, 0, 0};
  WriteCycleIndexAns({twoThreeCycles, twoThreeCycles, twoThreeCycles});
  EXPECT_EQ(Ans(), "& $\\frac14(x_1^6\n+3x_3^2\n)$");
  AnswersFile.OpenMemory();
  const CycleType transposition = {0, 4, 1, 0, 0, 0, 0};
  WriteCycleIndexAns({transposition, twoThreeCycles, transposition});
  EXPECT_EQ(Ans(), "& $\\frac14(x_1^6\n+2x_1^4\nx_2+x_3^2\n)$");
}

// Over sampled tuples: φ_0 is the identity and φ_3 = φ_1φ_2; each list of
// cycles gives its permutation back; the index is a quarter of the sum of
// each distinct type of φ_0..φ_3 in order with its count.
TEST_F(CycleIndexTest, PolynomialByOrbitTypes) {
  ForSampledParams({6, 6, 6, 6, 6, 6, 6}, 30000, [&](const VariantParams& p) {
    const DiscreteWritten v = Variant(8, p);
    const auto fail = [&](const std::string& what) {
      return what + " in: " + v.main + " | " + v.ans;
    };
    std::vector<Perm> phi;
    for (const char* name : {"\\varphi_0", "\\varphi_1", "\\varphi_2", "\\varphi_3"}) {
      phi.push_back(MatrixRow(v.main, name));
      if (phi.back().size() != 6) return fail("matrix");
    }
    if (phi[0] != Perm{1, 2, 3, 4, 5, 6}) return fail("φ_0");
    for (int i = 0; i < 6; ++i) {
      if (phi[3][static_cast<std::size_t>(i)] !=
          phi[1][static_cast<std::size_t>(phi[2][static_cast<std::size_t>(i)] - 1)]) {
        return fail("φ_3");
      }
    }
    // Cells: number, cycles of φ_1, φ_2, φ_3, polynomial.
    std::vector<std::string> cells;
    for (std::size_t a = 0, b; a != std::string::npos; a = b == std::string::npos ? b : b + 1) {
      b = v.ans.find('&', a);
      cells.push_back(v.ans.substr(a, b == std::string::npos ? b : b - a));
    }
    if (cells.size() != 5) return fail("cells");
    // The four types by orbits, φ_0's first; equal ones count together.
    std::vector<std::pair<CycleType, int>> expected = {{CycleType{0, 6, 0, 0, 0, 0, 0}, 1}};
    for (int k = 1; k <= 3; ++k) {
      Perm q(6, 0);
      std::size_t a = cells[static_cast<std::size_t>(k)].find('[');
      for (; a != std::string::npos; a = cells[static_cast<std::size_t>(k)].find('[', a + 1)) {
        const std::string& cell = cells[static_cast<std::size_t>(k)];
        const std::vector<std::int64_t> cycle = IntegersIn(cell.substr(a, cell.find(']', a) - a));
        for (std::size_t j = 0; j < cycle.size(); ++j) {
          q[static_cast<std::size_t>(cycle[j] - 1)] =
              static_cast<int>(cycle[(j + 1) % cycle.size()]);
        }
      }
      if (q != phi[static_cast<std::size_t>(k)]) return fail("cycles of φ_" + std::to_string(k));
      const CycleType type = TypeByOrbits(phi[static_cast<std::size_t>(k)]);
      bool merged = false;
      for (auto& [t, count] : expected)
        if (t == type) ++count, merged = true;
      if (!merged) expected.push_back({type, 1});
    }
    return PolynomialTerms(cells[4]) == expected ? std::string() : fail("polynomial");
  });
}

}  // namespace
