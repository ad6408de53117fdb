// Area, centroid and moments of inertia of a plane figure ("Статика" tab, problem 15).
#pragma once

/// Level 1: the answer table and the statement.
void Statics15Head();
/// Level 1: one of twelve prepared polygons, transposed and mirrored by the parameters.
void Statics15Variant();
/// Other levels: the axes savebox, the answer table (inertia columns at level 2), the statement.
void Statics15AltHead();
/// Other levels: an outline of rectangles and triangles with a quarter or half circle added
/// or cut at its left edge.
void Statics15AltVariant();