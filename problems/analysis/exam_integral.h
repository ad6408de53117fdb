// Exam problems: an integral and a second item ("Анализ" tab, problem 35).
#pragma once

/// Head: the nine-column answer table and its header row.
void Analysis35Head();
/// One variant: a definite integral over [0, 1] and one item of eleven kinds.
void Analysis35Variant();
