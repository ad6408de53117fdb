// Kohonen network with winner penalty on turn-coded polylines
// ("Искусственный интеллект" tab, problem 16).
#pragma once

#include <vector>

/// The samples, clusters and one Kohonen pass of a variant.
struct PenaltyKohonen {
  int p = 3;                                   ///< turns per sample, components per vector
  int q = 3;                                   ///< samples
  double delta = 0;                            ///< penalty step
  std::vector<std::vector<int>> samples;       ///< q samples of p turn codes 1..3
  std::vector<int> baseAngle;                  ///< a0 of each sample, degrees
  std::vector<std::vector<double>> initial;    ///< p - 1 cluster vectors
  std::vector<std::vector<double>> final;
  std::vector<int> winners;                    ///< cluster 1.. of each sample
};

/// Samples and clusters from P1, P2, P6 (and the parameter the first code
/// selects), then the pass; p[1..7] the parameters.
PenaltyKohonen SolvePenaltyKohonen(const int (&p)[8], int level);

/// Head: answer tables and statement.
void AI16Head();
/// One variant: the polylines, the cluster table; winners and final clusters.
void AI16Variant();
