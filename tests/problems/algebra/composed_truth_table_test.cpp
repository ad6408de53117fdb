// Problem 5 of the "Логика и вероятность" tab: the digit columns of every
// composed expression, against the printed expression and its two parts
// evaluated here.
#include <algorithm>
#include <array>
#include <cctype>
#include <set>
#include <string>
#include <utility>

#include "shell/state.h"
#include "tests/problems/algebra/logicprob_test_support.h"

namespace {

using namespace logic_test;

class ComposedTableTest : public LogicTest {};

/// The two operands of the top-level connective of an expression, or of the
/// juxtaposition ")(" of two groups.
std::pair<std::string, std::string> SplitTopLevel(const std::string& e) {
  int depth = 0;
  for (std::size_t i = 0; i < e.size(); ++i) {
    const char c = e[i];
    if (c == '(' && depth == 0 && i > 0 && e[i - 1] == ')') return {e.substr(0, i), e.substr(i)};
    if (c == '(') ++depth;
    if (c == ')') --depth;
    if (depth != 0) continue;
    if (c == '|') return {e.substr(0, i), e.substr(i + 1)};
    if (c == '\\' && e.compare(i, 4, "\\bar") != 0) {
      std::size_t end = i + 1;
      while (end < e.size() && std::isalpha(static_cast<unsigned char>(e[end]))) ++end;
      return {e.substr(0, i), e.substr(end)};
    }
  }
  return {e, ""};
}

std::string Digits(Truth t) {
  std::string s;
  for (int v : Values3(t)) s += std::to_string(v);
  return s;
}

TEST_F(ComposedTableTest, WorkedExamples) {
  struct Case {
    VariantParams p;
    const char* expression;
    const char* l;
    const char* r;
    const char* f;
    int n;
    const char* dnf;
  } const cases[] = {
      {{1, 1, 1, 1, 1}, "(x| z) \\leftrightarrow (x\\downarrow y)", "11111010", "11000000",
       "11000101", 197,
       "$\\bar x\\bar y\\bar z\\vee \\bar x\\bar y z\\vee  x\\bar y z\\vee  x y z$"},
      // The second connective equal to the first becomes 7 minus it.
      {{1, 2, 3, 4, 3}, "(x \\vee z)(x | \\bar y)", "01011111", "11110011", "01010011", 83,
       "$\\bar x\\bar y z\\vee \\bar x y z\\vee  x y\\bar z\\vee  x y z$"},
      {{3, 1, 5, 5, 2}, "(xy)\\oplus (y \\rightarrow z)", "00000011", "11011101", "11011110", 222,
       "$\\bar x\\bar y\\bar z\\vee \\bar x\\bar y z\\vee \\bar x y z\\vee  x\\bar y\\bar z\\vee  "
       "x\\bar y z\\vee  x y\\bar z$"},
      {{4, 4, 4, 3, 1}, "(y\\bar z) | (\\bar x\\bar y)", "00100010", "11000000", "11111111", 255,
       "$\\bar x\\bar y\\bar z\\vee \\bar x\\bar y z\\vee \\bar x y\\bar z\\vee \\bar x y z\\vee  "
       "x\\bar y\\bar z\\vee  x\\bar y z\\vee  x y\\bar z\\vee  x y z$"},
      // Shape 1 joins by an exclusive or for connective 6 as for 5.
      {{1, 1, 6, 1, 1}, "(x| z)\\oplus(x\\downarrow y)", "11111010", "11000000", "00111010", 58,
       "$\\bar x y\\bar z\\vee \\bar x y z\\vee  x\\bar y\\bar z\\vee  x y\\bar z$"},
  };
  Head(5);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expression);
    const LogicWritten v = Variant(5, c.p, 3);
    EXPECT_EQ(v.main, std::string("\\vskip1mm $$") + c.expression + " $$ \\vskip1mm ");
    EXPECT_EQ(v.ans, std::string("3 & ") + c.l + " & " + c.r + " & " + c.f + " & " +
                         std::to_string(c.n) + " & " + c.dnf);
  }
}

// The perfect form read back: the expression's own function, each
// conjunction naming all three variables once, no conjunction twice; the
// constant 0 has none.
void ExpectPerfectDnfOf(Truth whole, const std::string& cell) {
  if (whole == 0) {
    EXPECT_EQ(cell, " нет");
    return;
  }
  const std::vector<std::string> pieces = MathPieces(cell);
  ASSERT_EQ(pieces.size(), 1u) << cell;
  EXPECT_EQ(ParseFormula(pieces[0]), whole) << cell;
  std::set<std::string> seen;
  std::string text = pieces[0] + "\\vee ";
  for (std::size_t at = 0, next; (next = text.find("\\vee ", at)) != std::string::npos;
       at = next + 5) {
    std::string term;
    for (char ch : text.substr(at, next - at)) {
      if (ch == 'x' || ch == 'y' || ch == 'z') term += ch;
    }
    EXPECT_EQ(term, "xyz") << cell;
    EXPECT_TRUE(seen.insert(text.substr(at, next - at)).second) << cell;
  }
  const std::array<int, 8> values = Values3(whole);
  EXPECT_EQ(static_cast<int>(seen.size()), std::count(values.begin(), values.end(), 1)) << cell;
}

// Every combination: the columns are the values of the printed parts and of
// the whole, N their base-2 reading; the second connective never equals the first.
TEST_F(ComposedTableTest, EveryCombinationReadsBack) {
  Head(5);
  for (int p1 = 1; p1 <= 4; ++p1)
    for (int p2 = 1; p2 <= 4; ++p2)
      for (int p3 = 1; p3 <= 6; ++p3)
        for (int p4 = 1; p4 <= 5; ++p4)
          for (int p5 = 1; p5 <= 6; ++p5) {
            SCOPED_TRACE(::testing::Message() << p1 << p2 << p3 << p4 << p5);
            const LogicWritten v = Variant(5, {p1, p2, p3, p4, p5});
            ASSERT_NE(VariantParam5, p3);
            const std::vector<std::string> pieces = MathPieces(v.main);
            ASSERT_EQ(pieces.size(), 1u);
            const auto [left, right] = SplitTopLevel(pieces[0]);
            const Truth whole = ParseFormula(pieces[0]);
            const std::vector<std::string> cells = Cells(v.ans);
            ASSERT_EQ(cells.size(), 6u) << v.ans;
            ASSERT_EQ(cells[1], " " + Digits(ParseFormula(left)) + " ");
            ASSERT_EQ(cells[2], " " + Digits(ParseFormula(right)) + " ");
            ASSERT_EQ(cells[3], " " + Digits(whole) + " ");
            ASSERT_EQ(cells[4], " " + std::to_string(std::stoi(Digits(whole), nullptr, 2)) + " ");
            ExpectPerfectDnfOf(whole, cells[5]);
          }
}

}  // namespace
