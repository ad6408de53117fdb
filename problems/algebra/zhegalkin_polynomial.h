// Zhegalkin polynomial of a catalogue function ("Логика и вероятность" tab, problem 4).
#pragma once

#include <cstdint>

#include "problems/algebra/boolean_functions.h"

/// The statement, the answer table of 9 columns and its header row.
void LogicProb04Head();
/// One variant of formula VariantParam1: the formula, its truth vector and
/// its polynomial in the answer row.
void LogicProb04Variant();

/// The 41-formula catalogue: the value of formula number (1..41; any other
/// number is formula 41) on the context's x, y, z, non-zero for true; writes
/// the formula's text when printing. Formula 1 is "xz | \bar y" (Sheffer
/// stroke), formula 2 "x\downarrow yz\bar x" (Peirce arrow).
std::uint8_t LogicFunctionCatalog4Z(int number, const LogicContext& context);
