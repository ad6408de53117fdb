// Keys of the extremum problem ("Анализ" tab, problem 11) checked from the
// written page alone: every printed y(x) is read back, its slope scanned for
// sign changes over the interval the statement gives it (x > 0 from the head
// unless the item prints its own), and the one extremum found there must be
// the keyed x*, with y(x*) and y''(x*) by differences of the printed
// function; y must be real on the whole interval. Fresh sets at levels 1, 5
// and 10 hold every one of the catalogue's kinds.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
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

// A printed function with the interval the student is to search.
struct Item {
  std::string y;
  double low = 0, high = INFINITY;
};

// The items of a variant box: "$  y=...$\\", an interval after ",\quad ".
std::vector<Item> Items(const std::string& box) {
  std::vector<Item> items;
  static const std::regex item(R"(\$  y=([\s\S]*?)\$\\\\)"), mbox(R"(\\mbox\{([a-z]+) ?\})");
  for (std::sregex_iterator it(box.begin(), box.end(), item), end; it != end; ++it) {
    Item i;
    i.y = std::regex_replace((*it)[1].str(), mbox, "\\$1");
    const std::size_t quad = i.y.find(",\\quad ");
    if (quad != std::string::npos) {
      const std::string interval = i.y.substr(quad + 7);
      i.y.resize(quad);
      if (interval == "x>1") {
        i.low = 1;
      } else if (interval == "0<x<\\pi/2") {
        i.high = std::numbers::pi / 2;
      } else {
        ADD_FAILURE() << "an interval the test cannot read: " << interval;
      }
    }
    items.push_back(i);
  }
  return items;
}

// y is read once and evaluated at every point of a scan.
std::complex<double> Y(const ParsedFormula& y, double x) { return y.Value(x); }

double Slope(const ParsedFormula& y, double x) {
  const double h = 1e-6 * std::max(1.0, x);
  return (Y(y, x + h).real() - Y(y, x - h).real()) / (2 * h);
}

double Curvature(const ParsedFormula& y, double x) {
  const double h = 1e-3 * std::max(1.0, x);
  const auto f = [&](double t) { return Y(y, x + t * h).real(); };
  return (16 * (f(1) + f(-1)) - (f(2) + f(-2)) - 30 * f(0)) / (12 * h * h);
}

// The points on (low, high) where the printed y' changes sign, each refined
// by bisection; a stretch where y is not real is reported. An unbounded
// interval is scanned to 200, past every keyed x* (e^4 the largest).
std::vector<double> Extrema(const Item& item) {
  const ParsedFormula y(item.y);
  const double low = item.low, high = std::isinf(item.high) ? 200 : item.high;
  std::vector<double> found;
  const int steps = 3000;
  double before = NAN, at_before = NAN;
  for (int i = 1; i < steps; ++i) {
    // Denser near the lower end, where most extrema lie.
    const double t = double(i) / steps, x = low + (high - low) * t * t;
    const std::complex<double> value = Y(y, x);
    if (std::isfinite(value.real()) &&
        std::fabs(value.imag()) > 1e-9 * std::max(1.0, std::fabs(value.real()))) {
      ADD_FAILURE() << "y is not real at x = " << x << ": " << item.y;
      return found;
    }
    const double slope = Slope(y, x);
    if (!std::isfinite(slope)) continue;  // past the doubles' range
    if (!std::isnan(before) && (slope > 0) != (before > 0)) {
      double lo = at_before, hi = x;
      for (int k = 0; k < 60; ++k) {
        const double mid = (lo + hi) / 2;
        ((Slope(y, mid) > 0) == (before > 0) ? lo : hi) = mid;
      }
      found.push_back((lo + hi) / 2);
    }
    before = slope;
    at_before = x;
  }
  return found;
}

void ExpectKeyed(const std::string& cell, double value, double relative, const std::string& what,
                 const std::string& y) {
  const PrintedCell keyed = ReadPrintedCell(cell);
  ASSERT_TRUE(keyed.found) << what << ": no number in " << cell << "\n  y = " << y;
  EXPECT_NEAR(keyed.value, value, keyed.half + relative * std::max(1.0, std::fabs(value)))
      << what << ", keyed " << cell << "\n  y = " << y;
}

class ExtremumPageTest : public StateTest {};

TEST_F(ExtremumPageTest, TheKeyedExtremumIsTheOneOnTheStatedInterval) {
  TempDir dir;
  int kindsOfInterval[3] = {0, 0, 0};
  for (const auto& [level, seed] : {std::pair{1, 13111u}, {5, 13115u}, {10, 13120u}}) {
    SCOPED_TRACE("level " + std::to_string(level));
    const FreshSet set = ReadFreshSet(1, 11, level, seed, dir.path());
    ASSERT_NE(TexFile.Text().find("Найти экстремум $y(x)$ при $x>0$."), std::string::npos);
    ASSERT_EQ(set.rows.size(), set.boxes.size());
    for (std::size_t v = 0; v < set.boxes.size(); ++v) {
      SCOPED_TRACE("variant " + std::to_string(v + 1));
      const std::vector<Item> items = Items(set.boxes[v]);
      ASSERT_EQ(items.size(), std::size_t(level)) << set.boxes[v];
      ASSERT_EQ(set.rows[v].size(), 3 * items.size()) << "a function without its key cells";
      for (std::size_t i = 0; i < items.size(); ++i) {
        const Item& item = items[i];
        ++kindsOfInterval[item.low == 1 ? 1 : std::isinf(item.high) ? 0 : 2];
        const std::vector<double> extrema = Extrema(item);
        ASSERT_EQ(extrema.size(), 1u)
            << "y = " << item.y << " on (" << item.low << ", " << item.high
            << "): " << (extrema.empty() ? 0.0 : extrema.back()) << " the last";
        const double x = extrema[0];
        const ParsedFormula y(item.y);
        ExpectKeyed(set.rows[v][3 * i], x, 1e-7, "x*", item.y);
        ExpectKeyed(set.rows[v][3 * i + 1], Y(y, x).real(), 1e-9, "y(x*)", item.y);
        ExpectKeyed(set.rows[v][3 * i + 2], Curvature(y, x), 1e-6, "y''(x*)", item.y);
      }
    }
  }
  // Both kinds of printed interval were read, besides the head's x > 0.
  EXPECT_GT(kindsOfInterval[1], 0);
  EXPECT_GT(kindsOfInterval[2], 0);
}

}  // namespace
