// Hopfield network recall ("Искусственный интеллект" tab, problem 11).
#pragma once

#include <vector>

/// A bipolar vector, components -1 and +1, 0-based.
using BipolarVector = std::vector<int>;

/// The m patterns and the test vector y (last) of a variant: m = 2 with three
/// components at level 1, else m = 3 with four, from the parameters' digits.
std::vector<BipolarVector> HopfieldVectors(int p1, int p2, int p3, int p4, int level);

/// One synchronous update of y by the network trained on the patterns (Hebb
/// rule, zero diagonal); a zero weighted sum gives +1.
BipolarVector HopfieldUpdate(const std::vector<BipolarVector>& patterns, const BipolarVector& y);

/// x - 15 when x > 15, else x.
int Wrap15(int x);

/// Head: answer table and statement.
void AI11Head();
/// One variant: the patterns and y; then HopfieldRecall.
void AI11Variant();
/// Trains, updates y once and writes the answer row: ybar and the numbers of
/// the patterns it equals, or "-".
void HopfieldRecall(const std::vector<BipolarVector>& patterns, const BipolarVector& y);
