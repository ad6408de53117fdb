// Problem 8 of the "Динамика" tab at level 1: the kinetic-energy theorem on
// fourteen mechanisms. Each answer row is checked against the written page by
// a separate model: the reduced mass from the bodies' own velocity ratios, the
// masses on the bodies the picture's numbers 1 and 2 mark, and the work of
// every printed force (gravity included in a vertical plane) with the sense
// its arrow, or the moment's arc, has against the motion the drawn contacts,
// cords and guides give the point or body it acts on.
#include "problems/dynamics/kinetic_energy_mechanisms.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <numbers>
#include <regex>
#include <string>
#include <vector>

#include "shell/state.h"
#include "tests/problems/aigraphs/ai_test_support.h"
#include "tests/problems/dynamics/dynamics_test_support.h"
#include "tests/problems/dynamics/dynamics_text_support.h"
#include "tests/problems/kinematics/velocity_closure.h"
#include "tests/problems/problem_set_support.h"
#include "tests/problems/statics/figure_reader.h"

namespace {

class KineticEnergyTest : public StateTest {};

constexpr double kG = 9.81;

// The first P1 of each mechanism (1..14), and 61 past the last.
constexpr int kFirstP1[] = {0, 1, 3, 7, 12, 16, 21, 25, 30, 34, 39, 43, 48, 52, 57, 61};

DynWritten Variant(const VariantParams& p, int number = 1) {
  TexFile.Discard(), AnswersFile.Discard();
  TexFile.OpenMemory(), AnswersFile.OpenMemory();
  return DynamicsVariant(8, p, 1, number);
}

double Num(const std::string& text, const char* marker) { return NumberAfter(text, marker); }

// What one variant prints and answers, and what the model expects of it.
struct Expected {
  double mu = 0;    // reduced mass, kg
  double work = 0;  // work of the external forces per cm of S, N
};

// Mechanism 14's drum as drawn: its centre's distance from the fixed cord
// over the distance between the cords, each cord tangent to one of its rims.
double DrumLever(const std::string& t) {
  const double xc = NumberMatching(t, R"(\\put\(([-0-9.]+),[-0-9.]+\)\{\\circle\{48\}\})");
  const double hatch = NumberMatching(t, R"(\\put\(([-0-9.]+),[-0-9.]+\)\{\\strichu)");
  static const std::regex cord(R"(\\mt\{([-0-9.]+)\}\{0\}\\pp\{\1\}\{40\})");
  double fixed = NAN, other = NAN;
  for (std::sregex_iterator i(t.begin(), t.end(), cord), end; i != end; ++i) {
    const double x = std::stod((*i)[1]);
    EXPECT_TRUE(std::fabs(std::fabs(x - xc) - 24) < 0.01 || std::fabs(std::fabs(x - xc) - 8) < 0.01)
        << "a cord off the drum's rims at " << x;
    (x >= hatch && x <= hatch + 20 ? fixed : other) = x;
  }
  EXPECT_FALSE(std::isnan(fixed) || std::isnan(other)) << "the drum's cords not read";
  return (xc - fixed) / (other - fixed);
}

// Mechanism 10's pulley 2 as drawn: how far from its centre the belt (the
// first blue line) leaves it and the cord to the block (the third, level,
// starting over the centre) runs, in picture units.
std::pair<double, double> PulleyTwoRims(const std::string& t) {
  const std::size_t blue = t.find("\\Blue{\\mt");
  const std::vector<ai_test::Segment> lines =
      ai_test::Segments(t.substr(blue, t.find("}%", blue) - blue));
  EXPECT_EQ(lines.size(), 3u);
  if (lines.size() != 3) return {1, 1};
  const ai_test::Segment belt = lines[0], cord = lines[2];
  // The centre under the cord's start: a circle put at the same abscissa.
  const double cx = cord.x1;
  static const std::regex circle(R"(\\put\(([-0-9.]+),([-0-9.]+)\)\{\\circle\{)");
  double cy = NAN;
  for (std::sregex_iterator i(t.begin(), t.end(), circle), end; i != end; ++i) {
    if (std::fabs(std::stod((*i)[1]) - cx) < 0.01) cy = std::stod((*i)[2]);
  }
  EXPECT_FALSE(std::isnan(cy)) << "no pulley under the cord's start";
  const double toBelt =
      std::min(std::hypot(belt.x1 - cx, belt.y1 - cy), std::hypot(belt.x2 - cx, belt.y2 - cy));
  return {toBelt, std::fabs(cord.y1 - cy)};
}

// What a mechanism's picture draws that the model takes from it: the
// block's path S, the arrows of F and P, the moment's box, the bodies
// (polygons and circles) and where the numbers 1 and 2 point.
struct DrawnArrow {
  Vec2 tail, dir;
  bool found = false;
};

struct MechanismPage {
  DrawnArrow s, f, p;
  Vec2 moment;
  int momentSense = 0;                      // +1 counterclockwise, 0 with no moment drawn
  std::vector<std::vector<Vec2>> polygons;  // closed outlines, in drawing order
  std::vector<DrawnCircle> circles;
  std::map<char, Vec2> numbers;  // the point each body number marks
};

Vec2 Unit(Vec2 v) { return (1 / Norm(v)) * v; }

// The arrow drawn right before its letter: a red force ("\Red{...}") or
// the plain path arrow S.
std::regex ArrowBefore(const std::string& letter, bool red) {
  return std::regex(
      (red ? std::string(R"(\\Red\{)") : std::string()) +
      R"(\\put\(([-0-9.]+),([-0-9.]+)\)\{(?:\\thicklines)?\\vector\((-?\d+),(-?\d+)\)\{[0-9.]+\}\}\}?%?\s*)"
      R"(\\put\([-0-9.]+,[-0-9.]+\)\{\\scriptsize \\Brown\{\$)" +
      letter + R"(\$\}\})");
}
DrawnArrow ReadArrow(const std::string& t, const std::string& letter, const std::regex& arrow) {
  // The arrow stands right before its letter: look only there.
  const std::string label = "{\\scriptsize \\Brown{$" + letter + "$}}";
  const std::size_t at = t.find(label);
  if (at == std::string::npos) return {};
  const std::size_t from = at > 160 ? at - 160 : 0;
  const std::string near = t.substr(from, at - from + label.size());
  std::smatch m;
  if (!std::regex_search(near, m, arrow)) return {};
  return {{std::stod(m[1]), std::stod(m[2])}, Unit({std::stod(m[3]), std::stod(m[4])}), true};
}

MechanismPage ReadMechanismPage(const std::string& t) {
  MechanismPage page;
  static const std::regex sArrow = ArrowBefore("S", false), fArrow = ArrowBefore("F", true),
                          pArrow = ArrowBefore("P", true);
  page.s = ReadArrow(t, "S", sArrow), page.f = ReadArrow(t, "F", fArrow),
  page.p = ReadArrow(t, "P", pArrow);
  // The moment's saved arcs: "p" of each pair turns counterclockwise.
  static const std::regex box(R"(\\put\(([-0-9.]+),([-0-9.]+)\)\{\\usebox\{\\(Moment\w*)\}\})");
  static const std::map<std::string, int> senses = {{"Momentp", 1},     {"Momentm", -1},
                                                    {"MomentpLeft", 1}, {"MomentpLeftmm", -1},
                                                    {"MomentLTp", 1},   {"MomentLTm", -1}};
  std::smatch m;
  if (std::regex_search(t, m, box)) {
    page.moment = {std::stod(m[1]), std::stod(m[2])};
    const auto sense = senses.find(m[3]);
    page.momentSense = sense == senses.end() ? 0 : sense->second;
  }
  // The olive outlines: each unbroken run of strokes, as its corners.
  for (std::size_t at = t.find("\\OliveGreen{"); at != std::string::npos;
       at = t.find("\\OliveGreen{", at + 1)) {
    std::size_t end = at + 12;
    for (int depth = 1; end < t.size() && depth > 0; ++end)
      depth += t[end] == '{' ? 1 : t[end] == '}' ? -1 : 0;
    std::vector<Vec2> outline;
    Vec2 last{NAN, NAN};
    for (const statics_test::Stroke& s : statics_test::ReadStrokes(t.substr(at, end - at))) {
      const Vec2 from{s.from.x, s.from.y};
      if (!(Norm(from - last) < 1e-6)) {
        if (outline.size() >= 3) page.polygons.push_back(outline);
        outline.clear();
      }
      outline.push_back(from);
      last = {s.to.x, s.to.y};
    }
    if (outline.size() >= 3) page.polygons.push_back(outline);
  }
  page.circles = DrawnCircles(t);
  // A number is put by itself ("\Brown{1}": its middle) or with a leader
  // ("\Brown{$1$}" and a path whose last point is on the body).
  static const std::regex put(R"(\\put\(([-0-9.]+),([-0-9.]+)\)\{$)"),
      leader(R"(^\s*((?:\\mt\{[-0-9.]+\}\{[-0-9.]+\}(?:\\pp\{[-0-9.]+\}\{[-0-9.]+\})+)))");
  const std::string brown = "\\scriptsize \\Brown{";
  for (std::size_t at = t.find(brown); at != std::string::npos; at = t.find(brown, at + 1)) {
    std::size_t i = at + brown.size();
    const bool math = t[i] == '$';
    if (math) ++i;
    if (i >= t.size() || t[i] < '1' || t[i] > '4' ||
        t.compare(i + 1, math ? 3 : 2, math ? "$}}" : "}}") != 0)
      continue;
    const std::size_t open = t.rfind("\\put(", at);
    std::smatch m;
    const std::string head = t.substr(open, at - open);
    if (open == std::string::npos || !std::regex_search(head, m, put)) continue;
    Vec2 mark{std::stod(m[1]) + 1.5, std::stod(m[2]) + 2};
    const std::size_t after = i + (math ? 4 : 3);
    const std::string tail = t.substr(after, 240);
    if (math && std::regex_search(tail, m, leader)) {
      const std::vector<statics_test::Stroke> s = statics_test::ReadStrokes(m[1]);
      if (!s.empty()) mark = {s.back().to.x, s.back().to.y};
    }
    page.numbers[t[i]] = mark;
  }
  return page;
}

// How far p lies from a closed outline: 0 inside it.
double DistanceToOutline(Vec2 p, const std::vector<Vec2>& outline) {
  bool inside = false;
  double nearest = 1e9;
  for (std::size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
    const Vec2 a = outline[j], b = outline[i];
    if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y))
      inside = !inside;
    const double t = std::clamp(Dot(p - a, b - a) / Dot(b - a, b - a), 0.0, 1.0);
    nearest = std::min(nearest, Norm(p - (a + t * (b - a))));
  }
  return inside ? 0 : nearest;
}

// A body of the drawing the numbers may mark: how far a point lies from it.
using BodyDistance = std::function<double(Vec2)>;
BodyDistance OutlineBody(const std::vector<Vec2>& outline) {
  return [outline](Vec2 p) { return DistanceToOutline(p, outline); };
}
BodyDistance DiskBody(Vec2 c, double r) {
  return [c, r](Vec2 p) { return std::max(0.0, Norm(p - c) - r); };
}
BodyDistance RodBody(Vec2 a, Vec2 b) {
  return [a, b](Vec2 p) {
    const double t = std::clamp(Dot(p - a, b - a) / Dot(b - a, b - a), 0.0, 1.0);
    return Norm(p - (a + t * (b - a)));
  };
}

// The body (1-based, in the order given; a body listed earlier wins a tie,
// so list a disk drawn inside a ring before the ring) each of the numbers
// 1 and 2 marks; 0 for a number not drawn.
std::pair<int, int> NumberedBodies(const MechanismPage& page,
                                   const std::vector<BodyDistance>& bodies) {
  const auto marked = [&](char number) {
    const auto at = page.numbers.find(number);
    if (at == page.numbers.end()) return 0;
    int best = 0;
    double nearest = 1e9;
    for (std::size_t b = 0; b < bodies.size(); ++b) {
      const double d = bodies[b](at->second);
      if (d < nearest - 1e-9) nearest = d, best = static_cast<int>(b) + 1;
    }
    EXPECT_LT(nearest, 12) << "number " << number << " marks no body";
    return best;
  };
  return {marked('1'), marked('2')};
}

// The circles drawn about one centre, as (centre, widest radius).
DrawnCircle Widest(const std::vector<DrawnCircle>& circles, Vec2 near) {
  DrawnCircle best{};
  for (const DrawnCircle& c : circles) {
    if (Norm(Vec2{c.x, c.y} - near) < 1 && c.r > best.r) best = c;
  }
  return best;
}
Vec2 Centre(const DrawnCircle& c) { return {c.x, c.y}; }

// The angular velocity of a body two of whose points, at p and q, move at
// vp and vq (the body rolling on both).
double OmegaFrom(Vec2 p, Vec2 vp, Vec2 q, Vec2 vq) {
  return Cross(q - p, vq - vp) / Dot(q - p, q - p);
}

// A disk between a face of body A (moving at uA) and a face of body B
// sliding along dirB, rolling on both: B's speed t along dirB, the disk's
// ω and its centre's velocity. pA, pB are the contact points.
struct RollingBetween {
  double t = 0, omega = 0;
  Vec2 centre;
};
RollingBetween RollBetween(Vec2 c, Vec2 pA, Vec2 uA, Vec2 pB, Vec2 dirB) {
  // ω k×(pB − pA) − t dirB = −uA.
  const Vec2 d = pB - pA;
  const double a11 = -d.y, a12 = -dirB.x, a21 = d.x, a22 = -dirB.y;
  const double det = a11 * a22 - a12 * a21;
  const double omega = (-uA.x * a22 + uA.y * a12) / det;
  const double t = (a11 * -uA.y - a21 * -uA.x) / det;
  return {t, omega, uA - Turn(omega, pA - c)};
}

// The foot of c on the outline's edge nearest it.
Vec2 FootOnOutline(Vec2 c, const std::vector<Vec2>& outline) {
  Vec2 best;
  double nearest = 1e9;
  for (std::size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
    const Vec2 a = outline[j], b = outline[i];
    const double t = std::clamp(Dot(c - a, b - a) / Dot(b - a, b - a), 0.0, 1.0);
    const Vec2 f = a + t * (b - a);
    if (Norm(c - f) < nearest) nearest = Norm(c - f), best = f;
  }
  return best;
}

double Sign(double v) { return v > 0 ? 1 : v < 0 ? -1 : 0; }

// The hatched strips of the picture ("\strichu"/"\strichd"), each as its
// left end and length.
struct Hatch {
  Vec2 at;
  double len = 0;
};
std::vector<Hatch> Hatches(const std::string& t) {
  static const std::regex strip(R"(\\put\(([-0-9.]+),([-0-9.]+)\)\{\\strich[ud]\{([0-9.]+)\}\})");
  std::vector<Hatch> out;
  for (std::sregex_iterator i(t.begin(), t.end(), strip), end; i != end; ++i)
    out.push_back(
        {{std::stod((*i)[1]), std::stod((*i)[2])}, 2 * std::stod((*i)[3])});  // marks 2 apart
  return out;
}

// The level of the strip under (or over) x nearest to y on the side dir.
double StripBeside(const std::string& t, double x, double y, double dir) {
  double best = NAN;
  for (const Hatch& h : Hatches(t)) {
    if (x < h.at.x || x > h.at.x + h.len || (h.at.y - y) * dir <= 0) continue;
    if (std::isnan(best) || std::fabs(h.at.y - y) < std::fabs(best - y)) best = h.at.y;
  }
  return best;
}

// The latex lines ("\put(x,y){\line(dx,dy){len}}") as start and direction.
std::vector<DrawnArrow> LatexLines(const std::string& t) {
  static const std::regex line(
      R"(\\put\(([-0-9.]+),([-0-9.]+)\)\{\\line\((-?\d+),(-?\d+)\)\{[0-9.]+\}\})");
  std::vector<DrawnArrow> out;
  for (std::sregex_iterator i(t.begin(), t.end(), line), end; i != end; ++i)
    out.push_back({{std::stod((*i)[1]), std::stod((*i)[2])},
                   Unit({std::stod((*i)[3]), std::stod((*i)[4])}),
                   true});
  return out;
}

// The circle with a radius in (lo, hi), and the widest drawn about its centre.
DrawnCircle CircleOfRadius(const std::vector<DrawnCircle>& circles, double lo, double hi) {
  for (const DrawnCircle& c : circles) {
    if (c.r > lo && c.r < hi) return Widest(circles, Centre(c));
  }
  ADD_FAILURE() << "no circle of radius " << lo << ".." << hi;
  return {};
}

// The masses m1, m2 put on the bodies the numbers mark (roles 1..3).
double SlotMass(const std::pair<int, int>& marked, const double k[4], double m1, double m2) {
  EXPECT_TRUE(marked.first > 0 && marked.second > 0 && marked.first != marked.second)
      << marked.first << " " << marked.second;
  if (marked.first <= 0 || marked.second <= 0) return 0;
  return m1 * k[marked.first] + m2 * k[marked.second];
}

// The model of mechanism k from the printed data and the picture, for a
// block speed of 1 along the drawn S: every load works with the sense its
// arrow (or the moment's arc) has against the motion of the point (or the
// body) it acts on, that motion found from the drawn contacts, cords and
// guides; the masses m1 and m2 sit on the bodies the numbers 1 and 2 mark.
Expected Model(int k, const std::string& t) {
  const MechanismPage page = ReadMechanismPage(t);
  EXPECT_TRUE(page.s.found) << "no S";
  const Vec2 dirS = page.s.dir;
  const double m1 = Num(t, "$m_1="), m2 = Num(t, "$m_2="), F = Num(t, "$F="), P = Num(t, "$P=");
  const double M = Num(t, "$M=");
  const auto alongF = [&](Vec2 v) { return Dot(page.f.dir, v); };
  const auto alongP = [&](Vec2 v) { return Dot(page.p.dir, v); };
  const std::vector<Vec2> noOutline;
  const std::vector<Vec2>& firstOutline = page.polygons.empty() ? noOutline : page.polygons.front();
  const std::vector<Vec2>& lastOutline = page.polygons.empty() ? noOutline : page.polygons.back();
  Expected x;
  switch (k) {
    case 1: {
      // The drum rolls on the fixed guide above it, its bottom moving with
      // the block: centre at v/2, ω = v/(2R). F acts where its arrow is
      // drawn: at the drum's centre height or on the block.
      const double R = Num(t, "$R=") / 100;
      const DrawnCircle drum = CircleOfRadius(page.circles, 20, 30);
      const double forceY =
          NumberMatching(t, R"(\\Red\{\\put\([-0-9.]+,([-0-9.]+)\)\{\\thicklines\\vector)");
      x.mu = m1 + m2 * (0.25 + 0.125);
      // The drum's side on the block (the block under or over it) moves
      // with it, the other side rests on the guide.
      double blockY = 0;
      for (const Vec2& v : firstOutline) blockY += v.y / firstOutline.size();
      const Vec2 c = Centre(drum), side{0, Sign(blockY - c.y) * drum.r};
      const double omega = OmegaFrom(c - side, {0, 0}, c + side, dirS);
      x.work = alongF(dirS) * F * (std::fabs(forceY - drum.y) < 0.5 ? 0.5 : 1) +
               page.momentSense * Sign(omega) * M / (2 * R);
      break;
    }
    case 2:
    case 5: {
      // A disk rolls without slipping on the wedge's face and on the face of
      // the body sliding along the upright wall, the wedge going along S:
      // the drawn contacts give the senses of the block's motion and of the
      // disk's turn; their sizes follow from the printed alpha, which the
      // picture draws only to its hundredths. Mechanism 2 (cos alpha = 0.8):
      // Rω = 1/1.4, the disk's centre at (3/7, 3/7), the block at 1;
      // mechanism 5: Rω = 1/cos alpha, the slider at (1 + sin alpha)/cos alpha.
      const DrawnCircle disk = CircleOfRadius(page.circles, 10, 25);
      const Vec2 c = Centre(disk);
      const Vec2 pA = FootOnOutline(c, firstOutline), pB = FootOnOutline(c, lastOutline);
      const RollingBetween roll = RollBetween(c, pA, dirS, pB, {0, 1});
      const double R = Num(t, "$R=");  // m
      const double cosA = k == 2 ? 0.8 : Num(t, "$\\cos\\alpha="),
                   sinA = std::sqrt(1 - cosA * cosA);
      const double slider = k == 2 ? 1 : (1 + sinA) / cosA, spin = k == 2 ? 1.4 : cosA;
      x.work = F * alongF(dirS) + P * Sign(alongP({0, roll.t})) * slider +
               page.momentSense * Sign(roll.omega) * M / (spin * R);
      if (k == 2) {
        const double kRole[4] = {0, 1, 18.0 / 49 + 0.5 / (1.4 * 1.4), 1};  // wedge, disk, block
        x.mu = SlotMass(NumberedBodies(page, {OutlineBody(firstOutline), DiskBody(c, disk.r),
                                              OutlineBody(lastOutline)}),
                        kRole, m1, m2);
      } else {
        x.mu = m1 + m2 * slider * slider;  // the disk weighs nothing
      }
      break;
    }
    case 3: {
      // Disk and rod slide along the sleeve (the rod's drawn line) with the
      // block's horizontal speed; the disk rolls on the block's face.
      const double R = Num(t, "$R=") / 100;
      const DrawnCircle disk = CircleOfRadius(page.circles, 15, 25);
      const Vec2 c = Centre(disk);
      Vec2 rodEnd = c;
      for (const statics_test::Stroke& s : statics_test::ReadStrokes(t)) {
        for (const auto& [a, b] : {std::pair{s.from, s.to}, std::pair{s.to, s.from}}) {
          const Vec2 near{a.x, a.y}, far{b.x, b.y};
          if (Norm(near - c) < 2.5 && Norm(far - c) > 20 && Norm(far - c) > Norm(rodEnd - c))
            rodEnd = far;
        }
      }
      const Vec2 u = Unit(rodEnd - c);
      const Vec2 vc = (dirS.x / u.x) * u;
      const Vec2 pA = FootOnOutline(c, firstOutline);
      const double omega = Cross(pA - c, dirS - vc) / Dot(pA - c, pA - c);
      x.work = F * alongF(dirS) + P * alongP(vc) + page.momentSense * M * omega * disk.r / R;
      const double kRole[4] = {0, 1, Dot(vc, vc) + 0.5 * std::pow(disk.r * omega, 2), Dot(vc, vc)};
      x.mu = SlotMass(NumberedBodies(page, {OutlineBody(firstOutline), DiskBody(c, disk.r),
                                            RodBody(c + disk.r * u, rodEnd)}),
                      kRole, m1, m2);
      break;
    }
    case 4: {
      // The drum turns about its floor contact: the cord (P's arrow) and F's
      // arrow move at their heights over the drum's centre height R.
      const double R = Num(t, "$R="), rho = Num(t, "$\\rho=");
      const double hC = NumberMatching(t, R"(\\put\([-0-9.]+,([-0-9.]+)\)\{\\thicklines\\vector\(-?1,0\)\{20\})") / 6;
      const double hF = NumberMatching(t, R"(\\put\([-0-9.]+,([-0-9.]+)\)\{\\thicklines\\vector\(-?1,0\)\{40\})") / 6;
      const DrawnCircle drum = CircleOfRadius(page.circles, 12, 100);
      const Vec2 contact{drum.x, drum.y - drum.r};
      // The cord leaves the drum at the block's height and moves with it.
      const double omega = -dirS.x / (page.p.tail.y - contact.y);
      const Vec2 atF = Turn(omega, page.f.tail - contact);
      x.mu = m1 * (R * R + rho * rho) / (hC * hC) + m2;
      x.work = P * alongP(dirS) + Sign(alongF(atF)) * F * hF / hC +
               page.momentSense * Sign(omega) * M * 100 / hC;
      break;
    }
    case 6: {
      // The drum turns about its rail contact; the rod at height h over the
      // contact moves at 1, the centre at hc/h, the pulley's rim with the rod.
      const bool named = t.find("$R_A=") != std::string::npos;
      const double R = Num(t, named ? "$R_A=" : "$R_1="), r = Num(t, named ? "$r_A=" : "$r_1=");
      const double rho = Num(t, named ? "$\\rho_A=" : "$\\rho_1=");
      const double RB = NumberAfterOr(t, "$R_{B}=", NumberAfterOr(t, "$R_{2}=", NAN)) / 100;
      std::vector<DrawnCircle> drum, pulley;
      for (const DrawnCircle& c : page.circles) {
        if (c.r <= 2) continue;
        (RimsAbout(t, c.x, c.y).size() == 2 ? drum : pulley).push_back(c);
      }
      EXPECT_EQ(drum.size(), 2u);
      EXPECT_EQ(pulley.size(), 1u);
      if (drum.size() != 2 || pulley.size() != 1) break;
      const Vec2 c = Centre(drum[0]), c2 = Centre(pulley[0]);
      const double outer = std::max(drum[0].r, drum[1].r), inner = std::min(drum[0].r, drum[1].r);
      const statics_test::Stroke rod =
          statics_test::ReadStrokes(t.substr(t.find("\\Blue{\\mt"))).front();
      const double rodY = rod.from.y;
      // The rail: the strip across the drum that one of its rims touches.
      double rail = NAN;
      for (const Hatch& h : Hatches(t)) {
        const double d = std::fabs(h.at.y - c.y);
        if (c.x > h.at.x && c.x < h.at.x + h.len &&
            std::min(std::fabs(d - outer), std::fabs(d - inner)) < 1)
          rail = h.at.y;
      }
      EXPECT_FALSE(std::isnan(rail)) << "no rail touching the drum";
      const Vec2 contact{c.x, rail};
      const double omega = -dirS.x / (rodY - rail), pulleyOmega = -dirS.x / (rodY - c2.y);
      // The drum's centre height and the rod's height over the contact, in
      // the printed radii: each drawn level taken as the nearer printed sum.
      const auto printed = [&](double drawn) {
        const double unit = outer / R, sums[] = {R, r, R + r, R - r};
        double best = R;
        for (double s : sums) {
          if (std::fabs(drawn / unit - s) < std::fabs(drawn / unit - best)) best = s;
        }
        return best;
      };
      const double hc = printed(std::fabs(c.y - rail)), h = printed(std::fabs(rodY - rail));
      EXPECT_NEAR(std::fabs(std::fabs(c.y - rail) - (hc == R ? outer : inner)), 0, 1);
      x.work = Sign(alongF(Turn(omega, page.f.tail - contact))) * F * hc / h +
               page.momentSense * Sign(pulleyOmega) * M / RB + P * alongP(dirS);
      const double kRole[4] = {0, (rho * rho + hc * hc) / (h * h), 1, 0.5};  // drum, rod, pulley
      x.mu = SlotMass(NumberedBodies(page, {DiskBody(c, outer),
                                            RodBody({rod.from.x, rod.from.y}, {rod.to.x, rod.to.y}),
                                            DiskBody(c2, pulley[0].r)}),
                      kRole, m1, m2);
      break;
    }
    case 7: {
      // The block's cord on one rim of the stepped pulley; wheel 3 (a
      // uniform disk) touching the other rim carries F at its top.
      const DrawnCircle wheel = CircleOfRadius(page.circles, 19, 21);
      DrawnCircle pulley{};
      for (const DrawnCircle& c : page.circles) {
        if (Norm(Centre(c) - Centre(wheel)) > 1 && c.r > pulley.r) pulley = c;
      }
      double blockY = 0;
      for (const Vec2& v : firstOutline) blockY += v.y / firstOutline.size();
      const Vec2 c2 = Centre(pulley), c3 = Centre(wheel);
      const double rbPic = std::fabs(blockY - c2.y), rfPic = Norm(c3 - c2) - wheel.r;
      const bool blockOnOuter = rbPic > rfPic;
      // The pulley's radii by its name: unnumbered, body 1 or body 2 (wheel 3
      // is R_2 when the pulley is unnumbered, so R comes first).
      const char* names[] = {"$R=", "$R_1=", "$R_2="};
      const char* inners[] = {"$r=", "$r_1=", "$r_2="};
      const char* rhos[] = {"$\\rho=", "$\\rho_1=", "$\\rho_2="};
      double R = NAN, r = NAN, rho = NAN;
      for (int i = 0; i < 3 && std::isnan(R); ++i) {
        R = NumberAfterOr(t, std::string(" ") + names[i], NAN);
        r = NumberAfterOr(t, inners[i], NAN), rho = NumberAfterOr(t, rhos[i], NAN);
      }
      const double rb = blockOnOuter ? R : r, rf = blockOnOuter ? r : R;
      const double omega = -dirS.x / (blockY - c2.y);
      const Vec2 q = c2 + rfPic * Unit(c3 - c2);
      const double wheelOmega = Cross(q - c3, Turn(omega, q - c2)) / Dot(q - c3, q - c3);
      x.work = P * alongP(dirS) + Sign(alongF(Turn(wheelOmega, page.f.tail - c3))) * F * rf / rb;
      // Block, wheel, pulley: the wheel listed before the pulley it overlaps.
      const double kBody[4] = {0, 1, 0.5 * rf * rf / (rb * rb), rho * rho / (rb * rb)};
      x.mu = SlotMass(NumberedBodies(page, {OutlineBody(firstOutline), DiskBody(c3, wheel.r),
                                            DiskBody(c2, pulley.r)}),
                      kBody, m1, m2);
      break;
    }
    case 8: {
      // The ring turns on its axle with its rim on the block; a wheel rolls
      // between the ring and the fixed rest about the axle; F's cord leaves
      // the ring's top.
      const Vec2 none{};
      const DrawnCircle ring = CircleOfRadius(page.circles, 30, 32);
      const DrawnCircle wheel = CircleOfRadius(page.circles, 10, 12);
      const Vec2 c2 = Centre(ring), c3 = Centre(wheel);
      const double rest = NumberMatching(t, R"(\\oval\(([0-9.]+),)") / 2;
      const double Rw = Num(t, t.find("$R=") != std::string::npos ? " $R=" : " $R_2=") / 100;
      const Vec2 onBlock = FootOnOutline(c2, firstOutline);
      const double omega = Cross(onBlock - c2, dirS) / Dot(onBlock - c2, onBlock - c2);
      const Vec2 cordAt{c2.x, page.f.tail.y};
      const Vec2 u = Unit(c3 - c2), in = c2 + rest * u, out = c3 + wheel.r * u;
      const double wheelOmega = OmegaFrom(in, none, out, Turn(omega, out - c2));
      x.work = P * alongP(dirS) + Sign(alongF(Turn(omega, cordAt - c2))) * F +
               page.momentSense * Sign(wheelOmega) * M / (2 * Rw);
      // Block, wheel, ring: the wheel listed before the ring it stands in.
      const double kBody[4] = {0, 1, 3.0 / 8, 1};
      x.mu = SlotMass(NumberedBodies(page, {OutlineBody(firstOutline), DiskBody(c3, wheel.r),
                                            DiskBody(c2, ring.r)}),
                      kBody, m1, m2);
      break;
    }
    case 9: {
      // The block on the drum moves with the drum's point under it; the
      // drum rolls on the guide on its other side; the barred wheel rolls
      // with the block.
      const double R = Num(t, "$R_1="), r = Num(t, "$r_1="), rho = Num(t, "$\\rho_1=");
      const double h = R + r, m3 = Num(t, "$m_3=");
      const DrawnCircle drum = Widest(page.circles, Centre(CircleOfRadius(page.circles, 9, 100)));
      double blockY = 0;
      for (const Vec2& v : firstOutline) blockY += v.y / firstOutline.size();
      const double side = Sign(blockY - drum.y);
      const double guide = StripBeside(t, drum.x, drum.y, -side);
      EXPECT_FALSE(std::isnan(guide)) << "no guide under the drum";
      const double hcPic = std::fabs(drum.y - guide);
      const double hc = std::fabs(hcPic - drum.r) < 1 ? R : r;
      const Vec2 contact{drum.x, guide}, top{drum.x, drum.y + side * (std::fabs(blockY - drum.y))};
      const double omega = OmegaFrom(contact, {0, 0}, top, dirS);
      x.mu = m1 * (rho * rho + hc * hc) / (h * h) + m2 + 1.5 * m3;
      x.work = F * alongF(dirS) + page.momentSense * Sign(omega) * M * 100 / h;
      break;
    }
    case 10: {
      // Block on rim rc of pulley 2; the belt on its rim rb and pulley 1's R1;
      // F's cord leaves pulley 1's rim r1.
      const bool sameR = t.find("$R_1=R_2=") != std::string::npos;
      const bool samer = t.find("$r_1=r_2=") != std::string::npos;
      const double R2 = sameR ? Num(t, "$R_1=R_2=") : Num(t, "$R_2=");
      const double R1 = sameR ? R2 : Num(t, "$R_1="), r2 = samer ? Num(t, "$r_1=r_2=") : Num(t, "$r_2=");
      const double r1 = samer ? r2 : Num(t, "$r_1="), rho1 = Num(t, "$\\rho_1="),
                   rho2 = Num(t, "$\\rho_2=");
      const auto [db, dc] = PulleyTwoRims(t);
      const double drawn = db * (r2 + R2) / (db + dc);
      EXPECT_LT(std::min(std::fabs(drawn - r2), std::fabs(drawn - R2)), 0.05) << drawn;
      const double rb = std::fabs(drawn - r2) < std::fabs(drawn - R2) ? r2 : R2, rc = r2 + R2 - rb;
      const double w1 = rb / (rc * R1);  // pulley 1's angular speed per unit speed (1/cm)
      x.mu = Num(t, "$m_3=") + m2 * rho2 * rho2 / (rc * rc) + m1 * rho1 * rho1 * w1 * w1;
      // The senses: pulley 2 turns with the cord's point, the belt carries
      // pulley 1 round with it, F's cord leaves pulley 1's top.
      const std::size_t blue = t.find("\\Blue{\\mt");
      const std::vector<ai_test::Segment> lines =
          ai_test::Segments(t.substr(blue, t.find("}%", blue) - blue));
      if (lines.size() != 3) break;
      const Vec2 cordAt{lines[2].x1, lines[2].y1};
      DrawnCircle p1{}, p2{};
      for (const DrawnCircle& c : page.circles) {
        if (std::fabs(c.x - cordAt.x) < 0.01) p2 = Widest(page.circles, Centre(c));
        if (std::fabs(c.x - page.f.tail.x) < 0.01) p1 = Widest(page.circles, Centre(c));
      }
      const Vec2 c1 = Centre(p1), c2 = Centre(p2);
      const double omega2 = Cross(cordAt - c2, dirS) / Dot(cordAt - c2, cordAt - c2);
      Vec2 b1{lines[0].x1, lines[0].y1}, b2{lines[0].x2, lines[0].y2};
      if (Norm(b1 - c2) < Norm(b2 - c2)) std::swap(b1, b2);
      const Vec2 belt = Unit(b2 - b1);
      const double omega1 = Dot(Turn(omega2, b2 - c2), belt) / Dot(Turn(1, b1 - c1), belt);
      x.work = P * alongP(dirS) + Sign(alongF(Turn(omega1, page.f.tail - c1))) * F * r1 * w1 +
               page.momentSense * Sign(omega1) * M * 100 * w1;
      break;
    }
    case 11:
      // Both rollers roll between the floor and the block: centres at 1/2;
      // P pushes roller 3's centre.
      x.mu = m2 + 3.0 / 8 * (m1 + Num(t, "$m_3="));
      x.work = F * alongF(dirS) + P * alongP(0.5 * dirS);
      break;
    case 12: {
      // Block 2 on the inner rim r, block 1 and F on R = 3r as printed,
      // both faces at sin α = 2/√13; the cords' senses from the drawn
      // tangents: block 2's cord runs along S.
      const double m3 = Num(t, "$m_3="), sinA = 2 / std::sqrt(13.0);
      const DrawnCircle pulley = CircleOfRadius(page.circles, 10, 20);
      const Vec2 c = Centre(pulley);
      DrawnArrow toTwo, toOne, toF;
      for (const DrawnArrow& l : LatexLines(t)) {
        if (std::fabs(l.dir.y) < 1e-9) {
          toF = l;
        } else if (std::fabs(Cross(l.dir, dirS)) < 1e-9) {
          toTwo = l;
        } else {
          toOne = l;
        }
      }
      EXPECT_TRUE(toF.found && toTwo.found && toOne.found) << "the cords not read";
      const double omega = Dot(dirS, toTwo.dir) / Cross(toTwo.tail - c, toTwo.dir);
      const Vec2 one = omega * Cross(toOne.tail - c, toOne.dir) * toOne.dir;
      const double cordF = omega * Cross(toF.tail - c, toF.dir);
      x.mu = 9 * m1 + m2 + 4 * m3;
      x.work = Sign(alongF(cordF * toF.dir)) * 3 * F +
               kG * sinA * (Sign(-dirS.y) * m2 + Sign(-one.y) * 3 * m1);
      break;
    }
    case 13: {
      // Block 4 hangs from the cord over disks 3 and 2; the cord's other end
      // leaves wheel 1's top along the incline, so as the block comes up to
      // its disk the wheel's top goes away from its own, and the wheel,
      // rolling, goes half as fast.
      const double m3 = Num(t, "$m_3="), m4 = Num(t, "$m_4=");
      DrawnArrow toBlock, toWheel;
      for (const DrawnArrow& l : LatexLines(t)) {
        if (std::fabs(l.dir.x) < 1e-9) toBlock = l;
        if (std::fabs(l.dir.x) > 1e-9 && std::fabs(l.dir.y) > 1e-9) toWheel = l;
      }
      EXPECT_TRUE(toBlock.found && toWheel.found) << "the cords not read";
      const Vec2 wheel = (-0.5 * Dot(dirS, toBlock.dir)) * toWheel.dir;
      x.mu = m4 + 3.0 / 8 * m1 + 0.5 * (m2 + m3);
      x.work = F * alongF(wheel) - kG * (m1 * wheel.y + m4 * dirS.y);
      break;
    }
    default: {
      // The drum turns about the tangent point of the fixed cord (the one
      // under the ceiling's hatching); the other cord goes over pulley 2 to
      // the block, so it moves against it; ρ is 2/3 of the drum's outer
      // radius. All read off the picture.
      const double m3 = Num(t, "$m_3="), c = DrumLever(t);
      x.mu = m3 + m1 * (c * c + 0.25) + 0.5 * m2;
      x.work = F * alongF(dirS) - kG * (m3 * dirS.y - m1 * c * dirS.y);
    }
  }
  return x;
}

TEST_F(KineticEnergyTest, AnswersAgreeWithAnIndependentModelOfEveryMechanism) {
  DynamicsHead(8, 1);
  int n = 0;
  for (int k = 1; k <= 14; ++k) {
    for (int p2 = 1; p2 <= 6; ++p2) {
      for (int p4 = 1; p4 <= 7; p4 += 2) {
        for (int p5 = 1; p5 <= 9; ++p5) {
          ++n;
          // P6 and P7 walk through every digit pattern of 1..32 over the sweep.
          const VariantParams p{kFirstP1[k] + n % (kFirstP1[k + 1] - kFirstP1[k]), p2, 1 + (n * 7) % 10, p4, p5, 1 + (n * 5) % 32,
                                1 + (n * 11) % 32};
          SCOPED_TRACE(::testing::Message() << "k=" << k << " P=" << p.p1 << " " << p.p2 << " "
                                            << p.p3 << " " << p.p4 << " " << p.p5 << " " << p.p6
                                            << " " << p.p7);
          const DynWritten w = Variant(p);
          ASSERT_EQ(VariantParam1, k);
          const std::vector<double> cells = AnswerCells(w.ans);
          ASSERT_EQ(cells.size(), 3u) << w.ans;
          const double A = cells[0], mu = cells[1], v = cells[2];
          const Expected x = Model(k, w.main);
          const double S = Num(w.main, "$S=");
          EXPECT_NEAR(mu, x.mu, 0.006 + 0.002 * x.mu);
          const double workNcm = x.work * S;
          // Every mechanism's A in J, as the header says.
          EXPECT_NEAR(A, workNcm / 100, 0.01 + 0.006 * std::abs(A));
          // ½μv² = A, v in cm/s.
          EXPECT_NEAR(v, 100 * std::sqrt(2 * (workNcm / 100) / x.mu), 0.5 + 0.005 * v);
          EXPECT_EQ(w.main.find("ERR"), std::string::npos);
          EXPECT_EQ(w.main.find("error"), std::string::npos);
        }
      }
    }
  }
}

TEST_F(KineticEnergyTest, FrameDerivesTheChoicesFromTheParameters) {
  struct Case {
    VariantParams p;
    int mechanism, orientation, side, slot;
  };
  const Case cases[] = {
      {{1, 1, 5, 2, 1, 1, 1}, 1, 1, 1, 1},    {{2, 6, 6, 3, 1, 1, 1}, 1, 4, 2, 2},
      {{9, 5, 10, 4, 1, 1, 1}, 3, 4, 2, 2},   {{18, 4, 1, 5, 1, 1, 1}, 5, 4, 1, 3},
      {{27, 3, 1, 7, 1, 1, 1}, 7, 3, 1, 3},   {{36, 2, 1, 1, 1, 1, 1}, 9, 2, 1, 1},
      {{45, 1, 1, 1, 1, 1, 1}, 11, 1, 1, 1},  {{54, 1, 1, 1, 1, 1, 1}, 13, 1, 1, 1},
      {{57, 1, 1, 1, 1, 1, 1}, 14, 1, 1, 1},  {{60, 1, 1, 1, 1, 1, 1}, 14, 1, 1, 1},
      {{56, 1, 1, 1, 1, 1, 1}, 13, 1, 1, 1},  {{3, 1, 1, 1, 1, 1, 1}, 2, 1, 1, 1},
  };
  DynamicsHead(8, 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "P1=" << c.p.p1);
    Variant(c.p);
    EXPECT_EQ(VariantParam1, c.mechanism);
    // Mechanism 6 always draws orientation 3; none of these cases is 6.
    EXPECT_EQ(VariantParam2, c.orientation);
    EXPECT_EQ(VariantParam3, c.side);
    EXPECT_EQ(VariantParam4, c.slot);
  }
  // P2 = 5 and 6 draw what P2 = 4 draws, in a mirroring mechanism.
  const std::string four = Variant({3, 4, 1, 1, 1, 1, 1}).main;
  EXPECT_EQ(Variant({3, 5, 1, 1, 1, 1, 1}).main, four);
  EXPECT_EQ(Variant({3, 6, 1, 1, 1, 1, 1}).main, four);
  EXPECT_NE(Variant({3, 3, 1, 1, 1, 1, 1}).main, four);
  // P6 = P7 = 32 leave every used digit 0: mechanism 11's F is its base 9 and
  // its rollers the smaller radii; mechanism 1's F is 2.5·2.
  const std::string m11 = Variant({43, 1, 1, 1, 1, 32, 32}).main;
  EXPECT_EQ(Num(m11, "$F="), 9);
  EXPECT_NE(m11.find("{\\circle{24}}"), std::string::npos);
  EXPECT_NE(m11.find("{\\circle{40}}"), std::string::npos);
  EXPECT_EQ(Num(Variant({1, 1, 1, 1, 1, 32, 32}).main, "$F="), 5);
}

// The path points of text in order, each with whether a line leads to it.
using PathPoint = std::pair<bool, std::pair<double, double>>;
std::vector<PathPoint> PathPoints(const std::string& text) {
  static const std::regex point(R"(\\(mt|pp)\{(-?[\d.]+)\}\{(-?[\d.]+)\})");
  std::vector<PathPoint> points;
  for (std::sregex_iterator i(text.begin(), text.end(), point), end; i != end; ++i) {
    points.push_back({(*i)[1] == "pp", {std::stod((*i)[2]), std::stod((*i)[3])}});
  }
  return points;
}

// Degrees between (x, y) - c and the horizontal (the vertical when fromWall).
double Lean(std::pair<double, double> c, double x, double y, bool fromWall = false) {
  const double dx = std::fabs(x - c.first), dy = std::fabs(y - c.second);
  return (fromWall ? std::atan2(dx, dy) : std::atan2(dy, dx)) * 180 / std::numbers::pi;
}

// How far the arc of radius r about c turns from the horizontal (vertical).
double ArcLean(const std::vector<PathPoint>& points, std::pair<double, double> c, double r,
               bool fromWall = false) {
  double lean = 0;
  for (const auto& [lineTo, p] : points) {
    if (std::fabs(std::hypot(p.first - c.first, p.second - c.second) - r) < 0.05)
      lean = std::max(lean, Lean(c, p.first, p.second, fromWall));
  }
  return lean;
}

// The mechanisms that print alpha draw it as printed, in every orientation
// and for every parameter that moves the figure: mechanism 2's wedge and
// block faces (cos alpha = 0.8) with their marks; mechanism 3's rod, leaving
// the disk's centre at alpha, and its arc; mechanism 5's wedge face, at
// alpha to the floor, and its arc at the sharp corner.
TEST_F(KineticEnergyTest, EveryPrintedAlphaIsDrawnAsPrinted) {
  const std::regex disk(R"(\\put\((-?[\d.]+),(-?[\d.]+)\)\{\\circle\{40\}\})"),
      polygon(R"(\\OliveGreen\{\\mt\{(-?[\d.]+)\}\{(-?[\d.]+)\}\\pp\{(-?[\d.]+)\}\{(-?[\d.]+)\})"
              R"(\\pp\{(-?[\d.]+)\}\{(-?[\d.]+)\}\\pp\{(-?[\d.]+)\}\{(-?[\d.]+)\})");
  DynamicsHead(8, 1);
  int checked = 0;
  for (const int p1 : {3, 9, 16}) {
    for (int p2 = 1; p2 <= 6; ++p2) {
      for (int p4 = 1; p4 <= 3; ++p4) {
        for (int p6 = 1; p6 <= 4; ++p6) {
          SCOPED_TRACE(::testing::Message()
                       << "P1 " << p1 << " P2 " << p2 << " P4 " << p4 << " P6 " << p6);
          const std::string text = Variant({p1, p2, 1, p4, 1, p6, 1}).main;
          const std::string cosine = text.substr(text.find("$\\cos\\alpha=") + 12, 3);
          const double alpha = std::acos(std::stod(cosine)) * 180 / std::numbers::pi;
          const std::vector<PathPoint> points = PathPoints(text);
          std::smatch m;
          if (p1 == 9) {  // mechanism 3: the rod from beside the disk's centre
            ASSERT_TRUE(std::regex_search(text, m, disk));
            const std::pair<double, double> c{std::stod(m[1]), std::stod(m[2])};
            double rod = -1;
            for (std::size_t i = 1; i < points.size(); ++i) {
              auto [a, b] = std::pair{points[i - 1].second, points[i].second};
              if (!points[i].first) continue;
              if (std::hypot(b.first - c.first, b.second - c.second) < 2.5) std::swap(a, b);
              if (std::hypot(a.first - c.first, a.second - c.second) < 2.5 &&
                  std::hypot(b.first - c.first, b.second - c.second) > 20)
                rod = Lean(c, b.first, b.second);
            }
            EXPECT_NEAR(rod, alpha, 1);
            EXPECT_NEAR(ArcLean(points, c, 10), alpha, 1);
          } else {  // the wedge: points 1..4, its face from 3 to 4
            ASSERT_TRUE(std::regex_search(text, m, polygon));
            const std::pair<double, double> third{std::stod(m[5]), std::stod(m[6])},
                corner{std::stod(m[7]), std::stod(m[8])};
            EXPECT_NEAR(Lean(corner, third.first, third.second), alpha, 1);
            if (p1 == 16) {
              EXPECT_NEAR(ArcLean(points, corner, 10), alpha, 1);
            }
            if (p1 == 3) {
              // Wedge 1's mark is the saved 36.87-degree one, its alpha fixed.
              EXPECT_NE(
                  text.find("\\usebox{\\ugal"),
                  std::string::npos);  // block 2: its face from 6 to 7 leans alpha from the wall
              const std::string block = text.substr(m.position(0) + m.length(0));
              std::smatch b;
              ASSERT_TRUE(std::regex_search(
                  block, b,
                  std::regex(
                      R"(\\mt\{(-?[\d.]+)\}\{(-?[\d.]+)\}\\pp\{(-?[\d.]+)\}\{(-?[\d.]+)\})")));
              const std::pair<double, double> six{std::stod(b[1]), std::stod(b[2])};
              EXPECT_NEAR(Lean(six, std::stod(b[3]), std::stod(b[4]), true), alpha, 1);
              EXPECT_NEAR(ArcLean(points, six, 12, true), alpha, 1);
            }
          }
          ++checked;
        }
      }
    }
  }
  EXPECT_EQ(checked, 3 * 72);
}

// The inclines of mechanisms 12 and 13 carry their alpha arcs over the faces
// as drawn, and mechanism 13's face leans as its printed sin alpha says.
TEST_F(KineticEnergyTest, InclineMarksSpanTheDrawnFaces) {
  // The direction of the longest stroke from foot, in degrees from the floor.
  const auto face = [](const std::vector<PathPoint>& points, std::pair<double, double> foot) {
    double lean = -1, longest = 20;
    for (std::size_t i = 1; i < points.size(); ++i) {
      if (!points[i].first) continue;
      auto [a, b] = std::pair{points[i - 1].second, points[i].second};
      if (std::hypot(b.first - foot.first, b.second - foot.second) < 0.5) std::swap(a, b);
      const double len = std::hypot(b.first - a.first, b.second - a.second);
      if (std::hypot(a.first - foot.first, a.second - foot.second) < 0.5 && len > longest)
        longest = len, lean = Lean(foot, b.first, b.second);
    }
    return lean;
  };
  DynamicsHead(8, 1);
  for (int p1 = kFirstP1[12]; p1 < kFirstP1[14]; ++p1) {
    for (int p2 = 1; p2 <= 6; ++p2) {
      SCOPED_TRACE(::testing::Message() << "P1 " << p1 << " P2 " << p2);
      const std::string text = Variant({p1, p2, 3, p2, 4, 17, 23}).main;
      const std::vector<PathPoint> points = PathPoints(text);
      EXPECT_EQ(text.find("\\usebox{\\ugal"), std::string::npos);
      const double left = face(points, {0, 0});
      EXPECT_NEAR(ArcLean(points, {0, 0}, 10), left, 1);
      if (p1 < kFirstP1[13]) {
        const double right = face(points, {90, 0});
        EXPECT_GT(right, 0);
        EXPECT_NEAR(ArcLean(points, {90, 0}, 10), right, 1);
        // The stepped pulley's rims in the printed R = 3r, each cord leaving
        // its rim along the tangent: block 2's the inner, block 1's and F's
        // the outer.
        const DrawnCircle pulley = CircleOfRadius(DrawnCircles(text), 10, 20);
        const std::vector<double> rims = RimsAbout(text, pulley.x, pulley.y);
        ASSERT_EQ(rims.size(), 2u);
        EXPECT_NEAR(rims[1] / rims[0], 3, 0.01);
        for (const DrawnArrow& cord : LatexLines(text)) {
          const Vec2 r = cord.tail - Centre(pulley);
          const bool toTwo = cord.dir.x > 0 && cord.dir.y < 0;
          EXPECT_NEAR(Norm(r), toTwo ? rims[0] : rims[1], 0.2) << cord.tail.x << "," << cord.tail.y;
          EXPECT_NEAR(Dot(r, cord.dir), 0, 0.2);
        }
      } else {
        const double sine = Num(text, "$\\sin\\alpha=");
        EXPECT_NEAR(left, std::asin(sine) * 180 / std::numbers::pi, 1);
      }
    }
  }
}

// Mechanism 6's pulley and drum at one scale, R_2 (or R_B) against R_1 (or
// R_A) as printed, and the pulley on the rod it drives, over every digit of
// P6 and P7 with the slots and the classes of P5 in turn.
TEST_F(KineticEnergyTest, PulleyAndDrumDrawnAsPrinted) {
  DynamicsHead(8, 1);
  int k = 0;
  for (int p6 = 1; p6 <= 32; ++p6) {
    for (int p7 = 1; p7 <= 32; ++p7, ++k) {
      const VariantParams p{kFirstP1[6], 1, 1, 1 + 2 * (k % 3), 1 + 2 * (k / 3 % 4), p6, p7};
      SCOPED_TRACE(::testing::Message()
                   << "P4 " << p.p4 << " P5 " << p.p5 << " P6 " << p6 << " P7 " << p7);
      const std::string t = Variant(p).main;
      // Each centre's widest rim: the drum's has two rims, the pulley's one.
      std::vector<DrawnCircle> drum, pulley;
      for (const DrawnCircle& c : DrawnCircles(t)) {
        if (c.r <= 2) continue;
        (RimsAbout(t, c.x, c.y).size() == 2 ? drum : pulley).push_back(c);
      }
      ASSERT_EQ(pulley.size(), 1u);
      ASSERT_EQ(drum.size(), 2u);
      const double R1 = NumberAfterOr(t, "$R_1=", Num(t, "$R_A="));
      const double R2 = NumberAfterOr(t, "$R_{2}=", Num(t, "$R_{B}="));
      EXPECT_NEAR(pulley[0].r / std::max(drum[0].r, drum[1].r), R2 / R1, 0.02 * R2 / R1);
      const double rod = NumberMatching(t, R"(\\Blue\{\\mt\{-?[0-9.]+\}\{(-?[0-9.]+)\})");
      EXPECT_NEAR(std::fabs(pulley[0].y - rod), pulley[0].r, 1);
    }
  }
}

TEST_F(KineticEnergyTest, HeadAndRowStyles) {
  TicketMode = true;
  DynWritten head = DynamicsHead(8, 1);  // the task goes onto every ticket
  EXPECT_NE(head.main.find("Какую скорость (см/с) приобретет брусок (клин, шток)"),
            std::string::npos);
  EXPECT_NE(head.ans.find("\\begin{tabular}{|l|l|l|l|l|l|l|l|l|}"), std::string::npos);
  EXPECT_NE(head.ans.find(" \\No & $A$, Дж &$ \\mu $, кг & $ v $, см/с \\\\\\hline "),
            std::string::npos);
  TicketMode = false;
  head = DynamicsHead(8, 1);
  EXPECT_NE(head.main.find("Какую скорость (см/с) приобретет брусок (клин, шток)"),
            std::string::npos);
  EXPECT_EQ(VariantBoxWidth, 160);
  // Style 1 (mechanisms 1..10) ends its row, style 2 (11..14) does not.
  for (int k = 1; k <= 14; ++k) {
    SCOPED_TRACE(k);
    const std::string row = Variant({kFirstP1[k], 1, 1, 1, 1, 1, 1}, 12).ans;
    EXPECT_EQ(row.rfind("12&", 0), 0u) << row;
    EXPECT_EQ(!row.empty() && row.back() == '\n', k <= 10) << row;
  }
  EXPECT_EQ(Variant({43, 2, 1, 1, 1, 1, 1}, 7).ans, " 7&    0.080&4&        20");
}

TEST_F(KineticEnergyTest, WorkedSpeedsAndTexts) {
  DynamicsHead(8, 1);
  const auto speed = [](const VariantParams& p) { return AnswerCells(Variant(p).ans).back(); };
  // Mechanism 1: 25·N with N = 2·f2 + f1 + k; P6 = P7 = 1: e = 1, f1 = 3, k = 2.
  EXPECT_EQ(speed({1, 1, 1, 1, 1, 1, 1}), 25 * 5);
  for (int p5 = 1; p5 <= 9; p5 += 4) {
    SCOPED_TRACE(p5);
    EXPECT_EQ(speed({3, 2, 1, 3, p5, 7, 9}), 100 * p5);  // mechanism 2
    EXPECT_EQ(speed({7, 3, 1, 5, p5, 7, 9}), 20 * p5);   // 3
    EXPECT_EQ(speed({16, 4, 1, 1, p5, 7, 9}), 10 * p5);  // 5
    EXPECT_EQ(speed({25, 1, 1, 1, p5, 7, 9}), 20 * p5);  // 7, after the speed mend
    EXPECT_EQ(speed({30, 2, 1, 3, p5, 7, 9}), 20 * p5);  // 8
    EXPECT_EQ(speed({39, 3, 1, 5, p5, 7, 9}), 10 * p5);  // 10
  }
  for (int p3 = 1; p3 <= 10; p3 += 3) {
    SCOPED_TRACE(p3);
    const DynWritten w = Variant({12, 1, p3, 1, 1, 5, 5});
    EXPECT_EQ(AnswerCells(w.ans).back(), 20 * p3);  // mechanism 4
    EXPECT_EQ(Num(w.main, "$S="), 2 * p3 * p3);
    EXPECT_EQ(speed({34, 1, p3, 1, 1, 5, 5}), p3 <= 5 ? 20 : 40);  // mechanism 9
  }
  for (int p2 = 1; p2 <= 6; ++p2) EXPECT_EQ(speed({48, p2, 1, 1, 1, 3, 3}), 30 * std::min(p2, 4));
  // Mechanism 2's disk is printed as 0.49 kg in slot choice 1, first in 3.
  EXPECT_NE(Variant({3, 1, 1, 1, 1, 1, 1}).main.find("$~кг, $m_2=0.49$~кг,"), std::string::npos);
  EXPECT_NE(Variant({3, 1, 1, 6, 1, 1, 1}).main.find("\\small $m_1=0.49$~кг,"), std::string::npos);
  // Mechanism 10 names equal radii once: P6 = 1 gives r1 = 3, R1 = 4; P7 = 3
  // gives r2 = 3, R2 = 5, and P7 = 2 gives r2 = 2, R2 = 4.
  std::string m10 = Variant({39, 1, 1, 1, 1, 1, 3}).main;
  EXPECT_NE(m10.find(" $r_1=r_2=3$~см,"), std::string::npos);
  EXPECT_NE(m10.find(" $R_1=4$~см, $R_2=5$~см,"), std::string::npos);
  m10 = Variant({39, 1, 1, 1, 1, 1, 2}).main;
  EXPECT_NE(m10.find(" $R_1=R_2=4$~см,"), std::string::npos);
  EXPECT_NE(m10.find(" $r_1=3$~см, $r_2=2$~см,"), std::string::npos);
  // Mechanism 4 with the cord at the centre marks the axle and puts M under it.
  EXPECT_NE(Variant({12, 4, 1, 1, 1, 1, 1}).main.find("{\\circle*{ 2}}"), std::string::npos);
}

}  // namespace
