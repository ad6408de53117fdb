/*
 * Works out shortened or split segments and hands their end points to the line primitives. Trims
 * at both ends share TrimBothEnds, so the plain and Ans variants get the same coordinates; bars
 * with one hinge go through DrawLineFromOffset, hinge end first. The functions taking point
 * numbers read PointX, PointY, HingeGap and JointKind at the moment of the call, so these must be
 * set beforehand.
 */
#include "figures/bars.h"

#include <algorithm>
#include <cmath>

#include "figures/primitives.h"
#include "shell/error.h"
#include "shell/state.h"

namespace {

struct Trim {
  double x1, y1, x2, y2;
};

// A zero-length segment has no direction; the unit length 1 leaves it at its
// point instead of dividing by zero.
Trim TrimBothEnds(double x1, double y1, double x2, double y2, double gap) {
  const double dx = x2 - x1, dy = y2 - y1;
  double len = std::sqrt(dx * dx + dy * dy);
  if (len == 0) len = 1;
  const double ux = dx / len, uy = dy / len;
  // From (0, 0) to (3, 4) with gap 1.5 the direction is (0.6, 0.8), giving (0.9, 1.2) to (2.1,
  // 2.8).
  return {x1 + gap * ux, y1 + gap * uy, x2 - gap * ux, y2 - gap * uy};
}

}  // namespace

void DrawPiecesOmitting(const std::vector<std::pair<double, double>>& pieces, double x1, double y1,
                        double x2, double y2, const std::vector<std::pair<double, double>>& omit) {
  const double dx = x2 - x1, dy = y2 - y1, len = std::hypot(dx, dy);
  for (auto [from, to] : pieces) {
    // Taken before the loop moves from, so that draw can tell an uncut piece, kept however short,
    // from a remnant.
    const double whole = to - from;
    const auto draw = [&](double t0, double t1) {
      // With len 10 and omit {0.3, 0.5}, {0.6, 1}, the remnant 0.5 to 0.6 is 1 long and is
      // dropped. The end tests are exact, so an end must be given as exactly 0 or 1.
      if ((t1 - t0) * len >= 2 || t1 - t0 >= whole || t0 == 0 || t1 == 1) {
        DrawLine(x1 + t0 * dx, y1 + t0 * dy, x1 + t1 * dx, y1 + t1 * dy);
      }
    };
    for (const auto& [o0, o1] : omit) {
      if (o1 <= from || o0 >= to) continue;
      if (o0 > from) draw(from, o0);
      // The max keeps a stretch nested in an earlier one from moving the start back.
      from = std::max(from, o1);
      if (from >= to) break;
    }
    if (from < to) draw(from, to);
  }
}

void DrawLineOmitting(double x1, double y1, double x2, double y2,
                      const std::vector<std::pair<double, double>>& omit) {
  DrawPiecesOmitting({{0, 1}}, x1, y1, x2, y2, omit);
}

void DrawLineTrimmed(double x1, double y1, double x2, double y2, double gap) {
  const Trim t = TrimBothEnds(x1, y1, x2, y2, gap);
  DrawLine(t.x1, t.y1, t.x2, t.y2);
}

void DrawLineTrimmedAns(double x1, double y1, double x2, double y2, double gap) {
  const Trim t = TrimBothEnds(x1, y1, x2, y2, gap);
  DrawLineAns(t.x1, t.y1, t.x2, t.y2);
}

void DrawLineTrimmedBoth(double x1, double y1, double x2, double y2, double gap) {
  DrawLineTrimmed(x1, y1, x2, y2, gap);
}

void DrawLineTrimmedBothAns(double x1, double y1, double x2, double y2, double gap) {
  DrawLineTrimmedAns(x1, y1, x2, y2, gap);
}

void DrawBarBetweenHinges(int a, int b) {
  DrawLineTrimmedBoth(PointX[a], PointY[a], PointX[b], PointY[b], HingeGap);
}

void DrawBarBetweenHingesAns(int a, int b) {
  DrawLineTrimmedBothAns(PointX[a], PointY[a], PointX[b], PointY[b], HingeGap);
}

void DrawBarChain3(int a, int b, int c) {
  DrawBarBetweenHinges(a, b);
  DrawBarBetweenHinges(b, c);
}

void DrawLineFromOffset(double x1, double y1, double x2, double y2) {
  const double dx = x2 - x1, dy = y2 - y1;
  const double len = std::sqrt(dx * dx + dy * dy);
  if (len == 0) return;
  // A fixed 1.5, the radius of the joint ring, whatever HingeGap is.
  DrawLine(x1 + 1.5 * dx / len, y1 + 1.5 * dy / len, x2, y2);
}

void DrawBarFromHinge(int a, int b) {
  DrawLineFromOffset(PointX[b], PointY[b], PointX[a], PointY[a]);
}

void DrawTwoBarsFrom(int a, int b, int c) {
  // The hinge is the second argument, so the gaps fall at c and a, and both paths end at b itself.
  DrawBarFromHinge(b, c);
  DrawBarFromHinge(b, a);
}

void DrawHingedRodEnd(double x1, double y1, double x2, double y2) {
  const double dx = x2 - x1, dy = y2 - y1;
  const double len = std::sqrt(dx * dx + dy * dy);
  if (len == 0) throw RunError("Стержень с шарниром нулевой длины (DrawHingedRodEnd)");
  const double ux = dx / len, uy = dy / len;
  // The centre lies one ring radius along, so the ring spans 0 to 3 and the rod starts at its far
  // rim.
  DrawCircle(x1 + 1.5 * ux, y1 + 1.5 * uy, 3);
  DrawLine(x1 + 3 * ux, y1 + 3 * uy, x2, y2);
}

void DrawMemberByJointKinds(int a, int b) {
  const int ka = JointKind[a], kb = JointKind[b];
  if (ka == 2 && kb == 2) {
    DrawBarBetweenHinges(a, b);
  } else if (ka == 1 && kb == 2) {
    DrawBarFromHinge(a, b);
  } else if (ka == 2 && kb == 1) {
    // Swapped so that the gap falls at a, the hinged end.
    DrawBarFromHinge(b, a);
  } else if (ka == 1 && kb == 1) {
    DrawLineBetweenPoints(a, b);
  }
}
