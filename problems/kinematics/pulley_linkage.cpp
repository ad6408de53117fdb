// Problem 28 of the "Кинематика" tab: plane mechanism with a pulley, in
// three schemes, the figure mirrored by P7.
#include "problems/kinematics/pulley_linkage.h"

#include <cmath>
#include <cstdlib>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "figures/arcs.h"
#include "figures/bars.h"
#include "figures/geometry.h"
#include "figures/primitives.h"
#include "figures/support_grounds.h"
#include "problems/kinematics/label_placer.h"
#include "figures/trusskit.h"
#include "shell/error.h"
#include "shell/numeric.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/writers.h"

namespace {

constexpr double kPi = std::numbers::pi;

const char* const PulleyLinkNames[6] = {"", "OA", "AB", "CB", "CD", "disk"};

// Points of scheme 1.
enum { kC1 = 1, kB1, kA1, kO1, kD1, kCentre1, kG1, kTop1, kLeft1 };
// Points of scheme 2.
enum { kC2 = 1, kB2, kA2, kO2, kD2, kE2, kG2, kH2, kTop2, kCentre2, kBottom2 };
// Points of scheme 3.
enum { kO3 = 1, kH3, kG3, kA3, kB3, kC3, kD3, kCentre3, kBottom3, kLeft3, kL3 };

void Set(PulleyLinkage& l, int i, double x, double y) {
  l.x[i] = x;
  l.y[i] = y;
}

}  // namespace

PulleyLinkage MakePulleyLinkage(int p1, int p2, int p3, int p4, int p5, int p6, int p7) {
  if (p1 < 1 || p1 > 3 || p2 < 1 || p2 > 128 || p3 < 1 || p3 > 2 || p4 < 1 || p4 > 3 || p5 < 1 ||
      p5 > 4 || p6 < 1 || p6 > 5 || p7 < 1 || p7 > 4) {
    throw RunError("Параметры механизма с блоком вне границ");
  }
  BinaryDigits b, d;
  ToBinaryDigits(static_cast<byte>(p2), b);
  ToBinaryDigits(static_cast<byte>(2 * p3 + p2), d);

  PulleyLinkage l;
  l.scheme = p1;
  l.given = p6;
  std::array<int, 6>& w = l.omega;
  if (p1 == 1) {
    l.points = 9;
    l.r = 1;
    l.q = b[2] + 2;
    l.a = l.q - b[3];
    l.s = l.q + b[5];
    l.sigma = 1 - 2 * b[7];
    l.u = b[4] + 6;
    const int s = l.s, q = l.q, a = l.a, u = l.u;
    const double y0 = u - s - 1;
    Set(l, kC1, 0, 0);
    Set(l, kB1, s, -s);
    Set(l, kA1, s + q, -s);
    Set(l, kO1, s + q, y0 + 1 + a);
    Set(l, kD1, l.sigma * s, 0);
    Set(l, kCentre1, 1, y0);
    Set(l, kG1, s + q, y0 + 1);
    Set(l, kTop1, 1, y0 + 1);
    Set(l, kLeft1, 0, y0);
    w[1] = -p4 * s * q * l.r;
    w[2] = p4 * l.r * s * (u + 2 * a);
    w[3] = -p4 * l.r * q * (u + a);
    w[4] = l.sigma * p4 * l.r * q * a;
    w[5] = p4 * a * s * q;
  } else if (p1 == 2) {
    l.points = 11;
    l.r = b[1] + 1;
    l.f = b[1] + b[2] + b[3] + 1;
    l.q = b[4] + 2;
    l.e = b[5] + b[6] + 2;
    l.g = l.q * l.f;
    l.c = l.r + p5;
    l.h = l.e + p5;
    l.sigma = 3 - 2 * p3;
    l.u = b[7] + 6;
    const int r = l.r, q = l.q, c = l.c, e = l.e, h = l.h;
    Set(l, kC2, q, 0);
    Set(l, kB2, 0, 0);
    Set(l, kA2, 0, c);
    Set(l, kO2, l.sigma * l.g, c + e + 1);
    Set(l, kD2, q, h);
    Set(l, kE2, 0, c + e + 1);
    Set(l, kG2, 0, c + e);
    Set(l, kH2, q, h - r);
    Set(l, kTop2, l.u, c + e);
    Set(l, kCentre2, l.u, h);
    Set(l, kBottom2, l.u, h - r);
    w[1] = -r * c;
    w[2] = r * e + c + e;
    w[3] = -r * l.f * c * l.sigma;
    w[4] = c;
    w[5] = c;
  } else {
    l.points = 11;
    l.r = b[1] + 1;
    l.k = b[2] + 3;
    l.m = l.r * (b[7] + 1 + d[1] + d[2]);
    l.n = l.m + 1 + b[3];
    l.t = 4 - p5 - p4 + d[3];
    if (l.t == 0) l.t = 4;
    l.p = l.r + b[6] + d[6] + 1;
    const int r = l.r, m = l.m, n = l.n, t = l.t, p = l.p, k = l.k;
    Set(l, kO3, 0, 0);
    Set(l, kH3, 0, t);
    Set(l, kG3, m, t);
    Set(l, kA3, n, t);
    Set(l, kB3, 2 * n, t);
    Set(l, kC3, 2 * n, t - p);
    Set(l, kD3, 2 * n, t - p - r - 1);
    Set(l, kCentre3, m + r, t - p);
    Set(l, kBottom3, m + r, t - p - r);
    Set(l, kLeft3, m, t - p);
    Set(l, kL3, 2 * n, t - p - r);
    w[1] = r * p * k;
    w[2] = -r * p * k;
    w[3] = r * k * (t - (r + 1) * m);
    w[4] = m * r * p * k;
    w[5] = -k * p * m;
    // CB stands still when t = (r + 1) m: the statement then gives CD instead,
    // so that the stated angular velocity is never 0.
    if (w[l.given] == 0) {
      ++l.given;
      if (l.given == 6) l.given = 1;
    }
  }
  NormalizeIntVector(std::span<int>(&w[1], 5));
  return l;
}

namespace {

// The figure's letters, written last, each at its drawn offset where that
// is free of the drawing.
LabelPlacer gMarks;

void Label(const char* s, int i, double ox, double oy) { gMarks.Label(s, i, ox, oy); }


// The pulley about point i, of diameter d, on its fixed hinge.
void Pulley(int i, double d) {
  PutFixedHingeAtPoint(i);
  DrawCircle(PointX[i], PointY[i], d);
}

// The alpha mark at point pt, in the orientation of the mirroring code.
void DrawAlphaMark(int pt, int code) {
  struct Mark {
    double a1, a2, r, ox, oy, dir;
  };
  static const Mark kMarks[5] = {{},
                                 {3 * kPi / 4, kPi, 10, -1, 1, -1},
                                 {0, kPi / 4, 10, 1, 1, 1},
                                 {kPi, 5 * kPi / 4, 10, -1, -1, -1},
                                 {-kPi / 4, 0, 12, 1, -1, 1}};
  if (code < 1 || code > 4) return;
  const Mark& k = kMarks[code];
  const double x = PointX[pt], y = PointY[pt];
  DrawAngleArc(0, "\\alpha", k.ox, x, y, k.a1, k.a2, k.r, k.oy);
  DrawLine(x + k.dir, y, x + 14 * k.dir, y);
}

void Mirror(int n, int code) {
  if (code == 2) MirrorPointsX(n);
  if (code == 3) MirrorPointsY(n);
  if (code == 4) {
    MirrorPointsY(n);
    MirrorPointsX(n);
  }
}

void Thread(int a, int b, int c, int e) {
  SetLineWidth(5);
  TexWrite("\\OliveGreen{");
  DrawLineBetweenPoints(a, b);
  DrawLineBetweenPoints(c, e);
  TexWrite("}");
  SetLineWidth(1);
}

// Places the scheme's points, mirrored and fitted, and opens the picture.
// Supports reach 10.5 units beyond their hinges, below the lowest and above
// the topmost: the hinges keep 11 units inside the picture's bottom and top,
// clear of the data below and the title above.
void StartFigure(const PulleyLinkage& l, int width, double w, double h, double x0) {
  ClearPoints(l.points);
  for (int i = 1; i <= l.points; ++i) {
    PointX[i] = l.x[i];
    PointY[i] = l.y[i];
  }
  Mirror(l.points, VariantParam7);
  PictureWidth = width;
  PictureHeight = h - 22;
  FitPointsToPicture(l.points, 0);
  BeginPicture(w, h, x0, -11);
  gMarks = LabelPlacer();
}

// D's support of scheme 1 stands under D, unless CB, which falls from C
// beside D, runs through its ground there (CB = CD = 2 drawn small): then
// it turns to the nearest pose clear of the bars, the threads and the disk.
void PutSupportOfD1() {
  namespace sg = support_grounds;
  auto X = [](int i) { return PointX[i]; };
  auto Y = [](int i) { return PointY[i]; };
  std::vector<sg::Segment> lines;
  for (const auto& [a, b] : {std::pair{kC1, kB1}, {kB1, kA1}, {kA1, kO1}, {kC1, kD1}, {kG1, kTop1}, {kC1, kLeft1}}) {
    lines.push_back({X(a), Y(a), X(b), Y(b)});
  }
  // The disk, as a polygon round its rim.
  const double r = DimScale, cx = X(kCentre1), cy = Y(kCentre1);
  for (int k = 0; k < 16; ++k) {
    const double a = k * kPi / 8, b = (k + 1) * kPi / 8;
    lines.push_back({cx + r * std::cos(a), cy + r * std::sin(a), cx + r * std::cos(b), cy + r * std::sin(b)});
  }
  const double dx = X(kC1) - X(kD1), dy = Y(kC1) - Y(kD1), d = std::hypot(dx, dy);
  const sg::Support support{kD1, sg::kBelow, {{dx / d, dy / d}}};
  PutBoxAtPoint(kD1, sg::kGroundBoxes[sg::SupportGrounds({support}, lines)[0]]);
}

void PulleyScheme1(PulleyLinkage& l) {
  // The figure draws OA 0.2 longer than printed, so that the disk clears C.
  for (int i : {kO1, kCentre1, kG1, kTop1, kLeft1}) l.y[i] += 0.2;
  StartFigure(l, 160, 150, 100, -35);
  const double mx = MirrorSignX, my = MirrorSignY, sg = l.sigma;
  Label("$A$", kA1, 5 * mx - 3, -3);
  Label("$C$", kC1, -6 * sg * mx - 3, -2);
  Label("$D$", kD1, 6 * sg * mx - 4, -2);
  Label("$B$", kB1, -2, -10);
  Label("$G$", kG1, 6 * mx - 4, -3);
  Label("$O$", kO1, 3, -3);
  DrawJoint(kC1);
  DrawJoint(kB1);
  DrawJoint(kA1);
  PutSupportOfD1();
  // The thread to G leaves the disk at its top (its bottom when mirrored):
  // the support stands on the other side, or, where CD passes just under
  // the disk, beside it, away from the thread to C.
  if (l.u - l.s - 1 == 1 && sg == 1) {
    PutBoxAtPoint(kCentre1, mx == 1 ? "righthing" : "lefthing");
  } else {
    PutHingeAtPoint(kCentre1, my != 1);
  }
  DrawCircle(PointX[kCentre1], PointY[kCentre1], 2 * DimScale);
  PutHingeAtPoint(kO1, my == 1);
  SetLineWidth(10);
  DrawBarBetweenHinges(kC1, kB1);
  DrawBarBetweenHinges(kB1, kA1);
  DrawBarBetweenHinges(kA1, kO1);
  DrawBarBetweenHinges(kC1, kD1);
  Thread(kG1, kTop1, kC1, kLeft1);
  DrawAlphaMark(kB1, VariantParam7);
  gMarks.Flush();
  EndPicture();

  const std::string name = PulleyLinkNames[l.given];
  TexTextNum2Ln("\\vskip2mm\\small $OA=", "$, $CB=", "\\sqrt{2}$,", l.u + l.a, l.s);
  if (l.s == l.q) {
    TexTextNumLn(" $CD=AB=", "$, ", l.q);
  } else {
    TexTextNum2Ln(" $CD=", "$,  $AB=", "$, ", l.s, l.q);
  }
  TexTextNum3Ln(" $OG=", "$, $r=", "$, $\\omega_{" + name + "}=", "$, $\\alpha=45^\\circ$. ", l.a,
                l.r, l.omega[l.given]);
}

void PulleyScheme2(PulleyLinkage& l) {
  StartFigure(l, 155, 140, 95, -25);
  const double mx = MirrorSignX, my = MirrorSignY, sg = l.sigma;
  Label("$A$", kA2, -6 * mx - 3, -3);
  Label("$B$", kB2, -6 * mx - 3, -3);
  Label("$G$", kG2, -6 * mx - 3, -3);
  Label("$E$", kE2, -2, 5 * my - 3);
  Label("$C$", kC2, 6 * mx - 3, -3);
  Label("$D$", kD2, 6 * mx - 3, -3);
  Label("$H$", kH2, -6 * mx - 3, -3);
  Label("$O$", kO2, 6 * sg * mx - 3, -3);
  DrawJoint(kC2);
  DrawJoint(kB2);
  DrawJoint(kA2);
  // Both threads leave the disk towards the links: its support stands on
  // the far side, off the thread from its bottom.
  PutBoxAtPoint(kCentre2, mx == 1 ? "righthing" : "lefthing");
  DrawCircle(PointX[kCentre2], PointY[kCentre2], 2 * l.r * DimScale);
  // O is the topmost point (the lowest when mirrored): its support stands
  // outside the mechanism, clear of D's support and of the thread from G.
  PutHingeAtPoint(kO2, my == 1);
  // The thread from G passes r above D: D's ground stands beside it, on
  // the side away from the disk.
  PutBoxAtPoint(kD2, mx == 1 ? "lefthing" : "righthing");
  SetLineWidth(10);
  DrawBarBetweenHinges(kC2, kB2);
  DrawBarBetweenHinges(kB2, kA2);
  DrawBarBetweenHinges(kC2, kD2);
  DrawTwoBarsFrom(kA2, kE2, kO2);
  Thread(kG2, kTop2, kBottom2, kH2);
  gMarks.Flush();
  EndPicture();

  const std::string name = PulleyLinkNames[l.given];
  if (l.q == l.c) {
    TexTextNum3Ln("\\vskip2mm\\small $OE=", "$, $CB=AB=", "$, $CD=", "$,  ", l.g, l.c, l.h);
  } else {
    TexTextNum4Ln("\\vskip2mm\\small $OE=", "$, $CB=", "$, $AB=", "$, $CD=", "$,  ", l.g, l.q, l.c,
                  l.h);
  }
  TexTextNumLn("$r=", "$,\\\\", l.r);
  if (l.h - l.r == l.e) {
    TexTextNumLn(" $CH=AG=", "$,", l.e);
  } else {
    TexTextNum2Ln(" $CH=", "$, $AG=", "$,", l.h - l.r, l.e);
  }
  TexTextNum2Ln(" $GE=", "$,  $\\omega_{" + name + "}=", "$. ", 1, l.omega[l.given]);
}

void PulleyScheme3(PulleyLinkage& l) {
  StartFigure(l, 155, 140, 85, -25);
  const double mx = MirrorSignX, my = MirrorSignY;
  Label("$A$", kA3, -2, 6 * my - 3);
  Label("$B$", kB3, 6 * mx - 3, 2 * my - 3);
  Label("$G$", kG3, -2, 6 * my - 3);
  Label("$L$", kL3, 6 * mx - 3, -3);
  Label("$C$", kC3, 6 * mx - 3, -3);
  Label("$D$", kD3, 7 * mx - 3, -3);
  Label("$H$", kH3, -5 * mx - 3, 2 * my - 3);
  Label("$O$", kO3, -9, -3);
  DrawJoint(kA3);
  DrawJoint(kB3);
  DrawJoint(kC3);
  PutHingeAtPoint(kD3, my != 1);
  PutHingeAtPoint(kO3, my * l.t <= 0);
  // The threads leave the disk at its left end and its bottom (as
  // mirrored): a disk of radius 1 is no larger than a support, so its
  // support leans into the free quarter, clear of both.
  if (l.r == 1) {
    PutBoxAtPoint(kCentre3, std::string(my == 1 ? "up" : "") + "leanhing" + (mx == 1 ? "r" : "l"));
    DrawCircle(PointX[kCentre3], PointY[kCentre3], 2 * DimScale);
  } else {
    Pulley(kCentre3, 2 * l.r * DimScale);
  }
  SetLineWidth(10);
  DrawBarBetweenHinges(kO3, kH3);
  DrawBarBetweenHinges(kH3, kG3);
  DrawBarBetweenHinges(kD3, kC3);
  DrawTwoBarsFrom(kO3, kH3, kA3);
  DrawBarBetweenHinges(kA3, kB3);
  DrawBarBetweenHinges(kB3, kC3);
  Thread(kG3, kLeft3, kL3, kBottom3);
  gMarks.Flush();
  EndPicture();

  const std::string name = PulleyLinkNames[l.given];
  if (l.p == l.n) {
    TexTextNum3Ln("\\vskip2mm\\small $OH=", "$, $CB=HA=AB=", "$, $CD=", "$, \\\\ ", std::abs(l.t),
                  l.n, l.r + 1);
  } else {
    TexTextNum4Ln("\\vskip2mm\\small $OH=", "$, $CB=", "$, $HA=AB=", "$, $CD=", "$, \\\\ ",
                  std::abs(l.t), l.p, l.n, l.r + 1);
  }
  TexTextNum2Ln("$r=", "$, $CL=", "$,", l.r, l.r);
  TexTextNum2Ln(" $AG=", "$,  $\\omega_{" + name + "}=", "$. ", l.n - l.m, l.omega[l.given]);
}

}  // namespace

void Kinematics28Head() {
  VariantBoxWidth = 180;
  OpenAnswerTable(9);
  TexWriteLnAns(
      "\\No &\\mc{$\\omega_{OA_z}$}&\\mc{$\\omega_{AB_z}$}&\\mc{$\\omega_{CB_z}$}&\\mc{$\\omega_{"
      "CD_z}$}& \\mc{$\\omega_{\\mbox{\\scriptsize диск}_z}$}\\\\ \\hline");
  TexWriteLn(
      "В указанном положении механизма задана угловая скорость одного из звеньев (рад/с).  "
      "Длины звеньев даны в сантиметрах. Стержни и нити, направление которых не указано, "
      "считать горизонтальными или вертикальными.  Нить огибает диск радиусом $r$ без "
      "проскальзывания. Найти угловые скорости всех звеньев механизма (рад/с). Ось $z$ перпендикулярна плоскости рисунка и направлена к читателю. ");
  // No textbook line follows to space the statement from the first row of
  // boxes, whose taller box would otherwise touch its last line.
  TexWriteLn("\\par\\vskip2mm");
}

void Kinematics28Variant() {
  PulleyLinkage l = MakePulleyLinkage(VariantParam1, VariantParam2, VariantParam3, VariantParam4,
                                      VariantParam5, VariantParam6, VariantParam7);
  VariantParam6 = static_cast<byte>(l.given);
  MirrorSignX = 1;
  MirrorSignY = 1;
  if (l.scheme == 1) {
    PulleyScheme1(l);
  } else if (l.scheme == 2) {
    PulleyScheme2(l);
  } else {
    PulleyScheme3(l);
  }
  TexWrite("\\vskip7pt");

  TexTextNumAns(" ", " ", FirstVariantNo + VariantIndex - 1);
  for (int i = 1; i <= 5; ++i) {
    if (i == l.given) {
      TexWriteAns(" & ---");
    } else {
      TexTextNumAns(" & ", " ", l.omega[i]);
    }
  }
}
