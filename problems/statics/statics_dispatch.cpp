// Routing table of the "Статика" tab: problem index to head and variant entries.
#include "shell/dispatch.h"

#include "problems/statics/bar_figure_centroid.h"
#include "problems/statics/box_three_forces.h"
#include "problems/statics/force_moment_point.h"
#include "problems/statics/frame_arc_load.h"
#include "problems/statics/frame_linear_load.h"
#include "problems/statics/frame_linear_arc_load.h"
#include "problems/statics/frame_one_sided_support.h"
#include "problems/statics/frame_rough_support.h"
#include "problems/statics/frame_support_cases.h"
#include "problems/statics/frame_uniform_load.h"
#include "problems/statics/heavy_composite_frame.h"
#include "problems/statics/heavy_frame_inclined_bar.h"
#include "problems/statics/link_chain_equilibrium.h"
#include "problems/statics/plane_figure_inertia.h"
#include "problems/statics/plate_angle_rods.h"
#include "problems/statics/plate_body_centroid.h"
#include "problems/statics/plate_six_bars.h"
#include "problems/statics/rect_composite_frame.h"
#include "problems/statics/rolling_friction_angle_bar.h"
#include "problems/statics/rolling_friction_two_cylinders.h"
#include "problems/statics/shaft_pulleys.h"
#include "problems/statics/shelf_hinge_strut.h"
#include "problems/statics/six_bar_construction.h"
#include "problems/statics/solid_body_centroid.h"
#include "problems/statics/space_truss.h"
#include "problems/statics/static_invariants.h"
#include "problems/statics/thread_cylinder_construction.h"
#include "problems/statics/three_body_bar_construction.h"
#include "problems/statics/three_body_construction.h"
#include "problems/statics/three_body_triangle_construction.h"
#include "problems/statics/three_force_body.h"
#include "problems/statics/triangular_truss.h"
#include "problems/statics/truss_two_forces.h"
#include "problems/statics/truss_with_posts.h"
#include "problems/statics/two_body_construction.h"
#include "problems/statics/two_body_frame.h"
#include "problems/statics/two_plates_rods.h"

namespace {

// One row per problem type that exists; an index with no row does nothing.
// Level is read when the entry is called.
const Route kRoutes[] = {
    {1, Statics01Head, Statics01Variant},
    {2, Statics02Head, Statics02Variant},
    {3, Statics03Head, Statics03Variant},
    {4, Statics04Head, Statics04Variant},
    {5, Statics05Head, Statics05Variant},
    {6, Statics06Head, Statics06Variant},
    {7, Statics07Head, Statics07Variant},
    {8, [] { Statics08Head(8); }, [] { Statics08Variant(8); }},
    {9, Statics09Head, Statics09Variant},
    {10, Statics10Head, Statics10Variant},
    {11, [] { Statics11Head(11); }, [] { Statics11Variant(11); }},
    {12, [] { Statics12Head(12); }, [] { Statics12Variant(12); }},
    // One head for every level; level 1 has integer answers, above it the
    // bar forces come from the 6x6 solve.
    {13, Statics13Head, [] { Level == 1 ? Statics13Variant() : Statics13AltVariant(); }},
    {14, Statics14Head, [] { Level == 1 ? Statics14Variant() : Statics14AltVariant(); }},
    // Level 1 has twelve prepared polygons; above it an outline with a circular part.
    {15, [] { Level == 1 ? Statics15Head() : Statics15AltHead(); },
     [] { Level == 1 ? Statics15Variant() : Statics15AltVariant(); }},
    {16, Statics16Head, Statics16Variant},
    {17, Statics17Head, Statics17Variant},
    // Level 1 has a four-bar figure of its own; above it the six bars of the
    // space truss serve as the figure.
    // Level 1 has the angle bar with one cylinder; above it two cylinders
    // joined by a bar.
    {18, [] { Level == 1 ? Statics18Head() : Statics18AltHead(); },
     [] { Level == 1 ? Statics18Variant() : Statics18AltVariant(); }},
    {19, Statics19Head, Statics19Variant},
    // One head; level 1 has the catalogue of prepared solids, above it the parametric body.
    {20, Statics20Head, [] { Level == 1 ? Statics20Variant() : Statics20AltVariant(); }},
    {21, [] { Level == 1 ? Statics21Head() : Statics11Head(21); },
     [] { Level == 1 ? Statics21Variant() : Statics11Variant(21); }},
    {22, [] { Statics12Head(22); }, [] { Statics12Variant(22); }},
    {23, Statics23Head, Statics23Variant},
    // The configuration follows Level below 8 (read by the variant entry).
    {24, Statics24Head, Statics24Variant},
    {25, Statics25Head, Statics25Variant},
    {26, Statics26Head, Statics26Variant},
    {27, Statics27Head, Statics27Variant},
    {28, Statics28Head, Statics28Variant},
    {29, Statics29Head, Statics29Variant},
    {30, Statics30Head, Statics30Variant},
    {31, Statics31Head, Statics31Variant},
    {32, Statics32Head, Statics32Variant},
    {33, Statics33Head, Statics33Variant},
    {34, Statics34Head, Statics34Variant},
    {35, Statics35Head, Statics35Variant},
    {36, Statics36Head, Statics36Variant},
    {37, Statics37Head, Statics37Variant},
};

}  // namespace

void StaticsDispatchHead(byte index) {
  RunRouteHead(kRoutes, std::size(kRoutes), 37, index);
}

void StaticsDispatchVariant(byte index) {
  RunRouteVariant(kRoutes, std::size(kRoutes), 37, index);
}

std::span<const Route> StaticsRoutes() { return kRoutes; }
