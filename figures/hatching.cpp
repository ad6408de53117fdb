/*
 * Writes dashed lines and hatch strokes to the TeX output in call order. The variants that take
 * point numbers, a step or gaps end up in DrawDashedLine, while hatching is drawn stroke by stroke
 * or placed through macros. Routines that take point numbers read PointX and PointY, which must be
 * set beforehand, and HatchSlopeFlag picks the stroke direction in DrawHatching.
 */
#include "figures/hatching.h"

#include <cmath>
#include <numbers>
#include <string>

#include "figures/bars.h"
#include "figures/primitives.h"
#include "figures/vectors.h"
#include "shell/error.h"
#include "shell/texout/numfmt.h"

namespace {

void PutHatch(const char* macro, double x, double y, double len) {
  TexWriteLn("\\put(" + FmtReal(x) + "," + FmtReal(y) + "){" + macro + "{" +
             FmtReal(static_cast<double>(Round(len / 2))) + "}}");
}

}  // namespace

void DrawDashedRay(int n, double x0, double y0, double angle, double len, double frac) {
  if (n + frac != 0) {
    // n = 4, frac = 0.5, len = 90 give step 20: dashes 10 long start at 0, 20, 40, 60 and 80, and
    // the last ends at 90.
    const double step = len / (n + frac);
    const double sx = step * std::cos(angle), sy = step * std::sin(angle);
    double px = x0, py = y0;
    // An int count: n up to 255 draws n + 1 dashes.
    for (int k = 0; k <= n; ++k) {
      MoveTo(px, py);
      px += frac * sx;
      py += frac * sy;
      LineTo(px, py);
      px += (1 - frac) * sx;
      py += (1 - frac) * sy;
    }
  }
  TexWriteLn("%");
}

void DrawDashedLine(int n, double x1, double y1, double x2, double y2) {
  const double dx = (x2 - x1) / (2 * n - 1), dy = (y2 - y1) / (2 * n - 1);
  // This write leaves the \multiput body open, LineTo adds the dash to it and the last write
  // closes it, so nothing may be written in between.
  TexTextNum5("\\multiput(", ",", ")(", ",", "){", "}{\\mt{0}{0}", x1, y1, 2 * dx, 2 * dy, n);
  LineTo(dx, dy);
  TexWriteLn("}%");
}

void DrawDashedLineWithGaps(int n, double x1, double y1, double x2, double y2,
                            const std::vector<std::array<double, 2>>& gaps) {
  if (gaps.empty() || n <= 0) return DrawDashedLine(n, x1, y1, x2, y2);
  const double dx = (x2 - x1) / (2 * n - 1), dy = (y2 - y1) / (2 * n - 1);
  const auto free = [&](int k) {
    const double t0 = 2.0 * k / (2 * n - 1), t1 = (2.0 * k + 1) / (2 * n - 1);
    for (const auto& [g0, g1] : gaps) {
      // Strict comparisons keep a dash that only touches a gap. For n = 3 the middle dash covers
      // 0.4 to 0.6: gap [0.3, 0.5] removes it, [0.2, 0.4] does not.
      if (g0 < t1 && t0 < g1) return false;
    }
    return true;
  };
  for (int k = 0; k < n;) {
    if (!free(k)) {
      ++k;
      continue;
    }
    int run = k;
    while (run < n && free(run)) ++run;
    // A run of m dashes spans 2m - 1 parts, so DrawDashedLine arrives at the same dash length
    // again and the pitch holds across gaps.
    DrawDashedLine(run - k, x1 + 2 * k * dx, y1 + 2 * k * dy, x1 + (2 * run - 1) * dx,
                   y1 + (2 * run - 1) * dy);
    k = run;
  }
}

void DrawDashedLineOmitting(int n, double x1, double y1, double x2, double y2,
                            const std::vector<std::pair<double, double>>& omit) {
  if (omit.empty()) return DrawDashedLine(n, x1, y1, x2, y2);
  std::vector<std::pair<double, double>> dashes;
  for (int k = 0; k < n; ++k)
    dashes.push_back({2.0 * k / (2 * n - 1), (2.0 * k + 1) / (2 * n - 1)});
  TexWriteLn("%");
  DrawPiecesOmitting(dashes, x1, y1, x2, y2, omit);
  TexWriteLn("%");
}

void DrawDashedLineBetweenPoints(int a, int b, int n) {
  DrawDashedLine(n, PointX[a], PointY[a], PointX[b], PointY[b]);
}

int DashCountByStep(int a, int b, byte step) {
  if (step == 0) throw RunError("Нулевой шаг штриховой линии");
  const double count = std::fabs(PointX[b] - PointX[a]) / step;
  // Negated so that a NaN count is rejected too, and placed before the cast, which is undefined
  // for values beyond int.
  if (!(count <= 100000)) throw RunError("Слишком много штрихов (" + FmtReal(count) + ")");
  return static_cast<int>(Round(count));
}

void DrawDashedLineByStep(int a, int b, byte step) {
  DrawDashedLineBetweenPoints(a, b, DashCountByStep(a, b, step));
}

void DrawHatching(int n, double x0, double y0, double dirX, double dirY, double strokeLen,
                  double span) {
  if (n <= 0) return;
  const double dir_len = std::sqrt(dirX * dirX + dirY * dirY);
  if (dir_len == 0) throw RunError("Нулевое направление штриховки");
  const double ux = dirX / dir_len, uy = dirY / dir_len;
  // One stroke has no spacing: it stands at the start.
  const double step = n > 1 ? span / (n - 1) : 0;
  const double* stroke = HatchSlopeFlag != 0 ? kHatchStroke.flat : kHatchStroke.slanted;
  for (int i = 1; i <= n; ++i) {
    const double bx = x0 + (i - 1) * step * ux, by = y0 + (i - 1) * step * uy;
    // The last argument is the horizontal extent of a slanted stroke but the height of a vertical
    // one: strokeLen 12 goes 6 left and 10 down, or 6 straight down.
    DrawSlopeLine(bx, by, stroke[0], stroke[1], strokeLen / 2);
    if (i % 4 == 0) TexWriteLn();
  }
}

void PutHatchLR(int side, double x, double y, double len) {
  PutHatch(side == -1 ? "\\strichl" : "\\strichr", x, y, len);
}

void PutHatchUD(int side, double x, double y, double len) {
  PutHatch(side == -1 ? "\\strichd" : "\\strichu", x, y, len);
}

void PutHatchBothSides(double x, double y, double len) {
  PutHatchLR(-1, x - 2, y, len);
  PutHatchLR(1, x + 2, y, len);
}

void PutHatchUpDown(double x, double y, double len) {
  PutHatchUD(1, x, y + 1.6, len);
  PutHatchUD(-1, x, y - 1.6, len);
}

void DefineHatchBox(int len, int side, Txt name, double x, double y) {
  BeginSbox(name);
  PutHatchUD(side, x, y, len);
  EndSboxPic();
}

void DrawGroundStrokes(int i, double dist, double angle) {
  const double c = std::cos(angle), s = std::sin(angle);
  SetLineWidth(4);
  for (int j = 0; j <= 3; ++j) {
    const double at = dist + j, half = 2 + j / 3.0;
    // Starts half a stroke to the right of the direction and draws back across it, which centres
    // the stroke. With dist 5, angle 0 and the point at (0, 0), the first runs from (5, -2) to (5,
    // 2), the last from (8, -3) to (8, 3).
    DrawPolarLine(PointX[i] + at * c + half * s, PointY[i] + at * s - half * c,
                  angle + std::numbers::pi / 2, 2 * half);
  }
  SetLineWidth(1);
}
