// Classification of second-order curves: every case and every s, t, the
// printed equation's class and semi-axes or parameter from its invariants
// against the answer row; the worked equations.
#include "problems/algebra/conic_classification.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "shell/state.h"
#include "tests/problems/algebra/alggeom_test_support.h"

namespace {

class ConicClassificationTest : public AlgGeomTest {};

/// The class and sizes of A x^2 + B xy + C y^2 + D x + E y + F = 0 from the
/// invariants delta = AC - B^2/4, Delta (the 3 x 3 determinant) and I = A + C.
struct Curve {
  std::string type;  ///< "Эллипс", "Гипербола", "Парабола" or "$\emptyset$"
  double a = 0, b = 0, p = 0;
};

Curve Classify(double A, double B, double C, double D, double E, double F) {
  const double delta = A * C - B * B / 4;
  const double Delta = A * (C * F - E * E / 4) - B / 2 * (B / 2 * F - E * D / 4) +
                       D / 2 * (B / 2 * E / 2 - C * D / 2);
  const double I = A + C;
  Curve k;
  if (std::fabs(delta) < 1e-9) {
    k.type = "Парабола";
    k.p = std::sqrt(-Delta / (I * I * I));
    return k;
  }
  // Eigenvalues of the quadratic part; centred, the curve is l1 X^2 + l2 Y^2 + Delta/delta = 0.
  const double root = std::hypot(A - C, B);
  const double l1 = (I + root) / 2, l2 = (I - root) / 2, f = Delta / delta;
  if (delta > 0) {
    k.type = Delta * I < 0 ? "Эллипс" : "$\\emptyset$";
    if (Delta * I < 0) k.a = std::sqrt(-f / l1), k.b = std::sqrt(-f / l2);
  } else {
    // The real semi-axis belongs to the eigenvalue of sign opposite to f.
    k.type = "Гипербола";
    const double real = -f / l1 > 0 ? l1 : l2, imaginary = real == l1 ? l2 : l1;
    k.a = std::sqrt(-f / real), k.b = std::sqrt(f / imaginary);
  }
  return k;
}

TEST_F(ConicClassificationTest, EveryCaseAgainstItsInvariants) {
  const double r2 = std::sqrt(2.0), r3 = std::sqrt(3.0);
  for (int c = 1; c <= 16; ++c) {
    for (int s = 1; s <= 3; ++s) {
      for (int t = 1; t <= 3; ++t) {
        SCOPED_TRACE(testing::Message() << "case " << c << " s " << s << " t " << t);
        const AlgWritten w = Variant(20, {c, s, t, 1, 1, 1, 1});
        ASSERT_EQ(w.main.substr(0, 2), "$$");
        const std::size_t end = w.main.find("=0$$");
        ASSERT_NE(end, std::string::npos);
        const auto terms = ReadTerms(w.main.substr(2, end - 2));
        auto at = [&](const char* name) { return terms.count(name) ? terms.at(name) : 0; };
        const Curve k =
            Classify(at("x^2"), at("xy") + r3 * at("\\sqrt{3} xy"), at("y^2"),
                     at("x") + r2 * at("\\sqrt{2}x"), at("y") + r2 * at("\\sqrt{2}y"), at(""));
        std::vector<std::string> cells;
        std::istringstream row(w.ans);
        for (std::string cell; std::getline(row, cell, '&');) cells.push_back(Trim(cell));
        ASSERT_EQ(cells.size(), 5u) << w.ans;
        EXPECT_EQ(cells[0], "1");
        EXPECT_EQ(cells[1], k.type);
        const int tt = t == s ? t + 1 : t;
        if (k.type == "Эллипс") {
          // The semi-axes in either order.
          EXPECT_TRUE((NearlyEqual(k.a, s) && NearlyEqual(k.b, tt)) ||
                      (NearlyEqual(k.a, tt) && NearlyEqual(k.b, s)));
          // Keyed larger first, as the statement says.
          EXPECT_EQ(cells[2] + cells[3] + cells[4],
                    std::to_string(std::max(s, tt)) + std::to_string(std::min(s, tt)) + "-");
        } else if (k.type == "Гипербола") {
          EXPECT_TRUE(NearlyEqual(k.a, s) && NearlyEqual(k.b, tt)) << k.a << " " << k.b;
          EXPECT_EQ(cells[2] + cells[3] + cells[4], std::to_string(s) + std::to_string(tt) + "-");
        } else if (k.type == "Парабола") {
          EXPECT_TRUE(NearlyEqual(k.p, tt)) << k.p;
          EXPECT_EQ(cells[2] + cells[3] + cells[4], "--" + std::to_string(tt));
        } else {
          EXPECT_EQ(cells[2] + cells[3] + cells[4], "---");
        }
      }
    }
  }
}

TEST_F(ConicClassificationTest, WorkedEquations) {
  struct Case {
    VariantParams p;
    const char* equation;
  } const cases[] = {
      // s = t = 3 raises t to 4; x^2 drops out and y^2 opens with no "+".
      {{7, 3, 3}, "$$7y^2-24xy-144=0$$"},
      // No common factor of 5, -6 and -8.
      {{3, 1, 2}, "$$5x^2+5y^2-6xy-8=0$$"},
      {{4, 1, 2}, "$$13x^2+7y^2+6\\sqrt{3} xy-16=0$$"},
      {{13, 1, 2}, "$$x^2+y^2+2xy-6\\sqrt{2}x+2\\sqrt{2}y=0$$"},
      {{15, 2, 1}, "$$52x^2+73y^2+72xy+100=0$$"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.p.p1);
    EXPECT_EQ(Variant(20, c.p).main, c.equation);
  }
  EXPECT_EQ(Variant(20, {7, 3, 3}, 12).ans, "12&Гипербола&3&4& -\n");
  EXPECT_EQ(Variant(20, {15, 2, 1}).ans, "1&$\\emptyset$ & - & - & - ");
  EXPECT_EQ(Variant(20, {13, 1, 2}).ans, "1&Парабола & - & - &2");
  EXPECT_EQ(Variant(20, {1, 1, 2}).ans, "1&Эллипс   &2&1& - \n");
}

}  // namespace
