// Frame by the force method ("Механика материалов" tab, problem 5): two redundants, reactions.
#include "problems/mechmat/force_method_frame.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "figures/bars.h"
#include "figures/dimensions.h"
#include "figures/geometry.h"
#include "figures/hatching.h"
#include "figures/primitives.h"
#include "figures/vectors.h"
#include "problems/statics/label_places.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/fractions.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

namespace {

// Direction codes of bars 1..5 in schemes 1..7.
constexpr int kFrameDirectionTable[8][6] = {
    {}, {0, 2, 1, 4, 1, 1}, {0, 1, 2, 1, 4, 1}, {0, 1, 4, 1, 2, 1}, {0, 2, 1, 4, 1, 2},
    {0, 4, 1, 1, 2, 3}, {0, 4, 1, 1, 2, 1}, {0, 3, 4, 1, 1, 2}};

// cos(k·π/2) and sin(k·π/2) as whole numbers.
int QuarterCos(int k) { return (k % 4 == 0) ? 1 : (k % 4 == 2 ? -1 : 0); }
int QuarterSin(int k) { return (k % 4 == 1) ? 1 : (k % 4 == 3 ? -1 : 0); }

// The step of direction code c: 1 right, 2 up, 3 left, 4 down.
int StepX(int c) { return QuarterCos(c - 1); }
int StepY(int c) { return QuarterSin(c - 1); }

int PrintedVariantNo() { return FirstVariantNo + VariantIndex - 1; }

FramePointForce H(int k, int node, int side) { return {k, true, node, side}; }
FramePointForce V(int k, int node, int side) { return {k, false, node, side}; }

// Where P and F act, by scheme and the parameter that the scheme reads.
std::array<FramePointForce, 2> ForcePlacements(int scheme, const ParamArray& p) {
  switch (scheme) {
    case 1: {
      const FramePointForce pp[5] = {{}, H(1, 2, 1), V(1, 2, 2), V(1, 3, 2), H(1, 3, 2)};
      const FramePointForce ff[4] = {{}, H(2, 4, 1), V(2, 4, 1), V(2, 5, 1)};
      return {pp[p[4]], ff[p[3]]};
    }
    case 2: {
      const FramePointForce pf = p[6] <= 3 ? H(1, 2, 2) : (p[6] <= 6 ? V(1, 2, 1) : V(1, 3, 2));
      const FramePointForce ff[4] = {{}, H(2, 5, 1), V(2, 5, 1), V(2, 4, 2)};
      return {pf, ff[p[3]]};
    }
    case 3:
      return {p[6] <= 5 ? H(1, 3, 1) : V(1, 3, 1), p[2] == 1 ? H(2, 4, 2) : V(2, 4, 1)};
    case 4: {
      const FramePointForce pp[4] = {{}, V(1, 4, 1), V(1, 5, 1), H(1, 5, 2)};
      const FramePointForce ff = p[6] <= 3 ? V(2, 2, 2) : (p[6] <= 6 ? V(2, 3, 2) : H(2, 4, 1));
      return {pp[p[3]], ff};
    }
    case 5: {
      const FramePointForce pp[5] = {{}, H(1, 2, 1), H(1, 4, 2), V(1, 2, 1), V(1, 4, 1)};
      const FramePointForce ff[4] = {{}, V(2, 3, 1), V(2, 5, 2), H(2, 5, 2)};
      return {pp[p[4]], ff[p[3]]};
    }
    case 6:
      return {p[4] <= 2 ? H(1, 2, 1) : V(1, 2, 1), p[3] == 1 ? H(2, 4, 2) : V(2, 4, 1)};
    default: {
      const FramePointForce pp[5] = {{}, H(1, 2, 1), H(1, 2, 1), V(1, 2, 2), H(1, 3, 1)};
      const FramePointForce ff[4] = {{}, V(2, 3, 1), V(2, 5, 1), H(2, 5, 2)};
      return {pp[p[4]], ff[p[3]]};
    }
  }
}

int LoadedBar(int scheme, const ParamArray& p) {
  switch (scheme) {
    case 1:
      return p[2] + 3;
    case 2:
    case 3:
      return p[4] <= 2 ? p[4] : p[4] + 1;
    case 4:
      return p[4] == 1 ? 1 : p[4] + 1;
    default:
      return p[5] == 6 ? 2 : p[5];
  }
}

int ForceValue(const ForceMethodFrame& fr, int k) { return k == 1 ? fr.p : fr.f; }

// The applied nodal forces and the resultant of q.
struct Loads {
  std::array<double, 7> hx{}, vy{};
  double hsum = 0, vsum = 0;
  double qx = 0, qy = 0;
};

Loads AppliedLoads(const ForceMethodFrame& fr) {
  Loads l;
  for (const FramePointForce& f : fr.forces) {
    const double v = ForceValue(fr, f.k);
    if (f.horizontal) {
      l.hx[f.node] = v;
      l.hsum += v;
    } else {
      l.vy[f.node] = v;
      l.vsum += v;
    }
  }
  const int b = fr.loaded_bar, c = fr.direction[b];
  // A positive q acts from the left-hand side of the bar towards it.
  l.qx = -fr.q * fr.length[b] * StepX(c + 1);
  l.qy = -fr.q * fr.length[b] * StepY(c + 1);
  return l;
}

// Counter-clockwise moment about node b of the nodal forces at nodes
// first..5 that lie at or before b.
double NodalForcesMoment(const ForceMethodFrame& fr, const std::array<double, 7>& hx,
                         const std::array<double, 7>& vy, int first, int b) {
  double sum = 0;
  for (int a = first; a <= 5; ++a) {
    if (a <= b) sum += hx[a] * (fr.y[b] - fr.y[a]) - vy[a] * (fr.x[b] - fr.x[a]);
  }
  return sum;
}

// The moment about node b of q's resultant when its bar lies before b.
double DistributedLoadMoment(const ForceMethodFrame& fr, const Loads& l, int b) {
  const int bar = fr.loaded_bar;
  if (bar >= b) return 0;
  const double xm = (fr.x[bar] + fr.x[bar + 1]) / 2, ym = (fr.y[bar] + fr.y[bar + 1]) / 2;
  return l.qx * (fr.y[b] - ym) - l.qy * (fr.x[b] - xm);
}

// Sum over the bars of the product integral of two node diagrams; the load
// diagram's parabola on the loaded bar (bulge -qL²/8) enters with loaded.
double DiagramProductIntegral(const ForceMethodFrame& fr, bool loaded,
                              const std::array<double, 7>& a, const std::array<double, 7>& b) {
  double sum = 0;
  for (int k = 1; k <= 5; ++k) {
    const double len = fr.length[k];
    sum += len / 6 * (a[k] * (2 * b[k] + b[k + 1]) + a[k + 1] * (b[k] + 2 * b[k + 1]));
    if (loaded && k == fr.loaded_bar) sum -= fr.q * len * len * len * (a[k] + a[k + 1]) / 24;
  }
  return sum;
}

// An arrow of P (k = 1) or F (k = 2) of 20 units ending at the node (side 1)
// or starting there (side 2); points right for a positive force.
void PlaceHorizontalForce(const ForceMethodFrame& fr, int k, int node, int side) {
  const int v = ForceValue(fr, k);
  const int s = SignOf(v);
  const double x0 = PointX[node] + 20 * (side - 2);
  DrawRedThickVector(s, 0, x0 - 10 * (s - 1), PointY[node], 20);
  PutLabel(k == 1 ? "$P$" : "$F$", x0 + 8, PointY[node] + 2);
}

// The same upright, 17 units long; points up for a positive force.
void PlaceVerticalForce(const ForceMethodFrame& fr, int k, int node, int side) {
  const int v = ForceValue(fr, k);
  const int s = SignOf(v);
  const double y0 = PointY[node] + 17 * (side - 2);
  DrawRedThickVector(0, s, PointX[node], y0 - 8.5 * (s - 1), 17);
  PutLabel(k == 1 ? "$P$" : "$F$", PointX[node] + 3, y0 + 3 * side + 2.5);
}

void PlaceFrame5Loads(const ForceMethodFrame& fr) {
  TexWrite("\\Red{");
  for (const FramePointForce& f : fr.forces) {
    if (f.horizontal) {
      PlaceHorizontalForce(fr, f.k, f.node, f.side);
    } else {
      PlaceVerticalForce(fr, f.k, f.node, f.side);
    }
  }
  TexWrite("}");
}

// q along its bar on the bar's left-hand side, arrows 8 units long at about
// every 7 units; the arrows point at the bar for a positive q.
void DrawFrameDistributedLoad(const ForceMethodFrame& fr) {
  const int b = fr.loaded_bar, c = fr.direction[b];
  const int dx = StepX(c), dy = StepY(c), nx = StepX(c + 1), ny = StepY(c + 1);
  const double len = RoundedDistance(b + 1, b);
  // At least one gap, so that a short bar still gets its two end arrows.
  const double n = static_cast<double>(std::max<std::int64_t>(1, Round(len / 7)));
  const double xb = PointX[b], yb = PointY[b];
  TexWrite("\\Blue{");
  PutBlueLabel("$q$", xb + 14 * nx + 15 * dx, yb + 14 * ny + 12 * dy - 1);
  DrawLatexLine(dx, dy, xb + 8 * nx, yb + 8 * ny, len);
  for (int i = 0; i <= n; ++i) {
    DrawSignedVector(-nx, -ny, fr.q, xb + 8 * nx + i * (len / n) * dx,
                     yb + 8 * ny + i * (len / n) * dy, 8);
  }
  TexWrite("}");
}

void DrawSupportsAndLoads(const ForceMethodFrame& fr) {
  const double x1 = PointX[1], y1 = PointY[1];
  const int s = fr.scheme;
  if (s == 1) {
    PutHatchUD(-1, x1 - 7, y1 + 0.5, 14);
  } else if (s == 2 || s == 3) {
    PutHatchLR(-1, x1, y1 - 7, 14);
  } else if (s == 4) {
    PutHatchUD(-1, x1 - 7, y1, 14);
  } else if (s == 5) {
    PutHatchUD(1, x1 - 7, y1, 14);
  } else {
    PutUpHingeAtPoint(1);
  }
  PlaceFrame5Loads(fr);
  if (s == 4 || s == 5 || s == 7) {
    PutUpHingeAtPoint(6);
  } else {
    PutFixedHingeAtPoint(6);
  }
  if (s == 6) PutMovableHinge(PointX[3], PointY[3] - 2.5);
  if (s == 7) PutMovableHinge(PointX[4], PointY[3] - 2.5);
}

// A (and D) by their points, written once the loads are drawn: the
// distributed load's arrows may run along the bar where the scheme puts A.
void PutSupportLetters(const ForceMethodFrame& fr) {
  const int s = fr.scheme;
  LabelPlaces drawn = LabelPlaces::OfWrittenPicture();
  const auto letter = [&drawn](const char* name, int k, double dx, double dy) {
    const LabelPlace p = drawn.PlaceTextByPoint(
        "\\scriptsize " + LabelColor + "{" + name + "}", PointX[k] + dx, PointY[k] + dy,
        PointX[k], PointY[k]);
    PutLabel(name, p.x, p.y);
  };
  const double ax[8] = {0, 2, -11, -11, 2, 2, -11, 2};
  const double ay[8] = {0, 2, 2, 2, 2, -8, -7, -5};
  double dx = ax[s], dy = ay[s];
  if (fr.loaded_bar == 1) {
    // The load stands on bar 1's side (nx, ny): A goes to the other one.
    const int c = fr.direction[1], nx = StepX(c + 1), ny = StepY(c + 1);
    if (nx != 0 && dx * nx > 0) dx = nx > 0 ? -8 : 2;
    if (ny != 0 && dy * ny > 0) dy = ny > 0 ? -8 : 2;
  }
  letter("$A$", 1, dx, dy);
  if (s >= 6) letter("$D$", fr.d_node, fr.loaded_bar == fr.d_node ? -8 : 2, 2);
}

void DrawFrame5(const ForceMethodFrame& fr) {
  BeginPicture(150, 100, -20, -10);
  SetLineWidth(12);
  if (fr.scheme >= 6) {
    DrawBarFromHinge(2, 1);
  } else {
    DrawLineBetweenPoints(1, 2);
  }
  for (int i = 3; i <= 5; ++i) LineToPoint(i);
  DrawBarFromHinge(5, 6);
  SetLineWidth(1);
  DrawSupportsAndLoads(fr);
  DrawFrameDistributedLoad(fr);
  DrawDimensionChains(6, FigureSpanX * DimScale + 25, -20, 1, DimScale, DimScale, 0);
  if (fr.scheme == 5) {
    PutLabel("$B$", PointX[6] - 9, PointY[6] - 3);
  } else {
    PutLabel("$B$", PointX[6] + 2, PointY[6] - 2);
  }
  PutSupportLetters(fr);
  EndPicture();
}

std::string MathCell(double v) { return "$&$" + Str(v, 7, 3); }

// The second table declares the ten columns its rows use; more empty columns
// would only widen it past the text.
constexpr int kTable2Columns = 9;

// The last four columns hold, in three lines of a row, the ordinates of the
// load diagram and of the two unit diagrams at nodes 2 to 5.
void WriteTable2Header() {
  TexWriteLnAns2(
      R"( & \mc{$\delta_{11}$}&\mc{$\delta_{12}$}&\mc{$\delta_{22}$}&\mc{$\Delta_1$}&\mc{$\Delta_2$})"
      R"(&\multicolumn{4}{c|}{$M_p$, $M_1$, $M_2$ в узлах 2--5} \\\hline)");
}

// A row of the second table takes three lines and a tabular does not break
// across pages: 34 rows would run off the page, so the table starts anew
// after every 17 rows.
void StartNextTable2WhenFull() {
  constexpr int kRowsPerTable = 17;
  if (!AnswerTable2Open || VariantIndex <= 1 || (VariantIndex - 1) % kRowsPerTable != 0) return;
  TexWriteAns2("\\hline\\end{tabular}\\end{center}");
  OpenAnswerTable2(kTable2Columns);
  WriteTable2Header();
}

void WriteAnswers(const ForceMethodFrame& fr, const ForceMethodSolution& s) {
  const std::string number = std::to_string(PrintedVariantNo());
  if (fr.scheme <= 5) {
    TexWriteAns(number + "&$" + Str(s.xa, 7, 3) + MathCell(s.ya) + MathCell(s.ma) +
                MathCell(s.xb) + MathCell(s.yb) + "$& --- ");
  } else {
    TexWriteAns(number + "&$" + Str(s.xa, 7, 3) + MathCell(s.ya) + "$& --- &$" +
                Str(s.xb, 7, 3) + MathCell(s.yb) + MathCell(s.yd) + "$");
  }
  StartNextTable2WhenFull();
  std::string row = number + "&$" + Str(s.d11, 7, 2);
  for (double v : {s.d12, s.d22, s.delta1, s.delta2}) row += "$&$" + Str(v, 7, 2);
  row += "$ ";
  const std::array<double, 7>* diagrams[3] = {&s.mp, &s.m1, &s.m2};
  for (int k = 0; k < 3; ++k) {
    if (k > 0) row += "\\\\[-4pt]&&&&&";
    for (int i = 2; i <= 5; ++i) row += "&" + Str((*diagrams[k])[i], 6, 2);
  }
  TexWriteLnAns2(row);
}

}  // namespace

ForceMethodFrame ForceMethodFrameFromParams(const ParamArray& p) {
  ForceMethodFrame fr;
  fr.scheme = std::min(7, (p[7] + 1) / 2);
  int* len = fr.length.data();
  len[1] = p[4] + 4;
  len[2] = p[2] + 5;
  len[3] = p[3] + 1 + 2 * p[2];
  len[4] = p[4] / 2 + 3;
  len[5] = p[2] + len[4];
  if (fr.scheme == 4 || fr.scheme == 5) len[5] = len[3];
  if (fr.scheme == 7) len[1] = len[3];
  for (int k = 1; k <= 5; ++k) {
    const int c = kFrameDirectionTable[fr.scheme][k];
    fr.direction[k] = c;
    fr.x[k + 1] = fr.x[k] + len[k] * StepX(c);
    fr.y[k + 1] = fr.y[k] + len[k] * StepY(c);
  }
  fr.p = (p[7] - 7 - p[2]) * (p[2] + 3);
  if (fr.p == 0) fr.p = p[1] + 6;
  fr.f = (p[5] - 3) * (p[2] + 4);
  if (fr.f == 0) fr.f = p[1] + 7;
  fr.q = (p[1] - 3) * p[2];
  if (fr.q == 0) fr.q = 2;
  fr.loaded_bar = LoadedBar(fr.scheme, p);
  fr.forces = ForcePlacements(fr.scheme, p);
  if (fr.scheme >= 6) fr.d_node = fr.scheme - 3;
  return fr;
}

ForceMethodSolution SolveForceMethodFrame(const ForceMethodFrame& fr) {
  ForceMethodSolution s;
  const Loads l = AppliedLoads(fr);
  const double d = fr.x[6] - fr.x[1];
  const bool roller = fr.scheme >= 6;

  // Primary system: node 1 on a vertical restraint, node 6 a pin.
  std::array<double, 7> hx = l.hx, vy = l.vy;
  const double m6 = NodalForcesMoment(fr, hx, vy, 2, 6) + DistributedLoadMoment(fr, l, 6);
  vy[1] = m6 / d;
  for (int i = 1; i <= 6; ++i) {
    s.mp[i] = NodalForcesMoment(fr, hx, vy, 1, i) + DistributedLoadMoment(fr, l, i);
  }
  hx = {};
  vy = {};
  hx[1] = 1;
  vy[1] = (fr.y[6] - fr.y[1]) / d;
  for (int i = 1; i <= 6; ++i) s.m1[i] = NodalForcesMoment(fr, hx, vy, 1, i);
  hx = {};
  vy = {};
  if (roller) {
    vy[fr.d_node] = 1;
    vy[1] = (fr.x[fr.d_node] - fr.x[6]) / d;
    for (int i = 1; i <= 6; ++i) s.m2[i] = NodalForcesMoment(fr, hx, vy, 1, i);
  } else {
    vy[1] = 1 / d;
    for (int i = 1; i <= 6; ++i) s.m2[i] = NodalForcesMoment(fr, hx, vy, 1, i) + 1;
  }

  s.d11 = DiagramProductIntegral(fr, false, s.m1, s.m1);
  s.d12 = DiagramProductIntegral(fr, false, s.m1, s.m2);
  s.d22 = DiagramProductIntegral(fr, false, s.m2, s.m2);
  s.delta1 = DiagramProductIntegral(fr, true, s.m1, s.mp);
  s.delta2 = DiagramProductIntegral(fr, true, s.m2, s.mp);
  const double det = s.d12 * s.d12 - s.d11 * s.d22;
  s.x1 = (s.delta1 * s.d22 - s.delta2 * s.d12) / det;
  s.x2 = (s.delta2 * s.d11 - s.delta1 * s.d12) / det;

  s.xa = s.x1;
  s.xb = -(s.x1 + l.qx + l.hsum);
  if (roller) {
    s.ya = (m6 + s.x1 * (fr.y[6] - fr.y[1]) - s.x2 * (fr.x[6] - fr.x[fr.d_node])) / d;
    s.yb = -(s.ya + l.qy + l.vsum + s.x2);
    s.yd = s.x2;
  } else {
    s.ya = (m6 + s.x1 * (fr.y[6] - fr.y[1]) + s.x2) / d;
    s.yb = -(s.ya + l.qy + l.vsum);
    s.ma = s.x2;
  }
  return s;
}

void MechMat05Head() {
  VariantBoxWidth = 200;
  TexWriteAns("\\tabcolsep=3pt");
  OpenAnswerTable(12);
  OpenAnswerTable2(kTable2Columns);
  TexWriteLnAns(
      R"( & \mc{$ X_A $}& \mc{$ Y_A $}&\mc{$ M_A $}& \mc{$ X_B $}& \mc{$ Y_B $}&\mc{$ Y_D $}\\\hline)");
  WriteTable2Header();
  TexWriteLn(
      R"(Найти реакции опор статически неопределимой рамы. Реакции положительны, если направлены вправо или вверх, реактивные моменты --- против часовой стрелки. )"
      R"(В ответах: основная система --- в опоре $A$ оставлена только вертикальная связь, )"
      R"($X_1$ --- горизонтальная реакция опоры $A$, $X_2$ --- реактивный момент в $A$ или, если )"
      R"(есть опора $D$, ее реакция; $\delta_{ik}$ и $\Delta_i$ даны при $EJ=1$~кН$\cdot$м$^2$; узлы )"
      R"(нумеруются от $A$ (узел 1) к $B$ (узел 6), $M_p$, $M_1$, $M_2$ в узле --- момент сил, )"
      R"(приложенных к части рамы от $A$ до узла, положительный против часовой стрелки. )"
      R"(Реакции в ответах --- в кН и кН$\cdot$м, $M_p$ --- в кН$\cdot$м. )"
      R"(\vskip2mm\noindent )");
}

void MechMat05Variant() { WriteForceMethodVariant(ForceMethodFrameFromParams(CurrentParamArray())); }

void WriteForceMethodVariant(const ForceMethodFrame& fr) {
  PictureWidth = 140;
  PictureHeight = 70;
  for (int i = 1; i <= 6; ++i) PointX[i] = fr.x[i], PointY[i] = fr.y[i];
  FitPointsToPicture(6, 0);
  DrawFrame5(fr);
  TexWrite("\\vskip4mm ");
  TexTextNumLn("$P=", "$~кН,\\ ", std::abs(fr.p));
  TexTextNumLn("$F=", "$~кН,\\ ", std::abs(fr.f));
  TexTextNumLn("$q=", "$~кН/м. ", std::abs(fr.q));
  WriteAnswers(fr, SolveForceMethodFrame(fr));
}
