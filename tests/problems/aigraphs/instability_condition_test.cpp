// Problem 1 of the "Искусственный интеллект" tab: each printed root is put
// into the printed equation and the instability condition of the printed
// order, evaluated by a small parser with second-order Taylor jets.
#include "problems/aigraphs/instability_condition.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <complex>
#include <functional>
#include <regex>
#include <stdexcept>
#include <string>
#include <vector>

#include "shell/state.h"
#include "tests/problems/aigraphs/ai_test_support.h"

namespace {

using Complex = std::complex<double>;

// f and its first and second derivatives in x and v (= x') at one point.
struct Jet {
  Complex f{}, fx{}, fv{}, fxx{}, fxv{}, fvv{};
};

Jet operator+(const Jet& a, const Jet& b) {
  return {a.f + b.f, a.fx + b.fx, a.fv + b.fv, a.fxx + b.fxx, a.fxv + b.fxv, a.fvv + b.fvv};
}
Jet operator-(const Jet& a) { return {-a.f, -a.fx, -a.fv, -a.fxx, -a.fxv, -a.fvv}; }
Jet operator-(const Jet& a, const Jet& b) { return a + (-b); }
Jet operator*(const Jet& a, const Jet& b) {
  return {a.f * b.f,
          a.fx * b.f + a.f * b.fx,
          a.fv * b.f + a.f * b.fv,
          a.fxx * b.f + 2.0 * a.fx * b.fx + a.f * b.fxx,
          a.fxv * b.f + a.fx * b.fv + a.fv * b.fx + a.f * b.fxv,
          a.fvv * b.f + 2.0 * a.fv * b.fv + a.f * b.fvv};
}

Complex PowScalar(Complex z, double p) {
  if (p == std::floor(p) && std::fabs(p) < 64) {
    Complex r = 1;
    for (int i = 0; i < static_cast<int>(std::fabs(p)); ++i) r *= z;
    return p < 0 ? 1.0 / r : r;
  }
  return std::pow(z, p);
}

Jet Pow(const Jet& a, double p) {
  const Complex g0 = PowScalar(a.f, p);
  const Complex g1 = p == 0 ? 0 : p * PowScalar(a.f, p - 1);
  const Complex g2 = p * (p - 1) == 0 ? 0 : p * (p - 1) * PowScalar(a.f, p - 2);
  return {g0, g1 * a.fx, g1 * a.fv, g2 * a.fx * a.fx + g1 * a.fxx, g2 * a.fx * a.fv + g1 * a.fxv,
          g2 * a.fv * a.fv + g1 * a.fvv};
}
Jet operator/(const Jet& a, const Jet& b) { return a * Pow(b, -1); }
Jet Constant(Complex c) { return {c}; }

// The values that x, x', x'' and x^{(3)} stand for.
struct Vars {
  Jet x, v, a, t;
};

// A formula as the documents print it: sums, implicit products, "/",
// powers ^2, ^{-3/2}, brackets, \sqrt{...}, x, \dot x, \ddot x, x^{(3)} and
// one "=" (read as left minus right).
class Formula {
 public:
  Formula(const std::string& text, const Vars& vars) : vars_(vars) {
    for (char c : text) {
      if (c != ' ' && c != '\n' && c != '$') s_ += c;
    }
  }
  Jet Value() {
    Jet r = Sum();
    if (Eat("=")) r = r - Sum();
    if (at_ != s_.size()) throw std::runtime_error("unread: " + s_.substr(at_));
    return r;
  }

 private:
  bool Eat(const std::string& w) {
    if (s_.compare(at_, w.size(), w) != 0) return false;
    at_ += w.size();
    return true;
  }
  char Peek() const { return at_ < s_.size() ? s_[at_] : '\0'; }
  Jet Sum() {
    Jet r;
    bool negative = false;
    if (Eat("-")) negative = true;
    else Eat("+");
    r = Product();
    if (negative) r = -r;
    for (;;) {
      if (Eat("+")) r = r + Product();
      else if (Eat("-")) r = r - Product();
      else return r;
    }
  }
  Jet Product() {
    Jet r = Power();
    for (;;) {
      const char c = Peek();
      if (c == '/') {
        ++at_;
        r = r / Power();
      } else if (c == '\0' || c == '+' || c == '-' || c == ')' || c == '}' || c == '=') {
        return r;
      } else {
        r = r * Power();
      }
    }
  }
  double Number() {
    const std::size_t start = at_;
    while (std::isdigit(static_cast<unsigned char>(Peek())) || Peek() == '.') ++at_;
    if (start == at_) throw std::runtime_error("number expected at: " + s_.substr(start));
    return std::stod(s_.substr(start, at_ - start));
  }
  Jet Power() {
    Jet base = Atom();
    if (!Eat("^")) return base;
    if (!Eat("{")) return Pow(base, s_[at_++] - '0');
    const double sign = Eat("-") ? -1 : 1;
    double e = Number();
    if (Eat("/")) e /= Number();
    if (!Eat("}")) throw std::runtime_error("} expected");
    return Pow(base, sign * e);
  }
  Jet Atom() {
    if (Eat("(")) {
      const Jet r = Sum();
      if (!Eat(")")) throw std::runtime_error(") expected");
      return r;
    }
    if (Eat("\\sqrt{")) {
      const Jet r = Sum();
      if (!Eat("}")) throw std::runtime_error("} expected");
      return Pow(r, 0.5);
    }
    if (Eat("\\ddotx")) return vars_.a;
    if (Eat("\\dotx")) return vars_.v;
    if (Eat("x^{(3)}")) return vars_.t;
    if (Eat("x")) return vars_.x;
    return Constant(Number());
  }

  std::string s_;
  std::size_t at_ = 0;
  Vars vars_;
};

// x'' = phi(x, x') from a printed equation F(x'', x', x) = 0, with its
// derivatives at (x, v). Every form is linear in x'' (checked below).
Jet SolvedForAcceleration(const std::string& equation, double x, double v) {
  const Jet jx{x, 1, 0}, jv{v, 0, 1};
  const Jet f0 = Formula(equation, {jx, jv, Constant(0), {}}).Value();
  const Jet f1 = Formula(equation, {jx, jv, Constant(1), {}}).Value();
  return -f0 / (f1 - f0);
}

struct Motion {
  Complex acceleration, third;  // x'' and x^{(3)} on the process
  Complex condition;            // the instability condition of the order
};

// Orders m/n: 0/2 and 1/2 ask d x''/dx' and d x''/dx; 0/3 and 1/3 the same of
// x^{(3)} = d/dt x''; 2/3 asks d x^{(3)}/dx at fixed x'' (the Jacobian of
// x^{(3)} and x'' over x and x').
Motion Evaluate(const std::string& equation, int m, int n, double x, double v) {
  const Jet p = SolvedForAcceleration(equation, x, v);
  const Complex third = p.fx * v + p.fv * p.f;
  const Complex thirdX = p.fxx * v + p.fxv * p.f + p.fv * p.fx;
  const Complex thirdV = p.fxv * v + p.fx + p.fvv * p.f + p.fv * p.fv;
  Complex condition;
  if (n == 2) condition = m == 0 ? p.fv : p.fx;
  else if (m == 0) condition = thirdV;
  else if (m == 1) condition = thirdX;
  else condition = thirdX * p.fv - thirdV * p.fx;
  return {p.f, third, condition};
}

// True when r has a root within the print rounding of x, or x is a root of
// even order (r far smaller at x than a tenth of the scale away).
bool RootNear(const std::function<Complex(double)>& r, double x) {
  const double d = 5.01e-5;
  const Complex lo = r(x - d), hi = r(x + d), at = r(x);
  const bool real = std::fabs(lo.imag()) <= 1e-12 * std::abs(lo) && std::fabs(hi.imag()) <= 1e-12 * std::abs(hi);
  if (real && lo.real() * hi.real() <= 0 && std::abs(at) <= std::max(std::abs(lo), std::abs(hi))) {
    return true;
  }
  const double h = 0.1 * std::max(1.0, std::fabs(x));
  return std::abs(at) <= 1e-4 * std::min(std::abs(r(x - h)), std::abs(r(x + h)));
}

// The real roots of r on [lo, hi] that no keyed root is within print
// rounding of: sign changes where |r| falls to 0 (not poles), and minima of
// |r| that reach 0 (roots of even order).
std::vector<double> UnkeyedRoots(const std::function<Complex(double)>& r,
                                 const std::vector<double>& keyed, double lo, double hi) {
  const auto real = [&](double x, double& v) {
    const Complex z = r(x);
    v = z.real();
    return std::isfinite(v) && std::fabs(z.imag()) <= 1e-9 * std::abs(z);
  };
  const auto keyedNear = [&](double x) {
    for (double k : keyed) {
      if (std::fabs(k - x) <= 6e-5 + 1e-6 * std::fabs(x)) return true;
    }
    return false;
  };
  std::vector<double> unkeyed;
  const int n = 1000;
  const double step = (hi - lo) / n;
  std::vector<double> xs, vs;
  for (int i = 0; i <= n; ++i) {
    double v;
    const double x = lo + i * step;
    if (real(x, v)) xs.push_back(x), vs.push_back(v);
  }
  for (std::size_t i = 0; i + 1 < xs.size(); ++i) {
    if (xs[i + 1] - xs[i] > 1.5 * step) continue;
    double root = NAN;
    if (vs[i] == 0) {
      root = xs[i];
    } else if ((vs[i] < 0) != (vs[i + 1] < 0) && vs[i + 1] != 0) {
      double left = xs[i], right = xs[i + 1], v;
      for (int k = 0; k < 80; ++k) {
        const double mid = (left + right) / 2;
        if (!real(mid, v)) break;
        ((v < 0) == (vs[i] < 0) ? left : right) = mid;
      }
      if (real((left + right) / 2, v) &&
          std::fabs(v) < 1e-6 * std::max(std::fabs(vs[i]), std::fabs(vs[i + 1])))
        root = (left + right) / 2;
    } else if (i > 0 && xs[i] - xs[i - 1] < 1.5 * step && std::fabs(vs[i]) < std::fabs(vs[i - 1]) &&
               std::fabs(vs[i]) < std::fabs(vs[i + 1])) {
      // A minimum of |r|: narrowed by thirds, a root when it reaches 0.
      double left = xs[i - 1], right = xs[i + 1], a, b;
      for (int k = 0; k < 100; ++k) {
        const double m1 = left + (right - left) / 3, m2 = right - (right - left) / 3;
        if (!real(m1, a) || !real(m2, b)) break;
        (std::fabs(a) < std::fabs(b) ? right : left) = std::fabs(a) < std::fabs(b) ? m2 : m1;
      }
      if (real((left + right) / 2, a) &&
          std::fabs(a) < 1e-9 * std::max(std::fabs(vs[i - 1]), std::fabs(vs[i + 1])))
        root = (left + right) / 2;
    }
    if (!std::isnan(root) && !keyedNear(root)) unkeyed.push_back(root);
  }
  return unkeyed;
}

struct PrintedVariant {
  std::string equation;
  int m = 0, n = 0;
  double velocity = 0;
  bool positive = false;  // the statement asks for x > 0
  bool hasX1 = false, hasX2 = false;
  double x1 = 0, x2 = 0;
  std::string condition;
};

PrintedVariant Read(const AIWritten& w) {
  PrintedVariant p;
  const std::size_t open = w.main.find(" $$\n"), close = w.main.find("=0.$$");
  p.equation = w.main.substr(open + 4, close - open - 4);
  static const std::regex order(
      R"(\$m/n=\((\d)/(\d)\)\$, \$\\dot x_0=(-?[\d.]+)\$(, \$x>0\$)?\.$)");
  static const std::regex cells(R"(\s*\d+&(?:\$ *(-?[\d.]+)\$| -)&(?:\$ *(-?[\d.]+)\$| -)&([\s\S]*))");
  std::smatch mt;
  EXPECT_TRUE(std::regex_search(w.main, mt, order)) << w.main;
  p.m = std::stoi(mt[1]);
  p.n = std::stoi(mt[2]);
  p.velocity = std::stod(mt[3]);
  p.positive = mt[4].matched;
  std::smatch row;
  EXPECT_TRUE(std::regex_match(w.ans, row, cells)) << w.ans;
  p.hasX1 = row[1].matched;
  p.hasX2 = row[2].matched;
  if (p.hasX1) p.x1 = std::stod(row[1]);
  if (p.hasX2) p.x2 = std::stod(row[2]);
  p.condition = row[3];
  return p;
}

class InstabilityConditionTest : public AITest {};

TEST_F(InstabilityConditionTest, HeadAndAWorkedVariant) {
  const AIWritten head = AIHead(1, 2);
  EXPECT_EQ(VariantBoxWidth, 160);
  EXPECT_TEXT_EQ(head.ans,
                 "\\begin{tabular}{|l|l|l|l|l|l|}\\hline \n"
                 "\\No &$x_{m/n_{(1)}}$&$x_{m/n_{(2)}}$& Условие нестабильности\\\\\\hline\n");
  EXPECT_TEXT_EQ(head.main,
                 " Динамический процесс описывается дифференциальным уравнением.  Найти условие "
                 "нестабильности порядка $m/n$.                   \n"
                 // The definition the keys (and Evaluate above) follow.
                 " Здесь $\\ddot x=F(x,\\dot x)$ по уравнению, $x^{(3)}=F_x\\dot x+F_{\\dot x}F$; "
                 "условие нестабильности порядка $0/n$: $\\partial x^{(n)}/\\partial\\dot x=0$, "
                 "порядка $1/n$: $\\partial x^{(n)}/\\partial x=0$, порядка $2/3$: "
                 "$\\partial(x^{(3)},\\ddot x)/\\partial(x,\\dot x)=0$.\n"
                 " Вычислить значение $x_{m/n}$ при $\\dot x=\\dot x_0$.      \\\\\\noindent \n");
  // Form 1: a = 2, b = 2 + 1 (never equal to a), x'0 = 1; x = sqrt(a^2/b + 2ac) = 4/sqrt(3).
  const AIWritten v = AIVariant(1, {1, 1, 1, 1, 1, 1, 1}, 2);
  EXPECT_TEXT_EQ(v.main, " $$\n3\\ddot xx+2\\dot x+x^2\n=0.$$\n$m/n=(0/3)$, $\\dot x_0=1$.");
  // x^2 = a^2/b + 2ac: both signs.
  EXPECT_EQ(v.ans, " 1&$     2.3094$&$    -2.3094$& $3x^2=12\\dot x+4$");
}

TEST_F(InstabilityConditionTest, LevelsOneAndSevenReplaceTheForm) {
  struct Case {
    int level, p1, form;
    const char* text;
  } cases[] = {
      {1, 1, 15, "\\ddot x+\\dot x +\\sqrt{x-"}, {1, 7, 15, "\\ddot x+\\dot x +\\sqrt{x-"},
      {1, 8, 14, "\\dot x^2-x\\dot x"},         {1, 10, 14, "\\dot x^2-x\\dot x"},
      {1, 11, 17, "\\ddot x x^2+"},             {1, 14, 17, "\\ddot x x^2+"},
      {7, 1, 12, "\\ddot x\\sqrt{\\dot x}+"},    {7, 14, 12, "\\ddot x\\sqrt{\\dot x}+"},
      {2, 13, 13, "\\ddot x\\dot x+x^2"},
  };
  AIHead(1, 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "level " << c.level << " P1 " << c.p1);
    const AIWritten v = AIVariant(1, {c.p1, 1, 1, 1, 1, 1, 1}, c.level);
    EXPECT_EQ(VariantParam1, c.form);
    EXPECT_NE(v.main.find(c.text), std::string::npos) << v.main;
  }
}

TEST_F(InstabilityConditionTest, PrintedConditionCells) {
  struct Case {
    VariantParams p;
    int level;
    const char* cells;  // the answer row after the number
  } cases[] = {
      // Form 15, second order: the shift stated under the root (a - 0.5,
      // the equation starting from x' = -1) also in the condition, so that
      // x = a makes it vanish inside the root's domain.
      {{1, 2, 1, 1, 1, 1, 1}, 1, "&$     2.0000$& -& $(2(x-1.5)+\\dot x)/(4(x-1.5)^{3/2})=0$\n"},
      {{1, 1, 1, 1, 1, 1, 1}, 1, "&$     2.0000$& -& $1-1/(2\\sqrt{x-1.75})=0$"},
      // Form 11 asks for the order 0/3 with either selector: the same root.
      {{11, 1, 1, 1, 1, 1, 1}, 2, "&$     1.2599$& -& $2x^{3}=4\\dot x^{5/2}$"},
      {{11, 2, 1, 1, 1, 1, 1}, 2, "&$     1.2599$& -& $2x^{3}=4\\dot x^{5/2}$"},
      // Form 13: x = P4 x'0 on the 2/3 curve (P4 = 2, x'0 = 3).
      {{13, 1, 1, 2, 3, 1, 1}, 2, "&$     6.0000$&$     0.0000$& $x^2(x^3-8\\dot x^3)=0$"},
      // Form 12, second order: b = 1, m = 1 + 3 = 4, condition for 8 x'' sqrt(x') + x'^2 + x
      // at every x' (not only at x'0 = 1).
      {{1, 2, 1, 1, 1, 1, 1}, 7, "&$     1.0000$&$    -1.0000$&$2x^2+6\\dot x^4=8\\dot x^{5/2}$"},
      {{16, 1, 1, 2, 1, 1, 1}, 2, "&$    12.0000$&$   -12.0000$&$6\\dot x +36-\\ddot xx-2x^2=0$\n"},
  };
  AIHead(1, 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "P1 " << c.p.p1 << " P2 " << c.p.p2 << " level " << c.level);
    EXPECT_EQ(AIVariant(1, c.p, c.level).ans, std::string(" 1") + c.cells);
  }
}

void ExpectRootsAndCondition(const AIWritten& w, bool scan, bool compare) {
  const PrintedVariant p = Read(w);
  for (double x : {0.7, 1.3}) {
    const Jet f1 = Formula(p.equation, {Constant(x), Constant(p.velocity), Constant(1), {}}).Value();
    const Jet f2 = Formula(p.equation, {Constant(x), Constant(p.velocity), Constant(2), {}}).Value();
    const Jet f3 = Formula(p.equation, {Constant(x), Constant(p.velocity), Constant(3), {}}).Value();
    EXPECT_LT(std::abs(f3.f - 2.0 * f2.f + f1.f), 1e-9 * (1 + std::abs(f1.f))) << "not linear in x''";
  }
  auto condition = [&p](double x) { return Evaluate(p.equation, p.m, p.n, x, p.velocity).condition; };
  std::vector<double> roots;
  if (p.hasX1) roots.push_back(p.x1);
  if (p.hasX2) roots.push_back(p.x2);
  // And no root is left out.
  double span = 4;
  for (double x : roots) span = std::max(span, 4 * (1 + std::fabs(x)));
  if (scan) {
    for (double x : UnkeyedRoots(condition, roots, p.positive ? span * 1e-3 : -span, span)) {
      ADD_FAILURE() << "root x = " << x << " not keyed\n" << w.main << "\n" << w.ans;
    }
  }
  // The printed condition is the asked one: keyed in every form, and with the
  // same real roots in x as the condition derived here, at x'0 and at another x'.
  ASSERT_NE(p.condition, " -") << w.main;
  const auto printed = [&p](double v) {
    return [&p, v](double x) {
      const Motion motion = Evaluate(p.equation, p.m, p.n, x, v);
      return Formula(p.condition, {Constant(x), Constant(v), Constant(motion.acceleration),
                                   Constant(motion.third)})
          .Value()
          .f;
    };
  };
  if (compare) {
    for (double v : {p.velocity, 1.5 * p.velocity}) {
      auto derived = [&p, v](double x) { return Evaluate(p.equation, p.m, p.n, x, v).condition; };
      const double lo = p.positive ? span * 1e-3 : -span;
      const std::vector<double> want = UnkeyedRoots(derived, {}, lo, span);
      const std::vector<double> got = UnkeyedRoots(printed(v), {}, lo, span);
      const auto missing = [](const std::vector<double>& from, const std::vector<double>& in) {
        std::vector<double> out;
        for (double x : from) {
          if (std::none_of(in.begin(), in.end(), [x](double y) { return std::fabs(x - y) <= 1e-6 * (1 + std::fabs(x)); }))
            out.push_back(x);
        }
        return out;
      };
      for (double x : missing(got, want)) {
        ADD_FAILURE() << "x' = " << v << ": the printed condition vanishes at x = " << x << "\n"
                      << w.main << "\n" << w.ans;
      }
      for (double x : missing(want, got)) {
        ADD_FAILURE() << "x' = " << v << ": the printed condition misses x = " << x << "\n"
                      << w.main << "\n" << w.ans;
      }
    }
  }
  for (double x : roots) {
    EXPECT_TRUE(RootNear(condition, x)) << "x = " << x << "\n" << w.main << "\n" << w.ans;
    // The printed condition vanishes there as well, x'' and x''' taken from the process.
    EXPECT_TRUE(RootNear(printed(p.velocity), x)) << "x = " << x << "\n" << w.main << "\n" << w.ans;
  }
}

const std::regex kCoefficientOne(R"((^|[^0-9.])-?1\\(ddot|dot))");

// Every form (16 only by its number: no level reaches it) at both orders and
// every a, b, x'0 and m the parameters give; the levels that replace the form.
TEST_F(InstabilityConditionTest, EveryRootSatisfiesThePrintedCondition) {
  AIHead(1, 2);
  int checked = 0;
  for (int level : {2, 1, 7}) {
    const int forms = level == 2 ? 17 : 14;
    for (int code = 0; code < forms * 2 * 5 * 5 * 3 * 3; ++code) {
      const VariantParams p{1 + code % forms,      1 + code / forms % 2, 1 + code / forms / 2 % 5,
                            1 + code / forms / 10 % 5, 1 + code / forms / 50 % 3, 1 + code / forms / 150 % 3,
                            1};
      // One P1 for each form a level puts in its place.
      if (level == 1 && p.p1 != 1 && p.p1 != 8 && p.p1 != 11) continue;
      if (level == 7 && p.p1 != 1) continue;
      SCOPED_TRACE(::testing::Message() << "level " << level << " P " << p.p1 << p.p2 << p.p3 << p.p4 << p.p5 << p.p6);
      const AIWritten w = AIVariant(1, p, level);
      // Every fifth variant is also scanned for roots the key leaves out,
      // every fifteenth for the roots of its printed condition.
      ExpectRootsAndCondition(w, checked % 5 == 0, checked % 15 == 0);
      // A coefficient 1 is not written out (form 13 at P4 = 1, form 14's condition at a = +-1).
      EXPECT_FALSE(std::regex_search(w.main + w.ans, kCoefficientOne)) << w.main << w.ans;
      ++checked;
      if (HasFailure()) return;
    }
  }
  EXPECT_GT(checked, 7000);
}

// b is never a: P3 = P4 raises b by one (forms with both printed as they are).
TEST_F(InstabilityConditionTest, BIsNeverA) {
  AIHead(1, 2);
  for (int form : {1, 3, 4, 6, 8, 9, 10}) {
    for (int p3 = 1; p3 <= 5; ++p3) {
      for (int p4 = 1; p4 <= 5; ++p4) {
        const AIWritten w = AIVariant(1, {form, 1, p3, p4, 1, 1, 1}, 2);
        const std::vector<double> numbers = ai_test::AllNumbers(w.main.substr(0, w.main.find("=0.")));
        ASSERT_GE(numbers.size(), 2u);
        EXPECT_NE(numbers[0], numbers[1]) << w.main;  // b, then a
      }
    }
  }
}

}  // namespace
