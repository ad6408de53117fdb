// One run at a time in a start folder: a run (the window's "Пуск" or
// velmora --batch, every mode) holds its folder from reading the settings to
// the last file moved in, so that two runs never read and replace each
// other's files half way.
#pragma once

#include <chrono>
#include <filesystem>

/// How long a run waits for another run in its start folder before it is
/// refused: a document without latex is written in well under a second, and
/// most compile in a few.
inline constexpr std::chrono::seconds kFolderLockWait{10};

/// The hold on a start folder: an exclusive flock() on the folder itself (no
/// lock file is made), which the system drops when the process ends, killed
/// or not. Programs the run starts (latex) do not inherit it.
class StartFolderLock {
 public:
  /// Waits up to wait for the folder. RunError when another run keeps it
  /// longer ("В папке ... уже работает другой запуск Velmora ..."), when the
  /// folder is missing or cannot be opened. On a file system that keeps no
  /// locks (some network shares) the run goes on unheld.
  static StartFolderLock Take(const std::filesystem::path& folder,
                              std::chrono::milliseconds wait = kFolderLockWait);
  /// The same hold on a folder already open as fd (a folder a run writes
  /// into: otv, dat, dat<tab> wherever their links lead), said as shown; fd
  /// stays the caller's.
  static StartFolderLock TakeOpen(int fd, const std::filesystem::path& shown,
                                  std::chrono::milliseconds wait = kFolderLockWait);

  StartFolderLock() = default;
  StartFolderLock(StartFolderLock&& other) noexcept;
  StartFolderLock& operator=(StartFolderLock&& other) noexcept;
  StartFolderLock(const StartFolderLock&) = delete;
  StartFolderLock& operator=(const StartFolderLock&) = delete;
  ~StartFolderLock();

  /// Whether the folder is held (false once released, or on a file system
  /// without locks).
  bool Held() const { return fd_ >= 0; }
  /// Lets the folder go.
  void Release();

 private:
  explicit StartFolderLock(int fd) : fd_(fd) {}
  int fd_ = -1;
};

/// The start folder dir names, resolved once for the whole run: when a link
/// stands on its way, the folder it leads to now (a link changed while the
/// run works changes nothing); else dir as given.
std::filesystem::path ResolvedStartFolder(const std::filesystem::path& dir);
