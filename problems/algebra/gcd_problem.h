// Greatest common divisor ("Дискр. матем." tab, problem 17).
#pragma once

/// Head: the statement and the answer table.
void Discrete17Head();
/// One variant: x and y of three coprime prime parts each, times P7 + 1,
/// which is their gcd.
void Discrete17Variant();
