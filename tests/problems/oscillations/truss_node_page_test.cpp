// The truss node of the probability tab read as written: the bars, hinges,
// supports (a roller by the side its ground lies on) and the ringed mass off
// the picture, the scale from the dimension "l" (every other dimension
// checked against it), EF, m1, m2 and the interval printed; the key's
// flexibilities, frequencies and probability re-derived from that drawing.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <regex>
#include <string>
#include <vector>

#include "tests/problems/oscillations/oscillations_test_support.h"
#include "tests/problems/statics/figure_reader.h"

namespace {

using eqcheck::Vec2;
using statics_test::Drawn;
using statics_test::Length;

class TrussNodePageTest : public StateTest {};

struct DrawnTruss {
  std::vector<Vec2> nodes;
  std::vector<std::pair<int, int>> bars;
  std::vector<std::pair<int, int>> held;  // node, 0 u / 1 v
  int mass = -1;
  double l = 0;  // picture units a metre
};

int NodeNear(const std::vector<Vec2>& nodes, Vec2 p, double tolerance) {
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    if (Length(nodes[i], p) < tolerance) return static_cast<int>(i);
  }
  return -1;
}

std::string ReadTruss(const std::string& text, DrawnTruss& t) {
  const std::size_t from = text.find("\\speh%"), to = text.find("\\special", from);
  for (const statics_test::Stroke& s : statics_test::ReadStrokes(text.substr(from, to - from))) {
    // The bars stop 1.5 short of their hinges.
    const double len = Length(s.from, s.to);
    const Vec2 u{(s.to.x - s.from.x) / len, (s.to.y - s.from.y) / len};
    int ends[2];
    const Vec2 pts[2] = {{s.from.x - 1.5 * u.x, s.from.y - 1.5 * u.y},
                         {s.to.x + 1.5 * u.x, s.to.y + 1.5 * u.y}};
    for (int e = 0; e < 2; ++e) {
      ends[e] = NodeNear(t.nodes, pts[e], 0.1);
      if (ends[e] < 0) {
        t.nodes.push_back(pts[e]);
        ends[e] = static_cast<int>(t.nodes.size()) - 1;
      }
    }
    t.bars.push_back({ends[0], ends[1]});
  }
  const std::vector<Drawn> items = statics_test::ReadPicture(text);
  for (const Drawn& d : items) {
    if (d.kind != Drawn::kBox) continue;
    const int node = NodeNear(t.nodes, {d.x, d.y}, 0.1);
    if (node < 0) return "support " + d.name + " at no node";
    if (d.name == "hing" || d.name == "uphing") {
      t.held.push_back({node, 0}), t.held.push_back({node, 1});
    } else if (d.name == "hingmobil" || d.name == "uphingmobil") {
      t.held.push_back({node, 1});  // rolls on a floor or under a ceiling
    } else if (d.name == "lefthingmobil" || d.name == "righthingmobil") {
      t.held.push_back({node, 0});  // rolls along a wall
    } else {
      return "an unknown support " + d.name;
    }
  }
  static const std::regex ring(R"(\\Orange\{\\put\(([-0-9.]+),([-0-9.]+)\)\{\\circle)");
  std::smatch m;
  if (!std::regex_search(text, m, ring)) return "no ringed mass";
  t.mass = NodeNear(t.nodes, {std::stod(m[1]), std::stod(m[2])}, 0.1);
  if (t.mass < 0) return "the mass at no node";

  // Dimensions: a line of ticks 2 long, its letter beside it.
  const std::vector<statics_test::Stroke> strokes = statics_test::ReadStrokes(text);
  struct Dim {
    double len, value;
  };
  std::vector<Dim> dims;
  for (const Drawn& d : items) {
    if (d.kind != Drawn::kLabel) continue;
    double value = 0;
    if (d.name == "$l$") value = 1;
    if (d.name == "$l/2$") value = 0.5;
    if (d.name == "$l\\sqrt{3}/2$") value = std::sqrt(3) / 2;
    if (value == 0) continue;
    // The dimension line nearest the letter, level or upright.
    double best = 1e9, len = 0;
    for (const statics_test::Stroke& s : strokes) {
      const double l = Length(s.from, s.to);
      if (l <= 3 || (s.from.x != s.to.x && s.from.y != s.to.y)) continue;
      const double dist = statics_test::DistanceToSegment({d.x, d.y}, s.from, s.to);
      if (dist < best) best = dist, len = l;
    }
    if (best > 4) return "the line of " + d.name;
    dims.push_back({len, value});
  }
  if (dims.empty()) return "no dimension";
  t.l = dims[0].len / dims[0].value;
  for (const Dim& d : dims) {
    if (std::fabs(d.len / t.l - d.value) > 0.01) return "a dimension drawn to another scale";
  }
  return "";
}

// The flexibility of the ringed node per 1/EF (metres), from the stiffness
// of the drawn bars with the supports' displacements removed.
std::array<double, 3> Flexibility(const DrawnTruss& t) {
  const std::size_t n = 2 * t.nodes.size();
  std::vector<std::vector<double>> k(n, std::vector<double>(n, 0.0));
  for (const auto& [a, b] : t.bars) {
    const Vec2 pa = t.nodes[static_cast<std::size_t>(a)], pb = t.nodes[static_cast<std::size_t>(b)];
    const double len = Length(pa, pb) / t.l;
    const double c[2] = {(pb.x - pa.x) / t.l / len, (pb.y - pa.y) / t.l / len};
    const std::size_t da = 2 * static_cast<std::size_t>(a), db = 2 * static_cast<std::size_t>(b);
    for (int i = 0; i < 2; ++i)
      for (int j = 0; j < 2; ++j) {
        const double v = c[i] * c[j] / len;
        k[da + i][da + j] += v, k[db + i][db + j] += v;
        k[da + i][db + j] -= v, k[db + i][da + j] -= v;
      }
  }
  std::vector<bool> held(n, false);
  for (const auto& [node, which] : t.held) held[2 * static_cast<std::size_t>(node) + which] = true;
  std::vector<std::size_t> free;
  for (std::size_t i = 0; i < n; ++i) {
    if (!held[i]) free.push_back(i);
  }
  // Unit forces at the ringed node, solved by Gauss-Jordan.
  const std::size_t m = free.size();
  std::vector<std::vector<double>> a(m, std::vector<double>(m + 2, 0.0));
  for (std::size_t i = 0; i < m; ++i) {
    for (std::size_t j = 0; j < m; ++j) a[i][j] = k[free[i]][free[j]];
    if (free[i] == 2 * static_cast<std::size_t>(t.mass)) a[i][m] = 1;
    if (free[i] == 2 * static_cast<std::size_t>(t.mass) + 1) a[i][m + 1] = 1;
  }
  for (std::size_t c = 0; c < m; ++c) {
    std::size_t p = c;
    for (std::size_t r = c + 1; r < m; ++r) {
      if (std::fabs(a[r][c]) > std::fabs(a[p][c])) p = r;
    }
    std::swap(a[c], a[p]);
    for (std::size_t r = 0; r < m; ++r) {
      if (r == c) continue;
      const double g = a[r][c] / a[c][c];
      for (std::size_t j = c; j < m + 2; ++j) a[r][j] -= g * a[c][j];
    }
  }
  double u[2][2] = {};  // displacement of the node (u, v) from a unit force along x, along y
  for (std::size_t i = 0; i < m; ++i) {
    for (int f = 0; f < 2; ++f) {
      if (free[i] == 2 * static_cast<std::size_t>(t.mass)) u[f][0] = a[i][m + f] / a[i][i];
      if (free[i] == 2 * static_cast<std::size_t>(t.mass) + 1) u[f][1] = a[i][m + f] / a[i][i];
    }
  }
  return {u[0][0], u[0][1], u[1][1]};
}

TEST_F(TrussNodePageTest, EveryLayoutsKeyFollowsFromTheDrawnTruss) {
  OscHead(9, 13, 2);
  int tuples = 0;
  for (int p1 = 1; p1 <= 6; ++p1)
    for (int p2 = 1; p2 <= 2; ++p2)
      for (int p3 = 1; p3 <= 2; ++p3)
        for (int p4 = 1; p4 <= 2; ++p4)
          for (int p5 = 1; p5 <= 9; p5 += 2)
            for (int p6 = 1; p6 <= 4; p6 += 3)
              for (int p7 = 1; p7 <= 4; p7 += 3) {
                const int level = 1 + tuples % 10;
                ++tuples;
                SCOPED_TRACE(::testing::Message() << "level " << level << ": " << p1 << p2 << p3
                                                  << p4 << p5 << p6 << p7);
                TexFile.Discard(), AnswersFile.Discard(), AnswersFile2.Discard();
                TexFile.OpenMemory(), AnswersFile.OpenMemory(), AnswersFile2.OpenMemory();
                const OscWritten w = OscVariant(9, 13, {p1, p2, p3, p4, p5, p6, p7}, level);
                DrawnTruss t;
                ASSERT_EQ(ReadTruss(w.main, t), "");
                const std::array<double, 3> b = Flexibility(t);
                const double ef = NumberAfter(w.main, "$EF="), m1 = NumberAfter(w.main, "$m_1="),
                             m2 = NumberAfter(w.main, "$m_2=");
                // Squared frequencies per EF/m: the eigenvalues of the
                // inverse flexibility.
                const double det = b[0] * b[2] - b[1] * b[1], mean = (b[0] + b[2]) / (2 * det);
                const double radius = std::hypot((b[2] - b[0]) / (2 * det), b[1] / det);
                const double w1 = std::sqrt((mean - radius) * ef / m1),
                             w2 = std::sqrt((mean + radius) * ef / m1),
                             w2bar = std::sqrt((mean + radius) * ef / m2);
                const std::size_t at = w.main.rfind(" $");
                const double lo = std::stod(w.main.substr(at + 2)),
                             hi = NumberAfter(w.main.substr(at), "<\\omega<");
                const double drawn[8] = {b[0], b[1],  b[2],       w1,
                                         w2,   w2bar, w2 - w2bar, (hi - lo) / (w2 - w2bar)};
                const std::vector<double> key = AnswerCells(w.ans);
                ASSERT_EQ(key.size(), 8u);
                // The picture's points are written to hundredths: a few parts
                // in ten thousand of each value are the drawing's, not the key's.
                for (int i = 0; i < 8; ++i) {
                  EXPECT_NEAR(key[static_cast<std::size_t>(i)], drawn[i],
                              0.0015 + 2e-3 * std::fabs(drawn[i]))
                      << "cell " << i + 1;
                }
              }
  EXPECT_EQ(tuples, 6 * 2 * 2 * 2 * 5 * 2 * 2);
}

}  // namespace
