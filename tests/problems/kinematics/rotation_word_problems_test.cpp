// Problem 5 of the "Кинематика" tab: thirty word problems on a rotating
// body, each answer recomputed from the printed data by simulating the motion.
#include "problems/kinematics/rotation_word_problems.h"

#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>
#include <numbers>
#include <string>
#include <vector>

#include "shell/state.h"
#include "shell/texout/channel.h"
#include "tests/problems/kinematics/kinematics_test_support.h"
#include "tests/problems/kinematics/printed_formula.h"

namespace {

constexpr double kPi = std::numbers::pi;

class RotationWordProblemsTest : public StateTest {};

// An angle law phi(tau) of the body.
using AngleLaw = std::function<double(double)>;

// Speed and acceleration of the point at distance r at time t, from its
// position (r cos phi, r sin phi) differentiated numerically.
struct PointState {
  double speed, accel;
};
PointState PointAt(const AngleLaw& phi, double r, double t) {
  const auto x = [&](double s) { return r * std::cos(phi(s)); };
  const auto y = [&](double s) { return r * std::sin(phi(s)); };
  const Derivatives dx = Differentiate(x, t), dy = Differentiate(y, t);
  return {std::hypot(dx.d1, dy.d1), std::hypot(dx.d2, dy.d2)};
}
double Rate(const AngleLaw& phi, double t) { return Differentiate(phi, t).d1; }

// The root of a monotone f on [lo, hi] by bisection.
double Solve(const std::function<double(double)>& f, double lo, double hi) {
  const bool rising = f(hi) > f(lo);
  for (int i = 0; i < 100; ++i) {
    const double mid = 0.5 * (lo + hi);
    ((f(mid) > 0) == rising ? hi : lo) = mid;
  }
  return 0.5 * (lo + hi);
}

AngleLaw FromRest(double eps) {
  return [eps](double s) { return eps * s * s / 2; };
}
AngleLaw Uniform(double w) {
  return [w](double s) { return w * s; };
}
// With angular velocity w and acceleration eps at tau = 0.
AngleLaw Passing(double w, double eps) {
  return [w, eps](double s) { return w * s + eps * s * s / 2; };
}

// The constant angular acceleration from rest that makes the point at r
// reach acceleration a at time t.
double EpsReaching(double a, double r, double t) {
  return Solve([&](double e) { return PointAt(FromRest(e), r, t).accel - a; }, 1e-6, 100);
}
// The one that turns the body through n turns in time t.
double EpsTurning(double n, double t) {
  return Solve([&](double e) { return FromRest(e)(t) - 2 * kPi * n; }, 1e-6, 100);
}
// The one that reaches angular velocity w after n turns; returns eps, sets tau.
double EpsSpinningUp(double w, double n, double& tau) {
  const double eps = Solve(
      [&](double e) {
        const double t = Solve([&](double s) { return Rate(FromRest(e), s) - w; }, 0, 1e6);
        return FromRest(e)(t) - 2 * kPi * n;
      },
      1e-4, 10);
  tau = Solve([&](double s) { return Rate(FromRest(eps), s) - w; }, 0, 1e6);
  return eps;
}

// The answer of a row in the unit it is given in, and whether that unit is a metre.
struct Answer {
  double value;
  bool metres;
};
Answer ReadAnswer(const std::string& row) {
  const std::size_t eq = row.rfind('=');
  std::size_t at = row.find_first_of("-0123456789", eq);
  double value = std::strtod(row.c_str() + at, nullptr);
  if (row.find("\\cdot10^{-2}") != std::string::npos) value /= 100;
  return {value, row.find("~м/") != std::string::npos};
}

// The numbers of a statement in order, without the exponents of units and laws.
std::vector<double> StatementNumbers(std::string text) {
  for (const char* noise : {"$^2$", "t^2", "\\vskip3mm"}) {
    for (std::size_t at = text.find(noise); at != std::string::npos; at = text.find(noise)) {
      text.erase(at, std::string(noise).size());
    }
  }
  return RowNumbers(text);
}

TEST_F(RotationWordProblemsTest, WorkedVariants) {
  struct Case {
    const char* what;
    KinParams p;
    const char *main, *row;
  };
  const Case cases[] = {
      {"4.1: t = 31, a = 9, R = 2",
       {4, 1, 1, 1},
       " Твердое тело вращается вокруг неподвижной оси  с постоянным угловым ускорением. Через "
       "31~с после начала движения ускорение точки M, лежащей на\n"
       " расстоянии   2~см от оси, достигает    9~см/с$^2$.\n"
       " Сколько оборотов сделает тело за это время?\n\\vskip3mm",
       nullptr},
      {"1.2: the distance ends its line with %",
       {1, 2, 4, 2},
       " Диск вращается с постоянным угловым ускорением \n"
       " 0.04~рад/с$^2$. Найти ускорение точки, лежащей на расстоянии   4%\n"
       "~см от оси вращения, через 5~с после начала движения из состояния покоя. \n\\vskip3mm",
       nullptr},
      // 10: T = 8 phi/(3 w0), eps = 3 w0^2/(8 phi), 16 phi/(9 w0) with w0 = 15, phi = 30 pi.
      {"10.1", {10, 1, 1, 1}, nullptr, "   1& $ t=16.76$~с."},
      {"10.2", {10, 2, 1, 1}, nullptr, "   1& $ \\varepsilon=0.9$~рад/с$^2$."},
      {"10.3", {10, 3, 1, 1}, nullptr, "   1& $ t =11.17$~с. "},
      // 3.3: the radius's unit stands outside the formula.
      {"3.3",
       {3, 3, 1, 1},
       " Колесо вращается с постоянным угловым ускорением%\n"
       ". Через какое время после начала движения  из состояния покоя ускорение точки на его "
       "ободе достигнет 1~см/с$^2$, а угловая скорость будет при этом равна 0.1~рад/с? Радиус "
       "диска {$R=6$~см}.\n\\vskip3mm",
       "   1& $ t   =0.6$~с."},
  };
  KinHead(5);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const KinWritten w = KinVariant(5, c.p);
    if (c.main) {
      EXPECT_TEXT_EQ(c.main, w.main);
    }
    if (c.row) {
      EXPECT_EQ(w.ans, c.row);
    }
  }
}

TEST_F(RotationWordProblemsTest, SpeedsAndAccelerationsFrom100AreInMetres) {
  struct Case {
    double value;
    bool speed;
    const char* text;
  };
  const Case cases[] = {
      {100, true, " v   =1$~м/с. "},
      {99.5, true, " v   =99.5$~см/с. "},
      {250, true, " v   =2.5$~м/с. "},
      {100, false, " a   =1$~м/с$^2$. "},
      {0.005, false, " a   =0.5\\cdot10^{-2}$~см/с$^2$. "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    AnswersFile.Rollback(0);
    c.speed ? WriteSpeedAnswer(c.value) : WriteAccelAnswer(c.value);
    EXPECT_EQ(AnswersFile.Text(), c.text);
  }
}

// Every template at every (P3, P4): the printed data put into a simulated
// rotation (the point's position differentiated numerically, unknowns found
// by bisection) give the printed answer.
TEST_F(RotationWordProblemsTest, EveryAnswerFollowsFromItsPrintedData) {
  using Data = const std::vector<double>&;
  // The answer in cm, cm/s, cm/s^2, s, rad/s, rad/s^2 or turns, and whether
  // it is a speed or an acceleration (answered in metres from 100 on).
  struct Template {
    std::function<double(Data)> answer;
    bool metric = false;
  };
  const std::map<int, Template> templates = {
      {11, {[](Data d) { return d[2] / PointAt(FromRest(d[0]), 1, d[1]).accel; }}},
      {12, {[](Data d) { return PointAt(FromRest(d[0]), d[1], d[2]).accel; }, true}},
      {13, {[](Data d) { return EpsReaching(d[2], d[1], d[0]); }}},
      {21, {[](Data d) {
         return Solve([&](double w) { return PointAt(Passing(w, d[0]), d[1], 0).accel - d[2]; }, 0,
                      100);
       }}},
      {22,
       {[](Data d) {
          const double w = Solve(
              [&](double x) { return PointAt(Passing(x, d[0]), d[2], 0).speed - d[1]; }, 0, 100);
          return PointAt(Passing(w, d[0]), d[2], 0).accel;
        },
        true}},
      {23, {[](Data d) { return d[2] / PointAt(Passing(d[1], d[0]), 1, 0).accel; }}},
      {31, {[](Data d) {
         const double eps = Solve([&](double e) { return Rate(FromRest(e), d[0]) - d[2]; }, 0, 100);
         return d[1] / PointAt(FromRest(eps), 1, d[0]).accel;
       }}},
      {32,
       {[](Data d) {
          const double eps =
              Solve([&](double e) { return Rate(FromRest(e), d[1]) - d[2]; }, 0, 100);
          return PointAt(FromRest(eps), d[0], d[1]).accel;
        },
        true}},
      {33, {[](Data d) {
         return Solve([&](double t) { return PointAt(FromRest(d[1] / t), d[2], t).accel - d[0]; },
                      1e-3, 1e3);
       }}},
      {41, {[](Data d) { return FromRest(EpsReaching(d[2], d[1], d[0]))(d[0]) / (2 * kPi); }}},
      {42,
       {[](Data d) { return PointAt(FromRest(EpsReaching(d[2], d[1], d[0])), d[1], d[0]).speed; },
        true}},
      {43, {[](Data d) { return Rate(FromRest(EpsReaching(d[2], d[1], d[0])), d[0]); }}},
      {51,
       {[](Data d) { return PointAt(FromRest(EpsTurning(d[0], d[1])), d[2], d[1]).speed; }, true}},
      {52,
       {[](Data d) { return PointAt(FromRest(EpsTurning(d[0], d[1])), d[2], d[1]).accel; }, true}},
      {53,
       {[](Data d) { return d[2] / PointAt(FromRest(EpsTurning(d[0], d[1])), 1, d[1]).accel; }}},
      {61,
       {[](Data d) {
          const double w =
              Solve([&](double x) { return Uniform(x)(d[1]) - 2 * kPi * d[0]; }, 0, 100);
          return PointAt(Uniform(w), d[2], d[1]).speed;
        },
        true}},
      {62,
       {[](Data d) {
          const double w =
              Solve([&](double x) { return Uniform(x)(d[1]) - 2 * kPi * d[0]; }, 0, 100);
          return PointAt(Uniform(w), d[2], d[1]).accel;
        },
        true}},
      {63, {[](Data d) {
         const double w =
             Solve([&](double x) { return Uniform(x)(d[1]) - 2 * kPi * d[0]; }, 0, 100);
         return d[2] / PointAt(Uniform(w), 1, d[1]).accel;
       }}},
      {71, {[](Data d) {
         return Solve([&](double t) { return FromRest(d[1] / t)(t) - 2 * kPi * d[0]; }, 1e-3, 1e4);
       }}},
      {72,
       {[](Data d) {
          double tau = 0;
          const double eps = EpsSpinningUp(d[0], d[1], tau);
          return PointAt(FromRest(eps), d[2], tau).accel;
        },
        true}},
      {73, {[](Data d) {
         double tau = 0;
         const double eps = EpsSpinningUp(d[0], d[1], tau);
         return d[2] / PointAt(FromRest(eps), 1, tau).accel;
       }}},
      {81,
       {[](Data d) {
          const double t =
              Solve([&](double s) { return FromRest(d[0])(s) - 2 * kPi * d[1]; }, 0, 1e3);
          return PointAt(FromRest(d[0]), d[2], t).speed;
        },
        true}},
      {82,
       {[](Data d) {
          const double t =
              Solve([&](double s) { return FromRest(d[0])(s) - 2 * kPi * d[1]; }, 0, 1e3);
          return PointAt(FromRest(d[0]), d[2], t).accel;
        },
        true}},
      {83, {[](Data d) {
         const double t =
             Solve([&](double s) { return FromRest(d[0])(s) - 2 * kPi * d[1]; }, 0, 1e3);
         return 100 * d[2] / PointAt(FromRest(d[0]), 1, t).accel;  // given in m/s^2
       }}},
      {91,
       {[](Data d) {
          const auto law = [](double k) {
            return AngleLaw([k](double s) { return k * s * s * s / 3; });
          };
          const double k =
              Solve([&](double x) { return Differentiate(law(x), d[0]).d2 - d[1]; }, 0, 100);
          return PointAt(law(k), d[2], d[0]).accel;
        },
        true}},
  };
  // 9.2 and 9.3: omega = k t^2 fitted to the printed acceleration at t,
  // then its rate or its acceleration at the later instant.
  const auto speedSquared = [](Data d, int order) {
    const auto law = [](double k) { return AngleLaw([k](double s) { return k * s * s * s / 3; }); };
    const double k =
        Solve([&](double x) { return PointAt(law(x), d[2], d[0]).accel - d[1]; }, 0, 100);
    const Derivatives later = Differentiate(law(k), d[3]);
    return order == 1 ? later.d1 : later.d2;
  };
  // 10: the braking that halves w0 in n turns; the time to stop, the
  // braking itself, the time until a third of w0 is left.
  const auto braking = [](Data d, int question) {
    const double w0 = d[0], n = d[1];
    const auto law = [w0](double e) {
      return AngleLaw([w0, e](double s) { return w0 * s - e * s * s / 2; });
    };
    const auto until = [&](double e, double w) {
      return Solve([&](double s) { return Rate(law(e), s) - w; }, 0, 1e5);
    };
    const double eps =
        Solve([&](double e) { return law(e)(until(e, w0 / 2)) - 2 * kPi * n; }, 1e-2, 100);
    return question == 1 ? until(eps, 0) : question == 2 ? eps : until(eps, w0 / 3);
  };

  KinHead(5);
  int inMetres = 0;
  for (int s = 1; s <= 10; ++s) {
    for (int q = 1; q <= 3; ++q) {
      for (int p3 = 1; p3 <= 9; ++p3) {
        for (int p4 = 1; p4 <= 10; ++p4) {
          SCOPED_TRACE(::testing::Message() << s << "." << q << " P3 " << p3 << " P4 " << p4);
          const KinWritten w = KinVariant(5, {s, q, p3, p4});
          TexFile.Rollback(0);
          AnswersFile.Rollback(0);
          // A printed angular velocity carries рад/с, never the unit of an acceleration.
          for (std::size_t at = w.main.find("\\omega=$"); at != std::string::npos;
               at = w.main.find("\\omega=$", at + 1)) {
            const std::size_t unit = w.main.find("рад/с", at);
            ASSERT_NE(unit, std::string::npos) << w.main;
            EXPECT_NE(w.main.compare(unit + std::string("рад/с").size(), 4, "$^2$"), 0) << w.main;
          }
          const std::vector<double> d = StatementNumbers(w.main);
          const Answer printed = ReadAnswer(w.ans);
          double expected = 0;
          bool metric = false;
          if (s == 9 && q > 1) {
            expected = speedSquared(d, q - 1);
          } else if (s == 10) {
            expected = braking(d, q);
          } else {
            const Template& t = templates.at(10 * s + q);
            expected = t.answer(d);
            metric = t.metric;
          }
          if (metric && std::abs(expected - 100) > 0.01) {
            EXPECT_EQ(printed.metres, expected >= 100);
          }
          inMetres += printed.metres;
          const double value = printed.metres ? expected / 100 : expected;
          EXPECT_NEAR(printed.value, value, 0.0101 + 1e-6 * std::abs(value)) << w.ans;
        }
      }
    }
  }
  EXPECT_GT(inMetres, 0);
}

}  // namespace
