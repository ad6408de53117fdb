// Problem 6: the printed old law and the answer's new law, read back from the
// page, solve x'' + 2n x' + (c/m) x = 0 (old) and with the changed stiffness
// (new), by finite differences, from the same initial state; the springs and
// the change follow the series and parallel rules of the layout the picture
// draws.
#include "problems/oscillations/damped_vibration.h"

#include <cmath>
#include <cstdlib>
#include <functional>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "shell/state.h"
#include "tests/problems/oscillations/oscillations_test_support.h"

namespace {

class DampedVibrationTest : public StateTest {};

// "+3" / "-" / "" (a bare sign means 1) at the start of text; 1 when empty.
double SignedCoef(const std::string& text) {
  std::string t;
  for (char ch : text) {
    if (ch != '\n' && ch != ' ') t += ch;
  }
  if (t.empty() || t == "+") return 1;
  if (t == "-") return -1;
  return std::strtod(t.c_str(), nullptr);
}

std::string Between(const std::string& s, std::size_t from, const std::string& a,
                    const std::string& b, std::size_t* end = nullptr) {
  const std::size_t i = s.find(a, from) + a.size(), j = s.find(b, i);
  if (end) *end = j;
  return s.substr(i, j - i);
}

// A law e^{-nt}(x0 C(wt) + b S(wt)), C/S being cos/sin or ch/sh, or the
// critical e^{-nt}(x0 + b t).
struct Law {
  double n = 0, x0 = 0, w = 0, b = 0;
  int kind = 1;  // 1 cos/sin, 2 ch/sh, 3 critical
  double operator()(double t) const {
    const double e = std::exp(-n * t);
    if (kind == 3) return e * (x0 + b * t);
    if (kind == 2) return e * (x0 * std::cosh(w * t) + b * std::sinh(w * t));
    return e * (x0 * std::cos(w * t) + b * std::sin(w * t));
  }
};

// The answer's law: "& $e^{-7t}(6\cos 5.29t+3.4\sin5.29t)$" and its kin.
Law ParseAnswerLaw(const std::string& cell) {
  Law l;
  l.n = NumberAfter(cell, "e^{-");
  const std::size_t open = cell.find("t}(") + 3;
  if (cell.find("\\cos ") != std::string::npos || cell.find("\\ch ") != std::string::npos) {
    l.kind = cell.find("\\cos ") != std::string::npos ? 1 : 2;
    const std::string c = l.kind == 1 ? "\\cos " : "\\ch ";
    const std::size_t at = cell.find(c);
    l.x0 = SignedCoef(cell.substr(open, at - open));
    l.w = NumberAfter(cell, c);
    const std::size_t t = cell.find('t', at + c.size());
    const std::size_t s = cell.find(l.kind == 1 ? "\\sin" : "\\sh", t);
    l.b = SignedCoef(cell.substr(t + 1, s - t - 1));
  } else {
    l.kind = 3;
    std::size_t end = 0;
    l.x0 = std::strtod(cell.c_str() + open, nullptr);
    const std::size_t nl = cell.find('\n', open);
    end = cell.find("t)$", nl);
    l.b = SignedCoef(cell.substr(nl + 1, end - nl - 1));
  }
  return l;
}

// |x'' + 2n x' + k2 x| against the size of its terms, at t, by central differences.
double Residual(const Law& x, double n, double k2, double t) {
  const double h = 1e-4;
  const double d1 = (x(t + h) - x(t - h)) / (2 * h);
  const double d2 = (x(t + h) - 2 * x(t) + x(t - h)) / (h * h);
  return std::abs(d2 + 2 * n * d1 + k2 * x(t)) /
         (std::abs(d2) + 2 * n * std::abs(d1) + k2 * std::abs(x(t)) + 1e-12);
}

double Slope0(const Law& x) {
  const double h = 1e-6;
  return (x(h) - x(-h)) / (2 * h);
}

// Whether the picture joins the springs in series: both drawn at one height
// on the same side of the load (else each holds the load on its own).
bool SeriesAsDrawn(const std::string& main) {
  static const std::regex spring(R"(\\put\((-?[0-9.]+),(-?[0-9.]+)\)\{\\usebox\{\\Pruzina\}\})");
  static const std::regex load(R"(\\OliveGreen\{\\spehh%\s*\\mt\{(-?[0-9.]+)\})");
  std::vector<std::pair<double, double>> at;
  for (auto it = std::sregex_iterator(main.begin(), main.end(), spring); it != std::sregex_iterator();
       ++it) {
    at.emplace_back(std::stod((*it)[1]), std::stod((*it)[2]));
  }
  std::smatch m;
  EXPECT_EQ(at.size(), 2u);
  EXPECT_TRUE(std::regex_search(main, m, load));
  if (at.size() != 2 || m.empty()) return false;
  const double x = std::stod(m[1]);
  return at[0].second == at[1].second && (at[0].first < x) == (at[1].first < x);
}

// The faults of one variant, "" when none.
std::string Faults(const OscWritten& w) {
  std::string f;
  auto expect = [&](bool ok, const std::string& what) {
    if (!ok) f += what + "; ";
  };
  const std::string& s = w.main;
  // The old law as the statement prints it.
  Law old;
  old.n = NumberAfter(s, "e^{-");
  std::size_t at = 0;
  old.x0 = SignedCoef(Between(s, 0, "t}(\n", "\\cos", &at));
  old.w = NumberAfter(s, "\\cos");
  old.b = SignedCoef(Between(s, at, "t\n", "\\sin"));
  const double m = NumberAfter(s, "$m="), a = NumberAfter(s, "$c_1=");
  const std::vector<double> c = AnswerCells(w.ans);
  if (c.size() != 8) return "cells: " + w.ans;
  const double x0 = c[0], v0 = c[1], cc = c[2], c1 = c[3], c2 = c[4], k = c[5], kNew = c[6];
  const bool series = SeriesAsDrawn(s);

  expect(x0 == old.x0, "x0");
  expect(std::abs(Slope0(old) - v0) < 1e-4 * (1 + std::abs(v0)), "old x'(0)");
  for (double t : {0.05, 0.2, 0.6}) expect(Residual(old, old.n, cc / m, t) < 1e-5, "old law");
  expect(std::abs(k - std::sqrt(cc / m)) < 1e-3, "k");
  const double joint = series ? c1 * c2 / (c1 + c2) : c1 + c2;
  expect(std::abs(joint - cc) < 2e-3 * (1 + cc), "c1, c2 make c");
  expect(std::abs(c1 - a * c2) < 2e-3 * (1 + c1), "c1 = a c2");

  // The change, from its text.
  double cNew = 0;
  if (s.find("Снять пружину 2") != std::string::npos) {
    cNew = c1;
  } else if (s.find("Увеличить жесткость пружины 1") != std::string::npos) {
    const double g = s.find("втрое") != std::string::npos ? 3 : 2;
    cNew = series ? 1 / (1 / (g * c1) + 1 / c2) : g * c1 + c2;
  } else if (s.find("Уменьшить жесткость пружины 2 на ") != std::string::npos) {
    const double u = 1 - NumberAfter(s, "пружины 2 на ") / 100;
    cNew = series ? 1 / (1 / c1 + 1 / (u * c2)) : c1 + u * c2;
  } else {
    // Spring 1 taken away, or made rigid in the series layout: spring 2 alone.
    cNew = c2;
  }
  expect(std::abs(kNew - std::sqrt(cNew / m)) < 2e-3, "k new");

  const std::size_t cell = w.ans.find("& $e^{-");
  if (cell == std::string::npos) return f + "no law";
  const Law now = ParseAnswerLaw(w.ans.substr(cell));
  // A coefficient 1 is left out and a zero term dropped, as on the page.
  for (const char* bare : {"+1\\s", "-1\\s", "+1t", "-1t", "+0\\s", "-0\\s", "+0t", "-0t"})
    expect(w.ans.find(bare, cell) == std::string::npos, std::string("a term ") + bare);
  const double n = old.n, gap = n * n - kNew * kNew;
  const int kind = std::abs(n - kNew) < 1e-6 ? 3 : gap < 0 ? 1 : 2;
  expect(now.kind == kind, "regime");
  expect(now.n == n && now.x0 == x0, "new law's n and x0");
  // The frequency and the sine coefficient are printed to hundredths (or to
  // tenths, when within 0.009 of one): x'(0) = -n x0 + b w is as close.
  expect(std::abs(Slope0(now) - v0) < 0.011 * (std::abs(now.b) + now.w) + 1e-3, "new x'(0)");
  for (double t : {0.05, 0.2, 0.6}) expect(Residual(now, n, kNew * kNew, t) < 5e-3, "new law");
  expect(s.find("%i8=") != std::string::npos && s.find("%tip=") != std::string::npos &&
             s.find("\ni8=") == std::string::npos && s.find("\ntip=") == std::string::npos,
         "hidden lines");
  return f;
}

// Every tuple but the mass, which only scales the stiffnesses (P6 = 3; the
// pinned cases have 1 kg): 3 x 8 x 8 x 5 x 5 x 9 = 43200 variants.
TEST_F(DampedVibrationTest, LawsSolveTheEquationsOverEveryTuple) {
  OscHead(11, 6);
  int failures = 0, critical = 0, aperiodic = 0;
  for (int p1 = 1; p1 <= 3; ++p1)
    for (int p2 = 1; p2 <= 8; ++p2)
      for (int p3 = 1; p3 <= 8; ++p3)
        for (int p4 = 1; p4 <= 5; ++p4)
          for (int p5 = 1; p5 <= 5; ++p5)
            for (int p6 : {3})
              for (int p7 = 1; p7 <= 9 && failures < 5; ++p7) {
                const OscWritten w = OscVariant(11, 6, {p1, p2, p3, p4, p5, p6, p7});
                const std::string f = Faults(w);
                critical += w.ans.find("\\cos") == std::string::npos &&
                            w.ans.find("\\ch") == std::string::npos;
                aperiodic += w.ans.find("\\ch ") != std::string::npos;
                if (!f.empty()) {
                  ++failures;
                  ADD_FAILURE() << p1 << p2 << p3 << p4 << p5 << p6 << p7 << ": " << f << "\n"
                                << w.main << "\n" << w.ans;
                }
              }
  EXPECT_GT(critical, 0);
  EXPECT_GT(aperiodic, 0);
}

TEST_F(DampedVibrationTest, PinnedCases) {
  OscHead(11, 6);
  // P3 = 5: B = 6. P2 = 2 with P3 = 3 (B = -2): x0 = 3. P7 <= 6: the change is 1.
  OscWritten w = OscVariant(11, 6, {1, 1, 5, 1, 1, 1, 6});
  EXPECT_NE(w.main.find("\\cos4t\n+6\n\\sin4t)$"), std::string::npos) << w.main;
  EXPECT_NE(w.main.find("%i8=1, "), std::string::npos);
  w = OscVariant(11, 6, {1, 2, 3, 1, 1, 1, 1});
  EXPECT_NE(w.main.find("t}(\n3\\cos4t\n-2\n\\sin"), std::string::npos) << w.main;
  // n = 8, k1 = 4, a = 4: removing spring 2 leaves 4/5 of c = 80 m, so
  // k~ = 8 = n, the critical law e^{-8t}(x0 + (x0 n + v0) t).
  w = OscVariant(11, 6, {1, 1, 1, 4, 1, 1, 3});
  EXPECT_NE(w.ans.find("& $e^{-8t}(1\n-16t)$"), std::string::npos) << w.ans;
  EXPECT_NE(w.main.find("%tip=3, "), std::string::npos);
}

TEST_F(DampedVibrationTest, CriticalWithinARelativeTolerance) {
  struct Case {
    double n, k;
    DampedRegime regime;
  };
  const Case cases[] = {{8, 8, DampedRegime::kCritical},
                        {8, 8 * (1 + 5e-10), DampedRegime::kCritical},
                        {8, 8 * (1 - 5e-10), DampedRegime::kCritical},
                        {8, 8.001, DampedRegime::kOscillatory},
                        {8, 7.999, DampedRegime::kAperiodic}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.k);
    const DampedMotion d = ClassifyDampedMotion(c.n, c.k);
    EXPECT_EQ(d.regime, c.regime);
    if (d.regime != DampedRegime::kCritical) {
      EXPECT_NEAR(d.k2, std::sqrt(std::abs(c.n * c.n - c.k * c.k)), 1e-12);
    }
  }
}

}  // namespace
