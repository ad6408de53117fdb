// Impulse on a mechanical system at rest: eleven systems of planks, disks,
// rollers, rods and sliders ("Динамика" tab, problem 20, level 3).
#pragma once

/// The statement and the answer table (one column, the speed of A).
void Dynamics20HeadLv3();
/// One system chosen by the first parameter: figure, masses, the impulse and
/// the speed of A.
void Dynamics20VariantLv3();
