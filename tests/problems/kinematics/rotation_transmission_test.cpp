// Problem 6 of the "Кинематика" tab, transmission of rotation: the friction
// train checked against its drawn radii, the belt drive against a motion
// rebuilt from the printed data and the drawn belt.
#include "problems/kinematics/rotation_transmission.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <numbers>
#include <regex>
#include <string>
#include <vector>

#include "shell/catalogue.h"
#include "shell/state.h"
#include "shell/texout/channel.h"
#include "tests/problems/kinematics/kinematics_test_support.h"
#include "tests/problems/problem_set_support.h"
#include "tests/problems/statics/figure_reader.h"
#include "tests/shell/temp_dir.h"

namespace {

class RotationTransmissionTest : public StateTest {};

std::vector<double> Numbers(const std::string& text, const std::string& pattern) {
  std::vector<double> out;
  const std::regex re(pattern);
  for (std::sregex_iterator it(text.begin(), text.end(), re), end; it != end; ++it) {
    out.push_back(std::stod((*it)[1]));
  }
  return out;
}

TEST_F(RotationTransmissionTest, StepsAndInnerRadii) {
  // P7 = 64 puts every middle wheel on its inner step on both sides: wheel 4
  // then meets wheel 3 on its outer one. P7 = 63 is the same with all outer.
  FrictionTrain t = MakeFrictionTrain(1, 1, 1, 1, 1, 64);
  EXPECT_EQ(std::vector<int>(t.step, t.step + 6), (std::vector<int>{1, 1, 1, 1, 2, 1}));
  t = MakeFrictionTrain(1, 1, 1, 1, 1, 63);
  EXPECT_EQ(std::vector<int>(t.step, t.step + 6), (std::vector<int>{2, 2, 2, 2, 1, 2}));
  // Bit 5 of P6 raises every inner radius by one; P6 = 64 adds nothing.
  const FrictionTrain base = MakeFrictionTrain(1, 1, 1, 1, 64, 5);
  const FrictionTrain raised = MakeFrictionTrain(1, 1, 1, 1, 32, 5);
  const int inner[5] = {0, 0, 9, 7, 6};
  for (int w = 2; w <= 4; ++w) {
    SCOPED_TRACE(w);
    EXPECT_EQ(base.radius[w][1], inner[w]);
    EXPECT_EQ(raised.radius[w][1], base.radius[w][1] + 1);
    EXPECT_EQ(raised.radius[w][2], base.radius[w][2]);
  }
}

// Every P6, P7 (the other parameters cycling): the wheels drawn in contact
// (centre distance = sum of two drawn radii) pass the rim speed on without
// slipping, from ω1 and R1 through to ω5 and R5; the dimension is the sum of
// the contact radii and the two answered radii.
TEST_F(RotationTransmissionTest, TrainFromTheDrawnRadii) {
  KinHead(6, 1);
  int k = 0;
  for (int p6 = 1; p6 <= 64; ++p6) {
    for (int p7 = 1; p7 <= 64; ++p7, ++k) {
      const KinParams p{k % 8 + 1, 1, k / 8 % 4 + 1, k / 32 % 4 + 1, k / 3 % 9 + 1, p6, p7};
      const KinWritten w = KinVariant(6, p);
      SCOPED_TRACE(w.main + w.ans);
      // Circles by wheel: "\put(x,0){\circle{d}}"; centres in drawing order.
      std::vector<double> centre;
      std::vector<std::vector<double>> radii;
      const std::regex circle(R"(\\put\((-?[\d.]+),0\)\{\\circle\{ ?(\d+)\}\})");
      for (std::sregex_iterator it(w.main.begin(), w.main.end(), circle), end; it != end; ++it) {
        const double x = std::stod((*it)[1]);
        if (centre.empty() || centre.back() != x) {
          centre.push_back(x);
          radii.emplace_back();
        }
        radii.back().push_back(std::stod((*it)[2]) / 2);  // drawing units, 2 per cm
      }
      ASSERT_EQ(centre.size(), 5u);
      const std::vector<double> given = Numbers(w.main, R"(\\omega_[15]=(-?\d+))");
      const std::vector<double> row = RowNumbers(w.ans);
      ASSERT_EQ(given.size(), 2u);
      ASSERT_EQ(row.size(), 6u);
      const double r1 = row[4], r5 = row[5];
      // Contact pairs along the train, the ends drawn 11 cm in radius, or
      // less in a train too long for its box.
      ASSERT_EQ(radii[0].size(), 1u);
      ASSERT_EQ(radii[4], radii[0]);
      const double end = radii[0][0];
      bool found = false;
      for (double a2 : radii[1]) {
        if (end + a2 != centre[1] - centre[0]) continue;
        for (double b2 : radii[1]) {
          for (double a3 : radii[2]) {
            if (b2 + a3 != centre[2] - centre[1]) continue;
            for (double b3 : radii[2]) {
              for (double a4 : radii[3]) {
                if (b3 + a4 != centre[3] - centre[2]) continue;
                for (double b4 : radii[3]) {
                  if (b4 + end != centre[4] - centre[3]) continue;
                  // Rim speeds in contact are equal: ω_i ρ_i = ω_j ρ_j (cm).
                  const double w2 = given[0] * r1 / (a2 / 2), w3 = w2 * (b2 / 2) / (a3 / 2),
                               w4 = w3 * (b3 / 2) / (a4 / 2), w5 = w4 * (b4 / 2) / r5;
                  const double length = r1 + r5 + (a2 + b2 + a3 + b3 + a4 + b4) / 2;
                  if (std::abs(w5 - given[1]) < 1e-9 && std::abs(w2 - row[1]) < 6e-4 &&
                      std::abs(w3 - row[2]) < 6e-4 && std::abs(w4 - row[3]) < 6e-4 &&
                      w.main.find("{\\scriptsize " + std::to_string(static_cast<int>(length)) +
                                  "}") != std::string::npos) {
                    found = true;
                  }
                }
              }
            }
          }
        }
      }
      ASSERT_TRUE(found) << "P6 " << p6 << " P7 " << p7;
    }
  }
}

// Every P7 (the steps) over a sample of radii: the statement names the
// circles in contact, and the radii of wheels 1 and 5 solved from the
// printed data alone (the named radii, the axis distance, ω1 and ω5) are
// the key's, as are ω2..ω4. Printed without the contacts, a wheel showing
// both steps left the pairing to a guess the drawn distance could not
// settle.
TEST_F(RotationTransmissionTest, KeyFollowsThePrintedContacts) {
  KinHead(6, 1);
  const std::regex named(R"(\$([rR]_\d)=(\d+)\$)");
  const std::regex contact(
      R"(Касаются окружности радиусов \$R_1\$ и \$([rR]_2)\$, \$([rR]_2)\$ и \$([rR]_3)\$, )"
      R"(\$([rR]_3)\$ и \$([rR]_4)\$, \$([rR]_4)\$ и \$R_5\$\.)");
  for (int p6 : {1, 6, 14, 32, 47}) {
    for (int p7 = 1; p7 <= 64; ++p7) {
      const KinWritten w = KinVariant(6, {p7 % 8 + 1, 1, p7 % 4 + 1, p6 % 4 + 1, p7 % 9 + 1, p6, p7});
      SCOPED_TRACE(w.main + w.ans);
      std::map<std::string, double> radius;
      for (std::sregex_iterator it(w.main.begin(), w.main.end(), named), end; it != end; ++it) {
        radius[(*it)[1]] = std::stod((*it)[2]);
      }
      std::smatch m;
      ASSERT_TRUE(std::regex_search(w.main, m, contact));
      double pair[6];
      for (int i = 0; i < 6; ++i) {
        ASSERT_EQ(radius.count(m[i + 1]), 1u) << m[i + 1];
        pair[i] = radius[m[i + 1]];
      }
      const std::vector<double> given = Numbers(w.main, R"(\\omega_[15]=(-?\d+))");
      const std::vector<double> length = Numbers(w.main, R"(\{\\scriptsize (\d+)\})");
      const std::vector<double> row = RowNumbers(w.ans);
      ASSERT_EQ(given.size(), 2u);
      ASSERT_EQ(length.size(), 1u);
      ASSERT_EQ(row.size(), 6u);
      // Rim speeds agree at each contact: ω5·R5 = ω1·R1·g, and R1 + R5 is
      // the axis distance less the middle radii.
      const double g = pair[1] * pair[3] * pair[5] / (pair[0] * pair[2] * pair[4]);
      const double ends = length[0] - (pair[0] + pair[1] + pair[2] + pair[3] + pair[4] + pair[5]);
      const double r1 = ends / (1 + given[0] * g / given[1]), r5 = ends - r1;
      EXPECT_NEAR(row[4], r1, 1e-9);
      EXPECT_NEAR(row[5], r5, 1e-9);
      const double w2 = given[0] * r1 / pair[0], w3 = w2 * pair[1] / pair[2],
                   w4 = w3 * pair[3] / pair[4];
      EXPECT_NEAR(row[1], w2, 6e-4);
      EXPECT_NEAR(row[2], w3, 6e-4);
      EXPECT_NEAR(row[3], w4, 6e-4);
    }
  }
}

// The figure keeps within its box: the longest friction train's wheels
// within a problem set's box (wheel 1 reaching 1 unit past its left side,
// wheel 5 up to 5 into the padding on its right), and a belt drive's weight
// letter hung from A's outer rim inside the picture's left edge, which a
// ticket's frame stands close to.
TEST_F(RotationTransmissionTest, FigureKeepsWithinItsBox) {
  struct Case {
    int level;
    KinParams p;
  };
  const Case cases[] = {
      {1, {7, 3, 4, 4, 5, 45, 55}},
      {1, {1, 1, 1, 1, 1, 1, 1}},
      {5, {5, 2, 2, 1, 2, 19, 1}},
      {2, {8, 2, 4, 3, 4, 11, 49}},
      {3, {1, 1, 1, 1, 1, 1, 1}},
  };
  for (const Case& c : cases) {
    KinHead(6, c.level);
    const KinWritten w = KinVariant(6, c.p);
    SCOPED_TRACE(w.main);
    ASSERT_NE(w.main.find("\\begin{picture}("), std::string::npos);
    const double left = statics_test::FirstPictureFrame(w.main).x0;
    const double unit = w.main.find("\\unitlength=1.5pt") != std::string::npos ? 1.5 : 1;
    const double right = left + 1.2 * VariantBoxWidth / unit;
    int circles = 0, letters = 0;
    const std::regex circle(R"(\\put\((-?[\d.]+),-?[\d.]+\)\{\\circle\{ ?([\d.]+)\}\})");
    for (std::sregex_iterator it(w.main.begin(), w.main.end(), circle), end; it != end; ++it) {
      const double x = std::stod((*it)[1]), r = std::stod((*it)[2]) / 2;
      EXPECT_GE(x - r, left - 1) << (*it)[0];
      EXPECT_LE(x + r, right + 5) << (*it)[0];
      ++circles;
    }
    const std::regex letter(R"(\\put\((-?[\d.]+),-?[\d.]+\)\{\\small \\Blue)");
    for (std::sregex_iterator it(w.main.begin(), w.main.end(), letter), end; it != end; ++it) {
      EXPECT_GE(std::stod((*it)[1]), left) << (*it)[0];
      ++letters;
    }
    EXPECT_GT(circles, 3);
    EXPECT_EQ(letters > 0, c.level > 1);
  }
}

// Every drawing of the friction train (the radii and steps it can draw):
// each axle's hinge stands on a ground clear of the other wheels' circles.
// The stepped neighbours overlap an axle in the view, and a hinge's ground
// under it ran across a neighbour's circle, which then read as standing on
// it.
TEST_F(RotationTransmissionTest, AxleGroundsClearOfOtherWheels) {
  // Ground extents of the macro file's hinges, from their axle.
  const std::vector<std::pair<std::string, std::pair<double, double>>> kBoxes = {
      {"hing", {-8, 8}}, {"leanhingl", {-13, 3}}, {"leanhingr", {-3, 13}}};
  const std::regex box(R"(\\put\((-?[\d.]+),0\)\{\\usebox\{\\(\w+)\}\})");
  const std::regex drawn(R"(\\mt\{(-?[\d.]+)\}\{-8.5\}\\pp\{(-?[\d.]+)\}\{-8.5\})");
  const std::regex circle(R"(\\put\((-?[\d.]+),0\)\{\\circle\{ ?(\d+)\}\})");
  KinHead(6, 1);
  int faults = 0, drawnGrounds = 0;
  // P6's bits 1, 2, 3 and 5 set the inner radii; P7's six bits the steps.
  for (int p3 = 1; p3 <= 4; ++p3) {
    for (int p4 = 1; p4 <= 4; ++p4) {
      for (int bits = 0; bits < 16; ++bits) {
        const int p6 = 2 * (bits & 7) + 32 * (bits >> 3) + (bits == 0 ? 64 : 0);
        for (int p7 = 1; p7 <= 64; ++p7) {
          const std::string main = KinVariant(6, {1, 1, p3, p4, 1, p6, p7}).main;
          struct Ground {
            double x0, x1;
          };
          std::vector<Ground> grounds;
          std::vector<double> axles;
          for (std::sregex_iterator it(main.begin(), main.end(), box), end; it != end; ++it) {
            const double x = std::stod((*it)[1]);
            const auto k = std::find_if(kBoxes.begin(), kBoxes.end(), [&](const auto& b) { return b.first == (*it)[2]; });
            ASSERT_NE(k, kBoxes.end()) << (*it)[0];
            grounds.push_back({x + k->second.first, x + k->second.second});
          }
          for (std::sregex_iterator it(main.begin(), main.end(), drawn), end; it != end; ++it) {
            grounds.push_back({std::stod((*it)[1]), std::stod((*it)[2])});
            ++drawnGrounds;
          }
          ASSERT_EQ(grounds.size(), 5u) << main;
          for (const Ground& g : grounds) {
            for (std::sregex_iterator it(main.begin(), main.end(), circle), end; it != end; ++it) {
              const double cx = std::stod((*it)[1]), r = std::stod((*it)[2]) / 2;
              // The wheel on this axle: its circle's centre above the ground.
              if (cx > g.x0 && cx < g.x1 && std::abs(cx - (g.x0 + g.x1) / 2) < 6) continue;
              const double dx = std::max({g.x0 - cx, 0.0, cx - g.x1});
              if (std::hypot(dx, 8.5) < r + 0.4 && ++faults <= 3) {
                ADD_FAILURE() << "P3 " << p3 << " P4 " << p4 << " P6 " << p6 << " P7 " << p7 << ": ground "
                              << g.x0 << ".." << g.x1 << " under " << (*it)[0];
              }
            }
          }
        }
      }
    }
  }
  EXPECT_EQ(faults, 0);
  EXPECT_GT(drawnGrounds, 0);
}

double DistanceToLine(double px, double py, double x, double y, double dx, double dy) {
  return std::abs((px - x) * dy - (py - y) * dx) / std::hypot(dx, dy);
}

// Every arrangement, statement form, radii row and point M, at level 2 and 3:
// the pulleys are drawn in the printed proportion (once R_B = 25, r_B = 10
// were drawn 12 and 8), the belt steps are read off the drawn belt lines (their distance from each
// centre), the rope steps are the others; the given weight's law turns its
// pulley, the belt carries equal speed to the other pulley, and point M is
// moved along its circle and differentiated numerically.
TEST_F(RotationTransmissionTest, BeltDriveRebuiltFromTheFigure) {
  for (int level : {2, 3}) {
    // Only level 2 asks for M's acceleration; the key of the others holds
    // the asked speed alone.
    const KinWritten head = KinHead(6, level);
    EXPECT_EQ(head.ans.find("Ускорения точки $M$") != std::string::npos, level == 2);
    for (int p1 = 1; p1 <= 8; ++p1) {
      for (int p2 = 1; p2 <= 3; ++p2) {
        for (int p3 = 1; p3 <= 4; ++p3) {
          for (int p4 = 1; p4 <= 4; ++p4) {
            const KinWritten w = KinVariant(6, {p1, p2, p3, p4, 5, 1, 1}, 7);
            SCOPED_TRACE(w.main + w.ans);
            const double RA = Numbers(w.main, R"(R_A=(\d+))").at(0);
            const double rA = Numbers(w.main, R"(r_A=(\d+))").at(0);
            const double RB = Numbers(w.main, R"(R_B=(\d+))").at(0);
            const double rB = Numbers(w.main, R"(r_B=(\d+))").at(0);
            std::smatch law;
            ASSERT_TRUE(std::regex_search(w.main, law, std::regex(R"(V_([CD])=(\d+)t\^\{(\d+)\})")));
            const bool givenC = law[1] == "C";
            const double k = std::stod(law[2]), n = std::stod(law[3]);
            EXPECT_NE(k, 1);
            EXPECT_EQ(givenC, p2 != 3);
            EXPECT_EQ(std::count(w.main.begin(), w.main.end(), '('),
                      std::count(w.main.begin(), w.main.end(), ')'));
            // Level 2 asks for the speed and M's acceleration, the others the speed.
            EXPECT_EQ(w.main.find(level == 2 ? "Найти $V_" : "Определить скорость  груза") !=
                          std::string::npos,
                      true);

            // The drawn circles about each axle, largest first; B's axle is
            // the second support's, whichever way its ground is turned, or
            // the ring of a hinge drawn small inside B (2 across).
            const std::vector<double> hinges =
                Numbers(w.main, R"(\\put\(([\d.]+),55\)\{\\usebox\{\\\w*hing[lr]?\}\})");
            const double xB =
                hinges.size() > 1
                    ? hinges[1]
                    : Numbers(w.main, R"(\\put\(([\d.]+),55\)\{\\circle\{ ?2\}\})").at(0);
            auto circlesAbout = [&](double x) {
              std::vector<double> r;
              const std::regex re(R"(\\put\(([\d.]+),55\)\{\\circle\{ ?([\d.]+)\}\})");
              for (std::sregex_iterator it(w.main.begin(), w.main.end(), re), end; it != end; ++it) {
                const double d = std::stod((*it)[2]);
                if (std::abs(std::stod((*it)[1]) - x) < 1e-9 && d != 2) r.push_back(d / 2);
              }
              std::sort(r.rbegin(), r.rend());
              return r;
            };
            const std::vector<double> drawnA = circlesAbout(20), drawnB = circlesAbout(xB);
            ASSERT_EQ(drawnA.size(), 2u);
            ASSERT_EQ(drawnB.size(), 2u);
            // Every radius drawn in the printed proportion to A's outer one
            // (diameters are whole units: within 3 %).
            const double scale = drawnA[0] / RA;
            EXPECT_NEAR(drawnA[1] / scale, rA, 0.03 * rA);
            EXPECT_NEAR(drawnB[0] / scale, RB, 0.03 * RB);
            EXPECT_NEAR(drawnB[1] / scale, rB, 0.03 * rB);
            // Pulleys clear of each other.
            EXPECT_GT(xB - 20, drawnA[0] + drawnB[0]);

            // The belt: the two long strokes, each touching a circle of both.
            std::vector<std::array<double, 2>> touch;
            for (const statics_test::Stroke& st : statics_test::ReadStrokes(w.main)) {
              const double dx = st.to.x - st.from.x, dy = st.to.y - st.from.y;
              if (std::hypot(dx, dy) < 15) continue;
              touch.push_back({DistanceToLine(20, 55, st.from.x, st.from.y, dx, dy),
                               DistanceToLine(xB, 55, st.from.x, st.from.y, dx, dy)});
            }
            ASSERT_EQ(touch.size(), 2u);
            for (const auto& t : touch) {
              EXPECT_NEAR(t[0], touch[0][0], 0.02);
              EXPECT_NEAR(t[1], touch[0][1], 0.02);
            }
            const bool beltOuterA = std::abs(touch[0][0] - drawnA[0]) < 0.02;
            ASSERT_TRUE(beltOuterA || std::abs(touch[0][0] - drawnA[1]) < 0.02);
            const bool beltOuterB = std::abs(touch[0][1] - drawnB[0]) < 0.02;
            ASSERT_TRUE(beltOuterB || std::abs(touch[0][1] - drawnB[1]) < 0.02);
            const double beltA = beltOuterA ? RA : rA, ropeA = beltOuterA ? rA : RA;
            const double beltB = beltOuterB ? RB : rB, ropeB = beltOuterB ? rB : RB;

            // ω(t) = c t^n for both pulleys, the belt speed equal on both.
            const double cA = givenC ? k / ropeA : k / ropeB * beltB / beltA;
            const double cB = cA * beltA / beltB;
            const double v = givenC ? cB * ropeB : cA * ropeA;
            const bool onA = p4 == 1 || p4 == 4;
            const double radiusOfM[5] = {0, rA, RB, rB, RA};
            const double radiusM = radiusOfM[p4];
            const double c = onA ? cA : cB;
            const double h = 1e-4 / std::max(1.0, c);
            auto pos = [&](double t, int axis) {
              const double phi = c * std::pow(t, n + 1) / (n + 1);
              return radiusM * (axis == 0 ? std::cos(phi) : std::sin(phi));
            };
            double vel[2], acc[2];
            for (int axis : {0, 1}) {
              vel[axis] = (pos(1 + h, axis) - pos(1 - h, axis)) / (2 * h);
              acc[axis] = (pos(1 + h, axis) - 2 * pos(1, axis) + pos(1 - h, axis)) / (h * h);
            }
            const double speed = std::hypot(vel[0], vel[1]);
            const double at = (acc[0] * vel[0] + acc[1] * vel[1]) / speed;
            const double an = std::abs(acc[0] * vel[1] - acc[1] * vel[0]) / speed;
            const std::vector<double> row = RowNumbers(w.ans);
            ASSERT_EQ(row.size(), level == 2 ? 5u : 2u);
            EXPECT_EQ(row[0], 7);
            EXPECT_NEAR(row[1], v, 1e-3);
            if (level == 2) {
              EXPECT_NEAR(row[2], at, 1e-3 + 1e-6 * at);
              EXPECT_NEAR(row[3], an, 1e-3 + 1e-6 * an);
              EXPECT_NEAR(row[4], std::hypot(at, an), 1e-3 + 1e-6 * an);
            }
            // M is drawn on its pulley's circle of its radius.
            std::smatch dot;
            ASSERT_TRUE(std::regex_search(
                w.main, dot, std::regex(R"(\\put\(([\d.]+),([\d.]+)\)\{\\circle\*\{3\}\})")));
            const double drawnM = onA ? (radiusM == RA ? drawnA[0] : drawnA[1])
                                      : (radiusM == RB ? drawnB[0] : drawnB[1]);
            EXPECT_NEAR(std::hypot(std::stod(dot[1]) - (onA ? 20 : xB), std::stod(dot[2]) - 55),
                        drawnM, 1e-9);
          }
        }
      }
    }
  }
}

// The legs of a saved fixed hinge, in pt about its ring, as the macro file
// draws them: upright (foot 8.5 below) or leaning right (foot 5 along), then
// mirrored or turned onto its side by the box's name.
std::vector<std::pair<eqcheck::Vec2, eqcheck::Vec2>> HingeLegs(const std::string& name) {
  const bool lean = name.find("lean") != std::string::npos;
  std::vector<std::pair<eqcheck::Vec2, eqcheck::Vec2>> legs =
      lean ? std::vector<std::pair<eqcheck::Vec2, eqcheck::Vec2>>{{{0.175, -1.49}, {1, -8.5}},
                                                                  {{1.091, -1.03}, {9, -8.5}}}
           : std::vector<std::pair<eqcheck::Vec2, eqcheck::Vec2>>{{{-0.64, -1.36}, {-4, -8.5}},
                                                                  {{0.64, -1.36}, {4, -8.5}}};
  // (x, y) -> (a x + b y, c x + d y), as the box's orientation maps it.
  double a = 1, b = 0, c = 0, d = 1;
  if (name == "uphing" || name == "upleanhingr") d = -1;
  if (name == "leanhingl") a = -1;
  if (name == "upleanhingl") a = -1, d = -1;
  if (name == "lefthing") a = 0, b = 1, c = 1, d = 0;
  if (name == "righthing") a = 0, b = -1, c = 1, d = 0;
  for (auto& [p, q] : legs) {
    p = {a * p.x + b * p.y, c * p.x + d * p.y};
    q = {a * q.x + b * q.y, c * q.x + d * q.y};
  }
  return legs;
}

// Every belt arrangement, radii row and place of M (what the figure draws):
// the belt's straight runs, the ropes down to the weights and M's dot and
// leader keep clear of both axles' supports, read from the written picture
// (the saved hinges are drawn in pt, the figure's unit is 1.5pt). The hinge
// is larger than B's hub: drawn under it, a belt on the hub ran through its
// legs, and a rope from the hub through its hatching; nor does its
// hatching reach out under the belt where it wraps a pulley.
TEST_F(RotationTransmissionTest, BeltRopesAndMClearOfTheAxleSupports) {
  constexpr double kUnitPt = 1.5;
  const std::regex weight(R"(\\put\(([\d.]+),55\)\{\\usebox\{\\weight[CD]\}\})");
  const std::regex dot(R"(\\put\(([\d.]+),([\d.]+)\)\{\\circle\*\{3\}\})");
  // The belt's two runs, each from A's rim to B's.
  const std::string n = R"(\{(-?[\d.]+)\})";
  const std::regex beltRuns(R"(em:linewidth0\.8pt\}\\mt)" + n + n + R"(\\pp)" + n + n + R"(\\mt)" +
                            n + n + R"(\\pp)" + n + n);
  const std::regex smallRing(R"(\\put\(([\d.]+),55\)\{\\circle\{ ?2\}\})");
  KinHead(6, 2);
  int faults = 0, turned = 0, smallHinges = 0;
  for (int p1 = 1; p1 <= 8; ++p1) {
    for (int p3 = 1; p3 <= 4; ++p3) {
      for (int p4 = 1; p4 <= 4; ++p4) {
        const std::string main = KinVariant(6, {p1, 1, p3, p4, 5, 1, 1}).main;
        std::vector<statics_test::Stroke> lines = statics_test::ReadStrokes(main);
        for (std::sregex_iterator it(main.begin(), main.end(), weight), end; it != end; ++it) {
          const double x = std::stod((*it)[1]);
          lines.push_back({{x, 55}, {x, 55 - 30 / kUnitPt}});
        }
        std::smatch m;
        ASSERT_TRUE(std::regex_search(main, m, dot));
        const double mx = std::stod(m[1]), my = std::stod(m[2]);
        int supports = 0;
        for (const PutBox& b : PutBoxes(main)) {
          const auto body = SupportBodies().find(b.name);
          if (body == SupportBodies().end()) continue;
          ++supports;
          turned += b.name != "hing";
          const InkBox& k = body->second;
          const InkBox& g = SupportGrounds().at(b.name);
          const statics_test::Extent legs{b.x + k.x0 / kUnitPt, b.y + k.y0 / kUnitPt,
                                          b.x + k.x1 / kUnitPt, b.y + k.y1 / kUnitPt};
          const statics_test::Extent ground{b.x + g.x0 / kUnitPt, b.y + g.y0 / kUnitPt,
                                            b.x + g.x1 / kUnitPt, b.y + g.y1 / kUnitPt};
          auto fault = [&](const std::string& what) {
            if (++faults <= 5) {
              ADD_FAILURE() << "P1 " << p1 << " P3 " << p3 << " P4 " << p4 << ": " << what
                            << " and the " << b.name << " at (" << b.x << ", " << b.y << ")\n"
                            << main;
            }
          };
          for (const statics_test::Stroke& s : lines) {
            // The legs a line's width in from their box, the ground 1pt round it.
            if (statics_test::Crosses(legs, s.from, s.to, 1.5 / kUnitPt) ||
                statics_test::Crosses(ground, s.from, s.to, -1 / kUnitPt)) {
              fault("the line from (" + std::to_string(s.from.x) + ", " + std::to_string(s.from.y) +
                    ")");
            }
          }
          // M's dot, 1.5 units in radius, half a unit off the hinge's ring,
          // its legs and its ground.
          double nearest = 1e9;
          for (const auto& [from, to] : HingeLegs(b.name)) {
            nearest =
                std::min(nearest, statics_test::DistanceToSegment(
                                      {mx, my}, {b.x + from.x / kUnitPt, b.y + from.y / kUnitPt},
                                      {b.x + to.x / kUnitPt, b.y + to.y / kUnitPt}));
          }
          nearest = std::min(nearest, std::hypot(mx - b.x, my - b.y) - 1.5 / kUnitPt);
          const double dx = std::max({ground.x0 - mx, 0.0, mx - ground.x1});
          const double dy = std::max({ground.y0 - my, 0.0, my - ground.y1});
          if (std::min(nearest, std::hypot(dx, dy)) < 2) fault("M's dot");
          // The belt wraps its step's rim on the side away from the other
          // pulley: the hatching, half a point round, keeps off that arc (a
          // small B's hatching stood out past its rim under the belt).
          std::smatch belt;
          ASSERT_TRUE(std::regex_search(main, belt, beltRuns));
          const eqcheck::Vec2 ends[2][2] = {
              {{std::stod(belt[1]), std::stod(belt[2])}, {std::stod(belt[3]), std::stod(belt[4])}},
              {{std::stod(belt[5]), std::stod(belt[6])}, {std::stod(belt[7]), std::stod(belt[8])}}};
          const int side = std::hypot(ends[0][0].x - b.x, ends[0][0].y - 55) <
                                   std::hypot(ends[0][1].x - b.x, ends[0][1].y - 55)
                               ? 0
                               : 1;
          const eqcheck::Vec2 t1 = ends[0][side], t2 = ends[1][side], far = ends[0][1 - side];
          const double r = std::hypot(t1.x - b.x, t1.y - 55);
          const auto beyond = [&](eqcheck::Vec2 q) {
            return (t2.x - t1.x) * (q.y - t1.y) - (t2.y - t1.y) * (q.x - t1.x);
          };
          for (int degree = 0; degree < 360; ++degree) {
            const double a = degree * std::numbers::pi / 180;
            const eqcheck::Vec2 q{b.x + r * std::cos(a), 55 + r * std::sin(a)};
            if (beyond(q) * beyond(far) >= 0) continue;  // the pulleys' side: no belt
            const double grow = 0.5 / kUnitPt;
            if (q.x > ground.x0 - grow && q.x < ground.x1 + grow && q.y > ground.y0 - grow &&
                q.y < ground.y1 + grow) {
              fault("the belt's wrap at " + std::to_string(degree) + " degrees");
              break;
            }
          }
        }
        // Where the belt wraps B too far round for a saved hinge, one drawn
        // small stands wholly inside the belt's step, half a point in.
        std::smatch small;
        if (std::regex_search(main, small, smallRing)) {
          ++supports, ++smallHinges;
          const eqcheck::Vec2 c{std::stod(small[1]), 55};
          std::smatch belt;
          ASSERT_TRUE(std::regex_search(main, belt, beltRuns));
          const double r = std::min(std::hypot(std::stod(belt[3]) - c.x, std::stod(belt[4]) - 55),
                                    std::hypot(std::stod(belt[1]) - c.x, std::stod(belt[2]) - 55));
          int strokes = 0;
          for (const statics_test::Stroke& s : statics_test::ReadStrokes(main)) {
            const double from = std::hypot(s.from.x - c.x, s.from.y - 55),
                         to = std::hypot(s.to.x - c.x, s.to.y - 55);
            if (std::max(from, to) > r + 1 || std::max(s.from.y, s.to.y) > 54.5) continue;
            ++strokes;
            if (std::max(from, to) > r - 0.5 / kUnitPt && ++faults <= 5) {
              ADD_FAILURE() << "P1 " << p1 << " P3 " << p3 << " P4 " << p4
                            << ": the small hinge reaches past its step\n"
                            << main;
            }
          }
          EXPECT_GE(strokes, 5) << main;
        }
        EXPECT_EQ(supports, 2) << main;
      }
    }
  }
  EXPECT_EQ(faults, 0);
  EXPECT_GT(turned, 0);
  EXPECT_GT(smallHinges, 0);
}

// Every belt arrangement, radii row and place of M: each axle's support
// stands behind its pulley with its ground and hatching off the pulley's
// rims, half a point either way, read from the written picture: within a
// step or between two, never across a rim (B's wall support stood on its
// inner rim where B is small). A hinge drawn small has its ground 4 to 5.2
// units under its ring. Left: a crossed belt on B's small hub with M on
// it (P1 2 or 6, P3 3, P4 3) leaves no ground off both the rims and M's
// leader, nor room inside the hub; the leaning ground's end stands just
// past the outer rim.
TEST_F(RotationTransmissionTest, AxleGroundsOffTheirPulleysRims) {
  constexpr double kUnitPt = 1.5, kHalf = 0.5 / kUnitPt;
  const std::regex circle(R"(\\put\(([\d.]+),55\)\{\\circle\{ ?([\d.]+)\}\})");
  KinHead(6, 2);
  int faults = 0;
  for (int p1 = 1; p1 <= 8; ++p1) {
    for (int p3 = 1; p3 <= 4; ++p3) {
      for (int p4 = 1; p4 <= 4; ++p4) {
        const std::string main = KinVariant(6, {p1, 1, p3, p4, 5, 1, 1}).main;
        std::vector<std::pair<double, double>> rims, smallRings;
        for (std::sregex_iterator it(main.begin(), main.end(), circle), end; it != end; ++it) {
          const double x = std::stod((*it)[1]), d = std::stod((*it)[2]);
          (d > 3 ? rims : smallRings).push_back({x, d / 2});
        }
        std::vector<std::pair<double, InkBox>> grounds;  // about each axle
        for (const PutBox& b : PutBoxes(main)) {
          const auto g = SupportGrounds().find(b.name);
          if (g == SupportGrounds().end()) continue;
          grounds.push_back({b.x, {g->second.x0 / kUnitPt, g->second.y0 / kUnitPt, g->second.x1 / kUnitPt,
                                   g->second.y1 / kUnitPt}});
        }
        for (const auto& [x, r] : smallRings) grounds.push_back({x, {-3, -5.2, 3, -4}});
        EXPECT_EQ(grounds.size(), 2u) << main;
        for (const auto& [x, g] : grounds) {
          const double nearest = std::hypot(std::max({g.x0, -g.x1, 0.0}), std::max({g.y0, -g.y1, 0.0}));
          const double farthest = std::hypot(std::max(-g.x0, g.x1), std::max(-g.y0, g.y1));
          for (const auto& [cx, r] : rims) {
            if (std::abs(cx - x) > 0.01 || nearest >= r + kHalf || farthest <= r - kHalf) continue;
            if ((p1 == 2 || p1 == 6) && p3 == 3 && p4 == 3) continue;
            if (++faults <= 5) {
              ADD_FAILURE() << "P1 " << p1 << " P3 " << p3 << " P4 " << p4 << ": the ground at " << x
                            << " on the rim of radius " << r;
            }
          }
        }
      }
    }
  }
  EXPECT_EQ(faults, 0);
}

// The head leaves the block flag set; the next start restores it, so a run of
// problem 28 after problem 6 writes what a fresh run of 28 writes.
TEST_F(RotationTransmissionTest, BlockFlagNeverReachesTheNextRun) {
  TempDir belt, after, fresh;
  ResetState();
  EXPECT_EQ(RunSetToFiles(6, 6, 2, 49, belt.path()).message, "");
  EXPECT_EQ(BlockCentered, 1);
  EXPECT_NE(FilesUnder(belt.path()).find("weightC"), std::string::npos);
  EXPECT_EQ(RunSetToFiles(6, 28, 4, 49, after.path()).message, "");
  EXPECT_EQ(BlockCentered, 0);
  ResetState();
  EXPECT_EQ(RunSetToFiles(6, 28, 4, 49, fresh.path()).message, "");
  EXPECT_EQ(FilesUnder(after.path()), FilesUnder(fresh.path()));
}

}  // namespace

namespace {

TEST(RotationTransmissionSets, EveryLevelMakesSoundSets) { ExpectEverySetSound(6, {6}); }

}  // namespace
