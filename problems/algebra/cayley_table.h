// Cayley table of a structure on pairs ("Дискр. матем." tab, problem 3).
#pragma once

/// Head: the set of four pairs and the lead-in to the rule; no answer table.
void Discrete03Head();
/// One variant: the rule a*b of the two components and the boxed 4x4 table.
void Discrete03Variant();
