// Statement texts of the mechanism catalogue ("Динамика" tab, problem 30).
#pragma once

/// Opens the statement's parbox beside the figure with the line
/// "\hfill\parbox[b]{290pt}{", empties CoordinateName and writes the
/// statement of mechanism VariantParam1 (its options from VariantParam2..7),
/// setting CoordinateName where the mechanism names its coordinate. The
/// frame writes the task sentence after it and closes the parbox.
void WriteMechanismText();
