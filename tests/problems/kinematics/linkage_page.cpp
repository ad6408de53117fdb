#include "tests/problems/kinematics/linkage_page.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <numbers>
#include <regex>

#include "tests/problems/problem_set_support.h"
#include "tests/shell/temp_dir.h"

namespace {

// How far along the unit vector u from origin the ends of the strokes lying
// on that line stand.
std::vector<double> EndsAlong(const std::vector<statics_test::Stroke>& strokes, Vec2 origin,
                              Vec2 u) {
  constexpr double kNear = 0.1;
  std::vector<double> ends;
  for (const statics_test::Stroke& s : strokes) {
    const Vec2 a{s.from.x, s.from.y}, b{s.to.x, s.to.y};
    if (std::abs(Cross(u, a - origin)) > kNear || std::abs(Cross(u, b - origin)) > kNear) continue;
    ends.push_back(Dot(a - origin, u)), ends.push_back(Dot(b - origin, u));
  }
  return ends;
}

}  // namespace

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
      for (const double t : EndsAlong(strokes, marks[i], u)) {
        start = start || std::abs(t - kTrim) < kNear;
        end = end || std::abs(t - (length - kTrim)) < kNear;
      }
      if (start && end) bars.push_back({i, j});
    }
  }
  return bars;
}

std::vector<ThroughBar> DrawnBarsThrough(const std::vector<statics_test::Stroke>& strokes,
                                         const std::vector<Vec2>& marks,
                                         const std::vector<Vec2>& rounds) {
  constexpr double kNear = 0.1, kTrim = 1.5, kGap = 8;
  std::vector<ThroughBar> bars;
  const int n = static_cast<int>(marks.size());
  for (int i = 0; i < n; ++i) {
    for (int j = i + 1; j < n; ++j) {
      const Vec2 d = marks[j] - marks[i];
      const double length = Norm(d);
      if (length < 2 * kGap) continue;
      const Vec2 u = (1 / length) * d;
      const auto along = [&](Vec2 p) { return Dot(p - marks[i], u); };
      const auto off = [&](Vec2 p) { return std::abs(Cross(u, p - marks[i])); };
      int middle = -1, between = 0;
      for (int k = 0; k < n; ++k) {
        if (k != i && k != j && off(marks[k]) < kNear && along(marks[k]) > 0 &&
            along(marks[k]) < length) {
          middle = k, ++between;
        }
      }
      if (between != 1) continue;
      bool round = false;
      for (const Vec2 r : rounds) round = round || Norm(r - marks[middle]) < 1;
      if (!round) continue;
      const double at = along(marks[middle]);
      bool start = false, end = false, before = false, after = false;
      for (const double t : EndsAlong(strokes, marks[i], u)) {
        start = start || std::abs(t - kTrim) < kNear;
        end = end || std::abs(t - (length - kTrim)) < kNear;
        before = before || (t < at && t > at - kGap);
        after = after || (t > at && t < at + kGap);
      }
      if (start && end && before && after) bars.push_back({i, middle, j});
    }
  }
  return bars;
}

std::vector<Vec2> OvalCentres(const std::string& text) {
  static const std::regex oval(R"(\\put\(([-0-9.]+),([-0-9.]+)\)\{\$\{\\oval)");
  std::vector<Vec2> centres;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), oval); it != std::sregex_iterator();
       ++it) {
    centres.push_back({std::stod((*it)[1]), std::stod((*it)[2])});
  }
  return centres;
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

void ExpectCells(const std::vector<std::string>& cells, const std::vector<double>& want,
                 const std::vector<double>& tolerance, const char* file) {
  ASSERT_EQ(cells.size(), want.size()) << file;
  for (std::size_t k = 0; k < want.size(); ++k) {
    if (std::isnan(want[k])) {
      EXPECT_NE(cells[k].find("--"), std::string::npos) << file << " cell " << k + 1;
    } else {
      EXPECT_NEAR(std::strtod(cells[k].c_str(), nullptr), want[k], tolerance[k])
          << file << " cell " << k + 1;
    }
  }
}

void ForEachFreshVariant(
    int problem, std::initializer_list<int> levels, unsigned seed,
    const std::function<void(const std::string&, const std::vector<std::string>&,
                             const std::vector<std::string>&)>& check) {
  TempDir dir;
  for (int level : levels) {
    SCOPED_TRACE(::testing::Message() << "level " << level);
    const FreshSet set =
        ReadFreshSet(6, problem, level, seed + static_cast<unsigned>(level), dir.path());
    ASSERT_EQ(set.rows.size(), set.boxes.size());
    ASSERT_EQ(set.rows2.size(), set.boxes.size());
    for (std::size_t v = 0; v < set.boxes.size(); ++v) {
      SCOPED_TRACE("variant " + std::to_string(v + 1));
      check(set.boxes[v], set.rows[v], set.rows2[v]);
    }
  }
}
