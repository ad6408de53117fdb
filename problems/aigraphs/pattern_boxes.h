// The 2 × 2 square patterns of the "Искусственный интеллект" tab's associative
// and Kohonen networks: their table, saveboxes and placement.
#pragma once

#include <array>

#include "shell/state.h"

/// Pattern k (1..10) as four cells, top-left, top-right, bottom-left,
/// bottom-right; 1 a coloured square, 0 an empty one.
using PatternCells = std::array<int, 4>;
/// PatternTable(1) is {1, 0, 0, 1}; PatternTable(10) is {1, 0, 0, 0}. A
/// number outside 1..10 is a RunError.
const PatternCells& PatternTable(int k);

/// The savebox name of pattern k: PatternBoxName(10) is "iink" (no "iinj").
const char* PatternBoxName(int k);

/// Sets HingeGap to 5 and defines the ten saveboxes "iina" ... "iink".
void DefinePatternBoxes();
/// "\put(13c,13r){\fcolorbox{blue}{white}{\phantom{\small e}}}" and a line
/// end; colour 1 fills "green". Column 0 is left, row 1 the top row.
void DrawPatternCell(byte column, byte row, byte colour);
/// "\put(x,y){\usebox{\iina}}" for k = 1, and so on up to 10.
void PutPatternBox(double x, double y, int k);
/// k for k < 11, else k - 10: 11 gives 1, 10 gives 10.
int WrapPatternIndex(int k);
