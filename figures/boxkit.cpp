/*
 * Draws boxes from the shared picture points 1..8 and fills the space coordinates of a box's
 * corners. SetCubePoints, or the caller, must set the points before a drawing function runs, since
 * those read PointX and PointY as they stand. ClearBoxMatrix works apart from this, on SpacePoints
 * and SpaceBasePoints, and leaves the picture points alone.
 */
#include "figures/boxkit.h"

#include "figures/figstate.h"
#include "figures/hatching.h"
#include "figures/primitives.h"
#include "figures/vectors.h"
#include "shell/state.h"

namespace {

double X(int i) { return PointX[i]; }
double Y(int i) { return PointY[i]; }

}  // namespace

void SetCubePoints() {
  const double w = BoxWidth, h = BoxHeight, e = 0.707 * BoxDepth;
  PointX[1] = 0, PointY[1] = h;
  PointX[4] = w, PointY[4] = h;
  PointX[5] = 0, PointY[5] = 0;
  PointX[8] = w, PointY[8] = 0;
  // The back corners are computed from the front ones, so the front four must be assigned first.
  PointX[2] = PointX[1] + e, PointY[2] = PointY[1] + e;
  PointX[3] = PointX[4] + e, PointY[3] = PointY[4] + e;
  PointX[6] = PointX[5] + e, PointY[6] = PointY[5] + e;
  PointX[7] = PointX[8] + e, PointY[7] = PointY[8] + e;
}

void DrawBoxOfPoints(std::uint8_t width, int dashes) {
  SetLineWidth(width);
  MoveToPoint(1);
  // One pen path covers the top face and the front face; 8-7-3 then adds the right side. That
  // makes nine visible edges, leaving the three that meet at corner 6.
  for (int i : {2, 3, 4, 1, 5, 8, 4}) LineToPoint(i);
  MoveToPoint(8);
  LineToPoint(7);
  LineToPoint(3);
  SetLineWidth(1);
  DrawDashedGridLines(6, 2, dashes);
  DrawDashedGridLines(6, 5, dashes);
  DrawDashedGridLines(6, 7, dashes);
}

void DefineCubeBox() {
  BeginSbox("kubik");
  DrawBoxOfPoints(4, 10);
  // The axes prolong the hidden edges from corner 6: up past 2, down left past 5, right past 7.
  DrawVector(0, 1, X(2), Y(2), 10);
  DrawVector(-1, -1, X(5), Y(5), 10);
  DrawVector(1, 0, X(7), Y(7), 10);
  PutLabel("$y$", X(7) + 12, Y(7));
  PutLabel("$x$", X(5) - 10, Y(5) - 15);
  PutLabel("$z$", X(2) - 8, Y(2) + 10);
  EndSboxPic();
}

void DefineBox3D(std::uint8_t a, std::uint8_t b, Txt name) {
  BeginSbox(name);
  DrawBox3D(a, b);
  EndSboxPic();
}

void DrawBox3D(std::uint8_t a, std::uint8_t b) {
  const double da = a, db = b;
  SetLineWidth(4);
  TexWrite("\\Brown{");
  DrawLineBetweenPoints(1, 2);
  LineToPoint(3);
  LineToPoint(4);
  LineToPoint(1);
  // The pen goes on from corner 1, so the order matters: the rim 2 units lower runs 1, 4, 3 along
  // the visible front and right sides, then rises to corner 3.
  LineTo(X(1), Y(1) - 2);
  LineTo(X(4), Y(4) - 2);
  LineTo(X(3), Y(3) - 2);
  LineToPoint(3);
  TexWriteLn("}%");
  SetLineWidth(1);

  DrawSlopeLine(X(8) + 3, Y(8) - 2, 1, 0, da);
  DrawLine(X(8) + da - 4, Y(8) - 4, X(7) + da, Y(7));
  PutMath("a", (X(7) + X(8)) / 2 + 22, (Y(7) + Y(8)) / 2 - 5);

  DrawSlopeLine(X(2), Y(2), 0, 1, db);
  DrawSlopeLine(X(3), Y(3), 0, 1, db);
  DrawLine(X(2) - 2, Y(2) + db - 2, X(3) + 2, Y(3) + db - 2);
  PutMath("b", (X(2) + X(3)) / 2, (Y(2) + Y(3)) / 2 + db);

  DrawSlopeLine(X(3), Y(3), 1, 0, da);
  DrawSlopeLine(X(7), Y(7) - 2, 1, 0, da);
  // Overshoots both extension lines by 2: with BoxHeight 30 they lie at Y(7) - 2 and Y(7) + 30,
  // and this line runs from Y(7) - 4 to Y(7) + 32. BoxHeight must therefore still match the
  // points.
  DrawSlopeLine(X(7) + da - 2, Y(7) - 4, 0, 1, BoxHeight + 6);
  PutMath("c", X(7) + da, Y(7) + BoxHeight / 2 - 3);

  // Covers 5-6, 6-7 and 7-8; the closing edge 8-5 needs its own call because k + 1 would reach 9.
  for (int k = 5; k <= 7; ++k) DrawDashedLine(10, X(k), Y(k) - 2, X(k + 1), Y(k + 1) - 2);
  DrawDashedLine(10, X(8), Y(8) - 2, X(5), Y(5) - 2);
}

void DrawDashedGridLines(int i, int j, int n) { DrawDashedLine(n, X(i), Y(i), X(j), Y(j)); }

void ClearBoxMatrix() {
  const double a = BoxSizeX, b = BoxSizeY, c = BoxSizeZ;
  for (int r = 1; r <= 4; ++r) SpacePoints[r].fill(0);
  SpacePoints[1][1] = a, SpacePoints[1][2] = 0;
  SpacePoints[2][1] = 0, SpacePoints[2][2] = 0;
  SpacePoints[3][1] = 0, SpacePoints[3][2] = b;
  SpacePoints[4][1] = a, SpacePoints[4][2] = b;
  // Only the top corners get a height: the z of the rows below is the
  // caller's (the foot points keep theirs).
  for (int r = 1; r <= 4; ++r) {
    SpacePoints[r][3] = c;
    for (int col = 1; col <= 2; ++col) {
      // Copies x and y only; row 5 of SpaceBasePoints and rows 9..14 of SpacePoints keep their old
      // values.
      SpaceBasePoints[r][col] = SpacePoints[r][col];
      SpacePoints[r + 4][col] = SpacePoints[r][col];
    }
  }
}
