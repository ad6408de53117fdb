// State owned by the numeric kits: the shared graph matrices and the
// solver's second save block.
#pragma once

#include <cstdint>

#include "shell/bounded.h"

/// An integer 3-vector, indexes 1..3.
using IntVector3 = CheckedArray<std::int32_t, 1, 3>;
/// An integer matrix of which rows and columns 1..n are used (n <= 64).
using IntMatrix64 = CheckedArray2<std::int32_t, 1, 64, 1, 64>;
/// A 3 x 3 integer matrix.
using IntMatrix3 = CheckedArray2<std::int32_t, 1, 3, 1, 3>;
/// A real matrix of order up to 4.
using RealMatrix4 = CheckedArray2<double, 1, 4, 1, 4>;

struct NumericKitState {
  // Shared by the graph and tree problems; kept between variants and runs.
  IntMatrix64 GraphMatrix;
  IntMatrix64 WorkMatrixA;
  IntMatrix64 WorkMatrixB;
  IntMatrix64 WorkMatrixC;
  std::uint8_t TreeBaseFlag = 0;

  // A second block where a caller keeps an earlier solution of the solver.
  CheckedArray2<double, 1, 52, 1, 6> SolverRhsSaved2;
};

/// The one instance of the numeric kits' state.
extern NumericKitState gNumeric;

/// Restores the numeric kits' state and the truss description to their
/// start-up values.
void ResetNumericKitState();

/// The current graph's adjacency matrix.
inline auto& GraphMatrix = gNumeric.GraphMatrix;
/// Scratch matrices of the graph problems (powers, distances, edge sets).
inline auto& WorkMatrixA = gNumeric.WorkMatrixA;
inline auto& WorkMatrixB = gNumeric.WorkMatrixB;
inline auto& WorkMatrixC = gNumeric.WorkMatrixC;
/// Set: the random tree is added to a copy of WorkMatrixA.
inline std::uint8_t& TreeBaseFlag = gNumeric.TreeBaseFlag;
/// A second copy of SolverRhs kept by a caller.
inline auto& SolverRhsSaved2 = gNumeric.SolverRhsSaved2;
