// The shared writers of the "Статика" generators: linear forms and the pair
// of equilibrium equations as a teacher writes them.
#include "problems/statics/statics_helpers.h"

#include <string>

#include "figures/figstate.h"
#include "shell/error.h"
#include "shell/texout/channel.h"
#include "tests/problems/statics/statics_test_support.h"

namespace {

class StaticsHelpersTest : public StaticsTest {};

// Zero terms dropped, unit coefficients as their sign, no opening "+",
// constant terms in their place, "0" for nothing left; what prints as 0 or
// 1 counts as 0 or 1.
TEST_F(StaticsHelpersTest, LinearFormWritesNoZeroOrUnitCoefficients) {
  struct Case {
    double a, b, c;  // a·X_A + b·Y_A + c
    const char* form;
  } cases[] = {
      {2, -1, 3, "2\\cdot X_A-Y_A+3"},
      {0, 1, 0, "Y_A"},
      {-1, 0, -2.5, "-X_A-2.5"},
      {0, 0, 0, "0"},
      {0, 0, -4, "-4"},
      {1.0000001, -0.0000001, 0.001, "X_A"},
      {-0.5, 16, 0, "-0.5\\cdot X_A+16\\cdot Y_A"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.form);
    EXPECT_EQ(LinearForm({{c.a, "X_A"}, {c.b, "Y_A"}}, c.c), c.form);
  }
  // Constant terms keep their order among the others.
  EXPECT_EQ(LinearForm({{-21.28, ""}, {0, ""}, {16, "Y_A"}}), "-21.28+16\\cdot Y_A");
  EXPECT_EQ(LinearForm({{0, ""}, {1, ""}, {-1, "Y_E"}}), "1-Y_E");
}

// The pair is solved and written with the same forms; a zero determinant
// stops the run.
TEST_F(StaticsHelpersTest, EquationPairSolvesAndWritesBothEquations) {
  EqName1 = "X_A";
  EqName2 = "Y_A";
  WriteEquationPair(1, 0, -3, 0, 2, 4);
  EXPECT_EQ(AnswersFile2.Text(), "& $X_A-3=0; \\ \\ 2\\cdot Y_A+4=0. $  ");
  EXPECT_DOUBLE_EQ(EqValue1, 3);
  EXPECT_DOUBLE_EQ(EqValue2, -2);
  EXPECT_THROW(WriteEquationPair(1, 2, 0, 2, 4, 1), RunError);
}

}  // namespace
