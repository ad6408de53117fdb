// Forced, undamped vibration of a load on a spring: eighteen short text
// problems ("Колебания" tab, problem 7).
#pragma once

/// The answer cells' note, the answer table and its header row.
void Oscillations07Head();
/// The statement of sub-problem VariantParam1 (1..18) and its answer row.
void Oscillations07Variant();
