// The macro folder as latex sees it in the checks: ours, with the check-only
// probe (tests/tex/layout_probe.tex) loaded after eepico. The documents stay
// exactly as the run writes them.
#pragma once

#include <filesystem>
#include <string_view>

/// The log line of a probe whose figure markers are in place.
constexpr std::string_view kFigureProbeReadyMark = "Velmora probe: put marker ready";

/// Copies texDir to dir (which must not exist) and makes its eepico.sty load
/// the probe; throws std::filesystem::filesystem_error when it cannot.
void WriteProbedTexDir(const std::filesystem::path& texDir, const std::filesystem::path& dir);
