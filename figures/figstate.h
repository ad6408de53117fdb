// State owned by the figure library and its kits.
//
// The drawing state that the generators share with the shell (points, label
// colour, hinge gap ...) lives in shell/state.h; what only the figure
// routines set lives here, reset together with the rest of the state.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "shell/bounded.h"

struct FigureState {
  // Frame-statics kit (angles in degrees unless said).
  CheckedArray<std::int32_t, 1, 5> FrameSegs;
  std::uint8_t FrameSlopeCase = 0;
  std::int32_t FrameSlopeAngle1 = 0, FrameSlopeAngle2 = 0;
  double FrameSin1 = 0, FrameCos1 = 0, FrameSin2 = 0, FrameCos2 = 0;
  CheckedArray<double, 1, 3> FrameLoad;
  CheckedArray<double, 1, 3> FrameLoadAngle;
  std::int32_t FrameMoment = 0;
  std::uint8_t FrameRho = 0;
  std::int32_t FrameBeta = 0, FrameGamma = 0;
  double FrameGammaRad = 0;
  std::int32_t FrameSideP = 0;
  std::uint8_t FrameCN = 0;
  double FramePx = 0;
  std::int32_t FrameQSignX = 0, FrameQSignY = 0;
  std::int32_t FrameMomentPos = 0;
  std::uint8_t FrameCK = 0;
  CheckedArray<double, 1, 5> FrameSegLength;
  double FrameMomentG = 0, FrameMomentQ = 0, FrameMomentP = 0;
  CheckedArray<double, 0, 100> PointForceX;
  CheckedArray<double, 0, 100> PointForceY;
  CheckedArray<double, 1, 7> FrameDims;
  double SegmentFraction = 0;
  BoundedString<3> EqName1, EqName2;
  double EqDet = 0, EqValue1 = 0, EqValue2 = 0;
  CheckedArray<double, 1, 3> FrameCouples;

  // Box kit.
  double BoxWidth = 0, BoxHeight = 0, BoxDepth = 0;
  double BoxSizeX = 0, BoxSizeY = 0, BoxSizeZ = 0;
  CheckedArray2<double, 1, 14, 1, 3> SpacePoints;
  CheckedArray2<double, 1, 5, 1, 3> SpaceBasePoints;

  // Loads of the multi-span beams.
  CheckedArray<std::uint8_t, 1, 2> DistributedLoadValue;
  CheckedArray<std::uint8_t, 1, 2> PointForceValue;
  CheckedArray<std::uint8_t, 1, 8> NodeForceValue;

  // Figure fitting with integer scales.
  double ScaleX = 0, ScaleY = 0;

  // Results of the last SegmentDirection.
  double SegDirX = 0, SegDirY = 0, SegLength = 0, SegAngle = 0;

  // The arc letters written at their fixed places, to be placed clear of
  // the whole picture once it is drawn (PlaceArcLetters).
  struct ArcLetter {
    std::size_t put = 0, picture = 0;  // "\put" and its picture's "\begin{picture}"
    std::string content;               // what the \put writes
    double cx = 0, cy = 0, a1 = 0, a2 = 0, r = 0;
    std::vector<double> side;          // a side drawn with the arc, or none
  };
  std::vector<ArcLetter> ArcLetters;

  // Scratch values that generators keep with the figure library.
  int LabelOffsetX = 0, LabelOffsetY = 0;
  CheckedArray<double, 1, 5> PulleyRadii;
  double BoxSizeD = 0;
};

/// The one instance of the figure library's state.
extern FigureState gFigures;

/// Restores the figure library's state to its start-up values.
void ResetFigureState();

/// Per-axis scales of the last FitPointsToPictureInt (whole numbers).
inline double& ScaleX = gFigures.ScaleX;
inline double& ScaleY = gFigures.ScaleY;
/// Unit vector from point b towards point a of the last SegmentDirection(a, b).
inline double& SegDirX = gFigures.SegDirX;
inline double& SegDirY = gFigures.SegDirY;
/// Distance of the two points of the last SegmentDirection.
inline double& SegLength = gFigures.SegLength;
/// Polar angle of (SegDirX, SegDirY) in radians, within [-pi/2, 3pi/2).
inline double& SegAngle = gFigures.SegAngle;
/// Label offset of a support letter that the four-link figure keeps here.
inline int& LabelOffsetX = gFigures.LabelOffsetX;
inline int& LabelOffsetY = gFigures.LabelOffsetY;
/// Drawing radii of the belt-drive pulleys, [1..5].
inline auto& PulleyRadii = gFigures.PulleyRadii;
/// A fourth length of the box data (AD of the box figures), metres.
inline double& BoxSizeD = gFigures.BoxSizeD;

// Frame-statics kit.
/// [1] S1, [2] S3, [3] S5 (horizontal lengths of segments 1, 3, 5), [4] R2,
/// [5] R4 (signed rises of the inclined segments 2 and 4), metres.
inline auto& FrameSegs = gFigures.FrameSegs;
/// 1..3: which slope angles segments 2 and 4 take.
inline std::uint8_t& FrameSlopeCase = gFigures.FrameSlopeCase;
/// Slope angles of segments 2 and 4 (60 or 90 degrees).
inline std::int32_t& FrameSlopeAngle1 = gFigures.FrameSlopeAngle1;
inline std::int32_t& FrameSlopeAngle2 = gFigures.FrameSlopeAngle2;
/// Their sines and cosines.
inline double& FrameSin1 = gFigures.FrameSin1;
inline double& FrameCos1 = gFigures.FrameCos1;
inline double& FrameSin2 = gFigures.FrameSin2;
inline double& FrameCos2 = gFigures.FrameCos2;
/// Magnitudes (kN) of the loads P, Q, F.
inline auto& FrameLoad = gFigures.FrameLoad;
/// Direction angles of the loads P, Q, F, degrees.
inline auto& FrameLoadAngle = gFigures.FrameLoadAngle;
/// The couple M (kN·m); 0 at level 1.
inline std::int32_t& FrameMoment = gFigures.FrameMoment;
/// Linear weight of the frame (kN/m); 0 except at level 2.
inline std::uint8_t& FrameRho = gFigures.FrameRho;
/// The angles beta and gamma, degrees; gamma also in radians.
inline std::int32_t& FrameBeta = gFigures.FrameBeta;
inline std::int32_t& FrameGamma = gFigures.FrameGamma;
inline double& FrameGammaRad = gFigures.FrameGammaRad;
/// +1: P acts on segment 4 (S1 = 0); -1: on segment 2.
inline std::int32_t& FrameSideP = gFigures.FrameSideP;
/// Distance CN of the point N where P acts.
inline std::uint8_t& FrameCN = gFigures.FrameCN;
/// Signed horizontal force P.
inline double& FramePx = gFigures.FramePx;
/// Signs of the components of Q at point 7.
inline std::int32_t& FrameQSignX = gFigures.FrameQSignX;
inline std::int32_t& FrameQSignY = gFigures.FrameQSignY;
/// Offset of the moment's reference point along the top segment.
inline std::int32_t& FrameMomentPos = gFigures.FrameMomentPos;
/// Distance CK of the point K where Q acts.
inline std::uint8_t& FrameCK = gFigures.FrameCK;
/// Lengths (m) of the five segments; set by the generators.
inline auto& FrameSegLength = gFigures.FrameSegLength;
/// Moments about the chosen point of the frame's weight, of Q and of P.
inline double& FrameMomentG = gFigures.FrameMomentG;
inline double& FrameMomentQ = gFigures.FrameMomentQ;
inline double& FrameMomentP = gFigures.FrameMomentP;
/// Components of the force applied at point i.
inline auto& PointForceX = gFigures.PointForceX;
inline auto& PointForceY = gFigures.PointForceY;
/// Dimensions D1..D7 (m) of a composite rectangular frame.
inline auto& FrameDims = gFigures.FrameDims;
/// The fraction that places point 7 of a composite frame on its segment.
inline double& SegmentFraction = gFigures.SegmentFraction;
/// Names of the two unknowns of WriteEquilibriumEquations.
inline auto& EqName1 = gFigures.EqName1;
inline auto& EqName2 = gFigures.EqName2;
/// Determinant and solution of the last WriteEquilibriumEquations.
inline double& EqDet = gFigures.EqDet;
inline double& EqValue1 = gFigures.EqValue1;
inline double& EqValue2 = gFigures.EqValue2;
/// Couples on the bodies of a frame figure, counterclockwise positive.
inline auto& FrameCouples = gFigures.FrameCouples;

// Box kit.
/// Size of the box figure in picture units: x, y and the oblique depth.
inline double& BoxWidth = gFigures.BoxWidth;
inline double& BoxHeight = gFigures.BoxHeight;
inline double& BoxDepth = gFigures.BoxDepth;
/// Sizes a, b, c of the box in metres.
inline double& BoxSizeX = gFigures.BoxSizeX;
inline double& BoxSizeY = gFigures.BoxSizeY;
inline double& BoxSizeZ = gFigures.BoxSizeZ;
/// Space points of the construction, [1..14][x, y, z].
inline auto& SpacePoints = gFigures.SpacePoints;
/// Foot points of bars, [1..5][x, y, z].
inline auto& SpaceBasePoints = gFigures.SpaceBasePoints;

// Loads of the multi-span beams.
/// The distributed loads q1, q2.
inline auto& DistributedLoadValue = gFigures.DistributedLoadValue;
/// The point forces F (1) and P (2).
inline auto& PointForceValue = gFigures.PointForceValue;
/// The point force drawn at node i (set by DrawPointForce).
inline auto& NodeForceValue = gFigures.NodeForceValue;
