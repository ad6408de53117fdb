// The tree kit of the "Графы" tab: a random spanning tree of a small square
// grid of vertices built from the variant's parameters, the numbered grid
// drawing, and the invariants the tree problems answer with (decimal code,
// distances with radius, diameter and centre, branch weights).
#pragma once

#include <bitset>
#include <cstdint>
#include <string>

#include "figures/numstate.h"
#include "shell/bounded.h"
#include "shell/state.h"

struct TreeKitState {
  byte TreeVertexCount = 0;
  CheckedArray2<byte, 1, 12, 1, 12> TreeFreeCells;
  byte TreeRadius = 0;
  byte TreeDiameter = 0;
  CheckedArray<byte, 1, 64> TreeCentre;
  byte TreeCentreCount = 0;
};

/// The one instance of the tree kit's state.
extern TreeKitState gTreeKit;

/// Restores the tree kit's state to its start-up values (part of ResetState).
void ResetTreeKitState();

/// Number of tree vertices; the problem sets it before building the tree.
inline byte& TreeVertexCount = gTreeKit.TreeVertexCount;
/// [x][y] is 1 while grid cell x, y holds no tree vertex yet.
inline auto& TreeFreeCells = gTreeKit.TreeFreeCells;
/// Results of TreeDistanceAnswers: radius, diameter and the centre vertices
/// TreeCentre[1..TreeCentreCount] in increasing order.
inline byte& TreeRadius = gTreeKit.TreeRadius;
inline byte& TreeDiameter = gTreeKit.TreeDiameter;
inline auto& TreeCentre = gTreeKit.TreeCentre;
inline byte& TreeCentreCount = gTreeKit.TreeCentreCount;

/// A set of vertices 1..64.
using VertexSet = std::bitset<65>;

/// TreeFreeCells[x][y] := 1 for x = 1..columns, y = 1..rows.
void FillFreeCells(int columns, int rows);

/// The rank among the a free neighbours that the walk takes at the given
/// step (the number of edges placed so far): P2 at step 0, P3 div 3 at 1, P4
/// div 4 at 2, P5, P1 div 6, |P2 - P1|, then P3, P4, P5, P1, P2, P3, P4, P5,
/// P1 at steps 6..14, step - 14 beyond. A rank below 1 becomes 2; a rank
/// above a becomes 1 when P3 is 1 or 2, else a (the last free neighbour).
int ChooseNeighbourRank(int a, int step);

/// GraphMatrix := a spanning tree of TreeVertexCount vertices of the grid of
/// the given columns and rows (cell x, y is vertex (rows - y) columns + x),
/// grown by walks from the variant's parameters; with TreeBaseFlag set the
/// tree's edges are added to a copy of WorkMatrixA. With draw = 1 each edge
/// is drawn as it is added (the points must hold the grid, DrawGridTree).
/// The whole matrix starts clean, so nothing of an earlier graph is left
/// beyond the tree's vertices.
void MakeRandomTree(int draw, int columns, int rows);

/// Points 1..rows*columns := the grid, vertex (i - 1) columns + j at
/// (j 100/columns, i 100/rows); then "\Blue{", the joints of vertices
/// 1..TreeVertexCount, "}" and every vertex number beside its joint. Opens no
/// picture.
void DrawGridTree(int rows, int columns);

/// The decimal digits of the tree code of GraphMatrix[1..n] rooted at root:
/// a depth-first walk, children in increasing number, writes 1 for every
/// edge walked away from the root and 0 for every edge walked back, and the
/// bits are read as one binary number: the path 1-2-3 rooted at 1 is 1100,
/// "12". Only the root's component is walked.
std::string TreeCodeDigits(int n, int root);
/// Into the first answer file: " & " and TreeCodeDigits right-aligned in 18
/// characters (wider when longer), no line end.
void TreeDecimalCode(int n, int root);
/// What a statement asking for the decimal code says after naming the root,
/// so that the code is one: the order in which the walk takes the children.
inline constexpr const char* kChildOrderText =
    ", обходя потомков каждой вершины в порядке возрастания их номеров.";

/// WorkMatrixC := the distance matrix of the connected graph GraphMatrix[1..n]
/// (WorkMatrixA and WorkMatrixB are scratch); TreeRadius, TreeDiameter,
/// TreeCentre and TreeCentreCount from the eccentricities. Writes nothing. A
/// graph that is not connected is a RunError.
void TreeDistanceAnswers(int n);
/// The same for any graph: false, with WorkMatrixC partly marked and the
/// results untouched, when GraphMatrix[1..n] is not connected.
bool FindGraphDistances(int n);

/// The number of edges of the undirected 0/1 matrix m[1..n].
int CountEdges(int n, const IntMatrix64& m);
/// The number of members of s.
int CountVertexSet(const VertexSet& s);
/// Over the neighbours of v in m (columns 1..64), the least number of
/// vertices that v's other neighbours reach without passing through v; 200
/// when v has no neighbour. For a tree of n vertices: n - 1 minus the largest
/// branch at v, 0 for a leaf.
int MinBranchWeight(const IntMatrix64& m, int v);
