// Reading a thin-walled open section's centre lines off its drawing and
// integrating its properties along them (the sectorial-properties tests).
#pragma once

#include <vector>

#include "tests/problems/mechmat/thin_walled_support.h"

/// A straight piece of a centre line.
struct Wall {
  Vertex p, q;
};

/// Splits the walls at every point where another wall ends or crosses, so
/// that walls meet only at their ends.
std::vector<Wall> SplitAtJunctions(const std::vector<Wall>& walls);

/// Thin-wall properties of a branched open section of unit thickness, by
/// integration along the centre lines: sectorial coordinates from the
/// centroid, then the shear centre and the principal sectorial coordinate.
struct Integrated {
  double area = 0, xc = 0, yc = 0, jxc = 0, jyc = 0, alphaX = 0, alphaY = 0, jOmega = 0;
  bool tree = true;
};
Integrated Integrate(const std::vector<Wall>& walls);
