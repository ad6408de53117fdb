// Instability condition of a differential equation ("Искусственный интеллект" tab, problem 1).
#pragma once

/// Head: the answer table (x1, x2, the condition) and the common statement.
void AI01Head();
/// One variant: one of 17 prepared equations F(x'', x', x) = 0, the order m/n
/// and x'0; the answer row holds x_{m/n} (one or two values) and, for four
/// forms, the condition itself. At level 1 the form is 15, 14 or 17 by P1, at
/// level 7 it is 12; the replaced form is written back into VariantParam1.
void AI01Variant();
