// The continuous beam of the three-moment equation (problem 10 of the
// "Механика материалов" tab) read as written: spans, supports and loads off
// the picture, values from the data. The support moments come from a
// stiffness model of the drawn beam (beam elements between every tick, load
// end and support), the coefficients from the spans between the supports,
// and the right sides are what the printed equations then require.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "shell/catalogue.h"
#include "shell/texout/channel.h"
#include "tests/problems/mechmat/beam_page.h"
#include "tests/problems/mechmat/mechmat_test_support.h"
#include "tests/problems/page_reading.h"
#include "tests/problems/problem_set_support.h"
#include "tests/shell/temp_dir.h"

namespace {

class ContinuousBeamPageTest : public StateTest {};

// The sagging moments over the second and third supports of the drawn beam
// (EI = 1: the moments do not depend on it).
std::pair<double, double> SupportMoments(const PageBeam& b) {
  std::vector<double> nodes = b.supports;
  for (const PageBeam::Spread& s : b.spread) nodes.push_back(s.from), nodes.push_back(s.to);
  for (const PageBeam::Force& f : b.forces) nodes.push_back(f.x);
  if (b.couple != 0) nodes.push_back(b.coupleX);
  std::sort(nodes.begin(), nodes.end());
  nodes.erase(std::unique(nodes.begin(), nodes.end(),
                          [](double x, double y) { return std::abs(x - y) < 1e-9; }),
              nodes.end());
  const std::size_t n = nodes.size(), dof = 2 * n;
  const auto node = [&](double x) {
    return static_cast<std::size_t>(
        std::min_element(nodes.begin(), nodes.end(),
                         [x](double a, double c) { return std::abs(a - x) < std::abs(c - x); }) -
        nodes.begin());
  };
  // The element's stiffness and the load it carries, per its end dofs.
  const auto element = [&](std::size_t e, double k[4][4], double f[4]) {
    const double l = nodes[e + 1] - nodes[e];
    const double s[4][4] = {{12, 6 * l, -12, 6 * l},
                            {6 * l, 4 * l * l, -6 * l, 2 * l * l},
                            {-12, -6 * l, 12, -6 * l},
                            {6 * l, 2 * l * l, -6 * l, 4 * l * l}};
    double w = 0;
    const double middle = (nodes[e] + nodes[e + 1]) / 2;
    for (const PageBeam::Spread& sp : b.spread) {
      if (middle > sp.from && middle < sp.to) w += sp.q;
    }
    for (int i = 0; i < 4; ++i) {
      for (int j = 0; j < 4; ++j) k[i][j] = s[i][j] / (l * l * l);
    }
    f[0] = w * l / 2, f[1] = w * l * l / 12, f[2] = w * l / 2, f[3] = -w * l * l / 12;
  };
  std::vector<std::vector<double>> a(dof, std::vector<double>(dof + 1, 0.0));
  for (std::size_t e = 0; e + 1 < n; ++e) {
    double k[4][4], f[4];
    element(e, k, f);
    for (std::size_t i = 0; i < 4; ++i) {
      for (std::size_t j = 0; j < 4; ++j) a[2 * e + i][2 * e + j] += k[i][j];
      a[2 * e + i][dof] += f[i];
    }
  }
  for (const PageBeam::Force& f : b.forces) a[2 * node(f.x)][dof] += f.f;
  if (b.couple != 0) a[2 * node(b.coupleX) + 1][dof] += b.couple;
  // Supports hold the deflection.
  for (double x : b.supports) {
    const std::size_t r = 2 * node(x);
    std::fill(a[r].begin(), a[r].end(), 0.0);
    for (std::size_t i = 0; i < dof; ++i) a[i][r] = 0;
    a[r][r] = 1;
  }
  const std::vector<double> u = SolveDense(a);
  // The end moment the element right of a node takes there, counter-clockwise,
  // is the sagging moment's opposite.
  const auto sagging = [&](double x) {
    const std::size_t e = node(x);
    double k[4][4], f[4];
    element(e, k, f);
    double end = -f[1];
    for (std::size_t j = 0; j < 4; ++j) end += k[1][j] * u[2 * e + j];
    return -end;
  };
  return {sagging(b.supports[1]), sagging(b.supports[2])};
}

void ExpectKeyOfThePage(const std::string& box, const std::vector<std::string>& cells) {
  PageBeam b;
  ASSERT_EQ(ReadBeamPage(box, b), "") << box;
  ASSERT_EQ(b.supports.size(), 4u) << box;
  ASSERT_TRUE(b.hinges.empty()) << box;
  const double l1 = b.supports[1] - b.supports[0], l2 = b.supports[2] - b.supports[1],
               l3 = b.supports[3] - b.supports[2];
  const auto [m1, m2] = SupportMoments(b);
  const double a11 = 2 * (l1 + l2), a12 = l2, a22 = 2 * (l2 + l3);
  const double want[7] = {a11, a12, a22, a11 * m1 + a12 * m2, a12 * m1 + a22 * m2, m1, m2};
  ASSERT_EQ(cells.size(), 7u);
  for (std::size_t i = 0; i < 7; ++i) {
    // The right sides carry the moments' rounding times the coefficients.
    const double tolerance = i < 3 ? 0 : i < 5 ? 5.1e-4 * (a11 + a22) : 5.1e-4;
    EXPECT_NEAR(std::strtod(cells[i].c_str(), nullptr), want[i],
                tolerance + 1e-9 * std::abs(want[i]))
        << "cell " << i + 1 << "\n"
        << box;
  }
}

// A sample of every parameter's values at three levels: the spans, the
// loads' places and the overhangs vary with each.
TEST_F(ContinuousBeamPageTest, KeysFollowFromThePage) {
  int variant = 0;
  for (int level : {1, 5, 10}) {
    MechHead(10, level);
    for (int k = 0; k < 60; ++k, ++variant) {
      const auto pick = [&](int i, int step) {
        return 1 + variant / step % ParamRangeTable(2)[7 * (10 - 1) + i];
      };
      const MechParams p{pick(0, 1), pick(1, 7),  pick(2, 2), pick(3, 3),
                         pick(4, 5), pick(5, 11), pick(6, 13)};
      SCOPED_TRACE(::testing::Message() << "level " << level << " P " << p.p1 << p.p2 << p.p3
                                        << p.p4 << p.p5 << p.p6 << p.p7);
      const MechWritten w = MechVariant(10, p);
      ExpectKeyOfThePage(w.main, RowCells(w.ans2));
    }
  }
}

// Fresh sets as a teacher draws them.
TEST_F(ContinuousBeamPageTest, FreshSetsKeyThePage) {
  TempDir dir;
  for (int level : {1, 5, 10}) {
    SCOPED_TRACE(::testing::Message() << "level " << level);
    std::filesystem::remove_all(dir.path() / "dat2");
    const WholeSet set = RunWholeSet(2, 10, level, false, dir.path(), 12980u + level);
    ASSERT_EQ(set.result.message, "");
    const std::vector<std::string> boxes = VariantBoxes(TexFile.Text());
    const std::vector<std::vector<std::string>> rows = AnswerTableRows(AnswersFile2.Text());
    ASSERT_EQ(boxes.size(), 34u);
    ASSERT_EQ(rows.size(), boxes.size());
    for (std::size_t v = 0; v < boxes.size(); ++v) {
      SCOPED_TRACE("variant " + std::to_string(v + 1));
      ExpectKeyOfThePage(boxes[v], rows[v]);
    }
  }
}

}  // namespace
