// Problem 13 of the "Кинематика" tab: the sleeve mechanism (1), the speed of
// the sleeve relative to its guide and the motion of the links.
#include "problems/kinematics/sleeve_mechanism.h"

#include <cmath>
#include <cstddef>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "figures/arcs.h"
#include "figures/bars.h"
#include "figures/blocks.h"
#include "figures/dimensions.h"
#include "figures/figstate.h"
#include "figures/geometry.h"
#include "figures/primitives.h"
#include "figures/segdir.h"
#include "figures/solver.h"
#include "figures/support_grounds.h"
#include "problems/kinematics/label_placer.h"
#include "problems/kinematics/plane_mechanism.h"
#include "shell/error.h"
#include "shell/numeric.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/fractions.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

namespace {

constexpr int O = kSleeveO, A = kSleeveA, B = kSleeveB, C = kSleeveC, D = kSleeveD, E = kSleeveE;

double X(int i) { return PointX[i]; }
double Y(int i) { return PointY[i]; }
double R(double x) { return static_cast<double>(Round(x)); }

char Letter(int i) { return "?OABCDE"[i]; }

// The point the sleeve runs towards, relative to its guide, when v_r > 0:
// the carrier's first end (arrangement 1), the rod's pivot (2: the gap D-E
// closes), the rod's end D (3: the rod slides out through the fixed sleeve).
char SleeveSenseLetter(const SleeveSetup& s) {
  if (s.arrangement == 1) return Letter(s.carrierA);
  return s.arrangement == 2 ? s.pivot : 'D';
}

void PlacePivotAtB(SleeveSetup& s) {
  SetPoint(E, X(B), Y(B));
  s.pivot = 'B';
}

void PlacePivotNear(int p, int dx, int dy) { SetPoint(E, R(X(p)) + dx, R(Y(p)) + dy); }

void PlaceSleevePoint(SleeveSetup& s) {
  SetMidpoint(D, s.carrierA, s.carrierB);
  s.de = RoundedDistance(D, E);
}

// The figure's letters, written last, each at its drawn offset where that
// is free of the drawing.
LabelPlacer gMarks;

void Bar(int a, int b) { DrawBarBetweenHinges(a, b); }

void Line(double x1, double y1, double x2, double y2) { DrawLineFromOffset(x1, y1, x2, y2); }

// The letter a little beyond the far end q of the segment p-q, whose model
// length len is scaled into the picture.
void LabelBeyondSegment(int p, int q, const char* text, double len, double extra, double shift) {
  const double L = len * DimScale;
  const double cx = (X(q) - X(p)) / L, cy = (Y(q) - Y(p)) / L;
  gMarks.Label(text, q, X(p) - X(q) - 3 + (L + 6 + extra) * cx + SignOf(cx) * shift,
               Y(p) - Y(q) + 2 + (L + 6 + extra) * cy);
}

void DrawSleeveLabels(const SleeveSetup& s, int p3) {
  TexWriteLn("%");
  TexWriteLn("% п о д п и с и ");
  // The angle's value first, by its arc (the letters keep clear of it), or
  // beside it with a leader where a bar or the guide crosses the opening.
  const double a = s.angle * std::numbers::pi / 180, m = a / 2;
  gMarks.Angle("$" + std::to_string(s.angle) + "^\\circ$", X(O), Y(O), 0, a, 12,
               -5.5 + 18.5 * std::cos(m), -2.5 + 16.5 * std::sin(m));
  if (s.arrangement == 3) {
    // Beside the sleeve's block, 7 units off the guide: 5 put the block's
    // corner on the letter's foot. Queued before A's, which may stand near
    // it: A's letter moves off rather than read with it as one word.
    SegmentDirection(s.guideFrom, s.guideTo);
    gMarks.Label("$E$", E, -7 * SegDirY - 1, 7 * std::abs(SegDirX));
  }
  LabelBeyondSegment(O, A, "$A$", s.oa, -3, 0);
  if (s.scheme <= 5) LabelBeyondSegment(C, B, "$B$", s.bc, 3, -2);
  static constexpr double kBeyond[9] = {0, 2, 3, 7, -2, -2, -2, 6, 3};
  static constexpr double kShift[4] = {0, 2, 5, -3};
  if (s.arrangement == 2) {
    // The guide runs on past D's sleeve, where the letter beyond ED stood
    // on it: D's centre 9 units on past the sleeve and 4 under the guide.
    SegmentDirection(s.guideFrom, s.guideTo);
    const double sign = SegDirX >= 0 ? 1 : -1, nx = sign * SegDirY, ny = -sign * SegDirX;
    gMarks.Label("$D$", D, 9 * SegDirX + 4 * nx - 3, 9 * SegDirY + 4 * ny - 2.5);
  } else {
    LabelBeyondSegment(E, D, "$D$", s.de, kBeyond[s.scheme], kShift[s.arrangement]);
  }
  if (s.pivot == 'E' && s.arrangement != 3) {
    gMarks.Label("$E$", E, X(E) < X(D) ? -10 : 4, -3);
  }
  PutBox(s.angle == 45 ? "AngeL" : "AngeB", X(O), Y(O));
  gMarks.Label("$O$", O, -10, -3);
  if (s.scheme >= 6) {
    static constexpr int kDx[5] = {0, 2, -14, -12, -12}, kDy[5] = {0, 6, -2, 2, 2};
    // With P3 = 4 only scheme 6 has its slider B on the right, the label
    // beside it; schemes 7 and 8 keep it left of the slider like P3 = 3.
    const int dx = kDx[p3] + (p3 == 4 && s.scheme == 6 ? 22 : 0);
    gMarks.Label("$B$", B, dx, kDy[p3]);
  } else {
    gMarks.Label("$C$", C, 3, -3);
  }
}

void DrawSleeveGuide(const SleeveSetup& s) {
  SegmentDirection(s.guideFrom, s.guideTo);
  const double ux = SegDirX, uy = SegDirY;
  const int a = s.carrierA, b = s.carrierB;
  SetLineWidth(10);
  TexWrite("\\Blue{");
  switch (s.arrangement) {
    case 1:
      Line(X(b), Y(b), X(D) - 5 * ux, Y(D) - 5 * uy);
      Line(X(a), Y(a), X(D) + 5 * ux, Y(D) + 5 * uy);
      TexWrite("}");
      Bar(E, D);
      break;
    case 2:
      Line(X(E), Y(E), X(D) - 5 * ux, Y(D) - 5 * uy);
      Line(X(D) + 15 * ux, Y(D) + 15 * uy, X(D) + 5 * ux, Y(D) + 5 * uy);
      TexWrite("}");
      Bar(a, D);
      Bar(D, b);
      break;
    default:
      DrawHingedRodEnd(X(D), Y(D), X(E) - 5 * ux, Y(E) - 5 * uy);
      Line(X(E) + 12 * ux, Y(E) + 12 * uy, X(E) + 5 * ux, Y(E) + 5 * uy);
      TexWrite("}");
      SetLineWidth(10);
      Bar(a, b);
      break;
  }
  SetLineWidth(2);
  DrawBlock(5, X(s.pointK), Y(s.pointK), SegAngle, 4, 10);
}

// The fixed hinges O, C (with no slider) and E (the rod's pivot or the
// fixed sleeve) stand on their grounds below, unless a bar, the guide or the
// angle's mark at O runs through one (E just above AB, the sleeve on it):
// then that one turns to the nearest pose clear of them and of what leaves
// its own hinge.
void PutSleeveSupports(const SleeveSetup& s) {
  namespace sg = support_grounds;
  SegmentDirection(s.guideFrom, s.guideTo);
  const double ux = SegDirX, uy = SegDirY;
  std::vector<sg::Segment> lines;
  auto join = [&](int a, int b) { lines.push_back({X(a), Y(a), X(b), Y(b)}); };
  join(O, A);
  join(A, B);
  if (s.scheme <= 5) join(C, B);
  if (s.arrangement != 3) {
    join(E, D);
    // The guide runs on 15 past D's sleeve.
    if (s.arrangement == 2) lines.push_back({X(D), Y(D), X(D) + 15 * ux, Y(D) + 15 * uy});
  } else {
    // The rod runs through the fixed sleeve at E and 12 past it: it is no
    // bar of E's own, which a support may stand on.
    lines.push_back({X(D), Y(D), X(E) - 3 * ux, Y(E) - 3 * uy});
    lines.push_back({X(E) + 3 * ux, Y(E) + 3 * uy, X(E) + 12 * ux, Y(E) + 12 * uy});
  }
  // The angle's mark at O: its side along the horizontal and its arc.
  const double a = s.angle * std::numbers::pi / 180;
  lines.push_back({X(O) + 1, Y(O), X(O) + 18, Y(O)});
  for (int k = 0; k < 8; ++k) {
    const double t0 = a * k / 8, t1 = a * (k + 1) / 8;
    lines.push_back({X(O) + 12 * std::cos(t0), Y(O) + 12 * std::sin(t0), X(O) + 12 * std::cos(t1),
                     Y(O) + 12 * std::sin(t1)});
  }
  auto towards = [](int from, int to) {
    const double dx = X(to) - X(from), dy = Y(to) - Y(from), d = std::hypot(dx, dy);
    return std::pair{dx / d, dy / d};
  };
  std::vector<sg::Support> supports = {{O, sg::kBelow, {towards(O, A), {1.0, 0.0}}}};
  if (s.scheme <= 5) supports.push_back({C, sg::kBelow, {towards(C, B)}});
  if (s.pivot == 'E') {
    // The rod passes through the fixed sleeve at E, or ends at E's pivot.
    sg::Support e{E, sg::kBelow, {}};
    if (s.arrangement == 3) {
      e.away = {{ux, uy}, {-ux, -uy}};
    } else {
      e.away = {towards(E, D)};
    }
    supports.push_back(e);
  }
  const std::vector<int> grounds = sg::SupportGrounds(supports, lines);
  for (std::size_t k = 0; k < supports.size(); ++k) PutBoxAtPoint(supports[k].pt, sg::kGroundBoxes[grounds[k]]);
}

void DrawSleeveFigure(const SleeveSetup& s, int p3) {
  FitPointsToPicture(6, 0);
  TexWrite("\\vskip1mm");
  // The frame starts 18 units left of O for O's letter and support; it is
  // as much wider, so that it ends where the mechanism does and a letter on
  // the right (B at its slider, E, A) may move off a bar inside it.
  BeginPicture(FigureSpanX * DimScale + 18, 85, -18, -10);
  gMarks = LabelPlacer();
  // Text stands right over the picture's top (the heading; on a ticket the
  // statement's last line): a letter beyond a bar ending near it stood on
  // that line.
  gMarks.Area(-1000, 75, 1000, 115);
  const bool slider = s.scheme >= 6;
  RealArray v{};
  v[1] = X(O);
  v[2] = !slider ? X(C) : (p3 <= 2 ? X(O) : X(B));
  v[3] = (p3 == 1 && s.arrangement != 3) ? X(O) : X(E);
  SortDistinctCoordinates(3, v, v);
  for (int i = 1; i < DistinctCount; ++i) {
    // Low enough that a number between two close supports stands under
    // their hatching, not on it.
    DrawHorizontalDimension(v[i], v[i + 1], -20);
  }
  v[1] = Y(O);
  v[2] = !slider ? Y(C) : (p3 >= 3 ? Y(O) : Y(B));
  v[3] = ((p3 == 1 || p3 == 3) && s.arrangement != 3) ? Y(O) : Y(E);
  SortDistinctCoordinates(3, v, v);
  for (int i = 1; i < DistinctCount; ++i) DrawVerticalDimension(-1, v[i], v[i + 1], FigureSpanX);
  DrawSleeveLabels(s, p3);
  SetLineWidth(10);
  if (!slider) {
    if (p3 != 1) Bar(O, A);
    if (p3 != 2 && p3 != 3) Bar(A, B);
    if (p3 != 4) Bar(C, B);
  } else {
    if (p3 != 1 && p3 != 3) Bar(O, A);
    if (p3 != 2 && p3 != 4) Bar(A, B);
  }
  SetLineWidth(2);
  if (slider) {
    PutSlidingBlockAtPoint(B, p3 <= 2 ? 1 : 2);
  }
  DrawJoint(A);
  DrawJoint(B);
  if (s.arrangement != 3) DrawJoint(D);
  PutSleeveSupports(s);
  SetLineWidth(7);
  DrawSleeveGuide(s);
  gMarks.Flush();
  EndPicture();
}

// The sleeve's two equations: unknowns (relative speed along u, the rod's ω),
// or their accelerations. The rod's turn enters as ω k × (E − D); in
// arrangement 3 the rod is hinged at D and the fixed sleeve at E, so the
// sleeve's point moves by ω k × (D − E) about it.
void FillSleeveMatrix(const SleeveSetup& s, double ux, double uy) {
  const double sign = s.arrangement == 3 ? -1 : 1;
  ClearLinearSystem(2);
  SolverMatrix[1][1] = ux;
  SolverMatrix[1][2] = sign * (Y(D) - Y(E));
  SolverMatrix[2][1] = uy;
  SolverMatrix[2][2] = sign * (X(E) - X(D));
}

void WriteSleeveAnswers(const SleeveSetup& s, const SleeveMotion& m, double xb, double yb) {
  const int number = FirstVariantNo + VariantIndex - 1;
  TexWriteAns(Str(number, 2) + "&" + Str(PointSpeed[A], 5, 0) + "&" + Str(PointSpeed[B], 9, 4) +
              "&" + Str(PointSpeed[D], 9, 4) + "&" + Str(m.vr, 10, 4) + "&" + Str(xb, 8, 3) + "&" +
              Str(yb, 8, 3));
  std::string row = Str(number, 2) + "&";
  if (s.scheme <= 5) {
    row += Str(LinkOmega[A][B], 9, 3) + "&" + Str(LinkOmega[B][C], 9, 3) + "&";
  } else {
    row += Str(LinkOmega[A][B], 9, 3) + "&   --    &";
  }
  row += Str(m.omegaE, 9, 3) + "&";
  if (s.scheme <= 5) {
    row += Str(LinkEpsilon[A][B], 9, 3) + "&" + Str(LinkEpsilon[B][C], 9, 3) + "&";
  } else {
    row += Str(LinkEpsilon[A][B], 9, 3) + "&   --    &";
  }
  row += Str(m.epsE, 11, 3) + "&";
  row += Str(PointAccel[A] * 0.01, 6, 3) + "&" + Str(PointAccel[B] * 0.01, 10, 3) + "&" +
         Str(PointAccel[D] * 0.01, 10, 3) + "&$" + Str(m.ar * 0.01, 11, 3) + "$ ";
  TexWriteAns2(row);
}

}  // namespace

SleeveSetup MakeSleeveSetup(int p1, int p2, int p3, int p4, int p5, int p6) {
  if (p1 < 1 || p1 > 8 || p2 < 1 || p2 > 6 || p3 < 1 || p3 > 4 || p4 < 1 || p4 > 3 || p5 < 1 ||
      p5 > 3 || p6 < 1) {
    throw RunError("Механизм с муфтой: параметры вне границ");
  }
  SleeveSetup s;
  s.scheme = p1;
  s.angle = 15 * (p2 % 2 == 1 ? 1 : 2) + 30;
  s.arrangement = (p2 + 1) / 2;
  if (p1 <= 5) {
    s.carrierA = p3 == 1 ? O : p3 <= 3 ? A : B;
  } else {
    s.carrierA = p3 % 2 == 1 ? O : A;
  }
  s.carrierB = s.carrierA + 1;
  switch (s.arrangement) {
    case 1:
      s.guideFrom = s.carrierA, s.guideTo = s.carrierB;
      break;
    case 2:
      s.guideFrom = D, s.guideTo = E;
      break;
    default:
      s.guideFrom = E, s.guideTo = D;
      break;
  }
  s.pointK = s.arrangement == 3 ? E : D;
  s.guideCode = p3 <= 2 ? 1 : 2;
  s.oa = 5 * p5 + 25;
  s.omega = p6;
  return s;
}

void BuildSleevePoints(SleeveSetup& s, int p3, int p4, int p5) {
  ClearPoints(6);
  const double alpha = s.angle * std::numbers::pi / 180;
  const double oa = s.oa;
  SetPoint(O, 0, 0);
  SetPoint(A, oa * std::cos(alpha), oa * std::sin(alpha));
  int side = 0, sign = 0;
  switch (s.scheme) {
    case 1:
      SetPoint(C, 2 * oa, 0);
      SetPoint(B, 2 * oa - 2 * p4, Y(A) + 2 * p5 + 4);
      side = 1;
      break;
    case 2:
      SetPoint(C, R(3.4 * X(A)) + p5, 0);
      SetPoint(B, X(A) + p4, -p4 - 2);
      side = -1;
      break;
    case 3:
      SetPoint(C, 0, -R(Y(A) + p5));
      SetPoint(B, -2 * oa + 2 * p4, 0);
      side = -1;
      break;
    case 4:
      SetPoint(C, -R(oa + p4), 0);
      SetPoint(B, R(X(C) - X(A) + 2 * p5), Y(A) - 7);
      side = -1;
      break;
    case 5:
      SetPoint(B, 0, 1.5 * Y(A) + p4);
      SetPoint(C, R(2 * oa) + p5, R(Y(B)) - 8);
      side = 1;
      break;
    case 6:
      SetPoint(B, 1.6 * oa - 2 * p5, R(Y(A) / 3) - p4);
      sign = p3 <= 2 ? 1 : -1;
      SetPoint(E, R((X(A) + X(B)) / 2) + 3, 0);
      break;
    case 7:
      SetPoint(B, -oa - p5, 0);
      sign = -1;
      break;
    default:
      SetPoint(B, -1.6 * oa - p5, R(1.3 * oa));
      sign = p3 <= 2 ? -1 : 1;
      break;
  }
  if (s.scheme >= 6) SetPoint(C, X(O), Y(O));
  s.ab = RoundedDistance(B, A);
  if (s.scheme <= 5) {
    s.bc = RoundedDistance(B, C);
    SetTriangleVertex(A, C, B, side, s.ab, s.bc);
  } else if (s.guideCode == 1) {
    SetPointOnCircle(A, B, sign, 1, Y(B), s.ab);
  } else {
    SetPointOnCircle(A, B, sign, 2, X(B), s.ab);
  }

  s.pivot = 'E';
  if (s.arrangement != 3) {
    const int scheme = s.scheme;
    if (p3 == 1 || (scheme >= 6 && p3 == 3)) {
      PlacePivotAtB(s);
    } else if (p3 == 3) {
      PlacePivotNear(C, 0, 0);
      s.pivot = 'C';
    } else if (scheme == 6) {
      // E stays where the scheme put it.
    } else if (scheme >= 7) {
      SetPoint(E, R(X(B)) + (p3 == 2 ? 4 : 0), R(oa / 2));
    } else if (p3 == 2) {
      switch (scheme) {
        case 1:
          SetPoint(E, R(X(A)) + 30, R(Y(A)));
          break;
        case 2:
          SetPoint(E, X(C), Y(C) + 30);
          break;
        case 3:
          SetPoint(E, R(X(B)) + p5, R(Y(A)) + 5);
          break;
        default:
          // The rod is hinged on the crank's end: E is A and moves with it.
          SetPoint(E, X(A), Y(A));
          s.pivot = 'A';
          break;
      }
    } else {
      switch (scheme) {
        case 1:
          SetPoint(E, 30, 0);
          break;
        case 2:
          SetPoint(E, X(C), Y(C) + 40);
          break;
        case 3:
          SetPoint(E, R(X(B)) - p5, Y(C));
          break;
        case 4:
          SetPoint(E, X(C) - 15, Y(C));
          break;
        default:
          SetPoint(E, X(C), 0);
          break;
      }
    }
  } else {
    struct Near {
      int point, dx, dy;
    };
    Near n{O, 30, 0};
    switch (s.scheme) {
      case 1:
        n = {O, 30, 0};
        break;
      case 2: {
        static constexpr Near k2[5] = {{}, {A, 0, 20}, {C, 0, 10}, {C, 0, 30}, {C, 0, 20}};
        n = k2[p3];
        break;
      }
      case 3: {
        static constexpr Near k3[5] = {{}, {A, 10, 0}, {B, 5, 10}, {A, -5, 10}, {C, -20, 0}};
        n = k3[p3];
        break;
      }
      case 4:
        n = {C, 20, p4 + 5};
        break;
      case 5: {
        const Near k5[5] = {{}, {A, p4 + 30, 0}, {C, 0, -p5 - 10}, {A, -20, 30}, {A, p5 + 20, 0}};
        n = k5[p3];
        break;
      }
      case 6:
        n = {O, p4 + 30, 0};
        break;
      default:
        n = p3 % 2 == 1 ? Near{O, p4 + 40, 0} : Near{O, 0, 20};
        break;
    }
    PlacePivotNear(n.point, n.dx, n.dy);
  }
  PlaceSleevePoint(s);
}

SleeveMotion SolveSleeveMotion(const SleeveSetup& s) {
  const int a = s.carrierA, b = s.carrierB;
  ClearKinematicsTables(6);
  ClearKinematicsMatrix(6);
  ClearLinkEpsilon(6);
  LinkOmega[A][O] = LinkOmega[O][A] = s.omega;
  SolveLinkKinematics3(A, O, A);
  if (s.scheme <= 5) {
    SolveLinkKinematics(A, B, C);
  } else {
    SolveLinkKinematics2(A, B, s.guideCode);
  }
  SolveLinkKinematics3(a, b, D);

  // The point whose motion E shares: D in arrangement 3; else the point E
  // sits on (a fixed E or C stays at rest).
  int e = 0;
  if (s.arrangement == 3) {
    e = D;
  } else if (s.pivot == 'A') {
    e = A;
  } else if (s.pivot == 'B') {
    e = B;
  }
  const double vex = e ? PointVx[e] : 0, vey = e ? PointVy[e] : 0;
  const double aex = e ? PointAx[e] : 0, aey = e ? PointAy[e] : 0;
  const bool kMoves = s.pointK == D;
  const double vkx = kMoves ? PointVx[D] : 0, vky = kMoves ? PointVy[D] : 0;
  const double akx = kMoves ? PointAx[D] : 0, aky = kMoves ? PointAy[D] : 0;

  SegmentDirection(s.guideFrom, s.guideTo);
  const double ux = SegDirX, uy = SegDirY;
  const double ed = Distance(E, D);
  SleeveMotion m;
  m.det = ed > 0 ? std::abs(ux * (X(E) - X(D)) + uy * (Y(E) - Y(D))) / ed : 0;
  if (m.det <= 1e-6) {
    throw RunError(
        "Механизм с муфтой: скорость муфты не определена (стержень перпендикулярен "
        "направляющей)");
  }
  FillSleeveMatrix(s, ux, uy);
  SolverRhs[1][1] = vex - vkx;
  SolverRhs[2][1] = vey - vky;
  SolveLinearSystem(2, 1);
  m.vr = SolverRhs[1][1];
  m.omegaRod = SolverRhs[2][1];
  m.omegaE = s.arrangement == 1 ? LinkOmega[a][b] : m.omegaRod;

  FillSleeveMatrix(s, ux, uy);
  const double c = 2 * m.omegaE * m.vr;
  const double corX = -c * uy, corY = c * ux;
  const double w2 = m.omegaRod * m.omegaRod;
  const double cnX = w2 * (X(D) - X(E)), cnY = w2 * (Y(D) - Y(E));
  if (s.arrangement == 3) {
    SolverRhs[1][1] = aex + cnX - corX;
    SolverRhs[2][1] = aey + cnY - corY;
  } else {
    SolverRhs[1][1] = aex - akx - cnX - corX;
    SolverRhs[2][1] = aey - aky - cnY - corY;
  }
  SolveLinearSystem(2, 1);
  m.ar = SolverRhs[1][1];
  m.epsRod = SolverRhs[2][1];
  // The guide's turn, as ω_e: the carrier's when the sleeve slides on it.
  m.epsE = s.arrangement == 1 ? LinkEpsilon[a][b] : m.epsRod;
  return m;
}

void Kinematics13Head() {
  BlockCentered = 0;
  VariantBoxWidth = 175;
  for (int c = 1; c <= 2; ++c) {
    const int angle = 15 * c + 30;
    // The value is written with the letters, clear of the bars.
    DefineAngleMarkBox(c == 1 ? "AngeL" : "AngeB", 1, "", 0, 0, angle * std::numbers::pi / 180, 12,
                       1);
  }
  TexWrite("\\tabcolsep=6pt");
  OpenAnswerTable(7);
  TexWrite("\\tabcolsep=3pt");
  OpenAnswerTable2(11);
  TexWriteLnAns(
      "\\No &\\mc{$v_A$}&\\mc{$v_B$}&\\mc{$v_D$}&\\mc{$v_r$}&\\mc{$x_B$}&\\mc{$y_B$}\\\\\\hline ");
  TexWriteAns2(
      "\\No &\\mc{$\\omega_{AB}$}&\\mc{$\\omega_{BC}$}&\\mc{$\\omega_{e}$}&\\mc{$\\varepsilon_{"
      "AB}$}&\\mc{$\\varepsilon_{BC}$}&\\mc{$\\varepsilon_{e}$} &\\mc{$a_A$} &\\mc{$a_B$} "
      "&\\mc{$a_D$} &\\mc{$a_r$}\\\\\\hline "
      "\\multicolumn{11}{|c|}{\\scriptsize $\\omega$ --- в рад/с, $\\varepsilon$ --- в рад/с$^2$, "
      "$a_A$, $a_B$, $a_D$, $a_r$ --- в м/с$^2$}\\\\\\hline ");
  TexWriteLn(
      "Плоский  механизм  с  одной  степенью  свободы состоит  из  шарнирно  соединенных  "
      "стержней  и  муфты,  скользящей   по");
  TexWriteLn(
      "направляющему стержню и шарнирно закрепленной на другом стержне  или    вращающейся на "
      "неподвижном шарнире. Кривошип $OA$ вращается против  часовой");
  TexWriteLn("стрелки  с постоянной угловой скоростью $\\omega_{OA}$.");
  TexWriteLn(
      "Горизонтальные  и вертикальные размеры на рисунках даны для  неподвижных  шарниров  и  "
      "для линий движения ползунов (в см). Найти скорость муфты");
  TexWriteLn("$D$ (или  $E$)  относительно  направляющего  стержня (в см/с).");
  // The key's signed values need their rules on the page; the sense of v_r
  // goes with each variant's data.
  TexWriteLn(
      "Угловые скорости и ускорения положительны против часовой стрелки; $\\omega_e$, "
      "$\\varepsilon_e$ --- угловая скорость и угловое ускорение направляющего стержня; "
      "$v_D$, $a_D$ --- скорость и ускорение точки $D$ звена, серединой которого она является; "
      "$a_r$ --- проекция относительного ускорения муфты на направление, в котором $v_r>0$; "
      "$x_B$, $y_B$ --- координаты точки $B$ (начало в $O$, ось $x$ направлена вправо, ось $y$ "
      "--- вверх).");
  CiteTextbookA(216);
  PictureWidth = 120;
  PictureHeight = 65;
}

void Kinematics13Variant() {
  const int p3 = VariantParam3;
  SleeveSetup s = MakeSleeveSetup(VariantParam1, VariantParam2, p3, VariantParam4, VariantParam5,
                                  VariantParam6);
  BlockCentered = 1;
  BuildSleevePoints(s, p3, VariantParam4, VariantParam5);
  const double xb = X(B), yb = Y(B);
  DrawSleeveFigure(s, p3);

  TexTextNumLn("\\vskip6mm\\hfill\\parbox[b]{170pt}{\\small $\\omega_{OA}=", "$~рад/с,  ",
               s.omega);
  TexTextNum2Ln("$\\alpha=", "^\\circ$, $OA=", "$,\\\\", s.angle, s.oa);
  TexTextNumLn("$AB=", "$,", s.ab);
  if (s.scheme <= 5) TexTextNumLn(" $BC=", "$,", s.bc);
  const std::string la(1, Letter(s.carrierA)), lb(1, Letter(s.carrierB));
  TexWrite("$" + la + "D=" + la + lb + "/2$,\\\\ $v_r>0$, если муфта движется относительно стержня к $" +
           std::string(1, SleeveSenseLetter(s)) + "$.}");

  ScalePoints(6);
  const SleeveMotion m = SolveSleeveMotion(s);
  // A rod pivoted on the carrier's own line (E on A with the carrier AB)
  // never slides in its sleeve: nothing is left to find.
  if (std::abs(m.vr) < 1e-6 * (1 + PointSpeed[D])) DrawRejected = true;
  WriteSleeveAnswers(s, m, xb, yb);
}
