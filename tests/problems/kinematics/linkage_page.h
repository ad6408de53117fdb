// Reading a linkage off its picture: which hinge marks the drawn bars join.
#pragma once

#include <utility>
#include <vector>

#include "tests/problems/kinematics/mechanism_checks.h"
#include "tests/problems/statics/figure_reader.h"

/// The pairs (i, j), i < j, of marks a bar joins: strokes along the line
/// from mark i to mark j, one from 1.5 past i (a bar stops short of its
/// hinges) and one to 1.5 short of j, with no other mark on the way. A bar
/// may be drawn in pieces where it passes under another drawing.
std::vector<std::pair<int, int>> DrawnBars(const std::vector<statics_test::Stroke>& strokes,
                                           const std::vector<Vec2>& marks);

/// Whether DrawnBars found a bar between marks i and j (either order).
bool HasBar(const std::vector<std::pair<int, int>>& bars, int i, int j);

/// The unit vector at degrees counter-clockwise from the x axis.
Vec2 UnitAt(double degrees);
