// Keys of the exam problems with an integral and a second item ("Анализ"
// tab, problem 35) checked from the written page alone: each printed
// integrand integrated numerically (a singular one shown to diverge), a
// region of convergence derived again from the printed general term by the
// root test or the p-series it compares with and held against the keyed
// region at and around every end, the points where a printed denominator
// vanishes put into the term, a sum added term by term, the divergence and
// the curl by central differences of the printed field, and a cardinality
// counted over the printed sets; every kind of second item swept and fresh
// sets read.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "problems/analysis/exam_integral.h"
#include "shell/texout/channel.h"
#include "tests/problems/analysis/printed_formula.h"
#include "tests/problems/analysis/quadrature.h"
#include "tests/problems/dynamics/tex_formula.h"
#include "tests/problems/page_reading.h"
#include "tests/problems/problem_set_support.h"
#include "tests/shell/temp_dir.h"
#include "tests/test_support.h"

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

std::string Between(const std::string& text, const std::string& from, const std::string& to) {
  const std::size_t a = text.find(from);
  if (a == std::string::npos) return "";
  const std::size_t b = text.find(to, a + from.size());
  return b == std::string::npos ? "" : text.substr(a + from.size(), b - a - from.size());
}

std::string Squeezed(std::string text) {
  std::erase_if(text, [](char c) { return c == ' ' || c == '\n' || c == '\r'; });
  return text;
}

bool IsInfinity(const std::string& cell) { return cell.find("\\infty") != std::string::npos; }

double Integer(const std::string& cell) {
  const PrintedCell c = ReadPrintedCell(Squeezed(cell));
  EXPECT_TRUE(c.found) << "no number in \"" << cell << "\"";
  return c.found ? c.value : NAN;
}

// One printed term over [0, 1]: its integral (to 1e-5 or so where a root
// meets an end), or infinity where it grows
// without bound (the integral up to 1/2 - h then grows as 1/h).
double TermIntegral(const std::string& term) {
  static std::map<std::string, double> known;  // the sweep meets each term many times
  if (const auto it = known.find(term); it != known.end()) return it->second;
  const auto f = [&](double x) { return PrintedValue(term, x).real(); };
  const double near = Integrate(f, 0, 0.5 - 1e-4, 256), far = Integrate(f, 0, 0.5 - 1e-3, 256);
  return known[term] = near > 5 * far && far > 100 ? kInf : Integrate(f, 0, 1, 256);
}

void CheckIntegral(const std::string& box, const std::vector<std::string>& cells) {
  const std::string integrand = Between(box, "\\int_0^1 \\left(", "\\right) dx$}");
  const std::size_t line = integrand.find('\n');
  ASSERT_NE(line, std::string::npos) << box;
  const std::string first = integrand.substr(0, line);
  std::string second = integrand.substr(line + 1);
  ASSERT_EQ(second.front(), '+') << box;
  second.erase(0, 1);
  const double i1 = TermIntegral(first), i2 = TermIntegral(second);
  SCOPED_TRACE(first + " + " + second);
  ASSERT_TRUE(std::isfinite(i1));
  EXPECT_NEAR(Integer(cells.at(0)), i1, 1e-4);
  if (std::isinf(i2)) {
    EXPECT_TRUE(IsInfinity(cells.at(1)) && IsInfinity(cells.at(2))) << cells.at(1) << cells.at(2);
  } else {
    EXPECT_NEAR(Integer(cells.at(1)), i2, 1e-4);
    EXPECT_NEAR(Integer(cells.at(2)), i1 + i2, 1e-4);
  }
}

// A region as a predicate, and the points around which it changes.
struct Region {
  std::function<bool(double)> in;
  std::vector<double> ends;
};

// The open set where a x^2 + b x + c > d (or < d when below), with its ends.
Region QuadraticAbove(double b, double c, double d, bool below = false) {
  const double disc = b * b - 4 * (c - d);
  Region r;
  if (disc > 0) r.ends = {(-b - std::sqrt(disc)) / 2, (-b + std::sqrt(disc)) / 2};
  r.in = [=](double x) { return below ? x * x + b * x + c < d : x * x + b * x + c > d; };
  return r;
}

// The region of convergence derived from the printed general term: the root
// test for the geometric forms, the p-series for the powers of n. Fills the
// points excluded from the term's domain (one a term for n >= from) where a
// denominator vanishes.
Region DerivedRegion(const std::string& term, int from, std::function<double(int)>& zero) {
  const std::string t = Squeezed(term);
  std::smatch m;
  const auto num = [&](int i) { return std::stod(m[i]); };
  // a^{n+1}/(x^2 - p x + q)^n: the root |a / (x^2 - p x + q)| < 1; at |q(x)| = a
  // the terms keep |a_n| >= a.
  static const std::regex k1(R"(\\frac\{(\d+)\^\{n\+1\}(\+\d+/n)?\}\{\(x\^2-(\d+)x\+(\d+)\)\^n\})");
  if (std::regex_match(t, m, k1)) {
    const double a = num(1), p = num(3), q = num(4);
    const Region above = QuadraticAbove(-p, q, a), below = QuadraticAbove(-p, q, -a, true);
    Region r{[=](double x) { return above.in(x) || below.in(x); }, above.ends};
    r.ends.insert(r.ends.end(), below.ends.begin(), below.ends.end());
    return r;
  }
  // 1/n^{x^2 - p x + q}: a p-series, convergent for an exponent above 1.
  static const std::regex k2(R"(\\frac\{1\}\{n\^\{x\^2-(\d+)x\+(\d+)\}\})");
  if (std::regex_match(t, m, k2)) return QuadraticAbove(-num(1), num(2), 1);
  // (1 + e/n) / (2n)^{s/(x-b)} or 1 / n^{s/(x-b)}: the exponent s/(x-b) above 1.
  static const std::regex k3(R"(\\frac\{1(\+\d+/n)?\}\{(\(2n\)|n)\^\{(\d+)/\(x-(\d+)\)\}\})");
  if (std::regex_match(t, m, k3)) {
    const double s = num(3), b = num(4);
    return {[=](double x) { return x != b && s / (x - b) > 1; }, {b, b + s}};
  }
  // (n^{1/r} + w)^{k x} / n^q behaves as n^{k x / r - q}.
  static const std::regex k4(R"(\\frac\{\(\\sqrt(\[(\d+)\])?\{n\}\+(\d+)\)\^\{(\d+)x\}\}\{n\^\{(\d+)\}\})");
  if (std::regex_match(t, m, k4)) {
    const double r = m[2].length() ? num(2) : 2, k = num(4), q = num(5);
    return {[=](double x) { return k * x / r - q < -1; }, {r * (q - 1) / k}};
  }
  // e^{w - n^2} (x + s)^{n^2}: the root (|x + s| / e)^n.
  static const std::regex k5(R"((\d+)\^\{(\d+)-n\^2\}\(x\+(\d+)\)\^\{n\^2\})");
  if (std::regex_match(t, m, k5)) {
    const double e = num(1), s = num(3);
    return {[=](double x) { return std::fabs(x + s) < e; }, {-s - e, -s + e}};
  }
  // (e^n + w) / (b + s^{n+1} x^k) and (e^{n+1} + w) / (1 + s^n (x - b)^k):
  // the root e / (s |x - centre|^{k/n}) tends to e / s away from the centre,
  // where the numerator alone is left; an odd k makes the denominator
  // vanish once for every n.
  static const std::regex k6a(R"(\\frac\{(\d+)\^n\+(\d+)\}\{(\d+)\+(\d+)\^\{n\+1\}x\^(\d+)\})");
  static const std::regex k6b(R"(\\frac\{(\d+)\^\{n\+1\}\+(\d+)\}\{1\+(\d+)\^n\(x-(\d+)\)\^(\d+)\})");
  const bool a6 = std::regex_match(t, m, k6a);
  if (a6 || std::regex_match(t, m, k6b)) {
    const double e = num(1), b = a6 ? num(3) : 0, s = a6 ? num(4) : num(3), centre = a6 ? 0 : num(4);
    const int k = a6 ? std::stoi(m[5]) : std::stoi(m[5]);
    if (k % 2 == 1) {
      zero = a6 ? std::function<double(int)>([=](int n) { return -std::pow(b / std::pow(s, n + 1), 1.0 / k); })
                : std::function<double(int)>([=](int n) { return centre - std::pow(s, -static_cast<double>(n) / k); });
    }
    std::vector<double> ends = {centre};
    for (int n = from; n < from + 3 && zero; ++n) ends.push_back(zero(n));
    std::vector<double> zeros;
    for (int n = from; n < from + 200 && zero; ++n) zeros.push_back(zero(n));
    return {[=](double x) {
              if (s <= e || x == centre) return false;
              for (double z : zeros)
                if (std::fabs(x - z) < 1e-12) return false;
              return true;
            },
            ends};
  }
  ADD_FAILURE() << "a general term of no known form: " << term;
  return {[](double) { return false; }, {}};
}

// The keyed region: "$x<5$, $10<x$", "$x<1$, $x>5$", "$6<x<15$", "$-9< x <-3$",
// "$x\ne2$", "$x\ne2$, $x\ne2-5^{-n/3}$, $n\ge 2$", "$\emptyset$".
Region KeyedRegion(const std::string& cell, std::function<double(int)>& excluded) {
  std::vector<std::string> parts;
  static const std::regex part(R"(\$([^$]*)\$)");
  for (std::sregex_iterator it(cell.begin(), cell.end(), part), end; it != end; ++it)
    parts.push_back(Squeezed((*it)[1]));
  std::vector<std::function<bool(double)>> any;  // x is in when one holds
  std::vector<double> points;                    // excluded points
  int from = 1;
  std::string sequence;
  std::smatch m;
  static const std::regex less(R"(x<(-?\d+))"), more(R"((-?\d+)<x|x>(-?\d+))"),
      between(R"((-?\d+)<x<(-?\d+))"), ne(R"(x\\ne(-?\d+))"), neSeq(R"(x\\ne(.*n.*))"), nge(R"(n\\ge(\d+))");
  bool empty = false;
  for (const std::string& p : parts) {
    if (p == "\\emptyset") {
      empty = true;
    } else if (std::regex_match(p, m, between)) {
      const double lo = std::stod(m[1]), hi = std::stod(m[2]);
      any.push_back([=](double x) { return lo < x && x < hi; });
    } else if (std::regex_match(p, m, less)) {
      const double hi = std::stod(m[1]);
      any.push_back([=](double x) { return x < hi; });
    } else if (std::regex_match(p, m, more)) {
      const double lo = std::stod(m[1].length() ? m[1] : m[2]);
      any.push_back([=](double x) { return x > lo; });
    } else if (std::regex_match(p, m, ne)) {
      points.push_back(std::stod(m[1]));
    } else if (std::regex_match(p, m, nge)) {
      from = std::stoi(m[1]);
    } else if (std::regex_match(p, m, neSeq)) {
      sequence = m[1];
    } else {
      ADD_FAILURE() << "a region part not read: " << p;
    }
  }
  std::vector<double> sequencePoints;
  if (!sequence.empty()) {
    excluded = [sequence](int n) { return EvalTex(sequence, {{"n", n}}); };
    for (int n = from; n < from + 200; ++n) sequencePoints.push_back(excluded(n));
  }
  const bool everywhere = any.empty() && !empty;
  return {[=](double x) {
            if (empty) return false;
            for (double p : points)
              if (x == p) return false;
            for (double p : sequencePoints)
              if (std::fabs(x - p) < 1e-12) return false;
            if (everywhere) return true;
            return std::any_of(any.begin(), any.end(), [x](const auto& f) { return f(x); });
          },
          points};
}

void CheckRegion(const std::string& box, const std::string& cell) {
  const std::string sum = "\\sum_{n=";
  const std::size_t at = box.find(sum);
  ASSERT_NE(at, std::string::npos) << box;
  const int from = std::stoi(box.substr(at + sum.size()));
  const std::string term = Between(box.substr(at), "^{\\infty}", "$$");
  SCOPED_TRACE("term " + term + ", region " + cell);
  std::function<double(int)> zero, excluded;
  const Region derived = DerivedRegion(term, from, zero);
  const Region keyed = KeyedRegion(cell, excluded);
  // Every point where the series' state changes, a little to each side, and
  // a grid over the stretch of the ends.
  std::vector<double> points;
  for (const std::vector<double>* ends : {&derived.ends, &keyed.ends})
    for (double e : *ends)
      for (double d : {-0.3, -0.01, 0.0, 0.01, 0.3}) points.push_back(e + d);
  for (double x = -30; x <= 30; x += 0.37) points.push_back(x);
  bool any = false;
  for (double x : points) {
    EXPECT_EQ(keyed.in(x), derived.in(x)) << "at x = " << x;
    any = any || derived.in(x);
  }
  // The points where a printed denominator vanishes: keyed as excluded from
  // a region that is not empty, and there the printed term is undefined.
  if (!any) return;
  EXPECT_EQ(static_cast<bool>(zero), static_cast<bool>(excluded));
  if (zero && excluded) {
    for (int n = from; n < from + 4; ++n) {
      EXPECT_NEAR(excluded(n), zero(n), 1e-12) << "n = " << n;
      const double denominator = 1 / EvalTex(Squeezed(term), {{"n", n}, {"x", excluded(n)}});
      EXPECT_NEAR(denominator, 0, 1e-6) << "n = " << n;
    }
  }
}

// Σ term at x = 1/2 added up to n = 200, against "11" or "$8\ln(2)$".
void CheckSum(const std::string& box, const std::string& cell) {
  const std::string term = Between(box, "\\sum_{n=1}^{\\infty} ", "$$");
  double sum = 0;
  for (int n = 1; n <= 200; ++n) sum += EvalTex(Squeezed(term), {{"n", n}, {"x", 0.5}});
  const double keyed = Integer(cell) * (cell.find("\\ln(2)") != std::string::npos ? std::log(2.0) : 1.0);
  EXPECT_NEAR(keyed, sum, 1e-9) << term << " keyed " << cell;
}

// The field F(P, Q, R) and the point of a divergence or curl item.
struct Field {
  std::vector<std::string> f;
  double x, y, z;
  double Part(int component, int axis) const {
    // Five points: the fields hold e^{6y}, whose third derivative is large.
    const double h = 1e-3;
    const auto v = [&](double step) {
      double at[3] = {x, y, z};
      at[axis] += step * h;
      return EvalTex(f[component], {{"x", at[0]}, {"y", at[1]}, {"z", at[2]}});
    };
    return (8 * (v(1) - v(-1)) - (v(2) - v(-2))) / (12 * h);
  }
};

Field ReadField(const std::string& box) {
  Field field;
  field.f = TexTuple(Squeezed("(" + Between(box, "$$F(", ")$$") + ")"));
  const std::string point = Squeezed(box.substr(box.find("в точке")));
  std::smatch m;
  static const std::regex x(R"(x=(-?\d+))"), y(R"(y=(-?\d+))"), z(R"(z=(-?\d+))");
  field.x = std::regex_search(point, m, x) ? std::stod(m[1]) : NAN;
  field.y = std::regex_search(point, m, y) ? std::stod(m[1]) : NAN;
  field.z = std::regex_search(point, m, z) ? std::stod(m[1]) : NAN;
  EXPECT_EQ(field.f.size(), 3u) << box;
  return field;
}

// The printed sets A..D over the 26 letters and X of them: | X | counted.
class SetExpression {
 public:
  explicit SetExpression(const std::string& box) {
    static const std::regex set(R"(\$([A-D])=\\\{([a-z,]*)\\\}\$)");
    const std::string flat = Squeezed(box);
    for (std::sregex_iterator it(flat.begin(), flat.end(), set), end; it != end; ++it)
      for (char c : (*it)[2].str())
        if (c != ',') sets_[(*it)[1].str()[0] - 'A'] |= 1u << (c - 'a');
    text_ = Between(flat, "$X=", "$");
  }
  int Cardinality() {
    const unsigned x = Union();
    EXPECT_EQ(at_, text_.size()) << text_;
    return __builtin_popcount(x);
  }

 private:
  unsigned Operand() {
    if (Take("(")) {
      const unsigned v = Union();
      EXPECT_TRUE(Take(")")) << text_;
      return v;
    }
    if (Take("\\overline{")) {
      const unsigned v = Union();
      EXPECT_TRUE(Take("}")) << text_;
      return ~v & ((1u << 26) - 1);
    }
    const char c = at_ < text_.size() ? text_[at_++] : '?';
    EXPECT_TRUE(c >= 'A' && c <= 'D') << text_;
    return c >= 'A' && c <= 'D' ? sets_[c - 'A'] : 0;
  }
  unsigned Union() {
    unsigned v = Operand();
    for (;;) {
      if (Take("\\cap")) {
        v &= Operand();
      } else if (Take("\\cup")) {
        v |= Operand();
      } else if (Take("\\backslash")) {
        v &= ~Operand();
      } else {
        return v;
      }
    }
  }
  bool Take(const std::string& token) {
    if (text_.compare(at_, token.size(), token) != 0) return false;
    at_ += token.size();
    return true;
  }
  unsigned sets_[4] = {0, 0, 0, 0};
  std::string text_;
  std::size_t at_ = 0;
};

// One variant: the integral's three cells, then the one cell of the second
// item its statement asks for, the others of that range empty.
void CheckVariant(const std::string& box, const std::vector<std::string>& cells) {
  ASSERT_GE(cells.size(), 8u) << box;
  CheckIntegral(box, cells);
  int column = -1;
  if (box.find("Найти область сходимости") != std::string::npos) {
    column = 3;
    CheckRegion(box, cells[3]);
  } else if (box.find("Найти сумму ряда") != std::string::npos) {
    column = 4;
    CheckSum(box, cells[4]);
  } else if (box.find("Найти дивергенцию") != std::string::npos) {
    column = 5;
    const Field f = ReadField(box);
    EXPECT_NEAR(Integer(cells[5]), f.Part(0, 0) + f.Part(1, 1) + f.Part(2, 2), 1e-5) << box;
  } else if (box.find("Найти ротор") != std::string::npos) {
    column = 6;
    const Field f = ReadField(box);
    const std::vector<std::string> curl = TexTuple(Squeezed(cells[6]));
    ASSERT_EQ(curl.size(), 3u) << cells[6];
    EXPECT_NEAR(std::stod(curl[0]), f.Part(2, 1) - f.Part(1, 2), 1e-5) << box;
    EXPECT_NEAR(std::stod(curl[1]), f.Part(0, 2) - f.Part(2, 0), 1e-5) << box;
    EXPECT_NEAR(std::stod(curl[2]), f.Part(1, 0) - f.Part(0, 1), 1e-5) << box;
  } else if (box.find("Вычислить мощность множества") != std::string::npos) {
    column = 7;
    SetExpression x(box);
    EXPECT_EQ(Integer(cells[7]), x.Cardinality()) << box;
  }
  ASSERT_NE(column, -1) << "no second item read\n" << box;
  for (int c = 3; c <= 7; ++c) {
    if (c != column) {
      EXPECT_EQ(Squeezed(cells[c]), "") << "column " << c << "\n" << box;
    }
  }
}

class ExamIntegralPageTest : public StateTest {};

// Each kind of second item over a sweep of the parameters that shape it.
TEST_F(ExamIntegralPageTest, SweepOfEveryKind) {
  TexFile.OpenMemory();
  AnswersFile.OpenMemory();
  Analysis35Head();
  int walk = 0, checked = 0;
  for (int kind = 1; kind <= 11; ++kind) {
    for (int p1 = 1; p1 <= 8; ++p1) {
      for (int p3 = 1; p3 <= 4; ++p3) {
        for (int p4 = 1; p4 <= 5; p4 += 2) {
          const int p2 = 1 + walk % 7, p5 = 1 + walk % 5, p6 = 1 + (walk / 5) % 5;
          ++walk;
          SCOPED_TRACE(::testing::Message() << "P = " << p1 << " " << p2 << " " << p3 << " " << p4 << " " << p5
                                            << " " << p6 << " " << kind);
          SetVariant({p1, p2, p3, p4, p5, p6, kind});
          const std::size_t mainAt = TexFile.Text().size(), ansAt = AnswersFile.Text().size();
          Analysis35Variant();
          CheckVariant(TexFile.Text().substr(mainAt), RowCells(AnswersFile.Text().substr(ansAt)));
          ++checked;
        }
      }
    }
  }
  EXPECT_EQ(checked, 11 * 8 * 4 * 3);
}

TEST_F(ExamIntegralPageTest, FreshSets) {
  TempDir dir;
  for (const auto& [level, seed] : {std::pair{1, 13501u}, {5, 13505u}, {10, 13510u}}) {
    SCOPED_TRACE("level " + std::to_string(level));
    const FreshSet set = ReadFreshSet(1, 35, level, seed, dir.path());
    ASSERT_EQ(set.rows.size(), set.boxes.size());
    for (std::size_t v = 0; v < set.boxes.size(); ++v) {
      SCOPED_TRACE("variant " + std::to_string(v + 1));
      CheckVariant(set.boxes[v], set.rows[v]);
    }
  }
}

}  // namespace
