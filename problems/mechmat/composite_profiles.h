// Section properties of a composite of two rolled profiles ("Механика материалов" tab, problem 6).
#pragma once

#include <array>

/// One rolled profile of the composite: its kind, table row and orientation
/// signs (s: the way it opens along x or, for a flat channel, the side of
/// the x axis its flanges stand on; m: +1 above the x axis, -1 below).
enum class ProfileKind { Angle, IBeam, ChannelFlat, ChannelUpright };
struct RolledProfileChoice {
  ProfileKind kind = ProfileKind::Angle;
  int row = 1, s = 1, m = 1;
};

/// A profile's area, centroid and own central moments in cm units.
struct ProfileProperties {
  double area = 0, x = 0, y = 0, jx = 0, jy = 0, jxy = 0;
};

struct CompositeSection {
  double area = 0, xc = 0, yc = 0, jxc = 0, jyc = 0, jxyc = 0, jmax = 0, jmin = 0, alphaX = 0;
};

/// The upper and lower profile of VariantParam1..VariantParam6 (the lower
/// I-beam is always row 1).
std::array<RolledProfileChoice, 2> CompositeProfilesFromParams();

ProfileProperties PropertiesOf(const RolledProfileChoice& p);

CompositeSection CompositeSectionOf(const std::array<ProfileProperties, 2>& parts);

/// Head: the statement and the answer header.
void MechMat06Head();
/// One variant: the two profiles with the axes, and the answer row.
void MechMat06Variant();
