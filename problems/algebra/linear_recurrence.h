// Linear recurrence relations ("Дискр. матем." tab, problem 11).
#pragma once

/// Head: the statement and the answer table.
void Discrete11Head();
/// One variant: a recurrence of the kind chosen by VariantParam5 (1..6) with
/// its initial values, and the closed form of x_n.
void Discrete11Variant();
