// Section properties of a composite of two rolled profiles ("Механика материалов" tab, problem 6).
#include "problems/mechmat/composite_profiles.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "figures/geometry.h"
#include "figures/hatching.h"
#include "figures/primitives.h"
#include "problems/mechmat/rolled_profiles.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

namespace {

/// Picture extents of a drawn profile, set in the drawing pass.
struct Extent {
  double width = 0, height = 0;
};

void Path(const std::vector<std::pair<double, double>>& pts) {
  MoveTo(pts[0].first, pts[0].second);
  for (std::size_t i = 1; i < pts.size(); ++i) LineTo(pts[i].first, pts[i].second);
}

// Every line of a profile's group ends in "%": a line end that TeX makes a
// space before a colour \special would shift what is drawn after it.
void OpenGroup(double x, double y) { TexTextNum2Ln(R"(\put()", ",", "){%", x, y); }

// The profile's label, which ends with the brace that closes its group.
void CloseGroupWithLabel(const std::string& label, double x, double y) {
  PutAt(label, x, y);
  TexWriteLn("%");
}

std::string ChannelLabel(int row) {
  return R"({\scriptsize \No )" + FmtReal(ChannelNumber[row]) +
         (row == 8 || row == 10 ? "a" : "") + "}}";
}

Extent DrawAngleProfile(const RolledProfileChoice& p, double y0) {
  const double bb = AngleWidth[p.row] * DimScale, t = AngleThickness[p.row];
  const double tt = t * DimScale;
  const double p1 = bb * p.s, p2 = tt * p.s, p3 = bb * p.m, p4 = tt * p.m;
  OpenGroup(bb * (1 - p.s) / 2, y0);
  Path({{0, 0}, {0, p3}, {p2 / 2, p3}, {p2, p3 - p4 / 2}, {1.5 * p2, 1.5 * p4},
        {p1 - p2 / 2, p4}, {p1, p4 / 2}, {p1, 0}, {0, 0}});
  // The number stands on its leader, by the leg's middle; an angle turned
  // down has its other leg above the number, which on a small angle keeps
  // clear of it lower down the leg.
  const double ly = p.m < 0 ? std::min(bb * p.m / 2, p4 - 7.5) : bb * p.m / 2;
  DrawLine(p.s + 1, ly, 6, ly);
  PutAt(R"({\scriptsize \No )", 8, ly);
  TexNum(AngleWidth[p.row] / 10.0);
  TexTextNumLn("/", "}%", t);
  TexWrite("}");
  return {bb, bb};
}

Extent DrawIBeamProfile(const RolledProfileChoice& p, double y0) {
  const double bb = IBeamWidth[p.row] * DimScale, t = bb / 15;
  const double hb = 10.0 * IBeamNumber[p.row] * DimScale * p.m, tm = t * p.m;
  OpenGroup(bb / 2, y0 + hb / 2);
  for (int sx : {1, -1}) {
    for (int sy : {1, -1}) {
      const double T = t * sx, B = bb * sx, H = hb * sy, Tm = tm * sy;
      Path({{T, 0}, {T, H / 2 - 2 * Tm}, {B / 2 - T, H / 2 - Tm}, {B / 2, H / 2 - Tm / 2},
            {B / 2, H / 2}, {0, H / 2}});
    }
  }
  DrawLine(2, 0, t + 6, 0);
  CloseGroupWithLabel(R"({\scriptsize \No )" + Str(static_cast<int>(IBeamNumber[p.row]), 0) + "}}",
                      t + 8, -2);
  return {bb, std::abs(hb)};
}

/// The channel's half outlines in coordinates along the web (a) and across
/// it (b); `upright` exchanges them.
void ChannelOutline(double len, double flange, double tf, double tw, bool upright) {
  for (int side : {1, -1}) {
    const double l = len * side, f = tf * side;
    std::vector<std::pair<double, double>> pts{{0, 0},
                                               {l / 2, 0},
                                               {l / 2, flange},
                                               {l / 2 - f / 2, flange},
                                               {l / 2 - f, flange - tw},
                                               {l / 2 - 1.6 * f, tw},
                                               {0, tw}};
    if (upright) {
      for (auto& q : pts) std::swap(q.first, q.second);
    }
    Path(pts);
  }
}

// Beside the flange the number of a channel nearly as wide as the variant
// (up to 230 units right of the picture's origin, "No 40a" about 20 wide)
// would reach the frame: it goes inside, by the flange's inner face, there.
bool FlatChannelLabelOutside(double hc) { return hc + 8 + 20 <= 230; }

Extent DrawChannelFlat(const RolledProfileChoice& p, double y0) {
  const double bb = ChannelWidth[p.row] * DimScale, hc = 10 * ChannelNumber[p.row] * DimScale;
  OpenGroup(hc / 2, y0);
  ChannelOutline(hc, bb * p.s, bb / 11, bb * p.s / 9, false);
  // A channel whose flanges hang down stands under the other profile,
  // whose edge runs along its back: a narrow one's number keeps below it.
  const double y = p.s < 0 ? std::min(bb * p.s / 2, -7.0) : bb * p.s / 2;
  if (FlatChannelLabelOutside(hc)) {
    DrawLine(hc / 2 + 2, y, hc / 2 + 6, y);
    CloseGroupWithLabel(ChannelLabel(p.row), hc / 2 + 8, y);
  } else {
    const double face = hc / 2 - 1.3 * bb / 11;
    DrawLine(face - 1, y, face - 5, y);
    CloseGroupWithLabel("{\\llap" + ChannelLabel(p.row) + "}", face - 6, y);
  }
  return {hc, bb};
}

Extent DrawChannelUpright(const RolledProfileChoice& p, double y0) {
  const double bb = ChannelWidth[p.row] * DimScale, hc = 10 * ChannelNumber[p.row] * DimScale;
  OpenGroup(bb * (1 - p.s) / 2, y0 + hc * p.m / 2);
  ChannelOutline(hc * p.m, bb * p.s, bb * p.m / 11, bb * p.s / 9, true);
  DrawLine(p.s + 1, 0, 6, 0);
  CloseGroupWithLabel(ChannelLabel(p.row), 8, -2);
  return {bb, hc};
}

Extent DrawProfile(const RolledProfileChoice& p, double y0) {
  switch (p.kind) {
    case ProfileKind::Angle:
      return DrawAngleProfile(p, y0);
    case ProfileKind::IBeam:
      return DrawIBeamProfile(p, y0);
    case ProfileKind::ChannelFlat:
      return DrawChannelFlat(p, y0);
    default:
      return DrawChannelUpright(p, y0);
  }
}

/// The signed vertical extent in millimetres, for the fit.
double VerticalExtentMm(const RolledProfileChoice& p) {
  switch (p.kind) {
    case ProfileKind::Angle:
      return AngleWidth[p.row] * p.m;
    case ProfileKind::IBeam:
      return 10.0 * IBeamNumber[p.row] * p.m;
    case ProfileKind::ChannelFlat:
      return ChannelWidth[p.row] * p.s;
    default:
      return 10.0 * ChannelNumber[p.row] * p.m;
  }
}

void CompositeSectionAnswers(const std::array<RolledProfileChoice, 2>& profiles) {
  const CompositeSection c =
      CompositeSectionOf({PropertiesOf(profiles[0]), PropertiesOf(profiles[1])});
  std::string row = Str(FirstVariantNo + VariantIndex - 1, 0);
  for (double v : {c.area, c.xc, c.yc, c.jxc, c.jyc, c.jxyc, c.jmax, c.jmin, c.alphaX}) {
    row += "&" + Str(v, 6, 2);
  }
  TexWriteLnAns(row);
}

}  // namespace

std::array<RolledProfileChoice, 2> CompositeProfilesFromParams() {
  VariantParam7 = 1;
  using K = ProfileKind;
  const int p3 = VariantParam3, p4 = VariantParam4, p5 = VariantParam5, p6 = VariantParam6;
  const RolledProfileChoice upper[] = {{},
                                 {K::Angle, p3, 1, 1},
                                 {K::Angle, p3, -1, 1},
                                 {K::ChannelUpright, p4, 1, 1},
                                 {K::ChannelUpright, p4, -1, 1},
                                 {K::ChannelFlat, p4, 1, 1},
                                 {K::IBeam, p5, 1, 1}};
  const RolledProfileChoice lower[] = {{},
                                 {K::Angle, p6, 1, -1},
                                 {K::Angle, p6, -1, -1},
                                 {K::ChannelUpright, p6 + p3, 1, -1},
                                 {K::ChannelUpright, p6 + p3, -1, -1},
                                 {K::ChannelFlat, 2 * p6, -1, -1},
                                 {K::IBeam, VariantParam7, 1, -1}};
  return {upper[VariantParam1], lower[VariantParam2]};
}

ProfileProperties PropertiesOf(const RolledProfileChoice& p) {
  const int n = p.row, s = p.s, m = p.m;
  switch (p.kind) {
    case ProfileKind::Angle: {
      const double z0 = AngleZ0[n], b = AngleWidth[n] / 10.0;
      return {AngleArea[n], s * z0 + (1 - s) * b / 2, m * z0, AngleIx[n], AngleIx[n],
              -s * m * (AngleIx0[n] - AngleIx[n])};
    }
    case ProfileKind::IBeam:
      return {IBeamArea[n], IBeamWidth[n] / 20.0, m * IBeamNumber[n] / 2.0, IBeamIx[n],
              IBeamIy[n], 0};
    case ProfileKind::ChannelFlat:
      return {ChannelArea[n], ChannelNumber[n] / 2, s * ChannelZ0[n], ChannelIy[n], ChannelIx[n],
              0};
    default: {
      const double z0 = ChannelZ0[n], b = ChannelWidth[n] / 10.0;
      return {ChannelArea[n], s * z0 + (1 - s) * b / 2, m * ChannelNumber[n] / 2, ChannelIx[n],
              ChannelIy[n], 0};
    }
  }
}

CompositeSection CompositeSectionOf(const std::array<ProfileProperties, 2>& parts) {
  CompositeSection c;
  for (const ProfileProperties& p : parts) {
    c.area += p.area;
    c.xc += p.area * p.x;
    c.yc += p.area * p.y;
  }
  c.xc /= c.area, c.yc /= c.area;
  for (const ProfileProperties& p : parts) {
    c.jxc += p.jx + p.area * (p.y - c.yc) * (p.y - c.yc);
    c.jyc += p.jy + p.area * (p.x - c.xc) * (p.x - c.xc);
    c.jxyc += p.jxy + p.area * (p.x - c.xc) * (p.y - c.yc);
  }
  const double mean = (c.jxc + c.jyc) / 2;
  const double r = std::sqrt((c.jxc - c.jyc) * (c.jxc - c.jyc) / 4 + c.jxyc * c.jxyc);
  c.jmax = mean + r, c.jmin = mean - r;
  // Rounding can leave J_yc a hair off J_max when the product of inertia is 0.
  if (std::abs(c.jyc - c.jmax) <= 1e-9 * std::max(1.0, std::abs(c.jmax))) {
    c.alphaX = 90;
  } else {
    c.alphaX = std::atan(c.jxyc / (c.jyc - c.jmax)) * 180 / std::numbers::pi;
  }
  return c;
}

void MechMat06Head() {
  VariantBoxWidth = 200;
  TexWriteLn(
      R"( Найти  максимальный и минимальный моменты инерции составной фигуры (в см$^4$) и угол )"
      R"(наклона главной оси инерции к оси $x$ (в градусах). Ось  $x$ горизонтальная, )"
      R"(направлена направо, ось $y$ --- вертикальная вверх. Угол $\alpha_x$ отсчитывается от оси $x$ до главной оси с )"
      R"(моментом инерции $J_{max}$ и положителен против хода часовой стрелки.)");
  TexWriteLn(" Использованы двутавры " + std::string(ProfileStandardTitles[1]) + ", швеллеры " +
             std::string(ProfileStandardTitles[2]) + " и уголки " +
             std::string(ProfileStandardTitles[3]) + R"(\\\noindent)");
  TexWriteAns(R"(\tabcolsep=2pt)");
  OpenAnswerTable(11);
  TexWriteAns(
      R"( & $F$ & $x_c$ & $y_c$ & $J_{x_c}$& $J_{y_c}$& $J_{xy_c}$& $J_{max}$& $J_{min}$& )"
      R"($\alpha_x$\\\hline)");
  TexWriteAns(
      R"( & см$^2$ &\multicolumn{2}{|c|}{см}&\multicolumn{5}{|c|}{см$^4$}&\scriptsize )"
      R"(градусы\\\hline)");
}

void MechMat06Variant() {
  const std::array<RolledProfileChoice, 2> profiles = CompositeProfilesFromParams();
  CompositeSectionAnswers(profiles);

  PictureWidth = 90, PictureHeight = 80;
  PointX[1] = 0, PointX[2] = PointX[3] = 10, PointY[3] = 0;
  PointY[1] = VerticalExtentMm(profiles[0]);
  PointY[2] = VerticalExtentMm(profiles[1]);
  FitPointsToPicture(3, 0);
  const double y0 = PointY[3];

  BeginPicture(100, 100, -10, 0);
  SetLineWidth(7);
  const Extent upper = DrawProfile(profiles[0], y0);
  TexWrite(R"(\Blue{)");
  const Extent lower = DrawProfile(profiles[1], y0);
  TexWrite("}");
  SetLineWidth(1);
  const double h = upper.height, w = std::max(upper.width, lower.width);
  DrawDashedLine(static_cast<int>(Round(w / 4)), 0, y0, w + 10, y0);
  DrawDashedLine(static_cast<int>(Round(h / 4)), 0, y0, 0, y0 + h + 5);
  PutLabel("$y$", 2, y0 + h + 5);
  // A flat channel's number beside its flange may stand where the axis's
  // letter goes: the letter goes under the axis then, or over it.
  auto meetsNumber = [&](double y) {
    for (const RolledProfileChoice& p : profiles) {
      const double hc = 10 * ChannelNumber[p.row] * DimScale;
      const double ny = y0 + ChannelWidth[p.row] * DimScale * p.s / 2;
      if (p.kind == ProfileKind::ChannelFlat && FlatChannelLabelOutside(hc) &&
          hc + 28 > w + 12 && std::fabs(ny - y) < 7) {
        return true;
      }
    }
    return false;
  };
  double xLetterY = y0 + 2;
  for (const double y : {y0 + 2, y0 - 7, y0 + 10}) {
    if (!meetsNumber(y)) {
      xLetterY = y;
      break;
    }
  }
  PutLabel("$x$", w + 12, xLetterY);
  EndPicture();
}
