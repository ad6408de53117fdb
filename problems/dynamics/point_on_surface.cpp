// Motion of a point on a smooth surface: the reaction of the surface
// ("Динамика" tab, problem 23).
//
// Each surface kind has three orientations. The force carries F0 = G·c on
// one axis and velocity terms that cancel the surface's curvature term, so
// the reaction along grad f/|grad f| is a whole number: N·G = -grad f·F.
#include "problems/dynamics/point_on_surface.h"

#include <string>

#include "shell/numeric.h"
#include "shell/state.h"
#include "shell/tables.h"
#include "shell/texout/answers.h"
#include "shell/texout/fractions.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

namespace {

// What the surface writers read: the gradient column, the leg pair of the
// bilinear surface, the lengths and the parameters of the orientation.
struct SurfaceData {
  // The g values are the sizes of the gradient components at the given point; some surfaces make
  // one or two of them negative there. Since F0 = G*c, dividing by G leaves plus or minus c times
  // a single component, which is what the writers return. The bilinear surface uses a and b in
  // place of the g values.
  int g1, g2, g3, a, b, G, c, F0;
  // p3 is the orientation, and most writers treat a value other than 1 or 2 as the third one. p5
  // and p6 serve as a mass in some surfaces and as a coordinate that does not affect the answer in
  // others. p7 holds the same number as c.
  int p3, p5, p6, p7;
};

// Each squared coordinate is 1 at the given point, so a term (g/2)y^2 contributes g to the
// gradient and g*y'^2 to the curvature. With m = 1 the force term -y'^2 removes the latter. For g1
// = 1, G = 3 and c = 3 the force is F0 = 9 and the first orientation gives N = -1*9/3 = -3.
int WriteQuadraticSurface(const SurfaceData& d) {
  switch (d.p3) {
    case 1:
      TexTextNumLn("$\\vec F=(", ",-\\dot y^2,-\\dot z^2)$, $m=1$, $y=1$, $z=1$, $$f=", d.F0);
      WriteCoef(d.g1);
      TexWrite("\\,x+");
      // Divided by 2.0 because integer division would turn an odd 3 into 1, and the gradient would
      // no longer have the length G.
      WriteCoef(d.g2 / 2.0);
      TexWrite("\\,y^2+");
      WriteCoef(d.g3 / 2.0);
      TexWrite("\\,z^2.");
      TexWrite("$$");
      return -d.c * d.g1;
    case 2:
      TexTextNumLn("$\\vec F=(-\\dot x^2,", ",-\\dot z^2)$, $m=1$, $x=1$, $z=1$, $$f=", d.F0);
      WriteCoef(d.g1 / 2.0);
      TexTextNumLn("\\,x^2+", "\\,y+", d.g2);
      WriteCoef(d.g3 / 2.0);
      TexWrite("\\,z^2.");
      TexWrite("$$");
      return -d.c * d.g2;
    default:
      TexTextNumLn("$\\vec F=(-\\dot x^2,-\\dot y^2,", ")$,  $m=1$, $x=1$, $y=1$, $$f=", d.F0);
      WriteCoef(d.g1 / 2.0);
      TexWrite("\\,x^2+");
      WriteCoef(d.g2 / 2.0);
      TexTextNumLn("\\,y^2+", "\\,z.", d.g3);
      TexWrite("$$");
      return -d.c * d.g3;
  }
}

// At coordinate 1 the slope of (g/pi)sin(pi x) is g*cos(pi) = -g, so the result is positive. The
// second derivative holds sin(pi) = 0, so no velocity term is needed and the mass p5 may be
// anything without changing N.
int WriteSineSurface(const SurfaceData& d) {
  // The coordinate printed from h enters the surface only linearly, so it does not influence the
  // gradient or the answer.
  const int h = 3 - d.p6;
  switch (d.p3) {
    case 1:
      TexTextNum3Ln("$\\vec F=(", ",0,0)$, $m=", "$,  $x=1$, $y=", "$,  $$f=(", d.F0, d.p5, h);
      TexTextNum3Ln("", "/\\pi)\\sin(\\pi x)+", "\\,y + ", "\\,z.$$", d.g1, d.g2, d.g3);
      return d.c * d.g1;
    case 2:
      TexTextNum3Ln("$\\vec F=(0,", ",0)$, $m=", "$, $x=", "$,  $y=1$,   $$f=", d.F0, d.p5, h);
      WriteCoef(d.g1);
      TexTextNum2Ln("\\,x +(", "/\\pi)\\sin(\\pi y)+", "\\,z.$$", d.g2, d.g3);
      return d.c * d.g2;
    default:
      TexTextNum3Ln("$\\vec F=(0,0,", ")$, $m=", "$, $x=", "$, $z=1$,  $$f=", d.F0, d.p5, h);
      WriteCoef(d.g1);
      TexTextNum2Ln("\\,x+", "\\,y+(", "/\\pi)\\sin(\\pi z).$$", d.g2, d.g3);
      return d.c * d.g3;
  }
}

// At coordinate 1 the exponential is 1, and so its first and second derivatives both equal the
// coefficient. The curvature term is then m*g*x'^2, which is why the factor before the squared
// velocity must equal the printed mass: 2, 3 and 4 in the three orientations.
int WriteExponentialSurface(const SurfaceData& d) {
  switch (d.p3) {
    case 1:
      TexTextNum2Ln("$\\vec F=(", "-2\\,\\dot x^2,0,0)$, $m=2$, $x=1$, $y=", "$, $$f=", d.F0, d.p5);
      WriteCoef(d.g1);
      TexWrite("\\,e^{x-1}+");
      WriteCoef(d.g2);
      TexTextNumLn("\\,y+", "\\,z.", d.g3);
      TexWrite("$$");
      return -d.c * d.g1;
    case 2:
      TexTextNum2Ln("$\\vec F=(0,", "-3\\,\\dot y^2,0)$, $m=3$, $x=", "$, $y=1$,  $$f=", d.F0,
                    d.p5);
      WriteCoef(d.g1);
      TexWrite("\\,x+");
      WriteCoef(d.g2);
      TexTextNumLn("\\,e^{y-1}+", "\\,z.", d.g3);
      TexWrite("$$");
      return -d.c * d.g2;
    default:
      TexTextNum2Ln("$\\vec F=(0,0,", "-4\\,\\dot z^2)$, $m=4$, $y=", "$, $z=1$,  $$f=", d.F0,
                    d.p5);
      WriteCoef(d.g1);
      TexWrite("\\,x+");
      WriteCoef(d.g2);
      TexTextNumLn("\\,y+", "\\,e^{z-1}", d.g3);
      TexWrite("$$");
      return -d.c * d.g3;
  }
}

// At x = 1 the term (g1/pi)x sin(pi x) has slope -g1 and second derivative -2 g1. The first two
// orientations push along x with F0, giving +c*g1; the last pushes along z, giving -c*g3.
int WriteXSineSurface(const SurfaceData& d) {
  int n = 0;
  switch (d.p3) {
    case 1:
      // The balancing force acts along z, where the gradient is g3, so its product is
      // 2*g1*g3*x'^2. The mass must be g3 to make the curvature term -2*g1*g3*x'^2 cancel it. The
      // second orientation does the same along y with mass g2.
      TexTextNum4Ln("$\\vec F=(", ",0,", "\\,\\dot x^2)$, $m=", "$, $x=1$, $y=", "$, ", d.F0,
                    2 * d.g1, d.g3, d.p5);
      n = d.c * d.g1;
      break;
    case 2:
      TexTextNum4Ln("$\\vec F=(", ",", "\\,\\dot x^2,0)$, $m=", "$, $x=1$, $y=", "$, ", d.F0,
                    2 * d.g1, d.g2, d.p5);
      n = d.c * d.g1;
      break;
    default: {
      // The x force -2 q x'^2 balances the curvature -2 g1 of f for the
      // mass q, whatever the speed.
      const int q = d.p6;
      TexTextNum4Ln("$\\vec F=(", "\\,\\dot x^2,0,", ")$, $m=", "$, $x=1$, $y=", "$, ", -2 * q,
                    d.F0, q, d.p5);
      n = -d.c * d.g3;
      break;
    }
  }
  TexTextNum3Ln("$$f=(", "/\\pi)\\,x\\,\\sin(\\pi x)+", "\\,y+", "\\,z.$$", d.g1, d.g2, d.g3);
  return n;
}

// At coordinate 0 the term g/(x+1) has slope -g and second derivative 2g, so with unit mass the
// force 2x'^2 on that axis cancels the curvature. F0 stands on a different, linear axis: z in the
// first two orientations and x in the last, hence the returned g3, g3 and g1.
int WriteReciprocalSurface(const SurfaceData& d) {
  switch (d.p3) {
    case 1:
      TexTextNum2Ln("$\\vec F=(2\\dot x^2,0,", ")$, $m=1$, $x=0$, $y=", "$, ", d.F0, d.p5);
      TexTextNum3Ln("$$f=", "/(x+1)+", "\\,y+", "\\,z.", d.g1, d.g2, d.g3);
      TexWrite("$$");
      return -d.c * d.g3;
    case 2:
      TexTextNum2Ln("$\\vec F=(0,2\\dot y^2,", ")$, $m=1$, $x=", "$, $y=0$, $$f=", d.F0, d.p5);
      WriteCoef(d.g1);
      TexTextNum2Ln("\\,x+", "/(y+1)+", "\\,z.", d.g2, d.g3);
      TexWrite("$$");
      return -d.c * d.g3;
    default:
      TexTextNum2Ln("$\\vec F=(", ",0,2\\dot z^2)$,  $m=1$, $x=", "$, $z=0$, $$f=", d.F0, d.p5);
      WriteCoef(d.g1);
      TexTextNum2Ln("\\,x+", "\\,y+", "/(z+1).", d.g2, d.g3);
      TexWrite("$$");
      return -d.c * d.g1;
  }
}

// The coefficient is printed doubled because the square root halves it on differentiation:
// 2g*sqrt(x+1) has slope g at 0. Its second derivative there is -g/2, which the mass 2 turns into
// -g*x'^2, so the force needs +x'^2.
int WriteRootSurface(const SurfaceData& d) {
  switch (d.p3) {
    case 1:
      TexTextNum2Ln("$\\vec F=(", "+\\dot x^2,0,0)$, $m=2$, $x=0$, $y=", "$, $$f=", d.F0, d.p5);
      TexTextNum3Ln("", "\\,\\sqrt{x+1}+", "\\,y+", "\\,z.", 2 * d.g1, d.g2, d.g3);
      TexWrite("$$");
      return -d.c * d.g1;
    case 2:
      TexTextNum2Ln("$\\vec F=(0,", "+\\dot y^2,0)$, $m=2$, $x=", "$, $y=0$,  $$f=", d.F0, d.p5);
      WriteCoef(d.g1);
      TexTextNum2Ln("\\,x+", "\\,\\sqrt{y+1}+", "\\,z.", 2 * d.g2, d.g3);
      TexWrite("$$");
      return -d.c * d.g2;
    default:
      TexTextNum2Ln("$\\vec F=(0,0,", "+\\dot z^2)$, $m=2$, $y=", "$, $z=0$,  $$f=", d.F0, d.p5);
      WriteCoef(d.g1);
      TexTextNum2Ln("\\,x+", "\\,y+", "\\,\\sqrt{z+1}", d.g2, 2 * d.g3);
      TexWrite("$$");
      return -d.c * d.g3;
  }
}

int WriteBilinearSurface(const SurfaceData& d) {
  // e is the force along the axis where the gradient is zero, since the product term there is
  // multiplied by a coordinate equal to 0. It therefore changes the statement but not N, whatever
  // its sign.
  const int q = d.p6, e = 4 - d.p7;
  switch (d.p3) {
    case 1:
      // The gradient is (b, 0, a) at z = 0, y = 1. The mixed product gives the curvature
      // 2*q*a*z'y', which the force -2*q*z'y' along z cancels. With a = 3, b = 4 and c = 2, G = 5
      // and F0 = 10, so N = -4*10/5 = -8.
      TexTextNum4Ln("$\\vec F=(", ",", ",",
                    "\\,\\dot z \\dot y)$, $m=", "$, $z=0$, $y=1$, $$f=", d.F0, e, -2 * q, q);
      TexTextNum2Ln("", "\\,z\\,y+", "\\,x.", d.a, d.b);
      break;
    case 2:
      TexTextNum4Ln("$\\vec F=(", ",", ",", "\\,\\dot z \\dot x)$, $m=", "$, $z=0$, $x=1$, $$f=", e,
                    d.F0, -2 * q, q);
      TexTextNum2Ln("", "\\,z\\,x+", "\\,y.", d.a, d.b);
      break;
    default:
      TexTextNum4Ln("$\\vec F=(", ",", "\\,\\dot x \\dot y,", ")$, $m=", "$, $x=1$, $y=0$, $$f=", e,
                    -2 * q, d.F0, q);
      TexTextNum2Ln("", "\\,x\\,y+", "\\,z.", d.a, d.b);
      break;
  }
  TexWrite("$$");
  return -d.c * d.b;
}

// With both exponent coordinates at 0 the exponential is 1, so the gradient sizes are g1, g2 and
// g3. The curvature is the square of g1*u' + g2*v' for the two exponent axes, times the mass g3;
// the force subtracts that square on the linear axis, where the gradient is also g3. Unlike the
// other writers this one indexes tables by p3, which must stay within 1 to 3; row 0 is only a
// filler.
int WriteExponentOfSumSurface(const SurfaceData& d) {
  // The axis of the force and of the linear term, then the two in the exponent.
  static const char* const kAxes[4][3] = {{}, {"x", "y", "z"}, {"y", "x", "z"}, {"z", "x", "y"}};
  // The second velocity is spelled out here while the first comes from kAxes, so each row must
  // name the same third axis as kAxes. The two coordinates set to zero in kPoint must be the
  // exponent axes too.
  static const char* const kForce[4][2] = {{},
                                           {"$\\vec F=(", "\\dot z)^2,0,0)$, "},
                                           {"$\\vec F=(0,", "\\dot z)^2,0)$, "},
                                           {"$\\vec F=(0,0,", "\\dot y)^2)$, "}};
  static const char* const kPoint[4] = {"", "$, $z=0$, $y=0$, $$f=e^{", "$, $x=0$, $z=0$, $$f=e^{",
                                        "$, $x=0$, $y=0$, $$f=e^{"};
  const auto& axes = kAxes[d.p3];
  TexTextNumLn(kForce[d.p3][0], "-(", d.F0);
  WriteCoef(d.g1);
  TexTextNumLn(std::string("\\dot ") + axes[1] + "+", kForce[d.p3][1], d.g2);
  TexTextNumLn("$m=", kPoint[d.p3], d.g3);
  WriteCoef(d.g1);
  TexTextNum2Ln(std::string("\\,") + axes[1] + "+", std::string("\\,") + axes[2] + "}+",
                std::string("\\,") + axes[0] + ".", d.g2, d.g3);
  TexWrite("$$");
  return -d.c * d.g3;
}

// At the zero point the reciprocal has slopes -g1 and -g2 and the curvature 2(g1*u' + g2*v')^2.
// The mass g3 matches the gradient of the linear axis, where the force holds -2 times the same
// square. F0 acts on the axis with coefficient g1, so all three orientations share one positive
// result.
int WriteReciprocalOfSumSurface(const SurfaceData& d) {
  switch (d.p3) {
    case 1:
      TexTextNumLn("$\\vec F=(", ",0,-2(", d.F0);
      WriteCoef(d.g1);
      TexTextNumLn("\\dot x+", "\\dot y)^2)$, ", d.g2);
      TexTextNumLn("$m=", "$, $x=0$, $y=0$, $$f=1/(", d.g3);
      WriteCoef(d.g1);
      TexTextNum2Ln("\\,x+", "\\,y+1)+", "\\,z.", d.g2, d.g3);
      break;
    case 2:
      TexWrite("$\\vec F=(-2(");
      WriteCoef(d.g1);
      TexTextNum2Ln("\\dot y+", "\\dot z)^2,", ",0)$, ", d.g2, d.F0);
      TexTextNumLn("$m=", "$, $z=0$, $y=0$, $$f=1/(", d.g3);
      WriteCoef(d.g1);
      TexTextNum2Ln("\\,y+", "\\,z+1)+", "\\,x.", d.g2, d.g3);
      break;
    default:
      TexWrite("$\\vec F=(0,-2(");
      WriteCoef(d.g1);
      TexTextNum2Ln("\\dot z+", "\\dot x)^2,", ")$, ", d.g2, d.F0);
      TexTextNumLn("$m=", "$, $x=0$, $z=0$, $$f=1/(", d.g3);
      WriteCoef(d.g1);
      TexTextNum2Ln("\\,z+", "\\,x+1)+", "\\,y.", d.g2, d.g3);
      break;
  }
  TexWrite("$$");
  return d.c * d.g1;
}

}  // namespace

void Dynamics23Head() {
  VariantBoxWidth = 185;
  OpenAnswerTable(3);
  TexWriteLn(
      " К точке, которая движется по гладкой поверхности $f(x,y,z)=0$, приложена внешняя сила "
      "$\\vec F$. Сила дана  в ньютонах, масса --- в килограммах, координаты --- в метрах.  В  "
      "указанном положении точки определить реакцию поверхности: ее проекцию $N$ (в Н) на "
      "направление $\\mathrm{grad}\\,f$. В ответах дан также модуль $|\\mathrm{grad}\\,f|$ в этой "
      "точке.");
  TexWriteLnAns("\\ru\\No  &\\mc{$N$, Н}&\\mc{$|\\mathrm{grad}\\,f|$}\\\\\\hline");
}

void Dynamics23Variant() {
  // Kept in a local because VariantParam2 is overwritten below, for every surface kind and not
  // just the bilinear one.
  const int p2 = VariantParam2;
  SurfaceData d{};
  d.g1 = PythagoreanQuadruples[1][p2];
  d.g2 = PythagoreanQuadruples[2][p2];
  d.g3 = PythagoreanQuadruples[3][p2];
  // The bilinear surface takes one of four leg pairs: 4 -> 3, 6 -> 5,
  // 8 and 10 -> 7, everything else -> 1.
  const int column = p2 == 4 ? 3 : p2 == 6 ? 5 : p2 == 8 || p2 == 10 ? 7 : 1;
  VariantParam2 = static_cast<byte>(column);
  d.a = PythagoreanRows[1][column];
  d.b = PythagoreanRows[2][column];
  // Rounded before the cast, since a root computed a hair under a whole number would be cut to one
  // less. The bilinear gradient is built from the two legs, the others from the quadruple: 1, 2, 2
  // gives 3. G must be the exact length, because the writers return N with the division by G
  // already done.
  d.G = static_cast<int>(VariantParam1 == 7 ? Round(Hypot(d.a, d.b))
                                            : Round(Hypot3(d.g1, d.g2, d.g3)));
  d.c = VariantParam7;
  d.F0 = d.G * d.c;
  d.p3 = VariantParam3;
  d.p5 = VariantParam5;
  d.p6 = VariantParam6;
  d.p7 = VariantParam7;

  int n = 0;
  // The writer prints the whole condition and returns the signed N, so it has to run before the
  // answer row is written.
  switch (VariantParam1) {
    case 1:
      n = WriteQuadraticSurface(d);
      break;
    case 2:
      n = WriteSineSurface(d);
      break;
    case 3:
      n = WriteExponentialSurface(d);
      break;
    case 4:
      n = WriteXSineSurface(d);
      break;
    case 5:
      n = WriteReciprocalSurface(d);
      break;
    case 6:
      n = WriteRootSurface(d);
      break;
    case 7:
      n = WriteBilinearSurface(d);
      break;
    case 8:
      n = WriteExponentOfSumSurface(d);
      break;
    default:
      n = WriteReciprocalOfSumSurface(d);
      break;
  }
  TexWriteAns(Str(FirstVariantNo + VariantIndex - 1, 2) + "&" + std::to_string(n) + "&" +
              std::to_string(d.G));
}
