// The Lagrange equation, acceleration of a one-degree mechanism ("Динамика"
// tab, problem 13): the head and the choice of the mechanism.
#include "problems/dynamics/lagrange_acceleration.h"

#include <numeric>
#include <string>

#include "figures/geometry.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/writers.h"

namespace {

// An exact cell: the reduced fraction, the integer, or "--" for a value
// that is known only as a real.
std::string ExactCell(const ExactValue& v) {
  if (v.den == 0) return "--";
  long long n = v.num, d = v.den;
  if (d < 0) n = -n, d = -d;
  const long long g = std::gcd(n < 0 ? -n : n, d);
  n /= g, d /= g;
  return d == 1 ? std::to_string(n) : std::to_string(n) + "/" + std::to_string(d);
}

}  // namespace

ExactValue ExactRatio(long long a, long long b) { return {a, b}; }

void WriteAccelRow(const AccelRow& row) {
  TexTextNumAns("", "&", FirstVariantNo + VariantIndex - 1);
  TexTextNumAns(ExactCell(row.eps) + "&", "&", row.epsValue);
  TexTextNumAns(ExactCell(row.q) + "&", "&", row.qValue);
  TexTextNumAns(ExactCell(row.a) + "&", "&", row.aValue);
  TexTextNumAns("", std::string(row.bForm) + "&", row.b);
  if (row.starred) {
    TexTextNumAns("", "*", row.c);
  } else {
    TexWriteAns("--");
  }
}

void Dynamics13Head() {
  VariantBoxWidth = 340;
  TexWriteLn(
      "Используя уравнение Лагранжа 2-го рода, найти ускорение указанного звена механизма: "
      "угловое --- в рад/с$^2$, линейное --- в м/с$^2$.");
  TexWriteAns(" \\ \\ \\ $$T=\\frac{\\dot q^2}{2}(A+B\\sin^2 q)$$ ");
  // Two mechanisms have T with a first power of cos q or sin q; their B
  // carries the mark of its form.
  TexWriteAns(
      " \\ \\ \\ {\\small *)$T=\\frac{\\dot q^2}{2}(A+B\\cos^2 q +C\\sin q)$; "
      "**)$T=\\frac{\\dot q^2}{2}(A+B\\cos q)$; ***)$T=\\frac{\\dot q^2}{2}(A+B\\sin q)$.}\\vskip2mm ");
  OpenAnswerTable(9);
  TexWriteLnAns(
      "\\No &\\scriptsize уск.&\\scriptsize уск.(числ) & $Q$&$Q_{\\mbox{\\tiny числ}}$&$A$ "
      "&$A_{\\mbox{\\tiny числ}}$&$B$&$C$\\\\\\hline");
}

void Dynamics13Variant() {
  BlockCentered = 1;
  ClearPoints(7);
  static void (*const kMechanisms[])() = {
      nullptr,               WriteAccelMechanism01, WriteAccelMechanism02, WriteAccelMechanism03,
      WriteAccelMechanism04, WriteAccelMechanism05, WriteAccelMechanism06, WriteAccelMechanism07,
      WriteAccelMechanism08, WriteAccelMechanism09, WriteAccelMechanism10, WriteAccelMechanism11,
      WriteAccelMechanism12, WriteAccelMechanism13, WriteAccelMechanism14, WriteAccelMechanism14,
      WriteAccelMechanism16, WriteAccelMechanism17, WriteAccelMechanism18};
  if (VariantParam1 >= 1 && VariantParam1 <= 18) kMechanisms[VariantParam1]();
  TexWrite("\\vskip4pt");
}
