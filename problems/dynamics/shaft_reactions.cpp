// Dynamic reactions of the bearings of a shaft that carries a tilted
// cylinder and a rod with a point mass ("Динамика" tab, problem 27).
#include "problems/dynamics/shaft_reactions.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "figures/hatching.h"
#include "figures/primitives.h"
#include "problems/dynamics/figure_geometry.h"
#include "problems/dynamics/figure_labels.h"
#include "shell/numeric.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

namespace {

const double kShaftRodPositions[3] = {5, 95, 140};
const double kShaftMarks[4] = {5, 40, 95, 140};
const char* const kShaftSegmentLetters[3] = {"a", "b", "c"};

// The drawing angle of the running DrawTiltedCylinder, and the abscissa of
// its centre on the shaft.
double gTurnCos = 1, gTurnSin = 0, gTurnCx = 0;

// The data of the variant, set by the variant entry and read by the solver
// (lengths in centimetres, M_z set by the solver).
struct ShaftData {
  int p1 = 1, p3 = 1, p5 = 1;
  int a = 0, b = 0, c = 0, r = 0, len = 0, m1 = 0, m2 = 0, t = 0;
  int kMass = 1, kA = 3, kB = 4;
  double alpha = 0, x2 = 0, y2 = 0, mz = 0;
};
ShaftData gShaft;

void LoadShaftData() {
  ShaftData& s = gShaft;
  const int p1 = VariantParam1, p2 = VariantParam2, p3 = VariantParam3, p4 = VariantParam4,
            p5 = VariantParam5;
  s.p1 = p1, s.p3 = p3, s.p5 = p5;
  s.c = 5 * p4 + 30, s.a = s.c - 5 * p2, s.b = s.c + 5 * p2;
  s.r = s.a + 5 * p1, s.len = s.a - 10;
  s.m1 = 20 * p1 + 5 * p5, s.m2 = 4 * p3 + 2;
  s.alpha = (p3 + 4 + p5) * 0.01;
  s.t = p3 + 2;
  static const int kMarks[3][3] = {{1, 3, 4}, {3, 1, 4}, {4, 1, 3}};
  s.kMass = kMarks[p2 - 1][0], s.kA = kMarks[p2 - 1][1], s.kB = kMarks[p2 - 1][2];
  const double l = s.len / 100.0;
  static const int kDir[4][2] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
  s.x2 = kDir[p3 - 1][0] * l, s.y2 = kDir[p3 - 1][1] * l;
}

void DefineShaftBoxes() {
  BeginSbox("HingAB");
  PutHatchUD(-1, -4, -2, 8);
  PutHatchUD(1, -4, 2, 8);
  EndSboxPic();
}

// The arc of an angle's mark from a1 to a2 (radians) about (cx, cy): at
// least eight chords, so that a tilt of a few degrees still reads as an arc.
void DrawAngleMark(double cx, double cy, double a1, double a2, double r) {
  const int n = std::max(8, static_cast<int>(std::ceil(std::fabs(a2 - a1) * 45 / std::numbers::pi)));
  MoveTo(cx + r * std::cos(a1), cy + r * std::sin(a1));
  for (int k = 1; k <= n; ++k) {
    const double t = a1 + (a2 - a1) * k / n;
    LineTo(cx + r * std::cos(t), cy + r * std::sin(t));
  }
  TexWriteLn("%");
}

// The shaft, the cylinder, the rod and the bearings to one scale: the
// segments a, b, c, the cylinder's radius R and the rod's length L as
// printed, the cylinder turned by the printed tilt α (its sign by P1, as
// the key's product of inertia takes it); the texts placed last, clear of
// all the ink.
void DrawShaftFigure(const ShaftData& s) {
  const double pi = std::numbers::pi;
  // Picture units per centimetre: the shaft at most 120 long, the disk at
  // most 38 high about it.
  const double unit = std::min(120.0 / (s.a + s.b + s.c), 38.0 / s.r);
  const double mark[4] = {0, s.a * unit, (s.a + s.b) * unit, (s.a + s.b + s.c) * unit};
  const double h = s.r * unit, w = 0.3 * h;  // the disk's face seen aslant
  const double tilt = (s.p1 == 1 ? 1 : -1) * s.alpha;
  const double cx = mark[1];
  // The axes of the cylinder: x_1 and xi above the disk, zeta along the
  // shaft short of the next mark, the oblique y_1 (eta) out past the rim.
  const double up = h + 16, zeta = std::min(w + 26, s.b * unit - 16), slant = w + 12;
  const double zetaArc = zeta - 7, xiArc = h + 9;
  const double xr = mark[s.kMass - 1], len = s.len * unit, diag = std::sqrt(0.5);
  // The mass along x_2 (up) or y_2 (receding to the lower left at 45
  // degrees, drawn full length), or against them, by P3.
  const double dir[4][2] = {{0, 1}, {-diag, -diag}, {0, -1}, {diag, diag}};
  const double xe = xr + len * dir[s.p3 - 1][0], ye = len * dir[s.p3 - 1][1];
  // The axes x, y at A and x_2, y_2 at the rod, long enough to pass the mass.
  const double axisUp = std::max(32.0, s.p3 == 1 ? len + 10 : 0.0);
  const double axisSlant = std::max(22.4, s.p3 == 2 ? len * diag + 7 : 0.0);
  const double xa = mark[s.kA - 1], xb = mark[s.kB - 1];
  // The dimension line over everything, its extension lines clear of the
  // axes' names.
  const double dim = std::max(up, axisUp) + 14;

  PictureExtent ext;
  ext.Add(-axisSlant - 9, -std::max(h + 3, axisSlant + 8));
  ext.Add(mark[3] + 20, dim + 9);
  ext.Add(cx - slant - 12, -slant - 10);
  ext.Add(xe - 4, ye - 4);
  ext.Add(xe + 4, ye + 4);
  const double x0 = std::floor(ext.x0), y0 = std::floor(ext.y0);
  BeginPicture(std::ceil(ext.x1) - x0, std::ceil(ext.y1) - y0, x0, y0);

  gTurnCx = cx;
  DrawTiltedCylinder(tilt, w, h);
  SetLineWidth(2);
  DrawLine(cx, 0, cx, up);
  DrawLine(cx, 0, cx - up * std::sin(tilt), up * std::cos(tilt));
  DrawLine(cx, 0, cx + zeta * std::cos(tilt), zeta * std::sin(tilt));
  DrawLine(cx + slant, slant, cx - slant, -slant);
  DrawAngleMark(cx, 0, 0, tilt, zetaArc);
  DrawAngleMark(cx, 0, pi / 2, pi / 2 + tilt, xiArc);

  // The shaft: hidden behind the disk from its far rim to its centre.
  double rim = cx;
  for (int k = 0; k <= 720; ++k) {
    const double phi = pi / 2 + k * pi / 720, lx = w * std::cos(phi) - 5, ly = h * std::sin(phi);
    const double y = lx * gTurnSin + ly * gTurnCos, x = cx + lx * gTurnCos - ly * gTurnSin;
    if (std::fabs(y) < 0.5) rim = std::min(rim, x);
  }
  SetLineWidth(10);
  DrawLine(cx, 0, mark[3], 0);
  DrawLine(mark[0], 0, rim - 1, 0);
  MoveTo(xr, 0);
  LineTo(xe, ye);
  DrawDisk(xe, ye, 4);
  SetLineWidth(1);
  for (const double x : {xr, xa}) {
    MoveTo(x, axisUp);
    LineTo(x, 0);
    LineTo(x - axisSlant, -axisSlant);
  }
  DrawLine(mark[3], 0, mark[3] + 12, 0);
  PutBox("HingAB", xa, 0);
  PutBox("HingAB", xb, 0);
  DrawLine(mark[0], dim, mark[3], dim);
  for (const double m : mark) DrawLine(m, dim + 2, m, dim - 6);

  FigureLabels labels;
  // The bearings' hatching is a savebox the labels do not see: a letter on
  // it reads as struck through.
  for (const double x : {xa, xb}) labels.Body(x - 4, -5, x + 4, 5);
  // The shaft is drawn a point wide: a letter whose foot merely clears its
  // middle still stands on its ink.
  labels.Body(mark[0], -1, mark[3], 1);
  const auto blue = [](const char* name) { return std::string("\\small \\Blue{") + name + "}"; };
  const std::string alpha = "\\scriptsize $\\alpha$";
  for (int i = 0; i < 3; ++i) {
    const std::string name = std::string("$") + kShaftSegmentLetters[i] + "$";
    labels.Put(blue(name.c_str()), (mark[i] + mark[i + 1]) / 2, dim, -2.5, 2);
  }
  // x_1 and xi apart, each on its own side of the narrow angle.
  labels.Put(blue("$x_1$"), cx, up, tilt > 0 ? 1.5 : -9.5, -1);
  labels.Put(blue("$\\xi$"), cx - up * std::sin(tilt), up * std::cos(tilt), tilt > 0 ? -6 : 1.5, -1);
  labels.Put(blue("$\\zeta$"), cx + zeta * std::cos(tilt), zeta * std::sin(tilt), 1.5,
             tilt < 0 ? -8 : 1);
  labels.Put(blue("$y_1$"), cx - slant, -slant, -1, -9);
  labels.Put(blue("$\\eta$"), cx - slant, -slant, -8, -1);
  labels.Put(blue("$x_2$"), xr, axisUp, 2, 0);
  labels.Put(blue("$y_2$"), xr - axisSlant, -axisSlant, 2, -3);
  labels.Put(blue("$x$"), xa, axisUp, 2, 0);
  labels.Put(blue("$y$"), xa - axisSlant, -axisSlant, 2, -3);
  labels.Put(blue("$z$"), mark[3] + 12, 0, 1, 2);
  // A bearing's letter over the shaft beside its hatching, short of the
  // axis name z past the end.
  labels.Put(blue("$A$"), xa, 0, -11, 3);
  labels.Put(blue("$B$"), xb, 0, -11, 3);
  // The angles' letters last: beside arcs this narrow any clear place reads.
  labels.PutAngleClear(alpha, cx, 0, zetaArc, 0, tilt);
  labels.PutAngleClear(alpha, cx, 0, xiArc, pi / 2, pi / 2 + tilt);
  EndPicture();
}

}  // namespace

void MoveToRotated(double x, double y) {
  MoveTo(gTurnCx + x * gTurnCos - y * gTurnSin, x * gTurnSin + y * gTurnCos);
}

void LineToRotated(double x, double y) {
  LineTo(gTurnCx + x * gTurnCos - y * gTurnSin, x * gTurnSin + y * gTurnCos);
}

void DrawTiltedCylinder(double angle, double r, double h) {
  const double pi = std::numbers::pi;
  gTurnCos = std::cos(angle), gTurnSin = std::sin(angle);
  SetLineWidth(3);
  const double step = 2 * pi / 30;
  MoveToRotated(r, 0);
  for (int k = 1; k <= 30; ++k) {
    LineToRotated(r * std::cos(k * step), h * std::sin(k * step));
    if (k % 5 == 0) TexWriteLn();
  }
  TexWriteLn("%%%%");
  MoveToRotated(-5, h);
  for (int k = 1; k <= 15; ++k) {
    const double phi = pi / 2 + k * step;
    LineToRotated(r * std::cos(phi) - 5, h * std::sin(phi));
    if (k % 5 == 0) TexWriteLn();
  }
  for (int k = 0; k <= 19; ++k) {
    const double phi = pi - pi / 2 * std::cos(k * pi / 19);
    MoveToRotated(r * std::cos(phi), h * std::sin(phi));
    LineToRotated(r * std::cos(phi) - 5, h * std::sin(phi));
    if ((k + 1) % 5 == 0) TexWriteLn();
  }

}

void SolveShaftReactions() {
  ShaftData& s = gShaft;
  const double z[5] = {0, 0, s.a / 100.0, (s.a + s.b) / 100.0, (s.a + s.b + s.c) / 100.0};
  const double zc1 = z[2] - z[s.kA], z2 = z[s.kMass] - z[s.kA], l = z[s.kB] - z[s.kA];
  const double m1 = s.m1, m2 = s.m2, x2 = s.x2, y2 = s.y2, mass = m1 + m2;
  const double xc = x2 * m2 / mass, yc = y2 * m2 / mass, zc = (zc1 * m1 + z2 * m2) / mass;

  // The thin cylinder about its centre: J1 across its axis, 2·J1 along it;
  // the small tilt α gives the product α·J1.
  const double j1 = m1 * (s.r / 100.0) * (s.r / 100.0) * 0.25;
  const double txx = j1 + m1 * zc1 * zc1 + m2 * (y2 * y2 + z2 * z2);
  const double tyy = j1 + m1 * zc1 * zc1 + m2 * (x2 * x2 + z2 * z2);
  const double tzz = 2 * j1 + m2 * (x2 * x2 + y2 * y2);
  const double txy = m2 * x2 * y2;
  const double txz = s.alpha * (2 * s.p1 - 3) * j1 + m2 * x2 * z2;
  const double tyz = m2 * y2 * z2;

  s.mz = 0.1 * static_cast<double>(Round(tzz * (3 * s.p5 + 30) / (s.t * s.t)));
  const double eps = s.mz / tzz, omega = eps * s.t, w2 = omega * omega;
  const double xb = -(txz * w2 + tyz * eps) / l, yb = (txz * eps - tyz * w2) / l;
  const double xa = -mass * (xc * w2 + yc * eps) - xb, ya = mass * (xc * eps - yc * w2) - yb;

  const int n = FirstVariantNo + VariantIndex - 1;
  std::string row = Str(n, 3) + "&" + Str(eps, 7, 3);
  for (double v : {omega, 100 * xc, 100 * yc, 100 * zc, xa, ya, xb, yb}) row += "&" + Str(v, 7, 3);
  TexWriteAns(row);
  std::string row2 = Str(n, 3);
  for (double v : {txx, txy, txz, tyy, tyz, tzz}) row2 += " & " + Str(v, 8, 3);
  TexWriteAns2(row2);
}

void Dynamics27Head() {
  VariantBoxWidth = 350;
  DefineShaftBoxes();
  TexWriteLnAns("\\tabcolsep=2pt");
  OpenAnswerTable(10);
  OpenAnswerTable2(10);
  TexWriteLn(
      " На оси, вращающейся в подшипниках  $A$  и  $B$ под действием  постоянного момента $M_z$, "
      "закреплен ротор, состоящий  из тонкого однородного цилиндра 1 радиуса $R$ (диска, "
      "длиной которого можно пренебречь) и жесткого невесомого стержня длиной $L$ с "
      "точечной массой  2  на конце. Ось цилиндра составляет малый угол $\\alpha$  с  осью  "
      "вращения ");
  TexWriteLn(
      "$Az$. Центр массы цилиндра лежит на оси $Az$.  Стержень  перпендикулярен  $Az$. Найти  "
      "динамические  составляющие  реакций  подшипников  в  момент  времени $t$. Ротор вращается "
      "из состояния покоя. В центрах масс тел  1  и  2 введены системы координат $x_i, y_i,  "
      "z_i,$\\\\  $i=1,2$  с");
  TexWriteLn(
      " осями, параллельными $x,y,z$. Ось $\\zeta$ является осью цилиндра и вместе с осями $x_1$ "
      "и $x_2$  лежит  в плоскости $xz$. Оси $\\xi$ и $\\eta$ перпендикулярны $\\zeta$."
      // The key keeps the tilt to first order.
      " При вычислениях принять $\\sin\\alpha\\approx\\alpha$, $\\cos\\alpha\\approx1$."
      " В ответах моменты инерции --- в кг$\\cdot$м$^2$, $\\varepsilon$ --- в рад/с$^2$, "
      "$\\omega$ --- в рад/с, координаты центра масс --- в см, реакции --- в Н.");
  CiteTextbookA(272);
  TexWriteLnAns(
      " \\ru\\No  &$\\varepsilon $&$\\omega$&$ x_c$&$y_c$&$z_c$&$X_A $&$    Y_A  $&$   X_B  $&$ "
      "  Y_B $\\\\\\hline ");
  TexWriteAns2(
      " \\ru\\No  &$J_{xx}$&$J_{xy}$&$J_{xz}$&$J_{yy}$&$J_{yz}$&$J_{zz}$\\\\\\hline ");
}

void Dynamics27Variant() {
  LoadShaftData();
  const ShaftData& s = gShaft;
  TexWriteLn("\\par");
  DrawShaftFigure(s);

  SolveShaftReactions();

  TexWriteLn("\\hfill\\parbox[b]{120pt}{\\small");
  const int segment[3] = {s.a, s.b, s.c};
  for (int i = 0; i < 3; ++i) {
    TexTextNumLn(std::string("$") + kShaftSegmentLetters[i] + "=", i == 1 ? "$~см,\\\\" : "$~см,",
                 segment[i]);
  }
  TexTextNumLn("$R=", "$~см,\\\\ ", s.r);
  TexTextNum2Ln("$m_{", "}=", "$~кг, ", 1, s.m1);
  TexTextNum2Ln("$m_{", "}=", "$~кг, ", 2, s.m2);
  TexTextNum2Ln("\\\\ $\\alpha=", "$~рад, $L=", "$~см,\\\\ ", s.alpha, s.len);
  TexTextNum2Ln("$M_z=", "$~Н$\\cdot$м, $t=", "$~с.\\\\ }", s.mz, s.t);
}
