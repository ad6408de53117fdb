// Problem 3 of the "Динамика" tab: five small problems on the equation of
// motion, each integrated numerically from the written table.
#include "problems/dynamics/equation_of_motion.h"

#include <cmath>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "shell/state.h"
#include "tests/problems/dynamics/dynamics_test_support.h"
#include "tests/problems/problem_set_support.h"

namespace {

class EquationOfMotionTest : public StateTest {};

TEST_F(EquationOfMotionTest, WholeVariant) {
  DynamicsHead(3);
  const DynWritten w = DynamicsVariant(3, {1, 1, 1, 1, 1, 1, 1});
  EXPECT_TEXT_EQ(
      "\\vskip3mm\\noindent\\tabcolsep=4pt\\begin{tabular}{|c|p{30mm}|p{9mm}|p{41mm}|p{42mm}|}"
      "\\hline\\No  & $F$ & $m$ &  Начальные условия &  Вопрос \\\\ \\hline"
      "\\bf  1\\rule{0pt}{13pt} & $ 9 $ & 9 & $t=0, \n"
      " x_0=-4, \\ v_0=9$ & \\small \n"
      "При $t=\n"
      "14$~с найти $x$.\\\\ \\hline\n"
      "\\bf  2 \\rule{0pt}{13pt}& $ 0.2\\exp(t/5)+1 $ & $ 1$ & $t=0, v_0=9$ &\\small \n"
      "При $t=2$~с найти  $v$.\\\\ \\hline\n"
      "\\bf  3 \\rule{0pt}{13pt}& $ 0.2\\exp(x/5)+1 $ & $ 1 $ &  $x=0, v_0=9 $ \n"
      " &\\small При $x=1$~м найти $v$.\\\\ \\hline\n"
      "\\bf  4 \\rule{0pt}{13pt}& $  2v^2 \n"
      " $ & $ 9 $ &  $t=0, v_0=0.3 $ \n"
      " &\\small  Когда скорость достигнет значения $1.5$~м/с?\\\\ \\hline\n"
      "\\bf  5 \\rule{0pt}{13pt}& $ 2v^3 $ & $ 9 $ &  $x=0, v_0=1.2 $ \n"
      " &\\small  При $v=2.4$~м/с найти $x$.\\\\\\hline \n"
      "\\end{tabular}",
      w.main);
  // The values can be checked by hand. Row 1 has acceleration 9/9 = 1, so x = -4 + 9*14 + 14*14/2
  // = 220. Row 4 gives t = (9/2)(1/0.3 - 1/1.5) = 12, and row 5 gives x = (9/2)(1/1.2 - 1/2.4) =
  // 1.875.
  EXPECT_EQ("  1&  220.000&  11.492&   9.135&  12.000&   1.875\n", w.ans);
}

// The given time of the first problem: 14, 13, 14, 5, 6 for P6 = 1..5 (the
// quotient 13.5 at P6 = 1 is set as 13); the given speed puts no line end.
TEST_F(EquationOfMotionTest, FirstProblemAsksAtATimeOrASpeed) {
  struct Case {
    int p1, p6;
    const char* question;
  };
  const Case cases[] = {
      {1, 1, "При $t=\n14$~с найти $x$."}, {1, 2, "При $t=\n13$~с найти $x$."},
      {1, 3, "При $t=\n14$~с найти $x$."}, {1, 4, "При $t=\n5$~с найти $x$."},
      {1, 5, "При $t=\n6$~с найти $x$."},  {2, 1, "При $v=10$~м/с найти $x$."},
      {2, 4, "При $v=8$~м/с найти $x$."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.question);
    const DynWritten w = DynamicsVariant(3, {c.p1, 1, 1, 1, 1, c.p6, 1}, 1, 7);
    EXPECT_NE(w.main.find(c.question), std::string::npos);
    // The variant number passed as the last argument, 7, leads the answer row, padded to three
    // places.
    EXPECT_EQ(w.ans.substr(0, 4), "  7&");
  }
}

TEST_F(EquationOfMotionTest, HarmonicLawAsksForTheCoordinateAtATime) {
  const DynWritten w = DynamicsVariant(3, {2, 1, 4, 3, 10, 1, 1});
  EXPECT_NE(w.main.find("& $  12\\sin(4t)\n-50x\n $ & $ 2 $ &  $t=0, x_0=0, v_0=11 $ \n"
                        " &\\small  При $t=0.3$~с найти $x$."),
            std::string::npos);
}

// ---- The written table, read back -------------------------------------

// The numbers of a text in order, signs dropped.
std::vector<double> NumbersOf(const std::string& s) {
  // A minus sign is lost here, so a formula using these numbers has to put it back. Exponents
  // count as numbers too: "2v^2" gives {2, 2}, and "12\sin(4t)-50x" gives {12, 4, 50}.
  std::vector<double> out;
  static const std::regex number("[0-9]+(\\.[0-9]+)?");
  for (auto it = std::sregex_iterator(s.begin(), s.end(), number); it != std::sregex_iterator();
       ++it) {
    out.push_back(std::stod(it->str()));
  }
  return out;
}

// Reads after the first occurrence of key and keeps the sign, so "x_0=-4" gives -4. std::stod
// skips leading whitespace, which lets it read a value set on the next line, as in "$t=" followed
// by "14$". A missing key gives NaN, while a key with no number after it throws.
double NumberAfter(const std::string& s, const std::string& key) {
  const std::size_t at = s.find(key);
  return at == std::string::npos ? std::nan("") : std::stod(s.substr(at + key.size()));
}

// One row of the table: the force, the mass, the initial data and the question.
struct Row {
  std::string force;
  double m = 0, x0 = 0, v0 = 0;
  std::string asked;  // "t", "v" or "x": the given quantity of the question
  double given = 0;
};

// Cuts the table at each "\bf ", which opens a row with its number, and then cuts the row at the
// ampersands. Cell 1 is the force, 2 the mass, 3 the initial data and 4 the question, so a row
// must have five cells.
std::vector<Row> ReadTable(const std::string& main) {
  std::vector<Row> rows;
  std::size_t at = main.find("\\bf ");
  while (at != std::string::npos) {
    const std::size_t next = main.find("\\bf ", at + 1);
    const std::string text = main.substr(at, next == std::string::npos ? next : next - at);
    std::vector<std::string> cells;
    std::size_t from = 0;
    for (std::size_t amp = text.find('&'); amp != std::string::npos; amp = text.find('&', from)) {
      cells.push_back(text.substr(from, amp - from));
      from = amp + 1;
    }
    cells.push_back(text.substr(from));
    Row r;
    r.force = cells[1];
    r.m = NumbersOf(cells[2]).at(0);
    // Only some rows state x_0; the others start from x = 0, as in "$x=0, v_0=9 $".
    r.x0 = text.find("x_0=") != std::string::npos ? NumberAfter(text, "x_0=") : 0;
    r.v0 = NumberAfter(text, "v_0=");
    const std::string& q = cells[4];
    if (q.find("значения ") != std::string::npos) {
      r.asked = "v", r.given = NumberAfter(q, "значения $");
    } else if (q.find("При $t=") != std::string::npos) {
      r.asked = "t", r.given = NumberAfter(q, "При $t=");
    } else if (q.find("При $v=") != std::string::npos) {
      r.asked = "v", r.given = NumberAfter(q, "При $v=");
    } else {
      r.asked = "x", r.given = NumberAfter(q, "При $x=");
    }
    rows.push_back(r);
    at = next;
  }
  return rows;
}

using Force = std::function<double(double t, double x, double v)>;

// The force of sub-problem 4 (P4) or 5 (P5) from its written coefficients.
Force SpeedForce(int problem, int law, const std::vector<double>& n) {
  if (problem == 4) {
    switch (law) {
      case 1:
        return [=](double, double, double v) { return n[0] * std::pow(v, n[1]); };
      case 2:
        return [=](double, double, double v) { return n[0] * std::exp(v / n[1]); };
      case 3:
        return [=](double, double, double v) { return n[0] / (n[1] + std::pow(v, n[2])); };
      case 4:
        return [=](double, double, double v) { return n[0] * std::exp(-v / n[1]); };
      case 5:
        return [=](double, double, double v) { return n[0] * v * (v + n[1]); };
      default:
        return [=](double, double, double v) { return (n[0] + v) / (n[1] * v * v); };
    }
  }
  switch (law) {
    case 1:
      return [=](double, double, double v) { return n[0] * std::pow(v, n[1]); };
    case 2:
      return [=](double, double, double v) { return n[0] * v * (n[1] + v); };
    case 3:
      return [=](double, double, double v) { return n[0] * v / (n[1] + v); };
    case 4:
      return [=](double, double, double v) { return n[0] * v / std::sin(v / n[1]); };
    case 5:
      return [=](double, double, double v) { return n[0] * v * std::exp(-v / n[1]); };
    case 6:
      return [=](double, double, double v) { return n[0] + n[1] * v * v; };
    case 7:
      return [=](double, double, double v) { return n[0] * v * v * (v + n[2]); };
    case 8:
      return [=](double, double, double v) { return n[0] * std::sqrt(v * v + n[2]); };
    case 9:
      return [=](double, double, double v) { return v * v - n[1] * v + n[2]; };
    default:
      // The minus restores the sign that NumbersOf drops: {12, 4, 50} stands for 12 sin(4t) - 50x.
      // This is the one law here that depends on time and place instead of speed.
      return [=](double t, double x, double) { return n[0] * std::sin(n[1] * t) - n[2] * x; };
  }
}

// Steps that change the speed by a small part of itself.
auto SpeedSteps(const Force& f, double m) {
  // The step is a thousandth of the speed divided by the acceleration. For F = 2v^2, m = 9 and v =
  // 0.3 the acceleration is 0.02, so the step is 0.015 s and the speed changes by about 0.0003.
  // The floor of 0.1 keeps steps from shrinking to nothing near zero speed, and 1e-12 prevents
  // division by zero.
  return [=](double t, Motion s) {
    const double a = std::fabs(f(t, s.x, s.v)) / m;
    return 1e-3 * std::max(std::fabs(s.v), 0.1) / std::max(a, 1e-12);
  };
}

double Speed(Motion s) { return s.v; }
double Place(Motion s) { return s.x; }

// Each sub-problem integrated by Runge-Kutta from the numbers of its row:
// the given time, speed or coordinate reached numerically, the answer read there.
TEST_F(EquationOfMotionTest, AnswersAgreeWithNumericIntegration) {
  DynamicsHead(3);
  int n = 0;
  for (int p1 = 1; p1 <= 2; ++p1) {
    for (int p4 = 1; p4 <= 6; ++p4) {
      for (int p5 = 1; p5 <= 10; ++p5) {
        for (int p6 = 1; p6 <= 5; ++p6) {
          // The loops give 600 variants, and n spreads P2 and P3 over them. As 7 and 20 have no
          // common factor, P3 also takes each value from 1 to 20, in the order 1, 8, 15, 2 and so
          // on.
          const VariantParams p{p1, 1 + n % 20, 1 + (7 * n) % 20, p4, p5, p6, 1};
          ++n;
          SCOPED_TRACE(::testing::Message()
                       << p1 << " " << p.p2 << " " << p.p3 << " " << p4 << " " << p5 << " " << p6);
          // The channels are reopened before DynamicsVariant, which marks their ends on entry;
          // doing it after the marks were taken would leave those offsets pointing into other
          // text.
          TexFile.Discard(), AnswersFile.Discard();
          TexFile.OpenMemory(), AnswersFile.OpenMemory();
          const DynWritten w = DynamicsVariant(3, p);
          const std::vector<double> answer = AnswerCells(w.ans);
          const std::vector<Row> rows = ReadTable(w.main);
          // Both sizes are asserted because the checks below index rows and answers 0 to 4
          // directly.
          ASSERT_EQ(rows.size(), 5u);
          ASSERT_EQ(answer.size(), 5u);
          auto near = [](double got, double want) {
            // The absolute part covers rounding to three decimals, at most 5e-4, with a little to
            // spare; the relative part allows for integration error in large answers. For 220 the
            // tolerance is about 0.00104. A NaN answer fails.
            EXPECT_NEAR(got, want, 6e-4 + 2e-6 * std::fabs(want));
          };

          // 1: constant force.
          const Row& r1 = rows[0];
          const double f1 = NumbersOf(r1.force).at(0);
          const Force constant = [=](double, double, double) { return f1; };
          const Motion s1{r1.x0, r1.v0};
          if (r1.asked == "t") {
            near(answer[0], RunToTime(constant, r1.m, s1, r1.given).x);
          } else {
            // Runge-Kutta is exact for a constant force apart from rounding, so the step of 1e-3
            // only sets how finely the crossing is bracketed before bisection.
            const Arrival a = RunUntil(
                constant, r1.m, s1, Speed, r1.given, [](double, Motion) { return 1e-3; }, 100);
            near(answer[0], a.state.x);
          }

          // 2: force of time.
          const Row& r2 = rows[1];
          // The law is recognised from the printed force, not taken from P2, so the integration
          // follows what the statement says. Zero means that no law matched, and the assertion
          // stops before it is used as a law number.
          const int law2 = TimeLawOfText(r2.force, 't');
          ASSERT_NE(law2, 0) << r2.force;
          const Force f2 = [=](double t, double, double) { return TimeLawValue(law2, t); };
          near(answer[1], RunToTime(f2, r2.m, {0, r2.v0}, r2.given).v);

          // 3: force of coordinate, up to the given coordinate.
          const Row& r3 = rows[2];
          const int law3 = TimeLawOfText(r3.force, 'x');
          ASSERT_NE(law3, 0) << r3.force;
          const Force f3 = [=](double, double x, double) { return TimeLawValue(law3, x); };
          const Arrival a3 = RunUntil(
              f3, r3.m, {0, r3.v0}, Place, r3.given, [](double, Motion) { return 1e-3; }, 10);
          near(answer[2], a3.state.v);

          // 4: force of speed, the time to the given speed.
          const Row& r4 = rows[3];
          const Force f4 = SpeedForce(4, p4, NumbersOf(r4.force));
          const Arrival a4 =
              RunUntil(f4, r4.m, {0, r4.v0}, Speed, r4.given, SpeedSteps(f4, r4.m), 1e7);
          // RunUntil returns time -1 when the speed is not reached within the limit, so a positive
          // time shows that there is an arrival to compare.
          ASSERT_GT(a4.time, 0);
          near(answer[3], a4.time);

          // 5: force of speed, the coordinate at the given speed; or the
          // harmonic law, the coordinate at the given time.
          const Row& r5 = rows[4];
          const Force f5 = SpeedForce(5, p5, NumbersOf(r5.force));
          // The question's wording decides how the run ends: a given time is integrated to
          // directly, while a given speed has to be searched for. Both runs start at x = 0.
          if (r5.asked == "t") {
            near(answer[4], RunToTime(f5, r5.m, {0, r5.v0}, r5.given).x);
          } else {
            const Arrival a5 =
                RunUntil(f5, r5.m, {0, r5.v0}, Speed, r5.given, SpeedSteps(f5, r5.m), 1e7);
            ASSERT_GT(a5.time, 0);
            near(answer[4], a5.state.x);
          }
        }
      }
    }
  }
}

TEST_F(EquationOfMotionTest, EveryLevelMakesSoundSets) { ExpectEverySetSound(7, {3}); }

}  // namespace
