// Figures of catalogue mechanisms 59 to 99 ("Динамика" tab, problem 30).
#pragma once

/// When VariantParam1 is 59..99, opens the picture and draws that mechanism,
/// its options from VariantParam2..7; most of these mechanisms place their
/// own nodes, and 93 draws at "\unitlength=0.8pt" and sets 1pt again before
/// it ends. The picture stays open. Any other mechanism: nothing.
void DrawMechanisms059to099();
