// Sets, operations and cardinality ("Дискр. матем." tab, problem 2).
#pragma once

/// Head: the answer table and the three statement lines.
void Discrete02Head();
/// One variant: the sets A, B, C, D and the expressions X and Y. In
/// TicketMode only the sets X uses, X itself, and |X| in one answer cell.
void Discrete02Variant();
