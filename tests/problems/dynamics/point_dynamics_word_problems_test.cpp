// Problem 2 of the "Динамика" tab at level 1: word problems. The answers of
// the problems of motion are checked by integrating the motion the statement
// describes, from the numbers it prints.
#include "problems/dynamics/point_dynamics_word_problems.h"

#include <cmath>
#include <cstdio>
#include <utility>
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

// The speed after time T of a point of mass 1 that starts at rest in the
// plane under force(t, vx, vy) -> {Fx, Fy}, by fourth-order Runge-Kutta.
template <class Force>
double PlaneSpeed(const Force& force, double T, int n = 4000) {
  double vx = 0, vy = 0;
  const double h = T / n;
  for (int i = 0; i < n; ++i) {
    const double t = i * h;
    const auto [ax1, ay1] = force(t, vx, vy);
    const auto [ax2, ay2] = force(t + h / 2, vx + h / 2 * ax1, vy + h / 2 * ay1);
    const auto [ax3, ay3] = force(t + h / 2, vx + h / 2 * ax2, vy + h / 2 * ay2);
    const auto [ax4, ay4] = force(t + h, vx + h * ax3, vy + h * ay3);
    vx += h / 6 * (ax1 + 2 * ax2 + 2 * ax3 + ax4);
    vy += h / 6 * (ay1 + 2 * ay2 + 2 * ay3 + ay4);
  }
  return std::hypot(vx, vy);
}

// The root of an increasing f between lo and hi, by bisection.
template <class F>
double Root(const F& f, double lo, double hi) {
  for (int k = 0; k < 200; ++k) {
    const double mid = (lo + hi) / 2;
    (f(mid) < 0 ? lo : hi) = mid;
  }
  return (lo + hi) / 2;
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

    // A constant force at 30 degrees to the speed: its normal part bends the
    // path, m v^2 / rho.
    {1, 1e-4,
     [](const std::string& text) {
       const double m = NumberAfter(text, "$m="), F = NumberAfter(text, "$F=");
       const double rho = NumberAfter(text, "\\rho=");
       return std::sqrt(F * std::sin(M_PI / 6) * rho / m);
     }},
    // Only the tangential part, F cos 60, speeds the point up along the guide.
    {2, 1e-4,
     [](const std::string& text) {
       const double m = NumberAfter(text, "$m="), k = NumberAfter(text, "$F=");
       return RunToTime([k](double t, double, double) { return k * M_PI * std::sin(M_PI * t) / 2; },
                        m, {}, 1)
           .v;
     }},
    // The thread pulls the load along the bar towards the ring below it, at
    // the bar's thickness d under the bar: fastest over the ring.
    {7, 1e-4,
     [](const std::string& text) {
       const double m = NumberAfter(text, "массой "), F = NumberAfter(text, "$F=");
       const double L = NumberAfter(text, "=L="), d = NumberAfter(text, "Толщина бруска ");
       return std::fabs(RunUntil([&](double, double x, double) { return -F * x / std::hypot(x, d); },
                                 m, {std::sqrt(L * L - d * d), 0}, Position, 0, Step(1e-4), 100)
                            .state.v);
     }},
    // On the ring of radius 1: the speed from the tangential force, then the
    // whole acceleration of its tangential and normal parts at t = 1.
    {8, 1e-6,
     [](const std::string& text) {
       const double a = NumberAfter(text, "${F="), b = NumberAfter(text, "t^2+");
       auto force = [&](double t, double, double) { return a * t * t + b * t; };
       const double v = RunToTime(force, 1, {}, 1).v;
       return std::hypot(force(1, 0, 0), v * v);
     }},
    {9, 1e-6,
     [](const std::string& text) {
       const double a = NumberAfter(text, "$F_x="), b = NumberAfter(text, "$F_y=");
       const double T = text.find("одну секунду") != std::string::npos ? 1 : NumberAfter(text, "через ");
       return PlaneSpeed([&](double t, double vx, double) { return std::pair(a * t, b + vx); }, T);
     }},
    {10, 1e-6,
     [](const std::string& text) {
       const double a = NumberAfter(text, "$F_x="), c = NumberAfter(text, "\\dot y+");
       const double b = NumberAfter(text, "$F_y=");
       return PlaneSpeed([&](double, double, double vy) { return std::pair(a * vy + c, b); }, 1);
     }},
    // Rising against the drag: the lift at which the second drag halves the
    // acceleration (the mass cancels).
    {12, 1e-6,
     [](const std::string& text) {
       const double G = NumberAfter(text, "весом "), r1 = NumberAfter(text, "сопротивления воздуха ");
       const double r2 = NumberAfter(text, "была равна ");
       return Root([&](double T) { return 2 * (T - G - r2) - (T - G - r1); }, G, 100 * (G + r2));
     }},
    // The thrust that balances the linear drag at the top speed, then the
    // speed a long run under the square drag settles at.
    {13, 1e-4,
     [](const std::string& text) {
       const double k1 = NumberAfter(text, "R_x=-", 1), v1 = NumberAfter(text, "равна ");
       const double k2 = NumberAfter(text, "R_x=-", 2);
       return RunToTime([&](double, double, double v) { return k1 * v1 - k2 * v * v; }, 1, {}, 200,
                        20000)
           .v;
     }},
    // Falling, the drag acts up; rising after the drop, down: the same
    // acceleration g/n both ways fixes the lift and the ballast.
    {14, 1e-6,
     [](const std::string& text) {
       const double W0 = NumberAfter(text, "равен "), n = NumberAfter(text, "$g/");
       const double R = NumberAfter(text, "сопротивления воздуха ");
       const double T = W0 + R + W0 / n;  // the rise of the lighter balloon
       return Root([&](double G) { return (W0 + G - T - R) - (W0 + G) / n; }, 0, 100 * (W0 + R));
     }},
    // The top speed under a linear drag is proportional to the lift's excess
    // over the weight; the printed ratios fix the lift.
    {16, 1e-6,
     [](const std::string& text) {
       const double G = NumberAfter(text, "весом "), n = NumberAfter(text, "увеличить в ");
       const double k = NumberAfter(text, "увеличится в ");
       return Root([&](double T) { return k * (T - G) - (n * T - G); }, G * (1 + 1e-9), 100 * G);
     }},
    // The braking distance grows with the mass: the mass that stops the car
    // in the printed distance.
    {17, 1e-4,
     [](const std::string& text) {
       const double v0 = NumberAfter(text, "скорость "), F0 = 1000 * NumberAfter(text, "равна ");
       const double S = NumberAfter(text, "равен "), k = F0 / v0;
       auto distance = [&](double m) {
         return RunToTime([k](double, double, double v) { return -k * v; }, m, {0, v0}, 40 * m / k,
                          4000)
             .x;
       };
       return S / distance(1);
     }},
    // The same pull and drag: the time to the printed speed, found by
    // integration, is proportional to the mass.
    {18, 1e-4,
     [](const std::string& text) {
       const double v = NumberAfter(text, "скорости "), t1 = NumberAfter(text, "за ");
       const double load = NumberAfter(text, "грузом "), t2 = NumberAfter(text, "увеличивается до ");
       auto time = [&](double m) {
         return RunUntil([](double, double, double u) { return 1 - u; }, m, {}, Speed, v / (v + 1),
                         Step(m / 200), 1e4 * m)
             .time;
       };
       return Root([&](double m) { return t2 / t1 - time(m + load) / time(m); }, 1, 1e6);
     }},
    // Up the 30-degree slope with the engine off against a constant drag:
    // the drag the printed climb needs, then the start speed for the larger one.
    {19, 1e-4,
     [](const std::string& text) {
       const double v1 = NumberAfter(text, "скорости "), h = NumberAfter(text, "$h=");
       const double dF = 1000 * NumberAfter(text, "сопротивления на "), m = 1000;
       auto climb = [&](double drag, double v0) {
         return RunUntil([&](double, double, double) { return -m * kG / 2 - drag; }, m, {0, v0},
                         Speed, 0, Step(1e-3), 1e3)
                    .state.x /
                2;
       };
       const double R = Root([&](double drag) { return h - climb(drag, v1); }, 0, m * v1 * v1 / (4 * h));
       return Root([&](double v0) { return climb(R + dF, v0) - h; }, 0, 10 * v1 + 100);
     }},
    // At a steady speed along the smooth guide the reaction is m v^2 times
    // the curvature, here by finite differences of the printed curve.
    {20, 1e-4,
     [](const std::string& text) {
       const double M = NumberAfter(text, "Точка массой "), u = NumberAfter(text, "скоростью ");
       const double c = NumberMatching(text, R"(y=\(?([0-9.]+))"),
                    d = NumberMatching(text, R"(y=\(?[0-9.]+/([0-9.]+))");
       auto y = [&](double x) { return c / (std::isnan(d) ? 1 : d) * x * x; };
       const double h = 1e-3, y1 = (y(1 + h) - y(1 - h)) / (2 * h);
       const double y2 = (y(1 + h) - 2 * y(1) + y(1 - h)) / (h * h);
       return M * u * u * std::fabs(y2) / std::pow(1 + y1 * y1, 1.5);
     }},
    // The speed the farthest shot (45 degrees) needs, then the flight at 15.
    {21, 1e-4,
     [](const std::string& text) {
       const double L0 = NumberAfter(text, "стрельбы (без учета сопротивления воздуха) ");
       const double v = std::sqrt(L0 * kG), a = M_PI / 12;
       const Arrival up = RunUntil([](double, double, double) { return -kG; }, 1,
                                   {0, v * std::sin(a)}, Speed, 0, Step(1e-4), 1e3);
       return v * std::cos(a) * 2 * up.time;
     }},
    // Two points from rest on the lines, the time of their least distance,
    // by a fine scan and a refinement. The answer holds only from rest, so
    // the statement says so.
    {24, 1e-4,
     [](const std::string& text) {
       EXPECT_NE(text.find("точки неподвижны"), std::string::npos);
       const double y0 = NumberAfter(text, "$y="), Fx = NumberAfter(text, "$F_x=");
       const double x0 = NumberAfter(text, "$x="), Fy = NumberAfter(text, "$F_y=");
       const double m = NumberAfter(text, "равны ");
       auto distance = [&](double t) {
         return std::hypot(Fx * t * t / (2 * m) - x0, y0 - Fy * t * t / (2 * m));
       };
       double best = 0;
       for (double t = 0; t < 100; t += 1e-3) best = distance(t) < distance(best) ? t : best;
       return Root([&](double t) { return distance(t + 1e-7) - distance(t - 1e-7); }, best - 1e-3,
                   best + 1e-3);
     }},
    // The drag that the smooth plane's top speed fixes, then the top speed
    // with friction on the plane, by a long run.
    {27, 1e-4,
     [](const std::string& text) {
       const double v = NumberAfter(text, " $v="), n = NumberAfter(text, "трения  1/");
       const double s = std::sqrt(0.5), k = kG * s / v;
       return RunToTime([&](double, double, double u) { return kG * s - kG * s / n - k * u; }, 1,
                        {}, 60 * v / (kG * s), 20000)
           .v;
     }},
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
