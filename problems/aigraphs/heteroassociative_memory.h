// Heteroassociative memory ("Искусственный интеллект" tab, problem 8).
#pragma once

#include <array>

/// The pattern numbers of slots 1..5 (4 training patterns, then the test
/// pattern y) for P1 and P7; element 0 unused.
std::array<int, 6> HeteroPatternSlots(int p1, int p7);

/// The decimal form of y's association after the Hebb rule on the four
/// training patterns of the slots.
int HeteroRecall(const std::array<int, 6>& slots);

/// Head: the pattern saveboxes, answer table and statement.
void AI08Head();
/// One variant: the five patterns; the decimal form in the answers.
void AI08Variant();
