// Shared helpers of the "Механика материалов" problem tests.
#pragma once

#include <string>

#include "tests/test_support.h"

/// The seven parameters of a variant.
struct MechParams {
  int p1 = 1, p2 = 1, p3 = 1, p4 = 1, p5 = 1, p6 = 1, p7 = 1;
};

/// Sets VariantParam1..7, record VariantIndex of VariantParamTable and the
/// printed number (FirstVariantNo + VariantIndex - 1 = number).
void SetMechVariant(const MechParams& p, int number = 1, int index = 1);

/// The text one call added to each channel.
struct MechWritten {
  std::string main, ans, ans2;
};

/// Runs the head (variant) of problem index through the tab's dispatcher.
MechWritten MechHead(int index, int level = 1);
MechWritten MechVariant(int index, const MechParams& p, int number = 1);
