// Figures of catalogue mechanisms 100 to 122 and the closing of every
// catalogue figure ("Динамика" tab, problem 30).
#pragma once

/// When VariantParam1 is a mechanism of 100..122,
/// sets the nodes it lists, opens the picture and draws it, its options from
/// VariantParam2, 3, 4, 6 and 7. Then, for every mechanism, EndPicture: the
/// one "\end{picture}" of each variant's figure, whichever builder drew it.
void DrawMechanisms100to122();
