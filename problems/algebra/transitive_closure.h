// Transitive closure of a relation ("Дискр. матем." tab, problem 1).
#pragma once

/// Head: the statement line; no answer table (each answer is its own box).
void Discrete01Head();
/// One variant: the 4x4 relation matrix (rebuilt with VariantParam1 raised
/// while it is already transitive, at most 15 times) and its closure boxed
/// in the answer file.
void Discrete01Variant();
