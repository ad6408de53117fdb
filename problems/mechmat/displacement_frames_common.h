// What the frames solved by the displacement method share ("Механика
// материалов" tab, problems 1 and 12): answer-table headers, column supports.
#pragma once

/// First answer file: "\No & \mc{$ r_{11}$}& ... &\mc{$ Z_2 $}\\\hline" and a
/// line end: the coefficients of the two equations and the two rotations.
void WriteRotationCoefficientsHeader();

/// Second answer file: "&\mc{$ M_A$}&\mc{$ X_A$}&\mc{$Y_A$}" and the same for
/// B and C, one line each, then "\\\hline" and a line end.
void WriteSupportReactionsHeader();

/// The support at the end of a column: a clamp ("zadelka" below the column,
/// "upzadelka" above it) or a pin ("hing" below, "uphing" above) at point node.
void PutColumnSupport(int node, bool clamp, bool down);
