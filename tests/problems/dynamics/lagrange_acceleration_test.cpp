// Problem 13 of the "Динамика" tab: the acceleration of a one-degree
// mechanism. The written cells are checked against the Lagrange equation of
// their own form over the whole parameter range, and against separate models
// of the mechanisms: the bodies' positions as functions of the coordinate, T
// from the differentiated positions, Q by the virtual work of the loads read
// from the statement and the figure.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <numbers>
#include <optional>
#include <cstdio>
#include <regex>
#include <stdexcept>
#include <string>
#include <vector>

#include "figures/picture_ink.h"
#include "problems/dynamics/lagrange_acceleration.h"
#include "shell/state.h"
#include "shell/texout/channel.h"
#include "tests/problems/dynamics/dynamics_test_support.h"
#include "tests/problems/dynamics/dynamics_text_support.h"
#include "tests/problems/letter_ink.h"
#include "tests/problems/problem_set_support.h"
#include "tests/test_support.h"
#include "tests/problems/mechcatalogue/catalogue_test_support.h"

namespace {

class LagrangeAccelTest : public StateTest {};

DynWritten RunVariant(const VariantParams& p) {
  TexFile.OpenMemory();
  AnswersFile.OpenMemory();
  AnswersFile2.OpenMemory();
  return DynamicsVariant(13, p, 1);
}

// The cells of an answer row after its number, blanks and line ends trimmed.
std::vector<std::string> Cells(const std::string& row) {
  std::vector<std::string> cells;
  std::size_t from = 0;
  for (;;) {
    const std::size_t at = row.find('&', from);
    std::string cell = row.substr(from, at == std::string::npos ? std::string::npos : at - from);
    const auto first = cell.find_first_not_of(" \n\r");
    const auto last = cell.find_last_not_of(" \n\r");
    cells.push_back(first == std::string::npos ? "" : cell.substr(first, last - first + 1));
    if (at == std::string::npos) return cells;
    from = at + 1;
  }
}

struct Fraction {
  long long num = 0, den = 1;
};

// Reads an integer at *p (a leading minus allowed), advancing p.
bool ReadInteger(const char*& p, long long& v) {
  const char* start = p;
  if (*p == '-') ++p;
  if (!std::isdigit(static_cast<unsigned char>(*p))) return false;
  while (std::isdigit(static_cast<unsigned char>(*p))) ++p;
  v = std::stoll(std::string(start, p));
  return true;
}

// "7", "-3/2": an exact cell; anything else (a decimal point, a dash) is not.
std::optional<Fraction> Exact(const std::string& cell) {
  const char* p = cell.c_str();
  Fraction f;
  if (!ReadInteger(p, f.num)) return std::nullopt;
  if (*p == '/') {
    ++p;
    if (!ReadInteger(p, f.den)) return std::nullopt;
  }
  if (*p != '\0') return std::nullopt;
  if (f.den < 0) f.num = -f.num, f.den = -f.den;
  return f;
}

// The value of a cell written by either number writer ("0.54\cdot10^{-2}"
// is 0.0054); NaN for a cell that is no number.
double Value(const std::string& cell) {
  if (const auto f = Exact(cell)) return static_cast<double>(f->num) / f->den;
  static const std::string hundredth = "\\cdot10^{-2}";
  const bool small = cell.size() > hundredth.size() &&
                     cell.compare(cell.size() - hundredth.size(), hundredth.size(), hundredth) == 0;
  const std::string number = small ? cell.substr(0, cell.size() - hundredth.size()) : cell;
  char* end = nullptr;
  const double v = std::strtod(number.c_str(), &end);
  if (number.empty() || *end != '\0') return std::nan("");
  return v * (small ? 0.01 : 1);
}

// Every row has the same cells after the variant number: the acceleration,
// Q and A each exact (or "--") and decimal, then B and C.
enum Cell { kEps = 1, kQ = 3, kA = 5, kB = 7, kC = 8 };

// The exact cell at i, else the decimal cell beside it.
double CellValue(const std::vector<std::string>& cells, int i) {
  const double v = Value(cells.at(static_cast<std::size_t>(i)));
  return std::isnan(v) ? Value(cells.at(static_cast<std::size_t>(i) + 1)) : v;
}

// The form of T a row states by its marks: B followed by "**" (A + B cos q),
// "***" (A + B sin q), C followed by "*" (the starred form), else the plain
// form A + B sin²q.
enum class Form { kPlain, kCos, kSin, kStarred };

struct RowForm {
  Form form = Form::kPlain;
  double B = 0, C = 0;
};

RowForm FormOf(const std::vector<std::string>& cells) {
  RowForm f;
  std::string b = cells.at(kB), c = cells.at(kC);
  if (!c.empty() && c.back() == '*') {
    f.form = Form::kStarred;
    c.pop_back();
    f.C = Value(c);
  }
  if (b.size() > 3 && b.compare(b.size() - 3, 3, "***") == 0) {
    f.form = Form::kSin, b.resize(b.size() - 3);
  } else if (b.size() > 2 && b.compare(b.size() - 2, 2, "**") == 0) {
    f.form = Form::kCos, b.resize(b.size() - 2);
  }
  f.B = Value(b);
  return f;
}

// The position a mechanism asks at, as its own statement gives it.
struct Position {
  double q = 0, rate = 0;
};

Position PositionOf(int mechanism, const VariantParams& p, const std::string& main) {
  const double w = NumberAfterOr(main, "\\dot\\varphi=", 0);
  const double s = (p.p4 + 2) / 5.0;
  switch (mechanism) {
    case 3: return {std::asin(s), w};
    case 8: return {p.p3 >= 5 ? M_PI - std::asin(s) : std::asin(s), w};
    case 10: return {p.p3 >= 5 ? 3 * M_PI / 4 : M_PI / 4, w};
    case 13: return {M_PI / 3, w};
    case 14: case 15: return {M_PI / 2, w};
    default: return {0, 0};
  }
}

// The Lagrange relation of a form: ε·coef + term = Q.
struct Relation {
  double coef, term;
};

Relation RelationOf(const RowForm& f, double A, Position at) {
  const double s = std::sin(at.q), c = std::cos(at.q), w2 = at.rate * at.rate;
  switch (f.form) {
    case Form::kCos: return {A + f.B * c, -f.B / 2 * s * w2};
    case Form::kSin: return {A + f.B * s, f.B / 2 * c * w2};
    case Form::kStarred: return {A + f.B * c * c + f.C * s, w2 / 2 * (f.C * c - 2 * f.B * s * c)};
    default: return {A + f.B * s * s, f.B * s * c * w2};
  }
}

// Every combination of P2..P7 within the bounds 4 7 2 12 3 32, P5 taken at
// the edges of its thresholds (div 3, div 5, below 6, up to 3, from 11).
void ForEachParams(int mechanism, const std::function<void(const VariantParams&)>& f) {
  for (int p2 = 1; p2 <= 4; ++p2)
    for (int p3 = 1; p3 <= 7; ++p3)
      for (int p4 = 1; p4 <= 2; ++p4)
        for (int p5 : {1, 3, 5, 6, 11, 12})
          for (int p6 = 1; p6 <= 3; ++p6)
            for (int p7 = 1; p7 <= 32; ++p7) f({mechanism, p2, p3, p4, p5, p6, p7});
}

// The sweep of every mechanism: every cell is a number or the one mark
// "--", the exact cells agree with their decimals, and they satisfy the
// Lagrange relation of the form the row states.
TEST_F(LagrangeAccelTest, EveryVariantSatisfiesItsLagrangeRelation) {
  DynamicsHead(13);
  for (int mechanism = 1; mechanism <= 18; ++mechanism) {
    ForEachParams(mechanism, [&](const VariantParams& p) {
      SCOPED_TRACE(::testing::Message() << p.p1 << " " << p.p2 << " " << p.p3 << " " << p.p4 << " " << p.p5
                                        << " " << p.p6 << " " << p.p7);
      const DynWritten w = RunVariant(p);
      ASSERT_EQ(w.main.find("error"), std::string::npos);
      const std::vector<std::string> cells = Cells(w.ans);
      ASSERT_EQ(cells.size(), 9u) << w.ans;
      for (int i : {kEps, kQ, kA}) {
        ASSERT_TRUE(cells[static_cast<std::size_t>(i)] == "--" ||
                    Exact(cells[static_cast<std::size_t>(i)]))
            << w.ans;
        ASSERT_FALSE(std::isnan(Value(cells[static_cast<std::size_t>(i) + 1]))) << w.ans;
      }
      ASSERT_TRUE(cells[kC] == "--" || cells[kC].back() == '*') << w.ans;
      const RowForm form = FormOf(cells);
      ASSERT_FALSE(std::isnan(form.B) || std::isnan(form.C)) << w.ans;
      const double eps = CellValue(cells, kEps), Q = CellValue(cells, kQ), A = CellValue(cells, kA);
      const Relation r = RelationOf(form, A, PositionOf(mechanism, p, w.main));
      ASSERT_NEAR(eps * r.coef + r.term, Q, 0.011 * (std::abs(eps) + std::abs(r.coef) + 1)) << w.ans;
      // A decimal beside an exact cell shows the same value.
      for (int i : {kEps, kQ, kA}) {
        const auto x = Exact(cells[static_cast<std::size_t>(i)]);
        const double d = Value(cells[static_cast<std::size_t>(i) + 1]);
        if (x) {
          ASSERT_NEAR(d, static_cast<double>(x->num) / x->den, 0.006 + 0.001 * std::abs(d));
        }
      }
    });
  }
}

// A coefficient broken on purpose breaks the relation of the sweep's check.
TEST_F(LagrangeAccelTest, BrokenCoefficientIsCaught) {
  DynamicsHead(13);
  const VariantParams p{13, 4, 3, 1, 5, 3, 21};
  const DynWritten w = RunVariant(p);
  const std::vector<std::string> cells = Cells(w.ans);
  const double eps = CellValue(cells, kEps), Q = CellValue(cells, kQ), A = CellValue(cells, kA);
  const RowForm form = FormOf(cells);
  const Position at = PositionOf(13, p, w.main);
  const Relation good = RelationOf(form, A, at);
  EXPECT_NEAR(eps * good.coef + good.term, Q, 0.05);
  const Relation broken = RelationOf(form, A + 1, at);
  EXPECT_GT(std::abs(eps * broken.coef + broken.term - Q), 1);
}

// ---------------------------------------------------------------- models

struct Pt {
  double x = 0, y = 0;
};

// A body of the model: its centre and turn as functions of the coordinate.
struct Body {
  double m = 0, J = 0;
  std::function<Pt(double)> centre = [](double) { return Pt{}; };
  std::function<double(double)> turn = [](double) { return 0.0; };
};

// A constant force at a moving point, or a moment (counter-clockwise) on a turn.
struct Load {
  Pt force;
  std::function<Pt(double)> at = [](double) { return Pt{}; };
  double moment = 0;
  std::function<double(double)> turn = [](double) { return 0.0; };
};

// A point that does not move.
Pt Still(double) { return {}; }

struct Model {
  std::vector<Body> bodies;
  std::vector<Load> loads;

  static double Slope(const std::function<double(double)>& f, double q, double h = 1e-6) {
    return (f(q + h) - f(q - h)) / (2 * h);
  }
  // T = A(q)·q̇²/2.
  double A(double q) const {
    double a = 0;
    for (const Body& b : bodies) {
      if (!b.centre || !b.turn) throw std::logic_error("a body without its motion");
      const double vx = Slope([&](double t) { return b.centre(t).x; }, q);
      const double vy = Slope([&](double t) { return b.centre(t).y; }, q);
      a += b.m * (vx * vx + vy * vy) + b.J * std::pow(Slope(b.turn, q), 2);
    }
    return a;
  }
  double Q(double q) const {
    double s = 0;
    for (const Load& l : loads) {
      if (!l.at || !l.turn) throw std::logic_error("a load without its point");
      s += l.force.x * Slope([&](double t) { return l.at(t).x; }, q) +
           l.force.y * Slope([&](double t) { return l.at(t).y; }, q) +
           l.moment * Slope(l.turn, q);
    }
    return s;
  }
  // A q̈ + A'(q) q̇²/2 = Q.
  double Accel(double q, double rate) const {
    const double dA = Slope([&](double t) { return A(t); }, q, 1e-4);
    return (Q(q) - dA * rate * rate / 2) / A(q);
  }
};

// The direction of the one arrow drawn as "\vector(dx,dy)" in the figure
// with the given label put right after it, or of the first one drawn.
Pt ArrowDirection(const std::string& main, const std::string& label = "") {
  static const std::string kVector = "\\vector(", kLabel = "{\\scriptsize \\Brown{";
  for (std::size_t at = main.find(kVector); at != std::string::npos;
       at = main.find(kVector, at + 1)) {
    int dx = 0, dy = 0;
    if (std::sscanf(main.c_str() + at + kVector.size(), "%d,%d", &dx, &dy) != 2) continue;
    if (label.empty()) return {static_cast<double>(dx), static_cast<double>(dy)};
    // The label's \put follows the vector's closing braces, a "%" and a line end.
    std::size_t next = main.find('}', at);
    while (next < main.size() && (main[next] == '}' || main[next] == '%' || main[next] == '\n')) {
      ++next;
    }
    if (main.compare(next, 5, "\\put(") != 0) continue;
    const std::size_t open = main.find(')', next);
    if (open == std::string::npos || main.compare(open + 1, kLabel.size(), kLabel) != 0) continue;
    const std::size_t from = open + 1 + kLabel.size();
    if (main.compare(from, label.size() + 1, label + "}") == 0) {
      return {static_cast<double>(dx), static_cast<double>(dy)};
    }
  }
  return {std::nan(""), std::nan("")};
}

bool Has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// +1 when the figure places the counter-clockwise box of the pair, -1 for
// the clockwise one.
double Turn(const std::string& main, const std::string& ccw, const std::string& cw) {
  if (Has(main, "\\usebox{\\" + ccw + "}")) return 1;
  if (Has(main, "\\usebox{\\" + cw + "}")) return -1;
  return 0;
}

struct ModelCase {
  Model model;
  double q0 = 0, rate = 0;
  double asked = 1;  // the asked coordinate's motion per unit of q
};

// 1 when the statement prints the sense a model takes, NaN (failing every
// comparison) when it does not: the key's sign must rest on a printed rule.
double Printed(const std::string& t, const std::string& rule) {
  return Has(t, rule) ? 1 : std::nan("");
}
const char* const kCcw = "положительными против часовой стрелки";
const char* const kCcwOne = "положительным против часовой стрелки";
const char* const kAlongAlpha = "положительным в сторону возрастания угла $\\alpha$";

// The counter-clockwise rule in either grammatical number.
double Ccw(const std::string& t) {
  return Has(t, kCcw) || Has(t, kCcwOne) ? 1 : std::nan("");
}

// The direction of the named force's arrow when the statement counts the
// acceleration along that force; NaN otherwise.
Pt AlongForce(const std::string& t, const std::string& letter) {
  const Pt d = ArrowDirection(t, "$\\vec " + letter + "$");
  const double rule = Printed(t, "положительным в направлении силы $" + letter + "$");
  return {d.x * rule, d.y * rule};
}

// The sense of the k-th moment box of a pair in the figure (1 the first).
double TurnAt(const std::string& main, const std::string& ccw, const std::string& cw, int k) {
  std::size_t from = 0;
  for (;;) {
    const std::size_t p = main.find("\\usebox{\\" + ccw + "}", from);
    const std::size_t m = main.find("\\usebox{\\" + cw + "}", from);
    const std::size_t at = std::min(p, m);
    if (at == std::string::npos) return 0;
    if (--k == 0) return at == p ? 1 : -1;
    from = at + 1;
  }
}

// The points of the path "\mt{x}{y}\pp{x}{y}..." written right after mark.
std::vector<Pt> PathAfter(const std::string& main, const std::string& mark) {
  static const std::regex kStep(R"(^(?:%\n)?\\(?:mt|pp)\{(-?[\d.]+)\}\{(-?[\d.]+)\})");
  std::vector<Pt> path;
  const std::size_t at = main.find(mark);
  if (at == std::string::npos) return path;
  std::smatch m;
  for (auto it = main.cbegin() + static_cast<long>(at + mark.size());
       std::regex_search(it, main.cend(), m, kStep); it = m[0].second) {
    path.push_back({std::stod(m[1]), std::stod(m[2])});
  }
  return path;
}

// The sense of the arc drawn as a path right before "\put(..){\scriptsize
// \Brown{letter}}", the longest path there (the arrowhead's strokes are
// short): +1 counter-clockwise, -1 clockwise, 0 when there is none.
double ArcTurnBefore(const std::string& main, const std::string& letter) {
  const std::size_t to = main.find("\\Brown{" + letter + "}");
  if (to == std::string::npos) return 0;
  const std::size_t from = main.rfind("\\Brown{", to - 1);
  const std::string chunk = main.substr(from == std::string::npos ? 0 : from, to - from);
  std::vector<Pt> arc;
  for (std::size_t at = chunk.find("\\mt"); at != std::string::npos; at = chunk.find("\\mt", at + 1)) {
    std::vector<Pt> path = PathAfter(chunk.substr(at), "");
    if (path.size() > arc.size()) arc = std::move(path);
  }
  double turn = 0;
  for (std::size_t i = 2; i < arc.size(); ++i) {
    turn += (arc[i - 1].x - arc[i - 2].x) * (arc[i].y - arc[i - 1].y) -
            (arc[i - 1].y - arc[i - 2].y) * (arc[i].x - arc[i - 1].x);
  }
  return turn > 0 ? 1 : turn < 0 ? -1 : 0;
}

double Asin(double s) { return std::asin(s); }

// Rod AB: A on a vertical piston, B on a block that turns a cylinder above
// it; q is the rod's angle to the horizontal at A, counter-clockwise, B to
// the right of A (above it for a positive sine, below for a negative one).
ModelCase Mechanism01(const VariantParams& p, const std::string& t) {
  const double L = p.p2 == 2 ? NumberAfter(t, "$AB=") : NumberAfter(t, "длиной ");
  const double r = NumberAfter(t, "цилиндр радиуса ");
  const double mc = NumberAfterOr(t, "~м  массой ", 0) * (p.p2 == 2 || p.p2 == 3);
  const double mr = p.p2 == 4 ? NumberAfter(t, "~м  массой ") : 0;
  const double mp = p.p2 == 4 ? 0 : NumberAfterOr(t, "поршень массой ", 0);
  const double mb = NumberAfterOr(t, "брусок  массой ", 0);
  auto xb = [=](double q) { return L * std::cos(q); };
  auto ya = [=](double q) { return -L * std::sin(q); };
  Model m;
  m.bodies.push_back({mb, 0, [=](double q) { return Pt{xb(q), 0}; }});
  m.bodies.push_back({mp, 0, [=](double q) { return Pt{0, ya(q)}; }});
  m.bodies.push_back({mc, mc * r * r / 2, Still, [=](double q) { return xb(q) / r; }});
  m.bodies.push_back({mr, mr * L * L / 12, [=](double q) { return Pt{xb(q) / 2, ya(q) / 2}; },
                      [](double q) { return q; }});
  const double M =
      NumberAfterOr(t, "приложен момент $M=", 0) * Turn(t, "MomentpLeft", "MomentpLeftmm");
  const double F = NumberAfterOr(t, "$F=", 0), P = NumberAfterOr(t, "$P=", 0);
  if (F != 0) m.loads.push_back({{0, F * ArrowDirection(t).y}, [=](double q) { return Pt{0, ya(q)}; }});
  if (P != 0) m.loads.push_back({{P * ArrowDirection(t).x, 0}, [=](double q) { return Pt{xb(q), 0}; }});
  if (M != 0) m.loads.push_back({{}, Still, M, [=](double q) { return xb(q) / r; }});
  const double sine = NumberAfter(t, "\\sin(\\varphi)= ");
  return {m, Asin(sine), 2, Printed(t, "Угол $\\varphi$ между горизонталью и стержнем") * Ccw(t)};
}

// The rise of the rod the figure draws first, from its first end to its
// second ("\mt{x}{y}\pp{x}{y}" after the picture's opening).
double FirstRodRise(const std::string& main) {
  const std::size_t at = main.find("\\mt{", main.find("\\begin{picture}"));
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  if (at == std::string::npos ||
      std::sscanf(main.c_str() + at, "\\mt{%lf}{%lf}\\pp{%lf}{%lf}", &x1, &y1, &x2, &y2) != 4) {
    return std::nan("");
  }
  return y2 - y1;
}

// A disc rolling on a wall on its right, a sleeve on its left, a point on its rim.
ModelCase Mechanism03(const VariantParams& p, const std::string& t) {
  const double mt = NumberAfter(t, "точка массой ");
  const double md = NumberAfterOr(t, "Масса диска ", 0), ms = NumberAfterOr(t, "Масса муфты ", 0),
               mr = NumberAfterOr(t, "Масса штока ", 0);
  auto y = [](double q) { return -q; };  // the centre moves down as the disc turns ccw
  Model m;
  m.bodies.push_back({md, md / 2, [=](double q) { return Pt{0, y(q)}; }, [](double q) { return q; }});
  m.bodies.push_back({mt, 0, [=](double q) { return Pt{std::cos(q), y(q) + std::sin(q)}; }});
  m.bodies.push_back({ms, 0, [](double q) { return Pt{-1, -2 * q}; }});
  m.bodies.push_back({mr, 0, [=](double q) { return Pt{0, y(q)}; }});
  const double M = NumberAfter(t, "момент $M=") * Turn(t, "Momentp", "Momentm");
  const double F = NumberAfter(t, "сила $F=") * ArrowDirection(t).y;
  m.loads.push_back({{}, Still, M, [](double q) { return q; }});
  m.loads.push_back({{0, F}, [](double q) { return Pt{-1, -2 * q}; }});
  (void)p;
  return {m, Asin(NumberAfter(t, "\\sin\\varphi= ")), NumberAfter(t, "\\dot\\varphi="), Ccw(t)};
}

// A cylinder rolling on the ground and a plate between it and the face of a
// press moving up and down; the plate slides on the face and does not slip
// on the cylinder. The face makes the stated angle with the press's line of
// motion. q is the height of the press.
ModelCase Mechanism02(const VariantParams&, const std::string& t) {
  const double sa = NumberAfter(t, "\\sin\\alpha= ");
  const double ca = std::sqrt(1 - sa * sa);
  const double mc = NumberAfterOr(t, "Масса цилиндра ", NumberAfterOr(t, "цилиндра  --- ", 0));
  const double mpl = NumberAfterOr(t, "пластины --- ", NumberAfterOr(t, "Масса пластины ", 0));
  const double mpr = NumberAfterOr(t, "пресса --- ", 0);
  const Pt along{sa, ca};  // the face, rising to the right as drawn
  // The cylinder's gap to the face stays the same: its centre runs off
  // sideways by q·tan of the face's angle to the horizontal.
  auto xc = [=](double q) { return -q * sa / ca; };
  auto roll = [=](double q) { return -xc(q); };  // R = 1, rolling on the ground
  // The plate's slide along the face: the cylinder's point under it moves
  // along the face at ẋc·(1 + cos β), β the face's angle to the horizontal.
  auto slide = [=](double q) { return (1 + along.x) * xc(q) - along.y * q; };
  Model m;
  m.bodies.push_back({mpr, 0, [](double q) { return Pt{0, q}; }});
  m.bodies.push_back({mc, mc / 2, [=](double q) { return Pt{xc(q), 0}; }, roll});
  m.bodies.push_back({mpl, 0, [=](double q) { return Pt{along.x * slide(q), q + along.y * slide(q)}; }});
  const double F = NumberAfter(t, "сила $F=") * ArrowDirection(t, "$\\vec F$").y;
  const double P = NumberAfter(t, "и сила $P=") * ArrowDirection(t, "$\\vec P$").x;
  const double M = NumberAfter(t, "момент $M=") * Turn(t, "rmomentp", "rmomentm");
  m.loads.push_back({{0, F}, [](double q) { return Pt{0, q}; }});
  m.loads.push_back({{P, 0}, [=](double q) { return Pt{xc(q), 0}; }});
  m.loads.push_back({{}, Still, M, roll});
  return {m, 0, 0, AlongForce(t, "F").y};  // q is the height
}

// Disc 1 rolls on rod 3 (horizontal guides); rod 2 (vertical guides) is
// hinged at A on the disc's rim, so the centre runs sideways. q is the
// angle of the radius to A.
ModelCase Mechanism04(const VariantParams&, const std::string& t) {
  const double m = NumberAfter(t, "диск 1 массой "), R = NumberAfter(t, "радиуса $R=");
  auto centre = [=](double q) { return Pt{-R * std::cos(q), 0}; };
  auto hinge = [=](double q) { return Pt{0, R * std::sin(q)}; };
  auto rod3 = [=](double q) { return Pt{centre(q).x + R * q, -R}; };  // its point under the disc
  Model md;
  md.bodies.push_back({m, m * R * R / 2, centre, [](double q) { return q; }});
  md.bodies.push_back({m, 0, hinge});
  const double G = NumberAfter(t, "сила $G=") * ArrowDirection(t, "$\\vec G$").y;
  md.loads.push_back({{0, G}, centre});
  const Pt f = ArrowDirection(t, "$\\vec F$");
  if (Has(t, "к штоку 2 --- ")) md.loads.push_back({{0, NumberAfter(t, "сила $F=") * f.y}, hinge});
  if (Has(t, "к штоку 3 --- ")) md.loads.push_back({{NumberAfter(t, "сила $F=") * f.x, 0}, rod3});
  if (Has(t, "момент $M=")) {
    md.loads.push_back({{}, Still, NumberAfter(t, "момент $M=") * Turn(t, "Momentp", "Momentm"),
                        [](double q) { return q; }});
  }
  return {md, Asin(NumberAfter(t, "\\sin\\varphi= ")), 0, Ccw(t)};
}

// The rhombus OABC on the fixed hinges O and C; the rocker turns about C
// through the sleeve at A. α is the rocker's angle to CO; q is the angle
// of OA to OC.
ModelCase Mechanism05(const VariantParams&, const std::string& t) {
  const double c = NumberAfter(t, "$OA="), dc = NumberAfter(t, "кулису $DC$ длиной ");
  const double mk = NumberAfter(t, "кулисы  равна "), moa = NumberAfterOr(t, "стержня  $OA$ --- ", 0),
               mab = NumberAfterOr(t, "стержня  $AB$ --- ", 0),
               mbc = NumberAfterOr(t, "стержня  $BC$ --- ", 0);
  const double sa = NumberAfterOr(t, "\\sin\\alpha=", NumberAfterOr(t, "\\sin\\alpha =", 0));
  auto a = [=](double q) { return Pt{c * std::cos(q), c * std::sin(q)}; };
  auto b = [=](double q) { return Pt{a(q).x + c, a(q).y}; };
  auto rocker = [=](double q) { return std::atan2(a(q).y, a(q).x - c); };
  auto d = [=](double q) { return Pt{c + dc * std::cos(rocker(q)), dc * std::sin(rocker(q))}; };
  auto turn = [](double q) { return q; };
  Model m;
  m.bodies.push_back({moa, moa * c * c / 12, [=](double q) { return Pt{a(q).x / 2, a(q).y / 2}; }, turn});
  m.bodies.push_back({mab, 0, [=](double q) { return Pt{a(q).x + c / 2, a(q).y}; }});
  m.bodies.push_back({mbc, mbc * c * c / 12, [=](double q) { return Pt{c + a(q).x / 2, a(q).y / 2}; }, turn});
  m.bodies.push_back({mk, mk * dc * dc / 12,
                      [=](double q) { return Pt{(c + d(q).x) / 2, d(q).y / 2}; }, rocker});
  const double F = NumberAfter(t, "приложена  сила $F=");
  const Pt f = ArrowDirection(t, "$\\vec F$");
  const bool atD = Has(t, "$D$  параллельно") || Has(t, "$D$ перпендикулярно");
  m.loads.push_back({{F * f.x, F * f.y}, atD ? std::function<Pt(double)>(d) : std::function<Pt(double)>(b)});
  m.loads.push_back({{}, Still, NumberAfterOr(t, "действует момент $M=", 0) * Turn(t, "umomentp", "umomentm"),
                     rocker});
  const double q0 = M_PI - 2 * Asin(sa);
  return {m, q0, 0, (Has(t, "ускорение кулисы") ? Model::Slope(rocker, q0) : 1) * Ccw(t)};
}

// A block on the floor joined by the rod AB to the centre of a disc that
// rolls on a wall (right of it in the plain figure). q is the rod's angle
// to the floor.
ModelCase Mechanism07(const VariantParams& p, const std::string& t) {
  const double side = p.p3 >= 5 ? -1 : 1;
  const double mb = NumberAfter(t, "Брусок массой $"), L = NumberAfter(t, "длиной $"),
               r = NumberAfter(t, "К диску радиуса "), md = NumberAfter(t, "диска равна  ");
  auto block = [=](double q) { return Pt{-side * L * std::cos(q), 0}; };
  auto disc = [=](double q) { return Pt{0, L * std::sin(q)}; };
  auto spin = [=](double q) { return -side * L * std::sin(q) / r; };
  auto rod = [=](double q) { return side * q; };
  Model m;
  m.bodies.push_back({mb, 0, block});
  m.bodies.push_back({md, md * r * r / 2, disc, spin});
  m.loads.push_back({{NumberAfter(t, "сила $F=") * ArrowDirection(t, "$\\vec F$").x, 0}, block});
  m.loads.push_back({{}, Still, NumberAfter(t, "$M_1=") * TurnAt(t, "bgumomentp", "bgumomentm", 1), spin});
  const double m2 = Turn(t, "MomentLTp", "MomentLTm") + Turn(t, "rtmomentp", "rtmomentm");
  m.loads.push_back({{}, Still, NumberAfter(t, "$M_2=") * m2, rod});
  return {m, Asin(NumberAfter(t, "\\sin\\alpha=")), 0, Printed(t, kAlongAlpha)};
}

// A cylinder on the rod OA (vertical guides) rolls on the face of a wedge
// sliding across; the face falls towards the wedge's sharp corner. q is the
// wedge's shift against the force F, the sense in which the row counts it.
ModelCase Mechanism09(const VariantParams& p, const std::string& t) {
  const double corner = p.p3 >= 5 ? -1 : 1;  // the sharp corner's side
  const double alpha = Has(t, "\\alpha=\\pi/3") ? M_PI / 3 : Has(t, "\\alpha=\\pi/4") ? M_PI / 4 : M_PI / 6;
  const double mc = NumberAfterOr(t, "0.5~м массой $", NumberAfterOr(t, "Цилиндр  массой $", 0));
  const double mw = NumberAfter(t, "клин массой "), mr = NumberAfter(t, "масса штока  ");
  const double R = 0.5;  // only its moment needs it, and that is stated with it
  const double u = -ArrowDirection(t, "$\\vec F$").x;
  auto wedge = [=](double q) { return Pt{u * q, 0}; };
  auto centre = [=](double q) { return Pt{0, std::tan(alpha) * u * q * corner}; };
  // The centre's path along the face, seen from the wedge; rolling on top
  // of the face towards +x turns the cylinder clockwise.
  auto spin = [=](double q) {
    const Pt rel{-wedge(q).x, centre(q).y};
    return -(rel.x * std::cos(alpha) - corner * rel.y * std::sin(alpha)) / R;
  };
  Model m;
  m.bodies.push_back({mw, 0, wedge});
  m.bodies.push_back({mr, 0, centre});
  m.bodies.push_back({mc, mc * R * R / 2, centre, spin});
  m.loads.push_back({{-u * NumberAfter(t, "сила $F="), 0}, wedge});
  if (Has(t, "сила $P=")) {
    m.loads.push_back({{0, NumberAfter(t, "сила $P=") * ArrowDirection(t, "$\\vec P$").y}, centre});
  }
  if (Has(t, "момент $M=")) {
    const double sense = Turn(t, "Lmmp", "Lmmm") + Turn(t, "bMmentpLeftp", "bMmentpLeftm");
    m.loads.push_back({{}, Still, NumberAfter(t, "момент $M=") * sense, spin});
  }
  return {m, 0, 0, -Printed(t, "положительным в направлении силы $F$")};
}

// A cylinder (1 m) between a load sliding on the floor and a piston whose
// face is square to its guide, the guide at α to the floor; it rolls on
// both. q is the load's shift towards the cylinder.
ModelCase Mechanism11(const VariantParams&, const std::string& t) {
  const double sa = NumberAfter(t, "$\\sin\\alpha=") / 5, ca = std::sqrt(1 - sa * sa);
  const double ml = NumberAfterOr(t, "груза равна ", NumberAfterOr(t, "груза --- ", 0));
  const double mp = NumberAfterOr(t, "поршня --- ", NumberAfterOr(t, "поршня равна ", 0));
  const double mc = NumberAfterOr(t, "однородного цилиндра --- ", 0);
  // Rolling on the load's face turns it by its rise; no slip on the
  // piston's face fixes the rise.
  auto centre = [=](double q) { return Pt{q, q * sa / (1 + ca)}; };
  auto spin = [=](double q) { return centre(q).y; };
  auto piston = [=](double q) {
    const double s = centre(q).x * ca + centre(q).y * sa;  // the gap along the guide
    return Pt{s * ca, s * sa};
  };
  Model m;
  m.bodies.push_back({ml, 0, [](double q) { return Pt{q, 0}; }});
  m.bodies.push_back({mp, 0, piston});
  m.bodies.push_back({mc, mc / 2, centre, spin});
  m.loads.push_back({{NumberAfter(t, "сила $P=") * ArrowDirection(t, "$\\vec P$").x, 0},
                     [](double q) { return Pt{q, 0}; }});
  const Pt f = ArrowDirection(t, "$\\vec F$");
  m.loads.push_back({{NumberAfter(t, "сила  $F=") * f.x, NumberAfter(t, "сила  $F=") * f.y}, centre});
  m.loads.push_back({{}, Still, NumberAfter(t, "момент $M=") * ArcTurnBefore(t, "$M$"), spin});
  // Rolling at both faces is what ties the three bodies: the sheet says so.
  return {m, 0, 0,
          AlongForce(t, "P").x * Printed(t, "катится по грузу и по поршню без проскальзывания")};
}

// The bar on a smooth floor. P4 = 1: the block rolls on the bar with its
// outer rim, a thread from the top of its inner step runs to the top of a
// cylinder on a fixed axis that rolls on the bar. P4 = 2: the block on a
// fixed axis rolls on the bar, the thread runs to the top of a cylinder
// rolling on the bar. q is the bar's shift; radii and M in the statement's cm.
ModelCase Mechanism12(const VariantParams& p, const std::string& t) {
  const double R = NumberAfter(t, "внешним  радиусом "), r = NumberAfter(t, "~см и внутренним ");
  // A massless block's radius of inertia is not stated.
  const double rho = NumberAfterOr(t, "Радиус инерции блока ", 0);
  const double mb = NumberAfterOr(t, "бруска --- ", 0), mk = NumberAfterOr(t, "блока --- ", NumberAfterOr(t, "Масса блока равна ", 0));
  const double mc = NumberAfterOr(t, "Масса цилиндра равна ", 0);
  const double rc = p.p4 == 1 ? NumberAfter(t, "Ось цилиндра радиусом ") : NumberAfter(t, "Радиус цилиндра ");
  std::function<Pt(double)> block, cylinder;
  std::function<double(double)> turn;  // the cylinder's, counter-clockwise
  Model m;
  m.bodies.push_back({mb, 0, [](double q) { return Pt{q, 0}; }});
  if (p.p4 == 1) {
    auto spin = [=](double q) { return 2 * q / (R + r); };  // its bottom moves with the bar
    block = [=](double q) { return Pt{q - R * spin(q), 0}; };
    cylinder = Still;
    turn = [=](double q) { return q / rc; };
    m.bodies.push_back({mk, mk * rho * rho, block, spin});
  } else {
    auto top = [=](double q) { return -q * r / R; };  // the thread, off the turning block
    block = Still;
    cylinder = [=](double q) { return Pt{(q + top(q)) / 2, 0}; };
    turn = [=](double q) { return (q - top(q)) / 2 / rc; };
    m.bodies.push_back({mk, mk * rho * rho, Still, [=](double q) { return q / R; }});
  }
  m.bodies.push_back({mc, mc * rc * rc / 2, cylinder, turn});
  m.loads.push_back({{NumberAfter(t, "сила  $P=") * ArrowDirection(t, "$\\vec P$").x, 0},
                     [](double q) { return Pt{q, 0}; }});
  const double F = NumberAfter(t, "сила  $F=") * ArrowDirection(t, "$\\vec F$").x;
  m.loads.push_back({{F, 0}, Has(t, "к оси блока") ? block : cylinder});
  // M is stated in N·m.
  const double M = NumberAfter(t, "момент $M=") * 100;
  m.loads.push_back({{}, Still, M * Turn(t, "vmomentp", "vmoment"), turn});
  return {m, 0, 0, AlongForce(t, "P").x};
}

// A cylinder (1 m) rolls on a piston that moves up and down; the rod in
// horizontal guides is hinged to its rim at the angle q.
ModelCase Mechanism14(const VariantParams&, const std::string& t) {
  const double mc = NumberAfterOr(t, "цилиндра равна ", 0);
  const double mr = NumberAfterOr(t, "штока ---  ", NumberAfterOr(t, "штока равна    ", NumberAfterOr(t, "штока --- ", 0)));
  const double mp = NumberAfterOr(t, "поршня --- ", 0);
  auto centre = [](double q) { return Pt{-(q - M_PI / 2), -std::sin(q)}; };  // the hinge's height kept
  auto rod = [=](double q) { return Pt{centre(q).x + std::cos(q), 0}; };
  auto piston = [=](double q) { return Pt{0, centre(q).y - 1}; };
  auto turn = [](double q) { return q; };
  Model m;
  m.bodies.push_back({mc, mc / 2, centre, turn});
  m.bodies.push_back({mr, 0, rod});
  m.bodies.push_back({mp, 0, piston});
  m.loads.push_back({{}, Still, NumberAfter(t, "Момент $M=") * Turn(t, "MomentpLeftd", "-"), turn});
  m.loads.push_back({{NumberAfter(t, "$F=") * ArrowDirection(t, "$\\vec F$").x, 0}, rod});
  m.loads.push_back({{0, NumberAfter(t, "сила $P=") * ArrowDirection(t, "$\\vec P$").y}, piston});
  return {m, M_PI / 2, NumberAfter(t, "\\dot\\varphi="), Ccw(t)};
}

// Rod AB: A on a block below, B on a sleeve of a vertical rod; a cylinder
// rolls between the block and a fixed plane above it.
ModelCase Mechanism06(const VariantParams& p, const std::string& t) {
  const double side = p.p3 >= 5 ? -1 : 1;  // the vertical rod right of A, or left
  const double L = NumberAfter(t, "$AB="), r = NumberAfter(t, "радиуса ");
  const double mc = NumberAfterOr(t, "цилиндра равна  ", 0), ms = NumberAfterOr(t, "муфты  --- ", 0),
               mb = NumberAfterOr(t, "бруска равна  ", 0), mr = NumberAfterOr(t, "стержня равна  ", 0);
  auto xa = [=](double q) { return -side * L * std::cos(q); };
  auto yb = [=](double q) { return L * std::sin(q); };
  Model m;
  m.bodies.push_back({mb, 0, [=](double q) { return Pt{xa(q), 0}; }});
  m.bodies.push_back({ms, 0, [=](double q) { return Pt{0, yb(q)}; }});
  m.bodies.push_back({mr, mr * L * L / 12, [=](double q) { return Pt{xa(q) / 2, yb(q) / 2}; },
                      [=](double q) { return side * q; }});
  m.bodies.push_back({mc, mc * r * r / 2, [=](double q) { return Pt{xa(q) / 2, 0}; },
                      [=](double q) { return xa(q) / 2 / r; }});
  const double M = NumberAfter(t, "$M=") * Turn(t, "Umomentp", "Umomentm");
  const double F = NumberAfter(t, "$F=") * ArrowDirection(t).x;
  m.loads.push_back({{}, Still, M, [=](double q) { return xa(q) / 2 / r; }});
  m.loads.push_back({{F, 0}, [=](double q) { return Pt{xa(q), 0}; }});
  return {m, Asin(NumberAfter(t, "\\sin\\alpha=")), 0, Printed(t, kAlongAlpha)};
}

// A cylinder rolling on the ground; the rod on its rim hinge moves with the
// hinge, the shaft with the hinge's height.
ModelCase Mechanism08(const VariantParams& p, const std::string& t) {
  const double R = NumberAfter(t, "Цилиндр радиусом "), mc = NumberAfter(t, "~м и массой $"),
               mr = NumberAfter(t, "присоединен стержень массой ");
  auto hinge = [=](double q) { return Pt{-R * q + R * std::cos(q), R + R * std::sin(q)}; };
  Model m;
  m.bodies.push_back({mc, mc * R * R / 2, [=](double q) { return Pt{-R * q, R}; },
                      [](double q) { return q; }});
  m.bodies.push_back({mr, 0, hinge});
  const double M = NumberAfterOr(t, "приложен момент $M=", 0) *
                   (p.p3 >= 5 ? Turn(t, "MomentpLeftdplu", "MomentpLeftdmin")
                              : Turn(t, "Lmomp", "Lmomm"));
  const double F = NumberAfter(t, "сила $F=") * ArrowDirection(t).y;
  m.loads.push_back({{}, Still, M, [](double q) { return q; }});
  m.loads.push_back({{0, F}, hinge});
  // The mirrored figure gives the obtuse φ by its cosine.
  const double q = p.p3 >= 5 ? std::acos(NumberAfter(t, "\\cos\\varphi=")) : Asin(NumberAfter(t, "\\sin\\varphi="));
  return {m, q, NumberAfter(t, "\\dot\\varphi="), Ccw(t)};
}

// The slotted link: crank OA, the stone at A, the link moving with A's x,
// a cylinder rolling between the link's rod and the ground.
ModelCase Mechanism10(const VariantParams&, const std::string& t) {
  const double OA = NumberAfter(t, "$OA="), r = NumberAfter(t, "Радиус цилиндра ");
  const double mk = NumberAfter(t, "кулисы со штоком равна "),
               mc = NumberAfterOr(t, "однородного цилиндра --- ", 0),
               mo = NumberAfterOr(t, "кривошипа --- ", 0), ma = NumberAfterOr(t, "Камень $A$  массой ", 0);
  auto x = [=](double q) { return OA * std::cos(q); };
  Model m;
  m.bodies.push_back({ma, 0, [=](double q) { return Pt{x(q), OA * std::sin(q)}; }});
  m.bodies.push_back({mo, mo * OA * OA / 12,
                      [=](double q) { return Pt{x(q) / 2, OA * std::sin(q) / 2}; },
                      [](double q) { return q; }});
  m.bodies.push_back({mk, 0, [=](double q) { return Pt{x(q), 0}; }});
  auto roll = [=](double q) { return -x(q) / 2 / r; };  // the ground below, the rod above
  m.bodies.push_back({mc, mc * r * r / 2, [=](double q) { return Pt{x(q) / 2, 0}; }, roll});
  const double F = NumberAfter(t, "сила  $F=") * ArrowDirection(t).x;
  const double M = NumberAfter(t, "момент $M=") * Turn(t, "rmomentp", "rmomentm");
  m.loads.push_back({{F, 0}, [=](double q) { return Pt{x(q), 0}; }});
  m.loads.push_back({{}, Still, M, roll});
  return {m, Has(t, "\\varphi=3\\pi/4") ? 3 * M_PI / 4 : M_PI / 4, NumberAfter(t, "\\dot\\varphi="),
          Ccw(t)};
}

// The hinged parallelogram: OA turns, AA' translates, the rod with the
// sleeve moves with A's x.
ModelCase Mechanism13(const VariantParams&, const std::string& t) {
  const double ms = NumberAfter(t, "штока с муфтой равна "),
               moa = NumberAfterOr(t, "стержня $OA$ --- ", 0), maa = NumberAfterOr(t, "стержня $AA'$ --- ", 0);
  Model m;
  m.bodies.push_back({moa, moa / 12, [](double q) { return Pt{std::cos(q) / 2, std::sin(q) / 2}; },
                      [](double q) { return q; }});
  m.bodies.push_back({maa, 0, [](double q) { return Pt{std::cos(q), std::sin(q)}; }});
  m.bodies.push_back({ms, 0, [](double q) { return Pt{std::cos(q), 0}; }});
  const double F = NumberAfter(t, "$F=") * ArrowDirection(t).x;
  const double M = NumberAfter(t, "момент $M=") * Turn(t, "MomentpLeft", "MomentpLeftmm");
  m.loads.push_back({{F, 0}, [](double q) { return Pt{std::cos(q), 0}; }});
  m.loads.push_back({{}, Still, M, [](double q) { return q; }});
  return {m, M_PI / 3, NumberAfter(t, "\\dot\\varphi="), Ccw(t)};
}

// Two sliders: A on a horizontal guide, B on a vertical one, rod AB of 1 m.
ModelCase Mechanism16(const VariantParams&, const std::string& t) {
  const double f = NumberAfter(t, "$B$ массой "), mr = NumberAfter(t, "длиной 1~м массой ");
  auto a = [](double q) { return Pt{-std::cos(q), 0}; };
  auto b = [](double q) { return Pt{0, std::sin(q)}; };
  Model m;
  m.bodies.push_back({f, 0, a});
  m.bodies.push_back({f, 0, b});
  m.bodies.push_back({mr, mr / 12, [](double q) { return Pt{-std::cos(q) / 2, std::sin(q) / 2}; },
                      [](double q) { return q; }});
  const double M = NumberAfter(t, "момент $M=") * Turn(t, "MomentpLeft", "MomentpLeftmm");
  m.loads.push_back({{}, Still, M, [](double q) { return q; }});
  if (Has(t, "сила $F=")) {
    m.loads.push_back({{NumberAfter(t, "сила $F=") * ArrowDirection(t).x, 0}, a});
  } else {
    m.loads.push_back({{0, NumberAfter(t, "сила $P=") * ArrowDirection(t).y}, b});
  }
  return {m, Asin(0.6), 0, Ccw(t)};
}

// Meshing discs: disc 1 (hinged, r₁ = 2 m) moves up and down, disc 2 (fixed
// to its rod) across; q is the turn of the rod from disc 1 to disc 2.
ModelCase Mechanism17(const VariantParams&, const std::string& t) {
  const double r2 = Has(t, "r_1=r_2=2") ? 2 : NumberAfter(t, "$r_2=");
  const double s = 2 + r2;
  const double md = NumberAfter(t, "одинаковую массу "), mk = NumberAfter(t, "соединяет стержень массой ");
  auto c1 = [=](double q) { return Pt{0, -s * std::sin(q)}; };
  auto c2 = [=](double q) { return Pt{s * std::cos(q), 0}; };
  auto spin = [=](double q) { return s / 2 * q; };  // disc 1 rolls round disc 2
  Model m;
  m.bodies.push_back({md, md * 4 / 2, c1, spin});
  m.bodies.push_back({md, 0, c2});
  m.bodies.push_back({mk, mk * s * s / 12,
                      [=](double q) { return Pt{s * std::cos(q) / 2, -s * std::sin(q) / 2}; },
                      [](double q) { return q; }});
  const double M = NumberAfter(t, "момент $M=") * Turn(t, "MmomenRBp", "-");
  m.loads.push_back({{}, Still, M, spin});
  const double F = NumberAfterOr(t, "сила $F=", NumberAfterOr(t, "силы $P=F=", 0));
  const double P = NumberAfterOr(t, "сила $P=", NumberAfterOr(t, "силы $P=F=", 0));
  if (F != 0) m.loads.push_back({{0, F * ArrowDirection(t, "$\\vec F$").y}, c1});
  if (P != 0) m.loads.push_back({{P * ArrowDirection(t, "$\\vec P$").x, 0}, c2});
  const double alpha = Has(t, "\\alpha=\\pi/3") ? M_PI / 3 : Has(t, "\\alpha=\\pi/6") ? M_PI / 6 : M_PI / 4;
  return {m, M_PI - alpha, 0, Ccw(t)};
}

// A disc (0.5 m) on a vertical rod rolls on a half-cylinder (1 m) sliding
// across; the plank turns about the half-cylinder's axis through the disc's.
ModelCase Mechanism18(const VariantParams&, const std::string& t) {
  auto h = [](double q) { return Pt{-1.5 * std::cos(q), 0}; };
  Model m;
  m.bodies.push_back({10, 0, h});
  m.bodies.push_back({10, 10 * 0.25 / 2, [](double q) { return Pt{0, 1.5 * std::sin(q)}; },
                      [](double q) { return 3 * q; }});
  const double F = NumberAfter(t, "сила $F=");
  const Pt d = ArrowDirection(t);
  const double norm = std::hypot(d.x, d.y);
  m.loads.push_back({{F * d.x / norm, F * d.y / norm},
                     [=](double q) { return Pt{h(q).x + 3 * std::cos(q), 3 * std::sin(q)}; }});
  const double alpha = Has(t, "\\alpha=\\pi/3") ? M_PI / 3 : Has(t, "\\alpha=\\pi/6") ? M_PI / 6 : M_PI / 4;
  return {m, alpha, 0, Ccw(t)};
}

struct ModelRow {
  int mechanism;
  ModelCase (*build)(const VariantParams&, const std::string&);
};

const ModelRow kModels[] = {
    {1, Mechanism01},  {2, Mechanism02},  {3, Mechanism03},  {4, Mechanism04},
    {5, Mechanism05},  {6, Mechanism06},  {7, Mechanism07},  {8, Mechanism08},
    {9, Mechanism09},  {10, Mechanism10}, {11, Mechanism11}, {12, Mechanism12},
    {13, Mechanism13}, {14, Mechanism14}, {15, Mechanism14}, {16, Mechanism16},
    {17, Mechanism17}, {18, Mechanism18},
};

// Parameter sets per mechanism, plain and mirrored figures, every load case.
const VariantParams kModelParams[] = {
    {0, 1, 1, 1, 1, 1, 1},   {0, 2, 2, 2, 6, 2, 9},    {0, 3, 4, 1, 11, 3, 22},
    {0, 4, 5, 2, 3, 1, 31},  {0, 1, 6, 1, 12, 2, 32},  {0, 2, 7, 2, 7, 3, 13},
    {0, 3, 3, 2, 9, 1, 6},   {0, 4, 1, 1, 2, 2, 27},   {0, 2, 5, 1, 5, 3, 18},
    {0, 3, 7, 2, 10, 2, 4},  {0, 4, 2, 2, 8, 3, 11},   {0, 1, 4, 1, 4, 3, 25},
};

// Every P2, P3, P4 and P6, P5 at both ends and the middle, P7 so that each
// of its five bits is met both ways (1, 13 = 01101, 26 = 11010): 1,512
// variants of each mechanism, both signs of every printed sine, cosine and
// rate among them.
void ForModelGrid(int mechanism, const std::function<void(const VariantParams&)>& f) {
  for (int p2 = 1; p2 <= 4; ++p2)
    for (int p3 = 1; p3 <= 7; ++p3)
      for (int p4 = 1; p4 <= 2; ++p4)
        for (int p5 : {1, 6, 12})
          for (int p6 = 1; p6 <= 3; ++p6)
            for (int p7 : {1, 13, 26}) f({mechanism, p2, p3, p4, p5, p6, p7});
}

// The key against a model built from what the sheet shows: the statement's
// data and sense rule, the figure's arrows and moment boxes. The model's
// coordinate turns into the asked one by `asked`, so Q scales by 1/asked
// and A by 1/asked². A sense the statement does not print fails.
TEST_F(LagrangeAccelTest, AnswersAgreeWithModels) {
  DynamicsHead(13);
  for (const ModelRow& row : kModels) {
    ForModelGrid(row.mechanism, [&](const VariantParams& p) {
      SCOPED_TRACE(::testing::Message() << p.p1 << " " << p.p2 << " " << p.p3 << " " << p.p4 << " " << p.p5
                                        << " " << p.p6 << " " << p.p7);
      const DynWritten w = RunVariant(p);
      const ModelCase c = row.build(p, w.main);
      const std::vector<std::string> cells = Cells(w.ans);
      const double expected = c.model.Accel(c.q0, c.rate) * c.asked;
      ASSERT_NEAR(CellValue(cells, kEps), expected, 0.01 * (1 + std::abs(expected))) << w.ans;
      // T of the model is the written form's at the position.
      const double A = RelationOf(FormOf(cells), CellValue(cells, kA), {c.q0, c.rate}).coef;
      const double modelA = c.model.A(c.q0) / (c.asked * c.asked);
      ASSERT_NEAR(A, modelA, 0.006 * (1 + std::abs(modelA))) << w.ans;
      const double modelQ = c.model.Q(c.q0) / c.asked;
      ASSERT_NEAR(CellValue(cells, kQ), modelQ, 0.01 * (1 + std::abs(modelQ))) << w.ans;
    });
  }
}

// A mechanism drawn at its own \unitlength sets it back to the point: the
// next variant's figure, drawn in points, was else set 1.3 times its size
// under letters that keep theirs, and the settling pass moved mechanism 6's
// α onto its lines. After each mechanism, the variants where that was seen,
// as a run writes them: drawn in points, α where the same variant puts it
// as a run writes it alone, after the head (the arc's letter is placed once
// its picture is drawn, off the slider's block its written place touches).
TEST_F(LagrangeAccelTest, TheNextFigureIsDrawnInPoints) {
  const auto alphaPut = [](const std::string& main) {
    const std::size_t at = main.find("{\\scriptsize $\\alpha$}");
    return at == std::string::npos ? std::string() : main.substr(main.rfind("\\put(", at), 40);
  };
  for (const VariantParams& next :
       {VariantParams{6, 3, 6, 2, 6, 3, 12}, VariantParams{6, 2, 5, 2, 9, 3, 28}}) {
    TexFile.OpenMemory();
    AnswersFile.OpenMemory();
    AnswersFile2.OpenMemory();
    DynamicsHead(13);
    SetVariant(next, 2);
    const std::string own = alphaPut(VariantAsRun(13).main);
    ASSERT_NE(own, "");
    for (int mechanism = 1; mechanism <= 18; ++mechanism) {
      SCOPED_TRACE(::testing::Message() << mechanism << " then " << next.p2 << next.p3 << next.p7);
      TexFile.OpenMemory();
      AnswersFile.OpenMemory();
      AnswersFile2.OpenMemory();
      DynamicsHead(13);
      DynamicsVariant(13, {mechanism, 2, 3, 2, 6, 3, 12}, 1);
      const std::string before = TexFile.Text();
      SetVariant(next, 2);
      const std::string main = VariantAsRun(13).main;
      const std::string document = before + main;
      EXPECT_EQ(UnitLengthAt(document, before.size() + main.find("\\begin{picture}")), 1);
      EXPECT_EQ(alphaPut(main), own);
    }
  }
}

// Mechanism 1 draws the rod where the printed sine puts it: B above A for a
// positive sine, below it for a negative one.
TEST_F(LagrangeAccelTest, RodStandsInTheQuadrantOfItsSine) {
  DynamicsHead(13);
  for (int p3 : {1, 3, 4, 7}) {
    for (int p4 : {1, 2}) {
      SCOPED_TRACE(::testing::Message() << p3 << " " << p4);
      const DynWritten w = RunVariant({1, 2, p3, p4, 6, 3, 9});
      const double sine = NumberAfter(w.main, "\\sin(\\varphi)= ");
      EXPECT_EQ(sine < 0, p3 <= 3);
      EXPECT_GT(FirstRodRise(w.main) * sine, 0) << w.main;
    }
  }
}

// The picture's polylines ("\\mt{x}{y}" then "\\pp{x}{y}"...) in the order drawn;
// a dashed line ("\\multiput(x,y)(sx,sy){n}{\\mt{0}{0}\\pp{dx}{dy}}") counts as
// one line over its whole span.
std::vector<std::vector<Pt>> Polylines(const std::string& main) {
  std::vector<std::vector<Pt>> out;
  const std::size_t begin = main.find("\\begin{picture}");
  for (std::size_t at = main.find("\\", begin); at != std::string::npos && at < main.size();
       at = main.find("\\", at + 1)) {
    double x0 = 0, y0 = 0, sx = 0, sy = 0, dx = 0, dy = 0;
    int n = 0;
    if (std::sscanf(main.c_str() + at, "\\multiput(%lf,%lf)(%lf,%lf){%d}{\\mt{0}{0}\\pp{%lf}{%lf}}",
                    &x0, &y0, &sx, &sy, &n, &dx, &dy) == 7) {
      out.push_back({{x0, y0}, {x0 + (n - 1) * sx + dx, y0 + (n - 1) * sy + dy}});
      at = main.find("}}", at);
      continue;
    }
    const bool mt = main.compare(at, 4, "\\mt{") == 0, pp = main.compare(at, 4, "\\pp{") == 0;
    double x = 0, y = 0;
    if ((!mt && !pp) || std::sscanf(main.c_str() + at + 3, "{%lf}{%lf}", &x, &y) != 2) continue;
    if (mt || out.empty()) out.emplace_back();
    out.back().push_back({x, y});
  }
  return out;
}

double Degrees(Pt from, Pt to) { return std::atan2(to.y - from.y, to.x - from.x) * 180 / M_PI; }

// Every angle mark drawn as an arc with one side horizontal or vertical: its
// opening in degrees, when a drawn straight line (a rod, a guide, a face of
// an outline) leaves its vertex along the other side; -1 when none does.
std::vector<double> MarkedAngles(const std::string& main) {
  const std::vector<std::vector<Pt>> lines = Polylines(main);
  std::vector<double> out;
  for (const std::vector<Pt>& arc : lines) {
    if (arc.size() < 4) continue;
    const Pt a = arc.front(), b = arc[arc.size() / 2], c = arc.back();
    const double d = 2 * (a.x * (b.y - c.y) + b.x * (c.y - a.y) + c.x * (a.y - b.y));
    if (std::abs(d) < 1e-9) continue;
    auto sq = [](Pt p) { return p.x * p.x + p.y * p.y; };
    const Pt o{(sq(a) * (b.y - c.y) + sq(b) * (c.y - a.y) + sq(c) * (a.y - b.y)) / d,
               (sq(a) * (c.x - b.x) + sq(b) * (a.x - c.x) + sq(c) * (b.x - a.x)) / d};
    const double r = std::hypot(a.x - o.x, a.y - o.y);
    bool round = true;
    for (Pt p : arc) round = round && std::abs(std::hypot(p.x - o.x, p.y - o.y) - r) < 0.05 * r;
    const double ta = Degrees(o, a), tc = Degrees(o, c);
    auto on_axis = [](double t) { return std::abs(std::remainder(t, 90.0)) <= 0.5; };
    if (!round || (!on_axis(ta) && !on_axis(tc))) continue;
    const double side = on_axis(ta) ? tc : ta;  // the end off the axis
    const double cosine = ((a.x - o.x) * (c.x - o.x) + (a.y - o.y) * (c.y - o.y)) / (r * r);
    const double opening = std::acos(std::clamp(cosine, -1.0, 1.0)) * 180 / M_PI;
    double found = -1;
    for (const std::vector<Pt>& l : lines) {
      if (l.size() < 2 || (l.size() > 2 && &l == &arc)) continue;
      for (std::size_t i = 0; i + 1 < l.size(); ++i) {
        for (const auto& [near, far] : {std::pair{l[i], l[i + 1]}, std::pair{l[i + 1], l[i]}}) {
          if (std::hypot(near.x - o.x, near.y - o.y) < 3 && std::hypot(far.x - o.x, far.y - o.y) > 10 &&
              std::abs(std::remainder(Degrees(o, far) - side, 360.0)) < 1) {
            found = opening;
          }
        }
      }
    }
    out.push_back(found);
  }
  return out;
}

// Mechanisms 1, 7, 11, 13 and 16 draw their rod or guide, 6 its rod, 2 and 9
// their bevelled face, 3, 4 and 8 the radius to the rim's point mass or
// hinge, at the printed angle (within a degree), in the quadrant of its
// sign, and mark that angle with an arc between the drawn line and the
// horizontal (mechanism 2: the press's vertical line of motion); mechanism
// 8's mirrored figure (P3 >= 5) prints the obtuse angle's cosine and marks
// that angle from the same side.
TEST_F(LagrangeAccelTest, FiguresDrawThePrintedAngles) {
  DynamicsHead(13);
  for (int mechanism : {1, 2, 3, 4, 6, 7, 8, 9, 11, 13, 16}) {
    ForModelGrid(mechanism, [&](const VariantParams& p) {
      SCOPED_TRACE(::testing::Message() << p.p1 << " " << p.p2 << " " << p.p3 << " " << p.p4 << " " << p.p5
                                        << " " << p.p6 << " " << p.p7);
      const DynWritten w = RunVariant(p);
      double sine = 0;
      if (mechanism == 9) {
        const std::string angle = "\\alpha=\\pi/";
        const std::size_t at = w.main.find(angle);
        ASSERT_NE(at, std::string::npos) << w.main;
        sine = std::sin(M_PI / (w.main[at + angle.size()] - '0'));
      } else {
        sine = mechanism == 1                    ? NumberAfter(w.main, "\\sin(\\varphi)= ")
               : mechanism == 2                  ? NumberAfter(w.main, "\\sin\\alpha= ")
               : mechanism == 6 || mechanism == 7 ? NumberAfter(w.main, "\\sin\\alpha=")
               : mechanism == 8 && p.p3 >= 5     ? std::sin(std::acos(NumberAfter(w.main, "\\cos\\varphi=")))
               : mechanism <= 8                  ? NumberAfter(w.main, "\\sin\\varphi=")
               : mechanism == 11                 ? NumberAfter(w.main, "\\sin\\alpha=") / 5
               : mechanism == 13                 ? std::sin(M_PI / 3)
                                                 : 0.6;
      }
      if (mechanism == 13) {
        ASSERT_TRUE(Has(w.main, "$\\varphi=\\pi/3$")) << w.main;
      }
      const double acute = std::asin(std::abs(sine)) * 180 / M_PI;
      const double printed =
          mechanism == 8 && p.p3 >= 5 ? std::acos(NumberAfter(w.main, "\\cos\\varphi=")) * 180 / M_PI : acute;
      const std::vector<double> marked = MarkedAngles(w.main);
      ASSERT_EQ(marked.size(), 1u) << w.main;
      EXPECT_NEAR(marked[0], printed, 1) << w.main;
      if (mechanism == 1) {
        const std::vector<Pt> rod = Polylines(w.main).front();
        EXPECT_NEAR(Degrees(rod[0], rod[1]), std::asin(sine) * 180 / M_PI, 1) << w.main;
      }
    });
  }
}

// Mechanism 5 is the rhombus its statement names, on the hinges O and C
// with the joints A and B, and its rocker CA makes the printed α with CO,
// as its arc marks it (it was drawn at 68.2° for sin α = 0.6 and 0.8).
TEST_F(LagrangeAccelTest, MechanismFiveIsTheRhombusAtThePrintedAngle) {
  DynamicsHead(13);
  const std::regex hinge(R"(\\put\((-?[\d.]+),(-?[\d.]+)\)\{\\usebox\{\\hing\}\})");
  const std::regex joint(R"(\\put\((-?[\d.]+),(-?[\d.]+)\)\{\\CR\})");
  // sin α is 0.8 or 0.6 by P2 and P7, OA by P5, the force's place by P2.
  std::vector<VariantParams> grid;
  for (int p2 = 1; p2 <= 4; ++p2)
    for (int p3 : {1, 3, 5})
      for (int p5 : {1, 6, 12})
        for (int p6 = 1; p6 <= 3; ++p6)
          for (int p7 : {1, 5}) grid.push_back({5, p2, p3, 1, p5, p6, p7});
  for (const VariantParams& p : grid) {
    SCOPED_TRACE(::testing::Message() << p.p1 << " " << p.p2 << " " << p.p3 << " " << p.p4 << " " << p.p5
                                      << " " << p.p6 << " " << p.p7);
    const DynWritten w = RunVariant(p);
    ASSERT_TRUE(Has(w.main, "имеющего форму ромба"));
    const double sa = NumberAfterOr(w.main, "\\sin\\alpha=", NumberAfterOr(w.main, "\\sin\\alpha =", 0));
    ASSERT_GT(sa, 0);
    std::vector<Pt> hinges, joints;
    for (std::sregex_iterator it(w.main.begin(), w.main.end(), hinge), end; it != end; ++it)
      hinges.push_back({std::stod((*it)[1]), std::stod((*it)[2])});
    for (std::sregex_iterator it(w.main.begin(), w.main.end(), joint), end; it != end; ++it)
      joints.push_back({std::stod((*it)[1]), std::stod((*it)[2])});
    ASSERT_EQ(hinges.size(), 2u);
    ASSERT_EQ(joints.size(), 2u);
    const Pt O = hinges[0].x < hinges[1].x ? hinges[0] : hinges[1];
    const Pt C = hinges[0].x < hinges[1].x ? hinges[1] : hinges[0];
    const Pt A = joints[0].x < joints[1].x ? joints[0] : joints[1];
    const Pt B = joints[0].x < joints[1].x ? joints[1] : joints[0];
    const auto len = [](Pt a, Pt b) { return std::hypot(b.x - a.x, b.y - a.y); };
    const double side = len(O, C);
    for (double l : {len(O, A), len(A, B), len(C, B)}) EXPECT_NEAR(l, side, 0.01 * side);
    const double printed = std::asin(sa) * 180 / M_PI;
    EXPECT_NEAR(180 - Degrees(C, A), printed, 1);
    const std::vector<double> marked = MarkedAngles(w.main);
    ASSERT_EQ(marked.size(), 1u);
    EXPECT_NEAR(marked[0], printed, 1);
  }
}

// Mechanisms 14 and 15 hinge the rod on the cylinder's rim at the φ the
// statement asks at (π/2; it was drawn at 150°), and the arc marks that φ.
TEST_F(LagrangeAccelTest, RimHingeStandsAtTheAskedAngle) {
  DynamicsHead(13);
  const std::regex joint(R"(\\put\((-?[\d.]+),(-?[\d.]+)\)\{\\CR\})");
  const std::regex rim(R"(\\put\((-?[\d.]+),(-?[\d.]+)\)\{\\circle\{40\}\})");
  for (int mechanism : {14, 15}) {
    for (int p2 = 1; p2 <= 4; ++p2) {
      SCOPED_TRACE(::testing::Message() << mechanism << " " << p2);
      const DynWritten w = RunVariant({mechanism, p2, 2, 1, 3, 1, 21});
      ASSERT_TRUE(Has(w.main, "при $\\varphi=\\pi/2$"));
      std::smatch j, c;
      ASSERT_TRUE(std::regex_search(w.main, j, joint));
      ASSERT_TRUE(std::regex_search(w.main, c, rim));
      const Pt hinge{std::stod(j[1]), std::stod(j[2])}, centre{std::stod(c[1]), std::stod(c[2])};
      EXPECT_NEAR(std::hypot(hinge.x - centre.x, hinge.y - centre.y), 20, 0.1);
      EXPECT_NEAR(Degrees(centre, hinge), 90, 1);
      const std::vector<double> marked = MarkedAngles(w.main);
      ASSERT_EQ(marked.size(), 1u);
      EXPECT_NEAR(marked[0], 90, 1);
    }
  }
}

// Mechanisms 1 and 6 draw the cylinder's radius to the rod AB as the printed
// r to L (1 drew it 1.2 times too big at places, 6 drew a 2 m cylinder as
// half of AB = 1 m), the disk inside the declared picture.
TEST_F(LagrangeAccelTest, CylinderToRodAsPrinted) {
  DynamicsHead(13);
  static const std::regex header(R"(\\begin\{picture\}\(([\d.]+),([\d.]+)\)\((-?[\d.]+),(-?[\d.]+)\))");
  static const std::regex circle(R"(\\put\((-?[\d.]+),(-?[\d.]+)\)\{\\circle\{(\d+)\}\})");
  static const std::regex joint(R"(\\put\((-?[\d.]+),(-?[\d.]+)\)\{\\CR\})");
  std::vector<VariantParams> grid;
  for (int p2 = 1; p2 <= 4; ++p2)
    for (int p3 : {1, 4, 5})
      for (int p4 = 1; p4 <= 2; ++p4)
        for (int p5 : {1, 6, 12})
          for (int p6 = 1; p6 <= 3; ++p6)
            for (int p7 : {1, 5, 9, 12}) grid.push_back({1, p2, p3, p4, p5, p6, p7});
  for (int p3 : {1, 5})
    for (int p4 = 1; p4 <= 2; ++p4)
      for (int p6 = 1; p6 <= 3; ++p6)
        for (int p7 = 0; p7 < 64; ++p7) grid.push_back({6, 3, p3, p4, 2, p6, p7});
  for (const VariantParams& p : grid) {
    SCOPED_TRACE(::testing::Message() << p.p1 << " " << p.p2 << " " << p.p3 << " " << p.p4 << " " << p.p5
                                      << " " << p.p6 << " " << p.p7);
    const std::string main = RunVariant(p).main;
    const double r = NumberAfterOr(main, "цилиндр радиуса ", NumberAfterOr(main, "Цилиндр радиуса ", 0));
    const double L = NumberAfterOr(main, "$AB$ длиной ", NumberAfterOr(main, "$AB=", 0));
    ASSERT_GT(r, 0) << main;
    ASSERT_GT(L, 0) << main;
    std::smatch m;
    ASSERT_TRUE(std::regex_search(main, m, header));
    const double w = std::stod(m[1]), h = std::stod(m[2]), x0 = std::stod(m[3]), y0 = std::stod(m[4]);
    std::vector<std::smatch> disks;
    for (std::sregex_iterator i(main.begin(), main.end(), circle), end; i != end; ++i) disks.push_back(*i);
    ASSERT_EQ(disks.size(), 1u) << main;
    const Pt c{std::stod(disks[0][1]), std::stod(disks[0][2])};
    const double rad = std::stod(disks[0][3]) / 2;
    EXPECT_GE(c.x - rad, x0);
    EXPECT_LE(c.x + rad, x0 + w);
    EXPECT_GE(c.y - rad, y0);
    EXPECT_LE(c.y + rad, y0 + h);
    if (p.p1 == 6) {  // its planes, guide and arrow too, plain and mirrored (the disk ran 40 past)
      const Extent ink = DrawnExtent(FigureOf(main));
      EXPECT_GE(ink.left, x0 - 1);
      EXPECT_LE(ink.right, x0 + w + 1);
    }
    std::vector<Pt> ends;  // A and B: the joints off the cylinder's axle
    for (std::sregex_iterator i(main.begin(), main.end(), joint), end; i != end; ++i) {
      const Pt q{std::stod((*i)[1]), std::stod((*i)[2])};
      if (std::hypot(q.x - c.x, q.y - c.y) > 1) ends.push_back(q);
    }
    ASSERT_EQ(ends.size(), 2u) << main;
    const double ab = std::hypot(ends[1].x - ends[0].x, ends[1].y - ends[0].y);
    EXPECT_NEAR(rad / ab, r / L, 0.05 * r / L) << main;
  }
}

// Mechanism 9's letters stand inside the picture the figure declares, plain
// and mirrored, at every angle: a ticket's frame runs along its edge.
TEST_F(LagrangeAccelTest, WedgeLettersStayInsideThePicture) {
  DynamicsHead(13);
  static const std::regex header(R"(\\begin\{picture\}\(([\d.]+),([\d.]+)\)\((-?[\d.]+),(-?[\d.]+)\))");
  static const std::regex letter(R"(\\put\((-?[\d.]+),(-?[\d.]+)\)\{[^{}]*\{?\$([^$]+)\$)");
  ForModelGrid(9, [&](const VariantParams& p) {
    SCOPED_TRACE(::testing::Message() << p.p2 << " " << p.p3 << " " << p.p4 << " " << p.p5 << " "
                                      << p.p6 << " " << p.p7);
    const std::string main = RunVariant(p).main;
    std::smatch m;
    ASSERT_TRUE(std::regex_search(main, m, header));
    const double w = std::stod(m[1]), h = std::stod(m[2]), x0 = std::stod(m[3]),
                 y0 = std::stod(m[4]);
    const std::string pic = m.suffix().str().substr(0, m.suffix().str().find("\\end{picture}"));
    int letters = 0;
    for (std::sregex_iterator i(pic.begin(), pic.end(), letter), end; i != end; ++i, ++letters) {
      const double x = std::stod((*i)[1]), y = std::stod((*i)[2]);
      SCOPED_TRACE((*i)[3].str());
      EXPECT_GE(x, x0);
      EXPECT_LE(x + 6, x0 + w);
      EXPECT_GE(y, y0);
      EXPECT_LE(y + 6, y0 + h);
    }
    EXPECT_GE(letters, 3);
  });
}

// Mechanism 12 over every parameter combination: the key's acceleration is
// the model's, built from the statement (P a magnitude, its sense the
// arrow's), and no datum is stated as a negative number.
TEST_F(LagrangeAccelTest, BarUnderRollingBodiesAgreesWithItsModelEverywhere) {
  DynamicsHead(13);
  // One unit for M in every variant: N·m with both decimals.
  const std::regex moment(R"(момент \$M=\d+\.\d\d\$~Н\$\\cdot\$м, )");
  ForEachParams(12, [&](const VariantParams& p) {
    SCOPED_TRACE(::testing::Message() << p.p2 << p.p3 << p.p4 << " " << p.p5 << " " << p.p6 << " "
                                      << p.p7);
    const DynWritten w = RunVariant(p);
    ASSERT_FALSE(Has(w.main, "=-")) << w.main;
    ASSERT_TRUE(std::regex_search(w.main, moment)) << w.main;
    const ModelCase c = Mechanism12(p, w.main);
    const double eps = CellValue(Cells(w.ans), kEps);
    const double expected = c.model.Accel(c.q0, c.rate) * c.asked;
    ASSERT_NEAR(eps, expected, 0.01 * (1 + std::abs(expected))) << w.main << w.ans;
  });
}

}  // namespace

namespace {

// The head: the task and its units in the main file (tickets repeat it),
// the forms of T above the table.
TEST_F(LagrangeAccelTest, HeadWritesTheTaskAndTheForms) {
  const DynWritten w = DynamicsHead(13);
  EXPECT_EQ(w.main,
            "Используя уравнение Лагранжа 2-го рода, найти ускорение указанного звена механизма: "
            "угловое --- в рад/с$^2$, линейное --- в м/с$^2$.\n");
  EXPECT_EQ(VariantBoxWidth, 340);
  EXPECT_TRUE(Has(w.ans, " \\ \\ \\ $$T=\\frac{\\dot q^2}{2}(A+B\\sin^2 q)$$  \\ \\ \\ {\\small "
                         "*)$T=\\frac{\\dot q^2}{2}(A+B\\cos^2 q +C\\sin q)$; "
                         "**)$T=\\frac{\\dot q^2}{2}(A+B\\cos q)$; "
                         "***)$T=\\frac{\\dot q^2}{2}(A+B\\sin q)$.}\\vskip2mm "));
  EXPECT_TRUE(Has(w.ans, "\\No &\\scriptsize уск.&\\scriptsize уск.(числ) & $Q$&$Q_{\\mbox{\\tiny числ}}$"
                         "&$A$ &$A_{\\mbox{\\tiny числ}}$&$B$&$C$\\\\\\hline\n"));
}

struct Pinned {
  VariantParams p;
  char channel;  // 'm' the main file, 'a' the answers
  const char* text;
  bool present = true;
};

// Worked facts of single variants (P7 = 19 has bits 1, 2 and 5; P7 = 12 bits
// 3 and 4; P7 = 14 bits 2, 3, 4).
const Pinned kPinned[] = {
    // Mechanism 1, r = 1: o = -10·L pushes the block back, M < 0 is drawn clockwise.
    {{1, 1, 4, 1, 1, 1, 1}, 'a', "1&3/2&1.5&24&24&16&16&0&--"},
    {{1, 1, 4, 1, 1, 1, 1}, 'm', "К цилиндру приложен момент $M=20$~Н$\\cdot$м. \n"},
    {{1, 1, 4, 1, 1, 1, 1}, 'm', "{\\usebox{\\MomentpLeftmm}}"},
    // A printed sin φ = -0.6 puts B below A: the force on the block turns the
    // rod counter-clockwise, ε = +2 and Q = +150.
    {{1, 3, 1, 1, 6, 3, 9}, 'm', "$\\sin(\\varphi)= -0.6$"},
    {{1, 3, 1, 1, 6, 3, 9}, 'a', "1&2&2&150&150&75&75&0&--"},
    // P2 = 4 loads the cylinder whatever P6 says.
    {{1, 4, 4, 1, 1, 3, 1}, 'm', "К цилиндру приложен момент "},
    // Mechanism 3: F = -2 is printed 2 and drawn downwards.
    {{3, 1, 4, 1, 1, 1, 1}, 'm', "к муфте --- сила $F=2$~Н."},
    {{3, 1, 4, 1, 1, 1, 1}, 'm', "\\vector(0,-1)"},
    // Mechanism 4: P3 = 3 and P6 = 3 give ε = 20.
    {{4, 1, 3, 1, 1, 3, 1}, 'a', "1&20&20&441/10&44.1&441/200&2.2&0&--"},
    // Mechanism 6, P2 = 2: ε = 0, F = -k printed k and drawn reversed, Q = 0.
    {{6, 2, 1, 1, 1, 1, 1}, 'a', "1&0&0&0&0&12&12&0&--"},
    {{6, 2, 1, 1, 1, 1, 1}, 'm', "$F=1$~Н."},
    {{6, 2, 1, 1, 1, 1, 1}, 'm', "\\vector(-1,0)"},
    // Mechanism 8: P3 = 4 and 5 state the same; the mirrored row turns ε and Q.
    {{8, 1, 4, 1, 1, 1, 1}, 'a', "1&-5&-5&-364&-364&52&52&40***&--"},
    {{8, 1, 5, 1, 1, 1, 1}, 'a', "1&5&5&364&364&52&52&40***&--"},
    // Mechanism 9, P4 = P5 = 1, P6 = 2, A = 16 >= P = 14: the wedge is pushed
    // the other way, F = A + P, and speeds up along F; with A = 8 < P it
    // slows down, -1 along F.
    {{9, 4, 1, 1, 1, 2, 14}, 'a', "1&1&1&16&16&16&16&0&--"},
    {{9, 4, 1, 1, 1, 2, 14}, 'm', "на клин массой 5~кг --- сила $F=30$~Н; "},
    {{9, 4, 1, 1, 1, 2, 14}, 'm', "error", false},
    {{9, 1, 1, 1, 1, 2, 32}, 'a', "1&-1&-1&-8&-8&8&8&0&--"},
    // Mechanism 10, P6 = 3, P2 = 1: ω = 2, m_k = 2, ε = -2; at 3π/4 ε = +2.
    {{10, 1, 1, 1, 1, 3, 1}, 'a', "1&--&-2&0&0&4&4&8&--"},
    {{10, 1, 1, 1, 1, 3, 1}, 'm', "Масса кулисы со штоком равна 2~кг."},
    {{10, 1, 1, 1, 1, 3, 1}, 'm', "$\\varphi=\\pi/4 $, $\\dot\\varphi=2$~рад/с. "},
    {{10, 1, 5, 1, 1, 3, 1}, 'a', "1&--&2&"},
    {{10, 1, 5, 1, 1, 3, 1}, 'm', "$\\varphi=3\\pi/4 $, $\\dot\\varphi=2$~рад/с. "},
    // Mechanism 12, P4 = 1, P5 = 12, r = 5: F = 720. F's work per unit of
    // the bar's shift is 720/6, and P takes it back: P is stated as 120 and
    // drawn against the bar's x; the cylinder's radius (r + 1) is stated.
    {{12, 4, 1, 1, 12, 1, 12}, 'm', "к оси блока --- сила  $F=720$~Н, "},
    {{12, 4, 1, 1, 12, 1, 12}, 'm', "к бруску --- сила  $P=120$~Н. "},
    {{12, 4, 1, 1, 12, 1, 12}, 'm', "\\put(85,-6){\\thicklines\\vector(-1,0){15}"},
    {{12, 4, 1, 1, 12, 1, 12}, 'm', " Ось цилиндра радиусом 6~см неподвижна.\n"},
    {{12, 4, 1, 2, 12, 1, 12}, 'm', " Радиус цилиндра 6~см.\n"},
    {{12, 4, 1, 2, 12, 1, 12}, 'm', "к оси цилиндра --- сила  $F=108$~Н, "},
    // What the key counts is stated: both bodies' contact with the bar, the
    // thread's step, and the massless body of P2 = 1, 2, 3.
    {{12, 1, 1, 1, 1, 1, 12},
     'm',
     "Цилиндр касается бруска и вращается без проскальзывания; нить от цилиндра "
     "намотана на внутренний обод блока.\nМасса цилиндра равна 2~кг, "
     "бруска --- 1~кг. \nМассой блока пренебречь. \n"},
    {{12, 2, 1, 2, 1, 1, 12},
     'm',
     "Блок касается бруска внешним ободом без проскальзывания; нить "
     "намотана на его внутренний обод.\n"},
    {{12, 2, 1, 2, 1, 1, 12}, 'm', "Массой цилиндра пренебречь. \n"},
    // The block's radius of inertia stands only where the block has mass.
    {{12, 1, 1, 1, 1, 1, 12}, 'm', "Радиус инерции блока", false},
    {{12, 2, 1, 2, 1, 1, 12}, 'm', " Радиус инерции блока 6~см.\n"},
    {{12, 3, 1, 2, 1, 1, 12}, 'm', "Массой бруска пренебречь. \n"},
    {{12, 4, 1, 2, 1, 1, 12}, 'm', "пренебречь", false},
    // 99 N·cm is 0.99 N·m, not 1.
    {{12, 1, 1, 2, 11, 1, 12}, 'm', "К цилиндру приложен момент $M=0.99$~Н$\\cdot$м, \n"},
    // 45 N·cm is stated in N·m.
    {{12, 1, 3, 1, 1, 1, 10}, 'm', "К цилиндру приложен момент $M=0.45$~Н$\\cdot$м, \n"},
    // 9 N·cm too, as 0.09 N·m.
    {{12, 1, 1, 2, 1, 1, 12}, 'm', "К цилиндру приложен момент $M=0.09$~Н$\\cdot$м, \n"},
    // Mechanism 14, P2 = 1, d₁ = d₂ = d₅ = 1, P3 = 7: Q = 364, ε = 364/52.
    {{14, 1, 7, 1, 1, 1, 19}, 'a', "1&7&7&364&364&38&38&9&14*"},
    // Mechanism 16: k₂ = 4, f = 1, m_r = 5, P3 = 1 give M = 8.
    {{16, 1, 1, 2, 1, 1, 3}, 'm', " К стержню приложен  момент $M=8$~Н$\\cdot$м, к \n"},
    {{16, 1, 1, 2, 1, 1, 3}, 'm', "{\\usebox{\\MomentpLeftmm}}"},
    {{16, 1, 1, 2, 1, 1, 3}, 'a', "1&3&3&8&8&8/3&2.67&0&--"},
    // Mechanism 17, d₂ = 1.
    {{17, 1, 1, 1, 1, 1, 2}, 'm', " Даны радиусы: $r_1=r_2=2$~м. "},
    // Mechanism 18: A = 33.75 with ε and Q of one sign.
    {{18, 1, 1, 1, 1, 2, 1}, 'a', "1&1&1&135/4&33.75&135/4&33.75&0&--"},
    {{18, 1, 1, 1, 1, 1, 1}, 'a', "1&2&2&135/2&67.5&135/4&33.75&0&--"},
};

TEST_F(LagrangeAccelTest, PinnedFacts) {
  DynamicsHead(13);
  for (const Pinned& c : kPinned) {
    SCOPED_TRACE(::testing::Message() << c.p.p1 << " " << c.p.p2 << c.p.p3 << c.p.p4 << " "
                                      << c.p.p5 << " " << c.p.p6 << " " << c.p.p7 << ": " << c.text);
    const DynWritten w = RunVariant(c.p);
    const std::string& text = c.channel == 'm' ? w.main : w.ans;
    EXPECT_EQ(Has(text, c.text), c.present) << text;
  }
}

// Mechanism 5 writes no moment where the force alone gives the acceleration.
TEST_F(LagrangeAccelTest, MechanismFiveWithoutMoment) {
  DynamicsHead(13);
  int found = 0;
  ForEachParams(5, [&](const VariantParams& p) {
    if (p.p7 > 12) return;
    const DynWritten w = RunVariant(p);
    if (!Has(w.main, " К точке ")) return;
    ++found;
    SCOPED_TRACE(w.main);
    EXPECT_TRUE(Has(w.main, "$~м. \n К точке "));
    EXPECT_FALSE(Has(w.main, "umoment"));
    EXPECT_FALSE(Has(w.main, "$M$"));
  });
  EXPECT_GT(found, 0);
}

// P1 = 14 and 15 are one mechanism; P7 = 32 is the pattern of five zero bits.
TEST_F(LagrangeAccelTest, SameMechanismAndEmptyBitPattern) {
  DynamicsHead(13);
  for (const VariantParams& p : kModelParams) {
    VariantParams a = p, b = p;
    a.p1 = 14, b.p1 = 15;
    const DynWritten wa = RunVariant(a), wb = RunVariant(b);
    EXPECT_EQ(wa.main, wb.main);
    EXPECT_EQ(wa.ans, wb.ans);
    for (int mechanism : {6, 7, 8, 9, 10, 11, 12, 13, 16, 17, 18}) {
      SCOPED_TRACE(mechanism);
      VariantParams c = p, d = p;
      c.p1 = d.p1 = mechanism;
      c.p7 = 32, d.p7 = 0;
      const DynWritten wc = RunVariant(c), wd = RunVariant(d);
      EXPECT_EQ(wc.main, wd.main);
      EXPECT_EQ(wc.ans, wd.ans);
    }
  }
}

// No figure keeps a blank that picture mode would set (it shifts what
// follows), plain and mirrored. The declared picture sizes are the problem's
// own and some drawings reach past them, so points outside are not counted.
TEST_F(LagrangeAccelTest, FiguresKeepNoStrayBlanks) {
  DynamicsHead(13);
  for (int mechanism = 1; mechanism <= 18; ++mechanism) {
    for (VariantParams p : kModelParams) {
      p.p1 = mechanism;
      SCOPED_TRACE(::testing::Message() << p.p1 << " " << p.p2 << " " << p.p3 << " " << p.p4 << " " << p.p5
                                        << " " << p.p6 << " " << p.p7);
      const DynWritten w = RunVariant(p);
      for (const std::string& stray : PictureStrays(w.main)) {
        EXPECT_TRUE(Has(stray, " outside (")) << stray;
      }
    }
  }
}

}  // namespace

namespace {

// Letters keep a letter's clearance off every line, judged on the written
// picture without the letter: the hinged parallelogram's (mechanism 13, the
// same figure for all data) M off the rod AA' below the sleeve, which ran a
// hair from it, and O off its hinge's ring, at every level; the cylinder's M
// of the slotted link (mechanism 10) off the rim of a small cylinder, over
// its radii, both senses of the moment and plain and mirrored.
TEST_F(LagrangeAccelTest, LettersClearOfTheLines) {
  const auto expectClear = [](const std::string& main, const char* name) {
    SCOPED_TRACE(name);
    const std::optional<PlaceCostParts> parts =
        PutPartsOnItsPicture(main, std::string("\\scriptsize \\Brown{") + name + "}");
    ASSERT_TRUE(parts.has_value());
    EXPECT_FALSE(parts->Grazed()) << "strokes through " << parts->middles << " " << parts->glyphs
                                  << ", close " << parts->close;
  };
  for (int level : {1, 5, 9}) {
    DynamicsHead(13, level);
    for (const VariantParams& p : {VariantParams{13, 4, 1, 2, 7, 2, 19}, VariantParams{13, 1, 7, 1, 1, 1, 1},
                                   VariantParams{13, 3, 3, 2, 12, 3, 26}}) {
      SCOPED_TRACE(::testing::Message() << "level " << level << " P " << p.p2 << p.p3 << p.p4 << " "
                                        << p.p5 << " " << p.p6 << " " << p.p7);
      const std::string main = DynamicsVariant(13, p, level).main;
      for (const char* name : {"$M$", "$O$", "$O'$", "$A$", "$B$", "$A'$", "$\\varphi$"})
        expectClear(main, name);
    }
  }
  DynamicsHead(13, 9);
  for (int p2 = 1; p2 <= 4; ++p2)
    for (int p4 = 1; p4 <= 2; ++p4)
      for (int p6 = 1; p6 <= 3; ++p6)
        for (int p7 : {1, 13, 14, 19, 26, 31}) {
          const VariantParams p{10, p2, 6, p4, 8, p6, p7};
          SCOPED_TRACE(::testing::Message() << "P 10 " << p2 << " 6 " << p4 << " 8 " << p6 << " " << p7);
          expectClear(DynamicsVariant(13, p, 9).main, "$M$");
        }
}

}  // namespace

namespace {

// ------------------------------------------- what the forces' marks run over

struct Seg {
  Pt a, b;
};

double DistToSeg(Pt p, const Seg& s) {
  const double dx = s.b.x - s.a.x, dy = s.b.y - s.a.y, len2 = dx * dx + dy * dy;
  const double t = len2 > 0 ? std::clamp(((p.x - s.a.x) * dx + (p.y - s.a.y) * dy) / len2, 0.0, 1.0) : 0;
  return std::hypot(p.x - s.a.x - t * dx, p.y - s.a.y - t * dy);
}

// The closed outline through the path's points.
std::vector<Seg> Outline(const std::vector<Pt>& path) {
  std::vector<Seg> out;
  for (std::size_t i = 0; i + 1 < path.size(); ++i) out.push_back({path[i], path[i + 1]});
  if (path.size() > 2) out.push_back({path.back(), path.front()});
  return out;
}

// How near p comes to the closed outline; negative inside it (even-odd).
double SignedDist(Pt p, const std::vector<Seg>& outline) {
  double d = 1e9;
  bool inside = false;
  for (const Seg& s : outline) {
    d = std::min(d, DistToSeg(p, s));
    if ((s.a.y > p.y) != (s.b.y > p.y) &&
        p.x < s.a.x + (p.y - s.a.y) * (s.b.x - s.a.x) / (s.b.y - s.a.y))
      inside = !inside;
  }
  return inside ? -d : d;
}

// The arrow labelled "$\vec F$": its tail and its tip.
std::optional<Seg> ForceArrow(const std::string& main) {
  static const std::regex kArrow(
      R"(\\put\((-?[\d.]+),(-?[\d.]+)\)\{(?:\\thicklines)?\\vector\((-?\d),(-?\d)\)\{([\d.]+)\}[^\n]*\n)"
      R"(\\put\([^)]*\)\{\\scriptsize \\Brown\{\$\\vec F\$\}\})");
  std::smatch m;
  if (!std::regex_search(main, m, kArrow)) return std::nullopt;
  const Pt tail{std::stod(m[1]), std::stod(m[2])};
  const double dx = std::stod(m[3]), dy = std::stod(m[4]), len = std::stod(m[5]);
  return Seg{tail, {tail.x + dx * len, tail.y + dy * len}};
}

// How near the nearest of pts comes to the outline (negative: inside).
double Nearest(const std::vector<Pt>& pts, const std::vector<Seg>& outline) {
  double d = 1e9;
  for (const Pt& p : pts) d = std::min(d, SignedDist(p, outline));
  return d;
}

std::vector<Pt> Along(const Seg& s) {
  std::vector<Pt> pts;
  for (int k = 0; k <= 40; ++k) pts.push_back({s.a.x + (s.b.x - s.a.x) * k / 40, s.a.y + (s.b.y - s.a.y) * k / 40});
  return pts;
}

// The hatchings "\put(x,y){\strichX{k}}": their bands, 2k long and 2 deep.
std::vector<std::vector<Seg>> Hatchings(const std::string& main) {
  static const std::regex kHatch(R"(\\put\((-?[\d.]+),(-?[\d.]+)\)\{\\strich([dulr])\{(\d+)\}\})");
  std::vector<std::vector<Seg>> out;
  for (std::sregex_iterator it(main.begin(), main.end(), kHatch), end; it != end; ++it) {
    const double x = std::stod((*it)[1]), y = std::stod((*it)[2]), len = 2 * std::stod((*it)[4]);
    const char side = (*it)[3].str()[0];
    const double x1 = side == 'l' ? x - 2 : side == 'r' ? x + 2 : x + len;
    const double y1 = side == 'd' ? y - 2 : side == 'u' ? y + 2 : y + len;
    out.push_back(Outline({{x, y}, {x1, y}, {x1, y1}, {x, y1}}));
  }
  return out;
}

// The force and the moment on the cylinder squeezed between the load and
// the inclined piston keep off the piston and the load, whatever the slope
// (the piston's face leans over the cylinder's top: F rose through it and
// the moment's arc ran over it and the load's corner), and M stands by its
// arc. The force on the sleeve of the disc mechanism keeps off the guides'
// hatchings for either sign of F (its head ran over the upper one).
TEST_F(LagrangeAccelTest, ForcesAndMomentsKeepOffTheBodiesAroundThem) {
  constexpr double kClear = 1;
  for (int level : {1, 5}) {
    DynamicsHead(13, level);
    for (int p2 = 1; p2 <= 4; ++p2)
      for (int p4 = 1; p4 <= 2; ++p4) {
        SCOPED_TRACE(::testing::Message() << "mechanism 11, level " << level << " P2 " << p2 << " P4 " << p4);
        const std::string main = DynamicsVariant(13, {11, p2, 6, p4, 10, 1, 14}, level).main;
        const std::vector<Seg> piston = Outline(PathAfter(main, "\\OliveGreen{\\speh%\n"));
        const std::vector<Seg> load = Outline(PathAfter(main, "\\Blue{\\speh%\n"));
        ASSERT_EQ(piston.size(), 8u);
        ASSERT_EQ(load.size(), 8u);
        const std::optional<Seg> f = ForceArrow(main);
        ASSERT_TRUE(f.has_value());
        EXPECT_GT(Nearest(Along(*f), piston), kClear) << "F on the piston";
        EXPECT_GT(Nearest(Along(*f), load), kClear) << "F on the load";
        // The moment's ink: the box of the old figure, or the arc drawn
        // before M's letter.
        std::vector<Pt> arc;
        std::smatch m;
        if (std::regex_search(main, m, std::regex(R"(\\put\((-?[\d.]+),(-?[\d.]+)\)\{\\usebox\{\\Umomentm\}\})"))) {
          for (int deg = 30; deg <= 150; deg += 5)
            arc.push_back({std::stod(m[1]) + 10 * std::cos(deg * std::numbers::pi / 180),
                           std::stod(m[2]) + 10 * std::sin(deg * std::numbers::pi / 180)});
        } else {
          const std::size_t from = main.find("$\\vec P$"), to = main.find("\\Brown{$M$}");
          ASSERT_LT(from, to);
          const std::string between = main.substr(from, to - from);
          for (std::size_t at = between.find("\\mt"); at != std::string::npos; at = between.find("\\mt", at + 1)) {
            const std::vector<Pt> piece = PathAfter(between.substr(at), "");
            arc.insert(arc.end(), piece.begin(), piece.end());
          }
        }
        ASSERT_FALSE(arc.empty());
        EXPECT_GT(Nearest(arc, piston), kClear) << "M's arc on the piston";
        EXPECT_GT(Nearest(arc, load), kClear) << "M's arc on the load";
        ASSERT_TRUE(std::regex_search(main, m, std::regex(R"(\\put\((-?[\d.]+),(-?[\d.]+)\)\{\\scriptsize \\Brown\{\$M\$\}\})")));
        const Pt letter{std::stod(m[1]) + 3, std::stod(m[2]) + 3};
        double nearest = 1e9;
        for (const Pt& p : arc) nearest = std::min(nearest, std::hypot(p.x - letter.x, p.y - letter.y));
        EXPECT_LT(nearest, 10) << "M stands off its arc";
        for (const char* name : {"$M$", "$\\vec F$"}) {
          const std::optional<PlaceCostParts> parts =
              PutPartsOnItsPicture(main, std::string("\\scriptsize \\Brown{") + name + "}");
          ASSERT_TRUE(parts.has_value());
          EXPECT_FALSE(parts->Grazed()) << name << " grazed by a line";
        }
      }
    for (int p4 = 1; p4 <= 2; ++p4)
      for (int p7 : {1, 2, 4, 12}) {
        SCOPED_TRACE(::testing::Message() << "mechanism 3, level " << level << " P4 " << p4 << " P7 " << p7);
        const std::string main = DynamicsVariant(13, {3, 3, 3, p4, 7, 3, p7}, level).main;
        const std::optional<Seg> f = ForceArrow(main);
        ASSERT_TRUE(f.has_value());
        const auto hatchings = Hatchings(main);
        ASSERT_GE(hatchings.size(), 3u);
        const std::optional<PlaceCostParts> parts = PutPartsOnItsPicture(main, "\\scriptsize \\Brown{$\\vec F$}");
        ASSERT_TRUE(parts.has_value());
        EXPECT_FALSE(parts->Grazed()) << "F grazed by a line";
        for (const auto& hatch : hatchings)
          EXPECT_GT(Nearest(Along(*f), hatch), kClear) << "F on the hatching from " << hatch[0].a.x << ","
                                                       << hatch[0].a.y;
      }
  }
}

}  // namespace
