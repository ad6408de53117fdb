// Instability curve of a partial differential equation ("Искусственный интеллект" tab, problem 5).
#pragma once

/// Head: the answer table and the statement.
void AI05Head();
/// One variant: one of eight first-order equations for u(x, y); the answer is
/// the second-order instability curve in factored form.
void AI05Variant();
