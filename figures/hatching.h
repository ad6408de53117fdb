// Dashed lines and hatching.
//
// Dashed lines are either a run of path segments or one "\multiput" of a
// single dash; hatching is drawn stroke by stroke along a base or placed with
// the macros "\strichl", "\strichr", "\strichu", "\strichd", which take a
// stroke count Round(len/2).
#pragma once

#include <array>
#include <utility>
#include <vector>

#include "shell/state.h"
#include "shell/texout/writers.h"

/// Stroke directions (dx, dy) of DrawHatching, each drawn by DrawSlopeLine.
/// Steep down-left strokes cross the inclines the figures hatch (30°, slopes
/// 1:2 and 4:5) on their lower side; a flatter (-5, -3) would lie along them.
struct HatchStrokeDirections {
  double slanted[2];  // HatchSlopeFlag clear
  double flat[2];     // HatchSlopeFlag set: straight down
};
inline constexpr HatchStrokeDirections kHatchStroke{{-3, -5}, {0, -1}};

/// n + 1 dashes along the ray from (x0, y0) at angle, periods of
/// len/(n + frac) each drawn over its first fraction frac, so the last dash
/// ends at distance len; then a line "%". n + frac = 0 writes only the "%" line.
void DrawDashedRay(int n, double x0, double y0, double angle, double len, double frac);
/// n dashes and n - 1 equal gaps: DrawDashedLine(3, 0, 0, 50, 0) writes
/// "\multiput(0,0)(20,0){3}{\mt{0}{0}\pp{10}{0}}%" and a line end.
void DrawDashedLine(int n, double x1, double y1, double x2, double y2);
/// DrawDashedLine with its dashes that meet a gap left out: a gap is a
/// stretch [t0, t1] of the way from (x1, y1) to (x2, y2), 0 at the start and
/// 1 at the end. Each run of dashes left is one "\multiput" on the same
/// pitch; without gaps it writes what DrawDashedLine writes.
void DrawDashedLineWithGaps(int n, double x1, double y1, double x2, double y2,
                            const std::vector<std::array<double, 2>>& gaps);
/// DrawDashedLine's dashes without what lies in the stretches given
/// (fractions of the line's length from (x1, y1), in order), the pieces as
/// path segments on a line of their own ended by "%" (DrawPiecesOmitting). With no
/// stretches it is DrawDashedLine.
void DrawDashedLineOmitting(int n, double x1, double y1, double x2, double y2,
                            const std::vector<std::pair<double, double>>& omit);
/// DrawDashedLine with n dashes from point a to point b.
void DrawDashedLineBetweenPoints(int a, int b, int n);
/// The dash count of DrawDashedLineByStep: Round(|xb - xa|/step).
int DashCountByStep(int a, int b, byte step);
/// DrawDashedLine from point a to point b with n = Round(|xb - xa|/step): the
/// count follows the x extent only. step = 0 is a RunError.
void DrawDashedLineByStep(int a, int b, byte step);
/// n strokes spread evenly over span along (dirX, dirY) from (x0, y0), each
/// from its base strokeLen/2 to the left and 5/6·strokeLen down (strokeLen/2
/// straight down while HatchSlopeFlag is set); a line end after strokes 4,
/// 8, ... One stroke is drawn at the start; a zero direction is a RunError.
void DrawHatching(int n, double x0, double y0, double dirX, double dirY, double strokeLen,
                  double span);
/// side -1: "\put(x,y){\strichl{k}}", else "\strichr", k = Round(len/2), and a
/// line end: PutHatchLR(-1, 0, 0, 45) writes "\put(0,0){\strichl{22}}".
void PutHatchLR(int side, double x, double y, double len);
/// The same with "\strichd" for side -1 and "\strichu" otherwise.
void PutHatchUD(int side, double x, double y, double len);
/// PutHatchLR(-1, x - 2, y, len), then PutHatchLR(1, x + 2, y, len).
void PutHatchBothSides(double x, double y, double len);
/// PutHatchUD(1, x, y + 1.6, len), then PutHatchUD(-1, x, y - 1.6, len).
void PutHatchUpDown(double x, double y, double len);
/// The savebox name holding PutHatchUD(side, x, y, len).
void DefineHatchBox(int len, int side, Txt name, double x, double y);
/// Four strokes across the direction angle at distances dist .. dist + 3 from
/// point i, 4 to 6 units long, at width 4; leaves width 1.
void DrawGroundStrokes(int i, double dist, double angle);
