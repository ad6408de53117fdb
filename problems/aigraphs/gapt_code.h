// Gapt code of a rooted tree and its decoding ("Графы" tab, problems 15 and 16).
#pragma once

/// Kind 1 (problem 15): "find the Gapt code" of a drawn tree of height 3.
/// Kind 2 (problem 16): rebuild the tree from its printed code. The answer
/// table has four columns and no header row.
void Graphs15Head(int kind);
/// Kind 1 draws the tree and answers with its code; kind 2 prints the code
/// (the children counts of level 2, then of level 1, then the root's 3).
void Graphs15Variant(int kind);
