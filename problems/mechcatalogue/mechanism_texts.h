// Statement texts of the mechanism catalogue ("Динамика" tab, problem 30).
#pragma once

/// Opens the statement's parbox beside the figure with the line
/// "\hfill\parbox[b]{290pt}{" and empties CoordinateName. The frame writes
/// the task sentence after it and closes the parbox.
void WriteMechanismText();
