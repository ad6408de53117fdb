// Frame by the force method: over every parameter tuple the reactions balance
// the loads and the final moment diagram is compatible with both redundants;
// the data rules and the answer rows.
#include "problems/mechmat/force_method_frame.h"

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "shell/state.h"
#include "tests/doc_checks.h"
#include "tests/problems/mechmat/mechmat_test_support.h"
#include "tests/problems/problem_set_support.h"
#include "tests/problems/statics/equilibrium_model.h"

namespace {

class ForceMethodFrameTest : public StateTest {};

struct Vec {
  double x = 0, y = 0;
};

struct Force {
  Vec at, f;
};

// Counter-clockwise moment about p of the force f at a.
double MomentAbout(Vec p, Vec a, Vec f) { return (a.x - p.x) * f.y - (a.y - p.y) * f.x; }

Vec Node(const ForceMethodFrame& fr, int i) { return {fr.x[i], fr.y[i]}; }

// The loads as drawn: P and F at their nodes, q pressing on the loaded bar
// from its left-hand side (seen along the bar from its first node).
struct DrawnLoads {
  std::vector<std::pair<int, Vec>> nodal;  // node, force
  int bar = 0;
  Vec q_per_length;
};

DrawnLoads LoadsOf(const ForceMethodFrame& fr) {
  DrawnLoads l;
  for (const FramePointForce& f : fr.forces) {
    const double v = f.k == 1 ? fr.p : fr.f;
    l.nodal.push_back({f.node, f.horizontal ? Vec{v, 0} : Vec{0, v}});
  }
  l.bar = fr.loaded_bar;
  const Vec a = Node(fr, l.bar), b = Node(fr, l.bar + 1);
  const double len = std::hypot(b.x - a.x, b.y - a.y);
  const Vec left{-(b.y - a.y) / len, (b.x - a.x) / len};
  l.q_per_length = {-fr.q * left.x, -fr.q * left.y};
  return l;
}

// The bending moment at distance t along bar k: the moment about the section
// of the forces and couples on the part from node 1 to the section.
double SectionMoment(const ForceMethodFrame& fr, const std::vector<Force>& node_forces,
                     const std::vector<int>& force_nodes, double couple_at_1, const DrawnLoads& l,
                     int k, double t) {
  const Vec a = Node(fr, k), b = Node(fr, k + 1);
  const double len = std::hypot(b.x - a.x, b.y - a.y);
  const Vec p{a.x + (b.x - a.x) * t / len, a.y + (b.y - a.y) * t / len};
  double m = couple_at_1;
  for (std::size_t i = 0; i < node_forces.size(); ++i) {
    if (force_nodes[i] <= k) m += MomentAbout(p, node_forces[i].at, node_forces[i].f);
  }
  if (l.bar != 0 && l.bar <= k) {
    const Vec la = Node(fr, l.bar), lb = Node(fr, l.bar + 1);
    const double llen = std::hypot(lb.x - la.x, lb.y - la.y);
    const double s = l.bar < k ? llen : t;  // the loaded length before the section
    const Vec mid{la.x + (lb.x - la.x) * s / (2 * llen), la.y + (lb.y - la.y) * s / (2 * llen)};
    m += MomentAbout(p, mid, {l.q_per_length.x * s, l.q_per_length.y * s});
  }
  return m;
}

// One state of the frame: forces at nodes and a couple at node 1.
struct State {
  std::vector<Force> forces;
  std::vector<int> nodes;
  double couple = 0;
  DrawnLoads loads;  // bar 0: no distributed load
  void Add(const ForceMethodFrame& fr, int node, Vec f) {
    forces.push_back({Node(fr, node), f});
    nodes.push_back(node);
  }
};

// A unit redundant on the primary system (a vertical restraint at node 1, a
// pin at node 6), with the vertical reaction at node 1 that its moment about
// node 6 requires.
State UnitState(const ForceMethodFrame& fr, int which) {
  State s;
  const Vec n1 = Node(fr, 1), n6 = Node(fr, 6);
  double moment = 0;
  if (which == 1) {
    s.Add(fr, 1, {1, 0});
    moment = MomentAbout(n6, n1, {1, 0});
  } else if (fr.d_node != 0) {
    s.Add(fr, fr.d_node, {0, 1});
    moment = MomentAbout(n6, Node(fr, fr.d_node), {0, 1});
  } else {
    s.couple = 1;
    moment = 1;
  }
  s.Add(fr, 1, {0, -moment / MomentAbout(n6, n1, {0, 1})});
  return s;
}

double Moment(const ForceMethodFrame& fr, const State& s, int k, double t) {
  return SectionMoment(fr, s.forces, s.nodes, s.couple, s.loads, k, t);
}

// ∫ M·M_unit over the frame, Simpson's rule on each bar (exact: the
// products are cubics).
double ProductIntegral(const ForceMethodFrame& fr, const State& a, const State& b) {
  double sum = 0;
  for (int k = 1; k <= 5; ++k) {
    const double len = fr.length[k];
    constexpr int n = 4;
    for (int i = 0; i <= n; ++i) {
      const double w = (i == 0 || i == n) ? 1 : (i % 2 ? 4 : 2);
      const double t = len * i / n;
      sum += w * len / (3 * n) * Moment(fr, a, k, t) * Moment(fr, b, k, t);
    }
  }
  return sum;
}

TEST_F(ForceMethodFrameTest, ReactionsBalanceAndTheFinalDiagramIsCompatibleForEveryTuple) {
  const int tuples = ForEveryParamTuple({6, 2, 3, 4, 6, 10, 14}, [](const ParamArray& p) {
    const ForceMethodFrame fr = ForceMethodFrameFromParams(p);
    const ForceMethodSolution s = SolveForceMethodFrame(fr);
    // The final state: reactions and loads.
    State final_state;
    final_state.loads = LoadsOf(fr);
    for (const auto& [node, f] : final_state.loads.nodal) final_state.Add(fr, node, f);
    final_state.Add(fr, 1, {s.xa, s.ya});
    final_state.Add(fr, 6, {s.xb, s.yb});
    if (fr.d_node != 0) final_state.Add(fr, fr.d_node, {0, s.yd});
    final_state.couple = s.ma;

    double fx = 0, fy = 0, m1 = final_state.couple;
    for (const Force& f : final_state.forces) {
      fx += f.f.x;
      fy += f.f.y;
      m1 += MomentAbout(Node(fr, 1), f.at, f.f);
    }
    const DrawnLoads& l = final_state.loads;
    const Vec la = Node(fr, l.bar), lb = Node(fr, l.bar + 1);
    const double llen = fr.length[l.bar];
    const Vec q{l.q_per_length.x * llen, l.q_per_length.y * llen};
    fx += q.x, fy += q.y;
    m1 += MomentAbout(Node(fr, 1), {(la.x + lb.x) / 2, (la.y + lb.y) / 2}, q);

    const double c1 = ProductIntegral(fr, final_state, UnitState(fr, 1));
    const double c2 = ProductIntegral(fr, final_state, UnitState(fr, 2));
    const double scale = 1 + std::fabs(s.delta1) + std::fabs(s.delta2);
    if (std::fabs(fx) < 1e-6 && std::fabs(fy) < 1e-6 && std::fabs(m1) < 1e-6 &&
        std::fabs(c1) < 1e-9 * scale && std::fabs(c2) < 1e-9 * scale) {
      return std::string();
    }
    return "sums " + std::to_string(fx) + " " + std::to_string(fy) + " " + std::to_string(m1) +
           ", compatibility " + std::to_string(c1) + " " + std::to_string(c2);
  });
  EXPECT_EQ(tuples, 6 * 2 * 3 * 4 * 6 * 10 * 14);
}

TEST_F(ForceMethodFrameTest, ReactionsSatisfyTheEquilibriumModel) {
  // The statics model writes its own equations for a sample of the tuples,
  // one of each scheme and loaded bar at least.
  int checked = 0;
  for (int p7 = 1; p7 <= 14; ++p7)
    for (int p4 = 1; p4 <= 4; ++p4)
      for (int p5 = 1; p5 <= 6; ++p5) {
        const int p1 = 1 + (p4 + p5) % 6, p2 = 1 + p7 % 2, p3 = 1 + (p5 + p7) % 3,
                  p6 = 1 + (3 * p4 + p7) % 10;
        SCOPED_TRACE(::testing::Message() << p1 << p2 << p3 << p4 << p5 << " " << p6 << " " << p7);
        const ForceMethodFrame fr =
            ForceMethodFrameFromParams(MakeParamArray(p1, p2, p3, p4, p5, p6, p7));
        const ForceMethodSolution s = SolveForceMethodFrame(fr);
        eqcheck::PlaneModel model;
        const eqcheck::BodyId frame = model.AddBody("frame");
        auto at = [&](int i) { return eqcheck::Vec2{fr.x[i], fr.y[i]}; };
        std::map<std::string, double> values = {
            {"XA", s.xa}, {"YA", s.ya}, {"XB", s.xb}, {"YB", s.yb}};
        if (fr.d_node != 0) {
          model.Hinge(frame, eqcheck::kGround, at(1), "XA", "YA");
          model.Roller(frame, at(fr.d_node), {0, 1}, "YD");
          values["YD"] = s.yd;
        } else {
          model.Clamp(frame, eqcheck::kGround, at(1), "XA", "YA", "MA");
          values["MA"] = s.ma;
        }
        model.Hinge(frame, eqcheck::kGround, at(6), "XB", "YB");
        const DrawnLoads l = LoadsOf(fr);
        for (const auto& [node, f] : l.nodal) model.Force(frame, at(node), {f.x, f.y});
        // LinearLoad takes the intensity along dir: q along minus the left normal.
        model.LinearLoad(frame, at(l.bar), at(l.bar + 1), fr.q, fr.q,
                         {l.q_per_length.x / fr.q, l.q_per_length.y / fr.q});
        const eqcheck::Residual r = model.MaxResidual(values);
        EXPECT_LT(r.value, 1e-6) << r.where;
        ++checked;
      }
  EXPECT_EQ(checked, 14 * 4 * 6);
}

TEST_F(ForceMethodFrameTest, SchemesLengthsAndLoads) {
  struct Case {
    MechParams p;
    int scheme;
    std::array<int, 6> length;
    int p_value, f_value, q, loaded_bar;
  };
  const Case cases[] = {
      // P7 = 13, 14: scheme 7, L1 = L3.
      {{2, 1, 2, 3, 2, 1, 13}, 7, {0, 5, 6, 5, 4, 5}, 20, -5, -1, 2},
      {{4, 2, 3, 4, 5, 1, 14}, 7, {0, 8, 7, 8, 5, 7}, 25, 12, 2, 5},
      // P7 = 7..10: L5 = L3.
      {{1, 1, 1, 1, 1, 1, 7}, 4, {0, 5, 6, 4, 3, 4}, -4, -10, -2, 1},
      {{1, 2, 3, 2, 3, 1, 10}, 5, {0, 6, 7, 8, 4, 8}, 5, 8, -4, 3},
      // Zero loads replaced: P by P1 + 6, F by P1 + 7, q by 2.
      {{3, 1, 1, 2, 3, 1, 8}, 4, {0, 6, 6, 4, 4, 4}, 9, 10, 2, 3},
      // P5 = 6 puts q on bar 2 in schemes 5..7.
      {{5, 2, 1, 4, 6, 4, 11}, 6, {0, 8, 7, 6, 5, 7}, 10, 18, 4, 2},
  };
  for (const Case& c : cases) {
    const MechParams& p = c.p;
    SCOPED_TRACE(::testing::Message() << p.p1 << p.p2 << p.p3 << p.p4 << p.p5 << " " << p.p6
                                      << " " << p.p7);
    const ForceMethodFrame fr =
        ForceMethodFrameFromParams(ToParamArray(p));
    EXPECT_EQ(fr.scheme, c.scheme);
    EXPECT_EQ(fr.length, c.length);
    EXPECT_EQ(fr.p, c.p_value);
    EXPECT_EQ(fr.f, c.f_value);
    EXPECT_EQ(fr.q, c.q);
    EXPECT_EQ(fr.loaded_bar, c.loaded_bar);
  }
}

TEST_F(ForceMethodFrameTest, AnswerRowsShowTheRedundantOfTheScheme) {
  // Schemes 1..5 answer M_A and leave Y_D empty; 6 and 7 the reverse.
  const MechWritten clamped = MechVariant(5, {2, 1, 2, 3, 2, 1, 3}, 7);
  EXPECT_EQ(clamped.ans.rfind("7&$", 0), 0u);
  EXPECT_EQ(CountOf(clamped.ans, "&$"), 5);
  EXPECT_EQ(clamped.ans.substr(clamped.ans.size() - 7), "$& --- ");
  const MechWritten roller = MechVariant(5, {2, 1, 2, 3, 2, 1, 12}, 7);
  EXPECT_NE(roller.ans.find("$& --- &$"), std::string::npos);
  EXPECT_EQ(roller.ans.back(), '$');
  // P, F and q are stated by their size; the figure shows their direction.
  EXPECT_NE(roller.main.find("$P=16$~кН,\\ \n$F=5$~кН,\\ \n$q=1$~кН/м. \n"), std::string::npos);
}

TEST_F(ForceMethodFrameTest, ALoadedBarTooShortForOneGapStillGetsItsArrows) {
  // The bar carrying q is a hundredth of the frame: less than 7 picture units.
  MechParams p{2, 1, 2, 3, 2, 1, 1};
  SetMechVariant(p);
  ForceMethodFrame fr =
      ForceMethodFrameFromParams(ToParamArray(p));
  ASSERT_EQ(fr.loaded_bar, 4);
  const double shift = fr.x[5] - fr.x[4] - 0.05;
  fr.x[5] -= shift;
  fr.x[6] -= shift;
  const std::size_t mark = TexFile.Mark();
  WriteForceMethodVariant(fr);
  const std::string text = TexFile.Text().substr(mark);
  EXPECT_EQ(CountLoadArrows(text), 2);
  EXPECT_TRUE(FindNonFiniteTokens(text).empty());
}

}  // namespace
