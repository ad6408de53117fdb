#include "figures/anslabels.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "figures/free_place.h"
#include "figures/picture_ink.h"
#include "figures/primitives.h"
#include "shell/state.h"
#include "shell/texout/channel.h"

namespace {

struct Bar {
  double x1, y1, x2, y2;
};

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

// Places tried for a text of box b put at (x, y), nearest first: steps of a
// third of its height cost less than steps of a quarter of its width, and a
// place whose box keeps by (x, y), where the value was put at its
// ordinate's end, less than one that leaves it.
std::vector<PlaceCandidate> Moves(double x, double y, const PlaceBox& b) {
  const double w = b.x1 - b.x0, h = b.y1 - b.y0;
  std::vector<PlaceCandidate> moves;
  for (int i = -6; i <= 6; ++i) {
    for (int j = -9; j <= 9; ++j) {
      const double dx = i * w / 4, dy = j * h / 3;
      const PlaceBox at{x + dx + b.x0, y + dy + b.y0, x + dx + b.x1, y + dy + b.y1};
      const double away = PlaceAnchor{x, y, x, y}.Distance(at);
      moves.push_back({x + dx, y + dy, 0.75 * std::hypot(1.5 * dx / w, dy / h) + 1.5 * away / h});
    }
  }
  std::stable_sort(moves.begin(), moves.end(), [](const PlaceCandidate& a, const PlaceCandidate& b) {
    return a.penalty < b.penalty;
  });
  return moves;
}

// Which side of the bar's line (x, y) lies on: 1 left of its direction, -1 right.
int SideOf(const Bar& b, double x, double y) {
  const double c = (b.x2 - b.x1) * (y - b.y1) - (b.y2 - b.y1) * (x - b.x1);
  return c > 0 ? 1 : c < 0 ? -1 : 0;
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

bool AnsLabelPlacementActive() { return State().active; }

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
  if (begin != std::string::npos) {
    ReadPictureInk(text, begin, text.size(), finder);
    // Between the picture's bottom and top, where the card's heading and
    // the next picture stand; sideways many cards draw past their width.
    PlaceBox area = PictureArea(text, begin);
    if (!p.withinWidth) area.x0 = -1e9, area.x1 = 1e9;
    finder.KeepWithin(area);
  }
  for (const Bar& s : p.strokes) finder.Stroke(s.x1, s.y1, s.x2, s.y2);
  for (const PlaceBox& b : p.texts) finder.TextBox(b.x0, b.y0, b.x1, b.y1);
  for (const auto& b : p.bars) {
    if (b.value) finder.Anchor({b.value->x1, b.value->y1, b.value->x2, b.value->y2});
  }

  struct Item {
    std::string text, colour;
    double x, y;
    std::optional<Bar> bar;
  };
  std::vector<Item> items;
  std::size_t next = 0;
  for (std::size_t i = 0; i <= numbers.size(); ++i) {
    for (; next < p.extras.size() && p.extras[next].from <= i; ++next) {
      const Extra& e = p.extras[next];
      items.push_back({e.text, e.colour, e.x, e.y, std::nullopt});
    }
    if (i == numbers.size()) break;
    items.push_back({numbers[i].text, At<std::string>(p.colours, i, ""), numbers[i].x,
                     numbers[i].y, At<std::optional<Bar>>(p.bars, i, std::nullopt)});
  }

  for (const Item& l : items) {
    const TextShape shape = ShapeOfPutText(l.text, unit);
    const PlaceBox b = shape.Bounds();
    std::vector<PlaceCandidate> moves = Moves(l.x, l.y, b);
    std::optional<PlaceAnchor> own;
    if (l.bar) {
      own = PlaceAnchor{l.bar->x1, l.bar->y1, l.bar->x2, l.bar->y2};
      // A value keeps on the side of its bar it was put on.
      const double cx = (b.x0 + b.x1) / 2, cy = (b.y0 + b.y1) / 2;
      const int side = SideOf(*l.bar, l.x + cx, l.y + cy);
      for (PlaceCandidate& c : moves) {
        if (side != 0 && SideOf(*l.bar, c.x + cx, c.y + cy) == -side) {
          c.penalty += FreePlaceFinder::kAmbiguous;
        }
      }
    }
    const PlaceCandidate& c = moves[finder.Choose(shape, moves, own ? &*own : nullptr)];
    if (l.colour.empty()) {
      PutAtAns(l.text, c.x, c.y);
    } else {
      TexWriteAns(l.colour + "{");
      PutAtAns(l.text, c.x, c.y);
      TexWriteAns("}");
    }
  }
  p = Placement{};
}
