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
  for (int p1 = 1; p1 <= 3; ++p1) {
    for (int p2 = 1; p2 <= 128; ++p2) {
      for (int p3 = 1; p3 <= 2; ++p3) {
        for (int p5 = 1; p5 <= 4; ++p5) {
          // P4 shapes scheme 3 only (OH).
          for (int p7 = 1; p7 <= 4; ++p7) {
            for (int p4 = 1; p4 <= (p1 == 3 ? 3 : 1); ++p4) {
              const std::string fault = LineAcrossSupport(WithoutGroups(KinVariant(28, {p1, p2, p3, p4, p5, 1, p7}).main, "\\OliveGreen{"));
              if (!fault.empty() && ++faults <= 10) {
                ADD_FAILURE() << "P = " << p1 << " " << p2 << " " << p3 << " " << p4 << " " << p5 << " 1 " << p7
                              << ": " << fault;
              }
            }
          }
        }
      }
    }
  }
  EXPECT_EQ(faults, 0);
}

}  // namespace
