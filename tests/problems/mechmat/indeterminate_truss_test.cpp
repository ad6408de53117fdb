// Statically indeterminate truss by the force method: over the tuples that
// shape a truss, the redundants and reactions against a direct stiffness
// solution of the whole truss, the final bar forces in balance at every node,
// the compatibility equations, the loads placed by the kit's rules, and the
// data rules; and both answer files read as written: a stiffness model of the
// truss the picture draws (joints, bars, supports and letters, the loads'
// arrows, metres by the chains) gives every printed cell.
#include "problems/mechmat/indeterminate_truss.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "figures/free_place.h"
#include "figures/picture_ink.h"
#include "figures/settle_texts.h"
#include "figures/trussstate.h"
#include "shell/state.h"
#include "tests/problems/mechmat/chain_ticks.h"
#include "tests/problems/mechmat/mechmat_test_support.h"
#include "tests/problems/problem_set_support.h"
#include "tests/problems/statics/figure_reader.h"

namespace {

class IndeterminateTrussTest : public StateTest {};

using Vec = std::array<double, 2>;

// The truss of a tuple as the statement draws it: nodes 1..4 below, 5..8
// above them, the 13 members in the order of the answers (lower chord,
// verticals, upper chord, diagonals), the extra diagonal, supports and loads.
struct Model {
  std::array<Vec, 9> at{};
  std::vector<std::array<int, 2>> members;
  std::array<int, 2> extra{};
  int node_a = 0, node_b = 0, node_c = 0;
  std::array<Vec, 9> load{};
};

Model ModelOf(int kind, int level, const ParamArray& p) {
  static const int widths[6][3] = {{}, {2, 3, 3}, {3, 2, 3}, {3, 3, 2}, {2, 3, 2}, {4, 3, 2}};
  static const int bases[7] = {0, 2, 2, 1, 1, 3, 1}, steps[7] = {0, 2, 1, 2, 1, 1, 3};
  static const int node_a[7] = {0, 1, 4, 1, 3, 2, 4}, node_b[7] = {0, 4, 1, 3, 1, 4, 2};
  Model m;
  const int k = (p[2] - 1) / 3 + 1;
  std::array<int, 5> y{};
  double x = 0;
  for (int i = 1; i <= 4; ++i) {
    y[i] = bases[k] + steps[k] * ((p[3] >> (i - 1)) & 1);
    m.at[i] = {x, 0};
    m.at[i + 4] = {x, static_cast<double>(y[i])};
    if (i < 4) x += widths[p[7]][i - 1];
  }
  for (int i = 1; i <= 3; ++i) m.members.push_back({i, i + 1});
  for (int i = 1; i <= 4; ++i) m.members.push_back({i, i + 4});
  for (int i = 1; i <= 3; ++i) m.members.push_back({i + 4, i + 5});
  const int panel = p[1] <= 9 ? 1 : p[1] <= 15 ? 2 : 3;
  for (int i = 1; i <= 3; ++i) {
    // Digit 1: from the lower left to the upper right.
    const std::array<int, 2> rising{i, i + 5}, falling{i + 4, i + 1};
    const bool up = (p[3] >> (i - 1)) & 1;
    m.members.push_back(up ? rising : falling);
    if (i == panel) m.extra = up ? falling : rising;
  }
  m.node_a = node_a[p[6]];
  m.node_b = node_b[p[6]];
  // P at the first lower node without a support, kind 2's second P at the
  // last one, C at the first that is neither a support nor P's.
  auto support = [&](int n) { return n == m.node_a || n == m.node_b; };
  int node_p = 1;
  while (support(node_p)) ++node_p;
  const int force_p = p[5] + 4;
  m.load[node_p][1] -= force_p;
  if (kind == 2) {
    int last = 4;
    while (support(last)) --last;
    m.load[last][1] -= force_p;
  } else {
    m.node_c = 1;
    while (support(m.node_c) || m.node_c == node_p) ++m.node_c;
  }
  // Q at the first upper node after which the chord descends (the last when
  // none does), horizontal below level 2, its sense by P1's parity.
  int node_q = 1;
  while (node_q < 4 && y[node_q + 1] >= y[node_q]) ++node_q;
  const double sign = p[1] % 2 == 0 ? 1 : -1;
  const double beta = level == 2 ? 15 * ((p[2] % 6) / 2 + 1) * std::numbers::pi / 180 : 0;
  const double q = (p[4] + 2) * sign;
  m.load[node_q + 4] = {q * std::cos(beta), q * std::sin(beta)};
  return m;
}

// The direct stiffness solution (EA = 1): member forces, the extra
// diagonal's force and the support reactions by node and direction.
struct Stiffness {
  std::vector<double> n;
  double extra = 0;
  std::array<Vec, 9> reaction{};
};

Stiffness SolveByStiffness(int kind, const Model& m) {
  std::vector<std::array<int, 2>> bars = m.members;
  if (kind == 2) bars.push_back(m.extra);
  std::array<std::array<long double, 17>, 17> k{};
  for (const auto& [s, e] : bars) {
    const double dx = m.at[e][0] - m.at[s][0], dy = m.at[e][1] - m.at[s][1];
    const double len = std::hypot(dx, dy);
    const double d[2] = {dx / len, dy / len};
    const int dof[4] = {2 * s - 1, 2 * s, 2 * e - 1, 2 * e};
    const double g[4] = {-d[0], -d[1], d[0], d[1]};
    for (int i = 0; i < 4; ++i) {
      for (int j = 0; j < 4; ++j) k[dof[i]][dof[j]] += g[i] * g[j] / len;
    }
  }
  std::array<bool, 17> fixed{};
  fixed[2 * m.node_a - 1] = fixed[2 * m.node_a] = true;
  fixed[2 * m.node_b] = true;
  if (kind == 1) fixed[2 * m.node_c] = true;
  if (kind == 2) fixed[2 * m.node_b - 1] = true;
  // The free degrees of freedom, by Gauss-Jordan with partial pivoting.
  std::vector<int> free;
  for (int i = 1; i <= 16; ++i) {
    if (!fixed[i]) free.push_back(i);
  }
  const int n = static_cast<int>(free.size());
  std::vector<std::vector<long double>> a(n, std::vector<long double>(n + 1));
  for (int r = 0; r < n; ++r) {
    for (int c = 0; c < n; ++c) a[r][c] = k[free[r]][free[c]];
    const int node = (free[r] + 1) / 2;
    a[r][n] = m.load[node][(free[r] + 1) % 2];
  }
  for (int c = 0; c < n; ++c) {
    int best = c;
    for (int r = c + 1; r < n; ++r) {
      if (std::fabs(a[r][c]) > std::fabs(a[best][c])) best = r;
    }
    std::swap(a[c], a[best]);
    for (int r = 0; r < n; ++r) {
      if (r == c) continue;
      const long double f = a[r][c] / a[c][c];
      for (int j = c; j <= n; ++j) a[r][j] -= f * a[c][j];
    }
  }
  std::array<long double, 17> u{};
  for (int r = 0; r < n; ++r) u[free[r]] = a[r][n] / a[r][r];
  Stiffness out;
  for (std::size_t b = 0; b < bars.size(); ++b) {
    const auto [s, e] = bars[b];
    const double dx = m.at[e][0] - m.at[s][0], dy = m.at[e][1] - m.at[s][1];
    const double len = std::hypot(dx, dy);
    const double stretch =
        static_cast<double>((u[2 * e - 1] - u[2 * s - 1]) * dx + (u[2 * e] - u[2 * s]) * dy) / len;
    (b < m.members.size() ? out.n.emplace_back(stretch / len) : out.extra) = stretch / len;
  }
  // A reaction is what the bars and the load leave unbalanced at its node.
  for (int i = 1; i <= 16; ++i) {
    if (!fixed[i]) continue;
    long double ku = 0;
    for (int j = 1; j <= 16; ++j) ku += k[i][j] * u[j];
    out.reaction[(i + 1) / 2][(i + 1) % 2] =
        static_cast<double>(ku) - m.load[(i + 1) / 2][(i + 1) % 2];
  }
  return out;
}

bool Near(double a, double b) { return std::fabs(a - b) <= 1e-7 * std::max(1.0, std::fabs(b)); }

std::string CheckTruss(int kind, int level, const ParamArray& p) {
  const Model m = ModelOf(kind, level, p);
  const IndeterminateTruss t = IndeterminateTrussFromParams(p, level);
  TexFile.OpenMemory(), AnswersFile.OpenMemory(), AnswersFile2.OpenMemory();
  const TrussForceMethod r = WriteIndeterminateTrussVariant(kind, t);
  if (!r.solved) return "singular";
  // The kit placed the loads and supports where the rules say.
  if (TrussSupportB != m.node_a || TrussSupportA != m.node_b) return "supports";
  if (kind == 1 && TrussLoadNodeF != m.node_c) return "support C";
  if (kind == 2 && (r.extra_from != m.extra[0] || r.extra_to != m.extra[1]))
    return "extra diagonal";
  const Vec q = m.load[TrussLoadNodeQ + 4];
  if (!Near(TrussQApplied * std::cos(TrussQAngle), q[0]) ||
      !Near(TrussQApplied * std::sin(TrussQAngle), q[1])) {
    return "Q";
  }
  // Against the stiffness solution: redundants, reactions, member forces.
  const Stiffness s = SolveByStiffness(kind, m);
  const Vec ra = s.reaction[m.node_a], rb = s.reaction[m.node_b];
  if (!Near(r.reaction[14], ra[0]) || !Near(r.reaction[15], ra[1]) ||
      !Near(r.reaction[16], rb[1])) {
    return "reactions at A and B";
  }
  if (kind == 1 && !Near(r.x1, s.reaction[m.node_c][1])) return "Y_C";
  if (kind == 2 && (!Near(r.x1, rb[0]) || !Near(r.x2, s.extra))) return "X_B or S";
  std::array<double, 14> n{};
  for (int i = 1; i <= 13; ++i) {
    n[i] = r.np[i] + r.x1 * r.n1[i] + r.x2 * r.n2[i];
    if (!Near(n[i], s.n[i - 1])) return "member " + std::to_string(i);
  }
  // The final forces balance every node with the loads and reactions.
  std::array<Vec, 9> sum = m.load;
  auto pull = [&](const std::array<int, 2>& bar, double force) {
    const auto [s0, e] = bar;
    const double dx = m.at[e][0] - m.at[s0][0], dy = m.at[e][1] - m.at[s0][1];
    const double len = std::hypot(dx, dy);
    sum[s0][0] += force * dx / len, sum[s0][1] += force * dy / len;
    sum[e][0] -= force * dx / len, sum[e][1] -= force * dy / len;
  };
  for (int i = 1; i <= 13; ++i) pull(m.members[i - 1], n[i]);
  if (kind == 2) pull(m.extra, r.x2);
  sum[m.node_a][0] += r.reaction[14], sum[m.node_a][1] += r.reaction[15];
  sum[m.node_b][1] += r.reaction[16];
  if (kind == 1) sum[m.node_c][1] += r.x1;
  if (kind == 2) sum[m.node_b][0] += r.x1;
  for (int node = 1; node <= 8; ++node) {
    if (std::fabs(sum[node][0]) > 1e-9 || std::fabs(sum[node][1]) > 1e-9) {
      return "node " + std::to_string(node) + " not in balance";
    }
  }
  // The compatibility equations.
  if (std::fabs(r.d11 * r.x1 + r.d12 * r.x2 + r.d1p) > 1e-9) return "first equation";
  if (kind == 2 && std::fabs(r.d12 * r.x1 + r.d22 * r.x2 + r.d2p) > 1e-9) return "second equation";
  return "";
}

// The tuples that shape a truss: P1 by its parity and extra-diagonal panel,
// P2 by its height row and, at level 2, by its angle; the panel widths P7
// and the load magnitudes P4 and P5 take their values in turn.
void SweepTrusses(int kind, int level) {
  MechHead(kind == 1 ? 8 : 24, level);
  const std::vector<int> p1s =
      kind == 1 ? std::vector<int>{1, 2} : std::vector<int>{1, 2, 10, 11, 16, 17};
  int n = 0, failures = 0;
  for (int p1 : p1s)
    for (int p2 = 1; p2 <= 18; p2 += level == 2 ? 1 : 3)
      for (int p3 = 1; p3 <= 14; ++p3)
        for (int p6 = 1; p6 <= 6; ++p6) {
          const ParamArray p = MakeParamArray(p1, p2, p3, n % 7 + 1, n % 9 + 1, p6, n % 5 + 1);
          ++n;
          const std::string why = CheckTruss(kind, level, p);
          if (!why.empty() && ++failures <= 5) {
            ADD_FAILURE() << p1 << " " << p2 << " " << p3 << " " << p[4] << " " << p[5] << " " << p6
                          << " " << p[7] << ": " << why;
          }
        }
  EXPECT_EQ(failures, 0);
  EXPECT_EQ(n, static_cast<int>(p1s.size()) * (level == 2 ? 18 : 6) * 14 * 6);
}

TEST_F(IndeterminateTrussTest, OneRedundantLevelOne) { SweepTrusses(1, 1); }
TEST_F(IndeterminateTrussTest, OneRedundantLevelTwo) { SweepTrusses(1, 2); }
TEST_F(IndeterminateTrussTest, TwoRedundantsLevelOne) { SweepTrusses(2, 1); }
TEST_F(IndeterminateTrussTest, TwoRedundantsLevelTwo) { SweepTrusses(2, 2); }

TEST_F(IndeterminateTrussTest, DataRules) {
  // P2 = 7 at level 2: heights of row 3 (base 1, step 2), P2 becomes 1, beta 15.
  MechHead(8, 2);
  MechVariant(8, {9, 7, 6, 1, 1, 2, 1});
  EXPECT_EQ(VariantParam2, 1);
  const IndeterminateTruss t = IndeterminateTrussFromParams(MakeParamArray(9, 7, 6, 1, 1, 2, 1), 2);
  EXPECT_EQ(t.height_row, 3);
  EXPECT_EQ(t.height_base, 1);
  EXPECT_EQ(t.height_step, 2);
  EXPECT_EQ(t.beta, 15);
  EXPECT_EQ(t.q_style, 1);
  // P1 = 9: Q's sense -1, the extra diagonal in panel 1; P3 = 6: digits 0, 1, 1, 0;
  // P6 = 2: A at node 4, B at node 1.
  EXPECT_EQ(t.sign, -1);
  EXPECT_EQ(t.extra_panel, 1);
  EXPECT_EQ(t.d, (std::array<int, 5>{0, 0, 1, 1, 0}));
  EXPECT_EQ(t.node_a, 4);
  EXPECT_EQ(t.node_b, 1);
  // P2 = 18: row 6, P2 becomes 0, beta 15; P1 = 10: +1, panel 2; level 1: Q horizontal.
  const IndeterminateTruss u =
      IndeterminateTrussFromParams(MakeParamArray(10, 18, 1, 1, 1, 1, 1), 2);
  EXPECT_EQ(u.height_row, 6);
  EXPECT_EQ(u.p2_mod6, 0);
  EXPECT_EQ(u.beta, 15);
  EXPECT_EQ(u.sign, 1);
  EXPECT_EQ(u.extra_panel, 2);
  const IndeterminateTruss v =
      IndeterminateTrussFromParams(MakeParamArray(16, 6, 1, 1, 1, 1, 1), 1);
  EXPECT_EQ(v.beta, 0);
  EXPECT_EQ(v.q_style, 2);
  EXPECT_EQ(v.extra_panel, 3);
}

TEST_F(IndeterminateTrussTest, TheFigureShowsLoadsSupportsAndTheExtraDiagonal) {
  // Level 2, kind 2: an inclined Q with its angle, two P, two fixed hinges,
  // the extra diagonal thick and blue, the heights dimensioned.
  MechHead(24, 2);
  const MechWritten w = MechVariant(24, {2, 7, 6, 3, 4, 1, 1});
  EXPECT_NE(w.main.find("\\vector(966,259)"), std::string::npos);
  EXPECT_NE(w.main.find("$\\beta$"), std::string::npos);
  EXPECT_EQ(CountOf(w.main, "$\\vec P$"), 2);
  EXPECT_EQ(CountOf(w.main, "\\usebox{\\hing}"), 2);
  EXPECT_EQ(CountOf(w.main, "\\spehh%\n\\Blue{"), 1);
  EXPECT_NE(w.main.find("$\\beta=15^\\circ$.}"), std::string::npos);
  // Level 1, kind 1: Q horizontal, a roller at B and at C.
  MechHead(8, 1);
  const MechWritten k1 = MechVariant(8, {1, 7, 6, 3, 4, 1, 1});
  EXPECT_NE(k1.main.find("\\vector(-1,0)"), std::string::npos);
  EXPECT_EQ(CountOf(k1.main, "\\usebox{\\hingmobil}"), 2);
  EXPECT_NE(k1.main.find("кН.}"), std::string::npos);
  EXPECT_NE(k1.main.find("$C$"), std::string::npos);
}

// An inclined Q as the page prints it: the written arrow's slope and its
// arc about the loaded node (the node ring nearest the arrow's end there)
// both at the printed beta, within a degree, for every beta, sense, height
// pattern and panel layout of both kinds, the arrow under the picture's top;
// no inclined arrow where no beta is printed.
TEST_F(IndeterminateTrussTest, InclinedQAndItsArcStandAtThePrintedBeta) {
  using statics_test::Drawn;
  int inclined = 0;
  for (int index : {8, 24}) {
    MechHead(index, 2);
    for (int p1 : {1, 2})
      for (int p2 = 1; p2 <= 18; ++p2)
        for (int p3 = 1; p3 <= 14; ++p3)
          for (int p4 = 2; p4 <= 3; ++p4)
          for (int p7 = 1; p7 <= 5; ++p7) {
            SCOPED_TRACE(::testing::Message() << index << ": " << p1 << " " << p2 << " " << p3
                                              << " " << p4 << " " << p7);
            const MechWritten w = MechVariant(index, {p1, p2, p3, p4, 4, 1, p7});
            const std::vector<Drawn> items = statics_test::ReadPicture(w.main);
            std::vector<Drawn> arrows;
            for (const Drawn& d : statics_test::OfKind(items, Drawn::kVector)) {
              if (d.dx != 0 && d.dy != 0) arrows.push_back(d);
            }
            const double beta = statics_test::NumberAfter(w.main, "$\\beta=");
            if (std::isnan(beta)) {
              EXPECT_TRUE(arrows.empty());
              continue;
            }
            ++inclined;
            ASSERT_EQ(arrows.size(), 1u);
            const Drawn& q = arrows[0];
            const double slope = std::atan2(std::abs(q.dy), std::abs(q.dx)) / statics_test::kDegree;
            EXPECT_NEAR(slope, beta, 1);
            // The arrow's lower end stands at the node it loads.
            const double ex = q.x + (q.dx > 0 ? q.len : -q.len), ey = q.y + q.len * q.dy / std::abs(q.dx);
            const eqcheck::Vec2 low = ey < q.y ? eqcheck::Vec2{ex, ey} : eqcheck::Vec2{q.x, q.y};
            const Drawn* node = nullptr;
            for (const Drawn& c : statics_test::OfKind(items, Drawn::kCircle)) {
              if (std::hypot(c.x - low.x, c.y - low.y) < 2) node = &c;
            }
            ASSERT_NE(node, nullptr) << "no node at the arrow's end";
            // Both ends under the picture's top (80): above it the arrow ran
            // into the text over the picture.
            EXPECT_LE(std::max(ey, q.y), 80);
            // The arc: the path points 12 from the node, over the horizontal on the right.
            double span = -1;
            for (const statics_test::Stroke& st : statics_test::ReadStrokes(w.main)) {
              for (const eqcheck::Vec2 pt : {st.from, st.to}) {
                const double dx = pt.x - node->x, dy = pt.y - node->y;
                if (dx > 0 && dy > -0.05 && std::fabs(std::hypot(dx, dy) - 12) < 0.1) {
                  span = std::max(span, std::atan2(dy, dx) / statics_test::kDegree);
                }
              }
            }
            EXPECT_NEAR(span, beta, 1);
          }
  }
  EXPECT_GT(inclined, 1000);
}

}  // namespace

namespace {

// The heights' dimension line (the vertical stroke up from y = 8) as written,
// against every load arrow of the page: no arrow crosses it, for every sense
// and angle of Q, height pattern and panel layout of both kinds. A Q off the
// last column of nodes ran across it, its head on the line's top tick.
TEST_F(IndeterminateTrussTest, NoLoadArrowCrossesTheHeightsDimension) {
  using statics_test::Drawn;
  int crossings = 0;
  for (int index : {8, 24})
    for (int level : {1, 2}) {
    MechHead(index, level);
    // What shapes the picture: Q's sense and the extra diagonal's panel
    // (P1), the height row (P2), every node pattern (P3's five bits), the
    // supports (P6) and every layout (P7).
    for (int p1 : {1, 2, 10})
      for (int p2 : {1, 7, 13})
        for (int p3 = 1; p3 <= 31; ++p3)
          for (int p6 : {1, 3, 5})
          for (int p7 = 1; p7 <= 5; ++p7) {
            SCOPED_TRACE(::testing::Message() << index << " level " << level << ": " << p1 << " "
                                              << p2 << " " << p3 << " " << p6 << " " << p7);
            const MechWritten w = MechVariant(index, {p1, p2, p3, 2, 4, p6, p7});
            const statics_test::Stroke* line = nullptr;
            const std::vector<statics_test::Stroke> strokes = statics_test::ReadStrokes(w.main);
            for (const statics_test::Stroke& s : strokes) {
              if (s.from.y == 8 && s.to.x == s.from.x && s.to.y > 8) line = &s;
            }
            ASSERT_NE(line, nullptr) << "no heights' dimension";
            const double x0 = line->from.x;
            for (const Drawn& d : statics_test::OfKind(statics_test::ReadPicture(w.main), Drawn::kVector)) {
              if (d.dx == 0) continue;  // upright: it runs along, never across
              const double ex = d.x + (d.dx > 0 ? d.len : -d.len), ey = d.y + d.len * d.dy / std::abs(d.dx);
              if (std::min(d.x, ex) >= x0 || std::max(d.x, ex) <= x0) continue;
              const double y = d.y + (ey - d.y) * (x0 - d.x) / (ex - d.x);
              if (y >= line->from.y && y <= line->to.y && ++crossings <= 5) {
                ADD_FAILURE() << "an arrow from (" << d.x << ", " << d.y << ") across the line at x = " << x0;
              }
            }
          }
    }
  EXPECT_EQ(crossings, 0);
}

// Q's letter as written, against the rest of its picture read as ink: no
// other text within 6pt of it (beta's letter 5.5pt to its left read «βQ», a
// height's number 2.5pt under its tail «Q₁»), no line, ring or arrow within a
// letter's clearance of it, and off the heading over the picture, for every
// sense and angle of Q, height pattern, support pair and panel layout of
// both kinds at both levels.
TEST_F(IndeterminateTrussTest, QsLetterStandsApartFromBetaAndEveryLine) {
  const std::regex qLetter(R"(\\put\((-?[0-9.]+),(-?[0-9.]+)\)\{(\\small \\Blue\{\$\\vec Q\$\})\})");
  int letters = 0, faults = 0;
  for (int index : {8, 24})
    for (int level : {1, 2}) {
      const std::string head = MechHead(index, level).main;
      const std::vector<int> p1s =
          index == 8 ? std::vector<int>{1, 2} : std::vector<int>{1, 2, 10, 11, 16, 17};
      for (int p1 : p1s)
        for (int p2 = 1; p2 <= 18; p2 += level == 2 ? 1 : 3)
          for (int p3 = 1; p3 <= 14; ++p3)
            for (int p6 = 1; p6 <= 6; ++p6)
              for (int p7 = 1; p7 <= 5; ++p7) {
                // As the page has it: with the texts the program moves off
                // ink once the variant is written.
                const std::string page = head + MechVariant(index, {p1, p2, p3, 2, 4, p6, p7}).main;
                const std::string main = EditedTail(page, head.size(), SettleTexts(page, head.size()));
                std::smatch m;
                ASSERT_TRUE(std::regex_search(main, m, qLetter)) << "no Q letter";
                ++letters;
                // The picture without the letter is the ink it must keep off.
                const std::string text = head + m.prefix().str() + m.suffix().str();
                const std::size_t begin = text.rfind("\\begin{picture}", head.size() + m.position(0));
                FreePlaceFinder ink(UnitLengthAt(text, begin));
                ReadPictureInk(text, begin, PictureEnd(text, begin + 15), ink);
                const TextShape shape = ShapeOfPutText(m[3].str(), ink.PtPerUnit());
                const double x = std::stod(m[1]), y = std::stod(m[2]);
                const PlaceCostParts parts = ink.CostParts(shape, x, y);
                // 4.6pt off a neighbour the eye still read one word, 6pt off two.
                const bool crowded = ink.TextsWithin(shape, x, y, 6, false) > 0;
                // Over the picture's top (80) only right of the heading
                // ("Задача М24.1.", to x = 80) and under the frame.
                const PlaceBox box = shape.Bounds();
                const bool high = y + box.y1 > (x + box.x0 < 80 ? 80 : 92);
                if ((parts.Grazed() || crowded || high) && ++faults <= 5) {
                  ADD_FAILURE() << index << " level " << level << ": " << p1 << " " << p2 << " " << p3
                                << " " << p6 << " " << p7 << ": Q at " << m[1] << "," << m[2]
                                << (crowded ? " within 6pt of a text" : "")
                                << (parts.Grazed() ? " meets or grazes a line" : "")
                                << (high ? " too high" : "");
                }
              }
    }
  EXPECT_EQ(faults, 0);
  EXPECT_GT(letters, 10000);
}

// The truss a written variant draws, in metres: joints, bars (the extra
// diagonal apart), supports with their letters, loads at joints.
struct PageTruss {
  std::vector<eqcheck::Vec2> joint;
  std::vector<std::array<int, 2>> bar;
  std::array<int, 2> extra{-1, -1};
  std::map<char, std::pair<int, bool>> support;  // letter: joint, pinned (else a roller)
  std::vector<std::pair<int, eqcheck::Vec2>> load;
};

// The numbers after "\put(x,y){\scriptsize " whose x lies within near of
// along (a vertical chain) or whose y does (a horizontal one), in order.
std::vector<std::pair<double, double>> ChainNumbers(const std::string& text, bool horizontal,
                                                    double along, double near) {
  static const std::regex number(R"(\\put\((-?[\d.]+),(-?[\d.]+)\)\{\\scriptsize (\d+)\})");
  std::vector<std::pair<double, double>> out;  // place along the chain, value
  for (std::sregex_iterator i(text.begin(), text.end(), number), end; i != end; ++i) {
    const double x = std::stod((*i)[1]), y = std::stod((*i)[2]);
    if (std::fabs((horizontal ? y : x) - along) < near)
      out.push_back({horizontal ? x : y, std::stod((*i)[3])});
  }
  std::sort(out.begin(), out.end());
  return out;
}

// A coordinate in metres by a chain's ticks and the numbers between them.
double ByTicks(const std::vector<double>& ticks,
               const std::vector<std::pair<double, double>>& numbers, double p) {
  std::vector<double> values;
  for (const auto& n : numbers) values.push_back(n.second);
  return AlongChain(ticks, values, p);
}

std::string ReadTruss(const std::string& head, const std::string& text, PageTruss& t) {
  using statics_test::Drawn;
  std::smatch m;
  if (!std::regex_search(text, m, std::regex(R"(\\usebox\{\\(basefrm[A-E])\})"))) return "no base";
  const std::string open = "\\sbox{\\" + m[1].str() + "}{";
  const std::size_t from = head.find(open), to = head.find("\n\\newsavebox", from);
  if (from == std::string::npos) return "base " + m[1].str() + " not defined";
  const std::string base = head.substr(from, to - from);
  // The lower chord: its joints at the base's ticks, 10 units up.
  std::vector<double> xTicks;
  static const std::regex tick(R"(\\put\((-?[\d.]+),-20\)\{\\line\(0,1\)\{2\}\})");
  for (std::sregex_iterator i(base.begin(), base.end(), tick), end; i != end; ++i)
    xTicks.push_back(std::stod((*i)[1]));
  const auto xNumbers = ChainNumbers(base, true, -17, 0.5);
  std::sort(xTicks.begin(), xTicks.end());
  for (const double x : xTicks) t.joint.push_back({x, 10});
  for (std::size_t i = 0; i + 1 < xTicks.size(); ++i)
    t.bar.push_back({static_cast<int>(i), static_cast<int>(i + 1)});
  // The heights' chain: 4-unit strokes across a vertical line right of the truss.
  std::vector<double> yTicks;
  double chainX = NAN;
  static const std::regex across(R"(\\mt\{([\d.]+)\}\{([\d.]+)\}\\pp\{([\d.]+)\}\{\2\})");
  for (std::sregex_iterator i(text.begin(), text.end(), across), end; i != end; ++i) {
    if (std::fabs(std::stod((*i)[3]) - std::stod((*i)[1]) - 4) > 1e-6) continue;
    yTicks.push_back(std::stod((*i)[2]));
    chainX = std::stod((*i)[1]) + 2;
  }
  const auto yNumbers = ChainNumbers(text, false, chainX - 5, 1);

  const std::vector<Drawn> items = statics_test::ReadPicture(text);
  auto nearest = [&](eqcheck::Vec2 p, double within) {
    int best = -1;
    for (std::size_t i = 0; i < t.joint.size(); ++i) {
      if (statics_test::Length(t.joint[i], p) < within &&
          (best < 0 || statics_test::Length(t.joint[i], p) <
                           statics_test::Length(t.joint[static_cast<std::size_t>(best)], p)))
        best = static_cast<int>(i);
    }
    return best;
  };
  for (const Drawn& c : statics_test::OfKind(items, Drawn::kCircle)) {
    if (nearest({c.x, c.y}, 0.5) < 0) t.joint.push_back({c.x, c.y});
  }
  // The bars: the thick strokes after the supports, each end at its joint;
  // the extra diagonal is the blue one.
  const std::size_t bars = text.find("\\speh%", text.find("linewidth0.6pt}")),
                    blue = text.find("\\spehh%\n\\Blue{");
  auto addBars = [&](const std::string& part, bool extra) -> std::string {
    for (const statics_test::Stroke& s : statics_test::ReadStrokes(part)) {
      const int a = nearest(s.from, 2.5), b = nearest(s.to, 2.5);
      if (a < 0 || b < 0 || a == b) return "a bar between no joints";
      const std::array<int, 2> ab{std::min(a, b), std::max(a, b)};
      if (extra) {
        t.extra = ab;
      } else if (std::find(t.bar.begin(), t.bar.end(), ab) == t.bar.end()) {
        t.bar.push_back(ab);
      }
    }
    return "";
  };
  if (bars == std::string::npos) return "no bars";
  std::string thick = text.substr(bars, text.find("\\end{picture}", bars) - bars);
  std::string why;
  if (blue != std::string::npos) {
    const std::size_t end = text.find("}\\speh", blue);
    why = addBars(text.substr(blue, end - blue), true);
    if (!why.empty()) return why;
    thick.erase(blue - bars, end - blue);
  }
  why = addBars(thick, false);
  if (!why.empty()) return why;
  if ((blue != std::string::npos) != (t.extra[0] >= 0)) return "the extra diagonal unread";
  // Supports at the joint nearest each box, named by the nearest letter.
  std::vector<std::pair<int, bool>> boxes;
  for (const Drawn& b : statics_test::OfKind(items, Drawn::kBox)) {
    if (b.name != "hing" && b.name != "hingmobil") continue;
    const int j = nearest({b.x, b.y}, 1.5);
    if (j < 0) return "a support at no joint";
    boxes.push_back({j, b.name == "hing"});
  }
  for (const Drawn& l : statics_test::OfKind(items, Drawn::kLabel)) {
    if (l.name != "$A$" && l.name != "$B$" && l.name != "$C$") continue;
    const std::pair<int, bool>* best = nullptr;
    for (const auto& b : boxes) {
      if (best == nullptr ||
          statics_test::Length(t.joint[static_cast<std::size_t>(b.first)], {l.x, l.y}) <
              statics_test::Length(t.joint[static_cast<std::size_t>(best->first)], {l.x, l.y}))
        best = &b;
    }
    if (best == nullptr) return "letters without supports";
    t.support[l.name[1]] = *best;
  }
  if (t.support.size() != boxes.size()) return "supports and letters do not pair";
  // Loads: each thick arrow at the joint one of its ends stands by, valued
  // by its letter; an inclined Q at the printed β in its drawn quadrant.
  std::map<char, double> value;
  static const std::regex printed(R"(\$([PQ])=(\d+)\$)");
  for (std::sregex_iterator i(text.begin(), text.end(), printed), end; i != end; ++i)
    value[(*i)[1].str()[0]] = std::stod((*i)[2]);
  const double beta = statics_test::NumberAfter(text, "$\\beta=");
  std::vector<Drawn> letters;
  for (const Drawn& l : statics_test::OfKind(items, Drawn::kLabel)) {
    if (l.name == "$\\vec P$" || l.name == "$\\vec Q$") letters.push_back(l);
  }
  for (const Drawn& a : statics_test::OfKind(items, Drawn::kVector)) {
    const double scale = a.dx != 0 ? a.len / std::abs(a.dx) : a.len / std::abs(a.dy);
    const eqcheck::Vec2 tail{a.x, a.y}, tip{a.x + a.dx * scale, a.y + a.dy * scale};
    int j = nearest(tail, 3);
    if (j < 0) j = nearest(tip, 3);
    if (j < 0) return "a load at no joint";
    const Drawn* name = nullptr;
    for (const Drawn& l : letters) {
      const eqcheck::Vec2 mid{(tail.x + tip.x) / 2, (tail.y + tip.y) / 2};
      if (name == nullptr ||
          statics_test::Length({l.x, l.y}, mid) < statics_test::Length({name->x, name->y}, mid))
        name = &l;
    }
    if (name == nullptr || !value.count(name->name[6])) return "a load unnamed";
    const double f = value[name->name[6]];
    eqcheck::Vec2 u{static_cast<double>(a.dx), static_cast<double>(a.dy)};
    if (a.dx != 0 && a.dy != 0) {
      if (std::isnan(beta)) return "an inclined load without beta";
      u = {std::copysign(std::cos(beta * statics_test::kDegree), a.dx),
           std::copysign(std::sin(beta * statics_test::kDegree), a.dy)};
      if (std::fabs(std::atan2(std::fabs(a.dy), std::fabs(a.dx)) / statics_test::kDegree - beta) >
          0.5)
        return "Q drawn off the printed beta";
    }
    const double n = std::hypot(u.x, u.y);
    t.load.push_back({j, {f * u.x / n, f * u.y / n}});
  }
  for (eqcheck::Vec2& j : t.joint) {
    j = {ByTicks(xTicks, xNumbers, j.x), ByTicks(yTicks, yNumbers, j.y)};
    if (std::isnan(j.x) || std::isnan(j.y)) return "a joint off the chains";
  }
  return "";
}

// The pin-jointed truss (EA = 1) under the given joint forces, with the
// given joints' directions held: bar forces and the held directions' reactions.
struct TrussSolution {
  std::vector<double> force, u;
  std::map<int, double> reaction;  // dof (2·joint + 0/1): the support's force
};

TrussSolution SolveTruss(const PageTruss& t, const std::vector<std::array<int, 2>>& bars,
                         const std::vector<int>& held, const std::vector<double>& f) {
  const std::size_t n = 2 * t.joint.size();
  std::vector<std::vector<double>> k(n, std::vector<double>(n));
  auto unit = [&](const std::array<int, 2>& b) {
    const eqcheck::Vec2 p = t.joint[static_cast<std::size_t>(b[0])],
                        q = t.joint[static_cast<std::size_t>(b[1])];
    const double len = statics_test::Length(p, q);
    return std::array<double, 3>{(q.x - p.x) / len, (q.y - p.y) / len, len};
  };
  for (const auto& b : bars) {
    const auto [c, s, len] = unit(b);
    const double e[2] = {c, s};
    for (int i = 0; i < 2; ++i)
      for (int j = 0; j < 2; ++j)
        for (int a = 0; a < 2; ++a)
          for (int bb = 0; bb < 2; ++bb)
            k[2 * static_cast<std::size_t>(b[a]) + i][2 * static_cast<std::size_t>(b[bb]) + j] +=
                (a == bb ? 1 : -1) * e[i] * e[j] / len;
  }
  std::vector<std::vector<double>> a = k;
  std::vector<double> rhs = f;
  for (const int d : held) {
    for (std::size_t j = 0; j < n; ++j)
      a[static_cast<std::size_t>(d)][j] = a[j][static_cast<std::size_t>(d)] = 0;
    a[static_cast<std::size_t>(d)][static_cast<std::size_t>(d)] = 1,
    rhs[static_cast<std::size_t>(d)] = 0;
  }
  for (std::size_t c = 0; c < n; ++c) {
    std::size_t pivot = c;
    for (std::size_t r = c + 1; r < n; ++r) {
      if (std::fabs(a[r][c]) > std::fabs(a[pivot][c])) pivot = r;
    }
    std::swap(a[c], a[pivot]), std::swap(rhs[c], rhs[pivot]);
    for (std::size_t r = c + 1; r < n; ++r) {
      const double g = a[r][c] / a[c][c];
      for (std::size_t j = c; j < n; ++j) a[r][j] -= g * a[c][j];
      rhs[r] -= g * rhs[c];
    }
  }
  TrussSolution out;
  out.u.assign(n, 0);
  for (std::size_t r = n; r-- > 0;) {
    double v = rhs[r];
    for (std::size_t j = r + 1; j < n; ++j) v -= a[r][j] * out.u[j];
    out.u[r] = v / a[r][r];
  }
  for (const auto& b : bars) {
    const auto [c, s, len] = unit(b);
    const std::size_t i = 2 * static_cast<std::size_t>(b[0]),
                      j = 2 * static_cast<std::size_t>(b[1]);
    out.force.push_back(((out.u[j] - out.u[i]) * c + (out.u[j + 1] - out.u[i + 1]) * s) / len);
  }
  for (const int d : held) {
    double ku = 0;
    for (std::size_t j = 0; j < n; ++j) ku += k[static_cast<std::size_t>(d)][j] * out.u[j];
    out.reaction[d] = ku - f[static_cast<std::size_t>(d)];
  }
  return out;
}

// The 13 bars in the answers' order: lower chord, verticals, upper chord,
// diagonals, each left to right (by its middle).
std::vector<std::array<int, 2>> AnswerOrder(const PageTruss& t) {
  std::vector<std::array<int, 2>> chord, vertical, upper, diagonal;
  for (const auto& b : t.bar) {
    const eqcheck::Vec2 p = t.joint[static_cast<std::size_t>(b[0])],
                        q = t.joint[static_cast<std::size_t>(b[1])];
    if (p.x == q.x) {
      vertical.push_back(b);
    } else if (p.y == 0 && q.y == 0) {
      chord.push_back(b);
    } else if ((p.y == 0) != (q.y == 0)) {
      diagonal.push_back(b);
    } else {
      upper.push_back(b);
    }
  }
  std::vector<std::array<int, 2>> out;
  for (auto* group : {&chord, &vertical, &upper, &diagonal}) {
    std::sort(group->begin(), group->end(), [&](const auto& a, const auto& b) {
      return t.joint[static_cast<std::size_t>(a[0])].x + t.joint[static_cast<std::size_t>(a[1])].x <
             t.joint[static_cast<std::size_t>(b[0])].x + t.joint[static_cast<std::size_t>(b[1])].x;
    });
    out.insert(out.end(), group->begin(), group->end());
  }
  return out;
}

std::vector<double> Numbers(std::string row) {
  for (std::size_t at = row.find("\\\\[-3pt]"); at != std::string::npos;
       at = row.find("\\\\[-3pt]"))
    row.replace(at, 8, " ");
  std::replace(row.begin(), row.end(), '&', ' ');
  std::istringstream in(row);
  std::vector<double> out;
  for (double v = 0; in >> v;) out.push_back(v);
  return out;
}

// Both kinds at both levels, a sample of every shape, support pair, load
// sense and β: every cell of both answer files is the drawn truss's.
TEST_F(IndeterminateTrussTest, EveryCellIsTheDrawnTrussesInThePrintedSenses) {
  int variants = 0;
  for (const int index : {8, 24}) {
    for (const int level : {1, 2}) {
      const std::string head = MechHead(index, level).main;
      ASSERT_NE(head.find("Реакции положительны, если направлены вправо или вверх; растягивающие "
                          "усилия положительны"),
                std::string::npos);
      for (int p6 = 1; p6 <= 6; ++p6)
        for (int p2 = 1; p2 <= 18; p2 += 5)
          for (int p1 : {1, 10, 16, 21})
            for (int p7 = 1; p7 <= 5; p7 += 2) {
              const MechParams p{p1, p2, 1 + (p1 + p7 + 3 * p6) % 14, 1 + p1 % 7, 1 + p6 % 9,
                                 p6, p7};
              SCOPED_TRACE(::testing::Message()
                           << "problem " << index << " level " << level << " P = " << p.p1 << " "
                           << p.p2 << " " << p.p3 << " " << p.p4 << " " << p.p5 << " " << p.p6
                           << " " << p.p7);
              const MechWritten w = MechVariant(index, p);
              if (w.ans.find("*") != std::string::npos) continue;  // a singular draw says so
              PageTruss t;
              ASSERT_EQ(ReadTruss(head, w.main, t), "") << w.main;
              ++variants;
              const std::size_t n = 2 * t.joint.size();
              std::vector<double> loads(n);
              for (const auto& [j, f] : t.load) {
                loads[2 * static_cast<std::size_t>(j)] += f.x,
                    loads[2 * static_cast<std::size_t>(j) + 1] += f.y;
              }
              const std::vector<std::array<int, 2>> order = AnswerOrder(t);
              ASSERT_EQ(order.size(), 13u);
              const int a = t.support.at('A').first, b = t.support.at('B').first;
              std::vector<double> want, want2;
              const bool one = index == 8;
              // The primary system: A pinned, B on its vertical link; C gone
              // (one redundant: Y_C) or the extra diagonal cut (X_B and S).
              const std::vector<int> held = {2 * a, 2 * a + 1, 2 * b + 1};
              std::vector<double> x1(n), x2(n);
              int c = -1;
              if (one) {
                c = t.support.at('C').first;
                x1[2 * static_cast<std::size_t>(c) + 1] = 1;
              } else {
                x1[2 * static_cast<std::size_t>(b)] = 1;
                const eqcheck::Vec2 p0 = t.joint[static_cast<std::size_t>(t.extra[0])],
                                    p1j = t.joint[static_cast<std::size_t>(t.extra[1])];
                const double len = statics_test::Length(p0, p1j);
                const double ex = (p1j.x - p0.x) / len, ey = (p1j.y - p0.y) / len;
                // A tension pulls the cut's two ends toward each other.
                x2[2 * static_cast<std::size_t>(t.extra[0])] = ex,
                       x2[2 * static_cast<std::size_t>(t.extra[0]) + 1] = ey;
                x2[2 * static_cast<std::size_t>(t.extra[1])] = -ex,
                       x2[2 * static_cast<std::size_t>(t.extra[1]) + 1] = -ey;
              }
              const TrussSolution sp = SolveTruss(t, order, held, loads),
                                  s1 = SolveTruss(t, order, held, x1);
              const TrussSolution s2 = one ? s1 : SolveTruss(t, order, held, x2);
              // Work-conjugate displacements: along X1 (C's rise or B's shift)
              // and along X2 (the approach of the cut's ends, plus the
              // diagonal's own stretch under its unit pair).
              auto along = [&](const TrussSolution& s, const std::vector<double>& unitLoad) {
                double d = 0;
                for (std::size_t i = 0; i < n; ++i) d += unitLoad[i] * s.u[i];
                return d;
              };
              const double d11 = along(s1, x1), d1p = along(sp, x1);
              if (one) {
                const double r1 = -d1p / d11;
                const TrussSolution whole =
                    SolveTruss(t, order, {2 * a, 2 * a + 1, 2 * b + 1, 2 * c + 1}, loads);
                want = {d11,
                        d1p,
                        whole.reaction.at(2 * a),
                        whole.reaction.at(2 * a + 1),
                        whole.reaction.at(2 * b + 1),
                        r1};
                EXPECT_NEAR(whole.reaction.at(2 * c + 1), r1, 1e-6);
                for (const TrussSolution* s : {&sp, &s1})
                  want2.insert(want2.end(), s->force.begin(), s->force.end());
              } else {
                const double extraLen =
                    statics_test::Length(t.joint[static_cast<std::size_t>(t.extra[0])],
                                         t.joint[static_cast<std::size_t>(t.extra[1])]);
                const double d12 = along(s2, x1), d22 = along(s2, x2) + extraLen,
                             d2p = along(sp, x2);
                const double det = d11 * d22 - d12 * d12;
                const double r1 = (-d1p * d22 + d2p * d12) / det,
                             r2 = (-d2p * d11 + d1p * d12) / det;
                std::vector<std::array<int, 2>> all = order;
                all.push_back(t.extra);
                const TrussSolution whole =
                    SolveTruss(t, all, {2 * a, 2 * a + 1, 2 * b, 2 * b + 1}, loads);
                EXPECT_NEAR(whole.reaction.at(2 * b), r1, 1e-6);
                EXPECT_NEAR(whole.force.back(), r2, 1e-6);
                want = {d11,
                        d12,
                        d22,
                        d1p,
                        d2p,
                        r1,
                        r2,
                        whole.reaction.at(2 * a),
                        whole.reaction.at(2 * a + 1),
                        whole.reaction.at(2 * b + 1)};
                for (const TrussSolution* s : {&sp, &s1, &s2})
                  want2.insert(want2.end(), s->force.begin(), s->force.end());
              }
              std::vector<double> key = Numbers(w.ans), key2 = Numbers(w.ans2);
              ASSERT_EQ(key.size(), want.size() + 1) << w.ans;
              ASSERT_EQ(key2.size(), want2.size() + 1) << w.ans2;
              for (std::size_t i = 0; i < want.size(); ++i)
                EXPECT_NEAR(key[i + 1], want[i], 0.0005 + 1e-9 * std::fabs(want[i]))
                    << "cell " << i + 1 << "\n"
                    << w.main;
              for (std::size_t i = 0; i < want2.size(); ++i)
                EXPECT_NEAR(key2[i + 1], want2[i], 0.0005 + 1e-9 * std::fabs(want2[i]))
                    << "bar cell " << i + 1;
            }
    }
  }
  EXPECT_GT(variants, 600);
}

}  // namespace
