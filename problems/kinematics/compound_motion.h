// Shared routines of the compound-motion problems of the "Кинематика" tab
// (problems 10 and 11): relative laws, the transport-law line, the figure
// saveboxes and the state both problems read and write.
#pragma once

#include <string>

#include "shell/state.h"

/// Owned by the compound-motion toolkit; written and read by problems 10 and 11.
struct CompoundMotionState {
  std::string RelLawText, RelLawFullText;
  int LawValue = 0, ChannelRadius = 0, LawBase = 0, LawTime = 0;
  double RelLawScale = 0, RelPath = 0, RelSpeed = 0, RelAccelTau = 0, RelArcAngle = 0;
  double RelDirSin = 0, RelDirCos = 0;
  int RelNormalSign = 1;
  double TransportOmega = 0, TransportPhiCoef = 0;
  int OmegaHundredths = 0;
  double FigureAnchorX[13] = {}, FigureAnchorY[13] = {};
};
inline CompoundMotionState gCompound;
inline std::string& RelLawText = gCompound.RelLawText;
inline std::string& RelLawFullText = gCompound.RelLawFullText;
inline int& LawValue = gCompound.LawValue;
inline int& ChannelRadius = gCompound.ChannelRadius;
inline int& LawBase = gCompound.LawBase;
inline int& LawTime = gCompound.LawTime;
inline double& RelLawScale = gCompound.RelLawScale;
inline double& RelPath = gCompound.RelPath;
inline double& RelSpeed = gCompound.RelSpeed;
inline double& RelAccelTau = gCompound.RelAccelTau;
inline double& RelArcAngle = gCompound.RelArcAngle;
inline double& RelDirSin = gCompound.RelDirSin;
inline double& RelDirCos = gCompound.RelDirCos;
inline int& RelNormalSign = gCompound.RelNormalSign;
inline double& TransportOmega = gCompound.TransportOmega;
inline double& TransportPhiCoef = gCompound.TransportPhiCoef;
inline int& OmegaHundredths = gCompound.OmegaHundredths;
inline auto& FigureAnchorX = gCompound.FigureAnchorX;
inline auto& FigureAnchorY = gCompound.FigureAnchorY;

/// Law fractions by fraction number 1..7 (index 0 unused).
extern const char* const LawFractionTextsA[8];
extern const char* const LawFractionTextsB[8];
extern const char* const LawFractionTextsC[8];
extern const double LawFractionValuesA[8];
extern const double LawFractionValuesB[8];

/// Builds RelLawText for form 1..4 and, at t = b, sets LawValue = ChannelRadius
/// = LawBase = N, RelSpeed = σ′, RelAccelTau = σ″. Form 3, a = b = 1: "(t^2+2t)", 3, 4, 2.
void MakeRelativeLaw(int form, int a, int b);
/// "$\omega_e=|ω_e|$~рад/с, \\ " when figure k turns at constant ω (in the set
/// given as a bit mask of figure numbers), else "$\varphi_e=k t^2$, \\".
void WriteTransportLaw(unsigned constantOmegaFigures, int k);
void DefineRingBoxes();
void DefineHatchingBox();
/// "planA".."planL": figures of problem 10; sets the anchor pair of figure k.
/// The figures of AxisPerpPlates and AxisPerpRings get no box: each variant
/// draws its own.
void DefineAxisPerpBoxes(int k);
/// "PlanA".."PlanL": figures of problem 11; sets the anchor pair of figure k.
/// The figures of AxisInPlaneScaled get no box: each variant draws its own.
void DefineAxisInPlaneBoxes(int k);
/// The printed sizes that fix a figure of problem 11 (0 where not printed).
struct AxisInPlaneSizes {
  double R = 0, AB = 0, AD = 0, BC = 0, DC = 0, h = 0;
};
/// Draws figure k of AxisInPlaneScaled in the ratios of its printed sizes:
/// the ring of radius R with the strut AB from the axis (figure 1) or the
/// chord AB on the axis (3, 6); the plate of side AD with the half ring of
/// radius R (5); the trapezoid ADCB with AD and BC across the axis and DC
/// along it (9, 10); the square channel of side AB at h from the axis (11).
void DrawAxisInPlaneFigure(int k, const AxisInPlaneSizes& sizes);
/// Draws figure k of AxisPerpPlates (problem 10) with its vertical side AB
/// and its horizontal side (BC, or AC of the triangle) in the printed ratio
/// ab : bc, at the anchor its head set.
void DrawAxisPerpPlate(int k, double ab, double bc);
/// Draws figure k of AxisPerpRings (problem 10) with its ring of the printed
/// radius and the printed length AB (figures 1, 4, 9) or AD (2, 8) in their
/// ratio; figure 1's AB = 2 keeps 10 units where the ratio would draw it
/// shorter. The ring is drawn no larger than the fixed figures drew it.
/// False when that kept length draws AB more than a quarter longer than the
/// ratio would: the figure is then not to scale.
bool DrawAxisPerpRing(int k, double radius, double length);
void PutOmegaArcArrow(int sign, double x, double y);
void PutPhiArcArrow(int sign, double x, double y);
/// Bit mask of the figure numbers listed.
constexpr unsigned FigureSet(std::initializer_list<int> ks) {
  unsigned m = 0;
  for (int k : ks) m |= 1u << k;
  return m;
}
/// The figures of problem 10 whose sides the printed data set.
constexpr unsigned AxisPerpPlates = FigureSet({5, 6, 7, 10, 11, 12});
/// The figures of problem 11 whose proportions the printed data set.
constexpr unsigned AxisInPlaneScaled = FigureSet({1, 3, 5, 6, 9, 10, 11});
/// The figures of problem 10 whose ring's radius the printed data set
/// beside another length (AB or AD); figure 3 prints only R.
constexpr unsigned AxisPerpRings = FigureSet({1, 2, 4, 8, 9});
