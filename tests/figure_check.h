// The figure check: what a reader would see wrong inside the pictures of a
// compiled document, where latex's own messages cannot see.
//
// It reads the DVI of a document compiled with the check's probe
// (tests/tex/layout_probe.tex), which marks every picture, every \put and
// every framed box, and places every element the figure library wrote as
// latex set it: path steps (emTeX specials), the pict2e drawing code
// (circles, arcs, arrows, hatching), rules and each label's glyphs with their
// real boxes from the fonts' metrics. Rules, each naming page, variant and
// element:
//   - ink (a line, a filled shape, a label) lies over text outside the
//     pictures: the variant's heading above, the statement or data below;
//   - ink reaches over its variant's frame, or off the paper;
//   - a page's print, text or picture, comes nearer than 8 mm to an edge
//     of the sheet;
//   - two labels of one picture overprint;
//   - one point's name is written twice in one picture;
//   - ink touches a label's letter: a line, rule or filled shape reaches
//     into a glyph's box, or the glyph stands inside a filled shape; only
//     the label's own leader (one straight line ending at its edge) and a
//     dimension line it numbers (ticks or arrowheads at both ends) may; a
//     pale tint (a plate's face) is no ink, and a rule hides what it covers
//     of the rules drawn before it;
//   - ink stands at a label's letter: a line or rule (the same ones) stays
//     off the letter but comes nearer a glyph's ink than kLetterClearancePt
//     (free_place.h: the font's box less its side bearings; under, over or
//     beside it), where it reads as underlining or striking the letter;
//   - a line runs through the middle of a label's letter;
//   - two labels, or a label and the text beside the picture, read as one
//     word: closer than a word space on one line, or one at the other's
//     upper or lower right where it reads as its exponent or index
//     (GlyphsRunTogether, the rule the free-place finder and the settling
//     pass keep too);
//   - a point's name stands inside a closed outline (a body) that does
//     not hold the mark it names: it reads as the body's name;
//   - two point marks (rings, dots) of two points overlap or touch, or two
//     supports (saved drawings with a hatched ground) do;
//   - a support's ground or hatching reaches into another body's closed
//     outline, or another line (a rope, a rod) runs along a ground;
//   - a bar crosses the legs, ground or hatching of a support whose hinge
//     it neither ends at nor runs through;
//   - the drawing contradicts the data its variant prints: an angle printed
//     for a letter ("α = 30°", "φ = π/6", "α = 0.09 рад", "sin α = 0.6")
//     more than 3° off the span of the one open arc that letter labels; two
//     printed lengths ("AB = 40 см", "AB = 2BC", "R_B = 25 см", "r_2 = 2",
//     "h = 3BC", "a = 25 см") drawn more than 12 % off their printed ratio,
//     a segment read between the marks its points' names name (in a figure
//     that marks no point but the moving M, between the ends of lines
//     nearest the names: a plate's corners, a strut's ends), a radius on
//     the circles about one centre that the index's label names (R the
//     largest, r the next; a bare R the circles or open arcs it stands
//     in), a letter on the one dimension line it numbers (the span between
//     the ticks, extension lines or arrowheads about it, or between the
//     tips of two arrows drawn from its middle);
//     a shape the statement names by four points ("ромб ABCD") whose marks
//     are not that shape (sides more than 12 %, angles more than 3° off);
//     a plate (a box) with a hinge's mark near each corner, one more than
//     1 pt off it: the rods at that hinge miss the plate;
//   - ink of one picture touches a label of another picture of the page
//     (or stands at it, said as ink at a letter above).
//   - text in a frame of the document nearer than kFrameTextClearancePt
//     to the frame's side rules;
//   - the frames a document sets in rows (variants, tickets, sheets) stand
//     off the middle of the sheet: the widest row nearer one edge than the
//     other by more than kFramesCentredTolerancePt.
// Pictures may draw outside the area they reserve: that is allowed while the
// ink stays clear of text, frame and paper edge.
//
// A text rule works on the LaTeX source itself:
//   - a space that TeX keeps in a picture's body before a \special or a
//     colour change; it moves everything drawn after it.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

/// How far ink may reach into a text glyph's box, a frame's rule or another
/// label's glyph before it counts, in pt. Glyph boxes are the fonts' own
/// (side bearings included), so a touch of the box is not a touch of ink.
constexpr double kFigureInkTolerancePt = 0.4;

/// How far ink may reach into a label's glyph box before it touches the
/// letter, in pt: a glyph's box is about its ink, side bearings of a few
/// tenths of a point included.
constexpr double kFigureLetterTolerancePt = 0.5;

/// How far inside its variant's frame (the rule's inner edge) ink must stay,
/// in pt: nearer, it reads as touching the frame. The frame's padding is 8pt.
constexpr double kFigureFrameClearancePt = 1.0;

/// Points in a millimetre.
constexpr double kPtPerMm = 72.27 / 25.4;

/// How far inside every edge of the sheet a page's print must stay, in pt
/// (8 mm): printers leave a strip of up to 5 mm at the edges unprinted.
constexpr double kPageMarginPt = 8 * kPtPerMm;

/// How far inside a frame's side rules its text must stay, in pt: nearer, the
/// letters read as touching the line (a variant's and a ticket's padding is
/// 8pt).
constexpr double kFrameTextClearancePt = 5.0;

/// How far the rows of frames (variants, tickets, sheets) may stand off the
/// middle of the sheet, in pt: the left and right gaps differ by at most this.
constexpr double kFramesCentredTolerancePt = 3.0;

/// What the figure rules found: each finding fails a document.
struct FigureReport {
  std::vector<std::string> findings;
};

/// Font metrics: the width, height and depth (pt) of character c of the font
/// `name` at `sizePt`; false when the font cannot be read.
struct GlyphMetrics {
  double width = 0, height = 0, depth = 0;
};
using FontLookup =
    std::function<bool(const std::string& name, double sizePt, int c, GlyphMetrics& out)>;

/// Reads TeX font metrics (.tfm) found by kpsewhich; caches each font.
FontLookup TfmFontLookup();

/// The findings of the figure rules in a DVI written with the probe's
/// markers (the bytes of the .dvi file). Each is one line: "стр. P, вариант
/// V: what: element" (answer files say "ответы" for the variant). Whether
/// the probe was loaded is for the caller to see in the log.
FigureReport CheckFigures(std::string_view dvi, const FontLookup& fonts);

/// Whether a finding of the figure rules in a document of problem type
/// (tab, problem) at `level` is one the type's figures are known to give
/// still, listed with why it is open: it is reported apart and fails no run
/// until the type is mended and its row goes.
bool FigureFindingKnown(int tab, int problem, int level, std::string_view finding);

/// Spaces that TeX keeps in a picture's body before a \special or a colour
/// change (a line end after a closing brace, not after a \put): one finding
/// "строка N: ..." each, N the line in `tex`.
std::vector<std::string> FindStraySpaces(std::string_view tex);
