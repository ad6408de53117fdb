// Degrees of freedom of plane linkages of bars, hinges and sliders
// ("Динамика" tab, problem 22).
#pragma once

/// Picture size, box width, the statement and the answer table.
void Dynamics22Head();
/// Level linkages, each drawn with its number above level 1, and their
/// degrees of freedom in one answer row.
void Dynamics22Variant();
