// The twelve parametrised laws of time of the space-trajectory and Euler-angle problems.
#include "problems/kinematics/time_laws.h"

#include <cmath>
#include <string>

#include "shell/error.h"

// Evaluates the law chosen by k at time t, giving its value and its first two derivatives from
// closed formulas, with no numerical differentiation. Each case first derives integer coefficients
// from p4 and p5; a, b and w are references into the result, so the caller receives the very
// numbers used. A change to one formula for f must be carried into d1 and d2 by hand. An unknown k
// throws.
TimeLaw EvaluateTimeLaw(int k, int p4, int p5, double t) {
  TimeLaw law;
  int& a = law.a;
  int& b = law.b;
  int& w = law.w;
  switch (k) {
    case 1: {
      a = w = p4 + 1, b = p5 + 1;
      const double u = 2 * w * t;
      law.f = a * std::sin(u) / (2 * w) + b * t;
      law.d1 = a * std::cos(u) + b;
      law.d2 = -2.0 * w * a * std::sin(u);
      break;
    }
    case 2: {
      a = p5 + 4, b = p4 + 1, w = p4;
      // For p4 = 2, p5 = 1, t = 1: a = 5, b = 3, w = 2 and g = 5, so f = 1, d1 = -0.4 and d2 =
      // 0.32.
      const double g = w * t + b;
      law.f = a / g;
      law.d1 = -a * w / (g * g);
      law.d2 = 2.0 * a * w * w / (g * g * g);
      break;
    }
    case 3: {
      a = p5 + 2, w = p4;
      // w keeps the exponent in tenths; dividing by 10.0 matters, as integer division would turn
      // 3/10 into 0.
      const double e = w / 10.0;
      law.f = a * std::pow(t + 1, e);
      law.d1 = a * e * std::pow(t + 1, e - 1);
      law.d2 = a * e * (e - 1) * std::pow(t + 1, e - 2);
      break;
    }
    case 4: {
      a = p5 + 11, w = p4 + 1;
      law.f = a * std::exp(t / w);
      law.d1 = law.f / w;
      law.d2 = law.f / (w * w);
      break;
    }
    case 5: {
      a = p5, w = 5 - p4;
      const double g = w * t + 2;
      law.f = a * std::log(g);
      law.d1 = a * w / g;
      law.d2 = -a * w * w / (g * g);
      break;
    }
    case 6: {
      a = p4, b = p5 + 1, w = 5 - p4;
      law.f = a * t * t + b * t + w;
      law.d1 = 2 * a * t + b;
      law.d2 = 2.0 * a;
      break;
    }
    case 7: {
      a = w = p4 + 1, b = p5 + 1;
      const double s = std::sin(2 * w * t);
      law.f = a * s * s / (2 * w) - b * t;
      // The chain rule gives 2a sin(2wt) cos(2wt), folded here into the double angle 4wt; case 8
      // does the same with the opposite sign.
      law.d1 = a * std::sin(4 * w * t) - b;
      law.d2 = 4.0 * w * a * std::cos(4 * w * t);
      break;
    }
    case 8: {
      a = p4 + 1, b = p5 + 2, w = 5 - p4;
      const double c = std::cos(2 * w * t);
      law.f = b * t + a * c * c / (2 * w);
      law.d1 = b - a * std::sin(4 * w * t);
      law.d2 = -4.0 * w * a * std::cos(4 * w * t);
      break;
    }
    case 9: {
      a = b = p5 + 1, w = 5 - p4;
      const double g = w * t + b, r = std::sqrt(g);
      law.f = a * r;
      law.d1 = a * w / (2 * r);
      law.d2 = -a * w * w / (4 * g * r);
      break;
    }
    case 10: {
      a = p4 + 1, b = p4 + 2;
      const double c = std::cos(t / a), sec2 = 1 / (c * c);
      law.f = b * std::tan(t / a);
      law.d1 = b * sec2 / a;
      law.d2 = 2.0 * b * std::tan(t / a) * sec2 / (a * a);
      break;
    }
    case 11: {
      // t stays below A (t <= 1 < A), so the root is real.
      a = p5 + 1, b = p4 + 1;
      const double g = a * a - t * t;
      law.f = b * std::asin(t / a);
      law.d1 = b / std::sqrt(g);
      law.d2 = b * t / (g * std::sqrt(g));
      break;
    }
    case 12: {
      b = p5 + 1;
      law.f = b * std::exp(t * t);
      // The derivatives reuse f, so it must be assigned first.
      law.d1 = 2 * t * law.f;
      law.d2 = (2 + 4 * t * t) * law.f;
      break;
    }
    default:
      throw RunError("Нет закона движения с номером " + std::to_string(k));
  }
  return law;
}
