// Radius and diameter of a random graph ("Графы" tab, problem 3).
#include "problems/aigraphs/graph_radius_diameter.h"

#include "figures/intmatrix.h"
#include "problems/aigraphs/random_graph.h"
#include "problems/aigraphs/tree_kit.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/writers.h"

namespace {

constexpr int kVertices = 7;

int Degree(int v, int n) {
  int d = 0;
  for (int j = 1; j <= n; ++j) d += GraphMatrix[v][j];
  return d;
}

// A vertex the generator left alone is joined to vertex 1 (vertex 1 to 2).
void JoinIsolatedVertices(int n) {
  for (int i = 1; i <= n; ++i) {
    if (Degree(i, n) != 0) continue;
    const int to = i == 1 ? 2 : 1;
    GraphMatrix[i][to] = 1;
    GraphMatrix[to][i] = 1;
  }
}

void WriteGraphInvariants(int n) {
  // Distances from boolean powers: walk counts of the higher powers of a
  // disconnected graph would overflow, and only reachability matters.
  const bool connected = FindGraphDistances(n);
  MatrixProduct(GraphMatrix, GraphMatrix, n, WorkMatrixB);
  MatrixProduct(WorkMatrixB, GraphMatrix, n, WorkMatrixB);
  int closedRoutes = 0;  // each triangle six times
  for (int i = 1; i <= n; ++i) closedRoutes += WorkMatrixB[i][i];
  TexTextNumAns("& ", " ", closedRoutes);

  if (connected) {
    TexTextNum2LnAns(" & ", " & ", " & ", TreeRadius, TreeDiameter);
    for (int k = 1; k <= TreeCentreCount; ++k) {
      TexTextNumAns(" ", k < TreeCentreCount ? "," : "", TreeCentre[k]);
    }
    TexTextNumAns("&", "", SpanningTreeCount(GraphMatrix, n));
  } else {
    // A graph in pieces is no problem of radius and diameter: a new set
    // draws it again, and a stored one gets the key of what holds.
    DrawRejected = true;
    TexWriteAns(" & \\multicolumn{3}{l|}{не определены (граф несвязный)} & 0");
  }

  int odd = 0;
  for (int v = 1; v <= n; ++v) odd += Degree(v, n) % 2;
  // The degrees alone do not make a chain: the edges must also hold
  // together, and with no vertex left isolated that is the whole graph.
  TexWriteAns(connected && (odd == 0 || odd == 2) ? "& Есть" : "& Нет");
}

void Graphs03Body(int n) {
  ClearMatrix(WorkMatrixB, n);
  ClearMatrix(WorkMatrixA, n);
  MakeRandomGraph(n);
  JoinIsolatedVertices(n);
  WriteGraphInvariants(n);
  DrawGraphOnCircle(GraphMatrix, n, VariantParam1, 24);
}

}  // namespace

void Graphs03Head() {
  VariantBoxWidth = 100;
  TexWrite(
      R"( Найти  число циклических маршрутов длины 3 ($n_3$), радиус $r$ и  диаметр $d$ графа. Указать центр. Найти число остовов графа $n_*$. Есть ли в графе эйлерова цепь?\\\noindent)");
  OpenAnswerTable(7);
  TexWriteLnAns(NamedAssignmentsMode
                    ? R"(\No & $n_3$ & $r$ & $d$& Центр & $n_*$ & Эйлерова цепь \\\hline)"
                    : R"(\No & $n_3$ & $r$ & $d$& Центр & $n_*$ & Эйлерова цепь\\\hline)");
}

void Graphs03Variant() {
  TexWriteLn("\\par");
  TexTextNumAns("", "", FirstVariantNo + VariantIndex - 1);
  Graphs03Body(kVertices);
  TexWriteLn("\\vskip3mm");
}
