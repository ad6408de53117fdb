// Problem 9: the keys take k^2 = c lambda^2 / mu, with no term of gravity.
// In a vertical plane the rod standing on a floor hinge (mechanism 7) would
// have its weight lower the frequency by an amount set by its length, which
// no variant prints; the statement must put the mechanism where gravity
// does no work.
#include <string>

#include "tests/problems/oscillations/oscillations_test_support.h"

namespace {

class RodCylinderPlaneTest : public StateTest {};

TEST_F(RodCylinderPlaneTest, StatementPutsTheMechanismInAHorizontalPlane) {
  const OscWritten head = OscHead(11, 9);
  EXPECT_NE(head.main.find("Механизм расположен в горизонтальной плоскости, проскальзывания нет."),
            std::string::npos);
  // Mechanism 7 is the one that needs it: its rod 3 stands on a fixed hinge.
  const OscWritten w = OscVariant(11, 9, {7, 1, 1, 1, 1, 1, 1});
  EXPECT_NE(w.main.find("\\usebox{\\hing}"), std::string::npos);
}

}  // namespace
