// Routing table of the "Логика и вероятность" tab: problem index to head and variant entries.
#include "shell/dispatch.h"

#include "problems/kinematics/four_link_mechanism.h"
#include "problems/oscillations/truss_node_vibration.h"

namespace {

// One row per problem type that exists; an index with no row does nothing.
const Route kRoutes[] = {
    {13, LogicProb13Head, LogicProb13Variant},
    {17, [] { Kinematics07Head(12); }, [] { Kinematics07Variant(12); }},
};

}  // namespace

void LogicProbDispatchHead(byte index) {
  RunRouteHead(kRoutes, std::size(kRoutes), 18, index);
}

void LogicProbDispatchVariant(byte index) {
  RunRouteVariant(kRoutes, std::size(kRoutes), 18, index);
}

std::span<const Route> LogicProbRoutes() { return kRoutes; }
