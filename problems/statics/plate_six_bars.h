// Plate on six bars ("Статика" tab, problem 13).
#pragma once

/// Head for every level: the plate savebox, the answer table, the statement.
void Statics13Head();
/// Level 1: square plate, loads chosen so that the bar forces are integers.
void Statics13Variant();
/// Levels above 1: the 6x6 solve with real answers.
void Statics13AltVariant();
