// Five-body systems: the kinetic-energy theorem with one degree of freedom
// and the Lagrange equations with two ("Динамика" tab, problems 8 above
// level 1 and 11).
#include "problems/dynamics/five_body_system.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "figures/arcs.h"
#include "figures/blocks.h"
#include "figures/hatching.h"
#include "figures/primitives.h"
#include "figures/springs.h"
#include "figures/vectors.h"
#include "problems/dynamics/figure_geometry.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

namespace {

constexpr double kG = 9.81;
constexpr double kDegree = 0.01745329252;

// One variant's chain: A on C's radius L_A, B on L_B (negative: B hangs on
// the other side), D pulled by C's radius L_D at e from its contact point.
struct FiveBodies {
  int g = 1, f = 1;        // configuration of C (1..6, 9, 10) and of D (1..6)
  bool cylinderE = false;  // problem 11: E is the cylinder A hangs from, else the cart
  int rC = 0, RC = 0, iC = 0, rD = 0, RD = 0;
  double iD = 0;
  int mA = 0, mB = 0, mC = 0, mD = 0, mE = 0;
  double delta = 0;  // rolling friction of D, mm
  double alpha = 90, friction = 0;
  double LA = 0, LD = 0, LB = 0;
  double xA = 0, xB = 0, yD = 0;
  double e = 0, cD = 0, yc = 0, yf = 0;
  double j = 0, kD = 0;
  // Drawn radii: C's and D's at one scale, so that the two wheels compare
  // as printed too.
  double drawRC = 20, drawrC = 10, drawRD = 10, drawrD = 5;
};

// A printed radius (cm) at the figure's scale, to a hundredth of a unit.
double DrawnRadius(double scale, int radius) { return Round(100 * scale * radius) / 100.0; }

FiveBodies Configure(int index, int level) {
  const int p1 = VariantParam1, p2 = VariantParam2, p3 = VariantParam3, p4 = VariantParam4,
            p5 = VariantParam5;
  FiveBodies s;
  s.g = (p1 - 1) / 6 + 1;
  if (s.g == 7 || s.g == 8) s.g = 13 - s.g;
  s.f = (p1 - 1) % 6 + 1;
  s.cylinderE = index == 11 && p2 > 3;
  s.rC = 2 * p2 + 10;
  s.RC = p4 + 2 * p2 + 23;
  s.iC = 2 * p2 + 24;
  s.rD = p3 + 10;
  s.RD = p3 + 17 + p4 / 2;
  s.iD = s.f <= 4 ? p5 / 3 + p3 + 14 : s.rD / std::sqrt(2.0);
  s.mB = s.g <= 6 ? p3 / 3 + p5 / 3 + 1 : 0;
  s.mC = p4 / 3 + p5 + 2;
  s.mD = p4 + 2;
  if (index == 11) s.mE = p5;
  s.delta = level == 2 ? p5 / 3 + 1 : 0;
  if (s.g >= 9) {
    s.alpha = 60;
    s.friction = 0.1 * p4;
  }
  const double r = s.rC, R = s.RC;
  // C at most 20 units and D's outer rim (a cylinder's only one) at most 13:
  // the chain keeps its place whatever the radii.
  const int outerD = s.f <= 4 ? s.RD : s.rD;
  const double scale = std::min(20.0 / s.RC, 13.0 / outerD);
  s.drawRC = DrawnRadius(scale, s.RC);
  s.drawrC = DrawnRadius(scale, s.rC);
  s.drawRD = DrawnRadius(scale, s.RD);
  s.drawrD = DrawnRadius(scale, s.rD);
  const double dr = s.drawrC, dR = s.drawRC;
  switch (s.g) {
    case 1:
    case 9:
      s.LA = r, s.LD = R, s.LB = r, s.xA = 25 - dr, s.xB = 25 + dr, s.yD = 42 + dR;
      break;
    case 2:
    case 10:
      s.LA = R, s.LD = r, s.LB = R, s.xA = 25 - dR, s.xB = 25 + dR, s.yD = 42 + dr;
      break;
    case 3:
      s.LA = R, s.LD = R, s.LB = -r, s.xA = 25 - dR, s.xB = 25 - dr, s.yD = 42 + dR;
      break;
    case 4:
      s.LA = R, s.LD = r, s.LB = -r, s.xA = 25 - dR, s.xB = 25 - dr, s.yD = 42 + dr;
      break;
    case 5:
      s.LA = R, s.LD = R, s.LB = r, s.xA = 25 - dR, s.xB = 25 + dr, s.yD = 42 + dR;
      break;
    default:
      s.LA = r, s.LD = r, s.LB = R, s.xA = 25 - dr, s.xB = 25 + dR, s.yD = 42 + dr;
      break;
  }
  const double rd = s.rD, Rd = s.RD;
  const double drd = s.drawrD, dRd = s.drawRD;
  switch (s.f) {
    case 1:
      s.e = rd + Rd, s.cD = rd, s.yc = s.yD - dRd, s.yf = s.yc - drd;
      break;
    case 2:
      s.e = rd + Rd, s.cD = Rd, s.yc = s.yD - drd, s.yf = s.yc - dRd;
      break;
    case 3:
      s.e = Rd - rd, s.cD = s.cylinderE ? rd : -rd, s.yc = s.yD + dRd, s.yf = s.yc - drd;
      break;
    case 4:
      s.e = Rd - rd, s.cD = Rd, s.yc = s.yD + drd, s.yf = s.yc - dRd;
      break;
    case 5:
      s.e = rd, s.cD = rd, s.yc = s.yD, s.yf = s.yD - drd;
      break;
    default:
      s.e = 2 * rd, s.cD = rd, s.yc = s.yD - drd, s.yf = s.yc - drd;
      break;
  }
  // Problem 11's ground and the cart's top stand half a unit under the
  // place they are put at: D's rim on them, not over them.
  if (index == 11) s.yf += 0.5;
  s.j = s.LD / s.LA;
  s.kD = s.j / s.e;
  // The load that keeps the system moving: half again the resisting terms.
  s.mA =
      static_cast<int>(Round(1.5 * (std::fabs(s.mB * s.LB / s.LA) + s.kD * s.mD * s.delta))) + p5;
  return s;
}

// Problem 8: the reduced masses, works and speed after S = 1 m.
void SolveKineticEnergyProblem(const FiveBodies& s) {
  const double rad = s.alpha * kDegree;
  const double AA = kG * s.mA * (std::sin(rad) - s.friction * std::cos(rad));
  const double AB = -kG * s.mB * s.LB / s.LA;
  const double AD = -0.1 * kG * s.delta * s.mD * s.kD;
  const double muB = (s.LB / s.LA) * (s.LB / s.LA) * s.mB;
  const double muC = (s.iC / s.LA) * (s.iC / s.LA) * s.mC;
  const double muD = ((s.kD * s.cD) * (s.kD * s.cD) + (s.kD * s.iD) * (s.kD * s.iD)) * s.mD;
  const double mu = s.mA + muB + muC + muD;
  const double v = std::sqrt(2 * (AA + AB + AD) / mu);
  TexWriteAns(" " + Str(FirstVariantNo + VariantIndex - 1, 2) + "&" + Str(muB, 7, 3) + "&" +
              Str(muC, 7, 3) + "&" + Str(muD, 8, 3) + "&" + Str(AA, 9, 3) + "&" + Str(AB, 9, 3) +
              "&" + Str(AD, 8, 3) + "&" + Str(v, 7, 3));
}

// Problem 11: the inertia coefficients, generalized forces and a_A by Cramer's rule.
void SolveTwoDegreesProblem(FiveBodies& s) {
  s.delta = 0;
  const double muB = (s.LB / s.LA) * (s.LB / s.LA) * s.mB;
  const double muC = (s.iC / s.LA) * (s.iC / s.LA) * s.mC;
  const double muD =
      ((s.j * s.cD / s.e) * (s.j * s.cD / s.e) + (s.j * s.iD / s.e) * (s.j * s.iD / s.e)) * s.mD;
  double a11, a12, a22, Q1, Q2;
  if (s.cylinderE) {
    a11 = s.mA + s.mE / 2.0;
    a12 = s.mA;
    a22 = muB + s.mA + s.mE + muC + muD;
    Q1 = kG * s.mA;
    Q2 = kG * (s.mA + s.mE - s.mB * s.LB / s.LA);
  } else {
    a11 = muB + s.mA + muC + muD;
    a12 = s.j * s.mD * (s.cD * (s.e - s.cD) - s.iD * s.iD) / (s.e * s.e);
    a22 = s.mD * ((s.iD / s.e) * (s.iD / s.e) + (1 - s.cD / s.e) * (1 - s.cD / s.e)) + s.mE;
    Q1 = kG * (s.mA - s.mB * s.LB / s.LA);
    Q2 = -kG * s.mD * s.delta / s.cD;
  }
  const double det = a11 * a22 - a12 * a12;
  const double q1 = (Q1 * a22 - Q2 * a12) / det;
  const double q2 = (Q2 * a11 - Q1 * a12) / det;
  MotionAccel = s.cylinderE ? q1 + q2 : q1;
  TexWriteAns(Str(FirstVariantNo + VariantIndex - 1, 2) + "&" + Str(a11, 8, 3) + "&" +
              Str(a12, 8, 3) + "&" + Str(a22, 8, 3) + "&" + Str(Q1, 9, 3) + "&" + Str(Q2, 9, 3) +
              "&" + Str(MotionAccel, 8, 3));
}

void WriteInertiaLine() {
  TexWriteLn(Level == 2 ? " Радиусы  инерции  $i_C$, $i_D$." : " Радиус  инерции $i_D$.");
}

// D's letter right of its outer rim.
double LabelDX(const FiveBodies& s) {
  return std::max(100.0, 91 + (s.f <= 4 ? s.drawRD : s.drawrD));
}

// The drawn extent of the variant's figure, for its picture.
PictureExtent FigureExtent(int index, const FiveBodies& s) {
  PictureExtent x;
  x.AddCircle(25, 42, s.drawRC);
  x.AddLabel(4, 58);
  x.Add(15, 55);  // the axle's support, up and to the left of C's centre
  if (s.cylinderE) {
    x.AddCircle(s.xA, 6, 8);
    x.AddLabel(s.xA - 14, 10);
    x.Add(s.xA - 12.5, -21);
    x.AddLabel(s.xA - 2, -20);
  } else if (s.g >= 9) {
    x.Add(s.xA, -2);  // the load on the incline and the incline's foot
    x.Add(60, 40);
    x.Add(5, -14);
  } else {
    x.Add(s.xA - 4.5, 1);
    x.AddLabel(s.xA - 13.5, 4);
  }
  if (s.g <= 6) {
    x.Add(s.xB - 4.5, -12);
    x.AddLabel(s.xB + 7, -5);
  }
  x.AddCircle(90, s.yc, s.f <= 4 ? s.drawRD : s.drawrD);
  x.AddLabel(LabelDX(s), s.yc + 5);
  x.Add(100, s.yD);
  if (index == 11 && !s.cylinderE) {
    x.Add(70, s.yf - 15 - 15);  // the cart's wheels and the floor under them
    x.AddLabel(105, s.yf - 5);
  } else {
    x.Add(index == 8 ? 80 : 70, s.yf - 3);
  }
  return x;
}

void DrawLoadA(const FiveBodies& s) {
  SetLineWidth(4);
  if (s.cylinderE) {
    TexWrite("\\Blue{");
    DrawSlopeLine(s.xA, 42, 0, -1, 36);
    DrawSlopeLine(s.xA - 8, 6, 0, -1, 18);
    TexWrite("}");
    DrawDoubleCircle(16, 1, s.xA, 6);
    PutBlueLabel("$E$", s.xA - 14, 10);
    DrawBlock(5, s.xA - 12.5, -21, 0, 9, 9);
    // Beside the load, not over its side, its top clear of load B's foot.
    PutBlueLabel("$A$", s.xA - 2, -21);
    return;
  }
  const double a = s.alpha * kDegree, sa = std::sin(a), ca = std::cos(a);
  TexWrite("\\Blue{");
  DrawPolarLine(25 - (25 - s.xA) * sa, 42 - (25 - s.xA) * ca, -a, 32);
  TexWrite("}");
  const double cx = LastX + 4.5 * sa, cy = LastY + 4.5 * ca;
  DrawBlock(5, cx, cy, -M_PI / 2 - a, 9, 9);
  if (s.g <= 6) {
    PutBlueLabel("$A$", cx - 18, cy - 6);
    return;
  }
  PutBlueLabel("$A$", cx + 3, cy - 2);
  SetLineWidth(4);
  DrawPolarLine(25 - (29.5 - s.xA) * sa + 20 * ca, 42 - (29.5 - s.xA) * ca - 20 * sa, -a, 27);
  const double px = LastX, py = LastY;
  SetLineWidth(1);
  SetLineWidth(4);
  DrawSlopeLine(px, py, -1, 0, 20);
  DrawArcWithText(0, "$60^\\circ$", 2, px, py, 120 * kDegree, 180 * kDegree, 10);
  DrawHatching(6, px - 1, py + 1.73, -0.5, 0.866, 2, 8);
}

void DrawFigure(int index, const FiveBodies& s) {
  const PictureExtent x = FigureExtent(index, s);
  const double x0 = std::floor(x.x0) - 1, y0 = std::floor(x.y0) - 1;
  BeginPicture(std::ceil(x.x1) + 1 - x0, std::ceil(x.y1) + 1 - y0, x0, y0);
  PutBox("BlokC", 0, 0);
  SetLineWidth(1);
  TexWrite("\\BrickRed{");
  DrawExactCircle(25, 42, 2 * s.drawRC);
  DrawExactCircle(25, 42, 2 * s.drawrC);
  TexWrite("}");
  DrawLoadA(s);
  if (s.g <= 6) {
    SetLineWidth(4);
    TexWrite("\\Blue{");
    DrawSlopeLine(s.xB, 42, 0, -1, 45);
    DrawBlock(5, s.xB - 4.5, -12, 0, 9, 9);
    PutBlueLabel("$B$", s.xB + 7, -5);
    TexWrite("}");
  }
  SetLineWidth(4);
  TexWrite("\\Blue{");
  DrawSlopeLine(25, s.yD, 1, 0, 65);
  TexWrite("}");
  SetLineWidth(1);
  DrawExactCircle(90, s.yc, 2 * s.drawrD);
  DrawCircle(90, s.yc, 1);
  if (index == 11 && !s.cylinderE) {
    PutBox("ochobahie", 0, s.yf - 15);
    PutBox("telezka", 75, s.yf - 15);
  } else {
    PutBox("ochobahie", 0, s.yf);
  }
  if (s.f <= 4) DrawExactCircle(90, s.yc, 2 * s.drawRD);
  PutBlueLabel("$D$", LabelDX(s), s.yc + 5);
  EndPicture();
}

// The data stand in two columns as wide as their longest line: a fixed
// width either broke "m_A = 12 кг" after its "=" or, widened for every
// variant, brought the columns against the picture's right-hand letter.
void WriteDataBoxes(int index, const FiveBodies& s) {
  TexWriteLn("\\hfill{\\footnotesize\\begin{tabular}[b]{@{}l@{}}$r_c=" + Str(s.rC, 3) +
             "$~см,\\\\ $R_c=" + Str(s.RC, 3) + "$~см,\\\\");
  TexTextNumLn("$i_c=", "$~см,\\\\", s.iC);
  if (s.f <= 4) {
    TexWriteLn(" $r_D=" + Str(s.rD, 3) + "$~см,\\\\ $R_D=" + Str(s.RD, 3) +
               "$~см,\\\\ $i_D=" + Str(s.iD, 4, 0) + "$~см.\\\\ ");
  } else {
    TexTextNumLn(" $r_D=", "$~см,\\\\  ", s.rD);
  }
  TexWriteLn("\\end{tabular}}\\hskip1mm{\\footnotesize\\begin{tabular}[b]{@{}l@{}}");
  if (index == 11) {
    TexTextNumLn(" $m_A=", "$~кг,\\\\ ", s.mA);
    TexTextNumLn(" $m_B=", "$~кг,\\\\ ", s.mB);
    TexWriteLn(" $m_C=" + Str(s.mC, 2) + "$~кг, \\\\ $m_D=" + Str(s.mD, 2) +
               "$~кг,\\\\ $m_E=" + Str(s.mE, 2) + "$~кг.\\\\");
    if (s.f <= 4) TexWrite(" \\rule{0pt}{20pt}");
    TexWriteLn("\\end{tabular}}} \\rule{0pt}{20pt}");
    return;
  }
  if (s.g >= 9) TexTextNumLn(" $f=", "$,\\\\", s.friction);
  if (Level == 2) TexTextNumLn("$\\delta=", "$~мм,\\\\ ", s.delta);
  TexTextNumLn("  $m_A=", "$~кг,\\\\ ", s.mA);
  if (s.mB != 0) TexTextNumLn(" $m_B=", "$~кг,\\\\", s.mB);
  TexTextNumLn("$m_C=", "$~кг,\\\\", s.mC);
  TexTextNumLn("$m_D=", "$~кг.\\\\ ", s.mD);
  if (s.f <= 4) TexWrite("\\rule{0pt}{20pt}");
  TexWrite("\\end{tabular}}}\\vskip3.1mm");
}

}  // namespace

void Dynamics08Head(int index) {
  // Two variant boxes a row; the picture holds the whole chain, D included,
  // so the second data box is a little narrower than 60pt.
  VariantBoxWidth = 205;
  BeginSbox("ochobahie");
  SetLineWidth(1);
  if (index == 8) {
    PutHatchUD(-1, 80, 0, 20);
  } else {
    PutHatchUD(-1, 70, -0.5, 30);
  }
  EndSboxPic();
  BlockCentered = 0;  // the loads and the cart are placed by a corner
  // C's rims are drawn by the variant, in the ratio of its radii.
  BeginSbox("BlokC");
  // Clear of the rim at the upper left.
  PutBlueLabel("$C$", 4, 58);
  // The threads leave C downwards (A, B) and to the right (D) at radii
  // drawn down to 5 units, inside a ground under the axle: the support's
  // short ground stands up and to the left, where no thread runs.
  PutBox("ulshorthing", 25, 42);
  EndSboxPic();
  DefineSpringBoxRight(3, 5, 2, 9, "k");
  if (index == 8) {
    TexWriteLn(
        " Механическая  система  с  одной  степенью свободы состоит  из  тел,  совершающих  "
        "плоское  движение.  Под  действием  сил  тяжести система из состояния покоя  приходит в "
        "движение. Какую скорость (в м/с) приобретет груз $A$,  переместившись (вверх или вниз) "
        "на $S=1$~м? Качение  цилиндра  {\\rm(}или  блока{\\rm)}  происходит  без ");
    TexWrite(Level == 2 ? "проскальзывания с  коэффициентом  трения  качения $\\delta$. "
                        : "проскальзывания.");
    TexWriteLn(" Коэффициент трения  скольжения  $f$.");
    WriteInertiaLine();
    TexWriteLn(" Внешние радиусы $R_C$, $R_D$,  внутренние  $r_C$,  $r_D$.");
    CiteTextbookA(247);
    OpenAnswerTable(8);
    TexWriteLn("\\tabcolsep=3pt ");
    // Every level lists the same answers; above level 2 there is no rolling
    // friction, so A_D is 0.
    TexWriteAns(
        "\\No\\ru &\\mc{$\\mu_B$}&\\mc{$\\mu_C$}&\\mc{$\\mu_D$}&\\mc{$A_A$}&\\mc{$A_B$}&"
        "\\mc{$A_D$}&\\mc{$v$}\\\\\\hline");
    return;
  }
  BeginSbox("telezka");
  SetLineWidth(4);
  DrawBlock(5, -5, 8, 0, 33, 6.5);
  SetLineWidth(1);
  PutBlueLabel("$E$", 30, 10);
  for (double x : {0.0, 20.0}) {
    DrawDoubleCircle(6, 1, x, 3);
    DrawLine(x - 3, 8, x - 1, 3.5);
    LineTo(x + 1, 3.5);
    LineTo(x + 3, 8);
  }
  EndSboxPic();
  TexWriteLn(
      " Механическая  система  с идеальными стационарными связями имеет две степени свободы и "
      "состоит из пяти тел. Блок  (или  однородный  цилиндр)  $D$  катится  без  "
      "проскальзывания  по неподвижной горизонтальной плоскости или  по  подвижной  тележке  "
      "массой  $m_E$. Массой колес тележки пренебречь. Грузы $A$, $B$ и ось однородного "
      "цилиндра $E$ перемещаются вертикально под действием сил тяжести. ");
  WriteInertiaLine();
  // The answer's a_ij and Q_i depend on the coordinates: the statement names
  // them (the cart moves left with the pull of the thread from C).
  const std::string coordinates =
      " Обобщенные координаты: $q_1$ --- смещение груза $A$ вниз (при цилиндре $E$ --- "
      "относительно его оси), $q_2$ --- смещение тележки $E$ влево или оси цилиндра $E$ вниз.";
  TexWriteLn(
      " Внешние радиусы $R_C$, $R_D$,  внутренние  $r_C$,  $r_D$.  Найти ускорение груза $A$ "
      "(в м/с$^2$).");
  TexWriteLn(coordinates);
  CiteTextbookA(247);
  TexWriteAns("{\\footnotesize" + coordinates + "\\vskip2mm}");
  OpenAnswerTable(9);
  TexWriteAns(
      "\\No\\ru &\\mc{$a_{11}$}&\\mc{$a_{12}$}&\\mc{$a_{22}$}&\\mc{$Q_1$}&\\mc{$Q_2$}&"
      "\\mc{$a_A$}\\\\\\hline");
}

void Dynamics08Variant(int index) {
  TexWrite("\\vbox{");
  FiveBodies s = Configure(index, Level);
  if (index == 8) {
    SolveKineticEnergyProblem(s);
  } else {
    SolveTwoDegreesProblem(s);
  }
  DrawFigure(index, s);
  WriteDataBoxes(index, s);
}
