// Simple composite construction of two bodies ("Статика" tab, problem 24).
#pragma once

/// Head: label colour, box width, the answer table, the statement and the
/// reference (not on tickets), the header row.
void Statics24Head();
/// One variant: configuration Level (levels 1..7) or VariantParam3 (8..10),
/// its figure, the data line and the row of its reactions.
void Statics24Variant();
