// Cayley table of a structure on pairs ("Дискр. матем." tab, problem 3).
#include "problems/algebra/cayley_table.h"

#include <cstdlib>
#include <string>

#include "shell/state.h"
#include "shell/texout/writers.h"

namespace {

/// The pairs x_0..x_3 as (first, second) components, indexed 1..4.
constexpr int kCayleyPairs[5][2] = {{0, 0}, {0, 0}, {0, 1}, {1, 0}, {1, 1}};

const char* const kCayleyRuleTexts[15] = {
    "",
    "a_1b_2",
    "a_2b_1",
    "|a_1-b_2|",
    "|a_2-b_1|",
    "|a_1a_2-b_1b_2|",
    "|a_2b_1-a_1b_2|",
    "|a_1b_1-a_2b_2|",
    "|a_1b_1-b_2|",
    "|a_2b_2-b_1|",
    "|a_1b_1-a_2|",
    "|a_2b_2-a_1|",
    "|a_2-1|b_2",
    "|a_1-1|b_1",
    "|a_1-1|b_2",
};

/// Rule k applied to the pairs number i and j; any k outside 1..13 is rule 14.
int CayleyRuleValue(int i, int j, int k) {
  const int a1 = kCayleyPairs[i][0], a2 = kCayleyPairs[i][1];
  const int b1 = kCayleyPairs[j][0], b2 = kCayleyPairs[j][1];
  switch (k) {
    case 1:
      return a1 * b2;
    case 2:
      return a2 * b1;
    case 3:
      return std::abs(a1 - b2);
    case 4:
      return std::abs(a2 - b1);
    case 5:
      return std::abs(a1 * a2 - b1 * b2);
    case 6:
      return std::abs(a2 * b1 - a1 * b2);
    case 7:
      return std::abs(a1 * b1 - a2 * b2);
    case 8:
      return std::abs(a1 * b1 - b2);
    case 9:
      return std::abs(a2 * b2 - b1);
    case 10:
      return std::abs(a1 * b1 - a2);
    case 11:
      return std::abs(a2 * b2 - a1);
    case 12:
      return std::abs(a2 - 1) * b2;
    case 13:
      return std::abs(a1 - 1) * b1;
    default:
      return std::abs(a1 - 1) * b2;
  }
}

/// The printed text of rule k (rule 14 for any k outside 1..13).
const char* RuleText(int k) { return kCayleyRuleTexts[k >= 1 && k <= 13 ? k : 14]; }

struct Rules {
  int k1, k2;
};

/// The second rule differs from the first unless the step past 11 wraps it to 1.
Rules ChooseRules() {
  const int k1 = VariantParam1;
  int k2 = VariantParam2;
  if (k2 == k1) ++k2;
  if (k2 > 11) k2 = 1;
  return {k1, k2};
}

void WriteCayleyCell(const Rules& rules, int i, int j) {
  static const char* const kNames[] = {"$x_0$", "$x_1$", "$x_2$", "$x_3$"};
  const int c = CayleyRuleValue(i, j, rules.k1);
  const int d = CayleyRuleValue(i, j, rules.k2);
  TexWriteAns(kNames[2 * c + d]);
}

}  // namespace

void Discrete03Head() {
  VariantBoxWidth = 130;
  TexWriteLn(
      "Составить таблицу Кэли структуры $(X,*)$, заданной на множестве пар $x_0=(0,0)$, "
      "$x_1=(0,1)$, $x_2=(1,0)$, $x_3=(1,1)$.");
  TexWriteLn(
      TicketMode
          ? " Указано правило для умножения пар $a=(a_1,a_2)$ и $b=(b_1,b_2)$:\\ \\ \\  "
          : " Указано правило для умножения пар $a=(a_1,a_2)$ и $b=(b_1,b_2)$.\\\\\\noindent ");
}

void Discrete03Variant() {
  const Rules rules = ChooseRules();
  TexWriteLn(" $a*b=$");
  TexWriteLn("$(");
  TexWrite(RuleText(rules.k1));
  TexWrite(", ");
  TexWrite(RuleText(rules.k2));
  TexWriteLn(")$  ");

  TexTextNumAns("\\noindent\\parbox{145pt}{\\hfill{\\bf ", ")} ",
                FirstVariantNo + VariantIndex - 1);
  // Row a, column b holds a*b; the borders name them.
  TexWriteAns("{\\tabcolsep=3pt\\begin{tabular}{c|cccc}$*$ & $x_0$ & $x_1$ & $x_2$ & $x_3$\\\\\\hline ");
  for (int i = 1; i <= 4; ++i) {
    TexWriteAns("$x_" + std::to_string(i - 1) + "$ & ");
    for (int j = 1; j <= 4; ++j) {
      WriteCayleyCell(rules, i, j);
      TexWriteAns(j < 4 ? " & " : "\\\\ ");
    }
  }
  TexWriteAns("\\end{tabular}}\\rule{0pt}{38pt}} ");
}
