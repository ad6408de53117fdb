// Two probability problems per variant ("Логика и вероятность" tab, problem 9).
#pragma once

#include <string>

/// Sets the variant box width, opens the answer table of 5 columns and
/// writes its header row (problems 1 and 2 two cells each).
void LogicProb09Head();
/// Problem 1 of kind VariantParam1 (urns, seatings, galoshes, orderings)
/// with ball counts VariantParam2..5 + 1, and problem 2 of kind VariantParam5
/// (an anagram, galoshes by pairs, two packs of tickets, Bayes' formula).
/// Each answer: the probability as a decimal and, where there is one, as a
/// reduced fraction or a closed form.
void LogicProb09Variant();

/// Entry k of the word table: the number words for 2..20, the anagram
/// words for 21..76. Any other k is a RunError.
const std::string& ProbabilityWordTable(int k);
