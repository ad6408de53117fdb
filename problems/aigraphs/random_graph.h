// The random-graph kit of the "Графы" and "Искусственный интеллект" tabs: a
// small undirected graph derived from the variant's parameters alone, the bit
// routine it is built with, and its drawing on a slightly distorted circle.
#pragma once

#include "figures/numstate.h"

/// BitRow[1..count] := 0, then the binary digits of x into BitRow[1], [2],
/// ..., least significant first, until the rest is 0 (at least one digit, at
/// most eight): ByteToBitRow(6, 7) leaves 0, 1, 1, 0, 0, 0, 0.
void ByteToBitRow(int x, int count);

/// GraphMatrix[1..n][1..n] := an undirected graph on vertices 1..n: vertex u
/// (1..n-1) is joined to u + w when binary digit w - 1 of its seed is 1, the
/// seeds being P1 + n, P2 + n, P3 + n, P4, P5, P1 + 11 (byte sums). With
/// n = 5 and P1..P4 = 3, 1, 2, 1 the edges are {1,5}, {2,4}, {2,5}, {3,4},
/// {3,5}, {4,5}. Entries outside the block keep their values. n above 7 has
/// no seeds left and is a RunError.
void MakeRandomGraph(int n);

/// Places vertices 1..n into points 1..n, vertex 1 at the top, clockwise on a
/// circle of radius r whose x angles stretch with s, and writes one picture
/// "\noindent\begin{picture}(2r+2,2r+28)(-10,-15)%" with the joints, the edges
/// of m (width 0.6 pt, trimmed by HingeGap) and the vertex numbers at radius
/// numberRadius. The caller's \unitlength applies.
void DrawGraphOnCircle(IntMatrix64 m, int n, int s, int r, int numberRadius);
