/*
 * Turns the LaTeX text of a statics figure back into geometry and checks it, so tests can judge
 * what was drawn. ReadPicture lists what each \put places, while ForEachPathPoint walks the \mt
 * and \pp path marks for ReadStrokes, ReadAllStrokes and InkExtent; both add the origins of nested
 * pictures. The arrow, arc, support and load readers work on those lists and find items through
 * OfKind, Length and LabelExtent. A second group reads printed numbers and equations and tests
 * them against values. Results follow from the arguments, except that Pt and NearestMember read
 * the global PointX and PointY, so the figure's points must be set first, and SavedCoupleNamed
 * loads a macro file on first use.
 */
#include "tests/problems/statics/figure_reader.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <regex>
#include <string_view>
#include <utility>

#include "figures/picture_ink.h"
#include "shell/latex.h"
#include "shell/state.h"

namespace statics_test {

namespace {

// Needs at <= s.size(): compare throws std::out_of_range beyond that, while at == s.size() simply
// fails to match a non-empty what.
bool StartsAt(const std::string& s, std::size_t at, const char* what) {
  return s.compare(at, std::char_traits<char>::length(what), what) == 0;
}

// Reads a number at pos and moves pos past it.
double ReadNumber(const std::string& s, std::size_t& pos) {
  // strtod stops at the first character that cannot continue the number, so on "12.5,3)" this
  // returns 12.5 and leaves pos on the comma.
  const char* begin = s.c_str() + pos;
  char* end = nullptr;
  const double v = std::strtod(begin, &end);
  // With no number here the result is NaN and pos stays put; callers detect the failure with
  // isnan.
  if (end == begin) return std::numeric_limits<double>::quiet_NaN();
  pos += static_cast<std::size_t>(end - begin);
  return v;
}

// "(a,b)" at pos.
bool ReadPair(const std::string& s, std::size_t& pos, double& a, double& b) {
  // On failure pos may already have moved and a or b may be set, so callers use them only after a
  // true result.
  if (pos >= s.size() || s[pos] != '(') return false;
  ++pos;
  a = ReadNumber(s, pos);
  if (pos >= s.size() || s[pos] != ',') return false;
  ++pos;
  b = ReadNumber(s, pos);
  if (pos >= s.size() || s[pos] != ')') return false;
  ++pos;
  // The punctuation alone does not prove a pair: "(,3)" passes every delimiter test with a = NaN
  // and is refused here.
  return !std::isnan(a) && !std::isnan(b);
}

// What "\put(x,y){" places, read from pos (just after the brace).
void ReadPlaced(const std::string& s, std::size_t pos, Drawn& d) {
  if (StartsAt(s, pos, "\\usebox{\\")) {
    pos += 9;
    d.kind = Drawn::kBox;
    d.name = s.substr(pos, s.find('}', pos) - pos);
    return;
  }
  if (StartsAt(s, pos, "\\thicklines")) pos += 11;
  const bool vector = StartsAt(s, pos, "\\vector"), line = StartsAt(s, pos, "\\line");
  if (vector || line) {
    pos += vector ? 7 : 5;
    double dx = 0, dy = 0;
    // An unreadable slope pair leaves d.kind as the caller had it, so the item is not taken for an
    // arrow.
    if (!ReadPair(s, pos, dx, dy)) return;
    d.kind = vector ? Drawn::kVector : Drawn::kLine;
    d.dx = static_cast<int>(dx), d.dy = static_cast<int>(dy);
    ++pos;  // "{"
    d.len = ReadNumber(s, pos);
    return;
  }
  // A number set flush right of its point: "\makebox(0,0)[r]{\scriptsize 11}}".
  if (StartsAt(s, pos, "\\makebox(0,0)[")) pos = s.find("]{", pos) + 2;
  // A size command is what marks a label. The size stored here is the font size in points, by
  // which LabelExtent scales its estimate.
  if (StartsAt(s, pos, "\\scriptsize ") || StartsAt(s, pos, "\\small ")) {
    d.size = StartsAt(s, pos, "\\small ") ? 10.95 : 8;
    pos = s.find(' ', pos) + 1;
    d.kind = Drawn::kLabel;
    // Text that does not open with a command ends at the first brace. That covers a plain number
    // and also uncoloured maths such as "$\alpha$", both kept as written.
    if (s[pos] != '\\') {  // a number: "\scriptsize 14}"
      d.name = s.substr(pos, s.find('}', pos) - pos);
      return;
    }
    // For coloured text the name is what stands inside the colour's braces, dollar signs included,
    // so "\Blue{$A$}}" gives "$A$". Searching for "}}" rather than "}" lets a braced index inside
    // the name survive.
    const std::size_t open = s.find('{', pos);  // "\Blue{$A$}}"
    d.name = s.substr(open + 1, s.find("}}", open) - open - 1);
    return;
  }
  if (StartsAt(s, pos, "\\CR}")) d.kind = Drawn::kCircle;
}

}  // namespace

// Scans for whichever of \put, \begin{picture} and \end{picture} comes next and keeps a stack of
// picture origins, so items come out in text order with coordinates of the outermost picture. A
// \put whose content is not recognised is still listed.
std::vector<Drawn> ReadPicture(const std::string& text) {
  std::vector<Drawn> items;
  std::vector<std::pair<double, double>> origins;
  std::size_t pos = 0;
  const auto origin = [&origins] {
    return origins.empty() ? std::pair<double, double>{0, 0} : origins.back();
  };
  while (pos < text.size()) {
    const std::size_t put = text.find("\\put(", pos), begin = text.find("\\begin{picture}", pos),
                      end = text.find("\\end{picture}", pos);
    // npos is the largest size_t, so a mark that no longer occurs loses the minimum, and npos wins
    // only when all three are gone.
    const std::size_t next = std::min({put, begin, end});
    if (next == std::string::npos) break;
    if (next == end) {
      // An unmatched \end{picture} is skipped instead of popping an empty stack.
      if (!origins.empty()) origins.pop_back();
      pos = end + 13;
      continue;
    }
    if (next == begin) {  // a picture of its own, not placed by \put
      // The current origin is pushed again, without a shift, so that this picture's own \end has
      // an entry to pop.
      origins.push_back(origin());
      pos = begin + 15;
      continue;
    }
    std::size_t at = put + 4;
    double x = 0, y = 0;
    // A \put not followed by a numeric pair and a brace is stepped over, and the scan goes on just
    // after it.
    if (!ReadPair(text, at, x, y) || at >= text.size() || text[at] != '{') {
      pos = put + 5;
      continue;
    }
    ++at;
    const auto [ox, oy] = origin();
    Drawn d;
    d.x = ox + x, d.y = oy + y, d.ox = ox, d.oy = oy;
    d.depth = static_cast<int>(origins.size());
    std::size_t inner = at;
    if (StartsAt(text, inner, "\\noindent")) inner += 9;
    if (StartsAt(text, inner, "\\begin{picture}")) {
      d.kind = Drawn::kLocalPicture;
      items.push_back(d);
      // Everything up to the matching \end is measured from here: a \put(3,4) inside a picture
      // placed at (10,20) is reported at (13,24).
      origins.push_back({d.x, d.y});
      pos = inner + 15;
      continue;
    }
    ReadPlaced(text, at, d);
    items.push_back(d);
    // Scanning resumes just inside the brace, not after the item, so a \put nested in the placed
    // text is found too.
    pos = at;
  }
  return items;
}

Extent LabelExtent(const Drawn& label) {
  double width = 0;
  bool sub = false;
  const std::string& t = label.name;
  for (std::size_t i = 0; i < t.size(); ++i) {
    const char c = t[i];
    if (c == '\\') {  // a command: a Greek letter counts, others not
      std::size_t j = i + 1;
      while (j < t.size() && std::isalpha(static_cast<unsigned char>(t[j]))) ++j;
      const std::string name = t.substr(i + 1, j - i - 1);
      if (name != "vec" && name != "circ" && !name.empty()) width += sub ? 1.0 / 3 : 0.5;
      if (name == "circ") width += 0.35;
      // The loop's own ++i then lands on the first character after the command.
      i = j - 1;
    } else if (c == '_' || c == '^') {
      sub = true;
      continue;
    } else if (std::isalnum(static_cast<unsigned char>(c)) || c == '=' || c == ',') {
      width += sub ? 1.0 / 3 : 0.5;
    }
    // An opening brace keeps the script state, so the 1 in "_{1}" is still counted as small; any
    // other character ends it.
    if (c != '{') sub = false;
  }
  const bool accent = t.find("\\vec") != std::string::npos;
  return {label.x, label.y - 0.2 * label.size, label.x + width * label.size,
          label.y + (accent ? 0.9 : 0.7) * label.size};
}

// A positive margin is the depth of overlap that is tolerated: spans 0..10 and 9..20 with margin 2
// do not count as overlapping. Boxes that only touch do not overlap at margin 0.
bool Overlap(const Extent& a, const Extent& b, double margin) {
  return a.x0 + margin < b.x1 && b.x0 + margin < a.x1 && a.y0 + margin < b.y1 &&
         b.y0 + margin < a.y1;
}

// The margin shrinks the box on all four sides, so a stroke that merely grazes its edge is not
// reported.
bool Crosses(const Extent& box, eqcheck::Vec2 a, eqcheck::Vec2 b, double margin) {
  const Extent e{box.x0 + margin, box.y0 + margin, box.x1 - margin, box.y1 - margin};
  // Clip the segment to the box (Liang-Barsky): any part left crosses it.
  const double dx = b.x - a.x, dy = b.y - a.y;
  double t0 = 0, t1 = 1;
  // Each pair states one side as p * t <= q; negative p means the segment enters there, positive p
  // that it leaves. For a box 0..10 and a segment from (-5,5) to (15,5), the left side gives t0 =
  // 0.25, the right side t1 = 0.75, and the part between crosses.
  for (const auto& [p, q] : {std::pair{-dx, a.x - e.x0}, std::pair{dx, e.x1 - a.x},
                             std::pair{-dy, a.y - e.y0}, std::pair{dy, e.y1 - a.y}}) {
    // The segment runs parallel to this side, so it is either wholly outside it or not limited by
    // it; dividing by p must be avoided.
    if (p == 0) {
      if (q < 0) return false;
      continue;
    }
    const double t = q / p;
    if (p < 0) {
      t0 = std::max(t0, t);
    } else {
      t1 = std::min(t1, t);
    }
  }
  return t0 <= t1;
}

// Gives the slant of each inclined arrow in degrees between 0 and 90, with the quadrant folded
// away: (-3,4) gives about 53.13. Level and upright arrows are left out.
std::vector<double> ArrowSlopes(const std::vector<Drawn>& items) {
  std::vector<double> slopes;
  for (const Drawn& d : OfKind(items, Drawn::kVector)) {
    if (d.dx != 0 && d.dy != 0) {
      slopes.push_back(std::atan2(std::abs(d.dy), std::abs(d.dx)) / kDegree);
    }
  }
  return slopes;
}

bool HasSlope(const std::vector<double>& slopes, double degrees) {
  for (const double s : slopes) {
    if (std::fabs(s - degrees) < 0.1) return true;
  }
  return false;
}

// Returns one entry per arrow, in drawing order, with point -1 where none fits. The first matching
// point in the list wins, so the order of points matters when they lie close together.
std::vector<ArrowAtPoint> ArrowsAtPoints(const std::vector<Drawn>& items,
                                         const std::vector<eqcheck::Vec2>& points, double near) {
  std::vector<ArrowAtPoint> out;
  for (const Drawn& d : OfKind(items, Drawn::kVector)) {
    const double dx = d.dx, dy = d.dy, n = std::hypot(dx, dy);
    // \vector's length is its horizontal extent, an upright one's its height.
    const eqcheck::Vec2 tail{d.x, d.y};
    // With slope (3,4) and length 6, an arrow from (0,0) ends at (6,8).
    const eqcheck::Vec2 tip = d.dx == 0 ? eqcheck::Vec2{d.x, d.y + (dy > 0 ? d.len : -d.len)}
                                        : eqcheck::Vec2{d.x + (dx > 0 ? d.len : -d.len),
                                                        d.y + d.len * dy / std::fabs(dx)};
    ArrowAtPoint a{-1, {dx / n, dy / n}};
    for (std::size_t k = 0; k < points.size() && a.point < 0; ++k) {
      const eqcheck::Vec2 p = points[k];
      // Distance from the point to the arrow's whole line. Requiring it below 1 as well as a near
      // end rejects arrows that end close by but do not aim at the point.
      const double across = std::fabs((p.x - tail.x) * dy - (p.y - tail.y) * dx) / n;
      if (across < 1 && (Length(p, tail) < near || Length(p, tip) < near)) {
        a.point = static_cast<int>(k);
      }
    }
    out.push_back(a);
  }
  return out;
}

// Rebuilds the node loads as the reader of the problem would: the arrow tells the node and the
// sense, the printed data the size and the exact angle. On failure the list is empty and error is
// set; error is not cleared on success, so pass it in empty.
std::vector<DrawnNodeLoad> DrawnTrussLoads(const std::string& main, const std::vector<Drawn>& items,
                                           const std::vector<eqcheck::Vec2>& nodes, int lower,
                                           std::string& error) {
  const double printedP = NumberAfter(main, "$P="), printedQ = NumberAfter(main, "$Q="),
               printedF = NumberAfter(main, "$F="),
               alpha = NumberAfter(main, "$\\alpha=") * kDegree,
               beta = NumberAfter(main, "$\\beta=") * kDegree;
  std::vector<DrawnNodeLoad> loads;
  for (const ArrowAtPoint& a : ArrowsAtPoints(items, nodes, 2.5)) {
    if (a.point < 0) {
      error = "an arrow at no node";
      return {};
    }
    // An upright arrow is a P. Any other is an F if it points downwards at a node with index below
    // lower, and a Q otherwise.
    const bool f = a.dir.x != 0 && a.point < lower && a.dir.y < 0;
    const double size = a.dir.x == 0 ? printedP : f ? printedF : printedQ;
    eqcheck::Vec2 dir = a.dir;
    if (a.dir.x != 0 && a.dir.y != 0) {
      const double printed = f ? alpha : beta;
      // Written as a negated "less than" so that a missing angle, which NumberAfter returns as
      // NaN, is reported as an error instead of slipping through.
      if (!(std::fabs(std::atan2(std::fabs(dir.y), std::fabs(dir.x)) - printed) < 0.5 * kDegree)) {
        error = "an arrow off its printed angle";
        return {};
      }
      // A \vector has an integer slope that only approximates the angle, so the printed angle
      // replaces it and the drawn arrow supplies just the signs.
      dir = {std::copysign(std::cos(printed), dir.x), std::copysign(std::sin(printed), dir.y)};
    }
    loads.push_back({a.point, {size * dir.x, size * dir.y}});
  }
  return loads;
}

// The distance runs between the label's and the box's own points, not their outlines. The letter
// must equal the stored name, dollar signs included, as in "$A$".
bool LetterBeside(const std::vector<Drawn>& items, const std::string& letter,
                  const std::string& box) {
  for (const Drawn& l : OfKind(items, Drawn::kLabel, letter)) {
    for (const Drawn& b : OfKind(items, Drawn::kBox, box)) {
      if (std::hypot(l.x - b.x, l.y - b.y) < 16) return true;
    }
  }
  return false;
}

// Reads the size and then the lower left corner: "(50,40)(-5,-10)" gives x from -5 to 45 and y
// from -10 to 30.
PictureFrame FirstPictureFrame(const std::string& text) {
  PictureFrame f;
  std::size_t pos = text.find("\\begin{picture}");
  if (pos == std::string::npos) return f;
  pos += 15;
  double w = 0, h = 0;
  if (!ReadPair(text, pos, w, h) || !ReadPair(text, pos, f.x0, f.y0)) return f;
  f.x1 = f.x0 + w, f.y1 = f.y0 + h;
  return f;
}

namespace {

// Ink of a box of the macro file about its point: from bottom to top.
InkRange BoxInk(const std::string& name) {
  static const std::map<std::string, InkRange> kBoxes = {
      {"hing", {-10.5, 1.5}},       {"hingmobil", {-10.5, 1.5}}, {"uphing", {-1.5, 10.5}},
      {"uphingmobil", {-1.5, 10.5}}, {"zadelka", {-2, 0.5}},      {"upzadelka", {-0.5, 2}},
      {"dnst", {-15.5, 1.5}},       {"upst", {-1.5, 15.5}},      {"upstz", {-1.5, 15.5}},
      {"nst", {-1.5, 17.7}},        {"upstt", {-1.5, 15.5}},     {"nstt", {-1.5, 17.7}},
      {"lster", {-6, 6}},           {"rster", {-6, 6}},          {"Pru", {-3, 3}},
      {"Pruzina", {-3, 3}},         {"Pruzi", {-3, 3}},          {"momentplus", {-6, 6}},
      {"momentminus", {-6, 6}},      {"upnstt", {-1.5, 19.5}},
  };
  const auto it = kBoxes.find(name);
  // A name not in the table yields a default InkRange without an error, so a box macro newly used
  // in figures needs its row above for its height to count.
  return it == kBoxes.end() ? InkRange{} : it->second;
}

// Calls visit(lineTo, point) for each "\mt{x}{y}" (lineTo false) and
// "\pp{x}{y}" (true) of text in order, the point in the outer picture: the
// origins of local pictures placed by "\put(x,y){" added.
void ForEachPathPoint(const std::string& text,
                      const std::function<void(bool, eqcheck::Vec2)>& visit) {
  // The bottom entry is the outer picture and stays on the stack whatever the text closes, so
  // back() is valid throughout.
  std::vector<eqcheck::Vec2> origins{{0, 0}};
  std::size_t pos = 0;
  // The next place of each mark at or after pos, searched again only once
  // pos has passed it: searching the rest of the text at every point made
  // reading a long picture quadratic.
  struct Mark {
    std::string_view text;
    std::size_t at;
  };
  const auto first = [&](std::string_view mark) { return Mark{mark, text.find(mark)}; };
  Mark mt = first("\\mt{"), pp = first("\\pp{"), begins = first("\\begin{picture}"),
       ends = first("\\end{picture}");
  const auto following = [&](Mark& mark) {
    // A mark still ahead of pos keeps its place. One that was not found stays npos, which is not
    // below pos, so it is not searched for again.
    if (mark.at < pos) mark.at = text.find(mark.text, pos);
    return mark.at;
  };
  while (true) {
    const std::size_t path = std::min(following(mt), following(pp));
    const std::size_t begin = following(begins), end = following(ends);
    const std::size_t next = std::min({path, begin, end});
    if (next == std::string::npos) break;
    if (next == end) {
      if (origins.size() > 1) origins.pop_back();
      pos = end + 13;
    } else if (next == begin) {
      // The picture belongs to the nearest \put before it only if no closing brace lies between
      // that \put's coordinates and the \begin; otherwise it opens at the enclosing origin.
      const std::size_t put = text.rfind("\\put(", begin);
      std::size_t at = put + 4;
      double x = 0, y = 0;
      const bool placed =
          put != std::string::npos && ReadPair(text, at, x, y) && text.find('}', at) > begin;
      const eqcheck::Vec2 o = origins.back();
      origins.push_back(placed ? eqcheck::Vec2{o.x + x, o.y + y} : o);
      pos = begin + 15;
    } else {
      std::size_t at = next + 4;
      const double x = ReadNumber(text, at);
      at += 2;  // "}{"
      const double y = ReadNumber(text, at);
      // Path marks whose arguments are not numbers are passed over.
      if (!std::isnan(x) && !std::isnan(y)) {
        visit(text[next + 1] == 'p', {origins.back().x + x, origins.back().y + y});
      }
      pos = at;
    }
  }
}

InkRange LabelInk(const Drawn& d) {
  const bool accent = d.name.find("\\vec") != std::string::npos;
  return {-2.5, 8 + (accent ? 1.5 : 0)};
}

}  // namespace

// Takes the lowest and highest ink over items and path points. With nothing drawn, bottom stays
// 1e300 and top -1e300, so bottom > top marks an empty picture.
InkRange InkExtent(const std::string& text) {
  InkRange ink{1e300, -1e300};
  const auto take = [&ink](double bottom, double top) {
    ink.bottom = std::min(ink.bottom, bottom);
    ink.top = std::max(ink.top, top);
  };
  for (const Drawn& d : ReadPicture(text)) {
    switch (d.kind) {
      case Drawn::kBox: {
        const InkRange b = BoxInk(d.name);
        take(d.y + b.bottom, d.y + b.top);
        break;
      }
      case Drawn::kLabel: {
        const InkRange l = LabelInk(d);
        take(d.y + l.bottom, d.y + l.top);
        break;
      }
      case Drawn::kVector:
      case Drawn::kLine: {
        // A vertical arrow's length is vertical; any other's horizontal.
        const double rise = d.dx == 0 ? d.len * (d.dy > 0 ? 1 : -1) : d.len * d.dy / std::abs(d.dx);
        take(std::min(d.y, d.y + rise), std::max(d.y, d.y + rise));
        break;
      }
      case Drawn::kCircle:
        take(d.y - 1.5, d.y + 1.5);
        break;
      // A local picture adds nothing itself, since ReadPicture lists its contents as separate
      // items.
      default:
        break;
    }
  }
  // The paths' points.
  ForEachPathPoint(text, [&take](bool, eqcheck::Vec2 p) { take(p.y, p.y); });
  return ink;
}

// Joins path points the way a pen moves: \mt A, \pp B, \pp C gives AB and BC. Until a first point
// is known, last is NaN and a \pp draws nothing.
std::vector<Stroke> ReadStrokes(const std::string& text) {
  std::vector<Stroke> strokes;
  eqcheck::Vec2 last{NAN, NAN};
  ForEachPathPoint(text, [&](bool lineTo, eqcheck::Vec2 p) {
    if (lineTo && !std::isnan(last.x)) strokes.push_back({last, p});
    last = p;
  });
  return strokes;
}

std::vector<Stroke> ReadAllStrokes(const std::string& text) {
  const std::string num = R"(([-\d.]+))";
  const std::regex dashes(R"(\\multiput\()" + num + "," + num + R"(\)\()" + num + "," + num +
                          R"(\)\{(\d+)\}\{\\mt\{)" + num + R"(\}\{)" + num + R"(\}\\pp\{)" + num +
                          R"(\}\{)" + num + R"(\}\})");
  const std::regex hatch(R"(\\put\()" + num + "," + num + R"(\)\{\\strich([du])\{(\d+)\}\})");
  // The dashed lines are cut out first because the \mt and \pp inside a \multiput are relative to
  // each repeat and would be read here as one ordinary stroke. Dashes and hatching are appended
  // after the plain strokes, so the result is not in text order.
  std::vector<Stroke> out = ReadStrokes(std::regex_replace(text, dashes, ""));
  for (std::sregex_iterator m(text.begin(), text.end(), dashes), end; m != end; ++m) {
    // The nine numbers are the start, the step, the count and the two ends of one dash. Start
    // (0,0), step (3,0), count 4 and a dash from (0,0) to (2,0) give 0..2, 3..5, 6..8 and 9..11.
    double v[9];
    for (int i = 0; i < 9; ++i) v[i] = std::stod((*m)[i + 1]);
    for (int k = 0; k < static_cast<int>(v[4]); ++k) {
      const double x = v[0] + k * v[2], y = v[1] + k * v[3];
      out.push_back({{x + v[5], y + v[6]}, {x + v[7], y + v[8]}});
    }
  }
  for (std::sregex_iterator m(text.begin(), text.end(), hatch), end; m != end; ++m) {
    const double x = std::stod((*m)[1]), y = std::stod((*m)[2]);
    const int k = std::stoi((*m)[4]);
    const bool down = (*m)[3] == "d";
    out.push_back({{x, y}, {x + 2 * k, y}});
    for (int i = 0; i < k; ++i) {
      if (down) {
        out.push_back({{x + 2 * i + 2, y}, {x + 2 * i, y - 2}});
      } else {
        out.push_back({{x + 2 * i, y}, {x + 2 * i + 2, y + 2}});
      }
    }
  }
  return out;
}

namespace {

// Each segment must have its ends strictly on opposite sides of the other. Segments that share an
// end, merely touch or lie on one line give a zero product and do not count.
bool SegmentsCross(eqcheck::Vec2 a, eqcheck::Vec2 b, eqcheck::Vec2 c, eqcheck::Vec2 d) {
  const auto side = [](eqcheck::Vec2 p, eqcheck::Vec2 q, eqcheck::Vec2 r) {
    return (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x);
  };
  return side(a, b, c) * side(a, b, d) < 0 && side(c, d, a) * side(c, d, b) < 0;
}

}  // namespace

// Reports each line that runs into the drawing of a hinge support. A line with an end within 2 of
// the hinge is judged by its direction, since it may properly start there; any other is judged by
// whether it cuts one of the support's parts.
std::vector<std::string> LinesIntoHingeSupports(const std::string& text) {
  const std::vector<Stroke> lines = ReadAllStrokes(text);
  // The upright support from its hinge: legs, ground, the hatching's far edge.
  constexpr double kParts[4][4] = {
      {-0.6, -1.4, -4, -8.5}, {0.6, -1.4, 4, -8.5}, {-8, -8.5, 8, -8.5}, {-8, -10.5, 8, -10.5}};
  std::vector<std::string> found;
  const auto at = [](double x, double y) { return std::to_string(x) + "," + std::to_string(y); };
  for (const Drawn& h : OfKind(ReadPicture(text), Drawn::kBox)) {
    // Its drawing turned as the box is: hanging mirrored, on a wall a
    // quarter; `local` turns a direction back into the upright drawing's.
    std::function<eqcheck::Vec2(double, double)> turned, local;
    // The pair must stay inverse to each other: turned places a part of the upright drawing, local
    // brings a direction back so that one range of angles serves all four supports.
    if (h.name == "hing") {
      turned = [&](double x, double y) { return eqcheck::Vec2{h.x + x, h.y + y}; };
      local = [](double dx, double dy) { return eqcheck::Vec2{dx, dy}; };
    } else if (h.name == "uphing") {
      turned = [&](double x, double y) { return eqcheck::Vec2{h.x + x, h.y - y}; };
      local = [](double dx, double dy) { return eqcheck::Vec2{dx, -dy}; };
    } else if (h.name == "lefthing") {
      turned = [&](double x, double y) { return eqcheck::Vec2{h.x + y, h.y + x}; };
      local = [](double dx, double dy) { return eqcheck::Vec2{dy, dx}; };
    } else if (h.name == "righthing") {
      turned = [&](double x, double y) { return eqcheck::Vec2{h.x - y, h.y + x}; };
      local = [](double dx, double dy) { return eqcheck::Vec2{dy, -dx}; };
    } else {
      continue;
    }
    const eqcheck::Vec2 centre{h.x, h.y};
    for (const Stroke& l : lines) {
      const double dFrom = Length(l.from, centre), dTo = Length(l.to, centre),
                   len = Length(l.from, l.to);
      bool into = false;
      if (std::min(dFrom, dTo) < 2) {
        // From the hinge between the triangle's legs or over the ground's
        // ends (-133° to -47° upright), a few degrees either way.
        const eqcheck::Vec2 far = dFrom < dTo ? l.to : l.from;
        const eqcheck::Vec2 d = local(far.x - h.x, far.y - h.y);
        const double angle = std::atan2(d.y, d.x) * 180 / 3.14159265358979;
        // On a "lefthing", a line leaving towards (-10,0) becomes (0,-10) in the upright drawing,
        // an angle of -90, and so runs into the support. Strokes of 2.5 or less at the hinge are
        // ignored.
        into = len > 2.5 && angle > -136 && angle < -44;
      } else {
        for (const auto& p : kParts)
          into |= SegmentsCross(l.from, l.to, turned(p[0], p[1]), turned(p[2], p[3]));
      }
      if (into) {
        found.push_back("the " + h.name + " at " + at(h.x, h.y) + " and the line from " +
                        at(l.from.x, l.from.y) + " to " + at(l.to.x, l.to.y));
      }
    }
  }
  return found;
}

// Finds the one stroke shorter than maxLen that has an end near p and returns its unit direction.
// The result is (0,0) both when there is none and when there are several, so callers cannot
// mistake an ambiguous figure for an answer.
eqcheck::Vec2 StrokeAwayFrom(const std::vector<Stroke>& strokes, eqcheck::Vec2 p, double near,
                             double maxLen) {
  eqcheck::Vec2 found{0, 0};
  int count = 0;
  for (const Stroke& s : strokes) {
    if (Length(s.from, s.to) >= maxLen) continue;
    eqcheck::Vec2 d;
    if (Length(s.from, p) < near) {
      d = {s.to.x - s.from.x, s.to.y - s.from.y};
    } else if (Length(s.to, p) < near) {
      d = {s.from.x - s.to.x, s.from.y - s.to.y};
    } else {
      continue;
    }
    const double len = std::hypot(d.x, d.y);
    // Turned to point upwards, or to the right when level, so the result tells the line's
    // direction but not on which side of p the stroke lies: (0,-3) becomes (0,1).
    if (d.y < 0 || (d.y == 0 && d.x < 0)) d = {-d.x, -d.y};
    found = {d.x / len, d.y / len};
    ++count;
  }
  return count == 1 ? found : eqcheck::Vec2{0, 0};
}

// An arc is drawn as a chain of short chords, so a run of at least three joined strokes, each
// shorter than 3, is taken for one. The strokes must be in drawing order, as ReadStrokes gives
// them.
std::vector<DrawnArc> ReadArcs(const std::vector<Stroke>& strokes) {
  std::vector<DrawnArc> arcs;
  std::size_t i = 0;
  while (i < strokes.size()) {
    std::size_t j = i;
    auto shortChord = [&](std::size_t k) { return Length(strokes[k].from, strokes[k].to) < 3; };
    while (j + 1 < strokes.size() && shortChord(j) && shortChord(j + 1) &&
           Length(strokes[j].to, strokes[j + 1].from) < 1e-6) {
      ++j;
    }
    if (j - i >= 2) {
      const eqcheck::Vec2 p = strokes[i].from, q = strokes[(i + j) / 2].to, r = strokes[j].to;
      // The centre is that of the circle through the run's first, middle and last points.
      const double d = 2 * (p.x * (q.y - r.y) + q.x * (r.y - p.y) + r.x * (p.y - q.y));
      const double pp = p.x * p.x + p.y * p.y, qq = q.x * q.x + q.y * q.y, rr = r.x * r.x + r.y * r.y;
      const eqcheck::Vec2 c{(pp * (q.y - r.y) + qq * (r.y - p.y) + rr * (p.y - q.y)) / d,
                            (pp * (r.x - q.x) + qq * (p.x - r.x) + rr * (q.x - p.x)) / d};
      const double from = std::atan2(p.y - c.y, p.x - c.x), to = std::atan2(r.y - c.y, r.x - c.x);
      double span = std::fabs(to - from) / kDegree;
      // atan2 jumps at 180 degrees: ends at 170 and -170 differ by 340, which is folded to a span
      // of 20.
      if (span > 180) span = 360 - span;
      arcs.push_back({c, q, span});
    }
    i = j + 1;
  }
  return arcs;
}

// Picks the arc whose middle is nearest to the centre of a label containing letter, with no limit
// on the distance. It is empty when there is no such label or no arc.
std::optional<DrawnArc> ArcNamed(const std::vector<Drawn>& items, const std::vector<DrawnArc>& arcs,
                                 const std::string& letter) {
  std::optional<DrawnArc> best;
  double nearest = INFINITY;
  for (const Drawn& d : items) {
    if (d.kind != Drawn::kLabel || d.name.find(letter) == std::string::npos) continue;
    const Extent e = LabelExtent(d);
    for (const DrawnArc& a : arcs) {
      const double far = std::hypot(a.middle.x - (e.x0 + e.x1) / 2, a.middle.y - (e.y0 + e.y1) / 2);
      if (far < nearest) nearest = far, best = a;
    }
  }
  return best;
}

DrawnLoad ReadDrawnLoad(const std::vector<Stroke>& strokes, eqcheck::Vec2 p) {
  DrawnLoad load;
  int shafts = 0;
  // The shaft from p (a pull) or to p (a push).
  eqcheck::Vec2 shaft{0, 0};
  for (const Stroke& s : strokes) {
    const bool pull = Length(s.from, p) < 0.05, push = Length(s.to, p) < 0.05;
    if (!(pull || push) || Length(s.from, s.to) <= 15) continue;
    // An arrow's shaft has its two barbs at its tip (a member from p has not).
    int barbs = 0;
    // The barbs must start at s.to, so a shaft is recognised only when it was drawn from tail to
    // tip.
    for (const Stroke& b : strokes) {
      const double len = Length(b.from, b.to);
      barbs += Length(b.from, s.to) < 0.05 && len > 1 && len < 6;
    }
    if (barbs < 2) continue;
    const double len = Length(s.from, s.to);
    load.dir = {(s.to.x - s.from.x) / len, (s.to.y - s.from.y) / len};
    // Points from p along the arrow's body, opposite to dir for a push; the angle's arc lies on
    // this side of p.
    shaft = pull ? load.dir : eqcheck::Vec2{-load.dir.x, -load.dir.y};
    ++shafts;
  }
  // With no arrow or more than one at p the load is returned with found unset.
  if (shafts != 1) return load;
  load.found = true;
  load.slope = std::atan2(std::fabs(load.dir.y), std::fabs(load.dir.x)) / kDegree;
  // The arc starts on the horizontal at its radius: of the path points there
  // (the dashed ray's ends among them), the one whose circle holds the most
  // points on the shaft's side is the arc's.
  const auto side = [](double v) { return v > 0 ? 1 : -1; };
  std::vector<eqcheck::Vec2> points;
  for (const Stroke& s : strokes) points.insert(points.end(), {s.from, s.to});
  int most = 0;
  for (const eqcheck::Vec2 start : points) {
    const double r = start.x - p.x;
    // A candidate start lies level with p, 7 to 11 away, on the shaft's side.
    if (std::fabs(start.y - p.y) >= 0.05 || std::fabs(r) < 7 || std::fabs(r) > 11 ||
        side(r) != side(shaft.x)) {
      continue;
    }
    int on = 0;
    double span = 0;
    for (const eqcheck::Vec2 q : points) {
      const double dx = q.x - p.x, dy = q.y - p.y;
      if (std::fabs(std::hypot(dx, dy) - std::fabs(r)) > 0.05 || std::fabs(dy) < 0.05 ||
          side(dy) != side(shaft.y)) {
        continue;
      }
      ++on;
      // The arc's span is the steepest of its points: points at 15 and 30 degrees on the circle
      // give 30.
      span = std::max(span, std::atan2(std::fabs(dy), std::fabs(dx)) / kDegree);
    }
    if (on > most) most = on, load.arcSpan = span, load.arcFromHorizontal = true;
  }
  return load;
}

::testing::AssertionResult AtPrintedAngle(const DrawnLoad& load, double degrees) {
  if (!load.found) return ::testing::AssertionFailure() << "no arrow at the load's point";
  // The slope and the arc are checked separately, each to within 1 degree, because either may be
  // drawn wrongly while the other is right.
  if (std::fabs(load.slope - degrees) > 1 || std::fabs(load.arcSpan - degrees) > 1 ||
      !load.arcFromHorizontal) {
    return ::testing::AssertionFailure()
           << "the arrow is drawn at " << load.slope << " degrees, its arc spans " << load.arcSpan
           << ", the printed angle is " << degrees;
  }
  return ::testing::AssertionSuccess();
}

DimensionChains ReadDimensionChains(const std::string& text) {
  DimensionChains chains;
  const std::size_t h = text.find("%RAZMeR%begin%"), v = text.find("%RAZMeR Vert %begin%", h),
                    end = text.find("%RAZMeR End%", v);
  // The markers must follow in this order; if one is missing both chains are empty.
  if (h == std::string::npos || v == std::string::npos || end == std::string::npos) return chains;
  for (const Drawn& d : ReadPicture(text.substr(h, v - h))) {
    if (d.kind == Drawn::kLabel) chains.horizontal.push_back(std::strtod(d.name.c_str(), nullptr));
  }
  for (const Drawn& d : ReadPicture(text.substr(v, end - v))) {
    if (d.kind == Drawn::kLabel) chains.vertical.push_back(std::strtod(d.name.c_str(), nullptr));
  }
  return chains;
}

// Returns copies in drawing order; an empty name accepts every item of the kind.
std::vector<Drawn> OfKind(const std::vector<Drawn>& items, Drawn::Kind kind,
                          const std::string& name) {
  std::vector<Drawn> out;
  for (const Drawn& d : items) {
    if (d.kind == kind && (name.empty() || d.name == name)) out.push_back(d);
  }
  return out;
}

// The pointer leads into items, so the vector must outlive it unchanged; it is null when no box is
// within tolerance. An empty names list accepts any box, and of equally near boxes the later one
// wins.
const Drawn* BoxNear(const std::vector<Drawn>& items, double x, double y, double tolerance,
                     const std::vector<std::string>& names) {
  const Drawn* best = nullptr;
  double bestDistance = tolerance;
  for (const Drawn& d : items) {
    if (d.kind != Drawn::kBox) continue;
    if (!names.empty() && std::find(names.begin(), names.end(), d.name) == names.end()) continue;
    const double r = std::hypot(d.x - x, d.y - y);
    if (r <= bestDistance) best = &d, bestDistance = r;
  }
  return best;
}

eqcheck::Vec2 Pt(int i) { return {PointX[i], PointY[i]}; }

double Length(eqcheck::Vec2 a, eqcheck::Vec2 b) { return std::hypot(b.x - a.x, b.y - a.y); }

// Needs from and to to differ, as it divides by their distance. d may exceed that distance: from
// (0,0) towards (3,4), d = 10 gives (6,8).
eqcheck::Vec2 Along(eqcheck::Vec2 from, eqcheck::Vec2 to, double d) {
  const double l = Length(from, to);
  return {from.x + d * (to.x - from.x) / l, from.y + d * (to.y - from.y) / l};
}

double DistanceToSegment(eqcheck::Vec2 p, eqcheck::Vec2 a, eqcheck::Vec2 b) {
  const double l2 = (b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y);
  double t = l2 == 0 ? 0 : ((p.x - a.x) * (b.x - a.x) + (p.y - a.y) * (b.y - a.y)) / l2;
  // Clamping the projection to 0..1 makes the nearer end count when the foot of the perpendicular
  // falls outside the segment.
  t = std::fmax(0, std::fmin(1, t));
  return std::hypot(p.x - a.x - t * (b.x - a.x), p.y - a.y - t * (b.y - a.y));
}

// The moment of f at arm r, counter-clockwise positive as in PlaneModel: r = (2,0) and f = (0,-5)
// give -10.
double Cross(eqcheck::Vec2 r, eqcheck::Vec2 f) { return r.x * f.y - r.y * f.x; }

// Member k joins points k and k + 1, so points 1 to n + 1 must be set. Members of zero length are
// skipped; 0 means that none was left.
int NearestMember(eqcheck::Vec2 p, int n) {
  int best = 0;
  double distance = 1e300;
  for (int k = 1; k <= n; ++k) {
    if (Length(Pt(k), Pt(k + 1)) == 0) continue;
    const double d = DistanceToSegment(p, Pt(k), Pt(k + 1));
    if (d < distance) best = k, distance = d;
  }
  return best;
}

// Reads the number right after the first occurrence of key; NaN means that the key is absent or no
// number follows it.
double NumberAfter(const std::string& text, const std::string& key) {
  const std::size_t at = text.find(key);
  if (at == std::string::npos) return std::numeric_limits<double>::quiet_NaN();
  std::size_t pos = at + key.size();
  return ReadNumber(text, pos);
}

namespace {

// Brings spellings together, so "$x_a$" and "XA" name the same unknown.
std::string UnknownName(const std::string& raw) {
  std::string n;
  for (char c : raw) {
    if (c != '_' && c != ' ' && c != '$') n += static_cast<char>(std::toupper(c));
  }
  return n;
}

// Adds the terms of one side, each multiplied by sign.
void AddSide(const std::string& side, double sign, LinearEquation& e) {
  std::size_t pos = 0;
  while (pos < side.size()) {
    while (pos < side.size() && side[pos] == ' ') ++pos;
    if (pos >= side.size()) break;
    double s = sign;
    if (side[pos] == '+' || side[pos] == '-') {
      if (side[pos] == '-') s = -s;
      ++pos;
    }
    double coefficient = 1;
    bool number = false;
    if (pos < side.size() &&
        (std::isdigit(static_cast<unsigned char>(side[pos])) || side[pos] == '.')) {
      coefficient = ReadNumber(side, pos);
      number = true;
    }
    // A number not followed by \cdot is a constant. On the left side "2\cdot X_A-5" adds 2 to the
    // term XA and -5 to the constant.
    if (number && !StartsAt(side, pos, "\\cdot ")) {
      e.constant += s * coefficient;
      continue;
    }
    if (number) pos += 6;
    const std::size_t stop = side.find_first_of("+-", pos);
    const std::string name = UnknownName(side.substr(pos, stop - pos));
    // Added rather than assigned, so an unknown that appears twice or on both sides collects its
    // total coefficient.
    e.terms[name] += s * coefficient;
    pos = stop == std::string::npos ? side.size() : stop;
  }
}

}  // namespace

// Moves everything to the left, so the result means terms + constant = 0: "X_A=3" gives XA with
// coefficient 1 and constant -3.
LinearEquation ParseEquation(const std::string& text) {
  LinearEquation e;
  const std::size_t eq = text.find('=');
  AddSide(text.substr(0, eq), 1, e);
  if (eq != std::string::npos) AddSide(text.substr(eq + 1), -1, e);
  return e;
}

std::vector<LinearEquation> ParseEquationPairs(const std::string& row) {
  std::vector<LinearEquation> out;
  std::size_t pos = 0;
  while ((pos = row.find("& $", pos)) != std::string::npos) {
    pos += 3;
    const std::size_t mid = row.find("=0; \\ \\ ", pos);
    const std::size_t end = row.find("=0. $", mid);
    // An incomplete pair ends the reading; the pairs already found are returned, so callers should
    // check the count.
    if (mid == std::string::npos || end == std::string::npos) break;
    out.push_back(ParseEquation(row.substr(pos, mid + 2 - pos)));
    out.push_back(ParseEquation(row.substr(mid + 8, end + 2 - mid - 8)));
    pos = end;
  }
  return out;
}

::testing::AssertionResult Holds(const LinearEquation& e,
                                 const std::map<std::string, double>& values, double valueError) {
  // The tolerance grows with the rounding of what was printed: 0.01 for the constant and for each
  // coefficient, and valueError for each value. For 2X - 6 with X = 3.01 and valueError 0.01, the
  // residual 0.02 is within about 0.06.
  double sum = e.constant, tolerance = 0.01 + 1e-9;
  for (const auto& [name, c] : e.terms) {
    const auto it = values.find(name);
    if (it == values.end()) return ::testing::AssertionFailure() << "no printed value of " << name;
    sum += c * it->second;
    tolerance += 0.01 * std::fabs(it->second) + valueError * std::fabs(c);
  }
  if (std::fabs(sum) <= tolerance) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "residual " << sum << " beyond " << tolerance;
}

std::vector<std::pair<std::string, PlaceBox>> PutTextBoxes(const std::string& text,
                                                           const std::string& content) {
  // content is spliced in as a regular expression, so callers must escape its backslashes, braces
  // and dollar signs. Groups inside it are numbered after 3 and leave the indices used below
  // intact.
  const std::regex put(R"(\\put\(([-\d.]+),([-\d.]+)\)\{()" + content + R"()\})");
  std::vector<std::pair<std::string, PlaceBox>> out;
  for (std::sregex_iterator m(text.begin(), text.end(), put), e; m != e; ++m) {
    const std::string braced = "{" + (*m)[3].str() + "}";
    out.emplace_back(braced,
                     ShapeOfPutText(braced).Moved(std::stod((*m)[1]), std::stod((*m)[2])).Bounds());
  }
  return out;
}

SavedCouple SavedCoupleNamed(const std::string& name) {
  // The macro file is read once, on the first call, and the map then serves the whole run. If the
  // file cannot be opened the map stays empty and each name gives a default SavedCouple.
  static const std::map<std::string, SavedCouple> couples = [] {
    std::ifstream in(FindTexDir() / "sav.txt");
    const std::string macros((std::istreambuf_iterator<char>(in)),
                             std::istreambuf_iterator<char>());
    std::map<std::string, SavedCouple> found;
    const std::string n = R"(\{([-\d.]+)\})";
    const std::regex pair(R"(\\sav@mompair\{(\w+)\}\{(\w+)\})" + n + n + n);
    for (std::sregex_iterator m(macros.begin(), macros.end(), pair), e; m != e; ++m) {
      const double r = std::stod((*m)[3]), a = std::stod((*m)[4]), b = std::stod((*m)[5]);
      // A pair macro defines two boxes of the same shape that differ only in the sign of their
      // turn.
      found[(*m)[1]] = {r, a, b, 1};
      found[(*m)[2]] = {r, a, b, -1};
    }
    const std::regex single(R"(\\sav@box\{(\w+)\}\{\\sav@mom)" + n + n + n + R"(\{([pm])\}\})");
    for (std::sregex_iterator m(macros.begin(), macros.end(), single), e; m != e; ++m) {
      found[(*m)[1]] = {std::stod((*m)[2]), std::stod((*m)[3]), std::stod((*m)[4]),
                        (*m)[5] == "p" ? 1 : -1};
    }
    return found;
  }();
  const auto c = couples.find(name);
  return c == couples.end() ? SavedCouple{} : c->second;
}

// True when next begins where first ends, closer than a word gap and with overlapping heights, so
// the two would read as one word. The order matters: next must be the one on the right, though it
// may overlap by up to 0.5.
bool ReadsOnFrom(const PlaceBox& first, const PlaceBox& next) {
  const double gap = next.x0 - first.x1;
  return gap > -0.5 && gap < kWordGapPt && next.y0 < first.y1 && next.y1 > first.y0;
}

}  // namespace statics_test
