// Reading back the variants of the integer-reaction constructions (problems
// 24, 25, 26, 29, 30): the drawn geometry, the drawn senses of the loads and
// the printed magnitudes, from which the tests build their equilibrium models.
#pragma once

#include <gtest/gtest.h>

#include <functional>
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

/// The rods joining the bodies as the picture draws them (the strokes of its
/// \OliveGreen groups, each stopping a joint ring's radius short of its
/// hinges): the centres of each rod's two rings, in metres (DimScale units
/// a metre).
std::vector<std::pair<eqcheck::Vec2, eqcheck::Vec2>> DrawnRods(const std::string& text);

/// The rods the picture draws between two bodies (DrawnRods), each as the
/// numbers (1 to n) of the points of PointX/PointY its rings stand on
/// (within 0.05 picture units), the one onFirst before the one onSecond.
/// Empty, with error saying why, when a ring stands on no point or a rod
/// does not join the two bodies one way round.
std::vector<std::pair<int, int>> RodsBetween(const std::string& text, int n,
                                             const std::function<bool(int)>& onFirst,
                                             const std::function<bool(int)>& onSecond,
                                             std::string& error);

/// The bodies as the thick strokes (from the first "\\spehh" to the next
/// change of width) draw them: strokes whose ends meet, a joint ring's gap apart at
/// most, belong to one body.
std::vector<std::vector<Stroke>> DrawnBodies(const std::string& text);
/// Whether p (in metres, DimScale units a metre) lies on one of body's
/// strokes, within a joint ring's reach.
bool OnBody(const std::vector<Stroke>& body, eqcheck::Vec2 p);

/// v scaled to length len.
eqcheck::Vec2 Scaled(eqcheck::Vec2 v, double len);

}  // namespace statics_test
