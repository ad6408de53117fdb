// Planetary reducer ("Кинематика" tab, problem 21): one of ten gear trains
// with whole radii and two given angular velocities; the driven shaft 7 and
// the planet wheel 2 are asked.
#pragma once

#include <array>

/// The data of one variant: radii r[1..7] in centimetres (for a carrier its
/// arm), the multipliers, the four angular velocities reduced together, and
/// the height points 1..7 of the figure in centimetres.
struct PlanetaryReducer {
  int scheme = 1;
  std::array<int, 8> r{};
  int w1 = 0, w6 = 0;
  int omega1 = 0, omega6 = 0, omega7 = 0, omega2 = 0;
  std::array<double, 8> x{}, y{};
};

/// The reducer of P1 (scheme 1..10), P3..P5 (1..5, 1..5, 1..4), P6 and P7 (1..32).
PlanetaryReducer MakePlanetaryReducer(int p1, int p3, int p4, int p5, int p6, int p7);

void Kinematics21Head();
void Kinematics21Variant();
