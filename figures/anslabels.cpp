#include "figures/anslabels.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "figures/primitives.h"
#include "shell/texout/channel.h"

namespace {

struct Stroke {
  double x1, y1, x2, y2;
};

struct Held {
  std::string text, colour;
  double x, y, w, h, depth;
};

struct Box {
  double x0, y0, x1, y1;
};

// The placement of one card: what is held and the ink noted so far.
struct Placement {
  bool active = false, withinWidth = false;
  std::string colour;
  double pen_x = 0, pen_y = 0;
  std::vector<Stroke> ink;
  std::vector<Held> held;
  std::vector<Box> written;  // texts the card writes itself
};

Placement& State() {
  static Placement p;
  return p;
}

// The \unitlength and the declared area of the answer file's last picture.
struct Picture {
  double unit = 1;
  Box area{-1e9, -1e9, 1e9, 1e9};
};

Picture LastAnswerPicture() {
  Picture p;
  const std::string& text = AnswersFile.Text();
  const std::size_t begin = text.rfind("\\begin{picture}(");
  if (begin == std::string::npos) return p;
  const std::size_t u = text.rfind("\\unitlength=", begin);
  if (u != std::string::npos) p.unit = std::strtod(text.c_str() + u + 12, nullptr);
  if (!(p.unit > 0)) p.unit = 1;
  char* end = nullptr;
  const double w = std::strtod(text.c_str() + begin + 16, &end);
  const double h = std::strtod(end + 1, &end);
  if (end[0] != ')' || end[1] != '(') return p;
  const double x0 = std::strtod(end + 2, &end);
  const double y0 = std::strtod(end + 1, &end);
  p.area = {x0, y0, x0 + w, y0 + h};
  return p;
}

bool Overlap(const Box& a, const Box& b) {
  return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1;
}

// Whether the stroke passes through the box (Liang-Barsky clipping).
bool Crosses(const Stroke& s, const Box& b) {
  double t0 = 0, t1 = 1;
  const double dx = s.x2 - s.x1, dy = s.y2 - s.y1;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {s.x1 - b.x0, b.x1 - s.x1, s.y1 - b.y0, b.y1 - s.y1};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] < 0) return false;
    } else {
      const double t = q[i] / p[i];
      if (p[i] < 0) {
        t0 = std::max(t0, t);
      } else {
        t1 = std::min(t1, t);
      }
      if (t0 > t1) return false;
    }
  }
  return true;
}

// Moves tried for a text, nearest first: vertical steps cost less than
// horizontal ones, so a value stays beside its own ordinate.
std::vector<std::pair<double, double>> Moves(double w, double h) {
  std::vector<std::pair<double, double>> moves;
  for (int i = -6; i <= 6; ++i) {
    for (int j = -9; j <= 9; ++j) moves.push_back({i * w / 4, j * h / 3});
  }
  std::stable_sort(moves.begin(), moves.end(), [w, h](const auto& a, const auto& b) {
    return std::hypot(1.5 * a.first / w, a.second / h) <
           std::hypot(1.5 * b.first / w, b.second / h);
  });
  return moves;
}

}  // namespace

void BeginAnsLabelPlacement(bool withinWidth) {
  Placement& p = State();
  p = Placement{};
  p.active = true;
  p.withinWidth = withinWidth;
}

void SetAnsLabelColour(const std::string& colour) { State().colour = colour; }

bool AnsLabelPlacementActive() { return State().active; }

void NoteAnsInk(double x1, double y1, double x2, double y2) {
  if (State().active) State().ink.push_back({x1, y1, x2, y2});
}

// Called by the answer file's pen: a move starts a path, a line extends it.
void NoteAnsMove(double x, double y) {
  State().pen_x = x;
  State().pen_y = y;
}

void NoteAnsLine(double x, double y) {
  Placement& p = State();
  NoteAnsInk(p.pen_x, p.pen_y, x, y);
  p.pen_x = x;
  p.pen_y = y;
}

void NoteAnsText(double x0, double y0, double x1, double y1) {
  if (State().active) State().written.push_back({x0, y0, x1, y1});
}

void HoldAnsLabel(Txt text, double x, double y, double chars, double lines, double depth) {
  Placement& p = State();
  // The sizes of \scriptsize digits at \unitlength 1pt; scaled at the end.
  p.held.push_back({std::string(text.view()), p.colour, x, y, 4.2 * chars, 6.5 * lines, depth});
}

void EndAnsLabelPlacement() {
  Placement& p = State();
  p.active = false;
  const Picture pic = LastAnswerPicture();
  std::vector<Box> placed = p.written;
  for (const Held& l : p.held) {
    const double w = l.w / pic.unit, h = l.h / pic.unit, lift = l.depth / pic.unit;
    const double gap = 0.6 / pic.unit;
    auto box_at = [&](double dx, double dy) {
      return Box{l.x + dx, l.y + dy - lift, l.x + dx + w, l.y + dy - lift + h};
    };
    // Between the picture's bottom and top, where the card's heading and the
    // next picture stand; sideways many cards draw past their declared width.
    auto inside = [&](const Box& b) {
      return b.y0 >= pic.area.y0 && b.y1 <= pic.area.y1 &&
             (!p.withinWidth || (b.x0 >= pic.area.x0 && b.x1 <= pic.area.x1));
    };
    auto clear_of_texts = [&](const Box& b) {
      return std::none_of(placed.begin(), placed.end(),
                          [&](const Box& o) { return Overlap(b, o); });
    };
    auto clear_of_ink = [&](const Box& b) {
      const Box wide{b.x0 - gap, b.y0 - gap, b.x1 + gap, b.y1 + gap};
      return std::none_of(p.ink.begin(), p.ink.end(),
                          [&](const Stroke& s) { return Crosses(s, wide); });
    };
    const auto moves = Moves(w, h);
    auto first = [&](auto&& ok) -> const std::pair<double, double>* {
      for (const auto& m : moves) {
        if (ok(box_at(m.first, m.second))) return &m;
      }
      return nullptr;
    };
    const std::pair<double, double>* m =
        first([&](const Box& b) { return inside(b) && clear_of_texts(b) && clear_of_ink(b); });
    if (m == nullptr) m = first([&](const Box& b) { return inside(b) && clear_of_texts(b); });
    if (m == nullptr) m = first(clear_of_texts);
    const double dx = m ? m->first : 0, dy = m ? m->second : 0;
    placed.push_back(box_at(dx, dy));
    if (l.colour.empty()) {
      PutAtAns(l.text, l.x + dx, l.y + dy);
    } else {
      TexWriteAns(l.colour + "{");
      PutAtAns(l.text, l.x + dx, l.y + dy);
      TexWriteAns("}");
    }
  }
  p.held.clear();
  p.ink.clear();
  p.written.clear();
}
