// Problem 28 of the "Статика" tab: static invariants of three forces.
#include "problems/statics/static_invariants.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "tests/problems/statics/statics_test_support.h"

namespace {

using namespace statics_test;

class StaticInvariantsTest : public StaticsTest {};

// The points and forces as printed: "$A_1(0,0,1)$," ... "$\vec F_3(0,0,1)$.".
void ReadData(const std::string& text, int a[3][3], int f[3][3]) {
  // ASSERT macros need a void function, so the numbers come back through the arrays: row j holds
  // x, y, z of point or force j + 1.
  for (int j = 0; j < 3; ++j) {
    const std::string key = " $A_" + std::to_string(j + 1) + "(";
    const std::size_t at = text.find(key);
    ASSERT_NE(at, std::string::npos);
    // The scan starts just past the bracket and takes integers only: a coordinate printed as 1.5
    // stops it at the point, and the count falls short of 3.
    ASSERT_EQ(std::sscanf(text.c_str() + at + key.size(), "%d,%d,%d", &a[j][0], &a[j][1], &a[j][2]), 3);
    const std::string fkey = "$\\vec F_" + std::to_string(j + 1) + "(";
    const std::size_t ft = text.find(fkey);
    ASSERT_NE(ft, std::string::npos);
    ASSERT_EQ(std::sscanf(text.c_str() + ft + fkey.size(), "%d,%d,%d", &f[j][0], &f[j][1], &f[j][2]), 3);
  }
}

TEST_F(StaticInvariantsTest, WorkedRows) {
  StaticsHead(28);
  const StaticsWritten w = StaticsVariant(28, {5, 9, 33, 2, 3, 4, 7});
  // Cells are R, |R|, M_O and R.M: 3, 12, 4 has length sqrt(169) = 13, and 3*0 + 12*(-7) + 4*24 =
  // 12.
  EXPECT_EQ(CellNumbers(w.ans), (std::vector<double>{3, 12, 4, 13, 0, -7, 24, 12}));
  EXPECT_NE(w.main.find(" $\\vec F_2(4,12,3)$,"), std::string::npos);
  EXPECT_NE(w.main.find(" $A_1(0,0,1)$,"), std::string::npos);
  const std::vector<double> zero = CellNumbers(StaticsVariant(28, {1, 1, 1, 2, 3, 4, 7}).ans);
  ASSERT_EQ(zero.size(), 8u);
  EXPECT_EQ(zero[4], 0);
  EXPECT_EQ(zero[5], 0);
  EXPECT_EQ(zero[6], 0);
  EXPECT_EQ(zero[7], 0);
}

// Sampled sets: R and M_O from the printed data, |R| an integer, and R.M the
// same about a shifted reduction point.
TEST_F(StaticInvariantsTest, SampledSetsAgreeWithPrintedData) {
  StaticsHead(28);
  // Steps of 7, 13 and 11 give 10, 5 and 6 values, so with p4 and p5 the loops run 2700 sets.
  for (int p1 = 1; p1 <= 64; p1 += 7)
    for (int p2 = 2; p2 <= 64; p2 += 13)
      for (int p3 = 3; p3 <= 64; p3 += 11)
        for (int p4 = 1; p4 <= 3; ++p4)
          for (int p5 = 1; p5 <= 3; ++p5) {
            // Derived rather than looped, both stay within 1..10: p1 = 8, p2 = 15 give p6 = 4.
            const int p6 = (p1 + p2) % 10 + 1, p7 = (p3 + p4 + p5) % 10 + 1;
            SCOPED_TRACE(testing::Message() << p1 << ',' << p2 << ',' << p3 << ',' << p4 << ','
                                            << p5 << ',' << p6 << ',' << p7);
            const StaticsWritten w = StaticsVariant(28, {p1, p2, p3, p4, p5, p6, p7});
            int a[3][3], f[3][3];
            ReadData(w.main, a, f);
            const std::vector<double> c = CellNumbers(w.ans);
            ASSERT_EQ(c.size(), 8u);
            double r[3] = {}, m[3] = {};
            for (int j = 0; j < 3; ++j)
              for (int i = 0; i < 3; ++i) {
                r[i] += f[j][i];
                // The cyclic indices give the cross product a x f: for i = 0 it is a_y*f_z -
                // a_z*f_y.
                m[i] += a[j][(i + 1) % 3] * f[j][(i + 2) % 3] - a[j][(i + 2) % 3] * f[j][(i + 1) % 3];
              }
            const double len = std::sqrt(r[0] * r[0] + r[1] * r[1] + r[2] * r[2]);
            // The components are integers, so a whole length comes out exact and needs no
            // tolerance.
            EXPECT_EQ(len, std::round(len));
            const double want[8] = {r[0], r[1], r[2], len, m[0], m[1], m[2],
                                    r[0] * m[0] + r[1] * m[1] + r[2] * m[2]};
            for (int i = 0; i < 8; ++i) EXPECT_EQ(c[i], want[i]) << i;
            // About B = (1, 2, 3): M_B = M_O - B x R; the product with R stays.
            const double b[3] = {1, 2, 3};
            // B x R is perpendicular to R, so it adds nothing. In the worked row B x R = (-28, 5,
            // 6), M_B = (28, -12, 18), and R.M_B = 84 - 144 + 72 = 12 again.
            double inv = 0;
            for (int i = 0; i < 3; ++i)
              inv += r[i] * (m[i] - (b[(i + 1) % 3] * r[(i + 2) % 3] - b[(i + 2) % 3] * r[(i + 1) % 3]));
            EXPECT_EQ(inv, c[7]);
          }
}

}  // namespace
