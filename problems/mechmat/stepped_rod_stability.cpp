// Stability of a stepped rod by the energy method ("Механика материалов" tab,
// problem 34).
#include "problems/mechmat/stepped_rod_stability.h"

#include <cmath>
#include <numbers>
#include <string>

#include "figures/blocks.h"
#include "figures/dimensions.h"
#include "figures/hatching.h"
#include "figures/primitives.h"
#include "figures/vectors.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/plain_text.h"
#include "shell/texout/writers.h"

namespace {

// Writes the problem in two phases: the head opens two answer tables and saves the support and rod
// pictures as boxes, then each variant solves itself, writes its answer rows and places those
// boxes in its figure. Parameters become adjusted force multipliers and an inertia ratio, from
// which closed-form coefficients give a quadratic for the critical load. The head must run first,
// because variants refer to the boxes by name and fill the tables it opened.
constexpr double kInertiaRatios[6] = {0, 0.7, 0.8, 0.9, 1.1, 1.2};  // [1..5]

// What the support conditions leave of C0..C3, by scheme.
const char* const kRelations[6] = {
    "",
    "$C_0=0,\\ C_1 = C_4+(7/3)C_5,\\ C_2 = 0, \\  C_3 = -2C_4-(10/3)C_5$",
    "$C_0=0,\\ C_1 = 0, \\ C_2 = C_4+2C_5,\\      C_3 = -2C_4-3C_5 $",
    "$C_0=0,\\ C_1 = 0, \\ C_2 = (3C_4+7C_5)/2,\\ C_3 = -(5C_4+9C_5)/2$",
    "$C_0=0,\\ C_1 = 0, \\ C_2 = 4C_4+(25/2)C_5, C_3 = -4C_4-10C_5$",
    "$C_0=0,\\ C_1 = 8C_4+25C_5, \\ C_2 = 0,\\    C_3 = -4C_4-10C_5$",
};

// A multiplier of 1 is left out, so 1 gives P and 3 gives 3P. Zero would print as 0P, so the
// caller skips absent forces.
std::string ForceLabel(int multiplier) {
  return multiplier == 1 ? "$P$" : std::to_string(multiplier) + "$P$";
}

// The opening is 2·gap high: gap 4 suits a half 5 high and gap 3 a half 3 high, leaving 1.5 units
// of clearance on either side in both cases.
void DefineGuideBox(const char* name, double gap) {
  BeginSbox(name);
  SetLineWidth(11);
  DrawLine(-3.5, gap, -3.5, 17);
  DrawLine(-3.5, -gap, -3.5, -17);
  DrawLine(-8, gap, 0, gap);
  DrawLine(-8, -gap, 0, -gap);
  SetLineWidth(1);
  PutHatchBothSides(-3.5, 8, 7);
  PutHatchBothSides(-3.5, -17, 7);
  EndSboxPic();
}

void DefineClampBox(const char* name, double gap) {
  BeginSbox(name);
  PutHatchUD(1, -8, gap, 6);
  PutHatchUD(-1, -8, -gap, 6);
  EndSboxPic();
}

// Needs BlockCentered set. Centred at 0 and 60, the two 60-long blocks then span -30..30 and
// 30..90 and meet at the step, x = 30.
void DefineRodBox(const char* name, double left, double right) {
  BeginSbox(name);
  DrawBlock(4, 0, 0, 0, 60, left);
  DrawBlock(4, 60, 0, 0, 60, right);
  EndSboxPic();
}

}  // namespace

// Expects p[1] and p[4] in 1..5, since both later serve as table indices and entry 0 is only a
// filler.
SteppedRod SteppedRodOf(const ParamArray& p) {
  SteppedRod rod;
  rod.scheme = p[1];
  rod.a = p[2] - 1;
  rod.b = p[3] - 1;
  // Equal multipliers become 1 and 1, which also covers 0 and 0, so at least one force remains. A
  // lone force is likewise reduced to P: p[2] = 1, p[3] = 4 gives a = 0, b = 3, then b = 1.
  if (rod.a == rod.b) rod.a = rod.b = 1;
  if (rod.a == 0) rod.b = 1;
  if (rod.b == 0) rod.a = 1;
  rod.r = kInertiaRatios[p[4]];
  return rod;
}

SteppedRodSolution SolveSteppedRod(const SteppedRod& rod) {
  const double a = rod.a, b = rod.b, r = rod.r;
  SteppedRodSolution s;
  switch (rod.scheme) {
    case 1:
      // In each scheme C is a fixed multiple of 4·y1·y3 - y2² from the stiffness form, and A is
      // the same multiple of that expression for the load form, so a changed coefficient must be
      // changed in both places. For scheme 1 with r = 1, the stiffness triple 4.8, 24, 30.476
      // gives 9.143, and 56 times that is C = 512.
      s.A = 682459.0 / 2580480 * a * a + 136.0 / 105 * b * b + 136.0 / 105 * a * b;
      s.Q = -25973.0 / 2240 * r * a - 3392.0 / 105 * r * b - 3392.0 / 105 * b -
            139169.0 / 6720 * a;
      s.C = 40.5 * r * r + 431 * r + 40.5;
      s.load = {(b + a / 2) * 17 / 35, 17.0 / 7 * b + 6353.0 / 5376 * a,
                64.0 / 21 * b + 15509.0 / 10752 * a};
      s.stiffness = {2.4 * (r + 1), 10.75 * r + 13.25, (2035 * r + 3085) / 168};
      break;
    case 2:
      s.A = 61861.0 / 7741440 * a * a + 32.0 / 945 * b * b + 32.0 / 945 * a * b;
      s.Q = -18853.0 / 20160 * r * a - 704.0 / 315 * r * b - 704.0 / 315 * b -
            26203.0 / 20160 * a;
      s.C = 14.5 * r * r + 99 * r + 14.5;
      // Only the first entry is scaled by 100: a = 0, b = 1 stores 1.905 for 2/105. A, Q and C use
      // the unscaled value.
      s.load = {100 * (2 * b + a) / 105, 2.0 / 21 * b + 83.0 / 1792 * a,
                9203.0 / 161280 * a + 38.0 / 315 * b};
      s.stiffness = {0.4 * (r + 1), 1.75 * r + 2.25, (109 * r + 179) / 56};
      break;
    case 3:
      s.A = 29671.0 / 2064384 * a * a + 2.0 / 21 * b * b + 41.0 / 504 * a * b;
      s.Q = -7081.0 / 4480 * r * a - 179.0 / 35 * r * b - 109.0 / 35 * b - 7501.0 / 4480 * a;
      s.C = 18 * r * r + 99 * r + 11;
      s.load = {3.0 / 35 * b + 157.0 / 4480 * a, 17.0 / 35 * b + 1721.0 / 8960 * a,
                42683.0 / 161280 * a + 218.0 / 315 * b};
      s.stiffness = {0.9 * (r + 1), 4.5 * r + 5.5, (319 * r + 473) / 56};
      break;
    case 4:
      s.A = 210091.0 / 552960 * a * a + 304.0 / 135 * b * b + 2777.0 / 1080 * a * b;
      s.Q = -50909.0 / 2016 * a - 2120.0 / 63 * b - 5816.0 / 63 * r * b - 82115.0 / 2016 * r * a;
      s.C = 365 * r * r + 582 * r + 77;
      s.load = {128.0 / 105 * b + 617.0 / 840 * a, 8979.0 / 1792 * a + 179.0 / 21 * b,
                940.0 / 63 * b + 275815.0 / 32256 * a};
      s.stiffness = {7.9 * r + 4.9, 52.75 * r + 35.25, 620.0 / 7 * r + 445.0 / 7};
      break;
    case 5:
      s.A = 11992057.0 / 184320 * a * a + 10768.0 / 45 * b * b + 109019.0 / 360 * a * b;
      s.Q = -1335247.0 / 672 * a - 46552.0 / 21 * b - 79144.0 / 21 * r * b -
            1808209.0 / 672 * r * a;
      s.C = 265 * r * r + 10926 * r + 2121;
      s.load = {7187.0 / 280 * a + 1088.0 / 35 * b, 1385.0 / 7 * b + 290995.0 / 1792 * a,
                8285215.0 / 32256 * a + 19840.0 / 63 * b};
      s.stiffness = {15.9 * r + 60.9, 92.75 * r + 395.25, 7585.0 / 56 * r + 35935.0 / 56};
      break;
    default:
      // Leaves before the root is taken, because A is still zero here and would be the divisor.
      return s;
  }
  // With A and C positive and Q negative, the minus sign picks the smaller root, the lowest
  // critical load. Scheme 1 with a = 0, b = 1, r = 1 gives x of about 9.88 and mu of about 0.999,
  // close to the exact 1 for a uniform hinged rod.
  s.x = (-s.Q - std::sqrt(s.Q * s.Q - 4 * s.A * s.C)) / (2 * s.A);
  s.mu = std::numbers::pi / std::sqrt(s.x);
  return s;
}

SteppedRod SteppedRodEnergySolve() {
  const SteppedRod rod = SteppedRodOf(CurrentParamArray());
  const SteppedRodSolution s = SolveSteppedRod(rod);
  const std::string number = std::to_string(FirstVariantNo + VariantIndex - 1);

  // The second table gets mu and the relations, while the energy forms go to the first, so the
  // variant number is written to both.
  TexWriteLnAns2(number + " & " + Str(s.mu, 5, 3) + "&");
  TexWriteLnAns2(kRelations[rod.scheme]);

  TexWriteLnAns(number);
  TexTextNum3Ans(" &\\small $Pl^2(", rod.scheme == 2 ? "\\cdot10^{-2}C_4^2+" : "C_4^2+",
                 "C_4C_5+", "C_5^2)", s.load[0], s.load[1], s.load[2]);
  TexTextNum3Ans("-EJ(", "C_4^2+", "C_4C_5+", "C_5^2)$", s.stiffness[0], s.stiffness[1],
                 s.stiffness[2]);

  // Must follow the same flag as the extra heading column in MechMat34Head, or the row and the
  // heading differ in width.
  if (NamedAssignmentsMode) TexWriteLnAns2("&" + StudentNameTeX());
  return rod;
}

void MechMat34Head() {
  VariantBoxWidth = 170;
  OpenAnswerTable(4);
  TexWriteLnAns("\\No\\ru & \\mc{Энергия системы через $C_4$, $C_5$}\\\\\\hline");
  OpenAnswerTable2(4);
  TexWriteAns2(
      std::string("\\No\\ru &\\mc{$\\mu $} & \\mc{$C_0,\\dots,C_3$ из условий закрепления}") +
      (NamedAssignmentsMode ? "& \\mc{Студент}" : "") + "\\\\\\hline");
  DefineGuideBox("slhrtbig", 4);
  DefineGuideBox("slhrtsml", 3);
  DefineClampBox("rskzdsml", 3);
  DefineClampBox("rskzdbig", 4);
  // Left set for the rest of the run; every other generator that draws
  // blocks sets the flag itself.
  BlockCentered = 1;
  DefineRodBox("sterstupa", 5, 3);
  DefineRodBox("sterstupb", 3, 5);
  TexWriteLn(
      "\\tabcolsep=1pt Прямолинейный стержень длиной $l$, закрепленный по концам, сжимается "
      "одной или двумя продольными силами.  Задано соотношение моментов инерции участков "
      "стержня.  Определить коэффициент $\\mu$ приведения длины стержня в формуле для "
      "критической силы $P_{\\mbox{\\scriptsize кр}}=\\pi^2EJ/(\\mu l)^2$ энергетическим "
      "методом (методом Ритца), приняв прогиб в виде $v=\\sum_{k=0}^{5}C_k\\xi^k$, "
      "$\\xi=x/l$ ($x$ от левого конца), а $C_0,\\dots,C_3$ выразив через $C_4$ и $C_5$ "
      "из условий закрепления.\\\\ \\noindent ");
}

void MechMat34Variant() {
  // The solver returns the adjusted multipliers, so the figure shows the same forces the answers
  // were computed for.
  const SteppedRod rod = SteppedRodEnergySolve();
  // The ratio is J1/J2, so 0.8 makes the right half the thicker one. The drawing shows only which
  // half is thicker, not by how much.
  const bool thickRight = rod.r < 1;

  BeginPicture(70, 68, -45, -29);
  if (rod.b != 0) DrawRedForceLabeled(-1, 0, ForceLabel(rod.b), 107, 0, 15, -3, 4);
  // The force at the step lies on the thicker half, its arrowhead within
  // that half's outlines: on the thinner one (3 high) the head (4 wide)
  // spilled over both of its outlines. Its tail stands at the step when
  // the thicker half is on the left.
  if (rod.a != 0) DrawRedForceLabeled(-1, 0, ForceLabel(rod.a), thickRight ? 45 : 30, 0, 15, -3, 4);
  // Matches kRelations: schemes 1 and 5 have C2 = 0, no bending moment at the left end, while the
  // others have C1 = 0, no rotation.
  if (rod.scheme == 1 || rod.scheme == 5) {
    PutFixedHinge(-31.5, 0);
  } else {
    PutHatchLR(-1, -30, -6, 12);  // clamped
  }
  switch (rod.scheme) {
    case 1:
    case 3:
      PutBox("dnst", 91.5, 0);
      break;
    case 2:
      PutBox(thickRight ? "rskzdbig" : "rskzdsml", 91.5, 0);
      break;
    default:  // 4, 5: guided
      // In schemes 4 and 5 the relations make the slope and the third derivative vanish at the
      // right end but leave the deflection free, hence a guide and not a clamp.
      PutBox(thickRight ? "slhrtbig" : "slhrtsml", 90.5, 0);
      break;
  }
  PutBox(thickRight ? "sterstupb" : "sterstupa", 0, 0);
  // The halves named as the data line names them, in black apart from the
  // forces' letters.
  PutText("\\scriptsize $J_1$", -3, 5);
  PutText("\\scriptsize $J_2$", 64, 5);
  DrawHorizontalDimensionLabeled("$l/2$", -30, 30, -22);
  DrawHorizontalDimensionLabeled("$l/2$", 30, rod.scheme == 1 || rod.scheme == 3 ? 90 : 85, -22);
  EndPicture();
  TexTextNumLn("\\vskip5mm $J_1=", "J$, $J_2=J$", rod.r);
}
