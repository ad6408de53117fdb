// Determinants of order 4 and 3: every printed matrix against its answer by
// fraction-free elimination, and the sizes of the entries.
#include "problems/algebra/determinants.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "shell/state.h"
#include "shell/texout/channel.h"
#include "tests/problems/algebra/alggeom_test_support.h"

namespace {

/// The next tabular of text from `from` on, read as an n x n matrix.
Matrix NextTabular(const std::string& text, std::size_t& from, std::size_t n) {
  const std::size_t open = text.find("|}", text.find("\\begin{tabular}", from)) + 2;
  const std::size_t close = text.find("\\end{tabular}", open);
  from = close + 1;
  const std::vector<std::int64_t> v = IntegersIn(text.substr(open, close - open));
  Matrix m(n, std::vector<std::int64_t>(n));
  for (std::size_t i = 0; i < n * n; ++i) m[i / n][i % n] = v.at(i);
  return m;
}

std::int64_t LargestEntry(const Matrix& m) {
  std::int64_t largest = 0;
  for (const auto& row : m) {
    for (std::int64_t v : row) largest = std::max(largest, std::abs(v));
  }
  return largest;
}

class DeterminantsTest : public AlgGeomTest {};

// The printed text read back (a sixth of the tuples for each problem: the
// number writers make the whole sweep too slow; the builders below cover all): the answer cells
// hold the determinants of the printed matrices, taken by elimination.
TEST_F(DeterminantsTest, AnswerCellsHoldThePrintedDeterminants) {
  for (int index : {1, 2}) {
    SCOPED_TRACE(index);
    const std::size_t n = index == 1 ? 4 : 3;
    Head(index, 2);
    ForThirdOfTuples([&](const VariantParams& p) -> std::string {
      if ((p.p1 + p.p2 + p.p3 + p.p4) % 2 != index % 2) return "";  // half of them for each
      TexFile.OpenMemory();
      AnswersFile.OpenMemory();
      const AlgWritten v = Variant(index, p);
      std::size_t at = 0;
      const Matrix first = NextTabular(v.main, at, n), second = NextTabular(v.main, at, n);
      const bool ok =
          IntegersIn(v.ans) == std::vector<std::int64_t>{1, ExactDet(first), ExactDet(second)};
      return ok ? "" : v.main + v.ans;
    });
  }
}

// Every tuple through the builders: order 4 keeps its entries within 9
// after the replacement; order 3 reaches 14 and never needs it.
TEST(Determinants, EveryTupleKeepsItsEntriesSmall) {
  std::int64_t largest4 = 0, largest3 = 0;
  int singular4 = 0;
  ForEveryTuple([&](const VariantParams& p) -> std::string {
    for (int k : {1, 2}) {
      const Matrix d = Block(BuildDet4Matrix(k, p.p1, p.p2, p.p3, p.p4, p.p5), 1, 4);
      largest4 = std::max(largest4, LargestEntry(d));
      singular4 += ExactDet(d) == 0;
    }
    const Matrix t = Block(BuildDet3Source(p.p1, p.p2, p.p3, p.p4, p.p5), 1, 4);
    largest3 = std::max(largest3, LargestEntry(t));
    return "";
  });
  EXPECT_LE(largest4, 9);
  EXPECT_EQ(largest3, 14);
  EXPECT_EQ(singular4, 5370);  // of 540000 matrices: their answer is 0
}

}  // namespace
