// Frame by the displacement method ("Механика материалов" tab, problem 1): Z1, Z2, reactions.
#include "problems/mechmat/frame_displacement.h"

#include <cmath>
#include <string>

#include "figures/bars.h"
#include "figures/dimensions.h"
#include "figures/geometry.h"
#include "figures/primitives.h"
#include "figures/vectors.h"
#include "problems/dynamics/figure_labels.h"
#include "problems/mechmat/displacement_frames_common.h"
#include "shell/numeric.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

namespace {

// Solves a frame of three columns and a two-span beam by the displacement method, with the
// rotation Z1 of its one rigid beam joint and the sway Z2 of the beam as unknowns, then draws it
// and prints coefficients and reactions. BuildFrame turns the variant parameters into a Frame and
// fills the shared points and JointKind; LoadTerms adds the fixed-end terms of each element;
// SolveFrameDisplacementMethod adds the unit states, solves for Z1 and Z2 and superposes. That
// order is needed, since each step reads what the previous one left in the Frame and in JointKind.
// A separate sum of moments over the whole frame checks the result.
enum class Load { kNone, kQ, kP, kM };

// Per element (1..5) and end (1 = first, 2 = second) terms.
using EndTerms = double[6][3];

// Elements 1..3 are the columns, 4 and 5 the spans; a and b are the distances from the load point
// to the first and second end. m1 and q1 start as the unit rotation terms and hold the final end
// moments and shears after the solution.
struct Frame {
  int q = 0, p = 0, m = 0;
  Load load[6] = {};
  int d[4] = {};  // column i hangs above the beam when d[i] = 1
  int s[4] = {};  // signs of q, P, m
  int length[6] = {};
  double a[6] = {}, b[6] = {}, e[6] = {};
  int first[6] = {}, second[6] = {};  // end points of each element
  byte support[4] = {};               // 1 clamped, 2 pinned base
  double x[12] = {}, y[12] = {};      // metres, before the figure is fitted
  EndTerms mp = {}, qp = {}, m1 = {}, q1 = {}, m2 = {}, q2 = {};
  // What the equilibrium check needs of the loads.
  double moment_load = 0;
  double span_force = 0, span_force_x = 0;
  double column_force = 0, column_force_y = 0;
  double span_q = 0, span_q_x = 0;
  double column_q = 0, column_q_y = 0;
};

// Steps past element 5 back to 1, so 6 gives 1.
int WrapElementNumber(int k) { return k >= 6 ? k - 5 : k; }

int PrintedVariantNo() { return FirstVariantNo + VariantIndex - 1; }

// Loads, geometry, joint kinds and load points in metres (PointX/PointY).
Frame BuildFrame() {
  Frame f;
  // Reads VariantParam5 before it may step aside below. With VariantParam2 = 3 and VariantParam5
  // moving from 2 to 3, the quotient is 5 / 3 = 1 here but would be 2 after the move.
  f.m = (VariantParam2 + VariantParam5) / 3 + 2 * VariantParam3;
  f.q = VariantParam7 / 2 + VariantParam3 + VariantParam4;
  f.p = VariantParam2 + 1;

  // Each element carries at most one load: P and m step aside.
  if (VariantParam5 == VariantParam4) VariantParam5 = WrapElementNumber(VariantParam5 + 1);
  // Only two of the five elements are taken, so m finds a free one after at most two steps. The
  // moved numbers stay in the shared parameters.
  while (VariantParam6 == VariantParam4 || VariantParam6 == VariantParam5) {
    VariantParam6 = WrapElementNumber(VariantParam6 + 1);
  }
  f.load[VariantParam4] = Load::kQ;
  f.load[VariantParam5] = Load::kP;
  f.load[VariantParam6] = Load::kM;

  for (int i = 1; i <= 3; ++i) {
    // VariantParam2 - 1 is read as three bits, the lowest for column 1: 6 gives 5, binary 101, so
    // columns 1 and 3 stand above the beam and column 2 below. The load signs come from
    // VariantParam7 in the same way, with bit 0 meaning -1.
    f.d[i] = ((VariantParam2 - 1) >> (i - 1)) & 1;
    f.s[i] = 2 * (((VariantParam7 - 1) >> (i - 1)) & 1) - 1;
  }

  PictureWidth = 130;
  PictureHeight = 60;
  ClearPoints(11);
  const int shift = (f.d[1] == f.d[2] && f.d[2] == f.d[3]) ? 0 : 5;
  const int h = VariantParam7 / 3 + 6;
  const int x2 = VariantParam1 + 7 + shift;
  const int column_x[4] = {0, 0, x2, x2 + VariantParam2 / 3 + 7 + shift};
  for (int i = 1; i <= 3; ++i) {
    // Points 1..3 are the column feet, 4..6 the beam joints above or below them, and 7..11 the
    // load points of elements 1..5.
    PointX[i] = column_x[i];
    PointY[i] = (2 * f.d[i] - 1) * h;
    PointX[i + 3] = column_x[i];
    PointY[i + 3] = 0;
    f.length[i] = RoundedDistance(i, i + 3);
    f.e[i] = 1 - 2 * f.d[i];
    f.first[i] = i;
    f.second[i] = i + 3;
  }
  f.length[4] = RoundedDistance(4, 5);
  f.length[5] = RoundedDistance(5, 6);
  f.e[4] = f.e[5] = 1;
  // A span's first end is its right one, unlike the left-to-right numbering of the joints. The
  // formulas for a, b and the vertical reactions rely on this.
  f.first[4] = 5, f.second[4] = 4;
  f.first[5] = 6, f.second[5] = 5;

  for (int k = 1; k <= 6; ++k) JointKind[k] = k <= 3 ? 1 : 2;
  // Kind 1 joins rigidly and 2 is a hinge. Just one beam joint is made rigid, which leaves a
  // single unknown rotation, and just one foot is pinned.
  JointKind[VariantParam1 + 3] = 1;
  JointKind[VariantParam3] = 2;
  for (int i = 1; i <= 3; ++i) f.support[i] = 1;
  f.support[VariantParam3] = 2;

  for (int i = 1; i <= 5; ++i) {
    const int pt = 6 + i;
    const bool point_load = f.load[i] == Load::kP || f.load[i] == Load::kM;
    if (i <= 3) {
      PointX[pt] = PointX[i];
      // P and m act at mid-length rounded to a whole metre, so a and b may differ. Without such a
      // load the point coincides with the foot and adds no new position.
      PointY[pt] = point_load ? static_cast<double>(Round(PointY[i] / 2)) : PointY[i];
      f.a[i] = std::fabs(PointY[i] - PointY[pt]);
    } else {
      const int left = i == 4 ? 4 : 5;
      PointX[pt] = point_load ? static_cast<double>(Round(MidX(left, left + 1))) : PointX[left];
      PointY[pt] = 0;
      f.a[i] = std::fabs(PointX[left + 1] - PointX[pt]);
    }
    f.b[i] = f.length[i] - f.a[i];
  }
  // Kept because fitting the figure rescales PointX and PointY, while the equilibrium check needs
  // metres.
  for (int k = 0; k <= 11; ++k) f.x[k] = PointX[k], f.y[k] = PointY[k];
  return f;
}

// Fixed-end moments and end shears of the loaded element, and what the
// equilibrium check records of its load.
void LoadTerms(Frame& f, int el) {
  const double len = f.length[el], a = f.a[el], b = f.b[el], e = f.e[el];
  const int j1 = JointKind[f.first[el]], j2 = JointKind[f.second[el]];
  double& mp1 = f.mp[el][1];
  double& mp2 = f.mp[el][2];
  const double ll = len * len;
  const bool column = el <= 3;
  switch (f.load[el]) {
    case Load::kQ: {
      const double w = f.s[1] * f.q * len;
      // An element hinged at both ends matches none of the cases and keeps zero end moments.
      if (j1 == 1 && j2 == 1) mp1 = w * len / 12, mp2 = -w * len / 12;
      if (j1 == 1 && j2 == 2) mp1 = w * len / 8;
      if (j1 == 2 && j2 == 1) mp2 = -w * len / 8;
      // The shear at end 2 follows from moments about end 1, and the one at end 1 from the sum of
      // forces. With both ends rigid the moments cancel and each end takes -e * w / 2.
      f.qp[el][2] = e * (mp1 + mp2 - w * len / 2) / len;
      f.qp[el][1] = -e * w - f.qp[el][2];
      if (column) {
        f.column_q = e * w;
        // Heights are measured from the beam, y = 0: half the column up when it stands above, half
        // down when it hangs below.
        f.column_q_y = (2 * f.d[el] - 1) * len / 2;
      } else {
        f.span_q = w;
        f.span_q_x = el == 4 ? f.length[4] / 2.0 : f.length[4] + f.length[5] / 2.0;
      }
      break;
    }
    case Load::kP: {
      const double w = f.s[2] * f.p;
      // For w = 4, len = 8 and a = b = 4 the end moments are 4 and -4; with a hinge at end 2 the
      // next line gives 4 * 4 * 48 / 128 = 6 at end 1.
      if (j1 == 1 && j2 == 1) mp1 = w * a * b * b / ll, mp2 = -w * a * a * b / ll;
      if (j1 == 1 && j2 == 2) mp1 = w * b * (ll - b * b) / (2 * ll);
      if (j1 == 2 && j2 == 1) mp2 = -w * a * (ll - a * a) / (2 * ll);
      f.qp[el][2] = e * (mp1 + mp2 - w * a) / len;
      f.qp[el][1] = -e * w - f.qp[el][2];
      if (column) {
        f.column_force = e * w;
        f.column_force_y = (2 * f.d[el] - 1) * b;
      } else {
        f.span_force = w;
        // b runs from the span's left end, its second one, so it is added to the distance of that
        // end from point 4.
        f.span_force_x = el == 4 ? b : f.length[4] + b;
      }
      break;
    }
    case Load::kM: {
      const double w = f.s[3] * f.m;
      if (j1 == 1 && j2 == 1)
        mp1 = w / ll * b * (2 * len - 3 * b), mp2 = w / ll * a * (2 * len - 3 * a);
      if (j1 == 1 && j2 == 2) mp1 = w / ll * (ll - 3 * b * b) / 2;
      if (j1 == 2 && j2 == 1) mp2 = w / ll * (ll - 3 * a * a) / 2;
      // A couple has no resultant force, so the two end shears are equal and opposite. At
      // mid-length between rigid ends each end moment is w / 4, which makes them 1.5 * w / len.
      f.qp[el][2] = e * (w + mp1 + mp2) / len;
      f.qp[el][1] = -f.qp[el][2];
      f.moment_load = w;
      break;
    }
    case Load::kNone:
      break;
  }
}

// The terms of a unit rotation of the rigid joint for the element whose far
// end is point far (end index k of the element).
void UnitRotationTerms(Frame& f, int el, int far, int k) {
  const double i = 1.0 / f.length[el];
  // 1 when the far end is end 1 and -1 when it is end 2, so the terms change sign with the end at
  // which the rigid joint lies.
  const double g = 3 - 2 * k;
  const double c = JointKind[far] == 1 ? 4 : 3;
  const double c_shear = JointKind[far] == 1 ? 6 : 3;
  const int near = 3 - k;
  f.m1[el][near] = c * i * g;
  // Gives both cases without a branch: a clamped far end gets 2 * g * (3i - 4i) = -2 * g * i, a
  // hinged one 2 * g * (3i - 3i) = 0.
  f.m1[el][k] = 2 * g * (3 * i - g * f.m1[el][near]);
  f.q1[el][near] = -c_shear * f.e[el] * i * i * g;
  f.q1[el][k] = -f.q1[el][near];
}

FrameDisplacementResult SolveFrameDisplacementMethod(Frame& f) {
  FrameDisplacementResult r;
  const int t = VariantParam1;
  // The rigid joint is end 2 of its column and of the span to its right, but end 1 of the span to
  // its left. There g makes the moment negative, so r11 subtracts it and all its terms add up.
  if (t == 1) {
    UnitRotationTerms(f, 1, 1, 1);
    UnitRotationTerms(f, 4, 5, 1);
    r.r11 = f.m1[1][2] + f.m1[4][2];
    r.r1p = -f.mp[1][2] - f.mp[4][2];
  } else if (t == 2) {
    UnitRotationTerms(f, 4, 4, 2);
    UnitRotationTerms(f, 2, 2, 1);
    UnitRotationTerms(f, 5, 6, 1);
    r.r11 = f.m1[2][2] - f.m1[4][1] + f.m1[5][2];
    r.r1p = -f.mp[4][1] - f.mp[2][2] - f.mp[5][2];
  } else {
    UnitRotationTerms(f, 5, 5, 2);
    UnitRotationTerms(f, 3, 3, 1);
    r.r11 = f.m1[3][2] - f.m1[5][1];
    r.r1p = -f.mp[5][1] - f.mp[3][2];
  }
  // The beam's horizontal balance involves only the shears at the column tops, and the unit
  // rotation bends just the column at the rigid joint.
  r.r12 = f.q1[t][2];
  r.r2p = f.qp[1][2] + f.qp[2][2] + f.qp[3][2];

  for (int i = 1; i <= 3; ++i) {
    const double e = f.e[i], ll = f.length[i] * f.length[i];
    const int j1 = JointKind[f.first[i]], j2 = JointKind[f.second[i]];
    // For length 6 and both ends rigid the moments are 6 / 36 = 1/6 each and the shear at the beam
    // is 1/18, that is 12 / 6³. A column hinged at both ends adds no stiffness against sway.
    if (j1 == 1 && j2 == 1) f.m2[i][1] = f.m2[i][2] = 6 * e / ll;
    if (j1 == 2 && j2 == 1) f.m2[i][2] = 3 * e / ll;
    if (j1 == 1 && j2 == 2) f.m2[i][1] = 3 * e / ll;
    f.q2[i][1] = -e * (f.m2[i][1] + f.m2[i][2]) / f.length[i];
    f.q2[i][2] = -f.q2[i][1];
  }
  r.r22 = f.q2[1][2] + f.q2[2][2] + f.q2[3][2];

  // r11 > 0 and r22 > 0 for every frame, so D never vanishes.
  const double det = r.r12 * r.r12 - r.r11 * r.r22;
  // Cramer's rule with numerator and determinant both negated, for the equations r11 * z1 + r12 *
  // z2 + r1p = 0 and r12 * z1 + r22 * z2 + r2p = 0.
  r.z1 = (r.r1p * r.r22 - r.r12 * r.r2p) / det;
  r.z2 = (r.r11 * r.r2p - r.r12 * r.r1p) / det;

  for (int el = 1; el <= 5; ++el) {
    for (int end = 1; end <= 2; ++end) {
      // Overwrites the unit terms, so r11 and r12 must be read before this loop, and a further
      // solution needs a freshly built Frame.
      f.m1[el][end] = f.m1[el][end] * r.z1 + f.m2[el][end] * r.z2 + f.mp[el][end];
      f.q1[el][end] = f.q1[el][end] * r.z1 + f.q2[el][end] * r.z2 + f.qp[el][end];
    }
  }
  // The columns carry the beam, so each vertical reaction is the sum of the span end shears at its
  // joint; the middle one collects two.
  r.vertical = {f.q1[4][2], f.q1[4][1] + f.q1[5][2], f.q1[5][1]};
  for (int i = 1; i <= 3; ++i) {
    r.moment[i - 1] = f.m1[i][1];
    r.horizontal[i - 1] = f.q1[i][1];
  }

  // Moments about (1, 1) of every force on the frame.
  double sum = f.moment_load;
  for (int i = 1; i <= 3; ++i) {
    sum += r.moment[i - 1] + (f.x[i] - 1) * r.vertical[i - 1] - (f.y[i] - 1) * r.horizontal[i - 1];
  }
  sum += f.span_force * (f.span_force_x - 1) - f.column_force * (f.column_force_y - 1);
  sum += f.span_q * (f.span_q_x - 1) - f.column_q * (f.column_q_y - 1);
  r.residual = sum;
  r.load_x = f.column_force + f.column_q;
  r.load_y = f.span_force + f.span_q;
  return r;
}

// The load of column i, if any, in picture units.
void DrawColumnLoad(const Frame& f, int i) {
  const int pt = 6 + i;
  const double x = PointX[i];
  switch (f.load[i]) {
    case Load::kQ: {
      const double y_low = std::fmin(PointY[i], PointY[i + 3]);
      const double n = static_cast<double>(Round(Distance(i, i + 3))) - 4;
      // Gaps of about 7 units, at least one. A column drawn 40 long leaves n = 36, so k = 5 and
      // six arrows stand 7.2 apart.
      const int k = std::max<int>(1, static_cast<int>(Round(n / 7)));
      const double step = n / k;
      TexWrite("\\Blue{");
      PutBlueLabel("$q$", x - 18.5, MidY(i, i + 3) - 4);
      DrawLatexLine(0, 1, x - 11, y_low + 2, n);
      for (int j = 0; j <= k; ++j) {
        // The factor f.e[i] repeats the sign used for column_q in LoadTerms, so the arrows point
        // the way the computed load acts.
        DrawSignedVector(1, 0, f.e[i] * f.s[1], x - 11, y_low + 2 + j * step, 11);
      }
      TexWrite("}");
      break;
    }
    case Load::kP:
      TexWrite("\\Red{{\\thicklines");
      DrawSignedVector(1, 0, f.e[i] * f.s[2], PointX[pt] - 20, PointY[pt], 20);
      PutLabel("$P$", PointX[pt] - 14, PointY[pt] + 3);
      TexWrite("}}");
      break;
    case Load::kM: {
      PutBoxAtPoint(pt, f.s[3] > 0 ? "dmomentp" : "dmomentm");
      // The label stands left of the column's middle; when the uniform load
      // of the span on that side runs there (the middle near the beam), it
      // stands above the load's line.
      const double beam = PointY[i + 3];
      // Element i + 2 is the span to the left of column i; column 1 has none.
      const bool on_load = i > 1 && f.load[i + 2] == Load::kQ && std::fabs(PointY[pt] - beam) < 16;
      PutLabel("$m$", PointX[pt] - 10, on_load ? beam + 19 : PointY[pt] + 4);
      break;
    }
    case Load::kNone:
      break;
  }
}

// The load of span el (4 or 5), if any, in picture units.
void DrawSpanLoad(const Frame& f, int el) {
  const int pt = 6 + el;
  const int left = el == 4 ? 4 : 5;
  switch (f.load[el]) {
    case Load::kQ: {
      const double xl = PointX[left], yl = PointY[left];
      const double n = static_cast<double>(Round(Distance(left, left + 1))) - 4;
      const int k = std::max<int>(1, static_cast<int>(Round(n / 7)));
      const double step = n / k;
      TexWrite("\\Blue{");
      PutBlueLabel("$q$", xl + 4, yl + 14.5);
      DrawLatexLine(1, 0, xl + 2, yl + 11, n);
      for (int j = 0; j <= k; ++j) DrawSignedVector(0, 1, f.s[1], xl + 2 + j * step, yl, 11);
      TexWrite("}");
      break;
    }
    case Load::kP:
      TexWrite("\\Red{{\\thicklines");
      DrawSignedVector(0, 1, f.s[2], PointX[pt], PointY[pt], 20);
      TexWrite("}}");
      PutLabel("$P$", PointX[pt] + 2, PointY[pt] + 20);
      break;
    case Load::kM:
      PutBoxAtPoint(pt, f.s[3] > 0 ? "vmomentp" : "vmoment");
      PutLabel("$m$", PointX[pt] + 5, PointY[pt] + 4);
      break;
    case Load::kNone:
      break;
  }
}

void DrawFrame(const Frame& f) {
  BeginPicture(150, 120, -20, -25);
  for (int k = 1; k <= 6; ++k) {
    if (JointKind[k] == 2) DrawJoint(k);
  }
  SetLineWidth(12);
  DrawMemberByJointKinds(1, 4);
  DrawMemberByJointKinds(2, 5);
  DrawMemberByJointKinds(3, 6);
  DrawMemberByJointKinds(4, 5);
  DrawMemberByJointKinds(5, 6);
  SetLineWidth(1);
  for (int i = 1; i <= 3; ++i) DrawColumnLoad(f, i);
  DrawSpanLoad(f, 4);
  DrawSpanLoad(f, 5);
  for (int i = 1; i <= 3; ++i) PutColumnSupport(i, f.support[i] == 1, f.d[i] == 0);
  DrawDimensionChains(11, FigureSpanX * DimScale + 15, -20, 1, DimScale, DimScale, 0);
  // A support's letter beside its foot, or where a short column's couple
  // reaches down to it the nearest clear place around the foot.
  const char* letters[4] = {"", "$A$", "$B$", "$C$"};
  for (int i = 1; i <= 3; ++i) {
    FigureLabels(false).Put("\\scriptsize " + LabelColor + "{" + letters[i] + "}", PointX[i],
                            PointY[i], 3, f.d[i] == 0 ? 2 : -7, 1, 3);
  }
  EndPicture();
}

}  // namespace

// Draws and writes nothing, but BuildFrame still changes the shared points, joint kinds, picture
// size and VariantParam5 and VariantParam6.
FrameDisplacementResult SolveFrameFromParams() {
  Frame f = BuildFrame();
  for (int el = 1; el <= 5; ++el) LoadTerms(f, el);
  return SolveFrameDisplacementMethod(f);
}

void MechMat01Head() {
  VariantBoxWidth = 200;  // two boxes a row fit the text width
  TexWriteAns(R"( Коэффициенты системы уравнений и решение системы\\ \tabcolsep=3pt)");
  OpenAnswerTable(10);
  OpenAnswerTable2(10);
  WriteRotationCoefficientsHeader();
  TexWriteLnAns2(R"( & \multicolumn{9}{|c|}{Реакции опор}\\ \hline\No)");
  WriteSupportReactionsHeader();
  TexWriteLn(
      R"(Найти реакции опор рамы. Реакции положительны, если направлены вправо или вверх, реактивные моменты --- против часовой стрелки. )"
      R"(Силы в ответах --- в кН, моменты --- в кН$\cdot$м. )"
      R"(В ответах $EJ=1$~кН$\cdot$м$^2$; $Z_1$ --- угол поворота жесткого узла, положительный по часовой )"
      R"(стрелке, $Z_2$ --- горизонтальное смещение ригеля, положительное вправо; $r_{ik}$ и )"
      R"($R_{ip}$ --- реакции введенных связей (момент в узле по часовой стрелке, сила в связи )"
      R"(ригеля вправо) от $Z_k=1$ и от нагрузки: $r_{11}Z_1+r_{12}Z_2+R_{1p}=0$, )"
      R"($r_{12}Z_1+r_{22}Z_2+R_{2p}=0$. \vskip2mm\noindent )");
}

void MechMat01Variant() {
  Frame f = BuildFrame();
  FitPointsToPicture(11, 0);

  // The load terms come from the metre geometry; the figure only draws.
  for (int el = 1; el <= 5; ++el) LoadTerms(f, el);
  DrawFrame(f);
  // Only magnitudes are printed; the signs in f.s show in the figure through the arrows and the
  // couple's symbol.
  TexTextNum3Ln(R"(\vfill\parbox[b]{180pt}{\small $q=)", "$~кН/м, $P=", "$~кН, $m=",
                R"($~кН$\cdot$м.}\\ )", f.q, f.p, f.m);

  const FrameDisplacementResult r = SolveFrameDisplacementMethod(f);
  TexWriteAns(Str(PrintedVariantNo(), 0));
  for (double v : {r.r11, r.r12, r.r22, r.r1p, r.r2p, r.z1, r.z2}) TexWriteAns("&" + Str(v, 6, 3));
  TexWriteLnAns();
  TexWriteLnAns2(Str(PrintedVariantNo(), 0));
  for (int i = 0; i < 3; ++i) {
    TexWriteLnAns2(" & " + Str(r.moment[i], 6, 3) + " & " + Str(r.horizontal[i], 6, 3) + " & " +
                   Str(r.vertical[i], 6, 3));
  }
  // Marks the variant visibly in its text when the reactions do not balance the loads.
  if (std::fabs(r.residual) > 1e-8) TexWrite("*************");
}
