// Hyperbola from given conditions ("Алгебра, геометрия" tab, problem 19).
#pragma once

#include "problems/algebra/conic_axes.h"

/// The common statement line and the answer table of a and b.
void AlgGeom19Head();
/// The conditions of kind VariantParam1 in a fixed-height box, a and b in the answers.
void AlgGeom19Variant();

/// Main: the conditions of kind 1..24 from the numbers P2..P7 (kinds 1..23
/// after " Найти полуоси гиперболы", kind 24 a statement of its own); returns
/// the semi-axes of the hyperbola, centred at the origin with its foci on the
/// x axis, that the written conditions describe. Another kind is a RunError.
SemiAxes HyperbolaStatement(int kind, int p2, int p3, int p4, int p5, int p6, int p7);
