// Problem 8 of the "Кинематика" tab, the six-link mechanism with a rolling
// disc: every parameter set rebuilt and solved, the mechanism's closure, and
// the answer rows against the solved arrays and the rolling disc.
#include "problems/kinematics/six_link_mechanism.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "figures/free_place.h"
#include "figures/picture_ink.h"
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

// Every set: O's upright letter keeps a letter's clearance, round top and
// all, off the horizontal line that α is measured from (beside O and under
// that line it stood with its top on it) and off O's hinge circle (left of
// O it stood with its side by the circle).
TEST_F(SixLinkTest, OStandsClearOfItsHingeAndTheAnglesReferenceLine) {
  constexpr double kOvershootPt = 0.2, kLineHalfWidth = 0.35, kHingeRadius = 1.5;
  constexpr double kCircleHalfWidth = 0.2;
  KinHead(8);
  int touched = 0;
  ForEachSet([&](const KinParams& p) {
    const std::string main = KinVariant(8, p).main;
    // The reference line: the stroke 11 long drawn level right after α.
    const std::string mark = "{\\scriptsize $\\alpha$}";
    const std::size_t alpha = main.find(mark);
    ASSERT_NE(alpha, std::string::npos);
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    ASSERT_EQ(std::sscanf(main.c_str() + alpha + mark.size(), "\\mt{%lf}{%lf}\\pp{%lf}{%lf}", &x1,
                          &y1, &x2, &y2),
              4);
    ASSERT_NEAR(x2 - x1, 11, 0.02);
    const std::size_t o = main.find("){\\scriptsize \\Blue{O}}");
    ASSERT_NE(o, std::string::npos);
    double ox = 0, oy = 0;
    ASSERT_EQ(std::sscanf(main.c_str() + main.rfind("\\put(", o), "\\put(%lf,%lf)", &ox, &oy), 2);
    for (PlaceBox g : ShapeOfPutText("\\scriptsize O").Moved(ox, oy).glyphs) {
      g = LetterInkBox(g);
      g.y0 -= kOvershootPt, g.y1 += kOvershootPt;
      // The line starts 2 right of O.
      const double toHinge = SegmentBoxDistance(x1 - 2, y1, x1 - 2, y1, g) - kHingeRadius;
      if ((SegmentBoxDistance(x1, y1, x2, y2, g) < kLineHalfWidth + kLetterClearancePt ||
           toHinge < kCircleHalfWidth + kLetterClearancePt) &&
          ++touched <= 5) {
        ADD_FAILURE() << "P " << p.p1 << p.p2 << p.p3 << p.p4 << p.p5 << p.p6 << ": O at " << ox
                      << " " << oy << " by the line or the hinge at " << y1;
      }
    }
  });
  EXPECT_EQ(touched, 0);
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

// B's slider as written: its block (half sizes along x and y) and its
// guide, the strip its line and hatching cover about B: the guide of the
// box, or (a block alone) the hatched base drawn beside the block.
struct SliderShape {
  double bx = 0, by = 0;
  double gx0 = 0, gy0 = 0, gx1 = 0, gy1 = 0;
};
struct SliderBoxShape {
  const char* box;
  SliderShape shape;
};
constexpr SliderBoxShape kSliders[] = {
    {"slblockh", {7, 3.5, -12, -7.5, 12, -5.5}}, {"upslblockh", {7, 3.5, -12, 5.5, 12, 7.5}},
    {"slblockhr", {7, 3.5, -3, -7.5, 17, -5.5}}, {"slblockhl", {7, 3.5, -17, -7.5, 3, -5.5}},
    {"slblockv", {3.5, 7, 5.5, -12, 7.5, 12}},   {"slblockvl", {3.5, 7, -7.5, -12, -5.5, 12}},
    {"slblockhn", {7, 3.5, 0, 0, 0, 0}},         {"slblockvn", {3.5, 7, 0, 0, 0, 0}}};

// The guide of a block alone: the hatched base ("\put(x,y){\strichd{k}}"
// and the like) 5.5 off B's path beside the block, as its strip about B.
std::optional<SliderShape> GuideBeside(const std::string& main, double xB, double yB,
                                       SliderShape s) {
  static const std::regex strich(
      R"(\\put\((-?[0-9.]+),(-?[0-9.]+)\)\{\\strich([lrud])\{([0-9]+)\}\})");
  const bool level = s.bx > s.by;
  for (std::sregex_iterator it(main.begin(), main.end(), strich), e; it != e; ++it) {
    const double x = std::stod((*it)[1]) - xB, y = std::stod((*it)[2]) - yB,
                 len = 2 * std::stod((*it)[4]);
    const char side = (*it)[3].str()[0];
    if (level != (side == 'u' || side == 'd')) continue;
    const double across = level ? y : x, from = level ? x : y;
    if (std::abs(std::abs(across) - 5.5) > 0.05 || from > 7 || from + len < -7) continue;
    const double far = across + (side == 'u' || side == 'r' ? 2 : -2);
    if (level) {
      s.gx0 = from, s.gx1 = from + len, s.gy0 = std::min(across, far),
      s.gy1 = std::max(across, far);
    } else {
      s.gy0 = from, s.gy1 = from + len, s.gx0 = std::min(across, far),
      s.gx1 = std::max(across, far);
    }
    return s;
  }
  return std::nullopt;
}

// Whether the segment (x1, y1)-(x2, y2) runs into the open rectangle.
bool SegmentEntersBox(double x1, double y1, double x2, double y2, double x0, double y0, double x3,
                      double y3) {
  // Clipped to the rectangle along the segment's parameter (Liang-Barsky).
  double t0 = 0, t1 = 1;
  const double dx = x2 - x1, dy = y2 - y1;
  const double p[] = {-dx, dx, -dy, dy}, q[] = {x1 - x0, x3 - x1, y1 - y0, y3 - y1};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] <= 0) return false;
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0)
      t0 = std::max(t0, t);
    else
      t1 = std::min(t1, t);
  }
  return t1 - t0 > 1e-6;
}

// The radius of the disc its group draws ("\circle{d}").
double RadiusOfDisc(const std::string& group) {
  const std::size_t at = group.find("\\circle{");
  return at == std::string::npos ? 0 : std::stod(group.substr(at + 8)) / 2;
}

// Every set: B's slider rides on its guide. No bar from B runs through the
// guide's line or hatching (the bar left the block across its own guide),
// and nothing but B's own bars runs through the block (a dashed guide
// started at B's hinge, or came up to it through the block; the disc's
// hatched surface stands at B's level in some schemes).
TEST_F(SixLinkTest, SliderBRidesOnItsGuide) {
  KinHead(8);
  const std::string n = R"((-?[0-9.]+))";
  const std::regex placed(R"(\\put\()" + n + "," + n + R"(\)\{\\usebox\{\\(\w*slblock\w*)\}\})");
  // The disc's group (its axes and surface about C) is read apart.
  const std::regex disc(R"(\\put\()" + n + "," + n +
                        R"(\)\{\\multiput[^]*?\\strichd\{[0-9]+\}\}\s*\})");
  // Path steps, and the width a path is drawn at: the bars 0.7 pt, the rest
  // (guides, dimensions, arcs) at the base width.
  const std::regex step(R"(\\(mt|pp)\{)" + n + R"(\}\{)" + n +
                        R"(\}|\\(spe\b|special\{em:linewidth[0-9.]+pt\}))");
  int faults = 0;
  ForEachSet([&](const KinParams& p) {
    const std::string main = KinVariant(8, p).main;
    std::smatch m;
    ASSERT_TRUE(std::regex_search(main, m, placed));
    const double xB = std::stod(m[1]), yB = std::stod(m[2]);
    std::optional<SliderShape> found;
    for (const SliderBoxShape& sh : kSliders) {
      if (m[3] == sh.box) found = sh.shape;
    }
    ASSERT_TRUE(found.has_value()) << m[3];
    if (found->gx0 == found->gx1) found = GuideBeside(main, xB, yB, *found);
    ASSERT_TRUE(found.has_value()) << "no guide beside B's block";
    const SliderShape* shape = &*found;
    // The block rides on its guide over half its length (7 units) or more.
    constexpr double kBlockHalf = 7;
    const double under = shape->bx > shape->by
                             ? std::min(shape->gx1, shape->bx) - std::max(shape->gx0, -shape->bx)
                             : std::min(shape->gy1, shape->by) - std::max(shape->gy0, -shape->by);
    std::smatch d;
    ASSERT_TRUE(std::regex_search(main, d, disc));
    const std::string top = std::regex_replace(main, disc, "");
    std::string fault = under < kBlockHalf ? "B's block off its guide" : "";
    // The disc's surface under it, with its hatching.
    const double cx = std::stod(d[1]), cy = std::stod(d[2]), r = RadiusOfDisc(d.str());
    if (fault.empty() && SegmentEntersBox(cx - r, cy - r - 1, cx + r, cy - r - 1, xB - shape->bx,
                                          yB - shape->by, xB + shape->bx, yB + shape->by)) {
      fault = "the disc's surface through B's block";
    }
    double lastX = 0, lastY = 0;
    bool bar = false;
    for (std::sregex_iterator it(top.begin(), top.end(), step), e; it != e && fault.empty(); ++it) {
      if ((*it)[4].matched) {
        bar = (*it)[4] == "special{em:linewidth0.7pt}";
        continue;
      }
      const double x = std::stod((*it)[2]), y = std::stod((*it)[3]);
      if ((*it)[1] == "pp") {
        const bool fromB =
            bar && (std::hypot(lastX - xB, lastY - yB) < 2 || std::hypot(x - xB, y - yB) < 2);
        // Past the guide's end by a bar's width and a visible gap.
        if (fromB && SegmentEntersBox(lastX, lastY, x, y, xB + shape->gx0 - 1, yB + shape->gy0 - 1,
                                      xB + shape->gx1 + 1, yB + shape->gy1 + 1)) {
          fault = "a bar from B through its guide";
        } else if (!fromB &&
                   SegmentEntersBox(lastX, lastY, x, y, xB - shape->bx + 0.3, yB - shape->by + 0.3,
                                    xB + shape->bx - 0.3, yB + shape->by - 0.3)) {
          fault = "a line through B's block";
        }
      }
      lastX = x, lastY = y;
    }
    if (!fault.empty() && ++faults <= 12) {
      ADD_FAILURE() << "P " << p.p1 << " " << p.p2 << p.p3 << p.p4 << p.p5 << p.p6 << " (" << m[3]
                    << "): " << fault;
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
