// Chinese remainder theorem ("Дискр. матем." tab, problem 4).
#pragma once

/// Head: the statement and the answer table (x, z_i, M_i).
void Discrete04Head();
/// One variant: three congruences with pairwise coprime moduli, built from
/// hidden multipliers z_i, and their solution modulo M.
void Discrete04Variant();
