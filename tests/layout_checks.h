// What a reader would see wrong on compiled pages, read from latex's log:
// lost characters, boxes past their width or height, and the findings of the
// check-only probe (tests/tex/layout_probe.tex) on boxes of a fixed height.
#pragma once

#include <string>
#include <string_view>
#include <vector>

/// How far a box may pass its width or height before it counts: half the 8pt
/// padding of a variant frame. A formula or picture that reaches that far
/// into the padding still stands clear of the frame line, and 4pt (1.4 mm)
/// past the text width still leaves a margin on paper; more touches a frame,
/// a neighbouring box or the page edge. (The preamble's \hfuzz lets 0.5pt
/// pass without a word.)
constexpr double kOverfullTolerancePt = 4.0;

/// The line the probe writes for a box whose content is taller than the
/// height the document gives it; the numbers follow it.
constexpr std::string_view kTallBoxMark = "Velmora probe: tall box";
/// The line the probe writes when it could not attach itself to \parbox.
constexpr std::string_view kProbeMissingMark = "Velmora probe: not installed";
/// The line the probe writes once it is in place.
constexpr std::string_view kProbeReadyMark = "Velmora probe: ready";

/// Findings in a latex log (Windows-1251 bytes as latex writes them), each a
/// message naming the file (main, otv or OT2: the answer files are input at
/// the end of the main document) and its lines:
/// - "Missing character" (Cyrillic in math mode, a glyph the font lacks);
/// - "Overfull \hbox" or "\vbox" more than toleratePt too wide or too high;
/// - the probe's tall boxes, and a probe that is missing or not ready when
///   probed is true.
/// Repeats of one finding are counted, not listed.
std::vector<std::string> CheckLatexLog(std::string_view log, double toleratePt, bool probed);

/// The pages (1-based, in order) of a DVI (the bytes of the .dvi file) that
/// hold no rule: in a problem set every page holds a variant's frame or a
/// table's lines, so such a page holds only a heading, a note or a footer
/// cut off from what they belong to.
std::vector<int> PagesWithoutRules(std::string_view dvi);

/// The pages (1-based, in order) of a DVI, the last one aside, whose lowest
/// print is text below every rule they hold: on a page of tables and frames,
/// a heading or a variant's number cut off at the foot from the table or
/// frame it belongs to.
std::vector<int> PagesEndingInTextBelowTheirRules(std::string_view dvi);
