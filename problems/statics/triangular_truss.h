// Truss with a triangular lattice ("Статика" tab, problem 6).
#pragma once

/// Head: the inclined-hinge savebox, the answer table, the statement.
void Statics06Head();
/// One variant: the truss with its loads and supports, the data, and the
/// reactions and all eleven member forces.
void Statics06Variant();
