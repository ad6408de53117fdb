// Problem 7: the answers of every sub-problem, read back from the page,
// satisfy what the statement says of the forced vibration: the dynamic factor
// eta = k^2/(k^2 - p^2), the amplitude A = h/(k^2 - p^2), k^2 = c/m, the
// static deflection g m / c, resonance at k = p, and the ratios of amplitudes
// a lowered forcing frequency gives.
#include "problems/oscillations/forced_vibration.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "shell/state.h"
#include "tests/problems/oscillations/oscillations_test_support.h"

namespace {

class ForcedVibrationTest : public StateTest {};

constexpr double kG = 9.81;

// The factor a word names: "два" 2 ... "пять" 5; 0 for anything else.
int FactorAfter(const std::string& text, const std::string& key) {
  const std::size_t at = text.find(key);
  if (at == std::string::npos) return 0;
  const std::map<std::string, int> words = {{"два", 2}, {"три", 3}, {"четыре", 4}, {"пять", 5}};
  for (const auto& [word, factor] : words) {
    if (text.compare(at + key.size(), word.size(), word) == 0) return factor;
  }
  return 0;
}

// The answer row's six cells: m, eta, c, A, lambda, p; NaN where "---".
struct Cells {
  double m, eta, c, a, lambda, p;
};

// What the printed statement and answers must satisfy; "" when they do.
std::string Check(int p1, const std::string& s, const Cells& r) {
  auto num = [&](const char* key) { return NumberAfter(s, key); };
  // The per cent by which the spring is weakened.
  const double delta = NumberAfter(s.substr(std::min(s.find("уменьшить"), s.size())), "на ");
  auto near = [](double got, double want, const char* what, double extra = 0) -> std::string {
    const double tol = 1e-3 + 2e-3 * std::abs(want) + extra;
    if (!std::isfinite(got) || !std::isfinite(want) || std::abs(got - want) > tol) {
      return std::string(what) + " " + std::to_string(got) + " vs " + std::to_string(want);
    }
    return "";
  };
  const double p = r.p, pp = p * p;
  switch (p1) {
    case 1:
      return near(r.m * num("x="), num("равно "), "m h = F") + near(p, num("\\sin("), "p");
    case 2: {
      const double k = num("$k="), q = num("\\sin(");
      return near(r.eta, k * k / (k * k - q * q), "eta") + near(p, q, "p");
    }
    case 3: {
      const double k2 = 981 / num("равно "), q = num("\\sin(");
      return near(r.eta, k2 / (k2 - q * q), "eta") + near(p, q, "p");
    }
    case 4: {
      const double k2 = num("\\ddot x+");
      return near(r.eta, k2 / (k2 - pp), "eta") + near(p, num("\\sin("), "p");
    }
    case 5: {
      const double k2 = r.c / num("массой $");
      return near(num("равен "), k2 / (k2 - pp), "eta") + near(p, num("\\sin("), "p");
    }
    case 6:
    case 7: {
      const double m = num("массой $"), k2 = num("жесткостью ") / m, h = num("сила   $") / m;
      const int a1 = FactorAfter(s, "уменьшить в \n "), a2 = FactorAfter(s, "уменьшится  в ");
      // The answer fixes k^2 - p^2 (eta = k^2/(k^2 - p^2), A = h/(k^2 - p^2));
      // lowering p a1 times must then divide 1/(k^2 - p^2), so eta and A
      // alike, by a2. A is printed to thousandths: its relative error carries over.
      const double gap = p1 == 6 ? k2 / r.eta : h / r.a;
      const double slack = p1 == 6 ? 0 : 6e-4 / r.a;
      const double q2 = k2 - gap;
      return near((k2 - q2 / (a1 * a1)) / gap, a2, "ratio", a2 * slack) +
             near(pp, q2, "p^2", q2 * slack + 2e-3 * p);
    }
    case 8: {
      const double m = num("массой $"), k2 = 981 / num("равен ");
      return near(r.m, m, "m") + near(r.c, m * k2, "c") + near(p, num("частотой "), "p") +
             near(r.a, num("значением ") / m / (k2 - pp), "A") +
             near(r.lambda, kG * m / r.c, "lambda");
    }
    case 9: {
      const double c = num("жесткостью "), f = num("сила  $");
      // m is printed to thousandths, which moves c - m p^2 by up to 5e-4 p^2.
      const double a = num("равна ");
      return near(r.c, c, "c") + near(a, f / r.m / (c / r.m - pp), "A", a * a * 6e-4 * pp / f) +
             near(r.a, num("равна "), "A cell") + near(r.lambda, kG * r.m / c, "lambda");
    }
    case 10: {
      // eta = k^2/(k^2 - p^2) with k^2 = c/m is c - m p^2 = c/eta; m is
      // printed to thousandths.
      const double c = num("жесткостью ");
      return near(c - r.m * pp, c / num("равен "), "c - m p^2", 6e-4 * pp) +
             near(p, num("\\sin("), "p");
    }
    case 11:
    case 12: {
      const double m = num("массой $"), k2 = r.c / m;
      const std::string eta = near(num("равен "), k2 / (k2 - pp), "eta");
      return p1 == 11 ? eta : eta + near(r.lambda, kG * m / r.c, "lambda");
    }
    case 13:
    case 14:
    case 15: {
      // The spring weakened by delta per cent resonates: k^2 (1 - delta) = p^2.
      const double k2 = pp / (1 - delta / 100), h = num("x=");
      if (p1 == 13) return near(r.eta, k2 / (k2 - pp), "eta");
      if (p1 == 14) return near(r.a, h / (k2 - pp), "A");
      return near(r.lambda, kG / k2, "lambda");
    }
    case 16:
    case 17: {
      const double k2 = num("\\ddot x+"), h = num("x=");
      const std::string res = near(k2 * (1 - delta / 100), pp, "resonance");
      return p1 == 16 ? res + near(r.a, h / (k2 - pp), "A") : res + near(r.eta, k2 / (k2 - pp), "eta");
    }
    default: {
      const double h = num("x="), f = num("равно ");
      // Resonance: the spring's c/m equals p^2.
      return near(r.m * h, f, "m h = F") + near(r.c / r.m, pp, "c/m = p^2") +
             near(p, num("\\sin("), "p");
    }
  }
}

// Which of the six cells each sub-problem fills.
std::string Filled(const Cells& r) {
  std::string s;
  for (double v : {r.m, r.eta, r.c, r.a, r.lambda, r.p}) s += std::isnan(v) ? '-' : 'x';
  return s;
}

// Every sub-problem over every tuple of its parameters (P1 fixed, the other
// six over 1..5: 18 x 15625 variants).
TEST_F(ForcedVibrationTest, AnswersSatisfyTheStatementsOverEveryTuple) {
  const std::map<int, std::string> kFilled = {
      {1, "x----x"},  {2, "-x---x"},  {3, "-x---x"},  {4, "-x---x"},  {5, "--x--x"},
      {6, "-x---x"},  {7, "---x-x"},  {8, "x-xxxx"},  {9, "x-xxxx"},  {10, "x----x"},
      {11, "--x--x"}, {12, "--x-xx"}, {13, "-x---x"}, {14, "---x-x"}, {15, "----xx"},
      {16, "---x-x"}, {17, "-x---x"}, {18, "x-x--x"}};
  OscHead(11, 7);
  int failures = 0;
  for (int p1 = 1; p1 <= 18; ++p1) {
    for (int t = 0; t < 15625 && failures < 5; ++t) {
      int q[6], rest = t;
      for (int& v : q) v = rest % 5 + 1, rest /= 5;
      const OscWritten w = OscVariant(11, 7, {p1, q[0], q[1], q[2], q[3], q[4], q[5]});
      const std::vector<double> c = AnswerCells(w.ans);
      ASSERT_EQ(c.size(), 6u) << w.ans;
      const Cells r{c[0], c[1], c[2], c[3], c[4], c[5]};
      const std::string fault = Check(p1, w.main, r);
      if (!fault.empty() || Filled(r) != kFilled.at(p1) || w.main.find("шест") != std::string::npos) {
        ++failures;
        ADD_FAILURE() << "P1 " << p1 << " tuple " << t << ": " << fault << "\n" << w.main << "\n"
                      << w.ans;
      }
    }
  }
}

TEST_F(ForcedVibrationTest, PinnedCases) {
  OscHead(11, 7);
  // Sub-problem 8, deflection 1 cm: k = sqrt(981), p = k - 1 to a tenth = 30.3.
  OscWritten w = OscVariant(11, 7, {8, 1, 1, 2, 1, 1, 1}, 1, 4);
  EXPECT_NE(w.main.find("с частотой 30.3~рад/с и максимальным значением 20~Н."),
            std::string::npos)
      << w.main;
  // m = 1, c = m k^2 = 981, A = (20/1)/(981 - 918.09), lambda = 0.01 m.
  EXPECT_EQ(w.ans, " 4&   1.000 & --- & 981.000 &  0.318&  0.010& 30.300");
  // Parameters of 5 give the factor 2 in both phrases of sub-problems 6 and 7.
  for (int p1 : {6, 7}) {
    SCOPED_TRACE(p1);
    w = OscVariant(11, 7, {p1, 1, 5, 1, 5, 1, 1});
    EXPECT_NE(w.main.find("уменьшить в \n два раза, то"), std::string::npos) << w.main;
    EXPECT_NE(w.main.find(" в два раза. Определить"), std::string::npos) << w.main;
  }
  // Sub-problem 1 with the header's columns: m = F/h = 10/2, p = 2.
  w = OscVariant(11, 7, {1, 1, 1, 1, 1, 1, 1});
  EXPECT_EQ(w.main,
            "Дифференциальное уравнение колебаний точки имеет вид $$\\ddot x+9x=2\\sin(2t+1).$$\n"
            "Максимальное значение вынуждающей силы равно 10~Н. Найти массу точки.\n");
  EXPECT_EQ(w.ans, " 1&  5.000& ---& ---& ---& ---&  2.000");
}

}  // namespace
