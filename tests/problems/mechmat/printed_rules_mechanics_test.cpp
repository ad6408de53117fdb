// The sign rules the statements print, against mechanics worked out apart
// from each generator's formulas: the plate's stresses from Cauchy's
// traction on its drawn face, the principal axis from the rotated moment of
// inertia, the bar's twist from r x F of the drawn forces, the core's corners
// from the no-tension condition; and the frames of problem 21 whose crown
// hinge stands nearly in line with the supports are not drawn anew.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "problems/mechmat/composite_profiles.h"
#include "problems/mechmat/determinate_frame.h"
#include "problems/mechmat/prismatic_cantilever.h"
#include "problems/mechmat/section_core.h"
#include "problems/mechmat/triangular_plate_strains.h"
#include "problems/mechmat/variant_params.h"
#include "shell/state.h"
#include "tests/problems/mechmat/mechmat_test_support.h"

namespace {

class PrintedRulesMechanicsTest : public StateTest {};

void SetParams(const ParamArray& p) {
  VariantParam1 = static_cast<byte>(p[1]), VariantParam2 = static_cast<byte>(p[2]);
  VariantParam3 = static_cast<byte>(p[3]), VariantParam4 = static_cast<byte>(p[4]);
  VariantParam5 = static_cast<byte>(p[5]), VariantParam6 = static_cast<byte>(p[6]);
  VariantParam7 = p[7];
}

bool Near(double a, double b, double scale) { return std::fabs(a - b) <= 1e-9 * (1 + scale); }

// Problem 3 above level 1: the triangle B (0, 0), F (BF, 0), D (0, BD). On
// DF, with outward normal n, the traction S·n gives σ = t·n and τ = t·e with
// e the unit vector from F to D, as the statement says; S holds the key's
// σx, σy and τxy (τxy on the face of normal x along y).
TEST_F(PrintedRulesMechanicsTest, PlateStressesOnTheHypotenuseFollowThePrintedRule) {
  const int tuples = ForEveryParamTuple({4, 10, 10, 10, 10, 10, 10}, [](const ParamArray& p) {
    const TriangularPlate t = SolveTriangularPlate(p);
    const double f = t.legF, d = t.legD, len = std::hypot(f, d);
    const double nx = d / len, ny = f / len, ex = -f / len, ey = d / len;
    const double tx = t.sigmaX * nx + t.tauXY * ny, ty = t.tauXY * nx + t.sigmaY * ny;
    const double scale = std::fabs(t.sigmaX) + std::fabs(t.sigmaY) + std::fabs(t.tauXY);
    if (!Near(tx * nx + ty * ny, t.sigma, scale)) return std::string("sigma");
    if (!Near(tx * ex + ty * ey, t.tau, scale)) return std::string("tau");
    return std::string();
  });
  EXPECT_EQ(tuples, 4000000);
}

// Problem 6: the key's α_x, turned counter-clockwise from x, points the axis
// of J_max: the moment of inertia about that axis, Jx cos² + Jy sin² −
// Jxy sin 2α, is J_max and no direction a degree off reaches it.
TEST_F(PrintedRulesMechanicsTest, PrincipalAngleTurnsCounterClockwiseToTheLargestMoment) {
  const int tuples = ForEveryParamTuple({6, 6, 6, 15, 10, 9, 13}, [](const ParamArray& p) {
    SetParams(p);
    const std::array<RolledProfileChoice, 2> profiles = CompositeProfilesFromParams();
    const CompositeSection c =
        CompositeSectionOf({PropertiesOf(profiles[0]), PropertiesOf(profiles[1])});
    const auto about = [&c](double degrees) {
      const double a = degrees * std::numbers::pi / 180;
      return c.jxc * std::cos(a) * std::cos(a) + c.jyc * std::sin(a) * std::sin(a) -
             c.jxyc * std::sin(2 * a);
    };
    const double j = about(c.alphaX);
    if (!Near(j, c.jmax, c.jmax)) return "J(α) = " + std::to_string(j);
    if (about(c.alphaX + 1) > j || about(c.alphaX - 1) > j) return std::string("not a maximum");
    if (c.alphaX < -90 || c.alphaX > 90) return std::string("out of range");
    return std::string();
  });
  EXPECT_EQ(tuples, 6 * 6 * 6 * 15 * 10 * 9 * 13);
}

// Problem 22: each force as the figure draws it (a positive value along the
// bar toward the wall, up, or toward the front face), at its corner of the
// section at the end of its segment; the torque about the bar's axis is
// (r x F)_x in axes x to the free end, y up, z to the front, so the angle of
// the end, Σ T_i L_i / (G J_k), is positive counter-clockwise as seen from
// the free end, the printed rule.
TEST_F(PrintedRulesMechanicsTest, CantileverTwistIsCounterClockwiseFromTheFreeEnd) {
  int bars = 0, turned = 0;
  // Every force and section, the lengths and sizes at both ends and between.
  const auto check = [&](const ParamArray& p) {
    SetParams(p);
    const Cantilever bar = CantileverFromParams();
    const double b = bar.depth * 0.01, h = bar.height * 0.01;
    double torque[3];
    for (int i = 0; i < 3; ++i) {
      const CantileverForce& f = bar.force[i];
      const double v = f.value * 1000;
      const double fy = f.direction == 2 ? v : 0, fz = f.direction == 3 ? v : 0;
      const double y = f.corner <= 2 ? -h / 2 : h / 2;
      const double z = f.corner == 1 || f.corner == 4 ? b / 2 : -b / 2;
      torque[i] = y * fz - z * fy;
    }
    double angle = 0, carried = 0;
    for (int i = 2; i >= 0; --i) {
      carried += torque[i];
      angle += carried * bar.segment[i] * 0.01 / (8e10 * bar.jk);
    }
    ++bars;
    turned += angle != 0;
    if (!Near(angle, bar.twist, std::fabs(angle))) {
      ADD_FAILURE() << p[1] << " " << p[2] << " " << p[3] << " " << p[4] << " " << p[5] << " "
                    << p[6] << " " << p[7] << ": twist " << bar.twist << ", expected " << angle;
    }
  };
  for (int p1 = 1; p1 <= 12; ++p1)
    for (int p2 = 1; p2 <= 12; ++p2)
      for (int p3 = 1; p3 <= 12; ++p3)
        for (int p4 : {1, 7, 14, 20})
          for (int p5 : {1, 7, 14, 20})
            for (int p6 : {1, 7, 14, 20})
              for (int p7 : {1, 7, 14, 20}) check(MakeParamArray(p1, p2, p3, p4, p5, p6, p7));
  EXPECT_EQ(bars, 12 * 12 * 12 * 256);
  EXPECT_GT(turned, bars / 2);
}

// Problem 36: a force at a corner of the core leaves the whole section
// without tension, σ ∝ 1 + u x / i_y² + v y / i_x², and its neutral line
// touches one side of the rectangle; the corners go clockwise from the one
// on the positive x half-axis (x to the right, y up), as printed.
TEST_F(PrintedRulesMechanicsTest, CoreCornersLeaveNoTensionAndGoClockwise) {
  const int tuples = ForEveryParamTuple({2, 3, 4, 7, 4, 4, 5}, [](const ParamArray& p) {
    SetParams(p);
    const NotchedRectangle r = NotchedRectangleFromParams();
    const SectionCore k = ComputeSectionCore(r);
    const double xs[2] = {-r.b / 2.0, r.b / 2.0}, ys[2] = {-k.yc, r.h - k.yc};
    // The half-axis each corner lies on: +x, -y, -x, +y.
    const int sx[4] = {1, 0, -1, 0}, sy[4] = {0, -1, 0, 1};
    for (int i = 0; i < 4; ++i) {
      if (k.u[i] * sx[i] <= 0 && sx[i] != 0) return "corner " + std::to_string(i + 1) + " x";
      if (k.v[i] * sy[i] <= 0 && sy[i] != 0) return "corner " + std::to_string(i + 1) + " y";
      if ((sx[i] == 0 && k.u[i] != 0) || (sy[i] == 0 && k.v[i] != 0)) {
        return "corner " + std::to_string(i + 1) + " off its axis";
      }
      double least = 1e9;
      for (double x : xs)
        for (double y : ys) least = std::min(least, 1 + k.u[i] * x / k.iy2 + k.v[i] * y / k.ix2);
      if (std::fabs(least) > 1e-9) return "corner " + std::to_string(i + 1) + " tension";
    }
    return std::string();
  });
  EXPECT_EQ(tuples, 2 * 3 * 4 * 7 * 4 * 4 * 5);
}

// Problem 21: a frame whose lines from the crown hinge 2 to its supports A
// (node 8) and B (node 4) lie within 5.7 degrees of one line carries its
// loads through halves nearly in line; such a draw is rejected for a new
// set. Only the frames with B on its post and A at the far end come so near
// (3 to 5 degrees, B nearly on the line from 2 to A), and every one of them
// with hinge 2 within 0.71 m of the line A-B is rejected. Each geometry (P1..P4 and P7 div 10; the loads do not move the
// nodes) is drawn once; the angle is taken from the nodes by atan2.
TEST_F(PrintedRulesMechanicsTest, FramesWithTheCrownHingeInLineAreRejected) {
  int rejected = 0;
  for (int p1 = 1; p1 <= 3; ++p1)
    for (int p2 = 1; p2 <= 4; ++p2)
      for (int p3 = 1; p3 <= 5; ++p3)
        for (int p4 = 1; p4 <= 5; ++p4)
          for (int p7 : {1, 10, 20}) {
            SCOPED_TRACE(::testing::Message() << p1 << p2 << p3 << p4 << " " << p7);
            SetMechVariant({p1, p2, p3, p4, 10, 12, p7});
            const DeterminateFrame fr = DeterminateFrameFromParams();
            const double toA = std::atan2(fr.y[8] - fr.y[2], fr.x[8] - fr.x[2]);
            const double toB = std::atan2(fr.y[4] - fr.y[2], fr.x[4] - fr.x[2]);
            double turn = std::fabs(toA - toB) * 180 / std::numbers::pi;
            if (turn > 180) turn = 360 - turn;
            const double offLine = std::fabs((fr.x[2] - fr.x[8]) * (fr.y[4] - fr.y[8]) -
                                             (fr.y[2] - fr.y[8]) * (fr.x[4] - fr.x[8])) /
                                   std::hypot(fr.x[4] - fr.x[8], fr.y[4] - fr.y[8]);
            const bool reject = turn < 5.7 || turn > 180 - 5.7;
            rejected += reject;
            DrawRejected = false;
            MechVariant(21, {p1, p2, p3, p4, 10, 12, p7});
            EXPECT_EQ(DrawRejected, reject) << turn;
            if (reject) {
              EXPECT_TRUE(p1 == 2 && p2 == 4);
            }
            if (p1 == 2 && p2 == 4 && offLine < 0.71) {
              EXPECT_TRUE(reject) << offLine;
            }
          }
  EXPECT_GT(rejected, 0);
}

}  // namespace
