// Influence line of a support reaction: over every scheme, span set and
// support A, each ordinate against the statics of the beam solved part by
// part with the unit load there; the areas against the same statics under a
// uniform load; the printed answers and the data rules.
#include "problems/mechmat/influence_line_beam.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "shell/state.h"
#include "tests/problems/mechmat/mechmat_test_support.h"
#include "tests/problems/problem_set_support.h"

namespace {

class InfluenceLineBeamTest : public StateTest {};

// A downward force at x.
struct Force {
  double x, f;
};

// Reactions (upward) of supports 1..6 by the statics of the beam's parts,
// one part at a time: a part is solved once only two of its vertical forces
// (support reactions and the forces at its hinges) are unknown. Empty when
// the parts cannot be solved so.
std::vector<double> ReactionsByParts(const InfluenceBeam& b, const std::vector<Force>& loads) {
  std::vector<int> ends = {1, b.hinges[0], b.hinges[1], b.hinges[2], b.hinges[3], 12};
  const int parts = 5;
  // hinge_force[h]: the force the part right of hinge h puts on the part on
  // its left (upward positive); known[h] once found.
  std::vector<double> hinge_force(13, 0), reaction(7, 0);
  std::vector<bool> known(13, false), solved(parts, false);
  auto x = [&](int point) { return b.x[point]; };
  for (int round = 0; round < parts; ++round) {
    for (int i = 0; i < parts; ++i) {
      if (solved[i]) continue;
      const int lo = ends[i], hi = ends[i + 1];
      // Unknown forces on this part: (point, kind) with kind 0 a support
      // number, -1 the left hinge, +1 the right hinge.
      struct Unknown {
        int point, support, side;
      };
      std::vector<Unknown> unknown;
      double f = 0, m = 0;  // known forces and their moment about x = 0
      for (int s = 1; s <= 6; ++s) {
        const int pt = b.supports[s - 1];
        if (pt >= lo && pt <= hi) unknown.push_back({pt, s, 0});
      }
      if (i > 0) {
        if (known[lo])
          f -= hinge_force[lo], m -= hinge_force[lo] * x(lo);
        else
          unknown.push_back({lo, 0, -1});
      }
      if (i < parts - 1) {
        if (known[hi])
          f += hinge_force[hi], m += hinge_force[hi] * x(hi);
        else
          unknown.push_back({hi, 0, +1});
      }
      if (unknown.size() != 2) continue;
      // A load at a hinge is carried by the part on its left.
      for (const Force& l : loads) {
        const bool on = l.x > x(lo) - 1e-12 && l.x < x(hi) + 1e-12 &&
                        !(i > 0 && std::fabs(l.x - x(lo)) < 1e-12);
        if (on) f -= l.f, m -= l.f * l.x;
      }
      // u1 + u2 + f = 0, u1·x1 + u2·x2 + m = 0.
      const double x1 = x(unknown[0].point), x2 = x(unknown[1].point);
      const double u2 = -(m - f * x1) / (x2 - x1);
      const double u1 = -f - u2;
      for (const auto& [u, value] : {std::pair{unknown[0], u1}, std::pair{unknown[1], u2}}) {
        if (u.side == 0) reaction[u.support] = value;
        // On its left hinge this part feels minus the force on the left part.
        if (u.side < 0) hinge_force[u.point] = -value, known[u.point] = true;
        if (u.side > 0) hinge_force[u.point] = value, known[u.point] = true;
      }
      solved[i] = true;
    }
  }
  for (bool s : solved) {
    if (!s) return {};
  }
  return reaction;
}

// Every distinct set of 2 m spans (one to four of spans 1..11) as P2..P5.
std::vector<ParamArray> SpanSets() {
  std::vector<ParamArray> sets;
  std::set<std::set<int>> seen;
  for (int a = 1; a <= 11; ++a)
    for (int b = a; b <= 11; ++b)
      for (int c = b; c <= 11; ++c)
        for (int d = c; d <= 11; ++d) {
          if (seen.insert({a, b, c, d}).second) sets.push_back(MakeParamArray(1, a, b, c, d, 1, 1));
        }
  return sets;
}

std::string CheckBeam(const InfluenceBeam& beam, int a) {
  // The reference ordinates of all six supports' lines at once.
  std::vector<std::vector<double>> unit(13);
  for (int j = 1; j <= 12; ++j) {
    unit[j] = ReactionsByParts(beam, {{beam.x[j], 1}});
    if (unit[j].empty()) return "parts not solvable";
  }
  std::vector<Force> uniform, positive, negative;
  InfluenceBeam b = beam;
  b.a = a;
  {
    const InfluenceLine line = SolveInfluenceLine(b);
    if (!line.solved) return "singular";
    uniform.clear(), positive.clear(), negative.clear();
    for (int j = 1; j <= 12; ++j) {
      if (std::fabs(line.eta[j] - unit[j][a]) > 1e-9) {
        return "A = " + std::to_string(a) + ": ordinate at point " + std::to_string(j);
      }
    }
    for (int s = 1; s <= 6; ++s) {
      const double want = s == a ? 1 : 0;
      if (line.eta[b.supports[s - 1]] != want) return "ordinate at support " + std::to_string(s);
    }
    // The line's areas are the reaction under a uniform unit load: over the
    // whole beam, over the spans where the line is positive, or negative.
    // Each span lies in one part, so its load acts at its middle.
    for (int k = 1; k <= 11; ++k) {
      const Force f{(b.x[k] + b.x[k + 1]) / 2, b.length[k]};
      uniform.push_back(f);
      const double mean = unit[k][a] + unit[k + 1][a];
      if (unit[k][a] * unit[k + 1][a] < -1e-12) return "sign change inside span";
      if (mean > 1e-12) positive.push_back(f);
      if (mean < -1e-12) negative.push_back(f);
    }
    const double s = ReactionsByParts(b, uniform)[a];
    const double sp = positive.empty() ? 0 : ReactionsByParts(b, positive)[a];
    const double sn = negative.empty() ? 0 : ReactionsByParts(b, negative)[a];
    if (std::fabs(line.s - s) > 1e-9 || std::fabs(line.s_pos - sp) > 1e-9 ||
        std::fabs(line.s_neg - sn) > 1e-9) {
      return "areas for A = " + std::to_string(a);
    }
  }
  return "";
}

TEST_F(InfluenceLineBeamTest, EveryOrdinateIsTheReactionOfTheStaticsByParts) {
  // Beyond the scheme the tuples differ only in the set of 2 m spans (561
  // sets) and in A, which picks another reaction of the same solution: A
  // takes its six values in turn over the sets.
  const std::vector<ParamArray> sets = SpanSets();
  EXPECT_EQ(sets.size(), 11u + 55 + 165 + 330);
  int failures = 0, n = 0;
  for (int scheme = 1; scheme <= 15; ++scheme) {
    for (ParamArray p : sets) {
      p[1] = scheme;
      const std::string why = CheckBeam(InfluenceBeamFromParams(p), n++ % 6 + 1);
      if (!why.empty() && ++failures <= 5) {
        ADD_FAILURE() << "scheme " << scheme << ", spans " << p[2] << " " << p[3] << " " << p[4]
                      << " " << p[5] << ": " << why;
      }
    }
  }
  EXPECT_EQ(failures, 0);
}

TEST_F(InfluenceLineBeamTest, SpansAndSupports) {
  struct Case {
    int p2, p3, p4, p5;
    double total;
  };
  for (const Case& c : {Case{3, 3, 3, 3, 12}, Case{1, 11, 1, 11, 13}, Case{1, 2, 3, 4, 15}}) {
    SCOPED_TRACE(c.p2 * 1000 + c.p3 * 100 + c.p4 * 10 + c.p5);
    const InfluenceBeam b =
        InfluenceBeamFromParams(MakeParamArray(1, c.p2, c.p3, c.p4, c.p5, 1, 1));
    EXPECT_EQ(b.x[12], c.total);
    for (int k = 1; k <= 11; ++k) {
      const bool longer = k == c.p2 || k == c.p3 || k == c.p4 || k == c.p5;
      EXPECT_EQ(b.length[k], longer ? 2 : 1) << k;
    }
  }
  // Scheme 14, A the fourth support: point 8.
  const InfluenceBeam b = InfluenceBeamFromParams(MakeParamArray(14, 1, 1, 1, 1, 4, 1));
  EXPECT_EQ(b.PointA(), 8);
  EXPECT_EQ(b.hinges, (std::array<int, 4>{4, 6, 7, 10}));
}

// Reads the numbers of an answer row after the "\ru ".
std::vector<double> Cells(const std::string& row) {
  std::vector<double> v;
  std::istringstream in(row.substr(row.find("\\ru ") + 4));
  std::string cell;
  std::getline(in, cell, '&');
  while (std::getline(in, cell, '&')) v.push_back(std::stod(cell));
  return v;
}

TEST_F(InfluenceLineBeamTest, PrintedAnswersAreTheLoadsTimesTheReferenceAreas) {
  MechHead(37);
  for (int i = 0; i < 90; ++i) {
    const MechParams p{i % 15 + 1, i % 11 + 1, (3 * i) % 11 + 1, (7 * i) % 11 + 1, 5, i % 6 + 1, 1};
    SCOPED_TRACE(i);
    const MechWritten w = MechVariant(37, p);
    InfluenceBeam b = InfluenceBeamFromParams(ToParamArray(p));
    std::vector<Force> uniform, positive, negative;
    const int a = b.a;
    for (int k = 1; k <= 11; ++k) {
      const Force f{(b.x[k] + b.x[k + 1]) / 2, b.length[k]};
      uniform.push_back(f);
      const double left = ReactionsByParts(b, {{b.x[k], 1}})[a];
      const double right = ReactionsByParts(b, {{b.x[k + 1], 1}})[a];
      if (left + right > 1e-12) positive.push_back(f);
      if (left + right < -1e-12) negative.push_back(f);
    }
    const double s = ReactionsByParts(b, uniform)[a];
    const double sp = positive.empty() ? 0 : ReactionsByParts(b, positive)[a];
    const double sn = negative.empty() ? 0 : ReactionsByParts(b, negative)[a];
    const std::vector<double> v = Cells(w.ans2);
    ASSERT_EQ(v.size(), 5u) << w.ans2;
    const double want[5] = {5 * sp, 5 * sn, 2 * s, 5 * sp + 2 * s, 5 * sn + 2 * s};
    for (int c = 0; c < 5; ++c) EXPECT_NEAR(v[c], want[c], 5e-4) << c;
    EXPECT_EQ(w.ans2.find("-0.000"), std::string::npos) << w.ans2;
  }
}

TEST_F(InfluenceLineBeamTest, TheCardDrawsTheLineWithItsNumbersAndTheLargestAtTwenty) {
  MechHead(37);
  // Scheme 1, all spans 1 m but span 6, A the fixed hinge at point 2.
  const MechWritten w = MechVariant(37, {1, 6, 6, 6, 6, 1, 1});
  const InfluenceBeam b = InfluenceBeamFromParams(MakeParamArray(1, 6, 6, 6, 6, 1, 1));
  const InfluenceLine line = SolveInfluenceLine(b);
  double eta_max = 0;
  for (int j = 1; j <= 12; ++j) eta_max = std::max(eta_max, std::fabs(line.eta[j]));
  int numbers = 0;
  for (int j = 1; j <= 12; ++j) {
    if (line.eta[j] != 0) ++numbers;
    if (std::fabs(std::fabs(line.eta[j]) - eta_max) < 1e-12) {
      const std::string at = "{" + std::string(line.eta[j] > 0 ? "20" : "-20") + "}";
      EXPECT_NE(w.ans.find(at), std::string::npos) << j;
    }
  }
  EXPECT_EQ(CountOf(w.ans, "{\\scriptsize "), numbers);
  EXPECT_EQ(CountOf(w.ans, "\\usebox{\\dnst}"), 6);
  EXPECT_EQ(CountOf(w.ans, "{\\circle*{3}}"), 4);
  EXPECT_EQ(CountOf(w.main, "\\usebox{\\dnst}"), 5);
  EXPECT_EQ(CountOf(w.main, "\\usebox{\\hing}"), 1);
}

}  // namespace
