// Shortest path in a weighted grid digraph ("Графы" tab, problem 2).
#include "problems/aigraphs/shortest_path_digraph.h"

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "figures/geometry.h"
#include "figures/intmatrix.h"
#include "figures/primitives.h"
#include "figures/vectors.h"
#include "problems/aigraphs/random_graph.h"
#include "shell/error.h"
#include "shell/numeric.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/writers.h"

namespace {

// Graphs02Head sets both values from Level and Graphs02Variant reads them, so the head must run
// before the variants of its level.
int Graphs2Columns = 2;
int Graphs2VertexCount = 6;

// Vertices reach up to 15 (the 3 x 5 grid); the route table names some of
// them on smaller grids too.
constexpr int kLastVertex = 15;
// Spacing of neighbouring vertices. DrawArcVector's length 35 is this step less 5 at either end,
// so the two must change together.
constexpr double kStep = 45;

// The vertex in column c and row r (row 1 lowest).
int Vertex(int c, int r) { return 3 * (c - 1) + r; }

// Numbers run up each column: vertex 5 is column 2, row 2, at (45, 45). Only the columns in use
// are placed, so vertices beyond them have no position from here.
void PlaceGridVertices() {
  for (int c = 1; c <= Graphs2Columns; ++c) {
    for (int r = 1; r <= 3; ++r) {
      PointX[Vertex(c, r)] = kStep * (c - 1);
      PointY[Vertex(c, r)] = kStep * (r - 1);
    }
  }
}

BinaryDigits DigitsOf(int x) {
  BinaryDigits d;
  ToBinaryDigits(static_cast<byte>(x), d);
  return d;
}

// The route of weight-1 arcs planted by P1 through the first columns; e are
// the digits that also set the inner columns.
void PlantRoute(IntMatrix64& w, const BinaryDigits& e) {
  struct Arc {
    int u, v, weight;
  };
  // The routes name vertices up to 12 whatever the grid size. On a smaller grid the extra entries
  // are written to the matrix but not used, because the drawing and the search stop at n.
  std::vector<Arc> route;
  const int p1 = VariantParam1;
  if (p1 <= 8) {
    route = {{1, 2, e[1] + 1}, {2, 3, e[2] + 1}, {3, 6, 1}, {6, 5, 1},  {5, 4, 1},
             {4, 7, 1},        {7, 8, e[2] + 1}, {8, 9, 1}, {9, 11, 1}, {11, 12, 1}};
  } else if (p1 <= 16) {
    route = {{1, 4, 1}, {4, 2, 1}, {2, 3, 1},        {3, 5, 1},
             {5, 7, 1}, {7, 8, 1}, {8, 6, e[2] + 1}, {6, 9, e[1] + 1}};
  } else if (p1 <= 24) {
    route = {{1, 5, 1}, {5, 3, 1}, {3, 6, 1},         {6, 9, 1},          {9, 8, 1},
             {8, 4, 1}, {12, 9, e[1] + 9}, {11, 9, e[3] + 1}, {8, 11, e[2] + 9}, {8, 5, 1}};
  } else {
    route = {{1, 4, 1},          {4, 7, 1},           {7, 8, 1},
             {8, 5, 1},          {8, 11, e[2] + 9},   {10, 8, e[2] + 1},
             {8, 12, 3 * e[2] + 10}, {11, 7, 1},      {7, 10, 4 * e[3] + 7}};
  }
  // Each call also clears the opposite arc, so the route overrides the grid: in the first route 6
  // -> 5 removes an earlier 5 -> 6.
  for (const Arc& a : route) SetArc(w, a.u, a.v, a.weight, 1);
}

// Gives the number of grid steps, -1, 0 or 1 between neighbours; rounding absorbs any
// floating-point error in the coordinates.
int Direction(double from, double to) { return static_cast<int>(std::nearbyint((to - from) / kStep)); }

// The arrow starts and ends 5 units from the vertex centres, outside the rings.
void DrawArcVector(int u, int v) {
  const int dx = Direction(PointX[u], PointX[v]);
  const int dy = Direction(PointY[u], PointY[v]);
  DrawVector(dx, dy, PointX[u] + 5 * dx, PointY[u] + 5 * dy, 35);
}

// The weight beside the middle of its arc: diagonals keep their labels
// apart where a rising and a falling diagonal cross.
void PutArcWeight(const IntMatrix64& w, int u, int v) {
  const int dx = Direction(PointX[u], PointX[v]);
  const int dy = Direction(PointY[u], PointY[v]);
  int ox = 0, oy = 0;
  // Crossing diagonals share a midpoint. In the lowest left square it is (22.5, 22.5), and the
  // offsets put the rising arc's weight at (23.5, 29.5) and the falling one's at (34.5, 11.5).
  if (dx * dy == 1) ox = 1, oy = 7;
  if (dx * dy == -1) ox = 12, oy = -11;
  if (dy == 0) oy = 2;
  if (dx == 0) ox = 3;
  LabelDX = ox;
  LabelDY = oy;
  TexWrite("\\Blue{");
  PutNumber(MidX(u, v) + ox, MidY(u, v) + oy, w[u][v]);
  TexWrite("}");
}

void DrawArcs(const IntMatrix64& w, int n) {
  for (int u = 1; u <= n; ++u) {
    for (int v = 1; v <= n; ++v) {
      if (w[u][v] == kNoArc) continue;
      DrawArcVector(u, v);
      PutArcWeight(w, u, v);
    }
  }
}

}  // namespace

void SetArc(IntMatrix64& w, int u, int v, int weight, int dir) {
  // Both entries of the pair are written, so at most one direction remains and a later call
  // replaces an earlier one. A dir other than 0 or 1 changes nothing.
  if (dir == 1) {
    w[u][v] = weight;
    w[v][u] = kNoArc;
  } else if (dir == 0) {
    w[u][v] = kNoArc;
    w[v][u] = weight;
  }
}

// The steps run from general to particular: a later SetArc on the same pair wins, so moving one
// changes the graph and its answer.
void BuildGridDigraph(int columns, IntMatrix64& w) {
  const int d = columns;
  const BinaryDigits b1 = DigitsOf(VariantParam1), b2 = DigitsOf(VariantParam2),
                     b3 = DigitsOf(VariantParam3), b4 = DigitsOf(VariantParam4),
                     b5 = DigitsOf(VariantParam5);
  // Integer division drops the half: P1 = 5 and P2 = 8 give 6 + 2 = 8. The same digits go to
  // PlantRoute.
  const BinaryDigits e = DigitsOf((VariantParam1 + VariantParam2) / 2 + 2);
  // Clears all 15 vertices even for a small grid, since the fixed arcs below name vertices beyond
  // it.
  for (int u = 1; u <= kLastVertex; ++u) {
    for (int v = 1; v <= kLastVertex; ++v) w[u][v] = kNoArc;
  }
  for (int c = 1; c <= d - 1; ++c) {
    SetArc(w, Vertex(c, 1), Vertex(c + 1, 1), b2[c] + 4, 1);
    SetArc(w, Vertex(c, 3), Vertex(c + 1, 3), b2[c] + 4, 1);
  }
  // Replaces the bottom-row arc just set between 1 and 4, raising its weight from 4 or 5 to 5 or
  // 7.
  SetArc(w, 1, 4, 2 * b2[1] + 5, 1);
  SetArc(w, 1, 2, b1[1] + 6, 1);
  SetArc(w, 2, 3, b1[2] + 1, 1);
  SetArc(w, Vertex(d, 1), Vertex(d, 2), 2 * b1[3] + 2, 1);
  SetArc(w, Vertex(d, 2), Vertex(d, 3), b1[4] + 3, 1);
  for (int r = 1; r <= 2; ++r) {
    for (int c = 1; c <= d - 1; ++c) SetArc(w, Vertex(c, r), Vertex(c + 1, r + 1), b3[c] + r + 6, 1);
  }
  for (int r = 1; r <= 2; ++r) {
    for (int c = 1; c <= d - 1; ++c) {
      const int t = b4[c + r];
      // One digit sets both direction and weight: 1 gives the falling arc with weight 2, 0 the
      // reverse arc with weight 1.
      SetArc(w, Vertex(c, r + 1), Vertex(c + 1, r), t + 1, t);
    }
  }
  for (int c = 1; c <= d - 1; ++c) SetArc(w, Vertex(c, 2), Vertex(c + 1, 2), b5[c] + 4, 1);
  for (int r = 1; r <= 2; ++r) {
    for (int c = 1; c <= d - 2; ++c) {
      // Verticals of the inner columns only, so a two-column grid gets none here. Digit 1 points
      // up with weight 6, digit 0 down with weight 5.
      SetArc(w, Vertex(c + 1, r), Vertex(c + 1, r + 1), e[c + r] + 5, e[c + r]);
    }
  }
  SetArc(w, 1, 5, 2 * e[1] + 7, 1);
  // Overrides the falling diagonal between columns 3 and 4: weight 1 either way, with e[3]
  // choosing the direction.
  SetArc(w, 9, 11, 1, e[3]);
  SetArc(w, 11, 12, e[2] + 1, 1);
  // Comes after the grid arcs, which would otherwise overwrite the cheap route.
  PlantRoute(w, e);
  SetArc(w, 12, 15, 3 * e[2] + 7, 1);
}

namespace {

// "1,5,3,6" for {1, 5, 3, 6}.
std::string JoinedNumbers(const std::vector<int>& v) {
  std::string s;
  for (int x : v) s += (s.empty() ? "" : ",") + std::to_string(x);
  return s;
}

}  // namespace

void DijkstraPath(IntMatrix64 w, int source, int target, int n) {
  // The label arrays have room for vertices 1 to 15 only.
  if (n > kLastVertex) throw RunError("Кратчайший путь ищется не более чем на 15 вершинах");
  std::array<int, kLastVertex + 1> dist{}, pred{};
  std::array<bool, kLastVertex + 1> fixed{};
  std::vector<int> order;
  // kNoArc doubles as the label of a vertex not reached yet.
  for (int v = 1; v <= n; ++v) dist[v] = kNoArc;
  fixed[source] = true;
  dist[source] = 0;
  int cur = source;
  while (!fixed[target]) {
    for (int f = 1; f <= n; ++f) {
      // Absent arcs need no separate test: kNoArc plus a non-negative label is never below a
      // label, as labels start at kNoArc and only fall. The strict comparison keeps the first of
      // equal paths.
      if (!fixed[f] && w[cur][f] + dist[cur] < dist[f]) {
        dist[f] = w[cur][f] + dist[cur];
        pred[f] = cur;
      }
    }
    int next = 0;
    for (int v = 1; v <= n; ++v) {
      // Scanning upwards with a strict comparison gives a tie to the smaller number, the rule
      // printed in the statement.
      if (!fixed[v] && dist[v] < kNoArc && (next == 0 || dist[v] < dist[next])) next = v;
    }
    // Nothing left within reach: the target cannot be reached (the loop
    // would otherwise never end).
    if (next == 0) {
      throw RunError("Вершина " + std::to_string(target) + " недостижима из вершины " +
                     std::to_string(source));
    }
    cur = next;
    fixed[cur] = true;
    // The source is fixed before the loop and so is not listed; the target, when different, is the
    // last entry.
    order.push_back(cur);
  }
  // The path from the source on, its length, then the vertices in the order
  // their labels became permanent.
  std::vector<int> path;
  // Follows the predecessors back from the target, inserting at the front to get travel order. If
  // source and target coincide, the path is that one vertex with length 0.
  for (int v = target; v != source; v = pred[v]) path.insert(path.begin(), v);
  path.insert(path.begin(), source);
  TexWriteAns(" & " + JoinedNumbers(path));
  TexTextNumAns("& ", "", dist[target]);
  TexWriteAns("& " + JoinedNumbers(order));
}

void Graphs02Head() {
  // Levels 2, 3 and 4 give 9, 12 and 15 vertices; any other level gives 6.
  Graphs2Columns = Level == 2 ? 3 : Level == 3 ? 4 : Level == 4 ? 5 : 2;
  Graphs2VertexCount = 3 * Graphs2Columns;
  VariantBoxWidth = 200;
  // Needed before the rings are saved, and the variants' arcs use the same points later.
  PlaceGridVertices();
  BeginSbox("grf");
  TexWrite("\\Red{");
  for (int k = 1; k <= Graphs2VertexCount; ++k) {
    DrawRingAtPoint(k);
    // A two-digit number in the smaller type, centred: set as the others it
    // crosses its ring of 10.
    if (k < 10) {
      PutNumber(PointX[k] - 3, PointY[k] - 3, k);
    } else {
      PutAt(RingLabel("\\tiny " + std::to_string(k)), PointX[k], PointY[k]);
    }
  }
  TexWrite("}");
  EndSboxPic();
  OpenAnswerTable(4);
  TexWriteAns("\\No & Путь & Длина & Порядок пометки");
  EndAnswerRow();
  TexWrite(R"( Дан орграф. Найти кратчайший путь от вершины $\bigcirc$\hspace{-4mm} {1}\ \ к вершине $\bigcirc$\hspace{-4mm} {\scriptsize )" +
           std::to_string(Graphs2VertexCount) +
           R"(}\ \ и его длину алгоритмом Дейкстры. Указать порядок, в котором вершины получают )"
           R"(постоянные метки. Метка вершины заменяется только строго меньшей, так что из )"
           R"(равных путей берется найденный первым; из вершин с равными метками постоянную )"
           R"(метку первой получает вершина с меньшим номером.\par\noindent)");
}

void Graphs02Variant() {
  const int n = Graphs2VertexCount;
  IntMatrix64 w;
  BuildGridDigraph(Graphs2Columns, w);
  TexTextNumAns("", " ", FirstVariantNo + VariantIndex - 1);
  // Writes the path, length and order cells, so it must follow the variant number. The target is
  // the last vertex, the top right corner named in the statement.
  DijkstraPath(w, 1, n, n);

  BeginPicture(90, 120, -10, -15);
  TexWriteLn("{\\thicklines");
  DrawArcs(w, n);
  TexWriteLn("}");
  // Placed at the origin so that the saved rings line up with the arcs, which are drawn in the
  // same coordinates.
  PutBox("grf", 0, 0);
  EndPicture();
}
