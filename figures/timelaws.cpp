#include "figures/timelaws.h"

#include <cmath>
#include <numbers>
#include <string>

#include "shell/error.h"

namespace {

constexpr double kPi = std::numbers::pi;

double CheckedSqrt(double x, int k) {
  if (x < 0) throw RunError("Закон движения " + std::to_string(k) + ": корень из отрицательного числа");
  return std::sqrt(x);
}

double CheckedLog(double x, int k) {
  if (!(x > 0)) throw RunError("Закон движения " + std::to_string(k) + ": логарифм неположительного числа");
  return std::log(x);
}

// Integrals of the law's building blocks from 0 to t: the polynomial
// a s^2 + b s + c, cos(pi s / T), sin(pi s / T) and e^(s / T).
double Poly(double t, double a, double b, double c) { return a * t * t * t / 3 + b * t * t / 2 + c * t; }
double CosPart(double t, double T) { return T * std::sin(kPi * t / T) / kPi; }
double SinPart(double t, double T) { return T * (1 - std::cos(kPi * t / T)) / kPi; }
double ExpPart(double t, double T) { return T * (std::exp(t / T) - 1); }

}  // namespace

void MotionLawText(std::uint8_t k, char c, std::string& s) {
  const std::string x(1, c);
  switch (k) {
    case 1: s = "0.2\\exp(" + x + "/5)$+$1"; break;
    case 2: s = "0.1\\exp(" + x + "/6)$+$3" + x; break;
    case 3: s = "0.3\\exp(" + x + "/2)+" + x + "^2"; break;
    case 4: s = "3\\cos(\\pi " + x + "/2)$+$4" + x; break;
    case 5: s = "4\\cos(\\pi " + x + "/3)$+$3" + x; break;
    case 6: s = "2\\cos(\\pi " + x + "/4)$+$3" + x + "^2"; break;
    case 7: s = "2\\sin(\\pi " + x + "/3)$+$9"; break;
    case 8: s = "3\\sin(\\pi " + x + "/4)$+$" + x + "^2"; break;
    case 9: s = "4\\sin(\\pi " + x + "/2)$+$5" + x; break;
    case 10: s = "2\\cos(\\pi " + x + "/5)$+$4"; break;
    case 11: s = "2\\cos^2(\\pi " + x + "/6)"; break;
    case 12: s = "\\sqrt{2" + x + "+1}"; break;
    case 13: s = x + "\\exp(" + x + "/4)"; break;
    case 14: s = x + "\\sqrt{" + x + "^2+1}"; break;
    case 15: s = "10\\sin^2(\\pi " + x + "/6)"; break;
    case 16: s = "10/(1+2" + x + ")"; break;
    case 17: s = "8" + x + "/(2+3" + x + ")"; break;
    case 18: s = "8" + x + "^2/(1+5" + x + ")"; break;
    case 19: s = "7e^{2" + x + "}/(1+e^{2" + x + "})"; break;
    case 20: s = "9" + x + "^2/(2+" + x + "^3)"; break;
    default: break;
  }
}

double MotionLawValue(std::uint8_t k, double t) {
  switch (k) {
    case 1: return Poly(t, 0, 0, 1) + 0.2 * ExpPart(t, 5);
    case 2: return Poly(t, 0, 3, 0) + 0.1 * ExpPart(t, 6);
    case 3: return Poly(t, 1, 0, 0) + 0.3 * ExpPart(t, 2);
    case 4: return Poly(t, 0, 4, 0) + 3 * CosPart(t, 2);
    case 5: return Poly(t, 0, 3, 0) + 4 * CosPart(t, 3);
    case 6: return Poly(t, 3, 0, 0) + 2 * CosPart(t, 4);
    case 7: return Poly(t, 0, 0, 9) + 2 * SinPart(t, 3);
    case 8: return Poly(t, 1, 0, 0) + 3 * SinPart(t, 4);
    case 9: return Poly(t, 0, 5, 0) + 4 * SinPart(t, 2);
    case 10: return Poly(t, 0, 0, 4) + 2 * CosPart(t, 5);
    case 11: return t + 0.5 * 6 * std::sin(2 * kPi * t / 6) / kPi;
    case 12: {
      const double u = 2 * t + 1;
      return (u * CheckedSqrt(u, k) - 1) / 3;
    }
    case 13: return 16 * ((t / 4 - 1) * std::exp(t / 4) + 1);
    case 14: {
      const double u = t * t + 1;
      return (u * std::sqrt(u) - 1) / 3;
    }
    case 15: return (5 / kPi) * (kPi * t - 3 * std::sin(kPi * t / 3));
    case 16: return 5 * CheckedLog(2 * t + 1, k);
    case 17: return (8.0 / 3) * (t - (2.0 / 3) * CheckedLog(1.5 * t + 1, k));
    case 18: return 0.8 * ((t - 0.4) * t + 0.08 * CheckedLog(5 * t + 1, k));
    case 19: return 3.5 * std::log((std::exp(2 * t) + 1) / 2);
    default: return 3 * CheckedLog(0.5 * t * t * t + 1, 20);
  }
}
