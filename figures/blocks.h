// Blocks, supports chosen by a sign, and the saveboxes of supports, weights
// and pistons that the program defines itself. The standard supports are
// saveboxes of the macro file, placed by name (figures/primitives.h).
#pragma once

#include <initializer_list>

#include "shell/state.h"
#include "shell/texout/writers.h"

/// The a × b rectangle (a along angle, b across), in BlockColor at width w,
/// each side its own "\mt"/"\pp" pair; from the corner (x, y), or about the
/// centre (x, y) when BlockCentered is set. Leaves width 1 and LastX/LastY
/// at the start corner. DrawBlock(5, 10, 20, 0, 8, 4) writes
/// "\OliveGreen{\speh%", the four sides, "}\spe%".
void DrawBlock(byte w, double x, double y, double angle, double a, double b);
/// PutBoxAtPoint(i, nameNeg) when sign < 0, else PutBoxAtPoint(i, nameNonNeg);
/// names are cut to 35 characters.
void PutBoxBySignAtPoint(int sign, int i, Txt nameNeg, Txt nameNonNeg);
/// "slblockh" (orient 1) or "slblockv" at point i, then a line "%".
void PutSlidingBlockAtPoint(int i, byte orient);
/// The same slider with its guide's hatching on a side no bar to the points
/// `partners` leaves it by: level ("slblockh" under the block, "upslblockh"
/// over it, "slblockhr"/"slblockhl" under it cut short before a bar going
/// down on the left/right) or upright ("slblockv" right, "slblockvl" left).
void PutSliderClearOfBars(int i, byte orient, std::initializer_list<int> partners);
/// Savebox "hingnakl": a hinge at the origin on a bar falling at 60° to a
/// fixed hinge on a hatched base, the angle marked "$label$ " by mode.
void DefineInclinedHingeBox(Txt label, byte mode);
/// Savebox "uphingnakl": the same hanging from a ceiling, marked gamma.
void DefineUpInclinedHingeBox();
/// Savebox "weight" + letter: a rope of ropeLen from the origin down, a block
/// of side WeightSize, and the blue label "$letter$" when WeightLabelOn.
void DefineWeightBox(char letter, byte ropeLen);
/// Savebox "pors": a piston of width p in a cylinder open at the top, with
/// its rod; q sets the heights.
void DefinePistonBox(byte p, byte q);
