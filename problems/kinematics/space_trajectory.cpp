// Cartesian coordinates, space trajectory ("Кинематика" tab, problem 2).
#include "problems/kinematics/space_trajectory.h"

#include <cmath>
#include <string>

#include "problems/kinematics/point_motion.h"
#include "problems/kinematics/time_laws.h"
#include "shell/bounded.h"
#include "shell/numeric.h"
#include "shell/state.h"
#include "shell/tables.h"
#include "shell/texout/answers.h"
#include "shell/texout/fractions.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

namespace {

std::string S(int n) { return std::to_string(n); }

int PrintedVariantNo() { return FirstVariantNo + VariantIndex - 1; }

// A function of t as printed and the factor its quadruple entry is scaled
// by, so that |c f'(0)| and |c f''(0)| are those of its table.
struct StartFunction {
  const char* text;
  double factor;
};

// |c f'(0)| = |c f''(0)| = 1.
const CheckedArray<StartFunction, 1, 12> ZeroLawTable1 = CheckedTable<StartFunction, 1, 12>({
    {"te^{t/2}", 1},
    {R"(\sqrt{t+1}\,\cos(t/2))", 2},
    {R"(\sqrt{t+1}\,\sin(t))", 1},
    {R"(\sqrt{t+1}\,\sh(t))", 1},
    {"t(1+t/2)", 1},
    {R"(\ln(1+t))", 1},
    {R"(e^{t/2}\sh(t))", 1},
    {"e^t/(t^2+1)", 1},
    {R"(\ln(t+1)/(t^2+1))", 1},
    {R"(\ln(t+1)/(1-t))", 1},
    {R"(\sin(t)/(1+t/2))", 1},
    {R"((\cos(t)-t/2)t)", 1},
});

// |c f'(0)| = 1, f''(0) = 0.
const CheckedArray<StartFunction, 1, 12> ZeroLawTable2 = CheckedTable<StartFunction, 1, 12>({
    {R"(t\cos (t))", 1},
    {R"(t\ch(t))", 1},
    {R"(t\cos(t)/(t^2+1))", 1},
    {R"(\sin(t)/(t^2-1))", 1},
    {R"(t/\cos(t))", 1},
    {R"(\tg(t))", 1},
    {R"(\tg(2t))", 0.5},
    {"(1-t)^t/(t+1)", 1},
    {R"(\sin(2t))", 0.5},
    {"t(e^t-t)", 1},
    {R"(t\cos(2t))", 1},
    {"t", 1},
});

// f'(0) = 0, |c f''(0)| = 1; the factors are SpaceLawFactor's.
const CheckedArray<const char*, 1, 12> ZeroLawTable3 = CheckedTable<const char*, 1, 12>(
    {R"(\cos(t)/(t^2-1))", R"(t\ln(1+t))", R"(\sqrt{t+1}/(1+t/2))", "e^{(t^2)}", "e^t/(t+1)",
     R"(t^2\cos(t))", R"(\cos(2t))", R"(\ch(2t))", R"(t(\tg(2t)-t))", R"(\ln(t^2+1))",
     R"(\sin(t^2))", R"(\cos(t))"});

// The function of one coordinate at level 1 and its unit derivatives at 0.
struct StartLaw {
  StartFunction f;
  double speed, accel;  // |c f'(0)| and |c f''(0)|: 0 or 1
};

StartLaw PickStartLaw(int table, int k) {
  switch (table) {
    case 1:
      return {ZeroLawTable1[k], 1, 1};
    case 2:
      return {ZeroLawTable2[k], 1, 0};
    default:
      return {{ZeroLawTable3[k], SpaceLawFactor(k)}, 0, 1};
  }
}

// Repairs an index that collides: one up, and past 12 to the given value.
void StepUp(byte& p, int wrapTo) {
  ++p;
  if (p > 12) p = static_cast<byte>(wrapTo);
}

// Writes space law k and returns it at t1 = MotionTime.
TimeLaw MakeSpaceLaw(int k) {
  const TimeLaw law = EvaluateTimeLaw(k, VariantParam4, VariantParam5, MotionTime);
  const int a = law.a, b = law.b, w = law.w;
  LawA = a, LawB = b, LawOmega = w;
  BoundedString<25> coef;
  switch (k) {
    case 1:
      FracCoefText(a, 2 * w, coef);
      TexWrite(coef + R"(\sin )" + S(2 * w) + "t+" + S(b) + "t");
      break;
    case 2:
      TexWrite(R"(\frc{)" + S(a) + "}{ " + (w == 1 ? " " : S(w)) + "t+" + S(b) + "}");
      break;
    case 3:
      ReduceFraction(w, 10);
      TexWrite(S(a) + "(t+1)^{" + FracNumText + "/" + FracDenText + "}");
      break;
    case 4:
      TexWrite(S(a) + "e^{t/" + S(w) + "}");
      break;
    case 5: {  // the only law that ends its line
      const std::string rest = R"(\ln{()" + S(w) + "t+2)}";
      if (a == 1) {
        TexWriteLn(" " + rest);
      } else {
        TexTextNumLn("", rest, a);
      }
      break;
    }
    case 6:
      TexWrite((a == 1 ? " " : S(a)) + "t^2+" + S(b) + "t+" + S(w));
      break;
    case 7:
      FracCoefText(a, 2 * w, coef);
      TexWrite(coef + R"(\sin^2 )" + S(2 * w) + "t-" + S(b) + "t");
      break;
    case 8:
      FracCoefText(a, 2 * w, coef);
      TexWrite(S(b) + "t+" + coef + R"(\cos^2 )" + S(2 * w) + "t");
      break;
    case 9:
      TexWrite(S(a) + R"(\sqrt{)" + S(w) + "t+" + S(b) + "}");
      break;
    case 10:
      TexWrite(S(b) + R"(\mbox{tg}(t/)" + S(a) + ")");
      break;
    case 11:
      TexWrite(S(b) + R"(\mbox{arcsin}(t/)" + S(a) + ")");
      break;
    default:
      TexWrite(S(b) + "e^{(t^2)}");
      break;
  }
  return law;
}

// The three laws of a variant; the y and z indexes are moved off the x law
// first (stored back into the parameters).
void WriteSpaceLaws() {
  TexWrite(R"(\vskip6mm $x = )");
  const TimeLaw x = MakeSpaceLaw(VariantParam1);
  MotionVx = x.d1, MotionAx = x.d2;
  TexWrite(R"($,\\[4pt]$   y = )");
  if (VariantParam2 == VariantParam1) StepUp(VariantParam2, 1);
  const TimeLaw y = MakeSpaceLaw(VariantParam2);
  MotionVy = y.d1, MotionAy = y.d2;
  TexWrite(R"($,\\[4pt]$   z = )");
  if (VariantParam3 == VariantParam1) StepUp(VariantParam3, 1);
  if (VariantParam3 == VariantParam2) {
    --VariantParam3;
    if (VariantParam3 < 1) VariantParam3 = 11;
  }
  const TimeLaw z = MakeSpaceLaw(VariantParam3);
  MotionVz = z.d1, MotionAz = z.d2;
}

}  // namespace

double SpaceLawFactor(int k) {
  static constexpr double kFactors[12] = {1, 0.5, 4, 0.5, 1, 0.5, 0.25, 0.25, 0.5, 0.5, 0.5, 1};
  return k >= 1 && k <= 12 ? kFactors[k - 1] : 1;
}

void Kinematics02Head() {
  OpenAnswerTable(4);
  TexWriteLnAns(R"(\No\ru &$ v$& $a$ \\\hline )");
  VariantBoxWidth = 190;
  TexWriteLn(
      R"( Точка движется по закону $x = x(t),\ y=y(t),\ z=z(t)$. Для момента времени $t=0$)");
  // The "c" of "секундах" is Latin, as the statement has always printed it.
  TexWriteLn(
      "найти скорость и ускорение точки. Координаты $x$, $y$ и  $z$ даны в метрах,  время $t$ "
      "--- в секундах.");
  CiteTextbookA(137);
}

void Kinematics02Variant() {
  const int r1 = VariantParam5 <= 5 ? 1 : 2, r2 = 3 - r1;
  if (VariantParam1 == VariantParam2) StepUp(VariantParam1, 1);
  if (VariantParam3 == VariantParam2) StepUp(VariantParam3, 2);
  if (VariantParam1 == VariantParam3) StepUp(VariantParam3, 3);
  const int kind = VariantParam4, column = VariantParam6;
  const int yzTable = kind == 1 ? 1 : kind == 2 ? 2 : 3;
  const StartLaw lx = PickStartLaw(1, VariantParam1);
  const StartLaw ly = PickStartLaw(yzTable, VariantParam2);
  const StartLaw lz = PickStartLaw(yzTable, VariantParam3);
  const int qx = PythagoreanQuadruples[r1][column], qy = PythagoreanQuadruples[r2][column];
  const int qz = PythagoreanQuadruples[3][column];
  const double v = Hypot3(lx.speed * qx, ly.speed * qy, lz.speed * qz);
  const double a = Hypot3(lx.accel * qx, ly.accel * qy, lz.accel * qz);

  WriteCoefTerm("$x=", std::string(lx.f.text) + R"($,\\[4pt])", lx.f.factor * qx);
  WriteCoefTerm("$y=", std::string(ly.f.text) + R"($,\\[4pt])", ly.f.factor * qy);
  WriteCoefTerm("$z=", std::string(lz.f.text) + "$. ", lz.f.factor * qz);
  // The kind picks the y and z laws' table; it is a generation detail, not a
  // datum for the student, so only the line end stays.
  TexWriteLn("");
  TexWriteAns(Str(PrintedVariantNo(), 2) + "&" + Str(v, 8, 0) + "&" + Str(a, 8, 0));
}

void Kinematics02AltHead() {
  VariantBoxWidth = 165;
  TexWriteLn(
      " Точка движется по закону $x = x(t), y=y(t),$ $z=z(t)$. Определить  скорость,  ускорение  "
      "точки  и  радиус  кривизны  траектории при $t=t_1$ ($x, y$ и $z$ даны в сантиметрах, $t$ "
      "и $t_1$ --- в секундах).");
  TexWriteLnAns(R"(\small\tabcolsep=2pt)");
  OpenAnswerTable(12);
  TexWriteLnAns(R"(\No\ru &\mc{$ v_x$}&\mc{$v_y$}&\mc{$ v_z$}&\mc{$ v$}&\mc{$\wa_x$}&\mc{$\wa_y$}&)"
                R"(\mc{$ \wa_z$}&\mc{$ \wa$}&\mc{$ \wa_\tau$}&\mc{$ \wa_n$}&\mc{$ R$}\\\hline )");
  CiteTextbookA(137);
}

void Kinematics02AltVariant() {
  if (VariantParam1 == VariantParam2 && VariantParam2 == VariantParam3) {
    ++VariantParam3;
    --VariantParam2;
    if (VariantParam3 > 12) VariantParam3 = 1;
    if (VariantParam2 < 1) VariantParam2 = 12;
  }
  const double t1 = 0.1 * VariantParam5;
  MotionTime = t1;
  WriteSpaceLaws();
  TexTextNumLn(R"(,\ t_1=)", R"(.$\vskip6mm )", t1);
  ComputePointMotion();

  // A zero normal part (the mark -1) is an infinite radius; no law and
  // instant of the range comes near it, but it must never print as -1. The
  // cell is outside math here, so the symbol brings its own.
  const std::string radius = MotionRadius > 0 ? Str(MotionRadius, 8, 3) : R"( $\infty$)";
  std::string row = Str(PrintedVariantNo(), 2) + "&$";
  const double values[10] = {MotionVx, MotionVy, MotionVz,    MotionSpeed, MotionAx,
                             MotionAy, MotionAz, MotionAccel, MotionATau,  MotionANorm};
  const int widths[10] = {8, 8, 8, 8, 8, 9, 8, 9, 9, 9};
  for (int i = 0; i < 10; ++i) row += (i ? "$&$" : "") + Str(values[i], widths[i], 2);
  row += "$&" + radius;
  TexWriteAns(row);
}
