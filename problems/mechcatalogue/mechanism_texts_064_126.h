// Statements of catalogue mechanisms 64 to 126 ("Динамика" tab, problem 30).
#pragma once

/// Writes the statement of mechanism VariantParam1 when it is 64..126 (the
/// sub-variants of 124..126 by VariantParam5) and sets CoordinateName;
/// writes nothing for the other mechanisms.
void WriteMechanismTexts064to126();
