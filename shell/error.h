// The one error type of the program: "this run cannot go on".
#pragma once

#include <stdexcept>
#include <string>

/// Thrown when a run cannot go on (bad index, non-finite number, singular
/// system, unreadable file ...). The message is Russian, for the teacher; the
/// driver catches it and reports it. Nothing in the core ends the program.
class RunError : public std::runtime_error {
 public:
  explicit RunError(const std::string& message) : std::runtime_error(message) {}
};
