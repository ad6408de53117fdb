/*
 * Checks the routines that place, measure, scale and sort points held in global arrays numbered
 * from 1. A typical test stores points, calls one routine, and then reads back the arrays and
 * result globals such as DimScale, SegAngle or DistinctCount. Several routines overwrite their
 * input, so points are stored again before most new cases. The fitting routines also read
 * PictureWidth and PictureHeight, which must be set beforehand. Input without a usable result is
 * expected either to give a fixed fallback or to throw RunError.
 */
#include "figures/geometry.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "figures/figstate.h"
#include "figures/segdir.h"
#include "shell/error.h"
#include "tests/test_support.h"

namespace {

constexpr double kPi = std::numbers::pi;

class GeometryTest : public StateTest {
 protected:
  // Fills points from index 1 and leaves the higher ones as they were, so a shorter list does not
  // clear what an earlier call stored.
  void SetPoints(std::initializer_list<std::pair<double, double>> points) {
    int i = 1;
    for (const auto& [x, y] : points) PointX[i] = x, PointY[i] = y, ++i;
  }
  void ExpectPoint(int i, double x, double y) {
    // Adds the point number to a failure message, since the two checks below would otherwise not
    // tell which point was wrong.
    SCOPED_TRACE(testing::Message() << "point " << i);
    EXPECT_NEAR(PointX[i], x, 1e-9);
    EXPECT_NEAR(PointY[i], y, 1e-9);
  }
};

TEST_F(GeometryTest, PlacingPoints) {
  SetPoints({{0, 0}, {3, 4}});
  SetPointByDirectionCode(2, 5, 10);  // 90°: writes the point before 2
  ExpectPoint(1, 3, 14);
  ExpectPoint(2, 3, 4);
  // Point 3 has not been set in this test, so the result relies on it starting at (0, 0). Code 11
  // stands for 225°, and a length of 2 gives -√2 on both axes.
  SetPointByDirectionCode(3, 11, 2);  // 225°
  ExpectPoint(2, -std::sqrt(2.0), -std::sqrt(2.0));
  SetPoints({{0, 0}});
  SetPointPolar(3, 1, 10, kPi);
  ExpectPoint(3, -10, 0);
  SetPoints({{0, 0}, {5, 2}});
  EXPECT_EQ(MidX(1, 2), 2.5);
  EXPECT_EQ(MidY(1, 2), 1);
  // The target is also one of the two inputs, which must not disturb the result.
  SetMidpoint(1, 1, 2);
  ExpectPoint(1, 2.5, 1);
  ClearPoints(2);
  ExpectPoint(1, 0, 0);
  ExpectPoint(2, 0, 0);
  // The codes end at 16. Point 2 itself is valid, so the code alone causes the error; the next
  // line does the reverse with a valid code and point 0.
  EXPECT_THROW(SetPointByDirectionCode(2, 17, 1), RunError);
  EXPECT_THROW(SetPointByDirectionCode(0, 1, 1), RunError);
}

TEST_F(GeometryTest, DistancesRoundHalvesToEven) {
  const struct {
    double x;
    int rounded;
  } cases[] = {{5, 5}, {2.5, 2}, {3.5, 4}, {4.49, 4}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.x);
    SetPoints({{1, 1}, {1 + c.x, 1}});
    // Adding 1 and subtracting it again may lose the last bits of a value such as 4.49, hence a
    // comparison with a small tolerance.
    EXPECT_DOUBLE_EQ(Distance(1, 2), c.x);
    EXPECT_EQ(RoundedDistance(1, 2), c.rounded);
  }
}

// The radii belong to a and b in that order, and the side picks one of the two intersections. For
// 1 and 10 at distance 4 the circles do not meet: the foot is at (1 - 100 + 16) / 8 = -10.375, and
// the negative square under the root counts as 0.
TEST_F(GeometryTest, TriangleVertex) {
  const struct {
    const char* name;
    int side;
    double r1, r2;
    double x, y;
  } cases[] = {
      {"left of a->b", 1, 3, 5, 0, 3},
      {"right of a->b", -1, 3, 5, 0, -3},
      {"isosceles", 1, 5, 5, 2, std::sqrt(21.0)},
      {"no triangle: on the line", 1, 1, 10, -10.375, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetPoints({{0, 0}, {4, 0}});
    SetTriangleVertex(1, 2, 3, c.side, c.r1, c.r2);
    ExpectPoint(3, c.x, c.y);
  }
  // Coinciding base points give no direction to build on, and below a zero radius is refused as
  // well.
  SetPoints({{1, 1}, {1, 1}});
  EXPECT_THROW(SetTriangleVertex(1, 2, 3, 1, 3, 4), RunError);
  SetPoints({{0, 0}, {4, 0}});
  EXPECT_THROW(SetTriangleVertex(1, 2, 3, 1, 0, 4), RunError);
}

TEST_F(GeometryTest, PointOnCircle) {
  SetPoints({{0, 0}, {9, 9}});
  // Mode 1 fixes y and solves for x, mode 2 the reverse, and the sign picks the root: y 3 on
  // radius 5 gives x = -√(25 - 9) = -4.
  SetPointOnCircle(1, 2, -1, 1, 3, 5);
  ExpectPoint(2, -4, 3);
  SetPointOnCircle(1, 2, 1, 2, 3, 5);
  ExpectPoint(2, 3, 4);
  SetPointOnCircle(1, 2, 1, 2, 6, 5);  // off the circle: the root is 0
  ExpectPoint(2, 6, 0);
  // An unknown mode leaves the point alone, so (6, 0) from the previous call is still there.
  SetPointOnCircle(1, 2, 1, 3, 1, 5);  // no such mode
  ExpectPoint(2, 6, 0);
}

TEST_F(GeometryTest, ArrayExtremes) {
  SetPoints({{3, -1}, {-2, 7}, {5, 7}});
  EXPECT_EQ(ArrayMaximum(PointX, 3), 5);
  EXPECT_EQ(ArrayMinimum(PointX, 2), -2);
  // An empty range returns the value the search starts from, not an error.
  EXPECT_EQ(ArrayMaximum(PointX, 0), -10000000);
  EXPECT_EQ(ArrayMinimum(PointY, 0), 10000000);
}

TEST_F(GeometryTest, FitWithOneScale) {
  PictureWidth = 100, PictureHeight = 60;
  SetPoints({{0, 0}, {10, 0}, {10, 5}});
  PointX[4] = 77;  // outside 1..n: not moved
  // A second argument of 0 asks for a computed scale: the smaller of 100/10 = 10 and 60/5 = 12.
  FitPointsToPicture(3, 0);
  EXPECT_EQ(DimScale, 10);
  EXPECT_EQ(FigureSpanX, 10);
  EXPECT_EQ(FigureSpanY, 5);
  ExpectPoint(2, 100, 0);
  ExpectPoint(3, 100, 50);
  EXPECT_EQ(PointX[4], 77);

  // The scales are 100/2 = 50 and 60/5 = 12. The lowest coordinates move to 0 first, so x 4
  // becomes (4 - 2) · 12 = 24.
  SetPoints({{2, 1}, {4, 6}});  // tall: the height binds
  FitPointsToPicture(2, 0);
  EXPECT_EQ(DimScale, 12);
  ExpectPoint(1, 0, 0);
  ExpectPoint(2, 24, 60);

  SetPoints({{0, 0}, {50, 50}});  // a given scale, even when it overflows
  FitPointsToPicture(2, 3);
  EXPECT_EQ(DimScale, 3);
  ExpectPoint(2, 150, 150);
}

TEST_F(GeometryTest, FitToFillScalesEachAxis) {
  PictureWidth = 100, PictureHeight = 60;
  SetPoints({{-5, 1}, {5, 4}});
  FitPointsToPicture2(2);
  // DimScale reports the x scale, 100/10. The y axis gets its own, 60/3 = 20, which takes y 4 to
  // (4 - 1) · 20 = 60.
  EXPECT_EQ(DimScale, 10);
  ExpectPoint(1, 0, 0);
  ExpectPoint(2, 100, 60);
}

TEST_F(GeometryTest, FitWithIntegerScales) {
  PictureWidth = 100, PictureHeight = 60;
  SetPoints({{0, 0}, {40, 10}});
  FitPointsToPictureInt(2);
  EXPECT_EQ(ScaleX, 2);  // Round(2.5)
  EXPECT_EQ(ScaleY, 6);  // 2·Round(3)
  EXPECT_EQ(FitUnitScale, 2);
  // Here the spans are reported after scaling, 40 · 2 and 10 · 6, whereas FitPointsToPicture
  // reports them unscaled.
  EXPECT_EQ(FigureSpanX, 80);
  EXPECT_EQ(FigureSpanY, 60);

  SetPoints({{0, 0}, {10, 40}});  // x scale 10 becomes a multiple of y's 2 (Round(1.5))
  FitPointsToPictureInt(2);
  EXPECT_EQ(ScaleY, 2);
  EXPECT_EQ(ScaleX, 10);
  EXPECT_EQ(FitUnitScale, 2);
  // Rounding 1.5 up to 2 takes y to 80, beyond the picture height of 60: whole scales do not
  // guarantee a fit.
  ExpectPoint(2, 100, 80);
}

TEST_F(GeometryTest, DegenerateFitsTakeAHarmlessScaleOrStop) {
  PictureWidth = 100, PictureHeight = 60;
  const struct {
    const char* name;
    std::vector<std::pair<double, double>> points;
    // Lambdas without captures convert to this pointer type, which lets the two-argument fit share
    // the table with the others.
    void (*fit)(int);
    double dim_scale, scale_x, scale_y, unit;
  } cases[] = {
      {"one point, one scale",
       {{3, 4}, {3, 4}},
       [](int n) { FitPointsToPicture(n, 0); },
       1,
       0,
       0,
       0},
      {"flat y, one scale", {{0, 4}, {20, 4}}, [](int n) { FitPointsToPicture(n, 0); }, 5, 0, 0, 0},
      {"flat x, one scale", {{2, 0}, {2, 20}}, [](int n) { FitPointsToPicture(n, 0); }, 3, 0, 0, 0},
      {"one point, to fill", {{3, 4}, {3, 4}}, FitPointsToPicture2, 1, 0, 0, 0},
      {"flat x, to fill", {{2, 0}, {2, 20}}, FitPointsToPicture2, 0, 0, 0, 0},
      {"one point, integer", {{3, 4}, {3, 4}}, FitPointsToPictureInt, 0, 1, 1, 1},
      {"flat y, integer", {{0, 4}, {20, 4}}, FitPointsToPictureInt, 0, 5, 0, 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears the results of the previous case, so a leftover scale cannot satisfy the checks.
    DimScale = ScaleX = ScaleY = FitUnitScale = 0;
    int i = 1;
    for (const auto& [x, y] : c.points) PointX[i] = x, PointY[i] = y, ++i;
    c.fit(2);
    EXPECT_EQ(DimScale, c.dim_scale);
    EXPECT_EQ(ScaleX, c.scale_x);
    EXPECT_EQ(ScaleY, c.scale_y);
    EXPECT_EQ(FitUnitScale, c.unit);
    ExpectPoint(1, 0, 0);
    // Dividing by a zero span would leave an infinity or NaN in the points.
    EXPECT_TRUE(std::isfinite(PointX[2]) && std::isfinite(PointY[2]));
  }
  SetPoints({{0, 0}, {300, 10}});  // Round(100/300) = 0
  EXPECT_THROW(FitPointsToPictureInt(2), RunError);
  PictureHeight = 0;
  SetPoints({{0, 0}, {30, 10}});
  EXPECT_THROW(FitPointsToPicture(2, 0), RunError);
}

// A single distinct value is returned twice, so even these cases end with a count of 2.
TEST_F(GeometryTest, SortDistinctCoordinates) {
  const struct {
    const char* name;
    std::vector<double> values;
    std::vector<double> sorted;
  } cases[] = {
      {"duplicates once", {0, 5, 5, 12}, {0, 5, 12}},
      {"unsorted", {12, 0, 7, 5, 7, -3}, {-3, 0, 5, 7, 12}},
      {"single value", {4}, {4, 4}},
      {"all equal", {2, 2, 2}, {2, 2}},
      {"exact comparison", {1, 1 + 1e-12, 2}, {1, 1 + 1e-12, 2}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    for (std::size_t k = 0; k < c.values.size(); ++k)
      PointX[static_cast<long>(k + 1)] = c.values[k];
    SortDistinctCoordinates(static_cast<int>(c.values.size()), PointX, DistinctValues);
    // Must stop the test on a mismatch, because the loop below indexes the expected list by
    // DistinctCount.
    ASSERT_EQ(DistinctCount, static_cast<int>(c.sorted.size()));
    for (int k = 1; k <= DistinctCount; ++k) EXPECT_EQ(DistinctValues[k], c.sorted[k - 1]) << k;
  }
}

TEST_F(GeometryTest, SortDistinctFillsAllHundredPlacesInPlace) {
  // 101 is prime, so the products give each value from 1 to 100 once, out of order.
  for (int k = 1; k <= 100; ++k) PointY[k] = (k * 37) % 101;  // 100 distinct values
  SortDistinctCoordinates(100, PointY, PointY);
  EXPECT_EQ(DistinctCount, 100);
  for (int k = 1; k < 100; ++k) EXPECT_LT(PointY[k], PointY[k + 1]) << k;
}

// Angles run from -π/2 up to, but not including, 3π/2: below left is 5π/4 rather than -3π/4, while
// below right stays negative.
TEST_F(GeometryTest, SegmentDirectionInEveryQuadrant) {
  const struct {
    const char* name;
    double dx, dy;  // a - b
    double angle;
  } cases[] = {
      {"first quadrant", 3, 4, std::atan(4.0 / 3)},
      {"to the left", -2, 0, kPi},
      {"below left", -1, -1, 5 * kPi / 4},
      {"above left", -1, 1, 3 * kPi / 4},
      {"below right", 1, -1, -kPi / 4},
      {"to the right", 7, 0, 0},
      {"straight up", 0, 2, kPi / 2},
      {"straight down", 0, -2, -kPi / 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetPoints({{1 + c.dx, 2 + c.dy}, {1, 2}});
    SegmentDirection(1, 2);
    const double len = std::hypot(c.dx, c.dy);
    EXPECT_NEAR(SegLength, len, 1e-12);
    EXPECT_NEAR(SegDirX, c.dx / len, 1e-12);
    EXPECT_NEAR(SegDirY, c.dy / len, 1e-12);
    EXPECT_NEAR(SegAngle, c.angle, 1e-12);
  }
  // 9 lies outside the range of possible angles, so finding it afterwards shows that the failed
  // call left SegAngle untouched.
  SegAngle = 9;
  SetPoints({{1, 1}, {1, 1}});
  EXPECT_THROW(SegmentDirection(1, 2), RunError);
  EXPECT_EQ(SegAngle, 9);
}

TEST_F(GeometryTest, AngleTableHoldsTheSixteenDirections) {
  // The position is the direction code, so the order matters: code 5 is 90° and code 11 is 225°.
  // The steps are uneven because multiples of 30° and 45° are mixed.
  const int expected[] = {0, 30, 45, 60, 90, 120, 135, 150, 180, 210, 225, 240, 270, 300, 315, 330};
  for (int k = 1; k <= 16; ++k) EXPECT_EQ(AngleTable[k], expected[k - 1]) << k;
}

}  // namespace
