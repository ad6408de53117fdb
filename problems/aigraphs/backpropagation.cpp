// Back-propagation of errors ("Искусственный интеллект" tab, problem 7).
#include "problems/aigraphs/backpropagation.h"

#include <cmath>
#include <string>

#include "figures/blocks.h"
#include "figures/primitives.h"
#include "figures/vectors.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

namespace {

// The rate the level 1 statement names.
constexpr double kLearningRate = 10;

double Sigmoid(double x) { return 1 / (1 + std::exp(-x)); }

// Outputs go on rounded, so that hand computation meets the answer.
double Rounded4(double v) { return static_cast<double>(Round(1e4 * v)) * 1e-4; }

// A node: its output box above the point; a neuron also has a ring at the
// point and its net box below.
void DrawNode(int k, bool neuron) {
  const double x = PointX[k], y = PointY[k];
  DrawBlock(5, x, y + 9, 0, 38, 12);
  if (!neuron) return;
  DrawCircle(x, y, 6);
  DrawBlock(5, x, y - 9, 0, 38, 12);
  // The number by the output box's upper right corner, 2 clear of its side
  // (at x + 19) so the side does not run along the digit's edge.
  TexWrite("\\Red{");
  PutAt("{\\small " + std::to_string(k == 7 ? 4 : k - 3) + "}", x + 21, y + 14);
  TexWriteLn("}%");
}

// The weight of the arrow from input j to hidden k, where that arrow is the
// nearest line by a clear margin: the arrows cross, and a number about as
// near another arrow reads as that one's.
void PutInputWeight(int j, int k, double w) {
  static constexpr double kAt[4][4][2] = {{},
                                          {{}, {51.5, 42.5}, {72.75, 37.25}, {86.5, 21.5}},
                                          {{}, {102.75, 17.75}, {121.5, 30}, {161, 48.5}},
                                          {{}, {86.5, 63.5}, {161, 36.5}, {181.5, 42.5}}};
  PutNumber(kAt[j][k][0], kAt[j][k][1], w);
}

}  // namespace

BackpropNet SolveBackprop(const ParamArray& p) {
  BackpropNet n;
  for (int j = 1; j <= 3; ++j) n.x[j] = (p[1] + j) / 2.0;
  n.a[1] = {0, p[1], 1 - p[2], p[3]};
  n.a[2] = {0, p[6], p[5] + 1, p[4]};
  n.a[3] = {0, 1 - p[6], p[6] - 2, p[7] - 3};
  for (int j = 1; j <= 3; ++j) {
    for (int k = 1; k <= 3; ++k) {
      if (n.a[j][k] == 0) n.a[j][k] = -j;
    }
  }
  for (int j = 1; j <= 3; ++j) n.b[j] = -n.a[1][j];

  // The bias takes away the rounded part of the weighted sum: every hidden
  // net lies in [-0.4, 1].
  for (int k = 1; k <= 3; ++k) {
    double s = 0;
    for (int j = 1; j <= 3; ++j) s += n.a[j][k] * n.x[j];
    n.bias[k] = -static_cast<double>(Round(s)) + 0.1 * p[k];
    n.net[k] = s + n.bias[k];
    n.y[k] = Rounded4(Sigmoid(n.net[k]));
  }
  double s = 0;
  for (int j = 1; j <= 3; ++j) s += n.b[j] * n.y[j];
  n.bias[4] = static_cast<double>(p[4] - 2 - Round(s));
  if (n.bias[4] == 0) n.bias[4] = 1;
  n.net[4] = s + n.bias[4];
  n.y[4] = Rounded4(Sigmoid(n.net[4]));
  n.target = static_cast<int>(Round(n.y[4]));

  n.delta[4] = (n.target - n.y[4]) * n.y[4] * (1 - n.y[4]);
  for (int j = 1; j <= 3; ++j) n.delta[j] = n.delta[4] * n.b[j] * n.y[j] * (1 - n.y[j]);

  // One step: every weight moves by the rate times its neuron's error term
  // times the value on its input (1 for a bias), all deltas taken first.
  for (int k = 1; k <= 3; ++k) {
    for (int j = 1; j <= 3; ++j) n.newA[j][k] = n.a[j][k] + kLearningRate * n.delta[k] * n.x[j];
    n.newBias[k] = n.bias[k] + kLearningRate * n.delta[k];
    n.newB[k] = n.b[k] + kLearningRate * n.delta[4] * n.y[k];
  }
  n.newBias[4] = n.bias[4] + kLearningRate * n.delta[4];
  return n;
}

void AI07Head() {
  BlockCentered = 1;
  VariantBoxWidth = 185;
  HingeGap = 5;
  for (int j = 1; j <= 3; ++j) {
    PointX[j] = 60 * j;
    PointY[j] = 0;
    PointX[j + 3] = 60 * j;
    PointY[j + 3] = 80;
  }
  PointX[7] = 120;
  PointY[7] = 128;
  if (Level == 1) {
    // The new weights follow the error terms: name them once.
    TexWriteLnAns(
        "{\\small $w_{jk}$ --- вес входа $j$ нейрона $k$ (входы слева направо), $w_{0k}$ --- "
        "вес смещения нейрона $k$, $v_k$ --- вес выхода нейрона $k$ на нейроне 4, $v_0$ --- вес "
        "его смещения; новые веса после цикла обучения.}\\par");
  }
  OpenAnswerTable(Level == 1 ? 20 : 4);
  TexWriteAns(
      "\\No & $\\delta_4\\cdot 10^{4}$& $\\delta_1\\cdot 10^{4}$& $\\delta_2\\cdot 10^{4}$& "
      "$\\delta_3\\cdot 10^{4}$");
  if (Level == 1) {
    for (int k = 1; k <= 3; ++k) {
      for (int j : {1, 2, 3, 0})
        TexWriteAns("& $w_{" + std::to_string(j) + std::to_string(k) + "}$");
    }
    TexWriteAns("& $v_1$& $v_2$& $v_3$& $v_0$");
  }
  TexWriteAns(" \\\\\\hline ");
  // Every level states the task: the errors (scaled as the key gives them),
  // and at level 1 also the new weights.
  TexWrite(
      " Нейроны сети имеют сигмоидальную функцию активации $f(x)=1/(1+e^{-x})$, на выходе "
      "задано целевое значение. Горизонтальные стрелки --- входы смещений, равные 1. ");
  if (Level == 1) {
    TexWrite(
        "С коэффициентом обучения 10 найти ошибки $\\delta_k$ нейронов и новые веса сети после "
        "1 цикла обучения. ");
  } else {
    TexWrite("Найти ошибки $\\delta_k$ нейронов сети первого прохода. ");
  }
  // The sign of an error term is the rule's: it is printed.
  TexWrite(
      "Нейроны 1, 2, 3 --- скрытые, 4 --- выходной; $\\delta_4=(t-y_4)y_4(1-y_4)$, "
      "$\\delta_k=\\delta_4v_ky_k(1-y_k)$ ($y_k$ --- выход нейрона $k$, $v_k$ --- вес его связи с "
      "нейроном 4); ошибки дать умноженными на $10^4$, выходы нейронов "
      "брать округленными до четырех знаков после запятой.\\\\\\noindent");
}

void AI07Variant() {
  const BackpropNet n = SolveBackprop(CurrentParamArray());

  // The network spans x 20..205 and y 0..160: the picture is set to hold it.
  BeginPicture(190, 165, 16, -2);
  for (int k = 1; k <= 7; ++k) DrawNode(k, k > 3);
  TexWrite("\\Blue{");
  for (int j = 1; j <= 3; ++j) PutFootnoteNumber(PointX[j] - 16, PointY[j] + 5, n.x[j]);
  if (Level == 1) {
    for (int k = 4; k <= 7; ++k) {
      const int node = k == 7 ? 4 : k - 3;
      PutFootnoteNumber(PointX[k] - 16, PointY[k] + 5, n.y[node]);
      PutFootnoteNumber(PointX[k] - 16, PointY[k] - 13, n.net[node]);
    }
  }
  TexWriteLn("}%");

  // Every input feeds every hidden neuron.
  for (int j = 1; j <= 3; ++j) {
    const double x = PointX[j], y = PointY[j] + 15;
    DrawVector(0, 1, x, y, 50);
    if (j < 3) DrawVector(1, 1, x, y, 50);
    if (j > 1) DrawVector(-1, 1, x, y, 50);
    if (j == 1) DrawVector(2, 1, x, y, 100);
    if (j == 3) DrawVector(-2, 1, x, y, 100);
    for (int k = 1; k <= 3; ++k) PutInputWeight(j, k, n.a[j][k]);
  }
  TexWriteLn();

  // Hidden to output, and the bias arrows.
  DrawVector(2, 1, PointX[4], PointY[4] + 15, 42);
  DrawVector(0, 1, PointX[5], PointY[5] + 15, 18);
  DrawVector(-2, 1, PointX[6], PointY[6] + 15, 42);
  PutNumber(PointX[4] + 10, PointY[4] + 27, n.b[1]);
  PutNumber(PointX[5] + 2, PointY[5] + 20, n.b[2]);
  PutNumber(PointX[6] - 18, PointY[6] + 27, n.b[3]);
  TexWriteLn();
  // A bias weight sits under its arrow, midway between the neighbour's net
  // box and its own (22 units apart; "-18.7" takes 17): above the arrow it
  // would reach the neighbour's output box.
  for (int k = 4; k <= 7; ++k) {
    DrawVector(1, 0, PointX[k] - 33, PointY[k], 30);
    PutNumber(PointX[k] - 38.5, PointY[k] - 7, n.bias[k == 7 ? 4 : k - 3]);
  }
  TexWrite("\\Red{");
  DrawVector(0, 1, PointX[7], PointY[7] + 15, 10);
  PutItalicNumber(PointX[7] - 2, PointY[7] + 27, n.target);
  TexWriteLn("}%");
  EndPicture();

  TexWriteLnAns(std::to_string(FirstVariantNo + VariantIndex - 1) + " & " +
                Str(n.delta[4] * 1e4, 6, 0));
  for (int j = 1; j <= 3; ++j) TexWriteLnAns("&" + Str(n.delta[j] * 1e4, 6, 0));
  if (Level != 1) return;
  // The weights in the header's order: each hidden neuron's inputs 1..3 and
  // its bias, then the output neuron's.
  for (int k = 1; k <= 3; ++k) {
    TexWriteLnAns("&" + Str(n.newA[1][k], 7, 3) + "&" + Str(n.newA[2][k], 7, 3) + "&" +
                  Str(n.newA[3][k], 7, 3) + "&" + Str(n.newBias[k], 7, 3));
  }
  TexWriteLnAns("&" + Str(n.newB[1], 7, 3) + "&" + Str(n.newB[2], 7, 3) + "&" +
                Str(n.newB[3], 7, 3) + "&" + Str(n.newBias[4], 7, 3));
}
