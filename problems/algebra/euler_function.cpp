// Euler's function ("Дискр. матем." tab, problem 15).
#include "problems/algebra/euler_function.h"

#include <string>

#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/writers.h"

namespace {

/// p^e in integers.
long IntPower(long p, int e) {
  long r = 1;
  for (int k = 0; k < e; ++k) r *= p;
  return r;
}

/// φ(p^e) for a prime p: p^(e-1)·(p - 1), and 1 for e = 0.
long EulerOfPrimePower(long p, int e) { return e <= 0 ? 1 : IntPower(p, e - 1) * (p - 1); }

struct ExtraFactor {
  long q, phi;
};

/// A small k gets a prime, k = 1 a product of two primes, chosen by P7.
ExtraFactor ChooseExtraFactor(long k, int p7) {
  static const ExtraFactor kPrimes[] = {{11, 10}, {13, 12}, {17, 16}, {19, 18}};
  static const ExtraFactor kProducts[] = {{143, 120}, {187, 160}, {209, 180}, {253, 220}};
  if (p7 < 1 || p7 > 4) return {1, 1};
  if (k == 1) return kProducts[p7 - 1];
  if (k < 10) return kPrimes[p7 - 1];
  return {1, 1};
}

}  // namespace

void Discrete15Head() {
  VariantBoxWidth = 200;
  OpenAnswerTable(3);
  TexWriteLnAns(NamedAssignmentsMode ? "\\No & $\\varphi$ & \\\\\\hline"
                                     : "\\No & $\\varphi$   \\\\\\hline");
  TexWrite("Найти значение функции Эйлера.\\\\\\noindent ");
}

void Discrete15Variant() {
  const int e[4] = {VariantParam1 - 1, VariantParam2 - 1, VariantParam3 - 1, VariantParam4 - 1};
  const long primes[4] = {2, 3, 5, 7};
  long k = 1, phiK = 1;
  for (int i = 0; i < 4; ++i) {
    k *= IntPower(primes[i], e[i]);
    phiK *= EulerOfPrimePower(primes[i], e[i]);
  }
  const ExtraFactor extra = ChooseExtraFactor(k, VariantParam7);
  const long n = k * extra.q;
  TexTextNumLn("$\\varphi(", ")$", n);
  TexWriteLnAns(std::to_string(FirstVariantNo + VariantIndex - 1));
  TexTextNumAns("&", "", phiK * extra.phi);
}
