// Problem 11 of the "Кинематика" tab: a point moves along a channel of a plane
// figure that turns about an axis lying in the figure's plane.
#include "problems/kinematics/space_compound_motion.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "figures/primitives.h"
#include "problems/kinematics/compound_motion.h"
#include "shell/error.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

namespace {

// Must name the same schemes as the test k <= 6 in Kinematics11Variant: this set goes to
// WriteTransportLaw for the printed law, that test picks the formulas for ω and ε behind the
// answers.
constexpr unsigned kCircular = FigureSet({1, 2, 3, 4, 5, 6});

// In the default rounding mode halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4.
int RoundInt(double x) { return int(std::nearbyint(x)); }

}  // namespace

void Kinematics11Head() {
  VariantBoxWidth = 175;
  // \newcommand stops with an error on a name already defined, so this may be written only once in
  // a TeX scope.
  TexWrite("\\newcommand{\\omge}{ \\omega_e}\\newcommand{\\phie}{ \\varphi_e}");
  // The figure blocks are drawn from their corner, whatever an earlier problem left.
  BlockCentered = 0;
  DefineRingBoxes();
  DefineHatchingBox();
  for (int k = 1; k <= 12; ++k) DefineAxisInPlaneBoxes(k);
  OpenAnswerTable(12);
  OpenAnswerTable2(12);
  TexWrite(
      " Геометрическая фигура  вращается  вокруг  оси, лежащей в ее плоскости.  По  каналу,  "
      "расположенному  на  фигуре,  движется точка $M$ по известному закону $AM(t)$ или "
      "$BM(t)$ (в см). Найти абсолютную  скорость (в см/с) и абсолютное ускорение (в "
      "см/с$^2$) точки при $t=t_1$. "
      "Даны  закон вращения фигуры $\\varphi_e(t)$ (или постоянная  угловая  скорость  "
      "$\\omega_e$), время $t_1$ и размеры фигуры. Углы даны в рад,  размеры  --- в см. Длина "
      "$BM$ или $AM$ --- длина отрезка прямой или дуги окружности, $AB$ --- длина отрезка "
      "прямой. На рисунке точка $M$ показана в произвольном положении, где $AM>0$ (или "
      "$BM>0$), а не в момент $t_1$.");
  // The columns follow the order in which Kinematics11Variant writes its cells; change both
  // together.
  TexWriteLnAns(
      "\\No\\ru &\\mc{$ R_e$}&\\mc{$v_r$}&\\mc{$v_e$}&\\mc{$v$}&\\mc{$\\omega_e$}&"
      "\\mc{$\\varepsilon_e$}\\\\\\hline");
  TexWriteAns2(
      "\\No\\ru&\\mc{$\\wa_r^n$}&\\mc{$\\wa_r^\\tau$}&\\mc{$\\wa_e^n$}&\\mc{$\\wa_e^\\tau$}&"
      "\\mc{$\\wa_c$}&\\mc{$\\wa_x$}&\\mc{$\\wa_y$}&\\mc{$\\wa$}\\\\\\hline"
      // The figure fixes no sense of rotation about its axis: the key gives
      // the lengths of the components, not their signs.
      "\\multicolumn{9}{|c|}{\\scriptsize Модули составляющих: $\\wa_x$ --- в плоскости фигуры "
      "поперек оси, $\\wa_y$ --- поперек плоскости фигуры}\\\\\\hline");
  CiteTextbookA(202);
}

// Builds the relative motion first, then the signed distance d from the axis and the direction β,
// then a rotation speed matched to them. The data text and both answer rows come from these same
// values. Results also go to globals such as RelPath and TransportOmega.
void Kinematics11Variant() {
  const int k = VariantParam1, form = VariantParam2, p3 = VariantParam3, t1 = VariantParam4,
            n = VariantParam5, p7 = VariantParam7;
  // Besides choosing the scheme, these values index the fraction tables (n) and act as divisors
  // (t1, p3), so the check comes before any use.
  if (k < 1 || k > 12 || form < 1 || form > 4 || p3 < 1 || p3 > 2 || t1 < 1 || t1 > 3 ||
      n < 1 || n > 7) {
    throw RunError("Параметры задачи о сложном движении вне границ");
  }
  const bool circular = k <= 6;
  // p3 = 1 gives s = 1 and p3 = 2 gives s = -1; p3 also divides the rotation speed below.
  const int s = 3 - 2 * p3;
  LawTime = t1;
  MakeRelativeLaw(form, t1, t1);
  const int N = LawValue, R = ChannelRadius;
  const int r2 = RoundInt(R / 2.0), dc = RoundInt(0.866 * N), ab12 = RoundInt(1.5 * N),
            q = RoundInt(N / 4.0) + 1;
  int ab = RoundInt(N / 2.0);
  const int h = RoundInt(ab / 3.0);
  // Scheme 9 has the shorter AD and scheme 10 the shorter BC: with q = 3 they are 3 and 7, or 7
  // and 3. This makes β positive in 9 and negative in 10.
  const int ad = k == 9 ? q : 2 * q + 1, bc = k == 9 ? 2 * q + 1 : q;

  std::string frac;
  double c = 0;
  if (k == 1 || k == 2 || k == 3 || k == 6) {
    frac = LawFractionTextsA[n], c = LawFractionValuesA[n] * M_PI;
  } else if (k == 4 || k == 5) {
    frac = LawFractionTextsB[n], c = LawFractionValuesB[n] * M_PI;
  } else {
    // The texts come from table C but the values from table B, without π; entries with the same n
    // must stay matched.
    frac = LawFractionTextsC[n], c = LawFractionValuesB[n];
  }
  RelLawScale = c;
  RelLawFullText = "\\frc" + frac + RelLawText;
  RelPath = c * N;
  // Speed and acceleration are scaled in place, so MakeRelativeLaw must have run afresh for this
  // variant, or the factor c would pile up.
  RelSpeed = c * RelSpeed;
  RelAccelTau = c * RelAccelTau;
  RelArcAngle = RelPath / R;
  const double sigma = RelPath, vr = RelSpeed, art = RelAccelTau, th = RelArcAngle;
  // R cancels out: (R/2) / (R√3/2) = 1/√3, so ψ is π/6. It belongs to the chord AB = R of schemes
  // 3 and 6.
  const double psi = std::atan((R / 2.0) / std::sqrt(double(R) * R - R * R / 4.0));

  double d = 0, beta = 0;
  // d is the signed distance of M from the axis, β the angle of the relative velocity to the axis.
  // In each case sin β equals the derivative of d along the path, and the accelerations below rely
  // on it. In scheme 7 with N = 10 and σ = 5, d = 7.5 and β = -π/6: d shrinks by half a unit per
  // unit of path.
  switch (k) {
    case 1: d = R * (1 - std::cos(th)) + r2, beta = M_PI - th; break;
    case 2: d = R * (1 - std::cos(th)), beta = M_PI - th; break;
    case 3: d = R * (std::cos(psi + th) - std::cos(psi)), beta = psi + th - M_PI; break;
    case 4: d = R * std::sin(th), beta = M_PI / 2 - th; break;
    case 5: d = (R + 1) - R * std::sin(th), beta = th - M_PI / 2; break;
    case 6: d = R * (std::cos(psi) - std::cos(psi + th)), beta = M_PI - th - psi; break;
    case 7: d = (2 * N - sigma) / 2, beta = -M_PI / 6; break;
    case 8: d = (2 * N - sigma) * std::sin(M_PI / 4), beta = -M_PI / 4; break;
    case 9:
    case 10:
      beta = std::atan(double(bc - ad) / dc);
      d = sigma * std::sin(beta) + ad;
      break;
    case 11:
      // M is never left exactly at the corner B.
      if (std::abs(sigma - ab) < 1e-10) ab += 1;
      // On AB the point moves parallel to the axis, so d stays h; beyond B it moves straight
      // across, and d falls one for one with the path.
      if (ab > sigma) {
        d = h, beta = 0;
      } else {
        d = h - (sigma - r2), beta = -M_PI / 2;
      }
      break;
    case 12: d = std::sin(-M_PI / 3) * (sigma - ab12), beta = -M_PI / 3; break;
  }

  double x0 = -14, y0 = 0;
  if (k == 2 || k == 4) y0 = -12;
  if (k == 3 || k == 5) y0 = -5;
  if (k == 6) x0 = -18, y0 = -20;
  if (k == 9 || k == 10) y0 = -20;
  if (k == 11) y0 = -25;
  if (k == 12) y0 = -20;  // the rhombus at 2π/3 stands 68 high
  BeginPicture(68, 90, x0, y0);
  SetLineWidth(2);
  // Bit k of the mask selects a figure drawn to this variant's sizes; the other schemes use a
  // ready box, named PlanA for k = 1 up to PlanL for k = 12.
  if ((AxisInPlaneScaled >> k) & 1u) {
    // The sizes the data print, in their ratios.
    AxisInPlaneSizes sizes;
    sizes.R = R;
    if (k == 1) sizes.AB = r2;
    if (k == 3 || k == 6) sizes.AB = R;
    if (k == 5) sizes.AD = R + 1;
    if (k == 9 || k == 10) sizes.AD = ad, sizes.BC = bc, sizes.DC = dc;
    if (k == 11) sizes.AB = ab, sizes.h = h;
    DrawAxisInPlaneFigure(k, sizes);
  } else {
    PutBox(std::string("Plan") + char(64 + k), 0, 0);
  }
  EndPicture();

  // w0 is the angular speed at which the transport speed equals the relative one. With M
  // practically on the axis the division would blow up, so p7 + 1 is taken instead.
  const double w0 = std::abs(d) >= 0.0001 ? vr / std::abs(d) : p7 + 1;
  // A slow figure would round its rotation to zero; keep it turning.
  TransportPhiCoef = std::max(1, RoundInt(100 * w0 / t1 * 0.5 / p3)) * 0.01;
  OmegaHundredths = std::max(1, RoundInt(100 * w0 / p3));
  double omega = 0, eps = 0;
  if (circular) {
    omega = s * OmegaHundredths * 0.01;
  } else {
    // ω and ε follow from the rounded coefficient of φ = coef·t², not from w0. For vr = 30, |d| =
    // 10, t1 = 2, p3 = 1: w0 = 3, coef = 0.75, ω = 3, ε = 1.5.
    omega = 2 * TransportPhiCoef * t1 * s;
    eps = 2 * TransportPhiCoef * s;
  }
  TransportOmega = omega;

  TexWriteLn("\\hfill\\parbox[b]{100pt}{\\small");
  WriteTransportLaw(kCircular, k);
  TexWrite(std::string(k == 1 || k == 12 ? "\\\\$BM=" : "\\\\$AM=") + RelLawFullText + "$,\\par");
  const auto I = [](int v) { return std::to_string(v); };
  switch (k) {
    case 1: TexTextNum2Ln("$R=", "$,\\\\ $AB=", "$,", R, r2); break;
    case 2:
    case 4: TexTextNumLn("$R=", ",$", R); break;
    case 3:
    case 6: TexTextNum2Ln("$R=", "$,\\\\ $AB=", "$,", R, R); break;
    case 5: TexTextNum2Ln("$R=", "$,\\\\ $AD=", "$,", R, R + 1); break;
    case 7: TexTextNumLn("$AB=BC=AC=", "$,", 2 * N); break;
    case 8: TexTextNumLn("$AB=", "$,\\\\ $\\alpha=\\pi/4,$", 2 * N); break;
    case 9:
    case 10:
      TexWriteLn("$AD=" + I(ad) + "$,\\\\ $BC=" + I(bc) + "$,\\\\$DC=" + I(dc) + "$,");
      break;
    case 11:
      // ab is printed after the corner adjustment above, so the text agrees with the drawn figure
      // and the branch taken.
      TexWriteLn("$AB=" + I(ab) + "$,\\\\ $BC=" + I(ab) + "$,\\\\$h=" + I(h) + "$,");
      break;
    case 12: TexTextNumLn("Ромб $ABCD$. \\\\ $AB=", "$,\\\\ $\\alpha=2\\pi/3,$", ab12); break;
  }
  TexTextNumLn("\\\\ $t=", "$~с. }\\vskip1mm", t1);

  // The transport velocity is perpendicular to the figure's plane and the relative one lies in it,
  // hence the plain root of squares.
  const double ve = d * omega, v = std::sqrt(ve * ve + vr * vr);
  RelDirSin = std::sin(beta);
  RelDirCos = std::cos(beta);
  const double sb = RelDirSin, cb = RelDirCos;
  const double aet = d * eps, aen = d * omega * omega;
  const double arn = circular ? vr * vr / R : 0;
  const double acor = 2 * omega * vr * sb;
  // The sign is 1 where β decreases along the arc and -1 where it increases, so it must change
  // along with the β formulas above.
  if (k == 1 || k == 2 || k == 4 || k == 6) RelNormalSign = 1;
  if (k == 3 || k == 5) RelNormalSign = -1;
  // For straight channels RelNormalSign is not assigned and may hold an earlier value; the zero
  // keeps it out of the sums.
  const double sn = circular ? RelNormalSign : 0;
  MotionAx = sb * art - aen - sn * cb * arn;
  // Both terms are signed and can partly cancel, so they are added before any absolute value is
  // taken.
  MotionAy = aet + acor;
  // The component along the axis has no column of its own, but it enters the total a.
  const double az = cb * art + sn * sb * arn;
  const double a = std::sqrt(MotionAx * MotionAx + MotionAy * MotionAy + az * az);

  const std::string no = Str(FirstVariantNo + VariantIndex - 1, 3);
  TexWriteAns(no + "&" + Str(std::abs(d), 8, 3) + "&" + Str(vr, 8, 3) + "&" + Str(std::abs(ve), 8, 3) + "&" +
              Str(v, 8, 3) + "&" + Str(std::abs(omega), 8, 3) + "&" + Str(std::abs(eps), 8, 3));
  // M may lie on either side of the axis (d < 0): a_e^n is printed as a length like the others.
  TexWriteAns2(no + "&" + Str(arn, 9, 3) + "&" + Str(art, 9, 3) + "&" + Str(std::abs(aen), 9, 3) + "&" +
               Str(std::abs(aet), 9, 3) + "&" + Str(std::abs(acor), 9, 3) + "&" +
               Str(std::abs(MotionAx), 9, 3) + "&" + Str(std::abs(MotionAy), 9, 3) + "&" +
               Str(a, 9, 3));
}
