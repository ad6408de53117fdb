// Shelf on a spherical hinge, two bars and a strut ("Статика" tab, problem 14).
#include "problems/statics/shelf_hinge_strut.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "figures/bars.h"
#include "figures/boxkit.h"
#include "figures/figstate.h"
#include "figures/hatching.h"
#include "figures/primitives.h"
#include "figures/solver.h"
#include "figures/support_grounds.h"
#include "figures/vectors.h"
#include "problems/statics/label_places.h"
#include "problems/statics/statics_helpers.h"
#include "shell/error.h"
#include "shell/numeric.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

namespace {

int Statics14BoxUnit = 11;

// The plate sizes of problem 13 above level 1.
constexpr std::array<int, 6> kRowA = {2, 3, 4, 5, 6, 7};
constexpr std::array<int, 6> kRowB = {3, 4, 6, 4, 5, 6};
constexpr std::array<int, 6> kRowC = {4, 3, 5, 3, 4, 5};

struct Shelf {
  double a = 0, b = 0, c = 0, ad = 0;
  int bar1 = 0, bar2 = 0, hingeA = 0, strutB = 0, strutC = 0, forceCorner = 1;
  bool alongX = true;
  double f = 0, g = 0;
  double p[10][3] = {};  // space points 1..9
};

Shelf sh;

void SetSpacePoints() {
  const double a = sh.a, b = sh.b, c = sh.c;
  const double pts[9][3] = {{a, 0, c}, {0, 0, c}, {0, b, c}, {a, b, c}, {a, 0, 0},
                            {0, 0, 0}, {0, b, 0}, {a, b, 0}, {0, sh.ad, c}};
  for (int i = 1; i <= 9; ++i)
    for (int k = 0; k < 3; ++k) sh.p[i][k] = pts[i - 1][k];
  BoxSizeX = a;
  BoxSizeY = b;
  BoxSizeZ = c;
  BoxSizeD = sh.ad;
  ClearBoxMatrix();
  SpacePoints[9][1] = 0;
  SpacePoints[9][2] = sh.ad;
  SpacePoints[9][3] = c;
}

// Columns H, V, X_A, Y_A, Z_A, S: unit directions and their moments about
// the origin; the right-hand side is the load and its moment.
void Statics14BuildAndSolve() {
  ClearLinearSystem(6);
  const double* B = sh.p[sh.strutB];
  const double* C = sh.p[sh.strutC];
  double s[3] = {C[0] - B[0], C[1] - B[1], C[2] - B[2]};
  const double len = std::sqrt(s[0] * s[0] + s[1] * s[1] + s[2] * s[2]);
  for (double& v : s) v /= len;
  const double dirs[6][3] = {{1, 0, 0}, {0, 0, 1}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1},
                             {s[0], s[1], s[2]}};
  const int at[6] = {sh.bar1, sh.bar2, sh.hingeA, sh.hingeA, sh.hingeA, sh.strutB};
  for (int j = 1; j <= 6; ++j) {
    const double* u = dirs[j - 1];
    const double* r = sh.p[at[j - 1]];
    SetSpaceForceColumn(j, r, u);
  }
  const double F[3] = {sh.alongX ? sh.f : 0, sh.alongX ? 0 : sh.f, 0};
  const double* r = sh.p[sh.forceCorner];
  SetPlateLoadRhs(r, F, sh.g, sh.a, sh.b);
  SolveLinearSystem(6, 1);
}

// The height's dimension line right of the back right corners, drawn last:
// the letters placed before it keep off it.
void AddHeightDimension(LabelPlaces& places) {
  const double x = PointX[3] + 4;
  places.AddSegment(x - 1, PointY[7], x + 1, PointY[7]);
  places.AddSegment(x, PointY[7], x, PointY[3]);
  places.AddSegment(x - 1, PointY[3], x + 1, PointY[3]);
}

// The force at its corner: red arrow along x (down-left) or y (right).
// Its letter at the place given when the arrow and the shelf leave it clear,
// else at the nearest clear place by the arrow's middle (mx, my) or, in the
// crowd of the shelf's and the floor's edges, by its tip: under an
// arrow from the front right corner the letter's arrow touched the force's,
// so it stands 11 under that arrow (at 10 the accent's tip came within the
// letter's clearance of the thick shaft).
void DrawShelfForce(bool blueLabel) {
  const double X = PointX[sh.forceCorner], Y = PointY[sh.forceCorner];
  auto label = [blueLabel](double x, double y, double mx, double my, double tipX, double tipY,
                           double dirX, double dirY) {
    const std::string content =
        blueLabel ? "\\small \\Blue{$\\vec F$}" : "\\scriptsize " + LabelColor + "{$\\vec F$}";
    LabelPlaces written = LabelPlaces::OfWrittenPicture();
    AddHeightDimension(written);
    // The thick head as latex draws it reaches wider than the finder reads.
    written.AddBox(tipX - 3.5 - 3.5 * dirX, tipY - 3.5 - 3.5 * dirY, tipX + 3.5 - 3.5 * dirX,
                   tipY + 3.5 - 3.5 * dirY);
    // The accent over F reads as touching the floor's back edge a unit
    // nearer than the letter's box says: the letter keeps that unit more.
    written.AddSegment(PointX[6], PointY[6] - 1, PointX[7], PointY[7] - 1);
    const PlaceBox b = written.TextBounds(content);
    const double hw = (b.x1 - b.x0) / 2, hh = (b.y1 - b.y0) / 2;
    const LabelPlace first{x + (b.x0 + b.x1) / 2, y + (b.y0 + b.y1) / 2};
    std::vector<LabelPlace> candidates{first};
    for (const auto& [px, py] : {std::pair{mx, my}, std::pair{tipX, tipY}}) {
      const std::vector<LabelPlace> ring = AroundPoint(px, py, hw, hh, first.x - px, first.y - py);
      candidates.insert(candidates.end(), ring.begin(), ring.end());
    }
    const LabelPlace p = written.PlaceText(content, candidates);
    if (blueLabel)
      PutBlueLabel("$\\vec F$", p.x, p.y);
    else
      PutLabel("$\\vec F$", p.x, p.y);
  };
  if (sh.alongX) {
    DrawRedThickVector(-1, -1, X + 1, Y + 1, 15);
    label(X - 15, blueLabel ? Y - 22 : Y - 23, X - 6.5, Y - 6.5, X - 14, Y - 14, -M_SQRT1_2,
          -M_SQRT1_2);
  } else if (sh.forceCorner == 1) {
    DrawRedThickVector(1, 0, X - 18, Y, 17);
    label(X - 17, Y + 2, X - 9.5, Y, X - 1, Y, 1, 0);
  } else {
    DrawRedThickVector(1, 0, X, Y, 17);
    label(X + 9, Y - 11, X + 8.5, Y, X + 17, Y, 1, 0);
  }
}

void Statics14DrawForce() { DrawShelfForce(true); }
void Statics14DrawForceL1() { DrawShelfForce(false); }

// The strut from B (its joint 1.5 below the shelf) to the hinge at C.
void DrawStrut(bool blue) {
  SetLineWidth(8);
  if (blue) TexWrite("\\Blue{");
  const int b = sh.strutB, c = sh.strutC;
  DrawLineTrimmedBoth(PointX[b], PointY[b] - 1.5, PointX[c], PointY[c], 1.5);
  if (blue) TexWrite("}");
  SetLineWidth(1);
  DrawCircle(PointX[b], PointY[b] - 1.5, 3);
  PutFixedHingeAtPoint(c);
}

// The shelf drawn to its sizes: b across and c up at one scale, so that c
// stands to b and AD as printed; a recedes at 45 degrees halved, as a
// cabinet view draws depth, kept within a range that leaves the bars, the
// hinge and the strut room. A shelf far wider than high keeps a height the
// strut and its letters fit in and grows wider instead. hingeC is the
// corner of the strut's floor hinge.
void ScaleShelf(int hingeC) {
  constexpr double kWidthMost = 77, kWidthLeast = 44, kHeightMost = 44, kHeightLeast = 10;
  constexpr double kDepthLeast = 22, kDepthMost = 30;
  double s = std::min(kWidthMost / sh.b, kHeightMost / sh.c);
  if (sh.c * s < kHeightLeast) s = kHeightLeast / sh.c;
  // A narrow one grows higher: its back edge keeps room for D by the bars.
  if (sh.b * s < kWidthLeast) s = kWidthLeast / sh.b;
  BoxWidth = sh.b * s;
  BoxHeight = sh.c * s;
  BoxDepth = std::clamp(0.5 * sh.a * s, kDepthLeast, kDepthMost);
  // Under a shelf lower than that the floor's back left corner comes out
  // level with the shelf's front face: a support there stood across the
  // face, so the depth grows until its hatching stands a margin above it.
  const double shift = 0.707 * BoxDepth;
  if (hingeC == 6 && BoxHeight > shift - 12 && BoxHeight - 2 < shift + 3) {
    BoxDepth = (BoxHeight + 12) / 0.707;
  }
  SetCubePoints();
  PointX[9] = PointX[2] + BoxWidth * sh.ad / sh.b;
  PointY[9] = PointY[2];
}

// The floor's edges and the ground along its front edge stop short of the
// support at C where they meet it: an edge from a corner up to C's hinge ran
// through its ground, and the ground's hatching under a front corner's.
void DrawFloor() {
  const std::vector<support_grounds::Placed> c = {
      {PointX[sh.strutC], PointY[sh.strutC], support_grounds::kBelow}};
  constexpr double kClear = 1.5;
  const auto at = [&](double x1, double y1, double x2, double y2) {
    return support_grounds::StretchesAtSupports({x1, y1, x2, y2}, c, kClear);
  };
  bool broken = false;
  for (int i : {5, 6, 7}) broken |= !at(PointX[i], PointY[i], PointX[i + 1], PointY[i + 1]).empty();
  SetLineWidth(4);
  if (broken) {
    for (int i : {5, 6, 7}) {
      DrawLineOmitting(PointX[i], PointY[i], PointX[i + 1], PointY[i + 1],
                       at(PointX[i], PointY[i], PointX[i + 1], PointY[i + 1]));
    }
  } else {
    MoveToPoint(5);
    for (int i : {6, 7, 8}) LineToPoint(i);
  }
  SetLineWidth(1);
  // The hatching's strokes reach 2 under the edge, 2 apart: it is laid in
  // whole strokes over what the support leaves free along its far edge.
  const double w = BoxWidth;
  double from = 0;
  for (const auto& [t0, t1] : at(0, -2, w, -2)) {
    const double to = std::floor(t0 * w / 2) * 2;
    if (to > from) PutHatchUD(-1, from, 0, to - from);
    from = std::max(from, std::ceil(t1 * w / 2) * 2);
  }
  if (from < w) PutHatchUD(-1, from, 0, w - from);
}

// The shelf's top with its front thickness, the floor under it and the
// ground along the floor's front edge.
void DrawShelf() {
  const double w = BoxWidth, h = BoxHeight, t = 2;
  SetLineWidth(6);
  MoveToPoint(1);
  for (int i : {2, 3, 4, 1}) LineToPoint(i);
  DrawLine(0, h, 0, h - t);
  LineTo(w, h - t);
  LineTo(w, h);
  DrawLine(w, h - t, PointX[3], PointY[3] - t);
  LineTo(PointX[3], PointY[3]);
  DrawFloor();
}

// C's \put point: (dx, dy) off its hinge where no ink comes within the
// letter's clearance there (the hinge's ground ends just under it), else the
// nearest clear place about the hinge, off the force drawn before it and the
// height's dimension line.
LabelPlace PlaceHingeLetter(double dx, double dy) {
  LabelPlaces written = LabelPlaces::OfWrittenPicture();
  AddHeightDimension(written);
  const double x = PointX[sh.strutC], y = PointY[sh.strutC];
  return written.PlaceTextByPoint("\\scriptsize " + LabelColor + "{$C$}", x + dx, y + dy, x, y);
}

// The picture reaches up past the shelf's back edge by the bars' symbols
// and the hinge over it, up to 18 units: its top clears the heading.
double ShelfPictureTop() { return PointY[2] + 20.5; }

std::string PrintedNumber() { return std::to_string(FirstVariantNo + VariantIndex - 1); }

// What the data and the answers name on the figure: the sizes a (the left
// edge, toward the viewer), b (the front edge, on the shelf) and c (the
// height, a dimension right of the back right corners, clear of the floor's
// edge and the strut, its letter where the strut leaves room), and the axes the reactions' signs refer to: x toward
// the viewer, y to the right, z up, drawn apart at the lower right.
void DrawShelfMarks(double cLabelX, double cLabelY) {
  PutLabel("$a$", (PointX[1] + PointX[2]) / 2 - 5.8, (PointY[1] + PointY[2]) / 2 + 3.2);
  // b on the shelf by its front edge, where its strut leaves room; a shelf
  // lower than its depth has the strut rising across the shelf: b under the
  // floor's front edge, as long.
  {
    LabelPlaces written = LabelPlaces::OfWrittenPicture();
    const bool rising = PointY[sh.strutC] > PointY[sh.strutB] - 1.5;
    const double w = PointX[4], y = rising ? -7 : PointY[4] + 5;
    const LabelPlace p = written.PlaceText(
        "{\\scriptsize $b$}", {{w / 2, y}, {0.3 * w, y}, {0.7 * w, y}, {0.2 * w, y}, {0.8 * w, y}});
    PutLabel("$b$", p.x, p.y);
  }
  const double x = PointX[3] + 4, y1 = PointY[7], y2 = PointY[3];
  DrawLine(x - 1, y1, x + 1, y1);
  DrawLine(x - 1, y2, x + 1, y2);
  DrawLine(x, y1, x, y2);
  LabelPlaces places;
  places.AddSegment(x, y1, x, y2);
  places.AddSegment(PointX[sh.strutB], PointY[sh.strutB] - 1.5, PointX[sh.strutC],
                    PointY[sh.strutC]);
  places.AddSegment(PointX[8], PointY[8], PointX[7], PointY[7]);  // the floor's right edge
  places.AddBox(PointX[sh.strutC] - 8, PointY[sh.strutC] - 10.5, PointX[sh.strutC] + 8,
                PointY[sh.strutC] + 1.5);
  places.AddBox(cLabelX - 0.5, cLabelY - 1, cLabelX + 5.5, cLabelY + 6);  // the letter C
  // The letter's box about its centre: 2.5 by 2.5, its foot 2 under the centre.
  const double h = y2 - y1;
  const double at[4] = {y1 + 0.5 * h, y1 + 0.7 * h, y1 + 0.27 * h, y1 + 0.86 * h};
  const LabelPlace p = places.Place({{x + 4.5, at[0]}, {x - 4.5, at[0]}, {x + 4.5, at[1]}, {x - 4.5, at[1]},
                                     {x + 4.5, at[2]}, {x - 4.5, at[2]}, {x + 4.5, at[3]}, {x - 4.5, at[3]}},
                                    2.5, 2.5);
  PutLabel("$c$", p.x - 2, p.y - 2);
  const double ox = PointX[3] + 22.5, oy = 2;
  DrawVector(-1, -1, ox, oy, 8);
  DrawVector(1, 0, ox, oy, 12);
  DrawVector(0, 1, ox, oy, 12);
  PutLabel("$x$", ox - 13, oy - 13);
  PutLabel("$y$", ox + 13, oy - 2);
  PutLabel("$z$", ox + 2, oy + 10);
}

// Bars 2 and 1 hinged to the shelf at one joint: the upright bar 2 with its
// number left of it, and bar 1 slanting away along x, longer than the macro
// file's bar so that its ground stands clear of bar 2's.
void DefineBothBarsBox() {
  constexpr double kBar1 = 18;  // from the joint to the hinge at its ground
  const double u = std::sqrt(0.5);
  BeginSbox("upnstt");
  PutBox("upst", 0, 0);
  PutLabel("2", -5, 2);
  DrawLatexLine(1, 1, 1.5 * u, 1.5 * u, (kBar1 - 3) * u);
  DrawCircle(kBar1 * u, kBar1 * u, 3);
  // The ground across the bar, 1.5 past its hinge, hatched on its far side
  // as the macro file hatches its grounds.
  const double g = (kBar1 + 1.5) * u, x0 = g - 6 * u, y0 = g + 6 * u;
  DrawLatexLine(1, -1, x0, y0, 12 * u);
  for (int i = 1; i <= 6; ++i) DrawLatexLine(0, 1, x0 + 2 * i * u, y0 - 2 * i * u, 4 * u);
  PutLabel("1", 12, 2);
  EndSboxPic();
}

}  // namespace

void Statics14Head() {
  VariantBoxWidth = 190;
  Statics14BoxUnit = 11;
  BoxDepth = 22;
  BoxWidth = 77;
  BoxHeight = 44;
  SetCubePoints();
  PointX[9] = (PointX[2] + PointX[3]) / 2;
  PointY[9] = PointY[2];
  BeginSbox("upstt");
  PutBox("upst", 0, 0);
  PutLabel("2", 1, 2);
  EndSboxPic();
  DefineBothBarsBox();
  BeginSbox("nstt");
  PutBox("nst", 0, 0);
  PutLabel("1", 0, 4);
  EndSboxPic();
  OpenAnswerTable(7);
  TexWriteLnAns(" & $ H $&$ V $&$ X_A $&$ Y_A $&$ Z_A $&$ S$\\\\\\hline");
  TexWriteLn(
      "Горизонтальная  однородная прямоугольная пол\\-ка весом $G$   имеет в точке $A$  "
      "сферическую опору и поддерживается       двумя невесомыми, шарнирно закрепленными по "
      "концам           стержнями (горизонтальным 1 и вертикальным 2)         и подпоркой $BC$. "
      "К полке приложена сила $F$, направленная вдоль одного из ее ребер.  Определить реакции "
      "опор (в кН). $H$, $V$, $X_A$, $Y_A$, $Z_A$ --- проекции реакций на оси координат, усилие "
      "$S$ в подпорке положительно при растяжении.");
  CiteTextbookA(106);
}

void Statics14AltVariant() {
  sh = Shelf{};
  const int k = VariantParam2 + VariantParam3 + VariantParam5 - 2;
  if (k < 1 || k > 6) throw RunError("Размер полки вне таблицы: " + std::to_string(k));
  sh.a = kRowA[k - 1];
  sh.b = 2 * kRowB[k - 1];
  sh.c = kRowC[k - 1];
  sh.ad = kRowB[k - 1];
  sh.f = VariantParam6;
  sh.g = VariantParam6 + VariantParam4;
  SetSpacePoints();
  if (VariantParam4 <= 3) {
    sh.strutB = 4;
    sh.strutC = 4 + VariantParam4;
  } else {
    sh.strutB = 1;
    sh.strutC = 2 + VariantParam4;
  }
  ScaleShelf(sh.strutC);
  static const int kA[4] = {0, 2, 3, 9};
  sh.hingeA = kA[VariantParam1];
  int rest[2], n = 0;
  for (int q : {2, 3, 9})
    if (q != sh.hingeA) rest[n++] = q;
  sh.bar1 = rest[VariantParam2 - 1];
  sh.bar2 = rest[VariantParam3 - 1];
  sh.forceCorner = VariantParam5 <= 2 ? 1 : 4;
  sh.alongX = VariantParam5 % 2 == 1;

  TexWriteLn("\\par");
  FigureSpanX = PointX[3] + 25;
  FigureSpanY = PointY[3] + 26;
  BeginPicture(FigureSpanX, ShelfPictureTop() + 12, -27, -12);
  SetLineWidth(1);
  DrawShelf();
  // The bars numbered 1 and 2, as the statement names them; two bars at one
  // point are one joint.
  if (sh.bar1 == sh.bar2) {
    PutBox("upnstt", PointX[sh.bar1], PointY[sh.bar1]);
  } else {
    PutBox("nstt", PointX[sh.bar1], PointY[sh.bar1]);
  }
  PutUpHinge(PointX[sh.hingeA], PointY[sh.hingeA] + 1);
  if (sh.bar1 != sh.bar2) PutBox("upstt", PointX[sh.bar2], PointY[sh.bar2]);
  const bool dCarries = sh.hingeA == 9 || sh.bar1 == 9 || sh.bar2 == 9;
  // D marks corner 3 below its bar's number.
  if (sh.hingeA == 9) PutLabel("$D$", PointX[3] + 5, PointY[3] - 6);
  else if (dCarries) PutLabel("$D$", PointX[9] - 3, PointY[9] - 8);
  DrawStrut(false);
  PutLabel("$A$", PointX[sh.hingeA] + 5, PointY[sh.hingeA] + 1.5);
  // B left of and over its joint, where the floor's back edge leaves room.
  PutLabelByPoint("$B$", PointX[sh.strutB] - 5, PointY[sh.strutB] + 3, PointX[sh.strutB],
                  PointY[sh.strutB] - 1.5);
  Statics14DrawForce();
  const LabelPlace c = PlaceHingeLetter(6, -8);
  PutLabel("$C$", c.x, c.y);
  DrawShelfMarks(c.x, c.y);
  EndPicture();
  TexTextNum2Ln("\\vskip3mm\\parbox[b]{175pt}{ \\small $a=", "$~м, $b=", "$~м,", sh.a, sh.b);
  if (dCarries) TexTextNum2Ln("$c=", "$~м,\\\\ $AD=", "$~м, ", sh.c, sh.ad);
  else TexTextNumLn("$c=", "$~м,\\\\ ", sh.c);
  TexTextNum2Ln("$G=", "$~кН, $F=", "$~кН.}", sh.g, sh.f);
  Statics14BuildAndSolve();
  std::string row = "$" + Str(FirstVariantNo + VariantIndex - 1, 2);
  for (int j = 1; j <= 6; ++j) row += "$&$" + Str(ZeroIfTiny(-SolverRhs[j][1]), 9, 3);
  TexWriteAns(row + "$");
}

// Level 1's closed forms: (H, V, X_A, Y_A, Z_A, S, F, G) before normalising.
static std::array<int, 8> Statics14SolveClosedForm(int config, int p2, int g, bool alongX, int a, int b,
                                            int c, int h, int d, int e) {
  const int fx = alongX ? p2 : 0, fy = alongX ? 0 : p2;
  switch (config) {
    case 1:
      return {-fx * b - fy * a, 0, fx * b - fx * h + fy * a - g * a, g * b - fy * h, g * c,
              -g * d, p2 * h, 2 * g * c};
    case 2:
      return {-fx * b - fy * a, 0, fy * a - g * a, g * b - fy * b, g * c, -g * d, p2 * b,
              2 * g * c};
    case 3:
      return {fy * a - g * a * h, g * b * c, -fx * b - fy * a, g * b * h - fy * b,
              g * c * h - g * b * c, -g * d * h, p2 * b, 2 * g * c * h};
    case 4:
      return {fy * a - g * a * b, g * c * h, g * a * b - g * a * h - fx * h - fy * a,
              g * b * h - fy * h, 0, -g * d * h, p2 * h, 2 * g * c * h};
    case 5:
      return {-g * a * h - fx * b - fy * a, g * b * c, g * a * h + fy * a, -g * b * h - fy * b,
              g * c * h - g * b * c, -g * e * h, p2 * b, 2 * g * c * h};
    default:
      return {fx * h - g * a * h - fx * b - fy * a, g * c * h - g * b * c, fy * a,
              fy * h - g * b * h - fy * b, g * b * c, -g * d * h, p2 * (b - h), 2 * g * c * h};
  }
}

void Statics14Variant() {
  sh = Shelf{};
  static const int kA1[9] = {2, 4, 3, 6, 4, 6, 10, 5, 7};
  static const int kB1[9] = {2, 8, 6, 9, 7, 7, 11, 14, 6};
  static const int kC1[9] = {1, 1, 2, 2, 4, 6, 2, 2, 6};
  static const int kB5[9] = {4, 3, 8, 6, 15, 24, 12, 9, 12};
  static const int kC5[9] = {3, 4, 6, 8, 8, 7, 9, 12, 5};
  const int p4 = VariantParam4, q = VariantParam6 - 1;
  int a, b, c;
  if (p4 == 5) {
    b = kB5[q];
    c = kC5[q];
    a = b + c - VariantParam2 - VariantParam3;
  } else {
    a = kA1[q];
    b = kB1[q];
    c = kC1[q];
  }
  const int h = b / 2;
  const int d = static_cast<int>(Round(std::sqrt(double(a * a + b * b + c * c))));
  const int e = static_cast<int>(Round(std::sqrt(double(b * b + c * c))));
  struct Config {
    int bar1, bar2, hinge, strutB, strutC;
  };
  static const Config kConfigs[6] = {{9, 2, 3, 1, 7}, {2, 9, 3, 1, 7}, {3, 9, 2, 1, 7},
                                     {9, 3, 2, 1, 7}, {2, 9, 3, 4, 5}, {2, 3, 9, 4, 6}};
  const Config& cf = kConfigs[p4 - 1];
  sh.a = a;
  sh.b = b;
  sh.c = c;
  // D lies h from A toward the other end of the back edge; when A itself
  // stands at D it is h from corner 3.
  sh.ad = cf.hinge == 2 ? h : b - h;
  SetSpacePoints();
  ScaleShelf(cf.strutC);
  sh.bar1 = cf.bar1;
  sh.bar2 = cf.bar2;
  sh.hingeA = cf.hinge;
  sh.strutB = cf.strutB;
  sh.strutC = cf.strutC;
  sh.forceCorner = 1;
  sh.alongX = VariantParam7 == 1;
  std::array<int, 8> v = Statics14SolveClosedForm(p4, VariantParam2, VariantParam5, sh.alongX,
                                                  a, b, c, h, d, e);
  NormalizeIntVector(v);
  std::string row = PrintedNumber();
  for (int j = 0; j < 6; ++j) row += "&" + std::to_string(v[j]);
  TexWriteLnAns(row);

  TexWriteLn("\\par");
  // A low shelf's force letter hangs under the floor.
  const double bottom = std::min(-10.0, PointY[1] - 26);
  BeginPicture(100, ShelfPictureTop() - bottom, -54, bottom);
  SetLineWidth(1);
  DrawShelf();
  PutBox("nstt", PointX[sh.bar1], PointY[sh.bar1]);
  PutBox("upstt", PointX[sh.bar2], PointY[sh.bar2]);
  PutUpHinge(PointX[sh.hingeA], PointY[sh.hingeA] + 1);
  DrawStrut(true);
  PutLabel("$A$", PointX[sh.hingeA] + 6, PointY[sh.hingeA] + 1.5);
  // B left of and over its joint, where the floor's back edge leaves room.
  PutLabelByPoint("$B$", PointX[sh.strutB] - 5, PointY[sh.strutB] + 3, PointX[sh.strutB],
                  PointY[sh.strutB] - 1.5);
  if (p4 == 6) {
    PutLabel("$D$", PointX[3] + 5, PointY[3] - 6);
  } else {
    // Under its point on the shelf, aside where a narrow shelf's edge or B
    // stands there.
    LabelPlaces written = LabelPlaces::OfWrittenPicture();
    const double x = PointX[9], y = PointY[9] - 5;
    const LabelPlace p =
        written.PlaceText("{\\scriptsize $D$}", {{x - 1, y}, {x - 7, y}, {x + 4, y}, {x - 12, y}});
    PutLabel("$D$", p.x, p.y);
  }
  Statics14DrawForceL1();
  // C right of its hinge, under the floor's back edge, but at the front
  // corner 5 left of it; at corner 6 where a low shelf's edges leave room.
  const LabelPlace cAt = PlaceHingeLetter(p4 == 5 ? -10 : 6, p4 == 5 ? -2 : -8);
  double cx = cAt.x, cy = cAt.y;
  if (p4 == 6) {
    LabelPlaces written = LabelPlaces::OfWrittenPicture();
    const double x = PointX[6], y = PointY[6];
    const LabelPlace p = written.PlaceText(
        "{\\scriptsize $C$}", {{x - 7.5, y + 1}, {x + 11.5, y - 5}, {x - 7.5, y - 6}, {x + 5.5, y + 5}});
    cx = p.x;
    cy = p.y;
  }
  PutLabel("$C$", cx, cy);
  DrawShelfMarks(cx, cy);
  EndPicture();
  TexTextNum3Ln("\\vskip3mm \\small $AD=", "$~м, $G=", "$~кН, $F=", "$~кН,\\\\", h, v[7], v[6]);
  if (a == b) TexTextNum2Ln(" $a=b=", "$~м, $c=", "$~м.\\vskip9pt", a, c);
  else if (b == c) TexTextNum2Ln(" $a=", "$~м, $b=c=", "$~м.\\vskip9pt", a, b);
  else TexTextNum3Ln(" $a=", "$~м, $b=", "$~м, $c=", "$~м.\\vskip9pt", a, b, c);
}
