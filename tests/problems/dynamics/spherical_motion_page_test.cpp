// Problems 17 and 18 of the "Динамика" tab read off the written page: the
// printed Euler angles turn a rotation matrix, whose numerical rate gives
// the angular velocity in the body's axes; the moment and the kinetic moment
// follow from the printed inertia. Every key cell is checked.
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "shell/state.h"
#include "shell/texout/channel.h"
#include "tests/problems/dynamics/dynamics_test_support.h"
#include "tests/problems/dynamics/dynamics_text_support.h"
#include "tests/problems/dynamics/tex_formula.h"
#include "tests/problems/page_reading.h"
#include "tests/problems/problem_set_support.h"
#include "tests/shell/temp_dir.h"
#include "tests/test_support.h"

namespace {

class SphericalMotionPageTest : public StateTest {};

using Vec = std::array<double, 3>;
using Mat = std::array<Vec, 3>;

Mat Mul(const Mat& a, const Mat& b) {
  Mat c{};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      for (int k = 0; k < 3; ++k) c[i][j] += a[i][k] * b[k][j];
  return c;
}

Mat AboutZ(double a) {
  return {{{std::cos(a), -std::sin(a), 0}, {std::sin(a), std::cos(a), 0}, {0, 0, 1}}};
}
Mat AboutX(double a) {
  return {{{1, 0, 0}, {0, std::cos(a), -std::sin(a)}, {0, std::sin(a), std::cos(a)}}};
}

// The printed Euler angles of a box: precession ψ about the fixed z, nutation
// θ about the line of nodes, proper rotation φ about the body's z.
struct Angles {
  std::string phi, psi, theta;
  // The body's axes in the fixed ones at t.
  Mat Turn(double t) const {
    const TexVars at{{"t", t}};
    return Mul(Mul(AboutZ(EvalTex(psi, at)), AboutX(EvalTex(theta, at))), AboutZ(EvalTex(phi, at)));
  }
  // The angular velocity in the body's axes: R^T dR/dt is its cross matrix.
  Vec Omega(double t) const {
    const double h = 1e-5;
    const Mat r = Turn(t), a = Turn(t + h), b = Turn(t - h);
    Mat w{};
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j)
        for (int k = 0; k < 3; ++k) w[i][j] += r[k][i] * (a[k][j] - b[k][j]) / (2 * h);
    return {w[2][1], w[0][2], w[1][0]};
  }
};

std::string FormulaAfter(const std::string& box, const std::string& name) {
  const std::size_t at = box.find(name);
  if (at == std::string::npos) return "";
  const std::size_t begin = at + name.size();
  return box.substr(begin, box.find('$', begin) - begin);
}

Angles AnglesOf(const std::string& box) {
  return {FormulaAfter(box, "$\\varphi="), FormulaAfter(box, "$\\psi="),
          FormulaAfter(box, "$\\theta=")};
}

// A printed moment of inertia, also where equal ones share their value:
// "$J_y=J_z=2$".
double Inertia(const std::string& box, const std::string& name) {
  return NumberMatching(box, "J_" + name + "=(?:J_[a-z{}]+=)*(-?[0-9.]+)");
}

// A printed cell to its last printed digit (and a hair for the numerical
// derivatives).
void ExpectCell(const std::string& cell, double value, const char* what) {
  SCOPED_TRACE(what);
  ExpectPrintedCell(cell, value, 1e-5);
}

template <class Check>
void ForEachFreshVariant(int problem, const Check& check) {
  TempDir dir;
  for (int level : {1, 5, 10}) {
    SCOPED_TRACE(::testing::Message() << "level " << level);
    const FreshSet set = ReadFreshSet(7, problem, level, 13917u + level, dir.path());
    const std::vector<std::string>& boxes = set.boxes;
    const std::vector<std::vector<std::string>>& rows = set.rows;
    ASSERT_EQ(rows.size(), boxes.size());
    for (std::size_t v = 0; v < boxes.size(); ++v) {
      SCOPED_TRACE(boxes[v]);
      check(boxes[v], rows[v]);
    }
  }
}

// The body's axes are principal: M = J dω/dt + ω × Jω at t = 0, with dω/dt by
// differences of the numerical angular velocity.
TEST_F(SphericalMotionPageTest, MomentFollowsEulersEquations) {
  ForEachFreshVariant(17, [](const std::string& box, const std::vector<std::string>& row) {
    ASSERT_GE(row.size(), 7u);
    const Angles a = AnglesOf(box);
    const Vec J{Inertia(box, "x"), Inertia(box, "y"), Inertia(box, "z")};
    const Vec w = a.Omega(0), wa = a.Omega(1e-3), wb = a.Omega(-1e-3);
    Vec M{};
    for (int i = 0; i < 3; ++i) {
      const int j = (i + 1) % 3, k = (i + 2) % 3;
      M[i] = J[i] * (wa[i] - wb[i]) / 2e-3 + w[j] * J[k] * w[k] - w[k] * J[j] * w[j];
    }
    const char* names[] = {"omega_x", "omega_y", "omega_z", "M_x", "M_y", "M_z"};
    for (int i = 0; i < 3; ++i) ExpectCell(row[i], w[i], names[i]);
    for (int i = 0; i < 3; ++i) ExpectCell(row[3 + i], M[i], names[3 + i]);
    ExpectCell(row[6], std::hypot(M[0], M[1], M[2]), "M_0");
  });
}

// K = J ω with the printed products of inertia, J_xy = Σ m x y entering the
// tensor with a minus.
TEST_F(SphericalMotionPageTest, KineticMomentIsTheInertiaTimesOmega) {
  ForEachFreshVariant(18, [](const std::string& box, const std::vector<std::string>& row) {
    ASSERT_GE(row.size(), 7u);
    const Angles a = AnglesOf(box);
    const double xy = Inertia(box, "\\{xy\\}"), xz = Inertia(box, "\\{xz\\}");
    const double yz = Inertia(box, "\\{yz\\}");
    const Mat J{{{Inertia(box, "x"), -xy, -xz},
                 {-xy, Inertia(box, "y"), -yz},
                 {-xz, -yz, Inertia(box, "z")}}};
    const Vec w = a.Omega(0);
    Vec K{};
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) K[i] += J[i][j] * w[j];
    const char* names[] = {"omega_x", "omega_y", "omega_z", "K_x", "K_y", "K_z"};
    for (int i = 0; i < 3; ++i) ExpectCell(row[i], w[i], names[i]);
    for (int i = 0; i < 3; ++i) ExpectCell(row[3 + i], K[i], names[3 + i]);
    ExpectCell(row[6], std::hypot(K[0], K[1], K[2]), "K_0");
  });
}

}  // namespace
