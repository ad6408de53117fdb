// Two cylinders with fixed axes carrying a movable cylinder on one thread:
// Lagrange equations and accelerations ("Динамика" tab, problem 14 above level
// 1, kind 14) and natural and limit frequencies with springs ("Колебания"
// tab, problems 1 to 3: kinds 17, 18, 19).
#pragma once

/// Settings, saveboxes, answer table and statement of the kind.
void Dynamics14Head(int kind);
/// Rewrites VariantParam1..5 as the kind reads them, then writes the figure,
/// the data and the answer row.
void Dynamics14Variant(int kind);
