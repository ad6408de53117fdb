// Problems 22 (three forces on a box, their moments about the axes) and 12
// (the same forces reduced to the origin, with the central axis) of the
// "Статика" tab read as written: the box the head draws (origin, x to the lower
// left, y to the right, z up), its edges a, b, c off the numbers printed by
// them, each force's point off its arrow's tail, its line off the dashed line
// to the far vertex or, along an edge, off the arrow, its sense off the
// arrow head, its size off the text. The moments are worked as r × F; the
// central axis's point in the plane xy as the one about which the moment of
// the system has no part across R (least squares over x and y).
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <regex>
#include <string>
#include <vector>

#include "shell/texout/channel.h"
#include "tests/problems/page_reading.h"
#include "tests/problems/problem_set_support.h"
#include "tests/problems/statics/statics_test_support.h"
#include "tests/shell/temp_dir.h"

namespace {

class BoxForcesPageTest : public StaticsTest {};

const std::string kNum = R"((-?[0-9.]+))";

struct Pic {
  double x, y;
};
using V3 = std::array<double, 3>;

// The drawn box: its vertex (i, j, k) at O + i·ex + j·ey + k·ez, the corner
// (i·a, j·b, k·c) of the real one.
constexpr Pic kO{46, 46}, kEdge[3] = {{-23, -23}, {69, 0}, {0, 46}};

Pic Drawn(int i, int j, int k) {
  return {kO.x + i * kEdge[0].x + j * kEdge[1].x + k * kEdge[2].x,
          kO.y + i * kEdge[0].y + j * kEdge[1].y + k * kEdge[2].y};
}

// The vertex drawn at p (within tol), as its 0/1 corner; false when none is.
bool VertexAt(Pic p, double tol, std::array<int, 3>& v) {
  for (int n = 0; n < 8; ++n) {
    const Pic d = Drawn(n & 1, (n >> 1) & 1, (n >> 2) & 1);
    if (std::hypot(d.x - p.x, d.y - p.y) < tol) {
      v = {n & 1, (n >> 1) & 1, (n >> 2) & 1};
      return true;
    }
  }
  return false;
}

struct Force {
  V3 at, f;
};

std::string ReadForces(const std::string& box, std::vector<Force>& forces) {
  // Each edge's length: the number printed next to the nearest edge.
  V3 size{};
  const std::regex number(R"(\\put\()" + kNum + "," + kNum + R"(\)\{\\scriptsize ([0-9.]+)\})");
  for (auto it = std::sregex_iterator(box.begin(), box.end(), number); it != std::sregex_iterator();
       ++it) {
    const Pic p{std::stod((*it)[1]), std::stod((*it)[2])};
    double best = 1e9;
    int axis = -1;
    for (int n = 0; n < 8; ++n)
      for (int e = 0; e < 3; ++e) {
        if ((n >> e) & 1) continue;
        const Pic a = Drawn(n & 1, (n >> 1) & 1, (n >> 2) & 1);
        const Pic mid{a.x + kEdge[e].x / 2, a.y + kEdge[e].y / 2};
        const double d = std::hypot(mid.x - p.x, mid.y - p.y);
        if (d < best) best = d, axis = e;
      }
    size[axis] = std::stod((*it)[3]);
  }
  if (size[0] == 0 || size[1] == 0 || size[2] == 0) return "an edge without its length";

  const char* colours[3] = {"\\Blue{", "\\Red{", "\\Magenta{"};
  const std::regex arrow(R"(\\put\()" + kNum + "," + kNum + R"(\)\{\\vector\()" + kNum + "," +
                         kNum + R"(\)\{[0-9.]+\}\})");
  const std::regex dashes(R"(\\multiput\()" + kNum + "," + kNum + R"(\)\()" + kNum + "," + kNum +
                          R"(\)\{([0-9]+)\}\{\\mt\{0\}\{0\}\\pp\{)" + kNum + R"(\}\{)" + kNum +
                          R"(\}\})");
  const std::size_t forcesAt = box.find("\\thicklines{%");
  if (forcesAt == std::string::npos) return "no forces";
  for (int k = 0; k < 3; ++k) {
    const std::size_t from = box.find(colours[k], forcesAt);
    const std::size_t to = k < 2 ? box.find(colours[k + 1], from) : box.find("\\usebox{\\kbik}");
    if (from == std::string::npos || to == std::string::npos) return "a force missing";
    const std::string part = box.substr(from, to - from);
    std::smatch m;
    if (!std::regex_search(part, m, arrow)) return "a force without its arrow";
    const Pic tail{std::stod(m[1]), std::stod(m[2])};
    const Pic dir{std::stod(m[3]), std::stod(m[4])};
    std::array<int, 3> a{}, b{};
    if (!VertexAt(tail, 0.01, a)) return "an arrow off the vertices";
    bool found = false;
    double sense = 1;  // the arrow along its line to the far vertex, or back
    if (std::regex_search(part, m, dashes)) {
      // The line of action, dashed from the tail to the far vertex.
      const double n = std::stod(m[5]);
      const Pic end{std::stod(m[1]) + (2 * n - 1) * std::stod(m[6]),
                    std::stod(m[2]) + (2 * n - 1) * std::stod(m[7])};
      if (std::hypot(end.x - tail.x, end.y - tail.y) < 1e-9 ||
          std::abs((end.x - tail.x) * dir.y - (end.y - tail.y) * dir.x) >
              0.02 * std::hypot(end.x - tail.x, end.y - tail.y) * std::hypot(dir.x, dir.y))
        return "the dashed line off the arrow";
      found = VertexAt(end, 0.2, b);
      if ((end.x - tail.x) * dir.x + (end.y - tail.y) * dir.y < 0) sense = -1;
    } else {
      // Along an edge: the nearest vertex the arrow points at.
      double nearest = 1e9;
      for (int n = 0; n < 8; ++n) {
        const Pic d = Drawn(n & 1, (n >> 1) & 1, (n >> 2) & 1);
        const double along = (d.x - tail.x) * dir.x + (d.y - tail.y) * dir.y;
        const double across = (d.x - tail.x) * dir.y - (d.y - tail.y) * dir.x;
        if (along > 0 && std::abs(across) < 1e-6 && along < nearest) {
          nearest = along, found = true;
          b = {n & 1, (n >> 1) & 1, (n >> 2) & 1};
        }
      }
    }
    if (!found) return "a force's line meets no vertex";
    const std::regex printed(R"(\$F_)" + std::to_string(k + 1) + R"(= )" + kNum + R"(\$)");
    if (!std::regex_search(box, m, printed)) return "F" + std::to_string(k + 1) + " not printed";
    const double magnitude = std::stod(m[1]);
    V3 d{};
    double len = 0;
    for (int e = 0; e < 3; ++e) d[e] = (b[e] - a[e]) * size[e], len += d[e] * d[e];
    Force f;
    for (int e = 0; e < 3; ++e)
      f.at[e] = a[e] * size[e], f.f[e] = sense * magnitude * d[e] / std::sqrt(len);
    forces.push_back(f);
  }
  return "";
}

void ExpectMomentsOfThePage(const std::string& box, const std::vector<std::string>& cells) {
  std::vector<Force> forces;
  ASSERT_EQ(ReadForces(box, forces), "") << box;
  ASSERT_EQ(cells.size(), 9u);
  for (int k = 0; k < 3; ++k) {
    const V3 r = forces[k].at, f = forces[k].f;
    const V3 m{r[1] * f[2] - r[2] * f[1], r[2] * f[0] - r[0] * f[2], r[0] * f[1] - r[1] * f[0]};
    for (int e = 0; e < 3; ++e) {
      const PrintedCell c = ReadPrintedCell(cells[3 * k + e]);
      EXPECT_NEAR(c.value, m[e], c.half * (1 + 1e-9)) << "M" << k + 1 << "xyz"[e] << "\n" << box;
    }
  }
}

V3 Cross(const V3& a, const V3& b) {
  return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

double Dot(const V3& a, const V3& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

// The part of m across the unit vector u.
V3 Across(const V3& m, const V3& u) {
  const double along = Dot(m, u);
  return {m[0] - along * u[0], m[1] - along * u[1], m[2] - along * u[2]};
}

void ExpectReductionOfThePage(const std::string& box, const std::vector<std::string>& cells) {
  std::vector<Force> forces;
  ASSERT_EQ(ReadForces(box, forces), "") << box;
  ASSERT_EQ(cells.size(), 12u);
  V3 r{}, mo{};
  for (const Force& f : forces) {
    const V3 m = Cross(f.at, f.f);
    for (int e = 0; e < 3; ++e) r[e] += f.f[e], mo[e] += m[e];
  }
  const double rn = std::sqrt(Dot(r, r));
  ASSERT_GT(rn, 1e-6) << "the forces cancel";
  const V3 u{r[0] / rn, r[1] / rn, r[2] / rn};
  // The moment about (x, y, 0) is mo - (x, y, 0) × r; its part across R is
  // linear in x and y: a0 + x·ax + y·ay, made least by the normal equations.
  const V3 a0 = Across(mo, u), ax = Across(Cross({-1, 0, 0}, r), u),
           ay = Across(Cross({0, -1, 0}, r), u);
  const double gxx = Dot(ax, ax), gxy = Dot(ax, ay), gyy = Dot(ay, ay), det = gxx * gyy - gxy * gxy;
  ASSERT_GT(det, 1e-9 * rn * rn * rn * rn) << "the central axis runs along the plane xy";
  const double bx = -Dot(ax, a0), by = -Dot(ay, a0);
  const double x = (bx * gyy - by * gxy) / det, y = (gxx * by - gxy * bx) / det;
  const double want[12] = {r[0],       r[1],
                           r[2],       rn,
                           mo[0],      mo[1],
                           mo[2],      std::sqrt(Dot(mo, mo)),
                           Dot(r, mo), Dot(r, mo) / rn,
                           x,          y};
  const char* names[12] = {"Rx", "Ry", "Rz", "R", "Mx", "My", "Mz", "M", "I", "Mmin", "xA", "yA"};
  for (int k = 0; k < 12; ++k) {
    const PrintedCell c = ReadPrintedCell(cells[k]);
    ASSERT_TRUE(c.found) << names[k];
    EXPECT_NEAR(c.value, want[k], c.half * (1 + 1e-9)) << names[k] << "\n" << box;
  }
}

TEST_F(BoxForcesPageTest, EveryPlacingKeysThePage) {
  for (const int problem : {22, 12}) {
    StaticsHead(problem);
    for (int p1 = 1; p1 <= 4; ++p1)
      for (int p2 = 1; p2 <= 4; ++p2)
        for (int p3 = 1; p3 <= 2; ++p3)
          for (int p4 = 1; p4 <= 3; ++p4) {
            SCOPED_TRACE(::testing::Message()
                         << problem << ": P " << p1 << " " << p2 << " " << p3 << " " << p4);
            const StaticsWritten w = StaticsVariant(problem, {p1, p2, p3, p4, 1, 1, 1});
            if (problem == 22) {
              ExpectMomentsOfThePage(w.main, RowCells(w.ans));
            } else {
              ExpectReductionOfThePage(w.main, RowCells(w.ans));
            }
          }
  }
}

TEST_F(BoxForcesPageTest, FreshSetsKeyThePage) {
  TempDir dir;
  for (const int problem : {22, 12})
    for (const int level : {1, 6}) {
      SCOPED_TRACE(::testing::Message() << "problem " << problem << " level " << level);
      const FreshSet set = ReadFreshSet(5, problem, level, 100u * problem + level, dir.path());
      const std::vector<std::vector<std::string>> rows = AnswerTableRows(AnswersFile.Text());
      ASSERT_EQ(rows.size(), set.boxes.size());
      for (std::size_t v = 0; v < set.boxes.size(); ++v) {
        SCOPED_TRACE("variant " + std::to_string(v + 1));
        if (problem == 22) {
          ExpectMomentsOfThePage(set.boxes[v], rows[v]);
        } else {
          ExpectReductionOfThePage(set.boxes[v], rows[v]);
        }
      }
    }
}

}  // namespace
