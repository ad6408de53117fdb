// The slotted-link mechanism and its Lagrange equation ("Динамика" tab,
// problem 31): a crank drives a slotted link, which turns block 4 and,
// by scheme, a rod, a load or a cylinder.
#include "problems/dynamics/slotted_link.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <numbers>
#include <span>
#include <string>
#include <vector>

#include "figures/arcs.h"
#include "figures/beamdiagrams.h"
#include "figures/blocks.h"
#include "figures/geometry.h"
#include "figures/hatching.h"
#include "figures/picture_ink.h"
#include "figures/primitives.h"
#include "figures/vectors.h"
#include "problems/dynamics/figure_labels.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

namespace {

constexpr double kG = 9.81;
constexpr double kDeg = 0.01745329252;
constexpr double kPi = std::numbers::pi;

// Schemes whose link is vertical: the energy is written with cos²φ.
bool IsCosineScheme(int s) { return s == 20 || s == 21 || s >= 30; }

void SetSchemePoints(SlottedLinkScheme& s, int p2) {
  const int n = s.scheme;
  const bool first = p2 == 1;
  auto pick = [first](double one, double two) { return first ? one : two; };
  if (n <= 19) s.x2 = s.x3 = s.x4 = -20;
  if (n >= 22 && n <= 29) s.x3 = s.x4 = -20;
  if (IsCosineScheme(n)) {
    s.y3 = -52;
    s.y4 = -20;
  }
  switch (n) {
    case 1: case 18: s.y2 = pick(-12, 12); s.y3 = 20; s.y4 = -20; break;
    case 2: s.y2 = pick(-12, 20); s.y3 = 12; s.y4 = -20; break;
    case 3: s.y2 = pick(12, 20); s.y3 = -12; s.y4 = -20; break;
    case 4: s.y2 = pick(-12, 12); s.y3 = 0; s.y4 = -20; s.a = 20; break;
    case 5: s.y2 = pick(-20, 12); s.y3 = 20; s.y4 = -12; break;
    case 6: s.y2 = pick(12, 20); s.y3 = -20; s.y4 = -12; break;
    case 7: case 19: s.y2 = pick(-20, 20); s.y3 = 12; s.y4 = -12; break;
    case 8: s.y2 = pick(-20, 20); s.y3 = 0; s.y4 = -12; s.a = 20; break;
    case 9: s.y2 = pick(-12, 12); s.y3 = 0; s.y4 = -s.y2; s.a = 20; break;
    case 10: s.y2 = -20; s.y3 = pick(12, -12); s.y4 = 20; break;
    case 11: s.y2 = 12; s.y3 = pick(-12, -20); s.y4 = 20; break;
    case 12: s.y2 = -12; s.y3 = pick(12, -20); s.y4 = 20; break;
    case 13: s.y2 = 20; s.y3 = pick(-12, -20); s.y4 = 12; break;
    case 14: s.y2 = -12; s.y3 = pick(20, -20); s.y4 = 12; break;
    case 15: s.y2 = -20; s.y3 = pick(-12, 20); s.y4 = 12; break;
    case 16: s.y2 = pick(-12, 12); s.y3 = 0; s.y4 = 20; s.a = 20; break;
    case 17: s.y2 = pick(-20, 20); s.y3 = 0; s.y4 = 12; s.a = 20; break;
    case 20: s.x2 = 0; s.x3 = pick(-12, -20); s.x4 = pick(20, 12); break;
    case 21: s.x2 = 0; s.x3 = pick(12, 20); s.x4 = pick(-20, -12); break;
    case 22: case 23: case 24: case 25: {
      const double s1 = n == 22 || n == 24 ? 1 : -1;
      const double s2 = n == 22 || n == 23 ? 1 : -1;
      s.x2 = pick(-20, -12) * s1;
      s.y3 = pick(12, 20) * s2;
      break;
    }
    case 26: case 27: s.x2 = n == 26 ? -4 : 4; s.y3 = pick(12, 20); break;
    case 28: s.x2 = pick(-10, -2); s.y3 = pick(12, 20); break;
    case 29: s.x2 = pick(30, 22); s.y3 = pick(12, 20); break;
    case 30: case 31: s.x2 = pick(20, 12); s.x3 = pick(-12, -20); break;
    default: s.x2 = pick(30, 22); s.x3 = pick(-12, -20); break;  // 32, 33
  }
  // Signed lengths from the point about which block 4 turns.
  if (n <= 17) {
    s.d = s.y3 - s.y4, s.lb = -s.y4, s.f = s.y2 - s.y4;
  } else if (n <= 19) {
    s.d = s.y3, s.f = s.y2;
  } else if (n <= 21) {
    s.d = s.x3 - s.x4, s.lb = -s.x4, s.f = s.x2 - s.x4;
  } else if (n <= 25) {
    s.d = s.y3, s.f = s.x2;
  } else if (n <= 29) {
    s.d = s.y3, s.f = -s.x2;
  } else if (n <= 31) {
    s.d = s.x3, s.f = -s.x2;
  } else {
    s.d = s.x3, s.f = -s.x2 + 10;
  }
}

// The bodies the variants place by name: load 5 and the big cylinder 5,
// block 4, the surfaces and rod 5. The crank, wheel 3 and the small
// cylinder 5 are drawn by each variant at its printed radii.
void DefineSlottedLinkBoxes() {
  BeginSbox("ciliN");
  DrawLine(-16, -40, -16, 0);
  DrawLine(16, -40, 16, 0);
  DrawCircle(0, -40, 32);
  DrawDisk(0, -40, 1);
  PutBlueLabel("$5$", -7, -38);
  EndSboxPic();
  BeginSbox("GRUZIK");
  DrawLine(0, -1.5, 0, -23);
  DrawBlock(5, 0, -28, 0, 10, 10);
  PutBlueLabel("$5$", -2, -31);
  EndSboxPic();
  // Block 4's number, its moment and the moment's letter are put with the
  // figure: the number and letter where they are free, the moment clear of
  // the block's axle support where it has one.
  BeginSbox("blkklsimpl");
  DrawDisk(0, 0, 1);
  TexWrite(R"(\Blue{)");
  DrawCircle(0, 0, 24);
  TexWrite("}");
  EndSboxPic();
  BeginSbox("blkkls");
  PutBox("blkklsimpl", 0, 0);
  TexWrite(R"(\Blue{)");
  DrawCircle(0, 0, 40);
  TexWrite("}");
  EndSboxPic();
  SetLineWidth(1);
  BeginSbox("osnnR");
  PutHatchLR(1, 0.5, 5, 30);
  EndSboxPic();
  BeginSbox("osnnL");
  PutHatchLR(-1, -0.5, 5, 30);
  EndSboxPic();
  BeginSbox("osnnv");
  PutHatchUD(1, 0, 0.5, 40);
  EndSboxPic();
  BeginSbox("osnn");
  PutHatchUD(-1, 0, -0.5, 40);
  EndSboxPic();
  BeginSbox("prsn");
  PutLabel("5", -15, 4);
  DrawLine(-15, 3, -15, 1);
  DrawRedThickVector(1, 0, -29, 0, 11);
  // Under the arrow: above it the force's letter ran into the rod's number.
  PutLabel("$F_n$", -28, -8);
  SetLineWidth(5);
  DrawSlopeLine(-17, 0, 1, 0, 67);
  DrawSlopeLine(-17, -2, 0, 1, 4);
  SetLineWidth(1);
  PutHatchUpDown(-10, 0, 8);
  PutHatchUpDown(42, 0, 7);
  EndSboxPic();
}

}  // namespace

SlottedLinkScheme SlottedLinkData(int p1, int p2, int p3, int p4, int p5) {
  SlottedLinkScheme s;
  s.scheme = p1;
  SetSchemePoints(s, p2);
  s.phi0 = 0.1 * p5 + 1;
  s.omega0 = 0.1 * p4;
  s.m0 = p5 + p3 + 5;
  s.k = p4 + 10;
  s.mu = p2 - p5 + 14;
  s.i1 = p3 * p5 + 3;
  s.m2 = p5 + 13;
  s.m3 = p5 + 31;
  s.m4 = p5 + 23;
  if (p1 >= 22) s.m5 = (p5 + p2 + p3 - 2) * (p1 == 26 || p1 == 27 ? 10 : 1);
  s.r1big = p4 + 33;
  s.r1 = p4 + 22;
  s.r3 = p4 + 23;
  s.i4 = p1 == 9 ? s.r4 / std::sqrt(2.0) : p5 + 12;
  if (p1 == 26 || p1 == 27) s.r5 = 16;
  if (p1 == 28 || p1 == 29 || p1 >= 32) s.r5 = p3 + 9;
  s.gear = p3 == 2 ? s.r1big / s.r3 : (p3 == 4 ? 1 : -s.r1big / s.r3);
  if (p1 != 20 && p1 != 21) {
    // Schemes 18 and 19 measure the rod's line from the contact point all
    // the same; the prepared lengths keep |F| - 7 away from zero.
    const double f = p1 == 18 || p1 == 19 ? std::abs(s.y2 - s.y4) : std::abs(s.f);
    const double q = 40 / (f - 7);
    s.nu = 5.0 * static_cast<double>(Round(q * q + 6 - p5));
    if (s.nu > 1000) s.nu = 100.0 * static_cast<double>(Round(s.nu / 100));
  }
  return s;
}

SlottedLinkAnswer SolveSlottedLink(const SlottedLinkScheme& s) {
  const int n = s.scheme;
  SlottedLinkAnswer r;
  r.cosine = IsCosineScheme(n);
  const double w0 = s.omega0;
  const double h = w0 * (r.cosine ? std::cos(s.phi0) : std::sin(s.phi0));
  // qr: block 4's angular speed; kv: body 5's speed (m/s); lr: its angular
  // speed term.
  double qr = 0, kv = 0, lr = 0;
  if (n <= 19) {
    qr = -s.r1 * h / s.d;
    kv = 0.01 * qr * s.f;
    r.QF = -s.nu * kv * kv / w0;
  } else if (n <= 21) {
    qr = s.r1 * h / s.d;
    const double centre = 0.01 * qr * s.f;
    r.QT = -kG * (0.01 * s.r1 * s.m2 * h + s.m4 * centre) / w0;
  } else if (n <= 25) {
    qr = -s.r1 * h / s.d;
    kv = -0.01 * qr * s.f;
    r.QT = -kG * s.m5 * kv / w0;
  } else if (n <= 29) {
    qr = -s.r1 * h / s.d;
    lr = qr;
    kv = 0.01 * s.f * (20 * qr / (std::abs(s.f) + s.r5));
    if (n >= 28) {
      kv = 0.005 * (s.x2 - 10) * (-qr);
      lr = kv / (0.01 * s.r5);
    }
    r.QT = -kG * s.m5 * kv / w0;
  } else if (n <= 31) {
    qr = s.r1 * h / s.d;
    kv = -0.01 * qr * s.f;
    r.QT = -kG * (0.01 * s.r1 * s.m2 * h + s.m5 * kv) / w0;
  } else {
    qr = s.r1 * h / s.d;
    kv = -0.005 * qr * s.f;
    lr = kv / (0.01 * s.r5);
    r.QT = -kG * (0.01 * s.r1 * s.m2 * h + s.m5 * kv) / w0;
  }
  r.QD = (s.m0 - s.gear * s.k * w0) * s.gear;
  r.QM = -s.mu * qr * qr / w0;
  r.Q = r.QD + r.QM + r.QT + r.QF;
  r.A = s.i1 + s.m3 * std::pow(0.01 * s.r1big, 2) / 2;
  r.B2 = s.m2 * std::pow(0.01 * s.r1, 2);
  r.B4 = s.m4 * std::pow(s.r1 / s.d, 2) * (std::pow(0.01 * s.lb, 2) + std::pow(0.01 * s.i4, 2));
  r.B5 = s.m5 * (std::pow(kv / h, 2) + std::pow(0.01 * s.r5 * lr / h, 2) / 2);
  r.B = r.B2 + r.B4 + r.B5;
  const double turn = w0 * w0 * (r.B / 2) * std::sin(2 * s.phi0);
  if (r.cosine) {
    r.eps = (r.Q + turn) / (r.A + r.B * std::pow(std::cos(s.phi0), 2));
  } else {
    r.eps = (r.Q - turn) / (r.A + r.B * std::pow(std::sin(s.phi0), 2));
  }
  return r;
}

void WriteViscousCoefficient(double nu) {
  if (nu > 1000) {
    TexTextNumLn(R"($\nu=)", "$~кНс/м,", nu / 1000);
  } else {
    TexTextNumLn(R"($\nu=)", "$~Нс/м,", nu);
  }
}

void Dynamics31Head() {
  VariantBoxWidth = 360;
  DefineMomentBracket();
  BlockCentered = 1;
  DefineSlottedLinkBoxes();
  TexWriteLn(
      " Кулисный механизм расположен в вертикальной плоскости и состоит из однородных "
      R"(цилиндров, блоков (радиус инерции $i_k$), штока и груза\footnote{В некоторых вариантах )"
      "содержатся не все элементы.}. ");
  TexWriteLn(
      " Используя уравнение Лагранжа  2-го рода, получить уравнение движения механизма. Найти "
      R"(значение углового ускорения $\ddot\varphi_1$ при $t=0$. )");
  TexWriteLn(R"( Кинетическую энергию представить в форме  $T=(\dot\varphi^2/2)(A+B\sin^2\varphi)$ )");
  TexWriteLn(R"(или $T=(\dot\varphi^2/2)(A+B\cos^2\varphi)$ (варианты помечены *). )");
  TexWriteLn(
      R"(В ответах $A$, $B$, $B_k$ --- в кг$\cdot$м$^2$, $Q$, $Q_F$, $Q_M$, $Q_D$, $Q_T$ --- в )"
      R"(Н$\cdot$м, $\varepsilon$ --- в рад/с$^2$.\par)");
  CiteTextbookA(307);
  TexWriteAns(R"(\tabcolsep=1pt)");
  OpenAnswerTable(13);
  TexWriteLnAns(
      R"(& $A$ & $B$ & $Q$ & $\varepsilon$ & $B_2$ & $B_4$ & $B_5$ & $Q_F$ &  $Q_M$ &  $Q_D$ & $Q_T$ \\\hline)");
}

namespace {

void WriteAnswerRow(const SlottedLinkAnswer& r) {
  TexWriteAns(Str(FirstVariantNo + VariantIndex - 1, 2));
  if (r.cosine) TexWriteAns("*");
  TexWriteAns("&" + Str(r.A, 7, 3) + "&" + Str(r.B, 8, 3) + "&" + Str(r.Q, 8, 3) + "&" +
              Str(r.eps, 8, 3) + "&" + Str(r.B2, 6, 2) + "&" + Str(r.B4, 6, 2) + "&" +
              Str(r.B5, 6, 2) + "&" + Str(r.QF, 8, 2) + "&" + Str(r.QM, 8, 2) + "&" +
              Str(r.QD, 8, 2) + "&" + Str(r.QT, 8, 2));
  TexWriteLnAns();
}

// The \put offsets from block 4's centre that set `content` with its box
// centred on the circle of radius r at each of the given eighths of a turn.
std::vector<double> RoundPlaces(const std::string& content, double r,
                                std::initializer_list<int> eighths) {
  const PlaceBox b = ShapeOfPutText(content).Bounds();
  std::vector<double> places;
  for (int k : eighths) {
    places.push_back(r * std::cos(k * kPi / 4) - (b.x0 + b.x1) / 2);
    places.push_back(r * std::sin(k * kPi / 4) - (b.y0 + b.y1) / 2);
  }
  return places;
}

double SignHalf(double v) { return v > 0 ? 0.5 : (v < 0 ? -0.5 : 0); }

// The crank's geometry at its printed sizes (1 unit = 1 cm, the scale at
// which block 4 is drawn): pin A at r_1 from O at 135°, the slot at the pin;
// a horizontal link's slot stands at kSlotX right of point 3, O past it.
constexpr double kSlotX = 80;
double PinOffset(const SlottedLinkScheme& s) { return s.r1 / std::sqrt(2.0); }

// Wheel 3's centre from O: in contact with disk 1, or a gap apart for a
// belt. Right of O as a rule; turned down where it would run past the
// picture's right edge `room` units right of O.
void WheelFromCrank(const SlottedLinkScheme& s, int p3, double room, double& dx, double& dy) {
  const double reach = s.r1big + s.r3 + (p3 == 2 || p3 == 3 ? 10 : 0);
  const double along = std::clamp((room - s.r3) / reach, 0.0, 1.0);
  dx = reach * along;
  dy = -reach * std::sqrt(1 - along * along);
}

// Disk 1 about O with its hinge, the pin A, the slot and the angle φ_1.
// The disk's number stands clear under the hinge's hatching (at 16 under O
// its top was 0.35 under the hatching's ends).
void DrawCrank(const SlottedLinkScheme& s, bool vertical, double ox, double oy, double top) {
  const double c = PinOffset(s);
  if (vertical) {
    // The slot across the vertical link, at the pin's height; the link runs
    // up to block 4 between guides clear of the disk.
    DrawBlock(5, ox, oy + c, 0, 2 * c + 8, 4);
    PutHatchBothSides(ox, oy + s.r1big + 1, 6);
    TexWrite(R"(\OliveGreen{)");
    DrawLine(ox + 0.5, oy + c + 2, ox + 0.5, top);
    DrawLine(ox - 0.5, oy + c + 2, ox - 0.5, top);
    DrawLine(ox - 0.5, top, ox + 0.5, top);
    TexWrite("}");
    PutLabel("1", ox + 1, oy - 17.5);
  } else {
    DrawBlock(5, ox - c, oy, 0, 4, 2 * c + 8);
    PutLabel("1", ox + 6, oy - 17.5);
  }
  DrawCircle(ox, oy, 2 * s.r1big);
  PutLabel("$O$", ox + 8, oy - 7);
  PutFixedHinge(ox, oy);
  DrawCircle(ox - c, oy + c, 2);
  DrawSlopeLine(ox + (vertical ? 2 : 0), oy, 1, 0, 11);
  DrawDashedLine(6, ox, oy, ox - c, oy + c);
  if (!vertical) TexWrite(R"(\Red{)");
  DrawAngleArc(0, R"(\varphi_1)", vertical ? 5 : 1, ox, oy, 0, 135 * kDeg, 7, vertical ? -5 : 1);
  DrawVector(-3, -2, ox + (vertical ? -5 : -4), oy + (vertical ? 5 : 5.8), 1);
  if (!vertical) TexWrite("}");
}

// Wheel 3 at (wx, wy) on its hinge, with its drive from disk 1 about O: gear
// contact, an open or a crossed belt, or (P3 = 4) the moment on disk 1.
void DrawWheel3(const SlottedLinkScheme& s, int p3, double ox, double oy, double wx, double wy) {
  const double R1 = s.r1big, R3 = s.r3;
  if (p3 == 2 || p3 == 3) {
    // Tangents to both rims: n·(P - O) = R1 and n·(P - W) = ∓R3.
    const double dx = wx - ox, dy = wy - oy, d = std::hypot(dx, dy);
    const double ux = dx / d, uy = dy / d;
    const double r3 = p3 == 2 ? R3 : -R3;
    const double along = (R1 - r3) / d, across = std::sqrt(1 - along * along);
    SetLineWidth(4);
    for (const double side : {1.0, -1.0}) {
      const double nx = along * ux - side * across * uy, ny = along * uy + side * across * ux;
      DrawLine(ox + R1 * nx, oy + R1 * ny, wx + r3 * nx, wy + r3 * ny);
    }
  }
  if (p3 == 4) {
    DrawCircle(wx, wy, 2 * R3);
    PutFixedHinge(wx, wy);
    // The moment's arc round disk 1 at its lower left, clear of the link
    // and of wheel 3 at its right.
    TexWrite(R"(\Red{)");
    const double rho = R1 + 5;
    DrawAngleArc(0, R"(M_{\rm{D}})", -5, ox, oy, 190 * kDeg, 255 * kDeg, rho, -3);
    TexWrite("}");
    PutLabel("3", wx + 5.5, wy + 1);  // clear of the rim on its right
    SetLineWidth(3);
    const double at = 262 * kDeg;
    DrawVectorAtAngle(at + 90 * kDeg, ox + rho * std::cos(at), oy + rho * std::sin(at), 1);
    SetLineWidth(1);
    return;
  }
  SetLineWidth(4);
  DrawCircle(wx, wy, 2 * R3);
  PutLabel("3", wx + 5, wy - R3 - 6);
  DrawLine(wx + 4, wy - R3 - 4, wx, wy - R3 - 1);
  PutFixedHinge(wx, wy);
  // The moment's arc round the hinge, as wide as the wheel's rim, from clear
  // over the right end of its hatching (a half-turn from straight under the
  // hinge ran into it) up to its head at the top, turning left.
  TexWrite(R"(\Red{)");
  DrawArc(0, wx, wy, -35 * kDeg, 90 * kDeg, 10);
  DrawVector(-1, 0, wx - 2, wy + 10, 1);
  TexWrite("}");
  SetLineWidth(1);
}

// Cylinder 5 of schemes 28, 29, 32, 33 hanging in a loop `drop` below point
// 2: the thread from block 4 at X2 - 10 down its left side, the fixed one up
// its right side, its radius the printed r_5.
void DrawHangingCylinder(const SlottedLinkScheme& s, double x2, double y2, double drop) {
  const double left = x2 - 10, cx = left + s.r5, cy = y2 - drop;
  DrawLine(left, cy, left, y2);
  DrawLine(cx + s.r5, cy, cx + s.r5, cy + 12);
  PutHatchUD(1, cx + s.r5 - 3, cy + 12, 6);
  DrawDisk(cx, cy, 1);
  DrawCircle(cx, cy, 2 * s.r5);
  PutBlueLabel("$5$", cx - 7, cy);
}

void DrawSlottedLinkFigure(const SlottedLinkScheme& s, int p2, int p3) {
  const int n = s.scheme;
  const bool vertical = IsCosineScheme(n);
  ClearPoints(8);
  SetPoint(2, s.x2, s.y2);
  SetPoint(3, s.x3, s.y3);
  SetPoint(4, s.x4, s.y4);
  // O from point 3; the vertical link's crank stands low enough for disk 1
  // to clear block 4 and the load or cylinder hanging beside it.
  const double c = PinOffset(s);
  if (vertical) PointY[3] = -(s.r1big + 42);
  const double crankX = vertical ? 0 : kSlotX + c;
  // The picture's right edge stands 200 units right of its left one, which
  // the points' leftmost (point 3 or 4 at -20 in the horizontal schemes)
  // sets 30 units left of it; wheel 3 keeps 5 inside.
  double wheelX = 0, wheelY = 0;
  WheelFromCrank(s, p3, vertical ? 1e3 : 145 - (s.x3 + crankX), wheelX, wheelY);
  PointX[5] = PointX[3] + crankX + wheelX;
  PointY[5] = PointY[3] + wheelY;
  double d = 0;
  if (!vertical) {
    if (n == 18 || n == 19) PointX[4] = PointY[4] = 0;
    d = SignHalf(PointY[3]);
    // Disk 1's rim, the moment's arc of P3 = 4 and wheel 3's number below.
    SetPoint(6, PointX[3], PointY[3] + std::min({-38.0, -s.r1big - 8, wheelY - s.r3 - 6}));
    const double drop = n >= 22 && n <= 27 ? 58 : (n >= 28 ? std::max(50.0, 40 + s.r5) : 38);
    SetPoint(7, PointX[1], PointY[1] - drop);
  } else {
    d = SignHalf(PointX[3]);
    PointX[3] += d;
    PointX[5] += d;
    SetPoint(6, PointX[3], PointY[3] - s.r1big - 8);
    SetPoint(7, PointX[1] - 28, PointY[1] + 28);
  }
  // Disk 1 may reach 20 above the other points, as block 4 does.
  SetPoint(8, PointX[3] + crankX, PointY[3] + s.r1big - 20);
  FitPointsToPicture(8, 1);
  // The wheels and discs reach 20 above their centres. On a page of problems
  // that ink stands beside the heading while the data beside the picture,
  // about 90 units high, sets the row; a taller picture, and any on a ticket
  // (the statement's last line runs right above it), holds all of it.
  const bool holdsAll = TicketMode || FigureSpanY + 22 > 90;
  BeginPicture(150, holdsAll ? FigureSpanY + 22 : FigureSpanY - 10, -30, 0);
  if (!vertical) {
    PointY[5] += d;
    PointY[3] += d;
    const double x3 = PointX[3], y3 = PointY[3];
    if (s.a == 20) DrawCircle(x3 + 20, y3, 3);
    TexWrite(R"(\OliveGreen{)");
    SetLineWidth(4);
    DrawSlopeLine(x3 + s.a, y3 + 0.5, 1, 0, 78 - s.a);
    DrawSlopeLine(x3 + s.a, y3 - 0.5, 1, 0, 78 - s.a);
    DrawLine(x3 + s.a, y3 - 0.5, x3 + s.a, y3 + 0.5);
    TexWrite("}");
    SetLineWidth(1);
    // The guides between block 4 and disk 1, the link's number by them.
    PutHatchUpDown(x3 + 44, y3, 6);
    PutLabel("2", x3 + 55, y3 + 5);
    DrawLine(x3 + 55, y3 + 3, x3 + 52, y3 + 1);
  }
  PutBoxAtPoint(1, n == 9 ? "blkklsimpl" : "blkkls");
  // The same clockwise moment; where the block turns on an axle's hinge its
  // arc keeps to the upper right, as the long arc's head landed on the
  // support's leg.
  const bool axle =
      n >= 22 || ((n == 18 || n == 19) && PointX[4] == PointX[1] && PointY[4] == PointY[1]);
  PutBoxAtPoint(1, axle ? "rtmomentm" : "vmomen");
  if (n <= 17) {
    const bool above = (n >= 10 && n <= 17) || (n == 9 && p2 == 1);
    PutBoxAtPoint(4, above ? "osnnv" : "osnn");
  } else if (n <= 19) {
    PutFixedHingeAtPoint(4);
  } else if (n == 20) {
    PutBoxAtPoint(4, "osnnR");
  } else if (n == 21) {
    PutBoxAtPoint(4, "osnnL");
  } else {
    PutFixedHingeAtPoint(1);
  }
  // Schemes 20 and 21 drive no body 5: their data give it no mass and their
  // keys no motion.
  const char* body = nullptr;
  if (n <= 19) {
    body = "prsn";
  } else if ((n >= 22 && n <= 25) || n == 30 || n == 31) {
    body = "GRUZIK";
  } else if (n == 26 || n == 27) {
    body = "ciliN";
  }
  if (body != nullptr) PutBoxAtPoint(2, body);
  if ((n >= 28 && n <= 29) || n >= 32) DrawHangingCylinder(s, PointX[2], PointY[2], n <= 29 ? 38 : 26);
  const double ox = PointX[3] + crankX, oy = PointY[3];
  DrawCrank(s, vertical, ox, oy, PointY[1] + 11);
  DrawWheel3(s, p3, ox, oy, PointX[5], PointY[5]);
  if (vertical) {
    // The link's number beside it, on the side away from block 4, 30 under
    // its top.
    const double x3 = PointX[3], y3 = PointY[1] + 11 - 63;
    if (x3 < PointX[4]) {
      PutLabel("2", x3 - 12, y3 + 33);
      DrawLine(x3 - 8, y3 + 34, x3 - 1, y3 + 30);
    } else {
      PutLabel("2", x3 + 8, y3 + 38);
      DrawLine(x3 + 7, y3 + 39, x3 + 1, y3 + 35);
    }
  }
  // A by its slider's pin and M_D by wheel 3's moment: each at its old
  // place when that is free, else beside its mark. Wheel 3 stands past the
  // picture's right edge, with the data clear of it, so M_D may move past
  // it too.
  if (p3 <= 3) {
    // Inside the wheel, left of its hinge and clear of its moment's arc at
    // the right: outside it a belt passes, and the data stands at the right.
    PutLabel(R"($M_{\rm{D}}$)", PointX[5] - 17, PointY[5] - 3);
  }
  // Block 4's number by its moment's arrowhead, where the arrowhead leaves
  // it room; else in the band between the block's two circles (past the
  // one circle of scheme 9), left or right, where the band is widest for
  // it, then above or below, on a side no link or rope crosses. The block
  // may stand above the picture's box, with the heading clear of it.
  const double bandR = n == 9 ? 17.5 : 16;
  const std::string number = "\\scriptsize " + LabelColor + "{4}";
  FigureLabels(false).Put(number, PointX[1], PointY[1], 6, -6,
                          RoundPlaces(number, bandR, {4, 0, 2, -2, -1, -3, 1, 3}), 0, 0);
  FigureLabels labels;
  const double pinX = ox - c, pinY = oy + c;
  // A keeps nearer its pin than O's hinge, whose letter stands 8 units off
  // it: next to its drawn place, right under the pin, between the slider
  // and disk 1's rim, farther from the hinge than O.
  labels.Anchor(ox, oy);
  static constexpr double kUnderPin[] = {-6, -9};
  labels.Put("\\scriptsize " + LabelColor + "{$A$}", pinX, pinY, vertical ? -9 : -10, 5,
             vertical ? std::span<const double>(kUnderPin) : std::span<const double>(), 1);
  // M_n by block 4's moment, off its arc and rims: inside the inner circle
  // when there is room, else in the band round it where that is clear (on
  // the block, as the number is), else beside the block, clear of the links
  // round it, at its sides as high as its top: below it M_n may stand
  // across a guide or a rod from it.
  const std::string moment = "\\scriptsize " + LabelColor + R"({$M_{\rm{n}}$})";
  labels.RaiseTop(PointY[1] + 20);
  if (n != 9) labels.KeepTopsAbove(PointY[1] - 20);
  labels.Put(moment, PointX[1], PointY[1], -7, 4,
             RoundPlaces(moment, bandR, {2, -2, 4, 0, 1, 3, -1, -3}), 6, 8, true);
  EndPicture();
}

void WriteSlottedLinkData(const SlottedLinkScheme& s, int p3) {
  const int n = s.scheme;
  TexWriteLn(R"(\hfill\parbox[b]{230pt}{\small)");
  TexWrite(p3 == 4 ? R"($M_{D_z}=M_0-k\omega_{1_z},$ $M_{n_z}=-\mu\omega_{4_z}$, \\)"
                   : R"($M_{D_z}=M_0-k\omega_{3_z},$ $M_{n_z}=-\mu\omega_{4_z}$, \\)");
  if (n <= 21) {
    if (n <= 19) TexWrite(R"($F_{n_x}=-\nu v_{5_x}$, )");
    TexTextNum2Ln(R"( $\varphi_{1,0}=)", R"($, $\omega_{1_z,0}=)", R"($~рад/с,\\)", s.phi0,
                  s.omega0);
    TexTextNum2Ln("$M_0=", "$~Н$\\cdot$м, $k=", R"($~Н$\cdot$м$\cdot$с,\\)", s.m0, s.k);
    if (n <= 19) WriteViscousCoefficient(s.nu);
    TexTextNum2Ln(R"($\mu=)", R"($~Н$\cdot$м$\cdot$с,\\ $I_1=)", "$~кг$\\cdot$м$^2$,", s.mu, s.i1);
    TexTextNum2Ln("$m_2=", "$~кг, $m_3=", R"($~кг,\\ )", s.m2, s.m3);
    TexTextNum2Ln("$m_4=", "$~кг, $R_1=", "$~см, ", s.m4, s.r1big);
    TexTextNum2Ln("$r_1=", R"($~см,\\ $R_3=)", "$~см,", s.r1, s.r3);
    if (n == 9) {
      TexTextNumLn("$R_4=", "$~см. ", s.r4);
    } else {
      TexTextNum3Ln("$R_4=", "$~см, $r_4=", "$~см, $i_4=", "$~см. ", s.r4big, s.r4, s.i4);
    }
  } else {
    // The cylinder schemes write their units slightly differently.
    const bool cylinder = (n >= 26 && n <= 29) || n >= 32;
    TexTextNum2Ln("$M_0=", "$~Н$\\cdot$м, $k=", R"($~Н$\cdot$м$\cdot$с,\\)", s.m0, s.k);
    TexTextNum2Ln(R"($\varphi_{1,0}=)", R"($, $\omega_{1_z,0}=)", R"($~рад/с,\\)", s.phi0,
                  s.omega0);
    TexTextNum2Ln(R"($\mu=)", "$~Н$\\cdot$м$\\cdot$с, $I_1=", R"($~кг$\cdot$м$^2$,\\)", s.mu, s.i1);
    TexTextNum3Ln("$m_2=", "$~кг, $m_3=", cylinder ? "$~кг,$m_4=" : "$~кг, $m_4=",
                  cylinder ? R"($~кг, \\ )" : R"($~кг,\\ )", s.m2, s.m3, s.m4);
    TexTextNum3Ln("$m_5=", "$~кг, $R_1=", "$~см, $r_1=", R"($~см,\\ )", s.m5, s.r1big, s.r1);
    TexTextNum2Ln("$R_3=", "$~см, $R_4=", "$~см, ", s.r3, s.r4big);
    if (cylinder) {
      TexTextNum3Ln("$r_4=", "$~см, $i_4=", "$~см, $r_5=", "$~см.", s.r4, s.i4, s.r5);
    } else {
      TexTextNum2Ln("$r_4=", "$~см, $i_4=", "$~см. ", s.r4, s.i4);
    }
  }
  TexWriteLn(R"(\par })");
}

}  // namespace

void Dynamics31Variant() {
  PictureWidth = 80;
  PictureHeight = 60;
  const int p2 = VariantParam2, p3 = VariantParam3;
  const SlottedLinkScheme s =
      SlottedLinkData(VariantParam1, p2, p3, VariantParam4, VariantParam5);
  WriteAnswerRow(SolveSlottedLink(s));
  DrawSlottedLinkFigure(s, p2, p3);
  WriteSlottedLinkData(s, p3);
}
