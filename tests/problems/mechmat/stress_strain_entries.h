// Runs single heads and variants of the "Механика материалов" tab through its
// dispatcher and returns what each call wrote.
#pragma once

#include <string>

#include "problems/mechmat/variant_params.h"
#include "tests/test_support.h"

/// The text one call added to the main document and the first answer file.
struct EntryText {
  std::string main;
  std::string ans;
};

class StressStrainEntryTest : public StateTest {
 protected:
  /// The head of problem index at level.
  static EntryText Head(int index, int level);
  /// One variant of problem index with parameters p, printed as variant 1.
  static EntryText Variant(int index, const ParamArray& p);
};
