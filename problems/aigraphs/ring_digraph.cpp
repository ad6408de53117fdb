// Digraphs on a ring of vertices ("Графы" tab, problems 12, 18, 20 and 21):
// the vertex points, the savebox of the labelled rings and the arcs.
#include "problems/aigraphs/ring_digraph.h"

#include <cmath>
#include <numbers>

#include "figures/arcs.h"
#include "figures/numstate.h"
#include "figures/primitives.h"
#include "shell/state.h"

void PlaceRingVertices(int n, double r) {
  for (int k = 1; k <= n; ++k) {
    const double t = 2 * std::numbers::pi * k / n;
    PointX[k] = r * std::cos(t) + r;
    PointY[k] = r * std::sin(t) + r;
  }
}

void WriteRingsBox(Txt name, int n, const std::function<void(int k)>& label) {
  BeginSbox(name);
  for (int k = 1; k <= n; ++k) DrawRingAtPoint(k);
  TexWrite("\\Red{");
  for (int k = 1; k <= n; ++k) label(k);
  TexWrite("}");
  EndSboxPic();
}

void DrawGraphMatrixArcs(int n) {
  for (int u = 1; u <= n; ++u) {
    for (int v = 1; v <= n; ++v) {
      if (GraphMatrix[u][v] == 1) DrawDirectedEdge(u, v, 5);
    }
  }
}
