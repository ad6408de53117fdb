// The square training patterns of problems 8 and 9 of the "Искусственный интеллект" tab.
#include "problems/aigraphs/pattern_boxes.h"

#include <string>

#include "figures/primitives.h"
#include "shell/error.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

namespace {

// Keeps the ten patterns as data and turns each into a savebox, so that a figure refers to a
// pattern by number instead of drawing its cells again. PatternTable and PatternBoxName both go
// through Checked, which maps 1..10 to the array index and throws otherwise. DefinePatternBoxes
// must be written out before PutPatternBox is used.
constexpr PatternCells kPatterns[10] = {
    {1, 0, 0, 1}, {0, 1, 1, 0}, {1, 1, 0, 0}, {0, 0, 1, 1}, {1, 0, 1, 0},
    {0, 1, 0, 1}, {1, 1, 1, 0}, {1, 1, 0, 1}, {0, 0, 1, 0}, {1, 0, 0, 0},
};
constexpr const char* kNames[10] = {"iina", "iinb", "iinc", "iind", "iine",
                                    "iinf", "iing", "iinh", "iini", "iink"};
constexpr const char* kColours[2] = {"white", "green"};

int Checked(int k) {
  if (k < 1 || k > 10) throw RunError("Нет образца с номером " + std::to_string(k) + ".");
  return k - 1;
}

}  // namespace

const PatternCells& PatternTable(int k) { return kPatterns[Checked(k)]; }

const char* PatternBoxName(int k) { return kNames[Checked(k)]; }

void DrawPatternCell(byte column, byte row, byte colour) {
  TexWriteLn("\\put(" + FmtReal(13 * column) + "," + FmtReal(13 * row) + "){\\fcolorbox{blue}{" +
             kColours[colour != 0 ? 1 : 0] + "}{\\phantom{\\small e}}}");
}

void DefinePatternBoxes() {
  HingeGap = 5;
  for (int k = 1; k <= 10; ++k) {
    const PatternCells& cells = PatternTable(k);
    BeginSbox(PatternBoxName(k));
    // Cells are listed from the top row, but y grows upwards, so cells[0] goes to row 1.
    DrawPatternCell(0, 1, static_cast<byte>(cells[0]));
    DrawPatternCell(1, 1, static_cast<byte>(cells[1]));
    DrawPatternCell(0, 0, static_cast<byte>(cells[2]));
    DrawPatternCell(1, 0, static_cast<byte>(cells[3]));
    EndSboxPic();
  }
}

void PutPatternBox(double x, double y, int k) { PutBox(PatternBoxName(k), x, y); }

// Wraps once only: 20 gives 10, but 21 gives 11, which Checked rejects.
int WrapPatternIndex(int k) { return k < 11 ? k : k - 10; }
