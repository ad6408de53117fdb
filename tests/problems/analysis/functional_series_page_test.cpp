// Regions of convergence of the functional series ("Анализ" tab, problem 20)
// checked from the written page alone: each printed general term is read
// back and summed numerically at points inside each keyed interval, just
// outside it and at every end as the page prints it (e, fractions, roots and
// logarithms read back), over a sweep of the parameters and fresh sets at
// levels 1, 5 and 10.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "problems/analysis/functional_series.h"
#include "shell/state.h"
#include "shell/texout/channel.h"
#include "tests/problems/dynamics/tex_formula.h"
#include "tests/problems/problem_set_support.h"
#include "tests/shell/temp_dir.h"
#include "tests/test_support.h"

namespace {

struct Series {
  int from = 1;      // the first n
  std::string term;  // the general term as printed
};

struct Interval {
  double lo, hi;
  bool loIn, hiIn;
};

// Every "\sum_{n=N}^{\infty} <term>}$\vskip1pt" of a main text.
std::vector<Series> PrintedSeries(const std::string& main) {
  std::vector<Series> all;
  const std::string sum = "\\sum_{n=", top = "}^{\\infty}", end = "}$\\vskip1pt";
  for (std::size_t at = main.find(sum); at != std::string::npos; at = main.find(sum, at + 1)) {
    const std::size_t head = main.find(top, at);
    const std::size_t close = main.find(end, head);
    all.push_back({std::stoi(main.substr(at + sum.size())),
                   main.substr(head + top.size(), close - head - top.size())});
  }
  return all;
}

// Every "&$ <region> $ " cell of an answers text, in writing order.
std::vector<std::string> RegionCells(const std::string& ans) {
  std::vector<std::string> cells;
  for (std::size_t at = ans.find("&$"); at != std::string::npos; at = ans.find("&$", at + 1)) {
    const std::size_t close = ans.find(" $ ", at + 2);
    cells.push_back(ans.substr(at + 2, close - at - 2));
  }
  return cells;
}

double EndValue(std::string text) {
  std::erase_if(text, [](char c) { return c == ' ' || c == '\n' || c == '\r'; });
  if (text == "-\\infty") return -std::numeric_limits<double>::infinity();
  if (text == "\\infty") return std::numeric_limits<double>::infinity();
  return EvalTex(text, {{"e", std::exp(1.0)}});
}

// "(-\infty,3]; [4,\infty)", "(0.25,\infty)$, $(-\infty,-1)", "[0,\infty),\ x\ne...",
// "(-(e+0.1)/2,(e-0.1)/2)", "(-\infty,-\sqrt[3]{7/15})$, $(\sqrt[3]{4/15},\infty) ".
std::vector<Interval> Region(const std::string& cell) {
  std::vector<Interval> region;
  for (std::size_t i = 0; i < cell.size(); ++i) {
    if (cell[i] != '(' && cell[i] != '[') continue;
    const std::size_t comma = cell.find(',', i);
    // The closing bracket outside the end's own brackets and braces and the
    // index of \sqrt[3]{...}.
    std::size_t close = comma + 1;
    for (int depth = 0; close < cell.size(); ++close) {
      if (cell.compare(close, 6, "\\sqrt[") == 0) {
        close = cell.find(']', close);
      } else if (depth == 0 && (cell[close] == ')' || cell[close] == ']')) {
        break;
      } else if (cell[close] == '{' || cell[close] == '(') {
        ++depth;
      } else if (cell[close] == '}' || cell[close] == ')') {
        --depth;
      }
    }
    region.push_back({EndValue(cell.substr(i + 1, comma - i - 1)),
                      EndValue(cell.substr(comma + 1, close - comma - 1)), cell[i] == '[',
                      cell[close] == ']'});
    i = close;
  }
  return region;
}

bool Inside(const std::vector<Interval>& region, double x) {
  for (const Interval& r : region) {
    if ((x > r.lo || (x == r.lo && r.loIn)) && (x < r.hi || (x == r.hi && r.hiIn))) return true;
  }
  return false;
}

enum class Verdict { kConverges, kDiverges, kUndefined, kUnknown };

const char* Name(Verdict v) {
  switch (v) {
    case Verdict::kConverges: return "converges";
    case Verdict::kDiverges: return "diverges";
    case Verdict::kUndefined: return "has undefined terms";
    default: return "undecided";
  }
}

// The series of the printed term at x, by its terms: the first ones for the
// domain and a geometric rate, terms at huge n for the power of a slow decay,
// their signs for alternation.
// At an end that a double cannot hold (atEnd) the base of a power n is 1
// only up to the rounding of x:
// (1 + 1e-16)^(6n) is far from 1 past n = 1e15, so only n = 1e8 is read
// there; and the rare n where |sin 4n|^n nears 1 escape any sampling.
Verdict Classify(const Series& s, double x, bool atEnd = false) {
  if (atEnd && (s.term.find("\\sin^n(") != std::string::npos || s.term.find("\\cos^n(") != std::string::npos))
    return Verdict::kUnknown;
  const auto term = [&](double n) { return EvalTex(s.term, {{"n", n}, {"x", x}}); };
  // ln 0 is -inf, which makes such a term 0 rather than undefined.
  if (x <= 0 && s.term.find("\\ln(x)") != std::string::npos) return Verdict::kUndefined;
  // ln 0 and 1/0 give no NaN: a first term that jumps at x is undefined there.
  const double first = term(s.from), h = 1e-12 * (1 + std::fabs(x));
  bool continuous = false;
  for (double side : {x - h, x + h}) {
    const double v = EvalTex(s.term, {{"n", static_cast<double>(s.from)}, {"x", side}});
    if (std::isfinite(v) && std::fabs(v - first) <= 1e-6 * (1 + std::fabs(v))) continuous = true;
  }
  if (!continuous) return Verdict::kUndefined;
  constexpr int kLast = 130;  // n! and n^n stay finite
  std::vector<double> a;
  double previous = 0;
  for (int n = s.from; n <= kLast; ++n) {
    const double v = term(n);
    if (std::isnan(v)) {
      // Only a term computed from normal values is undefined; inf times 0
      // past an underflow is not.
      if (n == s.from || (std::fabs(previous) > 1e-280 && std::fabs(previous) < 1e280))
        return Verdict::kUndefined;
      break;
    }
    if (std::isinf(v)) return Verdict::kDiverges;
    if (v == 0 && previous != 0 && std::fabs(previous) < 1e-200) return Verdict::kConverges;
    a.push_back(v);
    previous = v;
  }
  // The largest |a_n| of a window, and where it is.
  const auto envelope = [&](int lo, int hi) {
    std::pair<double, double> m{0, lo};
    for (int n = std::max(lo, s.from); n <= hi && n - s.from < static_cast<int>(a.size()); ++n)
      if (std::fabs(a[n - s.from]) > m.first) m = {std::fabs(a[n - s.from]), n};
    return m;
  };
  if (static_cast<int>(a.size()) < kLast - s.from + 1) return Verdict::kUnknown;
  int changes = 0, zeros = 0;
  for (std::size_t i = 65 - s.from; i + 1 < a.size(); ++i) {
    if (a[i] == 0) ++zeros;
    if ((a[i] < 0) != (a[i + 1] < 0)) ++changes;
  }
  const bool sameSign = changes == 0 && zeros == 0;
  const bool alternating = changes == static_cast<int>(a.size()) - (65 - s.from) - 1;

  // ln|a_n| = c + g n - p ln n through three windows: the rate g apart from
  // a power in front (n^8 (0.98)^n still falls).
  const auto [e1, n1] = envelope(40, 60);
  const auto [e2, n2] = envelope(75, 95);
  const auto [e3, n3] = envelope(110, 130);
  const auto [e4, n4] = envelope(57, 77);
  if (e3 == 0) return e1 == 0 ? Verdict::kConverges : Verdict::kUnknown;
  const double l1 = std::log(e1), l2 = std::log(e2), l3 = std::log(e3);
  const double d1 = std::log(n2 / n1), d2 = std::log(n3 / n2);
  const double g = ((l3 - l2) * d1 - (l2 - l1) * d2) / ((n3 - n2) * d1 - (n2 - n1) * d2);
  const double pw = ((n2 - n1) * g - (l2 - l1)) / d1;
  // How far the fourth window is off the fit: the terms of sin^n(2n)/2^n
  // jump too much to tell a rate.
  const double off = std::fabs(std::log(e4) - (l1 + g * (n4 - n1) - pw * std::log(n4 / n1)));
  Verdict byRate = Verdict::kUnknown;
  if ((off < 0.3 && std::fabs(g) > 0.015) || (off < 0.05 && std::fabs(g) > 0.004))
    byRate = g > 0 ? Verdict::kDiverges : Verdict::kConverges;

  // A power n^-p at huge n, where a slow correction such as n^(-1/5) is gone
  // (the closer, the larger n); a geometric factor other than 1 has
  // overflowed or vanished there, and one that tends to 1 may round to 1:
  // where the two readings differ, nothing is told.
  Verdict byPower = Verdict::kUnknown;
  bool powerRead = false;
  for (const auto& [n, band] : {std::pair{1e60, 0.002}, {1e30, 0.002}, {1e15, 0.02}, {1e8, 0.1}}) {
    if (atEnd && n > 1e8) continue;
    double f1 = 0, f2 = 0;
    for (int j = 0; j < 9; ++j) {
      const double step = j * std::max(1.0, n * 1e-15);
      f1 = std::max(f1, std::fabs(term(n + step)));
      f2 = std::max(f2, std::fabs(term(2 * n + step)));
    }
    if (!std::isfinite(f1) || !std::isfinite(f2) || f1 < 1e-300 || f2 < 1e-300) continue;
    const double p = std::log2(f1 / f2);
    powerRead = true;
    if (p < 0.05) {
      byPower = Verdict::kDiverges;  // the terms do not fall to 0
    } else if (p > 1 + band || alternating) {
      byPower = Verdict::kConverges;
    } else if (sameSign && (p < 1 - band || band < 0.01)) {
      byPower = Verdict::kDiverges;  // no faster than 1/n
    }
    break;
  }
  if (byRate != Verdict::kUnknown && powerRead) return byRate == byPower ? byRate : Verdict::kUnknown;
  if (byRate != Verdict::kUnknown) return byRate;
  if (powerRead) return byPower;
  if (off > 0.3) return Verdict::kUnknown;
  if (pw < 0.05) return Verdict::kDiverges;
  if (pw > 1.1 || alternating) return Verdict::kConverges;
  if (sameSign && pw < 0.9) return Verdict::kDiverges;
  return Verdict::kUnknown;
}

struct Tally {
  int checked = 0, undecided = 0, ends = 0, undecidedEnds = 0;
};

// Each series of the page against its keyed region.
void CheckPage(const std::string& main, const std::string& ans, Tally& tally) {
  const std::vector<Series> series = PrintedSeries(main);
  const std::vector<std::string> cells = RegionCells(ans);
  ASSERT_EQ(series.size(), cells.size());
  for (std::size_t i = 0; i < series.size(); ++i) {
    SCOPED_TRACE("term " + series[i].term + " from n = " + std::to_string(series[i].from) +
                 ", region " + cells[i]);
    const std::vector<Interval> region = Region(cells[i]);
    ASSERT_FALSE(region.empty());
    std::vector<std::pair<double, bool>> points;  // x, and whether it is an end
    for (const Interval& r : region) {
      if (std::isfinite(r.lo) && std::isfinite(r.hi)) {
        for (double f : {0.2, 0.5, 0.8}) points.push_back({r.lo + f * (r.hi - r.lo), false});
      } else if (std::isfinite(r.lo)) {
        for (double d : {0.6, 3.0}) points.push_back({r.lo + d, false});
      } else if (std::isfinite(r.hi)) {
        for (double d : {0.6, 3.0}) points.push_back({r.hi - d, false});
      } else {
        for (double x : {-2.6, -0.3, 0.7, 3.1}) points.push_back({x, false});
      }
      for (double end : {r.lo, r.hi}) {
        if (!std::isfinite(end)) continue;
        points.push_back({end - 0.1, false});
        points.push_back({end + 0.1, false});
        points.push_back({end, true});
      }
    }
    for (const auto& [x, end] : points) {
      const bool in = Inside(region, x);
      // Integers and halves are held exactly.
      const Verdict v = Classify(series[i], x, end && 2 * x != std::round(2 * x));
      ++tally.checked;
      if (end) ++tally.ends;
      if (v == Verdict::kUnknown) {
        ++tally.undecided;
        if (end) ++tally.undecidedEnds;
        continue;
      }
      EXPECT_EQ(in, v == Verdict::kConverges)
          << "at x = " << x << (end ? " (an end)" : "") << " the key says " << (in ? "in" : "out")
          << ", the series " << Name(v);
    }
  }
}

class FunctionalSeriesPageTest : public StateTest {};

// Every kind with every value of P1..P4 (P5, the lower term's kind, walks its
// twelve values along the sweep), four series a variant.
TEST_F(FunctionalSeriesPageTest, SweepOfEveryKind) {
  Level = 4;
  TexFile.OpenMemory();
  AnswersFile.OpenMemory();
  Analysis20Head();
  Tally tally;
  int walk = 0;
  for (int p1 = 1; p1 <= 4; ++p1) {
    for (int p2 = 1; p2 <= 4; ++p2) {
      for (int p3 = 1; p3 <= 3; ++p3) {
        for (int p4 = 1; p4 <= 3; ++p4) {
          const int p5 = 1 + walk++ % 12;
          SetVariant({p1, p2, p3, p4, p5, 1, 1});
          const std::size_t mainAt = TexFile.Text().size(), ansAt = AnswersFile.Text().size();
          Analysis20Variant();
          CheckPage(TexFile.Text().substr(mainAt), AnswersFile.Text().substr(ansAt), tally);
        }
      }
    }
  }
  // The check decides most points and ends.
  EXPECT_LT(tally.undecided * 5, tally.checked) << tally.undecided << " of " << tally.checked;
  EXPECT_LT(tally.undecidedEnds * 3, tally.ends) << tally.undecidedEnds << " of " << tally.ends;
}

TEST_F(FunctionalSeriesPageTest, FreshSets) {
  TempDir dir;
  for (const auto& [level, seed] : {std::pair{1, 13001u}, {5, 13005u}, {10, 13010u}}) {
    SCOPED_TRACE("level " + std::to_string(level));
    std::filesystem::remove_all(dir.path() / "dat1");
    const WholeSet set = RunWholeSet(1, 20, level, false, dir.path(), seed);
    ASSERT_EQ(set.result.message, "");
    Tally tally;
    CheckPage(TexFile.Text(), AnswersFile.Text(), tally);
    EXPECT_GE(tally.checked, 34 * 5);
  }
}

}  // namespace
