// The Lagrange equation of a system with one degree of freedom whose kinetic
// energy is given: the acceleration ("Динамика" tab, problem 32).
#include "problems/dynamics/lagrange_given_energy.h"

#include <cmath>

#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/fractions.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

namespace {

// One of the nine forms of the level-1 bracket M(φ): its terms, and at
// φ = π/4 the Lagrange equation S φ̈ + C φ̇² = Q with S = M and C = M'/2.
struct EnergyForm {
  const char* first;
  const char* second;  // only forms 7 and 8 have one
  bool doubled;        // the first term's coefficient is 2A
};
// Entry form - 1 must describe the same bracket as case form of EquationAtQuarterPi, so a change
// in one table has to be mirrored in the other.
const EnergyForm kForms[9] = {
    {"\\sin^2\\varphi", "", true},           {"\\cos^2\\varphi", "", true},
    {"\\tg^2\\varphi", "", false},           {"\\tg\\varphi", "", false},
    {"\\ctg\\varphi", "", false},            {"\\cos(2\\varphi)", "", false},
    {"\\sin(2\\varphi)", "\\cos^2(3\\varphi)", false},
    {"\\sin(2\\varphi)", "\\sin^2\\varphi+1", false},
    {"\\sin^2(3\\varphi)", "", true},
};

struct FormAtQuarterPi {
  int S, C;
};

// Each case evaluates the printed bracket by hand at π/4, with A and B whole so that S and C stay
// whole. Form 1: 2A sin²φ + B gives S = A + B and M' = 2A sin 2φ = 2A, hence C = A.
FormAtQuarterPi EquationAtQuarterPi(int form, int A, int B) {
  switch (form) {
    case 1: return {A + B, A};
    case 2: return {A + B, -A};
    case 3: return {A + B, 2 * A};
    case 4: return {A + B, A};
    case 5: return {A + B, -A};
    // cos 2φ is zero at π/4, so S keeps B alone.
    case 6: return {B, -A};
    // sin 2φ is at its peak and adds nothing to C; 2B cos²(3φ) is B there, with derivative -6B sin
    // 6φ = 6B.
    case 7: return {A + B, 3 * B};
    // The 1 stands outside the coefficient 2B, so it adds 1 to S and nothing to C.
    case 8: return {A + B + 1, B};
    default: return {A + B, -3 * A};  // 9
  }
}

}  // namespace

void SelectTrigTerm(int k, std::string& s) {
  static const char* const kTerms[5] = {"\\sin^2 x", "\\cos^2 x", "\\sin x", "\\cos x",
                                        "\\sin 2x"};
  if (k >= 1 && k <= 5) s = kTerms[k - 1];
}

GivenEnergy GivenEnergyOf(int p1, int p2, int p3, int p4, int p5, int p6, int p7) {
  GivenEnergy d;
  d.k1 = p1;
  d.k2 = p2;
  // The step past k1 precedes the wrap because it can itself turn 5 into 6.
  if (d.k2 == d.k1) ++d.k2;
  if (d.k2 == 6) d.k2 = 1;
  d.a = p3, d.b = p4 + 1, d.c = p5 + 1;
  d.Q = p6;
  d.x = (2 * p3 - p2) / 2;  // from P2 as drawn; C++ division truncates toward zero
  d.xdot = p7;
  return d;
}

void WriteGivenEnergy(const GivenEnergy& d) {
  std::string t1, t2;
  SelectTrigTerm(d.k1, t1);
  SelectTrigTerm(d.k2, t2);
  // Each term's text is joined to the piece that follows its coefficient: b before t1, c before
  // t2.
  TexTextNum3Ln("$$T=\\dot x^2(", "+", t1 + "+", t2 + ")$$", d.a, d.b, d.c);
  TexTextNumLn("$Q=", "$,", d.Q);
  TexTextNumLn("$ x=", "$,", d.x);
  TexTextNumLn("$\\dot x=", "$.", d.xdot);

  // Coefficients by term number, slot 0 unused; the formulas for A and dA rely on the order of
  // kTerms.
  double g[6] = {};
  g[d.k1] = d.b;
  g[d.k2] = d.c;
  const double s = std::sin(d.x), co = std::cos(d.x);
  const double s2 = std::sin(2.0 * d.x), c2 = std::cos(2.0 * d.x);
  const double A = d.a + g[1] * s * s + g[2] * co * co + g[3] * s + g[4] * co + g[5] * s2;
  // dA/dx term by term: sin² gives sin 2x, cos² gives -sin 2x, sin 2x gives 2cos 2x.
  const double dA = (g[1] - g[2]) * s2 + g[3] * co - g[4] * s + 2 * g[5] * c2;
  std::string cell = "---";  // no acceleration where the bracket vanishes
  if (A == 0) {
    TexWrite("Ошибка!");
  } else {
    // From d/dt(2Aẋ) - A'ẋ² = Q.
    cell = Str((d.Q - dA * d.xdot * d.xdot) / (2 * A), 6, 3);
  }
  TexWriteLnAns(std::to_string(FirstVariantNo + VariantIndex - 1) + "&" + cell);
}

void Dynamics32HeadLv1() {
  VariantBoxWidth = 180;
  OpenAnswerTable(4);
  TexWriteAns(R"(\No\ru &$\ddot \varphi$&Уравнение Лагранжа\\\hline)");
  TexWriteLn(
      "Дано выражение кинетической энергии и обобщенной силы механической системы с одной "
      "степенью свободы.  В некоторый момент известны значения обобщенной координаты $\\varphi$ "
      "и  скорости $\\dot \\varphi$.  Найти ускорение $\\ddot \\varphi$. Величины даны в единицах "
      "СИ, угол --- в радианах.\\\\ \\noindent");
}

void Dynamics32VariantLv1() {
  const int A = VariantParam1 == 1 ? 7 : VariantParam1;
  // Odd, so S cannot be zero in form 6, where it equals B.
  const int B = 2 * VariantParam2 + 1;
  const int w = VariantParam6 > 7 ? VariantParam1 + 1 : VariantParam6;
  // The intended φ̈, chosen first; it may be negative.
  const int q = 2 * VariantParam4 - VariantParam5;
  const int form = VariantParam3;
  // P3 must lie in 1..9, as the index is not checked.
  const EnergyForm& f = kForms[form - 1];
  const FormAtQuarterPi e = EquationAtQuarterPi(form, A, B);
  // Q is worked back from the answer: form 1 with A = 2, B = 3, q = 5, w = 2 gives 5·5 + 2·4 = 33.
  const int Q = e.S * q + e.C * w * w;

  TexWrite("$$T=\\frac{\\dot \\varphi^2}{2}(");
  TexTextNumLn("", f.first, f.doubled ? 2 * A : A);
  const bool twoTerms = *f.second != '\0';
  WriteSignedNumLn(twoTerms ? 2 * B : B);
  if (twoTerms) TexWrite(f.second);
  TexWrite(")$$");
  TexTextNum2Ln("$Q=", "$, $\\varphi=\\pi/4$, $\\dot \\varphi=", "$.", Q, w);

  // The math opened here is closed by the last write of the row.
  TexWriteLnAns(std::to_string(FirstVariantNo + VariantIndex - 1) + "&" + Str(q, 6) + "&$");
  WriteCoefAns(e.S);
  TexWriteLnAns("\\ddot\\varphi");
  WriteTermAns(e.C, "\\dot \\varphi^2");
  TexWriteLnAns("=Q$");
}

void Dynamics32Head() {
  VariantBoxWidth = 200;
  OpenAnswerTable(14);
  TexWriteAns(R"(\No\ru &$\ddot x$\\\hline)");
  TexWriteLn(
      "Дано выражение кинетической энергии и обобщенной силы механической системы с одной "
      "степенью свободы.  В некоторый момент известны значения обобщенной координаты $x$ и  "
      "скорости $\\dot x$.  Найти ускорение $\\ddot x$. Величины даны в единицах СИ.\\\\ \\noindent");
}

void Dynamics32Variant() {
  // Passed by value, so the adjustments of k1 and k2 leave the shared parameters unchanged.
  WriteGivenEnergy(GivenEnergyOf(VariantParam1, VariantParam2, VariantParam3, VariantParam4,
                                 VariantParam5, VariantParam6, VariantParam7));
}
