// The rolled-profile and buckling tables: the values the problems rely on,
// checks that catch a slipped digit by what the columns must satisfy, and the
// index ranges.
#include <gtest/gtest.h>

#include <string>

#include "problems/mechmat/rolled_profiles.h"
#include "shell/bounded.h"
#include "shell/error.h"

namespace {

TEST(RolledProfilesTest, EdgeValues) {
  EXPECT_EQ(MuTable[5], 0.7);
  EXPECT_EQ(MuTable[2], 0.7);
  EXPECT_EQ(MuTable[1], 0.5);
  EXPECT_EQ(MuTable[4], 2);
  EXPECT_EQ(ChannelNumber[7], 16);
  EXPECT_EQ(ChannelNumber[8], 16);
  EXPECT_EQ(ChannelNumber[9], 18);
  EXPECT_EQ(ChannelNumber[10], 18);
  for (int j = 10; j <= 20; ++j) EXPECT_EQ(PhiTable[3][j], 0.16) << j;
  for (int j = 15; j <= 20; ++j) EXPECT_EQ(PhiTable[5][j], 0.08) << j;
  EXPECT_EQ(IBeamNumber[13], 40);
  EXPECT_EQ(ChannelNumber[18], 40);
  EXPECT_EQ(AngleWidth[2], 63);
  EXPECT_EQ(ProfileStandardTitles[2], " ГОСТ 8240-89");
}

// What each family's columns must satisfy: a slipped digit breaks one of these.
TEST(RolledProfilesTest, ColumnsAreConsistent) {
  for (int k = 1; k <= 13; ++k) {
    SCOPED_TRACE("I-beam " + std::to_string(k));
    EXPECT_GT(IBeamIx[k], 5 * IBeamIy[k]);
    if (k > 1) {
      EXPECT_GT(IBeamNumber[k], IBeamNumber[k - 1]);
      EXPECT_GT(IBeamWidth[k], IBeamWidth[k - 1]);
      EXPECT_GT(IBeamArea[k], IBeamArea[k - 1]);
      EXPECT_GT(IBeamIx[k], IBeamIx[k - 1]);
      EXPECT_GT(IBeamIy[k], IBeamIy[k - 1]);
    }
  }
  for (int k = 1; k <= 18; ++k) {
    SCOPED_TRACE("channel " + std::to_string(k));
    EXPECT_GT(ChannelIx[k], ChannelIy[k]);
    // The centroid lies inside the flange width, nearer the web.
    EXPECT_LT(ChannelZ0[k], 0.05 * ChannelWidth[k]);
    if (k > 1) {
      EXPECT_GE(ChannelNumber[k], ChannelNumber[k - 1]);
      EXPECT_GT(ChannelWidth[k], ChannelWidth[k - 1]);
      EXPECT_GT(ChannelArea[k], ChannelArea[k - 1]);
      EXPECT_GT(ChannelIx[k], ChannelIx[k - 1]);
    }
  }
  for (int k = 1; k <= 9; ++k) {
    SCOPED_TRACE("angle " + std::to_string(k));
    // Ix0 + Iy0 = 2·Ix, and for an equal-leg angle Ix0 is close to 1.59·Ix.
    EXPECT_GT(AngleIx0[k] / AngleIx[k], 1.55);
    EXPECT_LT(AngleIx0[k] / AngleIx[k], 1.62);
    // The area is about two legs of the thickness.
    const double legs = (2 * AngleWidth[k] - AngleThickness[k]) * AngleThickness[k] / 100.0;
    EXPECT_NEAR(AngleArea[k] / legs, 1, 0.06);
    EXPECT_LT(AngleZ0[k], 0.05 * AngleWidth[k]);
    if (k > 1) {
      EXPECT_GT(AngleWidth[k], AngleWidth[k - 1]);
    }
  }
  for (int m = 1; m <= 5; ++m) {
    SCOPED_TRACE("material " + std::to_string(m));
    EXPECT_EQ(PhiTable[m][0], 1);
    for (int j = 1; j <= 20; ++j) EXPECT_LE(PhiTable[m][j], PhiTable[m][j - 1]) << j;
    // The title names the material's own allowed stress.
    const std::string stress = "$[\\sigma]=" + std::to_string(static_cast<int>(AllowedStress[m]));
    EXPECT_NE(std::string(MaterialTitles[m]).find(stress + "$~МПа"), std::string::npos);
    EXPECT_LE(CharCount(MaterialTitles[m]), 35u);
  }
  for (int f = 1; f <= 3; ++f) {
    EXPECT_LE(CharCount(ProfileStandardTitles[f]), 18u);
    EXPECT_EQ(ProfileStandardTitles[f][0], ' ');
  }
}

TEST(RolledProfilesTest, ReadingOutsideATableIsARunError) {
  EXPECT_THROW(static_cast<void>(MuTable[0]), RunError);
  EXPECT_THROW(static_cast<void>(MuTable[6]), RunError);
  EXPECT_THROW(static_cast<void>(IBeamArea[14]), RunError);
  EXPECT_THROW(static_cast<void>(ChannelIy[0]), RunError);
  EXPECT_THROW(static_cast<void>(AngleZ0[10]), RunError);
  EXPECT_THROW(static_cast<void>(PhiTable[1][21]), RunError);
  EXPECT_THROW(static_cast<void>(PhiTable[1][-1]), RunError);
  EXPECT_THROW(static_cast<void>(PhiTable[6][0]), RunError);
  EXPECT_NO_THROW(static_cast<void>(PhiTable[5][20]));
  EXPECT_NO_THROW(static_cast<void>(ChannelZ0[18]));
}

}  // namespace
