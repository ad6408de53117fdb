// Figures of catalogue mechanisms 40 to 58 ("Динамика" tab, problem 30).
#pragma once

/// When VariantParam1 is 40..58, opens the picture and draws that mechanism
/// on the normalised nodes, its options from VariantParam2..5; the picture
/// stays open. Any other mechanism: nothing.
void DrawMechanisms040to058();
