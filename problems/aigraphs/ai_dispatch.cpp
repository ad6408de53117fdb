// Routing table of the "Искусственный интеллект" tab: problem index to head and variant entries.
#include "problems/aigraphs/ai_routes.h"
#include "problems/aigraphs/ant_colony_annealing.h"
#include "problems/aigraphs/backpropagation.h"
#include "problems/aigraphs/elastic_equivalent.h"
#include "problems/aigraphs/fuzziness_kernel.h"
#include "problems/aigraphs/fuzzy_algebraic_operations.h"
#include "problems/aigraphs/fuzzy_set_operations.h"
#include "problems/aigraphs/genetic_two_gene.h"
#include "problems/aigraphs/hamming_network.h"
#include "problems/aigraphs/heteroassociative_memory.h"
#include "problems/aigraphs/hopfield_network.h"
#include "problems/aigraphs/instability_condition.h"
#include "problems/aigraphs/kohonen_network.h"
#include "problems/aigraphs/markov_chains.h"
#include "problems/aigraphs/pde_instability_curve.h"
#include "problems/aigraphs/plane_instability_curve.h"
#include "problems/aigraphs/recursion_sequences.h"
#include "problems/aigraphs/ruler_placement.h"
#include "problems/aigraphs/saaty_membership.h"
#include "problems/aigraphs/turn_coded_kohonen.h"
#include "problems/aigraphs/two_layer_perceptron.h"
#include "problems/aigraphs/zadeh_inference.h"
#include "shell/dispatch.h"

namespace {

// One row per problem type that exists; an index with no row does nothing.
// No row routes by Level. Problems 12 and 13 share one generator, told
// apart by a kind.
const Route kRoutes[] = {
    {1, AI01Head, AI01Variant},   {2, AI02Head, AI02Variant},   {3, AI03Head, AI03Variant},
    {4, AI04Head, AI04Variant},   {5, AI05Head, AI05Variant},   {6, AI06Head, AI06Variant},
    {7, AI07Head, AI07Variant},   {8, AI08Head, AI08Variant},   {9, AI09Head, AI09Variant},
    {10, AI10Head, AI10Variant},  {11, AI11Head, AI11Variant},
    KindRoute<AI12Head, AI12Variant, 1>(12),
    KindRoute<AI12Head, AI12Variant, 2>(13),
    {14, AI14Head, AI14Variant},  {15, AI15Head, AI15Variant},
    {16, AI16Head, AI16Variant},
    {17, AI17Head, AI17Variant},  {18, AI18Head, AI18Variant},  {19, AI19Head, AI19Variant},
    {20, AI20Head, AI20Variant},  {21, AI21Head, AI21Variant},
    {22, AI22Head, AI22Variant},  {23, AI23Head, AI23Variant},
};

}  // namespace

void AIDispatchHead(byte index) { RunRouteHead(kRoutes, std::size(kRoutes), 23, index); }

void AIDispatchVariant(byte index) { RunRouteVariant(kRoutes, std::size(kRoutes), 23, index); }

std::span<const Route> AIRoutes() { return kRoutes; }
