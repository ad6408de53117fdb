/*
 * Holds the shared state; a reset blanks it first, so drawing defaults must follow.
 */
#include "shell/state.h"

#include "shell/state_owners.h"

ShellState gShell;

void SetDrawingDefaults() {
  LabelColor = "\\Brown";
  BlockColor = "\\OliveGreen";
  HingeGap = 1.5;
  ArrowSize = 3;
}

void ResetState() {
  gShell = ShellState{};
  ResetOwnerStates();
  SetDrawingDefaults();
}
