// Digraphs on a ring of vertices ("Графы" tab, problems 12, 18, 20 and 21):
// the vertex points, the savebox of the labelled rings and the arcs.
#include "problems/aigraphs/ring_digraph.h"

#include <cmath>
#include <numbers>

#include "figures/arcs.h"
#include "figures/geometry.h"
#include "figures/numstate.h"
#include "figures/primitives.h"
#include "shell/state.h"
#include "shell/texout/numfmt.h"

void PlaceRingVertices(int n, double r) {
  for (int k = 1; k <= n; ++k) {
    const double t = 2 * std::numbers::pi * k / n;
    // Adding r moves the centre to (r, r), which keeps coordinates within 0..2r. With n = 4 and r
    // = 30, point 1 is (30, 60) and point 4 is (60, 30).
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

double SmallNumberWidth(double v) {
  double w = 0;
  for (char ch : FmtReal2(v)) w += ch == '.' ? 2.2 : 4;
  return w;
}

void PutArcWeight(int u, int v, double shift, double value) {
  const double dx = PointX[v] - PointX[u], dy = PointY[v] - PointY[u];
  // Points u and v must be placed and distinct, since the normal is divided by this length.
  const double l = std::hypot(dx, dy);
  const double nx = dy / l, ny = -dx / l;  // the right-hand normal of u -> v
  const double w = SmallNumberWidth(value);
  // The last two terms are the half-extent of the number's box along the normal. A link pointing
  // right has nx = 0 and ny = -1, so d = shift + 2.5 + 3 and the centre lies below the arrow.
  const double d = shift + 2.5 + std::fabs(nx) * w / 2 + std::fabs(ny) * kSmallNumberHeight / 2;
  PutNumber(MidX(u, v) + d * nx - w / 2, MidY(u, v) + d * ny - kSmallNumberHeight / 2, value);
}
