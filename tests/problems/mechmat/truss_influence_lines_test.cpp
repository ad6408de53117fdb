// Influence lines of bar forces in a truss: every ordinate against the joints
// solved in exact fractions of force densities, the areas against numeric
// integration of the line's positive and negative parts, the bar choice and
// the printed forces over every tuple, and the mended searches and row number.
#include "problems/mechmat/truss_influence_lines.h"

#include <cmath>
#include <optional>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "shell/state.h"
#include "tests/problems/mechmat/exact_linear.h"
#include "tests/problems/mechmat/mechmat_test_support.h"
#include "tests/problems/problem_set_support.h"

namespace {

class TrussInfluenceLinesTest : public StateTest {};

// Node n in metres: the lower chord at y = 0, the upper at y = 1; the link
// ends 11..13 one unit off their nodes.
std::array<int, 2> NodeAt(int n) {
  if (n <= 5) return {n, 0};
  if (n <= 10) return {n - 5, 1};
  if (n == 11) return {0, 0};
  return {n == 12 ? 1 : 5, -1};
}

// N[i][j] of bars 1..20 for a downward unit load at the j-th loaded node:
// the joints written for force densities t = N / L, whose coefficients are
// the bars' integer projections, solved exactly.
std::optional<std::array<std::array<double, 6>, 21>> ReferenceLines(const InfluenceTruss& t) {
  std::vector<std::vector<Fraction>> a(20, std::vector<Fraction>(25));
  std::array<double, 21> length{};
  for (int i = 1; i <= 20; ++i) {
    const auto [xs, ys] = NodeAt(t.bars[i].from);
    const auto [xe, ye] = NodeAt(t.bars[i].to);
    const int dx = xe - xs, dy = ye - ys;
    length[i] = std::hypot(dx, dy);
    // A tension pulls each end toward the other.
    const int s = t.bars[i].from, e = t.bars[i].to;
    a[2 * s - 2][i - 1] = a[2 * s - 2][i - 1] + dx;
    a[2 * s - 1][i - 1] = a[2 * s - 1][i - 1] + dy;
    if (e <= 10) {
      a[2 * e - 2][i - 1] = a[2 * e - 2][i - 1] - dx;
      a[2 * e - 1][i - 1] = a[2 * e - 1][i - 1] - dy;
    }
  }
  for (int j = 1; j <= 5; ++j) a[2 * (t.upper_loaded ? j + 5 : j) - 1][19 + j] = 1;
  const auto x = SolveExactly(a, 5);
  if (!x) return std::nullopt;
  std::array<std::array<double, 6>, 21> n{};
  for (int i = 1; i <= 20; ++i) {
    for (int j = 1; j <= 5; ++j) n[i][j] = (*x)[i - 1][j - 1].ToDouble() * length[i];
  }
  return n;
}

// The integrals of the positive and of the negative part of the line through
// v[1..5], one metre apart, by the midpoint rule on 4000 strips a panel.
std::pair<double, double> Integrals(const std::array<double, 6>& v) {
  double pos = 0, neg = 0;
  const int strips = 4000;
  for (int j = 1; j <= 4; ++j) {
    for (int k = 0; k < strips; ++k) {
      const double s = (k + 0.5) / strips;
      const double y = v[j] + (v[j + 1] - v[j]) * s;
      (y > 0 ? pos : neg) += y / strips;
    }
  }
  return {pos, neg};
}

bool Loaded(double pos, double neg) { return std::fabs(pos) > 1e-8 || std::fabs(neg) > 1e-8; }

TEST_F(TrussInfluenceLinesTest, EveryOrdinateIsTheForceOfTheExactJointSolution) {
  for (int row = 1; row <= 18; ++row) {
    for (int chord = 1; chord <= 2; ++chord) {
      SCOPED_TRACE(row * 10 + chord);
      const InfluenceTruss t = InfluenceTrussFromParams(MakeParamArray(row, 1, 1, 1, chord, 1, 1));
      const auto ref = ReferenceLines(t);
      const TrussInfluenceLines r = SolveTrussInfluenceLines(t);
      ASSERT_TRUE(ref.has_value());
      ASSERT_TRUE(r.solved);
      for (int i = 1; i <= 20; ++i) {
        for (int j = 1; j <= 5; ++j) EXPECT_NEAR(r.n[i][j], (*ref)[i][j], 1e-9) << i << " " << j;
      }
      for (int k = 1; k <= 17; ++k) {
        const auto [pos, neg] = Integrals((*ref)[k]);
        EXPECT_NEAR(r.pos[k], pos, 1e-6) << k;
        EXPECT_NEAR(r.neg[k], neg, 1e-6) << k;
      }
    }
  }
}

// Second-file cells of a row: the bar names and the three forces of each.
struct RowBar {
  int from = 0, to = 0;
  double s[3] = {};
};
std::vector<RowBar> RowBars(const std::string& row) {
  std::vector<RowBar> bars;
  for (std::size_t at = row.find("$S_{"); at != std::string::npos; at = row.find("$S_{", at + 1)) {
    RowBar b;
    char dash = 0, amp = 0;
    std::istringstream in(row.substr(at + 4));
    in >> b.from >> dash >> b.to;
    in.ignore(4, '&');
    for (double& s : b.s) in >> s >> amp;
    bars.push_back(b);
  }
  return bars;
}

// Every tuple: the two bars named are the searches' answers on the exact
// lines, and their printed forces are the loads times the integrals.
std::string CheckTuple(const ParamArray& p) {
  // The reference areas of the 36 trusses (web row and loaded chord).
  struct Areas {
    bool done = false, solved = false;
    std::array<double, 21> pos{}, neg{};
  };
  static std::array<Areas, 37> cache;
  const InfluenceTruss t = InfluenceTrussFromParams(p);
  Areas& areas = cache[(p[1] - 1) * 2 + p[5]];
  if (!areas.done) {
    areas.done = true;
    const auto ref = ReferenceLines(t);
    areas.solved = ref.has_value();
    for (int k = 1; k <= 17 && ref; ++k)
      std::tie(areas.pos[k], areas.neg[k]) = Integrals((*ref)[k]);
  }
  if (!areas.solved) return "the joints are singular";
  const std::array<double, 21>& pos = areas.pos;
  const std::array<double, 21>& neg = areas.neg;
  // First: the first bar whose line has both signs, else the first loaded.
  int first = 0;
  for (int k = 1; k <= 17 && first == 0; ++k) {
    if (std::fabs(pos[k]) > 1e-8 && std::fabs(neg[k]) > 1e-8) first = k;
  }
  for (int k = 1; k <= 17 && first == 0; ++k) {
    if (Loaded(pos[k], neg[k])) first = k;
  }
  TexFile.OpenMemory(), AnswersFile.OpenMemory(), AnswersFile2.OpenMemory();
  const MechWritten w = MechVariant(25, {p[1], p[2], p[3], p[4], p[5], p[6], p[7]});
  const std::vector<RowBar> bars = RowBars(w.ans2);
  if (first == 0) return "no loaded bar";
  if (bars.size() != 2) return "two bars expected";
  const TrussBar& named1 = t.bars[first];
  if (bars[0].from != named1.from || bars[0].to != named1.to) return "first bar";
  int second = 0;
  for (int k = 1; k <= 17 && second == 0; ++k) {
    const TrussBar& bk = t.bars[k];
    if (bk.from == bars[1].from && bk.to == bars[1].to) second = k;
  }
  if (second < p[2] + 3 || second == first || !Loaded(pos[second], neg[second]))
    return "second bar";
  for (int k = p[2] + 3; k < second; ++k) {
    if (k != first && Loaded(pos[k], neg[k])) return "second bar skips a loaded one";
  }
  const int q_p = p[3] + 2, q_vr = p[4] + 12;
  int i = 0;
  for (int k : {first, second}) {
    const double sp = q_p * (pos[k] + neg[k]);
    const double want[3] = {sp, sp + q_vr * neg[k], sp + q_vr * pos[k]};
    for (int c = 0; c < 3; ++c) {
      if (std::fabs(bars[i].s[c] - want[c]) > 1e-3) return "force " + std::to_string(c);
    }
    ++i;
  }
  const std::string statement =
      "$S_{" + std::to_string(named1.from) + "-" + std::to_string(named1.to) + "}$, ";
  if (w.main.find(statement) == std::string::npos) return "statement";
  return "";
}

TEST_F(TrussInfluenceLinesTest, EveryTupleNamesTheSearchedBarsWithTheirForces) {
  MechHead(25);
  const int tuples = ForEveryParamTuple({18, 5, 5, 7, 2, 1, 1}, CheckTuple);
  EXPECT_EQ(tuples, 18 * 5 * 5 * 7 * 2);
}

TEST_F(TrussInfluenceLinesTest, APanelWithASignChangeIsSplitWhereTheLineCrossesZero) {
  // Row 1 loaded below: bar 2 (2-3) changes sign inside a panel.
  const InfluenceTruss t = InfluenceTrussFromParams(MakeParamArray(1, 1, 1, 1, 1, 1, 1));
  const TrussInfluenceLines r = SolveTrussInfluenceLines(t);
  bool split = false;
  for (int k = 1; k <= 17; ++k) {
    for (int j = 1; j <= 4; ++j) {
      const double a = r.n[k][j], b = r.n[k][j + 1];
      if (a * b < 0) split = true;
    }
    // A line touching zero at a node adds whole panels.
    const auto [pos, neg] = Integrals(r.n[k]);
    EXPECT_NEAR(r.pos[k], pos, 1e-6);
    EXPECT_NEAR(r.neg[k], neg, 1e-6);
  }
  EXPECT_TRUE(split);
}

TEST_F(TrussInfluenceLinesTest, TheSecondRowCarriesThePrintedNumber) {
  MechHead(25);
  const MechWritten w = MechVariant(25, {3, 2, 1, 1, 1, 1, 1}, 7);
  EXPECT_EQ(w.ans2.rfind("7& $S_{", 0), 0u) << w.ans2;
  EXPECT_NE(w.ans.find("{\\bf 7.}"), std::string::npos);
}

TEST_F(TrussInfluenceLinesTest, SearchesNeverNameASupportLink) {
  // Only a link is loaded: no bar is named.
  TrussInfluenceLines r;
  r.solved = true;
  r.pos[18] = 1;
  ChooseInfluenceBars(r, 4);
  EXPECT_EQ(r.first, 0);
  EXPECT_EQ(r.second, 0);
  // Nothing loaded from the start on but the first bar: no second bar.
  r.pos[2] = 1, r.neg[2] = -1;
  ChooseInfluenceBars(r, 4);
  EXPECT_EQ(r.first, 2);
  EXPECT_EQ(r.second, 0);
  // A second search starting past bar 17 (the written rule would name link 18)
  // takes the marker path: no bar in the statement, "---" in the row.
  MechHead(25);
  InfluenceTruss t = InfluenceTrussFromParams(MakeParamArray(1, 1, 1, 1, 1, 1, 1));
  t.search_start = 18;
  const std::size_t main = TexFile.Mark(), ans2 = AnswersFile2.Mark();
  WriteTrussInfluenceVariant(t);
  EXPECT_NE(TexFile.Text().find("Груз понизу:*************", main), std::string::npos);
  EXPECT_EQ(TexFile.Text().find("$S_{", main), std::string::npos);
  EXPECT_EQ(CountOf(AnswersFile2.Text().substr(ans2), "&  ---  "), 8);
}

}  // namespace
