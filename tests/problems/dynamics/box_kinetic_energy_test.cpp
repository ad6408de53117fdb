// Problem 19 of the "Динамика" tab: the kinetic energy of a box with three
// point masses, its inertia integrated over the box and its masses placed
// where the figure draws them.
#include "problems/dynamics/box_kinetic_energy.h"

#include <array>
#include <cmath>
#include <regex>
#include <string>
#include <vector>

#include "figures/free_place.h"
#include "figures/picture_ink.h"
#include "shell/state.h"
#include "tests/problems/dynamics/dynamics_test_support.h"
#include "tests/problems/dynamics/dynamics_text_support.h"
#include "tests/problems/dynamics/rigid_body_support.h"
#include "tests/problems/problem_set_support.h"

namespace {

class BoxKineticEnergyTest : public StateTest {};

// The second moments of a homogeneous box [0, ax]×[0, ay]×[0, az] of mass m:
// ∫x², ∫y², ∫z², ∫xy, ∫xz, ∫yz by two-point Gauss rules on 6 cells per axis.
struct BoxMoments {
  double xx = 0, yy = 0, zz = 0, xy = 0, xz = 0, yz = 0;
};

BoxMoments IntegrateBox(double m, double ax, double ay, double az) {
  std::vector<double> nodes, weights;
  const int cells = 6;
  const double g = 0.5 / std::sqrt(3.0);
  for (int i = 0; i < cells; ++i) {
    for (double off : {0.5 - g, 0.5 + g}) {
      nodes.push_back((i + off) / cells);
      weights.push_back(0.5 / cells);
    }
  }
  BoxMoments r;
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    for (std::size_t j = 0; j < nodes.size(); ++j) {
      for (std::size_t k = 0; k < nodes.size(); ++k) {
        const double dm = m * weights[i] * weights[j] * weights[k];
        const double x = nodes[i] * ax, y = nodes[j] * ay, z = nodes[k] * az;
        r.xx += dm * x * x, r.yy += dm * y * y, r.zz += dm * z * z;
        r.xy += dm * x * y, r.xz += dm * x * z, r.yz += dm * y * z;
      }
    }
  }
  return r;
}

// The drawn box: its edges from O along x, y, z, read off the visible path
// (O-1, 1-2, 2-3, 3-7, 7-6, 6-O, O-5, ...), and the vertex flags (X, Y, Z) of
// the mass disks drawn, in order.
struct DrawnBox {
  double ex[2], ey[2], ez[2];
  std::vector<Vec3> masses;
};

DrawnBox ReadDrawnBox(const std::string& main) {
  DrawnBox b{};
  const std::size_t from = main.find("\\usebox{\\ris}}");
  const std::string body = main.substr(from);
  const std::regex step(R"(\\pp\{(-?[\d.]+)\}\{(-?[\d.]+)\})");
  std::vector<std::array<double, 2>> ends;
  for (std::sregex_iterator it(body.begin(), body.end(), step), end; it != end; ++it) {
    ends.push_back({std::stod((*it)[1]), std::stod((*it)[2])});
  }
  if (ends.size() < 7) return b;
  b.ez[0] = ends[0][0], b.ez[1] = ends[0][1];
  b.ex[0] = ends[4][0], b.ex[1] = ends[4][1];
  b.ey[0] = ends[6][0], b.ey[1] = ends[6][1];
  const std::regex disk(R"(\\put\((-?[\d.]+),(-?[\d.]+)\)\{\\circle\*\{ 4\}\})");
  for (std::sregex_iterator it(body.begin(), body.end(), disk), end; it != end; ++it) {
    const double px = std::stod((*it)[1]), py = std::stod((*it)[2]);
    for (int v = 1; v < 8; ++v) {
      const int x = v & 1, y = (v >> 1) & 1, z = (v >> 2) & 1;
      if (std::hypot(x * b.ex[0] + y * b.ey[0] + z * b.ez[0] - px,
                     x * b.ex[1] + y * b.ey[1] + z * b.ez[1] - py) < 0.05) {
        b.masses.push_back({double(x), double(y), double(z)});
      }
    }
  }
  return b;
}

TEST_F(BoxKineticEnergyTest, WorkedTexts) {
  // The same vertex moves m₂ on to vertex 1; m₃ then skips 7 and 1. q = 0
  // becomes 5, so ψ̇ = 10; equal AB and AC share one datum.
  DynamicsHead(19);
  const DynWritten w = DynamicsVariant(19, {7, 7, 7, 5, 3, 64, 64});
  EXPECT_EQ(VariantParam2, 1);
  EXPECT_EQ(VariantParam3, 2);
  EXPECT_TEXT_EQ(
      "\\vskip1pt\\small $AB=AC=1$, $OA=3$,\\\\ \n$m_0=12$, \n$m_1=1$, \n$m_2=2$, \n$m_3=1$, \n"
      "\\\\ $\\varphi=2\\,t+\\pi/4$, \\ $\\psi=10t$, \\ $\\theta=2\\sqrt{2}\\,t$. \\vskip 7pt ",
      w.main.substr(w.main.find("\\end{picture}") + 14));
  // Two equal masses unlike the third share one datum; three equal do not.
  const DynWritten two = DynamicsVariant(19, {1, 2, 3, 1, 1, 17, 64});
  EXPECT_NE(two.main.find("$m_1=m_2=2$, $m_3=1$,  \n"), std::string::npos);
  EXPECT_NE(two.main.find("$AB=1$, $AC=2$, $OA=5$"), std::string::npos);
}

TEST_F(BoxKineticEnergyTest, HeadLeavesTheLabelColourAsItFoundIt) {
  const DynWritten w = DynamicsHead(19);
  EXPECT_EQ(LabelColor, "\\Brown");
  EXPECT_NE(w.main.find("\\put(58,3){\\scriptsize \\Blue{$y'$}}"), std::string::npos);
  // The variant's labels are black and leave the colour as they found it.
  const DynWritten v = DynamicsVariant(19, {1, 2, 3, 1, 1, 1, 1});
  EXPECT_EQ(LabelColor, "\\Brown");
  EXPECT_NE(v.main.find("\\put(-10,-2){\\scriptsize \\Black{$O$}}"), std::string::npos);
}

// Over kinds, angles and bits: the system's and the box's inertia about the
// vertex axes against integration over the box plus the drawn masses, ω from
// the attitude of the written laws and T = ½ωᵀJω.
TEST_F(BoxKineticEnergyTest, EnergyOfTheIntegratedBoxAndTheDrawnMasses) {
  DynamicsHead(19);
  int n = 0;
  for (int kind = 1; kind <= 5; ++kind) {
    for (int p5 = 1; p5 <= 6; ++p5) {
      for (int p6 : {1, 6, 11, 24, 31, 45, 58, 64}) {
        for (int p7 : {64, 3, 13, 22, 37, 44, 51, 63}) {
          const VariantParams p{1 + n % 7, 1 + (n / 7) % 7, 1 + (n / 3) % 7, kind, p5, p6, p7};
          ++n;
          SCOPED_TRACE(::testing::Message() << p.p1 << " " << p.p2 << " " << p.p3 << " " << kind
                                            << " " << p5 << " " << p6 << " " << p7);
          const DynWritten w = DynamicsVariant(19, p);
          const std::string& s = w.main;
          const bool sameSides = s.find("AB=AC=") != std::string::npos;
          const double az = NumberAfter(s, sameSides ? "AB=AC=" : "AB=");
          const double ay = sameSides ? az : NumberAfter(s, "AC=");
          const double ax = NumberAfter(s, "OA=");
          const double m0 = NumberAfter(s, "m_0=");
          const bool sameMasses = s.find("m_1=m_2=") != std::string::npos;
          const double m1 = NumberAfter(s, sameMasses ? "m_1=m_2=" : "m_1=");
          const double mass[3] = {m1, sameMasses ? m1 : NumberAfter(s, "m_2="),
                                  NumberAfter(s, "m_3=")};
          const DrawnBox drawn = ReadDrawnBox(s);
          // y and z run along (2, 1) and (-1, 2); the sides' proportions
          // are read in DrawnBoxKeepsItsRatiosAndVerticesApart.
          EXPECT_NEAR(2 * drawn.ey[1], drawn.ey[0], 0.02);
          EXPECT_NEAR(-2 * drawn.ez[0], drawn.ez[1], 0.02);
          const std::vector<Vec3>& at = drawn.masses;
          ASSERT_EQ(at.size(), 3u);
          ASSERT_NE(at[0], at[1]);
          ASSERT_NE(at[1], at[2]);
          ASSERT_NE(at[0], at[2]);

          const BoxMoments b = IntegrateBox(m0, ax, ay, az);
          const double box[6] = {b.yy + b.zz, b.xx + b.zz, b.xx + b.yy, b.xy, b.xz, b.yz};
          double sys[6] = {box[0], box[1], box[2], box[3], box[4], box[5]};
          for (int i = 0; i < 3; ++i) {
            const double x = at[i][0] * ax, y = at[i][1] * ay, z = at[i][2] * az;
            sys[0] += mass[i] * (y * y + z * z), sys[1] += mass[i] * (x * x + z * z);
            sys[2] += mass[i] * (x * x + y * y), sys[3] += mass[i] * x * y;
            sys[4] += mass[i] * x * z, sys[5] += mass[i] * y * z;
          }
          const EulerLaws laws{ReadAngleLaw(s, "varphi"), ReadAngleLaw(s, "theta"),
                               ReadAngleLaw(s, "psi")};
          const Vec3 om = BodyAngularVelocity(laws, 0);
          const Mat3 j{Vec3{sys[0], -sys[3], -sys[4]}, Vec3{-sys[3], sys[1], -sys[5]},
                       Vec3{-sys[4], -sys[5], sys[2]}};
          const Vec3 jw = Times(j, om);
          const double energy = 0.5 * (om[0] * jw[0] + om[1] * jw[1] + om[2] * jw[2]);

          const std::vector<double> cells = AnswerCells(w.ans);
          ASSERT_EQ(cells.size(), 16u);
          for (int i = 0; i < 3; ++i) EXPECT_NEAR(cells[i], om[i], 6e-3) << "omega " << i;
          for (int i = 0; i < 6; ++i) {
            EXPECT_NEAR(cells[3 + i], sys[i], 1e-6 * sys[i] + 1e-6) << "system " << i;
            EXPECT_NEAR(cells[9 + i], box[i], 1e-6 * box[i] + 1e-6) << "box " << i;
          }
          EXPECT_NEAR(cells[15], energy, 0.051 + 1e-7 * energy);
        }
      }
    }
  }
}

// Every size of the box (OA, AB, AC as P6 and P7 draw them): the drawn
// edges OA, AB and AC in the printed ratios (a student measures the
// picture against the data; a shortened depth read OA : AC as 0.85 for
// 0.6), the receding x edges between y's and z's directions; and no two of
// the eight drawn vertices closer than two mass disks and a gap, so a
// hidden vertex never reads as a seen one, nor two masses as one.
TEST_F(BoxKineticEnergyTest, DrawnBoxKeepsItsRatiosAndVerticesApart) {
  DynamicsHead(19);
  for (int p6 : {2, 3, 18, 19}) {
    for (int p7 = 1; p7 <= 8; ++p7) {
      SCOPED_TRACE(::testing::Message() << p6 << " " << p7);
      const std::string s = DynamicsVariant(19, {4, 7, 6, 5, 1, p6, p7}).main;
      const DrawnBox b = ReadDrawnBox(s);
      const bool sameSides = s.find("AB=AC=") != std::string::npos;
      const double ab = NumberAfter(s, sameSides ? "AB=AC=" : "AB=");
      const double ac = sameSides ? ab : NumberAfter(s, "AC=");
      const double oa = NumberAfter(s, "OA=");
      const double perMetre = std::hypot(b.ey[0], b.ey[1]) / ac;
      EXPECT_NEAR(std::hypot(b.ez[0], b.ez[1]) / ab, perMetre, 0.01 * perMetre);
      EXPECT_NEAR(std::hypot(b.ex[0], b.ex[1]) / oa, perMetre, 0.01 * perMetre);
      const double x = std::atan2(b.ex[1], b.ex[0]);
      EXPECT_GT(x, std::atan2(b.ey[1], b.ey[0]) + 0.1);
      EXPECT_LT(x, std::atan2(b.ez[1], b.ez[0]) - 0.1);
      for (int i = 0; i < 8; ++i) {
        for (int j = i + 1; j < 8; ++j) {
          const auto at = [&](int v, int k) {
            return (v & 1) * b.ex[k] + ((v >> 1) & 1) * b.ey[k] + ((v >> 2) & 1) * b.ez[k];
          };
          EXPECT_GE(std::hypot(at(i, 0) - at(j, 0), at(i, 1) - at(j, 1)), 8) << i << " " << j;
        }
      }
    }
  }
}

// The box's texts where they are written (\put's coordinates rounded):
// none reads with another as one word. A mass's number set just at a
// vertex letter's upper right reads as its exponent ("B¹"): the places were
// judged before rounding, and rounding moved them onto that edge.
TEST_F(BoxKineticEnergyTest, WrittenTextsReadApart) {
  struct Case {
    int level;
    VariantParams p;
  };
  const Case cases[] = {{5, {2, 1, 1, 3, 6, 11, 31}}, {1, {6, 5, 2, 5, 1, 27, 54}},
                        {8, {6, 1, 1, 5, 5, 5, 7}},   {9, {4, 2, 4, 3, 4, 23, 6}},
                        {3, {4, 2, 7, 2, 3, 5, 23}},  {10, {1, 7, 1, 2, 5, 49, 46}}};
  const std::regex put(R"(\\put\((-?[\d.]+),(-?[\d.]+)\)\{(\\scriptsize \\(?:Black|Brown)\{\$[^$]*\$\})\})");
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "L" << c.level << " P1 " << c.p.p1 << " P6 " << c.p.p6 << " P7 " << c.p.p7);
    DynamicsHead(19, c.level);
    const std::string main = DynamicsVariant(19, c.p, c.level).main;
    int texts = 0;
    for (std::sregex_iterator it(main.begin(), main.end(), put), end; it != end; ++it, ++texts) {
      std::string rest = main;
      rest.erase(static_cast<std::size_t>(it->position()), static_cast<std::size_t>(it->length()));
      const std::size_t begin = rest.find("\\begin{picture}(");
      FreePlaceFinder ink(UnitLengthAt(rest, begin));
      ReadPictureInk(rest, begin, rest.find("\\end{picture}", begin), ink);
      const PlaceCostParts parts = ink.CostParts(ShapeOfPutText((*it)[3].str(), ink.PtPerUnit()),
                                                 std::stod((*it)[1]), std::stod((*it)[2]));
      EXPECT_EQ(parts.words, 0) << (*it)[0];
    }
    EXPECT_GE(texts, 6);  // the three numbers and A, B, C
  }
}

TEST_F(BoxKineticEnergyTest, EveryLevelMakesSoundSets) { ExpectEverySetSound(7, {19}); }

}  // namespace
