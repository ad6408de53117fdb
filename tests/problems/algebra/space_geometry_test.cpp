// Analytic geometry in space: every kind over every parameter tuple, read
// back from the printed statement and answer cells and checked in exact
// integer arithmetic (points on planes and lines, perpendicular and parallel
// directions, distances, areas and volumes squared); the kind-7 offsets from
// a fixed source; the worked variants.
#include "problems/algebra/space_geometry.h"

#include <cctype>
#include <cstdint>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "shell/state.h"
#include "shell/texout/channel.h"
#include "tests/problems/algebra/alggeom_test_support.h"

namespace {

using Int = std::int64_t;

struct SpacePlane {
  Vec3 n{};
  Int d = 0;
};

struct SpaceLine {
  Vec3 point{}, direction{};
};

/// What a statement shows: its points by letter, planes and lines in order.
struct SpaceStatement {
  std::map<char, Vec3> points;
  std::vector<SpacePlane> planes;
  std::vector<SpaceLine> lines;
};

/// Reads a signed integer at text[i], blanks and line ends skipped.
Int ReadInt(const std::string& text, std::size_t& i) {
  while (i < text.size() && (text[i] == ' ' || text[i] == '\n')) ++i;
  Int sign = 1;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) sign = text[i++] == '-' ? -1 : 1;
  Int v = 0;
  if (i >= text.size() || !std::isdigit(static_cast<unsigned char>(text[i]))) {
    throw std::runtime_error("no number at " + text.substr(i, 20));
  }
  while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) {
    v = 10 * v + (text[i++] - '0');
  }
  return sign * v;
}

/// A plane's left side such as "2x-y+3z\n-4": blanks and line ends ignored.
SpacePlane ReadPlaneLhs(const std::string& lhs) {
  std::string s;
  for (char ch : lhs) {
    if (ch != ' ' && ch != '\n') s += ch;
  }
  SpacePlane p;
  for (std::size_t i = 0; i < s.size();) {
    Int sign = 1;
    if (s[i] == '+' || s[i] == '-') sign = s[i++] == '-' ? -1 : 1;
    Int v = 1;
    if (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) {
      v = 0;
      while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])))
        v = 10 * v + (s[i++] - '0');
      if (i == s.size() || s[i] == '+' || s[i] == '-') {
        p.d += sign * v;
        continue;
      }
    }
    if (i >= s.size() || s[i] < 'x' || s[i] > 'z') throw std::runtime_error("bad plane " + lhs);
    p.n[static_cast<std::size_t>(s[i++] - 'x')] += sign * v;
  }
  return p;
}

SpaceStatement ReadStatement(const std::string& text) {
  SpaceStatement st;
  // Points: "$A(1,-2,3)".
  for (std::size_t i = text.find("$"); i != std::string::npos; i = text.find("$", i + 1)) {
    if (i + 2 < text.size() && std::isupper(static_cast<unsigned char>(text[i + 1])) &&
        text[i + 2] == '(') {
      std::size_t j = i + 3;
      Vec3 v{};
      for (int c = 0; c < 3; ++c) {
        v[static_cast<std::size_t>(c)] = ReadInt(text, j);
        ++j;  // ',' or ')'
      }
      st.points[text[i + 1]] = v;
    }
  }
  // Planes: the text from the last "$" before each "=0".
  for (std::size_t e = text.find("=0"); e != std::string::npos; e = text.find("=0", e + 2)) {
    const std::size_t open = text.rfind('$', e);
    st.planes.push_back(ReadPlaneLhs(text.substr(open + 1, e - open - 1)));
  }
  // Lines: three "\frac{x-3}{2}" in a row; "x-3" puts the point at +3.
  std::vector<std::pair<Int, Int>> fracs;
  for (std::size_t i = text.find("\\frac{"); i != std::string::npos;
       i = text.find("\\frac{", i + 1)) {
    std::size_t j = i + 7;  // past the name
    Int at = 0;
    if (text[j] != '}') at = -ReadInt(text, j);
    j += 2;  // "}{"
    fracs.push_back({at, ReadInt(text, j)});
  }
  if (fracs.size() % 3 != 0) throw std::runtime_error("a line without three fractions");
  for (std::size_t k = 0; k < fracs.size(); k += 3) {
    SpaceLine l;
    for (std::size_t c = 0; c < 3; ++c) {
      l.point[c] = fracs[k + c].first;
      l.direction[c] = fracs[k + c].second;
    }
    st.lines.push_back(l);
  }
  return st;
}

/// A rational answer: "7/5", "3", "1.5" or "-2/27".
struct Ratio {
  Int num = 0, den = 1;
};

Ratio ReadRatio(const std::string& cell) {
  std::size_t i = 0;
  Ratio r;
  r.num = ReadInt(cell, i);
  if (i < cell.size() && cell[i] == '.') {
    ++i;
    const Int sign = r.num < 0 || cell.find('-') != std::string::npos ? -1 : 1;
    while (i < cell.size() && std::isdigit(static_cast<unsigned char>(cell[i]))) {
      r.num = 10 * r.num + sign * (cell[i++] - '0');
      r.den *= 10;
    }
  } else if (i < cell.size() && cell[i] == '/') {
    ++i;
    r.den = ReadInt(cell, i);
  }
  return r;
}

/// The direction of an answer such as "$ x/3=-y= z/5$": the sign before each
/// name, and 1 for a name with no divisor.
Vec3 ReadRatios(const std::string& cell, const char* const names[3]) {
  Vec3 v{};
  for (std::size_t c = 0; c < 3; ++c) {
    const std::size_t at = cell.find(names[c]);
    if (at == std::string::npos || at == 0) throw std::runtime_error("no ratio in " + cell);
    std::size_t j = at + std::string(names[c]).size();
    const Int magnitude = cell[j] == '/' ? (++j, ReadInt(cell, j)) : 1;
    v[c] = (cell[at - 1] == '-' ? -1 : 1) * magnitude;
  }
  return v;
}

bool IsZero(const Vec3& v) { return v[0] == 0 && v[1] == 0 && v[2] == 0; }

Int Det(const Vec3& u, const Vec3& v, const Vec3& w) { return Dot(u, Cross(v, w)); }

Vec3 IntsOf(const std::vector<std::string>& cells, int first) {
  Vec3 v{};
  for (std::size_t c = 0; c < 3; ++c) {
    std::size_t i = 0;
    v[c] = ReadInt(cells[static_cast<std::size_t>(first) + c], i);
  }
  return v;
}

/// Cells of an answer row after its number line, split at "&".
std::vector<std::string> Cells(const std::string& ans) {
  std::vector<std::string> cells;
  std::string rest = ans.substr(ans.find('\n') + 1), cell;
  std::istringstream in(rest);
  while (std::getline(in, cell, '&')) cells.push_back(cell);
  cells.erase(cells.begin());
  return cells;
}

// The answer cells: x y z h S cos V e line.
enum Cell { kX, kY, kZ, kH, kS, kCos, kV, kE, kLine };

/// The check of one kind: "" or what is wrong.
using KindCheck = std::string (*)(const SpaceStatement&, const std::vector<std::string>&,
                                  const VariantParams&);

struct KindRule {
  int kind;
  std::vector<Cell> answered;
  KindCheck check;
};

const char* const kXYZ[3] = {"x", "y", "z"};

const KindRule kRules[] = {
    {1,
     {kX, kY, kZ},
     [](const SpaceStatement& s, const std::vector<std::string>& c,
        const VariantParams&) -> std::string {
       const Vec3 x = IntsOf(c, kX);
       const SpaceLine& l = s.lines.at(0);
       const SpacePlane& p = s.planes.at(0);
       CHECK_OR_SAY(IsZero(Cross(Minus(x, l.point), l.direction)));
       CHECK_OR_SAY(Dot(p.n, x) + p.d == 0);
       CHECK_OR_SAY(Dot(p.n, l.direction) != 0);
       return "";
     }},
    {2,
     {kX, kY, kZ},
     [](const SpaceStatement& s, const std::vector<std::string>& c,
        const VariantParams&) -> std::string {
       const Vec3 x = IntsOf(c, kX);
       const SpacePlane& p = s.planes.at(0);
       CHECK_OR_SAY(Dot(p.n, x) + p.d == 0);
       CHECK_OR_SAY(IsZero(Cross(Minus(s.points.at('A'), x), p.n)));
       return "";
     }},
    {3,
     {kX, kY, kZ},
     [](const SpaceStatement& s, const std::vector<std::string>& c,
        const VariantParams&) -> std::string {
       const Vec3 x = IntsOf(c, kX);
       const SpaceLine& l = s.lines.at(0);
       CHECK_OR_SAY(IsZero(Cross(Minus(x, l.point), l.direction)));
       CHECK_OR_SAY(Dot(Minus(s.points.at('A'), x), l.direction) == 0);
       return "";
     }},
    {4,
     {kH},
     [](const SpaceStatement& s, const std::vector<std::string>& c,
        const VariantParams&) -> std::string {
       const auto& pt = s.points;
       const Vec3 w = Cross(Minus(pt.at('B'), pt.at('A')), Minus(pt.at('D'), pt.at('C')));
       const Int t = Dot(Minus(pt.at('C'), pt.at('A')), w);
       const Ratio h = ReadRatio(c[kH]);
       CHECK_OR_SAY(!IsZero(w));
       CHECK_OR_SAY(h.num * h.num * Dot(w, w) == t * t * h.den * h.den);
       return "";
     }},
    {5,
     {kS},
     [](const SpaceStatement& s, const std::vector<std::string>& c,
        const VariantParams&) -> std::string {
       const auto& pt = s.points;
       const Vec3 w = Cross(Minus(pt.at('B'), pt.at('A')), Minus(pt.at('C'), pt.at('A')));
       const Ratio area = ReadRatio(c[kS]);
       CHECK_OR_SAY(4 * area.num * area.num == Dot(w, w) * area.den * area.den);
       return "";
     }},
    {6,
     {kCos},
     [](const SpaceStatement& s, const std::vector<std::string>& c,
        const VariantParams&) -> std::string {
       const Vec3 &n1 = s.planes.at(0).n, &n2 = s.planes.at(1).n;
       const Int dot = Dot(n1, n2);
       const Ratio cos = ReadRatio(c[kCos]);
       CHECK_OR_SAY(cos.num * cos.num * Dot(n1, n1) * Dot(n2, n2) == dot * dot * cos.den * cos.den);
       // The statement takes the angle not above 90 degrees: the cosine is |n1.n2|/(|n1||n2|).
       CHECK_OR_SAY(cos.num >= 0 && cos.den > 0);
       return "";
     }},
    {7,
     {kV},
     [](const SpaceStatement& s, const std::vector<std::string>& c,
        const VariantParams& p) -> std::string {
       const auto& pt = s.points;
       const Vec3 d = pt.at('D');
       const Int det = Det(Minus(pt.at('A'), d), Minus(pt.at('B'), d), Minus(pt.at('C'), d));
       const Ratio v = ReadRatio(c[kV]);
       CHECK_OR_SAY(v.den == 1 && 6 * v.num == (det < 0 ? -det : det));
       CHECK_OR_SAY(v.num == p.p7);
       return "";
     }},
    {8,
     {kH},
     [](const SpaceStatement& s, const std::vector<std::string>& c,
        const VariantParams&) -> std::string {
       const SpacePlane& p = s.planes.at(0);
       const Int off = Dot(p.n, s.points.at('A')) + p.d;
       const Ratio h = ReadRatio(c[kH]);
       CHECK_OR_SAY(h.num * h.num * Dot(p.n, p.n) == off * off * h.den * h.den);
       return "";
     }},
    {9,
     {kH},
     [](const SpaceStatement& s, const std::vector<std::string>& c,
        const VariantParams&) -> std::string {
       const SpacePlane &p1 = s.planes.at(0), &p2 = s.planes.at(1);
       const Ratio h = ReadRatio(c[kH]);
       CHECK_OR_SAY(p1.n == p2.n);
       CHECK_OR_SAY(h.num * h.num * Dot(p1.n, p1.n) ==
                    (p1.d - p2.d) * (p1.d - p2.d) * h.den * h.den);
       return "";
     }},
    {10,
     {kE},
     [](const SpaceStatement& s, const std::vector<std::string>& c,
        const VariantParams&) -> std::string {
       const std::vector<Int> e = IntegersIn(c[kE]);
       CHECK_OR_SAY(e.size() == 6 && e[1] == e[3] && e[3] == e[5]);
       const Vec3 v = {e[0], e[2], e[4]};
       CHECK_OR_SAY(Dot(v, v) == e[1] * e[1]);
       CHECK_OR_SAY(v[0] > 0);  // the statement asks for the one with a positive x
       CHECK_OR_SAY(Dot(v, s.planes.at(0).n) == 0 && Dot(v, s.planes.at(1).n) == 0);
       CHECK_OR_SAY(!IsZero(Cross(s.planes.at(0).n, s.planes.at(1).n)));
       return "";
     }},
    {11,
     {kLine},
     [](const SpaceStatement& s, const std::vector<std::string>& c,
        const VariantParams&) -> std::string {
       const char* const names[3] = {"x", "y", "z"};
       const Vec3 v = ReadRatios(c[kLine], names);
       for (const SpaceLine& l : s.lines) {
         // The plane of the origin and the line holds v; v is not parallel to the line.
         CHECK_OR_SAY(!IsZero(Cross(l.point, l.direction)));
         CHECK_OR_SAY(Dot(v, Cross(l.point, l.direction)) == 0);
         CHECK_OR_SAY(!IsZero(Cross(v, l.direction)));
       }
       CHECK_OR_SAY(s.lines.size() == 2);
       return "";
     }},
    {12,
     {kLine},
     [](const SpaceStatement& s, const std::vector<std::string>& c,
        const VariantParams&) -> std::string {
       const Vec3 v = ReadRatios(c[kLine], kXYZ);
       const SpaceLine& l = s.lines.at(0);
       CHECK_OR_SAY(!IsZero(v));
       CHECK_OR_SAY(Dot(v, s.planes.at(0).n) == 0);
       CHECK_OR_SAY(!IsZero(Cross(l.point, l.direction)));
       CHECK_OR_SAY(Dot(v, Cross(l.point, l.direction)) == 0);
       CHECK_OR_SAY(!IsZero(Cross(v, l.direction)));
       return "";
     }},
    {13,
     {kLine},
     [](const SpaceStatement& s, const std::vector<std::string>& c,
        const VariantParams&) -> std::string {
       const char* const names[3] = {"(x+1)", "(y+1)", "(z+1)"};
       const Vec3 v = ReadRatios(c[kLine], names);
       const SpaceLine& l = s.lines.at(0);
       const SpacePlane& p = s.planes.at(0);
       // The origin lies on the line, and (-1, -1, -1) is its foot on the plane.
       const Vec3 foot = {-1, -1, -1};
       CHECK_OR_SAY(IsZero(l.point));
       CHECK_OR_SAY(Dot(p.n, foot) + p.d == 0 && IsZero(Cross(foot, p.n)));
       CHECK_OR_SAY(!IsZero(v) && Dot(v, p.n) == 0 && Det(v, l.direction, p.n) == 0);
       return "";
     }},
    {14,
     {kLine},
     [](const SpaceStatement& s, const std::vector<std::string>& c,
        const VariantParams&) -> std::string {
       const Vec3 v = ReadRatios(c[kLine], kXYZ);
       const SpaceLine& l = s.lines.at(0);
       const SpacePlane& p = s.planes.at(0);
       CHECK_OR_SAY(IsZero(l.point) && p.d == 0);
       CHECK_OR_SAY(!IsZero(v) && Dot(v, p.n) == 0 && Dot(v, l.direction) == 0);
       return "";
     }},
    {15,
     {kX, kY, kZ},
     [](const SpaceStatement& s, const std::vector<std::string>& c,
        const VariantParams&) -> std::string {
       const std::vector<Int> z = IntegersIn(c[kZ]);
       CHECK_OR_SAY(Trim(c[kX]) == "0" && Trim(c[kY]) == "0");
       CHECK_OR_SAY(z.size() == 2 && z[0] != z[1]);
       for (Int zc : z) {
         const Vec3 cv = {0, 0, zc};
         CHECK_OR_SAY(Dot(Minus(s.points.at('A'), cv), Minus(s.points.at('B'), cv)) == 0);
       }
       return "";
     }},
};

class SpaceGeometryTest : public AlgGeomTest {
 protected:
  void SetUp() override {
    AlgGeomTest::SetUp();
    SetTetrahedronOffsetSource(SeededRandom(7));
  }
  void TearDown() override {
    SetTetrahedronOffsetSource({});
    AlgGeomTest::TearDown();
  }

  /// One variant's texts, the channels left as they were.
  static AlgWritten Once(const VariantParams& p) {
    const std::size_t main = TexFile.Mark(), ans = AnswersFile.Mark();
    AlgWritten w = Variant(21, p);
    TexFile.Rollback(main);
    AnswersFile.Rollback(ans);
    return w;
  }

  /// Every P2..P7 in 1..5 for the kinds of rules; returns how many variants
  /// stepped P7 to find an answer, by kind.
  static std::map<int, int> Sweep(int firstKind, int lastKind) {
    std::map<int, int> stepped;
    for (const KindRule& rule : kRules) {
      if (rule.kind < firstKind || rule.kind > lastKind) continue;
      for (int n = 0; n < 15625; ++n) {
        VariantParams p{rule.kind,       1 + n % 5,       1 + n / 5 % 5, 1 + n / 25 % 5,
                        1 + n / 125 % 5, 1 + n / 625 % 5, 1 + n / 3125};
        const AlgWritten w = Once(p);
        stepped[rule.kind] += VariantParam7 != p.p7;
        std::string failure;
        try {
          const std::vector<std::string> cells = Cells(w.ans);
          if (cells.size() != 9) {
            failure = "cells: " + std::to_string(cells.size());
          } else {
            for (int c = 0; c < 9 && failure.empty(); ++c) {
              bool answered = false;
              for (Cell a : rule.answered) answered = answered || a == c;
              if (answered == (Trim(cells[static_cast<std::size_t>(c)]) == "-")) {
                failure = "cell " + std::to_string(c) + " is '" +
                          cells[static_cast<std::size_t>(c)] + "'";
              }
            }
            if (failure.empty()) {
              // The stepped P7 is the one the statement was built from.
              VariantParams built = p;
              built.p7 = VariantParam7;
              failure = rule.check(ReadStatement(w.main), cells, built);
            }
          }
        } catch (const std::exception& e) {
          failure = e.what();
        }
        if (!failure.empty()) {
          ADD_FAILURE() << "kind " << rule.kind << " P2..P7 " << p.p2 << p.p3 << p.p4 << p.p5
                        << p.p6 << p.p7 << ": " << failure << "\n"
                        << w.main << "\n"
                        << w.ans;
          return stepped;
        }
      }
    }
    return stepped;
  }
};

// Kinds 1 to 3 turn parameters above 3 into -1: 4096 distinct variants each.
TEST_F(SpaceGeometryTest, PointsOfLinesAndPlanesForEveryTuple) {
  EXPECT_EQ(Sweep(1, 3), (std::map<int, int>{{1, 0}, {2, 0}, {3, 0}}));
}

TEST_F(SpaceGeometryTest, DistancesAreasAndVolumesForEveryTuple) {
  EXPECT_EQ(Sweep(4, 9), (std::map<int, int>{{4, 0}, {5, 0}, {6, 0}, {7, 0}, {8, 0}, {9, 0}}));
}

// Kind 11's answer is parallel to its first line for 424 tuples, kind 12's
// zero (54) or parallel to its line (29), kind 14's zero for 20: those step
// P7 once; no unusable answer remains.
TEST_F(SpaceGeometryTest, VectorsAndLinesForEveryTuple) {
  EXPECT_EQ(Sweep(10, 15),
            (std::map<int, int>{{10, 0}, {11, 424}, {12, 83}, {13, 0}, {14, 20}, {15, 0}}));
}

// One variant of each group pinned whole: points (kind 1), distances (4),
// the cosine (6), the tetrahedron with fixed offsets (7), the unit vector
// (10), the lines (12, 13) and the right angle (15).
TEST_F(SpaceGeometryTest, PinnedVariants) {
  struct Case {
    int kind;
    const char* main;
    const char* ans;
  } const cases[] = {
      {1,
       "\\parbox[t][34mm]{233pt}{ Найти координаты точки пересечения прямой $$\\frac{x-2}{3}=\n"
       "\\frac{y-3}{-1}=\n\\frac{z-2}{1}$$\nс плоскостью\\ $4x+2y-9z-14\n=0.$} ",
       "4\n&56&-15&20&-&-&-&-&-&-"},
      {4,
       "\\parbox[t][34mm]{233pt}{ Найти расстояние между прямой, проходящей через точки  "
       "$A(2,3,0)\n$ и $B(2,3,1)\n$, и прямой,  проходящей через точки  $C(4,1,2)\n$ и "
       "$D(8,4,3)\n$. } ",
       "4\n&-&-&-&14/5 &-&-&-&-&-"},
      {6,
       "\\parbox[t][34mm]{233pt}{ Найти косинус угла между плоскостями (угол не больше "
       "$90^\\circ$) $$ x+4y-8z+7\n=0,$$  $$2x-y+2z+5\n=0.$$ } ",
       "4\n&-&-&-&-&-&2/3\n&-&-&-"},
      // Offsets 2, -2, -1: the source's least values.
      {7,
       "\\parbox[t][34mm]{233pt}{ Найти объем тетраэдра с вершинами $A(3,-2,0)\n$, "
       "$B(4,-1,2)\n$, $C(-15,-2,0)\n$, $D(2,-2,-1)\n$. } ",
       "4\n &-&-&-&-&-&-&3 &-&-"},
      {10,
       "\\parbox[t][34mm]{233pt}{ Найти единичный вектор с положительной координатой $x$, "
       "лежащий на пересечении плоскостей "
       "$$6x+4y-7z+2\n=0,$$ $$ 2x+2y-3z+2\n=0.$$} ",
       "4\n&-&-&-&- &-&-&-&\\small \\{1/3,\n2/3,\n2/3\\}&-\n"},
      {12,
       "\\parbox[t][34mm]{233pt}{\\abovedisplayskip=6pt\\belowdisplayskip=6pt"
       "\\belowdisplayshortskip=3pt Найти уравнение прямой, параллельной плоскости $y+3z+5\n=0,$ "
       "проходящей через начало координат и пересекающей прямую $$\\frac{x-2}{4}=\n"
       "\\frac{y-3}{4}=\n\\frac{z-4}{3}$$\n} ",
       "4\n&-&-&-&- &-&-&-&-& \\small $-x/34=-y/21= z/7$"},
      {13,
       "\\parbox[t][34mm]{233pt}{ Найти проекцию прямой $$\\frac{x}{-7}=\n\\frac{y}{6}=\n"
       "\\frac{z}{7}$$\nна плоскость $x+y+z+3=0$.} ",
       "4\n&-&-&-&- &-&-&-&-& \\small $-(x+1)/9= (y+1)/4= (z+1)/5$"},
      {15,
       "\\parbox[t][34mm]{233pt}{ Вершина $C$ прямого угла треугольника $ABC$ лежит на оси $Oz$. "
       "Даны координаты $A(-2,1,5)\n$, $B(3,13,13)\n$. Найти $z_C$.} ",
       "4\n&0&0&12;6&-&-&-&-&-&-\n"},
  };
  SetTetrahedronOffsetSource([](int) { return 0; });
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    const AlgWritten w = Variant(21, {c.kind, 2, 3, 4, 1, 2, 3}, 4);
    EXPECT_TEXT_EQ(c.main, w.main);
    EXPECT_EQ(w.ans, c.ans);
  }
}

// The worked data of the kinds, as printed.
TEST_F(SpaceGeometryTest, WorkedKinds) {
  struct Case {
    VariantParams p;
    const char* in;  ///< "main" or "ans"
    const char* text;
  } const cases[] = {
      // All of P2..P7 above 3 become -1: a = b gives k = 1, a = c doubles a.
      {{1, 4, 4, 4, 4, 4, 4}, "main", "$$\\frac{x+1}{2}=\n\\frac{y+1}{1}=\n\\frac{z+1}{1}$$"},
      // N = 3 (c - a) + 4 (b - d) is 0 at first: b grows by 2, N = 8.
      {{4, 1, 1, 5, 4, 1, 1}, "main", "$A(1,3,0)\n$ и $B(1,3,1)\n$"},
      {{4, 1, 1, 5, 4, 1, 1}, "ans", "&-&-&-&8/5 &-"},
      // Normals (2, -1, 2) and (-1, 2, 2): the cosine 0.
      {{6, 5, 1, 1, 5, 1, 1}, "ans", "&-&-&-&-&-&0&-&-&-"},
      {{8, 1, 2, 1, 1, 1, 1}, "ans", "&-&-&-&6&-"},
      {{8, 2, 5, 1, 1, 1, 1}, "ans", "&-&-&-&9&-"},
      {{9, 4, 3, 5, 1, 1, 1}, "ans", "&-&-&-&5&-"},
      {{10, 1, 1, 1, 4, 1, 1}, "ans", "\\{9/11,\n2/11,\n6/11\\}&-"},
      {{15, 1, 1, 1, 1, 3, 2}, "main", "$A(-3,1,2)\n$"},
      {{15, 1, 1, 1, 1, 3, 2}, "ans", "&0&0&4;2&"},
      // d x g = (1, 2, 3) x (2, 3, 4) = (-1, 2, -1): the signs stand before the names.
      {{14, 1, 1, 1, 1, 1, 1}, "ans", "$-x= y/2=-z$"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.p.p1 << " " << c.text);
    const AlgWritten w = Variant(21, c.p);
    const std::string& where = std::string(c.in) == "main" ? w.main : w.ans;
    EXPECT_NE(where.find(c.text), std::string::npos) << where;
  }
}

// A zero direction steps P7 once: kind 12 with all parameters 1 meets the
// origin's line, kind 14 with 1, 1, 1, 1, 2, 3 a line along the normal.
TEST_F(SpaceGeometryTest, ZeroDirectionsStepTheLastParameter) {
  struct Case {
    VariantParams p;
    int stepped;
  } const cases[] = {
      {{12, 1, 1, 1, 1, 1, 1}, 2},
      {{14, 1, 1, 1, 1, 2, 3}, 4},
      {{14, 1, 1, 1, 1, 2, 5}, 5},  // already usable
      {{11, 1, 1, 1, 2, 1, 1}, 2},  // parallel to the first line
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.p.p1);
    Variant(21, c.p);
    EXPECT_EQ(VariantParam7, c.stepped);
  }
}

// Kind 7 draws its offsets at every call, in the order x, y, z, from
// 0..4, 0..3 and 0..2; the volume is P7 whatever they are.
TEST_F(SpaceGeometryTest, TetrahedronOffsetsFromTheSource) {
  std::vector<int> bounds;
  SetTetrahedronOffsetSource([&](int bound) {
    bounds.push_back(bound);
    return bound - 1;
  });
  const AlgWritten w = Variant(21, {7, 1, 1, 1, 1, 1, 2});
  EXPECT_EQ(bounds, (std::vector<int>{5, 4, 3}));
  // Offsets 6, 1, 1 added to A(0,0,1), B(0,1,0), C(-12,0,0), D(0,0,0).
  EXPECT_NE(w.main.find("$A(6,1,2)\n$, $B(6,2,1)\n$, $C(-6,1,1)\n$, $D(6,1,1)\n$"),
            std::string::npos)
      << w.main;
  EXPECT_EQ(w.ans, "1\n &-&-&-&-&-&-&2 &-&-");
}

}  // namespace
