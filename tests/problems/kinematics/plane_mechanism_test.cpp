// The plane-mechanism solver: worked positions, the fixed link's angular
// velocity near the axes, dead positions, and a general linkage against
// finite differences of its rebuilt positions.
#include "problems/kinematics/plane_mechanism.h"

#include <cmath>
#include <vector>

#include "shell/error.h"
#include "shell/state.h"
#include "tests/problems/kinematics/mechanism_checks.h"
#include "tests/test_support.h"

namespace {

// Exercises the mechanism solvers on shared global tables: positions go into PointX and PointY, a
// driving motion is set through Crank or Moving, and the solvers fill in velocities, accelerations
// and the links' omega and epsilon. Each solver reads what the one before it left, so calls follow
// the chain from the driven point outwards. Simple positions are checked against hand-computed
// values, degenerate ones must throw RunError, and a full linkage is compared with finite
// differences of positions rebuilt geometrically.
class PlaneMechanismTest : public StateTest {
 protected:
  // Points and links 1..11 start from zero in each test. Three calls are needed, because the point
  // tables, LinkOmega and LinkEpsilon are cleared separately.
  void SetUp() override {
    StateTest::SetUp();
    ClearKinematicsTables(11);
    ClearKinematicsMatrix(11);
    ClearLinkEpsilon(11);
  }
  static void Put(int i, double x, double y) { PointX[i] = x, PointY[i] = y; }
  // A driving crank o-a turning at omega, epsilon.
  static void Crank(int a, int o, double omega, double epsilon) {
    // Omega is entered under both index orders, epsilon only under [a][o], so the solver must be
    // called with the link named a, o.
    LinkOmega[a][o] = LinkOmega[o][a] = omega;
    LinkEpsilon[a][o] = epsilon;
    SolveLinkKinematics3(a, o, a);
  }
  // Point a moving with the given velocity and acceleration.
  static void Moving(int a, Vec2 v, Vec2 acc) {
    // Sets the components only; PointSpeed and PointAccel keep their former values.
    PointVx[a] = v.x, PointVy[a] = v.y, PointAx[a] = acc.x, PointAy[a] = acc.y;
  }
};

TEST_F(PlaneMechanismTest, CrankWithoutEpsilonPullsTowardsItsCentre) {
  Put(4, 1, -2);
  Put(1, 4, 2);  // |OA| = 5
  Crank(1, 4, 2, 0);
  // With OA = (3, 4) and omega = 2 the velocity is (-2*4, 2*3) = (-8, 6).
  EXPECT_DOUBLE_EQ(PointVx[1], -8);
  EXPECT_DOUBLE_EQ(PointVy[1], 6);
  EXPECT_DOUBLE_EQ(PointSpeed[1], 10);
  EXPECT_DOUBLE_EQ(PointAx[1], -12);  // ω²·|OA| = 20 along A -> O = (-3, -4)/5
  EXPECT_DOUBLE_EQ(PointAy[1], -16);
  EXPECT_DOUBLE_EQ(PointAccel[1], 20);
  ExpectAtRest(4);
  // With ε the tangential part joins in.
  Crank(1, 4, 2, 3);
  ExpectLinkMotion(4, 1);
  // Epsilon adds (-3*4, 3*3) = (-12, 9) to the centripetal part, giving (-24, -7).
  EXPECT_DOUBLE_EQ(PointAx[1], -12 - 3 * 4);
  EXPECT_DOUBLE_EQ(PointAy[1], -16 + 3 * 3);
}

TEST_F(PlaneMechanismTest, GuideCodesOneAndThreeAgreeAsDoTwoAndFour) {
  struct Result {
    double vx, vy, ax, ay, omega, epsilon;
  };
  // Starts from cleared tables and copies the answers out, so a later run cannot alter an earlier
  // Result.
  auto solve = [this](int k) {
    ClearKinematicsTables(11);
    Put(4, 0, 0);
    Put(1, 3, 4);
    Put(3, 11, 1);
    Crank(1, 4, 2, 1);
    SolveLinkKinematics2(1, 3, k);
    return Result{PointVx[3], PointVy[3], PointAx[3], PointAy[3], LinkOmega[1][3],
                  LinkEpsilon[1][3]};
  };
  for (int k : {1, 2}) {
    SCOPED_TRACE(k);
    // Compared exactly and not within a tolerance: paired codes are expected to follow the same
    // arithmetic. The k + 2 run comes second, so the geometric checks below look at its tables.
    const Result r = solve(k), same = solve(k + 2);
    EXPECT_EQ(r.vx, same.vx);
    EXPECT_EQ(r.vy, same.vy);
    EXPECT_EQ(r.ax, same.ax);
    EXPECT_EQ(r.ay, same.ay);
    EXPECT_EQ(r.omega, same.omega);
    EXPECT_EQ(r.epsilon, same.epsilon);
    // Odd codes mean a horizontal guide here, even codes a vertical one.
    ExpectAlongGuide(3, k == 1 ? Vec2{1, 0} : Vec2{0, 1});
    ExpectRigidPair(1, 3);
    ExpectLinkMotion(1, 3);
  }
  // Code 5 is code 1 again, code 0 is code 4.
  const Result r1 = solve(1), r5 = solve(5), r4 = solve(4), r0 = solve(0);
  EXPECT_EQ(r1.omega, r5.omega);
  EXPECT_EQ(r4.epsilon, r0.epsilon);
}

TEST_F(PlaneMechanismTest, FixedLinkAlongAnAxis) {
  // Point 1 moves as given; point 2 hangs on the fixed hinge 3.
  struct Case {
    const char* name;
    // A hinge level with point 2 or straight above or below it makes one component of the fixed
    // link exactly zero.
    Vec2 c;  // the fixed hinge, point 2 at (4, 3)
  };
  const Case cases[] = {
      {"horizontal", {9, 3}}, {"horizontal, hinge left", {-2, 3}}, {"vertical", {4, 8}},
      {"vertical, hinge below", {4, -1}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClearKinematicsTables(11);
    Put(1, 1, -1);
    Put(2, 4, 3);
    Put(3, c.c.x, c.c.y);
    Moving(1, {2, -3}, {0.5, 7});
    SolveLinkKinematics(1, 2, 3);
    const double nx = c.c.x - 4, ny = c.c.y - 3;
    // Omega can only be found from the nonzero component. For a horizontal link v2 = (0,
    // -omega*nx), for a vertical one v2 = (omega*ny, 0); dividing by the other component would be
    // a division by zero.
    if (ny == 0) {
      EXPECT_DOUBLE_EQ(LinkOmega[2][3], -PointVy[2] / nx);
    } else {
      EXPECT_DOUBLE_EQ(LinkOmega[2][3], PointVx[2] / ny);
    }
    ExpectAtRest(3);
    ExpectRigidPair(1, 2);
    ExpectRigidPair(2, 3);
    ExpectLinkMotion(1, 2);
    ExpectLinkMotion(3, 2);
  }
}

TEST_F(PlaneMechanismTest, LinkOffVerticalByRoundingActsAsVertical) {
  struct Result {
    double omega2, epsilon, epsilon2, ax, ay;
  };
  // nx tilts the fixed link slightly away from the vertical; point 2 stays where it is.
  auto solve = [this](double nx) {
    ClearKinematicsTables(11);
    Put(1, 0, 0);
    Put(2, 6, 2.5);
    Put(3, 6 + nx, 7.5);
    Moving(1, {1.5, 2}, {-3, 0.25});
    SolveLinkKinematics(1, 2, 3);
    return Result{LinkOmega[2][3], LinkEpsilon[1][2], LinkEpsilon[2][3], PointAx[2], PointAy[2]};
  };
  const Result exact = solve(0);
  for (double nx : {1e-15, -1e-15, 6.123233995736766e-17}) {
    SCOPED_TRACE(nx);
    const Result near = solve(nx);
    // A solver that divided by the tiny nx would magnify rounding noise far beyond this relative
    // bound.
    EXPECT_NEAR(near.omega2, exact.omega2, 1e-12 * std::abs(exact.omega2));
    EXPECT_NEAR(near.epsilon, exact.epsilon, 1e-12 * std::abs(exact.epsilon));
    EXPECT_NEAR(near.epsilon2, exact.epsilon2, 1e-12 * std::abs(exact.epsilon2));
    EXPECT_NEAR(near.ax, exact.ax, 1e-12 * std::abs(exact.ax));
    EXPECT_NEAR(near.ay, exact.ay, 1e-12 * std::abs(exact.ay));
  }
}

TEST_F(PlaneMechanismTest, ZeroCountsChangeNothing) {
  // Starts at 0, because the test also checks that point 0 is left alone.
  for (int i = 0; i <= 11; ++i) {
    PointVx[i] = PointVy[i] = PointSpeed[i] = PointAx[i] = PointAy[i] = PointAccel[i] = i + 0.5;
  }
  for (int i = 1; i <= 11; ++i) {
    // Gives each cell its own value, so a wrongly addressed clear can be recognised: [3][4] holds
    // 304.
    for (int j = 1; j <= 11; ++j) LinkOmega[i][j] = LinkEpsilon[i][j] = i * 100 + j;
  }
  ClearKinematicsTables(0);
  ClearKinematicsMatrix(0);
  ClearLinkEpsilon(0);
  DefinePointLetterCommands(0);
  EXPECT_EQ(Main(), "");
  for (int i = 1; i <= 11; ++i) {
    // Six tables hold i + 0.5 each, so the sum changes if a single one was cleared.
    EXPECT_EQ(PointVx[i] + PointVy[i] + PointSpeed[i] + PointAx[i] + PointAy[i] + PointAccel[i],
              6 * (i + 0.5));
    for (int j = 1; j <= 11; ++j) EXPECT_EQ(LinkOmega[i][j] + LinkEpsilon[i][j], 2 * (i * 100 + j));
  }
  // Clearing n points leaves point 0, point n + 1 and LinkEpsilon alone.
  ClearKinematicsTables(3);
  ClearKinematicsMatrix(3);
  EXPECT_EQ(PointVx[0], 0.5);
  EXPECT_EQ(PointAccel[3], 0);
  EXPECT_EQ(PointAccel[4], 4.5);
  EXPECT_EQ(LinkOmega[3][3], 0);
  // Column 4 lies outside the cleared 3 by 3 block.
  EXPECT_EQ(LinkOmega[3][4], 304);
  EXPECT_EQ(LinkEpsilon[2][3], 203);
  ClearLinkEpsilon(3);
  EXPECT_EQ(LinkEpsilon[2][3], 0);
  EXPECT_EQ(LinkEpsilon[4][3], 403);
}

TEST_F(PlaneMechanismTest, PointLetterCommands) {
  DefinePointLetterCommands(3);
  EXPECT_EQ(Main(),
            "\\newcommand{\\sA}{$A$}\n\\newcommand{\\sB}{$B$}\n\\newcommand{\\sC}{$C$}\n");
  // The alphabet has 26 letters, so a 27th point has no name.
  EXPECT_THROW(DefinePointLetterCommands(27), RunError);
}

TEST_F(PlaneMechanismTest, DeadPositionsAreRefused) {
  Put(1, 0, 0);
  Put(2, 3, 4);
  Put(3, 6, 8);  // 1, 2, 3 in line
  Moving(1, {1, 1}, {0, 0});
  EXPECT_THROW(SolveLinkKinematics(1, 2, 3), RunError);
  // The offset must be refused although it is not exactly zero, so the solver needs a threshold
  // and not a comparison with 0.
  Put(3, 6, 8 + 1e-9);  // in line to a sine of 1e-10
  EXPECT_THROW(SolveLinkKinematics(1, 2, 3), RunError);
  // Point 2 now stands straight above point 1. On a horizontal guide it has no vertical velocity,
  // while point 1 moves up at 1, which a rigid vertical link cannot allow.
  Put(2, 0, 5);  // the link 1-2 across a horizontal guide
  EXPECT_THROW(SolveLinkKinematics2(1, 2, 1), RunError);
  EXPECT_THROW(SolveLinkKinematics2(1, 2, 3), RunError);
  // The same link along a vertical guide is solvable, so the refusal depends on the guide and not
  // on the link alone.
  EXPECT_NO_THROW(SolveLinkKinematics2(1, 2, 2));
  Put(2, 1, 1);
  Put(3, 1, 1);  // a fixed link of no length
  EXPECT_THROW(SolveLinkKinematics(1, 2, 3), RunError);
}

// A four-bar O-A-B-D driven by a crank with ε, a coupler point E beyond B,
// and a slider C on a vertical guide hung from E: every routine in a general
// position, against finite differences of the positions rebuilt at θ ± h.
TEST_F(PlaneMechanismTest, GeneralLinkageMatchesFiniteDifferences) {
  const int a = 1, b = 2, c = 3, o = 4, d = 5, e = 6;
  Put(o, 0, 0);
  Put(a, 7 * std::cos(1.1), 7 * std::sin(1.1));
  Put(d, 24, -3);
  // Two circles can meet in two points; the last argument is a rough position of the wanted one.
  const Vec2 bPos = CircleCircle(PositionOf(a), 19, PositionOf(d), 15, {20, 12});
  Put(b, bPos.x, bPos.y);
  const Vec2 ePos = PositionOf(b) + 0.4 * (PositionOf(b) - PositionOf(a));
  Put(e, ePos.x, ePos.y);
  const double guideX = ePos.x + 5.5;
  // E is 5.5 from the guide and the link is 9 long, so C lies sqrt(81 - 30.25), about 7.12, below
  // E; the guess of 8 below is close to that root.
  const Vec2 cPos = CircleLine(ePos, 9, {guideX, 0}, {0, 1}, {guideX, ePos.y - 8});
  Put(c, cPos.x, cPos.y);

  const double omega = 3, epsilon = -2;
  Crank(a, o, omega, epsilon);
  // The order matters: B needs the motion of A, E needs that of the coupler A-B, and C needs that
  // of E.
  SolveLinkKinematics(a, b, d);
  SolveLinkKinematics3(a, b, e);
  SolveLinkKinematics2(e, c, 2);

  const double ab = Norm(bPos - PositionOf(a)), db = Norm(bPos - PositionOf(d));
  const double ec = Norm(cPos - ePos), extension = Norm(ePos - bPos) / ab;
  // The empty first element keeps vector indices equal to point numbers, which start at 1.
  const std::vector<Vec2> start = {{}, PositionOf(a), bPos, cPos, PositionOf(o), PositionOf(d),
                                   ePos};
  // s is the turn of the crank from its starting angle. O and D stay as copied, and the rest is
  // rebuilt in the order A, B, E, C. The starting positions serve as guesses, so a small s stays
  // on the same assembly branch.
  const MechanismPositions positions = [&](double s) {
    std::vector<Vec2> p = start;
    p[a] = Rotated(start[a], start[o], s);
    p[b] = CircleCircle(p[a], ab, p[d], db, start[b]);
    p[e] = p[b] + extension * (p[b] - p[a]);
    p[c] = CircleLine(p[e], ec, start[c], {0, 1}, start[c]);
    return p;
  };
  // The positions depend on the angle, so omega and epsilon are needed to turn angle derivatives
  // into time ones: v = omega*p' and a = omega^2*p'' + epsilon*p'.
  const FiniteDifferenceMotion fd(positions, omega, epsilon);
  ExpectMotionMatches(fd, {a, b, c, e});
  ExpectAtRest(o);
  ExpectAtRest(d);
  ExpectAlongGuide(c, {0, 1});
  // A-E and B-E belong to the same rigid coupler as A-B, so their entries must be filled in too.
  for (auto [i, j] : {std::pair{o, a}, {a, b}, {d, b}, {a, e}, {b, e}, {e, c}}) {
    SCOPED_TRACE(::testing::Message() << i << "-" << j);
    ExpectRigidPair(i, j);
    ExpectLinkMotion(i, j);
    EXPECT_NEAR(LinkOmega[i][j], fd.Omega(i, j), 1e-7 * omega);
    // Angular accelerations scale with omega squared, and so does the bound.
    EXPECT_NEAR(LinkEpsilon[i][j], fd.Epsilon(i, j), 1e-6 * omega * omega);
  }
}

}  // namespace
