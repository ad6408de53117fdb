// Centre of gravity of a body made of three plates ("Статика" tab, problem 19).
#include "problems/statics/plate_body_centroid.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "figures/geometry.h"
#include "figures/hatching.h"
#include "figures/primitives.h"
#include "figures/vectors.h"
#include "problems/statics/statics_helpers.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

namespace {

// a1..a5 in metres by family (1..5) and row (1..8); family 4 has no a5.
constexpr int kDims[6][9][5] = {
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

// Picture coordinates of point i, read from the shared point arrays at each call, so the value
// depends on whether the fit in Statics19Variant has already run.
double X(int i) { return PointX[i]; }
double Y(int i) { return PointY[i]; }

}  // namespace

// The five columns opened here, the variant number and four results, must match the header below
// and the row Statics19Variant writes at its end.
void Statics19Head() {
  VariantBoxWidth = 160;
  OpenAnswerTable(5);
  TexWriteLnAns("\\No &$ x_c$&$ y_c$&$ z_c$ & $ F $\\\\\\hline");
  TexWriteLn(
      "Найти   координаты   центра   тяжести пространственной фигуры, состоящей из трех "
      "однородных пластин. Размеры даны в метрах.");
}

// Places the corners of one body and sums its area and first moments plate by plate, then fits the
// points to the picture, draws axes, outline and dimensions, and writes the answer row. The
// moments come from the metre dimensions, not from the points, so a change to a family's shape
// must be made in its points, formulas, outline path and labels together.
void Statics19Variant() {
  const int fam = VariantParam1;
  // The family must be 1..5 and the row 1..8: index 0 in either place is a filler of zeros, which
  // would make the area zero and the divisions at the end meaningless.
  const int* a = kDims[fam][VariantParam2];
  const double a1 = a[0], a2 = a[1], a3 = a[2], a4 = a[3], a5 = a[4];
  ClearPoints(9);
  // Number of points passed to the fit, the origin included; families 3 and 5 override it. Each
  // family leaves one index unset for the origin: 8, 2, 6, 8 and 7 in order, and the axes below
  // start from that point.
  int n = 8;
  double f = 0, mx = 0, my = 0, mz = 0;  // F and its first moments
  switch (fam) {
    case 1:
      SetObliquePoint(1, a3, 0, 0), SetObliquePoint(2, a3, 0, a1), SetObliquePoint(3, 0, 0, a1);
      SetObliquePoint(4, 0, 0, a2), SetObliquePoint(5, 0, a4, a2), SetObliquePoint(6, 0, a4, 0);
      SetObliquePoint(7, 0, a5, 0);
      // Rectangles a1 by a3 in the xz plane and a2 by a4 in the yz plane, and a right triangle
      // with legs a3 and a5 on the floor, its centroid a third of each leg from the origin. Row 1
      // (3, 9, 12, 12, 6) gives F = 36 + 108 + 36 = 180 and mx = (3 + 2)·144/2 = 720, so x_c = 4.
      f = a1 * a3 + a2 * a4 + a3 * a5 / 2;
      mx = (a1 + a5 / 3) * a3 * a3 / 2;
      my = (a2 * a4 * a4 + a3 * a5 * a5 / 3) / 2;
      mz = (a1 * a1 * a3 + a2 * a2 * a4) / 2;
      break;
    case 2:
      SetObliquePoint(1, a3, 0, 0), SetObliquePoint(3, 0, 0, a1), SetObliquePoint(4, 0, a4, a1);
      SetObliquePoint(5, 0, a4, a2), SetObliquePoint(6, 0, a4 + a5, 0), SetObliquePoint(7, 0, a4, 0);
      SetObliquePoint(8, a3, a4, 0);
      // Both rectangles, a1 high on the wall and a3 deep on the floor, share the width a4. The
      // triangle continues the wall from y = a4, hence its centroid at a4 + a5/3.
      f = (a1 + a3) * a4 + a2 * a5 / 2;
      mx = a4 * a3 * a3 / 2;
      my = a4 * a4 / 2 * (a1 + a3) + (a4 + a5 / 3) * a2 * a5 / 2;
      mz = (a1 * a1 * a4 + a2 * a2 * a5 / 3) / 2;
      break;
    case 3:
      n = 9;
      SetObliquePoint(1, a3, 0, 0), SetObliquePoint(2, a3, 0, a1), SetObliquePoint(3, 0, 0, a1);
      SetObliquePoint(4, 0, 0, a2), SetObliquePoint(5, 0, a4, a2), SetObliquePoint(7, 0, a4, 0);
      SetObliquePoint(8, a5, a4, 0), SetObliquePoint(9, a5, 0, 0);
      // The wall triangle has its corners at the origin, (0, 0, a2) and (0, a4, a2). Its right
      // angle is at the top, so its centroid is at two thirds of a2, which makes its share of mz
      // a2²·a4/3.
      f = (a5 + a2 / 2) * a4 + a1 * a3;
      mx = (a3 * a3 * a1 + a4 * a5 * a5) / 2;
      my = (a5 + a2 / 3) * a4 * a4 / 2;
      mz = a1 * a1 * a3 / 2 + a2 * a2 * a4 / 3;
      break;
    case 4:
      SetObliquePoint(1, a3, 0, 0), SetObliquePoint(2, a3, 0, a1), SetObliquePoint(3, 0, 0, a1);
      SetObliquePoint(4, 0, 0, a2), SetObliquePoint(5, 0, a4, a2), SetObliquePoint(6, 0, a4, 0);
      SetObliquePoint(7, a3, a4, 0);
      // The triangle stands in the plane y = a4, so its whole area a3·a2/2 has the arm a4 in my.
      f = a1 * a3 + a4 * a2 + a3 * a2 / 2;
      mx = (a1 + a2 / 3) * a3 * a3 / 2;
      my = a4 * a2 * (a4 + a3) / 2;
      mz = ((a4 + a3 / 3) * a2 * a2 + a1 * a1 * a3) / 2;
      break;
    default:
      n = 7;
      SetObliquePoint(1, a3, 0, 0), SetObliquePoint(2, 0, 0, a1), SetObliquePoint(3, 0, a2, a1);
      SetObliquePoint(4, 0, a2, a5), SetObliquePoint(5, 0, a2 + a4, a5), SetObliquePoint(6, 0, a2 + a4, 0);
      // The triangle is in the xz plane; the two wall rectangles adjoin at y = a2, so the second
      // has its centre at a2 + a4/2. Row 1 gives F = 126 + 84 + 84 = 294 and my = 1470 + 294 =
      // 1764, so y_c = 6.
      f = a1 * a3 / 2 + a1 * a2 + a4 * a5;
      mx = a1 * a3 * a3 / 6;
      my = (a2 + a4 / 2) * a4 * a5 + a1 * a2 * a2 / 2;
      mz = ((a3 / 3 + a2) * a1 * a1 + a4 * a5 * a5) / 2;
      break;
  }
  PictureWidth = 140;
  PictureHeight = 85;
  // The picture size must be set before this call, and everything below uses the fitted points and
  // DimScale.
  FitPointsToPicture(n, 0);
  BeginPicture(120, 130, -20, -20);

  // "$x$" below the far end of the drawn x edge (family 3: the lower of 1 and 9).
  const int xe = fam == 3 && Y(9) < Y(1) ? 9 : 1;
  PutLabel("$x$", X(xe) - 15, Y(xe) - 8);
  // Turns metres into picture units for heights and widths that have no point of their own.
  const double s = DimScale;
  switch (fam) {
    case 1:
      PutLabel("$y$", std::max(X(7), X(6)) + 21, Y(8) + 3);
      PutLabel("$z$", X(8) + 3, std::max(Y(4), Y(3)) + 6);
      // Either a4 or a5 may be the longer, as in rows 1 and 3, so the axis is run past the farther
      // of points 6 and 7.
      DrawVector(1, 0, X(8), Y(8), std::max(std::fabs(X(6) - X(8)), std::fabs(X(7) - X(8))) + 22);
      DrawVector(0, 1, X(8), Y(8), std::max(std::fabs(Y(3) - Y(8)), std::fabs(Y(4) - Y(8))) + 12);
      DrawVector(-1, -1, X(8), Y(8), std::fabs(X(1) - X(8)) + 9);
      break;
    case 2:
      PutLabel("$y$", std::max(X(4), X(6)) + 17, Y(2) + 3);
      DrawVector(1, 0, X(2), Y(2), std::fabs(X(6) - X(2)) + 17);
      PutLabel("$z$", X(2) + 3, std::max(Y(3), Y(5)) + 6);
      DrawVector(0, 1, X(2), Y(2), std::max(std::fabs(Y(3) - Y(2)), std::fabs(Y(5) - Y(2))) + 12);
      DrawVector(-1, -1, X(2), Y(2), std::fabs(X(1) - X(2)) + 9);
      break;
    case 3:
      PutLabel("$y$", X(7) + 17, Y(6) + 3);
      PutLabel("$z$", X(6) + 3, std::max(Y(4), Y(3)) + 6);
      DrawVector(1, 0, X(6), Y(6), std::fabs(X(7) - X(6)) + 17);
      DrawVector(0, 1, X(6), Y(6), std::max(a1, a2) * s + 12);
      // Either a3 or a5 may reach farther along x, so the axis clears the lower of points 1 and 9.
      DrawVector(-1, -1, X(6), Y(6),
                 std::max(std::fabs(Y(1) - Y(6)), std::fabs(Y(9) - Y(6))) + 9);
      break;
    case 4:
      PutLabel("$y$", X(6) + 17, Y(8) + 3);
      PutLabel("$z$", X(8) + 3, std::max(Y(4), Y(3)) + 8);
      DrawVector(1, 0, X(8), Y(8), std::fabs(X(8) - X(6)) + 17);
      DrawVector(0, 1, X(8), Y(8), std::max(a1, a2) * s + 12);
      DrawVector(-1, -1, X(8), Y(8), std::fabs(X(1) - X(8)) + 9);
      break;
    default:
      PutLabel("$y$", X(6) + 17, Y(7) + 3);
      PutLabel("$z$", X(7) + 3, Y(7) + std::max(a1, a5) * s + 8);
      DrawVector(1, 0, X(7), Y(7), std::fabs(X(7) - X(6)) + 17);
      DrawVector(0, 1, X(7), Y(7), std::max(a1, a5) * s + 12);
      DrawVector(-1, -1, X(7), Y(7), std::fabs(X(1) - X(7)) + 9);
      break;
  }

  SetLineWidth(10);
  TexWrite("\\Blue{");
  switch (fam) {
    // The path skips the origin, point 8: the edges that meet there lie along the axes already
    // drawn.
    case 1: DrawPointPath({7, 1, 2, 3, 4, 5, 6, 7}); break;
    case 2: DrawPointPath({8, 1, 2, 3, 4, 5, 6, 7, 8}); break;
    case 3: DrawPointPath({9, 1, 2, 3, 4, 5, 6, 7, 8, 9}); break;
    case 4:
      // Returning to point 5 closes the triangle 5-6-7; the second path adds the floor edges
      // through the origin, which one stroke could not take in.
      DrawPointPath({1, 2, 3, 4, 5, 6, 7, 5});
      DrawPointPath({6, 8, 1});
      break;
    default: DrawPointPath({7, 1, 2, 3, 4, 5, 6, 7}); break;
  }
  TexWrite("}");

  PutIntNumberRight(X(1) - 4, Y(1) + 2, a3);
  switch (fam) {
    case 1:
      PutNumber(X(6) + 3, Y(6) + 2, a4);
      PutNumber(X(7) + 3, Y(7) + 2, a5);
      PutIntNumberRight(X(8) - 1, Y(3) + 2, a1);
      PutIntNumberRight(X(8) - 1, Y(4) + 2, a2);
      break;
    case 2: {
      const double ya2 = Y(2) + a2 * s;
      PutNumber(X(7) - 1, Y(2) + 2, a4);
      // Numbers along y are distances from the origin, not plate lengths: with a4 = a5 = 3 this
      // prints 6.
      PutNumber(X(6) + 2, Y(2) + 2, a4 + a5);
      PutIntNumberRight(X(2) - 1, Y(3) + 2, a1);
      // Rows with a2 = a1 have both heights at one place: written once.
      if (a2 != a1) {
        PutIntNumberRight(X(2) - 1, ya2 + 2, a2);
        DrawLine(X(2) + 2, ya2, X(2), ya2);  // the tick of height a2 on the z axis
      }
      break;
    }
    case 3:
      PutNumber(X(7) + 1, Y(6) + 2, a4);
      // With a3 = a5, as in row 5 where both are 8, points 1 and 9 coincide and the a3 already
      // written serves for both.
      if (a3 != a5) PutNumber(X(9) - 6, Y(9) + 1, a5);
      PutIntNumberRight(X(6) - 1, Y(3) + 2, a1);
      PutIntNumberRight(X(6) - 1, Y(4) + 2, a2);
      SetLineWidth(1);
      DrawDashedRay(8, X(7), Y(7), 3.14159265358979323846 / 2, a2 * s, 0.5);  // hidden edge
      break;
    case 4:
      PutNumber(X(6) + 2, Y(8) + 2, a4);
      PutIntNumberRight(X(8) - 1, Y(3) + 1, a1);
      PutIntNumberRight(X(8) - 1, Y(4) + 3, a2);
      SetLineWidth(1);
      DrawDashedRay(8, X(1), Y(1), 0, a4 * s, 0.5);  // the hidden floor edge
      break;
    default: {
      // The step between the wall plates is dimensioned on the axes: a2 and a5 are projected there
      // and marked with short ticks.
      const double xa2 = X(7) + a2 * s, ya5 = Y(7) + a5 * s;
      PutNumber(X(6) - 3, Y(7) - 8, a2 + a4);
      PutIntNumberRight(X(7) - 1, Y(2) + 2, a1);
      PutNumber(X(7) + 4, ya5 - 1, a5);
      PutNumber(xa2 - 3, Y(7) - 9, a2);
      DrawLatexLine(0, -1, xa2, Y(7), 2);
      DrawLatexLine(1, 0, X(7), ya5, 2);
      break;
    }
  }
  EndPicture();

  // Dividing each moment by the area gives the centroid. The coordinates are printed without
  // decimals and the area with one: row 1 of family 2 gives 3, 2, 4 and 112.5.
  TexWriteAns(" " + std::to_string(FirstVariantNo + VariantIndex - 1) + "& $" + Str(mx / f, 8, 0) +
              "$&$" + Str(my / f, 8, 0) + "$&$" + Str(mz / f, 8, 0) + "$&$" + Str(f, 3, 1) + "$");
}
