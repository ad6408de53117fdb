// Torsion of a stepped shaft of circular section ("Механика материалов" tab, problem 28).
#include "problems/mechmat/stepped_shaft_torsion.h"

#include <cmath>
#include <numbers>
#include <string>

#include "figures/blocks.h"
#include "figures/geometry.h"
#include "figures/hatching.h"
#include "figures/primitives.h"
#include "figures/vectors.h"
#include "shell/numeric.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

namespace {

constexpr double kShearCompliance = 1.25e-11;  // 1/G, G = 80 GPa

// Polar moment (m⁴) of a solid circle of diameter d cm.
double Polar(int d) { return PowerReal(0.01 * d, 4) * std::numbers::pi * 0.03125; }

double Low(double d) { return (45 - d) * 0.5; }
double High(double d) { return (45 + d) * 0.5; }

// The diameter d drawn as two arrows from the axis of segment k, its value beside them.
void DiameterMark(int k, double d) {
  const double x = PointX[k] + 14;
  DrawVector(0, 1, x, 22.5, d * 0.5);
  DrawVector(0, -1, x, 22.5, d * 0.5);
  PutSmallNumber(x + 3, 19.5, d);
}

}  // namespace

SteppedShaft SolveSteppedShaft(const ParamArray& p) {
  SteppedShaft shaft;
  for (int j = 1; j <= 3; ++j) {
    const int product = (p[j] - 5) * (p[j + 1] + 5);
    shaft.moment[j] = product == 0 ? 7 : product;
    shaft.length[j] = 0.2 * p[j] + 2;
  }
  auto& D = shaft.diameter;
  auto& J = shaft.polar;
  if (p[1] == 1) {
    shaft.layout = 1;
    D[1] = p[7] + 32;
    D[3] = 26 - p[6];
    D[2] = static_cast<int>(Round((D[1] + D[3]) * 0.5));
    shaft.outer = {0, D[1], D[1], D[3]};
    J = {0, Polar(D[1]) - Polar(D[2]), Polar(D[1]), Polar(D[3])};
  } else if (p[1] == 2) {
    shaft.layout = 2;
    D[1] = 22 - p[5];
    D[2] = 19 - p[5];
    D[3] = p[7] + 32;
    shaft.outer = {0, D[1], D[3], D[3]};
    J = {0, Polar(D[1]) - Polar(D[2]), Polar(D[3]) - Polar(D[2]), Polar(D[3])};
  } else {
    shaft.layout = 3;
    for (int k = 1; k <= 3; ++k) D[k] = 5 * p[k + 4] + 10;
    shaft.outer = D;
    J = {0, Polar(D[1]), Polar(D[2]), Polar(D[3])};
  }

  // The free end carries no torque: segment k transmits the moments at and beyond its end.
  const std::array<double, 4> torque{0, shaft.moment[1] + shaft.moment[2] + shaft.moment[3],
                                     shaft.moment[2] + shaft.moment[3], shaft.moment[3]};
  for (int k = 1; k <= 3; ++k) {
    const double twist = torque[k] * shaft.length[k] * kShearCompliance / J[k] * 1000;
    shaft.angle[k] = shaft.angle[k - 1] + twist;
    shaft.stress[k] = torque[k] * shaft.outer[k] * 0.005 / J[k] * 0.001;
  }
  return shaft;
}

void MechMat28Head() {
  // Blocks are drawn from their corner; an earlier problem may have left centring on.
  BlockCentered = 0;
  VariantBoxWidth = 170;

  OpenAnswerTable(8);
  TexWriteAns(
      "\\No\\ru & \\mc{$\\varphi_1$}& \\mc{$\\varphi_2 $}& \\mc{$\\varphi_3 $}& "
      "\\mc{$\\tau_1$}& \\mc{$\\tau_2 $}& \\mc{$\\tau_3 $}\\\\\\hline");
  TexWriteAns(
      "       & \\multicolumn{3}{c|}{рад$\\cdot 100$ }& \\multicolumn{3}{c|}{МПа} "
      "\\\\\\hline");
  TexWriteLn(
      " К  стальному стержню кусочно-постоянного круглого сечения приложены моменты $M_1$, "
      "$M_2$, $M_3$.  Построить эпюры углов закручивания и касательных напряжений на "
      "поверхности вала.  Модуль сдвига материала $G=80$~ГПа. Диаметры даны в "
      "сантиметрах. Углы поворота сечений и крутящие моменты положительны, если при взгляде "
      "с правого конца стержня они направлены против часовой стрелки; напряжения $\\tau$ "
      "имеют знак крутящего момента. В ответах $\\varphi_k$ --- угол поворота сечения на правом "
      "конце участка $l_k$, $\\tau_k$ --- напряжение на поверхности участка $l_k$.\\\\ \\noindent");
}

void MechMat28Variant() {
  const SteppedShaft shaft = SolveSteppedShaft(CurrentParamArray());
  const auto& D = shaft.diameter;
  // The segments take their printed lengths' shares of the drawn 168 units
  // (the shortest is over a fifth of the whole, room for its diameter mark).
  const double scale = 168 / (shaft.length[1] + shaft.length[2] + shaft.length[3]);
  PointX[1] = 0;
  for (int k = 1; k <= 3; ++k) PointX[k + 1] = PointX[k] + scale * shaft.length[k];

  BeginPicture(130, 68, -10, -15);
  SetLineWidth(1);
  if (shaft.layout == 1) {
    DrawBlock(5, PointX[1], Low(D[1]), 0, PointX[3] - PointX[1], D[1]);
    DrawBlock(5, PointX[3], Low(D[3]), 0, PointX[4] - PointX[3], D[3]);
    DrawDashedLine(7, PointX[1], Low(D[2]), PointX[2], Low(D[2]));
    DrawDashedLine(7, PointX[1], High(D[2]), PointX[2], High(D[2]));
    DrawDashedLine(4, PointX[2], Low(D[2]), PointX[2], High(D[2]));
    DiameterMark(1, D[2]);
    DiameterMark(2, D[1]);
    DiameterMark(3, D[3]);
  } else if (shaft.layout == 2) {
    SetLineWidth(5);
    // The wall side is left open.
    MoveTo(PointX[1], Low(D[1]));
    LineTo(PointX[2], Low(D[1]));
    LineTo(PointX[2], Low(D[3]));
    LineTo(PointX[4], Low(D[3]));
    LineTo(PointX[4], High(D[3]));
    LineTo(PointX[2], High(D[3]));
    LineTo(PointX[2], High(D[1]));
    LineTo(PointX[1], High(D[1]));
    SetLineWidth(1);
    DrawDashedLine(14, PointX[1], Low(D[2]), PointX[3], Low(D[2]));
    DrawDashedLine(14, PointX[1], High(D[2]), PointX[3], High(D[2]));
    DrawDashedLine(4, PointX[3], Low(D[2]), PointX[3], High(D[2]));
    DiameterMark(1, D[1]);
    DiameterMark(2, D[2]);
    DiameterMark(3, D[3]);
  } else {
    for (int k = 1; k <= 3; ++k) {
      DrawBlock(5, PointX[k], Low(D[k]), 0, PointX[k + 1] - PointX[k], D[k]);
      DiameterMark(k, D[k]);
    }
  }
  // The wall and the lengths' dimension line, ticked at the segments' ends.
  DrawLine(0, -14, PointX[4], -14);
  PutHatchLR(-1, 0, 0, 45);
  for (int k = 1; k <= 4; ++k) DrawLine(PointX[k], -15, PointX[k], -13);
  for (int i = 1; i <= 3; ++i) {
    PutLabel("$l_" + std::to_string(i) + "$", (PointX[i] + PointX[i + 1]) / 2, -12);
  }
  SetLineWidth(8);
  for (int i = 1; i <= 3; ++i) {
    PutBox(shaft.moment[i] > 0 ? "momntp" : "momntm", PointX[i + 1] - 2, 22);
    PutLabel("$M_" + std::to_string(i) + "$", PointX[i + 1] + 5, -2);
  }
  EndPicture();

  // Three moments overrun the 204pt box at 12pt: latex broke "M_3 =" from its
  // value, so M_3 takes a line of its own.
  TexWriteLn("\\\\ {");
  TexTextNumLn("$M_1=", "$~кН$\\cdot$м, ", std::abs(shaft.moment[1]));
  TexTextNumLn("$M_2=", "$~кН$\\cdot$м,\\\\ ", std::abs(shaft.moment[2]));
  TexTextNumLn("$M_3=", "$~кН$\\cdot$м,\\\\ ", std::abs(shaft.moment[3]));
  TexTextNumLn("$l_1=", "$~м, ", shaft.length[1]);
  TexTextNumLn("$l_2=", "$~м, ", shaft.length[2]);
  TexTextNumLn("$l_3=", "$~м.}", shaft.length[3]);

  std::string row = std::to_string(FirstVariantNo + VariantIndex - 1);
  for (int k = 1; k <= 3; ++k) row += "&" + Str(100 * shaft.angle[k], 6, 3);
  for (int k = 1; k <= 3; ++k) row += "&" + Str(shaft.stress[k], 6, 3);
  TexWriteLnAns(row);
}
