// What the problem-set and ticket runs share: the per-run reset of what a
// generator may have changed, the checks of the run's controls, and calling a
// variant so that a failing one is dropped and marked instead of ending the run.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "shell/state.h"

/// The line the box of a failed variant shows.
extern const char* const kFailedVariantLine;

/// Restores what a head or a variant of an earlier run may have changed:
/// BlockCentered, DetPermFlag, HatchSlopeFlag, ArrowHeadLength, the drawing
/// defaults, VariantParam1..7 = 0; forgets the run's SettledPuts.
void ResetRunDefaults();

/// Each throws a RunError with the teacher's message when its value is out of range.
void CheckProblemChoice(int tab, int problem);
void CheckLevel(int level);
void CheckFirstNumber(int first);
void CheckSetNumber(int set);

/// Calls the variant entry of problemIndex. When it fails, what it wrote on
/// the three channels is dropped, the answer-table flags and open pictures
/// are as before the call, the box gets kFailedVariantLine and each open
/// answer table a one-cell marker row; returns the failure's message.
std::optional<std::string> CallVariantGuarded(byte problemIndex);

/// The settling pass over the pictures written since the marks of the three
/// channels (statement, answers, second answers): a variant's, a head's.
void SettleWrittenSince(std::size_t main, std::size_t ans, std::size_t ans2);

/// Each \put the settling pass moved since the run began, as the variant
/// wrote it ("\put(46,50){$A$}"): the compile check holds every one to be a
/// text.
const std::vector<std::string>& SettledPuts();
