// Spherical motion: the kinetic energy of a box with three point masses at
// its vertices, turning about its vertex O ("Динамика" tab, problem 19).
#include "problems/dynamics/box_kinetic_energy.h"

#include <cmath>
#include <numbers>
#include <string>
#include <utility>

#include "figures/hatching.h"
#include "figures/primitives.h"
#include "problems/dynamics/euler_equations.h"
#include "shell/numeric.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/fractions.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

namespace {

// Vertex k (1..7) of the box: (X·a_x, Y·a_y, Z·a_z); O is the origin.
const int kVertexX[7] = {0, 1, 1, 0, 0, 1, 1};
const int kVertexY[7] = {0, 0, 1, 1, 1, 0, 1};
const int kVertexZ[7] = {1, 1, 1, 1, 0, 0, 0};
const double kVertexDrawn[7][2] = {{-10, 20}, {20, 50}, {40, 60}, {10, 30},
                                   {20, 10},  {30, 30}, {50, 40}};
const double kVertexLabel[7][2] = {{-18, 17}, {22, 54}, {43, 62}, {8, 19},
                                   {23, 3},   {28, 21}, {48, 29}};
// The constant angle ψ of kinds 1..3 by VariantParam5.
const char* const kPsiText[6] = {"\\pi/3", "\\pi/4", "\\pi/6", "\\pi/2", "\\pi", "\\pi/8"};

// The disk of a mass at the vertex, with its number beside it.
void DrawVertexMass(int vertex, char label) {
  DrawDisk(kVertexDrawn[vertex - 1][0], kVertexDrawn[vertex - 1][1], 4);
  PutLabel(std::string("$") + label + "$", kVertexLabel[vertex - 1][0],
           kVertexLabel[vertex - 1][1]);
}

}  // namespace

int SumOfSquares(int a, int b) { return a * a + b * b; }

void Dynamics19Head() {
  VariantBoxWidth = 160;
  TexWriteLnAns("\\tabcolsep=2pt");
  OpenAnswerTable(18);
  TexWriteLnAns(
      "\\No\\ru &\\mc{$\\omega_x$}&\\mc{$\\omega_y$}&\\mc{$\\omega_z$}&\\mc{$J_x$}&\\mc{$J_y$}"
      "&\\mc{$J_z$}&\\mc{$J_{xy}$}&\\mc{$J_{xz}$}&\\mc{$J_{yz}$}&\\mc{$J_{x0}$}&\\mc{$J_{y0}$}"
      "&\\mc{$J_{z0}$}&\\mc{$J_{xy0}$}&\\mc{$J_{xz0}$}&\\mc{$J_{yz0}$}&\\ \\ \\ $T$ \\\\\\hline");

  LabelColor = "\\Black";
  TexWriteLn("\\newsavebox{\\ris}\\sbox{\\ris}{%");
  PutLabel("$O$", -10, -2);
  PutLabel("$A$", 19, 29);
  PutLabel("$B$", 11, 50);
  PutLabel("$C$", 53, 39);
  MoveTo(0, 0);
  for (const auto& p : {std::pair{-10, 20}, {20, 50}, {40, 60}, {50, 40}, {30, 30}, {0, 0},
                        {20, 10}, {50, 40}}) {
    LineTo(p.first, p.second);
  }
  DrawLine(20, 50, 30, 30);
  TexWrite("\\Blue{");
  DrawLine(0, 0, 0, 65);
  DrawLine(0, 0, -15, -15);
  DrawLine(0, 0, 60, 0);
  PutLabel("$z$", -19, 40);
  PutLabel("$x$", 35, 40);
  PutLabel("$y$", 45, 20);
  LabelColor = "\\Blue";
  PutLabel("$y'$", 58, 3);
  PutLabel("$z'$", 3, 62);
  PutLabel("$x'$", -19, -15);
  DrawDashedLine(7, -10, 20, 10, 30);
  DrawDashedLine(7, 20, 10, 10, 30);
  DrawDashedLine(11, 40, 60, 10, 30);
  TexWrite("}\\Red{");
  DrawLine(0, 0, -20, 40);
  DrawLine(0, 0, 40, 20);
  DrawLine(0, 0, 40, 40);
  TexWrite("}}");
  LabelColor = "\\Brown";
  TexWriteLn(
      " Движение прямоугольного параллелепипеда массой $m_0$ вокруг точки, закрепленной в "
      "начале координат, задано углами Эйлера.  В вершинах параллелепипеда закреплены три "
      "точки с массами $m_1$, $m_2$ и $m_3$. Найти кинетическую энергию системы при $t=0$. "
      "Массы даны в килограммах, размеры --- в метрах.  \\\\");
}

void Dynamics19Variant() {
  BinaryDigits b6, b7;
  ToBinaryDigits(VariantParam6, b6);
  ToBinaryDigits(static_cast<byte>(VariantParam7), b7);
  const int ay = b7[1] + b6[5] + 1, az = b7[2] + b7[3] + 1, ax = b7[3] + 2 * b6[1] + 3;
  const int o = b6[4] + b6[5] + 2 * b7[1] + 1, m0 = 12 * o;
  int mass[4] = {0, b6[1] + b7[1] + 1, b6[2] + b7[2] + 1, b6[3] + b7[3] + 1};
  mass[2] += b6[4] + 2 * b7[4] + 1;
  const int g = 2 * (b7[5] + b6[6] + 1), h = (1 - 2 * b6[6]) * (b7[6] + 1);
  int q = VariantParam5 + b7[4] - 3;
  if (q == 0) q = 5;

  // Three different vertices.
  if (VariantParam2 == VariantParam1) VariantParam2 = VariantParam2 == 7 ? 1 : VariantParam2 + 1;
  while (VariantParam3 == VariantParam1 || VariantParam3 == VariantParam2) {
    VariantParam3 = VariantParam3 == 7 ? 1 : VariantParam3 + 1;
  }
  const int at[4] = {0, VariantParam1, VariantParam2, VariantParam3};

  // The box about the body axes through O: m₀(b² + c²)/3 and m₀ab/4.
  const int jx0 = 4 * o * (ay * ay + az * az), jy0 = 4 * o * (ax * ax + az * az),
            jz0 = 4 * o * (ax * ax + ay * ay);
  const int jxy0 = 3 * o * ax * ay, jxz0 = 3 * o * ax * az, jyz0 = 3 * o * ay * az;

  BeginPicture(100, 97, -45, -25);
  PutBox("ris", 0, 0);
  DrawVertexMass(at[1], '1');
  DrawVertexMass(at[2], '2');
  DrawVertexMass(at[3], '3');
  EndPicture();

  int jx = jx0, jy = jy0, jz = jz0, jxy = jxy0, jxz = jxz0, jyz = jyz0;
  for (int i = 1; i <= 3; ++i) {
    const int mu = mass[i];
    const int x = kVertexX[at[i] - 1] * ax, y = kVertexY[at[i] - 1] * ay,
              z = kVertexZ[at[i] - 1] * az;
    jx += mu * SumOfSquares(y, z);
    jy += mu * SumOfSquares(x, z);
    jz += mu * SumOfSquares(x, y);
    jxy += mu * x * y;
    jxz += mu * x * z;
    jyz += mu * y * z;
  }

  if (ay == az) {
    TexTextNum2Ln("\\vskip1pt\\small $AB=AC=", "$, $OA=", "$,\\\\ ", ay, ax);
  } else {
    TexTextNum3Ln("\\vskip1pt\\small $AB=", "$, $AC=", "$, $OA=", "$,\\\\ ", az, ay, ax);
  }
  TexTextNumLn("$m_0=", "$, ", m0);
  if (mass[2] == mass[1] && mass[2] != mass[3]) {
    TexTextNum2Ln("$m_1=m_2=", "$, $m_3=", "$,  ", mass[1], mass[3]);
  } else {
    for (int i = 1; i <= 3; ++i) TexTextNum2Ln("$m_", "=", "$, ", i, mass[i]);
  }

  const double pi = std::numbers::pi, r2 = std::sqrt(2.0);
  const std::string psiText = kPsiText[VariantParam5 - 1];
  double phi0 = 0, theta0 = 0, phiRate = 0, psiRate = 0, thetaRate = 0;
  switch (VariantParam4) {
    case 1:
      WriteCoefTerm("\\\\ $\\varphi=", "\\,t+\\pi/2$, \\ ", 2 * g);
      TexWrite("$\\psi=" + psiText + "$, \\ ");
      WriteCoefTerm("$\\theta=", "\\,t+\\pi/3$. ", 2 * h);
      phi0 = pi / 2, theta0 = pi / 3, phiRate = 2 * g, thetaRate = 2 * h;
      break;
    case 2:
      WriteCoefTerm("\\\\ $\\varphi=", "t$, \\ ", g);
      WriteCoefTerm("$\\psi=", "\\,t+" + psiText + "$, \\ ", 2 * h);
      TexWrite("$\\theta=\\pi/2$. ");
      theta0 = pi / 2, phiRate = g, psiRate = 2 * h;
      break;
    case 3:
      WriteCoefTerm("\\\\ $\\varphi=", "\\sqrt{2}\\,t+\\pi/4$, \\ ", g);
      TexWrite("$\\psi=" + psiText + "$, \\ ");
      WriteCoefTerm("$\\theta=", "\\,t+\\pi/3$. ", 2 * h);
      phi0 = pi / 4, theta0 = pi / 3, phiRate = r2 * g, thetaRate = 2 * h;
      break;
    case 4:
      WriteCoefTerm("\\\\ $\\varphi=", "\\,t$, \\ ", 2 * h);
      WriteCoefTerm("$\\psi=", "\\sqrt{2}\\,t$, \\ ", g);
      TexWrite("$\\theta=\\pi/4$. ");
      theta0 = pi / 4, phiRate = 2 * h, psiRate = r2 * g;
      break;
    default:
      WriteCoefTerm("\\\\ $\\varphi=", "\\,t+\\pi/4$, \\ ", g);
      WriteCoefTerm("$\\psi=", "t$, \\ ", 2 * q);
      WriteCoefTerm("$\\theta=", "\\sqrt{2}\\,t$. ", 2 * h);
      phi0 = pi / 4, phiRate = g, psiRate = 2 * q, thetaRate = 2 * r2 * h;
      break;
  }
  TexWrite("\\vskip 7pt ");

  const BodyRates w = EulerBodyRates(phi0, theta0, phiRate, psiRate, thetaRate);
  const double energy = 0.5 * (jx * w.x * w.x + jy * w.y * w.y + jz * w.z * w.z -
                               2 * jxy * w.x * w.y - 2 * jxz * w.x * w.z - 2 * jyz * w.y * w.z);
  std::string row = Str(FirstVariantNo + VariantIndex - 1, 2);
  for (double v : {w.x, w.y, w.z}) row += "&" + Str(v, 8, 2);
  for (int v : {jx, jy, jz, jxy, jxz, jyz, jx0, jy0, jz0, jxy0, jxz0, jyz0}) row += "&" + Str(v, 8);
  row += "&" + Str(energy, 8, 1);
  TexWriteAns(row);
}
