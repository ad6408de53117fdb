// Problem 4 of the "Статика" tab: the heavy frame on a hinge and an inclined
// bar, checked as drawn and printed with the equilibrium model.
#include "problems/statics/heavy_frame_inclined_bar.h"

#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "figures/free_place.h"
#include "figures/picture_ink.h"
#include "shell/state.h"
#include "tests/problems/statics/equilibrium_model.h"
#include "tests/problems/statics/figure_reader.h"
#include "tests/problems/statics/statics_test_support.h"

namespace {

using namespace statics_test;

using eqcheck::kGround;
using eqcheck::PlaneModel;
using eqcheck::Vec2;

class HeavyFrameTest : public StaticsTest {};

Vec2 Minus(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }

// How the check reads the bar, to show that reading it wrongly is caught.
enum class BarReading { kAsDrawn, kAlwaysUpright };

// Reads the variant (points in metres after the run, the picture, the data)
// and compares the seven printed cells with the model of the frame as drawn.
::testing::AssertionResult FrameBalances(const StaticsWritten& v,
                                         BarReading reading = BarReading::kAsDrawn) {
  const std::string& text = v.main;
  const double scale = DimScale;  // picture units per metre of this figure
  const std::vector<Drawn> items = ReadPicture(text);
  const std::vector<Stroke> strokes = ReadStrokes(text);

  // The ends: which of points 1 and 6 carries the hinge and which the bar,
  // and the bar's line as drawn (the link's one short stroke from the end).
  int hinge = 0, bar = 0;
  Vec2 drawn{0, 0};
  for (int i : {1, 6}) {
    const Vec2 at{PointX[i] * scale, PointY[i] * scale};
    if (BoxNear(items, at.x, at.y, 0.02, {"hing", "uphing"})) {
      hinge = i;
    } else if (const Vec2 d = StrokeAwayFrom(strokes, at, 1.6, 12); d.y > 0) {
      bar = i, drawn = d;
    }
  }
  if (hinge == 0 || bar == 0) return ::testing::AssertionFailure() << "supports not A and H";
  const double gamma = NumberAfter(text, "$\\gamma=") * kDegree;
  if (std::fabs(std::atan2(drawn.y, std::fabs(drawn.x)) - gamma) > 0.3 * kDegree) {
    return ::testing::AssertionFailure()
           << "the bar is drawn at " << std::atan2(drawn.y, std::fabs(drawn.x)) / kDegree
           << " degrees, gamma is " << gamma / kDegree;
  }
  // γ's arc spans the printed angle about a point of the bar's line.
  const Vec2 end{PointX[bar] * scale, PointY[bar] * scale};
  const std::optional<DrawnArc> arc = ArcNamed(items, ReadArcs(strokes), "\\gamma");
  if (!arc || std::fabs(arc->span - gamma / kDegree) > 1 ||
      std::fabs(Cross(Minus(arc->centre, end), drawn)) > 0.3) {
    return ::testing::AssertionFailure() << "gamma's arc spans " << (arc ? arc->span : 0) << " degrees";
  }
  // The line drawn, at the printed angle: up and to the right for a bar
  // standing on the ground, up and to the left for one hanging from above.
  // Either way its base is left of H, and a stretched bar pulls H towards it.
  bool barUp = drawn.x < 0;
  if (reading == BarReading::kAlwaysUpright) barUp = false;
  const std::string first = hinge == 1 ? "A" : "H", last = hinge == 1 ? "H" : "A";

  // Named points and the printed lengths.
  const bool layoutII = text.find("$BK=") != std::string::npos;
  const int named[] = {1, layoutII ? 3 : 2, layoutII ? 4 : 3, layoutII ? 5 : 4, layoutII ? 6 : 5};
  const std::string keys[] = {" $" + first + "B=", "$BC=", "$CD=", "$D" + last + "="};
  for (int k = 0; k < 4; ++k) {
    const double printed = NumberAfter(text, keys[k]);
    if (std::fabs(printed - Length(Pt(named[k]), Pt(named[k + 1]))) > 1e-9) {
      return ::testing::AssertionFailure() << keys[k] << printed << " is not the drawn length";
    }
  }
  const Vec2 B = Pt(named[1]), C = Pt(named[2]), D = Pt(named[3]);
  const Vec2 K =
      layoutII ? Along(B, C, NumberAfter(text, "$BK=")) : Along(C, D, NumberAfter(text, "$CK="));
  const Vec2 N = Along(C, layoutII ? D : B, NumberAfter(text, " $CN="));

  // Loads: magnitudes and angles printed, senses drawn.
  const double rho = text.find("$\\rho=") != std::string::npos ? NumberAfter(text, "$\\rho=") : 0;
  const double P = NumberAfter(text, " $P="), Q = NumberAfter(text, "$Q=");
  const double beta = NumberAfter(text, "$\\beta=") * kDegree;
  double M = text.find("$M=") != std::string::npos ? NumberAfter(text, "$M=") : 0;
  const std::vector<Drawn> plus = OfKind(items, Drawn::kBox, "momentplus"),
                           minus = OfKind(items, Drawn::kBox, "momentminus");
  if ((M != 0) != (plus.size() + minus.size() == 1)) {
    return ::testing::AssertionFailure() << "the couple printed and drawn differ";
  }
  if (!minus.empty()) M = -M;
  int pSign = 0;
  for (const Drawn& d : OfKind(items, Drawn::kVector)) {
    if (std::hypot(d.ox - N.x * scale, d.oy - N.y * scale) < 0.1 && d.dy == 0) pSign = d.dx;
  }
  // Q: its sense as drawn, its arrow and its arc at the printed beta.
  const DrawnLoad q = ReadDrawnLoad(strokes, {K.x * scale, K.y * scale});
  if (pSign == 0 || !q.found) return ::testing::AssertionFailure() << "P or Q not drawn at N or K";
  if (auto drawn = AtPrintedAngle(q, beta / kDegree); !drawn) return drawn << " (Q, beta)";
  const int qx = q.dir.x > 0 ? 1 : -1, qy = q.dir.y > 0 ? 1 : -1;
  const Vec2 fP{pSign * P, 0}, fQ{qx * Q * std::cos(beta), qy * Q * std::sin(beta)};
  // R_H > 0 stretches the bar, as the statement says: along the bar from H
  // to its base.
  const Vec2 dir{-std::cos(gamma), barUp ? std::sin(gamma) : -std::sin(gamma)};

  PlaneModel m;
  const auto frame = m.AddBody("frame");
  const Vec2 A = Pt(hinge), H = Pt(bar);
  m.Hinge(frame, kGround, A, "XA", "YA");
  m.Roller(frame, H, dir, "RH");
  m.Force(frame, K, fQ);
  m.Force(frame, N, fP);
  m.Couple(frame, M);
  double weightMoment = 0;
  for (int k = 1; k <= 5; ++k) {
    const double len = Length(Pt(k), Pt(k + 1));
    if (len == 0) continue;
    m.LinearLoad(frame, Pt(k), Pt(k + 1), rho, rho, {0, -1});
    weightMoment -= rho * len * ((PointX[k] + PointX[k + 1]) / 2 - A.x);
  }
  const eqcheck::Solution s = m.Solve();
  const std::vector<double> cells = CellNumbers(v.ans);
  if (cells.size() != 7) return ::testing::AssertionFailure() << cells.size() << " cells";
  const double arm = Cross(Minus(H, A), dir);
  if (std::fabs(arm) < 1.9) return ::testing::AssertionFailure() << "arm " << arm;
  const double moments[] = {Cross(Minus(K, A), fQ), Cross(Minus(N, A), fP), weightMoment, arm};
  const double tolerance[] = {0.0005, 0.0005, 0.05, 0.0005};
  for (int k = 0; k < 4; ++k) {
    if (std::fabs(cells[static_cast<std::size_t>(k)] - moments[k]) > tolerance[k] + 1e-9) {
      return ::testing::AssertionFailure()
             << "cell " << k + 1 << ": printed " << cells[static_cast<std::size_t>(k)]
             << ", about A " << moments[k];
    }
  }
  return CellsMatch(s, {cells[4], cells[5], cells[6]}, {"XA", "YA", "RH"}, 0.0005);
}

TEST_F(HeavyFrameTest, HeadOpensTheTableAndStatesTheProblem) {
  const StaticsWritten head = StaticsHead(4, 2);
  EXPECT_EQ(head.ans,
            "\\tabcolsep=1pt\\begin{tabular}{|l|l|l|l|l|l|l|l|l|l|}\\hline \n"
            "  &\\mc{$ M_A(Q) $}&\\mc{$ M_A(P) $}&\n"
            "\\mc{ $ \\Sigma_k M_A(G_k) $}&\\mc{$h$}&\\mc{$ X_A $}&\\mc{$ Y_A $}&\\mc{$ R_H "
            "$}\\\\\\hline\n");
  // The bar is drawn at each variant's own gamma: no saved bar for all.
  EXPECT_EQ(head.main.find("hingnakl"), std::string::npos);
  EXPECT_NE(head.main.find("Учитывая погонный вес рамы $\\rho$, найти реакции опор.\n"
                           "Усилие $R_H$ в стержне положительно, если стержень растянут; $h$ "
                           "--- плечо силы $R_H$ относительно\n"
                           "точки $A$ со знаком: $R_H h$ --- ее момент относительно $A$ (моменты "
                           "против хода часовой стрелки положительны). Силы в ответах --- в кН, моменты "
                           "--- в кН$\\cdot$м, $h$ --- в м.\\vskip2mm\n"),
            std::string::npos);
  EXPECT_EQ(VariantBoxWidth, 200);
}

// The statement names a weight only where the data give rho (level 2) and a
// couple only where they give M (not level 1).
TEST_F(HeavyFrameTest, StatementNamesWhatTheDataGive) {
  const struct {
    int level;
    bool weight, couple;
  } cases[] = {{1, false, false}, {2, true, true}, {3, false, true}, {10, false, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    const std::string text = StaticsHead(4, c.level).main;
    EXPECT_EQ(text.find("Тяжелая") != std::string::npos, c.weight);
    EXPECT_EQ(text.find("$\\rho$") != std::string::npos, c.weight);
    EXPECT_EQ(text.find("Пренебрегая весом рамы") != std::string::npos, !c.weight);
    EXPECT_EQ(text.find("момент  $M$") != std::string::npos, c.couple);
    // The sign rule of R_H (and of h with it) is stated at every level.
    EXPECT_NE(text.find("$R_H$ в стержне положительно, если стержень растянут"), std::string::npos);
  }
}

// What the statement, the figure and the row show by level and parameters.
TEST_F(HeavyFrameTest, TextsByLevelLayoutAndEnds) {
  struct Case {
    StaticsParams p;
    int level;
    std::vector<std::string> present, absent;
  } cases[] = {
      // Level 1: no weight and no couple anywhere; the P/Q line stays.
      {{1, 1, 1, 1, 5, 1, 1},
       1,
       {" $P=5$~кН, $Q=15$~кН, \\\\ \n", "&      0.0&"},
       {"$\\rho=", "$M=", "moment"}},
      // Level 2: ρ = P4 and M both drawn and printed.
      {{1, 1, 1, 2, 5, 1, 1},
       2,
       {"$\\rho=2$~кН/м, \n", "$M=50$~кН$\\cdot$м,\n", "\\usebox{\\momentplus}"},
       {}},
      // Above level 2 the couple the answers count is shown too.
      {{1, 1, 1, 2, 20, 1, 1}, 5, {"$M=20$~кН$\\cdot$м,\n", "\\usebox{\\momentminus}"}, {"$\\rho="}},
      // P4 = 3 exchanges the ends: H first, A last.
      {{1, 1, 2, 3, 5, 1, 1}, 1, {" $HB=5$~м, \n", "$DA=", "\\strichd{5}"}, {"$AB="}},
      // P1 >= 7: layout II, K measured from B, P to the right.
      {{7, 1, 1, 1, 5, 1, 1}, 1, {"$BK=", "\\vector(1,0){15}"}, {"$CK="}},
      {{6, 1, 1, 1, 5, 1, 1}, 1, {"$CK=", "\\vector(-1,0){15}"}, {"$BK="}},
      // b < 0 with no last horizontal member: the bar hangs from above at H,
      // and the hinge does the same when it is the one there.
      {{1, 4, 1, 1, 5, 1, 1}, 1, {"\\strichu{5}"}, {"\\strichd"}},
      {{1, 4, 1, 3, 5, 1, 1},
       1,
       {"\\usebox{\\uphing}", "\\strichd{5}"},
       {"\\strichu"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << c.p[0] << " " << c.p[1] << " " << c.p[3] << " level " << c.level);
    ResetState();
    StaticsHead(4, c.level);
    const StaticsWritten v = StaticsVariant(4, c.p, c.level);
    const std::string all = v.main + v.ans;
    for (const std::string& t : c.present) EXPECT_NE(all.find(t), std::string::npos) << t;
    for (const std::string& t : c.absent) EXPECT_EQ(all.find(t), std::string::npos) << t;
    EXPECT_TRUE(FrameBalances(v));
  }
}

// Every frame (P1, P2 and the slope class of P5) with both ends (P4) at
// levels 1 and 5: the printed reactions, arm and moments belong to the
// frame as drawn and printed. The loads are sampled: P5 runs through its
// class's values in turn, and the three β of P3 take turns over the classes.
// Level 2 is checked in every combination below; the turns run on over
// it, so that level 5 samples the loads it always has.
TEST_F(HeavyFrameTest, EveryFrameBalancesAsDrawn) {
  const int classes[3][2] = {{1, 5}, {6, 16}, {17, 25}};
  int turn = 0, checked = 0;
  for (int level : {1, 2, 5}) {
    if (level == 2) {
      turn += 12 * 12 * 3 * 3;
      continue;
    }
    ResetState();
    StaticsHead(4, level);
    for (int p1 = 1; p1 <= 12; ++p1) {
      for (int p2 = 1; p2 <= 12; ++p2) {
        for (int p4 = 1; p4 <= 3; ++p4) {
          for (int c = 0; c < 3; ++c) {
            const int p3 = 1 + (p1 + p2 + c) % 3;
            const int p5 = classes[c][0] + turn++ % (classes[c][1] - classes[c][0] + 1);
            const StaticsWritten v = StaticsVariant(4, {p1, p2, p3, p4, p5, 1, 1}, level);
            ASSERT_TRUE(FrameBalances(v))
                << p1 << " " << p2 << " " << p3 << " " << p4 << " " << p5 << " level " << level;
            ++checked;
          }
        }
      }
    }
  }
  EXPECT_EQ(checked, 2 * 12 * 12 * 3 * 3);
}

// Every parameter combination (P1..P5; P6 and P7 are not read) at level 2,
// where the frame weighs and carries its couple: Q's arrow and its arc at
// the printed beta, and the printed h and R_H by the statement's rule
// (stretched positive), standing and hanging bars alike, against the
// equilibrium of the frame as drawn.
TEST_F(HeavyFrameTest, EveryCombinationDrawsBetaAndSignsRHByTheRule) {
  StaticsHead(4, 2);
  int hanging = 0, standing = 0, stretched = 0, compressed = 0;
  for (int p1 = 1; p1 <= 12; ++p1) {
    for (int p2 = 1; p2 <= 12; ++p2) {
      for (int p3 = 1; p3 <= 3; ++p3) {
        for (int p4 = 1; p4 <= 3; ++p4) {
          for (int p5 = 1; p5 <= 25; ++p5) {
            const StaticsWritten v = StaticsVariant(4, {p1, p2, p3, p4, p5, 1, 1}, 2);
            ASSERT_TRUE(FrameBalances(v)) << p1 << " " << p2 << " " << p3 << " " << p4 << " " << p5;
            const bool hangs = v.main.find("\\strichu") != std::string::npos;
            (hangs ? hanging : standing)++;
            (CellNumbers(v.ans).back() > 0 ? stretched : compressed)++;
          }
        }
      }
    }
  }
  // Both kinds of bar, and both signs of the force, are among them.
  EXPECT_GT(hanging, 0);
  EXPECT_GT(standing, 0);
  EXPECT_GT(stretched, 0);
  EXPECT_GT(compressed, 0);
}

// The link's gamma is clear of all the figure draws: the angle boxes'
// dashed lines, the bars, the loads and the letters, judged by its glyphs
// as latex sets them (a stroke close by allowed, none reaching a glyph).
// Both ends, hanging and standing links, flat and steep ones.
TEST_F(HeavyFrameTest, GammaIsClearOfTheFigure) {
  const std::string head = StaticsHead(4, 2).main;
  const std::string gamma = "{\\scriptsize $\\gamma$}";
  int hanging = 0;
  for (int p1 = 1; p1 <= 12; ++p1) {
    for (const int p2 : {1, 4, 7, 10, 12}) {
      for (int p3 = 1; p3 <= 3; ++p3) {
        for (int p4 = 1; p4 <= 3; ++p4) {
          const int p5 = (p1 + 2 * p2 + p3) % 25 + 1;
          SCOPED_TRACE(testing::Message() << p1 << " " << p2 << " " << p3 << " " << p4 << " " << p5);
          const std::string doc = head + StaticsVariant(4, {p1, p2, p3, p4, p5, 1, 1}, 2).main;
          const std::size_t begin = doc.find("\\begin{picture}", head.size());
          const std::size_t at = doc.find(gamma, begin);
          ASSERT_NE(at, std::string::npos);
          const std::size_t put = doc.rfind("\\put(", at);
          double x = 0, y = 0;
          ASSERT_EQ(std::sscanf(doc.c_str() + put, "\\put(%lf,%lf)", &x, &y), 2);
          FreePlaceFinder finder(UnitLengthAt(doc, begin));
          ReadPictureInk(doc, begin, put, finder);
          EXPECT_LT(finder.Cost(ShapeOfPutText(gamma), x, y), FreePlaceFinder::kThroughGlyph);
          hanging += doc.find("\\strichu", begin) != std::string::npos;
        }
      }
    }
  }
  EXPECT_GT(hanging, 0);
}

// A bar that hangs from above but is taken as standing on the ground is
// caught: its direction γ instead of π − γ changes every reaction.
TEST_F(HeavyFrameTest, ABarReadTheWrongWayIsCaught) {
  StaticsHead(4, 2);
  const StaticsWritten v = StaticsVariant(4, {1, 4, 1, 1, 5, 1, 1}, 2);
  EXPECT_TRUE(FrameBalances(v));
  EXPECT_FALSE(FrameBalances(v, BarReading::kAlwaysUpright));
}

}  // namespace
