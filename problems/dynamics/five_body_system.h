// Five-body systems: the kinetic-energy theorem with one degree of freedom
// and the Lagrange equations with two ("Динамика" tab, problems 8 above
// level 1 and 11).
#pragma once

/// Head of problem index (8 or 11): saveboxes, statement, answer table.
void Dynamics08Head(int index);
/// One variant: the answer row, the figure of the chain and the two data boxes.
void Dynamics08Variant(int index);
