// Problem 34 of the "Кинематика" tab read as drawn: the disks, their joints
// and the distances are taken from the written picture (the scale from the
// printed R1), and ω2 follows from the rod keeping its length, against the
// key's value, sign and axis.
#include <cmath>
#include <regex>
#include <string>
#include <vector>

#include "tests/problems/kinematics/kinematics_test_support.h"
#include "tests/problems/statics/figure_reader.h"

namespace {

class SpaceDiskPageTest : public StateTest {};

struct P2 {
  double x = 0, y = 0;
};
P2 operator-(P2 a, P2 b) { return {a.x - b.x, a.y - b.y}; }
double Len(P2 a) { return std::hypot(a.x, a.y); }

struct P3 {
  double x = 0, y = 0, z = 0;
};
P3 operator+(P3 a, P3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
P3 operator-(P3 a, P3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
P3 operator*(double k, P3 a) { return {k * a.x, k * a.y, k * a.z}; }
double Dot(P3 a, P3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
P3 Cross(P3 a, P3 b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

// A rim as drawn: its centre and the half-diameters from it to the first
// curve's start (c + a) and end (c + b).
struct Rim {
  P2 c, a, b;
};

double Num(const std::ssub_match& m) { return std::stod(m.str()); }

// The solution of a·p + b·q = r for (p, q).
std::pair<double, double> Solve2(P2 a, P2 b, P2 r) {
  const double det = a.x * b.y - a.y * b.x;
  return {(r.x * b.y - r.y * b.x) / det, (a.x * r.y - a.y * r.x) / det};
}

// Every scheme and pair of joint angles, each with a spread of sizes.
TEST_F(SpaceDiskPageTest, KeyKeepsTheDrawnRodsLength) {
  static const std::regex rim(R"(\{\\linethickness\{0.7pt\}\\cbezier\((-?[\d.]+),(-?[\d.]+)\)\([^)]*\)\([^)]*\)\((-?[\d.]+),(-?[\d.]+)\))");
  static const std::regex centre(R"(\\put\((-?[\d.]+),(-?[\d.]+)\)\{\\circle\*\{2\}\})");
  static const std::regex joint(R"(\\BrickRed\{\\put\((-?[\d.]+),(-?[\d.]+)\)\{\\CR\}\})");
  static const std::regex printed(
      R"(\\omega_\{1z\}=(-?\d+)\$~рад/с, \$R_1=(\d+)\$, \$R_2=(\d+)\$)");
  static const std::regex key(R"(\\omega_\{2([yz])\}=(-?[\d.]+)\$)");
  static const std::regex number(R"(\\Brown\{(\d+)\}\})");
  KinHead(34);
  int checked = 0;
  for (int scheme = 1; scheme <= 2; ++scheme) {
    for (int p2 = 1; p2 <= 4; ++p2) {
      for (int p3 = 1; p3 <= 4; ++p3) {
        for (int k = 0; k < 40; ++k) {
          const int p4 = (37 * k + 11 * p2) % 255 + 1, p5 = (101 * k + 7 * p3) % 255 + 1;
          const int p6 = (59 * k + 3 * scheme) % 255 + 1;
          SCOPED_TRACE(::testing::Message() << "P = " << scheme << " " << p2 << " " << p3 << " "
                                            << p4 << " " << p5 << " " << p6);
          const KinWritten w = KinVariant(34, {scheme, p2, p3, p4, p5, p6, 1});
          const std::string& page = w.main;
          std::smatch m;
          ASSERT_TRUE(std::regex_search(page, m, printed)) << page;
          const double omega1 = Num(m[1]), r1 = Num(m[2]), r2 = Num(m[3]);
          std::vector<P2> ends, centres, joints;
          for (std::sregex_iterator i(page.begin(), page.end(), rim), e; i != e; ++i) {
            ends.push_back({Num((*i)[1]), Num((*i)[2])});
            ends.push_back({Num((*i)[3]), Num((*i)[4])});
          }
          for (std::sregex_iterator i(page.begin(), page.end(), centre), e; i != e; ++i) {
            centres.push_back({Num((*i)[1]), Num((*i)[2])});
          }
          for (std::sregex_iterator i(page.begin(), page.end(), joint), e; i != e; ++i) {
            joints.push_back({Num((*i)[1]), Num((*i)[2])});
          }
          ASSERT_EQ(ends.size(), 4u);
          ASSERT_EQ(centres.size(), 2u);
          ASSERT_EQ(joints.size(), 2u);
          const Rim disk1{centres[0], ends[0] - centres[0], ends[1] - centres[0]};
          const Rim disk2{centres[1], ends[2] - centres[1], ends[3] - centres[1]};

          // Disk 1 lies level about the z axis: its b along y, unshortened,
          // gives the scale, its a along x the oblique shortening.
          ASSERT_NEAR(disk1.b.y, 0, 0.02);
          ASSERT_NEAR(disk1.c.x, 0, 0.02);
          const double u = disk1.b.x / r1;
          const P2 xUnit{disk1.a.x / r1, disk1.a.y / r1};  // one cm along x, drawn
          // Disk 2's a along x as well; its b up (the disk stands about y) or
          // along y (it lies about z).
          ASSERT_NEAR(disk2.a.x / r2, xUnit.x, 0.01);
          ASSERT_NEAR(disk2.a.y / r2, xUnit.y, 0.01);
          const bool standing = std::abs(disk2.b.x) < 0.02;
          if (!standing) {
            ASSERT_NEAR(disk2.b.y, 0, 0.02);
          }
          ASSERT_NEAR(Len(disk2.b), u * r2, 0.03);

          // Disk 2's centre: the line from the x axis along y ends under it
          // (or at it), a level stroke from the x axis's line.
          const std::vector<statics_test::Stroke> strokes = statics_test::ReadStrokes(page);
          double x2 = 0, e = 0, z2 = 0;
          bool found = false;
          for (const statics_test::Stroke& s : strokes) {
            const P2 from{s.from.x, s.from.y}, to{s.to.x, s.to.y};
            if (std::abs(from.y - to.y) > 0.02 || std::abs(to.x - disk2.c.x) > 0.02) continue;
            if (to.y > disk2.c.y + 0.02 || Len(from) < 1) continue;
            const double along = (from.x * xUnit.x + from.y * xUnit.y) / Len(xUnit) / Len(xUnit);
            if (std::abs(from.x - along * xUnit.x) + std::abs(from.y - along * xUnit.y) > 0.05) continue;
            x2 = along, e = (to.x - from.x) / u, z2 = (disk2.c.y - to.y) / u;
            found = true;
          }
          ASSERT_TRUE(found) << page;
          const double h = disk1.c.y / u;
          // The sizes drawn are whole centimetres, and each is printed.
          std::vector<double> numbers;
          for (std::sregex_iterator i(page.begin(), page.end(), number), end; i != end; ++i) {
            numbers.push_back(Num((*i)[1]));
          }
          std::vector<double> drawn{h, e, x2};
          if (!standing) drawn.push_back(z2);
          for (double d : drawn) {
            ASSERT_NEAR(d, std::nearbyint(d), 0.05);
            EXPECT_NE(std::find(numbers.begin(), numbers.end(), std::nearbyint(d)), numbers.end())
                << d << " drawn, not printed";
          }
          if (standing) {
            EXPECT_NEAR(z2, 0, 0.05);
          }

          // The joints on the rims, j - c = cos φ·a + sin φ·b, each at a
          // half-diameter's end (the picture's hundredths rounded off).
          auto onRim = [](const Rim& rim, P2 j) {
            const auto [c, s] = Solve2(rim.a, rim.b, j - rim.c);
            EXPECT_NEAR(std::abs(c) + std::abs(s), 1, 0.02) << c << " " << s;
            return std::pair{std::nearbyint(c), std::nearbyint(s)};
          };
          const auto [c1, s1] = onRim(disk1, joints[0]);
          const auto [c2, s2] = onRim(disk2, joints[1]);
          const P3 centre1{0, 0, std::nearbyint(h)};
          const P3 centre2{std::nearbyint(x2), std::nearbyint(e), standing ? 0 : std::nearbyint(z2)};
          const P3 axis2 = standing ? P3{0, 1, 0} : P3{0, 0, 1};
          const P3 arm1 = r1 * P3{c1, s1, 0};
          const P3 arm2 = r2 * (standing ? P3{c2, 0, s2} : P3{c2, s2, 0});
          const P3 rod = (centre2 + arm2) - (centre1 + arm1);
          // (v2 - v1)·rod = 0 with v1 = ω1 z × arm1, v2 = ω2 axis2 × arm2.
          const double along1 = Dot(omega1 * Cross(P3{0, 0, 1}, arm1), rod);
          const double per2 = Dot(Cross(axis2, arm2), rod);
          ASSERT_GT(std::abs(per2), 1e-6) << "the drawn position leaves ω2 open";
          const double omega2 = along1 / per2;

          ASSERT_TRUE(std::regex_search(w.ans, m, key)) << w.ans;
          EXPECT_EQ(m[1].str(), standing ? "y" : "z") << w.ans;
          EXPECT_NEAR(Num(m[2]), omega2, 1e-6 * (1 + std::abs(omega2))) << w.ans;
          ++checked;
        }
      }
    }
  }
  EXPECT_EQ(checked, 2 * 4 * 4 * 40);
}

}  // namespace
