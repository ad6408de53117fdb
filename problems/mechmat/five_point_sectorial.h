// Sectorial properties of a five-point open section ("Механика материалов" tab, problem 29 at
// level 1).
#pragma once

#include <array>

/// Values at the section's points 1..5 (index 0 unused).
using NodeArray = std::array<double, 6>;

/// One variant's section in cm, its axes through the lower left corner.
struct FivePointSection {
  bool branched = false;
  NodeArray x{}, y{};
  // The results.
  double area = 0, xc = 0, yc = 0, xp = 0, yp = 0;
  double jxc = 0, jyc = 0, jxyc = 0, jOmega = 0;
  NodeArray omega{};
};

/// The walls (i, j) in the order they are walked: each start point reached before.
struct Wall {
  int i, j;
};
const std::array<Wall, 4>& WallsOf(bool branched);

/// The section of VariantParam1..VariantParam6 (reduces VariantParam2..5
/// above 3 by 3 in place), with all its properties.
FivePointSection FivePointSectionFromParams();

/// Head: the statement and the headers of both answer files.
void MechMat29Head();
/// One variant: the centre lines with axes and dimension chains, both answer rows.
void MechMat29Variant();
