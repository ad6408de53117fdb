// Principal stresses of a plane element ("Механика материалов" tab, problem 3 at level 1).
#include "problems/mechmat/plane_stress_element.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "figures/primitives.h"
#include "figures/vectors.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/fractions.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

namespace {

// Pythagorean pairs (a, b): every one has an integer hypotenuse, so the answers are integers.
constexpr int kPairA[11] = {0, 3, 4, 12, 5, 8, 15, 24, 7, 6, 8};
// Read at the same index as kPairA, so the two arrays must change together; entry 0 would give a
// zero radius.
constexpr int kPairB[11] = {0, 4, 3, 5, 12, 15, 8, 7, 24, 8, 6};

}  // namespace

// Works backwards from a pair: its legs become half of sigmaX - sigmaY and |tauXY|, which keeps
// the circle's radius whole. With p[1] = 1, p[2] = 1, p[3] = 8: a = 3, b = 4, shift = 1, so tauXY
// = -4, sigmaY = 1, sigmaX = 7, radius 5, sigma1 = 9, sigma3 = -1.
PlaneElement SolvePlaneElement(const ParamArray& p) {
  PlaneElement e;
  const int sign = p[1] <= 2 ? -1 : 1;
  const int a = kPairA[p[2]];
  const int b = kPairB[p[2]];
  int shift = p[3] - 7;
  // Keeps sigmaY nonzero: p[3] = 7 gives 4 instead.
  if (shift == 0) shift = 4;
  e.tauXY = sign * b;
  e.sigmaY = shift;
  e.sigmaX = 2 * a + shift;
  // Mohr's circle: centre a + shift, radius the hypotenuse.
  const int radius = static_cast<int>(Round(std::sqrt(static_cast<double>(a * a + b * b))));
  e.sigma1 = a + shift + radius;
  e.sigma3 = a + shift - radius;
  e.tauMax = radius;
  // These equal sigma1 + sigma3 and sigma1 * sigma3, 8 and -9 in the example above.
  e.invariant1 = e.sigmaX + e.sigmaY;
  e.invariant2 = e.sigmaX * e.sigmaY - e.tauXY * e.tauXY;
  e.half = a;
  return e;
}

void MechMat03Head() {
  // Defines the element's box, a square from 30 to 60 with its axes, which each variant then
  // places; the arrow coordinates there depend on these corners.
  TexWrite(
      "\\newsavebox{\\telo}\\sbox{\\telo}{\\mt{30}{30}\\pp{30}{60}\\pp{60}{60}\\pp{60}{30}"
      "\\pp{30}{30}\\Blue{\\put(0,0){\\vector(1,0){110}}\\put(0,0){\\vector(0,1){90}}"
      "\\put(3,86){\\small$y$}\\put(107,3){\\small$x$}}}");
  VariantBoxWidth = 160;
  OpenAnswerTable(9);
  TexWriteLn(
      "\\ \\ \\ \\  Для напряженного состояния, изображенного на рисунке, вычислить главные "
      "($\\sigma_1$, $\\sigma_3$) и максимальные касательные напряжения $\\tau_{\\max}$;  "
      "определить положение площадок, на которые они действуют. Все напряжения даны в "
      "МПа. Касательное напряжение $\\tau_{xy}$ положительно, если на грани с нормалью $x$ "
      "оно направлено вдоль оси $y$; угол $\\alpha$ нормали главной площадки отсчитывается "
      "от оси $x$ по ходу часовой стрелки.\\vskip3mm ");
  TexWriteLnAns(
      "\\No\\ru   &$ \\sigma_x$&$\\sigma_y$&$\\tau_{xy}$&$\\sigma_1$&$\\sigma_3$ "
      "&$\\tau_{\\max}$ & $J_1$& $J_2$& $\\tg 2\\alpha$\\\\ \\hline");
}

void MechMat03Variant() {
  const PlaneElement e = SolvePlaneElement(CurrentParamArray());

  BeginPicture(140, 117, -25, -15);
  SetLineWidth(10);
  PutBox("telo", 0, 0);
  TexWrite("\\thicklines\\Red{");
  DrawSignedVector(1, 0, e.sigmaX, 60, 45, 25);
  DrawSignedVector(-1, 0, e.sigmaX, 30, 45, 25);
  DrawSignedVector(0, 1, e.sigmaY, 45, 60, 25);
  DrawSignedVector(0, -1, e.sigmaY, 45, 30, 25);
  TexWrite("}\\BrickRed{");
  // Opposite faces get opposite arrows, and the pair on the x faces turns against the pair on the
  // y faces, so the element stays in balance.
  DrawSignedVector(0, 1, e.tauXY, 63, 32, 26);
  DrawSignedVector(0, -1, e.tauXY, 27, 58, 26);
  DrawSignedVector(1, 0, e.tauXY, 32, 63, 26);
  DrawSignedVector(-1, 0, e.tauXY, 58, 27, 26);
  PutSmallNumber(62, 62, std::abs(e.tauXY));
  TexWrite("}");
  PutSmallNumber(89, 42, std::abs(e.sigmaX));
  PutSmallNumber(49, 79, std::abs(e.sigmaY));
  EndPicture();

  std::string row = Str(FirstVariantNo + VariantIndex - 1, 2) + "&";
  // Same order as the header's columns; the trailing & leaves the last column to the fraction.
  for (int v :
       {e.sigmaX, e.sigmaY, e.tauXY, e.sigma1, e.sigma3, e.tauMax, e.invariant1, e.invariant2}) {
    row += Str(v, 7) + "&";
  }
  TexWriteAns(row);
  // tan 2α = 2 tauXY / (sigmaX - sigmaY) = tauXY / half counterclockwise; the minus makes α
  // clockwise, as the statement defines it.
  WriteSlashFractionAns(-e.tauXY, e.half);
}
