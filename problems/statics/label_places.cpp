/*
 * Finds where a figure's labels can stand by scoring lists of candidate places against the ink
 * already in the picture. The ink comes from TeX text written earlier or is added piece by piece,
 * and has to be in place before a label is judged against it. The free functions build candidates
 * as box centres, in order of preference; the class turns a text into glyph boxes, shifts each
 * centre to the \put point and lets the finder choose. Text sizes arrive in points while places
 * are in picture units, so the unit length kept with the ink has to be the one of the picture
 * being drawn.
 */
#include "problems/statics/label_places.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "figures/picture_ink.h"
#include "figures/primitives.h"
#include "figures/vectors.h"
#include "shell/state.h"
#include "shell/texout/channel.h"

namespace {

// A label of half sizes hw, hh about its centre: one box.
TextShape LabelBox(double hw, double hh) {
  // The box is symmetric about the origin, so a candidate's centre goes to the finder unshifted,
  // whereas a text's shape counts from its \put point.
  TextShape s;
  s.glyphs.push_back({-hw, -hh, hw, hh});
  return s;
}

// The caller's penalty and the leader's price add up: the third place tried, at 0.02, starts at
// 4.02 if it has a leader, before any ink counts against it.
PlaceCandidate Candidate(const LabelPlace& p, double penalty) {
  return {p.x,  p.y, penalty + (p.leader ? kLabelLeaderPreference : 0), p.leader, p.x1, p.y1,
          p.x2, p.y2};
}

}  // namespace

void LabelPlaces::AddSegment(double x1, double y1, double x2, double y2) {
  ink_.Stroke(x1, y1, x2, y2);
}

void LabelPlaces::AddBox(double x0, double y0, double x1, double y1) { ink_.Area(x0, y0, x1, y1); }

LabelPlaces LabelPlaces::OfWrittenPicture() {
  LabelPlaces places;
  const std::string& written = TexFile.Text();
  // At least one open picture is asked for, even while the counter stands at 0.
  const std::size_t begin = OpenPictureStart(written, std::max(OpenPictures, 1));
  // With no picture found, the result has no ink and keeps the default unit of 1.
  if (begin == std::string::npos) return places;
  places.unit_ = UnitLengthAt(written, begin);
  // The finder is rebuilt with the picture's unit before any ink is read into it; the default one
  // knows nothing of that unit.
  places.ink_ = FreePlaceFinder(places.unit_);
  ReadPictureInk(written, begin, written.size(), places.ink_);
  return places;
}

LabelPlaces LabelPlaces::OfWrittenSince(std::size_t mark) {
  LabelPlaces places;
  const std::string& written = TexFile.Text();
  // A mark equal to the length is accepted and reads an empty range; only one beyond the end
  // returns early.
  if (mark > written.size()) return places;
  places.unit_ = UnitLengthAt(written, mark);
  places.ink_ = FreePlaceFinder(places.unit_);
  ReadPictureInk(written, mark, written.size(), places.ink_);
  return places;
}

void LabelPlaces::KeepClear(double x0, double y0, double x1, double y1) {
  ink_.TextBox(x0, y0, x1, y1);
}

void LabelPlaces::AddText(std::string_view content, double x, double y) {
  ink_.Text(ShapeOfPutText(content, unit_), x, y);
}

int LabelPlaces::TextsReadingWith(std::string_view content, double x, double y,
                                  double slackPt) const {
  TextShape shape = ShapeOfPutText(content, unit_);
  // The slack is in points and the glyph boxes in picture units: 2 pt at 4 pt per unit widens each
  // glyph by 0.5 on either side. Heights stay as they are, since words run together sideways.
  for (PlaceBox& g : shape.glyphs) g.x0 -= slackPt / unit_, g.x1 += slackPt / unit_;
  const PlaceCostParts parts = ink_.CostParts(shape, x, y);
  return parts.words + parts.texts;
}

void LabelPlaces::AddMember(double x1, double y1, double x2, double y2) {
  ink_.Anchor({x1, y1, x2, y2});
}

PlaceBox LabelPlaces::TextBounds(std::string_view content) const {
  return ShapeOfPutText(content, unit_).Bounds();
}

TextShape WithItalicOverhang(TextShape shape, double em, double ptPerUnit) {
  // The early return also protects the search below, which would otherwise dereference the end of
  // an empty list.
  if (em <= 0 || shape.glyphs.empty()) return shape;
  // The finder takes a glyph's ink as its box less a side bearing; the
  // overhang reaches past the box, so the bearing is given back too.
  const std::size_t lead =
      std::min_element(shape.glyphs.begin(), shape.glyphs.end(),
                       [](const PlaceBox& a, const PlaceBox& c) { return a.x0 < c.x0; }) -
      shape.glyphs.begin();
  // The sizes can be fewer than the glyphs (LabelBox fills none), so 8 pt stands in for a missing
  // one.
  const double size = lead < shape.sizes.size() ? shape.sizes[lead] : 8;
  // At 0.109 em and 8 pt the overhang is 0.872 pt, plus the bearing. The glyph's box grows to the
  // right over its whole height, so when it is also the rightmost glyph the centre of the bounds
  // moves right by half the growth.
  shape.glyphs[lead].x1 += (em * size + kLetterSideBearingPt) / ptPerUnit;
  return shape;
}

LabelPlace LabelPlaces::PlaceText(std::string_view content,
                                  const std::vector<LabelPlace>& candidates,
                                  const PlaceAnchor* own, double italicOverhangEm) {
  return PlaceShape(WithItalicOverhang(ShapeOfPutText(content, unit_), italicOverhangEm, unit_),
                    candidates, own);
}

LabelPlace LabelPlaces::PlaceShape(const TextShape& shape,
                                   const std::vector<LabelPlace>& candidates,
                                   const PlaceAnchor* own) {
  const PlaceBox b = shape.Bounds();
  // The offset from the \put point to the box's centre: with cx = 1.5, a candidate centred at x =
  // 10 is written at 8.5.
  const double cx = (b.x0 + b.x1) / 2, cy = (b.y0 + b.y1) / 2;
  // Judged where it will be written: the picture's numbers have two decimals.
  const auto written = [](double v) { return std::nearbyint(v * 100) / 100; };
  std::vector<PlaceCandidate> tried;
  for (const LabelPlace& c : candidates) {
    // The 0.01 per position makes the earlier of two equally good places win. Over a long list it
    // adds up: the last of ByMiddle's 378 places starts 3.77 dearer than the first, nearly the
    // price of a leader.
    PlaceCandidate t = Candidate(c, 0.01 * tried.size());
    // Only the \put point is shifted and rounded; the leader's ends are already picture
    // coordinates. Rounding comes after the shift, because the shifted number is the one written.
    t.x = written(t.x - cx), t.y = written(t.y - cy);
    tried.push_back(t);
  }
  // The list of candidates must not be empty, as there would be no element to refer to.
  const PlaceCandidate& chosen = tried[ink_.Choose(shape, tried, own)];
  // The position in tried equals the position in candidates, so the leader is taken from the
  // original entry, and x, y change from box centre to \put point.
  LabelPlace p = candidates[&chosen - tried.data()];
  p.x = chosen.x, p.y = chosen.y;
  return p;
}

std::vector<double> LabelPlaces::TextCosts(std::string_view content,
                                           const std::vector<LabelPlace>& candidates,
                                           const std::vector<bool>& judged,
                                           const PlaceAnchor* own) const {
  const TextShape shape = ShapeOfPutText(content, unit_);
  const PlaceBox b = shape.Bounds();
  // A skipped place keeps 0, the same as a free one, so the caller has to consult judged before
  // comparing costs. That list needs an entry for each candidate.
  std::vector<double> costs(candidates.size(), 0);
  for (std::size_t i = 0; i < candidates.size(); ++i) {
    if (!judged[i]) continue;
    // No penalty for position and no rounding here, so these costs can differ slightly from those
    // PlaceShape compares.
    PlaceCandidate t = Candidate(candidates[i], 0);
    t.x -= (b.x0 + b.x1) / 2, t.y -= (b.y0 + b.y1) / 2;
    costs[i] = ink_.Cost(shape, t, own);
  }
  return costs;
}

bool LabelPlaces::TextGrazed(std::string_view content, LabelPlace c) const {
  const TextShape shape = ShapeOfPutText(content, unit_);
  const PlaceBox b = shape.Bounds();
  // Only the text is tested; a leader carried by c plays no part.
  return ink_.CostParts(shape, c.x - (b.x0 + b.x1) / 2, c.y - (b.y0 + b.y1) / 2).Grazed();
}

bool LabelPlaces::Clear(LabelPlace p, double hw, double hh) const {
  return !ink_.CostParts(LabelBox(hw, hh), p.x, p.y).Touched();
}

LabelPlace LabelPlaces::PlaceTextByPoint(std::string_view content, double putX, double putY,
                                         double x, double y, double italicOverhangEm) {
  const TextShape shape =
      WithItalicOverhang(ShapeOfPutText(content, unit_), italicOverhangEm, unit_);
  const PlaceBox b = shape.Bounds();
  // The wanted \put point is turned into a box centre because PlaceShape takes centres and
  // subtracts the same offset again. If this first place wins, the caller gets its own point back,
  // rounded to two decimals.
  const LabelPlace first{putX + (b.x0 + b.x1) / 2, putY + (b.y0 + b.y1) / 2};
  std::vector<LabelPlace> candidates{first};
  const std::vector<LabelPlace> ring =
      AroundPoint(x, y, (b.x1 - b.x0) / 2, (b.y1 - b.y0) / 2, first.x - x, first.y - y);
  candidates.insert(candidates.end(), ring.begin(), ring.end());
  return PlaceShape(shape, candidates, nullptr);
}

LabelPlace LabelPlaces::PlaceTextByRim(std::string_view content, double putX, double putY,
                                       double x, double y, double r) {
  const PlaceBox b = TextBounds(content);
  const LabelPlace first{putX + (b.x0 + b.x1) / 2, putY + (b.y0 + b.y1) / 2};
  std::vector<LabelPlace> candidates{first};
  const std::vector<LabelPlace> ring =
      AroundRim(x, y, r, (b.x1 - b.x0) / 2, (b.y1 - b.y0) / 2, first.x - x, first.y - y);
  candidates.insert(candidates.end(), ring.begin(), ring.end());
  // An anchor of no length: the centre of the disk stands as the thing named, to be weighed
  // against the anchors from AddMember.
  const PlaceAnchor own{x, y, x, y};
  return PlaceText(content, candidates, &own);
}

void PutLabelByPoint(LabelPlaces& drawn, std::string_view s, double putX, double putY, double x,
                     double y, double italicOverhangEm) {
  // The size and colour are wrapped round s only for measuring, as PutLabel receives the bare s.
  // They have to match what PutLabel writes, or the box judged is not the box drawn.
  const LabelPlace p =
      drawn.PlaceTextByPoint("\\scriptsize " + LabelColor + "{" + std::string(s) + "}", putX,
                             putY, x, y, italicOverhangEm);
  PutLabel(s, p.x, p.y);
}

void PutLabelByRim(LabelPlaces& drawn, std::string_view s, double putX, double putY, double x,
                   double y, double r) {
  const LabelPlace p = drawn.PlaceTextByRim(
      "\\scriptsize " + LabelColor + "{" + std::string(s) + "}", putX, putY, x, y, r);
  PutLabel(s, p.x, p.y);
}

bool LabelPlaces::Free(LabelPlace p, double hw, double hh) const {
  return ink_.Cost(LabelBox(hw, hh), Candidate(p, 0)) == 0;
}

LabelPlace LabelPlaces::Place(const std::vector<LabelPlace>& candidates, double hw, double hh,
                              const PlaceAnchor* own) {
  // The first free place, else the one that covers least.
  std::vector<PlaceCandidate> tried;
  for (const LabelPlace& c : candidates) tried.push_back(Candidate(c, 0.01 * tried.size()));
  // Returns the candidate as given, with x, y still the box's centre and unrounded, unlike
  // PlaceShape.
  return candidates[ink_.Choose(LabelBox(hw, hh), tried, own)];
}

namespace {

// A leader that comes level from the left ends at the text's left middle,
// where it reads as a minus sign before it: it ends at the box's lower left
// corner instead.
void EndAtFoot(LabelPlace& p, double hw, double hh) {
  if (LeaderReadsAsMinus(p)) p.x2 = p.x - hw, p.y2 = p.y - hh;
}

// The place t of the way along the member from (x1, y1) to (x2, y2), on
// side s of its left normal (nx, ny), for a box of half sizes hw, hh whose
// centre stands off + extra off the line; when extra > 0, a leader from the
// member's edge to where it meets the box: no stroke can pass between the
// leader and its text unseen.
LabelPlace OffMember(double x1, double y1, double x2, double y2, double t, int s, double nx,
                     double ny, double hw, double hh, double off, double extra) {
  const double mx = x1 + (x2 - x1) * t, my = y1 + (y2 - y1) * t;
  LabelPlace p{mx + s * (off + extra) * nx, my + s * (off + extra) * ny};
  if (extra > 0) {
    // Distance from the box's centre to its edge along the normal. A component near zero borrows
    // the other quotient, which avoids dividing by zero.
    const double inBox = std::min(std::fabs(nx) > 1e-9 ? hw / std::fabs(nx) : hh / std::fabs(ny),
                                  std::fabs(ny) > 1e-9 ? hh / std::fabs(ny) : hw / std::fabs(nx));
    // For a level member with hh = 2, off is 3.2; at extra 6 the centre stands 9.2 off the line
    // and the leader runs from 0.3 to 7.2, the box's edge.
    const double end = off + extra - inBox;
    p.leader = true;
    p.x1 = mx + s * kLeaderFoot * nx, p.y1 = my + s * kLeaderFoot * ny;
    p.x2 = mx + s * end * nx, p.y2 = my + s * end * ny;
    EndAtFoot(p, hw, hh);
  }
  return p;
}

}  // namespace

std::vector<LabelPlace> BesideMember(double x1, double y1, double x2, double y2, int side,
                                     double hw, double hh, bool farBothSides) {
  // The two ends must differ, since the normal is divided by this length.
  const double len = std::hypot(x2 - x1, y2 - y1);
  const double nx = -(y2 - y1) / len, ny = (x2 - x1) / len;  // the left normal
  // The box clears the member when its centre stands this far off the line.
  const double off = hw * std::fabs(nx) + hh * std::fabs(ny) + 1.2;
  std::vector<LabelPlace> places;
  // The nesting sets the preference: all 14 places touching distance from the bar come before any
  // leader. The list holds 42 places, or 70 with farBothSides.
  for (const double extra : {0.0, 6.0, 12.0, 18.0, 24.0}) {
    for (const double t : {0.5, 1.0 / 3, 2.0 / 3, 0.2, 0.8, 0.1, 0.9}) {
      for (const int s : {side, -side}) {
        if (extra > 0 && s != side && !farBothSides) continue;
        places.push_back(OffMember(x1, y1, x2, y2, t, s, nx, ny, hw, hh, off, extra));
      }
    }
  }
  return places;
}

std::vector<LabelPlace> AroundPoint(double x, double y, double hw, double hh, double dx,
                                    double dy) {
  // Without a usable direction the search starts up and to the right, at 45 degrees.
  const double a0 = std::hypot(dx, dy) > 1e-9 ? std::atan2(dy, dx) : std::numbers::pi / 4;
  std::vector<LabelPlace> places;
  for (const double gap : {1.5, 3.0, 4.5, 6.0}) {
    for (int k = 0; k < 16; ++k) {
      // 0, +1, -1, +2, -2 ... steps of 22.5 degrees, the opposite one last.
      const int step = (k + 1) / 2 * (k % 2 == 1 ? 1 : -1);
      const double a = a0 + step * std::numbers::pi / 8;
      const double ux = std::cos(a), uy = std::sin(a);
      // From the centre to the box's edge along (ux, uy).
      const double toEdge = std::min(std::fabs(ux) > 1e-9 ? hw / std::fabs(ux) : 1e9,
                                     std::fabs(uy) > 1e-9 ? hh / std::fabs(uy) : 1e9);
      places.push_back({x + (toEdge + gap) * ux, y + (toEdge + gap) * uy});
    }
  }
  return places;
}

std::vector<LabelPlace> AroundRim(double x, double y, double r, double hw, double hh, double dx,
                                  double dy) {
  const double a0 = std::hypot(dx, dy) > 1e-9 ? std::atan2(dy, dx) : std::numbers::pi / 4;
  std::vector<LabelPlace> places;
  for (const double gap : {1.5, 3.0, 4.5}) {
    for (int k = 0; k < 16; ++k) {
      const int step = (k + 1) / 2 * (k % 2 == 1 ? 1 : -1);
      const double a = a0 + step * std::numbers::pi / 8;
      const double ux = std::cos(a), uy = std::sin(a);
      // Out along (ux, uy) until the box's nearest point (a corner on a
      // slant) is r + gap from the centre.
      double d = r + gap + std::min(std::fabs(ux) > 1e-9 ? hw / std::fabs(ux) : 1e9,
                                    std::fabs(uy) > 1e-9 ? hh / std::fabs(uy) : 1e9);
      // Each pass measures the box's nearest distance from the centre and moves the box by what is
      // lacking. For r = 10, gap 1.5, hw = 4, hh = 2 at 45 degrees, d starts at 14.33, gains 1.32,
      // then about 0.01; at 0 degrees the start is already exact.
      for (int i = 0; i < 4; ++i) {
        const double ex = std::max(std::fabs(d * ux) - hw, 0.0),
                     ey = std::max(std::fabs(d * uy) - hh, 0.0);
        d += r + gap - std::hypot(ex, ey);
      }
      places.push_back({x + d * ux, y + d * uy});
    }
  }
  return places;
}

bool LeaderReadsAsMinus(const LabelPlace& p) {
  return p.leader && LevelFromLeft(p.x1, p.y1, p.x2, p.y2);
}

LabelPlace OnLeader(double sx, double sy, double cx, double cy, double hw, double hh) {
  LabelPlace p{cx, cy};
  // The start must lie outside the box, apart from its centre: dl is a divisor, and a start inside
  // would put the leader's end behind it.
  const double dl = std::hypot(cx - sx, cy - sy);
  const double dx = (cx - sx) / dl, dy = (cy - sy) / dl;
  const double inBox = std::min(std::fabs(dx) > 1e-9 ? hw / std::fabs(dx) : 1e9,
                                std::fabs(dy) > 1e-9 ? hh / std::fabs(dy) : 1e9);
  p.leader = true;
  p.x1 = sx, p.y1 = sy;
  p.x2 = cx - inBox * dx, p.y2 = cy - inBox * dy;
  EndAtFoot(p, hw, hh);
  return p;
}

std::vector<LabelPlace> ByMiddle(double x1, double y1, double x2, double y2, int side, double hw,
                                 double hh) {
  const double len = std::hypot(x2 - x1, y2 - y1);
  const double nx = -(y2 - y1) / len, ny = (x2 - x1) / len;
  const double off = hw * std::fabs(nx) + hh * std::fabs(ny) + 1.2;
  std::vector<LabelPlace> places;
  for (const double t : {0.5, 0.42, 0.58}) {
    for (const int s : {side, -side}) {
      places.push_back(OffMember(x1, y1, x2, y2, t, s, nx, ny, hw, hh, off, 0));
    }
  }
  // The leaders: straight out, then with the text slid towards either end,
  // where a crowded corner may leave room farther along.
  const double ux = (x2 - x1) / len, uy = (y2 - y1) / len;
  for (const double extra : {2.0, 3.5, 5.0, 6.5, 8.0, 10.0, 12.0}) {
    for (const double slide : {0.0, 3.0, -3.0, 6.0, -6.0, 9.0, -9.0, 12.0, -12.0}) {
      // Drops only the pair 2 and 0: 2 with a slide of 3 gives 3.61, and 3.5 straight out just
      // passes. The remaining 62 pairs give six places each.
      if (std::hypot(extra, slide) < 3.5) continue;  // a leader too short to see
      for (const double t : {0.5, 0.42, 0.58}) {
        for (const int s : {side, -side}) {
          const double mx = x1 + (x2 - x1) * t, my = y1 + (y2 - y1) * t;
          // From the member's edge towards the box's centre, up to the box.
          places.push_back(OnLeader(mx + s * kLeaderFoot * nx, my + s * kLeaderFoot * ny,
                                    mx + s * (off + extra) * nx + slide * ux,
                                    my + s * (off + extra) * ny + slide * uy, hw, hh));
        }
      }
    }
  }
  return places;
}
