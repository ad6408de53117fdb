// Tree radius, decimal code and centroid ("Графы" tab, problems 5 and 13).
#pragma once

/// The numbered vertex grid of TreeLevels x TreeLevels2 (set by the
/// dispatcher) into the savebox "versiny", the statement and the answer table.
void Graphs05Head();
/// A random tree on the grid, drawn edge by edge; radius, diameter, centre,
/// decimal code with root 7, the least vertex weight and the centroid.
void Graphs05Variant();
