// Problem 27 of the "Динамика" tab: the dynamic reactions of a shaft,
// checked by Newton-Euler equations with the tensor of the turned cylinder.
#include "problems/dynamics/shaft_reactions.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <regex>
#include <string>
#include <vector>

#include "shell/state.h"
#include "tests/problems/dynamics/dynamics_test_support.h"
#include "tests/problems/dynamics/dynamics_text_support.h"
#include "tests/problems/dynamics/rigid_body_support.h"
#include "tests/problems/mechcatalogue/catalogue_test_support.h"
#include "tests/problems/problem_set_support.h"

namespace {

class ShaftReactionsTest : public StateTest {};

TEST_F(ShaftReactionsTest, WorkedFacts) {
  DynamicsHead(27);
  // The rod at mark 1, left of both bearings: the centre of mass lies
  // behind A.
  const std::vector<double> left = AnswerCells(DynamicsVariant(27, {1, 1, 1, 1, 1}).ans);
  ASSERT_EQ(left.size(), 9u);
  EXPECT_LT(left[4], 0);
  // The shortest segment a = 20 cm gives the shortest rod.
  const DynWritten shortest = DynamicsVariant(27, {1, 3, 1, 1, 1});
  EXPECT_NE(shortest.main.find("$a=20$~см,\n"), std::string::npos);
  EXPECT_NE(shortest.main.find("$~рад, $L=10$~см,\\\\ \n"), std::string::npos);
  // Both answer tables get a row; neither ends its line.
  EXPECT_EQ(shortest.ans.find('\n'), std::string::npos);
  EXPECT_EQ(shortest.ans2.rfind("  1 & ", 0), 0u);
}

TEST_F(ShaftReactionsTest, HeadOpensBothAnswerTables) {
  const DynWritten w = DynamicsHead(27);
  EXPECT_EQ(w.ans.rfind("\\tabcolsep=2pt\n\\begin{tabular}{|l|l|l|l|l|l|l|l|l|l|l|l|}", 0), 0u);
  EXPECT_EQ(w.ans2.rfind("\\noindent\\begin{center}\\begin{tabular}", 0), 0u);
  EXPECT_NE(w.ans2.find("&$J_{zz}$\\\\\\hline "), std::string::npos);
  // The statement gives what the key's tensor assumes: a thin disk, a small tilt.
  EXPECT_NE(w.main.find("тонкого однородного цилиндра 1 радиуса $R$ (диска, длиной которого "
                        "можно пренебречь)"),
            std::string::npos);
  EXPECT_NE(w.main.find("$\\sin\\alpha\\approx\\alpha$, $\\cos\\alpha\\approx1$."),
            std::string::npos);
  EXPECT_EQ(CountOf(w.main, "\\newsavebox{\\HingAB}"), 1);
}

// Every variant: the tensor about A against the cylinder's principal tensor
// turned by the drawn tilt (to first order in α) plus the point mass, then
// ε = M_z/J_zz, the centre of mass, the force equations and the moment
// equations about A with the written tensor.
TEST_F(ShaftReactionsTest, ReactionsSatisfyNewtonEuler) {
  DynamicsHead(27);
  for (int p1 = 1; p1 <= 2; ++p1)
    for (int p2 = 1; p2 <= 3; ++p2)
      for (int p3 = 1; p3 <= 4; ++p3)
        for (int p4 = 1; p4 <= 6; ++p4)
          for (int p5 = 1; p5 <= 10; ++p5) {
            SCOPED_TRACE(::testing::Message() << p1 << " " << p2 << " " << p3 << " " << p4 << " "
                                              << p5);
            const DynWritten w = DynamicsVariant(27, {p1, p2, p3, p4, p5});
            const std::string& s = w.main;
            const double a = NumberAfter(s, "$a=") / 100, b = NumberAfter(s, "$b=") / 100;
            const double r = NumberAfter(s, "$R=") / 100, len = NumberAfter(s, "$L=") / 100;
            const double m1 = NumberAfter(s, "$m_{1}="), m2 = NumberAfter(s, "$m_{2}=");
            const double alpha = NumberAfter(s, "\\alpha="), mz = NumberAfter(s, "$M_z=");
            const double t = NumberAfter(s, "$t=");
            // Bearings and rod by the figure: marks at 0, a, a + b, a + b + c.
            const double mark[4] = {0, a, a + b, a + b + NumberAfter(s, "$c=") / 100};
            const int kA[3] = {2, 0, 0}, kB[3] = {3, 3, 2}, kRod[3] = {0, 2, 3};
            const double za = mark[kA[p2 - 1]], l = mark[kB[p2 - 1]] - za;
            const double zc1 = a - za, z2 = mark[kRod[p2 - 1]] - za;
            const double dir[4][2] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
            const double x2 = dir[p3 - 1][0] * len, y2 = dir[p3 - 1][1] * len;

            const double j1 = m1 * r * r / 4;
            const double tilt = p1 == 1 ? alpha : -alpha;
            const Mat3 turn{Vec3{std::cos(tilt), 0, std::sin(tilt)}, Vec3{0, 1, 0},
                            Vec3{-std::sin(tilt), 0, std::cos(tilt)}};
            const Mat3 principal{Vec3{j1, 0, 0}, Vec3{0, j1, 0}, Vec3{0, 0, 2 * j1}};
            const Mat3 cyl = Product(Product(turn, principal), Transposed(turn));
            // Products of inertia are Σ m·x·z, the tensor's entries negated.
            const double want[6] = {cyl[0][0] + m1 * zc1 * zc1 + m2 * (y2 * y2 + z2 * z2),
                                    -cyl[0][1] + m2 * x2 * y2,
                                    -cyl[0][2] + m2 * x2 * z2,
                                    cyl[1][1] + m1 * zc1 * zc1 + m2 * (x2 * x2 + z2 * z2),
                                    -cyl[1][2] + m2 * y2 * z2,
                                    cyl[2][2] + m2 * (x2 * x2 + y2 * y2)};
            const std::vector<double> tensor = AnswerCells(w.ans2);
            ASSERT_EQ(tensor.size(), 6u);
            for (int i = 0; i < 6; ++i) {
              EXPECT_NEAR(tensor[i], want[i], 1.01 * j1 * alpha * alpha + 1e-3) << "tensor " << i;
            }
            const double txz = tensor[2], tyz = tensor[4], tzz = tensor[5];

            const std::vector<double> row = AnswerCells(w.ans);
            ASSERT_EQ(row.size(), 9u);
            const double eps = row[0], omega = row[1], w2 = omega * omega;
            EXPECT_NEAR(eps, mz / tzz, 1e-3 + eps * 1e-3 / tzz);
            EXPECT_NEAR(omega, eps * t, 2e-3 * t);
            const double mass = m1 + m2;
            const double xc = x2 * m2 / mass, yc = y2 * m2 / mass, zc = (zc1 * m1 + z2 * m2) / mass;
            EXPECT_NEAR(row[2], 100 * xc, 1e-3);
            EXPECT_NEAR(row[3], 100 * yc, 1e-3);
            EXPECT_NEAR(row[4], 100 * zc, 1e-3);
            const double xa = row[5], ya = row[6], xb = row[7], yb = row[8];
            // The written ε, ω and tensor carry 3 decimals: their rounding
            // reaches the reactions through ε, ω² and the products.
            const double grow = 5e-4 * (1 + 2 * std::fabs(omega));
            const double tolF = 2e-3 + mass * (std::fabs(xc) + std::fabs(yc)) * grow;
            const double tolM =
                2e-3 * l + 1e-3 * (w2 + std::fabs(eps)) + (std::fabs(txz) + std::fabs(tyz)) * grow;
            EXPECT_NEAR(xa + xb, -mass * (eps * yc + w2 * xc), tolF);
            EXPECT_NEAR(ya + yb, mass * (eps * xc - w2 * yc), tolF);
            EXPECT_NEAR(-l * yb, -txz * eps + tyz * w2, tolM);
            EXPECT_NEAR(l * xb, -tyz * eps - txz * w2, tolM);
          }
}

// Every variant's written figure against its printed data: a : b : c
// between the dimension line's ticks, the disk's radius R and the rod's
// length L to the shaft's scale, the axes zeta and xi and both arcs turned
// by alpha (upwards for P1 = 1, as the key's product of inertia takes it),
// the bearings and the rod at their marks, and no ink outside the picture.
TEST_F(ShaftReactionsTest, FigureDrawsThePrintedData) {
  DynamicsHead(27);
  static const std::regex mass(R"(\\put\((-?[\d.]+),(-?[\d.]+)\)\{\\circle\*)");
  static const std::regex bearing(R"(\\put\((-?[\d.]+),0\)\{\\usebox\{\\HingAB\}\})");
  for (int p1 = 1; p1 <= 2; ++p1)
    for (int p2 = 1; p2 <= 3; ++p2)
      for (int p3 = 1; p3 <= 4; ++p3)
        for (int p4 = 1; p4 <= 6; ++p4)
          for (int p5 = 1; p5 <= 10; p5 += 3) {
            SCOPED_TRACE(::testing::Message() << p1 << " " << p2 << " " << p3 << " " << p4 << " "
                                              << p5);
            const std::string s = DynamicsVariant(27, {p1, p2, p3, p4, p5}).main;
            const double a = NumberAfter(s, "$a="), b = NumberAfter(s, "$b="), c = NumberAfter(s, "$c=");
            const double r = NumberAfter(s, "$R="), len = NumberAfter(s, "$L=");
            const double alpha = NumberAfter(s, "\\alpha=") * (p1 == 1 ? 1 : -1);
            const Drawing d = ReadDrawing(FigureOf(s));
            EXPECT_EQ(PictureStrays(s), std::vector<std::string>{});

            // The dimension line: the highest level line; its ticks cross it.
            const Drawing::Segment* dim = nullptr;
            for (const auto& path : d.paths) {
              if (path.size() == 1 && path[0].y1 == path[0].y2 && (!dim || path[0].y1 > dim->y1)) dim = &path[0];
            }
            ASSERT_NE(dim, nullptr);
            std::vector<double> ticks;
            for (const auto& path : d.paths) {
              const Drawing::Segment& t = path[0];
              if (path.size() == 1 && t.x1 == t.x2 && std::min(t.y1, t.y2) < dim->y1 && std::max(t.y1, t.y2) > dim->y1) {
                ticks.push_back(t.x1);
              }
            }
            std::sort(ticks.begin(), ticks.end());
            ASSERT_EQ(ticks.size(), 4u) << s;
            const double unit = (ticks[3] - ticks[2]) / c;
            EXPECT_NEAR((ticks[1] - ticks[0]) / unit, a, 0.02 * a);
            EXPECT_NEAR((ticks[2] - ticks[1]) / unit, b, 0.02 * b);

            // The disk's near face: the closed path of 30 chords about mark 2.
            const std::vector<Drawing::Segment>* face = nullptr;
            for (const auto& path : d.paths) {
              if (path.size() == 30) face = &path;
            }
            ASSERT_NE(face, nullptr);
            double cx = 0, cy = 0, far = 0;
            for (const Drawing::Segment& e : *face) cx += e.x1 / 30, cy += e.y1 / 30;
            for (const Drawing::Segment& e : *face) far = std::max(far, Distance(cx, cy, e.x1, e.y1));
            EXPECT_NEAR(cx, ticks[1], 0.05);
            EXPECT_NEAR(cy, 0, 0.05);
            EXPECT_NEAR(far / unit, r, 0.03 * r);  // the face's half height, sampled

            // zeta leaves the centre along the shaft, xi upwards, both turned
            // by alpha; the two arcs about the centre span alpha.
            int axes = 0, arcs = 0;
            for (const auto& path : d.paths) {
              const Drawing::Segment& e = path.front();
              if (Distance(e.x1, e.y1, cx, cy) > 0.05) {
                const double rad = Distance(e.x1, e.y1, cx, cy);
                const Drawing::Segment& z = path.back();
                const bool round = std::all_of(path.begin(), path.end(), [&](const Drawing::Segment& q) {
                  return std::fabs(Distance(q.x2, q.y2, cx, cy) - rad) < 0.05;
                });
                if (path.size() < 8 || !round) continue;
                const double span = std::atan2(z.y2 - cy, z.x2 - cx) - std::atan2(e.y1 - cy, e.x1 - cx);
                EXPECT_NEAR(span, alpha, 0.005);
                ++arcs;
              } else if (path.size() == 1 && e.x2 - e.x1 > 10 && std::fabs(e.y2 - e.y1) > 0.01) {
                EXPECT_NEAR(std::atan2(e.y2 - e.y1, e.x2 - e.x1), alpha, 0.005);
                ++axes;
              } else if (path.size() == 1 && e.y2 - e.y1 > 10 && std::fabs(e.x2 - e.x1) > 0.01) {
                EXPECT_NEAR(std::atan2(e.x1 - e.x2, e.y2 - e.y1), alpha, 0.005);
                ++axes;
              }
            }
            EXPECT_EQ(axes, 2);
            EXPECT_EQ(arcs, 2);

            // The rod from its mark to the mass; A and B at theirs.
            const int rodMark[3] = {0, 2, 3}, markA[3] = {2, 0, 0}, markB[3] = {3, 3, 2};
            std::smatch m;
            ASSERT_TRUE(std::regex_search(s, m, mass));
            EXPECT_NEAR(Distance(ticks[rodMark[p2 - 1]], 0, std::stod(m[1]), std::stod(m[2])) / unit, len,
                        0.02 * len);
            std::vector<double> bearings;
            for (std::sregex_iterator i(s.begin(), s.end(), bearing), end; i != end; ++i) {
              bearings.push_back(std::stod((*i)[1]));
            }
            ASSERT_EQ(bearings.size(), 2u);
            EXPECT_NEAR(bearings[0], ticks[markA[p2 - 1]], 0.05);
            EXPECT_NEAR(bearings[1], ticks[markB[p2 - 1]], 0.05);
          }
}

TEST_F(ShaftReactionsTest, EveryLevelMakesSoundSets) { ExpectEverySetSound(7, {27}); }

}  // namespace
