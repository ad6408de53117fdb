// Statically determinate frame ("Механика материалов" tab, problem 21): reactions, Mohr sum.
#include "problems/mechmat/determinate_frame.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "figures/anslabels.h"
#include "figures/bars.h"
#include "figures/dimensions.h"
#include "figures/fighelpers.h"
#include "figures/geometry.h"
#include "figures/picture_ink.h"
#include "figures/primitives.h"
#include "figures/solver.h"
#include "figures/vectors.h"
#include "problems/dynamics/figure_labels.h"
#include "shell/numeric.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/channel.h"
#include "shell/texout/fractions.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

namespace {

// Start and end node of members 1..8; member 8 starts at node 7 when
// VariantParam2 > 2.
constexpr int kFrameMemberEnds[9][2] = {{0, 0}, {1, 2}, {2, 3}, {3, 4}, {5, 1},
                                        {7, 2}, {5, 6}, {6, 7}, {5, 8}};
// Members whose end node carries no moment.
constexpr int kFrameHingeMembers[4] = {1, 4, 5, 6};

enum class LoadKind { kColumnQ, kBeamQ, kVerticalP, kHorizontalP };

// One load of the variant: F_k on a member (q) or at a node (P), drawn on a side.
struct LoadPlacement {
  LoadKind kind;
  int k, target, side;
};

// End moments (M_m1, M_m2) of members 1..8.
struct EndMoments {
  double start[9] = {}, end[9] = {};
};

struct Members {
  int start[9] = {}, end[9] = {};
  double dx[9] = {}, dy[9] = {}, length[9] = {};
  int q[9] = {};
};

int PrintedVariantNo() { return FirstVariantNo + VariantIndex - 1; }

Members MemberTable(const DeterminateFrame& fr) {
  Members m;
  for (int j = 1; j <= 8; ++j) {
    m.start[j] = kFrameMemberEnds[j][0];
    m.end[j] = kFrameMemberEnds[j][1];
  }
  if (VariantParam2 > 2) m.start[8] = 7;
  for (int j = 1; j <= 8; ++j) {
    m.dx[j] = fr.x[m.end[j]] - fr.x[m.start[j]];
    m.dy[j] = fr.y[m.end[j]] - fr.y[m.start[j]];
    m.length[j] = Hypot(m.dx[j], m.dy[j]);
  }
  return m;
}

int LoadValue(const DeterminateFrame& fr, int k) { return k == 1 ? fr.q1 : k == 2 ? fr.q2 : fr.p; }

// The four loads of the variant in the order they are drawn.
std::vector<LoadPlacement> LoadPlacements() {
  std::vector<LoadPlacement> loads;
  if (VariantParam3 <= 2) {
    loads.push_back({LoadKind::kColumnQ, 1, 4, -1});
  } else if (VariantParam3 == 3) {
    loads.push_back({LoadKind::kColumnQ, 1, 5, -1});
  } else if (VariantParam1 == 1) {
    loads.push_back({LoadKind::kBeamQ, 1, 3, 0});
  } else {
    loads.push_back({LoadKind::kColumnQ, 1, 3, -1});
  }
  loads.push_back({LoadKind::kBeamQ, 2, VariantParam4 <= 2 ? 1 : 6, 0});
  loads.push_back({VariantParam1 == 1 ? LoadKind::kVerticalP : LoadKind::kHorizontalP, 3, 3, 0});
  if (VariantParam5 <= 3) {
    if (VariantParam2 <= 3) {
      loads.push_back({LoadKind::kHorizontalP, 3, 7, 0});
    } else {
      loads.push_back({LoadKind::kHorizontalP, 3, 5, 1});
    }
  } else if (VariantParam5 <= 6) {
    loads.push_back({LoadKind::kVerticalP, 3, 1, 1});
  } else if (VariantParam5 == 7) {
    loads.push_back({LoadKind::kVerticalP, 3, 6, 1});
  } else {
    loads.push_back({LoadKind::kVerticalP, 3, 2, 1});
  }
  return loads;
}

// The 52 equilibrium equations of the members and nodes; every right-hand
// side zero.
void BuildDeterminateFrameSystem(const Members& m) {
  ClearLinearSystem(52);
  for (int j = 1; j <= 8; ++j) {
    const int c = 6 * j - 5;  // X_j1, X_j2, Y_j1, Y_j2, M_j1, M_j2 from here
    SolverMatrix[j][c] = SolverMatrix[j][c + 1] = 1;
    SolverMatrix[8 + j][c + 2] = SolverMatrix[8 + j][c + 3] = 1;
    SolverMatrix[16 + j][c + 4] = SolverMatrix[16 + j][c + 5] = 1;
    SolverMatrix[16 + j][c + 1] = -m.dy[j];
    SolverMatrix[16 + j][c + 3] = m.dx[j];
    for (int e = 0; e <= 1; ++e) {
      const int n = e == 0 ? m.start[j] : m.end[j];
      SolverMatrix[24 + n][c + e] = -1;
      SolverMatrix[32 + n][c + 2 + e] = -1;
      SolverMatrix[40 + n][c + 4 + e] = -1;
    }
  }
  SolverMatrix[32][49] = -1;
  SolverMatrix[28][50] = -1;
  SolverMatrix[40][51] = -1;
  SolverMatrix[36][52] = -1;
  for (int r = 0; r < 4; ++r) SolverMatrix[49 + r][6 * kFrameHingeMembers[r]] = 1;
}

// The load's terms of the right-hand side; records q on its member and adds
// the load to the resultant of the state.
void PutLoadIntoSystem(const DeterminateFrame& fr, Members& m, const LoadPlacement& l,
                       FrameState& state) {
  const double f = LoadValue(fr, l.k);
  switch (l.kind) {
    case LoadKind::kColumnQ: {
      const int j = l.target;
      const double d = m.dy[j];
      SolverRhs[j][1] = std::fabs(d) * f;
      SolverRhs[16 + j][1] -= f * d * std::fabs(d) / 2;
      m.q[j] = static_cast<int>(f);
      const double mid_y = fr.y[m.start[j]] + d / 2;
      state.member_load_x[j] = std::fabs(d) * f;
      state.load_x += std::fabs(d) * f;
      state.load_moment -= mid_y * std::fabs(d) * f;
      break;
    }
    case LoadKind::kBeamQ: {
      const int j = l.target;
      const double d = m.dx[j];
      SolverRhs[8 + j][1] = std::fabs(d) * f;
      SolverRhs[16 + j][1] += f * d * std::fabs(d) / 2;
      m.q[j] = static_cast<int>(f);
      const double mid_x = fr.x[m.start[j]] + d / 2;
      state.member_load_y[j] = std::fabs(d) * f;
      state.load_y += std::fabs(d) * f;
      state.load_moment += mid_x * std::fabs(d) * f;
      break;
    }
    case LoadKind::kVerticalP:
      SolverRhs[32 + l.target][1] = f;
      state.load_y += f;
      state.load_moment += fr.x[l.target] * f;
      break;
    case LoadKind::kHorizontalP:
      SolverRhs[24 + l.target][1] = f;
      state.load_x += f;
      state.load_moment -= fr.y[l.target] * f;
      break;
  }
}

// Where a q load writes its label.
std::array<double, 2> QLabelAt(const Members& m, const LoadPlacement& l) {
  const int a = m.start[l.target], b = m.end[l.target];
  const double s = l.side;
  const std::string& text = TexFile.Text();
  const PlaceBox box =
      ShapeOfPutText("\\small \\Blue{$q_1$}", UnitLengthAt(text, text.size())).Bounds();
  if (l.kind == LoadKind::kColumnQ) {
    const int c = PointY[a] < PointY[b] ? a : b;
    // Beside the load's line (11 units off the column): on the right 2.5
    // clear of it; on the left its own width keeps its end 1 clear of the
    // arrows' ends, as near as the variant's frame allows.
    if (s < 0) return {PointX[c] - 12 - box.x1, MidY(a, b) - 4};
    return {PointX[c] + 13.5, MidY(a, b) - 4};
  }
  // Centred over the load's line (2 units in from each node): by the right
  // end it read as one word with a column's label left of that column
  // ("q2 q1").
  const int c = PointX[a] < PointX[b] ? a : b;
  const double middle = PointX[c] + RoundedDistance(a, b) / 2.0;
  return {middle - (box.x0 + box.x1) / 2, PointY[c] + 16.5 * (2 * s + 1) - 2};
}

// Whether a "P" written at (x, y) meets the label of one of the q loads.
bool MeetsQLabel(const Members& m, const std::vector<LoadPlacement>& loads, double x, double y) {
  for (const LoadPlacement& l : loads) {
    if (l.kind != LoadKind::kColumnQ && l.kind != LoadKind::kBeamQ) continue;
    const auto q = QLabelAt(m, l);
    if (x < q[0] + 11 && q[0] < x + 7 && std::fabs(y - q[1]) < 7) return true;
  }
  return false;
}

// A force's letter, written after the frame: the middle of its arrow and
// the letter's place from it.
struct ForceLetter {
  double mx, my, ox, oy;
};

// The load in picture units (the fitted points); t numbers the q labels.
void DrawLoad(const DeterminateFrame& fr, const Members& m, const std::vector<LoadPlacement>& all,
              const LoadPlacement& l, int& t, std::vector<ForceLetter>& letters) {
  const double f = LoadValue(fr, l.k);
  const double s = l.side;
  if (l.kind == LoadKind::kColumnQ || l.kind == LoadKind::kBeamQ) {
    const int a = m.start[l.target], b = m.end[l.target];
    ++t;
    const std::string label = "$q_" + std::to_string(t) + "$";
    const bool column = l.kind == LoadKind::kColumnQ;
    const int c = column ? (PointY[a] < PointY[b] ? a : b) : (PointX[a] < PointX[b] ? a : b);
    const double n = RoundedDistance(a, b) - 4;
    const double count = static_cast<double>(std::max<std::int64_t>(1, Round(0.2 * n)));
    const double step = n / count;
    const auto at = QLabelAt(m, l);
    TexWrite("\\Blue{");
    if (column) {
      PutBlueLabel(label, at[0], at[1]);
      DrawLatexLine(0, 1, PointX[c] + 22 * s + 11, PointY[c] + 2, n);
      for (int i = 0; i <= count; ++i) {
        DrawSignedVector(1, 0, f, PointX[c] + 11 * s, PointY[c] + 2 + i * step, 11);
      }
    } else {
      PutBlueLabel(label, at[0], at[1]);
      DrawLatexLine(1, 0, PointX[c] + 2, PointY[c] + 22 * s + 11, n);
      for (int i = 0; i <= count; ++i) {
        DrawSignedVector(0, 1, f, PointX[c] + 2 + i * step, PointY[c] + 11 * s, 11);
      }
    }
    TexWrite("}");
    return;
  }
  const double x = PointX[l.target], y = PointY[l.target];
  TexWrite("\\Red{{\\thicklines");
  if (l.kind == LoadKind::kVerticalP) {
    DrawSignedVector(0, 1, f, x, y - 19.5 + 21 * s, 18);
    TexWrite("}}");
    // Above the arrow's end where a q's label stands beside it.
    const double ly = y - 18 + 31 * s, my = y - 10.5 + 21 * s;
    letters.push_back({x, my, 2, (MeetsQLabel(m, all, x + 2, ly) ? ly + 9 : ly) - my});
  } else {
    DrawSignedVector(1, 0, f, x - 20 * s, y, 20);
    // By the arrow's middle on either side of the node: 11 units beyond its
    // tail on the left, the letter would stand outside the picture of a node
    // at its left edge, on the variant's frame. On the left it goes under
    // the arrow, where no load of the column above is drawn.
    letters.push_back({x - 10 * s, y, 9 - 14 * s, s == 1 ? -8.0 : 3.0});
    TexWrite("}}");
  }
}

// Reactions and end moments of a solved system.
void ReadState(FrameState& state, EndMoments& moments) {
  for (int i = 1; i <= 52; ++i) state.unknowns[i] = SolverRhs[i][1];
  for (int r = 0; r < 4; ++r) state.reactions[r] = SolverRhs[49 + r][1];
  for (int j = 1; j <= 8; ++j) {
    moments.start[j] = SolverRhs[6 * j - 1][1];
    moments.end[j] = SolverRhs[6 * j][1];
  }
}

// Which way a member's uniform load bends it against the convention of the
// end moments: +1 for a member running right or down, -1 for one running up
// or left. The parabola of q and its Mohr term carry this sign.
double LoadBendSign(const Members& m, int j) {
  if (m.dx[j] != 0) return m.dx[j] > 0 ? 1 : -1;
  return m.dy[j] < 0 ? 1 : -1;
}

double MohrTerm(const Members& m, const EndMoments& load, const EndMoments& unit, int j) {
  const double e1 = load.start[j], e2 = load.end[j], d1 = unit.start[j], d2 = unit.end[j];
  const double len = m.length[j], q = LoadBendSign(m, j) * m.q[j];
  return (e2 * len / 2) * (2 * d2 / 3 + d1 / 3) + (e1 * len / 2) * (2 * d1 / 3 + d2 / 3) +
         (-q) * len * len * (d1 + d2) * 0.25 * len / 6;
}

double WriteMohrIntegral(const Members& m, const EndMoments& load, const EndMoments& unit) {
  TexWriteAns2(R"(\\\multicolumn{10}{c}{\scriptsize $)");
  // Terms that print as 0 are left out, and the sum opens with its first
  // term's own sign.
  double sum = 0;
  LinearTerms terms;
  for (int j = 1; j <= 8; ++j) {
    const double t = MohrTerm(m, load, unit, j);
    sum += t;
    terms.push_back({t * 0.001, ""});
  }
  TexWriteAns2(LinearForm(terms, 0, {.number = FmtReal2}));
  return sum;
}

void DrawFrameOutlineAns() {
  SetLineWidthAns(12);
  DrawSegmentAns(1, 2);
  DrawSegmentAns(3, 2);
  DrawSegmentAns(3, 4);
  DrawSegmentAns(7, 2);
  DrawSegmentAns(7, 6);
  if (VariantParam2 == 3 || VariantParam2 == 4) {
    DrawSegmentAns(7, 8);
  } else {
    DrawSegmentAns(5, 8);
  }
  DrawSegmentAns(5, 6);
  DrawSegmentAns(5, 1);
  SetLineWidthAns(1);
}

// A member's diagram: its ordinate v at x along the member, the member's
// direction (c, s) and the strokes' count n.
struct MemberDiagram {
  double xa, ya, c, s, span, u1, u2, step;
  std::int64_t n;
  std::function<double(double)> v;
  double X(double x) const { return xa + x * c - v(x) * s; }
  double Y(double x) const { return ya + x * s + v(x) * c; }
};

MemberDiagram MemberDiagramOf(const Members& m, const EndMoments& state, double scale, int j,
                              int kind) {
  const int a = m.start[j], b = m.end[j];
  MemberDiagram d;
  d.xa = PointX[a], d.ya = PointY[a];
  const double dim = DimScale;
  d.span = m.length[j] * dim;
  d.u1 = scale * state.start[j], d.u2 = -scale * state.end[j];
  const double slope = (d.u2 - d.u1) / d.span;
  d.n = std::max<std::int64_t>(1, Round(0.5 * m.length[j] * dim));
  d.step = d.span / static_cast<double>(d.n);
  d.c = (PointX[b] - d.xa) / d.span, d.s = (PointY[b] - d.ya) / d.span;
  const double sigma = LoadBendSign(m, j), q = m.q[j], u1 = d.u1, span = d.span;
  auto parabola = [=](double x) { return scale * q * x * (span - x) / (2 * dim * dim); };
  d.v = [=](double x) {
    return kind == 1 ? u1 + x * slope - sigma * parabola(x) : u1 + x * slope;
  };
  return d;
}

bool DiagramDrawn(const Members& m, const EndMoments& state, double scale, int j) {
  return std::fabs(scale * state.start[j]) > 1e-8 || std::fabs(scale * state.end[j]) > 1e-8 ||
         m.q[j] != 0;
}

void DrawMemberMomentDiagramAns(const Members& m, const EndMoments& state, double scale, int j,
                                int kind) {
  const MemberDiagram d = MemberDiagramOf(m, state, scale, j, kind);
  const int b = m.end[j];
  const double xa = d.xa, ya = d.ya, xb = PointX[b], yb = PointY[b], c = d.c, s = d.s;
  const double u1 = d.u1, u2 = d.u2;
  TexWriteAns("\\Red{");
  MoveToAns(xa, ya);
  if (kind == 2) {
    LineToAns(xa - u1 * s, ya + u1 * c);
    LineToAns(xb - u2 * s, yb + u2 * c);
  } else {
    for (std::int64_t i = 0; i <= d.n; ++i) {
      const double x = static_cast<double>(i) * d.step;
      LineToAns(d.X(x), d.Y(x));
    }
  }
  LineToAns(xb, yb);
  TexWriteAns(u1 > 0 ? "}\\Blue{" : "}{");
  SetAnsLabelColour(u1 > 0 ? "\\Blue" : "");
  for (std::int64_t i = 1; i <= d.n; ++i) {
    const double x = static_cast<double>(i) * d.step;
    if (std::fabs(d.v(x)) > 1) DrawLineAns(xa + x * c, ya + x * s, d.X(x), d.Y(x));
  }
  // A zero scale draws the state flat; its end values are then the raw moments.
  const double end_value = scale == 0 ? -state.end[j] : u2 / scale;
  const double start_value = scale == 0 ? state.start[j] : u1 / scale;
  // Each value names its end's ordinate, the outline going on from it
  // towards the other end.
  SetAnsLabelOrdinate(xb, yb, d.X(d.span), d.Y(d.span), d.X(0), d.Y(0));
  PutAbsNumberAns(xb - 1.2 * u2 * s - 6 * c, yb + 1.2 * u2 * c - 4 * s, end_value);
  SetAnsLabelOrdinate(xa, ya, d.X(0), d.Y(0), d.X(d.span), d.Y(d.span));
  PutAbsNumberAns(xa - 1.2 * u1 * s + 6 * c, ya + 1.2 * u1 * c + 4 * s, start_value);
  // An end whose value is 0 prints nothing, yet its joint is a point of the
  // diagram: a number nearer it than its own end reads as that joint's.
  if (std::fabs(end_value) <= 1e-8) NoteAnsUnnamedOrdinate(xb, yb, xb, yb);
  if (std::fabs(start_value) <= 1e-8) NoteAnsUnnamedOrdinate(xa, ya, xa, ya);
  TexWriteLnAns("}%");
}

// The width of an end value on the answer card, picture units ("1234.56"
// at \\scriptsize, unitlength 1.12pt).
constexpr double kValueWidth = 24;

void DrawFrameMomentDiagramAns(const Members& m, const EndMoments& state, int kind) {
  double largest = 0;
  for (int j = 1; j <= 8; ++j) {
    largest = std::max({largest, std::fabs(state.start[j]), std::fabs(state.end[j])});
    // A q's parabola may bulge far past the end moments (a column's diagram
    // then ran out of the card): the scale takes its ordinates in too.
    if (m.q[j] != 0) {
      const MemberDiagram d = MemberDiagramOf(m, state, 1, j, kind);
      for (std::int64_t i = 0; i <= d.n; ++i) {
        largest = std::max(largest, std::fabs(d.v(static_cast<double>(i) * d.step)));
      }
    }
  }
  // A state without moments is drawn flat rather than scaled by 15/0.
  const double scale = largest == 0 ? 0 : 15 / largest;
  // The diagrams reach 15 units off their members: the picture is as tall
  // as what they draw, so that the card holds them (its two pictures fill
  // its width: they keep theirs).
  double bottom = -10, top = 95, left = 0, right = 0;
  for (int k = 1; k <= 8; ++k) right = std::max(right, PointX[k]);
  for (int j = 1; j <= 8; ++j) {
    if (!DiagramDrawn(m, state, scale, j)) continue;
    const MemberDiagram d = MemberDiagramOf(m, state, scale, j, kind);
    for (std::int64_t i = 0; i <= d.n; ++i) {
      const double x = d.X(static_cast<double>(i) * d.step), y = d.Y(static_cast<double>(i) * d.step);
      bottom = std::min(bottom, y - 3), top = std::max(top, y + 3);
      left = std::min(left, x), right = std::max(right, x);
    }
  }
  // A diagram drawn left of the left column has its end values left of it,
  // by their own ordinates (with the picture's edge at -13 they stood across
  // the column, by another diagram's end); so may a value whose ordinate
  // ends on the left column, where a crowded joint leaves it no room inside
  // the frame: the picture starts a value's width left of the leftmost ink,
  // its width kept while its right side holds the rightmost ink.
  const double x0 =
      std::min(-13.0, std::max(std::min(left, 0.0) - kValueWidth, right + 1 - 170));
  TexWriteAns("\\unitlength=1.12pt");
  BeginPictureAns(170, top - bottom, x0, bottom);
  // The end values are placed clear of the hatching, the frame and each
  // other (put where their ordinates end, they lay on the strokes), and
  // inside the picture: the card's frame stands close to its left side.
  BeginAnsLabelPlacement(true);
  DrawFrameOutlineAns();
  for (int j = 1; j <= 8; ++j) {
    if (DiagramDrawn(m, state, scale, j)) {
      DrawMemberMomentDiagramAns(m, state, scale, j, kind);
    }
  }
  EndAnsLabelPlacement();
  EndPictureAns();
}

void DrawFrameFigure(const std::vector<ForceLetter>& letters) {
  DrawJoint(6);
  SetLineWidth(7);
  DrawJoint(1);
  DrawJoint(2);
  DrawBarBetweenHinges(1, 2);
  DrawBarFromHinge(3, 2);
  DrawBarFromHinge(3, 4);
  DrawBarFromHinge(7, 2);
  DrawBarFromHinge(7, 6);
  if (VariantParam2 == 3 || VariantParam2 == 4) {
    DrawBarFromHinge(7, 8);
  } else {
    DrawBarFromHinge(5, 8);
  }
  DrawBarFromHinge(5, 6);
  DrawBarFromHinge(5, 1);
  SetLineWidth(1);
  if (VariantParam1 == 3) {
    PutUpHingeAtPoint(4);
  } else {
    PutFixedHingeAtPoint(4);
  }
  PutFixedHingeAtPoint(8);
  // The chain of widths 20 units down: a support's letter right of its
  // hinge, pushed under the bottom member, stands clear above its numbers
  // (at 12 down «B» read with the next number as its index), and the ticks
  // and numbers keep a few units under a bottom hinge's hatching (at 14
  // down it stood on the ticks).
  DrawDimensionChains(8, FigureSpanX * DimScale + 23, -20, 1, DimScale, DimScale, 0);
  PutLabel("$B$", PointX[4] + 3, PointY[4] - 3);
  if (VariantParam2 == 1) {
    PutLabel("$A$", PointX[8] - 9, PointY[8] - 3);
  } else {
    PutLabel("$A$", PointX[8] + 3, PointY[8] - 1);
  }
  PutLabel("$C$", PointX[6] - 3, PointY[6] - 8);
  // Each force's P at its place by the arrow where that is clear, else the
  // nearest clear place round the arrow's middle, off the supports, hinges
  // and other loads' arrowheads drawn after it.
  for (const ForceLetter& l : letters) {
    FigureLabels(false).Put("\\scriptsize " + LabelColor + "{$P$}", l.mx, l.my, l.ox, l.oy, 4, 3);
  }
  EndPicture();
}

void WriteStatement(const DeterminateFrame& fr) {
  TexTextNumLn(R"(\vskip2mm \small $q_1=)", "$~кН/м, ", std::abs(fr.q1));
  TexTextNumLn("$q_2=", "$~кН/м, ", std::abs(fr.q2));
  TexTextNumLn("$P=", "$~кН. ", std::abs(fr.p));
  TexWrite(fr.asked == 1 ? R"($\Delta x_C-?$)" : R"($\Delta y_C-?$)");
}

// Four cards fill a page of the first answer file: the answers heading leaves
// a group open that the footer closes, and every fourth card closes it and
// opens a page-wide box in its place. Exam tickets write no such heading, so
// there the group is not there to close.
void StartNewAnswerPage() {
  // Wide enough for a named 420pt card in the 8pt frame padding that the
  // problem set's variant boxes leave set.
  if (VariantIndex % 4 == 0 && !TicketMode) TexWriteAns(R"(}\eject\parbox{437pt}{)");
}

// The unit force at C along the asked displacement.
void PutUnitForce(const DeterminateFrame& fr) {
  if (fr.asked == 1) {
    SolverRhs[30][1] = 1;
  } else {
    SolverRhs[38][1] = 1;
  }
}

}  // namespace

DeterminateFrame DeterminateFrameFromParams() {
  DeterminateFrame fr;
  int f[4] = {};
  const int params[4] = {0, VariantParam5, VariantParam6, VariantParam7};
  for (int k = 1; k <= 3; ++k) {
    f[k] = 3 * (params[k] - 7);
    if (f[k] == 0) f[k] = 2 * k + 3;
  }
  if (std::abs(f[1]) == std::abs(f[2])) f[1] = 2 * f[2] - 1;
  fr.q1 = f[1], fr.q2 = f[2], fr.p = f[3];

  int a = VariantParam3 + 3;
  const int h = VariantParam4 + 4;
  if ((VariantParam2 == 1 || VariantParam2 == 4) && (VariantParam1 == 1 || VariantParam1 == 2)) {
    a = h / 2;
  }
  if (VariantParam1 == 3 && (VariantParam2 == 2 || VariantParam2 == 3)) a = h;
  fr.a = a, fr.h = h;

  fr.asked = VariantParam7 > 4 ? 2 : 1;
  if (VariantParam2 == 1 || VariantParam2 == 4) fr.asked = 2;

  auto put = [&](int i, double x, double y) { fr.x[i] = x, fr.y[i] = y; };
  put(1, 0, h);
  put(2, 2 * a, h);
  put(3, 3 * a, h);
  if (VariantParam1 == 1) {
    put(4, 4 * a, h);
  } else if (VariantParam1 == 2) {
    put(4, 3 * a, (h - 3) - VariantParam7 / 10);
  } else {
    put(4, 3 * a, h + 4);
  }
  put(5, 0, 0);
  put(6, a, 0);
  put(7, 2 * a, 0);
  // A support B halfway up would leave A at 4a under it, a mechanism: A moves
  // a metre aside (kept only where the table leaves A there).
  put(8, 4 * a, 0);
  if (VariantParam1 == 2 && h - fr.y[4] == fr.y[4]) fr.x[8] = 4 * a + 1;
  if (VariantParam2 == 1) put(8, -a, 0);
  if (VariantParam2 == 2) put(8, 0, -h);
  if (VariantParam2 == 3) put(8, 2 * a, -h);
  return fr;
}

DeterminateFrameSolution SolveDeterminateFrame(const DeterminateFrame& fr) {
  DeterminateFrameSolution sol;
  Members m = MemberTable(fr);
  EndMoments load, unit;
  BuildDeterminateFrameSystem(m);
  for (const LoadPlacement& l : LoadPlacements()) PutLoadIntoSystem(fr, m, l, sol.load);
  if (TrySolveLinearSystem(52, 1) != SolveStatus::kSolved) return sol;
  ReadState(sol.load, load);
  BuildDeterminateFrameSystem(m);
  PutUnitForce(fr);
  if (fr.asked == 1) {
    sol.unit.load_x = 1, sol.unit.load_moment = -fr.y[6];
  } else {
    sol.unit.load_y = 1, sol.unit.load_moment = fr.x[6];
  }
  if (TrySolveLinearSystem(52, 1) != SolveStatus::kSolved) return sol;
  ReadState(sol.unit, unit);
  for (int j = 1; j <= 8; ++j) sol.mohr += MohrTerm(m, load, unit, j);
  sol.solved = true;
  return sol;
}

void MechMat21Head() {
  VariantBoxWidth = 200;
  TexWrite("\\tabcolsep=2pt");
  OpenAnswerTable2(14);
  TexWriteAns2(
      R"(\No\ru & \mc{$ X_A$}& \mc{$ X_B $}&\mc{$ Y_A$}& \mc{$Y_B$}& \mc{$ x_A$}& \mc{$ x_B $}&\mc{$ y_A$}& \mc{$y_B$}&\mc{$EJ\Delta\cdot10^{-3}$}\\\hline)");
  TexWriteLn(
      R"( Построить эпюры $M$, $Q$, $N$ в раме. Найти горизонтальное ($\Delta x_C$) или вертикальное ($\Delta y_C$) смещение  шарнира $C$. Все стержни имеют одинаковую жесткость $EJ$. Смещения и реакции опор положительны, если направлены вправо или вверх. В ответах )"
      R"($x_A$, $x_B$, $y_A$, $y_B$ --- реакции опор от единичной силы в шарнире $C$, )"
      R"(направленной вдоль искомого смещения в положительную сторону; $X_A$, $X_B$, $Y_A$, $Y_B$ )"
      R"(--- в кН, $EJ\Delta$ --- в кН$\cdot$м$^3$.\\ \noindent)");
}

double CrownHingeSine(const DeterminateFrame& fr) {
  // A at node 8, B at node 4, the crown hinge at node 2.
  const double ux = fr.x[8] - fr.x[2], uy = fr.y[8] - fr.y[2];
  const double vx = fr.x[4] - fr.x[2], vy = fr.y[4] - fr.y[2];
  return std::fabs(ux * vy - uy * vx) / (std::hypot(ux, uy) * std::hypot(vx, vy));
}

void MechMat21Variant() {
  const DeterminateFrame fr = DeterminateFrameFromParams();
  if (CrownHingeSine(fr) < kLeastCrownHingeSine) DrawRejected = true;
  WriteDeterminateFrameVariant(fr);
}

void WriteDeterminateFrameVariant(const DeterminateFrame& fr) {
  Members m = MemberTable(fr);
  EndMoments load, unit;
  FrameState load_state, unit_state;
  const std::vector<LoadPlacement> loads = LoadPlacements();

  BuildDeterminateFrameSystem(m);
  for (int i = 1; i <= 8; ++i) PointX[i] = fr.x[i], PointY[i] = fr.y[i];
  PictureWidth = 140;
  PictureHeight = 70;
  FitPointsToPicture(8, 0);
  BeginPicture(100, 116, -20, -22);
  // Drawing a load also puts it into the system: the figure comes between
  // building the system and solving it.
  int t = 0;
  std::vector<ForceLetter> letters;
  for (const LoadPlacement& l : loads) {
    DrawLoad(fr, m, loads, l, t, letters);
    PutLoadIntoSystem(fr, m, l, load_state);
  }
  DrawFrameFigure(letters);
  WriteStatement(fr);

  TexWriteAns2(Str(PrintedVariantNo(), 0));
  bool solved = TrySolveLinearSystem(52, 1) == SolveStatus::kSolved;
  if (solved) {
    ReadState(load_state, load);
    BuildDeterminateFrameSystem(m);
    PutUnitForce(fr);
    solved = TrySolveLinearSystem(52, 1) == SolveStatus::kSolved;
    if (solved) ReadState(unit_state, unit);
  }
  if (!solved) {
    // A frame that is a mechanism has no reactions: the variant says so and
    // the run goes on.
    TexWrite("*************");
    for (int r = 0; r < 8; ++r) TexWriteAns2("&  ---  ");
    TexWriteLnAns2("&");
    WriteVariantCardAns(420);
    TexWriteAns("}} ");
    StartNewAnswerPage();
    return;
  }
  for (double v : load_state.reactions) TexWriteAns2("&" + Str(v, 6, 3) + " ");
  for (double v : unit_state.reactions) TexWriteAns2("&" + Str(v, 6, 3) + "  ");
  TexWriteAns2("&");
  const double sum = WriteMohrIntegral(m, load, unit);
  TexWriteLnAns2(" =" + Str(sum * 0.001, 8, 3) + "$}");

  // A ticket's answers set no padding of their own: the card's diagrams
  // reach past its sides by up to 7pt, as much as a problem set's padding.
  if (TicketMode) TexWriteAns("\\fboxsep=8pt");
  WriteVariantCardAns(420);
  DrawFrameMomentDiagramAns(m, load, 1);
  DrawFrameMomentDiagramAns(m, unit, 2);
  TexWriteAns("}} ");
  StartNewAnswerPage();
}
