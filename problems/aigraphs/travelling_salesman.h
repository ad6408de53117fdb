// Travelling salesman on a wheel ("Графы" tab, problem 21).
#pragma once

#include <array>

/// A prepared Hamiltonian cycle of the wheel: rim vertices 1..5 and hub 6,
/// from vertex 1 on, closing back to it.
using WheelCycle = std::array<int, 6>;

/// The ten prepared cycles, 1..10, in the order the answer prefers them.
const WheelCycle& PreparedWheelCycle(int i);
/// Whether link pattern p (1..5) allows prepared cycle i (its one-way
/// spokes run the cycle's way).
bool WheelCycleAllowed(int i, int p);

/// The wheel's points (rim on a circle of radius 45, hub 6 in the middle),
/// the savebox "vrsinss" of the rings lettered a, b, c, d, f, g, the
/// statement and an eight-column answer table with no header row.
void Graphs21Head();
/// The weighted links of pattern P7, each direction with its own weight
/// from the parameters; the answer is the cheapest allowed prepared cycle,
/// the first of equal costs: "3 & 6 & afdcgb" and a line end.
void Graphs21Variant();
