// Matrix equation AX = B with a 3 x 2 matrix of unknowns: the worked variant,
// every tuple's A X = B and det A, and the printed text read back.
#include "problems/algebra/matrix_equation.h"

#include <set>
#include <string>
#include <vector>

#include "shell/state.h"
#include "shell/texout/channel.h"
#include "tests/problems/algebra/alggeom_test_support.h"

namespace {

class MatrixEquationTest : public AlgGeomTest {};

TEST_F(MatrixEquationTest, WorkedVariant) {
  Head(6);
  const AlgWritten v = Variant(6, {1, 1, 1, 1, 1, 1});
  EXPECT_TEXT_EQ(
      "\\arraycolsep=4pt\n"
      "\\noindent $\\arraycolsep=3pt\\left[\\begin{array}{rrr}2&-1&1\\\\\n1&1&1\\\\\n1&-1&0\\\\\n"
      "\\end{array}\\right]\\!\\!\\!\\cdot\\!\\!\\! \\left[\\arraycolsep=2pt\\begin{array}{rr}"
      "x_1 & x_2 \\\\ x_3 & x_4 \\\\ x_5 & x_6\\end{array}\\right]=\\left[\\arraycolsep=2pt"
      "\\begin{array}{rr}\n"
      "-1&-3\\\\\n-4&-2\\\\\n1&-1\\\\\n"
      "\\end{array}\\right]$.\n"
      "\\vskip1pt",
      v.main);
  EXPECT_EQ(v.ans, " 1&  -1&  -1&  -2&   0&  -1&  -1&  -1");
}

// Every tuple P1..P6 (P7 is not read): A X = B and det A by elimination is
// the answer's, one of -2, -1, 1, 2, 3.
TEST(MatrixEquation, EveryTupleSatisfiesItsEquation) {
  std::set<std::int64_t> dets;
  Matrix a(3, std::vector<std::int64_t>(3));
  for (int p1 = 1; p1 <= 20; ++p1)
    for (int p2 = 1; p2 <= 20; ++p2)
      for (int p3 = 1; p3 <= 15; ++p3)
        for (int p4 = 1; p4 <= 15; ++p4)
          for (int p5 = 1; p5 <= 5; ++p5)
            for (int p6 = 1; p6 <= 5; ++p6) {
              const MatrixEquation e = BuildMatrixEquation(p1, p2, p3, p4, p5, p6);
              bool ok = true;
              for (int i = 1; i <= 3; ++i) {
                for (int j = 1; j <= 3; ++j)
                  a[static_cast<std::size_t>(i - 1)][static_cast<std::size_t>(j - 1)] = e.a[i][j];
                for (int j = 1; j <= 2; ++j) {
                  std::int64_t sum = 0;
                  for (int k = 1; k <= 3; ++k) sum += std::int64_t{e.a[i][k]} * e.x[k][j];
                  ok = ok && sum == e.b[i][j];
                }
              }
              const std::int64_t det = ExactDet(a);
              if (!ok || det != e.det) {
                ADD_FAILURE() << p1 << " " << p2 << " " << p3 << " " << p4 << " " << p5 << " "
                              << p6;
                return;
              }
              dets.insert(det);
            }
  EXPECT_EQ(dets, (std::set<std::int64_t>{-2, -1, 1, 2, 3}));
}

// Every distinct variant read back from the printed text (P1..P4 matter only
// through their ceilings q1..q4): the x cells solve the printed equation and
// the last cell is det A.
TEST_F(MatrixEquationTest, AnswerCellsSolveThePrintedEquation) {
  Head(6);
  for (int q1 = 1; q1 <= 5; ++q1)
    for (int q2 = 1; q2 <= 5; ++q2)
      for (int q3 = 1; q3 <= 5; ++q3)
        for (int q4 = 1; q4 <= 5; ++q4)
          for (int p5 = 1; p5 <= 5; ++p5)
            for (int p6 = 1; p6 <= 5; ++p6) {
              TexFile.OpenMemory();
              AnswersFile.OpenMemory();
              const AlgWritten v = Variant(6, {4 * q1, 4 * q2, 3 * q3, 3 * q4, p5, p6});
              const std::size_t mid = v.main.find("x_1 & x_2");
              const std::vector<std::int64_t> left = IntegersIn(v.main.substr(0, mid));
              const std::vector<std::int64_t> right =
                  IntegersIn(v.main.substr(v.main.find("]=\\left")));
              const std::vector<std::int64_t> cells = IntegersIn(v.ans);
              // left: the spacings 4 and 3, nine entries, the spacing 2; right: the
              // spacing 2, six entries, the skip 1.
              bool ok = left.size() == 12 && right.size() == 8 && cells.size() == 8;
              if (ok) {
                Matrix a(3), x(3), b(3);
                for (std::size_t i = 0; i < 3; ++i) {
                  a[i] = {left[2 + 3 * i], left[3 + 3 * i], left[4 + 3 * i]};
                  x[i] = {cells[1 + 2 * i], cells[2 + 2 * i]};
                  b[i] = {right[1 + 2 * i], right[2 + 2 * i]};
                }
                ok = Times(a, x) == b && cells[7] == ExactDet(a);
              }
              if (!ok) {
                ADD_FAILURE() << q1 << " " << q2 << " " << q3 << " " << q4 << " " << p5 << " " << p6
                              << "\n"
                              << v.main << v.ans;
                return;
              }
            }
}

}  // namespace
