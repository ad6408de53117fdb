// Euler's function ("Дискр. матем." tab, problem 15).
#pragma once

/// Head: the statement and the answer table.
void Discrete15Head();
/// One variant: N = 2^e1·3^e2·5^e3·7^e4·q and φ(N).
void Discrete15Variant();
