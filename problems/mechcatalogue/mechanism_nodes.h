// Node geometry of the mechanism catalogue ("Динамика" tab, problem 30):
// where the pivots, joints and wheel centres of each mechanism lie.
#pragma once

/// Places nodes 1..5 (PointX/PointY) of mechanism VariantParam1 (a few rows
/// read VariantParam2 or VariantParam4) from its row of the node table, then
/// moves them so that the smallest x and y are 0. Mechanisms 3, 4, 5, 6, 7,
/// 10, 11 and 29 are also scaled to fill the PictureWidth × PictureHeight
/// target (80 × 60 in a variant); the others keep their size. A mechanism
/// without a row leaves all five nodes at (0, 0). Sets WheelRadius := 20 for
/// mechanism 9. Mechanism 1 gives node 1 = (29.445, 17), node 2 = (0, 0),
/// node 3 = (49.445, 37), node 4 = (84.445, 23), node 5 = (29.445, 17).
void ComputeMechanismNodes();

/// Whether ComputeMechanismNodes fits mechanism p1 to the picture target
/// (the eight mechanisms drawn from a shape rather than to scale).
bool MechanismNodesFitted(int p1);
