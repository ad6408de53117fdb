// Minimal disjunctive normal form of an expression of two catalogue
// functions by prime-implicant covers ("Логика и вероятность" tab, problem 3).
#pragma once

/// The statement, the answer table of 11 columns and its header row.
void LogicProb03Head();
/// One variant: the expression (F1 = VariantParam1, operator VariantParam2,
/// F2 = F1 + VariantParam3, less 33 past 33), its truth vector and every
/// minimal cover in a cell of its own ("$0$" or "$1$" for a constant).
/// A run whose minimal covers would not fit the table is a RunError.
void LogicProb03Variant();
