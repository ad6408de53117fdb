// Word problems on the differential equation of motion of a point
// ("Динамика" tab, problem 2, level 1; its head also serves level 2).
#pragma once

/// Levels 1 and 2: sets the variant box width; writes nothing.
void Dynamics02HeadLv12();
/// Level 1: one of thirty word problems with its numbers, the answer as a
/// sentence fragment in the first answer file.
void Dynamics02VariantLv1();
