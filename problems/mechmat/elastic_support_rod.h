// Stability of a rod on an elastic support ("Механика материалов" tab, problem 33).
#pragma once

/// Whether scheme 1..10 states the linear stiffness a = EJ/(c1·l³) (else the
/// rotational one b = EJ/(c2·l)).
bool LinearSpringScheme(int scheme);

/// The stiffness f(u) of scheme 1..10 at which the rod buckles with u = kl.
double ElasticSupportStiffness(int scheme, double u);

/// Tabulated point k = 1..10 of scheme 1..10: u_k = u_lo + k·(u_hi − u_lo)/11
/// inside the scheme's interval, its stiffness and μ = π/u_k.
struct ElasticSupportPoint {
  double u = 0;
  double stiffness = 0;
  double mu = 0;
};
ElasticSupportPoint ElasticSupportPointOf(int scheme, int k);

/// The u = kl of scheme 1..10 at which f(u) equals stiffness, searched within
/// half a tabulation step of near.
double ElasticSupportRootOf(int scheme, double stiffness, double near);

/// The stiffness line of the current variant ("$a=" or "$b=", 5:3, " $ ")
/// and its answer row, μ = π/u for the stiffness as printed.
void ElasticSupportData();

/// Head: the spring, spiral, support and guide saveboxes, answer table and
/// statement.
void MechMat33Head();
/// One variant: the stiffness, the rod with its two ends and the force.
void MechMat33Variant();
