// Problem 24 of the "Кинематика" tab: angular velocities and accelerations
// of the two links a crank drives, in three schemes; every answer is an
// exact integer expression of the small integer data.
#include "problems/kinematics/mechanism_angular_accelerations.h"


#include <cmath>
#include <cstdlib>
#include <numbers>
#include <string>

#include "figures/arcs.h"
#include "figures/bars.h"
#include "figures/blocks.h"
#include "figures/geometry.h"
#include "figures/primitives.h"
#include "problems/kinematics/label_placer.h"
#include "shell/error.h"
#include "shell/state.h"
#include "shell/tables.h"
#include "shell/texout/answers.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

namespace {

// Builds one of three crank-driven linkages from small whole numbers, draws it, and writes its
// data text and answer row. Kinematics24Variant runs the path: MakeAccelerationMechanism checks
// the parameters and fills in geometry and closed-form answers, the points go to the shared PointX
// and PointY arrays, then the figure and answer functions of the scheme take over. With A at the
// origin, the crank's speed is chosen as a multiple of the lengths the solution divides by, so the
// results stay integers. Figures share gMarks and leave the line width at 10 for the bars drawn
// after them.
constexpr double kPi = std::numbers::pi;
// Numbering starts at 1 because the same indices address m.x, m.y and the shared point arrays,
// whose loops run from O to C.
enum { kO = 1, kA, kB, kC };

// Ratio BC to OA in form 2, by P6. The value 1 must stay out: both accelerations carry the factor
// n - 1 and would vanish.
const int FactorTable[5] = {0, -1, -2, 2, 3};
// Legs of the crank's right triangle, by P4. Rows 1 and 2 have hypotenuse 5; rows 3 and 4 have
// equal legs, which Kinematics24Answers1 detects as P4 >= 3 and prints with a root of two.
const int CrankLegs[5][2] = {{}, {3, 4}, {4, 3}, {2, 2}, {3, 3}};
// By P2: rows 1 to 4 have whole hypotenuses (5, 5, 13, 13), rows 5 to 10 have equal legs. The test
// P2 >= 5 in Kinematics24Answers1 depends on this split, so new rows must respect it.
const int LongCrankLegs[11][2] = {{},     {3, 4}, {4, 3}, {5, 12}, {12, 5}, {2, 2},
                                  {3, 3}, {4, 4}, {5, 5}, {6, 6},  {7, 7}};
// Directions of the crank and of the two rods of scheme 2, by P2.
const int T1[11] = {0, 1, 0, 0, 1, 1, 1, 1, 1, -1, -1};
// The crank points from O to A along (T1, T2). Both are nonzero only for P2 1, 8 and 9, where the
// crank is inclined and its length is k√2 instead of k.
const int T2[11] = {0, 1, 1, 1, 0, 0, 0, 0, -1, 1, 0};
// Rod AB runs along (T3, -T4) and BC along (T3, T5). T3 is never 0 for P2 1 to 10, and the
// formulas use that its square is 1.
const int T3[11] = {0, 1, 1, -1, 1, 1, 1, 1, 1, -1, -1};
// The 0 at P2 = 7 makes AB horizontal, so its length is p and not p√2; the figure and the data
// text treat that case separately.
const int T4[11] = {0, 1, 1, 1, 1, 1, -1, 0, -1, 1, 1};
const int T5[11] = {0, 1, 1, 1, 1, -1, -1, -1, 1, 1, 1};

void Set(AccelerationMechanism& m, int i, int x, int y) {
  m.x[i] = x;
  m.y[i] = y;
}

// Four-bar O-A-B-C with AB horizontal and C fixed, in one of two forms.
void Kinematics24Geometry1(AccelerationMechanism& m, int p1, int p2, int p4, int p6, int p7) {
  const SignPair s6 = QuadrantSigns[p6], s7 = QuadrantSigns[p7];
  m.form = p1;
  if (p1 == 1) {
    m.a = CrankLegs[p4][0];
    m.b = CrankLegs[p4][1];
    const int s = s6.y;
    const int xO = m.a * s7.x, yO = m.b * s7.y;
    m.len = static_cast<int>(Round(std::hypot(m.a, m.b)));
    // When O and C would fall in the same quadrant seen from A, B is pushed to len + 1, beyond O's
    // column, and P2 has no effect. For legs 3 and 4 this gives |xB| = 6 against |xO| of at most
    // 4.
    const int xB = s6.x * xO > 0 && s6.y * yO < 0 ? (m.len + 1) * s6.x : (p2 + 1) * s6.x;
    Set(m, kO, xO, yO);
    Set(m, kB, xB, 0);
    Set(m, kC, xB, -s);
    // B's velocity must be horizontal because BC is vertical, so w1 = omegaOA * xO / xB; a crank
    // speed of xB cancels the division. With all signs +1, P4 = 1 and P2 = 1: O is (3, 4), xB = 2,
    // w1 = 3, w2 = -8, |e1| = 40, e2 = 6.
    m.omegaOA = xB;
    m.w1 = xO;
    m.w2 = -s * xB * yO;
    m.e1 = s * xB * yO * (s + yO);
    m.e2 = s * xB * xO * (xO - xB);
  } else {
    const int n = FactorTable[p6];
    // f puts B on one side of A or the other. It reverses omegaOA, w2 and e1 but not e2, where it
    // enters squared.
    const int f = p4 <= 2 ? 1 : -1;
    m.n = n;
    m.a = LongCrankLegs[p2][0];
    m.b = LongCrankLegs[p2][1];
    // The legs are swapped compared with form 1, so here the tangent of the crank's angle is a/b
    // and not b/a; the data text follows each form.
    const int xO = m.b * s7.x, yO = m.a * s7.y;
    m.len = static_cast<int>(Round(std::hypot(xO, yO)));
    const int xB = yO * n * f;
    Set(m, kO, xO, yO);
    Set(m, kB, xB, 0);
    // C is offset from B by n times the vector from A to O, which makes BC parallel to OA with
    // length |n| * OA.
    Set(m, kC, xB + n * xO, n * yO);
    m.omegaOA = xB * n;
    // A and B move perpendicular to parallel links, so their velocities are equal and AB is
    // momentarily in translation. Its angular acceleration is still nonzero. Example: P2 = 1, P6 =
    // 3, signs +1 and f = 1 give O (4, 3), xB = 6, omegaOA = 12, w2 = 6, e1 = -100, e2 = 48.
    m.w1 = 0;
    m.w2 = xB;
    m.e1 = -(xO * xO + yO * yO) * (n - 1) * f * n * n;
    m.e2 = yO * xO * (n - 1) * n * n;
  }
}

// Crank, rod AB to the slider B (horizontal guide), rod BC to the slider C
// (vertical guide).
void Kinematics24Geometry2(AccelerationMechanism& m, int p1, int p2, int p4, int p6) {
  // P4 = 4 falls back to length 1, keeping k within 1 to 3; P6 above 2 does the same for mm.
  const int k = p4 == 4 ? 1 : p4;
  const int p = p1;
  const int mm = p6 >= 3 ? 1 : p6;
  const int t1 = T1[p2], t2 = T2[p2], t3 = T3[p2], t4 = T4[p2], t5 = T5[p2];
  m.k = k;
  m.p = p;
  m.m = mm;
  Set(m, kO, -k * t1, -k * t2);
  Set(m, kB, p * t3, -p * t4);
  Set(m, kC, p * t3 + mm * t3, -p * t4 + mm * t5);
  // The solution divides by p for AB and by mm for BC, so a speed containing both factors keeps
  // everything whole. For P2 = 1 and p = k = mm = 1 the speed is 1 and the results are w1 = -1, w2
  // = -2, e1 = 0, e2 = -6.
  m.omegaOA = p * p * mm;
  m.w1 = -p * mm * k * t1 * t3;
  m.w2 = -p * p * k * t3 * t5 * (t2 * t3 + t1 * t4);
  m.e1 = p * p * mm * mm * k * t3 * (p * t2 - k * t1 * t1 * t4);
  // The bracket of w2 multiplied by t3, using t3 * t3 = 1. Its square below is the centripetal
  // part of BC.
  const int sum = t2 + t1 * t3 * t4;
  m.e2 = -p * p * p * k * t3 * t5 *
         (p * mm * (t1 * t3 - t2 * t4) + mm * k * t1 * t1 * (1 + t4 * t4) + p * k * sum * sum);
}

// Crank, rods AB and AC from the crank pin to the sliders B (horizontal
// guide) and C (vertical guide).
void Kinematics24Geometry3(AccelerationMechanism& m, int p1, int p4, int p6, int p7) {
  // P7 1 and 3 force a crank of length 1 whatever P4 is, while P4 still selects the directions of
  // both rods.
  const int k = p4 == 4 || p7 == 1 || p7 == 3 ? 1 : p4;
  const int p = p1;
  const int mm = p6 >= 3 ? 1 : p6;
  const SignPair s4 = QuadrantSigns[p4], s7 = QuadrantSigns[p7];
  // Turns a sign of -1 or +1 into 0 or 1: g = 0 lays the crank along the horizontal, g = 1 along
  // the vertical.
  const int g = (s7.y + 1) / 2;
  m.k = k;
  m.p = p;
  m.m = mm;
  Set(m, kO, s7.x * k * (1 - g), s7.x * k * g);
  Set(m, kB, p, p * s4.x);
  Set(m, kC, -mm, mm * s4.y);
  m.omegaOA = p * mm;
  // Only one rod turns at this instant. A horizontal crank moves A vertically, as slider C moves,
  // so AC has no angular velocity; a vertical crank does the same for AB. Example: horizontal
  // crank, signs +1, p = 2, k = mm = 1 give omegaOA = 2, w1 = 1, w2 = 0, e1 = 1, e2 = 4.
  m.w1 = mm * s7.x * k * (1 - g);
  m.w2 = p * s7.x * k * g * s4.y;
  m.e1 = mm * mm * s7.x * k * (s7.x * k * s4.x * (1 - g) - p * g);
  m.e2 = p * p * s7.x * k * s4.y * (mm * (1 - g) + s7.x * k * g);
}

}  // namespace

AccelerationMechanism MakeAccelerationMechanism(int p1, int p2, int p3, int p4, int p6, int p7) {
  // The parameters index the tables directly, so this check has to precede the geometry calls. It
  // also lets the last branch below stand for scheme 3.
  if (p1 < 1 || p1 > 2 || p2 < 1 || p2 > 10 || p3 < 1 || p3 > 3 || p4 < 1 || p4 > 4 || p6 < 1 ||
      p6 > 4 || p7 < 1 || p7 > 4) {
    throw RunError("Параметры механизма (угловые ускорения) вне границ");
  }
  AccelerationMechanism m;
  m.scheme = p3;
  if (p3 == 1) {
    Kinematics24Geometry1(m, p1, p2, p4, p6, p7);
  } else if (p3 == 2) {
    Kinematics24Geometry2(m, p1, p2, p4, p6);
  } else {
    Kinematics24Geometry3(m, p1, p4, p6, p7);
  }
  return m;
}

namespace {

// The values of the angles, written last, clear of the drawing: a bar
// drawn after an arc may cross its opening.
LabelPlacer gMarks;

// Like Label and Line, reads the point arrays at call time, so it has to run after the points are
// fitted to the picture.
void Arc(byte placement, int i, double a1, double a2, double r) {
  gMarks.ArcWithText("$\\alpha$", placement, PointX[i], PointY[i], a1, a2, r);
}

void Label(Txt s, int i, double ox, double oy) { PutLabel(s, PointX[i] + ox, PointY[i] + oy); }

void Line(int i, double from, double to) {
  DrawLine(PointX[i] + from, PointY[i], PointX[i] + to, PointY[i]);
}

// The crank's angle arc: wide enough that its curve shows for the
// narrowest printed angle (a flatter one reads by its chord).
constexpr double kCrankArc = 16;

void Kinematics24Figure1(const AccelerationMechanism& m, double alpha) {
  // The arc opens from a horizontal reference line towards A: leftwards for P7 1 and 2, rightwards
  // for 3 and 4. The support hangs from above for 1 and 3, where A lies below O.
  switch (VariantParam7) {
    case 1:
      Arc(1, kO, kPi, kPi + alpha, kCrankArc);
      Line(kO, -1, -kCrankArc - 3);
      Label("$O$", kO, 4, -3);
      SetLineWidth(1);
      PutUpHingeAtPoint(kO);
      break;
    case 2:
      Arc(1, kO, kPi - alpha, kPi, kCrankArc);
      Line(kO, -1, -kCrankArc - 3);
      Label("$O$", kO, 2, 3);
      SetLineWidth(1);
      PutFixedHingeAtPoint(kO);
      break;
    case 3:
      Arc(1, kO, 2 * kPi - alpha, 2 * kPi, kCrankArc);
      Line(kO, 1, kCrankArc + 3);
      Label("$O$", kO, -11, -3);
      SetLineWidth(1);
      PutUpHingeAtPoint(kO);
      break;
    default:
      Arc(1, kO, 0, alpha, kCrankArc);
      Line(kO, 1, kCrankArc + 3);
      Label("$O$", kO, -9, -2);
      SetLineWidth(1);
      PutFixedHingeAtPoint(kO);
      break;
  }
  DrawJoint(kA);
  DrawJoint(kB);
  SetLineWidth(1);
  const int yO = m.y[kO];
  // Form 1 hangs C when it lies above B.
  const bool cHanging = m.form == 1 ? m.y[kC] > 0 : m.n * yO > 0;
  if (cHanging) {
    PutUpHingeAtPoint(kC);
  } else {
    PutFixedHingeAtPoint(kC);
  }
  Label("$A$", kA, -5, yO >= 0 ? -8 : 2);
  if (m.form == 1) {
    // C one unit below B: B's letter over its hinge, not beside C's on C's
    // line, where the two read as one word.
    Label("$B$", kB, cHanging ? -8 : -2, cHanging ? -8 : 3);
  } else {
    Label("$B$", kB, -2, m.n * yO > 0 ? -8 : 2);
  }
  Label("$C$", kC, 3, -2);
  SetLineWidth(10);
  DrawBarBetweenHinges(kB, kC);
}

void Kinematics24Figure2(double alpha) {
  const int p2 = VariantParam2;
  DrawJoint(kA);
  SetLineWidth(1);
  PutFixedHingeAtPoint(kO);
  PutSliderClearOfBars(kB, 1, {kA, kC});
  // These are the P2 values with T3 = -1, where C lies to the left of B and needs the guide on its
  // other side.
  const bool leftGuide = p2 == 3 || p2 == 9 || p2 == 10;
  if (leftGuide) {
    PutBoxAtPoint(kC, "slblockvl");
  } else {
    PutSlidingBlockAtPoint(kC, 2);
  }
  if (p2 == 9) {
    Label("$O$", kO, 3, 4);
  } else if (p2 == 10) {
    Label("$O$", kO, 3, -1);
  } else {
    Label("$O$", kO, -9, -3);
  }
  Label("$A$", kA, p2 == 8 ? -1 : -3, p2 == 8 ? -8 : 4);
  Label("$B$", kB, -2, 6);
  if (leftGuide) {
    Label("$C$", kC, 7, -1);
  } else if (p2 >= 5 && p2 <= 7) {
    Label("$C$", kC, -12, -4);
  } else {
    Label("$C$", kC, -12, -1);
  }
  // Only the inclined cranks get an angle at O; the other P2 values have a horizontal or vertical
  // crank.
  if (p2 == 1) Arc(2, kO, 0, alpha, 15);
  if (p2 == 8) Arc(2, kO, -alpha, 0, 15);
  if (p2 == 9) Arc(1, kO, kPi - alpha, kPi, 15);
  // Each rod inclined at B gets an arc on its own side, above or below the horizontal by the signs
  // in T4 and T5. P2 = 7 has no left arc because AB is horizontal there.
  if (p2 >= 5 && p2 <= 7) {
    Arc(2, kB, -alpha, 0, 15);
  } else {
    Arc(2, kB, 0, alpha, 15);
  }
  if (p2 <= 5 || p2 == 9 || p2 == 10) Arc(1, kB, kPi - alpha, kPi, 15);
  if (p2 == 6 || p2 == 8) Arc(1, kB, kPi, kPi + alpha, 15);
  Line(kB, 1, 17);
  Line(kB, -1.5, -17);
  if (p2 == 1 || p2 == 8) Line(kO, 1.5, 17);
  if (p2 == 9) Line(kO, -1.5, -17);
  SetLineWidth(10);
  DrawBarBetweenHinges(kB, kC);
}

void Kinematics24Figure3(double alpha) {
  const int p7 = VariantParam7;
  const SignPair s4 = QuadrantSigns[VariantParam4];
  DrawJoint(kA);
  if (p7 == 1) {
    PutUpHingeAtPoint(kO);
  } else {
    PutFixedHingeAtPoint(kO);
  }
  SetLineWidth(1);
  PutSliderClearOfBars(kB, 1, {kA});
  PutBoxAtPoint(kC, "slblockvl");
  if (p7 == 1) {
    Label("$O$", kO, 3, -4);
  } else if (p7 == 4) {
    Label("$O$", kO, -8, 3);
  } else {
    Label("$O$", kO, 3, -1);
  }
  Label("$A$", kA, -8, s4.y == 1 ? -9 : 3);
  Label("$B$", kB, -2, 6);
  Label("$C$", kC, 7, -1);
  // The right arc belongs to AB and the left one to AC; the signs from P4 decide whether each rod
  // rises or falls from A.
  if (s4.x == 1) {
    Arc(2, kA, 0, alpha, 13);
  } else {
    Arc(2, kA, -alpha, 0, 13);
  }
  if (s4.y == 1) {
    Arc(1, kA, kPi - alpha, kPi, 13);
  } else {
    Arc(1, kA, kPi, kPi + alpha, 13);
  }
  Line(kA, 1, 15);
  Line(kA, -1.5, -15);
  SetLineWidth(10);
  DrawBarBetweenHinges(kA, kC);
}

/// " $name=\sqrt{2}$, " for value 1, else the value before "\sqrt{2}" and a line end.
void WriteRootTwoLength(const std::string& name, int value) {
  if (value == 1) {
    TexWrite(" $" + name + "=\\sqrt{2}$, ");
  } else {
    TexTextNumLn(" $" + name + "=", "\\sqrt{2}$, ", value);
  }
}

void WriteOmegaOA(const AccelerationMechanism& m) {
  TexTextNumLn("\\vskip1mm \\small $\\omega_{OAz}=", "$,", m.omegaOA);
}

void Kinematics24Answers1(const AccelerationMechanism& m) {
  WriteOmegaOA(m);
  const int xB = std::abs(m.x[kB]);
  if (m.form == 1) {
    // With equal legs the length is irrational and len holds only its rounded value, so the leg is
    // printed before the root.
    const bool diagonal = VariantParam4 >= 3;
    if (diagonal) {
      TexTextNum2Ln("$AB\\perp BC$,\\\\ $OA=", "\\sqrt{2}$,  $AB=", "$, ", m.a, xB);
    } else {
      TexTextNum2Ln("$AB\\perp BC$,\\\\ $OA=", "$, $AB=", "$, ", m.len, xB);
    }
    // Form 1 places C exactly one unit from B, so this length is a constant.
    TexTextNumLn("$BC=", "$,  ", 1);
    if (diagonal) {
      TexWrite("$\\alpha=\\pi/4$. ");
    } else {
      TexTextNum2Ln("$\\tg\\alpha=", "/", "$. ", m.b, m.a);
    }
    return;
  }
  const int yO = std::abs(m.y[kO]);
  const bool diagonal = VariantParam2 >= 5;
  if (diagonal) {
    TexTextNum3Ln("$OA||BC$, \\\\ $OA=", "\\sqrt{2}$,  $AB=", "$, $BC=", "\\sqrt{2}$, ", yO, xB,
                  std::abs(yO * m.n));
  } else if (xB == m.len) {
    TexTextNum2Ln("$OA||BC$, \\\\ $OA=AB=", "$, $BC=", "$, ", xB, std::abs(m.n * m.len));
  } else if (xB == std::abs(m.n * m.len)) {
    TexTextNum2Ln("$OA||BC$, \\\\ $OA=", "$, $AB=BC=", "$,  ", m.len, std::abs(m.n * m.len));
  } else {
    TexTextNum3Ln("$OA||BC$, \\\\ $OA=", "$, $AB=", "$, $BC=", "$, ", m.len, xB,
                  std::abs(m.n * m.len));
  }
  if (diagonal) {
    TexWrite("$\\alpha=\\pi/4$. ");
  } else {
    TexTextNum2Ln("$\\tg\\alpha=", "/", "$.", m.a, m.b);
  }
}

void Kinematics24Answers2(const AccelerationMechanism& m) {
  const int p2 = VariantParam2;
  WriteOmegaOA(m);
  // P2 values whose crank lies along an axis, hence no root of two.
  if ((p2 >= 2 && p2 <= 7) || p2 == 10) {
    TexTextNumLn("$OA=", "$,", m.k);
  } else {
    WriteRootTwoLength("OA", m.k);
  }
  if (p2 == 7) {
    TexTextNumLn("$AB=", "$,", m.p);
    WriteRootTwoLength("BC", m.m);
  } else if (m.p == m.m) {
    WriteRootTwoLength(" AB=BC", m.p);
  } else {
    WriteRootTwoLength("AB", m.p);
    TexWrite("\\\\ ");
    WriteRootTwoLength("BC", m.m);
  }
  TexWrite("  $\\alpha=\\pi/4$.");
}

void Kinematics24Answers3(const AccelerationMechanism& m) {
  WriteOmegaOA(m);
  TexTextNumLn("$OA=", "$,", m.k);
  if (m.p == m.m) {
    WriteRootTwoLength(" AB=AC", m.p);
  } else {
    WriteRootTwoLength("AB", m.p);
    WriteRootTwoLength("AC", m.m);
  }
  TexWrite(" $\\alpha=\\pi/4$.");
}

}  // namespace

void Kinematics24Head() {
  VariantBoxWidth = 200;
  OpenAnswerTable(6);
  TexWriteAns(
      "\\No\\ru & \\mc{$\\omega_{ABz}$}&\\mc{$\\omega_{BCz}$}&\\mc{$\\omega_{ACz}$}&\\mc{$"
      "\\varepsilon_{AB}$}&\\mc{$\\varepsilon_{BC}$}&\\mc{$\\varepsilon_{AC}$} \\\\\\hline");
  TexWriteLn(
      " В указанном положении механизма задана постоянная угловая скорость звена $OA$ "
      "(рад/с).  Длины звеньев даны в сантиметрах. Звенья, направление которых не указано, "
      "принимать вертикальными или горизонтальными. Ползун $B$ движется горизонтально, ползун "
      "$C$ --- вертикально.  Найти угловые ускорения звеньев механизма (по модулю, в "
      "рад/с$^2$). Ось $z$ перпендикулярна плоскости рисунка и направлена к читателю. ");
  CiteTextbookA(187);
}

void Kinematics24Variant() {
  const AccelerationMechanism m = MakeAccelerationMechanism(
      VariantParam1, VariantParam2, VariantParam3, VariantParam4, VariantParam6, VariantParam7);

  ClearPoints(4);
  // Only the shared arrays go on to the picture fitting; m keeps the whole centimetres that the
  // data text prints later.
  for (int i = kO; i <= kC; ++i) {
    PointX[i] = m.x[i];
    PointY[i] = m.y[i];
  }
  PictureWidth = 135;
  PictureHeight = 63;
  FitPointsToPicture(4, 0);
  BeginPicture(140, 90, -15, -10);
  SetLineWidth(1);
  // The placer outlives a variant, so each figure starts with a new one and sets its options again
  // before any arc is added.
  gMarks = LabelPlacer();
  gMarks.KeepAnglesClear();
  // The crank's angle with the horizontal; the other schemes stand at 45°.
  const double alpha =
      m.scheme == 1 ? std::abs(std::atan(static_cast<double>(m.y[kO]) / m.x[kO])) : kPi / 4;
  if (m.scheme == 1) {
    Kinematics24Figure1(m, alpha);
  } else if (m.scheme == 2) {
    Kinematics24Figure2(alpha);
  } else {
    Kinematics24Figure3(alpha);
  }
  // These two bars use the width of 10 that the figure functions set last; the third bar is drawn
  // inside them.
  DrawBarBetweenHinges(kO, kA);
  DrawBarBetweenHinges(kA, kB);
  SetLineWidth(1);
  // Must follow all bars, so the values can avoid them, and precede the end of the picture they
  // belong to.
  gMarks.Flush();
  EndPicture();

  if (m.scheme == 1) {
    Kinematics24Answers1(m);
  } else if (m.scheme == 2) {
    Kinematics24Answers2(m);
  } else {
    Kinematics24Answers3(m);
  }
  TexWrite("\\vskip7pt");

  TexTextNumAns(" ", "", FirstVariantNo + VariantIndex - 1);
  if (m.scheme == 3) {
    // The columns run AB, BC, AC for velocities and again for accelerations. Scheme 3 has no link
    // BC, so the dash takes the middle column of each group.
    TexTextNum4LnAns("&", "& $-$ &", " & ", "& $-$ &", " ", m.w1, m.w2, std::abs(m.e1),
                     std::abs(m.e2));
  } else {
    // Schemes 1 and 2 have no link AC, so the dash closes each group. Accelerations are printed as
    // magnitudes, while the velocities keep their signs.
    TexTextNum4LnAns("&", "&", " & $-$ &", "&", "& $-$ ", m.w1, m.w2, std::abs(m.e1),
                     std::abs(m.e2));
  }
}
