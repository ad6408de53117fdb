// Selection of the section of a compressed rod by the buckling coefficients
// ("Механика материалов" tab, problem 32).
#include "problems/mechmat/section_selection.h"

#include <cmath>
#include <numbers>
#include <string>

#include "figures/blocks.h"
#include "figures/dimensions.h"
#include "figures/primitives.h"
#include "figures/vectors.h"
#include "problems/mechmat/critical_force.h"
#include "problems/mechmat/rolled_profiles.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

namespace {

// Builds one buckling problem and its key from a row of small integer parameters, then writes the
// statement line, the answer row and the figures. SolveCompressedRod works backwards: a trial size
// gives a slenderness, that gives a table coefficient and then a rounded force, and SelectSection
// iterates to the size that carries this force. Both rely on SectionFactorsOf, which reduces a
// shape to multiples of b² and b⁴, so that b is the single unknown. The head prints the same φ
// table that PhiAt interpolates in.
constexpr double kPi = std::numbers::pi;
constexpr int kMaxPasses = 15;
constexpr double kPhiTolerance = 0.005;
constexpr int kLastPhiRow = 20;  // λ = 200

// The table's row for a slenderness, never past the last one.
int PhiRow(double lambda) {
  // Rows are 10 apart, so 47 gives row 4, and 200 or more gives row 20. Only the upper end is
  // limited: lambda must not be negative.
  const auto j = Trunc(lambda / 10);
  return j < kLastPhiRow ? static_cast<int>(j) : kLastPhiRow;
}

std::string FactorLabel(double v) { return "$" + FmtReal2(v) + "b$"; }

void DrawRectangle(double x, double y, double a, double b) { DrawBlock(4, x, y, 0, a, b); }

// The statement's table of φ by material and slenderness, the one the key
// interpolates in: a student needs it to meet the key.
void WritePhiTable() {
  // A ticket (487pt) is narrower than a problem set's page: closer columns.
  TexWriteLn(std::string("{\\footnotesize\\tabcolsep=") + (TicketMode ? "1pt" : "2pt") +
             "\\begin{tabular}{|l|*{21}{c|}}\\hline");
  std::string row = "$\\lambda$";
  for (int j = 0; j <= kLastPhiRow; ++j) row += "&" + FmtReal(10 * j);
  TexWriteLn(row + "\\\\\\hline");
  for (int m = 1; m <= 5; ++m) {
    const std::string_view title = MaterialTitles[m];
    // Keeps the title up to its first comma; without a comma, find returns npos and substr keeps
    // the whole title.
    row = std::string(title.substr(0, title.find(',')));
    // Two decimals each: FmtReal would print 0.99 as 1.
    for (int j = 0; j <= kLastPhiRow; ++j) row += "&" + Str(PhiTable[m][j], 1, 2);
    TexWriteLn(row + "\\\\\\hline");
  }
  TexWriteLn("\\end{tabular}}\\vskip2mm\\noindent ");
}

}  // namespace

SectionFactors SectionFactorsOf(int shape, double c, double d) {
  // Ratio of the ring's inner to outer diameter: walls of 0.1b leave 0.8, so kA = π/4 · 0.36 ≈
  // 0.283.
  const double e = 1 - 2 * c;
  switch (shape) {
    case 1:
      return {kPi / 4 * (1 - e * e), kPi / 64 * (1 - e * e * e * e)};
    case 2:
      return {1, 1.0 / 12};
    case 3:
      return {kPi / 4, kPi / 64};
    case 4:
      // J is about the axis parallel to the side d·b, which is the weaker one as long as d is at
      // least 1.
      return {d, d / 12};
    case 5: {
      const double kA = std::sqrt(3.0) / 4;
      return {kA, kA / 24};
    }
    case 6: {
      const double inner = (d - 2 * c) * (1 - 2 * c);
      // Outer rectangle minus the hole, whose height is (1 - 2c)b. With d = 1.5 and c = 0.1 the
      // hole is 1.3 · 0.8 = 1.04, so kA = 0.46.
      return {d - inner, (d - inner * (1 - 2 * c) * (1 - 2 * c)) / 12};
    }
    case 7:
      return {d * d - kPi / 4, d * d * d * d / 12 - kPi / 64};
    default:
      return {};
  }
}

double PhiAt(int material, double lambda) {
  const auto& phi = PhiTable[material];
  const int j = PhiRow(lambda);
  // The last row has no next one to interpolate towards.
  if (j == kLastPhiRow) return phi[kLastPhiRow];
  // At λ = 47 this is row 4 minus 0.7 of its drop to row 5.
  return phi[j] - (lambda - 10 * j) * 0.1 * (phi[j] - phi[j + 1]);
}

SectionChoice SelectSection(int material, SectionFactors f, double mu, double l, double P,
                            double phi0) {
  const double sigma = AllowedStress[material];
  const double ki = std::sqrt(f.kJ / f.kA);
  SectionChoice choice;
  double phi = phi0;
  while (true) {
    ++choice.passes;
    const double old = phi;
    // The 10 turns kN over MPa into cm²: P = 300, σ = 160 and φ = 0.5 give 37.5.
    const double area = 10 * P / (sigma * old);  // cm²
    choice.b = std::sqrt(area / f.kA);
    // The 100 turns metres into centimetres; ki·b is the radius of gyration.
    choice.lambda = 100 * mu * l / (ki * choice.b);
    const double fresh = PhiAt(material, choice.lambda);
    const double delta = std::abs(fresh - old) / old;
    // A larger φ gives a smaller b, hence a larger λ and a smaller φ on the next pass; averaging
    // damps this swing. The average made on the last pass goes unused, since b and λ already
    // belong to the old value.
    phi = (old + fresh) / 2;
    if (delta <= kPhiTolerance || choice.passes >= kMaxPasses) break;
  }
  return choice;
}

CompressedRod SolveCompressedRod(const ParamArray& p) {
  CompressedRod r;
  r.material = p[5];
  r.c = p[2] / 10.0;
  r.d = 1 + p[6] / 10.0;
  r.factors = SectionFactorsOf(p[1], r.c, r.d);
  const double ki = std::sqrt(r.factors.kJ / r.factors.kA);
  r.mu = MuTable[p[3]];
  // μ·l comes out near 2 + (p[4] + p[2]) / 15 m whatever the supports, because μ is divided out.
  // For a sum of 15 and μ = 0.7, 3 / 0.7 = 4.29 is rounded to 4.3 m.
  r.l = static_cast<double>(Round(10 * (2 + (p[4] + p[2]) / 15.0) / r.mu)) / 10;
  if (r.material == 3 || r.material == 5) r.l /= 2;  // cast iron and Д16Т: half as long

  const double trial = (2 * p[4] + 50 + 6 * p[3]) / 10.0;  // cm
  const auto lambda0 = Round(100 * r.mu * r.l / (ki * trial));
  r.phi0 = PhiTable[r.material][PhiRow(static_cast<double>(lambda0))];
  const double sigma = AllowedStress[r.material];
  // The force the trial section would carry, rounded to tens of kN: φ = 0.5, σ = 160 and 37.5 cm²
  // give 10 · 30 = 300. After this rounding the selected b need not equal the trial size.
  r.P = 10 * static_cast<double>(Round(0.01 * r.phi0 * sigma * r.factors.kA * trial * trial));
  // P is a multiple of 10 here, so this catches a force that rounded to 0. A force of exactly 1000
  // passes the next line unchanged.
  if (r.P < 10) r.P = 90;
  if (r.P > 1000) r.P = 990;

  r.choice = SelectSection(r.material, r.factors, r.mu, r.l, r.P, r.phi0);
  return r;
}

void DrawCompressedRodSection(int shape, double c, double d) {
  // The rectangles below are placed by their lower left corner; the flag is shared state that an
  // earlier figure may have set otherwise.
  BlockCentered = 0;
  switch (shape) {
    case 1:
      DrawCircle(20, 20, 40);
      // The drawn wall stays 3 units of 40 whatever c is; the label carries the real factor.
      DrawCircle(20, 20, 34);
      DrawHorizontalDimensionLabeled("$b$", 0, 40, -9);
      DrawVector(1, 0, 30, 20, 7);
      DrawVector(-1, 0, 47, 20, 7);
      PutLabel(FactorLabel(c), 43, 23);
      break;
    case 2:
      DrawRectangle(0, 0, 40, 40);
      DrawHorizontalDimensionLabeled("$b$", 0, 40, -9);
      DrawVerticalDimensionLabeled("$b$", 50, 0, 40);
      break;
    case 3:
      DrawCircle(20, 20, 40);
      DrawHorizontalDimensionLabeled("$b$", 0, 40, -9);
      break;
    case 4:
      DrawRectangle(0, 0, 40 * d, 40);
      DrawHorizontalDimensionLabeled(FactorLabel(d), 0, 40 * d, -9);
      DrawVerticalDimensionLabeled("$b$", 40 * d + 10, 0, 40);
      break;
    case 5:
      DrawLine(0, 0, 40, 0);
      // LineTo goes on from the previous end point, so the order of these calls matters; 34.641 is
      // the height 40 · √3 / 2.
      LineTo(20, 34.641);
      LineTo(0, 0);
      PutLabel("$A$", -9, -3);
      PutLabel("$B$", 42, -3);
      PutLabel("$C$", 21, 36);
      PutLabel("$AB=BC=AC=b$", -10, -15);
      break;
    case 6:
      DrawRectangle(0, 0, 40 * d, 40);
      DrawRectangle(5, 5, 40 * d - 10, 30);
      DrawHorizontalDimensionLabeled(FactorLabel(d), 0, 40 * d, -9);
      DrawVerticalDimensionLabeled("$b$", 40 * d + 10, 0, 40);
      DrawVector(1, 0, -7, 20, 7);
      DrawVector(-1, 0, 12, 20, 7);
      PutLabel(FactorLabel(c), -16, 23);
      break;
    case 7:
      DrawRectangle(0, 0, 20 * d, 20 * d);
      DrawCircle(10 * d, 10 * d, 20);
      DrawVector(1, 1, 10 * d, 10 * d, 6.8);
      DrawVector(-1, -1, 10 * d, 10 * d, 6.8);
      PutLabel("$b$", 10 * d - 3, 10 * d + 1);
      DrawHorizontalDimensionLabeled(FactorLabel(d), -1, 20 * d, -9);
      break;
    default:
      break;
  }
}

void MechMat32Head() {
  VariantBoxWidth = 200;
  OpenAnswerTable(4);
  TexWriteAns("\\No\\ru & \\mc{$ b$}&\\mc{$\\lambda $}&\\mc{$\\mu$} \\\\\\hline");
  TexWriteLn(
      " Прямолинейный стержень длиной $l$ сжимается продольной силой $P$.  Подобрать размер "
      "$b$ сечения стержня, пользуясь таблицей коэффициентов $\\varphi$ снижения допускаемых "
      "напряжений [$\\sigma$].  Принять точность вычисления $\\varphi$ равной 0,5\\%. Размер $b$ "
      "в ответах --- в см. "
      "\\vskip2mm\\noindent ");
  WritePhiTable();
}

void MechMat32Variant() {
  const CompressedRod r = SolveCompressedRod(CurrentParamArray());

  TexTextNum2Ln("{\\small " + std::string(MaterialTitles[r.material]) + ", $l=", "$~м, $P=",
                "$~кН.\\vskip9mm }", r.l, r.P);
  // The cells follow the order of the head's columns. Index 1 prints FirstVariantNo itself.
  TexWriteAns(std::to_string(FirstVariantNo + VariantIndex - 1) + " & " +
              Str(r.choice.b, 6, 3) + " & " + Str(r.choice.lambda, 6, 3) + " & " +
              Str(r.mu, 6, 1));

  BeginPicture(110, 68, -30, -19);
  DrawCompressedRodSection(VariantParam1, r.c, r.d);
  EndPicture();
  BeginPicture(70, 68, -30, -19);
  DrawBeamScheme(VariantParam3);
  EndPicture();
}
