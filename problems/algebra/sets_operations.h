// Sets, operations and cardinality ("Дискр. матем." tab, problem 2).
#pragma once

/// Head: the answer table and the three statement lines.
void Discrete02Head();
/// One variant: the sets A, B, C, D and the expressions X and Y, the answer
/// row with its number (a problem set's variant or an exam ticket alike).
void Discrete02Variant();
/// The short item of another tab's exam variant: only the sets X uses, X
/// itself, and |X| in one answer cell of the caller's row.
void Discrete02XItem();
