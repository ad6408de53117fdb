// Three-state Markov chains: the stationary distribution and the initial
// distribution recovered from the state after one step.
#pragma once

#include "figures/numstate.h"

/// The transition matrix of problem 22 from P1..P6: rows 1 and 2 from
/// (P1, P2) and (P3, P4) in tenths, row 3 from P6 (column 2) and P5
/// (column 3); the remaining entry of each row completes it to 1.
RealMatrix4 MarkovMatrix22(int p1, int p2, int p3, int p4, int p5, int p6);

void AI22Head();
/// One variant: the matrix, and the third row of its 256th power as the answer.
void AI22Variant();
void AI23Head();
/// One variant: p1 and the transition graph; the answer row holds p0.
void AI23Variant();
