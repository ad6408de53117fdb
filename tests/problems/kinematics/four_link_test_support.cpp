/*
 * Solves the linkage in dependency order: the driven point is moved first, the other joints follow
 * from circle intersections, then the bar's end, the slider and the midpoint.
 */
#include "tests/problems/kinematics/four_link_test_support.h"

#include <vector>

namespace {

constexpr int A = kFourLinkA, B2 = kFourLinkB, C = kFourLinkC, O = kFourLinkO, D = kFourLinkD,
              E = kFourLinkE, B7 = kFourLinkEnd;

}  // namespace

Vec2 FourLinkGuide(const FourLinkSetup& setup) {
  return setup.guide == 1 ? Vec2{1, 0} : Vec2{0, 1};
}

double FourLinkRate(const FourLinkSetup& setup) {
  return setup.scheme == 3 ? 5 * setup.drive : setup.drive;
}

MechanismPositions FourLinkPositions(const FourLinkSetup& setup) {
  std::vector<Vec2> start(8);
  for (int i = 1; i <= 7; ++i) start[i] = PositionOf(i);
  const double oa = Norm(start[A] - start[O]), ab = Norm(start[B2] - start[A]);
  const double db = Norm(start[B2] - start[D]), bc = Norm(start[C] - start[B7]);
  // Ratio by which the bar runs past B2: with AB 20 and B2 to B7 10 it is 0.5.
  const double beyond = Norm(start[B7] - start[B2]) / ab;
  const Vec2 guide = FourLinkGuide(setup);
  const int scheme = setup.scheme;
  // Captures copies, so each call starts from the initial positions and not from an earlier
  // result.
  return [=](double s) {
    std::vector<Vec2> p = start;
    if (scheme == 1 || scheme == 4) {
      p[A] = Rotated(start[A], start[O], s);
      p[B2] = CircleCircle(p[A], ab, p[D], db, start[B2]);
    } else if (scheme == 2 || scheme == 5) {
      p[B2] = Rotated(start[B2], start[D], s);
      p[A] = CircleCircle(p[B2], ab, p[O], oa, start[A]);
    } else {
      p[C] = start[C] + s * guide;
      // bc was measured from B7, so this branch relies on B7 coinciding with B2 at the start.
      p[B2] = CircleCircle(p[C], bc, p[D], db, start[B2]);
      p[A] = CircleCircle(p[B2], ab, p[O], oa, start[A]);
    }
    p[B7] = p[B2] + beyond * (p[B2] - p[A]);
    if (scheme != 3) p[C] = CircleLine(p[B7], bc, start[C], guide, start[C]);
    p[E] = 0.5 * (p[A] + p[B2]);
    return p;
  };
}
