// Two-layer perceptron ("Искусственный интеллект" tab, problem 6).
#include "problems/aigraphs/two_layer_perceptron.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "figures/bars.h"
#include "figures/primitives.h"
#include "figures/vectors.h"
#include "shell/numeric.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

namespace {

// Piecewise-linear at level 1, the sigmoid elsewhere.
double Activation(double x) {
  // The pieces meet at the ends: x / 2 already gives -1 at x = -2 and 1 at x = 2, so the strict
  // comparisons leave no jump. For example, x = -1 gives -0.5 and x = 3 gives 1.
  if (Level == 1) {
    if (x < -2) return -1;
    if (x > 2) return 1;
    return x / 2;
  }
  return 1 / (1 + std::exp(-x));
}

// x[1], x[2] by P5.
constexpr int kInputs[6][2] = {{0, 0}, {1, 2}, {2, 1}, {2, 2}, {0, 1}, {1, 1}};

// A target in tenths, replaced when it comes out 0 so that no net is 0.
double Tenths(int tenths, double ifZero) { return tenths == 0 ? ifZero : tenths / 10.0; }

// Numbers the nodes from the top: outputs 1 and 2 at height 80, hidden neurons 3 and 4 at 40,
// inputs 5 and 6 at 0. The drawing code relies on this numbering.
void PlaceShapeA() {
  for (int layer = 1; layer <= 3; ++layer) {
    for (int j = 1; j <= 2; ++j) {
      const int k = 2 * (layer - 1) + j;
      PointX[k] = 50 * (j - 1);
      PointY[k] = 40 * (3 - layer);
    }
  }
}

// Node 1 is the output, 2 and 3 the hidden neurons, 4 to 6 the inputs. Element 0 of each table is
// filler that keeps the node numbers 1-based.
void PlaceShapeB() {
  constexpr double kX[7] = {0, 50, 25, 75, 0, 50, 100};
  constexpr double kY[7] = {0, 80, 40, 40, 0, 0, 0};
  for (int k = 1; k <= 6; ++k) {
    PointX[k] = kX[k];
    PointY[k] = kY[k];
  }
}

void DrawNodes() {
  TexWrite("\\Blue{");
  for (int k = 1; k <= 6; ++k) DrawRingAtPoint(k);
  TexWriteLn("}%");
}

// A bias arrow into node k, from the left (side -1) or the right (side 1).
void BiasArrow(int k, int side) {
  // The arrow is anchored 20 units outside the node and its direction is -side, so it points back
  // at the node from either side.
  DrawRedThickVector(-side, 0, PointX[k] + 20 * side, PointY[k], 15);
}

void DefineShapeA() {
  PlaceShapeA();
  BeginSbox("vrsa");
  DrawNodes();
  // Odd nodes stand in the left column and even ones in the right, so both columns get their bias
  // arrows from the outer side, away from the bars.
  for (int k = 1; k <= 4; ++k) BiasArrow(k, k % 2 == 1 ? -1 : 1);
  TexWrite("\\Blue{");
  for (int k = 1; k <= 2; ++k) DrawVector(0, 1, PointX[k], PointY[k] + 5, 15);
  TexWrite("}\\OliveGreen{");
  for (int k = 5; k <= 6; ++k) DrawVector(0, 1, PointX[k], PointY[k] - 20, 15);
  TexWriteLn("}%");
  SetLineWidth(9);
  TexWrite("\\Blue{");
  // A bar takes the colour of the neuron at its upper end: blue for the left neuron of a layer,
  // green for the right one. DrawShapeA colours the weights the same way, which is how a reader
  // matches number to bar.
  DrawBarBetweenHinges(1, 3);
  DrawBarBetweenHinges(1, 4);
  DrawBarBetweenHinges(3, 5);
  DrawBarBetweenHinges(3, 6);
  TexWrite("}\\OliveGreen{");
  DrawBarBetweenHinges(2, 3);
  DrawBarBetweenHinges(2, 4);
  DrawBarBetweenHinges(4, 5);
  DrawBarBetweenHinges(4, 6);
  TexWriteLn("}%");
  SetLineWidth(1);
  EndSboxPic();
}

void DefineShapeB() {
  PlaceShapeB();
  BeginSbox("vrsb");
  DrawNodes();
  BiasArrow(3, 1);
  BiasArrow(2, -1);
  BiasArrow(1, -1);
  TexWrite("\\Blue{");
  DrawVector(0, 1, PointX[1], PointY[1] + 5, 15);
  TexWrite("}\\OliveGreen{");
  for (int k = 4; k <= 6; ++k) DrawVector(0, 1, PointX[k], PointY[k] - 20, 15);
  TexWriteLn("}%");
  SetLineWidth(9);
  // From the second string on, each one closes the colour group before it, so the three must be
  // written in this order, with one closing brace after the loop. Here the colour tells the input
  // a bar starts from, not the neuron it enters.
  const char* colour[3] = {"\\Blue{", "}\\OliveGreen{", "}\\Magenta{"};
  for (int input = 4; input <= 6; ++input) {
    TexWrite(colour[input - 4]);
    DrawBarBetweenHinges(2, input);
    DrawBarBetweenHinges(3, input);
  }
  TexWriteLn("}%");
  DrawBarBetweenHinges(1, 2);
  DrawBarBetweenHinges(1, 3);
  TexWriteLn();
  SetLineWidth(1);
  EndSboxPic();
}

void DrawShapeA(const Perceptron& net) {
  const auto& w = net.w;
  const auto& v = net.v;
  PutBox("vrsa", 0, 0);
  PutBareNumber(-12, -18, net.x[1]);
  PutBareNumber(38, -18, net.x[2]);
  // Each weight 2.5 units or more clear of its line, a two-character "-4"
  // (7 units wide, 6 high) included.
  TexWrite("\\Blue{");
  PutNumber(-7, 20, w[1][1]);
  PutNumber(39, 11, w[1][2]);
  PutNumber(-10, 60, v[1][1]);
  PutNumber(39, 51, v[1][2]);
  TexWrite("}\\OliveGreen{");
  PutNumber(6, 11, w[2][1]);
  PutNumber(53, 60, v[2][2]);
  PutNumber(15, 44, v[2][1]);  // below its bar: at (4, 52) it sat nearer the blue upright
  PutNumber(53, 20, w[2][2]);
  TexWrite("}");
  // Written outside the colour groups: these four are the bias weights, index 3 in both layers,
  // set near the red arrows.
  PutNumber(-27, 43, w[1][3]);
  PutNumber(72, 43, w[2][3]);
  PutNumber(-20, 83, v[1][3]);
  PutNumber(65, 83, v[2][3]);
  PutBareNumber(-4, 102, net.target[1]);
  PutBareNumber(46, 102, net.target[2]);
}

void DrawShapeB(const Perceptron& net) {
  const auto& w = net.w;
  const auto& v = net.v;
  PutBox("vrsb", 0, 0);
  PutBareNumber(-11, -18, net.x[1]);
  PutBareNumber(39, -18, net.x[2]);
  PutBareNumber(89, -18, net.x[3]);
  // As in shape A, every weight clear of its line (the magenta one used to
  // sit on it).
  TexWrite("\\Blue{");
  PutNumber(6, 21, w[1][1]);
  PutNumber(56, 36, w[2][1]);
  TexWrite("}\\OliveGreen{");
  PutNumber(25, 22, w[1][2]);
  PutNumber(71, 22, w[2][2]);
  TexWrite("}\\Magenta{");
  PutNumber(92, 20, w[2][3]);
  PutNumber(37, 37, w[1][3]);
  TexWrite("}");
  PutNumber(22, 50, v[1][1]);
  PutNumber(71, 51, v[1][2]);
  // With three real inputs the bias weight of a hidden neuron moves to index 4, while the output
  // neuron keeps its own at index 3.
  PutNumber(94, 42, w[2][4]);
  PutNumber(-3, 42, w[1][4]);
  PutNumber(22, 83, v[1][3]);
  PutBareNumber(46, 102, net.target[1]);
}

}  // namespace

// The order of the steps matters: zero weights are replaced first, v is derived from the result,
// and only then are the bias entries overwritten, so v depends on the provisional w and not on the
// final bias weights. p[5] also indexes kInputs and must lie in 0..5.
Perceptron SolvePerceptron(const ParamArray& p, int level) {
  const int p1 = p[1], p2 = p[2], p3 = p[3], p4 = p[4], p5 = p[5], p6 = p[6];
  BinaryDigits d;
  ToBinaryDigits(static_cast<byte>(p[7] & 0xFF), d);

  Perceptron net;
  net.shapeA = p1 == 1;
  net.n = net.shapeA ? 3 : 4;
  net.outputs = net.shapeA ? 2 : 1;

  auto& w = net.w;
  w[1] = {0, 6.0 - p2 + d[1], 1.0 * p2 - d[2], 2.0 * p2 - 3 + d[3], 1.0 * d[4] - p2};
  w[2] = {0, 1.0 * p3, p4 + 1.0, 1.0 * p5, 5.0 - 2 * p5 + d[6]};
  w[3] = {0, 1.0 * p6, p6 + 1.0, 1.0 * p3 + d[8], 4.0 - p1 - p2 + d[7]};
  for (int i = 1; i <= 3; ++i) {
    for (int k = 1; k <= 4; ++k) {
      // Keeps zero weights out of the provisional matrix. With p2 = 1 and d[2] = 1, w[1][2] comes
      // out 0 and becomes 1.
      if (w[i][k] == 0) w[i][k] = i;
    }
  }
  auto& v = net.v;
  for (int i = 1; i <= 3; ++i) {
    // The indices are swapped on purpose: v[j][i] comes from w[i][j]. With p1 = 1 and w[1][2] = 3,
    // v[2][1] is 2 + 1 - 3 = 0, which the next loop turns into -2.
    for (int j = 1; j <= 3; ++j) v[j][i] = j + p1 - w[i][j];
  }
  for (int j = 1; j <= 3; ++j) {
    for (int i = 1; i <= 3; ++i) {
      if (v[j][i] == 0) v[j][i] = -j;
    }
  }
  // Two trailing ones serve both shapes: x[3] is the bias input of shape A but the third input of
  // shape B, whose bias input is x[4].
  net.x = {0, 1.0 * kInputs[p5][0], 1.0 * kInputs[p5][1], 1, 1};

  // Elements 1 and 2 are the nets of the outputs, 3 and 4 those of the hidden neurons.
  auto& t = net.net;
  if (level == 1) {
    // The output nets are 2 or 4 and -2 or -4, so the level 1 activation gives exactly 1 and -1.
    t = {0, 2.0 * d[1] + 2, -2.0 * d[2] - 2, 2.0 * d[3] + 1, 1.0 * d[4] + d[5] + d[6] + 2};
  } else {
    t = {0, Tenths(2 * p4 - 4, 0.5), Tenths(2 * p3 - 2, -0.5), Tenths(2 * p5 - 4, -1),
         Tenths(2 * p6 - 3, 1)};
  }

  // The bias weight takes up what the other inputs leave of the chosen net.
  std::array<double, 3> hidden{};
  for (int i = 1; i <= 2; ++i) {
    double s = 0;
    for (int k = 1; k < net.n; ++k) s += w[i][k] * net.x[k];
    // With a chosen net of 3 and s = 5 the bias weight becomes -2, and since the bias input is 1
    // the net is exactly 3. This replaces the provisional value, even a nonzero one.
    w[i][net.n] = t[2 + i] - s;
    hidden[i] = t[2 + i];
  }
  for (int m = 1; m <= net.outputs; ++m) {
    const double s = Activation(hidden[1]) * v[m][1] + Activation(hidden[2]) * v[m][2];
    // Rounded to tenths, so the net can miss t[m] by up to 0.05; the output below is therefore
    // computed from the rounded weight. With t = 0.5 and s = 1.234 the weight is -0.7 and the net
    // 0.534. At level 1 s is a multiple of 0.5 and nothing is lost.
    v[m][3] = static_cast<double>(Round(10 * (t[m] - s))) / 10;
    const double o = Activation(s + v[m][3]);
    net.output[m] = o;
    if (level == 1) {
      // The offset from o is a multiple of 0.5, so one decimal shows the error in full: p5 = 2,
      // d[m] = 1, d[m + 2] = 0 and d[m + 3] = 1 give |2 + 0.5 - 3| = 0.5.
      net.target[m] = o + p5 + d[m] / 2.0 + 2 * d[m + 2] - 3 * d[m + 3];
      net.error[m] = std::fabs(net.target[m] - o);
    } else {
      // The sigmoid lies between 0 and 1, so the target is the nearer of the two: o = 0.6 gives
      // target 1 and error 0.4 * 0.4 / 2 = 0.08.
      net.target[m] = static_cast<double>(Round(o));
      net.error[m] = (net.target[m] - o) * (net.target[m] - o) / 2;
    }
  }
  return net;
}

// What the picture leaves unsaid: the input of a bias and whose the numbers
// above the outputs are.
constexpr const char* kDrawnInputs =
    " Красные стрелки --- входы смещений, равные 1; числа над выходами --- целевые значения $t$.\\\\\\noindent";

void AI06Head() {
  VariantBoxWidth = 185;
  // Set before the shapes are defined, because their bars are trimmed by it.
  HingeGap = 5;
  DefineShapeA();
  DefineShapeB();
  OpenAnswerTable(3);
  TexWriteAns("\\No & $E_1$ & $E_2$");
  EndAnswerRow();
  if (Level == 1) {
    TexWrite(
        "Найти ошибки сети $E=|t-o|$ ($E_1$, $E_2$ --- на выходах слева направо). Функция активации: "
        "$f(x)=\\left\\{\\begin{array}{ll}-1,& x<-2,\\\\x/2,& |x|\\le 2,\\\\1,& "
        "x>2\\end{array}.\\right.$");
  } else {
    TexWrite(
        " Найти среднеквадратичные ошибки сети $E=(t-o)^2/2$ ($E_1$, $E_2$ --- на выходах слева "
        "направо). Использовать сигмоидальную "
        "функцию активации: $f(x)=1/(1+e^{-x})$.");
  }
  TexWrite(kDrawnInputs);
}

void AI06Variant() {
  const Perceptron net = SolvePerceptron(CurrentParamArray(), Level);

  // Wide enough for shape B's third input and right bias arrow.
  BeginPicture(140, 130, -30, -20);
  if (net.shapeA) {
    DrawShapeA(net);
  } else {
    DrawShapeB(net);
  }
  EndPicture();

  const int decimals = Level == 1 ? 1 : 4;
  std::string row = std::to_string(FirstVariantNo + VariantIndex - 1) + " & " +
                    Str(net.error[1], 6, decimals);
  if (net.shapeA) {
    row += (Level == 1 ? " &  " : " & ") + Str(net.error[2], 6, decimals);
  } else {
    // Shape B has one output; the dash fills the second error column so the row keeps its width.
    row += " & - ";
  }
  TexWriteLnAns(row);
}
