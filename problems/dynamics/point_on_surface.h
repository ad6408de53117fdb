// Motion of a point on a smooth surface: the reaction of the surface
// ("Динамика" tab, problem 23).
#pragma once

/// The statement and the answer table (N and the length of grad f).
void Dynamics23Head();
/// The force, the mass, the known coordinates and the surface; the row
/// "number&N&G" with no line end.
void Dynamics23Variant();
