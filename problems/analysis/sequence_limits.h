// Limits of sequences ("Анализ" tab, problem 2).
#pragma once

/// Head: the statement, the textbook page and the answer table.
void Analysis02Head();
/// One variant: one limit as n goes to infinity from five templates.
void Analysis02Variant();
