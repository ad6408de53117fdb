#include "tests/problems/kinematics/printed_formula.h"

#include <stdexcept>

#include "tests/problems/analysis/printed_formula.h"

PrintedFormula::PrintedFormula(std::string_view tex) : text_(tex) {
  // "\mbox{tg}" is how the laws set a function name upright; the reader knows \tg.
  for (std::size_t at = text_.find("\\mbox{"); at != std::string::npos;
       at = text_.find("\\mbox{", at)) {
    const std::size_t close = text_.find('}', at);
    if (close == std::string::npos) break;
    std::string name = text_.substr(at + 6, close - at - 6);
    while (!name.empty() && name.back() == ' ') name.pop_back();
    text_.replace(at, close + 1 - at, "\\" + name);
  }
}

double PrintedFormula::operator()(double t) const { return PrintedValue(text_, t, 't').real(); }

std::string TextBetween(std::string_view text, std::string_view open, std::string_view close,
                        std::size_t from) {
  const std::size_t a = text.find(open, from);
  if (a == std::string_view::npos) throw std::runtime_error("no \"" + std::string(open) + "\"");
  const std::size_t b = text.find(close, a + open.size());
  if (b == std::string_view::npos) throw std::runtime_error("no \"" + std::string(close) + "\"");
  return std::string(text.substr(a + open.size(), b - a - open.size()));
}
