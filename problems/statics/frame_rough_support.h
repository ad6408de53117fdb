// Frame on a rough one-sided support ("Статика" tab, problem 10).
#pragma once

/// Head: box width, the answer table and the common statement.
void Statics10Head();
/// One variant: one of six frames (VariantParam1) in the mirror image of
/// VariantParam2, its figure, the data lines and the lower bound of F
/// (configuration 1) or the range of F.
void Statics10Variant();
