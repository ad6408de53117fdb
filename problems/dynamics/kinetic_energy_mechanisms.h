// The kinetic-energy theorem on fourteen prepared mechanisms ("Динамика"
// tab, problem 8 at level 1).
#pragma once

/// Head: the answer table with " \No & $A$ &$ \mu $ & $ v $ \\\hline " and,
/// outside ticket mode, the statement and the textbook reference.
void Dynamics08HeadLv1();
/// One variant: picks the mechanism from VariantParam1 (overwriting
/// VariantParam1..4 with the derived choices) and writes its figure, data
/// lines and answer row (work A, reduced mass μ, speed v in cm/s).
void Dynamics08VariantLv1();
