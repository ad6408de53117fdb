// Limits by the second remarkable limit ("Анализ" tab, problem 4).
#pragma once

/// Head: the statement (one limit at level 1, two above) and the answer table.
void Analysis04Head();
/// One variant: a sequence limit and, above level 1, a function limit.
void Analysis04Variant();
