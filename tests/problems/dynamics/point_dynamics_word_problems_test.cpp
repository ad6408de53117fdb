// Problem 2 of the "Динамика" tab at level 1: word problems. The answers of
// the problems of motion are checked by integrating the motion the statement
// describes, from the numbers it prints.
#include "problems/dynamics/point_dynamics_word_problems.h"

#include <cmath>
#include <cstdio>
#include <functional>
#include <regex>
#include <set>
#include <string>

#include "shell/state.h"
#include "tests/doc_checks.h"
#include "tests/problems/dynamics/dynamics_test_support.h"
#include "tests/problems/dynamics/dynamics_text_support.h"
#include "tests/problems/problem_set_support.h"

namespace {

class WordProblemsTest : public StateTest {};

constexpr double kG = 9.81;

DynWritten Variant(const VariantParams& p, int number = 1) {
  TexFile.Discard(), AnswersFile.Discard();
  TexFile.OpenMemory(), AnswersFile.OpenMemory();
  return DynamicsVariant(2, p, 1, number);
}

// The number of the answer, after its "=".
double Answer(const DynWritten& w) { return NumberAfter(w.ans, "="); }

// A fixed step for RunUntil.
auto Step(double h) {
  return [h](double, Motion) { return h; };
}
double Position(Motion s) { return s.x; }
double Speed(Motion s) { return s.v; }

// The lift of a balloon falling off linearly in time so that it is back on
// the ground at tau: the rate by bisection on the integrated height.
Motion BalloonLanding(double m, double excess, double tau) {
  double lo = 0, hi = 10 * excess / tau;
  Motion end;
  for (int k = 0; k < 50; ++k) {
    const double rate = (lo + hi) / 2;
    end = RunToTime([&](double t, double, double) { return excess - rate * t; }, m, {}, tau, 400);
    (end.x > 0 ? lo : hi) = rate;
  }
  return end;
}

// Each problem of motion, solved numerically from its statement: the value
// its answer must carry.
struct Solved {
  int kase;
  // Relative; or absolute for answers in the house format, which may print
  // 3.1927 as 3.2 and 5.0099 as 5.
  double tolerance;
  std::function<double(const std::string& text)> solve;
};

const Solved kSolved[] = {
    // Braking force proportional to the speed: the distance to rest.
    {3, 1e-4,
     [](const std::string& text) {
       const double m = NumberAfter(text, "массой "), v0 = NumberAfter(text, "скорость ");
       const double k = 1000 * NumberAfter(text, "равна ") / v0;
       return RunToTime([k](double, double, double v) { return -k * v; }, m, {0, v0}, 40 * m / k,
                        4000)
           .x;
     }},
    // Same pull and drag, more mass: the drag that gives the printed time
    // (any drag would do), then the loaded car's time.
    {4, 1e-4,
     [](const std::string& text) {
       const double m = NumberAfter(text, "массой "), v = NumberAfter(text, "скорости ");
       const double t1 = NumberAfter(text, "за "), load = NumberAfter(text, "грузом ");
       const double k = m / t1;
       auto time = [&](double mass, double pull) {
         const double t = RunUntil([&](double, double, double u) { return pull - k * u; }, mass, {},
                                   Speed, v, Step(t1 / 200), 100 * t1)
                              .time;
         return t < 0 ? INFINITY : t;
       };
       double lo = k * v, hi = 100 * k * v;
       for (int n = 0; n < 50; ++n) {
         const double pull = (lo + hi) / 2;
         (time(m, pull) > t1 ? lo : hi) = pull;
       }
       return time(m + load, (lo + hi) / 2);
     }},
    // The balloon back on the ground after the flight time: its momentum, kN s.
    {5, 1e-4,
     [](const std::string& text) {
       const double weight = NumberAfter(text, "весом "), lift = NumberAfter(text, "силу ");
       const double tau = 1000 * NumberAfter(text, "расстояние ") / NumberAfter(text, "ветра ");
       const double m = weight / kG;  // tonnes: forces in kN
       return std::fabs(m * BalloonLanding(m, lift - weight, tau).v);
     }},
    // Lift falling off with height: the rate that stops the rise at H, then
    // the momentum at H/2, kN s.
    {6, 0.0101,
     [](const std::string& text) {
       const double weight = NumberAfter(text, "весом "), lift = NumberAfter(text, "сила ");
       const double top = NumberAfter(text, "высота подъема "), m = weight / kG;
       auto force = [&](double rate) {
         return [=](double, double y, double) { return lift - weight - rate * y; };
       };
       double lo = 0, hi = 100 * (lift - weight) / top;
       for (int n = 0; n < 50; ++n) {
         const double rate = (lo + hi) / 2;
         const Arrival stop = RunUntil(force(rate), m, {0, 1e-9}, Speed, 0, Step(0.01), 1e3);
         (stop.state.x > top ? lo : hi) = rate;
       }
       const Arrival half =
           RunUntil(force((lo + hi) / 2), m, {0, 1e-9}, Position, top / 2, Step(0.01), 1e3);
       return m * half.state.v;
     }},
    // Down with the drag against the lift, up with it: the descent's share of
    // the time back to the start does not depend on the speed at the drop.
    {11, 1e-4,
     [](const std::string& text) {
       const double tau = NumberAfter(text, "Через "), drag = NumberAfter(text, "$R=");
       const double lift = NumberAfter(text, "$T="), weight = NumberAfter(text, "$G=");
       const double m = weight / kG;
       const Arrival down = RunUntil([&](double, double, double) { return lift + drag - weight; },
                                     m, {0, -1}, Speed, 0, Step(1e-3), 1e3);
       const Arrival up = RunUntil([&](double, double, double) { return lift - drag - weight; }, m,
                                   down.state, Position, 0, Step(1e-3), 1e3);
       return tau * down.time / (down.time + up.time);
     }},
    // Friction of the hoop, m v^2/R times f, slows the point.
    {15, 0.0101,
     [](const std::string& text) {
       const double r = NumberAfter(text, "радиуса  "), f = NumberAfter(text, "$f=");
       const double v0 = NumberAfter(text, "точки "), t = NumberAfter(text, "через ");
       return RunToTime([&](double, double, double v) { return -f * v * v / r; }, 1, {0, v0}, t).v;
     }},
    // A throw along the drawn velocity through the printed hit (l, h) on the
    // wall fixes g / v0^2; twice the speed quarters the drop below the line.
    {22, 1e-4,
     [](const std::string& text) {
       const double l = NumberAfter(text, "($l="), h = NumberAfter(text, "высоте $h=");
       double dx = 0, dy = 0;
       const std::size_t at = text.find("\\put(0,0){\\vector(");
       if (at == std::string::npos) return std::nan("");
       EXPECT_EQ(std::sscanf(text.c_str() + at, "\\put(0,0){\\vector(%lf,%lf)", &dx, &dy), 2);
       const double rise = l * dy / dx, drop = rise - h;  // drop = g l^2 / (2 v0^2 cos^2)
       return rise - drop / 4;
     }},
    // Up against weight and drag, down with the drag against the weight.
    {23, 1e-4,
     [](const std::string& text) {
       const double weight = NumberAfter(text, "весом "), v0 = NumberAfter(text, "скоростью ");
       const double drag = NumberAfter(text, "равна "), m = weight / kG;
       const Arrival top = RunUntil([&](double, double, double) { return -weight - drag; }, m,
                                    {0, v0}, Speed, 0, Step(1e-3), 100);
       return -RunUntil([&](double, double, double) { return drag - weight; }, m, top.state,
                        Position, 0, Step(1e-3), 100)
                   .state.v;
     }},
    {25, 1e-4,
     [](const std::string& text) {
       const double a = NumberAfter(text, "\\dot x("), b = NumberAfter(text, " + ");
       const double v0 = NumberAfter(text, "v_x="), x1 = NumberAfter(text, "при $x=");
       return RunUntil([&](double, double x, double v) { return v * (a + b * x); }, 1, {0, v0},
                       Position, x1, Step(1e-4), 100)
           .state.v;
     }},
    // The ring presses with m v^2/R, the speed from the tangential force.
    {26, 1e-4,
     [](const std::string& text) {
       const double c = NumberAfter(text, "{F="), t = NumberAfter(text, "через ");
       const double v = RunToTime([c](double tt, double, double) { return c * tt; }, 0.25, {}, t).v;
       return 0.25 * v * v;
     }},
    // Braked by the force and the drag to rest, then back with the drag
    // against the force: the speed the printed time after the turn.
    {28, 1e-4,
     [](const std::string& text) {
       const double m = NumberAfter(text, "массой "), v0 = NumberAfter(text, "$v_x=");
       const double F = NumberAfter(text, "$F_x=-"), R = NumberAfter(text, "{R=");
       const double t = NumberAfter(text, "приобретет через ");
       const Arrival rest = RunUntil([&](double, double, double) { return -F - R; }, m, {0, v0},
                                     Speed, 0, Step(1e-4), 100);
       return -RunToTime([&](double, double, double) { return R - F; }, m, rest.state, t).v;
     }},
    {29, 1e-4,
     [](const std::string& text) {
       const double t1 = NumberAfter(text, "время ");
       auto force = [](double, double, double v) { return 0.5 * std::exp(-2 * v); };
       const double v = RunToTime(force, 1, {}, t1).v;
       return RunUntil(force, 1, {}, Speed, 2 * v, Step(1e-3), 1e3).time;
     }},
    // From the printed start speed: the speed after a metre.
    {30, 0.0101,
     [](const std::string& text) {
       const double m = NumberAfter(text, "массой "), a = NumberAfter(text, "{F_x=");
       const double v0 = NumberAfter(text, "v_0=");
       EXPECT_GT(v0, 0);  // a point at rest would never move
       return RunUntil([&](double, double x, double v) { return a * v * std::sin(M_PI * x); }, m,
                       {0, v0}, Position, 1,
                       [](double, Motion s) { return 1e-3 / std::max(s.v, 1e-4); }, 1e6)
           .state.v;
     }},
};

// Every problem of motion at every parameter set that changes its statement:
// the answer is what the integrated motion gives.
TEST_F(WordProblemsTest, AnswersAreTheIntegratedMotion) {
  DynamicsHead(2, 1);
  for (const Solved& s : kSolved) {
    std::set<std::string> seen;
    for (int p2 = 1; p2 <= 5; ++p2)
      for (int p3 = 1; p3 <= 5; ++p3)
        for (int p4 = 1; p4 <= 5; ++p4)
          for (int p5 = 1; p5 <= 5; ++p5) {
            const DynWritten w = Variant({s.kase, p2, p3, p4, p5});
            if (!seen.insert(w.main).second) continue;
            SCOPED_TRACE(w.main);
            const double expected = s.solve(w.main);
            const double tolerance =
                s.tolerance < 1e-3 ? s.tolerance * std::fabs(expected) : s.tolerance;
            EXPECT_NEAR(Answer(w), expected, tolerance);
          }
  }
}

// Every case at every parameter set writes a number for its answer and
// nothing a document could not show.
TEST_F(WordProblemsTest, EveryParameterSetIsWritten) {
  DynamicsHead(2, 1);
  for (int p1 = 1; p1 <= 33; ++p1)
    for (int p2 = 1; p2 <= 5; ++p2)
      for (int p3 = 1; p3 <= 5; ++p3)
        for (int p4 = 1; p4 <= 5; ++p4)
          for (int p5 = 1; p5 <= 5; ++p5) {
            const DynWritten w = Variant({p1, p2, p3, p4, p5});
            ASSERT_FALSE(std::isnan(Answer(w))) << p1 << p2 << p3 << p4 << p5 << w.ans;
            ASSERT_TRUE(FindNonFiniteTokens(w.main + w.ans).empty());
            ASSERT_EQ(w.ans.find('\n'), std::string::npos);
            ASSERT_EQ(VariantParam1, p1 > 30 ? p1 - 30 : p1);
            if (VariantParam1 == 22) {
              // The wall is hit below the 45-degree line through the launch point.
              ASSERT_LT(NumberAfter(w.main, "высоте $h="), NumberAfter(w.main, "($l="));
            }
          }
}

TEST_F(WordProblemsTest, WorkedCases) {
  const DynWritten head = DynamicsHead(2, 1);
  EXPECT_EQ(head.main + head.ans, "");
  EXPECT_EQ(VariantBoxWidth, 350);
  struct Case {
    VariantParams p;
    const char* text;  // in the statement, or in the answer
    int p1After = 0, p5After = 0;
  };
  const Case cases[] = {
      {{8, 1, 1, 2, 1}, "{\\bf  1.}  $a=       5$~м/с$^2$.\\ "},
      {{8, 1, 1, 3, 1}, "{\\bf  1.}  $a=      15$~м/с$^2$.\\ "},
      {{9, 1, 1, 1, 1}, " Найти скорость точки через одну секунду после начала движения."},
      {{9, 5, 1, 1, 1}, " Найти скорость точки через одну секунду после начала движения."},
      {{9, 3, 1, 1, 1}, " Найти скорость точки через 2 секунды после начала движения.\n"},
      {{16, 1, 1, 1, 1}, "увеличится в  3 \n раза. Найти"},
      {{16, 1, 3, 1, 1}, "увеличится в  5 \n раз. Найти"},
      {{16, 1, 5, 1, 1}, "увеличить в 2 раза"},
      {{28, 1, 1, 1, 1}, "через 3 \n секунды после поворота?"},
      {{28, 1, 2, 1, 1}, "через 4 \n секунды после поворота?"},
      {{28, 2, 1, 1, 1}, "через 5 \n секунд после поворота?"},
      {{13, 1, 3, 1, 5}, "$v=6$~м/с", 13, 1},
      {{20, 4, 1, 1, 1},
       "скоростью 1~м/с по \n гладкой параболической направляющей $y=(3/8)\nx^2$."},
      {{15, 1, 1, 1, 1}, "$v=2.62$~м/с."},
      {{26, 2, 3, 1, 1}, "$N=     729$~Н."},
      {{5, 1, 1, 1, 2}, "$q_y=2000$~кНс."},
      {{29, 2, 1, 1, 1}, "$F_x=0.5\\,e^{-2v}$,  материальная точка массой 1~кг достигает"},
      {{31, 1, 1, 1, 1}, "силы $F=1$~Н.", 1},
      {{32, 1, 1, 2, 1}, "$m=2$~кг движется из состояния покоя", 2},
      {{33, 1, 1, 1, 1}, "Автомобиль массой 500~кг, имея скорость 10~м/с", 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const DynWritten w = Variant(c.p);
    EXPECT_NE((w.main + w.ans).find(c.text), std::string::npos) << w.main << w.ans;
    if (c.p1After) {
      EXPECT_EQ(VariantParam1, c.p1After);
    }
    if (c.p5After) {
      EXPECT_EQ(VariantParam5, c.p5After);
    }
  }
}

TEST_F(WordProblemsTest, WholeVariants) {
  DynamicsHead(2, 1);
  const DynWritten first = Variant({1, 3, 2, 1, 1}, 7);
  EXPECT_TEXT_EQ(
      " Материальная точка массой $m=2$~кг движется по криволинейной траектории под действием "
      "постоянной по величине \n"
      " равнодействующей силы $F=9$~Н. \n"
      " Найти скорость точки в момент, когда радиус кривизны траектории $\\rho=4$~м и угол между "
      "силой $F$ и вектором скорости равен $30^\\circ$.\n",
      first.main);
  EXPECT_EQ(first.ans, "{\\bf  7.} $v=  3$~м/с.\\ ");

  const DynWritten wall = Variant({22, 1, 1, 1, 1});
  EXPECT_TEXT_EQ(
      "\\parbox{300pt}{Материальную точку бросили под углом  $45^\\circ$ к горизонту и  она "
      "ударилась о вертикальную преграду ($l=16$~м) на высоте $h=12$~м. На какой высоте \n"
      " точка ударится о преграду, если начальная скорость будет в два раза больше? "
      "Сопротивление воздуха не учитывать. }\\hfill\\parbox{100pt}{"
      "\\noindent\\begin{picture}(74,66.5)(-5,-20)%\n"
      "\\put(-4,0){\\strichd{27}}\n"
      "\\put(50,0){\\strichr{22}}\n"
      "\\mt{0}{-11}\\pp{0}{-13}\\mt{50}{-11}\\pp{50}{-13}\\mt{0}{-12}\\pp{50}{-12}"
      "\\put(22,-10){\\scriptsize \\Brown{$l$}}\n"
      "\\mt{61}{0}\\pp{63}{0}\\mt{61}{37.5}\\pp{63}{37.5}\\mt{62}{0}\\pp{62}{37.5}"
      "\\put(64,15.75){\\scriptsize \\Brown{$h$}}\n"
      "\\put(0,0){\\vector(1,1){15}}\n"
      "\\mt{10}{0}\\pp{9.97}{0.71}\\pp{9.9}{1.42}\\pp{9.77}{2.13}\\pp{9.6}{2.82}%\n"
      "\\pp{9.37}{3.5}\\pp{9.1}{4.15}\\pp{8.78}{4.8}\\pp{8.41}{5.4}%\n"
      "\\pp{8}{6}\\pp{7.56}{6.55}\\pp{7.07}{7.07}\\put(11.5,1.2){\\scriptsize $45^\\circ$}"
      "\\put(7,16){\\scriptsize \\Brown{$\\vec v$}}\n"
      "\\bezier{70}(0,0)(25,25)(50,37.5)\\end{picture}\n"
      "}",
      wall.main);
  EXPECT_EQ(wall.ans, "{\\bf  1.} $h=   15$~м.\\ ");
}

// The throw against a wall, for every data set: the written picture's wall
// stands at the drawn l and the path ends on it at the drawn h, l : h as
// printed (or the figure says it is not to scale, for a ratio beyond 8),
// and the path leaves at the printed 45°.
TEST_F(WordProblemsTest, WallThrowDrawnAsPrinted) {
  static const std::regex hDim(
      "\\\\mt\\{62\\}\\{0\\}\\\\pp\\{62\\}\\{(-?[0-9.]+)\\}\\\\put\\([0-9.]+,[-0-9.]+\\)\\{\\\\scriptsize \\\\Brown\\{\\$h\\$");
  static const std::regex path("\\\\bezier\\{[0-9]+\\}\\(0,0\\)\\(([0-9.]+),([0-9.]+)\\)\\(([0-9.]+),([0-9.]+)\\)");
  for (int p2 = 1; p2 <= 5; ++p2) {
    for (int p3 = 1; p3 <= 5; ++p3) {
      for (int p4 = 1; p4 <= 5; ++p4) {
        for (int p5 = 1; p5 <= 5; ++p5) {
          SCOPED_TRACE(std::to_string(p2) + " " + std::to_string(p3) + " " + std::to_string(p4) + " " +
                       std::to_string(p5));
          const std::string main = Variant({22, p2, p3, p4, p5}).main;
          const double l = NumberAfter(main, "$l="), h = NumberAfter(main, "$h=");
          std::smatch m;
          ASSERT_TRUE(std::regex_search(main, m, path));
          const double cx = std::stod(m[1]), cy = std::stod(m[2]), ex = std::stod(m[3]), ey = std::stod(m[4]);
          EXPECT_NEAR(cy / cx, 1, 0.01);      // leaves along the 45° line
          EXPECT_NEAR(cx / ex, 0.5, 0.01);    // a parabola's tangent point halfway
          ASSERT_TRUE(std::regex_search(main, m, hDim));
          EXPECT_NEAR(std::stod(m[1]), ey, 0.01);  // h measures the hit
          if (main.find("не в масштабе") != std::string::npos) {
            EXPECT_GT(l / h, 8);
          } else {
            EXPECT_NEAR(ex / ey / (l / h), 1, 0.12) << l << " " << h;
          }
        }
      }
    }
  }
}

}  // namespace
