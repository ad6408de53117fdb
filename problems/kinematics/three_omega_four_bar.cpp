// Problem 18 of the "Кинематика" tab: choosing the lengths of a four-bar for
// three given angular velocities.
#include "problems/kinematics/three_omega_four_bar.h"

#include <cmath>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "figures/arcs.h"
#include "figures/bars.h"
#include "figures/dimensions.h"
#include "figures/geometry.h"
#include "figures/hatching.h"
#include "figures/primitives.h"
#include "figures/support_grounds.h"
#include "problems/kinematics/label_placer.h"
#include "problems/kinematics/plane_mechanism.h"
#include "shell/error.h"
#include "shell/numeric.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

namespace {

constexpr int O = kFourBarO, A = kFourBarA, B = kFourBarB, C = kFourBarC;

double X(int i) { return PointX[i]; }
double Y(int i) { return PointY[i]; }

bool AbVertical(int scheme) { return scheme >= 6 && scheme <= 9; }

// Integer division of a rounded value, truncating toward zero.
long HalfOf(double x) { return Round(x) / 2; }

constexpr double kMarkRadius = 12;

// The crank's angle with the horizontal, 45 or 60 degrees.
double CrankAngle(int p2) { return (15 * p2 + 30) * std::numbers::pi / 180; }
std::string CrankAngleText(int p2) { return "$" + std::to_string(15 * p2 + 30) + "^\\circ$"; }

// Where the crank's angle value stands about the vertex of an arc from a1 to
// a1 + the angle: out along its middle direction.
std::pair<double, double> CrankAngleTextPlace(double a1, int p2) {
  const double m = a1 + CrankAngle(p2) / 2;
  return {-5.5 + (kMarkRadius + 6.5) * std::cos(m), -2.5 + (kMarkRadius + 4.5) * std::sin(m)};
}

// Whether the crank's angle value at point i (arc from a1) would touch the
// coupler or the rocker.
bool CrankMarkCrowded(int i, double a1, int p2) {
  const auto [tx, ty] = CrankAngleTextPlace(a1, p2);
  return AngleTextCrowded(CrankAngleText(p2), X(i) + tx, Y(i) + ty,
                          {X(A), Y(A), X(B), Y(B), X(B), Y(B), X(C), Y(C)});
}

// The grounds of O's and C's supports clear of the bars and the crank
// angle mark's horizontal side (at A or at O); none where nothing fits.
std::vector<int> SupportGroundsFor(int scheme, bool markAtA) {
  namespace sg = support_grounds;
  std::vector<sg::Segment> lines;
  for (auto [a, b] : {std::pair{O, A}, {A, B}, {B, C}}) lines.push_back({X(a), Y(a), X(b), Y(b)});
  auto away = [](int i, int j) {
    const double dx = X(j) - X(i), dy = Y(j) - Y(i), d = std::hypot(dx, dy);
    return std::pair{dx / d, dy / d};
  };
  std::vector<sg::Support> supports = {{O, sg::kBelow, {away(O, A)}},
                                       {C, sg::kBelow, {away(C, B)}}};
  if (!AbVertical(scheme)) {
    const int vertex = markAtA ? A : O;
    const double side = markAtA ? -1 : 1;
    lines.push_back({X(vertex), Y(vertex), X(vertex) + 14 * side, Y(vertex)});
    if (!markAtA) supports[0].away.push_back({side, 0});
  }
  return sg::FittingGrounds(supports, lines);
}

void DrawFourBar(int scheme, int p2) {
  FitPointsToPicture(4, 0);
  TexWrite("\\vskip1pt");
  BeginPicture(FigureSpanX * DimScale, 80, -10, -15);
  SetLineWidth(2);
  // The letters go to their drawn offsets, or near them where a mark or
  // another letter stands there (scheme 3 may put B beside O and its angle).
  LabelPlacer marks(LabelPlacer::Letters::kSmallBlue);
  // The crank's angle with the horizontal at O, or at A (the same angle)
  // where the coupler closes the opening at O; its value goes first, as it
  // stood in the mark's savebox before the letters.
  bool markAtA = !AbVertical(scheme) && CrankMarkCrowded(O, 0, p2) &&
                 !CrankMarkCrowded(A, std::numbers::pi, p2);
  // The fitted B may bring BC across O's ground (or AB across C's): such a
  // support turns to the nearest pose clear of the bars, away from its own;
  // where the mark's side at O leaves it no such pose, the mark goes to A
  // (its value, if crowded there, to the nearest free place).
  std::vector<int> grounds = SupportGroundsFor(scheme, markAtA);
  if (grounds.empty() && !markAtA && !AbVertical(scheme)) {
    grounds = SupportGroundsFor(scheme, true);
    markAtA = !grounds.empty();
  }
  if (grounds.empty()) grounds = {support_grounds::kBelow, support_grounds::kBelow};
  const int vertex = markAtA ? A : O;
  if (!AbVertical(scheme)) {
    const double a1 = markAtA ? std::numbers::pi : 0;
    const auto [tx, ty] = CrankAngleTextPlace(a1, p2);
    marks.Angle(CrankAngleText(p2), X(vertex), Y(vertex), a1, a1 + CrankAngle(p2), kMarkRadius,
                tx, ty);
  }
  if (scheme == 4 || scheme >= 8) {
    marks.Label("$C$", C, -4, 3);
  } else {
    marks.Label("$C$", C, 3, -2);
  }
  if (scheme == 1) {
    marks.Label("$B$", B, 3, -5);
  } else if (scheme == 3 || scheme == 5 || scheme == 6 || scheme == 7) {
    marks.Label("$B$", B, -11, -2);
  } else if (scheme == 4 || scheme == 8) {
    marks.Label("$B$", B, -10, 2);
  } else {
    marks.Label("$B$", B, 3, 0);
  }
  auto horizontal = [] { DrawHorizontalDimension(X(O), X(C), -14); };
  auto vertical = [] { DrawVerticalDimension(-1, Y(O), Y(C), FigureSpanX); };
  switch (scheme) {
    case 1:
    case 2:
      horizontal();
      marks.Label("$O$", O, -11, -3);
      marks.Label("$A$", A, -12, -1);
      break;
    case 4:
      horizontal();
      marks.Label("$O$", O, -8, 2);
      marks.Label("$A$", A, -12, -1);
      break;
    case 5:
      marks.Label("$O$", O, -11, -3);
      marks.Label("$A$", A, 3, -4);
      vertical();
      break;
    case 8:
    case 9:
    case 10:
      horizontal();
      vertical();
      marks.Label("$O$", O, -5, 2);
      marks.Label("$A$", A, 3, -1);
      break;
    default:
      horizontal();
      vertical();
      marks.Label("$O$", O, -11, -3);
      marks.Label("$A$", A, 3, -1);
      break;
  }
  if (scheme != 3 && scheme != 10) {
    if (X(C) < X(O)) {
      DrawDashedLine(static_cast<int>(Round((X(O) - X(C)) / 11)), X(O) - 10, Y(O), X(C) + 10, Y(O));
    } else if (X(C) > X(O)) {
      DrawDashedLine(static_cast<int>(Round((X(C) - X(O)) / 11)), X(O) + 10, Y(O), X(C) - 10, Y(O));
    }
  }
  SetLineWidth(8);
  for (auto [a, b] : {std::pair{O, A}, {A, B}, {B, C}}) DrawBarBetweenHinges(a, b);
  SetLineWidth(3);
  if (!AbVertical(scheme)) {
    PutBox(std::string(p2 == 1 ? "aNGLL" : "aNGLB") + (markAtA ? "r" : ""), X(vertex), Y(vertex));
  }
  DrawJoint(A);
  DrawJoint(B);
  for (std::size_t k = 0; k < 2; ++k)
    PutBoxAtPoint(k == 0 ? O : C, support_grounds::kGroundBoxes[grounds[k]]);
  marks.Flush();
  EndPicture();
}

// A quotient whose denominator is the difference of two stated angular
// velocities: equal ones leave no mechanism to fit.
double FitQuotient(double num, double den) {
  if (std::abs(den) < 1e-6) {
    throw RunError("Уравнение трех угловых скоростей: равные угловые скорости звеньев");
  }
  return num / den;
}

}  // namespace

double RoundStatedOmega(double omega) {
  if (std::abs(omega) > 2) return static_cast<double>(Round(omega));
  return static_cast<double>(Round(10 * omega)) * 0.1;
}

ProvisionalFourBar BuildProvisionalFourBar(int p1, int p2, int p3, int p4, int p5) {
  if (p1 < 1 || p1 > 10 || p2 < 1 || p2 > 2 || p3 < 1 || p3 > 4 || p4 < 1 || p4 > 4 || p5 < 1 ||
      p5 > 4) {
    throw RunError("Уравнение трех угловых скоростей: параметры вне границ");
  }
  ClearPoints(4);
  const double theta = (15 * p2 + 30) * std::numbers::pi / 180;
  const double L = 2 * p5 + 25;
  SetPoint(O, 0, 0);
  if (!AbVertical(p1)) SetPoint(A, L * std::cos(theta), L * std::sin(theta));
  int side = 0;
  switch (p1) {
    case 1:
      SetPoint(C, 4 * L, 0);
      SetPoint(B, static_cast<double>(HalfOf(X(A) + X(C)) + p4), -Y(A) - p5);
      side = -1;
      break;
    case 2:
      SetPoint(C, 3 * L, 0);
      SetPoint(B, static_cast<double>(HalfOf(X(A) + X(C)) + p4), Y(A) + 5 + 2 * p3);
      side = 1;
      break;
    case 3:
      SetPoint(C, 4 * L, L);
      SetPoint(B, X(A) + 6 - 4 * p3, Y(A) - 0.7 * L);
      side = p4 == 2 ? -1 : 1;
      break;
    case 4:
      SetPoint(C, -2.5 * L, 0);
      SetPoint(B, -p4 - 45, Y(A) - 2 * p3);
      side = 1;
      break;
    case 5:
      SetPoint(C, 0, -L - p4);
      SetPoint(B, -4 * L - p4, static_cast<double>(static_cast<int>(-L) / 3));
      side = -1;
      break;
    case 6:
      SetPoint(C, 6 * L, 0);
      SetPoint(A, (p2 + 1) * L + 2 * p4, L);
      SetPoint(B, X(A), -Y(A) - 2 * p5);
      break;
    case 7:
      SetPoint(C, 4 * L, 0);
      SetPoint(A, (p2 + 1) * L, L / 2);
      SetPoint(B, X(A), Y(A) + L);
      break;
    case 8:
      SetPoint(C, -5 * L, 0);
      SetPoint(A, L, L + p3);
      SetPoint(B, X(A), Y(A) + 2 * L + p4);
      break;
    case 9:
      SetPoint(C, -5 * L, 0);
      SetPoint(A, L, L + 2 * p3);
      SetPoint(B, X(A), -Y(A) - p4);
      break;
    default:
      SetPoint(C, -4 * L, L + p5);
      SetPoint(B, X(A) + p4 + 2, Y(A) + 3 * p4 + 11);
      side = -1;
      break;
  }
  const ProvisionalFourBar f{RoundedDistance(B, A), RoundedDistance(B, C), X(B), Y(B)};
  if (side != 0) SetTriangleVertex(A, C, B, side, f.ab, f.bc);
  return f;
}

FourBarOmegas FitFourBarToOmegas(int p1, int p2, int p5, int abLength) {
  ClearKinematicsTables(4);
  ClearKinematicsMatrix(4);
  ClearLinkEpsilon(4);
  if (p2 == 1) {
    LinkOmega[A][O] = LinkOmega[O][A] = p5;
    SolveLinkKinematics3(A, O, A);
    SolveLinkKinematics(A, B, C);
  } else {
    LinkOmega[B][C] = LinkOmega[C][B] = p5;
    SolveLinkKinematics3(B, C, B);
    SolveLinkKinematics(B, A, O);
  }
  FourBarOmegas w{RoundStatedOmega(LinkOmega[O][A]), RoundStatedOmega(LinkOmega[A][B]),
                  RoundStatedOmega(LinkOmega[B][C])};
  LinkOmega[O][A] = LinkOmega[A][O] = w.oa;
  LinkOmega[A][B] = LinkOmega[B][A] = w.ab;
  LinkOmega[B][C] = LinkOmega[C][B] = w.bc;
  if (!AbVertical(p1)) {
    if (std::abs(w.bc - w.ab) < 1e-5) {
      w.ab = 2 * w.bc;
      LinkOmega[A][B] = LinkOmega[B][A] = w.ab;
    }
    // ω_OA (A − O) + ω_AB (B − A) + ω_BC (C − B) = 0, solved for B.
    const double den = w.ab - w.bc;
    SetPoint(B, FitQuotient((X(O) - X(A)) * w.oa + X(A) * w.ab - X(C) * w.bc, den),
             FitQuotient((Y(O) - Y(A)) * w.oa + Y(A) * w.ab - Y(C) * w.bc, den));
  } else {
    // The same equation with AB vertical of the signed length r, solved for A.
    const double r = (p1 == 7 || p1 == 8) ? abLength : -abLength;
    const double den = w.bc - w.oa;
    SetPoint(A, FitQuotient(w.bc * X(C) - w.oa * X(O), den),
             FitQuotient((w.ab - w.bc) * r + w.bc * Y(C) - w.oa * Y(O), den));
    SetPoint(B, X(A), Y(A) + r);
  }
  return w;
}

void Kinematics18Head() {
  VariantBoxWidth = 180;
  // The crank's angle marks, at O and turned half round for A; the figure
  // writes their values.
  for (int c = 1; c <= 2; ++c) {
    const std::string name = c == 1 ? "aNGLL" : "aNGLB";
    DefineAngleMarkBox(name, 0, "", 0, 0, CrankAngle(c), kMarkRadius, 1);
    DefineAngleMarkBox(name + "r", 0, "", 0, std::numbers::pi, std::numbers::pi + CrankAngle(c),
                       kMarkRadius, -1);
  }
  OpenAnswerTable(4);
  TexWriteLnAns("\\ru\\No & {$ OA $ }&\\mc{ $ AB $}&\\mc{$BC$}\\\\\\hline");
  TexWriteLn(
      "Подобрать   длины   звеньев (в сантиметрах)  шарнирного четырехзвенника  так,  чтобы  "
      "в  некоторый  момент  движения  угловые   скорости его звеньев были бы равны заданным. "
      "Положение опорных  шарниров  четырехзвенника известно. Расстояния даны в сантиметрах, "
      "угловые скорости --- в рад/с и положительны при вращении против часовой стрелки.");
  CiteTextbookA(179);
}

void Kinematics18Variant() {
  const int scheme = VariantParam1, p2 = VariantParam2, p5 = VariantParam5;
  PictureWidth = 120;
  PictureHeight = 60;
  BlockCentered = 1;
  const int ab = BuildProvisionalFourBar(scheme, p2, VariantParam3, VariantParam4, p5).ab;
  const int crank = AbVertical(scheme) ? RoundedDistance(O, A) : 2 * p5 + 25;
  // The stated ω are rounded from the provisional mechanism as the picture's
  // frame places it; the fitted one, whose lengths are the answer, is drawn.
  FitPointsToPicture(4, 0);
  ScalePoints(4);
  const FourBarOmegas w = FitFourBarToOmegas(scheme, p2, p5, ab);
  const double lengths[3] = {Distance(O, A), Distance(A, B), Distance(B, C)};
  DrawFourBar(scheme, p2);
  ScalePoints(4);
  TexWriteAns(Str(FirstVariantNo + VariantIndex - 1, 2));
  for (double length : lengths) TexWriteAns("&" + Str(length, 8, 3));
  TexTextNumLn("\\vskip1mm\\small$\\omega_{OA}{=}", "$,\\\\ ", w.oa);
  TexTextNumLn("$\\omega_{AB}{=}", "$,", w.ab);
  TexTextNumLn("$\\omega_{BC}{=}", ",$", w.bc);
  if (AbVertical(scheme)) {
    TexTextNumLn("$AB\\perp OC$, $AB=", "$.", ab);
  } else {
    TexTextNumLn("$OA=", "$.", crank);
  }
}
