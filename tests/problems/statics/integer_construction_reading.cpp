// Reading back the variants of the integer-reaction constructions.
#include "tests/problems/statics/integer_construction_reading.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <regex>

#include "shell/state.h"
#include "tests/problems/statics/figure_reader.h"
#include "tests/problems/statics/statics_test_support.h"

namespace statics_test {

// Turns generated picture and table text back into geometry, load senses and numbers that a test
// can set against an independently solved equilibrium model. Text is searched directly or passed
// through ReadPicture, ReadStrokes and CellNumbers, and the results are filtered by name and
// position. Positions come out in metres but are compared in picture units, with DimScale
// converting between the two. Helpers that look up numbered points read the global PointX and
// PointY at the time of the call, so these must still hold the variant that wrote the text.
std::string FirstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

eqcheck::Vec2 DrawnPoint(int i) { return {PointX[i] / DimScale, PointY[i] / DimScale}; }

std::vector<eqcheck::Vec2> DrawnVectors(const std::string& text) {
  // Matches whole-number directions only, with an optional minus sign; a vector written with
  // decimals or blanks inside the brackets would be passed over.
  static const std::regex kVector(R"(\\vector\((-?\d+),(-?\d+)\))");
  std::vector<eqcheck::Vec2> out;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), kVector);
       it != std::sregex_iterator(); ++it) {
    out.push_back({std::stod((*it)[1]), std::stod((*it)[2])});
  }
  return out;
}

int BoxSense(const std::string& text, const std::string& neg, const std::string& pos) {
  // The closing brace is part of the search, so a box whose name merely begins with neg or pos
  // does not count.
  const bool n = text.find("\\usebox{\\" + neg + "}") != std::string::npos;
  const bool p = text.find("\\usebox{\\" + pos + "}") != std::string::npos;
  EXPECT_FALSE(n && p) << "both senses of " << pos << " drawn";
  if (n && p) return 0;
  return p ? 1 : n ? -1 : 0;
}

::testing::AssertionResult CellsAgree(const eqcheck::Solution& solved,
                                      const std::vector<double>& cells,
                                      const std::vector<std::string>& names) {
  // This has to come first: an unsolved model has no values to compare, and its own error says
  // more than a cell mismatch would.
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
    // Written as a negated <= so that a NaN cell, a dash where a number is due, fails as well. The
    // tolerance grows with the value: about 1e-6 near 0, but 0.001 for an expected 999.
    if (!(std::fabs(cells[k] - expected) <= 1e-6 * (1 + std::fabs(expected)))) {
      return ::testing::AssertionFailure() << names[k] << ": printed " << cells[k] << ", model "
                                           << expected;
    }
  }
  return ::testing::AssertionSuccess();
}

// Tries each prime against the whole list: {6, 10, 15} passes because no single prime divides all
// three. Zero is divisible by everything, so {0, 4, 6} fails on 2, and an empty list gives false.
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
    // Line ends are dropped without a blank in their place, so a cell broken across two lines is
    // read as one.
    if (ch != '\n' && ch != '\r') joined += ch;
  }
  return CellNumbers(joined);
}

int BoxSenseAtPoint(const std::string& text, int i, const std::string& neg,
                    const std::string& pos) {
  const Drawn* box = BoxNear(ReadPicture(text), PointX[i], PointY[i], 0.02, {neg, pos});
  if (box == nullptr) return 0;
  return box->name == pos ? 1 : -1;
}

eqcheck::Vec2 Scaled(eqcheck::Vec2 v, double len) {
  // The length is a divisor below, so v must not be zero.
  const double l = std::hypot(v.x, v.y);
  return {v.x * len / l, v.y * len / l};
}

SupportKind SupportKindOf(const std::string& box) {
  const auto has = [&box](const char* part) { return box.find(part) != std::string::npos; };
  // The order of the tests decides for names that contain several of these parts: vertical wins
  // over horizontal, and horizontal over hinge.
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
  // Counts every support box in the picture. The loop below only shows that the model's supports
  // are present; comparing this count afterwards catches extra ones.
  for (const Drawn& d : boxes) drawn += SupportKindOf(d.name) != SupportKind::kNone;
  for (const ModelSupport& s : supports) {
    const bool found = std::any_of(boxes.begin(), boxes.end(), [&](const Drawn& d) {
      const double dx = std::fabs(d.x - s.at.x * DimScale), dy = std::fabs(d.y - s.at.y * DimScale);
      if (SupportKindOf(d.name) != s.kind) return false;
      // Sliding a force along its own line changes nothing in equilibrium, so only the distance
      // across that line is checked.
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

std::vector<std::pair<eqcheck::Vec2, eqcheck::Vec2>> DrawnRods(const std::string& text) {
  std::vector<std::pair<eqcheck::Vec2, eqcheck::Vec2>> rods;
  const std::string open = "\\OliveGreen{";
  for (std::size_t at = text.find(open); at != std::string::npos; at = text.find(open, at)) {
    // The group runs to its matching brace (its paths' arguments are braced).
    std::size_t end = at + open.size();
    for (int depth = 1; end < text.size() && depth > 0; ++end) {
      // Leaves end one past the matching brace, which is why the substring below is one character
      // shorter than end minus the start of the contents.
      depth += text[end] == '{' ? 1 : text[end] == '}' ? -1 : 0;
    }
    for (const Stroke& s : ReadStrokes(text.substr(at + open.size(), end - at - open.size() - 1))) {
      // The hinges' centres: the stroke's ends moved out by the ring's radius.
      const double len = Length(s.from, s.to), ux = (s.to.x - s.from.x) / len,
                   uy = (s.to.y - s.from.y) / len;
      // With a radius of 1.5, a level stroke from x = 1.5 to 98.5 gives centres at 0 and 100
      // before the division by DimScale.
      rods.push_back({{(s.from.x - 1.5 * ux) / DimScale, (s.from.y - 1.5 * uy) / DimScale},
                      {(s.to.x + 1.5 * ux) / DimScale, (s.to.y + 1.5 * uy) / DimScale}});
    }
    // Resumes after the whole group, so nothing inside it is read twice.
    at = end;
  }
  return rods;
}

std::vector<std::pair<int, int>> RodsBetween(const std::string& text, int n,
                                             const std::function<bool(int)>& onFirst,
                                             const std::function<bool(int)>& onSecond,
                                             std::string& error) {
  const auto pointAt = [n](eqcheck::Vec2 p) {
    for (int i = 1; i <= n; ++i) {
      if (std::hypot(PointX[i] - p.x * DimScale, PointY[i] - p.y * DimScale) < 0.05) return i;
    }
    return 0;
  };
  // On success error is left as it was, so pass it in empty: an empty result then means that no
  // rods are drawn.
  std::vector<std::pair<int, int>> rods;
  for (const auto& [from, to] : DrawnRods(text)) {
    const int i = pointAt(from), j = pointAt(to);
    if (i == 0 || j == 0) {
      error = "a rod's ring on no point";
      return {};
    }
    const bool forward = onFirst(i) && onSecond(j), backward = onFirst(j) && onSecond(i);
    // Equal covers both bad cases: neither direction fits, or both do because the predicates
    // overlap and the order would be ambiguous.
    if (forward == backward) {
      error = "rod " + std::to_string(i) + "-" + std::to_string(j) + " not between the bodies";
      return {};
    }
    rods.push_back(forward ? std::pair{i, j} : std::pair{j, i});
  }
  return rods;
}

std::vector<std::vector<Stroke>> DrawnBodies(const std::string& text) {
  const std::size_t from = text.find("\\spehh%");
  if (from == std::string::npos) return {};
  const std::vector<Stroke> strokes =
      ReadStrokes(text.substr(from, text.find("\\spe", from + 1) - from));
  // Each stroke starts as its own body, labelled by its index.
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
    // One merge relabels just two strokes, so passes repeat until nothing changes. If strokes
    // 1-2-3-0 meet in a chain, stroke 1 still has label 1 after the first pass and gets 0 in the
    // second. Labels only ever fall, so the loop ends.
    merged = false;
    for (std::size_t i = 0; i < body.size(); ++i)
      for (std::size_t j = 0; j < body.size(); ++j)
        if (body[i] != body[j] && meet(strokes[i], strokes[j])) {
          body[i] = body[j] = std::min(body[i], body[j]);
          merged = true;
        }
  }
  // Ordered by label, the smallest stroke index in each body, so bodies come out in the order
  // their first strokes were read.
  std::map<int, std::vector<Stroke>> groups;
  for (std::size_t i = 0; i < body.size(); ++i) groups[body[i]].push_back(strokes[i]);
  std::vector<std::vector<Stroke>> out;
  for (auto& [label, group] : groups) out.push_back(group);
  return out;
}

bool OnBody(const std::vector<Stroke>& body, eqcheck::Vec2 p) {
  // Strokes are in picture units, so p is scaled up to them. The reach of 2.5 exceeds the ring
  // radius of 1.5, so a hinge centre counts although its stroke stops short of it.
  const eqcheck::Vec2 at{p.x * DimScale, p.y * DimScale};
  return std::any_of(body.begin(), body.end(),
                     [&](const Stroke& s) { return DistanceToSegment(at, s.from, s.to) < 2.5; });
}

}  // namespace statics_test
