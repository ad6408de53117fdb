// Problem 25 as drawn: the plate's corners, the rods and their floor hinges
// and the speed's arrow are read from the oblique picture, the sides A, B, C,
// m and v from the printed numbers. The hinges' coordinates come from the
// picture scaled by the printed sides (the oblique x axis and the y axis have
// their own scales), the plate's spin from the three rods (each keeps its
// plate end's velocity across it), and every key cell is checked against it.
#include <algorithm>
#include <array>
#include <cmath>
#include <regex>
#include <string>
#include <vector>

#include "figures/free_place.h"
#include "figures/picture_ink.h"
#include "figures/support_grounds.h"
#include "shell/state.h"
#include "tests/problems/dynamics/dynamics_test_support.h"
#include "tests/problems/dynamics/dynamics_text_support.h"
#include "tests/problems/dynamics/rigid_body_support.h"

namespace {

class PlateOnRodsPageTest : public StateTest {};

struct P2d {
  double x, y;
};

std::vector<P2d> Numbers(const std::string& s) {
  static const std::regex num(R"(\{(-?[0-9.]+)\})");
  std::vector<P2d> out;
  std::vector<double> v;
  for (std::sregex_iterator it(s.begin(), s.end(), num), end; it != end; ++it)
    v.push_back(std::stod((*it)[1]));
  for (std::size_t i = 0; i + 1 < v.size(); i += 2) out.push_back({v[i], v[i + 1]});
  return out;
}

// The 3 x 3 system rows * x = rhs by elimination with pivoting.
std::array<double, 3> Solve(std::array<std::array<double, 4>, 3> m) {
  for (int k = 0; k < 3; ++k) {
    int best = k;
    for (int i = k + 1; i < 3; ++i)
      if (std::fabs(m[i][k]) > std::fabs(m[best][k])) best = i;
    std::swap(m[k], m[best]);
    for (int i = 0; i < 3; ++i) {
      if (i == k) continue;
      const double q = m[i][k] / m[k][k];
      for (int j = k; j < 4; ++j) m[i][j] -= q * m[k][j];
    }
  }
  return {m[0][3] / m[0][0], m[1][3] / m[1][1], m[2][3] / m[2][2]};
}

struct Reading {
  std::array<double, 7> want;  // omega x, y, z, J x, y, z, T
  std::string trouble;
};

// The picture's printed sides and plate: A and B by their dimension lines,
// C put last; the plate's corners 1..4 (1 closing the path again) and the
// floor line's height.
struct DrawnPlate {
  std::string pic;
  double a = 0, b = 0, c = 0;
  std::vector<P2d> corner;
  double fy = 0;
};

DrawnPlate ReadPlate(const std::string& main) {
  DrawnPlate d;
  const std::size_t begin = main.find("\\begin{picture}(100,140)"),
                    end = main.find("\\end{picture}");
  d.pic = main.substr(begin, end - begin);
  static const std::regex plain(R"(\\put\(([-0-9.]+),([-0-9.]+)\)\{\\scriptsize (-?[0-9]+)\})");
  std::vector<double> printed;
  for (std::sregex_iterator it(d.pic.begin(), d.pic.end(), plain), e; it != e; ++it)
    printed.push_back(std::stod((*it)[3]));
  d.a = printed[0], d.b = printed[1], d.c = printed.back();
  // The plate: the thick closed path 1, 2, 3, 4, 1 after "\spehh%".
  const std::size_t at = d.pic.find("\\spehh%\n") + 8;
  d.corner = Numbers(d.pic.substr(at, d.pic.find('\n', at) - at));
  // The floor line (the y axis) is the first stroke.
  d.fy = Numbers(d.pic.substr(d.pic.find("\\mt"), 40))[0].y;
  return d;
}

Reading ReadAndSolve(const std::string& main) {
  Reading r{};
  const DrawnPlate d = ReadPlate(main);
  const std::string& pic = d.pic;
  const double a = d.a, b = d.b, c = d.c, fy = d.fy;
  const std::vector<P2d>& corner = d.corner;
  const double ky = (corner[2].x - corner[1].x) / a, kx = (corner[1].x - corner[0].x) / b;
  const auto floorPoint = [&](P2d q) {
    const double x = -(q.y - fy) / kx;
    return Vec3{std::round(x), std::round((q.x - corner[1].x + kx * x) / ky), 0};
  };
  // Hinge places: supports' boxes and the rings of a shared ground.
  std::vector<P2d> hinges;
  static const std::regex box(
      R"(\\put\(([-0-9.]+),([-0-9.]+)\)\{(\\usebox\{\\(lean)?hing[lr]?\}|\\CR)\})");
  for (std::sregex_iterator it(pic.begin(), pic.end(), box), e; it != e; ++it) {
    const P2d h{std::stod((*it)[1]), std::stod((*it)[2])};
    bool joint = false;
    for (const P2d& k : corner) joint = joint || std::hypot(h.x - k.x, h.y - k.y + 1.3) < 0.1;
    if (!joint) hinges.push_back(h);
  }
  // The rods: strokes in blue from a corner's joint to near a hinge.
  const std::size_t blue = pic.find("\\Blue{\\mt");
  const std::vector<P2d> rodEnds = Numbers(pic.substr(blue, pic.find("}%", blue) - blue));
  const Vec3 corner3[4] = {{b, 0, c}, {0, 0, c}, {0, a, c}, {b, a, c}};
  // The speed of corner 2 along the arrow: z, y or, down the oblique axis, x.
  static const std::regex arrow(R"(\\vector\((-?[01]),(-?[01])\))");
  std::smatch m;
  std::regex_search(pic, m, arrow);
  const int dx = std::stoi(m[1]), dy = std::stoi(m[2]);
  const double v = NumberAfter(main, "$v=");
  const Vec3 v2 = dx == 0 ? Vec3{0, 0, dy * v} : dy == 0 ? Vec3{0, dx * v, 0} : Vec3{-dx * v, 0, 0};
  std::array<std::array<double, 4>, 3> rows{};
  for (int k = 0; k < 3; ++k) {
    const P2d top = rodEnds[2 * k], low = rodEnds[2 * k + 1];
    int ci = 0, hi = 0;
    for (int i = 0; i < 4; ++i)
      if (std::hypot(top.x - corner[i].x, top.y - corner[i].y) <
          std::hypot(top.x - corner[ci].x, top.y - corner[ci].y))
        ci = i;
    for (std::size_t i = 0; i < hinges.size(); ++i)
      if (std::hypot(low.x - hinges[i].x, low.y - hinges[i].y) <
          std::hypot(low.x - hinges[hi].x, low.y - hinges[hi].y))
        hi = i;
    if (std::hypot(low.x - hinges[hi].x, low.y - hinges[hi].y) > 3)
      r.trouble = "a rod ends off every hinge";
    const Vec3 p = corner3[ci], h = floorPoint(hinges[hi]);
    const Vec3 n{p[0] - h[0], p[1] - h[1], p[2] - h[2]};
    const Vec3 arm = Cross({p[0] - corner3[1][0], p[1] - corner3[1][1], p[2] - corner3[1][2]}, n);
    rows[k] = {arm[0], arm[1], arm[2], -(v2[0] * n[0] + v2[1] * n[1] + v2[2] * n[2])};
  }
  const std::array<double, 3> w = Solve(rows);
  const double mass = NumberAfter(main, "$m=");
  const Vec3 spin = Cross({w[0], w[1], w[2]}, {b / 2, a / 2, 0});
  const Vec3 vc{v2[0] + spin[0], v2[1] + spin[1], v2[2] + spin[2]};
  const double jx = mass * a * a / 12, jy = mass * b * b / 12;
  r.want = {w[0],
            w[1],
            w[2],
            jx,
            jy,
            jx + jy,
            0.5 * mass * (vc[0] * vc[0] + vc[1] * vc[1] + vc[2] * vc[2]) +
                0.5 * (jx * w[0] * w[0] + jy * w[1] * w[1] + (jx + jy) * w[2] * w[2])};
  return r;
}

// All three kinds over their hinge places and a spread of the digits.
TEST_F(PlateOnRodsPageTest, KeysAnswerTheDrawnPlateAndRods) {
  DynamicsHead(25);
  int failures = 0, n = 0;
  for (int kind = 1; kind <= 3; ++kind)
    for (int p2 = 1; p2 <= 3; ++p2)
      for (int p3 = 1; p3 <= 3; ++p3)
        for (int p4 = 1; p4 <= 3; ++p4)
          for (int p5 : {1, 3}) {
            if (failures >= 5) return;
            const VariantParams vp{kind, p2, p3, p4, p5, 1 + (7 * n) % 32, 1 + (11 * n) % 64};
            ++n;
            const DynWritten page = DynamicsVariant(25, vp);
            const Reading r = ReadAndSolve(page.main);
            const std::vector<double> key = AnswerCells(page.ans);
            bool ok = r.trouble.empty() && key.size() == 7;
            for (std::size_t i = 0; ok && i < 6; ++i) ok = std::fabs(key[i] - r.want[i]) <= 5.01e-3;
            ok = ok && std::fabs(key[6] - r.want[6]) <= 1e-6 * r.want[6];
            if (!ok) {
              ++failures;
              ADD_FAILURE() << "P " << kind << p2 << p3 << p4 << p5 << " " << vp.p6 << " " << vp.p7
                            << " " << r.trouble << "\nread " << r.want[0] << " " << r.want[1] << " "
                            << r.want[2] << " T " << r.want[6] << "\n"
                            << page.ans << "\n"
                            << page.main;
            }
          }
}

// The plate's height over the floor and C's dimension line against the
// scale of the sides along y: heights are drawn 1.3 times it (at one scale
// the plate's near edge would run along the y axis), so wherever the drawn
// C/A is more than 12 % off the printed one the page must say the picture is
// not to scale. Over every kind, hinge place and the heights the digits give.
TEST_F(PlateOnRodsPageTest, HeightOffScaleOnlyWhereThePageSaysSo) {
  DynamicsHead(25);
  int n = 0;
  for (int kind = 1; kind <= 3; ++kind)
    for (int p2 = 1; p2 <= 3; ++p2)
      for (int p4 = 1; p4 <= 3; ++p4)
        for (int p6 = 1; p6 <= 32; p6 += 5) {
          const VariantParams vp{kind, p2, 1 + n % 3, p4, 1 + n % 5, p6, 1 + (11 * n) % 64};
          ++n;
          const std::string main = DynamicsVariant(25, vp).main;
          const DrawnPlate d = ReadPlate(main);
          const double ky = (d.corner[2].x - d.corner[1].x) / d.a;
          // Corner 2 over its foot F on the floor line.
          const double drawn = (d.corner[1].y - d.fy) / (d.c * ky);
          // C's dimension: the vertical stroke just before its diagonal end.
          static const std::regex dim(
              R"(\\mt\{([-0-9.]+)\}\{([-0-9.]+)\}\\pp\{\1\}\{([-0-9.]+)\}\\mt\{[-0-9.]+\}\{[-0-9.]+\}\\pp\{[-0-9.]+\}\{[-0-9.]+\}\\spehh)");
          std::smatch m;
          ASSERT_TRUE(std::regex_search(d.pic, m, dim)) << d.pic;
          const double line = (std::stod(m[3]) - std::stod(m[2])) / (d.c * ky);
          EXPECT_NEAR(line, drawn, 0.02) << "P " << kind << p2 << " " << p4 << " " << p6;
          const bool offScale = std::fabs(drawn - 1) > 0.12;
          const std::size_t picture = main.find("\\end{picture}");
          EXPECT_EQ(main.find("Рисунок не в масштабе.", picture) != std::string::npos, offScale)
              << "P " << kind << p2 << " " << p4 << " " << p6 << " C/A drawn " << drawn
              << " times the printed";
        }
}

double PointToSegment(P2d p, P2d a, P2d b) {
  const double dx = b.x - a.x, dy = b.y - a.y, l2 = dx * dx + dy * dy;
  const double t = l2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / l2, 0.0, 1.0) : 0;
  return std::hypot(a.x + t * dx - p.x, a.y + t * dy - p.y);
}

double SegmentDistance(P2d a, P2d b, P2d c, P2d d) {
  const auto side = [](P2d o, P2d p, P2d q) { return (p.x - o.x) * (q.y - o.y) - (p.y - o.y) * (q.x - o.x); };
  if (side(a, b, c) * side(a, b, d) < 0 && side(c, d, a) * side(c, d, b) < 0) return 0;
  return std::min({PointToSegment(a, c, d), PointToSegment(b, c, d), PointToSegment(c, a, b),
                   PointToSegment(d, a, b)});
}

// A speed along the oblique x axis is the one slanted arrow, its tip at
// vertex 2, where the plate's edges and the z axis meet it; every other
// line of the picture (A's dimension line and its end strokes above all,
// which stand off edge 2-3 along that same axis) keeps a visible gap from
// its shaft and head: half of each line and 1.5 pt clear between. Over every
// hinge place and a spread of the digits.
TEST_F(PlateOnRodsPageTest, SlantedSpeedClearOfTheDimensionLines) {
  DynamicsHead(25);
  static const std::regex arrow(R"(\\put\(([-0-9.]+),([-0-9.]+)\)\{\\vector\(-1,-1\)\{([0-9.]+)\})");
  static const std::regex path(R"(\\mt\{([-0-9.]+)\}\{([-0-9.]+)\}((\\pp\{[-0-9.]+\}\{[-0-9.]+\})+))");
  int n = 0;
  for (int p2 = 1; p2 <= 3; ++p2)
    for (int p3 = 1; p3 <= 3; ++p3)
      for (int p4 = 1; p4 <= 3; ++p4)
        for (int p5 = 1; p5 <= 3; ++p5) {
          const VariantParams vp{3, p2, p3, p4, p5, 1 + (7 * n) % 32, 1 + (11 * n) % 64};
          ++n;
          const std::string pic = ReadPlate(DynamicsVariant(25, vp).main).pic;
          SCOPED_TRACE(::testing::Message() << "P 3 " << p2 << p3 << p4 << p5 << " " << vp.p6 << " " << vp.p7);
          std::smatch m;
          ASSERT_TRUE(std::regex_search(pic, m, arrow)) << pic;
          const double len = std::stod(m[3]);
          const P2d tail{std::stod(m[1]), std::stod(m[2])}, tip{tail.x - len, tail.y - len};
          int lines = 0;
          for (std::sregex_iterator it(pic.begin(), pic.end(), path), e; it != e; ++it) {
            std::vector<P2d> pts{{std::stod((*it)[1]), std::stod((*it)[2])}};
            for (const P2d& q : Numbers((*it)[3])) pts.push_back(q);
            for (std::size_t k = 0; k + 1 < pts.size(); ++k) {
              if (PointToSegment(tip, pts[k], pts[k + 1]) < 0.5) continue;
              ++lines;
              EXPECT_GE(SegmentDistance(tip, tail, pts[k], pts[k + 1]), 2.0)
                  << "(" << pts[k].x << "," << pts[k].y << ")-(" << pts[k + 1].x << ","
                  << pts[k + 1].y << ") by the arrow (" << tail.x << "," << tail.y << ")-(" << tip.x
                  << "," << tip.y << ")";
            }
          }
          EXPECT_GT(lines, 6);
        }
}

// A support's ink read from the picture: a support box by the library's own
// extent of it, held by the hinge at (hx, hy); a shared ground by its
// hatched line and its hinges' rings.
struct InkOnPage {
  PlaceBox box;
  bool held;
  double hx, hy;
};

std::vector<InkOnPage> SupportInksOnPage(const std::string& pic) {
  static const std::regex box(R"(\\put\(([-0-9.]+),([-0-9.]+)\)\{\\usebox\{\\([a-z]+)\}\})");
  static const std::regex hatch(R"(\\put\(([-0-9.]+),([-0-9.]+)\)\{\\strich[du]\{([0-9.]+)\}\})");
  // A ring outside the joints' colour is a shared ground's hinge.
  static const std::regex ring(R"((^|[^{])\\put\(([-0-9.]+),([-0-9.]+)\)\{\\CR\})");
  std::vector<InkOnPage> inks;
  for (std::sregex_iterator it(pic.begin(), pic.end(), box), e; it != e; ++it) {
    const auto name = std::find(std::begin(support_grounds::kGroundBoxes),
                                std::end(support_grounds::kGroundBoxes), (*it)[3].str());
    if (name == std::end(support_grounds::kGroundBoxes)) continue;
    const double hx = std::stod((*it)[1]), hy = std::stod((*it)[2]);
    const support_grounds::SupportInk ink = support_grounds::InkOf(
        hx, hy, static_cast<int>(name - std::begin(support_grounds::kGroundBoxes)));
    inks.push_back({{std::min(ink.body.x0, ink.ground.x0), std::min(ink.body.y0, ink.ground.y0),
                     std::max(ink.body.x1, ink.ground.x1), std::max(ink.body.y1, ink.ground.y1)},
                    true, hx, hy});
  }
  for (std::sregex_iterator it(pic.begin(), pic.end(), hatch), e; it != e; ++it) {
    const double x = std::stod((*it)[1]), y = std::stod((*it)[2]);
    inks.push_back({{x, y - 2, x + 2 * std::stod((*it)[3]), y}, false, 0, 0});
  }
  for (std::sregex_iterator it(pic.begin(), pic.end(), ring), e; it != e; ++it) {
    const double x = std::stod((*it)[2]), y = std::stod((*it)[3]);
    inks.push_back({{x - 1.5, y - 1.5, x + 1.5, y + 1.5}, true, x, y});
  }
  return inks;
}

// Every kind over every hinge place and a spread of the digits, after the
// parameters first seen at fault.
std::vector<VariantParams> EveryHingePlace(std::vector<VariantParams> sets) {
  for (int kind = 1; kind <= 3; ++kind)
    for (int p2 = 1; p2 <= 3; ++p2)
      for (int p3 = 1; p3 <= 3; ++p3)
        for (int p4 = 1; p4 <= 3; ++p4)
          for (int p5 = 1; p5 <= 3; ++p5)
            for (int p6 = 1; p6 <= 32; ++p6)
              sets.push_back(
                  {kind, p2, p3, p4, p5, p6, 1 + (11 * static_cast<int>(sets.size())) % 64});
  return sets;
}

std::string ParamsText(const VariantParams& vp) {
  return "P " + std::to_string(vp.p1) + std::to_string(vp.p2) + std::to_string(vp.p3) +
         std::to_string(vp.p4) + std::to_string(vp.p5) + " " + std::to_string(vp.p6) + " " +
         std::to_string(vp.p7);
}

// The floor line (the y axis) keeps a visible gap, 1.5 units, from every
// support's ink: its ring, triangle, ground and hatching. A hinge just
// behind the floor line stood its support's hatching on the axis.
TEST_F(PlateOnRodsPageTest, FloorLineClearOfTheSupports) {
  DynamicsHead(25);
  static const std::regex level(R"(\\mt\{([-0-9.]+)\}\{([-0-9.]+)\}\\pp\{([-0-9.]+)\}\{\2\})");
  int faults = 0;
  for (const VariantParams& vp : EveryHingePlace({{3, 1, 1, 3, 3, 9, 35}})) {
    DrawRejected = false;
    const DrawnPlate d = ReadPlate(DynamicsVariant(25, vp).main);
    if (DrawRejected) continue;
    const std::vector<InkOnPage> inks = SupportInksOnPage(d.pic);
    for (std::sregex_iterator it(d.pic.begin(), d.pic.end(), level), e; it != e; ++it) {
      if (std::fabs(std::stod((*it)[2]) - d.fy) > 0.01) continue;
      const double x1 = std::stod((*it)[1]), x2 = std::stod((*it)[3]);
      if (std::fabs(x2 - x1) < 3) continue;  // a tick's mark on the oblique axis
      for (const InkOnPage& ink : inks) {
        const PlaceBox& b = ink.box;
        const double gap = SegmentBoxDistance(x1, d.fy, x2, d.fy, b);
        if (gap < 1.5 && ++faults <= 5)
          ADD_FAILURE() << ParamsText(vp) << ": the floor line " << gap << " from a support at "
                        << b.x0 << ".." << b.x1 << ", " << b.y0 << ".." << b.y1;
      }
    }
  }
  EXPECT_EQ(faults, 0);
}

// The dashed lines (the plate's corners dropped to the floor, the hinges'
// coordinates along the axes) keep the same gap from every support's ink
// but their own hinge's, which they leave: through a triangle or its
// hatching a line reads as part of the support. A hinge's line to the y
// axis ran through the support of a hinge standing on the axis, and a
// corner's line down through a support's hatching.
TEST_F(PlateOnRodsPageTest, DashedLinesClearOfTheSupports) {
  DynamicsHead(25);
  static const std::regex dashes(
      R"(\\multiput\(([-0-9.]+),([-0-9.]+)\)\(([-0-9.]+),([-0-9.]+)\)\{([0-9]+)\}\{\\mt\{0\}\{0\}\\pp\{([-0-9.]+)\}\{([-0-9.]+)\}\})");
  int faults = 0, seen = 0;
  for (const VariantParams& vp : EveryHingePlace({{2, 1, 2, 2, 3, 30, 8}, {2, 3, 2, 2, 3, 2, 59}})) {
    DrawRejected = false;
    const DrawnPlate d = ReadPlate(DynamicsVariant(25, vp).main);
    if (DrawRejected) continue;
    const std::vector<InkOnPage> inks = SupportInksOnPage(d.pic);
    for (std::sregex_iterator it(d.pic.begin(), d.pic.end(), dashes), e; it != e; ++it) {
      const double x0 = std::stod((*it)[1]), y0 = std::stod((*it)[2]);
      const double sx = std::stod((*it)[3]), sy = std::stod((*it)[4]);
      const double dx = std::stod((*it)[6]), dy = std::stod((*it)[7]);
      const int n = std::stoi((*it)[5]);
      for (const InkOnPage& ink : inks) {
        if (ink.held && std::hypot(ink.hx - x0, ink.hy - y0) < 0.05) continue;
        for (int k = 0; k < n; ++k) {
          const double x = x0 + k * sx, y = y0 + k * sy;
          ++seen;
          const double gap = SegmentBoxDistance(x, y, x + dx, y + dy, ink.box);
          if (gap < 1.5 && ++faults <= 5)
            ADD_FAILURE() << ParamsText(vp) << ": a dash at (" << x << "," << y << ") " << gap
                          << " from a support at " << ink.box.x0 << ".." << ink.box.x1 << ", "
                          << ink.box.y0 << ".." << ink.box.y1 << "\n"
                          << d.pic;
        }
      }
    }
  }
  EXPECT_EQ(faults, 0);
  EXPECT_GT(seen, 0);
}

// The numbers of the oblique x axis's ticks keep a letter's clearance from
// every line: each read where it is written, against the picture's ink
// without it. Near F the z axis, the y axis and the plate's front edge hem
// such a tick in; its -1 stood just under the front edge.
TEST_F(PlateOnRodsPageTest, ObliqueTickNumbersClearOfEveryLine) {
  DynamicsHead(25);
  static const std::regex number(R"(\\put\(([-0-9.]+),([-0-9.]+)\)\{(\\scriptsize -?[0-9]+)\})");
  // A tick's mark: a stroke 2 long, level on the oblique axis, upright on y.
  static const std::regex mark(
      R"(\\mt\{([-0-9.]+)\}\{([-0-9.]+)\}\\pp\{([-0-9.]+)\}\{([-0-9.]+)\})");
  int faults = 0, seen = 0;
  for (const VariantParams& vp : EveryHingePlace({{2, 2, 1, 1, 1, 12, 29}})) {
    DrawRejected = false;
    const std::string main = DynamicsVariant(25, vp).main;
    if (DrawRejected) continue;
    const std::size_t begin = main.find("\\begin{picture}(100,140)");
    const std::size_t end = main.find("\\end{picture}", begin);
    const std::string pic = main.substr(begin, end - begin);
    struct Mark {
      double x, y;
      bool oblique;
    };
    std::vector<Mark> marks;
    for (std::sregex_iterator it(pic.begin(), pic.end(), mark), e; it != e; ++it) {
      const double x1 = std::stod((*it)[1]), y1 = std::stod((*it)[2]);
      const double x2 = std::stod((*it)[3]), y2 = std::stod((*it)[4]);
      // A dash of a dashed line is drawn from its \multiput's point.
      if (x1 == 0 && y1 == 0) continue;
      if (std::fabs(std::hypot(x2 - x1, y2 - y1) - 2) > 0.01) continue;
      if (y1 == y2 || x1 == x2) marks.push_back({(x1 + x2) / 2, (y1 + y2) / 2, y1 == y2});
    }
    for (std::sregex_iterator it(pic.begin(), pic.end(), number), e; it != e; ++it) {
      const double x = std::stod((*it)[1]), y = std::stod((*it)[2]);
      const TextShape shape = ShapeOfPutText((*it)[3].str());
      const PlaceBox b = shape.Moved(x, y).Bounds();
      const auto by = [&](const Mark& k) { return PlaceAnchor{k.x, k.y, k.x, k.y}.Distance(b); };
      const auto own = std::min_element(
          marks.begin(), marks.end(), [&](const Mark& l, const Mark& r) { return by(l) < by(r); });
      if (own == marks.end() || !own->oblique || by(*own) > 10) continue;  // A, B, C, the y axis's
      std::string rest = main;
      rest.erase(begin + it->position(0), it->length(0));
      FreePlaceFinder ink;
      ReadPictureInk(rest, begin, end - it->length(0), ink);
      ++seen;
      if (ink.CostParts(shape, x, y).Grazed() && ++faults <= 5)
        ADD_FAILURE() << ParamsText(vp) << ": " << it->str(0) << " by a line\n" << pic;
    }
  }
  EXPECT_EQ(faults, 0);
  EXPECT_GT(seen, 0);
}

}  // namespace
