// Solving a linear congruence ("Дискр. матем." tab, problem 7).
#pragma once

/// Head: the statement and the answer table.
void Discrete07Head();
/// One variant: p·x ≡ b (mod a) built from the chosen solution x0.
void Discrete07Variant();
