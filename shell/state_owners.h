// Reset hooks of the other owners of shared state (figure kits and the like).
#pragma once

/// Restores the state of every other owner (each owner adds its reset here).
void ResetOwnerStates();
