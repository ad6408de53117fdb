// Problem 14 of the "Кинематика" tab above level 1, "Механизм с муфтой (2)":
// nine sleeve mechanisms with a given angular velocity and acceleration; the
// sleeve's speed and acceleration relative to its rod are asked.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <string>

#include "figures/arcs.h"
#include "figures/bars.h"
#include "figures/blocks.h"
#include "figures/dimensions.h"
#include "figures/fighelpers.h"
#include "figures/geometry.h"
#include "figures/hatching.h"
#include "figures/primitives.h"
#include "figures/trusskit.h"
#include "figures/vectors.h"
#include "problems/kinematics/sleeve_rod_mechanism.h"
#include "problems/kinematics/sleeve_rod_strokes.h"
#include "shell/numeric.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

namespace {

constexpr double kPi = std::numbers::pi;

double X(int i) { return PointX[i]; }
double Y(int i) { return PointY[i]; }
using sleeve_strokes::BlueClose;
using sleeve_strokes::BlueOpen;
using sleeve_strokes::FixedUnless;
using sleeve_strokes::Thick;
using sleeve_strokes::Thin;

// One variant: the shared values, then one routine per scheme that places,
// mirrors and fits the points, draws, and writes the data and the answer.
class Variant {
 public:
  Variant() {
    ToBinaryDigits(static_cast<byte>(VariantParam7), d_);
    k_ = VariantParam4;
    w_ = VariantParam2 + d(1);
    e_ = d(2) + 1 + d(3);
    eps0_ = VariantParam3 - 6;
    if (eps0_ == 0) eps0_ = -9;
    if (eps0_ < 0) eps0_ *= 20;
  }

  void Run() {
    BlockCentered = true;
    MirrorSignX = 1;
    MirrorSignY = 1;
    ClearPoints(8);
    switch (VariantParam1) {
      case 1:
        Scheme1();
        break;
      case 2:
        Scheme2();
        break;
      case 3:
        Scheme3();
        break;
      case 4:
        Scheme4();
        break;
      case 5:
        Scheme5();
        break;
      case 6:
        Scheme6();
        break;
      case 7:
        Scheme7();
        break;
      case 8:
        Scheme8();
        break;
      default:
        Scheme9();
        break;
    }
    TexWrite("\\vskip7pt");
  }

 private:
  int d(int i) const { return d_[i]; }
  int vp6() const { return VariantParam6; }

  // Mirrors points 1..n by P6 and keeps the signs the figure uses.
  void Mirror(int n) {
    MirrorPointsByCode(vp6(), n);
    sx_ = MirrorSignX;
    sy_ = MirrorSignY;
    sxy_ = MirrorSignX * MirrorSignY;
  }

  void Fit(int n, double scale, double w, double h, double x0, double y0) {
    FitPointsToPicture(n, scale);
    BeginPicture(w, h, x0, y0);
  }

  const char* Vp6Mark() const {
    static const char* const kMarks[5] = {"ugalgB", "ugalgB", "ugallB", "ugalnB", "ugaldB"};
    return kMarks[vp6() >= 1 && vp6() <= 4 ? vp6() : 0];
  }

  // The arc of α at (x, y) from the horizontal, of radius r, turned as the
  // figure is mirrored (P6), its letter on the bisector.
  void DrawAlphaArc(double x, double y, double alpha, double r) const {
    const double arcs[5][2] = {
        {0, alpha}, {0, alpha}, {kPi - alpha, kPi}, {2 * kPi - alpha, 2 * kPi}, {kPi, kPi + alpha}};
    const int row = vp6() >= 1 && vp6() <= 4 ? vp6() : 0;
    DrawArcWithText(0, "$\\alpha$", 1, x, y, arcs[row][0], arcs[row][1], r);
  }

  // The answer row: the variant number, |v|, |a| and the scheme's last cells.
  void Answer(const std::string& tail) const {
    const int n = FirstVariantNo + VariantIndex - 1;
    TexWriteLnAns(Str(n, 4) + "&" + Str(std::abs(v_), 4) + "&" + Str(std::abs(a_), 4) + tail);
  }

  void Scheme1() {
    const int k = k_, e = e_, w = w_;
    v_ = 2 * k * e * w;
    a_ = 2 * k * w * ((4 * k + 3) * e * e + eps0_);
    // B at α = π/4 on AD, h above A; C level with B at BC = h/k, as printed.
    SetPoint(1, 0, 0);
    SetPoint(2, 40, 40);
    SetPoint(3, 40 + 40.0 / k, 40);
    SetPoint(4, 70, 70);
    PictureHeight = 65;
    PictureWidth = 130;
    Mirror(4);
    // Mirrored upside down, A's hanging support stands on the topmost hinge:
    // the picture holds it, off the heading.
    Fit(5, 0, 60, sy_ == 1 ? 80 : 84, -15, -7);
    DrawJoint(2);
    FixedUnless(sy_ != 1, 1);
    PutFixedHingeAtPoint(3);
    DrawBlock(5, X(2), Y(2), sxy_ * kPi / 4, 22, 6);
    Thick();
    BlueOpen();
    DrawLine(X(1) + sx_, Y(1) + sy_, X(2) - 8 * sx_, Y(2) - 8 * sy_);
    DrawLine(X(4), Y(4), X(2) + 8 * sx_, Y(2) + 8 * sy_);
    BlueClose();
    DrawBarBetweenHinges(2, 3);
    Thin();
    DrawVerticalDimensionLabeled("$h$", 105, Y(1), Y(3));
    PutLabel("$A$", X(1) - 8 * sx_ - 2, Y(1) - 3);
    PutLabel("$B$", X(2) - 9 * sx_ - 2, Y(2) + 3 * sy_ - 1);
    // Over a short BC the rod AD passes just above C: the letter goes on
    // beyond C instead.
    if (k == 3) {
      PutLabel("$C$", X(3) + (sx_ > 0 ? 4 : -9), Y(3) + 1);
    } else {
      PutLabel("$C$", X(3) - 2, Y(3) + 4);
    }
    PutLabel("$D$", X(4) + 5, Y(4) - 2);
    PutBoxAtPoint(5, Vp6Mark());
    EndPicture();
    if (k == 1) {
      TexWrite("\\vskip2mm{\\small $h=BC$,");
    } else {
      TexTextNumLn("\\vskip2mm{\\small $h=", "BC$,", k);
    }
    TexTextNumLn("$AB=", "$, $\\alpha=\\pi/4$,", 2 * k * w);
    TexTextNum2Ln("$\\omega_{AD z}=", "$,\\\\ $\\varepsilon_{AD z}=", "$.}", sxy_ * e,
                  sxy_ * eps0_);
    // B rides the circle about C: with BC level, ω_BC = −2k·ω_AD, and the
    // printed ω_AD turns with the figure.
    Answer("&" + Str(-2 * k * e * sxy_, 4) + "& --");
  }

  // The coupler AC of the parallelogram moves in translation, level, and
  // carries the sleeve B; the bar OB of fixed length holds B on its circle
  // about O. The sleeve's motion along AC is that of x_B - x_A, with O at
  // the origin and B left of it.
  void ParallelogramSleeve(double oa, double ab, double alpha, double omega, double eps) {
    const double xa = oa * std::cos(alpha), y = oa * std::sin(alpha), xb = xa - ab;
    const double dy = xa * omega, ddy = xa * eps - y * omega * omega;
    const double dxb = -y * dy / xb, ddxb = -(dy * dy + y * ddy + dxb * dxb) / xb;
    const double dxa = -y * omega, ddxa = -xa * omega * omega - y * eps;
    rv_ = dxb - dxa;
    ra_ = ddxb - ddxa;
  }

  void Scheme2() {
    const int k = k_, e = e_, w = w_, vp5 = VariantParam5;
    double alpha = kPi / 4, along = 100, toSleeve = 80;
    // OA and AB in cm, and the unmirrored rotation of OA (the printed one
    // turns with the figure).
    double oa = k, ab = std::sqrt(2.0) * k, omega = e, eps = eps0_;
    switch (vp5) {
      case 1:
        alpha = kPi / 3;
        along = 120;
        oa = ab = 4 * w;
        omega = e * std::sqrt(3.0);
        eps = eps0_ * std::sqrt(3.0);
        break;
      case 2:
        break;
      case 3:
        alpha = std::atan(0.75);
        along = 80;
        toSleeve = 62.5;
        oa = 4 * k;
        ab = 5 * k;
        break;
      default:
        alpha = std::atan(4.0 / 3);
        along = 140;
        toSleeve = 1000.0 / 9;
        oa = 3 * k;
        ab = 5 * k;
        break;
    }
    ParallelogramSleeve(oa, ab, alpha, omega, eps);
    const double y2 = 40 * std::tan(alpha), x4 = 40 + along;
    SetPoint(1, 0, 0);
    SetPoint(2, 40, y2);
    SetPoint(4, x4, y2);
    SetPoint(3, x4 - toSleeve, y2);
    SetPoint(5, along, 0);
    PictureHeight = 55;
    PictureWidth = 110;
    Mirror(5);
    // The letters left of the hinges at x = 0 reach 11 units out: the
    // picture starts there, off a ticket's frame.
    Fit(5, 0, 55, 80, -14, -17);
    for (int i = 2; i <= 5; ++i) DrawJoint(i);
    FixedUnless(sy_ != 1, 1);
    FixedUnless(sy_ != 1, 5);
    DrawBlock(5, X(3), Y(3), 0, 20, 6);
    Thick();
    BlueOpen();
    DrawLine(X(2) + 1.5 * sx_, Y(3), X(3) - 10 * sx_, Y(2));
    DrawLine(X(4) - 1.5 * sx_, Y(3), X(3) + 10 * sx_, Y(2));
    BlueClose();
    DrawBarBetweenHinges(5, 3);
    DrawBarBetweenHinges(1, 2);
    DrawBarBetweenHinges(5, 4);
    Thin();
    PutLabel("$D$", X(1) - 8 * sx_ - 3, Y(1) - 3);
    PutLabel("$C$", X(2) - 9 * sx_ - 2, Y(2) + 3 * sy_ - 1);
    PutLabel("$B$", X(3), Y(3) + 8 * sy_ - 2);
    PutLabel("$A$", X(4) + 7 * sx_ - 3, Y(4) - 2);
    PutLabel("$O$", X(5) - 7 * sx_ - 3, Y(5) - 2);
    DrawAlphaArc(X(5), Y(5), alpha, 11);
    DrawLine(X(5) + 1.5 * sx_, Y(1), X(5) + 15 * sx_, Y(1));
    EndPicture();
    TexWrite("\\vskip2mm{\\small ");
    const int se = sxy_ * e, seps = sxy_ * eps0_;
    switch (vp5) {
      case 1:
        TexTextNum("$OA=AB=", "$,  $\\alpha=\\pi/3$, $\\omega_{OA z}=", 4 * w);
        TexWriteLn(FormatIntCoefficient(se) + "\\sqrt{3}$,\\\\ $\\varepsilon_{OA z}=" +
                   FormatIntCoefficient(seps) + "\\sqrt{3}$.}");
        break;
      case 2:
        TexTextNum3Ln("$OA=OB=", "$,   $\\alpha=\\pi/4$, $\\omega_{OA z}=",
                      "$, \\\\ $\\varepsilon_{OA z}=", "$.}", k, se, seps);
        break;
      case 3:
        TexTextNum4Ln("$OA=", "$,  $AB=", "$,  $\\tg\\alpha=3/4$,  $\\omega_{OA z}=",
                      "$,\\\\  $\\varepsilon_{OA z}=", "$.}", 4 * k, 5 * k, se, seps);
        break;
      default:
        TexTextNum4Ln("$OA=", "$, $AB=", "$,  $\\tg\\alpha=4/3$,  $\\omega_{OA z}=",
                      "$,\\\\  $\\varepsilon_{OA z}=", "$.}", 3 * k, 5 * k, se, seps);
        break;
    }
    TexWrite("$OACD$ --- параллелограмм");
    const int n = FirstVariantNo + VariantIndex - 1;
    TexWriteLnAns(Str(n, 4) + "&" + Str(std::abs(rv_), 4, 2) + "&" + Str(std::abs(ra_), 4, 2) +
                  "& -- & --");
  }

  void Scheme3() {
    const int b = VariantParam2 + d(1) + d(2), c = VariantParam4 + d(3);
    const int g = (d(4) + 1) * (2 * d(5) - 1), h = VariantParam3;
    v_ = -b * c * (g + 1);
    a_ = -g * g * b * (b * b + c * c) - 2 * g * b * b * b - h * c + b * c * c;
    SetPoint(1, 0, 0);
    SetPoint(2, 0, b);
    SetPoint(3, c, 0);
    SetPoint(4, 0, b + 1);
    PictureHeight = 65;
    PictureWidth = 130;
    Mirror(5);
    Fit(5, 0, 55, 80, 10 * sx_ - 25, -1);
    DrawJoint(3);
    DrawJoint(2);
    FixedUnless(sy_ != 1, 1);
    DrawBlock(5, X(3), Y(3), 0, 20, 8);
    DrawBlock(5, X(2), Y(2), 0, 6, 20);
    DrawForceArrow(static_cast<int>(sx_), 0, "$V_C$", g, X(3) + 11 * sx_, Y(3), 18, 14 * sx_ - 4,
                   8 * sy_ - 3);
    PutHatchUD(static_cast<int>(-sy_), X(1) + 5 + (DimScale * c / 2 + 10) * (sx_ - 1),
               Y(3) - 5 * sy_, DimScale * c + 10);
    Thick();
    BlueOpen();
    DrawLine(X(1), Y(1) + 1.5 * sy_, X(1), Y(2) - 10 * sy_);
    DrawLine(X(2), Y(2) + 10 * sy_, X(2), Y(4));
    BlueClose();
    DrawBarBetweenHinges(2, 3);
    Thin();
    PutLabel("$O$", X(1) - 8 * sx_ - 3, Y(1) - 3);
    PutLabel("$B$", X(2) - 9 * sx_ - 3, Y(2) + 3 * sy_ - 1);
    PutLabel("$A$", X(4) + 7 * sx_ - 3, Y(4) - 2);
    PutLabel("$C$", X(3) + 3 * sx_, Y(3) + 9 * sy_ - 2);
    EndPicture();
    TexWrite("\\vskip2mm{\\small ");
    TexTextNum3Ln("$OB=", "$,  $OC=", "$,  $\\omega_{OA z}=", "$,\\\\ ", b, c, sxy_ * b);
    TexTextNum2Ln("$\\varepsilon_{OA z}=", "$,  $v_C=", "$.}", sxy_ * h, std::abs(g) * b * b);
    // ω_BC = b(g + 1) turns with the figure: v_C - v_B = ω_BC k × (C - B).
    Answer("&" + Str(b * (g + 1) * sxy_, 4) + "& --");
  }

  // The printed ω and ε keep their signs in a mirrored figure, where they
  // turn the other way: the ε-term of the relative acceleration follows the
  // figure. Unmirrored, a rise of ε_AB lowers the relative acceleration.
  void Scheme4() {
    const int k = k_, k1 = k + 1, ab = 3 * k, omegaAb = 3 * k;
    const int epsAb = -5 * VariantParam3 - VariantParam2 - k;
    SetPoint(1, 0, 0);
    SetPoint(2, 3, 4);
    SetPoint(3, 3 * k1, 0);
    SetPoint(4, 3, 0);
    PictureHeight = 60;
    PictureWidth = 130;
    Mirror(5);
    v_ = 12 * k * k1;
    a_ = k1 * ((75 * k1 - 27) * k * k - 4 * sxy_ * epsAb);
    Fit(5, 0, 55, 80, 10 * sx_ - 25, -7 - 3 * sy_);
    DrawAnglePieceInSleeve(std::atan(4.0 / 3) * sy_, {"$B$", "$A$", "$O$", "$C$"}, "\\alpha");
    EndPicture();
    TexWrite("\\vskip2mm{\\small ");
    TexTextNum2Ln("$OC=5$,  $AC=4$, $AB=", "$,  $\\tg\\alpha=4/3$, \\\\ $\\omega_{AB z}=", "$, ",
                  ab, omegaAb);
    TexTextNumLn("$\\varepsilon_{AB z}=", "$.}", epsAb);  // the data end with a full stop
    // C's rise is A's, −AB·ω_AB, while C turns about O 3 units right of
    // it: ω_OC = −k·ω_AB, the same in every mirroring.
    Answer("& -- &" + Str(-3.0 * k * k, 4, 2));
  }

  void Scheme5() {
    const int k = k_, m = VariantParam5;
    const double omega = 2.5 * k, eps = 2.5 * m;
    SetPoint(1, 0, 0);
    SetPoint(2, 49, 62);
    SetPoint(3, 72, 34);
    SetPoint(4, 100, 0);
    SetPoint(5, 45, 20);
    PictureHeight = 70;
    PictureWidth = 140;
    Mirror(5);
    v_ = 24 * sxy_ * k;
    // The printed ω and ε change sign with the figure, so the motion is the
    // mirror image and the relative acceleration keeps its value.
    a_ = -35 * k * k + 24 * m;
    Fit(5, 1, 55, 80, 10 * sx_ - 25, -7 - 3 * sy_);
    Thin();
    PutHatchUD(static_cast<int>(-sy_), -15, Y(1) - 4 * sy_, 130);
    PutLabel("$O$", X(1) - 6 * sx_ - 2, Y(1) + 6 * sy_ - 3);
    PutLabel("$B$", X(3) + 7 * sx_ - 3, Y(3) + 5 * sy_ - 2);
    PutLabel("$C$", X(4) + 3 * sx_, Y(4) + 8 * sy_ - 3);
    PutLabel("$A$", 54, Y(2) - 1);
    for (int i = 1; i <= 4; ++i) DrawJoint(i);
    const bool plain = vp6() == 1 || vp6() == 4;
    DrawBlock(5, X(3), Y(3), plain ? 5 * kPi / 7 : 2 * kPi / 7, 22, 6);
    DrawBlock(5, X(4), Y(4), 0, 20, 6);
    SetLineWidth(8);
    DrawBarChain3(3, 1, 2);
    BlueOpen();
    DrawLine(X(1) - 1, Y(1) - sy_, X(1) - 6, Y(1) - 4 * sy_);
    DrawLine(X(1) + 1, Y(1) - sy_, X(1) + 6, Y(1) - 4 * sy_);
    DrawLine(X(1) + 50 * sx_, Y(1) + 61 * sy_, X(1) + 65 * sx_, Y(1) + 43 * sy_);
    DrawLine(X(1) + 99 * sx_, Y(1) + sy_, X(1) + 79 * sx_, Y(1) + 25 * sy_);
    BlueClose();
    EndPicture();
    TexWrite("\\vskip2mm{\\small ");
    TexWrite("$OA=OB=AC=2.5$,  $OC=3$, \\\\");
    if (VariantParam2 == 1) {
      TexTextNum2Ln("$\\omega_{OA z}=", "$, $\\varepsilon_{OA z}=", "$.}", sxy_ * omega,
                    sxy_ * eps);
    } else {
      TexTextNum2Ln("$\\omega_{OB z}=", "$, $\\varepsilon_{OB z}=", "$.}", -3 * sxy_ * omega,
                    -3 * sxy_ * eps);
    }
    Answer("& -- & --");
  }

  void Scheme6() {
    const int k = k_, p = VariantParam2 + 2, q = 5 - VariantParam2, m = VariantParam5;
    // The rhombus OECD at the printed α (sin α = p/5, cos α = q/5) with its
    // side OD of 90; B halves CD, and A on EC stands as far from B as from
    // C: AC = OD/(4 cos α).
    const double side = 90, cs = q / 5.0, sn = p / 5.0, alpha = std::atan2(sn, cs);
    SetPoint(1, 0, 0);
    SetPoint(2, side * cs, side * sn);
    SetPoint(3, side + side * cs, side * sn);
    SetPoint(4, PointX[3] - side / (4 * cs), side * sn);
    SetPoint(6, side, 0);
    SetMidpoint(5, 3, 6);
    // The rod CD up to 25 from the sleeve's ends.
    SetPoint(7, PointX[3] - 25 * cs, PointY[3] - 25 * sn);
    SetPoint(8, side + 25 * cs, 25 * sn);
    PictureHeight = 45;
    PictureWidth = 130;
    Mirror(8);
    const int e = -VariantParam3 * sxy_;
    v_ = -k * m * p;
    // The printed ε turns with the figure while ω does not: in a figure
    // mirrored in x or y alone the rhombus angle grows against the printed
    // rotation, so the ε-term keeps its unmirrored value.
    a_ = -k * (m * m * q + sxy_ * p * e);
    Fit(8, 0, 55, 80, 10 * sx_ - 25, -7 - 3 * sy_);
    PointY[4] = PointY[4] - 1.2 * sy_;
    Thin();
    PutLabel("$O$", X(1) - 6 * sx_ - 3, Y(1) + 3 * sy_ - 3);
    // D under its rod (over it, mirrored in y), moved 2 off the rod across
    // it: at the bare offset a mirrored figure's D stood on the rod.
    PutLabel("$D$", X(6) + 9 * sx_ - 3 + 2 * sx_ * sn, Y(6) + sy_ - 3 - 2 * sy_ * cs);
    PutLabel("$B$", X(5) + 9 * sx_ - 3, Y(5) - sy_ - 3);
    PutLabel("$C$", X(3) + 7 * sx_ - 3, Y(3) + 2 * sy_ - 3);
    // A one unit farther off AB than its box alone needs: the italic A's
    // foot serif on the bar's side reaches nearly to the box's side.
    PutLabel("$A$", X(4) - 7 * sx_ - 3, Y(4) - 5 * sy_ - 3);
    PutLabel("$E$", X(2) - 7 * sx_ - 2, Y(2) + 2 * sy_ - 3);
    for (int i = 2; i <= 5; ++i) DrawJoint(i);
    const bool plain = vp6() == 1 || vp6() == 4;
    DrawBlock(5, X(5), Y(5), plain ? alpha : kPi - alpha, DimScale * 22, 6);
    FixedUnless(!(vp6() == 1 || vp6() == 2), 1);
    FixedUnless(!(vp6() == 1 || vp6() == 2), 6);
    SetLineWidth(8);
    DrawBarChain3(1, 2, 3);
    DrawBarBetweenHinges(4, 5);
    BlueOpen();
    DrawBarFromHinge(8, 6);
    DrawBarFromHinge(7, 3);
    BlueClose();
    Thin();
    // The arc's centre stays on O in every mirroring: moved off it, the
    // down-left arc set its "α" on the bar OE.
    DrawAlphaArc(X(1), Y(1), alpha, 10);
    EndPicture();
    TexWrite("\\vskip2mm{\\small ");
    TexTextNumLn("$OE=EC=CD=OD$,  $AB=AC=", "$, \\\\", 2.5 * k);
    TexTextNum3Ln("$\\sin\\alpha=", "$, $\\omega_{OE z}=", "$, $\\varepsilon_{OE z}=", "$.}",
                  p / 5.0, m, e);
    Answer("& -- & --");
  }

  void Scheme7() {
    const int k = k_, p = VariantParam2 + 2, q = 5 - VariantParam2, h = VariantParam3;
    const int m = VariantParam5;
    // OB at the printed α (sin α = p/5) with A its midpoint, OA = AB = AC =
    // 67: C on the horizontal through O, B right above C.
    const double half = 67, cs = q / 5.0, sn = p / 5.0, alpha = std::atan2(sn, cs);
    SetPoint(1, -2 * half * cs, 0);
    SetPoint(2, -half * cs, half * sn);
    SetPoint(3, 0, 0);
    SetPoint(4, 0, 2 * half * sn);
    // The rod's ends past the sleeve B.
    SetPoint(5, 0, PointY[4] - 10);
    SetPoint(6, 0, PointY[4] + 10);
    SetPoint(7, 0, PointY[4] + 18);
    // As tall as the picture allows: at the steeper α the figure is narrow.
    PictureHeight = 60;
    PictureWidth = 110;
    Mirror(7);
    v_ = k * m * q;
    // The printed ω and ε keep their signs when the figure is mirrored alone
    // in x or y, where they turn the other way: the ω²-term follows the figure.
    a_ = k * (h * q - sxy_ * m * m * p);
    Fit(7, 0, 55, 80, 10 * sx_ - 25, 2 * (1 - sy_));
    PointY[2] = PointY[2] - 1.4 * sy_;
    DrawJoint(2);
    DrawJoint(3);
    DrawJoint(4);
    Thin();
    PutLabel("$O$", X(1) - 6 * sx_ - 3, Y(1) - 3);
    PutLabel("$B$", X(4) + 9 * sx_ - 3, Y(4) - 3);
    PutLabel("$C$", X(3) + 9 * sx_ - 3, Y(3) + 8 * sy_ - 3);
    PutLabel("$A$", X(2) - 2 - 2 * sx_, Y(2) + 6 * sy_ - 3);
    DrawBlock(5, X(3), Y(3), 0, 20, 6);
    DrawBlock(5, X(4), Y(4), 0, 6, DimScale * 20);
    PutFixedHingeAtPoint(1);
    SetLineWidth(8);
    // The guide runs on to O's ring: the side α is measured from.
    DrawLine(X(3) - 10 * sx_, Y(3), X(1) + 1.5 * sx_, Y(1));
    DrawLine(X(3) + 10 * sx_, Y(3), X(3) + 20 * sx_, Y(3));
    DrawBarBetweenHinges(1, 4);
    DrawBarBetweenHinges(2, 3);
    BlueOpen();
    DrawBarFromHinge(5, 3);
    DrawBarFromHinge(6, 7);
    BlueClose();
    Thin();
    PutHatchLR(static_cast<int>(sx_), X(3) + 20 * sx_, Y(3) - 5, 10);
    DrawAlphaArc(X(1), Y(1), alpha, 10);
    EndPicture();
    TexWrite("\\vskip2mm{\\small ");
    TexTextNumLn("$OA=AB=AC=", "$, \\\\", 2.5 * k);
    TexTextNum3Ln("$\\sin\\alpha=", "$, $\\omega_{OB z}=", "$, $\\varepsilon_{OB z}=", "$.}",
                  p / 5.0, m, h);
    Answer("& -- & --");
  }

  // The crank and slider of schemes 8 and 9, with the sleeve block in blue.
  void SliderAndSleeve(double w, double h) {
    BlockColor = "\\Blue";
    DrawBlock(9, X(4), Y(4), 0, w, h);
    BlockColor = "\\OliveGreen";
    PutFixedHingeAtPoint(1);
    SetLineWidth(8);
    DrawBarChain3(1, 2, 3);
  }

  void WriteCrankData(int oa, int omega, int eps) {
    TexWrite("\\vskip2mm{\\small ");
    TexTextNum3Ln("$OA=", "$,  $AB=5$,\\\\  $\\omega_{OA z}=", "$, $\\varepsilon_{OA z}=", "$.}",
                  oa, omega, eps);
  }

  void Scheme8() {
    const int p = VariantParam2 + 2, q = 5 - VariantParam2, k1 = k_ + 1, m = VariantParam5;
    const int oa = q * k1, omega = m * (p - 1), eps = -VariantParam3 * p * p - vp6();
    // OA and AB = 5 to one scale: 10 units a centimetre, less for a long
    // OA so the figure keeps its width.
    const double u = std::min(10.0, 96.0 / oa);
    SetPoint(1, -u * oa, u * p);
    SetPoint(2, 0, u * p);
    SetPoint(3, -u * q, 0);
    SetPoint(4, 0, 0);
    SetPoint(5, 0, 10);
    SetPoint(6, 0, -10);
    PictureHeight = 90;
    PictureWidth = 140;
    Mirror(6);
    // The printed ω and ε keep their signs when the figure is mirrored in x
    // or y alone, where they turn the other way: the ε-term follows the figure.
    if (p == 3) {
      v_ = 6 * k1 * m;
      a_ = k1 * (25 * k1 * m * m + 3 * sxy_ * eps);
    } else {
      v_ = 12 * k1 * m;
      a_ = k1 * (75 * k1 * m * m + 4 * sxy_ * eps);
    }
    Fit(6, 1, 55, 80, -33, -2 * (1 - sy_) - 5);
    DrawJoint(2);
    DrawJoint(3);
    Thin();
    DrawVerticalDimensionNumber(-7, X(1) - 13 * sx_, Y(1), Y(3), p);
    PutLabel("$O$", X(1) - 3, Y(1) + 3);
    PutLabel("$B$", X(3) - 3 * sx_, Y(3) + 6);
    PutLabel("$A$", X(2) + 7 * sx_ - 3, Y(2) - 2);
    PutHatchUpDown(X(3) - 35 * sx_, Y(3), 6);
    DrawBlock(5, X(3), Y(3), 0, 20, 6);
    SliderAndSleeve(6, 20);
    DrawBarFromHinge(5, 2);
    DrawLine(X(4), Y(4) - 10 * sy_, X(4), Y(4) - 20 * sy_);
    BlueOpen();
    DrawLine(X(3) + 10 * sx_, Y(3), X(4) - 3 * sx_, Y(4));
    DrawLine(X(3) - 10 * sx_, Y(3), X(3) - 47 * sx_, Y(4));
    BlueClose();
    EndPicture();
    WriteCrankData(oa, omega, eps);
    Answer("& -- & --");
  }

  void Scheme9() {
    const int g = vp6() + VariantParam4, p = VariantParam2 + 2, q = 5 - VariantParam2;
    const int m = VariantParam5;
    SetPoint(1, -10 * (g + p), 0);
    SetPoint(2, -10 * p, 0);
    SetPoint(3, 0, -10 * q);
    PictureHeight = 90;
    PictureWidth = 140;
    Mirror(6);
    v_ = 0;
    a_ = 12 * g * m * m;
    Fit(6, 1, 55, 80, -33, -20 - 3 * (sy_ - 1));
    DrawJoint(2);
    DrawJoint(3);
    Thin();
    DrawHorizontalDimensionNumber(X(1), X(3), -20 - 3 * (sy_ - 1), g + p);
    PutLabel("$O$", X(1) - 8 * sx_ - 2, Y(1) - 3);
    PutLabel("$B$", X(3) + 8 * sx_ - 3, Y(3) - 3);
    PutLabel("$A$", X(2) - 2 - 3 * sx_, Y(2) + 4 - 6 * (sy_ + 1));
    PutHatchBothSides(X(3), Y(4) - 12 * sy_ - 3, 6);
    DrawBlock(5, X(3), Y(3), 0, 6, 20);
    SliderAndSleeve(20, 6);
    DrawLine(X(2) + 1.5 * sx_, Y(4), X(4) - 10 * sx_, Y(4));
    DrawLine(X(4) + 10 * sx_, Y(4), X(4) + 20 * sx_, Y(4));
    BlueOpen();
    DrawLine(X(3), Y(3) + 10 * sy_, X(3), Y(4) - 3 * sy_);
    DrawLine(X(3), Y(3) - 10 * sy_, X(3), Y(3) - 15 * sy_);
    BlueClose();
    EndPicture();
    WriteCrankData(g, q * m, VariantParam3);
    const int n = FirstVariantNo + VariantIndex - 1;
    TexWriteLnAns(Str(n, 4) + "& 0 &" + Str(std::abs(a_), 4) + "& -- & --");
  }

  BinaryDigits d_;
  int k_ = 1, w_ = 1, e_ = 1, eps0_ = 1;
  int v_ = 0, a_ = 0;
  double rv_ = 0, ra_ = 0;  // scheme 2's relative speed and acceleration
  double sx_ = 1, sy_ = 1;
  int sxy_ = 1;
};

}  // namespace

void Kinematics14AltHead() {
  VariantBoxWidth = 175;
  DefineSleeveOnHingeBox();
  OpenAnswerTable(5);
  TexWriteLn(
      "В указанном  положении механизма определить скорость и ускорение муфты $B$ относительно "
      "стержня, по которому она движется.  Скорости даны в см/с, ускорения --- в см/с$^2$, "
      "угловая скорость в  "
      "рад/с, "
      "угловое ускорение в рад/с$^2$, размеры в сантиметрах. Стержни, направление которых "
      "не "
      "указано, считать горизонтальными или вертикальными. Ось $z$ перпендикулярна плоскости "
      "рисунка и направлена к читателю. ");
  CiteTextbookA(216);
  TexWriteLnAns(
      "\\ru \\No &\\mc{$v_{\\mbox{\\scriptsize от}}$}&\\mc{$a_{\\mbox{\\scriptsize "
      "от}}$}&\\mc{$\\omega_{BCz}$}&\\mc{$\\omega_{OCz}$} "
      "\\\\\\hline");
}

void Kinematics14AltVariant() { Variant().Run(); }
