// Decomposition of a vector in a basis: the worked variant, and every tuple's
// printed vectors against its answer by exact integer arithmetic.
#include "problems/algebra/basis_decomposition.h"

#include <string>
#include <vector>

#include "shell/state.h"
#include "shell/texout/channel.h"
#include "tests/problems/algebra/alggeom_test_support.h"

namespace {

class BasisDecompositionTest : public AlgGeomTest {};

TEST_F(BasisDecompositionTest, WorkedVariant) {
  const AlgWritten w = Variant(23, {1, 1, 1, 1, 1, 1, 1});
  EXPECT_TEXT_EQ(
      "$\\bar e_1=[2,2,-3],$ \\\\\n$\\bar e_2=[0,1,2],$ \\\\\n$\\bar e_3=[-5,-4,10],$ \\\\\n"
      "$\\bar x=[3,1,-9]$\n",
      w.main);
  EXPECT_EQ(w.ans, "1& -1,-1,-1\n");
  // All coordinates 0 give the P6-th the value 1: x is e_2.
  const BasisDecomposition d = BuildBasisDecomposition(2, 2, 2, 1, 1, 2, 1);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(d.t[i][3], d.t[i][1]);
}

// Every tuple, printed text read back: the three vectors form a basis of
// determinant 1 (by elimination) and c1 e1 + c2 e2 + c3 e3 = x, c not 0.
TEST_F(BasisDecompositionTest, EveryTupleDecomposesItsVector) {
  Head(23);
  for (int p1 = 1; p1 <= 6; ++p1)
    for (int p2 = 1; p2 <= 6; ++p2)
      for (int p3 = 1; p3 <= 6; ++p3)
        for (int p4 = 1; p4 <= 3; ++p4)
          for (int p5 = 1; p5 <= 3; ++p5)
            for (int p6 = 1; p6 <= 3; ++p6)
              for (int p7 = 1; p7 <= 2; ++p7) {
                TexFile.OpenMemory();
                AnswersFile.OpenMemory();
                const AlgWritten w = Variant(23, {p1, p2, p3, p4, p5, p6, p7});
                // Each basis line starts with its index.
                const std::vector<std::int64_t> v = IntegersIn(w.main);
                const std::vector<std::int64_t> c = IntegersIn(w.ans);
                bool ok = v.size() == 15 && c.size() == 4 && (c[1] || c[2] || c[3]);
                if (ok) {
                  Matrix e(3, std::vector<std::int64_t>(3));
                  for (std::size_t b = 0; b < 3; ++b) {
                    ok = ok && v[4 * b] == static_cast<std::int64_t>(b + 1);
                    for (std::size_t i = 0; i < 3; ++i) e[i][b] = v[4 * b + 1 + i];
                  }
                  ok = ok && ExactDet(e) == 1;
                  for (std::size_t i = 0; i < 3; ++i) {
                    ok = ok && e[i][0] * c[1] + e[i][1] * c[2] + e[i][2] * c[3] == v[12 + i];
                  }
                }
                if (!ok) {
                  ADD_FAILURE() << w.main << w.ans;
                  return;
                }
              }
}

}  // namespace
