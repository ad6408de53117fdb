// A load on a smooth plane held by three springs in one of six series and
// parallel arrangements ("Колебания" tab, problem 5).
#pragma once

/// The statement, the answer table and its header row.
void Oscillations05Head();
/// The figure, the stiffnesses and the mass, and the answer row c0, k.
void Oscillations05Variant();
