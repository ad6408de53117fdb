// The random-graph kit shared by the "Графы" and "Искусственный интеллект" tabs.
#include "problems/aigraphs/random_graph.h"

#include <cmath>
#include <numbers>

#include "figures/bars.h"
#include "figures/intmatrix.h"
#include "figures/primitives.h"
#include "shell/error.h"
#include "shell/state.h"
#include "shell/texout/writers.h"

namespace {

// Sums of seed bytes wrap as bytes do.
int ByteSum(int a, int b) { return (a + b) & 0xFF; }

// The x angle of vertex k + 1 runs ahead of the y angle by the stretch, so
// the circle is slightly irregular and no two edges lie on one line.
double CircleX(int k, int n, int s, int radius) {
  const double theta = 2 * std::numbers::pi * k / n;
  const double stretch = 1 + static_cast<double>(k) / (5 * s + 80);
  return (std::sin(theta * stretch) + 1) * radius;
}

double CircleY(int k, int n, int radius) {
  return (std::cos(2 * std::numbers::pi * k / n) + 1) * radius;
}

}  // namespace

void ByteToBitRow(int x, int count) {
  for (int i = 1; i <= count; ++i) BitRow[i] = 0;
  int rest = x & 0xFF;
  int i = 1;
  do {
    BitRow[i] = static_cast<byte>(rest % 2);
    rest /= 2;
    ++i;
  } while (rest != 0);
}

void MakeRandomGraph(int n) {
  if (n > 7) throw RunError("Случайный граф строится не более чем на 7 вершинах");
  ClearMatrix(GraphMatrix, n);
  const int seeds[7] = {0,
                        ByteSum(VariantParam1, n),
                        ByteSum(VariantParam2, n),
                        ByteSum(VariantParam3, n),
                        VariantParam4,
                        VariantParam5,
                        ByteSum(VariantParam1, 11)};
  for (int u = 1; u <= n - 1; ++u) {
    ByteToBitRow(seeds[u], 7);
    for (int w = 1; w <= n - u; ++w) {
      GraphMatrix[u][u + w] = BitRow[w];
      GraphMatrix[u + w][u] = BitRow[w];
    }
  }
  for (int v = 1; v <= n; ++v) GraphMatrix[v][v] = 0;
}

void DrawGraphOnCircle(IntMatrix64 m, int n, int s, int r, int numberRadius) {
  for (int k = 0; k < n; ++k) {
    PointX[k + 1] = CircleX(k, n, s, r);
    PointY[k + 1] = CircleY(k, n, r);
  }
  BeginPicture(2 * r + 2, 2 * r + 28, -10, -15);
  for (int k = 1; k <= n; ++k) DrawJoint(k);
  SetLineWidth(6);
  for (int u = 1; u <= n; ++u) {
    for (int v = u + 1; v <= n; ++v) {
      if (m[u][v] == 1) DrawBarBetweenHinges(u, v);
    }
  }
  for (int k = 0; k < n; ++k) {
    PutNumber(CircleX(k, n, s, numberRadius) - 7, CircleY(k, n, numberRadius) - 8, k + 1);
  }
  EndPicture();
}
