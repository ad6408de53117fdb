// Three forces on a box ("Статика" tab, problems 12 and 22): reduction to the
// origin and the moments of the forces about the axes.
#pragma once

/// Head; kind is the problem index: 12 (reduction) or 22 (moments about the axes).
void Statics12Head(int kind);
/// One variant: the box with its three forces, the data and the answer row.
void Statics12Variant(int kind);
