// Turn-coded polylines of the "Искусственный интеллект" tab (problems 16 and 18).
#include "problems/aigraphs/turn_polylines.h"

#include <cmath>
#include <numbers>

#include "figures/bars.h"
#include "figures/geometry.h"
#include "figures/primitives.h"
#include "shell/state.h"

// Lays out a polyline by accumulating headings in the shared point table, then draws it as joints
// and bars. Placement has to come first, because drawing refers to points only by number; points
// past turns.size() + 2 are not set here.
void PlaceTurnPolyline(double a0, double base, double step, const std::vector<int>& turns) {
  const int n = static_cast<int>(turns.size());
  constexpr double kRad = std::numbers::pi / 180;
  ClearPoints(n + 2);
  SetPointPolar(2, 1, base, a0 * kRad);
  double a = a0;
  for (int k = 1; k <= n; ++k) {
    a += turns[static_cast<std::size_t>(k - 1)];
    SetPointPolar(k + 2, k + 1, step, a * kRad);
  }
}

void DrawTurnPolylineLinks(int last) {
  for (int k = 2; k <= last; ++k) DrawJoint(k);
  for (int k = 2; k < last; ++k) DrawBarBetweenHinges(k, k + 1);
}
