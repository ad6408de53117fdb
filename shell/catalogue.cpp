/*
 * Answers lookups by tab number from constant tables whose slot 0 is blank, so tabs 1..11 index
 * them without a shift. Caption, code and letter lookups check the range first and return
 * references to strings that live as long as the program.
 */
#include "shell/catalogue.h"

// Placeholder data until the full catalogue lands.
namespace {
// Needs static lifetime because lookups return it by reference; a temporary would dangle.
const std::string kEmpty;
const std::array<std::string, 12> kCaptions = {"",        "Анализ",  "Механика материалов",
                                               "Алгебра, геометрия", "Дискр. матем.", "Статика",
                                               "Кинематика", "Динамика", "Искусственный интеллект",
                                               "Логика и вероятность", "Графы", "Колебания"};
const std::array<std::string, 12> kCodes = {"",   " A", " M", " V", "Dm", "S-",
                                            "K-", "D-", "i-", "L-", "G-", "Vb"};
const std::array<std::string, 12> kLetters = {"", "a", "m", "g", "c", "s", "k",
                                              "d", "b", "L", "r", "v"};
// A local std::array of bytes starts uninitialized; fill sets all 7 * 41 = 287.
BoundTable Ones() {
  BoundTable t;
  t.fill(1);
  return t;
}
}  // namespace

const std::string& TabCaption(int tab) { return tab >= 1 && tab <= 11 ? kCaptions[tab] : kEmpty; }
const std::string& TabCodeTable(int tab) { return tab >= 1 && tab <= 11 ? kCodes[tab] : kEmpty; }
const std::string& TabLetterTable(int tab) {
  return tab >= 1 && tab <= 11 ? kLetters[tab] : kEmpty;
}
int TitleCount(int) { return 0; }
const std::string& ProblemTitle(int, int) { return kEmpty; }
const BoundTable& ParamRangeTable(int) {
  // Built once, on the first call, and shared by all tabs.
  static const BoundTable ones = Ones();
  return ones;
}
