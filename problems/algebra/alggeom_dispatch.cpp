// Routing table of the "Алгебра, геометрия" tab: problem index to head and variant entries.
#include "problems/algebra/basis_decomposition.h"
#include "problems/algebra/conic_centre.h"
#include "problems/algebra/conic_classification.h"
#include "problems/algebra/cramer_systems.h"
#include "problems/algebra/determinants.h"
#include "problems/algebra/eigenvalues.h"
#include "problems/algebra/ellipse.h"
#include "problems/algebra/general_solution_system.h"
#include "problems/algebra/hyperbola.h"
#include "problems/algebra/inverse_product_sum.h"
#include "problems/algebra/matrix_algebra.h"
#include "problems/algebra/matrix_equation.h"
#include "problems/algebra/matrix_product_equation.h"
#include "problems/algebra/mixed_products.h"
#include "problems/algebra/skew_lines_distance.h"
#include "problems/algebra/space_geometry.h"
#include "problems/algebra/tetrahedron.h"
#include "problems/algebra/triangle_heights_medians.h"
#include "shell/dispatch.h"

namespace {

// Every index 1..23 has a row; 0 and indexes above 23 do nothing.
// No row routes by Level. Problems 3 and 11 share one generator, told apart
// by the order of the system; 7 and 10 share the variant entry (kind 1 adds
// n B^{-1}), 14 and 15 both entries (kinds 10 and 11).
const Route kRoutes[] = {
    {1, AlgGeom01Head, AlgGeom01Variant},
    {2, AlgGeom02Head, AlgGeom02Variant},
    {3, [] { AlgGeom03Head(3); }, [] { AlgGeom03Variant(3); }},
    {4, AlgGeom04Head, AlgGeom04Variant},
    {5, AlgGeom05Head, AlgGeom05Variant},
    {6, AlgGeom06Head, AlgGeom06Variant},
    {7, AlgGeom07Head, [] { AlgGeom07Variant(1); }},
    {8, AlgGeom08Head, AlgGeom08Variant},
    {9, AlgGeom09Head, AlgGeom09Variant},
    {10, AlgGeom10Head, [] { AlgGeom07Variant(0); }},
    {11, [] { AlgGeom03Head(4); }, [] { AlgGeom03Variant(4); }},
    {12, AlgGeom12Head, AlgGeom12Variant},
    {13, AlgGeom13Head, AlgGeom13Variant},
    {14, [] { AlgGeom14Head(10); }, [] { AlgGeom14Variant(10); }},
    {15, [] { AlgGeom14Head(11); }, [] { AlgGeom14Variant(11); }},
    {16, AlgGeom16Head, AlgGeom16Variant},
    {17, AlgGeom17Head, AlgGeom17Variant},
    {18, AlgGeom18Head, AlgGeom18Variant},
    {19, AlgGeom19Head, AlgGeom19Variant},
    {20, AlgGeom20Head, AlgGeom20Variant},
    {21, AlgGeom21Head, AlgGeom21Variant},
    {22, AlgGeom22Head, AlgGeom22Variant},
    {23, AlgGeom23Head, AlgGeom23Variant},
};

}  // namespace

void AlgGeomDispatchHead(byte index) { RunRouteHead(kRoutes, std::size(kRoutes), 23, index); }

void AlgGeomDispatchVariant(byte index) { RunRouteVariant(kRoutes, std::size(kRoutes), 23, index); }

std::span<const Route> AlgGeomRoutes() { return kRoutes; }
