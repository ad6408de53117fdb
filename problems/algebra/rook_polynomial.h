// Rook polynomial of a board ("Дискр. матем." tab, problem 12).
#pragma once

/// Head: the statement, the 4x4 grid in the savebox "doska" and the answer table.
void Discrete12Head();
/// One variant: stars on the cells marked by the parameters' binary digits
/// and the rook polynomial of the marked cells with its value at 1.
void Discrete12Variant();
