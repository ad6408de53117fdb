/*
 * Opens a folder, puts an exclusive flock on it and hands the descriptor to a move-only object
 * whose life is the length of the hold. Opening by path leads into locking an already open folder,
 * where the waiting is done by polling. A returned object may hold nothing, so callers that care
 * must ask Held(). Separately, a start path with links in it is resolved to its real folder.
 */
#include "shell/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <thread>

#include "shell/error.h"

StartFolderLock StartFolderLock::Take(const std::filesystem::path& folder,
                                      std::chrono::milliseconds wait) {
  const std::string name = folder.string();
  // O_CLOEXEC: a latex left running must never keep the folder held.
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) {
    const int err = errno;
    if (err == ENOENT) throw RunError("Нет папки " + name);
    if (err == ENOTDIR) throw RunError(name + ": это не папка");
    if (err == EACCES) throw RunError("Папка " + name + " недоступна: нет прав на чтение");
    throw RunError("Не удается открыть папку " + name + ": " + std::strerror(err));
  }
  // The lock sits on the descriptor TakeOpen opens for itself, so closing this one does not
  // release it.
  StartFolderLock lock = TakeOpen(fd, folder, wait);
  ::close(fd);
  return lock;
}

StartFolderLock StartFolderLock::TakeOpen(int folder, const std::filesystem::path& shown,
                                          std::chrono::milliseconds wait) {
  // Its own description of the folder: a lock of ours on another is no
  // lock of this one.
  const int fd = ::open(("/proc/self/fd/" + std::to_string(folder)).c_str(),
                        O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return StartFolderLock();
  const auto deadline = std::chrono::steady_clock::now() + wait;
  while (true) {
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return StartFolderLock(fd);
    const int err = errno;
    if (err == EINTR) continue;
    if (err != EWOULDBLOCK) {
      // No locks here (ENOLCK, EOPNOTSUPP; EBADF where a share takes them
      // only on files open for writing): the run goes on unheld.
      ::close(fd);
      return StartFolderLock();
    }
    // Checked after an attempt, so a wait of 0 still tries once.
    if (std::chrono::steady_clock::now() >= deadline) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  ::close(fd);
  // Rounded up to whole seconds: 1500 ms reads as 2, 10000 ms as 10.
  const auto seconds = (wait.count() + 999) / 1000;
  throw RunError("В папке " + shown.string() +
                 " уже работает другой запуск Velmora (окно или velmora --batch): он пишет "
                 "свои документы, а этот запуск ждал его " + std::to_string(seconds) +
                 " с и отменен, ничего не изменив. Дождитесь конца того запуска и запустите "
                 "еще раз");
}

StartFolderLock::StartFolderLock(StartFolderLock&& other) noexcept : fd_(other.fd_) {
  other.fd_ = -1;
}

StartFolderLock& StartFolderLock::operator=(StartFolderLock&& other) noexcept {
  if (this != &other) {
    // The old hold goes first, or its descriptor would leak and keep that folder locked.
    Release();
    fd_ = other.fd_;
    other.fd_ = -1;
  }
  return *this;
}

StartFolderLock::~StartFolderLock() { Release(); }

// Closing the descriptor drops the flock; -1 makes a repeated call, or the destructor afterwards,
// harmless.
void StartFolderLock::Release() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

std::filesystem::path ResolvedStartFolder(const std::filesystem::path& dir) {
  std::error_code ec;
  const std::filesystem::path absolute = std::filesystem::absolute(dir, ec);
  if (ec) return dir;
  bool linked = false;
  std::filesystem::path walked;
  for (const std::filesystem::path& part : absolute) {
    walked /= part;
    // Each prefix is tested, so a link at /a/b is found for /a/b/c too.
    linked = linked || std::filesystem::is_symlink(walked, ec);
  }
  if (!linked) return dir;
  const std::filesystem::path real = std::filesystem::canonical(absolute, ec);
  // A path that cannot be resolved, such as a dangling link, comes back as given.
  return ec ? dir : real;
}
