// The rigid-body data problems of the "Кинематика" tab (15, 29 to 33) read as
// written: fresh sets at three levels, each variant's vectors, laws and angle
// taken off its box, and every key cell re-derived by a model of the body of
// its own (a least-squares fit of the rigid field, a stepped rotation, the
// differenced positions of a turning point or frame).
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "tests/problems/analysis/printed_formula.h"
#include "tests/problems/kinematics/printed_formula.h"
#include "tests/problems/page_reading.h"
#include "tests/problems/problem_set_support.h"
#include "tests/shell/temp_dir.h"
#include "tests/test_support.h"

namespace {

class BodyMotionPageTest : public StateTest {};

using V3 = std::array<double, 3>;

V3 Minus(const V3& a, const V3& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }
V3 Plus(const V3& a, const V3& b) { return {a[0] + b[0], a[1] + b[1], a[2] + b[2]}; }
V3 Times(double k, const V3& a) { return {k * a[0], k * a[1], k * a[2]}; }
V3 CrossOf(const V3& a, const V3& b) {
  return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
double DotOf(const V3& a, const V3& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
double LengthOf(const V3& a) { return std::sqrt(DotOf(a, a)); }

// The three entries of the "(..., ..., ...)" the box prints after key, each a
// formula of t (read at t0) split at its top-level commas.
std::vector<std::string> Entries(const std::string& box, const std::string& key) {
  const std::size_t at = box.find(key);
  if (at == std::string::npos) {
    ADD_FAILURE() << "no " << key;
    return {"0", "0", "0"};
  }
  std::vector<std::string> out(1);
  int depth = 0;
  for (std::size_t k = at + key.size(); k < box.size(); ++k) {
    const char c = box[k];
    if (c == ')' && depth == 0) break;
    if (c == '(' || c == '{') ++depth;
    if (c == ')' || c == '}') --depth;
    if (c == ',' && depth == 0) {
      out.emplace_back();
    } else if (c != '\n') {
      out.back() += c;
    }
  }
  EXPECT_EQ(out.size(), 3u) << key;
  out.resize(3, "0");
  return out;
}

V3 PrintedVector(const std::string& box, const std::string& key) {
  const std::vector<std::string> e = Entries(box, key);
  return {PrintedValue(e[0], 0).real(), PrintedValue(e[1], 0).real(), PrintedValue(e[2], 0).real()};
}

// The key cells of each variant, from the first answer table.
std::vector<std::vector<double>> KeyRows(const std::vector<std::vector<std::string>>& table) {
  std::vector<std::vector<double>> rows;
  for (const std::vector<std::string>& row : table) {
    std::vector<double> cells;
    for (std::string c : row) {
      std::erase(c, '$');
      cells.push_back(std::strtod(c.c_str(), nullptr));
    }
    rows.push_back(cells);
  }
  return rows;
}

// The angular velocity that fits the printed velocities of A, B, C best, by
// the normal equations of v_P - v_A = ω × (P - A); the velocity field it
// gives must then be the printed one.
std::vector<double> Invariants(const std::string& box) {
  const V3 p[3] = {PrintedVector(box, "$A("), PrintedVector(box, "$B("), PrintedVector(box, "$C(")};
  const V3 v[3] = {PrintedVector(box, "v_A=("), PrintedVector(box, "v_B=("),
                   PrintedVector(box, "v_C=(")};
  // ω × r = -[r]× ω: rows of the 6 × 3 system.
  double n[3][4] = {};
  for (int i : {1, 2}) {
    const V3 r = Minus(p[i], p[0]), dv = Minus(v[i], v[0]);
    const double m[3][3] = {{0, r[2], -r[1]}, {-r[2], 0, r[0]}, {r[1], -r[0], 0}};
    for (int a = 0; a < 3; ++a)
      for (int b = 0; b < 3; ++b) {
        for (int k = 0; k < 3; ++k) n[a][b] += m[k][a] * m[k][b];
        if (b == 0) {
          for (int k = 0; k < 3; ++k) n[a][3] += m[k][a] * dv[k];
        }
      }
  }
  for (int c = 0; c < 3; ++c) {  // elimination; the points are not in line
    for (int i = 0; i < 3; ++i) {
      if (i == c) continue;
      const double g = n[i][c] / n[c][c];
      for (int j = c; j < 4; ++j) n[i][j] -= g * n[c][j];
    }
  }
  const V3 omega{n[0][3] / n[0][0], n[1][3] / n[1][1], n[2][3] / n[2][2]};
  for (int i : {1, 2}) {
    const V3 fit = Plus(v[0], CrossOf(omega, Minus(p[i], p[0])));
    EXPECT_LT(LengthOf(Minus(fit, v[i])), 1e-9) << "the printed velocities are not a rigid field";
  }
  return {omega[0], omega[1], omega[2], LengthOf(omega), DotOf(omega, v[0])};
}

// The transport frame turned step by step at the printed ω_e from its
// position at t = 0, the relative ω_r carried in it: the absolute angular
// velocity differenced at t = 0.
std::vector<double> AccelerationSum(const std::string& box) {
  const std::vector<std::string> e = Entries(box, "\\omega_e=("), r = Entries(box, "\\omega_r=(");
  const auto at = [](const std::vector<std::string>& f, double t) {
    return V3{PrintedFormula(f[0])(t), PrintedFormula(f[1])(t), PrintedFormula(f[2])(t)};
  };
  const auto absolute = [&](double t) {
    // Frame axes turned from t = 0 to t in small steps (midpoint rule).
    std::array<V3, 3> axes{V3{1, 0, 0}, V3{0, 1, 0}, V3{0, 0, 1}};
    const int steps = 200;
    for (int k = 0; k < steps; ++k) {
      const double h = t / steps;
      const V3 w = at(e, (k + 0.5) * h);
      for (V3& a : axes) {
        const V3 mid = Plus(a, Times(h / 2, CrossOf(w, a)));
        a = Plus(a, Times(h, CrossOf(w, mid)));
      }
    }
    const V3 rel = at(r, t);
    V3 out = at(e, t);
    for (int i = 0; i < 3; ++i) out = Plus(out, Times(rel[i], axes[i]));
    return out;
  };
  V3 eps{};
  for (int i = 0; i < 3; ++i) {
    const auto component = [&](double t) { return absolute(t)[i]; };
    eps[i] = Differentiate(component, 0, 1e-3).d1;
  }
  return {eps[0], eps[1], eps[2], LengthOf(eps)};
}

// The point A carried about the printed axis through the printed angle by
// many small turns (dA/dα = d × A for the unit d, the right-hand sense).
std::vector<double> FiniteRotation(const std::string& box) {
  double alpha = 0;
  if (box.find("\\alpha=") != std::string::npos) {
    const std::size_t at = box.find("\\alpha=") + 7;
    alpha = PrintedValue(box.substr(at, box.find('$', at) - at), 0).real();
  } else {
    const auto after = [&box](const std::string& key) {
      const std::size_t at = box.find(key) + key.size();
      return std::strtod(box.c_str() + at, nullptr);
    };
    alpha = 2 * std::atan2(after("\\sin(\\alpha/2)="), after("\\cos(\\alpha/2)="));
  }
  V3 d = PrintedVector(box, "\\vec d=(");
  d = Times(1 / LengthOf(d), d);
  const V3 a0 = PrintedVector(box, "$A(");
  V3 a = a0;
  const int steps = 2000;
  const double h = alpha / steps;
  for (int k = 0; k < steps; ++k) {
    const V3 k1 = CrossOf(d, a), k2 = CrossOf(d, Plus(a, Times(h / 2, k1)));
    const V3 k3 = CrossOf(d, Plus(a, Times(h / 2, k2))), k4 = CrossOf(d, Plus(a, Times(h, k3)));
    a = Plus(a, Times(h / 6, Plus(Plus(k1, Times(2, k2)), Plus(Times(2, k3), k4))));
  }
  const V3 delta = Minus(a, a0);
  return {delta[0], delta[1], delta[2], LengthOf(delta)};
}

// The point (x, y) turned about z by the printed law from t = 0: its
// positions differenced there.
std::vector<double> TurningPoint(const std::string& box) {
  const std::size_t at = box.find("\\varphi=") + 8;
  const PrintedFormula phi(box.substr(at, box.find('$', at) - at));
  const auto after = [&box](const std::string& key) {
    return std::strtod(box.c_str() + box.find(key) + key.size(), nullptr);
  };
  const double x = after("$x="), y = after("$y=");
  const auto position = [&](double t, int axis) {
    const double turn = phi(t) - phi(0);
    return axis == 0 ? x * std::cos(turn) - y * std::sin(turn)
                     : x * std::sin(turn) + y * std::cos(turn);
  };
  const double ax = Differentiate([&](double t) { return position(t, 0); }, 0, 1e-3).d2;
  const double ay = Differentiate([&](double t) { return position(t, 1); }, 0, 1e-3).d2;
  return {std::hypot(ax, ay)};
}

// The plate's ω from the rods' constraints alone: A and C, each on a vertical
// rod from the floor, move horizontally, and C keeps its distance from D.
// The three conditions are affine in ω; solved by elimination.
std::vector<double> PlateOnRods(const std::string& box) {
  const V3 a = PrintedVector(box, "$A("), b = PrintedVector(box, "$B("),
           c = PrintedVector(box, "$C("), d = PrintedVector(box, "$D(");
  const auto after = [&box](const std::string& key) {
    const std::size_t at = box.find(key);
    EXPECT_NE(at, std::string::npos) << key;
    return std::strtod(box.c_str() + at + key.size(), nullptr);
  };
  const V3 vb{after("v_{Bx}="), after("v_{By}="), after("v_{Bz}=")};
  const auto residual = [&](const V3& w) {
    const V3 va = Plus(vb, CrossOf(w, Minus(a, b))), vc = Plus(vb, CrossOf(w, Minus(c, b)));
    return V3{va[2], vc[2], DotOf(vc, Minus(c, d))};
  };
  double m[3][4];
  const V3 r0 = residual({0, 0, 0});
  for (int j = 0; j < 3; ++j) {
    V3 e{};
    e[j] = 1;
    const V3 r = residual(e);
    for (int i = 0; i < 3; ++i) m[i][j] = r[i] - r0[i];
  }
  for (int i = 0; i < 3; ++i) m[i][3] = -r0[i];
  for (int col = 0; col < 3; ++col) {
    int pivot = col;
    for (int i = col + 1; i < 3; ++i) {
      if (std::abs(m[i][col]) > std::abs(m[pivot][col])) pivot = i;
    }
    for (int j = 0; j < 4; ++j) std::swap(m[col][j], m[pivot][j]);
    EXPECT_GT(std::abs(m[col][col]), 1e-9) << "the rods do not fix the plate's motion";
    for (int i = 0; i < 3; ++i) {
      if (i == col) continue;
      const double g = m[i][col] / m[col][col];
      for (int j = col; j < 4; ++j) m[i][j] -= g * m[col][j];
    }
  }
  return {m[0][3] / m[0][0], m[1][3] / m[1][1], m[2][3] / m[2][2]};
}

// A rotation by angle about the axis (0 x, 2 z) as a matrix.
using M3 = std::array<V3, 3>;
M3 Turn(int axis, double angle) {
  const double c = std::cos(angle), s = std::sin(angle);
  if (axis == 0) return {V3{1, 0, 0}, V3{0, c, -s}, V3{0, s, c}};
  return {V3{c, -s, 0}, V3{s, c, 0}, V3{0, 0, 1}};
}
M3 Product(const M3& a, const M3& b) {
  M3 p{};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      for (int k = 0; k < 3; ++k) p[i][j] += a[i][k] * b[k][j];
  return p;
}

// An Euler angle's law: the text after "name =" up to its "," or "$".
std::string AngleLaw(const std::string& box, const std::string& name) {
  const std::string rest = TextAfterMatch(box, "\\\\" + name + "\\s*=");
  std::string law;
  int depth = 0;
  for (char c : rest) {
    if (c == '$' || (c == ',' && depth == 0)) break;
    if (c == '(' || c == '{') ++depth;
    if (c == ')' || c == '}') --depth;
    if (c != '\n') law += c;
  }
  return law;
}

// The body's attitude built from the printed Euler angles (precession about
// z, nutation about the line of nodes, proper rotation about the body's z),
// as a matrix of t; the point's moving-axes velocity and acceleration, and
// ω and ε on the same axes, from differences of that attitude.
std::vector<double> EulerAngles(const std::string& box) {
  std::string theta =
      AngleLaw(box, box.find("\\vartheta") != std::string::npos ? "vartheta" : "theta");
  if (box.find("\\cos\\alpha=") != std::string::npos) {
    const std::size_t at = box.find("\\cos\\alpha=") + 11;
    const double alpha = std::acos(PrintedValue(box.substr(at, box.find('$', at) - at), 0).real());
    theta = std::regex_replace(theta, std::regex("\\\\alpha"), "(" + std::to_string(alpha) + ")");
  }
  const PrintedFormula psi(AngleLaw(box, "psi")), nutation(theta), phi(AngleLaw(box, "varphi"));
  const auto attitude = [&](double t) {
    return Product(Product(Turn(2, psi(t)), Turn(0, nutation(t))), Turn(2, phi(t)));
  };
  const auto rate = [&](double t) {  // ω on the moving axes: Rᵀ Ṙ
    M3 d{};
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) {
        d[i][j] = Differentiate([&](double s) { return attitude(s)[i][j]; }, t, 1e-4).d1;
      }
    const M3 r = attitude(t);
    M3 w{};
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j)
        for (int k = 0; k < 3; ++k) w[i][j] += r[k][i] * d[k][j];
    return V3{w[2][1], w[0][2], w[1][0]};
  };
  const bool start = box.find("$t=") == std::string::npos;
  if (start) return {LengthOf(rate(0))};
  const double t = PrintedValue(box.substr(box.find("$t=") + 3, box.find('$', box.find("$t=") + 1) -
                                                                    box.find("$t=") - 3),
                                0)
                       .real();
  const auto after = [&box](const std::string& key) {
    return std::strtod(box.c_str() + box.find(key) + key.size(), nullptr);
  };
  const V3 rho{after("$x="), after("$y="), after("$z=")};
  const M3 r = attitude(t);
  V3 v{}, a{}, eps{};
  for (int i = 0; i < 3; ++i) {
    const auto position = [&](double s) {
      const M3 q = attitude(s);
      return q[i][0] * rho[0] + q[i][1] * rho[1] + q[i][2] * rho[2];
    };
    const Derivatives d = Differentiate(position, t, 1e-3);
    for (int k = 0; k < 3; ++k) {  // on the moving axes
      v[k] += r[i][k] * d.d1;
      a[k] += r[i][k] * d.d2;
    }
    eps[i] = Differentiate([&](double s) { return rate(s)[i]; }, t, 1e-3).d1;
  }
  const V3 w = rate(t);
  return {v[0], v[1], v[2], LengthOf(v), a[0],   a[1],   a[2],   LengthOf(a),
          w[0], w[1], w[2], LengthOf(w), eps[0], eps[1], eps[2], LengthOf(eps)};
}

struct Family {
  int problem;
  std::function<std::vector<double>(const std::string&)> key;
  double tolerance;  // the key's printed rounding
};

TEST_F(BodyMotionPageTest, FreshSetsKeyTheirPrintedData) {
  const Family families[] = {{29, Invariants, 1e-6},       {30, AccelerationSum, 1e-5},
                             {31, FiniteRotation, 5.1e-4}, {32, TurningPoint, 1e-5},
                             {33, PlateOnRods, 1e-6},      {15, EulerAngles, 5.1e-4}};
  TempDir dir;
  for (const Family& family : families) {
    for (int level : {1, 5, 10}) {
      SCOPED_TRACE(::testing::Message() << "problem " << family.problem << " level " << level);
      const FreshSet set =
          ReadFreshSet(6, family.problem, level, 14700u + 10 * family.problem + level, dir.path());
      const std::vector<std::string>& boxes = set.boxes;
      std::vector<std::vector<double>> rows = KeyRows(set.rows);
      ASSERT_EQ(rows.size(), boxes.size());
      // A key that goes on in the second answer file: its cells follow.
      const std::vector<std::vector<double>> rows2 = KeyRows(set.rows2);
      if (rows2.size() == rows.size()) {
        for (std::size_t v = 0; v < rows.size(); ++v) {
          rows[v].insert(rows[v].end(), rows2[v].begin(), rows2[v].end());
        }
      }
      for (std::size_t v = 0; v < boxes.size(); ++v) {
        SCOPED_TRACE("variant " + std::to_string(v + 1));
        const std::vector<double> want = family.key(boxes[v]);
        ASSERT_EQ(rows[v].size(), want.size());
        for (std::size_t k = 0; k < want.size(); ++k) {
          EXPECT_NEAR(rows[v][k], want[k], family.tolerance + 1e-6 * std::abs(want[k]))
              << "cell " << k + 1;
        }
      }
    }
  }
}

}  // namespace
