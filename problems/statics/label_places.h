// Free places for the labels of a figure ("Статика" tab): what is drawn is
// given first, then each label takes the first of its candidate places that
// meets none of it. A front end on the free-place finder.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "figures/free_place.h"

/// What a place on a leader costs more than one beside what it names: a
/// leader is the last resort, a place beside the member with a stroke
/// passing close by (not through a letter) reads better.
inline constexpr double kLabelLeaderPreference = 4;
/// How far off a member's centre line a leader to it starts: on the ink of
/// a bar 0.6 wide (its edge) or wider, a hair off the thinnest one, so it
/// reaches the bar it names without crossing it (one 1.5 off read as
/// stopping short of it).
inline constexpr double kLeaderFoot = 0.3;

/// The italic correction of the math italic M and N (em): their slanted
/// ink reaches that much past the box at the top right, onto a bar the box
/// only comes near.
inline constexpr double kItalicCorrectionMN = 0.109;

/// A place of a label: the centre of its box and, for a place away from what
/// it names, the leader line to draw from (x1, y1) to (x2, y2).
struct LabelPlace {
  double x = 0, y = 0;
  bool leader = false;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

/// The strokes and boxes of one figure, and the labels placed in it so far.
class LabelPlaces {
 public:
  LabelPlaces() = default;
  /// The figure as drawn so far in the picture open in the main file, read
  /// as latex sets it: strokes, arcs, hatching, saveboxes and texts.
  static LabelPlaces OfWrittenPicture();
  /// The same for a picture body written since `mark` of the main file
  /// whose opening is written after it (a picture sized by its ink).
  static LabelPlaces OfWrittenSince(std::size_t mark);

  /// A stroke of the figure from (x1, y1) to (x2, y2).
  void AddSegment(double x1, double y1, double x2, double y2);
  /// A box of the figure: a support, an arrow's label.
  void AddBox(double x0, double y0, double x1, double y1);
  /// Room kept clear around a text already placed: no later text stands in
  /// the box from (x0, y0) to (x1, y1).
  void KeepClear(double x0, double y0, double x1, double y1);
  /// A text written at the \put point (x, y) with that content, glyph by
  /// glyph as latex sets it: a later text keeps a word space off it, not
  /// only off its box.
  void AddText(std::string_view content, double x, double y);
  /// A member a label names: a label placed for a member (PlaceText with
  /// own) keeps nearer its own member than any other one given here.
  void AddMember(double x1, double y1, double x2, double y2);
  /// Whether a label box of half sizes hw, hh centred at p (and its leader)
  /// meets nothing.
  bool Free(LabelPlace p, double hw, double hh) const;
  /// Whether that box is clear: no text, filled ink or stroke reaches it
  /// (strokes close by allowed).
  bool Clear(LabelPlace p, double hw, double hh) const;
  /// The first free candidate, else the one that costs least (a box or a
  /// stroke through it more than a stroke close by); the label placed
  /// there, and its leader, become part of the figure. With own given (a
  /// member added by AddMember), a place without a leader nearer another
  /// member costs as PlaceText says.
  LabelPlace Place(const std::vector<LabelPlace>& candidates, double hw, double hh,
                   const PlaceAnchor* own = nullptr);
  /// The box of a \put's content ("{\scriptsize 1}") as latex sets it in
  /// this figure, about the \put point.
  PlaceBox TextBounds(std::string_view content) const;
  /// Place for a text with that content among candidate centres of its box,
  /// the one of least cost by its glyphs (the first of equal ones): the
  /// place returned holds the \put point in x, y. With own given (a member
  /// added by AddMember), a place nearer another member costs as a place
  /// on a stroke would not: the reader would pin the text on that member.
  /// `italicOverhangEm` as for PlaceTextByPoint.
  LabelPlace PlaceText(std::string_view content, const std::vector<LabelPlace>& candidates,
                       const PlaceAnchor* own = nullptr, double italicOverhangEm = 0);
  /// How many texts read as one word with a text of that content at the
  /// \put point (x, y), or cover it, its glyphs taken slackPt wider on
  /// either side: a word space with that to spare.
  int TextsReadingWith(std::string_view content, double x, double y, double slackPt) const;
  /// What PlaceText counts against a text with that content at each
  /// candidate centre (its glyphs, its leader, its preference); those
  /// whose `judged` is false are left at 0.
  std::vector<double> TextCosts(std::string_view content, const std::vector<LabelPlace>& candidates,
                                const std::vector<bool>& judged,
                                const PlaceAnchor* own = nullptr) const;
  /// Whether a text with that content, its box centred at c, is touched by
  /// ink or has ink nearer a letter's ink than the clearance (Grazed).
  bool TextGrazed(std::string_view content, LabelPlace c) const;
  /// Place for a text naming the point (x, y), written by the figure at the
  /// \put point (putX, putY): there when nothing crosses it, else the
  /// cheapest of AroundPoint's places, starting on the same side. The
  /// \put point in x, y.
  /// `italicOverhangEm`: the text's leading letter is a math italic whose
  /// ink reaches that much (its italic correction, M's 0.109 em) past its
  /// box at the top right; the place keeps that ink clear too.
  LabelPlace PlaceTextByPoint(std::string_view content, double putX, double putY, double x,
                              double y, double italicOverhangEm = 0);
  /// The same for a text naming a disk or a couple's arc of radius r about
  /// (x, y): at the \put point when nothing crosses it, else the cheapest of
  /// AroundRim's places, starting on the same side; a place nearer a point
  /// added by AddMember than to (x, y) costs as PlaceText says.
  LabelPlace PlaceTextByRim(std::string_view content, double putX, double putY, double x,
                            double y, double r);

 private:
  LabelPlace PlaceShape(const TextShape& shape, const std::vector<LabelPlace>& candidates,
                        const PlaceAnchor* own);

  double unit_ = 1;
  FreePlaceFinder ink_;
};

/// The shape of a text whose leading letter is a math italic with ink `em`
/// (its italic correction, N's 0.109 em) past its box at the top right.
TextShape WithItalicOverhang(TextShape shape, double em, double ptPerUnit);

/// Writes the label s as PutLabel does, naming the point (x, y): at the \put
/// point (putX, putY) when nothing crosses it there, else at the nearest
/// clear place about the point (PlaceTextByPoint); the label becomes part of
/// the figure, so later labels keep off it.
void PutLabelByPoint(LabelPlaces& drawn, std::string_view s, double putX, double putY, double x,
                     double y, double italicOverhangEm = 0);
/// The same for the label s of a disk or a couple's arc of radius r about
/// (x, y) (PlaceTextByRim).
void PutLabelByRim(LabelPlaces& drawn, std::string_view s, double putX, double putY, double x,
                   double y, double r);

/// Candidate places of a member's label beside the segment from (x1, y1) to
/// (x2, y2), just clear of the member for a box of half sizes hw, hh: at its
/// middle, then a third of the way from either end, a fifth, a tenth, each on
/// the side of the left normal (side = 1) first and then on the other; then
/// the same 6, 12, 18 and 24 units farther out, with a leader from the
/// member's edge (kLeaderFoot; on the side given only, unless farBothSides: a leader must not run
/// across the figure from a member on its edge).
std::vector<LabelPlace> BesideMember(double x1, double y1, double x2, double y2, int side,
                                     double hw, double hh, bool farBothSides);

/// Candidate centres of a box of half sizes hw, hh naming the point (x, y):
/// on rings about the point, the box 1.5, 3, 4.5 and 6 units clear of it,
/// 16 directions each, from the direction (dx, dy) turning both ways.
std::vector<LabelPlace> AroundPoint(double x, double y, double hw, double hh, double dx,
                                    double dy);

/// Candidate centres of a box of half sizes hw, hh naming a disk of radius r
/// about (x, y) (its couple, its number): outside the rim, the box 1.5, 3
/// and 4.5 units clear of it, 16 directions each, from the direction
/// (dx, dy) turning both ways.
std::vector<LabelPlace> AroundRim(double x, double y, double r, double hw, double hh, double dx,
                                  double dy);

/// Whether a place's leader comes level from the left (within 20 degrees):
/// ending at the text's left middle it would read as a minus sign, so the
/// leaders made here end at the box's lower left corner then.
bool LeaderReadsAsMinus(const LabelPlace& p);

/// A label box of half sizes hw, hh centred at (cx, cy), on a leader from
/// (sx, sy) towards the centre, up to the box's edge (its lower left corner
/// where the leader comes level from the left).
LabelPlace OnLeader(double sx, double sy, double cx, double cy, double hw, double hh);

/// Candidate places of a member's label in a crowded figure: beside the
/// member's middle (or a little to either side of it) on either side, the
/// given side first; then 2 to 12 units farther out and slid up to 12 units
/// along the member, with a short leader from near its middle to the box.
std::vector<LabelPlace> ByMiddle(double x1, double y1, double x2, double y2, int side, double hw,
                                 double hh);
