// Number of unknowns of a multi-storey frame ("Механика материалов" tab, problem 14).
#pragma once

#include <array>
#include <utility>
#include <vector>

#include "problems/mechmat/variant_params.h"

/// The frame of one variant on its grid: nx nodes per row, ny rows (row 1 on
/// the ground, clamped), node (r, c) numbered (r - 1)·nx + c; the wall points
/// of the side links are nodes n + 1 and n + 2.
struct FrameGrid {
  int nx = 0, ny = 0, n = 0;
  /// Hinged grid nodes (1..n), ascending, each once.
  std::vector<int> hinges;
  /// The lower node of the removed column, 0 when none is removed.
  int removed = 0;
  /// Node of the left and of the right side link, 0 when it is not there.
  int left_link = 0, right_link = 0;
  /// How many storeys the links brace (two links on one storey brace one).
  int braced = 0;
  /// The members in the order they are drawn (the links last, from the wall).
  std::vector<std::pair<int, int>> members;
};

/// The frame of the parameters p1..p7.
FrameGrid FrameGridFromParams(const ParamArray& p);

/// Unknowns of the displacement method (linear displacements, joint
/// rotations, their sum) and of the force method.
struct FrameUnknowns {
  int linear = 0, rotations = 0, total = 0, force = 0;
};

/// The four counts of the frame.
FrameUnknowns CountFrameUnknowns(const FrameGrid& grid);

/// Head: the answer table with its two-level header, and the statement.
void MechMat14Head();
/// One variant of the current parameters: the frame figure and the counts.
void MechMat14Variant();
