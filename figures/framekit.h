// The frame-statics kit: a five-segment frame and its loads built from the
// variant parameters, the drawings of the loads P, Q, F, the moment M and
// the angle marks, moments about a point, the points of composite
// rectangular frames, and a 2 × 2 equilibrium system written with its
// Cramer solution. The kit's state is in figures/figstate.h; angles there
// are degrees.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "figures/free_place.h"
#include "figures/geometry.h"
#include "shell/state.h"

/// A box of a figure, (x0, y0) its lower left and (x1, y1) its upper right corner.
struct FigureBox {
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

/// The ink of the figure drawn so far in the main file, read as latex sets
/// it, for the texts of the picture open innermost: (x, y) is that picture's
/// origin in the ink's coordinates, the \put point given when it is nested
/// in the figure, (0, 0) when it is the only picture open (a figure whose
/// body is written before its opening gives that picture's ink alone).
struct FigureInk {
  FreePlaceFinder ink;
  double x = 0, y = 0;
};
/// FigureInk of the picture open innermost, nested at (x, y) when another is open.
FigureInk InkOfOpenFigure(double x, double y);
/// Of the \put points given (in the innermost picture's coordinates), the one
/// where a text of that \put content ("{\scriptsize $\beta$}") meets least
/// ink, the first of equal ones; the text there becomes ink.
std::pair<double, double> ClearPut(FigureInk& f, const std::string& content,
                                   const std::vector<std::pair<double, double>>& puts);
/// \put points of an arc's name (a \scriptsize letter) for the arc of radius r
/// about the origin from `from` to `to` (radians): by its middle, moved by
/// (ox, oy), as DrawAngleArc writes it, then farther out along the bisector
/// and, with offBisector, nearer either side (where the sides' own lines
/// are all the ink to keep off).
std::vector<std::pair<double, double>> ArcNamePuts(double r, double from, double to, double ox,
                                                   double oy, bool offBisector);
/// \put points of a text whose box about its \put point is b, beside the
/// arrow from the origin to (tx, ty): by its far part on either side, then
/// by its near part, then past its tip.
std::vector<std::pair<double, double>> BesideArrowPuts(const PlaceBox& b, double tx, double ty);

/// Load names by k = 1..3: "P", "Q", "F".
extern const std::array<const char*, 3> FrameLoadNames;
/// Angle names by k = 1..3: "\alpha", "\beta", "\alpha".
extern const std::array<const char*, 3> FrameLoadAngleNames;

/// From VariantParam1..5 and Level: DimScale 7.5, the loads, the moment, the
/// segments, the slope case and angles, beta and gamma, and points 1..6
/// (metres).
void FrameStaticsSetup();
/// Points 1..6 from FrameSegs and the slope sines and cosines.
void BuildFramePoints();
/// P at the point N (point 8) on the inclined segment: sets FrameCN,
/// FrameSideP, point 8 and FramePx, and draws the arrow in a local picture.
void DrawForcePN();
/// M (when FrameMoment is not 0) on the other inclined segment and Q at the
/// point K (point 7) with its label; reads FrameSideP of the DrawForcePN just
/// before. Q's label keeps off the box keepOff (as DrawInclinedLoad).
void DrawMomentsMK(const std::optional<FigureBox>& keepOff = std::nullopt);
/// The angle-mark saveboxes at points 2 and 5 by FrameSlopeCase.
void PutAngleBoxes();
/// Saveboxes "uleftalf", "urightalf", "dleftalf", "drightalf".
void DefineAngleBoxes();
/// FrameLoadAngle[1], [2] := (30, 60), (60, 30), (30, 45), (60, 45),
/// (45, 30), (45, 60) for type 1..6; any other type changes nothing.
void SetArrowOffsets(std::uint8_t type);
/// PointForceX[i], PointForceY[i] := FrameLoad[k]·(sx cos, sy sin) of
/// FrameLoadAngle[k] degrees; draws nothing.
void DrawFrameForces(int i, int sx, int sy, int k);
/// Load k at point i in a local picture: the red arrow at FrameLoadAngle[k]
/// from the horizontal (DrawRedForceStroke; 22.6 long for 30° and 45°, 18
/// for 60° and 75°), a dashed reference ray, the angle arc and the label.
/// Other angles draw no arrow and no label, their arc spanning the angle
/// itself. Where the label's usual place meets keepOff (a box of the figure,
/// say a support drawn later) it stands past the arrow's tip.
void DrawInclinedLoad(int i, int sx, int sy, int k,
                      const std::optional<FigureBox>& keepOff = std::nullopt);
/// The total moment about point c; sets FrameMomentG, FrameMomentQ, FrameMomentP.
double FrameStaticsValue(int c);
/// PointForceY[i]·(X_i - X_c) - PointForceX[i]·(Y_i - Y_c).
double ForceMomentAbout(int i, int c);
/// t[a] + ... + t[b]; 0 when a > b.
double FrameStaticsValue3(const RealArray& t, int a, int b);
/// Points 1..8 of the eight-point composite frame from FrameDims,
/// VariantParam1 (1..12), VariantParam2 and VariantParam4; coordinates not
/// listed for a parameter keep their values.
void FrameStaticsSolve1(RealArray& x, RealArray& y);
/// Points 1..10 of the ten-point composite frame (VariantParam1 1..8,
/// VariantParam2, VariantParam3).
void FrameStaticsSolve2(RealArray& x, RealArray& y);
/// Solves a1·u + b1·v + c1 = 0, a2·u + b2·v + c2 = 0 for the unknowns
/// named EqName1 (u) and EqName2 (v) into EqValue1, EqValue2 (EqDet the
/// determinant; a zero one is a RunError; coefficients below 1e-9 count as
/// 0) and writes both equations into the second answer file, each side a
/// LinearForm: "& $2\cdot X_A-Y_A+3=0; \ \ X_A+4=0. $  ".
void WriteEquilibriumEquations(double a1, double b1, double c1, double a2, double b2, double c2);
/// A uniform load "$q$" from point b to point c: arrows of length d from
/// height a + d + 4, one about every 6 units (at least 2 arrows).
void DrawDistributedLoadQ(std::uint8_t a, std::uint8_t b, std::uint8_t c, std::uint8_t d);
