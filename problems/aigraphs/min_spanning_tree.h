// Minimum spanning tree of a weighted wheel ("Графы" tab, problem 1).
#pragma once

/// The vertex and edge counts by Level (10 and 19 at level 3, else 7 and
/// 12), the answer table and the statement.
void Graphs01Head();
/// The weighted wheel of the variant, the tree's edge weights in the order
/// the tree grows from vertex 1, their sum and, except at level 3, the
/// number of spanning trees.
void Graphs01Variant();
