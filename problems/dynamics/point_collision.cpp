// Collision of two points: fifteen short impact problems with whole-number
// answers ("Динамика" tab, problem 20, level 1).
#include "problems/dynamics/point_collision.h"

#include "shell/numeric.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

namespace {

// Legs of right triangles with whole hypotenuses 5, 13, 17, 29, 25.
const int TangentLegAdjacent[5] = {4, 12, 15, 21, 24};
// Read pairwise with the adjacent legs, so the order of both arrays must match: 4 and 3 go with 5,
// 21 and 20 with 29. Each opposite leg is the shorter one, which keeps tg α below 1; case 11
// relies on this, since there tg α is also the restitution coefficient.
const int TangentLegOpposite[5] = {3, 5, 8, 20, 7};

// The ratio n = P3 + 1 in words, blanks included, for P3 = 1..5.
const char* const kRatioWords[5] = {" два раза", " три раза ", " четыре раза", " пять раз ",
                                    " шесть раз "};

}  // namespace

void Dynamics20HeadLv1() {
  VariantBoxWidth = 360;
  TexWriteAns("\\tabcolsep=3pt");
  OpenAnswerTable(8);
  // Two columns: a variant writes its number and the & before its switch, and the chosen case then
  // adds the answer cell.
  TexWriteLnAns("\\No\\rule{0pt}{14pt}   & Ответ \\\\ \\hline");
}

// P1 selects the problem and the other parameters build its data backwards, so that the divisors
// in the impact formulas, E and the total mass, cancel and the answer comes out whole. A change to
// a mass or speed here must keep those factors. P3 and P4 index five-element tables in some cases,
// so both must lie in 1..5 there.
void Dynamics20VariantLv1() {
  const int p1 = VariantParam1, p2 = VariantParam2, p3 = VariantParam3, p4 = VariantParam4,
            p6 = VariantParam6, p7 = VariantParam7;
  // Equal masses would make several answers trivial: the second mass becomes 6.
  const int M2 = p3 == p4 ? 6 : p4;
  int m1 = p3, m2 = p4;
  // The coefficient e/E is P6/(P6+1), or 1/(P6+1) when P6 equals P7: 3 and 2 give 3/4, 3 and 3
  // give 1/4. Either way the printed fraction is already in lowest terms.
  const int e = p6 == p7 ? 1 : p6;
  const int E = p6 + 1;
  double v2 = p7;
  TexWriteAns(Str(FirstVariantNo + VariantIndex - 1, 2) + "&");
  // The cast matters: e is less than E, so integer division would give 0.
  const double k = static_cast<double>(e) / E;
  switch (p1) {
    case 1: {
      if (p2 == 1) {
        // The mass that multiplies (1 + k) in the asked point's formula carries the factor E: m2
        // for point 1, m1 for point 2.
        m2 = p3 * (p7 + 1) * (p6 + 1);
      } else {
        m1 = M2 * (p7 + 1) * (p6 + 1);
        m2 = M2;
      }
      // The speed difference is P4 times the total mass, which cancels the denominator of u. With
      // P2 = 1, P3 = 2, P4 = 1, P6 = 1, P7 = 2 the masses are 2 and 12, v1 = 16, v2 = 2, and u =
      // 16 - 1.5 * 12 = -2.
      const double v1 = p4 * (m1 + m2) + p7;
      TexTextNum3Ln(" Точки массой $m_1=", "$~кг и $m_2=",
                    "$~кг движутся  по прямой. Точка 1, имея скорость $v_{1x}=", "$~м/с,", m1,
                    m2, v1);
      TexTextNum4Ln(" ударяется о точку 2, скорость которой $v_{2x}=",
                    "$~м/с. Коэффициент восстановления равен ", "/", ". Найти скорость точки ",
                    " после удара.", v2, e, E, p2);
      const double u = p2 == 1 ? v1 - (1 + k) * m2 * (v1 - v2) / (m1 + m2)
                               : v2 + (1 + k) * m1 * (v1 - v2) / (m1 + m2);
      TexTextNum2LnAns("$u_{", "x}=", "$", p2, u);
      break;
    }
    case 2: {
      // Rebound height scales with k squared, so E squared in H leaves P4 * e * e: for P4 = 2 and
      // k = 2/3, 18 m gives 8 m.
      const double H = p4 * (p6 + 1) * (p6 + 1);
      TexTextNum3Ln(" Точка падает с высоты ",
                    "~м на упругую горизонтальную поверхность. На какую высоту отскочит точка, "
                    "если коэффициент восстановления равен ",
                    "/", " ?", H, e, E);
      TexTextNumAns("$h=", "$~м", H * k * k);
      break;
    }
    case 3: {
      // This case uses 1/E whatever e is, and the statement prints the same 1/E; the two must
      // change together.
      const double k3 = 1.0 / E;
      // The even m1 absorbs the one half in the energy formula.
      m1 = 2 * p4;
      m2 = p3 + 2 * p4;
      const double v1 = (m1 + m2) * (p6 + 1) + p7;
      TexTextNum2Ln("Точка массой ", "~кг, двигаясь по прямой со скоростью ", "~м/с,  ", m1, v1);
      TexTextNum4Ln(" соударяется с точкой массой ",
                    "~кг, которая движется по этой же прямой со скоростью ",
                    "~м/с. Вычислить потерянную во время удара кинетическую энергию. "
                    "Коэффициент восстановления равен ",
                    "/", ". ", m2, v2, 1, E);
      const double dT = (1 - k3 * k3) * (m1 * m2 * 0.5 / (m1 + m2)) * (v1 - v2) * (v1 - v2);
      TexTextNumAns("$T_0-T=", "$~Н$\\cdot$м", dT);
      break;
    }
    case 4: {
      const int n = p3 + 1;
      const int dT = (E * E - e * e) * p7 * p7 * n * p2;
      // Follows from dT = (1 - k²) * n * m1 * P7² / (2(n + 1)). For n = 2, k = 1/2, P2 = P7 = 1
      // the loss is 6 and m1 = 24.
      m1 = 2 * p2 * (n + 1) * E * E;
      TexWrite(" Точка 1, двигаясь по прямой,   соударяется с точкой 2 массой в ");
      TexWrite(kRatioWords[p3 - 1]);
      TexTextNum2Ln(" большей, которая движется по этой же прямой в том же направлении со "
                    "скоростью на ",
                    "~м/с меньшей. Потерянная во время удара кинетическая энергия равна ", "~Н$\\cdot$м.",
                    p7, dT);
      TexTextNum3Ln(" Коэффициент восстановления равен ", "/", ".  Найти массу точки ", ".", e,
                    E, p2);
      if (p2 == 1) {
        TexTextNumAns("$m_1=", "$~кг", m1);
      } else {
        TexTextNumAns("$m_2=", "$~кг", n * m1);
      }
      break;
    }
    case 5: {
      const int q = p4 + 1;
      m2 = q * p3;
      // Comes from putting the answer 2(q + 1) * P2 into m1 * m2 * Δv² / (2(m1 + m2)). Masses 1
      // and 2 with P2 = 1 give a loss of 12 and Δv = 6.
      const int dT = 2 * q * (q + 1) * p3 * p2 * p2;
      TexTextNum3Ln(" Точка массой $m_1=",
                    "$~кг, двигаясь по прямой, абсолютно неупруго соударяется с точкой массой "
                    "$m_2=",
                    "$~кг. Потерянная во время удара кинетическая энергия равна ",
                    "~Н$\\cdot$м. Найти относительную скорость удара.", m1, m2, dT);
      TexTextNumAns("$\\Delta v=", "$~м/с.", 2 * (q + 1) * p2);
      break;
    }
    case 6: {
      const int n = p3 + 1;
      TexTextNumLn(" Точка 1, двигаясь по прямой, догоняет точку 2. При ударе точек теряется "
                   "кинетическая энергия ",
                   "~Н$\\cdot$м. Скорость точки 1 в ", p4 * p3 * p3);
      TexWrite(kRatioWords[p3 - 1]);
      TexWrite(" больше скорости точки 2. Найти потерю кинетической энергии этих же точек, если "
               "бы они ударились, двигаясь с теми же скоростями навстречу друг другу.");
      // For the same points the loss goes as the relative speed squared, which is n - 1 = P3 parts
      // when overtaking and n + 1 parts head-on. With P3 = 2 and P4 = 1, a loss of 4 becomes 16.
      TexTextNumAns("$T_0-T=", "$~Н$\\cdot$м", p4 * (n + 1) * (n + 1));
      break;
    }
    case 7:
      TexTextNum3Ln(" При прямом ударе двух точек с коэффициентом восстановления ", "/",
                    "  теряется кинетическая энергия ",
                    "~Н$\\cdot$м. Какая энергия теряется при абсолютно неупругом ударе этих точек?", e, E,
                    (E * E - e * e) * p2);
      // The loss is proportional to 1 - k², and k = 0 gives the whole P2 * E²: for k = 1/2 and P2
      // = 1, 3 becomes 4.
      TexTextNumAns("$T_0-T=", "$~Н$\\cdot$м", p2 * E * E);
      break;
    case 8: {
      v2 = p6;
      const int v1 = p3 + p6 + 5;
      // Rounding keeps u1 whole, and u2 takes the rest of v1 + v2, since equal masses conserve the
      // sum of speeds. Speeds 7 and 1 with P2 = 1 give u1 = 3 and u2 = 5.
      const double u1 = static_cast<double>(Round((v1 + v2 - p2 - 1) * 0.5));
      TexTextNum3Ln(" После соударения двух точек одинаковой массы, имеющих до удара скорости  "
                    "$v_{1x}=",
                    "$~м/с и $v_{2x}=", "$~м/с  точка 1 приобрела скорость $u_{1x}=",
                    "$~м/с. Найти скорость точки 2 после удара.", v1, v2, u1);
      TexTextNumAns("$u_{2x}=", "$~м/с.", v1 + v2 - u1);
      break;
    }
    case 9: {
      m1 = p2 * (p6 + 1);
      m2 = p7;
      // The total mass cancels here and E cancels in m1, leaving (E + e) * P2 * P6.
      const double v1 = p6 * (m1 + m2);
      TexTextNum3Ln(" Точка массой $m_1=", "$~кг  со скоростью $v_{1x}=",
                    "$~м/с ударяется о неподвижную точку массой $m_2=",
                    "$~кг. Найти скорость точки 2 после удара.", m1, v1, m2);
      TexTextNum2Ln(" Коэффициент восстановления равен ", "/", ".", e, E);
      TexTextNumAns("$u_{2x}=", "$~м/с.", (1 + k) * m1 * v1 / (m1 + m2));
      break;
    }
    case 10: {
      m2 = M2;
      v2 = p4;
      // v1 - v2 is P7 * E * (m1 + m2), so the impulse reduces to (E + e) * m1 * m2 * P7.
      const double v1 = p7 * (p6 + 1) * (m1 + m2) + p4;
      TexTextNum3Ln("Точки массой $m_1=", "$~кг и $m_2=",
                    "$~кг движутся  по прямой. Точка 1, имея скорость $v_{1x}=", "$~м/с,", m1,
                    m2, v1);
      TexTextNum3Ln(" ударяется о точку 2, скорость которой $v_{2x}=",
                    "$~м/с. Коэффициент восстановления равен ", "/",
                    ". Найти проекцию $S_x$ ударного импульса, полученного точкой 2 (в "
                    "Н$\\cdot$с).",
                    v2, e, E);
      TexTextNumAns("$S_x=", "$~Нс.", (1 + k) * m1 * m2 * (v1 - v2) / (m1 + m2));
      break;
    }
    case 11: {
      const int a = TangentLegAdjacent[p4 - 1], b = TangentLegOpposite[p4 - 1];
      const double c = Hypot(b, a);
      TexTextNum2Ln(" Точка массой $m_1=",
                    "$~кг падает  на гладкую горизонтальную  поверхность со скоростью ",
                    "~м/с под углом $\\alpha$ к нормали и отскакивает под углом $45^\\circ$. "
                    "Найти модуль ударного импульса (в Н$\\cdot$с). ",
                    c * p3, p6);
      TexTextNum2Ln(" Дано: $\\tg\\alpha=", "/", "$.", b, a);
      // A smooth surface keeps the tangential speed, and at 45° the normal rebound speed equals
      // it. The impulse is then m * v * (cos α + sin α), and the hypotenuse in the mass cancels:
      // legs 4 and 3, P3 = 1, P6 = 2 give 14.
      TexTextNumAns("$S=", "$~Нс.", (a + b) * p3 * p6);
      break;
    }
    case 12: {
      m2 = M2;
      TexTextNum3Ln(" Точки массой $m_1=", "$~кг и $m_2=",
                    "$~кг двигались по прямой и ударились с импульсом ", "~Нс. ", m1, m2,
                    (E + e) * m1 * m2 * p4);
      TexTextNum2Ln(" Коэффициент восстановления равен ", "/",
                    ". С какой относительной скоростью  ударились точки?", e, E);
      TexTextNumAns("$\\Delta v=", "$~м/с.", p4 * E * (m1 + m2));
      break;
    }
    case 13:
      TexTextNumLn(" На какую высоту отскочит точка, которая падает с высоты ",
                   "~м на гладкую горизонтальную   поверхность под углом $\\alpha$ к нормали и "
                   "отскакивает под углом $45^\\circ$?",
                   p4 * E * E);
      TexTextNum2Ln(" Дано: $\\tg\\alpha=", "/", "$.", e, E);
      // Leaving at 45° makes the coefficient equal to tg α = e/E, so the height scales by its
      // square: 9 m with 2/3 gives 4 m for P4 = 1.
      TexTextNumAns("$h_2=", "$~м.", p4 * e * e);
      break;
    case 14: {
      m2 = M2;
      // Both speeds are multiples of the total mass, so the common speed is whole, and v1 exceeds
      // v2, so point 1 does catch up. Masses 1 and 2 with P4 = 2, P7 = 1 give speeds 9 and 3, and
      // 5 after impact.
      const double v1 = (p4 + p7) * (m1 + m2);
      v2 = p7 * (m1 + m2);
      TexTextNum4Ln(" Точки массой $m_1=", "$~кг и $m_2=",
                    "$~кг движутся  по прямой. Точка 1, имея скорость $v_{1x}=",
                    "$~м/с, абсолютно неупруго ударяется о точку 2, скорость которой $v_{2x}=",
                    "$~м/с.  Найти скорость точки 2 после удара.", m1, m2, v1, v2);
      TexTextNumAns("$u_{2x}=", "$~м/с.", (m1 * v1 + m2 * v2) / (m1 + m2));
      break;
    }
    case 15: {
      // The factor E makes the impulse m1 * P4 * (E + e).
      const double v = p4 * E;
      TexTextNum4Ln(" Точка массой $m_1=", "$~кг ударяется о неподвижную преграду со скоростью ",
                    "~м/с.  Коэффициент восстановления равен ", "/",
                    ". Найти модуль ударного импульса (в Н$\\cdot$с). ", m1, v, e, E);
      TexTextNumAns("$S=", "$~Нс.", (1 + k) * m1 * v);
      break;
    }
    default:
      break;
  }
}
