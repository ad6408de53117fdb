// Problem 35 of the "Кинематика" tab: the plate on a cylindrical hinge.
#include "problems/kinematics/hinged_plate_box.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>
#include <string>

#include "figures/arcs.h"
#include "figures/bars.h"
#include "figures/hatching.h"
#include "figures/picture_ink.h"
#include "figures/primitives.h"
#include "shell/error.h"
#include "shell/numeric.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

namespace {

int Rnd(double x) { return static_cast<int>(Round(x)); }

// The angle α of the data, between the plate's edge BA and the vertical face
// through the hinge: an arc at B from the face's direction (radians; a stroke
// along it unless the box draws that edge) to A, and the letter at B + (tx,
// ty), inside the angle where it is wide enough, beside it where it is not.
// Where the angle has no room for it, the letter stands under the stroke
// with a leader from its top up into the arc's middle (`leader`).
void MarkAlpha(double bx, double by, double ax, double ay, double face, bool stroke, double tx,
               double ty, bool leader = false) {
  const double toA = std::atan2(ay - by, ax - bx);
  SetLineWidth(1);
  if (stroke) DrawLine(bx, by, bx + 16 * std::cos(face), by + 16 * std::sin(face));
  DrawArc(0, bx, by, std::min(face, toA), std::max(face, toA), 10);
  PutLabel("$\\alpha$", bx + tx, by + ty);
  if (leader) {
    const PlaceBox box = ShapeOfPutText("{\\scriptsize $\\alpha$}").Bounds();
    const double mid = (face + toA) / 2;
    DrawLine(bx + tx + box.x1 - 0.5, by + ty + box.y1 + 0.5, bx + 10 * std::cos(mid),
             by + 10 * std::sin(mid));
  }
}

// (W, Vx, Vy, Vz) of the setup's dimensions, before the common factors go.
struct Motion {
  int w = 0, vx = 0, vy = 0, vz = 0;
};

Motion SolvePlate(const HingedPlateSetup& s) {
  const int k = s.k, a = s.a, b = s.b, c = s.c, d = s.d, e = s.e, ox = s.ox;
  Motion m;
  switch (s.scheme) {
    case 1:
    case 2: {
      // A lies at x = b at the front, at x = 0 at the back (position 1).
      const int x = s.position == 1 ? 0 : b;
      const int p = k * (d - a) + (k - 7) * e;
      m.w = -5 * p;
      if (s.scheme == 1) {
        const int q = (7 - k) * c + 5 * a;
        m.vx = p * q;
        m.vy = -k * q * ox - 5 * x * ((k - 7) * e - k * a);
        m.vz = (k - 7) * (q * ox - 5 * x * d);
      } else {
        const int r = 5 * e - k * c;
        m.vx = -p * r;
        m.vy = k * r * ox;
        m.vz = 5 * x * p + (7 - k) * r * ox;
      }
      break;
    }
    case 3:
      if (s.position == 1) {
        m.w = 5 * (5 * e + 3 * d - 18);
        m.vx = 828 - 230 * e - 165 * d;
        m.vy = 60 * e - 216;
        m.vz = 60 * d;
      } else {
        m.w = 5 * (5 * e + 3 * ox);
        m.vx = -60 * e - 1104;
        m.vy = 230 * e - 828 + 165 * ox;
        m.vz = 1840 - 60 * ox;
      }
      break;
    case 4:
      if (s.position == 1) {
        m.w = 5 * (20 * e - 72 + 12 * d + 9 * ox);
        m.vx = (60 * e + 180) * d + 20 * (e + 3) * (5 * e - 18);
        m.vy = -60 * (e + 3) * ox;
        m.vz = (100 * e + 192) * ox - 240 * e + 864 - 144 * d;
      } else {
        m.w = 10 * (6 * ox - 9 + 10 * e);
        m.vx = 10 * (e + 3) * (10 * e - 9);
        m.vy = -(45 * e + 135) * ox;
        m.vz = (100 * e - 252) * ox - 920 * e + 828;
      }
      break;
    default: {
      const int sum = (7 - k) * b + k * a;
      m.w = 5 * ((7 - k) * (b - ox) + k * (a - d));
      if (s.scheme == 5) {
        m.vx = sum * (5 * (d - a) - (7 - k) * c);
        m.vy = sum * (5 * b - k * c - 5 * ox);
        m.vz = 0;
      } else {
        m.vx = 5 * e * (sum - k * d);
        m.vy = 5 * k * e * ox;
        m.vz = (5 * b - k * c) * ((7 - k) * ox - sum + k * d);
      }
      break;
    }
  }
  return m;
}

}  // namespace

HingedPlateSetup MakeHingedPlateSetup(int p1, int p3, int p4, int p5, int p6, int p7) {
  if (p1 < 1 || p1 > 6 || p3 < 1 || p3 > 2 || p4 < 1 || p4 > 255 || p5 < 1 || p5 > 255 ||
      p6 < 1 || p6 > 255 || p7 < 1 || p7 > 2) {
    throw RunError("Параметры механизма с цилиндрическим шарниром вне границ");
  }
  BinaryDigits du, dr, dw;
  ToBinaryDigits(static_cast<byte>(p4), du);
  ToBinaryDigits(static_cast<byte>(p5), dr);
  ToBinaryDigits(static_cast<byte>(p6), dw);
  // Bit i - 1 of P4, P5, P6 for i = 1..6.
  auto u = [&](int i) { return du[i]; };
  auto r = [&](int i) { return dr[i]; };
  auto w = [&](int i) { return dw[i]; };

  HingedPlateSetup s;
  s.scheme = p1;
  s.position = p7;
  s.k = p1 == 3 || p1 == 4 ? 3 : p3 + 2;
  s.c = u(2) + u(3) + 2;
  switch (p1) {
    case 1:
    case 2:
      s.a = u(4) + u(5) + w(4) + 2;
      s.b = u(6) + w(5) + 3;
      s.e = r(1) + r(2) + 6;
      s.ox = 2 * r(4) + r(3) + 3 * r(5);
      s.d = s.a + s.c + w(1) + w(2) + w(3) + w(6) - 1;
      break;
    case 3:
      // Both positions hold for a plate of side 5: the answers of position 1
      // do not change with c, so c is 5 there too.
      s.c = 5;
      if (p7 == 1) {
        s.a = 6, s.b = 8;
        s.d = u(1) + w(2) + w(3) + 7;
        s.e = u(2) + r(1) + r(2) + 5;
        s.ox = 0;
      } else {
        s.a = 8, s.b = 6, s.d = 8;
        s.e = u(2) + r(1) + r(2) + 6;
        s.ox = u(1) + w(2) + w(3) + 6;
      }
      break;
    case 4:
      s.c = 5;
      if (p7 == 1) {
        s.a = 6, s.b = 8;
        s.d = w(2) + w(3) + 9;
        s.e = u(1) + u(3) + r(1) + r(2) + 5;
        s.ox = w(4) + w(5) - 1;
      } else {
        // The answers hold for O at y = 6 under this box (8 would put A's
        // velocity off the rod).
        s.a = 8, s.b = 6, s.d = 6;
        s.e = u(3) + r(1) + r(2) + 6;
        s.ox = u(2) + w(2) + w(3) + 7;
      }
      break;
    default:
      s.a = u(1) + w(1) + w(6) + 2;
      s.b = u(2) + w(2) + r(6) + 2;
      s.c = u(3) + w(3) + 1;
      s.d = Rnd(s.a + 0.2 * (7 - s.k) * s.c) + 1 + u(4) + u(5);
      s.e = u(6) + r(1) + r(2) + 3;
      s.ox = p1 == 5 ? w(1) + r(4) + r(5) - 3 * r(3) + 1 : w(1) + w(2) + r(5) - 3 * r(3) + 1;
      break;
  }

  Motion m = SolvePlate(s);
  if (m.w == 0) {
    // A box at rest contradicts the given velocity: one change of the data
    // moves W by 5k (a, scheme 1), by 5(k - 7) (e, scheme 2) or by -5k (d).
    if (p1 == 1) {
      ++s.a;
    } else if (p1 == 2) {
      ++s.e;
    } else {
      ++s.d;
    }
    m = SolvePlate(s);
  }
  if (m.w == 0) throw RunError("Угловая скорость параллелепипеда равна нулю");
  int v[4] = {m.w, m.vx, m.vy, m.vz};
  NormalizeIntVector(std::span<int>(v));
  s.w = v[0];
  for (int i = 0; i < 3; ++i) s.v[i] = v[i + 1];
  return s;
}

void Kinematics35Head() {
  VariantBoxWidth = 165;
  TexWrite("\\input{sav3D.txt}");
  TexWriteAns("\\tabcolsep=2pt");
  OpenAnswerTable(5);
  TexWriteLnAns(R"(\No\ru &\mc{$v_{Ax}$}&\mc{$v_{Ay}$}&\mc{$v_{Az}$}\\\hline)");
  TexWriteLn(
      "Прямоугольная пластина прикреплена цилиндрическим шарниром к параллелепипеду, "
      "вращающемуся с заданной угловой скоростью вокруг оси $z$ или $y$,  и к стержню $OA$ "
      "со сферическими шарнирами по концам. Размеры и координаты опоры $O$ даны в "
      "сантиметрах.  Найти скорость шарнира $A$ в заданном положении механизма.\\\\ "
      "\\noindent");
}

void Kinematics35Variant() {
  const HingedPlateSetup s = MakeHingedPlateSetup(VariantParam1, VariantParam3, VariantParam4,
                                                  VariantParam5, VariantParam6, VariantParam7);
  const int scheme = s.scheme;
  const bool aboutZ = scheme % 2 == 1;
  // The boxes of sav3D.txt are drawn for the axes' origin.
  PointX[7] = 0, PointY[7] = 0;

  BeginPicture(90, 100, -50, -35);
  double ox = 75, oy = 0;
  if (scheme <= 2) {
    oy = s.ox != 0 ? -20 : 0;
  } else if (scheme <= 4 && s.position == 2) {
    ox = 19, oy = -31;
  } else if (scheme == 4) {
    oy = -10.0 * s.ox;
  } else if (scheme >= 5) {
    oy = -7.0 * s.ox;
  }
  PointX[2] = ox, PointY[2] = oy;
  PutLabel("$O$", ox + 4, oy + 2);

  auto topDimensions = [&](int depth) {
    SetLineWidth(1);
    DrawLine(5, 55, 55, 55);
    DrawLine(3, 53, 6, 56);
    DrawLine(53, 53, 56, 56);
    PutNonZeroNumberLn(25, 58, s.a);
    PutNonZeroNumberLn(-23, 39, depth);
    DrawLine(-7, 50, -27, 30);
    DrawLine(-9, 50, -6, 50);
    DrawLine(-29, 30, -26, 30);
  };
  if (scheme <= 2) {
    if (s.position == 1) {
      PointX[1] = 76.5, PointY[1] = 37.5;
      PutLabel("$A$", 80.5, 37.5);
      // Up right of the hinge's corner, off its ring and the box's edges.
      PutLabel("$B$", 57.5, 50.5);
    } else {
      PointX[1] = 56.5, PointY[1] = 17.5;
      // On the box's right face, under the plate's edge: below A the face's
      // edge ran through the letter, right of it the rod to O.
      PutLabel("$A$", 46, 14);
      PutLabel("$B$", 25, 31);
    }
    // At the back (position 1) A's place does not depend on the depth.
    topDimensions(s.position == 1 ? s.a : s.b);
    PutBoxAtPoint(7, "trehmA");
    // The face hangs down from the hinge along the box's right edge.
    if (s.position == 1) {
      MarkAlpha(55, 50, 76.5, 37.5, -std::numbers::pi / 2, false, 4, -12.8);
    } else {
      MarkAlpha(35, 30, 56.5, 17.5, -std::numbers::pi / 2, false, 4, -12.8);
    }
  } else if (scheme <= 4) {
    PutNonZeroNumberLn(52, -13, s.b);
    PutNonZeroNumberLn(-6, -33, s.a);
    if (s.position == 1) {
      PointX[1] = 56, PointY[1] = 62;
      PutLabel("$B$", 51, 45);
      PutLabel("$A$", 60, 62);
    } else {
      PointX[1] = -14, PointY[1] = 42;
      // In the front face's corner under B: left of B the letter sat on the
      // end of e's dimension line, under α.
      PutLabel("$B$", -18.5, 18.5);
      PutLabel("$A$", -17, 45);
    }
    PutBoxAtPoint(7, s.position == 1 ? "trehmB" : "trehmBb");
    // The vertical section through the hinge diagonal rises from B.
    if (s.position == 1) {
      // Left of the arc's upper end, well above B: right over B the two
      // letters read as one column of names.
      MarkAlpha(60, 45, 56, 62, std::numbers::pi / 2, true, -10, 11);
    } else {
      MarkAlpha(-20, 25, -14, 42, std::numbers::pi / 2, true, -7, 8);
    }
  } else {
    PointX[1] = 46, PointY[1] = 35;
    // Up right of A, under the top face's edge: up left that edge ran
    // through the letter, down right the rod to O.
    PutLabel("$A$", 48.5, 36);
    PutLabel("$B$", 28, 31);  // the data give AB: B is the hinge's top end
    topDimensions(s.b);
    PutBoxAtPoint(7, "trehmC");
    // The plate turns out of the front face, whose top edge goes on past B.
    MarkAlpha(35, 30, 46, 35, 0, true, 3, -6.5, true);
  }

  TexWrite("\\spe");
  DrawLine(-27, -27, -27, 23);
  DrawLine(-28, 22, -26, 24);
  PutNonZeroNumberLn(-32, -5, s.e);
  TexWrite("\\spe\\Blue{");
  DrawLine(0, 0, 100, 0);
  DrawLine(0, 0, 0, 60);
  DrawLine(0, 0, -30, -30);
  PutLabel("$x$", -35, -34);
  PutLabel("$y$", 101, -3);
  PutLabel("$z$", -7, 57);
  TexWrite("}");

  if (aboutZ) {
    TexWrite("{\\spehh");
    DrawDashedLine(10, 0, -9, 0, 50);
    TexWrite("}");
    SetLineWidth(1);
    PutHatchUD(-1, -2, -9, 4);
    // The bearing of the vertical axis stands clear of the box: below its
    // bottom for schemes 1 and 5, above the taller box of scheme 3.
    PutHatchBothSides(0, scheme == 3 ? 46 : 3, 12);
  } else {
    TexWrite("{\\spehh");
    DrawDashedLine(10, -12, 0, 52, 0);
    TexWrite("}\\spe");
    PutHatchLR(-1, -12, -2, 4);
    PutHatchUpDown(0, 0, 8);
    PutHatchUpDown(39, 0, 8);
  }
  DrawJoint(1);
  PutFixedHingeAtPoint(2);
  TexWrite("\\spehh\\Red{");
  DrawBarBetweenHinges(1, 2);
  TexWrite("}\\spe");
  EndPicture();

  TexTextNum3Ln(std::string("\\vskip1mm\\small$\\omega_{") + (aboutZ ? "z" : "y") + "}=",
                "~\\mbox{с}^{-1}$, $AB=", "$, $\\cos\\alpha=", "$,\\\\[2pt] ", s.w, s.c, s.k / 5.0);
  TexTextNum2Ln("$O(", ",", ",0)$.\\vskip5pt ", s.ox, s.d);
  TexWriteAns(Str(FirstVariantNo + VariantIndex - 1, 2));
  for (int x : s.v) TexWriteAns("&" + Str(x, 8));
}
