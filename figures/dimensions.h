// Dimension lines: a line between two ticks with the length beside it,
// single or as chains over the distinct coordinates of the fitted points.
// Lengths computed from the picture are divided by DimScale; numbers given
// by the caller are printed as given (PutNumber, FmtReal2).
#pragma once

#include "figures/geometry.h"
#include "shell/texout/writers.h"

/// Ticks from y + 1 down to y - 1 at x1 and x2, the line at y, and
/// |x2 - x1|/DimScale at ((x1 + x2)/2 - 3, y + 2); nothing at all when x1 = x2.
void DrawHorizontalDimension(double x1, double x2, double y);
/// The same with the number under the line, at ((x1 + x2)/2 - 3, y - 7):
/// where a support's hatching stands just over the line's middle.
void DrawHorizontalDimensionUnder(double x1, double x2, double y);
/// The same ticks and line (also for x1 = x2) and the label.
void DrawHorizontalDimensionLabeled(Txt label, double x1, double x2, double y);
/// The same with the label moved by (dx, dy) from there: under the line, or
/// beside something drawn across the line's middle.
void DrawHorizontalDimensionLabeled2(Txt label, double x1, double x2, double y, double dx,
                                     double dy);
/// The same ticks and line and the number v, moved dx along the line
/// (clear of a neighbour's number).
void DrawHorizontalDimensionNumber(double x1, double x2, double y, double v, double dx = 0);
/// Between the lines "% размер по вертикали BEG" and "... END": the dimension
/// from y1 to y2 at x·DimScale + 15 (x in model units), its length left of it
/// at 6(k + 1) - 2 units; nothing at all when y1 = y2.
void DrawVerticalDimension(int k, double y1, double y2, double x);
/// Ticks from x - 1 to x + 1 at y1 and y2, the line at x, the label at
/// (x + 2, (y1 + y2)/2 - 3).
void DrawVerticalDimensionLabeled(Txt label, double x, double y1, double y2);
/// The same with the label at (x + dx, (y1 + y2)/2 - 3).
void DrawVerticalDimensionLabeled2(Txt label, double x, double y1, double y2, double dx);
/// The same with the number v at (x + d, (y1 + y2)/2 - 3).
void DrawVerticalDimensionNumber(int d, double x, double y1, double y2, double v);
/// The line (x1, y1)-(x2, y2), horizontal ticks at both ends, and v at
/// ((x1 + x2)/2 - 9 + ox, (y1 + y2)/2 + oy).
void DrawDimensionNumber3(double x1, double x2, double y1, double y2, double v, double ox,
                          double oy);

/// Between the comment lines "%RAZMeR%begin%", "%RAZMeR Vert %begin%" and
/// "%RAZMeR End%": a chain at height yH over the distinct x of points 1..n
/// (gaps divided by divX) and one at x0 + dxV over their distinct y (gaps
/// divided by divY, numbers shifted by dxNum); gaps of 1e-8 or less carry no
/// number; a span's number with ink just over it slides along its span to a
/// clear place. Leaves DistinctValues holding the y.
void DrawDimensionChains(int n, double x0, double yH, double dxV, double divX, double divY,
                         double dxNum);

/// DrawDimensionChains without the chain of a direction in which points 1..n
/// all share one coordinate (a straight frame): such a chain is only a stray
/// tick. Its comment lines are written all the same.
void DrawDimensionChainsOfSpan(int n, double x0, double yH, double dxV, double divX, double divY,
                               double dxNum);
/// A chain at height y from x = 0 over the distinct x of points 1..n, every
/// gap numbered divided by div.
void DrawHorizontalDimensionChain(int n, double y, double div);
/// A chain at height y from x = 0 over the distinct x of points 1..n,
/// numbered with the differences of the distinct values[1..n] (the model
/// coordinates of the same points); indexed up to the smaller of the two
/// distinct counts.
void DrawDimensionChainPair(const RealArray& values, int n, double y);
