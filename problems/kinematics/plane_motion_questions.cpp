// Problem 16 of the "Кинематика" tab: thirty short questions on plane
// motion, one per variant, with fixed figures and symbolic answers.
#include "problems/kinematics/plane_motion_questions.h"

#include <numbers>

#include "figures/arcs.h"
#include "figures/primitives.h"
#include "figures/vectors.h"
#include "problems/kinematics/plane_motion_question_figures.h"
#include "shell/error.h"
#include "shell/state.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

namespace {

// What is drawn after an item's figure. The additions about B and the
// dimension close the picture themselves.
enum class Addition { kNone, kOmegaArcB, kOmegaArcO, kDimensionB };

// An initialiser with fewer than three parts leaves the rest value-initialised, so their text is
// nullptr, the end mark at which the loop in Kinematics16Variant stops. A part placed after an
// empty one would not be printed.
struct StatementPart {
  const char* text;  // nullptr: no further part
  // True ends the output line after the text; false lets whatever is written next continue on it.
  // In item 24 the first part is false, so the second runs on from it; in item 11 the last part is
  // false, so the closing brace of the box follows on the same line.
  bool lineEnd;
};

// One row of kItems, carried out in the order of its members: figure, addition, extras, then the
// text. The picture is still open for the extras only after kNone or kOmegaArcO, so a row with
// extras has to use one of these two; after the others its elements would land in the statement
// box.
struct QuestionItem {
  void (*figure)();  // nullptr: item 10 draws only its extras
  Addition addition;
  void (*extras)();  // the item's own elements after the figure, or nullptr
  // Item 24 fills all three places and needs no end mark, because the loop also stops at the end
  // of the array. A fourth part needs only a larger bound here.
  StatementPart parts[3];
  // A finished TeX string with its own dollar signs. Nothing computes it, so a changed figure or
  // statement has to be worked through again by hand. In item 25 half the tape has passed at 22.5
  // of 45 minutes, so the roll's cross-section is halfway between empty and full, its diameter is
  // √((D²+d²)/2), and at a constant tape speed ω is multiplied by d over that diameter.
  const char* answer;
};

// The extras of the items that draw more than their figure.
void Item08Extras() {
  const double u = DimScale;
  // LastX and LastY are shared drawing state, so nothing may draw between the figure and this
  // line. The direction belongs to the answer: equal accelerations put the acceleration centre at
  // the middle of the hypotenuse CD, and a vector parallel to BC makes the angle at C with CD,
  // hence ε = a(BD/CD)/(CD/2). With BC = 4 and BD = 3 this is 6a/25.
  DrawVector(1, 0, LastX, LastY, 2 * u);  // from D, where figure 07 ends
  PutMath("\\accd", 3 * u + 3, 3 * u + 8);
}

void Item09Extras() {
  const double u = DimScale;
  // With u = 11 the vector runs from (55, 11) up to (55, 33), and the label stands just past its
  // tip at (57, 36). The start is a fixed multiple of u, not LastX and LastY as in item 8, so a
  // vertex C moved in the figure has to be followed here by hand.
  DrawVector(0, 1, 5 * u, u, 2 * u);
  PutMath("\\accc", 5 * u + 2, 3 * u + 3);
}

// The 30 degrees stand in four places that must change together: the vector, the arc, the printed
// value and the cos30°, sin30° of the answer. Along the bar the acceleration of C is a_B·cos30° −
// ω²l, across it a_B·sin30° − εl; the second minus is there because a clockwise ε drives C
// downwards while the vector at B points upwards.
void Item10Extras() {
  const double u = DimScale;
  DrawThickLatexLine(1, 0, u, u, 4 * u);
  // B and C two units lower than the figure first had them, where their
  // tops touched the bar.
  PutMath("B", 0, 0);
  PutMath("C", 4 * u + 7, 0);
  // At the 30 degrees its mark names, not at a small-integer slope.
  DrawVectorAtAngle(std::numbers::pi / 6, u, u, 3.354 * u);
  // For u = 11 the vector is about 36.9 long and ends near (43, 29), so the label at (45, 27)
  // begins just to the right of the tip.
  PutMath("\\accb", 3 * u + 12, 2 * u + 5);
  // The angle by its arc about B, the value past it, where the opening is
  // wide enough to keep it off the bar and the vector both.
  DrawArc(0, u, u, 0, std::numbers::pi / 6, 13);
  // The value starts 19 to the right of B and 2.5 above the bar; the vector is already about 11
  // above the bar there.
  PutText("{\\footnotesize $30^\\circ$}", u + 19, u + 2.5);
}

// The dot's place follows from the answer. A rim point at angle φ above the horizontal has no
// vertical acceleration when a·cosφ = (v²/R)·sinφ, and its horizontal one is then a(1 + 1/sinφ).
// The value 3a needs sinφ = 1/2, which gives v² = √3·aR. On the circle of radius 20 about (30, 20)
// that is (30 + 17.32, 20 + 10), the point used below.
void Item11Extras() {
  PutLabel("3$\\bar a$", 20, 30);
  DrawVector(-1, 0, 47.32, 30, 19);
  PutText("\\circle*{2}", 47.32, 30);
}

// B is the top of the wheel and D its right-hand point. With n = v²/R and the centre accelerated
// to the left, as item 11 also needs, |a_B|² = 4a² + n² and |a_D|² = (a + n)² + a². They are equal
// when n = a, which is the answer. With D on the left-hand side of the wheel the equation would
// have no solution.
void Item12Extras() {
  PutText("\\circle*{2}", 30, 40);
  PutText("\\circle*{2}", 50, 20);
  // Beside their dots, off the dashed centre lines that crossed them.
  PutLabel("B", 31.5, 41.5);
  PutLabel("D", 53, 21.5);
}

// M is the far point of the ring, 3R from O. The answer needs v to run against the rotation, so
// that the Coriolis term 2ωv points away from O: then 3ω²R + v²/R − 2ωv = 2ω²R, that is (v − ωR)²
// = 0. With the vector reversed the sum could not be as small as 2ω²R.
void Item28Extras() {
  PutText("\\circle*{2}", 10, 61);
  PutLabel("M", 10, 63);
  PutLabel("$\\bar v$", 20, 63);
  DrawVector(1, 0, 10, 61, 15);
}

// Here too v has to run against the rotation. If h is the distance from O to the near end of the
// diameter, the accelerations towards O are ω²h − v²/R + 2ωv there and ω²(h + 2R) + v²/R − 2ωv at
// the far end. Setting them equal gives (v − ωR)² = 0. The length h drops out, so the statement
// can do without it.
void Item29Extras() {
  PutText("\\circle*{2}", 21.2, 56.31);
  PutLabel("B", 11.5, 63);  // off the dashed line's end, which it touched at x = 10
  PutLabel("M", 21.2, 56.31);
  PutLabel("$\\bar v$", 30, 48);
  DrawVector(1, -1, 21.2, 56.31, 15);
}

// The answers of items 1, 7, 13, 17, 21 and 24 are derived from their figures
// and statements (the earlier texts contradicted them), and Cyrillic letters
// stay out of math mode (items 4 and 27).
const QuestionItem kItems[30] = {
    // 1
    {Kinematics16Figure01, Addition::kNone, nullptr,
     {{" Два одинаковых ползуна соединены жестким стержнем $AB$ длиной $l$. "
          "Найти его мгновенную угловую скорость, если известны углы  $\\alpha, "
          "\\beta$ и  скорость $v$ ползуна A.", true}},
     "$  \\omega=v\\sin\\beta/(l\\cos(\\alpha-\\beta))$"},
    // 2
    {Kinematics16Figure02, Addition::kNone, nullptr,
     {{" Отрезок $AB$ длиной $l$ совершает плоское движение. В некоторый "
          "момент направления векторов скоростей  его концов задаются углами "
          "$\\alpha$ и $\\beta$. Найти скорость точки $A$, если известна  "
          "угловая скорость $\\omega$.", true}},
     "$ v_A=\\omega l\\cos\\beta/\\sin(\\alpha-\\beta)$"},
    // 3
    {Kinematics16Figure03, Addition::kNone, nullptr,
     {{" Определить мгновенную угловую скорость прямоугольного треугольника "
          "$ABC$, совершающего плоское движение,  если ${\\vla=\\vlb}$. Известна "
          "скорость $v_c$ и длины катетов $AB$ и $BC$.", true}},
     "$\\omega=v_c/\\sqrt{(AB^2/(2BC))^2+(AB/2)^2}$"},
    // 4
    {Kinematics16Figure04, Addition::kNone, nullptr,
     {{" Найти скорость вершины $C$ прямоугольного треугольника $ABC$, у "
          "которого скорости точек $A$ и $B$ равны по величине, а мгновенная "
          "угловая скорость равна $\\omega$. Известны длины   $AC$ и $BC$.", true}},
     "$ v=0.5\\omega\\sqrt{AC^2-BC^2}$"},
    // 5
    {Kinematics16Figure19, Addition::kNone, nullptr,
     {{" Муфта C движется с постоянной скоростью $v$ вверх по качающемуся на "
          "шарнире O стержню OA длиной $L$. Найти скорость ползуна B при "
          "вертикальном положении OA. Даны размеры: $AB=BC=l$ и $h$.\\\\ "
          "\\rule{0pt}{6pt} ", true}},
     "$ v_B=0.5vL/\\sqrt{l^2-(L-h)^2}$"},
    // 6
    {Kinematics16Figure06, Addition::kNone, nullptr,
     {{" Даны скорости двух точек тела, совершающего плоское движение:  "
          "${\\vla=v}$, ${\\vlb=v/2}$.  Найти скорость середины отрезка $AB$.", true}},
     "$v_c=v\\sqrt{7}/4$"},
    // 7
    {Kinematics16Figure05, Addition::kNone, nullptr,
     {{" Известны величины скоростей двух точек тела, совершающего плоское "
          "движение:  ${\\vla=2v}$, ${\\vlb=v}$. Найти скорость середины отрезка "
          "$AB$.", true}},
     "$v_c=v\\sqrt{7}/2$"},
    // 8
    {Kinematics16Figure07, Addition::kNone, Item08Extras,
     {{" В некоторый момент движения ускорения вершин треугольника $BCD$ "
          "равны по величине: ${\\acb=\\acc=\\acd=a}$. Найти  угловое ускорение "
          "треугольника. Даны длины катетов  $BC$ и $BD$.", true}},
     "$\\varepsilon=2a\\cdot BD/(BC^2+BD^2)$"},
    // 9
    {Kinematics16Figure07, Addition::kNone, Item09Extras,
     {{" Мгновенный центр ускорений треугольника $BCD$ находится в точке $D$. "
          "Ускорение точки $C$ вдвое больше ускорения точки $B$. Найти угловое "
          "ускорение треугольника, если угловая  скорость в этот момент равна "
          "$\\omega$.", true}},
     "$\\varepsilon=\\sqrt{3}\\omega^2$"},
    // 10
    {nullptr, Addition::kNone, Item10Extras,
     {{" Отрезок BC длиной $l$  движется, имея мгновенную угловую скорость "
          "$\\omega$  и угловое ускорение $\\varepsilon$, направленное по часовой стрелке. "
          "Найти ускорение  точки "
          "$C$, если известно ускорение  $\\acb$.", true}},
     "$a_c=\\sqrt{(a_B\\cos30^\\circ-\\omega^2l)^2+(a_B\\sin30^\\circ-\\varepsilon "
     "l)^2}$"},
    // 11
    {Kinematics16Figure08, Addition::kNone, Item11Extras,
     {{" Колесо радиуса $R$ катится без проскальзывания так, что  ", true},
      {" вектор ускорения некоторой точки на его ободе горизонтален и равен "
          "$3a$,  где $a$ -- ускорение центра колеса. Найти  скорость центра "
          "колеса.", false}},
     "$v=\\sqrt{\\sqrt{3}aR}$"},
    // 12
    {Kinematics16Figure08, Addition::kNone, Item12Extras,
     {{" Колесо радиуса $R$ без проскальзывания катится по ровной поверхности "
          "с ускорением $a$. Найти  скорость центра колеса в тот момент, когда "
          "ускорения  точек  $B$ и $D$ равны между собой по величине.", true}},
     "$v=\\sqrt{aR}$"},
    // 13
    {Kinematics16Figure09, Addition::kNone, nullptr,
     {{" Кривошип  планетарного механизма $OB$ длиной  $l$  вращается с "
          "постоянной угловой скоростью $\\omega$. Радиус подвижного колеса, "
          "катящегося без проскальзывания по неподвижному колесу, равен $r$. "
          "Найти ускорение точки $C$.", true}},
     "$a_c=\\omega^2l(1+l/r)$"},
    // 14
    {Kinematics16Figure10, Addition::kNone, nullptr,
     {{" Отрезок $BC$ движется, имея мгновенное угловое  ускорение "
          "$\\varepsilon$. Найти его угловую скорость, если известно, что "
          "величина   ускорения точки $C$ вдвое больше ускорения точки $B$.", true}},
     "$\\omega=\\sqrt{\\varepsilon(\\sqrt{3}-1)}$"},
    // 15
    {Kinematics16Figure11, Addition::kNone, nullptr,
     {{" Оси одинаковых катков соединены стержнем $BC$ длиной $l$. Даны "
          "ускорения осей катков $\\acb$, $\\acc$,  угол $\\beta$ и мгновенная "
          "угловая скорость стержня $\\omega$. Найти угловое ускорение стержня.", true}},
     "$\\varepsilon=\\sqrt{(a_c^2+a_B^2-2a_ca_B\\cos\\beta)/l^2-\\omega^4}$ "},
    // 16
    {Kinematics16Figure12, Addition::kOmegaArcB, nullptr,
     {{" Муфта C, шарнирно закрепленная на конце стержня BC, может "
          "перемещаться по направляющему стержню OA. Стержень BC вращается с "
          "постоянной угловой скоростью $\\omega$.", true},
      {" Найти угловую скорость и угловое ускорение стержня OA в указанном "
          "положении. Угол $\\alpha$ задан.", true}},
     "$\\omega_{OA}=\\omega, \\ "
     "\\varepsilon_{OA}=\\omega^2\\mbox{ctg}\\alpha.$"},
    // 17
    {Kinematics16Figure12, Addition::kDimensionB, nullptr,
     {{" Муфта C, шарнирно закрепленная на конце стержня BC,  перемещается "
          "вверх с постоянной скоростью $v$ по направляющему стержню OA.", true},
      {" Найти угловую скорость и угловое ускорение стержня OA  в указанном "
          "положении. Дан угол $\\alpha$ и расстояние между шарнирами $b$.", true}},
     "$\\omega_{OA}=-v/b, \\ \\varepsilon_{OA}=(v/b)^2\\mbox{ctg}\\alpha.$"},
    // 18
    {Kinematics16Figure12, Addition::kOmegaArcO, nullptr,
     {{" Муфта C, шарнирно закрепленная на конце стержня BC, может "
          "перемещаться по направляющему стержню OA.  Стержень OA вращается с "
          "постоянной угловой скоростью $\\omega$.", true},
      {" Найти угловую скорость и угловое ускорение стержня BC в указанном "
          "положении. Угол $\\alpha$ задан.", true}},
     "$\\omega_{BC}=\\omega, \\ "
     "\\varepsilon_{BC}=-\\omega^2\\mbox{ctg}\\alpha.$"},
    // 19
    {Kinematics16Figure13, Addition::kOmegaArcB, nullptr,
     {{" Стержень CD в точке C шарнирно соединен со стержнем OA. Другой его "
          "конец продет сквозь муфту, закрепленную на шарнире B.", true},
      {" Стержень CD совершает плоское движение с постоянной угловой "
          "скоростью $\\omega$. Найти угловую скорость и угловое ускорение "
          "стержня OA в указанном положении. Угол $\\alpha$ задан.", true}},
     "$\\omega_{OA}=\\omega/\\sin^2\\alpha, \\ "
     "\\varepsilon_{OA}=-(\\omega/2)^2\\sin4\\alpha/\\sin^6\\alpha.$"},
    // 20
    {Kinematics16Figure13, Addition::kDimensionB, nullptr,
     {{" Стержень CD в точке C шарнирно соединен со стержнем OA. Другой его "
          "конец продет сквозь муфту, закрепленную на шарнире B. Расстояние "
          "между шарнирами C и B увеличивается с постоянной скоростью $v$.", true},
      {" Найти угловую скорость и угловое ускорение стержня OA в указанном "
          "положении. Дан угол $\\alpha$ и расстояние между шарнирами $b$.", true}},
     "$\\omega_{OA}=v/(b\\sin\\alpha), \\ "
     "\\varepsilon_{OA}=(v/b)^2\\mbox{ctg}\\alpha.$"},
    // 21
    {Kinematics16Figure13, Addition::kOmegaArcO, nullptr,
     {{" Стержень CD в точке C шарнирно соединен со стержнем OA. Другой его "
          "конец продет сквозь муфту, закрепленную на шарнире B.", true},
      {" Стержень OA вращается с постоянной угловой скоростью $\\omega$. "
          "Найти угловую скорость и угловое ускорение стержня CD в указанном "
          "положении. Угол $\\alpha$ задан.", true}},
     "$\\omega_{CD}=\\omega\\sin^2\\alpha, \\ "
     "\\varepsilon_{CD}=(\\omega/2)^2\\sin4\\alpha.$"},
    // 22
    {Kinematics16Figure14, Addition::kOmegaArcB, nullptr,
     {{" Стержень BD продет сквозь муфту C, шарнирно закрепленную на стержне "
          "OA.  Найти угловую скорость и угловое ускорение стержня AO в "
          "указанном положении. Задан угол $\\alpha$ и   постоянная угловая "
          "скорость вращения стержня BD $\\omega$. ", true}},
     "$\\omega_{OA}=\\omega/\\sin^2\\alpha, \\ "
     "\\varepsilon_{OA}=-(\\omega/2)^2\\sin4\\alpha/\\sin^6\\alpha.$"},
    // 23
    {Kinematics16Figure14, Addition::kDimensionB, nullptr,
     {{" Муфта C, шарнирно закрепленная на стержне OA, скользит вверх по "
          "направляющему стержню BD с постоянной скоростью $v$.  Найти угловую "
          "скорость и угловое ускорение стержня OA в указанном положении. Задан угол "
          "$\\alpha$ и расстояние $b$. ", true}},
     "$\\omega_{OA}=v/(b\\sin\\alpha), \\ "
     "\\varepsilon_{OA}=(v/b)^2\\mbox{ctg}\\alpha.$"},
    // 24
    {Kinematics16Figure14, Addition::kOmegaArcO, nullptr,
     {{" Стержень OA вращается с постоянной угловой скоростью $\\omega$.", false},
      {" Муфта C, шарнирно закрепленная на стержне OA, скользит  по "
          "направляющему стержню BD.", true},
      {" Найти угловую скорость и угловое ускорение стержня BD в указанном "
          "положении. Угол $\\alpha$ задан.", true}},
     "$\\omega_{DB}=\\omega\\sin^2\\alpha, \\ \\varepsilon_{BD}= "
     "(\\omega/2)^2\\sin4\\alpha.$"},
    // 25
    {Kinematics16Figure15, Addition::kNone, nullptr,
     {{"Длина ленты в магнитофонной кассете рассчитана на 45~мин звучания.  "
          "Максимальная угловая скорость приемной бобины при воспроизведении "
          "равна $\\omega$.  Найти ее угловую скорость через 22.5 мин после "
          "начала звучания.", true},
      {" Диаметр пустой бобины $d$, внешний диаметр полного рулона ленты $D$.", true}},
     "$\\omega_1=\\omega d/\\sqrt{(D^2+d^2)/2}$"},
    // 26
    {Kinematics16Figure15, Addition::kNone, nullptr,
     {{"Время воспроизведения  магнитофонной кассеты $t_1$, время перемотки -- "
          "$t_2$.   Скорость движения ленты при воспроизведении $v$.  Найти "
          "угловую скорость приемной бобины при перемотке, считая ее постоянной.", true},
      {" Диаметр пустой бобины $d$, внешний диаметр полного рулона ленты $D$.", true}},
     "$\\omega=4(t_1/t_2)v/(D+d)$"},
    // 27
    {Kinematics16Figure16, Addition::kOmegaArcO, nullptr,
     {{"Плоский механизм состоит из трех звеньев $OA=BC=b$. Задана постоянная "
          "угловая скорость  $\\omega$  звена OA.   По звену AB от A к B с "
          "постоянной относительной скоростью $v$ движется точка M.", true},
      {" Найти абсолютную скорость и абсолютное ускорение M в указанном "
          "положении механизма при AM=MB.", true}},
     "$v_{\\mbox{абс}}=\\omega b-v$ (проекция на направление от $B$ к $A$), "
     "$a_{\\mbox{абс}}=0.$"},
    // 28
    {Kinematics16Figure17, Addition::kOmegaArcO, Item28Extras,
     {{" Окружность радиуса $R$ закреплена на стойке AB длиной $R$.  Угловая "
          "скорость вращения фигуры вокруг оси O, перпендикулярной ее плоскости,", true},
      {"  $\\omega=const$. Найти относительную скорость движения точки M по "
          "окружности, считая ее постоянной. Известно абсолютное ускорение точки "
          "M в указанном положении: $a=2\\omega^2R$.", true}},
     "$v=\\omega R$"},
    // 29
    {Kinematics16Figure17, Addition::kOmegaArcO, Item29Extras,
     {{" Окружность радиуса $R$ закреплена на стойке AB   и вращается вокруг "
          "оси O, перпендикулярной ее плоскости с угловой скоростью $\\omega$. ", true},
      {" Найти относительную скорость  $v$ движения точки M по окружности, "
          "считая ее постоянной, если  известно, что абсолютные ускорения точки "
          "в момент прохождения противоположных концов диаметра AB равны по "
          "модулю.", true}},
     "$v=\\omega R$"},
    // 30
    {Kinematics16Figure18, Addition::kOmegaArcO, nullptr,
     {{" Муфта D, скользящая по стержню OA четырехзвенника OABC, соединена с "
          "шарниром B стержнем длиной $l$. Звено OA вращается с постоянной "
          "угловой скоростью $\\omega$.", true},
      {" Найти скорость и ускорение движения муфты по стержню. \\\\ Дано: "
          "$OA=AB=BC=b$.", true}},
     "$v=\\omega b, \\ a=\\omega^2b^2/\\sqrt{l^2-b^2}$"},
};

}  // namespace

// Has to be written before the variants, since their statements and extras use the macros defined
// here. \newcommand stops with a LaTeX error if the name already exists, so the head can appear
// only once in a scope.
void Kinematics16Head() {
  VariantBoxWidth = 205;
  // Several answers give an angular velocity or acceleration with its sign.
  TexWriteLn(
      "Угловые скорости и ускорения, найденные со знаком, положительны при вращении против "
      "часовой стрелки.");
  TexWriteLn(
      "\\newcommand{\\vela}{\\bar v_{\\scriptscriptstyle A}}"
      "\\newcommand{\\velb}{\\bar v_{\\scriptscriptstyle B}}");
  TexWriteLn(
      "\\newcommand{\\velc}{\\bar v_{\\scriptscriptstyle C}}"
      "\\newcommand{\\vla}{ v_{\\scriptscriptstyle A}}"
      "\\newcommand{\\vlb}{ v_{\\scriptscriptstyle B}}");
  // These names differ from the next group by one letter: \accb carries a bar and labels a drawn
  // vector, while \acb is the bare letter for the magnitude, as in the equality of item 8.
  TexWriteLn(
      "\\newcommand{\\accd}{\\bar a_{\\scriptscriptstyle   D}}"
      "\\newcommand{\\accb}{\\bar a_{\\scriptscriptstyle   B}}"
      "\\newcommand{\\accc}{\\bar a_{\\scriptscriptstyle   C}}");
  TexWriteLn(
      "\\newcommand{\\acd}{ a_{\\scriptscriptstyle   D}}"
      "\\newcommand{\\acb}{ a_{\\scriptscriptstyle   B}}"
      "\\newcommand{\\acc}{ a_{\\scriptscriptstyle   C}}");
}

// The answer line is begun before the picture and finished after the statement, while picture and
// text go to the statement output in between. The order of the calls sees to it that the picture
// and the box are each closed once, whichever item is chosen.
void Kinematics16Variant() {
  const int number = VariantParam1;
  // Checked before anything is written, so a bad number leaves neither an open picture nor a
  // half-written answer line. The number counts from 1: 1 picks kItems[0], 30 picks kItems[29].
  if (number < 1 || number > 30) throw RunError("Номер вопроса вне границ");
  const QuestionItem& item = kItems[number - 1];

  // Shared state read by the extras through u, so it has to be set before any drawing; another
  // value would move their elements away from the coordinates they were placed for.
  DimScale = 11;
  // FirstVariantNo 101 and VariantIndex 3 print 103. The line stays open until the answer is added
  // at the end.
  TexWriteAns("{\\bf " + Str(FirstVariantNo + VariantIndex - 1, 4) + ".} ");
  BeginPicture(150, 70, -30, 0);
  if (item.figure) item.figure();
  switch (item.addition) {
    case Addition::kOmegaArcB: Kinematics16OmegaArcB(); break;
    case Addition::kDimensionB: Kinematics16DimensionB(); break;
    case Addition::kOmegaArcO: Kinematics16OmegaArcO(); break;
    case Addition::kNone: break;
  }
  // Item 8 depends on this place: its addition is kNone, so LastX and LastY are still those its
  // figure left.
  if (item.extras) item.extras();
  // The additions about B and the dimension have opened the statement box.
  if (item.addition != Addition::kOmegaArcB && item.addition != Addition::kDimensionB) {
    // Each path calls Kinematics16ParboxBegin once. A second call would write an \end{picture}
    // with no picture to end; without any, the statement would be set inside the picture.
    Kinematics16ParboxBegin();
  }
  for (const StatementPart& part : item.parts) {
    if (!part.text) break;
    if (part.lineEnd) {
      TexWriteLn(part.text);
    } else {
      TexWrite(part.text);
    }
  }
  TexWriteAns(item.answer);
  TexWriteAns(" \\\\ ");
  // The brace closes the parbox that Kinematics16ParboxBegin left open; without it the next
  // variant would fall into this one's box.
  TexWriteLn("}\\vskip10pt");
}
