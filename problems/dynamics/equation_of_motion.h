// Integrating the equation of motion: five small problems on rectilinear
// motion under a force along the line ("Динамика" tab, problem 3).
#pragma once

/// The answers of the five sub-problems.
struct MotionAnswers {
  double x1 = 0;  ///< constant force: the coordinate at the given time or speed
  double v2 = 0;  ///< force of time: the speed at the given time
  double v3 = 0;  ///< force of coordinate: the speed at the given coordinate
  double t4 = 0;  ///< force of speed: the time to reach the given speed
  double x5 = 0;  ///< force of speed (or harmonic): the coordinate at the given speed (time)
};

/// The answers for the parameters P1..P6.
MotionAnswers SolveEquationOfMotion(int p1, int p2, int p3, int p4, int p5, int p6);

/// Head: answer table and statement.
void Dynamics03Head();
/// One variant: the five sub-problems as a table, the five answers.
void Dynamics03Variant();
