// Reading back the variants of the integer-reaction constructions (problems
// 24, 25, 26, 29, 30): the drawn geometry, the drawn senses of the loads and
// the printed magnitudes, from which the tests build their equilibrium models.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/problems/statics/equilibrium_model.h"
#include "tests/problems/statics/figure_reader.h"

namespace statics_test {

/// The text up to its first line end.
std::string FirstLine(const std::string& text);

/// Point i as drawn, in metres: (PointX[i], PointY[i]) / DimScale. The
/// picture's shift does not matter to equilibrium; its mirror image does.
eqcheck::Vec2 DrawnPoint(int i);

/// The directions of every \vector of text, in the order written (the
/// constructions draw their loads with \vector and nothing else).
std::vector<eqcheck::Vec2> DrawnVectors(const std::string& text);

/// +1 when text places the box pos, -1 when it places neg, 0 for neither;
/// both is a test failure (reported, 0 returned).
int BoxSense(const std::string& text, const std::string& neg, const std::string& pos);

/// Success when the model solved, cell k is a dash (no number) exactly
/// where names[k] is empty and otherwise equals the model's value of
/// names[k] within 1e-6; else the first cell that differs.
::testing::AssertionResult CellsAgree(const eqcheck::Solution& solved,
                                      const std::vector<double>& cells,
                                      const std::vector<std::string>& names);

/// True when no factor 2, 3, 5, 7 or 11 divides every one of values.
bool FullyReduced(const std::vector<long>& values);

/// The numbers of the cells after the first of a row written over several
/// lines (line ends dropped); NaN for a dash cell.
std::vector<double> RowNumbers(const std::string& row);

/// The numbers of a fresh set's answer row (its cells after the variant
/// number); NaN for a dash cell.
std::vector<double> PrintedCells(const std::vector<std::string>& row);

/// The sense of the moment box placed at the end-of-variant point i (as
/// printed, to two decimals):
/// +1 for pos, -1 for neg, 0 when neither stands there.
int BoxSenseAtPoint(const std::string& text, int i, const std::string& neg, const std::string& pos);

/// What a support box of the macro file holds the body by: a hinge, a
/// vertical reaction (a roller or an upright strut, "upst..", "dnst.."), a
/// horizontal one (a level link, "..ster.."); kNone for a box that is no
/// support.
enum class SupportKind { kNone, kHinge, kVertical, kHorizontal };
SupportKind SupportKindOf(const std::string& box);

/// A ground support of a model, at a point in metres.
struct ModelSupport {
  eqcheck::Vec2 at;
  SupportKind kind;
};

/// Success when every support of the model stands in text's picture as a
/// box of its kind at its point (DimScale units a metre, within 2.5) and no
/// other support box is drawn. With onTheLine a roller or link may stand
/// anywhere on its reaction's line through the point (the same force).
::testing::AssertionResult SupportsDrawn(const std::string& text,
                                         const std::vector<ModelSupport>& supports,
                                         bool onTheLine = false);

/// The bodies as the thick strokes (from the first "\\spehh" to the next
/// change of width) draw them: strokes whose ends meet, a joint ring's gap apart at
/// most, belong to one body.
std::vector<std::vector<Stroke>> DrawnBodies(const std::string& text);

/// A construction of bodies joined by rods, read from its picture alone:
/// each body's thick strokes, an end that meets no other stroke carried on
/// by a joint ring's radius (the gap the strokes leave at a joint); the rods
/// of the \OliveGreen groups by the centres of their two rings; the
/// dimension chains, whose ticks read a coordinate as the metres the chain
/// prints up to it. Picture units throughout.
struct DrawnConstruction {
  std::vector<std::vector<Stroke>> bodies;
  std::vector<std::pair<eqcheck::Vec2, eqcheck::Vec2>> rods;
  /// Each tick of a chain: its coordinate and the printed metres from the first tick.
  std::vector<std::pair<double, double>> xTicks, yTicks;
  double scale = 0;  ///< picture units a metre, by the chains

  /// The body whose stroke comes nearest p within a joint's reach (2.6) and
  /// the point of that stroke nearest p (p itself when it is on the stroke,
  /// within 0.1); -1 when no body is that near.
  int BodyAt(eqcheck::Vec2 p, eqcheck::Vec2& on) const;
  /// The stroke end (a corner or joint) or rod ring nearest p within 2
  /// units, else p: a load drawn from beside a joint acts at the joint.
  eqcheck::Vec2 JointNear(eqcheck::Vec2 p) const;
  /// Whether p lies inside body's closed outline (a level ray from it
  /// crosses the outline an odd number of times).
  bool Inside(int body, eqcheck::Vec2 p) const;
  /// p in metres: a coordinate on a tick (within 0.05) as printed, any
  /// other by the scale from the first tick.
  eqcheck::Vec2 Metres(eqcheck::Vec2 p) const;
};

/// Reads text's picture into out. False, with error saying why, when a
/// chain is missing or its printed spans are not the drawn ones at one scale.
bool ReadConstruction(const std::string& text, DrawnConstruction& out, std::string& error);

/// The equilibrium model of the construction text draws, from its picture
/// and printed data alone: a body per drawn body; each support box with the
/// letter nearest it (a hinge at the point of the body nearest its pin:
/// "X" and "Y" with the letter; a support rod along its drawn line: "R"
/// with the letter, positive when stretched, or with axesPositive "X" or
/// "Y", positive along the axis); each rod between the points of the
/// bodies its rings stand on; F (the inclined arrow, at the printed
/// cos alpha) and P (the upright or level one), of the printed sizes along
/// their arrows from the joint or point their ends stand at; the printed M
/// by its box's sense on the body that encloses the box. letters gets the
/// supports' letters, hinges first. Failure says what the picture lacks.
::testing::AssertionResult ModelDrawnConstruction(const std::string& text, double cosAlpha,
                                                  bool axesPositive, eqcheck::PlaneModel& m,
                                                  std::string& letters);

/// text with the picture's letters "$x$" and "$y$" swapped (the first of each).
std::string LettersSwapped(std::string text, char x, char y);

/// v scaled to length len.
eqcheck::Vec2 Scaled(eqcheck::Vec2 v, double len);

}  // namespace statics_test
