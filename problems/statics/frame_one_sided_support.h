// Frame with a one-sided support ("Статика" tab, problem 37).
#pragma once

/// Head: box width, the answer table and the common statement.
void Statics37Head();
/// One variant: one of seven frames (VariantParam1) in the mirror image of
/// VariantParam2, its figure, the data line and the row "& $F>   F*$~кН ".
void Statics37Variant();
