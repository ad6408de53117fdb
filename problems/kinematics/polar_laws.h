// The 22 polar motion laws of the polar-coordinates problem ("Кинематика" tab, problem 4).
#pragma once

/// The break between the law of rho and the law of phi: " $\\[4pt] $".
inline constexpr const char* PolarLineSeparator = R"( $\\[4pt] $)";

/// A law at the instant t1: the angle and its time derivatives, and the
/// radius with its first two derivatives with respect to the angle.
struct PolarLawValues {
  double phi = 0, dphi = 0, ddphi = 0;
  double rho = 0, drho = 0, ddrho = 0;
};

/// Law VariantParam1 (1..22) with P2 (1..4), P3 (1..10), P4 (1..10) at
/// t1 = MotionTime: writes rho(t), the separator and phi(t) into the main
/// document (after the caller's "$r="), sets CurveName and fills values with
/// the exact derivatives. Law 1 with (1, 1, 1): "3e^{t/3},\ \  $\\[4pt]
/// $\varphi= e^{t/3}", an Archimedean spiral. Any other law number writes
/// nothing and leaves values and CurveName as they were.
void MakePolarLaw(PolarLawValues& values);
