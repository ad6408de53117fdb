// Point letters of a mechanism figure that keep clear of its drawing: a
// front end on the free-place finder for the mechanism generators of the
// "Кинематика", "Динамика" and "Логика и вероятность" tabs.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

struct PlaceBox;
struct PlaceCandidate;

/// The letters waiting to be written in the figure open in the main file.
/// Each letter goes to its drawn offset from its point or, where that would
/// touch the drawing (read back from the picture as written so far) or a
/// letter placed before it, to the place around the point that costs the
/// least; it stays nearer its own point than the other points lettered.
/// Points are read from PointX/PointY when a letter is queued.
class LabelPlacer {
 public:
  /// How the letters are written: \scriptsize in the label colour
  /// (PutLabel), or \small in blue (PutBlueLabel).
  enum class Letters { kScript, kSmallBlue };
  explicit LabelPlacer(Letters letters = Letters::kScript) : letters_(letters) {}

  /// A straight line that the figure will draw after the letters: they keep
  /// clear of it too.
  void Line(double x1, double y1, double x2, double y2);
  /// A bar (drawn a point wide about this line) that a point's letter must
  /// stand farther from than from its own point, unless the bar ends at that
  /// point: a letter nearer a bar than its point reads as the bar's.
  void Member(double x1, double y1, double x2, double y2);
  /// A bar drawn `widthPt` wide whose edge a point letter's feet keep a
  /// letter's clearance from: an italic capital's foot serifs reach nearer
  /// its box's sides than the ink a glyph is otherwise taken with, so a
  /// bar by a foot that the finder sees clear of the ink is on the serif.
  void FeetClearOf(double x1, double y1, double x2, double y2, double widthPt);
  /// An area the letters keep off that the picture does not show: the
  /// heading over its top.
  void Area(double x0, double y0, double x1, double y1);
  /// The area moved letters keep within, for a figure drawn past its
  /// picture's box (by default the box).
  void Within(double x0, double y0, double x1, double y1) { within_ = {x0, y0, x1, y1}; }
  /// A point's letter may stand up to y, over that area's top, where the
  /// box the figure stands in leaves room there; marks' texts keep within
  /// the area.
  void LettersUpTo(double y) { lettersTop_ = y; }
  /// A drawn disk (a wheel's rim) whose inside and rim the letters keep off,
  /// but for the texts of marks inside it (its centre's).
  void Disk(double cx, double cy, double r);
  /// Queues the letter text for point i at the offset (ox, oy); `rings` of
  /// places around the point are tried (more for a point inside a small
  /// drawn disk, whose letter may have to stand outside its rim).
  void Label(const std::string& text, int i, double ox, double oy, int rings = 4);
  /// One more place for the letter queued last, at the offset (ox, oy) from
  /// its point: tried after its drawn offset, at the cost of the first ring's
  /// diagonals, for a place the rings pass by (beside a support's foot).
  void Also(double ox, double oy) { pending_.back().also.push_back({ox, oy}); }
  /// The letter queued last, where no place about its point is clear, may
  /// stand `reach` units out (or a ring or two farther), tied to the point
  /// by a leader from `from` units off it (a dot's rim): a moving point's
  /// letter where bars, marks and other letters crowd its dot.
  void LedIfCrowded(double from, double reach) {
    pending_.back().ledFrom = from, pending_.back().ledReach = reach;
  }
  /// Queues the letter of point i on a drawn disk's rim, as Label, where
  /// another point's mark crowds the rim's outside: it may stand inside the
  /// disk, under its own mark, rather than farther off by the other's.
  void LabelOnRim(const std::string& text, int i, double ox, double oy);
  /// Queues the text of a mark about (x, y) at the offset (ox, oy); the free
  /// places tried keep reach units away from (x, y), outside the mark.
  void LabelNear(const std::string& text, double x, double y, double ox, double oy, double reach);
  /// Queues the value of an angle whose arc of radius r about (x, y) runs
  /// from a1 to a2 (radians), written \scriptsize without a colour: at the
  /// offset (ox, oy) or farther out in the angle's opening; where a bar
  /// closes the opening before the text fits, beside the arc with a leader
  /// from the arc's middle (drawn in the line width in force). `lettered`
  /// writes it as the point letters are, in the label colour.
  void Angle(const std::string& text, double x, double y, double a1, double a2, double r,
             double ox, double oy, bool lettered = false);
  /// Draws the arc that DrawArcWithText(0, text, mode, ...) draws (mode 1
  /// or 2) and queues its value at the offset that mode writes it, as Angle.
  void ArcWithText(const std::string& text, int mode, double cx, double cy, double a1, double a2,
                   double r);
  /// Angles' values keep off all ink: inside the arc or on a leader that
  /// crosses a bar if need be, where the opening past the arc holds no clear
  /// place; by default a value only touched at a place near its arc may stay.
  void KeepAnglesClear() { clearAngles_ = true; }
  /// With KeepAnglesClear: a value nearer ink than a letter's clearance
  /// (kLetterClearancePt) stands there only where no clear place is left,
  /// short of one touched: a line a hair off its edge reads as striking it.
  void AnglesKeepClearance() { angleClearance_ = true; }
  /// An angle's drawn place is tried only where the value stands there
  /// inside the angle's opening, and a value on a leader goes across a side
  /// only where the opening past the arc holds no clear place: across a
  /// side it reads as the next angle's.
  void AnglesInOpening() { inOpening_ = true; }
  /// With AnglesInOpening: a value may stand farther out in its opening past
  /// a support's thin outline (not past a bar), nearer the opening's sides,
  /// and on a leader into the opening from a quarter of the way along its
  /// arc, for an arc whose middle a support covers; it keeps a hair's gap
  /// from ink where it can, and a leader crosses a bar only as a last resort.
  void AnglesPastSupports() { pastSupports_ = true; }
  /// An angle's value stands at most `reach` units past its arc, else
  /// inside it or on a leader from it: stepped far out along a narrow
  /// opening it comes nearer the next mark's arc than its own.
  void AnglesNearArcs(double reach) { angleReach_ = reach; }
  /// An angle's value that a letter placed after it came to read with as
  /// one word moves to another of its places where that costs less.
  void ValuesAfterLetters() { valuesAfterLetters_ = true; }
  /// Writes the queued letters in their order, each where it is free.
  void Flush();

 private:
  enum class Kind { kPoint, kNear, kAngle };
  struct Pending {
    std::string text;
    double x, y, ox, oy, reach;
    Kind kind;
    double a1 = 0, a2 = 0;  // an angle's arc, radius reach
    bool lettered = false;  // an angle's value in the label colour
    int rings = 4;          // a point letter's rings of places
    bool onRim = false;     // a point letter that may stand inside a disk
    std::vector<std::pair<double, double>> also{};  // further offsets tried
    double ledFrom = 0, ledReach = 0;  // a letter's leader, where crowded
  };
  struct Stroke {
    double x1, y1, x2, y2;
  };
  // The places on a leader of a letter queued with LedIfCrowded.
  static void AddLedPlaces(const PlaceBox& box, const Pending& p,
                           std::vector<PlaceCandidate>& places);

  Letters letters_;
  bool clearAngles_ = false;
  bool angleClearance_ = false;
  bool inOpening_ = false;
  bool pastSupports_ = false;
  bool valuesAfterLetters_ = false;
  double angleReach_ = 0;  // none
  std::optional<double> lettersTop_;
  std::optional<Stroke> within_;
  std::vector<Stroke> lines_, areas_, members_, feetBars_;
  std::vector<double> feetBarWidths_;  // pt, one per feetBars_ item
  std::vector<double> disks_;  // cx, cy, r of each disk
  std::vector<Pending> pending_;
};

/// Whether the value of an angle, `text` written \scriptsize at (tx, ty),
/// would touch or stand close by one of the straight strokes (x1, y1, x2,
/// y2 each) or the boxes (x0, y0, x1, y1 each): an opening that tight
/// wants the mark at another place.
bool AngleTextCrowded(const std::string& text, double tx, double ty,
                      const std::vector<double>& strokes, const std::vector<double>& boxes = {});
