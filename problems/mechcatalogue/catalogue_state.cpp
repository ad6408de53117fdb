/*
 * Defines the catalogue's one shared state object and resets it by assignment in place, so the
 * header's references stay bound.
 */
#include "problems/mechcatalogue/catalogue_state.h"

MechCatalogueState gMechCatalogue;

void ResetMechCatalogueState() { gMechCatalogue = MechCatalogueState{}; }
