// Free places for the texts of a figure: the ink drawn so far, item by item,
// and the choice of a place for a new text among candidates around what it
// names, by one cost. The point letters of the mechanism figures, the
// labels with leaders of the statics figures and the numbers of the answer
// cards are front ends on it; picture_ink.h reads a written picture into it.
//
// Coordinates are picture units; `PtPerUnit` (the picture's \unitlength in
// pt) turns the reader's distances (clearances, gaps) into them.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <vector>

/// A box in picture units.
struct PlaceBox {
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

/// The part [t0, t1] of the segment from (x1, y1) to (x2, y2) that lies in
/// box b (Liang-Barsky); t0 > t1 when the segment misses it.
std::array<double, 2> SegmentPartInBox(double x1, double y1, double x2, double y2, const PlaceBox& b);

/// A letter as the eye reads it. Its glyph box is the font's: the height
/// and depth are its ink's top and foot (a round letter's overshoot aside),
/// the width holds a side bearing of about kLetterSideBearingPt on either
/// side. A line whose edge passes nearer the ink than kLetterClearancePt,
/// under, over or beside it, reads as underlining or striking the letter
/// though it stays off it: a line 0.36pt under a letter's foot reads as
/// its underline, one 0.6pt off as apart from it.
constexpr double kLetterSideBearingPt = 0.5, kLetterClearancePt = 0.5;
/// The ink of a glyph whose box is `glyph` (in units of ptPerUnit pt): the
/// box less its side bearings; a glyph narrower than both is its middle line.
PlaceBox LetterInkBox(const PlaceBox& glyph, double ptPerUnit = 1);
/// The foot serifs of an italic capital whose box is `glyph` (in units of
/// ptPerUnit pt): a strip a serif high over the glyph's foot, reaching to
/// 0.3pt of the box's sides, nearer than the side bearings LetterInkBox
/// takes off (a round capital, C, G, O, Q or S, has none).
PlaceBox FootSerifBox(const PlaceBox& glyph, double ptPerUnit = 1);
/// The distance from the segment (x1, y1)-(x2, y2) to box b; 0 when they meet.
double SegmentBoxDistance(double x1, double y1, double x2, double y2, const PlaceBox& b);
/// How far box b reaches out of area (the sum over its four sides; 0 within).
double BoxOverflow(const PlaceBox& b, const PlaceBox& area);

/// A glyph as set, in pt with y up: its box, the height of its baseline
/// and its font's size.
struct SetGlyph {
  PlaceBox box;
  double baseline = 0, size = 0;
};

/// Less than this (pt) between two texts side by side reads as no word
/// space: the two read as one word or formula ("M 6", "1 A"). A word space
/// of the figures' \scriptsize is 2.7pt; texts 3.6 and 4.6pt apart were
/// still read as one ("P⁴", "B_C"), 6pt apart as two.
constexpr double kWordGapPt = 5;
/// Whether glyphs a and b of two texts read as one word or formula: b
/// right of a, closer than kWordGapPt, on a's line or at its upper or lower
/// right, where it reads as a's exponent or index (a dimension's "3" at
/// M₁'s upper right reads M₁³).
bool GlyphsRunTogether(const SetGlyph& a, const SetGlyph& b);
/// The glyph a text starts with: its leftmost (the text must have one).
const SetGlyph& LeadingGlyph(std::span<const SetGlyph> text);
/// Whether two texts read as one word or formula: a glyph of one and the
/// glyph the other starts with (its leftmost) run together, in either
/// order. A glyph inside a text follows its own text, not a neighbour.
bool TextsRunTogether(std::span<const SetGlyph> a, std::span<const SetGlyph> b);

/// The shape of a text: the boxes of its glyphs relative to its \put point,
/// as the fonts set them (width, height and depth of each character), and
/// where known each glyph's baseline (units, as the boxes) and size (pt).
struct TextShape {
  std::vector<PlaceBox> glyphs;
  std::vector<double> baselines, sizes;
  /// The box around all glyphs (empty text: the point itself).
  PlaceBox Bounds() const;
  /// The same shape moved by (dx, dy).
  TextShape Moved(double dx, double dy) const;
  /// Glyph i as set, in pt with y up (a shape given by boxes only: its
  /// baseline at the box's foot, its size the box's height).
  SetGlyph Glyph(std::size_t i, double ptPerUnit) const;
};

/// What a text names: a point or a member (a segment). A text should stand
/// clearly nearer its own (by a point) than any other named thing of the
/// figure.
struct PlaceAnchor {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  /// Distance from (x, y) to the point or member.
  double Distance(double x, double y) const;
  /// Distance from the nearest point of box b.
  double Distance(const PlaceBox& b) const;
  /// Whether Distance(b) < d; most members are far, and their extent tells.
  bool Nearer(const PlaceBox& b, double d) const;
};

/// One place tried for a text: its \put point, the front end's preference
/// (cost units: 0 for the place it would draw, more for places it likes
/// less) and, for a place away from what it names, the leader drawn to it.
struct PlaceCandidate {
  double x = 0, y = 0;
  double penalty = 0;
  bool leader = false;
  double lx1 = 0, ly1 = 0, lx2 = 0, ly2 = 0;
};

/// What a text at one place meets, item by item, in the order the cost
/// ranks them.
struct PlaceCostParts {
  int texts = 0;            // texts it covers
  int words = 0;            // texts it reads with as one word (GlyphsRunTogether)
  bool outside = false;     // it leaves the area kept within
  bool ambiguous = false;   // it stands nearer another anchor than its own
  int fills = 0;            // filled or hatched ink, thick strokes under it
  int middles = 0;          // strokes through a glyph's middle
  int glyphs = 0;           // strokes through a glyph's edge
  int close = 0;            // strokes close by
  bool nearInk = false;     // ink on a glyph or nearer a letter's ink than kLetterClearancePt
  double Total() const;
  /// Crossed out: a stroke through a glyph's middle, ink or a text under it.
  bool Crossed() const { return texts > 0 || fills > 0 || middles > 0; }
  /// Crossed or touched: a stroke through a glyph's edge too. The figure
  /// check's rule: a letter is clear only when no ink reaches its box.
  bool Touched() const { return Crossed() || glyphs > 0; }
  /// Touched, or ink off the glyphs but nearer a letter's ink than the
  /// clearance, where it reads as underlining or striking the letter (the
  /// figure check says it apart).
  bool Grazed() const { return Touched() || nearInk; }
};

/// The ink of one figure and the texts placed in it.
class FreePlaceFinder {
 public:
  /// The picture's \unitlength in pt (1 unless a figure sets another).
  explicit FreePlaceFinder(double ptPerUnit = 1) : unit_(ptPerUnit > 0 ? ptPerUnit : 1) {}
  double PtPerUnit() const { return unit_; }

  // Ink. Each call adds one item: a text is judged by the items it meets,
  // not by the pieces they are drawn in.
  /// A straight stroke.
  void Stroke(double x1, double y1, double x2, double y2);
  /// A polyline of at least two points, drawn `widthPt` wide: a stroke of
  /// `kThickPt` or more (a card's axis, a bar) reads as a filled band, so a
  /// text keeps off it as off a filled area.
  void Path(std::span<const double> xy, double widthPt = 0);
  /// The arc of radius r about (cx, cy) from a1 to a2 (radians, either
  /// direction); a whole turn is a circle's rim.
  void Arc(double cx, double cy, double r, double a1, double a2);
  /// A filled disk (a point's dot, a mass). `drawn`: ink of the picture,
  /// else an area a text keeps off without it being drawn (a body, a
  /// heading's strip); only drawn ink within a letter's clearance grazes it.
  void Disk(double cx, double cy, double r, bool drawn = false);
  /// A filled arrowhead (drawn): its tip, the direction it points in, its
  /// length and its full width.
  void Arrowhead(double tipX, double tipY, double dirX, double dirY, double length,
                 double width);
  /// A filled or hatched area, or the body of a drawn box: no text belongs
  /// on it; `drawn` as for Disk.
  void Area(double x0, double y0, double x1, double y1, bool drawn = false);
  /// A convex filled polygon (x, y pairs); `drawn` as for Disk.
  void Polygon(std::span<const double> xy, bool drawn = false);
  /// A text already written, with its shape at its \put point (x, y).
  void Text(const TextShape& shape, double x, double y);
  /// A box of text already written.
  void TextBox(double x0, double y0, double x1, double y1);
  /// Something a text of the figure names; texts keep nearer their own.
  void Anchor(const PlaceAnchor& a);

  /// The area the texts must keep within (a card's height, a picture); none
  /// by default.
  void KeepWithin(const PlaceBox& area) { within_ = area, hasWithin_ = true; }

  /// What a text of this shape at (x, y) would cost: texts it covers count
  /// most, then leaving the area kept within, then standing nearer another
  /// anchor than its own (when own is given), then filled ink under it, then
  /// strokes through a glyph's middle, through a glyph, and close by.
  double Cost(const TextShape& shape, double x, double y, const PlaceAnchor* own = nullptr) const;
  /// The same cost, item by item.
  PlaceCostParts CostParts(const TextShape& shape, double x, double y,
                           const PlaceAnchor* own = nullptr) const;
  /// Cost plus the candidate's penalty and its leader's crossings; a text
  /// on a leader is not judged by the anchors it stands near.
  double Cost(const TextShape& shape, const PlaceCandidate& c,
              const PlaceAnchor* own = nullptr) const;
  /// The same, with what the text meets there (the CostParts it is
  /// reckoned from) in `parts`. Where the cost short of the leader's
  /// crossings is already `enough` or more, that cost is returned and the
  /// leader is not looked along: its crossings only add.
  double Cost(const TextShape& shape, const PlaceCandidate& c, const PlaceAnchor* own,
              PlaceCostParts& parts, double enough) const;

  /// The candidate of least cost (the first of equal ones); the text placed
  /// there, and its leader, become ink of the figure. Candidates must not be
  /// empty.
  std::size_t Choose(const TextShape& shape, std::span<const PlaceCandidate> candidates,
                     const PlaceAnchor* own = nullptr);

  /// How many texts have a glyph within gapPt of a glyph of this shape at
  /// (x, y), touching or crowding it, or (with `asOneWord`) reading with it
  /// as one word (GlyphsRunTogether).
  int TextsWithin(const TextShape& shape, double x, double y, double gapPt, bool asOneWord = true) const;

  /// How many texts are ink so far; Text adds the next index.
  std::size_t TextCount() const { return texts_.size(); }
  /// Whether the segment from (x1, y1) to (x2, y2) crosses a stroke (with
  /// `barsOnly`, a path drawn kBarPt or wider: a bar, not a support's
  /// outline or hatching).
  bool CrossesStroke(double x1, double y1, double x2, double y2, bool barsOnly = false) const;
  /// Moves text `index` by (dx, dy).
  void ShiftText(std::size_t index, double dx, double dy);

  /// Cost weights, in the order they outrank each other. Reading with a
  /// neighbour as one word outranks only strokes close by: a place a stroke
  /// crosses or touches reads worse than one beside another text. Ink
  /// within a letter's clearance, on the letter or off it, or a text over it
  /// or read with it as one word, adds kNearInk once however many items
  /// (each counts on its own as well): a clear place gains on a grazed one,
  /// while a grazed place keeps its lead on a touched one or one read as one
  /// word, so keeping a letter off the clearance never sets it on a line or
  /// beside a neighbour as one word.
  static constexpr double kOverText = 1000, kOutside = 400, kAmbiguous = 150, kOnFill = 120,
                          kThroughMiddle = 60, kThroughGlyph = 15, kOneWord = 14, kNearInk = 6,
                          kCloseBy = 3;
  /// Strokes at least this wide (pt) count as filled ink.
  static constexpr double kThickPt = 1.1;
  /// Paths at least this wide (pt) are a mechanism's bars.
  static constexpr double kBarPt = 0.9;

 private:
  struct Segment {
    double x1, y1, x2, y2;
  };
  struct Item {
    PlaceBox bounds;
    std::vector<Segment> segments;   // strokes
    double halfWidth = 0;            // a thick stroke's half width, units
    double widthPt = 0;              // a path's width
    std::vector<double> polygon;     // a filled convex polygon
    bool drawn = false;              // the polygon is ink, not only kept off
    std::vector<PlaceBox> glyphs;    // a text
    std::vector<SetGlyph> set;       // its glyphs as set, in pt
  };
  void Add(Item item);
  double LeaderCost(const PlaceCandidate& c) const;
  int TextsNear(const TextShape& placed, const PlaceBox& bounds, double gapPt, bool asOneWord = true) const;
  // Texts within gapPt of placed (covered) and, with asOneWord, the others
  // that read with it as one word (words), in one pass.
  void CountTextsNear(const TextShape& placed, const PlaceBox& bounds, double gapPt, bool asOneWord,
                      int& covered, int& words) const;

  double unit_;
  std::vector<Item> strokes_, fills_, texts_;
  std::vector<PlaceAnchor> anchors_;
  PlaceBox within_;
  bool hasWithin_ = false;
};
