// Rolling friction: angle bar with a rod and a cylinder ("Статика" tab,
// problem 18 at level 1).
#pragma once

/// Head: box width, the answer table, the statement, the reference and the
/// angle marks "UGOLsmall" and "UGOLbig".
void Statics18Head();
/// One variant: one of five layouts (VariantParam1), its figure, the data
/// line and the row M_min, M_max (N·m).
void Statics18Variant();
