// Texts of a "Динамика" figure that keep clear of its drawing.
#include "problems/dynamics/figure_labels.h"

#include <algorithm>
#include <cmath>
#include <charconv>
#include <limits>
#include <utility>
#include <vector>

#include "figures/arcs.h"
#include "figures/picture_ink.h"
#include "figures/primitives.h"
#include "figures/vectors.h"
#include "shell/state.h"
#include "shell/texout/channel.h"
#include "shell/texout/numfmt.h"

namespace {

// What a leader costs beyond its place: a text by its mark reads better.
constexpr double kLeaderPreference = 6;
// What an angle's text costs out of the angle's opening, beyond its place.
constexpr double kOutOfOpening = 10;
// What a touched text costs beyond its place where clear places come first:
// more than a clear one on a leader across a line, which still reads.
constexpr double kTouchedLast = 130;
// How far a leader's text, and the leader itself, keep from the other marks'
// rims there.
constexpr double kOffMarks = 5, kLeaderOff = 2;
// How far a leader's text keeps from a mark another name stands by.
constexpr double kOffNamedMarks = 9;
// How far a leader runs on past the last line it crosses; how far behind
// its mark, and how wide either way, the tick that finds a stroke in line
// with it (within about 25 degrees).
constexpr double kLeaderPast = 2, kBehind = 3, kTick = 1.4;
// Where clear places come first: the step of the fine grid of places near
// a mark, and how far out beyond the mark's reach a text without a leader
// still reads as the mark's.
constexpr double kGridStep = 0.25, kLoneGap = 8, kGridLeast = 2.5;
// How much nearer its own mark's rim than any other a text without a leader
// stands where clear places come first.
constexpr double kRimMargin = 2;
// How near (pt) a point's name stands to a drawn mark for a reader to take
// it for that mark's name, and how much nearer (units) its own disk than
// another name's it stands.
constexpr double kGlancePt = 12, kDiskMargin = 1;

}  // namespace

FigureLabels::FigureLabels(bool withinPicture)
    : within_(withinPicture),
      begin_(OpenPictureStart(TexFile.Text(), std::max(OpenPictures, 1))),
      finder_(UnitLengthAt(TexFile.Text(), begin_)) {
  ReadPictureInk(TexFile.Text(), begin_, TexFile.Text().size(), finder_);
}

void FigureLabels::Anchor(double x, double y, double reach, bool named) {
  finder_.Anchor({x, y, x, y});
  marks_.push_back({x, y, reach, named});
}

void FigureLabels::Stroke(double x1, double y1, double x2, double y2) {
  finder_.Stroke(x1, y1, x2, y2);
}

void FigureLabels::Body(double x0, double y0, double x1, double y1) { finder_.Area(x0, y0, x1, y1); }

std::vector<PlaceCandidate> FigureLabels::Places(const TextShape& shape, double mx, double my,
                                                 double ox, double oy, std::span<const double> next,
                                                 double reach, int rings, bool round) const {
  // Right, left, above, below, then the diagonals: the nearer sides first.
  constexpr double kDirection[8][2] = {{1, 0}, {-1, 0}, {0, 1},  {0, -1},
                                       {1, 1}, {-1, 1}, {1, -1}, {-1, -1}};
  const PlaceBox b = shape.Bounds();
  const double w = b.x1 - b.x0, h = b.y1 - b.y0;
  std::vector<PlaceCandidate> places{{mx + ox, my + oy, 0}};
  // The next places cost less than the first ring, in their order.
  for (std::size_t k = 0; k + 1 < next.size(); k += 2) {
    places.push_back({mx + next[k], my + next[k + 1], 0.1 + 0.05 * static_cast<double>(k)});
  }
  for (int ring = 0; ring < rings; ++ring) {
    const double gap = reach + 2.5 + 2 * ring;
    for (int k = 0; k < 8; ++k) {
      // A diagonal place by its corner; round a round mark, its corner as
      // far from the mark as the other places.
      const double* d = kDirection[k];
      const double g = round && d[0] != 0 && d[1] != 0 ? gap * std::sqrt(0.5) : gap;
      const double left = d[0] > 0 ? mx + g : d[0] < 0 ? mx - g - w : mx - w / 2;
      const double bottom = d[1] > 0 ? my + g : d[1] < 0 ? my - g - h : my - h / 2;
      places.push_back({left - b.x0, bottom - b.y0, 1 + 2 * ring + 0.05 * k});
    }
  }
  return places;
}

void FigureLabels::KeepInPicture(std::vector<PlaceCandidate>& places,
                                 const TextShape& shape) const {
  // A moved text stays inside the picture: the heading and the data stand
  // past its edges.
  // Each place judged where it is written: \put's coordinates are rounded
  // to a tenth or a hundredth, and a text judged just clear of a
  // neighbour's exponent place may be written on it.
  const auto written = [](double& v) {
    const std::string s = FmtReal(v);
    std::from_chars(s.data(), s.data() + s.size(), v);
  };
  for (PlaceCandidate& c : places) written(c.x), written(c.y);
  const PlaceBox b = shape.Bounds();
  PlaceBox area = PictureArea(TexFile.Text(), begin_);
  area.y1 = std::max(area.y1, top_);
  area.x1 = std::max(area.x1, right_);
  for (std::size_t k = 1; k < places.size(); ++k) {
    const double x = places[k].x, y = places[k].y;
    const bool outside =
        within_ && (x + b.x0 < area.x0 || x + b.x1 > area.x1 || y + b.y0 < area.y0 || y + b.y1 > area.y1);
    if (outside || y + b.y1 < floor_) places[k].penalty += FreePlaceFinder::kOutside;
  }
}

void FigureLabels::Write(const std::string& content, const PlaceCandidate& c) {
  if (c.leader) {
    DrawLine(c.lx1, c.ly1, c.lx2, c.ly2);
    leaders_.push_back({c.lx1, c.ly1, c.lx2, c.ly2});
  }
  PutAtLn("{" + content + "}", c.x, c.y);
}

void FigureLabels::PutBest(const std::string& content, const TextShape& shape, double mx,
                           double my, std::vector<PlaceCandidate> places) {
  KeepInPicture(places, shape);
  const PlaceAnchor own{mx, my, mx, my};
  Write(content, places[finder_.Choose(shape, places, &own)]);
}

void FigureLabels::Put(const std::string& content, double mx, double my, double ox, double oy,
                       double reach, int rings, bool round) {
  const TextShape shape = ShapeOfPutText(content, finder_.PtPerUnit());
  PutBest(content, shape, mx, my, Places(shape, mx, my, ox, oy, {}, reach, rings, round));
}

void FigureLabels::Put(const std::string& content, double mx, double my, double ox, double oy,
                       std::span<const double> next, double reach, int rings, bool round) {
  const TextShape shape = ShapeOfPutText(content, finder_.PtPerUnit());
  PutBest(content, shape, mx, my, Places(shape, mx, my, ox, oy, next, reach, rings, round));
}

void FigureLabels::PutUngrazed(const std::string& content, double mx, double my, double ox,
                               double oy, int rings) {
  const TextShape shape = ShapeOfPutText(content, finder_.PtPerUnit());
  std::vector<PlaceCandidate> places = Places(shape, mx, my, ox, oy, {}, 0, rings, false);
  KeepInPicture(places, shape);
  const PlaceAnchor own{mx, my, mx, my};
  const auto grazed = [&](const PlaceCandidate& c) {
    return finder_.CostParts(shape, c.x, c.y).Grazed();
  };
  std::size_t best = 0;
  double least = std::numeric_limits<double>::max();
  for (std::size_t k = 0; k < places.size(); ++k) {
    if (const double c = finder_.Cost(shape, places[k], &own); c < least) least = c, best = k;
  }
  // Where strokes hem the mark in, a clear place may be a few tenths off the
  // rings' places: the grid's places join them and the grazed ones go last;
  // one across a line from the mark, or nearer another, misreads.
  if (grazed(places[best])) {
    std::vector<PlaceCandidate> grid{places.front()};
    AddGrid(grid, shape, mx, my, 0, kLoneGap);
    KeepInPicture(grid, shape);
    places.insert(places.end(), grid.begin() + 1, grid.end());
    least = std::numeric_limits<double>::max();
    for (std::size_t k = 0; k < places.size(); ++k) {
      if (places[k].penalty >= least) continue;
      const double c = finder_.Cost(shape, places[k], &own) +
                       Misreading(places[k], shape, mx, my, 0, false) +
                       (grazed(places[k]) ? kTouchedLast : 0);
      if (c < least) least = c, best = k;
    }
  }
  finder_.Choose(shape, std::span<const PlaceCandidate>(&places[best], 1));
  Write(content, places[best]);
}

void FigureLabels::AddFarPlaces(std::vector<PlaceCandidate>& places, const TextShape& shape,
                                double mx, double my, double reach, double far,
                                double penalty) const {
  const PlaceBox b = shape.Bounds();
  const double w = b.x1 - b.x0, h = b.y1 - b.y0;
  constexpr int kDirections = 24;
  for (double gap = reach + 2.5; gap <= far; gap += 1) {
    for (int k = 0; k < kDirections; ++k) {
      // The box's centre that far out along the direction, plus its own
      // reach that way, so that its nearest side stands `gap` from the mark.
      const double a = 2 * M_PI * k / kDirections, ux = std::cos(a), uy = std::sin(a);
      const double out = gap + (std::fabs(ux) * w + std::fabs(uy) * h) / 2;
      const double cx = mx + out * ux, cy = my + out * uy;
      // Past the rings' places: a unit further costs a little more than
      // the next ring, and much less than a stroke through the text.
      PlaceCandidate c{cx - w / 2 - b.x0, cy - h / 2 - b.y0, penalty + 2 + gap - reach + 0.01 * k};
      places.push_back(c);
      // Far out, the same place tied to the mark by a leader from just
      // outside it to a unit short of the text: it then reads as the
      // mark's even where another mark stands as near.
      if (gap >= reach + 5) {
        c.leader = true;
        c.penalty += kLeaderPreference;
        c.lx1 = mx + (reach + 1.5) * ux, c.ly1 = my + (reach + 1.5) * uy;
        c.lx2 = mx + (gap - 1) * ux, c.ly2 = my + (gap - 1) * uy;
        places.push_back(c);
      }
    }
  }
}

void FigureLabels::PutNear(const std::string& content, double mx, double my, double ox,
                           double oy, double reach, double far) {
  const TextShape shape = ShapeOfPutText(content, finder_.PtPerUnit());
  std::vector<PlaceCandidate> places = Places(shape, mx, my, ox, oy, {}, reach, 2, false);
  AddFarPlaces(places, shape, mx, my, reach, far, 0);
  PutBest(content, shape, mx, my, std::move(places));
}

bool FigureLabels::NearOtherNamesDisk(const PlaceBox& text, double mx, double my) const {
  // A reader takes a name for the name of the drawn mark it stands nearest
  // (within a glance): another name's disk nearer than its own, or than a
  // disk no name stands by, which it would then name as well.
  const double glance = kGlancePt / finder_.PtPerUnit();
  double others = glance, mine = glance + kDiskMargin, free = glance + kDiskMargin;
  bool ownDisk = false;
  for (const Mark& m : marks_) {
    if (m.reach <= 0) continue;
    const double d = PlaceAnchor{m.x, m.y, m.x, m.y}.Distance(text);
    if (m.x == mx && m.y == my) {
      mine = d, ownDisk = true;
    } else if (m.named) {
      others = std::min(others, d);
    } else {
      free = std::min(free, d);
    }
  }
  // A name by no other name's disk, or by no disk of its own and no free
  // one, reads as no other name's.
  if (others >= glance || (!ownDisk && free > glance)) return false;
  return others < std::min(mine, free) + kDiskMargin;
}

void FigureLabels::AddGrid(std::vector<PlaceCandidate>& places, const TextShape& shape,
                           double mx, double my, double reach, double below) const {
  const PlaceBox b = shape.Bounds();
  // A place costs 2.5 and what its gap strays from 2.5: only gaps short of
  // `below` may cost less than it.
  const double most = std::min(kLoneGap, below);
  const double w = b.x1 - b.x0, h = b.y1 - b.y0, lone = reach + most;
  const PlaceAnchor own{mx, my, mx, my};
  // Between the directions and rings a clear place may be only a few tenths
  // wider than the text (a vertex inside a drawn box, its edges crowding
  // round it): every place near the mark on a fine grid, down to half a
  // unit off the mark's rim, costed by how far its nearest side stands
  // from the rings' first.
  for (double x = mx - lone - w; x <= mx + lone; x += kGridStep) {
    for (double y = my - lone - h; y <= my + lone; y += kGridStep) {
      const double gap = own.Distance(PlaceBox{x, y, x + w, y + h}) - reach;
      if (gap >= 0.5 && gap <= most) {
        places.push_back({x - b.x0, y - b.y0, 2.5 + std::fabs(gap - 2.5)});
      }
    }
  }
}

double FigureLabels::Misreading(const PlaceCandidate& c, const TextShape& shape, double mx,
                                double my, double reach, bool pointName) const {
  // A text that reads as another mark's: without a leader far from its
  // mark, across a line from it or nearer another mark's rim than its own
  // (a mass's disk is what the eye measures from); by another text's
  // leader; or a leader passing by another mark, ending with its text
  // beside one, or crossing a line in its last units or in the unit
  // between its end and its text.
  const PlaceBox b = shape.Bounds();
  const PlaceBox text{c.x + b.x0, c.y + b.y0, c.x + b.x1, c.y + b.y1};
  const PlaceAnchor own{mx, my, mx, my};
  const double mine = own.Distance(text) - reach;
  constexpr double kMisread = FreePlaceFinder::kAmbiguous;
  if (pointName && NearOtherNamesDisk(text, mx, my)) return kMisread;
  for (const PlaceAnchor& l : leaders_) {
    if (l.Distance(text) < kLeaderOff) return kMisread;
  }
  if (c.leader) {
    const double len = std::hypot(c.lx2 - c.lx1, c.ly2 - c.ly1);
    const PlaceAnchor leader{c.lx1, c.ly1, c.lx2, c.ly2};
    for (const Mark& m : marks_) {
      if (m.x == mx && m.y == my) continue;
      const double other = PlaceAnchor{m.x, m.y, m.x, m.y}.Distance(text) - m.reach;
      if (leader.Distance(m.x, m.y) < m.reach + kLeaderOff ||
          other < (m.named ? kOffNamedMarks : kOffMarks)) {
        return kMisread;
      }
    }
    if (len == 0) return 0;
    const double ux = (c.lx2 - c.lx1) / len, uy = (c.ly2 - c.ly1) / len;
    // A leader in line with a stroke that runs into its mark reads as that
    // stroke running on, or is lost on it: a short cross tick behind the
    // mark, or by the leader's start, meets it.
    for (const double at : {-kBehind, reach + 2.5}) {
      const double tx = mx + at * ux, ty = my + at * uy;
      if (finder_.CrossesStroke(tx - kTick * uy, ty + kTick * ux, tx + kTick * uy, ty - kTick * ux)) {
        return kMisread;
      }
    }
    // Its last units clear too: a leader that stops at a line it crossed
    // reads as an edge running on.
    const double back = std::min(kLeaderPast, len);
    if (finder_.CrossesStroke(c.lx2 - back * ux, c.ly2 - back * uy, c.lx2 + ux, c.ly2 + uy)) {
      return FreePlaceFinder::kThroughMiddle;
    }
    return 0;
  }
  if (mine > kLoneGap) return kMisread;
  for (const Mark& m : marks_) {
    if (m.x == mx && m.y == my) continue;
    if (PlaceAnchor{m.x, m.y, m.x, m.y}.Distance(text) - m.reach < mine + kRimMargin) {
      return kMisread;
    }
  }
  // A line between a text and its mark sets the text across it from what
  // it names.
  const double nx = std::clamp(mx, text.x0, text.x1), ny = std::clamp(my, text.y0, text.y1);
  const double len = std::hypot(nx - mx, ny - my), from = reach + 0.5;
  if (len > from &&
      finder_.CrossesStroke(mx + (nx - mx) * from / len, my + (ny - my) * from / len, nx, ny)) {
    return kMisread;
  }
  return 0;
}

double FigureLabels::PutUntouchedBest(const std::string& content, const TextShape& shape,
                                    double mx, double my, std::vector<PlaceCandidate> places,
                                    double reach, bool pointName) {
  KeepInPicture(places, shape);
  // A place whose preference alone, or with what misreads there, costs more
  // than the best so far cannot win: its ink is not judged. The first of
  // equal places wins.
  double least = std::numeric_limits<double>::max();
  PlaceCandidate best = places.front();
  // A point's name also weighs the marks with no disk: one nearer another
  // vertex than its own reads as that vertex's name.
  const PlaceAnchor own{mx, my, mx, my};
  const PlaceAnchor* named = pointName ? &own : nullptr;
  const auto judge = [&](PlaceCandidate c) {
    if (c.penalty >= least) return;
    c.penalty += Misreading(c, shape, mx, my, reach, pointName);
    if (c.penalty >= least) return;
    // A touched place costs more than the farthest clear one with its
    // leader, even one across a line, yet less than one that misreads; so
    // does a place with ink within the letter's clearance, which reads as
    // touching it on paper.
    if (finder_.CostParts(shape, c.x, c.y).Grazed()) c.penalty += kTouchedLast;
    if (c.penalty >= least) return;
    if (const double cost = finder_.Cost(shape, c, named); cost < least) least = cost, best = c;
  };
  for (const PlaceCandidate& c : places) judge(c);
  // The fine grid after the others, as far out as a place of it may still
  // cost less than the best so far (its places cost 2.5 and more).
  if (least > kGridLeast) {
    std::vector<PlaceCandidate> grid{places.front()};
    AddGrid(grid, shape, mx, my, reach, least);
    KeepInPicture(grid, shape);
    for (std::size_t k = 1; k < grid.size(); ++k) judge(grid[k]);
  }
  finder_.Choose(shape, std::span<const PlaceCandidate>(&best, 1));
  Write(content, best);
  return least;
}

void FigureLabels::PutClear(const std::string& content, double mx, double my, double ox,
                            double oy, double reach, double far) {
  PutNear(content, mx, my, ox, oy, reach, far);
}

double FigureLabels::PutUntouched(const std::string& content, double mx, double my, double ox,
                                  double oy, double reach, double far, bool pointName) {
  const TextShape shape = ShapeOfPutText(content, finder_.PtPerUnit());
  std::vector<PlaceCandidate> places = Places(shape, mx, my, ox, oy, {}, reach, 2, false);
  AddFarPlaces(places, shape, mx, my, reach, far, 0);
  return PutUntouchedBest(content, shape, mx, my, std::move(places), reach, pointName);
}

void FigureLabels::PutAngleClear(const std::string& content, double cx, double cy, double r,
                                 double a1, double a2) {
  AngleClear(content, cx, cy, r, a1, a2, 0, 0, false);
}

void FigureLabels::PutAngleClear(const std::string& content, double cx, double cy, double r,
                                 double a1, double a2, double ox, double oy) {
  AngleClear(content, cx, cy, r, a1, a2, ox, oy, true);
}

void FigureLabels::AngleClear(const std::string& content, double cx, double cy, double r, double a1,
                              double a2, double ox, double oy, bool nudge) {
  const TextShape shape = ShapeOfPutText(content, finder_.PtPerUnit());
  const PlaceBox b = shape.Bounds();
  const double w = b.x1 - b.x0, h = b.y1 - b.y0, m = (a1 + a2) / 2;
  const double x = cx - 2.5 + (r + 3) * std::cos(m) + ox, y = cy - 1.5 + (r + 3) * std::sin(m) + oy;
  std::vector<PlaceCandidate> places{{x, y, 0}};
  // A hair out from the arc clears an arrowhead's wing and keeps the text
  // where it was meant to stand, before any place farther off.
  const double tx = x + (b.x0 + b.x1) / 2 - cx, ty = y + (b.y0 + b.y1) / 2 - cy;
  const double len = std::hypot(tx, ty);
  for (int k = 1; nudge && len > 0 && k <= 4; ++k) {
    const double step = 0.5 * k;
    places.push_back({x + step * tx / len, y + step * ty / len, 0.1 * k});
  }
  // Farther out in the opening, by its middle first; with an offset mark,
  // not across a rim or a bar from the arc.
  for (const double t : {0.5, 0.35, 0.65, 0.2, 0.8}) {
    const double a = a1 + t * (a2 - a1), ux = std::cos(a), uy = std::sin(a);
    for (double gap = 1; gap <= 14; gap += 1) {
      const double out = r + gap + (std::fabs(ux) * w + std::fabs(uy) * h) / 2;
      PlaceCandidate c{cx + out * ux - w / 2 - b.x0, cy + out * uy - h / 2 - b.y0,
                       0.5 + 0.5 * gap + 2 * std::fabs(t - 0.5)};
      if (nudge && finder_.CrossesStroke(cx + (r + 0.5) * ux, cy + (r + 0.5) * uy, cx + out * ux,
                                         cy + out * uy)) {
        c.penalty += FreePlaceFinder::kThroughMiddle;
      }
      places.push_back(c);
    }
  }
  // Out of the opening, the text reads as another angle's: only where the
  // opening has no clear place.
  const double mx = x + (b.x0 + b.x1) / 2, my = y + (b.y0 + b.y1) / 2;
  AddFarPlaces(places, shape, mx, my, 0, 10, kOutOfOpening);
  PutBest(content, shape, mx, my, std::move(places));
}

void FigureLabels::PutTextClear(const std::string& content, double x, double y, double far) {
  const PlaceBox b = ShapeOfPutText(content, finder_.PtPerUnit()).Bounds();
  const double ox = (b.x0 + b.x1) / 2, oy = (b.y0 + b.y1) / 2;
  PutClear(content, x + ox, y + oy, -ox, -oy, 0, far);
}

void FigureLabels::PutLabelClear(const std::string& text, double x, double y, double far) {
  PutTextClear("\\scriptsize " + LabelColor + "{" + text + "}", x, y, far);
}

std::span<const double> NudgesAround() {
  static const double kNudges[] = {0.5, 0, -0.5, 0,  0, 0.5, 0,  -0.5, 1, 0,  -1, 0,
                                   0,   1, 0,    -1, 1, 1,   -1, 1,    1, -1, -1, -1,
                                   1.5, 0, -1.5, 0,  0, 1.5, 0,  -1.5, 2, 0,  -2, 0};
  return kNudges;
}

void DrawArcMarkClear(int i, int arrow, const std::string& text, double angle, double r, double ox,
                      double oy) {
  const double x = PointX[i], y = PointY[i];
  DrawArc(static_cast<byte>(arrow), x, y, 0, angle, r);
  SetLineWidth(1);
  DrawSlopeLine(x + 1.5, y, 1, 0, r + 2);
  FigureLabels(false).PutAngleClear("\\scriptsize " + LabelColor + "{$" + text + "$}", x, y, r, 0,
                                    angle, ox, oy);
}
