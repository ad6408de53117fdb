/*
 * Independent helpers for small calculations and for formatting or writing text. Most return their
 * result; ToBaseDigits leaves it in the shared BaseDigits, which the next call overwrites, and the
 * two Write functions send theirs straight to the output.
 */
#include "figures/fighelpers.h"

#include <cmath>
#include <string>

#include "shell/bounded.h"
#include "shell/error.h"
#include "shell/state.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

std::int32_t Factorial(std::uint8_t n) {
  // 13! no longer fits the 32-bit result.
  if (n > 12) throw RunError("Факториал " + std::to_string(n) + "! вне 32-битного целого");
  std::int32_t f = 1;
  for (int i = 2; i <= n; ++i) f *= i;
  return f;
}

double Arrangements(std::uint8_t n, std::uint8_t k) {
  double a = 1;
  // With k = 0 the product is 1; with k = n + 1 the last factor is 0, as in 2·1·0 for (2, 3).
  for (int i = 0; i < k; ++i) a = a * (n - i);
  return a;
}

bool IsNonZero(std::uint8_t b) { return b != 0; }

bool BytesDiffer(std::uint8_t a, std::uint8_t b) { return a != b; }

void ToBaseDigits(std::uint8_t n, std::uint8_t base) {
  // Checked before the digits are cleared, so a refused base leaves BaseDigits as it was; base 0
  // would divide by zero below.
  if (base < 2) throw RunError("Разложение по основанию " + std::to_string(base) + " невозможно");
  for (int i = 1; i <= 3; ++i) BaseDigits[i] = 0;
  // Only three digits have room; higher ones are dropped.
  int rest = n;
  // For 11 in base 2 this stores 1, 1, 0 and drops the leading 1.
  for (int i = 1; i <= 3 && rest != 0; ++i) {
    BaseDigits[i] = static_cast<byte>(rest % base);
    rest /= base;
  }
}

std::string FormatCoefficient(double x) {
  if (x == 1) return " ";
  return CutChars(x < 1 ? Str(x, 3, 1) : Str(x, 3, 0), 4);
}

std::string FormatIntCoefficient(std::int32_t n) {
  if (n == 1) return " ";
  if (n == -1) return "-";
  return CutChars(Str(n, 3), 4);
}

void WriteNewCommand(std::string_view name, std::string_view body) {
  TexWriteLn("\\newcommand{\\" + std::string(name) + "}{" + std::string(body) + "}");
}

void WriteSignedNumberOT2(double v) {
  const std::string digits = FmtReal2(std::fabs(v));
  // A term that prints as 0 takes "+": "-0" would read as a signed result.
  TexWriteAns2(v >= 0 || digits == "0" ? "+" : "-");
  TexWriteAns2(digits);
}
