// Critical force of a compressed rod ("Механика материалов" tab, problem 31;
// "Логика и вероятность" tab, problem 18 with a random length).
#include "problems/mechmat/critical_force.h"

#include <charconv>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "figures/dimensions.h"
#include "figures/hatching.h"
#include "figures/primitives.h"
#include "figures/vectors.h"
#include "problems/mechmat/rolled_profiles.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kE = 2e11;                  // Pa
constexpr double kYasinskyA = 3.1e8;         // Pa
constexpr double kYasinskyB = 1.14e6;        // Pa
constexpr double kLongestRod = 15;           // m: a longer rod takes a lower profile row
constexpr int kLowestSearchedRow = 4;        // the search stops on reaching this row
// Slot 0 is a filler so that the index matches j = 1..4 in SolveCriticalForce; the four used
// weights sum to 1, which the mean and variance there rely on.
constexpr double kLengthProbabilities[5] = {0, 0.1, 0.3, 0.5, 0.1};  // [1..4]

bool ProbabilityTab() { return ActiveTab == 9; }

struct Point {
  double x, y;
};
using Polyline = std::vector<Point>;

// The drawn section of each type, picture units: each polyline a move and lines.
const std::vector<Polyline>& SectionPolylines(int type) {
  // Entry 0 is empty so that the type indexes the table directly. The shapes also show which way
  // each profile faces, which decides the axis offsets in BuiltUpSectionOf: redraw a type and its
  // case there has to follow.
  static const std::vector<Polyline> kTypes[11] = {
      {},
      {{{-15, 7.5}, {-1, 7.5}, {-1, -7.5}}, {{15, 7.5}, {1, 7.5}, {1, -7.5}}},
      {{{-15, 15}, {-1, 15}, {-1, -15}, {-15, -15}}, {{15, 15}, {1, 15}, {1, -15}, {15, -15}}},
      {{{-1, 15}, {-15, 15}, {-15, -15}, {-1, -15}}, {{1, 15}, {15, 15}, {15, -15}, {1, -15}}},
      {{{-1, 15}, {-15, 15}, {-15, 1}},
       {{1, 15}, {15, 15}, {15, 1}},
       {{1, -15}, {15, -15}, {15, -1}},
       {{-1, -15}, {-15, -15}, {-15, -1}}},
      {{{-1, 15}, {-1, 1}, {-15, 1}},
       {{1, 15}, {1, 1}, {15, 1}},
       {{-1, -15}, {-1, -1}, {-15, -1}},
       {{1, -15}, {1, -1}, {15, -1}}},
      {{{-1, 15}, {-15, 15}},
       {{-7.5, 15}, {-7.5, -15}},
       {{-1, -15}, {-15, -15}},
       {{1, 15}, {15, 15}},
       {{7.5, 15}, {7.5, -15}},
       {{1, -15}, {15, -15}}},
      {{{-15, 7.5}, {-15, -7.5}, {-1, -7.5}}, {{15, 7.5}, {15, -7.5}, {1, -7.5}}},
      {{{-15, 15}, {-15, 1}, {-1, 1}},
       {{15, 15}, {15, 1}, {1, 1}},
       {{-15, -1}, {-1, -1}, {-1, -15}},
       {{15, -1}, {1, -1}, {1, -15}}},
      {{{-15, 15}, {-15, 1}, {15, 1}, {15, 15}}, {{-15, -1}, {-15, -15}, {15, -15}, {15, -1}}},
      {{{-15, 15}, {-15, 1}, {-1, 1}},
       {{15, 15}, {15, 1}, {1, 1}},
       {{-15, -1}, {-15, -15}, {-1, -15}},
       {{15, -1}, {15, -15}, {1, -15}}},
  };
  static const std::vector<Polyline> kNone;
  // The range test comes before the indexing; any other type gets the empty list, so
  // DrawBuiltUpSection draws nothing.
  return type >= 1 && type <= 10 ? kTypes[type] : kNone;
}

// The split into angles, channels and the I-beam type 6 must match the tables BuiltUpSectionOf
// reads for the same type, or the label would name a profile other than the one calculated.
bool AngleSection(int type) {
  return type == 1 || type == 4 || type == 5 || type == 7 || type == 8 || type == 10;
}
bool ChannelSection(int type) { return type == 2 || type == 3 || type == 9; }

// The profile label under the section: the number of the I-beam or channel,
// or an angle as "leg in cm/thickness in mm".
void PutProfileLabel(int type, int k) {
  // The size command stands before the formula: inside it, it would be
  // ignored with a warning.
  if (type == 6) {
    PutText("\\small $\\No " + FmtReal2(IBeamNumber[k]) + "$", -9, -30);
  } else if (ChannelSection(type)) {
    PutText("\\small $\\No " + FmtReal2(ChannelNumber[k]) + "$", -9, -30);
    if (k == 8) PutAt("a", 14, -30);  // the second row of 16 is 16a
  } else if (AngleSection(type)) {
    // The table holds millimetres, hence the factor 0.1. Rows 2 and 6 alone print a decimal; a
    // fractional leg in centimetres put into another row would be rounded unless this condition is
    // extended.
    const std::string leg = Str(AngleWidth[k] * 0.1, 3, k == 2 || k == 6 ? 1 : 0);
    const std::string thickness = Str(AngleThickness[k], 1, 0);
    PutBlueLabel(" \\No " + leg + "/" + thickness, -19, -25);
  }
}

// A random length as the number format writes it, unless that format would
// show another value (1.01 m reads "1"): then with its two decimals.
std::string LengthText(double l) {
  const std::string text = FmtReal(l);
  double shown = 0;
  // If the text does not parse, shown stays 0, the comparison fails for a nonzero length and the
  // two-decimal form is used.
  std::from_chars(text.data(), text.data() + text.size(), shown);
  return std::abs(shown - l) < 1e-9 ? text : Str(l, 1, 2);
}

}  // namespace

// The number under the root is E/σ = 2e11/1.95e8, so the limit is about 100.61. It has to change
// together with kE and the 195 MPa printed in the statement.
const double kLimitSlenderness = kPi * std::sqrt(1025.6410256410256);

// Sums the profiles' own moments and adds area times offset squared where their centroids lie off
// the common axis. Widths are tabulated in millimetres and centroid distances in centimetres, so
// widths are scaled by 0.1 before the two are combined.
BuiltUpSection BuiltUpSectionOf(int type, int k) {
  switch (type) {
    case 1:
    case 7:
      return {2 * AngleIx[k], 2 * AngleArea[k]};
    case 2: {
      const double z0 = ChannelZ0[k];
      return {2 * (ChannelIy[k] + z0 * z0 * ChannelArea[k]), 2 * ChannelArea[k]};
    }
    case 3: {
      // The flange tips meet in the middle, so each centroid lies a flange width less z0 from the
      // axis. Which of the two axes is weaker depends on the row, so both moments are computed and
      // the smaller one governs buckling.
      const double e = 0.1 * ChannelWidth[k] - ChannelZ0[k];
      const double j1 = 2 * (ChannelIy[k] + e * e * ChannelArea[k]);
      const double j2 = 2 * ChannelIx[k];
      return {j1 < j2 ? j1 : j2, 2 * ChannelArea[k]};
    }
    case 4: {
      const double e = 0.1 * AngleWidth[k] - AngleZ0[k];
      return {4 * (AngleIx[k] + e * e * AngleArea[k]), 4 * AngleArea[k]};
    }
    case 5:
    case 8:
      // In both layouts a leg of each angle lies along the horizontal axis, so the offset is z0.
      // In type 8 the centroids are farther from the vertical axis, which makes the horizontal one
      // the weaker.
      return {4 * (AngleIx[k] + AngleZ0[k] * AngleZ0[k] * AngleArea[k]), 4 * AngleArea[k]};
    case 6: {
      const double half = 0.05 * IBeamWidth[k];
      return {2 * (IBeamIy[k] + half * half * IBeamArea[k]), 2 * IBeamArea[k]};
    }
    case 9: {
      // Both channels face the same way, one above the other, so their centroids are one flange
      // width apart and the common axis runs halfway: a 100 mm flange gives 0.05 * 100 = 5 cm.
      // Type 10 uses the same reasoning for its angles.
      const double half = 0.05 * ChannelWidth[k];
      return {2 * (ChannelIy[k] + half * half * ChannelArea[k]), 2 * ChannelArea[k]};
    }
    case 10: {
      const double half = 0.05 * AngleWidth[k];
      return {4 * (AngleIx[k] + half * half * AngleArea[k]), 4 * AngleArea[k]};
    }
    default:
      return {};
  }
}

int RodLength(double J, double mu) {
  int l = static_cast<int>(Round(3 * std::sqrt(kE * J / 490000) / mu));
  // A zero length would make the slenderness zero, so the shortest rod is 1 m.
  if (l < 1) l += 1;
  return l;
}

ProfileChoice ChooseProfile(int k, const std::function<int(int)>& lengthAt) {
  ProfileChoice choice{k, lengthAt(k)};
  // Row 1 is the floor: below it there is no profile to read.
  while (choice.l > kLongestRod && choice.k > 1) {
    --choice.k;
    choice.l = lengthAt(choice.k);
    // Tested after the row and its length have both been updated, so the returned pair always
    // matches. A search that starts at row 4 or lower does not meet this stop and can go on down
    // to row 1.
    if (choice.k == kLowestSearchedRow) break;
  }
  return choice;
}

double CriticalForceKn(double lambda, double F) {
  // Pascals times m² give newtons, hence 0.001 for kN. At the limit the line gives about 195.3 MPa
  // against Euler's 195, so the two branches nearly join. Small slenderness, zero included, stays
  // on this branch and avoids the division below.
  if (lambda < kLimitSlenderness) return F * (kYasinskyA - kYasinskyB * lambda) * 0.001;
  const double ratio = kPi / lambda;
  return ratio * ratio * kE * F * 0.001;
}

CriticalForce SolveCriticalForce(int scheme, int type, int k, bool probability, int step) {
  CriticalForce c;
  c.mu = MuTable[scheme];
  // Converts cm⁴ and cm² to SI in one place, because RodLength and CriticalForceKn both expect
  // metres.
  const auto sectionAt = [type](int row) {
    BuiltUpSection s = BuiltUpSectionOf(type, row);
    s.J *= 1e-8;
    s.F *= 1e-4;
    return s;
  };
  const ProfileChoice choice =
      ChooseProfile(k, [&](int row) { return RodLength(sectionAt(row).J, c.mu); });
  const BuiltUpSection section = sectionAt(choice.k);
  c.k = choice.k;
  c.l = choice.l;
  c.J = section.J;
  c.F = section.F;
  c.i = std::sqrt(c.J / c.F);

  if (probability) {
    // A 1 m rod gets finer steps so its lengths stay close together: with step 6 it runs 1, 1.06,
    // 1.12, 1.18 m, while a 4 m rod runs 4, 4.3, 4.6, 4.9 m. Being a double, the divisor also
    // prevents integer division.
    const double divisor = c.l >= 2 ? 20 : 100;
    for (int j = 1; j <= 4; ++j) {
      const double lj = c.l + (j - 1) * step / divisor;
      const double lambda = c.mu * lj / c.i;
      if (lambda < kLimitSlenderness) c.marker = "(пл)";
      const double force = CriticalForceKn(lambda, c.F);
      c.lengths[j - 1] = lj;
      c.forces[j - 1] = force;
      c.mean += kLengthProbabilities[j] * force;
      c.variance += kLengthProbabilities[j] * force * force;
    }
    // Until here variance holds the mean of the squares, so this must follow the loop, once the
    // mean is complete. Forces 100, 90, 80, 70 give mean 84 and 7120 - 84² = 64.
    c.variance -= c.mean * c.mean;
  }

  // These describe the base length on both tabs; with a random length they repeat the first of the
  // four cases.
  c.lambda = c.mu * c.l / c.i;
  c.P = CriticalForceKn(c.lambda, c.F);
  return c;
}

CriticalForce CriticalForceSolve() {
  const bool probability = ProbabilityTab();
  const CriticalForce c =
      SolveCriticalForce(VariantParam1, VariantParam2, VariantParam3, probability, VariantParam7);
  // Stores the lowered row back into the variant, so call this once per variant: if the search
  // stopped at row 4 with a rod still over 15 m, a second call would start from 4 and go lower.
  VariantParam3 = static_cast<byte>(c.k);

  if (probability) {
    TexWrite("$l=[");
    for (int j = 0; j < 4; ++j) TexWriteLn(LengthText(c.lengths[j]) + (j < 3 ? ", " : " "));
    TexWrite("]$~м.\\\\[5mm]");
  }

  std::string row = std::to_string(FirstVariantNo + VariantIndex - 1);
  // Back from SI to the cm², cm⁴ and cm announced in the table's units row. The order and number
  // of columns must match MechMat31Head, which adds the same three on the probability tab.
  row += "&" + Str(c.F * 1e4, 12, 3) + "&" + Str(c.J * 1e8, 12, 3) + "&" + Str(c.i * 100, 12, 3);
  row += "&" + Str(c.mu, 4, 1) + "&" + Str(c.lambda, 12, 3) + "&" + Str(c.P, 12, 3);
  // The last column marks "(пл)" a series with a length below the limit
  // slenderness, whose force comes from Jasinski's formula.
  if (probability) {
    row += "&" + Str(c.mean, 12, 3) + "&" + Str(c.variance, 12, 4) + "&" + c.marker;
  }
  TexWriteLnAns(row);
  return c;
}

void DrawBuiltUpSection(int type) {
  for (const Polyline& line : SectionPolylines(type)) {
    MoveTo(line[0].x, line[0].y);
    for (std::size_t p = 1; p < line.size(); ++p) LineTo(line[p].x, line[p].y);
  }
}

void DrawBeamScheme(int type) {
  if (type < 1 || type > 5) return;
  // Together the flags give the five schemes: 1 clamped foot and guided head, 2 clamped and
  // pinned, 3 pinned at both ends, 4 clamped with a free head, 5 pinned foot and guided head. They
  // must agree with the order of MuTable.
  const bool guidedHead = type == 1 || type == 5;
  const bool pinnedFoot = type == 3 || type == 5;
  const bool pinnedHead = type == 2 || type == 3;
  if (pinnedFoot) PutFixedHinge(0, 0);
  SetLineWidth(12);
  // The rod stops at 38.5 under a pinned head, leaving room for the hinge placed at height 40.
  DrawLine(0, 1.5, 0, pinnedHead ? 38.5 : 41);
  SetLineWidth(1);
  if (guidedHead) PutHatchBothSides(0, 33, 7);
  if (pinnedHead) PutRodEndLeft(1, 40);
  if (!pinnedFoot) PutHatchUD(-1, -5, 1.5, 10);
  DrawRedForceLabeled(0, -1, "$P$", 0, 59, 17, 3, -3);
  DrawVerticalDimensionLabeled("$l$", 12, 0, guidedHead ? 33 : 40);
}

void MechMat31Head() {
  VariantBoxWidth = 170;
  OpenAnswerTable(18);
  // Cyrillic subscripts and units stand in text mode: math fonts have no
  // Cyrillic glyphs.
  if (ProbabilityTab()) {
    TexWriteAns(
        "\\No\\ru & \\mc{$F$}& \\mc{$J$}& \\mc{$i$}&\\mc{$\\mu$}& \\mc{$\\lambda$}& "
        "\\mc{$P_{\\mbox{\\scriptsize кр}}$}& \\mc{$M(P_{\\mbox{\\scriptsize кр}})$}& "
        "\\mc{$D(P_{\\mbox{\\scriptsize кр}})$}& \\mc{\\scriptsize по Ясинскому}\\\\\\hline");
  } else {
    TexWriteAns(
        "\\No\\ru & \\mc{$F$}& \\mc{$J$}& \\mc{$i$}&\\mc{$\\mu$}& \\mc{$\\lambda$}& "
        "\\mc{$P_{\\mbox{\\scriptsize кр}}$}\\\\\\hline");
  }
  TexWriteAns(
      "       & \\mc{см$^2$}& \\mc{см$^4$}& \\mc{см}& \\mc{$-$} & \\mc{$-$} & \\mc{кН} "
      "\\\\\\hline");
  if (ProbabilityTab()) {
    TexWriteLn(
        " Найти математическое ожидание и дисперсию критической силы $P$ центрально сжатого "
        "стержня длиной $l$, где $l$ --- случайная величина, заданная рядом распределения "
        "$p=[0.1,\\ 0.3,\\ 0.5,\\ 0.1]$.");
  } else {
    TexWriteLn(" Найти критическую силу $P$ центрально сжатого стержня длиной $l$. ");
  }
  TexWriteLn(
      " Известно симметричное поперечное сечение стержня, составленное из двух или четырех "
      "прокатных профилей (ГОСТ 8239-89, ГОСТ 8240-89, ГОСТ 8509-86), и схема закрепления. "
      "Модуль упругости материала $E=2\\cdot 10^5$~МПа.");
  TexWriteLn(
      " При гибкости, меньшей  $\\lambda=\\pi\\sqrt{E/\\sigma_{\\mbox{\\scriptsize пц}}}$, "
      "пользоваться формулой Ясинского $\\sigma_{\\mbox{\\scriptsize кр}}=a-b\\lambda$, где  "
      "$a=310$~МПа, $b=1.14$~МПа, $\\sigma_{\\mbox{\\scriptsize пц}}=195$~МПа.\\\\ \\noindent");
}

void MechMat31Variant() {
  // Solving comes first because it also writes the list of random lengths, which has to precede
  // the picture, and settles the profile row.
  const CriticalForce c = CriticalForceSolve();

  // The force arrow starts at the scheme's ordinate 59, 39 here: six units of
  // height above it keep the arrow and its label off the heading line.
  BeginPicture(70, 74, -30, -29);
  SetLineWidth(12);
  TexWrite("\\Blue{");
  DrawBuiltUpSection(VariantParam2);
  TexWriteLn("}%");
  TexWrite("\\put(50,-20){");
  DrawBeamScheme(VariantParam1);
  TexWriteLn("}%");
  // Takes the row from the solution, so the label names the profile the answers were calculated
  // for, even after the search lowered it.
  PutProfileLabel(VariantParam2, c.k);
  EndPicture();
  // On the probability tab the lengths were already written by CriticalForceSolve, so the single
  // length is left out there.
  if (!ProbabilityTab()) TexTextNumLn("\\hfill\\parbox[b]{99pt}{\\small $l=", "$~м}", c.l);
}
