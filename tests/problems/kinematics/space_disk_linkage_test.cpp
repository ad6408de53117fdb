// Problem 34 of the "Кинематика" tab, two disks and a rod in space: the
// worked sizes and variant, the repairs of a zero N1, every parameter set
// against the rod's fixed length, and the figure in the printed ratio.
#include "problems/kinematics/space_disk_linkage.h"

#include <array>
#include <cmath>
#include <map>
#include <numbers>
#include <regex>
#include <string>
#include <tuple>
#include <vector>

#include "figures/free_place.h"
#include "tests/problems/kinematics/kinematics_test_support.h"
#include "tests/problems/letter_ink.h"

namespace {

class SpaceDiskTest : public StateTest {};

struct P3d {
  double x = 0, y = 0, z = 0;
};
P3d operator-(P3d a, P3d b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
double DotP(P3d a, P3d b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
// ω·axis × r for the axis z (true) or y.
P3d Turn(double omega, bool aboutZ, P3d r) {
  return aboutZ ? P3d{-omega * r.y, omega * r.x, 0} : P3d{omega * r.z, 0, -omega * r.x};
}

// (u2 - u1)·(P2 - P1) relative to |u|·|P2 - P1|: the rod keeps its length.
double RodResidual(const SpaceDiskSetup& s) {
  const double f1 = (s.p2 - 1) * std::numbers::pi / 2, f2 = (s.p3 - 1) * std::numbers::pi / 2;
  const P3d c1{0, 0, 1.0 * s.h}, j1{s.r1 * std::cos(f1), s.r1 * std::sin(f1), 1.0 * s.h};
  P3d c2, j2;
  if (s.scheme == 1) {
    c2 = {1.0 * s.s, 1.0 * s.e, 0};
    j2 = {s.s + s.r2 * std::cos(f2), 1.0 * s.e, s.r2 * std::sin(f2)};
  } else {
    c2 = {1.0 * s.g, 1.0 * s.e, 0};
    j2 = {s.g + s.r2 * std::cos(f2), s.e + s.r2 * std::sin(f2), 0};
  }
  const P3d u1 = Turn(s.omega1, true, j1 - c1), u2 = Turn(s.omega2, s.scheme == 2, j2 - c2);
  const P3d rod = j2 - j1;
  const double scale = (std::sqrt(DotP(u1, u1)) + std::sqrt(DotP(u2, u2))) * std::sqrt(DotP(rod, rod));
  return DotP(u2 - u1, rod) / scale;
}

TEST_F(SpaceDiskTest, WorkedSizesAndVariant) {
  const SpaceDiskSetup s = MakeSpaceDiskSetup(1, 1, 1, 64, 64, 64);
  EXPECT_EQ(s.r1, 4);
  EXPECT_EQ(s.r2, 5);
  EXPECT_EQ(s.h, 5);
  EXPECT_EQ(s.e, 5);
  EXPECT_EQ(s.s, 6);
  EXPECT_EQ(s.g, 3);
  EXPECT_EQ(s.k, 4);

  KinHead(34);
  const KinWritten w = KinVariant(34, {1, 1, 1, 64, 64, 64, 1});
  EXPECT_NE(w.main.find("\\small$\\omega_{1z}=5$~рад/с, $R_1=4$, $R_2=5$."),
            std::string::npos);
  EXPECT_EQ(w.ans, " 1&$\\omega_{2y}=4$");
}

// Disk 2 turns about y in one scheme and about z in the other: the header
// names no axis and each cell names the one its figure draws disk 2 on
// (along y in scheme 1).
TEST_F(SpaceDiskTest, EachKeyNamesTheAxisOfItsDisk) {
  const KinWritten head = KinHead(34);
  EXPECT_NE(head.ans.find("\\mc{$\\omega_2$}"), std::string::npos) << head.ans;
  for (int p1 = 1; p1 <= 2; ++p1) {
    for (int p2 = 1; p2 <= 4; ++p2) {
      for (int p3 = 1; p3 <= 4; ++p3) {
        SCOPED_TRACE(::testing::Message() << p1 << p2 << p3);
        const KinWritten w = KinVariant(34, {p1, p2, p3, 5, 9, 17, 1});
        const bool alongY = p1 == 1;
        const std::string name = alongY ? "\\omega_{2y}=" : "\\omega_{2z}=";
        EXPECT_NE(w.ans.find("&$" + name), std::string::npos) << w.ans;
        const SpaceDiskSetup s = MakeSpaceDiskSetup(p1, p2, p3, 5, 9, 17);
        EXPECT_EQ(w.ans.substr(w.ans.find('=') + 1), std::to_string(s.omega2) + "$");
      }
    }
  }
}

// A zero N1 leaves ω2 open. Scheme 1 never meets it; in scheme 2 E grows by
// one, and where E cannot help (φ2 = ±90°, φ1 = 0, R1 = G) G grows by one.
TEST_F(SpaceDiskTest, RepairsOfAZeroN1) {
  struct Case {
    int p1, p2, p3, p4, p5, p6;
    int e, g, omega1, omega2;
  };
  const Case cases[] = {
      // R1 = G = 4: E = 6 cannot help, G = 5: N1 = -R2 = -5, N2 = R1(E + R2) = 44.
      {2, 1, 2, 64, 64, 1, 6, 5, -5, 44},
      // R2 = E + 1 = 7 and φ2 = 270°: N1 = R2 = 7, N2 = R1(E - R2) = 0.
      {2, 1, 4, 10, 2, 1, 7, 5, 1, 0},
      // sin φ1 = 1 and E = R1 = 5 with φ2 = 0: E = 6 gives N1 = R2 = 6,
      // N2 = -R1(R2 + G) = -45.
      {2, 2, 1, 1, 64, 64, 6, 3, 2, -15},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.p1 << c.p2 << c.p3 << " " << c.p4 << " " << c.p5
                                      << " " << c.p6);
    const SpaceDiskSetup s = MakeSpaceDiskSetup(c.p1, c.p2, c.p3, c.p4, c.p5, c.p6);
    EXPECT_EQ(s.e, c.e);
    EXPECT_EQ(s.g, c.g);
    EXPECT_EQ(s.omega1, c.omega1);
    EXPECT_EQ(s.omega2, c.omega2);
    EXPECT_NEAR(RodResidual(s), 0, 1e-12);
  }
  // The figure prints the repaired G and E: its numbers are H, K, E and G.
  KinHead(34);
  const KinWritten w = KinVariant(34, {2, 1, 2, 64, 64, 1, 1});
  static const std::regex number(R"(\\scriptsize \\Brown\{(\d+)\})");
  std::vector<std::string> numbers;
  for (std::sregex_iterator i(w.main.begin(), w.main.end(), number), end; i != end; ++i) {
    numbers.push_back((*i)[1]);
  }
  EXPECT_EQ(numbers, (std::vector<std::string>{"5", "4", "6", "5"}));
}

// The disks and the distances are drawn in the printed ratio, over every
// scheme and pair of joint angles with a table of sizes: the rims' half
// diameters along y or z (drawn unshortened) stand as R2 : R1, disk 1's
// centre stands H over the axes' origin, E's line runs E along y from S or
// G along x, and in scheme 2 disk 2's centre stands K over that line's end. The old boxes drew
// both disks 27 and 25 units wide whatever R1 and R2 were.
TEST_F(SpaceDiskTest, DrawnInThePrintedRatio) {
  static const std::regex rim(
      R"(\{\\linethickness\{0\.7pt\}\\cbezier\((-?[\d.]+),(-?[\d.]+)\)\([^)]*\)\([^)]*\)\((-?[\d.]+),(-?[\d.]+)\)[^}]*\}\\put\((-?[\d.]+),(-?[\d.]+)\)\{\\circle\*\{2\}\})");
  static const std::regex segment(
      R"(\\mt\{(-?[\d.]+)\}\{(-?[\d.]+)\}\\pp\{(-?[\d.]+)\}\{(-?[\d.]+)\})");
  const int sizes[][3] = {{64, 64, 64}, {5, 9, 17},   {1, 1, 1},  {255, 255, 255},
                          {35, 43, 33}, {30, 13, 48}, {2, 60, 7}, {45, 1, 43}};
  KinHead(34);
  for (int p1 = 1; p1 <= 2; ++p1) {
    for (int p2 = 1; p2 <= 4; ++p2) {
      for (int p3 = 1; p3 <= 4; ++p3) {
        for (const auto& [p4, p5, p6] : sizes) {
          SCOPED_TRACE(::testing::Message()
                       << p1 << p2 << p3 << " " << p4 << " " << p5 << " " << p6);
          const std::string main = KinVariant(34, {p1, p2, p3, p4, p5, p6, 1}).main;
          const SpaceDiskSetup s = MakeSpaceDiskSetup(p1, p2, p3, p4, p5, p6);
          std::vector<std::array<double, 6>> rims;  // start, quarter's end, centre
          for (std::sregex_iterator i(main.begin(), main.end(), rim), end; i != end; ++i) {
            rims.push_back({std::stod((*i)[1]), std::stod((*i)[2]), std::stod((*i)[3]),
                            std::stod((*i)[4]), std::stod((*i)[5]), std::stod((*i)[6])});
          }
          ASSERT_EQ(rims.size(), 2u);
          // |b| of each rim: from the centre to the first quarter's end.
          const double b1 = std::hypot(rims[0][2] - rims[0][4], rims[0][3] - rims[0][5]);
          const double b2 = std::hypot(rims[1][2] - rims[1][4], rims[1][3] - rims[1][5]);
          const double u = b1 / s.r1;
          EXPECT_NEAR(b2 / u / s.r2, 1, 0.02);
          EXPECT_NEAR(rims[0][5] / u / s.h, 1, 0.02);
          // E's line: the level one whose right end stands under disk 2's centre.
          const double cx = rims[1][4], cy = rims[1][5];
          double e = 0, under = 0, foot = 0;
          for (std::sregex_iterator i(main.begin(), main.end(), segment), end; i != end; ++i) {
            const double x1 = std::stod((*i)[1]), y1 = std::stod((*i)[2]);
            const double x2 = std::stod((*i)[3]), y2 = std::stod((*i)[4]);
            if (std::abs(y1 - y2) < 0.01 && std::abs(x2 - cx) < 0.01 && x1 < x2 &&
                y2 <= cy + 0.01) {
              e = x2 - x1, under = y2, foot = std::hypot(x1, y1);
              break;
            }
          }
          EXPECT_NEAR(e / u / s.e, 1, 0.02);
          // Along x the view shortens alike: S or G, from the origin to the
          // line's foot, over R1 as disk 1's half diameter along x draws it.
          const double a1 = std::hypot(rims[0][0] - rims[0][4], rims[0][1] - rims[0][5]);
          EXPECT_NEAR(foot / (a1 / s.r1) / (p1 == 1 ? s.s : s.g), 1, 0.02);
          if (p1 == 2) {
            EXPECT_NEAR((cy - under) / u / s.k, 1, 0.02);
          }
        }
      }
    }
  }
}

// The axes' letters and the dimensions' numbers keep clear of the drawing
// and of each other, over every scheme and pair of joint angles with a table
// of sizes (the last two rows read "$x$" beside G's "3" as "3_x", and set E's
// "6" on the y axis). The picture is drawn at 0.9pt a unit: its texts are
// judged in that unit.
TEST_F(SpaceDiskTest, LabelsClearInThePicturesUnit) {
  static const std::regex label(R"(\\put\(-?[\d.]+,-?[\d.]+\)\{(\\scriptsize \\Brown ?\{[^{}]*\})\})");
  const int sizes[][3] = {{64, 64, 64}, {5, 9, 17},    {1, 1, 1},   {255, 255, 255},
                          {35, 43, 33}, {30, 13, 48},  {11, 27, 36}, {7, 63, 60}};
  KinHead(34);
  int faults = 0, labels = 0;
  for (int p1 = 1; p1 <= 2; ++p1) {
    for (int p2 = 1; p2 <= 4; ++p2) {
      for (int p3 = 1; p3 <= 4; ++p3) {
        for (const auto& [p4, p5, p6] : sizes) {
          const std::string main = KinVariant(34, {p1, p2, p3, p4, p5, p6, 1}).main;
          for (std::sregex_iterator i(main.begin(), main.end(), label), end; i != end; ++i) {
            ++labels;
            const std::string content = (*i)[1];
            const int words = PutWordsOnItsPicture(main, content).value_or(-1);
            const double cost = PutCostOnItsPicture(main, content).value_or(-1);
            if ((words != 0 || cost < 0 || cost >= FreePlaceFinder::kThroughGlyph) && ++faults <= 10) {
              ADD_FAILURE() << p1 << p2 << p3 << " " << p4 << " " << p5 << " " << p6 << ": "
                            << content << " words " << words << " cost " << cost;
            }
          }
        }
      }
    }
  }
  EXPECT_EQ(faults, 0);
  EXPECT_GE(labels, 32 * 8 * 8);  // 1, 2, x, y, z and three or four numbers each
}

// Every parameter set: the given ω1 is not 0 and ω2·N1 = ω1·N2 holds as the
// rod's fixed length. P4..P6 enter the answer through R1, R2, H, E, S, G only
// (K is only drawn), so each distinct set of them (read from scheme 1 at
// φ1 = φ2 = 0, where nothing is repaired) runs every scheme and angle: 2,160
// × 32 = 69,120 of the 8.4 million parameter sets cover them all.
TEST_F(SpaceDiskTest, EverySetKeepsTheRodsLength) {
  std::map<std::tuple<int, int, int, int, int, int>, std::tuple<int, int, int>> sizes;
  for (int p4 = 1; p4 <= 64; ++p4) {
    for (int p5 = 1; p5 <= 64; ++p5) {
      for (int p6 = 1; p6 <= 64; ++p6) {
        const SpaceDiskSetup s = MakeSpaceDiskSetup(1, 1, 1, p4, p5, p6);
        sizes.emplace(std::tuple{s.r1, s.r2, s.h, s.e, s.s, s.g}, std::tuple{p4, p5, p6});
      }
    }
  }
  int checked = 0;
  for (const auto& [key, p] : sizes) {
    const auto [p4, p5, p6] = p;
    for (int p1 = 1; p1 <= 2; ++p1) {
      for (int p2 = 1; p2 <= 4; ++p2) {
        for (int p3 = 1; p3 <= 4; ++p3) {
          const SpaceDiskSetup s = MakeSpaceDiskSetup(p1, p2, p3, p4, p5, p6);
          if (s.omega1 == 0 || std::abs(RodResidual(s)) > 1e-12) {
            ADD_FAILURE() << "P " << p1 << p2 << p3 << " " << p4 << " " << p5 << " " << p6;
            return;
          }
          ++checked;
        }
      }
    }
  }
  EXPECT_EQ(checked, 32 * static_cast<int>(sizes.size()));
}

}  // namespace
