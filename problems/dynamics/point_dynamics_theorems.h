// Basic theorems of point dynamics: a puck on a straight part and an arc, then
// its flight ("Динамика" tab, problem 1).
#pragma once

/// What the variant asks for.
enum class TrackQuestion { kDistance = 1, kStartSpeed = 2, kResistance = 3 };

/// One variant's data and answers; speeds in m/s, lengths in m, angles in degrees.
struct PuckTrack {
  // Data of the layout (P1) and the data set (P2).
  bool straightFirst = true;  ///< the straight part comes before the arc
  bool wall = true;           ///< the flight ends at a wall, else at a level
  double beta = 0, alpha = 0, gamma = 0, theta = 0;
  double t1 = 0, m = 0, r = 0, a = 0;
  double d = 0;  ///< horizontal distance to the wall (a, or the designed one)
  double H = 0;  ///< height of the level relative to C
  double S = 0;  ///< impulse of the force over t1, N·s
  double Q = 0;  ///< momentum gained on the straight part
  double G = 0;  ///< gravity work per kilogram on the arc
  double W = 0;  ///< work of all forces on the arc
  double Ffr = 0;
  // The question actually asked: a backward question that has no sound
  // answer (negative speed, no resistance, unreachable level) asks for b.
  TrackQuestion asked = TrackQuestion::kDistance;
  bool reachable = true;  ///< false: the flight never gets to the level (or the wall)
  double D = 0;           ///< discriminant of the level equation
  double vA = 0, vB = 0, vC = 0;
  double b = 0;  ///< signed: height of the hit (wall) or distance to the landing (level)
};

/// The variant for the parameters P1..P5. A puck that cannot pass the arc
/// going forward is a RunError (no parameter set within the bounds does that).
PuckTrack SolvePuckTrack(int p1, int p2, int p3, int p4, int p5);

/// Head: the arc, wall, level and angle saveboxes, the answer table, the statement.
void Dynamics01Head();
/// One variant: the answer row, the figure of layout P1 and the data.
void Dynamics01Variant();
