// Problem 21 of the "Динамика" tab: the support reactions of the seven-link
// bar system, from the equilibrium of each bar.
#include "problems/kinematics/seven_link_reactions.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "figures/solver.h"
#include "shell/error.h"
#include "shell/numeric.h"
#include "shell/state.h"

namespace {

constexpr int A = kSevenA, B = kSevenB, C = kSevenC, D = kSevenD, E = kSevenE, F = kSevenF,
              G = kSevenG, H = kSevenH, O = kSevenO, N = kSevenN, K = kSevenK;

// A straight uniform bar from one end to the other and every hinge on it.
struct Bar {
  int from, to;
  std::vector<int> hinges;
};

std::vector<Bar> BarsOf(int scheme) {
  const bool lever = scheme <= 3 || (scheme >= 6 && scheme <= 8);
  const bool upper = scheme <= 5;  // G above F, else between F and E
  std::vector<Bar> bars = {{A, C, {A, B, C}}, {O, A, {O, A}}};
  if (lever) {
    bars.push_back(upper ? Bar{B, F, {B, N, F}} : Bar{B, N, {B, F, N}});
    bars.push_back({C, D, {C, D}});
  } else {
    bars.push_back(upper ? Bar{B, F, {B, D, F}} : Bar{B, D, {B, F, D}});
    bars.push_back({C, N, {C, N}});
  }
  bars.push_back(upper ? Bar{E, G, {E, F, G}} : Bar{F, E, {F, G, E}});
  bars.push_back({G, K, {G, K}});
  bars.push_back({E, H, {E, H}});
  return bars;
}

// One unknown force component at a hinge, along x or y.
struct Unknown {
  int point;
  bool alongX;
  int reaction;  // its SevenLinkReaction, or -1 for an inner hinge
};

}  // namespace

SevenLinkReactions SolveSevenLinkReactions(const SevenLinkSetup& s) {
  SevenLinkReactions r;
  r.dFixed = s.p[2] == 2;
  const std::vector<Bar> bars = BarsOf(s.scheme);

  std::vector<Unknown> unknowns = {{O, true, kXO},  {O, false, kYO}, {N, true, kXN},
                                   {N, false, kYN}, {K, true, kXK},  {K, false, kYK}};
  if (r.dFixed) unknowns.push_back({D, true, kXD});
  unknowns.push_back({D, false, kYD});
  if (!r.dFixed) unknowns.push_back({H, true, kXH});
  unknowns.push_back({H, false, kYH});
  for (int p : {A, B, C, E, F, G}) {
    unknowns.push_back({p, true, -1});
    unknowns.push_back({p, false, -1});
  }
  const int n = static_cast<int>(unknowns.size());  // 21: three equations a bar

  // Rows 3b+1..3b+3 of bar b: ΣX = 0, ΣY = its weight, and the moments about
  // its middle, where the weight acts.
  ClearLinearSystem(static_cast<std::uint8_t>(n));
  std::vector<bool> met(unknowns.size());
  for (std::size_t b = 0; b < bars.size(); ++b) {
    const Bar& bar = bars[b];
    const double mx = (PointX[bar.from] + PointX[bar.to]) / 2;
    const double my = (PointY[bar.from] + PointY[bar.to]) / 2;
    const double length =
        Hypot(PointX[bar.to] - PointX[bar.from], PointY[bar.to] - PointY[bar.from]);
    r.weight += length;
    const int row = 3 * static_cast<int>(b) + 1;
    SolverRhs[row + 1][1] = length;
    for (int k = 0; k < n; ++k) {
      const Unknown& u = unknowns[static_cast<std::size_t>(k)];
      if (std::find(bar.hinges.begin(), bar.hinges.end(), u.point) == bar.hinges.end()) continue;
      // An inner hinge acts on the first of its two bars as it stands, on
      // the second reversed.
      const double sign = met[static_cast<std::size_t>(k)] ? -1 : 1;
      met[static_cast<std::size_t>(k)] = true;
      if (u.alongX) {
        SolverMatrix[row][k + 1] += sign;
        SolverMatrix[row + 2][k + 1] -= sign * (PointY[u.point] - my);
      } else {
        SolverMatrix[row + 1][k + 1] += sign;
        SolverMatrix[row + 2][k + 1] += sign * (PointX[u.point] - mx);
      }
    }
  }
  if (TrySolveLinearSystem(static_cast<std::uint8_t>(n), 1) == SolveStatus::kSingular) {
    throw RunError("Шарнирно-стержневая система мгновенно изменяема: реакции опор не определяются");
  }
  double largest = 0;
  for (int k = 0; k < n; ++k) {
    const Unknown& u = unknowns[static_cast<std::size_t>(k)];
    if (u.reaction < 0) continue;
    r.value[static_cast<std::size_t>(u.reaction)] = SolverRhs[k + 1][1];
    largest = std::max(largest, std::abs(SolverRhs[k + 1][1]));
  }
  if (!(largest <= kSevenLinkReactionBound * r.weight)) {
    throw RunError(
        "Шарнирно-стержневая система близка к мгновенно изменяемой: реакции опор больше "
        "десяти весов стержней");
  }
  return r;
}
