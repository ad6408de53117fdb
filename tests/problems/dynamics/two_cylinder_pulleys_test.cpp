// The two-cylinder pulley system of problem 14 ("Динамика", levels above 1)
// and problems 1 to 3 ("Колебания"): every parameter set of each kind against
// a model built from the bodies' motion, and the worked facts.
#include "problems/dynamics/two_cylinder_pulleys.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "shell/catalogue.h"
#include "shell/state.h"
#include "shell/texout/channel.h"
#include "tests/problems/dynamics/dynamics_test_support.h"
#include "tests/problems/letter_ink.h"

namespace {

class TwoCylinderPulleysTest : public StateTest {};

// One variant written by the generator with the kind.
struct Written {
  std::string main, ans;
  int p1, p2, p3, p4, p5;  // the parameters as the variant left them
};

Written RunVariant(int kind, const VariantParams& p) {
  SetVariant(p);
  const std::size_t m = TexFile.Mark(), a = AnswersFile.Mark();
  Dynamics14Variant(kind);
  return {TexFile.Text().substr(m), AnswersFile.Text().substr(a), VariantParam1, VariantParam2,
          VariantParam3, VariantParam4, VariantParam5};
}

// The printed data: masses and letters of positions 1 (left), 2 (middle),
// 3 (right); the stiffnesses c_1, c_2 (NaN when not printed).
struct Data {
  double mass[4] = {};
  char letter[4] = {};
  double c[3] = {NAN, NAN, NAN};
};

Data ReadData(const std::string& main) {
  Data d;
  static const std::regex mass(R"(\$m_([ABC])=(\d+))");
  int pos = 0;
  for (auto it = std::sregex_iterator(main.begin(), main.end(), mass);
       it != std::sregex_iterator() && pos < 3; ++it) {
    ++pos;
    d.letter[pos] = (*it)[1].str()[0];
    d.mass[pos] = std::stod((*it)[2]);
  }
  static const std::regex given(R"(\$c_(\d)=(\d+))"), single(R"(\$c=(\d+))");
  for (auto it = std::sregex_iterator(main.begin(), main.end(), given); it != std::sregex_iterator();
       ++it) {
    d.c[std::stoi((*it)[1])] = std::stod((*it)[2]);
  }
  std::smatch s;
  if (std::regex_search(main, s, single)) d.c[2] = std::stod(s[1]);
  return d;
}

// A body's displacement for the coordinates (x1, x2): horizontal and vertical
// travel of its centre and its turn; its mass and turning inertia.
struct Motion {
  double dx, dy, turn;
};
struct Body {
  double mass, inertia;  // inertia about the centre, per unit (radius)² already included
  std::function<Motion(double, double)> move;
};

// The system of the drawn mechanism: the element of side i (type 1..5) moves
// with x_i; the middle body hangs on both thread branches.
struct Model {
  std::vector<Body> bodies;
  double stretch[3] = {};  // the spring's stretch per unit x_i
  // The coordinate of a body (its travel along its own path) for the answer W_A.
  std::function<double(double, double)> coordinateOf[4];
};

Model BuildModel(const Written& w, const Data& d) {
  Model m;
  const int types[3] = {0, w.p1, w.p2};
  for (int side = 1; side <= 2; ++side) {
    const double mass = d.mass[side == 1 ? 1 : 3];
    auto x = [side](double x1, double x2) { return side == 1 ? x1 : x2; };
    const int pos = side == 1 ? 1 : 3;
    switch (types[side]) {
      case 1:  // a load on the outer branch rises by x
        m.bodies.push_back({mass, 0, [x](double a, double b) { return Motion{0, x(a, b), 0}; }});
        m.stretch[side] = 1;
        m.coordinateOf[pos] = x;
        break;
      case 2:  // a block pulled along the floor
        m.bodies.push_back({mass, 0, [x](double a, double b) { return Motion{x(a, b), 0, 0}; }});
        m.stretch[side] = 1;
        m.coordinateOf[pos] = x;
        break;
      case 3:  // a roller of radius 1 pulled at its top: centre x/2, turn x/2; spring at the centre
        m.bodies.push_back({mass, 0.5, [x](double a, double b) {
                              return Motion{x(a, b) / 2, 0, x(a, b) / 2};
                            }});
        m.stretch[side] = 0.5;
        m.coordinateOf[pos] = [x](double a, double b) { return x(a, b) / 2; };
        break;
      case 4:  // a roller pulled at its axle; spring at its top
        m.bodies.push_back(
            {mass, 0.5, [x](double a, double b) { return Motion{x(a, b), 0, x(a, b)}; }});
        m.stretch[side] = 2;
        m.coordinateOf[pos] = x;
        break;
      default:  // no element: the fixed cylinder (radius 1) turns by x
        m.bodies.push_back({mass, 0.5, [x](double a, double b) { return Motion{0, 0, x(a, b)}; }});
        m.stretch[side] = 1;
        break;
    }
  }
  // The middle body descends by (x1 + x2)/2; a movable cylinder (radius 1)
  // also turns by (x1 - x2)/2.
  const bool cylinder = w.p3 == 2;
  m.bodies.push_back({d.mass[2], cylinder ? 0.5 : 0, [cylinder](double a, double b) {
                        return Motion{0, -(a + b) / 2, cylinder ? (a - b) / 2 : 0};
                      }});
  m.coordinateOf[2] = [](double a, double b) { return (a + b) / 2; };
  return m;
}

struct Matrix2 {
  double a11, a12, a22;
  double Det() const { return a11 * a22 - a12 * a12; }
};

// The inertia matrix (T = ½ ẋᵀAẋ) and the generalized forces of gravity.
void InertiaAndForces(const Model& m, Matrix2& A, double Q[2]) {
  A = {0, 0, 0};
  Q[0] = Q[1] = 0;
  for (const Body& b : m.bodies) {
    const Motion u = b.move(1, 0), v = b.move(0, 1);  // the motion is linear in x
    A.a11 += b.mass * (u.dx * u.dx + u.dy * u.dy) + b.mass * b.inertia * u.turn * u.turn;
    A.a12 += b.mass * (u.dx * v.dx + u.dy * v.dy) + b.mass * b.inertia * u.turn * v.turn;
    A.a22 += b.mass * (v.dx * v.dx + v.dy * v.dy) + b.mass * b.inertia * v.turn * v.turn;
    Q[0] -= 9.81 * b.mass * u.dy;
    Q[1] -= 9.81 * b.mass * v.dy;
  }
}

// The squared frequencies: det(C - ω²A) = 0, C = diag(k1, k2); smaller first.
std::pair<double, double> SquaredFrequencies(const Matrix2& A, double k1, double k2) {
  const double a = A.Det(), b = -(k1 * A.a22 + k2 * A.a11), c = k1 * k2;
  const double r = std::sqrt(std::max(0.0, b * b - 4 * a * c));
  return {(-b - r) / (2 * a), (-b + r) / (2 * a)};
}

void ExpectCell(double printed, double exact, int decimals) {
  EXPECT_NEAR(printed, exact, 0.5 * std::pow(10.0, -decimals) + 1e-9);
}

// All parameter sets of a kind within the bounds of the row that serves it
// (P6 and P7 are not read) through the check.
void Sweep(int kind,
           const std::function<void(const Written&, const Data&, const Model&, const Matrix2&,
                                    const std::vector<double>&)>& check) {
  const int tab = kind == 14 ? 7 : 11, row = kind == 14 ? 14 : kind - 16;
  int bounds[5];
  for (int k = 0; k < 5; ++k) bounds[k] = ParamRangeTable(tab)[7 * (row - 1) + k];
  Dynamics14Head(kind);
  int p[5];
  for (p[0] = 1; p[0] <= bounds[0]; ++p[0])
    for (p[1] = 1; p[1] <= bounds[1]; ++p[1])
      for (p[2] = 1; p[2] <= bounds[2]; ++p[2])
        for (p[3] = 1; p[3] <= bounds[3]; ++p[3])
          for (p[4] = 1; p[4] <= bounds[4]; ++p[4]) {
            SCOPED_TRACE(::testing::Message() << "kind " << kind << " P " << p[0] << p[1] << p[2]
                                              << p[3] << p[4]);
            const Written w = RunVariant(kind, {p[0], p[1], p[2], p[3], p[4], 1, 1});
            const Data d = ReadData(w.main);
            const Model m = BuildModel(w, d);
            Matrix2 A;
            double Q[2];
            InertiaAndForces(m, A, Q);
            const std::vector<double> cells = AnswerCells(w.ans);
            ASSERT_GE(cells.size(), 4u);
            ExpectCell(cells[0], A.a11, 3);
            ExpectCell(cells[1], A.a12, 3);
            ExpectCell(cells[2], A.a22, 3);
            EXPECT_GT(A.a11, 0);  // positive definite
            EXPECT_GT(A.Det(), 0);
            check(w, d, m, A, cells);
          }
}

TEST_F(TwoCylinderPulleysTest, KindFourteenSolvesTheLagrangeEquations) {
  Sweep(14, [](const Written& w, const Data& d, const Model& m, const Matrix2& A,
               const std::vector<double>& cells) {
    double Q[2];
    Matrix2 unused;
    InertiaAndForces(m, unused, Q);
    ExpectCell(cells[3], Q[0], 3);
    ExpectCell(cells[4], Q[1], 3);
    // A q̈ = Q, and W_A is the acceleration of the body lettered A.
    const double det = A.Det();
    const double q1 = (A.a22 * Q[0] - A.a12 * Q[1]) / det, q2 = (A.a11 * Q[1] - A.a12 * Q[0]) / det;
    int a = 1;
    while (d.letter[a] != 'A') ++a;
    ExpectCell(cells[5], m.coordinateOf[a](q1, q2), 4);
    EXPECT_NEAR(A.a11 * q1 + A.a12 * q2, Q[0], 1e-9);
    // The masses close the data: a full stop, no trailing comma.
    EXPECT_EQ(w.main.find(",}"), std::string::npos);
    EXPECT_NE(w.main.find("m$.}\\unitlength=1pt"), std::string::npos);
  });
}

TEST_F(TwoCylinderPulleysTest, KindSeventeenFrequencyOfTheOneSpring) {
  Sweep(17, [](const Written&, const Data& d, const Model& m, const Matrix2& A,
                       const std::vector<double>& cells) {
    const auto w2 = SquaredFrequencies(A, 0, d.c[2] * m.stretch[2] * m.stretch[2]);
    EXPECT_NEAR(w2.first, 0, 1e-9);  // the left cylinder turns freely
    ExpectCell(cells[3], std::sqrt(w2.second), 4);
  });
}

TEST_F(TwoCylinderPulleysTest, KindEighteenStiffnessBringsTheSquaredFrequenciesClosest) {
  int plainDifferenceElsewhere = 0, sets = 0;
  Sweep(18, [&](const Written&, const Data& d, const Model& m, const Matrix2& A,
                        const std::vector<double>& cells) {
    const int j = std::isnan(d.c[1]) ? 2 : 1, o = 3 - j;
    EXPECT_EQ(cells[2 + j], d.c[j]);
    const double sought = cells[2 + o];
    ASSERT_GT(sought, 0);
    auto spring = [&](int side, double c) { return c * m.stretch[side] * m.stretch[side]; };
    auto roots = [&](double co) {
      double k[3];
      k[j] = spring(j, d.c[j]);
      k[o] = spring(o, co);
      return SquaredFrequencies(A, k[1], k[2]);
    };
    const auto w = roots(sought);
    EXPECT_LE(cells[5], cells[6]);  // ω1 <= ω2
    ExpectCell(cells[5], std::sqrt(w.first), 2);
    ExpectCell(cells[6], std::sqrt(w.second), 2);
    // A scan of the other stiffness from half to one and a half of the
    // answer, in steps of 0.1 %: the gap of the squared frequencies is
    // smallest at the answer (within its printed 3 decimals and a step).
    double best = 0, bestGap = INFINITY, bestPlain = 0, bestPlainGap = INFINITY;
    for (int i = 0; i <= 1000; ++i) {
      const double co = sought * (0.5 + i / 1000.0);
      const auto r = roots(co);
      if (r.second - r.first < bestGap) bestGap = r.second - r.first, best = co;
      const double plain = std::sqrt(r.second) - std::sqrt(r.first);
      if (plain < bestPlainGap) bestPlainGap = plain, bestPlain = co;
    }
    EXPECT_NEAR(best, sought, 1e-3 * sought + 5e-4);
    if (bestPlain > best) ++plainDifferenceElsewhere;
    ++sets;
  });
  // The difference of the frequencies themselves has its minimum at a
  // stiffer spring: the statement asks for the squares.
  EXPECT_EQ(plainDifferenceElsewhere, sets);
}

TEST_F(TwoCylinderPulleysTest, KindNineteenNaturalAndLimitFrequencies) {
  int zeroLimits = 0;
  Sweep(19, [&](const Written& w, const Data& d, const Model& m, const Matrix2& A,
                        const std::vector<double>& cells) {
    EXPECT_NE(d.c[1], d.c[2]);
    const double k1 = d.c[1] * m.stretch[1] * m.stretch[1];
    const double k2 = d.c[2] * m.stretch[2] * m.stretch[2];
    const auto w2 = SquaredFrequencies(A, k1, k2);
    ExpectCell(cells[3], std::sqrt(w2.first), 3);
    ExpectCell(cells[4], std::sqrt(w2.second), 3);
    // A limit frequency: the one left when a body's mass grows without bound.
    std::vector<double> limits;
    for (std::size_t b = 0; b < m.bodies.size(); ++b) {
      Model heavy = m;
      heavy.bodies[b].mass *= 1e9;
      Matrix2 H;
      double Q[2];
      InertiaAndForces(heavy, H, Q);
      limits.push_back(std::sqrt(SquaredFrequencies(H, k1, k2).second));
    }
    std::sort(limits.begin(), limits.end());
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(cells[5 + i], limits[i], 1e-3);
    EXPECT_TRUE(std::is_sorted(cells.begin() + 5, cells.end()));
    if (w.p3 == 2) {
      EXPECT_EQ(cells[5], 0);  // the movable cylinder's limit
      ++zeroLimits;
    }
  });
  EXPECT_EQ(zeroLimits, 300);
}

// The rewrites of the parameters, the movable cylinder's size and the tie of
// the stiffnesses.
TEST_F(TwoCylinderPulleysTest, WorkedFacts) {
  Dynamics14Head(14);
  // P1 = 6 is P1 = 1.
  for (int kind : {14, 17}) {
    const Written six = RunVariant(kind, {6, 3, 1, 2, 2, 1, 1});
    const Written one = RunVariant(kind, {1, 3, 1, 2, 2, 1, 1});
    EXPECT_EQ(six.p1, 1);
    EXPECT_EQ(six.main, one.main);
    EXPECT_EQ(six.ans, one.ans);
  }
  // P1 = P2 = 1: the movable cylinder has radius 14 (P3 = 1 would give 10).
  const std::regex movable(R"(\\Red\{\\put\([\d.]+,[\d.]+\)\{\\circle\{(\d+)\}\})");
  std::smatch r;
  const std::string both = RunVariant(14, {1, 1, 1, 1, 1, 1, 1}).main;
  ASSERT_TRUE(std::regex_search(both, r, movable));
  EXPECT_EQ(r[1], "28");
  const std::string one = RunVariant(14, {1, 2, 1, 1, 1, 1, 1}).main;
  ASSERT_TRUE(std::regex_search(one, r, movable));
  EXPECT_EQ(r[1], "20");
  // Body A on a side with no element becomes the middle body.
  for (const VariantParams& p : {VariantParams{5, 2, 1, 1, 1}, VariantParams{2, 5, 1, 3, 1}}) {
    const Written w = RunVariant(14, p);
    EXPECT_EQ(w.p4, 2);
    EXPECT_EQ(ReadData(w.main).letter[2], 'A');
  }
  // Kind 18 folds P3, P4 and P5; kind 17 folds P3.
  Written w = RunVariant(18, {1, 1, 4, 4, 6, 1, 1});
  EXPECT_EQ(w.p3, 1);
  EXPECT_EQ(w.p4, 1);
  EXPECT_EQ(w.p5, 4);
  EXPECT_EQ(RunVariant(17, {1, 1, 3, 1, 1, 1, 1}).p3, 1);
  // Kind 19, c_1 = P1 = 2 and c_2 = P2 + P4 + P3 - 2 = 2 tie: c_1 becomes 3.
  w = RunVariant(19, {2, 2, 1, 1, 1, 1, 1});
  EXPECT_NE(w.main.find(" $c_1=3$~Н/м,\n $c_2=2$~Н/м.\n}\\unitlength=1pt "), std::string::npos);
}

// The figure is fitted to points the variant sets itself: whatever earlier
// problems left in the point arrays changes nothing.
TEST_F(TwoCylinderPulleysTest, FigureIgnoresEarlierPoints) {
  for (int kind : {14, 19}) {
    Dynamics14Head(kind);
    const VariantParams p{5, 5, 2, 1, 3, 1, 1};  // both sides without an element
    const Written clean = RunVariant(kind, p);
    for (int i = 1; i <= 11; ++i) PointX[i] = PointY[i] = -100 - 7 * i;
    const Written dirty = RunVariant(kind, p);
    EXPECT_EQ(clean.main, dirty.main) << kind;
  }
}

// The letters stand clear of the rims and box edges beside them: a movable
// cylinder too small for its letter between its rim and its axle has it
// beside it, a roller's letter keeps off its rim, and a letter whose slanted
// side would touch its block's edge stands in the block's middle.
TEST_F(TwoCylinderPulleysTest, LettersClearOfRimsAndEdges) {
  struct Case {
    int kind;
    VariantParams p;
    const char* content;
  };
  const Case cases[] = {
      {14, {3, 5, 2, 2, 3, 15, 2}, "\\small \\Blue{$A$}"},
      {18, {1, 4, 1, 1, 1, 17, 13}, "\\small \\Blue{$C$}"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << "kind " << c.kind << " P1 " << c.p.p1 << ": " << c.content);
    Dynamics14Head(c.kind);
    const std::optional<double> cost = PutCostOnItsPicture(RunVariant(c.kind, c.p).main, c.content);
    ASSERT_TRUE(cost.has_value());
    EXPECT_EQ(*cost, 0);
  }
  // A letter right of a wheel, level with its centre, stands a unit clear
  // of its rim: put at the rim, its stem touched it ("Колебания" 2, P = 4 4
  // 4 1 4 52 30; 3, P = 2 4 1 1 1 19 32).
  static const std::regex circle(R"(\\put\(([-\d.]+),([-\d.]+)\)\{\\circle\{\s*([\d.]+)\}\})");
  static const std::regex letter(R"(\\put\(([-\d.]+),([-\d.]+)\)\{\\small \\Blue\{\$[A-C]\$\}\})");
  int beside = 0;
  for (int kind : {17, 18, 19}) {
    Dynamics14Head(kind);
    for (int p1 = 1; p1 <= 5; ++p1)
      for (int p2 = 1; p2 <= 5; ++p2)
        for (int p3 = 1; p3 <= 3; ++p3) {
          const std::string main =
              RunVariant(kind, {p1, p2, p3, 1 + (p1 + p2) % 4, 1 + p2 % 4, 7, 13}).main;
          for (std::sregex_iterator c(main.begin(), main.end(), circle), e; c != e; ++c) {
            const double cx = std::stod((*c)[1]), cy = std::stod((*c)[2]),
                         r = std::stod((*c)[3]) / 2;
            if (r < 4) continue;  // an axle
            for (std::sregex_iterator l(main.begin(), main.end(), letter); l != e; ++l) {
              const double x = std::stod((*l)[1]), y = std::stod((*l)[2]);
              if (x <= cx || std::abs(y - cy) > r / 2 || x > cx + r + 4) continue;
              ++beside;
              EXPECT_GE(x - (cx + r), 1) << kind << " " << p1 << p2 << p3 << ": " << (*l)[0];
            }
          }
        }
  }
  EXPECT_GT(beside, 20);
  Dynamics14Head(18);
  const std::string main = RunVariant(18, {3, 2, 3, 4, 4, 3, 62}).main;
  // The block from (89, 57) to (98, 65).
  EXPECT_NE(main.find("\\put(90.18,58.12){\\small \\Blue{$C$}}"), std::string::npos);
}

}  // namespace
