// Moment of a plane force about the origin ("Статика" tab, problem 23).
#pragma once

/// Head: the axes savebox, the answer table and the statement.
void Statics23Head();
/// One variant: the force at its point, its data and the answer row.
void Statics23Variant();
