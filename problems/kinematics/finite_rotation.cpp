// Problem 31 of the "Кинематика" tab: the displacement of a point of a body
// turned about an axis through the origin, by the right-hand rule.
#include "problems/kinematics/finite_rotation.h"

#include <cmath>
#include <string>

#include "shell/error.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

namespace {

// One prepared rotation. The text fields are what the student reads and the numeric fields are
// what the answer is computed from, so both must describe the same turn: editing one without the
// other prints a problem whose answer does not fit it.
struct Rotation {
  const char* angleText;
  const char* axisText;
  // Integer components of d, not normalised; RotatePreparedPoint divides them by the length.
  // axisText must spell the same three numbers.
  int axis[3];
  // Signed values: α = -π/2 is stored as 0 and -1, which reverses the sense of the turn.
  double cosAlpha, sinAlpha;
};

// |d| is 3 or 9; rotations 4 and 6 give the half angle, so that
// cos α = 1 - 2 sin²(α/2) and sin α = 2 sin(α/2) cos(α/2).
const Rotation kRotations[6] = {
    {"$\\alpha=\\pi/2$,", "1,2,-2", {1, 2, -2}, 0, 1},
    {" $\\alpha=\\pi/2$,", "1,-2,2", {1, -2, 2}, 0, 1},
    {" $\\alpha=-\\pi/2$,", "2,1,2", {2, 1, 2}, 0, -1},
    {"$\\sin(\\alpha/2)=0.6$, $\\cos(\\alpha/2)=0.8$,\\\\[3pt]  ", "1,4,8", {1, 4, 8}, 0.28,
     0.96},
    {" $\\alpha=\\pi$,", "8,4,1", {8, 4, 1}, -1, 0},
    {"$\\sin(\\alpha/2)=0.8$, $\\cos(\\alpha/2)=-0.6$, \\\\[3pt] ", "-2,1,-2", {-2, 1, -2},
     -0.28, -0.96},
};

// Twenty points per rotation, each chosen so that |Δ| is whole.
const int kPoints[6][20][3] = {
    {{1, 12, 8}, {2, 9, 1}, {2, 10, 2}, {2, 11, 3}, {2, 12, 4}, {3, 1, 7}, {4, 3, 5},
     {5, 1, 5}, {5, 5, 3}, {6, 3, 3}, {6, 7, 1}, {7, 4, 12}, {7, 5, 1}, {8, 6, 10},
     {9, 8, 8}, {10, 2, 10}, {10, 10, 6}, {11, 4, 8}, {11, 12, 4}, {12, 6, 6}},
    {{4, 5, 3}, {5, 3, 5}, {5, 5, 1}, {6, 1, 7}, {6, 3, 3}, {6, 14, 2}, {6, 15, 9},
     {7, 1, 5}, {7, 12, 4}, {7, 13, 11}, {8, 10, 6}, {8, 11, 13}, {9, 8, 8}, {9, 9, 15},
     {10, 6, 10}, {10, 10, 2}, {11, 4, 12}, {11, 8, 4}, {12, 2, 14}, {12, 6, 6}},
    {{-4, 1, 8}, {-3, 1, 7}, {-3, 5, 5}, {-3, 6, 3}, {-2, 1, 6}, {-1, 1, 5}, {-1, 2, 9},
     {-1, 6, 7}, {-1, 7, 5}, {0, 1, 4}, {0, 2, 8}, {1, 1, 3}, {1, 2, 1}, {1, 2, 7},
     {1, 5, 1}, {1, 7, 9}, {1, 8, 1}, {1, 8, 7}, {2, 2, 6}, {2, 4, 2}},
    {{-9, -4, 2}, {-9, 4, -2}, {-5, -4, -3}, {-5, -1, 0}, {-5, 0, -5}, {-4, 0, 5},
     {-4, 4, 3}, {-3, -7, -4}, {-2, -3, 4}, {-2, 5, 0}, {-1, 4, -3}, {1, -4, 3},
     {2, -5, 0}, {2, 3, -4}, {3, 7, 4}, {4, -4, -3}, {4, 0, -5}, {5, 0, 5}, {5, 1, 0},
     {5, 4, 3}},
    {{-9, -4, -2}, {-8, -3, 4}, {-8, -2, 0}, {-8, 0, 1}, {-8, 1, -3}, {-8, 2, 2},
     {-8, 4, 3}, {-7, -4, 0}, {-6, -4, 1}, {-5, -4, 2}, {-5, 0, -5}, {-5, 0, 4},
     {-4, -5, -2}, {-4, -4, 3}, {-4, -3, -1}, {-4, -1, 0}, {-4, 0, -4}, {-4, 1, 1},
     {-4, 3, 2}, {-4, 5, 3}},
    {{12, 14, 16}, {-8, -1, -3}, {-8, 3, -1}, {-7, 1, 0}, {-6, -2, -1}, {-6, 2, 1},
     {-5, -3, -4}, {-5, 0, 2}, {-5, 5, 0}, {-4, -3, -5}, {-4, -3, 1}, {-4, 1, 3},
     {-3, -4, -2}, {-3, -1, 4}, {-3, 4, 2}, {-2, -4, -3}, {4, 8, 6}, {8, 6, 10}, {8, 7, 6},
     {8, 11, 11}},
};

}  // namespace

// Both numbers are 1-based and shifted down by one for the tables. The range check comes before
// any table access, so a bad parameter throws instead of reading past an array.
FiniteRotationResult RotatePreparedPoint(int rotation, int point) {
  if (rotation < 1 || rotation > 6 || point < 1 || point > 20) {
    throw RunError("Параметры поворота вне границ");
  }
  const Rotation& rot = kRotations[rotation - 1];
  FiniteRotationResult res;
  double n[3], a[3];
  // The formula below needs a unit vector: with the raw d the cross product would grow by |d| and
  // the axial term by |d|².
  const double norm = std::sqrt(double(rot.axis[0] * rot.axis[0] + rot.axis[1] * rot.axis[1] +
                                       rot.axis[2] * rot.axis[2]));
  for (int k = 0; k < 3; ++k) {
    res.a[k] = kPoints[rotation - 1][point - 1][k];
    a[k] = res.a[k];
    n[k] = rot.axis[k] / norm;
  }
  // A' = A cos α + (n × A) sin α + n (n·A)(1 - cos α).
  const double nxa[3] = {n[1] * a[2] - n[2] * a[1], n[2] * a[0] - n[0] * a[2],
                         n[0] * a[1] - n[1] * a[0]};
  // Signed length of A's projection on the axis, the part the turn leaves alone. For rotation 1,
  // point 1: (1 + 24 - 16)/3 = 3.
  const double na = n[0] * a[0] + n[1] * a[1] + n[2] * a[2];
  double sum = 0;
  for (int k = 0; k < 3; ++k) {
    // At α = π the sine term drops out and A' = -A + 2n(n·A). Rotation 5, point 1: n·A = -10, Δ =
    // (2/9, -8/9, 16/9), so |Δ| = 2.
    const double moved =
        a[k] * rot.cosAlpha + nxa[k] * rot.sinAlpha + n[k] * na * (1 - rot.cosAlpha);
    res.delta[k] = moved - a[k];
    sum += res.delta[k] * res.delta[k];
  }
  res.length = std::sqrt(sum);
  return res;
}

void Kinematics31Head() {
  VariantBoxWidth = 200;
  TexWriteAns("\\tabcolsep=2pt");
  // Five columns: the variant number, three components and the length. Kinematics31Variant fills
  // them in this order, so the two must change together.
  OpenAnswerTable(5);
  TexWriteLnAns(
      "\\No\\ru &\\mc{$\\Delta_x$}&\\mc{$\\Delta_y$}&\\mc{$\\Delta_z$}&\\mc{$\\Delta$} "
      "\\\\\\hline");
  TexWriteLn(
      "{\\small Твердое тело, закрепленное шарнирно в начале координат, поворачивается на угол "
      "$\\alpha$ вокруг оси, заданной вектором $\\vec d$. Найти смещение точки $A$ (м). Заданы "
      "координаты начального положения точки (м), угол или его тригонометрические "
      "функции.\\vskip2mm}\\noindent ");
  // The worked example of this rotation formula; written in tickets too.
  WriteTextbookALine(96);
}

void Kinematics31Variant() {
  const int rotation = VariantParam1, point = VariantParam2;
  // Called before kRotations is indexed below, because this call is what rejects an out-of-range
  // rotation.
  const FiniteRotationResult res = RotatePreparedPoint(rotation, point);
  const Rotation& rot = kRotations[rotation - 1];

  TexWrite(rot.angleText);
  TexWrite(std::string(" $\\vec d=(") + rot.axisText + (rotation <= 3 ? ")$," : ")$, "));
  TexTextNum3Ln(" $A(", ",", ",", ")$.", res.a[0], res.a[1], res.a[2]);
  // The zero-width rule sets the height of the line after the break. Rotations 4 and 6 already
  // break the line inside their angle text, so they take the lower rule.
  TexWrite(rotation == 4 || rotation == 6 ? "\\\\\\rule{0pt}{12pt}" : "\\\\\\rule{0pt}{31pt}");

  TexWriteAns(Str(FirstVariantNo + VariantIndex - 1, 2));
  for (double d : res.delta) TexWriteAns("&" + Str(d, 8, 3));
  // Printed without decimals because the points are chosen to give a whole length; a new point
  // that breaks this would show a rounded answer.
  TexWriteAns("&" + Str(res.length, 8, 0));
}
