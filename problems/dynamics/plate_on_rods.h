// Kinetic energy of a plate hinged on three rods, given the speed of its
// fourth vertex ("Динамика" tab, problem 25).
#pragma once

/// The integers of a variant (metres): plate sides A (along y), B (along x),
/// height C; the rods' fixed hinges at (e, u), (w, A + f), (B + s, A + d) in
/// the xy plane; v the speed of vertex 2 (along z, y or x for kinds 1..3).
struct PlateOnRods {
  int kind = 1;
  int a = 0, b = 0, c = 0, u = 0, w = 0, s = 0, e = 0, f = 0, d = 0, v = 0;
};

/// The data of the current variant from VariantParam1..7.
PlateOnRods PlateOnRodsData();

/// Head: answer table and statement.
void Dynamics25Head();
/// One variant: the axonometric figure, the mass and speed, the answer row.
void Dynamics25Variant();
