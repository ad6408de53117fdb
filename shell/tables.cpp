/*
 * Turns plain zero-based arrays into the shared tables, whose indices start at 1. The header's
 * extern declarations give these const objects external linkage, so it must stay included here.
 */
#include "shell/tables.h"

#include <cstddef>

namespace {

// Row r of the result comes from rows[r - 1]: table[1] takes rows[0].
template <long Rows, long Cols>
CheckedArray2<int, 1, Rows, 1, Cols> Rows2(const int (&rows)[Rows][Cols]) {
  CheckedArray2<int, 1, Rows, 1, Cols> table;
  for (long r = 1; r <= Rows; ++r) table[r] = CheckedTable<int, 1, Cols>(rows[r - 1]);
  return table;
}

constexpr int kAngles[] = {0, 30, 45, 60, 90, 120, 135, 150, 180, 210, 225, 240, 270, 300, 315, 330};

constexpr int kLegs[2][10] = {
    {4, 8, 12, 12, 15, 16, 21, 24, 24, 24},
    {3, 6, 5, 9, 8, 12, 20, 7, 10, 18},
};

// Numbers belong together by column: the third holds 2, 3, 6, and 4 + 9 + 36 = 49 = 7^2. Change a
// column as a whole.
constexpr int kQuadruples[3][24] = {
    {1, 1, 2, 2, 2, 3, 4, 4, 6, 1, 2, 2, 3, 8, 8, 8, 9, 12, 12, 4, 17, 14, 12, 7},
    {2, 4, 3, 4, 6, 6, 4, 8, 6, 12, 5, 10, 4, 9, 11, 16, 18, 12, 15, 8, 20, 18, 16, 14},
    {2, 8, 6, 4, 9, 6, 7, 8, 7, 12, 14, 11, 12, 12, 16, 16, 18, 14, 16, 19, 20, 21, 21, 22},
};

constexpr SignPair kSigns[] = {{1, 1}, {1, -1}, {-1, 1}, {-1, -1}};

}  // namespace

const CheckedArray<int, 1, 16> AngleTable = CheckedTable<int, 1, 16>(kAngles);
const CheckedArray2<int, 1, 2, 1, 10> PythagoreanRows = Rows2<2, 10>(kLegs);
const CheckedArray2<int, 1, 3, 1, 24> PythagoreanQuadruples = Rows2<3, 24>(kQuadruples);
const CheckedArray<SignPair, 1, 4> QuadrantSigns = CheckedTable<SignPair, 1, 4>(kSigns);
