// Unknowns of a multi-storey frame: both counts against an independent count
// from the drawn members, over every parameter tuple; hinges and links that
// fall outside the frame; and the printed row against the same count of the
// frame read off the written picture (members, hinges, ground, walls).
#include "problems/mechmat/frame_unknowns.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <regex>
#include <string>
#include <vector>

#include "shell/state.h"
#include "tests/problems/mechmat/mechmat_test_support.h"
#include "tests/problems/problem_set_support.h"
#include "tests/problems/statics/figure_reader.h"

namespace {

class FrameUnknownsTest : public StateTest {};

// The frame as a structural engineer reads the drawing: supports (the ground
// row and the wall points) are clamps, every other node a rigid joint or a
// hinge, every member a straight bar on the grid.
struct Structure {
  int nx = 0, ny = 0, n = 0;
  std::vector<std::pair<int, int>> members;
  std::vector<bool> hinge;  // by node

  bool IsSupport(int node) const { return node <= nx || node > n; }
  // Grid position; the wall points lie one grid step beside their link node.
  std::pair<int, int> At(int node) const {
    if (node <= n) return {(node - 1) % nx, (node - 1) / nx};
    for (const auto& [a, b] : members) {
      if (a == node) return {At(b).first + (node == n + 1 ? -1 : 1), At(b).second};
    }
    return {0, 0};
  }
};

Structure StructureOf(const FrameGrid& g) {
  Structure s;
  s.nx = g.nx, s.ny = g.ny, s.n = g.n;
  s.members = g.members;
  s.hinge.assign(static_cast<std::size_t>(g.n + 3), false);
  for (int node : g.hinges) s.hinge[static_cast<std::size_t>(node)] = true;
  return s;
}

// Members meeting at each node, as unit directions away from it.
std::map<int, std::vector<std::pair<int, int>>> Directions(const Structure& s) {
  std::map<int, std::vector<std::pair<int, int>>> out;
  for (const auto& [a, b] : s.members) {
    const auto [xa, ya] = s.At(a);
    const auto [xb, yb] = s.At(b);
    const int dx = (xb > xa) - (xb < xa), dy = (yb > ya) - (yb < ya);
    out[a].push_back({dx, dy});
    out[b].push_back({-dx, -dy});
  }
  return out;
}

// A rigid joint of two collinear members is a point of one continuous bar.
bool IsBarInterior(const Structure& s, int node,
                   const std::vector<std::pair<int, int>>& dirs) {
  return !s.IsSupport(node) && !s.hinge[static_cast<std::size_t>(node)] && dirs.size() == 2 &&
         dirs[0].first == -dirs[1].first && dirs[0].second == -dirs[1].second;
}

// Force method: three unknowns per independent closed contour (the ground
// is one node), less k - 1 for a hinge joining k members.
int ForceMethodCount(const Structure& s) {
  std::vector<int> parent(static_cast<std::size_t>(s.n + 3));
  std::iota(parent.begin(), parent.end(), 0);
  auto find = [&](int v) {
    while (parent[static_cast<std::size_t>(v)] != v) v = parent[static_cast<std::size_t>(v)];
    return v;
  };
  auto vertex = [&](int node) { return s.IsSupport(node) ? 0 : node; };
  int contours = 0;
  for (const auto& [a, b] : s.members) {
    const int ra = find(vertex(a)), rb = find(vertex(b));
    if (ra == rb) {
      ++contours;
    } else {
      parent[static_cast<std::size_t>(ra)] = rb;
    }
  }
  int releases = 0;
  for (const auto& [node, dirs] : Directions(s)) {
    if (s.hinge[static_cast<std::size_t>(node)]) releases += static_cast<int>(dirs.size()) - 1;
  }
  return 3 * contours - releases;
}

// Rank of a small dense matrix by elimination with partial pivoting.
int Rank(std::vector<std::vector<double>> a) {
  int rank = 0;
  const std::size_t cols = a.empty() ? 0 : a[0].size();
  for (std::size_t c = 0; c < cols && rank < static_cast<int>(a.size()); ++c) {
    std::size_t pivot = static_cast<std::size_t>(rank);
    for (std::size_t r = pivot; r < a.size(); ++r) {
      if (std::fabs(a[r][c]) > std::fabs(a[pivot][c])) pivot = r;
    }
    if (std::fabs(a[pivot][c]) < 1e-9) continue;
    std::swap(a[pivot], a[static_cast<std::size_t>(rank)]);
    for (std::size_t r = 0; r < a.size(); ++r) {
      if (r == static_cast<std::size_t>(rank)) continue;
      const double f = a[r][c] / a[static_cast<std::size_t>(rank)][c];
      for (std::size_t k = c; k < cols; ++k) a[r][k] -= f * a[static_cast<std::size_t>(rank)][k];
    }
    ++rank;
  }
  return rank;
}

// Displacement method: a rotation at every rigid joint (not at a point of a
// continuous bar), and the degrees of freedom of the hinged scheme: every
// joint a pin, every bar inextensible, a continuous bar one straight bar.
FrameUnknowns DisplacementMethodCount(const Structure& s) {
  const auto dirs = Directions(s);
  FrameUnknowns u;
  std::vector<std::pair<int, int>> bars = s.members;
  std::map<int, int> column;  // free joint -> its first displacement column
  for (const auto& [node, d] : dirs) {
    if (s.IsSupport(node)) continue;
    if (IsBarInterior(s, node, d)) {
      // Join the two members through the point into one bar.
      std::vector<int> ends;
      std::vector<std::pair<int, int>> rest;
      for (const auto& [a, b] : bars) {
        if (a == node || b == node) {
          ends.push_back(a == node ? b : a);
        } else {
          rest.emplace_back(a, b);
        }
      }
      rest.emplace_back(ends[0], ends[1]);
      bars = rest;
      continue;
    }
    if (!s.hinge[static_cast<std::size_t>(node)]) ++u.rotations;
    const int next = static_cast<int>(column.size()) * 2;
    column[node] = next;
  }
  std::vector<std::vector<double>> rows;
  for (const auto& [a, b] : bars) {
    const auto [xa, ya] = s.At(a);
    const auto [xb, yb] = s.At(b);
    const double len = std::hypot(xb - xa, yb - ya);
    std::vector<double> row(column.size() * 2, 0.0);
    for (const auto& [node, sign] : {std::pair{a, -1.0}, std::pair{b, 1.0}}) {
      const auto it = column.find(node);
      if (it == column.end()) continue;
      row[static_cast<std::size_t>(it->second)] += sign * (xb - xa) / len;
      row[static_cast<std::size_t>(it->second) + 1] += sign * (yb - ya) / len;
    }
    rows.push_back(row);
  }
  u.linear = static_cast<int>(column.size() * 2) - Rank(rows);
  u.total = u.linear + u.rotations;
  return u;
}

TEST_F(FrameUnknownsTest, CountsAgreeWithAnIndependentCountOverEveryTuple) {
  // P1..P3 only shift drawn nodes; the frame itself is swept whole. The
  // displacement count of a frame seen before is looked up, not recounted.
  std::map<std::string, FrameUnknowns> seen;
  const int tuples = ForEveryParamTuple({1, 1, 1, 30, 30, 30, 8}, [&](const ParamArray& p) {
    const FrameGrid g = FrameGridFromParams(p);
    const FrameUnknowns u = CountFrameUnknowns(g);
    const Structure s = StructureOf(g);
    std::string key = std::to_string(p[7]) + ":";
    for (const auto& [a, b] : g.members) key += std::to_string(a) + "-" + std::to_string(b) + ",";
    for (int h : g.hinges) key += "h" + std::to_string(h);
    auto it = seen.find(key);
    if (it == seen.end()) it = seen.emplace(key, DisplacementMethodCount(s)).first;
    const FrameUnknowns& e = it->second;
    const int force = ForceMethodCount(s);
    if (u.linear == e.linear && u.rotations == e.rotations && u.total == e.total &&
        u.force == force) {
      return std::string();
    }
    return "ours " + std::to_string(u.linear) + " " + std::to_string(u.rotations) + " " +
           std::to_string(u.total) + " " + std::to_string(u.force) + ", independent " +
           std::to_string(e.linear) + " " + std::to_string(e.rotations) + " " +
           std::to_string(e.total) + " " + std::to_string(force);
  });
  EXPECT_EQ(tuples, 30 * 30 * 30 * 8);
}

TEST_F(FrameUnknownsTest, HingesAndLinksOutsideTheFrameNeitherDrawNorCount) {
  struct Case {
    MechParams p;
    std::vector<int> hinges;
    int removed, left, right;
    const char* row;
  };
  const Case cases[] = {
      // 6 x 2: the hinge over the missing column breaks the top beam; the left
      // link braces the storey; hinge 24 lies beyond the 12 nodes; P4 and P5
      // name the same hinge 9.
      {{1, 1, 1, 4, 4, 30, 8}, {9}, 3, 7, 0, "1&1&5&6&14"},
      // P4 <= 3: the left link would stand on the ground row; the right one
      // braces the storey.
      {{1, 1, 1, 2, 1, 1, 8}, {7, 8}, 2, 0, 12, "1&1&4&5&13"},
      // 6 x 4: three parameters name hinge 22.
      {{1, 1, 1, 30, 30, 30, 1}, {17, 22}, 16, 0, 0, "1&4&16&20&38"},
      // 4 x 3: a column missing in the lower storey, a hinge at the link's node.
      {{1, 1, 1, 5, 9, 1, 2}, {5, 7, 9}, 3, 5, 0, "1&2&5&7&12"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    const FrameGrid g =
        FrameGridFromParams(ToParamArray(c.p));
    EXPECT_EQ(g.hinges, c.hinges);
    EXPECT_EQ(g.removed, c.removed);
    EXPECT_EQ(g.left_link, c.left);
    EXPECT_EQ(g.right_link, c.right);
    const MechWritten v = MechVariant(14, c.p);
    EXPECT_EQ(v.ans, std::string(c.row) + "\n");
    // One circle per hinge, one path per member, a wall per link.
    EXPECT_EQ(CountOf(v.main, "{\\CR}"), static_cast<int>(c.hinges.size()));
    EXPECT_EQ(CountOf(v.main, "\\mt{"), static_cast<int>(g.members.size()));
    EXPECT_EQ(CountOf(v.main, "\\strichl"), c.left != 0 ? 1 : 0);
    EXPECT_EQ(CountOf(v.main, "\\strichr"), c.right != 0 ? 1 : 0);
  }
}

TEST_F(FrameUnknownsTest, TheDrawingShowsWhatIsCounted) {
  // A sample of whole variants: every grid, every P4, a few P5 and P6.
  for (int p7 = 1; p7 <= 8; ++p7)
    for (int p4 = 1; p4 <= 30; ++p4)
      for (int p5 : {1, 5, 13, 30})
        for (int p6 : {2, 17}) {
          const MechParams p{1 + p4 % 5, 1 + p5 % 5, 1 + p6 % 5, p4, p5, p6, p7};
          const FrameGrid g =
              FrameGridFromParams(ToParamArray(p));
          const MechWritten v = MechVariant(14, p);
          const std::string picture = v.main.substr(v.main.find("\\begin{picture}"));
          const bool ok = CountOf(picture, "{\\CR}") == static_cast<int>(g.hinges.size()) &&
                          CountOf(picture, "\\mt{") == static_cast<int>(g.members.size()) &&
                          CountOf(picture, "\\strichl") == (g.left_link != 0) &&
                          CountOf(picture, "\\strichr") == (g.right_link != 0);
          EXPECT_TRUE(ok) << p4 << " " << p5 << " " << p6 << " " << p7;
          if (!ok) return;
        }
}

// Every beam is one straight line in the written picture, through its
// rigid joints and across its hinges' gaps, and so is a side link with the
// beam it braces: over every grid, missing column, hinge, link and moved
// node, with the height offsets (P1 and P2) at both ends of their range.
TEST_F(FrameUnknownsTest, EveryBeamIsDrawnStraight) {
  using statics_test::Stroke;
  const auto level = [](const Stroke& s) {
    return std::fabs(s.to.y - s.from.y) < 0.58 * std::fabs(s.to.x - s.from.x);
  };
  // Strokes whose ends meet, or stand a hinge's gap apart: one row's.
  const auto joined = [](const Stroke& s, const Stroke& t) {
    for (const eqcheck::Vec2 a : {s.from, s.to}) {
      for (const eqcheck::Vec2 b : {t.from, t.to}) {
        if (std::fabs(a.x - b.x) < 4 && std::fabs(a.y - b.y) < 4) return true;
      }
    }
    return false;
  };
  int pairs = 0;
  for (const auto& [p1, p2] : {std::pair{5, 1}, std::pair{1, 5}}) {
    ForEveryParamTuple({1, 1, 1, 30, 30, 30, 8}, [&](const ParamArray& q) -> std::string {
      const MechWritten v = MechVariant(14, {p1, p2, 1, q[4], q[5], q[6], q[7]});
      std::vector<Stroke> beams = statics_test::ReadStrokes(v.main);
      std::erase_if(beams, [&](const Stroke& s) { return !level(s); });
      for (std::size_t i = 0; i < beams.size(); ++i) {
        for (std::size_t j = i + 1; j < beams.size(); ++j) {
          const Stroke &s = beams[i], &t = beams[j];
          if (!joined(s, t)) continue;
          ++pairs;
          // The angle between the two, and how far t's end stands off s's line.
          const double dx = s.to.x - s.from.x, dy = s.to.y - s.from.y;
          const double ex = t.to.x - t.from.x, ey = t.to.y - t.from.y;
          const double kink = std::atan2(std::fabs(dx * ey - dy * ex), std::fabs(dx * ex + dy * ey));
          const double off =
              std::fabs(dx * (t.from.y - s.from.y) - dy * (t.from.x - s.from.x)) / std::hypot(dx, dy);
          if (kink / statics_test::kDegree > 0.1 || off > 0.05) {
            return "beam kinked by " + std::to_string(kink / statics_test::kDegree) +
                   " degrees at (" + std::to_string(t.from.x) + "," + std::to_string(t.from.y) + ")";
          }
        }
      }
      return "";
    });
  }
  EXPECT_GT(pairs, 100000);
}

// Positions grouped into grid lines: a drawn node may stand off its line
// (the drawing shifts some, a top node up to a fifth of a storey), never
// within `gap` of the next line.
std::vector<double> GridLines(std::vector<double> at, double gap) {
  std::sort(at.begin(), at.end());
  std::vector<double> lines;
  for (const double v : at) {
    if (lines.empty() || v - lines.back() > gap) lines.push_back(v);
  }
  return lines;
}

// The frame of a written variant: its members between grid nodes, the
// ground row and the two wall points as supports, the hinges' rings.
std::string ReadDrawnGrid(const std::string& text, Structure& s) {
  using statics_test::Stroke;
  std::vector<eqcheck::Vec2> rings;
  static const std::regex ring(R"(\\put\((-?[\d.]+),(-?[\d.]+)\)\{\\CR\})");
  for (std::sregex_iterator i(text.begin(), text.end(), ring), end; i != end; ++i)
    rings.push_back({std::stod((*i)[1]), std::stod((*i)[2])});
  // The walls: a hatching's x beside the frame ("\strichl" left, "\strichr" right).
  double wallLeft = NAN, wallRight = NAN;
  static const std::regex wall(R"(\\put\((-?[\d.]+),(-?[\d.]+)\)\{\\strich([lr])\{)");
  for (std::sregex_iterator i(text.begin(), text.end(), wall), end; i != end; ++i)
    ((*i)[3] == "l" ? wallLeft : wallRight) = std::stod((*i)[1]);
  std::vector<Stroke> strokes = statics_test::ReadStrokes(text);
  std::vector<double> xs, ys;
  for (Stroke& st : strokes) {
    for (eqcheck::Vec2* e : {&st.from, &st.to}) {
      for (const eqcheck::Vec2& r : rings) {
        if (statics_test::Length(*e, r) < 2) *e = r;  // a bar stopping short of its hinge
      }
      if (e->x != wallLeft && e->x != wallRight) xs.push_back(e->x);
      ys.push_back(e->y);
    }
  }
  const std::vector<double> columns = GridLines(xs, 5), rows = GridLines(ys, 10);
  s.nx = static_cast<int>(columns.size()), s.ny = static_cast<int>(rows.size());
  s.n = s.nx * s.ny;
  auto index = [&](const std::vector<double>& lines, double v) {
    int best = 0;
    for (std::size_t i = 1; i < lines.size(); ++i) {
      if (std::fabs(lines[i] - v) < std::fabs(lines[static_cast<std::size_t>(best)] - v))
        best = static_cast<int>(i);
    }
    return std::fabs(lines[static_cast<std::size_t>(best)] - v) < 10 ? best : -1;
  };
  auto node = [&](eqcheck::Vec2 p) {
    if (p.x == wallLeft) return s.n + 1;
    if (p.x == wallRight) return s.n + 2;
    const int c = index(columns, p.x), r = index(rows, p.y);
    return c < 0 || r < 0 ? -1 : r * s.nx + c + 1;
  };
  for (const Stroke& st : strokes) {
    const int a = node(st.from), b = node(st.to);
    if (a < 0 || b < 0 || a == b) return "a member between no grid nodes";
    // A link is written from its wall point, as Structure::At reads it.
    const std::pair<int, int> m{std::max(a, b) > s.n ? std::max(a, b) : std::min(a, b),
                                std::max(a, b) > s.n ? std::min(a, b) : std::max(a, b)};
    if (std::find(s.members.begin(), s.members.end(), m) == s.members.end()) s.members.push_back(m);
  }
  s.hinge.assign(static_cast<std::size_t>(s.n + 3), false);
  for (const eqcheck::Vec2& r : rings) {
    const int h = node(r);
    if (h < 1 || h > s.n) return "a hinge off the grid";
    s.hinge[static_cast<std::size_t>(h)] = true;
  }
  // The ground: a hatching under the lowest row.
  if (text.find("\\strichd{") == std::string::npos || rows.front() != 0)
    return "no ground under the frame";
  return "";
}

// Every grid, hinge, link and missing column (P1..P3 shifting nodes): the
// printed row is the count of the frame the page draws.
TEST_F(FrameUnknownsTest, PrintedRowIsTheCountOfTheDrawnFrame) {
  std::map<std::string, FrameUnknowns> seen;
  int variants = 0;
  for (int p7 = 1; p7 <= 8; ++p7)
    for (int p4 = 1; p4 <= 30; ++p4)
      for (int p5 : {1, 5, 13, 30})
        for (int p6 : {2, 17}) {
          const MechParams p{1 + p4 % 5, 1 + p5 % 5, 1 + p6 % 5, p4, p5, p6, p7};
          SCOPED_TRACE(::testing::Message() << "P = " << p.p1 << " " << p.p2 << " " << p.p3 << " "
                                            << p4 << " " << p5 << " " << p6 << " " << p7);
          ++variants;
          const MechWritten v = MechVariant(14, p);
          const std::string picture = v.main.substr(v.main.find("\\begin{picture}"));
          Structure s;
          ASSERT_EQ(ReadDrawnGrid(picture, s), "") << picture;
          std::string key = std::to_string(s.nx) + "x" + std::to_string(s.ny) + ":";
          for (const auto& [a, b] : s.members)
            key += std::to_string(a) + "-" + std::to_string(b) + ",";
          for (std::size_t h = 0; h < s.hinge.size(); ++h)
            key += s.hinge[h] ? "h" + std::to_string(h) : "";
          auto it = seen.find(key);
          if (it == seen.end()) it = seen.emplace(key, DisplacementMethodCount(s)).first;
          const FrameUnknowns& e = it->second;
          const std::string want = std::to_string(e.linear) + "&" + std::to_string(e.rotations) +
                                   "&" + std::to_string(e.total) + "&" +
                                   std::to_string(ForceMethodCount(s));
          const std::string row = v.ans.substr(v.ans.find('&') + 1);
          EXPECT_EQ(row.rfind(want, 0), 0u) << "printed " << row << " drawn " << want;
        }
  EXPECT_EQ(variants, 8 * 30 * 4 * 2);
}

}  // namespace
