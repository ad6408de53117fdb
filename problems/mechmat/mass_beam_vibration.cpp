// Vibration of two masses on an elastic beam ("Механика материалов" tab,
// problem 35; "Логика и вероятность" tab, problem 14).
#include "problems/mechmat/mass_beam_vibration.h"

#include <cmath>
#include <string>

#include "figures/dimensions.h"
#include "figures/hatching.h"
#include "figures/primitives.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

namespace {

// Draws an elastic beam 100 cm long with two point masses and works out its two natural
// frequencies. The variant entry turns the parameters into positions and two unit moment diagrams,
// draws the figure from them and passes the same beam to the solver. There the diagrams are
// integrated into flexibilities, which give the frequencies. The active tab, tested here, adds a
// range for the second mass and a probability, so head and variants must run under the same tab
// for the answer columns to match.
bool ProbabilityTab() { return ActiveTab == 9; }

// VariantIndex counts from 1: index 1 prints FirstVariantNo itself.
int PrintedVariantNo() { return FirstVariantNo + VariantIndex - 1; }

double Mass1() { return VariantParam6 + 3; }

// Keeps the two masses different: parameters 4 and 4 give 7 and 8 kg.
double Mass2() {
  const double m2 = VariantParam7 + 3;
  return m2 == Mass1() ? m2 + 1 : m2;
}

bool HasInternalHinge(int scheme) { return scheme >= 6; }

}  // namespace

// Diagram values belong to the ends of consecutive segments, so a node is needed at every load,
// inner support and hinge, where a diagram may bend. Unused segments keep length 0 and add nothing
// to the integrals. The positions must increase along the beam, or a segment length turns
// negative.
MassBeam MakeMassBeam(int scheme, int v2, int v3, int v4, int v5) {
  MassBeam b;
  b.scheme = scheme;
  int p1 = v4 + 25, p3 = v5 + 65, p4 = v2 + 55, p5 = v3 + 45;
  if (scheme == 5 || scheme == 7 || scheme == 8 || scheme == 10) p4 = v2 + 65;
  if (scheme == 9) p5 = v3 + 25;
  if (scheme == 10) p5 = v3 + 20;
  if (scheme == 4) p1 = v4 + 65;
  if (scheme == 8) p1 = v4 + 75;
  if (scheme == 9) p1 = v4 + 45;
  // Reads p5 after its scheme 10 value is set above; moved earlier it would use the default v3 +
  // 45. With v3 = 5 and v4 = 5, p5 is 25 and p1 is 50.
  if (scheme == 10) p1 = p5 + v4 + 20;
  if (scheme == 9) p3 = v5 + 75;
  b.p1 = p1, b.p3 = p3, b.p4 = p4, b.p5 = p5;

  // Copies in double keep the quotients below from being truncated as integer divisions.
  const double a1 = p1, a3 = p3, a4 = p4, a5 = p5;
  b.mass1_x = p1;
  b.mass2_x = 100;
  // Each scheme's two diagrams share one sign convention; where the cantilever
  // of a hinged beam is lifted by one load and pressed by the other, their
  // moments there have opposite signs.
  switch (scheme) {
    case 1:
      b.L = {a1, 100 - a1, 0, 0};
      b.M1 = {a1, 0, 0, 0, 0};
      b.M2 = {100, 100 - a1, 0, 0, 0};
      break;
    case 2:
      b.mass2_x = p3;
      b.L = {a1, a3 - a1, 100 - a3, 0};
      b.M1 = {0, a1 * (100 - a1) / 100, a1 * (100 - a3) / 100, 0, 0};
      b.M2 = {0, a1 * (100 - a3) / 100, a3 * (100 - a3) / 100, 0, 0};
      break;
    case 3:
      // The load on the overhang lifts the span: its moments there are hogging.
      b.L = {a1, a4 - a1, 100 - a4, 0};
      b.M1 = {0, a1 * (a4 - a1) / a4, 0, 0, 0};
      b.M2 = {0, -a1 * (100 - a4) / a4, -(100 - a4), 0, 0};
      break;
    case 4:
      b.L = {a4, a1 - a4, 100 - a1, 0};
      b.M1 = {0, a1 - a4, 0, 0, 0};
      b.M2 = {0, 100 - a4, 100 - a1, 0, 0};
      break;
    case 5:
      // Here p1 is the left support, not a mass: mass 1 sits at the free left end, so its moment
      // over that support is p1.
      b.mass1_x = 0;
      b.L = {a1, a4 - a1, 100 - a4, 0};
      b.M1 = {0, a1, 0, 0, 0};
      b.M2 = {0, 0, 100 - a4, 0, 0};
      break;
    case 6: {
      b.mass2_x = p3;
      // Share of the unit load at mass 2 that the hinge passes to the cantilever. For a3 = 70 and
      // a5 = 50 it is 30 / 50 = 0.6, and the moment under the load is 0.6 · 20 = 12 cm.
      const double k = (100 - a3) / (100 - a5);
      b.L = {a1, a5 - a1, a3 - a5, 100 - a3};
      b.M1 = {a1, 0, 0, 0, 0};
      b.M2 = {k * a5, k * (a5 - a1), 0, -k * (a3 - a5), 0};
      break;
    }
    case 7: {
      // The load at the overhang's end lifts the hinge: the cantilever sags.
      const double k = (100 - a4) / (a4 - a5);
      b.L = {a1, a5 - a1, a4 - a5, 100 - a4};
      b.M1 = {a1, 0, 0, 0, 0};
      b.M2 = {-k * a5, -k * (a5 - a1), 0, 100 - a4, 0};
      break;
    }
    case 8:
      b.L = {a5, a4 - a5, a1 - a4, 100 - a1};
      b.M1 = {a5 * (a1 - a4) / (a4 - a5), 0, a4 - a1, 0, 0};
      b.M2 = {a5 * (100 - a4) / (a4 - a5), 0, -(100 - a4), -(100 - a1), 0};
      break;
    case 9: {
      b.mass2_x = p3;
      const double g1 = (100 - a1) / (100 - a5), g3 = (100 - a3) / (100 - a5);
      b.L = {a5, a1 - a5, a3 - a1, 100 - a3};
      b.M1 = {a5 * g1, 0, -(a1 - a5) * g1, -(a1 - a5) * g3, 0};
      b.M2 = {a5 * g3, 0, -(a1 - a5) * g3, -(a3 - a5) * g3, 0};
      break;
    }
    // Scheme 10, and any number without a case of its own. Mass 1 stands between hinge and support
    // and presses the cantilever down, while mass 2 on the overhang lifts it, hence the opposite
    // signs at the clamp.
    default: {
      const double r = a4 - a5;
      b.L = {a5, a1 - a5, a4 - a1, 100 - a4};
      b.M1 = {-a5 * (a4 - a1) / r, 0, (a1 - a5) * (a4 - a1) / r, 0, 0};
      b.M2 = {a5 * (100 - a4) / r, 0, -(100 - a4) * (a1 - a5) / r, -(100 - a4), 0};
      break;
    }
  }
  return b;
}

// Exact for diagrams linear on each segment. In scheme 1 with a1 = 30, M1 with itself gives 30 / 6
// · 2 · 30² = 9000 cm³, which the solver scales to 9·10^-6 m/N.
double MohrProduct(const std::array<double, 5>& a, const std::array<double, 5>& b,
                   const std::array<double, 4>& L) {
  double sum = 0;
  for (int j = 0; j < 4; ++j) {
    sum +=
        L[j] / 6 * (2 * a[j] * b[j] + a[j] * b[j + 1] + a[j + 1] * b[j] + 2 * a[j + 1] * b[j + 1]);
  }
  return sum;
}

// Solves D·ω⁴ − S·ω² + 1 = 0 for ω². With d11 = 2, d12 = 0, d22 = 1 and unit masses, D = 2 and S =
// 3, so ω² is 1 and 0.5. D must be positive, since both roots divide by it.
Frequencies TwoMassFrequencies(double d11, double d12, double d22, double m1, double m2) {
  const double D = (d11 * d22 - d12 * d12) * m1 * m2;
  const double S = d11 * m1 + d22 * m2;
  // The radicand equals (d11·m1 − d22·m2)² + 4·d12²·m1·m2, so for positive masses it is not
  // negative apart from rounding.
  const double root = std::sqrt(S * S - 4 * D);
  return {std::sqrt((S + root) / 2 / D), std::sqrt((S - root) / 2 / D)};
}

void MassBeamSolve(const MassBeam& beam) {
  const double m1 = Mass1(), m2 = Mass2();
  const double m2max = m2 + VariantParam5 / 2.0 + 3;
  if (ProbabilityTab()) {
    TexTextNum3Ln(" \\parbox[b]{60pt}{$m_1=", "$~кг,}\\\\ $", "<m_2<", "$~кг.", m1, m2, m2max);
  } else {
    TexTextNum2Ln(" \\parbox[b]{60pt}{$m_1=", "$~кг,\\\\ $m_2=", "$~кг.}", m1, m2);
  }
  // Centimetre cubes to metres, divided by EJ = 1000.
  const double d11 = MohrProduct(beam.M1, beam.M1, beam.L) * 1e-9;
  const double d12 = MohrProduct(beam.M1, beam.M2, beam.L) * 1e-9;
  const double d22 = MohrProduct(beam.M2, beam.M2, beam.L) * 1e-9;
  // Leaves the answer row open; the frequencies written further down complete it.
  TexWriteAns(Str(PrintedVariantNo(), 2) + "&" + Str(d11 * 1e6, 8, 3) + "&" + Str(d12 * 1e6, 8, 3) +
              "&" + Str(d22 * 1e6, 8, 3) + "&");
  const Frequencies w = TwoMassFrequencies(d11, d12, d22, m1, m2);
  if (ProbabilityTab()) {
    // The frequency at the largest m2 is the lower bound of the range, because added mass slows
    // the vibration; delta is therefore measured downward from w.high.
    const double w1max = TwoMassFrequencies(d11, d12, d22, m1, m2max).high;
    const double delta = w.high - w1max;
    const double q = VariantParam7 / 2.0 + 3;
    // Cuts delta / q off both ends of the range, which makes the probability 1 − 2 / q. Parameter
    // 7 equal to 2 gives q = 4 and P = 0.5; q must exceed 2 for the interval to have positive
    // width.
    const double a = w.high - delta / q, b = w1max + delta / q;
    TexWrite("\\\\ $" + Str(b, 8, 3) + "<\\omega<" + Str(a, 8, 3) + "$");
    const double P = (a - b) / delta;
    TexWriteLnAns(Str(w.high, 8, 3) + "&" + Str(w.low, 8, 3) + "&" + Str(w1max, 8, 3) + "&" +
                  Str(P, 7, 3));
  } else {
    TexWriteLnAns(Str(w.high, 8, 3) + "&" + Str(w.low, 8, 3));
  }
}

void MechMat35Head() {
  VariantBoxWidth = 170;
  TexWriteLnAns("\\small\\tabcolsep=2pt");
  OpenAnswerTable(12);
  // The headings must follow the order in which MassBeamSolve writes its values, with two more
  // columns on the probability tab.
  if (ProbabilityTab()) {
    TexWriteLnAns(
        "\\ru &\\mc{$\\delta_{11}$}&\\mc{$\\delta_{12}$}&\\mc{$\\delta_{22}$}&\\mc{$\\omega_1$}&"
        "\\mc{$\\omega_2$}&\\mc{$\\omega_1^*$}&\\mc{$P$}\\\\ \\hline ");
  } else {
    TexWriteLnAns(
        "\\ru &\\mc{$\\delta_{11}$}&\\mc{$\\delta_{12}$}&\\mc{$\\delta_{22}$}&\\mc{$\\omega_1$}&"
        "\\mc{$\\omega_2$}\\\\ \\hline ");
  }
  // The δ columns hold δ·10^6 in m/N. Cyrillic units stand outside math: the
  // math fonts have no Cyrillic.
  TexWriteLnAns(
      " & \\multicolumn{3}{c|}{$10^{-6}$~м/Н} & \\multicolumn{2}{c|}{рад/с}\\\\ \\hline ");
  if (ProbabilityTab()) {
    TexWriteLn(
        "Найти вероятность того, что высшая частота колебаний грузов на упругой балке попадет в "
        "указанный интервал при заданном изменении массы $m_2$, считая высшую частоту равномерно "
        "распределенной между ее значениями при крайних значениях $m_2$. Принять жесткость балки "
        "на изгиб $EJ=1000$~Н$\\cdot$м$^2$. Размеры даны в сантиметрах. Податливость $\\delta_{ik}$ --- "
        "прогиб в точке $i$ от "
        "единичной силы в точке $k$, силы и прогибы положительны вниз; $\\omega_1$ --- высшая "
        "частота, $\\omega_2$ --- низшая.\\\\\\noindent ");
  } else {
    TexWriteLn(
        "Найти собственные частоты колебаний грузов на упругой балке. Принять жесткость балки на "
        "изгиб $EJ=1000$~Н$\\cdot$м$^2$. Размеры даны в сантиметрах. Податливость $\\delta_{ik}$ --- "
        "прогиб в точке $i$ от "
        "единичной силы в точке $k$, силы и прогибы положительны вниз; $\\omega_1$ --- высшая "
        "частота, $\\omega_2$ --- низшая.\\\\\\noindent ");
  }
}

void MechMat35Variant() {
  const int scheme = VariantParam1;
  const MassBeam beam =
      MakeMassBeam(scheme, VariantParam2, VariantParam3, VariantParam4, VariantParam5);
  // The point arrays are shared global state, so coordinates left by an earlier figure are cleared
  // first; scheme 1 never sets point 4, and schemes below 6 never set point 5.
  for (int i = 1; i <= 5; ++i) PointX[i] = 0, PointY[i] = 0;
  PointX[1] = scheme == 5 ? beam.p1 : 0, PointY[1] = -1.5;
  PointX[2] = beam.mass1_x;
  PointX[3] = beam.mass2_x;
  // In these schemes mass 2 stands inside the span and the right support is at the beam's end; in
  // the others with a second support it is at p4.
  if (scheme == 2 || scheme == 6 || scheme == 9) {
    PointX[4] = 100;
  } else if (scheme != 1) {
    PointX[4] = beam.p4;
  }
  if (HasInternalHinge(scheme)) PointX[5] = beam.p5;

  BeginPicture(140, 50, -15, -30);
  SetLineWidth(1);
  if (scheme == 1 || HasInternalHinge(scheme)) {
    PutHatchLR(-1, 1, -8, 16);
  } else {
    PutFixedHingeAtPoint(1);
  }
  if (scheme != 1) PutBox("dnst", PointX[4], -1.8);
  SetLineWidth(12);
  if (scheme == 1 || scheme == 5) {
    DrawLine(1, 0, 100, 0);
  } else if (scheme == 2) {
    DrawLine(0, 0, 98.5, 0);
  } else if (scheme <= 4) {
    DrawLine(0, 0, 100, 0);
  } else {
    // Scheme 9 splits its (collinear) lines where the others put the hinge.
    const double split = scheme == 9 ? VariantParam3 + 45 : beam.p5;
    DrawLine(1, 0, split, 0);
    DrawLine(split, 0, 100, 0);
    DrawJoint(5);
  }
  SetLineWidth(1);
  DrawDisk(PointX[2], 0, 5);
  DrawDisk(PointX[3], 0, 5);
  PutLabel("$m_1$", PointX[2] - 2, 7);
  PutLabel("$m_2$", PointX[3] - 2, 7);
  // The roller's hatching reaches down to -17: the chain stands at -28 so that
  // its numbers (at -26) clear it.
  DrawHorizontalDimensionChain(scheme == 1 ? 3 : (scheme <= 5 ? 4 : 5), -28, 1);
  EndPicture();
  MassBeamSolve(beam);
}
