// Cayley table of a structure on pairs: the rules chosen and the table
// checked against the printed rule texts, evaluated by a parser of their own.
#include <stdexcept>
#include <string>
#include <vector>

#include "shell/state.h"
#include "tests/problems/algebra/discrete_test_support.h"

namespace {

/// Evaluates a printed rule such as "|a_1b_1-a_2|" or "|a_2-1|b_2" for the
/// pairs a and b: juxtaposition multiplies, bars take the absolute value.
class RuleText {
 public:
  RuleText(std::string text, int a1, int a2, int b1, int b2)
      : s_(std::move(text)), v_{a1, a2, b1, b2} {}
  int Value() {
    const int v = Sum();
    if (i_ != s_.size()) throw std::runtime_error("trailing text in " + s_);
    return v;
  }

 private:
  int Sum() {
    int v = Product();
    while (i_ < s_.size() && (s_[i_] == '-' || s_[i_] == '+')) {
      const char op = s_[i_++];
      v = op == '-' ? v - Product() : v + Product();
    }
    return v;
  }
  int Product() {
    int v = Factor();
    while (i_ < s_.size() && s_[i_] != '-' && s_[i_] != '+' && s_[i_] != '|') v *= Factor();
    // A bar here closes the group only when one is open.
    while (i_ < s_.size() && s_[i_] == '|' && depth_ == 0) v *= Factor();
    return v;
  }
  int Factor() {
    if (s_[i_] == '|') {
      ++i_;
      ++depth_;
      const int v = Sum();
      if (i_ >= s_.size() || s_[i_] != '|') throw std::runtime_error("open bar in " + s_);
      ++i_;
      --depth_;
      return v < 0 ? -v : v;
    }
    if (s_[i_] == '1') return ++i_, 1;
    if (s_.compare(i_, 2, "a_") == 0 || s_.compare(i_, 2, "b_") == 0) {
      const int k = (s_[i_] == 'b' ? 2 : 0) + (s_[i_ + 2] - '1');
      i_ += 3;
      return v_[k];
    }
    throw std::runtime_error("unknown factor in " + s_);
  }

  std::string s_;
  int v_[4];
  std::size_t i_ = 0;
  int depth_ = 0;
};

/// The two rule texts of a printed statement " $a*b=$\n$(\n<k1>, <k2>)$  \n".
std::vector<std::string> RulesIn(const std::string& main) {
  const std::size_t from = main.find("$(\n") + 3, to = main.find(")$");
  const std::string both = main.substr(from, to - from);
  const std::size_t comma = both.find(", ");
  return {both.substr(0, comma), both.substr(comma + 2)};
}

/// The 16 cells of the boxed table, row by row, as the numbers of x_0..x_3.
std::vector<int> CellsIn(const std::string& ans) {
  // Rows of "&"-separated cells; the first names the columns, each other
  // row starts with its own name: cells are returned by those names.
  const std::size_t from = ans.find("\\begin{tabular}"), to = ans.find("\\end{tabular}");
  if (from == std::string::npos || to == std::string::npos) return {};
  const std::string body = ans.substr(from, to - from);
  std::vector<std::vector<int>> rows;
  for (std::size_t at = 0; at < body.size();) {
    std::size_t end = body.find("\\\\", at);
    if (end == std::string::npos) end = body.size();
    std::vector<int> row;
    for (std::size_t x = body.find("$", at); x < end; x = body.find("$", body.find("$", x + 1) + 1)) {
      row.push_back(body.compare(x, 3, "$x_") == 0 ? body[x + 3] - '0' : -1);
    }
    if (!row.empty()) rows.push_back(row);
    at = end + 2;
  }
  if (rows.size() != 5 || rows[0].size() != 5 || rows[0][0] != -1) return {};
  std::vector<int> cells(16, -1);
  for (std::size_t r = 1; r < 5; ++r) {
    if (rows[r].size() != 5) return {};
    for (std::size_t c = 1; c < 5; ++c) {
      cells[static_cast<std::size_t>(4 * rows[r][0] + rows[0][c])] = rows[r][c];
    }
  }
  return cells;
}

class CayleyTableTest : public DiscreteTest {};

TEST_F(CayleyTableTest, HeadPlainAndTicket) {
  const std::string lead =
      "Составить таблицу Кэли структуры $(X,*)$, заданной на множестве пар $x_0=(0,0)$, "
      "$x_1=(0,1)$, $x_2=(1,0)$, $x_3=(1,1)$.\n";
  for (bool ticket : {false, true}) {
    SCOPED_TRACE(ticket);
    TicketMode = ticket;
    const DiscreteWritten head = Head(3);
    EXPECT_EQ(VariantBoxWidth, 130);
    EXPECT_FALSE(AnswerTableOpen);
    EXPECT_EQ(head.ans, "");
    EXPECT_EQ(head.main, lead + (ticket ? " Указано правило для умножения пар $a=(a_1,a_2)$ и "
                                          "$b=(b_1,b_2)$:\\ \\ \\  \n"
                                        : " Указано правило для умножения пар $a=(a_1,a_2)$ и "
                                          "$b=(b_1,b_2)$.\\\\\\noindent \n"));
  }
}

TEST_F(CayleyTableTest, RulesChosen) {
  struct Case {
    int p1, p2;
    const char* first;
    const char* second;
  } const cases[] = {
      {5, 5, "|a_1a_2-b_1b_2|", "|a_2b_1-a_1b_2|"},  // equal: the second moves on
      {11, 11, "|a_2b_2-a_1|", "a_1b_2"},            // 12 wraps to 1
      {1, 13, "a_1b_2", "a_1b_2"},                   // 13 wraps to 1 = the first
      {14, 3, "|a_1-1|b_2", "|a_1-b_2|"},
      {12, 11, "|a_2-1|b_2", "|a_2b_2-a_1|"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.p1 << " " << c.p2);
    const DiscreteWritten v = Variant(3, {c.p1, c.p2});
    EXPECT_EQ(RulesIn(v.main), (std::vector<std::string>{c.first, c.second}));
  }
  // One rule for both components leaves only x_0 and x_3.
  for (int cell : CellsIn(Variant(3, {1, 13}).ans)) EXPECT_TRUE(cell == 0 || cell == 3);
}

TEST_F(CayleyTableTest, WorkedVariant) {
  const DiscreteWritten v = Variant(3, {1, 2}, 12);
  EXPECT_EQ(v.main, " $a*b=$\n$(\na_1b_2, a_2b_1)$  \n");
  EXPECT_EQ(v.ans,
            "\\noindent\\parbox{145pt}{\\hfill{\\bf 12)} {\\tabcolsep=3pt\\begin{tabular}{c|cccc}"
            "$*$ & $x_0$ & $x_1$ & $x_2$ & $x_3$\\\\\\hline "
            "$x_0$ & $x_0$ & $x_0$ & $x_0$ & $x_0$\\\\ "
            "$x_1$ & $x_0$ & $x_0$ & $x_1$ & $x_1$\\\\ "
            "$x_2$ & $x_0$ & $x_2$ & $x_0$ & $x_2$\\\\ "
            "$x_3$ & $x_0$ & $x_2$ & $x_1$ & $x_3$\\\\ "
            "\\end{tabular}}\\rule{0pt}{38pt}} ");
}

// Every (P1, P2): each cell x_{2c+d} of row a, column b is the printed pair
// of rules evaluated at a = x_{row}, b = x_{column}.
TEST_F(CayleyTableTest, TableFollowsThePrintedRules) {
  const int pairs[4][2] = {{0, 0}, {0, 1}, {1, 0}, {1, 1}};
  ForEveryParams({14, 14}, [&](const VariantParams& p) {
    const DiscreteWritten v = Variant(3, p);
    const std::vector<std::string> rules = RulesIn(v.main);
    const std::vector<int> cells = CellsIn(v.ans);
    if (cells.size() != 16) return std::string("not 16 cells");
    for (int i = 0; i < 4; ++i) {
      for (int j = 0; j < 4; ++j) {
        const auto& a = pairs[i];
        const auto& b = pairs[j];
        const int c = RuleText(rules[0], a[0], a[1], b[0], b[1]).Value();
        const int d = RuleText(rules[1], a[0], a[1], b[0], b[1]).Value();
        if (cells[static_cast<std::size_t>(4 * i + j)] != 2 * c + d) {
          return "cell " + std::to_string(i) + "," + std::to_string(j) + " of " + rules[0] + ", " +
                 rules[1];
        }
      }
    }
    return std::string();
  });
}

}  // namespace
