// Composite frame of two bodies ("Статика" tab, problem 7).
#pragma once

/// Head: picture sizes, the angle saveboxes, both answer tables and the
/// statement.
void Statics07Head();
/// One variant: the frame of the kit cut at the hinge C, its supports by
/// scheme, the data, the equations in the second answer file and the
/// answer row.
void Statics07Variant();
