// Routing table of the "Механика материалов" tab: problem index to head and variant entries.
#include "shell/dispatch.h"

#include "problems/mechmat/continuous_beam.h"
#include "problems/mechmat/determinate_frame.h"
#include "problems/mechmat/frame_displacement.h"
#include "problems/mechmat/parabolic_arch.h"

namespace {

// One row per problem type that exists; an index with no row does nothing.
// Indexes 3, 4, 23 and 29 choose their generator by Level = 1; 15/20 and
// 8/24 share one generator each, told apart by the kind.
const Route kRoutes[] = {
    {1, MechMat01Head, MechMat01Variant},
    {10, MechMat10Head, MechMat10Variant},
    {15, [] { MechMat15Head(1); }, [] { MechMat15Variant(1); }},
    {20, [] { MechMat15Head(2); }, [] { MechMat15Variant(2); }},
    {21, MechMat21Head, MechMat21Variant},
};

}  // namespace

void MechMatDispatchHead(byte index) {
  RunRouteHead(kRoutes, std::size(kRoutes), 39, index);
}

void MechMatDispatchVariant(byte index) {
  RunRouteVariant(kRoutes, std::size(kRoutes), 39, index);
}

std::span<const Route> MechMatRoutes() { return kRoutes; }
