#include "figures/anslabels.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "figures/free_place.h"
#include "figures/picture_ink.h"
#include "figures/primitives.h"
#include "shell/state.h"
#include "shell/texout/channel.h"

namespace {

struct Bar {
  double x1, y1, x2, y2;
  bool operator==(const Bar&) const = default;
};

PlaceAnchor AnchorOf(const Bar& b) { return {b.x1, b.y1, b.x2, b.y2}; }

// The box of a text of box b put at candidate c.
PlaceBox BoxAt(const PlaceBox& b, const PlaceCandidate& c) {
  return {c.x + b.x0, c.y + b.y0, c.x + b.x1, c.y + b.y1};
}

// A setting that holds for the texts held from index `from` on.
template <class T>
struct From {
  std::size_t from;
  T value;
};

struct Extra {
  std::size_t from;
  std::string text, colour;
  double x, y;
};

// The placement of one card: its settings by held text, and what it notes.
struct Placement {
  bool active = false, withinWidth = false;
  std::vector<From<std::string>> colours;
  std::vector<From<std::optional<Bar>>> bars;
  // The ordinate of the held number of that index, and the stretch of its
  // outline the number names with it.
  std::vector<From<Bar>> ordinates;
  std::vector<Bar> stretches;
  // Ordinates drawn with no number of their own.
  std::vector<Bar> unnamed;
  std::vector<Extra> extras;
  std::vector<Bar> strokes;
  std::vector<PlaceBox> texts;
};

Placement& State() {
  static Placement p;
  return p;
}

template <class T>
T At(const std::vector<From<T>>& changes, std::size_t index, T none) {
  for (const From<T>& c : changes) {
    if (c.from <= index) none = c.value;
  }
  return none;
}

// PlaceAnchor{x, y, x, y}.Distance(b), to the same bit, without the call:
// it runs for every other end at every place tried.
// (A zero gap may come out as -0 here; it is squared.)
inline double PointToBox(double x, double y, const PlaceBox& b) {
  const double gx = std::max(std::max(b.x0 - x, x - b.x1), 0.0);
  const double gy = std::max(std::max(b.y0 - y, y - b.y1), 0.0);
  return std::sqrt(gx * gx + gy * gy);
}

// Whether the box lies so far from the segment's extent that it cannot be
// nearer than d: the bound PlaceAnchor::Nearer tries first.
inline bool BeyondReach(const Bar& s, const PlaceBox& b, double d) {
  const double gx =
      std::max(std::max(std::min(s.x1, s.x2) - b.x1, b.x0 - std::max(s.x1, s.x2)), 0.0);
  const double gy =
      std::max(std::max(std::min(s.y1, s.y2) - b.y1, b.y0 - std::max(s.y1, s.y2)), 0.0);
  return gx * gx + gy * gy > d * d * (1 + 1e-12) + 1e-12;
}

// The places, least penalty first, equal ones in the order given. Penalty
// and index pairs are sorted rather than the places themselves: a place is
// four times the size, and the hundreds of places of every text made the
// moving most of the sort's cost.
std::vector<PlaceCandidate> ByPenalty(const std::vector<PlaceCandidate>& moves) {
  std::vector<std::pair<double, std::size_t>> order(moves.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = {moves[i].penalty, i};
  // Equal penalties by index: the order a stable sort keeps.
  std::sort(order.begin(), order.end());
  std::vector<PlaceCandidate> sorted;
  sorted.reserve(moves.size());
  for (const auto& [penalty, i] : order) sorted.push_back(moves[i]);
  return sorted;
}

// Places tried for a text of box b put at (x, y), nearest first: steps of a
// third of its height cost less than steps of a quarter of its width, and a
// place whose box keeps by (x, y), where the value was put at its
// ordinate's end, less than one that leaves it.
std::vector<PlaceCandidate> Moves(double x, double y, const PlaceBox& b) {
  const double w = b.x1 - b.x0, h = b.y1 - b.y0;
  std::vector<PlaceCandidate> moves;
  moves.reserve(13 * 19);
  for (int i = -6; i <= 6; ++i) {
    for (int j = -9; j <= 9; ++j) {
      const double dx = i * w / 4, dy = j * h / 3;
      PlaceCandidate c{x + dx, y + dy};
      const double away = PlaceAnchor{x, y, x, y}.Distance(BoxAt(b, c));
      c.penalty = 0.75 * std::hypot(1.5 * dx / w, dy / h) + 1.5 * away / h;
      moves.push_back(c);
    }
  }
  return ByPenalty(moves);
}

// Which side of the bar's line (x, y) lies on: 1 left of its direction, -1 right.
int SideOf(const Bar& b, double x, double y) {
  const double c = (b.x2 - b.x1) * (y - b.y1) - (b.y2 - b.y1) * (x - b.x1);
  return c > 0 ? 1 : c < 0 ? -1 : 0;
}

// A place where a number reads as another ordinate's costs more than a
// stroke through its middle and less than ink on it, which no place may
// have; one where it reads as either's, less than a stroke through it.
constexpr double kMisread = FreePlaceFinder::kOnFill - 20, kEither = kMisread / 2;

// A place is fit when the number stands there clear of every stroke, fill
// and text (none touches a glyph), on its own side of a bar, and nearer its
// own ordinate than any other (on a leader: the leader passes by no other
// end). An unfit place costs this much more than any fit one, so that a
// number is touched or misread only where no place around it, across the
// axis or on a leader is fit; a leader that crosses ink is fit, if dearer.
constexpr double kUnfit = 2 * FreePlaceFinder::kOnFill;

// Ink touching a number is what the eye stumbles on most: such a place costs
// more than a leader that crosses the hatching of a crowded joint on its way
// to a clear one.
constexpr double kTouched = 4 * kUnfit;

// A leader's box pushed back inside the card runs aslant and long: it costs
// more than a place across the axis or by either of two ends, and less than
// an unfit one.
constexpr double kPushedIn = kMisread + kEither;

// The gap (pt) a number keeps from a held letter, and the space from
// another number beside it.
constexpr double kLetterGapPt = 3, kNumberSpacePt = 2;

// Places tried for a number that names an ordinate: the places of Moves
// around where it was put, each costing by its box's distance from the
// ordinate's end rather than from the put point, and a place whose box
// reaches across the axis to the other side of the ordinate's sign costing
// as much as standing by another end would. A little past the end, on its
// sign's side, a leader joins a number that found no room beside the end;
// its box is kept within `area`, the card's.
std::vector<PlaceCandidate> OrdinateMoves(double x, double y, const PlaceBox& b, const Bar& o,
                                          const Bar& own, const std::vector<Bar>& stretches,
                                          const std::vector<From<Bar>>& ordinates, double unit,
                                          const PlaceBox& area) {
  const double w = b.x1 - b.x0, h = b.y1 - b.y0;
  const double len = std::hypot(o.x2 - o.x1, o.y2 - o.y1);
  const double sx = len > 0 ? (o.x2 - o.x1) / len : 0, sy = len > 0 ? (o.y2 - o.y1) / len : 0;
  const PlaceAnchor end{o.x2, o.y2, o.x2, o.y2};
  const double slack = 0.5 / unit;
  const bool sharedFoot = std::any_of(ordinates.begin(), ordinates.end(), [&](const From<Bar>& q) {
    return q.value != o && std::hypot(q.value.x1 - o.x1, q.value.y1 - o.y1) <= slack;
  });
  // The other ends a place may be misread by, sorted out once rather than
  // for each of the hundreds of places tried. An end within half a height
  // of this one (another bar's at a joint) stands where this one does: the
  // stretches of outline and the side tell them apart (below), not the
  // distance. The other value of a jump is told apart by the side of the
  // jump, except on a leader.
  struct OtherEnd {
    double x, y;
    bool jump;
  };
  std::vector<OtherEnd> otherEnds;
  otherEnds.reserve(ordinates.size());
  for (const From<Bar>& other : ordinates) {
    const Bar& q = other.value;
    const double ex = q.x2 - o.x2, ey = q.y2 - o.y2, fx = q.x1 - o.x1, fy = q.y1 - o.y1;
    if (std::sqrt(ex * ex + ey * ey) <= std::max(slack, h / 2)) continue;
    otherEnds.push_back({q.x2, q.y2,
                         std::sqrt(fx * fx + fy * fy) <= slack &&
                             std::abs(sx * (q.y2 - q.y1) - sy * (q.x2 - q.x1)) <= slack});
  }
  // Whether any end misreads a place does not hang on the order they are
  // asked in; the nearest first find it soonest.
  const auto nearestFirst = [&](double x0, double y0) {
    return [x0, y0](const auto& a, const auto& b) {
      return std::hypot(a.x - x0, a.y - y0) < std::hypot(b.x - x0, b.y - y0);
    };
  };
  std::sort(otherEnds.begin(), otherEnds.end(), nearestFirst(o.x2, o.y2));
  // So with the other stretches of outline.
  struct OtherStretch {
    double x, y;  // its start, the end it names
    Bar bar;
  };
  std::vector<OtherStretch> otherStretches;
  otherStretches.reserve(stretches.size());
  for (const Bar& other : stretches) {
    if (other != own) otherStretches.push_back({other.x1, other.y1, other});
  }
  std::sort(otherStretches.begin(), otherStretches.end(), nearestFirst(own.x1, own.y1));
  auto judge = [&](PlaceCandidate& c) {
    const PlaceBox at = BoxAt(b, c);
    const double toEnd = PointToBox(o.x2, o.y2, at);
    double penalty = 1.5 * toEnd / h;
    if (len > 0) {
      // How far the box's edge nearest the axis stands beyond it, along
      // the ordinate.
      const double reach = sx * (sx > 0 ? at.x0 : at.x1) + sy * (sy > 0 ? at.y0 : at.y1) -
                           (sx * o.x1 + sy * o.y1);
      // Across the axis it stands off its diagram's side: a place for a
      // number whose side is cramped (a card's edge, another diagram)
      // rather than one on ink there.
      if (reach < -slack) penalty += kMisread;
    }
    // A number nearer another ordinate's end than its own misreads as that
    // end's, whatever else is clear there; one not clearly nearer its own
    // is either's. On a leader the line names the end, and it must pass
    // clear of the others. The two values of a jump keep to their sides of
    // it instead (below).
    double misread = 0;
    // Once misread by one end, no other makes it worse.
    for (std::size_t k = 0; k < otherEnds.size() && misread != kMisread; ++k) {
      const OtherEnd& q = otherEnds[k];
      if (q.jump && !c.leader) continue;
      if (c.leader) {
        if (PlaceAnchor{c.lx1, c.ly1, c.lx2, c.ly2}.Distance(q.x, q.y) < h / 2) {
          misread = kMisread;
        }
        continue;
      }
      const double theirs = PointToBox(q.x, q.y, at);
      if (theirs < toEnd - 1 / unit) {
        misread = kMisread;
      } else if (theirs < toEnd + 1 / unit) {
        misread = std::max(misread, kEither);
      }
    }
    penalty += misread;
    bool unfit = misread > 0;
    // The rest a leader settles: it points at its own end.
    if (c.leader) {
      c.penalty += penalty + (unfit ? kUnfit : 0);
      return;
    }
    // Nearer another end's stretch of outline than its own it may still
    // read as the other's, if less surely.
    // Its own stretch is no farther than its nearer end: where every other
    // stretch lies beyond that reach, none is nearer and the exact
    // distance is not needed.
    const double ownEnd = std::min(PointToBox(own.x1, own.y1, at), PointToBox(own.x2, own.y2, at));
    const double mineAtMost = (ownEnd + 1 / unit) * (1 + 1e-9) + 1e-9;
    const bool anyInReach =
        std::any_of(otherStretches.begin(), otherStretches.end(), [&](const OtherStretch& other) {
          return !BeyondReach(other.bar, at, mineAtMost);
        });
    if (anyInReach) {
      const double mine = AnchorOf(own).Distance(at) + 1 / unit;
      for (const OtherStretch& other : otherStretches) {
        if (!BeyondReach(other.bar, at, mine) && AnchorOf(other.bar).Nearer(at, mine)) {
          penalty += kMisread;
          unfit = true;
          break;
        }
      }
    }
    // Where another ordinate stands on the same foot (a jump, a joint), a
    // number reaching beyond its end along the bar's axis, away from its
    // own stretch, stands by the other's end too (at a jump, over it).
    const double along = -sy * (own.x2 - own.x1) + sx * (own.y2 - own.y1);
    if (len > 0 && along != 0 && sharedFoot) {
      const double ux = along > 0 ? -sy : sy, uy = along > 0 ? sx : -sx;
      const double behind =
          ux * ((ux > 0 ? at.x0 : at.x1) - own.x1) + uy * ((uy > 0 ? at.y0 : at.y1) - own.y1);
      if (behind < -slack) penalty += kMisread, unfit = true;
    }
    c.penalty += penalty + (unfit ? kUnfit : 0);
  };
  std::vector<PlaceCandidate> moves;
  moves.reserve(17 * 27 + 3 * 9 + 2 * 14 * 6);
  for (int i = -8; i <= 8; ++i) {
    for (int j = -13; j <= 13; ++j) {
      const double dx = i * w / 4, dy = j * h / 3;
      PlaceCandidate c{x + dx, y + dy, 0.5 * std::hypot(1.5 * dx / w, dy / h)};
      judge(c);
      moves.push_back(c);
    }
  }
  // Just clear of its own stretch of outline, on either side: the grid's
  // steps of a third of a height may pass from within the letters'
  // clearance of it straight to nearer a neighbouring stretch (a jump's
  // other value).
  // Dearer than the grid's places, so a number the grid seats stays where it
  // stood, and cheaper than a leader.
  constexpr double kHugging = 4;
  const double ol = std::hypot(own.x2 - own.x1, own.y2 - own.y1);
  if (ol > 0) {
    const double ux = (own.x2 - own.x1) / ol, uy = (own.y2 - own.y1) / ol;
    const double half = std::abs(uy) * w / 2 + std::abs(ux) * h / 2;
    const double cx = x + (b.x0 + b.x1) / 2, cy = y + (b.y0 + b.y1) / 2;
    const double along = std::clamp((cx - own.x1) * ux + (cy - own.y1) * uy, 0.0, ol);
    for (const double off : {1.0, 1.75}) {
      for (const int side : {1, -1}) {
        const double away = side * (half + (kLetterClearancePt + off) / unit);
        for (int i = -8; i <= 8; ++i) {
          const double s = along + i * w / 4;
          const double mx = own.x1 + s * ux - uy * away, my = own.y1 + s * uy + ux * away;
          const double dx = mx - cx, dy = my - cy;
          PlaceCandidate c{mx - (b.x0 + b.x1) / 2, my - (b.y0 + b.y1) / 2,
                           kHugging + 0.5 * std::hypot(1.5 * dx / w, dy / h)};
          judge(c);
          moves.push_back(c);
        }
      }
    }
  }
  if (len > 0) {
    // Across the axis by the ordinate's foot, where the sign's side is
    // cramped (a card's edge, another diagram) and nothing there is clear.
    const double ax = -sy, ay = sx;
    const double half = std::abs(sx) * w / 2 + std::abs(sy) * h / 2;
    for (int k = 0; k <= 2; ++k) {
      for (int t = -4; t <= 4; ++t) {
        const double away = (1 + 1.5 * k) / unit + half;
        const double mx = o.x1 - sx * away + ax * t * w / 4, my = o.y1 - sy * away + ay * t * w / 4;
        PlaceCandidate c{mx - (b.x0 + b.x1) / 2, my - (b.y0 + b.y1) / 2,
                         2 + 0.3 * std::abs(t) + 0.5 * k};
        judge(c);
        moves.push_back(c);
      }
    }
    auto addLeader = [&](PlaceCandidate c) {
      // The leader runs from the end to the box's nearest edge.
      const double ex = std::clamp(o.x2, c.x + b.x0, c.x + b.x1),
                   ey = std::clamp(o.y2, c.y + b.y0, c.y + b.y1);
      c.leader = true, c.lx1 = o.x2, c.ly1 = o.y2, c.lx2 = ex, c.ly2 = ey;
      // From an ordinate shorter than the text a leader close along it
      // runs by the bar the ordinate stands across (at a joint, another
      // bar) and points at nothing.
      const double ll = std::hypot(ex - o.x2, ey - o.y2);
      if (len < h && ll > 0 &&
          (sx * (ex - o.x2) + sy * (ey - o.y2)) / ll > std::cos(std::numbers::pi / 6)) {
        return;
      }
      // Its distance from the end is the leader's length, paid above.
      const double length = 1.5 * end.Distance(BoxAt(b, c)) / h;
      judge(c);
      c.penalty -= length;
      moves.push_back(c);
    };
    // Leaders: the box's middle 2.5 to 6.5 heights beyond the end, along the
    // ordinate and turned from it by up to 60 degrees either way; where
    // none of those is fit, further out or turned further (a crowded joint
    // leaves room only across it or back over the axis).
    for (const double turn :
         {0.0, 0.5, -0.5, 0.75, -0.75, 1.0, -1.0, 1.5, -1.5, 2.0, -2.0, 2.5, -2.5, 3.0}) {
      const double angle = turn * std::numbers::pi / 3;
      const double dx = sx * std::cos(angle) - sy * std::sin(angle),
                   dy = sx * std::sin(angle) + sy * std::cos(angle);
      for (const double far : {2.5, 3.5, 5.0, 6.5, 8.0, 10.0}) {
        const double mx = o.x2 + far * h * dx, my = o.y2 + far * h * dy;
        const double cost = 6 + far + (std::abs(turn) > 1 ? 2 * std::abs(turn) : 0);
        PlaceCandidate c{mx - (b.x0 + b.x1) / 2, my - (b.y0 + b.y1) / 2, cost};
        addLeader(c);
        // Past the card's edge the box is tried pushed back inside it too,
        // on the edge's line, where a crowded card's numbers can stand apart
        // rather than side by side where the rays meet it.
        const PlaceCandidate inside{
            std::clamp(c.x, area.x0 - b.x0, std::max(area.x0 - b.x0, area.x1 - b.x1)),
            std::clamp(c.y, area.y0 - b.y0, std::max(area.y0 - b.y0, area.y1 - b.y1)),
            cost + kPushedIn};
        // One pushed back to its own end needs no leader: the places by the
        // end are tried as they are.
        if ((inside.x != c.x || inside.y != c.y) && end.Distance(BoxAt(b, inside)) >= h) {
          addLeader(inside);
        }
      }
    }
  }
  return ByPenalty(moves);
}

void Write(const std::string& text, const std::string& colour, const PlaceCandidate& c) {
  if (!colour.empty()) TexWriteAns(colour + "{");
  PutAtAns(text, c.x, c.y);
  if (c.leader) DrawLineAns(c.lx1, c.ly1, c.lx2, c.ly2);
  if (!colour.empty()) TexWriteAns("}");
}

}  // namespace

void BeginAnsLabelPlacement(bool withinWidth) {
  Placement& p = State();
  p = Placement{};
  p.active = true;
  p.withinWidth = withinWidth;
  HoldAnswerNumbers(true);
}

void SetAnsLabelColour(const std::string& colour) {
  if (State().active) State().colours.push_back({HeldAnswerNumberCount(), colour});
}

void SetAnsLabelBar(double x1, double y1, double x2, double y2) {
  if (State().active) {
    State().bars.push_back({HeldAnswerNumberCount(), Bar{x1, y1, x2, y2}});
  }
}

void SetAnsLabelOrdinate(double x0, double y0, double x1, double y1, double tx, double ty) {
  Placement& p = State();
  if (!p.active) return;
  // A value not written after all (a zero left out) gives way to the next.
  if (!p.ordinates.empty() && p.ordinates.back().from == HeldAnswerNumberCount()) {
    p.ordinates.pop_back();
    p.stretches.pop_back();
  }
  p.ordinates.push_back({HeldAnswerNumberCount(), Bar{x0, y0, x1, y1}});
  // A short stretch: a number by it reads as the end's, not the segment's middle.
  const double len = std::hypot(tx - x1, ty - y1), cap = 12;
  const double t = len > 0 ? std::min(0.4, cap / len) : 0;
  p.stretches.push_back({x1, y1, x1 + t * (tx - x1), y1 + t * (ty - y1)});
}

bool AnsLabelPlacementActive() { return State().active; }

void NoteAnsUnnamedOrdinate(double x0, double y0, double x1, double y1) {
  if (State().active) State().unnamed.push_back({x0, y0, x1, y1});
}

void NoteAnsInk(double x1, double y1, double x2, double y2) {
  if (State().active) State().strokes.push_back({x1, y1, x2, y2});
}

void NoteAnsText(double x0, double y0, double x1, double y1) {
  if (State().active) State().texts.push_back({x0, y0, x1, y1});
}

void HoldAnsLabel(Txt text, double x, double y) {
  Placement& p = State();
  p.extras.push_back({HeldAnswerNumberCount(), std::string(text.view()),
                      At<std::string>(p.colours, HeldAnswerNumberCount(), ""), x, y});
}

void EndAnsLabelPlacement() {
  Placement& p = State();
  p.active = false;
  const std::vector<HeldAnswerText> numbers = TakeHeldAnswerNumbers();
  HoldAnswerNumbers(false);

  // The card's picture as written so far: its ink, its area and its unit.
  const std::string& text = AnswersFile.Text();
  const std::size_t begin = OpenPictureStart(text, std::max(OpenPicturesAns, 1));
  const double unit = begin == std::string::npos ? 1 : UnitLengthAt(text, begin);
  FreePlaceFinder finder(unit);
  // How far sideways the texts may go: the picture's width, or as far as
  // the texts were put where the card draws past it.
  std::pair<double, double> sideways{-1e9, 1e9};
  // Where the texts are kept: the picture's area as the finder holds it.
  PlaceBox kept{-1e9, -1e9, 1e9, 1e9};
  if (begin != std::string::npos) {
    // The answers are set inside the heading's \large group, and so are
    // the cards' axis names.
    ReadPictureInk(text, begin, text.size(), finder, TextFontAt(text, begin));
    // Between the picture's bottom and top, where the card's heading and
    // the next picture stand; sideways many cards draw past their width.
    PlaceBox area = PictureArea(text, begin);
    sideways = {area.x0, area.x1};
    if (!p.withinWidth) {
      area.x0 = -1e9, area.x1 = 1e9;
    } else {
      // Cards set side by side: a text at one's edge and one at the next's
      // must not read as one word, so each keeps half a word space inside.
      area.x0 += kWordGapPt / 2 / unit, area.x1 -= kWordGapPt / 2 / unit;
    }
    finder.KeepWithin(area);
    kept = area;
  }
  for (const Bar& s : p.strokes) finder.Stroke(s.x1, s.y1, s.x2, s.y2);
  for (const PlaceBox& b : p.texts) finder.TextBox(b.x0, b.y0, b.x1, b.y1);
  for (const auto& b : p.bars) {
    if (b.value) finder.Anchor(AnchorOf(*b.value));
  }
  for (const Bar& o : p.stretches) finder.Anchor(AnchorOf(o));

  struct Item {
    std::string text, colour;
    double x, y;
    std::optional<Bar> bar, ordinate, stretch;
    bool letter = false;  // a held text: a force's letter, the card's name
  };
  std::vector<Item> items;
  std::size_t next = 0;
  for (std::size_t i = 0; i <= numbers.size(); ++i) {
    for (; next < p.extras.size() && p.extras[next].from <= i; ++next) {
      const Extra& e = p.extras[next];
      items.push_back({e.text, e.colour, e.x, e.y, std::nullopt, std::nullopt, std::nullopt, true});
    }
    if (i == numbers.size()) break;
    std::optional<Bar> ordinate, stretch;
    for (std::size_t k = 0; k < p.ordinates.size(); ++k) {
      if (p.ordinates[k].from == i) ordinate = p.ordinates[k].value, stretch = p.stretches[k];
    }
    items.push_back({numbers[i].text, At<std::string>(p.colours, i, ""), numbers[i].x,
                     numbers[i].y, At<std::optional<Bar>>(p.bars, i, std::nullopt), ordinate,
                     stretch});
  }

  // The ends a number may be misread by: the other numbers' and the crests'.
  std::vector<From<Bar>> ends = p.ordinates;
  for (const Bar& u : p.unnamed) ends.push_back({numbers.size(), u});

  // Each text's shape, what it names and the places it may take.
  struct Choice {
    TextShape shape;
    std::optional<PlaceAnchor> own;
    std::vector<PlaceCandidate> moves;
  };
  std::vector<Choice> choices;
  for (const Item& l : items) {
    Choice ch{ShapeOfPutText(l.text, unit), std::nullopt, {}};
    const PlaceBox b = ch.shape.Bounds();
    if (l.ordinate) {
      ch.own = AnchorOf(*l.stretch);
      ch.moves =
          OrdinateMoves(l.x, l.y, b, *l.ordinate, *l.stretch, p.stretches, ends, unit, kept);
    } else {
      ch.moves = Moves(l.x, l.y, b);
      if (l.bar) {
        ch.own = AnchorOf(*l.bar);
        // Or slid along its bar (a dimension's number along its line),
        // where nothing is clear by the place it was put at.
        const Bar& r = *l.bar;
        const double rl = std::hypot(r.x2 - r.x1, r.y2 - r.y1), h = b.y1 - b.y0;
        if (rl > 0) {
          const double ux = (r.x2 - r.x1) / rl, uy = (r.y2 - r.y1) / rl;
          const double cx = l.x + (b.x0 + b.x1) / 2, cy = l.y + (b.y0 + b.y1) / 2;
          const double along = (cx - r.x1) * ux + (cy - r.y1) * uy;
          const double half = std::abs(ux) * (b.x1 - b.x0) / 2 + std::abs(uy) * h / 2;
          for (int k = 0; k <= 20; ++k) {
            const double to = half + k * (rl - 2 * half) / 20, shift = to - along;
            ch.moves.push_back({l.x + shift * ux, l.y + shift * uy, 1 + 1.5 * std::abs(shift) / h});
          }
        }
        // A value keeps on the side of its bar it was put on.
        const double cx = (b.x0 + b.x1) / 2, cy = (b.y0 + b.y1) / 2;
        const int side = SideOf(*l.bar, l.x + cx, l.y + cy);
        for (PlaceCandidate& c : ch.moves) {
          if (side != 0 && SideOf(*l.bar, c.x + cx, c.y + cy) == -side) {
            c.penalty += FreePlaceFinder::kAmbiguous + kUnfit;
          }
        }
      }
    }
    choices.push_back(std::move(ch));
  }

  for (std::size_t i = 0; i < items.size() && begin != std::string::npos; ++i) {
    const PlaceBox b = choices[i].shape.Bounds();
    sideways.first = std::min(sideways.first, items[i].x + b.x0);
    sideways.second = std::max(sideways.second, items[i].x + b.x1);
  }
  for (Choice& ch : choices) {
    const PlaceBox b = ch.shape.Bounds();
    for (PlaceCandidate& c : ch.moves) {
      if (c.x + b.x0 < sideways.first || c.x + b.x1 > sideways.second) {
        c.penalty += FreePlaceFinder::kOutside + kUnfit;
      }
    }
  }

  // The texts take their places one by one, each the best left to it.
  struct Arrangement {
    std::vector<std::size_t> chosen;
    std::vector<double> cost;
    double total = 0;
  };
  const double gap = kLetterGapPt / unit, space = kNumberSpacePt / unit;
  auto arrange = [&](const std::vector<std::size_t>& order) {
    FreePlaceFinder f = finder;
    Arrangement a{std::vector<std::size_t>(choices.size()), std::vector<double>(choices.size())};
    // The boxes placed so far: the numbers' and the letters'.
    std::vector<PlaceBox> placed[2];
    for (const std::size_t i : order) {
      const Choice& ch = choices[i];
      const bool letter = items[i].letter;
      const std::vector<PlaceBox>& others = placed[letter ? 0 : 1];
      const PlaceBox b = ch.shape.Bounds();
      const PlaceAnchor* own = ch.own ? &*ch.own : nullptr;
      double least = std::numeric_limits<double>::max();
      for (std::size_t k = 0; k < ch.moves.size(); ++k) {
        if (ch.moves[k].penalty >= least) continue;
        const PlaceCandidate& m = ch.moves[k];
        PlaceCostParts parts;
        // What is added below only adds: a place as dear as the best
        // already is not looked along its leader.
        double c = f.Cost(ch.shape, m, own, parts, least);
        // Touched: dearer than any leader. Outside or nearer another bar's
        // stretch: unfit, as a misread place is. A leader crossing ink only
        // costs more.
        if (parts.Touched()) {
          c += kTouched;
        } else if (parts.words > 0 || (m.penalty < kUnfit && (parts.outside || parts.ambiguous))) {
          // Beside another text as one word ("24.77" "15.55" as one
          // number) it misreads as surely as by another's end.
          c += kUnfit;
        }
        // A number close by a letter reads as its index or its value
        // ("G-1" as G to the power -1): they keep a gap.
        const PlaceBox at = BoxAt(b, m);
        for (const PlaceBox& o : others) {
          if (at.x0 < o.x1 + gap && o.x0 < at.x1 + gap && at.y0 < o.y1 + gap &&
              o.y0 < at.y1 + gap) {
            c += FreePlaceFinder::kThroughMiddle;
          }
        }
        // Two numbers side by side on one line read as one ("6" and "2" as
        // 62): a space keeps them apart.
        if (!letter) {
          for (const PlaceBox& o : placed[0]) {
            if (at.x0 < o.x1 + space && o.x0 < at.x1 + space && at.y0 < o.y1 && o.y0 < at.y1) {
              c += FreePlaceFinder::kThroughMiddle;
            }
          }
        }
        if (c < least) least = c, a.chosen[i] = k;
      }
      placed[letter ? 1 : 0].push_back(BoxAt(b, ch.moves[a.chosen[i]]));
      f.Choose(ch.shape, std::span(&ch.moves[a.chosen[i]], 1), own);
      a.cost[i] = least;
      a.total += least;
    }
    return a;
  };
  std::vector<std::size_t> order(choices.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  const Arrangement first = arrange(order);
  Arrangement best = first;
  // A text held early may take the only fit place of a later one, which
  // then stands on ink, by another's end or on a leader. Two more orders
  // are tried, and the arrangement of least total cost holds: the texts
  // that fared worst choose first, worst first; and the texts that needed
  // a leader choose last, when the others stand by their own ends.
  auto bad = [&](std::size_t i) { return first.cost[i] >= FreePlaceFinder::kThroughMiddle; };
  auto led = [&](std::size_t i) { return choices[i].moves[first.chosen[i]].leader; };
  std::vector<std::size_t> worstFirst, ledLast;
  for (const std::size_t i : order) {
    if (bad(i)) worstFirst.push_back(i);
    if (!led(i)) ledLast.push_back(i);
  }
  std::stable_sort(worstFirst.begin(), worstFirst.end(),
                   [&](std::size_t a, std::size_t b) { return first.cost[a] > first.cost[b]; });
  for (const std::size_t i : order) {
    if (!bad(i)) worstFirst.push_back(i);
    if (led(i)) ledLast.push_back(i);
  }
  for (const std::vector<std::size_t>* retry : {&worstFirst, &ledLast}) {
    if (*retry == order) continue;
    Arrangement again = arrange(*retry);
    if (again.total < best.total) best = std::move(again);
  }
  for (std::size_t i = 0; i < items.size(); ++i) {
    Write(items[i].text, items[i].colour, choices[i].moves[best.chosen[i]]);
  }
  p = Placement{};
}
