// A point moving along the coupler of a four-bar ("Кинематика" 12) read as
// written: the fixed hinges, the joints, the point M and the letters off the
// picture, each bar along the right angle or the 15° step it is drawn
// nearest to at its printed length, the law σ(t) of AM or BM, t and the
// crank's ω as printed (counter-clockwise, τ toward growing σ, x right, y
// up, as the statement says). The four-bar is closed again as time runs, M
// carried along it, and every key cell re-derived by finite differences of
// the moving point and of the coupler's point under it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <map>
#include <numbers>
#include <regex>
#include <string>
#include <vector>

#include "tests/problems/kinematics/kinematics_test_support.h"
#include "tests/problems/kinematics/linkage_page.h"
#include "tests/problems/kinematics/mechanism_checks.h"
#include "tests/problems/kinematics/printed_formula.h"
#include "tests/problems/page_reading.h"
#include "tests/problems/problem_set_support.h"
#include "tests/shell/temp_dir.h"
#include "tests/test_support.h"

namespace {

class CouplerPointPageTest : public StateTest {};

enum : int { kO, kA, kB, kC, kM, kUnder, kPoints };

struct PageCoupler {
  Vec2 at[4];  // O, A, B, C in centimetres
  double oa = 0, ab = 0, bc = 0, omega = 0, t = 0;
  bool fromA = true;  // σ = AM (else BM)
  std::string law;
};

// Reads box (a variant's text); an empty string when it reads.
std::string ReadCoupler(const std::string& box, PageCoupler& m) {
  static const std::regex mark(
      R"(\\put\((-?[0-9.]+),(-?[0-9.]+)\)\{(\\usebox\{\\[a-z]*hing[a-z]*\}|\\CR)\})");
  std::vector<Vec2> fixed, joints;
  for (std::sregex_iterator it(box.begin(), box.end(), mark), end; it != end; ++it) {
    (std::string((*it)[3]) == "\\CR" ? joints : fixed)
        .push_back({std::stod((*it)[1]), std::stod((*it)[2])});
  }
  if (fixed.size() != 2 || joints.size() != 2) return "not two fixed hinges and two joints";
  std::map<char, Vec2> label;
  for (const PictureLabel& l : PictureLabels(box)) {
    if (l.text.size() == 3) label[l.text[1]] = {l.x, l.y};
  }
  for (char k : std::string("OABC")) {
    if (!label.count(k)) return std::string("no letter ") + k;
  }
  const std::string& data = box;
  static const std::regex length(R"(([A-Z]{2}) *= *([0-9.]+))");
  std::map<std::string, double> printed;
  for (std::sregex_iterator it(data.begin(), data.end(), length), end; it != end; ++it) {
    printed[(*it)[1]] = std::stod((*it)[2]);
  }
  for (const char* name : {"OA", "AB", "BC"}) {
    if (!printed.count(name)) return std::string("no printed ") + name;
  }
  m.oa = printed["OA"], m.ab = printed["AB"], m.bc = printed["BC"];
  static const std::regex law(R"(\$(AM|BM) *=([^$]*)\$)");
  static const std::regex omega(R"(\\omega_\{OA\} *= *([0-9.]+))");
  static const std::regex instant(R"(\$t *= *([0-9.]+)\$)");
  std::smatch l, w, t;
  if (!std::regex_search(data, l, law) || !std::regex_search(data, w, omega) ||
      !std::regex_search(data, t, instant)) {
    return "no law, ω or t";
  }
  m.fromA = l[1] == "AM", m.law = l[2], m.omega = std::stod(w[1]), m.t = std::stod(t[1]);
  // O and C the fixed hinges, A and B the joints, lettered by the nearer way.
  const bool swapFixed = Norm(fixed[0] - label['O']) + Norm(fixed[1] - label['C']) >
                         Norm(fixed[1] - label['O']) + Norm(fixed[0] - label['C']);
  const bool swapJoints = Norm(joints[0] - label['A']) + Norm(joints[1] - label['B']) >
                          Norm(joints[1] - label['A']) + Norm(joints[0] - label['B']);
  const Vec2 drawn[4] = {fixed[swapFixed], joints[swapJoints], joints[!swapJoints],
                         fixed[!swapFixed]};
  const double lengths[3] = {m.oa, m.ab, m.bc};
  m.at[kO] = {0, 0};
  for (int b = 0; b < 3; ++b) {
    const Vec2 d = drawn[b + 1] - drawn[b];
    const double degrees = std::atan2(d.y, d.x) / std::numbers::pi * 180;
    const double step = 15 * std::round(degrees / 15);
    if (std::abs(step - degrees) > 1.5) return "a bar at no 15° step";
    m.at[b + 1] = m.at[b] + lengths[b] * UnitAt(step);
  }
  return "";
}

// The points at time t + s: the crank turned at ω, the four-bar closed, M
// at σ(t + s) along the coupler and the coupler's point that was under M at t.
std::vector<Vec2> Positions(const PageCoupler& m, const PrintedFormula& sigma, double s) {
  std::vector<Vec2> p(kPoints);
  p[kO] = m.at[kO], p[kC] = m.at[kC];
  p[kA] = Rotated(m.at[kA], m.at[kO], m.omega * s);
  p[kB] = CircleCircle(p[kA], m.ab, p[kC], m.bc, m.at[kB]);
  const Vec2 from = m.fromA ? p[kA] : p[kB], to = m.fromA ? p[kB] : p[kA];
  const Vec2 tau = (1 / m.ab) * (to - from);
  p[kM] = from + sigma(m.t + s) * tau;
  p[kUnder] = from + sigma(m.t) * tau;
  return p;
}

void ExpectKeyOfThePage(const std::string& box, const std::vector<std::string>& cells) {
  PageCoupler m;
  const std::string fault = ReadCoupler(box, m);
  ASSERT_EQ(fault, "") << box;
  const PrintedFormula sigma(m.law);
  const FiniteDifferenceMotion fd([&](double s) { return Positions(m, sigma, s); }, 1, 0);
  const std::vector<Vec2> now = Positions(m, sigma, 0);
  const Vec2 tau = (1 / m.ab) * (m.fromA ? now[kB] - now[kA] : now[kA] - now[kB]);
  const double omegaE = fd.Omega(kA, kB);
  const Vec2 vr = fd.velocity[kM] - fd.velocity[kUnder];
  const Vec2 coriolis = 2 * Vec2{-omegaE * vr.y, omegaE * vr.x};
  const Vec2 ar = fd.acceleration[kM] - fd.acceleration[kUnder] - coriolis;
  const double want[11] = {omegaE,
                           fd.Epsilon(kA, kB),
                           Dot(vr, tau),
                           fd.velocity[kUnder].x,
                           fd.velocity[kUnder].y,
                           Norm(fd.velocity[kUnder]),
                           Norm(fd.velocity[kM]),
                           Dot(ar, tau),
                           Norm(fd.acceleration[kUnder]),
                           Norm(coriolis),
                           Norm(fd.acceleration[kM])};
  ASSERT_EQ(cells.size(), 11u);
  for (int k = 0; k < 11; ++k) {
    const PrintedCell c = ReadPrintedCell(cells[k]);
    EXPECT_TRUE(c.found) << cells[k];
    EXPECT_NEAR(c.value, want[k], c.half + 1e-5 * (1 + std::abs(want[k]))) << "cell " << k + 1;
  }
}

// Fresh sets as a teacher draws them: both laws over the schemes.
TEST_F(CouplerPointPageTest, FreshSetsKeyThePage) {
  TempDir dir;
  int fromA = 0, variants = 0;
  for (int level : {1, 5, 10}) {
    SCOPED_TRACE(::testing::Message() << "level " << level);
    const FreshSet set = ReadFreshSet(6, 12, level, 17100u + level, dir.path());
    ASSERT_EQ(set.rows.size(), set.boxes.size());
    for (std::size_t v = 0; v < set.boxes.size(); ++v) {
      SCOPED_TRACE("variant " + std::to_string(v + 1));
      ExpectKeyOfThePage(set.boxes[v], set.rows[v]);
      fromA += set.boxes[v].find("$AM=") != std::string::npos;
      ++variants;
    }
  }
  EXPECT_GT(fromA, 0);
  EXPECT_LT(fromA, variants);
}

}  // namespace
