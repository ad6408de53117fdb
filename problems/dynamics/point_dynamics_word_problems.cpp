// Word problems on the differential equation of motion of a point
// ("Динамика" tab, problem 2, level 1; its head also serves level 2).
#include "problems/dynamics/point_dynamics_word_problems.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "figures/arcs.h"
#include "figures/dimensions.h"
#include "figures/hatching.h"
#include "figures/primitives.h"
#include "figures/vectors.h"
#include "shell/numeric.h"
#include "shell/state.h"
#include "shell/tables.h"
#include "shell/texout/fractions.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

namespace {

// Force coefficients of the ring problem by P4.
constexpr int kTA[] = {0, 8, 7, 6, 6, 4};
constexpr int kTB[] = {0, 12, 9, 3, 9, 6};

struct Triple {
  int a, b, c;
};
// By P2: the plane forces of case 9 (the speed comes out whole) ...
constexpr Triple kT1[] = {{}, {1, 3, 1}, {1, 3, 3}, {1, 4, 2}, {2, 1, 2}, {4, 1, 1}};
// ... of case 10 ...
constexpr Triple kT2[] = {{}, {8, 9, 4}, {2, 3, 1}, {2, 6, 2}, {4, 5, 2}, {6, 7, 3}};
// ... speed, height and extra drag of the car on the slope (case 19).
constexpr Triple kT3[] = {{}, {11, 4, 6}, {11, 6, 4}, {14, 6, 5}, {17, 6, 6}, {14, 5, 6}};
// Lines, forces of the two points of case 24.
constexpr int kT4[][4] = {{}, {2, 6, 7, 3}, {2, 9, 7, 4}, {1, 1, 1, 7}, {2, 3, 1, 2}, {2, 3, 3, 4}};

// The answer's opening, the number as text, the closing.
void Answer(const std::string& open, const std::string& number, const std::string& close) {
  TexWriteAns(open + number + close);
}

// The throw against a wall: ground, wall, the two dimensions, the launch
// velocity, its angle and the path up to the hit, l drawn 50 long and h in
// the printed ratio to it; a height under an eighth of l is drawn at that
// eighth (its mark then still holds its letter) and the figure is said to
// be not to scale. Returns whether it is drawn to scale.
bool DrawWallThrow(int l, int h) {
  constexpr double kRun = 50, kLeastHeight = kRun / 8;
  const double drawn = std::max(kRun * h / l, kLeastHeight);
  const double wall = std::max(30.0, drawn + 6);
  // Wide enough for the hatches left of the launch point and the height label
  // right of the wall.
  BeginPicture(74, wall + 23, -5, -20);
  PutHatchUD(-1, -4, 0, 54);
  PutHatchLR(1, kRun, 0, wall);
  DrawHorizontalDimensionLabeled("$l$", 0, kRun, -12);
  DrawVerticalDimensionLabeled("$h$", 62, 0, drawn);
  // The throw at the printed 45°, its mark on the ground's own line.
  DrawVector(1, 1, 0, 0, 15);
  // Its text low in the angle's opening: a flat path sags under the
  // 45° line over the usual place.
  DrawArc(0, 0, 0, 0, M_PI / 4, 10);
  PutScriptText("$45^\\circ$", 11.5, 1.2);
  PutLabel("$\\vec v$", 7, 16);
  // The parabola leaving at 45°: its control point on that line halfway.
  TexWrite("\\bezier{70}(0,0)(" + FmtReal(kRun / 2) + "," + FmtReal(kRun / 2) + ")(" + FmtReal(kRun) +
           "," + FmtReal(drawn) + ")");
  EndPicture();
  return drawn == kRun * h / l;
}

void Case1(int p2, int p3) {
  TexTextNumLn(" Материальная точка массой $m=",
               "$~кг движется по криволинейной траектории под действием постоянной по величине ",
               p3);
  TexTextNumLn(" равнодействующей силы $F=", "$~Н. ", p2 * p2);
  TexTextNumLn(" Найти скорость точки в момент, когда радиус кривизны траектории $\\rho=",
               "$~м и угол между силой $F$ и вектором скорости равен $30^\\circ$.", 2 * p3);
  Answer("$v=", Str(p2, 3), "$~м/с.\\ ");
}

void Case2(int p3, int p4) {
  TexTextNum2Ln(" Материальная точка массой $m=",
                "$~кг движется из состояния покоя по гладкой криволинейной направляющей,  "
                "расположенной в горизонтальной плоскости, под действием силы $F=",
                "\\pi\\sin(\\pi t)$. Определить скорость точки в момент времени $t=1$~с. Сила "
                "образует постоянный угол $60^\\circ$ с вектором скорости.",
                p3 + 1, (p3 + 1) * p4);
  Answer("$v=", Str(p4, 3), "$~м/с.\\ ");
}

void Case3(int p2, int p3) {
  TexTextNum2Ln(" Автомобиль массой ", "~кг, имея скорость ",
                "~м/с, начинает тормозить. Сила торможения   пропорциональна скорости и в момент "
                "начала торможения равна ",
                500 * p3, 10 * p2);
  TexTextNumLn(" ", "~кН. Найти тормозной путь автомобиля.", 5 * p2 * p3);
  Answer("$S=", Str(10 * p2, 3), "$~м.\\ ");
}

void Case4(int p2, int p3, int p4) {
  TexTextNum2Ln(" Автомобиль массой ", "~кг без груза разгоняется с места до скорости ", "~м/с за ",
                500 * p3, 10 * p2);
  TexTextNum2Ln("  ",
                "~секунд. За какое время разгоняется до той же скорости автомобиль  с грузом ",
                "~кг? Сопротивление пропорционально скорости.", 5 * p2 * p3, 200 * p4);
  Answer("$t=", Str(p2 * (5 * p3 + 2 * p4), 3), "$~с.\\ ");
}

void Case5(int p2, int p3, int p4, int p5) {
  const int g = p3 + p4;
  TexTextNumLn(" Воздушный шар весом ", "~кН имеет вначале подъемную   ", g);
  TexTextNum2Ln(" силу ", "~кН. Горизонтальная скорость  ветра ",
                "~м/с. За счет негерметичности оболочки шара его подъемная сила со временем "
                "равномерно уменьшается.",
                g + p5, 10 * p2);
  TexTextNumLn(" Пролетев расстояние ",
               "~км, шар падает. Найти вертикальную компоненту количества движения  шара в момент "
               "падения.",
               20 * p2);
  // The forces are in kilonewtons, so is the momentum: half the initial
  // excess lift times the flight time.
  Answer("$q_y=", Str(1000 * p5, 3), "$~кНс.\\ ");
}

void Case6(int p2, int p3, int p4, int p5) {
  const int g = p3 + p4, h = 100 * p2;
  TexTextNumLn(" По мере подъема воздушного шара весом ", "~кН его начальная подъемная ", g);
  TexTextNumLn(" сила ",
               "~кН  с высотой равномерно уменьшается   за счет охлаждения воздуха в оболочке.",
               g + p5);
  TexTextNum2Ln(" Максимальная высота подъема ", "~м. Найти количество движения шара на высоте ",
                "~м.", h, h / 2);
  // The lift falls to zero excess at the top, so halfway m v^2 = P5 H / 2
  // (kN m) and the momentum is the root of m times that, m = G/g.
  const double q = std::sqrt(g * p5 * h / 19.62);
  Answer("$q_y=", FmtReal(q), "$~кНс.\\ ");
}

void Case7(int p2, int p3, int p4) {
  TexTextNumLn(" Груз массой ",
               "~кг начинает движение из состояния покоя по верхней горизонтальной поверхности "
               "бруска, заделанного в стену.  На нижней поверхности бруска закреплено неподвижное "
               "кольцо. Нить от груза  продета сквозь "
               "кольцо\\linebreak\\noindent\\parbox[b]{290pt}{и натянута постоянной ",
               p3);
  TexTextNumLn(" силой $F=", "$~Н. В начальном положении груз ", 20 * p4 * p4);
  TexTextNum2Ln(" находился на расстоянии $OA=L=", "$~м от кольца. Толщина бруска ",
                "~м.  Трением и размерами груза пренебречь.  Найти максимальную скорость "
                "груза.}\\hfill\\input{DAT7/RIS32D.TeX}",
                0.1 * (p2 + p3), 0.1 * p2);
  Answer("$v_{\\max}=", Str(2 * p4, 3), "$~м/с.\\ ");
}

void Case8(int p4) {
  const int ta = kTA[p4], tb = kTB[p4];
  TexWrite(
      " Точка массой 1~кг из состояния покоя  движется по гладкому горизонтальному кольцу радиуса "
      "1~м под действием касательной силы ");
  TexTextNum2Ln(" ${F=", "t^2+",
                "t}$ (в ньютонах).  Найти полное ускорение точки через 1~с после начала движения.",
                -3 * ta, 2 * tb);
  const double a = Hypot((tb - ta) * (tb - ta), 2 * tb - 3 * ta);
  Answer(" $a=", Str(a, 8, 0), "$~м/с$^2$.\\ ");
}

void Case9(int p2) {
  const auto [a, b, c] = kT1[p2];
  TexWrite(
      " Точка массой 1~кг из состояния покоя движется по плоскости $x,y$. К точке приложены силы ");
  TexTextNum2Ln("$F_x=", "t$, $F_y=", "+\\dot x$. ", 6 * a, b);
  if (c == 1) {
    TexWrite(" Найти скорость точки через одну секунду после начала движения.");
  } else {
    TexTextNumLn(" Найти скорость точки через ", " секунды после начала движения.", c);
  }
  const double v = Hypot(3 * a * c * c, c * (a * c * c + b));
  Answer(" $v=", Str(v, 8, 0), "$~м/с.\\ ");
}

void Case10(int p2) {
  const auto [a, b, c] = kT2[p2];
  TexWrite(
      " Имея в начале координат плоскости $x,y$ нулевую скорость, точка массой 1~кг движется по "
      "плоскости под действием силы ");
  TexTextNum2Ln("$F_x=", "\\dot y+", "$, ", a, c);
  TexTextNumLn("$F_y=", "$.  ", b);
  TexWrite(" Найти скорость точки через одну секунду после начала движения.");
  const double v = Hypot(a * b / 2.0 + c, b);
  Answer(" $v=", Str(v, 8, 0), "$~м/с.\\ ");
}

void Case11(int p2, int p3, int p4, int p5) {
  const int r = 2 * p3 * p3 + 2 * p3;
  TexTextNumLn(" С аэростата сбросили балласт и его падение замедлилось. Через ",
               "~с  аэростат поднялся на ту высоту, с которой сбросили балласт. ",
               (3 * p5 + 1 + p2) * (2 * p3 + 2));
  TexTextNumLn(" Сила сопротивления воздуха $R=", "$~кН, ", r);
  // The data fix the descent, not a landing: ask for the time it went down.
  TexTextNum2Ln("  подъемная сила --- $T=", "$~кН, вес аэростата без балласта  $G=",
                "$~кН. Сколько времени после сброса балласта аэростат опускался?", (p4 + 1) * r + 1,
                p4 * r);
  Answer(" $t=", Str(3 * p5 + 1 + p2, 8), "$~с.\\ ");
}

void Case12(int p2, int p3, int p4, int p5) {
  const int r1 = 5 * (p3 + 2 * p4), r2 = 5 * p2 + r1, g = 10 * r2 + 10 * p5;
  TexTextNumLn(" Воздушный шар весом ", "~кН поднимается вверх с ускорением. ", g);
  TexTextNum2Ln(" Сила сопротивления воздуха ", "~кН. Если бы сила сопротивления была равна ",
                "~кН,  то ускорение было бы в два раза меньше. Найти подъемную силу шара. ", r1,
                r2);
  Answer(" $T=", Str(g + 2 * r2 - r1, 8), "$~кН.\\ ");
}

void Case13(int p2, int p3) {
  if (VariantParam5 >= 4) VariantParam5 = 1;
  const int p5 = VariantParam5;
  TexTextNumLn(" Сила сопротивления воды при движении катера пропорциональна скорости $R_x=-",
               "v_x$. ", p3 * p3 * (p2 + 1));
  TexTextNumLn(" При этом максимальная скорость катера равна ",
               "~м/с. Найти предельную скорость этого же катера,", (p5 + 1) * (p5 + 1));
  TexTextNumLn(" если бы сила сопротивления зависела от квадрата скорости $R_x=-", "v_x^2$. ",
               p2 + 1);
  Answer(" $v=", std::to_string(p3 * (p5 + 1)), "$~м/с.\\ ");
}

void Case14(int p2, int p3, int p4) {
  const int w0 = 2 * p2 * (p3 + 2 * p4), n = p2 + 1, r = p2 * (p3 + p4);
  TexTextNum2Ln(" Воздушный шар, вес которого без балласта равен ", "~кН, падает с ускорением $g/",
                "$. ", w0, n);
  TexTextNumLn(" Сила сопротивления воздуха ",
               "~кН. Какой балласт надо сбросить, чтобы шар через некоторое время поднимался с тем "
               "же ускорением?",
               r);
  // W0 + nR is a multiple of P2, so the division is exact.
  Answer(" $G=", Str(2 * (w0 + n * r) / p2, 8), "$~кН.\\ ");
}

void Case15(int p3, int p4, int p5) {
  const int r = 5 * p5 * p3 * (p4 + 1) + 1, v0 = 5 * p5, t = 10 * (p4 + 1);
  const double f = 0.1 * p3;
  TexTextNumLn(
      " Точка движется по внутренней стороне обруча, расположенного  на гладкой "
      "горизонтальной плоскости радиуса  ",
      "~м. ", r);
  TexTextNum3Ln(" Коэффициент трения между обручем и точкой  $f=", "$.  Начальная скорость точки ",
                "~м/с. Найти скорость точки через ", "~секунд.", f, v0, t);
  // Friction f m v^2 / R slows the point: 1/v grows linearly with time.
  const double v = v0 * r / (r + f * v0 * t);
  Answer(" $v=", FmtReal(v), "$~м/с.\\ ");
}

void Case16(int p2, int p3) {
  const int n = p3 + 1 > 4 ? 2 : p3 + 1, g = 10 * (p2 + 3);
  TexTextNumLn(" Воздушный шар весом ",
               "~кН с подъемной силой $T$ поднимается с ускорением вверх, испытывая сопротивление "
               "воздуха, пропорциональное скорости. ",
               g);
  TexTextNum2Ln(" Если подъемную силу шара увеличить в ",
                " " + CountForm(n, "раз", "раза", "раз") + ", то максимальная скорость подъема увеличится в  ", " ", n, n + 1);
  TexWrite(" " + CountForm(n + 1, "раз", "раза", "раз") + ".");
  TexWrite(" Найти подъемную силу $T$.");
  Answer(" $T=", Str(n * g, 8), "$~кН.\\ ");
}

void Case17(int p2, int p3) {
  const int v0 = 7 * p2, m = 400 * p3;
  TexTextNumLn(" Автомобиль, имея скорость ",
               "~м/с, начинает тормозить. Сила торможения   пропорциональна скорости и в момент "
               "начала ",
               v0);
  TexTextNum2Ln(" торможения равна ", "~кН. Тормозной путь автомобиля равен ",
                "~м. Найти массу автомобиля. ", 0.001 * v0 * m, v0);
  Answer("$m=", Str(m, 3), "$~кг.\\ ");
}

void Case18(int p2, int p3, int p4) {
  TexTextNum2Ln(" Автомобиль разгоняется с места до скорости ", "~м/с за ", "~секунд. ", 10 * p2,
                p2 * (5 * p3 + 200));
  TexTextNum2Ln(" С грузом ", "~кг это время увеличивается до ",
                "~секунд. Сопротивление пропорционально скорости. Найти массу автомобиля. ",
                200 * p4, p2 * (5 * p3 + 200 + 2 * p4));
  Answer("$m=", Str(100 * (5 * p3 + 200), 3), "$~кг.\\ ");
}

void Case19(int p2) {
  const auto [c1, c2, c3] = kT3[p2];
  const double dF = 0.5 * c3;
  TexTextNum2Ln(
      " Автомобиль массой 1000~кг, двигаясь по горизонтальному участку дороги, "
      "разгоняется  до скорости ",
      "~м/с и въезжает  с выключенным двигателем по наклонной плоскости  на высоту $h=", "$~м. ",
      c1, c2);
  TexTextNumLn(
      " До какой скорости необходимо разогнаться автомобилю, чтобы въехать на  ту же "
      "высоту, преодолевая силу аэродинамического сопротивления на ",
      "~кН большую? Угол наклона плоскости $30^\\circ$.", dF);
  Answer("$v=", Str(std::sqrt(c1 * c1 + 4 * dF * c2), 5, 0), "$~м/с.\\ ");
}

void Case20(int p2, int p3) {
  const int u = p2 >= 4 ? 1 : p2;
  auto a = [](int k) { return PythagoreanRows[1][k]; };
  auto b = [](int k) { return PythagoreanRows[2][k]; };
  const int legs[6][2] = {{}, {a(1), b(1)}, {b(2), a(2)}, {a(3), b(3)}, {b(1), a(1)}, {a(5), b(5)}};
  const int p = legs[p3][0], q = legs[p3][1];
  TexTextNum2Ln(" Точка массой ", "~кг движется с постоянной скоростью ", "~м/с по ",
                PowerReal(Hypot(p, q), 3), u);
  TexWrite(" гладкой параболической направляющей $y=");
  WriteSlashFraction(q, 2 * p);
  TexWrite("x^2$. Найти реакцию направляющей при $x=1$~м. ");
  Answer("$N=", std::to_string(u * u * p * p * q), "$~Н.\\ ");
}

void Case21(int p2) {
  const int l0 = 100 * p2 + 3000;
  TexTextNumLn(" Орудие имеет максимальную дальность стрельбы (без учета сопротивления воздуха) ",
               "~м. Чему равна дальность стрельбы этого орудия  под углом $15^\\circ$? ", l0);
  Answer("$L=", Str(0.5 * l0, 5, 0), "$~м.\\ ");
}

void Case22(int p2, int p3, int p4, int p5) {
  const int n = 2 * p2 + p3 + 1;
  // A throw at 45 degrees stays below the line y = x: the wall is hit below
  // the distance l only, so the height is folded into 1..n-1.
  int h1 = 2 * p4 + p5;
  if (h1 >= n) h1 = 1 + (h1 - 1) % (n - 1);
  TexTextNum2Ln(
      "\\parbox{300pt}{Материальную точку бросили под углом  $45^\\circ$ к горизонту и  она "
      "ударилась о вертикальную преграду ($l=",
      "$~м) на высоте $h=", "$~м. На какой высоте ", 4 * n, 4 * h1);
  TexWrite(
      " точка ударится о преграду, если начальная скорость будет в два раза больше? Сопротивление "
      "воздуха не учитывать. }\\hfill\\parbox{100pt}{");
  if (!DrawWallThrow(4 * n, 4 * h1)) TexWrite("\\\\{\\scriptsize Рисунок не в масштабе.}");
  TexWrite("}");
  Answer("$h=", Str(h1 + 3 * n, 5), "$~м.\\ ");
}

void Case23(int p2, int p3) {
  const int n = p2 + 1;
  const double r = 0.5 * (n * n - 1);
  TexTextNum2Ln(" Материальную точку весом ", "~Н бросили вертикально вверх со скоростью ",
                "~м/с. ", r + 1, n * p3);
  TexTextNumLn(" Сила сопротивления воздуха равна ", "~Н. С какой скоростью точка упадет на землю?",
               r);
  Answer("$v=", Str(p3, 5), "$~м/с.\\ ");
}

void Case24(int p2) {
  const int* q = kT4[p2];
  TexTextNum2Ln(" На точку, которая движется по прямой $y=", "$~м, действует сила $F_x=", "$~Н, ",
                q[1], q[2]);
  TexTextNum2Ln(" а на точку, которая движется по прямой $x=", "$~м, действует сила $F_y=", "$~Н. ",
                q[0], q[3]);
  TexTextNumLn(" Массы точек одинаковы и равны ",
               "~кг.  В начальный момент точки неподвижны и расположены на осях координат. "
               "Через какое время расстояние между точками будет минимальным?",
               q[2] * q[2] + q[3] * q[3]);
  Answer("$t=", Str(std::sqrt(2 * q[0] * q[2] + 2 * q[1] * q[3]), 5, 0), "$~с.\\ ");
}

void Case25(int p2, int p3, int p4, int p5) {
  const int a = 2 * p4 + 1;
  TexWrite(
      " На точку массой 1~кг, которая движется по прямой $x$, действует сила, зависящая от "
      "скорости и координаты: ");
  TexTextNum2Ln(" $F_x=\\dot x(", " + ", "x)$ (в ньютонах). ", a, 2 * p5);
  TexTextNum2Ln(" При $x=0$ скорость точки равна $v_x=", "$~м/с. Найти скорость точки при $x=",
                "$~м.", p3, p2);
  Answer("$v_x=", Str(p3 + p2 * (p5 * p2 + a), 5), "$~м/с.\\ ");
}

void Case26(int p2, int p3) {
  TexWrite(
      " Точка массой 0.25~кг из состояния покоя движется по гладкому  горизонтальному кольцу "
      "радиуса 1~м под действием касательной силы ");
  TexTextNum2Ln(" ${F=",
                "t}$ (в ньютонах). Найти горизонтальную компоненту   силы давления точки на кольцо "
                "через ",
                "~с после начала движения.", p2 + 1, p3);
  // v = 2 (P2 + 1) t^2, and the ring presses with m v^2 / R.
  const int k = (p2 + 1) * p3 * p3;
  Answer(" $N=", Str(k * k, 8), "$~Н.\\ ");
}

void Case27(int p2, int p3) {
  const int n = p2 + 2;
  TexWrite(
      " Материальная точка скользит вниз по гладкой наклонной плоскости, развивая при этом "
      "максимальную скорость");
  TexTextNumLn(" $v=",
               "$~м/с. Сила сопротивления пропорциональна скорости. Угол наклона плоскости "
               "$45^\\circ$. ",
               n * (p3 + 2));
  TexTextNumLn(
      " Найти максимальную скорость точки,  если плоскость будет негладкой с коэффициентом трения  "
      "1/",
      ". ", n);
  Answer(" $v_{max}=", Str((n - 1) * (p3 + 2), 8), "$~м/с.\\ ");
}

void Case28(int p2, int p3, int p4) {
  const int t = 2 * p2 + p3;
  // After the turn the net force is F - R = P3; the key P3 is the speed
  // after t seconds only for a mass of t kg, so that mass is printed.
  TexTextNum2Ln(" Материальная точка массой ",
                "~кг начала движение по прямой $Ox$ со скоростью  $v_x=", "$~м/с. ", t, p4);
  TexTextNum2Ln(" На точку действует постоянная сила $F_x=-",
                "$~Н и сила сопротивления ${R=", "}$~Н. ", p2 + p3, p2);
  TexWrite(" Через некоторое время точка останавливается и начинает движение в обратную сторону. ");
  TexTextNumLn(" Какую скорость точка приобретет через ", " ", t);
  TexWrite(t == 3 || t == 4 ? " секунды после поворота?" : " секунд после поворота?");
  Answer(" $v=", Str(p3, 8), "$~м/с.\\ ");
}

void Case29(int p2) {
  // A force growing with the speed would reach no speed after a second or
  // more; the answer is the time for 0.5 e^{-2v} on a point of 1 kg.
  TexTextNumLn(
      " Двигаясь по прямой $Ox$ из состояния покоя под действием силы "
      "$F_x=0.5\\,e^{-2v}$,  материальная точка массой 1~кг достигает скорости  $v$ за "
      "время ",
      "~с. ", p2);
  TexWrite(" За какое время от начала движения точка разовьет вдвое большую скорость?");
  Answer(" $t=", Str(p2 * (p2 + 2), 8), "$~с.\\ ");
}

void Case30(int p2, int p3, int p4, int p5) {
  // A force proportional to the speed never moves a point at rest: the point
  // starts at x = 0 with the speed v_0 = P5.
  TexTextNum3Ln(" Материальная точка массой ",
                "~кг начинает движение по прямой $Ox$ из точки $x=0$ со скоростью $v_0=",
                "$~м/с под действием силы, зависящей от координаты и скорости: ${F_x=",
                "\\dot x\\sin(\\pi x)}$ (в ньютонах). ", p3 + p4, p5, (p3 + p4) * p2);
  TexWrite(" Какую скорость приобретет точка, пройдя путь равный одному метру?");
  // v dv/dx = P2 v sin(pi x): the speed gains P2 times the integral of the
  // sine over the metre, 2/pi.
  Answer(" $v=", FmtReal(p5 + 2 * p2 / M_PI), "$~м/с.\\ ");
}

}  // namespace

void Dynamics02HeadLv12() { VariantBoxWidth = 350; }

void Dynamics02VariantLv1() {
  TexWriteAns("{\\bf " + Str(FirstVariantNo + VariantIndex - 1, 2) + ".} ");
  if (VariantParam1 > 30) VariantParam1 = static_cast<byte>(VariantParam1 - 30);
  const int p2 = VariantParam2, p3 = VariantParam3, p4 = VariantParam4, p5 = VariantParam5;
  switch (VariantParam1) {
    case 1:
      Case1(p2, p3);
      break;
    case 2:
      Case2(p3, p4);
      break;
    case 3:
      Case3(p2, p3);
      break;
    case 4:
      Case4(p2, p3, p4);
      break;
    case 5:
      Case5(p2, p3, p4, p5);
      break;
    case 6:
      Case6(p2, p3, p4, p5);
      break;
    case 7:
      Case7(p2, p3, p4);
      break;
    case 8:
      Case8(p4);
      break;
    case 9:
      Case9(p2);
      break;
    case 10:
      Case10(p2);
      break;
    case 11:
      Case11(p2, p3, p4, p5);
      break;
    case 12:
      Case12(p2, p3, p4, p5);
      break;
    case 13:
      Case13(p2, p3);
      break;
    case 14:
      Case14(p2, p3, p4);
      break;
    case 15:
      Case15(p3, p4, p5);
      break;
    case 16:
      Case16(p2, p3);
      break;
    case 17:
      Case17(p2, p3);
      break;
    case 18:
      Case18(p2, p3, p4);
      break;
    case 19:
      Case19(p2);
      break;
    case 20:
      Case20(p2, p3);
      break;
    case 21:
      Case21(p2);
      break;
    case 22:
      Case22(p2, p3, p4, p5);
      break;
    case 23:
      Case23(p2, p3);
      break;
    case 24:
      Case24(p2);
      break;
    case 25:
      Case25(p2, p3, p4, p5);
      break;
    case 26:
      Case26(p2, p3);
      break;
    case 27:
      Case27(p2, p3);
      break;
    case 28:
      Case28(p2, p3, p4);
      break;
    case 29:
      Case29(p2);
      break;
    default:
      Case30(p2, p3, p4, p5);
      break;
  }
}
