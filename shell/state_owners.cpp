#include "shell/state_owners.h"

#include "figures/figstate.h"

void ResetOwnerStates() { ResetFigureState(); }
