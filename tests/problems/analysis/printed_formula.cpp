#include "tests/problems/analysis/printed_formula.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <unordered_map>
#include <utility>

#include "tests/problems/analysis/formula_cursor.h"

namespace {

using Z = std::complex<double>;
using Point = ParsedFormula::Point;
using Node = ParsedFormula::Node;

// A name stands in the text as this mark and one character for its index,
// neither of which any printed formula or name holds.
constexpr char kName = '\x01';

Node Constant(Z v) {
  return [v](const Point&) { return v; };
}

template <class Op>
Node Binary(Node a, Node b, Op op) {
  return [a = std::move(a), b = std::move(b), op](const Point& p) { return op(a(p), b(p)); };
}

Node Product(Node a, Node b) {
  return Binary(std::move(a), std::move(b), [](Z u, Z v) { return u * v; });
}

/// A real number to a whole power, or a negative one to a fraction of odd
/// denominator ((-8)^{2/3} = 4, as \sqrt[3]{} reads), stays real: the
/// complex power of a negative base carries a rounding trace of imaginary
/// part, which an odd root read later would take for a complex number.
Z Power(Z base, Z power) {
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

class Reader : FormulaCursor {
 public:
  Reader(std::string text, char variable) : FormulaCursor(std::move(text)), variable_(variable) {}

  /// The formula, or nothing when the text cannot be read (a test failure).
  std::optional<Node> Formula() {
    Node v = Expr();
    Skip();
    if (at_ != s_.size()) Fail("unread text");
    if (failed_) return std::nullopt;
    return v;
  }

 private:
  Node Expr() {
    Node v = Term();
    for (;;) {
      if (Take("+")) {
        v = Binary(std::move(v), Term(), [](Z a, Z b) { return a + b; });
      } else if (Take("-")) {
        v = Binary(std::move(v), Term(), [](Z a, Z b) { return a - b; });
      } else {
        return v;
      }
    }
  }
  Node Term() {
    Node v = Factor();
    for (;;) {
      if (Take("/")) {
        v = Binary(std::move(v), Factor(), [](Z a, Z b) { return a / b; });
      } else if (AtFactor(variable_) || AtName()) {
        v = Product(std::move(v), Factor());
      } else {
        return v;
      }
    }
  }
  Node Factor() {
    if (Take("-")) return [f = Factor()](const Point& p) { return -f(p); };
    if (Take("+")) return Factor();
    Node v = Primary();
    while (Take("^")) v = Binary(std::move(v), Exponent(), Power);
    return v;
  }
  /// A braced group or one character.
  Node Exponent() {
    Skip();
    if (s_.compare(at_, 1, "{") == 0) return Group();
    if (at_ >= s_.size()) {
      Fail("missing exponent");
      return Constant(1.0);
    }
    const char c = s_[at_++];
    if (c == variable_) return Variable();
    if (!std::isdigit(static_cast<unsigned char>(c))) Fail("exponent");
    return Constant(double(c - '0'));
  }
  Node Group() {
    Expect("{");
    if (Take("}")) return Constant(1.0);
    Node v = Expr();
    Expect("}");
    return v;
  }
  static Node Variable() {
    return [](const Point& p) { return p.x; };
  }
  /// f of the argument, raised to a power written after the name. An
  /// argument without a bracket is the product of numbers, the variable and
  /// \pi that follows: "\sin 4t" is sin(4t).
  template <class F>
  Node Function(F f) {
    Node power;
    if (Take("^")) power = Exponent();
    return [f, power, argument = Argument()](const Point& p) {
      const Z v = f(argument(p));
      if (!power) return v;
      const Z n = power(p);
      return n == 1.0 ? v : Power(v, n);
    };
  }
  Node Argument() {
    Skip();
    // A name reads as its number in brackets.
    if (s_.compare(at_, 1, "(") == 0 || s_.compare(at_, 1, "{") == 0 ||
        s_.compare(at_, 6, "\\left(") == 0 || s_.compare(at_, 6, "\\left|") == 0 || AtName()) {
      return Primary();
    }
    Node v = Primary();
    while (!failed_ && AtChainFactor()) v = Product(std::move(v), Primary());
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
  bool AtName() {
    Skip();
    return !failed_ && at_ + 1 < s_.size() && s_[at_] == kName;
  }

  Node Primary() {
    Skip();
    if (failed_) return Constant(1.0);
    if (at_ < s_.size() && std::isdigit(static_cast<unsigned char>(s_[at_]))) {
      std::size_t end = at_;
      while (end < s_.size() &&
             (std::isdigit(static_cast<unsigned char>(s_[end])) || s_[end] == '.')) {
        ++end;
      }
      const double v = std::stod(s_.substr(at_, end - at_));
      at_ = end;
      return Constant(v);
    }
    if (Take(std::string_view(&variable_, 1))) return Variable();
    if (Take("e")) return Constant(std::exp(1.0));
    if (Take("(")) {
      Node v = Expr();
      Expect(")");
      return v;
    }
    if (AtName()) {
      const std::size_t index = static_cast<unsigned char>(s_[at_ + 1]) - 1;
      at_ += 2;
      return [index](const Point& p) {
        const double v = p.numbers[index];
        if (!std::isfinite(v)) {
          // "(nan)" or "(inf)" in its place would not read either.
          ADD_FAILURE() << "no number (" << v << ") for name " << index + 1;
          return Z(std::numeric_limits<double>::quiet_NaN());
        }
        // As "(-0.5)" reads: the negation of 0.5, whose imaginary part is -0.
        return std::signbit(v) ? -Z(-v) : Z(v);
      };
    }
    if (s_.compare(at_, 1, "{") == 0) return Group();
    if (Take("\\left(")) {
      Node v = Expr();
      Expect("\\right)");
      return v;
    }
    if (Take("\\left|")) {
      Node v = Expr();
      Expect("\\right|");
      return [v = std::move(v)](const Point& p) { return Z(std::abs(v(p))); };
    }
    if (Take("\\pi")) return Constant(std::acos(-1.0));
    if (Take("\\frac") || Take("\\frc")) {
      Node a = Group();
      return Binary(std::move(a), Group(), [](Z u, Z v) { return u / v; });
    }
    if (Take("\\sqrt")) {
      Node index;
      if (Take("[")) {
        index = Expr();
        Expect("]");
      }
      return [index, arg = Group()](const Point& p) {
        const Z n = index ? index(p) : 2.0;
        const Z a = arg(p);
        if (n == 2.0) return std::sqrt(a);
        // An odd root of a negative number is the real one, as printed.
        if (a.imag() == 0 && a.real() < 0 && n.imag() == 0 && std::fmod(n.real(), 2) == 1)
          return Z(-std::pow(-a.real(), 1.0 / n.real()));
        return std::pow(a, 1.0 / n);
      };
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
    return Constant(1.0);
  }

  char variable_;
};

}  // namespace

ParsedFormula::ParsedFormula(std::string text, char variable, const std::vector<std::string>& names)
    : names_(names.size()) {
  for (std::size_t i = 0; i < names.size(); ++i) {
    const std::string mark{kName, static_cast<char>(i + 1)};
    for (std::size_t at = text.find(names[i]); at != std::string::npos;
         at = text.find(names[i], at + mark.size()))
      text.replace(at, names[i].size(), mark);
  }
  root_ = Reader(std::move(text), variable)
              .Formula()
              .value_or(Constant(std::numeric_limits<double>::quiet_NaN()));
}

std::complex<double> ParsedFormula::Value(std::complex<double> x,
                                          std::initializer_list<double> numbers) const {
  if (numbers.size() != names_) {
    ADD_FAILURE() << numbers.size() << " numbers for " << names_ << " names";
    return std::numeric_limits<double>::quiet_NaN();
  }
  return root_(Point{x, numbers.begin()});
}

std::complex<double> PrintedValue(const std::string& text, std::complex<double> x, char variable) {
  // Checks evaluate a few formulas at many points: each text read is kept (a
  // few hundred at most). One that cannot be read is not kept, so that every
  // call with it fails where it is made.
  static std::map<char, std::unordered_map<std::string, Node>> known;
  std::unordered_map<std::string, Node>& read = known[variable];
  auto formula = read.find(text);
  if (formula == read.end()) {
    std::optional<Node> node = Reader(text, variable).Formula();
    if (!node) return std::numeric_limits<double>::quiet_NaN();
    if (read.size() >= 256) read.clear();
    formula = read.emplace(text, std::move(*node)).first;
  }
  return formula->second(Point{x, nullptr});
}
