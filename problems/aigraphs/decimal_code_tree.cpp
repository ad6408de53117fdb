// Tree for the decimal code ("Графы" tab, problem 19).
#include "problems/aigraphs/decimal_code_tree.h"

#include <cmath>
#include <numbers>
#include <string>

#include "figures/bars.h"
#include "figures/intmatrix.h"
#include "figures/numstate.h"
#include "figures/primitives.h"
#include "problems/aigraphs/random_graph.h"
#include "problems/aigraphs/tree_kit.h"
#include "problems/mechmat/variant_params.h"
#include "shell/error.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/writers.h"

namespace {

int PrintedVariantNo() { return FirstVariantNo + VariantIndex - 1; }

// The hexagon's radius about the centre (kHub, kHub), the hubs' distance to
// their outer points, and the rings' diameter.
constexpr double kHub = 36, kBranch = 18, kRing = 13;

// The outer point j (1..3) of hub a (2..7).
int Outer(int a, int j) { return 3 * (a - 2) + 7 + j; }

// Hub numbers taken around the hexagon: 8 is hub 2 again.
int Hub(int x) { return x < 8 ? x : x - 6; }

void AddEdge(int u, int v) { GraphMatrix[u][v] = 1; }

// The three edges joining hub a to its outer points by branch type 1..7;
// 0 stands for the hub, j for its outer point j.
constexpr int kBranchTypes[8][3][2] = {
    {},
    {{0, 1}, {0, 2}, {0, 3}},
    {{0, 1}, {0, 2}, {2, 3}},
    {{0, 1}, {0, 3}, {2, 3}},
    {{0, 2}, {0, 3}, {1, 2}},
    {{0, 1}, {0, 3}, {1, 2}},
    {{0, 2}, {1, 2}, {2, 3}},
    {{0, 1}, {1, 2}, {2, 3}},
};

void SetBranch(int a, int type) {
  if (type < 1 || type > 7) throw RunError("Нет ветви вида " + std::to_string(type));
  auto vertex = [a](int end) { return end == 0 ? a : Outer(a, end); };
  for (const auto& edge : kBranchTypes[type]) AddEdge(vertex(edge[0]), vertex(edge[1]));
}

// Hub patterns 4..7: the centre joined to hubs s+2..s+k, a path on from s+k.
void SetHubStar(int k) {
  const int s = VariantParam3 / 2;
  for (int c = 2; c <= k; ++c) AddEdge(1, Hub(s + c));
  for (int c = k; c <= 6; ++c) AddEdge(Hub(s + c), Hub(s + c + 1));
}

void SetHubPattern() {
  const int r = VariantParam4 / 2;
  switch (VariantParam2) {
    case 1:
      AddEdge(1, Hub(r + 2)), AddEdge(1, Hub(r + 3)), AddEdge(1, Hub(r + 4));
      AddEdge(1, Hub(r + 6)), AddEdge(Hub(r + 5), Hub(r + 6)), AddEdge(Hub(r + 6), Hub(r + 7));
      break;
    case 2:
      AddEdge(1, Hub(r + 6)), AddEdge(Hub(r + 5), Hub(r + 6)), AddEdge(Hub(r + 6), Hub(r + 7));
      AddEdge(1, Hub(r + 3)), AddEdge(Hub(r + 2), Hub(r + 3)), AddEdge(Hub(r + 3), Hub(r + 4));
      break;
    case 3:
      AddEdge(1, 3), AddEdge(1, 5), AddEdge(1, 7), AddEdge(2, 3), AddEdge(4, 5), AddEdge(6, 7);
      break;
    default:
      SetHubStar(VariantParam1 + 1);
      break;
  }
}

}  // namespace

void Graphs19Head() {
  // Rings of 13 hold two-digit numbers; the layout is spread to match, the
  // closest points 18 apart.
  HingeGap = kRing / 2;
  PointX[1] = kHub;
  PointY[1] = kHub;
  for (int a = 2; a <= 7; ++a) {
    PointX[a] = kHub * std::cos(a * std::numbers::pi / 3) + kHub;
    PointY[a] = kHub * std::sin(a * std::numbers::pi / 3) + kHub;
    for (int j = 1; j <= 3; ++j) {
      const double angle = (a + j - 2) * std::numbers::pi / 3;
      PointX[Outer(a, j)] = PointX[a] + kBranch * std::cos(angle);
      PointY[Outer(a, j)] = PointY[a] + kBranch * std::sin(angle);
    }
  }
  VariantBoxWidth = 185;
  BeginSbox("vrsins");
  for (int k = 1; k <= 25; ++k) DrawCircle(PointX[k], PointY[k], kRing);
  TexWrite("\\Red{");
  for (int k = 1; k <= 25; ++k)
    PutAt(RingLabel("\\scriptsize " + std::to_string(k)), PointX[k], PointY[k]);
  TexWriteLn("}%");
  EndSboxPic();
  // The key's code is rooted at the centre, vertex 1: the statement says so.
  TexWrite(std::string("Найти десятичную кодировку дерева с корнем в вершине 1") + kChildOrderText +
           R"(\par\noindent )");
  OpenAnswerTable(6);
  TexWriteAns("\\No & Десятичная кодировка");
  EndAnswerRow();
}

void Graphs19Variant() {
  ClearMatrix(GraphMatrix, 64);
  // Hub a takes the branch type of parameter a.
  const ParamArray types = CurrentParamArray();
  for (int a = 2; a <= 7; ++a) SetBranch(a, types[static_cast<std::size_t>(a)]);
  SetHubPattern();
  for (int i = 1; i <= 25; ++i) {
    for (int j = 1; j <= 25; ++j) {
      if (GraphMatrix[i][j] == 1) GraphMatrix[j][i] = 1;
    }
  }

  BeginPicture(125, 118, -27, -22);
  PutBox("vrsins", 0, 0);
  SetLineWidth(7);
  TexWrite("\\Blue{");
  for (int u = 1; u <= 25; ++u) {
    for (int v = u + 1; v <= 25; ++v) {
      if (GraphMatrix[u][v] == 1) DrawBarBetweenHinges(u, v);
    }
  }
  TexWriteLn("}%");
  EndPicture();
  TexWriteLn("\\par");

  // The statement asks for the code: the centre, vertex 1, is its root.
  TexTextNumAns(" ", "", PrintedVariantNo());
  TreeDecimalCode(25, 1);
}
