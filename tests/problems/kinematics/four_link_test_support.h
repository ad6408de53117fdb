// The four-link mechanism rebuilt from its lengths at a drive s, for the
// finite-difference checks of its kinds.
#pragma once

#include "problems/kinematics/four_link_mechanism.h"
#include "tests/problems/kinematics/mechanism_checks.h"

/// The positions of points 1..7 when the driving link of setup's scheme has
/// moved by s (radians, or centimetres along the guide for the slider),
/// found by circle intersections from the lengths of the current PointX/
/// PointY (centimetres). FourLinkRate is ds/dt.
MechanismPositions FourLinkPositions(const FourLinkSetup& setup);
double FourLinkRate(const FourLinkSetup& setup);
/// The direction of the slider's guide.
Vec2 FourLinkGuide(const FourLinkSetup& setup);
