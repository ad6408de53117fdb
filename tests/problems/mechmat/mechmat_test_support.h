// Shared helpers of the "Механика материалов" problem tests.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "figures/free_place.h"
#include "problems/mechmat/variant_params.h"
#include "tests/test_support.h"

/// The seven parameters of a variant.
struct MechParams {
  int p1 = 1, p2 = 1, p3 = 1, p4 = 1, p5 = 1, p6 = 1, p7 = 1;
};

/// The same seven values as the generators' parameter array.
ParamArray ToParamArray(const MechParams& p);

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

/// The same through the "Логика и вероятность" tab's dispatcher (ActiveTab 9).
MechWritten LogicHead(int index);
MechWritten LogicVariant(int index, const MechParams& p, int number = 1);

/// Calls check for every tuple with 1 <= p[k] <= bounds[k - 1]. check returns
/// "" for a sound tuple, else what is wrong: the first five are reported with
/// their tuple, and any at all fails the test. Returns how many tuples ran.
int ForEveryParamTuple(const std::array<int, 7>& bounds,
                       const std::function<std::string(const ParamArray&)>& check);

/// A text of a picture: its "\put" as written and its glyphs as latex sets
/// them at \unitlength ptPerUnit pt, in picture units.
struct PictureText {
  std::string put;
  std::vector<PlaceBox> glyphs;
  /// The same glyphs as set, in pt, with their baselines and sizes.
  std::vector<SetGlyph> set;
};
/// The texts of a picture: its "\put"s of a text, braced or one letter.
std::vector<PictureText> PictureTexts(std::string_view picture, double ptPerUnit);

/// The first two texts of a picture (its "\put"s of a text, braced or one
/// letter) whose glyphs, as latex sets them at \unitlength ptPerUnit pt,
/// overlap: "A and B"; "" when none do.
std::string OverlappingTexts(std::string_view picture, double ptPerUnit);

/// The first two texts of a picture that read as one word or formula
/// (TextsRunTogether: closer than a word space on one line, or one at the
/// other's upper or lower right): "A and B"; "" when none do.
std::string TextsReadingAsOne(std::string_view picture, double ptPerUnit);

/// How many arrows of the first distributed load ("\\Blue{\\put(" ...) the
/// text draws across a horizontal bar; -1 when it draws none.
int CountLoadArrows(const std::string& text);

/// The texts of one head and one variant in all three channels.
struct MechGolden {
  const char* head_main;
  const char* head_ans;
  const char* head_ans2;
  const char* main;
  const char* ans;
  const char* ans2;
};

/// Runs the head of problem index at level and its variant p printed as
/// number 7, and compares the six texts with g.
void ExpectMechGolden(int index, int level, const MechParams& p, const MechGolden& g);
/// The same for problem index of the "Логика и вероятность" tab.
void ExpectLogicGolden(int index, const MechParams& p, const MechGolden& g);
