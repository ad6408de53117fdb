// Spherical motion by Euler angles ("Кинематика" tab, problem 15).
#include "problems/kinematics/spherical_motion.h"

#include <cmath>
#include <numbers>
#include <string>

#include "problems/kinematics/point_motion.h"
#include "problems/kinematics/time_laws.h"
#include "shell/bounded.h"
#include "shell/numeric.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/fractions.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

namespace {

std::string S(int n) { return std::to_string(n); }

int PrintedVariantNo() { return FirstVariantNo + VariantIndex - 1; }

// Rates (a, b, c) of theta, phi and psi.
struct Rates {
  int a, b, c;
};

// Each row is chosen so that the omega^2 formula of its table is a perfect square, because the
// answer is printed with no decimals. For {1, 3, 6} here it gives 1 + 9 + 36 + 18 = 64, so omega =
// 8. A new row must pass the same test with its own table's cosine.
constexpr Rates kRatesA[20] = {{1, 3, 6},   {1, 4, 4},   {1, 10, 13}, {1, 15, 15}, {2, 3, 9},
                               {2, 6, 12},  {2, 8, 8},   {3, 3, 14},  {3, 4, 8},   {3, 5, 6},
                               {3, 10, 15}, {3, 12, 12}, {4, 8, 11},  {5, 6, 9},   {6, 10, 12},
                               {6, 13, 15}, {9, 9, 14},  {1, 5, 17},  {3, 9, 18},  {4, 6, 18}};
constexpr Rates kRatesB[9] = {{1, 3, 15}, {1, 5, 5},  {2, 10, 10}, {3, 5, 9}, {3, 15, 15},
                              {4, 4, 5},  {4, 9, 15}, {4, 10, 13}, {5, 5, 17}};
constexpr Rates kRatesC[9] = {{1, 10, 10}, {2, 2, 5},  {3, 10, 14}, {4, 4, 10}, {4, 5, 8},
                              {6, 6, 15},  {6, 9, 10}, {8, 10, 16}, {9, 10, 10}};

// theta(0) = pi/3: omega^2 = a^2 + b^2 + c^2 + b c.
const CheckedArray<Rates, 1, 20> EulerRatesTableA = CheckedTable<Rates, 1, 20>(kRatesA);
// cos theta(0) = 3/5: omega^2 = a^2 + b^2 + c^2 + 1.2 b c.
const CheckedArray<Rates, 1, 9> EulerRatesTableB = CheckedTable<Rates, 1, 9>(kRatesB);
// cos theta(0) = 4/5: omega^2 = a^2 + b^2 + c^2 + 1.6 b c.
const CheckedArray<Rates, 1, 9> EulerRatesTableC = CheckedTable<Rates, 1, 9>(kRatesC);

// None of these tails changes psi' at t = 0: the constants vanish on differentiation and t^2 has
// derivative 2t = 0. The answer therefore depends on the rates alone.
const CheckedArray<const char*, 1, 9> PsiPhaseTexts =
    CheckedTable<const char*, 1, 9>({R"(-\pi/6)", R"(+\pi/6)", R"(-\pi/4)", R"(+\pi/4)",
                                     R"(-\pi/3)", R"(+\pi/3)", R"(-\pi/2)", R"(+\pi/2)", "+t^2"});

const CheckedArray<int, 1, 4> PiFractionDivisors = CheckedTable<int, 1, 4>({2, 3, 4, 6});

struct Vec3 {
  double x = 0, y = 0, z = 0;
};

double EulerVecLength(const Vec3& v) { return Hypot3(v.x, v.y, v.z); }

// Component i (1..3) of a x b.
double EulerCrossComponent(const Vec3& a, const Vec3& b, int i) {
  // Any i other than 1 or 2 yields the z component.
  switch (i) {
    case 1:
      return a.y * b.z - a.z * b.y;
    case 2:
      return a.z * b.x - a.x * b.z;
    default:
      return a.x * b.y - a.y * b.x;
  }
}

Vec3 Cross(const Vec3& a, const Vec3& b) {
  return {EulerCrossComponent(a, b, 1), EulerCrossComponent(a, b, 2), EulerCrossComponent(a, b, 3)};
}

Vec3 Add(const Vec3& a, const Vec3& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }

// An angle and its first two time derivatives at t1.
struct AngleLaw {
  double value = 0, d1 = 0, d2 = 0;
};

// Writes Euler-angle law k (1..10) and returns it at t1 = MotionTime. Law 10
// is the constant pi/D; it first moves P5 above 4 to 1.
AngleLaw MakeEulerAngleLaw(int k) {
  // The change to P5 stays in the shared parameter, so laws written after this one are evaluated
  // with the new value, while those written before it used the old one. The table has four
  // entries, hence the limit of 4.
  if (k == 10) {
    if (VariantParam5 > 4) VariantParam5 = 1;
    const int d = PiFractionDivisors[VariantParam5];
    TexWriteLn(R"(\pi/)" + FmtReal(d) + " ");
    return {std::numbers::pi / d, 0, 0};
  }
  // The printed integers and the derivatives come from the same TimeLaw, so the statement and the
  // answer agree. MotionTime must already hold t1 here.
  const TimeLaw law = EvaluateTimeLaw(k, VariantParam4, VariantParam5, MotionTime);
  const int a = law.a, b = law.b, c = law.w;
  LawA = a, LawB = b, LawC = c;
  // A coefficient of 1 is left blank, so law 6 starts with "t^2" and not "1t^2".
  const std::string aOrBlank = a == 1 ? " " : S(a);
  BoundedString<25> coef;
  switch (k) {
    case 1:
      FracCoefText(a, 2 * c, coef);
      TexWriteLn("(" + coef + R"()\sin )" + FmtReal(2 * c) + "t+" + FmtReal(b) + "t");
      break;
    case 2:
      TexWriteLn(" " + FmtReal(a) + "/(" + (c == 1 ? " " : S(c)) + "t+" + FmtReal(b) + ")");
      break;
    case 3:
      // The reduced exponent c/10 comes back through the shared FracNumText and FracDenText, so
      // they must be read before another reduction overwrites them.
      ReduceFraction(c, 10);
      TexWrite(S(a) + "(t+1)^{" + FracNumText + "/" + FracDenText + "}");
      break;
    case 4:
      TexWrite(S(a) + "e^{t/" + S(c) + "}");
      break;
    case 5:
      TexWriteLn(aOrBlank + R"(\ln{()" + FmtReal(c) + "t+2)}");
      break;
    case 6:
      TexWrite(aOrBlank + "t^2+" + S(b) + "t+" + S(c));
      break;
    case 7:
      FracCoefText(a, 2 * c, coef);
      TexWriteLn("(" + coef + R"()\sin^2 )" + FmtReal(2 * c) + "t-" + FmtReal(b) + "t");
      break;
    case 8:
      // A = 2C makes the coefficient 1, which prints as nothing: no empty "( )".
      FracCoefText(a, 2 * c, coef);
      TexWrite(S(b) + "t+" + (coef == " " ? std::string() : "(" + coef + ")") + R"(\cos^2 )" +
               S(2 * c) + "t");
      break;
    // Any k outside 1..8 and 10 would be printed as law 9, so callers must keep k within 1..10.
    default:  // 9
      TexWrite(S(a) + R"(\sqrt{)" + S(c) + "t+" + S(b) + "}");
      break;
  }
  return {law.f, law.d1, law.d2};
}

// The three Euler angles of the variant, in the order psi, theta, phi.
struct EulerAngles {
  AngleLaw psi, theta, phi;
};

// The laws go straight to the statement as they are evaluated, so the calls must keep the printed
// order psi, theta, phi. That order also decides which angles see a P5 changed by law 10.
EulerAngles WriteEulerAngleLaws() {
  EulerAngles e;
  TexWrite(R"( $\psi = )");
  e.psi = MakeEulerAngleLaw(VariantParam1);
  TexWrite(R"(,\   \theta = )");
  e.theta = MakeEulerAngleLaw(VariantParam2);
  TexWrite(R"(, $\par $  \varphi = )");
  e.phi = MakeEulerAngleLaw(VariantParam3);
  TexWriteLn(R"(, \ )");
  return e;
}

// Angular velocity and acceleration in the moving axes, the point's
// velocity and acceleration; both answer rows.
void SolveEulerKinematics(const EulerAngles& e, const Vec3& r) {
  const double sf = std::sin(e.phi.value), cf = std::cos(e.phi.value);
  const double st = std::sin(e.theta.value), ct = std::cos(e.theta.value);
  const double dpsi = e.psi.d1, dth = e.theta.d1, dphi = e.phi.d1;
  const double ddpsi = e.psi.d2, ddth = e.theta.d2, ddphi = e.phi.d2;
  // Projections of the three Euler rates on the moving axes: theta' lies along the line of nodes,
  // psi' along the fixed z axis and phi' along the moving z axis.
  const Vec3 omega{cf * dth + sf * st * dpsi, cf * st * dpsi - sf * dth, dphi + ct * dpsi};
  // Term-by-term time derivative of the omega components above. Differentiating in the moving axes
  // is enough, since the extra term omega x omega is zero. A change to the omega formulas must be
  // repeated here.
  const Vec3 eps{
      cf * ddth + ct * sf * dth * dpsi + cf * st * dpsi * dphi + st * sf * ddpsi - sf * dth * dphi,
      ct * cf * dth * dpsi + st * cf * ddpsi - sf * st * dpsi * dphi - sf * ddth - cf * dth * dphi,
      ddphi + ct * ddpsi - st * dth * dpsi};
  // The point is fixed in the body, so r has constant components in the moving axes and v has no
  // relative part.
  const Vec3 v = Cross(omega, r);
  // Rotational part eps x r plus the part directed to the axis, omega x (omega x r). With omega =
  // (0, 0, 2), r = (1, 0, 0) and eps = 0, v is (0, 2, 0) and a is (-4, 0, 0).
  const Vec3 a = Add(Cross(eps, r), Cross(omega, v));

  // Nine cells against the nine of the header: " & " before each value but |a|.
  std::string row = " " + Str(PrintedVariantNo(), 2);
  for (double x : {v.x, v.y, v.z, EulerVecLength(v)}) row += " & " + Str(x, 8, 3);
  for (double x : {a.x, a.y, a.z}) row += " & " + Str(x, 9, 3);
  TexWriteLnAns(row + "&" + Str(EulerVecLength(a), 8, 3));

  // The second row repeats the variant number because it goes to the separate table for omega and
  // eps.
  std::string row2 = " " + Str(PrintedVariantNo(), 2);
  for (double x : {omega.x, omega.y, omega.z, EulerVecLength(omega), eps.x, eps.y, eps.z,
                   EulerVecLength(eps)}) {
    row2 += " & " + Str(x, 8, 3);
  }
  TexWriteAns2(row2);
}

// Puts the coefficient between the two texts, in the order in which the term is read.
void W(Txt s1, double x, Txt s2) { WriteCoefTerm(s1, s2, x); }

}  // namespace

void Kinematics15Head() {
  VariantBoxWidth = 200;
  TexWriteAns(R"(\tabcolsep=2pt)");
  OpenAnswerTable(4);
  TexWriteLnAns(R"(\No\ru &\mc{$\omega$} \\\hline)");
  TexWriteLn(
      R"({\small Твердое тело совершает сферическое движение, заданное углами Эйлера. Найти )"
      R"(модуль угловой скорости тела (рад/с) при $t=0$. Углы даны в радианах.\vskip2mm}\noindent )");
  CiteTextbookA(222);
}

void Kinematics15Variant() {
  Rates r{};
  const char* phase = "";
  double cosTheta = 0;
  const char *phiText = "", *thetaText = "";
  switch (VariantParam6) {
    case 1:
      // cosTheta must match the constant in thetaText, here cos(pi/3) = 0.5, since the answer uses
      // the number and the student sees only the text.
      r = EulerRatesTableA[VariantParam7], phase = PsiPhaseTexts[VariantParam1], cosTheta = 0.5;
      phiText = R"(t-\pi/6$,\\[4pt] )", thetaText = R"(t+\pi/3$.)";
      break;
    case 2:
      r = EulerRatesTableB[VariantParam1], phase = PsiPhaseTexts[VariantParam3], cosTheta = 0.6;
      phiText = R"(t+\pi/4$,\\[4pt] )", thetaText = R"(t+\alpha$, $\cos\alpha=3/5$.)";
      break;
    default:
      r = EulerRatesTableC[VariantParam1], phase = PsiPhaseTexts[VariantParam2], cosTheta = 0.8;
      phiText = R"(t-\pi/2$,\\[4pt] )", thetaText = R"(t+\alpha$, $\cos\alpha=4/5$.)";
      break;
  }
  // |omega|^2 = psi'^2 + phi'^2 + theta'^2 + 2 psi' phi' cos(theta) at t = 0.
  const double omega = std::sqrt(r.a * r.a + r.b * r.b + r.c * r.c + 2 * cosTheta * r.b * r.c);
  W(R"($\psi=)", r.c, "t" + std::string(phase) + R"($,\\[4pt] )");
  W(R"($\varphi=)", r.b, phiText);
  W(R"($\vartheta=)", r.a, thetaText);
  TexWriteAns(Str(PrintedVariantNo(), 3) + "&" + Str(omega, 8, 0));
}

// Both answer tables are opened here because each variant later adds one row to each of them.
void Kinematics15AltHead() {
  VariantBoxWidth = 200;
  TexWriteAns(R"(\tabcolsep=2pt)");
  OpenAnswerTable(12);
  OpenAnswerTable2(12);
  TexWriteLnAns(R"(\No &\mc{$v_x$}&\mc{$v_y$}&\mc{$v_z$}&\mc{$v$}&\mc{$a_x$}&\mc{$a_y$}&\mc{$a_z$}&)"
                R"(\mc{$a$} \\\hline)");
  TexWriteLnAns2(
      R"(\No &\mc{$\omega_x$}&\mc{$\omega_y$}&\mc{$\omega_z$}&\mc{$\omega$}&\mc{$\varepsilon_x$}&)"
      R"(\mc{$\varepsilon_y$}&\mc{$\varepsilon_z$}&\mc{$\varepsilon$} \\\hline)");
  TexWriteLn(
      R"({\small Твердое тело совершает сферическое движение, заданное углами Эйлера. Найти )"
      R"(скорость и ускорение точки,  положение которой дано относительно подвижных осей )"
      R"(координат; их проекции найти на те же подвижные оси. Углы даны в радианах, координаты )"
      R"(точки --- в метрах; скорость найти в м/с, ускорение --- в м/с$^2$.\vskip2mm}\noindent )");
  CiteTextbookA(222);
}

void Kinematics15AltVariant() {
  // Neighbouring angles get different laws. P2 is settled first, as P3 is compared with its new
  // value: 4, 4, 5 becomes 4, 5, 6. Stepping past 9 wraps to 1, which keeps law 10 out of this
  // stage.
  if (VariantParam2 == VariantParam1) {
    ++VariantParam2;
    if (VariantParam2 == 10) VariantParam2 = 1;
  }
  if (VariantParam3 == VariantParam2) {
    ++VariantParam3;
    if (VariantParam3 == 10) VariantParam3 = 1;
  }
  // P4 of 1, 2 or 3 makes psi, theta or phi constant; with other values all three angles keep
  // their laws. This must follow the collision steps, which would turn a P2 or P3 stepped up to 10
  // into 1.
  if (VariantParam4 == 1) VariantParam1 = 10;
  if (VariantParam4 == 2) VariantParam2 = 10;
  if (VariantParam4 == 3) VariantParam3 = 10;
  const double t1 = VariantParam6;
  // The laws below read the instant from MotionTime, so it has to be set before they are written.
  MotionTime = t1;
  // Taken after P1 may have become 10 and before law 10 may reset P5. With P4 = 1, z is
  // Round(3.33) + 1 = 4, and with P5 = 7 the point keeps y = 7 even though the constant angle then
  // uses P5 = 1.
  const Vec3 r{double(VariantParam4), double(VariantParam5),
               static_cast<double>(Round(VariantParam1 / 3.0) + 1)};

  const EulerAngles angles = WriteEulerAngleLaws();
  TexTextNum2Ln("$  $x=", "$, $y=", "$,", r.x, r.y);
  TexTextNumLn(" $z=", R"($.\vskip3mm)", r.z);
  SolveEulerKinematics(angles, r);
  TexTextNumLn("$t=", "$~с.", t1);
}
