// Strongly connected components ("Графы" tab, problem 12).
#include "problems/aigraphs/strong_components.h"

#include <algorithm>
#include <string>

#include "figures/intmatrix.h"
#include "figures/primitives.h"
#include "problems/aigraphs/ring_digraph.h"
#include "shell/error.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/writers.h"

namespace {

// Builds a digraph whose two strongly connected components are known in advance, draws it and
// writes them as the answer. Graphs12Head runs first: it places the vertices and fills the savebox
// that the variant puts into its picture. Graphs12Variant picks the vertices from the parameters
// and sets the arcs in the shared GraphMatrix, which the drawing then uses; no component search is
// run.
void AddArc(int from, int to) { GraphMatrix[from][to] = 1; }

}  // namespace

void Graphs12Head(int n) {
  PlaceRingVertices(n, 35);
  VariantBoxWidth = 185;
  WriteRingsBox("vrsins", n, [](int k) { PutItalicNumber(PointX[k] - 2, PointY[k] - 2, k); });
  TexWrite("Найти компоненты сильной связности графа.\\par\\noindent ");
  OpenAnswerTable(6);
  TexWriteAns("\\No & Компонента 1 & Компонента 2");
  EndAnswerRow();
}

void Graphs12Variant(int n) {
  // The two cycles take seven distinct vertices.
  if (n < 7) throw RunError("Компонентам сильной связности нужно 7 вершин, задано " +
                            std::to_string(n));
  ClearMatrix(GraphMatrix, n);
  const int q[8] = {0, VariantParam1, VariantParam2, VariantParam3,
                    VariantParam4, VariantParam5, VariantParam4, VariantParam5};
  const auto wrap = [n](int x) { return x <= n ? x : 1; };
  // Equal parameters step forward cyclically to the next free vertex.
  int a[5] = {}, b[4] = {};
  for (int e = 1; e <= 4; ++e) {
    int x = q[e];
    while (std::find(a + 1, a + e, x) != a + e) x = wrap(x + 1);
    a[e] = x;
  }
  for (int f = 1; f <= 3; ++f) {
    int x = q[f + 4];
    // The second cycle must also avoid the first. With n = 7 and all five parameters 3, a is
    // 3,4,5,6 and b is 7,1,2.
    while (std::find(b + 1, b + f, x) != b + f || std::find(a + 1, a + 5, x) != a + 5) {
      x = wrap(x + 1);
    }
    b[f] = x;
  }

  for (int e = 1; e <= 4; ++e) AddArc(a[e], a[e % 4 + 1]);
  for (int f = 1; f <= 3; ++f) AddArc(b[f], b[f % 3 + 1]);
  const int into[4] = {0, VariantParam1, VariantParam2, VariantParam3};
  // Arcs between the cycles run only from b to a; a single arc back would merge the two
  // components.
  for (int f = 1; f <= 3; ++f) {
    for (int i = 1; i <= std::min(into[f], 4); ++i) AddArc(b[f], a[i]);
  }
  // Both chords stay inside the first cycle, so they cannot change the components.
  AddArc(a[1], a[3]);
  if (VariantParam1 <= 3) AddArc(a[2], a[4]);

  // The lowest ring reaches 4 below the circle of vertices' bottom.
  BeginPicture(100, 93, -10, -8);
  PutBox("vrsins", 0, 0);
  SetLineWidth(5);
  TexWrite("\\Brown{");
  DrawGraphMatrixArcs(n);
  TexWrite("}");
  EndPicture();
  TexWrite("\\par");

  TexTextNumAns(" ", " & ", FirstVariantNo + VariantIndex - 1);
  for (int e = 1; e <= 3; ++e) TexTextNumAns("", ",", a[e]);
  TexTextNumAns("", " & ", a[4]);
  TexTextNum3Ans("", ",", ",", "", b[1], b[2], b[3]);
}
