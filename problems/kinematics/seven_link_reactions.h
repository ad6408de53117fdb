// The support reactions of the seven-link bar system under its own weight
// ("Динамика" tab, problem 21): the equilibrium of its seven bars.
#pragma once

#include <array>

#include "problems/kinematics/seven_link_mechanism.h"

/// A draw whose largest reaction exceeds this many times the bars' whole
/// weight is refused: such a system stands next to a position where it could
/// move, and its answers swing with the last digit of a length.
constexpr double kSevenLinkReactionBound = 10;

/// The key's reactions in its order.
enum SevenLinkReaction : int { kXO, kYO, kXN, kYN, kXK, kYK, kXD, kYD, kXH, kYH };

/// The forces of the supports on the bars, in units of ρ·cm (ρ the weight of
/// a centimetre of bar): X to the right, Y upwards, indexed by
/// SevenLinkReaction. The slider's guide is smooth and horizontal, so its X
/// is 0 and its Y is the guide's reaction.
struct SevenLinkReactions {
  std::array<double, 10> value{};
  bool dFixed = false;  ///< D a fixed hinge and H the slider (P2 = 2), else the reverse
  double weight = 0;    ///< the bars' whole weight, ρ·cm
};

/// With PointX/PointY of the points in centimetres (BuildSevenLinkPoints):
/// the bars uniform, each of weight ρ·length at its middle, nothing else
/// weighing. A system whose reactions the equilibrium leaves undetermined, or
/// whose largest reaction exceeds kSevenLinkReactionBound times the bars'
/// weight, is a RunError. Uses the shared linear solver.
SevenLinkReactions SolveSevenLinkReactions(const SevenLinkSetup& setup);
