// Transitive closure of a relation: the printed matrix, its rebuilding and
// the boxed closure, checked against Warshall's algorithm.
#include <array>
#include <string>
#include <vector>

#include "shell/state.h"
#include "tests/problems/algebra/alggeom_test_support.h"
#include "tests/problems/algebra/discrete_test_support.h"

namespace {

using Rel = std::array<std::array<int, 4>, 4>;

/// The 4x4 matrix printed in a "{cccc}" array of text.
Rel MatrixIn(const std::string& text) {
  const std::size_t from = text.find("{cccc}"), to = text.find("\\end{array}");
  const std::vector<std::int64_t> v = IntegersIn(text.substr(from + 6, to - from - 6));
  Rel m{};
  if (v.size() != 16) return m;
  for (int i = 0; i < 16; ++i) m[i / 4][i % 4] = static_cast<int>(v[i]);
  return m;
}

Rel Warshall(Rel m) {
  for (int k = 0; k < 4; ++k)
    for (int i = 0; i < 4; ++i)
      for (int j = 0; j < 4; ++j)
        if (m[i][k] && m[k][j]) m[i][j] = 1;
  return m;
}

bool Transitive(const Rel& m) {
  for (int i = 0; i < 4; ++i)
    for (int k = 0; k < 4; ++k)
      for (int j = 0; j < 4; ++j)
        if (m[i][k] && m[k][j] && !m[i][j]) return false;
  return true;
}

bool Contains(const Rel& big, const Rel& small) {
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j)
      if (small[i][j] && !big[i][j]) return false;
  return true;
}

/// The cell a value in 1..16 stands for, read off its table: values 1..16
/// run down rows 1..3 of each column, the fourth of each run moving on.
std::array<int, 2> CellOf(int a) {
  static const int kRows[17] = {0, 1, 2, 3, 1, 1, 2, 3, 1, 1, 2, 3, 1, 1, 2, 3, 1};
  static const int kColumns[17] = {0, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 4};
  return {kRows[a] - 1, kColumns[a] - 1};
}

class TransitiveClosureTest : public DiscreteTest {};

TEST_F(TransitiveClosureTest, HeadOpensNoAnswerTable) {
  const DiscreteWritten head = Head(1);
  EXPECT_EQ(VariantBoxWidth, 125);
  EXPECT_FALSE(AnswerTableOpen);
  EXPECT_EQ(head.main,
            " Найти транзитивное замыкание отношения, заданного матрицей.\\\\\\noindent\n");
  EXPECT_EQ(head.ans, "");
}

TEST_F(TransitiveClosureTest, WorkedMatrices) {
  struct Case {
    const char* what;
    VariantParams p;
    const char* matrix;   // rows joined, 16 digits
    const char* closure;  // rows joined
    int p1After;
  } const cases[] = {
      // One 1 at (3,2); every other row gets its filler in column min(7, 4).
      {"seven equal values", {7, 7, 7, 7, 7, 7, 7}, "0001000101000001", "0001000101010001", 7},
      // Every value 4 or 5 is cell (1,2); rows 2..4 get column 4.
      {"all in cell (1,2)", {4, 5, 4, 5, 4, 5, 4}, "0100000100010001", "0101000100010001", 4},
      // Cells (1,1),(2,1),(3,1) and fillers in column 1 are transitive until
      // P1 reaches 4: cell (1,2) then makes 2->1->2 missing.
      {"transitive at first: P1 raised",
       {1, 2, 1, 3, 2, 3, 2},
       "1100100010001000",
       "1100110011001100",
       4},
      // A chain 1->2->3->4 needs two rounds.
      {"a chain", {4, 10, 15, 4, 10, 15, 15}, "0100001000010001", "0111001100010001", 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const DiscreteWritten v = Variant(1, c.p, 9);
    std::string matrix, closure;
    for (const auto& row : MatrixIn(v.main))
      for (int x : row) matrix += std::to_string(x);
    for (const auto& row : MatrixIn(v.ans))
      for (int x : row) closure += std::to_string(x);
    EXPECT_EQ(matrix, c.matrix);
    EXPECT_EQ(closure, c.closure);
    EXPECT_EQ(VariantParam1, c.p1After);
    EXPECT_EQ(v.ans.rfind("\\parbox{150pt}{\\hfill{\\bf 9)} $\\left[\\begin{array}{cccc}", 0), 0u);
    EXPECT_TRUE(v.ans.ends_with("\\end{array}\\right]$ \\rule{0pt}{40pt}} "));
  }
}

// Over sampled tuples: the printed matrix holds the cells of P2..P7, it is
// intransitive unless all 15 attempts were spent, and the boxed closure is
// Warshall's closure of it (the smallest transitive relation containing it).
TEST_F(TransitiveClosureTest, ClosureIsWarshallsOverSampledTuples) {
  ForSampledParams({16, 16, 16, 16, 16, 16, 16}, 40000, [&](const VariantParams& p) {
    const DiscreteWritten v = Variant(1, p);
    const Rel m = MatrixIn(v.main), closure = MatrixIn(v.ans);
    for (int a : {p.p2, p.p3, p.p4, p.p5, p.p6, p.p7}) {
      const auto cell = CellOf(a);
      if (!m[cell[0]][cell[1]]) return std::string("a parameter's cell is not in the matrix");
    }
    if (Transitive(m) && VariantParam1 != (p.p1 + 13) % 16 + 1) {
      return std::string("a transitive matrix before the 15th attempt");
    }
    if (!Transitive(closure) || !Contains(closure, m)) return std::string("not a closure");
    if (closure != Warshall(m)) return std::string("not the smallest closure");
    return std::string();
  });
}

}  // namespace
