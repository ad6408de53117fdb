// Moment of a plane force about the origin ("Статика" tab, problem 23).
#include "problems/statics/force_moment_point.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "figures/arcs.h"
#include "figures/free_place.h"
#include "figures/primitives.h"
#include "figures/vectors.h"
#include "problems/statics/label_places.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/channel.h"
#include "shell/texout/writers.h"

namespace {

constexpr double kPi = std::numbers::pi;

// Signs of the quadrants 1..4: (+, +), (-, +), (-, -), (+, -).
int QuadrantSignX(int q) { return q == 1 || q == 4 ? 1 : -1; }
int QuadrantSignY(int q) { return q <= 2 ? 1 : -1; }

struct Mark {
  double a1, a2, refX, lx, ly;
};

// The angle's arc and reference line and the letter's place, by the quadrant
// the drawn arrow leaves the point into.
Mark MarkFor(int quadrant, bool steep) {
  const double alpha = steep ? std::atan(4.0 / 3.0) : 0.644;
  // Up and left the letter stands right of the arrow's end, the angle's
  // letter under the arrow.
  const Mark shallow[4] = {{0, 0.644, 15, 7, 11},
                           {2.5, 3.14, -15, -14, 15},
                           {3.14, 3.8, -15, -6, -14},
                           {-0.644, 0, 15, 22, -19}};
  // Up and right the steep arrow runs where the shallow one's letter stands:
  // its letter goes left of it; up and left it stands right of the head,
  // apart from the angle's letter.
  const Mark steepMarks[4] = {{0, alpha, 15, -8, 12},
                              {kPi - alpha, kPi, -15, -10, 19},
                              {kPi, kPi + alpha, -15, -6, -14},
                              {-alpha, 0, 15, 22, -19}};
  return (steep ? steepMarks : shallow)[quadrant - 1];
}

// Places for F's letter about the arrow from (X, Y) to (X + endX, Y + endY):
// the mark's own place first, then beside the arrow's head, across the arrow
// from its middle on either side, and round its head and its middle. b is
// the letter's box about its \put point.
std::vector<LabelPlace> LetterPlaces(const Mark& mark, double X, double Y, double endX, double endY,
                                     int bx, int by, const PlaceBox& b) {
  const double cx = (b.x0 + b.x1) / 2, cy = (b.y0 + b.y1) / 2;
  const double nx = -endY / 25, ny = endX / 25;  // a normal to the arrow
  const double offsets[][2] = {{mark.lx, mark.ly},
                               {endX + (bx > 0 ? 2 : -9), endY - 3},
                               {endX - 3.5, endY + (by > 0 ? 2 : -8)},
                               {endX / 2 + 8 * nx - 3.5, endY / 2 + 8 * ny - 3},
                               {endX / 2 - 8 * nx - 3.5, endY / 2 - 8 * ny - 3}};
  std::vector<LabelPlace> places;
  for (const auto& o : offsets) places.push_back({X + o[0] + cx, Y + o[1] + cy});
  for (const double t : {1.0, 0.5}) {
    const std::vector<LabelPlace> ring =
        AroundPoint(X + t * endX, Y + t * endY, (b.x1 - b.x0) / 2, (b.y1 - b.y0) / 2, bx, by);
    places.insert(places.end(), ring.begin(), ring.end());
  }
  return places;
}

// The least costly of places for a text with that content, now part of the
// figure, and what it cost.
std::pair<LabelPlace, double> Cheapest(LabelPlaces& drawn, const std::string& content,
                                       const std::vector<LabelPlace>& places) {
  const std::vector<double> costs =
      drawn.TextCosts(content, places, std::vector<bool>(places.size(), true));
  return {drawn.PlaceText(content, places), *std::min_element(costs.begin(), costs.end())};
}

}  // namespace

void Statics23Head() {
  BeginSbox("osixy");
  DrawVector(1, 0, -5, 40, 120);
  DrawVector(0, 1, 50, 0, 85);
  PutLabel("$y$", 52, 78);
  // x a unit clear of the axis's tip: written at the tip, its ink came
  // within half a point of it.
  PutLabel("$x$", 116, 38);
  EndSboxPic();
  VariantBoxWidth = 153;
  OpenAnswerTable(7);
  TexWriteLnAns("\\ru\\No & $M_O(F_x)$ & $M_O(F_y)$ & $M_O(F)$  \\\\\\hline");
  TexWriteLn(
      "Найти моменты составляющих $F_x$, $F_y$ силы $F$ и самой силы относительно начала "
      "координат (в Н$\\cdot$м; сила дана в Н, координаты --- в м). Моменты против хода часовой "
      "стрелки положительны.\\\\ \\noindent");
}

void Statics23Variant() {
  const int p1 = VariantParam1, p2 = VariantParam2, p3 = VariantParam3;
  const int x = QuadrantSignX(p2) * (VariantParam5 + 3);
  const int y = QuadrantSignY(p2) * (VariantParam6 + 3);
  const int f = 5 * VariantParam4;
  const int sx = QuadrantSignX(p3), sy = QuadrantSignY(p3);
  const bool steep = p1 == 2;  // tg alpha = 4/3
  const int fx = sx * f * (steep ? 3 : 4) / 5;
  const int fy = sy * f * (steep ? 4 : 3) / 5;
  // The point to scale: its larger coordinate 27 from the axis, so that its
  // tick, the force's line and the origin show the printed moment's arm.
  const double scale = 27.0 / std::max(std::abs(x), std::abs(y));
  const double X = 50 + scale * x, Y = 40 + scale * y;
  // The arrow reaches 20 from the point along its longer projection; its tail
  // or its head stands at the point (the line of action is the same). Each
  // way is written and judged by the free-place finder, with its angle's mark
  // by the quadrant the arrow leaves the point into and α and F's letter at
  // their least crowded places; the way whose texts meet least ink (the axes,
  // their letters, the coordinates, the arrow and the mark) is kept.
  const double ex = steep ? 15 : 20, ey = steep ? 20 : 15;
  const std::string letter = "\\scriptsize " + LabelColor + "{$\\bar F$}";
  auto write = [&](int bodySign, const Mark& mark) {
    const int by = bodySign * sy;
    const double tailX = bodySign > 0 ? X : X - ex * sx, tailY = bodySign > 0 ? Y : Y - ey * sy;
    const double arrowFoot = std::min(Y, Y + ey * by);
    const double depth = std::max(7.0, 2 - arrowFoot);
    BeginPicture(120, 95 + depth, -20, -depth);
    PutBox("osixy", 0, 0);
    // The arrow keeps the slope of the data: (4, 3) for tg 3/4, (3, 4) for 4/3.
    DrawRedThickVector(steep ? 3 * sx : 4 * sx, steep ? 4 * sy : 3 * sy, tailX, tailY, ex);
    SetLineWidth(1);
    DrawLine(X, 39, X, 41);
    DrawLine(49, Y, 51, Y);
    DrawArc(0, X, Y, mark.a1, mark.a2, 12);
    DrawLine(X, Y, X + mark.refX, Y);
    SetLineWidth(2);
    DrawLine(X, 39, X, 41);
    DrawLine(49, Y, 51, Y);
    // The coordinates on the far side of each axis from the point.
    PutNumber(X - 3, Y > 40 ? 32 : 43, x);
    if (X < 50) {
      PutNumber(53, Y - 3, y);
    } else {
      PutIntNumberRight(47, Y - 3, y);
    }
  };
  const std::string angle = "\\scriptsize $\\alpha$";
  struct Way {
    int sign;
    Mark mark;
    LabelPlace alpha, letter;
    double cost;
  };
  std::vector<Way> ways;
  for (const int sign : {1, -1}) {
    // The arrow keeps within the point's quadrant, 2 off the axes: its head
    // at the point, its tail across an axis would start it in another one.
    const double tailX = sign > 0 ? X : X - ex * sx, tailY = sign > 0 ? Y : Y - ey * sy;
    if ((tailX - 50) * (X - 50) < 2 * std::abs(X - 50) ||
        (tailY - 40) * (Y - 40) < 2 * std::abs(Y - 40)) {
      continue;
    }
    const int bx = sign * sx, by = sign * sy;
    const int quadrant = by > 0 ? (bx > 0 ? 1 : 2) : (bx < 0 ? 3 : 4);
    const Mark mark = MarkFor(quadrant, steep);
    const std::size_t start = TexFile.Mark();
    write(sign, mark);
    LabelPlaces drawn = LabelPlaces::OfWrittenPicture();
    const double m = (mark.a1 + mark.a2) / 2;
    const std::pair<std::string, std::array<double, 2>> texts[] = {
        {"\\scriptsize " + LabelColor + "{$y$}", {52, 78}},
        {"\\scriptsize " + LabelColor + "{$x$}", {116, 38}},
        {"\\scriptsize " + std::to_string(x), {X - 3, Y > 40 ? 32.0 : 43.0}},
        {X < 50 ? "\\scriptsize " + std::to_string(y)
                : "\\makebox(0,0)[r]{\\scriptsize " + std::to_string(y) + "}",
         {X < 50 ? 53.0 : 47.0, Y - 3}}};
    // The texts written, each at its \put point, cost what the way's ink
    // does to them (each also covers itself, alike in both ways); an arrow
    // across an axis starts in another quadrant, as a text over another.
    const double endX = X + bx * ex, endY = Y + by * ey;
    double cost = (endX - 50) * (X - 50) < 2 * std::abs(X - 50) ||
                          (endY - 40) * (Y - 40) < 2 * std::abs(Y - 40)
                      ? FreePlaceFinder::kOverText
                      : 0;
    for (const auto& [content, at] : texts) {
      const PlaceBox b = drawn.TextBounds(content);
      cost += drawn.TextCosts(content, {{at[0] + (b.x0 + b.x1) / 2, at[1] + (b.y0 + b.y1) / 2}},
                              {true})[0];
    }
    // α on the arc's bisector past its end, or the nearest clear place round
    // the arc's middle; then F's letter.
    const PlaceBox a = drawn.TextBounds(angle);
    std::vector<LabelPlace> alphaPlaces;
    for (const double r : {15.0, 17.0, 19.0}) {
      alphaPlaces.push_back({X - 2.5 + r * std::cos(m) + (a.x0 + a.x1) / 2,
                             Y - 1.5 + r * std::sin(m) + (a.y0 + a.y1) / 2});
    }
    const std::vector<LabelPlace> ring =
        AroundPoint(X + 12 * std::cos(m), Y + 12 * std::sin(m), (a.x1 - a.x0) / 2,
                    (a.y1 - a.y0) / 2, std::cos(m), std::sin(m));
    alphaPlaces.insert(alphaPlaces.end(), ring.begin(), ring.end());
    const auto [alpha, alphaCost] = Cheapest(drawn, angle, alphaPlaces);
    const auto [place, letterCost] =
        Cheapest(drawn, letter,
                 LetterPlaces(mark, X, Y, bx * ex, by * ey, bx, by, drawn.TextBounds(letter)));
    cost += alphaCost + letterCost;
    ways.push_back({sign, mark, alpha, place, cost});
    EndPicture();
    TexFile.Rollback(start);
  }
  const Way& way = ways.size() > 1 && ways[1].cost < ways[0].cost ? ways[1] : ways[0];
  write(way.sign, way.mark);
  PutScriptText("$\\alpha$", way.alpha.x, way.alpha.y);
  PutLabel("$\\bar F$", way.letter.x, way.letter.y);
  EndPicture();
  TexTextNumLn("\\par $F=", steep ? "$, tg$\\alpha = 4/3 $" : "$, tg$\\alpha = 3/4 $", f);
  const int mfx = -y * fx, mfy = x * fy;
  TexTextNumAns(" ", " & ", FirstVariantNo + VariantIndex - 1);
  TexTextNumAns(" ", " & ", mfx);
  TexTextNumAns(" ", " & ", mfy);
  TexTextNumAns(" ", " ", mfx + mfy);
}
