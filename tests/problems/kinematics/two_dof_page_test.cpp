// The five-bar chain with two degrees of freedom ("Кинематика" 20) read as
// written: the fixed hinges and the joints off the picture, named by the
// letters beside them, the scale from the printed OA, the points at the whole
// centimetres the printed lengths give; the stated angular velocities and
// accelerations as printed, z toward the reader (counter-clockwise positive).
// The chain is closed again for the two driven links turned step by step and
// every key cell is re-derived from the differences of its link angles.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "tests/problems/kinematics/kinematics_test_support.h"
#include "tests/problems/kinematics/printed_formula.h"
#include "tests/problems/page_reading.h"
#include "tests/problems/problem_set_support.h"
#include "tests/shell/temp_dir.h"
#include "tests/test_support.h"

namespace {

class TwoDofPageTest : public StateTest {};

// The links in chain order, by their printed names.
const char* const kLinks[4] = {"OA", "AB", "BC", "CD"};
constexpr char kChain[] = "OABCD";

struct Chain {
  std::array<double, 4> length{}, angle{};   // angle of the vector along the chain
  double gapX = 0, gapY = 0;                 // D - O
  std::map<std::string, double> omega, eps;  // the stated values by link name
};

// Reads the chain off a variant's box; an empty string when it reads.
std::string ReadChain(const std::string& box, Chain& c) {
  static const std::regex mark(
      R"(\\put\((-?[0-9.]+),(-?[0-9.]+)\)\{(\\usebox\{\\[a-z]*hing[a-z]*\}|\\CR)\})");
  std::vector<std::array<double, 2>> fixed, joints;
  for (std::sregex_iterator it(box.begin(), box.end(), mark), end; it != end; ++it) {
    (std::string((*it)[3]) == "\\CR" ? joints : fixed)
        .push_back({std::stod((*it)[1]), std::stod((*it)[2])});
  }
  if (fixed.size() != 2 || joints.size() != 3) return "not two fixed hinges and three joints";
  std::map<char, std::array<double, 2>> label;
  for (const PictureLabel& l : PictureLabels(box)) {
    if (l.text.size() == 3 && std::string(kChain).find(l.text[1]) != std::string::npos) {
      label[l.text[1]] = {l.x, l.y};
    }
  }
  if (label.size() != 5) return "not five point letters";
  std::map<std::string, double> printed;
  for (const PrintedLength& p : PrintedLengths(box)) printed[{p.from, p.to}] = p.value;
  for (const char* name : kLinks) {
    if (!printed.count(name)) return std::string("no printed ") + name;
  }
  // O and D are the fixed hinges, A, B, C the joints: of the ways to letter
  // them, the one that draws every printed length, its letters nearest.
  std::map<char, std::array<double, 2>> p;
  double best = 1e9;
  int order[3] = {0, 1, 2};
  for (int o = 0; o < 2; ++o) {
    do {
      std::map<char, std::array<double, 2>> at{{'O', fixed[o]}, {'D', fixed[1 - o]}};
      for (int k = 0; k < 3; ++k) at["ABC"[k]] = joints[order[k]];
      const double scale =
          std::hypot(at['A'][0] - at['O'][0], at['A'][1] - at['O'][1]) / printed["OA"];
      std::map<char, std::array<double, 2>> grid;
      bool fits = scale > 0;
      for (char k : std::string(kChain)) {
        for (int i = 0; i < 2; ++i) {
          const double x = (at[k][i] - at['O'][i]) / scale;
          fits = fits && std::abs(x - std::round(x)) < 0.05;
          grid[k][i] = std::round(x);
        }
      }
      for (int i = 0; i < 4 && fits; ++i) {
        const char a = kChain[i], b = kChain[i + 1];
        fits = std::abs(std::hypot(grid[b][0] - grid[a][0], grid[b][1] - grid[a][1]) -
                        printed[kLinks[i]]) < 1e-9;
      }
      double far = 0;
      for (char k : std::string(kChain)) {
        far += std::hypot(at[k][0] - label[k][0], at[k][1] - label[k][1]);
      }
      if (fits && far < best) best = far, p = grid;
    } while (std::next_permutation(order, order + 3));
  }
  if (p.empty()) return "no lettering draws the printed lengths at whole centimetres";
  for (int i = 0; i < 4; ++i) {
    const char a = kChain[i], b = kChain[i + 1];
    c.length[i] = printed[kLinks[i]];
    c.angle[i] = std::atan2(p[b][1] - p[a][1], p[b][0] - p[a][0]);
  }
  c.gapX = p['D'][0], c.gapY = p['D'][1];
  // "\omega_{OAz}=\omega_{BCz}=-15" states both.
  static const std::regex stated(R"(((?:\\(?:omega|varepsilon)_\{[A-Z]{2}z\}=)+)(-?[0-9]+))");
  static const std::regex name(R"(\\(omega|varepsilon)_\{([A-Z]{2})z\}=)");
  for (std::sregex_iterator it(box.begin(), box.end(), stated), end; it != end; ++it) {
    const std::string names = (*it)[1];
    const double value = std::stod((*it)[2]);
    for (std::sregex_iterator n(names.begin(), names.end(), name); n != end; ++n) {
      ((*n)[1] == "omega" ? c.omega : c.eps)[(*n)[2]] = value;
    }
  }
  if (c.omega.size() != 2 || c.eps.size() != 2) return "not two stated ω and two ε";
  return "";
}

int LinkIndex(const std::string& name) {
  for (int i = 0; i < 4; ++i) {
    if (name == kLinks[i]) return i;
  }
  ADD_FAILURE() << "no link " << name;
  return 0;
}

// The link angles at s when links i and j turn by their laws: the other two
// found by Newton's method on the chain's closure, from the drawn position.
std::array<double, 4> Closed(const Chain& c, int i, int j, double ti, double tj) {
  std::array<double, 4> a = c.angle;
  a[i] = ti, a[j] = tj;
  int u[2], n = 0;
  for (int k = 0; k < 4; ++k) {
    if (k != i && k != j) u[n++] = k;
  }
  for (int step = 0; step < 60; ++step) {
    double rx = -c.gapX, ry = -c.gapY;
    for (int k = 0; k < 4; ++k)
      rx += c.length[k] * std::cos(a[k]), ry += c.length[k] * std::sin(a[k]);
    if (std::hypot(rx, ry) < 1e-13) break;
    const double j00 = -c.length[u[0]] * std::sin(a[u[0]]),
                 j01 = -c.length[u[1]] * std::sin(a[u[1]]);
    const double j10 = c.length[u[0]] * std::cos(a[u[0]]), j11 = c.length[u[1]] * std::cos(a[u[1]]);
    const double det = j00 * j11 - j01 * j10;
    a[u[0]] -= (rx * j11 - ry * j01) / det;
    a[u[1]] -= (j00 * ry - j10 * rx) / det;
  }
  return a;
}

// ω and ε of all four links when the links that have a stated ω turn at it
// with the accelerations ei, ej.
struct Rates {
  std::array<double, 4> omega{}, eps{};
};
Rates Simulate(const Chain& c, int i, int j, double ei, double ej) {
  const double wi = c.omega.at(kLinks[i]), wj = c.omega.at(kLinks[j]);
  Rates r;
  for (int k = 0; k < 4; ++k) {
    const auto angle = [&](double s) {
      return Closed(c, i, j, c.angle[i] + wi * s + ei * s * s / 2,
                    c.angle[j] + wj * s + ej * s * s / 2)[k];
    };
    const Derivatives d = Differentiate(angle, 0, 2e-4);
    r.omega[k] = d.d1, r.eps[k] = d.d2;
  }
  return r;
}

// The key cells the page gives: ω and ε of every link, NaN where the key
// writes a dash (a stated value).
std::vector<double> KeyOfThePage(const Chain& c) {
  int driven[2], n = 0;
  for (int k = 0; k < 4; ++k) {
    if (c.omega.count(kLinks[k]) && n < 2) driven[n++] = k;
  }
  const int i = driven[0], j = driven[1];
  // The accelerations are affine in those of the driven links: fit them to
  // the two stated ones.
  const Rates r0 = Simulate(c, i, j, 0, 0), r1 = Simulate(c, i, j, 1, 0),
              r2 = Simulate(c, i, j, 0, 1);
  double m[2][3];
  int row = 0;
  for (const auto& [name, value] : c.eps) {
    const int k = LinkIndex(name);
    m[row][0] = r1.eps[k] - r0.eps[k];
    m[row][1] = r2.eps[k] - r0.eps[k];
    m[row][2] = value - r0.eps[k];
    ++row;
  }
  const double det = m[0][0] * m[1][1] - m[0][1] * m[1][0];
  EXPECT_GT(std::abs(det), 1e-6) << "the stated accelerations do not fix the others";
  const double ei = (m[0][2] * m[1][1] - m[0][1] * m[1][2]) / det;
  const double ej = (m[0][0] * m[1][2] - m[0][2] * m[1][0]) / det;
  const Rates r = Simulate(c, i, j, ei, ej);
  std::vector<double> want;
  for (int k = 0; k < 4; ++k) want.push_back(c.omega.count(kLinks[k]) ? NAN : r.omega[k]);
  for (int k = 0; k < 4; ++k) want.push_back(c.eps.count(kLinks[k]) ? NAN : r.eps[k]);
  return want;
}

// The stated links of a chain, as "OA CD / OA BC".
std::string StatedPairs(const Chain& c) {
  std::string text;
  for (const auto& [name, value] : c.omega) text += name + " ";
  text += "/";
  for (const auto& [name, value] : c.eps) text += " " + name;
  return text;
}

void ExpectKeyOfThePage(const std::string& box, const std::vector<std::string>& cells,
                        std::set<std::string>& pairs) {
  Chain c;
  const std::string fault = ReadChain(box, c);
  ASSERT_EQ(fault, "") << box;
  pairs.insert(StatedPairs(c));
  const std::vector<double> want = KeyOfThePage(c);
  ASSERT_EQ(cells.size(), want.size());
  for (std::size_t k = 0; k < want.size(); ++k) {
    const bool dash = cells[k].find("---") != std::string::npos;
    EXPECT_EQ(dash, std::isnan(want[k])) << "cell " << k + 1 << ": " << cells[k];
    if (dash || std::isnan(want[k])) continue;
    std::string text = cells[k];
    std::erase(text, '$');
    EXPECT_NEAR(std::strtod(text.c_str(), nullptr), want[k], 1e-4 * (1 + std::abs(want[k])))
        << "cell " << k + 1 << " (" << (k < 4 ? "ω " : "ε ") << kLinks[k % 4] << ")";
  }
}

// Fresh sets as a teacher draws them: every stated pair and chain shape.
TEST_F(TwoDofPageTest, FreshSetsKeyThePage) {
  TempDir dir;
  std::set<std::string> pairs;
  for (int level : {1, 5, 10}) {
    SCOPED_TRACE(::testing::Message() << "level " << level);
    const FreshSet set = ReadFreshSet(6, 20, level, 15200u + level, dir.path());
    ASSERT_EQ(set.rows.size(), set.boxes.size());
    for (std::size_t v = 0; v < set.boxes.size(); ++v) {
      SCOPED_TRACE("variant " + std::to_string(v + 1));
      ExpectKeyOfThePage(set.boxes[v], set.rows[v], pairs);
    }
  }
  // Every stated pair of ω with every pair of ε.
  EXPECT_EQ(pairs.size(), 9u);
}

}  // namespace
