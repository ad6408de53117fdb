// Extremum: x*, y(x*) and y''(x*) against the written functions, kinds, modes.
#include "problems/analysis/extremum.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>
#include <string>

#include "tests/problems/analysis/analysis_test_support.h"

namespace {

/// The function of a case as the statement writes it.
double Y(const ExtremumCase& e, double x) {
  const double a = e.a, b = e.b, c = e.c;
  // Each formula is typed out here apart from the stored x, y and curve, so agreement means
  // something. They are antiderivatives of products with a visible root.
  switch (e.kind) {
    case 1:
      // y' = (x^2 - a)e^(x/b), so the positive extremum is at the square root of a.
      return b * (x * x - 2 * b * x + (2 * b * b - a)) * std::exp(x / b);
    case 2:
      // y' = 15(x - a)(sqrt(bx) + 1/x), which for x > 0 vanishes only at a.
      return 2 * x * (3 * x - 5 * a) * std::sqrt(b * x) + 15 * (x - a * std::log(x));
    case 3:
      // y' = 4(x - a)ln(bx) also changes sign at 1/b when that differs from a, so the interval
      // searched matters for this kind.
      return 2 * x * (x - 2 * a) * std::log(b * x) + 4 * a * x - x * x;
    case 4:
      return 3 * (a * a + c * c) * std::log(x * x + c * c) +
             x * (6 * a * a * b - 3 * x - 2 * b * x * x);
    case 5:
      return b * (a - x) * std::sin(2 * b * x) + (b * b + 0.5) * x * x - (2 * a * b * b + a) * x +
             std::pow(std::sin(b * x), 2);
    case 6:
      return std::sin(b * x) + b * (a - x) * std::cos(b * x) + b * b * c * (x - 2 * a) * x;
    case 7:
      return b * (x - a) * std::sin(2 * b * x) - std::pow(std::sin(b * x), 2) +
             x * ((b * b + 0.5) * x - (2 * a * b * b + a));
    case 8:
      return (2 * x * x - 3 * a * x + 2) * std::sqrt(x * x + 1) - 3 * a * std::asinh(x);
    case 9:
      return 4 * b * x * std::sqrt(x) * (3 * x - 5 * a) + 15 * x * (x - 2 * a);
    case 10:
      return b * x * x - 2 * a * b * x + b * std::log(x * x + b * b) - 2 * a * std::atan(x / b);
    case 11:
      return x * x - 2 * (a - 1) * x - 2 * (a + b) * std::log(x + b);
    case 12:
      return (b - a) * c * x + a * b * std::exp(-c * x) + std::exp(c * x);
    // With u = e^(cx), y' = (c/u)(u - a)(u + b), so x* = ln(a)/c.
    case 13:
      return (3 * b + 6 - 6 * x + 3 * x * x) * std::exp(x) - a * x * (x * x + 3 * b);
    case 14:
      return 3 * c * std::exp(x / c) * (a * a - 2 * c * c + 2 * c * x - x * x) -
             b * x * (x * x - 3 * a * a);
    case 15:
      return std::log(x) * (2 * a * x - 2 * a * b + b * std::log(x)) - 2 * a * (a + 1) * x;
    case 16:
      return a * std::sin(x) + (1 - a * x) * std::cos(x) + a * b * x * x - 2 * b * x;
    case 17:
      return x * (2 * std::sqrt(c * x) * (b * x + 2 * a) - 5 * a * b * x - 12 * a * a);
    case 18:
      // y' = 2x(tan(x)^2 - a^2) has a root in every period of the tangent; 0 < x < pi/2 keeps only
      // arctan(a).
      return 2 * x * std::tan(x) - (a * a + 1) * x * x - std::log(1 + std::pow(std::tan(x), 2));
    case 19:
      return a * x * std::log(x) * (1 + 2 * b * x) - (a + 1) * x - b * (a + 2) * x * x;
    case 20:
      return std::exp(x) * (std::exp(x) + 2 * x - (2 * a + 2)) - a * x * x;
    default:
      // Kinds 21 and 22 come here: quartics with leading term 3x^4 and the other coefficients
      // taken from the case.
      return e.k0 + e.k1 * x + e.k2 * x * x + e.k3 * x * x * x + 3 * x * x * x * x;
  }
}

TEST(Extremum, EveryKindAndTupleMatchesItsFunction) {
  // Covers 22 * 27 * 5 = 2970 tuples. The kind is passed directly, so P1 plays no part.
  for (int kind = 1; kind <= 22; ++kind)
    for (int p2 = 1; p2 <= 3; ++p2)
      for (int p3 = 1; p3 <= 3; ++p3)
        for (int p4 = 1; p4 <= 3; ++p4)
          for (int p5 = 1; p5 <= 5; ++p5) {
            SCOPED_TRACE(testing::Message()
                         << "kind " << kind << " P2..P5 " << p2 << p3 << p4 << p5);
            // ExtremumFromParams takes only the kind as an argument, so the other parameters have
            // to be in the globals before the call.
            VariantParam2 = p2, VariantParam3 = p3, VariantParam4 = p4, VariantParam5 = p5;
            const ExtremumCase e = ExtremumFromParams(kind);
            const double x = e.x, h = 1e-4 * std::max(1.0, x);
            ASSERT_GT(x, 0);
            const double slope = (Y(e, x + h) - Y(e, x - h)) / (2 * h);
            const double curve = (Y(e, x + h) - 2 * Y(e, x) + Y(e, x - h)) / (h * h);
            // Rounding in the difference quotient grows with the size of y, and its truncation
            // with the curvature, so the allowance for a zero slope grows with both.
            const double scale = 1 + std::fabs(e.curve) * x + std::fabs(e.y) * 1e-4;
            EXPECT_NEAR(slope, 0, 1e-6 * scale);
            EXPECT_NEAR(Y(e, x), e.y, 1e-9 * (1 + std::fabs(e.y)));
            EXPECT_NEAR(curve, e.curve, 1e-4 * (1 + std::fabs(e.curve)));
          }
}

// The fold of P1 + i: 23 gives kind 1, as before; from level 4 the sums 24
// and above go on cyclically instead of naming no kind.
TEST(Extremum, KindsRunCyclically) {
  // A sum above 22 loses 22: 20 + 10 = 30 gives 8. The sum 22 itself stays 22 and does not become
  // 0.
  const int cases[][3] = {{1, 1, 2},  {20, 2, 22}, {20, 3, 1},
                          {20, 4, 2}, {20, 10, 8}, {12, 10, 22}};
  for (const auto& c : cases) EXPECT_EQ(ExtremumKind(c[0], c[1]), c[2]) << c[0] << "+" << c[1];
}

class ExtremumTest : public AnalysisTest {};

// -Q(a)/2 = 22.5 for a = 1, b = 2, c = 2 goes to 22, so k0 = 22 + P2 = 23.
TEST_F(ExtremumTest, QuarticFreeTermRoundsHalvesToEven) {
  Head(11, 1);
  // P1 = 20 plus item number 1 gives kind 21. Here y' = 12(x - 1)(x^2 + 4x + 6), so x* = 1, y = 23
  // - 72 + 12 + 12 + 3 = -22 and y'' = 24 + 72 + 36 = 132.
  const Written w = Variant(11, {20, 1, 2, 1, 1});
  EXPECT_EQ(w.main, "$  y=23+(-72+(12+(12+3x)x)x)x$\\\\\n");
  EXPECT_EQ(w.ans, "1&  1.000&   -22.000&   132.000");
}

TEST_F(ExtremumTest, LevelFourWritesAFunctionForEverySum) {
  Head(11, 4);
  const Written w = Variant(11, {20});
  // The fourth item has the sum 24, which folds to kind 2, printed here with a = b = 2.
  EXPECT_NE(w.main.find("4) $  y=\n2x(3x-10)\\sqrt{2x}+15(x-2\\ln x)$\\\\\n"), std::string::npos)
      << w.main;
  // Four functions with three key cells each.
  EXPECT_EQ(Cells(w.ans).size(), 12u);
}

TEST_F(ExtremumTest, NamedModeAddsTheStudentColumn) {
  const std::string triple = " & $x_*$ & $y(x_*)$ & $y''(x_*)$ \n";
  const std::string open = "\\begin{tabular}{|l|l|l|l|l|l|l|l|}\\hline \n";
  EXPECT_EQ(Head(11, 1).ans, open + triple + " \\\\\\hline \n");
  NamedAssignmentsMode = true;
  AnswerTableOpen = false;  // as at the start of a run
  EXPECT_EQ(Head(11, 1).ans, open + triple + " & студент  &  \\\\\\hline \n");
}

// y' changes sign once on the interval the item states (x > 0 unless it
// prints its own), at x*: no other extremum goes unkeyed.
TEST_F(ExtremumTest, TheKeyedExtremumIsTheOnlyOneOnTheStatedInterval) {
  Head(11, 1);
  for (int kind = 1; kind <= 22; ++kind)
    for (int p2 = 1; p2 <= 3; ++p2)
      for (int p3 = 1; p3 <= 3; ++p3)
        for (int p4 = 1; p4 <= 3; ++p4)
          for (int p5 = 1; p5 <= 5; ++p5) {
            // The first item adds 1 to P1, so kind - 1 selects the wanted kind, and kind 1 needs
            // P1 = 0.
            const Written w = Variant(11, {kind - 1, p2, p3, p4, p5});
            SCOPED_TRACE(w.main);
            // Has to follow Variant, so that the case is built from the same P2..P5 as the printed
            // item.
            const ExtremumCase e = ExtremumFromParams(kind);
            ASSERT_EQ(e.kind, kind);
            double low = 0, high = 200;
            // The bounds come from the printed text, so an item that lost its interval would be
            // scanned over the whole range and could show extra roots.
            if (w.main.find("0<x<\\pi/2") != std::string::npos) high = std::numbers::pi / 2;
            if (w.main.find("x>1") != std::string::npos) low = 1;
            // The difference is left undivided because only its sign is used.
            auto slope = [&](double x) {
              const double h = 1e-6 * std::max(1.0, x);
              return Y(e, x + h) - Y(e, x - h);
            };
            std::vector<double> changes;
            const int steps = 4000;
            // Starts just inside the lower end, since several functions take a logarithm or divide
            // by x at 0.
            double previous = slope(low + (high - low) * 1e-6);
            for (int i = 1; i <= steps; ++i) {
              // Denser near the lower end, where most roots lie.
              const double t = double(i) / steps, x = low + (high - low) * t * t * (1 - 1e-6);
              const double now = slope(x);
              // The previous sign is kept over a skipped point.
              if (!std::isfinite(now)) continue;  // past the doubles' range
              if ((now > 0) != (previous > 0)) changes.push_back(x);
              previous = now;
            }
            ASSERT_EQ(changes.size(), 1u) << "x* " << e.x << ", last " << (changes.empty() ? 0 : changes.back());
            // A change is recorded at the grid point after the crossing, so the error can reach
            // one grid step. Near x = 54.6 on (0, 200) a step is about 0.05, against an allowance
            // of about 0.56.
            EXPECT_NEAR(changes.front(), e.x, 0.01 * (1 + e.x));
          }
}

}  // namespace
