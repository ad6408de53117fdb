// Figures of catalogue mechanisms 1 to 19 ("Динамика" tab, problem 30).
#pragma once

/// When VariantParam1 is 1..19, opens the picture and draws that mechanism
/// on the normalised nodes, its options from VariantParam2, 3, 4 and 6; the
/// picture stays open. Any other mechanism: nothing.
void DrawMechanisms001to019();
