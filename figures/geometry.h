// Point geometry: placing the points of a figure, fitting them into the
// picture, and the sorted distinct coordinates that dimension chains use.
//
// Points live in PointX/PointY (shell/state.h), indexed 0..100; the routines
// here work on points 1..n. Angles are radians except in AngleTable.
#pragma once

#include <cstdint>

#include "shell/bounded.h"
#include "shell/numeric.h"
#include "shell/tables.h"


/// Points 1..n := (0, 0).
void ClearPoints(int n);
/// Point i := (x, y).
void SetPoint(int i, double x, double y);
/// Point dest := point src + len·(cos angle, sin angle).
void SetPointPolar(int dest, int src, double len, double angle);
/// Point i - 1 := point i + len·(cos a, sin a), a = AngleTable[code] degrees:
/// with point 2 at (3, 4), SetPointByDirectionCode(2, 5, 10) puts point 1 at (3, 14).
void SetPointByDirectionCode(int i, int code, double len);
/// (PointX[a] + PointX[b])·0.5, resp. y.
double MidX(int a, int b);
double MidY(int a, int b);
/// Point dest := the midpoint of points a and b.
void SetMidpoint(int dest, int a, int b);
/// The length of the segment from point a to point b.
double Distance(int a, int b);
/// Distance rounded, halves to even.
int RoundedDistance(int a, int b);
/// Point c at distance r1 from point a and r2 from point b, left of a->b for
/// side +1, right for -1; on the line ab at r1·cos from a when no triangle
/// exists. Coincident a and b, or r1 = 0, is a RunError.
void SetTriangleVertex(int a, int b, int c, int side, double r1, double r2);
/// Mode 1: PointY[e] := value, PointX[e] := PointX[f] + sign·√(r² - (value -
/// PointY[f])²) (0 for a negative radicand); mode 2 the same with x and y
/// exchanged; any other mode does nothing.
void SetPointOnCircle(int f, int e, int sign, int mode, double value, double r);

/// The largest of arr[1..n], starting from -10000000 (so n = 0 gives that).
double ArrayMaximum(const RealArray& arr, int n);
/// The smallest of arr[1..n], starting from 10000000.
double ArrayMinimum(const RealArray& arr, int n);

/// Moves points 1..n so that their lower-left corner is (0, 0) and scales
/// them by one factor: `scale` when not 0, else the largest that fits
/// PictureWidth × PictureHeight. Sets FigureSpanX/Y (model units) and DimScale.
/// Both spans 0 with scale 0 gives DimScale 1.
void FitPointsToPicture(int n, double scale);
/// Fills the picture in both directions: x by DimScale := PictureWidth/spanX,
/// y by PictureHeight/spanY (not kept). A flat axis gets factor 0; both flat, 1.
void FitPointsToPicture2(int n);
/// Integer per-axis scales ScaleX, ScaleY, the larger a whole multiple of the
/// smaller (FitUnitScale); FigureSpanX/Y end in picture units. A flat axis
/// takes no part; a rounded scale of 0 on a spanned axis is a RunError.
void FitPointsToPictureInt(int n);

/// dest[1..DistinctCount] := the distinct values of source[1..n], ascending;
/// all-equal values give v, v and DistinctCount 2. dest may be source.
void SortDistinctCoordinates(int n, const RealArray& source, RealArray& dest);
