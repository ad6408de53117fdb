// Classification of second-order curves ("Алгебра, геометрия" tab, problem 20).
#include "problems/algebra/conic_classification.h"

#include <algorithm>
#include <string>

#include "shell/error.h"
#include "shell/numeric.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/fractions.h"
#include "shell/texout/writers.h"

namespace {

std::array<int, 6> Reduced(std::array<int, 6> k) {
  NormalizeIntVector(k);
  return k;
}

}  // namespace

std::array<int, 6> CurveCatalogue(int c, int s, int t) {
  const int S = s * s, T = t * t;
  // Rotated canonical forms: ellipses and hyperbolas with semi-axes s and t,
  // parabolas with parameter t, and two ellipses with no real point.
  switch (c) {
    case 1:
      return Reduced({9 * S + 16 * T, 9 * T + 16 * S, 24 * (S - T), 0, 0, -25 * S * T});
    case 2:
      return Reduced({9 * T + 16 * S, 9 * S + 16 * T, 24 * (S - T), 0, 0, -25 * S * T});
    case 3:
      return Reduced({S + T, S + T, 2 * (S - T), 0, 0, -2 * S * T});
    case 4:
      return Reduced({3 * T + S, 3 * S + T, 2 * (T - S), 0, 0, -4 * S * T});
    case 5:
      return Reduced({T + 3 * S, S + 3 * T, 2 * (S - T), 0, 0, -4 * S * T});
    case 6:
      return Reduced({16 * T - 9 * S, 9 * T - 16 * S, -24 * (S + T), 0, 0, -25 * S * T});
    case 7:
      return Reduced({9 * T - 16 * S, 16 * T - 9 * S, -24 * (S + T), 0, 0, -25 * S * T});
    case 8:
      return Reduced({T - S, T - S, -2 * (S + T), 0, 0, -2 * S * T});
    case 9:
      return Reduced({3 * T - S, T - 3 * S, -2 * (S + T), 0, 0, -4 * S * T});
    case 10:
      return Reduced({T - 3 * S, 3 * T - S, -2 * (S + T), 0, 0, -4 * S * T});
    case 11:
      return Reduced({9, 16, 24, -40 * t - 30 * s, 30 * t - 40 * s, 0});
    case 12:
      return Reduced({16, 9, 24, -40 * s - 30 * t, 40 * t - 30 * s, 0});
    case 13:
      return Reduced({1, 1, 2, -2 * (s + t), 2 * (t - s), 0});
    case 14:
      return Reduced({1, 1, -2, 2 * (t - s), 2 * (s + t), 0});
    case 15:
      return Reduced({9 * S + 16 * T, 9 * T + 16 * S, 24 * (S - T), 0, 0, 25 * S * T});
    case 16:
      return Reduced({9 * T + 16 * S, 9 * S + 16 * T, 24 * (S - T), 0, 0, 25 * S * T});
    default:
      throw RunError("Исправить данные: нет кривой номер " + std::to_string(c));
  }
}

void AlgGeom20Head() {
  VariantBoxWidth = 200;
  OpenAnswerTable(7);
  TexWriteLnAns(" &Кривая&\\mc{$a$}&\\mc{$b$}&\\mc{$p$}\\\\\\hline ");
  // Either semi-axis of an ellipse may be turned onto the x axis: the key's
  // order is the one the statement names.
  TexWriteLn(
      "Привести уравнение кривой к каноническому виду. В ответе у эллипса $a\\ge b$, у гиперболы "
      "$a$~--- действительная полуось.\\\\\\noindent");
}

void AlgGeom20Variant() {
  const int c = VariantParam1, s = VariantParam2;
  const int t = VariantParam3 == s ? VariantParam3 + 1 : VariantParam3;
  const std::array<int, 6> k = CurveCatalogue(c, s, t);
  const bool root3 = c == 4 || c == 5 || c == 9 || c == 10, root2 = c == 13 || c == 14;

  TexWrite("$$");
  // Without an x^2 term the equation opens with y^2, with no "+"; no curve
  // lacks both.
  bool leading = true;
  WriteNextTerm(k[0], "x^2", leading);
  WriteNextTerm(k[1], "y^2", leading);
  WriteTerm(k[2], root3 ? "\\sqrt{3} xy" : "xy");
  WriteTerm(k[3], root2 ? "\\sqrt{2}x" : "x");
  WriteTerm(k[4], root2 ? "\\sqrt{2}y" : "y");
  // No case reduces the constant to 1, which this would write as a bare sign.
  WriteTerm(k[5], "");
  TexWrite("=0$$");

  TexTextNumAns("", "&", FirstVariantNo + VariantIndex - 1);
  if (c <= 5) {
    TexWriteAns("Эллипс   &");
    TexTextNum2LnAns("", "&", "& - ", std::max(s, t), std::min(s, t));
  } else if (c <= 10) {
    TexWriteAns("Гипербола&");
    TexTextNum2LnAns("", "&", "& -", s, t);
  } else if (c <= 14) {
    TexWriteAns("Парабола &");
    TexTextNumAns(" - & - &", "", t);
  } else {
    TexWriteAns("$\\emptyset$ & - & - & - ");
  }
}
