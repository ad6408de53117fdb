// Ellipse from given conditions ("Алгебра, геометрия" tab, problem 18).
#pragma once

#include "problems/algebra/conic_axes.h"

/// The answer table of a and b.
void AlgGeom18Head();
/// The conditions of kind VariantParam1 in a fixed-height box, a and b in the answers.
void AlgGeom18Variant();

/// Main: " Найти полуоси эллипса" and the conditions of kind 1..14 (any other
/// number is kind 14) from the numbers P3..P6; returns the semi-axes of the
/// ellipse, centred at the origin, that the written conditions describe.
SemiAxes EllipseStatement(int kind, int p3, int p4, int p5, int p6);
