// Derivative at x = 1 ("Анализ" tab, problem 5).
#pragma once

/// Head: the statement, the answer table and its numbered header row.
void Analysis05Head();
/// One variant: at level 1 one product-plus-fraction with its exact
/// derivative split in parts; above, Level composite functions with y'(1).
void Analysis05Variant();
