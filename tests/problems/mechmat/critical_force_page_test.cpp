// The critical force of problem 31 (and of problem 18 of the logic tab) read
// as written: the built-up section off the drawn profiles (each angle by its
// corner and legs, each channel by its web and flanges, each I-beam by its
// flanges and web), the rolled profile off the label under it, the length
// off the text and μ off how the scheme holds the rod's ends. F, J about the
// weaker central axis, i, λ and the force by Euler or Yasinsky, and in the
// logic tab the mean and variance over the printed lengths, all re-derived
// from those and the standard's tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <regex>
#include <string>
#include <vector>

#include "problems/mechmat/rolled_profiles.h"
#include "tests/problems/mechmat/compressed_rod_page.h"
#include "tests/problems/mechmat/mechmat_test_support.h"
#include "tests/problems/page_reading.h"
#include "tests/problems/problem_set_support.h"
#include "tests/shell/temp_dir.h"

namespace {

class CriticalForcePageTest : public StateTest {};

constexpr double kPi = std::numbers::pi;
const std::string kNum = R"((-?[0-9.]+))";

struct Pt {
  double x, y;
};

// One profile in place, cm: area, centroid, own moments about the
// horizontal and the vertical central axis.
struct Piece {
  double area, cx, cy, jh, jv;
};

enum class Kind { kAngle, kChannel, kIBeam };

// A drawn coordinate to centimetres: the profiles meet on the axes (drawn at
// ±1) and reach out a flange or leg width w (drawn at ±15).
double Real(double drawn, double w) {
  return (drawn < 0 ? -1 : 1) * (std::abs(drawn) - 1) / 14 * w;
}
Pt Real(Pt p, double w) { return {Real(p.x, w), Real(p.y, w)}; }
Pt Unit(Pt from, Pt to) {
  const double dx = to.x - from.x, dy = to.y - from.y, n = std::hypot(dx, dy);
  return {dx / n, dy / n};
}

struct PageRod {
  std::vector<Piece> pieces;
  double mu = 0;
  std::vector<double> lengths;  ///< one, or the four of the logic tab
};

std::string ReadRod(const std::string& box, bool logic, PageRod& rod) {
  // The label names the profile; its row gives every size.
  std::smatch m;
  Kind kind;
  int row = 0;
  if (std::regex_search(box, m, std::regex(R"(\\No\s+([0-9.]+)/([0-9]+)\}\})"))) {
    kind = Kind::kAngle;
    for (int k = 1; k <= 9; ++k) {
      if (std::abs(AngleWidth[k] / 10.0 - std::stod(m[1])) < 1e-9 &&
          AngleThickness[k] == std::stod(m[2]))
        row = k;
    }
  } else if (std::regex_search(box, m, std::regex(R"(\{\\small \$\\No ([0-9.]+)\$\})"))) {
    const double number = std::stod(m[1]);
    // I-beams are drawn as separate strokes, channels as one path each.
    kind = box.find("\\pp{-7.5}") != std::string::npos ? Kind::kIBeam : Kind::kChannel;
    const bool second = box.find("\\put(14,-30)a") != std::string::npos;
    for (int k = 1; k <= (kind == Kind::kIBeam ? 13 : 18); ++k) {
      const double n = kind == Kind::kIBeam ? IBeamNumber[k] : ChannelNumber[k];
      if (n != number) continue;
      if (kind == Kind::kIBeam || (k > 1 && ChannelNumber[k - 1] == n) == second) row = k;
    }
  } else {
    return "no profile label";
  }
  if (row == 0) return "a label of no row";

  // The paths of the section: "\mt" and its "\pp"s, before the scheme.
  const std::size_t scheme = box.find("\\put(50,-20){");
  if (scheme == std::string::npos) return "no scheme";
  const std::string section = box.substr(0, scheme);
  const std::regex path(R"(\\mt\{)" + kNum + R"(\}\{)" + kNum +
                        R"(\}((?:\\pp\{[-0-9.]+\}\{[-0-9.]+\})+))");
  const std::regex point(R"(\\pp\{)" + kNum + R"(\}\{)" + kNum + R"(\})");
  std::vector<std::vector<Pt>> paths;
  for (auto it = std::sregex_iterator(section.begin(), section.end(), path);
       it != std::sregex_iterator(); ++it) {
    std::vector<Pt> p{{std::stod((*it)[1]), std::stod((*it)[2])}};
    const std::string rest = (*it)[3];
    for (auto q = std::sregex_iterator(rest.begin(), rest.end(), point);
         q != std::sregex_iterator(); ++q)
      p.push_back({std::stod((*q)[1]), std::stod((*q)[2])});
    paths.push_back(p);
  }
  rod.pieces.clear();
  if (kind == Kind::kAngle) {
    const double w = AngleWidth[row] / 10.0, z0 = AngleZ0[row];
    for (const auto& p : paths) {
      if (p.size() != 3) return "an angle not drawn as two legs";
      // The centroid lies z0 in from both legs' outer faces.
      const Pt corner = Real(p[1], w), u1 = Unit(p[1], p[0]), u2 = Unit(p[1], p[2]);
      rod.pieces.push_back({AngleArea[row], corner.x + z0 * (u1.x + u2.x),
                            corner.y + z0 * (u1.y + u2.y), AngleIx[row], AngleIx[row]});
    }
  } else if (kind == Kind::kChannel) {
    const double w = ChannelWidth[row] / 10.0, z0 = ChannelZ0[row];
    for (const auto& p : paths) {
      if (p.size() != 4) return "a channel not drawn as web and flanges";
      // The web from p[1] to p[2], the flanges pointing away from its back.
      const Pt a = Real(p[1], w), b = Real(p[2], w), u = Unit(p[1], p[0]);
      const bool upright = std::abs(p[1].x - p[2].x) < 1e-9;
      const Pt mid{(a.x + b.x) / 2, (a.y + b.y) / 2};
      // Across an upright web the strong axis runs horizontal.
      rod.pieces.push_back(
          {ChannelArea[row], upright ? a.x + z0 * u.x : mid.x, upright ? mid.y : a.y + z0 * u.y,
           upright ? ChannelIx[row] : ChannelIy[row], upright ? ChannelIy[row] : ChannelIx[row]});
    }
  } else {
    const double w = IBeamWidth[row] / 10.0;
    // Each I-beam: two horizontal flanges and an upright web, on one side.
    for (int side : {-1, 1}) {
      double lo = 1e9, hi = -1e9;
      int strokes = 0;
      for (const auto& p : paths) {
        if (p.size() != 2 || (p[0].x + p[1].x) * side <= 0) continue;
        ++strokes;
        if (p[0].y == p[1].y) {
          lo = std::min({lo, Real(p[0].x, w), Real(p[1].x, w)});
          hi = std::max({hi, Real(p[0].x, w), Real(p[1].x, w)});
        } else if (p[0].x != p[1].x) {
          return "a slanting stroke";
        }
      }
      if (strokes != 3) return "an I-beam not of three strokes";
      rod.pieces.push_back({IBeamArea[row], (lo + hi) / 2, 0, IBeamIx[row], IBeamIy[row]});
    }
  }
  if (rod.pieces.size() != 2 && rod.pieces.size() != 4) return "neither two nor four profiles";

  std::string why;
  rod.mu = DrawnLengthCoefficient(box.substr(scheme), why);
  if (!why.empty()) return why;
  rod.lengths.clear();
  if (logic) {
    const std::size_t open = box.find("$l=["), close = box.find("]$~м.");
    if (open == std::string::npos || close == std::string::npos) return "no lengths";
    const std::string list = box.substr(open + 4, close - open - 4);
    const std::regex value(kNum);
    for (auto it = std::sregex_iterator(list.begin(), list.end(), value);
         it != std::sregex_iterator(); ++it)
      rod.lengths.push_back(std::stod((*it)[1]));
    if (rod.lengths.size() != 4) return "not four lengths";
  } else {
    if (!std::regex_search(box, m, std::regex(R"(\{\\small \$l=)" + kNum + R"(\$~м\})")))
      return "no length";
    rod.lengths.push_back(std::stod(m[1]));
  }
  return "";
}

// Critical force, kN, of a rod of area F (cm²) and radius of gyration i (cm):
// Euler above the limit slenderness π·√(E/σ_pc), Yasinsky's line below it.
double CriticalForce(double F, double i, double mu, double l, bool& plastic) {
  const double lambda = mu * l * 100 / i;
  plastic = lambda < kPi * std::sqrt(2e5 / 195);
  const double sigma = plastic ? 310 - 1.14 * lambda : kPi * kPi * 2e5 / (lambda * lambda);
  return sigma * F / 10;  // MPa · cm² → kN
}

void ExpectKeyOfThePage(const std::string& box, const std::vector<std::string>& cells, bool logic) {
  PageRod rod;
  ASSERT_EQ(ReadRod(box, logic, rod), "") << box;
  ASSERT_EQ(cells.size(), logic ? 9u : 6u) << box;
  double F = 0, sx = 0, sy = 0;
  for (const Piece& p : rod.pieces) F += p.area, sx += p.area * p.cx, sy += p.area * p.cy;
  double jh = 0, jv = 0;
  for (const Piece& p : rod.pieces) {
    jh += p.jh + p.area * std::pow(p.cy - sy / F, 2);
    jv += p.jv + p.area * std::pow(p.cx - sx / F, 2);
  }
  const double J = std::min(jh, jv), i = std::sqrt(J / F), l = rod.lengths[0];
  bool plastic = false;
  const double P = CriticalForce(F, i, rod.mu, l, plastic);
  const double want[6] = {F, J, i, rod.mu, rod.mu * l * 100 / i, P};
  const char* names[6] = {"F", "J", "i", "mu", "lambda", "P"};
  for (int k = 0; k < 6; ++k) {
    const PrintedCell c = ReadPrintedCell(cells[k]);
    EXPECT_TRUE(c.found) << names[k];
    EXPECT_NEAR(c.value, want[k], c.half * (1 + 1e-9) + 1e-9 * std::abs(want[k]))
        << names[k] << "\n"
        << box;
  }
  if (!logic) return;
  constexpr double kP[4] = {0.1, 0.3, 0.5, 0.1};
  double mean = 0, square = 0;
  bool anyPlastic = false;
  for (int j = 0; j < 4; ++j) {
    const double force = CriticalForce(F, i, rod.mu, rod.lengths[j], plastic);
    anyPlastic = anyPlastic || plastic;
    mean += kP[j] * force;
    square += kP[j] * force * force;
  }
  const PrintedCell m = ReadPrintedCell(cells[6]), d = ReadPrintedCell(cells[7]);
  EXPECT_NEAR(m.value, mean, m.half * (1 + 1e-9)) << "M\n" << box;
  EXPECT_NEAR(d.value, square - mean * mean, d.half * (1 + 1e-9) + 1e-9 * square) << "D\n" << box;
  EXPECT_EQ(cells[8].find("(пл)") != std::string::npos, anyPlastic) << box;
}

TEST_F(CriticalForcePageTest, EverySchemeSectionAndRowKeysThePage) {
  for (const bool logic : {false, true}) {
    SCOPED_TRACE(logic ? "logic tab" : "mechanics tab");
    logic ? LogicHead(18) : MechHead(31);
    for (int scheme = 1; scheme <= 5; ++scheme)
      for (int type = 1; type <= 10; ++type)
        for (int row = 1; row <= 9; ++row) {
          SCOPED_TRACE(::testing::Message() << "P " << scheme << " " << type << " " << row);
          const MechParams p{scheme, type, row, 1, 1, 1, 1 + (scheme + type + row) % 9};
          const MechWritten w = logic ? LogicVariant(18, p) : MechVariant(31, p);
          ExpectKeyOfThePage(w.main, RowCells(w.ans), logic);
        }
  }
}

TEST_F(CriticalForcePageTest, FreshSetsKeyThePage) {
  TempDir dir;
  for (const int tab : {2, 9}) {
    for (const int level : {1, 7}) {
      SCOPED_TRACE(::testing::Message() << "tab " << tab << ", level " << level);
      const FreshSet set =
          ReadFreshSet(tab, tab == 2 ? 31 : 18, level, 3100u + tab * 10 + level, dir.path());
      // The table's second head row gives the units.
      std::vector<std::vector<std::string>> rows = set.rows;
      if (!rows.empty() && rows[0][0].find("\\mc{") != std::string::npos) rows.erase(rows.begin());
      ASSERT_EQ(rows.size(), set.boxes.size());
      for (std::size_t v = 0; v < set.boxes.size(); ++v) {
        SCOPED_TRACE("variant " + std::to_string(v + 1));
        ExpectKeyOfThePage(set.boxes[v], rows[v], tab == 9);
      }
    }
  }
}

}  // namespace
