/*
 * Holds the figure state and resets it in place, so references to its members stay valid.
 */
#include "figures/figstate.h"

FigureState gFigures;

void ResetFigureState() { gFigures = FigureState{}; }
