// A scratch folder removed at the end of a test.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>

#include "shell/texout/codec.h"

class TempDir {
 public:
  TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "velmora-XXXXXX").string();
    path_ = mkdtemp(pattern.data());
  }
  ~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  /// The UTF-8 text of a file the program wrote ("" when missing).
  std::string Read(const std::filesystem::path& relative) const {
    return ReadTextFile(path_ / relative).value_or("");
  }

 private:
  std::filesystem::path path_;
};
