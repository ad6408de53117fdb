// Projectiles without air resistance: two shots at the same speed, one
// quantity of one shot from the other's data ("Динамика" tab, problem 2,
// levels 3 to 10).
#pragma once

/// The data and the answer of one variant. Angles in degrees; layout 2 keeps
/// its distance in l1 and its two heights in h and h2.
struct ProjectileShot {
  int layout = 1, question = 1;
  int alpha1 = 0, alpha2 = 0;
  double v0 = 0, h = 0, h2 = 0, l1 = 0, l2 = 0;
  double answer = 0;
  /// The steeper angle through the same point, for the angle questions whose
  /// target both angles reach (layouts 1, 2 and 4); 0 otherwise. The thrown
  /// body of layout 3 reaches its ceiling only on the lower path.
  double steepAnswer = 0;
  /// Layout 1's target was out of the first shot's reach and the platform
  /// was lowered to 40 m (P5 = 4).
  bool lowered = false;
};

/// The variant of layout p1 (1..4) and question p2 (1..4) with the angle,
/// speed and height parameters p3, p4, p5 (1..5).
ProjectileShot SolveProjectile(int p1, int p2, int p3, int p4, int p5);

/// Declares the four layouts' saveboxes and opens the answer table.
void Dynamics02Head();
/// The layout's figure, the statement and one answer cell.
void Dynamics02Variant();
