// Point dynamics stated in letters: braking and starting vehicles, boats,
// balloons, throws ("Динамика" tab, problem 2, level 2).
#pragma once

/// Level 2 (the head is Dynamics02HeadLv12): the statement of problem P1 and
/// its answer formula, numbered, in the first answer file.
void Dynamics02VariantLv2();
