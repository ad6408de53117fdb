// Problem 32 of the "Кинематика" tab: the acceleration a = r·√(ω⁴ + ε²) of a
// point of a body turning about z by a law with φ̇(0) = c₁ and |φ̈(0)| = K.
#include "problems/kinematics/rotating_point_acceleration.h"

#include <cmath>
#include <string>

#include "shell/error.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/fractions.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

namespace {

// f(0) = 0, f'(0) = 1, f''(0) = 0.
constexpr const char* kFText[7] = {
    "\\,\\sin(t)", "\\,t",         "\\,\\sh(t)", "\\,\\tg(t)", "\\,\\arcsin(t)", "\\,t\\,\\cos(t)",
    "\\,t\\,\\sqrt{t^2+1}"};

// g'(0) = 0, with g''(0) after each text.
struct SecondFunction {
  const char* text;
  int secondDerivative;
};
constexpr SecondFunction kG[9] = {
    {"\\,\\sqrt{t^2+1}", 1}, {"\\,\\cos(t)", -1},     {"\\,\\ch(t)", 1},
    {"\\,t^2\\,\\cos(t)", 2}, {"\\,t^2\\, e^t", 2},    {"\\,e^{(t^2)}", 2},
    {"\\,t\\,\\ln(t/2+1)", 1}, {"\\,(t+1)^t", 2},      {"\\,t^2/\\sqrt{t+1}", 2}};

// (x, y, K, c₁): (c₁⁴ + K²)(x² + y²) is a perfect square.
struct PointRecord {
  int x, y, k, c1;
};
constexpr PointRecord kRecords[28] = {
    {1, 2, 2, 1}, {3, 6, 2, 1}, {6, 7, 2, 3}, {4, 7, 2, 4}, {4, 6, 2, 6}, {1, 3, 3, 1},
    {2, 6, 3, 1}, {1, 4, 4, 1}, {1, 7, 4, 2}, {1, 5, 5, 1}, {4, 5, 5, 2}, {1, 6, 6, 1},
    {2, 3, 6, 2}, {4, 6, 6, 2}, {2, 3, 6, 3}, {4, 6, 6, 3}, {1, 7, 7, 1}, {4, 7, 7, 2},
    {4, 7, 8, 1}, {1, 2, 8, 2}, {3, 6, 8, 2}, {1, 2, 8, 4}, {2, 4, 8, 4}, {3, 6, 8, 4},
    {6, 7, 8, 6}, {1, 7, 9, 3}, {1, 4, 9, 6}, {2, 5, 10, 2}};

}  // namespace

void Kinematics32Head() {
  OpenAnswerTable(4);
  TexWriteLnAns("\\No\\ru &$a$ \\\\\\hline ");
  VariantBoxWidth = 190;
  TexWriteLn(
      " Твердое тело вращается вокруг оси $z$ по заданному закону.  Заданы координаты "
      "некоторой точки тела (в метрах). Найти ее ускорение при $t=0$.");
  CiteTextbookA(149);
}

void Kinematics32Variant() {
  const int f = VariantParam1, g = VariantParam2, record = VariantParam3;
  if (f < 1 || f > 7 || g < 1 || g > 9 || record < 1 || record > 28) {
    throw RunError("Параметры закона вращения вне границ");
  }
  const PointRecord& p = kRecords[record - 1];
  const SecondFunction& second = kG[g - 1];
  const double c1 = p.c1;
  const double c2 = std::abs(second.secondDerivative) == 2 ? p.k / 2.0 : p.k;

  TexWrite("$\\varphi=");
  WriteCoef(c1);
  TexWrite(kFText[f - 1]);
  TexWrite(" + ");
  WriteCoef(c2);
  TexWrite(second.text);
  TexWrite("$,\\\\[2pt] ");
  TexTextNum2Ln("$x=", "$, $y=", "$.\\vskip7pt ", p.x, p.y);

  // ω = c₁ and |ε| = K at t = 0.
  const double a = std::sqrt((std::pow(c1, 4) + double(p.k) * p.k) * (p.x * p.x + p.y * p.y));
  TexWriteAns(" " + std::to_string(FirstVariantNo + VariantIndex - 1) + "&" + Str(a, 8, 0));
}
