// Damped vibration of a load on two springs before and after a change of the
// design ("Колебания" tab, problem 6).
#pragma once

/// The kind of the new motion.
enum class DampedRegime { kOscillatory = 1, kAperiodic = 2, kCritical = 3 };

/// The new motion for damping n and natural frequency kNew: the regime and
/// the frequency of its cos/ch and sin/sh terms (0 when critical). The
/// critical case is decided with a relative tolerance of 1e-9, so a case
/// critical in exact arithmetic never divides by a rounding residue.
struct DampedMotion {
  DampedRegime regime;
  double k2;
};
DampedMotion ClassifyDampedMotion(double n, double kNew);

/// The answer table's note, the table and its header row.
void Oscillations06Head();
/// The figure, the old law and the change, and the answer row with the new law.
void Oscillations06Variant();
