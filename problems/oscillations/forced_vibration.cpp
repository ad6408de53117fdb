// Forced, undamped vibration of a load on a spring: eighteen short text
// problems ("Колебания" tab, problem 7).
#include "problems/oscillations/forced_vibration.h"

#include <cmath>
#include <string>

#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

namespace {

// Writes one variant's task text and, from the same numbers, its row in the answer table.
// WriteStatement picks the sub-problem from the first parameter, turns the others into printed
// data, solves the problem in closed form and returns the results in a Forced. AnswerPattern then
// switches on the same sub-problem number to decide which results become cells and which become
// dashes, so the two switches have to change together. The head function sets the box width and
// writes the column header the rows must fit, and the variant function takes its input from the
// shared VariantParam globals.
constexpr double kG = 9.81;

// What a sub-problem asks for; the forcing frequency is always answered.
struct Forced {
  // Zero means "not computed here", and AnswerPattern puts a dash in that column instead of
  // printing the zero. Values are in kg, N/m, metres and rad/s, so data printed in centimetres is
  // converted before it is stored.
  double m = 0, eta = 0, c = 0, a = 0, lambda = 0, p = 0;
};

// Both arguments are squared frequencies. The result is positive only while the forcing stays
// below resonance (p2 < k2), and equal arguments divide by zero, so the sub-problems build their
// data to keep the two apart.
double DynamicFactor(double k2, double p2) { return k2 / (k2 - p2); }

// A factor of 6 has no phrase: the parameters 5 give 2 instead.
int Factor(int param) { return param + 1 > 5 ? 2 : param + 1; }

// Indexed by the factor itself, hence the two empty entries in front. These words lack the
// preposition because the statement before them already ends in "в"; kFactorIn follows a verb and
// carries its own.
const char* const kFactorWords[6] = {"", "", "два раза", "три раза", "четыре раза", "пять раз"};
const char* const kFactorIn[6] = {"", "", "в два раза", "в три раза", "в четыре раза",
                                  "в пять раз"};

// Sub-problems 6 and 7: the forcing frequency lowered a1 times changes the
// amplitude (or the dynamic factor, the same ratio) a2 times.
void WriteFactorPhrases(int a1, int a2, bool amplitudeAsked) {
  // The flag names the unknown, so the sentence must state the change of the other quantity: when
  // the amplitude is asked, the text speaks of the dynamic factor.
  TexWrite(std::string(" ") + kFactorWords[a1] +
           (amplitudeAsked ? ", то коэффициент динамичности уменьшится "
                           : ", то амплитуда вынужденных колебаний уменьшится "));
  TexWrite(std::string(" ") + kFactorIn[a2] +
           (amplitudeAsked ? ". Определить амплитуду вынужденных колебаний."
                           : ". Определить коэффициент динамичности."));
}

// p² at which lowering p a1 times divides (k² − p²)⁻¹ by a2.
double LoweredFrequencySquare(double k2, int a1, int a2) {
  // Solves k² − p²/a1² = a2(k² − p²) for p². With a1 = a2 = 2 it gives p² = k²/1.75 ≈ 0.571k²; the
  // difference then grows from 0.429k² to 0.857k², which is twofold. For factors above 1 the
  // result stays below k². The 1.0 keeps the division from being done in integers.
  return k2 * (a2 - 1) / (a2 - 1.0 / (a1 * a1));
}

void WriteShakeLine(const char* lead, double h, double p, double phase) {
  TexTextNum3Ln(lead, "\\sin(", "t+", ").$$", h, p, phase);
}

void WriteResonanceLine(const char* lead, double delta) {
  TexTextNumLn(lead, "~\\%, то наблюдается явление резонанса.", delta);
}

// Ends right after the plus sign, so the first number the caller prints becomes the coefficient
// k². The other opening keeps k symbolic, for tasks where it must not be given away or is itself
// to be found.
constexpr const char* kEquation =
    "Дифференциальное уравнение колебаний точки имеет вид $$\\ddot x+";
constexpr const char* kEquationK2 =
    "Дифференциальное уравнение колебаний точки имеет вид $$\\ddot x+k^2x=";

// The statement of sub-problem p1 and its answers.
Forced WriteStatement(int p1, int p2, int p3, int p4, int p5, int p6, int p7) {
  // k0 exceeds q0 by p2, so a positive p2 keeps the motion below resonance: p4 = 3 and p2 = 2 give
  // frequencies 4 and 6 and a dynamic factor of 36/20 = 1.8.
  const double len = p7 + 0.1 * p4, h0 = p3 + 1, q0 = p4 + 1, k0 = p4 + 1 + p2, phase = p5;
  double force = 10 * p6;
  Forced r;
  // Sub-problems 1 to 3 keep this frequency; the later ones overwrite it.
  r.p = q0;
  switch (p1) {
    case 1:
      TexTextNum4Ln(kEquation, "x=", "\\sin(", "t+", ").$$", k0 * k0, h0, q0, phase);
      TexTextNumLn("Максимальное значение вынуждающей силы равно ", "~Н. Найти массу точки.",
                   force);
      // The equation of motion is already divided by the mass, so its right-hand amplitude is
      // force over mass.
      r.m = force / h0;
      break;
    case 2:
      TexTextNum2Ln(
          "К грузу, подвешенному на пружине, приложена вертикальная вынуждающая сила  $",
          "\\sin(", "t).$", force, q0);
      TexTextNumLn("Частота собственных колебаний груза $k=",
                   "$~рад/с. Определить коэффициент динамичности.", k0);
      r.eta = DynamicFactor(k0 * k0, q0 * q0);
      break;
    case 3:
      TexTextNum2Ln(
          "На груз, подвешенный на пружине, действует вертикальная вынуждающая сила  $",
          "\\sin(", "t).$", force, q0);
      TexTextNumLn("Статическое удлинение пружины равно ",
                   "~см. Определить коэффициент динамичности.", len);
      // k² = g/λ with the elongation in centimetres, hence g as 981 cm/s².
      r.eta = DynamicFactor(981 / len, q0 * q0);
      break;
    case 4: {
      // Exceeds the forcing frequency set below by p2 + 1, which keeps the denominator of the
      // dynamic factor positive.
      const double k = p7 + p2 + 2;
      r.p = p7 + 1;
      TexTextNum4Ln(kEquation, "x=", "\\sin(", "t+", ").$$ Определить коэффициент динамичности.",
                    k * k, h0, r.p, p3 + 0.1 * p4);
      r.eta = DynamicFactor(k * k, r.p * r.p);
      break;
    }
    case 5: {
      // Tying the factor to the mass makes the stiffness come out whole: p4 = 3 and p6 = 4 give m
      // = 3, eta = 1.3, p = 5 and c = 3·1.3·25/0.3 = 325. p4 must not be zero, since eta − 1 is
      // the divisor.
      const double m = p4, eta = 1 + 0.1 * p4;
      r.p = p6 + 1;
      TexTextNum3Ln(" На груз массой $",
                    "$~кг, подвешенный на пружине, действует вертикальная вынуждающая сила   $",
                    "\\sin(", "t).$", m, force, r.p);
      TexTextNumLn(" Коэффициент динамичности равен ", ". Определить жесткость пружины.", eta);
      r.c = m * eta * r.p * r.p / (eta - 1);
      break;
    }
    case 6:
    case 7: {
      const double m = p4, c = p1 == 6 ? 15 * p6 + p7 : 18 * p6 + 2 * p7;
      // Makes force over mass equal to p6, so the amplitude below has a simple numerator.
      if (p1 == 7) force = m * p6;
      const int a1 = Factor(p3), a2 = Factor(p5);
      TexTextNum3Ln(" На груз массой $", "$~кг, подвешенный на пружине с жесткостью ",
                    "~Н/м, действует вертикальная вынуждающая сила   $",
                    "\\sin(pt).$ Известно, что если частоту вынуждающей силы  уменьшить в ", m,
                    c, force);
      WriteFactorPhrases(a1, a2, p1 == 7);
      const double k2 = c / m, pp = LoweredFrequencySquare(k2, a1, a2);
      r.p = std::sqrt(pp);
      if (p1 == 6) {
        r.eta = DynamicFactor(k2, pp);
      } else {
        r.a = force / m / (k2 - pp);
      }
      break;
    }
    case 8: {
      const double m = 0.5 * p4, sag = p3;
      force = 20 * p7;
      const double k = std::sqrt(981 / sag);
      // Puts the forcing about 1 rad/s under the natural frequency, to one decimal as printed. A
      // sag of 4 cm gives k ≈ 15.66 and p = 14.7. The amplitude is then computed from this rounded
      // p, so it agrees with the text.
      r.p = Round(10 * (k - 1)) / 10.0;
      TexTextNum3Ln(" На груз массой $",
                    "$~кг, подвешенный на пружине, действует вертикальная вынуждающая сила с "
                    "частотой ",
                    "~рад/с и максимальным значением ", "~Н.", m, r.p, force);
      TexTextNumLn(" Статический прогиб пружины под действием груза равен ",
                   "~см. Определить амплитуду вынужденных колебаний. ", sag);
      r.m = m;
      r.c = m * k * k;
      r.a = force / m / (k * k - r.p * r.p);
      r.lambda = sag / 100;
      break;
    }
    case 9: {
      r.p = p5 + 1;
      const double amp = 0.25 * p2;
      force = p3 + 1;
      // Chosen so that the mass comes out positive: c is p² plus the rounded force/amp plus 1,
      // leaving a little over p² for m·p². With p = 3, force 5 and amplitude 1, c = 15 and m =
      // 10/9. p2 must be non-zero, as it scales the amplitude.
      const double c = r.p * r.p + Round(10 * force / amp) / 10.0 + 1;
      TexTextNum3Ln("На груз, подвешенный на пружине с жесткостью ",
                    "~Н/м, действует вертикальная вынуждающая сила  $", "\\sin(", "t).$", c, force,
                    r.p);
      TexTextNumLn("Амплитуда вынужденных колебаний равна ", "~м. Определить массу груза.", amp);
      r.m = (c - force / amp) / (r.p * r.p);
      r.c = c;
      r.a = amp;
      r.lambda = kG * r.m / c;
      break;
    }
    case 10: {
      force = p4 + 1;
      r.p = p6 + 1;
      const double eta = 0.1 * (p5 + p3) + 2, c = 2 * p2 + 10;
      TexTextNum3Ln("К грузу, подвешенному на пружине с жесткостью ",
                    "~Н/м, приложена вертикальная вынуждающая сила  $", "\\sin(", "t).$", c, force,
                    r.p);
      TexTextNumLn("Коэффициент динамичности равен ", ". Определить массу груза.", eta);
      // Inverts eta = c/(c − m·p²) for the mass. For c = 20, p = 2 and eta = 3 this is 40/12 ≈
      // 3.33.
      r.m = (eta - 1) * c / (r.p * r.p * eta);
      break;
    }
    case 11:
    case 12: {
      // Starts at 2 for non-negative parameters, which keeps eta − 1 in the stiffness formula away
      // from zero.
      const double eta = 0.5 * (p5 + p3) + 2;
      const double m = p1 == 11 ? p7 : p7 + 1;
      force = p1 == 11 ? p4 + 1 : p6 + 1;
      r.p = p1 == 11 ? 0.5 * p6 + 1 : 0.5 * p4 + 1;
      TexTextNum3Ln("К грузу массой $",
                    "$~кг, подвешенному на пружине, приложена вертикальная вынуждающая сила  $",
                    "\\sin(", "t).$", m, force, r.p);
      TexTextNumLn("Коэффициент динамичности равен ",
                   p1 == 11 ? ". Определить жесткость пружины."
                            : ". Определить статический прогиб пружины под действием груза.",
                   eta);
      r.c = m * r.p * r.p * eta / (eta - 1);
      if (p1 == 12) r.lambda = kG * m / r.c;
      break;
    }
    case 13:
    case 14:
    case 15: {
      const double h = p1 == 13 ? p2 + 1 : 4 * p3 + 1;
      r.p = p1 == 13 ? p3 + 1 : p2 + 2;
      const double delta = p1 == 15 ? 10 * p5 : 10 * p4;
      if (p1 == 15) {
        WriteShakeLine(
            "Дифференциальное уравнение колебаний груза, подвешенного на пружине, имеет вид "
            "$$\\ddot x+k^2x=",
            h, r.p, phase);
      } else {
        WriteShakeLine(kEquationK2, h, r.p, phase);
      }
      WriteResonanceLine(p1 == 13 ? "Если жесткость пружины уменьшить на "
                                  : "Если жесткость пружины уменьшить  на ",
                         delta);
      // Resonance after the reduction means k²(1 − delta/100) = p², solved here for the original
      // k². With p = 4 and delta = 20, k² = 20 and the dynamic factor is 20/4 = 5. delta has to
      // lie strictly between 0 and 100: zero would make k² equal p², and 100 would divide by zero.
      const double k2 = r.p * r.p / (1 - delta / 100);
      if (p1 == 13) {
        TexWrite("Найти коэффициент динамичности. ");
        r.eta = DynamicFactor(k2, r.p * r.p);
      } else if (p1 == 14) {
        TexWrite("Найти амплитуду вынужденных колебаний. ");
        // h is already force per unit mass, so no mass is needed.
        r.a = h / (k2 - r.p * r.p);
      } else {
        TexWrite("Найти статический прогиб пружины. ");
        r.lambda = kG / k2;
      }
      break;
    }
    case 16:
    case 17: {
      const double h = p1 == 16 ? 4 * p3 + 1 : 4 * p2 + 1;
      const double k = p1 == 16 ? p2 + 2 : p3 + 2;
      const double delta = p1 == 16 ? 10 * p5 : 10 * p4 + 10;
      TexTextNum2Ln(kEquation, "x=", "\\sin(pt).$$", k * k, h);
      WriteResonanceLine("Если жесткость пружины уменьшить  на ", delta);
      // The reverse of the previous group: k is printed and the forcing frequency follows from the
      // resonance condition. delta must stay below 100 for p to be a positive real number.
      const double pp = k * k * (1 - delta / 100);
      r.p = std::sqrt(pp);
      if (p1 == 16) {
        TexWrite("Найти амплитуду вынужденных колебаний. ");
        r.a = h / (k * k - pp);
      } else {
        TexWrite("Найти коэффициент динамичности. ");
        r.eta = DynamicFactor(k * k, pp);
      }
      break;
    }
    default: {  // 18
      const double h = 4 * p2 + 1;
      r.p = p3 + 3;
      force = 4 * p6 + 1;
      TexTextNum2Ln(kEquationK2, "\\sin(", "t).$$", h, r.p);
      TexTextNumLn(" Максимальное значение вынуждающей силы равно ", "~Н.", force);
      TexWrite(" При какой жесткости пружины наблюдается явление резонанса?");
      // The mass comes from force over h, and resonance then requires c = m·p². With h = 5, p = 5
      // and force 25, m = 5 and c = 125.
      r.m = force / h;
      r.c = r.m * r.p * r.p;
      break;
    }
  }
  return r;
}

std::string Cell(double v) { return Str(v, 7, 3); }

// The answer cells after the variant number, as each sub-problem fills them.
std::string AnswerPattern(int p1, const Forced& r) {
  // Each string fills five cells in the order m, eta, c, A, lambda; the variant number before them
  // and p after them are added by the caller. A cell may be printed only if WriteStatement sets
  // that field for the sub-problem.
  switch (p1) {
    case 1:
    case 10:
      return "&" + Cell(r.m) + "& ---& ---& ---& ---";
    case 2:
    case 3:
    case 4:
    case 6:
    case 13:
    case 17:
      return "& --- &" + Cell(r.eta) + "& --- & --- & ---";
    case 5:
    case 11:
      return "& --- & --- & " + Cell(r.c) + "& --- & ---";
    case 7:
    case 14:
    case 16:
      return "& --- & --- & --- &" + Cell(r.a) + "& ---";
    case 8:
      return "& " + Cell(r.m) + " & --- & " + Cell(r.c) + " &" + Cell(r.a) + "&" +
             Cell(r.lambda);
    case 9:
      return "&" + Cell(r.m) + "& ---& " + Cell(r.c) + "&" + Cell(r.a) + "&" + Cell(r.lambda);
    case 12:
      return "& --- & --- & " + Cell(r.c) + " & --- &" + Cell(r.lambda);
    case 15:
      return "& --- & --- & ---  & --- &" + Cell(r.lambda);
    default:  // 18
      return "& " + Cell(r.m) + " & --- & " + Cell(r.c) + " & --- & ---";
  }
}

}  // namespace

void Oscillations07Head() {
  VariantBoxWidth = 345;
  TexWrite(
      "{\\small Координата $x$ дана в метрах, время $t$ --- в секундах. В ответах дана масса "
      "груза $m$ (в кг), коэффициент динамичности $\\eta$, жесткость пружины $c$ (в Н/м),  "
      "амплитуда вынужденных колебаний $A$ (в м), статический прогиб $\\lambda$ (в м), частота "
      "вынуждающей силы $p$ (в рад/с).}\\vskip2mm");
  OpenAnswerTable(9);
  // Seven columns, matching the number, the five pattern cells and the frequency in each row.
  TexWriteLnAns(
      "\\No\\rule{0pt}{14pt}   &$ m $, кг & $\\eta $ & $c$,\\  Н/м &$ A$, м & $\\lambda$, м &$p$, "
      "рад/с \\\\ \\hline");
}

void Oscillations07Variant() {
  const int p1 = VariantParam1;
  const Forced r = WriteStatement(p1, VariantParam2, VariantParam3, VariantParam4, VariantParam5,
                                  VariantParam6, VariantParam7);
  // The row reuses the values returned with the statement, so text and answer come from one
  // calculation.
  TexWriteAns(Str(FirstVariantNo + VariantIndex - 1, 2) + AnswerPattern(p1, r) + "&" +
              Cell(r.p));
}
