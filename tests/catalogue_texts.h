// The catalogue's text checks, run on sets another sweep writes (the fresh
// sets of every type are written once for all the checks they serve).
#pragma once

#include <filesystem>

/// The plain set of a problem at a level just written (documents in
/// memory): no text fault in its statements and keys, and every variant says
/// what to find. Returns whether its key names units (the type holds
/// physical quantities, so its tickets must name units too).
bool ExpectSetReadsClean(int tab, int problem, int level);

/// Writes all exam tickets of a problem at a level (set files in dir) and
/// expects them clean as ExpectSetReadsClean does, units named if physical.
void ExpectTicketsReadClean(int tab, int problem, int level, bool physical,
                            const std::filesystem::path& dir);
