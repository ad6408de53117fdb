// A newly drawn set gives each student a problem of his own: a variant that
// repeats an earlier variant's problem, or whose generator rejects its draw,
// is drawn again before the set file is written.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "shell/setfile.h"

/// What one variant of a set gives when it is written.
struct TriedVariant {
  std::string statement;  ///< the text its variant entry writes into the main document
  bool rejected = false;  ///< the entry set DrawRejected, or failed
  bool byFigure = false;  ///< its problem is its figure alone (FigureIsProblem)
};

/// A statement as the sheet shows it, for comparing: LaTeX comments left out,
/// and the body of every picture replaced by the sorted set of what it draws:
/// each path segment (either way round, at its line width), each placed
/// object and each colour group around them, coordinates in tenths of a
/// unit. Two drawings of one figure in another order compare equal.
/// ShownStatement("$x=1$%%% 5\n") returns "$x=1$".
std::string ShownStatement(const std::string& statement);

/// The figures of a statement as ShownStatement shows them, the text around
/// them left out: ShownFigures("$x_0=3$\begin{picture}(2,2)\put(1,1){a}\end{picture}")
/// equals ShownFigures("$x_0=4$\begin{picture}(2,2)\put(1,1){a}\end{picture}").
std::string ShownFigures(const std::string& statement);

/// What a variant is compared by: its shown figures when its problem is its
/// figure, else its shown statement; nothing for a rejected one.
std::optional<std::string> ShownProblem(const TriedVariant& variant);

/// Writes variants 1..34 of a set and tells what each gave.
using VariantTrial = std::function<std::vector<TriedVariant>(const SetTable& set)>;

/// Gives every variant of set that trial finds rejected, or with the shown
/// statement of an earlier variant, the parameters of
/// a freshly drawn variant whose statement repeats fewer other variants (a
/// rejected one repeats more than any), so that a problem type with fewer
/// distinct problems than variants spreads them evenly. Each round draws 34
/// fresh variants at once and keeps the changed set only when its trial has
/// fewer rejected variants, or as many and fewer pairs of equal statements;
/// at most 100 rounds, and none after 20 rounds that kept nothing. A set
/// without such variants stays as the caller drew it.
void SpreadRepeatedVariants(SetTable& set, const std::array<int, 7>& bounds,
                            const RandomBelow& random, const VariantTrial& trial);

/// Writes the 34 variants of set in order through the current problem's
/// variant entry (VariantIndex and the parameters set as a run sets them,
/// then beforeVariant) and returns what each gave, byFigure as the active
/// tab's route for ProblemIndex says. The generation state,
/// every owner's state and the three channels are as they were afterwards.
std::vector<TriedVariant> TryVariants(const SetTable& set,
                                      const std::function<void()>& beforeVariant = {});

/// The refiner of a run's set files: SpreadRepeatedVariants with TryVariants.
/// A run calls LoadSetFile after its head, so the trial starts from the
/// state the first variant will meet.
SetRefiner DistinctVariants(std::function<void()> beforeVariant = {});
