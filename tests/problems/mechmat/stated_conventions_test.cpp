// What a key assumes beyond the drawing, each said in its problem's
// statement: equal stiffnesses, the redundant chosen, how supports, members
// and frequencies are numbered, the sign of a column, the table a value is
// read from, the rule a wall junction follows.
#include <gtest/gtest.h>

#include <string>

#include "tests/problems/mechmat/mechmat_test_support.h"

namespace {

class StatedConventionsTest : public StateTest {};

TEST_F(StatedConventionsTest, EachStatementSaysWhatItsKeyAssumes) {
  struct Case {
    int tab, index, level;
    const char* said;
  };
  const Case cases[] = {
      {2, 1, 1, "$r_{11}Z_1+r_{12}Z_2+R_{1p}=0$"},
      {2, 4, 2, "$x_*$ --- самое левое из них"},
      {2, 5, 1, "$X_1$ --- горизонтальная реакция опоры $A$"},
      {2, 7, 1, "Жесткость $EA$ всех стержней одинакова"},
      {9, 16, 1, "Жесткость $EA$ всех стержней одинакова"},
      {2, 8, 1, "Жесткость $EA$ всех стержней одинакова"},
      {2, 8, 1, "Лишнее неизвестное $X_1=Y_C$ (вертикальная реакция опоры $C$)"},
      {2, 9, 1, "Опоры нумеруются слева направо"},
      {2, 10, 1, "положительны, если растягивают нижние волокна"},
      {2, 10, 1, "моменты от консолей перенесены в правые части $b_i$"},
      {2, 11, 1, R"($\sigma^3+J_1\sigma^2+J_2\sigma+J_3=0$)"},
      {2, 12, 1, "положительные по часовой стрелке; $r_{ik}$ и $R_{ip}$"},
      {2, 19, 1, "относится только к одной из них"},
      {2, 20, 1, "неизвестное $X_1$ --- момент в ключе"},
      {2, 21, 1, "реакции опор от единичной силы в шарнире $C$"},
      {2, 22, 1, R"($J_k=\beta h b^3$)"},
      {2, 27, 1, "относится к более толстой стенке"},
      {2, 28, 1, R"($\varphi_k$ --- угол поворота сечения на правом конце участка $l_k$)"},
      {2, 35, 1, R"($\omega_1$ --- высшая частота)"},
      {9, 14, 1, R"($\omega_1$ --- высшая частота)"},
      {2, 38, 1, "участки рамы нумеруются от свободного конца к заделке"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "tab " << c.tab << " problem " << c.index);
    const MechWritten w = c.tab == 2 ? MechHead(c.index, c.level) : LogicHead(c.index);
    EXPECT_NE(w.main.find(c.said), std::string::npos) << c.said;
  }
}

}  // namespace
