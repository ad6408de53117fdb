// The six-link mechanism of three angular accelerations ("Кинематика" 19)
// read as written: the fixed hinges and the joints off the picture, named by
// the letters beside them, each bar's direction the printed angle or the
// vertical or horizontal it is drawn nearest to, its length as printed; the
// driving link's ω and ε as printed, counter-clockwise positive as the
// statement says. The mechanism is closed again for the driving link turned
// step by step and every key cell re-derived by finite differences.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <numbers>
#include <regex>
#include <string>
#include <vector>

#include "tests/problems/kinematics/kinematics_test_support.h"
#include "tests/problems/kinematics/linkage_page.h"
#include "tests/problems/kinematics/mechanism_checks.h"
#include "tests/problems/page_reading.h"
#include "tests/problems/problem_set_support.h"
#include "tests/shell/temp_dir.h"
#include "tests/test_support.h"

namespace {

class MultiLinkPageTest : public StateTest {};

enum : int { kO, kA, kB, kC, kD, kE, kPoints };
constexpr char kLetters[] = "OABCDE";
// The bars by their printed names, in the key's order.
constexpr int kBars[5][2] = {{kO, kA}, {kA, kB}, {kB, kC}, {kB, kD}, {kD, kE}};
const char* const kBarNames[5] = {"OA", "AB", "BC", "BD", "DE"};

struct PageMechanism {
  Vec2 at[kPoints];
  double length[5] = {};
  bool byBC = false;  // the link BC drives (else the crank OA)
  double omega = 0, eps = 0;
};

double Printed(const std::string& text, const std::string& name) {
  const std::size_t at = text.find(name + "=");
  if (at == std::string::npos) return std::nan("");
  return std::strtod(text.c_str() + at + name.size() + 1, nullptr);
}

// Reads box (a variant's text); an empty string when it reads.
std::string ReadMechanism(const std::string& box, PageMechanism& m) {
  // The data read as "OA=26" where the page sets "OA{=}26".
  const std::string text = std::regex_replace(box, std::regex(R"(\{=\})"), "=");
  static const std::regex mark(
      R"(\\put\((-?[0-9.]+),(-?[0-9.]+)\)\{(\\usebox\{\\[a-z]*hing[a-z]*\}|\\CR)\})");
  std::vector<Vec2> fixed, joints;
  for (std::sregex_iterator it(text.begin(), text.end(), mark), end; it != end; ++it) {
    (std::string((*it)[3]) == "\\CR" ? joints : fixed)
        .push_back({std::stod((*it)[1]), std::stod((*it)[2])});
  }
  if (fixed.size() != 3 || joints.size() != 3) return "not three fixed hinges and three joints";
  std::map<char, Vec2> label;
  for (const PictureLabel& l : PictureLabels(text)) {
    if (l.text.size() == 3 && std::string(kLetters).find(l.text[1]) != std::string::npos) {
      label[l.text[1]] = {l.x, l.y};
    }
  }
  if (label.size() != kPoints) return "not six point letters";
  for (int b = 0; b < 5; ++b) {
    m.length[b] = Printed(text, kBarNames[b]);
    if (!(m.length[b] > 0)) return std::string("no printed ") + kBarNames[b];
  }
  const double alpha = Printed(text, "\\alpha"), beta = Printed(text, "\\beta");
  m.byBC = text.find("\\omega_{BC}=") != std::string::npos;
  m.omega = Printed(text, m.byBC ? "\\omega_{BC}" : "\\omega_{OA}");
  m.eps = Printed(text, m.byBC ? "\\varepsilon_{BC}" : "\\varepsilon_{OA}");
  if (std::isnan(m.omega) || std::isnan(m.eps)) return "no driving ω and ε";
  // O, C, E are the fixed hinges, A, B, D the joints: of the ways to letter
  // them, the one whose bars are drawn at one scale, its letters nearest.
  int fo[3] = {0, 1, 2}, jo[3] = {0, 1, 2};
  double best = 1e9;
  Vec2 at[kPoints];
  bool found = false;
  do {
    do {
      Vec2 p[kPoints];
      p[kO] = fixed[fo[0]], p[kC] = fixed[fo[1]], p[kE] = fixed[fo[2]];
      p[kA] = joints[jo[0]], p[kB] = joints[jo[1]], p[kD] = joints[jo[2]];
      const double scale = Norm(p[kA] - p[kO]) / m.length[0];
      bool fits = true;
      for (int b = 0; b < 5; ++b) {
        fits = fits && std::abs(Norm(p[kBars[b][1]] - p[kBars[b][0]]) / scale - m.length[b]) <
                           0.02 * m.length[b];
      }
      double far = 0;
      for (int k = 0; k < kPoints; ++k) far += Norm(p[k] - label[kLetters[k]]);
      if (fits && far < best) {
        best = far, found = true;
        for (int k = 0; k < kPoints; ++k) at[k] = (1 / scale) * p[k];
      }
    } while (std::next_permutation(jo, jo + 3));
  } while (std::next_permutation(fo, fo + 3));
  if (!found) return "no lettering draws the printed lengths";
  // Each bar along the printed angle or the right angle it is drawn nearest
  // to; the points rebuilt from O along the bars.
  std::vector<double> kinds{0};
  for (double a : {alpha, beta}) {
    if (!std::isnan(a)) kinds.insert(kinds.end(), {a, -a, 90 - a, a - 90});
  }
  m.at[kO] = at[kO];
  for (int b = 0; b < 5; ++b) {
    const int i = kBars[b][0], j = kBars[b][1];
    const Vec2 d = at[j] - at[i];
    const double drawn = std::atan2(d.y, d.x) / std::numbers::pi * 180;
    double nearest = 1e9;
    for (int quarter = -2; quarter <= 2; ++quarter)
      for (double k : kinds) {
        const double candidate = 90 * quarter + k;
        if (std::abs(candidate - drawn) < std::abs(nearest - drawn)) nearest = candidate;
      }
    if (std::abs(nearest - drawn) > 1.5) return std::string(kBarNames[b]) + " at no printed angle";
    m.at[j] = m.at[i] + m.length[b] * UnitAt(nearest);
    if (Norm(m.at[j] - at[j]) > 0.05 * m.length[b]) {
      return std::string("the bars do not close at ") + kLetters[j];
    }
  }
  return "";
}

// The points when the driving link has turned by s from the page's position.
std::vector<Vec2> Positions(const PageMechanism& m, double s) {
  std::vector<Vec2> p(m.at, m.at + kPoints);
  if (m.byBC) {
    p[kB] = Rotated(m.at[kB], p[kC], s);
    p[kA] = CircleCircle(p[kO], m.length[0], p[kB], m.length[1], m.at[kA]);
  } else {
    p[kA] = Rotated(m.at[kA], p[kO], s);
    p[kB] = CircleCircle(p[kA], m.length[1], p[kC], m.length[2], m.at[kB]);
  }
  p[kD] = CircleCircle(p[kB], m.length[3], p[kE], m.length[4], m.at[kD]);
  return p;
}

void ExpectKeyOfThePage(const std::string& box, const std::vector<std::string>& cells) {
  PageMechanism m;
  const std::string fault = ReadMechanism(box, m);
  ASSERT_EQ(fault, "");
  const FiniteDifferenceMotion fd([&](double s) { return Positions(m, s); }, m.omega, m.eps);
  ASSERT_EQ(cells.size(), 10u);
  for (int b = 0; b < 5; ++b) {
    const int i = kBars[b][0], j = kBars[b][1];
    const double want[2] = {fd.Omega(i, j), fd.Epsilon(i, j)};
    for (int k = 0; k < 2; ++k) {
      EXPECT_NEAR(std::strtod(cells[b + 5 * k].c_str(), nullptr), want[k],
                  5.1e-4 + 1e-5 * std::abs(want[k]))
          << (k ? "ε " : "ω ") << kBarNames[b];
    }
  }
}

// Fresh sets as a teacher draws them: both drives over the schemes.
TEST_F(MultiLinkPageTest, FreshSetsKeyThePage) {
  TempDir dir;
  int byBC = 0, variants = 0;
  for (int level : {1, 5, 10}) {
    SCOPED_TRACE(::testing::Message() << "level " << level);
    const FreshSet set = ReadFreshSet(6, 19, level, 15900u + level, dir.path());
    ASSERT_EQ(set.rows.size(), set.boxes.size());
    for (std::size_t v = 0; v < set.boxes.size(); ++v) {
      SCOPED_TRACE("variant " + std::to_string(v + 1));
      ExpectKeyOfThePage(set.boxes[v], set.rows[v]);
      byBC += set.boxes[v].find("\\omega_{BC}") != std::string::npos;
      ++variants;
    }
  }
  EXPECT_GT(byBC, 0);
  EXPECT_LT(byBC, variants);
}

}  // namespace
