// Keys of the "Анализ" indefinite-integral problems checked from the written
// page alone: each printed integrand and its keyed antiderivative are read
// back, and the antiderivative's slope (central differences) must give the
// integrand wherever the integrand is real, over fresh sets at levels 1, 5
// and 10. An item without a readable antiderivative is a missing key.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <regex>
#include <string>
#include <vector>

#include "shell/texout/channel.h"
#include "tests/problems/analysis/printed_formula.h"
#include "tests/problems/page_reading.h"
#include "tests/problems/problem_set_support.h"
#include "tests/shell/temp_dir.h"
#include "tests/test_support.h"

namespace {

// The integrands of a variant box, in order: the text after each "\int" up
// to its closing "}$".
std::vector<std::string> Integrands(const std::string& box) {
  std::vector<std::string> found;
  static const std::regex integral(R"(\\displaystyle\{\\int([\s\S]*?)\}\$)");
  for (std::sregex_iterator it(box.begin(), box.end(), integral), end; it != end; ++it)
    found.push_back((*it)[1]);
  return found;
}

// The keyed antiderivatives of each variant: one table per variant, one row
// per item, the formula between the row's dollars.
std::vector<std::vector<std::string>> KeyedAntiderivatives(const std::string& ans) {
  std::vector<std::vector<std::string>> tables;
  const std::string open = "\\begin{tabular}", close = "\\end{tabular}";
  for (std::size_t at = ans.find(open); at != std::string::npos; at = ans.find(open, at + 1)) {
    const std::size_t body = ans.find("\\hline", at) + 6;
    const std::string text = ans.substr(body, ans.find(close, body) - body);
    std::vector<std::string> rows;
    static const std::regex row(R"(\d+&\\rule\{0pt\}\{14pt\}\s*\$([\s\S]*?)\$\s*\\\\)");
    for (std::sregex_iterator it(text.begin(), text.end(), row), end; it != end; ++it) {
      std::string f = (*it)[1];
      static const std::regex wrapper(R"(^\s*\\displaystyle\{([\s\S]*)\}\s*$)");
      std::smatch inner;
      if (std::regex_match(f, inner, wrapper)) f = inner[1];
      rows.push_back(f);
    }
    tables.push_back(rows);
  }
  return tables;
}

bool IsRealNumber(std::complex<double> z) {
  return std::isfinite(z.real()) && std::isfinite(z.imag()) &&
         std::fabs(z.imag()) <= 1e-9 * std::max(1.0, std::fabs(z.real()));
}

// Points on both signs and several scales, none on a multiple of pi/2 nor
// on a small integer, where printed integrands have their poles; then a fine
// scan for integrands real on a short stretch only.
std::vector<double> SamplePoints() {
  std::vector<double> points = {-7.3, -2.3, -1.7, -0.9, -0.45, -0.13, -0.037, 0.041, 0.11,
                                0.29, 0.52,  0.77, 1.3,  1.9,   2.6,   3.7,    5.3,   7.9, 11.7};
  for (int k = 0; k < 800; ++k) points.push_back(-11.9 + 0.02973 * k);
  return points;
}

// A far finer scan, for the integrands the sample misses (arccos(9 ln 8x)/x
// is real on [0.1118, 0.1397] only).
std::vector<double> FinePoints() {
  std::vector<double> points;
  for (int k = 0; k < 40000; ++k) points.push_back(-11.9 + 0.000597 * k);
  return points;
}

// Compares F' with f at the points where f is real; returns how many agreed
// and reports each that did not.
int SlopesAgree(const std::string& integrand, const std::string& keyed,
                const std::vector<double>& points) {
  int agreed = 0, tried = 0;
  for (double x : points) {
    const std::complex<double> f = PrintedValue(integrand, x);
    if (!IsRealNumber(f) || std::fabs(f.real()) > 1e8) continue;
    if (++tried > 19 && agreed >= 2) break;
    const auto F = [&](double t) { return PrintedValue(keyed, x + t).real(); };
    const auto slope_at = [&](double h) { return (8 * (F(h) - F(-h)) - (F(2 * h) - F(-2 * h))) / (12 * h); };
    // The step is halved 16 times and the slope taken where three in a row
    // agree best: steep or fast-turning keys (sin(6 sh x) at x = 8) need a
    // far smaller step than gentle ones, and a key whose terms cancel
    // (x + 41/6 ln(x - 5) - 1145/2 ln(x - 13) + ...) loses digits to
    // rounding at a small one, where two noisy slopes may agree by chance.
    // A point where they never agree (a pole or a branch jump of the key
    // within the step) is no evidence either way.
    std::vector<double> slopes;
    for (double h = 1e-3 * std::max(0.05, std::fabs(x)); slopes.size() < 17; h /= 2)
      slopes.push_back(slope_at(h));
    double slope = NAN, gap = INFINITY;
    for (std::size_t k = 1; k + 1 < slopes.size(); ++k) {
      const double spread =
          std::max(std::fabs(slopes[k] - slopes[k - 1]), std::fabs(slopes[k + 1] - slopes[k]));
      if (spread < gap) gap = spread, slope = slopes[k];
    }
    if (!(gap <= 1e-7 * std::max(1.0, std::fabs(slope)))) continue;
    if (std::fabs(slope - f.real()) <= 1e-5 * std::max(1.0, std::fabs(f.real())) + 10 * gap) {
      ++agreed;
    } else {
      ADD_FAILURE() << "at x = " << x << " the keyed antiderivative's slope is " << slope
                    << ", the integrand " << f.real() << "\n  integrand: " << integrand
                    << "\n  keyed: " << keyed;
    }
  }
  return agreed;
}

// Two agreeing points at least, from the sample or else the fine scan.
int SlopesAgree(const std::string& integrand, const std::string& keyed) {
  static const std::vector<double> sample = SamplePoints(), fine = FinePoints();
  const int agreed = SlopesAgree(integrand, keyed, sample);
  return agreed >= 2 ? agreed : SlopesAgree(integrand, keyed, fine);
}

class AntiderivativeKeysTest : public StateTest {};

TEST_F(AntiderivativeKeysTest, KeyedAntiderivativesDifferentiateToTheIntegrand) {
  const int problems[] = {14, 15, 16, 21, 27};
  TempDir dir;
  for (int problem : problems) {
    for (int level : {1, 5, 10}) {
      SCOPED_TRACE("problem " + std::to_string(problem) + ", level " + std::to_string(level));
      const std::vector<std::string> boxes =
          ReadFreshSet(1, problem, level, 13000u + 20 * problem + level, dir.path()).boxes;
      const std::vector<std::vector<std::string>> keys = KeyedAntiderivatives(AnswersFile.Text());
      ASSERT_EQ(keys.size(), boxes.size());
      for (std::size_t v = 0; v < boxes.size(); ++v) {
        SCOPED_TRACE("variant " + std::to_string(v + 1));
        const std::vector<std::string> integrands = Integrands(boxes[v]);
        ASSERT_EQ(integrands.size(), keys[v].size()) << boxes[v];
        // The same integral twice in a variant asks one question twice.
        for (std::size_t i = 0; i < integrands.size(); ++i)
          EXPECT_EQ(std::count(integrands.begin(), integrands.begin() + i, integrands[i]), 0)
              << "asked again: " << integrands[i];
        for (std::size_t i = 0; i < integrands.size(); ++i) {
          SCOPED_TRACE("item " + std::to_string(i + 1) + ": " + integrands[i]);
          // Two agreeing points at least: an integrand real nowhere on the
          // points, or a key that is no formula, leaves the item unanswered.
          EXPECT_GE(SlopesAgree(integrands[i], keys[v][i]), 2) << "keyed: " << keys[v][i];
        }
      }
    }
  }
}

}  // namespace
