// Strains of a triangular plate ("Механика материалов" tab, problem 3 above level 1).
#include "problems/mechmat/triangular_plate_strains.h"

#include <algorithm>
#include <array>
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

// The triangle's corner B and the room its legs may take, in picture units:
// the legs are drawn in the printed ratio BF : BD, as large as fits.
constexpr double kBx = 20, kBy = 20, kMostF = 60, kMostD = 50;

// The drawn plate: B, D above it, F right of it; the hypotenuse's midpoint,
// its outward normal and its direction from F to D.
struct PlateShape {
  double f = 0, d = 0;  // the legs as drawn
  double mx = 0, my = 0, nx = 0, ny = 0, tx = 0, ty = 0;
};

PlateShape ShapeOf(int legF, int legD) {
  PlateShape s;
  const double k = std::min(kMostF / legF, kMostD / legD);
  s.f = k * legF;
  s.d = k * legD;
  const double h = std::hypot(s.f, s.d);
  s.mx = kBx + s.f / 2;
  s.my = kBy + s.d / 2;
  s.nx = s.d / h;
  s.ny = s.f / h;
  s.tx = -s.f / h;
  s.ty = s.d / h;
  return s;
}

// One stress's arrows: where the positive one starts, its direction and
// length; the negative one points back onto the same face; the number's point.
struct Arrow {
  double x, y, dx, dy, len;
};
struct StressArrows {
  Arrow positive[2];
  Arrow negative[2];
  int count = 1;
  double labelX = 0, labelY = 0;
};

// σx on BD, σy on BF, τxy on both legs, σ and τ on DF, as drawn for the shape.
std::array<StressArrows, 5> ArrowsOf(const PlateShape& s) {
  std::array<StressArrows, 5> a;
  const double midD = kBy + s.d / 2, midF = kBx + s.f / 2;
  a[0].positive[0] = {kBx, midD, -1, 0, 17};
  a[0].negative[0] = {kBx - 17, midD, 1, 0, 17};
  a[0].labelX = 2, a[0].labelY = midD + 2;
  a[1].positive[0] = {midF, kBy, 0, -1, 17};
  a[1].negative[0] = {midF, kBy - 17, 0, 1, 17};
  a[1].labelX = midF + 2, a[1].labelY = 2;
  a[2].count = 2;
  a[2].positive[0] = {midF + 10, kBy - 5, -1, 0, 20};
  a[2].positive[1] = {kBx - 5, midD + 10, 0, -1, 20};
  a[2].negative[0] = {midF - 10, kBy - 5, 1, 0, 20};
  a[2].negative[1] = {kBx - 5, midD - 10, 0, 1, 20};
  a[2].labelX = midF - 9, a[2].labelY = 8;
  // σ along the normal from the midpoint; τ along the face, 3.5 off it.
  a[3].positive[0] = {s.mx, s.my, s.nx, s.ny, 27};
  a[3].negative[0] = {s.mx + 28 * s.nx, s.my + 28 * s.ny, -s.nx, -s.ny, 24};
  a[3].labelX = s.mx + 29 * s.nx - 3, a[3].labelY = s.my + 29 * s.ny;
  const double bx = s.mx + 3.5 * s.nx, by = s.my + 3.5 * s.ny;
  a[4].positive[0] = {bx - 13 * s.tx, by - 13 * s.ty, s.tx, s.ty, 28};
  a[4].negative[0] = {bx + 15 * s.tx, by + 15 * s.ty, -s.tx, -s.ty, 28};
  a[4].labelX = s.mx + 14 * s.tx + 7 * s.nx, a[4].labelY = s.my + 14 * s.ty + 7 * s.ny;
  return a;
}

void DrawArrows(const Arrow* arrows, int count) {
  for (int i = 0; i < count; ++i) {
    DrawVectorAtAngle(std::atan2(arrows[i].dy, arrows[i].dx), arrows[i].x, arrows[i].y,
                      arrows[i].len);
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
  PutLabel("$x$", 100, 4);
  TexWrite("}");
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
  TexTextNum2Ln("$BF=", "$~см, $BD=", "$~см.\\\\", t.legF, t.legD);

  const double shown[5] = {t.sigmaX, t.sigmaY, t.tauXY, t.sigma, t.tau};
  const PlateShape shape = ShapeOf(t.legF, t.legD);
  const std::array<StressArrows, 5> arrows = ArrowsOf(shape);
  BeginPicture(100, 90, -25, -5);
  PutBox("treug", 0, 0);
  TexWrite("\\Blue{");
  PutLabel("$D$", kBx - 7, kBy + shape.d + 2);
  PutLabel("$F$", kBx + shape.f + 2, kBy - 5);
  TexWrite("}");
  SetLineWidth(8);
  MoveTo(kBx, kBy);
  LineTo(kBx, kBy + shape.d);
  LineTo(kBx + shape.f, kBy);
  LineTo(kBx, kBy);
  SetLineWidth(1);
  for (int k = 0; k < 5; ++k) {
    const StressArrows& a = arrows[k];
    DrawArrows(shown[k] < 0 ? a.negative : a.positive, a.count);
    if (shown[k] != 0) PutNumber(a.labelX, a.labelY, std::fabs(shown[k]));
  }
  TexWrite("\\thicklines ");
  TexWrite(" \\Red{");
  for (int k = 0; k < 5; ++k) {
    if (shown[k] == 0) DrawArrows(arrows[k].positive, arrows[k].count);
  }
  TexWrite("} ");
  EndPicture();
}
