/*
 * Pairs each law's LaTeX pattern with a closed-form integral, so no numerical integration is done.
 * Both public functions pick a row of kLaws by law number minus one: MotionLawText fills in the
 * caller's letter, MotionLawValue calls the row's function. The rows combine the small integral
 * helpers below or carry their own antiderivative, shifted to give 0 at t = 0. Nothing here keeps
 * state between calls.
 */
#include "figures/timelaws.h"

#include <cmath>
#include <iterator>
#include <numbers>
#include <string>

#include "shell/error.h"

namespace {

constexpr double kPi = std::numbers::pi;

double CheckedSqrt(double x, int k) {
  // Zero passes: law 12 at t = -0.5 has u = 0 and gives -1/3.
  if (x < 0)
    throw RunError("Закон движения " + std::to_string(k) + ": корень из отрицательного числа");
  return std::sqrt(x);
}

double CheckedLog(double x, int k) {
  // The negated test rejects NaN as well as zero and negative values.
  if (!(x > 0))
    throw RunError("Закон движения " + std::to_string(k) + ": логарифм неположительного числа");
  return std::log(x);
}

// Integrals of the law's building blocks from 0 to t: the polynomial
// a s^2 + b s + c, cos(pi s / T), sin(pi s / T) and e^(s / T).
double Poly(double t, double a, double b, double c) {
  return a * t * t * t / 3 + b * t * t / 2 + c * t;
}
double CosPart(double t, double T) { return T * std::sin(kPi * t / T) / kPi; }
// The 1 is the cosine at the lower limit 0; at t = T the result is 2T/pi.
double SinPart(double t, double T) { return T * (1 - std::cos(kPi * t / T)) / kPi; }
double ExpPart(double t, double T) { return T * (std::exp(t / T) - 1); }

// Texts with '@' where the caller's letter goes, and the integrals from 0.
struct Law {
  const char* text;
  double (*integral)(double t);
};

// A row's position is its law number, and the numbers given to CheckedSqrt and CheckedLog repeat
// it for the error text, so moving a row means changing them too. Text and integral must be edited
// together.
constexpr Law kLaws[] = {
    {"0.2\\exp(@/5)+1", [](double t) { return Poly(t, 0, 0, 1) + 0.2 * ExpPart(t, 5); }},
    {"0.1\\exp(@/6)+3@", [](double t) { return Poly(t, 0, 3, 0) + 0.1 * ExpPart(t, 6); }},
    {"0.3\\exp(@/2)+@^2", [](double t) { return Poly(t, 1, 0, 0) + 0.3 * ExpPart(t, 2); }},
    {"3\\cos(\\pi @/2)+4@", [](double t) { return Poly(t, 0, 4, 0) + 3 * CosPart(t, 2); }},
    {"4\\cos(\\pi @/3)+3@", [](double t) { return Poly(t, 0, 3, 0) + 4 * CosPart(t, 3); }},
    {"2\\cos(\\pi @/4)+3@^2", [](double t) { return Poly(t, 3, 0, 0) + 2 * CosPart(t, 4); }},
    {"2\\sin(\\pi @/3)+9", [](double t) { return Poly(t, 0, 0, 9) + 2 * SinPart(t, 3); }},
    {"3\\sin(\\pi @/4)+@^2", [](double t) { return Poly(t, 1, 0, 0) + 3 * SinPart(t, 4); }},
    {"4\\sin(\\pi @/2)+5@", [](double t) { return Poly(t, 0, 5, 0) + 4 * SinPart(t, 2); }},
    {"2\\cos(\\pi @/5)+4", [](double t) { return Poly(t, 0, 0, 4) + 2 * CosPart(t, 5); }},
    {"2\\cos^2(\\pi @/6)", [](double t) { return t + 0.5 * 6 * std::sin(2 * kPi * t / 6) / kPi; }},
    {"\\sqrt{2@+1}",
     [](double t) {
       // With u = 2t + 1 the integral is (u^1.5 - 1)/3: t = 4 gives u = 9 and 26/3.
       const double u = 2 * t + 1;
       return (u * CheckedSqrt(u, 12) - 1) / 3;
     }},
    {"@\\exp(@/4)", [](double t) { return 16 * ((t / 4 - 1) * std::exp(t / 4) + 1); }},
    {"@\\sqrt{@^2+1}",
     [](double t) {
       // Here u is at least 1, so the root needs no check.
       const double u = t * t + 1;
       return (u * std::sqrt(u) - 1) / 3;
     }},
    {"10\\sin^2(\\pi @/6)",
     [](double t) { return (5 / kPi) * (kPi * t - 3 * std::sin(kPi * t / 3)); }},
    {"10/(1+2@)", [](double t) { return 5 * CheckedLog(2 * t + 1, 16); }},
    {"8@/(2+3@)",
     [](double t) { return (8.0 / 3) * (t - (2.0 / 3) * CheckedLog(1.5 * t + 1, 17)); }},
    {"8@^2/(1+5@)",
     [](double t) { return 0.8 * ((t - 0.4) * t + 0.08 * CheckedLog(5 * t + 1, 18)); }},
    {"7e^{2@}/(1+e^{2@})", [](double t) { return 3.5 * std::log((std::exp(2 * t) + 1) / 2); }},
    {"9@^2/(2+@^3)", [](double t) { return 3 * CheckedLog(0.5 * t * t * t + 1, 20); }},
};

constexpr int kLawCount = static_cast<int>(std::size(kLaws));

}  // namespace

void MotionLawText(std::uint8_t k, char c, std::string& s) {
  if (k < 1 || k > kLawCount) return;
  std::string text;
  for (const char* p = kLaws[k - 1].text; *p != '\0'; ++p) text += *p == '@' ? c : *p;
  s = text;
}

double MotionLawValue(std::uint8_t k, double t) {
  // The fallback keeps the index inside the table: k = 0 reads row 19.
  const int law = k < 1 || k > kLawCount ? kLawCount : k;
  return kLaws[law - 1].integral(t);
}
