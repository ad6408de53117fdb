// Zhegalkin polynomial by the Möbius transform ("Логика и вероятность" tab, problem 4).
#include "problems/algebra/zhegalkin_polynomial.h"

#include <string_view>

#include "figures/fighelpers.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/writers.h"

namespace {

// Formulas 3..41 are disjunctive forms (33..35 alike, 36..38 alike).
constexpr std::string_view kDisjunctive[42] = {
    "",           "",           "",          "xz+y",      "zy+x",          "!xy+z",
    "!xz+y",      "!zy+x",      "x!y+z",     "x!z+y",     "z!y+x",         "xy+!z",
    "xz+!y",      "zy+!x",      "!x!y+z",    "!x!z+y",    "!z!y+x",        "!xy+!z",
    "!xz+!y",     "!zy+!x",     "xz+y!z",    "xz+!y!z",   "x!z+yz",        "!xz+y!z",
    "xy+!y!z",    "x+y+z",      "!x+y+z",    "x+!y+z",    "x+y+!z",        "!x+!y+z",
    "!x+y+!z",    "xy+xz+!xyz", "xy+xz+!xy!z", "!xy+xz+!x!y!z", "!xy+xz+!x!y!z",
    "!xy+xz+!x!y!z", "x!y+xz+!x!y!z", "x!y+xz+!x!y!z", "x!y+xz+!x!y!z", "!x!y+xz+!x!y!z",
    "x!y+!xz+!x!y!z", "xy+!x!y+!yz",
};

// Monomials 0..7: 1, x, y, z, xy, xz, yz, xyz.
const char* const kMonomials[8] = {"1", "x", "y", "z", "xy", "xz", "yz", "xyz"};

// The truth vector of the last variant, f[4x + 2y + z].
std::uint8_t gTruth[8];

}  // namespace

// Returns the value of formula `number` at the point in the context. Printing is a side effect
// switched by context.print and does not change the value, so a caller can print once and evaluate
// many times.
std::uint8_t LogicFunctionCatalog4Z(int number, const LogicContext& context) {
  const int x = context.x, y = context.y, z = context.z;
  auto write = [&](std::string_view s) {
    if (context.print) WriteLogicText(context.target, s);
  };
  if (number == 1) {
    write("x");
    write("z");
    write(" | ");
    write("\\bar y");
    // The stroke is "not both": the value is 0 only where xz = 1 and y = 0, at the point 101.
    return static_cast<std::uint8_t>(1 - x * z * (1 - y));
  }
  if (number == 2) {
    write("x");
    write("\\downarrow ");
    write("y");
    write("z");
    write("\\bar x");
    // The arrow is "neither": the value is 1 only where x = 0 and yz = 0, at 000, 001 and 010.
    return static_cast<std::uint8_t>(x == 1 || y * z * (1 - x) == 1 ? 0 : 1);
  }
  // Numbers outside 3..40 that reach this line, 0 included, take the last formula.
  const int entry = number >= 3 && number <= 40 ? number : 41;
  DnfSlots slots;
  // The slots have to be in the order x, y, z, so that each letter of the formula reads its own
  // value.
  slots.value[0] = x;
  slots.value[1] = y;
  slots.value[2] = z;
  return EvaluateDnfCode(kDisjunctive[entry], slots, context.print, context.target);
}

void LogicProb04Head() {
  VariantBoxWidth = 180;
  TexWrite("Записать в виде полинома Жегалкина логическую функцию.\\\\\\noindent");
  OpenAnswerTable(9);
  TexWriteAns(" \\No & $f$ при $xyz=000\\ldots111$ & Полином \\\\\\hline");
}

void LogicProb04Variant() {
  TexWrite("\\vskip3mm");
  int c = 0;
  for (int x = 0; x <= 1; ++x) {
    for (int y = 0; y <= 1; ++y) {
      for (int z = 0; z <= 1; ++z) {
        // The formula is printed at the first point only; the other seven calls just evaluate. c -
        // 1 equals 4x + 2y + z, the index in gTruth.
        const bool print = ++c == 1;
        if (print) TexWrite("$");
        const LogicContext context{x, y, z, print, LogicTarget::kMain};
        gTruth[c - 1] = LogicFunctionCatalog4Z(VariantParam1, context) != 0 ? 1 : 0;
        if (print) TexWrite("$ ");
      }
    }
  }
  TexWrite("\\vskip3mm");

  TexTextNumAns("", "&", FirstVariantNo + VariantIndex - 1);
  for (int i = 0; i < 8; ++i) TexTextNumAns("", i < 7 ? ", " : " & ", gTruth[i]);

  // The Möbius transform over GF(2), monomial by monomial.
  const std::uint8_t* f = gTruth;
  // Each coefficient is the XOR of f over the points whose ones lie within the monomial. Formula 1
  // has f = 1 except f[5], so a[0], a[5] and a[7] are 1 and the polynomial is xyz + xz + 1 modulo
  // 2.
  std::uint8_t a[8];
  a[0] = f[0];
  a[1] = BytesDiffer(f[0], f[4]);
  a[2] = BytesDiffer(f[0], f[2]);
  a[3] = BytesDiffer(f[0], f[1]);
  // Reuses a[1] and a[2]: f[0] enters three times and remains once, leaving f[0], f[4], f[2] and
  // f[6]. The single-letter coefficients therefore have to be computed first.
  a[4] = BytesDiffer(BytesDiffer(f[0], a[1]), BytesDiffer(a[2], f[6]));
  a[5] = BytesDiffer(BytesDiffer(f[0], a[1]), BytesDiffer(a[3], f[5]));
  a[6] = BytesDiffer(BytesDiffer(f[0], a[2]), BytesDiffer(a[3], f[3]));
  std::uint8_t all = 0;
  for (int i = 0; i < 8; ++i) all = BytesDiffer(all, f[i]);
  a[7] = all;

  TexWriteAns("$");
  bool first = true;
  // Goes from the highest monomial down, so the constant 1 comes last; `first` keeps the sign from
  // appearing before the leading term.
  for (int m = 7; m >= 0; --m) {
    if (!IsNonZero(a[m])) continue;
    if (!first) TexWriteAns("\\oplus ");
    TexWriteAns(kMonomials[m]);
    first = false;
  }
  TexWriteAns("$");
}
