// Chromatic polynomial by deletion and contraction ("Графы" tab, problems 10
// and 11).
#pragma once

#include <array>
#include <utility>
#include <vector>

/// The eight-column answer table with its header row, and the statement.
void Graphs10Head();
/// A random graph of 5 vertices at level 1, 6 at level 2, 4 at the others,
/// drawn with the number of colours x0 = P2 div 3 + 3, and the answer row:
/// the chromatic polynomial C(x), its reduction to the falling factorials
/// x^{(k)} and C(x0).
void Graphs10Variant(int level);

/// Where deletion and contraction of a graph's edges ends: counts[j] is the
/// number of edgeless graphs of j vertices reached, so that C(x) is the sum
/// of (-1)^(n-j) counts[j] x^j; peakReductions is the most reductions one
/// generation took.
struct ChromaticCounts {
  std::array<long long, 13> counts{};
  int peakReductions = 0;
};

/// Reduces the graph of n vertices (at most 12) and the edges (at most 16),
/// generation by generation, each graph with an edge giving its deletion and
/// its contraction of the first edge, until every graph is edgeless. A
/// generation holds 150 graphs: a graph with an edge past the 75th reduction
/// of its generation is a RunError, as is a graph over the bounds.
ChromaticCounts ReduceToEdgeless(const std::vector<std::pair<int, int>>& edges, int n);
