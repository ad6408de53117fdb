#include "tests/problems/kinematics/linkage_page.h"

#include <cmath>
#include <numbers>

std::vector<std::pair<int, int>> DrawnBars(const std::vector<statics_test::Stroke>& strokes,
                                           const std::vector<Vec2>& marks) {
  constexpr double kNear = 0.1, kTrim = 1.5;
  std::vector<std::pair<int, int>> bars;
  const int n = static_cast<int>(marks.size());
  for (int i = 0; i < n; ++i) {
    for (int j = i + 1; j < n; ++j) {
      const Vec2 d = marks[j] - marks[i];
      const double length = Norm(d);
      if (length < 2 * kTrim + 1) continue;
      const Vec2 u = (1 / length) * d;
      // How far along i-j, and how far off its line, p stands.
      const auto along = [&](Vec2 p) { return Dot(p - marks[i], u); };
      const auto off = [&](Vec2 p) { return std::abs(Cross(u, p - marks[i])); };
      bool between = false;
      for (int k = 0; k < n; ++k) {
        if (k != i && k != j && off(marks[k]) < kNear && along(marks[k]) > 0 &&
            along(marks[k]) < length) {
          between = true;
        }
      }
      if (between) continue;
      bool start = false, end = false;
      for (const statics_test::Stroke& s : strokes) {
        const Vec2 a{s.from.x, s.from.y}, b{s.to.x, s.to.y};
        if (off(a) > kNear || off(b) > kNear) continue;
        for (const Vec2 p : {a, b}) {
          start = start || std::abs(along(p) - kTrim) < kNear;
          end = end || std::abs(along(p) - (length - kTrim)) < kNear;
        }
      }
      if (start && end) bars.push_back({i, j});
    }
  }
  return bars;
}

bool HasBar(const std::vector<std::pair<int, int>>& bars, int i, int j) {
  for (const auto& [a, b] : bars) {
    if ((a == i && b == j) || (a == j && b == i)) return true;
  }
  return false;
}

Vec2 UnitAt(double degrees) {
  const double r = degrees * std::numbers::pi / 180;
  return {std::cos(r), std::sin(r)};
}
