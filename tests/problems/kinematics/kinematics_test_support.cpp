/*
 * Runs one problem's head or variant with chosen parameters, returns the text it wrote, and
 * searches that LaTeX for drawing faults. The running half works through globals: the parameters,
 * tab and level are set, the output channels are marked, the entry is called, and what came after
 * the marks is returned. Only the head sets the level, so a variant runs at whatever level was
 * left before it. The reading half turns \put commands into boxes, strokes and labels, and the
 * checks built on it return the first fault as text, empty when there is none, or a plain yes or
 * no.
 */
#include "tests/problems/kinematics/kinematics_test_support.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <regex>

#include "figures/free_place.h"
#include "figures/picture_ink.h"
#include "shell/dispatch.h"
#include "shell/state.h"
#include "shell/texout/channel.h"
#include "tests/problems/statics/figure_reader.h"

// Stores the parameters twice, in row 1 of the table and in the separate globals, and sets
// VariantIndex to that same row. The two copies must agree, or the outcome would depend on which
// one a generator reads.
void SetKinVariant(const KinParams& p, int number) {
  // The leading 0 is a filler that makes the index equal the parameter's number, as in the table.
  const int values[8] = {0, p.p1, p.p2, p.p3, p.p4, p.p5, p.p6, p.p7};
  for (int k = 1; k <= 7; ++k) VariantParamTable[1][k] = static_cast<byte>(values[k]);
  VariantParam1 = static_cast<byte>(p.p1);
  VariantParam2 = static_cast<byte>(p.p2);
  VariantParam3 = static_cast<byte>(p.p3);
  VariantParam4 = static_cast<byte>(p.p4);
  VariantParam5 = static_cast<byte>(p.p5);
  VariantParam6 = static_cast<byte>(p.p6);
  VariantParam7 = p.p7;
  VariantIndex = 1;
  FirstVariantNo = number;
}

KinWritten KinHead(int index, int level) { return TabHead(6, index, level); }

KinWritten KinVariant(int index, const KinParams& p, int number) {
  return TabVariant(6, index, p, number);
}

// Level and ActiveTab must be in place before the entry is called, since only the index is passed
// to it. Both keep their values after the return.
KinWritten TabHead(int tab, int index, int level) {
  Level = static_cast<byte>(level);
  ActiveTab = static_cast<byte>(tab);
  // Made before the call, so that Since gives this call's text alone and not what earlier calls
  // left in the channels.
  const ChannelMarks marks;
  CallHeadEntry(static_cast<byte>(index));
  return marks.Since();
}

// Leaves Level alone: call TabHead first, or set Level, when the problem differs by level.
KinWritten TabVariant(int tab, int index, const KinParams& p, int number) {
  SetKinVariant(p, number);
  ActiveTab = static_cast<byte>(tab);
  const ChannelMarks marks;
  CallVariantEntry(static_cast<byte>(index));
  return marks.Since();
}

KinWritten TabVariantAsRun(int tab, int index, const KinParams& p) {
  SetKinVariant(p);
  ActiveTab = static_cast<byte>(tab);
  return VariantAsRun(static_cast<byte>(index));
}

std::vector<PutBox> PutBoxes(const std::string& main) {
  std::vector<PutBox> out;
  static const std::regex put(R"(\\put\(([-\d.]+),([-\d.]+)\)\{\\usebox\{\\([a-zA-Z]+)\}\})");
  for (std::sregex_iterator it(main.begin(), main.end(), put), e; it != e; ++it) {
    out.push_back({(*it)[3].str(), std::stod((*it)[1]), std::stod((*it)[2])});
  }
  return out;
}

// Extents are relative to the \put point, the centre of the hinge's ring, hence the 1.5 on the
// side away from the ground. A hing at (20, 30) covers x 16 to 24 and y 21.5 to 31.5. The map is
// static and returned by reference, so an iterator from one call may be compared with end() from
// another.
const std::map<std::string, InkBox>& SupportBodies() {
  static const std::map<std::string, InkBox> kBodies = {
      {"hing", {-4, -8.5, 4, 1.5}},          {"uphing", {-4, -1.5, 4, 8.5}},
      {"lefthing", {-8.5, -4, 1.5, 4}},      {"righthing", {-1.5, -4, 8.5, 4}},
      {"leanhingr", {-1.5, -8.5, 9, 1.5}},   {"leanhingl", {-9, -8.5, 1.5, 1.5}},
      {"upleanhingr", {-1.5, -1.5, 9, 8.5}}, {"upleanhingl", {-9, -1.5, 1.5, 8.5}},
      {"leftleanhingd", {-8.5, -9, 1.5, 1.5}}, {"rightleanhingd", {-1.5, -9, 8.5, 1.5}},
      {"leftleanhingu", {-8.5, -1.5, 1.5, 9}}, {"rightleanhingu", {-1.5, -1.5, 8.5, 9}}};
  return kBodies;
}

// The hatched band under each support, 16 long and 2 thick, beginning where the body ends: for
// hing the body stops at -8.5 and the band runs on to -10.5. The names must match those of
// SupportBodies, because the checks look each support up in both maps.
const std::map<std::string, InkBox>& SupportGrounds() {
  static const std::map<std::string, InkBox> kGrounds = {
      {"hing", {-8, -10.5, 8, -8.5}},           {"uphing", {-8, 8.5, 8, 10.5}},
      {"lefthing", {-10.5, -8, -8.5, 8}},       {"righthing", {8.5, -8, 10.5, 8}},
      {"leanhingr", {-3, -10.5, 13, -8.5}},     {"leanhingl", {-13, -10.5, 3, -8.5}},
      {"upleanhingr", {-3, 8.5, 13, 10.5}},     {"upleanhingl", {-13, 8.5, 3, 10.5}},
      {"leftleanhingd", {-10.5, -13, -8.5, 3}}, {"rightleanhingd", {8.5, -13, 10.5, 3}},
      {"leftleanhingu", {-10.5, -3, -8.5, 13}}, {"rightleanhingu", {8.5, -3, 10.5, 13}}};
  return kGrounds;
}

bool BoxesMeet(const InkBox& a, const InkBox& b, double gap) {
  return a.x0 < b.x1 + gap && b.x0 < a.x1 + gap && a.y0 < b.y1 + gap && b.y0 < a.y1 + gap;
}

namespace {

InkBox Placed(const InkBox& k, double x, double y) {
  return {x + k.x0, y + k.y0, x + k.x1, y + k.y1};
}

}  // namespace

// Deletes each group that begins with open, together with its contents. The text in open must
// include the group's own left brace, because counting starts at depth 1: with open "\small{", the
// text a\small{b{c}d}e becomes ae.
std::string WithoutGroups(std::string main, const std::string& open) {
  for (std::size_t at; (at = main.find(open)) != std::string::npos;) {
    std::size_t end = at + open.size();
    // Stops just past the matching brace. If the group is never closed, the rest of the text goes
    // with it.
    for (int depth = 1; end < main.size() && depth > 0; ++end) depth += main[end] == '{' ? 1 : main[end] == '}' ? -1 : 0;
    main.erase(at, end - at);
  }
  return main;
}

// Looks for lines that cross a support they do not belong to. Boxes with names outside the support
// tables are skipped here, while SupportFault reports them.
std::string LineAcrossSupport(const std::string& main, double throughRing) {
  const std::vector<statics_test::Stroke> strokes = statics_test::ReadStrokes(main);
  for (const PutBox& b : PutBoxes(main)) {
    const auto body = SupportBodies().find(b.name);
    const auto ground = SupportGrounds().find(b.name);
    if (body == SupportBodies().end() || ground == SupportGrounds().end()) continue;
    const InkBox g = Placed(ground->second, b.x, b.y), k = Placed(body->second, b.x, b.y);
    for (const statics_test::Stroke& s : strokes) {
      // A bar ending at the hinge is the support's own.
      if (std::hypot(s.from.x - b.x, s.from.y - b.y) < 2 || std::hypot(s.to.x - b.x, s.to.y - b.y) < 2) continue;
      // A line passing this close to the hinge's centre is taken as going through its ring and is
      // let off. With throughRing 0 no line is, since a distance is never below 0.
      if (statics_test::DistanceToSegment({b.x, b.y}, s.from, s.to) < throughRing) continue;
      if (statics_test::Crosses({g.x0, g.y0, g.x1, g.y1}, s.from, s.to) ||
          statics_test::Crosses({k.x0, k.y0, k.x1, k.y1}, s.from, s.to, 1.5)) {
        char text[120];
        std::snprintf(text, sizeof text, "the line to (%.2f, %.2f) across the %s at (%.2f, %.2f)", s.to.x, s.to.y,
                      b.name.c_str(), b.x, b.y);
        return text;
      }
    }
  }
  return "";
}

// The counterpart of LineAcrossSupport: it takes just the strokes that one leaves out, those with
// an end within 2 of the hinge, and tests them against the hatched ground only. The body is not
// tested, as a bar starting at the ring begins inside it.
std::string BarIntoOwnSupport(const std::string& main) {
  const std::vector<statics_test::Stroke> strokes = statics_test::ReadStrokes(main);
  for (const PutBox& b : PutBoxes(main)) {
    const auto ground = SupportGrounds().find(b.name);
    if (ground == SupportGrounds().end()) continue;
    const InkBox g = Placed(ground->second, b.x, b.y);
    for (const statics_test::Stroke& s : strokes) {
      const bool fromHinge = std::hypot(s.from.x - b.x, s.from.y - b.y) < 2;
      if (!fromHinge && std::hypot(s.to.x - b.x, s.to.y - b.y) >= 2) continue;
      if (statics_test::Crosses({g.x0, g.y0, g.x1, g.y1}, s.from, s.to, 0)) {
        // The report names the end away from the hinge, which tells the bars at one support apart.
        const eqcheck::Vec2 far = fromHinge ? s.to : s.from;
        char text[120];
        std::snprintf(text, sizeof text, "the line to (%.2f, %.2f) into the %s at (%.2f, %.2f)", far.x, far.y,
                      b.name.c_str(), b.x, b.y);
        return text;
      }
    }
  }
  return "";
}

// Checks in turn that no two supports meet, that no ground lies on a line and that none touches a
// ring. Entries 1 to points of PointX and PointY are read from the globals, so call it while they
// still belong to the variant that wrote main.
std::string SupportFault(const std::string& main, int points) {
  std::vector<InkBox> whole, grounds;
  for (const PutBox& b : PutBoxes(main)) {
    const auto body = SupportBodies().find(b.name);
    const auto ground = SupportGrounds().find(b.name);
    if (body == SupportBodies().end() || ground == SupportGrounds().end()) {
      // An unknown name counts as a fault, so a new kind of support cannot slip through
      // unmeasured. It also means that main may hold no other boxes, such as a slider's.
      return "support " + b.name;
    }
    const InkBox g = Placed(ground->second, b.x, b.y), k = Placed(body->second, b.x, b.y);
    grounds.push_back(g);
    // The smallest box around body and ground together: for hing, -8 to 8 across and -10.5 to 1.5
    // in height.
    whole.push_back(
        {std::min(g.x0, k.x0), std::min(g.y0, k.y0), std::max(g.x1, k.x1), std::max(g.y1, k.y1)});
  }
  for (std::size_t a = 0; a < whole.size(); ++a) {
    for (std::size_t b = 0; b < a; ++b) {
      if (BoxesMeet(whole[a], whole[b], 1)) {
        return "supports " + std::to_string(b) + ", " + std::to_string(a) + " meet";
      }
    }
  }
  const std::vector<statics_test::Stroke> strokes = statics_test::ReadStrokes(main);
  for (const InkBox& g : grounds) {
    for (const statics_test::Stroke& s : strokes) {
      if (statics_test::Crosses({g.x0, g.y0, g.x1, g.y1}, s.from, s.to, -1)) {
        return "a ground on a line";
      }
    }
    for (int i = 1; i <= points; ++i) {
      // The ring is taken as a square of half-width 1.5, and 1 more must stay free around it. A
      // support's own ring passes, as its ground begins 8.5 from the centre.
      if (BoxesMeet({PointX[i] - 1.5, PointY[i] - 1.5, PointX[i] + 1.5, PointY[i] + 1.5}, g, 1)) {
        return "a ground on a ring";
      }
    }
  }
  return "";
}

// Collects the numbers of a table row from left to right, whatever they stand for, subscripts
// included: 1& $-2.5$ &$x_3$ gives 1, -2.5 and 3. Callers pick values by position, so a new digit
// in the row shifts those after it.
std::vector<double> RowNumbers(const std::string& row) {
  std::vector<double> numbers;
  const char* p = row.c_str();
  while (*p) {
    // A minus or a point starts a number only with a digit right after it, so dashes and full
    // stops are passed over.
    if ((*p >= '0' && *p <= '9') || ((*p == '-' || *p == '.') && p[1] >= '0' && p[1] <= '9')) {
      char* end = nullptr;
      numbers.push_back(std::strtod(p, &end));
      p = end;
    } else if (*p == '\\') {
      while (*++p && ((*p >= 'a' && *p <= 'z') || (*p >= 'A' && *p <= 'Z'))) {
      }
    } else {
      ++p;
    }
  }
  return numbers;
}

// Reads chains of equal lengths: AB=CD=3\sqrt{2} gives AB and CD, each 4.243. Dollar signs are
// removed first, so a chain broken across formulas still reads as one.
std::vector<PrintedLength> PrintedLengths(const std::string& text) {
  static const std::regex length(R"(((?:[A-Z]{2}=)+)(\d*)(\\sqrt\{2\})?)");
  const std::string plain = std::regex_replace(text, std::regex(R"(\$)"), "");
  std::vector<PrintedLength> lengths;
  for (std::sregex_iterator it(plain.begin(), plain.end(), length), end; it != end; ++it) {
    const std::string names = (*it)[1];
    // With no digits before the root the factor is 1, so AB=\sqrt{2} gives 1.414.
    double value = (*it)[2].length() ? std::stod((*it)[2]) : 1;
    if ((*it)[3].matched) value *= std::sqrt(2.0);
    // Each name takes three characters, two letters and the equals sign, hence the step of 3.
    for (std::size_t k = 0; k < names.size(); k += 3) {
      lengths.push_back({names[k], names[k + 1], value});
    }
  }
  return lengths;
}

// Reads labels set in \scriptsize or \small that consist of one formula, with at most one command
// wrapped round it. The dollar signs stay in the text, because the label is measured from it
// later.
std::vector<PictureLabel> PictureLabels(const std::string& main) {
  static const std::regex label(
      R"(\\put\((-?[0-9.]+),(-?[0-9.]+)\)\{\\(scriptsize|small) (?:\\[A-Za-z]+\{)?(\$[^$]*\$)\}?\})");
  std::vector<PictureLabel> labels;
  for (std::sregex_iterator it(main.begin(), main.end(), label), end; it != end; ++it) {
    labels.push_back({(*it)[4].str(), std::stod((*it)[1].str()), std::stod((*it)[2].str()),
                      (*it)[3].str() == "small"});
  }
  return labels;
}

// Clips the segment against each glyph's box in turn and reports the first one it enters. For a
// segment from (0, 0) to (10, 0) and a box spanning x 4 to 6 and y -1 to 1, the part with t from
// 0.4 to 0.6 lies inside, so the answer is yes.
bool SegmentThroughLabel(const PictureLabel& l, double x1, double y1, double x2, double y2) {
  const TextShape shape =
      ShapeOfPutText((l.small ? "\\small " : "\\scriptsize ") + l.text);
  const double d[2] = {x2 - x1, y2 - y1};
  for (const PlaceBox& g : shape.glyphs) {
    // Cuts a quarter off each side, so only the middle half of a glyph counts and a line grazing
    // its edge is let through.
    const double w = (g.x1 - g.x0) / 4, h = (g.y1 - g.y0) / 4;
    const double lo[2] = {l.x + g.x0 + w - x1, l.y + g.y0 + h - y1};
    const double hi[2] = {l.x + g.x1 - w - x1, l.y + g.y1 - h - y1};
    // The part of the segment (t in 0..1) inside the box, axis by axis.
    double t0 = 0, t1 = 1;
    for (int k = 0; k < 2 && t0 <= t1; ++k) {
      // The segment does not move along this axis, so there is nothing to divide by: it either
      // lies between the two bounds throughout or misses the box, which t1 = -1 records.
      if (d[k] == 0) {
        if (lo[k] > 0 || hi[k] < 0) t1 = -1;
        continue;
      }
      // On a segment running backwards the upper bound is reached first, so the two values are put
      // in order before they narrow the range.
      const double a = lo[k] / d[k], c = hi[k] / d[k];
      t0 = std::max(t0, std::min(a, c)), t1 = std::min(t1, std::max(a, c));
    }
    if (t0 <= t1) return true;
  }
  return false;
}

bool LabelsOverprint(const PictureLabel& a, const PictureLabel& b) {
  // Glyph by glyph, as the fonts set them; a touch of 0.4pt is no overprint.
  constexpr double kTolerance = 0.4;
  auto glyphs = [](const PictureLabel& l) {
    return ShapeOfPutText((l.small ? "\\small " : "\\scriptsize ") + l.text).Moved(l.x, l.y);
  };
  for (const PlaceBox& g : glyphs(a).glyphs) {
    for (const PlaceBox& h : glyphs(b).glyphs) {
      // The width and height shared by two glyphs, negative when they stand apart. Both must
      // exceed the tolerance: glyphs side by side on one line share height but no width.
      if (std::min(g.x1, h.x1) - std::max(g.x0, h.x0) > kTolerance &&
          std::min(g.y1, h.y1) - std::max(g.y0, h.y0) > kTolerance) {
        return true;
      }
    }
  }
  return false;
}

// Measures both labels at \scriptsize, whatever size they were printed in.
bool ReadAsOneWord(const PictureLabel& a, const PictureLabel& b) {
  auto set = [](const PictureLabel& l) {
    const TextShape t = ShapeOfPutText("\\scriptsize " + l.text).Moved(l.x, l.y);
    std::vector<SetGlyph> g;
    for (std::size_t i = 0; i < t.glyphs.size(); ++i) g.push_back(t.Glyph(i, 1));
    return g;
  };
  return TextsRunTogether(set(a), set(b));
}

std::string OverprintingLabels(const std::string& main) {
  const std::vector<PictureLabel> labels = PictureLabels(main);
  for (std::size_t i = 0; i < labels.size(); ++i) {
    for (std::size_t j = i + 1; j < labels.size(); ++j) {
      if (LabelsOverprint(labels[i], labels[j])) return labels[i].text + " and " + labels[j].text;
    }
  }
  return "";
}

// Gives the straight strokes of the sections opened by "\spehh%", each as from x, from y, to x, to
// y.
std::vector<std::array<double, 4>> BarStrokes(const std::string& main) {
  std::vector<std::array<double, 4>> bars;
  for (std::size_t at = main.find("\\spehh%"); at != std::string::npos; at = main.find("\\spehh%", at + 1)) {
    // The 7 is the length of the marker, which would otherwise be found as its own end. With no
    // later \spe the end is npos, and the section runs to the end of the text.
    const std::size_t end = main.find("\\spe", at + 7);
    for (std::size_t m = main.find("\\mt{", at); m < end; m = main.find("\\mt{", m + 1)) {
      std::array<double, 4> b{};
      // All four numbers must be read, so a move not followed directly by a stroke is dropped.
      if (std::sscanf(main.c_str() + m, "\\mt{%lf}{%lf}\\pp{%lf}{%lf}", &b[0], &b[1], &b[2], &b[3]) == 4) {
        bars.push_back(b);
      }
    }
  }
  return bars;
}

// Covers horizontal hatching only: the u and d bands and the guides of slider boxes. Any stroke
// touching a band is reported, whichever bar it belongs to.
std::string StrokeInHatching(const std::string& main) {
  // The hatched bands: x0, x1 along the ground, the ground's y and the
  // hatching's far edge.
  struct Band {
    double x0, x1, ground, far, px, py;
  };
  std::vector<Band> bands;
  static const std::regex kStrich(R"(\\put\(([-\d.]+),([-\d.]+)\)\{\\strich([ud])\{(\d+)\}\})");
  for (auto it = std::sregex_iterator(main.begin(), main.end(), kStrich); it != std::sregex_iterator();
       ++it) {
    const double x = std::stod((*it)[1]), y = std::stod((*it)[2]), k = std::stod((*it)[4]);
    // Each hatch takes 2 along the ground, and the band is 2 deep: \put(10,20){\strichd{5}} covers
    // x 10 to 20 and y 18 to 20. The stroke test below then leaves out the 0.5 next to the ground
    // line, so a stroke lying on that line is no fault.
    bands.push_back({x, x + 2 * k, y, (*it)[3] == "u" ? y + 2 : y - 2, x, y});
  }
  // The slider box's guide under its block, or over it.
  for (const PutBox& b : PutBoxes(main)) {
    if (b.name == "slblockh") bands.push_back({b.x - 12, b.x + 12, b.y - 5.5, b.y - 7.5, b.x, b.y});
    if (b.name == "upslblockh") bands.push_back({b.x - 12, b.x + 12, b.y + 5.5, b.y + 7.5, b.x, b.y});
    if (b.name == "slblockhr") bands.push_back({b.x - 3, b.x + 17, b.y - 5.5, b.y - 7.5, b.x, b.y});
    if (b.name == "slblockhl") bands.push_back({b.x - 17, b.x + 3, b.y - 5.5, b.y - 7.5, b.x, b.y});
  }
  for (const statics_test::Stroke& s : statics_test::ReadStrokes(main)) {
    for (const Band& band : bands) {
      // Past the ground line by more than a line's width, within the band.
      const double up = band.far > band.ground ? 1 : -1, near = band.ground + 0.5 * up;
      const PlaceBox hatched{band.x0, std::min(near, band.far), band.x1, std::max(near, band.far)};
      if (PlaceAnchor{s.from.x, s.from.y, s.to.x, s.to.y}.Distance(hatched) == 0) {
        char text[120];
        std::snprintf(text, sizeof text, "stroke to (%.2f, %.2f) in the hatching at (%.2f, %.2f)",
                      s.to.x, s.to.y, band.px, band.py);
        return text;
      }
    }
  }
  return "";
}

// Varies p4 only where p1 is 3 and keeps p6 at 1. That makes 4096 calls for each of p1 = 1 and 2
// and 12288 for p1 = 3, 20480 in all, so check should be cheap.
void ForEachPulleyLinkageLayout(const std::function<void(const KinParams&)>& check) {
  for (int p1 = 1; p1 <= 3; ++p1)
    for (int p2 = 1; p2 <= 128; ++p2)
      for (int p3 = 1; p3 <= 2; ++p3)
        for (int p5 = 1; p5 <= 4; ++p5)
          for (int p7 = 1; p7 <= 4; ++p7)
            for (int p4 = 1; p4 <= (p1 == 3 ? 3 : 1); ++p4) check({p1, p2, p3, p4, p5, 1, p7});
}

// For each hatched ground gives its base line first, then its k slanting strokes:
// \put(0,0){\strichd{2}} yields (0,0)-(4,0), (2,0)-(0,-2) and (4,0)-(2,-2). On all four sides the
// strokes rise to the right at 45 degrees.
std::vector<std::array<double, 4>> HatchStrokes(const std::string& main) {
  static const std::regex hatch(R"(\\put\((-?[\d.]+),(-?[\d.]+)\)\{\\strich([lrud])\{(\d+)\}\})");
  std::vector<std::array<double, 4>> out;
  for (std::sregex_iterator it(main.begin(), main.end(), hatch), end; it != end; ++it) {
    const double x = std::stod((*it)[1]), y = std::stod((*it)[2]);
    const char side = (*it)[3].str()[0];
    const int k = std::stoi((*it)[4]);
    const bool upright = side == 'l' || side == 'r';
    out.push_back(upright ? std::array{x, y, x, y + 2.0 * k} : std::array{x, y, x + 2.0 * k, y});
    for (int j = 0; j < k; ++j) {
      // The pattern admits only l, r, u and d, so the default branch is d.
      switch (side) {
        case 'l': out.push_back({x - 2, y + 2 * j, x, y + 2 * j + 2}); break;
        case 'r': out.push_back({x, y + 2 * j, x + 2, y + 2 * j + 2}); break;
        case 'u': out.push_back({x + 2 * j, y, x + 2 * j + 2, y + 2}); break;
        default: out.push_back({x + 2 * j + 2, y, x + 2 * j, y - 2}); break;
      }
    }
  }
  return out;
}
