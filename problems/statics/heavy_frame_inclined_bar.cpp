// Heavy frame on a hinge and an inclined bar ("Статика" tab, problem 4).
#include "problems/statics/heavy_frame_inclined_bar.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <optional>
#include <string>

#include "figures/bars.h"
#include "figures/blocks.h"
#include "figures/figstate.h"
#include "figures/framekit.h"
#include "figures/geometry.h"
#include "figures/primitives.h"
#include "problems/statics/label_places.h"
#include "problems/statics/statics_helpers.h"
#include "shell/numeric.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/fractions.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

namespace {

// The fixed hinge A is at point 1 and the bar H at point 6, except for
// P4 = 3, which exchanges the ends.
bool HingeAtFirst() { return VariantParam4 != 3; }

void Label(const std::string& letter, double x, double y) { PutLabel("$" + letter + "$", x, y); }

}  // namespace

void Statics04Head() {
  PictureHeight = 90;
  PictureWidth = 160;
  VariantBoxWidth = 200;
  FigureHeight = 48;
  DefineAngleBoxes();
  TexWriteAns("\\tabcolsep=1pt");
  OpenAnswerTable(8);
  TexWriteLnAns("  &\\mc{$ M_A(Q) $}&\\mc{$ M_A(P) $}&");
  TexWriteLnAns(
      "\\mc{ $ \\Sigma_k M_A(G_k) $}&\\mc{$h$}&\\mc{$ X_A $}&\\mc{$ Y_A $}&\\mc{$ R_H "
      "$}\\\\\\hline");
  // Only level 2 gives the frame a weight, and level 1 no couple: the
  // statement names what the data give.
  const bool heavy = Level == 2;
  TexWriteLn(std::string(heavy ? "Тяжелая  однородная  рама" : "Рама") +
             "  расположена  в вертикальной плоскости и опирается на  неподвижный  шарнир  $A$ и  "
             "наклонный");
  TexWriteLn(Level == 1 ? "невесомый стержень $H$. К раме приложены горизонтальная сила $P$ и "
                          "наклонная сила  $Q$."
                        : "невесомый стержень $H$. К раме приложены горизонтальная сила $P$, "
                          "наклонная сила  $Q$  и  момент  $M$.");
  TexWriteLn(heavy ? "Учитывая погонный вес рамы $\\rho$, найти реакции опор."
                   : "Пренебрегая весом рамы, найти реакции опор.");
  // One sign rule for a standing and a hanging link alike, and the arm's
  // sign tied to it, so that R_H h is the link's moment about A.
  TexWriteLn(
      "Усилие $R_H$ в стержне положительно, если стержень растянут; $h$ --- плечо "
      "силы $R_H$ относительно");
  TexWriteLn(
      "точки $A$ со знаком: $R_H h$ --- ее момент относительно $A$ (моменты против хода "
      "часовой стрелки положительны). Силы в ответах --- в кН, моменты --- в кН$\\cdot$м, "
      "$h$ --- в м.\\vskip2mm");
  CiteTextbookA(31);
}

void Statics04PutUpInclinedBar(int i) {
  DrawInclinedLinkUnnamed(PointX[i], PointY[i], FrameGamma, true);
  FrameGammaRad = std::numbers::pi - FrameGammaRad;
}

void Statics04Variant() {
  FrameStaticsSetup();
  SetFrameSegLengths();
  const int s1 = FrameSegs[1], s5 = FrameSegs[3], a = FrameSegs[4], b = FrameSegs[5];
  const bool layoutII = s1 == 0;  // no first horizontal member: points 1 and 2 coincide
  const std::string first = HingeAtFirst() ? "A" : "H", last = HingeAtFirst() ? "H" : "A";

  FitPointsToPicture(6, 8.0);
  TexWrite("\\par");
  BeginPicture(140, FigureHeight + 25, -22, -12);
  // An end member that is inclined and lies below its support hangs from it.
  const bool firstBelow = a < 0 && s1 == 0, lastBelow = b < 0 && s5 == 0;
  // The inclined bar's support (its gamma below and left of the end) is
  // drawn after Q: Q's letter keeps off it.
  const int barEnd = HingeAtFirst() ? (lastBelow ? 0 : 6) : (firstBelow ? 0 : 1);
  std::optional<FigureBox> bar;
  if (barEnd != 0) bar = InclinedLinkBox(PointX[barEnd], PointY[barEnd], FrameGamma, false);
  // The fixed hinge before the loads: Q's letter keeps off it.
  const int hinge = HingeAtFirst() ? 1 : 6;
  (HingeAtFirst() ? firstBelow : lastBelow) ? PutUpHinge(PointX[hinge], PointY[hinge])
                                            : PutFixedHinge(PointX[hinge], PointY[hinge]);
  DrawForcePN();
  DrawMomentsMK(bar);

  // The link's gamma is written last, once the angle boxes, the bars and
  // the letters by it are drawn: it keeps off them all.
  const int link = HingeAtFirst() ? 6 : 1;
  const bool hangs = HingeAtFirst() ? lastBelow : firstBelow;
  hangs ? Statics04PutUpInclinedBar(link)
        : DrawInclinedLinkUnnamed(PointX[link], PointY[link], FrameGamma, false);
  PutAngleBoxes();
  SetLineWidth(9);

  const auto X = [](int i) { return PointX[i]; };
  const auto Y = [](int i) { return PointY[i]; };
  // The bar at the last point has its angle's gamma right of the ring:
  // above it when the bar hangs (the letter goes below that), below it when
  // the bar stands (the letter goes up).
  const double lastDrop = !HingeAtFirst() ? 3 : lastBelow ? 5 : -1;
  // H is written after gamma, at its usual place when that is clear, else
  // by its ring: gamma's room by its arc is small, H has all around it.
  struct Letter {
    double x = 0, y = 0, px = 0, py = 0;
  } h;
  const auto letter = [&](const std::string& name, double x, double y, int i) {
    if (name == "H") {
      h = {x, y, X(i), Y(i)};
    } else {
      Label(name, x, y);
    }
  };
  // A member may pass within D's clearance at its usual place: D takes the
  // nearest clear place about its joint then.
  if (!layoutII) {
    DrawBarFromHinge(2, 1);
    LineToPoint(3);
    LineToPoint(4);
    DrawBarFromHinge(4, 5);
    letter(first, X(1) - 6 * SignOf(s1) - 4, Y(1) - 2, 1);
    Label("B", X(2) + 2, Y(2) - 6 * SignOf(a) - 3);
    Label("C", X(3) - 9, Y(3) - 3);
    PutLabelByPoint("$D$", X(4) + 2, Y(4) - 3, X(4), Y(4));
    letter(last, X(5) + 4, Y(5) - lastDrop, 5);
  } else {
    DrawBarFromHinge(3, 2);
    LineToPoint(4);
    LineToPoint(5);
    DrawBarFromHinge(5, 6);
    letter(first, X(1) - 10, Y(1) - 3, 1);
    Label("B", X(3) - 10, Y(3) - 4);
    Label("C", X(4) + 3, Y(4) - 4);
    PutLabelByPoint("$D$", X(5) + 2, Y(5) + 2, X(5), Y(5));
    letter(last, X(6) + 6 * SignOf(s5) - 4, Y(6) - lastDrop, 6);
  }
  SetLineWidth(1);
  PutInclinedLinkName(PointX[link], PointY[link], FrameGamma, hangs, "\\gamma");
  LabelPlaces drawn = LabelPlaces::OfWrittenPicture();
  PutLabelByPoint(drawn, "$H$", h.x, h.y, h.px, h.py);
  EndPicture();

  const std::array<double, 4> len = FramePrintedLengths();
  TexWriteLn("\\vskip2mm\\parbox[b]{195pt}{\\small ");
  if (Level == 2) TexTextNumLn("$\\rho=", "$~кН/м, ", FrameRho);
  TexTextNum2Ln(" $P=", "$~кН, $Q=", "$~кН, \\\\ ", FrameLoad[1], FrameLoad[2]);
  // Every couple the answers count is in the data, at any level.
  if (FrameMoment != 0) TexTextNumLn("$M=", "$~кН$\\cdot$м,", std::abs(FrameMoment));
  TexTextNumLn(" $\\alpha=60^\\circ,$ $\\beta=", "^\\circ,$ ", FrameBeta);
  TexTextNumLn("  $\\gamma=", "^\\circ$,\\\\", FrameGamma);
  TexTextNumLn(" $" + first + "B=", "$~м, ", len[0]);
  TexTextNumLn("$BC=", "$~м, ", len[1]);
  TexTextNumLn("$CD=", "$~м,\\\\ ", len[2]);
  TexTextNumLn("$D" + last + "=", "$~м,", len[3]);
  TexTextNumLn(layoutII ? "$BK=" : "$CK=", "$~м,", FrameCK);
  TexTextNumLn(" $CN=", "$~м.\\vskip1mm} ", FrameCN);

  TexWriteAns(Str(FirstVariantNo + VariantIndex - 1, 2));
  ScalePoints(8);
  Statics04Solve();
}

void Statics04Solve() {
  const int iA = HingeAtFirst() ? 1 : 6, iH = HingeAtFirst() ? 6 : 1;
  double weight = 0;
  for (int k = 1; k <= 5; ++k) weight += FrameSegLength[k];
  weight *= FrameRho;
  const double sum = FrameStaticsValue(iA);
  // R_H is positive when the link is stretched: it then pulls H along the
  // link towards the link's base, which stands left of H whether the link
  // stands on the ground or hangs from above.
  const double g = FrameGammaRad, pull = std::cos(g) < 0 ? 1 : -1;
  const double tx = pull * std::cos(g), ty = pull * std::sin(g);
  const double arm = (PointX[iH] - PointX[iA]) * ty - (PointY[iH] - PointY[iA]) * tx;
  const double rH = -sum / arm;
  const double yA = weight - PointForceY[7] - rH * ty;
  const double xA = -rH * tx - PointForceX[7] - FramePx;
  TexWriteAns("&" + Str(ZeroIfTiny(FrameMomentQ), 9, 3) + "&" +
              Str(ZeroIfTiny(FrameMomentP), 9, 3) + "&" + Str(ZeroIfTiny(FrameMomentG), 9, 1) +
              "&" + Str(ZeroIfTiny(arm), 9, 3) + "&" + Str(ZeroIfTiny(xA), 8, 3) + "&" +
              Str(ZeroIfTiny(yA), 8, 3) + "&" + Str(ZeroIfTiny(rH), 9, 3));
}
