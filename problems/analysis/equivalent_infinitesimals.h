// Limits at zero by equivalent infinitesimals ("Анализ" tab, problem 3).
#pragma once

/// Head: the answer table, the statement and the textbook page.
void Analysis03Head();
/// One variant: one limit as x goes to 0 from five templates.
void Analysis03Variant();
