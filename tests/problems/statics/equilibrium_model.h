// An equilibrium model of plane and space constructions, for checking the
// statics answers by another method than the generators use: the model is
// told the points, the bodies, how they are joined and supported and what
// loads them, writes the equilibrium equations of every body itself and
// solves them with its own least-squares solver.
//
// Sign rules. Every connection names its unknowns and gives its force to the
// FIRST body; the second body (kGround for a support) gets the opposite. So
// a support reaction is the force of the ground on the body, positive along
// the axes, and a rod or thread force is positive in tension. Couples are
// counter-clockwise positive in the plane and right-handed in space.
//
// A joint (AddJoint) is a pin: it has force equations only, and everything
// acting on it must act at its point. A body (AddBody) is rigid: it also has
// the moment equations (about the origin).
//
// Typical use (a beam on a hinge and a roller under a uniform load q on 0..4):
//   PlaneModel m;
//   const BodyId beam = m.AddBody("AB");
//   m.Hinge(beam, kGround, {0, 0}, "XA", "YA");
//   m.Roller(beam, {4, 0}, {0, 1}, "RB");
//   m.LinearLoad(beam, {0, 0}, {4, 0}, q, q, {0, -1});
//   const Solution s = m.Solve();   // s.ok(), s["YA"] == 2q ...
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace eqcheck {

struct Vec2 {
  double x = 0, y = 0;
};

struct Vec3 {
  double x = 0, y = 0, z = 0;
};

/// A body or joint of a model; kGround is the fixed frame, which has no equations.
using BodyId = int;
inline constexpr BodyId kGround = 0;

/// The values of the named unknowns, or why the model could not be solved.
class Solution {
 public:
  /// True when the equations had exactly one solution.
  bool ok() const { return error_.empty(); }
  /// Empty when ok(); else "mechanism or statically indeterminate: ..." or
  /// "inconsistent loads: ...".
  const std::string& error() const { return error_; }
  /// The value of an unknown; a name the model does not have is a logic_error.
  double operator[](const std::string& name) const;
  /// All unknowns by name.
  const std::map<std::string, double>& values() const { return values_; }
  /// The threads whose solved force is negative (they would go slack).
  const std::vector<std::string>& slackThreads() const { return slack_; }

 private:
  friend class EquationSet;
  std::map<std::string, double> values_;
  std::vector<std::string> slack_;
  std::string error_;
};

/// The worst equation of a check: its |residual| and which equation it is
/// ("joint C: Fx").
struct Residual {
  double value = 0;
  std::string where;
};

class EquationSet;

/// Plane bodies and joints joined by hinges, rods, threads, rollers and clamps.
class PlaneModel {
 public:
  PlaneModel();
  ~PlaneModel();
  PlaneModel(const PlaneModel&) = delete;
  PlaneModel& operator=(const PlaneModel&) = delete;

  /// A rigid body: equations Fx, Fy and the moment.
  BodyId AddBody(const std::string& name);
  /// A pin joint at a point: equations Fx, Fy.
  BodyId AddJoint(const std::string& name, Vec2 at);

  // Connections (force on a, the opposite on b).
  /// A hinge: unknown components x, y.
  void Hinge(BodyId a, BodyId b, Vec2 at, const std::string& x, const std::string& y);
  /// A roller or smooth contact of a on the ground: one unknown along dir
  /// (need not be a unit vector; the unknown is the force's component along it).
  void Roller(BodyId a, Vec2 at, Vec2 dir, const std::string& r);
  /// A clamp: components x, y and a couple m.
  void Clamp(BodyId a, BodyId b, Vec2 at, const std::string& x, const std::string& y,
             const std::string& m);
  /// A two-force rod from point atA of a to point atB of b; s is its force,
  /// positive in tension. b may be kGround (a support rod).
  void Rod(BodyId a, Vec2 atA, BodyId b, Vec2 atB, const std::string& s);
  /// A thread: a rod that can only pull (see Solution::slackThreads).
  void Thread(BodyId a, Vec2 atA, BodyId b, Vec2 atB, const std::string& t);
  /// One unknown force of direction dir at a point (friction, a guide ...).
  void UnknownForce(BodyId a, BodyId b, Vec2 at, Vec2 dir, const std::string& name);
  /// One unknown couple (a sliding clamp ...).
  void UnknownCouple(BodyId a, BodyId b, const std::string& name);

  // Loads.
  void Force(BodyId a, Vec2 at, Vec2 f);
  void Couple(BodyId a, double m);
  /// A load along the segment from..to, intensity q0 at from and q1 at to
  /// (force per unit length, varying linearly), acting along the unit
  /// vector of dir. Reduced by numerical integration.
  void LinearLoad(BodyId a, Vec2 from, Vec2 to, double q0, double q1, Vec2 dir);
  /// A load along a curve point(t), t0 <= t <= t1, of force(t) per unit of t
  /// (for an arc of radius R: R times the force per unit length). Reduced by
  /// numerical integration.
  void CurveLoad(BodyId a, const std::function<Vec2(double)>& point,
                 const std::function<Vec2(double)>& force, double t0, double t1);

  /// Solves the equations of every body and joint.
  Solution Solve() const;
  /// The worst equation when the unknowns take the given values (every
  /// unknown must be given).
  Residual MaxResidual(const std::map<std::string, double>& values) const;

 private:
  std::unique_ptr<EquationSet> eq_;
};

/// Bodies and joints in space joined by spherical hinges, rods and threads.
class SpaceModel {
 public:
  SpaceModel();
  ~SpaceModel();
  SpaceModel(const SpaceModel&) = delete;
  SpaceModel& operator=(const SpaceModel&) = delete;

  /// A rigid body: equations Fx, Fy, Fz, Mx, My, Mz.
  BodyId AddBody(const std::string& name);
  /// A pin joint at a point: equations Fx, Fy, Fz.
  BodyId AddJoint(const std::string& name, Vec3 at);

  /// A spherical hinge: unknown components x, y, z.
  void SphericalHinge(BodyId a, BodyId b, Vec3 at, const std::string& x, const std::string& y,
                      const std::string& z);
  /// A two-force rod, positive in tension; b may be kGround.
  void Rod(BodyId a, Vec3 atA, BodyId b, Vec3 atB, const std::string& s);
  /// A thread: a rod that can only pull.
  void Thread(BodyId a, Vec3 atA, BodyId b, Vec3 atB, const std::string& t);
  /// One unknown force of direction dir (a bearing gives two of them).
  void UnknownForce(BodyId a, BodyId b, Vec3 at, Vec3 dir, const std::string& name);
  /// One unknown couple about axis.
  void UnknownCouple(BodyId a, BodyId b, Vec3 axis, const std::string& name);

  void Force(BodyId a, Vec3 at, Vec3 f);
  void Couple(BodyId a, Vec3 m);

  Solution Solve() const;
  Residual MaxResidual(const std::map<std::string, double>& values) const;

 private:
  std::unique_ptr<EquationSet> eq_;
};

}  // namespace eqcheck
