/*
 * Solves plane frames of straight uniform bars by the stiffness method. A caller adds nodes, then
 * the elements, loads and supports that refer to them by index, and calls Solve, which assembles
 * the global system and stores displacements and reactions. Moment works from those displacements,
 * so it needs a Solve after the last change. Every per-node array keeps x, y and rotation at 3 *
 * node + 0, 1, 2. Solve and EndForces build each element through the same AxesOf, so end forces
 * match the assembled stiffness.
 */
#include "tests/problems/mechmat/frame_stiffness_model.h"

#include <cmath>
#include <cstddef>
#include <utility>

namespace {

// Large enough to make bars all but inextensible: at 5 m and ei = 1 the axial term is 2e7 against
// 12 / 125 = 0.096 across.
constexpr double kEA = 1e8;

// The block-diagonal rotation from global to local axes of a member with
// direction cosines c, s.
struct Turn {
  // Rows are local, columns global; turn(p, i) with the indices swapped serves as the transpose.
  // The constructor relies on the zeros here.
  double t[6][6] = {};
  Turn(double c, double s) {
    for (int b = 0; b < 6; b += 3) {
      t[b][b] = c, t[b][b + 1] = s;
      t[b + 1][b] = -s, t[b + 1][b + 1] = c;
      t[b + 2][b + 2] = 1;
    }
  }
  double operator()(int i, int j) const { return t[i][j]; }
};

// One element in its own axes: length, rotation, stiffness, the numbers of
// its six displacements and the equivalent nodal loads of its uniform load.
struct ElementAxes {
  // len must stay declared before w and turn, whose initialisers divide by it; the two nodes must
  // not coincide. w keeps only the load's part across the bar, positive to the left of the way
  // from a to b.
  double len, w;
  Turn turn;
  double kl[6][6];
  std::size_t dof[6];
  double equivalent[6];

  ElementAxes(double dx, double dy, double ei, double wx, double wy, int a, int b,
              bool hinge_a = false, bool hinge_b = false)
      : len(std::hypot(dx, dy)), w((-dy * wx + dx * wy) / len), turn(dx / len, dy / len) {
    const double l2 = len * len, l3 = l2 * len;
    const double k[6][6] = {{kEA / len, 0, 0, -kEA / len, 0, 0},
                            {0, 12 * ei / l3, 6 * ei / l2, 0, -12 * ei / l3, 6 * ei / l2},
                            {0, 6 * ei / l2, 4 * ei / len, 0, -6 * ei / l2, 2 * ei / len},
                            {-kEA / len, 0, 0, kEA / len, 0, 0},
                            {0, -12 * ei / l3, -6 * ei / l2, 0, 12 * ei / l3, -6 * ei / l2},
                            {0, 6 * ei / l2, 2 * ei / len, 0, -6 * ei / l2, 4 * ei / len}};
    for (int i = 0; i < 6; ++i)
      for (int j = 0; j < 6; ++j) kl[i][j] = k[i][j];
    for (int i = 0; i < 3; ++i) {
      dof[i] = 3u * static_cast<std::size_t>(a) + i;
      dof[i + 3] = 3u * static_cast<std::size_t>(b) + i;
    }
    // For w = 2 and len = 6 each end gets a force of 6 and a couple of 6, the couples opposite in
    // sign.
    const double q[6] = {0, w * len / 2, w * l2 / 12, 0, w * len / 2, -w * l2 / 12};
    for (int i = 0; i < 6; ++i) equivalent[i] = q[i];
    // With both ends hinged the second call works on the already condensed matrix, where kl[5][5]
    // has dropped from 4 ei / len to 3 ei / len.
    if (hinge_a) Release(2);
    if (hinge_b) Release(5);
  }

  // A hinged end carries no moment: its rotation is condensed out of the
  // element's stiffness and loads.
  void Release(int r) {
    // Copied first, because the loop overwrites the row and column it reads.
    const double krr = kl[r][r];
    double col[6];
    for (int i = 0; i < 6; ++i) col[i] = kl[i][r];
    for (int i = 0; i < 6; ++i) {
      for (int j = 0; j < 6; ++j) kl[i][j] -= col[i] * col[j] / krr;
      // Row r is skipped so that equivalent[r] keeps its value for the rows after it.
      if (i != r) equivalent[i] -= col[i] * equivalent[r] / krr;
    }
    // Exact zeros, not rounding residue, let Solve recognise a rotation that no element resists.
    for (int i = 0; i < 6; ++i) kl[i][r] = kl[r][i] = 0;
    equivalent[r] = 0;
  }
};

ElementAxes AxesOf(const std::vector<double>& x, const std::vector<double>& y, int a, int b,
                   double ei, double wx, double wy, bool hinge_a, bool hinge_b) {
  return ElementAxes(x[b] - x[a], y[b] - y[a], ei, wx, wy, a, b, hinge_a, hinge_b);
}

}  // namespace

int StiffnessModel::AddNode(double x, double y) {
  x_.push_back(x);
  y_.push_back(y);
  fixed_.insert(fixed_.end(), {false, false, false});
  load_.insert(load_.end(), {0.0, 0.0, 0.0});
  prescribed_.insert(prescribed_.end(), {0.0, 0.0, 0.0});
  return static_cast<int>(x_.size()) - 1;
}

int StiffnessModel::AddElement(int a, int b, double wx, double wy, double ei) {
  elements_.push_back({a, b, wx, wy, ei});
  return static_cast<int>(elements_.size()) - 1;
}

int StiffnessModel::AddHingedElement(int a, int b, bool hinge_a, bool hinge_b, double wx, double wy,
                                     double ei) {
  elements_.push_back({a, b, wx, wy, ei, hinge_a, hinge_b});
  return static_cast<int>(elements_.size()) - 1;
}

void StiffnessModel::Prescribe(int node, int which, double value) {
  fixed_[3 * node + which] = true;
  prescribed_[3 * node + which] = value;
}

void StiffnessModel::Fix(int node, bool rotation) {
  fixed_[3 * node] = fixed_[3 * node + 1] = true;
  if (rotation) fixed_[3 * node + 2] = true;
}

void StiffnessModel::FixOne(int node, int which) { fixed_[3 * node + which] = true; }

// Adds to what the node already carries; a positive couple turns counter-clockwise.
void StiffnessModel::Load(int node, double fx, double fy, double couple) {
  load_[3 * node] += fx, load_[3 * node + 1] += fy, load_[3 * node + 2] += couple;
}

void StiffnessModel::Solve() {
  const std::size_t n = 3 * x_.size();
  std::vector<std::vector<double>> k(n, std::vector<double>(n, 0.0));
  std::vector<double> f = load_;
  for (const Element& e : elements_) {
    const ElementAxes el = AxesOf(x_, y_, e.a, e.b, e.ei, e.wx, e.wy, e.hinge_a, e.hinge_b);
    double kt[6][6];  // kl · T
    for (int p = 0; p < 6; ++p)
      for (int j = 0; j < 6; ++j) {
        kt[p][j] = 0;
        for (int q = 0; q < 6; ++q) kt[p][j] += el.kl[p][q] * el.turn(q, j);
      }
    for (int i = 0; i < 6; ++i) {
      for (int j = 0; j < 6; ++j) {
        double sum = 0;
        for (int p = 0; p < 6; ++p) sum += el.turn(p, i) * kt[p][j];
        k[el.dof[i]][el.dof[j]] += sum;
      }
      double load = 0;
      for (int p = 0; p < 6; ++p) load += el.turn(p, i) * el.equivalent[p];
      f[el.dof[i]] += load;
    }
  }
  // A node where every element is hinged has a rotation nothing resists: it
  // is held, and its reaction comes out 0.
  std::vector<bool> held = fixed_;
  for (std::size_t i = 2; i < n; i += 3) {
    if (std::fabs(k[i][i]) < 1e-12) held[i] = true;
  }
  std::vector<std::size_t> free;
  for (std::size_t i = 0; i < n; ++i) {
    if (!held[i]) free.push_back(i);
  }
  const std::size_t m = free.size();
  std::vector<std::vector<double>> a(m, std::vector<double>(m + 1));
  for (std::size_t i = 0; i < m; ++i) {
    for (std::size_t j = 0; j < m; ++j) a[i][j] = k[free[i]][free[j]];
    a[i][m] = f[free[i]];
    // Known displacements move to the right-hand side, so a prescribed settlement loads the free
    // unknowns.
    for (std::size_t j = 0; j < n; ++j) a[i][m] -= k[free[i]][j] * (held[j] ? prescribed_[j] : 0);
  }
  for (std::size_t c = 0; c < m; ++c) {
    std::size_t p = c;
    for (std::size_t r = c + 1; r < m; ++r) {
      // The supports must stop every rigid motion, or no usable pivot is left and the division
      // below fails.
      if (std::fabs(a[r][c]) > std::fabs(a[p][c])) p = r;
    }
    std::swap(a[c], a[p]);
    for (std::size_t r = c + 1; r < m; ++r) {
      const double g = a[r][c] / a[c][c];
      for (std::size_t j = c; j <= m; ++j) a[r][j] -= g * a[c][j];
    }
  }
  d_.assign(n, 0.0);
  for (std::size_t i = 0; i < n; ++i) {
    if (held[i]) d_[i] = prescribed_[i];
  }
  // Runs upwards from the last row, since each unknown needs those after it; the test before the
  // decrement suits the unsigned index.
  for (std::size_t c = m; c-- > 0;) {
    double sum = a[c][m];
    for (std::size_t j = c + 1; j < m; ++j) sum -= a[c][j] * d_[free[j]];
    d_[free[c]] = sum / a[c][c];
  }
  reaction_.assign(n, 0.0);
  for (std::size_t i = 0; i < n; ++i) {
    if (!held[i]) continue;
    // A load put straight on a held direction goes to the support: 5 down gives a reaction of 5
    // up.
    double sum = -f[i];
    for (std::size_t j = 0; j < n; ++j) sum += k[i][j] * d_[j];
    reaction_[i] = sum;
  }
}

void StiffnessModel::EndForces(const Element& e, double out[6]) const {
  const ElementAxes el = AxesOf(x_, y_, e.a, e.b, e.ei, e.wx, e.wy, e.hinge_a, e.hinge_b);
  double local_d[6];
  for (int p = 0; p < 6; ++p) {
    local_d[p] = 0;
    for (int i = 0; i < 6; ++i) local_d[p] += el.turn(p, i) * d_[el.dof[i]];
  }
  for (int p = 0; p < 6; ++p) {
    out[p] = -el.equivalent[p];
    for (int q = 0; q < 6; ++q) out[p] += el.kl[p][q] * local_d[q];
  }
}

// t runs from node a, 0 to the bar's length. Clamped at both ends with w = 2 and length 6, the
// result is 6 at the start and 6 - 18 + 9 = -3 at the middle.
double StiffnessModel::Moment(int element, double t) const {
  const Element& e = elements_[static_cast<std::size_t>(element)];
  double end[6];
  EndForces(e, end);
  const double w = AxesOf(x_, y_, e.a, e.b, e.ei, e.wx, e.wy, e.hinge_a, e.hinge_b).w;
  // The part from the start to t: its end moment, its end force and the load on it.
  return -end[2] + end[1] * t + w * t * t / 2;
}
