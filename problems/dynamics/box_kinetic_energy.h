// Spherical motion: the kinetic energy of a box with three point masses at
// its vertices, turning about its vertex O ("Динамика" tab, problem 19).
#pragma once

/// a·a + b·b.
int SumOfSquares(int a, int b);

/// Head: answer table, the box into the savebox "ris", the statement.
void Dynamics19Head();
/// One variant: the box with its masses, the data, the angle laws and the row.
void Dynamics19Variant();
