/*
 * Holds two global states; reset assigns in place, keeping references valid.
 */
#include "figures/numstate.h"

#include "figures/trussstate.h"

NumericKitState gNumeric;
TrussState gTruss;

void ResetNumericKitState() {
  gNumeric = NumericKitState{};
  gTruss = TrussState{};
}
