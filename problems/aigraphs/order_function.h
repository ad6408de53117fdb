// Order function of an acyclic network ("Графы" tab, problem 18).
#pragma once

/// n vertices on a circle of radius 42, the savebox "vrsins" of the numbered
/// rings, the statement and an eight-column answer table with no header row.
void Graphs18Head(int n);
/// One of six prepared acyclic networks (by P7) on the n = 9 vertices,
/// relabelled by a permutation of the parameters; the answer groups the
/// vertices by level from the sources on, as the pattern prepares them.
void Graphs18Variant(int n);
