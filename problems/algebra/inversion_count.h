// Number of inversions and sign ("Дискр. матем." tab, problem 16).
#pragma once

/// Head: the answer table and the statement.
void Discrete16Head();
/// One variant: a sequence of 1..6; the answer is its sign and number of
/// inversions.
void Discrete16Variant();
