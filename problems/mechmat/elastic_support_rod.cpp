// Stability of a rod on an elastic support ("Механика материалов" tab, problem 33).
#include "problems/mechmat/elastic_support_rod.h"

#include <cmath>
#include <cstdlib>
#include <numbers>
#include <string>

#include "figures/bars.h"
#include "figures/hatching.h"
#include "figures/primitives.h"
#include "figures/springs.h"
#include "figures/vectors.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

namespace {

// Ties each of ten rod schemes to a buckling relation f(u), u = kl, and writes a drawn variant
// with its answer μ = π/u. The variant parameters choose the scheme and a tabulated point in its
// interval; the point gives the stiffness to print, and bisection recovers u from that printed
// number. The drawing switches on the same scheme number separately, so formula, interval, spring
// kind and end supports must be changed together. MechMat33Head defines boxes that the variants
// place, so it has to run first.
constexpr double kPi = std::numbers::pi;
// The expression u cos u − sin u vanishes at that root. It is the numerator of f in schemes 2 and
// 5, which end here with f near zero, and the denominator in 3 and 9, which start here beside a
// pole.
constexpr double kFirstRootTanU = 4.49;  // near the first positive root of tan u = u

struct Interval {
  double lo, hi;
};

// The open interval of u = kl in which each scheme's wanted root lies.
Interval SchemeInterval(int scheme) {
  static const Interval kIntervals[11] = {
      {0, 0},
      {kPi / 2, kPi},              // 1
      {kPi, kFirstRootTanU},       // 2
      {kFirstRootTanU, 2 * kPi},   // 3
      {kPi, 2 * kPi},              // 4
      {kPi / 2, kFirstRootTanU},   // 5
      {kPi / 2, kPi},              // 6
      {kPi / 2, kPi},              // 7
      {0, kPi / 2},                // 8
      {kFirstRootTanU, 2 * kPi},   // 9
      {kPi, 2 * kPi},              // 10
  };
  return scheme >= 1 && scheme <= 10 ? kIntervals[scheme] : kIntervals[0];
}

void PutClampedLeftEnd() { PutHatchLR(-1, 1.5, -4, 8); }

void DrawLeftEnd(int scheme) {
  switch (scheme) {
    case 1:
    case 3:
    case 4:
      PutClampedLeftEnd();
      break;
    case 2:
    case 5:
      PutBox("hingleft", 0, 0);
      break;
    case 6:
      PutBox("slhingleft", 0, 0);
      break;
    case 10:
      PutBox("slhingleftp", 0, 0);
      break;
    default:  // 7, 8, 9
      PutBox("hingleftp", 0, 0);
      break;
  }
}

void DrawRightEnd(int scheme) {
  switch (scheme) {
    case 1:
      PutBox("pruzVl", 60, -1.5);
      DrawJoint(2);
      break;
    case 2:
    case 3:
    case 6:
      PutBox("hingrightp", 60, 0);
      break;
    case 4:
    case 5:
      PutBox("slhingrightp", 60, 0);
      break;
    case 7:
      PutBox("slhingright", 60, 0);
      break;
    case 9:
    case 10:
      PutHatchUpDown(52, 0, 6);
      break;
    default:  // 8: a free end
      break;
  }
}

// The spiral of a rotational spring: 36 steps of 18° inwards from (0, -4.5).
void DefineSpiralSpringBox() {
  // The radius shrinks from 4.5 to 4.5 − 35/16 = 2.3125 over 1.75 turns. Dividing by 16.0 matters:
  // integer division would hold the radius constant for 16 points and then jump.
  BeginSbox("hingpru");
  SetLineWidth(4);
  MoveTo(0, -4.5);
  for (int k = 0; k <= 35; ++k) {
    const double theta = k * 2 * kPi / 20 - kPi / 2;
    const double r = 4.5 - k / 16.0;
    LineTo(r * std::cos(theta), r * std::sin(theta));
  }
  SetLineWidth(1);
  EndSboxPic();
}

// Simple boxes come before the ones that nest them: hingpru before hingrightp and hingleftp,
// hingleft before hingleftp, and each sliding support before its sprung form.
void DefineSupportBoxes() {
  DefineSpiralSpringBox();

  BeginSbox("hingrightp");
  SetLineWidth(4);
  PutBox("hingpru", 0, 0);
  PutBox("dnst", 0, 0);
  EndSboxPic();

  BeginSbox("hingleft");
  SetLineWidth(4);
  DrawLine(-1.5, 0, -7.5, 0);
  PutHatchLR(-1, -10.5, -4, 8);
  DrawCircle(-9, 0, 3);
  PutBox("dnst", 0, 0);
  EndSboxPic();

  BeginSbox("hingleftp");
  PutBox("hingleft", 0, 0);
  PutBox("hingpru", 0, 0);
  EndSboxPic();

  BeginSbox("slhingleft");
  SetLineWidth(12);
  DrawLine(1.7, -5, 1.7, 5);
  SetLineWidth(1);
  PutHatchLR(-1, -0.5, -9, 16);
  EndSboxPic();

  BeginSbox("slhingleftp");
  PutBox("slhingleft", 0, 0);
  PutBox("pruzVl", 1.8, -2);
  EndSboxPic();

  BeginSbox("slhingright");
  SetLineWidth(9);
  DrawLine(-3.5, 2, -3.5, 11);
  DrawLine(-3.5, -2, -3.5, -9);
  DrawLine(-7, 1.5, -2, 1.5);
  DrawLine(-7, -1.5, -2, -1.5);
  SetLineWidth(1);
  PutHatchBothSides(-3.5, 5, 5);
  PutHatchBothSides(-3.5, -10, 5);
  EndSboxPic();

  BeginSbox("slhingrightp");
  PutBox("slhingright", 0, 0);
  PutBox("pruzVl", -3.5, -6);
  EndSboxPic();
}

}  // namespace

bool LinearSpringScheme(int scheme) {
  // These are the schemes whose end supports include the pruzVl box; the other six include hingpru
  // instead. Each scheme has exactly one of the two.
  return scheme == 1 || scheme == 4 || scheme == 5 || scheme == 10;
}

double ElasticSupportStiffness(int scheme, double u) {
  const double c = std::cos(u), s = std::sin(u);
  // Schemes sharing a formula may still differ in interval: 1 stops at π, while 5 runs on to 4.49.
  // Several denominators vanish at interval ends, so u must stay strictly inside.
  switch (scheme) {
    case 1:
    case 5:
      return (u * c - s) / (u * u * u * c);
    case 2:
      return (u * c - s) / (u * u * s);
    case 3:
    case 9:
      return (2 - 2 * c - u * s) / (u * (u * c - s));
    case 4:
    case 10:
      return (u * s + 2 * c - 2) / (u * u * u * s);
    case 6:
    case 7:
      return -s / (u * c);
    case 8:
      return c / (u * s);
    default:
      return 0;
  }
}

ElasticSupportPoint ElasticSupportPointOf(int scheme, int k) {
  const Interval range = SchemeInterval(scheme);
  // Eleven steps with k = 1..10 leave out both ends. For scheme 1 and k = 5, u = π/2 + 5π/22 =
  // 2.285, the stiffness is 0.288 and μ = 22/16 = 1.375.
  const double h = (range.hi - range.lo) / 11;
  ElasticSupportPoint p;
  p.u = range.lo + k * h;
  p.stiffness = ElasticSupportStiffness(scheme, p.u);
  p.mu = kPi / p.u;
  return p;
}

double ElasticSupportRootOf(int scheme, double stiffness, double near) {
  const Interval range = SchemeInterval(scheme);
  // Half a step either way of the tabulated point: the interval's ends and
  // the poles of f next to them stay outside, and f is monotonic inside.
  const double half = (range.hi - range.lo) / 22;
  double lo = near - half, hi = near + half;
  // Records which side of the target lo is on, so the same loop serves rising and falling f. A
  // midpoint on that side replaces lo, otherwise hi. The root must lie in the bracket: with no
  // crossing the result just drifts to hi.
  const bool risingAtLo = ElasticSupportStiffness(scheme, lo) < stiffness;
  // The bracket is at most π/11 wide, so 80 halvings take it below double precision and no
  // tolerance test is needed.
  for (int k = 0; k < 80; ++k) {
    const double mid = (lo + hi) / 2;
    ((ElasticSupportStiffness(scheme, mid) < stiffness) == risingAtLo ? lo : hi) = mid;
  }
  return (lo + hi) / 2;
}

void ElasticSupportData() {
  const int scheme = VariantParam1;
  const ElasticSupportPoint p = ElasticSupportPointOf(scheme, VariantParam2);
  const std::string stiffness = Str(p.stiffness, 5, 3);
  TexWriteLn((LinearSpringScheme(scheme) ? "$a=" : "$b=") + stiffness + " $ ");
  // The student has only the three printed decimals of the stiffness, and
  // they move μ in its third decimal: the key is the root of what is printed.
  const double u = ElasticSupportRootOf(scheme, std::strtod(stiffness.c_str(), nullptr), p.u);
  TexWriteLnAns(std::to_string(FirstVariantNo + VariantIndex - 1) + " & " +
                Str(std::numbers::pi / u, 5, 3));
}

void MechMat33Head() {
  DefineVerticalSpringBoxLeft(2, 4, 1, 1, "");
  VariantBoxWidth = 170;
  OpenAnswerTable(4);
  TexWriteAns("\\No\\ru &\\mc{$\\mu$} \\\\\\hline");
  DefineSupportBoxes();
  // The Cyrillic subscripts stand in text mode: math fonts have no Cyrillic glyphs.
  TexWriteLn(
      " Прямолинейный стержень длиной $l$, закрепленный на одном конце в упругой опоре, "
      "сжимается продольной силой $P$.  Задана относительная жесткость для линейного смещения "
      "$\\Delta y$ опоры $a=EJ/(c_1l^3)$, где $c_1$ --- жесткость пружины "
      "($N_{\\mbox{\\scriptsize упр}}=c_1\\Delta y$) или относительная жесткость для "
      "углового смещения $\\Delta\\varphi$   $b=EJ/(c_2l)$,  где $c_2$ --- жесткость пружины "
      "($M_{\\mbox{\\scriptsize упр}}=c_2\\Delta \\varphi$). Определить коэффициент $\\mu$ "
      "приведения длины стержня.\\\\ \\noindent ");
}

void MechMat33Variant() {
  // Nodes 1 and 2 are set before drawing because the joint and the bar refer to them by number.
  // The length 60 is repeated as a literal in DrawRightEnd.
  PointX[1] = 0;
  PointY[1] = 0;
  PointX[2] = 60;
  PointY[2] = 0;
  ElasticSupportData();

  const int scheme = VariantParam1;
  BeginPicture(70, 68, -30, -29);
  DrawLeftEnd(scheme);
  DrawRightEnd(scheme);
  // These are the schemes with hingrightp at the right end; their force is placed 4 units further
  // out.
  const bool farForce = scheme == 2 || scheme == 3 || scheme == 6;
  DrawRedForceLabeled(-1, 0, "$P$", farForce ? 85 : 81, 0, 20, -3, 3);
  SetLineWidth(9);
  DrawBarBetweenHinges(1, 2);
  SetLineWidth(1);
  EndPicture();
}
