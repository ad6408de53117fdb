// Problem 19 of the "Статика" tab: the centre of gravity of three plates.
#include <cmath>
#include <string>
#include <vector>

#include "tests/problems/statics/statics_test_support.h"

namespace {

using namespace statics_test;

class PlateBodyTest : public StaticsTest {};

// A plate corner in the body's own axes, in the metres of the dimension table, not in picture
// units.
struct V3 {
  double x, y, z;
};

// The rows of the families, as the statement's table gives them.
const int kRows[6][9][5] = {
    {},
    {{}, {3, 9, 12, 12, 6}, {12, 6, 18, 18, 9}, {8, 2, 3, 6, 12}, {12, 6, 3, 3, 9},
     {4, 10, 15, 3, 6}, {4, 20, 12, 4, 16}, {6, 9, 18, 6, 3}, {6, 15, 9, 18, 9}},
    {{}, {15, 15, 15, 3, 3}, {15, 15, 15, 6, 6}, {15, 15, 15, 9, 9}, {15, 15, 15, 12, 12},
     {9, 18, 18, 12, 18}, {14, 21, 14, 10, 20}, {14, 21, 14, 11, 22}, {14, 21, 14, 12, 24}},
    {{}, {21, 9, 6, 21, 12}, {18, 12, 18, 18, 6}, {6, 9, 6, 6, 12}, {6, 9, 21, 21, 12},
     {12, 24, 8, 24, 8}, {7, 21, 14, 14, 7}, {9, 18, 12, 18, 12}, {12, 18, 12, 12, 24}},
    {{}, {12, 9, 18, 12}, {4, 8, 12, 8}, {8, 16, 12, 8}, {8, 16, 24, 16}, {12, 9, 9, 6},
     {15, 5, 15, 10}, {6, 12, 12, 18}, {4, 12, 21, 7}},
    {{}, {12, 7, 21, 21, 4}, {12, 15, 15, 20, 9}, {14, 7, 21, 14, 7}, {15, 7, 21, 21, 5},
     {18, 7, 21, 21, 6}, {21, 7, 14, 7, 7}, {21, 7, 21, 21, 7}, {24, 7, 21, 21, 8}},
};

// The three plates of a family as corner lists in space.
std::vector<std::vector<V3>> Plates(int fam, const int* a) {
  // Rows of family 4 list four numbers, so their a5 is zero-filled; case 4 must not use it.
  const double a1 = a[0], a2 = a[1], a3 = a[2], a4 = a[3], a5 = a[4];
  switch (fam) {
    // Two rectangles stand on the x and y axes and share the z axis as an edge; the third plate is
    // a right triangle on the floor with legs a3 and a5.
    case 1:
      return {{{0, 0, 0}, {a3, 0, 0}, {a3, 0, a1}, {0, 0, a1}},
              {{0, 0, 0}, {0, a4, 0}, {0, a4, a2}, {0, 0, a2}},
              {{0, 0, 0}, {a3, 0, 0}, {0, a5, 0}}};
    // The triangle continues the x = 0 rectangle past y = a4, so its y runs from a4 to a4 + a5.
    case 2:
      return {{{0, 0, 0}, {a3, 0, 0}, {a3, a4, 0}, {0, a4, 0}},
              {{0, 0, 0}, {0, a4, 0}, {0, a4, a1}, {0, 0, a1}},
              {{0, a4, 0}, {0, a4, a2}, {0, a4 + a5, 0}}};
    // The triangle has its right angle at the top, at (0, 0, a2), so it touches the floor only at
    // the origin.
    case 3:
      return {{{0, 0, 0}, {a3, 0, 0}, {a3, 0, a1}, {0, 0, a1}},
              {{0, 0, 0}, {0, 0, a2}, {0, a4, a2}},
              {{0, 0, 0}, {a5, 0, 0}, {a5, a4, 0}, {0, a4, 0}}};
    // The triangle lies in the plane y = a4, the one plate of all the families outside the
    // coordinate planes.
    case 4:
      return {{{0, 0, 0}, {a3, 0, 0}, {a3, 0, a1}, {0, 0, a1}},
              {{0, 0, 0}, {0, a4, 0}, {0, a4, a2}, {0, 0, a2}},
              {{0, a4, 0}, {0, a4, a2}, {a3, a4, 0}}};
    default:
      return {{{0, 0, 0}, {a3, 0, 0}, {0, 0, a1}},
              {{0, 0, 0}, {0, a2, 0}, {0, a2, a1}, {0, 0, a1}},
              {{0, a2, 0}, {0, a2 + a4, 0}, {0, a2 + a4, a5}, {0, a2, a5}}};
  }
}

// Area and area-weighted centre of the plates, by triangle fans.
std::array<double, 4> AreaAndCentre(const std::vector<std::vector<V3>>& plates) {
  // f gathers the area; mx, my and mz gather area times centroid coordinate and become the centre
  // only after the division by f.
  double f = 0, mx = 0, my = 0, mz = 0;
  for (const auto& p : plates) {
    // A fan from corner 0 gives n - 2 triangles. Their areas are added unsigned, so corners must
    // be listed in order around a convex outline; a reflex corner would be counted as extra area.
    for (std::size_t i = 1; i + 1 < p.size(); ++i) {
      const V3 a = p[0], b = p[i], c = p[i + 1];
      const V3 u{b.x - a.x, b.y - a.y, b.z - a.z}, v{c.x - a.x, c.y - a.y, c.z - a.z};
      // Half the length of the cross product u x v, which holds in whatever plane the plate lies.
      const double area = std::sqrt(std::pow(u.y * v.z - u.z * v.y, 2) +
                                    std::pow(u.z * v.x - u.x * v.z, 2) +
                                    std::pow(u.x * v.y - u.y * v.x, 2)) / 2;
      f += area;
      mx += area * (a.x + b.x + c.x) / 3;
      my += area * (a.y + b.y + c.y) / 3;
      mz += area * (a.z + b.z + c.z) / 3;
    }
  }
  // Family 1, row 1 (3, 9, 12, 12, 6): areas 36 + 108 + 36 = 180, and x = (36*6 + 108*0 + 36*4) /
  // 180 = 2.
  return {f, mx / f, my / f, mz / f};
}

TEST_F(PlateBodyTest, WorkedRowsAndLabels) {
  const StaticsWritten head = StaticsHead(19, 4);
  EXPECT_EQ(head.ans.substr(head.ans.find('\n') + 1), "\\No &$ x_c$&$ y_c$&$ z_c$ & $ F $\\\\\\hline\n");
  EXPECT_NE(head.main.find("Найти   координаты   центра   тяжести пространственной фигуры, "
                           "состоящей из трех однородных пластин. Размеры даны в метрах.\n"),
            std::string::npos);
  struct Case {
    int fam, row;
    const char* ans;
  } cases[] = {
      {1, 1, " 5& $       2$&$       4$&$       3$&$180.0$"},
      {2, 1, " 5& $       3$&$       2$&$       4$&$112.5$"},
      {4, 1, " 5& $       6$&$       4$&$       5$&$405.0$"},
      {5, 8, " 5& $       3$&$       6$&$       8$&$588.0$"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fam * 10 + c.row);
    EXPECT_EQ(StaticsVariant(19, {c.fam, c.row, 1, 1, 1, 1, 1}, 4, 5).ans, c.ans);
  }
  // Family 3: a5 is labelled unless it equals a3 (row 5: both 8).
  EXPECT_EQ(StaticsVariant(19, {3, 5, 1, 1, 1, 1, 1}).main.find("{\\scriptsize 8}"), std::string::npos);
  // In row 1 the number 12 occurs only as a5 (a3 is 6), so finding it proves that a5 itself is
  // labelled.
  EXPECT_NE(StaticsVariant(19, {3, 1, 1, 1, 1, 1, 1}).main.find("{\\scriptsize 12}"), std::string::npos);
}

// Every row of every family: area and centre of the three plates as the
// statement places them equal the printed ones, and the centre is whole.
TEST_F(PlateBodyTest, EveryRowIsTheCentreOfItsPlates) {
  StaticsHead(19, 1);
  for (int fam = 1; fam <= 5; ++fam) {
    for (int row = 1; row <= 8; ++row) {
      SCOPED_TRACE(fam * 10 + row);
      const std::array<double, 4> ref = AreaAndCentre(Plates(fam, kRows[fam][row]));
      const std::vector<double> cells = CellNumbers(StaticsVariant(19, {fam, row, 1, 1, 1, 1, 1}).ans);
      // Stops the test before the cells are indexed below.
      ASSERT_EQ(cells.size(), 4u);
      for (int k = 1; k <= 3; ++k) {
        // Checked before the rounded comparison, which would otherwise hide a table row whose true
        // centre is not whole.
        EXPECT_NEAR(ref[k], std::nearbyint(ref[k]), 1e-9);
        // The orders differ: ref holds the area first and then x, y, z, while the cells hold x, y,
        // z and then the area.
        EXPECT_EQ(cells[k - 1], std::nearbyint(ref[k]));
      }
      // The area is printed to one decimal, so rounding may shift it by up to half a tenth.
      EXPECT_NEAR(cells[3], ref[0], 0.05);
    }
  }
}

}  // namespace
