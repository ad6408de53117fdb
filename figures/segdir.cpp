/*
 * Stores the length, unit direction and angle of the segment running from point b to point a in
 * shared state; coinciding points throw before anything is stored.
 */
#include "figures/segdir.h"

#include <cmath>
#include <numbers>

#include "figures/figstate.h"
#include "shell/error.h"
#include "shell/state.h"

void SegmentDirection(int a, int b) {
  const double dy = PointY[a] - PointY[b], dx = PointX[a] - PointX[b];
  const double len = std::sqrt(dy * dy + dx * dx);
  if (len == 0) throw RunError("Направление отрезка между совпадающими точками не определено");
  SegLength = len;
  SegDirY = dy / len;
  SegDirX = dx / len;
  if (SegDirX > 0) {
    SegAngle = std::atan(SegDirY / SegDirX);
  } else if (SegDirX < 0) {
    // atan covers the right half only; adding pi turns dx = dy = -1 into 5*pi/4.
    SegAngle = std::atan(SegDirY / SegDirX) + std::numbers::pi;
  } else {
    // A vertical segment: the mechanism figures rely on the angle following it.
    SegAngle = SegDirY > 0 ? std::numbers::pi / 2 : -std::numbers::pi / 2;
  }
}
