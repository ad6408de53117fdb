// Vector algebra: mixed products. The worked variant, the expression groups,
// and every tuple's printed expression evaluated in full from the printed vectors.
#include "problems/algebra/mixed_products.h"

#include <string>
#include <vector>

#include "shell/state.h"
#include "shell/texout/channel.h"
#include "tests/problems/algebra/alggeom_test_support.h"

namespace {

/// The printed expressions, read as written (nothing dropped), for a, b, c, d.
std::int64_t Evaluate(const std::string& expression, const Vec3& a, const Vec3& b, const Vec3& c,
                      const Vec3& d) {
  if (expression.find("[\\vec a,\\vec b\\ ],\\vec b+\\vec c+\\vec d") != std::string::npos)
    return Dot(Cross(a, b), Plus(Plus(b, c), d));
  if (expression.find("[\\vec a+\\vec b,\\vec c+\\vec d\\ ],\\vec a") != std::string::npos)
    return Dot(Cross(Plus(a, b), Plus(c, d)), a);
  if (expression.find("[\\vec a+\\vec b+\\vec c,\\vec d\\ ],\\vec a") != std::string::npos)
    return Dot(Cross(Plus(Plus(a, b), c), d), a);
  if (expression.find("[\\vec a+\\vec b,\\vec c\\ ],\\vec c+\\vec d") != std::string::npos)
    return Dot(Cross(Plus(a, b), c), Plus(c, d));
  ADD_FAILURE() << "no expression in " << expression;
  return 0;
}

class MixedProductsTest : public AlgGeomTest {};

TEST_F(MixedProductsTest, WorkedVariant) {
  const AlgWritten w = Variant(12, {1, 1, 1, 1, 1});
  EXPECT_TEXT_EQ(
      "\\vskip1mm$\\vec a=\\{1,1,1\\}$,\n$\\vec b=\\{1,1,-1\\}$,\n"
      "\\vskip2mm$\\vec c=\\{2,0,2\\}$,\n$\\vec d=\\{2,2,0\\}$,\n"
      "\\vskip2mm$x=([\\vec a,\\vec b\\ ],\\vec b+\\vec c+\\vec d\\ )$",
      w.main);
  EXPECT_EQ(w.ans, "1 & -4\n");
}

// P1 picks the expression in groups of five: 5 and 6 fall apart.
TEST(MixedProducts, ExpressionGroups) {
  const int firsts[] = {1, 5, 6, 10, 11, 15, 16, 20};
  const int expected[] = {1, 1, 2, 2, 3, 3, 4, 4};
  for (int k = 0; k < 8; ++k) {
    EXPECT_EQ(BuildMixedProduct(firsts[k], 1, 1, 1, 1).expression, expected[k]) << firsts[k];
  }
}

// Every tuple P1..P5 through the builder against the full printed
// expression of its vectors; the printed text read back on every 211th
// (15,000 variants: the writers make all 3.2 million too slow).
TEST_F(MixedProductsTest, EveryTupleAnswersItsExpression) {
  static constexpr const char* kPrinted[] = {"[\\vec a,\\vec b\\ ],\\vec b+\\vec c+\\vec d",
                                             "[\\vec a+\\vec b,\\vec c+\\vec d\\ ],\\vec a",
                                             "[\\vec a+\\vec b+\\vec c,\\vec d\\ ],\\vec a",
                                             "[\\vec a+\\vec b,\\vec c\\ ],\\vec c+\\vec d"};
  auto vec = [](const IntVector3& v) { return Vec3{v[1], v[2], v[3]}; };
  Head(12);
  int count = 0;
  for (int p1 = 1; p1 <= 20; ++p1)
    for (int p2 = 1; p2 <= 20; ++p2)
      for (int p3 = 1; p3 <= 20; ++p3)
        for (int p4 = 1; p4 <= 20; ++p4)
          for (int p5 = 1; p5 <= 20; ++p5) {
            const MixedProduct r = BuildMixedProduct(p1, p2, p3, p4, p5);
            bool ok =
                r.x == Evaluate(kPrinted[r.expression - 1], vec(r.a), vec(r.b), vec(r.c), vec(r.d));
            if (ok && ++count % 211 == 0) {
              TexFile.OpenMemory();
              AnswersFile.OpenMemory();
              const AlgWritten w = Variant(12, {p1, p2, p3, p4, p5});
              // The skip 1, a, b, the skip 2, c, d, the skip 2.
              const std::vector<std::int64_t> v = IntegersIn(w.main);
              ok = v.size() == 15 && IntegersIn(w.ans).back() ==
                                         Evaluate(w.main, {v[1], v[2], v[3]}, {v[4], v[5], v[6]},
                                                  {v[8], v[9], v[10]}, {v[11], v[12], v[13]});
            }
            if (!ok) {
              ADD_FAILURE() << p1 << " " << p2 << " " << p3 << " " << p4 << " " << p5;
              return;
            }
          }
}

}  // namespace
