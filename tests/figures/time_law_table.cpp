/*
 * Keeps a second, hand-written copy of the time laws, so that a test can compare the program's
 * texts and values with something it did not compute itself. Both functions read the one constant
 * table by law number. TimeLawText works on its own copy of the string, so the table keeps the
 * letter t.
 */
#include "tests/figures/time_law_table.h"

#include <cctype>
#include <cmath>
#include <numbers>

namespace {

constexpr double kPi = std::numbers::pi;

// Row 0 is a filler that lets the law number serve as the index; its function is null and must not
// be called.
const WrittenTimeLaw kLaws[21] = {
    {"", nullptr},
    {"0.2\\exp(t/5)+1", [](double s) { return 0.2 * std::exp(s / 5) + 1; }},
    {"0.1\\exp(t/6)+3t", [](double s) { return 0.1 * std::exp(s / 6) + 3 * s; }},
    {"0.3\\exp(t/2)+t^2", [](double s) { return 0.3 * std::exp(s / 2) + s * s; }},
    {"3\\cos(\\pi t/2)+4t", [](double s) { return 3 * std::cos(kPi * s / 2) + 4 * s; }},
    {"4\\cos(\\pi t/3)+3t", [](double s) { return 4 * std::cos(kPi * s / 3) + 3 * s; }},
    {"2\\cos(\\pi t/4)+3t^2", [](double s) { return 2 * std::cos(kPi * s / 4) + 3 * s * s; }},
    {"2\\sin(\\pi t/3)+9", [](double s) { return 2 * std::sin(kPi * s / 3) + 9; }},
    {"3\\sin(\\pi t/4)+t^2", [](double s) { return 3 * std::sin(kPi * s / 4) + s * s; }},
    {"4\\sin(\\pi t/2)+5t", [](double s) { return 4 * std::sin(kPi * s / 2) + 5 * s; }},
    {"2\\cos(\\pi t/5)+4", [](double s) { return 2 * std::cos(kPi * s / 5) + 4; }},
    {"2\\cos^2(\\pi t/6)", [](double s) { return 2 * std::pow(std::cos(kPi * s / 6), 2); }},
    {"\\sqrt{2t+1}", [](double s) { return std::sqrt(2 * s + 1); }},
    {"t\\exp(t/4)", [](double s) { return s * std::exp(s / 4); }},
    {"t\\sqrt{t^2+1}", [](double s) { return s * std::sqrt(s * s + 1); }},
    {"10\\sin^2(\\pi t/6)", [](double s) { return 10 * std::pow(std::sin(kPi * s / 6), 2); }},
    {"10/(1+2t)", [](double s) { return 10 / (1 + 2 * s); }},
    {"8t/(2+3t)", [](double s) { return 8 * s / (2 + 3 * s); }},
    {"8t^2/(1+5t)", [](double s) { return 8 * s * s / (1 + 5 * s); }},
    {"7e^{2t}/(1+e^{2t})", [](double s) { return 7 * std::exp(2 * s) / (1 + std::exp(2 * s)); }},
    {"9t^2/(2+t^3)", [](double s) { return 9 * s * s / (2 + s * s * s); }},
};

}  // namespace

// The index is not checked, so k must lie in 0..20.
const WrittenTimeLaw& TimeLawWritten(int k) { return kLaws[k]; }

std::string TimeLawText(int k, char letter) {
  std::string text = kLaws[k].text;
  // Without this flag the t of \sqrt would be replaced too: law 12 in x has to give \sqrt{2x+1}.
  // The first character that is not a letter ends the name.
  bool command = false;  // inside a command name such as \sqrt
  for (char& ch : text) {
    if (ch == '\\') {
      command = true;
    } else if (!std::isalpha(static_cast<unsigned char>(ch))) {
      command = false;
    } else if (!command && ch == 't') {
      ch = letter;
    }
  }
  return text;
}
