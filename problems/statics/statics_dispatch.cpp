// Routing table of the "Статика" tab: problem index to head and variant entries.
#include "shell/dispatch.h"

namespace {

// One row per problem type that exists; an index with no row does nothing.
const Route kRoutes[] = {
    {0, nullptr, nullptr},
};

}  // namespace

void StaticsDispatchHead(byte index) {
  RunRouteHead(kRoutes, std::size(kRoutes), 37, index);
}

void StaticsDispatchVariant(byte index) {
  RunRouteVariant(kRoutes, std::size(kRoutes), 37, index);
}

std::span<const Route> StaticsRoutes() { return kRoutes; }
