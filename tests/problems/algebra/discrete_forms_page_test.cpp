// Keys of the "Дискр. матем." closure, sets, Cayley table, cycle index,
// recurrence, rook and counting problems checked from the written page alone
// by another method (paths followed, sets evaluated letter by letter, the
// printed rules evaluated on every pair, rooks placed every way, the
// recurrence stepped, the Venn regions tried), over fresh sets at levels 1, 5
// and 10.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "shell/texout/channel.h"
#include "tests/problems/analysis/printed_formula.h"
#include "tests/problems/page_reading.h"
#include "tests/problems/algebra/discrete_test_support.h"
#include "tests/problems/problem_set_support.h"
#include "tests/shell/temp_dir.h"
#include "tests/test_support.h"

namespace {

std::string Between(const std::string& text, const std::string& from, const std::string& to, std::size_t start = 0) {
  const std::size_t a = text.find(from, start);
  if (a == std::string::npos) return "";
  const std::size_t b = text.find(to, a + from.size());
  return text.substr(a + from.size(), b == std::string::npos ? b : b - a - from.size());
}

// Each variant's answer box "\parbox{..}{\hfill{\bf n)} ...}" of an answers
// text without a table, in order.
std::vector<std::string> AnswerBoxes(const std::string& ans) {
  std::vector<std::string> boxes;
  static const std::regex open(R"(\\hfill\{\\bf \d+\)\})");
  std::vector<std::size_t> starts;
  for (std::sregex_iterator it(ans.begin(), ans.end(), open), end; it != end; ++it)
    starts.push_back(static_cast<std::size_t>(it->position()));
  for (std::size_t i = 0; i < starts.size(); ++i)
    boxes.push_back(ans.substr(starts[i], (i + 1 < starts.size() ? starts[i + 1] : ans.size()) - starts[i]));
  return boxes;
}

// The 0/1 rows of the first array of a text.
std::vector<std::vector<long>> Matrix(const std::string& text) {
  const std::string body = Between(text, "{cccc}", "\\end{array}");
  std::vector<std::vector<long>> rows;
  std::size_t at = 0;
  for (std::size_t next; (next = body.find("\\\\", at)) != std::string::npos; at = next + 2)
    rows.push_back(IntegersIn(body.substr(at, next - at)));
  return rows;
}

// Transitive closure: (i, j) is in it exactly when a path of the printed
// relation leads from i to j, found by search from each i.
void TransitiveClosure(const std::string& box, const std::string& key) {
  const auto m = Matrix(box);
  ASSERT_EQ(m.size(), 4u) << box;
  std::vector<std::vector<long>> reach(4, std::vector<long>(4, 0));
  for (int i = 0; i < 4; ++i) {
    std::vector<int> stack{i};
    while (!stack.empty()) {
      const int u = stack.back();
      stack.pop_back();
      for (int v = 0; v < 4; ++v)
        if (m[u].at(v) && !reach[i][v]) {
          reach[i][v] = 1;
          stack.push_back(v);
        }
    }
  }
  EXPECT_EQ(Matrix(key), reach) << box << "\n" << key;
}

// A product rule as printed ("|a_1b_1-a_2b_2|", "|a_2-1|b_2", "a_1b_2"): sums
// of products of a_i, b_i, numbers and |..| groups.
class RuleReader {
 public:
  RuleReader(const std::string& text, int a1, int a2, int b1, int b2) : text_(text), v_{a1, a2, b1, b2} {}
  int Value() {
    const int v = Sum();
    EXPECT_EQ(at_, text_.size()) << "unread rule " << text_;
    return v;
  }

 private:
  int Sum() {
    int v = Product();
    while (at_ < text_.size() && (text_[at_] == '-' || text_[at_] == '+')) {
      const bool minus = text_[at_++] == '-';
      v += minus ? -Product() : Product();
    }
    return v;
  }
  int Product() {
    int v = 1;
    bool any = false;
    while (at_ < text_.size() && text_[at_] != '-' && text_[at_] != '+' && !(text_[at_] == '|' && any && closing_)) {
      if (text_[at_] == '|') {
        ++at_;
        const bool outer = closing_;
        closing_ = true;
        const int inner = Sum();
        closing_ = outer;
        EXPECT_EQ(text_[at_], '|') << text_;
        ++at_;
        v *= std::abs(inner);
      } else if (text_[at_] == 'a' || text_[at_] == 'b') {
        EXPECT_TRUE(text_.substr(at_ + 1, 2) == "_1" || text_.substr(at_ + 1, 2) == "_2") << text_;
        v *= v_[(text_[at_] == 'b' ? 2 : 0) + (text_.at(at_ + 2) - '1')];
        at_ += 3;
      } else if (std::isdigit(static_cast<unsigned char>(text_[at_]))) {
        v *= text_[at_++] - '0';
      } else {
        ADD_FAILURE() << "unread rule " << text_;
        at_ = text_.size();
      }
      any = true;
    }
    return v;
  }
  std::string text_;
  int v_[4];
  std::size_t at_ = 0;
  bool closing_ = false;
};

// Cayley table: the printed rules evaluated on every pair of x_0..x_3, x_k
// being the pair of k's binary digits; rows are the left factor.
void CayleyTable(const std::string& box, const std::string& key) {
  EXPECT_NE(TexFile.Text().find("$x_0=(0,0)$, $x_1=(0,1)$, $x_2=(1,0)$, $x_3=(1,1)$"), std::string::npos);
  std::string rule = Between(box, "$a*b=$", ")$");
  std::erase_if(rule, [](char c) { return c == '\n' || c == ' ' || c == '$'; });
  ASSERT_EQ(rule.front(), '(') << box;
  rule.erase(0, 1);
  // The comma between the components is the one outside every |..|.
  std::size_t comma = std::string::npos;
  for (std::size_t i = 0, bars = 0; i < rule.size(); ++i) {
    if (rule[i] == '|') ++bars;
    if (rule[i] == ',' && bars % 2 == 0) comma = i;
  }
  ASSERT_NE(comma, std::string::npos) << box;
  std::vector<std::string> cells;
  const std::string body = Between(key, "\\hline", "\\end{tabular}");
  static const std::regex cell(R"(x_(\d))");
  for (std::sregex_iterator it(body.begin(), body.end(), cell), end; it != end; ++it) cells.push_back((*it)[1]);
  ASSERT_EQ(cells.size(), 20u) << key;
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(cells[static_cast<std::size_t>(5 * i)], std::to_string(i)) << "row heads\n" << key;
    for (int j = 0; j < 4; ++j) {
      const int c = RuleReader(rule.substr(0, comma), i / 2, i % 2, j / 2, j % 2).Value();
      const int d = RuleReader(rule.substr(comma + 1), i / 2, i % 2, j / 2, j % 2).Value();
      EXPECT_EQ(cells[static_cast<std::size_t>(5 * i + 1 + j)], std::to_string(2 * c + d))
          << "x_" << i << "*x_" << j << "\n" << box << "\n" << key;
    }
  }
}

// Rook polynomial: the starred cells read from the picture (each star in the
// square of side 10 that holds it), and every set of 1..4 cells in distinct
// rows and columns counted.
int RookPolynomial(const std::string& box, const std::vector<std::string>& cells) {
  std::set<std::pair<int, int>> stars;
  static const std::regex star(R"(\\put\(([-\d.]+),([-\d.]+)\)\{\$\*\$\})");
  for (std::sregex_iterator it(box.begin(), box.end(), star), end; it != end; ++it) {
    const int column = static_cast<int>(std::stod((*it)[1]) / 10), row = static_cast<int>((std::stod((*it)[2]) - 10) / 10);
    EXPECT_TRUE(column >= 0 && column < 4 && row >= 0 && row < 4) << box;
    EXPECT_TRUE(stars.insert({column, row}).second) << "two stars in one square\n" << box;
  }
  const std::vector<std::pair<int, int>> cellsOn(stars.begin(), stars.end());
  std::vector<long> r(5, 0);
  for (unsigned mask = 0; mask < (1u << cellsOn.size()); ++mask) {
    int rows = 0, columns = 0, count = 0;
    bool free = true;
    for (std::size_t i = 0; i < cellsOn.size(); ++i) {
      if (!(mask >> i & 1)) continue;
      free = free && !(rows >> cellsOn[i].second & 1) && !(columns >> cellsOn[i].first & 1);
      rows |= 1 << cellsOn[i].second;
      columns |= 1 << cellsOn[i].first;
      ++count;
    }
    if (free) ++r.at(static_cast<std::size_t>(count));
  }
  EXPECT_EQ(cells.size(), 2u);
  const std::string polynomial = Between(cells.at(0), "$", "$");
  for (int x = 0; x <= 5; ++x) {
    double value = 0;
    for (int k = 0; k <= 4; ++k) value += static_cast<double>(r[static_cast<std::size_t>(k)]) * std::pow(x, k);
    EXPECT_NEAR(PrintedValue(polynomial, x).real(), value, 1e-9) << "L(" << x << ")\n" << box << "\n" << cells[0];
  }
  EXPECT_EQ(IntegersIn(cells.at(1)), std::vector<long>{r[0] + r[1] + r[2] + r[3] + r[4]}) << box;
  return 2;
}

// Linear recurrence: the keyed x_n at n = 0..7 must meet the printed initial
// values and the printed relation, read as the value of its right side with
// x_n, x_{n+1} set (the relation is linear in them).
int Recurrence(const std::string& box, const std::vector<std::string>& cells) {
  std::string relation = Between(box, "$ x_{n+", "$,");
  EXPECT_FALSE(relation.empty()) << box;
  if (relation.empty()) return 0;
  const int order = relation[0] - '0';
  relation = relation.substr(relation.find('=') + 1);
  const std::string starts = box.substr(box.find("$x_0="));
  std::vector<double> given{static_cast<double>(IntegersIn(Between(starts, "$x_0=", "$")).at(0))};
  if (order == 2) given.push_back(static_cast<double>(IntegersIn(Between(starts, "$x_1=", "$")).at(0)));
  std::string key = Between(cells.at(0), "$", "$");
  for (std::size_t at; (at = key.find("\\cdot")) != std::string::npos;) key.replace(at, 5, " ");
  const auto x = [&](int n) { return PrintedValue(key, n, 'n').real(); };
  for (std::size_t k = 0; k < given.size(); ++k) EXPECT_NEAR(x(static_cast<int>(k)), given[k], 1e-6) << box << "\n" << key;
  for (int n = 0; n <= 5; ++n) {
    // The right side with x_{n+1} and x_n written in as numbers.
    std::string side = relation;
    const auto put = [&](const std::string& name, double value) {
      for (std::size_t at; (at = side.find(name)) != std::string::npos;)
        side.replace(at, name.size(), "(" + std::to_string(value) + ")");
    };
    put("x_{n+1}", x(n + 1));
    put("x_{n}", x(n));
    put("x_n", x(n));
    EXPECT_NEAR(x(n + order), PrintedValue(side, n, 'n').real(), 1e-6 * std::max(1.0, std::fabs(x(n + order))))
        << "n = " << n << "\n" << box << "\n" << key;
  }
  return 1;
}


// A set of letters as a mask of a..z.
using Letters = unsigned;

Letters LettersOf(const std::string& list) {
  Letters s = 0;
  for (char c : list)
    if (c >= 'a' && c <= 'z') s |= 1u << (c - 'a');
  return s;
}

// A printed set expression over A..D: \cup, \cap, \backslash, \overline{..}
// and brackets, evaluated left to right (every printed form brackets its
// inner operations).
class SetReader {
 public:
  SetReader(std::string text, const std::map<char, Letters>& sets) : sets_(sets) {
    std::erase_if(text, [](char c) { return c == ' ' || c == '\n' || c == '$'; });
    text_ = text;
  }
  Letters Value() {
    const Letters v = Expression();
    EXPECT_EQ(at_, text_.size()) << "unread expression " << text_;
    return v;
  }

 private:
  static constexpr Letters kAll = (1u << 26) - 1;
  bool Next(const std::string& word) {
    if (text_.compare(at_, word.size(), word) != 0) return false;
    at_ += word.size();
    return true;
  }
  Letters Expression() {
    Letters v = Operand();
    for (;;) {
      if (Next("\\cup")) {
        v |= Operand();
      } else if (Next("\\cap")) {
        v &= Operand();
      } else if (Next("\\backslash")) {
        v &= ~Operand();
      } else {
        return v;
      }
    }
  }
  Letters Operand() {
    if (Next("\\overline{")) {
      const Letters v = kAll & ~Expression();
      EXPECT_TRUE(Next("}")) << text_;
      return v;
    }
    if (Next("(")) {
      const Letters v = Expression();
      EXPECT_TRUE(Next(")")) << text_;
      return v;
    }
    if (at_ < text_.size() && sets_.count(text_[at_])) return sets_.at(text_[at_++]);
    ADD_FAILURE() << "unread expression " << text_ << " at " << at_;
    at_ = text_.size();
    return 0;
  }
  std::string text_;
  const std::map<char, Letters>& sets_;
  std::size_t at_ = 0;
};

// Sets: A..D read from the statement, X and Y evaluated letter by letter;
// each keyed part of Y must be the set its printed label names.
int SetCardinality(const std::string& box, const std::vector<std::string>& cells) {
  std::map<char, Letters> sets;
  for (char name : std::string("ABCD")) sets[name] = LettersOf(Between(box, std::string("$") + name + "=\\{", "\\}"));
  const std::string x = Between(box, "$X=", "$, \\\\[1mm]"), y = Between(box, "$Y=", "$.");
  EXPECT_EQ(cells.size(), 4u) << box;
  if (cells.size() != 4) return 0;
  EXPECT_EQ(IntegersIn(cells[0]), std::vector<long>{std::popcount(SetReader(x, sets).Value())}) << box;
  EXPECT_EQ(IntegersIn(cells[1]), std::vector<long>{std::popcount(SetReader(y, sets).Value())}) << box;
  for (std::size_t c = 2; c < 4; ++c) {
    // An empty part prints "=\varnothing".
    const std::string label = cells[c].substr(0, cells[c].find('='));
    EXPECT_EQ(LettersOf(Between(cells[c], "=\\{", "\\}")), SetReader(label, sets).Value()) << cells[c] << "\n" << box;
  }
  return 4;
}

// A permutation as the images of 1..n (index 0 unused).
using Perm = std::vector<int>;

// The cycle type of a permutation: the lengths of its cycles, sorted.
std::vector<int> CycleType(const Perm& p) {
  std::vector<int> lengths;
  std::vector<bool> seen(p.size(), false);
  for (std::size_t i = 1; i < p.size(); ++i) {
    if (seen[i]) continue;
    int length = 0;
    for (std::size_t k = i; !seen[k]; k = static_cast<std::size_t>(p.at(k))) {
      seen[k] = true;
      ++length;
    }
    lengths.push_back(length);
  }
  std::sort(lengths.begin(), lengths.end());
  return lengths;
}

// Cycle index: the printed permutations' cycles followed, the keyed cycles
// of phi_1..phi_3 each checked, and the keyed sum (1/4 of the monomials
// x_1^{c_1}...x_6^{c_6}) compared as polynomials at random points.
int CycleIndex(const std::string& box, const std::vector<std::string>& cells) {
  std::vector<Perm> perms;
  static const std::regex array(R"(\\begin\{array\}\{c+\}([\s\S]*?)\\\\([\s\S]*?)\\end\{array\})");
  for (std::sregex_iterator it(box.begin(), box.end(), array), end; it != end; ++it) {
    const std::vector<long> top = IntegersIn((*it)[1]), bottom = IntegersIn((*it)[2]);
    Perm p(top.size() + 1, 0);
    for (std::size_t i = 0; i < top.size() && i < bottom.size(); ++i) p.at(static_cast<std::size_t>(top[i])) = static_cast<int>(bottom[i]);
    perms.push_back(p);
  }
  EXPECT_EQ(perms.size(), 4u) << box;
  EXPECT_EQ(cells.size(), 4u) << box;
  if (perms.size() != 4 || cells.size() != 4) return 0;
  for (std::size_t k = 1; k < 4; ++k) {
    std::vector<int> seen(perms[k].size(), 0);
    static const std::regex cycle(R"(\[([^\]]*)\])");
    for (std::sregex_iterator it(cells[k - 1].begin(), cells[k - 1].end(), cycle), end; it != end; ++it) {
      const std::vector<long> c = IntegersIn((*it)[1]);
      for (std::size_t i = 0; i < c.size(); ++i) {
        ++seen.at(static_cast<std::size_t>(c[i]));
        EXPECT_EQ(perms[k].at(static_cast<std::size_t>(c[i])), c[(i + 1) % c.size()]) << it->str() << "\n" << box;
      }
    }
    for (std::size_t i = 1; i < seen.size(); ++i) EXPECT_EQ(seen[i], 1) << i << " in " << cells[k - 1] << "\n" << box;
  }
  // The keyed polynomial, its x_j renamed to single letters the formula reader takes.
  std::string key = Between(cells[3], "$", "$");
  const auto frac = key.find("\\frac14");
  EXPECT_NE(frac, std::string::npos) << "not divided by the number of permutations: " << key;
  if (frac != std::string::npos) key.replace(frac, 7, "\\frac{1}{4}");
  const std::vector<double> point = {0, 1.3, 0.7, -1.1, 0.9, 1.7, -0.6};
  for (int j = 1; j <= 6; ++j)
    for (std::size_t at; (at = key.find("x_" + std::to_string(j))) != std::string::npos;)
      key.replace(at, 3, "(" + std::to_string(point[static_cast<std::size_t>(j)]) + ")");
  double expected = 0;
  for (const Perm& p : perms) {
    double monomial = 1;
    for (int length : CycleType(p)) monomial *= point[static_cast<std::size_t>(length)];
    expected += monomial / 4;
  }
  EXPECT_NEAR(PrintedValue(key, 0).real(), expected, 1e-9) << cells[3] << "\n" << box;
  return 4;
}

// Counting word problems: the printed numbers read by the form of the text,
// and every split of the sets into Venn regions that meets the text tried;
// all must give the keyed answer, and one at least must exist.
int InclusionExclusion(const std::string& box, const std::vector<std::string>& cells) {
  std::string text = box.substr(box.find("\\fboxsep=10pt"));
  std::replace(text.begin(), text.end(), '\n', ' ');
  std::set<long> answers;
  std::smatch m;
  const auto n = [&](int k) { return std::stol(m[k]); };
  // Two sets X, Y: only X, only Y, both; `meets` decides, `answer` gives N.
  const auto two = [&](long total, const std::function<bool(long, long, long)>& meets,
                       const std::function<long(long, long, long)>& answer) {
    for (long x = 0; x <= total; ++x)
      for (long y = 0; x + y <= total; ++y)
        for (long both = 0; x + y + both <= total; ++both)
          if (meets(x, y, both)) answers.insert(answer(x, y, both));
  };
  static const std::regex even3(
      R"(из (\d+) чисел, (\d+) из которых делятся на 6, остальные числа четные или делятся на 3\..*на (\d+) больше, чем четных)");
  static const std::regex maps(
      R"(мощностью (\d+) состоит из сюръективных и инъективных отображений, (\d+) из которых биективные\..*на (\d+) больше, чем инъективных)");
  static const std::regex injective(
      R"(отображений, (\d+) из которых сюръективные; \$Card\(A\)=(\d+)\$\..*в (\d+) раза? больше, чем биективных)");
  static const std::regex students(R"(Половина студентов .* В обеих странах учились (\d+) студент(?:а|ов)?, +(\d+) студент(?:а|ов)? --- в)");
  static const std::regex factors(
      R"(имеющих множители 2, 3 и 5\. Чисел, кратных 5, на +(\d+) +больше чисел, делящихся на 6, а чисел, кратных 3, на (\d+) больше чисел, кратных 10\..*Известно, что (\d+) чисел делится на 15, а (\d+) чисел делится на 30\..*в множестве (\d+) четных)");
  static const std::regex evens(
      R"(из (\d+) чисел, (\d+) из которых делятся на 3, остальные числа четные или делятся на 6\..*в (\d+) раза? больше, чем чисел, делящихся на 6)");
  if (std::regex_search(text, m, even3) || std::regex_search(text, m, maps)) {
    // X even (surjective), Y divisible by 3 (injective), both by 6 (bijective); asked: the second (the first).
    const bool first = text.find("сюръективных отображений, если") != std::string::npos;
    two(n(1), [&](long x, long y, long both) { return x + y + both == n(1) && both == n(2) && (first ? x - y : y - x) == n(3); },
        [&](long x, long y, long both) { return (first ? x : y) + both; });
  } else if (std::regex_search(text, m, injective)) {
    two(n(2), [&](long x, long y, long both) { return x + both == n(1) && x + y + both == n(2) && y + both == n(3) * both; },
        [](long, long y, long both) { return y + both; });
  } else if (std::regex_search(text, m, students)) {
    // Everyone in at least one country, half in the first.
    for (long total = 0; total <= 1000; ++total) {
      const long both = n(1), y = n(2) - both, x = total - y - both;
      if (x >= 0 && y >= 0 && 2 * (x + both) == total) answers.insert(total);
    }
  } else if (std::regex_search(text, m, factors)) {
    // Regions by the factors among 2, 3, 5 a number has (at least one).
    const long d5 = n(1), d3 = n(2), c15 = n(3), c30 = n(4), even = n(5);
    for (long r23 = 0; r23 <= even; ++r23)
      for (long r25 = 0; r25 <= even; ++r25)
        for (long r35 = 0; r35 <= c15; ++r35) {
          const long r235 = c30, r2 = even - r23 - r25 - r235;
          if (r35 + r235 != c15 || r2 < 0) continue;
          // |5| - |6| = d5 and |3| - |10| = d3 fix r5 and r3.
          const long r5 = d5 + (r23 + r235) - (r25 + r35 + r235), r3 = d3 + (r25 + r235) - (r23 + r35 + r235);
          if (r5 < 0 || r3 < 0) continue;
          answers.insert(r2 + r3 + r5 + r23 + r25 + r35 + r235);
        }
  } else if (std::regex_search(text, m, evens)) {
    // X even only, Y divisible by 3 and odd, both by 6.
    two(n(1), [&](long x, long y, long both) { return x + y + both == n(1) && y + both == n(2) && x + both == n(3) * both; },
        [](long x, long, long both) { return x + both; });
  } else {
    ADD_FAILURE() << "unread form\n" << box;
    return 0;
  }
  EXPECT_EQ(answers.size(), 1u) << "the text does not fix one answer\n" << box;
  if (answers.size() != 1) return 0;
  EXPECT_EQ(IntegersIn(cells.at(0)), std::vector<long>{*answers.begin()}) << box;
  return 1;
}

}  // namespace

class DiscreteFormsPageTest : public StateTest {};

TEST_F(DiscreteFormsPageTest, KeysWithoutATableFromThePage) {
  struct Problem {
    int index;
    std::function<void(const std::string&, const std::string&)> check;
  } const problems[] = {{1, TransitiveClosure}, {3, CayleyTable}};
  TempDir dir;
  for (const Problem& problem : problems) {
    for (int level : {1, 5, 10}) {
      SCOPED_TRACE("problem " + std::to_string(problem.index) + ", level " + std::to_string(level));
      const FreshSet set = ReadFreshSet(4, problem.index, level, 15300u + 20 * problem.index + level, dir.path());
      const std::vector<std::string> keys = AnswerBoxes(AnswersFile.Text());
      ASSERT_EQ(keys.size(), set.boxes.size());
      for (std::size_t v = 0; v < keys.size(); ++v) {
        SCOPED_TRACE("variant " + std::to_string(v + 1));
        problem.check(set.boxes[v], keys[v]);
      }
    }
  }
}

TEST_F(DiscreteFormsPageTest, TableKeysFromThePage) {
  struct Problem {
    int index;
    std::function<int(const std::string&, const std::vector<std::string>&)> check;
  } const problems[] = {{2, SetCardinality}, {8, CycleIndex}, {11, Recurrence}, {12, RookPolynomial}, {13, InclusionExclusion}};
  TempDir dir;
  for (const Problem& problem : problems)
    for (int level : {1, 5, 10})
      CheckFreshVariants(4, problem.index, level, 15300u + 20 * problem.index + level, dir.path(), problem.check);
}

// The same readers over exam tickets: each ticket's statement against its key.
TEST_F(DiscreteFormsPageTest, TicketKeysFromThePage) {
  TempDir dir;
  for (int level : {1, 5, 10}) {
    CheckTicketVariants(4, 2, level, dir.path(), SetCardinality);
    SCOPED_TRACE("Cayley tables, level " + std::to_string(level));
    std::filesystem::remove_all(dir.path() / "dat4");
    ASSERT_TRUE(RunWholeTickets(4, 3, level, dir.path(), true).complete);
    const std::vector<std::string> boxes = VariantBoxes(TexFile.Text()), keys = AnswerBoxes(AnswersFile.Text());
    ASSERT_EQ(keys.size(), boxes.size());
    for (std::size_t t = 0; t < keys.size(); ++t) {
      SCOPED_TRACE("ticket " + std::to_string(t + 1));
      CayleyTable(boxes[t], keys[t]);
    }
  }
}
