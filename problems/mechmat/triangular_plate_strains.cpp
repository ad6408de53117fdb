// Strains of a triangular plate ("Механика материалов" tab, problem 3 above level 1).
#include "problems/mechmat/triangular_plate_strains.h"

#include <cmath>
#include <string>

#include "figures/primitives.h"
#include "figures/vectors.h"
#include "shell/numeric.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

namespace {

// Legs BF and BD (cm) by p7; 8, 9 and 10 share the last pair.
constexpr int kLegF[11] = {0, 4, 8, 3, 3, 4, 6, 2, 4, 4, 4};
constexpr int kLegD[11] = {0, 2, 6, 3, 4, 4, 8, 4, 3, 3, 3};

// One stress's arrows: the positive direction, start and length (and a second
// arrow for τxy, which acts on both legs), the negative ones, and the label point.
struct Arrow {
  int dx, dy;
  double x, y, len;
};
struct StressArrows {
  Arrow positive[2];
  Arrow negative[2];
  int count;
  double labelX, labelY;
};

constexpr StressArrows kArrows[5] = {
    // σx on BD
    {{{-1, 0, 20, 40, 17}}, {{1, 0, 3, 40, 17}}, 1, 2, 42},
    // σy on BF
    {{{0, -1, 50, 20, 17}}, {{0, 1, 50, 3, 17}}, 1, 52, 2},
    // τxy on both legs
    {{{-1, 0, 60, 15, 20}, {0, -1, 15, 50, 20}},
     {{1, 0, 40, 15, 20}, {0, 1, 15, 30, 20}},
     2,
     35,
     13},
    // σ on DF
    {{{2, 3, 50, 40, 15}}, {{-2, -3, 65, 64, 12}}, 1, 62, 63},
    // τ on DF
    {{{-3, 2, 62, 36, 25}}, {{3, -2, 38, 50, 25}}, 1, 42, 53},
};

void DrawArrows(const Arrow* arrows, int count) {
  for (int i = 0; i < count; ++i) {
    DrawVector(arrows[i].dx, arrows[i].dy, arrows[i].x, arrows[i].y, arrows[i].len);
  }
}

}  // namespace

int PlateStressValue(int param, int p2) { return param == 4 ? p2 + 1 : param - 4; }

TriangularPlate SolveTriangularPlate(const ParamArray& p) {
  TriangularPlate t;
  t.tauXY = -PlateStressValue(p[2], p[2]);
  t.tau = -PlateStressValue(p[3], p[2]);
  t.sigmaX = -PlateStressValue(p[4], p[2]);
  t.sigmaY = -PlateStressValue(p[5], p[2]);
  t.sigma = PlateStressValue(p[6], p[2]);
  t.legF = kLegF[p[7]];
  t.legD = kLegD[p[7]];
  const double c = t.legF / Hypot(t.legF, t.legD);
  const double s = SqrtDiffSquares(1, c);
  t.cosine = c;
  t.sine = s;

  // Each second formula reads the given values only, so the order matters.
  switch (p[1]) {
    case 1:
      t.sigmaX = (t.sigma - t.sigmaY * c * c - 2 * t.tauXY * c * s) / (s * s);
      t.tau = t.tauXY + (t.sigmaY - t.sigma) * c / s;
      break;
    case 2:
      t.sigmaY = (t.sigma - t.sigmaX * s * s - 2 * t.tauXY * c * s) / (c * c);
      t.tau = -t.tauXY + (t.sigma - t.sigmaX) * s / c;
      break;
    case 3:
      t.sigmaY = (t.tau - t.tauXY * (2 * s * s - 1) + t.sigmaX * c * s) / (c * s);
      t.sigma = t.sigmaX + (t.tau + t.tauXY) * c / s;
      break;
    default:
      t.sigmaX = (t.sigmaY * c * s - t.tau + t.tauXY * (2 * s * s - 1)) / (c * s);
      t.sigma = t.sigmaY + (t.tauXY - t.tau) * s / c;
      break;
  }

  const double h = Hypot((t.sigmaX - t.sigmaY) * 0.5, t.tauXY);
  t.sigmaMax = (t.sigmaX + t.sigmaY) * 0.5 + h;
  t.sigmaMin = (t.sigmaX + t.sigmaY) * 0.5 - h;
  // E = 1000 MPa, ν = 0.3: strains ·10³.
  t.strainMax = (t.sigmaMax - 0.3 * t.sigmaMin) * 10 * 0.1;
  t.strainMin = (t.sigmaMin - 0.3 * t.sigmaMax) * 10 * 0.1;
  return t;
}

void MechMat03AltHead() {
  TexWrite("\\tabcolsep=2pt");
  VariantBoxWidth = 185;
  TexWriteLn("\\newsavebox{\\treug}\\sbox{\\treug}{%");
  BeginPicture(2, 2, 0, 0);
  TexWrite("\\Blue{");
  DrawVector(1, 0, 0, 0, 100);
  DrawVector(0, 1, 0, 0, 80);
  PutLabel("$y$", 3, 80);
  PutLabel("$B$", 13, 15);
  PutLabel("$D$", 13, 62);
  PutLabel("$F$", 82, 15);
  PutLabel("$x$", 100, 4);
  TexWrite("}");
  SetLineWidth(8);
  MoveTo(20, 20);
  LineTo(20, 60);
  LineTo(80, 20);
  LineTo(20, 20);
  SetLineWidth(1);
  EndSboxPic();
  TexWrite(
      "Найти напряжения, показанные красными стрелками, главные напряжения (в МПа) и главные "
      "деформации пластинки. Дано: $E=1000$ МПа, $\\nu=0.3$. Нормальные напряжения положительны "
      "при растяжении, касательное напряжение $\\tau$ на грани $DF$ --- если направлено от $F$ "
      "к $D$.\\par\\noindent ");
  OpenAnswerTable(9);
  TexWriteLnAns(
      " & $\\sigma_x$ & $\\sigma_y$ & $\\sigma$ &$ \\tau_{xy}$ &$ \\tau$ & $\\sigma_{max}$& "
      "$\\sigma_{min}$ & $\\varepsilon_{max}\\cdot 10^3$& $\\varepsilon_{min}\\cdot 10^3$ \\\\\\hline");
}

void MechMat03AltVariant() {
  const ParamArray p = CurrentParamArray();
  TriangularPlate t = SolveTriangularPlate(p);
  TexWriteLnAns(std::to_string(FirstVariantNo + VariantIndex - 1) + " & ");
  std::string line = " ";
  const double values[9] = {t.sigmaX,   t.sigmaY,   t.sigma,     t.tauXY,    t.tau,
                            t.sigmaMax, t.sigmaMin, t.strainMax, t.strainMin};
  for (int i = 0; i < 9; ++i) line += (i > 0 ? "&" : "") + Str(values[i], 6, 3);
  TexWriteLnAns(line);

  // A zero marks a sought stress: it is drawn red and without a number.
  switch (p[1]) {
    case 1:
      t.sigmaX = 0, t.tau = 0;
      break;
    case 2:
      t.sigmaY = 0, t.tau = 0;
      break;
    case 3:
      t.sigmaY = 0, t.sigma = 0;
      break;
    default:
      t.sigmaX = 0, t.sigma = 0;
      break;
  }
  TexTextNum2Ln("$BF=$", " см, $BD=$", " см.\\\\", t.legF, t.legD);

  const double shown[5] = {t.sigmaX, t.sigmaY, t.tauXY, t.sigma, t.tau};
  BeginPicture(100, 90, -25, -5);
  PutBox("treug", 0, 0);
  for (int k = 0; k < 5; ++k) {
    const StressArrows& a = kArrows[k];
    DrawArrows(shown[k] < 0 ? a.negative : a.positive, a.count);
    if (shown[k] != 0) PutNumber(a.labelX, a.labelY, std::fabs(shown[k]));
  }
  TexWrite("\\thicklines ");
  TexWrite(" \\Red{");
  for (int k = 0; k < 5; ++k) {
    if (shown[k] == 0) DrawArrows(kArrows[k].positive, kArrows[k].count);
  }
  TexWrite("} ");
  EndPicture();
}
