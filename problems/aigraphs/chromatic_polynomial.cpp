// Chromatic polynomial by deletion and contraction ("Графы" tab, problems 10
// and 11).
#include "problems/aigraphs/chromatic_polynomial.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "figures/bars.h"
#include "figures/intmatrix.h"
#include "figures/primitives.h"
#include "problems/aigraphs/random_graph.h"
#include "shell/error.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/fractions.h"
#include "shell/texout/writers.h"

namespace {

constexpr int kSlots = 16;
constexpr int kMaxVertices = 12;
// A generation holds 150 graphs, two for each reduction.
constexpr int kMaxReductions = 75;

// A graph as edge slots 1..16, a slot of 0 being empty.
struct SlotGraph {
  std::array<int, kSlots + 1> u{}, v{};
  int vertices = 0;
};

int CountGraphEdges(const SlotGraph& g) {
  int edges = 0;
  for (int s = 1; s <= kSlots; ++s) edges += g.u[s] != 0 ? 1 : 0;
  return edges;
}

// Graph a yields b without its first edge and c with that edge contracted
// (its first end merged into the second, parallel edges dropped).
void ReduceGraph(const SlotGraph& a, SlotGraph& b, SlotGraph& c) {
  b = a;
  int s = 1;
  while (b.u[s] == 0) ++s;
  const int d = b.u[s], e = b.v[s];
  b.u[s] = 0;
  b.v[s] = 0;
  c = b;
  c.vertices = a.vertices - 1;
  for (int i = 1; i <= kSlots; ++i) {
    if (c.u[i] == d) c.u[i] = e;
    if (c.v[i] == d) c.v[i] = e;
  }
  for (int i = 1; i <= kSlots; ++i) {
    for (int j = i + 1; j <= kSlots; ++j) {
      const bool same = (c.u[i] == c.u[j] && c.v[i] == c.v[j]) ||
                        (c.u[i] == c.v[j] && c.v[i] == c.u[j]);
      if (same && c.u[i] != 0) {
        c.u[j] = 0;
        c.v[j] = 0;
      }
    }
  }
}

// The first edges of GraphMatrix in (u, v) order, at most the cap of n.
std::vector<std::pair<int, int>> BuildEdgeList(int n) {
  const int cap = n == 4 ? 6 : n == 5 ? 10 : 9;
  std::vector<std::pair<int, int>> edges;
  for (int u = 1; u <= n - 1; ++u) {
    for (int v = u + 1; v <= n; ++v) {
      if (GraphMatrix[u][v] == 1 && static_cast<int>(edges.size()) < cap) edges.push_back({u, v});
    }
  }
  return edges;
}

// S(j, k), the partitions of j things into k blocks: x^j is the sum of
// S(j, k) x^{(k)}.
long long Stirling2(int j, int k) {
  static const auto table = [] {
    std::array<std::array<long long, kMaxVertices + 1>, kMaxVertices + 1> s{};
    for (int i = 0; i <= kMaxVertices; ++i) s[i][i] = 1;
    for (int i = 1; i <= kMaxVertices; ++i) {
      for (int m = 1; m < i; ++m) s[i][m] = m * s[i - 1][m] + s[i - 1][m - 1];
    }
    return s;
  }();
  return table[j][k];
}

void WriteChromaticPolynomial(const ChromaticCounts& r, int n) {
  TexTextNumAns("$x^", " ", n);
  for (int m = 1; m <= n - 1; ++m) {
    const long long c = (m % 2 == 0 ? 1 : -1) * r.counts[n - m];
    if (c == 0) continue;
    WriteSignedCoefLnAns(static_cast<double>(c));
    if (m < n - 1) {
      TexTextNumAns("x^", "", n - m);
    } else {
      TexWriteAns("x");
    }
  }
  TexWriteAns("$");
}

void WriteChromaticReduction(const ChromaticCounts& r, int n) {
  TexWriteAns(" &$ ");
  for (int k = 1; k <= n; ++k) {
    long long a = 0;
    for (int j = k; j <= n; ++j) a += ((n - j) % 2 == 0 ? 1 : -1) * r.counts[j] * Stirling2(j, k);
    a = std::llabs(a);
    if (a == 0) continue;
    WriteCoefAns(static_cast<double>(a));
    TexTextNumAns("x^{(", k < n ? ")}+" : ")}", k);
  }
  TexWriteAns("$");
}

void ChromaticReduction(int n) {
  const std::vector<std::pair<int, int>> edges = BuildEdgeList(n);
  // A graph without edges leaves nothing to reduce (C(x) = x^n): a new set
  // draws it again, a stored one keeps it with its key.
  if (edges.empty()) DrawRejected = true;
  const ChromaticCounts r = ReduceToEdgeless(edges, n);
  const int x0 = VariantParam2 / 3 + 3;
  long long horner = r.counts[n];
  for (int j = n - 1; j >= 1; --j) horner = r.counts[j] - horner * x0;

  DrawSmallCircleGraph(edges, n);
  WriteChromaticPolynomial(r, n);
  TexTextNumLn("\\par $x_0=", " $", x0);
  WriteChromaticReduction(r, n);
  TexTextNumAns("& ", " ", static_cast<double>(std::llabs(horner * x0)));
}

void RunChromatic(int n) {
  MakeRandomGraph(n);
  ChromaticReduction(n);
}

}  // namespace

ChromaticCounts ReduceToEdgeless(const std::vector<std::pair<int, int>>& edges, int n) {
  if (n < 1 || n > kMaxVertices || static_cast<int>(edges.size()) > kSlots) {
    throw RunError("Хроматический полином: граф вне 12 вершин и 16 рёбер");
  }
  SlotGraph first;
  first.vertices = n;
  for (std::size_t s = 0; s < edges.size(); ++s) {
    first.u[s + 1] = edges[s].first;
    first.v[s + 1] = edges[s].second;
  }
  ChromaticCounts r;
  std::vector<SlotGraph> current{first}, next;
  for (;;) {
    next.clear();
    int k = 0;
    for (const SlotGraph& g : current) {
      if (CountGraphEdges(g) == 0) {
        ++r.counts[g.vertices];
        continue;
      }
      // Counting a graph that still has edges as edgeless would give a
      // wrong polynomial without a word.
      if (k == kMaxReductions) {
        throw RunError("Хроматический полином: в поколении больше " +
                       std::to_string(kMaxReductions) + " разложений");
      }
      ++k;
      next.resize(next.size() + 2);
      ReduceGraph(g, next[next.size() - 2], next.back());
    }
    r.peakReductions = std::max(r.peakReductions, k);
    if (k == 0) return r;
    current.swap(next);
  }
}

void Graphs10Head() {
  VariantBoxWidth = 120;
  TexWriteAns("\\tabcolsep=1pt ");
  OpenAnswerTable(6);
  TexWrite(
      R"( Найти хроматический полином графа, хроматическую редукцию и число раскрасок $x_0$ цветами.\par\noindent )");
  TexWriteLnAns(R"(\No & $C(x)$ & Редукция & $C(x_0)$   \\\hline)");
}

void Graphs10Variant(int level) {
  TexTextNumAns("", " & ", FirstVariantNo + VariantIndex - 1);
  RunChromatic(level == 1 ? 5 : level == 2 ? 6 : 4);
  TexWriteLn("\\vskip3mm");
}
