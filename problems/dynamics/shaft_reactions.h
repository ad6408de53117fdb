// Dynamic reactions of the bearings of a shaft that carries a tilted
// cylinder and a rod with a point mass ("Динамика" tab, problem 27).
#pragma once

/// Draws the cylinder turned by the drawing angle (radians) with radius r
/// and half-height h, its axes and the two angle marks α.
void DrawTiltedCylinder(double angle, double r, double h);
/// MoveTo / LineTo of (x, y) turned by the angle of the running DrawTiltedCylinder.
void MoveToRotated(double x, double y);
void LineToRotated(double x, double y);

/// Computes the current variant's answers and writes the rows of both
/// answer tables (no line ends).
void SolveShaftReactions();

/// Head: the six saveboxes, both answer tables and the statement.
void Dynamics27Head();
/// One variant: the shaft figure, the answer rows, the data beside the figure.
void Dynamics27Variant();
