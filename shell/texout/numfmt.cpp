#include "shell/texout/numfmt.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "shell/error.h"

namespace {

// Binary error must not move a value across a decimal boundary of FmtReal:
// 1 - 100*0.0099 is 0.0100000000000000088 in doubles, and the teacher's
// 0.0099 must still print as 1.
constexpr double kEdge = 1e-9;

void RequireFinite(double x) {
  if (!std::isfinite(x)) throw RunError("Нечисловое значение в документе (" + std::to_string(x) + ")");
}

// True when |v| lies exactly halfway between two multiples of 10^-d:
// v = m*2^e with m = m'*2^t (m' odd) gives 2*v*10^d = m'*5^d*2^(t+e+1+d),
// an odd integer exactly when t + e + 1 + d = 0.
bool IsExactTie(double v, int d) {
  if (v == 0) return false;
  int e2 = 0;
  const double f = std::frexp(std::fabs(v), &e2);
  const auto m = static_cast<std::uint64_t>(std::ldexp(f, 53));
  const int e = e2 - 53;
  const int t = std::countr_zero(m);
  return t + e + 1 + d == 0;
}

// printf's "%.*f", set by std::to_chars (the same digits, without a format
// string to read or a locale): the pictures write tens of thousands of
// coordinates a document, and printf was a quarter of a run's time.
std::string Printf(double v, int d) {
  char fast[128];
  const auto [end, ec] = std::to_chars(fast, fast + sizeof fast, v, std::chars_format::fixed, d);
  if (ec == std::errc{}) return std::string(fast, end);
  const int n = std::snprintf(nullptr, 0, "%.*f", d, v);
  std::string s(static_cast<std::size_t>(n), '\0');
  std::snprintf(s.data(), s.size() + 1, "%.*f", d, v);
  return s;
}

// Adds one unit in the last place of a non-negative decimal text.
std::string IncrementDecimal(std::string s) {
  for (std::size_t i = s.size(); i-- > 0;) {
    if (s[i] == '.') continue;
    if (s[i] == '9') {
      s[i] = '0';
      continue;
    }
    ++s[i];
    return s;
  }
  return "1" + s;
}

// The digits of |v|·10^d rounded to an integer, when one multiplication
// decides them: below 2^52 every n + 1/2 is a double, and rounding the
// product keeps it on the exact value's side of such a half or lands on it,
// so only a product that is a half needs the exact digits. Figures write
// tens of thousands of coordinates a document; those cost several times as
// much.
bool QuickFixed(double a, int d, std::string& out) {
  static constexpr double kPowers[] = {1, 10, 100, 1e3, 1e4, 1e5, 1e6};
  static constexpr double kLimit = 4.5e15;  // below 2^52
  if (d < 0 || d > 6) return false;
  const double scaled = a * kPowers[d];
  if (!(scaled < kLimit)) return false;
  const double whole = std::floor(scaled), fraction = scaled - whole;
  if (fraction == 0.5) return false;
  const auto n = static_cast<std::uint64_t>(whole) + (fraction > 0.5 ? 1 : 0);
  char digits[24];
  const auto [end, ec] = std::to_chars(digits, digits + sizeof digits, n);
  std::string_view text(digits, static_cast<std::size_t>(end - digits));
  if (d == 0) {
    out.assign(text);
    return true;
  }
  const std::size_t places = static_cast<std::size_t>(d);
  out.clear();
  if (text.size() <= places) {
    out.append("0.");
    out.append(places - text.size(), '0');
    out.append(text);
  } else {
    out.append(text.substr(0, text.size() - places));
    out += '.';
    out.append(text.substr(text.size() - places));
  }
  return true;
}

// |v| correctly rounded to d decimals, an exact half away from zero. printf
// rounds from the exact binary value, but sends exact halves to even.
std::string AbsFixed(double v, int d) {
  const double a = std::fabs(v);
  if (std::string quick; QuickFixed(a, d, quick)) return quick;
  if (!IsExactTie(a, d)) return Printf(a, d);
  std::string longer = Printf(a, d + 1);  // exact: ends with the digit 5
  longer.pop_back();
  if (!longer.empty() && longer.back() == '.') longer.pop_back();
  return IncrementDecimal(longer);
}

std::string Cut(std::string s, std::size_t n) {
  if (s.size() > n) s.resize(n);
  return s;
}

}  // namespace

// Beyond this a double has no integer type to land in.
constexpr double kIntegerLimit = 9.2e18;

std::int64_t Round(double x) {
  RequireFinite(x);
  if (std::fabs(x) >= kIntegerLimit) throw RunError("Слишком большое число (" + std::to_string(x) + ")");
  return static_cast<std::int64_t>(std::nearbyint(x));
}

std::int64_t Trunc(double x) {
  RequireFinite(x);
  if (std::fabs(x) >= kIntegerLimit) throw RunError("Слишком большое число (" + std::to_string(x) + ")");
  return static_cast<std::int64_t>(std::trunc(x));
}

std::string Str(double v, int w, int d) {
  RequireFinite(v);
  if (d < 0) d = 0;
  std::string s = AbsFixed(v, d);
  // A value that rounds to zero prints as zero: "-0.000" would read as a
  // result with a sign.
  if (std::signbit(v) && s.find_first_not_of("0.") != std::string::npos) s.insert(0, 1, '-');
  if (static_cast<int>(s.size()) < w) s.insert(0, static_cast<std::size_t>(w) - s.size(), ' ');
  return s;
}

std::string FmtReal(double x) {
  RequireFinite(x);
  const double r = std::nearbyint(x);
  if (std::fabs(x - r) <= 0.01 + kEdge) return Cut(Str(x, 1, 0), 8);
  const double r10 = std::nearbyint(10 * x);
  if (std::fabs(10 * x - r10) < 0.09 - kEdge) return Cut(Str(x, 3, 1), 8);
  return Cut(Str(x, 3, 2), 8);
}

std::string FmtRealCoarse(double x) {
  RequireFinite(x);
  const double r = std::nearbyint(x);
  if (std::fabs(x - r) <= 0.05 + kEdge) return Cut(Str(x, 1, 0), 8);
  return Cut(Str(x, 4, 1), 8);
}

std::string FmtReal2(double x) {
  RequireFinite(x);
  const double a = std::fabs(x);
  if (a > 0.001 && a < 0.01) return Cut(FmtReal(100 * x) + "\\cdot10^{-2}", 25);
  return FmtReal(x);
}

std::string FmtReal2Exact(double x) {
  RequireFinite(x);
  const double a = std::fabs(x);
  if (a > 0.001 && a < 0.01) return FmtReal2(x);
  std::string s = Str(x, 1, 2);
  while (s.back() == '0') s.pop_back();
  if (s.back() == '.') s.pop_back();
  return Cut(s, 8);
}

double ReadNumber(std::string_view s, std::size_t* used) {
  std::size_t i = 0;
  while (i < s.size() && (s[i] == ' ' || (s[i] >= '\t' && s[i] <= '\r'))) ++i;
  const std::size_t sign = i;
  if (i < s.size() && s[i] == '+') ++i;
  double v = 0;
  const auto [end, ec] = std::from_chars(s.data() + i, s.data() + s.size(), v);
  const std::size_t took = static_cast<std::size_t>(end - s.data());
  // What from_chars reads apart from strtod: "+-1" (no number to strtod), a
  // hexadecimal "0x..." and a value out of range; strtod decides those.
  const bool plusMinus = i > sign && i < s.size() && s[i] == '-';
  if (ec == std::errc::invalid_argument || plusMinus) {
    if (used) *used = 0;
    return 0;
  }
  if (ec != std::errc{} || (took < s.size() && (s[took] == 'x' || s[took] == 'X'))) {
    const std::string copy(s);
    char* stop = nullptr;
    v = std::strtod(copy.c_str(), &stop);
    if (used) *used = static_cast<std::size_t>(stop - copy.c_str());
    return v;
  }
  if (used) *used = took;
  return v;
}

std::string CountForm(long long n, std::string_view one, std::string_view few,
                      std::string_view many) {
  const long long a = n < 0 ? -n : n;
  const long long last = a % 10, tens = a % 100 / 10;
  if (tens == 1) return std::string(many);
  if (last == 1) return std::string(one);
  return std::string(last >= 2 && last <= 4 ? few : many);
}
