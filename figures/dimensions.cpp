#include "figures/dimensions.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "figures/free_place.h"
#include "figures/picture_ink.h"
#include "figures/primitives.h"
#include "figures/vectors.h"
#include "shell/state.h"
#include "shell/texout/channel.h"
#include "shell/texout/numfmt.h"

namespace {

void HorizontalTicksAndLine(double x1, double x2, double y) {
  DrawSlopeLine(x1, y + 1, 0, -1, 2);
  DrawSlopeLine(x2, y + 1, 0, -1, 2);
  DrawSlopeLine(x1, y, 1, 0, x2 - x1);
}

void VerticalTicksAndLine(double x, double y1, double y2) {
  DrawSlopeLine(x - 1, y1, 1, 0, 2);
  DrawSlopeLine(x - 1, y2, 1, 0, 2);
  DrawSlopeLine(x, y1, 0, 1, y2 - y1);
}

// The line from x = 0 to the last distinct x, with a tick at each.
void ChainLineFromZero(double y) {
  const int c = DistinctCount;
  DrawLine(0, y, DistinctValues[c], y);
  for (int k = 1; k <= c; ++k) DrawLine(DistinctValues[k], y, DistinctValues[k], y + 2);
}

}  // namespace

void DrawHorizontalDimension(double x1, double x2, double y) {
  if (x1 == x2) return;
  HorizontalTicksAndLine(x1, x2, y);
  PutNumber((x1 + x2) / 2 - 3, y + 2, std::abs(x2 - x1) / DimScale);
}

void DrawHorizontalDimensionUnder(double x1, double x2, double y) {
  if (x1 == x2) return;
  HorizontalTicksAndLine(x1, x2, y);
  PutNumber((x1 + x2) / 2 - 3, y - 7, std::abs(x2 - x1) / DimScale);
}

void DrawHorizontalDimensionLabeled(Txt label, double x1, double x2, double y) {
  HorizontalTicksAndLine(x1, x2, y);
  PutLabel(label, (x1 + x2) / 2 - 3, y + 2);
}

void DrawHorizontalDimensionLabeled2(Txt label, double x1, double x2, double y, double dx,
                                     double dy) {
  HorizontalTicksAndLine(x1, x2, y);
  PutLabel(label, (x1 + x2) / 2 - 3 + dx, y + 2 + dy);
}

void DrawHorizontalDimensionNumber(double x1, double x2, double y, double v, double dx) {
  HorizontalTicksAndLine(x1, x2, y);
  PutNumber((x1 + x2) / 2 - 3 + dx, y + 2, v);
}

void DrawVerticalDimension(int k, double y1, double y2, double x) {
  if (y1 == y2) return;
  TexWriteLn("%");
  TexWriteLn("% размер по вертикали BEG");
  const double xd = x * DimScale + 15;
  VerticalTicksAndLine(xd, y1, y2);
  PutNumber(xd + 2 - 6 * (k + 1), (y1 + y2) / 2 - 3, std::abs(y2 - y1) / DimScale);
  TexWriteLn("%");
  TexWriteLn("% размер по вертикали END");
}

void DrawVerticalDimensionLabeled(Txt label, double x, double y1, double y2) {
  DrawVerticalDimensionLabeled2(label, x, y1, y2, 2);
}

void DrawVerticalDimensionLabeled2(Txt label, double x, double y1, double y2, double dx) {
  VerticalTicksAndLine(x, y1, y2);
  PutLabel(label, x + dx, (y1 + y2) / 2 - 3);
}

void DrawVerticalDimensionNumber(int d, double x, double y1, double y2, double v) {
  VerticalTicksAndLine(x, y1, y2);
  PutNumber(x + d, (y1 + y2) / 2 - 3, v);
}

void DrawDimensionNumber3(double x1, double x2, double y1, double y2, double v, double ox,
                          double oy) {
  DrawLine(x1, y1, x2, y2);
  DrawLine(x1 - 1, y1, x1 + 1, y1);
  DrawLine(x2 - 1, y2, x2 + 1, y2);
  PutNumber((x1 + x2) / 2 - 9 + ox, (y1 + y2) / 2 + oy, v);
}

namespace {

// Both chains of DrawDimensionChains; a chain of a direction in which all
// points share one coordinate is drawn only when keep_flat is set.
void DimensionChains(int n, double x0, double yH, double dxV, double divX, double divY,
                     double dxNum, bool keep_flat) {
  const auto& d = DistinctValues;
  SortDistinctCoordinates(n, PointX, DistinctValues);
  TexWriteLn("%RAZMeR%begin%");
  int c = DistinctCount;
  if (keep_flat || d[c] - d[1] > 1e-8) {
    DrawLine(d[1], yH, d[c], yH);
    for (int k = 1; k <= c; ++k) DrawLine(d[k], yH, d[k], yH + 2);
  }
  // A span's number stands over the line 2 units left of the span's middle;
  // where ink comes within a unit over it there (a support's hatching hanging
  // down to the line) it slides along its span to the nearest clear place,
  // if there is one.
  // The numbers are set in the font the picture starts in: a statics
  // figure's are bold, and wider.
  const std::string& text = TexFile.Text();
  const std::size_t begin = OpenPictureStart(text, std::max(OpenPictures, 1));
  FreePlaceFinder finder(begin == std::string::npos ? 1 : UnitLengthAt(text, begin));
  const TextFont font = begin == std::string::npos ? TextFont{} : TextFontAt(text, begin);
  if (begin != std::string::npos) ReadPictureInk(text, begin, text.size(), finder, font);
  for (int k = 2; k <= c; ++k) {
    if (std::abs(d[k] - d[k - 1]) > 1e-8) {
      const double v = (d[k] - d[k - 1]) / divX;
      const TextShape shape =
          ShapeOfPutText("{\\scriptsize " + FmtReal2(v) + "}", finder.PtPerUnit(), font);
      const PlaceBox b = shape.Bounds();
      double x = (d[k - 1] + d[k]) / 2 - 2;
      // Clear, and a unit above it too: the ticks below and beside it may
      // come close, ink over it may not.
      auto clear = [&](double at) {
        return !finder.CostParts(shape, at, yH + 2).Touched() &&
               !finder.CostParts(shape, at, yH + 3).Touched();
      };
      if (begin != std::string::npos && !clear(x)) {
        // Steps of half a unit, the number's box kept a unit inside the ticks.
        for (double step = 0.5; step < d[k] - d[k - 1]; step += 0.5) {
          const double right = x + step, left = x - step;
          const bool rightFits = right + b.x1 <= d[k] - 1, leftFits = left + b.x0 >= d[k - 1] + 1;
          if (!rightFits && !leftFits) break;
          if (rightFits && clear(right)) {
            x = right;
            break;
          }
          if (leftFits && clear(left)) {
            x = left;
            break;
          }
        }
      }
      // Two short spans in a row would print "1 1", read as one number: the
      // second of such a pair moves right in its span, with a point to spare
      // over a word space, else as far right as the span keeps it a unit
      // inside the tick where that reads apart; only where its span has no
      // room for either does it stand a line higher over it, if that is
      // clear (lifted where the span had room, it stood under a couple's
      // arrowhead and read as the couple's). Under the line it would read
      // with the text that follows the picture.
      double y = yH + 2;
      auto apart = [&](double at, double on) {
        return !finder.CostParts(shape, at, on).Touched() &&
               finder.TextsWithin(shape, at, on, kWordGapPt + 1.5) == 0;
      };
      auto clearAt = [&](double on) {
        const PlaceCostParts p = finder.CostParts(shape, x, on);
        return !p.Touched() && p.words == 0;
      };
      if (finder.CostParts(shape, x, y).words > 0) {
        const double higher = yH + 5 + b.y1 - b.y0;
        double to = x;
        for (double at = x + 0.5; at + b.x1 <= d[k] - 1; at += 0.5) {
          if (apart(at, y) && apart(at, y + 1)) {
            to = at;
            break;
          }
        }
        // With none of these it stays (the settling pass may find it a
        // place).
        const double farthest = d[k] - 1 - b.x1;
        const PlaceCostParts there = finder.CostParts(shape, farthest, y);
        if (to != x) {
          x = to;
        } else if (farthest > x && !there.Touched() && there.words == 0) {
          x = farthest;
        } else if (clearAt(higher) && clearAt(higher + 1)) {
          y = higher;
        }
      }
      finder.Text(shape, x, y);
      PutNumber(x, y, v);
    }
  }
  SortDistinctCoordinates(n, PointY, DistinctValues);
  TexWriteLn("%RAZMeR Vert %begin%");
  const double xv = x0 + dxV;
  c = DistinctCount;
  if (keep_flat || d[c] - d[1] > 1e-8) {
    DrawLine(xv, d[1], xv, d[c]);
    for (int k = 1; k <= c; ++k) DrawSlopeLine(xv - 1, d[k], 1, 0, 2);
  }
  // Two short intervals in a row (a wall's thickness) would print their
  // numbers over each other: the second of such a pair stands beside the
  // first, away from the chain's line.
  double lastY = -1e9;
  bool aside = false;
  for (int k = 2; k <= c; ++k) {
    if (std::abs(d[k] - d[k - 1]) > 1e-8) {
      const double y = (d[k - 1] + d[k]) / 2 - 2;
      aside = !aside && y - lastY < 5.5;
      const double shift = aside ? (dxNum >= 6 ? 9 : -9) : 0;
      PutNumber(xv - 6 + dxNum + shift, y, (d[k] - d[k - 1]) / divY);
      lastY = y;
    }
  }
  TexWriteLn("%RAZMeR End%");
}

}  // namespace

void DrawDimensionChains(int n, double x0, double yH, double dxV, double divX, double divY,
                         double dxNum) {
  DimensionChains(n, x0, yH, dxV, divX, divY, dxNum, true);
}

void DrawDimensionChainsOfSpan(int n, double x0, double yH, double dxV, double divX, double divY,
                               double dxNum) {
  DimensionChains(n, x0, yH, dxV, divX, divY, dxNum, false);
}

void DrawHorizontalDimensionChain(int n, double y, double div) {
  const auto& d = DistinctValues;
  SortDistinctCoordinates(n, PointX, DistinctValues);
  ChainLineFromZero(y);
  // A span's number stands over the line 2 units left of the span's middle;
  // where a tick or a support reaches that place (a short span, a support
  // hanging down to the line) it is centred over the span, or under the
  // line, clear of the ticks.
  const std::string& text = TexFile.Text();
  const std::size_t begin = OpenPictureStart(text, std::max(OpenPictures, 1));
  FreePlaceFinder finder(begin == std::string::npos ? 1 : UnitLengthAt(text, begin));
  if (begin != std::string::npos) ReadPictureInk(text, begin, text.size(), finder);
  for (int k = 1; k < DistinctCount; ++k) {
    const double mid = (d[k] + d[k + 1]) / 2, v = (d[k + 1] - d[k]) / div;
    const TextShape shape =
        ShapeOfPutText("{\\scriptsize " + FmtReal2(v) + "}", finder.PtPerUnit());
    const PlaceBox b = shape.Bounds();
    const double centred = mid - (b.x0 + b.x1) / 2;
    const PlaceCandidate places[] = {
        {mid - 2, y + 2, 0}, {centred, y + 2, 1}, {centred, y - 1 - b.y1, 2}};
    const PlaceAnchor own{d[k], y, d[k + 1], y};
    const PlaceCandidate& c = places[finder.Choose(shape, places, &own)];
    PutNumber(c.x, c.y, v);
  }
}

void DrawDimensionChainPair(const RealArray& values, int n, double y) {
  const auto& d = DistinctValues;
  SortDistinctCoordinates(n, PointX, DistinctValues);
  const int cx = DistinctCount;
  RealArray v;
  SortDistinctCoordinates(n, values, v);
  // Both sorts should find the same number of values; a mismatch must not
  // read past either of them.
  const int c = std::min(cx, DistinctCount);
  DrawLine(0, y, d[c], y);
  for (int k = 1; k <= c; ++k) DrawLine(d[k], y, d[k], y + 2);
  for (int k = 1; k < c; ++k) PutNumber((d[k] + d[k + 1]) / 2 - 2, y + 2, v[k + 1] - v[k]);
}
