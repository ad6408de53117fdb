// Placing the vertices of a small graph on a ruler by a genetic algorithm.
#pragma once

#include <array>

/// A placement: h[1..5] is the vertex in ruler cell 1..5 (h[0] unused).
using Chromosome = std::array<int, 6>;

/// The total edge length of a placement of GraphMatrix[1..5] on the ruler:
/// each edge counts once with its length in cells.
int PlacementCost(const Chromosome& h);
/// h with the genes in cells a and b exchanged.
Chromosome SwapGenes(Chromosome h, int a, int b);
/// The first k genes kept and the rest reversed.
Chromosome InvertTail(Chromosome h, int k);

/// The three-stage evolution of the population h1..h3 on GraphMatrix[1..5].
struct RulerEvolution {
  int totals[4] = {};    // the population's total quality, initial and after each stage
  int best = 0;          // the minimum quality of the last stage's four
  Chromosome bestChromosome{};
};
RulerEvolution EvolvePlacement(Chromosome h1, Chromosome h2, Chromosome h3);

void AI15Head();
/// One variant: the random graph, the initial population and the answer row.
void AI15Variant();
