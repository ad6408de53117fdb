// Reduced masses of a five-body system with a rack ("Динамика" tab, problem
// 33 at every level but 4).
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "figures/arcs.h"
#include "figures/blocks.h"
#include "figures/geometry.h"
#include "figures/hatching.h"
#include "figures/primitives.h"
#include "figures/vectors.h"
#include "problems/dynamics/reduced_masses.h"
#include "shell/numeric.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

namespace {

// (a, b) pairs that choose side signs, step radii and the kind of body 5.
constexpr std::array<std::array<int, 2>, 5> kSignPairTable = {
    {{0, 0}, {1, 1}, {1, 2}, {2, 1}, {2, 2}}};

// Blocks already evaluated in the current phase (0 for block 3, 1 for 4).
int gBlockCount = 0;

// One block's engagement with the rack, in picture units (five per cm):
// its levers, its top and bottom as points, and in phase 1 its drawing.
RackLevers EvaluateEngagement(int t, int s, double yr, int R, int r, int phase, int p1, int p2,
                              int s2) {
  const RackLevers lv = RackEngagementLevers(t, s, R, r);
  const int k = gBlockCount;
  const double u = 5.0 * (lv.a - lv.b) / s;  // 5U
  const double yf = yr - 5.0 * lv.a, yo = yr - s * u;
  const double cy = yf + 5.0 * lv.c;
  if (phase == 1) {
    PutNumber(-3, cy + 5.0 * R + 3, 3 + k);
    DrawLine(0, yr, -38, yr);
    if (k == 0 && t >= 8) {
      TexWrite("\\speh\\Blue{");
      DrawLine(1, yo, 75, yo);
      if (p1 == 8 || p1 == 10 || (p1 == 9 && s == 1)) DrawLine(-11, yo, 1, yo);
      if (p2 == 1 || p2 == 2 || p2 == 5 || p2 == 6 || p2 == 8 || p2 == 10 ||
          ((p2 == 3 || p2 == 4 || p2 == 7) && s2 == 1) || (p2 == 9 && s2 == -1)) {
        DrawLine(75, yo, 87, yo);
      }
      TexWriteLn("}\\spe");
      PutBox("hopora", 35, yo);
    } else {
      DrawLine(0, yo, 38, yo);
    }
    SetLineWidth(1);
    PutHatchUD(-1, -35, yf, 70);
    if (t == 3) {
      DrawCircle(0, cy, 10.0 * R);
    } else {
      DrawDoubleCircle(static_cast<byte>(10 * R), static_cast<byte>(10 * r), 0, cy);
    }
    DrawCircle(0, cy, 2);
    TexWriteLn("%");
  }
  PointY[2 * k + 1] = cy + 5.0 * R;
  PointY[2 * k + 2] = cy - 5.0 * R;
  ++gBlockCount;
  return lv;
}

// Bodies 1 and 2 at the printed radii, five units a centimetre as blocks 3
// and 4: block 2 takes the rack on its top, its rim clear of block 3's floor
// from x = -35.
constexpr double kBlock2X = -57;

void DrawBodies12(int config) {
  SetLineWidth(1);
  switch (config) {
    case 1:
      DrawCircle(-53, -12, 24);
      PutFixedHinge(-53, -12);
      DrawBlock(5, -65, -32, 0, 16, 10);
      DrawLine(-65, -12, -65, -27);
      PutNumber(-70, -34, 1);
      PutNumber(-62, -11, 2);
      break;
    case 2:
      // R_2 = 4, r_2 = 2; the rack on r_2, cylinder 1 in the loop off R_2.
      DrawDoubleCircle(20, 40, kBlock2X, -10);
      PutFixedHinge(kBlock2X, -10);
      DrawLine(kBlock2X - 20, -10, kBlock2X - 20, -48);
      DrawLine(kBlock2X, -39, kBlock2X, -48);
      DrawCircle(kBlock2X - 10, -48, 20);
      PutHatchUD(1, kBlock2X - 4, -39, 8);
      PutNumber(kBlock2X - 15, -49, 1);
      PutNumber(kBlock2X - 8, -10, 2);
      break;
    default: {
      // Configs 3 and 4: stepped cylinder 1 (R_1 = 2, r_1 = 1) rolling on an
      // incline, its thread parallel to the incline. Config 3: the rack on
      // R_2 = 4, the thread from r_2 = 2 to r_1 under the axle; config 4:
      // the rack on r_2 = 2, the thread from R_2 = 3 to r_1 over it.
      const bool c3 = config == 3;
      const double ux = -8 / std::sqrt(320.0), uy = -16 / std::sqrt(320.0);  // down the incline
      const double nx = -uy, ny = ux;                                         // towards it
      const double bx = kBlock2X, by = c3 ? -20 : -10, rt = 10.0 * (c3 ? 1 : 1.5);
      DrawDoubleCircle(20, c3 ? 40 : 30, bx, by);
      PutFixedHinge(bx, by);
      const double tx = bx - rt * nx, ty = by - rt * ny;  // the thread leaves block 2
      const double len = c3 ? 32 : 34, side = c3 ? 1 : -1;
      const double cx = tx + len * ux - side * 5 * nx, cy = ty + len * uy - side * 5 * ny;
      DrawLine(tx, ty, cx + side * 5 * nx, cy + side * 5 * ny);
      DrawDoubleCircle(10, 20, cx, cy);
      DrawCircle(cx, cy, 2);
      const double px = cx + 10 * nx, py = cy + 10 * ny;  // its contact with the incline
      const double floor = py - 10, down = 10 / -uy;
      SetLineWidth(10);
      DrawLine(px - 9 * ux, py - 9 * uy, px + down * ux, floor);
      SetLineWidth(1);
      const double foot = px + down * ux;
      PutHatchUD(-1, foot - 11, floor, 20);
      DrawArcWithText(0, "$\\alpha$", 1, foot - 6, floor, 0, 0.644, 12);
      if (c3) {
        PutNumber(cx - 2, cy + 12, 1);
        PutNumber(bx - 6, -14, 2);
      } else {
        PutNumber(cx - 14, cy + 4, 1);
        PutNumber(bx - 7, -9, 2);
      }
    }
  }
  DrawLine(config == 1 ? -53 : kBlock2X, 0, -38, 0);
  TexWriteLn("%");
}

}  // namespace

RackLevers RackEngagementLevers(int t, int s, int R, int r) {
  int U = 0, V = 0, W = 0;
  const bool up = s == 1;
  switch (t) {
    case 1: U = R - r, V = R, W = up ? 2 * R : R + r; break;
    case 2: U = R + r, V = R, W = up ? 2 * R : R - r; break;
    case 3: U = R, V = R, W = up ? 2 * R : R; break;
    case 4: U = r, V = R, W = up ? R + r : R; break;
    case 5: U = 2 * r, V = R, W = up ? R + r : R - r; break;
    case 6: U = R - r, V = r, W = up ? R + r : 2 * r; break;
    case 7: U = R, V = r, W = up ? R + r : r; break;
    case 8: U = 2 * R, V = r, W = up ? R + r : r - R; break;
    case 9: U = R, V = r, W = up ? r : r - R; break;
    default: U = R + r, V = r, W = up ? 2 * r : r - R; break;
  }
  return {W, W - s * U, V};
}

void WriteReducedMassRow(const std::array<int, 5>& mu) {
  std::string row = Str(FirstVariantNo + VariantIndex - 1, 4);
  int sum = 0;
  for (int m : mu) {
    row += "&" + Str(m, 4);
    sum += m;
  }
  TexWriteLnAns(row + "&" + Str(sum, 4));
}

void Dynamics33Head() {
  VariantBoxWidth = 360;
  OpenAnswerTable(7);
  // The task goes onto every ticket too; the textbook's page only above a set.
  TexWriteLn(
      " Механическая   система, состоящая из пяти тел  1,  2, 3, 4 и  5, движется под "
      "действием внешних сил.");
  TexWriteLn(
      "  Заданы  радиусы  цилиндров  и  блоков.  Радиусы  инерции $\\rho$ даны  для  "
      "блоков,  цилиндры  считать однородными.  Горизонтальный стержень, находящийся в "
      "зацеплении с блоками, считать невесомым. Массы даны в килограммах, радиусы --- в "
      "сантиметрах.  Вычислить приведенную массу системы $\\mu$ (в кг) в формуле "
      "$T=\\mu v_1^2/2$, где $v_1$ --- скорость груза 1 (или центра цилиндра 1).");
  if (!TicketMode) CiteTextbookB(111);
  TexWriteLnAns(
      " \\No &$\\mu_1$ & $\\mu_2$ & $\\mu_3$ & $\\mu_4$ & $\\mu_5$& $\\sum\\mu_k$ \\\\\\hline ");
  BeginSbox("hopora");
  PutHatchUpDown(0, 0, 6);
  EndSboxPic();
}

void Dynamics33Variant() {
  const int p1 = VariantParam1, p2 = VariantParam2, p4 = VariantParam4, p5 = VariantParam5,
            p6 = VariantParam6;
  BinaryDigits d;
  ToBinaryDigits(VariantParam7, d);
  if (VariantParam7 > 5) VariantParam7 = 1;
  const int p7 = VariantParam7;
  const int config = Level <= 3 ? Level : p4;
  if (VariantParam3 == 5) VariantParam3 = 1;
  const int p3 = VariantParam3;
  const int s1 = 3 - 2 * kSignPairTable[static_cast<std::size_t>(p3)][0];
  const int s2 = 3 - 2 * kSignPairTable[static_cast<std::size_t>(p3)][1];
  const int rho1 = p5 == 1 ? 2 : 1, rho2 = p2 > 5 ? 2 : 3, q = p6 <= 3 ? p6 : 7 - p6;
  const std::size_t j = static_cast<std::size_t>(1 + d[1] + d[2] + d[3]);
  const int r3 = kSignPairTable[j][1];
  int R3 = r3 + p5;
  if (p1 == 3 && R3 % 2 != 0) ++R3;
  const int rho3 = R3 - 1;
  const int r4 = kSignPairTable[static_cast<std::size_t>(p5)][1];
  int R4 = r4 + q;
  if (p2 == 3 && R4 % 2 != 0) ++R4;
  const int rho4 = R4 - 1;
  const int k5 = kSignPairTable[j][0];

  ClearPoints(5);
  PointX[1] = 100;
  gBlockCount = 0;
  const RackLevers l1 = EvaluateEngagement(p1, s1, 0, R3, r3, 0, p1, p2, s2);
  const double y2 = 5.0 * (l1.b - l1.a);  // the outgoing height of block 3
  const RackLevers l2 = EvaluateEngagement(p2, s2, y2, R4, r4, 0, p1, p2, s2);
  // The lowest of bodies 1 and 2, 15 over the picture's bottom.
  PointY[5] = config == 1 ? -32 : -46;
  double ylow = PointY[1];
  for (int i = 2; i <= 5; ++i) ylow = std::min(ylow, PointY[i]);
  PictureWidth = PictureHeight = 100;
  FitPointsToPicture(5, 1);

  // Wheel 5 and its moment reach 4 above the points' 15 of room; on a
  // ticket the problem's title runs right above the picture. The incline of
  // configs 3 and 4 reaches x = -96 (cylinder 1, its hatching, its number):
  // the picture starts left of it, as a ticket's frame stands close by.
  const double left = config >= 3 ? -98 : -80;
  BeginPicture(20 - left, FigureSpanY + 38, left, ylow - 15);
  BlockCentered = 1;
  DrawBodies12(config);
  gBlockCount = 0;
  EvaluateEngagement(p1, s1, 0, R3, r3, 1, p1, p2, s2);
  TexTextNumLn("\\put(", ",0){", 76);
  EvaluateEngagement(p2, s2, y2, R4, r4, 1, p1, p2, s2);
  TexWrite("}\\spehh ");
  SetLineWidth(1);
  const double yo = y2 + 5.0 * (l2.b - l2.a);
  if (k5 == 1) {
    const double yd = yo + 12 * s2;
    PutNumber(114, yd, 5);
    DrawLine(114, yo, 134, yo);
    DrawCircle(134, yd, 24);
    // The rack meets the wheel at its top or its bottom: the support and
    // the moment's arc take the other half, as a ground on the rack's line
    // would read as the rack lying on it.
    if (s2 == 1) {
      PutUpHinge(134, yd);
      PutBox("dmomentp", 134, yd - 2);
    } else {
      PutFixedHinge(134, yd);
      PutBox("umomentm", 134, yd + 2);
    }
    PutLabel("$M$", 148, yd);
  } else {
    PutNumber(120, yo - 3, 5);
    DrawLine(114, yo, 118, yo);
    DrawBlock(6, 125, yo, 0, 14, 10);
    PutHatchUD(-1, 114, yo - 6, 20);
    DrawRedForceLabeled(1, 0, "$F$", 133, yo, 14, 11, 2);
  }
  TexWriteLn("%");
  EndPicture();

  // Bodies 1 and 2.
  int m1 = 0, mu1 = 0, m2 = 0, mu2 = 0;
  switch (config) {
    case 1: m1 = p7 + p1 + p2, mu1 = m1, m2 = 2 * p6, mu2 = p6; break;
    case 2: m1 = 2 * p7, mu1 = 3 * p7, m2 = 4 * p6, mu2 = rho2 * rho2 * p6; break;
    case 3: m1 = 4 * p7, mu1 = (rho1 * rho1 + 4) * p7, m2 = 16 * p6, mu2 = rho2 * rho2 * p6; break;
    default: m1 = 4 * p7, mu1 = (rho1 * rho1 + 4) * p7, m2 = 4 * p6, mu2 = rho2 * rho2 * p6;
  }
  // The rack blocks and body 5 (integers in a ratio that is the speed ratio squared).
  const int J3 = p1 == 3 ? R3 * R3 / 2 : rho3 * rho3;
  const int J4 = p2 == 3 ? R4 * R4 / 2 : rho4 * rho4;
  std::array<int, 2> b3 = {l1.a * l1.a, l1.c * l1.c + J3};
  std::array<int, 2> b4 = {l2.a * l1.a * l2.a * l1.a, (l2.c * l2.c + J4) * l1.b * l1.b};
  std::array<int, 2> b5 = {l2.a * l1.a * l2.a * l1.a, l2.b * l1.b * l2.b * l1.b};
  NormalizeIntVector(b3);
  NormalizeIntVector(b4);
  NormalizeIntVector(b5);
  b5[0] *= 3 - k5;
  std::array<std::array<int, 2>*, 3> bodies = {&b3, &b4, &b5};
  for (int i = 0; i < 3; ++i) {
    auto& b = *bodies[static_cast<std::size_t>(i)];
    if (b[0] < 100 && b[1] < 120) {
      b[0] *= p7 + 3 - i;
      b[1] *= p7 + 3 - i;
    }
  }

  TexWrite("\\hfill\\parbox[b]{150pt}{\\small ");
  if (config >= 3) TexTextNumLn("$R_1=2$, $r_1=1$, $\\rho_1=", "$,\\\\ ", rho1);
  if (config == 2 || config == 3) {
    TexTextNum3Ln("$R_2=", "$, $r_2=", "$, $\\rho_2=", "$,\\\\ ", 4, 2, rho2);
  }
  if (config == 4) TexTextNumLn("$R_2=3$, $r_2=2$, $\\rho_2=", "$,\\\\ ", rho2);
  TexTextNum("$R_3=", "$, ", R3);
  if (p1 != 3) {
    TexTextNum2Ln("$r_3=", "$, $\\rho_3=", "$, \\\\", r3, rho3);
  } else {
    TexWrite("\\\\ ");
  }
  TexTextNum(" $R_4=", "$,", R4);
  if (p2 != 3) TexTextNum2Ln("$r_4=", "$, $\\rho_4=", "$,", r4, rho4);
  TexTextNum2Ln("\\\\ $m_1=", "$, $m_2=", "$,\\\\ ", m1, m2);
  TexTextNum3Ln("$m_3=", "$, $m_4=", "$,\\\\ $m_5=", "$.} ", b3[0], b4[0], b5[0]);

  WriteReducedMassRow({mu1, mu2, b3[1], b4[1], b5[1]});
}
