// Problem 2 of the "Динамика" tab at level 2: problems in letters. Each
// printed answer formula is evaluated and compared with the motion its
// statement describes, integrated numerically for sample values.
#include "problems/dynamics/symbolic_point_dynamics.h"

#include <cmath>
#include <functional>
#include <random>
#include <stdexcept>
#include <string>

#include "shell/state.h"
#include "tests/problems/dynamics/dynamics_test_support.h"
#include "tests/problems/dynamics/tex_formula.h"
#include "tests/problems/problem_set_support.h"

namespace {

class SymbolicDynamicsTest : public StateTest {};

// The integrated forces and the letter g of the answer formulas must share this value, or each
// comparison would be off by the ratio of the two.
constexpr double kG = 9.81;

// The answer formula of problem p1 as the answer file holds it.
std::string AnswerText(int p1) {
  // Both channels are dropped and reopened in memory for each call, so problems asked for one
  // after another don't add to the same text.
  TexFile.Discard(), AnswersFile.Discard();
  TexFile.OpenMemory(), AnswersFile.OpenMemory();
  const DynWritten w = DynamicsVariant(2, {p1}, 2);
  // The answer begins with a bold number such as "{\bf 5.}" and ends with a vertical skip.
  // Stepping 4 characters past the start of ".}  " lands after the heading, and the backward
  // search takes the last skip, so only the formulas and their words remain.
  const std::size_t from = w.ans.find(".}  ") + 4, to = w.ans.rfind("\\vskip2mm ");
  return w.ans.substr(from, to - from);
}

// Adapts a constant step to the step function that RunUntil takes, ignoring both time and state. h
// is captured by value because the lambda outlives this call.
auto Step(double h) {
  return [h](double, Motion) { return h; };
}
// Position and Speed are the quantities a run can be stopped on. They are passed to Until as its
// value argument.
double Position(Motion s) { return s.x; }
double Speed(Motion s) { return s.v; }

// Integrates m v' = force from s until value(state) reaches target.
template <class Force, class Value>
Arrival Until(const Force& force, double m, Motion s, const Value& value, double target,
              double h = 1e-3) {
  // The force must drive the value towards the target, so the sample ranges below are mostly
  // picked to keep its sign fixed. The step h is finer where the motion is short and coarser where
  // it is long.
  return RunUntil(force, m, s, value, target, Step(h), 1e5);
}

// Sample values drawn for a problem and the value of its answer found by
// integrating the stated motion.
struct Sample {
  // Holds what the statement gives the student. A quantity that the integration needs but the
  // statement does not name is left out, so a formula that uses it fails with a missing value.
  TexVars vars;
  double expected;
};

using Random = std::mt19937;
// Each call advances the shared generator, so the order of the draws inside a problem decides its
// sample values. Adding or moving one shifts all later samples.
double Draw(Random& r, double lo, double hi) { return std::uniform_real_distribution(lo, hi)(r); }

// Ties a problem number to the letter its answer defines and to a function that makes one sample.
// The target is written as printed, "S_\\alpha" with its backslash, which TexEquations keeps as a
// key next to the parsed name.
struct Problem {
  int p1;
  const char* target;  // the answer's name as printed
  std::function<Sample(Random&)> sample;
};

// A constant braking deceleration from v0 to rest: the distance.
double StoppingDistance(double decel, double v0) {
  // With mass 1 the force equals the acceleration. decel must be positive, or the speed never
  // comes down to 0. For v0 = 10 and decel = 4.905 the distance is 100 / 9.81, about 10.19.
  return Until([&](double, double, double) { return -decel; }, 1, {0, v0}, Speed, 0).state.x;
}

// A balloon falling at v0 after losing ballast, mass m, lift and linear drag
// k: how far down (x) and how long (time) it goes on.
Arrival FallAfterDrop(double m, double lift, double k, double v0) {
  // x points down, so weight is positive and lift and drag are negative. lift must exceed m g:
  // otherwise the balloon settles at a steady speed or speeds up and never reaches rest.
  return Until([&](double, double, double v) { return m * kG - lift - k * v; }, m, {0, v0}, Speed,
               0);
}

// A car braking by friction f against a linear drag k from v_0 to v_1: the
// time or the distance.
Sample BrakingWithDrag(Random& r, bool distance) {
  // v1 is at most 10 and v0 at least 20, so the target speed lies below the start, and both forces
  // brake throughout.
  const double m = Draw(r, 800, 1500), k = Draw(r, 5, 50), f = Draw(r, 0.3, 0.7);
  const double v0 = Draw(r, 20, 40), v1 = Draw(r, 2, 10);
  // One run yields both answers: problem 2 takes the time of arrival, problem 3 the position,
  // which started from 0.
  const Arrival end =
      Until([&](double, double, double v) { return -k * v - m * kG * f; }, m, {0, v0}, Speed, v1);
  return {{{"m", m}, {"k", k}, {"f", f}, {"v_0", v0}, {"v_1", v1}},
          distance ? end.state.x : end.time};
}

// Number 19 is absent here because its answer has two cases; SquareAnswerIsContinuous checks it.
// The forces capture local values by reference, which works because each run ends inside the
// sample function that made them.
const Problem kProblems[] = {
    {1, "S_\\alpha",
     [](Random& r) {
       // The smallest f with the largest slope still leaves f cos a - sin a at about 0.18, so the
       // car stops on the slope too. f is not among the given values: the formula has to get it
       // from S and v_0.
       const double v0 = Draw(r, 10, 30), f = Draw(r, 0.5, 0.8), a = Draw(r, 0.05, 0.3);
       return Sample{{{"v_0", v0}, {"S", StoppingDistance(kG * f, v0)}, {"alpha", a}},
                     StoppingDistance(kG * (f * std::cos(a) - std::sin(a)), v0)};
     }},
    {2, "t", [](Random& r) { return BrakingWithDrag(r, false); }},
    {3, "S", [](Random& r) { return BrakingWithDrag(r, true); }},
    // The radius of curvature of the path from the speed and the normal
    // acceleration, |v|^3/|v x a|, with the force turned alpha from v.
    {4, "v",
     [](Random& r) {
       // a stays between 0.2 and 1.4, which keeps the normal acceleration away from zero and rho
       // finite. With v = 2, q / m = 1 and sin a = 0.5, rho is 8 / (2 * 0.5) = 8, and v^2 = rho q
       // sin(a) / m gives 4 back. The heading cancels out.
       const double m = Draw(r, 1, 5), q = Draw(r, 1, 10), a = Draw(r, 0.2, 1.4);
       const double v = Draw(r, 1, 10), heading = Draw(r, 0, 6);
       const double vx = v * std::cos(heading), vy = v * std::sin(heading);
       const double ax = q / m * std::cos(heading + a), ay = q / m * std::sin(heading + a);
       const double rho = v * v * v / std::fabs(vx * ay - vy * ax);
       return Sample{{{"m", m}, {"Q", q}, {"alpha", a}, {"rho", rho}}, v};
     }},
    {5, "v",
     [](Random& r) {
       // Only the component q cos(a) along the motion speeds the body up, and the run starts from
       // rest at time 0, where the force is zero as well.
       const double m = Draw(r, 1, 5), q = Draw(r, 1, 10), k = Draw(r, 0.5, 3);
       const double a = Draw(r, 0.2, 1.4), t = Draw(r, 0.5, 3);
       return Sample{
           {{"m", m}, {"Q", q}, {"k", k}, {"alpha", a}, {"t", t}},
           RunToTime([&](double tt, double, double) { return q * std::sin(k * tt) * std::cos(a); },
                     m, {}, t)
               .v};
     }},
    // The greatest speed on the curve: friction f g holds the normal
    // acceleration v^2/R, by bisection.
    {6, "v_2",
     [](Random& r) {
       const double f = Draw(r, 0.5, 0.9), radius = Draw(r, 20, 100);
       // Returns the speed at which v^2 / R equals friction times g. The largest possible answer
       // is about 29.7, well inside the bracket of 0 to 100, and 60 halvings take the bracket down
       // to rounding error.
       auto limit = [&](double friction) {
         double lo = 0, hi = 100;
         for (int k = 0; k < 60; ++k) {
           const double v = (lo + hi) / 2;
           (v * v / radius < friction * kG ? lo : hi) = v;
         }
         return lo;
       };
       // The formula gets only v_1, so radius and friction must cancel. A quarter of the friction
       // halves the speed: for R = 20 and f = 0.5 it goes from 9.90 to 4.95.
       return Sample{{{"v_1", limit(f)}}, limit(f / 4)};
     }},
    {7, "N",
     [](Random& r) {
       const double m = Draw(r, 1, 5), q = Draw(r, 1, 10), a = Draw(r, 0.2, 1.4);
       const double radius = Draw(r, 1, 5), t = Draw(r, 0.5, 3);
       // The speed along the circle comes from the tangential part of q alone, starting from rest.
       const double v =
           RunToTime([&](double, double, double) { return q * std::cos(a); }, m, {}, t).v;
       // Towards the centre the support supplies what q sin(a) does not. The result may be
       // negative, which does not matter because hypot squares it before adding the weight at a
       // right angle.
       const double inPlane = m * v * v / radius - q * std::sin(a);
       return Sample{{{"m", m}, {"Q", q}, {"alpha", a}, {"R", radius}, {"t", t}, {"g", kG}},
                     std::hypot(inPlane, m * kG)};
     }},
    {8, "v",
     [](Random& r) {
       // The force k_1 v_max - k_2 v^2 acts on unit mass and vanishes at the steady speed sqrt(k_1
       // v_max / k_2). Differences from that speed die out at a rate of at least 1.4, so by time
       // 30 the speed has settled.
       const double k1 = Draw(r, 1, 5), vmax = Draw(r, 5, 20), k2 = Draw(r, 0.1, 1);
       return Sample{{{"k_1", k1}, {"v_max", vmax}, {"k_2", k2}},
                     RunToTime([&](double, double, double v) { return k1 * vmax - k2 * v * v; }, 1,
                               {}, 30, 30000)
                         .v};
     }},
    {9, "t",
     [](Random& r) {
       // pull is needed for both runs but is not given, so it must cancel from the answer. With m
       // = 1000, k = 50 and t_1 = 20, the time without drag is 20 (1 - 1/e), about 12.64.
       const double m = Draw(r, 800, 1500), k = Draw(r, 20, 80), t1 = Draw(r, 5, 20);
       const double pull = Draw(r, 2000, 5000);
       const double v =
           RunToTime([&](double, double, double u) { return pull - k * u; }, m, {}, t1).v;
       return Sample{{{"m", m}, {"k", k}, {"t_1", t1}},
                     Until([&](double, double, double) { return pull; }, m, {}, Speed, v).time};
     }},
    {10, "t_2",
     [](Random& r) {
       // The same speed v is now reached with twice the pull and the drag still acting. With m =
       // 1000, k = 50 and t_1 = 20 this takes -20 ln(1 - 0.316), about 7.60.
       const double m = Draw(r, 800, 1500), k = Draw(r, 20, 80), t1 = Draw(r, 5, 20);
       const double pull = Draw(r, 2000, 5000);
       const double v =
           RunToTime([&](double, double, double u) { return pull - k * u; }, m, {}, t1).v;
       return Sample{
           {{"m", m}, {"k", k}, {"t_1", t1}},
           Until([&](double, double, double u) { return 2 * pull - k * u; }, m, {}, Speed, v).time};
     }},
    {11, "S",
     [](Random& r) {
       // R multiplies v^2 here and in problem 12, while in problems 15 and 16 it is the whole drag
       // at speed v_0. Halving the speed takes m / (R v_0), up to 2000 seconds for these ranges,
       // hence the coarse step of 0.1.
       const double m = Draw(r, 1e5, 1e6), drag = Draw(r, 100, 1000), v0 = Draw(r, 5, 15);
       return Sample{{{"m", m}, {"R", drag}, {"v_0", v0}},
                     Until([&](double, double, double v) { return -drag * v * v; }, m, {0, v0},
                           Speed, v0 / 2, 0.1)
                         .state.x};
     }},
    {12, "t",
     [](Random& r) {
       const double m = Draw(r, 1e3, 1e4), drag = Draw(r, 10, 100), v0 = Draw(r, 10, 20);
       const double v1 = Draw(r, 2, 8);
       return Sample{
           {{"m", m}, {"R", drag}, {"v_0", v0}, {"v_1", v1}},
           Until([&](double, double, double v) { return -drag * v * v; }, m, {0, v0}, Speed, v1)
               .time};
     }},
    // Sliding starts when the whole acceleration, tangential and normal,
    // reaches f g.
    {13, "t",
     [](Random& r) {
       // a is at most 3 and f g at least 4.9, so the car does not slide at t = 0 and the lower end
       // of the bracket holds. At t = 1000 the normal acceleration alone is far above the limit.
       const double radius = Draw(r, 20, 100), f = Draw(r, 0.5, 0.9), a = Draw(r, 0.5, 3);
       double lo = 0, hi = 1000;
       for (int k = 0; k < 60; ++k) {
         const double t = (lo + hi) / 2, v = a * t;
         (std::hypot(a, v * v / radius) < f * kG ? lo : hi) = t;
       }
       return Sample{{{"R", radius}, {"f", f}, {"a", a}, {"g", kG}}, lo};
     }},
    {14, "alpha",
     [](Random& r) {
       // The angle is drawn first and the greatest height found from it, so the formula has to
       // undo the motion. a stays below a right angle, where the arcsine gives the same angle
       // back. The key v_o has the letter o, as the answer prints it.
       const double a = Draw(r, 0.2, 1.4), v0 = Draw(r, 50, 300);
       const double top =
           Until([](double, double, double) { return -kG; }, 1, {0, v0 * std::sin(a)}, Speed, 0)
               .state.x;
       return Sample{{{"H", top}, {"v_o", v0}}, a};
     }},
    {15, "S",
     [](Random& r) {
       const double m = Draw(r, 800, 1500), v0 = Draw(r, 10, 30), brake = Draw(r, 2000, 8000);
       // Drag is proportional to speed and equals R at v_0. The speed falls by a factor e in each
       // m / k, so after 40 of these the remaining distance is negligible. With m = 1000, v_0 = 20
       // and R = 4000, k is 200 and the distance 100.
       const double k = brake / v0;
       return Sample{{{"m", m}, {"v_0", v0}, {"R", brake}},
                     RunToTime([&](double, double, double v) { return -k * v; }, m, {0, v0},
                               40 * m / k, 20000)
                         .x};
     }},
    {16, "t",
     [](Random& r) {
       const double m = Draw(r, 5e4, 1e5), v0 = Draw(r, 10, 30), brake = Draw(r, 1e4, 5e4);
       return Sample{{{"m", m}, {"v_0", v0}, {"R", brake}},
                     Until([&](double, double, double v) { return -brake / v0 * v; }, m, {0, v0},
                           Speed, v0 / 2, 0.01)
                         .time};
     }},
    {17, "v",
     [](Random& r) {
       // The weight is at least 588 and the drag at most 500, so the body keeps speeding up and
       // reaches h.
       const double m = Draw(r, 60, 100), h = Draw(r, 100, 1000), drag = Draw(r, 100, 500);
       return Sample{
           {{"m", m}, {"H", h}, {"R", drag}},
           Until([&](double, double, double) { return m * kG - drag; }, m, {}, Position, h)
               .state.v};
     }},
    {18, "t",
     [](Random& r) {
       const double m = Draw(r, 5e3, 1e4), pull = Draw(r, 2e4, 5e4), f = Draw(r, 0.05, 0.15);
       const double v = Draw(r, 5, 15);
       // Both runs share the pull, which stays out of the given values together with m. The
       // formula has to express pull per mass through t^*, v^*, f and g.
       auto time = [&](double mass) {
         return Until([&](double, double, double) { return pull - mass * kG * f; }, mass, {}, Speed,
                      v)
             .time;
       };
       // The star belongs to the name: the parser reads "t^*" as one letter, so the key must carry
       // it too.
       return Sample{{{"v^*", v}, {"t^*", time(m)}, {"f", f}, {"g", kG}}, time(2 * m)};
     }},
    // Down against lift and drag until it stops, up against weight and drag
    // back to the height of the drop.
    {20, "t",
     [](Random& r) {
       const double m = Draw(r, 500, 1000), drag = Draw(r, 200, 500), v0 = Draw(r, 2, 10);
       // The last term, at least 100, is what remains of the lift after weight and drag on the way
       // up, so the balloon does rise again.
       const double lift = m * kG + drag + Draw(r, 100, 500);
       // x points up. While the balloon sinks, drag acts upward together with the lift.
       const Arrival down = Until([&](double, double, double) { return lift + drag - m * kG; }, m,
                                  {0, -v0}, Speed, 0);
       // Starting from down.state carries over the depth reached, a negative x, so arriving at 0
       // means being back at the height of the drop. Drag has changed sign because the motion has.
       const Arrival up = Until([&](double, double, double) { return lift - drag - m * kG; }, m,
                                down.state, Position, 0);
       return Sample{{{"tau", down.time + up.time}, {"T", lift}, {"R", drag}, {"m", m}}, down.time};
     }},
    {21, "t",
     [](Random& r) {
       const double m1 = 100, a0 = Draw(r, 0.5, 1.5), m2 = Draw(r, 30, 40), v0 = Draw(r, 2, 5);
       // Between the lift that lets it fall with a0 and the one that stops it.
       const double lift = Draw(r, (m1 - m2) * kG + 20, m1 * (kG - a0) - 20);
       // From the fall before the drop: m_1 g - lift - k v_0 = m_1 a_0. The upper end of the
       // lift's range keeps k positive. With a_0 = 1, v_0 = 2 and lift = 700, k is (881 - 700) / 2
       // = 90.5.
       const double k = (m1 * (kG - a0) - lift) / v0;
       return Sample{{{"m_1", m1}, {"m_2", m2}, {"a_0", a0}, {"v_0", v0}, {"F", lift}},
                     FallAfterDrop(m1 - m2, lift, k, v0).time};
     }},
    {22, "S_\\alpha",
     [](Random& r) {
       const double v1 = Draw(r, 10, 30), f = Draw(r, 0.5, 0.8), a = Draw(r, 0.05, 0.3);
       // Drag is the same on the level road and on the slope, and it is not given. Replacing the
       // slope term f cos a - sin a for f changes the deceleration without touching air, so the
       // formula can take air from S.
       const double air = Draw(r, 0.1, 1);  // drag per unit mass
       return Sample{
           {{"v_1", v1}, {"S", StoppingDistance(kG * f + air, v1)}, {"f", f}, {"alpha", a}},
           StoppingDistance(kG * (f * std::cos(a) - std::sin(a)) + air, v1)};
     }},
    // The ballast that turns a fall with a into a rise with a, by bisection.
    {23, "m",
     [](Random& r) {
       const double big = Draw(r, 500, 1000), a = Draw(r, 0.5, 2), drag = Draw(r, 100, 500);
       // From the fall with acceleration a, where lift and drag both act upward.
       const double lift = big * kG - drag - big * a;
       double lo = 0, hi = big;
       for (int k = 0; k < 60; ++k) {
         // The upward acceleration grows with the dropped mass, so a value below a moves the lower
         // end up. With M = 1000, a = 1 and R = 100 the lift is 8710, the mass left is 8610 /
         // 10.81, about 796.5, and the ballast about 203.5.
         const double m = (lo + hi) / 2;
         ((lift - (big - m) * kG - drag) / (big - m) < a ? lo : hi) = m;
       }
       return Sample{{{"M", big}, {"a", a}, {"R", drag}}, lo};
     }},
    // The ballast after which the fall from H ends at rest on the ground.
    {24, "m",
     [](Random& r) {
       const double big = Draw(r, 500, 1000), h = Draw(r, 50, 200), v0 = Draw(r, 2, 8);
       // up balances the fall with a_0 and stays the same after the drop. Braking therefore needs
       // m above M a_0 / g, for M = 1000 and a_0 = 1 about 102.
       const double a0 = Draw(r, 0.2, 1), up = big * (kG - a0);  // lift and drag
       double lo = 0, hi = big / 2;
       for (int k = 0; k < 60; ++k) {
         const double m = (lo + hi) / 2;
         // A light ballast leaves the resultant downward and the balloon never stops, which the
         // negative time reports. Both that and stopping below the ground call for more ballast.
         const Arrival stop = Until([&](double, double, double) { return (big - m) * kG - up; },
                                    big - m, {0, v0}, Speed, 0, 0.01);
         (stop.time < 0 || stop.state.x > h ? lo : hi) = m;
       }
       return Sample{{{"M", big}, {"H", h}, {"v_0", v0}, {"a_0", a0}}, lo};
     }},
    {25, "t_2",
     [](Random& r) {
       const double big = Draw(r, 1000, 2000), m = Draw(r, 200, 800), k = Draw(r, 20, 80);
       // v is half of the steady speed pull / k, so any mass reaches it. The time is then
       // proportional to the mass: if M = 1000 takes 10, adding m = 500 makes it 15.
       const double pull = Draw(r, 2000, 5000), v = 0.5 * pull / k;
       auto time = [&](double mass) {
         return Until([&](double, double, double u) { return pull - k * u; }, mass, {}, Speed, v,
                      0.01)
             .time;
       };
       return Sample{{{"M", big}, {"m", m}, {"t_1", time(big)}, {"v_0", v}}, time(big + m)};
     }},
    {26, "T",
     [](Random& r) {
       const double m = Draw(r, 5e3, 1e4), k = Draw(r, 100, 300), pull = Draw(r, 5e3, 1e4);
       // v_0 is a fraction of the steady speed, since v_1 itself is only approached and t_0 would
       // have no end. The formula gets v_1 instead of k and must return the pull.
       const double v1 = pull / k, v0 = Draw(r, 0.3, 0.8) * v1;
       const double t0 =
           Until([&](double, double, double u) { return pull - k * u; }, m, {}, Speed, v0, 0.01)
               .time;
       return Sample{{{"m", m}, {"v_1", v1}, {"v_0", v0}, {"t_0", t0}}, pull};
     }},
    {27, "v",
     [](Random& r) {
       const double m = Draw(r, 500, 1000), lift = m * kG + Draw(r, 100, 500);
       const double wind = Draw(r, 5, 15), s = Draw(r, 2000, 5000), tau = s / wind;
       // With A the surplus of lift over weight, the balloon is back at its start height at tau
       // when the rate is 3 A / tau, inside this bracket. A larger rate brings it down sooner, so
       // a positive x asks for more.
       double lo = 0, hi = 10 * (lift - m * kG) / tau;
       Motion end;
       for (int k = 0; k < 50; ++k) {
         const double rate = (lo + hi) / 2;
         end = RunToTime([&](double t, double, double) { return lift - rate * t - m * kG; }, m, {},
                         tau, 400);
         (end.x > 0 ? lo : hi) = rate;
       }
       // end is left from the last bisection step, where x is about 0. Its speed is downward, so
       // the sign is turned. With A = 100, tau = 200 and m = 500 the answer is A tau / (2 m) = 20.
       return Sample{{{"m", m}, {"T", lift}, {"v_1", wind}, {"S", s}}, -end.v};
     }},
    {28, "v",
     [](Random& r) {
       const double m = Draw(r, 1000, 2000), pull = Draw(r, 4000, 8000), f = Draw(r, 0.05, 0.1);
       const double t1 = Draw(r, 5, 20);
       // Pull and friction coefficient stay the same while the mass grows by half. The largest
       // friction, about 2943, is below the smallest pull of 4000, so the heavier train still
       // moves forward. With v_0 = 30, f = 0.1 and t_1 = 10 its speed is (60 - 9.81) / 3, about
       // 16.7.
       auto speed = [&](double mass) {
         return RunToTime([&](double, double, double) { return pull - mass * kG * f; }, mass, {},
                          t1)
             .v;
       };
       return Sample{{{"v_0", speed(m)}, {"t_1", t1}, {"f", f}}, speed(1.5 * m)};
     }},
    // The lift's fall-off rate that tops the rise at H, then the speed at H/2.
    {29, "v",
     [](Random& r) {
       const double big = Draw(r, 500, 1000), lift = big * kG + Draw(r, 100, 500);
       const double top = Draw(r, 100, 500);
       auto force = [&](double rate) {
         // The inner lambda copies its values because rate is a parameter that ends when force
         // returns.
         return [=](double, double y, double) { return lift - rate * y - big * kG; };
       };
       double lo = 0, hi = 100 * (lift - big * kG) / top;
       for (int k = 0; k < 50; ++k) {
         // A faster fall-off lowers the top, so overshooting moves the lower end up. The start
         // speed of 1e-9 keeps the run from beginning on its own target of zero speed. The exact
         // rate is 2 (T_0 - M g) / H, well inside the bracket.
         const double rate = (lo + hi) / 2;
         (Until(force(rate), big, {0, 1e-9}, Speed, 0, 0.01).state.x > top ? lo : hi) = rate;
       }
       return Sample{{{"M", big}, {"T_0", lift}, {"H", top}},
                     Until(force((lo + hi) / 2), big, {0, 1e-9}, Position, top / 2, 0.01).state.v};
     }},
    {30, "\\Delta h",
     [](Random& r) {
       // The same motion as in problem 21, with the distance asked for instead of the time. The
       // lift's range again keeps k positive and makes the lighter balloon stop.
       const double big = 100, a0 = Draw(r, 0.5, 1.5), m = Draw(r, 30, 40), v0 = Draw(r, 2, 5);
       const double lift = Draw(r, (big - m) * kG + 20, big * (kG - a0) - 20);
       const double k = (big * (kG - a0) - lift) / v0;
       return Sample{{{"M", big}, {"m", m}, {"a_0", a0}, {"v_0", v0}, {"F", lift}},
                     FallAfterDrop(big - m, lift, k, v0).state.x};
     }},
    {31, "v",
     [](Random& r) {
       const double a0 = Draw(r, 0.5, 2), lift = Draw(r, 5000, 10000), h = Draw(r, 50, 200);
       // The surplus lift at the start is m a_0, and k h is at most that, so the resultant does
       // not turn downward before H.
       const double k = Draw(r, 0.5, 1) * lift * a0 / (kG + a0) / h;  // still rising at H
       const double m = lift / (kG + a0);
       return Sample{{{"a_0", a0}, {"F_0", lift}, {"H", h}, {"k", k}},
                     Until([&](double, double y, double) { return lift - k * y - m * kG; }, m, {},
                           Position, h, 0.01)
                         .state.v};
     }},
    // The thread pulls along itself towards the ring under the bar.
    {32, "v",
     [](Random& r) {
       const double f = Draw(r, 10, 50), h = Draw(r, 0.1, 0.3), l = h + Draw(r, 0.2, 0.5);
       // x is measured along the bar from the point above the ring, so the run starts where the
       // thread has length L. Only the share x / hypot(x, h) of the pull acts along the bar.
       const double m = Draw(r, 1, 5), x0 = std::sqrt(l * l - h * h);
       // The body moves towards smaller x, so its velocity is negative and the sign is turned.
       // With F = 10, L = 0.5, H = 0.1 and m = 2 the pull does work 4, which gives v = 2.
       return Sample{{{"F", f}, {"L", l}, {"H", h}, {"m", m}},
                     -Until([&](double, double x, double) { return -f * x / std::hypot(x, h); }, m,
                            {x0, 0}, Position, 0, 1e-4)
                          .state.v};
     }},
    {33, "v",
     [](Random& r) {
       const double m = Draw(r, 1, 5), k = Draw(r, 10, 50), c = Draw(r, 0.5, 2);
       // y is small beside what v_0 can reach against spring and drag, so the body passes it while
       // still moving outward. The trip lasts only hundredths of a second, hence the finest step
       // of all.
       const double v0 = Draw(r, 1, 3), y = Draw(r, 0.01, 0.05);
       return Sample{{{"m", m}, {"k", k}, {"c", c}, {"v_0", v0}, {"y", y}},
                     Until([&](double, double x, double v) { return -k * x - c * v * v; }, m,
                           {0, v0}, Position, y, 1e-5)
                         .state.v};
     }},
};

// Each answer, evaluated at three sets of sample values, is what the
// integrated motion of its statement gives.
TEST_F(SymbolicDynamicsTest, AnswersAreTheIntegratedMotion) {
  DynamicsHead(2, 2);
  // One generator with a fixed seed serves the whole table, so runs repeat exactly but a problem's
  // samples depend on those before it.
  Random random(2);
  for (const Problem& p : kProblems) {
    const std::string answer = AnswerText(p.p1);
    SCOPED_TRACE(answer);
    const TexDefs defs = TexEquations(answer);
    ASSERT_TRUE(defs.count(p.target)) << p.target;
    for (int k = 0; k < 3; ++k) {
      Sample s = p.sample(random);
      // emplace adds g only where the sample has not set it already.
      s.vars.emplace("g", kG);
      // A formula the parser cannot read throws. Catching it here records the failure and lets the
      // other samples and problems run.
      try {
        // The whole set of equations is passed along, so a letter the answer defines in a further
        // formula, such as A in problem 21, is worked out from there.
        const double value = EvalTex(defs.at(p.target), s.vars, defs);
        // The relative tolerance covers the error of the integration; the small constant keeps the
        // bound above zero when the expected value is 0.
        EXPECT_NEAR(value, s.expected, 1e-4 * std::fabs(s.expected) + 1e-9);
      } catch (const std::exception& e) {
        ADD_FAILURE() << e.what();
      }
    }
  }
}

// The two cases of the square's corners join: at the speed where the arcs
// close into one circle both give the same time.
TEST_F(SymbolicDynamicsTest, SquareAnswerIsContinuous) {
  const std::string answer = AnswerText(19);
  // Both cases define t, and TexEquations keeps just the last definition of a name, so each half
  // is read on its own.
  const std::size_t split = answer.find("\\par");
  const TexDefs arcs = TexEquations(answer.substr(0, split)),
                circle = TexEquations(answer.substr(split));
  // At this speed the least radius v^2 / (f g) equals half the diagonal of the square, a sqrt(2) /
  // 2. For a = 40 that is 28.28, with v about 12.90 and a time of about 13.77.
  const double a = 40, f = 0.6, v = std::sqrt(a * kG * f * std::sqrt(2) / 2);
  const TexVars vars{{"a", a}, {"f", f}, {"g", kG}, {"v", v}};
  EXPECT_NEAR(EvalTex(arcs.at("t"), vars), EvalTex(circle.at("t"), vars), 1e-9);
  // A circle of the least radius v^2/(f g) takes 2 pi r / v.
  EXPECT_NEAR(EvalTex(circle.at("t"), vars), 2 * M_PI * (v * v / (f * kG)) / v, 1e-9);
}

TEST_F(SymbolicDynamicsTest, NumbersAndFixedTexts) {
  const DynWritten head = DynamicsHead(2, 2);
  EXPECT_EQ(head.main + head.ans, "");
  const DynWritten first = DynamicsVariant(2, {19}, 2, 5);
  EXPECT_EQ(first.ans.substr(0, 12), "{\\bf 5.}   $");
  EXPECT_NE(first.ans.find("$;\\par \\ \\ \\ \\ $t=2\\pi v/(fg)$"), std::string::npos);
  EXPECT_EQ(first.ans.substr(first.ans.size() - 11), "\\vskip2mm \n");
  VariantIndex = 7;
  // The mark is taken before the direct call, so the comparison starts at the text that this call
  // appends.
  const std::size_t mark = AnswersFile.Mark();
  Dynamics02VariantLv2();
  EXPECT_EQ(AnswersFile.Text().substr(mark, 10), "{\\bf 11.} ");

  const DynWritten frac = DynamicsVariant(2, {21}, 2);
  EXPECT_NE(frac.ans.find("$t=\\frac{1}{k}(m_1-m_2)\\ln(1-kv_0/A),$"), std::string::npos);
  // The ring figure comes with the statement; same P1, same texts.
  const DynWritten ring = DynamicsVariant(2, {32, 4, 4}, 2);
  EXPECT_NE(ring.main.find("\\parbox[b]{290pt}{"), std::string::npos);
  EXPECT_NE(ring.main.find("\\hfill\\input{DAT7/RIS32D.TeX}\n"), std::string::npos);
  // The second and third draws differ from those above while the first stays 32, and neither text
  // may depend on them.
  const DynWritten again = DynamicsVariant(2, {32, 1, 1}, 2);
  EXPECT_EQ(ring.main, again.main);
  EXPECT_EQ(ring.ans, again.ans);
}

// Every answer's brackets and braces balance.
TEST_F(SymbolicDynamicsTest, AnswersBalance) {
  // Runs over all 33 numbers, so it also covers problem 19, which the table of motions leaves out.
  for (int p1 = 1; p1 <= 33; ++p1) {
    const std::string answer = AnswerText(p1);
    int round = 0, curly = 0, dollars = 0;
    for (std::size_t k = 0; k < answer.size(); ++k) {
      // The character after a backslash is skipped, so an escaped brace is not counted. For
      // "\left(" this drops just the l, and the bracket still counts.
      if (answer[k] == '\\') {
        ++k;
        continue;
      }
      round += answer[k] == '(' ? 1 : answer[k] == ')' ? -1 : 0;
      curly += answer[k] == '{' ? 1 : answer[k] == '}' ? -1 : 0;
      dollars += answer[k] == '$';
      // Checked after every character, since ")(" would pass a test of the final total alone.
      EXPECT_GE(round, 0) << answer;
    }
    EXPECT_EQ(round, 0) << answer;
    EXPECT_EQ(curly, 0) << answer;
    EXPECT_EQ(dollars % 2, 0) << answer;
  }
}

}  // namespace
