// Volume and centre of gravity of a solid body ("Статика" tab, problem 20).
#pragma once

/// Every level: the answer table and the statement; above level 1 it also defines the
/// half-cylinder sketch "hcircl".
void Statics20Head();
/// Level 1: one of ten prepared solids with a row of its dimensions.
void Statics20Variant();
/// Other levels: a body along y of up to four parts whose shapes and sizes follow from
/// the first four parameters.
void Statics20AltVariant();
/// The savebox "hcircl": an oblique half cylinder with its radius marked, scaled by s.
void Statics20DefineHalfCircleBox(double s);
