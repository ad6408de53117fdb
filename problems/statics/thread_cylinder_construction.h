// Composite construction of three bodies with a thread ("Статика" tab,
// problem 30).
#pragma once

/// Head: label colour, box width, the answer table, the statement and the
/// reference (not on tickets), the header row.
void Statics30Head();
/// One variant: configuration VariantParam1 (1..5) with its figure, data
/// lines and the row X_A, Y_A, R_B, S1, S2.
void Statics30Variant();
