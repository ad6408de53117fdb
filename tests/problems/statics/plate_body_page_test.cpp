// The three-plate body read as written: the axes' arrows and letters give
// each drawn edge its axis, the edges walked from the origin give every
// corner its place, the printed numbers by the axes give the scale, and the
// plates are the regions of the coordinate planes closed by solid lines
// (dashed ones only mark a dimension). Area and centre are re-derived from
// those polygons alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "tests/problems/statics/figure_reader.h"
#include "tests/problems/statics/statics_test_support.h"

namespace {

using namespace statics_test;
using eqcheck::Vec2;

class PlateBodyPageTest : public StaticsTest {};

using Point3 = std::array<double, 3>;  // along x, y, z

struct Corner {
  Vec2 pic;
  bool tip = false;  // an axis's arrow tip, no corner of the body
  bool placed = false;
  Point3 at{};
};

struct Body {
  std::vector<Corner> corners;
  std::set<std::pair<int, int>> edges;  // solid edges between corners, low index first
};

struct DrawnAxis {
  Vec2 dir;  // unit vector in the picture
  int k = 0;
};

double Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }

int CornerAt(Body& body, Vec2 p) {
  for (std::size_t i = 0; i < body.corners.size(); ++i) {
    if (Length(body.corners[i].pic, p) < 0.05) return static_cast<int>(i);
  }
  body.corners.push_back({p});
  return static_cast<int>(body.corners.size()) - 1;
}

// The body laid out in picture units along each axis: "" or what could not
// be read.
std::string LayOut(const std::string& text, Body& body, std::vector<DrawnAxis>& axes,
                   Vec2& origin) {
  const std::vector<Drawn> items = ReadPicture(text);
  const std::vector<Drawn> labels = OfKind(items, Drawn::kLabel);
  std::vector<Stroke> solid;
  for (const Drawn& d : OfKind(items, Drawn::kVector)) {
    const double norm = std::hypot(d.dx, d.dy);
    const Vec2 dir{d.dx / norm, d.dy / norm};
    const double run = d.dx == 0 ? d.len : d.len * norm / std::abs(d.dx);
    const Vec2 tip{d.x + dir.x * run, d.y + dir.y * run};
    const Drawn* letter = nullptr;
    for (const Drawn& l : labels) {
      if ((l.name == "$x$" || l.name == "$y$" || l.name == "$z$") &&
          (!letter || Length({l.x, l.y}, tip) < Length({letter->x, letter->y}, tip))) {
        letter = &l;
      }
    }
    if (!letter || Length({letter->x, letter->y}, tip) > 20) return "an axis without its letter";
    axes.push_back({dir, letter->name[1] - 'x'});
    origin = {d.x, d.y};
    solid.push_back({{d.x, d.y}, tip});
  }
  if (axes.size() != 3) return "not three axes";
  const std::size_t from = text.find("\\Blue{\\mt");
  if (from == std::string::npos) return "no outline";
  std::size_t close = from + 6, depth = 1;
  while (depth > 0 && close < text.size()) {
    depth += text[close] == '{' ? 1 : text[close] == '}' ? -1 : 0;
    ++close;
  }
  for (const Stroke& s : ReadStrokes(text.substr(from, close - from))) solid.push_back(s);

  CornerAt(body, origin);
  for (const Stroke& s : solid) CornerAt(body, s.from), CornerAt(body, s.to);
  for (std::size_t i = 0; i < 3; ++i) {
    const Vec2 tip = solid[i].to;
    body.corners[static_cast<std::size_t>(CornerAt(body, tip))].tip = true;
  }
  // Each stroke split at the corners on it, so that an edge joins neighbours.
  for (const Stroke& s : solid) {
    std::vector<std::pair<double, int>> on;
    const double len = Length(s.from, s.to);
    for (std::size_t i = 0; i < body.corners.size(); ++i) {
      const Vec2 p = body.corners[i].pic;
      if (DistanceToSegment(p, s.from, s.to) < 0.05) {
        on.push_back({Length(s.from, p) / len, static_cast<int>(i)});
      }
    }
    std::sort(on.begin(), on.end());
    for (std::size_t i = 1; i < on.size(); ++i) {
      const int a = on[i - 1].second, b = on[i].second;
      if (a != b) body.edges.insert({std::min(a, b), std::max(a, b)});
    }
  }

  // From the origin out: an edge along a drawn axis moves along that axis;
  // the body stands where the axes point (no coordinate below zero).
  body.corners[0].placed = true;
  for (bool grew = true; grew;) {
    grew = false;
    for (const auto& [i, j] : body.edges) {
      Corner &a = body.corners[static_cast<std::size_t>(i)],
             &b = body.corners[static_cast<std::size_t>(j)];
      if (a.placed == b.placed) continue;
      Corner& known = a.placed ? a : b;
      Corner& next = a.placed ? b : a;
      const Vec2 d{next.pic.x - known.pic.x, next.pic.y - known.pic.y};
      for (const DrawnAxis& axis : axes) {
        const double along = Dot(d, axis.dir);
        if (std::fabs(std::fabs(along) - std::hypot(d.x, d.y)) > 1e-3) continue;
        Point3 at = known.at;
        at[static_cast<std::size_t>(axis.k)] += along;
        if (at[static_cast<std::size_t>(axis.k)] < -1e-6) continue;
        next.at = at, next.placed = true, grew = true;
      }
    }
  }
  // Every corner placed, and where it is placed it projects to where it is drawn.
  for (const Corner& c : body.corners) {
    if (!c.placed) return "a corner no axis edge reaches";
    Vec2 p = origin;
    for (const DrawnAxis& axis : axes) {
      p.x += c.at[static_cast<std::size_t>(axis.k)] * axis.dir.x;
      p.y += c.at[static_cast<std::size_t>(axis.k)] * axis.dir.y;
    }
    if (Length(p, c.pic) > 0.05) return "a corner placed off its drawing";
  }
  return "";
}

// A coordinate the corners take along axis k (picture units) and the number
// printed for it (metres).
struct Dimension {
  int k;
  double drawn, printed;
};

// The printed numbers by the axes: every coordinate the corners take is
// printed beside its point on the axis, and the numbers of an axis are to
// one scale, y's and z's to the same. "" or what does not fit.
std::string Scales(const std::string& text, const Body& body, const std::vector<DrawnAxis>& axes,
                   Vec2 origin, std::vector<Dimension>& dims) {
  struct Mark {
    int k;
    double value;
    Vec2 pic;
    std::vector<double> numbers;
  };
  std::vector<Mark> marks;
  for (const DrawnAxis& axis : axes) {
    std::set<long> seen;
    for (const Corner& c : body.corners) {
      const double v = c.at[static_cast<std::size_t>(axis.k)];
      if (c.tip || v < 0.05 || !seen.insert(std::lround(v * 10)).second) continue;
      marks.push_back({axis.k, v, {origin.x + v * axis.dir.x, origin.y + v * axis.dir.y}, {}});
    }
  }
  const auto numbers =
      PutTextBoxes(text, R"(\\makebox\(0,0\)\[r\]\{\\scriptsize +[0-9.]+\}|\\scriptsize [0-9.]+)");
  for (const auto& [content, box] : numbers) {
    const Vec2 centre{(box.x0 + box.x1) / 2, (box.y0 + box.y1) / 2};
    Mark* nearest = nullptr;
    for (Mark& m : marks) {
      if (!nearest || Length(m.pic, centre) < Length(nearest->pic, centre)) nearest = &m;
    }
    if (!nearest || Length(nearest->pic, centre) > 10) return "a number by no corner: " + content;
    const std::size_t digits = content.find_first_of("0123456789", content.find("scriptsize"));
    nearest->numbers.push_back(std::stod(content.substr(digits)));
  }
  Point3 found{0, 0, 0};
  for (const Mark& m : marks) {
    if (m.numbers.size() != 1) {
      return "axis " + std::to_string(m.k) + " at " + std::to_string(m.value) + " has " +
             std::to_string(m.numbers.size()) + " numbers";
    }
    const double s = m.value / m.numbers[0];
    double& known = found[static_cast<std::size_t>(m.k)];
    if (known != 0 && std::fabs(s / known - 1) > 2e-3) return "two scales on one axis";
    known = s;
    dims.push_back({m.k, m.value, m.numbers[0]});
  }
  // y and z are drawn true to size; x may be foreshortened.
  if (std::fabs(found[1] / found[2] - 1) > 2e-3) return "y and z drawn at two scales";
  return "";
}

// Area and first moments (about the three coordinate planes) of the
// regions solid edges close in the coordinate planes.
std::array<double, 4> Plates(const Body& body, const std::vector<Dimension>& dims) {
  // Each corner at the printed dimensions of its coordinates.
  std::vector<Point3> at;
  for (const Corner& c : body.corners) {
    Point3 p{0, 0, 0};
    for (std::size_t k = 0; k < 3; ++k) {
      for (const Dimension& d : dims) {
        if (d.k == static_cast<int>(k) && std::fabs(d.drawn - c.at[k]) < 0.1) p[k] = d.printed;
      }
    }
    at.push_back(p);
  }
  std::array<double, 4> sum{0, 0, 0, 0};
  for (std::size_t k = 0; k < 3; ++k) {
    std::set<long> levels;
    for (const Point3& p : at) levels.insert(std::lround(p[k] * 1000));
    for (const long level : levels) {
      const auto in = [&](int i) {
        return std::lround(at[static_cast<std::size_t>(i)][k] * 1000) == level;
      };
      std::set<std::pair<int, int>> edges;
      for (const auto& e : body.edges) {
        if (in(e.first) && in(e.second)) edges.insert(e);
      }
      // Edges ending in the open (an axis past the body, an edge of another
      // plane's plate) close nothing.
      for (bool pruned = true; pruned;) {
        pruned = false;
        std::map<int, int> degree;
        for (const auto& e : edges) ++degree[e.first], ++degree[e.second];
        for (auto e = edges.begin(); e != edges.end();) {
          if (degree[e->first] == 1 || degree[e->second] == 1) {
            e = edges.erase(e), pruned = true;
          } else {
            ++e;
          }
        }
      }
      std::map<int, std::vector<int>> next;
      for (const auto& e : edges)
        next[e.first].push_back(e.second), next[e.second].push_back(e.first);
      for (const auto& [corner, others] : next) {
        EXPECT_EQ(others.size(), 2u) << "a corner where plates of one plane meet";
      }
      const std::size_t u = (k + 1) % 3, v = (k + 2) % 3;
      std::set<int> walked;
      for (const auto& [start, others] : next) {
        if (walked.count(start) || others.size() != 2) continue;
        // One closed outline: shoelace area and centroid in its plane.
        double area = 0, cu = 0, cv = 0;
        int prev = start, cur = others[0];
        walked.insert(start);
        for (int guard = 0; guard < 100; ++guard) {
          const Point3 &p = at[static_cast<std::size_t>(prev)],
                       &q = at[static_cast<std::size_t>(cur)];
          const double cross = p[u] * q[v] - q[u] * p[v];
          area += cross / 2, cu += (p[u] + q[u]) * cross / 6, cv += (p[v] + q[v]) * cross / 6;
          if (cur == start) break;
          walked.insert(cur);
          const std::vector<int>& n = next[cur];
          const int after = n[0] == prev ? n[1] : n[0];
          prev = cur, cur = after;
        }
        if (std::fabs(area) < 1e-9) continue;
        Point3 centre{};
        centre[k] = level / 1000.0, centre[u] = cu / area, centre[v] = cv / area;
        const double a = std::fabs(area);
        sum[0] += a;
        for (std::size_t i = 0; i < 3; ++i) sum[i + 1] += a * centre[i];
      }
    }
  }
  return sum;
}

TEST_F(PlateBodyPageTest, EveryArrangementsKeyIsTheCentreOfTheDrawnPlates) {
  StaticsHead(19, 1);
  for (int family = 1; family <= 5; ++family) {
    for (int row = 1; row <= 8; ++row) {
      SCOPED_TRACE(::testing::Message() << "family " << family << " row " << row);
      const StaticsWritten w = StaticsVariant(19, {family, row, 1, 1, 1, 1, 1});
      Body body;
      std::vector<DrawnAxis> axes;
      Vec2 origin;
      ASSERT_EQ(LayOut(w.main, body, axes, origin), "");
      std::vector<Dimension> dims;
      ASSERT_EQ(Scales(w.main, body, axes, origin, dims), "");
      const std::array<double, 4> plates = Plates(body, dims);
      const std::vector<double> key = CellNumbers(w.ans);
      ASSERT_EQ(key.size(), 4u);
      ASSERT_GT(plates[0], 0);
      // The centre is printed whole: every row's plates put it at whole metres.
      for (std::size_t i = 0; i < 3; ++i) EXPECT_NEAR(key[i], plates[i + 1] / plates[0], 1e-6) << i;
      EXPECT_NEAR(key[3], plates[0], 0.05 + 1e-9);
    }
  }
}

}  // namespace
