// Problems 16, 22 and 29..32 of the "Кинематика" tab: their routing, the
// worked values of the rotation and invariant problems in one table, and
// whole sets at every level.
#include <string>

#include "shell/textbooks.h"
#include "shell/texout/channel.h"
#include "tests/problems/kinematics/kinematics_test_support.h"
#include "tests/problems/problem_set_support.h"

namespace {

class RotationProblemsTest : public StateTest {};

TEST_F(RotationProblemsTest, RoutedAtEveryLevel) {
  // The statement names a textbook only when the teacher has named one.
  TakeTextbooks({"Книга.", "", "Сборник задач.", "7", "", "7"});
  struct Case {
    int index;
    const char* headMark;
    const char* variantStart;
  };
  const Case cases[] = {
      {16, "\\newcommand{\\vela}", "\\noindent\\begin{picture}(150,70)(-30,0)%"},
      {22, "равноускоренно вращается", "\\vskip1mm$\\vec \\varepsilon=\\{"},
      {29, "кинематические инварианты", "$A("},
      {30, "сложное движение с относительной", "$\\vec\\omega_e=("},
      {31, "(с.7.)", "$\\alpha=\\pi/2$,"},
      {32, "(с.7.)", "$\\varphi="},
  };
  for (const Case& c : cases) {
    for (int level : {1, 2, 10}) {
      SCOPED_TRACE(::testing::Message() << "index " << c.index << " level " << level);
      EXPECT_NE(KinHead(c.index, level).main.find(c.headMark), std::string::npos);
      EXPECT_EQ(KinVariant(c.index, {1, 1, 1, 1, 1, 1, 1}).main.rfind(c.variantStart, 0), 0u);
    }
  }
}

// Each value here was worked by hand from the problem's own definition.
TEST_F(RotationProblemsTest, WorkedValues) {
  struct Case {
    const char* what;
    int index;
    KinParams p;
    const char* main;  // the whole statement, or nullptr
    const char* mainPart;  // a part of it, or nullptr
    const char* ans;
  };
  const Case cases[] = {
      // ε = r = (1, 1, 1) is parallel: ε₁ and r₃ go up by one; v = (4, 2, 2) × (1, 1, 2)
      // = (2, -6, 2), a = (1, -3, 1) + (4, 2, 2) × v = (17, -7, -27), |a| = √1067 = 32.66.
      {"22 retried", 22, {3, 1, 1, 1, 1, 1, 1},
       "\\vskip1mm$\\vec \\varepsilon=\\{2,1,1\\}$, \n$\\vec r=\\{1,1,2\\}$, \\ \n$t=2$~с.\n",
       nullptr, "1 & 6.63 & 32.66"},
      // X = Y = Z = (2, 1, 1), Y × Z = 0, A = (5, 0, 0): c = A - X = (3, -1, -1).
      {"30 c = A - X", 30, {5, 1, 1, 1, 1, 1, 3},
       "$\\vec\\omega_e=(2\\tg(t)+2\n,t +1\n,t +1\n)$,\\\\[3pt] "
       "$\\vec\\omega_r=(3t+2\n,-t+1\n,-t+1\n)$.",
       nullptr, "  1&       5&       0&       0&       5"},
      {"30 |A| = P1", 30, {17, 1, 1, 1, 1, 1, 3}, nullptr, nullptr,
       "  1&      17&       0&       0&      17"},
      // n = (1, 2, -2)/3, n·A = 3, n × A = (40, -10, 10)/3: Δ = (40, -40, -20)/3.
      {"31 rotation 1", 31, {1, 1, 1, 1, 1, 1, 1},
       "$\\alpha=\\pi/2$, $\\vec d=(1,2,-2)$, $A(1,12,8)$.\n\\\\\\rule{0pt}{31pt}", nullptr,
       " 1&  13.333& -13.333&  -6.667&      20"},
      {"31 rotation 3", 31, {3, 1, 1, 1, 1, 1, 1}, nullptr, " $A(-4,1,8)$.\n",
       " 1&   4.000&   8.000&  -8.000&      12"},
      // α = π: Δ = 2n(n·A) - 2A with n·A = -10: (18 - 160/9, 8 - 80/9, 4 - 20/9).
      {"31 rotation 5", 31, {5, 1, 1, 1, 1, 1, 1}, nullptr, " $A(-9,-4,-2)$.\n",
       " 1&   0.222&  -0.889&   1.778&       2"},
      {"31 rotation 6", 31, {6, 1, 1, 1, 1, 1, 1}, nullptr,
       "$\\sin(\\alpha/2)=0.8$, $\\cos(\\alpha/2)=-0.6$, \\\\[3pt]  $\\vec d=(-2,1,-2)$, "
       " $A(12,14,16)$.\n\\\\\\rule{0pt}{12pt}",
       nullptr},
      // (1, 2, 2, 1): a = √((1 + 4)(1 + 4)) = 5; the coefficient 1 is not written.
      {"32 record 1", 32, {1, 1, 1, 1, 1, 1, 1},
       "$\\varphi=\\,\\sin(t) + 2\\,\\sqrt{t^2+1}$,\\\\[2pt] $x=1$, $y=2$.\\vskip7pt \n",
       nullptr, " 1&       5"},
      {"32 record 25", 32, {2, 3, 25, 1, 1, 1, 1}, nullptr, "$x=6$, $y=7$.", " 1&     340"},
      // (1, 5, 5, 1) with g''(0) = 2: c₂ = 2.5.
      {"32 half coefficient", 32, {1, 4, 10, 1, 1, 1, 1}, nullptr,
       "\\,\\sin(t) + 2.5\\,t^2\\,\\cos(t)$", " 1&      26"},
      // j = 15: ω = (-8, 11, -16), |ω| = 21. A = B = C = (1, 0, 1) are moved apart
      // (A by -3 in x, B by 5 in x), then C leaves their line by 1 in z.
      {"29 j = 15", 29, {21, 9, 7, 1, 8, 8, 5},
       "$A(-2,\n0,\n1)$,\n$B(6,\n0,\n1)$,\n$C(1,\n0,\n2)$,\n\\\\"
       "$\\vec v_A=(8, \n-8, \n5)$,\\\\[2pt] \n$\\vec v_B=(8, \n-136, \n-83)$,\\\\[2pt] \n"
       "$\\vec v_C=(19, \n-48, \n-28)$.\n",
       nullptr, "1&-8&11&-16&21&-232"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    KinHead(c.index);
    const KinWritten w = KinVariant(c.index, c.p);
    if (c.main) {
      EXPECT_TEXT_EQ(c.main, w.main);
    }
    if (c.mainPart) {
      EXPECT_NE(w.main.find(c.mainPart), std::string::npos) << w.main;
    }
    if (c.ans) {
      EXPECT_EQ(w.ans, c.ans);
    }
  }
}

TEST_F(RotationProblemsTest, WholeSetsAtEveryLevel) {
  ExpectEverySetSound(6, {16, 22, 29, 30, 31, 32}, [](const WholeSet& set) {
    if (set.problem == 16) {
      // One answer line a variant and no table around them.
      EXPECT_EQ(CountOf(AnswersFile.Text(), "{\\bf   "), 34);
      EXPECT_EQ(CountOf(AnswersFile.Text(), "tabular"), 0);
    }
  });
}

}  // namespace
