// Problem 10 of the "Кинематика" tab: a point moves along a channel of a plane
// figure that turns about an axis perpendicular to the figure.
#include "problems/kinematics/plane_compound_motion.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "figures/primitives.h"
#include "problems/kinematics/compound_motion.h"
#include "shell/error.h"
#include "shell/numeric.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

namespace {

// Sets an exercise on a point moving along a channel of a turning figure, and solves it by adding
// relative, transport and Coriolis parts. Kinematics10Head defines the figure boxes, opens two
// answer tables and writes the common statement; it must run before any variant.
// Kinematics10Variant scales a relative law, places the point, picks a rotation of matching speed,
// draws the figure and writes both answer rows. Law, motion and drawing routines share global
// state, so the order of the assignments matters.
constexpr unsigned kCircular = FigureSet({1, 2, 3, 4, 8, 9});

// Halves go to the even neighbour in the default rounding mode: 2.5 gives 2 and 3.5 gives 4.
int RoundInt(double x) { return int(std::nearbyint(x)); }

}  // namespace

void Kinematics10Head() {
  VariantBoxWidth = 180;
  // The figure blocks are drawn from their corner, whatever an earlier problem left.
  BlockCentered = 0;
  DefineRingBoxes();
  for (int k = 1; k <= 12; ++k) DefineAxisPerpBoxes(k);
  OpenAnswerTable(12);
  OpenAnswerTable2(12);
  TexWrite(
      " Геометрическая фигура  вращается  вокруг  оси, перпендикулярной ее плоскости.  По  "
      "каналу,  расположенному  на  фигуре, движется точка $M$ по известному закону "
      "$\\sigma(t)$. Найти абсолютную  скорость (в см/с) и абсолютное ускорение (в см/с$^2$) "
      "точки при $t=t_1$.  "
      "Даны  функция  $\\sigma(t)$,  закон  вращения фигуры $\\varphi_e(t)$ (или постоянная  "
      "угловая  скорость  $\\omega_e$), время $t_1$ и размеры фигуры. $BM$ или $AM$ --- длина "
      "отрезка прямой или дуги окружности. На рисунке точка $M$ показана в произвольном "
      "положении, где $\\sigma>0$, а не в момент $t_1$. Ось $x$ направлена вправо, "
      "ось $y$ --- вверх; $v_r$ и $a_r^\\tau$ --- проекции на касательную в сторону "
      "возрастания $\\sigma$, $a_e^\\tau$ --- на касательную к траектории точки фигуры, "
      "направленную в сторону вращения против часовой стрелки.");
  TexWriteLnAns(
      "\\No\\ru &\\mc{$ R_e$}&\\mc{$v_r$}&\\mc{$ v_e$}&\\mc{$ v$}&\\mc{$\\wa_r$}&\\mc{$\\wa_e$}&"
      "\\mc{$ \\wa_c$}&\\mc{$ \\wa$}\\\\\\cline{2-9}  &\\scriptsize Радиус, "
      "см&\\multicolumn{3}{|c|}{\\scriptsize Скорости, см/с}&\\multicolumn{4}{|c|}{\\scriptsize "
      "Ускорения, см/с$^2$}\\\\\\hline");
  TexWriteAns2(
      "\\No\\ru &\\mc{$\\wa_r^n$}&\\mc{$\\wa_r^\\tau$}&\\mc{$\\wa_e^n$}&\\mc{$\\wa_e^\\tau$}&"
      "\\mc{$\\wa_x$}&\\mc{$\\wa_y$}\\\\\\hline ");
  // Defined once in the head, because \newcommand stops with an error when a name is defined a
  // second time.
  TexWrite("\\newcommand{\\omge}{\\omega_e}\\newcommand{\\phie}{\\varphi_e}");
  CiteTextbookA(195);
}

void Kinematics10Variant() {
  const int k = VariantParam1, form = VariantParam2, dir = VariantParam3, t1 = VariantParam4,
            n = VariantParam5;
  // Checked before anything else, since k and n index the anchor and fraction tables and k is also
  // a shift count.
  if (k < 1 || k > 12 || form < 1 || form > 4 || dir < 1 || dir > 2 || t1 < 1 || t1 > 3 ||
      n < 1 || n > 7) {
    throw RunError("Параметры задачи о сложном движении вне границ");
  }
  // Bit k of the mask marks a channel that is an arc of radius R. Those figures turn at constant
  // angular velocity; the straight channels get a rotation angle growing as t^2.
  const bool circular = (kCircular >> k) & 1u;
  // Direction 1 becomes +1, counterclockwise, and direction 2 becomes -1.
  const int s = 3 - 2 * dir;
  LawTime = t1;
  MakeRelativeLaw(form, t1, t1);
  const int N = LawValue;

  double c = 0;
  std::string frac;
  // Text and value must come from the same entry n, or the printed law and the answers differ. Arc
  // lengths carry a factor of pi; straight channels take the B values without it, under their own
  // texts.
  if (k == 1 || k == 3 || k == 4 || k == 9) {
    frac = LawFractionTextsA[n], c = LawFractionValuesA[n] * M_PI;
  } else if (k == 2 || k == 8) {
    frac = LawFractionTextsB[n], c = LawFractionValuesB[n] * M_PI;
  } else {
    frac = LawFractionTextsC[n], c = LawFractionValuesB[n];
  }
  RelLawScale = c;
  RelLawFullText = "\\frc" + frac + RelLawText;

  const double R = ChannelRadius;
  RelPath = c * N;
  // MakeRelativeLaw leaves the unscaled speed and acceleration in these globals, so they are
  // multiplied in place, exactly once per call of it.
  RelSpeed = c * RelSpeed;
  RelAccelTau = c * RelAccelTau;
  RelArcAngle = RelPath / R;
  const double sigma = RelPath, vr = RelSpeed, art = RelAccelTau, th = RelArcAngle;
  // Plate sides follow N. N = 10 gives ab5 = 5, ac = 9 + 1 = 10 and psi = atan(0.5), about 26.6
  // degrees, the slope of the channel in figures 7 and 12.
  const int ab5 = RoundInt(N / 2.0), ac = RoundInt(N * std::cos(M_PI / 6)) + 1;
  const double psi = std::atan(double(ab5) / ac);

  double x = 0, y = 0, beta = 0;
  const char* name = "BM=";
  // x, y place M relative to the axis, and beta is the direction of growing sigma, that is, of the
  // derivative of (x, y). In figure 1 the derivative by th is proportional to (-cos th, sin th),
  // hence beta = pi - th. Editing a position means deriving beta again.
  switch (k) {
    case 1: x = -R * std::sin(th), y = R * (1 - std::cos(th)) + 2, beta = M_PI - th; break;
    case 3: x = -R * std::sin(th), y = R * (1 - std::cos(th)), beta = M_PI - th, name = "AM="; break;
    case 2: x = R * (1 - std::cos(th)), y = R + 2 - R * std::sin(th), beta = th - M_PI / 2, name = "AM="; break;
    case 8: x = R * (1 - std::cos(th)) - 2 * R, y = R + 2 - R * std::sin(th), beta = th - M_PI / 2, name = "AM="; break;
    case 4: x = (std::cos(th) - 1) * R, y = R * std::sin(th) + R + 5, beta = th + M_PI / 2; break;
    case 9: x = (1 - std::cos(th)) * R, y = R * std::sin(th) + R + 5, beta = M_PI / 2 - th; break;
    case 5: x = sigma, y = ab5, beta = 0; break;
    case 10: x = sigma - N, y = ab5, beta = 0; break;
    case 6: x = N + 2, y = sigma, beta = M_PI / 2, name = "DM="; break;
    case 11: x = -2 - N, y = sigma, beta = M_PI / 2, name = "AM="; break;
    case 7: x = sigma * std::cos(psi), y = ab5 - sigma * std::sin(psi), beta = -psi; break;
    case 12: x = -sigma * std::cos(psi), y = ab5 - sigma * std::sin(psi), beta = psi + M_PI; break;
  }
  const double re = Hypot(x, y);

  // A small relative speed would round the rotation to zero; keep the figure turning.
  OmegaHundredths = std::max(1, RoundInt(100 * vr / re));
  TransportPhiCoef = std::max(1, RoundInt(50 * vr / (re * t1))) * 0.01;
  // Both rotations are sized so that the transport speed is close to the relative one. vr = 12, re
  // = 10, t1 = 2 give 1.20 rad/s for an arc; for a straight channel the coefficient is 0.30, so
  // omega = 2 * 0.30 * 2 = 1.2 and eps = 0.6.
  double omega = 0, eps = 0;
  if (circular) {
    omega = s * OmegaHundredths * 0.01;
  } else {
    omega = 2 * TransportPhiCoef * t1 * s;
    eps = 2 * TransportPhiCoef * s;
  }
  TransportOmega = omega;

  TexWrite("\\hfill $\\sigma(t)=");
  TexWrite(name);
  TexWrite(RelLawFullText + "$~см.\\\\");
  BeginPicture(68, 87, -15, -20);
  bool toScale = true;
  if (circular) {
    PutOmegaArcArrow(s, FigureAnchorX[k], FigureAnchorY[k]);
  } else {
    PutPhiArcArrow(s, FigureAnchorX[k], FigureAnchorY[k]);
  }
  switch (k) {
    case 5:
    case 10:
      DrawAxisPerpPlate(k, ab5, N);
      break;
    case 6:
    case 11:
      DrawAxisPerpPlate(k, N, N + 2);
      break;
    case 7:
    case 12:
      DrawAxisPerpPlate(k, ab5, ac);
      break;
    case 1:
      toScale = DrawAxisPerpRing(k, R, 2);
      break;
    case 2:
    case 8:
      DrawAxisPerpRing(k, R, R + 2);
      break;
    case 4:
    case 9:
      DrawAxisPerpRing(k, R, R + 5);
      break;
    default:
      // Figure 3 is the one that gets here; 64 + 3 is the code of C, so its box is planC.
      PutBox(std::string("plan") + char(64 + k), 0, 0);
      break;
  }
  EndPicture();
  // The brace opened here is closed by the t1 line further down, in both of its wordings.
  TexWriteLn("\\hfill\\parbox[b]{80pt}{\\small ");
  WriteTransportLaw(kCircular, k);
  switch (k) {
    case 1: TexTextNum2Ln("$R=", "$~см,\\\\ $AB=", "$~см,", R, 2); break;
    case 3: TexTextNumLn("$R=", "$~см,", R); break;
    case 2:
    case 8: TexTextNum2Ln("$R=", "$~см,\\\\ $AD=", "$~см,", R, R + 2); break;
    case 4:
    case 9: TexTextNum2Ln("$R=", "$~см,\\\\$AB=", "$~см,", R, R + 5); break;
    case 5:
    case 10: TexTextNum2Ln("$AB=", "$~см,\\\\ $BC=", "$~см,", ab5, N); break;
    case 6:
    case 11: TexTextNum2Ln("$AB=", "$~см, \\\\$BC=", "$~см,", N, N + 2); break;
    case 7:
    case 12: TexTextNum2Ln("$AB=", "$~см,\\\\ $AC=", "$~см,", ab5, ac); break;
  }
  // The note set ragged on two lines of the narrow box, unbroken words.
  TexTextNumLn("\\\\ $t_1=",
               toScale ? "$~с.}"
                       : "$~с.\\\\{\\scriptsize\\raggedright\\hyphenpenalty=10000 "
                         "Рисунок не в масштабе.\\par}}",
               t1);

  const double ve = re * omega;
  // Unit vector a quarter turn counterclockwise from the radius to M; a negative omega reverses
  // the velocity through ve. M must not lie on the axis, as re is a divisor.
  const double nx = -y / re, ny = x / re;
  RelDirSin = std::sin(beta);
  RelDirCos = std::cos(beta);
  const double sb = RelDirSin, cb = RelDirCos;
  const double vx = nx * ve + cb * vr, vy = ny * ve + sb * vr, v = std::sqrt(vx * vx + vy * vy);

  const double aet = re * eps, aen = re * omega * omega;
  const double arn = circular ? vr * vr / R : 0;
  // Kept signed: the Coriolis vector is this number times (-sin beta, cos beta), so turning or
  // moving the other way flips it. The table shows its absolute value.
  const double acor = 2 * omega * vr;
  // +1 means that the arc's centre lies to the right of the direction of growing sigma, -1 to the
  // left. Figure 1 starts moving left with the centre above it, which is its right-hand side.
  if (k == 1 || k == 3 || k == 9) RelNormalSign = 1;
  if (k == 2 || k == 4 || k == 8) RelNormalSign = -1;
  const double sn = circular ? RelNormalSign : 0;
  // Sums the parts along fixed axes: art along beta, arn and Coriolis across it, aen towards the
  // axis and aet along (nx, ny). For a channel with beta = 0 and counterclockwise rotation, the
  // Coriolis part adds +acor to the y component.
  MotionAx = cb * art + sb * (sn * arn - acor) - (x / re) * aen - (y / re) * aet;
  MotionAy = sb * art - cb * (sn * arn - acor) - (y / re) * aen + (x / re) * aet;
  const double a = std::sqrt(MotionAx * MotionAx + MotionAy * MotionAy);

  const std::string no = Str(FirstVariantNo + VariantIndex - 1, 3);
  TexWriteAns(no + "&" + Str(re, 8, 3) + " &" + Str(vr, 8, 3) + " &" + Str(std::abs(ve), 8, 3) +
              "&" + Str(v, 8, 3) + "&" + Str(std::hypot(arn, art), 9, 3) + " &" +
              Str(std::hypot(aen, aet), 9, 3) + " &" + Str(std::abs(acor), 9, 3) + "&" +
              Str(a, 9, 3));
  TexWriteAns2(no + "&" + Str(arn, 9, 3) + "&" + Str(art, 9, 3) + "&" + Str(aen, 9, 3) + "&" +
               Str(aet, 9, 3) + "&" + Str(MotionAx, 9, 3) + "&" + Str(MotionAy, 9, 3));
}
