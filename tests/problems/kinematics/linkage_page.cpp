#include "tests/problems/kinematics/linkage_page.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <numbers>
#include <regex>

#include "tests/problems/kinematics/kinematics_test_support.h"
#include "tests/problems/kinematics/velocity_closure.h"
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

// The bars drawn whole from mark i to mark j over one mark or more on their
// line: stroke ends 1.5 past i and 1.5 short of j, and none 1.5 from a mark
// between, where a bar ending at that hinge stops (a bar may step round a
// middle hinge's ring, its pieces ending further off).
std::vector<std::vector<int>> DrawnStraightBodies(const std::vector<statics_test::Stroke>& strokes,
                                                  const std::vector<Vec2>& marks) {
  constexpr double kNear = 0.1, kTrim = 1.5;
  std::vector<std::vector<int>> bodies;
  const int n = static_cast<int>(marks.size());
  for (int i = 0; i < n; ++i) {
    for (int j = i + 1; j < n; ++j) {
      const Vec2 d = marks[j] - marks[i];
      const double length = Norm(d);
      const Vec2 u = (1 / length) * d;
      std::vector<std::pair<double, int>> middle;
      for (int k = 0; k < n; ++k) {
        const double t = Dot(marks[k] - marks[i], u);
        if (k != i && k != j && std::abs(Cross(u, marks[k] - marks[i])) < kNear && t > 0 &&
            t < length) {
          middle.push_back({t, k});
        }
      }
      if (middle.empty()) continue;
      bool start = false, end = false, clear = true;
      for (const double t : EndsAlong(strokes, marks[i], u)) {
        start = start || std::abs(t - kTrim) < kNear;
        end = end || std::abs(t - (length - kTrim)) < kNear;
        for (const auto& [at, k] : middle)
          clear = clear && std::abs(std::abs(t - at) - kTrim) > kNear;
      }
      if (!start || !end || !clear) continue;
      std::sort(middle.begin(), middle.end());
      std::vector<int> body{i};
      for (const auto& [at, k] : middle) body.push_back(k);
      body.push_back(j);
      bodies.push_back(body);
    }
  }
  return bodies;
}

// Whether the strokes on the line from a to b cover it whole from 1.5 past
// a to 1.5 short of b but where it runs behind a slider or a support (at
// one of `blocks`):
// the sides of two angle marks on one line, each from its own hinge, are no
// bar.
bool DrawnAlong(const std::vector<statics_test::Stroke>& strokes, Vec2 a, Vec2 b,
                const std::vector<Vec2>& blocks) {
  constexpr double kNear = 0.1, kTrim = 1.5, kBreak = 1, kBlock = 14;
  const double length = Norm(b - a);
  const Vec2 u = (1 / length) * (b - a);
  std::vector<std::pair<double, double>> pieces;
  for (const statics_test::Stroke& s : strokes) {
    const Vec2 p{s.from.x, s.from.y}, q{s.to.x, s.to.y};
    if (std::abs(Cross(u, p - a)) > kNear || std::abs(Cross(u, q - a)) > kNear) continue;
    const double s0 = Dot(p - a, u), s1 = Dot(q - a, u);
    pieces.push_back({std::min(s0, s1), std::max(s0, s1)});
  }
  std::sort(pieces.begin(), pieces.end());
  double reached = kTrim;
  for (const auto& [from, to] : pieces) {
    if (reached >= length - kTrim - kNear) break;
    if (to < reached) continue;
    // A bar runs on behind a slider's block or guide, or a support, broken
    // about it.
    bool behind = false;
    for (const Vec2 k : blocks) {
      const double at = Dot(k - a, u);
      behind = behind || (std::abs(Cross(u, k - a)) < kBlock &&
                          std::abs(at - (reached + from) / 2) < kBlock && from - reached < 20);
    }
    if (from > reached + kBreak && !behind) return false;
    reached = std::max(reached, to);
  }
  return reached >= length - kTrim - kNear;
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

std::vector<int> NearestMarks(const std::vector<Vec2>& marks, const std::vector<Vec2>& letters) {
  std::vector<int> best, pick;
  double least = 1e18;
  std::vector<bool> used(marks.size(), false);
  const std::function<void(double)> assign = [&](double cost) {
    if (cost >= least) return;
    if (pick.size() == letters.size()) {
      least = cost, best = pick;
      return;
    }
    for (std::size_t m = 0; m < marks.size(); ++m) {
      if (used[m]) continue;
      used[m] = true, pick.push_back(static_cast<int>(m));
      assign(cost + Norm(marks[m] - letters[pick.size() - 1]));
      used[m] = false, pick.pop_back();
    }
  };
  assign(0);
  return best;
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

bool DrawnLinkage::Ends(const std::string& link, int& i, int& j) const {
  if (link.size() != 2 || !mark.count(link[0]) || !mark.count(link[1])) return false;
  i = mark.at(link[0]), j = mark.at(link[1]);
  return true;
}

std::string ReadDrawnLinkage(const std::string& box, DrawnLinkage& l) {
  static const std::regex hinge(
      R"(\\put\((-?[0-9.]+),(-?[0-9.]+)\)\{(\\usebox\{\\[a-z]*hing[a-z]*\}|\\CR)\})");
  l = DrawnLinkage{};
  for (std::sregex_iterator it(box.begin(), box.end(), hinge), end; it != end; ++it) {
    l.marks.push_back({std::stod((*it)[1]), std::stod((*it)[2])});
    l.fixed.push_back(std::string((*it)[3]) != "\\CR");
    l.guide.push_back({0, 0});
  }
  // A slider's block, on a level (h) or upright (v) guide (l: at its left,
  // or reaching left; r: reaching right; up: over it; n: the guide drawn
  // apart).
  static const std::regex block(
      R"(\\put\((-?[0-9.]+),(-?[0-9.]+)\)\{\\usebox\{\\(?:up)?slblock([hv])[lrn]?\}\})");
  for (std::sregex_iterator it(box.begin(), box.end(), block), end; it != end; ++it) {
    l.marks.push_back({std::stod((*it)[1]), std::stod((*it)[2])});
    l.fixed.push_back(false);
    l.guide.push_back((*it)[3] == "h" ? Vec2{1, 0} : Vec2{0, 1});
  }
  // A joint's ring on a block drawn by its lines, the guide's hatching
  // beside it: level hatching (u, d) a level guide, upright (l, r) an
  // upright one.
  static const std::regex hatch(
      R"(\\put\((-?[0-9.]+),(-?[0-9.]+)\)\{\\strich([udlr])\{([0-9.]+)\}\})");
  for (std::sregex_iterator it(box.begin(), box.end(), hatch), end; it != end; ++it) {
    const Vec2 at{std::stod((*it)[1]), std::stod((*it)[2])};
    const bool level = (*it)[3] == "u" || (*it)[3] == "d";
    const Vec2 along = level ? Vec2{1, 0} : Vec2{0, 1};
    const double length = std::stod((*it)[4]);
    for (std::size_t k = 0; k < l.marks.size(); ++k) {
      const double t = Dot(l.marks[k] - at, along);
      if (!l.fixed[k] && Norm(l.guide[k]) == 0 && t > -2 && t < length + 2 &&
          std::abs(Cross(along, l.marks[k] - at)) < 8) {
        l.guide[k] = along;
      }
    }
  }
  if (l.marks.size() < 3) return "fewer than three hinges";
  std::vector<char> letters;
  std::vector<Vec2> centres;
  for (const PictureLabel& label : PictureLabels(box)) {
    if (label.text.size() != 3 || !std::isupper(static_cast<unsigned char>(label.text[1]))) {
      continue;
    }
    if (std::find(letters.begin(), letters.end(), label.text[1]) != letters.end()) {
      return std::string("letter ") + label.text[1] + " twice";
    }
    // A \scriptsize capital is about 5 by 5 from its lower left.
    letters.push_back(label.text[1]), centres.push_back({label.x + 2.5, label.y + 2.5});
  }
  // Every hinge carries a letter: of the ways to name them so, the one whose
  // letters stand nearest their hinges in all (a letter may stand nearer
  // another hinge than its own where the figure is crowded). best[s] is the
  // least sum with the set s of hinges named, from[k][s] the choice made.
  const int n = static_cast<int>(l.marks.size()), all = (1 << n) - 1;
  if (n > 16 || letters.size() < l.marks.size()) return "more hinges than letters";
  std::vector<double> best(all + 1, 1e18);
  std::vector<std::vector<int>> from(letters.size(), std::vector<int>(all + 1, -1));
  best[0] = 0;
  for (std::size_t k = 0; k < letters.size(); ++k) {
    std::vector<double> next(all + 1, 1e18);
    for (int s = 0; s <= all; ++s) {
      if (best[s] >= 1e18) continue;
      for (int m = 0; m < n; ++m) {
        const int t = s | (1 << m);
        const double cost = best[s] + Norm(l.marks[m] - centres[k]);
        if (cost < next[t]) next[t] = cost, from[k][t] = s * 32 + m;
      }
    }
    best = next;
  }
  if (best[all] >= 1e18) return "a hinge without a letter";
  for (int k = static_cast<int>(letters.size()) - 1, s = all; k >= 0; --k) {
    l.mark[letters[k]] = from[k][s] % 32;
    s = from[k][s] / 32;
  }
  const std::vector<statics_test::Stroke> strokes = statics_test::ReadStrokes(box);
  // A slider is held by the bars that end at it; one its block stands on
  // runs past it (the block is no hinge in a bar's middle).
  std::vector<Vec2> blocks, hinges;
  std::vector<int> hingeMark;
  for (std::size_t k = 0; k < l.marks.size(); ++k) {
    if (Norm(l.guide[k]) > 0 || l.fixed[k]) blocks.push_back(l.marks[k]);
    if (Norm(l.guide[k]) == 0) {
      hinges.push_back(l.marks[k]), hingeMark.push_back(static_cast<int>(k));
    }
  }
  std::vector<std::pair<int, int>> found;
  for (const auto& [i, j] : DrawnBars(strokes, hinges))
    found.push_back({hingeMark[i], hingeMark[j]});
  for (const auto& [i, j] : DrawnBars(strokes, l.marks)) {
    if (Norm(l.guide[i]) > 0 || Norm(l.guide[j]) > 0) found.push_back({i, j});
  }
  for (const auto& [i, j] : found) {
    if (DrawnAlong(strokes, l.marks[i], l.marks[j], blocks)) l.bars.push_back({i, j});
  }
  // A bar broken short of a middle ring on both sides, with no bump (an
  // oval, or strokes stepping off its line) or block about it, runs behind
  // that ring: the middle is not on its body.
  std::vector<Vec2> rounds = OvalCentres(box);
  rounds.insert(rounds.end(), blocks.begin(), blocks.end());
  for (std::vector<int> body : DrawnStraightBodies(strokes, hinges)) {
    for (int& k : body) k = hingeMark[k];
    const Vec2 from = l.marks[body.front()],
               u = (1 / Norm(l.marks[body.back()] - from)) * (l.marks[body.back()] - from);
    const std::vector<double> ends = EndsAlong(strokes, from, u);
    std::vector<int> kept{body.front()};
    for (std::size_t m = 1; m + 1 < body.size(); ++m) {
      const Vec2 mark = l.marks[body[m]];
      const double at = Dot(mark - from, u);
      bool before = false, after = false, round = false;
      for (const double t : ends) {
        before = before || (t < at - 2.5 && t > at - 8);
        after = after || (t > at + 2.5 && t < at + 8);
      }
      for (const Vec2 r : rounds) round = round || Norm(r - mark) < 1;
      for (const statics_test::Stroke& st : strokes) {
        // (An angle's arc, in short chords, is no bump.)
        if (std::hypot(st.to.x - st.from.x, st.to.y - st.from.y) < 1.5) continue;
        for (const Vec2 e : {Vec2{st.from.x, st.from.y}, Vec2{st.to.x, st.to.y}})
          round = round ||
                  (Norm(e - mark) > 2 && Norm(e - mark) < 5 && std::abs(Cross(u, e - from)) > 0.1);
      }
      if (!(before && after) || round) kept.push_back(body[m]);
    }
    kept.push_back(body.back());
    if (kept.size() > 2) {
      l.straight.push_back(kept);
    } else if (!HasBar(l.bars, kept[0], kept[1])) {
      l.bars.push_back({std::min(kept[0], kept[1]), std::max(kept[0], kept[1])});
    }
  }
  return "";
}

bool SnapToWholeUnits(DrawnLinkage& l, double scale) {
  std::vector<Vec2> grid;
  for (const Vec2 m : l.marks) {
    const Vec2 u = (1 / scale) * (m - l.marks[0]);
    const Vec2 whole{std::round(u.x), std::round(u.y)};
    if (Norm(u - whole) > 0.05) return false;
    grid.push_back(whole);
  }
  l.marks = grid;
  return true;
}

std::string DataUnderPicture(const std::string& box) {
  std::string data = box.substr(box.find("\\end{picture}"));
  std::erase(data, '$'), std::erase(data, ' '), std::erase(data, '\n');
  return data;
}

double DrawnScale(const DrawnLinkage& l, const std::string& data, double tolerance) {
  double scale = 0;
  for (const PrintedLength& p : PrintedLengths(data)) {
    int i = 0, j = 0;
    if (!l.Ends({p.from, p.to}, i, j)) {
      ADD_FAILURE() << p.from << p.to << " names no hinge";
      return 0;
    }
    const double drawn = Norm(l.marks[j] - l.marks[i]) / p.value;
    if (scale == 0) scale = drawn;
    if (std::abs(drawn / scale - 1) > tolerance) {
      ADD_FAILURE() << p.from << p.to << " drawn " << drawn / scale << " of its printed length";
      return 0;
    }
  }
  EXPECT_GT(scale, 0) << "no length printed: " << data;
  return scale;
}

bool HoldPrintedLengths(DrawnLinkage& l, const std::string& data, double scale,
                        const std::vector<int>& anchored) {
  std::vector<std::array<double, 3>> lengths;  // i, j, length
  for (const PrintedLength& p : PrintedLengths(data)) {
    int i = 0, j = 0;
    if (l.Ends({p.from, p.to}, i, j)) lengths.push_back({double(i), double(j), p.value * scale});
  }
  const std::vector<Vec2> start = l.marks;
  const int n = static_cast<int>(l.marks.size());
  // A bar drawn within 0.1° of a multiple of 15° stands at that angle (the
  // printed angles and the upright and level bars).
  std::vector<std::pair<std::pair<int, int>, Vec2>> held;
  std::vector<std::pair<int, int>> lines = l.bars;
  for (const std::vector<int>& body : l.straight) lines.push_back({body.front(), body.back()});
  for (const auto& [i, j] : lines) {
    const Vec2 d = start[j] - start[i];
    const double degrees = std::atan2(d.y, d.x) * 180 / std::numbers::pi;
    const double snapped = 15 * std::round(degrees / 15);
    if (std::abs(degrees - snapped) < 0.1) held.push_back({{i, j}, UnitAt(snapped)});
  }
  const auto residuals = [&](const std::vector<Vec2>& p) {
    std::vector<double> r;
    for (const auto& [ends, u] : held) r.push_back(Cross(u, p[ends.second] - p[ends.first]));
    for (const auto& [i, j, length] : lengths) r.push_back(Norm(p[int(j)] - p[int(i)]) - length);
    for (const std::vector<int>& body : l.straight) {
      for (std::size_t m = 1; m + 1 < body.size(); ++m) {
        r.push_back(Cross(p[body.back()] - p[body.front()], p[body[m]] - p[body.front()]) /
                    Norm(p[body.back()] - p[body.front()]));
      }
    }
    for (int k = 0; k < n; ++k) {
      if (Norm(l.guide[k]) > 0) r.push_back(Cross(l.guide[k], p[k] - start[k]));
    }
    for (int k : anchored) r.push_back(p[k].x - start[k].x), r.push_back(p[k].y - start[k].y);
    return r;
  };
  // Gauss-Newton steps of least length: Δ = Jᵀ (J Jᵀ)⁻¹ (-r).
  for (int step = 0; step < 20; ++step) {
    const std::vector<double> r = residuals(l.marks);
    double most = 0;
    for (double x : r) most = std::max(most, std::abs(x));
    if (most < 1e-7) return true;
    const std::size_t rows = r.size(), cols = 2 * n;
    std::vector<std::vector<double>> jac(rows, std::vector<double>(cols));
    for (std::size_t q = 0; q < cols; ++q) {
      std::vector<Vec2> p = l.marks;
      (q % 2 ? p[q / 2].y : p[q / 2].x) += 1e-7;
      const std::vector<double> rq = residuals(p);
      for (std::size_t k = 0; k < rows; ++k) jac[k][q] = (rq[k] - r[k]) / 1e-7;
    }
    std::vector<std::vector<double>> a(rows, std::vector<double>(rows + 1));
    for (std::size_t i = 0; i < rows; ++i) {
      for (std::size_t j = 0; j < rows; ++j) {
        for (std::size_t q = 0; q < cols; ++q) a[i][j] += jac[i][q] * jac[j][q];
      }
      a[i][i] += 1e-9;  // held angles and lengths may state one fact twice
      a[i][rows] = -r[i];
    }
    std::vector<double> y(rows, 0.0);
    for (std::size_t col = 0; col < rows; ++col) {
      std::size_t best = col;
      for (std::size_t i = col; i < rows; ++i) {
        if (std::abs(a[i][col]) > std::abs(a[best][col])) best = i;
      }
      if (std::abs(a[best][col]) < 1e-12) return false;
      std::swap(a[best], a[col]);
      for (std::size_t i = 0; i < rows; ++i) {
        if (i == col) continue;
        const double f = a[i][col] / a[col][col];
        for (std::size_t k = col; k <= rows; ++k) a[i][k] -= f * a[col][k];
      }
    }
    for (std::size_t i = 0; i < rows; ++i) y[i] = a[i][rows] / a[i][i];
    for (std::size_t q = 0; q < cols; ++q) {
      double d = 0;
      for (std::size_t k = 0; k < rows; ++k) d += jac[k][q] * y[k];
      (q % 2 ? l.marks[q / 2].y : l.marks[q / 2].x) += d;
    }
  }
  return false;
}

void ReadLinkageOnWholeUnits(const std::string& box, DrawnLinkage& l) {
  ASSERT_EQ(ReadDrawnLinkage(box, l), "") << box;
  const std::string data = DataUnderPicture(box);
  ASSERT_TRUE(SnapToWholeUnits(l, DrawnScale(l, data, 0.01))) << box;
  EXPECT_NEAR(DrawnScale(l, data, 1e-9), 1, 1e-9) << "printed lengths not drawn exactly";
}

std::vector<std::string> KeyColumnLinks(const std::string& answers) {
  static const std::regex column(R"(\\mc\{\$\\(?:omega|varepsilon)_\{([A-Z]{2,3})_?z?\}\$\})");
  const std::string head = answers.substr(0, answers.find("\\hline", answers.find("\\No")));
  std::vector<std::string> links;
  for (std::sregex_iterator it(head.begin(), head.end(), column), end; it != end; ++it) {
    links.push_back((*it)[1]);
  }
  return links;
}

DrawnMotion DrawnLinkageMotion(const DrawnLinkage& l,
                               const std::map<std::string, std::pair<double, double>>& given) {
  const int n = static_cast<int>(l.marks.size());
  std::vector<int> unknown(n, -1);
  int count = 0;
  for (int k = 0; k < n; ++k) {
    if (!l.fixed[k]) unknown[k] = count++;
  }
  const auto points = [&](const std::vector<double>& x) {
    std::vector<Vec2> p(n);
    for (int k = 0; k < n; ++k) {
      if (unknown[k] >= 0) p[k] = {x[2 * unknown[k]], x[2 * unknown[k] + 1]};
    }
    return p;
  };
  struct Turning {
    int i, j;
    double omega, eps;
  };
  std::vector<Turning> turning, driven;  // driven: a slider's mark as i
  for (const auto& [link, rates] : given) {
    int i = 0, j = 0;
    if (link.size() == 1 && l.mark.count(link[0]) && Norm(l.guide[l.mark.at(link[0])]) > 0) {
      driven.push_back({l.mark.at(link[0]), 0, rates.first, rates.second});
      continue;
    }
    if (!l.Ends(link, i, j)) return {};
    turning.push_back({i, j, rates.first, rates.second});
  }
  std::size_t equations = l.bars.size() + turning.size() + driven.size();
  for (const std::vector<int>& body : l.straight) equations += 1 + 2 * (body.size() - 2);
  for (const Vec2 g : l.guide) equations += Norm(g) > 0 ? 1 : 0;
  if (static_cast<int>(equations) != 2 * count) return {};
  // The same conditions on the velocities (v empty) and on the
  // accelerations, which add the velocities' terms: a bar's |Δv|², a turning
  // link's ε in place of its ω.
  const auto residuals = [&](const std::vector<Vec2>& p, const std::vector<Vec2>& v) {
    const bool second = !v.empty();
    std::vector<double> r;
    const auto along = [&](int i, int j) {
      const Vec2 d = l.marks[j] - l.marks[i];
      return Dot(d, p[j] - p[i]) + (second ? Dot(v[j] - v[i], v[j] - v[i]) : 0);
    };
    for (const auto& [i, j] : l.bars) r.push_back(along(i, j));
    // A straight body: its ends keep their distance, and every point
    // between moves as the body's point there does.
    for (const std::vector<int>& body : l.straight) {
      const int i = body.front(), j = body.back();
      const Vec2 d = l.marks[j] - l.marks[i];
      r.push_back(along(i, j));
      for (std::size_t m = 1; m + 1 < body.size(); ++m) {
        const double t = Dot(l.marks[body[m]] - l.marks[i], d) / Dot(d, d);
        const Vec2 w = p[body[m]] - ((1 - t) * p[i] + t * p[j]);
        r.push_back(w.x), r.push_back(w.y);
      }
    }
    for (int k = 0; k < n; ++k) {
      const Vec2 g = l.guide[k];
      if (Norm(g) > 0) r.push_back(Cross(g, p[k]));
    }
    for (const Turning& t : turning) {
      const Vec2 d = l.marks[t.j] - l.marks[t.i];
      r.push_back(Cross(d, p[t.j] - p[t.i]) - (second ? t.eps : t.omega) * Dot(d, d));
    }
    for (const Turning& t : driven) {
      r.push_back(Dot(l.guide[t.i], p[t.i]) - (second ? t.eps : t.omega));
    }
    return r;
  };
  const AffineSolution s = SolveAffine(
      2 * count, [&](const std::vector<double>& x) { return residuals(points(x), {}); });
  if (s.rank != 2 * count) return {};
  DrawnMotion m;
  m.v = points(s.x);
  m.a = points(SolveAffine(2 * count, [&](const std::vector<double>& x) {
                 return residuals(points(x), m.v);
               }).x);
  return m;
}

std::vector<Vec2> DrawnLinkageVelocities(const DrawnLinkage& l,
                                         const std::map<std::string, double>& given) {
  std::map<std::string, std::pair<double, double>> rates;
  for (const auto& [link, omega] : given) rates[link] = {omega, 0};
  return DrawnLinkageMotion(l, rates).v;
}

double DrawnLinkOmega(const DrawnLinkage& l, const std::vector<Vec2>& v, const std::string& link) {
  int i = 0, j = 0;
  if (!l.Ends(link, i, j)) return std::nan("");
  const Vec2 d = l.marks[j] - l.marks[i];
  return Cross(d, v[j] - v[i]) / Dot(d, d);
}
