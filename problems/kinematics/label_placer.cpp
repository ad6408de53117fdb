// Point letters of a mechanism figure that keep clear of its drawing.
#include "problems/kinematics/label_placer.h"

#include <optional>
#include <string>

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

// The \put point that sets the box b of a text beside (x, y) in direction
// d, gap units away (a diagonal place by its corner).
PlaceCandidate Beside(const PlaceBox& b, double x, double y, const double* d, double gap,
                      double penalty) {
  const double w = b.x1 - b.x0, h = b.y1 - b.y0;
  const double left = d[0] > 0 ? x + gap : d[0] < 0 ? x - gap - w : x - w / 2;
  const double bottom = d[1] > 0 ? y + gap : d[1] < 0 ? y - gap - h : y - h / 2;
  return {left - b.x0, bottom - b.y0, penalty};
}

}  // namespace

void LabelPlacer::Line(double x1, double y1, double x2, double y2) {
  lines_.push_back({x1, y1, x2, y2});
}

void LabelPlacer::Area(double x0, double y0, double x1, double y1) {
  areas_.push_back({x0, y0, x1, y1});
}

void LabelPlacer::Label(const std::string& text, int i, double ox, double oy) {
  pending_.push_back({text, PointX[i], PointY[i], ox, oy, 0, true});
}

void LabelPlacer::LabelNear(const std::string& text, double x, double y, double ox, double oy,
                            double reach) {
  pending_.push_back({text, x, y, ox, oy, reach, false});
}

void LabelPlacer::Flush() {
  const std::string& written = TexFile.Text();
  const std::size_t begin = OpenPictureStart(written, std::max(OpenPictures, 1));
  const double unit = begin == std::string::npos ? 1 : UnitLengthAt(written, begin);
  FreePlaceFinder finder(unit);
  std::optional<PlaceBox> area;
  if (begin != std::string::npos) {
    ReadPictureInk(written, begin, written.size(), finder);
    area = PictureArea(written, begin);
  }
  for (const Stroke& s : lines_) finder.Stroke(s.x1, s.y1, s.x2, s.y2);
  for (const Stroke& a : areas_) finder.Area(a.x1, a.y1, a.x2, a.y2);
  for (const Pending& p : pending_) {
    if (p.point) finder.Anchor({p.x, p.y, p.x, p.y});
  }

  const bool blue = letters_ == Letters::kSmallBlue;
  for (const Pending& p : pending_) {
    const TextShape shape = ShapeOfPutText(
        (blue ? "\\small \\Blue{" : "\\scriptsize " + LabelColor + "{") + p.text + "}", unit);
    const PlaceBox box = shape.Bounds();
    // The drawn offset first; then the places around the point, ring by
    // ring. A mark's text may go farther out than a letter from its point.
    std::vector<PlaceCandidate> places{{p.x + p.ox, p.y + p.oy, 0}};
    const int rings = p.reach > 0 ? 7 : 4;
    for (int ring = 0; ring < rings; ++ring) {
      for (int k = 0; k < 8; ++k) {
        places.push_back(Beside(box, p.x, p.y, kDirection[k], p.reach + kGap + kStep * ring,
                                1 + 2 * ring + 0.05 * k));
      }
    }
    // A letter moved from its drawn place stays inside the picture: past its
    // edges stand the heading, the data beside it and the next variant.
    for (std::size_t k = 1; area && k < places.size(); ++k) {
      const PlaceBox b{places[k].x + box.x0, places[k].y + box.y0, places[k].x + box.x1,
                       places[k].y + box.y1};
      if (b.x0 < area->x0 || b.x1 > area->x1 || b.y0 < area->y0 || b.y1 > area->y1) {
        places[k].penalty += FreePlaceFinder::kOutside;
      }
    }
    const PlaceAnchor own{p.x, p.y, p.x, p.y};
    const PlaceCandidate& c = places[finder.Choose(shape, places, p.point ? &own : nullptr)];
    if (blue) {
      PutBlueLabel(p.text, c.x, c.y);
    } else {
      PutLabel(p.text, c.x, c.y);
    }
  }
  pending_.clear();
  lines_.clear();
  areas_.clear();
}
