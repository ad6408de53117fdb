// Perfect disjunctive normal form and switching circuit of a three-variable
// function ("Логика и вероятность" tab, problems 1 and 2).
#pragma once

#include <cstdint>

/// Kind 1 (problem 1) states the simplification of a perfect normal form,
/// kind 2 (problem 2) of a switching circuit; both open the answer table.
void LogicProb01Head(std::uint8_t kind);
/// One variant of catalogue function VariantParam1: kind 1 writes its
/// minterms as one displayed formula, kind 2 only the circuit picture; the
/// answer row is the minimal form and the truth vector.
void LogicProb01Variant(std::uint8_t kind);
