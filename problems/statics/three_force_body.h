// Three-force body ("Статика" tab, problem 3): fifteen bodies, each held by
// a hinge A and a support of known direction at B under one load.
#pragma once

/// Head: the answer table and the statement.
void Statics03Head();
/// One variant: the body of shape VariantParam1 with its supports and load,
/// the data text and the answer row (R_A, R_B).
void Statics03Variant();
