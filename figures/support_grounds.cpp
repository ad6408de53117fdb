#include "figures/support_grounds.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "shell/state.h"

namespace support_grounds {

namespace {

constexpr double kPi = std::numbers::pi;

// The directions from the hinge that each ground's triangle and ground
// take, in degrees (counterclockwise from the first to the second).
constexpr double kGroundSpan[kGrounds][2] = {{-133, -47}, {47, 133}, {137, 223}, {-43, 43},
                                             {-110, -33}, {-147, -70}, {33, 110}, {70, 147}};

// Whether the segment runs into the rectangle, tried every half unit.
bool Crosses(const Segment& s, const Rect& r) {
  const int steps = std::max(1, static_cast<int>(std::hypot(s.x2 - s.x1, s.y2 - s.y1) * 2));
  for (int i = 0; i <= steps; ++i) {
    const double t = static_cast<double>(i) / steps;
    const double x = s.x1 + t * (s.x2 - s.x1), y = s.y1 + t * (s.y2 - s.y1);
    if (x > r.x0 && x < r.x1 && y > r.y0 && y < r.y1) return true;
  }
  return false;
}

// The fractions of s inside r, [t0, t1]; t0 >= t1 when it misses r.
std::pair<double, double> FractionsInside(const Segment& s, const Rect& r) {
  double t0 = 0, t1 = 1;
  const double from[2] = {s.x1, s.y1}, d[2] = {s.x2 - s.x1, s.y2 - s.y1};
  const double lo[2] = {r.x0, r.y0}, hi[2] = {r.x1, r.y1};
  for (int k = 0; k < 2; ++k) {
    if (std::fabs(d[k]) < 1e-12) {
      if (from[k] <= lo[k] || from[k] >= hi[k]) return {1, 0};
      continue;
    }
    const double a = (lo[k] - from[k]) / d[k], b = (hi[k] - from[k]) / d[k];
    t0 = std::max(t0, std::min(a, b));
    t1 = std::min(t1, std::max(a, b));
  }
  return {t0, t1};
}

}  // namespace

SupportInk InkOf(double x, double y, int g) {
  // Standing upright, and leaning right (its foot 5 units along).
  constexpr SupportInk kUpright = {{-4, -8.5, 4, 1.5},     {-2.3, -4.5, 2.3, -1.3},
                                    {-4, -8.5, 4, -4.5},    {-8, -10.5, 8, -8.5},
                                    {-10, -10.5, -8, -8.5}};
  constexpr SupportInk kLeaning = {{-1.5, -8.5, 9, 1.5},   {-1.5, -4.5, 4.3, -1.3},
                                    {0.5, -8.5, 9, -4.5},   {-3, -10.5, 13, -8.5},
                                    {-5, -10.5, -3, -8.5}};
  const bool lean = g >= kBelowR;
  const bool mirror = g == kBelowL || g == kAboveL;
  const SupportInk& base = lean ? kLeaning : kUpright;
  auto place = [&](Rect r) -> Rect {
    if (mirror) r = {-r.x1, r.y0, -r.x0, r.y1};
    switch (g) {
      case kLeft: return {x + r.y0, y + r.x0, x + r.y1, y + r.x1};
      case kRight: return {x - r.y1, y + r.x0, x - r.y0, y + r.x1};
      case kAbove:
      case kAboveR:
      case kAboveL: return {x + r.x0, y - r.y1, x + r.x1, y - r.y0};
      default: return {x + r.x0, y + r.y0, x + r.x1, y + r.y1};
    }
  };
  return {place(base.body), place(base.narrow), place(base.wide), place(base.ground),
          place(base.teeth)};
}

bool LeavesInto(int g, double dx, double dy) {
  const double a = std::atan2(dy, dx) * 180 / kPi;
  const double from = std::remainder(a - kGroundSpan[g][0] + 3, 360);
  const double to = std::remainder(kGroundSpan[g][1] + 3 - a, 360);
  return from > 0 && to > 0;
}

bool Meet(const Rect& a, const Rect& b, double gap) {
  return a.x0 < b.x1 + gap && b.x0 < a.x1 + gap && a.y0 < b.y1 + gap && b.y0 < a.y1 + gap;
}

std::vector<std::pair<double, double>> StretchesAtSupports(const Segment& s,
                                                           const std::vector<Placed>& supports,
                                                           double clear) {
  std::vector<std::pair<double, double>> in;
  for (const Placed& p : supports) {
    const SupportInk ink = InkOf(p.x, p.y, p.ground);
    const auto widened = [clear](Rect r) {
      return Rect{r.x0 - clear, r.y0 - clear, r.x1 + clear, r.y1 + clear};
    };
    // The triangle's narrow half keeps its own edge on the side of the ring.
    Rect narrow = widened(ink.narrow);
    const double toSide[4] = {p.x - ink.narrow.x0, ink.narrow.x1 - p.x, p.y - ink.narrow.y0,
                              ink.narrow.y1 - p.y};
    const double* nearest = std::min_element(
        toSide, toSide + 4, [](double a, double b) { return std::fabs(a) < std::fabs(b); });
    switch (nearest - toSide) {
      case 0:
        narrow.x0 = ink.narrow.x0;
        break;
      case 1:
        narrow.x1 = ink.narrow.x1;
        break;
      case 2:
        narrow.y0 = ink.narrow.y0;
        break;
      default:
        narrow.y1 = ink.narrow.y1;
        break;
    }
    for (const Rect& r : {narrow, widened(ink.wide), widened(ink.ground)}) {
      const auto [t0, t1] = FractionsInside(s, r);
      if (t0 < t1) in.push_back({t0, t1});
    }
  }
  std::sort(in.begin(), in.end());
  // Less than two margins between two parts of one support's ink (beside a
  // triangle's foot, over the ground's end) would leave a stray mark there.
  const double join = 2 * clear / std::max(std::hypot(s.x2 - s.x1, s.y2 - s.y1), 1e-9);
  std::vector<std::pair<double, double>> merged;
  for (const auto& t : in) {
    if (!merged.empty() && t.first <= merged.back().second + join) {
      merged.back().second = std::max(merged.back().second, t.second);
    } else {
      merged.push_back(t);
    }
  }
  return merged;
}

std::vector<int> FittingGrounds(const std::vector<Support>& sup,
                                const std::vector<Segment>& lines, bool teeth) {
  const std::size_t n = sup.size();
  auto fits = [&](std::size_t i, int g) {
    const double hx = PointX[sup[i].pt], hy = PointY[sup[i].pt];
    const SupportInk ink = InkOf(hx, hy, g);
    // The table's ground too: a bar of its own hinge that leaves into the
    // support runs through its triangle and ground.
    for (const auto& [dx, dy] : sup[i].away) {
      if (LeavesInto(g, dx, dy)) return false;
    }
    for (const Segment& l : lines) {
      const bool own =
          std::hypot(l.x1 - hx, l.y1 - hy) < 1.5 || std::hypot(l.x2 - hx, l.y2 - hy) < 1.5;
      if (own) continue;
      // Where asked, the teeth past the ground line's end too: a bar by
      // that end ran through their slanted tips.
      for (const Rect& r : {ink.narrow, ink.wide, ink.ground, teeth ? ink.teeth : ink.ground}) {
        if (Crosses(l, r)) return false;
      }
    }
    return true;
  };
  std::vector<int> best;
  double bestCost = 1e9;
  std::vector<int> g(n);
  int combos = 1;
  for (std::size_t i = 0; i < n; ++i) combos *= kGrounds;
  for (int code = 0; code < combos; ++code) {
    double cost = 0;
    for (std::size_t i = 0, c = code; i < n; ++i, c /= kGrounds) {
      // Candidate 0 is the table's ground, then the others in order.
      const int k = static_cast<int>(c % kGrounds);
      g[i] = k == 0 ? sup[i].ground : (k <= sup[i].ground ? k - 1 : k);
      cost += k != 0;
    }
    if (cost >= bestCost) continue;
    bool ok = true;
    for (std::size_t i = 0; i < n && ok; ++i) {
      ok = fits(i, g[i]);
      const SupportInk a = InkOf(PointX[sup[i].pt], PointY[sup[i].pt], g[i]);
      for (std::size_t j = 0; j < i && ok; ++j) {
        const SupportInk b = InkOf(PointX[sup[j].pt], PointY[sup[j].pt], g[j]);
        ok = !Meet(a.body, b.body, 1.5) && !Meet(a.body, b.ground, 1.5) &&
             !Meet(a.ground, b.body, 1.5);
        if (Meet(a.ground, b.ground, 1)) cost += 0.5;
      }
    }
    if (ok && cost < bestCost) best = g, bestCost = cost;
  }
  return best;
}

std::vector<int> SupportGrounds(const std::vector<Support>& sup,
                                const std::vector<Segment>& lines) {
  std::vector<int> best = FittingGrounds(sup, lines);
  if (best.empty()) {
    for (const Support& s : sup) best.push_back(s.ground);
  }
  return best;
}

}  // namespace support_grounds
