// Reduced masses of five-body systems ("Динамика" tab, problem 33): a rack
// between two blocks at every level but 4, a hinged linkage at level 4.
#pragma once

#include <array>

/// Head of the rack system: statement, answer table, the "hopora" savebox.
void Dynamics33Head();
/// One variant of the rack system: figure, data box, answer row.
void Dynamics33Variant();
/// Head of the linkage system (level 4).
void Dynamics33HeadLv4();
/// One variant of the linkage system.
void Dynamics33VariantLv4();

/// The levers of one rack engagement, in centimetres: the height of the
/// incoming rack above the block's floor (a), of the outgoing rack (b) and
/// the block's rolling radius (c).
struct RackLevers {
  int a = 0, b = 0, c = 0;
};
/// The levers of engagement type t (1..10) and side sign s (+1, -1) for a
/// block of outer radius R and inner radius r.
RackLevers RackEngagementLevers(int t, int s, int R, int r);
/// The answer row: the variant number, μ1..μ5 and their sum, each in width 4.
void WriteReducedMassRow(const std::array<int, 5>& mu);
