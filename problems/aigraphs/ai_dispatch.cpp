// Routing table of the "Искусственный интеллект" tab: problem index to head and variant entries.
#include "problems/aigraphs/ai_routes.h"
#include "problems/aigraphs/backpropagation.h"
#include "problems/aigraphs/hamming_network.h"
#include "problems/aigraphs/heteroassociative_memory.h"
#include "problems/aigraphs/hopfield_network.h"
#include "problems/aigraphs/kohonen_network.h"
#include "problems/aigraphs/turn_coded_kohonen.h"
#include "problems/aigraphs/two_layer_perceptron.h"
#include "shell/dispatch.h"

namespace {

// One row per problem type that exists; an index with no row does nothing.
// No row routes by Level. Problems 12 and 13 will share one generator, told
// apart by a kind: KindRoute<AI12Head, AI12Variant, 1>(12) and (..., 2>(13).
const Route kRoutes[] = {
    {6, AI06Head, AI06Variant},   {7, AI07Head, AI07Variant},   {8, AI08Head, AI08Variant},
    {9, AI09Head, AI09Variant},   {11, AI11Head, AI11Variant},  {16, AI16Head, AI16Variant},
    {18, AI18Head, AI18Variant},
};

}  // namespace

void AIDispatchHead(byte index) { RunRouteHead(kRoutes, std::size(kRoutes), 23, index); }

void AIDispatchVariant(byte index) { RunRouteVariant(kRoutes, std::size(kRoutes), 23, index); }

std::span<const Route> AIRoutes() { return kRoutes; }
