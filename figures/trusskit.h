// The truss kit: plane trusses on a grid, node columns at TrussNodeX scaled
// by DimScale, the lower chord at height 10. It draws the loads Q, F and P
// at the nodes its rules pick, the supports and the height dimension,
// defines the base saveboxes with their panel dimensions, mirrors point
// sets and turns small numbers into option bits. The description is in
// figures/trussstate.h.
//
// The load searches read the nodes the earlier searches of the same variant
// left: P first, then F (the F rules skip the P nodes). Every search is
// bounded by the node columns and draws nothing when no node qualifies.
#pragma once

#include <cstdint>

#include "figures/free_place.h"
#include "shell/bounded.h"

/// Five binary digits, least significant first.
using BinaryDigits5 = CheckedArray<std::int32_t, 1, 5>;

/// Panel widths by layout row 1..5, panels 1..4.
extern const CheckedArray2<std::uint8_t, 1, 5, 1, 4> TrussPanelTable;
/// Supports and heights of the truss problems by variant, entries 1..6.
extern const CheckedArray<std::uint8_t, 1, 6> TrussSupportANodes;
extern const CheckedArray<std::uint8_t, 1, 6> TrussSupportBNodes;
extern const CheckedArray<std::uint8_t, 1, 6> TrussHeightBases;
extern const CheckedArray<std::uint8_t, 1, 6> TrussHeightSteps;

/// The P arrow: it starts just under the node circle and ends beside its
/// label at y = -7.
inline constexpr double kTrussPArrowStartY = 9;
inline constexpr double kTrussPArrowLength = 15;

/// PointX[1..n] := -PointX[i]; MirrorSignX := -MirrorSignX.
void MirrorPointsX(int n);
/// The same for PointY and MirrorSignY.
void MirrorPointsY(int n);
/// The mirror image of points 1..n by code: 1 none, 2 about the vertical axis
/// (MirrorPointsX), 3 about the horizontal axis (MirrorPointsY), 4 both, y
/// first; any other code none. MirrorSignX/Y change with each mirror.
void MirrorPointsByCode(int code, int n);
/// TrussLoadNodeQ := the first i in 1..n-1 after which the upper chord
/// descends (0 and nothing drawn when none); Q there, horizontal (style 2)
/// or inclined with its beta arc; TrussQApplied := TrussQ. With labelLater
/// Q's label is left to PutTrussQLabelBesideArrow and beta's letter stands
/// where the arrow and the arc leave it clear.
void DrawTrussLoadBeta(int n, int style, bool labelLater = false);
/// DrawTrussLoadBeta(n, 1) with Q drawn at TrussQAngle above the horizontal
/// and its arc spanning that angle ("\vector(966,259){21}" for 15 degrees).
/// An arrow pointing at its node starts no higher than top (the picture's
/// upper edge): a steep one is drawn shorter there. Q's label stands
/// labelRight right of the node where the angle's letter is inside the arc
/// (23 by the arrow; 31 keeps it a word space off the letter); with
/// labelLater it is left to PutTrussQLabelBesideArrow.
void DrawTrussLoadBetaStated(int n, double top = 1e9, double labelRight = 23,
                             bool labelLater = false);
/// Q where DrawTrussLoadBeta finds no descent: horizontal, at the last
/// upper node in 2..last whose left neighbour is lower, pointing by
/// -TrussSign; TrussQApplied := -TrussQ, TrussQAngle := 0, TrussQStyle := 2.
/// labelLater as for DrawTrussLoadBeta.
void DrawTrussLoadQHorizontal(int last, bool labelLater = false);
/// Less than this (pt) between Q's letter and another text and the eye may
/// read the two as one ("βQ", "Q₁"): 4.6pt apart still did, 6pt did not.
inline constexpr double kTrussQTextGapPt = 6;
/// The label of the Q drawn last with labelLater, written where the free
/// place finder finds it clear beside Q's arrow, of all the ink of the open
/// picture so far (call it when the figure's other ink is written) and at
/// least kTrussQTextGapPt off every other text, under top and off the
/// heading's box over the picture.
void PutTrussQLabelBesideArrow(double top, const PlaceBox& heading);
/// Q of the triangular truss (upper nodes above the panel middles): the
/// first descent, a horizontal arrow to the right.
void DrawTrussLoadQ();
/// F at the first lower node that is neither support nor P node (the second
/// P node cleared first when TrussNumberPanels is 0), with its alpha arc.
void DrawTrussLoadF();
/// DrawTrussLoadF with F drawn TrussFAngle below the horizontal, 20 units
/// long, and its arc spanning that angle.
void DrawTrussLoadFStated();
/// Marks F's node (as DrawTrussLoadF picks it): a roller (kind 1) or a circle.
void DrawTrussSupports(int kind);
/// Two loads P: at the first lower node without a support and at the last
/// one not above 6 - n.
void DrawTrussLoadP(int n);
/// One load P, at the first lower node without a support.
void DrawTrussLoadP2();
/// The vertical dimension of the two heights beside column TrussDimNode + 1;
/// where a load's ink spans [inkFrom, inkTo] across that place (an arrow
/// and its letter off the top node), the dimension stands right of it.
void DrawTrussDimensions(double inkFrom = 0, double inkTo = 0);
/// "hingmobil" (kind 1) or "hing" at A, "hing" at B, then a line "%" and
/// width 0.6 pt.
void PutTrussSupports(int kind);
/// "hingnakl" at A, "hing" at B.
void PutTrussSupportsInclined();
/// TrussNodeX := 0 and the running sums of TrussPanelTable row v (1..5).
void VariantBits(int v);
/// TrussNodeX[1..4] := 0 and running sums of 2(bit + 1) over the bits of v
/// (TrussBits): 5 gives 0, 4, 6, 10.
void VariantBits2(std::uint8_t v);
/// out[1..5] := the binary digits of v, least significant first: 6 gives
/// 0, 1, 1, 0, 0. A v of 32 or more is a RunError.
void ToBinaryDigits5(std::uint8_t v, BinaryDigits5& out);
/// Savebox "baseferm" + letter v (A for 1), no picture of its own: the lower
/// nodes and chord of layout v and the panel dimensions under it (whole
/// panels when TrussNumberPanels is set, else halves).
void DefineTrussBase(int v);
/// Savebox "basefrm" + letter v: the three-panel base of layout v with its
/// panel dimensions.
void DefineFrameBase(int v);
