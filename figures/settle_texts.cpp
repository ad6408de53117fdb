#include "figures/settle_texts.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <utility>

#include "figures/free_place.h"
#include "figures/picture_ink.h"
#include "shell/texout/numfmt.h"

namespace {

constexpr std::string_view kBegin = "\\begin{picture}";

// Places tried: rings 1.6pt apart up to 8pt, 16 directions each; a place
// costs this much per pt away, so the nearest clear one wins.
constexpr double kRingStepPt = 1.6;
constexpr int kRings = 5, kDirections = 16;
constexpr double kPerPt = 10;
// What a clear place still meets weighs this many times the finder's cost:
// a stroke through a glyph's edge is worth 6pt of way, one close by 1.2pt.
constexpr double kMinorWeight = 4;
// A stroke ending this close (pt) to a text, not through it, is its leader.
constexpr double kLeaderReachPt = 1.0;
// Standing that close to a text costs more than any way a clear place is off;
// a word space or less beside one, read with it as one word, more still.
constexpr double kCrowdedCost = 1000, kOneWordCost = 1600;
// Texts closer than this (pt) read as one. A glyph's box ends at its width:
// a slanted letter's ink reaches up to about a point past it.
constexpr double kTextGapPt = 1.5;
// Dashes at most this long (pt), at most this far apart, in one line make a
// dashed line: a text in one of its gaps still stands on it.
constexpr double kDashPt = 10, kDashGapPt = 12;
// Marks this much (pt) nearer or farther count as equally near.
constexpr double kSameDistancePt = 0.5;

// Whether position `at` lies in the content of a "\sbox{\name}{...}" or
// "\savebox{\name}...{...}" written after `from`: that drawing is placed
// by \usebox elsewhere, and its texts are not this picture's.
bool InSavedBox(std::string_view d, std::size_t from, std::size_t at) {
  for (const std::string_view key : {std::string_view("\\sbox{"), std::string_view("\\savebox{")}) {
    for (std::size_t k = d.find(key, from); k != std::string_view::npos && k < at;
         k = d.find(key, k + 1)) {
      const std::size_t nameEnd = GroupEnd(d, k + key.size() - 1);
      if (nameEnd == std::string_view::npos) continue;
      std::size_t open = nameEnd + 1;
      while (open < d.size() && d[open] != '{') ++open;
      const std::size_t close = open < d.size() ? GroupEnd(d, open) : std::string_view::npos;
      if (open < at && (close == std::string_view::npos || close > at)) return true;
    }
  }
  return false;
}

class PictureSettler {
 public:
  PictureSettler(std::string_view d, std::size_t begin, std::size_t end)
      : unit_(UnitLengthAt(d, begin)), ink_(unit_), area_(PictureArea(d, begin)) {
    ReadPictureInk(d, begin, end, ink_, TextFontAt(d, begin), &marks_);
    const std::vector<double>& p = marks_.points;
    for (std::size_t k = 0; k + 1 < p.size(); k += 2)
      points_.push_back({p[k], p[k + 1], p[k], p[k + 1]});
    BridgeDashes();
    // A picture of no size only sets an origin: it bounds nothing.
    bounded_ = area_.x1 > area_.x0 && area_.y1 > area_.y0;
  }

  void Settle(std::vector<TextEdit>& edits) {
    for (const WrittenText& t : marks_.texts) {
      if (Leader(t)) continue;
      // Judged against everything else: the text itself is set aside.
      constexpr double kAside = 1e7;
      ink_.ShiftText(t.textIndex, kAside, kAside);
      double nx = t.x, ny = t.y;
      if (!Clear(t.shape, t.x, t.y)) Nearest(t, nx, ny);
      ink_.ShiftText(t.textIndex, nx - t.x - kAside, ny - t.y - kAside);
      if (nx == t.x && ny == t.y) continue;
      edits.push_back(
          {t.pairBegin, t.pairEnd,
           "(" + FmtReal(t.writtenX + nx - t.x) + "," + FmtReal(t.writtenY + ny - t.y) + ")"});
    }
  }

 private:
  // The gaps of dashed lines become ink for judging places: a text there
  // reads as on the line.
  void BridgeDashes() {
    const std::vector<double>& l = marks_.lines;
    const double most = kDashPt / unit_, along = 0.05;
    for (std::size_t i = 0; i + 3 < l.size(); i += 4) {
      const double dx = l[i + 2] - l[i], dy = l[i + 3] - l[i + 1], len = std::hypot(dx, dy);
      if (len == 0 || len > most) continue;
      const double ux = dx / len, uy = dy / len;
      // The nearest dash ahead on the same line, within a dash's reach.
      double gap = kDashGapPt / unit_;
      bool found = false;
      for (std::size_t j = 0; j + 3 < l.size(); j += 4) {
        if (j == i || std::hypot(l[j + 2] - l[j], l[j + 3] - l[j + 1]) > most) continue;
        double start = std::numeric_limits<double>::max(), off = 0;
        for (int e = 0; e < 2; ++e) {
          const double px = l[j + 2 * e] - l[i], py = l[j + 2 * e + 1] - l[i + 1];
          start = std::min(start, px * ux + py * uy);
          off = std::max(off, std::abs(px * uy - py * ux));
        }
        if (off <= along && start > len && start - len < gap) gap = start - len, found = true;
      }
      if (found) {
        ink_.Stroke(l[i] + ux * len, l[i + 1] + uy * len, l[i] + ux * (len + gap),
                    l[i + 1] + uy * (len + gap));
      }
    }
  }

  // A straight stroke ending at the text's edge without crossing it ties
  // the text to what it names: moving the text would leave it behind.
  bool Leader(const WrittenText& t) const {
    const PlaceBox b = t.shape.Moved(t.x, t.y).Bounds();
    const double reach = kLeaderReachPt / unit_;
    const std::vector<double>& l = marks_.lines;
    for (std::size_t k = 0; k + 3 < l.size(); k += 4) {
      const PlaceAnchor end1{l[k], l[k + 1], l[k], l[k + 1]},
          end2{l[k + 2], l[k + 3], l[k + 2], l[k + 3]};
      if (end1.Distance(b) > reach && end2.Distance(b) > reach) {
        continue;
      }
      FreePlaceFinder alone(unit_);
      alone.Stroke(l[k], l[k + 1], l[k + 2], l[k + 3]);
      if (alone.CostParts(t.shape, t.x, t.y).middles == 0) return true;
    }
    return false;
  }

  // The least distance from the box to a point mark (max when none).
  double NearestMark(const PlaceBox& b) const {
    double least = std::numeric_limits<double>::max();
    for (const PlaceAnchor& p : points_) least = std::min(least, p.Distance(b));
    return least;
  }

  // Whether every mark nearest the box at its new place was among the
  // nearest at the old one: standing as near another point reads as its.
  bool SameMark(const PlaceBox& from, const PlaceBox& to, double nearestFrom) const {
    const double same = kSameDistancePt / unit_, nearestTo = NearestMark(to);
    for (const PlaceAnchor& p : points_) {
      if (p.Distance(to) <= nearestTo + same && p.Distance(from) > nearestFrom + same) return false;
    }
    return true;
  }

  // Clear: nothing crosses or touches the text and no other text crowds it
  // or reads with it as one word.
  bool Clear(const TextShape& shape, double x, double y) const {
    return !ink_.CostParts(shape, x, y).Touched() && ink_.TextsWithin(shape, x, y, kTextGapPt) == 0;
  }

  // The nearest clear place around the written one, or (x, y) unchanged.
  void Nearest(const WrittenText& t, double& x, double& y) const {
    const PlaceBox from = t.shape.Moved(t.x, t.y).Bounds();
    const PlaceCostParts written = ink_.CostParts(t.shape, t.x, t.y);
    const bool crossed = written.Crossed(), touched = written.Touched();
    // A text that only reads with a neighbour as one word may go only where
    // no stroke comes near it either (on a line it would read worse), and
    // no farther from the mark it stands by (it would read as another's).
    const bool wordOnly = !touched && ink_.TextsWithin(t.shape, t.x, t.y, kTextGapPt, false) == 0;
    const double mx = (from.x0 + from.x1) / 2, my = (from.y0 + from.y1) / 2;
    const double nearestFrom = NearestMark(from);
    const double overflow = bounded_ ? BoxOverflow(from, area_) : 0;
    // Written coordinates keep a tenth of a unit (a hundredth of a large one).
    const double grid = unit_ <= 3 ? 0.1 : 0.01;
    double best = std::numeric_limits<double>::max();
    for (int ring = 1; ring <= kRings; ++ring) {
      const double r = ring * kRingStepPt;
      if (kPerPt * r >= best) break;
      for (int k = 0; k < kDirections; ++k) {
        const double a = 2 * std::numbers::pi * k / kDirections;
        const double wx = std::nearbyint((t.writtenX + r / unit_ * std::cos(a)) / grid) * grid;
        const double wy = std::nearbyint((t.writtenY + r / unit_ * std::sin(a)) / grid) * grid;
        const double cx = t.x + wx - t.writtenX, cy = t.y + wy - t.writtenY;
        const double movedPt = std::hypot(cx - t.x, cy - t.y) * unit_;
        const PlaceBox to = t.shape.Moved(cx, cy).Bounds();
        if (movedPt == 0 || (bounded_ && BoxOverflow(to, area_) > overflow + 1e-9)) continue;
        // Nor may it hop over a stroke: beyond a rim or a bar it reads
        // as what lies there.
        const PlaceCostParts c = ink_.CostParts(t.shape, cx, cy);
        if (c.Crossed() || ink_.CrossesStroke(mx, my, mx + cx - t.x, my + cy - t.y)) continue;
        // A text only touched moves only to where nothing touches it.
        if (!crossed && c.Touched()) continue;
        // A crossed text may stand close by another where nothing clearer
        // is found; a text only crowded moves only into the clear.
        const bool crowded = ink_.TextsWithin(t.shape, cx, cy, kTextGapPt, false) > 0;
        if (crowded && !crossed) continue;
        // Beside a neighbour as one word only where nothing clearer is
        // found, and never for a text moved only for reading so.
        if (c.words > 0 && !touched) continue;
        if (wordOnly && (c.close > 0 || NearestMark(to) > nearestFrom + kSameDistancePt / unit_)) {
          continue;
        }
        // Of equal places, straight off the written one reads best.
        const double score = kPerPt * r + kMinorWeight * c.Total() + (k % 4 == 0 ? 0 : 0.1) +
                             (crowded ? kCrowdedCost : 0) + (c.words > 0 ? kOneWordCost : 0);
        if (score >= best || !SameMark(from, to, nearestFrom)) continue;
        best = score, x = cx, y = cy;
      }
    }
  }

  double unit_;
  FreePlaceFinder ink_;
  PictureMarks marks_;
  std::vector<PlaceAnchor> points_;  // the point marks
  PlaceBox area_;
  bool bounded_ = false;
};

}  // namespace

std::vector<TextEdit> SettleTexts(std::string_view document, std::size_t from) {
  std::vector<bool> moved;
  return SettleTexts(document, from, moved);
}

std::vector<TextEdit> SettleTexts(std::string_view document, std::size_t from,
                                  std::vector<bool>& moved) {
  std::vector<TextEdit> edits;
  const std::vector<bool> before = std::move(moved);
  moved.clear();
  for (std::size_t at = document.find(kBegin, from); at != std::string_view::npos;) {
    const std::size_t end = PictureEnd(document, at + kBegin.size());
    if (end == std::string_view::npos) break;
    const std::size_t k = moved.size(), had = edits.size();
    const bool again = before.empty() || (k < before.size() && before[k]);
    if (again && !InSavedBox(document, from, at)) PictureSettler(document, at, end).Settle(edits);
    moved.push_back(edits.size() > had);
    at = document.find(kBegin, end);
  }
  std::sort(edits.begin(), edits.end(),
            [](const TextEdit& a, const TextEdit& b) { return a.begin < b.begin; });
  return edits;
}

std::string EditedTail(std::string_view document, std::size_t from,
                       const std::vector<TextEdit>& edits) {
  std::string out;
  std::size_t at = from;
  for (const TextEdit& e : edits) {
    out.append(document.substr(at, e.begin - at));
    out += e.text;
    at = e.end;
  }
  out.append(document.substr(at));
  return out;
}

std::string_view MovedPut(std::string_view document, const TextEdit& edit) {
  const std::size_t begin = document.rfind("\\put", edit.begin);
  std::size_t end = edit.end;
  while (end < document.size() && document[end] == ' ') ++end;
  const std::size_t close = end < document.size() && document[end] == '{' ? GroupEnd(document, end)
                                                                          : std::string_view::npos;
  if (begin == std::string_view::npos || close == std::string_view::npos) {
    return document.substr(edit.begin, edit.end - edit.begin);
  }
  return document.substr(begin, close + 1 - begin);
}
