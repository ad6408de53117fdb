// Multi-span beam with two hinges ("Механика материалов" tab, problem 9).
#include "problems/mechmat/hinged_multispan_beam.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "figures/anslabels.h"
#include "figures/bars.h"
#include "figures/dimensions.h"
#include "figures/figstate.h"
#include "figures/geometry.h"
#include "figures/primitives.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/fractions.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

namespace {

// The points a distributed load runs between (problem 10 uses the same rows).
constexpr int kLoadPairs[7][2] = {{0, 0}, {1, 2}, {2, 3}, {3, 4}, {1, 4}, {1, 3}, {2, 4}};

// Per scheme: the hinges and the movable supports R2, R3.
struct Scheme {
  int hinge1, hinge2, support2, support3;
};
constexpr Scheme kSchemes[5] = {{0, 0, 0, 0}, {4, 5, 3, 6}, {3, 6, 4, 5}, {4, 6, 3, 5}, {3, 5, 4, 6}};

// One rigid part of the beam, from point lo to point hi, resting on points a
// and b (a support, or a hinge that a part solved later carries).
struct Part {
  int lo, hi, a, b;
};
// The parts of each scheme, every part that hangs on a hinge before the part
// that carries it.
const std::vector<Part> kParts[5] = {
    {},
    {{4, 5, 4, 5}, {1, 4, 2, 3}, {5, 8, 6, 7}},
    {{1, 3, 2, 3}, {6, 8, 6, 7}, {3, 6, 4, 5}},
    {{6, 8, 6, 7}, {4, 6, 4, 5}, {1, 4, 2, 3}},
    {{1, 3, 2, 3}, {3, 5, 4, 5}, {5, 8, 6, 7}},
};

// Grid point of beam point p (the middle of span 4-5 is grid point 5).
int GridOf(int p) { return p <= 4 ? p : p + 1; }

int PrintedVariantNo() { return FirstVariantNo + VariantIndex - 1; }

// A downward force (or a load's resultant) at x.
struct PointLoad {
  double x, f;
};

// Reactions of all four supports by the statics of the parts.
std::array<double, 5> PartReactions(const HingedBeam& b) {
  const double x_couple = (b.x[4] + b.x[5]) / 2;
  std::vector<PointLoad> passed;  // what hung parts press on their hinges
  std::array<double, 9> at{};     // reaction at each support point
  for (const Part& part : kParts[b.scheme]) {
    const double lo = b.x[part.lo], hi = b.x[part.hi];
    std::vector<PointLoad> loads;
    auto spread = [&](int q, int first, int last) {
      const double s = std::max(lo, b.x[first]), e = std::min(hi, b.x[last]);
      if (e > s) loads.push_back({(s + e) / 2, q * (e - s)});
    };
    spread(b.q1, b.q1_first, b.q1_last);
    spread(b.q2, b.q2_first, b.q2_last);
    if (part.lo == 1) loads.push_back({b.x[1], static_cast<double>(b.f)});
    if (part.hi == 8) loads.push_back({b.x[8], static_cast<double>(b.p)});
    for (const PointLoad& l : passed) {
      if (l.x >= lo && l.x <= hi) loads.push_back(l);
    }
    const double couple = x_couple > lo && x_couple < hi ? b.m : 0;
    // Moments about a give the force at b, the vertical sum the one at a.
    const double xa = b.x[part.a], xb = b.x[part.b];
    double total = 0, moment = 0;
    for (const PointLoad& l : loads) total += l.f, moment += l.f * (l.x - xa);
    const double rb = (moment - couple) / (xb - xa), ra = total - rb;
    for (const auto& [point, r] : {std::pair{part.a, ra}, std::pair{part.b, rb}}) {
      if (point == b.hinge1 || point == b.hinge2) {
        passed.push_back({b.x[point], r});
      } else {
        at[point] = r;
      }
    }
  }
  return {0, at[2], at[b.support2], at[b.support3], at[7]};
}

void DrawBeamFigure(const HingedBeam& b) {
  for (int k = 1; k <= 8; ++k) PointX[k] = b.x[k], PointY[k] = 0;
  PictureWidth = 210;
  PictureHeight = 70;
  FitPointsToPicture(8, 0);
  PointY[2] -= 1.5;
  for (int k : {7, b.support2, b.support3}) PointY[k] -= 2;
  BeginPicture(100, 90, -20, -50);
  SetLineWidth(10);
  const DistributedLoadLetter q1 =
      DrawDistributedLoad(b.q1_first, b.q1_last, static_cast<byte>(b.q1), 1);
  const DistributedLoadLetter q2 =
      DrawDistributedLoad(b.q2_first, b.q2_last, static_cast<byte>(b.q2), 2);
  if (b.f != 0) DrawPointForce(1, 1);
  if (b.p != 0) DrawPointForce(8, 2);
  const double xm = MidX(4, 5);
  TexWrite("\\Blue{");
  PutBox(b.m > 0 ? "rmomentp" : "rmomentm", xm, 0);
  PutLabel("$m$", xm - 1, 10);
  TexWrite("}");
  DrawJoint(b.hinge1);
  DrawJoint(b.hinge2);
  DrawBarFromHinge(1, b.hinge1);
  DrawBarBetweenHinges(b.hinge1, b.hinge2);
  DrawBarFromHinge(8, b.hinge2);
  PutDnstAtPoint(b.support2);
  PutDnstAtPoint(b.support3);
  SetLineWidth(1);
  PutFixedHingeAtPoint(2);
  PutDnstAtPoint(7);
  double top = PointY[1];
  for (int k = 2; k <= 8; ++k) top = std::max(top, PointY[k]);
  // The chain runs over the beam's eight points and the couple's (the key's
  // moment jumps there, so its place must be printed), low enough that its
  // numbers keep a few points under the supports' hatching.
  PointX[9] = xm, PointY[9] = 0;
  DrawHorizontalDimensionChain(9, top - 27, DimScale);
  // The letters last, clear of the loads, the couple and the supports.
  PutDistributedLoadLetters({q1, q2});
  if (b.f != 0) PutPointForceLetter(1, 1);
  if (b.p != 0) PutPointForceLetter(8, 2);
  EndPicture();
}

void DrawDiagramCard(const HingedBeamSolution& s) {
  const double d = DimScale;
  AnsAbsFlag = 1;
  // Named cards are as wide as the diagrams with their names ("M", "Q" at 220).
  WriteVariantCardAns(NamedAssignmentsMode ? 250 : 200);
  BeginPictureAns(160, 69, -20, -35);
  // An end value may fall on the next segment's strokes: each is written at
  // the free place nearest its own.
  BeginAnsLabelPlacement();
  SetLineWidthAns(12);
  DrawSegmentAns(1, 8);
  PutAtAns("M", 220, 0);
  SetLineWidthAns(1);
  // Scaled by the largest value drawn: a loaded span's peak may pass its ends'.
  double drawnMax = 0;
  for (int k = 1; k <= 8; ++k) {
    drawnMax = std::max(drawnMax, DrawnMaxAbs(s.moment, k, static_cast<byte>(s.w[k]),
                                              s.grid[k] * d, s.grid[k + 1] * d, -1, 0));
  }
  for (int k = 1; k <= 8; ++k) {
    DrawDiagramAns(s.moment, k, static_cast<byte>(s.w[k]), s.grid[k] * d, s.grid[k + 1] * d,
                   drawnMax, -1, 0, 1);
  }
  EndAnsLabelPlacement();
  EndPictureAns();

  TexWriteAns("\\\\ ");
  AnsAbsFlag = 0;
  BeginPictureAns(160, 79, -20, -35);
  BeginAnsLabelPlacement();
  SetLineWidthAns(12);
  DrawSegmentAns(1, 8);
  PutAtAns("Q", 220, 0);
  SetLineWidthAns(1);
  DiagramEndValues = 0;
  for (int k = 1; k <= 8; ++k) {
    DrawDiagramAns(s.shear, k, static_cast<byte>(s.w[k]), s.grid[k] * d, s.grid[k + 1] * d,
                   s.max_q, 1, 1, 1);
  }
  EndAnsLabelPlacement();
  EndPictureAns();
  TexWriteAns("}}\\\\ ");
}

}  // namespace

HingedBeam HingedBeamFromParams(const ParamArray& p) {
  HingedBeam b;
  b.scheme = p[1];
  const Scheme& sc = kSchemes[b.scheme];
  b.hinge1 = sc.hinge1, b.hinge2 = sc.hinge2, b.support2 = sc.support2, b.support3 = sc.support3;
  const int spans[8] = {0, p[2] + 3, p[3] + 3, p[4] + 3, p[5] + 3, p[6] + 3, p[7] + 3,
                        p[1] + p[2] / 2 + 1};
  for (int k = 1; k <= 7; ++k) b.x[k + 1] = b.x[k] + spans[k];
  b.q1 = p[4] + 4;
  b.q2 = p[5] + 4;
  if (b.q2 == b.q1) b.q2 = b.q1 + 2;
  b.q1_first = kLoadPairs[p[2]][0], b.q1_last = kLoadPairs[p[2]][1];
  b.q2_first = kLoadPairs[p[3]][0] + 4, b.q2_last = kLoadPairs[p[3]][1] + 4;
  // F and P stand at the beam's ends only where no distributed load reaches.
  if (b.q1_first != 1) b.f = p[6] + 4;
  if (b.q2_last != 8) b.p = p[7] + 4;
  b.m = SignOf(p[1] - p[3]) * (10 * p[5] + 40);
  if (b.m == 0) b.m = 90;
  return b;
}

HingedBeamSolution SolveHingedBeam(const HingedBeam& b) {
  HingedBeamSolution s;
  s.r = PartReactions(b);
  for (int k = 1; k <= 8; ++k) s.grid[GridOf(k)] = b.x[k];
  s.grid[5] = (b.x[4] + b.x[5]) / 2;
  for (int g = GridOf(b.q1_first); g < GridOf(b.q1_last); ++g) s.w[g] = b.q1;
  for (int g = GridOf(b.q2_first); g < GridOf(b.q2_last); ++g) s.w[g] = b.q2;

  auto force = [&](int g, double v) {
    for (int k = g; k <= 8; ++k) s.moment[k].right -= v * (s.grid[k + 1] - s.grid[g]);
  };
  auto spread = [&](int q, int ga, int gb) {
    for (int k = ga; k <= 8; ++k) {
      const double u = s.grid[k + 1] - s.grid[ga];
      s.moment[k].right += q * u * u / 2;
    }
    for (int k = gb; k <= 8; ++k) {
      const double u = s.grid[k + 1] - s.grid[gb];
      s.moment[k].right -= q * u * u / 2;
    }
  };
  force(GridOf(2), s.r[1]);
  force(GridOf(b.support2), s.r[2]);
  force(GridOf(b.support3), s.r[3]);
  force(GridOf(7), s.r[4]);
  force(1, -b.f);
  spread(b.q1, GridOf(b.q1_first), GridOf(b.q1_last));
  spread(b.q2, GridOf(b.q2_first), GridOf(b.q2_last));
  for (int k = 2; k <= 8; ++k) s.moment[k].left = s.moment[k - 1].right;
  for (int k = 5; k <= 8; ++k) s.moment[k].left += b.m, s.moment[k].right += b.m;
  for (int k = 1; k <= 8; ++k) {
    for (double v : {s.moment[k].left, s.moment[k].right}) {
      if (std::abs(v) > s.max_m) s.max_m = std::abs(v);
    }
  }

  for (int k = 1; k <= 8; ++k) {
    const double ml = s.moment[k].left, mr = s.moment[k].right;
    const double len = s.grid[k + 1] - s.grid[k], w = s.w[k];
    s.shear[k].left = (ml - mr) / len + w * len / 2;
    s.shear[k].right = (ml - mr) / len - w * len / 2;
  }
  s.max_q = MaxAbsInRange(s.shear, 1, 8);
  return s;
}

void MechMat09Head() {
  // Two variant boxes a row: the figure reaches 236pt into a 240pt box.
  VariantBoxWidth = 200;
  OpenAnswerTable2(14);
  TexWriteAns2(R"(\No\ru & \mc{$R_1$} & \mc{$R_2$} & \mc{$R_3$} & \mc{$R_4$} \\\hline)");
  TexWriteLn(
      R"( Определить реакции опор многопролетной балки. Построить эпюры моментов и перерезывающих сил. Опоры нумеруются слева направо, $R_1$ --- реакция левой опоры. Реакции опор положительны вверх; поперечная сила положительна, если вращает элемент балки по часовой стрелке. Силы в ответах --- в кН, моменты --- в кН$\cdot$м.\vskip2mm\noindent )");
}

void MechMat09Variant() {
  const HingedBeam b = HingedBeamFromParams(CurrentParamArray());
  NodeForceValue[1] = 0;
  NodeForceValue[8] = 0;
  DistributedLoadValue[1] = static_cast<byte>(b.q1);
  DistributedLoadValue[2] = static_cast<byte>(b.q2);
  PointForceValue[1] = static_cast<byte>(b.f);
  PointForceValue[2] = static_cast<byte>(b.p);
  DrawBeamFigure(b);

  const HingedBeamSolution s = SolveHingedBeam(b);
  std::string row = std::to_string(PrintedVariantNo());
  for (int i = 1; i <= 4; ++i) row += "&$" + Str(s.r[i], 7, 3) + "$ ";
  TexWriteLnAns2(row);
  TexWriteLnAns("");

  TexTextNumLn("\\vfill\\parbox{204pt}{\\small\\ $m=", "$~{\\footnotesize кН$\\cdot$м}, ", std::abs(b.m));
  TexTextNum2Ln(" $q_1=", "$~кН/м,  $q_2=", "$~кН/м%", b.q1, b.q2);
  // The figure shows F; the statement gives its value as it gives P's.
  if (b.f != 0) TexTextNumLn(", $F=", "$~кН %", b.f);
  if (b.p != 0) TexTextNumLn(", $P=", "$~кН %", b.p);
  TexWrite("}");
  DrawDiagramCard(s);
}
