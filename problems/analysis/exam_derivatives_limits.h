// Exam problems: derivatives, curvature, asymptote and limits ("Анализ" tab, problem 25).
#pragma once

/// Head: the answer table with an untitled header row.
void Analysis25Head();
/// One variant: one problem of the catalogue and its answer cell.
void Analysis25Variant();
