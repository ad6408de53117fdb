// Frame equilibrium with ten support cases ("Статика" tab, problem 29).
#pragma once

/// Head: the angle mark "ugalf", box width, the answer table, the statement
/// and the reference (not on tickets), the header row.
void Statics29Head();
/// One variant: the frame of the support case VariantParam1, its figure,
/// the data line and the row of the case's three reactions.
void Statics29Variant();
