// Composite construction of three bodies ("Статика" tab, problem 25).
#pragma once

/// Head: box width, the reference, the answer table, the statement and the
/// label colour.
void Statics25Head();
/// One variant: the hinged triangle on two angled bodies and a link, its
/// figure, the data line and the row X_A, Y_A, X_B, Y_B, X_C.
void Statics25Variant();
