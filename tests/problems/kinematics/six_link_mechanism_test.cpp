// Problem 8 of the "Кинематика" tab, the six-link mechanism with a rolling
// disc: every parameter set rebuilt and solved, the mechanism's closure, and
// the answer rows against the solved arrays and the rolling disc.
#include "problems/kinematics/six_link_mechanism.h"

#include <cmath>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "figures/free_place.h"
#include "shell/state.h"
#include "tests/problems/kinematics/kinematics_test_support.h"
#include "tests/problems/kinematics/mechanism_checks.h"
#include "tests/problems/letter_ink.h"
#include "tests/problems/problem_set_support.h"

namespace {

constexpr int O = kSixO, A = kSixA, B = kSixB, C = kSixC, D = kSixD, E = kSixE, G = kSixG;

class SixLinkTest : public StateTest {};

// Every parameter set: P1 1..15, P2..P6 1..3.
template <typename F>
void ForEachSet(F f) {
  for (int p1 = 1; p1 <= 15; ++p1) {
    for (int p2 = 1; p2 <= 3; ++p2) {
      for (int p3 = 1; p3 <= 3; ++p3) {
        for (int p4 = 1; p4 <= 3; ++p4) {
          for (int p5 = 1; p5 <= 3; ++p5) {
            for (int p6 = 1; p6 <= 3; ++p6) f(KinParams{p1, p2, p3, p4, p5, p6, 1});
          }
        }
      }
    }
  }
}

int PointOfLetter(char c) { return c == 'A' ? A : c == 'B' ? B : c == 'C' ? C : D; }

// All 3,645 sets: the points close every triangle with the printed lengths
// (no square root of a negative number, no missing triangle), the solver
// meets no dead position, and the solved motion is that of a rigid
// mechanism: fixed O and E, B and C on their guides, every link rigid and
// turning as its ω and ε say, the crank at a constant ω.
TEST_F(SixLinkTest, EverySetClosesAndMovesRigidly) {
  int sets = 0;
  ForEachSet([&](const KinParams& p) {
    SCOPED_TRACE(::testing::Message() << "P1..P6 " << p.p1 << p.p2 << p.p3 << p.p4 << p.p5
                                      << p.p6);
    const SixLinkSetup s = MakeSixLinkSetup(p.p1, p.p2, p.p3, p.p4, p.p5, p.p6);
    ASSERT_EQ(BuildSixLinkPoints(s), 0);
    std::vector<std::pair<int, int>> links = {{O, A}, {D, E}, {A, G}, {G, s.carrier}};
    for (int k = 0; k < 3; ++k) {
      const int i = PointOfLetter(s.name[k][0]), j = PointOfLetter(s.name[k][1]);
      EXPECT_NEAR(Norm(PositionOf(i) - PositionOf(j)), s.l[k], 1e-9) << s.name[k];
      links.push_back({i, j});
    }
    EXPECT_NEAR(Norm(PositionOf(D) - PositionOf(E)), s.de, 1e-9);
    EXPECT_NEAR(Norm(PositionOf(A) - PositionOf(O)), s.oa, 1e-9);
    ASSERT_NO_THROW(SolveSixLinkMotion(s));
    ExpectAtRest(O);
    ExpectAtRest(E);
    ExpectAlongGuide(B, s.guide == 1 ? Vec2{1, 0} : Vec2{0, 1});
    ExpectAlongGuide(C, {1, 0});
    for (auto [i, j] : links) {
      ExpectRigidPair(i, j);
      ExpectLinkMotion(i, j);
    }
    // v_A = P6·(P4 + 13) and a_A = P6²·(P4 + 13): whole numbers.
    EXPECT_NEAR(PointSpeed[A], p.p6 * (p.p4 + 13), 1e-9);
    EXPECT_NEAR(PointAccel[A], p.p6 * p.p6 * (p.p4 + 13), 1e-9);
    EXPECT_EQ(LinkEpsilon[O][A], 0);
    ++sets;
  });
  EXPECT_EQ(sets, 3645);
}

// The rows of every set: the speeds and accelerations of the solved arrays,
// v_F of the disc rolling on the surface under it (its contact point at
// rest), the dash cells of the links a scheme lacks.
TEST_F(SixLinkTest, AnswerRowsOfEverySet) {
  KinHead(8);
  ForEachSet([&](const KinParams& p) {
    SCOPED_TRACE(::testing::Message() << "P1..P6 " << p.p1 << p.p2 << p.p3 << p.p4 << p.p5
                                      << p.p6);
    const KinWritten w = KinVariant(8, p, 7);
    const SixLinkSetup s = MakeSixLinkSetup(p.p1, p.p2, p.p3, p.p4, p.p5, p.p6);
    // The disc turns about its contact point: ω = -v_Cx/R.
    const double spin = -PointVx[C] / 10;
    const Vec2 f = s.fTop ? Vec2{0, 10} : Vec2{s.scheme == 8 || s.scheme == 15 ? 10.0 : -10.0, 0};
    const Vec2 vF = VelocityOf(C) + spin * Vec2{-f.y, f.x};
    const bool askC = s.scheme == 11 || s.scheme == 12;
    const std::vector<double> first = {
        7,           PointSpeed[A], PointSpeed[B], PointSpeed[C], PointSpeed[D],
        Norm(vF),    PointSpeed[G], PointAccel[A], askC ? PointAccel[C] : PointAccel[B]};
    const std::vector<double> got = RowNumbers(w.ans);
    ASSERT_EQ(got.size(), first.size()) << w.ans;
    EXPECT_NEAR(got[1], std::round(first[1]), 0);  // whole: "x:4:0"
    for (std::size_t k = 2; k < got.size(); ++k) {
      EXPECT_NEAR(got[k], first[k], 5.1e-4 + (k == 7 ? 0.5 : 0)) << w.ans;
    }
    EXPECT_EQ(w.ans.find(askC ? "&  --- &" : " &  --- ") != std::string::npos, true) << w.ans;

    // ω of the links AB, AC, AD, BC, BD, CD the scheme has, ω_DE, ε_AB or ε_AC.
    std::vector<double> second = {7};
    int dashes = 0;
    const int pairs[6][2] = {{A, B}, {A, C}, {A, D}, {B, C}, {B, D}, {C, D}};
    for (const auto& q : pairs) {
      bool has = false;
      for (int k = 0; k < 3; ++k) {
        const int i = PointOfLetter(s.name[k][0]), j = PointOfLetter(s.name[k][1]);
        has = has || (i == q[0] && j == q[1]) || (i == q[1] && j == q[0]);
      }
      if (has) {
        second.push_back(LinkOmega[q[0]][q[1]]);
      } else {
        ++dashes;
      }
    }
    second.push_back(LinkOmega[D][E]);
    second.push_back(askC ? LinkEpsilon[A][C] : LinkEpsilon[A][B]);
    const std::vector<double> got2 = RowNumbers(w.ans2);
    ASSERT_EQ(got2.size(), second.size()) << w.ans2;
    for (std::size_t k = 0; k < got2.size(); ++k) EXPECT_NEAR(got2[k], second[k], 5.1e-4);
    EXPECT_EQ(CountOf(w.ans2, "&  --- "), dashes + 1) << w.ans2;
  });
}

// Schemes 11 and 12 ask for a_C and give ε_AC, with G on A-C; the others
// a_B and ε_AB, with G on A-B.
TEST_F(SixLinkTest, AskedAccelerationAndDataLine) {
  // The asked acceleration needs the crank's: the statement says it is steady.
  EXPECT_NE(KinHead(8).main.find("Угловая скорость звена $OA$ постоянна."), std::string::npos);
  const KinWritten w1 = KinVariant(8, {1, 1, 1, 1, 1, 2, 1});
  EXPECT_NE(w1.main.find("$\\omega_{OA}=2$~рад/с,\\  $\\alpha=120^\\circ$, $AG=AB/2$, "
                         "\\\\  $OA=14$~см,\n$AB=20$~см, $BC=20$~см, \\\\ $AD=29$~см, "
                         "$DE=29$~см, $R=10$~см, \n$a_B$ --- ?}}"),
            std::string::npos)
      << w1.main;
  const KinWritten w11 = KinVariant(8, {11, 1, 1, 1, 1, 1, 1});
  EXPECT_NE(w11.main.find("$AG=AC/2$"), std::string::npos);
  EXPECT_NE(w11.main.find("$a_C$ --- ?}}"), std::string::npos);
  EXPECT_NE(w11.ans2.find("&  --- &"), std::string::npos);
}

// Letters clear of what stood over them: F off the steep bar CD that runs
// up through the place over F, B of scheme 7 off its slider block's bottom
// edge, G of scheme 2 off the dashed guide through it; no stroke through
// the letter on the picture without it.
TEST_F(SixLinkTest, LettersClearOfBarAndBlock) {
  struct Case {
    int level;
    KinParams p;
    char letter;
  };
  const Case cases[] = {{3, {9, 3, 1, 3, 1, 1, 1}, 'F'},
                        {7, {9, 3, 2, 3, 3, 2, 1}, 'F'},
                        {7, {7, 1, 2, 2, 3, 1, 3}, 'B'},
                        {7, {7, 2, 2, 3, 2, 3, 2}, 'B'},
                        {1, {2, 2, 1, 2, 3, 2, 2}, 'G'}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "level " << c.level << " P " << c.p.p1 << c.p.p2 << c.p.p3
                                      << c.p.p4 << c.p.p5 << ": " << c.letter);
    KinHead(8, c.level);
    const std::optional<double> cost =
        LetterCostOnItsPicture(KinVariant(8, c.p).main, std::string(1, c.letter));
    ASSERT_TRUE(cost.has_value());
    EXPECT_LT(*cost, FreePlaceFinder::kThroughGlyph);
  }
}

// Every set, with both P7: no line runs along the disc's hatched surface (a
// dashed guide at the surface's height ran on over it, hiding where the
// surface begins).
TEST_F(SixLinkTest, NoLineAlongTheDiscsSurface) {
  KinHead(8);
  const std::regex disc(R"(\\put\((-?[0-9.]+),(-?[0-9.]+)\)\{\\multiput\((-[0-9.]+),0\))");
  const std::regex local(R"(\\multiput\([^)]*\)\([^)]*\)\{[0-9]+\}\{\\mt\{[^}]*\}\{[^}]*\}\\pp\{[^}]*\}\{[^}]*\}\})");
  const std::regex piece(R"(\\mt\{(-?[0-9.]+)\}\{(-?[0-9.]+)\}\\pp\{(-?[0-9.]+)\}\{(-?[0-9.]+)\})");
  int faults = 0;
  ForEachSet([&](KinParams p) {
    for (int p7 = 1; p7 <= 3; p7 += 2) {
      p.p7 = p7;
      const std::string main = KinVariant(8, p).main;
      std::smatch d;
      ASSERT_TRUE(std::regex_search(main, d, disc));
      const double cx = std::stod(d[1]), r = -std::stod(d[3]) - 2, y = std::stod(d[2]) - r;
      // The pieces drawn in the picture's own frame (the disc's axes are
      // drawn about its centre).
      const std::string top = std::regex_replace(main, local, "");
      for (std::sregex_iterator it(top.begin(), top.end(), piece), e; it != e; ++it) {
        const double x1 = std::stod((*it)[1]), y1 = std::stod((*it)[2]);
        const double x2 = std::stod((*it)[3]), y2 = std::stod((*it)[4]);
        const double along = std::min(std::max(x1, x2), cx + r) - std::max(std::min(x1, x2), cx - r);
        if (std::abs(y1 - y2) < 0.01 && std::abs(y1 - y) < 3 && along > 0.5 && ++faults <= 10) {
          ADD_FAILURE() << p.p1 << p.p2 << p.p3 << p.p4 << p.p5 << p.p6 << p.p7 << ": a line at "
                        << y1 << " along the surface at " << y;
        }
      }
    }
  });
  EXPECT_EQ(faults, 0);
}

// Every set: no bar leaves a fixed hinge into that hinge's own ground (the
// rocker DE came up to E through E's triangle and hatching).
TEST_F(SixLinkTest, BarsLeaveTheFixedHingesClearOfTheirGrounds) {
  KinHead(8);
  int faults = 0;
  ForEachSet([&](const KinParams& p) {
    const std::string fault = BarIntoOwnSupport(KinVariant(8, p).main);
    if (!fault.empty() && ++faults <= 10) {
      ADD_FAILURE() << "P " << p.p1 << " " << p.p2 << p.p3 << p.p4 << p.p5 << p.p6 << ": " << fault;
    }
  });
  EXPECT_EQ(faults, 0);
}

// Whatever an earlier mechanism left in the shared arrays, a variant writes
// the same answers.
TEST_F(SixLinkTest, AnswersDoNotDependOnEarlierMechanisms) {
  KinHead(8);
  for (int scheme : {1, 7, 12, 15}) {
    const KinParams p{scheme, 2, 3, 1, 2, 3, 1};
    const KinWritten clean = KinVariant(8, p);
    for (int i = 1; i <= 11; ++i) {
      PointVx[i] = PointVy[i] = PointAx[i] = PointAy[i] = PointSpeed[i] = PointAccel[i] = 7;
      for (int j = 1; j <= 11; ++j) LinkOmega[i][j] = LinkEpsilon[i][j] = 7;
    }
    const KinWritten again = KinVariant(8, p);
    EXPECT_EQ(again.ans, clean.ans);
    EXPECT_EQ(again.ans2, clean.ans2);
  }
}

}  // namespace
