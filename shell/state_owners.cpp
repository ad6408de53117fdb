/*
 * Resets the shared global states before fresh work, and copies a set of them into a private
 * struct so that a trial run can be undone by assigning the copies back.
 */
#include "shell/state_owners.h"

#include "figures/figstate.h"
#include "figures/numstate.h"
#include "figures/trussstate.h"
#include "problems/aigraphs/tree_kit.h"
#include "problems/kinematics/point_motion.h"
#include "problems/mechcatalogue/catalogue_state.h"
#include "shell/texout/answers.h"

void ResetOwnerStates() {
  ResetFigureState();
  ResetNumericKitState();
  ResetPointLawState();
  ResetTreeKitState();
  ResetMechCatalogueState();
  TakeTextbooks({});
}

// The member initialisers copy the globals, so constructing this struct is itself the snapshot.
struct SavedOwnerStates::States {
  FigureState figures = gFigures;
  NumericKitState numeric = gNumeric;
  TrussState truss = gTruss;
  PointLawState pointLaw = gPointLaw;
  TreeKitState treeKit = gTreeKit;
  MechCatalogueState mechCatalogue = gMechCatalogue;
};

SavedOwnerStates::SavedOwnerStates() : states_(std::make_unique<States>()) {}

// Defined here because unique_ptr needs the complete States to delete it.
SavedOwnerStates::~SavedOwnerStates() = default;

// Copies rather than moves, so one snapshot can be restored repeatedly.
void SavedOwnerStates::Restore() const {
  gFigures = states_->figures;
  gNumeric = states_->numeric;
  gTruss = states_->truss;
  gPointLaw = states_->pointLaw;
  gTreeKit = states_->treeKit;
  gMechCatalogue = states_->mechCatalogue;
}
