// Problem 31 of the "Динамика" tab read off the written page: where block 4
// stands and what it turns about (its surface's hatching or its axle's
// hinge), the line along which the slotted link drives it, what it drives
// (a rod, a load, a cylinder in two loops or in one) and where, the crank's
// pin and angle, and how wheel 3 meets disk 1 (in contact, an open or a
// crossed belt) are read from the picture, in picture units, which are the
// centimetres of the data; the data from the text. The mechanism's kinetic
// energy and generalized force follow from the instantaneous motion of
// those bodies, and every key cell from them.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "figures/free_place.h"
#include "tests/problems/dynamics/dynamics_test_support.h"
#include "tests/problems/dynamics/dynamics_text_support.h"
#include "tests/problems/kinematics/kinematics_test_support.h"
#include "tests/problems/letter_ink.h"
#include "tests/problems/page_reading.h"
#include "tests/problems/statics/figure_reader.h"

namespace {

using eqcheck::Vec2;
using statics_test::Stroke;

class SlottedLinkAsDrawnTest : public StateTest {};

constexpr double kG = 9.81;

enum class Driven { kNothing, kRod, kLoad, kTwoLoops, kOneLoop };

// The mechanism as drawn.
struct Drawing {
  Vec2 centre, pivot;         // block 4's axis and the point it turns about
  bool verticalLink = false;  // the link slides up and down (else sideways)
  double drive = 0;           // the abscissa or height of the line it drives block 4 along
  Driven driven = Driven::kNothing;
  double at = 0;              // the rod's height or the (left) thread's abscissa
  double radius = 0;          // the driven cylinder's radius
  Vec2 crank, pin;            // O and A
  int sense = 0;              // φ's drawn sense, +1 counterclockwise
  double gear = 0;            // ω3/ω1 as wheel 3 meets disk 1
  std::string fault;          // what could not be read
};

bool Near(double a, double b, double tol = 0.05) { return std::fabs(a - b) < tol; }

std::optional<PutBox> BoxNamed(const std::vector<PutBox>& boxes, const std::string& name) {
  for (const PutBox& b : boxes)
    if (b.name == name) return b;
  return std::nullopt;
}

bool SegmentsCross(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
  auto side = [](Vec2 p, Vec2 q, Vec2 r) {
    return (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x);
  };
  return side(a, b, c) * side(a, b, d) < 0 && side(c, d, a) * side(c, d, b) < 0;
}

Drawing ReadDrawing(const std::string& main, double r1big, double r3) {
  Drawing d;
  const std::vector<PutBox> boxes = PutBoxes(main);
  const auto block = BoxNamed(boxes, "blkkls") ? BoxNamed(boxes, "blkkls") : BoxNamed(boxes, "blkklsimpl");
  if (!block) return d.fault = "no block 4", d;
  d.centre = {block->x, block->y};
  bool supported = false;
  for (const PutBox& b : boxes) {
    if (b.name == "osnn" || b.name == "osnnv") d.pivot = {d.centre.x, b.y}, supported = true;
    if (b.name == "osnnR" || b.name == "osnnL") d.pivot = {b.x, d.centre.y}, supported = true;
    if (b.name == "hing" && Near(b.x, d.centre.x) && Near(b.y, d.centre.y))
      d.pivot = d.centre, supported = true;
  }
  if (!supported) return d.fault = "block 4 neither on a surface nor on an axle", d;

  // The slotted bar: two long parallel strokes a unit apart; it drives the
  // block along the one nearer the block's axis (the axis itself where the
  // bar's end is hinged there).
  const std::vector<Stroke> strokes = statics_test::ReadStrokes(main);
  bool link = false;
  for (const Stroke& s : strokes)
    for (const Stroke& t : strokes) {
      const bool level = s.from.y == s.to.y && t.from.y == t.to.y;
      const bool upright = s.from.x == s.to.x && t.from.x == t.to.x;
      const double len = std::hypot(s.to.x - s.from.x, s.to.y - s.from.y);
      if (link || len < 40 || !(level || upright)) continue;
      const double a = level ? s.from.y : s.from.x, b = level ? t.from.y : t.from.x;
      if (!Near(b - a, 1)) continue;
      const double c = level ? d.centre.y : d.centre.x;
      d.verticalLink = upright;
      d.drive = Near(std::fabs(a - c), std::fabs(b - c)) ? (a + b) / 2
                : std::fabs(a - c) < std::fabs(b - c) ? a : b;
      link = true;
    }
  if (!link) return d.fault = "no slotted bar", d;

  // What block 4 drives.
  static const std::regex dot(R"(\\put\((-?[0-9.]+),(-?[0-9.]+)\)\{\\circle\*\{ *1\}\})");
  std::smatch m;
  if (auto rod = BoxNamed(boxes, "prsn")) {
    d.driven = Driven::kRod, d.at = rod->y;
  } else if (auto load = BoxNamed(boxes, "GRUZIK")) {
    d.driven = Driven::kLoad, d.at = load->x;
  } else if (auto loops = BoxNamed(boxes, "ciliN")) {
    d.driven = Driven::kTwoLoops, d.at = loops->x - 16, d.radius = 16;
  } else if (std::regex_search(main, m, dot)) {
    // A cylinder hung in one loop: the thread from the block down to its
    // left, the other up to a ceiling.
    const Vec2 c{std::stod(m[1]), std::stod(m[2])};
    for (const DrawnCircle& circle : DrawnCircles(main))
      if (Near(circle.x, c.x) && Near(circle.y, c.y)) d.radius = circle.r;
    d.driven = Driven::kOneLoop, d.at = c.x - d.radius;
    bool ceiling = false;
    for (const Stroke& s : strokes)
      ceiling = ceiling || (Near(s.from.x, c.x + d.radius) && Near(s.from.y, c.y) && s.to.y > c.y);
    if (!ceiling) return d.fault = "the loop's other thread not fixed", d;
  }

  // Disk 1 is the hinged circle holding the pin; wheel 3 the other hinged one.
  std::vector<DrawnCircle> hinged;
  for (const DrawnCircle& c : DrawnCircles(main)) {
    if (c.r <= 2) continue;
    for (const PutBox& b : boxes)
      if (b.name == "hing" && Near(b.x, c.x) && Near(b.y, c.y)) hinged.push_back(c);
  }
  std::optional<DrawnCircle> disk, wheel;
  for (const DrawnCircle& c : DrawnCircles(main)) {
    if (!Near(c.r, 1)) continue;
    for (const DrawnCircle& h : hinged)
      if (std::hypot(c.x - h.x, c.y - h.y) < h.r) disk = h, d.pin = {c.x, c.y};
  }
  for (const DrawnCircle& h : hinged)
    if (disk && (h.x != disk->x || h.y != disk->y)) wheel = h;
  if (!disk || !wheel) return d.fault = "no disk 1 with its pin, or no wheel 3", d;
  d.crank = {disk->x, disk->y};

  // φ from the level ray right of O, its sense by the arc's arrowhead.
  static const std::regex head(
      R"(\\varphi_1\$\}\}\s*\\put\((-?[0-9.]+),(-?[0-9.]+)\)\{\\vector\((-?\d+),(-?\d+)\))");
  if (!std::regex_search(main, m, head)) return d.fault = "no arrowhead on φ's arc", d;
  const double ax = std::stod(m[1]) - d.crank.x, ay = std::stod(m[2]) - d.crank.y;
  d.sense = ax * std::stod(m[4]) - ay * std::stod(m[3]) > 0 ? 1 : -1;
  bool ray = false;
  for (const Stroke& s : strokes)
    ray = ray || (Near(s.from.y, d.crank.y) && Near(s.to.y, d.crank.y) &&
                  std::fabs(s.from.x - d.crank.x) < 3 && s.to.x > s.from.x + 5);
  if (!ray) return d.fault = "no level ray from O", d;

  // Wheel 3: on disk 1's rim, or a belt's two runs from rim to rim.
  const double apart = std::hypot(wheel->x - disk->x, wheel->y - disk->y);
  if (Near(apart, r1big + r3, 0.3)) {
    d.gear = -r1big / r3;
  } else {
    std::vector<Stroke> runs;
    for (const Stroke& s : strokes) {
      auto on = [&](Vec2 p, const DrawnCircle& c) {
        return std::fabs(std::hypot(p.x - c.x, p.y - c.y) - c.r) < 1;
      };
      if ((on(s.from, *disk) && on(s.to, *wheel)) || (on(s.to, *disk) && on(s.from, *wheel)))
        runs.push_back(s);
    }
    if (runs.size() != 2) return d.fault = "wheel 3 neither on disk 1 nor belted to it", d;
    d.gear = (SegmentsCross(runs[0].from, runs[0].to, runs[1].from, runs[1].to) ? -1 : 1) *
             r1big / r3;
  }
  return d;
}

// The data as printed; a datum left out is 0.
struct Data {
  double phi0, omega0, m0, k, mu, nu, i1, m2, m3, m4, m5, r1big, r1, r3, r4big, i4;
  bool driveOnCrank;
};

Data PrintedData(const std::string& main) {
  auto read = [&](const char* key) { return NumberAfterOr(main, key, 0); };
  Data d{read("$\\varphi_{1,0}="), read("$\\omega_{1_z,0}="), read("$M_0="), read("$k="),
         read("$\\mu="), read("$\\nu="), read("$I_1="), read("$m_2="), read("$m_3="),
         read("$m_4="), read("$m_5="), read("$R_1="), read("$r_1="), read("$R_3="),
         read("$R_4="), read("$i_4="), main.find("k\\omega_{1_z}") != std::string::npos};
  if (main.find("кНс/м") != std::string::npos) d.nu *= 1000;
  // A block with no radius of inertia printed is homogeneous, as the
  // statement says.
  if (main.find("$i_4=") == std::string::npos) d.i4 = d.r4big / std::sqrt(2.0);
  return d;
}

// Velocities per unit speed of the link (cm/s per cm/s, rad/s per cm/s).
struct Rates {
  Vec2 centre, body;
  double block = 0, bodyTurn = 0;
};

Rates RatesOf(const Drawing& d) {
  Rates r;
  // The block's point on the drive line moves with the link.
  r.block = d.verticalLink ? 1 / (d.drive - d.pivot.x) : -1 / (d.drive - d.pivot.y);
  auto at = [&](Vec2 q) { return Vec2{-r.block * (q.y - d.pivot.y), r.block * (q.x - d.pivot.x)}; };
  r.centre = at(d.centre);
  // A thread leaving the block downward at abscissa x rises with the
  // block's point there.
  auto thread = [&](double x) { return r.block * (x - d.pivot.x); };
  switch (d.driven) {
    case Driven::kRod: r.body = {at({0, d.at}).x, 0}; break;
    case Driven::kLoad: r.body = {0, thread(d.at)}; break;
    case Driven::kTwoLoops: {
      const double a = thread(d.at), b = thread(d.at + 2 * d.radius);
      r.body = {0, (a + b) / 2};
      r.bodyTurn = (b - a) / (2 * d.radius);
      break;
    }
    case Driven::kOneLoop:
      r.body = {0, thread(d.at) / 2};
      r.bodyTurn = thread(d.at) / (2 * d.radius);
      break;
    case Driven::kNothing: break;
  }
  return r;
}

// Block 4's resisting moment, over every scheme and drive: a clockwise arc
// about the block's axis (the sense its key takes), whose arrowhead keeps
// a unit off the legs and ground of the block's axle support. The long arc
// once ended with its head on the right leg.
TEST_F(SlottedLinkAsDrawnTest, BlockMomentHeadClearOfItsAxle) {
  // The clockwise moment boxes: radius and the angle their head stands at.
  const struct {
    const char* name;
    double r, head;
  } kClockwise[] = {{"vmomen", 6, -45}, {"rtmomentm", 8, -20}};
  // The fixed hinge's legs about its ring, as the macro file draws them.
  const Vec2 legs[2][2] = {{{-0.64, -1.36}, {-4, -8.5}}, {{0.64, -1.36}, {4, -8.5}}};
  const auto segmentGap = [](Vec2 p, Vec2 a, Vec2 b) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double t =
        std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
    return std::hypot(p.x - a.x - t * dx, p.y - a.y - t * dy);
  };
  // Both block boxes hold the plain one: what it puts at its centre stands
  // at the block's.
  const std::string head = DynamicsHead(31).main;
  const std::size_t saved = head.find("\\sbox{\\blkklsimpl}");
  ASSERT_NE(saved, std::string::npos);
  const std::vector<PutBox> inBlock =
      PutBoxes(head.substr(saved, head.find("\\end{picture}", saved) - saved));
  int onAxle = 0;
  for (int p1 = 1; p1 <= 33; ++p1)
    for (int p2 = 1; p2 <= 2; ++p2)
      for (int p3 = 1; p3 <= 4; ++p3) {
        SCOPED_TRACE(::testing::Message() << "P " << p1 << " " << p2 << " " << p3);
        const std::vector<PutBox> boxes = PutBoxes(DynamicsVariant(31, {p1, p2, p3, 2, 3}).main);
        auto block = BoxNamed(boxes, "blkkls");
        if (!block) block = BoxNamed(boxes, "blkklsimpl");
        ASSERT_TRUE(block);
        std::vector<Vec2> arrow;
        bool axle = false;
        std::vector<PutBox> atCentre;
        for (const PutBox& b : boxes)
          if (Near(b.x, block->x) && Near(b.y, block->y)) atCentre.push_back(b);
        for (const PutBox& b : inBlock)
          if (Near(b.x, 0) && Near(b.y, 0)) atCentre.push_back(b);
        for (const PutBox& b : atCentre) {
          axle = axle || b.name == "hing";
          for (const auto& m : kClockwise) {
            if (b.name != m.name) continue;
            // As the macro file draws a head: its tip 2 along the turn, its
            // base corners 1.3 back and 1.3 to either side.
            const double at = m.head * std::numbers::pi / 180, dir = at - std::numbers::pi / 2;
            const double x = m.r * std::cos(at), y = m.r * std::sin(at), c = std::cos(dir),
                         s = std::sin(dir);
            arrow = {{x + 2 * c, y + 2 * s},
                     {x - 1.3 * c - 1.3 * s, y - 1.3 * s + 1.3 * c},
                     {x - 1.3 * c + 1.3 * s, y - 1.3 * s - 1.3 * c}};
          }
        }
        ASSERT_EQ(arrow.size(), 3u) << "no clockwise moment on block 4";
        if (!axle) continue;
        ++onAxle;
        const InkBox g = SupportGrounds().at("hing");
        for (const Vec2& p : arrow) {
          for (const auto& leg : legs)
            EXPECT_GE(segmentGap(p, leg[0], leg[1]), 1) << "head on a leg";
          const double out = std::hypot(std::max({g.x0 - p.x, 0.0, p.x - g.x1}),
                                        std::max({g.y0 - p.y, 0.0, p.y - g.y1}));
          EXPECT_GE(out, 1) << "head on the ground";
        }
      }
  EXPECT_GT(onAxle, 0);
}

// Every scheme with both point sets and every drive, the other data spread:
// the key cells are the drawn mechanism's with the printed data.
TEST_F(SlottedLinkAsDrawnTest, KeysAnswerTheDrawnMechanism) {
  DynamicsHead(31);
  for (int p1 = 1; p1 <= 33; ++p1)
    for (int p2 = 1; p2 <= 2; ++p2)
      for (int p3 = 1; p3 <= 4; ++p3) {
        if (HasFailure()) return;  // one page shown whole is enough
        const int p4 = 1 + (p1 + 2 * p3) % 5, p5 = 1 + (p1 + p2 * 3) % 5;
        const DynWritten w = DynamicsVariant(31, {p1, p2, p3, p4, p5});
        SCOPED_TRACE(::testing::Message() << "P " << p1 << " " << p2 << " " << p3 << " " << p4
                                          << " " << p5 << "\n" << w.main << "\n" << w.ans);
        const Data data = PrintedData(w.main);
        const Drawing d = ReadDrawing(w.main, data.r1big, data.r3);
        EXPECT_EQ(d.fault, "");
        if (!d.fault.empty()) continue;
        // A load or cylinder drawn has its mass printed; a rod's is none.
        const bool massive = d.driven == Driven::kLoad || d.driven == Driven::kTwoLoops ||
                             d.driven == Driven::kOneLoop;
        EXPECT_EQ(massive, w.main.find("$m_5=") != std::string::npos) << "body 5 drawn and weighed";
        EXPECT_EQ(d.sense, 1) << "φ counterclockwise, as ω_{1z} takes it";
        // The pin's distance from O is r_1.
        EXPECT_NEAR(std::hypot(d.pin.x - d.crank.x, d.pin.y - d.crank.y), data.r1, 0.05);

        const Rates r = RatesOf(d);
        const double m = 0.01 * data.r1;  // the link's speed per unit rate of φ, at its peak
        const double B2 = data.m2 * m * m;
        const double B4 = data.m4 *
                          (r.centre.x * r.centre.x + r.centre.y * r.centre.y +
                           std::pow(data.i4 * r.block, 2)) * m * m;
        const double J5 = d.driven == Driven::kRod ? 0 : d.radius * d.radius / 2;
        const double B5 = data.m5 *
                          (r.body.x * r.body.x + r.body.y * r.body.y +
                           J5 * r.bodyTurn * r.bodyTurn) * m * m;
        const double A = data.i1 + data.m3 * std::pow(0.01 * data.r1big, 2) / 2;
        const double B = B2 + B4 + B5;
        // The link's speed: the pin's x (sideways link) or y (upright) rate.
        const double phi = data.phi0, om = data.omega0;
        const double s = d.verticalLink ? std::cos(phi) : std::sin(phi);
        const double ds = d.verticalLink ? -std::sin(phi) : std::cos(phi);
        const double u = (d.verticalLink ? data.r1 * std::cos(phi) : -data.r1 * std::sin(phi)) * om;
        const double w4 = r.block * u;
        const double QD = data.driveOnCrank ? data.m0 - data.k * om
                                            : (data.m0 - data.k * d.gear * om) * d.gear;
        const double QM = -data.mu * w4 * w4 / om;
        const double QF = -data.nu * std::pow(0.01 * r.body.x * u, 2) / om;
        // Gravity: the upright link rises with the pin.
        const double rise = (d.verticalLink ? data.m2 : 0) + data.m4 * r.centre.y + data.m5 * r.body.y;
        const double QT = -kG * 0.01 * u * rise / om;
        const double Q = QD + QM + QF + QT;
        const double J = A + B * s * s;
        const double eps = (Q - B * s * ds * om * om) / J;
        EXPECT_EQ(w.ans.find('*') != std::string::npos, d.verticalLink) << "the cos² form starred";
        const std::vector<std::string> row = RowCells(w.ans);
        ASSERT_EQ(row.size(), 11u);
        const double want[11] = {A, B, Q, eps, B2, B4, B5, QF, QM, QD, QT};
        const char* names[11] = {"A", "B", "Q", "eps", "B2", "B4", "B5", "QF", "QM", "QD", "QT"};
        for (int i = 0; i < 11; ++i) {
          SCOPED_TRACE(names[i]);
          ExpectPrintedCell(row[i], want[i], 1e-4);
        }
      }
}

// Disk 1's number, under O's fixed hinge, keeps off the hinge's hatching
// in both link directions, nothing within its clearance: it stood 0.35pt
// under the hatching's ends.
TEST_F(SlottedLinkAsDrawnTest, DiskNumberClearOfItsHingesHatching) {
  DynamicsHead(31);
  for (int p1 = 1; p1 <= 33; p1 += 4)
    for (int p2 = 1; p2 <= 2; ++p2) {
      const DynWritten w = DynamicsVariant(31, {p1, p2, 1, 1, 1});
      const std::optional<double> cost = PutCostOnItsPicture(w.main, "\\scriptsize \\Brown{1}");
      ASSERT_TRUE(cost.has_value()) << p1 << " " << p2;
      EXPECT_LT(*cost, FreePlaceFinder::kNearInk) << p1 << " " << p2 << "\n" << w.main;
    }
}

}  // namespace
