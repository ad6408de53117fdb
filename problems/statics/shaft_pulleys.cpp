// Shaft with pulleys on two bearings ("Статика" tab, problem 17).
#include "problems/statics/shaft_pulleys.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "figures/arcs.h"
#include "figures/hatching.h"
#include "figures/primitives.h"
#include "figures/vectors.h"
#include "problems/statics/label_places.h"
#include "problems/statics/statics_helpers.h"
#include "shell/error.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

namespace {

// Elements: 1 bearing A, 2 bearing B, 3 pulley 2 (belts), 4 pulley 1
// (pressure), 5 the drum.
constexpr double kFigureLength[6] = {0, 3, 3, 6.5, 8.5, 6.5};

struct Shaft {
  int slotOf[6] = {}, elementIn[6] = {};
  double y[6] = {};        // position of slot j along the shaft, cm
  double fig[6] = {};      // figure position of slot j
  double gaps[5] = {};     // a, b, c, d at 1..4
  double t1 = 0, t2 = 0, p1 = 0, p2 = 0, p3 = 0, q = 0, g = 0, f = 0;
  double alpha = 0, r1 = 0, r2 = 0, r3 = 0;
  // Drawing radii of pulleys 1, 2 and the drum: the printed radii to one
  // scale, pulley 1 at 18 (its pressure arrows and the picture's depth are
  // laid out for that); half units, as a circle's diameter is written whole.
  double drawn1 = 18, drawn2 = 14, drawn3 = 14;
  // Pulleys too small to hold their numbers: the number is placed outside
  // once the whole figure is drawn.
  struct Outside {
    std::string number;
    double x, y, r;
  };
  std::vector<Outside> outside;
  int s = 1;
  double rows[7][2] = {};  // load rows 1..6: (x, z)
  double friction = 0, n = 0;
};

Shaft sf;

// One pulley as a local picture centred at (x0, y0): its radius is the
// variant's, so it cannot be a savebox the head draws once.
void Statics17DrawPulley(double x0, double y0, double r, double w, Txt number) {
  PutAt("{", x0, y0);
  BeginPicture(6, 6, 0, 0);
  DrawCircle(0, 0, 2 * r);
  DrawLine(-0.4472 * r, 0.8944 * r, -0.4472 * r + 2 * w, 0.8944 * r + w);
  DrawLine(0.4472 * r, -0.8944 * r, 0.4472 * r + 2 * w, -0.8944 * r + w);
  for (int i = 1; i <= 15; ++i) {
    const double th = i * 0.2094395102 - 1.107196327;
    LineTo(r * std::cos(th) + 2 * w, r * std::sin(th) + w);
    if (i == 10) TexWriteLn("");
  }
  DrawDisk(0, 0, 2);
  // Under the shaft, which runs through the centre rising 1 in 2, where the
  // pulley has room for it.
  if (r >= 10.5) PutLabel(number, 3, -6);
  else sf.outside.push_back({std::string(number.view()), x0, y0, r});
}

// A small pulley's number just off its rim, at the first place clear of the
// drawing: below and to the left first, away from the belts and the rope,
// then to the left; under the shaft last, as the shaft comes from there.
void Statics17PlaceOutsideNumbers() {
  for (const Shaft::Outside& n : sf.outside) {
    LabelPlaces places = LabelPlaces::OfWrittenPicture();
    std::vector<LabelPlace> candidates;
    for (int degrees : {-110, -135, 180, 155, -90, 135, 110, -65, 90, -155}) {
      const double a = degrees * std::numbers::pi / 180, d = n.r + 4;
      candidates.push_back({n.x + d * std::cos(a), n.y + d * std::sin(a)});
    }
    const LabelPlace p = places.PlaceText("\\scriptsize " + n.number, candidates);
    PutLabel(n.number, p.x, p.y);
  }
}

// The rope leaves the drum of drawing radius r along its tangent on the right.
void Statics17DrawDrumLoad(double r) {
  const double dx = r - 14;
  SetLineWidth(3);
  MoveTo(14 + dx, 0);
  LineTo(14 + dx, -16);
  MoveTo(9 + dx, -17);
  for (auto [x, y] : {std::pair{13, -15}, {19, -15}, {19, -18}, {15, -20}, {15, -17}, {9, -17},
                      {9, -20}, {15, -20}})
    LineTo(x + dx, y);
  MoveTo(15 + dx, -17);
  LineTo(19 + dx, -15);
  // Right of the weight, far enough from the rope not to read as its length.
  PutBlueLabel("$Q$", 23 + dx, -17);
}

void Polyline(std::initializer_list<std::pair<double, double>> pts) {
  auto it = pts.begin();
  const auto first = *it++;
  const auto second = *it++;
  DrawLine(first.first, first.second, second.first, second.second);
  for (; it != pts.end(); ++it) LineTo(it->first, it->second);
}

void Statics17DefineSaveboxes() {
  TexWrite("\\newsavebox{\\axhing}\\sbox{\\axhing}{");
  PutText("\\oval(8,8)[t]", 0, 0);
  PutText("\\oval(8,8)[tr]", 2, 1);
  DrawDisk(0, 0, 1);
  DrawCircle(0, 0, 3);
  Polyline({{4, 0}, {6, -4}, {8, -3}});
  Polyline({{-4, 0}, {-6, -4}, {-10, -4}, {-10, -6}, {10, -6}, {10, -4}, {12, -3}, {12, -5},
            {10, -6}});
  Polyline({{6, 1}, {8, -3}, {12, -3}});
  MoveTo(-10, -4);
  LineTo(-8, -3);
  LineTo(-6, -3);
  DrawLine(6, -4, 10, -4);
  DrawLine(-1.5, 4, 1, 5);
  DrawHatching(9, -10, -6, 1, 0, 2, 20);
  TexWriteLn("}%");
}

void Statics17PlaceElement(int element, double x) {
  TexWriteLn("%");
  switch (element) {
    case 3:
      Statics17DrawPulley(2 * x, x, sf.drawn2, 2, "2");
      break;
    case 4:
      Statics17DrawPulley(2 * x, x, sf.drawn1, 2, "1");
      break;
    case 5:
      Statics17DrawPulley(2 * x, x, sf.drawn3, 2, "3");
      Statics17DrawDrumLoad(sf.drawn3);
      break;
    default:
      PutBox("axhing", 2 * x, x);
      return;
  }
  // Closes the pulley's picture and its \put.
  EndSboxPic();
}

// Alpha's arc about (x, y) from a1 to a2 (radius 12), or its name by the
// arc where the belt and the rest drawn leave it clear.
void Statics17AlphaArc(double x, double y, double a1, double a2, bool name) {
  if (!name) {
    DrawArc(0, x, y, a1, a2, 12);
    return;
  }
  const double m = (a1 + a2) / 2;
  const LabelPlace p = LabelPlaces::OfWrittenPicture().PlaceTextByPoint(
      "\\scriptsize $\\alpha$", x - 2.5 + 15 * std::cos(m), y - 1.5 + 15 * std::sin(m),
      x + 12 * std::cos(m), y + 12 * std::sin(m));
  PutScriptText("$\\alpha$", p.x, p.y);
}

// The belts' strokes, or (names) their names once the pressure's name is
// placed: where pulley 2 stands just before pulley 1, T_2's head comes up
// under N's arrow and the little room by it goes to N first.
void Statics17DrawBelts(int slot, int p2, bool names) {
  const double X = 2 * sf.fig[slot], Y = sf.fig[slot], r = sf.drawn2;
  // The inclined belt leaves pulley 2 (drawing radius r) along its tangent
  // at the printed alpha, from the horizontal or from the vertical; alpha's
  // arc stands between the belt and its reference.
  const double a = sf.alpha * std::numbers::pi / 180, c = std::cos(a), s = std::sin(a);
  const auto milli = [](double v) { return static_cast<int>(Round(1000 * v)); };
  if (p2 <= 2) {
    // The horizontal reference is the pulley's top tangent, as a reference
    // through the tangent point would cross the pulley; alpha's vertex is
    // where the belt meets it.
    const double tx = X + r * s, ty = Y + r * c, vx = tx - r * (1 - c) * c / s;
    if (!names) {
      DrawRedThickVector(0, -1, X + r, Y, 17);
      DrawRedThickVector(milli(-c), milli(s), tx, ty, 24 * c);
      DrawDashedLine(4, vx, Y + r, X - 20, Y + r);
      DrawLine(X, Y, tx, ty);
    } else {
      PutBlueLabel("$\\vec T_1$", X + r + 2, Y - 15);
      PutBlueLabelByPoint("$\\vec T_2$", tx - 24 * c + 0.7, ty + 24 * s + 3.5, tx - 24 * c, ty + 24 * s);
    }
    Statics17AlphaArc(vx, Y + r, std::numbers::pi - a, std::numbers::pi, names);
  } else {
    const double tx = X - r * c, ty = Y + r * s;
    if (!names) {
      DrawRedThickVector(1, 0, X, Y - r, 20);
      DrawDashedLine(4, tx, ty, tx, ty + 14);
      DrawRedThickVector(milli(s), milli(c), tx, ty, 15.6 * s);
      DrawLine(tx, ty, X, Y);
    } else {
      // Over its arrow; from the first slot the x axis's head runs close above.
      PutBlueLabelByPoint("$\\vec T_2$", X + 17, Y - r + 3, X + 10, Y - r);
      // Left of the dashed reference, clear of the arc's "alpha" beside it.
      PutBlueLabel("$\\vec T_1$", tx - 14, Y + r + 4.2608);
    }
    Statics17AlphaArc(tx, ty, std::numbers::pi / 2 - a, std::numbers::pi / 2, names);
  }
}

// N pressing from the left, named by its arrow from (X - 31, Y) to
// (X - 19, Y) but off F's upright shaft at X - 18: over the arrow, moved
// left and up as far as needed, first; then under it, then off its tail.
void Statics17PutLeftPressName(double X, double Y) {
  const std::string content = "\\small \\Blue{$\\vec N$}";
  LabelPlaces drawn = LabelPlaces::OfWrittenPicture();
  const PlaceBox b = drawn.TextBounds(content);
  const double cy = (b.y0 + b.y1) / 2, w = b.x1 - b.x0, h = b.y1 - b.y0;
  // N's italic ink reaches past its box towards the thick shaft: its box
  // keeps that and a letter's clearance more off it.
  const double right = X - 18 - 3;
  std::vector<LabelPlace> candidates;
  for (double up : {3.0, 4.5, 6.0})
    for (double dx = 0; dx <= 8; dx += 1) candidates.push_back({right - dx - w / 2, Y + up + cy});
  for (double dx = 0; dx <= 6; dx += 2) candidates.push_back({right - dx - w / 2, Y - 2.5 - h / 2});
  candidates.push_back({X - 33 - w / 2, Y});
  const LabelPlace p = drawn.PlaceText(content, candidates, nullptr, kItalicCorrectionMN);
  PutBlueLabel("$\\vec N$", p.x, p.y);
}

void Statics17DrawPressure(int slot, int p5) {
  const double X = 2 * sf.fig[slot], Y = sf.fig[slot];
  if (p5 == 1 || p5 == 5) {
    DrawRedThickVector(-1, 0, X, Y + 18, 15);
    PutBlueLabel("$\\vec F$", X - 18, Y + 19);
    DrawRedThickVector(0, -1, X, Y + 30, 12);
    PutBlueLabel("$\\vec N$", X + 3, Y + 24);
    DrawDashedLine(3, X, Y, X, Y + 18);
    sf.s = 1;
  } else {
    DrawRedThickVector(0, 1, X - 18, Y, 20);
    PutBlueLabel("$\\vec F$", X - 25, Y + 18);
    DrawRedThickVector(1, 0, X - 31, Y, 12);
    DrawDashedLine(3, X - 18, Y, X, Y);
    Statics17PutLeftPressName(X, Y);
    sf.s = -1;
  }
}

void Statics17Solve() {
  // The torque about the axis decides F; a negative one means the data would
  // need a pulling pressure, so T_2 (or Q) is raised until it pushes.
  auto torqueF = [] {
    const double bracket = sf.q * sf.r3 + (sf.t1 - sf.t2) * sf.r2;
    return sf.s * bracket / sf.r1;
  };
  sf.friction = torqueF();
  while (sf.friction < 0) {
    if (sf.s == -1) sf.t2 += 1;
    else sf.q += 1;
    sf.friction = torqueF();
  }
  sf.rows[5][0] = 0;
  sf.rows[5][1] = -sf.q - sf.p3;
  sf.rows[6][0] = 0;
  sf.rows[6][1] = -sf.g;
  sf.n = sf.friction / sf.f;
  if (sf.s == 1) {
    sf.rows[4][0] = -sf.friction;
    sf.rows[4][1] = -sf.n - sf.p1;
  } else {
    sf.rows[4][0] = sf.n;
    sf.rows[4][1] = sf.friction - sf.p1;
  }
  const double sa = std::sin(sf.alpha * 0.01745329252), ca = std::cos(sf.alpha * 0.01745329252);
  if (VariantParam2 <= 2) {
    sf.rows[3][0] = -sf.t2 * ca;
    sf.rows[3][1] = sf.t2 * sa - sf.t1 - sf.p2;
  } else {
    sf.rows[3][0] = sf.t1 * sa + sf.t2;
    sf.rows[3][1] = sf.t1 * ca - sf.p2;
  }
  double ym[7] = {};
  for (int m = 1; m <= 5; ++m) ym[m] = sf.y[sf.slotOf[m]];
  ym[6] = sf.y[5] / 2;
  for (int j = 1; j <= 2; ++j) {
    const int o = 3 - j;
    for (int c = 0; c < 2; ++c) {
      double sum = 0;
      for (int m = 3; m <= 6; ++m) sum += sf.rows[m][c] * (ym[m] - ym[o]) / (ym[j] - ym[o]);
      sf.rows[j][c] = -sum;
    }
  }
  TexWriteAns(Str(FirstVariantNo + VariantIndex - 1, 2) + "&" + Str(sf.n, 9, 3) + "&" +
              Str(sf.rows[1][0], 9, 3) + "&" + Str(sf.rows[1][1], 9, 3) + "&" +
              Str(sf.rows[2][0], 9, 3) + "&" + Str(sf.rows[2][1], 9, 3));
}

}  // namespace

void Statics17Head() {
  VariantBoxWidth = 360;
  Statics17DefineSaveboxes();
  OpenAnswerTable(6);
  TexWriteLnAns(" & $N$&$ X_A  $&$  Z_A $&$  X_B $&$   Z_B$\\\\\\hline");
  TexWriteLn(
      " Горизонтальный вал весом $G$ может вращаться в цилиндрических шарнирах $A$ и $B$. К  "
      "шкиву  {\\rm1}  приложено  нормальное  давление  $N$  и касательная сила сопротивления "
      "$F$,  пропорциональная  $N$.  На  шкив  {\\rm2}");
  TexWriteLn(
      " действуют силы натяжения ремней $T_1$ и $T_2$. Груз $Q$ висит  на  нити,      навитой "
      "на шкив {\\rm3}. Определить силу давления $N$  и  реакции  шарниров  в условии "
      "равновесия вала {\\rm(}в Н{\\rm)}. Учесть веса шкивов  $P_1,$  $P_2,$  $P_3$.  Все "
      "нагрузки действуют в вертикальной плоскости. Силы даны в Н, размеры  --- в см. "
      "\\vskip2mm");
  CiteTextbookA(94);
}

void Statics17Variant() {
  sf = Shaft{};
  const int p1 = VariantParam1, p2 = VariantParam2, p3 = VariantParam3, p4 = VariantParam4,
            p5 = VariantParam5;
  const int k = p4 <= 2 ? 1 : 2;
  const double a = 2 * k + 20, b = a + p5, c = b + p3, d = a + p2;
  sf.gaps[1] = a;
  sf.gaps[2] = b;
  sf.gaps[3] = c;
  sf.gaps[4] = d;
  sf.t1 = 10 * (p1 + 2);
  sf.t2 = p5 == 1 || p5 == 5 ? sf.t1 / 2 + p4 : 2 * sf.t1 - p5;
  sf.p1 = 2 * p2 + 4 * k + 10 * p3;
  sf.p2 = 10 * p3;
  sf.p3 = 4 * k + 10 * p3;
  sf.q = 4 * p5 + 6;
  sf.g = 5 * p1 + 10;
  sf.alpha = 15 * p3 + 15;
  sf.f = 0.1 * p4;
  sf.r1 = 4 * p2 + 2 * (p3 + 3) + 2;
  sf.r2 = 2 * (p3 + 3);
  sf.r3 = k + 2 * (p3 + 3);
  for (int j = 2; j <= 5; ++j) sf.y[j] = sf.y[j - 1] + sf.gaps[j - 1];
  // R_1 is the largest radius; the others take its scale.
  const auto drawn = [](double radius) { return Round(2 * 18 * radius / sf.r1) / 2.0; };
  sf.drawn1 = 18;
  sf.drawn2 = drawn(sf.r2);
  sf.drawn3 = drawn(sf.r3);

  TexWrite("\\par ");
  // The drum's weight and the big pulley at the near end reach 21 under
  // the axis: the picture's depth holds them above a ticket's frame.
  BeginPicture(149, 87, -40, -22);
  const int order[6] = {0, p1, p2, p3, k, 1};
  static const char* const kGapLetter[5] = {"", "a", "b", "c", "d"};
  for (int j = 1; j <= 5; ++j) {
    int e = order[j];
    while (e <= 5 && sf.slotOf[e] != 0) ++e;
    if (e > 5) throw RunError("Нет свободного элемента вала для места " + std::to_string(j));
    sf.slotOf[e] = j;
    sf.elementIn[j] = e;
    const double x = sf.fig[j];
    Statics17PlaceElement(e, x);
    if (j < 5) sf.fig[j + 1] = x + kFigureLength[e] + 12;
    SetLineWidth(12);
    if (j < 5) {
      const double L = kFigureLength[e];
      DrawLine(2 * (x + L), x + L, 2 * sf.fig[j + 1], sf.fig[j + 1]);
    }
    SetLineWidth(3);
    DrawLine(2 * x + 75, x, 2 * x + 88, x);
    if (j < 5)
      PutLabel(std::string(" $ ") + kGapLetter[j] + " $", x + sf.fig[j + 1] + 79,
               (x + sf.fig[j + 1]) / 2);
  }
  DrawLine(2 * sf.fig[1] + 85, sf.fig[1], 2 * sf.fig[5] + 85, sf.fig[5]);
  TexWriteLn("% Оси ");
  DrawDashedLine(4, 0, 0, 24, 0);
  DrawVector(1, 0, 24, 0, 1);
  // Below and right of the arrowhead: the axes start at the centre of the
  // first slot, whose T_1, T_2 or Q label stands under the arrow and whose
  // neighbour's pulley may reach down over it; this place is clear of both.
  PutBlueLabel("$x$", 30.5, -9.5);
  DrawDashedLine(6, 0, 0, 0, 45);
  DrawVector(0, 1, 0, 45, 1);
  PutBlueLabel("$z$", -6, 45);
  const double X = 2 * sf.fig[5], Y = sf.fig[5];
  DrawDashedLine(4, X, Y, X + 28, Y + 14);
  DrawVector(2, 1, X + 28, Y + 14, 1);
  PutBlueLabel("$y$", X + 29, Y + 17);
  TexWriteLn("% Оси end ");
  const double xa = sf.fig[sf.slotOf[1]], xb = sf.fig[sf.slotOf[2]];
  PutBlueLabel("$A$", 2 * xa - 13, xa - 1);
  PutBlueLabel("$B$", 2 * xb - 13, xb - 2);
  Statics17DrawBelts(sf.slotOf[3], p2, false);
  Statics17DrawPressure(sf.slotOf[4], p5);
  Statics17DrawBelts(sf.slotOf[3], p2, true);
  Statics17PlaceOutsideNumbers();
  EndPicture();
  Statics17Solve();

  // The slots stand as far apart as their elements need, not by a to d:
  // where that draws two gaps' ratio more than a quarter off the printed
  // one, the page says the figure is not to scale.
  double least = 1e9, most = 0;
  for (int j = 1; j <= 4; ++j) {
    const double perUnit = (sf.fig[j + 1] - sf.fig[j]) / sf.gaps[j];
    least = std::min(least, perUnit), most = std::max(most, perUnit);
  }
  const char* const last =
      most <= 1.25 * least
          ? "$.\\\\\\rule{0pt}{5.1pt}}\\vskip2mm"
          : "$.\\\\{\\scriptsize Рисунок не в масштабе.}\\\\\\rule{0pt}{5.1pt}}\\vskip2mm";
  TexWriteLn("\\hfill\\parbox[b]{110pt}{\\small");
  const struct {
    const char* before;
    double v;
    const char* after;
  } lines[16] = {
      {"$F=", sf.f, "N,$ "},       {"$ T_1=", sf.t1, "$, \\\\"}, {"$ T_2=", sf.t2, "$, "},
      {"$ P_1=", sf.p1, "$, \\\\"}, {"$ P_2=", sf.p2, "$, "},     {"$ P_3=", sf.p3, "$,\\\\ "},
      {"$ Q=", sf.q, "$, "},       {"$ G=", sf.g, "$,\\\\ "},    {"$ \\alpha=", sf.alpha, "^\\circ,$ "},
      {"$ R_1=", sf.r1, "$,\\\\ "}, {"$ R_2=", sf.r2, "$, "},     {"$ R_3=", sf.r3, "$,\\\\ "},
      {"$a=", a, "$,"},             {"$b=", b, "$,\\\\"},         {"$c=", c, "$, "},
      {"$d=", d, last},
  };
  for (const auto& l : lines) TexTextNumLn(l.before, l.after, l.v);
}
