// Chinese remainder theorem ("Дискр. матем." tab, problem 4).
#include "problems/algebra/crt_system.h"

#include <cstdlib>
#include <string>

#include "shell/error.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/writers.h"

namespace {

// Composes a system of three congruences from its own solution by the Chinese remainder formula.
// Discrete04Variant picks two distinct primes from the table, derives a third modulus from them
// and takes multipliers z from the parameters. The remainders and x both come from the same
// products M_i z_i, so no modular inverse is computed.
constexpr int kCrtModuli[8] = {0, 3, 5, 7, 11, 13, 17, 19};

int CrtModulus(int i) {
  if (i < 1 || i > 7) throw RunError("Discrete04Variant: номер модуля " + std::to_string(i));
  return kCrtModuli[i];
}

}  // namespace

void Discrete04Head() {
  VariantBoxWidth = 185;
  TexWrite("\\arraycolsep=3pt");
  OpenAnswerTable(5);
  TexWriteLnAns("\\No & $x$ & $z_i$ & $M_i$\\\\\\hline");
  TexWrite("Найти решение системы сравнений. \\\\\\noindent ");
}

void Discrete04Variant() {
  if (Level == 1) {
    // The easy level keeps to the small moduli.
    if (VariantParam1 > 3) VariantParam1 = static_cast<byte>(VariantParam1 - 3);
    // The lowered value is stored back in the shared parameter; 4 to 6 become 1 to 3.
    if (VariantParam2 > 3) VariantParam2 = static_cast<byte>(VariantParam2 - 3);
    if (VariantParam3 > 2) VariantParam3 = static_cast<byte>(VariantParam3 - 2);
  }
  const int p1 = VariantParam1, p2 = VariantParam2, p3 = VariantParam3;
  const long m1 = CrtModulus(p1);
  // Equal numbers would give equal moduli, so the second moves one on: 2 and 2 give 5 and 7. For 7
  // and 7 this asks for number 8, a RunError.
  const long m2 = CrtModulus(p1 == p2 ? p2 + 1 : p2);
  // Any of the three is coprime to both of two distinct odd primes.
  const long m3 = p3 == 1 ? std::labs(m1 - m2) : p3 == 2 ? (m1 + m2) / 2 : m1 + m2;

  long z1 = m1 - VariantParam5;
  long z2 = CrtModulus(p2) - VariantParam6;
  long z3 = CrtModulus(p3) - VariantParam7;
  // Positive multipliers keep the remainders and x from going negative.
  if (z1 <= 0) z1 = 2;
  if (z2 <= 0) z2 = 4;
  if (z3 <= 0) z3 = 6;

  const long bigM1 = m2 * m3, bigM2 = m1 * m3, bigM3 = m1 * m2, bigM = m1 * m2 * m3;
  const long moduli[3] = {m1, m2, m3};
  const long rhs[3] = {bigM1 * z1 % m1, bigM2 * z2 % m2, bigM3 * z3 % m3};
  for (int i = 0; i < 3; ++i) {
    TexTextNum2Ln("$x\\equiv ", "\\pmod{", "}$\\\\ ", rhs[i], moduli[i]);
  }

  // M_i is divisible by the other two moduli, so modulo m_i only its own term survives. Moduli 5,
  // 7, 6 with z = 2, 4, 6 give 84 + 120 + 210 = 414, so x = 204, with remainders 4, 1, 0.
  const long x = (bigM1 * z1 + bigM2 * z2 + bigM3 * z3) % bigM;
  TexTextNum3Ans("", "&$", "\\pmod{", "}$&", FirstVariantNo + VariantIndex - 1, x, bigM);
  TexTextNum3Ans("", ", ", ", ", "&", z1, z2, z3);
  TexTextNum3Ans("", ", ", ", ", "", bigM1, bigM2, bigM3);
}
