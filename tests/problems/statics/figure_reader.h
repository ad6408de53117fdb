// Reading a variant back: what its picture draws and where (boxes, vectors,
// lines, labels, with the origins of the local pictures added), the numbers
// of its data text, and the linear equations of the second answer file.
// The frame tests build their equilibrium models from these readings.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "figures/free_place.h"
#include "tests/problems/statics/equilibrium_model.h"

namespace statics_test {

/// One thing a picture places with \put, at its position in the outer picture.
struct Drawn {
  enum Kind { kBox, kVector, kLine, kLabel, kCircle, kLocalPicture, kOther };
  Kind kind = kOther;
  double x = 0, y = 0;
  std::string name;  ///< box name, label text ("$A$") or number ("14")
  int dx = 0, dy = 0;
  double len = 0;
  /// For the things of a local picture: its origin, so that the vector, the
  /// label and the arc of one load can be taken together.
  double ox = 0, oy = 0;
  /// How many pictures are open around it: 1 in the figure itself, 2 in a
  /// local picture of the figure.
  int depth = 0;
  /// A label's font size in points: 8 for \scriptsize, 10.95 for \small.
  double size = 8;
};

/// A box of the picture: from (x0, y0) to (x1, y1).
struct Extent {
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

/// The box a label's text takes, estimated from its letters and size: a
/// letter or digit half its size wide, a subscript letter a third, from a
/// fifth of the size under the point (a subscript's depth) to seven tenths
/// over it (a capital's height), a fifth more for an arrow accent.
Extent LabelExtent(const Drawn& label);
/// Whether two boxes overlap by more than margin.
bool Overlap(const Extent& a, const Extent& b, double margin = 0.3);
/// Whether the segment from a to b passes through the box shrunk by margin.
bool Crosses(const Extent& box, eqcheck::Vec2 a, eqcheck::Vec2 b, double margin = 0.3);

/// Everything placed in the pictures of text (nested pictures are entered).
std::vector<Drawn> ReadPicture(const std::string& text);

/// The texts "\put(x,y){content}" of text whose content matches the regex
/// `content`, each with the box its glyphs take as the fonts set them.
std::vector<std::pair<std::string, PlaceBox>> PutTextBoxes(const std::string& text,
                                                           const std::string& content);
/// Whether a text whose box is `next` reads on from one whose box is
/// `first`: it starts right of it closer than a word space, level with some
/// part of it (an exponent, an index or a factor on its line).
bool ReadsOnFrom(const PlaceBox& first, const PlaceBox& next);

/// The frame the first picture of text declares, "\begin{picture}(w,h)(x0,y0)":
/// from (x0, y0) to (x0 + w, y0 + h).
struct PictureFrame {
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};
PictureFrame FirstPictureFrame(const std::string& text);

/// How low and how high the ink of text's pictures reaches, read from what
/// they draw: the points of their paths (\mt, \pp), both ends of their
/// vectors and lines, the boxes of the macro file's supports and springs by
/// their drawings, and labels as text of the size they are set in (a
/// scriptsize letter from 2 under its point to 6 over it, small from 2.5 to
/// 8, with 1.5 more for an arrow accent).
struct InkRange {
  double bottom = 0, top = 0;
};
InkRange InkExtent(const std::string& text);

/// One straight step of a path ("\mt" then "\pp", or "\pp" then "\pp"),
/// in the outer picture's coordinates.
struct Stroke {
  eqcheck::Vec2 from, to;
};
/// Every step of text's paths, with the origins of the local pictures added.
std::vector<Stroke> ReadStrokes(const std::string& text);
/// Every straight line text's pictures draw: the steps of their paths, each
/// dash of a "\multiput" of one path step, and the base and strokes of the
/// "\strichd" and "\strichu" hatchings (the repeated ones in the outer
/// picture's coordinates: the figures put them there).
std::vector<Stroke> ReadAllStrokes(const std::string& text);
/// The lines of text (ReadAllStrokes) that run into a hinge's support ("hing",
/// "uphing", "lefthing", "righthing", their legs, ground and hatching's far
/// edge as the macro file draws them): across them, or from the hinge
/// between the legs or over the ground's ends. A line ending at the hinge
/// may meet its ring from any other side; a stub within the ring is none. Each is
/// told as "the hing at x,y and the line from x,y to x,y".
std::vector<std::string> LinesIntoHingeSupports(const std::string& text);
/// The direction of the one stroke shorter than maxLen that starts or ends
/// within near of p, as a unit vector turned upward (y > 0, or x > 0 when
/// level); {0, 0} when there is none or more than one.
eqcheck::Vec2 StrokeAwayFrom(const std::vector<Stroke>& strokes, eqcheck::Vec2 p, double near,
                             double maxLen);

/// An angle's arc as drawn: a run of at least three short chords (under 3
/// long) joined end to end, its centre through its first, middle and last
/// points, and the angle it spans in degrees (at most 180).
struct DrawnArc {
  eqcheck::Vec2 centre, middle;
  double span = 0;
};
std::vector<DrawnArc> ReadArcs(const std::vector<Stroke>& strokes);

/// Of arcs, the one whose middle is nearest to the middle of a label whose
/// text holds `letter` ("\\gamma"); nullopt when there is no such label or arc.
std::optional<DrawnArc> ArcNamed(const std::vector<Drawn>& items, const std::vector<DrawnArc>& arcs,
                                 const std::string& letter);

/// An inclined load drawn as a path from p, or to p as a push (an arrow with
/// its own head and its angle's arc about p), read back: the shaft is the one
/// stroke longer than 15 that starts or ends within 0.05 of p and has two
/// short barbs at its tip; the arc is the circle about p through a path point
/// on the horizontal 7 to 11 from p, on the shaft's side, that holds the most
/// path points. dir is the load's sense, from tail to tip.
struct DrawnLoad {
  bool found = false;
  eqcheck::Vec2 dir{0, 0};  ///< the shaft's direction, a unit vector
  double slope = 0;         ///< the shaft's angle from the horizontal, degrees
  /// How far the arc turns from the horizontal, degrees: its points' largest
  /// angle (0 when it has no point off the horizontal), and whether an arc
  /// was found starting on the horizontal on the shaft's side.
  double arcSpan = 0;
  bool arcFromHorizontal = false;
};
DrawnLoad ReadDrawnLoad(const std::vector<Stroke>& strokes, eqcheck::Vec2 p);

/// Success when the load was found and its arrow and its arc both stand
/// within 1° of degrees (the printed angle), the arc from the horizontal.
::testing::AssertionResult AtPrintedAngle(const DrawnLoad& load, double degrees);

/// The slopes of the inclined arrows drawn, in degrees from the horizontal.
std::vector<double> ArrowSlopes(const std::vector<Drawn>& items);
/// Whether one of slopes is degrees (within a tenth of a degree).
bool HasSlope(const std::vector<double>& slopes, double degrees);
/// A drawn arrow placed at a point: the point's index (-1 for none) and the
/// arrow's unit direction, tail to tip.
struct ArrowAtPoint {
  int point = -1;
  eqcheck::Vec2 dir;
};
/// Each \vector of items with the point of points whose line it runs along
/// (within a unit) with its tail or its tip within near of it: a load drawn
/// from its point or pointing at it.
std::vector<ArrowAtPoint> ArrowsAtPoints(const std::vector<Drawn>& items,
                                         const std::vector<eqcheck::Vec2>& points, double near);
/// A load a truss picture draws: the index of its node in the nodes given
/// and the force.
struct DrawnNodeLoad {
  int node = 0;
  eqcheck::Vec2 force;
};
/// The loads main's truss picture (items, as read) draws at nodes (the first `lower` of them
/// on the lower chord): each arrow at the node its tail or tip stands at, in
/// its sense, sized by the printed P when upright, F when it points down
/// from a lower node, Q otherwise. An inclined F runs at the printed α, an
/// inclined Q at the printed β (the arrows' integer slopes only near them,
/// within half a degree). error says why when an arrow has no node or an
/// angle is off.
std::vector<DrawnNodeLoad> DrawnTrussLoads(const std::string& main, const std::vector<Drawn>& items,
                                           const std::vector<eqcheck::Vec2>& nodes, int lower,
                                           std::string& error);
/// Whether a label letter stands beside a box of that name: within 16 units
/// of its point.
bool LetterBeside(const std::vector<Drawn>& items, const std::string& letter,
                  const std::string& box);

/// A couple's saved drawing as the macro file defines it: an arc of radius
/// r about the box's point from a to b degrees, turning counterclockwise
/// (sense 1) with its head at b, or clockwise (sense -1) with its head at a;
/// sense 0 when the macro file draws no couple of that name.
struct SavedCouple {
  double r = 0, a = 0, b = 0;
  int sense = 0;
  double Head() const { return sense > 0 ? b : a; }
};
SavedCouple SavedCoupleNamed(const std::string& name);

/// The numbers of the horizontal and of the vertical dimension chain that
/// DrawDimensionChains wrote into text, left to right and bottom to top.
struct DimensionChains {
  std::vector<double> horizontal, vertical;
};
DimensionChains ReadDimensionChains(const std::string& text);

/// The things of one kind; for boxes and labels only those of that name
/// when name is given.
std::vector<Drawn> OfKind(const std::vector<Drawn>& items, Drawn::Kind kind,
                          const std::string& name = "");

/// The nearest box to (x, y) within tolerance whose name is one of names
/// (any box when names is empty), or nullptr.
const Drawn* BoxNear(const std::vector<Drawn>& items, double x, double y, double tolerance,
                     const std::vector<std::string>& names = {});

// Plane geometry of a frame read back, in the run's metres.
/// Radians per degree, for the printed angles.
inline constexpr double kDegree = 3.14159265358979323846 / 180;
/// Point i of PointX/PointY.
eqcheck::Vec2 Pt(int i);
/// |ab|.
double Length(eqcheck::Vec2 a, eqcheck::Vec2 b);
/// The point at distance d from "from" towards "to".
eqcheck::Vec2 Along(eqcheck::Vec2 from, eqcheck::Vec2 to, double d);
/// The distance of p from the segment ab (a point when a = b).
double DistanceToSegment(eqcheck::Vec2 p, eqcheck::Vec2 a, eqcheck::Vec2 b);
/// r × f, the moment of force f at the end of r.
double Cross(eqcheck::Vec2 r, eqcheck::Vec2 f);
/// Of the members k = 1..n from point k to point k + 1 (zero-length ones
/// left out), the one nearest to p.
int NearestMember(eqcheck::Vec2 p, int n);

/// The number right after the first key in text; NaN when the key is absent.
double NumberAfter(const std::string& text, const std::string& key);

/// A linear equation as printed: sum of coefficient·unknown + constant = 0
/// (the right side moved over). Unknowns are named without "_" and blanks,
/// in capitals ("X_a" is "XA").
struct LinearEquation {
  std::map<std::string, double> terms;
  double constant = 0;
};

/// Parses "lhs=rhs", each side a sum of numbers, "number\cdot name" and
/// names, such as "10\cdot X_a-6\cdot Y_a+84.18=0" or "2\cdot Y_E=3.5-1.2".
LinearEquation ParseEquation(const std::string& text);

/// The equations of a row of WriteEquilibriumEquations texts:
/// "& $e1=0; \ \ e2=0. $  " one or more times.
std::vector<LinearEquation> ParseEquationPairs(const std::string& row);

/// Success when the equation holds for the printed values within what the
/// printing can explain: each coefficient and the constant are off by up
/// to 0.01 (two decimals), each value by valueError.
::testing::AssertionResult Holds(const LinearEquation& e,
                                 const std::map<std::string, double>& values, double valueError);

}  // namespace statics_test
