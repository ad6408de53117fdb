// Routing table of the "Алгебра, геометрия" tab: problem index to head and variant entries.
#include "shell/dispatch.h"

namespace {

// One row per problem type that exists; an index with no row does nothing.
const Route kRoutes[] = {
    {0, nullptr, nullptr},
};

}  // namespace

void AlgGeomDispatchHead(byte index) {
  RunRouteHead(kRoutes, std::size(kRoutes), 23, index);
}

void AlgGeomDispatchVariant(byte index) {
  RunRouteVariant(kRoutes, std::size(kRoutes), 23, index);
}

std::span<const Route> AlgGeomRoutes() { return kRoutes; }
