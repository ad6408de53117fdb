// Routing table of the "Алгебра, геометрия" tab: problem index to head and variant entries.
#include "problems/algebra/cramer_systems.h"
#include "problems/algebra/determinants.h"
#include "problems/algebra/general_solution_system.h"
#include "problems/algebra/matrix_equation.h"
#include "problems/algebra/matrix_product_equation.h"
#include "shell/dispatch.h"

namespace {

// One row per problem type that exists; an index with no row does nothing.
// No row routes by Level. Problems 3 and 11 share one generator, told apart
// by the order of the system.
const Route kRoutes[] = {
    {1, AlgGeom01Head, AlgGeom01Variant},
    {2, AlgGeom02Head, AlgGeom02Variant},
    {3, [] { AlgGeom03Head(3); }, [] { AlgGeom03Variant(3); }},
    {4, AlgGeom04Head, AlgGeom04Variant},
    {5, AlgGeom05Head, AlgGeom05Variant},
    {6, AlgGeom06Head, AlgGeom06Variant},
    {11, [] { AlgGeom03Head(4); }, [] { AlgGeom03Variant(4); }},
};

}  // namespace

void AlgGeomDispatchHead(byte index) { RunRouteHead(kRoutes, std::size(kRoutes), 23, index); }

void AlgGeomDispatchVariant(byte index) { RunRouteVariant(kRoutes, std::size(kRoutes), 23, index); }

std::span<const Route> AlgGeomRoutes() { return kRoutes; }
