// Torsion of open thin-walled sections of ten prepared shapes ("Механика материалов" tab,
// problem 27).
#include "problems/mechmat/open_sections_torsion.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "figures/dimensions.h"
#include "figures/geometry.h"
#include "figures/primitives.h"
#include "shell/numeric.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

namespace {

/// G = E/(2(1 + nu)) for E = 0.7e5 MPa, nu = 0.3, in Pa.
constexpr double kShearModulus = 26923076923.0625;

/// A wall as the rectangle it fills, run through every junction: x0..x1 by
/// y0..y1 (mm), its length along x (horizontal) or y, thickness t (mm).
struct WallBox {
  double x0, x1, y0, y1;
  bool horizontal;
  int t;
};

/// The walls of each shape, horizontal ones first: where two walls of one
/// thickness meet, the junction stays with the earlier (the flange).
std::vector<WallBox> Walls(int shape, double b, double h, const int t[6], int p6, int p7) {
  const double t2 = t[2], t3 = t[3], t4 = t[4], t5 = t[5];
  const double m = static_cast<double>(Round(b / 2)), n = static_cast<double>(Round(h / 2));
  switch (shape) {
    case 1:
      return {{0, b, h - t3, h, true, t[3]},      {0, 5 * t2, 0, t5, true, t[5]},
              {b - 4 * t4, b, 0, t5, true, t[5]}, {0, t2, 0, h, false, t[2]},
              {b - t4, b, 0, h, false, t[4]}};
    case 2:
      return {{0, m, h - t3, h, true, t[3]},  {0, m - t4 - t2 - 1, 0, t5, true, t[5]},
              {m - t4, b, 0, t5, true, t[5]}, {0, t2, 0, h, false, t[2]},
              {m - t4, m, 0, h, false, t[4]}};
    case 3: {
      const double a = p6 + 3, c = p6 + 10 + t5;
      return {{a, c, h - t3, h, true, t[3]},  {0, a + t2, 0, t5, true, t[5]},
              {c - t4, b, 0, t5, true, t[5]}, {a, a + t2, 0, h, false, t[2]},
              {c - t4, c, 0, h, false, t[4]}};
    }
    case 4: {
      const double mid = p7 + 3;
      return {{0, b, h - t3, h, true, t[3]},       {0, b, mid, mid + t2, true, t[2]},
              {0, b, 0, t5, true, t[5]},           {0, t2, mid, h, false, t[2]},
              {b - t4, b, 0, mid + t2, false, t[4]}, {b - t4, b, mid + t2 + t3, h, false, t[4]}};
    }
    case 5: {
      const double r = h - 5 * t3 - t2 - t4 - 6;  // the rib's lower end
      return {{0, b, h - t3, h, true, t[3]},
              {b - t4 - 6 - t5, b - t4 - 6, r, h, false, t[5]},
              {0, t2, 0, h, false, t[2]},
              {b - t4, b, 0, h, false, t[4]}};
    }
    case 6:
      return {{0, b, h - t3, h, true, t[3]},
              {0, b, 0, t5, true, t[5]},
              {p6 + 7.0, p6 + 7 + t2, 0, h, false, t[2]}};
    case 7:
      return {{0, b - 2 * t4 - t2, h - t3, h, true, t[3]},
              {0, b, 0, t5, true, t[5]},
              {0, t2, 0, h, false, t[2]},
              {b - t4, b, 0, h - t3, false, t[4]}};
    case 8: {
      const double a = p6 + 4;
      return {{0, a + t4, h - t3, h, true, t[3]}, {0, b, 0, t5, true, t[5]},
              {0, t2, 0, n - 1, false, t[2]},     {0, t2, n + t4, h, false, t[2]},
              {a, a + t4, 0, h, false, t[4]}};
    }
    case 9:
      return {{0, b, p7 + 4 - t2, p7 + 4.0, true, t[2]}, {p6 + 4.0, p6 + 4 + t3, 0, h, false, t[3]}};
    default:
      return {{0, b, h - t3, h, true, t[3]},
              {0, b - p7, 0, t5, true, t[5]},
              {0, t2, 0, h, false, t[2]}};
  }
}

/// The wall's length left when every junction with a thicker wall, or with an
/// earlier one of its thickness, is counted in that other wall. Corners lie
/// on whole millimetres, so the wall is looked at in 1 mm slices.
double OwnLength(const std::vector<WallBox>& walls, std::size_t k) {
  const WallBox& w = walls[k];
  const double from = w.horizontal ? w.x0 : w.y0, to = w.horizontal ? w.x1 : w.y1;
  double length = 0;
  for (double s = from + 0.5; s < to; s += 1) {
    const double x = w.horizontal ? s : (w.x0 + w.x1) / 2, y = w.horizontal ? (w.y0 + w.y1) / 2 : s;
    bool taken = false;
    for (std::size_t j = 0; j < walls.size() && !taken; ++j) {
      const WallBox& o = walls[j];
      const bool wins = o.t > w.t || (o.t == w.t && j < k);
      taken = j != k && wins && o.x0 < x && x < o.x1 && o.y0 < y && y < o.y1;
    }
    if (!taken) length += 1;
  }
  return length;
}

/// The shape's corners as pairs (x of point 2k-1, y of point 2k): the outline
/// runs up or down from point 2k-1 to 2k and sideways from 2k to 2k+1.
std::vector<std::array<double, 2>> Corners(int shape, double b, double h, const int t[6], int p6,
                                           int p7) {
  const double t2 = t[2], t3 = t[3], t4 = t[4], t5 = t[5];
  const double m = static_cast<double>(Round(b / 2)), n = static_cast<double>(Round(h / 2));
  switch (shape) {
    case 1:
      return {{0, h}, {b, 0}, {b - 4 * t4, t5}, {b - t4, h - t3}, {t2, t5}, {5 * t2, 0}};
    case 2:
      return {{0, h}, {m, t5}, {b, 0}, {m - t4, h - t3}, {t2, t5}, {m - t4 - t2 - 1, 0}};
    case 3:
      return {
          {0, t5},         {p6 + 3.0, h}, {p6 + 10 + t5, t5}, {b, 0}, {p6 + 10 + t5 - t4, h - t3},
          {p6 + 3 + t2, 0}};
    case 4:
      return {{0, t5},          {b - t4, p7 + 3.0}, {0, h}, {b, p7 + 3 + t3 + t2},
              {b - t4, h - t3}, {t2, p7 + 3 + t2},  {b, 0}};
    case 5: {
      // The rib's lower end; it may lie below the bottom edge for thick walls.
      const double r = h - 5 * t3 - t2 - t4 - 6;
      return {{0, h}, {b, 0}, {b - t4, h - t3}, {b - t4 - 6, r}, {b - t4 - 6 - t5, h - t3},
              {t2, 0}};
    }
    case 6:
      return {{0, t5}, {p6 + 7.0, h - t3}, {0, h}, {b, h - t3}, {p6 + 7 + t2, t5}, {b, 0}};
    case 7:
      return {{0, h}, {b - 2 * t4 - t2, h - t3}, {t2, t5}, {b - t4, h - t3}, {b, 0}};
    case 8:
      return {{0, n - 1},        {t2, t5}, {p6 + 4.0, h - t3}, {t2, n + t4}, {0, h},
              {p6 + 4 + t4, t5}, {b, 0}};
    case 9:
      return {{0, p7 + 4.0},    {p6 + 4.0, h},    {p6 + 4 + t3, p7 + 4.0},
              {b, p7 + 4 - t2}, {p6 + 4 + t3, 0}, {p6 + 4.0, p7 + 4 - t2}};
    default:
      return {{0, h}, {b, h - t3}, {t2, t5}, {b - p7, 0}};
  }
}

void DrawSection(int points) {
  PictureWidth = 170;
  PictureHeight = 90;
  FitPointsToPicture(20, 0);
  // Room under the chain of widths for a number moved below its line.
  BeginPicture(160, 116, -10, -21);
  SetLineWidth(3);
  MoveToPoint(1);
  for (int i = 2; i <= points; ++i) LineToPoint(i);
  LineToPoint(1);
  SetLineWidth(1);
  // Chains over points 1..14: points past the outline lie at the origin, which
  // is a corner coordinate of every shape already. A thin wall's span is too
  // narrow to keep its number a word space from its neighbour's ("3 1" read
  // as 31): the chain of widths puts such a number centred or under its line.
  const double heightsX = FigureSpanX * DimScale + 10;
  TexWriteLn("%RAZMeR%begin%");
  DrawHorizontalDimensionChain(14, -12, DimScale);
  // With every point at one x the chain of heights comes alone.
  for (int i = 1; i <= 14; ++i) PointX[i] = 0;
  DrawDimensionChainsOfSpan(14, heightsX, -12, 1, DimScale, DimScale, 8);
  EndPicture();
}

}  // namespace

OpenSection OpenSectionFromParams() {
  OpenSection s;
  s.shape = VariantParam1;
  const int t[6] = {0, 0, VariantParam2, VariantParam3, VariantParam4, VariantParam5};
  s.thickness = {t[2], t[3], t[4], t[5]};
  s.width = VariantParam6 + 22;
  s.height = static_cast<int>(VariantParam7) + 14;

  const auto corners =
      Corners(s.shape, s.width, s.height, t, VariantParam6, static_cast<int>(VariantParam7));
  const std::size_t n = corners.size();
  for (std::size_t k = 0; k < n; ++k) {
    const double below = corners[(k + n - 1) % n][1];
    s.x.push_back(corners[k][0]), s.y.push_back(below);
    s.x.push_back(corners[k][0]), s.y.push_back(corners[k][1]);
  }

  const std::vector<WallBox> walls =
      Walls(s.shape, s.width, s.height, t, VariantParam6, static_cast<int>(VariantParam7));
  // The largest stress stands in the thickest wall the section has; a
  // thickness no wall of this shape uses is no part of it.
  double thickest = 0;
  double sum = 0;  // whole mm^4: exact in any order
  for (std::size_t k = 0; k < walls.size(); ++k) {
    const double length = OwnLength(walls, k);
    s.walls.push_back({length, walls[k].t});
    sum += length * PowerReal(walls[k].t, 3);
    thickest = std::max(thickest, static_cast<double>(walls[k].t));
  }
  const double jd = sum / 3;
  s.torsionConstant = jd;
  s.twistPerLength = (1 / kShearModulus) / jd * 1e12;
  s.maxShearStress = (1 / jd) * thickest * 1000;
  return s;
}

void MechMat27Head() {
  VariantBoxWidth = 170;
  OpenAnswerTable(21);
  TexWriteAns(R"(\No\ru & \mc{$ J_d$}& \mc{$ \theta $}& \mc{$ \tau_{max}$} \\\hline)");
  TexWriteAns(R"(  & \mc{мм$^4$}& \mc{1/м} & \mc{МПа} \\\hline)");
  TexWriteLn(
      R"(\hskip5mm К тонкостенному стержню открытого профиля приложен крутящий момент $M=1$~Н$\cdot$м.  )"
      R"(Найти относительный угол закручивания $\theta$ и максимальное касательное напряжение. )"
      R"(Модуль упругости материала $E=0.7\cdot 10^5$~МПа, коэффициент Пуассона $\nu=0.3$. )"
      R"(Размеры даны в мм. Участок, где сходятся стенки разной толщины, относится к более толстой )"
      R"(стенке.\\ \noindent)");
}

void MechMat27Variant() {
  const OpenSection s = OpenSectionFromParams();

  TexWriteLnAns(Str(FirstVariantNo + VariantIndex - 1, 0) + "&" + Str(s.torsionConstant, 6, 3) +
                "&" + Str(s.twistPerLength, 6, 3) + "&" + Str(s.maxShearStress, 6, 3));

  ClearPoints(20);
  const int points = static_cast<int>(s.x.size());
  for (int i = 1; i <= points; ++i) PointX[i] = s.x[i - 1], PointY[i] = s.y[i - 1];
  DrawSection(points);
}
