// Routing table of the "Анализ" tab: problem index to head and variant entries.
#include "shell/dispatch.h"

namespace {

// One row per problem type that exists; an index with no row does nothing.
const Route kRoutes[] = {
    {0, nullptr, nullptr},
};

}  // namespace

void AnalysisDispatchHead(byte index) {
  RunRouteHead(kRoutes, std::size(kRoutes), 35, index);
}

void AnalysisDispatchVariant(byte index) {
  RunRouteVariant(kRoutes, std::size(kRoutes), 35, index);
}

std::span<const Route> AnalysisRoutes() { return kRoutes; }
