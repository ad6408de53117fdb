// Routing table of the "Дискр. матем." tab: problem index to head and variant entries.
#include "shell/dispatch.h"

#include "problems/algebra/sets_operations.h"

namespace {

// One row per problem type that exists; an index with no row does nothing.
const Route kRoutes[] = {
    {2, Discrete02Head, Discrete02Variant},
};

}  // namespace

void DiscreteDispatchHead(byte index) {
  RunRouteHead(kRoutes, std::size(kRoutes), 17, index);
}

void DiscreteDispatchVariant(byte index) {
  RunRouteVariant(kRoutes, std::size(kRoutes), 17, index);
}

std::span<const Route> DiscreteRoutes() { return kRoutes; }
