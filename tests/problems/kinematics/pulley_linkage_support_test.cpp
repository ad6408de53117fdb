// Problem 28 of the "Кинематика" tab: no bar of the written
// picture runs across a support that holds another point.
#include <string>

#include "tests/problems/kinematics/kinematics_test_support.h"

namespace {

class PulleyLinkageSupportTest : public StateTest {};

// Every scheme, size and mirroring: no bar runs across a support it does
// not end at (the threads, the green groups, may pass a support's tip).
// Scheme 1 with CB = CD = 2 drew CB, which falls from C beside
// D, through the ground under D's hinge.
TEST_F(PulleyLinkageSupportTest, NoLineAcrossAnotherPointsSupport) {
  KinHead(28);
  int faults = 0;
  ForEachPulleyLinkageLayout([&](const KinParams& p) {
    const std::string fault = LineAcrossSupport(WithoutGroups(KinVariant(28, p).main, "\\OliveGreen{"));
    if (!fault.empty() && ++faults <= 10) {
      ADD_FAILURE() << "P = " << p.p1 << " " << p.p2 << " " << p.p3 << " " << p.p4 << " " << p.p5 << " 1 "
                    << p.p7 << ": " << fault;
    }
  });
  EXPECT_EQ(faults, 0);
}

}  // namespace
