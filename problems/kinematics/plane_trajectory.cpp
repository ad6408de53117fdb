// Cartesian coordinates, plane trajectory ("Кинематика" tab, problem 1).
#include "problems/kinematics/plane_trajectory.h"

#include <iterator>
#include <string>

#include "problems/kinematics/plane_laws.h"
#include "problems/kinematics/point_motion.h"
#include "shell/numeric.h"
#include "shell/state.h"
#include "shell/tables.h"
#include "shell/texout/answers.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

namespace {

// A function of t as printed, the factor its leg is scaled by, and its class:
// |c f'(0)| and |c f''(0)| are (1, 1) for class 1, (1, 0) for 2, (0, 1) for 0.
struct StartFunction {
  const char* text;
  double factor;
  int kind;
};

// The factor makes the derivatives at zero 1 or 0 in size. For √(t+1)·cos(t/2) they are 1/2 and
// −1/2, so factor 2 gives class 1; for t·ln(1+t) they are 0 and 2, so 0.5 gives class 0. A new row
// needs both derivatives worked out this way.
constexpr StartFunction kStartTable[] = {
    {"te^{t/2}", 1, 1},
    {"t\\cos (t)", 1, 2},
    {"t\\ch(t)", 1, 2},
    {"\\sqrt{t+1}\\cos(t/2)", 2, 1},
    {"t/(t^2+1)\\cos(t)", 1, 2},
    {"\\cos(t)/(t^2-1)", 1, 0},
    {"\\sin(t)/(t^2-1)", 1, 2},
    {"\\sin(t)\\sqrt{t+1}", 1, 1},
    {"\\sh(t)\\sqrt{t+1}", 1, 1},
    {"t(1+t/2)", 1, 1},
    {"\\ln(1+t)", 1, 1},
    {"t\\ln(1+t)", 0.5, 0},
    {"t/\\cos(t)", 1, 2},
    {"\\tg t    ", 1, 2},
    {"\\tg(2t)  ", 0.5, 2},
};

// Indexed by the parameter, 1..15; any other index is a RunError.
const CheckedArray<StartFunction, 1, 15> kStartFunctions = [] {
  static_assert(std::size(kStartTable) == 15);
  CheckedArray<StartFunction, 1, 15> table;
  for (long k = 1; k <= 15; ++k) table[k] = kStartTable[k - 1];
  return table;
}();

// Signs can be dropped here and in StartAccelFactor: ln(1+t) has f''(0) = −1, but the result only
// enters Hypot, where it is squared.
double StartSpeedFactor(int f) { return kStartFunctions[f].kind == 0 ? 0 : 1; }
double StartAccelFactor(int f) { return kStartFunctions[f].kind == 2 ? 0 : 1; }

int PrintedVariantNo() { return FirstVariantNo + VariantIndex - 1; }

}  // namespace

void Kinematics01Head() {
  OpenAnswerTable(4);
  TexWriteLnAns(R"(\No\ru &$ v$& $a$ \\\hline )");
  VariantBoxWidth = 190;
  TexWriteLn(" Точка движется по закону $x = x(t), y=y(t)$. Для момента времени $t=0$");
  // The "c" of "секундах" is Latin, as the statement has always printed it.
  TexWriteLn(
      "найти скорость и ускорение точки. Координаты $x$ и $y$ даны в метрах,  время $t$ --- в "
      "секундах.");
  CiteTextbookA(131);
}

void Kinematics01Variant() {
  const int r = VariantParam1 <= 12 ? 1 : 2;
  // With the same function in both coordinates the path would be a straight line. 4 and 4 become 4
  // and 5, 15 and 15 become 15 and 1. The shared parameter itself is changed.
  if (VariantParam7 == VariantParam6) {
    ++VariantParam7;
    if (VariantParam7 == 16) VariantParam7 = 1;
  }
  const int fx = VariantParam6, fy = VariantParam7, leg = VariantParam2;
  // 3 − r is the other of rows 1 and 2, so a first parameter above 12 swaps the legs of x and y.
  const int lx = PythagoreanRows[r][leg], ly = PythagoreanRows[3 - r][leg];
  const double kx = kStartFunctions[fx].factor * lx;
  const double ky = kStartFunctions[fy].factor * ly;
  // Uses the legs, not kx and ky, because the factor has cancelled the derivative. For legs 3 and
  // 4, two functions of class 1 give v = a = 5; class 2 in x with class 0 in y gives v = 3 and a =
  // 4.
  const double v = Hypot(StartSpeedFactor(fx) * lx, StartSpeedFactor(fy) * ly);
  const double a = Hypot(StartAccelFactor(fx) * lx, StartAccelFactor(fy) * ly);

  TexTextNumLn("$$x=", kStartFunctions[fx].text, kx);
  TexTextNumLn(",\\ \\  y=", std::string(kStartFunctions[fy].text) + ".$$", ky);
  TexWriteAns(Str(PrintedVariantNo(), 2) + "&" + Str(v, 8, 1) + "&" + Str(a, 8, 1));
}

void Kinematics01AltHead() {
  TexWrite("\\small\\tabcolsep=4pt");
  OpenAnswerTable(10);
  TexWriteLnAns(
      R"( &\ \ $ v_x\ \  $ &\ \ $ v_y\ \  $ &\ \ $ v\ \  $ &\rule[-4pt]{0pt}{10pt})");
  TexWriteLnAns(
      R"(\ \ $  \wa_x \ \ $ &\ \ $ \wa_y\ \  $ &\ \ $ \wa\ \  $ &\ \ $ \wa_\tau\ \  $ & )");
  TexWriteLnAns(R"(\ \ $ \wa_n\ \  $ &\ \ $ R\ \ \ $\\\hline)" + std::string(38, ' '));
  TexWriteLnAns(
      R"(\No\ru &\multicolumn{3}{|c|}{см/с}&\multicolumn{5}{|c|}{см/с$^2$}&см \\\hline)");
  VariantBoxWidth = 120;
  TexWriteLn(" Точка движется по закону $x = x(t), y=y(t)$. Для момента времени $t=t_1$");
  TexWriteLn(
      "найти скорость (в см/с), ускорение точки (в см/с$^2$) и радиус кривизны траектории (в см)");
  TexWriteLn("($x$ и $y$ даны в сантиметрах,  $t_1$ --- в секундах).");
  CiteTextbookA(131);
}

void Kinematics01AltVariant() {
  TexWrite(" $x = ");
  // Called between the opening and the closing dollar sign, so the law it prints stands inside the
  // formula. TimeText is read only after it.
  MakePlaneLaw();
  TexWriteLn(",$ \\\\[3pt] $t_1=" + TimeText.str() + ".$");
  // The law is plane, and values left in these shared variables must not enter the speed and
  // acceleration.
  MotionVz = 0;
  MotionAz = 0;
  ComputePointMotion();
  const std::string radius = MotionRadius > 0 ? Str(MotionRadius, 7, 2) : " \\infty";
  TrajectoryText = "$";

  std::string row = " $" + Str(PrintedVariantNo(), 2);
  // The order is that of the columns in Kinematics01AltHead. Each "$&$" ends the formula of one
  // cell and opens the next.
  for (double value : {MotionVx, MotionVy, MotionSpeed, MotionAx, MotionAy, MotionAccel,
                       MotionATau, MotionANorm}) {
    row += "$&$" + Str(value, 9, 2);
  }
  const std::string& trail = TrajectoryText;
  // The count is unsigned, so the trail may not exceed 31 characters; the single "$" set above
  // gets 30 spaces before it.
  row += "$&$" + radius + std::string(31 - trail.size(), ' ') + trail;
  TexWriteAns(row);
}
