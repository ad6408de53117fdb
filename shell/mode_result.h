// What a ticket or colloquium run wrote.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "shell/messages.h"

/// The document a mode run wrote and what the teacher should read after it.
struct ModeRunResult {
  std::string baseName;            ///< OutputBaseName, e.g. "mathA"
  std::filesystem::path document;  ///< startDir / baseName + ".tex"
  Messages messages;               ///< for the teacher after the run
  bool complete = true;            ///< false when a ticket's problem could not be built
  /// What the run keeps once its document has compiled (a ticket run: the
  /// order file with the run's date); empty when nothing. A failure is a
  /// RunError naming the file. A run that latex refuses never calls it.
  std::function<void()> commit;
};
