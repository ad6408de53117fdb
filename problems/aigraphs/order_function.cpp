// Order function of an acyclic network ("Графы" tab, problem 18).
#include "problems/aigraphs/order_function.h"

#include <algorithm>
#include <string>

#include "figures/intmatrix.h"
#include "figures/primitives.h"
#include "problems/aigraphs/ring_digraph.h"
#include "problems/mechmat/variant_params.h"
#include "shell/error.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/writers.h"

namespace {

// Draws a nine-vertex acyclic network and writes its vertices grouped by level as the answer.
// Graphs18Head has to run first, because it places the vertices and defines the savebox that
// Graphs18Variant puts under the arcs. The variant builds a permutation from the parameters,
// enters the chosen pattern's arcs through it into the shared GraphMatrix, and draws from that
// matrix. The levels are not computed from the matrix: WriteLevels has them fixed per pattern, so
// a changed arc in AddPatternArcs may need a matching change there.
constexpr int kVertices = 9;

// L[p] is the drawn vertex of pattern vertex p.
struct Relabelling {
  // The values before any stepping, so repeats are possible; index 0 is unused here and in L.
  int q[kVertices + 1] = {};
  int L[kVertices + 1] = {};
};

Relabelling BuildRelabelling() {
  Relabelling r;
  const ParamArray p = CurrentParamArray();
  for (int i = 1; i <= 7; ++i) r.q[i] = p[i];
  r.q[8] = (p[1] + p[3]) / 3 + 1;
  r.q[9] = (p[2] + p[4]) / 3 + 2;
  // A value already taken steps on to the next free one, 1 after 9.
  for (int i = 1; i <= kVertices; ++i) {
    // Only L[1..i-1] is searched, so at most eight of the nine numbers are taken and the stepping
    // ends. With q[1] = q[2] = 4, L[1] is 4 and L[2] becomes 5. The values need to lie in 1..9
    // already, since a larger one not yet taken would be kept as it is.
    int x = r.q[i];
    while (std::find(r.L + 1, r.L + i, x) != r.L + i) x = x >= kVertices ? 1 : x + 1;
    r.L[i] = x;
  }
  return r;
}

// Pattern arcs run from a lower to a higher level, so every pattern is acyclic.
void AddPatternArcs(const Relabelling& r, int pattern, int s, int t) {
  // Entering an arc twice just sets the same 1 again, so the loops below may overlap.
  const auto arc = [&r](int a, int b) { GraphMatrix[r.L[a]][r.L[b]] = 1; };
  switch (pattern) {
    case 1:
    case 2:
    case 3:
    case 4: {
      const bool twoSources = pattern >= 3;
      // This chain alone puts each vertex on its own level, except that with two sources 1 shares
      // the first level with 2; the further arcs only skip forward and leave the levels unchanged.
      for (int i = twoSources ? 2 : 1; i <= 8; ++i) arc(i, i + 1);
      if (twoSources) {
        arc(1, 3);
        arc(1, 9);
      }
      // The ends must stay within vertex 9, so s may be at most 7 and t at most 6. P5 = 6 and P6 =
      // 6 give s = 4 and t = 4: skips up to 4 to 6, and arcs from 2 to 4..7.
      for (int i = twoSources ? 2 : 1; i <= s; ++i) arc(i, i + 2);
      for (int j = 4; j <= t + 3; ++j) arc(2, j);
      for (int j = 6; j <= 9; ++j) arc(3, j);
      for (int j = 7; j <= 9; ++j) {
        arc(4, j);
        arc(5, j);
      }
      arc(2, 9);
      break;
    }
    case 5:
    case 6:
      arc(1, 2);
      for (int l = 3; l <= 6; ++l) {
        arc(2, l);
        arc(l, 7);
      }
      arc(7, 8);
      arc(8, 9);
      for (int j = 7; j <= 9; ++j) {
        arc(1, j);
        arc(2, j);
      }
      arc(6, 8);
      arc(6, 9);
      break;
    case 7:
      arc(8, 9);
      for (int i = 1; i <= 4; ++i) {
        for (int k = 5; k <= 7; ++k) arc(i, k);
      }
      for (int i = 5; i <= 7; ++i) arc(i, 8);
      // The parameter values themselves, before any was stepped on.
      for (int m = 1; m <= kVertices; ++m) {
        // A value of 9 would make a loop at vertex 9 and the network would no longer be acyclic.
        if (r.q[m] != 9) arc(r.q[m], 9);
      }
      break;
    case 8:
      for (int i = 1; i <= 3; ++i) {
        for (int k = 4; k <= 7; ++k) arc(i, k);
      }
      for (int i = 4; i <= 7; ++i) {
        arc(i, 8);
        arc(i, 9);
      }
      for (int i = 1; i <= 3; ++i) {
        arc(i, 8);
        arc(i, 9);
      }
      break;
    case 9:
      // Two chains, 1-2-3-4-5 and 6-7-8-9-5, run side by side and meet in 5, which gives the level
      // pairs (k, k + 5).
      for (int i = 1; i <= 4; ++i) arc(i, i + 1);
      for (int i = 6; i <= 8; ++i) arc(i, i + 1);
      arc(9, 5);
      for (int j = 2; j <= 5; ++j) arc(6, j);
      for (int j = 3; j <= 5; ++j) arc(7, j);
      arc(8, 4);
      arc(8, 5);
      for (const int j : {7, 8, 9, 3, 4, 5}) arc(1, j);
      break;
    default:
      throw RunError("Образец сети вне 1..9: " + std::to_string(pattern));
  }
}

// The levels of the pattern, sources first, through the relabelling.
void WriteLevels(const int* L, int pattern) {
  const auto v = [L](int k) { return std::to_string(L[k]); };
  switch (pattern) {
    case 1:
    case 2:
      for (int k = 1; k <= 8; ++k) TexWriteAns(v(k) + ", ");
      TexWriteAns(v(9) + " ");
      break;
    case 3:
    case 4:
      TexWriteAns("(" + v(1) + "," + v(2) + ")");
      for (int k = 3; k <= 9; ++k) TexWriteAns("," + v(k));
      break;
    case 5:
    case 6:
      TexWriteLnAns(v(1) + "," + v(2) + ",(");
      // A comma after the bracket, as between every other group.
      TexWriteAns(v(3) + "," + v(4) + "," + v(5) + "," + v(6) + ")," + v(7) + ", " + v(8) + ", " +
                  v(9));
      break;
    case 7:
      TexWriteLnAns("(" + v(1) + "," + v(2) + "," + v(3) + "," + v(4) + "),(" + v(5) + "," +
                    v(6) + "," + v(7) + ")," + v(8) + "," + v(9));
      break;
    case 8:
      TexWriteAns("(" + v(1) + "," + v(2) + "," + v(3) + "),(" + v(4) + "," + v(5) + "," + v(6) +
                  "," + v(7) + "),(" + v(8) + "," + v(9) + ")");
      break;
    // Only pattern 9 gets here, as AddPatternArcs has already thrown for numbers outside 1..9.
    default:
      for (int k = 1; k <= 4; ++k) TexWriteLnAns("(" + v(k) + "," + v(k + 5) + "),");
      TexWriteAns(v(5) + " ");
      break;
  }
}

}  // namespace

void Graphs18Head(int n) {
  PlaceRingVertices(n, 42);
  VariantBoxWidth = 185;
  WriteRingsBox("vrsins", n, [](int k) { PutItalicNumber(PointX[k] - 2, PointY[k] - 2, k); });
  TexWrite(
      "Найти порядковую функцию сети: перечислить вершины по уровням, начиная с нулевого "
      "(вершины одного уровня --- в скобках).\\par\\noindent ");
  OpenAnswerTable(6);
  TexWriteAns("\\No & Вершины по уровням");
  EndAnswerRow();
}

void Graphs18Variant(int n) {
  if (n != kVertices) {
    throw RunError("Сети порядковой функции нужно 9 вершин, задано " + std::to_string(n));
  }
  // Arcs are only ever added to the shared matrix, so those of an earlier variant would otherwise
  // remain.
  ClearMatrix(GraphMatrix, n);
  const Relabelling r = BuildRelabelling();
  const int pattern = VariantParam7;
  AddPatternArcs(r, pattern, VariantParam5 / 2 + 1, VariantParam6 / 3 + 2);

  BeginPicture(100, 95, -10, -5);
  PutBox("vrsins", 0, 0);
  SetLineWidth(5);
  TexWrite("\\Blue{");
  DrawGraphMatrixArcs(n);
  TexWrite("}");
  EndPicture();
  TexWrite("\\par");

  TexTextNumAns(" ", " & ", FirstVariantNo + VariantIndex - 1);
  WriteLevels(r.L, pattern);
}
