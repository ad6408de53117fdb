// Prüfer code of a tree and its decoding ("Графы" tab, problems 7 and 8).
#pragma once

/// Kind 2 (problem 7): draw a random grid tree, answer with its Prüfer code.
/// Kind 1 (problem 8): print the Prüfer code of a random tree, answer with
/// its radius, diameter, centre and decimal code with root 7.
void Graphs07Head(int kind);
void Graphs07Variant(int kind);

/// The Prüfer code of the tree GraphMatrix[1..n] (the matrix is left as it
/// is): n - 2 times the neighbour of the lowest-numbered leaf, which is then
/// removed. Kind 1 writes it into the main document, kind 2 into the answers
/// (more than 14 entries inside "\parbox[t]{240pt}{...}").
void PrueferCode(int n, int kind);
