// The three-link mechanism ("Кинематика" 17) read as written: the crank's
// hinge O, the joints B and C and the letters off the picture, A at the bend
// of the crank's strokes, D at its hinge or, for the rolling cylinder, where
// the drawn cylinder meets the ground; the scale from the printed OA, the
// points at the whole metres the printed lengths give; the stated ω as
// printed, z toward the reader. The velocities are closed again from the
// drawn linkage (C turns about D) and every key cell re-derived.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <map>
#include <numbers>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "tests/problems/kinematics/kinematics_test_support.h"
#include "tests/problems/kinematics/mechanism_checks.h"
#include "tests/problems/kinematics/velocity_closure.h"
#include "tests/problems/page_reading.h"
#include "tests/problems/problem_set_support.h"
#include "tests/problems/statics/figure_reader.h"
#include "tests/shell/temp_dir.h"
#include "tests/test_support.h"

namespace {

class ThreeLinkPageTest : public StateTest {};

struct PageThreeLink {
  Vec2 o, a, b, c, d;
  std::string given;   // "OA", "BC" or "CD"
  std::string scheme;  // "rocker", "cylinder" or "disc"
  double omega = 0;
};

// Reads box (a variant's text); an empty string when it reads.
std::string ReadThreeLink(const std::string& box, PageThreeLink& m) {
  static const std::regex mark(
      R"(\\put\((-?[0-9.]+),(-?[0-9.]+)\)\{(\\usebox\{\\[a-z]*hing[a-z]*\}|\\CR)\})");
  std::vector<Vec2> hinges, joints;
  for (std::sregex_iterator it(box.begin(), box.end(), mark), end; it != end; ++it) {
    (std::string((*it)[3]) == "\\CR" ? joints : hinges)
        .push_back({std::stod((*it)[1]), std::stod((*it)[2])});
  }
  std::map<char, Vec2> label;
  for (const PictureLabel& l : PictureLabels(box)) {
    if (l.text.size() == 3) label[l.text[1]] = {l.x, l.y};
  }
  for (char k : std::string("ABCD")) {
    if (!label.count(k)) return std::string("no letter ") + k;
  }
  if (joints.size() != 2 || hinges.empty() || hinges.size() > 2)
    return "not two joints and a hinge or two";
  const auto nearest = [](const std::vector<Vec2>& points, Vec2 to) {
    std::size_t best = 0;
    for (std::size_t k = 1; k < points.size(); ++k) {
      if (Norm(points[k] - to) < Norm(points[best] - to)) best = k;
    }
    return best;
  };
  const std::size_t b = nearest(joints, label['B']);
  m.b = joints[b], m.c = joints[1 - b];
  // D: a hinge by its letter; else the rolling cylinder's contact.
  std::size_t o = 0;
  std::map<std::string, double> printed;
  // "BC=R=5" and "BC=2R=5" give BC too.
  const std::string data = std::regex_replace(box, std::regex("=[0-9]?R="), "=");
  for (const PrintedLength& p : PrintedLengths(data)) printed[{p.from, p.to}] = p.value;
  if (!printed.count("OA")) return "no printed OA";
  if (hinges.size() == 2) {
    const std::size_t d = nearest(hinges, label['D']);
    m.d = hinges[d], o = 1 - d;
  }
  m.o = hinges[o];
  // A: the end of a crank stroke nearest its letter.
  std::vector<Vec2> ends;
  for (const statics_test::Stroke& s : statics_test::ReadStrokes(box)) {
    ends.push_back({s.from.x, s.from.y});
    ends.push_back({s.to.x, s.to.y});
  }
  if (ends.empty()) return "no strokes";
  m.a = ends[nearest(ends, label['A'])];
  if (hinges.size() == 1) {  // the rolling cylinder: D where it meets the ground
    static const std::regex wheel(R"(\\put\((-?[0-9.]+),(-?[0-9.]+)\)\{\\circle\{ *([0-9.]+)\}\})");
    std::smatch w;
    if (!std::regex_search(box, w, wheel)) return "no cylinder";
    m.d = Vec2{std::stod(w[1]), std::stod(w[2]) - std::stod(w[3]) / 2};
  }
  // The radius as printed: "R=2", "BC=R=5" or "BC=2R=5".
  static const std::regex radius(R"(([0-9]?)R=(?:[A-Z]+=)*([0-9.]+))");
  std::smatch rm;
  const double r = std::regex_search(box, rm, radius)
                       ? std::stod(rm[2]) / (rm[1].length() ? std::stod(rm[1]) : 1)
                       : std::nan("");
  m.scheme = printed.count("DC") ? "rocker" : hinges.size() == 2 ? "disc" : "cylinder";
  if (!printed.count("DC")) {
    if (std::isnan(r)) return "no DC and no R";
    // C on the rim: the disc turns about its centre D; the cylinder's top
    // point C is 2R over its contact D.
    printed["DC"] = hinges.size() == 2 ? r : 2 * r;
  }
  // The directions the picture draws, each at the printed slope or the
  // right angle it is drawn nearest to; the lengths as printed.
  std::vector<double> slopes{0};
  static const std::regex tangent(R"(\\tg\\[a-z]+=([0-9]+)/([0-9]+))");
  for (std::sregex_iterator it(box.begin(), box.end(), tangent), end; it != end; ++it) {
    const double t = std::atan2(std::stod((*it)[1]), std::stod((*it)[2]));
    slopes.insert(slopes.end(), {t, -t, std::numbers::pi / 2 - t, t - std::numbers::pi / 2});
  }
  const auto along = [&slopes](Vec2 from, Vec2 to, double length, Vec2& step) {
    const double drawn = std::atan2(to.y - from.y, to.x - from.x);
    double nearest = 1e9;
    for (int quarter = -2; quarter <= 2; ++quarter)
      for (double k : slopes) {
        const double c = quarter * std::numbers::pi / 2 + k;
        if (std::abs(c - drawn) < std::abs(nearest - drawn)) nearest = c;
      }
    step = length * Vec2{std::cos(nearest), std::sin(nearest)};
    return std::abs(nearest - drawn) < 2 * std::numbers::pi / 180;
  };
  Vec2 oa{}, ab{}, bc{}, dc{};
  if (!along(m.o, m.a, printed["OA"], oa) || !along(m.a, m.b, printed["AB"], ab) ||
      !along(m.b, m.c, printed["BC"], bc) || !along(m.d, m.c, printed["DC"], dc)) {
    return "a bar at no printed slope";
  }
  m.o = {0, 0}, m.a = oa, m.b = oa + ab, m.c = m.b + bc, m.d = m.c - dc;
  if (std::abs(Dot(m.a - m.o, m.b - m.a)) > 1e-9) return "OA not perpendicular to AB";
  static const std::regex stated(R"(\\omega_\{([A-Z]{2})_z\}=(-?[0-9]+))");
  std::smatch s;
  if (!std::regex_search(box, s, stated)) return "no stated ω";
  m.given = s[1], m.omega = std::stod(s[2]);
  // A link by either order of its letters ("DC" is the link CD).
  for (const char* name : {"OA", "BC", "CD"}) {
    if (m.given == std::string{name[1], name[0]}) m.given = name;
  }
  if (m.given != "OA" && m.given != "BC" && m.given != "CD") return "ω of no link: " + m.given;
  return "";
}

void ExpectKeyOfThePage(const std::string& box, const std::vector<std::string>& cells,
                        std::set<std::string>& layouts) {
  PageThreeLink m;
  const std::string fault = ReadThreeLink(box, m);
  ASSERT_EQ(fault, "") << box;
  layouts.insert(m.scheme), layouts.insert(m.given);
  // Unknowns: the ω of OAB, BC and CD other than the stated one; C's velocity
  // through B and about D must agree.
  const char* const names[3] = {"OA", "BC", "CD"};
  const auto omegas = [&](const std::vector<double>& x) {
    std::vector<double> w(3);
    for (int k = 0, u = 0; k < 3; ++k) w[k] = m.given == names[k] ? m.omega : x[u++];
    return w;
  };
  const AffineSolution s = SolveAffine(2, [&](const std::vector<double>& x) {
    const std::vector<double> w = omegas(x);
    const Vec2 vc = Turn(w[0], m.b - m.o) + Turn(w[1], m.c - m.b) - Turn(w[2], m.c - m.d);
    return std::vector<double>{vc.x, vc.y};
  });
  ASSERT_EQ(s.rank, 2);
  const std::vector<double> w = omegas(s.x);
  const double want[6] = {w[0],
                          w[1],
                          w[2],
                          std::abs(w[0]) * Norm(m.a - m.o),
                          std::abs(w[0]) * Norm(m.b - m.o),
                          std::abs(w[2]) * Norm(m.c - m.d)};
  ASSERT_EQ(cells.size(), 6u);
  for (int k = 0; k < 6; ++k) {
    const PrintedCell c = ReadPrintedCell(cells[k]);
    if (k < 3 && m.given == names[k]) {  // a dash for the stated ω
      EXPECT_FALSE(c.found) << cells[k];
      EXPECT_NE(cells[k].find('-'), std::string::npos) << cells[k];
      continue;
    }
    EXPECT_TRUE(c.found) << cells[k];
    EXPECT_NEAR(c.value, want[k], c.half + 1e-6 * (1 + std::abs(want[k]))) << "cell " << k + 1;
  }
}

// Fresh sets as a teacher draws them: the three schemes, each link's ω stated.
TEST_F(ThreeLinkPageTest, FreshSetsKeyThePage) {
  TempDir dir;
  std::set<std::string> layouts;
  for (int level : {1, 5, 10}) {
    SCOPED_TRACE(::testing::Message() << "level " << level);
    const FreshSet set = ReadFreshSet(6, 17, level, 16300u + level, dir.path());
    ASSERT_EQ(set.rows.size(), set.boxes.size());
    for (std::size_t v = 0; v < set.boxes.size(); ++v) {
      SCOPED_TRACE("variant " + std::to_string(v + 1));
      ExpectKeyOfThePage(set.boxes[v], set.rows[v], layouts);
    }
  }
  // Every scheme met, and every link's ω stated.
  EXPECT_EQ(layouts.size(), 6u);
}

}  // namespace
