// Problem 29 of the "Статика" tab: the frame on ten support cases.
#include "problems/statics/frame_support_cases.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "tests/problems/statics/equilibrium_model.h"
#include "tests/problems/statics/figure_reader.h"
#include "tests/problems/statics/integer_construction_reading.h"
#include "tests/problems/statics/statics_test_support.h"

namespace {

using namespace statics_test;
using eqcheck::kGround;
using eqcheck::PlaneModel;
using eqcheck::Vec2;

class FrameSupportCasesTest : public StaticsTest {};

// The frame as drawn, on the supports of its case, under F, P and M of the
// printed sizes and the drawn senses; the printed cells (X_A, Y_A, M_A, X_B,
// Y_B, M_B, Y_C) must be the model's reactions, dashes where the case has none.
::testing::AssertionResult FrameBalances(int kase, const StaticsWritten& w) {
  PlaneModel m;
  const eqcheck::BodyId frame = m.AddBody("frame");
  const Vec2 p1 = DrawnPoint(1), p4 = DrawnPoint(4), p5 = DrawnPoint(5);
  std::vector<std::string> names(7);
  // The support boxes the model's supports need on the page: a level link
  // ends in "rster" left of its point, an upright one is a roller.
  struct Support {
    Vec2 at;
    std::vector<std::string> boxes;
  };
  std::vector<Support> supports;
  auto rod = [&](Vec2 at, Vec2 dir, int cell, const char* name) {
    m.Roller(frame, at, dir, name);
    names[cell] = name;
    supports.push_back(dir.x != 0 ? Support{{at.x - 1 / DimScale, at.y}, {"rster"}}
                                  : Support{at, {"hingmobil", "uphingmobil"}});
  };
  auto hingeA = [&] {
    m.Hinge(frame, kGround, p1, "XA", "YA");
    names[0] = "XA", names[1] = "YA";
    supports.push_back({p1, {"hing", "uphing"}});
  };
  // B's couple comes from a sliding clamp, drawn as hatching (no box) in
  // place of the link or roller the model puts at B.
  auto coupleB = [&] {
    m.UnknownCouple(frame, kGround, "MB");
    names[5] = "MB";
    std::erase_if(supports, [&](const Support& s) {
      return Length(s.at, p4) < 2 / DimScale || Length(s.at, p5) < 2 / DimScale;
    });
  };
  switch (kase) {
    case 1: hingeA(); rod(p4, {1, 0}, 3, "XB"); break;
    case 2:
      rod(p1, {0, 1}, 1, "YA");
      rod(p4, {1, 0}, 3, "XB");
      coupleB();
      break;
    case 3: hingeA(); rod(p4, {0, 1}, 4, "YB"); break;
    case 4:
      m.Clamp(frame, kGround, p1, "XA", "YA", "MA");
      names[0] = "XA", names[1] = "YA", names[2] = "MA";
      supports.push_back({p1, {"zadelka", "upzadelka"}});
      break;
    case 5:
      rod(p1, {1, 0}, 0, "XA");
      rod(p4, {0, 1}, 4, "YB");
      coupleB();
      break;
    case 6: hingeA(); coupleB(); break;
    case 7:
      rod(p1, {1, 0}, 0, "XA");
      rod(p4, {1, 0}, 3, "XB");
      rod(p5, {0, 1}, 6, "YC");
      break;
    case 8:
      rod(p1, {1, 0}, 0, "XA");
      rod(p4, {0, 1}, 4, "YB");
      rod(p5, {0, 1}, 6, "YC");
      break;
    case 9:
      rod(p1, {1, 0}, 0, "XA");
      coupleB();
      rod(p5, {0, 1}, 6, "YC");
      break;
    default:
      rod(p1, {1, 0}, 0, "XA");
      rod(p5, {0, 1}, 4, "YB");
      coupleB();
      break;
  }
  // Every support the model takes is drawn at its point, and no other
  // (the upright roller at point 5 stands 1.5 over it).
  const std::vector<Drawn> items = ReadPicture(w.main);
  std::vector<std::string> supportBoxes;
  for (const Support& s : supports) {
    supportBoxes.insert(supportBoxes.end(), s.boxes.begin(), s.boxes.end());
    const Drawn* box = BoxNear(items, s.at.x * DimScale, s.at.y * DimScale, 2, s.boxes);
    if (box == nullptr) {
      return ::testing::AssertionFailure()
             << s.boxes[0] << " not drawn at " << s.at.x << ", " << s.at.y;
    }
  }
  std::size_t drawnSupports = 0;
  for (const Drawn& d : OfKind(items, Drawn::kBox)) {
    drawnSupports +=
        std::find(supportBoxes.begin(), supportBoxes.end(), d.name) != supportBoxes.end();
  }
  if (drawnSupports != supports.size()) {
    return ::testing::AssertionFailure()
           << drawnSupports << " support boxes for " << supports.size();
  }
  const double F = NumberAfter(w.main, "$F="), P = NumberAfter(w.main, "$P="),
               M = NumberAfter(w.main, "$M=");
  const std::vector<Vec2> arrows = DrawnVectors(w.main);  // P, then F
  if (arrows.size() != 2) return ::testing::AssertionFailure() << arrows.size() << " arrows";
  // F is drawn pointing away from its point down-left, or at it from below
  // left; its line has cos(alpha) = 0.8.
  const Vec2 fDir = arrows[1].x < 0 ? Vec2{-4, -3} : Vec2{4, 3};
  // ... and is drawn so: a student measures the angle on the picture.
  const double drawn = std::atan2(std::abs(arrows[1].y), std::abs(arrows[1].x)) / kDegree;
  if (std::abs(drawn - std::acos(0.8) / kDegree) > 1) {
    return ::testing::AssertionFailure() << "F drawn at " << drawn << " degrees";
  }
  m.Force(frame, DrawnPoint(kase == 4 || kase == 10 ? 4 : 3), Scaled(fDir, F));
  m.Force(frame, DrawnPoint(kase <= 6 ? 5 : 2), Scaled(arrows[0], P));
  m.Couple(frame, BoxSense(w.main, "umomentm", "umomentp") * M);
  const std::vector<double> cells = CellNumbers(w.ans);
  std::vector<long> all = {std::lround(F), std::lround(P), std::lround(M)};
  for (double c : cells) {
    if (!std::isnan(c)) all.push_back(std::lround(c));
  }
  if (!FullyReduced(all)) return ::testing::AssertionFailure() << "not reduced";
  return CellsAgree(m.Solve(), cells, names);
}

TEST_F(FrameSupportCasesTest, WorkedRowAndHead) {
  const StaticsWritten head = StaticsHead(29);
  EXPECT_NE(head.main.find("\\sbox{\\ugalf}"), std::string::npos);
  EXPECT_NE(head.main.find("Определить реакции опор  рамы (силы в кН, моменты в кН$\\cdot$м). Реакции "
                           "опор и их проекции положительны, если направлены вправо или вверх. "
                           "Моменты в заделках положительны против хода часовой стрелки."),
            std::string::npos);
  EXPECT_NE(head.ans.find("\\ru\\No &\\mc{$X_A$}&\\mc{$Y_A$}&\\mc{$M_A$}&\\mc{$X_B$}&\\mc{$Y_B "
                          "$}&\\mc{$M_B$}&\\mc{$Y_C$}\\\\\\hline"),
            std::string::npos);
  const StaticsWritten w = StaticsVariant(29, {1, 1, 1, 1, 1, 1, 1});
  EXPECT_EQ(FirstLine(w.ans),
            "1&$ -11$&$  -2$&   $-$      &$   7$&    $-$     &   $-$      &   $-$      ");
  EXPECT_NE(w.main.find("$F=5$\\,кН, $P=1$\\,кН, $M=3$\\,кН$\\cdot$м, $\\cos\\alpha=0.8$."),
            std::string::npos);
  // F < 0: drawn at point 3 from below left.
  EXPECT_NE(w.main.find("\\vector(4,3)"), std::string::npos);
  // The alpha arc runs from the horizontal to the left down to F's line,
  // at the printed cos(alpha) = 0.8.
  double arcEnd = 0;
  for (const Stroke& st : ReadStrokes(head.main)) {
    for (const Vec2 e : {st.from, st.to}) arcEnd = std::max(arcEnd, std::atan2(-e.y, -e.x) / kDegree);
  }
  EXPECT_NEAR(arcEnd, std::acos(0.8) / kDegree, 1);
  EXPECT_TRUE(FrameBalances(1, w));

  ResetState();
  TicketMode = true;
  const StaticsWritten ticket = StaticsHead(29);
  // The task goes onto every ticket; the textbook does not.
  EXPECT_NE(ticket.main.find("Определить реакции опор  рамы"), std::string::npos);
  EXPECT_EQ(ticket.main.find("Сборник"), std::string::npos);
  EXPECT_NE(ticket.main.find("\\sbox{\\ugalf}"), std::string::npos);
  EXPECT_NE(ticket.ans.find("\\mc{$Y_C$}"), std::string::npos);
}

// The fix-ups: P = 11 when it would be 0 (VariantParam5 lowered below
// VariantParam3 first); M = 10 in case 10 when VariantParam3 + VariantParam4 = 3.
TEST_F(FrameSupportCasesTest, FixUpsOfTheLoads) {
  StaticsHead(29);
  // P5 = 3 -> 2 (< P3 = 3), P6 = 1, P7 = 1: P = 1 + 1 - 2 = 0 -> 11.
  StaticsWritten w = StaticsVariant(29, {6, 1, 3, 1, 3, 1, 1});
  EXPECT_EQ(VariantParam5, 2);
  EXPECT_EQ(NumberAfter(w.main, "$P="), 11);
  EXPECT_TRUE(FrameBalances(6, w));
  w = StaticsVariant(29, {10, 1, 1, 2, 1, 1, 3});
  EXPECT_EQ(NumberAfter(w.main, "$M="), 10);
  EXPECT_TRUE(FrameBalances(10, w));
  // P6 = 3 >= P4 + 2 = 3 puts point 5 back at 2 + 2 metres.
  w = StaticsVariant(29, {1, 1, 1, 1, 1, 3, 1});
  EXPECT_EQ(VariantParam6, 2);
  EXPECT_TRUE(FrameBalances(1, w));
}

// Every case, sign triple and VariantParam3..6, with VariantParam7 cycling
// through its three values (a third of the 19440 sets; every (P6, P7) pair
// meets every case): the drawn frame balances with the printed loads and
// reactions.
TEST_F(FrameSupportCasesTest, EveryCaseBalances) {
  StaticsHead(29);
  int checked = 0;
  for (int kase = 1; kase <= 10; ++kase)
    for (int p2 = 1; p2 <= 8; ++p2)
      for (int p3 = 1; p3 <= 3; ++p3)
        for (int p4 = 1; p4 <= 3; ++p4)
          for (int p5 = 1; p5 <= 3; ++p5)
            for (int p6 = 1; p6 <= 3; ++p6) {
              const int p7 = 1 + (p3 + p4 + p5 + p6) % 3;
              const StaticsWritten w = StaticsVariant(29, {kase, p2, p3, p4, p5, p6, p7});
              ASSERT_TRUE(FrameBalances(kase, w))
                  << "case " << kase << " params " << p2 << p3 << p4 << p5 << p6 << p7;
              ++checked;
            }
  EXPECT_EQ(checked, 6480);
}

// The check itself: one printed reaction off by one is caught.
TEST_F(FrameSupportCasesTest, AWrongReactionIsCaught) {
  StaticsHead(29);
  StaticsWritten w = StaticsVariant(29, {3, 2, 2, 2, 1, 2, 3});
  ASSERT_TRUE(FrameBalances(3, w));
  const std::size_t at = w.ans.find("$&$");
  ASSERT_NE(at, std::string::npos);
  const std::size_t cell = at - 1;
  w.ans[cell] = w.ans[cell] == '9' ? '8' : static_cast<char>(w.ans[cell] + 1);
  EXPECT_FALSE(FrameBalances(3, w));
}

}  // namespace
