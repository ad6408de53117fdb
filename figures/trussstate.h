// The truss description shared by the truss drawing kit and the truss
// equation builders.
#pragma once

#include <cstdint>

#include "shell/bounded.h"

/// The external load of one truss node.
struct NodeLoadXY {
  double X = 0;
  double Y = 0;
};

/// The truss description as the equation builders read it (the truss
/// drawing kit sets the same names).
struct TrussState {
  CheckedArray<std::int32_t, 1, 5> TrussNodeX;
  CheckedArray<std::int32_t, 1, 8> TrussNodeY;
  CheckedArray<double, 1, 9> TrussPanelWidth;
  CheckedArray<double, 1, 9> TrussNodeHeight;
  CheckedArray<std::uint8_t, 1, 8> TrussDiagBits;
  std::uint8_t TrussSupportA = 0;
  std::uint8_t TrussSupportB = 0;
  double TrussSupportDirX = 0;
  double TrussSupportDirY = 0;
  CheckedArray<NodeLoadXY, 1, 18> NodeLoad;
  CheckedArray<std::uint8_t, 1, 10> LoadedNodes;
  CheckedArray<double, 1, 52> TrussBarLength;
  CheckedArray<double, 1, 8> TrussBarLength4;

  // Loads and drawing of the truss kit.
  double TrussQ = 0;
  double TrussQApplied = 0;
  double TrussQAngle = 0;
  double TrussFAngle = 0;
  std::uint8_t TrussQStyle = 0;
  std::uint8_t TrussBeta = 0;
  int TrussSign = 0;
  double TrussHeightBase = 0;
  double TrussHeightStep = 0;
  std::uint8_t TrussDimNode = 0;
  std::uint8_t TrussNumberPanels = 0;
  std::uint8_t TrussSectionPanel = 0;
  std::uint8_t TrussLoadNodeQ = 0;
  std::uint8_t TrussLoadNodeP = 0;
  std::uint8_t TrussLoadNodeP2 = 0;
  std::uint8_t TrussLoadNodeF = 0;
  CheckedArray<std::int32_t, 1, 5> TrussBits;
};

/// The one instance of the truss description.
extern TrussState gTruss;

/// x grid position of node column i (TrussNodeX[1] = 0).
inline auto& TrussNodeX = gTruss.TrussNodeX;
/// Height of upper node i (grid units).
inline auto& TrussNodeY = gTruss.TrussNodeY;
/// Width of panel i.
inline auto& TrussPanelWidth = gTruss.TrussPanelWidth;
/// Height of the upper node above lower node i.
inline auto& TrussNodeHeight = gTruss.TrussNodeHeight;
/// Direction of the diagonal in panel i (0 or 1).
inline auto& TrussDiagBits = gTruss.TrussDiagBits;
/// Supports: A movable (or inclined, one reaction), B fixed (two reactions).
inline std::uint8_t& TrussSupportA = gTruss.TrussSupportA;
inline std::uint8_t& TrussSupportB = gTruss.TrussSupportB;
/// Sine and cosine of the inclined support's angle.
inline double& TrussSupportDirX = gTruss.TrussSupportDirX;
inline double& TrussSupportDirY = gTruss.TrussSupportDirY;
/// External load of node i.
inline auto& NodeLoad = gTruss.NodeLoad;
/// The nodes whose NodeLoad enters the equations.
inline auto& LoadedNodes = gTruss.LoadedNodes;
/// Member lengths of the last posts truss built (reactions 1).
inline auto& TrussBarLength = gTruss.TrussBarLength;
/// Bar lengths of the last four-node truss built.
inline auto& TrussBarLength4 = gTruss.TrussBarLength4;
/// The load Q of the variant, and the Q the load routine applied.
inline double& TrussQ = gTruss.TrussQ;
inline double& TrussQApplied = gTruss.TrussQApplied;
/// Directions of Q and F, radians.
inline double& TrussQAngle = gTruss.TrussQAngle;
inline double& TrussFAngle = gTruss.TrussFAngle;
/// 1: Q inclined with its beta arc; 2: Q horizontal.
inline std::uint8_t& TrussQStyle = gTruss.TrussQStyle;
/// The angle beta of Q, degrees.
inline std::uint8_t& TrussBeta = gTruss.TrussBeta;
/// +1 or -1: orientation of the Q arrow.
inline int& TrussSign = gTruss.TrussSign;
/// Upper-node heights are TrussHeightBase + TrussHeightStep·bit.
inline double& TrussHeightBase = gTruss.TrussHeightBase;
inline double& TrussHeightStep = gTruss.TrussHeightStep;
/// Node column beside which the height dimension stands.
inline std::uint8_t& TrussDimNode = gTruss.TrussDimNode;
/// Not 0: the base savebox numbers whole panels and the F rules keep the
/// second P node; 0: half panels, and the F rules clear it.
inline std::uint8_t& TrussNumberPanels = gTruss.TrussNumberPanels;
/// The panel of the section of the truss problems.
inline std::uint8_t& TrussSectionPanel = gTruss.TrussSectionPanel;
/// Nodes chosen by the load routines (0: none).
inline std::uint8_t& TrussLoadNodeQ = gTruss.TrussLoadNodeQ;
inline std::uint8_t& TrussLoadNodeP = gTruss.TrussLoadNodeP;
inline std::uint8_t& TrussLoadNodeP2 = gTruss.TrussLoadNodeP2;
inline std::uint8_t& TrussLoadNodeF = gTruss.TrussLoadNodeF;
/// Binary digits of the last VariantBits2 parameter, least significant first.
inline auto& TrussBits = gTruss.TrussBits;
