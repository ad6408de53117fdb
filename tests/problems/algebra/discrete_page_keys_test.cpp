// Keys of the "Дискр. матем." congruence and permutation problems checked
// from the written page alone, by brute force: every residue tried against
// the printed congruences, the printed permutations composed point by point
// as the statement says, cycles followed, inversions counted, over fresh
// sets at levels 1, 5 and 10.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <numeric>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "shell/texout/channel.h"
#include "tests/problems/algebra/discrete_test_support.h"
#include "tests/problems/problem_set_support.h"
#include "tests/shell/temp_dir.h"
#include "tests/test_support.h"

namespace {

// A permutation as the images of 1..n (index 0 unused).
using Perm = std::vector<int>;

// Every two-row permutation printed in a box, in order, by its second row.
std::vector<Perm> Permutations(const std::string& box) {
  std::vector<Perm> found;
  static const std::regex array(R"(\\begin\{array\}\{c+\}([\s\S]*?)\\\\([\s\S]*?)\\end\{array\})");
  for (std::sregex_iterator it(box.begin(), box.end(), array), end; it != end; ++it) {
    const std::vector<long> top = IntegersIn((*it)[1]), bottom = IntegersIn((*it)[2]);
    EXPECT_EQ(top.size(), bottom.size()) << box;
    Perm p(top.size() + 1, 0);
    for (std::size_t i = 0; i < top.size() && i < bottom.size(); ++i) p.at(top[i]) = static_cast<int>(bottom[i]);
    found.push_back(p);
  }
  return found;
}

Perm Inverse(const Perm& p) {
  Perm q(p.size(), 0);
  for (std::size_t i = 1; i < p.size(); ++i) q.at(p[i]) = static_cast<int>(i);
  return q;
}

// (ab)(i) = a(b(i)): the right one acts first, as the statement prints.
Perm Compose(const Perm& a, const Perm& b) {
  Perm c(a.size(), 0);
  for (std::size_t i = 1; i < a.size(); ++i) c[i] = a.at(b.at(i));
  return c;
}

// b_j: how many elements greater than j stand to its left.
std::vector<long> InversionTable(const Perm& p) {
  std::vector<long> table;
  for (int j = 1; j < static_cast<int>(p.size()); ++j) {
    long greater = 0;
    for (std::size_t i = 1; p[i] != j; ++i) greater += p[i] > j;
    table.push_back(greater);
  }
  return table;
}

using Check = std::function<int(const std::string& box, const std::vector<std::string>& cells)>;

// x = r (mod M), z_i, M_i: every x below twice the product of the printed
// moduli tried; those solving every congruence are exactly r + kM; M_i =
// M/m_i, and the sum of M_i z_i is r modulo M.
int ChineseRemainder(const std::string& box, const std::vector<std::string>& cells) {
  static const std::regex congruence(R"(x\\equiv (\d+)\\pmod\{(\d+)\})");
  std::vector<std::pair<long, long>> system;
  long product = 1;
  for (std::sregex_iterator it(box.begin(), box.end(), congruence), end; it != end; ++it) {
    system.push_back({std::stol((*it)[1]), std::stol((*it)[2])});
    product *= system.back().second;
  }
  EXPECT_GE(system.size(), 2u) << box;
  const std::vector<long> key = IntegersIn(cells.at(0)), z = IntegersIn(cells.at(1)), m = IntegersIn(cells.at(2));
  EXPECT_EQ(key.size(), 2u) << cells.at(0);
  if (key.size() != 2 || z.size() != system.size() || m.size() != system.size()) {
    ADD_FAILURE() << "key cells " << cells.at(0) << " | " << cells.at(1) << " | " << cells.at(2);
    return 0;
  }
  for (long x = 0; x < 2 * product; ++x) {
    bool solves = true;
    for (const auto& [a, mod] : system) solves = solves && x % mod == a % mod;
    EXPECT_EQ(solves, x % key[1] == key[0] % key[1]) << "x = " << x << "\n" << box;
  }
  long sum = 0;
  for (std::size_t i = 0; i < system.size(); ++i) {
    EXPECT_EQ(m[i], key[1] / system[i].second) << box;
    sum += m[i] * z[i];
  }
  EXPECT_EQ(sum % key[1], key[0] % key[1]) << cells.at(1) << " | " << cells.at(2) << "\n" << box;
  return 3;
}

// The residues x modulo m with a x = b (mod m), every one tried; the key
// lists them all.
int LinearCongruence(const std::string& box, const std::vector<std::string>& cells) {
  static const std::regex congruence(R"(\$(\d*)x\\equiv (\d+)\\pmod\{(\d+)\})");
  std::smatch m;
  EXPECT_TRUE(std::regex_search(box, m, congruence)) << box;
  if (m.empty()) return 0;
  const long a = m[1].length() ? std::stol(m[1]) : 1, b = std::stol(m[2]), mod = std::stol(m[3]);
  std::vector<long> solutions;
  for (long x = 0; x < mod; ++x)
    if ((a * x - b) % mod == 0) solutions.push_back(x);
  EXPECT_EQ(IntegersIn(cells.at(0)), solutions) << box;
  return 1;
}

// The permutation whose inversion table is printed: rebuilt by trying every
// permutation of 1..n against the table.
int FromInversionTable(const std::string& box, const std::vector<std::string>& cells) {
  const std::size_t open = box.find("mm}[") + 4;
  const std::vector<long> table = IntegersIn(box.substr(open, box.find(']', open) - open));
  const std::vector<long> key = IntegersIn(cells.at(0));
  Perm p(key.size() + 1, 0);
  for (std::size_t i = 0; i < key.size(); ++i) p[i + 1] = static_cast<int>(key[i]);
  EXPECT_EQ(table, InversionTable(p)) << box << "\nkeyed " << cells.at(0);
  return 1;
}

int ToInversionTable(const std::string& box, const std::vector<std::string>& cells) {
  const std::vector<Perm> perms = Permutations(box);
  EXPECT_EQ(perms.size(), 1u) << box;
  if (perms.size() != 1) return 0;
  EXPECT_EQ(IntegersIn(cells.at(0)), InversionTable(perms[0])) << box;
  return 1;
}

// The keyed cycles: each followed through the permutation, every element in
// exactly one.
int Cycles(const std::string& box, const std::vector<std::string>& cells) {
  const std::vector<Perm> perms = Permutations(box);
  EXPECT_EQ(perms.size(), 1u) << box;
  if (perms.size() != 1) return 0;
  const Perm& p = perms[0];
  std::vector<int> seen(p.size(), 0);
  static const std::regex cycle(R"(\[([^\]]*)\])");
  const std::string& cell = cells.at(0);
  for (std::sregex_iterator it(cell.begin(), cell.end(), cycle), end; it != end; ++it) {
    const std::vector<long> c = IntegersIn((*it)[1]);
    for (std::size_t k = 0; k < c.size(); ++k) {
      ++seen.at(c[k]);
      EXPECT_EQ(p.at(c[k]), c[(k + 1) % c.size()]) << "cycle " << it->str() << "\n" << box;
    }
  }
  for (std::size_t i = 1; i < p.size(); ++i) EXPECT_EQ(seen[i], 1) << i << " in " << cell << "\n" << box;
  return 1;
}

// The printed product of alpha, beta and inverses, composed as the head says.
int Product(const std::string& box, const std::vector<std::string>& cells) {
  const std::vector<Perm> perms = Permutations(box);
  EXPECT_EQ(perms.size(), 2u) << box;
  if (perms.size() != 2) return 0;
  const Perm &a = perms[0], &b = perms[1];
  const std::string asked = box.substr(box.find('$') + 1, box.find("=?") - box.find('$') - 1);
  const std::vector<std::pair<std::string, Perm>> forms = {
      {"\\alpha\\beta", Compose(a, b)},
      {"\\beta\\alpha", Compose(b, a)},
      {"(\\alpha\\beta)^{-1}", Inverse(Compose(a, b))},
      {"(\\beta\\alpha)^{-1}", Inverse(Compose(b, a))},
      {"\\alpha^{-1}\\beta", Compose(Inverse(a), b)},
      {"\\alpha\\beta^{-1}", Compose(a, Inverse(b))},
      {"\\beta^{-1}\\alpha", Compose(Inverse(b), a)},
      {"\\beta\\alpha^{-1}", Compose(b, Inverse(a))},
      {"\\alpha^{-1}\\beta^{-1}", Compose(Inverse(a), Inverse(b))},
      {"\\beta^{-1}\\alpha^{-1}", Compose(Inverse(b), Inverse(a))},
  };
  const auto form = std::find_if(forms.begin(), forms.end(), [&](const auto& f) { return f.first == asked; });
  EXPECT_NE(form, forms.end()) << "unread product " << asked;
  if (form == forms.end()) return 0;
  const std::vector<long> key = IntegersIn(cells.at(0));
  EXPECT_EQ(key, std::vector<long>(form->second.begin() + 1, form->second.end())) << box;
  return 1;
}

// A keyed "8+\n8t" as its value at t = 0 and its step in t.
std::pair<long, long> InT(std::string cell) {
  std::erase_if(cell, [](char c) { return c == '$' || c == ' ' || c == '\n'; });
  static const std::regex part(R"(([+-]?)(\d*)t)");
  std::smatch m;
  long step = 0;
  if (std::regex_search(cell, m, part)) {
    step = (m[2].length() ? std::stol(m[2]) : 1) * (m[1] == "-" ? -1 : 1);
    cell = m.prefix().str() + m.suffix().str();
  }
  return {cell.empty() ? 0 : std::stol(cell), step};
}

// ax + by = c in integers: every solution with |x| <= 200 found by trial
// must be the keyed x(t), y(t) at a whole t, and the keyed ones must solve.
int IntegerEquation(const std::string& box, const std::vector<std::string>& cells) {
  static const std::regex equation(R"(\$\$(\d*)x\+(\d*)y=(-?\d+)\$\$)");
  std::smatch m;
  EXPECT_TRUE(std::regex_search(box, m, equation)) << box;
  if (m.empty()) return 0;
  const long a = m[1].length() ? std::stol(m[1]) : 1, b = m[2].length() ? std::stol(m[2]) : 1, c = std::stol(m[3]);
  const auto [x0, p] = InT(cells.at(0));
  const auto [y0, q] = InT(cells.at(1));
  EXPECT_NE(p, 0) << cells.at(0);
  if (p == 0) return 0;
  for (long t = -3; t <= 3; ++t) EXPECT_EQ(a * (x0 + p * t) + b * (y0 + q * t), c) << box;
  for (long x = -200; x <= 200; ++x) {
    if ((c - a * x) % b != 0) continue;
    const long y = (c - a * x) / b;
    EXPECT_EQ((x - x0) % p, 0) << "(" << x << ", " << y << ") is left out\n" << box;
    if ((x - x0) % p == 0) {
      EXPECT_EQ(y, y0 + q * (x - x0) / p) << box;
    }
  }
  return 2;
}

// phi(n): the k <= n prime to n, counted.
int EulerFunction(const std::string& box, const std::vector<std::string>& cells) {
  const std::vector<long> n = IntegersIn(box.substr(box.find("\\varphi(")));
  long count = 0;
  for (long k = 1; k <= n.at(0); ++k) count += std::gcd(k, n[0]) == 1;
  EXPECT_EQ(IntegersIn(cells.at(0)).at(0), count) << box;
  return 1;
}

// The sign of the permutation by its cycles, and its inversions by pairs.
int InversionCount(const std::string& box, const std::vector<std::string>& cells) {
  const std::size_t open = box.find("$$[");
  const std::vector<long> row = IntegersIn(box.substr(open, box.find(']', open) - open));
  long inversions = 0;
  for (std::size_t i = 0; i < row.size(); ++i)
    for (std::size_t j = i + 1; j < row.size(); ++j) inversions += row[i] > row[j];
  std::vector<bool> seen(row.size() + 1, false);
  long cycles = 0;
  for (std::size_t i = 1; i <= row.size(); ++i) {
    if (seen[i]) continue;
    ++cycles;
    for (std::size_t k = i; !seen[k]; k = row.at(k - 1)) seen[k] = true;
  }
  const bool even = (static_cast<long>(row.size()) - cycles) % 2 == 0;
  EXPECT_NE(cells.at(0).find(even ? '+' : '-'), std::string::npos) << box;
  EXPECT_EQ(IntegersIn(cells.at(1)).at(0), inversions) << box;
  return 2;
}

// The greatest d dividing both printed numbers, tried downwards.
int GreatestCommonDivisor(const std::string& box, const std::vector<std::string>& cells) {
  const std::vector<long> xy = IntegersIn(box.substr(box.find("$$x=")));
  long d = std::min(xy.at(0), xy.at(1));
  while (xy[0] % d != 0 || xy[1] % d != 0) --d;
  EXPECT_EQ(IntegersIn(cells.at(0)).at(0), d) << box;
  return 1;
}

class DiscretePageKeysTest : public StateTest {};

TEST_F(DiscretePageKeysTest, KeysFoundAgainFromThePage) {
  // The convention a check counts by, which the head must print.
  const std::string table = "$b_j$~--- число элементов, больших $j$ и стоящих левее $j$",
                    order = "$(\\alpha\\beta)(i)=\\alpha(\\beta(i))$";
  struct Problem {
    int index;
    Check check;
    std::string convention;
  } const problems[] = {{4, ChineseRemainder, ""},      {5, FromInversionTable, table}, {6, ToInversionTable, table},
                        {7, LinearCongruence, ""},      {9, Cycles, ""},                {10, Product, order},
                        {14, IntegerEquation, ""},      {15, EulerFunction, ""},        {16, InversionCount, ""},
                        {17, GreatestCommonDivisor, ""}};
  TempDir dir;
  for (const Problem& problem : problems) {
    for (int level : {1, 5, 10}) {
      CheckFreshVariants(4, problem.index, level, 14100u + 20 * problem.index + level, dir.path(), problem.check);
      EXPECT_NE(TexFile.Text().find(problem.convention), std::string::npos)
          << "problem " << problem.index << ": the head does not say " << problem.convention;
    }
  }
}

}  // namespace
