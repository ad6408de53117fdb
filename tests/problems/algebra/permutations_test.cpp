// Inversion tables, cycles, products and inversion counts: worked variants,
// and the answers checked by round trips and recomposition.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "shell/state.h"
#include "tests/problems/algebra/alggeom_test_support.h"
#include "tests/problems/algebra/discrete_test_support.h"

namespace {

using Perm = std::vector<int>;  // entry i - 1 is the image of i

/// The integers of text between from and the next to.
Perm NumbersBetween(const std::string& text, const std::string& from, const std::string& to) {
  const std::size_t a = text.find(from);
  if (a == std::string::npos) return {};
  const std::size_t b = text.find(to, a + from.size());
  Perm v;
  for (std::int64_t x : IntegersIn(text.substr(a + from.size(), b - a - from.size()))) {
    v.push_back(static_cast<int>(x));
  }
  return v;
}

/// The lower row of the two-row matrix "$name=\left[...\end{array}" of n columns.
Perm MatrixRow(const std::string& text, const std::string& name, int n) {
  const Perm both = NumbersBetween(text, "$" + name + "=\\left[", "\\end{array}");
  if (static_cast<int>(both.size()) != 2 * n) return {};
  return Perm(both.begin() + n, both.end());
}

bool IsPermutation(Perm p) {
  std::sort(p.begin(), p.end());
  for (std::size_t i = 0; i < p.size(); ++i)
    if (p[i] != static_cast<int>(i) + 1) return false;
  return true;
}

/// The permutation whose inversion table is b: the values from the largest
/// down, each inserted after as many larger ones as its entry says.
Perm FromInversionTable(const Perm& b) {
  Perm s;
  for (int v = static_cast<int>(b.size()); v >= 1; --v) {
    const int before = b[static_cast<std::size_t>(v - 1)];
    if (before > static_cast<int>(s.size())) return {};
    s.insert(s.begin() + before, v);
  }
  return s;
}

Perm Compose(const Perm& sigma, const Perm& tau) {
  Perm r(tau.size());
  for (std::size_t i = 0; i < tau.size(); ++i) r[i] = sigma[static_cast<std::size_t>(tau[i] - 1)];
  return r;
}

/// The inverse by search: the i with p(i) = v.
Perm Inverse(const Perm& p) {
  Perm q(p.size());
  for (std::size_t v = 1; v <= p.size(); ++v) {
    q[v - 1] = static_cast<int>(std::find(p.begin(), p.end(), static_cast<int>(v)) - p.begin()) + 1;
  }
  return q;
}

/// The bracketed groups of text, "[2, 3, 1][4]" giving {2, 3, 1}, {4}.
std::vector<Perm> Groups(const std::string& text) {
  std::vector<Perm> groups;
  for (std::size_t a = text.find('['); a != std::string::npos; a = text.find('[', a + 1)) {
    const std::size_t b = text.find(']', a);
    Perm g;
    for (std::int64_t x : IntegersIn(text.substr(a + 1, b - a - 1)))
      g.push_back(static_cast<int>(x));
    groups.push_back(g);
  }
  return groups;
}

std::string Failed(const std::string& what, const DiscreteWritten& v) {
  return what + " in: " + v.main + " | " + v.ans;
}

class PermutationsTest : public DiscreteTest {};

TEST_F(PermutationsTest, Heads) {
  struct Case {
    int index, width;
    const char* main;
    const char* header;
  } const cases[] = {
      {5, 180, "\\arraycolsep=3ptВосстановить перестановку по таблице инверсий $[b_1,\\ldots,b_n]$, где $b_j$~--- число элементов, больших $j$ и стоящих левее $j$. \\\\\\noindent ",
       "\\No & перестановка \\\\\\hline\n"},
      {6, 180, "\\arraycolsep=3ptЗаписать таблицу инверсий перестановки $[b_1,\\ldots,b_n]$, где $b_j$~--- число элементов, больших $j$ и стоящих левее $j$. \\\\\\noindent ",
       "\\No & таблица инверсий \\\\\\hline\n"},
      {9, 200, "\\arraycolsep=3ptРазложить подстановку на элементарные циклы. \\\\\\noindent ",
       "\\No & циклы \\\\\\hline\n"},
      {10, 200,
       // The order of composition is said: the right factor acts first.
       "\\arraycolsep=3pt Даны две подстановки. Найти указанное произведение; в нем правая "
       "подстановка действует первой: $(\\alpha\\beta)(i)=\\alpha(\\beta(i))$. \\\\\\noindent ",
       "\\No & произведение \\\\\\hline\n"},
      {16, 200, "Найти число инверсий в строке и знак соответствующей подстановки. \\\\\\noindent ",
       "\\No & знак & N \\\\\\hline\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    const DiscreteWritten head = Head(c.index);
    EXPECT_EQ(VariantBoxWidth, c.width);
    EXPECT_EQ(head.main, c.main);
    const std::string columns = c.index == 9 ? "|l|l|l|l|l|l|" : "|l|l|l|l|l|l|l|l|l|l|l|l|l|l|";
    EXPECT_EQ(head.ans, "\\begin{tabular}{" + columns + "}\\hline \n" + c.header);
  }
}

TEST_F(PermutationsTest, WorkedVariants) {
  const std::string alpha8 =
      "$\\alpha=\\left[\\begin{array}{cccccccc}1&\n2&\n3&\n4&\n5&\n6&\n7&\n8\\\\\n";
  ExpectWorkedVariants({
      // Values 1..8 at 2, 3, 1, 5, 4, 7, 6; the eighth byte 3 is taken, so 8 fills 8.
      {"cycles from the image of the smallest element",
       9,
       {2, 3, 1, 5, 4, 7, 6},
       alpha8 + "3&\n1&\n2&\n5&\n4&\n7&\n6&\n8\\end{array}\\right]$%\n\\par",
       "1& \n[3, 2, 1][5, 4][7, 6][8]"},
      {"the identity: eight one-element cycles",
       9,
       {1, 2, 3, 4, 5, 6, 7},
       alpha8 + "1&\n2&\n3&\n4&\n5&\n6&\n7&\n8\\end{array}\\right]$%\n\\par",
       "1& \n[1][2][3][4][5][6][7][8]"},
      // p = 3, 1, 2, 5, 4, 7, 6, 8 read backwards; its table counts larger values to the left.
      {"restore from the inversion table",
       5,
       {2, 3, 1, 5, 4, 7, 6},
       "\\vspace{5mm}[6,\n5,\n5,\n3,\n3,\n1,\n1,\n0]\\\\\\vspace{10mm}\n",
       "1& \n[8,6,7,4,5,2,1,3]"},
      {"write the inversion table",
       6,
       {2, 3, 1, 5, 4, 7, 6},
       "\\vspace{3mm}$\\alpha=\\left[\\begin{array}{cccccccc}1&\n2&\n3&\n4&\n5&\n6&\n7&\n8\\\\\n"
       "8&\n6&\n7&\n4&\n5&\n2&\n1&\n3\\end{array}\\right]$%\n\\vspace{10mm}",
       "1& \n[6,5,5,3,3,1,1,0]"},
      // α = 2,1,3,4,5; β swaps its entries 1 and 5 (P7 = 1), then 2 and 3 (P2 = 1).
      {"product α^{-1}β",
       10,
       {2, 1, 1, 1, 1, 2, 1},
       "$\\alpha^{-1}\\beta=?$\\\\[5pt]$\\alpha=\\left[\\begin{array}{cccccccc}1&\n2&\n3&\n4&\n"
       "5\\\\\n2&\n1&\n3&\n4&\n5\\end{array}\\right]$%\n, $\\beta=\\left[\\begin{array}{cccccccc}"
       "1&\n2&\n3&\n4&\n5\\\\\n5&\n3&\n1&\n4&\n2\\end{array}\\right]$%\n",
       "1\n&$[5,3,2,4,1]$"},
      {"value 1 at position 3, the rest in order",
       16,
       {3, 3, 3, 3, 3, 3, 1},
       "$$[2,3,1,4,5,6]$$\n",
       "1\n&+&2"},
      {"in order: even, no inversion", 16, {1, 2, 3, 4, 5, 6, 5}, "$$[1,2,3,4,5,6]$$\n", "1\n&+&0"},
      {"one transposition: odd", 16, {2, 1, 3, 4, 5, 6, 1}, "$$[2,1,3,4,5,6]$$\n", "1\n&-&1"},
  });
  // The eighth byte of the record holds P1 + (P2 + P3) div 3, 1 above 8.
  Variant(9, {2, 3, 1, 5, 4, 7, 6});
  EXPECT_EQ(VariantParamTable[1][8], 3);
  Variant(5, {8, 8, 8, 1, 1, 1, 1});
  EXPECT_EQ(VariantParamTable[1][8], 1);
}

// Problems 5 and 6: the permutation rebuilt from the inversion table by
// insertion is the other one printed.
TEST_F(PermutationsTest, InversionTablesRoundTrip) {
  for (int index : {5, 6}) {
    SCOPED_TRACE(index);
    ForSampledParams({8, 8, 8, 8, 8, 8, 8}, 20000, [&](const VariantParams& p) {
      const DiscreteWritten v = Variant(index, p);
      const Perm table =
          index == 5 ? NumbersBetween(v.main, "mm}[", "]") : NumbersBetween(v.ans, "[", "]");
      const Perm s = index == 5 ? NumbersBetween(v.ans, "[", "]") : MatrixRow(v.main, "\\alpha", 8);
      if (s.size() != 8 || !IsPermutation(s)) return Failed("not a permutation", v);
      if (FromInversionTable(table) != s) return Failed("round trip", v);
      return std::string();
    });
  }
}

// Problem 9: each cycle runs from the image of its smallest element to that
// element, the cycles start in increasing order, and together they give the
// printed permutation back.
TEST_F(PermutationsTest, CyclesRecomposeThePermutation) {
  ForSampledParams({8, 8, 8, 8, 8, 8, 8}, 20000, [&](const VariantParams& p) {
    const DiscreteWritten v = Variant(9, p);
    const Perm alpha = MatrixRow(v.main, "\\alpha", 8);
    if (alpha.size() != 8 || !IsPermutation(alpha)) return Failed("not a permutation", v);
    Perm q(8, 0);
    int lastSmallest = 0;
    for (const Perm& cycle : Groups(v.ans)) {
      const int smallest = *std::min_element(cycle.begin(), cycle.end());
      if (cycle.back() != smallest || smallest <= lastSmallest) return Failed("cycle order", v);
      lastSmallest = smallest;
      for (std::size_t j = 0; j < cycle.size(); ++j) {
        int& image = q[static_cast<std::size_t>(cycle[j] - 1)];
        if (image != 0) return Failed("element twice", v);
        image = cycle[(j + 1) % cycle.size()];
      }
    }
    return q == alpha ? std::string() : Failed("recomposed", v);
  });
}

// Problem 10, every tuple: the product asked, composed from the printed α and
// β right to left with inverses found by search.
TEST_F(PermutationsTest, ProductsByComposition) {
  ForEveryParams({5, 5, 5, 5, 5, 5, 5}, [&](const VariantParams& p) {
    const DiscreteWritten v = Variant(10, p);
    const Perm a = MatrixRow(v.main, "\\alpha", 5), b = MatrixRow(v.main, "\\beta", 5);
    if (!IsPermutation(a) || !IsPermutation(b)) return Failed("not permutations", v);
    const std::map<std::string, Perm> asked = {
        {"$\\alpha\\beta^{-1}=?$", Compose(a, Inverse(b))},
        {"$\\alpha^{-1}\\beta=?$", Compose(Inverse(a), b)},
        {"$(\\alpha\\beta)^{-1}=?$", Inverse(Compose(a, b))},
        {"$\\beta\\alpha^{-1}=?$", Compose(b, Inverse(a))},
        {"$\\alpha^{-1}\\beta^{-1}=?$", Compose(Inverse(a), Inverse(b))},
    };
    const auto question = asked.find(v.main.substr(0, v.main.find("\\\\[5pt]")));
    if (question == asked.end()) return Failed("question", v);
    return NumbersBetween(v.ans, "[", "]") == question->second ? std::string()
                                                               : Failed("product", v);
  });
}

// Problem 16, every P1..P6 (P7 is not used): N is the number of swaps
// bubble sort makes, and the sign the parity of n minus the cycle count.
TEST_F(PermutationsTest, InversionsBySortingAndSignByCycles) {
  ForEveryParams({6, 6, 6, 6, 6, 6}, [&](const VariantParams& p) {
    const DiscreteWritten v = Variant(16, p);
    Perm s = NumbersBetween(v.main, "$$[", "]");
    if (s.size() != 6 || !IsPermutation(s)) return Failed("not a permutation", v);
    int cycles = 0;
    std::vector<bool> seen(6, false);
    for (int i = 0; i < 6; ++i) {
      if (seen[static_cast<std::size_t>(i)]) continue;
      ++cycles;
      for (int j = i; !seen[static_cast<std::size_t>(j)]; j = s[static_cast<std::size_t>(j)] - 1) {
        seen[static_cast<std::size_t>(j)] = true;
      }
    }
    int swaps = 0;
    for (bool sorted = false; !sorted;) {
      sorted = true;
      for (std::size_t i = 0; i + 1 < s.size(); ++i) {
        if (s[i] > s[i + 1]) std::swap(s[i], s[i + 1]), ++swaps, sorted = false;
      }
    }
    const std::string expected =
        std::string((6 - cycles) % 2 == 0 ? "&+" : "&-") + "&" + std::to_string(swaps);
    return v.ans == "1\n" + expected ? std::string() : Failed("sign or count", v);
  });
}

}  // namespace
