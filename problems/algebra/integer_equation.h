// General solution of a linear equation in integers ("Дискр. матем." tab, problem 14).
#pragma once

/// Head: the statement and the answer table (x, y).
void Discrete14Head();
/// One variant: a·x + b·y = c built from a particular solution; the answer
/// x = x0 + b'·t, y = y0 - a'·t with a', b' the coefficients cleared of
/// their common factor.
void Discrete14Variant();
