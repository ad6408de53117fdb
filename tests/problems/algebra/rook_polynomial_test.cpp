// Rook polynomial of a board: the stars drawn and the polynomial checked by
// deletion and contraction over the drawn cells.
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "shell/state.h"
#include "tests/problems/algebra/alggeom_test_support.h"
#include "tests/problems/algebra/discrete_test_support.h"

namespace {

using Cells = std::set<std::pair<int, int>>;  // (column, row), 1..4 each

/// The cells of the stars "\put(x,y){$*$}" at x = 10X - 8, y = 10Y + 2;
/// a star anywhere else is reported as the cell (0, 0).
Cells StarCells(const std::string& main) {
  Cells cells;
  for (std::size_t at = main.find("\\put("); at != std::string::npos;
       at = main.find("\\put(", at + 1)) {
    const std::size_t close = main.find(')', at);
    if (main.compare(close, 6, "){$*$}") != 0) continue;
    const std::vector<std::int64_t> xy = IntegersIn(main.substr(at, close - at));
    const long x = xy.at(0) + 8, y = xy.at(1) - 2;
    const bool onBoard = x % 10 == 0 && y % 10 == 0 && x >= 10 && x <= 40 && y >= 10 && y <= 40;
    cells.insert(onBoard ? std::pair<int, int>(x / 10, y / 10) : std::pair<int, int>(0, 0));
  }
  return cells;
}

/// R(B) = R(B without c) + x·R(B without c's row and column).
std::vector<long> RookPolynomial(const Cells& board) {
  if (board.empty()) return {1};
  const auto c = *board.begin();
  Cells rest = board, free;
  rest.erase(c);
  for (const auto& d : rest)
    if (d.first != c.first && d.second != c.second) free.insert(d);
  std::vector<long> r = RookPolynomial(rest);
  const std::vector<long> placed = RookPolynomial(free);
  r.resize(std::max(r.size(), placed.size() + 1), 0);
  for (std::size_t k = 0; k < placed.size(); ++k) r[k + 1] += placed[k];
  return r;
}

/// The coefficients of "$1+Kx \n + 3 x^2  + x^4 $" and the value after "$ & ".
std::pair<std::vector<long>, long> PrintedPolynomial(const std::string& ans) {
  const std::size_t a = ans.find('$'), b = ans.find('$', a + 1);
  std::string s;
  for (char ch : ans.substr(a + 1, b - a - 1))
    if (ch != ' ' && ch != '\n') s += ch;
  std::vector<long> r(5, 0);
  std::size_t i = 0;
  while (i <= s.size()) {
    const std::size_t plus = s.find('+', i);
    const std::string term = s.substr(i, plus == std::string::npos ? std::string::npos : plus - i);
    const std::size_t x = term.find('x');
    const long coef = x == 0 ? 1 : std::stol(term.substr(0, x));
    const int power = x == std::string::npos                ? 0
                      : term.find('^') == std::string::npos ? 1
                                                            : term.back() - '0';
    r[static_cast<std::size_t>(power)] += coef;
    if (plus == std::string::npos) break;
    i = plus + 1;
  }
  while (r.size() > 1 && r.back() == 0) r.pop_back();
  return {r, std::stol(ans.substr(ans.rfind("$ & ") + 4))};
}

class RookPolynomialTest : public DiscreteTest {};

TEST_F(RookPolynomialTest, HeadDrawsTheBoard) {
  const DiscreteWritten head = Head(12);
  EXPECT_EQ(VariantBoxWidth, 100);
  std::string grid;
  for (int i = 1; i <= 5; ++i) {
    grid += "\\mt{0}{" + std::to_string(10 * i) + "}\\pp{40}{" + std::to_string(10 * i) + "}";
    grid += "\\mt{" + std::to_string(10 * i - 10) + "}{10}\\pp{" + std::to_string(10 * i - 10) +
            "}{50}";
  }
  EXPECT_EQ(head.main,
            "Найти ладейный полином заданной доски.\\\\\\noindent\\newsavebox{\\doska}"
            "\\sbox{\\doska}{%\n\\noindent\\begin{picture}(6,6)(0,0)%\n" +
                grid + "\\end{picture}}\n");
  EXPECT_EQ(head.ans, "\\begin{tabular}{|l|l|l|l|}\\hline \n\\No\\ru & $L(x)$ & $L(1)$ \\\\\\hline");
}

TEST_F(RookPolynomialTest, WorkedBoards) {
  ExpectWorkedVariants({
      // 31 is (4,3), 28 is (2,3), 8 and 16 both (1,2); the rules add no
      // line, so only these seven candidates exist.
      {"no line: seven candidates, repeated squares once",
       12,
       {31, 28, 8, 16, 31, 31, 31},
       "\\noindent\\begin{picture}(60,60)(-20,0)%\n\\put(0,0){\\usebox{\\doska}}\\Red{"
       "\\put(2,22){$*$}\\put(12,32){$*$}\\put(32,32){$*$}}\\end{picture}\n",
       "1 & $1+3x \n + 2 x^2 $ & 6"},
      // P2 > P5 and P1 > P2: the main diagonal; 9 is (2,2) and 27 is (3,3).
      {"the main diagonal",
       12,
       {31, 30, 1, 1, 9, 9, 27},
       "\\noindent\\begin{picture}(60,60)(-20,0)%\n\\put(0,0){\\usebox{\\doska}}\\Red{"
       "\\put(2,12){$*$}\\put(12,22){$*$}\\put(22,32){$*$}\\put(32,42){$*$}}\\end{picture}\n",
       "1 & $1+4x \n + 6 x^2  + 4 x^3  +  x^4 $ & 16"},
  });
  // P3 > 12 and P2 > P3: the whole column of cell 2 (20 is (2,2)).
  const Cells cells = StarCells(Variant(12, {1, 20, 13, 31, 31, 31, 31}).main);
  for (int y = 1; y <= 4; ++y) EXPECT_EQ(cells.count({2, y}), 1u) << y;
  EXPECT_EQ(cells, (Cells{{2, 1}, {2, 2}, {2, 3}, {2, 4}, {3, 2}, {4, 3}}));
}

// Over sampled tuples: every star stands on a square of the board, and the
// printed polynomial and its value at 1 are those of the starred squares.
TEST_F(RookPolynomialTest, PolynomialByDeletionAndContraction) {
  ForSampledParams({31, 31, 31, 31, 31, 31, 31}, 30000, [&](const VariantParams& p) {
    const DiscreteWritten v = Variant(12, p);
    const Cells cells = StarCells(v.main);
    if (cells.empty() || cells.count({0, 0})) return "a star off the board in " + v.main;
    const std::vector<long> expected = RookPolynomial(cells);
    const auto [printed, atOne] = PrintedPolynomial(v.ans);
    long sum = 0;
    for (long c : expected) sum += c;
    if (printed != expected || atOne != sum) return "polynomial in " + v.main + " | " + v.ans;
    return std::string();
  });
}

}  // namespace
