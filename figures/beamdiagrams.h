// Internal-force diagrams of beams in the first answer file, and the loads
// the beam figures carry in the main document.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

#include "shell/bounded.h"
#include "shell/state.h"

/// A diagram's values at the left and the right end of one segment.
struct DiagramValues {
  double left = 0;
  double right = 0;
};
/// Entries 0..9; entry i belongs to segment i (the generators fill 1..n,
/// n <= 8; segment i also reads entries i - 1 and i + 1).
using DiagramTable = CheckedArray<DiagramValues, 0, 9>;

/// The largest |value| among both ends of entries a..b; 0 when none is
/// positive or a > b.
double MaxAbsInRange(const DiagramTable& t, int a, int b);
/// The largest |value| segment i reaches as DrawDiagramAns draws it from xa
/// to xb: its ends, and the inner peak of the uniform load's parabola when it
/// is curved. The scale of a loaded span: its end values alone may leave the
/// peak past the picture.
double DrawnMaxAbs(const DiagramTable& t, int i, byte q, double xa, double xb,
                   std::int32_t drawSign, byte straight);
/// Segment i of a diagram, from abscissa xa to xb, the largest value vmax
/// drawn 30 units from the axis (drawSign flips the ordinates): a red outline
/// (straight, or the parabola of the uniform load q when q <> 0 and straight
/// = 0), blue ordinate strokes every ~5 units longer than 1 unit, and the
/// end values by PutNumberAnsOpt (|value| when DiagramEndValues is set, else
/// value·printSign), each joint's value written once. At least one stroke;
/// vmax = 0 draws the segment flat.
void DrawDiagramAns(const DiagramTable& t, int i, byte q, double xa, double xb, double vmax,
                    std::int32_t drawSign, byte straight, std::int8_t printSign);
/// A downward red force of length 15 from (PointX[i], 15);
/// NodeForceValue[i] := PointForceValue[k]. Its letter is written by
/// PutPointForceLetter once the figure is drawn.
void DrawPointForce(int i, int k);
/// The letter of the force DrawPointForce drew at point i, "$F$" (k = 1) or
/// "$P$" (k = 2): at (PointX[i] - 7, 12) when that is clear of the figure's
/// ink, else beside the arrow on the other side, or higher or lower by it.
void PutPointForceLetter(int i, int k);
/// The letter of a distributed load ("$q_1$") and the line its arrows hang
/// from, for PutDistributedLoadLetters.
struct DistributedLoadLetter {
  std::string text;
  double x0 = 0, x1 = 0, y = 0;
};
/// The uniform load from node a to node b at height h: a blue line at h + 9
/// and one arrow about every 6 units (at least 2 arrows) down to y = 1; the
/// line ends. Returns its letter "$q_s$", written by PutDistributedLoadLetters
/// once every load is drawn.
DistributedLoadLetter DrawDistributedLoad(int a, int b, byte h, byte s);
/// Writes the loads' letters: each over its line's start, 3 units up, where
/// that is clear of the figure and reads as its own load's; else further
/// along its own line, past its end or over it.
void PutDistributedLoadLetters(std::initializer_list<DistributedLoadLetter> letters);
/// Savebox "brmomentp": a red right half-oval of radius 10 with its arrowhead
/// at the upper end pointing left.
void DefineMomentBracket();
