// Hamiltonian cycles ("Графы" tab, problem 20).
#pragma once

/// The n = 5 vertices a..e on a circle of radius 45, the savebox "vrsinss"
/// of the lettered rings, the statement and an eight-column answer table
/// with no header row.
void Graphs20Head(int n);
/// One of seven prepared mixed graphs (by P7), its vertices relabelled by a
/// permutation of P1..P5: two-way edges as two curved arrows, one-way arcs
/// as straight ones. The answer lists the prepared Hamiltonian cycles, each
/// as five letters from a: "7 & " and a line end, then "abdce, acbed".
void Graphs20Variant();
