// The beams of problem 4 of the "Механика материалов" tab read as written:
// the simple beam with a force and a couple at level 1 and the beam with
// overhangs above it. The spans come from the dimension chain, the supports,
// the forces' and couples' places and senses from the picture, their values
// from the data. Reactions and displacements are re-derived by beam
// elements, the largest moment by the equilibrium of the part left of each
// section.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <regex>
#include <string>
#include <vector>

#include "shell/texout/channel.h"
#include "tests/problems/mechmat/beam_page.h"
#include "tests/problems/mechmat/mechmat_test_support.h"
#include "tests/problems/page_reading.h"
#include "tests/problems/problem_set_support.h"
#include "tests/shell/temp_dir.h"

namespace {

class BeamDeflectionPageTest : public StateTest {};

double Cell(const std::string& cell) {
  return std::strtod(std::regex_replace(cell, std::regex(R"([$\s])"), "").c_str(), nullptr);
}

// Level 1: R_A, R_B and EI times the displacement the question names (a
// deflection downward, a slope clockwise, as the statement says).
void ExpectPointBeamOfThePage(const std::string& box, const std::vector<std::string>& cells) {
  PageBeam b;
  ASSERT_EQ(ReadBeamPage(box, b), "") << box;
  ASSERT_EQ(b.supports.size(), 2u) << box;
  ASSERT_EQ(b.forces.size(), 1u) << box;
  // The letters name the supports and the force's point: each stands by
  // the nearest of them in the picture.
  std::smatch m;
  const std::string num = R"((-?[0-9.]+))";
  std::vector<double> picX(3), at{b.supports[0], b.forces[0].x, b.supports[1]};
  ASSERT_TRUE(std::regex_search(
      box, m, std::regex(R"(\\put\()" + num + R"(,[-0-9.]+\)\{\\usebox\{\\hing\}\})")));
  picX[0] = std::stod(m[1]);
  ASSERT_TRUE(std::regex_search(
      box, m, std::regex(R"(\\put\()" + num + R"(,[-0-9.]+\)\{\\thicklines\\vector)")));
  picX[1] = std::stod(m[1]);
  ASSERT_TRUE(std::regex_search(
      box, m, std::regex(R"(\\put\()" + num + R"(,[-0-9.]+\)\{\\usebox\{\\hingmobil\}\})")));
  picX[2] = std::stod(m[1]);
  const auto letterAt = [&](const std::string& letter) -> double {
    std::smatch l;
    if (!std::regex_search(
            box, l,
            std::regex(R"(\\put\()" + num + R"(,[-0-9.]+\)\{\\scriptsize \\Brown\{\$)" + letter)))
      return NAN;
    std::size_t best = 0;
    for (std::size_t k = 1; k < 3; ++k) {
      if (std::abs(picX[k] - std::stod(l[1])) < std::abs(picX[best] - std::stod(l[1]))) best = k;
    }
    return at[best];
  };
  ASSERT_EQ(letterAt("A"), b.supports[0]) << box;
  ASSERT_EQ(letterAt("B"), b.supports[1]) << box;
  ASSERT_TRUE(std::regex_search(box, m, std::regex(R"(\$\\Delta\s*(y|\\varphi)_([ABC])=\?\$)")))
      << box;
  const double x = letterAt(m[2]);
  const BeamStiffness beam(b, {x});
  const double asked = m[1] == "y" ? -beam.Deflection(x) : -beam.Slope(x);
  ASSERT_EQ(cells.size(), 3u);
  const double want[3] = {beam.Reaction(b.supports[0]), beam.Reaction(b.supports[1]), asked};
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(Cell(cells[i]), want[i], 1e-6 * (1 + std::abs(want[i]))) << "cell " << i + 1 << "\n"
                                                                         << box;
  }
}

// The sagging moment just left (side -1) or right (+1) of x, from the
// loads and reactions left of the section.
double Sagging(const PageBeam& b, const std::vector<double>& r, double x, int side) {
  const auto left = [&](double at) { return side < 0 ? at < x : at <= x; };
  double m = 0;
  for (std::size_t i = 0; i < b.supports.size(); ++i) {
    if (left(b.supports[i])) m += r[i] * (x - b.supports[i]);
  }
  for (const PageBeam::Force& f : b.forces) {
    if (left(f.x)) m += f.f * (x - f.x);
  }
  for (const PageBeam::Spread& s : b.spread) {
    const double e = std::min(s.to, x);
    if (e > s.from) m += s.q * (e - s.from) * (x - (s.from + e) / 2);
  }
  if (left(b.coupleX)) m -= b.couple;  // a counter-clockwise couple hogs the right part
  return m;
}

// Above level 1: R_A, R_B, max|M|, its leftmost section x_* and EI times
// the deflection under P (upward positive, as the statement says).
void ExpectOverhangBeamOfThePage(const std::string& box, const std::vector<std::string>& cells) {
  PageBeam b;
  ASSERT_EQ(ReadBeamPage(box, b), "") << box;
  ASSERT_EQ(b.supports.size(), 2u) << box;
  ASSERT_EQ(b.forces.size(), 1u) << box;
  ASSERT_EQ(b.spread.size(), 1u) << box;
  const BeamStiffness beam(b);
  const std::vector<double> r{beam.Reaction(b.supports[0]), beam.Reaction(b.supports[1])};
  // |M| peaks at a section where a load, support or couple stands, at an
  // end of the load's stretch, or where the shear vanishes under it.
  std::vector<double> at{0, b.length, b.coupleX, b.forces[0].x, b.spread[0].from, b.spread[0].to};
  at.insert(at.end(), b.supports.begin(), b.supports.end());
  for (double x0 : std::vector<double>(at)) {
    const double shear = (Sagging(b, r, x0 + 1e-6, 1) - Sagging(b, r, x0, 1)) / 1e-6;
    const double x = x0 + shear / -b.spread[0].q;  // where q has worn the shear off
    if (x > b.spread[0].from && x < b.spread[0].to) at.push_back(x);
  }
  double peak = -1, where = 0;
  std::sort(at.begin(), at.end());
  for (double x : at) {
    for (int side : {-1, 1}) {
      const double v = std::abs(Sagging(b, r, x, side));
      if (v > peak + 1e-7) peak = v, where = x;
    }
  }
  ASSERT_GE(cells.size(), 5u);  // and the student's name in a named set
  const double want[5] = {r[0], r[1], peak, where, beam.Deflection(b.forces[0].x)};
  const char* names[5] = {"R_A", "R_B", "max|M|", "x*", "EIdy"};
  for (int i = 0; i < 5; ++i) {
    EXPECT_NEAR(Cell(cells[i]), want[i], 5.1e-3 + 1e-9 * std::abs(want[i])) << names[i] << "\n"
                                                                            << box;
  }
}

TEST_F(BeamDeflectionPageTest, EveryPointBeamLayoutFollowsFromThePage) {
  MechHead(4, 1);
  int k = 0;
  // Where M acts (1..3), what is asked (1..6: k = 2 for 1, 2), the spans,
  // P's factor and M's signed factor.
  for (int v1 = 1; v1 <= 3; ++v1)
    for (int v2 = 1; v2 <= 6; ++v2)
      for (int v4 = 1; v4 <= 3; ++v4)
        for (int v5 = 1; v5 <= 3; ++v5) {
          const MechParams p{v1, v2, 1 + k % 2, v4, v5, 1, 1 + k % 6};
          ++k;
          SCOPED_TRACE(::testing::Message()
                       << "P " << p.p1 << p.p2 << p.p3 << p.p4 << p.p5 << p.p6 << p.p7);
          const MechWritten w = MechVariant(4, p);
          ExpectPointBeamOfThePage(w.main, RowCells(w.ans));
        }
}

TEST_F(BeamDeflectionPageTest, EveryOverhangLayoutFollowsFromThePage) {
  for (int level : {5, 10}) {
    MechHead(4, level);
    int k = 0;
    // The supports' pair (1..6), the load's stretch (1..6), the force left
    // or right of the couple, both senses of P and m, every span length.
    for (int v4 = 1; v4 <= 6; ++v4)
      for (int v5 = 1; v5 <= 6; ++v5)
        for (int v2 : {1 + level % 3, 4 + level % 3}) {
          const MechParams p{1 + k % 6,          v2, 1 + (k / 2) % 6, v4, v5, 1 + (k / 3) % 6,
                             1 + (k + level) % 6};
          ++k;
          SCOPED_TRACE(::testing::Message() << "level " << level << " P " << p.p1 << p.p2 << p.p3
                                            << p.p4 << p.p5 << p.p6 << p.p7);
          const MechWritten w = MechVariant(4, p);
          ExpectOverhangBeamOfThePage(w.main, RowCells(w.ans2));
        }
  }
}

TEST_F(BeamDeflectionPageTest, FreshSetsKeyThePage) {
  TempDir dir;
  for (int level : {1, 5, 10}) {
    SCOPED_TRACE(::testing::Message() << "level " << level);
    const std::vector<std::string> boxes =
        ReadFreshSet(2, 4, level, 4160u + level, dir.path()).boxes;
    const std::vector<std::vector<std::string>> rows =
        AnswerTableRows(level == 1 ? AnswersFile.Text() : AnswersFile2.Text());
    ASSERT_EQ(rows.size(), boxes.size());
    for (std::size_t v = 0; v < boxes.size(); ++v) {
      SCOPED_TRACE("variant " + std::to_string(v + 1));
      if (level == 1) {
        ExpectPointBeamOfThePage(boxes[v], rows[v]);
      } else {
        ExpectOverhangBeamOfThePage(boxes[v], rows[v]);
      }
    }
  }
}

}  // namespace
