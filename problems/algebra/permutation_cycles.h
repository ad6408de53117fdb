// Cycles of a permutation ("Дискр. матем." tab, problem 9).
#pragma once

/// Head: the statement and the answer table.
void Discrete09Head();
/// One variant: a permutation of 1..8; the answer lists its cycles, each from
/// the image of its smallest element through to that element.
void Discrete09Variant();
