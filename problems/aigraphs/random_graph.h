// The random-graph kit of the "Графы" and "Искусственный интеллект" tabs: a
// small undirected graph derived from the variant's parameters alone, the bit
// routine it is built with, and its drawing on a slightly distorted circle.
#pragma once

#include <string>
#include <utility>
#include <vector>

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

/// Vertex k + 1 of n (k = 0..n-1) on a slightly distorted circle of the
/// radius: x = (sin(2 pi k/n (1 + k/divisor)) + 1) radius, y = (cos(2 pi k/n)
/// + 1) radius; vertex 1 at the top centre, the others clockwise.
double CircleVertexX(int k, int n, double divisor, double radius);
double CircleVertexY(int k, int n, double radius);

/// Places vertices 1..n into points 1..n, vertex 1 at the top, clockwise on a
/// circle of radius r whose x angles stretch with s, and writes one picture
/// "\noindent\begin{picture}(2r+2,2r+28)(-10,-15)%" with the joints, the edges
/// of m (width 0.6 pt, trimmed by HingeGap) and the vertex numbers, each
/// centred 6.5 out from its vertex on the ray from the circle's centre.
void DrawGraphOnCircle(IntMatrix64 m, int n, int s, int r);

/// Places vertices 1..n into points 1..n on a circle of radius 24 (x angles
/// stretched by k/130) and writes one picture "\noindent\begin{picture}(63,
/// 73)(-15,-10)%": the joints in "\Red{...}", the edges (width 0.6 pt, trimmed
/// by HingeGap) and the vertex numbers placed as DrawGraphOnCircle's.
void DrawSmallCircleGraph(const std::vector<std::pair<int, int>>& edges, int n);

/// The graph on vertices 1..n with these edges (either way round, loops
/// left out) written under the relabelling of its vertices that gives the
/// smallest sorted edge list: two graphs are the same graph drawn or
/// numbered otherwise exactly when their texts are equal.
/// CanonicalGraph({{2, 3}}, 3) and CanonicalGraph({{1, 3}}, 3) both give
/// "3: 1-2".
std::string CanonicalGraph(const std::vector<std::pair<int, int>>& edges, int n);

/// A vertex's label centred on its point, inside its ring:
/// RingLabel("\\scriptsize 12") is "{\\makebox(0,0){\\scriptsize 12}}", to be put
/// at the point (PutAt, PutAtAns).
std::string RingLabel(const std::string& text);

/// The number of spanning trees of the undirected 0/1 graph m[1..n] by
/// Kirchhoff's theorem: the determinant of the Laplacian without row and
/// column 1 (DetPermFlag := 1). A 4-cycle has 4.
int SpanningTreeCount(const IntMatrix64& m, int n);
