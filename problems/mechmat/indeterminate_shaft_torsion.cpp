// Statically indeterminate torsion of a stepped shaft ("Механика материалов" tab, problem 18).
#include "problems/mechmat/indeterminate_shaft_torsion.h"

#include <cmath>
#include <cstdlib>
#include <numbers>
#include <string>

#include "figures/blocks.h"
#include "figures/geometry.h"
#include "figures/hatching.h"
#include "figures/primitives.h"
#include "shell/numeric.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

namespace {

// The modulus cancels out of the reactions, so this value affects only the twist angles.
constexpr double kShearCompliance = 1.25e-11;  // 1/G, G = 80 GPa

}  // namespace

// Releases the left wall and finds its moment from zero total twist. Segment k carries the applied
// moments to its left minus the reaction, so the reaction is the sum of T·L/J over the sum of L/J.
ClampedShaft SolveClampedShaft(const ParamArray& p) {
  ClampedShaft shaft;
  for (int j = 1; j <= 3; ++j) {
    // A factor of zero would leave the joint unloaded, so 7 replaces it: p[j] = 5 gives 0, then 7.
    // Negative products stay and reverse the moment, as 3 and 4 give -2 · 9 = -18.
    const int product = (p[j] - 5) * (p[j + 1] + 5);
    shaft.moment[j] = product == 0 ? 7 : product;
  }
  for (int k = 1; k <= 3; ++k) {
    shaft.length[k] = p[k] / 6 + 3;
    shaft.diameter[k] = (p[k + 4] + 9) * 0.01;
  }
  // The last segment takes what remains of 14 m, so the first three must sum to less than that.
  shaft.length[4] = 14 - shaft.length[1] - shaft.length[2] - shaft.length[3];
  shaft.diameter[4] = 0.09;

  std::array<double, 5> polar{}, sumLeft{};
  for (int k = 1; k <= 4; ++k) {
    // Polar moment of a solid circle, πd⁴/32.
    polar[k] = PowerReal(shaft.diameter[k], 4) * std::numbers::pi * 0.03125;
  }
  // sumLeft[1] stays zero because the first moment acts at the right end of segment 1.
  sumLeft[2] = shaft.moment[1];
  sumLeft[3] = sumLeft[2] + shaft.moment[2];
  sumLeft[4] = sumLeft[3] + shaft.moment[3];

  // One redundant: the built-in ends keep the total twist at zero.
  double loaded = 0, flex = 0;
  for (int k = 1; k <= 4; ++k) {
    loaded += sumLeft[k] * shaft.length[k] / polar[k];
    flex += shaft.length[k] / polar[k];
  }
  shaft.reaction = 1000 * loaded / flex;
  // The walls hold the applied moments between them.
  shaft.far_reaction = 1000 * sumLeft[4] - shaft.reaction;
  for (int k = 1; k <= 4; ++k) {
    const double torque = 1000 * sumLeft[k] - shaft.reaction;
    // Angles accumulate from zero at the left wall; angle[4] returns to zero within rounding,
    // which checks the reaction.
    shaft.angle[k] = shaft.angle[k - 1] + torque * shaft.length[k] * kShearCompliance / polar[k];
  }
  return shaft;
}

void MechMat18Head() {
  // Blocks are drawn from their corner; an earlier problem may have left centring on.
  BlockCentered = 0;
  VariantBoxWidth = 130;

  // The box is 140 units wide, matching 14 m at 10 units per metre, and must be saved before a
  // variant puts it.
  BeginSbox("razmk");
  DrawLine(0, -14, 140, -14);
  PutHatchLR(-1, 0, 0, 45);
  PutHatchLR(1, 140, 0, 45);
  EndSboxPic();

  OpenAnswerTable(16);
  TexWriteAns(
      "\\No\\ru & \\mc{$ M_A$}& \\mc{$ M_B$}& \\mc{$ \\varphi_1$}& \\mc{$ \\varphi_2 $}& "
      "\\mc{$ \\varphi_3 $}\\\\\\hline");
  TexWriteAns(
      "       & \\multicolumn{2}{c|}{кН$\\cdot$м}&\\multicolumn{3}{c|}{рад$\\cdot 100$ } \\\\\\hline");
  TexWriteLn(
      "Найти моменты заделок  опор стального стержня кусочно-постоянного круглого сечения.  "
      "К стержню приложены моменты $M_1$, $M_2$, $M_3$.  Построить эпюры углов "
      "закручивания.  Модуль сдвига материала $G=80$~ГПа. Длины участков даны в м. Моменты "
      "заделок $M_A$, $M_B$ и углы поворота сечений $\\varphi_i$ положительны, если при "
      "взгляде с левого конца стержня они направлены против часовой стрелки.\\\\ "
      "\\noindent");
}

void MechMat18Variant() {
  const ClampedShaft shaft = SolveClampedShaft(CurrentParamArray());
  PointX[1] = 0;
  for (int k = 1; k <= 4; ++k) PointX[k + 1] = PointX[k] + 10 * shaft.length[k];

  BeginPicture(130, 68, -10, -15);
  for (int k = 1; k <= 4; ++k) {
    const double d = 100 * shaft.diameter[k];
    // Diameters are drawn at 100 units per metre, ten times the length scale. The offset centres
    // each segment at height 22.5: 0.10 m spans 17.5 to 27.5.
    DrawBlock(5, PointX[k], (45 - d) * 0.5, 0, 10 * shaft.length[k], d);
  }
  PutBox("razmk", 0, 0);
  SetLineWidth(8);
  for (int i = 1; i <= 3; ++i) {
    // The sign selects the box, which is why the data below prints absolute values. M_i sits at
    // point i + 1, the right end of segment i.
    PutBox(shaft.moment[i] > 0 ? "momntp" : "momntm", PointX[i + 1], 22);
    PutLabel("$M_" + std::to_string(i) + "$", PointX[i + 1] + 5, -2);
  }
  for (int k = 1; k <= 4; ++k) PutNumber(MidX(k, k + 1) - 4, -11, shaft.length[k]);
  for (int k = 1; k <= 5; ++k) DrawLine(PointX[k], -14, PointX[k], -12);
  EndPicture();

  TexWriteLn("\\\\ {");
  TexTextNumLn("${M_1=", "}$~кН$\\cdot$м, ", std::abs(shaft.moment[1]));
  TexTextNumLn("${M_2=", "}$~кН$\\cdot$м,\\\\ ", std::abs(shaft.moment[2]));
  TexTextNumLn("${M_3=", "}$~кН$\\cdot$м, ", std::abs(shaft.moment[3]));
  TexTextNumLn("${d_1=", "}$~м,\\\\ ", shaft.diameter[1]);
  TexTextNumLn("${d_2=", "}$~м, ", shaft.diameter[2]);
  TexTextNumLn("${d_3=", "}$~м,\\\\ ", shaft.diameter[3]);
  TexTextNumLn("$d_4=", "$~м.}", shaft.diameter[4]);

  TexWriteLnAns(std::to_string(FirstVariantNo + VariantIndex - 1) + " & " +
                Str(shaft.reaction * 0.001, 6, 3));
  TexWriteLnAns("&" + Str(shaft.far_reaction * 0.001, 6, 3));
  // Scaled by 100 to match the column heading; the wall's zero angle is left out.
  for (int k = 1; k <= 3; ++k) TexWriteLnAns("&" + Str(100 * shaft.angle[k], 6, 3));
}
