// Routing table of the "Анализ" tab: problem index to head and variant entries.
#include "shell/dispatch.h"

#include "problems/analysis/areas_and_volume.h"
#include "problems/analysis/definite_integrals.h"
#include "problems/analysis/derivative_at_point.h"
#include "problems/analysis/directional_derivative.h"
#include "problems/analysis/equivalent_infinitesimals.h"
#include "problems/analysis/exam_derivatives_limits.h"
#include "problems/analysis/exam_integral.h"
#include "problems/analysis/extremum.h"
#include "problems/analysis/functional_series.h"
#include "problems/analysis/gradient.h"
#include "problems/analysis/implicit_derivative.h"
#include "problems/analysis/irrational_integrals.h"
#include "problems/analysis/jacobian_integral.h"
#include "problems/analysis/limit_by_definition.h"
#include "problems/analysis/log_differentiation.h"
#include "problems/analysis/numeric_series.h"
#include "problems/analysis/oblique_asymptote.h"
#include "problems/analysis/parabola_line_integral.h"
#include "problems/analysis/parametric_derivative.h"
#include "problems/analysis/power_series_region.h"
#include "problems/analysis/power_series_sum.h"
#include "problems/analysis/quadratic_factor_integrals.h"
#include "problems/analysis/rational_integrals.h"
#include "problems/analysis/second_derivative.h"
#include "problems/analysis/second_remarkable_limit.h"
#include "problems/analysis/sequence_limits.h"
#include "problems/analysis/spatial_line_integral.h"
#include "problems/analysis/substitution_integrals.h"
#include "problems/analysis/tetrahedron_integral.h"
#include "problems/analysis/triangle_double_integral.h"
#include "problems/analysis/triangle_flux.h"
#include "problems/analysis/triangle_line_integral.h"
#include "problems/analysis/trig_integrals.h"
#include "problems/analysis/volume_and_lengths.h"

namespace {

// One row per problem type that exists; an index with no row does nothing.
const Route kRoutes[] = {
    {1, Analysis01Head, Analysis01Variant},
    {2, Analysis02Head, Analysis02Variant},
    {3, Analysis03Head, Analysis03Variant},
    {4, Analysis04Head, Analysis04Variant},
    {5, Analysis05Head, Analysis05Variant},
    {6, Analysis06Head, Analysis06Variant},
    {7, Analysis07Head, Analysis07Variant},
    {8, Analysis08Head, Analysis08Variant},
    {9, Analysis09Head, Analysis09Variant},
    {10, Analysis10Head, Analysis10Variant},
    {11, Analysis11Head, Analysis11Variant},
    {12, Analysis12Head, Analysis12Variant},
    {13, Analysis13Head, Analysis13Variant},
    {14, Analysis14Head, Analysis14Variant},
    {15, Analysis15Head, Analysis15Variant},
    {16, Analysis16Head, Analysis16Variant},
    {17, Analysis17Head, Analysis17Variant},
    {18, Analysis18Head, [] { Analysis18Variant(1); }},
    {19, Analysis18Head, [] { Analysis18Variant(2); }},
    {20, Analysis20Head, Analysis20Variant},
    {21, Analysis15Head, Analysis21Variant},
    {22, Analysis22Head, Analysis22Variant},
    {23, Analysis23Head, Analysis23Variant},
    {24, Analysis24Head, Analysis24Variant},
    {25, Analysis25Head, Analysis25Variant},
    {26, Analysis26Head, Analysis26Variant},
    {27, Analysis15Head, Analysis27Variant},
    {28, Analysis28Head, Analysis28Variant},
    {29, Analysis29Head, Analysis29Variant},
    {30, Analysis30Head, Analysis30Variant},
    {31, Analysis31Head, Analysis31Variant},
    {32, Analysis32Head, Analysis32Variant},
    {33, Analysis33Head, Analysis33Variant},
    {34, Analysis34Head, Analysis34Variant},
    {35, Analysis35Head, Analysis35Variant},
};

}  // namespace

// Picks the head by problem index. Some heads serve several problems: index 19 takes
// Analysis18Head, and 21 and 27 take Analysis15Head, so a change to what either head writes also
// reaches those other problems.
void AnalysisDispatchHead(byte index) {
  // std::size follows the table by itself when a row is added, but 35 is a literal equal to the
  // largest index in the table. It is written here and again in the variant entry, so the two
  // calls and the last row have to be kept in step.
  RunRouteHead(kRoutes, std::size(kRoutes), 35, index);
}

// Must be given the same index as the head, since each row pairs the variant with the head that
// prepared its answer table. Indices 18 and 19 run one function, Analysis18Variant, with 1 or 2 as
// its argument; the small lambdas in the table supply that number.
void AnalysisDispatchVariant(byte index) {
  // Passes the same table, size and bound as the head call, so an index is accepted or ignored
  // alike in both stages.
  RunRouteVariant(kRoutes, std::size(kRoutes), 35, index);
}

// kRoutes is local to this source file, so this is how other code can read the rows. The span
// copies nothing; it points at an array that lives as long as the program, so callers may keep it.
std::span<const Route> AnalysisRoutes() { return kRoutes; }
