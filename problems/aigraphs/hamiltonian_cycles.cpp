// Hamiltonian cycles ("Графы" tab, problem 20).
#include "problems/aigraphs/hamiltonian_cycles.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "figures/arcs.h"
#include "figures/intmatrix.h"
#include "figures/primitives.h"
#include "problems/aigraphs/ring_digraph.h"
#include "shell/error.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/writers.h"

namespace {

// Draws a mixed graph on five lettered vertices and answers with its Hamiltonian cycles. No search
// is made: P7 picks a prepared graph with its cycles, and P1 to P5 give a renaming of the vertices
// that is applied to links and cycles alike, so the stored answer stays true of the drawn graph.
// The links pass through the shared GraphMatrix, where a symmetric pair of ones means a two-way
// edge and a single one means an arc. The head places the vertices and stores the lettered rings,
// so it must run before a variant.
constexpr int kVertices = 5;
constexpr char kLetters[] = "abcde";

using Cycle = std::array<int, kVertices>;

// A pair of pattern vertices numbered from 1. The order matters only in arcs, where the link runs
// from a to b; in edges it is entered both ways.
struct PatternLink {
  int a, b;
};

// A prepared mixed graph in pattern vertices, with every Hamiltonian cycle
// it has, each in the direction its one-way arcs allow.
struct HamiltonPattern {
  // Whoever edits the links must rework the cycles by hand, as nothing checks one against the
  // other.
  std::vector<PatternLink> edges, arcs;
  std::vector<Cycle> cycles;
};

const HamiltonPattern& Pattern(int p) {
  static const HamiltonPattern kPatterns[7] = {
      {{{1, 5}, {1, 2}, {1, 4}, {2, 4}, {2, 3}, {3, 5}},
       {{4, 3}, {4, 5}},
       {{1, 4, 5, 3, 2}, {1, 2, 4, 3, 5}, {1, 4, 2, 3, 5}, {1, 5, 3, 2, 4}}},
      {{{1, 2}, {1, 4}, {2, 4}, {2, 3}, {3, 5}},
       {{1, 5}, {4, 3}, {4, 5}},
       {{1, 4, 5, 3, 2}, {1, 5, 3, 2, 4}}},
      {{{1, 5}, {1, 4}, {2, 4}, {2, 3}, {3, 5}},
       {{1, 2}, {4, 3}, {4, 5}},
       {{1, 4, 2, 3, 5}, {1, 5, 3, 2, 4}, {1, 2, 4, 3, 5}}},
      {{{1, 5}, {1, 2}, {1, 4}, {2, 3}}, {{2, 4}, {3, 5}, {4, 3}, {4, 5}}, {{1, 2, 4, 3, 5}}},
      {{{1, 5}, {1, 2}, {2, 4}, {2, 3}},
       {{1, 4}, {3, 5}, {4, 3}, {4, 5}},
       {{1, 2, 4, 3, 5}, {1, 4, 2, 3, 5}}},
      {{{1, 5}, {1, 2}, {2, 4}, {2, 3}}, {{4, 1}, {3, 5}, {4, 3}, {4, 5}}, {{1, 2, 4, 3, 5}}},
      {{{1, 5}, {1, 2}, {1, 4}, {2, 4}, {2, 3}, {3, 5}},
       {{4, 3}, {4, 5}, {2, 5}},
       {{1, 4, 5, 3, 2}, {1, 2, 4, 3, 5}, {1, 4, 2, 3, 5}, {1, 5, 3, 2, 4}, {1, 4, 3, 2, 5}}},
  };
  // P7 counts from 1 and the table from 0; a value with no pattern stops the run instead of
  // reading past the table.
  if (p < 1 || p > 7) throw RunError("Образец графа вне 1..7: " + std::to_string(p));
  return kPatterns[p - 1];
}

// Pattern vertex p is drawn as vertex L[p]; a parameter already taken
// steps on to the next free vertex, 1 after 5.
std::array<int, kVertices + 1> BuildRelabelling() {
  const int p[kVertices + 1] = {0, VariantParam1, VariantParam2, VariantParam3, VariantParam4,
                                VariantParam5};
  std::array<int, kVertices + 1> L{};
  for (int i = 1; i <= kVertices; ++i) {
    int x = p[i];
    if (x < 1 || x > kVertices) throw RunError("Номер вершины вне 1..5: " + std::to_string(x));
    // Only the entries already placed are searched, at most four of five values, so a free vertex
    // is found and L ends as a permutation. Parameters 3, 3, 5, 3, 1 become 3, 4, 5, 1, 2.
    while (std::find(L.begin() + 1, L.begin() + i, x) != L.begin() + i) {
      x = x >= kVertices ? 1 : x + 1;
    }
    L[static_cast<std::size_t>(i)] = x;
  }
  return L;
}

// The cycle's letters through the relabelling, read on from the letter a.
std::string WriteCycle(const Cycle& c, const std::array<int, kVertices + 1>& L) {
  std::string letters;
  for (const int p : c) letters += kLetters[L[static_cast<std::size_t>(p)] - 1];
  // Rotation changes the starting letter but not the direction, which matters because of the arcs.
  // The letter a is present since L is a permutation and a cycle visits all five vertices. With L
  // = 3, 4, 5, 1, 2 the cycle 1, 4, 5, 3, 2 reads "cabed" and becomes "abedc".
  std::rotate(letters.begin(), letters.begin() + static_cast<long>(letters.find('a')),
              letters.end());
  return letters;
}

}  // namespace

void Graphs20Head(int n) {
  HingeGap = 5;
  PlaceRingVertices(n, 45);
  VariantBoxWidth = 185;
  WriteRingsBox("vrsinss", n, [](int k) {
    PutLabel(std::string(1, kLetters[k - 1]), PointX[k] - 2, PointY[k] - 2);
  });
  TexWrite("Найти гамильтоновы циклы.\\par\\noindent ");
  OpenAnswerTable(6);
  TexWriteAns("\\No & Гамильтоновы циклы");
  EndAnswerRow();
}

void Graphs20Variant() {
  ArrowSize = 5;
  // The matrix is shared, and a link left in it from an earlier graph would be drawn as part of
  // this one.
  ClearMatrix(GraphMatrix, kVertices);
  const std::array<int, kVertices + 1> L = BuildRelabelling();
  TexTextNumLnAns("", " & ", FirstVariantNo + VariantIndex - 1);

  const HamiltonPattern& pattern = Pattern(VariantParam7);
  const auto drawn = [&L](int p) { return L[static_cast<std::size_t>(p)]; };
  for (const PatternLink& e : pattern.edges) {
    GraphMatrix[drawn(e.a)][drawn(e.b)] = 1;
    GraphMatrix[drawn(e.b)][drawn(e.a)] = 1;
  }
  for (const PatternLink& e : pattern.arcs) GraphMatrix[drawn(e.a)][drawn(e.b)] = 1;
  std::string cycles;
  for (const Cycle& c : pattern.cycles) cycles += (cycles.empty() ? "" : ", ") + WriteCycle(c, L);
  TexWriteAns(cycles);

  // The lowest ring reaches 3 below the circle of vertices' bottom.
  BeginPicture(100, 108, -20, -8);
  PutBox("vrsinss", 0, 0);
  SetLineWidth(5);
  TexWrite("\\Blue{");
  for (int u = 1; u <= kVertices; ++u) {
    // Starting v above u meets a two-way pair once; both of its directions are drawn inside.
    for (int v = u + 1; v <= kVertices; ++v) {
      if (GraphMatrix[u][v] == 1 && GraphMatrix[v][u] == 1) {
        DrawCurvedEdge(u, v, 200, 0.025);
        DrawCurvedEdge(v, u, 200, 0.025);
      }
    }
  }
  SetLineWidth(5);
  for (int u = 1; u <= kVertices; ++u) {
    // Here v runs over all vertices, because after renaming an arc may lead from a higher number
    // to a lower one.
    for (int v = 1; v <= kVertices; ++v) {
      if (GraphMatrix[u][v] == 1 && GraphMatrix[v][u] == 0) DrawDirectedEdge(u, v, 5);
    }
  }
  TexWrite("}");
  EndPicture();
  HingeGap = 1.5;
}
