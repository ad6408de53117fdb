// Texts of a "Динамика" figure that keep clear of its drawing.
#include "problems/dynamics/figure_labels.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "figures/picture_ink.h"
#include "figures/primitives.h"
#include "shell/state.h"
#include "shell/texout/channel.h"

FigureLabels::FigureLabels(bool withinPicture)
    : within_(withinPicture),
      begin_(OpenPictureStart(TexFile.Text(), std::max(OpenPictures, 1))),
      finder_(UnitLengthAt(TexFile.Text(), begin_)) {
  ReadPictureInk(TexFile.Text(), begin_, TexFile.Text().size(), finder_);
}

void FigureLabels::Anchor(double x, double y) { finder_.Anchor({x, y, x, y}); }

void FigureLabels::Stroke(double x1, double y1, double x2, double y2) {
  finder_.Stroke(x1, y1, x2, y2);
}

void FigureLabels::Put(const std::string& content, double mx, double my, double ox, double oy,
                       double reach, int rings, bool round) {
  Place(content, mx, my, ox, oy, {}, reach, rings, round);
}

void FigureLabels::Put(const std::string& content, double mx, double my, double ox, double oy,
                       std::span<const double> next, double reach, int rings) {
  Place(content, mx, my, ox, oy, next, reach, rings, false);
}

void FigureLabels::Place(const std::string& content, double mx, double my, double ox, double oy,
                         std::span<const double> next, double reach, int rings, bool round) {
  // Right, left, above, below, then the diagonals: the nearer sides first.
  constexpr double kDirection[8][2] = {{1, 0}, {-1, 0}, {0, 1},  {0, -1},
                                       {1, 1}, {-1, 1}, {1, -1}, {-1, -1}};
  const TextShape shape = ShapeOfPutText(content, finder_.PtPerUnit());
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
  // A moved text stays inside the picture: the heading and the data stand
  // past its edges.
  const PlaceBox area = PictureArea(TexFile.Text(), begin_);
  for (std::size_t k = 1; within_ && k < places.size(); ++k) {
    const double x = places[k].x, y = places[k].y;
    if (x + b.x0 < area.x0 || x + b.x1 > area.x1 || y + b.y0 < area.y0 || y + b.y1 > area.y1) {
      places[k].penalty += FreePlaceFinder::kOutside;
    }
  }
  const PlaceAnchor own{mx, my, mx, my};
  const PlaceCandidate& c = places[finder_.Choose(shape, places, &own)];
  PutAtLn("{" + content + "}", c.x, c.y);
}
