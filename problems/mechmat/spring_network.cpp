// One-dimensional finite elements: a network of springs on five nodes
// ("Механика материалов" tab, problem 39).
#include "problems/mechmat/spring_network.h"

#include <cmath>
#include <string>
#include <vector>

#include "figures/geometry.h"
#include "figures/hatching.h"
#include "figures/primitives.h"
#include "figures/solver.h"
#include "figures/vectors.h"
#include "problems/statics/statics_helpers.h"
#include "shell/numeric.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

namespace {

using Stiffness = std::array<std::array<int, 6>, 6>;

// One spring: its nodes, the number of its stiffness, the offset of its line
// from node a's ordinate, and which node numbers stand beside it.
struct Spring {
  int a, b, e;
  double offset;
  bool number_a, number_b;
};

// A force arrow: the force (1 F, 2 P, 3 Q), its node, where it starts and
// how long it is, and its label offset.
struct Load {
  int force, node;
  double dx, y, len, ox, oy;
};

// A connecting bar at abscissa of node `node` from y1 to y2.
struct Bar {
  int node;
  double y1, y2;
};

struct Layout {
  std::array<double, 6> x;  // nodes 1..5
  double y0;                // picture origin
  std::vector<Spring> springs;
  std::vector<Load> loads;
  std::vector<Bar> bars;
  std::vector<int> dots;  // ordinates of the small dot at node 5
  int listed;             // k1..k_listed are given
  double wall_y, wall_len;
};

const Layout kLayouts[9] = {
    {},
    {{0, 0, 80, 160, 160, 160},
     -30,
     {{2, 3, 2, -24, false, true}, {2, 4, 3, 0, false, true}, {2, 5, 4, 24, false, true}},
     {{1, 3, 0, -24, 20, 18, 3}, {2, 4, 0, 0, 20, 18, 3}, {3, 5, 0, 24, 20, 18, 3}},
     {{2, -24, 24}},
     {},
     4,
     -24,
     48},
    {{0, 0, 60, 120, 180, 180},
     -44,
     {{1, 2, 1, 0, true, true},
      {2, 5, 2, 10, false, true},
      {2, 3, 3, -10, false, true},
      {3, 5, 4, -10, false, false},
      {3, 4, 5, -34, false, true}},
     {{1, 4, 0, -34, 20, 18, 3}, {2, 5, 0, 0, 20, 18, 3}},
     {{2, -10, 10}, {5, -10, 10}, {3, -34, -10}},
     {},
     5,
     -24,
     48},
    {{0, 0, 55, 110, 165, 220},
     -44,
     {{1, 2, 1, 20, true, false},
      {1, 2, 2, -20, false, true},
      {2, 3, 3, 0, false, true},
      {3, 4, 4, 0, false, true},
      {4, 5, 5, 0, false, true}},
     {{1, 2, -18, 0, 18, 4, 3}, {2, 5, 0, 0, 18, 14, 3}},
     {{2, -20, 20}},
     {},
     5,
     -24,
     48},
    {{0, 0, 60, 120, 180, 120},
     -44,
     {{1, 3, 1, 20, true, false},
      {1, 2, 2, 0, false, true},
      {2, 3, 3, 0, false, true},
      {2, 5, 4, -24, false, true},
      {3, 4, 5, 12, false, true},
      {5, 4, 6, -24, false, false}},
     {{1, 4, 0, -5, 20, 18, 3}},
     {{3, 0, 20}, {2, 0, -24}, {4, -24, 12}},
     {},
     6,
     -24,
     48},
    // Node 5 halfway along the lower chain: at node 4's abscissa, the spring
    // from 5 to 4 would have no length and lie over both loads.
    {{0, 0, 60, 120, 180, 90},
     -44,
     {{1, 2, 1, 12, true, false},
      {2, 3, 2, 12, true, false},
      {3, 4, 3, 12, true, false},
      {1, 5, 4, -12, false, true},
      {5, 4, 5, -12, false, true}},
     {{1, 4, 0, 0, 20, 20, 3}, {2, 5, 0, -20, 20, 20, -9}},
     {{5, -12, -20}, {4, -12, 12}},
     {-20},
     5,
     -24,
     48},
    {{0, 0, 60, 120, 180, 60},
     -44,
     {{1, 2, 2, 0, false, true},
      {2, 3, 3, 0, false, true},
      {1, 3, 1, 20, true, false},
      {1, 5, 4, -23, false, true},
      {3, 4, 5, 0, false, false},
      {5, 4, 6, -23, false, true}},
     {{2, 4, 0, -9, 20, 18, 3}, {1, 3, 0, 20, 20, 18, 3}},
     {{3, 0, 20}, {4, -23, 0}},
     {},
     6,
     -26,
     48},
    {{0, 0, 60, 120, 180, 60},
     -44,
     {{1, 2, 2, 0, false, true},
      {2, 3, 3, 0, false, true},
      {3, 4, 4, 0, false, true},
      {1, 3, 1, 20, true, false},
      {1, 5, 5, -24, false, true},
      {5, 3, 6, -24, false, false}},
     {{3, 5, -16, -12, 16, 9, 3}, {2, 4, 0, 0, 20, 18, 3}, {1, 3, 0, 20, 20, 18, 3}},
     {{3, -24, 20}, {5, -24, -12}},
     {-12},
     6,
     -26,
     50},
    {{0, 0, 60, 120, 180, 120},
     -44,
     {{1, 2, 3, 0, true, false},
      {2, 3, 4, 0, true, false},
      {1, 3, 1, 20, false, false},
      {3, 4, 2, 20, true, true},
      {1, 2, 5, -23, false, false},
      {2, 5, 6, -23, false, true}},
     {{1, 3, 0, 0, 20, 18, 3}, {2, 4, 0, 20, 20, 18, 3}, {3, 5, 0, -23, 20, 18, 3}},
     {{3, 0, 20}, {2, -23, 0}},
     {},
     6,
     -26,
     48},
};

constexpr const char* kForceNames[4] = {"", "F", "P", "Q"};

int PrintedVariantNo() { return FirstVariantNo + VariantIndex - 1; }

void AddToStiffness(Stiffness& k, int a, int b, int value) {
  k[a][a] += value;
  k[b][b] += value;
  k[a][b] -= value;
  k[b][a] -= value;
}

// Draws spring e between nodes a and b and adds its stiffness to K.
void AddSpringElement(Stiffness& stiffness, const SpringNetwork& net, int a, int b, int e,
                      double offset, bool number_a, bool number_b) {
  const double xs = MidX(a, b) - 24, ys = PointY[a] + offset;
  PutBox("Pruzina", xs, ys);
  DrawLine(PointX[a], ys, xs + 4, ys);
  DrawLine(PointX[b], ys, xs + 40, ys);
  DrawSmallDot(PointX[a], ys);
  DrawSmallDot(PointX[b], ys);
  PutBlueLabel("$k_" + std::to_string(e) + "$", xs + 22, ys + 8);
  AddToStiffness(stiffness, a, b, net.k[e]);
  if (number_a) PutNumber(PointX[a] + 2, ys + 2, a);
  if (number_b) PutNumber(PointX[b] - 5, ys + 2, b);
}

void SetNodePoints(int layout) {
  ClearPoints(6);
  for (int n = 1; n <= 5; ++n) PointX[n] = kLayouts[layout].x[n];
  // Layout 1 fans its three springs out from node 2.
  if (layout == 1) {
    PointY[3] = -24;
    PointY[5] = 24;
  }
}

// Signed force at each node 1..5.
std::array<double, 6> NodeForces(const SpringNetwork& net) {
  std::array<double, 6> f{};
  for (const Load& load : kLayouts[net.layout].loads) f[load.node] += net.f[load.force];
  return f;
}

void DrawNetwork(const SpringNetwork& net, Stiffness& stiffness) {
  const Layout& l = kLayouts[net.layout];
  BeginPicture(130, 84, -5, l.y0);
  SetNodePoints(net.layout);
  // The leads, bars and springs' lines take this width, whatever an earlier
  // figure left.
  SetLineWidth(5);
  auto spring = [&](const Spring& s) {
    AddSpringElement(stiffness, net, s.a, s.b, s.e, s.offset, s.number_a, s.number_b);
  };
  // Layout 1 hangs three springs on node 2 before the spring from the wall.
  for (const Spring& s : l.springs) spring(s);
  for (const Load& load : l.loads) {
    // Unless a layout states another ordinate, an arrow starts at its node.
    const double y = load.y != 0 ? load.y : PointY[load.node];
    DrawForceArrow(1, 0, std::string("$") + kForceNames[load.force] + "$", net.f[load.force],
                   PointX[load.node] + load.dx, y, load.len, load.ox, load.oy);
  }
  for (const Bar& bar : l.bars) DrawLine(PointX[bar.node], bar.y1, PointX[bar.node], bar.y2);
  for (double y : l.dots) DrawSmallDot(PointX[5], y);
  if (net.layout == 1) spring({1, 2, 1, 0, true, true});
  SetLineWidth(1);
  PutHatchLR(-1, 0, l.wall_y, l.wall_len);
  EndPicture();
}

void WriteData(const SpringNetwork& net) {
  const Layout& l = kLayouts[net.layout];
  TexWrite("\\par ");
  for (int i = 1; i <= l.listed; ++i) TexTextNum2Ln("$k_", "=", "$, ", i, net.k[i]);
  std::vector<int> forces;
  for (int force = 1; force <= 3; ++force) {
    for (const Load& load : l.loads) {
      if (load.force == force) forces.push_back(force);
    }
  }
  if (net.layout == 1) TexWrite("\\par ");
  const char* later = net.layout <= 3 ? "$" : net.layout == 5 ? " $" : "     $";
  for (std::size_t i = 0; i < forces.size(); ++i) {
    const char* prefix = net.layout == 1 ? "$" : i == 0 ? "\\par $" : later;
    const char* end = i + 1 < forces.size() ? "$, " : "$. ";
    TexTextNumLn(std::string(prefix) + kForceNames[forces[i]] + "=", end,
                 std::abs(net.f[forces[i]]));
  }
}

// K·u = f with u1 = 0: the columns of u2..u5 and the wall's force on node 1.
SpringSolution SolveStiffness(const Stiffness& stiffness, const SpringNetwork& net) {
  SpringSolution s;
  s.stiffness = stiffness;
  ClearLinearSystem(5);
  const std::array<double, 6> f = NodeForces(net);
  for (int r = 1; r <= 5; ++r) {
    SolverRhs[r][1] = f[r];
    for (int c = 1; c <= 4; ++c) SolverMatrix[r][c] = stiffness[r][c + 1];
  }
  SolverMatrix[1][5] = 1;
  if (TrySolveLinearSystem(5, 1) != SolveStatus::kSolved) return s;
  s.solved = true;
  for (int i = 2; i <= 5; ++i) s.u[i] = ZeroIfTiny(SolverRhs[i - 1][1]);
  return s;
}

}  // namespace

SpringNetwork SpringNetworkFromParams(const ParamArray& p) {
  SpringNetwork net;
  net.layout = p[1];
  BinaryDigits a, b, c;
  ToBinaryDigits(static_cast<byte>(p[2]), a);
  ToBinaryDigits(static_cast<byte>(p[3]), b);
  ToBinaryDigits(static_cast<byte>(p[4]), c);
  for (int i = 1; i <= 6; ++i) net.k[i] = a[i] + b[i] + c[i] + 1;
  if (net.k[2] == net.k[1]) net.k[1] += 2;
  if (net.k[2] == net.k[3]) net.k[3] += 1;
  for (int i = 1; i <= 3; ++i) {
    net.f[i] = p[4 + i] - 5;
    if (net.f[i] == 0) net.f[i] = 5 + i;
  }
  if (std::abs(net.f[1]) == std::abs(net.f[2])) net.f[2] = 6;
  for (int i = 1; i <= 3; ++i) net.f[i] *= 10;
  return net;
}

SpringSolution SolveSpringNetwork(const SpringNetwork& net) {
  Stiffness stiffness{};
  const Layout& l = kLayouts[net.layout];
  for (const Spring& spring : l.springs) {
    AddToStiffness(stiffness, spring.a, spring.b, net.k[spring.e]);
  }
  if (net.layout == 1) AddToStiffness(stiffness, 1, 2, net.k[1]);
  return SolveStiffness(stiffness, net);
}

void MechMat39Head() {
  FigureHeight = 55;
  VariantBoxWidth = 200;
  OpenAnswerTable(6);
  TexWriteAns("\\No\\ru ");
  for (int i = 2; i <= 5; ++i) TexTextNumAns("& $u_", "$", i);
  TexWriteAns("\\\\\\hline");
  TexWriteLn(
      "Определить перемещения  узлов $u_i$, $i=2,...,5$. Даны безразмерные жесткости $k$ и "
      "силы ($F=ku$). Перемещения и силы положительны вправо.\\vskip2mm\\noindent ");
}

void MechMat39Variant() { WriteSpringNetworkVariant(SpringNetworkFromParams(CurrentParamArray())); }

SpringSolution WriteSpringNetworkVariant(const SpringNetwork& net) {
  Stiffness drawn{};
  DrawNetwork(net, drawn);
  WriteData(net);
  const SpringSolution s = SolveStiffness(drawn, net);
  TexWrite("\\par ");
  TexTextNumAns("", "", PrintedVariantNo());
  if (!s.solved) {
    // A node that no spring holds: the variant says so and the run goes on.
    TexWrite("*************");
    for (int i = 0; i < 4; ++i) TexWriteAns("&  ---  ");
    return s;
  }
  // To the two decimals printed: the short form would round 3.0097 to "3".
  for (int i = 2; i <= 5; ++i) TexWriteAns("&$" + FmtReal2Exact(s.u[i]) + "$ ");
  return s;
}
