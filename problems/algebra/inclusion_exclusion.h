// Inclusion-exclusion word problems ("Дискр. матем." tab, problem 13).
#pragma once

/// Head: the answer table; nothing in the main document.
void Discrete13Head();
/// One variant: the word problem of the kind chosen by VariantParam1 (1..6)
/// and its answer N.
void Discrete13Variant();
