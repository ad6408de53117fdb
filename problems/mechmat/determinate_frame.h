// Statically determinate frame ("Механика материалов" tab, problem 21).
#pragma once

#include <array>

/// The frame of one variant in metres: nodes 1..8 (index 0 unused), loads,
/// sizes and the asked displacement (1 horizontal, 2 vertical at C).
struct DeterminateFrame {
  std::array<double, 9> x{}, y{};
  int q1 = 0, q2 = 0, p = 0;
  int a = 0, h = 0;
  int asked = 1;
};

/// The frame of VariantParam1..VariantParam7.
DeterminateFrame DeterminateFrameFromParams();

/// Reactions X_A, X_B, Y_A, Y_B of one state and the applied loads' resultant
/// (forces and moment about the origin).
struct FrameState {
  std::array<double, 4> reactions{};
  double load_x = 0, load_y = 0, load_moment = 0;
  /// The solved unknowns 1..52: X, Y, M at both ends of members 1..8
  /// (columns 6m - 5 .. 6m), then the reactions.
  std::array<double, 53> unknowns{};
  /// The resultant of the distributed load on members 1..8, uniform along each.
  std::array<double, 9> member_load_x{}, member_load_y{};
};

/// Both states of the frame and the Mohr sum EJ·Δ; solved is false when the
/// system is singular.
struct DeterminateFrameSolution {
  bool solved = false;
  FrameState load, unit;
  double mohr = 0;
};

/// Solves the frame without writing anything.
DeterminateFrameSolution SolveDeterminateFrame(const DeterminateFrame& frame);

/// Head: the second answer table's header and the statement.
void MechMat21Head();
/// One variant of the current parameters.
void MechMat21Variant();
/// One variant of the given frame: figure, loads, both solutions, the Mohr
/// line and the moment diagrams. A singular system writes the marker
/// "*************" and placeholder cells and draws no diagram.
void WriteDeterminateFrameVariant(const DeterminateFrame& frame);
