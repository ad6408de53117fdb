#include "figures/free_place.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace {

// A text and a neighbour's glyphs may come this close (pt) before they
// count as covering each other (on one line, a word space: GlyphsRunTogether);
// strokes this close count as close by.
constexpr double kTextGapPt = 0.5, kClosePt = 1.0;
// A picture's thin line (\thinlines).
constexpr double kThinLinePt = 0.4;
// How far (pt) a modelled glyph's side may lie from where latex sets it: a
// 4-digit \scriptsize number is modelled 0.03pt narrower than cmr8 sets it,
// and a \put is written to a hundredth of a unit.
constexpr double kMetricSlackPt = 0.1;
// A glyph at another's right reads with it while its baseline is raised
// by at most this share of the larger size (an exponent: "M¹⁰" with "10"
// just over M's top) or lowered by at most this share (an index, "B_C").
// One standing over the other (reaching back over it by more than
// kStackedPt) is not beside it. A glyph lower than kFlatShare of its size
// (a bar, an accent, a line font's piece) is no letter.
constexpr double kRaisedMost = 0.8, kLoweredMost = 0.5, kStackedPt = 0.5, kFlatShare = 0.3;
// Baselines less than this share of the smaller size apart (about a
// quarter of the x-height) are one line; a script is at most this share of
// its base's size.
constexpr double kSameLineShare = 0.1, kScriptLargest = 1.05;
// How much nearer its own anchor than any other a text must stand (pt).
constexpr double kAmbiguityPt = 1.0;

bool Overlap(const PlaceBox& a, const PlaceBox& b) {
  return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1;
}

PlaceBox Grown(const PlaceBox& b, double d) { return {b.x0 - d, b.y0 - d, b.x1 + d, b.y1 + d}; }

PlaceBox Union(const PlaceBox& a, const PlaceBox& b) {
  return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

// The middle of a glyph: its box less a quarter on every side, where a
// stroke reads as crossing the letter out.
PlaceBox Middle(const PlaceBox& g) {
  const double dx = (g.x1 - g.x0) / 4, dy = (g.y1 - g.y0) / 4;
  return {g.x0 + dx, g.y0 + dy, g.x1 - dx, g.y1 - dy};
}

// Whether the segment from (x1, y1) to (x2, y2) meets the box.
bool SegmentMeetsBox(double x1, double y1, double x2, double y2, const PlaceBox& b) {
  const auto [t0, t1] = SegmentPartInBox(x1, y1, x2, y2, b);
  return t0 <= t1;
}

double Cross(double ax, double ay, double bx, double by) { return ax * by - ay * bx; }

// Whether segments pq and rs cross (touching ends do not count).
bool SegmentsCross(double px, double py, double qx, double qy, double rx, double ry, double sx,
                   double sy) {
  const double d1 = Cross(qx - px, qy - py, rx - px, ry - py);
  const double d2 = Cross(qx - px, qy - py, sx - px, sy - py);
  const double d3 = Cross(sx - rx, sy - ry, px - rx, py - ry);
  const double d4 = Cross(sx - rx, sy - ry, qx - rx, qy - ry);
  return d1 * d2 < 0 && d3 * d4 < 0;
}

// Whether a convex polygon (x, y pairs) and a box overlap: no separating
// axis among the box's two and the polygon's edge normals.
bool PolygonMeetsBox(const std::vector<double>& poly, const PlaceBox& b) {
  const std::size_t n = poly.size() / 2;
  double x0 = poly[0], x1 = poly[0], y0 = poly[1], y1 = poly[1];
  for (std::size_t i = 0; i < n; ++i) {
    x0 = std::min(x0, poly[2 * i]), x1 = std::max(x1, poly[2 * i]);
    y0 = std::min(y0, poly[2 * i + 1]), y1 = std::max(y1, poly[2 * i + 1]);
  }
  if (!Overlap({x0, y0, x1, y1}, b)) return false;
  const double corners[4][2] = {{b.x0, b.y0}, {b.x1, b.y0}, {b.x1, b.y1}, {b.x0, b.y1}};
  for (std::size_t i = 0; i < n; ++i) {
    const std::size_t j = (i + 1) % n;
    const double nx = poly[2 * j + 1] - poly[2 * i + 1], ny = poly[2 * i] - poly[2 * j];
    double pmin = std::numeric_limits<double>::max(), pmax = -pmin, bmin = pmin, bmax = -pmin;
    for (std::size_t k = 0; k < n; ++k) {
      const double v = nx * poly[2 * k] + ny * poly[2 * k + 1];
      pmin = std::min(pmin, v), pmax = std::max(pmax, v);
    }
    for (const auto& c : corners) {
      const double v = nx * c[0] + ny * c[1];
      bmin = std::min(bmin, v), bmax = std::max(bmax, v);
    }
    if (pmax <= bmin || bmax <= pmin) return false;
  }
  return true;
}

double PointSegmentDistance(double x, double y, double x1, double y1, double x2, double y2) {
  const double dx = x2 - x1, dy = y2 - y1, len2 = dx * dx + dy * dy;
  double t = len2 > 0 ? ((x - x1) * dx + (y - y1) * dy) / len2 : 0;
  t = std::clamp(t, 0.0, 1.0);
  // Not std::hypot: this runs for every anchor at every place tried, and the
  // plain root is several times faster with no overflow to fear at figure sizes.
  const double ex = x - (x1 + t * dx), ey = y - (y1 + t * dy);
  return std::sqrt(ex * ex + ey * ey);
}

}  // namespace

std::array<double, 2> SegmentPartInBox(double x1, double y1, double x2, double y2, const PlaceBox& b) {
  double t0 = 0, t1 = 1;
  const double dx = x2 - x1, dy = y2 - y1;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {x1 - b.x0, b.x1 - x1, y1 - b.y0, b.y1 - y1};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] < 0) return {1, 0};
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0) {
      t0 = std::max(t0, t);
    } else {
      t1 = std::min(t1, t);
    }
    if (t0 > t1) return {t0, t1};
  }
  return {t0, t1};
}

PlaceBox LetterInkBox(const PlaceBox& glyph, double ptPerUnit) {
  const double side = kLetterSideBearingPt / ptPerUnit;
  if (glyph.x1 - glyph.x0 <= 2 * side) {
    const double mid = (glyph.x0 + glyph.x1) / 2;
    return {mid, glyph.y0, mid, glyph.y1};
  }
  return {glyph.x0 + side, glyph.y0, glyph.x1 - side, glyph.y1};
}

PlaceBox FootSerifBox(const PlaceBox& glyph, double ptPerUnit) {
  constexpr double kFootBearingPt = 0.3, kSerifPt = 0.6;
  return {glyph.x0 + kFootBearingPt / ptPerUnit, glyph.y0, glyph.x1 - kFootBearingPt / ptPerUnit,
          glyph.y0 + kSerifPt / ptPerUnit};
}

double BoxOverflow(const PlaceBox& b, const PlaceBox& area) {
  return std::max(0.0, area.x0 - b.x0) + std::max(0.0, b.x1 - area.x1) +
         std::max(0.0, area.y0 - b.y0) + std::max(0.0, b.y1 - area.y1);
}

double SegmentBoxDistance(double x1, double y1, double x2, double y2, const PlaceBox& b) {
  const auto [t0, t1] = SegmentPartInBox(x1, y1, x2, y2, b);
  if (t0 <= t1) return 0;
  // Apart, the nearest points are an end of the segment and the box, or a
  // corner of the box and the segment.
  auto toBox = [&](double x, double y) {
    return std::hypot(std::max({b.x0 - x, 0.0, x - b.x1}), std::max({b.y0 - y, 0.0, y - b.y1}));
  };
  double d = std::min(toBox(x1, y1), toBox(x2, y2));
  for (const double cx : {b.x0, b.x1}) {
    for (const double cy : {b.y0, b.y1})
      d = std::min(d, PointSegmentDistance(cx, cy, x1, y1, x2, y2));
  }
  return d;
}

bool GlyphsRunTogether(const SetGlyph& a, const SetGlyph& b) {
  // b follows a on the right, closer than a word space.
  const double gap = b.box.x0 - a.box.x1;
  if (gap < -kStackedPt || gap >= kWordGapPt) return false;
  for (const SetGlyph* g : {&a, &b}) {
    if (g->size > 0 && g->box.y1 - g->box.y0 < kFlatShare * g->size) return false;
  }
  // On a's line, or b as a's exponent or index: no larger than a, raised
  // or lowered by about a script's shift.
  const double rise = b.baseline - a.baseline;
  if (std::fabs(rise) <= kSameLineShare * std::min(a.size, b.size)) return true;
  return b.size <= kScriptLargest * a.size && rise <= kRaisedMost * a.size && rise >= -kLoweredMost * a.size;
}

const SetGlyph& LeadingGlyph(std::span<const SetGlyph> text) {
  return *std::min_element(text.begin(), text.end(),
                           [](const SetGlyph& l, const SetGlyph& r) { return l.box.x0 < r.box.x0; });
}

bool TextsRunTogether(std::span<const SetGlyph> a, std::span<const SetGlyph> b) {
  // A text reads on from a neighbour only by the glyph it starts with: a
  // degree ring after "30" under B's foot is 30's, not B's index.
  if (a.empty() || b.empty()) return false;
  const SetGlyph &firstA = LeadingGlyph(a), &firstB = LeadingGlyph(b);
  return std::any_of(a.begin(), a.end(), [&](const SetGlyph& g) { return GlyphsRunTogether(g, firstB); }) ||
         std::any_of(b.begin(), b.end(), [&](const SetGlyph& g) { return GlyphsRunTogether(g, firstA); });
}

SetGlyph TextShape::Glyph(std::size_t i, double ptPerUnit) const {
  const PlaceBox& g = glyphs.at(i);
  SetGlyph s{{g.x0 * ptPerUnit, g.y0 * ptPerUnit, g.x1 * ptPerUnit, g.y1 * ptPerUnit}, g.y0 * ptPerUnit,
             (g.y1 - g.y0) * ptPerUnit};
  if (i < baselines.size()) s.baseline = baselines[i] * ptPerUnit;
  if (i < sizes.size()) s.size = sizes[i];
  return s;
}

PlaceBox TextShape::Bounds() const {
  if (glyphs.empty()) return {};
  PlaceBox b = glyphs.front();
  for (const PlaceBox& g : glyphs) b = Union(b, g);
  return b;
}

TextShape TextShape::Moved(double dx, double dy) const {
  TextShape s = *this;
  for (PlaceBox& g : s.glyphs) g = {g.x0 + dx, g.y0 + dy, g.x1 + dx, g.y1 + dy};
  for (double& b : s.baselines) b += dy;
  return s;
}

double PlaceAnchor::Distance(double x, double y) const {
  return PointSegmentDistance(x, y, x1, y1, x2, y2);
}

double PlaceAnchor::Distance(const PlaceBox& b) const {
  if (x1 == x2 && y1 == y2) {
    // A point: its gaps to the box's sides, 0 inside.
    const double gx = std::max({b.x0 - x1, x1 - b.x1, 0.0}), gy = std::max({b.y0 - y1, y1 - b.y1, 0.0});
    return std::sqrt(gx * gx + gy * gy);
  }
  // A member that reaches into the box is at distance 0.
  if (SegmentMeetsBox(x1, y1, x2, y2, b)) return 0;
  const double corners[4][2] = {{b.x0, b.y0}, {b.x1, b.y0}, {b.x1, b.y1}, {b.x0, b.y1}};
  double d = std::numeric_limits<double>::max();
  for (const auto& c : corners) d = std::min(d, Distance(c[0], c[1]));
  for (int k = 0; k < 4; ++k) {
    const auto& p = corners[k];
    const auto& q = corners[(k + 1) % 4];
    d = std::min({d, PointSegmentDistance(x1, y1, p[0], p[1], q[0], q[1]),
                  PointSegmentDistance(x2, y2, p[0], p[1], q[0], q[1])});
  }
  return d;
}

bool PlaceAnchor::Nearer(const PlaceBox& b, double d) const {
  // The gap between the member's extent and the box bounds its distance
  // from below.
  const double gx = std::max({std::min(x1, x2) - b.x1, b.x0 - std::max(x1, x2), 0.0});
  const double gy = std::max({std::min(y1, y2) - b.y1, b.y0 - std::max(y1, y2), 0.0});
  if (gx * gx + gy * gy > d * d * (1 + 1e-12) + 1e-12) return false;
  return Distance(b) < d;
}

void FreePlaceFinder::Add(Item item) {
  if (!item.segments.empty()) {
    const Segment& s = item.segments.front();
    item.bounds = {std::min(s.x1, s.x2), std::min(s.y1, s.y2), std::max(s.x1, s.x2),
                   std::max(s.y1, s.y2)};
    for (const Segment& t : item.segments) {
      item.bounds = Union(item.bounds, {std::min(t.x1, t.x2), std::min(t.y1, t.y2),
                                        std::max(t.x1, t.x2), std::max(t.y1, t.y2)});
    }
    strokes_.push_back(std::move(item));
  } else if (!item.polygon.empty()) {
    item.bounds = {item.polygon[0], item.polygon[1], item.polygon[0], item.polygon[1]};
    for (std::size_t i = 0; i + 1 < item.polygon.size(); i += 2) {
      item.bounds = Union(item.bounds, {item.polygon[i], item.polygon[i + 1], item.polygon[i],
                                        item.polygon[i + 1]});
    }
    fills_.push_back(std::move(item));
  } else if (!item.glyphs.empty()) {
    item.bounds = item.glyphs.front();
    for (const PlaceBox& g : item.glyphs) item.bounds = Union(item.bounds, g);
    texts_.push_back(std::move(item));
  }
}

void FreePlaceFinder::Stroke(double x1, double y1, double x2, double y2) {
  Item item;
  item.segments.push_back({x1, y1, x2, y2});
  Add(std::move(item));
}

void FreePlaceFinder::Path(std::span<const double> xy, double widthPt) {
  Item item;
  if (widthPt >= kThickPt) item.halfWidth = widthPt / 2 / unit_;
  item.widthPt = widthPt;
  for (std::size_t i = 2; i + 1 < xy.size(); i += 2) {
    item.segments.push_back({xy[i - 2], xy[i - 1], xy[i], xy[i + 1]});
  }
  if (!item.segments.empty()) Add(std::move(item));
}

void FreePlaceFinder::Arc(double cx, double cy, double r, double a1, double a2) {
  // Chords of at most 10 degrees and about 1.5 units: close enough to the
  // rim for a letter's box.
  const double sweep = a2 - a1;
  const int n = std::max(2, static_cast<int>(std::ceil(std::max(
                                std::abs(sweep) / (std::numbers::pi / 18), std::abs(sweep) * r / 1.5))));
  std::vector<double> xy;
  for (int k = 0; k <= n; ++k) {
    const double a = a1 + sweep * k / n;
    xy.push_back(cx + r * std::cos(a));
    xy.push_back(cy + r * std::sin(a));
  }
  Path(xy);
}

void FreePlaceFinder::Disk(double cx, double cy, double r, bool drawn) {
  std::vector<double> xy;
  for (int k = 0; k < 12; ++k) {
    const double a = k * std::numbers::pi / 6;
    xy.push_back(cx + r * std::cos(a));
    xy.push_back(cy + r * std::sin(a));
  }
  Polygon(xy, drawn);
}

void FreePlaceFinder::Arrowhead(double tipX, double tipY, double dirX, double dirY,
                                double length, double width) {
  const double n = std::hypot(dirX, dirY);
  if (n == 0) return;
  const double ux = dirX / n, uy = dirY / n;
  const double bx = tipX - length * ux, by = tipY - length * uy;
  const double xy[] = {tipX, tipY, bx - width / 2 * uy, by + width / 2 * ux,
                       bx + width / 2 * uy, by - width / 2 * ux};
  Polygon(xy, true);
}

void FreePlaceFinder::Area(double x0, double y0, double x1, double y1, bool drawn) {
  const double a = std::min(x0, x1), b = std::min(y0, y1), c = std::max(x0, x1),
               d = std::max(y0, y1);
  const double xy[] = {a, b, c, b, c, d, a, d};
  Polygon(xy, drawn);
}

void FreePlaceFinder::Polygon(std::span<const double> xy, bool drawn) {
  if (xy.size() < 6) return;
  Item item;
  item.polygon.assign(xy.begin(), xy.end());
  item.drawn = drawn;
  Add(std::move(item));
}

void FreePlaceFinder::Text(const TextShape& shape, double x, double y) {
  TextShape moved = shape.Moved(x, y);
  Item item;
  for (std::size_t i = 0; i < moved.glyphs.size(); ++i) item.set.push_back(moved.Glyph(i, unit_));
  item.glyphs = std::move(moved.glyphs);
  Add(std::move(item));
}

void FreePlaceFinder::TextBox(double x0, double y0, double x1, double y1) {
  TextShape box;
  box.glyphs.push_back({std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1)});
  Text(box, 0, 0);
}

void FreePlaceFinder::Anchor(const PlaceAnchor& a) { anchors_.push_back(a); }

double PlaceCostParts::Total() const {
  using F = FreePlaceFinder;
  return F::kOverText * texts + F::kOneWord * words + (outside ? F::kOutside : 0) +
         (ambiguous ? F::kAmbiguous : 0) + F::kOnFill * fills + F::kThroughMiddle * middles +
         F::kThroughGlyph * glyphs + F::kCloseBy * close +
         (nearInk || words > 0 || texts > 0 ? F::kNearInk : 0);
}

void FreePlaceFinder::ShiftText(std::size_t index, double dx, double dy) {
  Item& t = texts_.at(index);
  auto shift = [&](PlaceBox& b) { b = {b.x0 + dx, b.y0 + dy, b.x1 + dx, b.y1 + dy}; };
  shift(t.bounds);
  for (PlaceBox& g : t.glyphs) shift(g);
  for (SetGlyph& g : t.set) {
    g.box = {g.box.x0 + dx * unit_, g.box.y0 + dy * unit_, g.box.x1 + dx * unit_, g.box.y1 + dy * unit_};
    g.baseline += dy * unit_;
  }
}

bool FreePlaceFinder::CrossesStroke(double x1, double y1, double x2, double y2,
                                    bool barsOnly) const {
  const PlaceBox b{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
  return std::any_of(strokes_.begin(), strokes_.end(), [&](const Item& s) {
    return (!barsOnly || s.widthPt >= kBarPt) && Overlap(Grown(s.bounds, 1e-9), Grown(b, 1e-9)) &&
           std::any_of(s.segments.begin(), s.segments.end(), [&](const Segment& t) {
             return SegmentsCross(x1, y1, x2, y2, t.x1, t.y1, t.x2, t.y2);
           });
  });
}

void FreePlaceFinder::CountTextsNear(const TextShape& placed, const PlaceBox& bounds, double gapPt,
                                     bool asOneWord, int& covered, int& words) const {
  const double gap = gapPt / unit_, reach = std::max(gapPt, asOneWord ? kWordGapPt + kMetricSlackPt : 0) / unit_;
  covered = words = 0;
  // placed's glyphs as set, made when first needed: widened and narrowed by
  // the metric slack.
  std::vector<SetGlyph> set, narrow;
  for (const Item& t : texts_) {
    if (!Overlap(Grown(t.bounds, reach), bounds)) continue;
    const bool near = std::any_of(placed.glyphs.begin(), placed.glyphs.end(), [&](const PlaceBox& g) {
      return std::any_of(t.glyphs.begin(), t.glyphs.end(),
                         [&](const PlaceBox& o) { return Overlap(Grown(o, gap), g); });
    });
    if (near) {
      ++covered;
      continue;
    }
    if (!asOneWord) continue;
    if (set.empty()) {
      // Widened by the metric slack: the fonts' widths are modelled within
      // it, and a text judged clear by less reads as one word once set.
      // Narrowed too: a glyph reaching back over its neighbour by a little
      // more than stands over it in the model may stand beside it once set
      // (an exponent over a number's last digit).
      for (std::size_t i = 0; i < placed.glyphs.size(); ++i) {
        SetGlyph g = placed.Glyph(i, unit_);
        SetGlyph n = g;
        g.box.x0 -= kMetricSlackPt, g.box.x1 += kMetricSlackPt;
        n.box.x0 += kMetricSlackPt, n.box.x1 -= kMetricSlackPt;
        set.push_back(g);
        narrow.push_back(n);
      }
    }
    if (TextsRunTogether(set, t.set) || TextsRunTogether(narrow, t.set)) ++words;
  }
}

int FreePlaceFinder::TextsNear(const TextShape& placed, const PlaceBox& bounds, double gapPt,
                               bool asOneWord) const {
  int covered = 0, words = 0;
  CountTextsNear(placed, bounds, gapPt, asOneWord, covered, words);
  return covered + words;
}

int FreePlaceFinder::TextsWithin(const TextShape& shape, double x, double y, double gapPt,
                                 bool asOneWord) const {
  if (shape.glyphs.empty()) return 0;
  const TextShape placed = shape.Moved(x, y);
  return TextsNear(placed, placed.Bounds(), gapPt, asOneWord);
}

double FreePlaceFinder::Cost(const TextShape& shape, double x, double y,
                             const PlaceAnchor* own) const {
  return CostParts(shape, x, y, own).Total();
}

PlaceCostParts FreePlaceFinder::CostParts(const TextShape& shape, double x, double y,
                                          const PlaceAnchor* own) const {
  PlaceCostParts cost;
  if (shape.glyphs.empty()) return cost;
  const TextShape placed = shape.Moved(x, y);
  const PlaceBox bounds = placed.Bounds();
  const double close = kClosePt / unit_;

  CountTextsNear(placed, bounds, kTextGapPt, true, cost.texts, cost.words);

  if (hasWithin_ && (bounds.x0 < within_.x0 || bounds.x1 > within_.x1 ||
                     bounds.y0 < within_.y0 || bounds.y1 > within_.y1)) {
    cost.outside = true;
  }

  if (own != nullptr) {
    const double mine = own->Distance(bounds) + kAmbiguityPt / unit_;
    const bool other_nearer = std::any_of(anchors_.begin(), anchors_.end(), [&](const PlaceAnchor& a) {
      const bool same = a.x1 == own->x1 && a.y1 == own->y1 && a.x2 == own->x2 && a.y2 == own->y2;
      return !same && a.Nearer(bounds, mine);
    });
    cost.ambiguous = other_nearer;
  }

  // Ink on a letter or nearer its ink than the clearance: nearInk. Off the
  // glyphs it reads as underlining or striking the letter (a support's
  // hatching just over its top, a bar's edge just under its foot); on them
  // it is worse, so a place touched costs that much more too.
  const double fillReach = kLetterClearancePt / unit_;
  auto nearInk = [&](auto meets) {
    return std::any_of(placed.glyphs.begin(), placed.glyphs.end(),
                       [&](const PlaceBox& g) { return meets(LetterInkBox(g, unit_)); });
  };
  for (const Item& f : fills_) {
    if (!Overlap(f.bounds, Grown(bounds, f.drawn ? fillReach : 0))) continue;
    if (Overlap(f.bounds, bounds) &&
        std::any_of(placed.glyphs.begin(), placed.glyphs.end(),
                    [&](const PlaceBox& g) { return PolygonMeetsBox(f.polygon, g); })) {
      ++cost.fills;
      cost.nearInk = cost.nearInk || f.drawn;
    } else if (f.drawn && !cost.nearInk) {
      cost.nearInk = nearInk(
          [&](const PlaceBox& ink) { return PolygonMeetsBox(f.polygon, Grown(ink, fillReach)); });
    }
  }

  const PlaceBox near = Grown(bounds, close);
  for (const Item& s : strokes_) {
    // Nearer a glyph's ink than this, from its middle line, a stroke
    // grazes the letter; a stroke of no width given is a thin line.
    const double touch = (kLetterClearancePt + std::max(s.widthPt, kThinLinePt) / 2) / unit_;
    const PlaceBox reach = Grown(bounds, std::max(close, touch));
    if (!Overlap(Grown(s.bounds, s.halfWidth), reach)) continue;
    if (s.halfWidth > 0 && Overlap(Grown(s.bounds, s.halfWidth), near)) {
      // A thick stroke is a band of ink: a glyph on it is a glyph on a fill.
      const bool on = std::any_of(s.segments.begin(), s.segments.end(), [&](const Segment& seg) {
        return std::any_of(placed.glyphs.begin(), placed.glyphs.end(), [&](const PlaceBox& g) {
          return SegmentMeetsBox(seg.x1, seg.y1, seg.x2, seg.y2, Grown(g, s.halfWidth));
        });
      });
      if (on) {
        ++cost.fills;
        cost.nearInk = true;
        continue;
      }
    }
    // The worst of its segments: 1 close by, 2 through a glyph, 3 through a middle.
    int worst = 0;
    for (const Segment& seg : s.segments) {
      if (!SegmentMeetsBox(seg.x1, seg.y1, seg.x2, seg.y2, near)) continue;
      worst = std::max(worst, 1);
      for (const PlaceBox& g : placed.glyphs) {
        if (!SegmentMeetsBox(seg.x1, seg.y1, seg.x2, seg.y2, g)) continue;
        worst = std::max(worst, SegmentMeetsBox(seg.x1, seg.y1, seg.x2, seg.y2, Middle(g)) ? 3 : 2);
      }
      if (worst == 3) break;
    }
    (worst == 3 ? cost.middles : worst == 2 ? cost.glyphs : cost.close) += worst > 0 ? 1 : 0;
    if (worst >= 2) {
      cost.nearInk = true;
    } else if (!cost.nearInk) {
      cost.nearInk = std::any_of(s.segments.begin(), s.segments.end(), [&](const Segment& seg) {
        return nearInk([&](const PlaceBox& ink) {
          return SegmentBoxDistance(seg.x1, seg.y1, seg.x2, seg.y2, ink) < touch;
        });
      });
    }
  }
  return cost;
}

double FreePlaceFinder::LeaderCost(const PlaceCandidate& c) const {
  if (!c.leader) return 0;
  // The whole leader must be clear: one through a bar's end or a joint near
  // either of its ends misleads as much as one through the middle. Only its
  // own two end points are let off (the one on what it names, the one at
  // its text), so they are moved in by a hair.
  const double len = std::hypot(c.lx2 - c.lx1, c.ly2 - c.ly1);
  if (len == 0) return 0;
  const double hair = std::min(0.01, len / 4) / len;
  const double ax = c.lx1 + (c.lx2 - c.lx1) * hair, ay = c.ly1 + (c.ly2 - c.ly1) * hair;
  const double bx = c.lx2 - (c.lx2 - c.lx1) * hair, by = c.ly2 - (c.ly2 - c.ly1) * hair;
  const double lx = bx - ax, ly = by - ay;
  // Touching counts: a stroke that ends on the leader meets it. Which side
  // of the leader's line each end lies on is asked first: most strokes
  // have both on one side.
  const auto meets = [&](double rx, double ry, double sx, double sy) {
    const double d1 = Cross(lx, ly, rx - ax, ry - ay);
    const double d2 = Cross(lx, ly, sx - ax, sy - ay);
    if (d1 == 0 && d2 == 0) return false;  // along the leader: no crossing to read
    if (!(d1 * d2 <= 0)) return false;
    const double d3 = Cross(sx - rx, sy - ry, ax - rx, ay - ry);
    const double d4 = Cross(sx - rx, sy - ry, bx - rx, by - ry);
    return d3 * d4 <= 0;
  };
  // Whether all of a box lies on one side of the leader's line, so far off
  // that no rounding of the side test above could put a point of it on the
  // line or across: then nothing drawn within the box meets the leader.
  // Most of a figure's strokes are passed over whole this way.
  const auto oneSide = [&](const PlaceBox& b) {
    double least = std::numeric_limits<double>::max(), most = -least, reach = 0;
    for (const double x : {b.x0, b.x1}) {
      for (const double y : {b.y0, b.y1}) {
        const double d = Cross(lx, ly, x - ax, y - ay);
        least = std::min(least, d), most = std::max(most, d);
        reach = std::max(reach, std::abs(lx * (y - ay)) + std::abs(ly * (x - ax)));
      }
    }
    const double margin = 1e-9 * (reach + 1);
    return least > margin || most < -margin;
  };
  // Whether the box lies clear of the leader's extent by more than any
  // rounding of the box test could close.
  const double lx0 = std::min(ax, bx), lx1 = std::max(ax, bx), ly0 = std::min(ay, by),
               ly1 = std::max(ay, by);
  const auto apart = [&](const PlaceBox& b) {
    const double margin =
        1e-9 * (1 + std::max({std::abs(lx0), std::abs(lx1), std::abs(ly0), std::abs(ly1),
                              std::abs(b.x0), std::abs(b.x1), std::abs(b.y0), std::abs(b.y1)}));
    return b.x0 > lx1 + margin || b.x1 < lx0 - margin || b.y0 > ly1 + margin ||
           b.y1 < ly0 - margin;
  };
  double cost = 0;
  for (const Item& t : texts_) {
    if (apart(t.bounds)) continue;
    if (std::any_of(t.glyphs.begin(), t.glyphs.end(),
                    [&](const PlaceBox& g) { return SegmentMeetsBox(ax, ay, bx, by, g); })) {
      cost += kOverText;
    }
  }
  for (const Item& f : fills_) {
    if (oneSide(f.bounds)) continue;
    const std::vector<double>& p = f.polygon;
    const std::size_t n = p.size() / 2;
    for (std::size_t i = 0; i < n; ++i) {
      const std::size_t j = (i + 1) % n;
      if (meets(p[2 * i], p[2 * i + 1], p[2 * j], p[2 * j + 1])) {
        cost += kThroughMiddle;
        break;
      }
    }
  }
  for (const Item& s : strokes_) {
    if (oneSide(s.bounds)) continue;
    if (std::any_of(s.segments.begin(), s.segments.end(),
                    [&](const Segment& t) { return meets(t.x1, t.y1, t.x2, t.y2); })) {
      cost += kThroughMiddle;
    }
  }
  return cost;
}

double FreePlaceFinder::Cost(const TextShape& shape, const PlaceCandidate& c,
                             const PlaceAnchor* own) const {
  // A leader ties the text to what it names: no nearer anchor misleads.
  return Cost(shape, c.x, c.y, c.leader ? nullptr : own) + c.penalty + LeaderCost(c);
}

double FreePlaceFinder::Cost(const TextShape& shape, const PlaceCandidate& c,
                             const PlaceAnchor* own, PlaceCostParts& parts, double enough) const {
  parts = CostParts(shape, c.x, c.y, c.leader ? nullptr : own);
  const double placed = parts.Total() + c.penalty;
  return placed >= enough ? placed : placed + LeaderCost(c);
}

std::size_t FreePlaceFinder::Choose(const TextShape& shape,
                                    std::span<const PlaceCandidate> candidates,
                                    const PlaceAnchor* own) {
  std::size_t best = 0;
  double least = std::numeric_limits<double>::max();
  for (std::size_t i = 0; i < candidates.size(); ++i) {
    // A candidate whose preference alone costs more than the best cannot win.
    const PlaceCandidate& candidate = candidates[i];
    if (candidate.penalty >= least) continue;
    // Nor one that costs as much before its leader is looked along: the
    // leader only adds, and looking along it is most of the cost.
    const double placed =
        Cost(shape, candidate.x, candidate.y, candidate.leader ? nullptr : own) + candidate.penalty;
    if (placed >= least) continue;
    const double c = placed + LeaderCost(candidate);
    if (c < least) least = c, best = i;
  }
  const PlaceCandidate& c = candidates[best];
  Text(shape, c.x, c.y);
  if (c.leader) Stroke(c.lx1, c.ly1, c.lx2, c.ly2);
  return best;
}
