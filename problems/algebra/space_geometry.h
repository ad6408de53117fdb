// Analytic geometry in space ("Алгебра, геометрия" tab, problem 21): fifteen
// kinds of points, lines and planes with integer or short fractional answers.
#pragma once

#include "shell/setfile.h"

/// The nine-cell answer table; the head writes no statement.
void AlgGeom21Head();
/// The kind VariantParam1 (1..15) built from VariantParam2..7 inside a
/// fixed-height box, its answer in its cells of the row and "-" in the others.
void AlgGeom21Variant();

/// Where kind 7 takes its three run-time offsets from (a number in 0..bound-1);
/// clock-seeded unless a test sets one. An empty source restores the clock.
void SetTetrahedronOffsetSource(RandomBelow source);
