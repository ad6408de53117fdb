// Volume and centre of gravity of a solid body ("Статика" tab, problem 20).
#include "problems/statics/solid_body_centroid.h"

#include <cmath>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "figures/arcs.h"
#include "figures/dimensions.h"
#include "figures/geometry.h"
#include "figures/primitives.h"
#include "figures/vectors.h"
#include "problems/statics/statics_helpers.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

namespace {

constexpr double kPi = 3.141592654;

// One part of a body: its volume (negative when cut away) and centroid.
struct Part {
  // Cutting away works because v enters both sums with its sign: a negative volume reduces the
  // total and takes its own v·x, v·y and v·z out of the moments.
  double v, x, y, z;
};

// After Sum, v holds the net volume and x, y, z the centre of the whole body, in the same axes as
// the parts.
struct Totals {
  double v = 0, x = 0, y = 0, z = 0;
};

// Volume-weighted mean of the part centroids. A block of 4200 at (5, 10, 10.5) less a pyramid of
// 1200 at (7.5, 7.5, 14.25) leaves 3000, and the moments 12000, 33000 and 27000 give the centre
// (4, 11, 9). The net volume must not be zero: an empty list would divide 0 by 0.
Totals Sum(const std::vector<Part>& parts) {
  Totals t;
  double mx = 0, my = 0, mz = 0;
  for (const Part& p : parts) {
    t.v += p.v;
    mx += p.v * p.x;
    my += p.v * p.y;
    mz += p.v * p.z;
  }
  t.x = mx / t.v;
  t.y = my / t.v;
  t.z = mz / t.v;
  return t;
}

// VariantIndex counts from 1 here, so the variant with index 1 prints FirstVariantNo itself.
std::string PrintedNumber() { return std::to_string(FirstVariantNo + VariantIndex - 1); }

// ---- the parametric body (levels above 1) ----

// Sketch points S1..S18 of the parametric body, grid units.
constexpr double kSketch[19][2] = {{0, 0},   {0, 5},   {3, 8},  {7, 5},  {10, 8}, {12, 5}, {15, 8},
                                   {17, 5},  {20, 8},  {0, 0},  {3, 3},  {7, 0},  {10, 3}, {12, 0},
                                   {15, 3},  {17, 0},  {20, 3}, {12, 7}, {15, 10}};

// Draws one polyline: the first index only moves the pen, the others draw from the previous point.
// To close an outline the caller has to repeat its first point.
void Sketch(std::initializer_list<int> points) {
  bool first = true;
  for (int i : points) {
    // One grid unit is 5.8 picture units. The literal coordinates in Statics20AltVariant are
    // multiples of it, for example S10 = (3, 3) lands at (17.4, 17.4) and S13 = (12, 0) at (69.6,
    // 0), so a change of scale has to reach them and the box "hcircl" too.
    const double x = kSketch[i][0] * 5.8, y = kSketch[i][1] * 5.8;
    if (first) {
      MoveTo(x, y);
    } else {
      LineTo(x, y);
    }
    first = false;
  }
}

}  // namespace

// The origin of the box is the centre of the front half circle. The back one is shifted by (3s,
// 3s), the same depth offset that separates the front and back points of kSketch.
void Statics20DefineHalfCircleBox(double s) {
  BeginSbox("hcircl");
  DrawArc(0, 0, 0, -kPi / 2, kPi / 2, 2.5 * s);
  DrawArc(0, 3 * s, 3 * s, -kPi / 4, kPi / 2, 2.5 * s);
  // The outline edge touching both arcs. The depth runs at 45 degrees, so the tangent points lie
  // at -45 degrees, where 2.5 · cos 45° = 1.77. For the same reason the back arc is split at -kPi
  // / 4 into a visible and a hidden part.
  DrawLine(1.77 * s, -1.77 * s, 4.77 * s, 1.23 * s);
  SetLineWidth(1);
  DrawDisk(3 * s, 3 * s, 2);
  DrawArc(0, 3 * s, 3 * s, -kPi / 2, -kPi / 4, 2.5 * s);  // the hidden part, thin
  // The radius is drawn from the front centre. Its tip is 1.7 · √2 = 2.40 s away, just short of
  // the arc at 2.5 s.
  DrawLine(0, 0, 1.7 * s, 1.7 * s);
  DrawVector(1, 1, 1.7 * s, 1.7 * s, 1);
  PutBlueLabel("$R$", 8, 13);
  EndSboxPic();
}

void Statics20Head() {
  VariantBoxWidth = 175;
  // The variants above level 1 place this box by name, so it has to be defined before them. The
  // factor 5.8 equals the one in Sketch, which makes the diameter of 5 grid units match the drawn
  // height of the body.
  if (Level != 1) Statics20DefineHalfCircleBox(5.8);
  OpenAnswerTable(5);
  TexWriteLnAns("\\No\\ru & $ V $&$ x_c$&$ y_c$&$ z_c$\\\\\\hline");
  TexWriteLn("Найти координаты центра тяжести однородного объемного тела. Размеры даны в метрах.");
  CiteTextbookA(125);
}

// Builds the body segment by segment along y, and each branch draws a shape and pushes the
// matching volume and centroid, so the two must be changed together. p2 decides first: 3 makes
// segment 1 a box, 2 makes segment 3 a box, and both put a roof over segment 2. Otherwise p1 picks
// the shape of segment 1 and p3 that of segment 3.
void Statics20AltVariant() {
  const int p1 = VariantParam1, p2 = VariantParam2, p3 = VariantParam3, p4 = VariantParam4;
  // Lengths along y are d, a, b for segments 1, 2, 3, and c is the depth along x. With p1 = 1, p2
  // = 1, p3 = 3, p4 = 1 they are a = 6, b = 5, c = 4, d = 7.
  const double a = p1 + 2 * p2 + p3, b = 2 * p2 + p3, c = p2 + p4 + 2, d = a + p2;
  // e is the height, f the rise of the roof and g half the height. The integer division loses
  // nothing, since 2 · p1 + 2 is even: p1 = 2 gives e = 6 and g = 3.
  const double e = 2 * p1 + 2, f = p3, g = (2 * p1 + 2) / 2;
  PictureWidth = 100;
  PictureHeight = 80;
  BeginPicture(PictureWidth, PictureHeight + 2, -16, 0);
  SetLineWidth(10);
  std::vector<Part> parts;

  // Segment 1, 0 <= y <= D.
  if (p2 == 3) {
    Sketch({11, 9, 1, 2, 4});
    Sketch({1, 3});
    parts.push_back({d * c * e, c / 2, d / 2, e / 2});
  } else if (p1 == 1) {  // pyramid, apex at the origin
    Sketch({10, 11, 3, 4, 10});
    Sketch({10, 3});
    // A pyramid's centroid lies three quarters of the way from the apex to the centre of the base.
    // The base is the face y = d with centre (c/2, d, e/2), which gives 3c/8, 3d/4 and 3e/8.
    parts.push_back({d * c * e / 3, 3 * c / 8, 3 * d / 4, 3 * e / 8});
  } else if (p1 == 2) {
    Sketch({3, 11, 10, 2, 4});
    Sketch({2, 3});
    // An upright prism whose plan is the triangle (0, 0), (0, d), (c, d) in x and y. The averages
    // of the corners are c/3 and 2d/3.
    parts.push_back({d * c * e / 2, c / 3, 2 * d / 3, e / 2});
  } else {
    Sketch({11, 9, 10, 4, 3, 9});
    // A wedge rising from the floor at y = 0 to the full height at y = d, hence the centroid
    // nearer the high end at 2d/3 and low at e/3.
    parts.push_back({d * c * e / 2, c / 2, 2 * d / 3, e / 3});
  }
  // The roof over segment 2.
  const bool roof = p2 == 2 || p2 == 3;
  if (roof) {
    Sketch({3, 17, 5, 6, 18, 4});
    Sketch({17, 18});
    // The roof is a wedge on top of the box: its height grows from 0 at y = d to f at y = d + a.
    parts.push_back({a * f * c / 2, c / 2, d + 2 * a / 3, e + f / 3});
  }
  // Segment 2, a box.
  Sketch({3, 5});
  Sketch({4, 6});
  Sketch({11, 13});
  parts.push_back({a * c * e, c / 2, d + a / 2, e / 2});
  // Segment 3.
  const double y3 = d + a;
  // The half cylinder takes its size from g and not from b, so this flag also drops the dimension
  // b, shortens the dimension line and prints the radius under the figure.
  const bool halfCylinder = p2 != 2 && p3 == 3;
  if (p2 == 2) {
    Sketch({13, 15, 7, 5, 6, 8, 16, 15});
    Sketch({8, 7});
    parts.push_back({b * c * e, c / 2, y3 + b / 2, e / 2});
  } else {
    switch (p3) {
      case 1:
        Sketch({5, 13, 16, 8, 6, 5, 8});
        // Upright prism with the right angle of its plan at x = 0, so its centroid sits at c/3.
        // Case 4 is its mirror image with the right angle at x = c, which moves the centroid to
        // 2c/3.
        parts.push_back({b * c * e / 2, c / 3, y3 + b / 3, e / 2});
        break;
      case 2:
        Sketch({13, 15, 16, 6, 5, 15});
        // A wedge falling from the full height at y3 to the floor at y3 + b.
        parts.push_back({b * c * e / 2, c / 2, y3 + b / 3, e / 3});
        break;
      case 3:
        // The box origin goes to the middle of the front end edge of segment 2: x is that of S13,
        // 12 · 5.8 = 69.6, and y is half the drawn height, 2.5 · 5.8 = 14.5.
        PutBox("hcircl", 69.6, 14.5);
        // The centroid of a half disc is 4g / (3π) from its diameter, and 0.1061032954 is 1 /
        // (3π). For g = 2 the offset is 0.849. The height of the centroid is g because the
        // diameter 2g equals e and the disc stands on the floor.
        parts.push_back({kPi * g * g * c / 2, c / 2, y3 + g * 4 * 0.1061032954, g});
        break;
      case 4:
        Sketch({13, 15, 7, 6});
        Sketch({5, 7});
        parts.push_back({b * c * e / 2, 2 * c / 3, y3 + b / 3, e / 2});
        break;
      default:
        Sketch({13, 15, 6, 5, 15});
        // Pyramid on the face y = y3 with its apex at the bottom corner (c, y3 + b, 0). Three
        // quarters of the base centre plus a quarter of the apex give x = 3c/8 + c/4 = 5c/8 and z
        // = 3e/8.
        parts.push_back({b * c * e / 3, 5 * c / 8, y3 + b / 4, 3 * e / 8});
        break;
    }
  }
  SetLineWidth(1);
  if ((p3 == 4 || p3 == 5) && p2 != 2) {
    Sketch({15, 16});
    if (p2 == 1) Sketch({14, 15});
  }
  // The two end faces of segment 2, drawn thin. They show where the neighbouring shapes join the
  // box and supply its hidden edges.
  Sketch({12, 4, 3, 11, 12});
  Sketch({13, 14, 6, 5, 13});

  // Dimension lines.
  const double x = p2 == 1 && p3 == 3 ? 117 : 126;
  // The heights are measured at the back edges: 17.4 and 46.4 are the grid levels 3 and 8, and 58,
  // used for the roof, is level 10. x is the column of these marks, nearer to the body when p2 is
  // 1 and p3 is 3.
  DrawLine(x - 1, 46.4, x + 1, 46.4);
  DrawLine(x - 1, 17.4, x + 1, 17.4);
  DrawLine(x - 1, 17.4, x + 1, 17.4);
  DrawLine(x - 18.4, 0, x - 16.4, 0);
  DrawLine(x, 17.4, x, 46.4);
  PutNumber(x - 6, 29.9, e);
  if (roof) {
    DrawLine(x, 46.4, x, 58);
    DrawLine(x - 1, 58, x + 1, 58);
    PutNumber(x - 6, 50.2, f);
  }
  const double h = roof ? 61.4 : 56.4;
  // Without b the line ends at 87, the far end of segment 2 at the back (15 · 5.8). Otherwise it
  // runs on to 116, the end of segment 3.
  DrawLine(17.4, h, halfCylinder ? 87 : 116, h);
  // The ticks stand above the back points S2, S4 and S6, at 3, 10 and 15 grid units, which are the
  // limits of segments 1 and 2.
  for (double t : {17.4, 58.0, 87.0}) DrawLine(t, h - 1, t, h + 1);
  if (!halfCylinder) DrawLine(116, h - 1, 116, h + 1);
  PutNumber(34.7, h + 2, d);
  PutNumber(69.5, h + 2, a);
  if (!halfCylinder) PutNumber(98.5, h + 2, b);
  // Parallel to the drawn x axis, with the 17.4 by 17.4 run of the depth c.
  DrawLine(x - 17.4, 0, x, 17.4);
  // Outside the slanted dimension line: between it and the box's slanted
  // edge a number stood a hair off the edge.
  PutNumber(x - 7.5, 2.2, c);

  // Axes from S10; the savebox closing adds the "}" of the colour group.
  TexWrite("\\Blue{");
  DrawLine(17.4, 17.4, -5, -5);
  DrawVector(-1, -1, -5, -5, 1);
  PutBlueLabel("$x$", -1, -8);
  DrawLine(17.4, 17.4, 17.4, 64.4);
  DrawVector(0, 1, 17.4, 64.4, 1);
  PutBlueLabel("$z$", 10.4, 64.4);
  DrawLine(17.4, 17.4, 134, 17.4);
  DrawVector(1, 0, 134, 17.4, 1);
  PutBlueLabel("$y$", 130, 22.4);
  EndSboxPic();

  const Totals t = Sum(parts);
  TexWrite("\\\\ ");
  // The dimensions are in metres, so is the radius.
  if (halfCylinder) TexTextNumLn("\\par \\hskip12mm\\small$R=", "$~м.", g);
  // The solid is sketched on one grid: d, a, b along y and the height e drawn
  // 40.6, 29 and 29, the roof f 11.6 (the half cylinder's radius is half the
  // height, as printed). Where two printed lengths are out of their drawn
  // proportion by more than a quarter, the statement says so.
  std::vector<std::pair<double, double>> lengths = {{a, 29}, {d, 40.6}, {e, 29}};
  // Only lengths that are actually printed take part, so b and f are added under the same
  // conditions that draw them above.
  if (!halfCylinder) lengths.push_back({b, 29});
  if (roof) lengths.push_back({f, 11.6});
  bool notToScale = false;
  for (const auto& [v1, l1] : lengths) {
    // Both orders of a pair are visited, so testing for > 1.25 alone finds a ratio off in either
    // direction; a length paired with itself gives 1. For a = 6 and e = 4, both drawn 29 long, the
    // ratio is 1.5 and the note is printed.
    for (const auto& [v2, l2] : lengths) notToScale |= (v1 / v2) / (l1 / l2) > 1.25;
  }
  if (notToScale) TexWriteLn("\\par\\small Рисунок не в масштабе.");
  TexWriteLn("\\vskip2mm\\rule{0pt}{1pt}");
  TexWriteAns(PrintedNumber() + " & " + Str(t.v, 8, 3) + " & " + Str(t.x, 8, 3) + " & " +
              Str(t.y, 8, 3) + " & " + Str(t.z, 8, 3));
}

// ---- the catalogue of prepared solids (level 1) ----

namespace {

// a1..a6 in metres by solid (1..10) and row; solids 1, 5, 6, 8, 9 have five rows.
constexpr int kSolidDims[11][9][6] = {
    {},
    {{24, 24, 24, 12, 36}, {32, 32, 32, 12, 24}, {16, 16, 16, 4, 24}, {16, 16, 16, 6, 36},
     {16, 16, 32, 6, 36}},
    {{12, 5, 10, 3, 15, 5}, {18, 6, 12, 9, 6, 2}, {15, 10, 10, 15, 3, 3}, {15, 10, 10, 15, 6, 6},
     {15, 10, 10, 15, 9, 9}, {15, 10, 10, 15, 12, 2}, {15, 10, 10, 15, 12, 12},
     {15, 10, 10, 15, 15, 15}, {18, 10, 10, 12, 15, 10}},
    {{4, 4, 6, 4, 14, 18}, {4, 4, 12, 20, 10, 6}, {4, 4, 16, 4, 14, 18}, {4, 8, 6, 12, 12, 18},
     {6, 12, 12, 12, 12, 18}, {4, 8, 18, 12, 12, 18}, {4, 24, 6, 28, 8, 18}, {8, 8, 6, 4, 14, 18},
     {6, 4, 12, 20, 16, 18}},
    {{6, 4, 3, 5, 10, 12}, {6, 4, 5, 3, 9, 15}, {6, 4, 5, 4, 12, 15}, {6, 4, 5, 5, 15, 15},
     {6, 9, 3, 3, 6, 9}, {6, 9, 4, 5, 7, 15}, {6, 9, 5, 4, 11, 12}, {12, 3, 5, 5, 10, 15},
     {12, 9, 3, 3, 6, 9}},
    {{30, 12, 3, 24, 12, 5}, {12, 6, 2, 9, 3, 4}, {12, 12, 4, 18, 6, 8}, {12, 18, 9, 18, 12, 9},
     {12, 18, 6, 27, 9, 12}},
    {{3, 6, 6, 6, 12}, {9, 18, 12, 12, 12}, {6, 12, 6, 6, 12}, {6, 12, 12, 12, 12},
     {9, 18, 6, 6, 12}},
    {{4, 12, 18, 2, 6, 12}, {3, 14, 21, 6, 9, 21}, {6, 6, 9, 12, 9, 9}, {6, 6, 9, 12, 9, 18},
     {6, 6, 9, 12, 9, 27}, {9, 6, 12, 9, 9, 21}, {11, 11, 15, 10, 6, 9}, {11, 11, 15, 10, 6, 18},
     {11, 11, 15, 10, 6, 27}},
    {{36, 20, 22, 6, 24}, {20, 12, 22, 8, 6}, {20, 24, 22, 16, 6}, {20, 36, 22, 24, 6},
     {24, 20, 22, 6, 16}},
    {{15, 5, 8, 10, 15}, {9, 3, 12, 6, 9}, {15, 3, 10, 10, 6}, {15, 6, 10, 10, 12},
     {18, 3, 12, 6, 9}},
    {{10, 3, 18, 20, 0}, {10, 4, 24, 20, 0}, {11, 3, 10, 12, 8}, {11, 3, 10, 24, 16},
     {5, 4, 24, 20, 0}, {5, 3, 18, 20, 0}, {11, 6, 20, 12, 8}, {15, 3, 18, 20, 0},
     {15, 4, 24, 20, 0}},
};

// A point of a solid: (x, y, z) in metres, x towards the viewer.
struct P3 {
  double x, y, z;
};

// X and Y read the shared point arrays, so they give picture positions only once the points have
// been set and fitted.
double X(int i) { return PointX[i]; }
double Y(int i) { return PointY[i]; }

// Point i := (x, y, z) in the fitted picture, placed from the origin point o.
void SetFittedPoint3(int i, int o, P3 p) {
  // Oblique projection: y goes right, z up, and x moves the point left and down by 0.7 of its
  // length each. With DimScale 2 the point (10, 4, 0) lands 6 left of and 14 below the origin.
  // Point o must already have its fitted position, so this can't be called before
  // FitPointsToPicture.
  PointX[i] = X(o) + (p.y - 0.7 * p.x) * DimScale;
  PointY[i] = Y(o) + (p.z - 0.7 * p.x) * DimScale;
}

// Slanted (x-direction) dimension from point i to point j, moved dx to the side.
void SlantDim(int i, int j, double dx, double v, double ox, double oy) {
  // Only the horizontal position is shifted, so the dimension keeps the slope and length of the
  // edge from i to j.
  DrawDimensionNumber3(X(i) + dx, X(j) + dx, Y(i), Y(j), v, ox, oy);
}

// The three axes from the origin point o and their names.
void Axes(int o, double ly, double lz, double lx, double xx, double xy, double yx, double zx,
          double zy) {
  // The lengths ly, lz, lx follow the order of drawing y, z, x. The names x and z get a full
  // position, while y gets only a horizontal one and sits 3 above its axis.
  PutLabel("$x$", xx, xy);
  PutLabel("$y$", yx, Y(o) + 3);
  PutLabel("$z$", zx, zy);
  DrawSlopeLine(X(o), Y(o), 1, 0, ly);
  DrawSlopeLine(X(o), Y(o), 0, 1, lz);
  DrawSlopeLine(X(o), Y(o), -1, -1, lx);
}

// A coordinate of the centre: whole ones as whole numbers, others with three decimals.
std::string CentreCell(double v) {
  // The centre comes from a division of doubles, so a whole result may miss the integer by a
  // rounding error. The tolerance makes such a value print as 4 and leaves 12.375 with its
  // decimals.
  return std::fabs(v - std::nearbyint(v)) < 1e-9 ? Str(v, 8, 0) : Str(v, 8, 3);
}

}  // namespace

// One switch per stage, with matching cases: corner points and parts, then thin dimensions, axes
// and hidden edges, then thick visible edges. The point numbers used in the later switches are
// positions in pts, so inserting or reordering a corner means renumbering the paths of that solid.
void Statics20Variant() {
  const int solid = VariantParam6;
  // These solids have five rows in kSolidDims and the rest nine. The unfilled rows are zero and
  // would lead to a zero volume in Sum, so VariantParam3 has to stay in 1..5 here and
  // VariantParam5 in 1..9 for the others.
  const bool byP3 = solid == 1 || solid == 5 || solid == 6 || solid == 8 || solid == 9;
  const int* row = kSolidDims[solid][(byP3 ? VariantParam3 : VariantParam5) - 1];
  // A row with only five numbers has a6 = 0, and the code for those solids does not use it.
  const double a1 = row[0], a2 = row[1], a3 = row[2], a4 = row[3], a5 = row[4], a6 = row[5];
  // Solid 5 has the longest list, 18 corners, which is why the auxiliary points start at 19.
  ClearPoints(18);
  std::vector<P3> pts;
  std::vector<Part> parts;
  // Dimension lines run down to 12 under the solid and the x axis to 17:
  // the picture reaches 15, or 19 (on a ticket its frame follows right under it).
  double pw = 160, ph = 90, bx = -20, by = -15, bh = 145;
  // The origin is listed among the corners, and its number depends on the solid: 11, 12 or 16.
  // Axes and SetFittedPoint3 have to be given that number.
  const P3 o{0, 0, 0};
  switch (solid) {
    case 1:
      pw = 180, ph = 100;
      pts = {{a1 + a2, a4, 0}, {a1 + a2, 0, 0}, {a1 + a2, 0, a3}, {0, 0, a3}, {0, a4, a3},
             {0, a4 + a5, 0},  {a2, a4, a3},    {a1 + a2, a4, a3}, {a2, a4, 0}, {a2, 0, 0},
             o,                {0, a4, 0}};
      // A block and a pyramid on its side face y = a4 with the apex at (0, a4 + a5, 0). The first
      // row gives 13824 at (24, 6, 12) and 6912 at (9, 21, 9), together 20736 with the centre (19,
      // 11, 11).
      parts = {{(a1 + a2) * a3 * a4, (a1 + a2) / 2, a4 / 2, a3 / 2},
               {a2 * a3 * a5 / 3, 3 * a2 / 8, a4 + a5 / 4, 3 * a3 / 8}};
      break;
    case 2:
      pts = {{0, 0, a5 + a6}, {a4, 0, a6},      {a1, 0, a6},     {a1, 0, 0},  {a1, a2 + a3, 0},
             {0, a2 + a3, 0}, {0, a2 + a3, a6}, {0, a3, a6},     {0, a3, a5 + a6}, {a4, a3, a6},
             o,               {a1, a2 + a3, a6}, {0, 0, a6}};
      // The second part is a wedge on top of the block, with its right angle along the edge x = 0,
      // z = a6.
      parts = {{a1 * (a2 + a3) * a6, a1 / 2, (a2 + a3) / 2, a6 / 2},
               {a3 * a4 * a5 / 2, a4 / 3, a3 / 2, a6 + a5 / 3}};
      break;
    case 3:
      bh = 134, bx = -27, by = -19;
      pts = {{0, 0, a3 + a6},        {a2, 0, a3},     {a1 + a2, 0, a3}, {a1 + a2, 0, 0},
             {a1 + a2, a4 + a5, 0},  {0, a4 + a5, 0}, {0, a4 + a5, a3}, {0, a4, a3},
             {a2, a4, a3},           {0, 0, a3},      o,                {a1 + a2, a4 + a5, a3}};
      // The pyramid stands on the block with its apex straight above the corner x = y = 0, hence
      // 3/8 of each base side and a quarter of its height.
      parts = {{(a1 + a2) * (a4 + a5) * a3, (a1 + a2) / 2, (a4 + a5) / 2, a3 / 2},
               {a2 * a4 * a6 / 3, 3 * a2 / 8, 3 * a4 / 8, a3 + a6 / 4}};
      break;
    case 4:
      bh = 134, bx = -27, by = -19;
      pts = {{0, 0, a6},          {a4 + a5, 0, 0},  {a4 + a5, a1, 0}, {a4, a1, 0}, {a4, a1 + a2, 0},
             {0, a1 + a2, 0},     {0, a1 + a2, a3}, {a4, a1 + a2, a3}, {a4, a1, a3}, {0, a1, a3},
             {0, a1, a6},         o,                {0, a1, 0}};
      // A box of height a3 behind a wedge of width a1 that falls from a6 at x = 0 to the floor at
      // x = a4 + a5.
      parts = {{a2 * a3 * a4, a4 / 2, a1 + a2 / 2, a3 / 2},
               {(a4 + a5) * a6 * a1 / 2, (a4 + a5) / 3, a1 / 2, a6 / 3}};
      break;
    case 5:
      pw = 180, ph = 100, bh = 134, bx = -27, by = -19;
      pts = {{0, 0, a2 + a3},  {a1, 0, a2 + a3},      {a1, 0, a3},          {a1, a2, a3},
             {a1, a4, a3},     {0, a4, a3},           {0, a4, -a6},         {a1 + 6, a4, -a6},
             {a1 + 6, a4 - a5, -a6}, {a1 + 6, a4 - a5, 0}, {a1 + 6, a4, 0}, {a1, a4, 0},
             {a1, a4 - a5, 0}, {0, a2, a3},           {0, 0, a3},           o,
             {0, a4, 0},       {a1, 0, 0}};
      // The plate lies below z = 0, so its centroid has a negative z. It is 6 m longer than the
      // block along x; that fixed 6 also appears in pts and in the slanted dimension and has to be
      // changed in all of them. The wedge on top has two equal legs a2.
      parts = {{(a1 + 6) * a5 * a6, (a1 + 6) / 2, a4 - a5 / 2, -a6 / 2},
               {a1 * a3 * a4, a1 / 2, a4 / 2, a3 / 2},
               {a1 * a2 * a2 / 2, a1 / 2, a2 / 3, a3 + a2 / 3}};
      break;
    case 6:
      pw = 180, ph = 100;
      pts = {{0, 0, a3 + a4},  {a5, 0, a3 + a4}, {a5, a1, 0},      {a5, a1, a3 + a4},
             {0, a1, a3 + a4}, {0, a1, a4},      {0, a1 + a2, a4}, {0, a1 + a2, 0},
             {a5, a1 + a2, 0}, {0, a1, 0},       o};
      // The first wedge is upside down: its full length a1 is at the top and it narrows to the
      // edge y = a1 at the floor, so its centroid is at two thirds of the height. The first row
      // gives 216 at (6, 2, 8) and 216 at (4, 6, 2), so the centre is (5, 4, 5).
      parts = {{a1 * (a3 + a4) * a5 / 2, a5 / 2, 2 * a1 / 3, 2 * (a3 + a4) / 3},
               {a2 * a4 * a5 / 2, a5 / 3, a1 + a2 / 2, a4 / 3}};
      break;
    case 7:
      ph = 85, bh = 134, bx = -27, by = -19;
      pts = {{0, 0, a6},      {a1 + a4, 0, a6},     {a1 + a4 + a5, 0, 0}, {a1 + a4 + a5, a2, 0},
             {a1 + a4, a2, a6}, {a1, a2, a6},        {0, a2, a6},          {0, a2 + a3, 0},
             {a1, a2 + a3, 0},  {a1, a2, 0},         {a1 + a4, a2, 0},     o,
             {a1 + a4, 0, 0}};
      // A box with two wedges against it, one sloping down along x over a5, the other along y over
      // a3 and only a1 wide.
      parts = {{a2 * a6 * (a1 + a4), (a1 + a4) / 2, a2 / 2, a6 / 2},
               {a2 * a5 * a6 / 2, a1 + a4 + a5 / 3, a2 / 2, a6 / 3},
               {a1 * a3 * a6 / 2, a1 / 2, a2 + a3 / 3, a6 / 3}};
      break;
    case 8:
      pts = {{0, 0, a3},       {a1 + a5, 0, a3},     {a1 + a5, 0, 0},  {a1 + a5, a2 + a4, 0},
             {a1 + a5, a4, a3}, {a5, a4, a3},        {a5, a2 + a4, a3}, {0, a2 + a4, a3},
             {0, a2 + a4, 0},  {a5, a2 + a4, 0},     {a5, a4, 0},      o,
             {a1 + a5, a4, 0}};
      // Two blocks form an L in plan, and the inner corner is filled by two pyramids with the
      // common apex (a1 + a5, a2 + a4, 0). One stands on the face y = a4, the other on x = a5, so
      // their x and y fractions 5/8 and 1/4 are swapped.
      parts = {{a3 * a5 * (a2 + a4), a5 / 2, (a2 + a4) / 2, a3 / 2},
               {a1 * a3 * a4, a5 + a1 / 2, a4 / 2, a3 / 2},
               {a1 * a2 * a3 / 3, a5 + 5 * a1 / 8, a4 + a2 / 4, 3 * a3 / 8},
               {a1 * a2 * a3 / 3, a5 + a1 / 4, a4 + 5 * a2 / 8, 3 * a3 / 8}};
      break;
    case 9:
      pw = 180, ph = 100;
      pts = {{0, 0, a3 + a4},  {a1, 0, a3 + a4},      {a1, 0, 0},       {a1, a2 + a5, 0},
             {0, a2 + a5, 0},  {0, a2 + a5, a4},      {a1, a2 + a5, a4}, {a1, a2, a4},
             {a1, a2, a3 + a4}, {0, a2 + a5, a3 + a4}, o,                {0, 0, a4},
             {a1, 0, a4}};
      // The full block less an upright prism above z = a4, whose plan has its right angle at the
      // corner (a1, a2 + a5).
      parts = {{a1 * (a2 + a5) * (a3 + a4), a1 / 2, (a2 + a5) / 2, (a3 + a4) / 2},
               {-a1 * a3 * a5 / 2, 2 * a1 / 3, a2 + 2 * a5 / 3, a4 + a3 / 2}};
      break;
    default:
      pw = 150, ph = 100;
      pts = {{0, 0, a2 + a3},  {a1, 0, a2},          {a1, 0, 0},       {a1, a4 + a5, 0},
             {0, a4 + a5, 0},  {0, a4 + a5, a2 + a3}, {a1, a4 + a5, a2 + a3}, {a1, a4, a2 + a3},
             {a1, a4, a2},     o,                    o};
      // The full block less a pyramid with its base on the face x = a1 and its apex at the top
      // corner (0, 0, a2 + a3). The base centre is at a2 + a3/2, so z is a2 + 3a3/8 + a3/4 = a2 +
      // 5a3/8.
      parts = {{a1 * (a4 + a5) * (a2 + a3), a1 / 2, (a4 + a5) / 2, (a2 + a3) / 2},
               {-a1 * a3 * a4 / 3, 3 * a1 / 4, 3 * a4 / 8, a2 + 5 * a3 / 8}};
      break;
  }
  const int n = static_cast<int>(pts.size());
  for (int i = 1; i <= n; ++i) {
    // Points are numbered from 1, the vector from 0.
    const P3& p = pts[static_cast<std::size_t>(i - 1)];
    SetObliquePoint(i, p.x, p.y, p.z);
  }
  PictureWidth = static_cast<int>(pw);
  PictureHeight = static_cast<int>(ph);
  FitPointsToPicture(n, 0);
  BeginPicture(120, bh, bx, by);
  SetLineWidth(1);
  // Converts metres into picture units, for heights where the solid has no corner of its own
  // beside the dimension line.
  const double s = DimScale;
  // Auxiliary points beyond the solid's own: 19, 20, ...
  switch (solid) {
    case 1:
      // Marks where a2 ends and a1 begins on the top front edge, so that the two slanted
      // dimensions meet there.
      SetFittedPoint3(19, 11, {a2, 0, a3});
      DrawVerticalDimensionNumber(-10, X(2) - 10, Y(2), Y(3), a3);
      DrawHorizontalDimensionNumber(X(11), X(5), Y(4) + 5, a4);
      DrawHorizontalDimensionNumber(X(5), X(6), Y(4) + 5, a5);
      SlantDim(4, 19, -10, a2, 0, 0);
      SlantDim(19, 3, -10, a1, 0, 0);
      Axes(11, std::fabs(X(6) - X(11)) + 20, std::fabs(Y(4) - Y(11)) + 17,
           std::fabs(X(2) - X(11)) + 9, X(2) - 15, Y(2) - 8, X(6) + 19, X(11) - 1, Y(4) + 18);
      break;
    case 2:
      DrawHorizontalDimensionNumber(X(11), X(8), Y(1) + 5, a3);
      DrawHorizontalDimensionNumber(X(8), X(7), Y(1) + 5, a2);
      SlantDim(13, 2, -15, a4, 0, 0);
      // In several rows the wedge is as deep as the block (a1 = a4 = 15), and the remaining piece
      // would be a dimension of length 0.
      if (a1 != a4) SlantDim(2, 3, -15, a1 - a4, 0, 0);
      DrawVerticalDimensionNumber(3, X(6) + 7, Y(6), Y(7), a6);
      DrawVerticalDimensionNumber(3, X(6) + 7, Y(7), Y(7) + a5 * s, a5);
      Axes(11, std::fabs(X(6) - X(11)) + 18, std::fabs(Y(1) - Y(11)) + 17,
           std::fabs(X(4) - X(11)) + 9, X(4) - 15, Y(4) - 8, X(6) + 19, X(11) - 1, Y(1) + 18);
      // In each case the hidden edges come last, while the line width is still 1; the visible ones
      // follow after it is set to 10.
      DrawPointPath({2, 13, 8});
      break;
    case 3:
      DrawHorizontalDimensionNumber(X(4), X(5), Y(4) - 12, a4 + a5);
      DrawHorizontalDimensionNumber(X(8), X(7), Y(7) + 15, a5);
      SlantDim(10, 2, -15, a2, 0, 0);
      SlantDim(2, 3, -15, a1, 0, 0);
      DrawVerticalDimensionNumber(3, X(6) + 7, Y(6), Y(7), a3);
      DrawVerticalDimensionNumber(3, X(6) + 7, Y(7), Y(7) + a6 * s, a6);
      Axes(11, std::fabs(X(6) - X(11)) + 18, std::fabs(Y(1) - Y(11)) + 14,
           std::fabs(X(4) - X(11)) + 9, X(4) - 15, Y(4) - 8, X(6) + 19, X(11) + 3, Y(1) + 14);
      DrawPointPath({2, 10, 8});
      break;
    case 4:
      SetFittedPoint3(19, 12, {a4 + a5, a1 + a2, 0});
      DrawHorizontalDimensionNumber(X(12), X(13), Y(12) + a6 * s + 5, a1);
      DrawHorizontalDimensionNumber(X(13), X(6), Y(12) + a6 * s + 5, a2);
      SlantDim(6, 5, 7, a4, 13, -4);
      SlantDim(5, 19, 7, a5, 13, -4);
      DrawVerticalDimensionNumber(3, X(6) + 7, Y(6), Y(7), a3);
      DrawVerticalDimensionNumber(3, X(6) + 7, Y(6), Y(6) + a6 * s, a6);
      Axes(12, std::fabs(X(6) - X(12)) + 18, std::fabs(Y(1) - Y(12)) + 14,
           std::fabs(X(2) - X(12)) + 7, X(2) - 15, Y(2) - 8, X(6) + 19, X(12) + 3, Y(1) + 14);
      DrawPointPath({4, 13, 10});
      break;
    case 5:
      SetFittedPoint3(19, 16, {a1, a4, -a6});
      SetFittedPoint3(20, 16, {0, a4 - a5, -a6});
      SetFittedPoint3(21, 16, {0, a4 - a5, 0});
      DrawHorizontalDimensionNumber(X(16), X(14), Y(1) + 5, a2);
      // When the wedge covers the whole length, as in the row with a2 = a4 = 18, there is no rest
      // to dimension.
      if (a4 != a2) DrawHorizontalDimensionNumber(X(14), X(6), Y(1) + 5, a4 - a2);
      DrawHorizontalDimensionNumber(X(9), X(8), Y(9) - 12, a5);
      SlantDim(8, 19, 7, 6, 13, -4);
      SlantDim(19, 7, 7, a1, 13, -4);
      DrawVerticalDimensionNumber(3, X(6) + 7, Y(7), Y(17), a6);
      DrawVerticalDimensionNumber(3, X(6) + 7, Y(17), Y(6), a3);
      DrawVerticalDimensionNumber(3, X(6) + 7, Y(6), Y(6) + a2 * s, a2);
      // The z axis ends just under the problem's title: its name stands
      // left of the tip, low enough not to read as the title's index (and
      // the axis keeps it off the dimension's numbers on the right).
      Axes(16, std::fabs(X(6) - X(16)) + 18, std::fabs(Y(1) - Y(16)) + 14,
           std::fabs(X(18) - X(16)) + 17, X(18) - 22, Y(18) - 16, X(6) + 19, X(16) - 7,
           Y(1) + 10.5);
      DrawPointPath({4, 3, 15, 14});
      DrawPointPath({9, 20, 7});
      DrawPointPath({20, 21, 13});
      break;
    case 6:
      DrawVerticalDimensionNumber(2, X(8) + 8, Y(8), Y(7), a4);
      DrawVerticalDimensionNumber(2, X(8) + 8, Y(7), Y(8) + (a3 + a4) * s, a3);
      DrawHorizontalDimensionNumber(X(11), X(5), Y(1) + 5, a1);
      DrawHorizontalDimensionNumber(X(5), X(7), Y(1) + 5, a2);
      SlantDim(9, 8, 8, a5, 13, -2);
      Axes(11, std::fabs(X(7) - X(11)) + 20, std::fabs(Y(1) - Y(11)) + 17,
           std::fabs(X(2) - X(11)) + 9, X(2) - 15, Y(3) - 8, X(8) + 19, X(11) - 1, Y(1) + 18);
      DrawPointPath({3, 10, 6});
      DrawPointPath({1, 10});
      break;
    case 7:
      SetFittedPoint3(19, 12, {a1 + a4 + a5, a2 + a3, 0});
      SetFittedPoint3(20, 12, {a1 + a4, a2 + a3, 0});
      SetFittedPoint3(21, 12, {0, a2, 0});
      DrawHorizontalDimensionNumber(X(12), X(7), Y(1) + 5, a2);
      DrawHorizontalDimensionNumber(X(7), X(8), Y(1) + 5, a3);
      SlantDim(19, 20, 7, a5, 13, -4);
      SlantDim(20, 9, 7, a4, 13, -4);
      SlantDim(9, 8, 7, a1, 13, -4);
      DrawVerticalDimensionNumber(3, X(8) + 7, Y(8), Y(8) + a6 * s, a6);
      Axes(12, std::fabs(X(8) - X(12)) + 18, std::fabs(Y(1) - Y(12)) + 14,
           std::fabs(X(3) - X(12)) + 17, X(3) - 22, Y(3) - 16, X(8) + 19, X(12) + 3, Y(1) + 14);
      DrawLineBetweenPoints(5, 11);
      DrawPointPath({2, 13, 11});
      DrawPointPath({10, 21, 7});
      break;
    case 8:
      DrawHorizontalDimensionNumber(X(3), X(13), Y(3) - 11, a4);
      DrawHorizontalDimensionNumber(X(13), X(4), Y(3) - 11, a2);
      SlantDim(4, 10, 7, a1, 14, -4);
      SlantDim(10, 9, 7, a5, 14, -4);
      DrawVerticalDimensionNumber(3, X(9) + 7, Y(9), Y(8), a3);
      Axes(12, std::fabs(X(9) - X(12)) + 18, std::fabs(Y(1) - Y(12)) + 17,
           std::fabs(X(3) - X(12)) + 9, X(3) - 15, Y(3) - 8, X(9) + 19, X(12) + 3, Y(1) + 18);
      DrawPointPath({5, 13, 11, 10, 7});
      DrawPointPath({6, 11});
      break;
    case 9:
      // Its extents labelled as its twins label theirs: the front bottom chain, the
      // depth along the right bottom edge, the heights beside the back right edge.
      SetFittedPoint3(19, 11, {a1, a2, 0});
      DrawHorizontalDimensionNumber(X(3), X(19), Y(3) - 10, a2);
      DrawHorizontalDimensionNumber(X(19), X(4), Y(3) - 10, a5);
      SlantDim(4, 5, 8, a1, 13, -2);
      DrawVerticalDimensionNumber(2, X(5) + 8, Y(5), Y(6), a4);
      DrawVerticalDimensionNumber(2, X(5) + 8, Y(6), Y(10), a3);
      Axes(11, std::fabs(X(5) - X(11)) + 20, std::fabs(Y(1) - Y(11)) + 17,
           std::fabs(X(3) - X(11)) + 9, X(3) - 15, Y(3) - 8, X(5) + 19, X(11) - 1, Y(1) + 18);
      DrawPointPath({6, 12, 13, 8});
      break;
    default:
      SetFittedPoint3(19, 11, {a1, a4, 0});
      DrawVerticalDimensionNumber(-7, X(3) - 8, Y(3), Y(2), a2);
      DrawVerticalDimensionNumber(2, X(5) + 8, Y(5), Y(6), a2 + a3);
      DrawHorizontalDimensionNumber(X(3), X(19), Y(3) - 10, a4);
      // Five rows of this solid have a5 = 0: the cut then reaches the end of the block and nothing
      // is left to measure.
      if (a5 != 0) DrawHorizontalDimensionNumber(X(19), X(4), Y(3) - 10, a5);
      SlantDim(4, 5, 8, a1, 13, -2);
      Axes(11, std::fabs(X(5) - X(11)) + 20, std::fabs(Y(1) - Y(11)) + 17,
           std::fabs(X(3) - X(11)) + 9, X(3) - 16, Y(3) - 11, X(5) + 19, X(11) - 1, Y(1) + 18);
      // This solid opens the colour group before its hidden edges, so they are blue too. The
      // shared code below must therefore not open it again, and the single closing brace after the
      // visible edges ends the group in either case.
      TexWrite("\\Blue{");
      DrawPointPath({3, 11, 5});
      DrawPointPath({1, 11});
      break;
  }
  SetLineWidth(10);
  if (solid != 10) TexWrite("\\Blue{");
  switch (solid) {
    case 1:
      DrawPointPath({8, 1, 2, 3, 4, 5, 6, 7, 8});
      // The long path covers the outline in one stroke, and the pairs add the edges it leaves out.
      // The first pair names its type so that the compiler can deduce the type of the braced list.
      for (auto [i, j] : {std::pair{5, 7}, {7, 9}, {9, 6}, {9, 1}, {3, 8}}) DrawLineBetweenPoints(i, j);
      break;
    case 2:
      DrawPointPath({9, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
      for (auto [i, j] : {std::pair{3, 12}, {12, 7}, {2, 10}, {12, 5}, {10, 8}}) DrawLineBetweenPoints(i, j);
      break;
    case 3:
      DrawPointPath({9, 1, 2, 3, 4, 5, 6, 7, 8, 9});
      for (auto [i, j] : {std::pair{1, 8}, {1, 2}, {3, 12}, {12, 7}, {12, 5}, {2, 9}}) DrawLineBetweenPoints(i, j);
      break;
    case 4:
      DrawPointPath({11, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
      for (auto [i, j] : {std::pair{11, 3}, {5, 8}, {10, 7}, {9, 4}}) DrawLineBetweenPoints(i, j);
      break;
    case 5:
      DrawPointPath({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13});
      for (auto [i, j] : {std::pair{1, 14}, {4, 14}, {2, 4}, {14, 6}, {13, 18}, {12, 18}, {3, 18},
                          {12, 5}, {13, 10}, {11, 8}, {12, 17}})
        DrawLineBetweenPoints(i, j);
      break;
    case 6:
      DrawPointPath({1, 2, 3, 4, 5, 6, 7, 8, 9});
      for (auto [i, j] : {std::pair{5, 1}, {2, 4}, {3, 6}, {9, 7}, {3, 9}}) DrawLineBetweenPoints(i, j);
      break;
    case 7:
      DrawPointPath({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
      for (auto [i, j] : {std::pair{6, 10}, {2, 5}, {4, 11}, {1, 7}, {6, 9}}) DrawLineBetweenPoints(i, j);
      break;
    case 8:
      DrawPointPath({8, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
      for (auto [i, j] : {std::pair{4, 10}, {4, 7}, {6, 4}, {2, 5}}) DrawLineBetweenPoints(i, j);
      break;
    case 9:
      DrawPointPath({10, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
      for (auto [i, j] : {std::pair{2, 9}, {8, 6}, {10, 6}, {4, 7}}) DrawLineBetweenPoints(i, j);
      break;
    default:
      DrawPointPath({9, 1, 2, 3, 4, 5, 6, 7, 8, 9});
      for (auto [i, j] : {std::pair{7, 4}, {1, 8}, {1, 6}, {9, 2}}) DrawLineBetweenPoints(i, j);
      break;
  }
  TexWrite("}");
  EndPicture();

  // The centre is measured in the axes drawn from the origin point o. For solid 5 that means z
  // counts from the top of the plate, not from the lowest face.
  const Totals t = Sum(parts);
  TexWriteAns(" " + PrintedNumber() + " & " + Str(t.v, 3, 1) + "&" + CentreCell(t.x) + "&" +
              CentreCell(t.y) + "&" + CentreCell(t.z));
}
