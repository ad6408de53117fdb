// Composite construction of three bodies ("Статика" tab, problem 16).
#include "problems/statics/three_body_construction.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "figures/bars.h"
#include "figures/dimensions.h"
#include "figures/figstate.h"
#include "figures/framekit.h"
#include "figures/geometry.h"
#include "figures/primitives.h"
#include "figures/vectors.h"
#include "problems/statics/label_places.h"
#include "problems/statics/statics_helpers.h"
#include "shell/numeric.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

namespace {

// Points: 1 A, 6 E, 8 B (the supports), 4 C (the hinge), 2, 5, 7 corners
// that may carry the support D, 9 the end of A's overhang, 10 F at C.
constexpr int kA = 1, kC = 4, kE = 6, kB = 8;

// Couples of the bodies in FrameCouples: A (never loaded), B, E.
constexpr int kCoupleA = 1, kCoupleB = 2, kCoupleE = 3;

// Reactions by point (1 A, 8 B, 6 E, 2/5/7 D).
std::array<double, 9> gRX{}, gRY{};

double X(int i) { return PointX[i]; }
double Y(int i) { return PointY[i]; }
int P(int k) {
  const int p[] = {VariantParam1, VariantParam2, VariantParam3, VariantParam4,
                   VariantParam5, VariantParam6, VariantParam7};
  return p[k - 1];
}

bool OneOf(int v, std::initializer_list<int> set) {
  for (int s : set) {
    if (v == s) return true;
  }
  return false;
}

char Letter(int point) {
  switch (point) {
    case kA:
      return 'A';
    case kE:
      return 'E';
    case kB:
      return 'B';
    default:
      return 'D';
  }
}

std::string Name(char axis, int point) { return std::string(1, axis) + "_" + Letter(point); }

// The shape units d1..d7 by the parameters; later rules override earlier ones.
void SetDimensions() {
  const int p1 = P(1), p2 = P(2), p3 = P(3), p4 = P(4);
  double d1 = 12, d2 = 8, d3 = 4, d4 = 6, d5 = 6, d6 = 4, d7 = 4;
  if (p1 == 2 && p3 == 1) d4 = 4, d1 = 12;
  if ((p1 == 1 || p1 == 3) && p3 == 2) d1 = 6;
  if ((p1 == 5 || p1 == 6) && p2 == 1) d4 = 4, d2 = 10, d5 = 4, d6 = 6;
  if ((p1 == 5 || p1 == 6) && p2 == 2) d5 = 8, d6 = 4;
  if ((p1 == 7 || p1 == 8) && p2 == 2) d5 = 6, d6 = 4;
  if (p1 == 8) d3 = 10;
  if (p1 == 7 && p2 == 1) d6 = 12;
  if (p1 == 6 && p2 == 2 && p3 == 2) d3 = 14;
  if ((p1 == 7 || p1 == 8) && p3 == 2) d2 = 4;
  if (p1 == 8 && (p4 == 4 || p4 == 7)) d3 = 6;
  if (p1 == 2 && p2 == 2 && p3 == 2 && p4 == 3) d4 = 10;
  if (p1 == 8 && p2 == 2 && p3 == 1 && p4 == 8) d3 = d1 / 2, d5 = d6;
  if (p1 == 6 && p2 == 2 && p3 == 1 && p4 == 6) d1 = 20, d3 = d1 / 2;
  if (p1 == 3 && p2 == 1 && p3 == 1 && p4 == 3) d4 = 16;
  if (p1 == 4 && p2 == 1 && p3 == 2 && p4 == 4) d4 = 14;
  if (p1 == 5 && p2 == 1 && p3 == 1 && p4 == 5) d2 = d4;
  if (p1 == 2 && p2 == 1 && p3 == 1 && p4 == 2) d3 = 2;
  // A at (8, 16) would lie on the line CB, leaving the two hinges A and B
  // of this arrangement with a zero determinant; (8, 18) is off it.
  if (p1 == 5 && p2 == 2 && p3 == 1 && p4 == 3) d3 = 6;
  const double d[] = {d1, d2, d3, d4, d5, d6, d7};
  for (int k = 1; k <= 7; ++k) FrameDims[k] = d[k - 1];
}

// Points 11..13 widen the fitted box by a little around some supports.
void PlaceAuxiliaryPoints() {
  const int p1 = P(1), p4 = P(4);
  if (OneOf(p4, {2, 3, 7, 9})) {
    PointY[11] = Y(kA) + (p1 == 5 || p1 == 7 ? 0.1 : -0.1);
  } else if (p1 <= 4) {
    PointY[11] = Y(kA) - 0.1;
  } else {
    PointX[11] = X(kA) + (p1 <= 6 ? 0.1 : -0.1);
  }
  if (p4 == 6 || p4 == 8) {
    if (p1 <= 4) {
      PointY[12] = Y(2) + (p1 <= 2 ? -0.1 : 0.1);
    } else {
      PointX[12] = X(2) + (p1 <= 6 ? 0.1 : -0.1);
    }
  } else if (p4 == 5 || p4 == 7) {
    PointX[12] = X(5) + 0.1;
  }
  if (p4 == 5 || p4 == 7) {
    PointX[13] = X(kE) + 0.2;
  } else {
    PointY[13] = Y(kE) + 0.1;
  }
}

// The loads' letters, written once the bars, supports and dimensions are
// drawn: each at the place its load gives it when that is clear, else the
// nearest clear place by what it names (a force's arrow; a couple's arc, of
// radius 6, whose head reaches 7.3 from its centre).
// An angle's name keeps near its arc's middle. D, whose supports come near
// its usual places, waits with them and keeps by its point.
enum class Names { kForce, kCouple, kAngle, kPoint };
struct LateLetter {
  std::string name;
  double x, y;    // the place given
  double ax, ay;  // what it names: an arrow's or arc's middle, a couple's centre
  Names what;
};
std::vector<LateLetter> lateLetters;

void PutLateLetters() {
  for (const LateLetter& l : lateLetters) {
    if (l.what == Names::kAngle) {
      const LabelPlace p = LabelPlaces::OfWrittenPicture().PlaceTextByPoint(
          "\\scriptsize " + l.name, l.x, l.y, l.ax, l.ay);
      PutScriptText(l.name, p.x, p.y);
    } else if (l.what == Names::kCouple) {
      // Never nearer a joint than its arc's centre: there it reads as the
      // joint's name.
      LabelPlaces drawn = LabelPlaces::OfWrittenPicture();
      for (int i = 1; i <= 10; ++i) drawn.AddMember(X(i), Y(i), X(i), Y(i));
      PutLabelByRim(drawn, l.name, l.x, l.y, l.ax, l.ay, 7.3);
    } else {
      PutLabelByPoint(l.name, l.x, l.y, l.ax, l.ay);
    }
  }
}

void Statics16DrawAngledForce(int i, int sx, int sy, int k, bool push) {
  struct Place {
    double x, y;
  };
  // Label places by the signs (+,+), (+,-), (-,+), (-,-).
  static constexpr Place kLabel30[] = {{5, 11}, {0, -15}, {-15, 13}, {-11, -15}};
  static constexpr Place kLabel60[] = {{12, 12}, {0, -21}, {-7, 11}, {-7, -16}};
  const int column = (sx > 0 ? 0 : 2) + (sy > 0 ? 0 : 1);
  const bool thirty = Round(FrameLoadAngle[k]) == 30;
  const double len = thirty ? 24 : 18;
  // A push's letter right of its shaft, over the bar it stands on.
  const Place l = push ? Place{-2, 11} : thirty ? kLabel30[column] : kLabel60[column];
  DrawAngledLoad(i, sx, sy, len, 13, k, l.x, l.y, nullptr, false, push);
  // The shaft, the ray and the arc on the tail's side for a push.
  const int tx = push ? -sx : sx, ty = push ? -sy : sy;
  const auto name = static_cast<std::size_t>(k - 1);
  const AngledLoadText a = AngledLoadAngleName(X(i), Y(i), tx, ty, FrameLoadAngle[k]);
  lateLetters.push_back({std::string(" $ ") + FrameLoadAngleNames.at(name) + "$", a.putX, a.putY,
                         a.arcX, a.arcY, Names::kAngle});
  const double theta = FrameLoadAngle[k] * std::numbers::pi / 180;
  lateLetters.push_back({std::string("$\\vec ") + FrameLoadNames.at(name) + "$", X(i) + l.x,
                         Y(i) + l.y, X(i) + tx * std::cos(theta) * len / 2,
                         Y(i) + ty * std::sin(theta) * len / 2, Names::kForce});
}

void Statics16PutAngledForce(int i, int sx, int sy, int k, bool push = false) {
  DrawFrameForces(i, sx, sy, k);
  Statics16DrawAngledForce(i, sx, sy, k, push);
}

// Q or F along the y axis (shapes 1..4) or the x axis (5..8).
void Statics16PutAxialLoad(int i, int k, int s) {
  const std::string label =
      std::string("$\\vec ") + FrameLoadNames.at(static_cast<std::size_t>(k - 1)) + "$";
  if (P(1) <= 4) {
    DrawRedThickVector(0, s, X(i), Y(i) + 1 - 6.5 * (s - 1), 13);
    PutLabel(label, X(i) - 10, Y(i) + 5);
    PointForceX[i] = 0;
    PointForceY[i] = FrameLoad[k] * s;
  } else {
    DrawRedThickVector(s, 0, X(i) - 16 - 7.5 * (s - 1), Y(i), 15);
    PutLabel(label, X(i) - 12, Y(i) + 3);
    PointForceX[i] = FrameLoad[k] * s;
    PointForceY[i] = 0;
  }
}

// Couples and force P by P5; then Q at the overhang's end and F at C. A
// couple's M stands 8 right of its symbol's centre, clear of the arc (radius 6).
void DrawLoads(double m) {
  const int p1 = P(1), p2 = P(2), p3 = P(3), p4 = P(4), p5 = P(5);
  const double eY = (Y(5) + Y(kE)) / 2 - 2, bY = (Y(7) + Y(kC)) / 2;
  int signQ = 1, signF = 1;
  if (p5 == 1 || p5 == 4) {
    FrameCouples[kCoupleE] = m;
    PutBox("momentplus", X(kE), eY);
    lateLetters.push_back({"$M$", X(kE) + 8, eY, X(kE), eY, Names::kCouple});
    const bool turned = p1 == 5 && p2 == 1 && p3 == 1 && p4 == 5;
    Statics16PutAngledForce(7, 1, turned ? -1 : 1, 1);
    signQ = p5 == 1 ? 1 : -1;
  } else if (p5 == 2) {
    FrameCouples[kCoupleE] = -m;
    PutBox("momentminus", X(kE), eY);
    lateLetters.push_back({"$M$", X(kE) + 8, eY, X(kE), eY, Names::kCouple});
    FrameCouples[kCoupleB] = p3 == 1 ? m : -m;
    PutBox(p3 == 1 ? "momentplus" : "momentminus", X(kC), bY - 4);
    lateLetters.push_back({"$M$", X(kC) + 8, bY - 6, X(kC), bY - 4, Names::kCouple});
    // Shape 4 with A's roller on the top bar leaves no room for the angle
    // between the bar, a pull and the roller: P is drawn as a push there.
    const bool push = p1 == 4 && p2 == 1 && p3 == 2 && p4 == 4;
    Statics16PutAngledForce(2, OneOf(p1, {2, 4, 7, 8}) ? 1 : -1, OneOf(p1, {1, 2, 6, 8}) ? 1 : -1,
                            1, push);
    signQ = signF = -1;
  } else {
    FrameCouples[kCoupleB] = m;
    PutBox("momentplus", X(kC), bY - 4);
    lateLetters.push_back({"$M$", X(kC) + 8, bY - 5, X(kC), bY - 4, Names::kCouple});
    const bool turned = p1 == 6 && p2 == 1 && p3 == 2 && p4 == 5;
    Statics16PutAngledForce(5, -1, turned ? 1 : -1, 1);
    signF = -1;
  }
  Statics16PutAxialLoad(9, 2, signQ);
  Statics16PutAxialLoad(10, 3, signF);
}

void DrawLetters() {
  const int p1 = P(1), p2 = P(2), p3 = P(3), p4 = P(4);
  const auto at = [](const char* s, int i, double dx, double dy) {
    PutLabel(s, X(i) + dx, Y(i) + dy);
  };
  if (OneOf(p4, {2, 3, 7, 9})) {
    if (p1 == 1 || p1 == 3) {
      at("$A$", kA, -2, 4);
    } else if (p1 == 5 || p1 == 7) {
      at("$A$", kA, 3, -2);
    } else {
      at("$A$", kA, 3, 2);
    }
  } else if (p1 == 1 || p1 == 3) {
    at("$A$", kA, -2, 3);
  } else if (p1 == 2 || p1 == 4) {
    at("$A$", kA, -4, 2);
  } else if (p1 <= 6) {
    at("$A$", kA, 4, -9);
  } else {
    at("$A$", kA, -7, 2);
  }
  const bool rodE = p4 == 5 || p4 == 7;
  if (p2 == 1) {
    at("$E$", kE, 4, rodE ? 2 : -3);
  } else {
    at("$E$", kE, 4, rodE ? -8 : -2);
  }
  p3 == 1 ? at("$B$", kB, -7, 2) : at("$B$", kB, 3, -4);
  at("$C$", kC, 3, 3);
  const auto late = [](const char* s, int i, double dx, double dy) {
    lateLetters.push_back({s, X(i) + dx, Y(i) + dy, X(i), Y(i), Names::kPoint});
  };
  if (p4 == 4 || p4 == 9) {
    late("$D$", 7, 19 - 16 * p3, -6);
  } else if (rodE) {
    late("$D$", 5, 4, 7.5 * p2 - 13.5);
  } else if (p4 == 6 || p4 == 8) {
    if (p1 == 1) {
      late("$D$", 2, 3, -6);
    } else if (p1 == 2) {
      late("$D$", 2, -9, -3);
    } else if (p1 <= 4) {
      late("$D$", 2, 5, 2);
    } else if (p1 <= 6) {
      late("$D$", 2, 3, 2);
    } else {
      late("$D$", 2, -9, 2);
    }
  }
}

void DrawSupports() {
  const int p1 = P(1), p2 = P(2), p4 = P(4);
  if (OneOf(p4, {2, 3, 7, 9})) {
    (p1 == 5 || p1 == 7) ? PutUpHinge(X(kA), Y(kA)) : PutFixedHinge(X(kA), Y(kA));
  } else if (p1 == 1 || p1 == 3) {
    PutMovableHinge(X(kA) + 1, Y(kA) - 1.5);
  } else if (p1 <= 4) {
    PutMovableHinge(X(kA) - 1, Y(kA) - 1.5);
  } else if (p1 <= 6) {
    PutRodEndRight(X(kA), Y(kA));
  } else {
    PutRodEndLeft(X(kA) + 1, Y(kA));
  }
  if (p4 == 6 || p4 == 8) {
    if (p1 <= 2) {
      PutMovableHinge(X(2), Y(2) - 1.5);
    } else if (p1 <= 4) {
      PutUpMovableHinge(X(2), Y(2) + 1.5);
    } else if (p1 <= 6) {
      PutRodEndRight(X(2), Y(2));
    } else {
      PutRodEndLeft(X(2), Y(2));
    }
  }
  if (p4 == 5 || p4 == 7) {
    PutRodEndRight(X(5), Y(5));
    PutRodEndRight(X(kE) - 1, Y(kE));
  } else if (OneOf(p4, {1, 2, 4, 6})) {
    p2 == 1 ? PutUpHinge(X(kE), Y(kE)) : PutFixedHinge(X(kE), Y(kE));
  } else {
    p2 == 1 ? PutUpMovableHinge(X(kE), Y(kE)) : PutMovableHinge(X(kE), Y(kE));
  }
  if (p4 == 4 || p4 == 9) PutMovableHinge(X(7), Y(7) - 1);
  if (OneOf(p4, {1, 3, 5, 8})) {
    PutFixedHinge(X(kB), Y(kB) - 1);
  } else {
    PutMovableHinge(X(kB), Y(kB) - 1);
  }
}

// The moment about c of the loads and the couple of the body on support s.
double Statics16BodyMoment(int s, int c) {
  const auto fma = [c](int i) { return ForceMomentAbout(i, c); };
  if (s == kA) return fma(2) + fma(3) + fma(9) + fma(10) + FrameCouples[kCoupleA];
  if (s == kE) return fma(5) + FrameCouples[kCoupleE];
  return fma(7) + FrameCouples[kCoupleB];
}

double Statics16BodyForceSum(int s, const RealArray& v) {
  if (s == kA) return v[1] + v[2] + v[3] + v[9] + v[10];
  if (s == kE) return v[5] + v[6];
  return v[7] + v[8];
}

// The second pair of equations goes on a line of its own under the first:
// two pairs side by side are wider than the page.
void NextEquationLine() { TexWriteLnAns2(" \\\\"); }

// Bodies a and b hinged at their supports: the pair about a and body b about
// C give b's reaction.
void Statics16SolveTwoHinges(int a, int b) {
  EqName1 = Name('X', b);
  EqName2 = Name('Y', b);
  WriteEquilibriumEquations(Y(a) - Y(b), X(b) - X(a),
                    Statics16BodyMoment(b, a) + Statics16BodyMoment(a, a) - ForceMomentAbout(kC, a),
                    Y(kC) - Y(b), X(b) - X(kC), Statics16BodyMoment(b, kC));
  gRX[static_cast<std::size_t>(b)] = EqValue1;
  gRY[static_cast<std::size_t>(b)] = EqValue2;
  TexWriteLnAns();
}

// Body a on two one-reaction supports (a and c) along the axis "along"
// (y for vertical rollers, x for horizontal ones), body b hinged: the pair's
// balance across that axis and body b about C give b's reaction, then the
// pair about b and body a about C give a's and c's.
void SolveRollers(int a, int b, int c, bool vertical) {
  const auto ua = static_cast<std::size_t>(a), ub = static_cast<std::size_t>(b),
             uc = static_cast<std::size_t>(c);
  auto& across = vertical ? gRX : gRY;  // b's component free of the rollers
  auto& along = vertical ? gRY : gRX;
  const RealArray& forces = vertical ? PointForceX : PointForceY;
  const char first = vertical ? 'X' : 'Y', second = vertical ? 'Y' : 'X';
  // The moments about q of unit forces at p along and across the rollers.
  const auto lever = [vertical](int p, int q) { return vertical ? X(p) - X(q) : Y(q) - Y(p); };
  const auto leverAcross = [vertical](int p, int q) {
    return vertical ? Y(q) - Y(p) : X(p) - X(q);
  };
  EqName1 = Name(first, b);
  EqName2 = Name(second, b);
  WriteEquilibriumEquations(
      1, 0, Statics16BodyForceSum(a, forces) + Statics16BodyForceSum(b, forces) - forces[kC],
      leverAcross(b, kC), lever(b, kC), Statics16BodyMoment(b, kC));
  across[ub] = EqValue1;
  along[ub] = EqValue2;
  NextEquationLine();
  EqName1 = Name(second, a);
  EqName2 = Name(second, c);
  WriteEquilibriumEquations(lever(a, b), lever(c, b),
                    Statics16BodyMoment(a, b) + Statics16BodyMoment(b, b) - ForceMomentAbout(kC, b),
                    lever(a, kC), lever(c, kC), Statics16BodyMoment(a, kC));
  along[ua] = EqValue1;
  along[uc] = EqValue2;
  TexWriteLnAns();
}

void Statics16SolveVerticalRollers(int a, int b, int c) { SolveRollers(a, b, c, true); }
void Statics16SolveHorizontalRollers(int a, int b, int c) { SolveRollers(a, b, c, false); }

// The reactions of the support s from the balance of the whole, the other
// two supports known.
void BalanceWhole(int s, int other1, int other2) {
  const int loaded[] = {2, 3, 5, 7, 9, 10};
  double fx = 0, fy = 0;
  for (int i : loaded) fx += PointForceX[i], fy += PointForceY[i];
  const auto u = [](int i) { return static_cast<std::size_t>(i); };
  gRX[u(s)] = -(fx + gRX[u(other1)] + gRX[u(other2)]);
  gRY[u(s)] = -(fy + gRY[u(other1)] + gRY[u(other2)]);
}

void Solve() {
  const int p1 = P(1), p4 = P(4);
  gRX.fill(0);
  gRY.fill(0);
  // The first body rests on one one-reaction support and the hinge C: its
  // moment about C gives that reaction, its balance the hinge force H on it.
  if (OneOf(p4, {1, 4, 5})) {
    const double mC = Statics16BodyMoment(kA, kC);
    if (p1 <= 4) {
      gRY[kA] = -mC / (X(kA) - X(kC));
    } else {
      gRX[kA] = -mC / (Y(kC) - Y(kA));
    }
    PointForceX[kC] =
        -(PointForceX[2] + PointForceX[3] + PointForceX[9] + PointForceX[10] + gRX[kA]);
    PointForceY[kC] =
        -(PointForceY[2] + PointForceY[3] + PointForceY[9] + PointForceY[10] + gRY[kA]);
  } else {
    const int i = OneOf(p4, {2, 6, 7}) ? kB : kE, corner = i == kB ? 7 : 5;
    const auto u = static_cast<std::size_t>(i);
    gRY[u] = -Statics16BodyMoment(i, kC) / (X(i) - X(kC));
    PointForceX[kC] = -PointForceX[corner];
    PointForceY[kC] = -(PointForceY[corner] + gRY[u]);
  }
  TexNumAns2(ZeroIfTiny(FirstVariantNo + VariantIndex - 1));
  switch (p4) {
    case 1:
      Statics16SolveTwoHinges(kB, kE);
      BalanceWhole(kB, kA, kE);
      break;
    case 2:
      Statics16SolveTwoHinges(kA, kE);
      BalanceWhole(kA, kE, kB);
      break;
    case 3:
      Statics16SolveTwoHinges(kA, kB);
      BalanceWhole(kA, kE, kB);
      break;
    case 4:
      Statics16SolveVerticalRollers(kB, kE, 7);
      break;
    case 5:
      Statics16SolveHorizontalRollers(kE, kB, 5);
      break;
    case 6:
      p1 <= 4 ? Statics16SolveVerticalRollers(kA, kE, 2)
              : Statics16SolveHorizontalRollers(kA, kE, 2);
      break;
    case 7:
      Statics16SolveHorizontalRollers(kE, kA, 5);
      break;
    case 8:
      p1 <= 4 ? Statics16SolveVerticalRollers(kA, kB, 2)
              : Statics16SolveHorizontalRollers(kA, kB, 2);
      break;
    default:
      Statics16SolveVerticalRollers(kB, kA, 7);
      break;
  }
}

// Width 9 with 4 decimals, cut to 8 characters: three decimals show. The
// cut drops the fourth decimal rather than rounding, so a reaction just
// below zero (-0.0004) would print as "-0.000": one under a thousandth
// prints as the zero it shows.
std::string Cell(double v) { return Str(std::fabs(v) < 1e-3 ? 0.0 : v, 9, 4).substr(0, 8); }

void WriteAnswerRow() {
  const int p1 = P(1), p4 = P(4);
  std::string xA = Cell(gRX[kA]), yA = Cell(gRY[kA]), xB = Cell(gRX[kB]), yB = Cell(gRY[kB]),
              xE = Cell(gRX[kE]), yE = Cell(gRY[kE]), xD = "  - ", yD = "  - ";
  const bool rollerA = OneOf(p4, {1, 4, 5}), rollerAndD = p4 == 6 || p4 == 8;
  if (rollerA && p1 <= 4) xA = " -  ";
  if (rollerAndD && p1 <= 4) xA = "   -  ";
  if (rollerA && p1 >= 5) yA = "  -  ";
  if (rollerAndD && p1 >= 5) yA = "   -  ";
  if (OneOf(p4, {2, 4, 6, 7, 9})) xB = "  -  ";
  if (OneOf(p4, {3, 8, 9})) xE = "    -  ";
  if (p4 == 5 || p4 == 7) yE = "  -  ";
  if (p4 == 5 || p4 == 7) xD = Cell(gRX[5]);
  if (rollerAndD && p1 >= 5) xD = Cell(gRX[2]);
  if (p4 == 4 || p4 == 9) yD = Cell(gRY[7]);
  if (rollerAndD && p1 <= 4) yD = Cell(gRY[2]);
  TexTextNumAns(" $", "", FirstVariantNo + VariantIndex - 1);
  for (const std::string& cell : {xA, yA, xB, yB, xE, yE, xD, yD}) TexWriteAns("$ & $" + cell);
  TexWriteAns("$");
}

}  // namespace

void Statics16Head() {
  LabelColor = "\\Blue";
  VariantBoxWidth = 206;
  TexWriteAns("\\small\\tabcolsep=2pt");
  OpenAnswerTable(9);
  TexWriteAns2("\\scriptsize");
  OpenEquationTable(5);
  TexWriteLn(
      "Определить реакции опор конструкции (в кН), состоящей из трех тел, соединенных  в точке "
      "$C$ шарниром. Размеры указаны в метрах.");
  TexWriteLn(kReactionSigns);
  CiteTextbookA(67);
  TexWriteLnAns(
      "\\ru\\No  &\\mc{$X_A$}&\\mc{$Y_A$}&\\mc{$X_B$}&\\mc{$Y_B $}&\\mc{$X_E$}&\\mc{$Y_E "
      "$}&\\mc{$X_D $}&\\mc{$Y_D $}\\\\\\hline");
}

void Statics16Variant() {
  SetDimensions();
  ClearPoints(13);
  FrameStaticsSolve2(PointX, PointY);
  PlaceAuxiliaryPoints();
  FrameLoad[1] = P(6);
  FrameLoad[2] = P(7);
  FrameLoad[3] = P(4);
  SetArrowOffsets(static_cast<std::uint8_t>(P(5)));
  const double m = 2 * P(2) + P(3);

  // One whole-number scale per axis; metres are picture units over twice
  // the smaller one on both axes, so the figure is to scale in metres.
  PictureWidth = 130;
  PictureHeight = 100;
  FitPointsToPictureInt(13);
  const double unit = 2 * FitUnitScale;

  // The integer scales may stretch a frame past the 100 units aimed at (an
  // 8 m frame takes 130); the picture then grows upwards with it, so that the
  // top bar and the loads above it stay under the variant's heading.
  const double top = std::max(122.0, FigureSpanY + 22);
  BeginPicture(159, top + 28, -33, -28);
  for (int i = 1; i <= 10; ++i) PointForceX[i] = PointForceY[i] = 0;
  for (int k = 1; k <= 3; ++k) FrameCouples[k] = 0;
  lateLetters.clear();
  DrawLoads(m);
  SetLineWidth(8);
  DrawBarFromHinge(2, kA);
  LineToPoint(3);
  LineToPoint(9);
  DrawBarFromHinge(3, kC);
  DrawBarFromHinge(5, kE);
  DrawBarFromHinge(5, kC);
  DrawBarFromHinge(7, kB);
  DrawBarFromHinge(7, kC);
  DrawLetters();
  DrawCircle(X(kC), Y(kC), 3);
  SetLineWidth(3);
  DrawSupports();
  DrawDimensionChains(9, FigureSpanX + 5, -23, 25, unit, unit, 0);
  PutLateLetters();
  EndPicture();

  for (int i = 1; i <= 13; ++i) PointX[i] /= unit, PointY[i] /= unit;
  Solve();
  WriteAnswerRow();

  TexWrite("\\vfill\\noindent{\\small ");
  for (int k = 1; k <= 3; ++k) {
    TexTextNumLn(std::string(" $") + FrameLoadNames.at(static_cast<std::size_t>(k - 1)) + "=",
                 "$~кН,  ", FrameLoad[k]);
  }
  TexTextNum2Ln("$M=", "$~кН$\\cdot$м, $\\alpha=", "^\\circ$.}", m, FrameLoadAngle[1]);
}
