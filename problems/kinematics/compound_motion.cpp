// Compound-motion toolkit of the "Кинематика" tab (problems 10 and 11).
#include "problems/kinematics/compound_motion.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "figures/arcs.h"
#include "figures/blocks.h"
#include "figures/hatching.h"
#include "figures/primitives.h"
#include "figures/vectors.h"
#include "shell/error.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

const char* const LawFractionTextsA[8] = {"",          "{2\\pi}3",   "\\pi4",      "\\pi 3",
                                          "{3\\pi}{2}", "{4\\pi}{3}", "{3\\pi}{4}", "{5\\pi}{3}"};
const char* const LawFractionTextsB[8] = {"",     "\\pi6",      "\\pi4",      "\\pi3",
                                          "\\pi2", "{2\\pi}{3}", "{3\\pi}{4}", "{5\\pi}{6}"};
const char* const LawFractionTextsC[8] = {"", "16", "14", "13", "12", "23", "34", "56"};
const double LawFractionValuesA[8] = {0, 2.0 / 3, 0.25, 1.0 / 3, 1.5, 4.0 / 3, 0.75, 5.0 / 3};
const double LawFractionValuesB[8] = {0, 1.0 / 6, 0.25, 1.0 / 3, 0.5, 2.0 / 3, 0.75, 5.0 / 6};

void MakeRelativeLaw(int form, int a, int b) {
  int n = 0, d1 = 0, d2 = 0;
  switch (form) {
    case 1:
      RelLawText = "(t^2+" + std::to_string(a + 49) + ")";
      n = b * b + a + 49, d1 = 2 * b, d2 = 2;
      break;
    case 2:
      RelLawText = "(t^3+" + std::to_string(a + 1) + ")";
      n = b * b * b + a + 1, d1 = 3 * b * b, d2 = 6 * b;
      break;
    case 3:
      RelLawText = "(t^2+" + std::to_string(2 * a) + "t)";
      n = b * b + 2 * a * b, d1 = 2 * b + 2 * a, d2 = 2;
      break;
    case 4:
      RelLawText = "(t^2+" + std::to_string(a + 1) + ")t";
      n = b * (b * b + a + 1), d1 = 3 * b * b + a + 1, d2 = 6 * b;
      break;
    default:
      throw RunError("Форма закона движения вне границ");
  }
  LawValue = ChannelRadius = LawBase = n;
  RelSpeed = d1;
  RelAccelTau = d2;
}

namespace {

// ω_e and k are whole hundredths; the general number format would print 0.01
// as 0 and 1.01 as 1, so they are written exactly (trailing zeros dropped).
std::string Hundredths(double v) {
  std::string t = Str(v, 1, 2);
  while (t.back() == '0') t.pop_back();
  if (t.back() == '.') t.pop_back();
  return t;
}

}  // namespace

void WriteTransportLaw(unsigned constantOmegaFigures, int k) {
  if (constantOmegaFigures & (1u << k)) {
    TexWriteLn("$\\omega_e=" + Hundredths(std::abs(TransportOmega)) + "$~рад/с, \\\\ ");
  } else {
    // A unit coefficient is not written: "t^2", not "1t^2".
    const std::string coef = Hundredths(TransportPhiCoef);
    TexWriteLn("$\\varphi_e=" + (coef == "1" ? std::string() : coef) + "t^2$, \\\\");
  }
}

// The arcs about the hinge end above its legs and ground (Lmoms*): a
// longer one would set its arrowhead on the support.
void PutOmegaArcArrow(int sign, double x, double y) {
  PutFixedHinge(x, y);
  if (sign == 1) {
    PutMath("\\omega_e", x + 5, y - 18);
    PutBox("Lmomsp", x, y);
  } else {
    PutMath("\\omega_e", x - 12, y - 18);
    PutBox("Lmomsm", x, y);
  }
}

void PutPhiArcArrow(int sign, double x, double y) {
  PutFixedHinge(x, y);
  if (sign == 1) {
    PutMath("\\varphi_e", x + 5, y - 18);
    PutBox("Lmomsp", x, y);
  } else {
    PutMath("\\varphi_e", x - 12, y - 18);
    PutBox("Lmomsm", x, y);
  }
}

void DefineRingBoxes() {
  BeginSbox("Hcirc");
  DrawVector(1, -1, 0.2, 0, 20);
  PutLabel("$R$", 15, -10);
  DrawDoubleCircle(60, 58, 0, 0);
  DrawDashedLine(7, -33, 0, 33, 0);
  DrawDashedLine(7, 0, -31, 0, 33);
  EndSboxPic();
  BeginSbox("HcircD");
  SetLineWidth(4);
  DrawArc(0, 0, 0, M_PI, 2 * M_PI, 27);
  DrawArc(0, 0, 0, M_PI, 2 * M_PI, 28.5);
  SetLineWidth(1);
  DrawVector(1, -2, 0.2, 0, 11.5);
  PutLabel("$R$", 1, -22);
  DrawDashedLine(3, 0, -31, 0, 3);
  EndSboxPic();
}

void DefineHatchingBox() {
  BeginSbox("ching");
  PutHatchUD(-1, -6, -3, 5);
  PutHatchUD(1, -6, 3, 5);
  EndSboxPic();
}

namespace {

void PutPointM(double x, double y, double lx, double ly) {
  PutText("\\circle*{3}", x, y);
  PutLabel("$M$", lx, ly);
}

void Label(char c, double x, double y) { PutLabel(std::string("$") + c + "$", x, y); }

// The rhombus with the diagonal from (xA, y) to (xC, y) and 2π/3 at A and C.
void DrawRhombus(double xA, double xC, double y) {
  const double xB = (xA + xC) / 2, rise = (xC - xA) / 2 * std::sqrt(3.0);
  DrawLine(xA, y, xB, y + rise);
  LineTo(xC, y);
  LineTo(xB, y - rise);
  LineTo(xA, y);
  TexWriteLn("%");
}

void Anchor(int k, double x, double y) {
  FigureAnchorX[k] = x;
  FigureAnchorY[k] = y;
}

// A shaft drawn as the open path through four points.
void ShaftOutline(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                  double y4) {
  MoveTo(x1, y1);
  LineTo(x2, y2);
  LineTo(x3, y3);
  LineTo(x4, y4);
  TexWriteLn();
}

std::string BoxName(const char* stem, int k) { return stem + std::string(1, char(64 + k)); }

}  // namespace

void DefineAxisPerpBoxes(int k) {
  if (k < 1 || k > 12) throw RunError("Номер фигуры вне границ");
  const bool boxed = !(((AxisPerpPlates | AxisPerpRings) >> k) & 1u);
  if (boxed) BeginSbox(BoxName("plan", k));
  switch (k) {
    // The rings of the printed radius are drawn by each variant too.
    case 1:
      Anchor(1, 29, 9);
      break;
    case 2:
      Anchor(2, 5, 20);
      break;
    case 8:
      Anchor(8, 53, 20);
      break;
    case 3:
      Anchor(3, 29, 13);
      PutBox("Hcirc", 29, 42);
      // Right of the dashed diameter: left of it the rotation arrow about A
      // sweeps through the letter.
      Label('A', 30.5, 16);
      PutPointM(14.5, 66.114, 14.5, 53.94);
      break;
    case 4:
      Anchor(4, 48, 9);
      break;
    case 9:
      Anchor(9, 5, 9);
      break;
    // The plates and the triangle are drawn by each variant from its own
    // sides; their corners about the axis stay where the rotation arrow is.
    case 5:
      Anchor(5, 5, 20);
      break;
    case 10:
      Anchor(10, 47.5, 20);
      break;
    case 6:
      Anchor(6, 10.5, 20);
      break;
    case 11:
      Anchor(11, 52, 20);
      break;
    case 7:
      Anchor(7, 10, 20);
      break;
    case 12:
      Anchor(12, 58.8, 20);
      break;
  }
  if (boxed) EndSboxPic();
}

namespace {

// The ring channel "Hcirc" draws at radius 29.5, at radius r (a multiple of
// 0.5, so that its circles' diameters are whole) about (cx, cy).
void DrawRing(double cx, double cy, double r) {
  const double k = r / 29.5;
  DrawVector(1, -1, cx + 0.2, cy, 20 * k);
  PutLabel("$R$", cx + 15 * k, cy - 10 * k);
  DrawDoubleCircle(static_cast<byte>(2 * r + 1), static_cast<byte>(2 * r - 1), cx, cy);
  DrawDashedLine(7, cx - r - 3.5, cy, cx + r + 3.5, cy);
  DrawDashedLine(7, cx, cy - r - 1.5, cx, cy + r + 3.5);
}

// M on a ring about (cx, cy) of radius r, at the angle (degrees) and the
// depth under the channel's middle line that the fixed figures drew it.
void PutPointMOnRing(double cx, double cy, double r, double deg, double depth, double lx,
                     double ly) {
  const double a = deg * std::numbers::pi / 180, m = r - depth;
  const double x = cx + m * std::cos(a), y = cy + m * std::sin(a);
  PutPointM(x, y, x + lx, y + ly);
}

// The half ring "HcircD" draws at radius 27.75, at radius r about (cx, cy):
// its lower half, the channel's two arcs 1.5 apart.
void DrawHalfRing(double cx, double cy, double r) {
  SetLineWidth(4);
  DrawArc(0, cx, cy, std::numbers::pi, 2 * std::numbers::pi, r - 0.75);
  DrawArc(0, cx, cy, std::numbers::pi, 2 * std::numbers::pi, r + 0.75);
  SetLineWidth(1);
  const double q = r / 27.75;
  DrawVector(1, -2, cx + 0.2, cy, 11.5 * q);
  PutLabel("$R$", cx + 1, cy - 22 * q);
  DrawDashedLine(3, cx, cy - r - 3.25, cx, cy + 3);
}

// A radius drawn to the printed ratio, as a multiple of 0.5 not above `most`.
double RingRadius(double most) { return std::floor(2 * most) / 2; }

}  // namespace

bool DrawAxisPerpRing(int k, double radius, double length) {
  if (!((AxisPerpRings >> k) & 1u)) throw RunError("Фигура без кольца");
  const double ax = FigureAnchorX[k], ay = FigureAnchorY[k];
  if (k == 1) {
    // AB = 2 under the ring: the rod keeps 10 units, clear of the rotation
    // arrow about A, where the ratio would draw it shorter.
    const double r = RingRadius(std::min(29.5, 74.5 / (2 + length / radius)));
    const double scaled = r * length / radius, ab = std::max(10.0, scaled), cy = ay + ab + r;
    DrawRing(ax, cy, r);
    SetLineWidth(10);
    DrawLine(ax, ay + 1, ax, ay + ab);
    TexWriteLn();
    SetLineWidth(1);
    Label('A', ax + 3, ay - 2);
    Label('B', ax + 2, ay + ab + 6.5);
    PutPointMOnRing(ax, cy, r, -125.73, 1.24, 2, 2.94);
    // A readable AB over the ratio's sliver: the page says it is not to scale.
    return ab <= 1.25 * scaled;
  } else if (k == 4 || k == 9) {
    // AB = R + 5 from A up to the ring's side at its centre's height.
    const double r = RingRadius(std::min(29.5, 75 * radius / (2 * radius + 5)));
    const double ab = r * length / radius, side = k == 4 ? -1 : 1;
    const double cx = ax + side * r, cy = ay + ab;
    if (k == 4) {
      PutText("\\vector(0,1){2}", ax - 0.5, cy - 9.5);
      DrawThickLatexLine(0, 1, ax - 0.3, ay + 1, ab - 8);
      DrawThickLatexLine(0, 1, ax + 0.4, ay + 1, ab - 2);
    } else {
      DrawVector(0, 1, ax + 0.6, cy - 9.5, 2);
      DrawThickLatexLine(0, 1, ax + 0.7, ay + 1, ab - 8);
      DrawThickLatexLine(0, 1, ax, ay + 1, ab - 2);
    }
    DrawRing(cx, cy, r);
    Label('A', ax + 3, ay - 2);
    Label('B', k == 4 ? ax + 2 : ax - 8, cy - 7);
    // Figure 9's ring reaches under the law's line right of the picture:
    // its M stands inside the ring, not beside the law's σ(t).
    if (k == 4) {
      PutPointMOnRing(cx, cy, r, 58.98, 1.36, 3, 3.83);
    } else {
      PutPointMOnRing(cx, cy, r, 58.98, 1.36, -8, -7.11);
    }
  } else {
    // The block with the half ring cut into its top: AD = R + 2 down its
    // left side (figure 2) or right side (figure 8); AB keeps 58 units.
    const double r = RingRadius(std::min(27.75, 44 * radius / length));
    const double h = r * length / radius, d = k == 2 ? 0 : -10, cx = d + 34, cy = ay + h;
    DrawHalfRing(cx, cy, r);
    DrawBlock(5, d + 5, ay, 0, 58, h);
    Label('A', d + 5, cy + 3);
    Label('B', d + 61, cy + 3);
    Label('D', d + 6.2, ay + 2);
    // Figure 8 turns about C: its letter stands clear of the hinge's ring.
    Label('C', k == 2 ? d + 64 : d + 65.5, ay);
    PutPointMOnRing(cx, cy, r, -122.3, 0.61, 0, 2.94);
  }
  return true;
}

void DrawAxisPerpPlate(int k, double ab, double bc) {
  if (!((AxisPerpPlates >> k) & 1u)) throw RunError("Фигура с постоянным рисунком");
  const double y = 20;
  if (k == 7 || k == 12) {
    // The right angle at A, legs AB up and AC across, the channel BC drawn
    // twice, 2 units apart: AC keeps its 58.8 units, AB follows the data.
    const double w = 58.8, h = w * ab / bc;
    const double xa = k == 7 ? 10 : 58.8, dir = k == 7 ? 1 : -1, xc = xa + dir * w;
    SetLineWidth(4);  // the weight of picture lines
    DrawLine(xa, y, xc, y);
    DrawLine(xa, y, xa, y + h);
    DrawLine(xa, y + h, xc, y);
    if (k == 7) {
      DrawLine(xa, y + h - 2, xa + w * (h - 2) / h, y);  // 2 under BC
    } else {
      DrawLine(xc + 2, y, xa, y + h * (w - 2) / w);  // 2 right of BC
    }
    TexWriteLn();
    // M a third of the way down the channel, on the inner line (figure 7) or
    // on BC (figure 12), as before.
    const double t = 21 / 58.8;
    if (k == 7) {
      Label('A', xa + 2, y + 1);
      Label('B', xa - 11, y + h - 1);
      Label('C', xc, y + 2);
      const double mx = xa + t * w, my = y + h - 2 - t * h - 0.1;
      PutPointM(mx, my, mx + 2, my + 2);
    } else {
      Label('A', xa + 1, y + 3);
      Label('B', xa + 1, y + h + 2);
      Label('C', xc - 5, y + 4);
      const double mx = xc + t * w, my = y + t * h;
      PutPointM(mx, my, mx - 7, my + 2);
    }
    return;
  }
  // A rectangle with AB up its left side and BC across its top, at most
  // 52.5 wide and 42 high, its corner on the axis kept in place.
  const double scale = std::min(52.5 / bc, 42 / ab), w = bc * scale, h = ab * scale;
  const double left = k == 5 ? 5 : k == 10 ? 47.5 - w : k == 6 ? 10.5 : 52 - w, right = left + w;
  DrawBlock(5, left, y, 0, w, h);
  if (k == 5 || k == 10) {
    // The channel along BC, 2 units under the top.
    DrawLatexLine(1, 0, left, y + h - 2, w);
    Label('A', left + 2, y);
    Label('B', left - 7, y + h + 1);
    Label('C', right, y + h + 1);
    // Figure 10 turns about D: its letter stands clear of the hinge's ring.
    Label('D', k == 5 ? right + 1 : right + 2.5, y);
    PutPointM(left + 0.4 * w, y + h - 0.7, left + 0.4 * w + 3, y + h + 2);
  } else {
    // The channel along DC (figure 6) or AB (figure 11), 2 units inside.
    const double x = k == 6 ? right - 2 : left + 2;
    DrawLatexLine(0, 1, x, y, h);
    // Figure 6 turns about A: its letter stands inside the corner, clear of
    // the rotation arrow that sweeps the left of the hinge.
    Label('A', k == 6 ? left + 2 : left - 8, y);
    Label('B', k == 6 ? left - 10.5 : left + 0.5, y + h + 2);
    Label('C', right, y + h + 2);
    Label('D', k == 6 ? right + 1 : right + 2.5, y);  // clear of figure 11's hinge
    PutPointM(x, y + h / 2, x + 4, y + h / 2 + 2);
  }
}

void DefineAxisInPlaneBoxes(int k) {
  if (k < 1 || k > 12) throw RunError("Номер фигуры вне границ");
  auto supports = [k](double b) {
    PutBox("ching", 0, FigureAnchorY[k]);
    PutBox("ching", b, FigureAnchorY[k]);
  };
  const bool boxed = !((AxisInPlaneScaled >> k) & 1u);
  if (boxed) BeginSbox(BoxName("Plan", k));
  switch (k) {
    // The rings, the plate, the trapezoids and the square of a printed size
    // are drawn by each variant; the axis stays where the box had it.
    case 1:
      Anchor(1, 14, 9);
      break;
    case 3:
      Anchor(3, 57, 49);
      break;
    case 5:
      Anchor(5, 41, 19);
      break;
    case 6:
      Anchor(6, 57, 9);
      break;
    case 9:
    case 10:
      Anchor(k, 25, 9);
      break;
    case 11:
      Anchor(11, 3, 38);
      break;
    case 2:
      Anchor(2, 9, 9);
      PutBox("Hcirc", 39, 39);
      Label('A', 41, 0);
      PutPointM(24.5, 16.06, 24.5, 19);
      DrawThickLatexLine(1, 0, 32, 10.5, 14);
      DrawBlock(5, -6, 8, 0, 80, 2);
      supports(75);
      break;
    case 4:
      Anchor(4, 19, 33);
      PutBox("Hcirc", 34, 33);
      Label('A', 9, 35);
      Label('B', 51, 35);
      PutPointM(19.5, 57.114, 7.5, 57.94);
      DrawBlock(5, -6, 32, 0, 11.7, 2);
      DrawBlock(5, 63.3, 32, 0, 11, 2);
      supports(75);
      break;
    case 7:
      Anchor(7, 12, 43);
      DrawLatexLine(-5, 3, 53.5, 43, 48);
      DrawLatexLine(0, -1, LastX, LastY, 57.6);
      DrawLatexLine(-5, 3, 50.5, 43, 44);
      DrawLatexLine(0, -1, LastX, LastY, 53);
      DrawLatexLine(-5, -3, 53.5, 43, 48);
      DrawLatexLine(-5, -3, 50.5, 43, 44);
      PutPointM(22.5, 61.614, 26.5, 59.94);
      ShaftOutline(5, 44, -6, 44, -6, 42, 5, 42);
      ShaftOutline(53, 44, 75, 44, 75, 42, 53, 42);
      DrawLatexLine(1, 0, 7, 42.5, 44);
      Label('A', -2, 70);
      Label('B', 54, 46);
      Label('C', -2, 8);
      supports(75);
      break;
    case 8:
      // The bar at the printed alpha = pi/4, crossing the axis at B (40, 33)
      // as before; its two edges 2 apart vertically.
      Anchor(8, 10, 33);
      DrawLatexLine(1, -1, 20, 54, 40);
      DrawLatexLine(0, -1, LastX, LastY, 2);
      DrawLatexLine(0, -1, 20, 54, 2);
      DrawLatexLine(1, -1, 20, 52, 40);
      // The angle between the axis and the bar, an arc about their crossing
      // (a bracket set as text would stand on both lines), its letter inside.
      DrawArc(0, 40, 33, -std::numbers::pi / 4, 0, 20);
      // Clear of the arc, the bar and the shaft.
      PutMath("\\alpha", 49.5, 26);
      PutPointM(30, 43, 32, 44);
      Label('A', 21, 54);
      Label('B', 42, 36);
      ShaftOutline(38, 34, -6, 34, -6, 32, 40, 32);
      ShaftOutline(40, 34, 71, 34, 71, 32, 42, 32);
      supports(71);
      break;
    case 12:
      Anchor(12, 4, 33);
      Label('A', 12, 43);
      Label('B', 40, 62);
      Label('C', 55, 36);
      Label('D', 40, -6);
      // The printed angle at A is 2π/3: each side leans 60° from the axis,
      // drawn as paths (a picture line has no such slope). Width 0.4pt as
      // the other channels' lines; the variant's 0.2pt again after them.
      SetLineWidth(4);
      DrawRhombus(15, 55.5, 33);
      DrawRhombus(17, 53.5, 33);
      // The angle at A, an arc across the axis (a bracket set as text would
      // stand on both sides), and its letter inside the rhombus.
      DrawArc(0, 15, 33, -M_PI / 3, M_PI / 3, 7);
      SetLineWidth(2);
      PutMath("\\alpha", 24.5, 30);
      PutPointM(26.5, 51.2, 31.5, 43.94);
      PutBox("ching", 0, 33);
      PutBox("ching", 75, 33);
      ShaftOutline(15, 34, -6, 34, -6, 32, 15, 32);
      ShaftOutline(55.5, 34, 75, 34, 75, 32, 55.5, 32);
      break;
  }
  if (boxed) EndSboxPic();
}

namespace {

void PutAxisSupports(double y, double b) {
  PutBox("ching", 0, y);
  PutBox("ching", b, y);
}

// The ring of figures 3 and 6 about the axis y = ay: the chord AB on the
// axis, the ring below it (figure 3) or above it (6).
void DrawRingOnChord(int k, const AxisInPlaneSizes& s) {
  const double r = 28, cx = 29, ay = FigureAnchorY[k], side = k == 3 ? -1 : 1;
  const double half = std::min(r, r * s.AB / s.R / 2), cy = ay + side * std::sqrt(r * r - half * half);
  const double xa = cx - half, xb = cx + half, up = ay + 1, down = ay - 1;
  DrawRing(cx, cy, r);
  // The shaft runs up to the ring where it crosses the axis, and on as the
  // axis line from A to B.
  if (k == 3) {
    ShaftOutline(xa + 1, up, -6, up, -6, down, xa, down);
    ShaftOutline(xb - 1, up, 75, up, 75, down, xb, down);
  } else {
    ShaftOutline(xa, up, -6, up, -6, down, xa + 1, down);
    ShaftOutline(xb, up, 75, up, 75, down, xb - 1, down);
  }
  DrawLine(xa, ay, xb, ay);
  TexWriteLn();
  // The letters beside the shaft, outside the ring.
  const double ly = k == 3 ? ay + 2 : ay - 7.5;
  Label('A', xa - 7, ly);
  Label('B', xb + 1, ly);
  if (k == 3) {
    PutPointMOnRing(cx, cy, r, -122.3, 0.61, 0, 2.94);
  } else {
    PutPointMOnRing(cx, cy, r, 122.3, 0.61, -10, 1.06);
  }
  PutAxisSupports(ay, 75);
}

// The trapezoid of figures 9 and 10: D on the axis, AD and BC across it,
// DC along it, the channel AB drawn twice, 2 apart.
void DrawTrapezoid(int k, const AxisInPlaneSizes& s) {
  const double ay = FigureAnchorY[k], xd = 15;
  const double scale = std::min(46 / s.DC, 50 / std::max(s.AD, s.BC));
  const double ad = s.AD * scale, bc = s.BC * scale, xc = xd + s.DC * scale;
  DrawBlock(5, -6, ay - 1, 0, 80, 2);
  PutAxisSupports(ay, 75);
  SetLineWidth(4);  // the weight of the channels' lines
  DrawLine(xd, ay, xd, ay + ad);
  LineTo(xc, ay + bc);
  LineTo(xc, ay);
  DrawLine(xd, ay + ad - 2, xc, ay + bc - 2);
  TexWriteLn("%");
  SetLineWidth(2);
  Label('D', xd - 6, ay - 10);
  Label('C', xc, ay - 10);
  // A and B beside their corners, off the lines that meet there; M a third
  // of the way along AB, its letter above the channel where it falls away.
  Label('A', xd - 7, k == 9 ? ay + ad + 0.5 : ay + ad + 1);
  Label('B', xc + 1, ay + bc + 1);
  const double mx = xd + (xc - xd) / 3, my = ay + ad + (bc - ad) / 3;
  PutPointM(mx, my, k == 9 ? mx - 9 : mx + 2.5, my + 2);
}

}  // namespace

void DrawAxisInPlaneFigure(int k, const AxisInPlaneSizes& s) {
  if (!((AxisInPlaneScaled >> k) & 1u)) throw RunError("Фигура с постоянным рисунком");
  const double ay = FigureAnchorY[k];
  switch (k) {
    case 1: {
      // The ring on the strut AB up from the axis, as tall as the box drew
      // it at most.
      const double ax = 29, r = RingRadius(std::min(29.5, 70.5 / (2 + s.AB / s.R)));
      const double ab = r * s.AB / s.R, cy = ay + ab + r;
      DrawRing(ax, cy, r);
      DrawThickLatexLine(0, 1, ax - 0.3, ay + 1, ab - 1);
      DrawThickLatexLine(0, 1, ax + 0.3, ay + 1, ab - 1);
      Label('A', ax + 2, ay - 9);
      Label('B', ax + 1.5, ay + ab - 7);
      PutPointMOnRing(ax, cy, r, -122.3, 0.61, 0, 2.94);
      DrawBlock(5, -6, ay - 1, 0, 70, 2);
      PutAxisSupports(ay, 65);
      break;
    }
    case 3:
    case 6:
      DrawRingOnChord(k, s);
      break;
    case 5: {
      // The plate of side AD from A down to the axis, the half ring of
      // radius R cut into its top; AB keeps 58 units.
      const double r = RingRadius(std::min(27.75, 44 * s.R / s.AD)), h = r * s.AD / s.R;
      const double cx = 34, cy = ay + h;
      DrawHalfRing(cx, cy, r);
      SetLineWidth(2);
      DrawBlock(5, 5, ay + 1, 0, 58, h - 1);
      Label('A', 5, cy + 4);
      Label('B', 61, cy + 4);
      Label('D', 4, ay - 10);
      Label('C', 58, ay - 10);
      PutPointMOnRing(cx, cy, r, -122.3, 0.61, 0, 2.94);
      DrawBlock(5, -6, ay - 1, 0, 80, 2);
      PutAxisSupports(ay, 75);
      break;
    }
    case 9:
    case 10:
      DrawTrapezoid(k, s);
      break;
    case 11: {
      // The square channel (its middle line 46 on a side, the top at 51)
      // and the axis h below AB; h's dimension two arrows from its middle.
      const double top = 51, axis = top - 46 * s.h / s.AB, mid = (top + axis) / 2;
      FigureAnchorY[11] = axis;
      DrawBlock(5, 15, 4, 0, 48, 48);
      DrawBlock(5, 17, 6, 0, 44, 44);
      DrawVector(0, 1, 50, mid, top - mid);
      DrawVector(0, -1, 50, mid, mid - axis);
      DrawLatexLine(1, 0, 17, axis, 44);
      PutLabel("h", 52, mid - 3);  // clear of the channel and the axis
      Label('A', 8, 54);
      Label('B', 65, 54);
      Label('D', 6, 2);
      Label('C', 65, 2);
      PutPointM(32.5, 51.114, 36.5, 54.94);
      ShaftOutline(15, axis + 1, -6, axis + 1, -6, axis - 1, 15, axis - 1);
      ShaftOutline(63.5, axis + 1, 75, axis + 1, 75, axis - 1, 63.5, axis - 1);
      PutAxisSupports(axis, 75);
      break;
    }
  }
}
