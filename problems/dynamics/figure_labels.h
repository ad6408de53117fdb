// Texts of a "Динамика" figure that keep clear of its drawing: each at its
// drawn place when that is free, else at the free place around its own mark
// that costs the least, on the one free-place finder.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "figures/free_place.h"

class FigureLabels {
 public:
  /// The ink of the picture open in the main file, as written so far; a
  /// moved text keeps inside the picture's box unless the figure draws past
  /// it (withinPicture false).
  explicit FigureLabels(bool withinPicture = true);
  /// A mark the figure names (a vertex, a tick): a text keeps nearer its own
  /// mark than this one; `reach`, the mark's own size (a mass's disk):
  /// PutUntouched measures from its rim. `named`: a point's name (a capital
  /// letter) stands by it.
  void Anchor(double x, double y, double reach = 0, bool named = false);
  /// A line the picture draws in dashes: a text keeps off its gaps too.
  void Stroke(double x1, double y1, double x2, double y2);
  /// A body's box (a block): a text keeps off its inside, where it would
  /// read as the body's name.
  void Body(double x0, double y0, double x1, double y1);
  /// Moved texts may stand up to `top`, past the top of the picture's box,
  /// where the figure's own ink stands that high (clear of the heading).
  void RaiseTop(double top) { top_ = top; }
  /// Moved texts may stand up to `right`, past the right of the picture's
  /// box, where the figure's own ink reaches that far (the frame has room).
  void ReachRight(double right) { right_ = right; }
  /// A moved text whose top stands under `floor` costs as one outside the
  /// picture: below a body a guide or a rod may part it from what it names.
  void KeepTopsAbove(double floor) { floor_ = floor; }
  /// Writes "\put(x,y){content}" and a line end, (x, y) the mark (mx, my)
  /// moved by (ox, oy) when that place is free; else one of the places
  /// beside the mark in eight directions, in `rings` rings 2 units apart
  /// from reach + 2.5 units out (reach: the mark's own size, a mass's
  /// disk); a diagonal place stands by its corner, that far out along
  /// each axis, or that far from the mark round a round one. The text
  /// becomes ink for the next.
  void Put(const std::string& content, double mx, double my, double ox, double oy,
           double reach = 0, int rings = 2, bool round = false);
  /// The same, with more places a draftsman would take next, tried in
  /// order before the rings: offsets (x, y pairs) from the mark.
  void Put(const std::string& content, double mx, double my, double ox, double oy,
           std::span<const double> next, double reach = 0, int rings = 2, bool round = false);
  /// As Put; but where every place of the rings has ink within a letter's
  /// clearance, places on the fine grid near the mark are tried as well, and
  /// a place clear of that ink wins over one within it.
  void PutUngrazed(const std::string& content, double mx, double my, double ox, double oy,
                   int rings);
  /// As Put with two rings, and beyond them the places whose nearest side
  /// stands 1 unit further out at a time, up to `far` units from the mark,
  /// in 24 directions: where strokes crowd round a mark, the nearest place
  /// no ink touches (a nearer place costs less than a farther one, a
  /// touched one more than any); from 5 units out, the place may be tied
  /// to the mark by a leader, where it stands as near another mark.
  void PutClear(const std::string& content, double mx, double my, double ox, double oy,
                double reach, double far);
  /// As PutClear, but any place no ink touches, however far or tied by a
  /// leader, wins over every touched one: where strokes crowd round a mark
  /// on all sides, a farther clear place reads better than a near one
  /// with a line through the letter; near the mark, places on a fine grid
  /// are tried too. A text stands nearer its own mark's rim than any other
  /// mark's, and a leader and its text keep off the other marks, so that
  /// neither reads as another mark's; a text without a leader has no line
  /// between it and its mark, and no text stands by an earlier leader; a
  /// leader is in line with no stroke at its mark and runs on past the last
  /// line it crosses. A point's name (pointName) stands nearer its own drawn
  /// mark (a disk) than another name's, where it stands by any.
  /// Returns what the place costs: a few units by the mark, more on a
  /// leader (kLeaderCost and up), far more where a stroke touches.
  double PutUntouched(const std::string& content, double mx, double my, double ox, double oy,
                      double reach, double far, bool pointName = false);
  /// What a place on a leader costs at least.
  static constexpr double kLeaderCost = 13;
  /// The text of the angle whose arc of radius r about (cx, cy) runs from
  /// a1 to a2 (radians): where DrawArcWithText writes it (3 out from the
  /// arc's middle) when no ink touches it, else the nearest clear place
  /// farther out in the angle's opening, else one round it outside.
  void PutAngleClear(const std::string& content, double cx, double cy, double r, double a1,
                     double a2);
  /// As PutAngleClear, the first place moved by (ox, oy) (an angle mark's
  /// own offset); where ink comes near it, the same place nudged out from
  /// the arc's centre by up to 2 units comes before the opening's places,
  /// and those across a stroke from the arc (a rim, a bar) come last.
  void PutAngleClear(const std::string& content, double cx, double cy, double r, double a1,
                     double a2, double ox, double oy);
  /// Writes "\put(x,y){content}" when no ink touches it there, else at
  /// PutClear's place round the text's middle, up to `far` units out.
  void PutTextClear(const std::string& content, double x, double y, double far = 10);
  /// PutTextClear for PutLabel's text: \scriptsize, in the label colour.
  void PutLabelClear(const std::string& text, double x, double y, double far = 10);

 private:
  std::vector<PlaceCandidate> Places(const TextShape& shape, double mx, double my, double ox,
                                     double oy, std::span<const double> next, double reach,
                                     int rings, bool round) const;
  void AddFarPlaces(std::vector<PlaceCandidate>& places, const TextShape& shape, double mx,
                    double my, double reach, double far, double penalty) const;
  void PutNear(const std::string& content, double mx, double my, double ox, double oy,
               double reach, double far);
  // The fine grid's places near the mark that cost less than `below`.
  void AddGrid(std::vector<PlaceCandidate>& places, const TextShape& shape, double mx,
               double my, double reach, double below) const;
  // What a place costs beyond its ink where it reads as another mark's.
  double Misreading(const PlaceCandidate& c, const TextShape& shape, double mx, double my,
                    double reach, bool pointName) const;
  bool NearOtherNamesDisk(const PlaceBox& text, double mx, double my) const;
  double PutUntouchedBest(const std::string& content, const TextShape& shape, double mx,
                        double my, std::vector<PlaceCandidate> places, double reach,
                        bool pointName);
  void KeepInPicture(std::vector<PlaceCandidate>& places, const TextShape& shape) const;
  // Writes the text at its chosen place, and its leader.
  void Write(const std::string& content, const PlaceCandidate& c);
  void AngleClear(const std::string& content, double cx, double cy, double r, double a1, double a2,
                  double ox, double oy, bool nudge);
  void PutBest(const std::string& content, const TextShape& shape, double mx, double my,
               std::vector<PlaceCandidate> places);
  bool within_;
  double top_ = -1e9;
  double right_ = -1e9;
  double floor_ = -1e9;
  struct Mark {
    double x, y, reach;
    bool named;
  };
  std::vector<Mark> marks_;
  std::vector<PlaceAnchor> leaders_;  // the leaders drawn so far
  std::size_t begin_;
  FreePlaceFinder finder_;
};

/// Offsets (x, y pairs) of the places round a text's own, nearest first,
/// in half units up to 2 units each way: the next places for Put where a
/// figure's text should stay by its drawn place.
std::span<const double> NudgesAround();

/// DrawArcMarkAtPoint(i, arrow, text, angle, r, ox, oy): the arc at point i
/// from the horizontal to `angle`, its base line, and its text where that
/// writes it unless ink comes near, else a hair out from the arc or in the
/// angle's opening (PutAngleClear), in a picture its mechanism may overrun.
void DrawArcMarkClear(int i, int arrow, const std::string& text, double angle, double r, double ox,
                      double oy);
