// Node-equilibrium systems of plane trusses, solved with the shared solver:
// two equations per node (node k owns rows 2k - 1 for x and 2k for y), one
// unknown per member and per support reaction. The member forces are left
// in SolverRhs[m][1].
#pragma once

#include <cstdint>

#include "figures/solver.h"

/// The truss with posts of b panels: lower nodes 1..b+1, upper node s+b+1
/// above lower node s (TrussPanelWidth, TrussNodeHeight, TrussDiagBits).
/// Unknowns, N = 4(b + 1): lower chord 1..b, posts b+1..2b+1, upper chord
/// 2b+2..3b+1, diagonals 3b+2..4b+1, then the horizontal and the vertical
/// reaction at TrussSupportB and the vertical reaction at TrussSupportA;
/// tension positive. Loads: NodeLoad of LoadedNodes[1..k]. Sets
/// MatrixOrder := N and TrussBarLength (reactions 1). A mechanism is a
/// RunError.
void BuildTrussEquations(int b, std::uint8_t k);
/// BuildTrussEquations that reports a mechanism as kSingular (SolverRhs then
/// holds no solution) instead of a RunError.
SolveStatus TryBuildTrussEquations(int b, std::uint8_t k);

/// The 7-node triangular truss: lower nodes 1..4, upper node i + 4 above
/// the middle of panel i at height TrussNodeY[i]. Unknowns (14): lower chord
/// 1..3 (taken of unit length), members 4..9 from upper node i to lower
/// nodes i and i + 1, upper chord 10..11, the reactions at TrussSupportB
/// (12 horizontal, 13 vertical) and at TrussSupportA along (TrussSupportDirY,
/// TrussSupportDirX). Loads: NodeLoad of LoadedNodes[1..3]. Sets MatrixOrder.
void BuildTrussEquations14();

/// The 4-node truss on points 1..4 with bars 1-2, 2-3, 3-4, 1-3, 2-4, two
/// support bars at node c and one at node a along (ex, ey), the load
/// (px, py) at node n. Points 5..7 become the far ends of the support bars
/// and TrussBarLength4 the eight lengths; the signs are those of forces on
/// the node (opposite to the other builders), and MatrixOrder is not set.
void BuildTrussEquations4(std::uint8_t a, std::int32_t ex, std::int32_t ey, std::uint8_t c,
                          std::uint8_t n, std::int32_t px, std::int32_t py);
