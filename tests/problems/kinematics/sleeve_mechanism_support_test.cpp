// Problem 13 of the "Кинематика" tab, the sleeve mechanism: no line of the
// written picture runs across a fixed hinge's support that it does not end at.
#include <string>

#include "tests/problems/kinematics/kinematics_test_support.h"

namespace {

class SleeveSupportTest : public StateTest {};

// Every drawing (P1..P5; P6 and P7 change no point). The fixed sleeve E of
// scheme 7 stood just above AB, its support's legs across the bar.
TEST_F(SleeveSupportTest, NoLineAcrossAnotherPointsSupport) {
  KinHead(13);
  int faults = 0;
  for (int p1 = 1; p1 <= 8; ++p1) {
    for (int p2 = 1; p2 <= 6; ++p2) {
      for (int p3 = 1; p3 <= 4; ++p3) {
        for (int p4 = 1; p4 <= 3; ++p4) {
          for (int p5 = 1; p5 <= 3; ++p5) {
            // The fixed sleeve (P2 = 5, 6), the green block, stands on its
            // own hinge E: only its block may cross E's support.
            std::string main = KinVariant(13, {p1, p2, p3, p4, p5, 3, 1}).main;
            if (p2 >= 5) main = WithoutGroups(main, "\\OliveGreen{");
            // A bar through E's own ring (E set on AB by the data) leaves
            // no pose clear; it reads as passing the hinge, not its support.
            const std::string fault = LineAcrossSupport(main, 3);
            if (!fault.empty() && ++faults <= 10) {
              ADD_FAILURE() << "P = " << p1 << " " << p2 << " " << p3 << " " << p4 << " " << p5 << ": " << fault;
            }
          }
        }
      }
    }
  }
  EXPECT_EQ(faults, 0);
}

}  // namespace
