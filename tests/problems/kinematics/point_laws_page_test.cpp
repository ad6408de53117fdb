// The point-motion problems of the "Кинематика" tab (1 to 4) read as
// written: fresh sets at three levels, each variant's laws, instant, speed
// and abscissa taken off its box, and every key cell re-derived from the
// motion those printed laws describe, by differences of the positions.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <limits>
#include <regex>
#include <string>
#include <vector>

#include "tests/problems/analysis/printed_formula.h"
#include "tests/problems/kinematics/kinematics_test_support.h"
#include "tests/problems/kinematics/printed_formula.h"
#include "tests/problems/page_reading.h"
#include "tests/problems/problem_set_support.h"
#include "tests/shell/temp_dir.h"
#include "tests/test_support.h"

namespace {

class PointLawsPageTest : public StateTest {};

constexpr double kInf = std::numeric_limits<double>::infinity();

std::string Trimmed(std::string s) {
  const auto strip = [&s] {
    while (!s.empty() && std::string(" \n,.").find(s.back()) != std::string::npos) s.pop_back();
  };
  strip();
  while (!s.empty() && (s.front() == ' ' || s.front() == '\n')) s.erase(0, 1);
  return s;
}

// The law after "name =" that opens a formula (after "$" or a "\ " gap), up
// to the "$" or the ",\ " that closes it.
std::string Law(const std::string& box, const std::string& name) {
  std::string text = TextAfterMatch(box, "(?:\\$|\\\\ )\\s*" + name + "\\s*=");
  text = text.substr(0, text.find('$'));
  text = text.substr(0, text.find(",\\ "));
  // "\frac1{6}" sets a one-digit numerator without braces; the reader wants them.
  static const std::regex bare("\\\\(frac|frc)([0-9])");
  return Trimmed(std::regex_replace(text, bare, "\\$1{$2}"));
}

// The number (or \pi expression) printed after key, up to the "$" or "~".
double PrintedAfter(const std::string& box, const std::string& key) {
  const std::size_t at = box.find(key);
  if (at == std::string::npos) {
    ADD_FAILURE() << "no " << key;
    return std::nan("");
  }
  std::string text = box.substr(at + key.size());
  text = Trimmed(text.substr(0, text.find_first_of("$~")));
  return PrintedValue(text, 0).real();
}

// A key cell: its value and the half unit of its last printed digit.
struct Cell {
  double value = 0, half = 0;
};
std::vector<Cell> Cells(const std::vector<std::string>& cells) {
  std::vector<Cell> out;
  for (const std::string& c : cells) {
    if (c.find("\\infty") != std::string::npos) {
      out.push_back({kInf, 0});
      continue;
    }
    const PrintedCell n = ReadPrintedCell(c);
    if (n.found) out.push_back({n.value, n.half});  // else a curve's name
  }
  return out;
}

// The data rows of the first table of an answers text (a units row dropped).
std::vector<std::vector<Cell>> KeyRows(const std::vector<std::vector<std::string>>& table) {
  std::vector<std::vector<Cell>> rows;
  for (const std::vector<std::string>& row : table) {
    bool units = false;
    for (const std::string& c : row) units = units || c.find("\\multicolumn") != std::string::npos;
    if (!units) rows.push_back(Cells(row));
  }
  return rows;
}

void ExpectCells(const std::vector<Cell>& key, const std::vector<double>& want) {
  ASSERT_GE(key.size(), want.size());
  for (std::size_t k = 0; k < want.size(); ++k) {
    if (std::isnan(want[k])) continue;
    if (std::isinf(key[k].value) || std::abs(want[k]) > 1e9) {
      EXPECT_TRUE(std::isinf(key[k].value) && std::abs(want[k]) > 1e5)
          << "cell " << k + 1 << ": key " << key[k].value << ", the laws give " << want[k];
      continue;
    }
    EXPECT_NEAR(key[k].value, want[k], key[k].half + 1e-3 * key[k].half + 2e-6 * std::abs(want[k]))
        << "cell " << k + 1;
  }
}

struct Motion {
  double v[3] = {}, a[3] = {};
};

// Speed, acceleration and their parts from a motion: v_x.. v, a_x.. a,
// a_tau, a_n, R (the components of the axes the problem has).
std::vector<double> Natural(const Motion& m, int axes) {
  std::vector<double> out;
  double vv = 0, aa = 0, va = 0;
  for (int i = 0; i < axes; ++i) {
    vv += m.v[i] * m.v[i], aa += m.a[i] * m.a[i], va += m.v[i] * m.a[i];
  }
  const double v = std::sqrt(vv), a = std::sqrt(aa), aTau = va / v;
  const double aN = std::sqrt(std::max(0.0, aa - aTau * aTau));
  for (int i = 0; i < axes; ++i) out.push_back(m.v[i]);
  out.push_back(v);
  for (int i = 0; i < axes; ++i) out.push_back(m.a[i]);
  for (double x : {a, aTau, aN}) out.push_back(x);
  out.push_back(aN < 1e-7 * (1 + a) ? kInf : vv / aN);
  return out;
}

Motion OfLaws(const std::vector<PrintedFormula>& laws, double t) {
  Motion m;
  for (std::size_t i = 0; i < laws.size(); ++i) {
    const Derivatives d = Differentiate(laws[i], t);
    m.v[i] = d.d1, m.a[i] = d.d2;
  }
  return m;
}

// The key a variant box gives, by problem and level: the first answer
// file's cells, then the second's where the problem has one.
using KeyOfBox = std::function<std::vector<double>(const std::string& box, bool second)>;

std::vector<double> PlaneLaws(const std::string& box, bool) {
  const std::vector<PrintedFormula> laws{PrintedFormula(Law(box, "x")),
                                         PrintedFormula(Law(box, "y"))};
  if (box.find("t_1=") == std::string::npos) {  // the start instant: v and a
    const std::vector<double> n = Natural(OfLaws(laws, 0), 2);
    return {n[2], n[5]};
  }
  return Natural(OfLaws(laws, PrintedAfter(box, "t_1=")), 2);
}

std::vector<double> SpaceLaws(const std::string& box, bool) {
  const std::vector<PrintedFormula> laws{
      PrintedFormula(Law(box, "x")), PrintedFormula(Law(box, "y")), PrintedFormula(Law(box, "z"))};
  if (box.find("t_1=") == std::string::npos) {
    const std::vector<double> n = Natural(OfLaws(laws, 0), 3);
    return {n[3], n[7]};
  }
  return Natural(OfLaws(laws, PrintedAfter(box, "t_1=")), 3);
}

// The point runs along the printed curve at the printed speed towards
// growing x: its abscissa stepped by Runge-Kutta, its positions differenced.
std::vector<double> CurveMotion(const std::string& box, bool) {
  const std::string curve = Law(box, "y");
  const auto y = [&curve](double x) { return PrintedValue(curve, x).real(); };
  const double v = PrintedAfter(box, "$v="), x0 = PrintedAfter(box, "$ x=");
  const auto rate = [&](double x) {
    const double slope = Differentiate(y, x, 1e-4).d1;
    return v / std::sqrt(1 + slope * slope);
  };
  const auto abscissa = [&](double t) {
    double x = x0;
    const int steps = 4;
    const double h = t / steps;
    for (int k = 0; k < steps; ++k) {
      const double k1 = rate(x), k2 = rate(x + h * k1 / 2), k3 = rate(x + h * k2 / 2),
                   k4 = rate(x + h * k3);
      x += h * (k1 + 2 * k2 + 2 * k3 + k4) / 6;
    }
    return x;
  };
  const Derivatives dx = Differentiate(abscissa, 0, 1e-3);
  const Derivatives dy = Differentiate([&](double t) { return y(abscissa(t)); }, 0, 1e-3);
  const Derivatives shape = Differentiate(y, x0, 1e-3);
  const std::vector<double> n = Natural({{dx.d1, dy.d1, 0}, {dx.d2, dy.d2, 0}}, 2);
  // y', y'', v_x, v_y, cos of the tangent with ox, a_x, a_y, a, R.
  return {shape.d1, shape.d2, n[0], n[1], n[0] / n[2], n[3], n[4], n[5], n[8]};
}

std::vector<double> PolarMotion(const std::string& box, bool second) {
  const bool start = box.find("$\\rho=") != std::string::npos;
  const PrintedFormula rho(Law(box, start ? "\\\\rho" : "r"));
  const PrintedFormula phi(Law(box, "\\\\varphi"));
  const double t = start ? 0 : PrintedAfter(box, " t=");
  const auto x = [&](double s) { return rho(s) * std::cos(phi(s)); };
  const auto y = [&](double s) { return rho(s) * std::sin(phi(s)); };
  const Derivatives dx = Differentiate(x, t, 1e-4), dy = Differentiate(y, t, 1e-4);
  const std::vector<double> n = Natural({{dx.d1, dy.d1, 0}, {dx.d2, dy.d2, 0}}, 2);
  if (start) return {n[2], n[5]};
  // The polar parts as projections of the Cartesian motion on the radius
  // and its normal, not by the polar formulas.
  const double c = std::cos(phi(t)), s = std::sin(phi(t));
  const Derivatives r = Differentiate(rho, t, 1e-4), f = Differentiate(phi, t, 1e-4);
  if (!second) {
    return {r.f, r.d1, f.f, f.d1, dx.d1 * c + dy.d1 * s, -dx.d1 * s + dy.d1 * c, n[2], n[0], n[1]};
  }
  return {r.d2, f.d2, dx.d2 * c + dy.d2 * s, -dx.d2 * s + dy.d2 * c, n[5], n[3], n[4], n[6], n[7]};
}

struct Family {
  int problem;
  KeyOfBox key;
  bool twoFiles;  // above level 1 the key goes on in the second answer file
};

TEST_F(PointLawsPageTest, FreshSetsKeyTheirPrintedLaws) {
  const Family families[] = {{1, PlaneLaws, false},
                             {2, SpaceLaws, false},
                             {3, CurveMotion, false},
                             {4, PolarMotion, true}};
  TempDir dir;
  for (const Family& family : families) {
    for (int level : {1, 5, 10}) {
      SCOPED_TRACE(::testing::Message() << "problem " << family.problem << " level " << level);
      const FreshSet set =
          ReadFreshSet(6, family.problem, level, 13900u + 10 * family.problem + level, dir.path());
      const std::vector<std::string>& boxes = set.boxes;
      const std::vector<std::vector<Cell>> rows = KeyRows(set.rows);
      const bool second = family.twoFiles && level > 1;
      const std::vector<std::vector<Cell>> rows2 = KeyRows(set.rows2);
      ASSERT_EQ(rows.size(), boxes.size());
      if (second) {
        ASSERT_EQ(rows2.size(), boxes.size());
      }
      for (std::size_t v = 0; v < boxes.size(); ++v) {
        SCOPED_TRACE("variant " + std::to_string(v + 1));
        ExpectCells(rows[v], family.key(boxes[v], false));
        if (second) ExpectCells(rows2[v], family.key(boxes[v], true));
      }
    }
  }
}

}  // namespace
