// Membership function from Saaty pairwise comparisons ("Искусственный интеллект" tab, problem 17).
#pragma once

#include <vector>

#include "figures/numstate.h"

/// The weights of the elements and the inconsistency of a comparison matrix.
struct SaatyResult {
  std::vector<double> weights;  // w_1..w_n, summing to 1
  double lambda = 0;            // the estimate of the largest eigenvalue
  double delta = 0;             // lambda - n
};

/// The comparison matrix of a variant: n = 3 at level 1 (consistent, from
/// the table by p3), else 4 with grades 2 e[k] + d[k] + k from the binary
/// digits d of p1 and e of p2; A[i][i] = 1 and A[j][i] = 1/A[i][j].
RealMatrix4 SaatyMatrix(int p1, int p2, int p3, int level);
/// The power method on a reciprocal matrix of order n (3 or 4): A^8 by three
/// squarings, the row sums r of A^8 and s of A^9, w = s / sum(s) and
/// lambda = mean(s_i / r_i).
SaatyResult SaatyWeights(const RealMatrix4& a, int n);

/// Head: the statement with the legend of the scale and the answer table,
/// whose element columns are numbered for the n the variants write.
void AI17Head();
/// One variant: the expert's comparisons; the answer row holds the weights
/// (n = 4) and the inconsistency (0 at level 1).
void AI17Variant();
