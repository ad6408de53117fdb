// Sectorial properties of thin-walled open sections ("Механика материалов" tab, problem 29 above
// level 1).
#include "problems/mechmat/sectorial_properties.h"

#include "figures/dimensions.h"
#include "figures/hatching.h"
#include "figures/primitives.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

namespace {

/// Sizes a, b, c and the mirror mode (1: in the y axis, 0: in the x axis) of each shape.
struct ShapeSizes {
  // Whole centimetres; c is 0 for a shape that has no third size.
  int a, b, c, mirror;
};

// Adds a base size of the shape's own to each raw parameter: shape 1 with 5, 3, 2 gives a = 45, b
// = 23, c = 22. Both the calculation and the drawing call this, so the result must depend on the
// arguments alone.
ShapeSizes SizesOf(int shape, int p2, int p3, int p4) {
  switch (shape) {
    case 1:
      return {p2 + 40, p3 + 20, p4 + 20, 1};
    case 2:
      return {p2 + 40, p3 + 27, 0, 1};
    case 3:
      return {p2 + 40, p3 + 12, 0, 0};
    case 4:
      return {p2 + 16, p3 + 10, 0, 1};
    case 5:
      return {p2 + 19, p3 + 10, 0, 1};
    case 6:
      return {p2 + 38, p3 + 9, p4 + 39, 0};
    case 7:
      return {p2 + 18, p3 + 10, p4 + 18, 1};
    case 8:
      return {p2 + 40, p3 + 10, 0, 1};  // drawn without mirrored lines
    case 9:
      return {p2 + 18, p3 + 10, 0, 1};
    // Takes shape 10 and also any number outside 1..9, as do the default branches of SetProperties
    // and SectionSketch.
    default:
      return {p2 + 15, p3 + 12, 0, 1};
  }
}

/// Area, static and second moments, shear centre and sectorial moment of
/// inertia of the shape, summed wall by wall in closed form.
void SetProperties(SectorialSection& s) {
  // Doubles, because terms such as a / 3 below would lose their fraction in whole numbers: 41 / 3
  // would be 13. Branches set only the values that are not zero by symmetry, so s must come in
  // with its fields still at 0.
  const double a = s.a, b = s.b, c = s.c;
  switch (s.shape) {
    case 1:
      // With walls 1 cm thick, area is simply the total length of the centre lines: a web of 2a
      // and two sides of b + c.
      s.area = 2 * (a + c + b);
      s.sx = b * b - c * c;
      s.jx = (c * c * c + b * b * b) * 2 / 3;
      s.jy = 2 * a * a * (c + b) + 2 * a * a * a / 3;
      // Zero when b equals c, as the section is then symmetric about the x axis too; with c
      // greater than b the shear centre lies above the web.
      s.alphaY = 1.5 * (c * c - b * b) / (3 * (c + b) + a);
      s.jOmega = (a * a / 6) *
                 (4 * a * (c * c * c + b * b * b) + 3 * (c + b) * (c + b) * (c + b) * (c + b)) /
                 (3 * (c + b) + a);
      break;
    case 2:
      // This is shape 1 without its upper legs: putting 0 for b and b for c in the formulas there
      // gives each line of this branch.
      s.area = 2 * (a + b);
      s.sx = -b * b;
      s.jx = 2 * b * b * b / 3;
      s.jy = 2 * a * a * (b + a / 3);
      s.alphaY = 1.5 * b * b / (3 * b + a);
      s.jOmega = (3 * b + 4 * a) * a * a * b * b * b / 6 / (3 * b + a);
      break;
    case 3:
      s.area = 2 * (3 * a + b);
      // Only the wall at x = -a contributes, 2b long; the three horizontal walls are centred on
      // the y axis and cancel out.
      s.sy = -2 * a * b;
      s.jx = 2 * b * b * b / 3 + 4 * a * b * b;
      s.jy = 2 * a * a * a + 2 * a * a * b;
      // Measured from the figure's y axis, not from the wall: the centre lies 6a² / (6a + b) to
      // the left of x = -a. The middle wall does not enter, as it lies on the x axis.
      s.alphaX = -a * (12 * a + b) / (6 * a + b);
      s.jOmega = (2 * b + 3 * a) * (8 * a * a * a * b * b / 3) / (6 * a + b);
      break;
    case 4:
      s.area = 2 * (2 * a + 4 * b);
      // No static moment is set: the top wall and the two bottom flanges are each 2a long in
      // total, at y = b and y = -b, so they balance.
      s.jx = (2 * b + 3 * a) * 4 * b * b / 3;
      s.jy = (4 * a + 15 * b) * 4 * a * a / 3;
      s.alphaY = b + b * (2 * a - 9 * b) / (4 * a + 15 * b);
      s.jOmega = (219 * b * b + 146 * a * b + 4 * a * a) * (2 * a * b) * (2 * a * b) / 3 /
                 (4 * a + 15 * b);
      break;
    case 5:
      s.area = 2 * (2 * a + 2 * b);
      s.jx = (b + 3 * a) * 4 * b * b / 3;
      s.jy = (4 * a + 3 * b) * 4 * a * a / 3;
      s.alphaY = 6 * b * (b + a) / (4 * a + 3 * b);
      s.jOmega =
          (3 * b * b + 10 * a * b + 4 * a * a) * (2 * a * b) * (2 * a * b) / (4 * a + 3 * b) / 3;
      break;
    case 6:
      s.area = 2 * b + 3 * a + c;
      // Three walls reach from 0 to a and one stub from 0 to -c, which pulls the centroid back.
      // The stub lies on the symmetry axis, so c appears in neither alphaX nor jOmega.
      s.sy = 1.5 * a * a - 0.5 * c * c;
      s.jx = (3 * a + b) * 2 * b * b / 3;
      s.jy = c * c * c / 3 + a * a * a;
      s.alphaX = -1.5 * a * a / (3 * a + b);
      s.jOmega = (4 * b + 3 * a) * a * a * a * b * b / 6 / (3 * a + b);
      break;
    case 7:
      s.area = 2 * (a + c + 2 * b);
      s.jx = 4 * b * b * b / 3;
      // 2.0 keeps the fraction: 2 / 3 in whole numbers would be 0.
      s.jy = 4 * a * a * b + (2.0 / 3) * (c + a) * (c + a) * (c + a);
      s.jOmega = 4 * a * a * b * b * b / 3;
      break;
    case 8:
      s.area = 6 * b + 2 * a;
      s.jx = 2 * b * b * b;
      s.jy = (a / 3 + 2 * b) * 2 * a * a;
      // Same as for shape 7: walls on the x or y axis have no sectorial coordinate about the
      // centre of symmetry, which leaves the two walls at x = -a and x = a.
      s.jOmega = 4 * a * a * b * b * b / 3;
      break;
    case 9:
      s.area = 2 * (3 * a + 2 * b);
      // The x axis runs along the top flange for this shape, so every wall is on or below it and
      // yc comes out negative. The drawing puts the axis there as well.
      s.sx = -4 * b * (b + a);
      s.jx = (3 * a + 2 * b) * 8 * b * b / 3;
      s.jy = (8 * b + 5 * a) * 2 * a * a;
      s.alphaY = (11 * a + 12 * b) * (2 * b / 3) / (8 * b + 5 * a);
      s.jOmega =
          (12 * b * b + 78 * a * b + 41 * a * a) * (32 * a * a * b * b / 9) / (8 * b + 5 * a);
      break;
    default:
      s.area = 2 * (2 * a + 2 * b);
      // The vertical walls above and below the x axis cancel out, leaving the top wall of length
      // 2a at height b.
      s.sx = 2 * a * b;
      s.jx = (2 * b + 3 * a) * 2 * b * b / 3;
      s.jy = (15 * b + 8 * a) * 2 * a * a / 3;
      s.alphaY = b + (4 * a + 15 * b) * (b / 2) / (8 * a + 15 * b);
      s.jOmega = (75 * b * b + 100 * a * b + 16 * a * a) * (a * a * b * b / 6) / (15 * b + 8 * a);
      break;
  }
}

/// Draws one shape's centre lines, axes and dimensions in picture units of a centimetre.
class SectionSketch {
 public:
  SectionSketch(double a, double b, double c, int mirror) : a_(a), b_(b), c_(c), mirror_(mirror) {}

  // The line width stays in force until it is set again, so the walls come first and the thin
  // width is restored before the axes.
  void Draw(int shape) const {
    SetLineWidth(25);
    CentreLines(shape);
    SetLineWidth(1);
    AxesAndDimensions(shape);
  }

 private:
  static void Line(double x1, double y1, double x2, double y2) { DrawLine(x1, y1, x2, y2); }
  // Draws a wall and its twin across the symmetry axis. In shape 2 the leg at x = -a also gives
  // the one at x = a; walls given whole across that axis go through Line instead.
  void MirrorLine(double x1, double y1, double x2, double y2) const {
    DrawLine(x1, y1, x2, y2);
    if (mirror_ == 1) {
      DrawLine(-x1, y1, -x2, y2);
    } else {
      DrawLine(x1, -y1, x2, -y2);
    }
  }
  // The y axis is fixed at x = 0, while the x axis takes full end points because shape 9 has it at
  // y = b.
  static void Axes(int nx, double x1, double y1, double x2, double y2, int ny, double y3,
                   double y4) {
    DrawDashedLine(nx, x1, y1, x2, y2);
    DrawDashedLine(ny, 0, y3, 0, y4);
  }
  static void Labels(double xx, double xy, double yx, double yy) {
    PutLabel("$x$", xx, xy);
    PutLabel("$y$", yx, yy);
  }
  // The printed size is separate from the end points, which may therefore come in either order, as
  // in the calls that run from a to 0.
  static void H(double x1, double x2, double y, double v) {
    DrawHorizontalDimensionNumber(x1, x2, y, v);
  }
  static void V(double x, double y1, double y2, double v) {
    DrawVerticalDimensionNumber(2, x, y1, y2, v);
  }

  // These coordinates are the geometry behind the sums in SetProperties, and a wall moved here has
  // to be moved there. Check for shape 2: two legs of b and a web of 2a give the area 2(a + b).
  void CentreLines(int shape) const {
    const double a = a_, b = b_, c = c_;
    switch (shape) {
      case 1:
        MirrorLine(-a, -c, -a, b);
        MirrorLine(-a, 0, 0, 0);
        break;
      case 2:
        MirrorLine(-a, -b, -a, 0);
        MirrorLine(-a, 0, 0, 0);
        break;
      case 3:
        MirrorLine(-a, -b, a, -b);
        Line(-a, -b, -a, b);
        Line(-a, 0, a, 0);
        break;
      case 4:
        MirrorLine(-2 * a, -b, -2 * a, b);
        MirrorLine(-a, -b, -a, b);
        MirrorLine(-2 * a, -b, -a, -b);
        Line(-a, b, a, b);
        break;
      case 5:
        MirrorLine(-2 * a, -b, -a, -b);
        MirrorLine(-a, -b, -a, b);
        Line(-a, b, a, b);
        break;
      case 6:
        MirrorLine(0, -b, a, -b);
        Line(0, -b, 0, b);
        Line(-c, 0, a, 0);
        break;
      case 7:
        MirrorLine(-a, -b, -a, b);
        Line(-a - c, 0, c + a, 0);
        break;
      case 8:
        Line(-a, -b, -a, b);
        Line(a, -b, a, b);
        Line(-a, 0, a, 0);
        Line(0, -b, 0, b);
        break;
      case 9:
        MirrorLine(-2 * a, -b, -2 * a, b);
        MirrorLine(-a, -b, -2 * a, -b);
        Line(-2 * a, b, 2 * a, b);
        break;
      default:
        MirrorLine(-2 * a, -b, -2 * a, 0);
        MirrorLine(-2 * a, 0, -a, 0);
        MirrorLine(-a, b, -a, 0);
        Line(-a, b, a, b);
        break;
    }
  }

  void AxesAndDimensions(int shape) const {
    const double a = a_, b = b_, c = c_;
    switch (shape) {
      case 1:
        Axes(32, -a - 10, 0, a + 24, 0, 12, -c + 3, b + 5);
        Labels(a + 26, -2, 3, b + 1);
        H(-a, 0, -b - 5, a), H(a, 0, -b - 5, a);
        V(a + 8, -c, 0, c), V(a + 8, 0, b, b);
        break;
      case 2:
        // The legs go only downwards here, so the y axis ends at a fixed height instead of one
        // tied to b.
        Axes(32, -a - 10, 0, a + 24, 0, 12, -b + 3, 18);
        Labels(a + 26, -2, 3, 14);
        H(-a, 0, -b - 5, a), H(a, 0, -b - 5, a);
        V(a + 8, -b, 0, b);
        break;
      case 3:
        Axes(32, -a - 10, 0, a + 24, 0, 20, -b - 3, b + 12);
        Labels(a + 26, -2, 3, b + 8);
        H(-a, 0, -b - 11, a), H(a, 0, -b - 11, a);
        V(a + 8, -b, 0, b), V(a + 8, b, 0, b);
        break;
      case 4:
      case 5:
        // Shapes 4 and 5 both fill -2a..2a by -b..b, so the same axes and dimensions fit them.
        Axes(32, -2 * a - 5, 0, 2 * a + 24, 0, 20, -b - 3, b + 12);
        Labels(2 * a + 26, -2, 3, b + 8);
        FourSpans(b);
        V(2 * a + 8, -b, 0, b), V(2 * a + 8, b, 0, b);
        break;
      case 6:
        Axes(34, -c - 9, 0, a + 24, 0, 20, -b - 3, b + 12);
        Labels(a + 26, -2, 3, b + 8);
        H(-c, 0, -b - 11, c), H(a, 0, -b - 11, a);
        V(a + 8, -b, 0, b), V(a + 8, b, 0, b);
        break;
      case 7:
        Axes(32, -a - c - 5, 0, c + a + 24, 0, 20, -b - 3, b + 12);
        Labels(c + a + 26, -2, 3, b + 8);
        H(-a - c, -a, -b - 11, c), H(-a, 0, -b - 11, a);
        H(a, 0, -b - 11, a), H(a, c + a, -b - 11, c);
        V(c + a + 8, -b, 0, b), V(c + a + 8, b, 0, b);
        break;
      case 8:
        Axes(34, -a - 9, 0, a + 24, 0, 20, -b - 3, b + 12);
        Labels(a + 26, -2, 3, b + 8);
        H(-a, 0, -b - 11, a), H(0, a, -b - 11, a);
        V(a + 8, -b, 0, b), V(a + 8, b, 0, b);
        break;
      case 9:
        // The x axis is the top flange here.
        Axes(34, -2 * a - 9, b, 2 * a + 24, b, 20, -b - 3, b + 12);
        Labels(2 * a + 26, b - 2, 3, b + 8);
        FourSpans(b);
        // One dimension over the full height, since the x axis does not divide this shape at
        // mid-height.
        V(2 * a + 8, -b, b, 2 * b);
        break;
      default:
        Axes(34, -2 * a - 9, 0, 2 * a + 24, 0, 20, -b - 3, b + 12);
        Labels(2 * a + 26, -2, 3, b + 8);
        FourSpans(b);
        V(2 * a + 8, -b, 0, b), V(2 * a + 8, 0, b, b);
        break;
    }
  }

  /// The four spans of a below the section: -2a..-a, -a..0, a..0, a..2a.
  void FourSpans(double b) const {
    const double a = a_;
    H(-2 * a, -a, -b - 11, a), H(-a, 0, -b - 11, a);
    H(a, 0, -b - 11, a), H(a, 2 * a, -b - 11, a);
  }

  double a_, b_, c_;
  int mirror_;
};

}  // namespace

SectorialSection SectorialSectionFromParams() {
  SectorialSection s;
  s.shape = VariantParam1;
  const ShapeSizes sizes = SizesOf(s.shape, VariantParam2, VariantParam3, VariantParam4);
  s.a = sizes.a, s.b = sizes.b, s.c = sizes.c;
  // Must follow the sizes and precede the centroid, which divides the static moments by the area
  // set here.
  SetProperties(s);
  s.xc = s.sy / s.area;
  s.yc = s.sx / s.area;
  // Parallel axis theorem, from the figure's axes to the centroid. Shape 2 with a = 40, b = 30:
  // area 140, sx = -900 and yc ≈ -6.43 take jx from 18000 to about 12214. The shear centre is not
  // shifted and stays in the figure's axes.
  s.jxc = s.jx - s.area * s.yc * s.yc;
  s.jyc = s.jy - s.area * s.xc * s.xc;
  return s;
}

void MechMat29AltHead() {
  VariantBoxWidth = 170;
  OpenAnswerTable(8);
  TexWriteAns(
      R"(\No\ru & \mc{$A$}& \mc{$x_c$}& \mc{$y_c$}& \mc{$\alpha_x$}& \mc{$\alpha_y$}&)"
      R"(\mc{$J_{x_c}\cdot10^{-4}$}& \mc{$J_{y_c}\cdot10^{-4}$}&  \mc{$J_\omega\cdot10^{-6}$}\\\hline)");
  TexWriteAns(
      R"(       & см$^2$ & \multicolumn{4}{c|}{см}&\multicolumn{2}{c|}{см$^4$}& см$^6$  \\\hline)");
  TexWriteLn(
      R"( Найти геометрические характеристики сечения тонкостенного профиля: площадь $A$, )"
      R"(координаты центра тяжести $x_c$, $y_c$ и центра изгиба $\alpha_x$, $\alpha_y$, )"
      R"(центральные моменты инерции $J_{x_c}$, $J_{y_c}$ и секториальный момент инерции )"
      R"($J_\omega$.  Размеры относятся )"
      R"(к средним линиям сечения и указаны в сантиметрах. Толщина стенки равна 1 см. \\ \noindent)");
}

void MechMat29AltVariant() {
  const SectorialSection s = SectorialSectionFromParams();
  // Needed for the mirror mode alone, which SectorialSection does not hold.
  const ShapeSizes sizes = SizesOf(s.shape, VariantParam2, VariantParam3, VariantParam4);

  BeginPicture(130, 68, -60, -40);
  SectionSketch(s.a, s.b, s.c, sizes.mirror).Draw(s.shape);
  EndPicture();

  // No decimals are needed: whole sizes and a 1 cm wall make the area a whole number for every
  // shape.
  std::string row = Str(FirstVariantNo + VariantIndex - 1, 0) + "&" + Str(s.area, 6, 0);
  // The order and the powers of ten must match the head's columns: a jxc of 12214 is printed as
  // 1.221 under the 10⁻⁴ heading.
  for (double v : {s.xc, s.yc, s.alphaX, s.alphaY, s.jxc * 1e-4, s.jyc * 1e-4, s.jOmega * 1e-6}) {
    row += "&" + Str(v, 6, 3);
  }
  TexWriteLnAns(row);
}
