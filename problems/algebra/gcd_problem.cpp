// Greatest common divisor ("Дискр. матем." tab, problem 17).
#include "problems/algebra/gcd_problem.h"

#include <string>

#include "shell/error.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/writers.h"

namespace {

// The three tables hold no prime in common (the 1 of the first is no prime).
constexpr int kGcdFactorsA[6] = {0, 2, 3, 5, 7, 1};
constexpr int kGcdFactorsB[6] = {0, 13, 17, 19, 23, 11};
constexpr int kGcdFactorsC[6] = {0, 31, 37, 41, 43, 29};

int Factor(const int (&table)[6], int i) {
  if (i < 1 || i > 5) throw RunError("Discrete17Variant: номер множителя " + std::to_string(i));
  return table[i];
}

/// Moves b off a: one step on, 6 wrapping to 1.
void MoveOff(byte a, byte& b) {
  if (a != b) return;
  b = static_cast<byte>(b + 1 == 6 ? 1 : b + 1);
}

}  // namespace

void Discrete17Head() {
  VariantBoxWidth = 185;
  TexWrite("\\arraycolsep=3pt");
  OpenAnswerTable(5);
  TexWriteLnAns("\\No & NOD$(x,y)$\\\\\\hline");
  TexWrite("Найти наибольший  общий делитель (gcd) чисел $x$  и $y$. \\\\[4mm]\\noindent ");
}

void Discrete17Variant() {
  MoveOff(VariantParam1, VariantParam4);
  MoveOff(VariantParam2, VariantParam5);
  MoveOff(VariantParam3, VariantParam6);
  const long common = VariantParam7 + 1;
  const long x = long{Factor(kGcdFactorsA, VariantParam1)} * Factor(kGcdFactorsB, VariantParam2) *
                 Factor(kGcdFactorsC, VariantParam3) * common;
  const long y = long{Factor(kGcdFactorsA, VariantParam4)} * Factor(kGcdFactorsB, VariantParam5) *
                 Factor(kGcdFactorsC, VariantParam6) * common;
  TexTextNum2Ln("$$x=", ", \\ \\ y=", "$$", x, y);
  TexTextNum2LnAns("", "&", "", FirstVariantNo + VariantIndex - 1, common);
}
