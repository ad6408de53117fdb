// Composite of two rolled profiles: the principal moments and angle checked
// by the invariants and by rotating the axes, and the angle's product of
// inertia against a model of the drawn leg orientation.
#include <cmath>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include "problems/mechmat/composite_profiles.h"
#include "problems/mechmat/rolled_profiles.h"
#include "tests/problems/mechmat/mechmat_test_support.h"
#include "tests/problems/kinematics/kinematics_test_support.h"  // RowNumbers

namespace {

class CompositeProfilesTest : public StateTest {};

/// Rotating the axes by the printed angle makes the product of inertia 0 and
/// the moment about the rotated x axis the largest one.
void ExpectPrincipal(const std::vector<double>& r, double tol) {
  const double jx = r[4], jy = r[5], jxy = r[6], jmax = r[7], jmin = r[8];
  const double a = r[9] * std::numbers::pi / 180;
  const double scale = std::abs(jx) + std::abs(jy) + 1;
  EXPECT_NEAR(jmax + jmin, jx + jy, tol * scale);
  EXPECT_NEAR(jmax * jmin, jx * jy - jxy * jxy, tol * scale * scale);
  EXPECT_NEAR((jx - jy) / 2 * std::sin(2 * a) + jxy * std::cos(2 * a), 0, 5 * tol * scale);
  EXPECT_NEAR(jx * std::cos(a) * std::cos(a) + jy * std::sin(a) * std::sin(a) - jxy * std::sin(2 * a),
              jmax, 5 * tol * scale);
  EXPECT_GE(jmax, jmin);
}

TEST_F(CompositeProfilesTest, PrintedAnswersArePrincipal) {
  MechHead(6);
  std::mt19937 rng(6);
  const int bounds[] = {6, 6, 6, 15, 10, 9};
  for (int n = 0; n < 1500; ++n) {
    int v[6];
    for (int k = 0; k < 6; ++k) v[k] = std::uniform_int_distribution<int>(1, bounds[k])(rng);
    SCOPED_TRACE(::testing::Message() << v[0] << v[1] << v[2] << " " << v[3] << " " << v[4] << v[5]);
    const std::vector<double> row =
        RowNumbers(MechVariant(6, {v[0], v[1], v[2], v[3], v[4], v[5], 13}).ans);
    ASSERT_EQ(row.size(), 10u);
    ExpectPrincipal(row, 1e-3);
    if (HasFailure()) return;
  }
}

// J_xyc = 0 leaves the angle 0 or 90 by which moment is the larger, even where
// rounding leaves J_yc a hair off J_max.
TEST_F(CompositeProfilesTest, ZeroProductGivesZeroOrNinety) {
  MechHead(6);
  const struct {
    MechParams p;
    const char* alpha;
  } cases[] = {
      {{6, 6, 1, 1, 1, 1, 5}, "  0.00\n"},   // two I-beams No 10 one above the other
      {{5, 5, 1, 4, 1, 2, 5}, " 90.00\n"},   // two flat channels No 10, webs on the x axis
      {{5, 5, 1, 10, 1, 5, 5}, " 90.00\n"},  // two flat channels 18a
  };
  for (const auto& c : cases) {
    const std::string ans = MechVariant(6, c.p).ans;
    EXPECT_EQ(RowNumbers(ans)[6], 0) << ans;
    EXPECT_EQ(ans.substr(ans.size() - 7), c.alpha) << ans;
  }
}

// The product of inertia of each angle orientation: a model of two thin legs
// of thickness t along the directions the figure draws them (s along x, m
// along y, corner on the y axis side) gives the sign and, within the fillets,
// the size.
TEST_F(CompositeProfilesTest, AngleProductFollowsTheLegs) {
  for (int row = 1; row <= 9; ++row) {
    for (int s : {1, -1}) {
      for (int m : {1, -1}) {
        const ProfileProperties p = PropertiesOf({ProfileKind::Angle, row, s, m});
        const double b = AngleWidth[row] / 10.0, t = AngleThickness[row] / 10.0;
        const double cornerX = s > 0 ? 0 : b;
        // Leg along x: centre (cornerX + s b/2, m t/2); leg along y: (cornerX + s t/2, m (t + (b - t)/2)).
        const double a1 = b * t, a2 = (b - t) * t;
        const double x1 = cornerX + s * b / 2, y1 = m * t / 2;
        const double x2 = cornerX + s * t / 2, y2 = m * (t + (b - t) / 2);
        const double xc = (a1 * x1 + a2 * x2) / (a1 + a2), yc = (a1 * y1 + a2 * y2) / (a1 + a2);
        const double jxy = a1 * (x1 - xc) * (y1 - yc) + a2 * (x2 - xc) * (y2 - yc);
        SCOPED_TRACE(::testing::Message() << row << " " << s << " " << m);
        EXPECT_NEAR(p.x, xc, 0.08 * b);
        EXPECT_NEAR(p.y, yc, 0.08 * b);
        EXPECT_NEAR(p.jxy, jxy, 0.2 * std::abs(jxy));
      }
    }
  }
}

// The worked example's parts, and the lower I-beam always of row 1.
TEST_F(CompositeProfilesTest, RolledProfileChoice) {
  SetMechVariant({6, 6, 1, 1, 7, 1, 13});
  const auto profiles = CompositeProfilesFromParams();
  EXPECT_EQ(profiles[0].row, 7);
  EXPECT_EQ(profiles[1].row, 1);
  EXPECT_EQ(profiles[1].m, -1);
  SetMechVariant({5, 5, 1, 1, 1, 5, 13});
  EXPECT_EQ(CompositeProfilesFromParams()[1].row, 10);
}

}  // namespace

namespace {

// A line end after a brace becomes a space in the picture, and a space
// before a colour \special is not absorbed by the next \put: it shifts all
// that follows. A line that ends in a brace is followed only by a \put (or
// \mt, \multiput), which absorbs it, or by the picture's end.
TEST_F(CompositeProfilesTest, NoLineEndBeforeAColourChange) {
  MechHead(6);
  for (int upper = 1; upper <= 6; ++upper) {
    for (int lower = 1; lower <= 6; ++lower) {
      SCOPED_TRACE(::testing::Message() << upper << " " << lower);
      const std::string main = MechVariant(6, {upper, lower, 3, 4, 5, 2, 1}).main;
      const std::size_t begin = main.find("\\begin{picture}");
      const std::string body = main.substr(begin, main.find("\\end{picture}") + 13 - begin);
      for (std::size_t end = body.find("}\n"); end != std::string::npos;
           end = body.find("}\n", end + 1)) {
        const std::string next = body.substr(end + 2, 14);
        const bool absorbed = next.empty() || next.rfind("\\put(", 0) == 0 ||
                              next.rfind("\\mt{", 0) == 0 || next.rfind("\\multiput(", 0) == 0 ||
                              next.rfind("\\end{picture}", 0) == 0;
        EXPECT_TRUE(absorbed) << body.substr(end > 60 ? end - 60 : 0, 80);
      }
    }
  }
}

}  // namespace
