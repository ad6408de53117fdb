#include "problems/statics/label_places.h"

#include <algorithm>
#include <cmath>

void LabelPlaces::AddSegment(double x1, double y1, double x2, double y2) {
  segments_.push_back({x1, y1, x2, y2});
}

void LabelPlaces::AddBox(double x0, double y0, double x1, double y1) {
  boxes_.push_back({std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1)});
}

namespace {

double Cross(double ax, double ay, double bx, double by) { return ax * by - ay * bx; }

// Whether the segments pq and rs cross (touching ends do not count).
bool Cross(double px, double py, double qx, double qy, double rx, double ry, double sx,
           double sy) {
  const double d1 = Cross(qx - px, qy - py, rx - px, ry - py);
  const double d2 = Cross(qx - px, qy - py, sx - px, sy - py);
  const double d3 = Cross(sx - rx, sy - ry, px - rx, py - ry);
  const double d4 = Cross(sx - rx, sy - ry, qx - rx, qy - ry);
  return d1 * d2 < 0 && d3 * d4 < 0;
}

}  // namespace

bool LabelPlaces::LeaderFree(const LabelPlace& p) const {
  // Its ends touch the member and the label: only the rest must be clear.
  const double ax = p.x1 + (p.x2 - p.x1) * 0.1, ay = p.y1 + (p.y2 - p.y1) * 0.1;
  const double bx = p.x1 + (p.x2 - p.x1) * 0.9, by = p.y1 + (p.y2 - p.y1) * 0.9;
  for (const Box& o : boxes_) {
    if (Cross(ax, ay, bx, by, o.x0, o.y0, o.x1, o.y1) ||
        Cross(ax, ay, bx, by, o.x0, o.y1, o.x1, o.y0)) {
      return false;
    }
  }
  for (const Segment& s : segments_) {
    if (Cross(ax, ay, bx, by, s.x1, s.y1, s.x2, s.y2)) return false;
  }
  return true;
}

int LabelPlaces::Conflicts(const LabelPlace& p, double hw, double hh) const {
  const Box b = {p.x - hw, p.y - hh, p.x + hw, p.y + hh};
  int count = 0;
  // A box hidden under a label weighs more than a stroke through it.
  for (const Box& o : boxes_) {
    if (b.x0 < o.x1 && o.x0 < b.x1 && b.y0 < o.y1 && o.y0 < b.y1) count += 3;
  }
  // Clipping the segment to the box (Liang-Barsky): any part left meets it.
  for (const Segment& s : segments_) {
    const double dx = s.x2 - s.x1, dy = s.y2 - s.y1;
    double t0 = 0, t1 = 1;
    bool outside = false;
    for (const auto& [a, q] : {std::pair{-dx, s.x1 - b.x0}, std::pair{dx, b.x1 - s.x1},
                              std::pair{-dy, s.y1 - b.y0}, std::pair{dy, b.y1 - s.y1}}) {
      if (a == 0) {
        if (q < 0) outside = true;
        continue;
      }
      const double t = q / a;
      if (a < 0) {
        t0 = std::max(t0, t);
      } else {
        t1 = std::min(t1, t);
      }
    }
    if (!outside && t0 <= t1) ++count;
  }
  if (p.leader && !LeaderFree(p)) ++count;
  return count;
}

bool LabelPlaces::Free(LabelPlace p, double hw, double hh) const {
  return Conflicts(p, hw, hh) == 0;
}

LabelPlace LabelPlaces::Place(const std::vector<LabelPlace>& candidates, double hw, double hh) {
  // The first free place, else the one that covers least.
  LabelPlace chosen = candidates.front();
  int least = -1;
  for (const LabelPlace& c : candidates) {
    const int n = Conflicts(c, hw, hh);
    if (least < 0 || n < least) chosen = c, least = n;
    if (n == 0) break;
  }
  AddBox(chosen.x - hw, chosen.y - hh, chosen.x + hw, chosen.y + hh);
  if (chosen.leader) AddSegment(chosen.x1, chosen.y1, chosen.x2, chosen.y2);
  return chosen;
}

std::vector<LabelPlace> BesideMember(double x1, double y1, double x2, double y2, int side,
                                     double hw, double hh, bool farBothSides) {
  const double len = std::hypot(x2 - x1, y2 - y1);
  const double nx = -(y2 - y1) / len, ny = (x2 - x1) / len;  // the left normal
  // The box clears the member when its centre stands this far off the line.
  const double off = hw * std::fabs(nx) + hh * std::fabs(ny) + 1.2;
  std::vector<LabelPlace> places;
  for (const double extra : {0.0, 6.0, 12.0, 18.0, 24.0}) {
    for (const double t : {0.5, 1.0 / 3, 2.0 / 3, 0.2, 0.8, 0.1, 0.9}) {
      const double mx = x1 + (x2 - x1) * t, my = y1 + (y2 - y1) * t;
      for (const int s : {side, -side}) {
        if (extra > 0 && s != side && !farBothSides) continue;
        LabelPlace p{mx + s * (off + extra) * nx, my + s * (off + extra) * ny};
        if (extra > 0) {
          p.leader = true;
          p.x1 = mx + s * 1.5 * nx, p.y1 = my + s * 1.5 * ny;
          p.x2 = mx + s * (extra + 1.2) * nx, p.y2 = my + s * (extra + 1.2) * ny;
        }
        places.push_back(p);
      }
    }
  }
  return places;
}
