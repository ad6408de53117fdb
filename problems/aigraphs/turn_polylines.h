// Turn-coded polylines of the "Искусственный интеллект" tab's Kohonen and
// Hamming networks: a thick base segment, then short segments that turn.
#pragma once

#include <vector>

/// Points 1..n+2 for n = turns.size(): point 1 at the origin, point 2 at
/// base·(cos a0, sin a0), and for k = 1..n the heading turns by turns[k-1]
/// degrees (positive to the left) before point k+2 = point k+1 +
/// step·(cos a, sin a). Angles in degrees.
void PlaceTurnPolyline(double a0, double base, double step, const std::vector<int>& turns);

/// The joints at points 2..last and the bars between them, trimmed by HingeGap.
void DrawTurnPolylineLinks(int last);
