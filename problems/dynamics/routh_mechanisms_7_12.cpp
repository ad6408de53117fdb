// Mechanisms 7 to 12 of the Routh function problem ("Динамика" tab,
// problem 16): figure, statement and Routh function of each.
#include <cmath>
#include <numbers>
#include <string>

#include "figures/arcs.h"
#include "figures/bars.h"
#include "figures/blocks.h"
#include "figures/geometry.h"
#include "figures/hatching.h"
#include "figures/primitives.h"
#include "figures/vectors.h"
#include "problems/dynamics/figure_labels.h"
#include "problems/dynamics/routh_function.h"
#include "problems/dynamics/routh_mechanisms.h"
#include "problems/mechcatalogue/mechanism_catalogue.h"
#include "shell/state.h"
#include "shell/texout/writers.h"

namespace {

constexpr double kPi = 3.14159265358979;

double X(int i) { return PointX[i]; }
double Y(int i) { return PointY[i]; }

}  // namespace

// A load on bearings with a cylindrical face, a disk rolling on it, held by
// a rod of length 4r fixed to a sliding plate.
void RouthMechanism7() {
  const int p2 = VariantParam2, p3 = VariantParam3, p4 = VariantParam4;
  const int k = RouthMassFactor();
  const std::string K = MassFactorText(k);

  SetPoint(1, 0, 0);
  SetPoint(2, 30, 30);
  SetPoint(3, 60, 0);
  SetPoint(4, MidX(2, 3) + 4, MidY(2, 3) - 4);
  BeginPicture(100, 77, -25, -20);
  if (p2 == 1) {
    PutBoxAtPoint(2, "Momentm");
    PutLabel("$M$", X(2) - 20.5, Y(2) + 3);  // clear of the disk's rim
  } else {
    PutBoxAtPoint(4, "Momentp");
    PutLabel("$M$", X(4) - 3, Y(4) + 10.5);  // above the arc, right of the rod
  }
  DrawArcMarkClear(3, 1, R"(\varphi)", 3 * kPi / 4, 9, 2, 1);
  DrawJoint(2);
  DrawJoint(3);
  SetLineWidth(8);
  DrawBarBetweenHinges(2, 3);
  TexWrite(R"(\Green{)");
  MoveTo(30, 0);
  LineTo(0, 0);
  LineTo(0, 30);
  DrawArc(0, 0, 0, 0, kPi / 2, 30);
  TexWrite("}");
  SetLineWidth(1);
  DrawDashedLine(4, 30, 0, X(3) - 2, 0);
  DrawVector(1, 4, 0, 0, 7.1);
  PutLabel("$R$", 5, 15);
  TexWrite(R"(\Brown{)");
  for (int i = 1; i <= p4; ++i) DrawCircle(8 * i + 2, -2.5, 4);
  DrawCircle(26, -2.5, 4);
  DrawCircleAtPoint(2, 24);
  TexWrite("}");
  DrawBlock(5, X(3) + 12, Y(3) - 2.5, 0, 24, 4);
  PutHatchUD(-1, -10, -5, 100);
  DrawLabeledLine('1', -10, 26, -5, 28, 0, 23);  // the leader from the digit's right side
  DrawLabeledLine('2', 77, 2, 76, 3, 72, 0);
  const double xv = 43 - 60 * (p3 - 1);
  DrawVector(1, 0, xv, -15, 17);
  PutHatchLR(-1, xv, -17, 4);
  PutLabel("$x$", xv + 5, -13);
  DrawDashedLine(6, 120 - 60 * p3, -15, 120 - 60 * p3, 0);
  EndPicture();

  TexWriteLn(
      R"(\hfill\parbox[b]{270pt}{Груз массой $m_1$ движется на невесомых подшипниках по )"
      "горизонтальной плоскости.  По боковой ");
  TexWrite(" цилиндрической поверхности груза радиусом  $R=3r$ ");
  TexWrite(
      " катится диск радиусом  $r$, закрепленный на стержне длиной $4r$.  Стержень крепится к "
      "пластине массой $m_2=" + K + "m_1$, скользящей горизонтально. ");
  TexWrite(p2 == 1 ? " К диску  приложен момент $M$. " : " К стержню приложен момент $M$. ");
  TexWriteLn(p3 == 1 ? R"( За обобщенные координаты принять угол поворота $\varphi$ стержня и смещение $x$ пластины.})"
                     : R"( За обобщенные координаты принять угол поворота $\varphi$ стержня и смещение $x$ груза.})");

  RouthText("$-");
  RouthFactor(32 * k, k + 1);
  RouthText(std::string(R"(mr^2\dot\varphi^2\sin^2\varphi)") + (p3 == 1 ? "+" : "-"));
  // With x of the load the plate's share of p·φ̇ carries its mass k.
  RouthFactor(p3 == 1 ? 8 : 8 * k, k + 1);
  RouthText(std::string(R"(p_xr\dot\varphi\sin\varphi-)") + (p2 == 1 ? "4" : "") +
            R"(M\varphi+p_x^2/()");
  RouthNum(2 * k + 2);
  RouthText("m)$");
}

// A cart carrying a disk in mesh with the sleeve B on a post of the cart;
// the rod AB joins the sleeve and a sliding plate.
void RouthMechanism8() {
  const int p2 = VariantParam2, p3 = VariantParam3, p4 = VariantParam4;
  const int k = RouthMassFactor();
  const std::string K = MassFactorText(k);

  SetPoint(1, 15, -10);
  SetPoint(2, 40, 30);
  SetPoint(3, 59.7, 20);
  SetPoint(4, 50, -13.5);
  SetPoint(5, 74, -13.5);
  BeginPicture(100, 72, -50, -30);
  PutLabel("$A$", 8, -7.5);  // up and left of its hinge, a letter's clearance off its ring
  PutLabel("$B$", 29, 30);
  PutHatchUD(-1, -15, -15, 100);
  for (int i = 1; i <= 5; ++i) DrawJoint(i);
  SetLineWidth(8);
  TexWrite(R"(\Blue{)");
  DrawBarBetweenHinges(1, 2);
  TexWrite(R"(}\OliveGreen{)");
  DrawLine(40, -10, 40, 5);
  DrawLine(40, 35, 40, 40);
  DrawLine(59, 19, 50, -8);
  DrawLine(60.4, 19, 69.4, -8);
  SetLineWidth(12);
  DrawLine(40.2, -4, 44, -7.8);
  DrawLine(40.2, -5, 43, -7.8);
  DrawLine(40.2, -6, 42, -7.8);
  DrawLine(40.2, -7, 41, -7.8);
  TexWrite("}");
  DrawBlock(5, 5, -12, 0, 20, 4);
  DrawBlock(5, 60, -10, 0, 40, 4);
  BlockColor = R"(\Black)";
  DrawBlock(6, 40, 20, 0, 7, 30);
  BlockColor = R"(\OliveGreen)";  // the start-up colour, whatever was set before
  SetLineWidth(1);
  DrawMomentArrowLabel(p3, 3, 3, "MomentpLeft", "MomentpLeftmm");
  if (p2 == 1) {
    DrawLabeledLine('1', 30, 2, 34, 4, 38, 14);
  } else {
    DrawLabeledLine('1', 14, 12, 29, 11, 19, 14);
  }
  if (p4 == 1) {
    DrawLabeledLine('2', 78, 5, 80, 4, 78, -8);
  } else {
    DrawLabeledLine('2', 78, 5, 68, 9, 77, 6);
  }
  DrawArcMarkClear(1, 1, R"(\varphi)", 0.95, 12, 1, 0);
  DrawCircleAtPoint(3, 32);
  DrawVector(1, 0, -21, -26, 16);
  PutHatchLR(-1, -21, -28, 4);
  PutLabel("$x$", -16, -24);
  DrawDashedLine(6, -5, -26, -5, -10);
  // M last, clear of its arc's arrow, the stand and the disk's rim; the
  // disk reaches past the picture's right side, and so may M.
  if (p3 == 2) {
    // The arrow ends at the arc's top: M past its tip, by the arrow it names
    // rather than pressed to it or over the disk's centre.
    static const double kPastTip[] = {12.3, 2.5};
    FigureLabels(false).Put("\\scriptsize " + LabelColor + "{$M$}", 50, 22, 0, 0, kPastTip);
  } else {
    FigureLabels(false).PutLabelClear("$M$", 50, 22);
  }
  EndPicture();

  TexWriteLn(
      R"(\hfill\parbox[b]{270pt}{На тележке закреплен диск радиусом $R$, находящийся в )"
      "зацеплении с муфтой $B$. Муфта скользит по вертикальной стойке, установленной на тележке. ");
  TexWriteLn(
      "  На диск действует момент $M$. Длина стержня $AB$, соединяющего муфту и горизонтально "
      "скользящую пластину, равна $a$.  ");
  TexWrite(p2 == 1 ? " Масса  муфты равна $m_1$, " : " Масса  стержня равна $m_1$, ");
  TexWrite(p4 == 1 ? " Масса тележки ---  $m_2=" + K + "m_1$. "
                   : " масса  диска --- $m_2=" + K + "m_1$. ");
  TexWriteLn(R"( За обобщенные координаты принять угол поворота $\varphi$ стержня и смещение $x$ пластины.})");

  const std::string S = p3 == 1 ? "+" : "-";
  if (p2 == 1) {
    if (p4 == 1) {
      RouthText(R"($-(1/2)ma^2\dot\varphi^2\cos^2\!\!\varphi)");
    } else {
      RouthText("$-");
      RouthFactor(k + 2, 4);
      RouthText(R"(ma^2\dot\varphi^2\cos^2\!\!\varphi)");
    }
    RouthText(R"(+p_xa\dot\varphi\sin\varphi +a(mg)" + S + R"(M/R)\sin\varphi+p_x^2/()");
    RouthNum(2 * k + 2);
    RouthText("m)$");
  } else {
    // The rod's lower end moves with the plate and its upper end with the
    // cart, so the cart's mass enters the φ̇² and p·φ̇ terms.
    RouthText("$-ma^2(");
    RouthNum(4 * k + 1);
    RouthText("+");
    RouthNum(p4 == 1 ? 3 : 6 * k * k + 6 * k + 3);
    RouthText(R"(\cos^2\!\!\varphi)\dot\varphi^2/)");
    RouthNum(24 * k + 24);
    RouthText("+(");
    RouthNum(2 * k + 1);
    RouthText("/");
    RouthNum(2 * k + 2);
    RouthText(R"()p_xa\dot\varphi\sin\varphi +a(mg/2)" + S + R"(M/R)\sin\varphi+p_x^2/()");
    RouthNum(2 * k + 2);
    RouthText("m)$");
    if (p4 == 2) RouthLineEnd();
  }
}

// A hinged parallelogram OABC; on the bar AB a cylinder of radius r tied by
// a thread to the cylinder B of radius 2r.
void RouthMechanism9() {
  const int p2 = VariantParam2, p3 = VariantParam3, p4 = VariantParam4;
  const int c = RouthCode(), k = RouthMassFactor();
  const std::string K = MassFactorText(k);

  SetPoint(1, 0, 0);
  SetPoint(2, 30, 30);
  SetPoint(3, 90, 30);
  SetPoint(4, 60, 0);
  SetPoint(5, 45, 40);
  SetPoint(6, 20, 20);
  BeginPicture(100, 72, -20, -9);
  SetLineWidth(1);
  PutFixedHingeAtPoint(1);
  PutFixedHingeAtPoint(4);
  DrawArcMarkClear(1, 1, R"(\varphi)", 0.72, 18, 1, 0);
  DrawArcMarkClear(3, 1, R"(\psi)", 2.3, 9, 1, 0);
  DrawLine(90, 30, 75, 45);
  PutLabel("$O$", -10, -2);
  PutLabel("$A$", 25, 34);
  PutLabel("$B$", 90, 22);
  PutLabel("$C$", 50, -2);
  DrawJoint(2);
  DrawJoint(3);
  SetLineWidth(8);
  DrawBarBetweenHinges(3, 4);
  TexWrite(R"(\Blue{)");
  DrawBarChain3(1, 2, 3);
  SetLineWidth(4);
  DrawLine(45, 50, 90, 50);
  TexWrite("}");
  TexWrite(R"(\thicklines )");
  DrawCircleAtPoint(3, 40);
  DrawCircleAtPoint(5, 20);
  SetLineWidth(1);
  DrawLabeledLine('1', 22, 48, 26, 50, 38, 47);
  if (p2 == 1) {
    DrawLabeledLine('2', 60, 37, 62, 35, 62, 30);
  } else {
    DrawLabeledLine('2', 60, 37, 65, 39, 73, 39);
  }
  if (p4 == 1) {
    DrawMomentArrowLabel(p3, 6, 6, "umomentp", "umomentm");
    PutLabel("$M$", p3 == 1 ? 2 : 4, 21);  // clear of the arrowhead at the arc's left end
  } else {
    DrawForceArrow(-1, 0, R"($\vec F$)", 3 - 2 * p3, 28, 30, 18, -26, -3);
  }
  EndPicture();

  TexWriteLn(
      R"(\hfill\parbox[b]{270pt}{ На горизонтальном стержне $AB$ шарнирного параллелограмма )"
      "$OABC$  расположен цилиндр радиусом $r$ массой $m_1$, связанный нитью с цилиндром $B$ "
      "радиусом $2r$. ");
  TexWriteLn(p4 == 1 ? "  К  стержню  $OA$ приложен момент $M$; $OA=CB=a$.  "
                     : "  К  шарниру  $A$ приложена горизонтальная сила $F$; $OA=CB=a$.  ");
  TexWrite(p2 == 1 ? " Масса  стержня  $AB$ равна $m_2=" + K + "m_1$. "
                   : " Масса  цилиндра $B$ равна $m_2=" + K + "m_1$. ");
  TexWriteLn(
      R"( За обобщенные координаты принять угол поворота $\varphi$ стержня $OA$ и угол поворота $\psi$ цилиндра.})");

  // The horizontal force at A works through a·cos φ.
  const std::string S = c >= 3 && c <= 6 ? "+" : "-";
  // Eliminating ψ̇ takes (2/3)ma²sin²φ off the φ̇² term; the cyclic
  // inertia is (3/2)mr² plus the cylinder B's 2kmr² when it has the mass.
  if (p2 == 1) {
    RouthText("$-ma^2(");
    RouthNum(3 * k + 3);
    RouthText(R"(-2\sin^2\!\!\varphi)\dot\varphi^2/6-(2/(3r))p_\psi a\dot\varphi\sin\varphi)" + S +
              (p4 == 1 ? R"(M\varphi+)" : R"(Fa\cos\varphi+)"));
    RouthNum(k + 1);
    RouthText(R"(mga\sin\varphi+p_\psi^2/(3mr^2)$)");
  } else {
    RouthText("$-ma^2(");
    RouthNum(4 * k * k + 7 * k + 3);
    RouthText(R"(-2\sin^2\!\!\varphi)\dot\varphi^2/)");
    RouthNum(8 * k + 6);
    RouthText("-(2/(");
    RouthNum(4 * k + 3);
    RouthText(R"(r))p_\psi a\dot\varphi\sin\varphi )" + S +
              (p4 == 1 ? R"( M\varphi+)" : R"(Fa\cos\varphi+)"));
    RouthNum(k + 1);
    RouthText(R"(mga\sin\varphi+p_\psi^2/()");
    RouthNum(4 * k + 3);
    RouthText(R"(mr^2)$)");
    RouthLineEnd();
  }
}

// The crank OA carries the rocking sleeve D in which the rod CE slides; the
// rod AB is fixed to the sleeve B on a vertical rod of a cart.
void RouthMechanism10() {
  const int p2 = VariantParam2, p3 = VariantParam3, p4 = VariantParam4;
  const int k = RouthMassFactor();
  const std::string K = MassFactorText(k);

  TexWriteLn(
      " Горизонтальный стержень $AB$ жестко соединен с муфтой $B$. Муфта скользит по "
      "вертикальному стержню,  установленному на  тележке.  На кривошипе $OA$ длиной $a$ "
      R"(закреплена качающаяся муфта $D$, в которой скользит стержень\linebreak )");
  SetPoint(1, -5, -5);
  SetPoint(2, 40, 40);
  SetPoint(3, 100, 40);
  SetPoint(4, 80, 38.5);
  SetPoint(5, 10, 10);
  SetPoint(6, 88, -8.5);
  SetPoint(7, 112, -8.5);
  SetPoint(8, 52, 23);
  BeginPicture(100, 84, -30, -20);
  PutLabel("$O$", -14, -8);
  PutLabel("$D$", 4.5, 15.5);  // above the slider's edge, not on it
  PutLabel("$E$", -17, 3);  // above and left of the rod's free end, off its line
  PutLabel("$A$", 31, 41);  // over the crank, clear of it and of the hinge
  PutLabel("$B$", 106, 40);
  PutLabel("$C$", 80, 43);
  PutHatchUD(-1, -15, -10, 131);
  for (int i : {1, 2, 4, 5, 6, 7}) DrawJoint(i);
  SetLineWidth(8);
  TexWrite(R"(\Blue{)");
  DrawBarBetweenHinges(3, 2);
  DrawLine(X(4) - 1, Y(4) - 1, X(5) + 10.5, Y(5) + 4.5);
  DrawLine(X(5) - 10.5, Y(5) - 4.5, X(5) - 21, Y(5) - 9);
  MoveTo(97, 35);
  LineTo(95, 40);
  LineTo(97, 45);
  TexWrite(R"(}\Sepia{)");
  DrawLine(X(1) + 1, Y(1) + 1, X(5) - 5, Y(5) - 5);
  DrawLine(X(2) - 1, Y(2) - 1, X(5) + 5, Y(5) + 5);
  TexWrite("}");
  DrawBlock(5, X(1) + 14, Y(1) - 2.5, 0, 28, 4);
  SetLineWidth(12);
  DrawLine(100, -1, 100, 30);
  DrawLine(100, 50, 100, 56);
  DrawBlock(4, X(3), Y(3), 0, 6, 20);
  DrawBlock(4, 100, -4, 0, 30, 6);
  DrawBlock(4, X(5), Y(5), kPi / 8, 22, 5);
  DrawLabeledLine('1', 18, 32, 22, 33, 35, 36);
  if (p2 == 1) {
    DrawLabeledLine('2', 110, 21, 108, 24, 100, 34);
  } else {
    DrawLabeledLine('2', 110, 11, 109, 11, 102, -1);
  }
  DrawMomentArrowLabel(p3, 8, 8, "MomentpLeft", "MomentpLeftmm");
  PutLabel("$M$", 39, 29);
  DrawArcMarkClear(1, 1, R"(\varphi)", 0.71, 10, 1, 0);
  const double xv = 90 * (p4 - 1) - 21;
  DrawVector(1, 0, xv, -21, 16);
  PutHatchLR(-1, xv, -23, 4);
  PutLabel("$x$", xv + 5, -19);
  DrawDashedLine(6, xv + 16, -21, xv + 16, -10);
  EndPicture();

  TexWriteLn(
      R"(\hfill\parbox[b]{255pt}{ $CE$.  Масса  кривошипа, шарнирно соединенного с пластиной, )"
      "скользящей по основанию, равна $m_1$,  ");
  TexWrite(p2 == 1 ? " масса муфты --- $m_2=" + K + "m_1$; "
                   : " масса тележки  --- $m_2=" + K + "m_1$; ");
  TexWriteLn(" $AC=AD=b$. К стержню $CE$ приложен момент $M$.");
  TexWriteLn(p4 == 1 ? R"( За обобщенные координаты принять угол поворота $\varphi$ кривошипа и смещение $x$ пластины.})"
                     : R"( За обобщенные координаты принять угол поворота $\varphi$ кривошипа и смещение $x$ тележки.})");

  const std::string S = p3 == 2 ? "+" : "-";
  RouthText("$-ma^2(");
  RouthNum(4 * k + 1);
  if (p2 == 1) {
    RouthText("+");
    // The same for either x: a change x -> x + f(φ) keeps the φ̇² term.
    RouthNum(12 * k * k + 12 * k + 3);
    RouthText(R"(\cos^2\!\!\varphi)\dot\varphi^2/)");
    RouthNum(24 * k + 24);
  } else {
    RouthText(R"(+3\cos^2\!\!\varphi)\dot\varphi^2/)");
    RouthNum(24 * k + 24);
    RouthLineEnd();
  }
  if (p4 == 1) {
    RouthText("+(");
    RouthNum(2 * k + 1);
    RouthText("/");
    RouthNum(2 * k + 2);
  } else {
    RouthText("-(1/");
    RouthNum(2 * k + 2);
  }
  RouthText(R"()p_x a\dot\varphi\sin\varphi)" + S + R"(M\varphi/2+()");
  if (p2 == 1) {
    RouthNum(2 * k + 1);
    RouthText("/2");
  } else {
    RouthText("1/2");
  }
  RouthText(R"()mga\sin\varphi+p_x^2/()");
  RouthNum(2 * k + 2);
  RouthText("m)$");
  if (p4 == 1 && p2 == 1) RouthLineEnd();
  if (p4 == 2 && p2 == 2) RouthLineEnd();
}

// A disk rolling on a cylinder of radius R = 2r and in mesh with a bar under
// a vertically moving press; the light rod OA joins the axes.
void RouthMechanism11() {
  const int p2 = VariantParam2, p3 = VariantParam3;
  const int c = RouthCode(), k = RouthMassFactor();
  const std::string K = MassFactorText(k);

  SetPoint(1, 3.3, 3.3);
  SetPoint(2, 23, 23);
  SetPoint(3, X(2) - 5, Y(2) + 18);
  BeginPicture(30, 87, -35, -20);
  SetLineWidth(7);
  DrawBarBetweenHinges(1, 2);
  DrawLine(X(3) + 11.5, Y(3) + 3, X(3) + 20, Y(3) + 3);
  DrawLine(X(3) - 30, Y(3) + 3, X(3) - 21, Y(3) + 3);
  SetLineWidth(1);
  PutFixedHingeAtPoint(1);
  DrawCircleAtPoint(1, 36);
  PutHatchLR(-1, X(3) - 21, Y(3) + 3, 20);
  PutHatchLR(1, X(3) + 11.5, Y(3) + 3, 20);
  DrawBlock(5, X(3) + 3, Y(3) - 5, 0, 20, 5);
  DrawBlock(5, X(3) - 5, Y(3) + 8, 0, 30, 20);
  DrawDoubleCircleAtPoint(2, 20, 3);
  PutLabel("$O$", X(1) - 9, -1);
  DrawArcMarkClear(1, 1, R"(\varphi)", kPi / 4, 8, 1, 0);
  DrawArcMarkClear(1, 1, R"(\psi)", 3 * kPi / 4, 5, -5, 2);
  DrawLine(3.3, 3.3, -8.7, 15.3);
  DrawRedForceLabeled(0, -1, R"($\vec F$)", X(3) - 5, Y(3) + 34, 15.5, 2, -10);
  // The press carries the label of the body that has its mass.
  auto at_press = [&](char label) {
    DrawLabeledLine(label, X(3) - 17, Y(3) + 22, X(3) - 13, Y(3) + 22, X(2) - 15, Y(3) + 18);
  };
  if (p2 == 1) {
    at_press('2');
  } else {
    DrawLabeledLine('2', X(3) + 25, Y(3) - 8, X(3) + 24, Y(3) - 6, X(3) + 12, Y(3) - 6);
  }
  if (p3 == 1 && (c == 2 || c == 6)) {
    at_press('1');
  } else if (p3 == 1) {
    DrawLabeledLine('1', X(2) + 15, Y(2) + 2, X(2) + 14, Y(2) + 4, X(2) + 9, Y(2) + 4);
  } else {
    DrawLabeledLine('1', X(1) + 28, Y(1) - 10, X(1) + 28, Y(1) - 7, X(1) + 15, Y(1));
  }
  // A last, off its wheel's rim; the mechanism stands right of the
  // picture's box, and so may A.
  FigureLabels(false).PutLabelClear("$A$", X(2) + 2, Y(2) + 1);
  EndPicture();

  TexWriteLn(R"(\hfill\parbox[b]{320pt}{)");
  if (p3 == 2) {
    TexWrite(" Диск радиусом  $r$ катится по поверхности цилиндра массой $m_1$ радиусом  $R=2r$ ");
  } else if (c == 2 || c == 6) {
    TexWrite(" Диск радиусом  $r$ катится по поверхности цилиндра радиусом  $R=2r$");
  } else {
    TexWrite(" Диск радиусом  $r$ массой $m_1$ катится по поверхности цилиндра радиусом  $R=2r$");
  }
  if (p2 == 1) {
    TexWriteLn(
        " и находится в зацеплении с бруском, скользящим по нижней грани пресса массой $m_2=" + K +
        "m_1$, движущегося вертикально.");
  } else if (c == 2 || c == 6) {
    TexWriteLn(" и находится в зацеплении с бруском массой $m_2=" + K +
               "m_1$, скользящим по нижней грани пресса массой $m_1$, движущегося вертикально.");
  } else {
    TexWriteLn(" и находится в зацеплении с бруском массой $m_2=" + K +
               "m_1$, скользящим по нижней грани пресса, движущегося вертикально.");
  }
  TexWriteLn(
      " Оси цилиндров соединены невесомым стержнем $OA$. К  прессу  приложена вертикальная сила "
      R"($F$. За обобщенные координаты принять угол поворота $\varphi$ стержня $OA$ и угол )"
      R"(поворота $\psi$ цилиндра.})");

  switch (c) {
    case 1:
    case 5:
      // The press rises at 3r·φ̇·cos φ: (9/2)k·mr²φ̇²cos²φ.
      RouthText(R"($-(9/2)mr^2(1+)");
      RouthFactor(k, 1);  // a coefficient: 1 prints nothing
      RouthText(R"(\cos^2\!\!\varphi)\dot\varphi^2+(3/2)p_\psi\dot\varphi+3r(F+)");
      RouthNum(k + 1);
      RouthText(R"(mg)\sin\varphi+p_\psi^2/(4mr^2)$)");
      RouthLineEnd();
      break;
    case 2:
    case 6:
      // The bar meshes with the disk's top: it moves at
      // 2rψ̇ - 3r(1 + sin φ)φ̇ and rises with the press.
      RouthText("$-");
      RouthFactor(9 * k + 9, 2);
      RouthText(
          R"(mr^2\dot\varphi^2\cos^2\!\!\varphi+(3/2)(1+\sin\varphi)p_\psi\dot\varphi+3r(F+)");
      RouthNum(k + 1);
      RouthText(R"(mg)\sin\varphi+p_\psi^2/()");
      RouthNum(8 * k);
      RouthText(R"(mr^2)$)");
      break;
    case 3:
    case 7:
      RouthText("$-");
      RouthFactor(9 * k, 2);
      RouthText(R"(mr^2\dot\varphi^2\cos^2\!\!\varphi+3r(F+)");
      RouthFactor(k, 1);  // a coefficient: 1 prints nothing
      RouthText(R"(mg)\sin\varphi+p_\psi^2/(4mr^2)$)");
      break;
    default:  // 4, 8
      // As in codes 2 and 6 the bar moves at 2rψ̇ - 3r(1 + sin φ)φ̇; with
      // the cylinder's 2mr² the cyclic inertia is (4k + 2)mr².
      RouthText("$(");
      RouthNum(36 * k);
      RouthText(R"(m^2r^4\dot\varphi^2(1+\sin\varphi)()" + K + R"(\sin\varphi-)");
      RouthNum(k + 1);
      RouthText(")");
      RouthLineEnd();
      RouthText("+");
      RouthNum(12 * k);
      RouthText(R"(mr^2p_\psi\dot\varphi(1+\sin\varphi)+p_\psi^2)/()");
      RouthNum(8 * k + 4);
      RouthText(R"(mr^2)+3r(F+)");
      RouthFactor(k, 1);  // a coefficient: 1 prints nothing
      RouthText(R"(mg)\sin\varphi$)");
      break;
  }
}

// A cylinder rolling on a movable prism, joined by a rod to a slider; slider
// and prism move along perpendicular guides; cos α = 4/5.
void RouthMechanism12() {
  const int p3 = VariantParam3, p4 = VariantParam4;
  const int k = RouthMassFactor();
  const std::string K = MassFactorText(k);

  SetPoint(1, 0, 0);
  SetPoint(2, 40, 40);
  SetPoint(3, 40, 0);
  SetPoint(4, 17, 17);
  // The prism's face leans at alpha (tg alpha = 3/4) and touches the
  // cylinder of radius 17 about point 1; its back stands at x = -20 and its
  // base on y = -28.5.
  const double alpha = std::atan2(3.0, 4.0), face = 17 / std::cos(alpha);
  const double baseY = -28.5, backX = -20;
  const double cornerX = (-baseY - face) / std::tan(alpha), topY = -face - backX * std::tan(alpha);
  BeginPicture(70, 87, -50, -45);
  DrawBlock(5, X(2), Y(2), 0, 10, 20);
  DrawJoint(2);
  DrawArcWithText(0, R"($\alpha$)", 1, cornerX, baseY, std::numbers::pi - alpha, std::numbers::pi,
                  15);
  SetLineWidth(14);
  TexWrite(R"(\Blue{)");
  MoveTo(-30, -30);
  LineTo(40, -30);
  LineTo(40, 30);
  DrawLine(40, 50, 40, 55);
  TexWrite("}");
  SetLineWidth(10);
  DrawBarBetweenHinges(1, 2);
  SetLineWidth(8);
  MoveTo(backX, baseY);
  LineTo(backX, topY);
  LineTo(cornerX, baseY);
  LineTo(backX, baseY);
  DrawDoubleCircleAtPoint(1, 34, 3);
  PutBoxAtPoint(4, p4 == 1 ? "MomentpLeftmm" : "MomentpLeft");
  // Clear of the arrowhead, which ends the arc at its top in the one sense.
  PutLabel("$M$", X(4) - (p4 == 1 ? 14 : 11), Y(4) + 8);
  SetLineWidth(1);
  DrawArcMarkClear(1, 1, R"(\varphi)", 0.7, 10, -5, -9);
  if (p3 == 1) {
    DrawLabeledLine('1', -29, -3, -24, 0, -17, 0);
  } else {
    DrawLabeledLine('1', -29, -3, -26, -3, backX, topY - 2);
  }
  DrawLabeledLine('2', 22, 35, 27, 38, 36, 39);
  DrawVector(1, 0, -37, -39, 17);
  PutHatchLR(-1, -37, -41, 4);
  PutLabel("$x$", -32, -37);
  DrawDashedLine(6, -20, -39, -20, -30);
  EndPicture();

  TexWriteLn(R"(\hfill\parbox[b]{290pt}{)");
  TexWriteLn(
      " Цилиндр радиусом $R$ опирается без проскальзывания на подвижную призму. Стержень длиной "
      "$a$  шарнирно соединяет цилиндр с ползуном.  Ползун и призма движутся по взаимно "
      R"(перпендикулярным направляющим. Механизм расположен в горизонтальной плоскости; )"
      R"($\cos\alpha=4/5$. )");
  TexWriteLn(p3 == 1 ? " Масса цилиндра равна $m_1$, масса " : " Масса  призмы равна $m_1$, масса ");
  TexWriteLn(" ползуна  --- $m_2=" + K + "m_1$. К стержню приложен момент $M$." +
             R"( За обобщенные координаты принять угол поворота $\varphi$ кривошипа и смещение $x$ призмы.})");

  const std::string S = p4 == 1 ? "+" : "-";
  // The centre C keeps x_C = -a·cos φ and rises at (3/4)(ẋ - ẋ_C) on the
  // prism's face; the slider rises with it by a·sin φ more. Cyclic mass:
  // (43 + 18k)m/32 with the cylinder, (16 + 9k)m/16 with the prism.
  if (p3 == 1) {
    RouthText("$(-ma^2(");
    RouthNum(43 - 25 * k);
    RouthText(R"(\sin^2\!\!\varphi+)");
    RouthNum(43 * k);
    RouthText(R"()\dot\varphi^2-ap_x\dot\varphi()");
    RouthNum(48 * k);
    RouthText(R"(\cos\varphi-)");
    RouthNum(36 * k + 86);
    RouthText(R"(\sin\varphi))");
    RouthLineEnd();
    RouthText("+32p_x^2/m)/");
    RouthNum(36 * k + 86);
    RouthText(S + R"(M\varphi$)");
  } else {
    RouthText("$-");
    RouthFactor(k, 18 * k + 32);
    RouthText(R"(ma^2(3\sin\varphi-4\cos\varphi)^2\dot\varphi^2+)");
    RouthFactor(3 * k, 9 * k + 16);
    RouthText(R"(ap_x(3\sin\varphi-4\cos\varphi)\dot\varphi + )");
    RouthFactor(8, 9 * k + 16);
    RouthText(R"(p_x^2/m)" + S + R"(M\varphi$)");
    RouthLineEnd();
  }
}
