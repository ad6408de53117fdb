// Windows open on one start folder: each marks the folder while it is open,
// so that a second window (or velmora --batch) knows of the first.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// How many windows of one folder are told apart; more stand as the last.
inline constexpr int kWindowPlaces = 16;

/// A window's mark on its start folder: a place 0, 1, ... (the lowest free
/// one), held by an abstract local socket named by the folder's device and
/// inode, which the system drops when the process ends, killed or not. No
/// file is made in the folder.
class WindowPresence {
 public:
  /// Takes the lowest free place of folder; an unmarked presence (Place()
  /// -1) when the folder cannot be read or every place is taken.
  static WindowPresence Take(const std::filesystem::path& folder);

  WindowPresence() = default;
  WindowPresence(WindowPresence&& other) noexcept;
  WindowPresence& operator=(WindowPresence&& other) noexcept;
  WindowPresence(const WindowPresence&) = delete;
  WindowPresence& operator=(const WindowPresence&) = delete;
  ~WindowPresence();

  /// The place taken: 0 for the only window, 1 for a second one, ...; -1
  /// when none was.
  int Place() const { return place_; }

 private:
  int fd_ = -1;
  int place_ = -1;
};

/// How many windows have folder open now (0 when it cannot be read).
int OpenWindows(const std::filesystem::path& folder);

/// What a window opened on a folder where another window is open says.
std::string AnotherWindowText(std::string_view folder);

/// What velmora --batch says when a window has its folder open.
std::string WindowOpenBatchText(std::string_view folder);
