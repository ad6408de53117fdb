// Centroid of a four-bar space figure ("Статика" tab, problem 21 at level 1).
#include "problems/statics/bar_figure_centroid.h"

#include <algorithm>
#include <array>
#include <vector>
#include <string>

#include "figures/primitives.h"
#include "figures/vectors.h"
#include "problems/statics/label_places.h"
#include "shell/error.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

namespace {

// Lengths l1..l4 by shape (1..7) and row (1..6); shape 3 has one row for all.
constexpr int kLengths[8][7][4] = {
    {},
    {{}, {10, 20, 5, 15}, {10, 20, 15, 5}, {12, 24, 8, 28}, {12, 24, 10, 26}, {12, 24, 20, 16},
     {12, 24, 14, 22}},
    {{}, {10, 10, 20, 10}, {28, 28, 14, 28}, {10, 20, 10, 10}, {12, 12, 24, 24}, {12, 24, 12, 24},
     {16, 8, 24, 16}},
    {{}, {9, 12, 15, 18}, {9, 12, 15, 18}, {9, 12, 15, 18}, {9, 12, 15, 18}, {9, 12, 15, 18},
     {9, 12, 15, 18}},
    {{}, {2, 2, 4, 8}, {12, 4, 8, 8}, {3, 3, 6, 6}, {3, 15, 6, 12}, {4, 4, 8, 16}, {20, 20, 8, 16}},
    {{}, {6, 6, 12, 12}, {8, 24, 16, 16}, {10, 10, 10, 20}, {10, 10, 20, 10}, {10, 20, 10, 10},
     {12, 12, 24, 24}},
    {{}, {8, 16, 16, 24}, {10, 10, 10, 20}, {12, 12, 24, 24}, {12, 24, 12, 24}, {20, 10, 10, 10},
     {24, 16, 16, 8}},
    {{}, {6, 3, 6, 3}, {8, 4, 8, 12}, {8, 12, 8, 4}, {12, 3, 12, 9}, {20, 10, 10, 10},
     {12, 9, 12, 3}},
};

struct Point3 {
  double x = 0, y = 0, z = 0;
};
struct Bar3 {
  Point3 from, to;
};

// The four bars of shape s in metres (x towards the viewer, y to the right,
// z up, O the origin), bar k - 1 of the result being bar k of the data.
std::array<Bar3, 4> BarsOf(int s, const BarFigure& f) {
  const double l1 = f.l[1], l2 = f.l[2], l3 = f.l[3], l4 = f.l[4];
  const Point3 o;
  switch (s) {
    case 1: return {{{o, {l1, 0, 0}}, {o, {0, l2, 0}}, {o, {0, 0, l3}}, {o, {0, 0, -l4}}}};
    case 2:
      return {{{o, {0, l1, 0}},
               {o, {0, 0, l2}},
               {{l4, 0, l2}, {l4, 0, l2 - l3}},
               {{0, 0, l2}, {l4, 0, l2}}}};
    case 3: return {{{o, {l1, 0, 0}}, {o, {0, l2, 0}}, {{l1, 0, 0}, {0, l2, 0}}, {o, {0, 0, l4}}}};
    case 4:
    case 5: {
      const double end = s == 4 ? -l2 : l2;
      return {{{o, {0, 0, l1}}, {{l3, 0, 0}, {l3, 0, end}}, {o, {l3, 0, 0}}, {o, {0, l4, 0}}}};
    }
    case 6:
      return {{{{l2, 0, 0}, {l2, 0, l1}},
               {o, {l2, 0, 0}},
               {o, {0, l3, 0}},
               {{0, l3, 0}, {0, l3, l4}}}};
    default:
      return {{{o, {l1, 0, 0}},
               {o, {0, 0, l2}},
               {{0, 0, l2}, {0, l3, l2}},
               {{0, 0, l2}, {0, 0, l2 + l4}}}};
  }
}

// The view: y to the right and z up in s picture units to the metre, x down
// to the left at 45 degrees at 0.4 of that scale, as the six-bar figure of
// this problem draws its box.
struct BarView {
  double s = 1;
  double q() const { return 0.4 * 0.707 * s; }
  double X(const Point3& p) const { return s * p.y - q() * p.x; }
  double Y(const Point3& p) const { return s * p.z - q() * p.x; }
};

// The scale that fits the bars in the picture's frame from (-50, y0): right
// to 58, left to -40, up to 62 and down to 14 over its bottom.
BarView ViewOf(const std::array<Bar3, 4>& bars, double y0) {
  BarView unit;
  double s = 1e9;
  for (const Bar3& b : bars) {
    for (const Point3& p : {b.from, b.to}) {
      const double x = unit.X(p), y = unit.Y(p);
      if (x > 0) s = std::min(s, 58 / x);
      if (x < 0) s = std::min(s, 40 / -x);
      if (y > 0) s = std::min(s, 62 / y);
      if (y < 0) s = std::min(s, (-y0 - 14) / -y);
    }
  }
  return {s};
}

}  // namespace

BarFigure Statics21Figure(int s, int r) {
  if (s < 1 || s > 7 || r < 1 || r > 6) throw RunError("Стержневая фигура: нет формы или строки");
  BarFigure f;
  for (int k = 1; k <= 4; ++k) f.l[static_cast<std::size_t>(k)] = kLengths[s][r][k - 1];
  const double l1 = f.l[1], l2 = f.l[2], l3 = f.l[3], l4 = f.l[4];
  f.total = f.l[1] + f.l[2] + f.l[3] + f.l[4];
  double mx = 0, my = 0, mz = 0;  // the first moments x_c·L, y_c·L, z_c·L
  switch (s) {
    case 1: mx = l1 * l1 / 2, my = l2 * l2 / 2, mz = (l3 * l3 - l4 * l4) / 2; break;
    case 2:
      mx = l4 * (l3 + l4 / 2), my = l1 * l1 / 2, mz = l3 * (l2 - l3 / 2) + l2 * (l2 / 2 + l4);
      break;
    case 3: mx = l1 * (l1 + l3) / 2, my = l2 * (l2 + l3) / 2, mz = l4 * l4 / 2; break;
    case 4: mx = l3 * (l2 + l3 / 2), my = l4 * l4 / 2, mz = (l1 * l1 - l2 * l2) / 2; break;
    case 5: mx = l3 * (l2 + l3 / 2), my = l4 * l4 / 2, mz = (l1 * l1 + l2 * l2) / 2; break;
    case 6: mx = l2 * (l1 + l2 / 2), my = l3 * (l4 + l3 / 2), mz = (l1 * l1 + l4 * l4) / 2; break;
    default:
      mx = l1 * l1 / 2, my = l3 * l3 / 2, mz = l2 * l2 / 2 + l2 * l3 + l4 * (l2 + l4 / 2);
      break;
  }
  f.xc = mx / f.total;
  f.yc = my / f.total;
  f.zc = mz / f.total;
  return f;
}

void Statics21Head() {
  VariantBoxWidth = 180;
  OpenAnswerTable(5);
  TexWriteLnAns(" &$ x_c$&$ y_c$&$ z_c$ & $ L $\\\\\\hline");
  TexWriteLn(
      "Найти   координаты   центра   тяжести пространственной фигуры, состоящей из четырех "
      "однородных стержней. Размеры даны в метрах.");
  CiteTextbookA(122);
}

void Statics21Variant() {
  const int s = VariantParam3;
  const BarFigure f = Statics21Figure(s, VariantParam5);
  const std::array<Bar3, 4> bars = BarsOf(s, f);

  const double y0 = s == 4 || s == 5 ? -60 : s == 2 || s == 6 ? -70 : -50;
  const BarView v = ViewOf(bars, y0);
  // The axes reach past the bars: y to 70 or more, z to 40 or more, x to
  // 50 or more on each picture axis.
  double right = 0, up = 0, left = 0;
  for (const Bar3& b : bars) {
    for (const Point3& p : {b.from, b.to}) {
      right = std::max(right, v.X(p));
      up = std::max(up, v.Y(p));
      left = std::max(left, -v.X(p));
    }
  }
  const double h = std::max(40.0, up + 10), w = std::max(70.0, right + 12);
  const double d = std::max(50.0, left + 10);
  BeginPicture(120, std::max(130.0, h + 8 - y0), -50, y0);
  DrawVector(1, 0, 0, 0, w);
  DrawVector(0, 1, 0, 0, h);
  DrawVector(-1, -1, 0, 0, d);
  SetLineWidth(20);
  TexWrite("\\Blue{");
  for (const Bar3& b : bars) {
    MoveTo(v.X(b.from), v.Y(b.from));
    LineTo(v.X(b.to), v.Y(b.to));
  }
  TexWrite("}");
  // Back to the thin line, so the axes of the next variant are not drawn thick.
  SetLineWidth(1);
  // The axes' names and the bars' numbers last, clear of everything drawn;
  // a number keeps nearer its own bar than any other.
  LabelPlaces places = LabelPlaces::OfWrittenPicture();
  for (const Bar3& b : bars) places.AddMember(v.X(b.from), v.Y(b.from), v.X(b.to), v.Y(b.to));
  auto putAt = [&](const std::string& text, std::vector<LabelPlace> puts,
                   const PlaceAnchor* own) {
    const std::string content = "{\\scriptsize " + LabelColor + "{" + text + "}}";
    const PlaceBox box = places.TextBounds(content);
    for (LabelPlace& p : puts) p.x += (box.x0 + box.x1) / 2, p.y += (box.y0 + box.y1) / 2;
    const LabelPlace at = places.PlaceText(content, puts, own);
    PutLabel(text, at.x, at.y);
    if (at.leader) DrawLine(at.x1, at.y1, at.x2, at.y2);
  };
  putAt("$x$", {{-d, -d + 7}, {-d + 6, -d + 1}, {-d - 6, -d + 4}}, nullptr);
  putAt("$y$", {{w, 4}, {w, -9}, {w - 8, 4}}, nullptr);
  putAt("$z$", {{3, h}, {-8, h}, {3, h - 8}}, nullptr);
  for (int k = 0; k < 4; ++k) {
    const Bar3& b = bars[static_cast<std::size_t>(k)];
    const double x1 = v.X(b.from), y1 = v.Y(b.from), x2 = v.X(b.to), y2 = v.Y(b.to);
    const std::string content = "{\\scriptsize " + LabelColor + "{" + std::to_string(k + 1) + "}}";
    const PlaceBox box = places.TextBounds(content);
    const PlaceAnchor own{x1, y1, x2, y2};
    const std::vector<LabelPlace> beside = BesideMember(
        x1, y1, x2, y2, 1, (box.x1 - box.x0) / 2, (box.y1 - box.y0) / 2, true);
    const LabelPlace at = places.PlaceText(content, beside, &own);
    PutLabel(std::to_string(k + 1), at.x, at.y);
    if (at.leader) DrawLine(at.x1, at.y1, at.x2, at.y2);
  }
  EndPicture();

  TexWrite("\\\\ ");
  for (int i = 1; i <= 3; ++i) TexTextNum2Ln("$l_", "=", "$,", i, f.l[static_cast<std::size_t>(i)]);
  TexTextNumLn("$l_4=", "$.", f.l[4]);

  TexWriteAns(" " + std::to_string(FirstVariantNo + VariantIndex - 1) + "& $" + Str(f.xc, 8, 0) +
              "$&$" + Str(f.yc, 8, 0) + "$&$" + Str(f.zc, 8, 0) + "$&$" + Str(f.total, 3) + "$");
}
