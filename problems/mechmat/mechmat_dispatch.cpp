// Routing table of the "Механика материалов" tab: problem index to head and variant entries.
#include "shell/dispatch.h"

namespace {

// One row per problem type that exists; an index with no row does nothing.
const Route kRoutes[] = {
    {0, nullptr, nullptr},
};

}  // namespace

void MechMatDispatchHead(byte index) {
  RunRouteHead(kRoutes, std::size(kRoutes), 39, index);
}

void MechMatDispatchVariant(byte index) {
  RunRouteVariant(kRoutes, std::size(kRoutes), 39, index);
}

std::span<const Route> MechMatRoutes() { return kRoutes; }
