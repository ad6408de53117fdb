/*
 * Checks the shell's numeric helpers, from plain arithmetic to permutations and the LaTeX text
 * written for them. Helpers that work on their arguments alone are tested directly; those that
 * read or change globals, such as the point tables or the variant record, run in fixtures derived
 * from StateTest, and the test sets the globals before the call. Points, permutations and variant
 * records count from 1. Input outside a helper's range is expected to end in RunError.
 */
#include "shell/numeric.h"

#include <cmath>
#include <string>
#include <vector>

#include "shell/error.h"
#include "tests/test_support.h"

TEST(NumericTest, Reals) {
  EXPECT_EQ(MaxReal(2, 3), 3);
  EXPECT_EQ(MaxReal(-1, -2), -1);
  EXPECT_EQ(MinReal(2, 3), 2);
  // The two zeros compare equal, so the sign bit alone tells which argument came back. On a tie
  // both functions return the second one.
  EXPECT_TRUE(std::signbit(MinReal(0.0, -0.0)));  // equal: b
  EXPECT_FALSE(std::signbit(MaxReal(-0.0, 0.0)));
  EXPECT_EQ(Hypot(3, 4), 5);
  EXPECT_EQ(Hypot3(1, 2, 2), 3);
  // A negative difference gives 0 instead of a NaN: 9 - 25 is below zero. The signs of the
  // arguments do not matter, so -5 and 3 give the root of 25 - 9, which is 4.
  EXPECT_EQ(SqrtDiffSquares(3, 5), 0);
  EXPECT_EQ(SqrtDiffSquares(-5, 3), 4);
  EXPECT_EQ(SqrtDiffSquares(5, -5), 0);
  // Exponent 0 gives 1 even for base 0 or -2. With the other exponents tried here a base of 0 or
  // below is refused, including 0 to the power 2, so callers cannot rely on the usual value 0.
  EXPECT_EQ(PowerReal(0, 0), 1);
  EXPECT_EQ(PowerReal(-2, 0), 1);
  EXPECT_NEAR(PowerReal(25, 1.5), 125, 1e-9);
  EXPECT_THROW(PowerReal(0, 2), RunError);
  EXPECT_THROW(PowerReal(-8, 1.0 / 3), RunError);
}

// The letter 'a' looks for the largest element starting from -10000000, and 'i' for the smallest
// starting from 10000000. With no elements the start itself comes back, and another letter gives
// 0.
TEST(NumericTest, ExtremeOfArrayStartsFromTenMillion) {
  RealArray arr;
  arr[0] = 99;  // entry 0 is never read
  arr[1] = -3;
  arr[2] = 7.5;
  arr[3] = 2;
  EXPECT_EQ(ExtremeOfArray(3, arr, 'a'), 7.5);
  EXPECT_EQ(ExtremeOfArray(3, arr, 'i'), -3);
  EXPECT_EQ(ExtremeOfArray(3, arr, 'x'), 0);
  EXPECT_EQ(ExtremeOfArray(0, arr, 'a'), -10000000);
  EXPECT_EQ(ExtremeOfArray(0, arr, 'i'), 10000000);
  arr[1] = 2e7;
  EXPECT_EQ(ExtremeOfArray(1, arr, 'i'), 10000000);  // no element passes the start
  EXPECT_THROW(ExtremeOfArray(101, arr, 'a'), RunError);
}

// Cells count from 0, rows and columns from 1. Cell 13 in 4 columns: 13 div 4 = 3 makes row 4, and
// the remainder 1 makes column 2. Zero columns would mean a division by zero and are refused.
TEST(NumericTest, GridCells) {
  struct Case {
    int i, cols, row, column;
  } cases[] = {{0, 6, 1, 1}, {5, 6, 1, 6}, {6, 6, 2, 1}, {13, 4, 4, 2}, {0, 1, 1, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.i) + " in " + std::to_string(c.cols));
    EXPECT_EQ(GridRow(c.i, c.cols), c.row);
    EXPECT_EQ(GridColumn(c.i, c.cols), c.column);
  }
  EXPECT_THROW(GridRow(3, 0), RunError);
}

// The lowest digit comes first: 6 = 2 + 4 sets the second and third digits, and 128 sets the last
// of the eight.
TEST(NumericTest, BinaryDigitsAndSetMembers) {
  struct Case {
    byte n;
    std::vector<int> digits;
  } cases[] = {{0, {0, 0, 0, 0, 0, 0, 0, 0}},
               {6, {0, 1, 1, 0, 0, 0, 0, 0}},
               {255, {1, 1, 1, 1, 1, 1, 1, 1}},
               {128, {0, 0, 0, 0, 0, 0, 0, 1}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(int(c.n));
    BinaryDigits d;
    d.fill(7);  // stale digits must be cleared
    ToBinaryDigits(c.n, d);
    EXPECT_EQ(std::vector<int>(d.begin(), d.end()), c.digits);
  }
  ByteSet s;
  EXPECT_EQ(CountSetMembers(s), 0);
  s.set(0).set(1).set(7).set(8).set(200);
  EXPECT_EQ(CountSetMembers(s), 2);  // only 1..7 count
}

// Common prime factors are divided out, the same one repeatedly if need be: -121 and -242 are
// divided by 11 twice, giving -1 and -2, and the signs then change because no entry is positive.
// Primes up to 11 are tried: 30030 ends at 13, which stays although it divides both entries.
TEST(NumericTest, NormalizeIntVector) {
  struct Case {
    std::vector<int> in, out;
  } cases[] = {
      {{-4, -6, 0}, {2, 3, 0}},  // one division by 2, then the sign change
      {{6, -9}, {2, -3}},        // one positive entry keeps the signs
      {{0, 0, 4}, {0, 0, 1}},
      {{0, 0, 0}, {0, 0, 0}},    // all zero: unchanged, and the call ends
      {{-7}, {1}},
      {{2 * 3 * 5 * 7 * 11 * 13, 0}, {13, 0}},
      {{-121, 0, -242}, {1, 0, 2}},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.in));
    std::vector<int> v = c.in;
    NormalizeIntVector(v);
    EXPECT_EQ(v, c.out);
  }
  CheckedArray<int, 1, 4> v;
  v[1] = 4, v[2] = -8, v[3] = 3, v[4] = 12;
  // Just 4 and -8 take part, so 4 is divided out. Had the 3 in third place been considered, there
  // would be no common factor.
  NormalizeIntVector(v, 2);  // v[3] and v[4] untouched
  EXPECT_EQ(std::vector<int>(v.begin(), v.end()), (std::vector<int>{1, -2, 3, 12}));
  EXPECT_THROW(NormalizeIntVector(v, 5), RunError);
}

class PointsTest : public StateTest {};

TEST_F(PointsTest, DistancesAndScaling) {
  PointX[1] = 10, PointY[1] = -4;
  PointX[2] = 4, PointY[2] = 6;
  PointX[3] = 7, PointY[3] = 7;
  // Distances are absolute differences along one axis: |10 - 4| = 6 and |-4 - 6| = 10, whichever
  // point comes first.
  EXPECT_EQ(PointDistanceX(1, 2), 6);
  EXPECT_EQ(PointDistanceY(1, 2), 10);
  EXPECT_EQ(PointDistanceX(2, 1), 6);
  EXPECT_THROW(PointDistanceX(1, 101), RunError);
  DimScale = 2;
  ScalePoints(2);
  EXPECT_EQ(PointX[1], 5);
  EXPECT_EQ(PointY[2], 3);
  EXPECT_EQ(PointX[3], 7);  // beyond n
  // A zero scale matters once there is a point to divide: with n = 0 the call passes, with n = 1
  // it ends in RunError.
  DimScale = 0;
  ScalePoints(0);  // nothing to scale
  EXPECT_THROW(ScalePoints(1), RunError);
}

namespace {
// Fills positions from 1 and leaves those after the last given value as the default constructor
// made them, so comparisons through Items are limited to the first n.
Permutation Perm(std::initializer_list<int> values) {
  Permutation p;
  int k = 1;
  for (int v : values) p[k++] = static_cast<byte>(v);
  return p;
}
std::vector<int> Items(const Permutation& p, int n) {
  std::vector<int> out;
  for (int k = 1; k <= n; ++k) out.push_back(p[k]);
  return out;
}
}  // namespace

class PermutationTest : public StateTest {
 protected:
  // Writes into the record of the current VariantIndex, which therefore has to be set beforehand.
  // Bytes beyond the given ones keep their earlier values.
  void Record(std::initializer_list<int> bytes) {
    int k = 1;
    for (int b : bytes) VariantParamTable[VariantIndex][k++] = static_cast<byte>(b);
  }
};

TEST_F(PermutationTest, SwapAndCompose) {
  Permutation p = Perm({2, 3, 1});
  SwapPermItems(1, 3, p);
  EXPECT_EQ(Items(p, 3), (std::vector<int>{1, 3, 2}));
  Permutation q = Perm({3, 1, 2});
  Permutation r;
  // Here r[1] = p[3] = 2, r[2] = p[1] = 1 and r[3] = p[2] = 3.
  ComposePermutations(p, q, 3, r);  // r[k] = p[q[k]]
  EXPECT_EQ(Items(r, 3), (std::vector<int>{2, 1, 3}));
  // Writing straight into p would fail here: p[1] would already be 2 when p[2] is to take the old
  // p[1], which is 1.
  ComposePermutations(p, q, 3, p);  // the result may replace an operand
  EXPECT_EQ(Items(p, 3), (std::vector<int>{2, 1, 3}));
  EXPECT_THROW(SwapPermItems(0, 1, p), RunError);
  EXPECT_THROW(ComposePermutations(p, Perm({9}), 1, r), RunError);
  EXPECT_THROW(ComposePermutations(p, q, 9, r), RunError);
}

// Byte k of the record is the position wanted for value k. Values whose position is free are
// placed first, and the rest then fill the gaps in ascending order. In the first case 1 goes to
// position 2, 3 to position 1 and 4 to position 3, which leaves position 4 for value 2; moving 2
// on at once would have given 3, 1, 2, 4.
TEST_F(PermutationTest, BuildFromVariant) {
  struct Case {
    std::vector<int> bytes;  // positions 1..7 of the record
    int n;
    std::vector<int> perm;
  } cases[] = {
      {{2, 2, 1, 3, 1, 1, 1}, 4, {3, 1, 4, 2}},  // value 2 finds its place taken
      {{1, 2, 3, 4, 5, 6, 7}, 7, {1, 2, 3, 4, 5, 6, 7}},
      {{1, 1, 1, 1, 1, 1, 1}, 4, {1, 2, 3, 4}},
      {{3, 3, 3, 1, 1, 1, 1}, 3, {2, 3, 1}},
  };
  VariantIndex = 3;
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.bytes));
    int k = 1;
    for (int b : c.bytes) VariantParamTable[VariantIndex][k++] = static_cast<byte>(b);
    // Filled with old values to show that the builder does not take them for places already
    // occupied.
    Permutation p = Perm({8, 8, 8, 8, 8, 8, 8, 8});
    BuildPermutationFromVariant(p, c.n);
    EXPECT_EQ(Items(p, c.n), c.perm);
  }
}

TEST_F(PermutationTest, KeyInByteEightIsTheEighthPosition) {
  VariantIndex = 2;
  // The second and third parameters are added before the division: 7 + (2 + 1) div 3 = 8. The
  // builder stores this result as byte 8 of the record, so the record itself changes.
  VariantParam1 = 7, VariantParam2 = 2, VariantParam3 = 1;  // 7 + 3 div 3 = 8
  Record({8, 1, 2, 3, 4, 5, 6});
  Permutation p;
  BuildPermutationFromVariant(p, 8);
  EXPECT_EQ(VariantParamTable[2][8], 8);
  EXPECT_EQ(Items(p, 8), (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 1}));  // value 8 finds 8 taken

  VariantParam1 = 8, VariantParam2 = 3, VariantParam3 = 3;  // 8 + 2 = 10 > 8: 1
  Record({2, 1});
  BuildPermutationFromVariant(p, 2);
  EXPECT_EQ(VariantParamTable[2][8], 1);
}

// Byte 2 asks for position 5, which does not exist for n = 4. A length of 9 and a variant index of
// 41 are refused in the same way.
TEST_F(PermutationTest, PositionOutsideOneToNIsARunError) {
  VariantIndex = 1;
  Record({1, 5, 2, 3});
  Permutation p;
  EXPECT_THROW(BuildPermutationFromVariant(p, 4), RunError);
  EXPECT_THROW(BuildPermutationFromVariant(p, 9), RunError);
  VariantIndex = 41;
  EXPECT_THROW(BuildPermutationFromVariant(p, 2), RunError);
}

// The upper row holds 1 to n and the lower row the permutation's values. The line breaks after
// each number are part of the expected text.
TEST_F(PermutationTest, MatrixWritesOneNumberPerLine) {
  WritePermutationMatrix(3, "\\sigma_{1234567890}", Perm({3, 1, 2}));
  EXPECT_TEXT_EQ("$\\sigma_{1234=\\left[\\begin{array}{cccccccc}1&\n"
                 "2&\n"
                 "3\\\\\n"
                 "3&\n"
                 "1&\n"
                 "2\\end{array}\\right]$%\n",
                 Main());  // the name is cut to 12 characters
  // Main() returns the text gathered so far, so the state is set up afresh before the second
  // matrix is compared.
  SetUp();
  WritePermutationMatrix(1, "\\pi", Perm({1}));
  EXPECT_EQ(Main(), "$\\pi=\\left[\\begin{array}{cccccccc}1\\\\\n1\\end{array}\\right]$%\n");
  EXPECT_THROW(WritePermutationMatrix(0, "p", Perm({1})), RunError);
}

TEST_F(PermutationTest, SeriesTerms) {
  VariantParam1 = 2;
  VariantParam2 = 3;
  const char* expected[] = {
      "",
      "13",
      "\\sin(3n)\n",
      "\\cos(3n)\n",
      "\\sqrt[4]{\\sin(4n)+2}\n",
      "\\cos(3n)\n",
      "1/n^{3}\n",
      "1/\\sqrt[4]{n}\n",
      "\\sin(3/n)\n",
      "1/\\sqrt[4]{4n+2}\n",
      "\\sin^n(3n)\n",
      "\\cos^n(3n)\n",
      "3^{1/n}\n",
      "",
  };
  // The index into the expected texts is the kind itself. The loop also takes 0 and 13, one step
  // beyond the kinds that write a term, and both must write nothing.
  for (int kind = 0; kind <= 13; ++kind) {
    SCOPED_TRACE(kind);
    SetUp();
    // Set after SetUp, so that each kind is written with 2 and 3 whatever the fresh state holds.
    VariantParam1 = 2;
    VariantParam2 = 3;
    WriteSeriesTerm(kind);
    EXPECT_EQ(Main(), expected[kind]);
  }
}
