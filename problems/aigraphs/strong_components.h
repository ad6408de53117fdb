// Strongly connected components ("Графы" tab, problem 12).
#pragma once

/// n vertices on a circle of radius 35, the savebox "vrsins" of the numbered
/// rings, the statement and an eight-column answer table with no header row.
void Graphs12Head(int n);
/// A directed 4-cycle A with one or two chords and a directed 3-cycle B on
/// the n = 7 vertices, joined only by arcs from B into A; the answer lists
/// the two components, each in its cycle order: " 3 & 7,1,2,3 & 4,5,6".
void Graphs12Variant(int n);
