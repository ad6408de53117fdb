// The shared linear solver: Gaussian elimination with partial pivoting on
// SolverMatrix and SolverRhs (shell/state.h), solved in place.
#pragma once

#include <cstdint>

/// How a solve ended.
enum class SolveStatus { kSolved, kSingular };

/// Zeroes SolverRhs[i][1..6] and SolverMatrix[i][1..n] for rows i = 1..n;
/// everything else keeps its value. n = 0 does nothing.
void ClearLinearSystem(std::uint8_t n);

/// Solves SolverMatrix[1..n][1..n] X = SolverRhs[1..n][1..m] in place:
/// column c of SolverRhs then holds the solution of right-hand side c, row j
/// the j-th variable; columns m+1..6 are neither changed nor exchanged. A
/// pivot of a step k < n whose ratio to the first pivot is 1e-9 or less, a
/// zero first column or a zero last pivot is singular: the arrays are left
/// partly reduced and kSingular is returned. n outside 1..52 or m above 6 is
/// a RunError.
SolveStatus TrySolveLinearSystem(std::uint8_t n, std::uint8_t m);

/// TrySolveLinearSystem, with a singular system a RunError.
void SolveLinearSystem(std::uint8_t n, std::uint8_t m);
