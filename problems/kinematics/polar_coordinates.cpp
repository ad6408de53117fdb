// Polar coordinates ("Кинематика" tab, problem 4).
#include "problems/kinematics/polar_coordinates.h"

#include <cmath>
#include <string>

#include "problems/kinematics/point_motion.h"
#include "problems/kinematics/polar_laws.h"
#include "shell/bounded.h"
#include "shell/numeric.h"
#include "shell/state.h"
#include "shell/tables.h"
#include "shell/texout/answers.h"
#include "shell/texout/fractions.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

namespace {

int PrintedVariantNo() { return FirstVariantNo + VariantIndex - 1; }

// Coefficient pairs (a, c) by P2 that make a^2 + c^2 a square.
const CheckedArray<int, 1, 4> PythagoreanPairsA = CheckedTable<int, 1, 4>({4, 9, 16, 16});
const CheckedArray<int, 1, 4> PythagoreanPairsB = CheckedTable<int, 1, 4>({3, 12, 12, 30});

// Angular factors of laws 13 and 14, by P2.
const CheckedArray<const char*, 1, 4> SqrtTextsA = CheckedTable<const char*, 1, 4>(
    {R"(\sqrt{3}\,)", R"(2\sqrt{3}\,)", R"(2\sqrt{3}\,)", R"(\sqrt{30}\,)"});
const CheckedArray<const char*, 1, 4> SqrtTextsB = CheckedTable<const char*, 1, 4>(
    {R"(\sqrt{6}\,)", R"(2\sqrt{6}\,)", R"(2\sqrt{6}\,)", R"(2\sqrt{15}\,)"});

// The shorthands of the law table: a coefficient term and a number line.
void W(Txt s1, double x, Txt s2) { WriteCoefTerm(s1, s2, x); }
void N(Txt s1, double x, Txt s2) { TexTextNumLn(s1, s2, x); }

}  // namespace

void Kinematics04Head() {
  OpenAnswerTable(4);
  TexWriteLnAns(R"(\No\ru &$ v$& $a$ \\\hline )");
  VariantBoxWidth = 190;
  TexWriteLn(
      R"( Точка движется в полярных координатах по закону $\rho =\rho(t),\ \varphi=\varphi(t)$. )"
      R"(Для момента времени $t=0$)");
  // The "c" of "секундах" is Latin, as the statement has always printed it.
  TexWriteLn(
      R"( найти скорость и ускорение точки. Координата $\rho$ дана в метрах, $\varphi$ --- в )"
      R"(радианах, время $t$ --- в секундах.)");
  CiteTextbookA(144);
}

void Kinematics04Variant() {
  const int p2 = VariantParam2, p3 = VariantParam3, p5 = VariantParam5, p7 = VariantParam7;
  double a = p3, b = VariantParam4, c = p2;
  if (p5 == 10 || p5 == 12 || p5 == 13 || p5 == 14) {
    a = PythagoreanPairsA[p2];
    c = PythagoreanPairsB[p2];
  }
  if (p5 == 11 || p5 == 15 || p5 == 16) {
    a = PythagoreanRows[p7][p3];
    b = PythagoreanRows[3 - p7][p3];
  }
  const double ra = std::sqrt(a);
  double v = 0, acc = 0;
  switch (p5) {
    case 1:
      W(R"($\rho=)", a, "t$, "), W(R"(\ $\varphi=)", b, "e^"), W("{", c, "t}$.");
      v = a, acc = 2 * a * b * c;
      break;
    case 2:
      N(R"($\rho=)", b * b * c * c / 2, "t^2+1$, "), W(R"(\ $\varphi=)", b, "e^"),
          W("{", c, "t}$.");
      v = b * c, acc = b * c * c;
      break;
    case 3:
      W(R"($\rho=)", a, "t^2+1$, "), N(R"(\ $\varphi=()", b, R"(/\pi)\sin(\pi t)$.)");
      v = b, acc = std::abs(2 * a - b * b);
      break;
    case 4:
      W(R"($\rho=)", a, "t^3+"), W("", b, "t$, "), W(R"(\ $\varphi=)", c, "t$.");
      v = b, acc = 2 * b * c;
      break;
    case 5:
      TexWrite(R"($\rho=t^2/2+1,$ )"), W(R"(\ $\varphi=)", a, "t$.");
      v = a, acc = a * a - 1;
      break;
    case 6:
      W(R"($\rho=1+)", b, R"(t\sin(t)$, )"), W(R"(\ $\varphi=)", a, "t$.");
      v = a, acc = std::abs(a * a - 2 * b);
      break;
    case 7:
      W(R"($\rho=)", c, "e^"), W("{", b, "t},$ "), W(R"(\ $\varphi=)", a, "t^3$.");
      v = b * c, acc = b * b * c;
      break;
    case 8:
      W(R"($\rho=)", b, R"(\ln()"), W("", c, "t+1)+t$, "), W(R"(\ $\varphi=)", a, "t^2$.");
      v = b * c + 1, acc = b * c * c;
      break;
    case 9:
      N(R"($\rho=)", b, "/"), W("(", a, "t+1)$, "), W(R"(\ $\varphi=)", a, "t^3$.");
      v = a * b, acc = 2 * a * a * b;
      break;
    case 10:
      N(R"($\rho=)", b, "/("), W("", ra, "t+1)$, "), W(R"(\ $\varphi=)", c, "t^2$.");
      v = b * ra, acc = 2 * b * Hypot(a, c);
      break;
    case 11:
      W(R"($\rho=)", a / 2, R"(t^2+1/\pi$, )"),
          N(R"(\ $\varphi=()", 4 * b, R"(/\pi)\cos(\pi t/2)$.)");
      v = 0, acc = Hypot(a, b);
      break;
    case 12:
      N(R"($\rho=e^{)", ra, "t}$, "), N(R"(\ $\varphi=)", c / 2, "t^2$.");
      v = ra, acc = Hypot(a, c);
      break;
    case 13:
      N(R"($\rho=\sqrt{)", 2 * ra, "t+1}$, ");
      TexWrite(std::string(R"(\ $\varphi=\cos()") + SqrtTextsA[p2] + "t)$.");
      v = ra, acc = Hypot(a, c);
      break;
    case 14:
      N(R"($\rho=()", ra, "t+1)^2$, ");
      TexWrite(std::string(R"(\ $\varphi=\cos()") + SqrtTextsB[p2] + "t)$.");
      v = 2 * ra, acc = 2 * Hypot(a, c);
      break;
    case 15:
      W(R"($\rho=)", c, "te^{"), W("", b, "t}$,"), W(R"(\ $\varphi=)", a, "t$.");
      v = c, acc = 2 * c * Hypot(a, b);
      break;
    case 16:
      W(R"($\rho=)", c, R"(\ln()"), W("", b, "t+1)$,"), W(R"(\  $\varphi=)", a / 2, "t$.");
      v = b * c, acc = b * c * Hypot(a, b);
      break;
    default:
      break;
  }
  TexWriteAns(Str(PrintedVariantNo(), 2) + "&" + Str(v, 8, 0) + "&" + Str(acc, 8, 0));
}

void Kinematics04AltHead() {
  VariantBoxWidth = 170;
  TexWriteLnAns(R"(\small\tabcolsep=2pt)");
  OpenAnswerTable(11);
  TexWriteLnAns(
      R"(\No &\mc{$\rho$}&\mc{$ \dot \rho $}&\mc{$ \varphi $}&\mc{$ \dot\varphi $}&)"
      R"(\mc{$v_\rho $}&\mc{$ v_\varphi $}&\mc{$ v  $}&\mc{$ v_x $}&\mc{$  v_y $}&Кривая\\\hline)");
  OpenAnswerTable2(10);
  TexWriteAns2(
      R"(\No &\mc{$\ddot \rho$}&\mc{$\ddot\varphi$}&\mc{$ a_\rho$}&\mc{$ a_\varphi$}&\mc{$\wa$}&)"
      R"(\mc{$ a_x$}&              \mc{$  a_y $}&\mc{$  a_\tau $}&\mc{$a_n$}\\\hline)");
  TexWriteLn(
      R"( Задан закон движения точки в полярных координатах: $\rho =  \rho(t)$ (в метрах), )"
      R"($\varphi=\varphi(t)$. В указанный момент времени найти скорость и   ускорение   точки   )"
      R"(в   полярных,    декартовых    и    естественных координатах.)");
  CiteTextbookA(144);
}

void Kinematics04AltVariant() {
  const double t1 = VariantParam4;
  MotionTime = t1;
  TexWrite(R"(\vskip3mm\hfill\parbox[b]{150pt}{ $r=)");
  PolarLawValues law;
  MakePolarLaw(law);
  TexTextNumLn(R"(,\  t=)", R"(~\mbox{с}.$}\vskip3mm)", t1);

  const double rhoDot = law.dphi * law.drho;
  const double rhoDdot = law.ddphi * law.drho + law.dphi * law.dphi * law.ddrho;
  const double vRho = rhoDot, vPhi = law.rho * law.dphi;
  const double aRho = rhoDdot - law.rho * law.dphi * law.dphi;
  const double aPhi = 2 * rhoDot * law.dphi + law.rho * law.ddphi;
  const double c = std::cos(law.phi), s = std::sin(law.phi);
  MotionVx = vRho * c - vPhi * s;
  MotionVy = vPhi * c + vRho * s;
  MotionAx = aRho * c - aPhi * s;
  MotionAy = aPhi * c + aRho * s;
  MotionVz = 0;
  MotionAz = 0;
  ComputePointMotion();

  const std::string n = std::to_string(PrintedVariantNo());
  std::string row = n + "&$";
  const double side1[9] = {law.rho, rhoDot,      law.phi,  law.dphi, vRho,
                           vPhi,    MotionSpeed, MotionVx, MotionVy};
  for (int i = 0; i < 9; ++i) row += (i ? "$&$" : "") + Str(side1[i], 8, 3);
  TexWriteAns(row + R"($&\scriptsize )" + CurveName);

  std::string row2 = n + "&$";
  const double side2[8] = {rhoDdot,     law.ddphi, aRho,     aPhi,
                           MotionAccel, MotionAx,  MotionAy, MotionATau};
  for (int i = 0; i < 8; ++i) row2 += (i ? "$&$" : "") + Str(side2[i], 8, 3);
  TexWriteLnAns2(row2 + "$&" + Str(MotionANorm, 8, 3));
}
