// Reset hooks of the other owners of shared state (figure kits and the like).
#pragma once

#include <memory>

/// Restores the state of every other owner (each owner adds its reset here).
void ResetOwnerStates();

/// The state of every other owner at the moment of construction; Restore()
/// puts it back (a trial run of generators leaves no trace in the real one).
class SavedOwnerStates {
 public:
  SavedOwnerStates();
  ~SavedOwnerStates();
  void Restore() const;

 private:
  struct States;
  std::unique_ptr<States> states_;
};
