// Frame by the force method: over every parameter tuple the reactions balance
// the loads and the final moment diagram is compatible with both redundants;
// the data rules and the answer rows; and the whole key read as written: a
// stiffness model of the frame the picture draws (its path from A to B, the
// supports by their symbols, P, F and q by their arrows, metres by the
// dimension chains) gives the reactions, the primary system's displacements
// and its moments at the nodes in the senses the statement prints.
#include "problems/mechmat/force_method_frame.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "shell/state.h"
#include "tests/doc_checks.h"
#include "tests/problems/mechmat/chain_ticks.h"
#include "tests/problems/mechmat/frame_stiffness_model.h"
#include "tests/problems/mechmat/mechmat_test_support.h"
#include "tests/problems/page_reading.h"
#include "tests/problems/problem_set_support.h"
#include "tests/problems/statics/equilibrium_model.h"
#include "tests/problems/statics/figure_reader.h"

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

// The frame a written variant draws: its nodes in metres from A to B along
// the drawn path, the supports, and the loads.
struct DrawnFrame5 {
  std::vector<eqcheck::Vec2> node;  // in walking order, A first
  bool clamped_a = false;
  int roller = -1;  // the node on the roller D, or -1
  struct Load {
    int node;
    double fx, fy;
  };
  std::vector<Load> loads;
  int q_bar = -1;  // bar k runs from node k to node k + 1
  double qx = 0, qy = 0;
};

// A picture coordinate in metres by the chain's ticks (the nodes stand on
// them); NaN off every tick.
double OnChain(const std::string& part, const std::vector<double>& numbers, bool horizontal,
               double p) {
  std::vector<double> ticks;
  for (const statics_test::Stroke& s : statics_test::ReadStrokes(part)) {
    const double along = horizontal ? s.to.x - s.from.x : s.to.y - s.from.y;
    if (along == 0) ticks.push_back(horizontal ? s.from.x : s.from.y);
  }
  return AlongChain(ticks, numbers, p);
}

std::string ReadFrame5(const std::string& text, DrawnFrame5& f) {
  using statics_test::Drawn;
  const std::vector<Drawn> items = statics_test::ReadPicture(text);
  std::vector<eqcheck::Vec2> supports;  // boxes and the clamp's hatching
  const Drawn* roller = nullptr;
  int pins = 0;
  for (const Drawn& d : items) {
    if (d.kind != Drawn::kBox) continue;
    if (d.name == "hingmobil") {
      roller = &d;
    } else if (d.name == "hing" || d.name == "uphing") {
      supports.push_back({d.x, d.y}), ++pins;
    } else {
      return "a box " + d.name;
    }
  }
  // The frame's path: a bar stopping short of a support's pin ends there.
  const std::size_t from = text.find("linewidth1.2pt}"), to = text.find("\\spe", from);
  std::vector<statics_test::Stroke> bars = statics_test::ReadStrokes(text.substr(from, to - from));
  for (statics_test::Stroke& b : bars) {
    for (eqcheck::Vec2* end : {&b.from, &b.to}) {
      for (const eqcheck::Vec2& s : supports) {
        if (statics_test::Length(*end, s) < 2) *end = s;
      }
    }
  }
  // A is the support nearest its letter; walk from it bar by bar.
  const std::vector<Drawn> letterA = statics_test::OfKind(items, Drawn::kLabel, "$A$");
  if (letterA.size() != 1 || bars.size() != 5) return "not five bars and one A";
  eqcheck::Vec2 at{};
  double best = 1e9;
  for (const statics_test::Stroke& b : bars) {
    for (const eqcheck::Vec2 end : {b.from, b.to}) {
      int uses = 0;
      for (const statics_test::Stroke& c : bars)
        uses +=
            (statics_test::Length(c.from, end) < 1e-6) + (statics_test::Length(c.to, end) < 1e-6);
      const double d = statics_test::Length(end, {letterA[0].x, letterA[0].y});
      if (uses == 1 && d < best) best = d, at = end;
    }
  }
  std::vector<eqcheck::Vec2> walk = {at};
  std::vector<bool> used(bars.size());
  for (std::size_t step = 0; step < bars.size(); ++step) {
    for (std::size_t k = 0; k < bars.size(); ++k) {
      if (used[k]) continue;
      const bool forward = statics_test::Length(bars[k].from, walk.back()) < 1e-6;
      if (!forward && statics_test::Length(bars[k].to, walk.back()) >= 1e-6) continue;
      used[k] = true;
      walk.push_back(forward ? bars[k].to : bars[k].from);
      break;
    }
  }
  if (walk.size() != 6) return "the bars do not run from A to B";
  // The clamp: hatching drawn at A; else A and B are the two pins.
  f.clamped_a = text.find("\\strich") != std::string::npos;
  if (pins != (f.clamped_a ? 1 : 2)) return "supports";
  auto nodeAt = [&](eqcheck::Vec2 p, double near) {
    for (std::size_t i = 0; i < walk.size(); ++i) {
      if (statics_test::Length(walk[i], p) < near) return static_cast<int>(i);
    }
    return -1;
  };
  if (roller != nullptr) {
    // The roller's box stands 2.5 units under its node.
    f.roller = nodeAt({roller->x, roller->y + 2.5}, 0.05);
    if (f.roller < 0) return "the roller under no node";
  }

  const std::size_t h = text.find("%RAZMeR%begin%"), v = text.find("%RAZMeR Vert %begin%"),
                    e = text.find("%RAZMeR End%");
  const statics_test::DimensionChains chains = statics_test::ReadDimensionChains(text);
  for (const eqcheck::Vec2& p : walk) {
    f.node.push_back({OnChain(text.substr(h, v - h), chains.horizontal, true, p.x),
                      OnChain(text.substr(v, e - v), chains.vertical, false, p.y)});
    if (std::isnan(f.node.back().x) || std::isnan(f.node.back().y)) return "a node off the chains";
  }

  static const std::regex printed(R"(\$([PFq])=(\d+)\$)");
  std::map<std::string, double> value;
  for (std::sregex_iterator i(text.begin(), text.end(), printed), end; i != end; ++i)
    value[(*i)[1]] = std::stod((*i)[2]);
  if (value.size() != 3) return "P, F, q not printed";
  std::vector<Drawn> forces, spread;
  for (const Drawn& d : statics_test::OfKind(items, Drawn::kVector))
    (d.len > 10 ? forces : spread).push_back(d);
  for (const char* name : {"$P$", "$F$"}) {
    const std::vector<Drawn> letter = statics_test::OfKind(items, Drawn::kLabel, name);
    if (letter.size() != 1 || forces.empty()) return std::string(name) + " not drawn once";
    const Drawn* a = nullptr;
    double near = 1e9;
    for (const Drawn& d : forces) {
      const double r =
          std::hypot(d.x + d.dx * d.len / 2 - letter[0].x, d.y + d.dy * d.len / 2 - letter[0].y);
      if (r < near) near = r, a = &d;
    }
    // The arrow acts at the node its tail or its tip stands on.
    int n = nodeAt({a->x, a->y}, 0.05);
    if (n < 0) n = nodeAt({a->x + a->dx * a->len, a->y + a->dy * a->len}, 0.05);
    if (n < 0) return std::string(name) + " at no node";
    const double size = value[std::string(1, name[1])];
    f.loads.push_back({n, a->dx * size, a->dy * size});
  }
  // q: its arrows end on one bar, along all of it (drawn to the rounded length).
  if (spread.size() < 2) return "q not drawn";
  const Drawn& mid = spread[spread.size() / 2];
  const eqcheck::Vec2 tail{mid.x, mid.y}, tip{mid.x + mid.dx * mid.len, mid.y + mid.dy * mid.len};
  for (std::size_t k = 0; k + 1 < walk.size(); ++k) {
    for (const eqcheck::Vec2 p : {tail, tip}) {
      if (statics_test::DistanceToSegment(p, walk[k], walk[k + 1]) < 0.05)
        f.q_bar = static_cast<int>(k);
    }
  }
  if (f.q_bar < 0) return "q on no bar";
  f.qx = mid.dx * value["q"], f.qy = mid.dy * value["q"];
  return "";
}

enum class Frame5Case { kLoads, kUnitX1, kUnitX2 };

// The whole frame under its loads by the direct stiffness method.
StiffnessModel WholeFrame5(const DrawnFrame5& f) {
  StiffnessModel m;
  for (const eqcheck::Vec2& n : f.node) m.AddNode(n.x, n.y);
  for (int k = 0; k < 5; ++k) {
    m.AddElement(k, k + 1, k == f.q_bar ? f.qx : 0, k == f.q_bar ? f.qy : 0);
  }
  for (const DrawnFrame5::Load& l : f.loads) m.Load(l.node, l.fx, l.fy, 0);
  m.Fix(0, f.clamped_a);
  if (f.roller >= 0) m.FixOne(f.roller, 1);
  m.Fix(5, false);
  m.Solve();
  return m;
}

// The statement's primary system (A on its vertical link alone, D taken
// away, B pinned) under one case, by statics: the forces on it, A's link
// force found from the moments about B.
struct Primary5 {
  const DrawnFrame5& f;
  Frame5Case c;
  double ya = 0;

  Primary5(const DrawnFrame5& frame, Frame5Case which) : f(frame), c(which) {
    const eqcheck::Vec2 b = f.node[5], a = f.node[0];
    ya = -MomentOfPart(5, statics_test::Length(f.node[4], b), b) / (a.x - b.x);
  }
  // The counter-clockwise moment about p of the given forces on the part of
  // the frame from A to the point t along bar k (A's link force ya included).
  double MomentOfPart(int k, double t, eqcheck::Vec2 p) const {
    auto about = [&](eqcheck::Vec2 at, double fx, double fy) {
      return (at.x - p.x) * fy - (at.y - p.y) * fx;
    };
    double m = about(f.node[0], 0, ya);
    if (c == Frame5Case::kUnitX1) m += about(f.node[0], 1, 0);
    if (c == Frame5Case::kUnitX2 && f.roller < 0) m += 1;
    if (c == Frame5Case::kUnitX2 && f.roller >= 0 && f.roller <= k)
      m += about(f.node[f.roller], 0, 1);
    if (c != Frame5Case::kLoads) return m;
    for (const DrawnFrame5::Load& l : f.loads) {
      if (l.node <= k) m += about(f.node[l.node], l.fx, l.fy);
    }
    if (f.q_bar <= k) {
      const eqcheck::Vec2 from = f.node[f.q_bar], to = f.node[f.q_bar + 1];
      const double len = f.q_bar < k ? statics_test::Length(from, to) : t;
      m += about(statics_test::Along(from, to, len / 2), f.qx * len, f.qy * len);
    }
    return m;
  }
  // The same about the cut itself: the node's printed moment.
  double At(int k, double t) const {
    return MomentOfPart(k - 1, t, statics_test::Along(f.node[k - 1], f.node[k], t));
  }
};

// ∫ Ma·Mb ds over the frame (EJ = 1): Simpson's rule on every bar, exact for
// the cubic a linear and a parabolic diagram give.
double Mohr(const DrawnFrame5& f, const Primary5& a, const Primary5& b) {
  double sum = 0;
  for (int k = 1; k <= 5; ++k) {
    const double len = statics_test::Length(f.node[k - 1], f.node[k]);
    sum += len / 6 *
           (a.At(k, 0) * b.At(k, 0) + 4 * a.At(k, len / 2) * b.At(k, len / 2) +
            a.At(k, len) * b.At(k, len));
  }
  return sum;
}
// All printed numbers of a row, the variant's number first.
std::vector<double> RowNumbers5(std::string row) {
  for (std::size_t at = row.find("\\\\[-4pt]"); at != std::string::npos;
       at = row.find("\\\\[-4pt]"))
    row.replace(at, 8, " ");
  for (char& ch : row) {
    if (ch == '&' || ch == '$') ch = ' ';
  }
  std::istringstream in(row);
  std::vector<double> out;
  for (std::string word; in >> word;) out.push_back(word == "---" ? NAN : std::stod(word));
  return out;
}

// Every scheme, both senses of P, F and q and every bar length: each cell of
// both answer rows is the drawn frame's.
TEST_F(ForceMethodFrameTest, EveryCellIsTheDrawnFramesInThePrintedSenses) {
  const std::string head = MechHead(5).main;
  for (const char* rule :
       {"положительны, если направлены вправо или вверх",
        "реактивные моменты --- против часовой стрелки", "положительный против часовой стрелки"}) {
    ASSERT_NE(head.find(rule), std::string::npos) << rule;
  }
  int variants = 0;
  for (int p7 = 1; p7 <= 14; ++p7)
    for (int p2 = 1; p2 <= 2; ++p2)
      for (int p3 = 1; p3 <= 3; ++p3)
        for (int p4 = 1; p4 <= 4; ++p4)
          for (int k = 0; k < 6; ++k) {
            const MechParams p{1 + k, p2, p3, p4, 1 + (k + p3) % 6, 1 + (3 * k + p4 + p7) % 10, p7};
            SCOPED_TRACE(::testing::Message() << "P = " << p.p1 << " " << p2 << " " << p3 << " "
                                              << p4 << " " << p.p5 << " " << p.p6 << " " << p7);
            const MechWritten w = MechVariant(5, p);
            DrawnFrame5 f;
            ASSERT_EQ(ReadFrame5(w.main, f), "") << w.main;
            ++variants;
            // The primary system's diagrams, and the redundants that make
            // A's horizontal shift and its turn (or D's rise) vanish.
            const Primary5 loads(f, Frame5Case::kLoads), x1(f, Frame5Case::kUnitX1),
                x2(f, Frame5Case::kUnitX2);
            const double d11 = Mohr(f, x1, x1), d12 = Mohr(f, x1, x2), d22 = Mohr(f, x2, x2);
            const double l1 = Mohr(f, x1, loads), l2 = Mohr(f, x2, loads);
            const double det = d11 * d22 - d12 * d12;
            const double r1 = (-l1 * d22 + l2 * d12) / det, r2 = (-l2 * d11 + l1 * d12) / det;
            double fx = r1, fy = loads.ya + r1 * x1.ya + r2 * x2.ya + (f.roller >= 0 ? r2 : 0);
            for (const DrawnFrame5::Load& l : f.loads) fx += l.fx, fy += l.fy;
            const double spread = statics_test::Length(f.node[f.q_bar], f.node[f.q_bar + 1]);
            fx += f.qx * spread, fy += f.qy * spread;
            const double none = NAN;
            std::vector<double> want = {r1,
                                        loads.ya + r1 * x1.ya + r2 * x2.ya,
                                        f.roller >= 0 ? none : r2,
                                        -fx,
                                        -fy,
                                        f.roller >= 0 ? r2 : none,
                                        d11,
                                        d12,
                                        d22,
                                        l1,
                                        l2};
            for (const Primary5* m : {&loads, &x1, &x2}) {
              for (int i = 1; i <= 4; ++i) want.push_back(m->At(i + 1, 0));
            }
            // The stiffness model of the whole frame gives the same reactions
            // (to its own rounding: its bars are stiff, not rigid, in tension).
            const StiffnessModel whole = WholeFrame5(f);
            const double stiff[6] = {whole.Reaction(0, 0),
                                     whole.Reaction(0, 1),
                                     f.roller >= 0 ? none : whole.Reaction(0, 2),
                                     whole.Reaction(5, 0),
                                     whole.Reaction(5, 1),
                                     f.roller >= 0 ? whole.Reaction(f.roller, 1) : none};
            for (std::size_t c = 0; c < 6; ++c) {
              if (!std::isnan(stiff[c])) {
                EXPECT_NEAR(stiff[c], want[c], 1e-3 + 1e-4 * std::fabs(want[c]))
                    << "reaction " << c;
              }
            }
            std::vector<double> key = RowNumbers5(w.ans);
            const std::vector<double> key2 = RowNumbers5(w.ans2);
            ASSERT_EQ(key.size(), 7u) << w.ans;
            ASSERT_EQ(key2.size(), 18u) << w.ans2;
            key.insert(key.end(), key2.begin() + 1, key2.end());
            for (std::size_t c = 0; c < want.size(); ++c) {
              SCOPED_TRACE(::testing::Message() << "cell " << c + 1);
              if (std::isnan(want[c])) {
                EXPECT_TRUE(std::isnan(key[c + 1]));
                continue;
              }
              const double half = c < 6 ? 0.0005 : 0.005;
              EXPECT_NEAR(key[c + 1], want[c], half + 1e-9 * std::fabs(want[c])) << w.main;
            }
          }
  EXPECT_EQ(variants, 14 * 2 * 3 * 4 * 6);
}

}  // namespace
