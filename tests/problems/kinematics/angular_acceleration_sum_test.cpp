// Problem 30 of the "Кинематика" tab, the sum of angular accelerations: the
// printed ω_e(t) and ω_r(t) are read back and ε(0) is found from them
// numerically, against the answer row.
#include "problems/kinematics/angular_acceleration_sum.h"

#include <array>
#include <cmath>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "tests/problems/kinematics/kinematics_test_support.h"

namespace {

class AngularAccelerationSumTest : public StateTest {};

using V3 = std::array<double, 3>;
using Component = std::function<double(double)>;

// One printed component: "2\tg(t)+2", "-t+1", "t ", "0", "-1".
Component ReadComponent(std::string text) {
  std::erase(text, '\n');
  static const std::regex term(R"(^(-?)(\d*)(\\sin\(t\)|\\tg\(t\)|t ?)([+-]\d+)?$)");
  static const std::regex number(R"(^-?\d+$)");
  std::smatch m;
  if (std::regex_match(text, m, term)) {
    const double coef = (m[1] == "-" ? -1 : 1) * (m[2].length() ? std::stod(m[2]) : 1.0);
    const double constant = m[4].length() ? std::stod(m[4]) : 0;
    const std::string f = m[3];
    if (f == "\\sin(t)") return [=](double t) { return coef * std::sin(t) + constant; };
    if (f == "\\tg(t)") return [=](double t) { return coef * std::tan(t) + constant; };
    return [=](double t) { return coef * t + constant; };
  }
  if (std::regex_match(text, number)) {
    const double c = std::stod(text);
    return [=](double) { return c; };
  }
  ADD_FAILURE() << "unreadable component \"" << text << "\"";
  return [](double) { return 0.0; };
}

// The three components between "=(" and ")$" after the given mark.
std::vector<Component> ReadVector(const std::string& text, const std::string& mark) {
  const std::size_t from = text.find(mark) + mark.size(), to = text.find(")$", from);
  std::vector<Component> out;
  std::size_t start = from;
  for (std::size_t i = from; i <= to; ++i) {
    if (i == to || text[i] == ',') {
      out.push_back(ReadComponent(text.substr(start, i - start)));
      start = i + 1;
    }
  }
  return out;
}

TEST_F(AngularAccelerationSumTest, ZeroAndBareComponents) {
  // P3 = P4 = 9: X₁ = 2 + 2·(1 - 2) = 0 and Y₁ = 0, written "0"; P4 = 1: Y₁ = 2 bare.
  const AngularAccelerationSum zero = MakeAngularAccelerationSum(1, 1, 9, 9, 1, 3);
  EXPECT_EQ(zero.x[1], 0);
  EXPECT_EQ(zero.y[1], 0);
  const AngularAccelerationSum bare = MakeAngularAccelerationSum(1, 1, 9, 1, 1, 3);
  EXPECT_EQ(bare.x[1], 0);
  EXPECT_EQ(bare.y[1], 2);
  KinHead(30);
  EXPECT_EQ(KinVariant(30, {1, 1, 9, 9, 1, 1, 3}).main.rfind("$\\vec\\omega_e=(0,", 0), 0u);
  EXPECT_EQ(KinVariant(30, {1, 1, 9, 1, 1, 1, 3}).main.rfind("$\\vec\\omega_e=(2,", 0), 0u);
}

// ε(0) = d(ω_e + ω_r)/dt + ω_e × ω_r at t = 0, from the printed laws, equals
// the row; its length is whole. P3, P4 run through every value, P5 through
// every ninth, and P1, P2, P7 follow them round.
TEST_F(AngularAccelerationSumTest, AnswerIsTheAccelerationOfThePrintedLaws) {
  KinHead(30);
  int checked = 0;
  for (int p3 = 1; p3 <= 64; ++p3) {
    for (int p4 = 1; p4 <= 64; ++p4) {
      for (int p5 = 1; p5 <= 64; p5 += 9) {
        const int k = p3 + 3 * p4 + 7 * p5;
        const KinParams p{k % 24 + 1, k % 10 + 1, p3, p4, p5, 1, k % 5 + 1};
        const KinWritten w = KinVariant(30, p);
        const std::vector<Component> e = ReadVector(w.main, "\\omega_e=(");
        const std::vector<Component> r = ReadVector(w.main, "\\omega_r=(");
        ASSERT_EQ(e.size(), 3u);
        ASSERT_EQ(r.size(), 3u);
        V3 eps, we, wr;
        const double h = 1e-4;
        for (int j = 0; j < 3; ++j) {
          auto sum = [&](double t) { return e[j](t) + r[j](t); };
          eps[j] = (sum(h) - sum(-h)) / (2 * h);
          we[j] = e[j](0);
          wr[j] = r[j](0);
        }
        eps[0] += we[1] * wr[2] - we[2] * wr[1];
        eps[1] += we[2] * wr[0] - we[0] * wr[2];
        eps[2] += we[0] * wr[1] - we[1] * wr[0];
        const std::vector<double> row = RowNumbers(w.ans);
        ASSERT_EQ(row.size(), 5u) << w.ans;
        const double length = std::sqrt(eps[0] * eps[0] + eps[1] * eps[1] + eps[2] * eps[2]);
        const bool ok = std::abs(row[1] - eps[0]) < 1e-6 && std::abs(row[2] - eps[1]) < 1e-6 &&
                        std::abs(row[3] - eps[2]) < 1e-6 && std::abs(row[4] - length) < 1e-6;
        if (!ok) {
          ADD_FAILURE() << w.main << "\n" << w.ans;
          return;
        }
        ++checked;
      }
    }
  }
  EXPECT_EQ(checked, 64 * 64 * 8);
}

}  // namespace
