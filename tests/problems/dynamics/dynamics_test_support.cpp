#include "tests/problems/dynamics/dynamics_test_support.h"

#include <cmath>
#include <cstdlib>

#include "shell/dispatch.h"
#include "shell/state.h"
#include "shell/texout/channel.h"

void SetDynamicsVariant(const DynParams& p, int number) {
  const int values[8] = {0, p.p1, p.p2, p.p3, p.p4, p.p5, p.p6, p.p7};
  for (int k = 1; k <= 7; ++k) VariantParamTable[1][k] = static_cast<byte>(values[k]);
  VariantParam1 = static_cast<byte>(p.p1);
  VariantParam2 = static_cast<byte>(p.p2);
  VariantParam3 = static_cast<byte>(p.p3);
  VariantParam4 = static_cast<byte>(p.p4);
  VariantParam5 = static_cast<byte>(p.p5);
  VariantParam6 = static_cast<byte>(p.p6);
  VariantParam7 = p.p7;
  VariantIndex = 1;
  FirstVariantNo = number;
}

namespace {

struct Marks {
  std::size_t main = TexFile.Mark(), ans = AnswersFile.Mark(), ans2 = AnswersFile2.Mark();
  DynWritten Since() const {
    return {TexFile.Text().substr(main), AnswersFile.Text().substr(ans),
            AnswersFile2.Text().substr(ans2)};
  }
};

}  // namespace

DynWritten DynamicsHead(int index, int level) {
  Level = static_cast<byte>(level);
  ActiveTab = 7;
  ProblemIndex = static_cast<byte>(index);
  const Marks marks;
  DynamicsDispatchHead(static_cast<byte>(index));
  return marks.Since();
}

DynWritten DynamicsVariant(int index, const DynParams& p, int level, int number) {
  SetDynamicsVariant(p, number);
  Level = static_cast<byte>(level);
  ActiveTab = 7;
  ProblemIndex = static_cast<byte>(index);
  const Marks marks;
  DynamicsDispatchVariant(static_cast<byte>(index));
  return marks.Since();
}

std::vector<double> AnswerCells(const std::string& row) {
  std::vector<double> cells;
  std::size_t at = row.find('&');
  while (at != std::string::npos) {
    const std::size_t next = row.find('&', at + 1);
    const std::string cell = row.substr(at + 1, next == std::string::npos ? std::string::npos
                                                                          : next - at - 1);
    char* end = nullptr;
    const double v = std::strtod(cell.c_str(), &end);
    bool number = end != cell.c_str();
    for (const char* c = end; number && *c; ++c) number = std::isspace(static_cast<unsigned char>(*c));
    cells.push_back(number ? v : std::nan(""));
    at = next;
  }
  return cells;
}

namespace {

// The twenty time laws ('@' is the variable), written from their texts.
struct TimeLaw {
  const char* text;
  double (*f)(double u);
};

const TimeLaw kTimeLaws[] = {
    {"0.2\\exp(@/5)$+$1", [](double u) { return 0.2 * std::exp(u / 5) + 1; }},
    {"0.1\\exp(@/6)$+$3@", [](double u) { return 0.1 * std::exp(u / 6) + 3 * u; }},
    {"0.3\\exp(@/2)+@^2", [](double u) { return 0.3 * std::exp(u / 2) + u * u; }},
    {"3\\cos(\\pi @/2)$+$4@", [](double u) { return 3 * std::cos(M_PI * u / 2) + 4 * u; }},
    {"4\\cos(\\pi @/3)$+$3@", [](double u) { return 4 * std::cos(M_PI * u / 3) + 3 * u; }},
    {"2\\cos(\\pi @/4)$+$3@^2", [](double u) { return 2 * std::cos(M_PI * u / 4) + 3 * u * u; }},
    {"2\\sin(\\pi @/3)$+$9", [](double u) { return 2 * std::sin(M_PI * u / 3) + 9; }},
    {"3\\sin(\\pi @/4)$+$@^2", [](double u) { return 3 * std::sin(M_PI * u / 4) + u * u; }},
    {"4\\sin(\\pi @/2)$+$5@", [](double u) { return 4 * std::sin(M_PI * u / 2) + 5 * u; }},
    {"2\\cos(\\pi @/5)$+$4", [](double u) { return 2 * std::cos(M_PI * u / 5) + 4; }},
    {"2\\cos^2(\\pi @/6)", [](double u) { return 2 * std::pow(std::cos(M_PI * u / 6), 2); }},
    {"\\sqrt{2@+1}", [](double u) { return std::sqrt(2 * u + 1); }},
    {"@\\exp(@/4)", [](double u) { return u * std::exp(u / 4); }},
    {"@\\sqrt{@^2+1}", [](double u) { return u * std::sqrt(u * u + 1); }},
    {"10\\sin^2(\\pi @/6)", [](double u) { return 10 * std::pow(std::sin(M_PI * u / 6), 2); }},
    {"10/(1+2@)", [](double u) { return 10 / (1 + 2 * u); }},
    {"8@/(2+3@)", [](double u) { return 8 * u / (2 + 3 * u); }},
    {"8@^2/(1+5@)", [](double u) { return 8 * u * u / (1 + 5 * u); }},
    {"7e^{2@}/(1+e^{2@})", [](double u) { return 7 * std::exp(2 * u) / (1 + std::exp(2 * u)); }},
    {"9@^2/(2+@^3)", [](double u) { return 9 * u * u / (2 + u * u * u); }},
};

}  // namespace

std::string TimeLawText(int k, char letter) {
  std::string text = kTimeLaws[k - 1].text;
  for (char& ch : text) {
    if (ch == '@') ch = letter;
  }
  return text;
}

double TimeLawValue(int k, double u) { return kTimeLaws[k - 1].f(u); }

std::string Squeezed(const std::string& s) {
  std::string out;
  for (char ch : s) {
    if (ch != ' ' && ch != '\n' && ch != '$') out += ch;
  }
  return out;
}

int TimeLawOfText(const std::string& text, char letter) {
  for (int k = 1; k <= 20; ++k) {
    if (Squeezed(TimeLawText(k, letter)) == Squeezed(text)) return k;
  }
  return 0;
}
