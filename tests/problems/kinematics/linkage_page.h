// Reading a linkage off its picture: which hinge marks the drawn bars join.
#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "tests/problems/kinematics/mechanism_checks.h"
#include "tests/problems/statics/figure_reader.h"

/// The pairs (i, j), i < j, of marks a bar joins: strokes along the line
/// from mark i to mark j, one from 1.5 past i (a bar stops short of its
/// hinges) and one to 1.5 short of j, with no other mark on the way. A bar
/// may be drawn in pieces where it passes under another drawing.
std::vector<std::pair<int, int>> DrawnBars(const std::vector<statics_test::Stroke>& strokes,
                                           const std::vector<Vec2>& marks);

/// A bar drawn whole from mark i to mark j over mark k on its way: a
/// three-hinge link, whose bar steps round the middle hinge's ring (an oval
/// bump about it) or ends on the sides of a slider block there.
struct ThroughBar {
  int i = 0, k = 0, j = 0;
};

/// The bars from mark i to mark j, i < j, with exactly one mark k between
/// them on their line: strokes from 1.5 past i and to 1.5 short of j, strokes
/// ending on both sides of k within 8 of it, and one of `rounds` (the centres
/// of the bumps and blocks drawn) within a unit of k.
std::vector<ThroughBar> DrawnBarsThrough(const std::vector<statics_test::Stroke>& strokes,
                                         const std::vector<Vec2>& marks,
                                         const std::vector<Vec2>& rounds);

/// Where the text puts its ovals ("\put(x,y){${\oval(6,6)[t]}$}").
std::vector<Vec2> OvalCentres(const std::string& text);

/// The mark each letter names (by its label's centre): every letter its own
/// mark, the nearest in all; empty when there are fewer marks than letters.
std::vector<int> NearestMarks(const std::vector<Vec2>& marks, const std::vector<Vec2>& letters);

/// Whether DrawnBars found a bar between marks i and j (either order).
bool HasBar(const std::vector<std::pair<int, int>>& bars, int i, int j);

/// The unit vector at degrees counter-clockwise from the x axis.
Vec2 UnitAt(double degrees);

/// Compares a key row's cells with the values, cell k within tolerance[k];
/// a NaN value wants "--" in its cell. file names the answer file.
void ExpectCells(const std::vector<std::string>& cells, const std::vector<double>& want,
                 const std::vector<double>& tolerance, const char* file);

/// Calls check with each variant's box and its rows of both answer files, over
/// fresh sets of the tab's problem at the levels (seeded seed + level).
void ForEachFreshVariant(
    int problem, std::initializer_list<int> levels, unsigned seed,
    const std::function<void(const std::string&, const std::vector<std::string>&,
                             const std::vector<std::string>&)>& check);

/// A plane linkage as its picture draws it: the hinge marks (a fixed
/// hinge's saved support, or a joint's ring \CR), the letters printed at
/// them (each letter names the mark nearest to it; a support may carry two)
/// and the bars drawn between the marks. Coordinates are picture units.
struct DrawnLinkage {
  std::vector<Vec2> marks;
  std::vector<bool> fixed;
  std::vector<Vec2> guide;   // a slider's guide direction; zero for a hinge
  std::map<char, int> mark;  // by letter
  std::vector<std::pair<int, int>> bars;
  /// Bars drawn whole from mark i to mark j over the marks between them on
  /// their line (no stroke ends near those): one rigid body, i, the middle
  /// marks and j.
  std::vector<std::vector<int>> straight;
  /// The marks of a link named by two letters ("AB"); false when a letter
  /// names no mark.
  bool Ends(const std::string& link, int& i, int& j) const;
};
/// Moves every mark to the whole units (scale picture units each) nearest
/// it, measured from the first mark; false, leaving the marks, when one
/// stands more than a twentieth of a unit off them.
bool SnapToWholeUnits(DrawnLinkage& l, double scale);
/// Reads the linkage off a variant's box; an empty string when it reads,
/// else what is missing.
std::string ReadDrawnLinkage(const std::string& box, DrawnLinkage& l);

/// The data printed under a variant's picture, its "$", blanks and line
/// ends dropped (so "$OA=$ $BD=3\sqrt{2}$" reads as one list).
std::string DataUnderPicture(const std::string& box);
/// The picture units per printed unit at which the linkage draws the
/// lengths printed in data (the first one's), each within a relative
/// tolerance of it; fails the test and gives 0 where a length names no
/// hinge, is drawn off or none is printed.
double DrawnScale(const DrawnLinkage& l, const std::string& data, double tolerance);

/// Moves the hinges and sliders the least way (sliders along their guides)
/// to where every length printed in data is held
/// exactly at scale, every straight body is straight and every bar drawn at
/// a multiple of 15° (within 0.1°) stands at it: a picture's points
/// are rounded to a hundredth of a unit, which a nearly stretched linkage
/// turns into percents of an acceleration. The marks `anchored` stay where
/// they are (a figure not to scale draws some of its points true: those
/// fix where the others go). False when that does not close.
bool HoldPrintedLengths(DrawnLinkage& l, const std::string& data, double scale,
                        const std::vector<int>& anchored = {});
/// Reads the linkage off a variant's box and sets its marks on the whole
/// units of the lengths printed under the picture, each of which must then
/// be drawn exactly; fails the test where the picture does not read so.
void ReadLinkageOnWholeUnits(const std::string& box, DrawnLinkage& l);
/// The links a key's column heads name, in order: "\mc{$\omega_{AB_z}$}",
/// "\mc{$\omega_{ABz}$}" and "\mc{$\varepsilon_{AB}$}" each give "AB".
std::vector<std::string> KeyColumnLinks(const std::string& answers);

/// The velocities and accelerations of the marks (picture units per second
/// and per second²) when the drawn bars keep their lengths, a straight body
/// stays straight, a slider keeps to its guide, the fixed hinges rest and
/// each link of `given` (named by two letters) turns at its ω and ε
/// (counter-clockwise positive) and each slider of `given` (named by its
/// letter) runs at its speed and acceleration along its guide's direction;
/// empty when those do not fix every point.
struct DrawnMotion {
  std::vector<Vec2> v, a;
};
DrawnMotion DrawnLinkageMotion(const DrawnLinkage& l,
                               const std::map<std::string, std::pair<double, double>>& given);
/// The velocities of the marks (picture units per second) when the drawn
/// bars keep their lengths, a straight body stays straight, the fixed hinges rest and each link of
/// `given` (named by two letters) turns at its ω, counter-clockwise positive; empty when those
/// conditions do not fix every joint.
std::vector<Vec2> DrawnLinkageVelocities(const DrawnLinkage& l,
                                         const std::map<std::string, double>& given);
/// The ω of the link named by two letters under those velocities (under
/// the accelerations, its ε).
double DrawnLinkOmega(const DrawnLinkage& l, const std::vector<Vec2>& v, const std::string& link);
