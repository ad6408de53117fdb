// Problem 35 of the "Кинематика" tab, the plate on a cylindrical hinge: the
// worked values, the repairs of a box at rest, and every parameter set
// against the rod and the hinge, with A placed from the data and the figure.
#include "problems/kinematics/hinged_plate_box.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <regex>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "figures/free_place.h"
#include "figures/picture_ink.h"
#include "shell/numeric.h"
#include "shell/state.h"
#include "tests/problems/dynamics/dynamics_text_support.h"
#include "tests/problems/kinematics/kinematics_test_support.h"
#include "tests/problems/page_reading.h"
#include "tests/problems/problem_set_support.h"
#include "tests/problems/statics/figure_reader.h"
#include "tests/shell/temp_dir.h"

namespace {

class HingedPlateTest : public StateTest {};

struct P3d {
  double x = 0, y = 0, z = 0;
};
P3d operator-(P3d a, P3d b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
P3d operator+(P3d a, P3d b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
P3d operator*(double k, P3d a) { return {k * a.x, k * a.y, k * a.z}; }
double DotP(P3d a, P3d b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
P3d CrossP(P3d a, P3d b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
double NormP(P3d a) { return std::sqrt(DotP(a, a)); }

// The plate as drawn: the hinge's point B and direction, and the corner A.
struct Plate {
  P3d b, hinge, a;
};

Plate PlateOf(const HingedPlateSetup& s) {
  const double cosA = s.k / 5.0, sinA = std::sqrt(1 - cosA * cosA);
  const double a = s.a, b = s.b, c = s.c, e = s.e;
  Plate p;
  if (s.scheme <= 2) {
    // Hinged on the top edge y = a, hanging outwards; A at the front corner
    // (x = b) in position 2, at the back one in position 1.
    const double x = s.position == 1 ? 0 : b;
    p.b = {x, a, e};
    p.hinge = {1, 0, 0};
    p.a = {x, a + c * sinA, e - c * cosA};
  } else if (s.scheme <= 4) {
    // Hinged on the top diagonal, leaning over the corner (b, a).
    p.b = s.position == 1 ? P3d{0, a, e} : P3d{b, 0, e};
    p.hinge = {b, -a, 0};
    const P3d n = (1 / std::hypot(a, b)) * P3d{a, b, 0};
    p.a = p.b + c * (sinA * n + cosA * P3d{0, 0, 1});
  } else {
    // Hinged on the vertical edge at (b, a), turned out of the front face.
    p.b = {b, a, e};
    p.hinge = {0, 0, 1};
    p.a = {b - c * cosA, a + c * sinA, e};
  }
  return p;
}

// The rod O-A keeps its length, and A moves with the box plus a turn about
// the hinge: the part left after the box's motion is across the hinge and
// across the arm A-B.
void ExpectRodAndHinge(const HingedPlateSetup& s, bool& ok) {
  const Plate p = PlateOf(s);
  const P3d o{1.0 * s.ox, 1.0 * s.d, 0}, v{1.0 * s.v[0], 1.0 * s.v[1], 1.0 * s.v[2]};
  const P3d axis = s.scheme % 2 == 1 ? P3d{0, 0, 1} : P3d{0, 1, 0};
  const P3d carried = CrossP(s.w * axis, p.a);
  const P3d relative = v - carried;
  const double scale = (NormP(v) + NormP(carried)) * (NormP(p.a - o) + NormP(p.a - p.b) + 1);
  ok = s.w != 0 && std::abs(DotP(v, p.a - o)) <= 1e-9 * scale &&
       std::abs(DotP(relative, p.hinge)) <= 1e-9 * scale * NormP(p.hinge) &&
       std::abs(DotP(relative, p.a - p.b)) <= 1e-9 * scale;
}

TEST_F(HingedPlateTest, CommonFactorsGo) {
  int v[4] = {10, -20, 30, 40};
  NormalizeIntVector(std::span<int>(v));
  EXPECT_EQ(v[0], 1);  // ω
  EXPECT_EQ(v[1], -2);
  EXPECT_EQ(v[2], 3);
  EXPECT_EQ(v[3], 4);
}

// Scheme 1 with r3 = r4 = r5 = 0 (P5 = 64): O on the y axis.
TEST_F(HingedPlateTest, SchemeOneWithOxZero) {
  KinHead(35);
  const KinWritten w = KinVariant(35, {1, 1, 1, 64, 64, 64, 2});
  EXPECT_TRUE(std::regex_search(w.main, std::regex(R"(\\put\([0-9.]+,0\)\{\\usebox\{\\hing\}\})")))
      << w.main;
  EXPECT_NE(w.main.find("$O(0,"), std::string::npos);
  // The box is drawn from the data, not taken from a fixed savebox.
  EXPECT_EQ(w.main.find("trehm"), std::string::npos);
}

// The data give cos α and AB: every scheme and position marks α once and
// names A and B once in its figure.
TEST_F(HingedPlateTest, FigureMarksAlphaAndNamesAB) {
  KinHead(35);
  for (int scheme = 1; scheme <= 6; ++scheme) {
    for (int position = 1; position <= 2; ++position) {
      SCOPED_TRACE(::testing::Message() << "scheme " << scheme << " position " << position);
      const std::string main = KinVariant(35, {scheme, 1, 1, 21, 37, 45, position}).main;
      const std::string picture = main.substr(0, main.find("\\end{picture}"));
      EXPECT_NE(main.find("$\\cos\\alpha="), std::string::npos);
      for (const char* label : {"{$\\alpha$}}", "{$A$}}", "{$B$}}"}) {
        EXPECT_EQ(CountOf(picture, label), 1) << label;
      }
    }
  }
}

// No letter stands right over another, where the two read as one column
// of names: B and α did so in position 1 of schemes 3 and 4, and in
// position 2 over the end of e's dimension line.
TEST_F(HingedPlateTest, LettersAreNotStacked) {
  KinHead(35);
  for (int scheme = 1; scheme <= 6; ++scheme) {
    for (int position = 1; position <= 2; ++position) {
      SCOPED_TRACE(::testing::Message() << "scheme " << scheme << " position " << position);
      const std::vector<PictureLabel> labels =
          PictureLabels(KinVariant(35, {scheme, 1, 1, 21, 37, 45, position}).main);
      auto box = [](const PictureLabel& l) {
        return ShapeOfPutText("\\scriptsize " + l.text).Moved(l.x, l.y).Bounds();
      };
      for (std::size_t i = 0; i < labels.size(); ++i) {
        for (std::size_t j = i + 1; j < labels.size(); ++j) {
          const PlaceBox a = box(labels[i]), b = box(labels[j]);
          if (a.x1 <= b.x0 || b.x1 <= a.x0) continue;  // side by side
          EXPECT_GE(std::max(a.y0 - b.y1, b.y0 - a.y1), 3)
              << labels[i].text << " and " << labels[j].text;
        }
      }
    }
  }
}

// A box at rest would contradict the given velocity of A: schemes 1 and 2
// retry with a or e one larger, 5 and 6 with d one larger.
TEST_F(HingedPlateTest, RepairsOfABoxAtRest) {
  struct Case {
    int p1, p3, p4, p5, p6;
    int a, d, e;
  };
  const Case cases[] = {
      // k = 4, e = 8, d - a = 6: P = 4·6 - 3·8 = 0; a = 3 keeps d = 8.
      {1, 2, 6, 3, 7, 3, 8, 8},
      {2, 2, 6, 3, 7, 2, 8, 9},
      // k = 3: 4(b - Ox) = 4·3 = 12 = 3(d - a); d = 8 moves W by -15.
      {5, 1, 8, 4, 5, 3, 8, 3},
      {6, 2, 4, 4, 4, 2, 6, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "scheme " << c.p1);
    const HingedPlateSetup s = MakeHingedPlateSetup(c.p1, c.p3, c.p4, c.p5, c.p6, 2);
    EXPECT_EQ(s.a, c.a);
    EXPECT_EQ(s.d, c.d);
    EXPECT_EQ(s.e, c.e);
    bool ok = false;
    ExpectRodAndHinge(s, ok);
    EXPECT_TRUE(ok);
  }
}

// Every parameter set: W is not 0, and the velocity of A keeps the rod's
// length and differs from the box's motion by a turn about the hinge.
TEST_F(HingedPlateTest, EverySetMovesAlongTheRodAndTheHinge) {
  long sets = 0;
  for (int p1 = 1; p1 <= 6; ++p1) {
    for (int p3 = 1; p3 <= 2; ++p3) {
      for (int p7 = 1; p7 <= 2; ++p7) {
        for (int p4 = 1; p4 <= 64; ++p4) {
          for (int p5 = 1; p5 <= 64; ++p5) {
            for (int p6 = 1; p6 <= 64; ++p6) {
              const HingedPlateSetup s = MakeHingedPlateSetup(p1, p3, p4, p5, p6, p7);
              bool ok = false;
              ExpectRodAndHinge(s, ok);
              if (!ok) {
                ADD_FAILURE() << "P " << p1 << " " << p3 << " " << p4 << " " << p5 << " " << p6
                              << " " << p7;
                return;
              }
              ++sets;
            }
          }
        }
      }
    }
  }
  EXPECT_EQ(sets, 24L * 64 * 64 * 64);
}

// The figure's numbers read back: the points of the first path after the
// box's line width (the box's visible edges 1-2-3-4-1-5-8-4, in the box
// kit's numbering), B at the hinge's first ring, A at its joint, O at its
// support.
struct DrawnPlate {
  std::vector<std::pair<double, double>> box;
  double bx = 0, by = 0, ax = 0, ay = 0, ox = 0, oy = 0;
};

DrawnPlate ReadPlate(const std::string& main) {
  DrawnPlate d;
  const std::size_t from = main.find("linewidth0.6pt}");
  const std::string path = main.substr(from, main.find("\\mt", main.find("\\mt", from) + 1) - from);
  static const std::regex point(R"(\\(?:mt|pp)\{([-0-9.]+)\}\{([-0-9.]+)\})");
  for (std::sregex_iterator m(path.begin(), path.end(), point), end; m != end; ++m) {
    d.box.emplace_back(std::stod((*m)[1]), std::stod((*m)[2]));
  }
  static const std::regex ring(R"(\\put\(([-0-9.]+),([-0-9.]+)\)\{\\circle\{ ?4\}\})");
  static const std::regex joint(R"(\\BrickRed\{\\put\(([-0-9.]+),([-0-9.]+)\)\{\\CR\}\})");
  // O's support: under it, or on a wall at its right where it would stand
  // on the axis of rotation.
  static const std::regex support(R"(\\put\(([-0-9.]+),([-0-9.]+)\)\{\\usebox\{\\(?:right)?hing\}\})");
  std::smatch m;
  if (std::regex_search(main, m, ring)) d.bx = std::stod(m[1]), d.by = std::stod(m[2]);
  if (std::regex_search(main, m, joint)) d.ax = std::stod(m[1]), d.ay = std::stod(m[2]);
  if (std::regex_search(main, m, support)) d.ox = std::stod(m[1]), d.oy = std::stod(m[2]);
  return d;
}

// The α mark's points: the path of at least nine points, all 4 to 26 from
// B (clear of its ring), as written.
std::vector<std::pair<double, double>> ReadAlphaMark(const std::string& main, double bx, double by) {
  static const std::regex path(R"(\\mt\{([-0-9.]+)\}\{([-0-9.]+)\}((?:\\pp\{[-0-9.]+\}\{[-0-9.]+\})+))");
  static const std::regex step(R"(\\pp\{([-0-9.]+)\}\{([-0-9.]+)\})");
  for (std::sregex_iterator m(main.begin(), main.end(), path), end; m != end; ++m) {
    std::vector<std::pair<double, double>> points{{std::stod((*m)[1]), std::stod((*m)[2])}};
    const std::string steps = (*m)[3];
    for (std::sregex_iterator k(steps.begin(), steps.end(), step); k != end; ++k) {
      points.emplace_back(std::stod((*k)[1]), std::stod((*k)[2]));
    }
    const bool near = std::all_of(points.begin(), points.end(), [&](const auto& p) {
      const double r = std::hypot(p.first - bx, p.second - by);
      return r > 4 && r < 26;
    });
    if (points.size() >= 9 && near) return points;
  }
  return {};
}

// The α mark against the printed cos α: it runs from the face's drawn
// direction from B (down, up, or back along the box's top edge at 45°) to
// the drawn plate edge BA, and every point of it is the view of one circle
// about B turned from the face by 0..α: with U and E its first and last
// points off B, W = (E - U cos α) / sin α, a point is U cos t + W sin t
// with t in [0, α]. In the front plane (schemes 1 and 2) U and W are
// square and equal, so the arc's angle is α itself; a circle's arc between
// the ends of a receding plane's mark (drawn 31° for 53°) fails it.
void ExpectAlphaMarkAsPrinted(const std::string& main, int scheme, const DrawnPlate& d) {
  const double cosA = NumberAfter(main, "\\cos\\alpha=");
  const double sinA = std::sqrt(1 - cosA * cosA), alpha = std::acos(cosA);
  const std::vector<std::pair<double, double>> arc = ReadAlphaMark(main, d.bx, d.by);
  ASSERT_GE(arc.size(), 9u);

  const double ux = arc.front().first - d.bx, uy = arc.front().second - d.by;
  const double ex = arc.back().first - d.bx, ey = arc.back().second - d.by;
  const double fx = scheme <= 4 ? 0 : 1, fy = scheme <= 2 ? -1 : 1;
  EXPECT_NEAR(ux * fy - uy * fx, 0, 0.05 * std::hypot(ux, uy));
  EXPECT_GT(ux * fx + uy * fy, 0);
  const double ax = d.ax - d.bx, ay = d.ay - d.by;
  EXPECT_NEAR((ex * ay - ey * ax) / std::hypot(ax, ay), 0, 0.05 * std::hypot(ex, ey));
  EXPECT_GT(ex * ax + ey * ay, 0);
  const double wx = (ex - cosA * ux) / sinA, wy = (ey - cosA * uy) / sinA;
  const double det = ux * wy - uy * wx;
  for (const auto& [x, y] : arc) {
    const double c = ((x - d.bx) * wy - (y - d.by) * wx) / det, n = (ux * (y - d.by) - uy * (x - d.bx)) / det;
    EXPECT_NEAR(std::hypot(c, n), 1, 0.03) << x << " " << y;
    const double t = std::atan2(n, c);
    EXPECT_TRUE(t > -0.03 && t < alpha + 0.03) << t;
  }
  if (scheme <= 2) {
    EXPECT_NEAR(std::hypot(wx, wy), std::hypot(ux, uy), 0.03 * std::hypot(ux, uy));
    EXPECT_NEAR(ux * wx + uy * wy, 0, 0.03 * (ux * ux + uy * uy));
  }
}

// The page read whole: the view's scale from each printed size against the
// dimension it labels (a number stands by a line across the picture for a,
// along the 45-degree line for the depth, upright for e); the box's corners
// lifted into space with its back left edge on the z axis; B and the
// hinge's other end at the corners its rings mark; the face α is measured
// from by the mark's first point and the side A leans to by the drawn A,
// both lifted into the plane across the hinge; O and the axis of rotation
// as printed, the axis held to the dashed one drawn. A's velocity: the
// box's turn plus a turn about the hinge, its size set by the rod OA
// keeping its length. The printed AB and cos α place A; the drawn A must
// agree to 3° and 12 %.
int ExpectKeyOfThePlateAsDrawn(const std::string& box, const std::vector<std::string>& row) {
  const std::string picture = box.substr(0, box.find("\\end{picture}"));
  DrawnPlate d = ReadPlate(picture);
  if (d.box.size() != 8u) {
    ADD_FAILURE() << "no box read\n" << box;
    return 0;
  }
  std::smatch m;
  static const std::regex axes(R"(\\Blue\{\\mt\{([-0-9.]+)\}\{([-0-9.]+)\})");
  if (!std::regex_search(picture, m, axes)) {
    ADD_FAILURE() << "no axes\n" << box;
    return 0;
  }
  const double originX = std::stod(m[1]), originY = std::stod(m[2]);

  // Each printed size by the longest-lasting stroke nearest its number.
  const std::vector<statics_test::Stroke> strokes = statics_test::ReadStrokes(picture);
  static const std::regex number(R"(\\put\(([-0-9.]+),([-0-9.]+)\)\{\\scriptsize (\d+)\})");
  double sizeY = 0, sizeX = 0, sizeZ = 0, runY = 0, runX = 0, runZ = 0;
  for (std::sregex_iterator i(picture.begin(), picture.end(), number), end; i != end; ++i) {
    const double cx = std::stod((*i)[1]) + 2, cy = std::stod((*i)[2]) + 2.5;
    const double value = std::stod((*i)[3]);
    const statics_test::Stroke* nearest = nullptr;
    double best = 1e9;
    for (const statics_test::Stroke& s : strokes) {
      const double dx = s.to.x - s.from.x, dy = s.to.y - s.from.y, len = std::hypot(dx, dy);
      if (len < 9) continue;
      const double t =
          std::clamp(((cx - s.from.x) * dx + (cy - s.from.y) * dy) / (len * len), 0.0, 1.0);
      const double gap = std::hypot(s.from.x + t * dx - cx, s.from.y + t * dy - cy);
      if (gap < best) best = gap, nearest = &s;
    }
    if (nearest == nullptr) continue;
    const double dx = std::fabs(nearest->to.x - nearest->from.x),
                 dy = std::fabs(nearest->to.y - nearest->from.y);
    if (dy < 0.01 * dx) {
      sizeY = value, runY = dx;
    } else if (dx < 0.01 * dy) {
      sizeZ = value, runZ = dy;
    } else if (std::fabs(dx - dy) < 0.01 * dx) {
      sizeX = value, runX = dx;
    } else {
      ADD_FAILURE() << value << " labels no dimension\n" << box;
    }
  }
  if (sizeY == 0 || sizeX == 0 || sizeZ == 0) {
    ADD_FAILURE() << "sizes " << sizeY << " " << sizeX << " " << sizeZ << "\n" << box;
    return 0;
  }
  const double s = runY / sizeY, q = runX / sizeX;
  EXPECT_NEAR(runZ / sizeZ, s, 0.02 * s) << "e drawn off the width's scale\n" << box;
  auto draw = [&](P3d p) {
    return std::pair{originX + s * p.y - q * p.x, originY + s * p.z - q * p.x};
  };
  auto near = [](std::pair<double, double> a, double x, double y) {
    return std::hypot(a.first - x, a.second - y) < 0.3;
  };

  // The box: its back top left corner over the origin, its height as drawn.
  const auto& [backX, backY] = d.box[1];
  EXPECT_NEAR(backX, originX, 0.3) << box;
  // Its top at the printed e, its bottom (not printed) as drawn.
  EXPECT_NEAR((backY - originY) / s, sizeZ, 0.02 * sizeZ) << box;
  const double top = sizeZ, bottom = top - (d.box[0].second - d.box[5].second) / s;
  std::vector<P3d> corners;
  for (double x : {0.0, sizeX}) {
    for (double y : {0.0, sizeY}) {
      for (double z : {bottom, top}) corners.push_back({x, y, z});
    }
  }
  auto cornerAt = [&](double x, double y) {
    for (const P3d& c : corners) {
      if (near(draw(c), x, y)) return std::optional<P3d>(c);
    }
    return std::optional<P3d>();
  };
  for (const auto& [x, y] : d.box) EXPECT_TRUE(cornerAt(x, y)) << x << " " << y << "\n" << box;
  // The hinge's rings, B the one its letter stands nearer.
  static const std::regex ring(R"(\\put\(([-0-9.]+),([-0-9.]+)\)\{\\circle\{ ?4\}\})");
  static const std::regex letterB(
      R"(\\put\(([-0-9.]+),([-0-9.]+)\)\{\\scriptsize \\Brown\{\$B\$\}\})");
  std::vector<std::pair<double, double>> rings;
  for (std::sregex_iterator i(picture.begin(), picture.end(), ring), end; i != end; ++i) {
    rings.emplace_back(std::stod((*i)[1]), std::stod((*i)[2]));
  }
  if (rings.size() != 2u || !std::regex_search(picture, m, letterB)) {
    ADD_FAILURE() << "no hinge or no B\n" << box;
    return 0;
  }
  const double lx = std::stod(m[1]) + 2, ly = std::stod(m[2]) + 2.5;
  if (std::hypot(rings[1].first - lx, rings[1].second - ly) <
      std::hypot(rings[0].first - lx, rings[0].second - ly)) {
    std::swap(rings[0], rings[1]);
  }
  d.bx = rings[0].first, d.by = rings[0].second;
  const std::optional<P3d> b0 = cornerAt(d.bx, d.by),
                           h0 = cornerAt(rings[1].first, rings[1].second);
  if (!b0 || !h0) {
    ADD_FAILURE() << "the hinge's rings stand on no corners\n" << box;
    return 0;
  }
  const P3d b = *b0, hinge = *h0 - b;

  // A picture point lifted onto the plane through B across the hinge.
  auto lift = [&](double x, double y) {
    const double px = x - d.bx, py = y - d.by;
    // s·dy - q·dx = px, s·dz - q·dx = py, hinge·(dx, dy, dz) = 0.
    const double dx = -(hinge.y * px + hinge.z * py) / (s * hinge.x + q * (hinge.y + hinge.z));
    return P3d{dx, (px + q * dx) / s, (py + q * dx) / s};
  };
  const std::vector<std::pair<double, double>> mark = ReadAlphaMark(picture, d.bx, d.by);
  if (mark.empty()) {
    ADD_FAILURE() << "no α mark\n" << box;
    return 0;
  }
  // The mark starts along an edge of the box or upright: that axis.
  const P3d face0 = lift(mark.front().first, mark.front().second);
  P3d face;
  for (const P3d& e : {P3d{1, 0, 0}, P3d{0, 1, 0}, P3d{0, 0, 1}}) {
    const double along = DotP(face0, e) / NormP(face0);
    if (std::fabs(along) > std::cos(2 * std::numbers::pi / 180)) face = (along > 0 ? 1 : -1) * e;
  }
  if (NormP(face) == 0) {
    ADD_FAILURE() << "α measured from no edge\n" << box;
    return 0;
  }
  const P3d drawnArm = lift(d.ax, d.ay);
  P3d side = CrossP(hinge, face);
  side = ((DotP(side, drawnArm) > 0 ? 1 : -1) / NormP(side)) * side;

  std::smatch data;
  static const std::regex printed(
      R"(\\omega_\{([yz])\}=(-?[0-9.]+)\$~рад/с, \$AB=([0-9.]+)\$, \$\\cos\\alpha=([0-9.]+)\$[^$]*\$O\((-?[0-9.]+),(-?[0-9.]+),0\)\$)");
  if (!std::regex_search(box, data, printed)) {
    ADD_FAILURE() << "no data\n" << box;
    return 0;
  }
  const double omega = std::stod(data[2]), ab = std::stod(data[3]), cosA = std::stod(data[4]);
  const double sinA = std::sqrt(1 - cosA * cosA);
  const P3d o{std::stod(data[5]), std::stod(data[6]), 0};
  const P3d axis = data[1] == "z" ? P3d{0, 0, 1} : P3d{0, 1, 0};
  const P3d a = b + ab * (cosA * face + sinA * side);

  // The drawing against those numbers; the dashed axis of rotation.
  EXPECT_NEAR(NormP(drawnArm), ab, 0.12 * ab) << box;
  EXPECT_NEAR(std::acos(std::clamp(DotP(drawnArm, face) / NormP(drawnArm), -1.0, 1.0)),
              std::acos(cosA), 3 * std::numbers::pi / 180)
      << box;
  const auto [drawnOx, drawnOy] = draw(o);
  EXPECT_LT(std::hypot(drawnOx - d.ox, drawnOy - d.oy), 0.5) << box;
  static const std::regex dashed(
      R"(\{\\spehh\\multiput\([-0-9.]+,[-0-9.]+\)\(([-0-9.]+),([-0-9.]+)\))");
  if (std::regex_search(picture, m, dashed)) {
    EXPECT_EQ(std::stod(m[1]) == 0, data[1] == "z") << box;
  } else {
    ADD_FAILURE() << "no axis of rotation drawn\n" << box;
  }

  const P3d carried = CrossP(omega * axis, a), turn = CrossP(hinge, a - b);
  const double lambda = -DotP(carried, a - o) / DotP(turn, a - o);
  const P3d v = carried + lambda * turn;
  const double want[3] = {v.x, v.y, v.z};
  if (row.size() < 3u) {
    ADD_FAILURE() << "short key row\n" << box;
    return 0;
  }
  for (int k = 0; k < 3; ++k) {
    const PrintedCell cell = ReadPrintedCell(row[k]);
    EXPECT_TRUE(cell.found) << row[k];
    EXPECT_NEAR(cell.value, want[k], 1e-6 * (NormP(v) + 1)) << "v_A cell " << k << "\n" << box;
  }
  return 3;
}

// Every scheme, position and cos α over a spread of the bits: the box is
// drawn a wide, e high over z = 0 (a third of e more under it in schemes 3
// and 4) and the printed depth at half scale on the 45-degree line, no
// shallower than 10 on each axis; O stands at y = d; in schemes 1 and 2,
// whose plate is seen in true shape, AB makes α with the vertical and is c
// long (a short one was drawn 16 long, up to 1.6 times the printed AB);
// the α mark as printed; and the key read whole from the page.
TEST_F(HingedPlateTest, TheFigureIsDrawnFromThePrintedData) {
  KinHead(35);
  const int bits[][3] = {{1, 1, 1}, {64, 64, 64}, {21, 42, 63}, {42, 21, 7}, {13, 50, 38}};
  for (int scheme = 1; scheme <= 6; ++scheme) {
    for (int p3 = 1; p3 <= 2; ++p3) {
      for (int position = 1; position <= 2; ++position) {
        for (const auto& b : bits) {
          SCOPED_TRACE(::testing::Message() << "P " << scheme << " " << p3 << " " << b[0] << " "
                                            << b[1] << " " << b[2] << " " << position);
          const HingedPlateSetup s = MakeHingedPlateSetup(scheme, p3, b[0], b[1], b[2], position);
          const KinWritten w = KinVariant(35, {scheme, 1, p3, b[0], b[1], b[2], position});
          const std::string& main = w.main;
          const DrawnPlate d = ReadPlate(main);
          ASSERT_EQ(d.box.size(), 8u);
          const double width = d.box[3].first - d.box[0].first;
          const double height = d.box[0].second - d.box[5].second;
          const double shift = d.box[1].first - d.box[0].first;
          const double unit = width / s.a;
          const double high = scheme == 3 || scheme == 4 ? s.e * 4.0 / 3 : s.e;
          EXPECT_NEAR(height / unit, high, 0.02 * high);
          const int depth = scheme <= 2 && position == 1 ? s.a : s.b;
          const double wanted = std::max(0.5 * 0.707 * depth * unit, 10.0);
          EXPECT_NEAR(shift, wanted, 0.02 * wanted);
          EXPECT_NEAR(d.box[1].second - d.box[0].second, shift, 0.02);
          EXPECT_NEAR((d.ox - d.oy) / unit, s.d, 0.02 * s.d);
          if (scheme <= 2) {
            const double ab = std::hypot(d.ax - d.bx, d.ay - d.by);
            EXPECT_NEAR(ab, s.c * unit, 0.02 * ab);
            EXPECT_NEAR(std::atan2(d.ax - d.bx, d.by - d.ay), std::acos(s.k / 5.0), 0.02);
          }
          ExpectAlphaMarkAsPrinted(main, scheme, d);
          ExpectKeyOfThePlateAsDrawn(main, RowCells(w.ans));
        }
      }
    }
  }
}

// A fresh set as a run writes it, read whole.
TEST_F(HingedPlateTest, KeysFollowThePlateAsDrawn) {
  TempDir dir;
  CheckFreshVariants(6, 35, 5, 13505u, dir.path(), ExpectKeyOfThePlateAsDrawn);
}

// Schemes 3 and 4 measure α from an upright line drawn up from B. Every
// layout of theirs (both positions, each size and O the bits give): A's
// letter stands by A's joint, nearer it than B's ring, and clear of that
// line, its free end most of all. In position 2, A under the top of the z
// axis, the axis's letter (and the bearing of a turn about z) held the
// place over A: the letter went 3.8 mm off its point, onto the line's tip
// (P = 4 2 1 14 2 49 2).
TEST_F(HingedPlateTest, LetterAByItsJointClearOfTheUprightLine) {
  static const std::regex ring(R"(\\put\(([-0-9.]+),([-0-9.]+)\)\{\\circle\{ ?4\}\})");
  static const std::regex joint(R"(\\BrickRed\{\\put\(([-0-9.]+),([-0-9.]+)\)\{\\CR\}\})");
  KinHead(35);
  std::vector<std::vector<int>> seen;
  for (int scheme : {3, 4}) {
    for (int position = 1; position <= 2; ++position) {
      // The bits the two schemes read: u1..u3, r1 and r2, w2..w5.
      for (int u = 0; u < 8; ++u) {
        for (int r = 0; r < 4; ++r) {
          for (int w = 0; w < 16; ++w) {
            const int p4 = u == 0 ? 8 : u, p5 = r == 0 ? 4 : r, p6 = w == 0 ? 32 : 2 * w;
            const HingedPlateSetup s = MakeHingedPlateSetup(scheme, 1, p4, p5, p6, position);
            const std::vector<int> layout{scheme, position, s.a, s.b, s.c, s.d, s.e, s.ox};
            if (std::find(seen.begin(), seen.end(), layout) != seen.end()) continue;
            seen.push_back(layout);
            SCOPED_TRACE(::testing::Message() << "P " << scheme << " 1 1 " << p4 << " " << p5 << " "
                                              << p6 << " " << position);
            const std::string main = KinVariant(35, {scheme, 1, 1, p4, p5, p6, position}).main;
            std::smatch m;
            ASSERT_TRUE(std::regex_search(main, m, ring));
            const double bx = std::stod(m[1]), by = std::stod(m[2]);
            ASSERT_TRUE(std::regex_search(main, m, joint));
            const double ax = std::stod(m[1]), ay = std::stod(m[2]);
            // The upright line: from B straight up.
            double tip = by;
            static const std::regex line(
                R"(\\mt\{([-0-9.]+)\}\{([-0-9.]+)\}\\pp\{([-0-9.]+)\}\{([-0-9.]+)\})");
            for (std::sregex_iterator i(main.begin(), main.end(), line), end; i != end; ++i) {
              if (std::fabs(std::stod((*i)[1]) - bx) < 0.01 &&
                  std::fabs(std::stod((*i)[2]) - by) < 0.01 &&
                  std::fabs(std::stod((*i)[3]) - bx) < 0.01 && std::stod((*i)[4]) > by + 10) {
                tip = std::stod((*i)[4]);
              }
            }
            ASSERT_GT(tip, by + 10) << "no upright line at B";
            int letters = 0;
            for (const PictureLabel& l : PictureLabels(main)) {
              if (l.text != "$A$") continue;
              ++letters;
              const PlaceBox b = ShapeOfPutText("\\scriptsize " + l.text).Moved(l.x, l.y).Bounds();
              auto gap = [&](double x, double y) { return PlaceAnchor{x, y, x, y}.Distance(b); };
              const double off = PlaceAnchor{bx, by, bx, tip}.Distance(b);
              EXPECT_LT(gap(ax, ay), 7) << "A's letter at " << l.x << "," << l.y;
              EXPECT_LT(gap(ax, ay), gap(bx, by)) << "A's letter at " << l.x << "," << l.y;
              EXPECT_GE(off, 2) << "A's letter at " << l.x << "," << l.y << ", the line's tip at "
                                << bx << "," << tip;
            }
            EXPECT_EQ(letters, 1);
          }
        }
      }
    }
  }
  EXPECT_GT(seen.size(), 50u);
}

}  // namespace
