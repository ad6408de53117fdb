// Point letters of a mechanism figure that keep clear of its drawing.
#include "problems/kinematics/label_placer.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "figures/arcs.h"
#include "figures/free_place.h"
#include "figures/picture_ink.h"
#include "figures/primitives.h"
#include "shell/state.h"
#include "shell/texout/channel.h"

namespace {

// Directions around a point, nearest first: right, left, above, below, then
// the four diagonals.
constexpr double kDirection[8][2] = {{1, 0}, {-1, 0}, {0, 1},  {0, -1},
                                     {1, 1}, {-1, 1}, {1, -1}, {-1, -1}};

// The first ring keeps a letter's box this far from its point; each ring
// further out adds a step and costs more.
constexpr double kGap = 2.5, kStep = 2;

// What a letter's place on a leader costs at the least: more than any ring
// about its point.
constexpr double kLedPenalty = 10;

// The \put point that sets the box b of a text beside (x, y) in direction
// d, gap units away (a diagonal place by its corner).
PlaceCandidate Beside(const PlaceBox& b, double x, double y, const double* d, double gap,
                      double penalty) {
  const double w = b.x1 - b.x0, h = b.y1 - b.y0;
  const double left = d[0] > 0 ? x + gap : d[0] < 0 ? x - gap - w : x - w / 2;
  const double bottom = d[1] > 0 ? y + gap : d[1] < 0 ? y - gap - h : y - h / 2;
  return {left - b.x0, bottom - b.y0, penalty};
}

// Whether the box b put at (tx, ty) lies within the opening of the angle at
// (x, y) from a1 to a2 (under a half turn): every corner between its sides.
bool InOpening(const PlaceBox& b, double tx, double ty, double x, double y, double a1,
               double a2) {
  const double lo = std::min(a1, a2), hi = std::max(a1, a2), mid = (lo + hi) / 2;
  for (double cx : {tx + b.x0, tx + b.x1}) {
    for (double cy : {ty + b.y0, ty + b.y1}) {
      // The corner's direction measured from the opening's middle.
      const double dx = cx - x, dy = cy - y;
      const double f = std::atan2(dx * std::sin(mid) - dy * std::cos(mid),
                                  dx * std::cos(mid) + dy * std::sin(mid));
      if (std::abs(f) > (hi - lo) / 2) return false;
    }
  }
  return true;
}

// The places tried for the value of an angle (arc of radius p.reach about
// (p.x, p.y) from p.a1 to p.a2): the drawn one, where kept; then out along the opening's
// middle and a third in from either side, the text's centre stepping away
// from the arc; where asked, inside the arc; last, around the arc's middle,
// tied to it by a leader, for an opening a bar closes too near the arc to
// hold the text. Where asked (`pastSupports`), a ray goes on past a
// support's thin outline at a cost, stopping at a bar only, and leaders
// into the opening start from a quarter of the way in from either end of
// the arc too, for an arc whose middle a support covers. A `reach` over 0
// ends the rays that far past the arc.
std::vector<PlaceCandidate> AnglePlaces(const FreePlaceFinder& finder, const PlaceBox& b,
                                        double x, double y, double ox, double oy, double a1,
                                        double a2, double r, bool inside, bool drawn,
                                        bool pastSupports, double reach) {
  std::vector<PlaceCandidate> places;
  if (drawn) places.push_back({x + ox, y + oy, 0});
  const double cx = (b.x0 + b.x1) / 2, cy = (b.y0 + b.y1) / 2;
  // Inside the arc, between its sides, where a bar crosses the opening
  // just past the arc: still plainly the angle's.
  const double half = std::hypot(b.x1 - b.x0, b.y1 - b.y0) / 2;
  for (int step = 0; inside && step < 4; ++step) {
    const double d = r - half - 1 - 1.5 * step;
    if (d < half + 1) break;
    for (double t : {0.5, 1.0 / 3, 2.0 / 3}) {
      const double f = a1 + t * (a2 - a1);
      places.push_back({x + d * std::cos(f) - cx, y + d * std::sin(f) - cy,
                        3 + 0.5 * step + (t == 0.5 ? 0 : 0.3)});
    }
  }
  // Where a support hangs in the opening, rays near its sides too: a value
  // may fit between the support and a bar.
  for (double t : {0.5, 1.0 / 3, 2.0 / 3, 1.0 / 6, 5.0 / 6}) {
    if ((t < 0.3 || t > 0.7) && !pastSupports) break;
    const double f = a1 + t * (a2 - a1);
    const double fromX = x + (r + 0.5) * std::cos(f), fromY = y + (r + 0.5) * std::sin(f);
    bool crossed = false;  // a ray that crossed a stroke goes on crossing it
    for (int step = 0; step < 12; ++step) {
      // Past a bar that crosses the opening the text reads as another angle's.
      const double d = r + 3 + kStep * step;
      if (reach > 0 && d - r > reach) break;
      const double toX = x + d * std::cos(f), toY = y + d * std::sin(f);
      crossed = crossed || finder.CrossesStroke(fromX, fromY, toX, toY);
      if (crossed && (!pastSupports || finder.CrossesStroke(fromX, fromY, toX, toY, true))) break;
      const double past = crossed ? 10 : 0;
      places.push_back({toX - cx, toY - cy,
                        0.5 + 0.2 * step + (t == 0.5 ? 0 : t > 0.3 && t < 0.7 ? 0.3 : 0.6) + past});
    }
  }
  for (double t : {0.5, 0.25, 0.75}) {
    if (t != 0.5 && !pastSupports) break;
    const double m = a1 + t * (a2 - a1);
    const double px = x + (r + 0.3) * std::cos(m), py = y + (r + 0.3) * std::sin(m);
    for (int ring = 0; ring < 4; ++ring) {
      for (int k = 0; k < 8; ++k) {
        PlaceCandidate c = Beside(b, px, py, kDirection[k], 3 + 3 * ring,
                                  6 + 2 * ring + 0.05 * k + (t == 0.5 ? 0 : 0.5));
        // The leader stops a unit short of the text's box.
        const double bx0 = c.x + b.x0, by0 = c.y + b.y0, bx1 = c.x + b.x1, by1 = c.y + b.y1;
        const double nx = std::clamp(px, bx0, bx1), ny = std::clamp(py, by0, by1);
        const double len = std::hypot(nx - px, ny - py);
        c.leader = true;
        c.lx1 = px, c.ly1 = py;
        c.lx2 = px + (nx - px) * (len - 1) / len, c.ly2 = py + (ny - py) * (len - 1) / len;
        // From off the arc's middle a leader only goes into the opening,
        // across no bar; from the middle, across a bar only as the last
        // resort: the value then reads as the next angle's.
        const PlaceBox middle{(bx0 + bx1) / 2, (by0 + by1) / 2, (bx0 + bx1) / 2, (by0 + by1) / 2};
        if (t != 0.5 && !InOpening(middle, 0, 0, x, y, a1, a2)) continue;
        const bool acrossBar = pastSupports && finder.CrossesStroke(c.lx1, c.ly1, middle.x0,
                                                                   middle.y0, true);
        if (t != 0.5 && acrossBar) continue;
        if (acrossBar) c.penalty += FreePlaceFinder::kOverText / 2;
        places.push_back(c);
      }
    }
  }
  return places;
}

// Whether a point's letter ("$A$") stands on serifed feet: a round capital
// (C, G, O, Q, S) meets the line only at its middle, where the glyph's
// ink box already has it.
bool SerifedFeet(const std::string& text) {
  const std::size_t at = text.find_first_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
  return at != std::string::npos &&
         std::string_view("CGOQS").find(text[at]) == std::string_view::npos;
}

}  // namespace

void LabelPlacer::AddLedPlaces(const PlaceBox& box, const Pending& p,
                               std::vector<PlaceCandidate>& places) {
  for (int ring = 0; ring < 3; ++ring) {
    for (int k = 0; k < 8; ++k) {
      PlaceCandidate c = Beside(box, p.x, p.y, kDirection[k], p.ledReach + kStep * ring,
                                kLedPenalty + 2 * ring + 0.05 * k);
      // From the point's rim to a unit short of the letter's box.
      const double bx0 = c.x + box.x0, by0 = c.y + box.y0, bx1 = c.x + box.x1, by1 = c.y + box.y1;
      const double nx = std::clamp(p.x, bx0, bx1), ny = std::clamp(p.y, by0, by1);
      const double len = std::hypot(nx - p.x, ny - p.y);
      if (len < p.ledFrom + 2) continue;
      const double ux = (nx - p.x) / len, uy = (ny - p.y) / len;
      c.leader = true;
      c.lx1 = p.x + p.ledFrom * ux, c.ly1 = p.y + p.ledFrom * uy;
      c.lx2 = nx - ux, c.ly2 = ny - uy;
      places.push_back(c);
    }
  }
}

void LabelPlacer::Line(double x1, double y1, double x2, double y2) {
  lines_.push_back({x1, y1, x2, y2});
}

void LabelPlacer::Member(double x1, double y1, double x2, double y2) {
  members_.push_back({x1, y1, x2, y2});
}

void LabelPlacer::FeetClearOf(double x1, double y1, double x2, double y2, double widthPt) {
  feetBars_.push_back({x1, y1, x2, y2});
  feetBarWidths_.push_back(widthPt);
}

void LabelPlacer::Area(double x0, double y0, double x1, double y1) {
  areas_.push_back({x0, y0, x1, y1});
}

void LabelPlacer::Disk(double cx, double cy, double r) {
  disks_.insert(disks_.end(), {cx, cy, r});
}

void LabelPlacer::Label(const std::string& text, int i, double ox, double oy, int rings) {
  pending_.push_back({text, PointX[i], PointY[i], ox, oy, 0, Kind::kPoint});
  pending_.back().rings = rings;
}

void LabelPlacer::LabelOnRim(const std::string& text, int i, double ox, double oy) {
  Label(text, i, ox, oy);
  pending_.back().onRim = true;
}

void LabelPlacer::LabelNear(const std::string& text, double x, double y, double ox, double oy,
                            double reach) {
  pending_.push_back({text, x, y, ox, oy, reach, Kind::kNear});
}

void LabelPlacer::Angle(const std::string& text, double x, double y, double a1, double a2,
                        double r, double ox, double oy, bool lettered) {
  pending_.push_back({text, x, y, ox, oy, r, Kind::kAngle, a1, a2, lettered});
}

void LabelPlacer::ArcWithText(const std::string& text, int mode, double cx, double cy, double a1,
                              double a2, double r) {
  DrawArc(0, cx, cy, a1, a2, r);
  const double m = (a1 + a2) / 2;
  if (mode == 2) {
    Angle(text, cx, cy, a1, a2, r, -5.5 + (r + 6.5) * std::cos(m), -2.5 + (r + 4.5) * std::sin(m));
  } else {
    Angle(text, cx, cy, a1, a2, r, -2.5 + (r + 3) * std::cos(m), -1.5 + (r + 3) * std::sin(m));
  }
}

void LabelPlacer::Flush() {
  const std::string& written = TexFile.Text();
  const std::size_t begin = OpenPictureStart(written, std::max(OpenPictures, 1));
  // The letters are set in the unit in force where they are written: a
  // figure may scale its picture's drawing after \begin{picture}.
  const double unit = begin == std::string::npos ? 1 : UnitLengthAt(written, written.size());
  FreePlaceFinder finder(unit);
  std::optional<PlaceBox> area;
  if (begin != std::string::npos) {
    ReadPictureInk(written, begin, written.size(), finder);
    area = PictureArea(written, begin);
  }
  if (within_) area = PlaceBox{within_->x1, within_->y1, within_->x2, within_->y2};
  for (const Stroke& s : lines_) finder.Stroke(s.x1, s.y1, s.x2, s.y2);
  for (const Stroke& a : areas_) finder.Area(a.x1, a.y1, a.x2, a.y2);
  for (const Pending& p : pending_) {
    if (p.kind == Kind::kPoint) finder.Anchor({p.x, p.y, p.x, p.y});
  }

  const bool blue = letters_ == Letters::kSmallBlue;
  // Each text's place, shape, index among the finder's texts and, for an
  // angle's value, the places it was chosen from.
  struct Chosen {
    PlaceCandidate place;
    TextShape shape;
    std::size_t text;
    std::vector<PlaceCandidate> places;
  };
  std::vector<Chosen> chosen;
  for (const Pending& p : pending_) {
    const bool angle = p.kind == Kind::kAngle;
    const bool plain = angle && !p.lettered;
    const TextShape shape = ShapeOfPutText(
        plain ? "\\scriptsize " + p.text
              : (blue && !angle ? "\\small \\Blue{" : "\\scriptsize " + LabelColor + "{") +
                    p.text + "}",
        unit);
    const PlaceBox box = shape.Bounds();
    // The drawn offset first; then the places around the point, ring by
    // ring. A mark's text may go farther out than a letter from its point.
    std::vector<PlaceCandidate> places;
    // Where asked, an angle's drawn place outside its opening is not tried.
    const bool drawn = !angle || !inOpening_ ||
                       InOpening(box, p.x + p.ox, p.y + p.oy, p.x, p.y, p.a1, p.a2);
    if (angle) {
      places = AnglePlaces(finder, box, p.x, p.y, p.ox, p.oy, p.a1, p.a2, p.reach, clearAngles_,
                           drawn, inOpening_ && pastSupports_, angleReach_);
    } else {
      places.push_back({p.x + p.ox, p.y + p.oy, 0});
      for (const auto& [ox, oy] : p.also) places.push_back({p.x + ox, p.y + oy, 1.4});
      const int rings = p.reach > 0 ? 7 : p.rings;
      for (int ring = 0; ring < rings; ++ring) {
        for (int k = 0; k < 8; ++k) {
          places.push_back(Beside(box, p.x, p.y, kDirection[k], p.reach + kGap + kStep * ring,
                                  1 + 2 * ring + 0.05 * k));
        }
      }
    }
    const std::size_t led = places.size();
    if (p.kind == Kind::kPoint && p.ledReach > 0) AddLedPlaces(box, p, places);
    // A letter moved from its drawn place stays inside the picture: past its
    // edges stand the heading, the data beside it and the next variant.
    const double top = area && p.kind == Kind::kPoint && lettersTop_
                           ? std::max(area->y1, *lettersTop_)
                           : area ? area->y1 : 0;
    for (std::size_t k = drawn ? 1 : 0; area && k < places.size(); ++k) {
      const PlaceBox b{places[k].x + box.x0, places[k].y + box.y0, places[k].x + box.x1,
                       places[k].y + box.y1};
      if (b.x0 < area->x0 || b.x1 > area->x1 || b.y0 < area->y0 || b.y1 > top) {
        places[k].penalty += FreePlaceFinder::kOutside;
      }
    }
    // A letter of a point outside a disk reads as on the wheel inside its
    // rim, however clear of the rim's stroke it stands.
    for (std::size_t d = 0; d + 2 < disks_.size(); d += 3) {
      const double cx = disks_[d], cy = disks_[d + 1], r = disks_[d + 2];
      if (p.onRim || std::hypot(p.x - cx, p.y - cy) < r - 1) continue;
      for (PlaceCandidate& c : places) {
        const double nx = std::clamp(cx, c.x + box.x0, c.x + box.x1);
        const double ny = std::clamp(cy, c.y + box.y0, c.y + box.y1);
        if (std::hypot(nx - cx, ny - cy) < r + 1) c.penalty += FreePlaceFinder::kOnFill;
      }
    }
    // Where asked, an angle's value touched by ink is the last resort: a
    // leader across a bar to a clear place reads better than a value on a
    // support's stroke.
    if (angle && clearAngles_) {
      // Past a support's outline a value keeps a hair's gap from it too: a
      // hatching's teeth just short of the digits read as touching them.
      TextShape kept = shape;
      if (pastSupports_) {
        const double gap = 0.9 / unit;
        for (PlaceBox& g : kept.glyphs) g = {g.x0 - gap, g.y0 - gap, g.x1 + gap, g.y1 + gap};
      }
      for (PlaceCandidate& c : places) {
        if (finder.CostParts(kept, c.x, c.y).Touched()) {
          // A hair's gap short is better than across a bar, or on ink.
          const bool touched = !pastSupports_ || finder.CostParts(shape, c.x, c.y).Touched();
          c.penalty += touched ? FreePlaceFinder::kOverText : FreePlaceFinder::kOutside / 2;
        } else if (angleClearance_ && finder.CostParts(shape, c.x, c.y).Grazed()) {
          c.penalty += FreePlaceFinder::kOutside / 2;
        }
        // A leader grazing a joint reads as pointing at that point.
        for (const Pending& q : pending_) {
          if (c.leader && q.kind == Kind::kPoint &&
              PlaceAnchor{c.lx1, c.ly1, c.lx2, c.ly2}.Distance(q.x, q.y) < 4) {
            c.penalty += 10 * FreePlaceFinder::kCloseBy;
            break;
          }
        }
      }
    }
    // Where asked, a value on a leader stands in its angle's opening past the
    // arc if it can: across a side it reads as the next angle's.
    if (angle && inOpening_) {
      const PlaceBox middle{(box.x0 + box.x1) / 2, (box.y0 + box.y1) / 2,
                            (box.x0 + box.x1) / 2, (box.y0 + box.y1) / 2};
      for (PlaceCandidate& c : places) {
        if (c.leader && !InOpening(middle, c.x, c.y, p.x, p.y, p.a1, p.a2)) c.penalty += 20;
      }
    }
    const PlaceAnchor own{p.x, p.y, p.x, p.y};
    if (p.kind == Kind::kPoint) {
      // A bar's half width, and the hair a letter keeps off even its own bar.
      constexpr double kHalfWidth = 0.5, kHair = 0.5;
      for (PlaceCandidate& c : places) {
        const PlaceBox b{c.x + box.x0, c.y + box.y0, c.x + box.x1, c.y + box.y1};
        const double mine = own.Distance(b);
        for (const Stroke& m : members_) {
          const PlaceAnchor bar{m.x1, m.y1, m.x2, m.y2};
          const double ink = bar.Distance(b) - kHalfWidth;
          // A bar that ends at the point or runs through it is the point's own.
          if (ink < kHair || (bar.Distance(p.x, p.y) > 1 && ink < mine)) {
            c.penalty += FreePlaceFinder::kAmbiguous;
            break;
          }
        }
      }
    }
    if (p.kind == Kind::kPoint && !feetBars_.empty() && SerifedFeet(p.text)) {
      for (PlaceCandidate& c : places) {
        bool near = false;
        for (const PlaceBox& g : shape.glyphs) {
          const PlaceBox foot = FootSerifBox({c.x + g.x0, c.y + g.y0, c.x + g.x1, c.y + g.y1}, unit);
          for (std::size_t k = 0; k < feetBars_.size() && !near; ++k) {
            const Stroke& b = feetBars_[k];
            near = SegmentBoxDistance(b.x1, b.y1, b.x2, b.y2, foot) <
                   (feetBarWidths_[k] / 2 + kLetterClearancePt) / unit;
          }
        }
        if (near) c.penalty += FreePlaceFinder::kThroughGlyph + FreePlaceFinder::kNearInk;
      }
    }
    // Where a place about the point is clear, the places on a leader go:
    // clear, nothing the finder knows is on it or within a letter's
    // clearance, and no rule here sets it back (a foot serif on a bar, a
    // place past the area kept within).
    if (led < places.size()) {
      const bool clear = std::any_of(places.begin(), places.begin() + std::ptrdiff_t(led),
                                     [&](const PlaceCandidate& c) {
                                       return c.penalty < kLedPenalty &&
                                              !finder.CostParts(shape, c.x, c.y, &own).Grazed();
                                     });
      if (clear) places.resize(led);
    }
    const std::size_t index = finder.TextCount();
    const PlaceCandidate c =
        places[finder.Choose(shape, places, p.kind == Kind::kPoint ? &own : nullptr)];
    chosen.push_back({c, shape, index, angle ? std::move(places) : std::vector<PlaceCandidate>{}});
  }
  // An angle's value placed before a letter that came to stand beside it
  // as one word ("M 60°") takes another of its places, now that the
  // letter is known, where that costs less: the letter has fewer places
  // than the value. A value on a leader stays: its leader is drawn.
  for (std::size_t i = 0; valuesAfterLetters_ && i < chosen.size(); ++i) {
    Chosen& ch = chosen[i];
    if (pending_[i].kind != Kind::kAngle || ch.place.leader) continue;
    if (finder.CostParts(ch.shape, ch.place.x, ch.place.y).words == 0) continue;
    // Judged without itself: moved far off while its places are weighed.
    constexpr double kFar = 1e6;
    finder.ShiftText(ch.text, kFar, kFar);
    const double now = finder.Cost(ch.shape, ch.place, nullptr);
    std::optional<PlaceCandidate> better;
    double least = now;
    for (const PlaceCandidate& c : ch.places) {
      if (c.leader || c.penalty >= least) continue;
      const double cost = finder.Cost(ch.shape, c, nullptr);
      if (cost < least) least = cost, better = c;
    }
    const PlaceCandidate to = better ? *better : ch.place;
    finder.ShiftText(ch.text, to.x - ch.place.x - kFar, to.y - ch.place.y - kFar);
    ch.place = to;
  }
  for (std::size_t i = 0; i < chosen.size(); ++i) {
    const Pending& p = pending_[i];
    const PlaceCandidate& c = chosen[i].place;
    if (p.kind == Kind::kAngle) {
      if (p.lettered) {
        PutLabel(p.text, c.x, c.y);
      } else {
        PutScriptText(p.text, c.x, c.y);
      }
      if (c.leader) DrawLine(c.lx1, c.ly1, c.lx2, c.ly2);
    } else {
      if (blue) {
        PutBlueLabel(p.text, c.x, c.y);
      } else {
        PutLabel(p.text, c.x, c.y);
      }
      if (c.leader) DrawLine(c.lx1, c.ly1, c.lx2, c.ly2);
    }
  }
  pending_.clear();
  lines_.clear();
  areas_.clear();
  members_.clear();
  feetBars_.clear();
  feetBarWidths_.clear();
  disks_.clear();
  within_.reset();
  lettersTop_.reset();
}

bool AngleTextCrowded(const std::string& text, double tx, double ty,
                      const std::vector<double>& strokes, const std::vector<double>& boxes) {
  FreePlaceFinder finder(1);
  for (std::size_t k = 0; k + 3 < strokes.size(); k += 4) {
    finder.Stroke(strokes[k], strokes[k + 1], strokes[k + 2], strokes[k + 3]);
  }
  for (std::size_t k = 0; k + 3 < boxes.size(); k += 4) {
    finder.Area(boxes[k], boxes[k + 1], boxes[k + 2], boxes[k + 3]);
  }
  return finder.Cost(ShapeOfPutText("\\scriptsize " + text), tx, ty) > 0;
}
