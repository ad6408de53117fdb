// Centre of a second-order curve: the printed equation read back for every
// parameter tuple that matters, its centre from both partial derivatives
// and its type from the printed coefficients, the curves of ac = b^2 too.
#include "problems/algebra/conic_centre.h"

#include <cstdint>
#include <string>

#include "shell/state.h"
#include "shell/texout/channel.h"
#include "tests/problems/algebra/alggeom_test_support.h"

namespace {

class ConicCentreTest : public AlgGeomTest {};

// P5 is not read and P7 only when P6 = 5: every P1..P4, P6 in 1..10, with
// every P7 for P6 = 5 (190,000 variants).
TEST_F(ConicCentreTest, CentreSolvesBothPartialDerivatives) {
  int marked = 0, n = 0;
  for (int p1 = 1; p1 <= 10; ++p1)
    for (int p2 = 1; p2 <= 10; ++p2)
      for (int p3 = 1; p3 <= 10; ++p3)
        for (int p4 = 1; p4 <= 10; ++p4)
          for (int p6 = 1; p6 <= 10; ++p6)
            for (int p7 = 1; p7 <= (p6 == 5 ? 10 : 1); ++p7) {
              const std::size_t main = TexFile.Mark(), ans = AnswersFile.Mark();
              const AlgWritten w = Variant(22, {p1, p2, p3, p4, 1, p6, p7}, 7);
              TexFile.Rollback(main);
              AnswersFile.Rollback(ans);
              const bool mark = w.main.substr(0, 2) == "**";
              const std::size_t open = w.main.find('$'), end = w.main.find("=0$");
              const auto t = ReadTerms(w.main.substr(open + 1, end - open - 1));
              auto at = [&](const char* name) {
                return t.count(name) ? t.at(name) : std::int64_t{0};
              };
              const std::int64_t A = at("x^2"), B = at("xy"), C = at("y^2"), D = at("x"),
                                 E = at("y");
              const auto cells = IntegersIn(w.ans);
              const std::string type = w.ans.substr(w.ans.rfind('&') + 1);
              const std::int64_t x = cells.at(1), y = cells.at(2), disc = 4 * A * C - B * B;
              std::string failure;
              for (const auto& [name, value] : t) {
                if (name != "x^2" && name != "xy" && name != "y^2" && name != "x" && name != "y" &&
                    name != "") {
                  failure = "term " + name;
                }
              }
              if (at("") != 1 || cells.at(0) != 7) failure = "terms";
              // dF/dx = 2Ax + By + D and dF/dy = Bx + 2Cy + E vanish at the centre, and only there.
              if (2 * A * x + B * y + D != 0 || B * x + 2 * C * y + E != 0 || disc == 0) {
                failure = "not the centre";
              }
              // The type from the printed left side at the centre: a hyperbola
              // or two lines, a real or imaginary ellipse or a point.
              const std::int64_t f0 = A * x * x + B * x * y + C * y * y + D * x + E * y + 1;
              const char* expected = disc < 0   ? (f0 == 0 ? "пара пересекающихся прямых" : "гипербола")
                                     : f0 == 0 ? "точка"
                                     : (f0 < 0) == (A > 0) ? "эллипс"
                                                           : "мнимый эллипс";
              if (mark || type != expected) failure = "type";
              marked += BuildCentralCurve(p1, p2, p3, p4, p6, p7).doubled;
              if (!failure.empty()) {
                ADD_FAILURE() << failure << ": " << w.main << "\n" << w.ans;
                return;
              }
              ++n;
            }
  EXPECT_EQ(n, 190000);
  EXPECT_EQ(marked, 4400);  // ac = b^2 as drawn: a doubled, and typed as any other
}

TEST_F(ConicCentreTest, WorkedCurves) {
  struct Case {
    VariantParams p;
    const char* main;
    const char* ans;
  } const cases[] = {
      // A = B = C = 1: ac = b^2, a is doubled, and the doubled curve is typed.
      {{1, 1, 6, 6, 1, 6, 1}, "$2x^2+2\nxy+y^2+24x+16y+1=0$", " 1&      -4&      -4&эллипс"},
      // P3 = 4: a = -1 is a bare minus sign.
      {{1, 1, 4, 2, 1, 3, 1}, "$-x^2-6\nxy-2\ny^2-32x-40y+1=0$", " 1&      -4&      -4&гипербола"},
      // P1 = 5 takes x0 = P2, P4 = 5 takes b = -P6, P6 = 5 takes c = P7.
      {{5, 3, 5, 5, 1, 5, 7}, "$5x^2-10\nxy+7\ny^2-50x+58y+1=0$", " 1&       3&      -2&эллипс"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.main);
    const AlgWritten w = Variant(22, c.p);
    EXPECT_EQ(w.main, c.main);
    EXPECT_EQ(w.ans, c.ans);
  }
}

}  // namespace
