/*
 * Builds the linear equilibrium equations of connected bodies and joints and solves them for named
 * reactions. The plane and space models turn each connection or load into wrenches and hand them
 * to one EquationSet, which just records them as terms. The matrix is assembled from those terms
 * anew whenever a solution or a residual is asked for. Bodies have to be added before a connection
 * refers to them, because ids are checked at once. Misuse throws std::logic_error, while a system
 * that can't be solved or balanced comes back as an error text in the Solution.
 */
#include "tests/problems/statics/equilibrium_model.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <set>
#include <stdexcept>
#include <utility>

namespace eqcheck {

// Solve fills the values only after its checks have passed, so after a failed solve a lookup of
// any name throws instead of yielding a zero.
double Solution::operator[](const std::string& name) const {
  const auto it = values_.find(name);
  if (it == values_.end()) throw std::logic_error("no unknown named \"" + name + "\"");
  return it->second;
}

namespace {

// A wrench: the force components, then the moment components about the
// origin (one in the plane, three in space).
using Wrench = std::vector<double>;

double Norm(const std::vector<double>& v) {
  return std::sqrt(std::inner_product(v.begin(), v.end(), v.begin(), 0.0));
}

}  // namespace

// The equations of one model, in either dimension: one row per force and
// moment component of every body (force components only for a joint).
class EquationSet {
 public:
  // dim 2: wrench (Fx, Fy, Mz); dim 3: (Fx, Fy, Fz, Mx, My, Mz).
  explicit EquationSet(int dim) : dim_(dim), width_(dim == 2 ? 3 : 6) {}

  // Ids start at 1, the size after the push, so Place and Assemble index bodies_ with id - 1. The
  // point stays empty for an ordinary body.
  BodyId AddBody(const std::string& name, bool joint, std::vector<double> at) {
    bodies_.push_back({name, joint, std::move(at)});
    return static_cast<BodyId>(bodies_.size());
  }

  // Results are keyed by name, so a repeated name would overwrite another unknown's value. The
  // returned index is the unknown's column in the matrix.
  int AddUnknown(const std::string& name, bool thread) {
    if (!names_.insert(name).second) {
      throw std::logic_error("unknown \"" + name + "\" named twice");
    }
    unknowns_.push_back({name, thread});
    return static_cast<int>(unknowns_.size()) - 1;
  }

  // The wrench of a force f at point p.
  Wrench ForceAt(const std::vector<double>& p, const std::vector<double>& f) const {
    Wrench w(static_cast<std::size_t>(width_), 0.0);
    if (dim_ == 2) {
      w[0] = f[0];
      w[1] = f[1];
      // Counterclockwise is positive: a force (0, 3) at (2, 0) gives the wrench (0, 3, 6).
      w[2] = p[0] * f[1] - p[1] * f[0];
    } else {
      for (int i = 0; i < 3; ++i) w[static_cast<std::size_t>(i)] = f[static_cast<std::size_t>(i)];
      w[3] = p[1] * f[2] - p[2] * f[1];
      w[4] = p[2] * f[0] - p[0] * f[2];
      w[5] = p[0] * f[1] - p[1] * f[0];
    }
    return w;
  }

  // A couple: the moment components alone.
  Wrench CoupleOf(const std::vector<double>& m) const {
    Wrench w(static_cast<std::size_t>(width_), 0.0);
    const std::size_t n = dim_ == 2 ? 1 : 3;  // the plane's moment is about z alone
    // Moments follow the dim_ force components. In the plane m[0] lands in w[2], which is why
    // plane callers pass the moment about z as the first component.
    for (std::size_t i = 0; i < n; ++i) w[static_cast<std::size_t>(dim_) + i] = m[i];
    return w;
  }

  // The wrench w per unit of unknown u (u < 0: a known load) on a, and its
  // opposite on b. point is where a force acts (checked against joints);
  // empty for a couple.
  void Add(BodyId a, BodyId b, int u, const Wrench& w, const std::vector<double>& point) {
    // The first body must be a real one; only b may be the ground, which has no equations and so
    // receives no opposite wrench.
    CheckBody(a);
    if (b != kGround) CheckBody(b);
    if (a == b) throw std::logic_error("a connection joins a body to itself");
    Place(a, u, w, point, 1.0);
    if (b != kGround) Place(b, u, w, point, -1.0);
  }

  // Three checks run in order: enough equations, every unknown determined, and then the balance
  // itself. The first to fail sets the error and returns without values.
  Solution Solve() const {
    Solution s;
    std::vector<std::vector<double>> a;
    std::vector<double> rhs;
    std::vector<std::string> labels;
    Assemble(a, rhs, labels);
    const std::size_t rows = a.size(), n = unknowns_.size();
    // A count alone settles this case: one plane body on two hinges has 4 unknowns against 3
    // equations. Enough rows don't prove determinacy, so the rank is examined below.
    if (rows < n) {
      s.error_ = "mechanism or statically indeterminate: " + std::to_string(n) +
                 " unknowns, " + std::to_string(rows) + " equations";
      return s;
    }
    std::vector<double> x;
    std::vector<std::size_t> undetermined;
    LeastSquares(a, rhs, x, undetermined);
    if (!undetermined.empty()) {
      std::string names;
      for (std::size_t k : undetermined) names += " " + unknowns_[k].name;
      s.error_ = "mechanism or statically indeterminate: not determined:" + names;
      return s;
    }
    const Residual r = Worst(x);
    // Least squares yields an x even when surplus equations contradict each other, so the balance
    // is tested separately. The tolerance grows with the loads: a largest right-hand entry of 1000
    // allows about 1e-5.
    if (r.value > 1e-8 * (1 + Scale(rhs))) {
      s.error_ = "inconsistent loads: " + r.where + " off by " + std::to_string(r.value);
      return s;
    }
    for (std::size_t k = 0; k < n; ++k) {
      s.values_[unknowns_[k].name] = x[k];
      // A thread's unknown is positive in tension. A negative value is kept in the result and the
      // thread listed as slack; the small margin keeps rounding around zero from counting.
      if (unknowns_[k].thread && x[k] < -1e-9) s.slack_.push_back(unknowns_[k].name);
    }
    return s;
  }

  // Substitutes values obtained elsewhere into the same equations. Every unknown of the model
  // needs a value, while extra names in the map are ignored.
  Residual MaxResidual(const std::map<std::string, double>& values) const {
    std::vector<double> x(unknowns_.size());
    for (std::size_t k = 0; k < unknowns_.size(); ++k) {
      const auto it = values.find(unknowns_[k].name);
      if (it == values.end()) {
        throw std::logic_error("no value given for \"" + unknowns_[k].name + "\"");
      }
      x[k] = it->second;
    }
    return Worst(x);
  }

 private:
  struct Body {
    std::string name;
    bool joint;
    std::vector<double> at;
  };
  struct Unknown {
    std::string name;
    bool thread;
  };
  // One contribution to a body's equations.
  struct Term {
    BodyId body;
    int unknown;  // -1: a known load
    // The sign for this body is already applied, so Assemble adds the components as they are.
    Wrench w;
  };

  void CheckBody(BodyId b) const {
    if (b < 1 || b > static_cast<BodyId>(bodies_.size())) {
      throw std::logic_error("no body " + std::to_string(b));
    }
  }

  void Place(BodyId b, int u, const Wrench& w, const std::vector<double>& point, double sign) {
    const Body& body = bodies_[static_cast<std::size_t>(b - 1)];
    if (body.joint) {
      // A pin carries no couple, and its forces act at its point.
      if (point.empty()) throw std::logic_error("a couple on joint " + body.name);
      std::vector<double> d(point.size());
      for (std::size_t i = 0; i < point.size(); ++i) d[i] = point[i] - body.at[i];
      // A joint has no moment rows, so the moment of an offset force would be lost unnoticed. The
      // tolerance is relative: a joint at (3, 4) allows an offset of 6e-9.
      if (Norm(d) > 1e-9 * (1 + Norm(body.at))) {
        throw std::logic_error("a force on joint " + body.name + " away from its point");
      }
    }
    Wrench signed_w = w;
    for (double& c : signed_w) c *= sign;
    terms_.push_back({b, u, std::move(signed_w)});
  }

  // Cutting a joint's rows at dim_ works because a wrench lists its forces first. A plane body
  // gives 3 rows and a plane joint 2; in space these are 6 and 3.
  int RowsOf(const Body& b) const { return b.joint ? dim_ : width_; }

  void Assemble(std::vector<std::vector<double>>& a, std::vector<double>& rhs,
                std::vector<std::string>& labels) const {
    static const std::array<const char*, 6> kPlane = {"Fx", "Fy", "M"};
    static const std::array<const char*, 6> kSpace = {"Fx", "Fy", "Fz", "Mx", "My", "Mz"};
    // Indexed by body id, so entry 0 is unused. A plane body, joint and body in that order give
    // first rows 0, 3 and 5, and 8 rows in total.
    std::vector<int> first(bodies_.size() + 1, 0);
    int rows = 0;
    for (std::size_t i = 0; i < bodies_.size(); ++i) {
      first[i + 1] = rows;
      for (int c = 0; c < RowsOf(bodies_[i]); ++c) {
        labels.push_back(bodies_[i].name + ": " + (dim_ == 2 ? kPlane : kSpace)[static_cast<std::size_t>(c)]);
      }
      rows += RowsOf(bodies_[i]);
    }
    a.assign(static_cast<std::size_t>(rows), std::vector<double>(unknowns_.size(), 0.0));
    rhs.assign(static_cast<std::size_t>(rows), 0.0);
    for (const Term& t : terms_) {
      const Body& body = bodies_[static_cast<std::size_t>(t.body - 1)];
      for (int c = 0; c < RowsOf(body); ++c) {
        const auto row = static_cast<std::size_t>(first[static_cast<std::size_t>(t.body)] + c);
        if (t.unknown >= 0) {
          // Terms accumulate, since one unknown may act on the same body more than once, as a rod
          // with both ends on it does.
          a[row][static_cast<std::size_t>(t.unknown)] += t.w[static_cast<std::size_t>(c)];
        } else {
          // The row states that all forces sum to zero, so known loads change sign when moved to
          // the right-hand side.
          rhs[row] -= t.w[static_cast<std::size_t>(c)];
        }
      }
    }
  }

  static double Scale(const std::vector<double>& v) {
    double m = 0;
    for (double c : v) m = std::max(m, std::fabs(c));
    return m;
  }

  // Each sum is the body's full imbalance, loads included. The test for an empty label accepts the
  // first row even at zero residual, so a perfectly balanced model still names an equation.
  Residual Worst(const std::vector<double>& x) const {
    std::vector<std::vector<double>> a;
    std::vector<double> rhs;
    std::vector<std::string> labels;
    Assemble(a, rhs, labels);
    Residual worst;
    for (std::size_t r = 0; r < a.size(); ++r) {
      double sum = -rhs[r];
      for (std::size_t k = 0; k < x.size(); ++k) sum += a[r][k] * x[k];
      if (std::fabs(sum) > worst.value || worst.where.empty()) worst = {std::fabs(sum), labels[r]};
    }
    return worst;
  }

  // Householder QR with column pivoting: x minimises |a x - rhs|; the
  // columns beyond the numerical rank are reported as undetermined.
  static void LeastSquares(std::vector<std::vector<double>> a, std::vector<double> rhs,
                           std::vector<double>& x, std::vector<std::size_t>& undetermined) {
    // The matrix and right-hand side are taken by value because the reflections overwrite them.
    const std::size_t m = a.size(), n = a.empty() ? 0 : a[0].size();
    std::vector<std::size_t> perm(n);
    std::iota(perm.begin(), perm.end(), 0);
    double largest = 0;
    for (std::size_t j = 0; j < n; ++j) {
      double col = 0;
      for (std::size_t i = 0; i < m; ++i) col += a[i][j] * a[i][j];
      largest = std::max(largest, std::sqrt(col));
    }
    // The threshold follows the largest column: a norm of 5 gives 5e-10. Columns of norm below 1
    // don't lower it under 1e-10.
    const double tol = 1e-10 * std::max(largest, 1.0);
    std::size_t rank = 0;
    for (std::size_t k = 0; k < n; ++k) {
      // The remaining column of largest norm goes next.
      std::size_t best = k;
      double best_norm = -1;
      for (std::size_t j = k; j < n; ++j) {
        double col = 0;
        // Only rows from k down count, as the rows above are finished. If k reaches m the sums are
        // zero and the loop breaks before a[k][k] is read.
        for (std::size_t i = k; i < m; ++i) col += a[i][j] * a[i][j];
        if (col > best_norm) best_norm = col, best = j;
      }
      best_norm = std::sqrt(best_norm);
      // The pivot is the largest remaining column, so once it is negligible the others are too and
      // the rank is found.
      if (best_norm <= tol) break;
      for (std::size_t i = 0; i < m; ++i) std::swap(a[i][k], a[i][best]);
      std::swap(perm[k], perm[best]);
      // Reflect column k onto its diagonal.
      const double alpha = a[k][k] > 0 ? -best_norm : best_norm;
      std::vector<double> v(m, 0.0);
      for (std::size_t i = k; i < m; ++i) v[i] = a[i][k];
      // alpha has the opposite sign to a[k][k], so this subtraction can't cancel digits. A column
      // (3, 4) gives alpha = -5 and v = (8, 4), and the reflection turns it into (-5, 0).
      v[k] -= alpha;
      double vv = 0;
      for (std::size_t i = k; i < m; ++i) vv += v[i] * v[i];
      if (vv > 0) {
        for (std::size_t j = k; j < n; ++j) {
          double dot = 0;
          for (std::size_t i = k; i < m; ++i) dot += v[i] * a[i][j];
          for (std::size_t i = k; i < m; ++i) a[i][j] -= 2 * dot / vv * v[i];
        }
        double dot = 0;
        // The right-hand side needs the same reflection, or the triangular system would no longer
        // match it.
        for (std::size_t i = k; i < m; ++i) dot += v[i] * rhs[i];
        for (std::size_t i = k; i < m; ++i) rhs[i] -= 2 * dot / vv * v[i];
      }
      ++rank;
    }
    // perm leads back to the original columns. Of two dependent unknowns just the one left over is
    // reported, so the names needn't cover everything involved in the mechanism.
    for (std::size_t k = rank; k < n; ++k) undetermined.push_back(perm[k]);
    std::sort(undetermined.begin(), undetermined.end());
    x.assign(n, 0.0);
    if (!undetermined.empty()) return;
    std::vector<double> y(n, 0.0);
    // Back substitution from the last unknown up. Rows past n hold only the misfit and are left
    // out; each divisor has passed the rank threshold.
    for (std::size_t k = n; k-- > 0;) {
      double sum = rhs[k];
      for (std::size_t j = k + 1; j < n; ++j) sum -= a[k][j] * y[j];
      y[k] = sum / a[k][k];
    }
    for (std::size_t k = 0; k < n; ++k) x[perm[k]] = y[k];
  }

  int dim_;
  int width_;
  std::vector<Body> bodies_;
  std::vector<Unknown> unknowns_;
  std::set<std::string> names_;
  std::vector<Term> terms_;
};

namespace {

// Plane vectors carry a zero z, so both dimensions share one layout.
std::vector<double> V(Vec2 p) { return {p.x, p.y, 0}; }
std::vector<double> V(Vec3 p) { return {p.x, p.y, p.z}; }

std::vector<double> Neg(std::vector<double> v) {
  for (double& c : v) c = -c;
  return v;
}

// The negated comparison rejects a NaN length as well as zero. what names the offending item in
// the message.
std::vector<double> Unit(std::vector<double> d, const char* what) {
  const double len = Norm(d);
  if (!(len > 0)) throw std::logic_error(std::string(what) + " of zero length");
  for (double& c : d) c /= len;
  return d;
}

// Gauss-Legendre, five nodes on [-1, 1]: exact for polynomials of degree 9.
constexpr std::array<double, 5> kGaussNodes = {-0.9061798459386640, -0.5384693101056831, 0.0,
                                               0.5384693101056831, 0.9061798459386640};
// The weights sum to 2, the length of [-1, 1], hence the factor h / 2 where they are used.
constexpr std::array<double, 5> kGaussWeights = {0.2369268850561891, 0.4786286704993665,
                                                 0.5688888888888889, 0.4786286704993665,
                                                 0.2369268850561891};
constexpr int kPanels = 64;

}  // namespace

// ---------------------------------------------------------------- plane

PlaneModel::PlaneModel() : eq_(std::make_unique<EquationSet>(2)) {}
// Defined here because destroying the unique_ptr needs the complete EquationSet type.
PlaneModel::~PlaneModel() = default;

BodyId PlaneModel::AddBody(const std::string& name) { return eq_->AddBody(name, false, {}); }

BodyId PlaneModel::AddJoint(const std::string& name, Vec2 at) {
  return eq_->AddBody(name, true, V(at));
}

// x and y are the components acting on a; b receives their opposites.
void PlaneModel::Hinge(BodyId a, BodyId b, Vec2 at, const std::string& x, const std::string& y) {
  UnknownForce(a, b, at, {1, 0}, x);
  UnknownForce(a, b, at, {0, 1}, y);
}

void PlaneModel::Roller(BodyId a, Vec2 at, Vec2 dir, const std::string& r) {
  UnknownForce(a, kGround, at, dir, r);
}

void PlaneModel::Clamp(BodyId a, BodyId b, Vec2 at, const std::string& x, const std::string& y,
                       const std::string& m) {
  Hinge(a, b, at, x, y);
  UnknownCouple(a, b, m);
}

void PlaneModel::Rod(BodyId a, Vec2 atA, BodyId b, Vec2 atB, const std::string& s) {
  // Tension pulls a towards b's end, and b towards a's end.
  const std::vector<double> u = Unit(V(Vec2{atB.x - atA.x, atB.y - atA.y}), "rod");
  const int k = eq_->AddUnknown(s, false);
  // Both ends share unknown k but are added separately, each with its own point. A single call for
  // a and b would give one point for both, and a joint at the far end would be refused by Place.
  eq_->Add(a, kGround, k, eq_->ForceAt(V(atA), u), V(atA));
  if (b != kGround) eq_->Add(b, kGround, k, eq_->ForceAt(V(atB), Neg(u)), V(atB));
}

void PlaneModel::Thread(BodyId a, Vec2 atA, BodyId b, Vec2 atB, const std::string& t) {
  const std::vector<double> u = Unit(V(Vec2{atB.x - atA.x, atB.y - atA.y}), "thread");
  // The equations equal those of a rod; the flag true is what lets Solve report the thread as
  // slack.
  const int k = eq_->AddUnknown(t, true);
  eq_->Add(a, kGround, k, eq_->ForceAt(V(atA), u), V(atA));
  if (b != kGround) eq_->Add(b, kGround, k, eq_->ForceAt(V(atB), Neg(u)), V(atB));
}

// dir isn't normalised, so the unknown is a multiplier of it: with dir (3, 4) a value of 2 stands
// for a force of 10. Pass a unit vector to read the force directly.
void PlaneModel::UnknownForce(BodyId a, BodyId b, Vec2 at, Vec2 dir, const std::string& name) {
  if (dir.x == 0 && dir.y == 0) throw std::logic_error("force direction of zero length");
  const int k = eq_->AddUnknown(name, false);
  eq_->Add(a, b, k, eq_->ForceAt(V(at), V(dir)), V(at));
}

void PlaneModel::UnknownCouple(BodyId a, BodyId b, const std::string& name) {
  const int k = eq_->AddUnknown(name, false);
  // The empty point marks a couple, which Place refuses on a joint.
  eq_->Add(a, b, k, eq_->CoupleOf({1, 0, 0}), {});
}

void PlaneModel::Force(BodyId a, Vec2 at, Vec2 f) {
  eq_->Add(a, kGround, -1, eq_->ForceAt(V(at), V(f)), V(at));
}

void PlaneModel::Couple(BodyId a, double m) {
  eq_->Add(a, kGround, -1, eq_->CoupleOf({m, 0, 0}), {});
}

void PlaneModel::LinearLoad(BodyId a, Vec2 from, Vec2 to, double q0, double q1, Vec2 dir) {
  const std::vector<double> u = Unit(V(dir), "load direction");
  const double len = std::hypot(to.x - from.x, to.y - from.y);
  CurveLoad(
      a, [&](double t) { return Vec2{from.x + t * (to.x - from.x), from.y + t * (to.y - from.y)}; },
      [&](double t) {
        // CurveLoad integrates over t from 0 to 1, so the intensity per length is multiplied by
        // len. From (0, 0) to (4, 0) with q rising from 0 to 3 and dir (0, -1), the resultant is 6
        // downwards with moment -16 about the origin.
        const double q = (q0 + t * (q1 - q0)) * len;
        return Vec2{q * u[0], q * u[1]};
      },
      0, 1);
}

// force(t) is the load per unit of t, not per unit of arc length, so a caller with a per-length
// load must include the speed of the curve. Swapping t0 and t1 reverses the load's sign.
void PlaneModel::CurveLoad(BodyId a, const std::function<Vec2(double)>& point,
                           const std::function<Vec2(double)>& force, double t0, double t1) {
  // Sum the wrenches of the integration points, then apply the resultant as
  // one known load (at the origin, with its moment).
  Wrench total(3, 0.0);
  const double h = (t1 - t0) / kPanels;
  for (int p = 0; p < kPanels; ++p) {
    const double mid = t0 + (p + 0.5) * h;
    for (std::size_t g = 0; g < kGaussNodes.size(); ++g) {
      const double t = mid + kGaussNodes[g] * h / 2;
      const Wrench w = eq_->ForceAt(V(point(t)), V(force(t)));
      for (std::size_t c = 0; c < 3; ++c) total[c] += kGaussWeights[g] * h / 2 * w[c];
    }
  }
  // A distributed load has no single point to check, so it goes in like a couple, and applying it
  // to a joint throws.
  eq_->Add(a, kGround, -1, total, {});
}

Solution PlaneModel::Solve() const { return eq_->Solve(); }

Residual PlaneModel::MaxResidual(const std::map<std::string, double>& values) const {
  return eq_->MaxResidual(values);
}

// ---------------------------------------------------------------- space

SpaceModel::SpaceModel() : eq_(std::make_unique<EquationSet>(3)) {}
SpaceModel::~SpaceModel() = default;

BodyId SpaceModel::AddBody(const std::string& name) { return eq_->AddBody(name, false, {}); }

BodyId SpaceModel::AddJoint(const std::string& name, Vec3 at) {
  return eq_->AddBody(name, true, V(at));
}

// The three names are the force components on a along x, y and z; no moment is transmitted.
void SpaceModel::SphericalHinge(BodyId a, BodyId b, Vec3 at, const std::string& x,
                                const std::string& y, const std::string& z) {
  UnknownForce(a, b, at, {1, 0, 0}, x);
  UnknownForce(a, b, at, {0, 1, 0}, y);
  UnknownForce(a, b, at, {0, 0, 1}, z);
}

void SpaceModel::Rod(BodyId a, Vec3 atA, BodyId b, Vec3 atB, const std::string& s) {
  const std::vector<double> u = Unit(V(Vec3{atB.x - atA.x, atB.y - atA.y, atB.z - atA.z}), "rod");
  const int k = eq_->AddUnknown(s, false);
  // As in the plane, a positive value is tension, and each end is added with its own point so that
  // joints are accepted.
  eq_->Add(a, kGround, k, eq_->ForceAt(V(atA), u), V(atA));
  if (b != kGround) eq_->Add(b, kGround, k, eq_->ForceAt(V(atB), Neg(u)), V(atB));
}

void SpaceModel::Thread(BodyId a, Vec3 atA, BodyId b, Vec3 atB, const std::string& t) {
  const std::vector<double> u =
      Unit(V(Vec3{atB.x - atA.x, atB.y - atA.y, atB.z - atA.z}), "thread");
  const int k = eq_->AddUnknown(t, true);
  eq_->Add(a, kGround, k, eq_->ForceAt(V(atA), u), V(atA));
  if (b != kGround) eq_->Add(b, kGround, k, eq_->ForceAt(V(atB), Neg(u)), V(atB));
}

void SpaceModel::UnknownForce(BodyId a, BodyId b, Vec3 at, Vec3 dir, const std::string& name) {
  if (dir.x == 0 && dir.y == 0 && dir.z == 0) {
    throw std::logic_error("force direction of zero length");
  }
  const int k = eq_->AddUnknown(name, false);
  eq_->Add(a, b, k, eq_->ForceAt(V(at), V(dir)), V(at));
}

// The unknown multiplies axis as given, so its length scales the result. A zero axis leaves an
// empty column, which Solve reports as not determined.
void SpaceModel::UnknownCouple(BodyId a, BodyId b, Vec3 axis, const std::string& name) {
  const int k = eq_->AddUnknown(name, false);
  eq_->Add(a, b, k, eq_->CoupleOf(V(axis)), {});
}

void SpaceModel::Force(BodyId a, Vec3 at, Vec3 f) {
  // The index -1 marks a known load, which goes to the right-hand side and adds no unknown.
  eq_->Add(a, kGround, -1, eq_->ForceAt(V(at), V(f)), V(at));
}

void SpaceModel::Couple(BodyId a, Vec3 m) { eq_->Add(a, kGround, -1, eq_->CoupleOf(V(m)), {}); }

Solution SpaceModel::Solve() const { return eq_->Solve(); }

Residual SpaceModel::MaxResidual(const std::map<std::string, double>& values) const {
  return eq_->MaxResidual(values);
}

}  // namespace eqcheck
