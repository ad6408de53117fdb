// A system with a one-parameter general solution ("Алгебра, геометрия" tab, problem 4).
#include "problems/algebra/general_solution_system.h"

#include <cstdlib>
#include <string>

#include "problems/algebra/linear_terms.h"
#include "problems/algebra/param_split.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/fractions.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

namespace {

/// Main, no line end: " " or "-", then |x| unless it is 1. -3 gives "-3", 1 gives " ".
void WriteSpacedLeadCoef(double x) {
  TexWrite(SpaceOrMinus(x));
  if (std::abs(x) != 1) TexNum(std::abs(x));
}

/// Component k of the general solution, v1 + v2 C, with no zero term and
/// no unit coefficient: (1, -2) gives "1-2C", (-3, 0) "-3", (0, -1) "-C",
/// (0, 0) "0".
std::string SolutionComponent(int v1, int v2) {
  std::string text = v1 != 0 ? Str(v1, 0) : "";
  if (v2 != 0) {
    if (v2 < 0 || !text.empty()) text += PlusOrMinus(v2);
    if (std::abs(v2) != 1) text += Str(std::abs(v2), 0);
    text += "C";
  }
  return text.empty() ? "0" : text;
}

}  // namespace

GeneralSolution BuildGeneralSolution(int p1, int p2, int p3, int p4, int p5) {
  const int a1 = Remainder(p1, 4) + 1, a2 = Remainder(p2, 4) + 1;
  const int a3 = Remainder(p3, 3) + 1, a4 = Remainder(p4, 3) + 1;
  int c[7] = {0, a1, a2, a3, 0, 0, 0};
  if (p2 <= 8) {
    c[4] = p5 - 1, c[5] = p5 - 2, c[6] = p5 - 3;
  } else if (p2 <= 15) {
    c[4] = 1 - a3, c[5] = 2 - a3, c[6] = 3 - a3;
  } else {
    c[4] = 2 - a4, c[5] = 1 - a4, c[6] = 3 - a4;
  }
  const int a = a1, b = a3, e = a2, f = a4;
  const int g1 = a - 1 != 0 ? a - 1 : -2;
  const int g2 = b - 2 != 0 ? b - 2 : 2;

  // A unit upper triangular block (determinant 1), mixed by adding rows:
  // row n+1-j += c[k] row n-i for i = 1..3, j = 1..i.
  GeneralSolution s;
  s.w = {{{1, g1, g2, e}, {0, 1, p5, f}, {0, 0, 1, -g1}, {0, 0, 0, 1}}};
  int k = 1;
  for (int i = 1; i <= 3; ++i) {
    for (int j = 1; j <= i; ++j, ++k) {
      auto& target = s.w[static_cast<std::size_t>(4 - j)];
      const auto& source = s.w[static_cast<std::size_t>(3 - i)];
      for (std::size_t col = 0; col < 4; ++col) target[col] += c[k] * source[col];
    }
  }
  s.v1 = {e, f - 1, -a, b};
  s.v2 = {-b, e, f - 2, f + e / 2};
  for (std::size_t r = 0; r < 4; ++r) {
    int sum1 = 0, sum2 = 0;
    for (std::size_t col = 0; col < 4; ++col) {
      sum1 += s.w[r][col] * s.v1[col];
      sum2 += s.w[r][col] * s.v2[col];
    }
    s.r1[r] = sum1;
    s.r2[r] = -sum2;
    bool nonPositive = s.r1[r] <= 0 && s.r2[r] <= 0;
    for (int v : s.w[r]) nonPositive = nonPositive && v <= 0;
    if (!nonPositive) continue;
    for (int& v : s.w[r]) v = -v;
    s.r1[r] = -s.r1[r];
    s.r2[r] = -s.r2[r];
  }
  return s;
}

void AlgGeom04Head() {
  VariantBoxWidth = 165;
  // Eight cells and, in named runs, the student's.
  OpenAnswerTable(7);
  // The right-hand sides are not zero: the space of solutions and its basis
  // are those of the homogeneous system, the general solution the system's own.
  TexWriteLn(
      "Найти размерность $d$ пространства решений соответствующей однородной системы, его "
      "базис (фундаментальную систему решений) и общее решение системы линейных уравнений.\\\\ ");
  TexWriteLnAns("   & $d$ & базис & $x_1$ & $x_2$ & $x_3$ & $x_4$ & $x_5$ ");
  EndRowCiteTextbookC(44);
}

void AlgGeom04Variant() {
  const GeneralSolution s = BuildGeneralSolution(VariantParam1, VariantParam2, VariantParam3,
                                                 VariantParam4, VariantParam5);
  TexWriteLn("\\vskip2mm ");
  for (std::size_t r = 0; r < 4; ++r) {
    TexWrite("$");
    WriteLinearTerms(s.w[r], WriteSpacedLeadCoef);
    if (s.r2[r] != 0) {
      WriteSignedCoefLn(s.r2[r]);
      TexTextNumLn("x_{", "}", 5);
    }
    TexWrite("=");
    TexNum(s.r1[r]);
    TexWriteLn(r < 3 ? ",$ \\\\ " : ".$\\vskip4mm");
  }

  // The block of x_1..x_4 has determinant 1: one free unknown, x_5 = C.
  TexWriteAns(Str(FirstVariantNo + VariantIndex - 1, 5) + " & 1 & $(");
  for (std::size_t k = 0; k < 4; ++k) TexWriteAns(Str(s.v2[k], 0) + ",");
  TexWriteAns("1)$");
  for (std::size_t k = 0; k < 4; ++k) {
    TexWriteAns(" & $" + SolutionComponent(s.v1[k], s.v2[k]) + "$");
  }
  TexWriteAns(" & $C$");
}
