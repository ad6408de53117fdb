// Statements of catalogue mechanisms 1 to 63 ("Динамика" tab, problem 30).
#pragma once

/// When VariantParam1 is 1..63, writes that mechanism's statement (options
/// from VariantParam2, 3, 4) and sets CoordinateName where it names the
/// coordinate. Any other mechanism: nothing.
void WriteMechanismTexts001to063();
