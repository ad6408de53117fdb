// Routing table of the "Кинематика" tab: problem index to head and variant entries.
#include "shell/dispatch.h"

#include "problems/kinematics/accelerated_rotation.h"
#include "problems/kinematics/angular_acceleration_sum.h"
#include "problems/kinematics/arbitrary_position_mechanism.h"
#include "problems/kinematics/finite_rotation.h"
#include "problems/kinematics/five_link_mechanism.h"
#include "problems/kinematics/four_link_mechanism.h"
#include "problems/kinematics/hinged_plate_box.h"
#include "problems/kinematics/kinematic_invariants.h"
#include "problems/kinematics/link_compound_motion.h"
#include "problems/kinematics/mechanism_angular_accelerations.h"
#include "problems/kinematics/multi_link_accelerations.h"
#include "problems/kinematics/natural_coordinates.h"
#include "problems/kinematics/plane_compound_motion.h"
#include "problems/kinematics/plane_motion_questions.h"
#include "problems/kinematics/plane_trajectory.h"
#include "problems/kinematics/planetary_reducer.h"
#include "problems/kinematics/polar_coordinates.h"
#include "problems/kinematics/pulley_linkage.h"
#include "problems/kinematics/rotating_point_acceleration.h"
#include "problems/kinematics/rotation_transmission.h"
#include "problems/kinematics/rolling_disk_mechanism.h"
#include "problems/kinematics/rotation_word_problems.h"
#include "problems/kinematics/seven_link_mechanism.h"
#include "problems/kinematics/six_link_mechanism.h"
#include "problems/kinematics/sleeve_mechanism.h"
#include "problems/kinematics/sleeve_rod_mechanism.h"
#include "problems/kinematics/space_compound_motion.h"
#include "problems/kinematics/space_disk_linkage.h"
#include "problems/kinematics/space_plate_linkage.h"
#include "problems/kinematics/space_trajectory.h"
#include "problems/kinematics/spherical_motion.h"
#include "problems/kinematics/three_link_velocities.h"
#include "problems/kinematics/three_omega_four_bar.h"
#include "problems/kinematics/two_dof_accelerations.h"
#include "problems/kinematics/two_freedom_linkage.h"

namespace {

// One row per problem type that exists; an index with no row does nothing.
// A level-split row tests Level = 1 on each path by itself.
const Route kRoutes[] = {
    {1, [] { Level == 1 ? Kinematics01Head() : Kinematics01AltHead(); },
     [] { Level == 1 ? Kinematics01Variant() : Kinematics01AltVariant(); }},
    {2, [] { Level == 1 ? Kinematics02Head() : Kinematics02AltHead(); },
     [] { Level == 1 ? Kinematics02Variant() : Kinematics02AltVariant(); }},
    {3, Kinematics03Head, Kinematics03Variant},
    {4, [] { Level == 1 ? Kinematics04Head() : Kinematics04AltHead(); },
     [] { Level == 1 ? Kinematics04Variant() : Kinematics04AltVariant(); }},
    {5, Kinematics05Head, Kinematics05Variant},
    {6, [] { Level == 1 ? Kinematics06Head() : Kinematics06AltHead(); },
     [] { Level == 1 ? Kinematics06Variant() : Kinematics06AltVariant(); }},
    {7, [] { Kinematics07Head(1); }, [] { Kinematics07Variant(1); }},
    {8, [] { Kinematics08Head(2); }, [] { Kinematics08Variant(2); }},
    {9, [] { Kinematics09Head(9); }, [] { Kinematics09Variant(9); }},
    {10, Kinematics10Head, Kinematics10Variant},
    {11, Kinematics11Head, Kinematics11Variant},
    {12, Kinematics12Head, Kinematics12Variant},
    {13, Kinematics13Head, Kinematics13Variant},
    {14, [] { Level == 1 ? Kinematics14Head() : Kinematics14AltHead(); },
     [] { Level == 1 ? Kinematics14Variant() : Kinematics14AltVariant(); }},
    {15, [] { Level == 1 ? Kinematics15Head() : Kinematics15AltHead(); },
     [] { Level == 1 ? Kinematics15Variant() : Kinematics15AltVariant(); }},
    {16, Kinematics16Head, Kinematics16Variant},
    {17, Kinematics17Head, Kinematics17Variant},
    {18, Kinematics18Head, Kinematics18Variant},
    {19, Kinematics19Head, Kinematics19Variant},
    {20, Kinematics20Head, Kinematics20Variant},
    {21, Kinematics21Head, Kinematics21Variant},
    {22, Kinematics22Head, Kinematics22Variant},
    {23, Kinematics23Head, Kinematics23Variant},
    {24, Kinematics24Head, Kinematics24Variant},
    {25, Kinematics25Head, Kinematics25Variant},
    {26, [] { Kinematics26Head(1); }, [] { Kinematics26Variant(1); }},
    {27, Kinematics27Head, Kinematics27Variant},
    {28, Kinematics28Head, Kinematics28Variant},
    {29, Kinematics29Head, Kinematics29Variant},
    {30, Kinematics30Head, Kinematics30Variant},
    {31, Kinematics31Head, Kinematics31Variant},
    {32, Kinematics32Head, Kinematics32Variant},
    {33, Kinematics33Head, Kinematics33Variant},
    {34, Kinematics34Head, Kinematics34Variant},
    {35, Kinematics35Head, Kinematics35Variant},
};

}  // namespace

// Looks the problem up in kRoutes by index and starts the head entry of its row. The head has to
// come before the variants of the same problem: for index 29, Kinematics29Head sets
// VariantBoxWidth, opens the answer table and writes its heading row, and Kinematics29Variant then
// adds cells to that table without opening one.
void KinematicsDispatchHead(byte index) {
  // The row count comes from std::size and follows the table by itself, while 35 is a literal
  // equal to the index of the last row. It is written again in KinematicsDispatchVariant, so a row
  // 36 calls for a look at both places.
  RunRouteHead(kRoutes, std::size(kRoutes), 35, index);
}

// Counterpart of KinematicsDispatchHead for the second callable of a row. Nothing is remembered
// between the two calls: rows 1, 2, 4, 6, 14 and 15 read Level afresh each time, so Level must
// keep its value from the head to the last variant. With index 4, a head run at Level 1 and a
// variant run at Level 2 would pair Kinematics04Head with Kinematics04AltVariant. Rows 7, 8, 9 and
// 26 pass a fixed number instead, the same one to head and variant.
void KinematicsDispatchVariant(byte index) {
  // Takes the same table, count and 35 as the head call, so that an index leads to the same row on
  // both paths.
  RunRouteVariant(kRoutes, std::size(kRoutes), 35, index);
}

// Gives a read-only view of the table itself, not a copy; kRoutes has static storage, so the span
// stays valid for the whole run. The rows stand in rising order from 1 to 35 without gaps, so
// element 0 is problem 1 and element 28 is problem 29. The view does not depend on Level, which
// the split rows test only when they are called.
std::span<const Route> KinematicsRoutes() { return kRoutes; }
