// Shortest path in a weighted grid digraph ("Графы" tab, problem 2).
#pragma once

#include "figures/numstate.h"

/// The weight that stands for "no arc"; it exceeds every path length.
inline constexpr int kNoArc = 10000;

/// The grid by Level (3 rows of 3, 4, 5 columns at levels 2, 3, 4, else 2),
/// the savebox "grf" of the numbered rings, a four-column answer table with
/// no header row and the statement naming the last vertex.
void Graphs02Head();
/// The variant's arcs with their weights over the savebox, and the answer
/// row: the shortest path from 1 to the last vertex written target first,
/// its length and the order in which Dijkstra's algorithm fixes the vertices.
void Graphs02Variant();

/// w := the arcs of the grid of the given columns (2..5) from VariantParam1
/// ..5: w[u][v] is the weight of u -> v, kNoArc for none, over vertices
/// 1..15 (arcs past the grid's last vertex are set but never used).
void BuildGridDigraph(int columns, IntMatrix64& w);

/// dir = 1: the arc u -> v of the weight (w[v][u] := kNoArc); dir = 0: the
/// arc v -> u; any other dir changes nothing. An arc set replaces any arc
/// between the same two vertices.
void SetArc(IntMatrix64& w, int u, int v, int weight, int dir);

/// Dijkstra from source to target over vertices 1..n (at most 15), ties to
/// the lower vertex number, into the first answer file: " & ", the path
/// target first ("9,8,6,3,2,1 "), "& " its length, "& " and the fixing order
/// each vertex followed by ",". A target that cannot be reached is a RunError.
void DijkstraPath(IntMatrix64 w, int source, int target, int n);
