// Linear recurrences: worked variants of each kind, and for every tuple the
// printed closed form evaluated against the first ten terms of the printed
// recurrence.
#include <cctype>
#include <map>
#include <numeric>
#include <stdexcept>
#include <string>
#include <vector>

#include "shell/dispatch.h"
#include "shell/state.h"
#include "shell/texout/channel.h"
#include "tests/problems/algebra/discrete_test_support.h"

namespace {

using Big = __int128;

/// An exact fraction.
struct Q {
  // The default is zero as 0/1, already in the reduced form that Norm produces.
  Big num = 0, den = 1;
};

// Euclid's algorithm on absolute values. Gcd(0, 5) is 5, which lets Norm turn 0/5 into 0/1, and
// Gcd(0, 0) gives 1 so that Norm never divides by zero.
Big Gcd(Big a, Big b) {
  if (a < 0) a = -a;
  if (b < 0) b = -b;
  while (b != 0) {
    const Big t = a % b;
    a = b;
    b = t;
  }
  return a == 0 ? 1 : a;
}

// Moves the sign to the numerator and cancels the common factor: 6/-4 becomes -6/4, then -3/2.
// ExpectClosedFormsFit relies on this form, since a whole number then has denominator 1.
Q Norm(Q q) {
  if (q.den < 0) q.num = -q.num, q.den = -q.den;
  const Big g = Gcd(q.num, q.den);
  return {q.num / g, q.den / g};
}
Q operator+(Q a, Q b) { return Norm({a.num * b.den + b.num * a.den, a.den * b.den}); }
// Needs no Norm, as changing the sign keeps a reduced fraction reduced.
Q operator-(Q a) { return {-a.num, a.den}; }
Q operator*(Q a, Q b) { return Norm({a.num * b.num, a.den * b.den}); }
// Dividing by a negative value puts the sign in the denominator, from where Norm moves it up.
Q operator/(Q a, Q b) { return Norm({a.num * b.den, a.den * b.num}); }

// Multiplies up from 1, so exponent 0 yields 1 whatever the base; at n = 0 a term such as 4^n
// depends on it.
Q RaisedTo(Q base, long e) {
  Q r{1, 1};
  for (long k = 0; k < e; ++k) r = r * base;
  return r;
}

/// Evaluates a printed closed form such as "( 3\cdot4^n-2\cdot(-2)^n)/5" or
/// "-4+3(n-1)^2n^2" at n: a leading blank is a plus, juxtaposition and
/// "\cdot" multiply, "^" binds tightest.
class ClosedForm {
 public:
  ClosedForm(const std::string& text, long n) : n_(n) {
    // A line break inside a product, as in "2\nn^2", would end Term too early. Blanks stay in and
    // are skipped while reading.
    for (char ch : text)
      if (ch != '\n') s_ += ch;
  }
  // The position is not rewound, so an object gives its value once. Text that Sum leaves over,
  // such as an unmatched ")", throws instead of passing off the value of a prefix.
  Q Value() {
    const Q v = Sum();
    if (i_ != s_.size()) throw std::runtime_error("trailing text in " + s_);
    return v;
  }

 private:
  void Blanks() {
    while (i_ < s_.size() && s_[i_] == ' ') ++i_;
  }
  // A leading sign belongs to the whole first term: "-2^n" is -(2^n), while "(-2)^n" gets its
  // negative base through the brackets in Power.
  Q Sum() {
    Blanks();
    bool negative = false;
    if (i_ < s_.size() && (s_[i_] == '-' || s_[i_] == '+')) negative = s_[i_++] == '-';
    Q v = Term();
    if (negative) v = -v;
    for (Blanks(); i_ < s_.size() && (s_[i_] == '-' || s_[i_] == '+'); Blanks()) {
      const bool minus = s_[i_++] == '-';
      const Q t = Term();
      v = v + (minus ? -t : t);
    }
    return v;
  }
  // Works from left to right: in "( 4^n+2)/3" at n = 2 the bracket gives 18 and the division 6.
  // The loop stops at whatever cannot continue a product, such as a sign or ")", and leaves it to
  // the caller.
  Q Term() {
    Q v = Power();
    for (;;) {
      Blanks();
      if (s_.compare(i_, 5, "\\cdot") == 0) {
        i_ += 5;
        v = v * Power();
      } else if (i_ < s_.size() && s_[i_] == '/') {
        ++i_;
        v = v / Power();
      } else if (i_ < s_.size() && (std::isdigit(static_cast<unsigned char>(s_[i_])) ||
                                    s_[i_] == 'n' || s_[i_] == '(')) {
        v = v * Power();
      } else {
        return v;
      }
    }
  }
  // Applies the exponent to a single factor before Term multiplies on: "(n-1)^2n^2" at n = 3 gives
  // 4 from the first call and 9 from the next, 36 together.
  Q Power() {
    Blanks();
    Q base;
    if (i_ < s_.size() && s_[i_] == '(') {
      ++i_;
      base = Sum();
      Blanks();
      if (i_ >= s_.size() || s_[i_] != ')') throw std::runtime_error("open bracket in " + s_);
      ++i_;
    } else if (i_ < s_.size() && s_[i_] == 'n') {
      ++i_;
      base = {n_, 1};
    } else if (i_ < s_.size() && std::isdigit(static_cast<unsigned char>(s_[i_]))) {
      base = {Number(), 1};
    } else {
      throw std::runtime_error("no factor at " + std::to_string(i_) + " in " + s_);
    }
    if (i_ < s_.size() && s_[i_] == '^') {
      ++i_;
      if (i_ < s_.size() && s_[i_] == 'n') {
        ++i_;
        return RaisedTo(base, n_);
      }
      return RaisedTo(base, Number());
    }
    return base;
  }
  long Number() {
    long v = 0;
    while (i_ < s_.size() && std::isdigit(static_cast<unsigned char>(s_[i_])))
      v = 10 * v + (s_[i_++] - '0');
    return v;
  }

  std::string s_;
  long n_;
  std::size_t i_ = 0;
};

/// A printed recurrence: order 1 or 2, the coefficients of x_{n+1} and x_n,
/// of n^k (k = 0..3), and the initial values.
struct Recurrence {
  int order = 0;
  // prev multiplies the term just before the computed one, whatever the order; prevPrev stays 0
  // for order 1.
  long prev = 0, prevPrev = 0;
  long poly[4] = {0, 0, 0, 0};
  long x0 = 0, x1 = 0;
};

Recurrence ReadRecurrence(const std::string& main) {
  Recurrence r;
  const std::size_t lhs = main.find("$ x_{n+");
  // The searched text is seven characters long, so the digit of the order follows at offset 7.
  r.order = main[lhs + 7] - '0';
  const std::size_t from = main.find('=', lhs) + 1, to = main.find('$', from);
  std::string s;
  for (char ch : main.substr(from, to - from))
    if (ch != ' ' && ch != '\n') s += ch;
  std::size_t i = 0;
  while (i < s.size()) {
    long sign = 1;
    if (s[i] == '+' || s[i] == '-') sign = s[i++] == '-' ? -1 : 1;
    // A symbol without a number counts once: "-x_{n}-8" gives prev = -1 and poly[0] = -8.
    long coef = 1;
    if (std::isdigit(static_cast<unsigned char>(s[i]))) {
      coef = 0;
      while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])))
        coef = 10 * coef + (s[i++] - '0');
    }
    coef *= sign;
    // The longest symbol first: x_{n+1} before x_{n}, n^3 before n.
    const std::pair<const char*, long*> symbols[] = {
        {"x_{n+1}", &r.prev},
        {"x_{n}", r.order == 1 ? &r.prev : &r.prevPrev},
        {"x_n", r.order == 1 ? &r.prev : &r.prevPrev},
        {"n^3", &r.poly[3]},
        {"n^2", &r.poly[2]},
        {"n", &r.poly[1]}};
    bool found = false;
    for (const auto& [name, target] : symbols) {
      const std::string symbol = name;
      if (s.compare(i, symbol.size(), symbol) == 0) {
        *target += coef;
        i += symbol.size();
        found = true;
        break;
      }
    }
    // A number with no symbol after it is the constant term, as the 3 in "x_{n}+4n+3".
    if (!found) r.poly[0] += coef;
  }
  const std::size_t a = main.find("x_0="), b = main.find("x_1=");
  // stol stops at the first character outside the number, so "-4$" reads as -4 and, for x_1, "2.$"
  // as 2.
  r.x0 = std::stol(main.substr(a + 4));
  // A first-order statement prints no x_1; the field then stays 0 and FirstTerms does not use it.
  if (b != std::string::npos) r.x1 = std::stol(main.substr(b + 4));
  return r;
}

/// x_0..x_9 by the recurrence itself.
std::vector<long> FirstTerms(const Recurrence& r) {
  std::vector<long> x = {r.x0};
  if (r.order == 2) x.push_back(r.x1);
  while (x.size() < 10) {
    const long n = static_cast<long>(x.size()) - r.order;  // x_{n+order} is computed
    if (r.order == 2) {
      // From 1 and 2, x_{n+2}=5x_{n+1}-4x_n gives 5*2-4*1 = 6, matching (4^2+2)/3.
      x.push_back(r.prev * x[x.size() - 1] + r.prevPrev * x[x.size() - 2]);
    } else {
      // x_1 is computed with n = 0: x_{n+1}=x_{n}+4n+3 from -4 runs -4, -1, 6, 17, the values of
      // 2n^2+n-4.
      x.push_back(r.prev * x.back() + r.poly[0] + r.poly[1] * n + r.poly[2] * n * n +
                  r.poly[3] * n * n * n);
    }
  }
  return x;
}

class LinearRecurrenceTest : public DiscreteTest {};

TEST_F(LinearRecurrenceTest, Head) {
  const DiscreteWritten head = Head(11);
  EXPECT_EQ(VariantBoxWidth, 170);
  EXPECT_EQ(
      head.main,
      "Найти последовательность $x_n$, удовлетворяющую рекуррентному соотношению.\\\\\\noindent");
  EXPECT_EQ(head.ans,
            "\\begin{tabular}{|l|l|l|l|l|l|l|l|l|l|l|}\\hline \n \\No &  $x_n$ \\\\\\hline");
}

TEST_F(LinearRecurrenceTest, WorkedVariants) {
  // The fifth number of each tuple selects the kind, and the leading 1 of each answer is the
  // variant number.
  ExpectWorkedVariants({
      {"kind 1: roots -2, 2 become 1 and 4; the root 1 term is a constant",
       11,
       {3, 7, 6, 5, 1, 1, 1},
       " \\vskip4mm  $ x_{n+2}=5 x_{n+1} -4x_n $,\\\\   $x_0=1$, $x_1=2.$ \\vskip4mm \n",
       "1&$( 4^n+2)/3$"},
      {"kind 1: roots 2 and 3; x1 = a·x0 drops the first term",
       11,
       {5, 5, 6, 5, 1, 1, 1},
       " \\vskip4mm  $ x_{n+2}=5 x_{n+1} -6x_n $,\\\\   $x_0=1$, $x_1=2.$ \\vskip4mm \n",
       "1&$ 2^n$"},
      {"kind 2: b = a moves on",
       11,
       {7, 5, 1, 1, 2, 2, 1},
       " \\vskip4mm  $ x_{n+1}=x_{n}+4n+3\n $,\\\\   $x_0=-4$ \\vskip4mm \n",
       "1&$ 2\nn^2+n-4$"},
      {"kind 3: k = -2 writes the coefficient -1",
       11,
       {3, 7, 6, 1, 3, 1, 1},
       " \\vskip4mm  $ x_{n+1}= -x_{n}-8\n $,\\\\   $x_0=1$ \\vskip4mm \n",
       "1&$ 5\n(-1)^n-4$"},
      {"kind 4: a = P7 = 1 with a zero coefficient: the power of 1 is left out",
       11,
       {6, 1, 7, 1, 4, 1, 1},
       " \\vskip4mm  $ x_{n+2}=3x_{n+1}\n-2\nx_n$,\\\\   $x_0=2$, $x_1=4.$ \\vskip4mm \n",
       "1&$ 2\n\\cdot 2^n$"},
      {"kind 5: (4 - 5) div 2 = 0 gives a = 1",
       11,
       {4, 1, 5, 1, 5, 1, 3},
       " \\vskip4mm  $ x_{n+1}=x_{n}+12\nn^3$,\\\\   $x_0=3$ \\vskip4mm \n",
       "1&$3+3\n(n-1)^2n^2$"},
      {"kind 6: P1 = P2 takes B = 2, A = P3 + 3",
       11,
       {4, 4, 2, 1, 6, 1, 1},
       " \\vskip4mm  $ x_{n+1}=x_{n}+30\nn^2+4\nn$,\\\\   $x_0=-3$ \\vskip4mm \n",
       "1&$-3+10\nn^3-13\nn^2+3\nn$"},
  });
}

/// Every tuple of the parameters a kind uses (the others 1): the closed form
/// gives x_0..x_9 of the printed recurrence exactly.
void ExpectClosedFormsFit(int kind, const std::vector<int>& bounds) {
  SCOPED_TRACE(kind);
  // The callback returns an empty string for a fit, otherwise a message with the term, the
  // statement and the answer.
  ForEveryParams(bounds, [&](VariantParams p) {
    // The bounds hold the fifth parameter at 1, so the kind is put in here, before SetVariant
    // passes the tuple on.
    p.p5 = kind;
    SetVariant(p);
    // The channels are reopened for each tuple because the parsing below searches the whole text
    // and counts from its end.
    TexFile.OpenMemory();
    AnswersFile.OpenMemory();
    ActiveTab = 4;
    DiscreteDispatchVariant(11);
    const std::string main = TexFile.Text(), ans = AnswersFile.Text();
    // Cuts between "&$" and the closing "$": "1&$ 2^n$" has 8 characters with "&$" at 1, so 8-1-3
    // = 4 characters remain, " 2^n".
    const std::string form = ans.substr(ans.find("&$") + 2, ans.size() - ans.find("&$") - 3);
    const std::vector<long> x = FirstTerms(ReadRecurrence(main));
    for (long n = 0; n < 10; ++n) {
      const Q q = ClosedForm(form, n).Value();
      // A fraction is a misfit by itself, since the recurrence runs in whole numbers.
      if (q.den != 1 || q.num != x[static_cast<std::size_t>(n)]) {
        return "x_" + std::to_string(n) + " = " + std::to_string(x[static_cast<std::size_t>(n)]) +
               " in: " + main + " | " + ans;
      }
    }
    return std::string();
  });
}

TEST_F(LinearRecurrenceTest, SecondOrderClosedForms) {
  // Kind 1 varies the first four parameters, 10^4 tuples; kind 4 varies the first three and the
  // last two, 10^5.
  ExpectClosedFormsFit(1, {10, 10, 10, 10});
  ExpectClosedFormsFit(4, {10, 10, 10, 1, 1, 10, 10});
}

TEST_F(LinearRecurrenceTest, FirstOrderClosedForms) {
  // A 1 in a list, or a parameter left off its end, marks one that the kind does not vary; kind 5,
  // for example, runs over the first, third and seventh, 10^3 tuples.
  ExpectClosedFormsFit(2, {10, 10, 10, 1, 1, 10});
  ExpectClosedFormsFit(3, {10, 10, 10, 1, 1, 10, 10});
  ExpectClosedFormsFit(5, {10, 1, 10, 1, 1, 1, 10});
  ExpectClosedFormsFit(6, {10, 10, 10, 1, 1, 10});
}

}  // namespace
