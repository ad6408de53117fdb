// Routing table of the "Статика" tab: problem index to head and variant entries.
#include "shell/dispatch.h"

#include "problems/statics/six_bar_construction.h"
#include "problems/statics/triangular_truss.h"
#include "problems/statics/truss_two_forces.h"
#include "problems/statics/truss_with_posts.h"

namespace {

// One row per problem type that exists; an index with no row does nothing.
// Level is read when the entry is called.
const Route kRoutes[] = {
    {1, Statics01Head, Statics01Variant},
    {5, Statics05Head, Statics05Variant},
    {6, Statics06Head, Statics06Variant},
    {27, Statics27Head, Statics27Variant},
};

}  // namespace

void StaticsDispatchHead(byte index) {
  RunRouteHead(kRoutes, std::size(kRoutes), 37, index);
}

void StaticsDispatchVariant(byte index) {
  RunRouteVariant(kRoutes, std::size(kRoutes), 37, index);
}

std::span<const Route> StaticsRoutes() { return kRoutes; }
