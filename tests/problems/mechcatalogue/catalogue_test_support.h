// Helpers of the mechanism catalogue's tests ("Динамика" tab, problem 30):
// running a variant, sweeping its options, and reading a written figure back
// (its picture frame and the region its drawing covers).
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tests/problems/problem_set_support.h"

/// What Dynamics30Variant writes for the parameters p, through the tab's
/// dispatcher (the state as a run leaves it for that variant).
std::string CatalogueVariant(const VariantParams& p, int number = 1);

/// The options a catalogue figure or text may read, with P1 = p1: every
/// combination of P2, P3, P4, P6 (1, 2) with every P7 (1..5), P5 running
/// over 1..10 so that each P7 meets both halves of its range (P5 is read as
/// a split); for mechanisms 124..126, whose sub-variant P5 is, every P5 too.
std::vector<VariantParams> OptionSweep(int p1);

/// The region of a picture: "\begin{picture}(w,h)(x0,y0)".
struct PictureFrame {
  double w = 0, h = 0, x0 = 0, y0 = 0;
};

/// The frame of the first picture of text; all zero when there is none.
PictureFrame FirstPictureFrame(std::string_view text);

/// A rectangle in picture units.
struct Extent {
  double left = 1e9, right = -1e9, bottom = 1e9, top = -1e9;
  bool Empty() const { return left > right; }
};

/// The region the drawing commands of a figure cover: path points, circles,
/// vectors, hatching, the saveboxes of our macro files by their drawn size,
/// and labels as a glyph-sized box above and right of their point; in
/// points, as the picture's frame is: a "\unitlength=0.8pt" inside the
/// figure scales what follows it; unit is the one in force where the figure
/// starts.
/// A savebox the table does not know counts as its reference point.
Extent DrawnExtent(std::string_view figure, double unit = 1);

/// The shapes of a written figure, in points: circles ("\circle{d}"), its
/// paths (each "\mt" starts one: a bar, a block's side, a line, an arc as
/// a polygon) and the base lines of its hatching (a path of one segment
/// each, and the floor box "hosnv"), the joint circles and the fixed
/// hinges. Dashed lines and the leader line drawn right after a label are
/// left out: they are not bodies.
struct Drawing {
  struct Circle {
    double x, y, d;
  };
  struct Segment {
    double x1, y1, x2, y2;
  };
  struct Point {
    double x, y;
  };
  std::vector<Circle> circles;
  std::vector<std::vector<Segment>> paths;
  std::vector<Point> joints, hinges;
};
Drawing ReadDrawing(std::string_view figure);

/// The distance between two points, and from a point to a segment.
double Distance(double x1, double y1, double x2, double y2);
double DistanceToSegment(double x, double y, const Drawing::Segment& s);

/// The things drawn that a circle touches: paths or hatch lines whose
/// nearest point lies at its radius (a path that cuts into the circle is
/// nearer) and other circles touching it from outside or inside, all within
/// a unit (the drawing's line widths and the lists' rounded literals).
int Contacts(const Drawing& d, const Drawing::Circle& c);

/// A rolling or clamped body of a figure: the which-th circle of diameter d
/// in the figure of p, and how many surfaces or bodies it must touch.
struct RollingCase {
  VariantParams p;
  double d;
  int which;
  int touches;
};

/// Expects each case's body to touch at least its number of things
/// (Contacts), read back from the written figure.
void ExpectBodiesTouch(const std::vector<RollingCase>& cases);

/// "mechanism N P2..P7 ..." for a failure's trace.
::testing::Message Trace(const VariantParams& p);

/// The figure of a written variant: from "\begin{picture}" to "\end{picture}".
std::string FigureOf(std::string_view variant);

/// A variant's problems as one message each (its figure measured in the
/// unit set before its picture, if one is): braces or "$" that do not
/// balance, not exactly one picture, a drawing outside its picture (left, bottom, top; right only
/// beyond the room before the statement, which starts 154 units right of the picture's left edge),
/// a line width outside 0.1 .. 3.5 pt (the heaviest, a piston, is 3.5 pt).
std::vector<std::string> FigureProblems(std::string_view variant);

/// Expects each text of has inside text and none of hasNot (a failure names it).
void ExpectPieces(const std::string& text, const std::vector<std::string>& has,
                  const std::vector<std::string>& hasNot);

/// Writes the set file of (tab, problem) named setText (SetFileText) under
/// dir with the 34 rows given (fewer rows repeat the last one), as the
/// program keeps a drawn set.
void WriteSetFile(const std::filesystem::path& dir, int tab, int problem,
                  const std::string& setText, std::vector<VariantParams> rows);

/// A moment arrow of our macro files: an arc of radius r from angle `from`
/// to `to` (degrees) about the box's point, its head at one end.
struct MomentArc {
  double r, from, to;
};
/// The arc of the moment box named; none for another box.
std::optional<MomentArc> MomentArcOf(std::string_view name);
