#include "figures/trusskit.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "figures/arcs.h"
#include "figures/bars.h"
#include "figures/framekit.h"
#include "figures/picture_ink.h"
#include "figures/primitives.h"
#include "figures/trussstate.h"
#include "figures/vectors.h"
#include "shell/state.h"
#include "shell/texout/channel.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

namespace {

template <typename T, long Lo, long Hi>
CheckedArray<T, Lo, Hi> Row(std::initializer_list<T> values) {
  CheckedArray<T, Lo, Hi> row;
  long i = Lo;
  for (T v : values) row[i++] = v;
  return row;
}

CheckedArray2<std::uint8_t, 1, 5, 1, 4> PanelTable() {
  CheckedArray2<std::uint8_t, 1, 5, 1, 4> t;
  t[1] = Row<std::uint8_t, 1, 4>({2, 3, 3, 2});
  t[2] = Row<std::uint8_t, 1, 4>({3, 2, 3, 2});
  t[3] = Row<std::uint8_t, 1, 4>({3, 3, 2, 2});
  t[4] = Row<std::uint8_t, 1, 4>({2, 3, 2, 2});
  t[5] = Row<std::uint8_t, 1, 4>({4, 3, 2, 2});
  return t;
}

constexpr int kNodeColumns = 5;

// Picture abscissa of node column i.
double NodeX(int i) { return DimScale * TrussNodeX[i]; }

bool IsSupport(int i) { return i == TrussSupportA || i == TrussSupportB; }

// The F rules: the lowest node that is neither support nor P node; 0 when none.
std::uint8_t FindNodeF() {
  if (TrussNumberPanels == 0) TrussLoadNodeP2 = 0;
  for (int i = 1; i <= kNodeColumns; ++i) {
    if (!IsSupport(i) && i != TrussLoadNodeP && i != TrussLoadNodeP2) {
      return static_cast<std::uint8_t>(i);
    }
  }
  return 0;
}

// The first i in 1..last after which the upper chord descends; 0 when none.
std::uint8_t FindDescent(int last) {
  for (int i = 1; i <= last; ++i) {
    if (TrussNodeY[i + 1] < TrussNodeY[i]) return static_cast<std::uint8_t>(i);
  }
  return 0;
}

void DrawLoadP(int node) {
  DrawRedThickVector(0, -1, NodeX(node), kTrussPArrowStartY, kTrussPArrowLength);
  PutBlueLabel("$\\vec P$", NodeX(node) + 2, -7);
}

std::string BoxOpening(const char* name, int v) {
  const std::string n = std::string(name) + static_cast<char>(64 + v);
  return "\\newsavebox{\\" + n + "}\\sbox{\\" + n + "}{%";
}

}  // namespace

const CheckedArray2<std::uint8_t, 1, 5, 1, 4> TrussPanelTable = PanelTable();
const CheckedArray<std::uint8_t, 1, 6> TrussSupportANodes =
    Row<std::uint8_t, 1, 6>({1, 4, 1, 3, 2, 4});
const CheckedArray<std::uint8_t, 1, 6> TrussSupportBNodes =
    Row<std::uint8_t, 1, 6>({4, 1, 3, 1, 4, 2});
const CheckedArray<std::uint8_t, 1, 6> TrussHeightBases =
    Row<std::uint8_t, 1, 6>({2, 2, 1, 1, 3, 1});
const CheckedArray<std::uint8_t, 1, 6> TrussHeightSteps =
    Row<std::uint8_t, 1, 6>({2, 1, 2, 1, 1, 3});

void MirrorPointsX(int n) {
  for (int i = 1; i <= n; ++i) PointX[i] = -PointX[i];
  MirrorSignX = -MirrorSignX;
}

void MirrorPointsY(int n) {
  for (int i = 1; i <= n; ++i) PointY[i] = -PointY[i];
  MirrorSignY = -MirrorSignY;
}

void MirrorPointsByCode(int code, int n) {
  if (code == 2 || code == 4) {
    if (code == 4) MirrorPointsY(n);
    MirrorPointsX(n);
  } else if (code == 3) {
    MirrorPointsY(n);
  }
}

namespace {

// Q's arrow drawn last: the end at its node and the run to its far end;
// where its label stands when written with the arrow.
struct QArrowRun {
  double x = 0, y = 0, dx = 0, dy = 0;
  double labelX = 0, labelY = 0;
};
QArrowRun QArrow;

// Q at the first descent: horizontal (style 2), or inclined along (dx, dy)
// over a horizontal extent of 21 with its beta arc up to angle; the label
// "\vec Q" stands labelRise above the node, right of the arrow. A wedge too
// narrow for its letter (betaAbove) has the letter over the arrow, by the
// arc's end.
void DrawLoadBeta(int n, int style, int dx, int dy, double angle, double labelRise,
                  bool betaAbove, double top = 1e9, double labelRight = 23, bool labelLater = false) {
  TrussLoadNodeQ = FindDescent(n - 1);
  const int q = TrussLoadNodeQ;
  if (q == 0) return;
  const double x = n == 4 ? (NodeX(q) + NodeX(q + 1)) / 2 : NodeX(q);
  const double y = DimScale * TrussNodeY[q] + 10;
  const int s = TrussSign;
  if (style == 2) {
    DrawRedThickVector(s, 0, x + 1 + 9 * (1 - s), y, 18);
    QArrow = {x + 1, y, 18.0 * s, 0, x + labelRight, y + labelRise};
  } else {
    // Pointing at the node (s = -1) the arrow starts at the far end. Its far
    // end stays below the picture's top: a steep one over a high node is
    // drawn shorter, its label as much lower.
    double len = 21;
    if (dy > 0 && y + len * dy / dx > top) {
      len = std::max(10.0, (top - y) * dx / dy);
      labelRise -= (21 - len) * dy / dx;
    }
    const double rise = len * dy / dx;
    DrawRedThickVector(dx * s, dy * s, x + 1 + len / 2 * (1 - s), y + rise / 2 * (1 - s), len);
    SetLineWidth(1);
    if (labelLater) {
      // Where the arrow crosses beta's letter at its usual place, or comes
      // within a hair of it over a narrow wedge, the letter stands clear
      // now: moved later, it would come up against Q's.
      DrawArcWithText(0, " $\\beta$", 0, x, y, 0, angle, 12);
      MoveTo(x + 1, y);
      LineTo(x + 16, y);
      FigureInk f = InkOfOpenFigure(0, 0);
      std::vector<std::pair<double, double>> puts;
      if (betaAbove) {
        for (const double up : {5.0, 5.5, 6.0, 6.5, 7.0, 8.0}) {
          for (const double left : {0.0, 1.0, 2.0}) puts.push_back({x + 7 - left, y + up});
        }
      } else {
        const double m = angle / 2;
        puts.push_back({x - 5.5 + 18.5 * std::cos(m), y - 2.5 + 16.5 * std::sin(m)});
        const auto more = ArcNamePuts(12, 0, angle, x, y, true);
        puts.insert(puts.end(), more.begin(), more.end());
      }
      const auto [bx, by] = ClearPut(f, "{\\scriptsize  $\\beta$}", puts);
      PutArcScriptText(" $\\beta$", bx, by, x, y, 0, angle, 12);
    } else {
      DrawArcWithText(0, " $\\beta$", betaAbove ? 0 : 2, x, y, 0, angle, 12);
      if (betaAbove) PutArcScriptText(" $\\beta$", x + 7, y + 5, x, y, 0, angle, 12);
      MoveTo(x + 1, y);
      LineTo(x + 16, y);
    }
    QArrow = {x + 1, y, len, rise, x + labelRight, y + labelRise};
  }
  if (!labelLater) PutBlueLabel("$\\vec Q$", x + labelRight, y + labelRise);
  TrussQApplied = TrussQ;
}

// F at its node, along (dx, -dy) over a horizontal extent len, with the
// alpha arc of that angle below the horizontal.
void DrawLoadF(int dx, int dy, double len, double angle) {
  TrussLoadNodeF = FindNodeF();
  const int f = TrussLoadNodeF;
  if (f == 0) return;
  DrawRedThickVector(dx, -dy, NodeX(f), 9.5, len);
  PutBlueLabel("$\\vec F$", NodeX(f) - 7, -10);
  SetLineWidth(1);
  DrawArcWithText(0, " $\\alpha$", 2, NodeX(f), 10, -angle, 0, 8);
  DrawSlopeLine(NodeX(f) + 1.5, 10, 1, 0, 8);
}

// A direction of integer components (any slope is allowed in the pictures).
int Milli(double v) { return static_cast<int>(Round(1000 * v)); }

}  // namespace

void DrawTrussLoadBeta(int n, int style, bool labelLater) {
  DrawLoadBeta(n, style, 3, 2, std::atan(2.0 / 3.0), 2, false, 1e9, 23, labelLater);
}

void DrawTrussLoadBetaStated(int n, double top, double labelRight, bool labelLater) {
  const double b = TrussQAngle;
  // The label 12 units under the arrow's tip; 15 degrees leave no room
  // there for it or for the letter beta inside the arc.
  const bool narrow = b < 0.35;
  DrawLoadBeta(n, 1, Milli(std::cos(b)), Milli(std::sin(b)), b,
               narrow ? 21 * std::tan(b) + 1 : 21 * std::tan(b) - 12, narrow, top, narrow ? 23 : labelRight,
               labelLater);
}

void DrawTrussLoadQHorizontal(int last, bool labelLater) {
  TrussQAngle = 0;
  TrussQStyle = 2;
  int node = 0;
  for (int i = last; i >= 2 && node == 0; --i) {
    if (TrussNodeY[i - 1] < TrussNodeY[i]) node = i;
  }
  TrussLoadNodeQ = static_cast<std::uint8_t>(node);
  const int sigma = TrussSign;
  const double x = NodeX(node), y = DimScale * TrussNodeY[node];
  DrawRedThickVector(-sigma, 0, x - 1 - 10 * (1 - sigma), y + 10, 20);
  QArrow = {x - 1, y + 10, -20, 0, x - 21, y + 14};
  if (!labelLater) PutBlueLabel("$\\vec Q$", x - 21, y + 14);
  TrussQApplied = -TrussQ;
}

void PutTrussQLabelBesideArrow(double top, const PlaceBox& heading) {
  // Written after the rest of the figure, so that every line, ring and
  // number is ink to keep off: at its place with the arrow or a little
  // farther right (off beta's letter), else beside the arrow's far part;
  // no nearer another text than the eye needs to read the two apart.
  const std::string content = "{\\small \\Blue{$\\vec Q$}}";
  FigureInk f = InkOfOpenFigure(0, 0);
  f.ink.KeepWithin({-1e9, -1e9, 1e9, top});
  f.ink.Area(heading.x0, heading.y0, heading.x1, heading.y1);
  const TextShape shape = ShapeOfPutText(content, f.ink.PtPerUnit());
  std::vector<std::pair<double, double>> tried;
  for (const double right : {0, 2, 4, 6, 8, 10}) tried.push_back({QArrow.labelX + right, QArrow.labelY});
  for (const auto& [px, py] : BesideArrowPuts(shape.Bounds(), QArrow.dx, QArrow.dy)) {
    tried.push_back({QArrow.x + px, QArrow.y + py});
  }
  std::vector<std::pair<double, double>> puts;
  for (const auto& [x, y] : tried) {
    if (f.ink.TextsWithin(shape, x, y, kTrussQTextGapPt, false) == 0) puts.push_back({x, y});
  }
  if (puts.empty()) puts = tried;
  const auto [x, y] = ClearPut(f, content, puts);
  PutBlueLabel("$\\vec Q$", x, y);
}

void DrawTrussLoadQ() {
  TrussLoadNodeQ = FindDescent(kNodeColumns - 1);
  const int q = TrussLoadNodeQ;
  if (q == 0) return;
  const double x = (NodeX(q) + NodeX(q + 1)) / 2;
  const double y = DimScale * TrussNodeY[q] + 10;
  PutBlueLabel("$\\vec Q$", x + 4, y + 4);
  DrawRedThickVector(1, 0, x + 1, y, 16);
  TrussQApplied = TrussQ;
}

void DrawTrussLoadF() { DrawLoadF(1, 2, 9, std::atan(2.0)); }

void DrawTrussLoadFStated() {
  const double a = TrussFAngle;
  DrawLoadF(Milli(std::cos(a)), Milli(std::sin(a)), 20 * std::cos(a), a);
}

void DrawTrussSupports(int kind) {
  TrussLoadNodeF = FindNodeF();
  const int f = TrussLoadNodeF;
  if (f == 0) return;
  if (kind == 1) {
    PutMovableHinge(NodeX(f), 9);
  } else {
    DrawCircle(NodeX(f), 10, 3);
  }
}

void DrawTrussLoadP(int n) {
  DrawTrussLoadP2();
  TrussLoadNodeP2 = 0;
  for (int i = std::min(6 - n, kNodeColumns); i >= 1; --i) {
    if (!IsSupport(i)) {
      TrussLoadNodeP2 = static_cast<std::uint8_t>(i);
      break;
    }
  }
  if (TrussLoadNodeP2 != 0) DrawLoadP(TrussLoadNodeP2);
}

void DrawTrussLoadP2() {
  TrussLoadNodeP = 0;
  for (int i = 1; i <= kNodeColumns; ++i) {
    if (!IsSupport(i)) {
      TrussLoadNodeP = static_cast<std::uint8_t>(i);
      break;
    }
  }
  if (TrussLoadNodeP != 0) DrawLoadP(TrussLoadNodeP);
}

void DrawTrussDimensions(double inkFrom, double inkTo) {
  double x0 = DimScale * (TrussNodeX[TrussDimNode + 1] + 1.7) - 7;
  if (inkTo > inkFrom && x0 > inkFrom && x0 < inkTo + 2) x0 = inkTo + 2;
  const double h1 = DimScale * TrussHeightBase, h2 = DimScale * TrussHeightStep;
  SetLineWidth(1);
  DrawSlopeLine(x0, 8, 0, 1, DimScale * (TrussHeightBase + TrussHeightStep) + 4);
  for (double y : {10.0, h1 + 10, h1 + h2 + 10}) DrawSlopeLine(x0 - 2, y, 1, 0, 4);
  PutNumber(x0 - 5, h1 / 2 + 7, TrussHeightBase);
  PutNumber(x0 - 5, h1 + h2 / 2 + 7, TrussHeightStep);
}

void PutTrussSupports(int kind) {
  PutBox(kind == 1 ? "hingmobil" : "hing", NodeX(TrussSupportA), 10);
  PutBox("hing", NodeX(TrussSupportB), 10);
  TexWriteLn("%");
  SetLineWidth(6);
}

void PutTrussSupportsInclined() {
  PutBox("hingnakl", NodeX(TrussSupportA), 10);
  PutBox("hing", NodeX(TrussSupportB), 10);
}

void VariantBits(int v) {
  TrussNodeX[1] = 0;
  for (int i = 1; i <= 4; ++i) TrussNodeX[i + 1] = TrussNodeX[i] + TrussPanelTable[v][i];
}

void VariantBits2(std::uint8_t v) {
  TrussNodeX[1] = 0;
  ToBinaryDigits5(v, TrussBits);
  for (int i = 1; i <= 3; ++i) TrussNodeX[i + 1] = TrussNodeX[i] + 2 * (TrussBits[i] + 1);
}

void ToBinaryDigits5(std::uint8_t v, BinaryDigits5& out) {
  // Checked before anything is written: a sixth digit has no place.
  if (v >= 32) static_cast<void>(out[6]);
  out.fill(0);
  int k = 1;
  for (int rest = v; rest != 0; rest /= 2) out[k++] = rest % 2;
}

void DefineTrussBase(int v) {
  TexWriteLn(BoxOpening("baseferm", v));
  VariantBits(v);
  for (int i = 1; i <= 5; ++i) {
    DrawCircle(NodeX(i), 10, 3);
    DrawLatexLine(0, 1, NodeX(i), -20, 2);
  }
  SetLineWidth(6);
  for (int i = 1; i <= 4; ++i) DrawLineTrimmedBoth(NodeX(i), 10, NodeX(i + 1), 10, 1.5);
  SetLineWidth(2);
  for (int i = 1; i <= 4; ++i) {
    const double a = NodeX(i), b = NodeX(i + 1);
    const double panel = TrussNodeX[i + 1] - TrussNodeX[i];
    if (TrussNumberPanels != 0) {
      PutNumber((a + b) / 2 - 2, -17, panel);
    } else {
      PutSmallNumber((3 * a + b) / 4 - 2, -17, panel / 2);
      PutSmallNumber((a + 3 * b) / 4 - 2, -17, panel / 2);
      DrawLatexLine(0, 1, (a + b) / 2, -20, 2);
    }
  }
  MoveTo(0, -19);
  LineTo(NodeX(5), -19);
  TexWriteLn("}");
}

void DefineFrameBase(int v) {
  TexWriteLn(BoxOpening("basefrm", v));
  VariantBits(v);
  for (int i = 1; i <= 4; ++i) DrawLatexLine(0, 1, NodeX(i), -20, 2);
  SetLineWidth(5);
  for (int i = 1; i <= 3; ++i) DrawLineTrimmedBoth(NodeX(i), 10, NodeX(i + 1), 10, 1.5);
  SetLineWidth(1);
  for (int i = 1; i <= 3; ++i) {
    PutNumber((NodeX(i) + NodeX(i + 1)) / 2 - 2, -17, TrussNodeX[i + 1] - TrussNodeX[i]);
  }
  MoveTo(0, -19);
  LineTo(NodeX(4), -19);
  TexWriteLn("}");
}
