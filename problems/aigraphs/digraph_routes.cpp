// Routes of length 3 in a small digraph ("Графы" tab, problem 4).
#include "problems/aigraphs/digraph_routes.h"

#include <cmath>
#include <string>

#include "figures/intmatrix.h"
#include "figures/primitives.h"
#include "figures/vectors.h"
#include "shell/error.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

namespace {

constexpr int kVertices = 5;

struct TableArc {
  int from, to;
};

// Entries k and k + 9 are the two directions of one vertex pair; the pair
// 1-5 is not among them.
constexpr TableArc kArcTable[19] = {
    {0, 0},  //
    {1, 2}, {1, 3}, {1, 4}, {2, 3}, {2, 4}, {2, 5}, {3, 4}, {3, 5}, {4, 5},
    {2, 1}, {3, 1}, {4, 1}, {3, 2}, {4, 2}, {5, 2}, {4, 3}, {5, 3}, {5, 4},
};

// The digraph and the marks of the pairs already chosen.
struct RouteDigraph {
  IntMatrix64 arcs;
  bool taken[19] = {};
};

// From table index a on (18 wraps to 1), the first arc of a pair not yet
// chosen joins the digraph, and both directions of its pair are marked.
void AddTableArc(RouteDigraph& g, int a) {
  if (a < 1 || a > 18) throw RunError("Номер дуги орграфа вне 1..18: " + std::to_string(a));
  int k = a;
  while (g.taken[k]) k = k == 18 ? 1 : k + 1;
  g.taken[k] = true;
  g.taken[k <= 9 ? k + 9 : k - 9] = true;
  g.arcs[kArcTable[k].from][kArcTable[k].to] = 1;
}

int CountRoutes3(const IntMatrix64& d) {
  IntMatrix64 cube;
  MatrixProduct(d, d, kVertices, cube);
  MatrixProduct(d, cube, kVertices, cube);
  int sum = 0;
  for (int i = 1; i <= kVertices; ++i) {
    for (int j = 1; j <= kVertices; ++j) sum += cube[i][j];
  }
  return sum;
}

// Arrows along the grid directions of the vertex layout: a short one (35)
// between neighbours, a long one (75) between 4 and 5, the only pair two
// steps apart.
void DrawDigraphArcs(const IntMatrix64& d) {
  for (int i = 1; i <= kVertices; ++i) {
    for (int j = 1; j <= kVertices; ++j) {
      if (d[i][j] != 1) continue;
      const int dx = static_cast<int>(Round((PointX[j] - PointX[i]) / 40));
      const int dy = static_cast<int>(Round((PointY[j] - PointY[i]) / 40));
      if (i + j == 9) {
        DrawVector(dx, dy, PointX[i] + dx, PointY[i] + dy, 75);
      } else {
        DrawVector(dx, dy, PointX[i] + 2 * dx, PointY[i] + 2 * dy, 35);
      }
    }
  }
}

void SetVertexPoints() {
  constexpr double kX[] = {0, 0, 40, 40, 0, 80}, kY[] = {0, 40, 40, 0, 0, 40};
  for (int k = 1; k <= kVertices; ++k) {
    PointX[k] = kX[k];
    PointY[k] = kY[k];
  }
}

}  // namespace

void Graphs04Head() {
  VariantBoxWidth = 125;
  OpenAnswerTable(2);
  TexWriteAns("\\No & Число маршрутов длины 3");
  EndAnswerRow();
  TexWrite(R"( Сколько в графе маршрутов длины 3?\\\noindent)");
}

void Graphs04Variant() {
  SetVertexPoints();
  TexWrite("\\par");
  TexTextNumAns("", " ", FirstVariantNo + VariantIndex - 1);

  RouteDigraph g;
  ClearMatrix(g.arcs, kVertices);
  for (const int a : {VariantParam1, VariantParam2, VariantParam3, VariantParam4, VariantParam5,
                      VariantParam1, VariantParam3, VariantParam5}) {
    AddTableArc(g, a);
  }
  TexTextNumAns(" &", " ", CountRoutes3(g.arcs));

  BeginPicture(100, 75, -20, -15);
  TexWriteLn("{\\thicklines");
  DrawDigraphArcs(g.arcs);
  TexWriteLn("}%");
  for (int k = 1; k <= 4; ++k) DrawJoint(k);
  // Every arc at 5 joins it to 2, 3 or 4 (the pair 1-5 is not in the table).
  if (g.arcs[5][2] + g.arcs[5][3] + g.arcs[5][4] + g.arcs[2][5] + g.arcs[3][5] + g.arcs[4][5] > 0) {
    DrawJoint(5);
  }
  TexWrite("\\Red{");
  PutAt("1", PointX[1] - 2, PointY[1] + 3);
  PutAt("2", PointX[2] - 2, PointY[2] + 3);
  PutAt("5", PointX[5], PointY[5] + 3);
  PutAt("4", PointX[4] - 2, PointY[4] - 10);
  PutAt("3", PointX[3] - 2, PointY[3] - 10);
  TexWrite("}");
  EndPicture();
}
