// Problem 28 of the "Кинематика" tab: no bar of the written
// picture runs across a support that holds another point.
#include <cstddef>
#include <string>

#include "tests/problems/kinematics/kinematics_test_support.h"

namespace {

// The picture without its threads (the \OliveGreen groups): a thread may
// pass a support's tip, a bar may not cross one.
std::string WithoutThreads(std::string main) {
  for (std::size_t at; (at = main.find("\\OliveGreen{")) != std::string::npos;) {
    std::size_t end = at + 12;
    for (int depth = 1; end < main.size() && depth > 0; ++end) depth += main[end] == '{' ? 1 : main[end] == '}' ? -1 : 0;
    main.erase(at, end - at);
  }
  return main;
}

class PulleyLinkageSupportTest : public StateTest {};

// Every scheme, size and mirroring: no bar runs across a support it does
// not end at. Scheme 1 with CB = CD = 2 drew CB, which falls from C beside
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
              const std::string fault = LineAcrossSupport(WithoutThreads(KinVariant(28, {p1, p2, p3, p4, p5, 1, p7}).main));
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
