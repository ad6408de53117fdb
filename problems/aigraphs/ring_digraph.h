// Digraphs on a ring of vertices ("Графы" tab, problems 12, 18, 20 and 21):
// the vertex points, the savebox of the labelled rings and the arcs.
#pragma once

#include <functional>

#include "shell/texout/writers.h"

/// Point k (k = 1..n) := (r cos(2 pi k/n) + r, r sin(2 pi k/n) + r): vertex n
/// at the right, the others counterclockwise from it.
void PlaceRingVertices(int n, double r);

/// The savebox name of the fixed part of the figure: "\newsavebox{\name}
/// \sbox{\name}{%", a 2 x 2 picture with a ring of diameter 10 at points
/// 1..n, then "\Red{", label(k) for k = 1..n, "}" and the box closed.
void WriteRingsBox(Txt name, int n, const std::function<void(int k)>& label);

/// DrawDirectedEdge(u, v, 5) for every arc u -> v (GraphMatrix[u][v] = 1)
/// of vertices 1..n, u and then v ascending.
void DrawGraphMatrixArcs(int n);
