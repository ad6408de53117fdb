// Shared test fixture: a fresh state and the three channels in memory.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "shell/state.h"
#include "shell/texout/channel.h"

/// Resets the whole generation state and opens the three channels in memory.
class StateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetState();
    TexFile.OpenMemory();
    AnswersFile.OpenMemory();
    AnswersFile2.OpenMemory();
  }
  void TearDown() override {
    TexFile.Discard();
    AnswersFile.Discard();
    AnswersFile2.Discard();
  }
  static const std::string& Main() { return TexFile.Text(); }
  static const std::string& Ans() { return AnswersFile.Text(); }
  static const std::string& Ans2() { return AnswersFile2.Text(); }
};

/// The texts written to the three channels.
struct ChannelTexts {
  std::string main, ans, ans2;
};

/// The three channels' lengths when made; Since() is what was written after.
struct ChannelMarks {
  std::size_t main = TexFile.Mark(), ans = AnswersFile.Mark(), ans2 = AnswersFile2.Mark();
  ChannelTexts Since() const;
};

/// What the guarded variant index writes, as a run writes it (the settling
/// pass included). The channels are then rolled back: the pass reads the
/// document from its start, and one variant after the head keeps it as short
/// as a run's.
ChannelTexts VariantAsRun(byte index);

/// How far (x, y), about a fixed hinge's centre ("hing": legs down to its
/// ground at -8.5, the ground from -8 to 8 and its hatching 3 deep), stands
/// from the hinge's legs, ground and hatching; 0 inside them.
double FixedHingeClearance(double x, double y);

/// The least clearance (FixedHingeClearance) of a moment arc of radius r
/// from `from` to `to` degrees about the hinge's centre, sampled every 2.5°.
double ArcHingeClearance(double r, double from, double to);

/// "" when the texts are equal, else the first differing line of each.
std::string FirstDifference(std::string_view expected, std::string_view actual);

/// Compares two texts and reports the first differing line.
#define EXPECT_TEXT_EQ(expected, actual) \
  EXPECT_EQ(FirstDifference((expected), (actual)), "")
