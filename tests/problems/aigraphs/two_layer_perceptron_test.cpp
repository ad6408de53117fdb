// Problem 6 of the "Искусственный интеллект" tab: the two-layer perceptron,
// rerun from the printed weights by a plain forward pass.
#include "problems/aigraphs/two_layer_perceptron.h"

#include <cmath>
#include <regex>
#include <string>

#include "tests/problems/aigraphs/ai_test_support.h"

namespace {

class PerceptronTest : public AITest {};

double F(double x, int level) {
  if (level == 1) return x < -2 ? -1 : x > 2 ? 1 : x / 2;
  return 1 / (1 + std::exp(-x));
}

// The bare numbers of a figure (inputs, then targets) in writing order.
std::vector<double> BareNumbers(const std::string& text) {
  static const std::regex bare(R"(\\put\([-\d.]+,[-\d.]+\)\{(-?[\d.]+)\})");
  std::vector<double> v;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), bare); it != std::sregex_iterator();
       ++it) {
    v.push_back(std::stod((*it)[1]));
  }
  return v;
}

// Reads the printed network and answer row, runs the network forward and
// checks the printed errors; at level 1 also the closed form of the error.
::testing::AssertionResult ErrorsAgree(const AIWritten& v, const VariantParams& p, int level) {
  const std::vector<double> w = ai_test::Numbers(v.main, "\\scriptsize ");
  const std::vector<double> bare = BareNumbers(v.main);
  const std::vector<double> row = ai_test::AllNumbers(v.ans);
  const bool shapeA = p.p1 == 1;
  if (w.size() != (shapeA ? 12u : 11u) || bare.size() != 4u ||
      row.size() != (shapeA ? 3u : 2u)) {
    return ::testing::AssertionFailure() << "unexpected layout";
  }
  // Hidden nets h1, h2 and output weights (v1, v2, bias) per output.
  double h[2];
  std::vector<std::array<double, 3>> out;
  std::vector<double> target;
  if (shapeA) {
    // W11 W12 V11 V12 | W21 V22 V21 W22 | W13 W23 V13 V23; inputs x1 x2, targets T1 T2.
    h[0] = w[0] * bare[0] + w[1] * bare[1] + w[8];
    h[1] = w[4] * bare[0] + w[7] * bare[1] + w[9];
    out = {{w[2], w[3], w[10]}, {w[6], w[5], w[11]}};
    target = {bare[2], bare[3]};
  } else {
    // W11 W21 | W12 W22 | W23 W13 | V11 V12 W24 W14 V13; inputs x1 x2 x3, target T1.
    h[0] = w[0] * bare[0] + w[2] * bare[1] + w[5] * bare[2] + w[9];
    h[1] = w[1] * bare[0] + w[3] * bare[1] + w[4] * bare[2] + w[8];
    out = {{w[6], w[7], w[10]}};
    target = {bare[3]};
  }
  if (level > 1 && (std::fabs(h[0]) < 1e-9 || std::fabs(h[1]) < 1e-9)) return ::testing::AssertionFailure() << "hidden net 0";
  int d[9];
  for (int k = 1; k <= 8; ++k) d[k] = (p.p7 >> (k - 1)) & 1;
  for (std::size_t m = 0; m < out.size(); ++m) {
    const double net = F(h[0], level) * out[m][0] + F(h[1], level) * out[m][1] + out[m][2];
    const double o = F(net, level);
    double e;
    if (level == 1) {
      e = std::fabs(target[m] - o);
      const double closed =
          std::fabs(p.p5 + d[m + 1] / 2.0 + 2 * d[m + 3] - 3 * d[m + 4]);
      if (std::fabs(e - closed) > 1e-9) {
        return ::testing::AssertionFailure() << "output " << m + 1 << ": error " << e
                                             << " is not the closed form " << closed;
      }
    } else {
      if (target[m] != (o < 0.5 ? 0 : 1)) {
        return ::testing::AssertionFailure() << "output " << m + 1 << ": target " << target[m]
                                             << " for o = " << o;
      }
      e = (target[m] - o) * (target[m] - o) / 2;
    }
    const double tolerance = (level == 1 ? 0.05 : 0.00005) + 1e-9;
    if (std::fabs(row[m + 1] - e) > tolerance) {
      return ::testing::AssertionFailure() << "output " << m + 1 << ": printed " << row[m + 1]
                                           << ", forward pass " << e;
    }
  }
  return ::testing::AssertionSuccess();
}

TEST_F(PerceptronTest, WorkedRows) {
  struct Case {
    VariantParams p;
    int level;
    const char* row;
  } cases[] = {
      {{1, 1, 1, 1, 1, 1, 1}, 1, "1 &    1.5 &     1.0\n"},
      {{2, 1, 1, 1, 1, 1, 1}, 1, "1 &    1.5 & - \n"},
      {{3, 1, 1, 1, 1, 1, 1}, 1, "1 &    1.5 & - \n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    AIHead(6, c.level);
    EXPECT_EQ(AIVariant(6, c.p, c.level).ans, c.row);
  }
  // The 3-2-1 network of P1 = 2 and 3 is the same picture.
  EXPECT_EQ(AIVariant(6, {2, 3, 4, 5, 2, 1, 77}, 4).main, AIVariant(6, {3, 3, 4, 5, 2, 1, 77}, 4).main);
}

TEST_F(PerceptronTest, HeadDefinesBothShapesAndTheStatementOfTheLevel) {
  const AIWritten one = AIHead(6, 1);
  EXPECT_EQ(CountOf(one.main, "\\newsavebox{\\vrsa}"), 1);
  EXPECT_EQ(CountOf(one.main, "\\newsavebox{\\vrsb}"), 1);
  EXPECT_EQ(one.ans, "\\begin{tabular}{|l|l|l|l|l|}\\hline \n\\No & $E_1$ & $E_2$  \\\\\\hline \n");
  EXPECT_NE(one.main.find("Найти ошибки сети $E=|t-o|$ ($E_1$, $E_2$ --- на выходах слева направо)."), std::string::npos);
  const AIWritten other = AIHead(6, 2);
  EXPECT_NE(other.main.find("$E=(t-o)^2/2$ ($E_1$, $E_2$ --- на выходах слева направо). Использовать сигмоидальную"), std::string::npos);
  // Connections at 0.9 pt, then back to 0.1 pt.
  EXPECT_EQ(CountOf(other.main, "\\special{em:linewidth0.9pt}%"), 2);
}

// Every P1..P6, each with three values of P7 strided over 1..128 (every P7
// is met many times): the printed errors are those of the printed network.
TEST_F(PerceptronTest, ForwardPassFromThePrintedWeights) {
  for (int level : {1, 6}) {
    AIHead(6, level);
    for (int p1 = 1; p1 <= 3; ++p1) {
      for (int code = 0; code < 3125; ++code) {
        for (int k = 0; k < 3; ++k) {
          const int p7 = 1 + (37 * code + 11 * p1 + 53 * k) % 128;
          const VariantParams p{p1,           1 + code % 5,        1 + code / 5 % 5, 1 + code / 25 % 5,
                                1 + code / 125 % 5, 1 + code / 625, p7};
          const AIWritten v = AIVariant(6, p, level);
          ASSERT_TRUE(ErrorsAgree(v, p, level))
              << "level " << level << " P " << p.p1 << p.p2 << p.p3 << p.p4 << p.p5 << p.p6 << " "
              << p7;
        }
      }
    }
  }
}

// A wrong number in the picture is caught by the check.
TEST_F(PerceptronTest, CheckCatchesATamperedWeight) {
  const VariantParams p{1, 3, 2, 4, 5, 1, 77};
  AIHead(6, 6);
  AIWritten v = AIVariant(6, p, 6);
  ASSERT_TRUE(ErrorsAgree(v, p, 6));
  const std::string put = "\\put(-20,83){\\scriptsize ";
  const std::size_t at = v.main.find(put);
  ASSERT_NE(at, std::string::npos);
  const std::size_t from = at + put.size(), to = v.main.find('}', from);
  const double bias = std::stod(v.main.substr(from, to - from));
  v.main.replace(from, to - from, std::to_string(bias + 1));
  EXPECT_FALSE(ErrorsAgree(v, p, 6));
}

}  // namespace
