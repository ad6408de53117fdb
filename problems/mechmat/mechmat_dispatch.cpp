// Routing table of the "Механика материалов" tab: problem index to head and variant entries.
#include "shell/dispatch.h"

#include "problems/mechmat/open_profile_torsion.h"
#include "problems/mechmat/open_sections_torsion.h"
#include "problems/mechmat/prismatic_cantilever.h"
#include "problems/mechmat/sectorial_properties.h"

namespace {

// One row per problem type that exists; an index with no row does nothing.
const Route kRoutes[] = {
    {0, nullptr, nullptr},
    {19, MechMat19Head, MechMat19Variant},
    {22, MechMat22Head, MechMat22Variant},
    {27, MechMat27Head, MechMat27Variant},
    // Level 1 has a generator of its own, not yet present.
    {29, [] { if (Level != 1) MechMat29AltHead(); },
     [] { if (Level != 1) MechMat29AltVariant(); }},
};

}  // namespace

void MechMatDispatchHead(byte index) {
  RunRouteHead(kRoutes, std::size(kRoutes), 39, index);
}

void MechMatDispatchVariant(byte index) {
  RunRouteVariant(kRoutes, std::size(kRoutes), 39, index);
}

std::span<const Route> MechMatRoutes() { return kRoutes; }
