#include "figures/arcs.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "figures/geometry.h"
#include "figures/primitives.h"
#include "figures/vectors.h"
#include "shell/error.h"
#include "shell/texout/numfmt.h"

namespace {

constexpr double kPi = std::numbers::pi;

int Sign(double v) { return (v > 0) - (v < 0); }

struct Unit {
  double ux, uy;
};

Unit EdgeDirection(int a, int b) {
  const double dx = PointX[b] - PointX[a], dy = PointY[b] - PointY[a];
  const double len = std::sqrt(dx * dx + dy * dy);
  if (len == 0) throw RunError("Ребро графа между совпадающими точками");
  return {dx / len, dy / len};
}

// Two strokes back from the tip T of an edge running along u, at ±2.9 rad.
void EdgeHead(double tx, double ty, Unit u) {
  SetLineWidth(6);
  for (const double t : {2.9, -2.9}) {
    const double hx = u.ux * std::cos(t) - u.uy * std::sin(t);
    const double hy = u.ux * std::sin(t) + u.uy * std::cos(t);
    DrawLine(tx, ty, tx + ArrowSize * hx, ty + ArrowSize * hy);
  }
}

}  // namespace

void DrawArc(byte arrow, double cx, double cy, double a1, double a2, double r) {
  const double chords = std::fabs(a2 - a1) * 180 / kPi / 4;
  // A thousand turns and more is no figure, only an endless document.
  if (!(chords <= 100000)) throw RunError("Дуга слишком длинная (" + FmtReal(chords) + " хорд)");
  const auto n = Round(chords);
  double px = cx + r * std::cos(a1), py = cy + r * std::sin(a1);
  MoveTo(px, py);
  for (std::int64_t i = 1; i <= n; ++i) {
    const double t = a1 + (a2 - a1) * static_cast<double>(i) / static_cast<double>(n);
    px = cx + r * std::cos(t);
    py = cy + r * std::sin(t);
    LineTo(px, py);
    if (i % 4 == 0) TexWriteLn("%");
  }
  if (arrow != 1) return;
  // Both strokes point back along the direction of travel, one turned a
  // third of the size towards the centre, the other a sixth away from it.
  const double size = ArrowSize;
  const int s = Sign(a1 - a2);
  const double c = std::cos(-a2), q = std::sin(-a2);
  SetLineWidth(6);
  DrawLine(px, py, px + size * (s * q - c / 3), py + size * (s * c + q / 3));
  DrawLine(px, py, px + size * (c / 6 + s * q), py + size * (s * c - q / 6));
  SetLineWidth(1);
}

void DrawArcWithText(byte arrow, Txt text, byte mode, double cx, double cy, double a1, double a2,
                     double r) {
  DrawArc(arrow, cx, cy, a1, a2, r);
  const double m = (a1 + a2) / 2;
  switch (mode) {
    case 1:
      PutScriptText(text, cx - 2.5 + (r + 3) * std::cos(m), cy - 1.5 + (r + 3) * std::sin(m));
      break;
    case 2:
      PutScriptText(text, cx - 5.5 + (r + 6.5) * std::cos(m), cy - 2.5 + (r + 4.5) * std::sin(m));
      break;
    case 3:
      PutScriptText(text, cx - 7 + (r + 6.5) * std::cos(m), cy - 2.5 + (r + 4.5) * std::sin(m));
      break;
    default:
      break;
  }
}

void DrawAngleArc(byte arrow, Txt text, double ox, double cx, double cy, double a1, double a2,
                  double r, double oy) {
  DrawArc(arrow, cx, cy, a1, a2, r);
  const double m = (a1 + a2) / 2;
  PutLabel("$" + std::string(text.view()) + "$", cx - 2.5 + (r + 3) * std::cos(m) + ox,
           cy - 1.5 + (r + 3) * std::sin(m) + oy);
}

void DrawArcMarkAtPoint(int i, byte arrow, Txt text, double angle, double r, double ox, double oy) {
  const double x = PointX[i], y = PointY[i];
  DrawAngleArc(arrow, text, ox, x, y, 0, angle, r, oy);
  SetLineWidth(1);
  DrawSlopeLine(x + 1.5, y, 1, 0, r + 2);
}

void DrawDirectedEdge(int a, int b, byte gap) { DrawDirectedEdge2(a, b, gap, 0); }

void DrawDirectedEdge2(int a, int b, byte gap, int off) {
  const Unit u = EdgeDirection(a, b);
  const double nx = u.uy, ny = -u.ux;  // right-hand normal of a->b
  const double tx = PointX[b] - gap * u.ux + off * nx, ty = PointY[b] - gap * u.uy + off * ny;
  DrawLine(PointX[a] + gap * u.ux + off * nx, PointY[a] + gap * u.uy + off * ny, tx, ty);
  EdgeHead(tx, ty, u);
}

void DrawCurvedEdge(int a, int b, byte r, double delta) {
  if (r == 0) throw RunError("Дуга ребра графа нулевого радиуса");
  const double dx = PointX[b] - PointX[a], dy = PointY[b] - PointY[a];
  const double len = std::sqrt(dx * dx + dy * dy);
  if (len == 0) throw RunError("Ребро графа между совпадающими точками");
  const double half = len / 2;
  const double h = r >= half ? std::sqrt(static_cast<double>(r) * r - half * half) : 0;
  const double cx = MidX(a, b) + h * dy / len, cy = MidY(a, b) - h * dx / len;
  // Rounding can push a sine a hair past 1; the arc is meant to close there.
  const auto arcsin = [](double v) { return std::asin(std::clamp(v, -1.0, 1.0)); };
  const double sin_b = (PointY[b] - cy) / r;
  double phi = PointX[b] > cx ? arcsin(sin_b) : kPi - arcsin(sin_b);
  if (phi < 0) phi += 2 * kPi;
  const double start = phi + delta;
  const double sweep = 2 * arcsin(len / (2.0 * r)) - 2 * delta;
  SetLineWidth(4);
  DrawArc(1, cx, cy, start, start + sweep, r);
}

void DefineAngleMarkBox(Txt name, byte arrow, Txt text, byte mode, double a1, double a2, double r,
                        int side) {
  BeginSbox(name);
  DrawArcWithText(arrow, text, mode, 0, 0, a1, a2, r);
  MoveTo(side, 0);
  LineTo(18 * side, 0);
  EndSboxPic();
}
