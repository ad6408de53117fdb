// Ant colony tours and annealing on a small complete graph: one generator,
// told apart by a kind (1 ant colony on 5 vertices, 2 annealing on K6).
#pragma once

#include <vector>

/// The vertex chosen by a drawn number r among the candidates (listed in
/// increasing order) with weights w: the weights become percentage sectors,
/// cumulative in the listed order, and the first sector whose upper bound is
/// at least r (lower bound below r) wins. An r beyond every bound takes the
/// last candidate.
int ChooseBySector(const std::vector<int>& candidates, const std::vector<double>& w, double r);

/// One annealing step's decision: a proposal lengthening the tour by delta
/// at temperature t is kept unless the drawn number r exceeds 100 e^(-delta/t);
/// a proposal that does not lengthen it is always kept.
bool AcceptAnnealingStep(int delta, double t, double r);

/// Head of problems 12 (kind 1) and 13 (kind 2).
void AI12Head(int kind);
/// One variant: the complete graph from the digits of P1..P4, its data and
/// the answer row (the ants' tours, or the annealing lengths S0..S4 and final).
void AI12Variant(int kind);
