// Routing table of the "Динамика" tab: problem index to head and variant entries.
#include "shell/dispatch.h"

#include "problems/kinematics/four_link_mechanism.h"

namespace {

// One row per problem type that exists; an index with no row does nothing.
const Route kRoutes[] = {
    {12, [] { Kinematics07Head(12); }, [] { Kinematics07Variant(12); }},
    {15, [] { Kinematics07Head(9); }, [] { Kinematics07Variant(9); }},
};

}  // namespace

void DynamicsDispatchHead(byte index) {
  PictureWidth = 120;  // every head of this tab fits its figure to 120 x 60
  PictureHeight = 60;
  RunRouteHead(kRoutes, std::size(kRoutes), 33, index);
}

void DynamicsDispatchVariant(byte index) {
  RunRouteVariant(kRoutes, std::size(kRoutes), 33, index);
}

std::span<const Route> DynamicsRoutes() { return kRoutes; }
