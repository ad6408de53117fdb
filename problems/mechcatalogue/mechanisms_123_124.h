// Figures of catalogue mechanisms 123 and 124 ("Динамика" tab, problem 30).
#pragma once

/// When VariantParam1 is 123 and P5 is 1..10, opens the picture and draws
/// the block of two rims between two plates (one figure for every P5); any
/// other mechanism or P5: nothing. The picture stays open.
void DrawMechanism123();

/// When VariantParam1 is 124, opens the picture and draws the sub-figure
/// VariantParam5 (1..10; any other value draws nothing). Sub-figures 3 and 5
/// write "\unitlength=0.64pt" / "\unitlength=1.2pt" before the picture, so
/// that its frame counts in that unit, and "\unitlength=1pt" as their last
/// output. The picture stays open.
void DrawMechanism124();
