// Plane triangle: the worked variant, every tuple of both kinds against the
// shoelace formula, Apollonius's medians and the lines through D, the printed
// text read back, and the two searches bounded.
#include "problems/algebra/triangle_heights_medians.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "shell/error.h"
#include "shell/state.h"
#include "shell/texout/channel.h"
#include "tests/problems/algebra/alggeom_test_support.h"

namespace {

/// Twice the signed area of the points (x, y) i, j, k: an integer for the vertices.
double Cross(const double* x, const double* y, int i, int j, int k) {
  return (x[j] - x[i]) * (y[k] - y[i]) - (x[k] - x[i]) * (y[j] - y[i]);
}

bool Near(double a, double b, double tolerance = 1e-9) {
  return std::fabs(a - b) <= tolerance * std::max(1.0, std::fabs(b));
}

/// The checks of one triangle by other formulas than the generator's; "" when they hold.
std::string CheckTriangle(const Triangle& t, bool kind11) {
  const double twice = Cross(t.x, t.y, 1, 2, 3);
  if (twice == 0 || !Near(t.s, std::fabs(twice) / 2)) return "area";
  double square[4];  // squared sides, exact integers
  for (int i = 1; i <= 3; ++i) {
    const int j = i % 3 + 1;
    square[i] = (t.x[j] - t.x[i]) * (t.x[j] - t.x[i]) + (t.y[j] - t.y[i]) * (t.y[j] - t.y[i]);
    if (!Near(t.side[i] * t.side[i], square[i])) return "side";
  }
  for (int i = 1; i <= 3; ++i) {
    const int j = i % 3 + 1, k = j % 3 + 1;
    // The side opposite vertex i is side j; the others meet at i (Apollonius).
    if (!Near(t.height[i] * std::sqrt(square[j]), std::fabs(twice))) return "height";
    if (!Near(4 * t.median[i] * t.median[i], 2 * square[i] + 2 * square[k] - square[j]))
      return "median";
  }
  if (!kind11) return "";
  const int h = t.h, m = h % 3 + 1, o = m % 3 + 1;
  const double dx = t.x[4] - t.x[h], dy = t.y[4] - t.y[h];
  // D lies on the height from h (at right angles to side m o) and on the median from m.
  if (!Near(dx * (t.x[o] - t.x[m]) + dy * (t.y[o] - t.y[m]), 0, 1e-9 * (1 + square[m])))
    return "D off the height";
  const double midX = (t.x[h] + t.x[o]) / 2, midY = (t.y[h] + t.y[o]) / 2;
  if (!Near((t.x[4] - t.x[m]) * (midY - t.y[m]) - (t.y[4] - t.y[m]) * (midX - t.x[m]), 0, 1e-8))
    return "D off the median";
  if (!Near(t.kh * t.x[h] + t.bh, t.y[h]) || !Near(t.km * t.x[m] + t.bm, t.y[m]))
    return "slope forms";
  if (!Near(t.sABD, std::fabs(Cross(t.x, t.y, 1, 2, 4)) / 2) ||
      !Near(t.sACD, std::fabs(Cross(t.x, t.y, 1, 3, 4)) / 2))
    return "areas with D";
  return "";
}

class TriangleTest : public AlgGeomTest {};

TEST_F(TriangleTest, WorkedVariant) {
  const AlgWritten w = Variant(14, {1, 1, 1, 1, 1, 1, 1});
  EXPECT_TEXT_EQ("\\vskip2mm \\ \\ \\ $A(0,-1)\n,$ $B(4,4)\n,$ $C(6,1)\n.$ ", w.main);
  EXPECT_EQ(w.ans, " 1&11.000& 6.403& 3.606& 6.325& 6.102& 3.479& 3.436& 6.103& 4.123& 4.031");
}

// B's abscissa is one more than the rounded middle of A's and C's, a half
// going to the even neighbour.
TEST(Triangle, MiddleAbscissaRoundsHalvesToEven) {
  struct Case {
    int p1, p3, p5, p7;
    double x1, x3, x2;
  } const cases[] = {
      {2, 1, 1, 1, 0, 7, 5},   // 3.5 -> 4
      {1, 3, 3, 1, -3, 6, 3},  // 1.5 -> 2
      {1, 3, 1, 2, -1, 7, 4},  // 3 exactly
      {2, 3, 3, 1, -3, 7, 3},  // 2
      {1, 3, 2, 2, -2, 7, 3},  // 2.5 -> 2
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x1 << " " << c.x3);
    const Triangle t = BuildTriangle(c.p1, 1, c.p3, c.p5, 1, c.p7);
    EXPECT_EQ(t.x[1], c.x1);
    EXPECT_EQ(t.x[3], c.x3);
    EXPECT_EQ(t.x[2], c.x2);
  }
}

// Every tuple of both kinds (P4 is not read): never degenerate, every answer
// by other formulas; kind 11's search starts at A for q3 = 1, 4, 5, at B for
// 2 and at C for 3, and passes over at most two vertices.
TEST(Triangle, EveryTupleOfBothKinds) {
  for (bool kind11 : {false, true}) {
    SCOPED_TRACE(kind11 ? "kind 11" : "kind 10");
    const int b12 = kind11 ? 20 : 8, b3 = kind11 ? 15 : 4, b567 = kind11 ? 3 : 2;
    int adjusted = 0, skipped[3] = {};
    for (int p1 = 1; p1 <= b12; ++p1)
      for (int p2 = 1; p2 <= b12; ++p2)
        for (int p3 = 1; p3 <= b3; ++p3)
          for (int p5 = 1; p5 <= b567; ++p5)
            for (int p6 = 1; p6 <= b567; ++p6)
              for (int p7 = 1; p7 <= b567; ++p7) {
                Triangle t = BuildTriangle(p1, p2, p3, p5, p6, p7);
                const int start = (p3 + 2) / 3 > 3 ? 1 : (p3 + 2) / 3;
                if (kind11) {
                  FindHeightMedianCross(t, start);
                  ++skipped[t.skipped];
                }
                std::string failure = CheckTriangle(t, kind11);
                if (kind11 && (start + t.skipped - 1) % 3 + 1 != t.h) failure = "start";
                if (!failure.empty()) {
                  ADD_FAILURE() << failure << " at " << p1 << " " << p2 << " " << p3 << " " << p5
                                << " " << p6 << " " << p7;
                  return;
                }
                adjusted += t.adjustments;
              }
    EXPECT_EQ(adjusted, 0);
    if (kind11) {
      // Only D on a side line passes a vertex over: no drawn side is
      // horizontal, no median vertical, no height parallel to its median.
      EXPECT_EQ(skipped[0], 155456);
      EXPECT_EQ(skipped[1], 2132);
      EXPECT_EQ(skipped[2], 4412);
    }
  }
}

// The printed vertices read back on a sample of both kinds: every cell is
// its value from the printed vertices, to the printed decimals.
TEST_F(TriangleTest, AnswerCellsFitThePrintedVertices) {
  for (int index : {14, 15}) {
    SCOPED_TRACE(index);
    Head(index);
    for (int p1 = 1; p1 <= 8; p1 += index == 14 ? 1 : 3)
      for (int p2 = 1; p2 <= 8; ++p2)
        for (int p3 = 1; p3 <= (index == 14 ? 4 : 15); ++p3)
          for (int p567 = 1; p567 <= 8; ++p567) {
            const VariantParams p{p1, p2, p3, 1, 1 + p567 % 2, 1 + p567 / 2 % 2, 1 + p567 / 4};
            TexFile.OpenMemory();
            AnswersFile.OpenMemory();
            const AlgWritten w = Variant(index, p);
            const std::vector<std::int64_t> v = IntegersIn(w.main.substr(w.main.find("$A(")));
            Triangle t;
            for (int i = 1; i <= 3; ++i) t.x[i] = v[2 * i - 2], t.y[i] = v[2 * i - 1];
            FitTriangle(t);
            std::vector<double> expected = {t.s};
            if (index == 14) {
              for (const double* values : {t.side, t.height, t.median})
                expected.insert(expected.end(), values + 1, values + 4);
            } else {
              const std::size_t at = w.main.find("$V_h=") + 5;
              FindHeightMedianCross(t, std::string("ABC").find(w.main[at]) + 1);
              ASSERT_EQ(t.skipped, 0) << w.main;  // the printed vertex is the one answered
              expected = {t.kh, t.bh, t.km, t.bm, t.x[4], t.y[4], t.sABD, t.sACD, t.s};
            }
            std::vector<double> cells;
            for (std::size_t at = w.ans.find('&'); at != std::string::npos;
                 at = w.ans.find('&', at + 1))
              cells.push_back(std::stod(w.ans.substr(at + 1)));
            ASSERT_EQ(cells.size(), expected.size()) << w.ans;
            for (std::size_t k = 0; k < cells.size(); ++k) {
              const double unit = index == 15 && k == 8 ? 0.005 : 0.0005;
              EXPECT_NEAR(cells[k], expected[k], unit + 1e-9) << w.main << w.ans;
            }
          }
  }
}

// No three integer points stay collinear while B moves right and C down
// (the doubled area changes by a quadratic in the step), so five adjustments
// are never used up; with fewer allowed, a degenerate triangle is a RunError.
TEST(Triangle, DegenerateTriangleIsMovedAFewTimesAtMost) {
  Triangle t;
  t.x[1] = 0, t.y[1] = 0, t.x[2] = 1, t.y[2] = 1, t.x[3] = 2, t.y[3] = 2;
  Triangle once = t;
  EXPECT_THROW(FitTriangle(once, 1), RunError);
  FitTriangle(t);
  EXPECT_EQ(t.adjustments, 2);  // (2, 1) and (2, 1) coincide, (3, 1) and (2, 0) do not
  EXPECT_EQ(t.s, 1);
}

// A height or median with no slope form, or a height parallel to its
// median, passes the vertex over as a D on a side line does.
TEST(Triangle, VertexWithoutSlopeFormsIsPassedOver) {
  struct Case {
    const char* why;
    double v[6];
  } const cases[] = {
      {"horizontal BC: the height from A is vertical", {-3, -3, -3, -2, -2, -2}},
      {"the median from B is vertical", {-3, -3, -2, -3, -1, -2}},
      {"the height from A is parallel to the median from B", {-3, -3, -3, -1, -2, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    Triangle t;
    for (int i = 1; i <= 3; ++i) t.x[i] = c.v[2 * i - 2], t.y[i] = c.v[2 * i - 1];
    FitTriangle(t);
    FindHeightMedianCross(t, 1);
    EXPECT_EQ(t.skipped, 1);
    EXPECT_EQ(t.h, 2);
    EXPECT_EQ(CheckTriangle(t, true), "");
  }
}

// A right angle at B and a horizontal side CA: the height from A and the one
// from C meet their medians on a side, the height from B has no slope. The
// variant is dropped and marked, the run goes on.
TEST_F(TriangleTest, NoVertexWithAHeightMeetingItsMedianIsARunError) {
  ExpectVariantDroppedAndMarked(15, [] {
    Triangle t;
    t.x[1] = -3, t.y[1] = -3, t.x[2] = -2, t.y[2] = -1, t.x[3] = 2, t.y[3] = -3;
    FitTriangle(t);
    FindHeightMedianCross(t, 1);
  });
}

}  // namespace
