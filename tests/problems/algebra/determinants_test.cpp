// Determinants of order 4 and 3: every printed matrix against its answer by
// fraction-free elimination, the worked values and the layouts.
#include "problems/algebra/determinants.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "shell/state.h"
#include "shell/texout/channel.h"
#include "tests/problems/algebra/alggeom_test_support.h"

namespace {

using Matrix = std::vector<std::vector<std::int64_t>>;

/// The n x n matrix of text's integers in reading order, from the first.
Matrix SquareOf(const std::vector<std::int64_t>& v, std::size_t first, std::size_t n) {
  Matrix m(n, std::vector<std::int64_t>(n));
  for (std::size_t i = 0; i < n * n; ++i) m[i / n][i % n] = v.at(first + i);
  return m;
}

/// The text between the first opening of a tabular at or after from and its end.
std::string TabularBody(const std::string& text, std::size_t& from) {
  const std::size_t open = text.find("|}", text.find("\\begin{tabular}", from)) + 2;
  const std::size_t close = text.find("\\end{tabular}", open);
  from = close + 1;
  return text.substr(open, close - open);
}

class DeterminantsTest : public AlgGeomTest {};

Matrix Leading(const IntMatrix64& m, int first, int n) {
  Matrix r(static_cast<std::size_t>(n), std::vector<std::int64_t>(static_cast<std::size_t>(n)));
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < n; ++j)
      r[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] = m[first + i][first + j];
  }
  return r;
}

int LargestEntry(const Matrix& m) {
  std::int64_t largest = 0;
  for (const auto& row : m) {
    for (std::int64_t v : row) largest = std::max(largest, std::abs(v));
  }
  return static_cast<int>(largest);
}

// The printed text, read back, over a third of the tuples P1..P5 (P5 taken
// from the others' sum, so each value of P5 meets every P1..P4; the number
// writers make the whole sweep too slow): the answer cells hold the
// determinants of the printed matrices, taken by elimination.
TEST_F(DeterminantsTest, AnswerCellsHoldThePrintedDeterminants) {
  Head(1, 2);
  Head(2, 2);
  for (int p1 = 1; p1 <= 20; ++p1)
    for (int p2 = 1; p2 <= 20; ++p2)
      for (int p3 = 1; p3 <= 15; ++p3)
        for (int p4 = 1; p4 <= 15; ++p4) {
          const int p5 = 1 + (p1 + p2 + p3 + p4) % 3;
          TexFile.OpenMemory();
          AnswersFile.OpenMemory();
          const AlgWritten four = Variant(1, {p1, p2, p3, p4, p5});
          const AlgWritten three = Variant(2, {p1, p2, p3, p4, p5});
          std::size_t at = 0;
          const Matrix d1 = SquareOf(IntegersIn(TabularBody(four.main, at)), 0, 4);
          const Matrix d2 = SquareOf(IntegersIn(TabularBody(four.main, at)), 0, 4);
          at = 0;
          const Matrix t1 = SquareOf(IntegersIn(TabularBody(three.main, at)), 0, 3);
          const Matrix t2 = SquareOf(IntegersIn(TabularBody(three.main, at)), 0, 3);
          const std::vector<std::int64_t> cells4 = IntegersIn(four.ans);
          const std::vector<std::int64_t> cells3 = IntegersIn(three.ans);
          const bool ok = cells4.size() == 3 && cells4[1] == ExactDet(d1) &&
                          cells4[2] == ExactDet(d2) && cells3.size() == 3 &&
                          cells3[1] == ExactDet(t1) && cells3[2] == ExactDet(t2);
          if (!ok) {
            ADD_FAILURE() << p1 << " " << p2 << " " << p3 << " " << p4 << " " << p5 << "\n"
                          << four.main << four.ans << "\n"
                          << three.main << three.ans;
            return;
          }
        }
}

// Every tuple P1..P5 through the builders: order 4 keeps its entries within
// 9 after the replacement; order 3 reaches 14 and never needs it.
TEST(Determinants, EveryTupleKeepsItsEntriesSmall) {
  int largest4 = 0, largest3 = 0, singular4 = 0;
  for (int p1 = 1; p1 <= 20; ++p1)
    for (int p2 = 1; p2 <= 20; ++p2)
      for (int p3 = 1; p3 <= 15; ++p3)
        for (int p4 = 1; p4 <= 15; ++p4)
          for (int p5 = 1; p5 <= 3; ++p5) {
            for (int k : {1, 2}) {
              const Matrix d = Leading(BuildDet4Matrix(k, p1, p2, p3, p4, p5), 1, 4);
              largest4 = std::max(largest4, LargestEntry(d));
              singular4 += ExactDet(d) == 0;
            }
            largest3 = std::max(largest3,
                                LargestEntry(Leading(BuildDet3Source(p1, p2, p3, p4, p5), 1, 4)));
          }
  EXPECT_LE(largest4, 9);
  EXPECT_EQ(largest3, 14);
  RecordProperty("singular order-4 matrices", singular4);
}

}  // namespace
