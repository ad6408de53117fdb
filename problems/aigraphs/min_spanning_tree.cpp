// Minimum spanning tree of a weighted wheel ("Графы" tab, problem 1).
#include "problems/aigraphs/min_spanning_tree.h"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "figures/bars.h"
#include "figures/intmatrix.h"
#include "figures/primitives.h"
#include "problems/aigraphs/random_graph.h"
#include "shell/bounded.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/writers.h"

namespace {

int Graphs1VertexCount = 7;
int Graphs1EdgeCount = 12;

struct Edge {
  int u, v;
};

// Spokes 1..6 of hub 7, the rim 7..12, and at level 3 the half-wheel about
// vertex 1: its rim 6-8-9-10-2 (13..16) and its spokes 17..19.
constexpr Edge kEdgeTable[] = {
    {7, 1}, {7, 2}, {7, 3}, {7, 4}, {7, 5},  {7, 6},  {1, 2}, {2, 3}, {3, 4},  {4, 5},
    {5, 6}, {1, 6}, {6, 8}, {8, 9}, {9, 10}, {2, 10}, {1, 8}, {1, 9}, {1, 10},
};
const CheckedArray<Edge, 1, 19> kEdges = [] {
  CheckedArray<Edge, 1, 19> edges;
  for (long e = 1; e <= 19; ++e) edges[e] = kEdgeTable[e - 1];
  return edges;
}();

using Weights = CheckedArray<int, 1, 19>;
using WeightMatrix = CheckedArray2<int, 1, 10, 1, 10>;

constexpr double kHubX = 40, kHubY = 40;
constexpr double kDegree = std::numbers::pi / 180;

int PrintedVariantNo() { return FirstVariantNo + VariantIndex - 1; }

void PlaceVertices() {
  PointX[7] = kHubX;
  PointY[7] = kHubY;
  for (int k = 1; k <= 6; ++k) {
    PointX[k] = kHubX + 40 * std::cos((k - 1) * 60 * kDegree);
    PointY[k] = kHubY + 40 * std::sin((k - 1) * 60 * kDegree);
  }
  if (Graphs1VertexCount == 10) {
    for (int k = 8; k <= 10; ++k) {
      PointX[k] = PointX[1] + 40 * std::cos((k - 9) * 60 * kDegree);
      PointY[k] = PointY[1] + 40 * std::sin((k - 9) * 60 * kDegree);
    }
  }
}

// One spoke and one rim edge are always missing; up to two edges get the
// small weights P6 and P7, which may tie with others.
Weights MakeEdgeWeights() {
  Weights w;
  for (int e = 1; e <= 19; ++e) w[e] = 0;
  for (int e = 1; e <= Graphs1EdgeCount; ++e) w[e] = VariantParam5 + e;
  const int wrap = Graphs1VertexCount - 1;
  int a = VariantParam1 + VariantParam3;
  if (a > wrap) a -= wrap;
  int b = VariantParam2 + VariantParam4;
  if (b > wrap) b -= wrap;
  w[a] = VariantParam6;
  w[b + 6] = VariantParam7;
  w[VariantParam1] = 0;
  w[VariantParam2 + 6] = 0;
  return w;
}

void AddWeightedEdge(int e, const Weights& w, IntMatrix64& adjacency) {
  if (w[e] == 0) return;
  const Edge& edge = kEdges[e];
  DrawBarBetweenHinges(edge.u, edge.v);
  adjacency[edge.u][edge.v] = 1;
  adjacency[edge.v][edge.u] = 1;
}

void DrawWeightedGraph(const Weights& w, IntMatrix64& adjacency) {
  std::vector<int> order{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
  if (Graphs1VertexCount == 10) order.insert(order.end(), {17, 18, 19, 14, 15, 13, 16});
  order.push_back(12);
  for (int e : order) AddWeightedEdge(e, w, adjacency);
  TexWrite("\\Red{");
  for (int k = 1; k <= Graphs1VertexCount; ++k) DrawJoint(k);
  TexWriteLn("}%");  // the weights' colour follows: a space here would shift them
}

void PutEdgeWeight(double x, double y, int weight) {
  if (weight != 0) PutNumber(x, y, weight);
}

// A weight at the given distance from centre point c in the direction of
// `degrees`, moved by (dx, dy).
void PutWeightAround(int c, double distance, double degrees, double dx, double dy, int weight) {
  PutEdgeWeight(PointX[c] + distance * std::cos(degrees * kDegree) + dx,
                PointY[c] + distance * std::sin(degrees * kDegree) + dy, weight);
}

void PutEdgeWeights(const Weights& w) {
  for (int i = 1; i <= 6; ++i) PutWeightAround(7, 40, (i - 1) * 60 + 30, -3, -2, w[i + 6]);
  for (int e = 1; e <= 6; ++e) {
    const bool sideways = e == 2 || e == 5;
    PutWeightAround(7, 20, (e - 1) * 60, sideways ? 2 : 0, sideways ? 0 : 2, w[e]);
  }
  if (Graphs1VertexCount != 10) return;
  PutWeightAround(1, 20, -60, 0, 2, w[17]);
  PutWeightAround(1, 20, 0, 0, 2, w[18]);
  PutEdgeWeight(PointX[1] + 16, PointY[1] + 20, w[19]);
  const double middles[4] = {270, 330, 30, 90};  // edges 13..16 seen from vertex 1
  for (int e = 13; e <= 16; ++e) PutWeightAround(1, 40, middles[e - 13], -3, -2, w[e]);
}

void MirrorWeightMatrix(WeightMatrix& m) {
  for (int i = 1; i <= 10; ++i) {
    for (int j = i + 1; j <= 10; ++j) m[j][i] = m[i][j];
  }
}

// Prim's tree from vertex 1; among equal weights the edge met first (earlier
// tree vertex, then lower vertex number) is taken.
void PrimSpanningTree(const Weights& w) {
  WeightMatrix m;
  for (int i = 1; i <= 10; ++i) {
    for (int j = 1; j <= 10; ++j) m[i][j] = 0;
  }
  for (int i = 1; i <= 6; ++i) m[i][7] = w[i];
  for (int i = 1; i <= 5; ++i) m[i][i + 1] = w[i + 6];
  m[1][6] = w[12];
  if (Graphs1VertexCount == 10) {
    m[1][8] = w[17];
    m[1][9] = w[18];
    m[1][10] = w[19];
    m[8][9] = w[14];
    m[9][10] = w[15];
    m[6][8] = w[13];
    m[2][10] = w[16];
  }
  MirrorWeightMatrix(m);

  std::vector<int> tree;
  int cur = 1, total = 0;
  for (int t = 1; t <= Graphs1VertexCount - 1; ++t) {
    tree.push_back(cur);
    int best = 100;
    for (int u : tree) {
      for (int j = 1; j <= Graphs1VertexCount; ++j) {
        if (m[u][j] != 0 && m[u][j] < best) {
          best = m[u][j];
          cur = j;
        }
      }
    }
    for (int u : tree) {
      m[u][cur] = 0;
      m[cur][u] = 0;
    }
    total += best;
    TexTextNumAns(t == 1 ? "" : ",", "", best);
  }
  TexTextNumAns(" & ", "", total);
}

}  // namespace

void Graphs01Head() {
  Graphs1VertexCount = Level == 3 ? 10 : 7;
  Graphs1EdgeCount = Level == 3 ? 19 : 12;
  VariantBoxWidth = 120;
  OpenAnswerTable(4);
  // The tree's edges by their weights in the order the tree takes them,
  // its weight and, on the smaller graph, the number of spanning trees.
  TexWriteLnAns(Level == 3 ? R"(\No & Веса ребер остова &$\Sigma$ \\\hline)"
                           : R"(\No & Веса ребер остова &$\Sigma$& $n_o$ \\\hline)");
  TexWriteLn(Level == 3 ? R"( Дан взвешенный граф. Найти остов графа минимального веса и его вес $\Sigma$.\\)"
                        : R"( Дан взвешенный граф. Найти остов графа минимального веса, его вес $\Sigma$ )"
                          R"(и число $n_o$ остовов графа.\\)");
}

void Graphs01Variant() {
  IntMatrix64 adjacency;
  ClearMatrix(adjacency, Graphs1VertexCount);
  PlaceVertices();
  TexTextNumAns("", " & ", PrintedVariantNo());
  const Weights w = MakeEdgeWeights();

  TexWriteLn("\\par");
  BeginPicture(100, 100, -20, -10);
  SetLineWidth(8);
  DrawWeightedGraph(w, adjacency);
  TexWrite("\\Blue{");
  PutEdgeWeights(w);
  TexWriteLn("}%");
  EndPicture();

  PrimSpanningTree(w);
  if (Graphs1VertexCount != 10) TexTextNumAns("&", "", SpanningTreeCount(adjacency, Graphs1VertexCount));
}
