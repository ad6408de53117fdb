// Problem 13 of the "Динамика" tab, mechanisms 1 to 5: the statement in a
// bottom-aligned box, the figure in a narrow second box beside it, the answer
// as reduced fractions with their decimal values.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "figures/arcs.h"
#include "figures/bars.h"
#include "figures/blocks.h"
#include "figures/geometry.h"
#include "figures/hatching.h"
#include "figures/primitives.h"
#include "figures/vectors.h"
#include "problems/dynamics/figure_labels.h"
#include "problems/dynamics/lagrange_acceleration.h"
#include "shell/state.h"
#include "shell/texout/writers.h"

namespace {

constexpr double kPi = 3.14159265358979;

// Ends a run of picture commands written without line ends, adding no blank.
void EndLine() { TexWriteLn("%"); }

}  // namespace

// Rod AB between a piston (A) and a block (B) that turns a cylinder. φ is
// the rod's angle to the horizontal at A, counter-clockwise: P3 <= 3 puts
// B below A (sin φ < 0).
void WriteAccelMechanism01() {
  if (VariantParam7 >= 13) VariantParam7 = 5;
  const int p2 = VariantParam2, p3 = VariantParam3, p5 = VariantParam5, p7 = VariantParam7;
  const int s5 = VariantParam4 + 2, c5 = 7 - s5;
  const int s = p3 > 3 ? 1 : -1;
  const int s5s = s * s5;  // five times sin φ; cos φ is c5/5 either way
  const int c = p5 / 5 + 1, r = p7 / 5 + 1, L = p5 / 3 + r + 1;
  int F = 5 * L * c, P = F;
  int o = r == 1 ? -10 * L : 5 * L * (r - 1);  // the rim force of M on the block
  const int M = o * r;
  int mp = p3, mb = p3, mc = 0, mr = 0;
  if (p2 == 3) mp = p3 / 3 + p3 + 2;
  switch (p2) {
    case 1: mb = mp; break;
    case 2: mc = 2 * mp, mb = 0; break;
    case 3: mc = 2 * mp - 2 * mb; break;
    default: mp = mc = mb = 0, mr = p3;
  }
  if (p2 == 1 || p2 == 4) VariantParam6 = 1;  // these cases always load the cylinder
  const int p6 = VariantParam6;

  switch (p2) {
    case 1:
      TexTextNum3Ln("\\parbox[b]{190pt}{ Стержень $AB$ длиной ", "~м   соединяет поршень массой ",
                    "~кг и движущийся брусок  массой ", "~кг. ", L, mp, mb);
      break;
    case 2:
      TexTextNum2Ln("\\parbox[b]{190pt}{ Стержень $AB=", "$~м  соединяет поршень массой ",
                    "~кг  и движущийся брусок. ", L, mp);
      break;
    case 3:
      TexTextNum3Ln("\\parbox[b]{190pt}{ Стержень $AB$ длиной ", "~м   соединяет поршень массой ",
                    "~кг и движущийся брусок  массой ", "~кг. ", L, mp, mb);
      break;
    default:
      TexTextNum2Ln("\\parbox[b]{190pt}{ Стержень $AB$ длиной ", "~м  массой ",
                    "~кг соединяет поршень  и движущийся брусок. ", L, mr);
  }
  if (p2 == 2 || p2 == 3) {
    TexTextNum2Ln(" Брусок вращает цилиндр радиуса ", "~м  массой ", "~кг. ", r, mc);
  } else {
    TexTextNumLn(" Брусок вращает цилиндр радиуса ", "~м. ", r);
  }
  if (p6 == 1) {
    TexTextNumLn("К цилиндру приложен момент $M=", "$~Н$\\cdot$м. ", std::abs(M));
    F = 0, P = 0;
  } else if (p6 == 2) {
    TexTextNumLn("К поршню приложена сила $F=", "$~Н.", std::abs(F));
    P = 0, o = 0;
  } else {
    TexTextNumLn("К бруску приложена сила $P=", "$~Н. ", std::abs(P));
    F = 0, o = 0;
  }
  TexTextNum2Ln(
      " Механизм расположен в горизонтальной плоскости. Найти угловое ускорение  стержня при "
      "$\\sin(\\varphi)= ",
      "$, $\\dot\\varphi=",
      "$~рад/с. Угол $\\varphi$ между горизонталью и стержнем и угловое ускорение "
      "стержня считать положительными против часовой стрелки.}\\unitlength=1.3pt"
      "\\parbox[b]{145pt}{",
      0.2 * s5s, 2);

  // The rod at the printed angle: B right of A, above it or below it.
  const double phi = std::atan2(s5s, c5);
  // The cylinder rests on the block, its radius to the rod as r to L; the
  // rod grows past 30 where the disk would be too small for its axle's
  // support.
  const double rod = std::max(30.0, 8.0 * L / r), rad = std::round(2 * rod * r / L) / 2;
  SetPoint(1, 0, 0);
  SetPointPolar(2, 1, rod, phi);
  SetPoint(3, PointX[2] + 20, PointY[2] + 0.7 + rad);
  SetPoint(4, PointX[3] - 20, PointY[3] + 12);
  const double ax = PointX[1], ay = PointY[1], bx = PointX[2], by = PointY[2];
  const double bottom = std::min(-12.0, by - 16);  // the block's support under B
  const double top = std::max(55.0, PointY[3] + rad + 4);
  BeginPicture(110, top - bottom, -15, bottom);
  SetLineWidth(8);
  DrawBarBetweenHinges(1, 2);
  DrawLine(ax - 2, ay - 3, ax + 2, ay - 3);
  DrawLine(ax, ay + 1, ax, ay + 31);
  EndLine();
  SetLineWidth(1);
  if (p6 == 1) {
    PutBoxBySignAtPoint(M, 3, "MomentpLeftmm", "MomentpLeft");
    EndLine();
    PutLabel("$M$", PointX[3] + 11, PointY[3] + 8);
  } else if (p6 == 2) {
    DrawForceArrow(0, 1, "$\\vec F$", F, ax, ay + 32, 12, 3, 6);
  } else {
    DrawForceArrow(1, 0, "$\\vec P$", P, bx + 41, by - 4.5, 15, 6, 2);
  }
  PutBox("vnpr", ax, ay + 12);
  EndLine();
  DrawCircle(PointX[3], PointY[3], 2 * rad);
  PutFixedHingeAtPoint(3);
  EndLine();
  if (s > 0) {
    DrawArcMarkAtPoint(1, 0, "\\varphi", phi, 12, 0, 0);
  } else {
    DrawAngleArc(0, "\\varphi", 0, ax, ay, phi, 0, 12, -1);
    SetLineWidth(1);
    DrawLine(ax + 1.5, ay, ax + 15.5, ay);
  }
  EndLine();
  DrawJoint(2);
  DrawJoint(1);
  EndLine();
  PutLabel("$A$", ax - 9, ay - 3);
  if (s > 0) {
    PutLabel("$B$", bx - 6, by + 3);
  } else {
    PutLabel("$B$", bx + 1, by + 3);
  }
  DrawBlock(5, bx + 21, by - 4.5, 0, 40, 10);
  EndLine();
  // The block's ground starts past the rod where a steep rod comes down to it.
  const double groundY = by - 10;
  const double rodX = s > 0 ? ax + (groundY - ay) * c5 / s5s + 3 : bx - 8;
  PutBox("hosnv", std::max(bx - 8, rodX), groundY);
  EndLine();
  EndSboxPic();
  TexWrite("\\unitlength=1pt");

  // Q = -L (F cos φ + (P + o) sin φ): the piston rises by -L cos φ and the
  // block runs on by -L sin φ per unit of φ. Y is five times the bracket.
  const int Y = -(F * c5 + (P + o) * s5s);
  const int Z = p2 == 1 ? mb : p2 == 4 ? 0 : mp;
  AccelRow row;
  if (p2 != 4) {
    row.eps = ExactRatio(Y, 5 * L * Z), row.epsValue = static_cast<double>(Y) / (5 * L * Z);
    row.a = ExactRatio(L * L * Z, 1), row.aValue = L * L * Z;
  } else {  // the rod alone: A = m L²/3
    row.eps = ExactRatio(3 * Y, 5 * L * mr), row.epsValue = 3.0 * Y / (5 * L * mr);
    row.a = ExactRatio(L * L * mr, 3), row.aValue = L * L * mr / 3.0;
  }
  row.q = ExactRatio(Y * L, 5), row.qValue = 0.2 * L * Y;
  WriteAccelRow(row);
}

// A cylinder and a bevelled press squeeze a plate sliding on the press face.
void WriteAccelMechanism02() {
  const int p2 = VariantParam2, p3 = VariantParam3, p7 = VariantParam7;
  int e = VariantParam4 + p7 / 3, f = VariantParam6, p = VariantParam5;
  if (p2 == 1) p = 0;
  if (p2 == 2) f = 0;
  if (p2 == 3) e = 0;
  const int K = 8 * e + 32 * f + p;
  const int F = K * p3, M = p7, P = p7;

  TexWrite(
      " \\parbox[b]{203pt}{Между цилиндром радиусом  $R=1$~м  и скошенным прессом (призмой) "
      "зажата пластина, скользящая по гладкой поверхности пресса, $\\sin\\alpha= 0.8$. "
      "Цилиндр катится по основанию без проскальзывания, пластина по цилиндру не "
      "проскальзывает. ");
  TexWriteLn("Механизм расположен в горизонтальной плоскости. ");
  switch (p2) {
    case 1: TexTextNum2Ln("Масса цилиндра ", "~кг, пластины --- ", "~кг. ", 3 * e, 5 * f); break;
    case 2: TexTextNum2Ln("Масса цилиндра ", "~кг, пресса --- ", "~кг.", 3 * e, p); break;
    case 3: TexTextNum2Ln("Масса пластины ", "~кг, пресса --- ", "~кг.", 5 * f, p); break;
    default:
      TexTextNum3Ln("Масса пластины ", "~кг, пресса --- ", "~кг, цилиндра  --- ", "~кг.", 5 * f, p,
                    3 * e);
  }
  TexTextNumLn(" К  прессу приложена  сила $F=", "$~Н,", std::abs(F));
  TexTextNumLn(" к цилиндру --- момент $M=", "$~Н$\\cdot$м ", M);
  TexTextNumLn(" и сила $P=", "$~Н.", P);
  TexWriteLn(
      " Найти ускорение пресса, считая его положительным в направлении силы $F$.}"
      "\\unitlength=1.3pt\\parbox[b]{132pt}{");

  SetPoint(2, 32, 16);
  SetPoint(3, 34, 35);
  BeginPicture(100, 82, -25, -5);
  PutBoxAtPoint(2, "rmomentp");
  EndLine();
  PutLabel("$M$", PointX[2] - 12, PointY[2] - 3);
  DrawVector(1, 0, PointX[2] + 1, PointY[2], 25);
  PutLabel("$\\vec P$", PointX[2] + 20, PointY[2] + 2);
  DrawRedForceLabeled(0, -1, "$\\vec F$", 24, 76, 12, 3, -8);
  PutHatchUD(-1, 0, -0.5, 110);
  PutHatchLR(-1, -1.5, 18, 52);
  PutHatchLR(1, 51.5, 50, 20);
  // The face rises at 90° - α (tan = 3/4, sin α = 0.8 as printed), touching
  // the plate that lies on the cylinder: the contact's normal is (-3/5, 4/5).
  const double face = std::atan2(3, 4);
  const double nx = -std::sin(face), ny = std::cos(face);
  const double cx = PointX[2] + 16 * nx, cy = PointY[2] + 16 * ny;  // the cylinder's top contact
  const double left = cy + 3.8 * ny + (1 - cx - 3.8 * nx) * std::tan(face);
  const double right = left + 49 * std::tan(face);
  SetLineWidth(8);
  MoveTo(1, left), LineTo(50, right), LineTo(50, 64), LineTo(1, 64), LineTo(1, left);
  EndLine();
  SetLineWidth(1);
  // α lies between the face and the press's line of motion.
  DrawArcWithText(0, "$\\alpha$", 1, 1, left, face, kPi / 2, 8);
  EndLine();
  DrawCircleAtPoint(2, 32);
  DrawJoint(2);
  EndLine();
  DrawBlock(5, cx + 1.9 * nx, cy + 1.9 * ny, face, 28, 3.8);
  EndLine();
  EndSboxPic();
  // The next variant's figure is drawn in points.
  TexWrite("\\unitlength=1pt");

  // F pushes the press down at P3 m/s²: the coordinate runs along F.
  AccelRow row;
  row.eps = ExactRatio(p3, 1), row.epsValue = p3;
  row.q = ExactRatio(F, 1), row.qValue = F;
  row.a = ExactRatio(F, p3), row.aValue = static_cast<double>(F) / p3;
  WriteAccelRow(row);
}

// A disc on a rod end rolls on a wall and drives a sleeve; a point mass on its rim.
void WriteAccelMechanism03() {
  if (VariantParam7 >= 13) VariantParam7 = 5;
  const int p3 = VariantParam3, p6 = VariantParam6, p7 = VariantParam7;
  const int s5 = VariantParam4 + 2, c5 = 7 - s5;
  const int a = p3 < 3 ? 2 : 1, b = VariantParam5 < 6 ? 2 : 1, c = p7 < 6 ? 2 : 1;
  const int mt = 5 * c;
  int md = 2 * a, ms = b, mr = a + b;
  if (p6 == 1) ms = mr = 0;
  if (p6 == 2) md = mr = 0;
  if (p6 == 3) md = ms = 0;
  const int w = VariantParam2 >= 3 ? 1 : VariantParam2;
  int F = c + p7 - 5;
  if (F == 0) F = 1;
  int o = p3 - 3;
  if (o == 0) o = 1;
  const int Y = 3 * md + 4 * mt + 8 * ms + 2 * mr;
  const int M = o * (Y - 4 * c * c5) + c * w * w * s5 + 2 * F;

  TexWriteLn(
      "\\parbox[b]{242pt}{ Диск радиусом $R=1$~м, шарнирно закрепленный на конце штока, катится "
      "по  неподвижной поверхности и касается муфты, скользящей по направляющей, параллельной "
      "поверхности и штоку. ");
  TexTextNumLn(" На ободе диска находится точка массой ", "~кг. ", mt);
  TexTextNum2Ln("  К диску приложен момент $M=", "$~Н$\\cdot$м, к муфте --- сила $F=", "$~Н.",
                std::abs(M), std::abs(F));
  if (p6 == 1) TexTextNumLn("Масса диска ", "~кг.", md);
  if (p6 == 2) TexTextNumLn("Масса муфты ", "~кг.", ms);
  if (p6 == 3) TexTextNumLn("Масса штока ", "~кг.", mr);
  TexTextNum2Ln(
      "Диск не проскальзывает ни по поверхности, ни по муфте. Механизм расположен в "
      "горизонтальной плоскости. Найти угловое ускорение диска при $\\sin\\varphi= ",
      "$, $\\dot\\varphi=",
      "$~рад/с. Угол $\\varphi$ и угловое ускорение диска считать положительными против "
      "часовой стрелки.}\\unitlength=1.3pt\\parbox[b]{93pt}{",
      0.2 * s5, w);

  SetPoint(1, 0, 0);
  BeginPicture(70, 43, -55, -47);
  SetLineWidth(14);
  TexWrite("\\Blue{");
  DrawLine(0, -1.5, 0, -45);
  DrawLine(-3, -45, 3, -45);
  DrawLine(-24, -10.5, -24, -33);
  DrawLine(-24, 10.2, -24, 30);
  TexWriteLn("}%");
  SetLineWidth(1);
  PutHatchLR(1, 21, -45, 90);
  PutHatchLR(-1, -26, 20, 20);
  PutHatchLR(-1, -26, -33, 22);
  DrawBlock(5, -24, 0, 0, 8, 20);
  EndLine();
  DrawDoubleCircleAtPoint(1, 40, 3);
  DrawLine(20, -45, 20, 45);
  EndLine();
  // The point mass on the rim at the printed angle (sin φ > 0, cos φ > 0).
  const double phi = std::atan2(s5, c5), ux = std::cos(phi), uy = std::sin(phi);
  DrawAngleArc(0, "\\varphi", 1, 0, 0, 0, phi, 10, 0);
  DrawLine(1.5, 0, 13.5, 0);
  DrawLine(1.4 * ux, 1.4 * uy, 19.8 * ux, 19.8 * uy);
  DrawDisk(19.8 * ux, 19.8 * uy, 3);
  EndLine();
  PutBoxBySignAtPoint(M, 1, "Momentm", "Momentp");
  EndLine();
  PutLabel("$M$", -11, -9);
  // F rises from the sleeve's top between its guide and the disc: left of
  // the guide it would run into the upper guide's hatching.
  DrawForceArrow(0, 1, "$\\vec F$", F, -21, 11, 15, 2, 8);
  EndSboxPic();
  TexWrite("\\unitlength=1pt");

  // T = (A + B cos φ)φ̇²/2 with A = Y/2, B = -2 m_t; Q = M - 2F.
  const int num = 2 * (M - 2 * F - c * w * w * s5), den = Y - 4 * c * c5;
  AccelRow row;
  row.eps = ExactRatio(num, den), row.epsValue = static_cast<double>(num) / den;
  row.q = ExactRatio(M - 2 * F, 1), row.qValue = M - 2 * F;
  row.a = ExactRatio(Y, 2), row.aValue = Y / 2.0;
  row.b = -2 * mt, row.bForm = "**";
  WriteAccelRow(row);
}

// A disc hinged to a moving rod 2 rolls on a massless moving rod 3.
void WriteAccelMechanism04() {
  if (VariantParam7 >= 13) VariantParam7 = 7;
  const int p3 = VariantParam3, p4 = VariantParam4, p6 = VariantParam6;
  const int s5 = p4 + 2, c5 = 7 - s5;
  const int g = p3 < 3 ? 2 : 1, j = VariantParam5 < 6 ? 2 : 1;
  const int m = p6 + p4 - 1;
  const int a = p6 == 1 ? c5 : p6 == 2 ? s5 + 5 : j + 5;  // ten times the radius
  int F2 = 3 * m * p4 * a, F3 = F2;
  int C = p3 == 3 ? 3 * m * a : 3 * (p3 - 3) * m * a;
  const double M = C * a / 10.0;
  const int G = p4 + 2 * g;
  if (p6 == 1) F3 = 0, C = 0;
  if (p6 == 2) F2 = 0, C = 0;
  if (p6 == 3) F2 = F3 = 0;

  TexWriteLn("\\parbox[b]{179pt}{");
  TexTextNum3Ln(" Однородный диск 1 массой ", "~кг радиуса $R=",
                "$~м шарнирно соединен в точке $A$ с  движущимся штоком 2 массой ",
                "~кг. Диск катится без проскальзывания по невесомому подвижному штоку 3. "
                "Направляющие штоков "
                "взаимно перпендикулярны.",
                m, a / 10.0, m);
  TexTextNumLn("К оси диска приложена сила $G=", "$~Н%", G);
  if (p6 == 1) TexTextNumLn(", к штоку 2 --- сила $F=", "$~Н. ", std::abs(F2));
  if (p6 == 2) TexTextNumLn(", к штоку 3 --- сила $F=", "$~Н. ", std::abs(F3));
  if (p6 == 3) TexTextNumLn("\\ и момент $M=", "$~Н$\\cdot$м. ", std::abs(M));
  TexTextNumLn(
      "Механизм расположен в горизонтальной плоскости. Найти угловое ускорение диска при "
      "$\\sin\\varphi= ",
      "$. Угол $\\varphi$ и угловое ускорение диска считать положительными против часовой "
      "стрелки.}\\unitlength=1.4pt\\parbox[b]{156pt}{",
      0.2 * s5);

  // A on the rim at the printed angle (sin φ > 0, cos φ > 0).
  const double phi = std::atan2(s5, c5);
  SetPoint(1, 20, 20), SetPoint(3, 50, 20);
  SetPointPolar(2, 1, 20, phi);
  // Rod 2 holds the rim hinge A (point 2), so the disc's centre runs along
  // rod 3 as the disc turns.
  const double x1 = PointX[1], y1 = PointY[1], x2 = PointX[2], y2 = PointY[2];
  BeginPicture(110, 77, -25, -1);
  SetLineWidth(16);
  SetLineWidth(10);
  DrawLine(x1 + 31, y1 - 20.5, x1 - 38, y1 - 20.5);
  DrawLine(x2, y2 + 1.5, x2, y1 + 50);
  EndLine();
  SetLineWidth(1);
  DrawDashedLine(5, x1, y1, PointX[2], PointY[2]);
  DrawJoint(2);
  DrawCircleAtPoint(1, 40);
  DrawJoint(1);
  EndLine();
  DrawAngleArc(0, "\\varphi", 1, x1, y1, 0, phi, 10, 0);
  DrawLine(x1 + 1.5, y1, x1 + 13.5, y1);
  EndLine();
  PutBox("hnpr", x1 - 28, y1 - 20.5);
  PutBox("hnpr", x1 + 22, y1 - 20.5);
  PutBox("vnpr", x2, y1 + 40);
  EndLine();
  DrawLabeledLine('2', x2 + 6, y1 + 46, x2 + 0.5, y1 + 44, x2 + 6, y1 + 46);
  DrawLabeledLine('3', x1 - 36, y1 - 17, x1 - 33, y1 - 20, x1 - 34, y1 - 17);
  EndLine();
  // A right of its hinge, outside the disc whose rim the hinge sits on.
  PutLabel("$A$", x2 + 4, y2 + 1);
  PutLabel("1", x1 - 12, y1 - 12);
  if (p6 == 1) {
    DrawForceArrow(0, 1, "$\\vec F$", F2, x2, y1 + 52, 15, 3, 8);
  } else if (p6 == 2) {
    DrawForceArrow(1, 0, "$\\vec F$", F3, x1 + 31, y1 - 20.5, 15, 8, 2);
  } else {
    PutBoxBySignAtPoint(C, 1, "Momentm", "Momentp");
    EndLine();
    PutLabel("$M$", x1 - 16, y1 + 4);
  }
  DrawRedForceLabeled(0, -1, "$\\vec G$", x1, y1, 14, 3, -17);
  EndSboxPic();
  TexWrite("\\unitlength=1pt");

  const int W = c5 * F2 + (s5 + 5) * F3 + 5 * C;
  AccelRow row;
  row.eps = ExactRatio(4 * W, 3 * m * a), row.epsValue = 4.0 * W / (3 * m * a);
  row.q = ExactRatio(a * W, 50), row.qValue = 0.02 * a * W;
  row.a = ExactRatio(3 * a * a * m, 200), row.aValue = 0.015 * a * a * m;
  WriteAccelRow(row);
}

// A sleeve at node A of a rhombic four-bar OABC slides on a rocker DC.
void WriteAccelMechanism05() {
  if (VariantParam7 >= 13) VariantParam7 = 1;
  const int p2 = VariantParam2, p3 = VariantParam3, p5 = VariantParam5, p6 = VariantParam6,
            p7 = VariantParam7;
  const int g1 = p3 <= 2 ? 2 : 1, g2 = p5 <= 5 ? 2 : 1, g3 = p7 <= 5 ? 2 : 1;
  const int c = p5 <= 3 || p5 >= 11 ? 2 : 1;
  const int b = p7 <= 2 || p2 >= 3 ? 2 : 1;
  const int e = b + 2;  // five times sin α
  int f = p3 <= 3 ? p3 - 2 : -1;
  if (f == 0) f = 1;
  const int l = f * (b + VariantParam4 - 1);
  const int F = 5 * l;
  const int x1 = p2 == 1 ? l : 0, x2 = p2 == 2 ? l : 0, x3 = p2 == 3 ? l : 0,
            x4 = p2 == 4 ? l : 0;
  int mk = g3, moa = g1, mab = g2;
  if (p6 == 1 || p6 == 3) {
    if (mk == moa) moa += g3;
    mab = 0;
  } else {
    if (mab == mk) mk += g3;
    moa = 0;
  }
  // Five times the loads' work per turn of the rocker. α is the rocker's
  // angle to OC; the rhombus then turns OA and BC at twice the rate and to
  // the angle π - 2α, whose sine is 24/25 and cosine 7(2e - 7)/25 for both
  // α. The force at B works with that angle, not with α.
  const int Fg5 = -5 * (c + 1) * (e * x1 - (7 - e) * x2) + 14 * c * (2 * e - 7) * x3 - 48 * c * x4;
  const int K = mk * (c + 1) * (c + 1) + 4 * moa * c * c + 12 * mab * c * c;
  const int M5 = 5 * (p6 - 4) * K - Fg5;
  const double M = M5 / 5.0;

  TexWrite("\\parbox[b]{233pt}{");
  TexTextNum2Ln(
      "Муфта, шарнирно закрепленная в узле $A$ четырехзвенника $OABC$, имеющего форму ромба,  "
      "надета на кулису $DC$ длиной ",
      "~м; $OA=", "$~м. ", c + 1, c);
  if (M5 != 0) {
    TexTextNumLn(" На кулису действует момент $M=", "$~Н$\\cdot$м, к точке ", std::abs(M));
  } else {
    TexWrite(" К точке ");
  }
  static const char* const kForceAt[] = {
      "", "   $D$  параллельно $OC$ приложена  сила $F=",
      "   $D$ перпендикулярно $OC$ приложена  сила $F=",
      "   $B$ перпендикулярно $OC$ приложена  сила $F=",
      "   $B$  параллельно $OC$ приложена  сила $F="};
  TexTextNumLn(kForceAt[p2], "$~Н. ", std::abs(F));
  if (p6 == 1) TexTextNum2Ln(" Масса  кулисы  равна ", " кг, стержня  $OA$ --- ", "~кг.", mk, moa);
  if (p6 == 2) TexTextNum2Ln(" Масса  кулисы  равна ", " кг, стержня  $AB$ --- ", "~кг.", mk, mab);
  if (p6 == 3) TexTextNum2Ln(" Масса  кулисы  равна ", " кг, стержня  $BC$ --- ", "~кг.", mk, moa);
  TexWriteLn("Механизм расположен в горизонтальной плоскости. ");
  const char* const kSense =
      "$. Угловое ускорение считать положительным против часовой стрелки.}\\parbox[b]{102pt}{";
  if (c == 1) {
    TexTextNumLn(" Найти угловое ускорение стержня $OA$  при $\\sin\\alpha=", kSense, 0.2 * e);
  } else {
    TexTextNumLn(" Найти угловое ускорение кулисы  при $\\sin\\alpha =", kSense, 0.2 * e);
  }

  // The rhombus as printed: side 40 on O and C, the rocker at α to CO
  // through A (OA = OC makes OAC isosceles, so AOC is π - 2α), and D
  // at DC = (c + 1)/c sides from C. Where the data put D short of the
  // sleeve, the rocker still reaches 8 past A, D at its end.
  const double side = 40, sinA = 0.2 * e, cosA = std::sqrt(1 - sinA * sinA);
  const double alpha = std::asin(sinA), rocker = kPi - alpha;
  const double reach = std::max(side * (c + 1) / c, 2 * side * cosA + 8);
  // O as far right as keeps D's letter, left of D, clear of the text beside the picture.
  const double ox = std::max(10.0, reach * cosA - side + 8);
  SetPoint(1, ox, 0), SetPoint(4, ox + side, 0);
  SetPoint(2, ox + side * std::cos(kPi - 2 * alpha), side * std::sin(kPi - 2 * alpha));
  SetPoint(3, PointX[2] + side, PointY[2]);
  SetPoint(5, PointX[4] + reach * std::cos(rocker), reach * std::sin(rocker));
  SetPoint(6, MidX(2, 4) + 2, MidY(2, 4) - 5);
  // The frame holds a force pressing on D from above.
  const double top = std::max(67.0, std::ceil(PointY[5]) + (p2 == 2 ? 22 : 8));
  BeginPicture(100, top + 15, -15, -15);
  PutLabel("$O$", PointX[1] - 8, 0);
  // B over its hinge, or under it on the right when the force at B takes
  // the places above and to the right.
  if (p2 >= 3) {
    PutLabel("$B$", PointX[3] + 2, PointY[3] - 8);
  } else {
    PutLabel("$B$", PointX[3] - 2, PointY[3] + 3);
  }
  PutLabel("$C$", PointX[4] + 5, 0);
  PutLabel("$D$", PointX[5] - 8, PointY[5]);
  DrawJoint(2), DrawJoint(3);
  PutFixedHingeAtPoint(1), PutFixedHingeAtPoint(4);
  EndLine();
  DrawBlock(5, PointX[2], PointY[2], rocker, 16, 4);
  EndLine();
  SetLineWidth(8);
  TexWrite("\\Blue{");
  DrawLineTrimmed(PointX[4], PointY[4], PointX[5], PointY[5], 1.5);
  DrawBarChain3(1, 2, 3);
  DrawBarBetweenHinges(4, 3);
  TexWriteLn("}%");
  SetLineWidth(1);
  DrawLine(PointX[1] + 1.5, 0, PointX[4] - 1.5, 0);
  EndLine();
  DrawAngleArc(0, "\\alpha", 0, PointX[4], 0, rocker, kPi, 10, 0);
  const double fx = p2 <= 2 ? PointX[5] : PointX[3], fy = p2 <= 2 ? PointY[5] : PointY[3];
  const double sign = F < 0 ? -1 : 1;
  if (p2 == 1 || p2 == 4) {
    DrawForceArrow(1, 0, "$\\vec F$", sign, fx + 1.5, fy, 18, 8, 2);
  } else if (p2 == 2) {  // pressing on D from above, the sense its term in Q takes
    DrawForceArrow(0, -1, "$\\vec F$", sign, fx, fy + 19.5, 18, 3, -8);
  } else {
    DrawForceArrow(0, 1, "$\\vec F$", sign, fx, fy + 1.5, 18, 3, 10);
  }
  if (M5 != 0) {
    PutBoxBySignAtPoint(M5, 6, "umomentm", "umomentp");
    EndLine();
    PutLabel("$M$", PointX[6] - 3, PointY[6] + 8);
  }
  // A last, clear of the ink: a force at D parallel to OC runs over A's
  // upper right, so A goes to its lower left, off the sleeve.
  if (p2 == 1) {
    FigureLabels().PutLabelClear("$A$", PointX[2] - 10, PointY[2] - 8);
  } else {
    FigureLabels().PutLabelClear("$A$", PointX[2] + 3, PointY[2] + 2);
  }
  EndSboxPic();

  // Q and A of OA's angle are Qs/2 and K/12; the rocker turns at half its
  // rate, so for the rocker's angle they are twice and four times that.
  const int Qs = (M5 + Fg5) / 5;
  AccelRow row;
  row.eps = ExactRatio(6 * Qs, c * K), row.epsValue = 6.0 * Qs / (c * K);
  if (c == 1) {
    row.q = ExactRatio(Qs, 2), row.qValue = 0.5 * Qs;
    row.a = ExactRatio(K, 12), row.aValue = K / 12.0;
  } else {
    row.q = ExactRatio(Qs, 1), row.qValue = Qs;
    row.a = ExactRatio(K, 3), row.aValue = K / 3.0;
  }
  WriteAccelRow(row);
}
