// Permutation from its inversion table ("Дискр. матем." tab, problem 5).
#pragma once

/// Head: the statement and the answer table.
void Discrete05Head();
/// One variant: the inversion table of a permutation of 1..8; the answer is
/// the permutation.
void Discrete05Variant();
