// The point-motion kit shared by the point problems of the "Кинематика" tab.
#include "problems/kinematics/point_motion.h"

#include <cmath>
#include <numbers>
#include <string>

#include "shell/error.h"
#include "shell/numeric.h"
#include "shell/state.h"
#include "shell/texout/writers.h"

PointLawState gPointLaw;

void ResetPointLawState() { gPointLaw = PointLawState{}; }

namespace {

// Below this a speed is taken as zero: the laws' speeds are of order 1..1000.
constexpr double kZeroSpeed = 1e-9;
// a_n comes from a^2 - a_tau^2, whose rounding alone leaves up to about
// 1e-8 a on a straight path: that must print as an infinite radius, not as a
// radius of 10^8. A real curve never has a_n this small against a.
constexpr double kStraightPath = 1e-6;

}  // namespace

void ComputePointMotion() {
  const double v = Hypot3(MotionVx, MotionVy, MotionVz);
  if (!(v >= kZeroSpeed)) {
    throw RunError("Скорость точки равна нулю: касательное ускорение не определено");
  }
  MotionSpeed = v;
  MotionAccel = Hypot3(MotionAx, MotionAy, MotionAz);
  MotionATau = (MotionAx * MotionVx + MotionAy * MotionVy + MotionAz * MotionVz) / v;
  MotionANorm = SqrtDiffSquares(MotionAccel, MotionATau);
  if (MotionANorm <= kStraightPath * MotionAccel) MotionANorm = 0;
  MotionRadius = MotionANorm == 0 ? -1 : v * v / MotionANorm;
}

int MinInt(int a, int b) { return a < b ? a : b; }

void ReduceFraction(int p, int q) {
  // 0/0 would halve for ever.
  if (p == 0 && q == 0) throw RunError("Дробь 0/0 в законе движения");
  int k = 2;
  for (;;) {
    while (p % k == 0 && q % k == 0) {
      p /= k;
      q /= k;
    }
    if (k > MinInt(p, q)) break;
    ++k;
  }
  FracNumText = std::to_string(p);
  FracDenText = std::to_string(q);
}

void FracCoefText(int p, int q, BoundedString<25>& text) {
  ReduceFraction(p, q);
  const std::string& n = FracNumText;
  const std::string& d = FracDenText;
  if (n == "1" && d != "1") text = "\\frac{1}{" + d + "}";
  if (n != "1" && d != "1") text = "\\frac{" + n + "}{" + d + "}";
  if (n != "1" && d == "1") text = n;
  if (p == q) text = " ";
}

void FracTimeText(int p, int q, BoundedString<25>& text) {
  ReduceFraction(p, q);
  const std::string& n = FracNumText;
  const std::string& d = FracDenText;
  if (n == "1" && d != "1") text = "t/" + d;
  if (n != "1" && d != "1") text = n + "t/" + d;
  if (n != "1" && d == "1") text = n + "t";
  if (p == q) text = "t";
}

void WriteLawBreak() { TexWrite("$ \\\\[2pt] $ y= "); }

void SetAngleInstant() {
  int k = VariantParam4;
  if (k == 3) k = 11;
  if (k == 9) k = 13;
  if (k == 6) k = 14;
  VariantParam4 = static_cast<byte>(k);
  MotionTime = k * std::numbers::pi / (6.0 * LawOmega);
  ReduceFraction(k, 6 * LawOmega);
  if (FracNumText == "1") FracNumText = " ";
  TimeText = FracNumText + "\\pi/" + FracDenText.str();
}
