// Shared routines of the Boolean-function problems ("Логика и вероятность" tab): catalogue forms and minterms.
#include "problems/algebra/boolean_functions.h"

#include "shell/texout/writers.h"

namespace {

// The three-variable catalogue, each entry its minimal form with the literal
// order of the printed text (entry 4 is "zy", not "yz").
constexpr std::string_view kCatalog3[32] = {
    "!x!y+xz", "xy+z",    "xz+y",    "zy+x",    "!xy+z",   "!xz+y",   "!zy+x",    "x!y+z",
    "x!z+y",   "z!y+x",   "xy+!z",   "xz+!y",   "zy+!x",   "!x!y+z",  "!x!z+y",   "!z!y+x",
    "!xy+!z",  "!xz+!y",  "!zy+!x",  "xz+y!z",  "xz+!y!z", "x!z+yz",  "!xz+y!z",  "xy+!y!z",
    "x+y+z",   "!x+y+z",  "x+!y+z",  "x+y+!z",  "!x+!y+z", "!x+y+!z", "xz+xy",    "xz+!yz",
};

// Any character other than x, y or z falls into the fourth slot, so a mistyped code is not
// reported.
int SlotOf(char letter) {
  switch (letter) {
    case 'x': return 0;
    case 'y': return 1;
    case 'z': return 2;
    default: return 3;
  }
}

}  // namespace

void WriteLogicText(LogicTarget target, std::string_view s) {
  if (target == LogicTarget::kMain) {
    TexWrite(s);
  } else {
    TexWriteAns(s);
  }
}

std::string LiteralText(char letter, bool negated) {
  // The blank ends the TeX command; without it \bar and the letter would run together into another
  // command name.
  return negated ? std::string("\\bar ") + letter : std::string(1, letter);
}

// One pass, with term holding the running product and sum the finished terms. For "!x!y+xz" at x =
// 1, y = 0, z = 1 the first term is 0 * 1 = 0, the second 1, and the result 1. An empty code
// returns 1, the empty product.
std::uint8_t EvaluateDnfCode(std::string_view code, const DnfSlots& slots, bool print,
                             LogicTarget target) {
  std::uint8_t sum = 0;
  int term = 1;
  bool negated = false;
  for (char c : code) {
    if (c == '!') {
      negated = true;
    } else if (c == '+') {
      sum = static_cast<std::uint8_t>(sum + term);
      term = 1;
      if (print) WriteLogicText(target, "\\vee ");
    } else {
      const int slot = SlotOf(c);
      const int v = slots.value[slot];
      // Negation as 1 - v works only for slot values 0 and 1.
      term *= negated ? 1 - v : v;
      if (print) WriteLogicText(target, LiteralText(slots.letter[slot], negated));
      // A '!' covers just the next letter.
      negated = false;
    }
  }
  // No '+' follows the last term, so it is added here.
  return static_cast<std::uint8_t>(sum + term);
}

std::string MintermText(const int* values, std::string_view letters) {
  std::string text;
  // values must hold at least letters.size() elements.
  for (std::size_t i = 0; i < letters.size(); ++i) text += LiteralText(letters[i], values[i] == 0);
  return text;
}

std::uint8_t LogicFunctionCatalog3(int number, const LogicContext& context) {
  const int entry = number >= 1 && number <= 31 ? number : 32;
  DnfSlots slots;
  // The fourth slot keeps its 0; no catalogue entry uses it.
  slots.value[0] = context.x;
  slots.value[1] = context.y;
  slots.value[2] = context.z;
  return EvaluateDnfCode(kCatalog3[entry - 1], slots, context.print, context.target);
}
