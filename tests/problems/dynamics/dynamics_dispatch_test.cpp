// The "Динамика" tab's routing: which head and variant each problem index
// reaches at each level. A problem type that joins the tab adds its rows to
// the table below.
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "shell/dispatch.h"
#include "shell/state.h"
#include "tests/problems/dynamics/dynamics_test_support.h"

namespace {

class DynamicsDispatchTest : public StateTest {};

struct RouteCase {
  int index, level;
  const char* head;     // a text that only the expected head writes; "" = writes nothing
  const char* variant;  // the same for the variant entry
  VariantParams p = {};
  int width = 120, height = 60;  // the picture size the head leaves
};

// Index 0 and indexes past the list select nothing; problems 5, 14 and 32
// have generators of their own at level 1.
const RouteCase kRouteCases[] = {
    {0, 1, "", ""},
    {34, 1, "", ""},
    {34, 10, "", ""},
    {1, 1, "шайба разгоняется", "{\\usebox{\\CTEHKAvr}}"},
    {1, 10, "шайба разгоняется", "{\\usebox{\\CTEHKAvl}}", {6, 1, 1, 1, 1}},
    // Problem 2: word problems at level 1 and letters at level 2 share a head
    // that writes nothing; projectiles above.
    {2, 1, "", "{\\bf  1.} "},
    {2, 2, "", "{\\bf 1.}  "},
    {2, 3, "\\newsavebox{\\tpaekt}", "\\sbox{\\tpaekt}"},
    {2, 10, "\\newsavebox{\\tpaekt}", "\\sbox{\\tpaektO}", {4}},
    {3, 1, "Сформулированы пять отдельных задач", "\\bf  5 \\rule{0pt}{13pt}"},
    {3, 6, "Сформулированы пять отдельных задач", "\\bf  5 \\rule{0pt}{13pt}"},
    {5, 1, "движется по закону $x=x(t)$", "$\\displaystyle x="},
    {5, 2, "движется по кривой $y=y(x)$", "$y=x^2$,\\\\"},
    {5, 10, "движется по кривой $y=y(x)$", "$y=x^2$,\\\\"},
    {6, 1, "Найти момент равнодействующей", " $x=-2(2t+1)^2"},
    {6, 9, "Найти момент равнодействующей", " $x=-2(2t+1)^2"},
    // Problem 4: the prism at level 1, the prism mechanism above it, which
    // problems 9 and 10 share at every level.
    {4, 1, "Механизм, состоящий из трех тел", "${S=105}$", {1, 2, 1, 2, 3, 1, 1}},
    {4, 3, "Куда и на какое расстояние", "\\\\ $m_4=", {1, 1, 1, 1, 1, 1, 1}},
    {7, 1, "Один из параметров системы", "\\unitlength=1.4pt"},
    {7, 10, "Один из параметров системы", "\\unitlength=1.4pt"},
    {8, 1, "Какую скорость (см/с) приобретет брусок", "\\vskip1mm\\small $m_1=0.1$~кг"},
    {8, 2, "Какую скорость (в м/с) приобретет груз $A$", "\\vbox{", {2, 1, 1, 1, 1}},
    {8, 10, "Какую скорость (в м/с) приобретет груз $A$", "\\vbox{", {2, 1, 1, 1, 1}},
    {9, 1, "Какую  скорость развил груз", "$S_1=", {1, 1, 1, 1, 1, 1, 1}},
    {9, 10, "Какую  скорость развил груз", "$S_1=", {1, 1, 1, 1, 1, 1, 1}},
    {10, 1, "найти ускорение призмы", "$R_5=", {1, 1, 1, 1, 1, 1, 1}},
    {10, 10, "найти ускорение призмы", "$R_5=", {1, 1, 1, 1, 1, 1, 1}},
    {11, 1, "имеет две степени свободы", "\\vbox{", {2, 3, 1, 1, 1}},
    {11, 10, "имеет две степени свободы", "$m_E=", {2, 4, 1, 1, 1}},
    {12, 1, "Постоянный  момент трения", "{\\small  $m_A=1$~кг"},
    {12, 10, "Постоянный  момент трения", "{\\small  $m_A=1$~кг"},
    // Problem 13: one generator at every level.
    {13, 1, "\\scriptsize уск.(числ)", "\\vskip4pt", {1, 1, 4, 1, 1, 1, 1}},
    {13,
     10,
     "\\scriptsize уск.(числ)",
     "\\hfill\\parbox[b]{250pt}{\\small",
     {18, 1, 1, 1, 1, 1, 1}},
    // Problem 14: two cylinders and a block at level 1, the pulley system above.
    {14, 1, "и бруска 3 с идеальными", "$, $m_3="},
    {14, 2, "Подвижные  и ", "\\unitlength=1.3pt "},
    {14, 10, "Подвижные  и ", "\\unitlength=1.3pt "},
    // Problem 15 names the forces its variants give: both at level 1, the
    // one of the figure above.
    {15, 1, "в  равновесии  под  действием сил $F$, $P$ и момента $M$", "$F=5$~Н, $P=20$~Н.}"},
    {15, 2, "под  действием момента $M$ и силы, показанной на рисунке", "$M=5$~Н$\\cdot$м, $F=5$~Н.}"},
    {16, 1, "Найти функцию Рауса", "Жесткий уголок $AOB$"},
    {16, 10, "Найти функцию Рауса", "Груз массой $m_1$ движется", {7, 1, 1, 1, 1}},
    // Rigid bodies: Euler's equations, the kinetic moment, the box's energy.
    {17, 1, "Найти модуль главного момента", "$\\varphi=t+\\pi/6$, \\ $\\psi=2t$"},
    {17, 10, "Найти модуль главного момента", "$\\varphi=t+\\pi/6$, \\ $\\psi=2t$"},
    {18, 1, "Найти модуль кинетического момента", "$J_x=J_y=J_z=1$,"},
    {18, 10, "Найти модуль кинетического момента", "$J_x=J_y=J_z=1$,"},
    {19, 1, "Движение прямоугольного параллелепипеда", "\\small $AB="},
    {19, 10, "Движение прямоугольного параллелепипеда", "\\small $AB="},
    // Problem 20: the collision of two points at level 1, a plane body at
    // level 2, a system at rest at level 3; levels 4..10 have no problem of
    // their own and use level 3's.
    {20, 1, "\\No\\rule{0pt}{14pt}   & Ответ \\\\ \\hline", " Точки массой $m_1=1$~кг"},
    {20, 2, "& $v_A$& $v_C$& $\\omega$& $J$\\\\ \\hline", " $S=73$~кг\\,см/с."},
    {20, 3, "\\No\\rule{0pt}{14pt}   & $v_A$\\\\ \\hline", " $S=4$~Нс."},
    {20, 10, "\\No\\rule{0pt}{14pt}   & $v_A$\\\\ \\hline", " $S=4$~Нс."},
    {21, 1, "шарнирно-стержневой системы", "{\\usebox{\\lefta}}", {1, 2, 1, 1, 1, 33}},
    {21, 10, "шарнирно-стержневой системы", "{\\usebox{\\leftb}}", {1, 1, 1, 1, 10, 33}},
    {22, 1, "$W=3\\mbox{Д}-2\\mbox{Ш}-\\mbox{С}$", "\\par \\noindent\\begin{picture}", {}, 115, 70},
    {22, 10, "$W=3\\mbox{Д}-2\\mbox{Ш}-\\mbox{С}$", "\\par\\bf{10.} ", {}, 115, 70},
    {23, 1, "определить реакцию поверхности", "$$f="},
    {23, 8, "определить реакцию поверхности", "$$f=e^{", {8}},
    // Problem 24: the kinematics tab's mechanism with a rolling disk, in equilibrium.
    {24, 1, "Найти величину $F$", "{\\thicklines\\Red{"},
    {24, 10, "Найти величину $F$", "{\\thicklines\\Red{"},
    // The plate on rods, the body turning about z, the shaft's reactions.
    {25, 1, "пластинки, закрепленной", "$~м/с. "},
    {25, 10, "пластинки, закрепленной", "$~м/с. "},
    {26, 1, "Твердое тело вращается вокруг оси $z$", "\\hfill\\parbox[b]{100pt}"},
    {26, 10, "Твердое тело вращается вокруг оси $z$", "\\hfill\\parbox[b]{100pt}"},
    {27, 1, "динамические  составляющие", "{\\usebox{\\HingAB}}"},
    {27, 10, "динамические  составляющие", "{\\usebox{\\HingAB}}", {2}},
    {28, 1, "по известной функции Лагранжа", "$L=", {}},
    {28, 6, "по известной функции Лагранжа", "$L=", {2}},
    {29, 1, "в форме  Гамильтона", "\\hfill\\parbox[b]{182pt}"},
    {29, 8, "в форме  Гамильтона", "\\hfill\\parbox[b]{182pt}", {7}},
    {30, 1, "\\input{kolco.txt}", "\\begin{picture}(110,77)(-10,-15)%", {1, 2, 1, 1, 1, 1, 1}},
    // 100's coordinate words write "стержня" with a Latin "c".
    {30,
     10,
     "\\input{kolco.txt}",
     "За обобщенную координату принять  угол поворота стержня  $BC$  \n $\\varphi$. \n}%%",
     {100, 1, 2, 1, 5, 1, 3}},
    {31, 1, "Кулисный механизм", "{\\usebox{\\prsn}}"},
    {31, 10, "Кулисный механизм", "{\\usebox{\\osnnR}}", {20, 1, 1, 1, 1}},
    // Problem 32: the angle at level 1, the coordinate x above.
    {32, 1, "$\\ddot \\varphi$&Уравнение Лагранжа", "$$T=\\frac{\\dot \\varphi^2}{2}("},
    {32, 2, "Найти ускорение $\\ddot x$", "$$T=\\dot x^2("},
    {32, 10, "Найти ускорение $\\ddot x$", "$$T=\\dot x^2("},
    // Problem 33: the rack at every level but 4, the linkage at 4.
    {33, 1, "Горизонтальный стержень", "\\hfill\\parbox[b]{150pt}"},
    {33, 4, "Стержни, направления", "\\vskip2pt{\\small"},
    {33, 10, "Горизонтальный стержень", "\\hfill\\parbox[b]{150pt}"},
};

TEST_F(DynamicsDispatchTest, RoutesByIndexAndLevel) {
  for (const RouteCase& c : kRouteCases) {
    SCOPED_TRACE(::testing::Message() << "index " << c.index << " level " << c.level);
    PictureWidth = PictureHeight = 0;
    const DynWritten head = DynamicsHead(c.index, c.level);
    EXPECT_EQ(PictureWidth, c.width);
    EXPECT_EQ(PictureHeight, c.height);
    const DynWritten variant = DynamicsVariant(c.index, c.p, c.level);
    if (*c.head == '\0') {
      EXPECT_EQ(head.main + head.ans + head.ans2, "");
    } else {
      EXPECT_NE((head.main + head.ans).find(c.head), std::string::npos);
    }
    if (*c.variant == '\0') {
      EXPECT_EQ(variant.main + variant.ans + variant.ans2, "");
    } else {
      EXPECT_NE((variant.main + variant.ans).find(c.variant), std::string::npos);
    }
  }
}

// The compile check and the window's refusal of unbuilt problems follow the
// routes: the routed indexes are exactly those of the table, each built at
// every level.
TEST_F(DynamicsDispatchTest, RoutedProblemsAreTheTablesRows) {
  std::set<int> expected;
  for (const RouteCase& c : kRouteCases) {
    if (*c.head != '\0') expected.insert(c.index);
  }
  const std::vector<int> routed = RoutedProblems(7);
  EXPECT_EQ(std::set<int>(routed.begin(), routed.end()), expected);
  for (int index : expected) {
    for (int level = 1; level <= 10; ++level) {
      EXPECT_TRUE(ProblemBuilt(7, index, level)) << index << " at level " << level;
    }
  }
}

}  // namespace
