// Problem 20 of the "Статика" tab: volume and centre of gravity of a solid,
// checked by voxels of the body as the statement describes it.
#include <algorithm>
#include <cmath>
#include <regex>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "tests/problems/problem_set_support.h"
#include "tests/problems/statics/centroid_check.h"
#include "tests/problems/statics/figure_reader.h"
#include "tests/problems/statics/statics_test_support.h"

namespace {

using namespace statics_test;
using centroid_check::Solid;
using centroid_check::VoxelSum;
using eqcheck::Vec2;

class SolidBodyTest : public StaticsTest {};

// Cells " n & V & x & y & z" of an answer row.
std::vector<double> Cells(const std::string& ans) { return CellNumbers(ans); }

void ExpectSolid(const std::vector<double>& cells, const Solid& s, double rel) {
  ASSERT_EQ(cells.size(), 4u);
  EXPECT_NEAR(cells[0], s.v, rel * s.v);
  const double size = std::cbrt(s.v);
  EXPECT_NEAR(cells[1], s.x, rel * size);
  EXPECT_NEAR(cells[2], s.y, rel * size);
  EXPECT_NEAR(cells[3], s.z, rel * size);
}

bool In(double v, double lo, double hi) { return v >= lo && v <= hi; }

// The lengths the page prints: along y the chain over the body (first
// part, middle part, last part unless it is the half cylinder), up z the
// chain beside it (height, then the roof's rise when there is one), across
// x the slanted line under it; the half cylinder's radius in the data line.
struct PrintedSizes {
  double a = 0, b = 0, c = 0, d = 0, e = 0, f = 0, g = 0;
};
PrintedSizes ReadPrintedSizes(const std::string& page) {
  static const std::regex number(R"(\\put\(([\d.]+),([\d.]+)\)\{\\scriptsize (\d+)\})");
  std::vector<std::tuple<double, double, double>> along, up, across;  // x, y, value
  double top = 0;
  for (std::sregex_iterator m(page.begin(), page.end(), number), end; m != end; ++m) {
    const double x = std::stod((*m)[1]), y = std::stod((*m)[2]);
    top = std::max(top, y);
    (y > 50 && x < 100 ? along : y < 10 ? across : up).push_back({x, y, std::stod((*m)[3])});
  }
  // The y chain's numbers stand level, over the highest part of the picture.
  std::erase_if(along, [&](const auto& n) { return std::get<1>(n) != top; });
  std::sort(along.begin(), along.end());
  std::sort(up.begin(), up.end(),
            [](const auto& l, const auto& r) { return std::get<1>(l) < std::get<1>(r); });
  PrintedSizes s;
  if (along.size() >= 2) s.d = std::get<2>(along[0]), s.a = std::get<2>(along[1]);
  if (along.size() == 3) s.b = std::get<2>(along[2]);
  if (!up.empty()) s.e = std::get<2>(up[0]);
  if (up.size() == 2) s.f = std::get<2>(up[1]);
  if (across.size() == 1) s.c = std::get<2>(across[0]);
  const std::size_t r = page.find("$R=");
  if (r != std::string::npos) s.g = std::stod(page.substr(r + 3));
  return s;
}

// The parametric body, part by part as the statement tells it, of the
// printed sizes.
Solid AltBody(int p1, int p2, int p3, const PrintedSizes& sizes) {
  const double a = sizes.a, b = sizes.b, c = sizes.c, d = sizes.d, e = sizes.e, f = sizes.f,
               g = sizes.g, y3 = d + a;
  const bool roof = p2 != 1;
  auto inside = [=](double x, double y, double z) {
    if (!In(x, 0, c) || z < 0) return false;
    if (y <= d) {  // segment 1
      if (p2 == 3) return z <= e;
      const double t = y / d;
      if (p1 == 1) return x <= c * t && z <= e * t;
      if (p1 == 2) return x <= c * t && z <= e;
      return z <= e * t;
    }
    if (y <= y3) {  // segment 2 and its roof
      if (z <= e) return true;
      return roof && z - e <= f * (y - d) / a;
    }
    if (y > y3 + b && !(p2 != 2 && p3 == 3)) return false;
    const double u = (y - y3) / b;
    if (p2 == 2) return z <= e;
    switch (p3) {
      case 1: return x <= c * (1 - u) && z <= e;
      case 2: return z <= e * (1 - u);
      case 3: return (y - y3) * (y - y3) + (z - g) * (z - g) <= g * g;
      case 4: return x >= c * u && z <= e;
      default: return x >= c * u && z <= e * (1 - u);
    }
  };
  return VoxelSum({0, 0, 0}, {c, y3 + std::max(b, g), e + f}, 400000, inside);
}

// The parametric body as its sketch draws it. A drawn corner is read by the
// chains: on the back face (x = 0) its picture x is a tick of the y chain
// and its picture y one of the z chain, the ticks standing for the sums of
// the printed lengths; a front corner (x = c) stands the slanted c line's
// run down and to the left of one. Each part between two ticks of the y
// chain is the body the drawn edges running across it span between its end
// faces: an end's section the box round the corners those edges reach (the
// near end also holds the axes' origin, the one corner a hidden edge
// meets). The half cylinder is the saved box's, of the printed radius, its
// axis where the box stands.
Solid DrawnParametricBody(const std::string& page, const PrintedSizes& sizes) {
  const std::vector<Stroke> strokes = ReadStrokes(page);
  // The chains: the y chain's line starts at the origin's x over the body;
  // the z chain's rises from the origin's y right of it.
  double chainY = 0, chainX = 0, slant = 0;
  for (const Stroke& e : strokes) {
    if (e.from.x == 17.4 && e.from.y == e.to.y && e.from.y > 50) chainY = e.from.y;
    if (e.from.x == e.to.x && e.from.y == 17.4 && e.from.x > 100) chainX = e.from.x;
    if (e.to.x - e.from.x > 10 && e.to.x - e.from.x == e.to.y - e.from.y && e.from.y == 0) {
      slant = e.to.x - e.from.x;
    }
  }
  std::vector<double> yTicks, zTicks;
  for (const Stroke& e : strokes) {
    if (e.from.x == e.to.x && std::fabs(e.from.y - (chainY - 1)) < 1e-9 &&
        std::fabs(e.to.y - (chainY + 1)) < 1e-9) {
      yTicks.push_back(e.from.x);
    }
    if (e.from.y == e.to.y && std::fabs(e.from.x - (chainX - 1)) < 1e-9 &&
        std::fabs(e.to.x - (chainX + 1)) < 1e-9) {
      zTicks.push_back(e.from.y);
    }
  }
  std::sort(yTicks.begin(), yTicks.end());
  std::sort(zTicks.begin(), zTicks.end());
  zTicks.erase(std::unique(zTicks.begin(), zTicks.end()), zTicks.end());
  const std::vector<double> ys = {0, sizes.d, sizes.d + sizes.a, sizes.d + sizes.a + sizes.b},
                            zs = {0, sizes.e, sizes.e + sizes.f};
  if (slant == 0 || yTicks.size() < 3 || zTicks.size() < 2) return {};
  // A picture point as a corner (x, y, z) and the number of its y tick, or -1.
  struct Corner {
    double x, y, z;
    int tick = -1;
  };
  const auto corner = [&](Vec2 p) {
    for (const double back : {0.0, 1.0}) {
      const double sx = p.x + (1 - back) * slant, sy = p.y + (1 - back) * slant;
      for (std::size_t i = 0; i < yTicks.size(); ++i)
        for (std::size_t j = 0; j < zTicks.size(); ++j) {
          if (std::fabs(sx - yTicks[i]) < 0.05 && std::fabs(sy - zTicks[j]) < 0.05) {
            return Corner{back ? 0 : sizes.c, ys[i], zs[j], static_cast<int>(i)};
          }
        }
    }
    return Corner{0, 0, 0, -1};
  };
  // Each part's end sections: {x0, x1, z0, z1} at its near and far end.
  struct Section {
    double x0 = 1e9, x1 = -1e9, z0 = 1e9, z1 = -1e9;
    void Take(const Corner& c) {
      x0 = std::min(x0, c.x), x1 = std::max(x1, c.x), z0 = std::min(z0, c.z),
      z1 = std::max(z1, c.z);
    }
  };
  std::vector<std::pair<Section, Section>> parts(yTicks.size() - 1);
  parts[0].first.Take({0, 0, 0, 0});
  for (const Stroke& e : strokes) {
    Corner u = corner(e.from), v = corner(e.to);
    if (u.tick < 0 || v.tick < 0 || std::abs(u.tick - v.tick) != 1) continue;
    if (u.tick > v.tick) std::swap(u, v);
    parts[u.tick].first.Take(u);
    parts[u.tick].second.Take(v);
  }
  // The half cylinder: its axis at the box's place read by the chains.
  const std::vector<Drawn> boxes = OfKind(ReadPicture(page), Drawn::kBox, "hcircl");
  double axisY = -1, axisZ = 0;
  if (boxes.size() == 1) {
    const Corner at = corner({boxes[0].x, zTicks[0] - slant});
    axisY = at.tick < 0 ? -1 : at.y;
    axisZ = (boxes[0].y + slant - zTicks[0]) / (zTicks[1] - zTicks[0]) * sizes.e;
    if (std::fabs(axisZ - sizes.g) > 0.01 * sizes.g) return {};
  }
  const double r = sizes.g, length = ys[yTicks.size() - 1];
  const auto inside = [&](double x, double y, double z) {
    for (std::size_t k = 0; k < parts.size(); ++k) {
      const double t = (y - ys[k]) / (ys[k + 1] - ys[k]);
      if (t < 0 || t > 1) continue;
      const Section &n = parts[k].first, &f = parts[k].second;
      const auto at = [t](double near, double far) { return near + t * (far - near); };
      if (x >= at(n.x0, f.x0) && x <= at(n.x1, f.x1) && z >= at(n.z0, f.z0) &&
          z <= at(n.z1, f.z1)) {
        return true;
      }
    }
    return axisY >= 0 && y >= axisY && x >= 0 && x <= sizes.c &&
           (y - axisY) * (y - axisY) + (z - axisZ) * (z - axisZ) <= r * r;
  };
  return VoxelSum({0, 0, 0}, {sizes.c, std::max(length, axisY + r), std::max(zs.back(), axisZ + r)},
                  400000, inside);
}

TEST_F(SolidBodyTest, HeadDefinesTheHalfCylinderAboveLevelOne) {
  const StaticsWritten one = StaticsHead(20, 1);
  EXPECT_EQ(one.main.find("hcircl"), std::string::npos);
  EXPECT_NE(one.main.find("Найти координаты центра тяжести однородного объемного тела. Размеры даны в метрах.\n"),
            std::string::npos);
  EXPECT_NE(one.ans.find("\\No\\ru & $ V $&$ x_c$&$ y_c$&$ z_c$\\\\\\hline"), std::string::npos);
  ResetState();
  EXPECT_NE(StaticsHead(20, 2).main.find("\\newsavebox{\\hcircl}"), std::string::npos);
}

TEST_F(SolidBodyTest, ParametricWorkedRows) {
  struct Case {
    StaticsParams p;
    const char* ans;
    bool radius;
  } cases[] = {
      {{1, 1, 1, 1, 1, 1, 1}, "6 &  114.667 &    1.744 &    6.872 &    1.884", false},
      {{2, 2, 3, 1, 1, 1, 1}, "6 &  712.500 &    2.307 &   16.109 &    3.379", false},
      {{1, 3, 3, 2, 1, 1, 1}, "6 &  792.982 &    3.500 &   13.266 &    2.397", true},
      {{3, 3, 5, 4, 1, 1, 1}, "6 & 2811.000 &    4.606 &   18.428 &    4.541", false},
  };
  StaticsHead(20, 3);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ans);
    const StaticsWritten w = StaticsVariant(20, c.p, 3, 6);
    EXPECT_EQ(w.ans, c.ans);
    EXPECT_EQ(w.main.find("$R=2$~м.") != std::string::npos, c.radius);
    EXPECT_EQ(w.main.find("\\usebox{\\hcircl}") != std::string::npos, c.radius);
  }
}

// Every parameter set: volume and centre by voxels of the body the
// statement describes, of the sizes the page prints.
TEST_F(SolidBodyTest, EveryParametricBodyMatchesItsVoxels) {
  StaticsHead(20, 5);
  for (int p1 = 1; p1 <= 3; ++p1)
    for (int p2 = 1; p2 <= 3; ++p2)
      for (int p3 = 1; p3 <= 5; ++p3)
        for (int p4 = 1; p4 <= 4; p4 += 3) {  // P4 only widens the body: both ends suffice
          SCOPED_TRACE(::testing::Message() << p1 << p2 << p3 << p4);
          const StaticsWritten w = StaticsVariant(20, {p1, p2, p3, p4, 1, 1, 1}, 5);
          const PrintedSizes sizes = ReadPrintedSizes(w.main);
          // Every size the body's parts use is printed (a roof's rise only
          // with a roof, the last part's length only without the half
          // cylinder, its radius only with it).
          const bool roof = p2 != 1, halfCylinder = p2 != 2 && p3 == 3;
          ASSERT_TRUE(sizes.a > 0 && sizes.c > 0 && sizes.d > 0 && sizes.e > 0);
          ASSERT_EQ(sizes.f > 0, roof);
          ASSERT_EQ(sizes.b > 0, !halfCylinder);
          ASSERT_EQ(sizes.g > 0, halfCylinder);
          ExpectSolid(Cells(w.ans), AltBody(p1, p2, p3, sizes), 0.002);
          // And the body whose parts the sketch draws.
          ExpectSolid(Cells(w.ans), DrawnParametricBody(w.main, sizes), 0.002);
        }
}

// Read as drawn: the lengths the dimension chains print against the spans
// between their ticks. Where two of them are out of proportion by more than a
// quarter (11 : 10 : 7 drawn 40.6 : 29 : 29), the statement says the figure
// is not to scale; where none is, it does not.
TEST_F(SolidBodyTest, ParametricSketchToScaleOrSaidNotToBe) {
  StaticsHead(20, 5);
  static const std::regex segment(R"(\\mt\{([\d.]+)\}\{([\d.]+)\}\\pp\{([\d.]+)\}\{([\d.]+)\})");
  static const std::regex number(R"(\\put\(([\d.]+),([\d.]+)\)\{\\scriptsize (\d+)\})");
  int stated = 0, toScale = 0;
  for (int p1 = 1; p1 <= 3; ++p1)
    for (int p2 = 1; p2 <= 3; ++p2)
      for (int p3 = 1; p3 <= 5; ++p3)
        for (int p4 = 1; p4 <= 4; p4 += 3) {
          SCOPED_TRACE(::testing::Message() << p1 << p2 << p3 << p4);
          const std::string page = StaticsVariant(20, {p1, p2, p3, p4, 1, 1, 1}, 5).main;
          // Ticks: short strokes across the chains, 2 long.
          std::vector<double> across,
              up;  // x of the ticks on the y chain, y of those on the z chain
          double chainY = 0, chainX = 0;
          for (std::sregex_iterator m(page.begin(), page.end(), segment), end; m != end; ++m) {
            const double x0 = std::stod((*m)[1]), y0 = std::stod((*m)[2]);
            const double x1 = std::stod((*m)[3]), y1 = std::stod((*m)[4]);
            if (x0 == 17.4 && y0 == y1 && y0 > 50) chainY = y0;
            if (x0 == x1 && y0 == 17.4 && y1 == 46.4) chainX = x0;
          }
          ASSERT_GT(chainY, 0);
          ASSERT_GT(chainX, 0);
          for (std::sregex_iterator m(page.begin(), page.end(), segment), end; m != end; ++m) {
            const double x0 = std::stod((*m)[1]), y0 = std::stod((*m)[2]);
            const double x1 = std::stod((*m)[3]), y1 = std::stod((*m)[4]);
            if (x0 == x1 && std::abs(y0 - (chainY - 1)) < 1e-9 &&
                std::abs(y1 - (chainY + 1)) < 1e-9)
              across.push_back(x0);
            if (y0 == y1 && std::abs(x0 - (chainX - 1)) < 1e-9 &&
                std::abs(x1 - (chainX + 1)) < 1e-9)
              up.push_back(y0);
          }
          std::sort(across.begin(), across.end());
          std::sort(up.begin(), up.end());
          up.erase(std::unique(up.begin(), up.end()), up.end());
          // Each printed length with the span its number stands in.
          std::vector<std::pair<double, double>> lengths;
          for (std::sregex_iterator m(page.begin(), page.end(), number), end; m != end; ++m) {
            const double u = std::stod((*m)[1]), v = std::stod((*m)[2]), n = std::stod((*m)[3]);
            const std::vector<double>& ticks = std::abs(v - chainY - 2) < 1e-9 ? across : up;
            const double at = &ticks == &across ? u : v;
            if (&ticks == &up && std::abs(u - (chainX - 6)) > 1e-9) continue;
            for (std::size_t i = 0; i + 1 < ticks.size(); ++i) {
              if (ticks[i] < at && at < ticks[i + 1])
                lengths.push_back({n, ticks[i + 1] - ticks[i]});
            }
          }
          ASSERT_GE(lengths.size(), 3u);
          double worst = 1;
          for (const auto& [v1, l1] : lengths) {
            for (const auto& [v2, l2] : lengths) worst = std::max(worst, (v1 / v2) / (l1 / l2));
          }
          const bool says = page.find("Рисунок не в масштабе.") != std::string::npos;
          EXPECT_EQ(says, worst > 1.25) << "worst ratio " << worst;
          ++(says ? stated : toScale);
        }
  EXPECT_GT(stated, 0);
  EXPECT_GT(toScale, 0);
}

// The catalogue of prepared solids, each by the statement's own extents.
const int kDims[11][9][6] = {
    {},
    {{24, 24, 24, 12, 36}, {32, 32, 32, 12, 24}, {16, 16, 16, 4, 24}, {16, 16, 16, 6, 36},
     {16, 16, 32, 6, 36}},
    {{12, 5, 10, 3, 15, 5}, {18, 6, 12, 9, 6, 2}, {15, 10, 10, 15, 3, 3}, {15, 10, 10, 15, 6, 6},
     {15, 10, 10, 15, 9, 9}, {15, 10, 10, 15, 12, 2}, {15, 10, 10, 15, 12, 12},
     {15, 10, 10, 15, 15, 15}, {18, 10, 10, 12, 15, 10}},
    {{4, 4, 6, 4, 14, 18}, {4, 4, 12, 20, 10, 6}, {4, 4, 16, 4, 14, 18}, {4, 8, 6, 12, 12, 18},
     {6, 12, 12, 12, 12, 18}, {4, 8, 18, 12, 12, 18}, {4, 24, 6, 28, 8, 18}, {8, 8, 6, 4, 14, 18},
     {6, 4, 12, 20, 16, 18}},
    {{6, 4, 3, 5, 10, 12}, {6, 4, 5, 3, 9, 15}, {6, 4, 5, 4, 12, 15}, {6, 4, 5, 5, 15, 15},
     {6, 9, 3, 3, 6, 9}, {6, 9, 4, 5, 7, 15}, {6, 9, 5, 4, 11, 12}, {12, 3, 5, 5, 10, 15},
     {12, 9, 3, 3, 6, 9}},
    {{30, 12, 3, 24, 12, 5}, {12, 6, 2, 9, 3, 4}, {12, 12, 4, 18, 6, 8}, {12, 18, 9, 18, 12, 9},
     {12, 18, 6, 27, 9, 12}},
    {{3, 6, 6, 6, 12}, {9, 18, 12, 12, 12}, {6, 12, 6, 6, 12}, {6, 12, 12, 12, 12},
     {9, 18, 6, 6, 12}},
    {{4, 12, 18, 2, 6, 12}, {3, 14, 21, 6, 9, 21}, {6, 6, 9, 12, 9, 9}, {6, 6, 9, 12, 9, 18},
     {6, 6, 9, 12, 9, 27}, {9, 6, 12, 9, 9, 21}, {11, 11, 15, 10, 6, 9}, {11, 11, 15, 10, 6, 18},
     {11, 11, 15, 10, 6, 27}},
    {{36, 20, 22, 6, 24}, {20, 12, 22, 8, 6}, {20, 24, 22, 16, 6}, {20, 36, 22, 24, 6},
     {24, 20, 22, 6, 16}},
    {{15, 5, 8, 10, 15}, {9, 3, 12, 6, 9}, {15, 3, 10, 10, 6}, {15, 6, 10, 10, 12},
     {18, 3, 12, 6, 9}},
    {{10, 3, 18, 20, 0}, {10, 4, 24, 20, 0}, {11, 3, 10, 12, 8}, {11, 3, 10, 24, 16},
     {5, 4, 24, 20, 0}, {5, 3, 18, 20, 0}, {11, 6, 20, 12, 8}, {15, 3, 18, 20, 0},
     {15, 4, 24, 20, 0}},
};

int Rows(int solid) {
  return solid == 1 || solid == 5 || solid == 6 || solid == 8 || solid == 9 ? 5 : 9;
}

StaticsParams CatalogueParams(int solid, int row) {
  return Rows(solid) == 5 ? StaticsParams{1, 1, row, 1, 1, solid, 1}
                          : StaticsParams{1, 1, 1, 1, row, solid, 1};
}

// A solid as a test of its points within its box.
struct Shape {
  std::array<double, 3> lo{0, 0, 0}, hi{};
  std::function<bool(double, double, double)> inside;
};

Shape CatalogueShape(int solid, const int* r) {
  const double a1 = r[0], a2 = r[1], a3 = r[2], a4 = r[3], a5 = r[4], a6 = r[5];
  auto box = [](double x, double y, double z, double x1, double y1, double z1) {
    return In(x, 0, x1) && In(y, 0, y1) && In(z, 0, z1);
  };
  std::function<bool(double, double, double)> inside;
  std::array<double, 3> lo{0, 0, 0}, hi{};
  switch (solid) {
    case 1:
      hi = {a1 + a2, a4 + a5, a3};
      inside = [=](double x, double y, double z) {
        if (box(x, y, z, a1 + a2, a4, a3)) return true;
        const double t = (y - a4) / a5;
        return In(t, 0, 1) && In(x, 0, a2 * (1 - t)) && In(z, 0, a3 * (1 - t));
      };
      break;
    case 2:
      hi = {a1, a2 + a3, a5 + a6};
      inside = [=](double x, double y, double z) {
        if (box(x, y, z, a1, a2 + a3, a6)) return true;
        return In(y, 0, a3) && x >= 0 && z >= a6 && x / a4 + (z - a6) / a5 <= 1;
      };
      break;
    case 3:
      hi = {a1 + a2, a4 + a5, a3 + a6};
      inside = [=](double x, double y, double z) {
        if (box(x, y, z, a1 + a2, a4 + a5, a3)) return true;
        const double t = (z - a3) / a6;
        return In(t, 0, 1) && In(x, 0, a2 * (1 - t)) && In(y, 0, a4 * (1 - t));
      };
      break;
    case 4:
      hi = {a4 + a5, a1 + a2, std::max(a3, a6)};
      inside = [=](double x, double y, double z) {
        if (In(x, 0, a4) && In(y, a1, a1 + a2) && In(z, 0, a3)) return true;
        return In(y, 0, a1) && x >= 0 && z >= 0 && x / (a4 + a5) + z / a6 <= 1;
      };
      break;
    case 5:
      lo = {0, 0, -a6};
      hi = {a1 + 6, a4, a3 + a2};
      inside = [=](double x, double y, double z) {
        if (In(x, 0, a1 + 6) && In(y, a4 - a5, a4) && In(z, -a6, 0)) return true;
        if (box(x, y, z, a1, a4, a3)) return true;
        return In(x, 0, a1) && y >= 0 && z >= a3 && y + z - a3 <= a2;
      };
      break;
    case 6:
      hi = {a5, a1 + a2, a3 + a4};
      inside = [=](double x, double y, double z) {
        if (In(x, 0, a5) && In(y, 0, a1) && z <= a3 + a4 && z >= (a3 + a4) * (1 - y / a1)) return true;
        return In(y, a1, a1 + a2) && x >= 0 && z >= 0 && x / a5 + z / a4 <= 1;
      };
      break;
    case 7:
      hi = {a1 + a4 + a5, a2 + a3, a6};
      inside = [=](double x, double y, double z) {
        if (box(x, y, z, a1 + a4, a2, a6)) return true;
        if (In(y, 0, a2) && x >= a1 + a4 && z >= 0 && (x - a1 - a4) / a5 + z / a6 <= 1) return true;
        return In(x, 0, a1) && y >= a2 && z >= 0 && (y - a2) / a3 + z / a6 <= 1;
      };
      break;
    case 8:
      hi = {a1 + a5, a2 + a4, a3};
      inside = [=](double x, double y, double z) {
        if (box(x, y, z, a5, a2 + a4, a3)) return true;
        if (In(x, a5, a5 + a1) && In(y, 0, a4) && In(z, 0, a3)) return true;
        const double t = (y - a4) / a2, u = (x - a5) / a1;
        if (In(t, 0, 1) && In(x, a5 + a1 * t, a5 + a1) && In(z, 0, a3 * (1 - t))) return true;
        return In(u, 0, 1) && In(y, a4 + a2 * u, a4 + a2) && In(z, 0, a3 * (1 - u));
      };
      break;
    case 9:
      hi = {a1, a2 + a5, a3 + a4};
      inside = [=](double x, double y, double z) {
        if (!box(x, y, z, a1, a2 + a5, a3 + a4)) return false;
        return !(z >= a4 && y >= a2 + a5 * (1 - x / a1));
      };
      break;
    default:
      hi = {a1, a4 + a5, a2 + a3};
      inside = [=](double x, double y, double z) {
        if (!box(x, y, z, a1, a4 + a5, a2 + a3)) return false;
        const double t = (a1 - x) / a1;
        return !(In(y, 0, a4 * (1 - t)) && z >= a2 + a3 * t);
      };
      break;
  }
  return {lo, hi, inside};
}

Solid CatalogueSolid(int solid, const int* r) {
  const Shape shape = CatalogueShape(solid, r);
  return VoxelSum(shape.lo, shape.hi, 400000, shape.inside);
}

// Whether a catalogue solid's picture draws the shape's shadow: under the
// picture's oblique view (x drawn 0.7 of its length down and to the left,
// from where the three axes start, at the scale its level and upright
// dimensions are drawn to) the points a ray through the shape
// meets are those the solid's drawn edges enclose (on a grid of two units,
// what a fill from outside the edges does not reach), the cells the edges
// pass through and their neighbours aside.
::testing::AssertionResult DrawsTheShadow(const std::string& page, const Shape& shape) {
  // The axes: three strokes from one point, right, up and down to the left.
  Vec2 origin{std::nan(""), 0};
  const std::vector<Stroke> all = ReadStrokes(page);
  for (const Stroke& e : all) {
    if (e.to.x - e.from.x < -5 && std::fabs(e.to.x - e.from.x - (e.to.y - e.from.y)) < 0.02) {
      bool right = false, up = false;
      for (const Stroke& o : all) {
        if (Length(o.from, e.from) > 1e-9) continue;
        right |= o.to.y == o.from.y && o.to.x - o.from.x > 5;
        up |= o.to.x == o.from.x && o.to.y - o.from.y > 5;
      }
      if (right && up) origin = e.from;
    }
  }
  const std::size_t from = page.find("\\Blue{\\mt");
  if (std::isnan(origin.x) || from == std::string::npos) {
    return ::testing::AssertionFailure() << "no axes or solid";
  }
  const std::vector<Stroke> edges = ReadStrokes(page.substr(from));
  double u0 = 1e9, v0 = 1e9, u1 = -1e9, v1 = -1e9;
  for (const Stroke& e : edges) {
    for (const Vec2& p : {e.from, e.to}) {
      u0 = std::min(u0, p.x), u1 = std::max(u1, p.x), v0 = std::min(v0, p.y),
      v1 = std::max(v1, p.y);
    }
  }
  constexpr double kCell = 2;
  u0 -= 2 * kCell, v0 -= 2 * kCell;
  const int nu = static_cast<int>((u1 - u0) / kCell) + 3,
            nv = static_cast<int>((v1 - v0) / kCell) + 3;
  std::vector<int> cell(static_cast<std::size_t>(nu * nv), 0);  // 1 an edge, 2 outside
  const auto at = [&](int i, int j) -> int& { return cell[static_cast<std::size_t>(j * nu + i)]; };
  for (const Stroke& e : edges) {
    const int steps = static_cast<int>(Length(e.from, e.to) * 8) + 1;
    for (int k = 0; k <= steps; ++k) {
      const double t = double(k) / steps;
      at(static_cast<int>((e.from.x + t * (e.to.x - e.from.x) - u0) / kCell),
         static_cast<int>((e.from.y + t * (e.to.y - e.from.y) - v0) / kCell)) = 1;
    }
  }
  std::vector<std::pair<int, int>> todo{{0, 0}};
  at(0, 0) = 2;
  while (!todo.empty()) {
    const auto [i, j] = todo.back();
    todo.pop_back();
    for (const auto& [di, dj] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
      const int a = i + di, b = j + dj;
      if (a >= 0 && b >= 0 && a < nu && b < nv && at(a, b) == 0) {
        at(a, b) = 2;
        todo.push_back({a, b});
      }
    }
  }
  // The scale: each printed number against the level or upright stroke
  // nearest to it (its dimension line), which must all agree.
  static const std::regex number(R"(\\put\(([-\d.]+),([-\d.]+)\)\{\\scriptsize (\d+)\})");
  std::vector<double> scales;
  for (std::sregex_iterator m(page.begin(), page.end(), number), end; m != end; ++m) {
    const Vec2 p{std::stod((*m)[1]), std::stod((*m)[2])};
    const Stroke* line = nullptr;
    for (const Stroke& e : all) {
      const Vec2 mid{(e.from.x + e.to.x) / 2, (e.from.y + e.to.y) / 2};
      if (Length(e.from, e.to) > 4 &&
          (!line ||
           Length(mid, p) <
               Length({(line->from.x + line->to.x) / 2, (line->from.y + line->to.y) / 2}, p))) {
        line = &e;
      }
    }
    if (line && (line->from.x == line->to.x || line->from.y == line->to.y)) {
      scales.push_back(Length(line->from, line->to) / std::stod((*m)[3]));
    }
  }
  if (scales.empty()) return ::testing::AssertionFailure() << "no scale";
  const double s = scales[0];
  for (double other : scales) {
    if (std::fabs(other - s) > 0.01 * s) {
      return ::testing::AssertionFailure() << "scales " << s << " and " << other;
    }
  }
  int wrong = 0, enclosed = 0;
  for (int i = 1; i + 1 < nu; ++i)
    for (int j = 1; j + 1 < nv; ++j) {
      bool byEdge = false;
      for (int a = i - 1; a <= i + 1; ++a)
        for (int b = j - 1; b <= j + 1; ++b) byEdge |= at(a, b) == 1;
      if (byEdge) continue;
      const double u = u0 + (i + 0.5) * kCell, v = v0 + (j + 0.5) * kCell;
      bool met = false;
      for (int k = 0; k <= 40 && !met; ++k) {
        const double x = shape.lo[0] + (shape.hi[0] - shape.lo[0]) * k / 40;
        met = shape.inside(x, (u - origin.x) / s + 0.7 * x, (v - origin.y) / s + 0.7 * x);
      }
      const bool in = at(i, j) == 0;
      enclosed += in;
      wrong += met != in;
    }
  if (wrong > 0 || enclosed == 0) {
    return ::testing::AssertionFailure() << wrong << " cells of " << enclosed << " enclosed differ";
  }
  return ::testing::AssertionSuccess();
}

// The extents a1..a6 of a catalogue solid as its page prints them: its
// dimension numbers in the order its picture labels them, some of them sums
// or differences of extents (solid 2's a1 - a4 and solid 5's a4 - a2 left
// out where zero, solid 3's a4 + a5, solid 10's a2 + a3 and its a5 left out
// where zero, solid 5's fixed 6 and its a2 twice). Empty when the numbers
// do not fit.
std::vector<double> PrintedExtents(int solid, const std::string& page) {
  static const std::regex number(R"(\\put\(([-\d.]+),([-\d.]+)\)\{\\scriptsize (\d+)\})");
  std::vector<double> n;
  for (std::sregex_iterator m(page.begin(), page.end(), number), end; m != end; ++m) {
    n.push_back(std::stod((*m)[3]));
  }
  const std::size_t count = n.size();
  const auto at = [&](std::size_t i) { return i < count ? n[i] : std::nan(""); };
  std::vector<double> a;
  switch (solid) {
    case 1:
      a = {at(4), at(3), at(0), at(1), at(2), 0};
      break;
    case 2:
      if (count == 6) a = {at(2) + at(3), at(1), at(0), at(2), at(5), at(4)};
      if (count == 5) a = {at(2), at(1), at(0), at(2), at(4), at(3)};
      break;
    case 3:
      a = {at(3), at(2), at(4), at(0) - at(1), at(1), at(5)};
      break;
    case 4:
      a = {at(0), at(1), at(4), at(2), at(3), at(5)};
      break;
    case 5: {
      const std::size_t k = count == 8 ? 1 : 0;  // a4 - a2 printed
      if ((count == 8 || count == 7) && at(2 + k) == 6 && at(6 + k) == at(0)) {
        a = {at(3 + k), at(0), at(5 + k), at(0) + (k ? at(1) : 0), at(1 + k), at(4 + k)};
      }
      break;
    }
    case 6:
      a = {at(2), at(3), at(1), at(0), at(4), 0};
      break;
    case 7:
      a = {at(4), at(0), at(1), at(3), at(2), at(5)};
      break;
    case 8:
      a = {at(2), at(1), at(4), at(0), at(3), 0};
      break;
    case 9:
      a = {at(2), at(0), at(4), at(3), at(1), 0};
      break;
    default:
      if (count == 5) a = {at(4), at(0), at(1) - at(0), at(2), at(3), 0};
      if (count == 4) a = {at(3), at(0), at(1) - at(0), at(2), 0, 0};
      break;
  }
  if (std::any_of(a.begin(), a.end(), [](double v) { return std::isnan(v); })) return {};
  return a;
}

TEST_F(SolidBodyTest, CatalogueWorkedRows) {
  struct Case {
    int solid, row;
    const char* ans;
  } cases[] = {
      {1, 1, " 8 & 20736.0&      19&      11&      11"},
      {2, 1, " 8 & 1125.0&       5&       7&       4"},
      {3, 1, " 8 & 960.0&   3.750&   8.250&   3.750"},
      {4, 1, " 8 & 600.0&   4.750&   3.500&   3.750"},
      {5, 1, " 8 & 6480.0&      16&  11.333&       2"},
      {7, 2, " 8 & 4630.5&   6.214&       9&       9"},
      {8, 1, " 8 & 29040.0&      27&      12&      10"},
      {9, 1, " 8 & 4500.0&       7&       9&       8"},
      {10, 1, " 8 & 3000.0&       4&      11&       9"},
  };
  StaticsHead(20, 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.solid * 10 + c.row);
    EXPECT_EQ(StaticsVariant(20, CatalogueParams(c.solid, c.row), 1, 8).ans, c.ans);
  }
  // Solid 2 leaves out a1 - a4 where they are equal; solid 10 leaves out a5 = 0.
  EXPECT_EQ(CountOf(StaticsVariant(20, CatalogueParams(2, 1), 1).main, "{\\scriptsize 9}"), 1);
  EXPECT_EQ(CountOf(StaticsVariant(20, CatalogueParams(2, 3), 1).main, "{\\scriptsize 0}"), 0);
  EXPECT_EQ(CountOf(StaticsVariant(20, CatalogueParams(10, 1), 1).main, "{\\scriptsize 0}"), 0);
  EXPECT_EQ(CountOf(StaticsVariant(20, CatalogueParams(10, 3), 1).main, "{\\scriptsize 8}"), 1);
  // Solid 9 now labels a1..a5 (15, 5, 8, 10, 15; a3 + a4 by its parts).
  const std::string nine = StaticsVariant(20, CatalogueParams(9, 1), 1).main;
  for (const char* label : {"{\\scriptsize 15}", "{\\scriptsize 5}", "{\\scriptsize 8}",
                            "{\\scriptsize 10}"}) {
    EXPECT_NE(nine.find(label), std::string::npos) << label;
  }
  EXPECT_EQ(CountOf(nine, "{\\scriptsize 15}"), 2);
}

// Every row of every solid: volume and centre by voxels of the extents its
// page prints.
TEST_F(SolidBodyTest, EveryCatalogueSolidMatchesItsVoxels) {
  StaticsHead(20, 1);
  for (int solid = 1; solid <= 10; ++solid) {
    for (int row = 1; row <= Rows(solid); ++row) {
      SCOPED_TRACE(solid * 10 + row);
      const StaticsWritten w = StaticsVariant(20, CatalogueParams(solid, row), 1);
      const std::vector<double> cells = Cells(w.ans);
      // The solid of the extents its page prints, which are the catalogue's.
      const std::vector<double> printed = PrintedExtents(solid, w.main);
      ASSERT_EQ(printed.size(), 6u);
      int extents[6];
      for (int k = 0; k < 6; ++k) {
        extents[k] = static_cast<int>(printed[k]);
        EXPECT_EQ(extents[k], kDims[solid][row - 1][k]) << "a" << k + 1;
      }
      ExpectSolid(cells, CatalogueSolid(solid, extents), 0.001);
      EXPECT_TRUE(DrawsTheShadow(w.main, CatalogueShape(solid, extents)));
      // A whole coordinate is printed whole, any other with three decimals.
      for (int k = 1; k <= 3; ++k) {
        if (cells[k] != std::nearbyint(cells[k])) {
          EXPECT_GT(std::fabs(cells[k] - std::nearbyint(cells[k])), 0.0009);
        }
      }
    }
  }
}

}  // namespace
