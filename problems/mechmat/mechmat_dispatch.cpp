// Routing table of the "Механика материалов" tab: problem index to head and variant entries.
#include "shell/dispatch.h"

#include "problems/mechmat/beam_point_displacement.h"
#include "problems/mechmat/bent_spatial_rod.h"
#include "problems/mechmat/cantilever_frame.h"
#include "problems/mechmat/clamped_stepped_bar.h"
#include "problems/mechmat/composite_profiles.h"
#include "problems/mechmat/constrained_torsion.h"
#include "problems/mechmat/continuous_beam.h"
#include "problems/mechmat/critical_force.h"
#include "problems/mechmat/determinate_frame.h"
#include "problems/mechmat/elastic_support_rod.h"
#include "problems/mechmat/five_point_sectorial.h"
#include "problems/mechmat/force_method_frame.h"
#include "problems/mechmat/frame_displacement.h"
#include "problems/mechmat/frame_unknowns.h"
#include "problems/mechmat/hinged_multispan_beam.h"
#include "problems/mechmat/inclined_beam_rods.h"
#include "problems/mechmat/indeterminate_shaft_torsion.h"
#include "problems/mechmat/indeterminate_truss.h"
#include "problems/mechmat/influence_line_beam.h"
#include "problems/mechmat/joint_rotation_frame.h"
#include "problems/mechmat/mass_beam_vibration.h"
#include "problems/mechmat/one_joint_frame.h"
#include "problems/mechmat/open_profile_torsion.h"
#include "problems/mechmat/open_sections_torsion.h"
#include "problems/mechmat/overhang_beam.h"
#include "problems/mechmat/parabolic_arch.h"
#include "problems/mechmat/plate_rods.h"
#include "problems/mechmat/plane_stress_element.h"
#include "problems/mechmat/prismatic_cantilever.h"
#include "problems/mechmat/rheological_models.h"
#include "problems/mechmat/section_core.h"
#include "problems/mechmat/section_selection.h"
#include "problems/mechmat/sectorial_properties.h"
#include "problems/mechmat/spatial_stress_state.h"
#include "problems/mechmat/spring_network.h"
#include "problems/mechmat/stepped_bar.h"
#include "problems/mechmat/stepped_rod_stability.h"
#include "problems/mechmat/stepped_shaft_torsion.h"
#include "problems/mechmat/triangular_plate_strains.h"
#include "problems/mechmat/truss_influence_lines.h"

namespace {

// One row per problem type that exists; an index with no row does nothing.
// Indexes 3, 4, 23 and 29 choose their generator by Level = 1; 15/20 and
// 8/24 share one generator each, told apart by the kind.
const Route kRoutes[] = {
    {1, MechMat01Head, MechMat01Variant},
    {2, MechMat02Head, MechMat02Variant},
    {3, [] { Level == 1 ? MechMat03Head() : MechMat03AltHead(); },
     [] { Level == 1 ? MechMat03Variant() : MechMat03AltVariant(); }},
    {4, [] { Level == 1 ? MechMat04Head() : MechMat04AltHead(); },
     [] { Level == 1 ? MechMat04Variant() : MechMat04AltVariant(); }},
    {5, MechMat05Head, MechMat05Variant},
    {6, MechMat06Head, MechMat06Variant},
    {7, MechMat07Head, MechMat07Variant},
    {8, [] { MechMat08Head(1); }, [] { MechMat08Variant(1); }},
    {9, MechMat09Head, MechMat09Variant},
    {10, MechMat10Head, MechMat10Variant},
    {11, MechMat11Head, MechMat11Variant},
    {12, MechMat12Head, MechMat12Variant},
    {13, MechMat13Head, MechMat13Variant},
    {14, MechMat14Head, MechMat14Variant},
    {15, [] { MechMat15Head(1); }, [] { MechMat15Variant(1); }},
    {16, MechMat16Head, MechMat16Variant},
    {17, MechMat17Head, MechMat17Variant},
    {18, MechMat18Head, MechMat18Variant},
    {19, MechMat19Head, MechMat19Variant},
    {20, [] { MechMat15Head(2); }, [] { MechMat15Variant(2); }},
    {21, MechMat21Head, MechMat21Variant},
    {22, MechMat22Head, MechMat22Variant},
    {23, [] { Level == 1 ? MechMat23Head() : MechMat23AltHead(); },
     [] { Level == 1 ? MechMat23Variant() : MechMat23AltVariant(); }},
    {24, [] { MechMat08Head(2); }, [] { MechMat08Variant(2); }},
    {25, MechMat25Head, MechMat25Variant},
    {26, MechMat26Head, MechMat26Variant},
    {27, MechMat27Head, MechMat27Variant},
    {28, MechMat28Head, MechMat28Variant},
    {29, [] { Level == 1 ? MechMat29Head() : MechMat29AltHead(); },
     [] { Level == 1 ? MechMat29Variant() : MechMat29AltVariant(); }},
    {30, MechMat30Head, MechMat30Variant},
    {31, MechMat31Head, MechMat31Variant},
    {32, MechMat32Head, MechMat32Variant},
    {33, MechMat33Head, MechMat33Variant},
    {34, MechMat34Head, MechMat34Variant},
    {35, MechMat35Head, MechMat35Variant},
    {36, MechMat36Head, MechMat36Variant},
    {37, MechMat37Head, MechMat37Variant},
    {38, MechMat38Head, MechMat38Variant},
    {39, MechMat39Head, MechMat39Variant},
};

}  // namespace

// Looks the problem index up in the table and runs the head entry of its row. A head prepares what
// its variants rely on: for index 35 it sets the box width, opens the answer table and writes the
// statement. Rows that share a generator differ only in the argument their lambda passes, so index
// 20 runs MechMat15Head(2) and index 24 runs MechMat08Head(2). The literal 39 equals the highest
// index in the table and is repeated in the variant function, so a new row 40 calls for changing
// both.
void MechMatDispatchHead(byte index) {
  RunRouteHead(kRoutes, std::size(kRoutes), 39, index);
}

// Uses the same table as the head function, so one row keeps a problem's head and variant
// together. Rows 3, 4, 23 and 29 read Level when they are called, not when the table is built.
// Level must therefore hold the same choice for the head and for the variants after it: with Level
// 1 at the head and 2 here, index 3 would pair MechMat03Head with MechMat03AltVariant.
void MechMatDispatchVariant(byte index) {
  RunRouteVariant(kRoutes, std::size(kRoutes), 39, index);
}

// Returns a view of the table, not a copy. The array has static storage duration, so the span
// stays valid after the call, and its const elements keep callers from changing a route. The
// length comes from the array itself, so unlike the literal 39 above it follows when rows are
// added or removed.
std::span<const Route> MechMatRoutes() { return kRoutes; }
