// Routing table of the "Графы" tab: problem index to head and variant entries.
#include "shell/dispatch.h"

#include "problems/aigraphs/adjacency_cycles.h"
#include "problems/aigraphs/assignment_problem.h"
#include "problems/aigraphs/bipartite_matching.h"
#include "problems/aigraphs/chromatic_polynomial.h"
#include "problems/aigraphs/decimal_code_tree.h"
#include "problems/aigraphs/digraph_routes.h"
#include "problems/aigraphs/gapt_code.h"
#include "problems/aigraphs/graph_radius_diameter.h"
#include "problems/aigraphs/hamiltonian_cycles.h"
#include "problems/aigraphs/line_graph.h"
#include "problems/aigraphs/max_flow_network.h"
#include "problems/aigraphs/min_spanning_tree.h"
#include "problems/aigraphs/order_function.h"
#include "problems/aigraphs/pruefer_code.h"
#include "problems/aigraphs/rank_polynomial.h"
#include "problems/aigraphs/shortest_path_digraph.h"
#include "problems/aigraphs/strong_components.h"
#include "problems/aigraphs/travelling_salesman.h"
#include "problems/aigraphs/tree_radius_centroid.h"

namespace {

// Problem 5: a 3 x 3 grid at level 1 growing to 6 x 6 from level 4 on.
void TreeCodeHead() {
  const byte size = static_cast<byte>(Level + 2 > 6 ? 6 : Level + 2);
  TreeLevels = size;
  TreeLevels2 = size;
  HingeGap = 1.5;
  Graphs05Head();
}

// Problem 13: the centroid tree, 3 x 3, 4 x 4, then 5 x 5 from level 3 on.
void CentroidHead() {
  const byte size = Level == 1 ? 3 : Level == 2 ? 4 : 5;
  TreeLevels = size;
  TreeLevels2 = size;
  Graphs05Head();
}

// One row per problem type; an index with no row does nothing. Problems 7
// and 8 share one generator (kinds 2 and 1), as do 15 and 16; problems 10
// and 11 run the same code, its size given by the level. Problems 12, 18 and
// 20 are told their vertex count; 23 has its own pair at level 1. In 10, 11
// and 23 the graph is the problem: the point the text gives to evaluate at
// makes no other one.
const Route kRoutes[] = {
    {1, Graphs01Head, Graphs01Variant},
    {2, Graphs02Head, Graphs02Variant},
    {3, Graphs03Head, Graphs03Variant},
    {4, Graphs04Head, Graphs04Variant},
    {5, TreeCodeHead, Graphs05Variant},
    {6, Graphs06Head, Graphs06Variant},
    {7, [] { Graphs07Head(2); }, [] { Graphs07Variant(2); }},
    {8, [] { Graphs07Head(1); }, [] { Graphs07Variant(1); }},
    {9, Graphs09Head, Graphs09Variant},
    {.index = 10, .head = Graphs10Head, .variant = [] { Graphs10Variant(Level); },
     .figureIsProblem = true},
    {.index = 11, .head = Graphs10Head, .variant = [] { Graphs10Variant(Level); },
     .figureIsProblem = true},
    {12, [] { Graphs12Head(7); }, [] { Graphs12Variant(7); }},
    {13, CentroidHead, Graphs05Variant},
    {14, Graphs14Head, Graphs14Variant},
    {15, [] { Graphs15Head(1); }, [] { Graphs15Variant(1); }},
    {16, [] { Graphs15Head(2); }, [] { Graphs15Variant(2); }},
    {17, Graphs17Head, Graphs17Variant},
    {18, [] { Graphs18Head(9); }, [] { Graphs18Variant(9); }},
    {19, Graphs19Head, Graphs19Variant},
    {20, [] { Graphs20Head(5); }, Graphs20Variant},
    {21, Graphs21Head, Graphs21Variant},
    {22, Graphs22Head, [] { Graphs22Variant(1); }},
    {.index = 23,
     .head = [] { Level == 1 ? Graphs23Level1Head() : Graphs23Head(); },
     .variant = [] { Level == 1 ? Graphs23Level1Variant() : Graphs23Variant(); },
     .figureIsProblem = true},
};

}  // namespace

void GraphsDispatchHead(byte index) { RunRouteHead(kRoutes, std::size(kRoutes), 23, index); }

void GraphsDispatchVariant(byte index) { RunRouteVariant(kRoutes, std::size(kRoutes), 23, index); }

std::span<const Route> GraphsRoutes() { return kRoutes; }
