// Routing table of the "Кинематика" tab: problem index to head and variant entries.
#include "shell/dispatch.h"

namespace {

// One row per problem type that exists; an index with no row does nothing.
const Route kRoutes[] = {
    {0, nullptr, nullptr},
};

}  // namespace

void KinematicsDispatchHead(byte index) {
  RunRouteHead(kRoutes, std::size(kRoutes), 35, index);
}

void KinematicsDispatchVariant(byte index) {
  RunRouteVariant(kRoutes, std::size(kRoutes), 35, index);
}

std::span<const Route> KinematicsRoutes() { return kRoutes; }
