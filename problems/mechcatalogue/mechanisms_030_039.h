// Figures of catalogue mechanisms 30 to 39 ("Динамика" tab, problem 30).
#pragma once

/// When VariantParam1 is 30..39, opens the picture and draws that mechanism
/// on the normalised nodes, its options from VariantParam2, 3 and 4; the
/// picture stays open. Any other mechanism: nothing.
void DrawMechanisms030to039();
