// Plate held by rods: level 1 against the moment equation about A and the
// compatibility of a plate turning about A over every tuple; above level 1
// the four forces against the plate's equilibrium and a rigid motion that
// gives the rods' elongations, for every tuple.
#include "problems/mechmat/plate_rods.h"

#include <cmath>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "shell/state.h"
#include "tests/problems/mechmat/mechmat_test_support.h"
#include "tests/problems/mechmat/stability_test_support.h"
#include "tests/problems/problem_set_support.h"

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

}  // namespace
