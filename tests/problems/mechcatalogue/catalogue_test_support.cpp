/*
 * Reads the LaTeX text of generated figures back into geometry, so that tests can judge what is
 * drawn. Two scanners walk the backslash commands with a Cursor and track the unit length in
 * force: DrawnExtent gathers a bounding box in points, ReadDrawing gathers paths, circles, joints
 * and hinges. FigureProblems compares the box with the picture's frame, and ExpectBodiesTouch
 * counts contacts in the drawing. Sizes of saveboxes come from fixed tables, since the figure
 * names them without giving their shape. The remaining helpers build parameter sweeps and write
 * set files.
 */
#include "tests/problems/mechcatalogue/catalogue_test_support.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <map>
#include <numbers>
#include <vector>

#include "shell/catalogue.h"
#include "shell/setfile.h"
#include "shell/texout/codec.h"
#include "tests/doc_checks.h"
#include "tests/problems/dynamics/dynamics_test_support.h"

namespace {

// The drawn size of each savebox the catalogue places, about its reference
// point, as our macro files draw it (kolco.txt, sav.txt).
struct BoxShape {
  // Signed offsets in points: hing reaches 8 to each side, 10.5 below its reference point and 1.5
  // above it.
  double left, right, bottom, top;
};

// A moment arrow: an arc of radius r from angle a to b (degrees) with an
// arrowhead of about 2 units at one end.
BoxShape ArcShape(double r, double a, double b) {
  Extent e;
  auto add = [&](double deg) {
    const double t = deg * std::numbers::pi / 180;
    e.left = std::min(e.left, r * std::cos(t));
    e.right = std::max(e.right, r * std::cos(t));
    e.bottom = std::min(e.bottom, r * std::sin(t));
    e.top = std::max(e.top, r * std::sin(t));
  };
  add(a);
  add(b);
  // An arc is widest at its ends or at a multiple of 90 degrees inside it. From -45 to 225 these
  // are 0, 90 and 180, so radius 6 reaches 6 right, up and left, but only about 4.2 down, at its
  // ends.
  for (int q = -360; q <= 720; q += 90) {
    if (q > a && q < b) add(q);
  }
  return {e.left - 2, e.right + 2, e.bottom - 2, e.top + 2};
}

// The moment arrows of our macro files: each pair of names with its arc.
struct Arc {
  // Both names share one arc, so either of them finds the same shape.
  const char* names[2];
  double r, a, b;
};
const std::vector<Arc>& MomentArcs() {
  static const std::vector<Arc> arcs = {
      {{"umomentp", "umomentm"}, 7, 20, 160},
      {{"rmomentp", "rmomentm"}, 7, -70, 70},
      {{"dmomentp", "dmomentm"}, 7, 200, 340},
      {{"vmomentp", "vmoment"}, 6, -45, 225},
      {{"vmomen", "vmomenp"}, 6, -45, 225},
      {{"Momentp", "Momentm"}, 9, -45, 225},
      {{"MomentpLeft", "MomentpLeftmm"}, 9, 100, 260},
      {{"MomentpLeftd", "MomentpLeftm"}, 9, 150, 300},
      {{"MomentpLeftdplu", "MomentpLeftdmin"}, 9, 160, 290},
      {{"Lmomp", "Lmomm"}, 9, 110, 250},
      {{"Lmomsp", "Lmomsm"}, 9, 110, 215},
      {{"Umomentp", "Umomentm"}, 10, 30, 150},
      {{"rtmomentp", "rtmomentm"}, 8, -20, 110},
      {{"MomentLTp", "MomentLTm"}, 8, 70, 200},
      {{"MmomenRBp", "MmomenRBm"}, 10, -110, 20},
      {{"VMmomentp", "VMmomentm"}, 12, -45, 225},
      {{"Umomp", "Umomm"}, 8, 20, 160},
      {{"RMomp", "RMomm"}, 12, -70, 70},
      {{"bMomentpLeftp", "bMomentpLeftm"}, 13, 100, 260},
      {{"MomLeftsm", "MomLeftsm"}, 6, 100, 260},
      {{"Bvmomenp", "Bvmomen"}, 14, -45, 225},
      {{"RingMomp", "RingMomm"}, 16, 20, 160},
  };
  return arcs;
}

// Built once, on first use. The boxes of the moment arrows are derived from MomentArcs, so a new
// arc is entered there and not here.
const std::map<std::string, BoxShape>& BoxShapes() {
  static const std::map<std::string, BoxShape> shapes = [] {
    std::map<std::string, BoxShape> m = {
        {"hing", {-8, 8, -10.5, 1.5}},       {"uphing", {-8, 8, -1.5, 10.5}},
        {"hosnv", {0, 70, -2, 0}},           {"ugr", {-26, 22, -1, 26}},
        {"hnpr", {-7, 7, -4.5, 4.5}},        {"vnpr", {-4.5, 4.5, -7, 7}},
        {"slblockh", {-12, 12, -7.5, 3.5}},  {"slblockv", {-3.5, 7.5, -12, 12}},
        {"slblockvl", {-7.5, 3.5, -12, 12}}, {"prsv", {-7, 7, -12, 12}},
        {"prsh", {-12, 12, -7, 7}},          {"kolco", {-38, 38, -38, 38}},
        {"holm", {-20, 20, -1, 20}},         {"weightc", {-5, 5, -25, 0}},
    };
    for (const Arc& a : MomentArcs()) {
      // Assignment lets a name stand twice in the table, as MomLeftsm does: the second entry
      // overwrites the first with the same shape.
      for (const char* name : a.names) m[name] = ArcShape(a.r, a.a, a.b);
    }
    return m;
  }();
  return shapes;
}

// Grows e just enough to hold the point; callers add a box by two opposite corners, in whichever
// order.
void Add(Extent& e, double x, double y) {
  e.left = std::min(e.left, x);
  e.right = std::max(e.right, x);
  e.bottom = std::min(e.bottom, y);
  e.top = std::max(e.top, y);
}

// Reads the written picture commands: numbers in "(x,y)" and "{x}" groups.
class Cursor {
 public:
  // The text is viewed and not copied, so it must outlive the cursor. A copy of a cursor moves on
  // its own.
  explicit Cursor(std::string_view text, std::size_t at = 0) : text_(text), at_(at) {}
  std::size_t at() const { return at_; }
  // Moves only on a full match, which lets callers try one spelling after another from the same
  // place.
  bool Eat(std::string_view s) {
    if (text_.substr(at_, s.size()) != s) return false;
    at_ += s.size();
    return true;
  }
  double Number() {
    while (at_ < text_.size() && text_[at_] == ' ') ++at_;
    // strtod needs a terminated string and a view has no terminator, hence the copy, limited to 24
    // characters.
    const std::string rest(text_.substr(at_, 24));
    char* end = nullptr;
    const double v = std::strtod(rest.c_str(), &end);
    // Where no number stands, end equals the start: the result is 0 and the cursor stays, so "{}"
    // reads as 0 in Braced.
    at_ += static_cast<std::size_t>(end - rest.c_str());
    return v;
  }
  // "(a,b)"; false (and no move) when the text does not hold one.
  bool Pair(double& a, double& b) {
    const std::size_t from = at_;
    if (Eat("(") && (a = Number(), Eat(",")) && (b = Number(), Eat(")"))) return true;
    // Only the position is restored; a and b may already have been overwritten.
    at_ = from;
    return false;
  }
  // "{a}".
  bool Braced(double& a) {
    const std::size_t from = at_;
    if (Eat("{") && (a = Number(), Eat("}"))) return true;
    at_ = from;
    return false;
  }
  std::string Word() {
    const std::size_t from = at_;
    while (at_ < text_.size() && std::isalpha(static_cast<unsigned char>(text_[at_]))) ++at_;
    // Empty when no letter follows, as after an escaped brace, and then no command name matches.
    return std::string(text_.substr(from, at_ - from));
  }

 private:
  std::string_view text_;
  std::size_t at_;
};

// What a \put places at (x, y), read from the text that follows it. The
// figure's coordinates, circles, vectors and hatching are in units of s
// points; saveboxes and glyphs keep their size in points.
void AddPut(Extent& e, double x, double y, Cursor c, double s) {
  double a = 0, b = 0, len = 0;
  // The point is turned into points first, so that savebox and glyph sizes can be added to it
  // unscaled.
  x *= s;
  y *= s;
  if (c.Eat("{\\multiput")) {
    // The caller's scan goes on just behind this \put and so meets the inner \multiput by itself.
    return;  // a group of drawing commands, each read on its own
  } else if (c.Eat("{\\usebox{\\")) {
    const auto it = BoxShapes().find(c.Word());
    // A savebox missing from the table counts as its reference point alone.
    if (it == BoxShapes().end()) return Add(e, x, y);
    const BoxShape& box = it->second;
    Add(e, x + box.left, y + box.bottom);
    Add(e, x + box.right, y + box.top);
  } else if (c.Eat("{\\CR}")) {
    Add(e, x - 1.5 * s, y - 1.5 * s);
    Add(e, x + 1.5 * s, y + 1.5 * s);
  } else if (c.Eat("{\\circle{") || c.Eat("{\\circle*{")) {
    // \circle takes a diameter, hence the half.
    const double r = c.Number() / 2 * s;
    Add(e, x - r, y - r);
    Add(e, x + r, y + r);
  } else if ((c.Eat("{\\thicklines\\vector") || c.Eat("{\\vector")) && c.Pair(a, b) &&
             c.Braced(len)) {
    // The length is the horizontal extent (the vertical one for a = 0).
    len *= s;
    const double ex = a == 0 ? 0 : len * (a > 0 ? 1 : -1);
    // The vertical extent follows from the slope: \vector(-3,4){30} with s = 1 ends 30 to the left
    // and 30 * 4 / 3 = 40 up. The branch for a = 0 also avoids dividing by zero.
    const double ey = a == 0 ? len * (b > 0 ? 1 : -1) : len * b / std::abs(a);
    Add(e, x, y);
    Add(e, x + ex, y + ey);
  } else if (c.Eat("{\\strich")) {
    const std::string side = c.Word();
    double k = 0;
    c.Braced(k);
    k *= s;
    // Hatching is 2k units long and 2 units deep, and the two points are opposite corners:
    // \strichd{10} at the origin gives (0,-2) and (20,0) for s = 1.
    if (side == "u" || side == "d") {
      Add(e, x, y + (side == "u" ? 2 : -2) * s);
      Add(e, x + 2 * k, y);
    } else {
      Add(e, x + (side == "r" ? 2 : -2) * s, y);
      Add(e, x, y + 2 * k);
    }
  } else {
    // A label: its glyphs stand right of and above the point.
    const bool big = c.Eat("{\\small ");
    // The allowance is fixed whatever the label's length: 9 by 7 points for \small, otherwise 7 by
    // 5.
    Add(e, x, y);
    Add(e, x + (big ? 9 : 7), y + (big ? 7 : 5));
  }
}

}  // namespace

std::string CatalogueVariant(const VariantParams& p, int number) {
  return DynamicsVariant(30, p, 1, number).main;
}

std::vector<VariantParams> OptionSweep(int p1) {
  const bool subVariants = p1 >= 124 && p1 <= 126;
  std::vector<VariantParams> sweep;
  // The four bits of c choose P2, P3, P4 and P6, each 1 or 2: c = 13 gives 2, 1, 2, 2. With five
  // values of P7 the sweep has 80 rows, or 800 when P5 runs through its ten values as well.
  for (int c = 0; c < 16; ++c) {
    const int p2 = 1 + c % 2, p3 = 1 + c / 2 % 2, p4 = 1 + c / 4 % 2, p6 = 1 + c / 8;
    for (int p7 = 1; p7 <= 5; ++p7) {
      if (subVariants) {
        for (int p5 = 1; p5 <= 10; ++p5) sweep.push_back({p1, p2, p3, p4, p5, p6, p7});
      } else {
        // P5 is read as a split of its range: each P7 meets both halves.
        sweep.push_back({p1, p2, p3, p4, 1 + (5 * c + p7 - 1) % 10, p6, p7});
      }
    }
  }
  return sweep;
}

PictureFrame FirstPictureFrame(std::string_view text) {
  const std::string_view opening = "\\begin{picture}";
  const std::size_t at = text.find(opening);
  if (at == std::string_view::npos) return {};
  Cursor c(text, at + opening.size());
  PictureFrame f;
  // Both groups are required: a picture written without its second pair yields the default frame,
  // just like a text without a picture.
  if (!c.Pair(f.w, f.h) || !c.Pair(f.x0, f.y0)) return {};
  return f;
}

Extent DrawnExtent(std::string_view figure, double unit) {
  Extent e;
  double s = unit;  // the unit length in points
  // The search resumes one character behind each backslash, so commands nested in an argument are
  // visited too, unless a branch moves at further.
  for (std::size_t at = figure.find('\\'); at != std::string_view::npos;
       at = figure.find('\\', at + 1)) {
    Cursor c(figure, at + 1);
    const std::string command = c.Word();
    double x = 0, y = 0, dx = 0, dy = 0, n = 0, ex = 0, ey = 0;
    if (command == "mt" || command == "pp") {
      // A pen move counts like a drawn line: both ends of a stroke must be in the extent.
      if (c.Braced(x) && c.Braced(y)) Add(e, s * x, s * y);
    } else if (command == "put") {
      if (c.Pair(x, y)) AddPut(e, x, y, c, s);
    } else if (command == "multiput") {
      // A dashed line: one dash repeated along a step.
      if (c.Pair(x, y) && c.Pair(dx, dy) && c.Braced(n) && c.Eat("{\\mt{0}{0}\\pp") &&
          c.Braced(ex) && c.Braced(ey)) {
        Add(e, s * x, s * y);
        // The far end of the last dash: five dashes of 4 at a step of 8 from 0 end at 4 * 8 + 4 =
        // 36.
        Add(e, s * (x + (n - 1) * dx + ex), s * (y + (n - 1) * dy + ey));
        // Jumps over the dash itself, whose \mt{0}{0} is relative to the \multiput and would
        // otherwise be added as the picture's origin.
        at = c.at();
      }
    } else if (command == "unitlength" && c.Eat("=")) {
      // Holds for the commands that follow; the points already added keep their scale.
      s = c.Number();
    }
  }
  return e;
}

namespace {

// Whether the "\\mt" at `at` starts a leader: the line before it ends in a
// label ("\\put(x,y){\\scriptsize ...}}"), which the leader's line follows.
bool StartsLeader(std::string_view figure, std::size_t at) {
  // Only an \mt that opens a line can be a leader.
  if (at == 0 || figure[at - 1] != '\n') return false;
  const std::string_view before = figure.substr(0, at - 1);
  const std::size_t put = before.rfind("\\put(");
  // A line break behind the last \put means that it stands on an earlier line, not directly before
  // the \mt.
  if (put == std::string_view::npos || before.find('\n', put) != std::string_view::npos)
    return false;
  const std::string_view last = before.substr(put);
  return last.find("){\\scriptsize ") != std::string_view::npos && last.ends_with("}}");
}

}  // namespace

Drawing ReadDrawing(std::string_view figure) {
  Drawing d;
  double s = 1, lastX = 0, lastY = 0;
  bool leader = false;
  for (std::size_t at = figure.find('\\'); at != std::string_view::npos;
       at = figure.find('\\', at + 1)) {
    Cursor c(figure, at + 1);
    const std::string command = c.Word();
    double x = 0, y = 0, k = 0;
    if (command == "mt" || command == "pp") {
      if (!c.Braced(x) || !c.Braced(y)) continue;
      if (command == "mt") {
        // The flag holds until the next \mt, so the whole leader stays out of the paths and cannot
        // count as a contact, while the pen still follows it.
        leader = StartsLeader(figure, at);
        if (!leader) d.paths.emplace_back();
      } else if (!leader && !d.paths.empty()) {
        d.paths.back().push_back({lastX, lastY, s * x, s * y});
      }
      lastX = s * x;
      lastY = s * y;
    } else if (command == "multiput") {
      at = figure.find('\n', at);  // a dashed line: one line of its own
      // Going on from npos would wrap at + 1 round to 0 and start the scan again.
      if (at == std::string_view::npos) break;
    } else if (command == "unitlength" && c.Eat("=")) {
      s = c.Number();
    } else if (command == "put" && c.Pair(x, y)) {
      x *= s;
      y *= s;
      if (c.Eat("{\\CR}")) {
        d.joints.push_back({x, y});
      } else if (c.Eat("{\\circle{")) {
        // The stored size is the diameter, scaled. Filled circles, written \circle*, do not match
        // and are left out.
        d.circles.push_back({x, y, s * c.Number()});
      } else if (c.Eat("{\\usebox{\\hing}")) {
        d.hinges.push_back({x, y});
      } else if (c.Eat("{\\usebox{\\hosnv}")) {
        d.paths.push_back({{x, y, x + 70 * s, y}});  // the macro file's floor, 70 long
      } else if (c.Eat("{\\strich")) {
        const std::string side = c.Word();
        c.Braced(k);
        // The line is 2k units long, as in AddPut, and only this edge is kept, without the depth
        // of the hatching.
        k *= 2 * s;
        if (side == "u" || side == "d") {
          d.paths.push_back({{x, y, x + k, y}});
        } else {
          d.paths.push_back({{x, y, x, y + k}});
        }
      }
    }
  }
  return d;
}

double Distance(double x1, double y1, double x2, double y2) { return std::hypot(x2 - x1, y2 - y1); }

double DistanceToSegment(double x, double y, const Drawing::Segment& s) {
  const double dx = s.x2 - s.x1, dy = s.y2 - s.y1, len2 = dx * dx + dy * dy;
  // t is the foot of the perpendicular as a fraction of the segment, clamped so that beyond an end
  // the distance is to that end. A segment of no length is treated as a point, which avoids
  // dividing by zero.
  const double t = len2 == 0 ? 0 : std::clamp(((x - s.x1) * dx + (y - s.y1) * dy) / len2, 0.0, 1.0);
  return Distance(x, y, s.x1 + t * dx, s.y1 + t * dy);
}

int Contacts(const Drawing& d, const Drawing::Circle& c) {
  const double r = c.d / 2, tol = 1.0;
  int touching = 0;
  for (const std::vector<Drawing::Segment>& path : d.paths) {
    // A path without segments keeps this value and so touches nothing.
    double nearest = 1e9;
    for (const Drawing::Segment& s : path)
      nearest = std::min(nearest, DistanceToSegment(c.x, c.y, s));
    // A path counts once at most, however many of its segments touch, and a path that cuts well
    // into the circle does not count.
    if (std::abs(nearest - r) < tol) ++touching;
  }
  for (const Drawing::Circle& o : d.circles) {
    const double between = Distance(c.x, c.y, o.x, o.y);
    // This also skips c itself, which is among d.circles.
    if (between < 0.5) continue;  // the same body's own rims
    // Touching from outside, the centres are the sum of the radii apart; from inside, their
    // difference. Diameters 20 and 30 touch at 25 or at 5.
    if (std::abs(between - r - o.d / 2) < tol || std::abs(between - std::abs(r - o.d / 2)) < tol) {
      ++touching;
    }
  }
  return touching;
}

void ExpectBodiesTouch(const std::vector<RollingCase>& cases) {
  for (const RollingCase& c : cases) {
    SCOPED_TRACE(Trace(c.p) << ", circle " << c.d << " #" << c.which);
    const Drawing d = ReadDrawing(FigureOf(CatalogueVariant(c.p)));
    std::vector<Drawing::Circle> bodies;
    for (const Drawing::Circle& k : d.circles) {
      // The comparison is exact, so a case must give the diameter as ReadDrawing stores it, after
      // scaling.
      if (k.d == c.d) bodies.push_back(k);
    }
    // which counts from 0 in the order drawn. A failure here leaves the function, so the index
    // below is in range, but the later cases are not run.
    ASSERT_GT(bodies.size(), static_cast<std::size_t>(c.which));
    EXPECT_GE(Contacts(d, bodies[static_cast<std::size_t>(c.which)]), c.touches);
  }
}

::testing::Message Trace(const VariantParams& p) {
  return ::testing::Message() << "mechanism " << p.p1 << " P2..P7 " << p.p2 << p.p3 << p.p4 << p.p5
                              << p.p6 << p.p7;
}

std::string FigureOf(std::string_view variant) {
  const std::size_t from = variant.find("\\begin{picture}");
  if (from == std::string_view::npos) return "";
  // The \begin is kept and the \end left out. Without an \end the length is huge and substr takes
  // all the rest.
  return std::string(variant.substr(from, variant.find("\\end{picture}") - from));
}

std::vector<std::string> FigureProblems(std::string_view variant) {
  std::vector<std::string> problems;
  const std::string text(variant);
  const int begins = CountOf(text, "\\begin{picture}"), ends = CountOf(text, "\\end{picture}");
  if (begins != 1 || ends != 1) {
    problems.push_back(std::to_string(begins) + " pictures begun, " + std::to_string(ends) +
                       " ended");
    // The checks below cut out a single picture, so they make sense only with one \begin and one
    // \end.
    return problems;
  }
  int depth = 0, dollars = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\') {
      ++i;  // an escaped character is text
    } else if (text[i] == '{') {
      ++depth;
    } else if (text[i] == '}') {
      // Stops at a closing brace too many, so that a later opening one cannot hide it; depth stays
      // at -1 and is reported below.
      if (--depth < 0) break;
    } else if (text[i] == '$') {
      ++dollars;
    }
  }
  if (depth != 0) problems.push_back("braces do not balance");
  if (dollars % 2 != 0) problems.push_back("an odd number of $");
  const std::size_t from = text.find("\\begin{picture}");
  const std::string figure = text.substr(from, text.find("\\end{picture}") - from);
  // A figure drawn at another scale sets its unit before the picture, so
  // that the frame counts in it too.
  double unit = 1;
  const std::size_t set = text.rfind("\\unitlength=", from);
  if (set != std::string::npos) unit = Cursor(text, set + 12).Number();
  PictureFrame f = FirstPictureFrame(figure);
  // The frame is brought to points, the measure in which DrawnExtent answers.
  f.w *= unit;
  f.h *= unit;
  f.x0 *= unit;
  f.y0 *= unit;
  // Drops the line of the \begin. The figure must hold a line break, since substr throws when find
  // returns npos.
  const Extent e = DrawnExtent(figure.substr(figure.find('\n')), unit);
  const double tol = 1.5;
  auto report = [&](const char* side, double by) {
    // Up to 1.5 points over the edge are let pass: a drawing 1 point left of the frame is
    // accepted, one 2 points left is reported.
    if (by > tol) problems.push_back(std::string(side) + " the picture by " + std::to_string(by));
  };
  report("left of", f.x0 - e.left);
  report("below", f.y0 - e.bottom);
  report("above", e.top - (f.y0 + f.h));
  // The statement's parbox stands right of the picture: 444 - 290 units
  // from the picture's left edge, and a drawing must end a little before it.
  if (e.right > f.x0 + 152) {
    problems.push_back("into the statement by " + std::to_string(e.right - f.x0 - 152));
  }
  const std::string special = "\\special{em:linewidth";
  for (std::size_t at = figure.find(special); at != std::string::npos;
       at = figure.find(special, at + 1)) {
    const double w = Cursor(figure, at + special.size()).Number();
    // A width that cannot be read comes back as 0 and is reported as well.
    if (w < 0.1 || w > 3.5) problems.push_back("line width " + std::to_string(w) + "pt");
  }
  return problems;
}

void ExpectPieces(const std::string& text, const std::vector<std::string>& has,
                  const std::vector<std::string>& hasNot) {
  for (const std::string& s : has) EXPECT_NE(text.find(s), std::string::npos) << s;
  for (const std::string& s : hasNot) EXPECT_EQ(text.find(s), std::string::npos) << s;
}

void WriteSetFile(const std::filesystem::path& dir, int tab, int problem,
                  const std::string& setText, std::vector<VariantParams> rows) {
  // Short lists are filled up by repeating the last row, so rows must not be empty; rows beyond
  // kSetVariants are ignored.
  SetTable table{};
  while (rows.size() < static_cast<std::size_t>(kSetVariants)) rows.push_back(rows.back());
  for (int v = 0; v < kSetVariants; ++v) {
    const VariantParams& p = rows[static_cast<std::size_t>(v)];
    table[v] = {p.p1, p.p2, p.p3, p.p4, p.p5, p.p6, p.p7};
  }
  std::array<int, 7> bounds{};
  // The table holds seven values for each problem, and problems count from 1: those of problem 3
  // start at index 14.
  for (int k = 0; k < 7; ++k) bounds[k] = ParamRangeTable(tab)[7 * (problem - 1) + k];
  // Table 30, problem 2 goes to dat30/2 under dir, in a file named after setText.
  const std::filesystem::path folder =
      dir / ("dat" + std::to_string(tab)) / std::to_string(problem);
  std::filesystem::create_directories(folder);
  WriteTextFile(folder / (setText + ".txt"), FormatSetFile(table, bounds, setText, problem, 1));
}

std::optional<MomentArc> MomentArcOf(std::string_view name) {
  // Searches the table that BoxShapes is built from, so an arrow's arc and its box agree.
  for (const Arc& a : MomentArcs()) {
    for (const char* n : a.names) {
      if (name == n) return MomentArc{a.r, a.a, a.b};
    }
  }
  return std::nullopt;
}
