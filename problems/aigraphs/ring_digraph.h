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

/// The extent of a small (\\scriptsize) number in picture units (1pt):
/// SmallNumberWidth(0.3) is 10.2 (digits 4, the point 2.2); it stands
/// kSmallNumberHeight high.
double SmallNumberWidth(double v);
inline constexpr double kSmallNumberHeight = 6;

/// PutNumber of value beside the arrow u -> v, at the middle of the link
/// and on the right of u -> v (where DrawDirectedEdge2 shifts that arrow by
/// shift): its nearest edge 2.5 units clear of the arrow whatever the
/// direction of the link.
void PutArcWeight(int u, int v, double shift, double value);
