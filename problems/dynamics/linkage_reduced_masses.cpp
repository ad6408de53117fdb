// Reduced masses of a five-body system with a hinged linkage ("Динамика" tab,
// problem 33 at level 4).
#include <cmath>
#include <numbers>
#include <string>

#include "figures/arcs.h"
#include "figures/bars.h"
#include "figures/blocks.h"
#include "figures/geometry.h"
#include "figures/hatching.h"
#include "figures/primitives.h"
#include "problems/dynamics/reduced_masses.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

namespace {

// 3/sin²β and 3·cot²β for β = 30°, 45°, 60°.
constexpr int kRodFactorK4[4] = {0, 12, 6, 4};
constexpr int kRodFactorK5[4] = {0, 9, 3, 1};

// The thread between two rims: of the common tangents of the circles about
// (ax, ay) of radius ra and about (bx, by) of radius rb, the one whose
// points of contact lie nearest to the sketch's ends a0 and b0.
void DrawThreadBetweenRims(double ax, double ay, double ra, double bx, double by, double rb,
                           double a0x, double a0y, double b0x, double b0y) {
  const double dx = ax - bx, dy = ay - by, d = std::hypot(dx, dy), phi = std::atan2(dy, dx);
  double best = 1e9, best1x = 0, best1y = 0, best2x = 0, best2y = 0;
  for (double ea : {ra, -ra}) {
    for (double eb : {rb, -rb}) {
      if (std::fabs(ea - eb) > d) continue;
      for (double turn : {1.0, -1.0}) {
        const double t = phi + turn * std::acos((ea - eb) / d);
        const double nx = std::cos(t), ny = std::sin(t);
        const double x1 = ax - ea * nx, y1 = ay - ea * ny, x2 = bx - eb * nx, y2 = by - eb * ny;
        const double off = std::hypot(x1 - a0x, y1 - a0y) + std::hypot(x2 - b0x, y2 - b0y);
        if (off < best) best = off, best1x = x1, best1y = y1, best2x = x2, best2y = y2;
      }
    }
  }
  DrawLine(best1x, best1y, best2x, best2y);
}

// Bodies 1 and 2 by P3, placed against the fitted point 5 at (u, v). The
// stepped block 2 is drawn in the ratio of its printed radii, its inner rim
// of radius rIn meeting the line from (u - 15, v) along its top.
void DrawBodies12(int p3, int p5, double u, double v) {
  SetLineWidth(1);
  auto stepped = [](double x, double y, double rIn, double rOut) {
    DrawExactCircle(x, y, 2 * rIn);
    DrawExactCircle(x, y, 2 * rOut);
    PutFixedHinge(x, y);
  };
  auto incline = [](double x, double y) {
    SetLineWidth(1);
    PutHatchUD(-1, x - 14, y, 20);
    DrawArcWithText(0, "$\\alpha$", 1, x + 13, y, 2.497592654, 3.141592654, 12);
  };
  switch (p3) {
    case 1:
      DrawCircle(u - 15, v - 12, 24);
      PutFixedHinge(u - 15, v - 12);
      DrawBlock(5, u - 3, v - 32, 0, 16, 10);
      DrawLine(u - 3, v - 12, u - 3, v - 27);
      PutLabel("1", u, v - 34);
      PutLabel("2", u - 24, v - 10);
      break;
    case 2:
      // R_2 = 4, r_2 = 2: rims of 16 and 8, the number between them.
      stepped(u - 15, v - 8, 8, 16);
      DrawLine(u + 1, v - 8, u + 1, v - 40);
      DrawLine(u - 15, v - 30, u - 15, v - 40);
      DrawCircle(u - 7, v - 40, 16);
      PutHatchUD(1, u - 19, v - 31, 8);
      PutLabel("1", u - 8, v - 42);
      PutLabel("2", u - 29, v - 11);
      break;
    case 3:
      // R_2 = 4, r_2 = 2: the thread to the top of the outer rim, the other
      // from the inner rim to the inner rim of block 1.
      stepped(u - 15, v - 16, 8, 16);
      DrawThreadBetweenRims(u - 15, v - 16, 8, u + 9.5, v - 34, 4, u - 6, v - 12, u + 6, v - 36);
      DrawDoubleCircle(8, 16, u + 9.5, v - 34);
      SetLineWidth(10);
      DrawCircle(u + 9.5, v - 34, 2);
      DrawLine(u - 1, v - 32, u + 7, v - 48);
      PutLabel("1", u + 20, v - 32);
      PutLabel("2", u - 29, v - 19);
      incline(u, v - 48);
      break;
    case 4:
      // R_2 = 3, r_2 = 2 at cylinder 1's four units a centimetre; the line
      // to the rods leaves the top of r_2.
      stepped(u - 15, v - 8, 8, 12);
      DrawThreadBetweenRims(u - 15, v - 8, 12, u + 11, v - 31, 4, u - 3, v - 2, u + 15, v - 30);
      DrawDoubleCircle(8, 16, u + 11, v - 31);
      DrawCircle(u + 11, v - 31, 2);
      SetLineWidth(10);
      DrawLine(u + 0.5, v - 29, u + 8.5, v - 45);
      incline(u + 2, v - 45);
      PutLabel("1", u + 17, v - 44);
      // Left of the outer rim, under the line to the rods.
      PutLabel("2", u - 33, v - 11);
      break;
    default: {
      // R_2 = P5 + 2, r_2 = P5 + 1; cylinder 1 hangs from both rims, its
      // diameter R_2 + r_2.
      const double rOut = Round(100.0 * (p5 + 2) / (p5 + 1)) / 10.0;
      stepped(u - 15, v - 10, 10, rOut);
      DrawLine(u - 15 + rOut, v - 10, u - 15 + rOut, v - 46);
      DrawLine(u - 25, v - 10, u - 25, v - 46);
      DrawExactCircle(u - 20 + rOut / 2, v - 48, 10 + rOut);
      DrawCircle(u - 20 + rOut / 2, v - 48, 2);
      PutLabel("1", u - 22, v - 46);
      PutLabel("2", u - 23, v - 11);
    }
  }
  TexWriteLn("%");
}

}  // namespace

void Dynamics33HeadLv4() {
  VariantBoxWidth = 160;
  OpenAnswerTable(7);
  // The task goes onto every ticket too; the textbook's page only above a set.
  TexWriteLn(
      " Механическая   система, состоящая из пяти тел, движется под действием внешних сил. "
      "Заданы  радиусы  цилиндров, блоков и длины стержней.  Радиусы  инерции  даны  для  "
      "блоков,  цилиндры  и стержни считать однородными.  Массы даны в килограммах, "
      "радиусы --- в сантиметрах. Стержни, направления которых в данный момент не указаны, "
      "считать вертикальными и горизонтальными.  Вычислить приведенную массу системы $\\mu$ "
      "(в кг) в формуле $T=\\mu v_1^2/2$, где $v_1$ --- скорость груза $1$ или центра цилиндра "
      "(блока) $1$.");
  if (!TicketMode) CiteTextbookB(111);
  TexWriteLnAns(
      " \\No &$\\mu_1$ & $\\mu_2$ & $\\mu_3$ & $\\mu_4$ & $\\mu_5$& $\\mu$ \\\\\\hline ");
  BeginSbox("hopora");
  PutHatchUpDown(0, 0, 6);
  EndSboxPic();
}

void Dynamics33VariantLv4() {
  if (VariantParam7 >= 6) VariantParam7 = 1;
  const int p1 = VariantParam1, p2 = VariantParam2, p3 = VariantParam3, p4 = VariantParam4,
            p5 = VariantParam5, p6 = VariantParam6, p7 = VariantParam7;
  const int betaDeg = 15 * (p5 + 1);
  const double beta = betaDeg * std::numbers::pi / 180;
  const int rho1 = p5 == 1 ? 2 : 1, rho2 = p2 >= 6 ? 2 : 3;
  const int rod4 = p4 == 4 ? 1 : p4, rod6 = p6 > 3 ? 1 : p6;
  const int h = p7 / 2 == 0 ? 1 : p7 / 2, n = p1 / 3 == 0 ? 1 : p1 / 3;

  int m1 = 0, mu1 = 0, m2 = 0, mu2 = 0, g = 1;
  switch (p3) {
    case 1: m1 = p7 + p1 + p2, mu1 = m1, m2 = 2 * p6, mu2 = p6; break;
    case 2: m1 = 2 * p7, mu1 = 3 * p7, m2 = 4 * p6, mu2 = rho2 * rho2 * p6; break;
    case 3: m1 = 4 * p7, mu1 = (rho1 * rho1 + 4) * p7, m2 = 16 * p6, mu2 = rho2 * rho2 * p6; break;
    case 4: m1 = 4 * p7, mu1 = (rho1 * rho1 + 4) * p7, m2 = 4 * p6, mu2 = rho2 * rho2 * p6; break;
    default:
      m1 = 2 * h, mu1 = (4 * (p5 + 2) * (p5 + 1) + 3) * h;
      m2 = n, mu2 = 4 * rho2 * rho2 * n;
      g = 4 * (p5 + 1) * (p5 + 1);
  }
  const int m3 = 3 * p7, mu3 = g * p7;
  const int m4 = 9 * rod4, mu4 = g * rod4 * kRodFactorK4[p5];
  const int m5 = 9 * rod6, mu5 = g * rod6 * kRodFactorK5[p5];

  PictureWidth = PictureHeight = 100;
  // Rod 3 stands on its hinge 1 below 2, or hangs from it above.
  const auto place = [&](bool hangs) {
    ClearPoints(6);
    PointY[1] = hangs ? 20 : -20;
    PointX[3] = -60 * std::cos(beta), PointY[3] = -60 * std::sin(beta);
    PointX[4] = p3 == p4 ? PointX[3] + 40 + 2 * p1 : PointX[3] - 30 - p1;
    PointY[4] = PointY[3];
    PointX[5] = 45;
    PointY[6] = -70;
    FitPointsToPicture(6, 1);
  };
  bool hangs = p5 == p4;
  place(hangs);
  // A standing support at 1 would be drawn over rod 5's at 4 close under
  // it (each 16 wide and 12.5 high with its ring): rod 3 hangs instead.
  if (!hangs && std::fabs(PointX[1] - PointX[4]) < 17 && std::fabs(PointY[1] - PointY[4]) < 13.5) {
    place(hangs = true);
  }
  BlockCentered = 1;

  BeginPicture(100, 90, -20, 10);
  const double u = PointX[5], v = PointY[5];
  DrawBodies12(p3, p5, u, v);
  PutLabel("3", PointX[1] + 3, MidY(1, 2));
  PutLabel("4", MidX(2, 3) - 3, MidY(2, 3) + 3);
  PutLabel("5", MidX(3, 4) - 3, PointY[3] - 7);
  DrawLine(u - 15, v, u - 45, v);
  DrawJoint(2);
  DrawJoint(3);
  TexWriteLn("%");
  SetLineWidth(10);
  DrawBarChain3(1, 2, 3);
  DrawBarBetweenHinges(3, 4);
  PutHingeAtPoint(1, hangs);
  PutFixedHingeAtPoint(4);
  DrawArcMarkAtPoint(3, 0, "\\beta", beta, 17 - 2 * p5, 1, -1);
  DrawLine(PointX[3] + 1.5, PointY[3], PointX[3] + 16, PointY[3]);
  TexWriteLn("%");
  EndPicture();

  TexWrite("\\vskip2pt{\\small");
  if (p3 == 3 || p3 == 4) TexTextNumLn("$R_1=2$, $r_1=1$, $i_1=", "$, ", rho1);
  if (p3 == 5) {
    TexTextNum4Ln("$R_1=", "$, $R_2=", "$, $r_2=", "$,  $i_2=", "$,", p5 + 1.5, p5 + 2, p5 + 1,
                  rho2);
  }
  if (p3 == 2 || p3 == 3) TexTextNum3Ln("$R_2=", "$, $r_2=", "$, $i_2=", "$, ", 4, 2, rho2);
  if (p3 == 4) TexTextNum("$R_2=3$, $r_2=2$, $i_2=", "$, ", rho2);
  if (m1 == m2) {
    TexTextNum("$m_1=m_2=", "$, ", m2);
  } else {
    TexTextNum2Ln("$m_1=", "$, $m_2=", "$, ", m1, m2);
  }
  TexTextNum3Ln("$m_3=", "$, $m_4=", "$, $m_5=", "$, ", m3, m4, m5);
  TexTextNumLn("$\\beta=", "^\\circ$.}\\vskip 3pt", betaDeg);

  WriteReducedMassRow({mu1, mu2, mu3, mu4, mu5});
}
