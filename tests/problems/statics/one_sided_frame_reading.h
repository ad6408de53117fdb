// Reading the frames of problems 37 and 10 back as a student reads them: the
// points in metres on the grid of the dimension chains, the loads from the
// drawn arrows and their labels, the couples' senses from their boxes, and
// the supports from the boxes at their points.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/problems/statics/equilibrium_model.h"
#include "tests/problems/statics/figure_reader.h"

namespace statics_test {

/// The members of each body of a frame, as pairs of point numbers.
using FrameBodies = std::vector<std::vector<std::pair<int, int>>>;

/// Point i (picture units) in metres, put on the whole-metre grid every
/// point of these frames lies on; a point drawn more than 0.4 m off the grid
/// (a shifted joint of a coarse figure) is reported in `error`.
eqcheck::Vec2 GridPoint(int i, std::string& error);

/// The body whose member passes nearest to (x, y) (picture units), and that
/// distance.
std::pair<int, double> NearestBody(const FrameBodies& bodies, double x, double y);

/// A red force arrow and the label written right after it.
struct DrawnForce {
  std::string label;         ///< "$F$" or "$P$"
  eqcheck::Vec2 dir;         ///< unit direction as drawn
  eqcheck::Vec2 start, tip;  ///< picture units
};
std::vector<DrawnForce> ReadForces(const std::vector<Drawn>& items);

/// Where the force acts, in metres: its start or its tip, whichever lies on
/// a member, with the coordinate across its line of action put on the grid;
/// and that member's body. body is -1 when neither end is within 3.5 units.
/// Without snap the point is taken as drawn.
struct AppliedForce {
  int body = -1;
  eqcheck::Vec2 at;
};
AppliedForce ApplyForce(const DrawnForce& f, const FrameBodies& bodies, bool snap = true);

/// +1 for a counterclockwise couple box ("...p"), -1 for a clockwise one
/// ("...m" or "vmoment"), 0 when the name is not a couple's.
int CoupleSense(const std::string& box);

/// A support box drawn at point i of body: a hinge, a roller or a rod (its
/// reaction across the ground line or along the rod), added to the model.
/// False for a box of another kind or none.
bool AddSupport(eqcheck::PlaneModel& m, eqcheck::BodyId body, const std::vector<Drawn>& items,
                int i, eqcheck::Vec2 at, const std::string& name);

/// The direction in which the surface of a one-sided box pushes the body
/// that bears on it: "oporaBot", "hingtr" +y; "oporaTop", "uphingtr" −y;
/// "oporaLeft", "Lhingtr" +x; "oporaRight", "Rhingtr" −x. {0, 0} otherwise.
eqcheck::Vec2 SurfacePush(const std::string& box);

/// The push at point i of a contact between two parts drawn as a small
/// roller: a circle 1.5 units off the point, at the end of the bar that
/// rests there; the unit vector from the point toward the roller (the push
/// on that bar). {0, 0} when no such circle is drawn.
eqcheck::Vec2 ContactPush(const std::vector<Drawn>& items, int i);

/// The box drawn at point i (within 0.6 units), of one of names when given,
/// or nullptr.
const Drawn* BoxAtPoint(const std::vector<Drawn>& items, int i,
                        const std::vector<std::string>& names = {});

}  // namespace statics_test
