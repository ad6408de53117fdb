#include "shell/state_owners.h"

#include "figures/figstate.h"
#include "figures/numstate.h"
#include "problems/aigraphs/tree_kit.h"
#include "problems/kinematics/point_motion.h"
#include "problems/mechcatalogue/catalogue_state.h"

void ResetOwnerStates() {
  ResetFigureState();
  ResetNumericKitState();
  ResetPointLawState();
  ResetTreeKitState();
  ResetMechCatalogueState();
}
