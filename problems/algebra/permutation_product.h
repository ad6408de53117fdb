// Products of two permutations ("Дискр. матем." tab, problem 10).
#pragma once

/// Head: the answer table and the statement.
void Discrete10Head();
/// One variant: α and β of 1..5 and the product asked by VariantParam6,
/// composed right to left.
void Discrete10Variant();
