#include "figures/arcs.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "figures/figstate.h"
#include "figures/free_place.h"
#include "figures/geometry.h"
#include "figures/picture_ink.h"
#include "figures/primitives.h"
#include "figures/vectors.h"
#include "shell/error.h"
#include "shell/texout/channel.h"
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

// Where the letter of the arc of radius r about (cx, cy) from a1 to a2
// goes, given the ink of its whole picture but the letter, which the caller
// wrote at (x, y): there if it is clear (no ink on it or within a letter's
// clearance, no text read with it), else at the cheapest clear place by the
// arc. A bar drawn through a narrow angle or past a moment's curl is what
// the fixed place runs into. The places tried stay within the arc's own
// span, just outside it or just inside it, so the letter still names this
// angle and no neighbour's. A letter with no clear place by its arc stays
// where it was written: any other place on ink only trades one stroke for
// another. `area` is the picture's (none for a saved box's): a place may
// reach out of it no farther than the written one does, since a figure
// drawn past its picture's box writes its letters there too.
std::array<double, 2> ArcLetterPlace(FreePlaceFinder& finder, const TextShape& shape, double x,
                                     double y, const FigureState::ArcLetter& arc,
                                     const std::optional<PlaceBox>& area) {
  if (shape.glyphs.empty()) return {x, y};
  const auto clear = [&finder, &shape](double px, double py) {
    const PlaceCostParts parts = finder.CostParts(shape, px, py);
    return !parts.Grazed() && parts.words == 0;
  };
  if (clear(x, y)) return {x, y};
  const double overflow = area ? BoxOverflow(shape.Moved(x, y).Bounds(), *area) : 0;
  const auto within = [&](double px, double py) {
    return !area || BoxOverflow(shape.Moved(px, py).Bounds(), *area) <= overflow + 1e-9;
  };
  // The letter's middle on rays through the arc at its middle and towards
  // its ends, nearest first.
  const PlaceBox b = shape.Bounds();
  const double midX = (b.x0 + b.x1) / 2, midY = (b.y0 + b.y1) / 2;
  const double half = std::hypot(b.x1 - b.x0, b.y1 - b.y0) / 2;
  const double unit = finder.PtPerUnit();
  std::vector<PlaceCandidate> places;
  const auto tryPlace = [&](double px, double py, double penalty) {
    if (within(px, py) && clear(px, py)) places.push_back({px, py, penalty});
  };
  constexpr double kShares[] = {0.5, 0.35, 0.65, 0.2, 0.8};
  for (double gapPt = 1; gapPt <= 12; gapPt += 1) {
    const double gap = gapPt / unit;
    for (const double share : kShares) {
      const double t = arc.a1 + (arc.a2 - arc.a1) * share;
      const double ux = std::cos(t), uy = std::sin(t);
      const double away = std::abs(share - 0.5);
      const double outer = arc.r + half + gap, inner = arc.r - half - gap;
      tryPlace(arc.cx + outer * ux - midX, arc.cy + outer * uy - midY,
               1 + 0.2 * gapPt + 4 * away);
      // Inside an arc wide enough to hold the letter clear of the centre.
      if (inner > half + 2 / unit) {
        tryPlace(arc.cx + inner * ux - midX, arc.cy + inner * uy - midY,
                 2 + 0.2 * gapPt + 4 * away);
      }
    }
  }
  if (places.empty()) return {x, y};
  const std::size_t i = finder.Choose(shape, places);
  return {places[i].x, places[i].y};
}

// Writes an arc's letter at (x, y) and keeps it for PlaceArcLetters.
void PutArcLetter(const std::string& content, double x, double y, double cx, double cy, double a1,
                  double a2, double r, std::vector<double> side = {}) {
  FigureState::ArcLetter arc;
  arc.put = TexFile.Text().size();
  arc.picture = OpenPictureStart(TexFile.Text(), std::max(OpenPictures, 1));
  arc.content = content;
  arc.cx = cx, arc.cy = cy, arc.a1 = a1, arc.a2 = a2, arc.r = r;
  arc.side = std::move(side);
  PutAt(content, x, y);
  if (arc.picture != std::string::npos) gFigures.ArcLetters.push_back(std::move(arc));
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
  double x = 0, y = 0;
  switch (mode) {
    case 1:
      x = cx - 2.5 + (r + 3) * std::cos(m), y = cy - 1.5 + (r + 3) * std::sin(m);
      break;
    case 2:
      x = cx - 5.5 + (r + 6.5) * std::cos(m), y = cy - 2.5 + (r + 4.5) * std::sin(m);
      break;
    case 3:
      x = cx - 7 + (r + 6.5) * std::cos(m), y = cy - 2.5 + (r + 4.5) * std::sin(m);
      break;
    default:
      return;
  }
  PutArcLetter("{\\scriptsize " + std::string(text.view()) + "}", x, y, cx, cy, a1, a2, r);
}

void PutArcScriptText(Txt text, double x, double y, double cx, double cy, double a1, double a2,
                      double r) {
  PutArcLetter("{\\scriptsize " + std::string(text.view()) + "}", x, y, cx, cy, a1, a2, r);
}

namespace {

// DrawAngleArc, its letter kept clear of `side` (x1, y1, x2, y2) too.
void AngleArc(byte arrow, Txt text, double ox, double cx, double cy, double a1, double a2, double r,
              double oy, std::vector<double> side) {
  DrawArc(arrow, cx, cy, a1, a2, r);
  const double m = (a1 + a2) / 2;
  // PutLabel's content, with its line end.
  PutArcLetter("{\\scriptsize " + LabelColor + "{$" + std::string(text.view()) + "$}}",
               cx - 2.5 + (r + 3) * std::cos(m) + ox, cy - 1.5 + (r + 3) * std::sin(m) + oy,
               cx, cy, a1, a2, r, std::move(side));
  TexWriteLn("");
}

}  // namespace

void DrawAngleArc(byte arrow, Txt text, double ox, double cx, double cy, double a1, double a2,
                  double r, double oy) {
  AngleArc(arrow, text, ox, cx, cy, a1, a2, r, oy, {});
}

void DrawArcMarkAtPoint(int i, byte arrow, Txt text, double angle, double r, double ox, double oy) {
  const double x = PointX[i], y = PointY[i];
  AngleArc(arrow, text, ox, x, y, 0, angle, r, oy, {x + 1.5, y, x + r + 3.5, y});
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

namespace {
// Where a place of a document stands once the edits are made: past the
// growth or shrinking of every edit that begins before it.
std::size_t PlaceAfterEdits(std::size_t pos, const std::vector<TextEdit>& edits) {
  std::ptrdiff_t shift = 0;
  for (const TextEdit& e : edits) {
    if (e.begin < pos) {
      shift += static_cast<std::ptrdiff_t>(e.text.size()) - static_cast<std::ptrdiff_t>(e.end - e.begin);
    }
  }
  return static_cast<std::size_t>(static_cast<std::ptrdiff_t>(pos) + shift);
}
}  // namespace

std::vector<TextEdit> PlaceArcLetters(std::string_view document, std::size_t from) {
  std::vector<FigureState::ArcLetter> letters;
  letters.swap(gFigures.ArcLetters);
  std::vector<TextEdit> edits;
  std::string doc;  // the document with the moves so far
  auto moved = [&edits](std::size_t pos) { return PlaceAfterEdits(pos, edits); };
  for (FigureState::ArcLetter& arc : letters) {
    // A letter rolled back with a failed variant, or written before `from`,
    // is not there to move.
    if (arc.put < from || arc.put >= document.size()) continue;
    const std::string_view put = document.substr(arc.put);
    const std::size_t pairEnd = put.find(')');
    if (!put.starts_with("\\put(") || pairEnd == std::string_view::npos ||
        put.substr(pairEnd + 1, arc.content.size()) != arc.content) {
      continue;
    }
    if (doc.empty()) doc = document;
    const std::size_t at = moved(arc.put), picture = moved(arc.picture);
    const std::size_t writtenEnd = at + pairEnd + 1 + arc.content.size();
    double x = 0, y = 0;
    if (std::sscanf(doc.c_str() + at, "\\put(%lf,%lf)", &x, &y) != 2) continue;
    std::string without = doc;
    without.erase(at, writtenEnd - at);
    const std::size_t body = picture + std::string_view("\\begin{picture}").size();
    const std::size_t end = std::min(PictureEnd(without, body), without.size());
    FreePlaceFinder finder(UnitLengthAt(without, picture));
    const TextFont font = TextFontAt(without, picture);
    ReadPictureInk(without, picture, end, finder, font);
    // A letter moved stays in its picture: past it lies the variant's frame.
    // A savebox's picture (2 by 2 units) says nothing of where it is used.
    std::optional<PlaceBox> area = PictureArea(without, picture);
    if (area->x1 - area->x0 <= 2 && area->y1 - area->y0 <= 2) area.reset();
    if (arc.side.size() == 4) finder.Stroke(arc.side[0], arc.side[1], arc.side[2], arc.side[3]);
    const TextShape shape = ShapeOfPutText(arc.content, finder.PtPerUnit(), font);
    const auto [px, py] = ArcLetterPlace(finder, shape, x, y, arc, area);
    if (px == x && py == y) continue;
    const std::string pair = "(" + FmtReal(px) + "," + FmtReal(py) + ")";
    const std::size_t pairAt = at + 4, pairLength = pairEnd - 3;
    edits.push_back({arc.put + 4, arc.put + pairEnd + 1, pair});
    doc.replace(pairAt, pairLength, pair);
  }
  return edits;
}

void FollowArcLetters(const std::vector<TextEdit>& edits) {
  for (FigureState::ArcLetter& arc : gFigures.ArcLetters) {
    for (std::size_t* pos : {&arc.put, &arc.picture}) *pos = PlaceAfterEdits(*pos, edits);
  }
}
