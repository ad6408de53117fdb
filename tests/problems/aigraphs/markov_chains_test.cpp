// Problems 22 and 23 of the "Искусственный интеллект" tab: the stationary
// distribution against an exact solve of pi P = pi, and p0 recovered from the
// printed p1 by solving with the transition matrix.
#include "problems/aigraphs/markov_chains.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <regex>
#include <string>
#include <vector>

#include "figures/numstate.h"
#include "shell/state.h"
#include "tests/problems/aigraphs/ai_test_support.h"
#include "tests/problems/aigraphs/graphs_test_support.h"

namespace {

class MarkovTest : public AITest {};

// pi (P - I) = 0 with pi1 + pi2 + pi3 = 1, by Cramer's rule on two of the
// balance equations and the normalisation.
std::vector<double> Stationary(const RealMatrix4& p) {
  const double a[3][3] = {{p[1][1] - 1, p[2][1], p[3][1]}, {p[1][2], p[2][2] - 1, p[3][2]}, {1, 1, 1}};
  const double rhs[3] = {0, 0, 1};
  auto det = [](const double m[3][3]) {
    return m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) - m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
           m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
  };
  const double d = det(a);
  std::vector<double> pi;
  for (int c = 0; c < 3; ++c) {
    double m[3][3];
    for (int i = 0; i < 3; ++i) {
      for (int j = 0; j < 3; ++j) m[i][j] = j == c ? rhs[i] : a[i][j];
    }
    pi.push_back(det(m) / d);
  }
  return pi;
}

TEST_F(MarkovTest, StationaryRowAgreesWithTheExactSolveForEveryMatrix) {
  AIHead(22, 1);
  const AIWritten one = AIVariant(22, {1, 1, 1, 1, 1, 1, 1}, 1, 7);
  EXPECT_TRUE(one.main.starts_with("$P=$")) << one.main;
  // Rows (0.1, 0.1, 0.8), (0.1, 0.1, 0.8), (0.8, 0.1, 0.1): pi3 = 8/17, pi2 = 1/10.
  EXPECT_EQ(one.ans, " 7& 0.429& 0.100& 0.471");
  for (int p1 = 1; p1 <= 4; ++p1) for (int p2 = 1; p2 <= 4; ++p2) for (int p3 = 1; p3 <= 4; ++p3)
  for (int p4 = 1; p4 <= 4; ++p4) for (int p5 = 1; p5 <= 4; ++p5) for (int p6 = 1; p6 <= 4; ++p6) {
    const RealMatrix4 p = MarkovMatrix22(p1, p2, p3, p4, p5, p6);
    const std::vector<double> pi = Stationary(p);
    const AIWritten w = AIVariant(22, {p1, p2, p3, p4, p5, p6, 1}, 2, 1);
    const std::vector<double> got = ai_test::AllNumbers(w.ans);
    ASSERT_EQ(got.size(), 4u) << w.ans;
    for (int j = 0; j < 3; ++j) {
      EXPECT_NEAR(got[static_cast<std::size_t>(j) + 1], pi[static_cast<std::size_t>(j)], 0.0005 + 1e-9)  // a half may round either way
          << p1 << p2 << p3 << p4 << p5 << p6 << " j " << j;
    }
  }
}

long long Det3(const long long m[3][3]) {
  return m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) - m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
         m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
}

// Whether the distribution x (three components) is one and takes M (in
// tenths) to p1.
bool TakesTo(const std::vector<double>& x, const long long m[3][3], const std::vector<double>& p1) {
  double sum = 0;
  for (int i = 0; i < 3; ++i) {
    if (x[static_cast<std::size_t>(i)] < -1e-12) return false;
    sum += x[static_cast<std::size_t>(i)];
  }
  if (std::fabs(sum - 1) > 1e-9) return false;
  for (int j = 0; j < 3; ++j) {
    double q = 0;
    for (int i = 0; i < 3; ++i)
      q += x[static_cast<std::size_t>(i)] * static_cast<double>(m[i][j]) / 10;
    if (std::fabs(p1[static_cast<std::size_t>(j)] - q) > 1e-9) return false;
  }
  return true;
}

// The numbers of a text, "n/d" read as a fraction.
std::vector<double> Rationals(const std::string& text) {
  static const std::regex number(R"((\d+(?:\.\d+)?)(?:/(\d+))?)");
  std::vector<double> v;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), number);
       it != std::sregex_iterator(); ++it) {
    v.push_back(std::stod((*it)[1]) / ((*it)[2].matched ? std::stod((*it)[2]) : 1));
  }
  return v;
}

// A singular M: the statement says so, and the key gives every distribution
// that M takes to p1: "любое" when the rows are equal, else the segment
// between two such distributions, each with a component at 0 that moves
// along the segment (so no longer segment exists), M being of rank 2.
void ExpectEveryInitialDistribution(const AIWritten& w, const long long m[3][3],
                                    const std::vector<double>& p1) {
  EXPECT_TRUE(w.main.starts_with("Решение не единственно: найти все начальные распределения."))
      << w.main;
  const bool equalRows = std::equal(m[0], m[0] + 3, m[1]) && std::equal(m[0], m[0] + 3, m[2]);
  if (equalRows) {
    EXPECT_EQ(w.ans, "2& любое ");
    return;
  }
  bool rankTwo = false;
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j)
      rankTwo = rankTwo || m[i][0] * m[j][1] != m[i][1] * m[j][0] ||
                m[i][1] * m[j][2] != m[i][2] * m[j][1] || m[i][0] * m[j][2] != m[i][2] * m[j][0];
  }
  EXPECT_TRUE(rankTwo);
  const std::vector<double> n = Rationals(w.ans);
  ASSERT_GE(n.size(), 7u) << w.ans;
  const std::vector<double> e1(n.begin() + 1, n.begin() + 4), e2(n.begin() + 4, n.begin() + 7);
  EXPECT_TRUE(TakesTo(e1, m, p1)) << w.ans;
  EXPECT_TRUE(TakesTo(e2, m, p1)) << w.ans;
  for (const std::vector<double>* e : {&e1, &e2}) {
    bool extreme = false;
    for (std::size_t i = 0; i < 3; ++i) extreme = extreme || ((*e)[i] == 0 && e1[i] != e2[i]);
    EXPECT_TRUE(extreme) << w.ans;
  }
}

TEST_F(MarkovTest, InitialDistributionIsRecoveredFromTheFirstStep) {
  AIHead(23, 3);
  std::mt19937 gen(23);
  int singular = 0, solved = 0;
  for (int sample = 0; sample < 3000; ++sample) {
    const VariantParams p{static_cast<int>(gen() % 16) + 1, static_cast<int>(gen() % 16) + 1,
                          static_cast<int>(gen() % 16) + 1, static_cast<int>(gen() % 16) + 1,
                          static_cast<int>(gen() % 32) + 1, static_cast<int>(gen() % 32) + 1,
                          static_cast<int>(gen() % 32) + 1};
    SCOPED_TRACE(::testing::Message() << "P " << p.p1 << " " << p.p2 << " " << p.p3 << " " << p.p4 << " "
                                      << p.p5 << " " << p.p6 << " " << p.p7);
    DetPermFlag = 0;  // as a fresh run leaves it: the permanent
    DrawRejected = false;
    const AIWritten w = AIVariant(23, p, 3, 2);
    EXPECT_EQ(DetPermFlag, 0);
    EXPECT_EQ(w.main.find("Error"), std::string::npos);
    EXPECT_GE(graphs_test::LeastNumberClearance(w.main), 1.5) << "a probability on a line";
    long long m[3][3];
    for (int i = 0; i < 3; ++i) {
      long long row = 0;
      for (int j = 0; j < 3; ++j) {
        m[i][j] = GraphMatrix[i + 1][j + 1];
        EXPECT_GE(m[i][j], 0);
        row += m[i][j];
      }
      EXPECT_EQ(row, 10);
    }
    const std::size_t at = w.main.find("\\begin{array}{c}");
    ASSERT_NE(at, std::string::npos);
    const std::vector<double> p1 = ai_test::AllNumbers(w.main.substr(at + 16, w.main.find("\\end{array}") - at - 16));
    ASSERT_EQ(p1.size(), 3u);
    const long long d = Det3(m);
    EXPECT_EQ(DrawRejected, d == 0);
    if (d == 0) {
      ++singular;
      ExpectEveryInitialDistribution(w, m, p1);
      continue;
    }
    const std::vector<double> p0 = ai_test::AllNumbers(w.ans);
    ASSERT_EQ(p0.size(), 4u) << w.ans;
    EXPECT_TRUE(TakesTo({p0[1], p0[2], p0[3]}, m, p1)) << w.ans;
    // Solve x M = 100 p1 exactly by Cramer's rule on the transpose.
    ++solved;
    for (int c = 0; c < 3; ++c) {
      long long t[3][3];
      for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) t[i][j] = j == c ? std::llround(p1[static_cast<std::size_t>(i)] * 100) : m[j][i];
      }
      EXPECT_EQ(Det3(t) % d, 0);
      EXPECT_NEAR(static_cast<double>(Det3(t)) / d / 10, p0[static_cast<std::size_t>(c) + 1], 1e-9);
    }
  }
  EXPECT_GT(solved, 2000);
  EXPECT_GT(singular, 100);
}

// Rows b and c equal (the second case is the review's, b = c = (0.3, 0.4,
// 0.3)): a new set draws such a variant again; a stored one asks for every
// initial distribution and its key gives the segment of them.
TEST_F(MarkovTest, SingularMatrixAsksForEveryInitialDistribution) {
  struct Case {
    VariantParams p;
    const char* key;
  } cases[] = {
      {{1, 8, 6, 6, 6, 17, 3}, "2& $[0.3,0.7,0]\\,t+[0.3,0,0.7]\\,(1-t)$, $0\\le t\\le 1$ "},
      {{9, 8, 7, 15, 9, 15, 19}, "2& $[0.3,0,0.7]\\,t+[0.3,0.7,0]\\,(1-t)$, $0\\le t\\le 1$ "},
  };
  AIHead(23, 3);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    DrawRejected = false;
    const AIWritten w = AIVariant(23, c.p, 3, 2);
    EXPECT_TRUE(DrawRejected);
    EXPECT_TRUE(
        w.main.starts_with("Решение не единственно: найти все начальные распределения.\\\\"))
        << w.main;
    EXPECT_EQ(w.ans, c.key);
  }
  EXPECT_EQ(GraphMatrix[2][1], 3);  // the review's rows, as drawn
  EXPECT_EQ(GraphMatrix[3][2], 4);
}

}  // namespace
