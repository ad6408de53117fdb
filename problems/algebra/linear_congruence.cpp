// Solving a linear congruence ("Дискр. матем." tab, problem 7).
#include "problems/algebra/linear_congruence.h"

#include <string>

#include "shell/error.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/writers.h"

namespace {

constexpr int kCongruencePrimes[15] = {0, 7, 11, 13, 17, 23, 29, 31, 37, 41, 43, 47, 53, 59, 61};

int CongruencePrime(int i) {
  if (i < 1 || i > 14) throw RunError("Discrete07Variant: номер простого " + std::to_string(i));
  return kCongruencePrimes[i];
}

}  // namespace

void Discrete07Head() {
  VariantBoxWidth = 185;
  TexWrite("\\arraycolsep=3pt");
  OpenAnswerTable(4);
  TexWriteLnAns("\\No & $x$ \\\\\\hline");
  TexWrite("Найти решение сравнения. \\\\\\noindent ");
}

void Discrete07Variant() {
  // Distinct table entries keep p and the modulus coprime.
  if (VariantParam6 == VariantParam1) VariantParam6 = static_cast<byte>(VariantParam1 + 1);
  const int p = CongruencePrime(VariantParam6);
  const int a = CongruencePrime(VariantParam1) * VariantParam5;
  const int x0 = VariantParam2 > p ? p - VariantParam3 : VariantParam2;
  const int b = p * x0 % a;
  // x0 a multiple of a leaves p x = 0 with the answer 0: nothing to solve.
  if (b == 0) DrawRejected = true;
  TexTextNum3Ln("$", "x\\equiv ", "\\pmod{", "}$\\\\ ", p, b, a);
  // The residue answers: the solution is unique modulo a, and x0 may exceed a.
  TexTextNum2LnAns("", "&", " ", FirstVariantNo + VariantIndex - 1, x0 % a);
}
