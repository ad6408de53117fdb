// Mechanisms 1 to 6 of the Routh function problem ("Динамика" tab,
// problem 16): figure, statement and Routh function of each.
#include <cmath>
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
#include "shell/state.h"
#include "shell/texout/writers.h"

namespace {

constexpr double kPi = 3.14159265358979;
const char* const kForce = R"($\vec F$)";

double X(int i) { return PointX[i]; }
double Y(int i) { return PointY[i]; }

}  // namespace

// Rigid angle AOB on a movable rod, sliding on the bars 1 and 2.
void RouthMechanism1() {
  // Two combinations have no formula of their own: they become others for
  // the rest of the variant.
  if (RouthCode() == 4) VariantParam4 = 2;
  if (RouthCode() == 5) VariantParam2 = 2;
  const int p2 = VariantParam2, p3 = VariantParam3, p4 = VariantParam4;
  const int c = RouthCode(), k = RouthMassFactor();
  const std::string K = MassFactorText(k);

  // The angle's box puts the tips of OA and OB at (21.2, 21.2) and
  // (-25.5, 25.5). Each bar bears on its tip with the face its slide
  // needs, the tip 1.5 from that face's end, and its guides stand clear of
  // the arm: an upright bar (points 2, 4) over the tip, a level one
  // (points 3, 5) beside it, away from O.
  SetPoint(1, 0, 0);
  SetPoint(2, 18.7, 27.2);
  SetPoint(3, 27.2, 18.7);
  SetPoint(4, -23, 31.5);
  SetPoint(5, -31.5, 23);
  BeginPicture(80, 80, -70, -30);
  SetLineWidth(10);
  if (p4 == 1) {
    DrawLine(0, -23, 0, -1.5);
    DrawLine(-2, -23, 2, -23);
    SetLineWidth(1);
    PutBox("vnpr", 0, -18);
    PutLabel("$O$", -9, -6);
    PutHatchUD(-1, 18, -15, 6);
    DrawVector(0, 1, 21, -15, 15);
    PutLabel("$y$", 23, -10);
  } else {
    DrawLine(-1.5, 0, -23, 0);
    DrawLine(-23, 2, -23, -2);
    SetLineWidth(1);
    DrawVector(1, 0, -38, -12, 15);
    PutHatchLR(-1, -38, -15, 6);
    PutLabel("$x$", -32, -10);
    PutBox("hnpr", -18, 0);
    PutLabel("$O$", -3, -8);
    DrawDashedLine(4, -23, -2, -23, -12);
    if (p2 == 2 && p3 == 1) DrawRedForceLabeled(1, 0, kForce, -44, 0, 20, -5, 2);
    if (p3 == 2 && p2 == 1) DrawRedForceLabeled(-1, 0, kForce, -24, 0, 20, -29, -2);
  }
  DrawJoint(1);
  PutBoxAtPoint(1, "ugr");
  PutBox("Momentp", -5, 9);
  DrawArc(1, 0, 0, 0, kPi / 4, 11);
  SetLineWidth(1);
  DrawSlopeLine(1.5, 0, 1, 0, 13);
  // A force on a level bar pushes the face away from O.
  if (p2 == 1) {
    PutBoxAtPoint(2, "prsv");
  } else {
    PutBoxAtPoint(3, "prsh");
    DrawRedForceLabeled(-1, 0, kForce, X(3) + 26, Y(3), 20, -2, 2);
  }
  if (p3 == 1) {
    PutBoxAtPoint(4, "prsv");
  } else {
    PutBoxAtPoint(5, "prsh");
    DrawRedForceLabeled(1, 0, kForce, X(5) - 26, Y(5), 20, 0, 2);
  }
  // The texts last, each at its place when no ink touches it, else at the
  // nearest clear place: A and B by their tips, off the bars and guides,
  // the numbers by their bars.
  FigureLabels labels;
  labels.PutLabelClear("$A$", p2 == 1 ? 25 : 10.5, p2 == 1 ? 8.5 : 15.5);
  labels.PutLabelClear("1", X(p2 + 1) + 8, Y(p2 + 1) + 6);
  labels.PutLabelClear("2", X(p3 + 3) - 12, Y(p3 + 3) + 6);
  labels.PutLabelClear("$M$", -6, 20);
  labels.PutLabelClear(R"($\varphi$)", -1.5 + 14 * std::cos(kPi / 8),
                       0.5 + 14 * std::sin(kPi / 8));
  labels.PutLabelClear("$B$", p3 == 1 ? -34 : -22, p3 == 1 ? 17 : 26);
  EndPicture();

  TexWriteLn(
      R"(\hfill\parbox[b]{270pt}{Жесткий уголок $AOB$, расположенный в горизонтальной плоскости, )"
      R"(шарнирно закреплен на подвижном штоке и скользит без отрыва по граням брусков 1 и 2. )");
  if (p2 + p3 == 3) {
    TexWriteLn("К уголку приложен момент $M$, к штоку и бруску --- силы $F$. ");
  } else if (p2 == 2) {
    TexWriteLn("К уголку приложен момент $M$,  к брускам --- силы $F$. ");
  } else {
    TexWriteLn("К уголку приложен момент $M$. ");
  }
  TexWriteLn(R"(За обобщенные координаты принять угол поворота $\varphi$ уголка $AOB$ и смещение штока )");
  TexWriteLn(p4 == 1 ? "$y$." : "$x$.");
  if (k == 1) {
    TexWrite(R"(Дано: $OA=a$, $OB=b$, $OA\perp OB$, $m_1=m_2=m$.})");
  } else {
    TexWrite(R"(Дано: $OA=a$, $OB=b$, $OA\perp OB$, $m_1=m$, $m_2=)" + K + "m$.}");
  }

  switch (c) {
    case 1:
      RouthText("$-(" + K + R"(m(a\cos\varphi+b\sin\varphi)^2\dot\varphi^2/2+p_y(a\cos\varphi-)" + K +
                R"(b\sin\varphi)\dot\varphi+)");
      RouthNum(k + 1);
      RouthText(R"(M\varphi-p_y^2/(2m))/)");
      RouthNum(k + 1);
      RouthText("$");
      RouthLineEnd();
      break;
    case 2:
      RouthText(
          R"($-(1/2)ma^2\dot\varphi^2\sin^2\varphi+p_yb\dot\varphi\sin\varphi+Fa\cos\varphi-M\varphi+p_y^2/()");
      RouthNum(2 * k);
      RouthText("m)$");
      break;
    case 3:
      // The force on bar 2 works through OB = b.
      RouthText(
          "$(-" + K +
          R"(mb^2\dot\varphi^2\cos^2\varphi-2p_ya\dot\varphi\cos\varphi+2Fb\sin\varphi-2M\varphi+p_y^2/m)/2$)");
      break;
    case 6:
      RouthText("$(-" + K +
                R"(mb^2\dot\varphi^2\sin^2\varphi+2p_xa\dot\varphi\sin\varphi+2Fa\cos\varphi-2M\varphi+p_x^2/m)/2$)");
      break;
    case 7:
      RouthText(
          R"($-(1/2)ma^2\dot\varphi^2\cos^2\varphi+p_xb\dot\varphi\cos\varphi+Fb\sin\varphi-M\varphi+p_x^2/()");
      RouthNum(2 * k);
      RouthText("m)$");
      break;
    default:  // 8
      // Both bars follow the rod's x: the cyclic mass is (k+1)m, and the
      // moment and the rod's share of p·φ̇ keep the signs of codes 6 and 7.
      RouthText("$-(" + K + R"(m(a\sin\varphi-b\cos\varphi)^2\dot\varphi^2-2p_x(a\sin\varphi+)" + K +
                R"(b\cos\varphi)\dot\varphi+)");
      RouthNum(2 * k + 2);
      RouthText(R"((M\varphi-F(b\sin\varphi+a\cos\varphi))-p_x^2/m)/)");
      RouthNum(2 * k + 2);
      RouthText("$");
      RouthLineEnd();
      break;
  }
}

// Two equal disks joined by the light bars AB and BC.
void RouthMechanism2() {
  const int p2 = VariantParam2, p3 = VariantParam3, p4 = VariantParam4;
  const int c = RouthCode(), k = RouthMassFactor();
  const std::string K = MassFactorText(k);

  SetPoint(1, 0, 0);
  SetPointPolar(2, 1, 50, 5 * kPi / 6);
  SetPoint(3, 2 * X(2), 0);
  PointY[5] = -16;
  BeginPicture(100, 77, -120, -40);
  DrawDoubleCircleAtPoint(1, 32, 3);
  DrawDoubleCircleAtPoint(3, 32, 3);
  DrawJoint(2);
  PutLabel("$2$", 6, -7);
  SetLineWidth(static_cast<byte>(5 * p3 - 1));
  DrawBarChain3(1, 2, 3);
  if (p3 == 1) {
    DrawArcMarkClear(1, 1, R"(\varphi)", 5 * kPi / 6, 7, 0, 0);
  } else {
    DrawArcMarkClear(3, 1, R"(\varphi)", kPi / 6, 18, 4, 0);
  }
  if (p2 == 1) {
    if (p4 == 1) {
      DrawRedForceLabeled(0, -1, kForce, X(2), Y(2), 22, 2, -28);
    } else {
      DrawRedForceLabeled(0, 1, kForce, X(2), Y(2) - 23, 22, 2, -7);
    }
  } else {
    PutBox(p4 == 1 ? "Momentp" : "Momentm", MidX(2, 1), MidY(2, 1));
  }
  PutLabel("$1$", X(3) - 9, Y(3) - 11);
  PutLabel("$A$", X(3) - 2, Y(3) - 8);
  PutLabel("$B$", X(2) - 2, Y(2) + 3);
  PutLabel("$C$", -7, -8);
  PutHatchUD(-1, X(3) - 20, -16.5, 120);
  DrawVector(1, 0, X(3) - 25, 25, 25);
  PutHatchLR(-1, X(3) - 25, 22, 6);
  PutLabel("$x$", X(3) - 15, 27);
  DrawDashedLine(8, X(3), 7, X(3), 27);
  // M last, clear of its arc's arrow and the bar it turns.
  if (p2 != 1) FigureLabels().PutLabelClear("$M$", MidX(2, 1), MidY(2, 1) + 3);
  EndPicture();

  TexWriteLn(R"(\hfill\parbox[b]{250pt}{)");
  if (k == 1) {
    TexWriteLn(" Два диска одинаковой массы $m_1=m_2$ и ");
  } else {
    TexWriteLn(" Два диска с массами $m_1=m$, $m_2=" + K + "m$ ");
  }
  TexWriteLn(" одинакового радиуса шарнирно соединены невесомыми стержнями $AB=BC=a$.");
  TexWriteLn(p2 == 1 ? " Вертикальная сила $F$  приложена к шарниру $B$."
                     : " Момент $M$ приложен к стержню $BC$.");
  TexWriteLn(std::string(R"(За обобщенные координаты принять угол поворота $\varphi$ стержня  )") +
             (p3 == 1 ? "$BC$" : "$AB$") + " и смещение $x$ центра диска 1.");
  TexWriteLn("}");

  // Odd and even codes differ in the load, codes 3, 4, 7, 8 in the bar.
  static const char* const kLoads[8] = {
      R"(+Fa\sin\varphi)", R"(-M\varphi)", R"(+Fa\sin\varphi)", R"(+M\varphi)",
      R"(-Fa\sin\varphi)", R"(+M\varphi)", R"(-Fa\sin\varphi)", R"(-M\varphi)"};
  const bool upper = c == 3 || c == 4 || c == 7 || c == 8;
  RouthText(upper ? "$a(" : "$-a(");
  RouthNum(k);
  RouthText("/");
  RouthNum(k + 1);
  RouthText(std::string(upper ? R"()(-3am\dot\varphi^2\sin^2\varphi+2p_x\dot\varphi\sin\varphi))"
                              : R"()(3am\dot\varphi^2\sin^2\varphi+2p_x\dot\varphi\sin\varphi))") +
            kLoads[c - 1] + "+p_x^2/(");
  RouthNum(3 * k + 3);
  RouthText("m)$");
}

// Cylinder 1 and cylinder (or plate) 2 joined by the light rod AB.
void RouthMechanism3() {
  const int p2 = VariantParam2, p3 = VariantParam3;
  const int k = RouthMassFactor();
  const std::string K = MassFactorText(k);

  SetPoint(1, 0, 0);
  SetPoint(2, 40, 40);
  BlockCentered = 0;  // the plate and the bar are placed by a corner
  BeginPicture(100, 87, -45, -40);
  DrawDoubleCircleAtPoint(1, 24, 3);
  if (p3 == 1) {
    DrawDoubleCircleAtPoint(2, 24, 3);
    PutLabel("$2$", X(2) - 20, Y(2) + 5);
    DrawLine(X(2) - 16, Y(2) + 7, X(2) - 11, Y(2) + 4);
  } else {
    DrawJoint(2);
    DrawBlock(5, X(2), Y(2) - 25, 0, 4, 30);
    PutLabel("$2$", X(2) - 9, Y(2) - 25);
    DrawLine(X(2) - 5, Y(2) - 23, X(2), Y(2) - 23);
  }
  SetLineWidth(10);
  DrawBarBetweenHinges(1, 2);
  SetLineWidth(1);
  DrawArcMarkClear(1, 1, R"(\varphi)", kPi / 4, 14, 0, 0);
  if (p2 == 1) {
    DrawRedForceLabeled(1, 0, kForce, -24, 0, 22, -7, 2);
  } else {
    PutBox("umomentm", MidX(1, 2), MidY(1, 2));
    PutLabel("$M$", MidX(1, 2) - 13, MidY(1, 2) + 6);
  }
  PutLabel("$1$", -17, 10);
  DrawLine(-13, 11, -8, 9);
  PutLabel("$A$", -2, -8);
  // Clear of the plate's corner, which stands right of B's hinge.
  PutLabel("$B$", X(2) - (p3 == 1 ? 7 : 8.5), Y(2) + 3);
  PutHatchUD(-1, -20, -20, 72 - 7 * (p3 - 1));
  PutHatchLR(1, X(2) + 12 - 7 * (p3 - 1), -20, 70);
  DrawBlock(5, -15, -19.2, 0, 30, 7);
  DrawVector(1, 0, -30, -16, 15);
  PutHatchLR(-1, -30, -19, 6);
  PutLabel("$x$", -24, -14);
  EndPicture();
  BlockCentered = 1;

  TexWriteLn(R"(\hfill\parbox[b]{250pt}{)");
  if (p3 == 1) {
    TexWrite(" Цилиндры 1 и 2 ");
    if (k == 1) {
      TexWriteLn(" одинаковой массы $m_1=m_2$ соединены невесомым стержнем $AB$ длиной $a$. ");
    } else {
      TexWriteLn(" с массами $m_1=m$, $m_2=" + K +
                 "m$ соединены невесомым стержнем $AB$ длиной $a$. ");
    }
    TexWriteLn(
        " Один цилиндр катится по вертикальной плоскости, другой --- по бруску, скользящему по "
        "горизонтальному основанию.");
  } else {
    TexWrite(" Цилиндр 1 массой $m_1=m$ и пластина 2 массой $m_2=" + K +
             "m$ соединены невесомым стержнем $AB$ длиной $a$. "
             "Пластина скользит по вертикальной плоскости, цилиндр катится по бруску, скользящему "
             "по горизонтальному основанию.");
  }
  TexWriteLn(R"( За обобщенные координаты принять угол поворота $\varphi$ стержня и смещение $x$ бруска.})");

  RouthText(R"($-ma^2(2\sin^2\varphi+)");
  // A rolling cylinder 2 has the energy (3/4)m₂v², the plate (1/2)m₂v².
  RouthNum(p3 == 1 ? 3 * k : 2 * k);
  RouthText(std::string(R"(\cos^2\varphi)\dot\varphi^2/4+p_xa\dot\varphi\sin\varphi +)") +
            (p2 == 1 ? R"(Fa\cos\varphi)" : R"(M\varphi)") + "+p_x^2/m$");
}

// Rod AB between a vertical stock and a sliding bar, a cylinder rolling on
// the bar.
void RouthMechanism4() {
  const int p2 = VariantParam2, p3 = VariantParam3, p4 = VariantParam4;
  const int c = RouthCode(), k = RouthMassFactor();
  const std::string K = MassFactorText(k);

  SetPoint(1, 0, 0);
  SetPointPolar(2, 1, 40, kPi / 6);
  SetPoint(3, X(2) + 40, Y(2) + 12);
  SetPoint(4, X(3) - 20, Y(3) + 12);
  BeginPicture(110, 77, -30, -15);
  SetLineWidth(8);
  DrawBarBetweenHinges(1, 2);
  DrawSlopeLine(0, 1, 0, 1, 40);
  DrawSlopeLine(-2, 41, 1, 0, 4);
  PutBox("vnpr", 0, Y(2) - 3);
  DrawCircleAtPoint(3, 24);
  SetLineWidth(1);
  if (p2 == 1) {
    DrawArcMarkClear(1, 1, R"(\varphi)", kPi / 6, 12, 1, 0);
  } else {
    DrawArcMarkClear(2, 1, R"(\varphi)", 7 * kPi / 6, 8, 1, 1);
  }
  DrawJoint(2);
  DrawJoint(1);
  PutLabel("$1$", 55 * (p4 - 1) - 5, p4 == 1 ? 5 : 8);  // under the rod's guide, clear of it
  PutLabel("$A$", -9, -3);
  PutLabel("$B$", X(2) + 2, Y(2) - 8);
  if (p3 == 1) {
    DrawRedForceLabeled(0, 1, kForce, 0, 42, 17, 3, 4);
  } else {
    DrawRedForceLabeled(1, 0, kForce, X(3) + 20, 15, 24, 13, 3);
  }
  PutLabel("$2$", X(3) + 3, Y(3) + 3);
  DrawBlock(5, X(2) + 31, Y(2) - 7.7, 0, 60, 15);
  PutBox("hosnv", X(2) - 5, Y(2) - 16);
  DrawVector(1, 0, X(3) - 25, 55, 25);
  PutHatchLR(-1, X(3) - 25, 52, 6);
  PutLabel("$x$", X(3) - 15, 57);
  DrawDashedLine(8, X(3), 37, X(3), 57);
  EndPicture();

  TexWriteLn(R"(\hfill\parbox[b]{250pt}{)");
  TexWriteLn(p4 == 1 ? " Невесомый стержень $AB$ длиной $a$ соединяет вертикальный шток массой "
                       "$m_1=m$ и горизонтально скользящий брусок."
                     : " Невесомый стержень $AB$ длиной $a$ соединяет вертикальный шток и "
                       "горизонтально скользящий брусок  массой $m_1=m$.");
  TexWriteLn(" По бруску катается цилиндр массой $m_2=" + K + "m$.");
  TexWriteLn(p3 == 1 ? " К штоку приложена вертикальная сила $F$."
                     : " К бруску приложена горизонтальная сила $F$.");
  TexWriteLn(R"( За обобщенные координаты принять угол поворота $\varphi$ стержня и смещение $x$ оси цилиндра.})");

  // The stock's weight counts whichever load acts (codes 3, 4), and the
  // load's sign follows the angle's side as in codes 1, 2 (codes 6, 7).
  static const char* const kTails[8] = {
      R"(\sin^2\varphi)\dot\varphi^2/6-(1/3)p_xa\dot\varphi\sin\varphi+(F-mg)a\sin\varphi+p_x^2/()",
      R"(\sin^2\varphi)\dot\varphi^2/6+(1/3)p_xa\dot\varphi\sin\varphi-(F-mg)a\sin\varphi+p_x^2/()",
      R"(\sin^2\varphi)\dot\varphi^2/6-(1/3)p_xa\dot\varphi\sin\varphi-Fa\cos\varphi-mga\sin\varphi+p_x^2/()",
      R"(\sin^2\varphi)\dot\varphi^2/6+(1/3)p_xa\dot\varphi\sin\varphi+Fa\cos\varphi+mga\sin\varphi+p_x^2/()",
      R"(ma^2\dot\varphi^2\sin^2\varphi-(1/3)p_xa\dot\varphi\sin\varphi+Fa\sin\varphi+p_x^2/()",
      R"(ma^2\dot\varphi^2\sin^2\varphi+(1/3)p_xa\dot\varphi\sin\varphi-Fa\sin\varphi+p_x^2/()",
      R"(ma^2\dot\varphi^2\sin^2\varphi-(1/3)p_xa\dot\varphi\sin\varphi-Fa\cos\varphi+p_x^2/()",
      R"(ma^2\dot\varphi^2\sin^2\varphi+(1/3)p_xa\dot\varphi\sin\varphi+Fa\cos\varphi+p_x^2/()"};
  if (c <= 4) {
    RouthText(R"($-ma^2(3\cos^2\varphi+)" + K);
  } else {
    RouthText("$-");
    RouthFactor(k + 3, 6);
  }
  RouthText(kTails[c - 1]);
  RouthNum(3 * k);
  RouthText("m)$");
}

// Two-link ABC from a fixed hinge to a sliding plate, a cylinder rolling on
// the plate.
void RouthMechanism5() {
  const int p2 = VariantParam2, p3 = VariantParam3;
  const int k = RouthMassFactor();
  const std::string K = MassFactorText(k);

  SetPoint(1, 0, 0);
  SetPoint(2, 30, 15);
  SetPoint(3, 60, 0);
  SetPoint(4, 80, 12);
  BeginPicture(110, 77, -30, -15);
  SetLineWidth(8);
  DrawBarBetweenHinges(1, 2);
  DrawBarBetweenHinges(2, 3);
  PutFixedHingeAtPoint(1);
  SetLineWidth(1);
  DrawCircleAtPoint(4, 24);
  DrawArcMarkClear(1, 1, R"(\varphi)", kPi / 7, 12, 1, 0);
  DrawJoint(2);
  DrawJoint(3);
  PutLabel("$1$", 42 * (p2 - 1) + 7, 8);
  PutLabel("$A$", -9, -3);
  PutLabel("$B$", X(2) + 2, Y(2) + 2);
  PutLabel("$C$", X(3) - 1, Y(3) + 3);
  if (p3 == 1) {
    DrawRedForceLabeled(0, -1, kForce, X(2), Y(2) - 2, 17, -11, -23);
  } else {
    DrawRedForceLabeled(1, 0, kForce, X(3) - 21, Y(3) - 2, 20, -9, -3);
  }
  PutLabel("$2$", X(4) + 3, Y(4) + 3);
  DrawBlock(5, X(3) + 20, Y(3) - 3, 0, 40, 6);
  PutBox("hosnv", X(2) + 10, Y(3) - 6.5);
  DrawVector(1, 0, X(4) - 25, 32, 25);
  PutHatchLR(-1, X(4) - 25, 29, 6);
  PutLabel("$x$", X(4) - 15, 34);
  DrawDashedLine(6, X(4), Y(4), X(4), 35);
  EndPicture();

  TexWriteLn(
      R"(\hfill\parbox[b]{250pt}{ Двухзвенник $ABC$ ($AB=BC=a$) соединяет неподвижный шарнир с пластиной, )"
      "скользящей по горизонтальному основанию. ");
  // The key is written in a and m: the statement gives both.
  TexWriteLn(std::string(" Масса стержня ") + (p2 == 1 ? "$AB$" : "$BC$") +
             " равна $m_1=m$.  По пластине катается цилиндр массой $m_2=" + K + "m_1$.");
  TexWriteLn(p3 == 1 ? " К шарниру  $B$ приложена вертикальная сила $F$."
                     : " К пластине приложена горизонтальная сила $F$.");
  TexWriteLn(R"( За обобщенные координаты принять угол поворота $\varphi$ стержня $AB$ и смещение $x$ оси цилиндра.})");

  RouthText(R"($-ma^2(1+)");
  RouthNum(p2 == 1 ? 4 * k : 4 * k + 6);
  RouthText(p3 == 1
                ? R"(\sin^2\varphi)\dot\varphi^2/6-(2/3)p_xa\dot\varphi\sin\varphi +a(F+mg/2)\sin\varphi+p_x^2/()"
                : R"(\sin^2\varphi)\dot\varphi^2/6-(2/3)p_xa\dot\varphi\sin\varphi +(a/2)mg\sin\varphi-2aF\cos\varphi+p_x^2/()");
  RouthNum(3 * k);
  RouthText("m)$");
  RouthLineEnd();
}

// Two cylinders joined by the light rod AB, the upper one rolling on a
// piston.
void RouthMechanism6() {
  const int p2 = VariantParam2;
  const int k = RouthMassFactor();
  const std::string K = MassFactorText(k);

  SetPoint(1, 0, 0);
  SetPoint(2, 25, 25);
  BeginPicture(110, 77, -35, -15);
  SetLineWidth(10);
  DrawBarBetweenHinges(1, 2);
  SetLineWidth(1);
  DrawDoubleCircleAtPoint(1, 20, 3);
  DrawDoubleCircleAtPoint(2, 20, 3);
  DrawArcMarkClear(1, 1, R"(\varphi)", kPi / 4, 12, 1, 0);
  // Each letter halfway between its hinge and its cylinder's rim: the
  // leader of "1" ends right of B's hinge, so B stands above it.
  PutLabel("$A$", -8.8, -2.7);
  PutLabel("$B$", X(2) - 2.8, Y(2) + 3);
  if (p2 == 1) {
    DrawRedForceLabeled(0, -1, kForce, 15, 70, 15, 2, -6);
  } else {
    PutBox("momenLBm", 19, 18);
    PutLabel("$M$", 3, 17);
  }
  DrawBlock(5, 15, 45.3, 0, 60, 20);
  PutHatchLR(-1, -15.8, 31, 30);
  PutHatchLR(1, 45.8, 31, 30);
  PutBox("hosnv", -20, -10.3);
  DrawVector(1, 0, -16, 20, 16);
  PutHatchLR(-1, -16, 18, 4);
  PutLabel("$x$", -11, 22);
  DrawDashedLine(6, 0, 20, 0, 0);
  DrawLabeledLine('2', -19, 0, -15, 2, -10, 2);
  if (p2 == 1) {
    DrawLabeledLine('1', 42, 22, 41, 24, 34, 24);
  } else {
    DrawLabeledLine('1', 42, 23, 41, 27, 36, 36);
  }
  EndPicture();

  TexWriteLn(R"(\hfill\parbox[b]{250pt}{ Два цилиндра соединены невесомым стержнем $AB$  длиной $a$. )");
  if (p2 == 1) {
    TexWriteLn(
        " Верхний цилиндр массой $m_1$ катается по горизонтальной поверхности поршня, нижний, "
        "массой $m_2=" + K + "m_1$ --- по горизонтальному основанию. ");
    TexWriteLn(" К поршню приложена вертикальная сила $F$.");
  } else {
    TexWriteLn(
        " Верхний цилиндр  катается по горизонтальной поверхности поршня массой $m_1$, нижний, "
        "массой $m_2=" + K + "m_1$ --- по горизонтальному основанию. ");
    TexWriteLn(" К стержню приложен момент $M$.");
  }
  TexWriteLn(R"( За обобщенные координаты принять угол поворота $\varphi$ стержня $AB$ и смещение $x$ оси цилиндра $A$.})");

  if (p2 == 1) {
    // The upper cylinder rolls under the piston, which does not move along
    // x; the piston rises by a·sin φ under F.
    RouthText("$(-ma^2(");
    RouthNum(2 * k + 2);
    RouthText(R"(\cos^2\varphi + )");
    RouthNum(3 * k);
    RouthText(R"(\sin^2\varphi)\dot\varphi^2/4+p_xa\dot\varphi\sin\varphi +)");
    RouthNum(k + 1);
    RouthText(R"((F+mg)a\sin\varphi+p_x^2/(3m))/)");
    RouthNum(k + 1);
    RouthText("$");
  } else {
    // The upper cylinder has no mass: only the piston (rising at
    // a·φ̇·cos φ) and the lower cylinder move with mass, and x is uncoupled.
    RouthText(R"($-(1/2)ma^2\dot\varphi^2\cos^2\varphi+mga\sin\varphi+M\varphi+p_x^2/()");
    RouthNum(3 * k);
    RouthText("m)$");
  }
  RouthLineEnd();
}
