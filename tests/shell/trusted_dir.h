// A scratch folder where a settings file may name programs.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>

#include "shell/launcher.h"

/// A scratch folder owned by us and written by no one else, up to /, so
/// that a settings file may name programs in it. /tmp, which all may write,
/// is no such place, so it is made beside the test binary; ok() is false
/// where the build tree itself is no such place either (the tests that need
/// it skip).
class TrustedDir {
 public:
  TrustedDir() {
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    std::string pattern = (exe.parent_path() / ".velmora-trusted-XXXXXX").string();
    if (ec || !mkdtemp(pattern.data())) return;
    path_ = pattern;
    ok_ = JudgeProgramPlace(path_, "/nonexistent").why.empty();
  }
  ~TrustedDir() {
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
  }
  TrustedDir(const TrustedDir&) = delete;
  TrustedDir& operator=(const TrustedDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  bool ok() const { return ok_; }

 private:
  std::filesystem::path path_;
  bool ok_ = false;
};
