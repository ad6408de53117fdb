// Degenerate inputs: each either takes a harmless fallback or stops the run
// before writing anything; no finite input puts "nan" or "inf" into a document.
#include <cctype>
#include <functional>
#include <random>
#include <string>

#include "figures/arcs.h"
#include "figures/bars.h"
#include "figures/geometry.h"
#include "figures/hatching.h"
#include "figures/primitives.h"
#include "figures/segdir.h"
#include "figures/vectors.h"
#include "shell/error.h"
#include "tests/test_support.h"

namespace {

class DegenerateTest : public StateTest {};

TEST_F(DegenerateTest, ZeroDirectionsAndCoincidentPointsStopBeforeWriting) {
  // Points 1 and 2 coincide, so an edge between them has no direction. The points carry over from
  // case to case, as only the text file is reopened.
  PointX[1] = PointX[2] = 4, PointY[1] = PointY[2] = 5;
  const struct {
    const char* name;
    std::function<void()> draw;
  } cases[] = {
      {"latex line (0,0)", [] { DrawLatexLine(0, 0, 1, 1, 5); }},
      {"thick latex line (0,0)", [] { DrawThickLatexLine(0, 0, 1, 1, 5); }},
      {"slope line (0,0)", [] { DrawSlopeLine(1, 1, 0, 0, 5); }},
      {"arrow line of no length", [] { DrawArrowLine(1, 1, 0, 0); }},
      {"force stroke of no length", [] { DrawRedForceStroke(1, 1, 0.5, 0); }},
      {"hinged rod end of no length", [] { DrawHingedRodEnd(2, 2, 2, 2); }},
      {"directed edge to itself", [] { DrawDirectedEdge(1, 2, 2); }},
      {"shifted edge to itself", [] { DrawDirectedEdge2(1, 2, 2, 3); }},
      {"curved edge to itself", [] { DrawCurvedEdge(1, 2, 50, 0.1); }},
      {"curved edge of radius 0",
       [] {
         // Moves point 3 away from point 1, so that the edge has a length and the zero radius is
         // the only thing left to stop it.
         PointX[3] = 9;
         DrawCurvedEdge(1, 3, 0, 0.1);
       }},
      {"hatching without a direction", [] { DrawHatching(3, 0, 0, 0, 0, 4, 8); }},
      {"dashes by a step of 0", [] { DrawDashedLineByStep(1, 3, 0); }},
      {"point index past the arrays", [] { DrawBarBetweenHinges(1, 101); }},
      {"segment direction of one point", [] { SegmentDirection(1, 2); }},
      {"an arc of a thousand turns", [] { DrawArc(1, 0, 0, 0, 1e9, 10); }},
      {"dashes past counting",
       [] {
         // At a step of 1 this distance would need about 1e12 dashes, more than a 32-bit counter
         // can hold.
         PointX[3] = 1e12;
         DrawDashedLineByStep(1, 3, 1);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TexFile.OpenMemory();
    EXPECT_THROW(c.draw(), RunError);
    // The check has to come before the first write: a routine that throws after setting a line
    // width or a colour would leave text here and fail.
    EXPECT_EQ(Main(), "");
  }
}

TEST_F(DegenerateTest, HarmlessFallbacks) {
  // A chord of 10 along the x axis. For the curved edge of radius 2, half the chord is 5, so the
  // centre becomes (5,0), the curve starts at 5 + 2 = 7, and its next point is 0.14 higher.
  PointX[1] = 0, PointY[1] = 0, PointX[2] = 10, PointY[2] = 0;
  const struct {
    const char* name;
    std::function<void()> draw;
    const char* main;
  } cases[] = {
      {"hatching of no strokes needs no direction", [] { DrawHatching(0, 0, 0, 0, 0, 4, 8); }, ""},
      {"arc of radius 0 stays at the centre", [] { DrawArc(0, 1, 1, 0, 0.2, 0); },
       "\\mt{1}{1}\\pp{1}{1}\\pp{1}{1}\\pp{1}{1}"},
      // A radius below half the chord: the centre is the midpoint, the sines
      // are clamped, and the half circle is drawn.
      {"curved edge of too small a radius", [] { DrawCurvedEdge(1, 2, 2, 0); },
       "\\special{em:linewidth0.4pt}%\n\\mt{7}{0}\\pp{7}{0.14}"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TexFile.OpenMemory();
    c.draw();
    // Only as much text as the case gives is compared, so the many further points of the half
    // circle need not be spelled out.
    EXPECT_EQ(Main().substr(0, std::string(c.main).size()), c.main);
  }
}

// Takes a copy and lowers its case, so that spellings such as "NaN" and "-INF" are found too. It
// is a plain substring search: a label or command used in the routines below must not contain
// "nan" or "inf" itself.
bool HasNonFinite(std::string text) {
  // The cast to unsigned char is needed because std::tolower is undefined for negative values,
  // which a plain char can hold for bytes above 127.
  for (char& ch : text) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  return text.find("nan") != std::string::npos || text.find("inf") != std::string::npos;
}

TEST_F(DegenerateTest, FiniteInputsNeverWriteNanOrInf) {
  // The fixed seed repeats the same random stream on each run, so a failing round comes back in
  // the same build. Another compiler or library may deal the values differently, since the
  // distributions and the order of evaluating arguments are not fixed by the standard.
  std::mt19937 rng(20240611);
  // Mostly ordinary values, some zeros and equal values to reach the edges.
  auto real = [&rng](double span) {
    // One draw in ten gives exactly 0 and one in ten exactly 1, the rest are spread over the span.
    // The 1 ignores the span, so real(0.02) can return it too.
    switch (std::uniform_int_distribution<int>(0, 9)(rng)) {
      case 0:
        return 0.0;
      case 1:
        return 1.0;
      default:
        return std::uniform_real_distribution<double>(-span, span)(rng);
    }
  };
  // Both bounds are included. It shares the generator with the lambda above, so adding a draw
  // anywhere changes all the values that follow.
  auto small = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  // The routines run in this order in every round, and globals set by one, such as ArrowHeadLength
  // or HingeGap, stay set for those after it. They hold the generators by reference and so must
  // not outlive this test.
  const std::function<void()> routines[] = {
      [&] { DrawLine(real(1e4), real(1e4), real(1e4), real(1e4)); },
      [&] {
        SetLineWidth(static_cast<byte>(small(0, 255)));
        SetLineWidthAns(static_cast<byte>(small(0, 255)));
      },
      [&] { PutLabel("$A$", real(100), real(100)); },
      [&] {
        DrawCircle(real(100), real(100), real(20));
        DrawDisk(real(100), real(100), real(20));
      },
      [&] {
        PutNumber(real(10), real(10), real(0.02));
        PutBareNumber(0, 0, real(0.02));
      },
      [&] {
        PutNumberAnsOpt(0, 0, real(100));
        PutNumberOrZeroAns(0, 0, real(1));
        PutIntNumber(0, 0, real(1e5));
      },
      [&] { DrawVector(small(-4, 4), small(-4, 4), real(100), real(100), real(50)); },
      [&] {
        // Slope terms from -4 to 4 are the range LaTeX's \vector accepts. Both come out 0, which
        // is no direction at all, about once in 81 draws.
        DrawForceArrow(small(-4, 4), small(-4, 4), "$F$", real(1), real(100), real(100), real(50),
                       2, 2);
      },
      [&] { DrawLatexLine(small(-6, 6), small(-6, 6), real(100), real(100), real(50)); },
      [&] { DrawSlopeLine(real(100), real(100), real(10), real(10), real(50)); },
      [&] { DrawPolarLine(real(100), real(100), real(10), real(50)); },
      [&] {
        // The head length may be zero, negative or longer than the arrow itself.
        ArrowHeadLength = real(5);
        DrawArrowLine(real(100), real(100), real(50), real(50));
      },
      [&] { DrawLineTrimmed(real(100), real(100), real(100), real(100), real(5)); },
      [&] { DrawLineFromOffset(real(100), real(100), real(100), real(100)); },
      [&] { DrawHingedRodEnd(real(100), real(100), real(100), real(100)); },
      [&] { DrawMemberByJointKinds(small(1, 5), small(1, 5)); },
      [&] {
        ArrowSize = static_cast<byte>(small(0, 9));
        DrawArc(static_cast<byte>(small(0, 1)), real(50), real(50), real(7), real(7), real(40));
      },
      [&] { DrawAngleArc(1, "\\alpha", 1, real(50), real(50), real(4), real(4), real(20), -1); },
      [&] { DrawArcMarkAtPoint(small(1, 5), 1, "\\beta", real(4), real(20), 0, 0); },
      [&] { DrawDirectedEdge(small(1, 5), small(1, 5), static_cast<byte>(small(0, 9))); },
      [&] { DrawDirectedEdge2(small(1, 5), small(1, 5), 3, small(-5, 5)); },
      [&] {
        // The two ends are drawn independently from five points, so one call in five asks for an
        // edge from a point to itself. The radius covers the whole range of a byte, 0 included.
        DrawCurvedEdge(small(1, 5), small(1, 5), static_cast<byte>(small(0, 255)), real(0.5));
      },
      [&] { DrawDashedRay(small(0, 255), real(100), real(100), real(7), real(100), real(1)); },
      [&] { DrawDashedLine(small(0, 30), real(100), real(100), real(100), real(100)); },
      [&] { DrawDashedLineByStep(small(1, 5), small(1, 5), static_cast<byte>(small(0, 6))); },
      [&] {
        HatchSlopeFlag = static_cast<byte>(small(0, 1));
        DrawHatching(small(0, 20), real(50), real(50), real(2), real(2), real(6), real(40));
      },
      [&] {
        PutHatchLR(small(-1, 1), real(50), real(50), real(60));
        PutHatchUpDown(real(50), real(50), real(60));
      },
      [&] { DrawGroundStrokes(small(1, 5), real(10), real(7)); },
      [&] {
        SegmentDirection(small(1, 5), small(1, 5));
        // SegmentDirection leaves its result in globals, and only written text is searched, so the
        // results are printed to bring a bad value into view. When the two indices are equal the
        // call throws and this line is skipped.
        PutNumber(SegDirX, SegDirY, SegAngle);
      },
      [&] {
        PutItalicNumber(0, 0, real(0.02));
        PutSmallNumber(0, 0, real(0.02));
        PutFootnoteNumber(0, 0, real(100));
      },
      [&] {
        PutMathNumber("x=", 0, 0, real(0.02));
        PutIntNumberRight(0, 0, real(1e4));
        PutNonZeroNumberLn(0, 0, real(1));
      },
      [&] {
        PutBlackNumberAns(0, 0, real(0.02));
        PutAbsNumberAns(0, 0, real(0.02));
        PutNumberAns(0, 0, real(0.02));
      },
      [&] {
        PutText("t", real(100), real(100));
        PutMath("m", real(1), real(1));
        PutBlueLabel("b", real(1), real(1));
        PutScriptText("s", real(1), real(1));
      },
      [&] {
        PutBox("hing", real(100), real(100));
        PutBoxAns("hing", real(1), real(1));
        PutFixedHingeAtPoint(small(1, 5));
        PutRodEndLeft(real(9), real(9));
      },
      [&] {
        DrawSmallDot(real(100), real(100));
        DrawDotAtPointAns(small(1, 5));
        DrawRingAtPoint(small(1, 5));
        DrawDoubleCircleAtPoint(small(1, 5), 8, 3);
      },
      [&] {
        DrawRedVectorLabeledAns(small(-4, 4), small(-4, 4), "{x}", real(100), real(100), real(50),
                                1, 1);
      },
      [&] {
        DrawLabeledLineA('1', real(100), real(100));
        DrawLabeledLineB('2', real(100), real(100));
      },
      [&] {
        DrawLineAns(real(1e4), real(1e4), real(1e4), real(1e4));
        DrawSegmentAns(small(1, 5), small(1, 5));
      },
      [&] {
        DrawArcWithText(static_cast<byte>(small(0, 1)), "t", static_cast<byte>(small(0, 3)),
                        real(50), real(50), real(7), real(7), real(40));
      },
      [&] {
        HingeGap = real(5);
        DrawBarChain3(small(1, 5), small(1, 5), small(1, 5));
        DrawTwoBarsFrom(small(1, 5), small(1, 5), small(1, 5));
      },
      [&] {
        DrawLineTrimmedAns(real(100), real(100), real(100), real(100), real(5));
        DrawBarBetweenHingesAns(small(1, 5), small(1, 5));
      },
      [&] {
        SetPointPolar(6, small(1, 5), real(50), real(7));
        SetPointByDirectionCode(small(2, 6), small(1, 16), real(50));
        SetMidpoint(7, small(1, 5), small(1, 5));
        // Points 6 and 7 were just computed from others; drawing the line puts their coordinates
        // into the text, where a bad one can be found.
        DrawLineBetweenPoints(6, 7);
      },
      [&] {
        // The count runs from 0, nothing to sort, to 8, the number of points refilled each round.
        // The values are then printed as a position, again to make them searchable.
        SortDistinctCoordinates(small(0, 8), PointX, DistinctValues);
        PutNumber(DistinctValues[1], DistinctValues[2], MidX(small(1, 5), small(1, 5)));
      },
      [&] { DefineHatchBox(small(0, 60), small(-1, 1), "hb", real(10), real(10)); },
      [&] {
        // The expression small(0, 1) * 2 - 1 gives -1 or 1, never 0. The new vertex goes to points
        // 6 to 8, apart from the two it is built on.
        SetTriangleVertex(small(1, 5), small(1, 5), small(6, 8), small(0, 1) * 2 - 1, real(50),
                          real(50));
        DrawLineBetweenPoints(1, small(6, 8));
      },
      [&] {
        SetPointOnCircle(small(1, 5), small(6, 8), 1, small(1, 2), real(50), real(50));
        DrawJoint(small(6, 8));
      },
      [&] {
        // The picture may have no width or height here, while the two fitting routines after this
        // one start from 1. The size must be set before the call that fits the points to it.
        PictureWidth = small(0, 120), PictureHeight = small(0, 80);
        // The second argument is exactly 0 in more than half of the draws, as the first factor is
        // 0 or 1.
        FitPointsToPicture(small(0, 8), small(0, 1) * real(5));
        DrawLineBetweenPoints(1, 2);
      },
      [&] {
        PictureWidth = small(1, 120), PictureHeight = small(1, 80);
        FitPointsToPicture2(small(0, 8));
        DrawLineBetweenPoints(1, 2);
      },
      [&] {
        PictureWidth = small(1, 120), PictureHeight = small(1, 80);
        FitPointsToPictureInt(small(1, 8));
        DrawLineBetweenPoints(1, 2);
      },
  };
  // Points and joint kinds are dealt afresh in each round, so what the routines do to points 1 to
  // 8 lasts for one round at most.
  for (int round = 0; round < 3000; ++round) {
    for (int i = 1; i <= 8; ++i) {
      // A coordinate is 0 about a third of the time: a quarter from this test and a tenth of the
      // remaining draws from real, 0.25 + 0.075 = 0.325. This makes vertical, horizontal and
      // coincident points common enough to be met.
      PointX[i] = small(0, 3) == 0 ? 0 : real(100);
      PointY[i] = small(0, 3) == 0 ? 0 : real(100);
      JointKind[i] = static_cast<byte>(small(0, 3));
    }
    for (const auto& routine : routines) {
      // Both files start empty for each routine, so the text printed on a failure comes from the
      // one routine that wrote it.
      TexFile.OpenMemory();
      AnswersFile.OpenMemory();
      // RunError alone is accepted; an exception of another type leaves the loop and fails the
      // test.
      try {
        routine();
      } catch (const RunError&) {
        // Stopping the run is a fine answer to a degenerate input.
      }
      // This runs after a stopped routine too, so anything it wrote before throwing is judged as
      // well.
      if (HasNonFinite(Main() + Ans())) {
        // FAIL returns from the test at once, so the log holds the first bad text and its round
        // only.
        FAIL() << "round " << round << ":\n" << Main() << Ans();
      }
    }
  }
}

}  // namespace
