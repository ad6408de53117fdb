// Statements of catalogue mechanisms 124, 125 and 126 ("Динамика" tab,
// problem 30): three families of ten mechanisms each, chosen by P5.
#pragma once

/// The sub-variant P5 of mechanism 124 (any P5 outside 1..9 writes 124/10).
void Mechanism124Text();
/// The sub-variant P5 of mechanism 125 (any P5 outside 1..9 writes the ring,
/// 125/10).
void Mechanism125Text();
/// The sub-variant P5 of mechanism 126 (any P5 outside 1..9 writes 126/10).
void Mechanism126Text();
