// Heteroassociative memory ("Искусственный интеллект" tab, problem 8).
#include "problems/aigraphs/heteroassociative_memory.h"

#include <string>

#include "figures/primitives.h"
#include "problems/aigraphs/pattern_boxes.h"
#include "shell/error.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

namespace {

// Shifts of the five slots by P7; nondecreasing by at most 1 a slot, so the
// slots stay distinct after the wrap.
constexpr int kShift[11][5] = {
    {0, 0, 0, 0, 0}, {0, 0, 0, 0, 1}, {0, 0, 0, 1, 1}, {0, 0, 1, 1, 1},
    {0, 1, 1, 1, 1}, {0, 1, 1, 1, 2}, {1, 1, 1, 1, 2}, {1, 1, 1, 2, 2},
    {1, 1, 2, 2, 2}, {1, 2, 2, 2, 2}, {0, 2, 2, 2, 2},
};

// Maps a cell or code digit to the signed form used in the weights; any nonzero value counts as 1.
int Bipolar(int bit) { return bit != 0 ? 1 : -1; }

// Digit j (1 most significant) of the three-digit code of i.
int CodeDigit(int i, int j) { return (i >> (3 - j)) & 1; }

}  // namespace

// P1 is halved as an integer, so 4 and 5 choose the same patterns. With P1 = 4 and P7 = 6 the
// numbers before wrapping are 3, 5, 6, 7, 9. A P7 without a table row raises an error.
std::array<int, 6> HeteroPatternSlots(int p1, int p7) {
  if (p7 < 1 || p7 > 11) throw RunError("Нет строки сдвигов для P7 = " + std::to_string(p7) + ".");
  std::array<int, 6> slots{};
  for (int i = 1; i <= 5; ++i) slots[i] = WrapPatternIndex(kShift[p7 - 1][i - 1] + p1 / 2 + i);
  return slots;
}

int HeteroRecall(const std::array<int, 6>& slots) {
  int w[5][4] = {};
  for (int i = 1; i <= 4; ++i) {
    const PatternCells& cells = PatternTable(slots[i]);
    for (int k = 1; k <= 4; ++k) {
      // Hebb rule: a weight sums, over the four samples, the cell's sign times the sign of the
      // sample's number digit. Sample 3 is 011, so its targets are -1, 1, 1. Row and column 0 of w
      // stay unused.
      for (int j = 1; j <= 3; ++j) w[k][j] += Bipolar(cells[k - 1]) * Bipolar(CodeDigit(i, j));
    }
  }
  const PatternCells& y = PatternTable(slots[5]);
  int decimal = 0;
  for (int j = 1; j <= 3; ++j) {
    int r = 0;
    for (int k = 1; k <= 4; ++k) r += Bipolar(y[k - 1]) * w[k][j];
    // sgn as the statement defines it: 0 for a sum of 0.
    if (r > 0) decimal += 1 << (3 - j);
  }
  // Digits 1, 0, 1 come out as 4 + 1 = 5. The result lies in 0..7 and need not be the number of a
  // training sample.
  return decimal;
}

void AI08Head() {
  VariantBoxWidth = 190;
  // The variants place these saveboxes, so they have to be defined in the head.
  DefinePatternBoxes();
  OpenAnswerTable(10);
  TexWriteLn(
      " Даны четыре образца, закодированные 1 (закрашенный квадрат) и -1 (пустой квадрат) слева "
      "направо, сверху вниз, ассоциированные с биполярной формой  номера. ");
  TexWriteLn(
      " Найти десятичную форму ассоциации образца $y$    после первого цикла обработки данных. "
      "Использовать функцию sgn$(x)=1$, при $x>0$, sgn$(x)=0$, при $x\\le 0$.  \\\\\\noindent");
  TexWriteAns("\\No & Десятичная форма ассоциации $y$");
  EndAnswerRow();
}

// The drawing and the answer use the same slots, so the printed patterns are the ones recalled
// from.
void AI08Variant() {
  const std::array<int, 6> slots = HeteroPatternSlots(VariantParam1, VariantParam7);

  BeginPicture(220, 60, 0, 10);
  for (int i = 1; i <= 4; ++i) {
    PutPatternBox(40 * i - 40, 40, slots[i]);
    PutMathNumber("x_", 40 * i - 30, 30, i);
  }
  // The samples stand 40 apart, at 0 to 120; y stands at 180, set off by a wider gap.
  PutPatternBox(180, 40, slots[5]);
  PutMath("y", 170, 30);
  EndPicture();

  TexWriteLnAns(std::to_string(FirstVariantNo + VariantIndex - 1) + "&" +
                Str(HeteroRecall(slots), 4) + " ");
}
