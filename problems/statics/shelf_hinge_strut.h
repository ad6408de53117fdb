// Shelf on a spherical hinge, two bars and a strut ("Статика" tab, problem 14).
#pragma once

/// Head for every level: picture points, the bar saveboxes, table, statement.
void Statics14Head();
/// Level 1: six configurations with integer data and closed-form answers.
void Statics14Variant();
/// Levels above 1: the 6x6 solve with real answers.
void Statics14AltVariant();
