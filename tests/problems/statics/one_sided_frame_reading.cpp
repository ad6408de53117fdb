/*
 * Turns a drawn frame back into the data of an equilibrium model: grid points, forces with their
 * bodies, couple signs, supports and contact directions. ReadForces pairs arrows with labels, and
 * ApplyForce then uses NearestBody to choose the loaded body and end. Point positions come from
 * the shared PointX, PointY and DimScale, so those must still describe the same picture as the
 * items passed in.
 */
#include "tests/problems/statics/one_sided_frame_reading.h"

#include <cmath>
#include <limits>
#include <sstream>

#include "shell/state.h"

namespace statics_test {

using eqcheck::Vec2;

// The rounded point is returned even when it is off the grid, and error is written only then, so
// one string can serve several calls and keeps the last failure. A coordinate of 2.3 gives 2
// silently; 2.45 gives 2 with an error.
eqcheck::Vec2 GridPoint(int i, std::string& error) {
  const double x = PointX[i] / DimScale, y = PointY[i] / DimScale;
  const Vec2 g{std::nearbyint(x), std::nearbyint(y)};
  if (std::fabs(g.x - x) > 0.4 || std::fabs(g.y - y) > 0.4) {
    std::ostringstream out;
    out << "point " << i << " at (" << x << ", " << y << ") m is off the metre grid";
    error = out.str();
  }
  return g;
}

std::pair<int, double> NearestBody(const FrameBodies& bodies, double x, double y) {
  std::pair<int, double> best{-1, std::numeric_limits<double>::infinity()};
  for (std::size_t b = 0; b < bodies.size(); ++b) {
    for (const auto& [i, j] : bodies[b]) {
      const double d = DistanceToSegment({x, y}, Pt(i), Pt(j));
      // The strict comparison leaves a tie, such as a joint shared by two bodies, with the earlier
      // body.
      if (d < best.second) best = {static_cast<int>(b), d};
    }
  }
  return best;
}

std::vector<DrawnForce> ReadForces(const std::vector<Drawn>& items) {
  std::vector<DrawnForce> forces;
  for (std::size_t k = 0; k + 1 < items.size(); ++k) {
    const Drawn& v = items[k];
    if (v.kind != Drawn::kVector || items[k + 1].kind != Drawn::kLabel) continue;
    const double n = std::hypot(v.dx, v.dy);
    // \vector's length is the horizontal extent, the vertical one for a
    // vertical arrow; every arrow here is horizontal or vertical.
    const Vec2 dir{v.dx / n, v.dy / n};
    forces.push_back(
        {items[k + 1].name, dir, {v.x, v.y}, {v.x + dir.x * v.len, v.y + dir.y * v.len}});
  }
  return forces;
}

AppliedForce ApplyForce(const DrawnForce& f, const FrameBodies& bodies, bool snap) {
  const auto s = NearestBody(bodies, f.start.x, f.start.y);
  const auto t = NearestBody(bodies, f.tip.x, f.tip.y);
  const bool atStart = s.second <= t.second;
  const auto& hit = atStart ? s : t;
  const Vec2 p = atStart ? f.start : f.tip;
  AppliedForce a;
  if (hit.second > 3.5) return a;
  a.body = hit.first;
  a.at = {p.x / DimScale, p.y / DimScale};
  // Only the coordinate across the line of action matters; it is the grid's.
  if (!snap) return a;
  // A horizontal force keeps its effect when moved along x, so only y is rounded; a vertical one
  // is the reverse.
  if (std::fabs(f.dir.x) > 0.5) {
    a.at.y = std::nearbyint(a.at.y);
  } else {
    a.at.x = std::nearbyint(a.at.x);
  }
  return a;
}

int CoupleSense(const std::string& box) {
  if (box.find("moment") == std::string::npos) return 0;
  // This name ends in neither p nor m, so the suffix test below would give 0.
  if (box == "vmoment") return -1;
  return box.back() == 'p' ? 1 : box.back() == 'm' ? -1 : 0;
}

const Drawn* BoxAtPoint(const std::vector<Drawn>& items, int i,
                        const std::vector<std::string>& names) {
  return BoxNear(items, PointX[i], PointY[i], 0.6, names);
}

bool AddSupport(eqcheck::PlaneModel& m, eqcheck::BodyId body, const std::vector<Drawn>& items,
                int i, eqcheck::Vec2 at, const std::string& name) {
  const Drawn* box = BoxAtPoint(
      items, i, {"hing", "uphing", "hingmobil", "uphingmobil", "dnst", "upstz", "lster", "rster"});
  if (!box) return false;
  const std::string& n = box->name;
  if (n == "hing" || n == "uphing") {
    // A hinge gets two reaction names, so A yields Ax and Ay; a roller or rod keeps the single
    // name.
    m.Hinge(body, eqcheck::kGround, at, name + "x", name + "y");
  } else if (n == "hingmobil" || n == "uphingmobil" || n == "dnst" || n == "upstz") {
    m.Roller(body, at, {0, 1}, name);
  } else if (n == "lster" || n == "rster") {
    m.Roller(body, at, {1, 0}, name);
  } else {
    return false;
  }
  return true;
}

eqcheck::Vec2 SurfacePush(const std::string& box) {
  if (box == "oporaBot" || box == "hingtr") return {0, 1};
  if (box == "oporaTop" || box == "uphingtr") return {0, -1};
  if (box == "oporaLeft" || box == "Lhingtr") return {1, 0};
  if (box == "oporaRight" || box == "Rhingtr") return {-1, 0};
  return {0, 0};
}

eqcheck::Vec2 ContactPush(const std::vector<Drawn>& items, int i) {
  for (const Drawn& d : OfKind(items, Drawn::kCircle)) {
    const double dx = d.x - PointX[i], dy = d.y - PointY[i], r = std::hypot(dx, dy);
    // The match also keeps r well above zero for the division: offsets 0.9 and 1.2 give r = 1.5
    // and the direction (0.6, 0.8).
    if (std::fabs(r - 1.5) < 0.05) return {dx / r, dy / r};
  }
  return {0, 0};
}

}  // namespace statics_test
