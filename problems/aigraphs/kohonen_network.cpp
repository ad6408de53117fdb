// Kohonen network ("Искусственный интеллект" tab, problem 9).
#include "problems/aigraphs/kohonen_network.h"

#include <cmath>
#include <string>

#include "figures/geometry.h"
#include "figures/primitives.h"
#include "figures/vectors.h"
#include "problems/aigraphs/pattern_boxes.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

namespace {

// Distances are sums of squares of tenths: equal in exact arithmetic can
// differ in the last bits of a double.
constexpr double kTieTolerance = 1e-9;

// Maps the second parameter to the learning rate; 5, like any value outside 1..4, gives 0.5.
double Rate(int p2) {
  switch (p2) {
    case 1: return 0.4;
    case 2: return 0.6;
    case 3: return 0.7;
    case 4: return 0.8;
    default: return 0.5;
  }
}

// Reads the point coordinates, so AI09Head must place the points first. Points 1 to 4 are the
// inputs and 5 and 6 the clusters; the eight arrows join each input to both clusters, with ends
// pulled in to clear the rings.
void DefineNetworkBox() {
  BeginSbox("vrsc");
  TexWrite("\\Blue{");
  for (int k = 1; k <= 6; ++k) DrawRingAtPoint(k);
  TexWriteLn("}%");
  PutLabel("1)", 140, 45);
  PutLabel("2)", 180, 45);
  PutLabel("3)", 140, 5);
  PutLabel("4)", 180, 5);
  DrawVector(0, 1, PointX[2], PointY[2] + 5, 30);
  DrawVector(0, 1, PointX[3], PointY[3] + 5, 30);
  DrawVector(1, 1, PointX[1] + 4, PointY[1] + 4, 33);
  DrawVector(1, 1, PointX[2] + 4, PointY[2] + 4, 33);
  DrawVector(-1, 1, PointX[3] - 4, PointY[3] + 4, 33);
  DrawVector(-1, 1, PointX[4] - 4, PointY[4] + 4, 33);
  // The long diagonals have slope 1:2 because input 1 at x = 0 reaches cluster point 6 at (80,
  // 40), and input 4 at x = 120 reaches point 5 at (40, 40).
  DrawVector(2, 1, PointX[1] + 5, PointY[1] + 2, 70);
  DrawVector(-2, 1, PointX[4] - 5, PointY[4] + 2, 70);
  EndSboxPic();
}

}  // namespace

// Needs eta, patterns and initial filled in; it overwrites final, winner and tie, and leaves
// initial intact for printing. Weights change after each pattern, so later patterns are measured
// against the moved weights and their order affects the result.
void RunKohonenCycle(KohonenCycle& c) {
  c.final = c.initial;
  auto& w = c.final;
  for (int k = 1; k <= 4; ++k) {
    const PatternCells& x = PatternTable(c.patterns[k]);
    double dist[3] = {};
    for (int j = 1; j <= 2; ++j) {
      // The squared distance is enough, as a square root would not change which cluster is nearer.
      // Pattern cells count from 0 and weights from 1, hence i - 1.
      for (int i = 1; i <= 4; ++i) dist[j] += (x[i - 1] - w[j][i]) * (x[i - 1] - w[j][i]);
    }
    c.tie[k] = std::fabs(dist[1] - dist[2]) < kTieTolerance;
    // Cluster 2 wins only when nearer by at least the tolerance; a tie goes to cluster 1, as the
    // statement promises.
    const int win = !c.tie[k] && dist[2] < dist[1] ? 2 : 1;
    c.winner[k] = win;
    // Only the winner moves, by the fraction eta of its gap to the pattern: with eta 0.5, a weight
    // of 0.2 and a cell of 1 it becomes 0.6.
    for (int i = 1; i <= 4; ++i) w[win][i] -= c.eta * (w[win][i] - x[i - 1]);
  }
}

KohonenCycle TrainKohonen(const ParamArray& p) {
  KohonenCycle c;
  c.eta = Rate(p[2]);
  for (int k = 1; k <= 4; ++k) c.patterns[k] = WrapPatternIndex(p[1] / 2 + k);
  // The leading 0 fills the unused index 0. p[1] also selects the patterns and sets the last
  // weight of cluster 2, so p[1] = 3 gives W[1][1] = 0.2 and W[2][4] = 0.3.
  c.initial[1] = {0, 0.1 * (p[1] - 1), 0.1 * p[2], 0.1 * p[3], 0.1 * p[4]};
  c.initial[2] = {0, 0.1 * p[5], 0.1 * p[6], 0.1 * p[7], 0.1 * p[1]};
  RunKohonenCycle(c);
  return c;
}

void AI09Head() {
  VariantBoxWidth = 190;
  ClearPoints(6);
  for (int k = 1; k <= 4; ++k) PointX[k] = 40 * (k - 1);
  PointX[5] = 40;
  PointY[5] = 40;
  PointX[6] = 80;
  PointY[6] = 40;
  DefinePatternBoxes();
  DefineNetworkBox();
  OpenAnswerTable(10);
  TexWrite(" Для обучения сети SOFM, имеющей  четыре входных элемента и два кластерных,");
  TexWrite(
      " используются четыре образца, закодированные 1 (закрашенный квадрат) и 0 (пустой "
      "квадрат) слева направо, сверху вниз. ");
  TexWriteLn(" Даны начальные весовые значения $W_{i,j}$ и норма обучения $\\eta$. Используя ");
  TexWrite(" евклидову метрику, определить принадлежность образцов кластерным элементам и ");
  // A pattern as far from both clusters goes to the first: said here, so
  // that such a variant is an ordinary problem.
  TexWriteLn(
      " вычислить весовые значения после первого цикла обработки данных. При равных расстояниях "
      "образец относится к первому кластерному элементу.\\\\\\noindent");
  TexWriteLnAns(" № & Кластеры & $W_{1,1}$ & $W_{1,2}$ & $W_{1,3}$ & $W_{1,4}$ & $W_{2,1}$ & $W_{2,2}$ & "
                "$W_{2,3}$ & $W_{2,4}$ \\\\\\hline");
}

void AI09Variant() {
  const KohonenCycle c = TrainKohonen(CurrentParamArray());

  TexTextNumLn("$\\eta=", "$\\\\", c.eta);
  BeginPicture(220, 60, 0, -10);
  PutBox("vrsc", 10, 0);
  // Positions follow the labels 1) to 4) in the network box, left to right and top row first.
  PutPatternBox(160, 40, c.patterns[1]);
  PutPatternBox(200, 40, c.patterns[2]);
  PutPatternBox(160, 0, c.patterns[3]);
  PutPatternBox(200, 0, c.patterns[4]);
  EndPicture();

  const auto& w0 = c.initial;
  TexWrite("\\\\ $ W = \\left(\\begin{array}{cccc}");
  for (int i = 1; i <= 3; ++i) TexTextNumLn("", " &", w0[1][i]);
  TexTextNumLn("", "\\\\", w0[1][4]);
  for (int i = 1; i <= 3; ++i) TexTextNumLn("", "&", w0[2][i]);
  TexTextNumLn("", "\\end{array}\\right)$", w0[2][4]);

  TexWriteLnAns(std::to_string(FirstVariantNo + VariantIndex - 1) + "&");
  for (int k = 1; k <= 3; ++k) TexWriteLnAns(std::to_string(c.winner[k]) + ",");
  TexWriteLnAns(std::to_string(c.winner[4]) + " & ");
  const auto& w = c.final;
  for (int j = 1; j <= 2; ++j) {
    // The last weight gets no separator, since it ends the row of ten cells: number, winners and
    // eight weights.
    for (int i = 1; i <= 4; ++i) TexWriteLnAns(Str(w[j][i], 8, 3) + (j == 2 && i == 4 ? "" : "&"));
  }
}
