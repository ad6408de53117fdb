// The plane-mechanism solver of the "Кинематика" tab: velocities and
// accelerations of the hinges of a plane linkage in one position, and the
// angular velocities and accelerations of its links, one structural group a
// call, in closed form.
//
// Points are numbered 1..11 (the link matrices' range); their coordinates are
// PointX/PointY in the problem's length unit (ScalePoints first). Results go
// to PointVx, PointVy, PointSpeed, PointAx, PointAy, PointAccel and to
// LinkOmega[i][j] = LinkOmega[j][i], LinkEpsilon[i][j] = LinkEpsilon[j][i]
// of each link solved, counter-clockwise positive.
//
// Calling order for one position: ScalePoints(n); ClearKinematicsTables(n),
// ClearKinematicsMatrix(n) and ClearLinkEpsilon(n); set the driving link
// (a crank O-A: LinkOmega[A][O], LinkEpsilon[A][O], then
// SolveLinkKinematics3(A, O, A); a driving slider: its point arrays
// directly); then one call per group, each from points already solved.
//
// A pair in a dead position (its determinant vanishes relative to the link
// lengths) is a RunError: the variant is dropped, nothing is divided by zero.
#pragma once

/// For i = 1..n the line "\newcommand{\s<L>}{$<L>$}", L the capital letter
/// 64 + i: DefinePointLetterCommands(1) writes "\newcommand{\sA}{$A$}".
/// n = 0 writes nothing; n above 26 would name no letter and is a RunError.
void DefinePointLetterCommands(int n);

/// PointVx, PointVy, PointSpeed, PointAx, PointAy, PointAccel of points 1..n
/// := 0 (point 0 untouched); n = 0 does nothing.
void ClearKinematicsTables(int n);
/// LinkOmega[i][j] := 0 for i, j = 1..n. LinkEpsilon is left as it was.
void ClearKinematicsMatrix(int n);
/// LinkEpsilon[i][j] := 0 for i, j = 1..n: every caller clears it too, so no
/// answer depends on what an earlier variant solved.
void ClearLinkEpsilon(int n);

/// b is joined by rigid links to a (motion known) and to the fixed hinge c:
/// solves b, the link a-b (ω, ε) and the link c-b (ω2, ε2).
void SolveLinkKinematics(int a, int b, int c);
/// b slides on a fixed straight guide at (k - 1)·90° through b (codes 1, 3
/// horizontal; 2, 4 vertical) and is joined by a rigid link to a: solves b
/// and the link a-b.
void SolveLinkKinematics2(int a, int b, int k);
/// c is a further point of the rigid link a-b, whose ω and ε are in
/// LinkOmega[a][b] and LinkEpsilon[a][b], b's motion known: solves c and
/// copies ω, ε to the pairs (a, c), (b, c). With c = a it moves a about b
/// (the driving crank).
void SolveLinkKinematics3(int a, int b, int c);
