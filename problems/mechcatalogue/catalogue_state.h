// The shared state of the mechanism catalogue ("Динамика" tab, problem 30):
// what the node geometry and the statement texts leave for the figure
// builders and the frame.
#pragma once

#include <string>

#include "shell/state.h"

struct MechCatalogueState {
  byte WheelRadius = 0;
  std::string CoordinateName;
};

/// The one instance of the catalogue's state.
extern MechCatalogueState gMechCatalogue;

/// Restores the start-up values (ResetState calls it).
void ResetMechCatalogueState();

/// Radius of the main wheel of mechanisms 1, 2 and 9, in picture units; kept
/// between variants (each of those mechanisms sets it before reading it).
inline byte& WheelRadius = gMechCatalogue.WheelRadius;
/// The words naming the generalized coordinate, such as " угол поворота
/// кривошипа ": emptied and set by the statement text, read by the frame.
inline std::string& CoordinateName = gMechCatalogue.CoordinateName;
