// Routing table of the "Анализ" tab: problem index to head and variant entries.
#include "shell/dispatch.h"

#include "problems/analysis/quadratic_factor_integrals.h"
#include "problems/analysis/rational_integrals.h"
#include "problems/analysis/substitution_integrals.h"
#include "problems/analysis/trig_integrals.h"

namespace {

// One row per problem type that exists; an index with no row does nothing.
const Route kRoutes[] = {
    {14, Analysis14Head, Analysis14Variant},
    {15, Analysis15Head, Analysis15Variant},
    {21, Analysis15Head, Analysis21Variant},
    {27, Analysis15Head, Analysis27Variant},
};

}  // namespace

void AnalysisDispatchHead(byte index) {
  RunRouteHead(kRoutes, std::size(kRoutes), 35, index);
}

void AnalysisDispatchVariant(byte index) {
  RunRouteVariant(kRoutes, std::size(kRoutes), 35, index);
}

std::span<const Route> AnalysisRoutes() { return kRoutes; }
