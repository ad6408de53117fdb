// Dynamic reactions of the bearings of a shaft that carries a tilted
// cylinder and a rod with a point mass ("Динамика" tab, problem 27).
#pragma once

/// Draws the cylinder's body turned by the drawing angle (radians) about
/// its centre on the shaft: its near face, an ellipse of half-width r and
/// half-height h, the far rim and the generators between them.
void DrawTiltedCylinder(double angle, double r, double h);
/// MoveTo / LineTo of (x, y) turned by the angle of the running DrawTiltedCylinder.
void MoveToRotated(double x, double y);
void LineToRotated(double x, double y);

/// Computes the current variant's answers and writes the rows of both
/// answer tables (no line ends).
void SolveShaftReactions();

/// Head: the bearing's savebox, both answer tables and the statement.
void Dynamics27Head();
/// One variant: the shaft figure, the answer rows, the data beside the figure.
void Dynamics27Variant();
