// Routing table of the "Механика материалов" tab: problem index to head and variant entries.
#include "shell/dispatch.h"

#include "problems/mechmat/beam_point_displacement.h"
#include "problems/mechmat/clamped_stepped_bar.h"
#include "problems/mechmat/indeterminate_shaft_torsion.h"
#include "problems/mechmat/plane_stress_element.h"
#include "problems/mechmat/rheological_models.h"
#include "problems/mechmat/stepped_bar.h"
#include "problems/mechmat/stepped_shaft_torsion.h"
#include "problems/mechmat/triangular_plate_strains.h"

namespace {

// One row per problem type that exists; an index with no row does nothing.
const Route kRoutes[] = {
    {2, MechMat02Head, MechMat02Variant},
    {3, [] { Level == 1 ? MechMat03Head() : MechMat03AltHead(); },
     [] { Level == 1 ? MechMat03Variant() : MechMat03AltVariant(); }},
    // Above level 1 problem 4 is another generator, not yet present: it does nothing.
    {4, [] { if (Level == 1) MechMat04Head(); }, [] { if (Level == 1) MechMat04Variant(); }},
    {16, MechMat16Head, MechMat16Variant},
    {17, MechMat17Head, MechMat17Variant},
    {18, MechMat18Head, MechMat18Variant},
    {28, MechMat28Head, MechMat28Variant},
};

}  // namespace

void MechMatDispatchHead(byte index) {
  RunRouteHead(kRoutes, std::size(kRoutes), 39, index);
}

void MechMatDispatchVariant(byte index) {
  RunRouteVariant(kRoutes, std::size(kRoutes), 39, index);
}

std::span<const Route> MechMatRoutes() { return kRoutes; }
