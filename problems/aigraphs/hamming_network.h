// Hamming network on turn-coded polylines ("Искусственный интеллект" tab, problem 18).
#pragma once

#include <array>

/// Four samples and the distorted y (index 4), five turns each (-1 left,
/// +1 right); the first layer's distances and scores and one cycle of the
/// competition layer.
struct HammingRun {
  std::array<std::array<int, 5>, 5> codes{};
  std::array<int, 5> baseAngle{};  ///< a0 of each shape, degrees
  std::array<int, 4> distance{};   ///< h_k
  std::array<double, 4> score{};   ///< u_k
  std::array<double, 4> output{};  ///< z_j before the output function
};

/// The shapes from P1 and P2, then both layers.
HammingRun SolveHamming(int p1, int p2);
/// Both layers for the codes of run.
void RunHammingLayers(HammingRun& run);

/// x for x > 0, else 0.
double PositivePart(double x);

/// Head: answer tables and statement.
void AI18Head();
/// One variant: the five polylines; distances and outputs, the codes.
void AI18Variant();
