// What the frames solved by the displacement method share ("Механика
// материалов" tab, problems 1, 12 and 13): answer-table headers, column
// supports, the list of load magnitudes.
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

/// The magnitudes of the loads a frame carries, one line each, by
/// TexTextNumLn: "$q=" q "$~кН/м", "$P=" P "$~кН", "$m=" m "$~кН$\\cdot$м"; the last
/// one present ends in ".\ ", the others in ", " (q and P alone:
/// "$q=4$~кН/м, " and "$P=9$~кН.\ ").
void WriteLoadMagnitudes(bool has_q, double q, bool has_p, double p, bool has_m, double m);
