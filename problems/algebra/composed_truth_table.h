// Truth table of an expression composed of literal pairs and connectives
// ("Логика и вероятность" tab, problem 5).
#pragma once

/// The statement (the truth table and the perfect disjunctive normal form)
/// and the answer table of 5 columns.
void LogicProb05Head();
/// One variant: pairs VariantParam1, VariantParam2, connective VariantParam3,
/// shape VariantParam4, second connective VariantParam5 (7 - VariantParam3
/// when equal to it, stored back); the answer row holds the digit columns of
/// the two parts and of the whole, the whole's column read in base 2 and the
/// whole's perfect disjunctive normal form.
void LogicProb05Variant();
