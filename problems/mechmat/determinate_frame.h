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

/// The sine of the angle at the crown hinge 2 between its lines to the
/// supports A and B: the two halves carry the loads through that angle, their
/// forces growing as 1 / sine as the lines fall into one (sine 0).
double CrownHingeSine(const DeterminateFrame& frame);
/// Below this crown sine (the lines within 5.7 degrees of one line) a new
/// draw is rejected: only frames with B on its post and A at the far end come
/// below it (3.0 to 5.0 degrees, hinge 2 within 0.71 m of the line A-B); the
/// nearest of the others keeps 6.0 degrees.
inline constexpr double kLeastCrownHingeSine = 0.1;

/// Solves the frame without writing anything.
DeterminateFrameSolution SolveDeterminateFrame(const DeterminateFrame& frame);

/// Head: the second answer table's header and the statement.
void MechMat21Head();
/// One variant of the current parameters; a frame whose crown hinge sine is
/// below kLeastCrownHingeSine marks its draw rejected (DrawRejected).
void MechMat21Variant();
/// One variant of the given frame: figure, loads, both solutions, the Mohr
/// line and the moment diagrams. A singular system writes the marker
/// "*************" and placeholder cells and draws no diagram.
void WriteDeterminateFrameVariant(const DeterminateFrame& frame);
