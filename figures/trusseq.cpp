#include "figures/trusseq.h"

#include <cmath>
#include <string>
#include <vector>

#include "figures/solver.h"
#include "figures/trussstate.h"
#include "shell/error.h"
#include "shell/state.h"

namespace {

// One unknown: a member from node a to node b along (dx, dy), or a support
// reaction (a negative: no first node) acting at node b.
struct Member {
  int a;
  int b;
  double dx;
  double dy;
};

// A member of zero length has no direction: the description is broken.
double CheckedLength(double dx, double dy, int m) {
  const double len = std::sqrt(dx * dx + dy * dy);
  if (!(len > 0)) throw RunError("Ферма: стержень " + std::to_string(m) + " нулевой длины");
  return len;
}

double Length(const Member& e, int m) { return CheckedLength(e.dx, e.dy, m); }

// Assembly shared by the posts and the triangular trusses: -d/L at the
// first node, +d/L at the second, the loads on the right.
SolveStatus AssembleAndTrySolve(const std::vector<Member>& members, int loaded) {
  const auto order = static_cast<std::uint8_t>(members.size());
  ClearLinearSystem(order);
  for (int m = 1; m <= order; ++m) {
    const Member& e = members[static_cast<std::size_t>(m - 1)];
    const double len = Length(e, m);
    if (e.a >= 0) {
      SolverMatrix[2 * e.a - 1][m] = -e.dx / len;
      SolverMatrix[2 * e.a][m] = -e.dy / len;
    }
    if (e.b >= 0) {
      SolverMatrix[2 * e.b - 1][m] = e.dx / len;
      SolverMatrix[2 * e.b][m] = e.dy / len;
    }
  }
  for (int i = 1; i <= loaded; ++i) {
    const int j = LoadedNodes[i];
    SolverRhs[2 * j - 1][1] = NodeLoad[j].X;
    SolverRhs[2 * j][1] = NodeLoad[j].Y;
  }
  return TrySolveLinearSystem(order, 1);
}

// A mechanism ends the run as the shared solver's own singular case does.
void RequireSolved(SolveStatus status, std::size_t order) {
  if (status == SolveStatus::kSingular) {
    throw RunError("Система линейных уравнений вырождена (порядок " + std::to_string(order) + ")");
  }
}

void AssembleAndSolve(const std::vector<Member>& members, int loaded) {
  RequireSolved(AssembleAndTrySolve(members, loaded), members.size());
}

}  // namespace

SolveStatus TryBuildTrussEquations(int b, std::uint8_t k) {
  const int n = 4 * (b + 1);
  std::vector<Member> members;
  auto w = [](int s) { return TrussPanelWidth[s]; };
  auto h = [](int s) { return TrussNodeHeight[s]; };
  for (int s = 1; s <= b; ++s) members.push_back({s, s + 1, w(s), 0});
  for (int s = 1; s <= b + 1; ++s) members.push_back({s, s + b + 1, 0, h(s)});
  for (int s = 1; s <= b; ++s) members.push_back({s + b + 1, s + b + 2, w(s), h(s + 1) - h(s)});
  for (int s = 1; s <= b; ++s) {
    if (TrussDiagBits[s] == 0) {
      members.push_back({s + b + 1, s + 1, w(s), -h(s)});
    } else {
      members.push_back({s + b + 2, s, -w(s), -h(s + 1)});
    }
  }
  // First nodes that match no node: the reactions act at their second node.
  members.push_back({-(n / 2) - 1, TrussSupportB, -1, 0});
  members.push_back({-(n / 2) - 2, TrussSupportB, 0, -1});
  members.push_back({-(n / 2) - 3, TrussSupportA, 0, -1});

  MatrixOrder = static_cast<byte>(n);
  for (int m = 1; m <= n; ++m)
    TrussBarLength[m] = Length(members[static_cast<std::size_t>(m - 1)], m);
  return AssembleAndTrySolve(members, k);
}

void BuildTrussEquations(int b, std::uint8_t k) {
  RequireSolved(TryBuildTrussEquations(b, k), static_cast<std::size_t>(4 * (b + 1)));
}

void BuildTrussEquations14() {
  MatrixOrder = 14;
  std::vector<Member> members;
  auto w = [](int i) { return TrussPanelWidth[i]; };
  auto y = [](int i) { return static_cast<double>(TrussNodeY[i]); };
  for (int i = 1; i <= 3; ++i) members.push_back({i, i + 1, 1, 0});
  for (int i = 1; i <= 3; ++i) {
    members.push_back({i + 4, i, -w(i) / 2, -y(i)});
    members.push_back({i + 4, i + 1, w(i) / 2, -y(i)});
  }
  for (int i = 1; i <= 2; ++i)
    members.push_back({i + 4, i + 5, (w(i) + w(i + 1)) / 2, y(i + 1) - y(i)});
  members.push_back({-8, TrussSupportB, -1, 0});
  members.push_back({-9, TrussSupportB, 0, -1});
  members.push_back({-10, TrussSupportA, -TrussSupportDirY, -TrussSupportDirX});
  AssembleAndSolve(members, 3);
}

void BuildTrussEquations4(std::uint8_t a, std::int32_t ex, std::int32_t ey, std::uint8_t c,
                          std::uint8_t n, std::int32_t px, std::int32_t py) {
  PointX[5] = PointX[c] - 1;
  PointY[5] = PointY[c];
  PointX[6] = PointX[c];
  PointY[6] = PointY[c] - 1;
  PointX[7] = PointX[a] - ex;
  PointY[7] = PointY[a] - ey;
  const int ends[8][2] = {{1, 2}, {2, 3}, {3, 4}, {1, 3}, {2, 4}, {c, 5}, {c, 6}, {a, 7}};

  ClearLinearSystem(8);
  for (int m = 1; m <= 8; ++m) {
    const int from = ends[m - 1][0];
    const int to = ends[m - 1][1];
    const double dx = PointX[to] - PointX[from];
    const double dy = PointY[to] - PointY[from];
    const double len = CheckedLength(dx, dy, m);
    TrussBarLength4[m] = len;
    SolverMatrix[2 * from - 1][m] = dx / len;
    SolverMatrix[2 * from][m] = dy / len;
    // The ground points 5..7 own no equations.
    if (m <= 5) {
      SolverMatrix[2 * to - 1][m] = -dx / len;
      SolverMatrix[2 * to][m] = -dy / len;
    }
  }
  SolverRhs[2 * n - 1][1] = px;
  SolverRhs[2 * n][1] = py;
  SolveLinearSystem(8, 1);
}
