// Cycles from the adjacency matrix ("Графы" tab, problem 17).
#pragma once

/// The numbered 3 x 3 grid into the savebox "versiny", the statement and a
/// ten-column answer table without a header row.
void Graphs17Head();
/// The adjacency matrix of a random spanning tree of the 3 x 3 grid plus P7
/// cell diagonals; answers trace(A^3)/6 (the triangles) and trace(A^3).
void Graphs17Variant();
