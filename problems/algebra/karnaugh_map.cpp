// Four-variable normal forms and Karnaugh maps ("Логика и вероятность" tab, problems 6 and 7).
#include "problems/algebra/karnaugh_map.h"

#include <string_view>

#include "figures/primitives.h"
#include "problems/algebra/boolean_functions.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/writers.h"

namespace {

// The 25 minimal forms over slots 1..4 (written x, y, z, w here), with the
// literal order of the printed text.
constexpr std::string_view kCatalog4[25] = {
    "!x!y+wz",          "!xy+w!z",        "x!y!zw+zy",        "!xyz+w!x!z",
    "!xyz+xy!z!w",      "xy+!zx",         "!xyz+!zx",         "!xyz+x!z!w+!zxy",
    "x!y+yzw!x",        "!xyz+z!w+x!y",   "!y!z!w+!xz+!xw",   "xyz+x!y!z+!x!yzw+x!w",
    "x!z+!x!yz!w",      "!wy+wz",         "!xy!z+xyw+x!y!z",  "!xy!z+xyw+x!y!z+!x!yz!w",
    "!xy!z+xyw+x!y!z+!x!yzw", "!x",        "!yzw+x",           "!xw+xz",
    "!y!z!w+!xy!z+xyzw", "!z!w+!yw+xzw",  "xw+!x!y!z!w",      "!xy+x!yw+!xz!w",
    "x!w+y",
};

constexpr char kLetters[5] = {' ', 'x', 'y', 'z', 'w'};

// Karnaugh layout: the column of (x, y) and the row of (z, w), indexed 2a + b;
// row 1 is at the bottom.
constexpr int kColumns[4] = {1, 4, 2, 3};
// Columns run 00, 10, 11, 01 in (x, y), and rows from the bottom run 10, 11, 01, 00 in (z, w), so
// adjacent cells differ in one variable.
constexpr int kRows[4] = {4, 3, 1, 2};

// Evaluates entry number (1..25, any other is 25) with slot k bound to
// variable perm[k]; values[1..4] are x, y, z, w.
std::uint8_t LogicFunctionCatalog4(int number, const std::array<int, 5>& perm,
                                   const int (&values)[5], bool print) {
  const int entry = number >= 1 && number <= 24 ? number : 25;
  DnfSlots slots;
  for (int k = 1; k <= 4; ++k) {
    // perm and values count from 1, slots from 0. With perm (2, 3, 4, 1) the first slot takes the
    // value and the letter of y, so entry 18, "!x", stands for not y.
    slots.value[k - 1] = values[perm[k]];
    slots.letter[k - 1] = kLetters[perm[k]];
  }
  return EvaluateDnfCode(kCatalog4[entry - 1], slots, print, LogicTarget::kAnswers);
}

void DefineKarnaughBox() {
  BeginSbox("karno");
  SetLineWidth(1);
  for (int i = 0; i <= 4; ++i) {
    DrawLine(0, 10 * i, 40, 10 * i);
    DrawLine(10 * i, 0, 10 * i, 40);
  }
  PutLabel("$y$", 28, 46);
  PutLabel("$x$", 18, -8);
  PutLabel("$w$", -10, 18);
  PutLabel("$z$", 45, 8);
  struct Bracket {
    const char* opening;
    double x[4], y[4];
  } const brackets[4] = {
      {"\\speh\\Blue{", {20, 20, 40, 40}, {41, 43, 43, 41}},
      {"}\\Red{", {10, 10, 30, 30}, {-1, -3, -3, -1}},
      {"}\\Magenta{", {-1, -3, -3, -1}, {10, 10, 30, 30}},
      {"}\\OliveGreen{", {41, 43, 43, 39}, {0, 0, 20, 20}},
  };
  // Each opening string closes the colour group of the bracket before it, so the order of the
  // array matters, and the brace after the loop closes the last group.
  for (const Bracket& b : brackets) {
    TexWrite(b.opening);
    MoveTo(b.x[0], b.y[0]);
    for (int i = 1; i < 4; ++i) LineTo(b.x[i], b.y[i]);
  }
  TexWrite("}");
  EndSboxPic();
}

}  // namespace

std::array<int, 5> BuildSlotPermutation(const std::array<int, 4>& seeds) {
  std::array<int, 5> perm{};
  bool taken[5] = {};
  for (int k = 1; k <= 4; ++k) {
    // A seed indexes taken, so it must not exceed 4. At most three variables are taken here, so
    // the search from a seed in 1..4 ends: seeds 4, 4, 1, 3 give (4, 1, 2, 3).
    int v = seeds[static_cast<std::size_t>(k - 1)];
    while (taken[v]) v = v == 4 ? 1 : v + 1;
    perm[static_cast<std::size_t>(k)] = v;
    taken[v] = true;
  }
  return perm;
}

void LogicProb06Head(std::uint8_t kind) {
  if (kind == 1) {
    VariantBoxWidth = 360;
    TexWrite("Упростить совершенную дизъюнктивную нормальную форму.\\\\\\noindent");
  } else if (kind == 2) {
    VariantBoxWidth = 100;
    TexWrite("Упростить логическую функцию, заданную картой Карно.\\\\\\noindent");
  }
  OpenAnswerTable(12);
  DefineKarnaughBox();
}

void LogicProb06Variant(std::uint8_t kind) {
  const std::array<int, 5> perm =
      BuildSlotPermutation({VariantParam2, VariantParam3, VariantParam4, VariantParam5});
  TexTextNumAns("", "& $", FirstVariantNo + VariantIndex - 1);
  if (kind == 1) {
    TexWrite("\\vskip1pt $");
  } else {
    BeginPicture(60, 60, -60, -10);
  }

  int truth[16];
  int count = 0, c = 0;
  for (int x = 0; x <= 1; ++x) {
    for (int y = 0; y <= 1; ++y) {
      for (int z = 0; z <= 1; ++z) {
        for (int w = 0; w <= 1; ++w) {
          const int values[5] = {0, x, y, z, w};
          // The print argument is true only for the first cell, so the minimal form is written
          // once, while all 16 calls fill truth. Here c equals 8x + 4y + 2z + w.
          truth[c] = LogicFunctionCatalog4(VariantParam1, perm, values, c == 0) != 0 ? 1 : 0;
          ++c;
          if (truth[c - 1] == 0) continue;
          ++count;
          if (kind == 1) {
            if (count > 1) TexWrite("\\vee ");
            // values + 1 skips the unused entry 0, so that the first value meets the letter x.
            TexWrite(MintermText(values + 1, "xyzw"));
          } else {
            const int column = kColumns[2 * x + y], row = kRows[2 * z + w];
            // Cells are 10 units wide and the offsets 2 and 1 put the star inside its cell: x, y,
            // z, w = 1, 0, 0, 1 gives column 2, row 3 and a star at (12, 21).
            PutMath("*", 10 * (column - 1) + 2, 10 * (row - 1) + 1);
          }
        }
      }
    }
  }

  if (kind == 1) {
    TexWrite("$ ");
  } else {
    PutBox("karno", 0, 0);
    EndPicture();
  }
  // Ends the math begun with the row number. The loop has to come first, since its first call
  // writes the form between the two.
  TexWriteAns(" $ & ");
  for (int value : truth) TexTextNumAns(" ", " ", value);
}
