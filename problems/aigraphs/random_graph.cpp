// The random-graph kit shared by the "Графы" and "Искусственный интеллект" tabs.
#include "problems/aigraphs/random_graph.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

#include "figures/bars.h"
#include "figures/intmatrix.h"
#include "figures/primitives.h"
#include "shell/error.h"
#include "shell/state.h"
#include "shell/texout/writers.h"

namespace {

// Sums of seed bytes wrap as bytes do.
int ByteSum(int a, int b) { return (a + b) & 0xFF; }

// Vertex k's number outside its ring, centred on the ray from the circle's
// centre (c, c) through the vertex, kNumberDistance off the vertex: a
// digit's ink keeps within 3.1 of its centre, so it stays 1.7 off the ring
// (radius 1.5 and its line), past a letter's clearance, wherever the vertex
// stands; the edges run inside the circle. A number put at its corner, 6
// out and 7 left, 8 down, stood on the lower left vertex's ring.
void PutVertexNumber(int k, double c) {
  constexpr double kNumberDistance = 6.5;
  const double dx = PointX[k] - c, dy = PointY[k] - c, len = std::hypot(dx, dy);
  PutAt(RingLabel("\\scriptsize " + std::to_string(k)), PointX[k] + kNumberDistance * dx / len,
        PointY[k] + kNumberDistance * dy / len);
}

}  // namespace

// The x angle of vertex k + 1 runs ahead of the y angle, so the circle is
// slightly irregular and no two edges lie on one line.
double CircleVertexX(int k, int n, double divisor, double radius) {
  const double theta = 2 * std::numbers::pi * k / n;
  return (std::sin(theta * (1 + k / divisor)) + 1) * radius;
}

double CircleVertexY(int k, int n, double radius) {
  return (std::cos(2 * std::numbers::pi * k / n) + 1) * radius;
}

// Every relabelling is tried: the graphs of these problems have at most
// seven vertices, 5,040 orders.
std::string CanonicalGraph(const std::vector<std::pair<int, int>>& edges, int n) {
  if (n < 1 || n > 7) throw RunError("Граф сравнивается не более чем на 7 вершинах");
  for (const auto& [u, v] : edges) {
    if (std::min(u, v) < 1 || std::max(u, v) > n) throw RunError("Ребро графа вне его вершин");
  }
  std::vector<int> label(n + 1);
  std::iota(label.begin(), label.end(), 0);
  std::vector<std::pair<int, int>> best, relabelled;
  do {
    relabelled.clear();
    for (const auto& [u, v] : edges) {
      if (u == v) continue;
      const int a = label[u], b = label[v];
      relabelled.push_back({std::min(a, b), std::max(a, b)});
    }
    std::sort(relabelled.begin(), relabelled.end());
    relabelled.erase(std::unique(relabelled.begin(), relabelled.end()), relabelled.end());
    if (best.empty() || relabelled < best) best = relabelled;
  } while (std::next_permutation(label.begin() + 1, label.end()));
  std::string text = std::to_string(n) + ":";
  for (const auto& [u, v] : best) text += " " + std::to_string(u) + "-" + std::to_string(v);
  return text;
}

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

void DrawGraphOnCircle(IntMatrix64 m, int n, int s, int r) {
  const double divisor = 5 * s + 80;
  for (int k = 0; k < n; ++k) {
    PointX[k + 1] = CircleVertexX(k, n, divisor, r);
    PointY[k + 1] = CircleVertexY(k, n, r);
  }
  BeginPicture(2 * r + 2, 2 * r + 28, -10, -15);
  for (int k = 1; k <= n; ++k) DrawJoint(k);
  SetLineWidth(6);
  for (int u = 1; u <= n; ++u) {
    for (int v = u + 1; v <= n; ++v) {
      if (m[u][v] == 1) DrawBarBetweenHinges(u, v);
    }
  }
  for (int k = 1; k <= n; ++k) PutVertexNumber(k, r);
  EndPicture();
}

void DrawSmallCircleGraph(const std::vector<std::pair<int, int>>& edges, int n) {
  for (int k = 0; k < n; ++k) {
    PointX[k + 1] = CircleVertexX(k, n, 130, 24);
    PointY[k + 1] = CircleVertexY(k, n, 24);
  }
  // The number of a vertex at the bottom hangs 9.1 below it: the picture
  // reaches down to hold it, clear of the text that follows.
  BeginPicture(63, 73, -15, -10);
  TexWrite("\\Red{");
  for (int k = 1; k <= n; ++k) DrawJoint(k);
  TexWrite("}");
  SetLineWidth(6);
  for (const auto& [u, v] : edges) {
    if (u != v) DrawBarBetweenHinges(u, v);
  }
  for (int k = 1; k <= n; ++k) PutVertexNumber(k, 24);
  EndPicture();
}

int SpanningTreeCount(const IntMatrix64& m, int n) {
  IntMatrix64 laplacian, minor;
  ClearMatrix(laplacian, n);
  for (int i = 1; i <= n; ++i) {
    for (int j = 1; j <= n; ++j) {
      if (i != j && m[i][j] != 0) {
        laplacian[i][j] = -1;
        ++laplacian[i][i];
      }
    }
  }
  MatrixMinor(laplacian, minor, n, 1, 1);
  DetPermFlag = 1;
  return Determinant(minor, n - 1);
}

std::string RingLabel(const std::string& text) { return "{\\makebox(0,0){" + text + "}}"; }
