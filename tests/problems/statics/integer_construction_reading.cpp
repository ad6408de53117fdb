// Reading back the variants of the integer-reaction constructions.
#include "tests/problems/statics/integer_construction_reading.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <regex>

#include "shell/state.h"
#include "tests/problems/page_reading.h"
#include "tests/problems/statics/figure_reader.h"
#include "tests/problems/statics/statics_test_support.h"

namespace statics_test {

std::string FirstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

eqcheck::Vec2 DrawnPoint(int i) { return {PointX[i] / DimScale, PointY[i] / DimScale}; }

std::vector<eqcheck::Vec2> DrawnVectors(const std::string& text) {
  static const std::regex kVector(R"(\\vector\((-?\d+),(-?\d+)\))");
  std::vector<eqcheck::Vec2> out;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), kVector);
       it != std::sregex_iterator(); ++it) {
    out.push_back({std::stod((*it)[1]), std::stod((*it)[2])});
  }
  return out;
}

int BoxSense(const std::string& text, const std::string& neg, const std::string& pos) {
  const bool n = text.find("\\usebox{\\" + neg + "}") != std::string::npos;
  const bool p = text.find("\\usebox{\\" + pos + "}") != std::string::npos;
  EXPECT_FALSE(n && p) << "both senses of " << pos << " drawn";
  if (n && p) return 0;
  return p ? 1 : n ? -1 : 0;
}

::testing::AssertionResult CellsAgree(const eqcheck::Solution& solved,
                                      const std::vector<double>& cells,
                                      const std::vector<std::string>& names) {
  if (!solved.ok()) return ::testing::AssertionFailure() << "model not solved: " << solved.error();
  if (cells.size() != names.size()) {
    return ::testing::AssertionFailure() << cells.size() << " cells for " << names.size();
  }
  for (std::size_t k = 0; k < cells.size(); ++k) {
    if (names[k].empty()) {
      if (!std::isnan(cells[k])) {
        return ::testing::AssertionFailure() << "cell " << k + 1 << " should be a dash";
      }
      continue;
    }
    const double expected = solved[names[k]];
    if (!(std::fabs(cells[k] - expected) <= 1e-6 * (1 + std::fabs(expected)))) {
      return ::testing::AssertionFailure() << names[k] << ": printed " << cells[k] << ", model "
                                           << expected;
    }
  }
  return ::testing::AssertionSuccess();
}

bool FullyReduced(const std::vector<long>& values) {
  for (long f : {2, 3, 5, 7, 11}) {
    bool all = true;
    for (long v : values) all = all && v % f == 0;
    if (all) return false;
  }
  return true;
}

std::vector<double> RowNumbers(const std::string& row) {
  std::string joined;
  for (char ch : row) {
    if (ch != '\n' && ch != '\r') joined += ch;
  }
  return CellNumbers(joined);
}

std::vector<double> PrintedCells(const std::vector<std::string>& row) {
  std::vector<double> cells;
  for (const std::string& cell : row) {
    const PrintedCell printed = ReadPrintedCell(cell);
    cells.push_back(printed.found ? printed.value : std::nan(""));
  }
  return cells;
}

int BoxSenseAtPoint(const std::string& text, int i, const std::string& neg,
                    const std::string& pos) {
  const Drawn* box = BoxNear(ReadPicture(text), PointX[i], PointY[i], 0.02, {neg, pos});
  if (box == nullptr) return 0;
  return box->name == pos ? 1 : -1;
}

eqcheck::Vec2 Scaled(eqcheck::Vec2 v, double len) {
  const double l = std::hypot(v.x, v.y);
  return {v.x * len / l, v.y * len / l};
}

SupportKind SupportKindOf(const std::string& box) {
  const auto has = [&box](const char* part) { return box.find(part) != std::string::npos; };
  if (has("mobil") || box.starts_with("upst") || box.starts_with("dnst")) {
    return SupportKind::kVertical;
  }
  if (has("ster")) return SupportKind::kHorizontal;
  return has("hing") ? SupportKind::kHinge : SupportKind::kNone;
}

::testing::AssertionResult SupportsDrawn(const std::string& text,
                                         const std::vector<ModelSupport>& supports,
                                         bool onTheLine) {
  const std::vector<Drawn> boxes = OfKind(ReadPicture(text), Drawn::kBox);
  std::size_t drawn = 0;
  for (const Drawn& d : boxes) drawn += SupportKindOf(d.name) != SupportKind::kNone;
  for (const ModelSupport& s : supports) {
    const bool found = std::any_of(boxes.begin(), boxes.end(), [&](const Drawn& d) {
      const double dx = std::fabs(d.x - s.at.x * DimScale), dy = std::fabs(d.y - s.at.y * DimScale);
      if (SupportKindOf(d.name) != s.kind) return false;
      if (onTheLine && s.kind == SupportKind::kVertical) return dx < 2.5;
      if (onTheLine && s.kind == SupportKind::kHorizontal) return dy < 2.5;
      return std::hypot(dx, dy) < 2.5;
    });
    if (!found) {
      return ::testing::AssertionFailure() << "support of kind " << static_cast<int>(s.kind)
                                           << " not drawn at " << s.at.x << ", " << s.at.y;
    }
  }
  if (drawn != supports.size()) {
    return ::testing::AssertionFailure() << drawn << " support boxes for " << supports.size();
  }
  return ::testing::AssertionSuccess();
}

std::vector<std::vector<Stroke>> DrawnBodies(const std::string& text) {
  const std::size_t from = text.find("\\spehh%");
  if (from == std::string::npos) return {};
  const std::vector<Stroke> strokes =
      ReadStrokes(text.substr(from, text.find("\\spe", from + 1) - from));
  std::vector<int> body(strokes.size());
  for (std::size_t i = 0; i < body.size(); ++i) body[i] = static_cast<int>(i);
  const auto meet = [](const Stroke& p, const Stroke& q) {
    for (eqcheck::Vec2 u : {p.from, p.to})
      for (eqcheck::Vec2 v : {q.from, q.to})
        if (Length(u, v) < 3.2) return true;
    return false;
  };
  // Until every two strokes that meet carry one label.
  for (bool merged = true; merged;) {
    merged = false;
    for (std::size_t i = 0; i < body.size(); ++i)
      for (std::size_t j = 0; j < body.size(); ++j)
        if (body[i] != body[j] && meet(strokes[i], strokes[j])) {
          body[i] = body[j] = std::min(body[i], body[j]);
          merged = true;
        }
  }
  std::map<int, std::vector<Stroke>> groups;
  for (std::size_t i = 0; i < body.size(); ++i) groups[body[i]].push_back(strokes[i]);
  std::vector<std::vector<Stroke>> out;
  for (auto& [label, group] : groups) out.push_back(group);
  return out;
}

namespace {

// The radius of a joint ring: strokes stop this short of a joint.
constexpr double kRing = 1.5;

eqcheck::Vec2 Moved(eqcheck::Vec2 p, eqcheck::Vec2 from, double by) {
  const double len = Length(from, p);
  return {p.x + by * (p.x - from.x) / len, p.y + by * (p.y - from.y) / len};
}

eqcheck::Vec2 NearestOn(const Stroke& s, eqcheck::Vec2 p) {
  const double dx = s.to.x - s.from.x, dy = s.to.y - s.from.y, len2 = dx * dx + dy * dy;
  const double t = std::clamp(((p.x - s.from.x) * dx + (p.y - s.from.y) * dy) / len2, 0.0, 1.0);
  return {s.from.x + t * dx, s.from.y + t * dy};
}

// The ticks of one chain (the strokes 2 units long across it) and its
// printed spans, in order: each tick with the metres up to it. Empty when
// the spans do not match the ticks.
std::vector<std::pair<double, double>> ChainTicks(const std::string& section, bool level,
                                                  const std::vector<double>& spans) {
  std::vector<double> at;
  for (const Stroke& s : ReadStrokes(section)) {
    const double across = level ? s.to.y - s.from.y : s.to.x - s.from.x,
                 along = level ? s.to.x - s.from.x : s.to.y - s.from.y;
    if (std::fabs(along) < 1e-6 && std::fabs(std::fabs(across) - 2) < 1e-6) {
      at.push_back(level ? s.from.x : (s.from.y + s.to.y) / 2);
    }
  }
  std::sort(at.begin(), at.end());
  at.erase(std::unique(at.begin(), at.end(), [](double u, double v) { return v - u < 0.02; }),
           at.end());
  if (at.size() != spans.size() + 1) return {};
  std::vector<std::pair<double, double>> ticks{{at[0], 0}};
  for (std::size_t k = 0; k < spans.size(); ++k) {
    ticks.push_back({at[k + 1], ticks.back().second + spans[k]});
  }
  return ticks;
}

}  // namespace

int DrawnConstruction::BodyAt(eqcheck::Vec2 p, eqcheck::Vec2& on) const {
  int found = -1;
  double best = 2.6;
  for (std::size_t b = 0; b < bodies.size(); ++b) {
    for (const Stroke& s : bodies[b]) {
      const eqcheck::Vec2 q = NearestOn(s, p);
      if (Length(q, p) < best) best = Length(q, p), on = q, found = static_cast<int>(b);
    }
  }
  // A point on the body keeps its written coordinates: a stroke carried on
  // to it from its two-decimal ends may miss it by a hundredth.
  if (best < 0.1) on = p;
  return found;
}

eqcheck::Vec2 DrawnConstruction::JointNear(eqcheck::Vec2 p) const {
  eqcheck::Vec2 best = p;
  double distance = 2;
  const auto consider = [&](eqcheck::Vec2 q) {
    if (Length(q, p) < distance) distance = Length(q, p), best = q;
  };
  for (const std::vector<Stroke>& body : bodies) {
    for (const Stroke& s : body) consider(s.from), consider(s.to);
  }
  for (const auto& [from, to] : rods) consider(from), consider(to);
  return best;
}

bool DrawnConstruction::Inside(int body, eqcheck::Vec2 p) const {
  // An open outline (an angle's two arms) encloses nothing.
  for (const Stroke& e : bodies[body]) {
    for (const eqcheck::Vec2 end : {e.from, e.to}) {
      int meeting = 0;
      for (const Stroke& o : bodies[body]) {
        meeting += (Length(o.from, end) < 0.05) + (Length(o.to, end) < 0.05);
      }
      if (meeting < 2) return false;
    }
  }
  int crossings = 0;
  for (const Stroke& e : bodies[body]) {
    const eqcheck::Vec2 a = e.from, b = e.to;
    if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y)) {
      ++crossings;
    }
  }
  return crossings % 2 == 1;
}

eqcheck::Vec2 DrawnConstruction::Metres(eqcheck::Vec2 p) const {
  const auto read = [this](double c, const std::vector<std::pair<double, double>>& ticks) {
    for (const auto& [at, metres] : ticks) {
      if (std::fabs(c - at) < 0.05) return metres;
    }
    return (c - ticks[0].first) / scale;
  };
  return {read(p.x, xTicks), read(p.y, yTicks)};
}

namespace {

// ReadConstruction of text whose picture items have been read.
bool ReadConstructionOf(const std::string& text, const std::vector<Drawn>& items,
                        DrawnConstruction& out, std::string& error) {
  out = {};
  out.bodies = DrawnBodies(text);
  for (std::vector<Stroke>& body : out.bodies) {
    const std::vector<Stroke> drawn = body;
    const auto free = [&drawn](eqcheck::Vec2 end) {
      int meeting = 0;
      for (const Stroke& o : drawn)
        meeting += (Length(o.from, end) < 0.01) + (Length(o.to, end) < 0.01);
      return meeting == 1;
    };
    for (Stroke& s : body) {
      const Stroke d = s;
      if (free(d.from)) s.from = Moved(d.from, d.to, kRing);
      if (free(d.to)) s.to = Moved(d.to, d.from, kRing);
    }
  }
  // The rods: each green stroke carried on to the rings it stops short of.
  const std::vector<Drawn> rings = OfKind(items, Drawn::kCircle);
  const std::string open = "\\OliveGreen{";
  for (std::size_t at = text.find(open); at != std::string::npos; at = text.find(open, at)) {
    // The group runs to its matching brace (its paths' arguments are braced).
    std::size_t end = at + open.size();
    for (int depth = 1; end < text.size() && depth > 0; ++end) {
      depth += text[end] == '{' ? 1 : text[end] == '}' ? -1 : 0;
    }
    for (const Stroke& s : ReadStrokes(text.substr(at + open.size(), end - at - open.size() - 1))) {
      eqcheck::Vec2 ends[] = {Moved(s.from, s.to, kRing), Moved(s.to, s.from, kRing)};
      for (eqcheck::Vec2& e : ends) {
        const auto ring = std::find_if(rings.begin(), rings.end(), [&e](const Drawn& r) {
          return Length({r.x, r.y}, e) < 0.05;
        });
        if (ring == rings.end()) {
          error = "a rod ends at no ring";
          return false;
        }
        e = {ring->x, ring->y};
      }
      out.rods.push_back({ends[0], ends[1]});
    }
    at = end;
  }
  const std::size_t h = text.find("%RAZMeR%begin%"), v = text.find("%RAZMeR Vert %begin%", h),
                    end = text.find("%RAZMeR End%", v);
  if (h == std::string::npos || v == std::string::npos || end == std::string::npos) {
    error = "no dimension chains";
    return false;
  }
  const DimensionChains printed = ReadDimensionChains(text);
  out.xTicks = ChainTicks(text.substr(h, v - h), true, printed.horizontal);
  out.yTicks = ChainTicks(text.substr(v, end - v), false, printed.vertical);
  if (out.xTicks.size() < 2 || out.yTicks.size() < 2) {
    error = "a chain's numbers do not match its ticks";
    return false;
  }
  out.scale = (out.xTicks.back().first - out.xTicks[0].first) / out.xTicks.back().second;
  // Every printed span is the drawn one at that scale (the coordinates are
  // written to two decimals).
  for (const auto* ticks : {&out.xTicks, &out.yTicks}) {
    for (std::size_t k = 1; k < ticks->size(); ++k) {
      const double drawn = (*ticks)[k].first - (*ticks)[k - 1].first,
                   metres = (*ticks)[k].second - (*ticks)[k - 1].second;
      if (std::fabs(drawn - metres * out.scale) > 0.02) {
        error = "a span of " + std::to_string(metres) + " m drawn " + std::to_string(drawn) +
                " units at " + std::to_string(out.scale) + " a metre";
        return false;
      }
    }
  }
  return true;
}

}  // namespace

bool ReadConstruction(const std::string& text, DrawnConstruction& out, std::string& error) {
  return ReadConstructionOf(text, ReadPicture(text), out, error);
}

::testing::AssertionResult ModelDrawnConstruction(const std::string& text, double cosAlpha,
                                                  bool axesPositive, eqcheck::PlaneModel& m,
                                                  std::string& letters) {
  const std::vector<Drawn> items = ReadPicture(text);
  DrawnConstruction c;
  std::string error;
  if (!ReadConstructionOf(text, items, c, error)) return ::testing::AssertionFailure() << error;
  if (c.bodies.size() != 2) return ::testing::AssertionFailure() << c.bodies.size() << " bodies";
  std::vector<eqcheck::BodyId> body;
  for (std::size_t b = 0; b < c.bodies.size(); ++b) {
    body.push_back(m.AddBody("body " + std::to_string(b + 1)));
  }
  std::vector<Drawn> named;
  for (const Drawn& l : OfKind(items, Drawn::kLabel)) {
    if (l.name.size() == 3 && l.name[0] == '$' &&
        std::isupper(static_cast<unsigned char>(l.name[1])) && l.name[1] != 'F' &&
        l.name[1] != 'P' && l.name[1] != 'M') {
      named.push_back(l);
    }
  }
  // The supports, hinges first; each named by the letter nearest it.
  std::vector<Drawn> supports;
  for (const Drawn& d : OfKind(items, Drawn::kBox)) {
    if (SupportKindOf(d.name) == SupportKind::kHinge) supports.push_back(d);
  }
  for (const Drawn& d : OfKind(items, Drawn::kBox)) {
    const SupportKind kind = SupportKindOf(d.name);
    if (kind != SupportKind::kHinge && kind != SupportKind::kNone) supports.push_back(d);
  }
  letters.clear();
  for (const Drawn& d : supports) {
    const Drawn* letter = nullptr;
    for (const Drawn& l : named) {
      if (!letter || Length({l.x, l.y}, {d.x, d.y}) < Length({letter->x, letter->y}, {d.x, d.y})) {
        letter = &l;
      }
    }
    if (!letter || Length({letter->x, letter->y}, {d.x, d.y}) > 16) {
      return ::testing::AssertionFailure() << "no letter by the support " << d.name;
    }
    const std::string name(1, letter->name[1]);
    if (letters.find(name) != std::string::npos) {
      return ::testing::AssertionFailure() << "two supports by the letter " << name;
    }
    letters += name;
    eqcheck::Vec2 on;
    const int b = c.BodyAt({d.x, d.y}, on);
    if (b < 0) return ::testing::AssertionFailure() << "the support " << name << " holds no body";
    const SupportKind kind = SupportKindOf(d.name);
    if (kind == SupportKind::kHinge) {
      m.Hinge(body[b], eqcheck::kGround, c.Metres(on), "X" + name, "Y" + name);
      continue;
    }
    // A stretched rod pulls the body towards its ground end.
    const bool upright = kind == SupportKind::kVertical;
    const double towards =
        upright ? (d.name.starts_with("dnst") ? -1 : 1) : (d.name.starts_with("lster") ? -1 : 1);
    const double sense = axesPositive ? 1 : towards;
    m.Roller(body[b], c.Metres({d.x, d.y}),
             upright ? eqcheck::Vec2{0, sense} : eqcheck::Vec2{sense, 0},
             (axesPositive ? (upright ? "Y" : "X") : "R") + name);
  }
  // The rods between the bodies, one end on each.
  for (std::size_t k = 0; k < c.rods.size(); ++k) {
    eqcheck::Vec2 on1, on2;
    const int b1 = c.BodyAt(c.rods[k].first, on1), b2 = c.BodyAt(c.rods[k].second, on2);
    if (b1 < 0 || b2 < 0 || b1 == b2) {
      return ::testing::AssertionFailure() << "rod " << k + 1 << " does not join the two bodies";
    }
    m.Rod(body[b1], c.Metres(on1), body[b2], c.Metres(on2), "S" + std::to_string(k + 1));
  }
  // F is the inclined arrow, P the upright or level one.
  const std::vector<Drawn> arrows = OfKind(items, Drawn::kVector);
  if (arrows.size() != 2) return ::testing::AssertionFailure() << arrows.size() << " arrows";
  for (const Drawn& a : arrows) {
    const bool inclined = a.dx != 0 && a.dy != 0;
    const double size = NumberAfter(text, inclined ? "$F=" : "$P=");
    const eqcheck::Vec2 u = Scaled({double(a.dx), double(a.dy)}, 1);
    if (inclined && std::fabs(std::fabs(u.x) - cosAlpha) > 1e-9) {
      return ::testing::AssertionFailure() << "F drawn at cos " << std::fabs(u.x);
    }
    const double run = a.dx != 0 ? a.len : 0,
                 rise = a.dx != 0 ? a.len * a.dy / std::abs(a.dx) : a.len;
    const eqcheck::Vec2 tail{a.x, a.y},
        tip{a.x + (a.dx > 0 ? run : -run), a.y + (a.dx != 0 ? rise : (a.dy > 0 ? rise : -rise))};
    eqcheck::Vec2 onTail, onTip;
    const int bTail = c.BodyAt(tail, onTail), bTip = c.BodyAt(tip, onTip);
    const bool atTail = bTail >= 0 && (bTip < 0 || Length(tail, onTail) <= Length(tip, onTip));
    if (bTail < 0 && bTip < 0) return ::testing::AssertionFailure() << "an arrow off the bodies";
    m.Force(body[atTail ? bTail : bTip], c.Metres(c.JointNear(atTail ? tail : tip)),
            Scaled(u, size));
  }
  // The couple on the body whose outline holds its box.
  for (const Drawn& d : OfKind(items, Drawn::kBox)) {
    if (d.name.find("moment") == std::string::npos) continue;
    int holder = -1;
    for (std::size_t b = 0; b < c.bodies.size(); ++b) {
      if (!c.Inside(static_cast<int>(b), {d.x, d.y})) continue;
      if (holder >= 0) return ::testing::AssertionFailure() << "M's box inside both bodies";
      holder = static_cast<int>(b);
    }
    if (holder < 0) return ::testing::AssertionFailure() << "M's box inside no body";
    m.Couple(body[holder], (d.name.back() == 'p' ? 1 : -1) * NumberAfter(text, "$M="));
  }
  return ::testing::AssertionSuccess();
}

std::string LettersSwapped(std::string text, char x, char y) {
  const std::size_t at = text.find(std::string("{$") + x + "$}"),
                    other = text.find(std::string("{$") + y + "$}");
  EXPECT_NE(at, std::string::npos);
  EXPECT_NE(other, std::string::npos);
  if (at != std::string::npos && other != std::string::npos) text[at + 2] = y, text[other + 2] = x;
  return text;
}

}  // namespace statics_test
