// Problem 27 of the "Статика" tab: five trusses under two equal forces, with
// whole-number answers.
#include "problems/statics/truss_two_forces.h"

#include <cmath>
#include <string>
#include <vector>

#include "shell/state.h"
#include "tests/problems/problem_set_support.h"
#include "tests/problems/statics/equilibrium_model.h"
#include "tests/problems/statics/figure_reader.h"
#include "tests/problems/statics/statics_test_support.h"

namespace {

using namespace statics_test;

using eqcheck::kGround;
using eqcheck::PlaneModel;
using eqcheck::Vec2;

// Checks the two-force truss task at three levels: the geometry from Statics27Build, the numbers
// from Statics27Solve, and the page and answer row from StaticsVariant. The solver is compared
// with formulas for case 1, then with PlaneModel, which balances the joints on its own, and at
// last the written picture is read back into such a model. Forces are linear in the load, so
// results for the printed P and for the load D differ just by the factor D / P. The tests that
// write a variant call StaticsHead(27) first.
class TwoForceTrussTest : public StaticsTest {};

// The truss as a set of joints: members "1".., reactions XA, YA, XB, YB,
// loads of magnitude p.
void BuildModel(PlaneModel& m, const TwoForceTruss& t, double p) {
  // Joints are numbered from 1 in TwoForceTruss, so the vector has one extra slot and index 0
  // stays unused.
  std::vector<eqcheck::BodyId> node(static_cast<std::size_t>(t.nodes + 1));
  auto at = [&](int i) {
    return Vec2{t.x[static_cast<std::size_t>(i)], t.y[static_cast<std::size_t>(i)]};
  };
  for (int i = 1; i <= t.nodes; ++i) {
    node[static_cast<std::size_t>(i)] = m.AddJoint("node " + std::to_string(i), at(i));
  }
  auto n = [&](int i) { return node[static_cast<std::size_t>(i)]; };
  for (std::size_t k = 0; k < t.members.size(); ++k) {
    const auto [a, b] = t.members[k];
    // Members are stored from 0 but named from "1", the numbering that candidates, asked1 and
    // asked2 use to look forces up in the solution.
    m.Rod(n(a), at(a), n(b), at(b), std::to_string(k + 1));
  }
  m.Hinge(n(1), kGround, at(1), "XA", "YA");
  // Support A is a hinge at node 1 in every case, while B depends on the case. With a roller the
  // model has no unknown called "XB", so callers must look at fixedB before reading it.
  if (t.fixedB) {
    m.Hinge(n(t.nodeB), kGround, at(t.nodeB), "XB", "YB");
  } else {
    m.Roller(n(t.nodeB), at(t.nodeB), {0, 1}, "YB");
  }
  for (const TwoForceTruss::Load& load : t.loads) {
    // fx and fy are factors of the load, so one truss can be modelled at any magnitude; the tests
    // here pass t.d.
    m.Force(n(load.node), at(load.node), {load.fx * p, load.fy * p});
  }
}

// Elimination leaves rounding noise, so a value within 1e-6 of the nearest integer counts as
// whole.
bool IsWhole(double v) { return std::fabs(v - std::nearbyint(v)) <= 1e-6; }

TEST_F(TwoForceTrussTest, HeadWritesStatementAndTable) {
  const StaticsWritten head = StaticsHead(27);
  EXPECT_NE(head.main.find(" К плоской ферме приложены две одинаковые силы $P$. Найти реакции "
                           "опор и усилия в стержнях 1 и 2 (выделены утолщением), в кН. Размеры "
                           "даны в метрах. Реакции опор и их проекции положительны, если "
                           "направлены вправо или вверх. Усилия в стержнях положительны при "
                           "растяжении.\n"),
            std::string::npos);
  // This column order is what the tests below index by: cell 0 is the row number, 1 to 4 are the
  // reactions and 5 and 6 the two member forces.
  EXPECT_NE(head.ans.find("\\No\\ru &$X_A$&$Y_A$&$X_B$&$Y_B$&$ S_1 $&$S_2$\\\\\\hline \n"),
            std::string::npos);
}

// The smallest dimensions of every case (P5 = P6 = 16), as the catalogue gives them.
TEST_F(TwoForceTrussTest, SmallestTrussOfEveryCase) {
  struct Case {
    int caseNo;
    std::vector<std::pair<double, double>> points;
    int d, nodeB;
    bool fixedB;
    std::array<int, 4> candidates;
  } cases[] = {
      {1, {{0, 0}, {2, 0}, {4, 0}, {6, 0}, {0, 2}, {2, 2}, {4, 2}, {6, 2}}, 12, 4, false,
       {2, 9, 11, 13}},
      {2, {{0, 0}, {2, 0}, {4, 0}, {6, 0}, {0, 2}, {2, 3}, {4, 3}, {6, 2}}, 12, 3, false,
       {2, 5, 9, 11}},
      {3, {{0, 0}, {2, 0}, {6, 0}, {8, 0}, {0, 2}, {4, 2}, {8, 2}}, 16, 4, true, {1, 3, 9, 10}},
      {4, {{0, 0}, {0, 1}, {1, 3}, {4, 3}, {7, 3}, {7, 0}, {0, 4}}, 63, 6, false, {1, 4, 5, 6}},
      {5, {{0, 0}, {4, 0}, {6, 2}, {8, 3}, {0, 3}, {4, 3}, {6, 3}, {-2, 3}}, 72, 8, true,
       {4, 7, 8, 9}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caseNo);
    // The value 16 has its four low bits clear, so no dimension is raised above its minimum. In
    // case 1 that makes h1 to h4 all 2, and D = (h1 + 2 * h3) * h3 = 6 * 2 = 12, the d listed
    // above.
    const TwoForceTruss t = Statics27Build(c.caseNo, 1, 1, 3, 16, 16);
    for (std::size_t i = 0; i < c.points.size(); ++i) {
      // Coordinates are small whole numbers, which doubles hold exactly, so plain equality is
      // enough. The shift by one skips the unused slot 0.
      EXPECT_EQ(t.x[i + 1], c.points[i].first) << i + 1;
      EXPECT_EQ(t.y[i + 1], c.points[i].second) << i + 1;
    }
    EXPECT_EQ(t.d, c.d);
    EXPECT_EQ(t.nodeB, c.nodeB);
    EXPECT_EQ(t.fixedB, c.fixedB);
    EXPECT_EQ(t.candidates, c.candidates);
  }
}

TEST_F(TwoForceTrussTest, WorkedRowOfCaseOne) {
  StaticsHead(27);
  // By the closed forms further down, s = 1, t1 = 1, t2 = 0 and every h is 2, so at D = 12 the
  // values are X_A = -12, Y_A = 4, Y_B = 8, S_2 = 16 and S_9 = 8. Dividing by D / P = 12 / 3 = 4
  // gives the row -3, 1, 2, 4, 2. X_B is a dash because B is a roller.
  const StaticsWritten v = StaticsVariant(27, {1, 1, 1, 3, 16, 16, 1});
  EXPECT_EQ(v.ans, " 1&    -3&     1&    --&     2&     4&     2\n");
  EXPECT_NE(v.main.find("\\vskip9mm{\\small\n\\hskip5mm  $P=3$~кН}\\vskip8pt\n"), std::string::npos);
  // Members 2 and 9 drawn thick, the others thin.
  EXPECT_EQ(CountOf(v.main, "\\spehh\\Blue{"), 2);
}

TEST_F(TwoForceTrussTest, RowShapesOfTheMissingReactions) {
  StaticsHead(27);
  struct Case {
    StaticsParams p;
    const char* what;
  } cases[] = {
      {{5, 2, 2, 1, 5, 9, 1}, "case 5: no Y_B"},
      {{3, 6, 1, 4, 3, 12, 1}, "case 3: both reactions of B"},
      {{1, 3, 2, 2, 16, 16, 1}, "case 1 with h3 = h2: S_13 is 0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const StaticsWritten v = StaticsVariant(27, c.p);
    // The row ends in a newline, which is cut off so that the last cell can be compared as exact
    // text.
    const std::vector<std::string> cells = SplitCells(v.ans.substr(0, v.ans.size() - 1));
    // An assertion rather than an expectation, since the checks below index up to cell 6.
    ASSERT_EQ(cells.size(), 7u);
    const TwoForceAnswers a = Statics27Solve(
        Statics27Build(c.p[0], c.p[1], c.p[2], c.p[3], c.p[4], c.p[5]));
    if (c.p[0] == 5) {
      EXPECT_EQ(cells[4], "    --");
      // Y_B is dashed here although B is a hinge. The horizontal reactions must cancel each other,
      // as the loads have no net horizontal part in this row.
      EXPECT_EQ(CellNumber(cells[3]), -CellNumber(cells[1]));
    } else if (c.p[0] == 3) {
      EXPECT_EQ(CellNumber(cells[3]), a.xb);
      EXPECT_EQ(CellNumber(cells[4]), a.yb);
    } else {
      EXPECT_EQ(cells[3], "    --");
      // A member force of zero is printed as 0, unlike a missing reaction, which gets a dash. Pair
      // 3 puts member 13 in the last column, and its force has the factor h3 - h2 = 2 - 2.
      EXPECT_EQ(cells[6], "     0");
    }
  }
}

// Case 1 in closed form, against the solve, over every load and dimension
// set; each value scaled back from the printed P to the load D.
TEST_F(TwoForceTrussTest, CaseOneClosedFormsAgreeWithTheSolve) {
  for (int p3 = 1; p3 <= 2; ++p3) {
    for (int p4 = 1; p4 <= 4; ++p4) {
      for (int p5 = 1; p5 <= 16; ++p5) {
        for (int p6 = 1; p6 <= 16; ++p6) {
          SCOPED_TRACE(::testing::Message() << p3 << " " << p4 << " " << p5 << " " << p6);
          // Maps the sense 1 or 2 to the sign +1 or -1.
          const int s = 3 - 2 * p3;
          // Exactly one of t1 and t2 is nonzero: p4 picks both the place of the vertical load and
          // its direction, with +1 for a load pointing down.
          const int t1 = p4 == 3 ? 1 : p4 == 4 ? -1 : 0, t2 = p4 == 1 ? 1 : p4 == 2 ? -1 : 0;
          // Reads bit k of v, counting from 1. Values 1 to 16 run through all sixteen patterns of
          // four bits once, with 16 standing for 0000.
          auto bit = [](int v, int k) { return (v >> (k - 1)) & 1; };
          // Each dimension is 2 plus one bit from p5 and one from p6, so it lies between 2 and 4.
          // For p5 = 5 and p6 = 1, h1 = 1 + 1 + 2 = 4, h3 = 1 + 0 + 2 = 3, and h2 and h4 stay 2.
          const int h1 = bit(p5, 1) + bit(p6, 1) + 2, h2 = bit(p5, 2) + bit(p6, 2) + 2,
                    h3 = bit(p5, 3) + bit(p6, 3) + 2, h4 = bit(p5, 4) + bit(p6, 4) + 2;
          // This equals -s * d, the reaction to a horizontal load of size d. Likewise ya + yb
          // comes to d * (t1 + t2), which is a quick check when editing these formulas.
          const int xa = -s * h3 * (h1 + 2 * h3);
          const int ya = 2 * h3 * h3 * t1 + h3 * h3 * t2 - s * h2 * h3;
          const int yb = h1 * h3 * (t1 + t2) + h3 * h3 * t2 + s * h2 * h3;
          const int s2 = 2 * h1 * h3 * t1 + 2 * h3 * h3 * s + h1 * (h3 * (t2 + s) - s * h2);
          const int s9 = h1 * h3 * t1 + 2 * h3 * h3 * t1 + s * h2 * h4 - 2 * t1 * h3 * h4 -
                         t2 * h3 * h4;
          const int s13 = s * (h1 + 2 * h3) * (h3 - h2);
          // The load that clears the denominators: with it every formula above is a whole-number
          // polynomial in the dimensions.
          const int d = (h1 + 2 * h3) * h3;
          // Pair 3 asks members 2 and 13, pair 1 members 2 and 9.
          for (int pair : {1, 3}) {
            const TwoForceAnswers a = Statics27Solve(Statics27Build(1, pair, p3, p4, p5, p6));
            const double k = static_cast<double>(d) / a.p;
            // These comparisons are exact, with no tolerance for rounding in the scaled answers.
            EXPECT_EQ(a.xa * k, xa);
            EXPECT_EQ(a.ya * k, ya);
            EXPECT_EQ(a.yb * k, yb);
            EXPECT_EQ(a.s1 * k, s2);
            EXPECT_EQ(a.s2 * k, pair == 1 ? s9 : s13);
          }
        }
      }
    }
  }
}

// Every case, sense, load pair and dimension set: the model, solving the
// joints by itself at the load D, finds whole reactions and candidate
// forces, and they are the printed answers scaled back by D / P.
TEST_F(TwoForceTrussTest, EveryParameterSetIsWholeAndBalanced) {
  int checked = 0;
  for (int p1 = 1; p1 <= 5; ++p1) {
    for (int p3 = 1; p3 <= 2; ++p3) {
      for (int p4 = 1; p4 <= 4; ++p4) {
        for (int p5 = 1; p5 <= 16; ++p5) {
          for (int p6 = 1; p6 <= 16; ++p6) {
            SCOPED_TRACE(::testing::Message() << p1 << " " << p3 << " " << p4 << " " << p5
                                              << " " << p6);
            // Cycles through the bar pairs instead of adding a sixfold loop. With p5 = 1 alone, p6
            // = 1 to 6 gives pairs 3, 4, 5, 6, 1, 2, so every pair is met for each case, sense and
            // load choice.
            const int p2 = 1 + (p5 + p6) % 6;
            const TwoForceTruss t = Statics27Build(p1, p2, p3, p4, p5, p6);
            PlaneModel m;
            BuildModel(m, t, t.d);
            const eqcheck::Solution s = m.Solve();
            ASSERT_TRUE(s.ok()) << s.error();
            for (const char* r : {"XA", "YA", "YB"}) ASSERT_TRUE(IsWhole(s[r])) << r;
            if (t.fixedB) {
              ASSERT_TRUE(IsWhole(s["XB"]));
            }
            // All four candidates are tested, not just the two asked for, so wholeness does not
            // hinge on which pair this set happened to get.
            for (int c : t.candidates) ASSERT_TRUE(IsWhole(s[std::to_string(c)])) << c;

            const TwoForceAnswers a = Statics27Solve(t);
            const double k = static_cast<double>(t.d) / a.p;
            ASSERT_NEAR(a.xa * k, s["XA"], 1e-6);
            ASSERT_NEAR(a.ya * k, s["YA"], 1e-6);
            ASSERT_NEAR(a.s1 * k, s[std::to_string(t.asked1)], 1e-6);
            ASSERT_NEAR(a.s2 * k, s[std::to_string(t.asked2)], 1e-6);
            if (a.hasXB) {
              ASSERT_NEAR(a.xb * k, s["XB"], 1e-6);
            }
            if (a.hasYB) {
              ASSERT_NEAR(a.yb * k, s["YB"], 1e-6);
            } else {
              // A Y_B that the solver reports as absent must really vanish in the model, not
              // merely go unprinted.
              ASSERT_NEAR(s["YB"], 0, 1e-9);
            }
            ++checked;
          }
        }
      }
    }
  }
  // Guards the loop bounds: 10240 sets must have been reached.
  EXPECT_EQ(checked, 5 * 2 * 4 * 256);
}

// The truss as the page draws it: every bar a stroke a hinge gap short of
// its joints, bars 1 and 2 the thick ones their numbers stand by, the
// supports' boxes by A and B, the loads' arrows with the printed P. A truss
// balances by directions alone, so the picture's units serve as they are.
::testing::AssertionResult BalancesAsDrawn(const StaticsWritten& v) {
  const std::string& t = v.main;
  // The bars lie between these two markers. If the first is not found, the second search starts at
  // npos and fails too, so the test below covers both.
  const std::size_t from = t.find("\\speh%"), to = t.find("\\Red{", from);
  if (from == std::string::npos || to == std::string::npos) {
    return ::testing::AssertionFailure() << "no bars";
  }
  const std::string barText = t.substr(from, to - from);
  constexpr std::size_t kNone = std::string::npos;
  std::vector<Vec2> joints;
  // Returns the index of the closest known joint strictly nearer than the limit, or kNone. On a
  // tie the earlier joint wins.
  const auto nearest = [&joints](Vec2 p, double within) {
    std::size_t best = kNone;
    for (std::size_t i = 0; i < joints.size(); ++i) {
      if (Length(joints[i], p) < within &&
          (best == kNone || Length(joints[i], p) < Length(joints[best], p))) {
        best = i;
      }
    }
    return best;
  };
  // Bar ends that fall within 0.05 of a known joint share its index, which is what connects the
  // bars into a truss. Otherwise the point becomes a new joint, and the first position seen is the
  // one kept.
  const auto jointAt = [&](Vec2 p) {
    const std::size_t j = nearest(p, 0.05);
    if (j != kNone) return j;
    joints.push_back(p);
    return joints.size() - 1;
  };
  struct Bar {
    std::size_t a, b;
    bool thick;
  };
  std::vector<Bar> bars;
  const auto addBars = [&](const std::string& text, bool thick) {
    for (const Stroke& s : ReadStrokes(text)) {
      // u points along the stroke and is one hinge gap long. Moving both ends outwards by it
      // restores the joint centres, without which bars meeting at a joint would end at different
      // points.
      const Vec2 u = Along({0, 0}, {s.to.x - s.from.x, s.to.y - s.from.y}, HingeGap);
      bars.push_back({jointAt({s.from.x - u.x, s.from.y - u.y}),
                      jointAt({s.to.x + u.x, s.to.y + u.y}), thick});
    }
  };
  std::string thin;
  std::size_t at = 0;
  // Splits the text into thick groups, added at once, and the thin remainder, gathered in one
  // string. Resuming at close + 1 drops the closing brace but keeps the \speh command after it.
  for (std::size_t open; (open = barText.find("\\spehh\\Blue{", at)) != kNone;) {
    const std::size_t close = barText.find("}\\speh", open);
    thin += barText.substr(at, open - at);
    addBars(barText.substr(open, close - open), true);
    at = close + 1;
  }
  addBars(thin + barText.substr(at), false);

  PlaneModel m;
  std::vector<eqcheck::BodyId> node;
  for (std::size_t i = 0; i < joints.size(); ++i) {
    node.push_back(m.AddJoint("joint " + std::to_string(i), joints[i]));
  }
  const std::vector<Drawn> items = ReadPicture(t);
  // Indexed by the printed number 1 or 2; slot 0 is unused. An empty name afterwards means no
  // thick bar has that label at its place.
  std::string asked[3];
  for (std::size_t k = 0; k < bars.size(); ++k) {
    const Vec2 a = joints[bars[k].a], b = joints[bars[k].b];
    const std::string name = "bar " + std::to_string(k);
    m.Rod(node[bars[k].a], a, node[bars[k].b], b, name);
    // A thick bar's number stands 2 right of its middle and 1 up.
    for (int n : {1, 2}) {
      for (const Drawn& d : OfKind(items, Drawn::kLabel, std::to_string(n))) {
        // For a bar from (10, 0) to (30, 0) the middle is (20, 0), so its label must be at (22,
        // 1). The same digit elsewhere in the picture fails this test.
        if (bars[k].thick &&
            Length({d.x - 2, d.y - 1}, {(a.x + b.x) / 2, (a.y + b.y) / 2}) < 0.05) {
          asked[n] = name;
        }
      }
    }
  }
  if (asked[1].empty() || asked[2].empty()) return ::testing::AssertionFailure() << "bars 1, 2";
  bool fixedB = false;
  for (const char letter : {'A', 'B'}) {
    const std::vector<Drawn> l = OfKind(items, Drawn::kLabel, std::string("$") + letter + "$");
    const Drawn* box = nullptr;
    for (const Drawn& d : items) {
      if (d.kind != Drawn::kBox) continue;
      const bool support = d.name == "hing" || d.name == "hingmobil";
      // Keeps the support box closest to the letter. If the letter itself is missing, box stays
      // null and the function reports failure below.
      if (support && !l.empty() &&
          (!box ||
           Length({d.x, d.y}, {l[0].x, l[0].y}) < Length({box->x, box->y}, {l[0].x, l[0].y}))) {
        box = &d;
      }
    }
    const std::size_t j = box ? nearest({box->x, box->y}, 0.05) : kNone;
    if (j == kNone) return ::testing::AssertionFailure() << "no support by " << letter;
    const std::string x = std::string("X") + letter, y = std::string("Y") + letter;
    if (box->name == "hing") {
      m.Hinge(node[j], kGround, joints[j], x, y);
      // Whether B is fixed is learned from the drawn symbol, not from Statics27Build, so a wrong
      // symbol shows up as a mismatch with the row.
      fixedB = fixedB || letter == 'B';
    } else {
      m.Roller(node[j], joints[j], {0, 1}, y);
    }
  }
  const double p = NumberAfter(t, "$P=");
  int loads = 0;
  for (const Drawn& d : OfKind(items, Drawn::kVector)) {
    // An arrow may start at its joint or end there, so the tail is tried first and then the tip.
    // The force has the arrow's direction in both cases.
    std::size_t j = nearest({d.x, d.y}, 3);
    if (j == kNone) j = nearest({d.x + d.dx * d.len, d.y + d.dy * d.len}, 3);
    if (j == kNone) return ::testing::AssertionFailure() << "an arrow off the joints";
    m.Force(node[j], joints[j], {d.dx * p, d.dy * p});
    ++loads;
  }
  if (loads != 2) return ::testing::AssertionFailure() << loads << " loads";
  const eqcheck::Solution s = m.Solve();
  if (!s.ok()) return ::testing::AssertionFailure() << s.error();
  // The row number is not among these values, so there are six here against the seven text cells
  // above. A dash is read as NaN.
  const std::vector<double> cells = CellNumbers(v.ans);
  if (cells.size() != 6) return ::testing::AssertionFailure() << "row " << v.ans;
  // A dash stands for a reaction the supports do not have, or one of 0.
  const double model[] = {s["XA"], s["YA"],     fixedB ? s["XB"] : 0,
                          s["YB"], s[asked[1]], s[asked[2]]};
  for (std::size_t k = 0; k < 6; ++k) {
    const bool dash = std::isnan(cells[k]);
    // Cell 2 is X_B. When B is drawn as a hinge it must be printed, whereas other dashes are
    // compared with the model as 0.
    if (dash && k == 2 && fixedB) return ::testing::AssertionFailure() << "X_B left out";
    // The joints are read to the printed decimals: whole answers within 0.05.
    if (std::fabs((dash ? 0 : cells[k]) - model[k]) > 0.05 + 5e-4 * std::fabs(model[k])) {
      return ::testing::AssertionFailure()
             << "cell " << k << ": printed " << cells[k] << ", model " << model[k];
    }
  }
  return ::testing::AssertionSuccess();
}

// Every case, both senses, every load pair and bar pair, over a sample of
// the dimension sets, read off the written page.
TEST_F(TwoForceTrussTest, EveryCaseBalancesAsDrawn) {
  StaticsHead(27);
  int n = 0;
  for (int p1 = 1; p1 <= 5; ++p1)
    for (int p2 = 1; p2 <= 6; ++p2)
      for (int p3 = 1; p3 <= 2; ++p3)
        for (int p4 = 1; p4 <= 4; ++p4) {
          // The loops make 240 passes, and 37 shares no factor with 256, so no dimension set is
          // used twice. On the eighth pass n is 7, i = 259 % 256 = 3, and the set is p5 = 4, p6 =
          // 1.
          const int i = (n++ * 37) % 256;
          const StaticsParams p{p1, p2, p3, p4, 1 + i % 16, 1 + i / 16, 1};
          SCOPED_TRACE(::testing::Message() << p1 << p2 << p3 << p4 << " " << p[4] << " " << p[5]);
          EXPECT_TRUE(BalancesAsDrawn(StaticsVariant(27, p)));
        }
}

TEST_F(TwoForceTrussTest, ABrokenMemberForceIsCaught) {
  const TwoForceTruss t = Statics27Build(2, 4, 1, 2, 7, 11);
  Statics27Solve(t);  // leaves every member force at load D in SolverRhs
  PlaneModel m;
  BuildModel(m, t, t.d);
  std::map<std::string, double> v;
  const int n = static_cast<int>(t.members.size());
  for (int k = 1; k <= n; ++k) v[std::to_string(k)] = SolverRhs[k][1];
  // The reactions follow the n members in the solver's unknowns. Case 2 has a roller at B, so
  // there are three of them and no XB.
  v["XA"] = SolverRhs[n + 1][1];
  v["YA"] = SolverRhs[n + 2][1];
  v["YB"] = SolverRhs[n + 3][1];
  // The untouched solution has to balance first; otherwise the large residual below would prove
  // nothing about the changed force.
  EXPECT_LT(m.MaxResidual(v).value, 1e-9);
  v["9"] += 1;  // one unit off in a vertical
  // Shows that the model notices an error of one unit in a single member, so the agreement found
  // by the other tests carries weight.
  EXPECT_GT(m.MaxResidual(v).value, 0.5);
}

}  // namespace
