// Operations on fuzzy sets ("Искусственный интеллект" tab, problem 10).
#pragma once

/// Head: the statement and the answer table (X, Y and the result).
void AI10Head();
/// One variant: the sets A, B, C over a, b, c, d from the parameters, the
/// definitions of X and Y and the question; the answer row holds X, Y and Z.
void AI10Variant();
