// Routing table of the "Кинематика" tab: problem index to head and variant entries.
#include "shell/dispatch.h"

#include "problems/kinematics/four_link_mechanism.h"
#include "problems/kinematics/natural_coordinates.h"
#include "problems/kinematics/plane_trajectory.h"

namespace {

// One row per problem type that exists; an index with no row does nothing.
// A level-split row tests Level = 1 on each path by itself.
const Route kRoutes[] = {
    {1, [] { Level == 1 ? Kinematics01Head() : Kinematics01AltHead(); },
     [] { Level == 1 ? Kinematics01Variant() : Kinematics01AltVariant(); }},
    {3, Kinematics03Head, Kinematics03Variant},
    {7, [] { Kinematics07Head(1); }, [] { Kinematics07Variant(1); }},
};

}  // namespace

void KinematicsDispatchHead(byte index) {
  RunRouteHead(kRoutes, std::size(kRoutes), 35, index);
}

void KinematicsDispatchVariant(byte index) {
  RunRouteVariant(kRoutes, std::size(kRoutes), 35, index);
}

std::span<const Route> KinematicsRoutes() { return kRoutes; }
