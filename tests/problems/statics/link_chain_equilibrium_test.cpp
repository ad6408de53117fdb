// Problem 2 of the "Статика" tab: a chain of three links between two
// hinges, read back from the figure and the printed data. The equilibrium
// model finds the load Q that holds the drawn position and what the sought
// link has to carry; the printed angle, Q and link forces must balance both
// joints.
#include "problems/statics/link_chain_equilibrium.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "figures/free_place.h"
#include "figures/picture_ink.h"
#include "shell/state.h"
#include "shell/texout/channel.h"
#include "tests/problems/problem_set_support.h"
#include "tests/problems/statics/equilibrium_model.h"
#include "tests/problems/statics/figure_reader.h"
#include "tests/problems/statics/statics_test_support.h"

namespace {

using namespace statics_test;

using eqcheck::BodyId;
using eqcheck::kGround;
using eqcheck::PlaneModel;
using eqcheck::Vec2;

class LinkChainTest : public StaticsTest {};

// Picture coordinates are printed to two decimals.
constexpr double kPrinted = 0.01;

Vec2 Unit(Vec2 v) {
  const double l = std::hypot(v.x, v.y);
  return {v.x / l, v.y / l};
}
Vec2 Minus(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }

// The drawn chain: directions, the sought link and where the loads act.
struct ChainFigure {
  Vec2 at[5];      // points 1..4 as drawn
  Vec2 e1, a, u2;  // directions 2 -> 1, 2 -> 4, 4 -> 3
  int sought = 0;  // the point whose mark carries alpha: 1, 4 (the middle link) or 3
  int pJoint = 0;  // 2 or 4
  Vec2 pDir;       // unit direction of P
  int qJoint = 0;  // 2 or 4
  Vec2 qAxis;      // the positive axis that Q acts along (1, 0) or (0, 1)
  std::string error;
};

// The printed values of a variant.
struct ChainValues {
  double p = 0, q = 0;  // Q signed along qAxis
  double tg = 0, angle = 0, n1 = 0, n2 = 0, n3 = 0;
};

// The joint whose point lies on the arrow's line within its length.
int JointOfArrow(const Drawn& d) {
  const Vec2 dir = Unit({static_cast<double>(d.dx), static_cast<double>(d.dy)});
  for (int j : {2, 4}) {
    const Vec2 r = Minus(Pt(j), {d.x, d.y});
    const double along = r.x * dir.x + r.y * dir.y, across = r.x * dir.y - r.y * dir.x;
    if (std::fabs(across) < kPrinted && along > -kPrinted && along < d.len + kPrinted) return j;
  }
  return 0;
}

// Reads the figure and the printed values of a variant.
ChainFigure ReadFigure(const StaticsWritten& v, ChainValues& values) {
  ChainFigure f;
  const std::vector<Drawn> items = ReadPicture(v.main);
  for (int i = 1; i <= 4; ++i) f.at[i] = Pt(i);
  f.e1 = Unit(Minus(Pt(1), Pt(2)));
  f.a = Unit(Minus(Pt(4), Pt(2)));
  f.u2 = Unit(Minus(Pt(3), Pt(4)));

  // Each mark spans the acute angle between a link and the horizontal at the
  // link's far end, its label past the arc: by the arc's middle, farther out
  // in a narrow wedge, or just across its horizontal side on a leader. The
  // alpha label belongs to the mark whose wedge (past its arc) holds it or
  // lies nearest, of two such the nearer mark.
  const std::vector<Drawn> alpha = OfKind(items, Drawn::kLabel, "$\\alpha$");
  if (alpha.size() != 1) {
    f.error = "no single alpha mark";
    return f;
  }
  double nearest = 1e9;
  for (const auto& [i, other] : {std::pair{1, 2}, std::pair{3, 4}, std::pair{4, 2}}) {
    bool marked = false;
    for (const Drawn& b : OfKind(items, Drawn::kBox)) {
      if (b.name.rfind("ANGL", 0) == 0 && std::hypot(b.x - PointX[i], b.y - PointY[i]) < kPrinted)
        marked = true;
    }
    if (!marked) continue;
    const Vec2 d = Unit(Minus(Pt(other), Pt(i)));
    const Vec2 h{d.x < 0 ? -1.0 : 1.0, 0};
    const Vec2 c = Minus({alpha[0].x + 2, alpha[0].y + 1.5}, Pt(i));  // the letter's middle
    const double r = std::hypot(c.x, c.y);
    // Within the wedge's angle: as far from it as from the arc; else from
    // the nearer side.
    const bool within = Cross(h, c) * Cross(h, d) >= 0 && Cross(d, c) * Cross(d, h) >= 0;
    double miss = within ? std::max(0.0, 10 - r) : 1e9;
    for (const Vec2& side : {h, d}) {
      const double along = std::max(10.0, c.x * side.x + c.y * side.y);
      miss = std::min(miss, std::hypot(c.x - along * side.x, c.y - along * side.y));
    }
    miss += r / 1000;
    if (miss < nearest) nearest = miss, f.sought = i;
  }

  values.p = NumberAfter(v.main, "$P=");
  const double q = NumberAfter(v.main, "$Q=");
  for (const Drawn& w : OfKind(items, Drawn::kBox, "weightP")) {
    for (int j : {2, 4}) {
      if (std::hypot(w.x - PointX[j], w.y - PointY[j]) < kPrinted) f.pJoint = j, f.pDir = {0, -1};
    }
  }
  for (const Drawn& d : OfKind(items, Drawn::kVector)) {
    const Drawn* label = nullptr;
    const double mx = d.x + d.dx * d.len / 2, my = d.y + d.dy * d.len / 2;
    for (const Drawn& l : OfKind(items, Drawn::kLabel)) {
      if (l.name.rfind("$\\vec ", 0) != 0) continue;
      if (!label || std::hypot(l.x - mx, l.y - my) < std::hypot(label->x - mx, label->y - my)) {
        label = &l;
      }
    }
    const int j = JointOfArrow(d);
    if (!label || j == 0) {
      f.error = "an arrow off the joints";
      return f;
    }
    const Vec2 dir{static_cast<double>(d.dx), static_cast<double>(d.dy)};
    if (label->name == "$\\vec Q $") {
      f.qJoint = j;
      f.qAxis = {std::fabs(dir.x), std::fabs(dir.y)};
      values.q = q * (dir.x + dir.y);
    } else {
      f.pJoint = j, f.pDir = dir;
    }
  }
  const std::vector<double> cells = CellNumbers(v.ans);
  if (cells.size() != 5 || f.qJoint == 0 || f.pJoint == 0 || f.sought == 0) {
    f.error = "row, a load or the sought link not found";
    return f;
  }
  values.tg = cells[0], values.angle = cells[1];
  values.n1 = cells[2], values.n2 = cells[3], values.n3 = cells[4];
  return f;
}

// The chain as drawn under P and Q. With vertical 0 Q is the unknown "Q"
// along its axis; with vertical 1, 4 or 3 the link 1, 2 or 3 stands
// vertical instead of as drawn (a chain of pins cares only for directions)
// and an unknown horizontal force "H" at joint 2 takes what the loads leave:
// the link can be vertical under these loads when H is 0.
eqcheck::Solution SolveChain(const ChainFigure& f, double p, double q, int vertical) {
  Vec2 at2 = f.at[2], at4 = f.at[4], at1 = f.at[1], at3 = f.at[3];
  if (vertical == 1) at1 = {at2.x, at2.y + 100};
  if (vertical == 4) at4 = {at2.x, at2.y + 100}, at3 = {at4.x + f.u2.x, at4.y + f.u2.y};
  if (vertical == 3) at3 = {at4.x, at4.y + 100};
  PlaneModel m;
  const BodyId j2 = m.AddJoint("2", at2), j4 = m.AddJoint("4", at4);
  const auto joint = [&](int j) { return j == 2 ? j2 : j4; };
  const auto point = [&](int j) { return j == 2 ? at2 : at4; };
  m.Rod(j2, at2, kGround, at1, "N1");
  m.Rod(j2, at2, j4, at4, "N2");
  m.Rod(j4, at4, kGround, at3, "N3");
  m.Force(joint(f.pJoint), point(f.pJoint), {p * f.pDir.x, p * f.pDir.y});
  if (vertical == 0) {
    m.UnknownForce(joint(f.qJoint), kGround, point(f.qJoint), f.qAxis, "Q");
  } else {
    m.Force(joint(f.qJoint), point(f.qJoint), {q * f.qAxis.x, q * f.qAxis.y});
    m.UnknownForce(j2, kGround, at2, {1, 0}, "H");
  }
  return m.Solve();
}

// Q by the rule of the problem: the load that holds the drawn position,
// rounded to tens; 1 when that is 0.
int RoundedQ(double hold) {
  const int q = static_cast<int>(10 * std::nearbyint(std::nearbyint(hold * 1e9) / 1e10));
  return q == 0 ? 1 : q;
}

// The sought link's direction: the printed acute angle to the horizontal,
// on the side of the vertical that the figure shows, on the side of the
// horizontal as drawn (mirror 1) or across it (mirror -1).
Vec2 Turned(Vec2 drawn, double angle, int mirror) {
  return {(drawn.x < 0 ? -1 : 1) * std::cos(angle),
          mirror * (drawn.y < 0 ? -1 : 1) * std::sin(angle)};
}

// Both joints balance with the printed angle, P, Q and link forces; mirror
// as in Turned.
::testing::AssertionResult JointsBalance(const ChainFigure& f, const ChainValues& v, int mirror) {
  if (!f.error.empty()) return ::testing::AssertionFailure() << f.error;
  // The tangent cell is the finer reading of the angle; both must agree.
  const double angle = std::atan(v.tg);
  if (!(std::fabs(angle - v.angle) <= 0.0005 / (1 + v.tg * v.tg) + 0.0005 + 1e-9)) {
    return ::testing::AssertionFailure() << "tg " << v.tg << " and angle " << v.angle;
  }
  Vec2 e1 = f.e1, a = f.a, u2 = f.u2;
  Vec2& sought = f.sought == 1 ? e1 : f.sought == 4 ? a : u2;
  sought = Turned(sought, angle, mirror);
  Vec2 load[5];
  load[f.pJoint] = {v.p * f.pDir.x, v.p * f.pDir.y};
  load[f.qJoint].x += v.q * f.qAxis.x;
  load[f.qJoint].y += v.q * f.qAxis.y;
  const double res[] = {v.n1 * e1.x + v.n2 * a.x + load[2].x, v.n1 * e1.y + v.n2 * a.y + load[2].y,
                        -v.n2 * a.x + v.n3 * u2.x + load[4].x,
                        -v.n2 * a.y + v.n3 * u2.y + load[4].y};
  const double tolerance = 0.002 + 0.0006 * (std::fabs(v.n1) + std::fabs(v.n2) + std::fabs(v.n3));
  for (double x : res) {
    if (!(std::fabs(x) <= tolerance)) {
      return ::testing::AssertionFailure()
             << "joint residual " << x << " (tolerance " << tolerance << ")";
    }
  }
  return ::testing::AssertionSuccess();
}

// The figure with its sought link turned across the horizontal, at acute
// degrees to it, on its side of the vertical: where Q was chosen to hold it
// when the figure shows the link on the side where equilibrium puts it.
ChainFigure SoughtAcross(ChainFigure f, double acute) {
  Vec2& dir = f.sought == 1 ? f.e1 : f.sought == 3 ? f.u2 : f.a;
  const int from = f.sought == 3 ? 4 : 2, to = f.sought == 1 ? 1 : f.sought == 3 ? 3 : 4;
  const double len = Length(f.at[from], f.at[to]);
  const double a = acute * std::numbers::pi / 180;
  dir = {(dir.x < 0 ? -1 : 1) * std::cos(a), (dir.y < 0 ? 1 : -1) * std::sin(a)};
  const Vec2 moved{f.at[from].x + len * dir.x, f.at[from].y + len * dir.y};
  if (f.sought == 4) f.at[3] = {f.at[3].x + moved.x - f.at[4].x, f.at[3].y + moved.y - f.at[4].y};
  f.at[to] = moved;
  return f;
}

// The horizontal force that a vertical sought link leaves at joint 2, per
// kN of P and per kN of Q (the model is linear in both).
struct SoughtForce {
  bool possible = false;  // no load can hold it vertical (the model has no solution)
  double perP = 0, perQ = 0;
  bool Vertical(double p, double q) const {
    return possible && std::fabs(p * perP + q * perQ) < 1e-9 * (1 + std::fabs(p) + std::fabs(q));
  }
};

SoughtForce SoughtForceOf(const ChainFigure& f) {
  const eqcheck::Solution byP = SolveChain(f, 1, 0, f.sought), byQ = SolveChain(f, 0, 1, f.sought);
  if (!byP.ok() || !byQ.ok()) return {};
  return {true, byP["H"], byQ["H"]};
}

// Q is the rounding of the holding load unless that leaves the sought link
// vertical; then it is the multiple of ten nearest to the holding load that
// is neither 0 nor the first choice (and not vertical either).
::testing::AssertionResult QFollowsTheRule(const SoughtForce& s, double p, double printedQ,
                                           double hold, bool* mended = nullptr) {
  const int first = RoundedQ(hold);
  if (mended) *mended = printedQ != first;
  if (printedQ == first) {
    if (s.Vertical(p, first)) {
      return ::testing::AssertionFailure() << "Q " << first << " keeps the link vertical";
    }
    return ::testing::AssertionSuccess();
  }
  if (!s.Vertical(p, first)) {
    return ::testing::AssertionFailure()
           << "Q " << printedQ << " printed, " << first << " expected";
  }
  int best = 0;
  for (int k = -60; k <= 60; ++k) {
    const int c = 10 * k;
    if (c == 0 || c == first || s.Vertical(p, c)) continue;
    if (best == 0 || std::fabs(c - hold) < std::fabs(best - hold)) best = c;
  }
  if (printedQ != best) {
    return ::testing::AssertionFailure() << "mended Q " << printedQ << ", expected " << best;
  }
  return ::testing::AssertionSuccess();
}

// The positions Q may have been chosen to hold: the drawn one, and the
// sought link across the horizontal at 30, 45 or 60 degrees.
std::vector<ChainFigure> Positions(const ChainFigure& f) {
  return {f, SoughtAcross(f, 30), SoughtAcross(f, 45), SoughtAcross(f, 60)};
}

// Q follows its rule for one of the positions.
::testing::AssertionResult QFollowsTheRuleOnEitherSide(const ChainFigure& f, double p, double q,
                                                       bool* mended = nullptr) {
  const std::vector<ChainFigure> positions = Positions(f);
  ::testing::AssertionResult drawn = ::testing::AssertionFailure() << "drawn position not held";
  for (std::size_t k = 0; k < positions.size(); ++k) {
    const eqcheck::Solution hold = SolveChain(positions[k], p, 0, 0);
    if (!hold.ok()) continue;
    ::testing::AssertionResult r =
        QFollowsTheRule(SoughtForceOf(positions[k]), p, q, hold["Q"], mended);
    if (r) return r;
    if (k == 0) drawn = r;
  }
  return drawn;
}

// A variant after a fresh head, as a run writes it: the figure's labels
// keep off the head's saveboxes (the angle marks' arcs), read from the
// document.
StaticsWritten Variant(const StaticsParams& p, int number = 1) {
  TexFile.Rollback(0);
  AnswersFile.Rollback(0);
  StaticsHead(2);
  return StaticsVariant(2, p, 1, number);
}

// Calls f(p) for the 2304 sets of P1..P5.
template <typename F>
void ForEachLayout(F f) {
  for (int p1 = 1; p1 <= 6; ++p1)
    for (int p2 = 1; p2 <= 6; ++p2)
      for (int p3 = 1; p3 <= 4; ++p3)
        for (int p4 = 1; p4 <= 4; ++p4)
          for (int p5 = 1; p5 <= 4; ++p5) f(StaticsParams{p1, p2, p3, p4, p5, 1, 1});
}

TEST_F(LinkChainTest, HeadWritesStatementBoxesAndHeader) {
  const StaticsWritten head = StaticsHead(2);
  EXPECT_EQ(head.ans,
            "\\begin{tabular}{|l|l|l|l|l|l|l|l|}\\hline \n"
            " &tg$\\alpha $&$  \\alpha $&$   S_1  $&$ S_2 $&$S_3$\\\\\\hline \n");
  // The key's tg and radians, the units and the sign rule of the forces.
  EXPECT_NE(head.main.find("Найти угол $\\alpha$ в положении равновесия цепи (tg$\\,\\alpha$ и "
                           "$\\alpha$ в радианах) и усилия в стержнях (в кН). Усилия в стержнях "
                           "положительны при растяжении.\\par\n"),
            std::string::npos);
  EXPECT_NE(head.main.find("\\newsavebox{\\weightP}"), std::string::npos);
  // One arc box per inclined direction, none for 0, 90, 180, 270 degrees.
  for (char c : std::string("BCDFGHJKLNOP")) {
    EXPECT_NE(head.main.find(std::string("\\newsavebox{\\ANGL") + c + "}"), std::string::npos) << c;
  }
  EXPECT_EQ(CountOf(head.main, "\\newsavebox{\\ANGL"), 12);
  EXPECT_EQ(VariantBoxWidth, 205);
}

// Every layout as printed, the load running through 1..33 in turn: the drawn
// position is held (a regular system), Q follows its rule and both joints
// balance.
TEST_F(LinkChainTest, PrintedVariantsBalance) {
  StaticsHead(2);
  int n = 0, mended = 0;
  ForEachLayout([&](StaticsParams p) {
    p[5] = 1 + n++ % 33;
    SCOPED_TRACE(::testing::Message() << p[0] << p[1] << p[2] << p[3] << p[4] << " P=" << p[5]);
    ChainValues v;
    const ChainFigure f = ReadFigure(Variant(p), v);
    ASSERT_EQ(f.error, "");
    EXPECT_EQ(v.p, p[5]);
    bool m = false;
    EXPECT_TRUE(QFollowsTheRuleOnEitherSide(f, v.p, v.q, &m));
    mended += m;
    // The sought link is drawn on the side of the horizontal where the
    // printed loads hold it.
    EXPECT_TRUE(JointsBalance(f, v, 1));
  });
  EXPECT_GT(mended, 0);
}

// All 76 032 sets: the figure of each layout is read once; the loads scale
// the holding Q, and Statics02Answer's values, rounded as the row prints
// them, must balance. Where they balance only with the sought link across
// the horizontal, the variant of that load is written and read: its figure
// must show the link there.
TEST_F(LinkChainTest, EveryLoadOfEveryLayoutBalances) {
  StaticsHead(2);
  int sets = 0, mended = 0, drawnSide = 0;
  ForEachLayout([&](StaticsParams p) {
    SCOPED_TRACE(::testing::Message() << p[0] << p[1] << p[2] << p[3] << p[4]);
    ChainValues printed;
    const ChainFigure f = ReadFigure(Variant(p), printed);
    ASSERT_EQ(f.error, "");
    std::vector<double> holdPerKn;
    std::vector<SoughtForce> sought;
    for (const ChainFigure& at : Positions(f)) {
      const eqcheck::Solution hold = SolveChain(at, 1, 0, 0);
      if (!hold.ok()) continue;
      holdPerKn.push_back(hold["Q"]);
      sought.push_back(SoughtForceOf(at));
    }
    const auto print = [](double x) { return std::nearbyint(x * 1000) / 1000; };
    for (int load = 1; load <= 33; ++load) {
      VariantParam6 = static_cast<byte>(load);
      const LinkChainAnswer ans = Statics02Answer();
      ASSERT_TRUE(std::isfinite(ans.tangent) && std::isfinite(ans.angle)) << load;
      bool m = false;
      bool follows = false;
      for (std::size_t k = 0; k < sought.size() && !follows; ++k) {
        follows = QFollowsTheRule(sought[k], load, ans.q, load * holdPerKn[k], &m);
      }
      ASSERT_TRUE(follows) << load;
      const ChainValues v{static_cast<double>(load),
                          static_cast<double>(ans.q),
                          print(std::fabs(ans.tangent)),
                          print(std::fabs(ans.angle)),
                          print(ans.n1),
                          print(ans.n2),
                          print(ans.n3)};
      const bool drawn = JointsBalance(f, v, 1);
      if (!drawn) {
        StaticsParams own = p;
        own[5] = load;
        ChainValues values;
        ASSERT_TRUE(JointsBalance(ReadFigure(Variant(own), values), v, 1)) << load;
      }
      ++sets, mended += m, drawnSide += drawn;
    }
  });
  EXPECT_EQ(sets, 76032);
  // Measured: how many sets take the next multiple of ten, and how many
  // draw the link on the other side from the first load's figure.
  RecordProperty("mended", mended);
  RecordProperty("other_side", sets - drawnSide);
}

TEST_F(LinkChainTest, EdgeCasesOfTheRules) {
  StaticsHead(2);
  struct Case {
    StaticsParams p;
    const char* what;
    int support1 = 0;  // 1 or -1: support 1 drawn above or below joint 2
  } cases[] = {
      {{1, 1, 1, 1, 1, 1, 1}, "q within 5 of 0 gives Q = 1"},
      {{1, 1, 1, 1, 1, 2, 1}, "an angle of 30 degrees prints 0.524"},
      {{1, 3, 1, 2, 1, 5, 1}, "link 3 vertical: P horizontal at point 4, to the right"},
      {{1, 3, 3, 4, 2, 7, 1}, "link 3 vertical with P4 = 4"},
      {{1, 1, 1, 1, 3, 1, 1}, "rounded Q would hold the middle link vertical"},
      {{1, 1, 1, 2, 1, 1, 3}, "link 1 at 30 degrees up, held below the horizontal", -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ChainValues v;
    const StaticsWritten w = Variant(c.p);
    const ChainFigure f = ReadFigure(w, v);
    ASSERT_EQ(f.error, "");
    const eqcheck::Solution held = SolveChain(f, v.p, 0, 0);
    const double hold = held.ok() ? held["Q"] : std::nan("");
    EXPECT_TRUE(QFollowsTheRuleOnEitherSide(f, v.p, v.q));
    EXPECT_TRUE(JointsBalance(f, v, 1));
    if (c.support1 != 0) {
      EXPECT_EQ(f.e1.y > 0 ? 1 : -1, c.support1);
    }
    if (c.p[5] == 1 && c.p[4] == 1 && c.support1 == 0) {
      EXPECT_LT(std::fabs(hold), 5);
      EXPECT_EQ(v.q, 1);
    }
    if (c.p[5] == 2) {
      EXPECT_EQ(w.ans, "  1 &    0.577  &$    0.524 $&$     2.000 $&$    -2.000 $&$    -1.732$");
    }
    if (c.p[1] == 3) {  // P at point 4 along +x
      EXPECT_EQ(f.pJoint, 4);
      EXPECT_EQ(f.pDir.x, 1);
      EXPECT_EQ(f.pDir.y, 0);
    }
    if (c.p[4] == 3) {  // the middle link is sought; the outer marks show degrees
      EXPECT_EQ(f.sought, 4);
      EXPECT_NE(w.main.find("{$    30\\!^\\circ$}"), std::string::npos);
      EXPECT_NE(RoundedQ(hold), v.q);
    }
  }
}

TEST_F(LinkChainTest, RowNumberAndDataLine) {
  StaticsHead(2);
  const StaticsWritten w = Variant({2, 2, 2, 2, 2, 9, 1}, 35);
  EXPECT_EQ(w.ans.rfind(" 35 & ", 0), 0u) << w.ans;
  EXPECT_NE(w.main.find("\\vskip2mm\\hfill $P=9$~кН, $Q="), std::string::npos);
  EXPECT_EQ(w.main.rfind("\\par\n\\noindent\\begin{picture}(59,83)(-20,-6)%\n", 0), 0u);
}

// The check itself: a link force with the wrong sign does not balance.
TEST_F(LinkChainTest, AWrongForceIsCaught) {
  StaticsHead(2);
  ChainValues v;
  const ChainFigure f = ReadFigure(Variant({3, 4, 2, 3, 1, 17, 1}), v);
  ASSERT_TRUE(JointsBalance(f, v, 1));
  v.n2 = -v.n2;
  EXPECT_FALSE(JointsBalance(f, v, 1) || JointsBalance(f, v, -1));
}

// Over every layout and load: nothing hangs below the picture into the data
// line; no angle's number lies on a link (a 30 or 45 degree wedge is too
// narrow for it on the bisector); each link's number, read against the ink
// drawn before it (links, joints, supports with their hatching, the marks'
// arcs, loads and texts), has no stroke through a glyph, nothing filled or
// written under it, and stands nearer its own link than the other two (a
// short link ends at its support's hatching); no link runs through a load's
// letter.
TEST_F(LinkChainTest, MarksNumbersAndLoadsKeepTheirPlaces) {
  // The marks' arcs are saveboxes the head defines.
  const std::string head = StaticsHead(2).main;
  int marks = 0, numbers = 0;
  for (int p1 = 1; p1 <= 6; ++p1)
    for (int p2 = 1; p2 <= 6; ++p2)
      for (int p3 = 1; p3 <= 4; ++p3)
        for (int p4 = 1; p4 <= 4; ++p4)
          for (int p5 = 1; p5 <= 4; ++p5) {
            SCOPED_TRACE(testing::Message() << p1 << p2 << p3 << p4 << p5);
            const StaticsWritten v = Variant({p1, p2, p3, p4, p5, 9, 1});
            // The data line's letters stand 11.5 under the picture's foot
            // (2mm and the line's depth): the ink stops short of them.
            EXPECT_GE(InkExtent(v.main).bottom, FirstPictureFrame(v.main).y0 - 10);
            const std::string doc = head + v.main;
            const std::size_t begin = doc.rfind("\\begin{picture}");
            const std::size_t green = doc.find("\\Green{", begin);
            ASSERT_NE(green, std::string::npos);
            const double unit = UnitLengthAt(doc, begin);
            FreePlaceFinder ink(unit);
            ReadPictureInk(doc, begin, green, ink);
            const std::pair<int, int> links[] = {{1, 2}, {2, 4}, {3, 4}};
            for (const auto& [a, b] : links) ink.Anchor({Pt(a).x, Pt(a).y, Pt(b).x, Pt(b).y});
            for (const Drawn& d : OfKind(ReadPicture(v.main), Drawn::kLabel)) {
              if (d.name == "1" || d.name == "2" || d.name == "3") {
                ++numbers;
                const auto& [a, b] = links[d.name[0] - '1'];
                const PlaceAnchor own{Pt(a).x, Pt(a).y, Pt(b).x, Pt(b).y};
                const TextShape shape = ShapeOfPutText("{\\scriptsize " + d.name + "}", unit);
                EXPECT_LT(ink.Cost(shape, d.x, d.y, &own), FreePlaceFinder::kThroughGlyph)
                    << "link number " << d.name << " at " << d.x << ", " << d.y;
              }
              if (d.name.find("\\vec") != std::string::npos) {
                // A load's letter by its arrow, off the links.
                for (const auto& [a, b] : links) {
                  EXPECT_FALSE(Crosses(LabelExtent(d), Pt(a), Pt(b)))
                      << d.name << " on link " << a << "-" << b;
                }
              }
              if (d.name.find("circ") == std::string::npos) continue;
              ++marks;
              // "45\!^\circ" in scriptsize: two digits and the ring (the
              // blanks before them vanish in math).
              const Vec2 corners[4] = {{d.x, d.y - 0.5}, {d.x + 11.5, d.y - 0.5},
                                       {d.x, d.y + 5.5}, {d.x + 11.5, d.y + 5.5}};
              for (const auto& [a, b] : links) {
                const Vec2 mid{d.x + 5.75, d.y + 2.5};
                // The box meets the link when the link passes nearer its middle
                // than its corners reach across it.
                double reach = 0;
                const Vec2 u = Unit(Minus(Pt(b), Pt(a)));
                for (const Vec2& c : corners) {
                  reach = std::max(reach, std::fabs(Cross(u, Minus(c, mid))));
                }
                EXPECT_GT(DistanceToSegment(mid, Pt(a), Pt(b)), reach)
                    << d.name << " on link " << a << "-" << b;
              }
            }
          }
  EXPECT_GT(marks, 0);
  EXPECT_EQ(numbers, 6 * 6 * 4 * 4 * 4 * 3);
}

}  // namespace

namespace {

// A hanging weight's letter keeps a gap of a unit from the weight's box
// (x ± 4, 15 to 23 under its joint): the box used to set it on its corner.
TEST_F(LinkChainTest, TheWeightsLetterKeepsOffItsBox) {
  const PlaceBox g = ShapeOfPutText("\\small \\Blue{$P$}").Bounds();
  int weights = 0;
  for (int p1 = 1; p1 <= 6; ++p1)
    for (int p2 = 1; p2 <= 6; ++p2) {
      SCOPED_TRACE(p1 * 10 + p2);
      const std::vector<Drawn> items = ReadPicture(Variant({p1, p2, 2, 2, 3, 9, 1}).main);
      const std::vector<Drawn> weight = OfKind(items, Drawn::kBox, "weightP");
      if (weight.empty()) continue;
      ++weights;
      const std::vector<Drawn> letter = OfKind(items, Drawn::kLabel, "$P$");
      ASSERT_EQ(letter.size(), 1u);
      const double x = weight[0].x, y = weight[0].y;
      const double gapX = std::max(x - 4 - (letter[0].x + g.x1), letter[0].x + g.x0 - (x + 4));
      const double gapY = std::max(y - 23 - (letter[0].y + g.y1), letter[0].y + g.y0 - (y - 15));
      EXPECT_GE(std::max(gapX, gapY), 1);
    }
  EXPECT_GT(weights, 0);
}

// The angle's letter, as a run writes it, clear of every stroke drawn, its
// own mark's included: in a narrow wedge (15 degrees at the sought link)
// its place by the arc's middle lay on the arc. Over every layout, at the
// loads that draw such wedges.
TEST_F(LinkChainTest, TheAngleLetterKeepsOffTheInk) {
  for (const auto& [p6, p7] : {std::pair{3, 15}, std::pair{1, 16}, std::pair{1, 17}}) {
    ForEachLayout([&](StaticsParams p) {
      p[5] = p6, p[6] = p7;
      SCOPED_TRACE(testing::Message() << p[0] << p[1] << p[2] << p[3] << p[4] << " " << p6 << " " << p7);
      TexFile.Rollback(0);
      AnswersFile.Rollback(0);
      const std::string head = StaticsHead(2).main;
      std::string doc = head + StaticsVariantAsRun(2, p).main;
      const std::size_t begin = doc.rfind("\\begin{picture}");
      const std::size_t letter = doc.find("{$\\alpha$}}", begin);
      ASSERT_NE(letter, std::string::npos);
      // Its own \put left out: the ink it must keep off is the rest.
      const std::size_t put = doc.rfind("\\put(", letter);
      const std::size_t close = doc.find(')', put);
      const double x = std::stod(doc.substr(put + 5));
      const double y = std::stod(doc.substr(doc.find(',', put) + 1));
      ASSERT_LT(close, letter);
      const std::string content = doc.substr(close + 1, letter + 11 - close - 1);
      doc.erase(put, letter + 11 - put);
      const std::size_t green = doc.find("\\Green{", begin);
      ASSERT_NE(green, std::string::npos);
      const double unit = UnitLengthAt(doc, begin);
      FreePlaceFinder ink(unit);
      ReadPictureInk(doc, begin, green, ink);
      EXPECT_LT(ink.Cost(ShapeOfPutText(content, unit), x, y), FreePlaceFinder::kThroughGlyph)
          << content << " at " << x << ", " << y;
    });
  }
}

// A link's number and a load's letter stand a word space apart as a run
// writes them (the settling pass included): a number just right of Q⃗,
// level with any part of it (the arrow over it too), reads as its exponent
// (Q⃗¹).
TEST_F(LinkChainTest, NoNumberReadsOnFromALoadsLetter) {
  ForEachLayout([&](const StaticsParams& p) {
    SCOPED_TRACE(testing::Message() << p[0] << p[1] << p[2] << p[3] << p[4]);
    TexFile.Rollback(0);
    AnswersFile.Rollback(0);
    StaticsHead(2);
    const StaticsWritten v = StaticsVariantAsRun(2, p);
    const auto letters = PutTextBoxes(v.main, R"(\\small \\Blue\{\$\\vec [PQ] ?\$\})");
    const auto numbers = PutTextBoxes(v.main, R"(\\scriptsize [123])");
    ASSERT_EQ(numbers.size(), 3u);
    for (const auto& [letter, at] : letters) {
      for (const auto& [number, box] : numbers) EXPECT_FALSE(ReadsOnFrom(at, box)) << letter << number;
    }
  });
}

}  // namespace
