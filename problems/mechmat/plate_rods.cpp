// Plate held by rods ("Механика материалов" tab, problem 23).
#include "problems/mechmat/plate_rods.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <string>

#include "figures/arcs.h"
#include "figures/bars.h"
#include "figures/blocks.h"
#include "figures/dimensions.h"
#include "figures/geometry.h"
#include "figures/primitives.h"
#include "figures/solver.h"
#include "figures/vectors.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/fractions.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/plain_text.h"
#include "shell/texout/writers.h"

namespace {

constexpr double kPi = std::numbers::pi;

int PrintedVariantNo() { return FirstVariantNo + VariantIndex - 1; }

struct SignPair {
  int first, second;
};
const SignPair RodDirectionSigns[4] = {{0, 0}, {1, 1}, {1, -1}, {-1, -1}};

int RingIndexWrap(int j) { return j < 13 ? j : j - 12; }

// The twelve support places around the plate, clockwise from its left side.
void SupportRing(int place, double d1, double d2, double d3, double& x, double& y) {
  static const double kX[13][3] = {{0, 0, 0},  {-1, 0, 0}, {-1, 0, 0}, {-1, 0, 0}, {0, 0, 0},
                                   {0, 40, 0}, {0, 0, 1},  {0, 0, 1},  {0, 0, 1},  {0, 0, 1},
                                   {0, 40, 0}, {0, 0, 0},  {-1, 0, 0}};
  static const double kY[13][3] = {{0, 0, 0},  {0, 0, 0},  {0, 20, 0}, {1, 20, 0}, {1, 20, 0},
                                   {1, 20, 0}, {1, 20, 0}, {0, 20, 0}, {0, 0, 0},  {-1, 0, 0},
                                   {-1, 0, 0}, {-1, 0, 0}, {-1, 0, 0}};
  x = kX[place][0] * d1 + kX[place][1] + kX[place][2] * d3;
  y = kY[place][0] * d2 + kY[place][1];
}

// Rows c and s of two rods, crossed.
double RodCross(const FourRodPlate& r, int i, int j) { return r.c[i] * r.s[j] - r.s[i] * r.c[j]; }

double RodMomentArm(const FourRodPlate& r, int i) {
  return kPlateCornerX[i] * r.s[i] - kPlateCornerY[i] * r.c[i];
}

void SetRodGeometry(FourRodPlate& r, int i) {
  const double dx = r.sx[i] - kPlateCornerX[i], dy = r.sy[i] - kPlateCornerY[i];
  r.L[i] = std::hypot(dx, dy);
  r.c[i] = dx / r.L[i];
  r.s[i] = dy / r.L[i];
  r.arm[i] = RodMomentArm(r, i);
}

// The compatibility row: the cofactors of the equilibrium rows times the
// lengths, so that the rods' elongations fit one rigid motion of the plate.
void SetCompatibilityRow(FourRodPlate& r) {
  const double a1 = r.arm[1], a2 = r.arm[2], a3 = r.arm[3], a4 = r.arm[4];
  auto x = [&r](int i, int j) { return RodCross(r, i, j); };
  r.compat[1] = -(x(2, 3) * a4 + x(4, 2) * a3 + x(3, 4) * a2) * r.L[1];
  r.compat[2] = (x(1, 3) * a4 + x(4, 1) * a3 + x(3, 4) * a1) * r.L[2];
  r.compat[3] = -(x(1, 2) * a4 + x(4, 1) * a2 + x(2, 4) * a1) * r.L[3];
  r.compat[4] = (x(1, 2) * a3 + x(3, 1) * a2 + x(2, 3) * a1) * r.L[4];
}

// The three equilibrium rows have full rank when some 3x3 minor is not zero;
// the compatibility row holds exactly those minors (times lengths).
bool EquilibriumHolds(const FourRodPlate& r) {
  double largest = 0;
  for (int j = 1; j <= 4; ++j) largest = std::fmax(largest, std::fabs(r.compat[j] / r.L[j]));
  return largest > 1e-6;
}

// ---- Level 1 ----

void DrawRodAngleMarks(const TwoRodPlate& v) {
  const double x5 = PointX[5], y5 = PointY[5], x6 = PointX[6], y6 = PointY[6];
  // The rod at C carries number 2 and the rod at B number 1, as the answers.
  switch (v.p1) {
    case 1:
      DrawAngleArc(0, "\\beta", 2, x5, y5, 0, 0.927, 10, 0);
      DrawLine(x5, y5, x5 + 12, y5);
      PutLabel("2", MidX(5, 4) - 4, MidY(5, 4));
      break;
    case 2:
      DrawAngleArc(0, "\\beta", 1, x5, y5, -0.927, 0, 10, -2);
      DrawLine(x5, y5, x5 + 12, y5);
      PutLabel("2", MidX(5, 4) - 6, MidY(5, 4) - 2);
      break;
    default:
      DrawAngleArc(0, "\\beta", -2, x5, y5, kPi, kPi + 0.927, 10, -2);
      DrawLine(x5, y5, x5 - 12, y5);
      PutLabel("2", MidX(5, 4) + 4, MidY(5, 4) - 2);
      break;
  }
  switch (v.p2) {
    case 1:
      DrawAngleArc(0, "\\alpha", 2, x6, y6, 0, 0.644, 12, 0);
      DrawLine(x6, y6, x6 + 14, y6);
      PutLabel("1", MidX(6, 2) - 5, MidY(6, 2) - 2);
      break;
    case 2:
      DrawAngleArc(0, "\\alpha", -2, x6, y6, kPi - 0.644, kPi, 12, 0);
      DrawLine(x6, y6, x6 - 14, y6);
      PutLabel("1", MidX(6, 2) + 4, MidY(6, 2) - 2);
      break;
    default:
      DrawAngleArc(0, "\\alpha", -2, x6, y6, kPi, kPi + 0.644, 12, 0);
      DrawLine(x6, y6, x6 - 14, y6);
      PutLabel("1", MidX(6, 2) + 4, MidY(6, 2) - 4);
      break;
  }
}

void TwoRodPlateData(const TwoRodPlate& v) {
  TexWriteLnAns(std::to_string(PrintedVariantNo()) + "&" + std::to_string(v.S1) + "&" +
                std::to_string(v.S2));
}

// ---- Other levels ----

void FourRodPlateSolve(const FourRodPlate& r) {
  TexWriteLnAns(std::to_string(PrintedVariantNo()));
  TexWriteLnAns2(std::to_string(PrintedVariantNo()) + "&");
  // The compatibility equation: coefficients to three decimals, 1.000 too.
  LinearTerms terms;
  for (int i = 1; i <= 4; ++i) terms.push_back({r.compat[i], "S_" + std::to_string(i)});
  const auto thousandths = [](double v) { return Str(v, 0, 3); };
  TexWriteLnAns2("$" + LinearForm(terms, 0, {.number = thousandths, .times = ""}) + "=0$" +
                 (NamedAssignmentsMode ? "&" + StudentNameTeX() : std::string()) + " ");
  for (int i = 1; i <= 4; ++i) {
    TexWriteLnAns(r.solved ? "&" + Str(r.S[i], 6, 3) + " " : std::string("&  ---  "));
  }
}

// The plate filled and outlined from its corner points 4 (lower left) and 2
// (upper right), so that it ends exactly where its rods are hinged; the
// corner numbers stand inside it, clear of the rods leaving the corners.
void DrawPlate() {
  const double x0 = PointX[4], y0 = PointY[4], x1 = PointX[2], y1 = PointY[2];
  PutAt("{\\textcolor{gren}{\\rule{" + FmtReal(x1 - x0) + "\\unitlength}{" + FmtReal(y1 - y0) +
            "\\unitlength}}}",
        x0, y0);
  SetLineWidth(1);
  MoveTo(x0, y0);
  LineTo(x1, y0);
  LineTo(x1, y1);
  LineTo(x0, y1);
  LineTo(x0, y0);
  TexWriteLn("%");
  PutLabel("4", x0 + 2.5, y0 + 2);
  PutLabel("1", x0 + 2.5, y1 - 7);
  PutLabel("3", x1 - 6.5, y0 + 2);
  PutLabel("2", x1 - 6.5, y1 - 7);
}

}  // namespace

const std::array<double, 5> kPlateCornerX = {0, 0, 40, 40, 0};
const std::array<double, 5> kPlateCornerY = {0, 20, 20, 0, 0};

TwoRodPlate MakeTwoRodPlate(int v1, int v2, int v3, int v4, int v5, int v6, int v7) {
  TwoRodPlate v;
  v.p1 = v1 > 3 ? 1 : v1;
  v.p2 = v2 > 3 ? 1 : v2;
  v.s1 = RodDirectionSigns[v.p1].first, v.t1 = RodDirectionSigns[v.p1].second;
  v.s2 = RodDirectionSigns[v.p2].first, v.t2 = RodDirectionSigns[v.p2].second;
  v.k = v6 + 1;
  v.P = 10 * (v7 * v7 + 2 * v5 + v.p1);
  v.b = v4 + 4;
  v.a = v3 + 4;
  v.D = v.P * v.b - 15 * v.a * v.a - 3 * v.k * v.b * v.b;
  v.S1 = -5 * v.b * v.k * v.s2;
  v.S2 = 25 * v.a * v.s1;
  return v;
}

FourRodPlate MakeFourRodPlate(const std::array<int, 5>& rods, int v1, int v2, int v5, int v6,
                              int v7) {
  FourRodPlate r;
  const double d1 = v5 + 12, d2 = v6 + 12, d3 = static_cast<byte>(v7) + 52;
  r.P = v1 + 4;
  r.m = (2 * v2 + 5) * (v1 - 3);
  if (r.m == 0) r.m = 10;
  for (int i = 1; i <= 4; ++i) {
    r.place[i] = RingIndexWrap(rods[i] + 3 * i - 2);
    SupportRing(r.place[i], d1, d2, d3, r.sx[i], r.sy[i]);
    SetRodGeometry(r, i);
  }
  SetCompatibilityRow(r);
  // Rods that cannot hold the plate (all parallel, or all through one point):
  // rod 4 moves on round the ring until they can.
  while (!EquilibriumHolds(r) && r.moves < 12) {
    ++r.moves;
    r.place[4] = RingIndexWrap(r.place[4] + 1);
    SupportRing(r.place[4], d1, d2, d3, r.sx[4], r.sy[4]);
    SetRodGeometry(r, 4);
    SetCompatibilityRow(r);
  }
  if (!EquilibriumHolds(r)) return r;
  ClearLinearSystem(4);
  for (int i = 1; i <= 4; ++i) {
    SolverMatrix[1][i] = r.c[i];
    SolverMatrix[2][i] = r.s[i];
    SolverMatrix[3][i] = r.arm[i];
    SolverMatrix[4][i] = r.compat[i];
  }
  SolverRhs[1][1] = 0;
  SolverRhs[2][1] = r.P;
  SolverRhs[3][1] = 20 * r.P - r.m;  // the weight acts at the plate's middle, x = 20
  SolverRhs[4][1] = 0;
  if (TrySolveLinearSystem(4, 1) != SolveStatus::kSolved) return r;
  r.solved = true;
  for (int i = 1; i <= 4; ++i) r.S[i] = SolverRhs[i][1];
  return r;
}

bool NearlyAMechanism(const FourRodPlate& r) {
  // The compatibility row holds the 3x3 minors of the equilibrium rows (times
  // the lengths); by Cauchy-Binet their squares add up to det(E·Eᵀ).
  double gram = 0;
  for (int j = 1; j <= 4; ++j) gram += std::pow(r.compat[j] / r.L[j] / 20, 2);
  return !r.solved || std::sqrt(gram) < 0.1;
}

void MechMat23Head() {
  VariantBoxWidth = 174;
  ClearPoints(9);
  TexWriteLn(
      " Шарнирно закрепленная пластина удерживается в равновесии двумя стержнями  одинаковой "
      "жесткости. Длины стержней $l_1$ и $l_2$. На пластину действует момент $m$ и вертикальная "
      "сила $P$. Найти усилия в стержнях (растягивающие усилия положительны).\\\\ \\noindent");
  OpenAnswerTable(12);
  TexWriteLnAns(" \\ru\\No &\\mc{$S_1$}&\\mc{$S_2$}\\\\ \\hline");
}

void MechMat23Variant() {
  if (VariantParam1 > 3) VariantParam1 = 1;
  if (VariantParam2 > 3) VariantParam2 = 1;
  const TwoRodPlate v = MakeTwoRodPlate(VariantParam1, VariantParam2, VariantParam3, VariantParam4,
                                        VariantParam5, VariantParam6, VariantParam7);
  TwoRodPlateData(v);

  // Rod 1 running down to the left (p2 = 1) ends near A on a short AB: its
  // support would stand on A's. Both supports then lean apart (A's foot to
  // the left, the rod's to the right) and, where that leaves too little
  // room, rod 1 is drawn shorter along its own line (the rods' drawn
  // lengths are not to scale: l2 = (k/5)l1 is printed).
  bool lean = false;
  for (double share = 1;; share -= 0.05) {
    ClearPoints(6);
    SetPoint(2, v.b, 0);
    SetPoint(3, v.b, v.a);
    SetPoint(4, 0, v.a);
    SetPoint(5, -3 * v.s1, v.a - 4 * v.t1);
    SetPoint(6, v.b - 4 * v.t2 * share, -3 * v.s2 * share);
    PictureWidth = 100;
    PictureHeight = 60;
    FitPointsToPicture(6, 0);
    if (v.p2 != 1) break;
    // Units apart, a unit to spare: upright hinges are 16 wide and reach
    // from 1.5 over their pins to 12 under; leaning ones keep 6 between
    // their pins clear.
    const double across = PointX[6] - PointX[1], below = PointY[1] - PointY[6];
    if (below >= 14.5 || across >= 17) break;
    lean = true;
    if (across >= 7.5 || share < 0.3) break;
  }

  BeginPicture(100, 100, -40, -20);
  // Another problem may leave blocks centred; this plate is drawn by its corner.
  BlockCentered = 0;
  DrawBlock(1, PointX[1], PointY[1], 0, DimScale * v.b, DimScale * v.a);
  DrawJoint(2);
  DrawJoint(4);
  PutBoxAtPoint(1, lean ? "leanhingl" : "hing");
  if (v.p1 == 1) {
    PutFixedHingeAtPoint(5);
  } else {
    PutUpHingeAtPoint(5);
  }
  if (v.p2 == 3) {
    PutUpHingeAtPoint(6);
  } else {
    PutBoxAtPoint(6, lean ? "leanhingr" : "hing");
  }
  DrawRodAngleMarks(v);
  SetLineWidth(6);
  DrawBarBetweenHinges(4, 5);
  DrawBarBetweenHinges(2, 6);
  SetLineWidth(1);
  PutBox(v.D > 0 ? "vmomentp" : "vmoment", MidX(2, 4), MidY(2, 4));
  DrawRedThickVector(0, -1, PointX[3], PointY[3] + 17, 17);
  PutLabel("$m$", MidX(2, 4) + 4, PointY[2] + 8);
  PutLabel("$P$", PointX[2] + 4, PointY[3] + 8);
  PutLabel("$A$", PointX[1] - 9, PointY[1] - 3);
  PutLabel("$B$", PointX[2] + 3, PointY[2] - 3);
  PutLabel("$C$", PointX[1] - 9, PointY[4] - 3);
  EndPicture();

  TexTextNum2Ln("\\par {\\small $P=", "$~Н, $m=", "$~Н$\\cdot$м,  ", v.P, std::abs(v.D));
  TexTextNum2Ln("$AB=", "$~м, \\\\ $AC=", "$~м, $\\cos\\alpha=\\sin\\beta=0.8$, ", v.b, v.a);
  if (v.k == 5) {
    TexWrite("$l_1=l_2$.}");
  } else {
    TexTextNumLn("$l_2=(", "/5)l_1$.}", v.k);
  }
}

namespace {

// The support of rod i: hung from a ceiling above the plate's lower edge,
// standing on the floor elsewhere. Ring places 13 to 17 apart would draw
// their grounds over each other and a rod past the next one's ground: two
// such supports on one row lean apart along their ground, and one at the
// side's end of a column turns to a wall beside it when the row's end
// place next to it holds one too (the pins, and so the rods, stay put).
std::string RingSupportBox(const FourRodPlate& r, int i) {
  const auto used = [&r](int place) {
    return std::find(r.place.begin() + 1, r.place.end(), place) != r.place.end();
  };
  switch (r.place[i]) {
    case 1:
      return used(12) ? "lefthing" : "hing";
    case 2:
      return used(3) ? "lefthing" : "uphing";
    case 3:
      return used(4) ? "upleanhingl" : "uphing";
    case 4:
      return used(3) ? "upleanhingr" : "uphing";
    case 5:
      return used(6) ? "upleanhingl" : "uphing";
    case 6:
      return used(5) ? "upleanhingr" : "uphing";
    case 7:
      return used(6) ? "righthing" : "uphing";
    case 8:
      return used(9) ? "righthing" : "hing";
    case 9:
      return used(10) ? "leanhingr" : "hing";
    case 10:
      return used(9) ? "leanhingl" : "hing";
    case 11:
      return used(12) ? "leanhingr" : "hing";
    default:
      return used(11) ? "leanhingl" : "hing";
  }
}

}  // namespace

void MechMat23AltHead() {
  PictureWidth = 140;
  PictureHeight = 60;
  VariantBoxWidth = 174;
  ClearPoints(9);
  TexWrite("\\definecolor{gren}{rgb}{1,1,0.9}");
  TexWriteLn(
      " Однородная пластина весом $P$ удерживается в вертикальной плоскости четырьмя стержнями "
      "одинаковой жесткости. На пластину действует момент $m$. Размеры даны в см. Найти усилия "
      "в стержнях (растягивающие усилия положительны).\\\\ \\noindent");
  OpenAnswerTable2(12);
  TexWriteLnAns2(std::string("\\No\\ru & \\mc{Уравнение совместности деформаций}") +
                 (NamedAssignmentsMode ? "& \\mc{Студент}" : "") + "\\\\\\hline");
  OpenAnswerTable(12);
  TexWriteLnAns(" \\ru\\No &\\mc{$S_1$}&\\mc{$S_2$}&\\mc{$S_3$}&\\mc{$S_4$}\\\\ \\hline");
}

void MechMat23AltVariant() {
  std::array<int, 5> rods{};
  for (int i = 1; i <= 4; ++i) rods[i] = VariantParamTable[VariantIndex][i];
  const FourRodPlate r = MakeFourRodPlate(rods, VariantParam1, VariantParam2, VariantParam5,
                                          VariantParam6, VariantParam7);
  for (int i = 1; i <= 4; ++i) {
    SetPoint(i, kPlateCornerX[i], kPlateCornerY[i]);
    SetPoint(i + 4, r.sx[i], r.sy[i]);
  }
  SetPoint(9, 0, 0);
  FourRodPlateSolve(r);
  if (!r.solved) TexWrite("*************");
  if (NearlyAMechanism(r)) DrawRejected = true;

  FitPointsToPicture(9, 1);
  // The chain of widths runs at -21, clear of the hatching of a fixed hinge
  // at the lowest point (10.5 under it): at -18 its numbers touched it.
  BeginPicture(100, 103, -40, -23);
  DrawPlate();
  for (int i = 1; i <= 4; ++i) DrawJoint(i);
  for (int i = 1; i <= 4; ++i) PutBoxAtPoint(i + 4, RingSupportBox(r, i));
  SetLineWidth(6);
  for (int i = 1; i <= 4; ++i) DrawBarBetweenHinges(i, i + 4);
  SetLineWidth(1);
  DrawDimensionChains(8, 100, -21, -3, 1, 1, 7);
  PutBox(r.m > 0 ? "vmomentp" : "vmoment", PointX[9] + 20, PointY[9] + 11);
  // m in the middle of its arc (radius 6): from the centre on, it lay over
  // the arc's right end.
  PutLabel("$m$", PointX[9] + 16.6, PointY[9] + 9.3);
  EndPicture();
  TexTextNumLn("\\par {\\small $P=", "$~Н, ", r.P);
  TexTextNumLn("$m=", "$~Н$\\cdot$м.} ", std::fabs(r.m) * 0.01);
}
