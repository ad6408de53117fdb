// Figure of catalogue mechanism 125 ("Динамика" tab, problem 30).
#pragma once

/// When VariantParam1 is 125, opens the picture and draws sub-variant
/// VariantParam5 (1..10; any other value draws nothing), its options from
/// VariantParam2, 3, 4, 6 and 7. The picture stays open.
void DrawMechanism125();

/// The ring of sub-variant 10, which mechanism 126's first sub-variant
/// shares: nodes 4 (-35.5, -32) and 5 (35.5, -32) set, fixed hinges at O
/// (node 1), 4 and 5, a cylinder of diameter 20 on each of 4 and 5, and the
/// ring "kolco" on them, centred on O.
void DrawRingOnTwoCylinders();
