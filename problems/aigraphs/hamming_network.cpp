// Hamming network on turn-coded polylines ("Искусственный интеллект" tab, problem 18).
#include "problems/aigraphs/hamming_network.h"

#include <string>
#include <vector>

#include "figures/bars.h"
#include "figures/geometry.h"
#include "figures/primitives.h"
#include "problems/aigraphs/turn_polylines.h"
#include "shell/numeric.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/plain_text.h"
#include "shell/texout/writers.h"

// Builds five polylines from two parameters, codes their turns as -1 and +1, and runs a Hamming
// network that compares four of them with the fifth, y. SolveHamming fills the codes and base
// angles and passes them to RunHammingLayers, which needs only the codes. The outputs are stored
// before activation, and the variant clips them while printing. Results go to two answer streams,
// one for distances and outputs, the other for the codes.
double PositivePart(double x) { return x > 0 ? x : 0; }

HammingRun SolveHamming(int p1, int p2) {
  HammingRun run;
  for (int m = 1; m <= 5; ++m) {
    BinaryDigits d, e;
    ToBinaryDigits(static_cast<byte>(p1 + m), d);
    ToBinaryDigits(static_cast<byte>(p2 + 2 * m), e);
    // A binary digit 0 becomes -1 and 1 becomes +1, the form that the distance formula in
    // RunHammingLayers relies on.
    for (int k = 1; k <= 5; ++k) run.codes[m - 1][k - 1] = 2 * e[k] - 1;
    run.baseAngle[m - 1] = (p1 + d[m] + 2 * e[m]) * 45;
  }
  RunHammingLayers(run);
  return run;
}

void RunHammingLayers(HammingRun& run) {
  const std::array<int, 5>& y = run.codes[4];
  for (int k = 0; k < 4; ++k) {
    int s = 0;
    for (int j = 0; j < 5; ++j) s += run.codes[k][j] * y[j];
    // Matching turns add 1 to s and differing ones subtract 1, so s = 5 - 2h and the division is
    // exact. Two differences give s = 1, distance 2 and score 0.6.
    run.distance[k] = (5 - s) / 2;
    run.score[k] = 1 - 0.2 * run.distance[k];
  }
  // One cycle of the competition layer: self-weight 1, cross weights -1/4.
  for (int j = 0; j < 4; ++j) {
    double z = 0;
    // Scores 0.6, 0.4, 0.8, 0.2 give 0.25, 0, 0.5, -0.25: each sample loses a quarter of the sum
    // of the other three.
    for (int m = 0; m < 4; ++m) z += (m == j ? 1 : -0.25) * run.score[m];
    run.output[j] = z;
  }
}

void AI18Head() {
  VariantBoxWidth = 200;
  OpenAnswerTable(16);
  TexWriteAns(" \\No &$d_{H(x,y)}$&$y_1$&$y_2$ &$y_3$ &$y_4$ \\\\\\hline");
  TexWriteAns2("\\eject Коды образцов\\\\[4pt] ");
  OpenAnswerTable2(14);
  TexWriteAns2(" \\No & ");
  for (int k = 1; k <= 4; ++k) TexWriteAns2("$x_" + std::to_string(k) + "$ &");
  TexWriteLnAns2(" $y$ \\\\\\hline ");
  TexWriteLn(
      "Даны четыре плоских образца $\\bar X_k$, $k=1,\\ldots,4$ и искаженный образец $y$. Найти "
      "выход сети после первого цикла распознавания $y$ сетью Хэмминга. Образцы кодируются от "
      "основания (выделено утолщением). Левый поворот кодируется как -1, правый поворот +1.  Во "
      "втором слое принять внедиагональные веса равными $-1/4$. Выход первого слоя для образца $k$ "
      "--- $1-d_H(\\bar X_k,y)/5$ ($d_H$ --- расстояние Хэмминга), функция активации второго слоя "
      "$f(x)=\\max(0,x)$.\\\\\\noindent ");
}

void AI18Variant() {
  const HammingRun run = SolveHamming(VariantParam1, VariantParam2);
  const std::string number = std::to_string(FirstVariantNo + VariantIndex - 1);

  TexWriteAns2(number + " & ");
  for (int m = 1; m <= 5; ++m) {
    const bool isY = m == 5;
    const std::array<int, 5>& c = run.codes[m - 1];
    std::vector<int> turns;
    // A right turn (+1) turns clockwise.
    for (int code : c) turns.push_back(-45 * code);
    // Five turns join six links, hence the seven points fitted and drawn below. The fit comes
    // before the picture is opened, since the picture's width is taken from the scaled figure.
    PlaceTurnPolyline(run.baseAngle[m - 1], 12, 8, turns);
    PictureWidth = 50;
    PictureHeight = 50;
    FitPointsToPicture(7, 1);
    BeginPicture(FigureSpanX * DimScale + 2, 60, 0, -10);
    SetLineWidth(10);
    TexWrite(isY ? "\\Red{" : "\\Blue{");
    // The first link is the base, drawn thick because the turns are read starting from it.
    DrawBarBetweenHinges(1, 2);
    TexWriteLn("}%");
    SetLineWidth(3);
    if (isY) TexWrite("\\speh\\Red{");
    DrawTurnPolylineLinks(7);
    if (isY) {
      TexWrite("}");
      PutLabel("$y$", 0, -10);
    } else {
      PutSmallNumber(0, -10, m);
    }
    EndPicture();

    std::string codes;
    // The codes of one shape share a cell, separated by commas. The ampersand after the last shape
    // opens a further cell, which takes the student's name in NamedAssignmentsMode.
    for (int k = 0; k < 5; ++k) codes += FmtReal(c[k]) + (k < 4 ? "," : "&");
    TexWriteLnAns2(codes);
  }
  if (NamedAssignmentsMode) TexWriteAns2(StudentNameTeX());

  TexWriteLnAns(number + "& ");
  std::string row;
  for (int k = 0; k < 4; ++k) row += FmtReal2(PositivePart(run.distance[k])) + (k < 3 ? "," : "&");
  // This applies the activation max(0, x) of the second layer, so an output of -0.25 is printed as
  // 0. The distances above lie in 0..5 and pass through unchanged.
  for (int j = 0; j < 4; ++j) row += FmtReal2(PositivePart(run.output[j])) + (j < 3 ? "&" : " ");
  TexWriteAns(row);
}
