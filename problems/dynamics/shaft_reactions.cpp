// Dynamic reactions of the bearings of a shaft that carries a tilted
// cylinder and a rod with a point mass ("Динамика" tab, problem 27).
#include "problems/dynamics/shaft_reactions.h"

#include <cmath>
#include <numbers>
#include <string>
#include <tuple>
#include <utility>

#include "figures/arcs.h"
#include "figures/hatching.h"
#include "figures/picture_ink.h"
#include "figures/primitives.h"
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

// The drawing angle of the running DrawTiltedCylinder.
double gTurnCos = 1, gTurnSin = 0;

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
  for (const auto& [name, angle] : {std::pair{"scileft", 0.2}, {"scilr", -0.3}}) {
    BeginSbox(name);
    DrawTiltedCylinder(angle, 10, 18);
    SetLineWidth(10);
    DrawLine(0, 0, 100, 0);
    DrawLine(-16, 0, -35, 0);
    EndSboxPic();
  }
  for (const auto& [name, y, x] : {std::tuple{"xyz", "$y_2$", "$x_2$"}, {"xyzo", "$y$", "$x$"}}) {
    BeginSbox(name);
    SetLineWidth(1);
    MoveTo(0, 32);
    LineTo(0, 0);
    LineTo(-22.4, -22.4);
    PutBlueLabel(y, -20.4, -25.4);
    PutBlueLabel(x, 2, 32);
    EndSboxPic();
  }
  BeginSbox("abcd");
  SetLineWidth(1);
  DrawLine(5, 54, 140, 54);
  for (double m : kShaftMarks) DrawLine(m, 55, m, 44);
  for (int i = 0; i < 3; ++i) {
    PutBlueLabel(std::string("$") + kShaftSegmentLetters[i] + "$ ",
                 (kShaftMarks[i] + kShaftMarks[i + 1]) / 2 - 2, 56);
  }
  EndSboxPic();
  BeginSbox("HingAB");
  PutHatchUD(-1, -4, -2, 8);
  PutHatchUD(1, -4, 2, 8);
  EndSboxPic();
}

}  // namespace

void MoveToRotated(double x, double y) {
  MoveTo(x * gTurnCos - y * gTurnSin, x * gTurnSin + y * gTurnCos);
}

void LineToRotated(double x, double y) {
  LineTo(x * gTurnCos - y * gTurnSin, x * gTurnSin + y * gTurnCos);
}

void DrawTiltedCylinder(double angle, double r, double h) {
  const double pi = std::numbers::pi;
  gTurnCos = std::cos(angle), gTurnSin = std::sin(angle);
  SetLineWidth(2);
  DrawLine(0, 0, -2 * h * gTurnSin, 2 * h * gTurnCos);
  DrawLine(0, 0, 1.8 * h * gTurnCos, 1.8 * h * gTurnSin);
  DrawLine(2 * r, 2 * r, -2 * r, -2 * r);
  DrawLine(0, 0, 0, 2 * h);
  DrawArcWithText(0, "$\\alpha$", 1, 0, 0, 0, angle, 1.4 * h);
  // The angle between xi and x_1 is narrow: its value stands in the opening
  // past the arc, where the opening is wide enough, centred between the two
  // axes, and under the axes' names.
  DrawArc(0, 0, 0, pi / 2, angle + pi / 2, 1.4 * h);
  {
    const PlaceBox box = ShapeOfPutText("{\\scriptsize $\\alpha$}").Bounds();
    const double t = std::abs(std::tan(angle)), gap = 1.2, tall = box.y1 - box.y0;
    const double y = std::min(std::max(1.4 * h + 1.5, (box.x1 - box.x0 + 2 * gap) / t),
                              2 * h - 1 - tall);
    const double x = -std::tan(angle) * (y + tall / 2) / 2 - (box.x0 + box.x1) / 2;
    PutScriptText("$\\alpha$", x, y - box.y0);
  }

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

  // The axes' names last, where they have always stood, but xi and eta
  // only when no ink comes near: xi, whose axis ends under its tail, goes
  // on out along the axis, away from x_1; eta to the left, off the y_1
  // axis and the cylinder's rim. Two names of one axis end, or of two ends
  // close together, must not read as one word: eta stands above the y_1
  // axis's end, not at y_1's upper right, and xi leaning towards x_1 left
  // of its axis's end.
  const auto blue = [](const char* name) { return std::string("\\small \\Blue{") + name + "}"; };
  const double ux = -gTurnSin, uy = gTurnCos, side = ux < 0 ? -1 : 1;
  double alongXi[16], offEta[16];
  for (int k = 0; k < 8; ++k) {
    const double t = 0.5 * (k + 1);
    alongXi[2 * k] = t * ux + side, alongXi[2 * k + 1] = t * uy;
    offEta[2 * k] = -t, offEta[2 * k + 1] = 0;
  }
  const double xiOff = side < 0 ? -7 : -2;
  FigureLabels labels(false);
  labels.Put(blue("$y_1$"), -2.2 * r - 1, -2.2 * r - 7, 0, 0, 0, 0);
  labels.Put(blue("$x_1$"), -2, 2 * h + 2, 0, 0, 0, 0);
  labels.Put(blue("$\\eta$"), -2.2 * r - 9, -2.2 * r + 1, 0, 0, offEta, 0, 0);
  labels.Put(blue("$\\xi$"), -2.1 * h * gTurnSin + xiOff, 2.1 * h * gTurnCos, 0, 0, alongXi, 0, 0);
  labels.Put(blue("$\\zeta$"), 1.9 * h * gTurnCos, 1.9 * h * gTurnSin, 0, 0, 0, 0);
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
      " При вычислениях принять $\\sin\\alpha\\approx\\alpha$, $\\cos\\alpha\\approx1$.");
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
  BeginPicture(150, 97, -38, -29);
  PutBox(s.p1 == 1 ? "scileft" : "scilr", 40, 0);
  const int p2 = VariantParam2;
  const double xr = kShaftRodPositions[p2 - 1];
  static const double kRodEnd[4][2] = {{0, 20}, {-14, -14}, {0, -20}, {14, 14}};
  const double xe = xr + kRodEnd[s.p3 - 1][0], ye = kRodEnd[s.p3 - 1][1];
  MoveTo(xr, 0);
  LineTo(xe, ye);
  DrawDisk(xe, ye, 4);
  PutBox("xyz", xr, 0);
  PutBox("abcd", 0, 0);
  static const double kBearings[3][4] = {{95, 99, 130, 132}, {5, 9, 130, 132}, {5, 9, 95, 97}};
  const double* at = kBearings[p2 - 1];
  PutBox("HingAB", at[0], 0);
  PutBlueLabel("$A$", at[1], 6);
  PutBox("HingAB", at[2], 0);
  PutBlueLabel("$B$", at[3], 6);
  PutBox("xyzo", at[0], 0);
  SetLineWidth(1);
  DrawLine(140, 0, 150, 0);
  PutBlueLabel("$z$", 150, 2);
  EndPicture();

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
  TexTextNum2Ln("$M_z=", "$~Нм, $t=", "$~с.\\\\ }", s.mz, s.t);
}
