// Line graph ("Графы" tab, problem 22).
#include "problems/aigraphs/line_graph.h"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "figures/bars.h"
#include "figures/numstate.h"
#include "figures/primitives.h"
#include "problems/aigraphs/random_graph.h"
#include "problems/aigraphs/answer_pictures.h"
#include "shell/error.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/writers.h"

namespace {

constexpr char kStatement[] = R"( По заданному графу построить его реберный граф.\par\noindent )";
constexpr char kKeyHead[] = "\\No & Реберный граф";

using GraphEdgeEnds = std::pair<int, int>;

// The line graph's circles hold labels such as "1,2" (10 units wide); ten
// of them on the circle of vertices stay 6 apart.
constexpr int kLineGraphRing = 14;
constexpr double kLineGraphRadius = 33;

// Makes and draws the graph, and returns its edges in the order u, then v;
// line-graph vertex g (1..m) is then point g, on a circle of radius 30.
std::vector<GraphEdgeEnds> BuildLineGraph(int n) {
  MakeRandomGraph(n);
  std::vector<GraphEdgeEnds> edges;
  for (int u = 1; u < n; ++u) {
    for (int v = u + 1; v <= n; ++v) {
      if (GraphMatrix[u][v] == 1) edges.push_back({u, v});
    }
  }
  HingeGap = 1.5;
  DrawSmallCircleGraph(edges, n);
  const auto m = static_cast<int>(edges.size());
  for (int k = 0; k < m; ++k) {
    const double t = 2 * std::numbers::pi * k / m;
    PointX[k + 1] = (std::sin(t) + 1) * kLineGraphRadius;
    PointY[k + 1] = (std::cos(t) + 1) * kLineGraphRadius;
  }
  // The segments of the line graph run between the circles.
  HingeGap = kLineGraphRing / 2;
  return edges;
}

// "u,v" centred in its circle.
void PutEdgeLabel(int g, const GraphEdgeEnds& e) {
  PutAtAns(RingLabel("\\scriptsize " + std::to_string(e.first) + "," + std::to_string(e.second)),
           PointX[g], PointY[g]);
  TexWriteLnAns("");
}

}  // namespace

void Graphs22Head() {
  VariantBoxWidth = 120;
  TexWriteAns("\\tabcolsep=1pt ");
  OpenAnswerTable(6);
  TexWriteAns(kKeyHead);
  EndAnswerRow();
  TexWrite(kStatement);
}

void Graphs22Variant(int kind) {
  if (kind != 1) throw RunError("Реберный граф строится для вида 1, задан " + std::to_string(kind));
  TexWrite(kStatement);
  TexWrite("\\par");
  RestartPictureAnswerTable(kKeyHead);
  BeginPictureAnswerRow(FirstVariantNo + VariantIndex - 1);
  const std::vector<GraphEdgeEnds> edges = BuildLineGraph(5);
  const auto m = static_cast<int>(edges.size());

  BeginPictureAns(100, 100, -20, -10);
  for (int g = 1; g <= m; ++g) {
    TexTextNum2LnAns("\\put(", ",", "){\\circle{" + std::to_string(kLineGraphRing) + "}}",
                     PointX[g], PointY[g]);
  }
  for (int g = 1; g <= m; ++g) PutEdgeLabel(g, edges[static_cast<std::size_t>(g - 1)]);
  for (int g = 1; g < m; ++g) {
    const GraphEdgeEnds& a = edges[static_cast<std::size_t>(g - 1)];
    for (int h = g + 1; h <= m; ++h) {
      const GraphEdgeEnds& b = edges[static_cast<std::size_t>(h - 1)];
      if (a.first == b.first || a.first == b.second || a.second == b.first ||
          a.second == b.second) {
        DrawBarBetweenHingesAns(g, h);
      }
    }
  }
  EndPictureAns();
  EndPictureAnswerRow();
  TexWriteLn("\\vskip3mm");
}
