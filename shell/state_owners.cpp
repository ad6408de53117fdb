#include "shell/state_owners.h"

#include "figures/figstate.h"
#include "figures/numstate.h"

void ResetOwnerStates() {
  ResetFigureState();
  ResetNumericKitState();
}
