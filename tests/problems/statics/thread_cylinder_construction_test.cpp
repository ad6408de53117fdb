// Problem 30 of the "Статика" tab: two bodies and a cylinder wrapped by a
// thread, five configurations.
#include "problems/statics/thread_cylinder_construction.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "shell/state.h"
#include "tests/problems/statics/equilibrium_model.h"
#include "tests/problems/statics/figure_reader.h"
#include "tests/problems/statics/integer_construction_reading.h"
#include "tests/problems/statics/statics_test_support.h"

namespace {

using namespace statics_test;
using eqcheck::BodyId;
using eqcheck::kGround;
using eqcheck::PlaneModel;
using eqcheck::Vec2;

class ThreadCylinderConstructionTest : public StaticsTest {};

std::vector<double> Row(const std::string& ans) {
  // The number, then five cells each on its own line.
  std::string joined;
  for (char c : ans) joined += c == '\n' || c == '\r' ? ' ' : c;
  return CellNumbers(joined);
}

// The couple on the cylinder: its box by the mirror image, "...p" the
// counter-clockwise sense as drawn; 0 when none is drawn.
int CoupleSense(int config, int m7, const std::string& main) {
  if (config == 1) {
    return m7 == 2 ? BoxSense(main, "vmoment", "vmomentp") : BoxSense(main, "rmomentm", "rmomentp");
  }
  if (config == 2) {
    const char* names[4][2] = {{"MomentLTm", "MomentLTp"},
                               {"rtmomentm", "rtmomentp"},
                               {"momenLBm", "momenLBp"},
                               {"momenRBm", "momenRBp"}};
    return BoxSense(main, names[m7 - 1][0], names[m7 - 1][1]);
  }
  return BoxSense(main, "dmomentm", "dmomentp");
}

// Configuration config as drawn: bodies, cylinder, the two thread parts at
// the points where the figure draws them, the printed loads in their drawn
// senses. The printed X_A, Y_A, R_B, S1, S2 must be the model's, the
// threads must pull.
::testing::AssertionResult Balances(int config, int m7, const StaticsWritten& w) {
  PlaneModel m;
  auto P = DrawnPoint;
  const BodyId one = m.AddBody("first body"), two = m.AddBody("second body"),
               cyl = m.AddBody("cylinder");
  const double F = NumberAfter(w.main, "$F="), G = NumberAfter(w.main, "$G=");
  const double Mraw = NumberAfter(w.main, "$M="), Praw = NumberAfter(w.main, "$P=");
  const double M = std::isnan(Mraw) ? 0 : Mraw;
  const std::vector<Vec2> arrows = DrawnVectors(w.main);
  const size_t wantArrows = config == 1 || config == 5 ? 1 : 2;
  if (arrows.size() != wantArrows) return ::testing::AssertionFailure() << arrows.size() << " arrows";
  // The ground supports as drawn: A's hinge, and B's rod (its ground hinge
  // at 7), level link at 8, roller at 4, upright strut at 3 or level link at
  // 5 by the configuration; no other support box.
  const ModelSupport b[] = {{P(7), SupportKind::kHinge},
                            {P(8), SupportKind::kHorizontal},
                            {P(4), SupportKind::kVertical},
                            {P(3), SupportKind::kVertical},
                            {P(5), SupportKind::kHorizontal}};
  const ::testing::AssertionResult supportsDrawn =
      SupportsDrawn(w.main, {{P(1), SupportKind::kHinge}, b[config - 1]});
  if (!supportsDrawn) return supportsDrawn;
  int centre = 2;
  switch (config) {
    case 1:  // one: column with the arm; two: the beam on the rod
      m.Hinge(one, kGround, P(1), "XA", "YA");
      m.Hinge(two, one, P(4), "Hx", "Hy");
      m.Hinge(cyl, one, P(2), "Cx", "Cy");
      m.UnknownForce(two, kGround, P(5), Scaled({P(5).x - P(7).x, P(5).y - P(7).y}, 1), "RB");
      m.Thread(cyl, {P(2).x, P(8).y}, one, P(8), "S1");
      m.Thread(cyl, {P(9).x, P(2).y}, two, P(9), "S2");
      m.Force(two, P(6), Scaled(arrows[0], F));
      break;
    case 2:  // one: the bar from A; two: the bracket on the rod
      m.Hinge(one, kGround, P(1), "XA", "YA");
      m.Hinge(two, one, P(2), "Hx", "Hy");
      m.Hinge(cyl, one, P(2), "Cx", "Cy");
      m.UnknownForce(two, kGround, P(8), {1, 0}, "RB");
      m.Thread(cyl, {P(2).x, P(6).y}, two, P(6), "S1");
      m.Thread(cyl, {P(5).x, P(2).y}, kGround, P(5), "S2");
      m.Force(one, P(4), Scaled(arrows[0], F));
      m.Force(two, P(3), Scaled(arrows[1], Praw));
      break;
    case 3:  // one: the bottom bar with the hanger; two: the frame on B
      centre = 6;
      m.Hinge(one, kGround, P(1), "XA", "YA");
      m.Hinge(two, one, P(2), "Hx", "Hy");
      m.Hinge(cyl, one, P(6), "Cx", "Cy");
      m.Roller(two, P(4), {0, 1}, "RB");
      m.Thread(cyl, {P(6).x, P(8).y}, kGround, P(8), "S1");
      m.Thread(cyl, {P(9).x, P(6).y}, one, P(9), "S2");
      m.Force(two, P(5), Scaled(arrows[0], F));
      m.Force(two, P(3), Scaled(arrows[1], Praw));
      break;
    default:  // 4, 5: one: the frame on A and B; two: the bottom bar hinged at A
      centre = 4;
      m.Hinge(one, kGround, P(1), "XA", "YA");
      m.Hinge(two, one, P(1), "Hx", "Hy");
      m.Hinge(cyl, two, P(4), "Cx", "Cy");
      if (config == 4) {
        m.Roller(one, P(3), {0, 1}, "RB");
        m.Thread(cyl, {P(6).x, P(4).y}, two, P(6), "S1");
        m.Thread(cyl, {P(7).x, P(4).y}, one, {P(7).x, P(2).y}, "S2");
        m.Force(one, P(5), Scaled(arrows[0], F));
        m.Force(one, P(2), Scaled(arrows[1], Praw));
      } else {
        m.Roller(one, P(5), {1, 0}, "RB");
        m.Thread(cyl, {P(4).x, P(7).y}, one, {P(3).x, P(7).y}, "S1");
        m.Thread(cyl, {P(8).x, P(4).y}, two, P(8), "S2");
        // F along (4, -3)/5 in the figure as built; the arrow shows its sense.
        m.Force(one, P(6), Scaled(arrows[0], F));
      }
      break;
  }
  m.Force(cyl, P(centre), {0, -G});
  m.Couple(cyl, CoupleSense(config, m7, w.main) * M);
  const eqcheck::Solution s = m.Solve();
  if (!s.slackThreads().empty()) return ::testing::AssertionFailure() << "a thread pushes";
  const std::vector<double> cells = Row(w.ans);
  std::vector<long> all = {std::lround(F), std::lround(G), std::lround(M)};
  if (!std::isnan(Praw)) all.push_back(std::lround(Praw));
  for (double x : cells) all.push_back(std::lround(x));
  if (!FullyReduced(all)) return ::testing::AssertionFailure() << "not reduced";
  return CellsAgree(s, cells, {"XA", "YA", "RB", "S1", "S2"});
}

TEST_F(ThreadCylinderConstructionTest, WorkedRowAndHead) {
  const StaticsWritten head = StaticsHead(30);
  EXPECT_EQ(LabelColor, "\\Blue");
  EXPECT_NE(head.main.find("Нить огибает цилиндр весом $G$ и соединяет части конструкции.   "
                           "Размеры"),
            std::string::npos);
  EXPECT_NE(head.ans.find("\\mc{$S_{1} $}&\\mc{$S_{2} $} \\\\\\hline"), std::string::npos);
  const StaticsWritten w = StaticsVariant(30, {1, 1, 1, 1, 1, 1, 1});
  EXPECT_EQ(w.ans.substr(0, w.ans.find("&  22") + 5), "1&  -4\n&  17\n&  -5\n&  68\n&  22");
  EXPECT_NE(w.main.find("$G=34$~кН, $F=20$~кН,\\\\ $M=46$~кН$\\cdot$м, "), std::string::npos);
  EXPECT_NE(w.main.find(" $r=1$~м.}"), std::string::npos);
  EXPECT_TRUE(Balances(1, 1, w));

  ResetState();
  TicketMode = true;
  const StaticsWritten ticket = StaticsHead(30);
  EXPECT_EQ(ticket.main.rfind("Определить реакции опор конструкции (в кН) и натяжения частей нити.",
                              0),
            0u);
  EXPECT_EQ(ticket.main.find("Сборник"), std::string::npos);
}

// Configuration 3: G is lowered until thread part 2 pulls; the sets that
// need the most steps (thirteen for 1, 2, 1, 3, 1, 12) print the final G
// and balance with it, and "ERROR!" is never written.
TEST_F(ThreadCylinderConstructionTest, ConfigurationThreeLowersTheWeight) {
  StaticsHead(30);
  // Thirteen steps for the first, twelve for the next three, none for the last.
  const StaticsParams sets[] = {{3, 1, 2, 1, 3, 1, 12}, {3, 1, 2, 1, 3, 1, 11},
                                {3, 1, 2, 1, 2, 1, 12}, {3, 1, 1, 1, 3, 1, 12},
                                {3, 1, 1, 1, 1, 1, 1}};
  for (const StaticsParams& p : sets) {
    SCOPED_TRACE(p[6]);
    const StaticsWritten w = StaticsVariant(30, p);
    EXPECT_EQ(w.main.find("ERROR!"), std::string::npos);
    EXPECT_TRUE(Balances(3, (p[6] + 2) / 3, w));
  }
  // 1, 2, 1, 3, 1, 12: S2 = 74 - 6G, so G goes from 3 + 12 + 10 = 25 down
  // by thirteen to 12; M = 0; everything halves.
  const StaticsWritten w = StaticsVariant(30, sets[0]);
  EXPECT_EQ(Row(w.ans), (std::vector<double>{-11, 2, -1, 1, 1}));
  EXPECT_NE(w.main.find("{\\small$G=6$~кН, $F=5$~кН,\\\\ "), std::string::npos);
  EXPECT_EQ(w.main.find("$M="), std::string::npos);
}

// Every parameter set of a configuration (mirror images included): check
// gets the parameters and what the variant wrote.
template <class Check>
void ForEachParameterSet(int config, Check check) {
  for (int p2 = 1; p2 <= 3; ++p2)
    for (int p3 = 1; p3 <= 2; ++p3)
      for (int p4 = 1; p4 <= 3; ++p4)
        for (int p5 = 1; p5 <= 3; ++p5)
          for (int p6 = 1; p6 <= 2; ++p6)
            for (int p7 = 1; p7 <= 12; ++p7) {
              const std::vector<int> p{config, p2, p3, p4, p5, p6, p7};
              check(p, StaticsVariant(30, {config, p2, p3, p4, p5, p6, p7}));
            }
}

// Every configuration over every parameter set: the drawn construction
// balances, the threads pull.
TEST_F(ThreadCylinderConstructionTest, EveryParameterSetBalances) {
  StaticsHead(30);
  for (int config = 1; config <= 5; ++config) {
    ForEachParameterSet(config, [&](const std::vector<int>& p, const StaticsWritten& w) {
      ASSERT_TRUE(Balances(config, (p[6] + 2) / 3, w))
          << config << ": " << p[1] << p[2] << p[3] << p[4] << p[5] << p[6];
    });
  }
}

// Configuration 1, every parameter set: thread 1's number stands by the
// rim, a word space and more clear of A's letter at the thread's other end
// (beside it "1 A" read as one name).
TEST_F(ThreadCylinderConstructionTest, ThreadOnesNumberKeepsClearOfA) {
  StaticsHead(30);
  double nearest = 1e9;
  ForEachParameterSet(1, [&](const std::vector<int>&, const StaticsWritten& w) {
    const std::vector<Drawn> items = ReadPicture(w.main);
    const std::vector<Drawn> one = OfKind(items, Drawn::kLabel, "\\it 1");
    const std::vector<Drawn> a = OfKind(items, Drawn::kLabel, "$A$");
    ASSERT_EQ(one.size(), 1u);
    ASSERT_EQ(a.size(), 1u);
    const Extent e1 = LabelExtent(one[0]), ea = LabelExtent(a[0]);
    const double dx = std::max({e1.x0 - ea.x1, ea.x0 - e1.x1, 0.0});
    const double dy = std::max({e1.y0 - ea.y1, ea.y0 - e1.y1, 0.0});
    nearest = std::min(nearest, std::hypot(dx, dy));
  });
  EXPECT_GE(nearest, 6);
}

TEST_F(ThreadCylinderConstructionTest, AWrongTensionIsCaught) {
  StaticsHead(30);
  StaticsWritten w = StaticsVariant(30, {4, 2, 1, 3, 2, 2, 5});
  ASSERT_TRUE(Balances(4, 2, w));
  const std::size_t last = w.ans.rfind("\n", w.ans.size() - 2);
  char& digit = w.ans[last - 1];
  digit = digit == '9' ? '8' : static_cast<char>(digit + 1);
  EXPECT_FALSE(Balances(4, 2, w));
}

}  // namespace
