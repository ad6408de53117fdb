// The twelve mechanisms of the Routh function problem and what they share.
#pragma once

#include <string>

/// The formula's index 2·P3 + P2 + 4·P4 - 6 (1..8) of the current variant.
int RouthCode();
/// The mass ratio k = P5 + P6 - 1 (1..3).
int RouthMassFactor();

/// Answer-file pieces of a formula: the text as it stands, an integer by the
/// number format, the reduced factor a/b (nothing when a = b), a line end.
void RouthText(const std::string& s);
void RouthNum(int n);
void RouthFactor(int a, int b);
void RouthLineEnd();

/// Figure, statement and formula of one mechanism.
void RouthMechanism1();
void RouthMechanism2();
void RouthMechanism3();
void RouthMechanism4();
void RouthMechanism5();
void RouthMechanism6();
void RouthMechanism7();
void RouthMechanism8();
void RouthMechanism9();
void RouthMechanism10();
void RouthMechanism11();
void RouthMechanism12();
