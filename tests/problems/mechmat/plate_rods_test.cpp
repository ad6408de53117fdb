// Plate held by rods: level 1 against the moment equation about A and the
// compatibility of a plate turning about A over every tuple, and its key read
// as written (the plate, its hinge, each rod's corner, direction and number,
// P's corner and m's sense off the picture, sizes and l₂/l₁ off the text);
// above level 1 the four forces against the plate's equilibrium and a rigid
// motion that gives the rods' elongations, for every tuple, and the key read
// as written (corners, supports and rod numbers off the picture, centimetres
// off the chains) against the plate's stiffness solution.
#include "problems/mechmat/plate_rods.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "shell/state.h"
#include "tests/problems/mechmat/mechmat_test_support.h"
#include "tests/problems/mechmat/stability_test_support.h"
#include "tests/problems/page_reading.h"
#include "tests/problems/problem_set_support.h"
#include "tests/problems/statics/figure_reader.h"

namespace {

class PlateRodsTest : public StateTest {};

TEST_F(PlateRodsTest, LevelOneWorkedVariant) {
  MechHead(23, 1);
  const MechWritten v = MechVariant(23, {1, 1, 1, 1, 1, 1, 1});
  EXPECT_EQ(v.ans, "1&-50&125\n");
  EXPECT_NE(v.main.find("\\par {\\small $P=40$~Н, $m=325$~Н$\\cdot$м,  "), std::string::npos) << v.main;
  EXPECT_NE(v.main.find("\\usebox{\\vmoment}"), std::string::npos);
  EXPECT_EQ(v.main.find("\\usebox{\\vmomentp}"), std::string::npos);
  EXPECT_NE(v.main.find("$l_2=(2/5)l_1$.}"), std::string::npos);
}

TEST_F(PlateRodsTest, LevelOneAnswersBalanceThePlateAndFitItsTurnAboutA) {
  ForEveryParamTuple({5, 5, 5, 5, 5, 5, 5}, [](const ParamArray& p) -> std::string {
    const TwoRodPlate v = MakeTwoRodPlate(p[1], p[2], p[3], p[4], p[5], p[6], p[7]);
    // The drawn rods: at C towards C + (-3·s1, -4·t1), at B towards
    // B + (-4·t2, -3·s2), both 5 long; tension pulls the plate towards the support.
    const double fcx = -3.0 * v.s1 / 5 * v.S2, fcy = -4.0 * v.t1 / 5 * v.S2;
    const double fbx = -4.0 * v.t2 / 5 * v.S1, fby = -3.0 * v.s2 / 5 * v.S1;
    const double moment = (0 * fcy - v.a * fcx) + (v.b * fby - 0 * fbx) - v.P * v.b + v.D;
    if (std::fabs(moment) > 1e-9) return "moment about A " + std::to_string(moment);
    // A turn θ about A moves C by θ(-a, 0) and B by θ(0, b); each rod
    // lengthens by minus that along its direction towards the support, and
    // its force is that elongation over its length, l2 = (k/5)·l1.
    const double eC = -(-v.a) * (-3.0 * v.s1 / 5), eB = -(v.b) * (-3.0 * v.s2 / 5);
    const double lhs = v.S2 * v.k / 5.0 * eB, rhs = v.S1 * eC;
    if (std::fabs(lhs - rhs) > 1e-9) return "compatibility";
    return "";
  });
}

TEST_F(PlateRodsTest, LevelOneDirectionRowsAboveThreeCountAsOne) {
  const TwoRodPlate v = MakeTwoRodPlate(4, 5, 1, 1, 1, 1, 1);
  EXPECT_EQ(v.p1, 1);
  EXPECT_EQ(v.p2, 1);
  EXPECT_EQ(v.P, 40);
  // p2 = 3 turns the rod at B round: tension instead of compression.
  EXPECT_EQ(MakeTwoRodPlate(1, 3, 1, 1, 1, 1, 1).S1, 50);
  EXPECT_EQ(MakeTwoRodPlate(1, 2, 1, 1, 1, 1, 1).S1, -50);
  MechHead(23, 1);
  const MechWritten equal = MechVariant(23, {1, 1, 1, 1, 1, 4, 1});
  EXPECT_TRUE(equal.main.ends_with("\n$l_1=l_2$.}")) << equal.main;
}

// The rods' elongations S·L must be those of one rigid motion (u, v, θ) of
// the plate: found from three rods whose rows are independent, checked on
// the fourth.
std::string RigidMotionMisfit(const FourRodPlate& r) {
  for (int skip = 1; skip <= 4; ++skip) {
    int idx[3], k = 0;
    for (int i = 1; i <= 4; ++i) {
      if (i != skip) idx[k++] = i;
    }
    double A[3][4];
    for (int row = 0; row < 3; ++row) {
      const int i = idx[row];
      A[row][0] = r.c[i], A[row][1] = r.s[i], A[row][2] = r.arm[i];
      A[row][3] = -r.S[i] * r.L[i];
    }
    const auto det3 = [](double m[3][4], int c0, int c1, int c2) {
      return m[0][c0] * (m[1][c1] * m[2][c2] - m[1][c2] * m[2][c1]) -
             m[0][c1] * (m[1][c0] * m[2][c2] - m[1][c2] * m[2][c0]) +
             m[0][c2] * (m[1][c0] * m[2][c1] - m[1][c1] * m[2][c0]);
    };
    const double d = det3(A, 0, 1, 2);
    if (std::fabs(d) < 1e-3) continue;
    const double u = det3(A, 3, 1, 2) / d, w = det3(A, 0, 3, 2) / d, t = det3(A, 0, 1, 3) / d;
    const double misfit = r.c[skip] * u + r.s[skip] * w + r.arm[skip] * t + r.S[skip] * r.L[skip];
    const double size = std::fabs(r.S[skip] * r.L[skip]) + 1;
    return std::fabs(misfit) / size < 1e-9 ? "" : "elongations fit no rigid motion";
  }
  return "no three independent rods";
}

// On a short AB rod 1 runs down to the left and its support stood on A's.
// No two supports of the written picture meet, for every direction and
// size of the plate (the forces do not move them).
TEST_F(PlateRodsTest, LevelOneSupportsStandApart) {
  // Each hinge's ink about its pin, units: the pin's ring, the legs, the
  // ground and its hatching under it (upright, hanging, feet leaning).
  struct Extent {
    double x0, y0, x1, y1;
  };
  const std::map<std::string, Extent> kHinges = {{"hing", {-8, -12, 8, 1.5}},
                                                 {"uphing", {-8, -1.5, 8, 12}},
                                                 {"leanhingl", {-13, -12, 3, 1.5}},
                                                 {"leanhingr", {-3, -12, 13, 1.5}}};
  const std::regex put(R"(\\put\(([-0-9.]+),([-0-9.]+)\)\{\\usebox\{\\([a-z]+)\}\})");
  MechHead(23, 1);
  for (int p1 = 1; p1 <= 3; ++p1) {
    for (int p2 = 1; p2 <= 3; ++p2) {
      for (int a = 1; a <= 5; ++a) {
        for (int b = 1; b <= 5; ++b) {
          SCOPED_TRACE(::testing::Message() << "P = " << p1 << " " << p2 << " " << a << " " << b);
          const MechWritten v = MechVariant(23, {p1, p2, a, b, 1, 1, 1});
          std::vector<Extent> boxes;
          for (std::sregex_iterator it(v.main.begin(), v.main.end(), put), end; it != end; ++it) {
            const auto hinge = kHinges.find((*it)[3].str());
            if (hinge == kHinges.end()) continue;
            const double x = std::stod((*it)[1]), y = std::stod((*it)[2]);
            const Extent& e = hinge->second;
            boxes.push_back({x + e.x0, y + e.y0, x + e.x1, y + e.y1});
          }
          ASSERT_EQ(boxes.size(), 3u);
          for (std::size_t i = 0; i < boxes.size(); ++i) {
            for (std::size_t j = i + 1; j < boxes.size(); ++j) {
              const Extent &l = boxes[i], &r = boxes[j];
              EXPECT_TRUE(l.x1 <= r.x0 || r.x1 <= l.x0 || l.y1 <= r.y0 || r.y1 <= l.y0)
                  << "supports " << i << " and " << j;
            }
          }
        }
      }
    }
  }
}

TEST_F(PlateRodsTest, FourRodsHoldThePlateAndStretchAsOneRigidMotionForEveryTuple) {
  int moved = 0;
  ForEveryParamTuple({5, 5, 5, 5, 5, 5, 5}, [&moved](const ParamArray& p) -> std::string {
    const FourRodPlate r =
        MakeFourRodPlate({0, p[1], p[2], p[3], p[4]}, p[1], p[2], p[5], p[6], p[7]);
    if (!r.solved) return "not solved";
    if (r.moves > 0) ++moved;
    double fx = 0, fy = -r.P, m = r.m - 20 * r.P;
    for (int i = 1; i <= 4; ++i) {
      const double x = kPlateCornerX[i], y = kPlateCornerY[i];
      const double dx = r.sx[i] - x, dy = r.sy[i] - y, len = std::hypot(dx, dy);
      const double gx = r.S[i] * dx / len, gy = r.S[i] * dy / len;
      fx += gx, fy += gy, m += x * gy - y * gx;
    }
    if (std::fabs(fx) > 1e-9 || std::fabs(fy) > 1e-9 || std::fabs(m) > 1e-9) {
      return "equilibrium " + std::to_string(fx) + " " + std::to_string(fy) + " " +
             std::to_string(m);
    }
    return RigidMotionMisfit(r);
  });
  // Some tuples need the fourth rod moved (all rods parallel or concurrent).
  EXPECT_GT(moved, 0);
}

TEST_F(PlateRodsTest, ParallelRodsMoveTheFourthRodOnAndOthersStay) {
  // All four rods horizontal: rod 4 goes on from place 1 to place 2.
  const FourRodPlate flat = MakeFourRodPlate({0, 1, 3, 1, 3}, 1, 3, 1, 1, 1);
  EXPECT_TRUE(flat.solved);
  EXPECT_EQ(flat.moves, 1);
  EXPECT_EQ(flat.place[4], 2);
  const FourRodPlate plain = MakeFourRodPlate({0, 2, 2, 2, 2}, 2, 2, 1, 1, 1);
  EXPECT_EQ(plain.moves, 0);
  EXPECT_EQ(plain.place[1], 3);
  EXPECT_EQ(plain.place[4], 12);
  // Rods 1 and 2 share place 5.
  const FourRodPlate shared = MakeFourRodPlate({0, 4, 1, 1, 1}, 4, 1, 1, 1, 1);
  EXPECT_EQ(shared.place[1], 5);
  EXPECT_EQ(shared.place[2], 5);
}

// A near-mechanism is judged by the geometry alone; what a teacher sees is
// rod forces far beyond the loads. Every kept draw carries at most about ten
// times its loads, and few draws are set aside.
TEST_F(PlateRodsTest, NearMechanismsAreRejectedAndKeptDrawsCarryModestForces) {
  int rejected = 0;
  ForEveryParamTuple({5, 5, 5, 5, 5, 5, 5}, [&](const ParamArray& p) -> std::string {
    const FourRodPlate r =
        MakeFourRodPlate({0, p[1], p[2], p[3], p[4]}, p[1], p[2], p[5], p[6], p[7]);
    double largest = 0;
    for (int i = 1; i <= 4; ++i) largest = std::fmax(largest, std::fabs(r.S[i]));
    const double ratio = largest / (r.P + std::fabs(r.m) / 20);
    if (NearlyAMechanism(r)) {
      ++rejected;
      return "";
    }
    return ratio > 12 ? "forces " + std::to_string(ratio) + " times the loads" : "";
  });
  EXPECT_LT(rejected, 200);  // of 78125: a redraw is rare

  // Seen on a page: S1 = -606 N and S4 = -757 N under an 8 N weight.
  struct Case {
    MechParams p;
    bool rejected;
  } const cases[] = {{{4, 1, 3, 2, 5, 3, 2}, true}, {{3, 2, 4, 1, 2, 3, 4}, false}};
  MechHead(23, 6);
  for (const Case& c : cases) {
    DrawRejected = false;
    MechVariant(23, c.p);
    EXPECT_EQ(DrawRejected, c.rejected) << c.p.p1 << c.p.p2 << c.p.p3 << c.p.p4;
  }
}

// The plate as written (its fill, the outline path after it) against its
// corner hinges and the printed 40 × 20 cm: the rods are hinged on the plate,
// not beside it.
TEST_F(PlateRodsTest, OtherLevelsDrawThePlateExactlyBetweenItsCornerHinges) {
  const std::regex fill(
      R"(\\put\(([-0-9.]+),([-0-9.]+)\)\{\\textcolor\{gren\}\{\\rule\{([0-9.]+)\\unitlength\}\{([0-9.]+)\\unitlength\}\}\}\s*\\spe%\s*\\mt\{([-0-9.]+)\}\{([-0-9.]+)\}\\pp\{([-0-9.]+)\}\{([-0-9.]+)\}\\pp\{([-0-9.]+)\}\{([-0-9.]+)\})");
  const std::regex joint(R"(\\BrickRed\{\\put\(([-0-9.]+),([-0-9.]+)\)\{\\CR\}\})");
  MechHead(23, 2);
  ForEveryParamTuple({5, 5, 5, 5, 5, 5, 5}, [&](const ParamArray& p) -> std::string {
    const MechWritten v = MechVariant(23, {p[1], p[2], p[3], p[4], p[5], p[6], p[7]});
    std::smatch m;
    if (!std::regex_search(v.main, m, fill)) return "no plate drawn to size";
    const double x0 = std::stod(m[1]), y0 = std::stod(m[2]);
    const double x1 = x0 + std::stod(m[3]), y1 = y0 + std::stod(m[4]);
    // The outline runs round the same rectangle.
    const double path[6] = {std::stod(m[5]), std::stod(m[6]), std::stod(m[7]),
                            std::stod(m[8]), std::stod(m[9]), std::stod(m[10])};
    const double want[6] = {x0, y0, x1, y0, x1, y1};
    for (int k = 0; k < 6; ++k) {
      if (std::fabs(path[k] - want[k]) > 0.01) return "outline off the fill";
    }
    if (x1 - x0 != 40 || y1 - y0 != 20) return "plate not 40 x 20 as the dimensions print";
    if (v.main.find("{\\scriptsize 40}") == std::string::npos ||
        v.main.find("{\\scriptsize 20}") == std::string::npos) {
      return "plate's dimensions not printed";
    }
    int corners = 0;
    for (std::sregex_iterator it(v.main.begin(), v.main.end(), joint), end; it != end; ++it) {
      const double x = std::stod((*it)[1]), y = std::stod((*it)[2]);
      const bool on_x = std::fabs(x - x0) < 0.01 || std::fabs(x - x1) < 0.01;
      const bool on_y = std::fabs(y - y0) < 0.01 || std::fabs(y - y1) < 0.01;
      if (!on_x || !on_y) return "hinge off the plate's corners";
      ++corners;
    }
    return corners == 4 ? "" : "hinges: " + std::to_string(corners);
  });
}

// Read as drawn: the numbers of the chain of widths (a \scriptsize digit
// 4.5 high, 4.5 wide) stand 2 clear of the hatching of every fixed hinge
// (the ground 8.5 under the hinge, its strokes 2 further, 10 to the left and
// 8 to the right): at -18 a "13" under a hinge at the lowest point touched
// it. The rods' places and the smallest offsets (P5, P6) make the layouts.
TEST_F(PlateRodsTest, OtherLevelsKeepTheWidthsClearOfTheHatching) {
  const std::regex chain(R"(%RAZMeR%begin%\s*\\mt\{[-0-9.]+\}\{([-0-9.]+)\})");
  const std::regex hinge(R"(\\put\(([-0-9.]+),([-0-9.]+)\)\{\\usebox\{\\hing\}\})");
  const std::regex number(R"(\\put\(([-0-9.]+),([-0-9.]+)\)\{\\scriptsize (\d+)\})");
  MechHead(23, 2);
  ForEveryParamTuple({5, 5, 5, 5, 2, 2, 1}, [&](const ParamArray& p) -> std::string {
    const MechWritten v = MechVariant(23, {p[1], p[2], p[3], p[4], p[5], p[6], p[7]});
    std::smatch c;
    if (!std::regex_search(v.main, c, chain)) return "no chain of widths";
    const double chainY = std::stod(c[1]);
    for (std::sregex_iterator h(v.main.begin(), v.main.end(), hinge), end; h != end; ++h) {
      const double hx = std::stod((*h)[1]), hy = std::stod((*h)[2]);
      for (std::sregex_iterator n(v.main.begin(), v.main.end(), number); n != end; ++n) {
        const double x = std::stod((*n)[1]), y = std::stod((*n)[2]);
        if (std::fabs(y - (chainY + 2)) > 0.01) continue;
        const double w = 4.5 * (*n)[3].length();
        if (x < hx + 8 && hx - 10 < x + w && y + 4.5 + 2 > hy - 10.5) {
          return "width " + (*n)[3].str() + " under the hatching at (" + (*h)[1].str() + ", " +
                 (*h)[2].str() + ")";
        }
      }
    }
    return "";
  });
}

TEST_F(PlateRodsTest, OtherLevelsWriteCompatibilityAndForces) {
  MechHead(23, 2);
  const MechWritten v = MechVariant(23, {3, 2, 4, 1, 2, 3, 4}, 5);
  // m = 10 N·cm prints as 0.1 N·m.
  EXPECT_NE(v.main.find("$m=0.1$~Н$\\cdot$м.} "), std::string::npos) << v.main;
  EXPECT_EQ(v.ans.substr(0, 2), "5\n");
  EXPECT_EQ(CountOf(v.ans, "\n&"), 4);
  // The compatibility equation, coefficient first; two rods' terms vanish here.
  EXPECT_EQ(CountOf(v.ans2, "S_"), 2);
  EXPECT_NE(v.ans2.find("=0$"), std::string::npos);
}

// The level-1 plate as the page draws it, in metres from A.
struct DrawnTwoRodPlate {
  struct Rod {
    eqcheck::Vec2 at, toward;  // the plate's corner, the unit vector to the support
    double length = 1;         // in l₁
  };
  Rod rod[3];  // [1], [2] by their printed numbers
  eqcheck::Vec2 p_at;
  double p = 0, m = 0;  // P down; m counter-clockwise
};

std::string ReadTwoRodPlate(const std::string& text, DrawnTwoRodPlate& d) {
  using statics_test::Drawn;
  const std::vector<Drawn> items = statics_test::ReadPicture(text);
  // The plate's outline: its corners' extent in picture units.
  const std::size_t plate = text.find("\\OliveGreen{"), plateEnd = text.find("}\\spe", plate);
  double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
  for (const statics_test::Stroke& s :
       statics_test::ReadStrokes(text.substr(plate, plateEnd - plate))) {
    for (const eqcheck::Vec2 p : {s.from, s.to}) {
      x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x),
      y1 = std::max(y1, p.y);
    }
  }
  // A: the corner its hinge's box stands on.
  eqcheck::Vec2 a{NAN, NAN};
  for (const Drawn& b : statics_test::OfKind(items, Drawn::kBox)) {
    for (const eqcheck::Vec2 c : {eqcheck::Vec2{x0, y0}, {x1, y0}, {x0, y1}, {x1, y1}}) {
      if (statics_test::Length({b.x, b.y}, c) < 0.05) a = c;
    }
  }
  if (std::isnan(a.x)) return "no hinge at a corner";
  std::smatch m;
  static const std::regex sizes(
      R"(\$P=(\d+)\$~Н, \$m=(\d+)\$~Н\$\\cdot\$м,\s+\$AB=(\d+)\$~м, \\\\ \$AC=(\d+)\$~м)");
  if (!std::regex_search(text, m, sizes)) return "no data line";
  d.p = std::stod(m[1]);
  const double sx = std::stod(m[3]) / (x1 - x0), sy = std::stod(m[4]) / (y1 - y0);
  auto metres = [&](eqcheck::Vec2 p) { return eqcheck::Vec2{(p.x - a.x) * sx, (p.y - a.y) * sy}; };
  const std::vector<Drawn> couple = statics_test::OfKind(items, Drawn::kBox, "vmomentp"),
                           against = statics_test::OfKind(items, Drawn::kBox, "vmoment");
  if (couple.size() + against.size() != 1) return "not one couple";
  d.m = (couple.empty() ? -1 : 1) * std::stod(m[2]);
  if (!std::regex_search(text, m, std::regex(R"(\$\\cos\\alpha=\\sin\\beta=([0-9.]+)\$)")))
    return "no angles";
  const double cosine = std::stod(m[1]), sine = std::sqrt(1 - cosine * cosine);
  double share = 1;  // l₂ in l₁
  if (std::regex_search(text, m, std::regex(R"(\$l_2=\((\d+)/5\)l_1\$)"))) {
    share = std::stod(m[1]) / 5;
  } else if (text.find("$l_1=l_2$") == std::string::npos) {
    return "no lengths";
  }

  // The rods: the thin strokes from a corner's ring; each named by the
  // number nearest its middle.
  const std::vector<Drawn> rings = statics_test::OfKind(items, Drawn::kCircle);
  const std::size_t rods = text.find("linewidth0.6pt}"), rodsEnd = text.find("\\spe", rods);
  std::vector<Drawn> numbers;
  for (const Drawn& l : statics_test::OfKind(items, Drawn::kLabel)) {
    if (l.name == "1" || l.name == "2") numbers.push_back(l);
  }
  int found = 0;
  for (const statics_test::Stroke& s :
       statics_test::ReadStrokes(text.substr(rods, rodsEnd - rods))) {
    const Drawn* ring = nullptr;
    bool fromRing = true;
    for (const Drawn& r : rings) {
      if (statics_test::Length(s.from, {r.x, r.y}) < 2) ring = &r, fromRing = true;
      if (statics_test::Length(s.to, {r.x, r.y}) < 2) ring = &r, fromRing = false;
    }
    if (ring == nullptr) return "a rod at no corner";
    const eqcheck::Vec2 corner{ring->x, ring->y};
    const eqcheck::Vec2 far = fromRing ? s.to : s.from, near = fromRing ? s.from : s.to;
    const eqcheck::Vec2 along{(far.x - near.x) * sx, (far.y - near.y) * sy};
    // The printed cos and sin give the direction; the drawing its quadrant
    // and whether it is the steep or the flat one (within 2°).
    const double len = std::hypot(along.x, along.y);
    eqcheck::Vec2 toward{NAN, NAN};
    for (const double c : {cosine, sine}) {
      for (const double signX : {-1.0, 1.0}) {
        for (const double signY : {-1.0, 1.0}) {
          const eqcheck::Vec2 u{signX * c, signY * std::sqrt(1 - c * c)};
          if ((u.x * along.x + u.y * along.y) / len > std::cos(2 * statics_test::kDegree))
            toward = u;
        }
      }
    }
    if (std::isnan(toward.x)) return "a rod at neither printed angle";
    const eqcheck::Vec2 mid{(s.from.x + s.to.x) / 2, (s.from.y + s.to.y) / 2};
    const Drawn* name = nullptr;
    for (const Drawn& n : numbers) {
      if (name == nullptr ||
          statics_test::Length({n.x, n.y}, mid) < statics_test::Length({name->x, name->y}, mid))
        name = &n;
    }
    if (name == nullptr) return "rods without numbers";
    const int i = std::stoi(name->name);
    d.rod[i] = {metres(corner), toward, i == 2 ? share : 1};
    found |= i;
  }
  if (found != 3) return "rods 1 and 2 not both drawn";
  // P: down onto the corner its tip touches.
  const std::vector<Drawn> arrows = statics_test::OfKind(items, Drawn::kVector);
  if (arrows.size() != 1 || arrows[0].dx != 0 || arrows[0].dy != -1)
    return "P not one downward arrow";
  d.p_at = metres({arrows[0].x, arrows[0].y - arrows[0].len});
  return "";
}

// The rods' forces of the drawn plate: it turns by θ about A; a rod's end
// moves θ(−y, x), which stretches it by minus that along the unit vector to
// its support; its force is that stretch over its length (equal EA), and the
// turn balances P and m about A.
std::array<double, 3> TwoRodForces(const DrawnTwoRodPlate& d) {
  double stiffness = 0;
  std::array<double, 3> perTurn{};
  for (int i = 1; i <= 2; ++i) {
    const DrawnTwoRodPlate::Rod& r = d.rod[i];
    const double stretch = -(-r.at.y * r.toward.x + r.at.x * r.toward.y);
    perTurn[static_cast<std::size_t>(i)] = stretch / r.length;
    // A tension S pulls the corner along toward: its moment about A.
    stiffness -= perTurn[static_cast<std::size_t>(i)] * statics_test::Cross(r.at, r.toward);
  }
  const double load = statics_test::Cross(d.p_at, {0, -d.p}) + d.m;
  const double turn = load / stiffness;
  return {0, perTurn[1] * turn, perTurn[2] * turn};
}

// Every direction row of both rods, every size of the plate, every l₂/l₁
// and both senses of m: the printed S₁, S₂ are the drawn plate's.
TEST_F(PlateRodsTest, LevelOneKeyIsTheDrawnPlates) {
  const std::string head = MechHead(23, 1).main;
  ASSERT_NE(head.find("одинаковой жесткости"), std::string::npos);
  ASSERT_NE(head.find("растягивающие усилия положительны"), std::string::npos);
  int variants = 0, clockwise = 0;
  for (int p1 = 1; p1 <= 3; ++p1)
    for (int p2 = 1; p2 <= 3; ++p2)
      for (int p3 = 1; p3 <= 5; ++p3)
        for (int p4 = 1; p4 <= 5; ++p4)
          for (int p6 = 1; p6 <= 5; ++p6) {
            const MechParams p{p1, p2, p3, p4, 1 + (p3 + p6) % 5, p6, 1 + (p1 + p2 * p4) % 5};
            SCOPED_TRACE(::testing::Message() << "P = " << p1 << " " << p2 << " " << p3 << " " << p4
                                              << " " << p.p5 << " " << p6 << " " << p.p7);
            const MechWritten v = MechVariant(23, p);
            DrawnTwoRodPlate d;
            ASSERT_EQ(ReadTwoRodPlate(v.main, d), "") << v.main;
            ++variants, clockwise += d.m < 0;
            const std::array<double, 3> s = TwoRodForces(d);
            const std::vector<std::string> cells = RowCells(v.ans);
            ASSERT_EQ(cells.size(), 2u) << v.ans;
            for (int i = 1; i <= 2; ++i) {
              const PrintedCell c = ReadPrintedCell(cells[static_cast<std::size_t>(i - 1)]);
              ASSERT_TRUE(c.found);
              EXPECT_NEAR(c.value, s[static_cast<std::size_t>(i)], 1e-6) << "S" << i << "\n"
                                                                         << v.main;
            }
          }
  EXPECT_EQ(variants, 3 * 3 * 5 * 5 * 5);
  EXPECT_GT(clockwise, 0);
}

// The four-rod plate as the page draws it, in cm: each rod's corner and
// support, the plate's middle (its weight), P and m (N·cm, counter-clockwise).
struct DrawnFourRodPlate {
  eqcheck::Vec2 corner[5], support[5], middle;
  double p = 0, m = 0;
};

// Picture units to centimetres along a chain: the positions of its ticks
// paired with the sums of its numbers up to them.
std::vector<std::pair<double, double>> ChainTicks(const std::string& part, bool horizontal,
                                                  const std::vector<double>& numbers) {
  std::vector<double> at;
  for (const statics_test::Stroke& s : statics_test::ReadStrokes(part)) {
    if ((horizontal ? s.to.x - s.from.x : s.to.y - s.from.y) == 0)
      at.push_back(horizontal ? s.from.x : s.from.y);
  }
  std::sort(at.begin(), at.end());
  at.erase(std::unique(at.begin(), at.end()), at.end());
  std::vector<std::pair<double, double>> ticks;
  double sum = 0;
  for (std::size_t i = 0; i < at.size() && i <= numbers.size(); ++i) {
    ticks.push_back({at[i], sum});
    if (i < numbers.size()) sum += numbers[i];
  }
  return at.size() == numbers.size() + 1 ? ticks : std::vector<std::pair<double, double>>{};
}

// A fixed hinge's box, its pin at the box's point: on a floor or ceiling,
// on a wall, its foot leaning along its ground.
bool IsHinge(const std::string& name) {
  static const char* const kHinges[] = {"hing",      "uphing",    "lefthing",    "righthing",
                                        "leanhingl", "leanhingr", "upleanhingl", "upleanhingr"};
  return std::find(std::begin(kHinges), std::end(kHinges), name) != std::end(kHinges);
}

std::string ReadFourRodPlate(const std::string& text, DrawnFourRodPlate& d) {
  using statics_test::Drawn;
  const std::size_t h = text.find("%RAZMeR%begin%"), v = text.find("%RAZMeR Vert %begin%"),
                    e = text.find("%RAZMeR End%");
  const statics_test::DimensionChains chains = statics_test::ReadDimensionChains(text);
  const auto xs = ChainTicks(text.substr(h, v - h), true, chains.horizontal);
  const auto ys = ChainTicks(text.substr(v, e - v), false, chains.vertical);
  bool off = xs.empty() || ys.empty();
  auto cm = [&](eqcheck::Vec2 p) {
    eqcheck::Vec2 out{NAN, NAN};
    for (const auto& [at, sum] : xs) {
      if (std::fabs(at - p.x) < 0.05) out.x = sum;
    }
    for (const auto& [at, sum] : ys) {
      if (std::fabs(at - p.y) < 0.05) out.y = sum;
    }
    off = off || std::isnan(out.x) || std::isnan(out.y);
    return out;
  };
  const std::vector<Drawn> items = statics_test::ReadPicture(text);
  const std::vector<Drawn> rings = statics_test::OfKind(items, Drawn::kCircle);
  std::vector<Drawn> supports;
  for (const Drawn& b : statics_test::OfKind(items, Drawn::kBox)) {
    if (IsHinge(b.name)) supports.push_back(b);
  }
  if (rings.size() != 4 || supports.size() != 4) return "not four corners and four supports";
  double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
  for (const Drawn& r : rings) {
    x0 = std::min(x0, r.x), y0 = std::min(y0, r.y), x1 = std::max(x1, r.x), y1 = std::max(y1, r.y);
  }
  d.middle = cm({x0, y0});
  const eqcheck::Vec2 far = cm({x1, y1});
  d.middle = {(d.middle.x + far.x) / 2, (d.middle.y + far.y) / 2};
  // Each rod: a thin stroke from a corner's ring to a support's pin, named
  // by the number printed in that corner.
  const std::vector<Drawn> labels = statics_test::OfKind(items, Drawn::kLabel);
  const std::size_t rods = text.find("linewidth0.6pt}"), rodsEnd = text.find("\\spe", rods);
  int named = 0;
  for (const statics_test::Stroke& s :
       statics_test::ReadStrokes(text.substr(rods, rodsEnd - rods))) {
    const Drawn *ring = nullptr, *pin = nullptr;
    for (const eqcheck::Vec2 end : {s.from, s.to}) {
      for (const Drawn& r : rings) {
        if (statics_test::Length(end, {r.x, r.y}) < 2) ring = &r;
      }
      for (const Drawn& b : supports) {
        if (statics_test::Length(end, {b.x, b.y}) < 2) pin = &b;
      }
    }
    if (ring == nullptr || pin == nullptr) return "a rod between no corner and support";
    const Drawn* number = nullptr;
    for (const Drawn& l : labels) {
      if (l.name.size() != 1 || l.name[0] < '1' || l.name[0] > '4') continue;
      if (number == nullptr || statics_test::Length({l.x, l.y}, {ring->x, ring->y}) <
                                   statics_test::Length({number->x, number->y}, {ring->x, ring->y}))
        number = &l;
    }
    if (number == nullptr) return "no corner numbers";
    const int i = number->name[0] - '0';
    d.corner[i] = cm({ring->x, ring->y}), d.support[i] = cm({pin->x, pin->y});
    named |= 1 << i;
  }
  if (named != 0x1e || off) return "rods 1..4 not all read off the chains";
  std::smatch m;
  if (!std::regex_search(text, m, std::regex(R"(\$P=(\d+)\$~Н, \s*\$m=([0-9.]+)\$~Н)")))
    return "no data line";
  const std::vector<Drawn> ccw = statics_test::OfKind(items, Drawn::kBox, "vmomentp"),
                           cw = statics_test::OfKind(items, Drawn::kBox, "vmoment");
  if (ccw.size() + cw.size() != 1) return "not one couple";
  d.p = std::stod(m[1]);
  d.m = (ccw.empty() ? -100 : 100) * std::stod(m[2]);  // N·m to N·cm
  return "";
}

// The rods' forces by the plate's stiffness: a small motion (u, v, θ about
// the middle) stretches rod i by its end's move along the unit vector n from
// its support; S = stretch/L (equal EA); the plate balances S, P and m.
std::array<double, 5> FourRodForces(const DrawnFourRodPlate& d) {
  double k[3][4] = {};
  std::array<double, 3> row[5];
  for (int i = 1; i <= 4; ++i) {
    const eqcheck::Vec2 c = d.corner[i], s = d.support[i];
    const double len = statics_test::Length(c, s);
    const eqcheck::Vec2 n{(c.x - s.x) / len, (c.y - s.y) / len};
    const double rx = c.x - d.middle.x, ry = c.y - d.middle.y;
    row[i] = {n.x, n.y, -ry * n.x + rx * n.y};  // stretch per u, v, θ
    // The force on the plate, −S·n, in the same three components.
    for (int a = 0; a < 3; ++a)
      for (int b = 0; b < 3; ++b)
        k[a][b] += row[i][static_cast<std::size_t>(a)] * row[i][static_cast<std::size_t>(b)] / len;
  }
  k[1][3] = -d.p, k[2][3] = d.m;  // the loads the rods must take
  for (int c = 0; c < 3; ++c) {
    for (int r = c + 1; r < 3; ++r) {
      const double f = k[r][c] / k[c][c];
      for (int j = c; j < 4; ++j) k[r][j] -= f * k[c][j];
    }
  }
  double q[3];
  for (int r = 2; r >= 0; --r) {
    q[r] = k[r][3];
    for (int j = r + 1; j < 3; ++j) q[r] -= k[r][j] * q[j];
    q[r] /= k[r][r];
  }
  std::array<double, 5> out{};
  for (int i = 1; i <= 4; ++i) {
    const double len = statics_test::Length(d.corner[i], d.support[i]);
    out[static_cast<std::size_t>(i)] =
        (row[i][0] * q[0] + row[i][1] * q[1] + row[i][2] * q[2]) / len;
  }
  return out;
}

// A sample of every ring place of each rod, both senses of m and the sizes:
// the printed S₁..S₄ are the drawn plate's, and they satisfy the printed
// compatibility equation.
TEST_F(PlateRodsTest, OtherLevelsKeyIsTheDrawnPlates) {
  const std::string head = MechHead(23, 2).main;
  ASSERT_NE(head.find("Однородная пластина весом $P$"), std::string::npos);
  ASSERT_NE(head.find("одинаковой"), std::string::npos);
  ASSERT_NE(head.find("Размеры даны в см"), std::string::npos);
  int variants = 0;
  ForEveryParamTuple({5, 5, 5, 5, 1, 1, 1}, [&](const ParamArray& t) -> std::string {
    const MechParams p{t[1],
                       t[2],
                       t[3],
                       t[4],
                       1 + (t[1] + t[3]) % 5,
                       1 + (t[2] + t[4]) % 5,
                       1 + (t[1] * t[2] + t[3]) % 5};
    if (NearlyAMechanism(
            MakeFourRodPlate({0, p.p1, p.p2, p.p3, p.p4}, p.p1, p.p2, p.p5, p.p6, p.p7)))
      return "";  // redrawn from another set of parameters
    const MechWritten v = MechVariant(23, p);
    DrawnFourRodPlate d;
    const std::string why = ReadFourRodPlate(v.main, d);
    if (!why.empty()) return why;
    ++variants;
    const std::array<double, 5> s = FourRodForces(d);
    const std::vector<std::string> cells = RowCells(v.ans);
    if (cells.size() != 4) return "answer row " + v.ans;
    std::string wrong;
    for (int i = 1; i <= 4; ++i) {
      const PrintedCell c = ReadPrintedCell(cells[static_cast<std::size_t>(i - 1)]);
      if (!c.found || std::fabs(c.value - s[static_cast<std::size_t>(i)]) > c.half + 1e-9)
        wrong += " S" + std::to_string(i) + " key " + cells[static_cast<std::size_t>(i - 1)] +
                 " drawn " + std::to_string(s[static_cast<std::size_t>(i)]);
    }
    // The printed equation «c₁S_1+c₂S_2+…=0» holds for the drawn forces (to
    // the size of its terms).
    static const std::regex term(R"(([-+]?[0-9.]+)S_([1-4]))");
    const std::size_t open = v.ans2.find('$'), close = v.ans2.find("=0$", open);
    if (open == std::string::npos || close == std::string::npos) return "no equation " + v.ans2;
    const std::string eq = v.ans2.substr(open + 1, close - open - 1);
    double residual = 0, scale = 0;
    int terms = 0;
    for (std::sregex_iterator it(eq.begin(), eq.end(), term), end; it != end; ++it, ++terms) {
      const double c = std::stod((*it)[1]) * s[static_cast<std::size_t>(std::stoi((*it)[2]))];
      residual += c, scale += std::fabs(c);
    }
    if (terms == 0 || std::fabs(residual) > 1e-3 * scale + 1e-6) wrong += " compatibility " + eq;
    return wrong;
  });
  EXPECT_GT(variants, 600);
}

// Ring places 13 to 17 apart put two supports' grounds over each other and
// a rod past its neighbour's hinge. Over every choice of the four rods'
// places at the ring's smallest offsets (d1 = d2 = 13, d3 = 53) and at its
// largest, each support drawn as its box draws it (the pin's ring, the two
// legs to the ground, the ground and its hatching 2 units deep) keeps clear
// of every other support, and every rod of every support but its own.
TEST_F(PlateRodsTest, SupportsClearOfEachOtherAndOfTheRods) {
  MechHead(23, 2);
  using eqcheck::Vec2;
  // A support's outline as its box draws it, ground below: legs from the
  // pin to the ground, the ground's band with its hatching; in picture
  // units about the pin, turned as the box's name says.
  const auto shape = [](const std::string& name) {
    const bool lean = name.find("lean") != std::string::npos;
    const double f0 = lean ? 1 : -4, f1 = lean ? 9 : 4, g0 = (lean ? -3 : -8) - 2,
                 g1 = lean ? 13 : 8;
    std::vector<std::vector<Vec2>> parts{{{0, 0}, {f0, -8.5}, {f1, -8.5}},
                                         {{g0, -8.5}, {g1, -8.5}, {g1, -10.5}, {g0, -10.5}}};
    for (auto& part : parts) {
      for (Vec2& q : part) {
        const Vec2 o = q;
        if (name == "uphing" || name == "upleanhingr") q = {o.x, -o.y};
        if (name == "upleanhingl") q = {-o.x, -o.y};
        if (name == "leanhingl") q = {-o.x, o.y};
        if (name == "lefthing") q = {o.y, o.x};
        if (name == "righthing") q = {-o.y, o.x};
      }
    }
    return parts;
  };
  const auto side = [](Vec2 a, Vec2 b, Vec2 q) {
    return (b.x - a.x) * (q.y - a.y) - (b.y - a.y) * (q.x - a.x);
  };
  const auto toSegment = [](Vec2 q, Vec2 a, Vec2 b) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double t =
        std::clamp(((q.x - a.x) * dx + (q.y - a.y) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
    return std::hypot(a.x + t * dx - q.x, a.y + t * dy - q.y);
  };
  const auto gap = [&](Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    if (side(a, b, c) * side(a, b, d) < 0 && side(c, d, a) * side(c, d, b) < 0) return 0.0;
    return std::min(
        {toSegment(a, c, d), toSegment(b, c, d), toSegment(c, a, b), toSegment(d, a, b)});
  };
  // The gap between a segment and a convex outline: 0 when it enters.
  const auto segmentToPart = [&](Vec2 a, Vec2 b, const std::vector<Vec2>& part) {
    double least = 1e9;
    bool inside = true;
    for (std::size_t k = 0; k < part.size(); ++k) {
      const Vec2 c = part[k], d = part[(k + 1) % part.size()];
      least = std::min(least, gap(a, b, c, d));
      inside = inside && side(c, d, a) * side(part[0], part[1], part[2]) >= 0;
    }
    return inside ? 0.0 : least;
  };
  for (int far = 0; far <= 1; ++far) {
    ForEveryParamTuple({5, 5, 5, 5, 1, 1, 1}, [&](const ParamArray& t) -> std::string {
      const int o = far ? 5 : 1;
      const MechParams p{t[1], t[2], t[3], t[4], o, o, o};
      if (NearlyAMechanism(
              MakeFourRodPlate({0, p.p1, p.p2, p.p3, p.p4}, p.p1, p.p2, p.p5, p.p6, p.p7)))
        return "";
      const std::string text = MechVariant(23, p).main;
      using statics_test::Drawn;
      std::vector<std::pair<Drawn, std::vector<std::vector<Vec2>>>> supports;
      for (const Drawn& b : statics_test::OfKind(statics_test::ReadPicture(text), Drawn::kBox)) {
        if (!IsHinge(b.name)) continue;
        auto parts = shape(b.name);
        for (auto& part : parts) {
          for (Vec2& q : part) q = {q.x + b.x, q.y + b.y};
        }
        supports.push_back({b, parts});
      }
      const std::size_t rods = text.find("linewidth0.6pt}"), rodsEnd = text.find("\\spe", rods);
      const std::vector<statics_test::Stroke> bars =
          statics_test::ReadStrokes(text.substr(rods, rodsEnd - rods));
      if (supports.size() != 4 || bars.size() != 4) return "not four supports and four rods";
      std::string found;
      for (std::size_t a = 0; a < supports.size(); ++a) {
        const Drawn& pa = supports[a].first;
        for (std::size_t b = a + 1; b < supports.size(); ++b) {
          const Drawn& pb = supports[b].first;
          if (pa.x == pb.x && pa.y == pb.y) continue;  // two rods on one support
          for (const auto& qa : supports[a].second) {
            for (const auto& qb : supports[b].second) {
              for (std::size_t k = 0; k < qa.size(); ++k) {
                if (segmentToPart(qa[k], qa[(k + 1) % qa.size()], qb) < 1)
                  found = " " + pa.name + " and " + pb.name + " meet";
              }
            }
          }
        }
        for (const statics_test::Stroke& bar : bars) {
          if (statics_test::Length(bar.from, {pa.x, pa.y}) < 2 ||
              statics_test::Length(bar.to, {pa.x, pa.y}) < 2)
            continue;  // its own
          for (const auto& part : supports[a].second) {
            if (segmentToPart(bar.from, bar.to, part) < 1) found = " a rod by " + pa.name;
          }
        }
      }
      return found.empty() ? "" : found.substr(1);
    });
  }
}

}  // namespace
