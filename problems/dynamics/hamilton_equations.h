// Hamilton's equations of ten conservative mechanisms with one degree of
// freedom ("Динамика" tab, problem 29).
#pragma once

#include <cstdint>

/// The statement; no answer table.
void Dynamics29Head();
/// The mechanism p1 (1..10): its figure and statement, and the Lagrangian
/// with the two Hamilton equations in the answers. p2..p6 change nothing.
void Dynamics29Variant(std::uint8_t p1, std::uint8_t p2, std::uint8_t p3, std::uint8_t p4,
                       std::uint8_t p5, std::uint8_t p6);
