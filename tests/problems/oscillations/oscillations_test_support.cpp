/*
 * Runs one problem entry through the dispatcher and returns only the text that call added, then
 * picks numbers and boxes out of such text. Both runners set the global Level, ActiveTab and
 * ProblemIndex before the call and leave them set.
 */
#include "tests/problems/oscillations/oscillations_test_support.h"

#include <cmath>
#include <cstdlib>

#include "shell/dispatch.h"
#include "shell/state.h"
#include "shell/texout/channel.h"

namespace {

// Positions are taken at construction, so create it before the entry call; earlier channel text
// then stays out of Since().
struct Marks {
  std::size_t main = TexFile.Mark(), ans = AnswersFile.Mark(), ans2 = AnswersFile2.Mark();
  OscWritten Since() const {
    return {TexFile.Text().substr(main), AnswersFile.Text().substr(ans),
            AnswersFile2.Text().substr(ans2)};
  }
};

void Enter(int tab, int index, int level) {
  Level = static_cast<byte>(level);
  ActiveTab = static_cast<byte>(tab);
  ProblemIndex = static_cast<byte>(index);
}

}  // namespace

OscWritten OscHead(int tab, int index, int level) {
  Enter(tab, index, level);
  const Marks marks;
  CallHeadEntry(static_cast<byte>(index));
  return marks.Since();
}

OscWritten OscVariant(int tab, int index, const VariantParams& p, int level, int number) {
  SetVariant(p, number);
  Enter(tab, index, level);
  const Marks marks;
  CallVariantEntry(static_cast<byte>(index));
  return marks.Since();
}

double NumberAfter(const std::string& text, const std::string& key) {
  const std::size_t at = text.find(key);
  if (at == std::string::npos) return std::nan("");
  // A key with no number after it gives 0, not NaN.
  return std::strtod(text.c_str() + at + key.size(), nullptr);
}

std::string SaveboxText(const std::string& text, const std::string& name) {
  // The closing brace keeps pruz from matching pruzV.
  const std::size_t at = text.find("\\sbox{\\" + name + "}{");
  if (at == std::string::npos) return "";
  const std::size_t end = text.find("\\end{picture}", at);
  return text.substr(at, end == std::string::npos ? std::string::npos : end - at);
}

RootPair QuadraticRoots(double a, double b, double c) {
  const double d = std::sqrt(b * b - 4 * a * c);
  // The root of larger magnitude first, the other from the product: no cancellation.
  const double big = (b + (b >= 0 ? d : -d)) / (2 * a);
  const double small = c / (a * big);
  // With negative b, big is the lower root: (1, -5, 6) gives big -3, small -2.
  return big < small ? RootPair{big, small} : RootPair{small, big};
}
