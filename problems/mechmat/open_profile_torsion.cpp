// Torsion constant of a hat-shaped open profile ("Механика материалов" tab, problem 19).
#include "problems/mechmat/open_profile_torsion.h"

#include "figures/dimensions.h"
#include "figures/geometry.h"
#include "figures/hatching.h"
#include "figures/primitives.h"
#include "shell/numeric.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

namespace {

/// G = E/(2(1 + nu)) for E = 0.7e5 MPa, nu = 0.3, in Pa.
constexpr double kShearModulus = 26923076923.0625;

/// Lip places 1..8 present in this variant: place 1 always, then one free
/// place for each of VariantParam1..4, searched upward from the parameter.
ByteSet LipPlaces() {
  ByteSet taken;
  taken.set(1);
  for (int start : {VariantParam1, VariantParam2, VariantParam3, VariantParam4}) {
    int m = start;
    while (taken.test(static_cast<std::size_t>(m))) m = m == 8 ? 1 : m + 1;
    taken.set(static_cast<std::size_t>(m));
  }
  return taken;
}

/// The 28 outline points (mm), the wall of thickness 1 inside the lines.
void SetOutline(const OpenProfile& p) {
  // H1 is dimensioned between the walls' centre lines, so the flange's free
  // width between them is H1 - 1.
  const double h1 = p.flangeWidth - 1, h2 = p.wallHeight;
  double c[8];
  for (int i = 0; i < 8; ++i) c[i] = p.lip[i];
  // clang-format off
  const double xy[28][2] = {
      {0, 0},                  {c[1], 0},              {c[1], -1},           {-c[0] - 1, -1},
      {-c[0] - 1, 0},          {-1, 0},                {-1, h2 - 1},         {-c[4] - 1, h2 - 1},
      {-c[4] - 1, h2},         {-1, h2},               {-1, h2 + c[5]},      {0, h2 + c[5]},
      {0, h2},                 {h1, h2},               {h1, h2 + c[6]},      {h1 + 1, h2 + c[6]},
      {h1 + 1, h2},            {h1 + 1 + c[7], h2},    {h1 + 1 + c[7], h2 - 1}, {h1 + 1, h2 - 1},
      {h1 + 1, 0},             {h1 + 1 + c[3], 0},     {h1 + 1 + c[3], -1},  {h1 - c[2], -1},
      {h1 - c[2], 0},          {h1, 0},                {h1, h2 - 1},         {0, h2 - 1},
  };
  // clang-format on
  ClearPoints(28);
  for (int i = 1; i <= 28; ++i) {
    PointX[i] = xy[i - 1][0];
    PointY[i] = xy[i - 1][1];
  }
}

bool Has(const ByteSet& places, int m) { return places.test(static_cast<std::size_t>(m)); }

/// The wall thicknesses, the flange width, the wall height and the lips.
void DrawProfileDimensions(const OpenProfile& p, const ByteSet& places) {
  const auto x = [](int i) { return PointX[i]; };
  const auto y = [](int i) { return PointY[i]; };
  const auto& d = p.lipLength;

  const double yb = y(3) - 11;
  DrawHorizontalDimensionNumber(x(6), x(1), yb, 1);
  DrawHorizontalDimensionNumber(x(26), x(21), yb, 1);
  const double u = Has(places, 6) || Has(places, 7) ? DimScale * d[6] : 0;
  DrawHorizontalDimensionNumber(MidX(6, 1), MidX(26, 21), y(14) + u + 5, p.flangeWidth);
  if (Has(places, 1) || Has(places, 5)) {
    DrawHorizontalDimensionNumber(x(6) - DimScale * d[0], x(6), yb, d[0]);
  }
  // Right of a wall's "1": a short lip's number keeps a word space from it,
  // or the two read as "13".
  if (Has(places, 8) || Has(places, 4)) {
    DrawHorizontalDimensionNumber(x(21), x(21) + DimScale * d[3], yb, d[3], 1.5);
  }
  if (Has(places, 2)) DrawHorizontalDimensionNumber(x(1), x(2), yb, d[1], 1.5);
  if (Has(places, 3)) DrawHorizontalDimensionNumber(x(25), x(26), yb, d[2]);

  const double w = Has(places, 4) || Has(places, 8) ? DimScale * d[3] : 0;
  DrawVerticalDimensionNumber(2, x(20) + 6 + w, MidY(2, 3), MidY(7, 10), p.wallHeight);
  if (Has(places, 6) || Has(places, 7)) {
    DrawVerticalDimensionNumber(2, x(20) + 6 + w, y(18), y(18) + DimScale * d[5], d[5]);
  }
  // The thickness marks are short I-shaped strokes: a "1" close beside one
  // reads as "11". The lower one's "1" stands 3pt clear to its right; the
  // upper one has no room to its left before the frame, so its "1" stands
  // over it.
  DrawVerticalDimensionNumber(4, x(2) + 6, y(4), y(5), 1);
  const double xm = x(8) - 6;
  DrawDimensionNumber3(xm, xm, y(8), y(9), 1, 7, (y(9) - y(8)) / 2 + 2);
}

void DrawProfile(const OpenProfile& p, const ByteSet& places) {
  PictureWidth = 170;
  PictureHeight = 90;
  FitPointsToPicture(28, 0);

  BeginPicture(160, 120, -10, -15);
  SetLineWidth(3);
  MoveToPoint(1);
  for (int i = 2; i <= 28; ++i) LineToPoint(i);
  LineToPoint(1);
  SetLineWidth(1);

  // Centre lines of the flange, the two walls and the bottom lips.
  DrawDashedLine(20, PointX[8], MidY(9, 8), PointX[18], MidY(9, 8));
  DrawDashedLine(17, MidX(1, 6), PointY[3], MidX(1, 6), PointY[11]);
  DrawDashedLine(17, MidX(15, 16), PointY[23], MidX(15, 16), PointY[15]);
  if (Has(places, 1) || Has(places, 2)) {
    DrawDashedLine(5, PointX[4], MidY(4, 5), PointX[2], MidY(4, 5));
  }
  if (Has(places, 3) || Has(places, 4)) {
    DrawDashedLine(5, PointX[24], MidY(4, 5), PointX[23], MidY(4, 5));
  }
  DrawProfileDimensions(p, places);
  EndPicture();
}

}  // namespace

OpenProfile OpenProfileFromParams() {
  BinaryDigits b5, b6, b7;
  ToBinaryDigits(static_cast<byte>(VariantParam5 - 1), b5);
  ToBinaryDigits(static_cast<byte>(VariantParam6 - 1), b6);
  ToBinaryDigits(static_cast<byte>(VariantParam7 - 1), b7);

  OpenProfile p;
  p.flangeWidth = 20 + b5[1] + 2 * b6[2] + 4 * b7[3];
  p.wallHeight = 10 + b5[2] + 2 * b6[3] + b7[4];
  for (int i = 0; i <= 7; ++i) p.lipLength[i] = 3 + b5[i + 1] + b6[i + 1] + b7[i + 1];
  // Lips that stand at one corner share one length, so the figure needs one dimension.
  p.lipLength[0] = p.lipLength[4];
  p.lipLength[5] = p.lipLength[6];
  p.lipLength[3] = p.lipLength[7];

  const ByteSet places = LipPlaces();
  for (int m = 1; m <= 8; ++m) p.lip[m - 1] = Has(places, m) ? p.lipLength[m - 1] : 0;

  const double third = 1.0 / 3;
  const double cube = PowerReal(1, 3);  // wall thickness 1 mm
  double jd = 0;
  for (int c : p.lip) jd += c * cube * third;
  jd += 2 * (p.wallHeight + 1) * cube * third;
  jd += (p.flangeWidth - 1) * cube * third;
  p.torsionConstant = jd;
  p.twistPerLength = 1 / (kShearModulus * jd) * 1e12;
  return p;
}

void MechMat19Head() {
  VariantBoxWidth = 170;
  OpenAnswerTable(21);
  TexWriteAns(R"(\No\ru & \mc{$ J_d$}& \mc{$ \theta $} \\\hline)");
  TexWriteAns(R"(  & \mc{мм$^4$}& \mc{1/м} \\\hline)");
  TexWriteLn(
      R"(\hskip5mm К тонкостенному стержню открытого профиля приложен крутящий момент $M=1$~Н$\cdot$м.  )"
      R"(Найти относительный угол закручивания $\theta$. Модуль упругости материала )"
      R"($E=0.7\cdot 10^5$~МПа, коэффициент Пуассона $\nu=0.3$. Размеры даны в мм. )"
      R"(Участок, где сходятся стенки, относится только к одной из них.\\ \noindent)");
}

void MechMat19Variant() {
  const OpenProfile p = OpenProfileFromParams();
  SetOutline(p);
  DrawProfile(p, LipPlaces());

  TexWriteAns(Str(FirstVariantNo + VariantIndex - 1, 0) + "&" + Str(p.torsionConstant, 6, 3) + "&" +
              Str(p.twistPerLength, 6, 3));
}
