// Section selection by buckling coefficients (problem 32): the shape factors
// against polygon sums, every variant's section against the allowed stress
// with φ read between two table rows, the force bounds, the table's end and
// the cap of 15 passes. φ comes from the table the statement prints.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "problems/mechmat/rolled_profiles.h"
#include "problems/mechmat/section_selection.h"
#include "tests/problems/mechmat/stability_test_support.h"

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kMu[5] = {0, 0.5, 0.7, 1, 2};

class SectionSelectionTest : public StateTest {};

struct Contour {
  std::vector<std::array<double, 2>> points;
};

Contour Rectangle(double x0, double y0, double w, double h) {
  return {{{x0, y0}, {x0 + w, y0}, {x0 + w, y0 + h}, {x0, y0 + h}}};
}

// A circle as a polygon of many sides: a sum over its edges, not the closed form.
Contour Circle(double cx, double cy, double d) {
  Contour c;
  constexpr int kSides = 4000;
  for (int i = 0; i < kSides; ++i) {
    const double t = 2 * kPi * i / kSides;
    c.points.push_back({cx + d / 2 * std::cos(t), cy + d / 2 * std::sin(t)});
  }
  return c;
}

// Area and the smaller central moment of inertia of outer contours less
// holes, by the shoelace sums over the edges.
SectionFactors PolygonFactors(const std::vector<Contour>& solid, const std::vector<Contour>& holes) {
  double a = 0, sx = 0, sy = 0, ixx = 0, iyy = 0;
  const auto add = [&](const Contour& c, double sign) {
    for (std::size_t i = 0; i < c.points.size(); ++i) {
      const auto [x1, y1] = c.points[i];
      const auto [x2, y2] = c.points[(i + 1) % c.points.size()];
      const double cross = (x1 * y2 - x2 * y1) * sign;
      a += cross / 2;
      sx += (x1 + x2) * cross / 6;
      sy += (y1 + y2) * cross / 6;
      ixx += (y1 * y1 + y1 * y2 + y2 * y2) * cross / 12;
      iyy += (x1 * x1 + x1 * x2 + x2 * x2) * cross / 12;
    }
  };
  for (const Contour& c : solid) add(c, 1);
  for (const Contour& c : holes) add(c, -1);
  const double xc = sx / a, yc = sy / a;
  return {a, std::min(ixx - a * yc * yc, iyy - a * xc * xc)};
}

SectionFactors DrawnFactors(int shape, double c, double d) {
  switch (shape) {
    case 1:
      return PolygonFactors({Circle(0, 0, 1)}, {Circle(0, 0, 1 - 2 * c)});
    case 2:
      return PolygonFactors({Rectangle(0, 0, 1, 1)}, {});
    case 3:
      return PolygonFactors({Circle(0, 0, 1)}, {});
    case 4:
      return PolygonFactors({Rectangle(0, 0, d, 1)}, {});
    case 5:
      return PolygonFactors({{{{0, 0}, {1, 0}, {0.5, std::sqrt(3.0) / 2}}}}, {});
    case 6:
      return PolygonFactors({Rectangle(0, 0, d, 1)}, {Rectangle(c, c, d - 2 * c, 1 - 2 * c)});
    default:
      return PolygonFactors({Rectangle(0, 0, d, d)}, {Circle(d / 2, d / 2, 1)});
  }
}

TEST_F(SectionSelectionTest, ShapeFactorsAreTheDrawnSections) {
  for (int shape = 1; shape <= 7; ++shape) {
    for (int wall = 1; wall <= 2; ++wall) {
      for (int side = 1; side <= 8; ++side) {
        const double c = wall / 10.0, d = 1 + side / 10.0;
        SCOPED_TRACE(std::to_string(shape) + " c " + std::to_string(c) + " d " + std::to_string(d));
        const SectionFactors expected = DrawnFactors(shape, c, d);
        const SectionFactors got = SectionFactorsOf(shape, c, d);
        EXPECT_NEAR(got.kA, expected.kA, 1e-5 * expected.kA);
        EXPECT_NEAR(got.kJ, expected.kJ, 1e-5 * expected.kJ);
      }
    }
  }
}

// The φ table as the statement prints it: the row of material m (named as
// its data line names it) holds φ at λ = 0, 10, ..., 200.
using PrintedPhi = std::array<std::vector<double>, 6>;

PrintedPhi PhiTableOfTheStatement(const std::string& head) {
  PrintedPhi phi;
  const std::size_t start = head.find("\\begin{tabular}");
  EXPECT_NE(start, std::string::npos) << head;
  std::size_t line = head.find('\n', start) + 1;
  for (int m = 0; m <= 5 && start != std::string::npos; ++m) {
    const std::string row = head.substr(line, head.find('\n', line) - line);
    line = head.find('\n', line) + 1;
    const std::vector<std::string> cells = AnswerCells(row.substr(0, row.find("\\\\")));
    EXPECT_EQ(cells.size(), 22u) << row;
    const std::string_view title = MaterialTitles[std::max(m, 1)];
    EXPECT_EQ(cells[0], m == 0 ? "$\\lambda$" : title.substr(0, title.find(','))) << row;
    for (std::size_t j = 1; j < cells.size(); ++j) {
      if (m == 0) EXPECT_EQ(NumberIn(cells[j]), 10.0 * (j - 1)) << row;
      // The key reads the stored table: the page must show it digit for digit.
      if (m > 0) EXPECT_EQ(NumberIn(cells[j]), PhiTable[m][static_cast<int>(j) - 1]) << row;
      phi[m].push_back(NumberIn(cells[j]));
    }
  }
  return phi;
}

// φ between the printed rows of 10·j and 10·j + 10.
double PhiBetweenRows(const PrintedPhi& phi, int m, double lambda) {
  const int j = static_cast<int>(lambda / 10);
  const double t = lambda / 10 - j;
  return (1 - t) * phi[m][j] + t * phi[m][j + 1];
}

TEST_F(SectionSelectionTest, EveryVariantCarriesItsForceAtTheAllowedStress) {
  const PrintedPhi phi = PhiTableOfTheStatement(MechHead(32).main);
  std::array<double, 9> steelLength{};  // by P6, the length of material 1
  SectionFactors factors[8][3][9] = {};  // by P1, P2, P6
  int low = 0, high = 0;
  ForEveryParamTuple({7, 2, 4, 10, 5, 8, 1}, [&](const ParamArray& p) -> std::string {
    const MechWritten v = MechVariant(32, {p[1], p[2], p[3], p[4], p[5], p[6]});
    const int m = p[5];
    const std::string title = "{\\small " + std::string(MaterialTitles[m]) + ", $l=";
    if (v.main.find(title) != 0) return "statement";
    const double l = NumberBetween(v.main, ", $l=", "$~м"), P = NumberBetween(v.main, "$P=", "$~кН");
    const std::vector<std::string> c = AnswerCells(v.ans);
    if (c.size() != 4) return "cells: " + v.ans;
    const double b = NumberIn(c[1]), lambda = NumberIn(c[2]), mu = NumberIn(c[3]);
    if (mu != kMu[p[3]]) return "mu";

    // Cast iron and Д16Т: half the length of the same rod of steel 3.
    if (m == 1) steelLength[p[6]] = l;
    const double steel = steelLength[p[6]];
    if (std::abs(l - (m == 3 || m == 5 ? steel / 2 : steel)) > 1e-9) return "length";

    if (P == 90) ++low;
    if (P == 990) ++high;
    if (P < 10 || P > 1000 || std::fmod(P, 10) != 0) return "force";

    SectionFactors& f = factors[p[1]][p[2]][p[6]];  // worked once per drawn section
    if (f.kA == 0) f = DrawnFactors(p[1], p[2] / 10.0, 1 + p[6] / 10.0);
    const double radius = std::sqrt(f.kJ / f.kA) * b;  // cm
    const double printed = 0.0006 / b;                  // b's last printed digit, relative
    if (std::abs(100 * mu * l / radius - lambda) > lambda * printed + 0.0006) return "lambda";
    if (lambda >= 200) return "slenderness past the table";
    const double stress = 1000 * P / (PhiBetweenRows(phi, m, lambda) * f.kA * b * b * 1e-4);
    const double allowed = AllowedStress[m] * 1e6;
    if (std::abs(stress / allowed - 1) > 0.00503 + 2 * printed) return "stress";
    return "";
  });
  // Forces clamped at both ends occur among the drawn variants.
  EXPECT_GT(low, 0);
  EXPECT_GT(high, 0);
}

TEST_F(SectionSelectionTest, ForceBounds) {
  struct Case {
    const char* what;
    MechParams p;
    double force;
  } const cases[] = {
      {"about 1.6 kN becomes 90", {5, 1, 1, 1, 4, 1}, 90},
      {"about 1005.4 kN, 1010 when rounded, becomes 990", {7, 1, 2, 1, 5, 8}, 990},
  };
  MechHead(32);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const MechWritten v = MechVariant(32, c.p);
    EXPECT_EQ(NumberBetween(v.main, "$P=", "$~кН"), c.force);
  }
}

TEST_F(SectionSelectionTest, PhiStopsAtTheLastRow) {
  struct Case {
    int m;
    double lambda, phi;
  } const cases[] = {
      {1, 55, (0.89 + 0.86) / 2}, {4, 195, 0.085}, {2, 200, 0.15},
      {2, 200.5, 0.15},           {5, 260, 0.08},  {3, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lambda);
    EXPECT_NEAR(PhiAt(c.m, c.lambda), c.phi, 1e-12);
  }
  // The drawn data never need more than 8 passes nor reach λ = 200.
  int passes = 0;
  double slenderness = 0;
  ForEveryParamTuple({7, 2, 4, 10, 5, 8, 1}, [&](const ParamArray& p) -> std::string {
    const CompressedRod r = SolveCompressedRod(p);
    passes = std::max(passes, r.choice.passes);
    slenderness = std::max(slenderness, r.choice.lambda);
    return "";
  });
  EXPECT_LE(passes, 8);
  EXPECT_LT(slenderness, 200);
}

// A trial coefficient far above the table on a rod so long that every pass
// reads the last row: φ halves its distance to 0.08 each pass and needs more
// than 15 passes to settle, so the 15th pass is answered.
TEST_F(SectionSelectionTest, FifteenthPassIsAnswered) {
  const SectionFactors square{1, 1.0 / 12};
  const double mu = 2, l = 40, P = 100;
  const SectionChoice s = SelectSection(5, square, mu, l, P, 8);
  EXPECT_EQ(s.passes, 15);
  EXPECT_GE(s.lambda, 200);
  // Pass n works with φ = 0.08 + 7.92/2^(n−1): b is the 15th pass's.
  const double phi15 = 0.08 + 7.92 / std::pow(2, 14);
  EXPECT_NEAR(s.b * s.b * AllowedStress[5] * phi15, 10 * P, 1e-9);
  EXPECT_NEAR(s.b, 100 * mu * l / (std::sqrt(square.kJ / square.kA) * s.lambda), 1e-9);
  EXPECT_GT(std::abs(phi15 - 0.08) / phi15, 0.005);
}

}  // namespace
