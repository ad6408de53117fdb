// Limit of a sequence by the epsilon-N definition ("Анализ" tab, problem 1).
#pragma once

/// Head: the statement, the textbook page and the answer table.
void Analysis01Head();
/// One variant: a_n = (a n^p + b)/(c n^p + d), its limit a/c and N(epsilon).
void Analysis01Variant();
