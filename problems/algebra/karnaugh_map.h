// Four-variable normal forms and Karnaugh maps ("Логика и вероятность" tab,
// problems 6 and 7).
#pragma once

#include <array>
#include <cstdint>

/// Kind 1 (problem 6) states the simplification of a perfect normal form,
/// kind 2 (problem 7) of a Karnaugh map; both open the answer table and
/// define the savebox "karno", the empty map with its variable brackets.
void LogicProb06Head(std::uint8_t kind);
/// One variant of catalogue entry VariantParam1 with its slots bound to x, y,
/// z, w by VariantParam2..5: kind 1 writes the minterms, kind 2 the map with
/// a star per true cell; the answer row is the minimal form and the 16 values.
void LogicProb06Variant(std::uint8_t kind);

/// perm[1..4] (entry 0 unused): slot k gets variable perm[k]; perm[1] =
/// seeds[0], each later one starts from its seed and steps up past the
/// variables taken, from 4 back to 1. Seeds 2, 2, 2, 2 give (2, 3, 4, 1).
std::array<int, 5> BuildSlotPermutation(const std::array<int, 4>& seeds);
