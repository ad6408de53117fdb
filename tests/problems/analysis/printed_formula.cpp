#include "tests/problems/analysis/printed_formula.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <limits>

#include "tests/problems/analysis/formula_cursor.h"

namespace {

using Z = std::complex<double>;

class Reader : FormulaCursor {
 public:
  Reader(std::string text, Z x, char variable)
      : FormulaCursor(std::move(text)), x_(x), variable_(variable) {}

  Z Value() {
    const Z v = Expr();
    Skip();
    if (at_ != s_.size()) Fail("unread text");
    return failed_ ? Z(std::numeric_limits<double>::quiet_NaN()) : v;
  }

 private:
  Z Expr() {
    Z v = Term();
    for (;;) {
      if (Take("+")) {
        v += Term();
      } else if (Take("-")) {
        v -= Term();
      } else {
        return v;
      }
    }
  }
  Z Term() {
    Z v = Factor();
    for (;;) {
      if (Take("/")) {
        v /= Factor();
      } else if (AtFactor(variable_)) {
        v *= Factor();
      } else {
        return v;
      }
    }
  }
  Z Factor() {
    if (Take("-")) return -Factor();
    if (Take("+")) return Factor();
    Z v = Primary();
    while (Take("^")) v = Power(v, Exponent());
    return v;
  }
  /// A real number to a whole power, or a negative one to a fraction of odd
  /// denominator ((-8)^{2/3} = 4, as \sqrt[3]{} reads), stays real: the
  /// complex power of a negative base carries a rounding trace of imaginary
  /// part, which an odd root read later would take for a complex number.
  static Z Power(Z base, Z power) {
    if (base.imag() != 0 || power.imag() != 0) return std::pow(base, power);
    const double b = base.real(), p = power.real();
    if (p == std::round(p) && std::fabs(p) < 64) return std::pow(b, p);
    if (b < 0) {
      for (int q : {3, 5, 7}) {
        const double m = p * q;
        if (std::fabs(m - std::round(m)) < 1e-9)
          return (std::fmod(std::fabs(std::round(m)), 2) == 1 ? -1 : 1) * std::pow(-b, p);
      }
    }
    return std::pow(base, power);
  }
  /// A braced group or one character.
  Z Exponent() {
    Skip();
    if (s_.compare(at_, 1, "{") == 0) return Group();
    if (at_ >= s_.size()) {
      Fail("missing exponent");
      return 1.0;
    }
    const char c = s_[at_++];
    if (c == variable_) return x_;
    if (!std::isdigit(static_cast<unsigned char>(c))) Fail("exponent");
    return double(c - '0');
  }
  Z Group() {
    Expect("{");
    if (Take("}")) return 1.0;
    const Z v = Expr();
    Expect("}");
    return v;
  }
  /// f of the argument, raised to a power written after the name. An
  /// argument without a bracket is the product of numbers, the variable and
  /// \pi that follows: "\sin 4t" is sin(4t).
  template <class F>
  Z Function(F f) {
    Z power = 1.0;
    if (Take("^")) power = Exponent();
    const Z v = f(Argument());
    return power == 1.0 ? v : Power(v, power);
  }
  Z Argument() {
    Skip();
    if (s_.compare(at_, 1, "(") == 0 || s_.compare(at_, 1, "{") == 0 ||
        s_.compare(at_, 6, "\\left(") == 0 || s_.compare(at_, 6, "\\left|") == 0) {
      return Primary();
    }
    Z v = Primary();
    while (!failed_ && AtChainFactor()) v *= Primary();
    return v;
  }
  bool AtChainFactor() {
    Skip();
    if (at_ >= s_.size()) return false;
    const char c = s_[at_];
    return std::isdigit(static_cast<unsigned char>(c)) || c == variable_ ||
           (s_.compare(at_, 3, "\\pi") == 0 &&
            !(at_ + 3 < s_.size() && std::isalpha(static_cast<unsigned char>(s_[at_ + 3]))));
  }

  Z Primary() {
    Skip();
    if (failed_) return 1.0;
    if (at_ < s_.size() && std::isdigit(static_cast<unsigned char>(s_[at_]))) {
      std::size_t end = at_;
      while (end < s_.size() &&
             (std::isdigit(static_cast<unsigned char>(s_[end])) || s_[end] == '.')) {
        ++end;
      }
      const double v = std::stod(s_.substr(at_, end - at_));
      at_ = end;
      return v;
    }
    if (Take(std::string_view(&variable_, 1))) return x_;
    if (Take("e")) return std::exp(1.0);
    if (Take("(")) {
      const Z v = Expr();
      Expect(")");
      return v;
    }
    if (s_.compare(at_, 1, "{") == 0) return Group();
    if (Take("\\left(")) {
      const Z v = Expr();
      Expect("\\right)");
      return v;
    }
    if (Take("\\left|")) {
      const Z v = Expr();
      Expect("\\right|");
      return std::abs(v);
    }
    if (Take("\\pi")) return std::acos(-1.0);
    if (Take("\\frac") || Take("\\frc")) {
      const Z a = Group();
      return a / Group();
    }
    if (Take("\\sqrt")) {
      Z index = 2.0;
      if (Take("[")) {
        index = Expr();
        Expect("]");
      }
      const Z arg = Group();
      if (index == 2.0) return std::sqrt(arg);
      // An odd root of a negative number is the real one, as printed.
      if (arg.imag() == 0 && arg.real() < 0 && index.imag() == 0 && std::fmod(index.real(), 2) == 1)
        return -std::pow(-arg.real(), 1.0 / index.real());
      return std::pow(arg, 1.0 / index);
    }
    if (Take("\\arcsin")) return Function([](Z z) { return std::asin(z); });
    if (Take("\\arccos")) return Function([](Z z) { return std::acos(z); });
    if (Take("\\arctg") || Take("\\arctan")) return Function([](Z z) { return std::atan(z); });
    if (Take("\\arcctg")) return Function([](Z z) { return std::atan(1.0 / z); });
    if (Take("\\arcsh") || Take("\\arcsinh")) return Function([](Z z) { return std::asinh(z); });
    if (Take("\\arcch")) return Function([](Z z) { return std::acosh(z); });
    if (Take("\\sin")) return Function([](Z z) { return std::sin(z); });
    if (Take("\\cos")) return Function([](Z z) { return std::cos(z); });
    if (Take("\\tg")) return Function([](Z z) { return std::tan(z); });
    if (Take("\\ctg")) return Function([](Z z) { return 1.0 / std::tan(z); });
    if (Take("\\sec")) return Function([](Z z) { return 1.0 / std::cos(z); });
    if (Take("\\csc")) return Function([](Z z) { return 1.0 / std::sin(z); });
    if (Take("\\ln")) return Function([](Z z) { return std::log(z); });
    if (Take("\\sh")) return Function([](Z z) { return std::sinh(z); });
    if (Take("\\ch")) return Function([](Z z) { return std::cosh(z); });
    if (Take("\\exp")) return Function([](Z z) { return std::exp(z); });
    Fail("unknown token");
    return 1.0;
  }

  Z x_;
  char variable_;
};

}  // namespace

std::complex<double> PrintedValue(const std::string& text, std::complex<double> x, char variable) {
  return Reader(text, x, variable).Value();
}
