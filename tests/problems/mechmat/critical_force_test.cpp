// Critical force of a compressed rod (problem 31, and problem 18 of the logic
// tab): the built-up sections against a model of the drawn profiles, the
// length search and its floor, and every variant's answers against Euler's
// and Yasinsky's formulas worked from what the variant prints.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "problems/mechmat/critical_force.h"
#include "problems/mechmat/rolled_profiles.h"
#include "shell/state.h"
#include "tests/problems/mechmat/stability_test_support.h"

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kE = 2e11;
constexpr double kMu[6] = {0, 0.5, 0.7, 1, 2, 0.7};
const double kLimit = kPi * std::sqrt(kE / 195e6);

class CriticalForceTest : public StateTest {};

// One rolled profile of a built-up section: its area, its own moments of
// inertia about axes parallel to the section's x (horizontal) and y
// (vertical), and its centroid, in cm.
struct Piece {
  double area, ix, iy, cx, cy;
};

// The profiles of section type 1..10 made of row k, placed as the figure
// draws them (real sizes: W the leg or flange width in cm).
std::vector<Piece> DrawnPieces(int type, int k) {
  std::vector<Piece> pieces;
  const auto angle = [&](double cx, double cy) {
    pieces.push_back({AngleArea[k], AngleIx[k], AngleIx[k], cx, cy});
  };
  const auto webUpright = [&](double cx) {  // channel, web vertical
    pieces.push_back({ChannelArea[k], ChannelIx[k], ChannelIy[k], cx, 0});
  };
  const auto webFlat = [&](double cy) {  // channel, web horizontal
    pieces.push_back({ChannelArea[k], ChannelIy[k], ChannelIx[k], 0, cy});
  };
  const double wa = AngleWidth[k] / 10.0, za = AngleZ0[k];
  const double wc = ChannelWidth[k] / 10.0, zc = ChannelZ0[k];
  switch (type) {
    case 1:  // back to back, a T
      angle(-za, -za), angle(za, -za);
      break;
    case 2:  // webs together
      webUpright(-zc), webUpright(zc);
      break;
    case 3:  // flange tips together, a box
      webUpright(-(wc - zc)), webUpright(wc - zc);
      break;
    case 4:  // corners outside
      for (double sx : {-1, 1}) {
        for (double sy : {-1, 1}) angle(sx * (wa - za), sy * (wa - za));
      }
      break;
    case 5:  // corners at the centre, a cross
      for (double sx : {-1, 1}) {
        for (double sy : {-1, 1}) angle(sx * za, sy * za);
      }
      break;
    case 6:  // flanges touching
      for (double sx : {-1, 1}) {
        pieces.push_back({IBeamArea[k], IBeamIx[k], IBeamIy[k], sx * IBeamWidth[k] / 20.0, 0});
      }
      break;
    case 7:  // horizontal legs together at the bottom
      angle(-(wa - za), za), angle(wa - za, za);
      break;
    case 8:  // upper pair corners outside, lower pair corners at the centre
      angle(-(wa - za), za), angle(wa - za, za), angle(-za, -za), angle(za, -za);
      break;
    case 9:  // one channel above the other, both open upwards
      webFlat(zc), webFlat(-wc + zc);
      break;
    case 10:  // two angles above two, legs as type 9's channels
      for (double sx : {-1, 1}) angle(sx * (wa - za), za), angle(sx * (wa - za), -wa + za);
      break;
  }
  return pieces;
}

TEST_F(CriticalForceTest, SectionsAreTheDrawnProfilesAboutTheWeakerAxis) {
  for (int type = 1; type <= 10; ++type) {
    for (int k = 1; k <= 9; ++k) {
      SCOPED_TRACE("type " + std::to_string(type) + ", row " + std::to_string(k));
      double area = 0, sx = 0, sy = 0;
      const std::vector<Piece> pieces = DrawnPieces(type, k);
      for (const Piece& p : pieces) area += p.area, sx += p.area * p.cx, sy += p.area * p.cy;
      const double xc = sx / area, yc = sy / area;
      double jx = 0, jy = 0;
      for (const Piece& p : pieces) {
        jx += p.ix + p.area * (p.cy - yc) * (p.cy - yc);
        jy += p.iy + p.area * (p.cx - xc) * (p.cx - xc);
      }
      const BuiltUpSection s = BuiltUpSectionOf(type, k);
      EXPECT_NEAR(s.F, area, 1e-9);
      EXPECT_NEAR(s.J, std::min(jx, jy), 1e-9 * s.J);
    }
  }
}

TEST_F(CriticalForceTest, LengthSearch) {
  struct Case {
    const char* what;
    int scheme, type, k, expect_k, expect_l;
  } const cases[] = {
      {"24 m drops to row 4, which stands at 19 m", 1, 4, 5, 4, 19},
      {"from row 9, the search still stops at row 4", 1, 4, 9, 4, 19},
      {"row 4 drops to 3 with 15 m", 1, 4, 4, 3, 15},
      {"a length rounding to 0 becomes 1 m", 4, 1, 1, 1, 1},
      {"15 m stands", 3, 5, 9, 8, 15},
      {"a short rod keeps its row", 2, 6, 3, 3, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const CriticalForce f = SolveCriticalForce(c.scheme, c.type, c.k, false, 1);
    EXPECT_EQ(f.k, c.expect_k);
    // Worked apart from the generator: 3·√(E·J/490000)/μ, then rounded.
    const double raw = 3 * std::sqrt(kE * BuiltUpSectionOf(c.type, f.k).J * 1e-8 / 490000) /
                       kMu[c.scheme];
    if (c.expect_l == 1) {
      EXPECT_LT(raw, 0.5);
    } else if (c.expect_l > 1) {
      EXPECT_EQ(f.l, c.expect_l);
    }
    EXPECT_EQ(f.l, std::max<long>(1, std::lround(raw)));
  }
}

// A rod forced long at every row: the search never reads a row below the first.
TEST_F(CriticalForceTest, LengthSearchStopsAtTheFirstRow) {
  struct Case {
    int start, expect_k, expect_l;
    int (*length)(int);
  } const cases[] = {
      {3, 1, 100, [](int) { return 100; }},
      {4, 1, 100, [](int) { return 100; }},
      {9, 4, 100, [](int) { return 100; }},
      {3, 1, 10, [](int row) { return row == 1 ? 10 : 20; }},
      {6, 5, 12, [](int row) { return row == 5 ? 12 : 20; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.start);
    int lowest = c.start;
    const ProfileChoice choice = ChooseProfile(c.start, [&](int row) {
      lowest = std::min(lowest, row);
      return c.length(row);
    });
    EXPECT_EQ(choice.k, c.expect_k);
    EXPECT_EQ(choice.l, c.expect_l);
    EXPECT_GE(lowest, 1);
  }
}

// The label and every answer belong to the row the search ended on.
TEST_F(CriticalForceTest, LoweredRowIsLabelledAndAnswered) {
  MechHead(31);
  const MechWritten v = MechVariant(31, {1, 4, 5}, 3);
  EXPECT_EQ(VariantParam3, 4);
  EXPECT_NE(v.main.find("{\\small \\Blue{ \\No   9/7}}"), std::string::npos);
  EXPECT_NE(v.main.find("{\\small $l=19$~м}"), std::string::npos);
  const std::vector<std::string> cells = AnswerCells(v.ans);
  ASSERT_EQ(cells.size(), 7u);
  EXPECT_EQ(cells[0], "3");
  EXPECT_NEAR(NumberIn(cells[1]), 4 * 12.3, 1e-9);
  // Channel 16a and an I-beam: the profile's number under the section.
  EXPECT_NE(MechVariant(31, {4, 9, 8}).main.find("\\put(14,-30)a"), std::string::npos);
  EXPECT_NE(MechVariant(31, {4, 6, 7}).main.find("{\\small $\\No 22$}"), std::string::npos);
}

// Euler's formula written with J, Yasinsky's line with the slenderness from J
// and F: both worked from the printed section, length and μ.
double ExpectedForce(double J, double F, double mu, double l) {
  const double lambda = mu * l / std::sqrt(J / F);
  if (lambda < kLimit) return F * (310e6 - 1.14e6 * lambda) / 1000;
  return kPi * kPi * kE * J / (mu * l * mu * l) / 1000;
}

TEST_F(CriticalForceTest, EveryVariantAnswersEulerOrYasinsky) {
  MechHead(31);
  int euler = 0, yasinsky = 0;
  ForEveryParamTuple({5, 10, 9, 1, 1, 1, 1}, [&](const ParamArray& p) -> std::string {
    const MechWritten v = MechVariant(31, {p[1], p[2], p[3]});
    const std::vector<std::string> c = AnswerCells(v.ans);
    if (c.size() != 7) return "cells: " + v.ans;
    const double F = NumberIn(c[1]) * 1e-4, J = NumberIn(c[2]) * 1e-8, i = NumberIn(c[3]) / 100;
    const double mu = NumberIn(c[4]), lambda = NumberIn(c[5]), P = NumberIn(c[6]);
    const double l = NumberBetween(v.main, "{\\small $l=", "$~м}");
    if (mu != kMu[p[1]]) return "mu";
    if (std::abs(i - std::sqrt(J / F)) > 6e-6) return "i";
    if (std::abs(lambda - mu * l / std::sqrt(J / F)) > 1e-4 * lambda) return "lambda";
    if (l < 1 || l > 19 || (l > 15 && VariantParam3 != 4)) return "length";
    if (std::abs(P - ExpectedForce(J, F, mu, l)) > 2e-4 * P) return "P";
    (lambda < kLimit ? yasinsky : euler)++;
    return "";
  });
  // Both formulas are reached.
  EXPECT_GT(euler, 100);
  EXPECT_GT(yasinsky, 100);
}

TEST_F(CriticalForceTest, LogicTabAnswersMeanAndVarianceOfFourLengths) {
  const MechWritten head = LogicCriticalForceHead();
  EXPECT_NE(head.ans.find("\\mc{$D(P_{\\mbox{\\scriptsize кр}})$}"), std::string::npos);
  // A 1 m rod steps by 0.01 m: every length shows its own value.
  EXPECT_EQ(LogicCriticalForceVariant({4, 1, 1, 1, 1, 1, 1}).main.substr(0, 34),
            "$l=[1, \n1.01, \n1.02, \n1.03 \n]$~м.");
  constexpr double kP[4] = {0.1, 0.3, 0.5, 0.1};
  int marked = 0, unmarked = 0;
  // The variants run one after another, so a marker left from an earlier
  // variant would show in a later one.
  ForEveryParamTuple({5, 10, 9, 1, 1, 1, 2}, [&](const ParamArray& p) -> std::string {
    const MechWritten v = LogicCriticalForceVariant({p[1], p[2], p[3], 1, 1, 1, p[7]});
    const std::vector<std::string> c = AnswerCells(v.ans);
    if (c.size() != 10) return "cells: " + v.ans;
    const double F = NumberIn(c[1]) * 1e-4, J = NumberIn(c[2]) * 1e-8, mu = NumberIn(c[4]);
    const std::size_t open = v.main.find("$l=["), close = v.main.find("]$~м.\\\\[5mm]");
    if (open != 0 || close == std::string::npos) return "length line";
    std::vector<double> lengths;
    for (std::size_t at = open + 4; at < close; at = v.main.find(',', at) + 1) {
      lengths.push_back(NumberIn(v.main.substr(at, close - at)));
      if (v.main.find(',', at) > close) break;
    }
    if (lengths.size() != 4) return "four lengths";
    const double step = p[7] / (lengths[0] == 1 ? 100.0 : 20.0);
    double m = 0, s = 0;
    bool plastic = false;
    for (int j = 0; j < 4; ++j) {
      if (std::abs(lengths[j] - (lengths[0] + j * step)) > 1e-9) return "step";
      const double force = ExpectedForce(J, F, mu, lengths[j]);
      m += kP[j] * force;
      s += kP[j] * force * force;
      plastic = plastic || mu * lengths[j] / std::sqrt(J / F) < kLimit;
    }
    if (std::abs(NumberIn(c[7]) - m) > 2e-4 * m) return "M";
    const double d = s - m * m;
    if (std::abs(NumberIn(c[8]) - d) > 1e-3 * std::max(d, 1.0) + 1e-3) return "D";
    if (c[9] != (plastic ? "(пл)" : "")) return "marker";
    (plastic ? marked : unmarked)++;
    return "";
  });
  EXPECT_GT(marked, 100);
  EXPECT_GT(unmarked, 100);
}

}  // namespace
