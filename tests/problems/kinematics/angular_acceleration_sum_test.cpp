// Problem 30 of the "Кинематика" tab, the sum of angular accelerations: the
// printed ω_e(t) and ω_r(t) are read back and ε(0) is found from them
// numerically, by the axes the statement names, against the answer row.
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

// The carrier's attitude R(t), R(0) = I, from dR/dt = [ω_e(t)]×·R, by RK4.
using M3 = std::array<V3, 3>;
M3 CarrierAttitude(const std::vector<Component>& e, double t) {
  auto rate = [&](double s, const M3& r) {
    const V3 w{e[0](s), e[1](s), e[2](s)};
    M3 d{};
    for (int c = 0; c < 3; ++c) {
      d[0][c] = w[1] * r[2][c] - w[2] * r[1][c];
      d[1][c] = w[2] * r[0][c] - w[0] * r[2][c];
      d[2][c] = w[0] * r[1][c] - w[1] * r[0][c];
    }
    return d;
  };
  auto plus = [](const M3& a, const M3& b, double k) {
    M3 out = a;
    for (int i = 0; i < 3; ++i)
      for (int c = 0; c < 3; ++c) out[i][c] += k * b[i][c];
    return out;
  };
  M3 r{V3{1, 0, 0}, V3{0, 1, 0}, V3{0, 0, 1}};
  const int steps = 8;
  const double dt = t / steps;
  for (int k = 0; k < steps; ++k) {
    const double s = k * dt;
    const M3 k1 = rate(s, r), k2 = rate(s + dt / 2, plus(r, k1, dt / 2));
    const M3 k3 = rate(s + dt / 2, plus(r, k2, dt / 2)), k4 = rate(s + dt, plus(r, k3, dt));
    r = plus(r, plus(plus(k1, k4, 1), plus(k2, k3, 1), 2), dt / 6);
  }
  return r;
}

// The absolute angular velocity at t: ω_e on the fixed axes plus ω_r turned
// from the carrier's axes onto them.
V3 AbsoluteOmega(const std::vector<Component>& e, const std::vector<Component>& r, double t) {
  const M3 turn = CarrierAttitude(e, t);
  V3 w{};
  for (int i = 0; i < 3; ++i) {
    w[i] = e[i](t);
    for (int c = 0; c < 3; ++c) w[i] += turn[i][c] * r[c](t);
  }
  return w;
}

TEST_F(AngularAccelerationSumTest, StatementNamesTheAxesOfEachVector) {
  const std::string head = KinHead(30).main;
  EXPECT_NE(head.find("Проекции $\\vec\\omega_e$ даны на неподвижные оси"), std::string::npos)
      << head;
  EXPECT_NE(head.find("$\\vec\\omega_r$ --- на подвижные оси, вращающиеся с угловой скоростью "
                      "$\\vec\\omega_e$ и совпадающие с неподвижными при $t=0$"),
            std::string::npos)
      << head;
}

// ε(0) is the derivative of the absolute angular velocity, ω_r's printed
// components read on the carrier's axes as the statement has it, and it
// equals the row; its length is whole. P3, P4 run through every value, P5
// through every ninth, and P1, P2, P7 follow them round.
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
        const double h = 1e-3;
        const V3 m2 = AbsoluteOmega(e, r, -2 * h), m1 = AbsoluteOmega(e, r, -h);
        const V3 p1 = AbsoluteOmega(e, r, h), p2 = AbsoluteOmega(e, r, 2 * h);
        V3 eps;
        for (int j = 0; j < 3; ++j) eps[j] = (m2[j] - 8 * m1[j] + 8 * p1[j] - p2[j]) / (12 * h);
        const std::vector<double> row = RowNumbers(w.ans);
        ASSERT_EQ(row.size(), 5u) << w.ans;
        const double length = std::sqrt(eps[0] * eps[0] + eps[1] * eps[1] + eps[2] * eps[2]);
        const bool ok = std::abs(row[1] - eps[0]) < 1e-4 && std::abs(row[2] - eps[1]) < 1e-4 &&
                        std::abs(row[3] - eps[2]) < 1e-4 && std::abs(row[4] - length) < 1e-4;
        if (!ok) {
          ADD_FAILURE() << w.main << "\n" << w.ans << "\nmodel " << eps[0] << " " << eps[1] << " "
                        << eps[2];
          return;
        }
        ++checked;
      }
    }
  }
  EXPECT_EQ(checked, 64 * 64 * 8);
}

}  // namespace
