// The network flow of the graph problems and the network problem's answer
// row (declared in figures/intmatrix.h).
#include <array>
#include <string>

#include "figures/intmatrix.h"
#include "shell/error.h"
#include "shell/state.h"
#include "shell/texout/writers.h"

namespace {

constexpr int kMaxVertices = 16;
// Every augmentation starts from this bound, so capacities stay below it.
constexpr int kCapacityBound = 100;
// A greedy search that takes this many steps is given up.
constexpr int kSearchStepLimit = 78;
// The residual phase stops after this many passes.
constexpr int kResidualPassLimit = 150;

using Marks = std::array<bool, kMaxVertices + 1>;
using Path = std::array<int, kMaxVertices + 2>;

void RequireNetwork(int n, const IntMatrix64& cap, const IntMatrix64& arc) {
  if (n < 2 || n > kMaxVertices) {
    throw RunError("Поток в сети: число вершин " + std::to_string(n) + " вне 2.." +
                   std::to_string(kMaxVertices));
  }
  for (int i = 1; i <= n; ++i) {
    for (int j = 1; j <= n; ++j) {
      if (arc[i][j] == 1 && (cap[i][j] < 0 || cap[i][j] >= kCapacityBound)) {
        throw RunError("Поток в сети: пропускная способность дуги " + std::to_string(i) + "-" +
                       std::to_string(j) + " вне 0..99");
      }
    }
  }
}

// Phase 1: depth-first searches along the arcs not yet saturated, lowest
// successor first, each path filled to its smallest spare capacity.
void AugmentGreedyPaths(int n, const IntMatrix64& cap, const IntMatrix64& arc, IntMatrix64& flow) {
  IntMatrix64 work = arc;
  std::array<std::array<int, kMaxVertices + 1>, kMaxVertices + 1> next{};
  std::array<int, kMaxVertices + 1> nextCount{};
  for (int v = 1; v <= n; ++v) {
    for (int w = 1; w <= n; ++w) {
      if (arc[v][w] == 1) next[v][++nextCount[v]] = w;
    }
  }
  Marks blocked{};
  Marks visited{};
  Path path{};
  while (!blocked[1]) {
    visited.fill(false);
    int steps = 0;
    int p = 1;
    int v = 1;
    int k = 1;
    path[1] = 1;
    while (true) {
      ++steps;
      if (steps == kSearchStepLimit || v == n) break;
      if (k > nextCount[v]) {
        blocked[v] = true;
        visited.fill(false);
        p = 1;
        v = 1;
        k = 1;
        continue;
      }
      const int w = next[v][k];
      if (work[v][w] == 1 && !blocked[w] && !visited[w]) {
        visited[w] = true;
        path[++p] = w;
        v = w;
        k = 1;
      } else {
        ++k;
      }
    }
    if (v != n) {
      // A search given up on its way must not move flow along a path that
      // ends short of the sink (the flow would leak there); the residual
      // phase finishes the job. Given up at the source, it made progress by
      // blocking vertices and the searches go on.
      if (p > 1) return;
      continue;
    }
    int m = kCapacityBound;
    for (int i = 1; i < p; ++i) {
      const int spare = cap[path[i]][path[i + 1]] - flow[path[i]][path[i + 1]];
      if (spare < m) m = spare;
    }
    for (int i = 1; i < p; ++i) {
      const int a = path[i];
      const int b = path[i + 1];
      if (cap[a][b] - flow[a][b] == m) work[a][b] = 0;
      flow[a][b] += m;
    }
  }
}

// Phase 2: augmenting paths of the residual network, the highest admissible
// vertex first; dead ends are blocked for the rest of the phase. Returns the
// number of augmentations.
int AugmentResidualPaths(int n, const IntMatrix64& cap, const IntMatrix64& arc, IntMatrix64& flow) {
  Marks blocked{};
  Marks visited{};
  Path path{};
  // Whether the step into path[p] runs along an arc (else against one): with
  // arcs both ways between two vertices the arc alone does not tell.
  std::array<bool, kMaxVertices + 2> along{};
  int passes = 0;
  int augmented = 0;
  while (!blocked[1]) {
    if (++passes > kResidualPassLimit) break;
    int p = 1;
    bool reached = false;
    while (!reached) {
      int v = 1;
      p = 1;
      visited.fill(false);
      path[1] = 1;
      while (true) {
        int taken = 0;
        bool takenAlong = false;
        for (int u = 2; u <= n; ++u) {
          if (blocked[u] || visited[u]) continue;
          const bool forward = arc[v][u] == 1 && flow[v][u] != cap[v][u];
          const bool backward = arc[u][v] == 1 && flow[u][v] != 0;
          if (forward || backward) {
            taken = u;
            takenAlong = forward;
          }
        }
        if (taken != 0) {
          visited[v] = true;
        } else {
          blocked[v] = true;
        }
        ++p;
        if (blocked[1]) return augmented;
        if (taken == 0) break;  // back to the source
        path[p] = taken;
        along[p] = takenAlong;
        if (taken == n) {
          reached = true;
          break;
        }
        v = taken;
      }
    }
    int m = kCapacityBound;
    for (int i = 1; i < p; ++i) {
      const int a = path[i];
      const int b = path[i + 1];
      const int t = along[i + 1] ? cap[a][b] - flow[a][b] : flow[b][a];
      if (t < m) m = t;
    }
    for (int i = 1; i < p; ++i) {
      const int a = path[i];
      const int b = path[i + 1];
      if (along[i + 1]) {
        flow[a][b] += m;
      } else {
        flow[b][a] -= m;
      }
    }
    ++augmented;
  }
  return augmented;
}

// Adds one term to a sum that the answer row holds in a byte.
int AddToByteSum(int sum, int term) {
  sum += term;
  if (sum < 0 || sum > 255) throw RunError("Сумма в строке ответа сети вне 0..255");
  return sum;
}

}  // namespace

void FindPathsInGraph(int n, IntMatrix64 cap, IntMatrix64 arc, IntMatrix64& flow) {
  RequireNetwork(n, cap, arc);
  ClearMatrix(flow, n);
  AugmentGreedyPaths(n, cap, arc, flow);
  AugmentResidualPaths(n, cap, arc, flow);
  // A vertex blocked early in the residual phase stays blocked even when a
  // later augmentation opens a way through it, so the phase can stop short
  // of the maximum. Fresh phases finish the job; where the flow is already
  // maximal they find no path and change nothing.
  while (AugmentResidualPaths(n, cap, arc, flow) > 0) {
  }
}

void WriteSumsRowAns(const IntMatrix64& cap, const IntMatrix64& flow) {
  int flowValue = 0;
  for (int i = 1; i <= 14; ++i) flowValue = AddToByteSum(flowValue, flow[i][14]);
  int sourceCap = 0;
  for (int j = 2; j <= 5; ++j) sourceCap = AddToByteSum(sourceCap, cap[1][j]);
  int sinkCap = 0;
  for (int i = 10; i <= 13; ++i) sinkCap = AddToByteSum(sinkCap, cap[i][14]);
  TexTextNumLnAns(" ", " ", FirstVariantNo + VariantIndex - 1);
  TexTextNumLnAns("&", " ", flowValue);
  TexTextNumLnAns("&", "  ", sourceCap);
  TexTextNumLnAns("&", "  ", sinkCap);
}
