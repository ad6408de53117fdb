// Assignment problem ("Графы" tab, problem 9).
#pragma once

#include "figures/numstate.h"

/// The five-column answer table with its header row, and the statement.
void Graphs09Head();
/// The cost matrix of order 3, 4 or 5 (levels 1, 2, others) and the least
/// total cost of an assignment, found over every permutation.
void Graphs09Variant();

/// a[1..n][1..n] := the cost matrix of order n = MatrixOrder from
/// VariantParam1..7, with its planted row and columns of equal costs.
void BuildAssignmentCosts(IntMatrix64& a);
