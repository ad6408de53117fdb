// Problem 18 of the "Кинематика" tab: fitting a four-bar to three given
// angular velocities. The provisional mechanism solves as a rigid linkage,
// and the fitted one, driven at the stated ω, turns its other links at the
// stated values.
#include "problems/kinematics/three_omega_four_bar.h"

#include <cmath>
#include <map>
#include <numbers>
#include <regex>
#include <string>

#include "problems/kinematics/plane_mechanism.h"
#include "shell/error.h"
#include "shell/state.h"
#include "tests/problems/kinematics/kinematics_test_support.h"
#include "tests/problems/kinematics/linkage_page.h"
#include "tests/problems/kinematics/mechanism_checks.h"
#include "tests/problems/page_reading.h"
#include "tests/problems/problem_set_support.h"
#include "tests/shell/temp_dir.h"

namespace {

constexpr int O = kFourBarO, A = kFourBarA, B = kFourBarB, C = kFourBarC;

class ThreeOmegaTest : public StateTest {};

// Solves the points as they stand with the link (O-A for p2 = 1, C-B for 2)
// driven at omega.
void SolveDriven(int p2, double omega) {
  ClearKinematicsTables(4);
  ClearKinematicsMatrix(4);
  ClearLinkEpsilon(4);
  if (p2 == 1) {
    LinkOmega[A][O] = LinkOmega[O][A] = omega;
    SolveLinkKinematics3(A, O, A);
    SolveLinkKinematics(A, B, C);
  } else {
    LinkOmega[B][C] = LinkOmega[C][B] = omega;
    SolveLinkKinematics3(B, C, B);
    SolveLinkKinematics(B, A, O);
  }
}

void ExpectRigidFourBar() {
  ExpectAtRest(O);
  ExpectAtRest(C);
  for (auto [i, j] : {std::pair{O, A}, {A, B}, {B, C}}) {
    ExpectRigidPair(i, j);
    ExpectLinkMotion(i, j);
  }
}

// Every one of the 1,280 sets the first five parameters can give; a failed
// assertion stops the walk as it would stop a loop in the test itself.
template <class Body>
void ForEachSet(Body&& body) {
  for (int p1 = 1; p1 <= 10; ++p1)
    for (int p2 = 1; p2 <= 2; ++p2)
      for (int p3 = 1; p3 <= 4; ++p3)
        for (int p4 = 1; p4 <= 4; ++p4)
          for (int p5 = 1; p5 <= 4; ++p5) {
            body(p1, p2, p3, p4, p5);
            if (::testing::Test::HasFatalFailure()) return;
          }
}

// All 1,280 sets. No set reaches the zero denominator (equal ω_OA and ω_BC
// with AB kept vertical, or ω_AB = ω_BC = 0).
TEST_F(ThreeOmegaTest, EverySetFitsTheStatedOmegas) {
  int fitted = 0;
  ForEachSet([&](int p1, int p2, int p3, int p4, int p5) {
    SCOPED_TRACE(::testing::Message() << "P1..P5 " << p1 << p2 << p3 << p4 << p5);
    const ProvisionalFourBar f = BuildProvisionalFourBar(p1, p2, p3, p4, p5);
    SolveDriven(p2, p5);
    ExpectRigidFourBar();
    const double before[3] = {LinkOmega[O][A], LinkOmega[A][B], LinkOmega[B][C]};
    FourBarOmegas w;
    ASSERT_NO_THROW(w = FitFourBarToOmegas(p1, p2, p5, f.ab));
    EXPECT_EQ(w.oa, RoundStatedOmega(before[0]));
    EXPECT_EQ(w.bc, RoundStatedOmega(before[2]));
    if (w.ab != 2 * w.bc) {
      EXPECT_EQ(w.ab, RoundStatedOmega(before[1]));
    }
    // The equation of the three angular velocities.
    const Vec2 sum = w.oa * (PositionOf(A) - PositionOf(O)) +
                     w.ab * (PositionOf(B) - PositionOf(A)) +
                     w.bc * (PositionOf(C) - PositionOf(B));
    EXPECT_NEAR(Norm(sum), 0, 1e-9 * (1 + Norm(PositionOf(C))));
    if (p1 >= 6 && p1 <= 9) {
      EXPECT_DOUBLE_EQ(PointX[A], PointX[B]);
      EXPECT_NEAR(std::abs(PointY[B] - PointY[A]), f.ab, 1e-9);
    }
    // The fitted mechanism driven by its stated ω turns the others at theirs.
    SolveDriven(p2, p2 == 1 ? w.oa : w.bc);
    ExpectRigidFourBar();
    EXPECT_NEAR(LinkOmega[O][A], w.oa, 1e-9 * (1 + std::abs(w.oa)));
    EXPECT_NEAR(LinkOmega[A][B], w.ab, 1e-9 * (1 + std::abs(w.ab)));
    EXPECT_NEAR(LinkOmega[B][C], w.bc, 1e-9 * (1 + std::abs(w.bc)));
    ++fitted;
  });
  EXPECT_EQ(fitted, 1280);
}

// One variant's key against its page: the picture draws the fitted
// four-bar, the given link at its printed length; driven at the stated ω_OA its other links turn at
// the stated ω_AB and ω_BC (counter-clockwise positive), and the keyed lengths are the drawn ones.
void ExpectKeyAsDrawn(const std::string& box, const std::vector<std::string>& cells) {
  DrawnLinkage l;
  ASSERT_EQ(ReadDrawnLinkage(box, l), "") << box;
  std::string data = std::regex_replace(DataUnderPicture(box), std::regex(R"(\{,\})"), ".");
  const double scale = DrawnScale(l, data, 0.005);
  ASSERT_GT(scale, 0) << box;
  int i = 0, j = 0;
  std::map<std::string, double> stated;
  static const std::regex omega(R"(\\omega_\{([A-Z]{2})\}\{=\}(-?[0-9.]+))");
  for (std::sregex_iterator it(data.begin(), data.end(), omega), end; it != end; ++it) {
    stated[(*it)[1]] = std::stod((*it)[2]);
  }
  ASSERT_EQ(stated.size(), 3u) << data;
  const std::vector<Vec2> v = DrawnLinkageVelocities(l, {{"OA", stated["OA"]}});
  ASSERT_FALSE(v.empty()) << "the drawn four-bar does not move" << box;
  for (const char* link : {"AB", "BC"}) {
    EXPECT_NEAR(DrawnLinkOmega(l, v, link), stated[link], 0.01 * (1 + std::abs(stated[link])))
        << "ω_" << link << " of the drawn four-bar";
  }
  ASSERT_EQ(cells.size(), 3u);
  const char* links[3] = {"OA", "AB", "BC"};
  for (int k = 0; k < 3; ++k) {
    ASSERT_TRUE(l.Ends(links[k], i, j));
    const PrintedCell cell = ReadPrintedCell(cells[k]);
    ASSERT_TRUE(cell.found) << cells[k];
    const double drawn = Norm(l.marks[j] - l.marks[i]) / scale;
    EXPECT_NEAR(cell.value, drawn, cell.half + 0.002 * drawn) << links[k] << " as drawn";
  }
}

// Every set, and fresh sets as a teacher draws them.
TEST_F(ThreeOmegaTest, KeysFollowTheDrawnFourBar) {
  KinHead(18);
  ForEachSet([&](int p1, int p2, int p3, int p4, int p5) {
    SCOPED_TRACE(::testing::Message() << "P1..P5 " << p1 << p2 << p3 << p4 << p5);
    const KinWritten w = KinVariant(18, {p1, p2, p3, p4, p5, 1, 1});
    ExpectKeyAsDrawn(w.main, RowCells(w.ans));
  });
  ForEachFreshVariant(6, 18, {1, 5, 10}, 18300u,
                      [&](const std::string& box, const std::vector<std::string>& row) {
                        ExpectKeyAsDrawn(box, row);
                      });
}

TEST_F(ThreeOmegaTest, RoundingOfTheStatedOmegas) {
  const struct {
    double omega, stated;
  } cases[] = {
      {2.0, 2.0}, {2.04, 2.0}, {-2.04, -2.0}, {1.96, 2.0}, {1.94, 1.9},
      {2.5, 2.0}, {3.5, 4.0},  {-0.04, 0.0},  {0.26, 0.3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.omega);
    EXPECT_NEAR(RoundStatedOmega(c.omega), c.stated, 1e-12);
  }
}

TEST_F(ThreeOmegaTest, ProvisionalPointsAndRows) {
  // Scheme 5, P5 = 2: L = 29, B first at (-4L - P4, (-L) div 3) = (-117, -9).
  const ProvisionalFourBar f = BuildProvisionalFourBar(5, 1, 1, 1, 2);
  EXPECT_EQ(f.bx, -117);
  EXPECT_EQ(f.by, -9);

  struct Case {
    KinParams p;
    const char* text;
    const char* row;
  };
  const Case cases[] = {
      {{1, 1, 1, 1, 1, 1, 1},
       "\\vskip1mm\\small$\\omega_{OA}{=}1$,\\\\ \n$\\omega_{AB}{=}0.2$,\n$\\omega_{BC}{=}-0.6,$\n"
       "$OA=27$.\n",
       " 1&  27.000&  57.369&  49.889"},
      // AB kept vertical: A moves, OA is an answer.
      {{7, 2, 1, 1, 1, 1, 1}, "$AB\\perp OC$, $AB=", " 1&  84.339&  27.000&  48.442"},
  };
  for (const Case& c : cases) {
    const KinWritten w = KinVariant(18, c.p);
    EXPECT_NE(w.main.find(c.text), std::string::npos) << w.main;
    EXPECT_EQ(w.ans, c.row);
  }
}

// All 1,280 drawings: no two letters overprint, nor a letter and the crank's
// angle value ("$45^\circ$" or "$60^\circ$"), and no bar runs through that
// value (the coupler of a short crank crossed it at O). Scheme 3 may put B
// beside O, where its letter stood on the angle's text or on O's.
TEST_F(ThreeOmegaTest, LettersApart) {
  KinHead(18);
  int faults = 0;
  ForEachSet([&](int p1, int p2, int p3, int p4, int p5) {
    const std::string main = KinVariant(18, {p1, p2, p3, p4, p5, 1, 1}).main;
    std::string fault = OverprintingLabels(main);
    // The bars as drawn: the segments written at their 0.8pt width.
    const std::size_t from = main.find("em:linewidth0.8pt}");
    const std::string bars = main.substr(from, main.find("\\special", from + 1) - from);
    const std::regex segment(R"(\\mt\{([-\d.]+)\}\{([-\d.]+)\}\\pp\{([-\d.]+)\}\{([-\d.]+)\})");
    for (const PictureLabel& l : PictureLabels(main)) {
      if (l.text.find("circ") == std::string::npos) continue;
      for (std::sregex_iterator it(bars.begin(), bars.end(), segment), end; it != end;
           ++it) {
        if (SegmentThroughLabel(l, std::stod((*it)[1]), std::stod((*it)[2]),
                                std::stod((*it)[3]), std::stod((*it)[4]))) {
          fault = l.text + " crossed by a bar";
        }
      }
    }
    if (!fault.empty() && ++faults <= 10) {
      ADD_FAILURE() << p1 << " " << p2 << p3 << p4 << p5 << ": " << fault;
    }
  });
  EXPECT_EQ(faults, 0);
}

// All 1,280 drawings are the mechanism of the key: the links drawn in the
// proportion of the answer's lengths, the crank at the printed angle and AB
// upright where the data say AB ⊥ OC.
// The provisional mechanism was drawn before (scheme 5, P = 5 2 4 2 3: AB
// drawn 7 times and BC 2.2 times their keyed lengths, BC 74° off).
TEST_F(ThreeOmegaTest, DrawnAsKeyed) {
  KinHead(18);
  const std::regex ring(R"(\\put\(([-\d.]+),([-\d.]+)\)\{\\CR\})");
  int faults = 0;
  ForEachSet([&](int p1, int p2, int p3, int p4, int p5) {
    const KinWritten w = KinVariant(18, {p1, p2, p3, p4, p5, 1, 1});
    std::vector<Vec2> rings, hinges;
    for (std::sregex_iterator it(w.main.begin(), w.main.end(), ring), end; it != end;
         ++it) {
      rings.push_back({std::stod((*it)[1]), std::stod((*it)[2])});
    }
    for (const PutBox& b : PutBoxes(w.main)) {
      if (b.name == "hing") hinges.push_back({b.x, b.y});
    }
    ASSERT_EQ(rings.size(), 2u) << w.main;
    ASSERT_EQ(hinges.size(), 2u) << w.main;
    // Written in the order A, B and O, C.
    const Vec2 a = rings[0], b = rings[1], o = hinges[0], c = hinges[1];
    const std::vector<double> row = RowNumbers(w.ans);  // No, OA, AB, BC
    ASSERT_EQ(row.size(), 4u);
    const double scale = Norm(a - o) / row[1];
    std::string fault;
    for (auto [drawn, keyed] : {std::pair{Norm(b - a), row[2]}, {Norm(c - b), row[3]}}) {
      if (std::abs(drawn / scale / keyed - 1) > 0.01) {
        fault += " a link drawn " + std::to_string(drawn / scale) + " for " +
                 std::to_string(keyed);
      }
    }
    const bool upright = w.main.find("$AB\\perp OC$") != std::string::npos;
    if (upright && std::abs(a.x - b.x) > 0.05) fault += " AB not upright";
    if (!upright) {
      const double crank = std::atan2(std::abs(a.y - o.y), std::abs(a.x - o.x));
      const double printed = w.main.find("$45^\\circ$") != std::string::npos ? 45 : 60;
      if (std::abs(crank * 180 / std::numbers::pi - printed) > 0.5) fault += " crank";
    }
    if (!fault.empty() && ++faults <= 10) {
      ADD_FAILURE() << p1 << " " << p2 << p3 << p4 << p5 << ":" << fault;
    }
  });
  EXPECT_EQ(faults, 0);
}

TEST_F(ThreeOmegaTest, WholeSets) { ExpectEverySetSound(6, {18}); }

}  // namespace
