// Composite rectangular frame ("Статика" tab, problem 8).
#pragma once

#include <cstdint>

/// Head (kind 8): box and picture sizes, both answer tables and the
/// statement by level.
void Statics08Head(std::uint8_t kind);
/// One variant (kind 8): the two-part frame stretched into its picture, its
/// loads, supports and dimension chains, the data, the short solution in the
/// second answer file and the answer row.
void Statics08Variant(std::uint8_t kind);
