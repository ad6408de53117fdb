// The Hamiltonian of a given Lagrangian with two degrees of freedom
// ("Динамика" tab, problem 28).
#pragma once

#include <cstdint>

/// Answer table and statement.
void Dynamics28Head();
/// The Lagrangian of template p1 (1..10) with coefficients from p2, p3, p4,
/// p6 and VariantParam7, and its Hamiltonian in the answers.
void Dynamics28Variant(std::uint8_t p1, std::uint8_t p2, std::uint8_t p3, std::uint8_t p4,
                       std::uint8_t p5, std::uint8_t p6);
