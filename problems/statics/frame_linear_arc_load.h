// Composite frame with a linear and an arc load ("Статика" tab, problem 9).
#pragma once

/// Head: the 30-degree marks "ugn" and "ugv", the statement and both answer
/// tables.
void Statics09Head();
/// One variant: the frame ABC + CDE hinged at C, the triangular load on AB
/// and the radial load on the arc, the supports; the short solution into the
/// second answer file, the data table and the reactions.
void Statics09Variant();
