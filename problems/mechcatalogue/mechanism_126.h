// Figure of catalogue mechanism 126 ("Динамика" tab, problem 30).
#pragma once

/// When VariantParam1 is 126, opens the picture and draws sub-variant
/// VariantParam5 (1..10; any other value draws nothing), its options from
/// VariantParam2, 3, 4, 6 and 7. Sub-variant 5 draws the axis of the
/// plate's x for VariantParam7 = 1, 3, 5 and the angle mark otherwise. The
/// picture stays open.
void DrawMechanism126();
