// Independent checks of the tab's computations: equilibrium, compatibility,
// stress transformation and the models' operators, over whole parameter grids.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <regex>
#include <string>
#include <vector>

#include "problems/mechmat/beam_point_displacement.h"
#include "problems/mechmat/clamped_stepped_bar.h"
#include "problems/mechmat/indeterminate_shaft_torsion.h"
#include "problems/mechmat/plane_stress_element.h"
#include "problems/mechmat/rheological_models.h"
#include "problems/mechmat/stepped_bar.h"
#include "problems/mechmat/stepped_shaft_torsion.h"
#include "problems/mechmat/triangular_plate_strains.h"
#include "tests/problems/mechmat/mechmat_test_support.h"
#include "tests/problems/statics/centroid_check.h"

namespace {

// Calls f for every parameter set whose pk runs over values[k].
void ForEachParams(const std::vector<std::vector<int>>& values,
                   const std::function<void(const ParamArray&)>& f) {
  ParamArray p{};
  std::function<void(int)> walk = [&](int k) {
    if (k == 8) {
      f(p);
      return;
    }
    for (int v : values[k - 1]) {
      p[k] = v;
      walk(k + 1);
    }
  };
  walk(1);
}

std::string Trace(const ParamArray& p) {
  std::string s = "p =";
  for (int k = 1; k <= 7; ++k) s += " " + std::to_string(p[k]);
  return s;
}

const std::vector<int> kSpread{1, 3, 5, 6, 10};

TEST(SteppedBarCheck, ElongationsMatchTheIntegratedNormalForce) {
  ForEachParams(
      {kSpread, kSpread, kSpread, kSpread, kSpread, kSpread, {1, 10}}, [](const ParamArray& p) {
        const SteppedBar bar = SolveSteppedBar(p);
        // Compression at height y (m, from the bottom), summed from its definition.
        double bottomOf[5] = {0, 0, 0, 0, 0};
        for (int j = 1; j <= 3; ++j) bottomOf[j + 1] = bottomOf[j] + bar.length[j];
        auto weightPerMetre = [&](int j) { return bar.area[j] * 1e-4 * 78; };
        auto compression = [&](double y) {
          double n = 0;
          for (int j = 1; j <= 3; ++j) {
            const double lo = bottomOf[j], hi = bottomOf[j + 1];
            if (bar.support == 1) {
              if (y < hi) n -= bar.force[j];  // force at the segment's top, above y
              n += weightPerMetre(j) * std::max(0.0, hi - std::max(lo, y));
            } else {
              if (y > lo) n += bar.force[j];  // force at the segment's bottom, below y
              n -= weightPerMetre(j) * std::max(0.0, std::min(hi, y) - lo);
            }
          }
          return n;
        };
        double total = 0;
        for (int j = 1; j <= 3; ++j) {
          const int steps = 8;  // the force is linear within a segment: midpoints are exact
          const double h = bar.length[j] / static_cast<double>(steps);
          double delta = 0;
          for (int i = 0; i < steps; ++i) {
            const double y = bottomOf[j] + (i + 0.5) * h;
            delta += -compression(y) * 10 / bar.area[j] / 2e5 * 1000 * h;
          }
          SCOPED_TRACE(Trace(p) + " segment " + std::to_string(j));
          EXPECT_NEAR(bar.elongation[j], delta, 1e-9);
          total += delta;
        }
        EXPECT_NEAR(bar.total, total, 1e-9) << Trace(p);
      });
}

TEST(ClampedBarCheck, TheFarWallDoesNotMove) {
  ForEachParams({kSpread, kSpread, kSpread, {1}, kSpread, kSpread, kSpread},
                [](const ParamArray& p) {
                  const ClampedBar bar = SolveClampedBar(p);
                  EXPECT_NEAR(bar.shift[3], 0, 1e-12) << Trace(p);
                  // The left wall takes the normal force of segment 1.
                  EXPECT_NEAR(bar.shift[1],
                              bar.reaction * 10 / bar.area[1] / 2e5 * 1000 * bar.length[1], 1e-12)
                      << Trace(p);
                });
}

TEST(ClampedShaftCheck, TheTwistOfTheRightEndIsZero) {
  ForEachParams(
      {kSpread, kSpread, kSpread, kSpread, kSpread, kSpread, kSpread}, [](const ParamArray& p) {
        const ClampedShaft shaft = SolveClampedShaft(p);
        EXPECT_EQ(shaft.length[1] + shaft.length[2] + shaft.length[3] + shaft.length[4], 14);
        EXPECT_NEAR(shaft.angle[4], 0, 1e-14) << Trace(p);
      });
}

TEST(SteppedShaftCheck, TheFreeEndTurnsByTheSumOfEachMomentsTwist) {
  ForEachParams({{1, 2, 3, 10}, kSpread, kSpread, kSpread, {1, 2, 4}, {1, 2, 4}, {1, 2, 4}},
                [](const ParamArray& p) {
                  const SteppedShaft shaft = SolveSteppedShaft(p);
                  double end = 0;
                  for (int j = 1; j <= 3; ++j) {
                    for (int k = 1; k <= j; ++k) {
                      ASSERT_GT(shaft.polar[k], 0) << Trace(p);
                      end += shaft.moment[j] * 1000 * shaft.length[k] / (80e9 * shaft.polar[k]);
                    }
                  }
                  EXPECT_NEAR(shaft.angle[3], end, 1e-12) << Trace(p);
                });
}

TEST(PlaneElementCheck, PrincipalStressesAreTheEigenvaluesOfTheStressMatrix) {
  ForEachParams({{1, 2, 3, 4},
                 {1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
                 {1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
                 {1},
                 {1},
                 {1},
                 {1}},
                [](const ParamArray& p) {
                  const PlaneElement e = SolvePlaneElement(p);
                  SCOPED_TRACE(Trace(p));
                  // Trace and determinant of [[σx, τ], [τ, σy]].
                  EXPECT_EQ(e.sigma1 + e.sigma3, e.sigmaX + e.sigmaY);
                  EXPECT_EQ(e.sigma1 * e.sigma3, e.sigmaX * e.sigmaY - e.tauXY * e.tauXY);
                  EXPECT_GT(e.sigma1, e.sigma3);
                  EXPECT_EQ(2 * e.tauMax, e.sigma1 - e.sigma3);
                  EXPECT_EQ(2 * e.half, e.sigmaX - e.sigmaY);
                  EXPECT_NE(e.sigmaY, 0);
                });
}

TEST(TriangularPlateCheck, FoundStressesSatisfyTheHypotenuseEquilibrium) {
  const std::vector<int> stress{1, 3, 4, 5, 10};
  ForEachParams(
      {{1, 2, 3, 4}, stress, stress, stress, stress, stress, {1, 2, 3, 4, 5, 6, 7, 8}},
      [](const ParamArray& p) {
        const TriangularPlate t = SolveTriangularPlate(p);
        const double c = t.cosine, s = t.sine;
        SCOPED_TRACE(Trace(p));
        EXPECT_NEAR(t.sigma, t.sigmaX * s * s + t.sigmaY * c * c + 2 * t.tauXY * s * c, 1e-9);
        EXPECT_NEAR(t.tau, (t.sigmaY - t.sigmaX) * s * c + t.tauXY * (s * s - c * c), 1e-9);
        EXPECT_NEAR(t.sigmaMax + t.sigmaMin, t.sigmaX + t.sigmaY, 1e-9);
        EXPECT_NEAR(t.sigmaMax * t.sigmaMin, t.sigmaX * t.sigmaY - t.tauXY * t.tauXY, 1e-9);
      });
}

// The plate as a student measures it: the triangle's legs in the printed
// ratio BF : BD at a right angle, and every slanted arrow (σ and τ on DF)
// across or along the drawn hypotenuse, on its middle, for every pair of
// legs, sought stress and sign of the given ones.
class TriangularPlateFigure : public StateTest {};

TEST_F(TriangularPlateFigure, PictureIsTheTriangleOfThePrintedLegs) {
  static const std::regex kLegs(R"(\$BF= *([0-9.]+)\$~см, \$BD= *([0-9.]+)\$~см)");
  static const std::regex kVector(
      R"(\\put\(([-0-9.]+),([-0-9.]+)\)\{\\vector\((-?[0-9]+),(-?[0-9]+)\)\{([0-9.]+)\}\})");
  MechHead(3, 5);
  ForEachParams({{1, 2, 3, 4}, {1}, {1, 10}, {1, 10}, {1}, {1, 10}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
                [](const ParamArray& p) {
    SCOPED_TRACE(Trace(p));
    const std::string text =
        MechVariant(3, {p[1], p[2], p[3], p[4], p[5], p[6], p[7]}).main;
    std::smatch legs;
    ASSERT_TRUE(std::regex_search(text, legs, kLegs));
    const double printedF = std::stod(legs[1]), printedD = std::stod(legs[2]);
    // The plate: the one closed path of four points.
    std::vector<centroid_check::Pt2> plate;
    for (const auto& path : centroid_check::ReadPaths(text)) {
      if (path.size() == 4 && path[0].x == path[3].x && path[0].y == path[3].y) plate = path;
    }
    ASSERT_EQ(plate.size(), 4u);
    const centroid_check::Pt2 B = plate[0], D = plate[1], F = plate[2];
    const double bd = std::hypot(D.x - B.x, D.y - B.y), bf = std::hypot(F.x - B.x, F.y - B.y);
    EXPECT_NEAR(bf / bd, printedF / printedD, 1e-3);
    const double right = std::acos(((D.x - B.x) * (F.x - B.x) + (D.y - B.y) * (F.y - B.y)) / (bd * bf));
    EXPECT_NEAR(right * 180 / std::numbers::pi, 90, 1);
    const double face = std::atan2(D.y - F.y, D.x - F.x);
    const double mx = (D.x + F.x) / 2, my = (D.y + F.y) / 2;
    int slanted = 0;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), kVector);
         it != std::sregex_iterator(); ++it) {
      const double dx = std::stod((*it)[3]), dy = std::stod((*it)[4]);
      if (dx == 0 || dy == 0) continue;
      ++slanted;
      // The angle to the face, folded to 0..90°: 90 across it, 0 along it.
      double angle = std::fmod(std::abs(std::atan2(dy, dx) - face) * 180 / std::numbers::pi, 180);
      angle = std::min(angle, 180 - angle);
      EXPECT_TRUE(angle < 1 || angle > 89) << "arrow at " << angle << "° to DF";
      // Its line passes the face's middle (σ) or runs beside the face (τ).
      const double x = std::stod((*it)[1]), y = std::stod((*it)[2]);
      const double off = std::abs((mx - x) * dy - (my - y) * dx) / std::hypot(dx, dy);
      EXPECT_LT(off, 5) << "arrow's line " << off << " from DF's middle";
    }
    EXPECT_GE(slanted, 2);
  });
}

// The stepped shaft as a student measures it: the ticks of the lengths'
// dimension line stand at the segments' ends in the printed ratio
// l_1 : l_2 : l_3 (once they stood equal, whatever was printed), each l_k
// named between its ticks and each moment at its segment's end, in every
// layout over the length parameters' range.
class SteppedShaftFigure : public StateTest {};

TEST_F(SteppedShaftFigure, SegmentsDrawnAtThePrintedLengths) {
  static const std::regex kLength(R"(\$l_(\d)=([0-9.]+)\$)");
  static const std::regex kLabel(R"(\put\(([-0-9.]+),-12\)\{\\scriptsize [^{}]*\{\$l_(\d)\$\}\})");
  static const std::regex kMoment(R"(\put\(([-0-9.]+),22\)\{\\usebox\{\\momnt[pm]\}\})");
  MechHead(28);
  ForEachParams({{1, 2, 3}, kSpread, {1, 2, 10}, {1, 4, 10}, {1, 4}, {1}, {1, 4}}, [](const ParamArray& p) {
    SCOPED_TRACE(Trace(p));
    const std::string text = MechVariant(28, {p[1], p[2], p[3], p[4], p[5], p[6], p[7]}).main;
    double printed[4] = {};
    for (std::sregex_iterator it(text.begin(), text.end(), kLength), end; it != end; ++it) {
      printed[std::stoi((*it)[1])] = std::stod((*it)[2]);
    }
    std::vector<double> ticks;
    for (const auto& path : centroid_check::ReadPaths(text)) {
      if (path.size() == 2 && path[0].x == path[1].x && path[0].y == -15 && path[1].y == -13) {
        ticks.push_back(path[0].x);
      }
    }
    std::sort(ticks.begin(), ticks.end());
    ASSERT_EQ(ticks.size(), 4u);
    const double whole = printed[1] + printed[2] + printed[3];
    for (int k = 1; k <= 3; ++k) {
      EXPECT_NEAR((ticks[k] - ticks[k - 1]) / (ticks[3] - ticks[0]), printed[k] / whole, 1e-3) << k;
    }
    int labels = 0;
    for (std::sregex_iterator it(text.begin(), text.end(), kLabel), end; it != end; ++it, ++labels) {
      const int k = std::stoi((*it)[2]);
      const double x = std::stod((*it)[1]);
      EXPECT_TRUE(x > ticks[k - 1] && x + 6 < ticks[k]) << "l_" << k << " at " << x;
    }
    EXPECT_EQ(labels, 3);
    int k = 1;
    for (std::sregex_iterator it(text.begin(), text.end(), kMoment), end; it != end; ++it, ++k) {
      ASSERT_LE(k, 3);
      EXPECT_NEAR(std::stod((*it)[1]) + 2, ticks[k], 0.01) << "M_" << k;
    }
  });
}

TEST(BeamCheck, AnswerIsTheUnitLoadIntegralOfTheBendingMoment) {
  ForEachParams({{1, 2, 3}, {1, 2, 3, 4}, {1, 2}, {1, 2, 3}, {1, 2, 3}, {1}, {1, 2, 3, 4, 5, 6}},
                [](const ParamArray& p) {
                  const BeamDisplacement beam = SolveBeamDisplacement(p);
                  const double a = beam.a, span = beam.a + beam.b;
                  SCOPED_TRACE(Trace(p));
                  EXPECT_EQ(beam.reactionA + beam.reactionB, beam.force);
                  // Sagging moment of the loads (M clockwise positive) and of the unit load.
                  const double xM = std::vector<double>{0, 0, a, span}[beam.where];
                  auto bending = [&](double x) {
                    return beam.reactionA * x - (x > a ? beam.force * (x - a) : 0) +
                           (x > xM ? beam.moment : 0);
                  };
                  auto unit = [&](double x) {
                    if (beam.asked == 4) return beam.b / span * x - (x > a ? x - a : 0);
                    const double at = std::vector<double>{0, 0, span, a}[beam.asked];
                    return -x / span + (x > at ? 1.0 : 0.0);
                  };
                  const int steps = 6000;
                  const double h = span / steps;
                  double integral = 0;
                  for (int i = 0; i < steps; ++i)
                    integral += bending((i + 0.5) * h) * unit((i + 0.5) * h) * h;
                  EXPECT_NEAR(beam.Answer(), integral, 1e-3);
                });
}

// The operator σ/ε of a model for the time derivative taken as the number s.
double ModelImpedance(const RheologicalModel& m, double s) {
  auto series = [](double x, double y) { return x * y / (x + y); };
  const double e1 = m.e1, e2 = m.e2, n1 = m.eta1 * s, n2 = m.eta2 * s;
  switch (m.model) {
    case 1:
      return series(e1, n1) + series(e2, n2);
    case 2:
      return series(e1, n1) + e2;
    case 3:
      return series(e2, n1) + n2;
    case 4:
      return series(e2 + n1, n2);
    case 5:
      return series(series(e2, e1 + n1), n2);
    case 6:
      return series(e1, n1) + n2 + e2;
    case 7:
      return series(series(e1, n1) + e2, n2);
    case 8:
      return series(series(e1, n1) + n2, e2);
    case 9:
      return series(e1 + n1, e2) + n2;
    default:
      return series(e1 + n1, n2) + e2;
  }
}

TEST(RheologicalModelCheck, CoefficientsAreTheModelsOperator) {
  ForEachParams({{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {1, 2}, {1, 2}, {1, 2}, {1, 2}, {1}, {1}},
                [](const ParamArray& p) {
                  const RheologicalModel m = SolveRheologicalModel(p);
                  SCOPED_TRACE(Trace(p));
                  EXPECT_NE(m.e1, m.e2);
                  EXPECT_NE(m.eta1, m.eta2);
                  for (double s : {0.3, 1.7, 4.1}) {
                    const auto& c = m.coef;
                    const double stressSide = c[0] * s * s + c[1] * s + c[2];
                    const double strainSide = c[3] * s * s + c[4] * s + c[5];
                    EXPECT_NEAR(ModelImpedance(m, s) * stressSide, strainSide,
                                1e-9 * (1 + strainSide));
                  }
                });
}

// The two sides share no root s: a factor such as 2s + 2 left on both would
// make the equation one of a needlessly high order. The stress side's roots
// are real: each model's branches relax at real rates.
TEST(RheologicalModelCheck, SidesShareNoFactor) {
  ForEachParams({{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {1, 2}, {1, 2}, {1, 2}, {1, 2}, {1}, {1}},
                [](const ParamArray& p) {
                  const auto& c = SolveRheologicalModel(p).coef;
                  SCOPED_TRACE(Trace(p));
                  std::vector<double> roots;
                  if (c[0] == 0) {
                    roots = {-static_cast<double>(c[2]) / c[1]};
                  } else {
                    const double d = std::sqrt(c[1] * c[1] - 4.0 * c[0] * c[2]);
                    roots = {(-c[1] - d) / (2.0 * c[0]), (-c[1] + d) / (2.0 * c[0])};
                  }
                  for (double s : roots) {
                    const double strain = c[3] * s * s + c[4] * s + c[5];
                    const double scale = (std::abs(c[3]) + std::abs(c[4]) + std::abs(c[5])) * (1 + s * s);
                    EXPECT_GT(std::fabs(strain), 1e-9 * scale) << "common root " << s;
                  }
                });
}

}  // namespace
