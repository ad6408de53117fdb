// Composite rectangular frame ("Статика" tab, problem 8).
#include "problems/statics/rect_composite_frame.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "figures/bars.h"
#include "figures/dimensions.h"
#include "figures/figstate.h"
#include "figures/framekit.h"
#include "figures/geometry.h"
#include "figures/primitives.h"
#include "problems/statics/label_places.h"
#include "problems/statics/statics_helpers.h"
#include "shell/numeric.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/channel.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

namespace {

// The couples on part 1 (A to C) and part 2 (C to B) of the current variant.
double gCouple1 = 0, gCouple2 = 0;

double X(int i) { return PointX[i]; }
double Y(int i) { return PointY[i]; }

bool OneOf(int v, std::initializer_list<int> set) {
  for (int s : set) {
    if (v == s) return true;
  }
  return false;
}

// Part 1 lies below or above C (1..4, 9..12) or to its left (5..8).
bool VerticalGroup() { return VariantParam1 <= 4 || VariantParam1 >= 9; }

double Statics08MemberWeight(int i, int j) {
  return FrameRho * std::hypot(X(j) - X(i), Y(j) - Y(i));
}

double Statics08WeightMoment(int c, int i, int j) {
  return -Statics08MemberWeight(i, j) * ((X(i) + X(j)) / 2 - X(c));
}

double Statics08ChainWeightMoment(int c, int i, int k) {
  double sum = 0;
  for (int m = i; m <= k; ++m) sum += Statics08WeightMoment(c, m, m + 1);
  return sum;
}

double Statics08ChainWeightForce(int i, int k) {
  double sum = 0;
  for (int m = i; m <= k; ++m) sum += Statics08MemberWeight(m, m + 1);
  return -sum;
}

void Statics08ApplyLoads() {
  const int g = 2 * VariantParam2 - 3;
  const double m = VariantParam6;
  gCouple1 = gCouple2 = 0;
  switch (VariantParam3) {
    case 1:
      DrawFrameForces(3, 1, 1, 1);
      DrawFrameForces(2, -1, -1, 2);
      gCouple2 = m;
      break;
    case 2:
      DrawFrameForces(5, 1, g, 1);
      DrawFrameForces(3, 1, -1, 2);
      gCouple1 = m;
      break;
    default:
      DrawFrameForces(5, -1, g, 1);
      DrawFrameForces(2, 1, 1, 2);
      gCouple1 = m;
      break;
  }
}

// The loads' names, written once the frame, its supports and letters are
// drawn.
std::vector<LaterText> gLater;

// P (k = 1) or Q (k = 2) at point i, its arrow at its printed angle, the
// angle against a horizontal ray and the label off its tip.
void Statics08DrawLoadArrow(int i, int sx, int sy, int k) {
  // The arrow reaches at most 13.4 up or down, clear of the dimension chain
  // under the frame. Its letter stands on the outer side of the arrow's first
  // half, clear of both members at the point, of the angle mark and of the
  // chain. Above a steep arrow that side is a support's letter's, so there
  // it stands on the inner side, over the angle's name.
  const auto a = Round(FrameLoadAngle[k]);
  const double len = a >= 60 ? 15.5 : a >= 45 ? 18.4 : 22.8;
  double lx = sx > 0 ? (a >= 45 ? 0 : 3) : -10, ly = sy > 0 ? 10 : -15;
  if (a >= 60 && sy > 0) lx = sx > 0 ? 10 : -16, ly = 14;
  if (a >= 60 && sy < 0) lx = sx > 0 ? -7 : 1;
  DrawAngledLoad(i, sx, sy, len, 11, k, lx, ly, &gLater);
}

// The couple's letter, written once the frame is drawn: its \put point
// and the centre of the symbol's arc.
struct CoupleName {
  double x, y, cx, cy;
};
std::vector<CoupleName> gCoupleNames;

// Where the vertical dimension chain runs.
constexpr double kVerticalChainX = 107;

// The couple on the member i-j: "vmomentp" on a horizontal member, else
// "momentplus" four units lower; its letter 8 to the right, clear of the
// symbol's arc (radius 6).
void PutCouple(int i, int j) {
  const double mx = MidX(i, j), my = MidY(i, j);
  if (Y(i) == Y(j)) {
    PutBox("vmomentp", mx, my);
    gCoupleNames.push_back({mx + 8, my + 2, mx, my});
  } else {
    PutBox("momentplus", mx, my - 4);
    gCoupleNames.push_back({mx + 8, my + 2, mx, my - 4});
  }
}

// M right of its couple's arc, or about it where that place stands nearer a
// joint or a pin of C's clamp than the arc, or on ink: beside a pin it read
// as the joint's name.
void PutCoupleNames(std::size_t body, int n, int scheme) {
  LabelPlaces drawn = LabelPlaces::OfWrittenSince(body);
  for (int i = 1; i <= n; ++i) drawn.AddMember(X(i), Y(i), X(i), Y(i));
  if (scheme % 2 == 0) {
    // The clamp's four pins, 4 either side of its axis, 2 and 8 along it
    // from C: below C ("promzadvd"), left of it ("promzadhl"), above it.
    const int p1 = VariantParam1;
    for (double along : {2.0, 8.0}) {
      for (double side : {-4.0, 4.0}) {
        const double dx = p1 <= 4 ? side : p1 <= 8 ? -along : side;
        const double dy = p1 <= 4 ? -along : p1 <= 8 ? side : along;
        drawn.AddMember(X(4) + dx, Y(4) + dy, X(4) + dx, Y(4) + dy);
      }
    }
  }
  for (const CoupleName& c : gCoupleNames) PutLabelByRim(drawn, "$M$", c.x, c.y, c.cx, c.cy, 7);
  gCoupleNames.clear();
}

void DrawLoads() {
  const int g = 2 * VariantParam2 - 3;
  switch (VariantParam3) {
    case 1: {
      const double my = (Y(5) + Y(6)) / 2 - 2;
      PutBox("momentplus", X(6) + 1, my);
      // Right of the couple unless the vertical chain's numbers stand
      // there: beside a number M read as M with an exponent.
      const bool chainBeside = X(6) > kVerticalChainX - 36;
      gCoupleNames.push_back({chainBeside ? X(6) - 16 : X(6) + 9, my, X(6) + 1, my});
      Statics08DrawLoadArrow(3, 1, 1, 1);
      Statics08DrawLoadArrow(2, -1, -1, 2);
      break;
    }
    case 2:
      PutCouple(1, 2);
      Statics08DrawLoadArrow(5, 1, g, 1);
      Statics08DrawLoadArrow(3, 1, -1, 2);
      break;
    default:
      PutCouple(3, 4);
      Statics08DrawLoadArrow(5, -1, g, 1);
      Statics08DrawLoadArrow(2, 1, 1, 2);
      break;
  }
}

void DrawSupportsAndLetters(int scheme, int n, std::size_t body) {
  const int p1 = VariantParam1, p2 = VariantParam2;
  if (scheme <= 4) {
    PutLabel("$B$", X(6) - 10, Y(6) - 4);
  } else {
    PutLabel("$B$", X(6) - 10, Y(6) - 10 * (2 - p2) + 2);
  }
  // A and D go on last, where their supports and the dimension chains leave
  // them clear: at the usual place by their point, else the nearest clear one.
  const std::array<double, 2> aAt = p1 == 1                   ? std::array{-8.0, -5.0}
                                    : OneOf(p1, {2, 4, 6, 8}) ? std::array{3.0, 1.0}
                                    : OneOf(p1, {3, 11})      ? std::array{-10.0, -4.0}
                                    : OneOf(p1, {5, 7})       ? std::array{-9.0, 1.0}
                                                              : std::array{-8.0, -2.0};
  std::optional<std::array<double, 2>> dAt;
  // C: a hinge in the odd schemes, a sliding clamp in the even ones.
  if (scheme % 2 == 1) {
    DrawJoint(4);
  } else {
    PutBoxAtPoint(4, p1 <= 4 ? "promzadvd" : p1 <= 8 ? "promzadhl" : "promzadvu");
  }
  SetLineWidth(3);
  const bool hangs = OneOf(p1, {1, 3, 9, 11});  // A above the member it ends
  if (scheme <= 2) {
    hangs ? PutUpHinge(X(1), Y(1)) : PutFixedHinge(X(1), Y(1));
  } else if (scheme <= 4) {
    hangs ? PutUpMovableHinge(X(1), Y(1)) : PutMovableHingeAtPoint(1);
    if (p1 <= 4) {
      PutMovableHinge(X(7), Y(7) - 1.6);
      dAt = std::array<double, 2>{2, 2};
    } else if (p1 <= 8) {
      PutRodEndLeft(X(7), Y(7));
      dAt = std::array<double, 2>{-8, -7};
    } else {
      PutUpMovableHinge(X(7), Y(7) + 1.6);
      dAt = std::array<double, 2>{-3, -8};
    }
  } else if (hangs) {
    PutUpMovableHinge(X(1), Y(1));
  } else if (OneOf(p1, {2, 4, 10, 12})) {
    PutMovableHingeAtPoint(1);
  } else if (OneOf(p1, {5, 7})) {
    PutRodEndLeft(X(1) + 1, Y(1));
  } else {
    PutRodEndRight(X(1) - 1, Y(1));
  }
  if (p1 >= 9) {
    PutLabel("$C$", X(4) - 10, Y(4) - 4);
  } else {
    PutLabel("$C$", X(4) - 3, Y(4) + 4);
  }
  if (scheme <= 4) {
    p2 == 1 ? PutUpHinge(X(6), Y(6)) : PutFixedHinge(X(6), Y(6));
  } else {
    p2 == 1 ? PutUpBuiltIn(X(6), Y(6)) : PutBuiltIn(X(6), Y(6));
  }
  DrawDimensionChains(n, kVerticalChainX, -22, 34, DimScale, DimScale, 0);
  LabelPlaces drawn = LabelPlaces::OfWrittenSince(body);
  PutLabelByPoint(drawn, "$A$", X(1) + aAt[0], Y(1) + aAt[1], X(1), Y(1));
  if (dAt) PutLabelByPoint(drawn, "$D$", X(7) + (*dAt)[0], Y(7) + (*dAt)[1], X(7), Y(7));
}

// "(" v ")" parts of the explicit second-file texts.
std::string F(double v, int w, int d) { return Str(v, w, d); }

// The reactions by scheme and group, the second-file text and the answer
// row; points in metres.
void Statics08Solve(int scheme) {
  const bool vertical = VerticalGroup();
  const auto fma = [](int i, int c) { return ForceMomentAbout(i, c); };
  const double sC = fma(2, 4) + fma(3, 4) + gCouple1 + Statics08ChainWeightMoment(4, 1, 3);
  const double sB =
      fma(2, 6) + fma(3, 6) + fma(5, 6) + VariantParam6 + Statics08ChainWeightMoment(6, 1, 5);
  const double w1 = -Statics08ChainWeightForce(1, 3);
  const double fx = FrameStaticsValue3(PointForceX, 2, 3),
               fy = FrameStaticsValue3(PointForceY, 2, 3);
  const int number = FirstVariantNo + VariantIndex - 1;
  TexWriteLnAns2(Str(number, 2));

  double xA = 0, yA = 0, xD = 0, yD = 0, mB = 0;
  switch (scheme) {
    case 1:
      EqName1 = "X_a";
      EqName2 = "Y_a";
      WriteEquilibriumEquations(Y(4) - Y(1), X(1) - X(4), sC, Y(6) - Y(1), X(1) - X(6), sB);
      xA = EqValue1, yA = EqValue2;
      break;
    case 2:
      if (vertical) {
        yA = w1 - fy;
        const double num = sB - yA * (X(6) - X(1));
        xA = num / (Y(1) - Y(6));
        TexWriteLnAns2(" & $  X_A=(" + F(num, 7, 2) + ")/(" + F(Y(1) - Y(6), 4, 2) + ")$ ");
      } else {
        xA = -fx;
        const double num = sB + xA * (Y(6) - Y(1));
        yA = num / (X(6) - X(1));
        TexWriteLnAns2(" & $  Y_A=(" + F(num, 7, 2) + ")/(" + F(X(6) - X(1), 4, 2) + ")$ ");
      }
      break;
    case 3:
      EqName1 = "Y_A";
      EqName2 = vertical ? "Y_D" : "X_D";
      if (vertical) {
        WriteEquilibriumEquations(X(1) - X(4), X(7) - X(4), sC, X(1) - X(6), X(7) - X(6), sB);
        yA = EqValue1, yD = EqValue2;
      } else {
        WriteEquilibriumEquations(X(1) - X(4), Y(4) - Y(7), sC, X(1) - X(6), Y(6) - Y(7), sB);
        yA = EqValue1, xD = EqValue2;
      }
      break;
    case 4:
      if (vertical) {
        EqName1 = "Y_A";
        EqName2 = "Y_D";
        WriteEquilibriumEquations(1, 1, fy - w1, X(1) - X(6), X(7) - X(6), sB);
        yA = EqValue1, yD = EqValue2;
      } else {
        xD = -fx;
        const double num = sB - xD * (Y(7) - Y(6));
        yA = num / (X(6) - X(1));
        TexWriteLnAns2(" & $  Y_a=(" + F(num, 7, 2) + ")/(" + F(X(6) - X(1), 4, 1) + ")$ ");
      }
      break;
    case 5:
      if (vertical) {
        yA = sC / (X(4) - X(1));
        mB = -(sB - yA * (X(6) - X(1)));
        TexWriteLnAns2(" &  $  Y_a=(" + F(sC, 7, 2) + ")/(" + F(X(4) - X(1), 7, 1) + ")      $ ");
      } else {
        xA = sC / (Y(1) - Y(4));
        mB = -(sB + xA * (Y(6) - Y(1)));
        TexWriteLnAns2(" &  $  X_a=(" + F(sC, 7, 2) + ")/(" + F(Y(1) - Y(4), 7, 1) + ")      $ ");
      }
      break;
    default:
      if (vertical) {
        yA = w1 - fy;
        mB = -(sB - yA * (X(6) - X(1)));
        TexWriteLnAns2(" & $  M_B=-(" + F(sB, 7, 2) + "-(" + F(yA, 7, 2) + ")(" +
                       F(X(6) - X(1), 7, 1) + ")) $");
      } else {
        xA = -fx;
        mB = -(sB + xA * (Y(6) - Y(1)));
        TexWriteLnAns2(" & $  M_B=-(" + F(sB, 7, 2) + "+(" + F(xA, 7, 2) + ")(" +
                       F(Y(6) - Y(1), 7, 1) + ")) $");
      }
      break;
  }

  // B from the balance of the whole frame.
  PointForceX[1] = xA, PointForceY[1] = yA;
  PointForceX[7] = xD, PointForceY[7] = yD;
  const double xB = -FrameStaticsValue3(PointForceX, 1, 7);
  const double yB = -FrameStaticsValue3(PointForceY, 1, 7) - Statics08ChainWeightForce(1, 5);

  const auto z = [](double v) { return ZeroIfTiny(v); };
  TexNumAns(number);
  if (scheme <= 2) {
    TexTextReal4Ans("&$", "$&$", "$&$", "$&$", "$& --- & --- & --- ", z(xA), z(yA), z(xB), z(yB));
  } else if (scheme <= 4 && vertical) {
    TexTextReal4Ans("&---&$", "$&$", "$&$", "$& --- &$", "$& --- ", z(yA), z(xB), z(yB), z(yD));
  } else if (scheme <= 4) {
    TexTextReal4Ans("&---&$", "$&$", "$&$", "$&$", "$&---&---", z(yA), z(xB), z(yB), z(xD));
  } else if (vertical) {
    TexTextReal4Ans("&---&$", "$&$", "$&$", "$& --- & --- &$", "$", z(yA), z(xB), z(yB), z(mB));
  } else {
    TexTextReal4Ans("&$", "$&---&$", "$&$", "$& --- & --- &$", "$", z(xA), z(xB), z(yB), z(mB));
  }
}

}  // namespace

void Statics08Head(std::uint8_t /*kind*/) {
  VariantBoxWidth = 200;
  PictureWidth = 115;
  PictureHeight = 77;
  TexWriteLn("% Программа S8");
  // Small type and narrower gaps: reactions of up to four digits before the
  // point in all seven columns, and the widest equations, must fit the page.
  TexWriteAns("\\small\\tabcolsep=2pt");
  OpenAnswerTable(8);
  TexWriteAns2("\\small");
  OpenEquationTable(8);
  TexWriteLnAns(
      "  &\\mc{$X_A$}&\\mc{$Y_A$}&\\mc{$X_B$}&\\mc{$Y_B$}&\\mc{$X_D$}&\\mc{$Y_D$}&\\mc{$M_B$}"
      "\\\\\\hline");
  TexWriteLn("Рама состоит из двух частей, соединенных шарниром или скользящей заделкой. ");
  if (Level == 1) {
    TexWriteLn("Размеры даны в метрах. Найти реакции опор (силы в кН, моменты в кН$\\cdot$м).");
  } else {
    TexWriteLn(
        "Дан погонный вес рамы $\\rho$, размеры в метрах и нагрузки. Найти реакции опор (силы в "
        "кН, моменты в кН$\\cdot$м).");
  }
  TexWriteLn(std::string(kReactionSigns) + " " + kMomentSigns + "\\par ");
  CiteTextbookA(54);
}

void Statics08Variant(std::uint8_t /*kind*/) {
  const int p1 = VariantParam1, p2 = VariantParam2, p3 = VariantParam3, p4 = VariantParam4;
  const int scheme = p4;
  FrameDims[1] = 6, FrameDims[2] = 4, FrameDims[3] = 4, FrameDims[4] = 6, FrameDims[6] = 4;
  if ((p1 == 1 || p1 == 3) && p2 == 1 && p3 == 1) FrameDims[3] = 3;
  SegmentFraction = 0.5;
  FrameStaticsSolve1(PointX, PointY);
  SetArrowOffsets(VariantParam5);
  FrameLoad[1] = p3 + p4;
  FrameLoad[2] = VariantParam7;
  FrameRho = static_cast<std::uint8_t>(p4);
  const int n = scheme <= 2 ? 6 : VerticalGroup() ? 7 : 8;

  // Fit, then stretch the short direction to fill the picture: the stretched
  // figure is the problem's geometry, for the chains and the answers alike.
  FitPointsToPicture(n, 0);
  FigureSpanX *= DimScale;
  FigureSpanY *= DimScale;
  double kx = 1, ky = 1;
  if (PictureWidth > FigureSpanX)
    kx = static_cast<double>(Round(2 * PictureWidth / FigureSpanX)) / 2;
  if (PictureHeight > FigureSpanY)
    ky = static_cast<double>(Round(2 * PictureHeight / FigureSpanY)) / 2;
  for (int i = 1; i <= n; ++i) PointX[i] *= kx, PointY[i] *= ky;

  TexWriteLn("\\par ");
  FramePictureHeight = 75;
  // The dimension chains run 22 below the frame: the picture holds them
  // clear of the data line and the box's frame below, and its height the
  // hinges and load letters above the frame clear of the heading.
  WritePictureHoldingInk(112, 116, -58, -25, [&] {
    const std::size_t body = TexFile.Mark();
    gLater.clear();
    gCoupleNames.clear();
    for (int i = 1; i <= 7; ++i) PointForceX[i] = PointForceY[i] = 0;
    Statics08ApplyLoads();
    DrawLoads();
    SetLineWidth(8);
    DrawBarFromHinge(5, 6);
    DrawBarFromHinge(2, 1);
    DrawLine(X(3), Y(3), X(2), Y(2));
    DrawBarFromHinge(3, 4);
    DrawBarFromHinge(5, 4);
    DrawSupportsAndLetters(scheme, n, body);
    PutCoupleNames(body, n, scheme);
    SetLineWidth(3);
    // Each load's names go back into its own picture.
    const std::size_t end = TexFile.Mark();
    LabelPlaces drawn = LabelPlaces::OfWrittenSince(body);
    MoveLaterTexts(end, gLater, PutLaterTexts(drawn, gLater));
    gLater.clear();
  });
  ScalePoints(n);
  if (Level == 1) FrameRho = 0;

  TexWriteLn("\\hfill\\parbox[b]{220pt}{\\vskip6mm\\small ");
  TexTextNumLn("$P=", "$~кН,", FrameLoad[1]);
  TexTextNumLn("$Q=", "$~кН,", FrameLoad[2]);
  TexTextNumLn(" $\\alpha=", "^\\circ$, ", FrameLoadAngle[1]);
  TexTextNumLn(" $\\beta=", "^\\circ$, ", FrameLoadAngle[2]);
  if (Level != 1) TexTextNumLn(" $\\rho=", "$~кН/м, ", FrameRho);
  TexTextNumLn(" $M=", "$~кН$\\cdot$м. ", VariantParam6);
  Statics08Solve(scheme);
  TexWriteLn("}");
}
