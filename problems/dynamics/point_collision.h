// Collision of two points: fifteen short impact problems with whole-number
// answers ("Динамика" tab, problem 20, level 1).
#pragma once

/// Answer table with an empty header; nothing in the main document.
void Dynamics20HeadLv1();
/// One collision problem chosen by the first parameter, its statement and
/// its answer after the variant number.
void Dynamics20VariantLv1();
