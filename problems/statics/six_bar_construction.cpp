// Plane construction of six bars ("Статика" tab, problem 1).
#include "problems/statics/six_bar_construction.h"

#include <cmath>
#include <numbers>
#include <string>

#include "figures/bars.h"
#include "figures/geometry.h"
#include "figures/hatching.h"
#include "figures/primitives.h"
#include "figures/vectors.h"
#include "problems/statics/label_places.h"
#include "problems/statics/statics_helpers.h"
#include "shell/error.h"
#include "shell/numeric.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

namespace {

// Builds one variant of a plane truss with five joints and six bars: it picks six angles, draws
// the figure, solves the bar forces and prints the data. The angles are the common source: they
// are turned into joint coordinates, into forces and into the printed text. The forces don't read
// the coordinates, so scaling the figure leaves the answers alone. The coordinates pass through
// the shared PointX and PointY at the indices below, so the joints must be placed and fitted
// before the drawing starts.
constexpr int kA = 1, kB = 2, kC = 3, kD = 4, kE = 5;

double Rad(int degrees) { return degrees * std::numbers::pi / 180; }

bool OneOf(int v, std::initializer_list<int> set) {
  for (int s : set) {
    if (v == s) return true;
  }
  return false;
}

void DrawFigure(const SixBarConfig& c) {
  const int p1 = VariantParam1;
  const double w = DimScale * FigureSpanX;
  // The picture runs from 12 below the ground line, where the letters D and E stand, to 85 above
  // it; a vertical load's arrow takes 15 over its joint.
  BeginPicture(w, 97, 0, -12);
  SetLineWidth(4);
  DrawBarBetweenHinges(kD, kB);
  DrawBarBetweenHinges(kB, kC);
  DrawBarBetweenHinges(kD, kC);
  DrawBarBetweenHinges(kC, kE);
  DrawBarBetweenHinges(kB, kA);
  DrawBarBetweenHinges(kA, c.toC ? kC : kD);
  SetLineWidth(1);
  for (int j = kA; j <= kE; ++j) DrawJoint(j);

  const double xa = PointX[kA], ya = PointY[kA];
  TexWrite("\\Red{");
  if (c.horizontal) {
    DrawRedThickVector(1, 0, xa, ya, 15);
    PutBlueLabel("$ \\vec P$", xa + 16, ya - 3);
  } else {
    DrawRedThickVector(0, -1, xa, ya + 15, 14);
    PutBlueLabel("$\\vec P$", xa - 11, ya + 6);
  }
  TexWrite("}");
  PutHatchUD(-1, -2, -1.5, w + 4);
  // The joints' letters last, each where the figure's shape puts it unless
  // a bar or the load runs through it there (a bar at a shallow angle from
  // the joint), then the nearest clear place by its joint.
  LabelPlaces drawn = LabelPlaces::OfWrittenPicture();
  auto label = [&drawn](const char* s, int j, double dx, double dy) {
    const LabelPlace p = drawn.PlaceTextByPoint("\\scriptsize " + LabelColor + "{" + s + "}",
                                                PointX[j] + dx, PointY[j] + dy, PointX[j],
                                                PointY[j]);
    PutLabel(s, p.x, p.y);
  };
  if (c.horizontal) {
    label("$A$", kA, -9, 1);
  } else if (OneOf(p1, {7, 8, 10, 13})) {
    label("$A$", kA, -9, -4);
  } else {
    label("$A$", kA, 5, 2);
  }
  label("$B$", kB, -7, 2);
  if (p1 == 4 || p1 == 12) {
    label("$C$", kC, 3, -4);
  } else if (c.horizontal && p1 == 1) {
    label("$C$", kC, 1, -11);
  } else {
    label("$C$", kC, 3, 2);
  }
  label("$D$", kD, -3, -12);
  label("$E$", kE, -3, -12);
  EndPicture();
}

void WriteBarForces(const SixBarConfig& c) {
  TexNumAns(FirstVariantNo + VariantIndex - 1);
  const SixBarForces s = Statics01Solve(c);
  auto cell = [](double v) { return Str(ZeroIfTiny(v), 8, 3); };
  // A is tied to either C or D, so one of the AC and AD columns gets a dash; both rows must keep
  // the seven columns of the head's table in the same order.
  if (c.toC) {
    TexWriteAns("&$" + cell(s.ab) + "$&$" + cell(s.ac) + "$& ---  &$" + cell(s.bc) + " $&$ " +
                cell(s.bd) + " $&$ " + cell(s.cd) + " $&$ " + cell(s.ce) + "$ ");
  } else {
    TexWriteAns(" &$ " + cell(s.ab) + " $&   ---  &$ " + cell(s.ad) + " $&$ " + cell(s.bc) +
                " $&$ " + cell(s.bd) + "$&$" + cell(s.cd) + "$&$" + cell(s.ce) + "$");
  }
}

void WriteData(const SixBarConfig& c) {
  const auto& a = c.angle;
  // 75pt: latex sets a line such as "∠BDC=120°," 73.5pt wide in this size;
  // a column narrower breaks it after "=". The widest picture (155) leaves
  // room for it in the box.
  TexWrite("\\hfill\\parbox[b]{75pt}{ \\small ");
  TexTextNumLn(" $P=", "$~кН,\\\\ ", c.load);
  const char* line = "^\\circ$,\\\\ ";
  if (c.toC) {
    TexTextNumLn("$\\angle ACB=", line, a[6]);
    TexTextNumLn("$\\angle ABC=", line, a[5]);
  } else {
    TexTextNumLn("$\\angle ABD=", line, a[6]);
    TexTextNumLn("$\\angle ADB=", line, a[5]);
  }
  TexTextNumLn("$\\angle BDC=", line, a[4]);
  TexTextNumLn("$\\angle BCD=", line, a[3]);
  TexTextNumLn("$\\angle CDE=", line, a[2]);
  // This last line also closes the parbox opened above, so an angle added to the list has to go
  // before it.
  TexTextNumLn("$\\angle CED=", "^\\circ$.\\par}", a[1]);
  TexWriteLn("%");
}

}  // namespace

// Angles 1 and 2 are those at E and D in triangle CDE, 3 and 4 those at C and D in BCD. Angles 5
// and 6 stand at B and C when A is tied to C, otherwise at D and B. Each pair must sum to less
// than 180, or its triangle doesn't close.
SixBarConfig Statics01Configure(int p1, int p2, int p3, int p4, int p6) {
  SixBarConfig c;
  // The five shapes listed all tie A to C, so the AD branch of the solver meets only vertical
  // loads.
  c.horizontal = (p2 == 1 || p3 == 1) && OneOf(p1, {1, 2, 3, 5, 6});
  c.toC = p1 <= 6 || OneOf(p1, {9, 12, 14});
  c.load = p6;
  auto g = [](int d) { return static_cast<int>(AngleFromDigit(static_cast<std::uint8_t>(d))); };
  int &a1 = c.angle[1], &a2 = c.angle[2], &a3 = c.angle[3], &a4 = c.angle[4], &a5 = c.angle[5],
      &a6 = c.angle[6];
  // Set before the switch because cases 1, 2, 7, 8 and 9 derive a5 from it; some other cases
  // overwrite it.
  a6 = g(p4);
  switch (p1) {
    case 1:
    case 7:
      a1 = g(p2);
      a3 = g(p3);
      // At a sum of 90, a2 would equal a3 and BC would lie level. With 30 and 60, a1 drops to 15
      // and a2 becomes 75, so BC tilts by 15.
      if (a1 + a3 == 90) a1 -= 15;
      a2 = 90 - a1;
      a4 = 90 - a3;
      a5 = a6;
      // At D the sums 180 (AD on the ground line) and 90 are moved off.
      if (p1 == 7 && a2 + a4 + a5 == 90) a5 = 40;
      if (p1 == 7 && a2 + a4 + a5 == 180) a5 = 40;
      break;
    case 2:
    case 8:
      a1 = g(p2);
      a3 = g(p3);
      a2 = a3;
      a4 = 90 - a3;
      a5 = 90 - a6;
      break;
    case 3:
      a5 = g(p2);
      a3 = g(p3);
      a2 = a3;
      a1 = 90;
      // Leaves a3 for the angle at B too, so DB equals DC: a3 = 30 gives a4 = 120 and 30 at B.
      a4 = 180 - 2 * a3;
      break;
    case 4:
    case 10:
      a1 = 90;
      a2 = g(p4);
      a3 = 90;
      a4 = g(p3);
      a5 = g(p2);
      a6 = 90;
      // The sum is the direction of DA measured from DE. At 90 AD would stand in line with the
      // vertical load and AB would carry nothing; at 180 AD would lie on the ground.
      if (p1 == 10 && (a2 + a4 + a5 == 90 || a2 + a4 + a5 == 180)) a5 -= 10;
      break;
    case 5:
    case 11:
      a3 = g(p2);
      a5 = g(p3);
      a1 = 120;
      a2 = 30;
      a4 = 90 - a3;
      // With a2 = 30 these are again the directions 90 and 180 of DA.
      if (p1 == 11 && (a4 + a5 == 60 || a4 + a5 == 150)) a5 -= 10;
      break;
    case 6:
      a3 = g(p2);
      a5 = g(p3);
      a2 = 60;
      a1 = 60;
      a4 = 90;
      break;
    case 9:
      a4 = g(p2);
      a3 = g(p3);
      a2 = 30;
      a1 = 30;
      a5 = a6;
      // AC rises at a3 + a6 - a2, here 120 - 30 = 90, in line with the load, which would leave AB
      // without force. Lowering a2 to 15 makes it 105.
      if (a3 + a5 == 120) a2 = a1 = 15;
      break;
    case 12:
    case 13:
      a1 = g(p2);
      a2 = g(p3);
      a5 = g(p4);
      a6 = 60;
      a3 = 120;
      a4 = 30;
      if (p1 == 13 && a5 + a2 == 60) a5 = 90;
      break;
    case 14:
    case 15:
      a1 = g(p2);
      a2 = g(p3);
      a3 = a1 + a2;
      a4 = 90 - a2;
      // This works out to a1, which makes AB level. For a1 = 30 and a2 = 45: a3 = 75, a4 = 45, a5
      // = 30. DB stands upright, and B, C and E fall on one line.
      a5 = a3 + a4 - 90;
      if (p1 == 15) {
        a6 = 90;
        a5 = g(p4);
      }
      break;
    case 16:
      a1 = g(p2);
      a2 = g(p3);
      a5 = g(p3);
      a3 = a2;
      a4 = 90 - a2;
      a6 = 90;
      break;
    default:
      throw RunError("Конструкция из 6 стержней: нет конфигурации " + std::to_string(p1));
  }
  return c;
}

// Places k from the side ij and the angles alpha at i and beta at j. The sine rule gives the
// length jk, and the direction from j to i is turned clockwise by beta, so swapping i and j puts k
// on the other side. For D (0, 0), E (10, 0), alpha 60 and beta 30, jk is 8.66 and k lands at
// (2.5, 4.33).
void Statics01PlaceVertex(int i, int j, int k, double alpha, double beta) {
  const double len = Hypot(PointX[i] - PointX[j], PointY[i] - PointY[j]);
  const double side = len * std::sin(alpha) / std::sin(std::numbers::pi - alpha - beta);
  const double ux = (PointX[i] - PointX[j]) / len, uy = (PointY[i] - PointY[j]) / len;
  PointX[k] = PointX[j] + side * (ux * std::cos(beta) + uy * std::sin(beta));
  PointY[k] = PointY[j] + side * (uy * std::cos(beta) - ux * std::sin(beta));
}

void Statics01PlaceJoints(const SixBarConfig& c) {
  const auto& a = c.angle;
  PointX[kD] = 0, PointY[kD] = 0;
  // The length 10 is arbitrary: only the angles shape the figure, and it is fitted to the picture
  // afterwards.
  PointX[kE] = 10, PointY[kE] = 0;
  Statics01PlaceVertex(kD, kE, kC, Rad(a[2]), Rad(a[1]));
  Statics01PlaceVertex(kD, kC, kB, Rad(a[4]), Rad(a[3]));
  if (c.toC) {
    Statics01PlaceVertex(kB, kC, kA, Rad(a[5]), Rad(a[6]));
  } else {
    Statics01PlaceVertex(kD, kB, kA, Rad(a[5]), Rad(a[6]));
  }
}

// Solves a1 x + b1 y + c1 = 0 and a2 x + b2 y + c2 = 0: the free terms stand on the left, so
// callers pass known forces with their own signs. Parallel bars make d zero.
void SolveCramer2x2(double& x, double& y, double a1, double b1, double c1, double a2, double b2,
                    double c2) {
  const double d = a2 * b1 - a1 * b2;
  x = (b2 * c1 - b1 * c2) / d;
  y = (a1 * c2 - a2 * c1) / d;
}

// Cuts out joints A, B and C in that order, since each then has just two unknown bars. Every bar
// is taken as pulling on its joint, so a negative result means compression. With a2 = a3, a5 = a6
// = 30 and a vertical load of 10, AB and AC both come out at -10.
SixBarForces Statics01Solve(const SixBarConfig& c) {
  const double a1 = Rad(c.angle[1]), a2 = Rad(c.angle[2]), a3 = Rad(c.angle[3]),
               a4 = Rad(c.angle[4]), a5 = Rad(c.angle[5]), a6 = Rad(c.angle[6]);
  const double px = c.horizontal ? c.load : 0, py = c.horizontal ? 0 : -c.load;
  // The angle between DB and the negative x direction.
  const double g = std::numbers::pi - a4 - a2;
  // Positive when BC falls toward C.
  const double bc = a3 - a2;  // inclination of BC
  SixBarForces s;
  if (c.toC) {
    // f1 is the slope of BA from the positive x direction, f2 that of CA from the negative one.
    const double f1 = a2 + a5 - a3, f2 = a3 + a6 - a2;
    SolveCramer2x2(s.ab, s.ac, -std::cos(f1), std::cos(f2), px, -std::sin(f1), -std::sin(f2), py);
    SolveCramer2x2(s.bd, s.bc, std::cos(g), std::cos(bc), s.ab * std::cos(f1), -std::sin(g),
                   -std::sin(bc), s.ab * std::sin(f1));
    SolveCramer2x2(s.cd, s.ce, -std::cos(a2), std::cos(a1),
                   -s.bc * std::cos(bc) - s.ac * std::cos(f2), -std::sin(a2), -std::sin(a1),
                   s.ac * std::sin(f2) + s.bc * std::sin(bc));
  } else {
    // e1 is the slope of DA from the negative x direction, e2 that of AB rising from A to B.
    const double e1 = g - a5, e2 = std::numbers::pi - g - a6;
    SolveCramer2x2(s.ab, s.ad, std::cos(e2), std::cos(e1), px, std::sin(e2), -std::sin(e1), py);
    SolveCramer2x2(s.bd, s.bc, std::cos(g), std::cos(bc), -s.ab * std::cos(e2), -std::sin(g),
                   -std::sin(bc), -s.ab * std::sin(e2));
    SolveCramer2x2(s.cd, s.ce, -std::cos(a2), std::cos(a1), -s.bc * std::cos(bc), -std::sin(a2),
                   -std::sin(a1), s.bc * std::sin(bc));
  }
  return s;
}

void Statics01Head() {
  VariantBoxWidth = 205;
  PictureWidth = 155;
  PictureHeight = 70;
  TexWriteLn(std::string("Найти усилия в стержнях плоской конструкции (в кН). ") + kBarSigns);
  CiteTextbookA(14);
  TexWriteAns("\\tabcolsep=1pt");
  OpenAnswerTable(8);
  TexWriteLnAns(
      " & $S_{AB}$&$ S_{AC}  $&$  S_{AD}  $&$  S_{BC} $&$   S_{BD} $&$   S_{CD}$&$    "
      "S_{CE}$\\\\\\hline");
}

void Statics01Variant() {
  const SixBarConfig c = Statics01Configure(VariantParam1, VariantParam2, VariantParam3,
                                            VariantParam4, VariantParam6);
  Statics01PlaceJoints(c);
  FitPointsToPicture(5, 0);
  TexWrite("\\par\\hfill ");
  DrawFigure(c);
  WriteBarForces(c);
  WriteData(c);
}
