// Routing table of the "Анализ" tab: problem index to head and variant entries.
#include "shell/dispatch.h"

#include "problems/analysis/directional_derivative.h"
#include "problems/analysis/extremum.h"
#include "problems/analysis/gradient.h"
#include "problems/analysis/implicit_derivative.h"
#include "problems/analysis/log_differentiation.h"
#include "problems/analysis/parametric_derivative.h"
#include "problems/analysis/second_derivative.h"

namespace {

// One row per problem type that exists; an index with no row does nothing.
const Route kRoutes[] = {
    {6, Analysis06Head, Analysis06Variant},
    {7, Analysis07Head, Analysis07Variant},
    {8, Analysis08Head, Analysis08Variant},
    {9, Analysis09Head, Analysis09Variant},
    {11, Analysis11Head, Analysis11Variant},
    {12, Analysis12Head, Analysis12Variant},
    {13, Analysis13Head, Analysis13Variant},
};

}  // namespace

void AnalysisDispatchHead(byte index) {
  RunRouteHead(kRoutes, std::size(kRoutes), 35, index);
}

void AnalysisDispatchVariant(byte index) {
  RunRouteVariant(kRoutes, std::size(kRoutes), 35, index);
}

std::span<const Route> AnalysisRoutes() { return kRoutes; }
