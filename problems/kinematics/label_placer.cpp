// Point letters of a mechanism figure that keep clear of its drawing.
#include "problems/kinematics/label_placer.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>
#include <string_view>

#include "figures/bars.h"
#include "figures/primitives.h"
#include "shell/state.h"

namespace {

// A \scriptsize character of the 12pt documents is 8pt: a narrow one about
// 4.5 units wide, a capital 5.5 high.
constexpr double kCharWidth = 4.5, kHeight = 5.5;

// The letter's lower-left corner around its point, nearest first: right,
// left, above, below, then the four diagonals; farther rings add a step.
constexpr double kAround[8][2] = {{2.5, -2.5}, {-7, -2.5}, {-2.5, 2.5}, {-2.5, -7.5},
                                  {2, 2},      {-6.5, 2},  {2, -7},     {-6.5, -7}};
constexpr double kDirection[8][2] = {{1, 0}, {-1, 0}, {0, 1},  {0, -1},
                                     {1, 1}, {-1, 1}, {1, -1}, {-1, -1}};

}  // namespace

void LabelPlacer::Line(double x1, double y1, double x2, double y2) {
  lines_.push_back({x1, y1, x2, y2});
}

void LabelPlacer::Bar(int a, int b) { Line(PointX[a], PointY[a], PointX[b], PointY[b]); }

void LabelPlacer::Support(int i, bool hanging) {
  const double x = PointX[i], y = PointY[i], s = hanging ? -1 : 1;
  Line(x - 0.64, y - 1.36 * s, x - 4, y - 8.5 * s);
  Line(x + 0.64, y - 1.36 * s, x + 4, y - 8.5 * s);
  boxes_.push_back(
      {x - 8, std::min(y - 8.5 * s, y - 10.5 * s), x + 8, std::max(y - 8.5 * s, y - 10.5 * s)});
  Joint(i);
}

void LabelPlacer::Joint(int i) {
  boxes_.push_back({PointX[i] - 1.8, PointY[i] - 1.8, PointX[i] + 1.8, PointY[i] + 1.8});
}

void LabelPlacer::DrawBar(int a, int b) {
  DrawBarBetweenHinges(a, b);
  Bar(a, b);
}

void LabelPlacer::DrawJoint(int i) {
  ::DrawJoint(i);
  Joint(i);
}

void LabelPlacer::DrawSupport(int i, bool hanging) {
  if (hanging) {
    PutUpHingeAtPoint(i);
  } else {
    PutFixedHingeAtPoint(i);
  }
  Support(i, hanging);
}

void LabelPlacer::Area(double x0, double y0, double x1, double y1) {
  boxes_.push_back({std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1)});
}

void LabelPlacer::Arc(double cx, double cy, double a1, double a2, double r) {
  // Pieces of about 3 units, so that a circle's outline is kept as well as a
  // small angle mark's.
  const int kPieces = std::max(8, static_cast<int>(std::abs(a2 - a1) * r / 3));
  for (int k = 0; k < kPieces; ++k) {
    const double t1 = a1 + (a2 - a1) * k / kPieces, t2 = a1 + (a2 - a1) * (k + 1) / kPieces;
    Line(cx + r * std::cos(t1), cy + r * std::sin(t1), cx + r * std::cos(t2),
         cy + r * std::sin(t2));
  }
}

void LabelPlacer::Text(const std::string& text, double x, double y) {
  boxes_.push_back(TextBox(text, x, y));
}

void LabelPlacer::Label(const std::string& text, int i, double ox, double oy) {
  pending_.push_back({text, PointX[i], PointY[i], ox, oy, 0});
}

void LabelPlacer::LabelNear(const std::string& text, double x, double y, double ox, double oy,
                            double reach) {
  pending_.push_back({text, x, y, ox, oy, reach});
}

void LabelPlacer::Flush() {
  const double s = LetterScale();
  for (const Pending& p : pending_) {
    const double x = p.x, y = p.y;
    double bx = x + p.ox, by = y + p.oy;
    // The drawn offset wins where it is free; otherwise the place around the
    // point that covers the fewest texts, then the fewest lines, nearest first.
    int best = Cost(TextBox(p.text, bx, by, s));
    const double wider = TextBox(p.text, 0, 0, s).x1 - kCharWidth * s;
    // A mark's text may go farther out than a letter from its point.
    const int rings = p.reach > 0 ? 7 : 4;
    for (int ring = 0; ring < rings && best > 0; ++ring) {
      for (int k = 0; k < 8 && best > 0; ++k) {
        const double step = p.reach + 2 * ring;
        const double cx =
            x + s * kAround[k][0] + step * kDirection[k][0] - (kDirection[k][0] < 0 ? wider : 0);
        const double cy = y + s * kAround[k][1] + step * kDirection[k][1];
        const int cost = Cost(TextBox(p.text, cx, cy, s));
        if (cost < best) best = cost, bx = cx, by = cy;
      }
    }
    if (letters_ == Letters::kSmallBlue) {
      PutBlueLabel(p.text, bx, by);
    } else {
      PutLabel(p.text, bx, by);
    }
    boxes_.push_back(TextBox(p.text, bx, by, s));
  }
  pending_.clear();
}

double LabelPlacer::LetterScale() const {
  // \small is 10.95pt in the 12pt documents, \scriptsize 8pt.
  return letters_ == Letters::kSmallBlue ? 10.95 / 8 : 1;
}

int LabelPlacer::Cost(const Box& box) const {
  // A unit of clearance, so that a letter does not sit on a line it misses.
  constexpr double kClear = 1;
  const Box b{box.x0 - kClear, box.y0 - kClear, box.x1 + kClear, box.y1 + kClear};
  int cost = 0;
  for (const Box& o : boxes_) {
    if (box.x0 < o.x1 && o.x0 < box.x1 && box.y0 < o.y1 && o.y0 < box.y1) cost += 100;
  }
  for (const Box& l : lines_) {
    constexpr int kSteps = 40;
    for (int k = 0; k <= kSteps; ++k) {
      const double px = l.x0 + (l.x1 - l.x0) * k / kSteps, py = l.y0 + (l.y1 - l.y0) * k / kSteps;
      if (px > b.x0 && px < b.x1 && py > b.y0 && py < b.y1) {
        ++cost;
        break;
      }
    }
  }
  return cost;
}

LabelPlacer::Box LabelPlacer::TextBox(const std::string& text, double x, double y,
                                      double scale) {
  // Widths of \scriptsize math as the fonts set them: a capital about 6.5
  // units (M and W 8.2), a digit 4.3, a command ("\alpha") 5.5, what follows
  // "_" or "^" 3.7; never less than 4.5 a character shown. A letter with a
  // descender (y, \varphi) reaches 1.7 under the baseline.
  static const std::string kDescending[] = {"\\varphi", "\\phi",  "\\beta", "\\gamma", "\\eta",
                                            "\\mu",     "\\rho",  "\\chi",  "\\psi",   "\\xi",
                                            "\\zeta",   "\\varrho"};
  double width = 0, depth = 0;
  int shown = 0;
  bool script = false;
  for (std::size_t k = 0; k < text.size(); ++k) {
    const char c = text[k];
    if (c == '_' || c == '^') {
      script = true;
      continue;
    }
    if (c == '$' || c == '{' || c == '}' || c == ' ') continue;
    double w = 0;
    if (c == '\\') {
      const std::size_t start = k;
      while (k + 1 < text.size() && std::isalpha(static_cast<unsigned char>(text[k + 1]))) ++k;
      const std::string command = text.substr(start, k + 1 - start);
      for (const std::string& d : kDescending) depth = command == d ? 1.7 : depth;
      w = script ? 3.7 : 5.5;
    } else if (script) {
      w = 3.7;
    } else {
      w = c == 'M' || c == 'W' ? 8.2 : std::isdigit(static_cast<unsigned char>(c)) ? 4.3 : 6.5;
      if (std::string_view("gjpqy").find(c) != std::string_view::npos) depth = 1.7;
    }
    width += w;
    ++shown;
  }
  width = std::max(width, kCharWidth * std::max(shown, 1));
  return {x, y - depth * scale, x + width * scale, y + kHeight * scale};
}
