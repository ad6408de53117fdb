// Spherical motion, Euler's dynamic equations: the resultant moment at t = 0
// ("Динамика" tab, problem 17), and the Euler-angle kinematics that the
// kinetic-moment and kinetic-energy problems share.
#pragma once

/// The body's angular velocity in its own axes.
struct BodyRates {
  double x = 0, y = 0, z = 0;
};

/// The angular velocity in the body's axes from the Euler angles φ, θ and
/// their rates (ψ itself does not enter): (ψ̇ sinθ sinφ + θ̇ cosφ,
/// ψ̇ sinθ cosφ − θ̇ sinφ, ψ̇ cosθ + φ̇).
BodyRates EulerBodyRates(double phi, double theta, double phiRate, double psiRate,
                         double thetaRate);

/// Head: answer table, statement and the reference line.
void Dynamics17Head();
/// One variant: the angle laws, the principal moments and the answer row.
void Dynamics17Variant();
