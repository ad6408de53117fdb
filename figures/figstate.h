// State owned by the figure library and its kits.
//
// The drawing state that the generators share with the shell (points, label
// colour, hinge gap ...) lives in shell/state.h; what only the figure
// routines set lives here, reset together with the rest of the state.
#pragma once

#include "shell/bounded.h"

struct FigureState {
  // Figure fitting with integer scales.
  double ScaleX = 0, ScaleY = 0;

  // Results of the last SegmentDirection.
  double SegDirX = 0, SegDirY = 0, SegLength = 0, SegAngle = 0;

  // Scratch values that generators keep with the figure library.
  int LabelOffsetX = 0, LabelOffsetY = 0;
  CheckedArray<double, 1, 5> PulleyRadii;
  double BoxSizeD = 0;

  // Pictures opened and not yet closed, per channel.
  int OpenPictures = 0;
  int OpenPicturesAns = 0;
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
/// Main-document pictures (and saveboxes) begun and not yet ended.
inline int& OpenPictures = gFigures.OpenPictures;
/// First-answer-file pictures begun and not yet ended.
inline int& OpenPicturesAns = gFigures.OpenPicturesAns;
