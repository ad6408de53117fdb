// Inversion table of a permutation ("Дискр. матем." tab, problem 6).
#pragma once

/// Head: the statement and the answer table.
void Discrete06Head();
/// One variant: a permutation of 1..8 as a two-row matrix; the answer is its
/// inversion table.
void Discrete06Variant();
