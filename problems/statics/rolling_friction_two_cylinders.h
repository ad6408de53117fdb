// Rolling friction: two cylinders joined by a bar ("Статика" tab, problem 18
// at levels 2 to 10).
#pragma once

/// Head: box and picture sizes, the answer table of two groups (N1, N2, M),
/// the statement and the reference.
void Statics18AltHead();
/// One variant: one of ten configurations (VariantParam1), its figure, the
/// row for δ and for −δ, and the data lines.
void Statics18AltVariant();
