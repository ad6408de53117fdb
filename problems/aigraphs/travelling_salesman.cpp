// Travelling salesman on a wheel ("Графы" tab, problem 21).
#include "problems/aigraphs/travelling_salesman.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "figures/arcs.h"
#include "figures/geometry.h"
#include "figures/intmatrix.h"
#include "figures/primitives.h"
#include "problems/aigraphs/ring_digraph.h"
#include "problems/mechmat/variant_params.h"
#include "shell/error.h"
#include "shell/numeric.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/writers.h"

namespace {

constexpr int kVertices = 6;
constexpr int kHub = 6;
constexpr int kCycles = 10;
// The cost of a cycle that the one-way links forbid: above every real cost.
constexpr int kForbidden = 120;
constexpr char kLetters[] = "abcdfg";

// The five ways to route through the hub, each in both directions.
constexpr WheelCycle kCyclesTable[kCycles] = {
    {1, 5, 4, 3, 6, 2}, {1, 5, 4, 6, 3, 2}, {1, 5, 6, 4, 3, 2}, {1, 6, 5, 4, 3, 2},
    {1, 2, 3, 4, 6, 5}, {1, 2, 3, 6, 4, 5}, {1, 2, 6, 3, 4, 5}, {1, 6, 2, 3, 4, 5},
    {1, 5, 4, 3, 2, 6}, {1, 2, 3, 4, 5, 6},
};

// The patterns (1..5) that forbid each cycle, none marked 0.
constexpr int kForbiddenBy[kCycles][2] = {
    {4, 5}, {0, 0}, {3, 5}, {2, 4}, {2, 4}, {4, 5}, {0, 0}, {0, 0}, {0, 0}, {3, 5},
};

void CheckCycleIndex(int i) {
  if (i < 1 || i > kCycles) throw RunError("Номер цикла вне 1..10: " + std::to_string(i));
}

// The links of pattern p, each direction taking the next weight of the
// parameters: P2, P3, ..., P7, P1, P2, ...
class LinkWeights {
 public:
  void TwoWay(int u, int v) {
    OneWay(u, v);
    OneWay(v, u);
  }
  void OneWay(int u, int v) {
    ++count_;
    GraphMatrix[u][v] = params_[static_cast<std::size_t>(count_ % 7 + 1)];
  }

 private:
  const ParamArray params_ = CurrentParamArray();
  int count_ = 0;
};

void SetLinks(int pattern) {
  LinkWeights w;
  switch (pattern) {
    case 1:
      for (int k = 1; k <= 5; ++k) w.TwoWay(k, kHub);
      break;
    case 2:
      for (int k = 1; k <= 4; ++k) w.TwoWay(k, kHub);
      w.OneWay(5, kHub);
      break;
    case 3:
      for (int k = 1; k <= 4; ++k) w.TwoWay(k, kHub);
      w.OneWay(kHub, 5);
      break;
    case 4:
      w.TwoWay(1, kHub);
      w.TwoWay(2, kHub);
      w.OneWay(kHub, 3);
      w.TwoWay(4, kHub);
      w.OneWay(5, kHub);
      break;
    case 5:
      w.TwoWay(1, kHub);
      w.TwoWay(2, kHub);
      w.TwoWay(4, kHub);
      w.OneWay(kHub, 3);
      w.OneWay(kHub, 5);
      break;
    default:
      throw RunError("Образец колеса вне 1..5: " + std::to_string(pattern));
  }
  for (int k = 1; k <= 5; ++k) w.TwoWay(k, k % 5 + 1);
}

int CycleCost(const WheelCycle& c) {
  int cost = 0;
  for (std::size_t k = 0; k < c.size(); ++k) cost += GraphMatrix[c[k]][c[(k + 1) % c.size()]];
  return cost;
}

std::string CycleName(const WheelCycle& c) {
  std::string name;
  for (const int v : c) name += kLetters[v - 1];
  return name;
}

// Each weight on the right of its arrow, clear of it whatever the
// direction of the link (the blue one of a two-way link on the other side).
void DrawOneWayLink(int u, int v) {
  PutArcWeight(u, v, 0, GraphMatrix[u][v]);
  DrawDirectedEdge2(u, v, 5, 0);
}

void DrawTwoWayLink(int u, int v) {
  DrawDirectedEdge2(u, v, 5, 2);
  PutArcWeight(u, v, 2, GraphMatrix[u][v]);
  TexWrite("\\Blue{");
  PutArcWeight(v, u, 2, GraphMatrix[v][u]);
  DrawDirectedEdge2(v, u, 5, 2);
  TexWrite("}");
}

}  // namespace

const WheelCycle& PreparedWheelCycle(int i) {
  CheckCycleIndex(i);
  return kCyclesTable[i - 1];
}

bool WheelCycleAllowed(int i, int p) {
  CheckCycleIndex(i);
  return kForbiddenBy[i - 1][0] != p && kForbiddenBy[i - 1][1] != p;
}

void Graphs21Head() {
  HingeGap = 5;
  PlaceRingVertices(5, 45);
  PointX[kHub] = 45;
  PointY[kHub] = 45;
  VariantBoxWidth = 185;
  WriteRingsBox("vrsinss", kVertices, [](int v) {
    PutLabel("$" + std::string(1, kLetters[v - 1]) + "$", PointX[v] - 2, PointY[v] - 2);
  });
  TexWrite("Найти кратчайший гамильтонов цикл и его длину.\\par\\noindent ");
  OpenAnswerTable(6);
  TexWriteAns("\\No & Длина & Цикл");
  EndAnswerRow();
}

void Graphs21Variant() {
  ArrowSize = 5;
  ClearMatrix(GraphMatrix, kVertices);
  const int pattern = static_cast<int>(VariantParam7);
  SetLinks(pattern);

  int costs[kCycles];
  int best = kForbidden;
  for (int i = 1; i <= kCycles; ++i) {
    costs[i - 1] = WheelCycleAllowed(i, pattern) ? CycleCost(kCyclesTable[i - 1]) : kForbidden;
    best = std::min(best, costs[i - 1]);
  }
  // Every cycle of the least length: the statement asks for none in particular.
  std::string cycles;
  for (int i = 1; i <= kCycles; ++i) {
    if (costs[i - 1] == best) cycles += (cycles.empty() ? "" : "; ") + CycleName(kCyclesTable[i - 1]);
  }
  TexTextNumAns("", " & ", FirstVariantNo + VariantIndex - 1);
  TexTextNumAns("", " & ", best);
  TexWriteLnAns(cycles);

  // The lowest ring and the weight under its link reach below the
  // circle of vertices' bottom.
  BeginPicture(100, 108, -20, -8);
  PutBox("vrsinss", 0, 0);
  SetLineWidth(5);
  for (int u = 1; u <= kVertices; ++u) {
    for (int v = u; v <= kVertices; ++v) {
      if (GraphMatrix[u][v] > 0 && GraphMatrix[v][u] > 0) {
        DrawTwoWayLink(u, v);
      } else if (GraphMatrix[u][v] > 0) {
        DrawOneWayLink(u, v);
      } else if (GraphMatrix[v][u] > 0) {
        DrawOneWayLink(v, u);
      }
    }
  }
  SetLineWidth(5);
  EndPicture();
  HingeGap = 1.5;
}
