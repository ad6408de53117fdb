// The composite of two rolled profiles (problem 6 of the "Механика
// материалов" tab) read as written: each profile's kind off its outline
// (an angle one closed path, a channel two halves, an I-beam four
// quarters), its size off its number, its place and the side its legs or
// flanges turn to off the drawing against the dashed axes; the table values
// of that size, moved to the axes through the composite's centroid, and the
// principal moments and angle by turning the axes.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <numbers>
#include <regex>
#include <string>
#include <vector>

#include "problems/mechmat/rolled_profiles.h"
#include "tests/problems/mechmat/mechmat_test_support.h"
#include "tests/problems/mechmat/thin_walled_support.h"
#include "tests/problems/page_reading.h"
#include "tests/problems/problem_set_support.h"
#include "tests/shell/temp_dir.h"

namespace {

class CompositeProfilesPageTest : public StateTest {};

const std::string kNum = R"((-?[0-9.]+))";

struct Part {
  double area, x, y, jx, jy, jxy;  // cm², cm (from the axes), cm⁴ about its own centroid
};

/// A drawn group: where it is put, its paths and its number.
struct Group {
  double x, y;
  std::vector<std::vector<std::pair<double, double>>> paths;
  std::string number;
};

std::vector<Group> Groups(const std::string& picture) {
  std::vector<Group> groups;
  const std::regex open(R"(\\put\()" + kNum + "," + kNum + R"(\)\{%)");
  const std::regex step(R"(\\(mt|pp)\{)" + kNum + R"(\}\{)" + kNum + R"(\})");
  for (auto it = std::sregex_iterator(picture.begin(), picture.end(), open);
       it != std::sregex_iterator(); ++it) {
    Group g{std::stod((*it)[1]), std::stod((*it)[2]), {}, ""};
    const std::size_t from = static_cast<std::size_t>(it->position() + it->length());
    const std::size_t label = picture.find("\\No ", from);
    const std::string body = picture.substr(from, label - from);
    for (auto s = std::sregex_iterator(body.begin(), body.end(), step); s != std::sregex_iterator(); ++s) {
      if ((*s)[1] == "mt") g.paths.emplace_back();
      g.paths.back().emplace_back(std::stod((*s)[2]), std::stod((*s)[3]));
    }
    g.paths.pop_back();  // the number's leader
    g.number = picture.substr(label + 4, picture.find('}', label) - label - 4);
    groups.push_back(g);
  }
  return groups;
}

double Snap(double cm) { return std::round(cm * 20) / 20; }  // sizes are whole half-millimetres

/// The part a group draws, in cm from the axes through (0, y0); "" when read.
std::string ReadPart(const Group& g, double y0, Part& part, double& scale) {
  const auto sign = [](double v) { return v > 0 ? 1 : -1; };
  if (g.paths.size() == 1) {  // an angle: corner first, then up or down its leg, back along the other
    const auto& p = g.paths[0];
    if (p.size() != 9) return "an angle of " + std::to_string(p.size()) + " points";
    const double b = std::stod(g.number), t = std::stod(g.number.substr(g.number.find('/') + 1));
    int row = 0;
    for (int r = 1; r <= 9; ++r) {
      if (AngleWidth[r] == std::lround(b * 10) && AngleThickness[r] == t) row = r;
    }
    if (row == 0) return "no angle " + g.number;
    scale = std::abs(p[7].first) / b;
    const int s = sign(p[7].first), m = sign(p[1].second);
    part = {AngleArea[row],
            Snap(g.x / scale) + s * AngleZ0[row],
            Snap((g.y - y0) / scale) + m * AngleZ0[row],
            AngleIx[row],
            AngleIx[row],
            // The area lies along the legs: both on the side of x s and y m
            // apart from the corner, the product is negative for s m > 0.
            -s * m * (AngleIx0[row] - AngleIx[row])};
    return "";
  }
  const bool lettered = g.number.back() == 'a';
  const double n = std::stod(g.number);
  if (g.paths.size() == 4) {  // an I-beam, its web upright, put at its centre
    int row = 0;
    for (int r = 1; r <= 13; ++r) {
      if (IBeamNumber[r] == n) row = r;
    }
    if (row == 0) return "no I-beam " + g.number;
    scale = 2 * std::abs(g.paths[0][5].second) / n;
    part = {IBeamArea[row], Snap(g.x / scale), Snap((g.y - y0) / scale), IBeamIx[row], IBeamIy[row], 0};
    return "";
  }
  if (g.paths.size() != 2) return std::to_string(g.paths.size()) + " paths";
  // A channel, from the middle of its back: along the back to the flange's tip.
  int row = 0;
  for (int r = 1; r <= 18; ++r) {
    if (ChannelNumber[r] == n && (r == 8 || r == 10) == lettered) row = r;
  }
  if (row == 0) return "no channel " + g.number;
  const auto& p = g.paths[0];
  const bool upright = p[1].first == 0;
  scale = 2 * std::abs(upright ? p[1].second : p[1].first) / n;
  const double x = Snap(g.x / scale), y = Snap((g.y - y0) / scale), z0 = ChannelZ0[row];
  part = upright ? Part{ChannelArea[row], x + sign(p[2].first) * z0, y, ChannelIx[row], ChannelIy[row], 0}
                 : Part{ChannelArea[row], x, y + sign(p[2].second) * z0, ChannelIy[row], ChannelIx[row], 0};
  return "";
}

void ExpectCompositeOfThePage(const std::string& box, const std::vector<std::string>& cells) {
  const std::string picture = Between(box, "\\begin{picture}", "\\end{picture}");
  std::smatch m;
  ASSERT_TRUE(std::regex_search(picture, m, std::regex(R"(\\multiput\(0,)" + kNum + R"(\)\([0-9.]+,0\))")))
      << "no x axis";
  const double y0 = std::stod(m[1]);
  const std::vector<Group> groups = Groups(picture);
  ASSERT_EQ(groups.size(), 2u) << box;
  Part parts[2];
  double scales[2];
  for (int k = 0; k < 2; ++k) ASSERT_EQ(ReadPart(groups[k], y0, parts[k], scales[k]), "") << box;
  EXPECT_NEAR(scales[0], scales[1], 1e-3 * scales[0]) << "one scale for both profiles";

  double area = 0, sx = 0, sy = 0;
  for (const Part& p : parts) area += p.area, sx += p.area * p.x, sy += p.area * p.y;
  const double xc = sx / area, yc = sy / area;
  double jx = 0, jy = 0, jxy = 0;
  for (const Part& p : parts) {
    jx += p.jx + p.area * (p.y - yc) * (p.y - yc);
    jy += p.jy + p.area * (p.x - xc) * (p.x - xc);
    jxy += p.jxy + p.area * (p.x - xc) * (p.y - yc);
  }
  // J about an axis turned by a counter-clockwise from x; its largest on a
  // sweep of the half turn in steps of 0.005°.
  const auto j = [&](double a) {
    const double c = std::cos(a), s = std::sin(a);
    return jx * c * c + jy * s * s - 2 * jxy * s * c;
  };
  double best = -std::numbers::pi / 2;
  for (int i = 1; i <= 36000; ++i) {
    const double a = -std::numbers::pi / 2 + std::numbers::pi * i / 36000;
    if (j(a) > j(best)) best = a;
  }
  const double jmax = j(best), jmin = jx + jy - jmax;

  ASSERT_EQ(cells.size(), 9u);
  const double want[8] = {area, xc, yc, jx, jy, jxy, jmax, jmin};
  const char* names[9] = {"F", "x_c", "y_c", "J_xc", "J_yc", "J_xyc", "J_max", "J_min", "alpha"};
  for (int k = 0; k < 8; ++k) {
    const PrintedCell c = ReadPrintedCell(cells[k]);
    EXPECT_NEAR(c.value, want[k], c.half + 1e-6 * std::abs(want[k])) << names[k] << "\n" << box;
  }
  // The angle to the J_max axis: where the two principal moments differ, the
  // printed angle's axis carries J_max, as the sweep's does (half a turn apart
  // is the same axis).
  if (jmax - jmin > 1e-3 * jmax) {
    const PrintedCell c = ReadPrintedCell(cells[8]);
    double d = c.value - best * 180 / std::numbers::pi;
    d -= 180 * std::round(d / 180);
    EXPECT_NEAR(d, 0, c.half + 0.003) << names[8] << "\n" << box;
  }
}

// Every upper profile over every lower one, sizes varied.
TEST_F(CompositeProfilesPageTest, EveryPairFollowsFromThePage) {
  MechHead(6);
  int k = 0;
  for (int upper = 1; upper <= 6; ++upper)
    for (int lower = 1; lower <= 6; ++lower) {
      const MechParams p{upper, lower, 1 + k % 4, 1 + k % 9, 1 + k % 13, 1 + k % 4, 1};
      ++k;
      SCOPED_TRACE(::testing::Message() << "P " << p.p1 << " " << p.p2 << " " << p.p3 << " "
                                        << p.p4 << " " << p.p5 << " " << p.p6);
      const MechWritten w = MechVariant(6, p);
      ExpectCompositeOfThePage(w.main, RowCells(w.ans));
    }
}

TEST_F(CompositeProfilesPageTest, FreshSetsKeyThePage) {
  TempDir dir;
  for (int level : {1, 4}) {
    SCOPED_TRACE(::testing::Message() << "level " << level);
    FreshSet set = ReadFreshSet(2, 6, level, 60600u + level, dir.path());
    // The head's rows of names and of units.
    while (!set.rows.empty() && (set.rows[0][0].find("$F$") != std::string::npos ||
                                 set.rows[0][0].find("см") != std::string::npos)) {
      set.rows.erase(set.rows.begin());
    }
    ASSERT_EQ(set.rows.size(), set.boxes.size());
    for (std::size_t v = 0; v < set.boxes.size(); ++v) {
      SCOPED_TRACE("variant " + std::to_string(v + 1));
      ExpectCompositeOfThePage(set.boxes[v], set.rows[v]);
    }
  }
}

}  // namespace
