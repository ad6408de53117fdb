// State owned by the figure library and its kits.
#pragma once

struct FigureState {};

/// The one instance of the figure library's state.
extern FigureState gFigures;

/// Restores the figure library's state to its start-up values.
void ResetFigureState();
