// Combined loading of a prismatic cantilever ("Механика материалов" tab, problem 22).
#include "problems/mechmat/prismatic_cantilever.h"

#include <cmath>
#include <string>

#include "figures/geometry.h"
#include "figures/hatching.h"
#include "figures/primitives.h"
#include "figures/vectors.h"
#include "shell/numeric.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

namespace {

/// Shear modulus, Pa.
constexpr double kShearModulus = 8e10;

/// Side ratio n and torsion coefficient beta of a rectangle, n ascending.
constexpr double kTorsionTable[9][2] = {
    {1.0, 0.141}, {1.5, 0.196}, {2.0, 0.229},  {2.5, 0.249},   {3.0, 0.263},
    {4.0, 0.281}, {8.0, 0.307}, {10.0, 0.312}, {999.0, 0.333},
};

/// Where a force acts, (w, y) in units of the section's sides, by corner 1..4:
/// w = -1/2 is the front face, the one the figure shows.
constexpr double kForcePoint[4][2] = {{-0.5, -0.5}, {0.5, -0.5}, {0.5, 0.5}, {-0.5, 0.5}};
/// The stress points A, B, C, D, (u, v) in the same units.
constexpr double kStressPoint[4][2] = {{0.5, -0.5}, {-0.5, -0.5}, {-0.5, 0.5}, {0.5, 0.5}};

/// Where the letter of a corner of the built-in section goes in the figure,
/// by its place (u, v) in units of the sides: beside the front or back,
/// bottom or top corner of the wall's section.
struct Place {
  double x, y;
};
Place CornerLabelPlace(double u, double v) {
  const bool front = u < 0;
  if (v < 0) return front ? Place{-3, -7} : Place{22, 12};
  return front ? Place{-9, 25} : Place{21, 38};
}

CantileverForce ForceFromParam(int p, int sizeParam) {
  CantileverForce f;
  f.corner = (p + 2) / 3;
  const double third = (p + 2) / 3.0;
  f.direction = static_cast<int>(Round((third - Trunc(third)) * 3)) + 1;
  const int sign = p < 5 ? 1 : -1;
  f.value = 5.0 * sign * static_cast<double>(Round((sizeParam + 20) * 0.2));
  return f;
}

/// The figure point of corner c of the section at the end of segment i (1..3).
void SetSectionPoints() {
  ClearPoints(12);
  for (int i = 1; i <= 3; ++i) {
    const double x = 56 * i;
    PointX[4 * i - 3] = x, PointY[4 * i - 3] = 0;
    PointX[4 * i - 2] = x + 20, PointY[4 * i - 2] = 10;
    PointX[4 * i - 1] = x + 20, PointY[4 * i - 1] = 36;
    PointX[4 * i] = x, PointY[4 * i] = 26;
  }
}

void DrawForce(int i, const CantileverForce& f) {
  const int point = 4 * (i - 1) + f.corner;
  const double px = PointX[point], py = PointY[point];
  const double off1 = f.corner <= 2 ? 19 : 0;
  const double off2 = f.corner == 1 || f.corner == 4 ? 15 : 0;
  const std::string label = "$P_" + std::to_string(i) + "$";

  TexWrite(R"({\thicklines )");
  switch (f.direction) {
    case 1:
      DrawSignedVector(-1, 0, f.value, px + 19, py, 19);
      break;
    case 2:
      DrawSignedVector(0, 1, f.value, px, py - off1, 19);
      break;
    default:
      // The answers take a positive force along the depth toward the front
      // (w decreasing), where (2, 1) points to the back: the arrow is turned.
      DrawSignedVector(2, 1, -f.value, px - off2, py - off2 * 0.5, 15);
      break;
  }
  TexWrite("}");
  switch (f.direction) {
    case 1:
      PutLabel(label, px + 9.5, py - 8);
      break;
    case 2:
      // From below, the label stands beside the arrow's shaft, clear of the
      // bar's lower edge and of the dimension line under the bar.
      PutLabel(label, px + 2, off1 > 0 ? -13 : py + 19 - 2);
      break;
    default:
      // An arrow drawn behind its corner gets its label under its middle:
      // beyond its tail the label met that of a force on the section before.
      // From the lower back corner the arrow points at the next section's
      // front corner, whose force's arrow and label would meet a label at
      // its head: that label goes under its middle too.
      if (off2 > 0) {
        PutLabel(label, px - 11, py - 13);
      } else if (f.corner == 2) {
        PutLabel(label, px + 8, py - 6.5);
      } else {
        PutLabel(label, px + 17, py + 8.5);
      }
      break;
  }
}

/// The bar in oblique projection: four sections, the wall, the edges and the
/// lines of the three dimensions whose numbers each variant writes.
void DefinePrismBox() {
  TexWriteLn(R"(\newsavebox{\Prizma}\sbox{\Prizma}{%)");
  // Each letter stands at the corner whose stress the answers give under it.
  const char* const letters[] = {"$A$", "$B$", "$C$", "$D$"};
  for (int k = 0; k < 4; ++k) {
    const Place at = CornerLabelPlace(kStressPoint[k][0], kStressPoint[k][1]);
    PutLabel(letters[k], at.x, at.y);
  }
  SetLineWidth(4);
  for (int i = 0; i <= 3; ++i) {
    MoveTo(56 * i, 0);
    LineTo(56 * i, 26);
    LineTo(56 * i + 20, 36);
    DrawLine(56 * i, -26, 56 * i, -24);
  }
  for (int i = 0; i <= 2; ++i) {
    DrawDashedLine(10, 56 * i, 0, 56 * i + 20, 10);
    DrawDashedLine(10, 56 * i + 20, 36, 56 * i + 20, 10);
  }
  PutHatchLR(-1, 0, 0, 25);
  PutHatchLR(-1, 20, 10, 25);
  DrawDashedLine(24, 20, 10, 188, 10);
  DrawLine(0, 0, 168, 0);
  DrawLine(0, 26, 168, 26);
  DrawLine(20, 36, 188, 36);
  LineTo(188, 10);
  LineTo(168, 0);
  DrawLine(0, -26, 168, -26);
  DrawLine(0, 31, 20, 41);
  DrawLine(0, 30, 0, 32);
  DrawLine(20, 40, 20, 42);
  DrawLine(-10, -5, -10, 21);
  DrawLine(-12, -6, -10, -5);
  DrawLine(-12, 20, -10, 21);
  TexWriteLn("}%");
}

}  // namespace

double RectangleTorsionCoefficient(double r) {
  int k = 1;
  while (k < 8 && kTorsionTable[k][0] <= r) ++k;
  const double n0 = kTorsionTable[k - 1][0], b0 = kTorsionTable[k - 1][1];
  const double n1 = kTorsionTable[k][0], b1 = kTorsionTable[k][1];
  return b0 + (b1 - b0) / (n1 - n0) * (r - n0);
}

Cantilever CantileverFromParams() {
  const int p[8] = {0,
                    VariantParam1,
                    VariantParam2,
                    VariantParam3,
                    VariantParam4,
                    VariantParam5,
                    VariantParam6,
                    static_cast<int>(VariantParam7)};
  Cantilever bar;
  for (int i = 1; i <= 3; ++i) {
    bar.force[i - 1] = ForceFromParam(p[i], p[i + 4]);
    bar.segment[i - 1] = p[i + 3] + 60;
  }
  bar.depth = p[1] + 10;
  bar.height = p[2] + 10;
  // A square section would leave the torsion table's ratio at its first row.
  if (bar.height == bar.depth) bar.height = bar.depth + 1;

  const double b = bar.depth * 0.01, h = bar.height * 0.01;
  const double area = b * h;
  bar.jx = b * PowerReal(h, 3) / 12;
  bar.jz = h * PowerReal(b, 3) / 12;

  double torque[3] = {};
  double arm = 0;
  for (int i = 0; i < 3; ++i) {
    const CantileverForce& f = bar.force[i];
    const double fx = f.direction == 1 ? -1000 * f.value : 0;
    const double fy = f.direction == 2 ? 1000 * f.value : 0;
    const double fz = f.direction == 3 ? -1000 * f.value : 0;
    arm += bar.segment[i] * 0.01;
    const double w = kForcePoint[f.corner - 1][0] * b, y = kForcePoint[f.corner - 1][1] * h;
    const double m1 = -fx * y + fy * arm;
    const double m2 = fx * w - fz * arm;
    for (int k = 0; k < 4; ++k) {
      const double u = kStressPoint[k][0] * b, v = kStressPoint[k][1] * h;
      bar.stress[k] += fx / area - m1 * v / bar.jx + m2 * u / bar.jz;
    }
    torque[i] = fz * y - fy * w;
  }

  // Each segment carries the torques of the forces beyond its start.
  const double t3 = torque[2], t2 = torque[1] + t3, t1 = torque[0] + t2;
  const double phi =
      t1 * bar.segment[0] * 0.01 + t2 * bar.segment[1] * 0.01 + t3 * bar.segment[2] * 0.01;

  const double longer = b > h ? b : h, shorter = b > h ? h : b;
  bar.jk = RectangleTorsionCoefficient(longer / shorter) * longer * PowerReal(shorter, 3);
  // The torques above turn the end clockwise as seen from the free end when
  // positive (the depth w runs to the back); the key's angle is positive
  // counter-clockwise, as the statement says.
  bar.twist = -phi / (bar.jk * kShearModulus);
  return bar;
}

void MechMat22Head() {
  DefinePrismBox();
  VariantBoxWidth = 200;
  TexWrite(R"(\tabcolsep=4pt )");
  OpenAnswerTable(14);
  TexWriteAns(R"(\No\ru & \mc{$ J_x$}& \mc{$ J_z $}& \mc{$ J_k $}&$\varphi$&\mc{$\sigma_A$}& )"
              R"(\mc{$\sigma_B$}& \mc{$\sigma_C$}& \mc{$\sigma_D$}\\\hline)");
  TexWriteAns(
      R"(\ru &\multicolumn{3}{|c|}{см$^4$}& рад$\cdot10^3$&\multicolumn{4}{c|}{МПа} \\\hline)");
  TexWriteLn(
      R"(На консольно закрепленный брус действуют три силы, параллельные его ребрам. )"
      R"(Найти моменты инерции сечения $J_x$, $J_z$ (относительно его горизонтальной и )"
      R"(вертикальной центральных осей) и $J_k$ (при кручении), нормальные напряжения в точках )"
      R"($A$, $B$, $C$ и $D$ заделки бруса и угол $\varphi$ осевого )"
      R"(поворота концевого сечения бруса.  Размеры даны в сантиметрах.  Нормальные напряжения )"
      R"(положительны при растяжении, угол $\varphi$ --- при повороте концевого сечения против )"
      R"(хода часовой стрелки, если смотреть со свободного конца бруса.  )"
      R"(Модуль сдвига $G=0.8\cdot 10^5$~МПа. )");
  // The table the key interpolates in, printed from itself.
  std::string ratios, betas;
  for (int k = 0; k < 8; ++k) {
    ratios += (k ? ", " : "") + FmtReal(kTorsionTable[k][0]);
    betas += (k ? ", " : "") + Str(kTorsionTable[k][1], 1, 3);
  }
  TexWriteLn(R"($J_k=\beta h b^3$, $h$ --- большая сторона сечения, $\beta$ --- линейной )"
             R"(интерполяцией по таблице: $h/b$ = )" + ratios + R"(; $\beta$ = )" + betas +
             R"(.\\ \noindent)");
}

void MechMat22Variant() {
  const Cantilever bar = CantileverFromParams();
  SetSectionPoints();

  // Tall enough for the forces above the bar and their labels, which would
  // otherwise reach the task header.
  BeginPicture(100, 92, -20, -30);
  PutNumber(-20, 4, bar.height);
  PutNumber(3, 37, bar.depth);
  for (int i = 1; i <= 3; ++i) PutNumber(56 * i - 28, -24, bar.segment[i - 1]);
  PutBox("Prizma", 0, 0);
  TexWrite(R"({\thicklines\Red{)");
  for (int i = 1; i <= 3; ++i) DrawForce(i, bar.force[i - 1]);
  TexWrite("}}");
  EndPicture();

  TexWriteLnAns(Str(FirstVariantNo + VariantIndex - 1, 3) + "&" + Str(bar.jx * 1e8, 6, 1) + "&" +
                Str(bar.jz * 1e8, 6, 1) + " & " + Str(bar.jk * 1e8, 6, 1) + " & " +
                Str(bar.twist * 1000, 6, 3));
  for (double s : bar.stress) TexWriteAns(" & " + Str(s * 1e-6, 6, 3));

  TexWrite(R"(\\ )");
  for (int i = 1; i <= 2; ++i)
    TexTextNum2Ln("$P_", "=", "$~кН,", i, std::abs(bar.force[i - 1].value));
  TexTextNumLn("$P_3=", "$~кН.", std::abs(bar.force[2].value));
}
