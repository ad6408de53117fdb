// Stepped bar fixed at both ends ("Механика материалов" tab, problem 17).
#include "problems/mechmat/clamped_stepped_bar.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "figures/blocks.h"
#include "figures/geometry.h"
#include "figures/hatching.h"
#include "figures/primitives.h"
#include "figures/vectors.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

ClampedBar SolveClampedBar(const ParamArray& p) {
  ClampedBar bar;
  for (int i = 1; i <= 2; ++i) {
    const int product = (p[i] - 5) * (p[i + 1] + 10);
    bar.force[i] = product == 0 ? 77 : product;
  }
  for (int j = 1; j <= 3; ++j) bar.length[j] = p[j] / 5 + 2;
  bar.area[1] = p[5] + 22;
  bar.area[2] = p[6] + 18;
  bar.area[3] = p[7] + 22;

  // One redundant: the walls keep the total elongation at zero.
  std::array<double, 4> flex{};
  double s = 0;
  for (int j = 1; j <= 3; ++j) {
    flex[j] = static_cast<double>(bar.length[j]) / bar.area[j];
    s += flex[j];
  }
  bar.reaction = (bar.force[1] * flex[2] + (bar.force[1] + bar.force[2]) * flex[3]) / s;

  const std::array<double, 4> normal{0, bar.reaction, bar.reaction - bar.force[1],
                                     bar.reaction - bar.force[1] - bar.force[2]};
  for (int j = 1; j <= 3; ++j) {
    const double sigma = normal[j] / bar.area[j] * 10;
    const double strainE4 = sigma * 5e-6 * 10000;
    bar.shift[j] = bar.shift[j - 1] + strainE4 * bar.length[j] * 0.1;
  }
  return bar;
}

std::array<double, 4> ClampedBarJoints(const std::array<int, 4>& length) {
  // A segment narrower than the floor is drawn at the floor and the others
  // share the rest in their own ratio; the lengths printed (2..4 m) never need it.
  constexpr double kWidth = 120, kFloor = 20;
  std::array<bool, 4> floored{};
  std::array<double, 4> width{};
  for (bool changed = true; changed;) {
    changed = false;
    double free = kWidth, share = 0;
    for (int j = 1; j <= 3; ++j) {
      if (floored[j]) {
        free -= kFloor;
      } else {
        share += length[j];
      }
    }
    for (int j = 1; j <= 3; ++j) {
      width[j] = floored[j] ? kFloor : free * length[j] / share;
      if (width[j] < kFloor - 1e-9) floored[j] = changed = true;
    }
  }
  // Joints on the half unit; the last one stays on the right wall.
  std::array<double, 4> joint{0, 0, 0, kWidth};
  double x = 0;
  for (int j = 1; j <= 2; ++j) {
    x += width[j];
    joint[j] = static_cast<double>(Round(x * 2)) / 2;
  }
  return joint;
}

void MechMat17Head() {
  // Blocks are drawn from their corner; an earlier problem may have left centring on.
  BlockCentered = 0;
  VariantBoxWidth = 132;

  // The parts every variant shares; the joints' ticks and the letters follow the
  // variant's lengths and are written with it.
  BeginSbox("razmY");
  for (int x : {0, 120}) DrawLine(x, -14, x, -12);
  DrawLine(0, -14, 120, -14);
  PutHatchLR(-1, 0, 0, 45);
  PutHatchLR(1, 120, 0, 45);
  EndSboxPic();

  OpenAnswerTable(11);
  TexWriteAns("\\No\\ru & \\mc{$ R_A$}& \\mc{$ \\Delta x_1$}& \\mc{$ \\Delta x_2 $}\\\\\\hline");
  TexWriteAns("       & \\mc{кН}&\\multicolumn{2}{c|}{мм} \\\\\\hline");
  TexWriteLn(
      "Найти реакции опор стального прямого призматического бруса кусочно-постоянного "
      "сечения, закрепленного по концам.  К брусу приложены силы $P_1$, $P_2$.  Построить "
      "эпюры продольных сил, нормальных напряжений, относительных удлинений и "
      "горизонтальных смещений $\\Delta x_i, \\ i=1,2$. Модуль упругости материала "
      "$E=2\\cdot 10^5$~МПа. Реакция $R_A$ левой опоры положительна, если она направлена "
      "влево (растягивает первый участок); смещения $\\Delta x_i$ положительны вправо.\\\\ "
      "\\noindent");
}

void MechMat17Variant() {
  const ClampedBar bar = SolveClampedBar(CurrentParamArray());
  const std::array<double, 4> joint = ClampedBarJoints(bar.length);
  for (int j = 1; j <= 4; ++j) PointX[j] = joint[j - 1];
  // Both forces get one arrow length (their sizes are printed, not drawn),
  // each ending at its joint inside the segment on its left.
  const double arrow = std::min({30.0, joint[1] - joint[0] - 10, joint[2] - joint[1] - 10});

  BeginPicture(130, 58, -10, -5);
  for (int j = 1; j <= 3; ++j) {
    DrawBlock(5, PointX[j], (45 - bar.area[j]) * 0.5, 0, PointX[j + 1] - PointX[j], bar.area[j]);
  }
  TexWrite("{\\thicklines\\Red{");
  for (int j = 1; j <= 2; ++j) {
    DrawSignedVector(1, 0, bar.force[j], PointX[j + 1] - arrow, 22.5, arrow);
  }
  TexWriteLn("}}");
  PutBox("razmY", 0, 0);
  for (int j = 2; j <= 3; ++j) DrawLine(PointX[j], -14, PointX[j], -12);
  for (int i = 1; i <= 3; ++i) {
    const double x = (PointX[i] + PointX[i + 1]) * 0.5 - 3;
    const std::string digit = std::to_string(i);
    PutBlueLabel("$l_" + digit + "$", x, -12);
    PutBlueLabel("$F_" + digit + "$", x, 45);
    if (i <= 2) PutLabel("$P_" + digit + "$", PointX[i + 1] - arrow * 0.5 - 8, 25);
  }
  EndPicture();

  TexWriteLn("\\\\\\noindent\\vskip1mm\\parbox{129pt}{\\small ");
  for (int i = 1; i <= 2; ++i) TexTextNum2Ln("$P_", "=", "$~кН, ", i, std::abs(bar.force[i]));
  for (int i = 1; i <= 3; ++i) TexTextNum2Ln("$F_", "=", "$~см$^2$, ", i, bar.area[i]);
  TexWrite("\\\\ ");
  for (int i = 1; i <= 2; ++i) TexTextNum2Ln("$l_", "=", "$~м, ", i, bar.length[i]);
  TexTextNumLn("$l_3=", "$~м.}", bar.length[3]);

  TexWriteLnAns(std::to_string(FirstVariantNo + VariantIndex - 1) + " & " +
                Str(bar.reaction, 6, 3));
  TexWriteLnAns("&" + Str(bar.shift[1], 6, 3));
  TexWriteLnAns("&" + Str(bar.shift[2], 6, 3));
}
