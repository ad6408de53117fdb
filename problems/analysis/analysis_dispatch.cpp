// Routing table of the "Анализ" tab: problem index to head and variant entries.
#include "shell/dispatch.h"

#include "problems/analysis/exam_derivatives_limits.h"
#include "problems/analysis/exam_integral.h"
#include "problems/analysis/functional_series.h"
#include "problems/analysis/numeric_series.h"
#include "problems/analysis/power_series_region.h"
#include "problems/analysis/power_series_sum.h"

namespace {

// One row per problem type that exists; an index with no row does nothing.
const Route kRoutes[] = {
    {18, Analysis18Head, [] { Analysis18Variant(1); }},
    {19, Analysis18Head, [] { Analysis18Variant(2); }},
    {20, Analysis20Head, Analysis20Variant},
    {25, Analysis25Head, Analysis25Variant},
    {28, Analysis28Head, Analysis28Variant},
    {29, Analysis29Head, Analysis29Variant},
    {35, Analysis35Head, Analysis35Variant},
};

}  // namespace

void AnalysisDispatchHead(byte index) {
  RunRouteHead(kRoutes, std::size(kRoutes), 35, index);
}

void AnalysisDispatchVariant(byte index) {
  RunRouteVariant(kRoutes, std::size(kRoutes), 35, index);
}
