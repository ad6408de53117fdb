// Problem 20 of the "Кинематика" tab: the five-bar chain with two degrees of
// freedom. Every parameter set closes its velocities and accelerations
// exactly in integers; the data text and row of worked sets.
#include "problems/kinematics/two_dof_accelerations.h"

#include <string>
#include <vector>

#include "figures/free_place.h"
#include "figures/picture_ink.h"
#include "shell/state.h"
#include "tests/problems/kinematics/kinematics_test_support.h"
#include "tests/problems/problem_set_support.h"

namespace {

class TwoDofTest : public StateTest {};

// All 36,864 sets: the chain with its integer ω and ε is a closed five-bar,
// D at rest in velocity and acceleration (summed link by link from O), the
// published closed forms of ω_AB and ω_BC agree, and no stated pair of angular
// velocities is zero (a stated pair of accelerations may be: the chain has
// two degrees of freedom).
TEST_F(TwoDofTest, EverySetClosesExactly) {
  for (int p1 = 1; p1 <= 3; ++p1)
    for (int p2 = 1; p2 <= 3; ++p2)
      for (int p3 = 1; p3 <= 2; ++p3)
        for (int p4 = 1; p4 <= 2; ++p4)
          for (int p5 = 1; p5 <= 4; ++p5)
            for (int p6 = 1; p6 <= 4; ++p6)
              for (int p7 = 1; p7 <= 128; ++p7) {
                SCOPED_TRACE(::testing::Message() << p1 << p2 << p3 << p4 << p5 << p6 << " " << p7);
                TwoDofChain s;
                ASSERT_NO_THROW(s = MakeTwoDofChain(p1, p2, p3, p4, p5, p6, p7));
                long vx = 0, vy = 0, ax = 0, ay = 0;
                for (int i = 1; i <= 4; ++i) {
                  const long rx = s.x[i + 1] - s.x[i], ry = s.y[i + 1] - s.y[i];
                  EXPECT_FALSE(rx == 0 && ry == 0) << "link " << i;
                  vx += -s.omega[i] * ry;
                  vy += s.omega[i] * rx;
                  ax += -s.eps[i] * ry - s.omega[i] * s.omega[i] * rx;
                  ay += s.eps[i] * rx - s.omega[i] * s.omega[i] * ry;
                }
                EXPECT_EQ(vx, 0);
                EXPECT_EQ(vy, 0);
                EXPECT_EQ(ax, 0);
                EXPECT_EQ(ay, 0);
                const int w4 = ((p7 >> 5) & 1 ? -1 : 1) * p4 * ((p7 >> 6) & 1);
                EXPECT_EQ(s.omega[2], -s.a * (s.t * (s.h - s.g) + s.c * w4));
                EXPECT_EQ(s.omega[3], -s.e * (s.t - 2 * s.c * s.g * w4 + s.c * w4));
                int i = 0, j = 0;
                TwoDofPairLinks(s.omegaPair, i, j);
                EXPECT_TRUE(s.omega[i] != 0 || s.omega[j] != 0);
              }
}

TEST_F(TwoDofTest, StatedValuesAndRows) {
  // P5 = P6 = 2: w5 = 3, w6 = 0, so ε_OA = 3 ε-factor and ε_CD = 0.
  const TwoDofChain s = MakeTwoDofChain(3, 2, 1, 1, 2, 2, 65);
  EXPECT_EQ(s.eps[1], 3 * s.omega[1]);
  EXPECT_EQ(s.eps[4], 0);

  struct Case {
    KinParams p;
    const char* text;  // what the data text holds
    const char* row;
  };
  const Case cases[] = {
      // P7 = 1: g = 1, h = 0, a = 1, t = -1, c = 1, e = 2, CD at rest; closed by hand.
      {{1, 1, 1, 1, 1, 1, 1},
       "\\vskip1mm \\small $\\omega_{BCz}=2$~, $\\omega_{CDz}=0$~, \\\\\n"
       " $\\varepsilon_{BCz}=8~,$ $\\varepsilon_{CDz}=-2~,$\\\\\n"
       "$OA=1$,  $AB=2\\sqrt{2}$, $BC=CD=1$.\n\\vskip7pt",
       " 1&$2$ &$-1$ & --- & --- &$-2$ &$-1$ & --- & --- "},
  };
  for (const Case& c : cases) {
    const KinWritten w = KinVariant(20, c.p);
    EXPECT_NE(w.main.find(c.text), std::string::npos) << w.main;
    EXPECT_EQ(w.ans, c.row);
  }
  // Equal stated values are written once, after both names.
  const char* const names[4] = {"OA", "AB", "BC", "CD"};
  bool omegaSeen = false, epsSeen = false;
  for (int p7 = 1; p7 <= 128 && !(omegaSeen && epsSeen); ++p7) {
    for (int p1 = 1; p1 <= 3; ++p1) {
      const TwoDofChain s = MakeTwoDofChain(p1, p1, 1, 1, 3, 3, p7);
      int i = 0, j = 0;
      TwoDofPairLinks(p1, i, j);
      const KinWritten w = KinVariant(20, {p1, p1, 1, 1, 3, 3, p7});
      const std::string both = std::string(names[i - 1]) + "z}=";
      if (s.omega[i] == s.omega[j]) {
        omegaSeen = true;
        EXPECT_NE(w.main.find("$\\omega_{" + both + "\\omega_{" + names[j - 1] + "z}="),
                  std::string::npos);
      }
      if (s.eps[i] == s.eps[j]) {
        epsSeen = true;
        EXPECT_NE(w.main.find("$\\varepsilon_{" + both + "\\varepsilon_{" + names[j - 1] + "z}="),
                  std::string::npos);
      }
    }
  }
  EXPECT_TRUE(omegaSeen);
  EXPECT_TRUE(epsSeen);
}

// C's letter stands clear of the bar CD in every arrangement, the short
// CD = 1 included, and no two labels (the letters, the 45°) overprint.
TEST_F(TwoDofTest, LettersOffTheBarsAndEachOther) {
  KinHead(20);
  for (int p1 = 1; p1 <= 3; ++p1) {
    for (int p2 = 1; p2 <= 3; ++p2) {
      for (int p3 = 1; p3 <= 2; ++p3) {
        for (int p4 = 1; p4 <= 2; ++p4) {
          for (int p7 = 1; p7 <= 128; ++p7) {
            SCOPED_TRACE(::testing::Message()
                         << p1 << " " << p2 << " " << p3 << " " << p4 << " P7 " << p7);
            const KinWritten w = KinVariant(20, {p1, p2, p3, p4, 2, 2, p7});
            const std::vector<PictureLabel> labels = PictureLabels(w.main);
            const PictureLabel* c = nullptr;
            const PictureLabel* d = nullptr;
            for (const PictureLabel& l : labels) {
              if (l.text == "$C$") c = &l;
              if (l.text == "$D$") d = &l;
            }
            ASSERT_TRUE(c && d) << w.main;
            for (std::size_t i = 0; i < labels.size(); ++i) {
              for (std::size_t j = i + 1; j < labels.size(); ++j) {
                EXPECT_FALSE(LabelsOverprint(labels[i], labels[j]))
                    << labels[i].text << " " << labels[j].text;
              }
            }
            // Points 4 and 5 are C and D, in picture units after the variant.
            const double cx = PointX[4], cy = PointY[4], dx = PointX[5], dy = PointY[5];
            for (int k = 0; k <= 20; ++k) {
              const double x = cx + (dx - cx) * k / 20, y = cy + (dy - cy) * k / 20;
              const bool inside =
                  x > c->x + 0.5 && x < c->x + 4 && y > c->y + 0.5 && y < c->y + 4.5;
              ASSERT_FALSE(inside) << "C at " << c->x << "," << c->y;
            }
          }
        }
      }
    }
  }
}

// Where the 45° value stands over D's usual place and the bars close the
// others, D keeps a point clear of its support's legs and ground as the run
// writes it: once it was left wedged between the triangle and the hatching.
TEST_F(TwoDofTest, DClearOfItsSupportWhereCrowded) {
  KinHead(20);
  const KinWritten w = TabVariantAsRun(6, 20, {1, 1, 1, 1, 1, 2, 112});
  const std::vector<PictureLabel> labels = PictureLabels(w.main);
  const PictureLabel* d = nullptr;
  for (const PictureLabel& l : labels) {
    if (l.text == "$D$") d = &l;
  }
  ASSERT_TRUE(d != nullptr) << w.main;
  // Point 5 is D; its support's legs and ground, as the hinge box draws them.
  const double x = PointX[5], y = PointY[5];
  FreePlaceFinder support;
  support.Stroke(x - 0.64, y - 1.36, x - 4, y - 8.5);
  support.Stroke(x + 0.64, y - 1.36, x + 4, y - 8.5);
  support.Stroke(x - 8, y - 8.5, x + 8, y - 8.5);
  // A point clear of the strokes' middles: drawn some 0.8pt wide, they
  // leave the letter a hair's gap at least.
  const PlaceBox b = ShapeOfPutText("\\scriptsize \\Brown{$D$}").Moved(d->x, d->y).Bounds();
  TextShape grown;
  grown.glyphs.push_back({b.x0 - 1, b.y0 - 1, b.x1 + 1, b.y1 + 1});
  EXPECT_FALSE(support.CostParts(grown, 0, 0).Touched()) << d->x << "," << d->y;
}

// Every arrangement as a run writes it: no bar runs across O's or D's
// support (the bar up to D hanging beside O ran through O's ground).
TEST_F(TwoDofTest, SupportsClearOfTheBars) {
  KinHead(20);
  int faults = 0;
  for (int p1 = 1; p1 <= 3; ++p1)
    for (int p2 = 1; p2 <= 3; ++p2)
      for (int p3 = 1; p3 <= 2; ++p3)
        for (int p4 = 1; p4 <= 2; ++p4)
          for (int p7 = 1; p7 <= 128; ++p7) {
            const std::string fault = LineAcrossSupport(TabVariantAsRun(6, 20, {p1, p2, p3, p4, 2, 2, p7}).main);
            if (!fault.empty() && ++faults <= 10) {
              ADD_FAILURE() << "P = " << p1 << p2 << p3 << p4 << " P7 " << p7 << ": " << fault;
            }
          }
  EXPECT_EQ(faults, 0);
}

TEST_F(TwoDofTest, WholeSets) { ExpectEverySetSound(6, {20}); }

}  // namespace
