// Static invariants of three forces ("Статика" tab, problem 28).
#pragma once

/// Head: the answer table with its units row and the statement.
void Statics28Head();
/// One variant: the three points and forces, the answer row (R, |R|, M_O, I).
void Statics28Variant();
