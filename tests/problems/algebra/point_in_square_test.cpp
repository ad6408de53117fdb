// Problem 10 of the "Логика и вероятность" tab: 1000 P against a numerical
// double integral of the printed function over the printed square.
#include <cctype>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "shell/state.h"
#include "tests/problems/algebra/logicprob_test_support.h"

namespace {

using namespace logic_test;

class PointInSquareTest : public LogicTest {};

/// A printed function: its text with '#' where a coefficient stands, and
/// the function of x, y and the coefficients in print order.
struct Printed {
  const char* pattern;
  std::function<double(double, double, double, double)> f;
  int coefficients;  // how many '#'
};

const Printed kFunctions[13] = {
    {"", nullptr, 0},
    {"\\frac{1}{(1+#x^2)(1+#y^2)}", [](double x, double y, double k, double m) {
       return 1 / ((1 + k * x * x) * (1 + m * y * y)); }, 2},
    {"\\frac{1}{(1+#x)(1+#y^2)}", [](double x, double y, double k, double m) {
       return 1 / ((1 + k * x) * (1 + m * y * y)); }, 2},
    {"\\frac{1}{(1+#x)(1+#y)}", [](double x, double y, double k, double m) {
       return 1 / ((1 + k * x) * (1 + m * y)); }, 2},
    {"\\frac{1}{(1+#x^2)(1+#y)}", [](double x, double y, double k, double m) {
       return 1 / ((1 + k * x * x) * (1 + m * y)); }, 2},
    {"\\frac{1}{xy(1/2+#y^2)}", [](double x, double y, double k, double) {
       return 1 / (x * y * (0.5 + k * y * y)); }, 1},
    {"\\frac{1}{y\\exp(#x)}", [](double x, double y, double k, double) {
       return 1 / (y * std::exp(k * x)); }, 1},
    {"\\frac{1}{1+#xy^2}", [](double x, double y, double k, double) {
       return 1 / (1 + k * x * y * y); }, 1},
    {"\\frac{1}{1+x + y/#}", [](double x, double y, double k, double) {
       return 1 / (1 + x + y / k); }, 1},
    {"\\frac{1}{y\\exp(#x)}", [](double x, double y, double k, double) {
       return 1 / (y * std::exp(k * x)); }, 1},
    {"\\frac{1}{#x + x\\exp(#y)}", [](double x, double y, double k, double m) {
       return 1 / (k * x + x * std::exp(m * y)); }, 2},
    {"\\frac{1}{#xy + #y}", [](double x, double y, double k, double m) {
       return 1 / (k * x * y + m * y); }, 2},
    {"\\frac{1}{#yx^2 + #xy}", [](double x, double y, double k, double m) {
       return 1 / (k * y * x * x + m * x * y); }, 2},
};

/// The numbers at the '#' of pattern in text, or an empty list when the
/// text does not follow the pattern.
std::vector<double> ReadPattern(const std::string& pattern, const std::string& text) {
  std::vector<double> numbers;
  std::size_t t = 0;
  for (char c : pattern) {
    if (c != '#') {
      if (t >= text.size() || text[t] != c) return {};
      ++t;
      continue;
    }
    const std::size_t start = t;
    while (t < text.size() && (std::isdigit(static_cast<unsigned char>(text[t])) || text[t] == '.')) ++t;
    if (t == start) return {};
    numbers.push_back(std::stod(text.substr(start, t - start)));
  }
  return t == text.size() ? numbers : std::vector<double>{};
}

/// The integral of f over [x0, x0 + 1] x [y0, y0 + 1]: eight-point
/// Gauss-Legendre on each of 16 panels per side.
double Integrate(const std::function<double(double, double)>& f, double x0, double y0) {
  static const double kNodes[4] = {0.1834346424956498, 0.5255324099163290, 0.7966664774136267,
                                   0.9602898564975363};
  static const double kWeights[4] = {0.3626837833783620, 0.3137066458778873,
                                     0.2223810344533745, 0.1012285362903763};
  std::vector<double> t, w;
  const int panels = 16;
  const double h = 1.0 / panels;
  for (int p = 0; p < panels; ++p) {
    for (int k = 0; k < 4; ++k) {
      for (int sign : {-1, 1}) {
        t.push_back(h * (p + 0.5 + sign * 0.5 * kNodes[k]));
        w.push_back(0.5 * h * kWeights[k]);
      }
    }
  }
  double sum = 0;
  for (std::size_t i = 0; i < t.size(); ++i) {
    for (std::size_t j = 0; j < t.size(); ++j) sum += w[i] * w[j] * f(x0 + t[i], y0 + t[j]);
  }
  return sum;
}

/// The printed function, its square and 1000 P of one variant.
struct Variant10 {
  int function = 0;
  std::vector<double> k;
  double x0 = -1, y0 = -1;
  double answer = 0;
};

Variant10 Read(const LogicWritten& v) {
  Variant10 r;
  EXPECT_EQ(v.main.rfind("$$f=", 0), 0u);
  const std::size_t line = v.main.find('\n');
  const std::string f = v.main.substr(4, line - 4), domain = v.main.substr(line + 1);
  for (int n = 1; n <= 12; ++n) {
    std::vector<double> k = ReadPattern(kFunctions[n].pattern, f);
    // 6 and 9 print alike: the square tells them apart below.
    if (!k.empty() && r.function == 0) {
      r.function = n;
      r.k = k;
    }
  }
  const std::vector<double> square = ReadPattern("$$   $#<x<#$, $#<y<#$", domain);
  EXPECT_EQ(square.size(), 4u) << domain;
  if (square.size() == 4) {
    EXPECT_EQ(square[1], square[0] + 1);
    EXPECT_EQ(square[3], square[2] + 1);
    r.x0 = square[0];
    r.y0 = square[2];
  }
  const std::vector<std::string> cells = Cells(v.ans);
  EXPECT_EQ(cells.size(), 2u);
  if (cells.size() == 2) r.answer = std::stod(cells[1]);
  return r;
}

TEST_F(PointInSquareTest, EveryFunctionAgainstNumericalIntegral) {
  for (int number = 1; number <= 12; ++number) {
    for (int p2 = 1; p2 <= 5; ++p2) {
      for (int p3 = 1; p3 <= 5; ++p3) {
        SCOPED_TRACE(::testing::Message() << number << " " << p2 << " " << p3);
        TexFile.Rollback(0);
        AnswersFile.Rollback(0);
        const Variant10 v = Read(Variant(10, {number, p2, p3}));
        const double a = p2 + 1, b = p3 + 1 == a ? 6 : p3 + 1;
        // The coefficients as printed: a^2 and b^2 where the square of x or y goes with them.
        const std::vector<std::vector<double>> expected = {
            {}, {a * a, b * b}, {a, b * b}, {a, b}, {a * a, b}, {a}, {a},
            {a * a}, {a}, {a}, {a, b}, {a, b}, {a, b}};
        ASSERT_NE(v.function, 0);
        const int shown = v.function == 6 && v.x0 == 0 ? 9 : v.function;
        EXPECT_EQ(shown, number);
        EXPECT_EQ(v.k, expected[static_cast<std::size_t>(number)]);
        const Printed& f = kFunctions[shown];
        const double k1 = v.k[0], k2 = f.coefficients == 2 ? v.k[1] : 0;
        const double p = Integrate([&](double x, double y) { return f.f(x, y, k1, k2); }, v.x0,
                                   v.y0);
        EXPECT_NEAR(v.answer, 1000 * p, 0.0005 + 1e-9);
      }
    }
  }
}

TEST_F(PointInSquareTest, WorkedValues) {
  // a = 2, b = 3 for every function.
  const double values[13] = {0,       5.707,   13.333,  47.644,  20.395,  112.650, 40.556,
                             704.789, 592.470, 299.670, 115.951, 116.612, 82.409};
  for (int number = 1; number <= 12; ++number) {
    SCOPED_TRACE(number);
    EXPECT_EQ(Read(Variant(10, {number, 1, 2})).answer, values[number]);
  }
  struct Case {
    VariantParams p;
    std::string main, ans;
  } const cases[] = {
      // a = b = 6 stays possible.
      {{3, 5, 5}, "$$f=\\frac{1}{(1+6x)(1+6y)}\n$$   $1<x<2$, $1<y<2$", "   1&10.645"},
      // b = a becomes 6.
      {{11, 1, 1}, "$$f=\\frac{1}{2xy + 6y}\n$$   $1<x<2$, $1<y<2$", "   1&77.336"},
      // Numbers outside 1..11 give function 12.
      {{13, 1, 2}, "$$f=\\frac{1}{2yx^2 + 3xy}\n$$   $1<x<2$, $1<y<2$", "   1&82.409"},
      {{9, 4, 1}, "$$f=\\frac{1}{y\\exp(5x)}\n$$   $0<x<1$, $1<y<2$", "   1&137.695"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.main);
    const LogicWritten v = Variant(10, c.p);
    EXPECT_EQ(v.main, c.main);
    EXPECT_EQ(v.ans, c.ans);
  }
}

}  // namespace
