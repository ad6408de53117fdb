// Routing table of the "Колебания" tab: problem index to head and variant entries.
#include "shell/dispatch.h"

namespace {

// One row per problem type that exists; an index with no row does nothing.
const Route kRoutes[] = {
    {0, nullptr, nullptr},
};

}  // namespace

void OscillationsDispatchHead(byte index) {
  PictureWidth = 120;  // every head of this tab fits its figure to 120 x 60
  PictureHeight = 60;
  RunRouteHead(kRoutes, std::size(kRoutes), 9, index);
}

void OscillationsDispatchVariant(byte index) {
  RunRouteVariant(kRoutes, std::size(kRoutes), 9, index);
}

std::span<const Route> OscillationsRoutes() { return kRoutes; }
