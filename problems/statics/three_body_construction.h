// Composite construction of three bodies ("Статика" tab, problem 16).
#pragma once

/// Head: the label colour, both answer tables and the statement.
void Statics16Head();
/// One variant: the three bodies hinged at C, their supports and loads,
/// the figure to an integer scale with its dimension chains, the equations
/// in the second answer file, the reactions and the data.
void Statics16Variant();
