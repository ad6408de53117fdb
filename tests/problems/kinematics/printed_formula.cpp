#include "tests/problems/kinematics/printed_formula.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <limits>
#include <regex>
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

double PrintedFormula::operator()(double t) const {
  // The reader works in complex numbers; a law that is not real at t (an
  // arccos or a root out of its domain) reads NaN here.
  const std::complex<double> z = PrintedValue(text_, t, 't');
  return std::abs(z.imag()) <= 1e-9 * (1 + std::abs(z.real()))
             ? z.real()
             : std::numeric_limits<double>::quiet_NaN();
}

PrintedPolarLaw ReadPolarLaw(std::string_view law) {
  const std::size_t at = law.find("\\varphi=");
  if (at == std::string_view::npos) throw std::runtime_error("no \\varphi= in the law");
  return {PrintedFormula(law.substr(0, law.rfind(',', at))), PrintedFormula(law.substr(at + 8))};
}

std::string TextBetween(std::string_view text, std::string_view open, std::string_view close,
                        std::size_t from) {
  const std::size_t a = text.find(open, from);
  if (a == std::string_view::npos) throw std::runtime_error("no \"" + std::string(open) + "\"");
  const std::size_t b = text.find(close, a + open.size());
  if (b == std::string_view::npos) throw std::runtime_error("no \"" + std::string(close) + "\"");
  return std::string(text.substr(a + open.size(), b - a - open.size()));
}

std::string TextAfterMatch(const std::string& text, const std::string& pattern) {
  std::smatch m;
  if (!std::regex_search(text, m, std::regex(pattern))) {
    ADD_FAILURE() << "nothing matches " << pattern;
    return "";
  }
  return m.suffix().str();
}
