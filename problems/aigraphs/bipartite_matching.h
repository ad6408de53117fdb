// Matchings in a bipartite graph ("Графы" tab, problem 14).
#pragma once

#include "figures/numstate.h"

/// m = min(Level + 2, 6) vertices on each side, their points, the savebox
/// "versins" of the joints and the statement; no answer table.
void Graphs14Head();
/// The bipartite graph of the variant, and its answer block in the first
/// answer file: the variant number, the number P of perfect matchings and a
/// picture of a largest matching over the main document's savebox.
void Graphs14Variant();

/// b[1..m][1..m] := the biadjacency matrix of the variant (m = the side of
/// the last head): b[i][j] = 1 joins left vertex i to right vertex j.
void BuildBipartiteGraph(IntMatrix64& b);
