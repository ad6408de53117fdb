// Problems 28 and 29 of the "Динамика" tab: the Hamiltonian of a given
// Lagrangian and the Hamilton equations of ten mechanisms, each checked
// against the Legendre transform of the printed Lagrangian.
#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "tests/problems/dynamics/dynamics_test_support.h"
#include "tests/problems/dynamics/tex_formula.h"
#include "tests/problems/mechmat/thin_walled_support.h"

namespace {

class HamiltonianTest : public StateTest {};

// H(q, p) = p·q̇ - L with p = ∂L/∂q̇, for a Lagrangian quadratic in the
// velocities: its velocity gradient is linear, so central differences of
// step 1/2 give it exactly and one 2 × 2 solve finds q̇.
double LegendreTransform(const std::string& L, double q1, double q2, double p1, double p2) {
  auto lagrangian = [&](double v1, double v2) {
    return EvalTex(L, {{"q_1", q1}, {"q_2", q2}, {"q_1'", v1}, {"q_2'", v2}});
  };
  auto gradient = [&](double v1, double v2, double g[2]) {
    g[0] = lagrangian(v1 + 0.5, v2) - lagrangian(v1 - 0.5, v2);
    g[1] = lagrangian(v1, v2 + 0.5) - lagrangian(v1, v2 - 0.5);
  };
  double b[2], c1[2], c2[2];
  gradient(0, 0, b);
  gradient(1, 0, c1);
  gradient(0, 1, c2);
  const double m11 = c1[0] - b[0], m21 = c1[1] - b[1], m12 = c2[0] - b[0], m22 = c2[1] - b[1];
  const double r1 = p1 - b[0], r2 = p2 - b[1], det = m11 * m22 - m12 * m21;
  const double v1 = (r1 * m22 - m12 * r2) / det, v2 = (m11 * r2 - m21 * r1) / det;
  return p1 * v1 + p2 * v2 - lagrangian(v1, v2);
}

// Every template with every coefficient its parameters give (P5 is not read):
// at three random points (q, p) the printed H is the Legendre transform of
// the printed L.
TEST_F(HamiltonianTest, EachHamiltonianIsTheLegendreTransformOfItsLagrangian) {
  DynamicsHead(28);
  std::mt19937 random(28);
  std::uniform_real_distribution<double> value(-2, 2);
  int checked = 0;
  for (int p1 = 1; p1 <= 10; ++p1)
    for (int p2 = 1; p2 <= 2; ++p2)
      for (int p3 = 1; p3 <= 2; ++p3)
        for (int p4 = 1; p4 <= 3; ++p4)
          for (int p6 = 1; p6 <= 3; ++p6)
            for (int p7 = 1; p7 <= 3; ++p7) {
              SCOPED_TRACE(::testing::Message() << p1 << p2 << p3 << p4 << p6 << p7);
              const DynWritten w = DynamicsVariant(28, {p1, p2, p3, p4, 1, p6, p7});
              const std::string L = Between(w.main, "$L=", ".$");
              const std::string H = Between(w.ans, "$", "$");
              for (int k = 0; k < 3; ++k) {
                const double q1 = value(random), q2 = value(random);
                const double pp1 = value(random), pp2 = value(random);
                const double h =
                    EvalTex(H, {{"q_1", q1}, {"q_2", q2}, {"p_1", pp1}, {"p_2", pp2}});
                EXPECT_NEAR(h, LegendreTransform(L, q1, q2, pp1, pp2), 1e-9 * (1 + std::abs(h)));
              }
              ++checked;
            }
  EXPECT_EQ(checked, 1080);
}

TEST_F(HamiltonianTest, WrittenTexts) {
  const DynWritten head = DynamicsHead(28);
  EXPECT_EQ(head.ans, "\\begin{tabular}{|l|l|l|l|l|l|}\\hline \n  \\No & $H$ \\\\\\hline \n");
  // The dispatcher passes P1..P6: (3, 1, 2, 2, 3, 1, 2) is template 3 with
  // a = 4, b = 4, e = 2 and f = 2·P7 = 4; a coefficient 1 would print no number.
  DynWritten w = DynamicsVariant(28, {3, 1, 2, 2, 3, 1, 2});
  EXPECT_EQ(w.main, "$L=4\\dot q_1^2\n+4\\dot q_2^2\n+2 q_2^2\n+4 q_1q_2\n.$\n\\vskip2mm \n");
  EXPECT_EQ(w.ans, "1\\ru & \n$ (1/16)p_1^2+(1/16)p_2^2-2q_2^2-4q_1q_2$");
  // Template 1: no q̇_1² term, so L starts with b; q̇_1q̇_2 has no coefficient.
  w = DynamicsVariant(28, {1, 1, 1, 2, 1, 1, 1});
  EXPECT_EQ(w.main, "$L=4\\dot q_2^2\n+\\dot q_1\\dot q_2+2 q_1^2\n+2 q_2^2\n.$\n\\vskip2mm \n");
  // Template 3 with a = 2.
  EXPECT_NE(DynamicsVariant(28, {3, 1, 1, 1, 1, 1, 1}).ans.find("$ (1/8)p_1^2+"),
            std::string::npos);
  // Templates 5, 6, 7 and 9 read no other parameter.
  for (int p1 : {5, 6, 7, 9}) {
    EXPECT_EQ(DynamicsVariant(28, {p1, 1, 1, 1, 1, 1, 1}).main,
              DynamicsVariant(28, {p1, 2, 2, 3, 3, 3, 3}).main);
  }
}

// The Hamilton equations of each mechanism follow from its printed
// Lagrangian: at random values of the letters, p = ∂L/∂φ̇ at the printed φ̇,
// and the printed ṗ is ∂L/∂φ there.
TEST_F(HamiltonianTest, HamiltonEquationsFollowFromTheLagrangian) {
  DynamicsHead(29);
  std::mt19937 random(29);
  std::uniform_real_distribution<double> positive(0.5, 2), angle(0.2, 1.3), momentum(-2, 2);
  for (int k = 1; k <= 10; ++k) {
    SCOPED_TRACE(k);
    const DynWritten w = DynamicsVariant(29, {k, 1, 1, 1, 1, 1, 1});
    const TexDefs eq = TexEquations(w.ans);
    const bool linear = k == 7;  // the wedge's coordinate is x
    const std::string q = linear ? "x" : "varphi";
    const std::string rate = linear ? "\\dot x" : "\\dot\\varphi";
    ASSERT_TRUE(eq.count("L") && eq.count(rate) && eq.count("\\dot p"));
    for (int n = 0; n < 5; ++n) {
      TexVars v;
      for (const char* letter : {"m", "a", "R", "F", "g", "M", "h", "m_1", "m_2"})
        v[letter] = positive(random);
      v["alpha"] = angle(random);
      v[q] = angle(random);
      v["p"] = momentum(random);
      const double speed = EvalTex(eq.at(rate), v);
      auto L = [&](double coordinate, double velocity) {
        TexVars u = v;
        u[q] = coordinate;
        u[q + "'"] = velocity;
        return EvalTex(eq.at("L"), u);
      };
      const double h = 1e-5, at = v[q];
      EXPECT_NEAR((L(at, speed + h) - L(at, speed - h)) / (2 * h), v["p"], 1e-6);
      const double dLdq = (L(at + h, speed) - L(at - h, speed)) / (2 * h);
      EXPECT_NEAR(EvalTex(eq.at("\\dot p"), v), dLdq, 1e-6 * (1 + std::abs(dLdq)));
    }
  }
}

// Where a horizontal force acts, the Lagrangian's potential part gives the
// generalized force of gravity and of F as drawn, by virtual work on each
// mechanism's own geometry: mechanism 4, O at the origin, A = a(cos, sin) with
// the mass, B = (2a cos, 0) with F; mechanism 9, A's axis a cos left of B's
// wall-side axis with F, B's axis a sin above A's with its weight.
TEST_F(HamiltonianTest, ForceTermsAgreeWithTheDrawnArrows) {
  DynamicsHead(29);
  struct Case {
    int k;
    double (*dx)(double a, double phi);  // the force point's x per phi
    double gravityArm;                   // Q of gravity: -gravityArm·m·g·a·cos(phi)
  };
  const Case cases[] = {{4, [](double a, double phi) { return -2 * a * std::sin(phi); }, 1},
                        {9, [](double a, double phi) { return a * std::sin(phi); }, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.k);
    const DynWritten w = DynamicsVariant(29, {c.k, 1, 1, 1, 1, 1, 1});
    const bool left = w.main.find("\\vector(-1,0)") != std::string::npos;
    ASSERT_NE(left, w.main.find("\\vector(1,0)") != std::string::npos);
    const TexDefs eq = TexEquations(w.ans);
    for (double phi : {0.3, 0.9, 1.2}) {
      TexVars v{{"m", 1.3}, {"a", 0.7}, {"F", 2.1}, {"g", 9.81}, {"varphi'", 0}};
      auto L = [&](double at) {
        v["varphi"] = at;
        return EvalTex(eq.at("L"), v);
      };
      const double h = 1e-6, a = v["a"];
      const double Q = -c.gravityArm * v["m"] * v["g"] * a * std::cos(phi) +
                       (left ? -1 : 1) * v["F"] * c.dx(a, phi);
      EXPECT_NEAR((L(phi + h) - L(phi - h)) / (2 * h), Q, 1e-6);
    }
  }
}

TEST_F(HamiltonianTest, HamiltonEquationsWrittenTexts) {
  DynamicsHead(29);
  // Mechanism 7: the Lagrangian that its equations come from.
  EXPECT_EQ(DynamicsVariant(29, {7, 1, 1, 1, 1, 1, 1}, 1, 4).ans,
            "\\noindent{\\bf 4.}\\\\   $L=(1/2)\\dot x^2(m_1+m_2\\ctg^2\\alpha)+m_2gx\\ctg\\alpha,$\\\\   "
            "$\\dot x=p/(m_1+m_2\\ctg^2\\alpha),$ \\\\ $\\dot p=m_2g\\ctg\\alpha$ \\\\");
  // P2..P7 change nothing.
  for (int k = 1; k <= 10; ++k) {
    const DynWritten a = DynamicsVariant(29, {k, 1, 1, 1, 1, 1, 1});
    const DynWritten b = DynamicsVariant(29, {k, 4, 4, 2, 1, 33, 32});
    EXPECT_EQ(a.main, b.main) << k;
    EXPECT_EQ(a.ans, b.ans) << k;
  }
}

// Whether the UTF-8 text starts with a capital Cyrillic letter (А..Я, Ё).
bool StartsWithCapital(const std::string& line) {
  const std::size_t at = line.find_first_not_of(' ');
  if (at == std::string::npos || at + 1 >= line.size()) return false;
  const auto b0 = static_cast<unsigned char>(line[at]), b1 = static_cast<unsigned char>(line[at + 1]);
  return b0 == 0xD0 && ((b1 >= 0x90 && b1 <= 0xAF) || b1 == 0x81);
}

// Every statement ends its sentences: a full stop at the end and before each
// line that opens a new sentence.
TEST_F(HamiltonianTest, StatementSentencesEndWithAFullStop) {
  DynamicsHead(29);
  for (int k = 1; k <= 10; ++k) {
    SCOPED_TRACE(k);
    const std::string main = DynamicsVariant(29, {k, 1, 1, 1, 1, 1, 1}).main;
    const std::string open = "\\parbox[b]{182pt}{\\small\n";
    const std::size_t from = main.find(open) + open.size();
    const std::string text = main.substr(from, main.find("\\par", from) - from);
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < text.size();) {
      const std::size_t end = std::min(text.find('\n', at), text.size());
      lines.push_back(text.substr(at, end - at));
      at = end + 1;
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
      const std::string line = lines[i].substr(0, lines[i].find_last_not_of(' ') + 1);
      if (i + 1 == lines.size() || StartsWithCapital(lines[i + 1])) {
        EXPECT_EQ(line.back(), '.') << line;
      }
    }
  }
}

TEST_F(HamiltonianTest, EveryLevelMakesSoundSets) { ExpectEverySetSound(7, {28, 29}); }

}  // namespace
