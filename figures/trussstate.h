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
};

/// The one instance of the truss description.
extern TrussState gTruss;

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
