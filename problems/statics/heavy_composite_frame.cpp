// Heavy composite frame of two parts ("Статика" tab, problem 36): bars of
// one weight per metre, an inclined force and two moments; whole reactions
// and the two moment equations they follow from.
#include "problems/statics/heavy_composite_frame.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "figures/bars.h"
#include "figures/blocks.h"
#include "figures/dimensions.h"
#include "figures/geometry.h"
#include "figures/primitives.h"
#include "figures/trusskit.h"
#include "figures/vectors.h"
#include "problems/statics/label_places.h"
#include "problems/statics/statics_helpers.h"
#include "shell/numeric.h"
#include "shell/state.h"
#include "shell/tables.h"
#include "shell/texout/answers.h"
#include "shell/texout/fractions.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

namespace {

double X(int i) { return PointX[i]; }
double Y(int i) { return PointY[i]; }

}  // namespace

void Statics36Head() {
  LabelColor = "\\Blue";
  VariantBoxWidth = 202;
  TexWriteAns("\\small");
  OpenAnswerTable(4);
  // The moment equations the reactions follow from go with the short
  // solutions, not into the key.
  TexWriteAns2("\\small");
  OpenEquationTable(1);
  // The task goes onto every ticket too; the textbook only above a set.
  TexWriteLn(
      "Плоская рама, состоящая из двух шарнирно соединенных частей, расположена в "
      "вертикальной плоскости. Задан погонный вес $\\rho$  стержней рамы. Определить реакции "
      "опор рамы (в кН).");
  TexWriteLn(kReactionSigns);
  if (!TicketMode) CiteTextbookA(54);
  TexWriteLnAns(
      "\\ru\\No  &\\mc{$X_A$}&\\mc{$Y_A$}&\\mc{$X_B$}&\\mc{$Y_B $} \\\\\\hline");
}

namespace {

// Where "M_2" stands beside its moment at point 5 (the symbol's centre):
// under or over the symbol (y), left or right of it there, or, under it, by
// its side; whichever first keeps clear of F's letter at (fx, fy), of the
// horizontal chain's numbers under the frame and of the vertical chain's
// numbers left of chainX.
std::pair<double, double> M2LabelPlace(double y, double fx, double fy, double chainX) {
  const double x5 = PointX[5], y5 = PointY[5];
  double lo = PointX[1], hi = PointX[1];
  for (int i = 2; i <= 7; ++i) lo = std::min(lo, PointX[i]), hi = std::max(hi, PointX[i]);
  const auto meets = [](double x0, double y0, double x1, double y1, double a0, double b0,
                        double a1, double b1) { return x0 < a1 && a0 < x1 && y0 < b1 && b0 < y1; };
  std::vector<std::pair<double, double>> places = {{x5 - 3, y}, {x5 - 13, y}, {x5 + 7, y}};
  if (y < y5) places.insert(places.end(), {{x5 - 17, y5 - 4}, {x5 + 9, y5 - 4}});
  for (const auto& [x, yy] : places) {
    const double x0 = x - 0.5, x1 = x + 9.5, y0 = yy - 2, y1 = yy + 5.5;
    if (meets(x0, y0, x1, y1, fx - 0.5, fy - 0.5, fx + 6.5, fy + 5.5)) continue;
    if (meets(x0, y0, x1, y1, lo - 1, -17, hi + 1, -10.5)) continue;
    if (meets(x0, y0, x1, y1, chainX - 7, -1000, chainX + 1, 1000)) continue;
    return {x, yy};
  }
  return places.front();
}

}  // namespace

void Statics36Variant() {
  BinaryDigits e, f;
  ToBinaryDigits(VariantParam7, e);
  ToBinaryDigits(VariantParam6, f);
  TexTextNumAns("", "&", FirstVariantNo + VariantIndex - 1);
  ClearPoints(7);
  const SignPair ac = QuadrantSigns[VariantParam1], hg = QuadrantSigns[VariantParam2];
  const int a = ac.x * (4 + e[4] + f[4]), c = ac.y * (3 + e[5] + f[5]);
  const int h = hg.x * (3 + e[6] + f[6]);
  int g = hg.y * (3 + e[1] + f[1]);
  if (g == h) g *= 2;
  const int k = 3 + e[2] + f[2], m = 4 + e[3] + f[3], n = e[3] + 1, rho = 1 + e[1] + e[4];
  // With H = 0 the points A, C and B lie on one line: the frame has no
  // unique reactions and the two printed equations are dependent. Doubling
  // g makes H = g·(m + c), never 0, and 2g never equals h.
  if (g * (m + c) + h * k == 0) g *= 2;
  const int H = g * (m + c) + h * k;
  const double G1 = rho * std::abs(a), G2 = rho * k, G3 = rho * m, G4 = rho * std::abs(c),
               G5 = rho * std::abs(h), G6 = rho * std::abs(g);
  const double G = G1 + G2 + G3 + G4 + G5 + G6;
  const int p5 = VariantParam5;
  const double P1 = VariantParam4 == 1 ? p5 : 0, P2 = VariantParam4 == 2 ? p5 : 0,
               P3 = VariantParam4 == 3 ? p5 : 0;
  const int XA = n * (k + m + c) - k, YA = g * (n - 1) - n * h;
  const int XB = -(4 * p5 + XA);
  const double YB = G - 3 * p5 - YA;
  const double M1 = -((k + a / 2.0) * G1 + k * G6 + k * G2 / 2 - 3 * k * P1 + n * H);
  const double M2 =
      -(M1 + (k + a / 2.0 + m + c) * G1 + (k + m + c) * G6 + (k / 2.0 + m + c) * G2 +
        (m / 2.0 + c) * G3 + c * G5 + c * G4 / 2 - 3 * P1 * (k + m + c) - 4 * P1 * h - 3 * P2 * c -
        3 * P3 * (m + c) - 4 * P3 * h + H);
  SetPoint(1, -a - k, -g);
  SetPoint(2, -k, -g);
  SetPoint(3, -k, 0);
  SetPoint(4, 0, 0);
  SetPoint(5, m, 0);
  SetPoint(6, m, -h);
  SetPoint(7, m + c, -h);
  MirrorSignX = 1;
  MirrorSignY = 1;
  if (VariantParam3 == 2) MirrorPointsX(7);
  const int sx = MirrorSignX;
  PictureHeight = 62;
  PictureWidth = 130;
  FitPointsToPicture(7, 0);
  // The bottom chain stands low enough that its numbers keep a unit under
  // what hangs down towards them (a standing hinge's hatching, 10.5 under
  // its centre, A's hinge lowered 1.4; M_1's couple); where a span's number
  // may stand a line higher, that line too.
  struct Hang {
    double x0, x1, bottom;
  };
  std::vector<Hang> hangs = {{X(7) - 10, X(7) + 8, Y(7) - 10.5}};
  if (g > 0) hangs.push_back({X(2) - 10, X(2) + 8, Y(2) - 1.4 - 10.5});
  const double coupleX = X(1) + 4 * SignOf(sx * a);
  hangs.push_back({coupleX - 9.5, coupleX + 9.5, Y(1) - 9.5});
  std::vector<double> xs;
  for (int i = 1; i <= 7; ++i) xs.push_back(X(i));
  std::ranges::sort(xs);
  double chainY = -18;
  for (const Hang& h : hangs) {
    if (h.x1 > xs.front() - 5 && h.x0 < xs.back() + 5) {
      chainY = std::min(chainY, std::floor(h.bottom - 9.2));
    }
    for (std::size_t i = 1; i < xs.size(); ++i) {
      // A span may lift its number when it is too short for it, or when
      // the number would read on from its left neighbour's ("1 1"): two
      // spans of a metre each at this scale.
      const double span = xs[i] - xs[i - 1];
      const bool pair = i >= 2 && xs[i - 1] - xs[i - 2] > 1e-6 && xs[i - 1] - xs[i - 2] + span < 24;
      const bool shortSpan = span > 1e-6 && (span < 6.3 || pair);
      if (shortSpan && h.x0 < xs[i] + 3 && h.x1 > xs[i - 1] - 3) {
        chainY = std::min(chainY, std::floor(h.bottom - 17.3));
      }
    }
  }
  BeginPicture(110, 82 - chainY, -45, chainY);
  SetLineWidth(1);
  // The vertical chain moves left when F at point 6 would stand on it.
  const double chainX =
      VariantParam4 == 2 && c < 0 && sx == 1 ? -13 : FigureSpanX * DimScale + 19;
  const auto frameX = PointX, frameY = PointY;
  DrawJoint(4);
  SetLineWidth(10);
  MoveToPoint(1);
  LineToPoint(2);
  LineToPoint(3);
  DrawBarFromHinge(3, 4);
  MoveToPoint(5);
  LineToPoint(6);
  DrawBarFromHinge(5, 4);
  DrawBarFromHinge(6, 7);
  PointY[2] -= 1.4 * SignOf(g);
  if (g > 0) {
    PutFixedHingeAtPoint(2);
  } else {
    PutUpHingeAtPoint(2);
  }
  PutFixedHingeAtPoint(7);
  const int p = VariantParam4 == 1 ? 3 : VariantParam4 == 2 ? 6 : 4;
  DrawLoadAngleMark(VariantParam3 == 2 ? "ugall" : "ugalg", X(p), Y(p));
  const double fx = X(p) + (VariantParam3 == 2 ? -30 : 7), fy = Y(p) + (VariantParam3 == 2 ? 10 : 12);
  DrawForceArrowUnlabeled(4 * sx, 3, 1, X(p), Y(p), 22);
  DrawLine(X(p), Y(p), X(p) + 18 * sx, Y(p));
  PointX[1] += 4 * SignOf(sx * a);
  PutBoxBySignAtPoint(M1 * sx >= 0 ? 1 : -1, 1, "vmoment", "vmomentp");
  PointY[5] -= 3;
  PutBoxBySignAtPoint(M2 * sx >= 0 ? 1 : -1, 5, "umomentm", "umomentp");
  PutLoadAngleName();
  // The chains after every body, so that a number's place is judged by what
  // the figure draws there; measured on the frame's own points.
  const auto shiftedX = PointX, shiftedY = PointY;
  PointX = frameX, PointY = frameY;
  SetLineWidth(1);
  DrawDimensionChains(7, chainX, chainY, 1, DimScale, DimScale, 0);
  PointX = shiftedX, PointY = shiftedY;
  // The letters last, each at its place or the nearest clear one by what it
  // names: M_1 by a short end may stand on A's hinge, F's letter on B's.
  LabelPlaces drawn = LabelPlaces::OfWrittenPicture();
  // M_1 keeps a gap from the couple's circle (radius 6) at point 1 and from
  // its arrowhead, whose tip stands past the circle low on its left
  // (vmoment) or right (vmomentp).
  const double tipX0 = X(1) + (M1 * sx >= 0 ? -8.5 : 1);
  drawn.AddBox(X(1) - 7.5, Y(1) - 7.5, X(1) + 7.5, Y(1) + 7.5);
  drawn.AddBox(tipX0, Y(1) - 9.5, tipX0 + 7.5, Y(1) - 2);
  PutLabelByPoint(drawn, "$F$", fx, fy, X(p) + 22 * sx, Y(p) + 16.5);
  // M_1 right of its couple, unless the vertical chain's numbers stand
  // there: beside a number it read as M_1 with an exponent.
  const bool chainBeside = chainX > X(1) && chainX - X(1) < 36;
  PutLabelByRim(drawn, "$M_1$", chainBeside ? X(1) - 14 : X(1) + 3, Y(1) + 3, X(1), Y(1), 7.5);
  const auto [m2x, m2y] = M2LabelPlace(Y(5) + 9 * SignOf(h), fx, fy, chainX);
  PutLabelByPoint(drawn, "$M_2$", m2x, m2y, X(5), Y(5));
  PutLabelByPoint(drawn, "$A$", X(2) + 7 * sx * SignOf(a) - 2, Y(2) - 2, X(2), Y(2));
  PutLabelByPoint(drawn, "$B$", X(7) + 7 * sx * SignOf(c) - 3, Y(7) - 2, X(7), Y(7));
  EndPicture();
  TexWrite("\\vskip2mm");
  TexTextNum3Ln("$F=", "$~кН, $M_1=", "$~кН$\\cdot$м, $M_2=", "$~кН$\\cdot$м,\\\\", 5 * p5, std::abs(M1),
                std::abs(M2));
  TexTextNumLn(" $\\rho=", "$~кН/м,  $\\cos\\alpha=0.8$.\\vskip4pt", rho);
  // The two moment equations as a student writes them: "6X_A-3Y_A-51=0".
  const auto equation = [](double x, double y, double c) {
    return "$" + LinearForm({{x, "X_A"}, {y, "Y_A"}}, c, {.times = ""}) + "=0$";
  };
  TexWriteAns("$" + Str(sx * XA, 6) + "$&$" + Str(YA, 6) + "$&$" + Str(sx * XB, 6) + "$&$" +
              Str(static_cast<int>(Round(YB)), 6) + "$");
  TexWriteAns2(std::to_string(FirstVariantNo + VariantIndex - 1) + " & $\\sum M_C$: " +
               equation(g, -k * sx, -n * H * sx) + "; \\ \\ $\\sum M_B$: " +
               equation(g - h, -(k + m + c) * sx, -H * sx));
}
