// Random-set files: the seven parameters of 34 variants, drawn once and kept.
#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "shell/catalogue.h"
#include "shell/state.h"

class RunStage;

/// Variants whose parameters one set file holds.
constexpr int kSetVariants = 34;

/// A number uniform in 0..bound-1 (0 when bound is 0 or 1).
using RandomBelow = std::function<int(int bound)>;
/// A generator seeded from the clock (the program's default).
RandomBelow ClockSeededRandom();
/// A generator with a fixed seed, for tests.
RandomBelow SeededRandom(unsigned seed);

/// The parameters of 34 variants: [variant 0..33][parameter 0..6].
using SetTable = std::array<std::array<int, 7>, kSetVariants>;

/// Changes a newly drawn set before it is written, drawing further values
/// within bounds from random.
using SetRefiner = std::function<void(SetTable& set, const std::array<int, 7>& bounds,
                                      const RandomBelow& random)>;

/// Where the set files live (under startDir) and how a new set is drawn.
struct SetFileContext {
  std::filesystem::path startDir;
  RandomBelow random;
  /// The bound table to use in place of the catalogue's (tests); null: the catalogue's.
  const BoundTable* bounds = nullptr;
  /// Applied to a newly drawn set (the runs redraw repeated variants); null: none.
  SetRefiner refine;
  /// Where a new set is written: staged with the run's documents, so that it
  /// is kept only with them; null: at once.
  RunStage* stage = nullptr;
};

/// The seven bounds of the current problem's row of ProblemParamRanges
/// (all 1 for an index outside 1..41).
std::array<int, 7> CurrentBounds();

/// The set text of the file name: SetNumber cut to 4 characters, or in named
/// mode the first 4 characters of GroupName with "/", "\", control characters
/// and leading dots removed ("_" when nothing is left).
std::string SetFileText();

/// The 13-line text of a set file (UTF-8, "\n").
std::string FormatSetFile(const SetTable& set, const std::array<int, 7>& bounds,
                          std::string_view setText, int problemIndex, int level);

/// Reads lines 3..9 of a set file: each "i" + k and 34 integers within 1..bk.
/// A bad file is a RunError "name:line: problem".
SetTable ParseSetFile(std::string_view text, const std::string& name,
                      const std::array<int, 7>& bounds);

/// Copies the active tab's bounds into ProblemParamRanges, sets SetFileName
/// (startDir/dat<tab>/<index>/<set text>.txt), draws the file when it is
/// missing, and loads it into VariantParamTable. A run calls it once: the
/// file is read once, and a set drawn is the one its document is made from.
/// A file that exists but is no plain file, larger than kSmallFileLimit,
/// unreadable or malformed refuses the run and stays as it is.
void LoadSetFile(const SetFileContext& context);

/// Draws a new set by the current bounds, lets context.refine change it, and
/// writes it at SetFileName (staged when context has a stage, else at once,
/// its folders made); returns its text.
std::string CreateSetFile(const SetFileContext& context);

/// VariantParam1..6 := bytes 1..6 of record v; VariantParam7 := byte 7.
void SelectVariantParams(byte v);
