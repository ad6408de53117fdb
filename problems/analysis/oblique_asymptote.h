// Oblique asymptote of a function ("Анализ" tab, problem 10).
#pragma once

/// Head: the statement, the answer table and one "y=kx+b" column per item.
void Analysis10Head();
/// One variant: up to three functions, one per family, with y = kx + b.
void Analysis10Variant();
