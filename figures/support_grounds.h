// The grounds of a mechanism's fixed hinges: below, above, on a wall or
// leaning, chosen so that no support stands over another or over a bar.
#pragma once

#include <utility>
#include <vector>

namespace support_grounds {

/// Where a support's ground stands about its hinge: below, above, on a wall
/// left or right, or below or above with its triangle leaning right or left
/// (its foot moved along the ground, clear of a support beside it).
enum Ground { kBelow, kAbove, kLeft, kRight, kBelowR, kBelowL, kAboveR, kAboveL };
inline constexpr int kGrounds = 8;
/// The saved drawing of each ground: kGroundBoxes[kAbove] is "uphing".
inline constexpr const char* kGroundBoxes[kGrounds] = {"hing",        "uphing",     "lefthing",
                                                       "righthing",   "leanhingr",  "leanhingl",
                                                       "upleanhingr", "upleanhingl"};

/// A rectangle in the figure's units.
struct Rect {
  double x0, y0, x1, y1;
};
/// A line of the figure that a support keeps off.
struct Segment {
  double x1, y1, x2, y2;
};
/// The ink of a support about its hinge: its body (ring and triangle), the
/// triangle's narrow and wide halves, its ground with the hatching, and the
/// teeth's slanted end past the ground line's end.
struct SupportInk {
  Rect body, narrow, wide, ground, teeth;
};
/// InkOf(0, 0, kBelow).ground is {-8, -10.5, 8, -8.5}, its teeth
/// {-10, -10.5, -8, -8.5}: the hatching slants 2 units left.
SupportInk InkOf(double x, double y, int g);
/// Whether a line leaving the hinge along (dx, dy) runs into ground g's
/// triangle or ground, within a few degrees either way: LeavesInto(kBelow,
/// -1, -1) is true, LeavesInto(kBelow, 1, 0) false.
bool LeavesInto(int g, double dx, double dy);
/// Whether the rectangles come within gap of each other.
bool Meet(const Rect& a, const Rect& b, double gap);

/// A support as drawn: its hinge and its ground.
struct Placed {
  double x, y;
  int ground;
};
/// The stretches of the segment, as fractions of its length from (x1, y1),
/// in order and apart, that come within clear of a support's triangle or
/// ground, so that a line drawn past a support can stop short of its ink.
/// Toward its own hinge a triangle keeps no margin: lines that meet at the
/// hinge (a box's edges at its corner) run on to its ring; stretches less
/// than 2·clear apart are one. For a support
/// below a hinge at (0, 0), the vertical segment (0, 10)-(0, -30) gives
/// {0.25 + 1.3/40, 0.25 + 12/40}: from 1.3 under the hinge to 1.5 under
/// the hatching.
std::vector<std::pair<double, double>> StretchesAtSupports(const Segment& s,
                                                           const std::vector<Placed>& supports,
                                                           double clear);

/// A support to draw: its hinge (a point number), the ground its table
/// gives it, and the unit directions of what leaves the hinge (links,
/// angle marks' sides).
struct Support {
  int pt;
  int ground;
  std::vector<std::pair<double, double>> away;
};

/// The grounds of the supports, as near the table's as the drawing allows:
/// no support's body within a line's width of another's or of another's
/// ground, no support over a line of the figure, and each support clear of
/// what leaves its own hinge; grounds apart where they can be. The fewest
/// supports are turned; the table's grounds where nothing else fits.
/// Hinges are read from PointX/PointY.
std::vector<int> SupportGrounds(const std::vector<Support>& sup, const std::vector<Segment>& lines);

/// The same grounds, or none (an empty list) where nothing fits. With
/// `teeth`, the lines keep off the hatching's slanted end past the ground
/// line's end as well.
std::vector<int> FittingGrounds(const std::vector<Support>& sup, const std::vector<Segment>& lines,
                                bool teeth = false);

}  // namespace support_grounds
